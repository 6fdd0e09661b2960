/*
 * Answers the questions that decide whether a contribution due can be accepted: the typed month
 * and sequence, the control switch, the fund's lock dates and an existing row with the same key.
 * Those functions keep no state and query the connection anew on each call. The second half holds
 * one shared, replaceable set of callbacks for fund-source validation. Its defaults look up the
 * data module when they are called, so they follow whatever is loaded at that moment.
 */
#include "entry/pension/devido.h"

#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/erros.h"
#include "app/shared/funcoes.h"
#include "app/basedados.h"
#include "app/ordemcriacao.h"
#include "app/classecadcli.h"
#include "rules/chart/udmpcasp.h"
#include "rules/sources/verificacoescadastro.h"

namespace orvek::entry {

using namespace orvek::app;

std::optional<FalhaDevido> VerificaMesSequencia(const QString& mes, const QString& mesContabilizacao, const QString& seq)
{
    // compared as text, as typed: "1" is "01"; a text that is not a month falls outside the range
    const QString m = ZerosAEsquerda(mes.trimmed(), 2);
    if (m < QLatin1String("01") || m > QLatin1String("13"))
        return FalhaDevido{CampoDevido::Mes, QStringLiteral("Campo Mês deve ser 01..13 !")};
    if (m == QLatin1String("13")) {
        const QString c = ZerosAEsquerda(mesContabilizacao.trimmed(), 2);
        if (c < QLatin1String("01") || c > QLatin1String("12"))
            return FalhaDevido{CampoDevido::MesContabilizacao,
                               QStringLiteral("Campo Mês de Contabilização deve ser 01..12 !")};
    }
    if (seq.trimmed().isEmpty())
        return FalhaDevido{CampoDevido::Sequencia, QStringLiteral("Campo Sequência Obrigatório!")};
    bool ok = false;
    const qlonglong s = seq.trimmed().toLongLong(&ok);
    if (!ok || s < 1)
        return FalhaDevido{CampoDevido::Sequencia, QStringLiteral("Campo Sequência deve ser > 0 !")};
    return std::nullopt;
}

bool ControleRPPSLigado(TFDConnection& conn)
{
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT VALOR FROM CONFIG_ZEVA WHERE MODULO = :MODULO AND PARAMETRO = :PARAMETRO"));
    q.setParam(QStringLiteral("MODULO"), fb::Value(QStringLiteral("DADIRE")));
    q.setParam(QStringLiteral("PARAMETRO"), fb::Value(QStringLiteral("CONTROLERPPS")));
    q.open();
    // An absent row, a null value or a lower-case "s" leaves the control off.
    return !q.eof() && q.value(QStringLiteral("VALOR")).toStringOrEmpty().trimmed() == QLatin1String("S");
}

bool TemReceitaReconhecimentoManual(TFDConnection& conn)
{
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("select CONTR_VARIACAO from RECDIS where CONTR_VARIACAO = 'C' AND EMPRESA IN "
                            "( SELECT EMPRESA FROM TABEMPRESA WHERE TIPO = '8')"));
    q.open();
    return !q.eof();
}

QDate DataTrava(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return {};
    // Day comes before month in the slashed patterns, so "05/03/2024" is 5 March. A pattern must
    // cover the whole text: a date followed by a time gives no date.
    for (const char* f : {"dd/MM/yyyy", "yyyy-MM-dd", "d/M/yyyy", "dd.MM.yyyy"}) {
        const QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid())
            return d;
    }
    return {};
}

std::optional<QDate> TravaDoLancamento(TFDConnection& conn, const QDate& inscricao)
{
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT TRAVA, TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA IN "
                            "( SELECT FIRST 1 EMPRESA FROM tabEmpresa WHERE tipo = '8') "));
    q.open();
    if (q.eof())
        return std::nullopt;
    for (const char* campo : {"TRAVA", "TRAVADIARIO"}) {
        const QDate d = DataTrava(q.value(QLatin1String(campo)).toStringOrEmpty());
        // Each lock is weighed against the inscription by itself: with TRAVA 31/01/2024,
        // TRAVADIARIO 31/03/2024 and an inscription of 15/02/2024, the second is returned. Without
        // a valid inscription date the first readable lock applies.
        if (d.isValid() && (!inscricao.isValid() || d >= inscricao))
            return d;
    }
    return std::nullopt;
}

QString MensagemTrava(const QDate& trava)
{
    return QStringLiteral("Esse Lançamento não pode ser Efetuado. Sistema Travado em: ")
           + trava.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("! Alteração cancelada.");
}

bool DevidoCadastrado(TFDConnection& conn, int empresa, int exercicio, int mes, int tipo, int seq)
{
    // the session's partition's row (the dataset layer keeps the read to it)
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT FIRST 1 PK_ZOVEV_RPPS_DEVIDO FROM ZOVEV_RPPS_DEVIDO WHERE EMPRESA = :EMPRESA AND "
                            "EXERCICIO = :EXERCICIO AND MES = :MES AND TIPO_CONTRIBUICAO = :TIPO AND SEQ = :SEQ"));
    q.setParam(QStringLiteral("EMPRESA"), fb::Value(empresa));
    q.setParam(QStringLiteral("EXERCICIO"), fb::Value(exercicio));
    q.setParam(QStringLiteral("MES"), fb::Value(mes));
    q.setParam(QStringLiteral("TIPO"), fb::Value(tipo));
    q.setParam(QStringLiteral("SEQ"), fb::Value(seq));
    q.open();
    return !q.eof();
}

QString TipoContribuicaoTexto(int tipo, bool comEspacos)
{
    // (2, true) gives "2 - Contribuição Previdenciária Patronal" and (2, false) gives
    // "2-Contribuição Previdenciária Patronal"; a type outside 1..3 gives an empty text.
    const QString sep = comEspacos ? QStringLiteral(" - ") : QStringLiteral("-");
    switch (tipo) {
    case 1:
        return QStringLiteral("1") + sep + QStringLiteral("Contribuição Previdenciária dos Segurados");
    case 2:
        return QStringLiteral("2") + sep + QStringLiteral("Contribuição Previdenciária Patronal");
    case 3:
        return QStringLiteral("3") + sep + QStringLiteral("Contribuição Previdenciária Alíquota Suplementar");
    default:
        return QString();
    }
}

} // namespace orvek::entry

namespace orvek::entry {

namespace {

rules::TVerificacoesCadastro& validador()
{
    // Asking through ValidacaoFontes() lets a replaced validador callback serve the default code
    // checks too. Those callbacks run after the static object is built; a call during its
    // construction would re-enter the initialisation.
    auto* v = ValidacaoFontes().validador();
    if (!v)
        throw ErroBancoDados(QStringLiteral("O validador de fontes de recurso não está disponível."));
    return *v;
}

} // namespace

ValidacaoFontesRPPS& ValidacaoFontes()
{
    // Filled by position, in the order of the struct's fields. codigoFR and fonteSTN share a
    // signature, so swapping their lambdas would still compile. The object is returned by
    // non-const reference, so a replaced callback stays in force for later callers.
    static ValidacaoFontesRPPS v{
        [] { return DM ? qobject_cast<rules::TVerificacoesCadastro*>(DM->clVerificacoesCadastro()) : nullptr; },
        [] {
            if (auto* p = qobject_cast<rules::TdmPCASP*>(app::OrdemCriacao::instancia().objeto(QStringLiteral("TdmPCASP"))))
                p->CarregaRegras();
        },
        [](const QString& c) { return validador().VALIDA_CODIGO_FR(c); },
        [](const QString& c) { return validador().VALIDA_FONTESTN(c); },
        [] { return validador().RETORNA_LISTA_FONTE_STN(); },
        [] { return DM && DM->CadCli() ? DM->CadCli()->Exercicio().trimmed().toInt() : 0; },
        [](rules::AlvoComplemento* alvo, const QString& fonte, int tipo) {
            // the copy the screen put in the main data module when it was created
            auto* regras = DM ? dynamic_cast<rules::IPCASP*>(DM->PCASP_OBJ) : nullptr;
            // Absent rules raise an error here, because returning false would read as "no
            // complement applies". carregaRegras, by contrast, does nothing when its object is not
            // there.
            if (!regras)
                throw ErroBancoDados(QStringLiteral("As regras do plano de contas não estão carregadas."));
            return regras->CarregarComplementoFonteGeral(alvo, fonte, tipo);
        },
    };
    return v;
}

} // namespace orvek::entry
