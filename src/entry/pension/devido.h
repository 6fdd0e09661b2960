#pragma once
// The rules of the contributions due (18.10) that do not depend on a widget: the month and
// sequence checks of Confirmar, the RPPS control switch, the pension fund's posting lock and
// the business key of a due.
#include <QDate>
#include <QString>

#include <optional>

namespace orvek::app {
class TFDConnection;
}

namespace orvek::entry {

// Checks 4 to 6 of a due's Confirmar on the texts typed: the competence month (compared as
// two characters, "01".."13"), the accounting month when the month is 13, the sequence.
// Returns the message of the first failure and which control it concerns, or nothing.
enum class CampoDevido { Mes, MesContabilizacao, Sequencia };
struct FalhaDevido
{
    CampoDevido campo;
    QString mensagem;
};
std::optional<FalhaDevido> VerificaMesSequencia(const QString& mes, const QString& mesContabilizacao, const QString& seq);

// CONFIG_ZEVA DADIRE/CONTROLERPPS is "S".
bool ControleRPPSLigado(app::TFDConnection& conn);
// A manual-recognition revenue account of the pension fund (RECDIS.CONTR_VARIACAO 'C' of an
// entity of type '8') exists: the RPPS control needs one.
bool TemReceitaReconhecimentoManual(app::TFDConnection& conn);

// TABEMPRESA keeps its lock dates as text: "dd/mm/yyyy" (the accounting product's) or ISO.
// An empty or unreadable text is no date.
QDate DataTrava(const QString& texto);
// The lock date of the pension fund (first entity of type '8') that refuses an inscription
// dated on or before it: TRAVA first, then TRAVADIARIO. Nothing when neither locks it.
std::optional<QDate> TravaDoLancamento(app::TFDConnection& conn, const QDate& inscricao);
// "Esse Lançamento não pode ser Efetuado. Sistema Travado em: dd/mm/yyyy! Alteração cancelada."
QString MensagemTrava(const QDate& trava);

// A due with this business key exists in the open partition.
bool DevidoCadastrado(app::TFDConnection& conn, int empresa, int exercicio, int mes, int tipo, int seq);

// The contribution types of the radio group and of the due lookup's column.
QString TipoContribuicaoTexto(int tipo, bool comEspacos);

} // namespace orvek::entry

#include <functional>

namespace orvek::rules {
class AlvoComplemento;
class TVerificacoesCadastro;
} // namespace orvek::rules

namespace orvek::entry {

// The fund-source checks the due and agreement screens ask with the RPPS control on. By default
// they go to the program-wide validator of the rules layer (TDM.clVerificacoesCadastro), whose
// chart-of-accounts rules object the screen loads when it is created; tests answer them.
struct ValidacaoFontesRPPS
{
    // The validator itself, which the fund-source search dialogs also consult.
    std::function<rules::TVerificacoesCadastro*()> validador;
    std::function<void()> carregaRegras;          // the rules object of the open partition
    std::function<bool(const QString&)> codigoFR; // VALIDA_CODIGO_FR
    std::function<bool(const QString&)> fonteSTN; // VALIDA_FONTESTN
    std::function<QString()> listaFonteSTN;       // RETORNA_LISTA_FONTE_STN
    // The exercise of the open database (TCadCli.Exercicio) and the complements of an STN
    // source the chart rules allow for an entity type (CarregaComplementoFonteSTN): true when
    // one beyond "0000" applies.
    std::function<int()> exercicio;
    std::function<bool(rules::AlvoComplemento* alvo, const QString& fonte, int tipoEntidade)> complementoSTN;
};
ValidacaoFontesRPPS& ValidacaoFontes();

} // namespace orvek::entry
