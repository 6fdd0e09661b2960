#pragma once
// "Lançamento de Membros do Conselho Municipal" (05.02): the members of every council
// (TDM.CdsMembro), one window with locking. The act number is written out in full when its
// field is left; a non-servant's CPF carries the mask, is checked when left and must name a
// person of DESFOR on save.
#include "app/ui/cadastro/frmcadastroprev.h"

#include "app/shared/mensagens.h"

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace orvek::entry {

class VinculoCampos;

class TFrmConselhoMembro : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmConselhoMembro(app::TClientDataSet& CdsMembro, app::TFDConnection& conn, QWidget* parent = nullptr);

    QWidget* controle(const QString& campo) const;
    QLabel* LabTipoConselho() const { return m_labConselho; }
    QLabel* lblservidor() const { return m_lblServidor; }
    QLineEdit* DbCPF() const { return m_cpf; }
    QComboBox* CbServidor() const { return m_servidor; }

    // What leaving each field does (also run by the focus leaving it).
    void TipoConselhoExit();
    void DbNumDocumentoExit();
    void CbServidorExit();
    void DbCPFExit();
    void LoctipoClick();
    void LocPessoaClick();
    // Localizar: the member search; the chosen member (EMPRESA, COD_CONSELHO, NUMDOCUMENTO, CPF)
    // is found in the list and opened with Alterar.
    void btnLocalizarClick();
    // The search dialog, shown modally; by default TFrmLocConselhoMembro (tests answer it).
    std::function<std::optional<QList<fb::Value>>(QWidget* dono)> localiza;

private:
    void mostraConselho();
    void ajustaServidor(bool servidor);
    bool falta(const QString& texto, const QString& campo, MsgTipo tipo = MsgTipo::Aviso);

    app::TFDConnection& m_conn;
    VinculoCampos* m_vinculo = nullptr;
    QLabel* m_labConselho = nullptr;
    QLabel* m_lblServidor = nullptr;
    QLineEdit* m_cpf = nullptr;
    QComboBox* m_servidor = nullptr;
};

// The servant choice as the member's label and CPF edit show it: "Matricula" and no mask for a
// servant, else "CPF" with the CPF mask.
void AjustaServidorMembro(QLabel* rotulo, QLineEdit* cpf, bool servidor);

// The person lookup of a member, servants (by registration) or not by its SERVIDOR: NOME is
// emptied first; the chosen person fills CPF, NOME, ENDERECO, TELEFONE and EMAIL. The member
// row is in insert or edit.
void PesquisaPessoaMembro(app::TClientDataSet& membro, QWidget* dono);

// The lookup of the council screens over every council (TFrmLocConselho): the chosen CODIGO,
// nothing when cancelled.
std::optional<int> PesquisaConselho(QWidget* dono);

} // namespace orvek::entry
