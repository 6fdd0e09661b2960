#pragma once
// "Digitação do Anexo ...": the entry screen of one annex data-entry table, built from its
// member (annexes/membrosdigitacao.h) on the data-entry frame with the annex wording: "Não há
// Registros para Alterar!", "Erro ao Gravar o Registro!", the delete question with Não as
// default, no success message, the list read again after each save.
//
// The month takes digits only and must be 01 to 12 (stored "07" for "7"); ANO becomes the open
// exercise on every save. Member XXX checks the responsible's CPF when its edit is left and on
// Confirmar. A long
// text (the reason of annex XLII) sits in a multi-line box that Enter and the arrows leave like
// any edit.
#include "annexes/membrosdigitacao.h"
#include "app/ui/cadastro/frmcadastroprev.h"

#include <QHash>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orvek::entry {
class VinculoCampos;
}

class TFrmDigAnexo : public orvek::entry::TFrmCadastroPrev
{
    Q_OBJECT
public:
    // `exercicio`: the open exercise (MEXER of the client parameters), read on every save.
    TFrmDigAnexo(const orvek::anexos::MembroDigitacao& membro, orvek::app::TClientDataSet* cds,
                 orvek::app::TFDConnection* conn, std::function<QString()> exercicio, QWidget* parent = nullptr);

    const orvek::anexos::MembroDigitacao& membro() const { return m_membro; }
    // The edit of a column ("MES", "ENTIDADE", ...).
    QLineEdit* edit(const QString& coluna) const { return m_edits.value(coluna); }
    // The multi-line box of a long-text column ("MOTIVO").
    QPlainTextEdit* memo(const QString& coluna) const { return m_memos.value(coluna); }
    QPushButton* LocEmpresa = nullptr;

    // Leaving the entity edit: an entity TABEMPRESA lacks opens the lookup.
    void DBEdit2Exit();
    void LocEmpresaClick();
    // Leaving the CPF edit (member XXX): false after "CPF do responsável Inválido!".
    bool DBEdit7Exit();

private:
    bool verificaMes();
    // Confirmar: a CPF typed is a valid one, digits and its separators only.
    bool verificaCpf();

    orvek::anexos::MembroDigitacao m_membro;
    std::function<QString()> m_exercicio;
    orvek::entry::VinculoCampos* m_vinculo = nullptr;
    QHash<QString, QLineEdit*> m_edits;
    QHash<QString, QPlainTextEdit*> m_memos;
};

// Opens the entry screen of the annex (modal, freed on return) over the annex module's chain;
// false when the annex has no entry screen.
bool AbreDigitacaoAnexo(const QString& romano, QWidget* dono);
