#pragma once
// "Conselho Municipal" (05.04): a council with its members and meetings on one screen of six
// pages (TDM.CdsConselho, CdsMembro and CdsReuniao). Members and meetings saved here name their
// council by its row key (FK_ZOVEV_CONSMUNIC) and the detail lists show only those rows; a
// council that still has any of them cannot be deleted. Each record has its own Confirmar and
// Cancelar; messages go through ExibeMensagem.
#include "app/ui/cadastro/frmcadastroprev.h"

#include "app/dataset/datasetmodel.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class TAnexoDigital;
class TdmIntegra;

namespace orvek::entry {

class AnexosRN;
class RegistroConselho;
class VinculoCampos;

class TFrmConselhoMunicipal : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    enum Pagina { Lista = 0, Cadastro = 1, ListaMembros = 2, Membros = 3, ListaReunioes = 4, Reunioes = 5 };

    TFrmConselhoMunicipal(app::TClientDataSet& CdsConselho, app::TClientDataSet& CdsMembro, app::TClientDataSet& CdsReuniao,
                          app::TFDConnection& conn, QWidget* parent = nullptr, TdmIntegra* integra = nullptr);
    ~TFrmConselhoMunicipal() override;

    // The court program's folder (ending in a separator), empty when unknown.
    std::function<QString()> pastaAplic;

    app::TClientDataSet& CdsMembro() const { return m_membro; }
    app::TClientDataSet& CdsReuniao() const { return m_reuniao; }
    QWidget* controle(const QString& campo) const; // the council's
    QWidget* controleMembro(const QString& campo) const;
    QWidget* controleReuniao(const QString& campo) const;
    QLabel* LabTipoConselho() const;
    QTableView* gradeMembros() const { return m_gradeMembros; }
    QTableView* gradeReunioes() const { return m_gradeReunioes; }
    QComboBox* CbServidor() const { return m_servidor; }
    QLabel* lblservidor() const { return m_lblServidor; }
    QPushButton* BtnConfirmaMembro() const { return m_confirmaMembro; }
    QPushButton* BtnCancelarMembro() const { return m_cancelarMembro; }
    QPushButton* BtnConfirmaReuniao() const { return m_confirmaReuniao; }
    QPushButton* BtnCancelarReuniao() const { return m_cancelarReuniao; }
    QPushButton* spGeraSequencial() const { return m_sequencial; }
    TAnexoDigital& anexoAto() const;
    TAnexoDigital& anexoCertificado() const;
    TAnexoDigital& anexoReuniao() const;
    // Where the viewers' temporary copies go (tests).
    void setPastaTemporaria(const QString& pasta);

    // The handlers, as the buttons and the council list run them.
    void DBGrid1CellClick();
    void BtnExcluirClick();
    void BtnIncluirMembroClick();
    void BtnAlterarMembroClick();
    void BtnExcluirMembroClick();
    bool BtnConfirmaMembroClick();
    void BtnCancelarMembroClick();
    void BtnIncluirReuniaoClick();
    void BtnAlterarReuniaoClick();
    void BtnExcluirReuniaoClick();
    bool BtnConfirmaReuniaoClick();
    void BtnCancelarReuniaoClick();
    void CbServidorExit();
    void LocPessoaClick();
    void LocCNPJClick();
    void spGeraSequencialClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void mostraPaginas(std::initializer_list<Pagina> visiveis, Pagina ativa);
    void carregaDetalhes();
    fb::Value chaveConselho() const; // the current council's row key, null while it is not stored
    bool conselhoGravado() const;
    bool exclui(app::TClientDataSet& cds, const QString& pergunta);
    void excluiDetalhe(app::TClientDataSet& cds, const QString& semRegistro, const QString& pergunta);
    void tomaConselho(app::TClientDataSet& detalhe);
    void abreDetalhe(app::TClientDataSet& cds, bool novo);
    void cancelaDetalhe(app::TClientDataSet& cds);
    // Saves the open member or meeting after its own checks; then back to its list.
    bool gravaDetalhe(app::TClientDataSet& cds, const std::function<bool()>& verifica);
    void fechaDetalhe(app::TClientDataSet& cds);
    void voltaParaLista(app::TClientDataSet& cds);
    bool aviso(const QString& texto, QWidget* foco, Pagina pagina);
    QTableView* gradeDetalhe(app::TClientDataSet& cds, QWidget* pai, const QList<app::DataSetColumn>& colunas);

    app::TFDConnection& m_conn;
    app::TClientDataSet& m_membro;
    app::TClientDataSet& m_reuniao;
    // what the detail chains listed before this screen filtered them, restored when it closes
    QString m_sqlMembro, m_textoMembro, m_sqlReuniao, m_textoReuniao;
    RegistroConselho* m_registro = nullptr;
    VinculoCampos* m_vMembro = nullptr;
    VinculoCampos* m_vReuniao = nullptr;
    AnexosRN* m_anexosMembro = nullptr;
    AnexosRN* m_anexosReuniao = nullptr;
    QTableView* m_gradeMembros = nullptr;
    QTableView* m_gradeReunioes = nullptr;
    QComboBox* m_servidor = nullptr;
    QLabel* m_lblServidor = nullptr;
    QLineEdit* m_cpf = nullptr;
    QPushButton* m_confirmaMembro = nullptr;
    QPushButton* m_cancelarMembro = nullptr;
    QPushButton* m_confirmaReuniao = nullptr;
    QPushButton* m_cancelarReuniao = nullptr;
    QPushButton* m_sequencial = nullptr;
    // the meeting's identifying values as it was opened (the duplicate check runs when one changes)
    QList<fb::Value> m_reuniaoAberta;
};

} // namespace orvek::entry
