#pragma once
// The entity settings (screen "Configurações da Entidade") without widgets: the entity rows of
// TABEMPRESA of the partition, the columns the screen edits, the registry-number checks, and the
// browse / edit cycle with its save.
//
//   ConfiguracoesEntidade ent(ResolveContexto({}));
//   ent.abre();                     // rows in EMPRESA order
//   ent.alterar();                  // the current row into edit
//   ent.dados().setValue("CPF_CONT", "529.982.247-25");
//   ent.confirmar();                // false: "Erro ao Gravar o Registro!" shown, still editing
//   ent.cancelar();                 // back to the row as stored, pending changes dropped
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdquery.h"
#include "app/settings/configgeral.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace orvek::app {

// One box of the screen.
struct CampoEntidade
{
    const char* aba;    // tab caption
    const char* rotulo; // label
    const char* coluna; // TABEMPRESA column
    int largura;        // characters (0: integer)
    enum Tipo { Texto, CPF, CNPJ, UF, SomenteLeitura } tipo = Texto;
};
// The boxes in screen (tab) order.
const QList<CampoEntidade>& CamposEntidade();
const QStringList& AbasEntidade();
// The federative units of "UF CRC", in the list's order.
const QStringList& UnidadesFederativas();

// The person's message for an invalid CPF of a column; empty for other columns.
QString MensagemCPFInvalido(const QString& coluna);
inline constexpr char16_t kMensagemCNPJInvalido[] = u"Campo CNPJ DA ENTIDADE Inválido!";
// Whether a stored CPF / CNPJ value passes (an empty one, or one of only the mask, does).
bool CPFAceito(const QString& valor);
bool CNPJAceito(const QString& valor);

class ConfiguracoesEntidade
{
public:
    explicit ConfiguracoesEntidade(const ContextoConfiguracoes& contexto);

    // Reopens the rows of the partition (what was not applied is dropped).
    void abre();
    TClientDataSet& dados() { return m_cds; }
    bool editando() const { return m_editando; }

    // "Alterar": the current row into edit. False when there is no row.
    bool alterar();
    // "Confirmar": post, apply (error limit 1) in a transaction, commit. On a failure the
    // transaction is rolled back, "Erro ao Gravar o Registro!" is shown and editing goes on.
    bool confirmar();
    // "Cancelar": the edit is cancelled, an open transaction rolled back and every change not
    // applied (a failed confirmation's included) dropped.
    void cancelar();

private:
    ContextoConfiguracoes m_ctx;
    TFDQuery m_query;
    TClientDataSet m_cds;
    bool m_editando = false;
};

} // namespace orvek::app
