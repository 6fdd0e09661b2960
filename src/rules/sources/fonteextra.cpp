// The extra-budget fund source of São Paulo: extra cards, revenue and payments must carry the
// extra group and application code when the accounting product's parameter demands it, and
// budget ones never may. The texts are held per registration kind.
#include "rules/sources/verificacoescadastro.h"

#include "app/dataset/fdquery.h"
#include "app/shared/funcoes.h"

#include <QHash>

namespace orvek::rules {

namespace {

// Decides whether a fund source fits an extra-budget or a budget operation, and words the refusal.
// Existe_Fonte_Extra is the gate: outside São Paulo, or before 2021, the extra values come back
// empty and both validations pass. Valida_Fonte_Extra also needs the CONTROLE_EXTRA parameter to
// be "S", whereas Valida_Fonte_Orcam applies without reading it. The two share the constant tables
// of texts and expected values, and the parameter is kept in _PARAMETRO_CONTROLE_EXTRA once a
// non-empty value has been read.
struct MensagensTipo
{
    QString grupoExtra;     // Valida_Fonte_Extra, group missing
    QString aplicacaoExtra; // Valida_Fonte_Extra, application code missing
    QString grupoOrcam;     // Valida_Fonte_Orcam, extra group used
    QString aplicacaoOrcam; // Valida_Fonte_Orcam, extra application-code group used
};

// Built on the first call and returned by reference, so that an iterator from constFind can be
// compared with constEnd of the same table. Keys are upper case; callers convert the registration
// kind before looking it up.
const QHash<QString, MensagensTipo>& mensagens()
{
    static const QHash<QString, MensagensTipo> m{
        {QStringLiteral("FICHA"),
         {QStringLiteral("Conforme parametrizado, nas fichas extras deve ser informado o Grupo da Fonte de Recurso Extra!"),
          QStringLiteral("Conforme parametrizado, nas fichas extras deve ser informado o Código de Aplicação Extra!"),
          QStringLiteral("Não é permitido cadastrar ficha orçamentária com Grupo da Fonte de Recurso Extra! "),
          QStringLiteral("Não é permitido cadastrar ficha orçamentária com Grupo do Código de Aplicação Extra! ")}},
        {QStringLiteral("RECEITA"),
         {QStringLiteral("Conforme parametrizado, lançamento de receita extra deve ser realizado em conta bancária com o "
                         "Grupo da Fonte de Recurso Extra!"),
          QStringLiteral("Conforme parametrizado, lançamento de receita extra deve ser realizado em conta bancária com o "
                         "Código de Aplicação Extra!"),
          QStringLiteral("Não é permitido lançar receita orçamentária em conta bancária com Grupo da Fonte de Recurso "
                         "Extra! "),
          QStringLiteral("Não é permitido lançar receita orçamentária em conta bancária com Grupo do Código de "
                         "Aplicação Extra! ")}},
        {QStringLiteral("PAGAMENTO"),
         {QStringLiteral("Conforme parametrizado, pagamento de empenho extra deve ser realizado em conta bancária com o "
                         "Grupo da Fonte de Recurso Extra!"),
          QStringLiteral("Conforme parametrizado, pagamento de empenho extra deve ser realizado em conta bancária com o "
                         "Código de Aplicação Extra!"),
          QStringLiteral("Não é permitido realizar pagamento de empenho orçamentário ou restos em conta bancária com "
                         "Grupo da Fonte de Recurso Extra! "),
          QStringLiteral("Não é permitido realizar pagamento de empenho orçamentário ou restos em conta bancária com "
                         "Grupo do Código de Aplicação Extra! ")}},
    };
    return m;
}

// Expected values by part, with upper-case keys. VINGRUPOVINCODIGO must stay the concatenation of
// VINGRUPO and VINCODIGO, because the check uses the joined value and the message shows the two
// separately.
const QHash<QString, QString>& valoresExtra()
{
    static const QHash<QString, QString> v{
        {QStringLiteral("FONGRUPO"), QStringLiteral("19")},
        {QStringLiteral("VINGRUPO"), QStringLiteral("190")},
        {QStringLiteral("VINCODIGO"), QStringLiteral("000")},
        {QStringLiteral("VINGRUPOVINCODIGO"), QStringLiteral("190000")},
    };
    return v;
}

} // namespace

bool TVerificacoesCadastro::Existe_Fonte_Extra() const
{
    return UF == QLatin1String("SP") && ano() >= 2021;
}

// Returns the trimmed value, or an empty string when there is no row, so callers cannot tell an
// absent parameter from a blank one.
QString TVerificacoesCadastro::LeConfigZeva(const QString& modulo, const QString& parametro)
{
    app::TFDQuery q(&ConexaoExercicio());
    q.setSQL(QStringLiteral("SELECT VALOR FROM CONFIG_ZEVA WHERE modulo = :MODULO  AND parametro = :PARAMETRO "));
    q.setParam(QStringLiteral("MODULO"), modulo);
    q.setParam(QStringLiteral("PARAMETRO"), parametro);
    q.open();
    QString valor;
    if (!q.isEmpty()) {
        q.first();
        valor = q.value(QStringLiteral("VALOR")).toStringOrEmpty().trimmed();
    }
    q.close();
    return valor;
}

// Keeps a single value, not one per modulo and parametro: after the first non-empty read the
// arguments no longer matter, so use it for one parameter only. Empty also stands for "not read
// yet", which means a missing or blank parameter is queried again on each call.
QString TVerificacoesCadastro::LeParametroConfig(const QString& modulo, const QString& parametro)
{
    if (!_PARAMETRO_CONTROLE_EXTRA.isEmpty())
        return _PARAMETRO_CONTROLE_EXTRA;
    _PARAMETRO_CONTROLE_EXTRA = LeConfigZeva(modulo, parametro);
    return _PARAMETRO_CONTROLE_EXTRA;
}

bool TVerificacoesCadastro::Obriga_fonte_extra_tce()
{
    // Testing state and year first spares the query where the rule cannot apply.
    if (!Existe_Fonte_Extra())
        return false;
    // The comparison is case-sensitive: "s" does not switch the requirement on.
    return LeParametroConfig(QStringLiteral("DADIRE"), QStringLiteral("CONTROLE_EXTRA")) == QLatin1String("S");
}

// An empty result means that there is no extra value to compare with, either because the rule does
// not exist for this state and year or because the part is unknown, such as FONRO. Case of the
// part name is ignored.
QString TVerificacoesCadastro::Retorna_Fonte_Extra(const QString& AtpFonte) const
{
    if (!Existe_Fonte_Extra())
        return QString();
    return valoresExtra().value(AtpFonte.toUpper());
}

// Without the requirement every value passes. With it the text must match exactly, so for FONGRUPO
// "19" passes and "18" does not.
bool TVerificacoesCadastro::Fonte_Extra_Valida(const QString& AtpFonte, const QString& AFonte)
{
    if (!Obriga_fonte_extra_tce())
        return true;
    return AFonte == Retorna_Fonte_Extra(AtpFonte);
}

// Checks the fund-source group first and the application code second, and MsgErro describes only
// the first failure. Group 18 with code 190000 is therefore reported as a group error, and group
// 19 with 190001 as an application-code error.
bool TVerificacoesCadastro::Valida_Fonte_Extra(const QString& Foninduso, const QString& FONGRUPO, const QString& Foncodigo,
                                               const QString& FONRO, const QString& VINGRUPO, const QString& VINCODIGO,
                                               const QString& TipoValidacao, QString& MsgErro)
{
    Q_UNUSED(Foninduso)
    Q_UNUSED(Foncodigo)
    Q_UNUSED(FONRO)
    MsgErro.clear();
    if (!Obriga_fonte_extra_tce() || UF != QLatin1String("SP"))
        return true;
    // An unknown kind affects only the wording: the verdict stays the same and MsgErro is left
    // empty.
    const auto tipo = mensagens().constFind(TipoValidacao.toUpper());
    if (FONGRUPO != Retorna_Fonte_Extra(QStringLiteral("FONGRUPO"))) {
        if (tipo != mensagens().constEnd())
            MsgErro = tipo->grupoExtra + QuebraLinha() + QStringLiteral("F.R.Grupo Extra: ")
                      + Retorna_Fonte_Extra(QStringLiteral("FONGRUPO"));
        return false;
    }
    if (VINGRUPO + VINCODIGO == Retorna_Fonte_Extra(QStringLiteral("VINGRUPOVINCODIGO")))
        return true;
    if (tipo != mensagens().constEnd())
        MsgErro = tipo->aplicacaoExtra + QuebraLinha() + QStringLiteral("C.A.Grupo Extra: ")
                  + Retorna_Fonte_Extra(QStringLiteral("VINGRUPO")) + QStringLiteral(" e C.A.Código Extra: ")
                  + Retorna_Fonte_Extra(QStringLiteral("VINCODIGO"));
    return false;
}

// The reverse rule, in force even when the parameter demands nothing. Either extra group alone is
// enough to refuse, the fund-source group being tested first.
bool TVerificacoesCadastro::Valida_Fonte_Orcam(const QString& Foninduso, const QString& FONGRUPO, const QString& Foncodigo,
                                               const QString& FONRO, const QString& VINGRUPO, const QString& VINCODIGO,
                                               const QString& TipoValidacao, QString& MsgErro) const
{
    Q_UNUSED(Foninduso)
    Q_UNUSED(Foncodigo)
    Q_UNUSED(FONRO)
    Q_UNUSED(VINCODIGO)
    MsgErro.clear();
    const QString grupoExtra = Retorna_Fonte_Extra(QStringLiteral("FONGRUPO")).trimmed();
    const QString vingrupoExtra = Retorna_Fonte_Extra(QStringLiteral("VINGRUPO")).trimmed();
    const auto tipo = mensagens().constFind(TipoValidacao.toUpper());
    // The emptiness test is needed because no extra value exists outside São Paulo or before 2021;
    // without it an empty FONGRUPO would equal the empty extra value and be refused.
    if (!grupoExtra.isEmpty() && grupoExtra == FONGRUPO) {
        if (tipo != mensagens().constEnd())
            MsgErro = tipo->grupoOrcam + QuebraLinha() + QStringLiteral("F.R.Grupo Extra: ") + grupoExtra;
        return false;
    }
    // Only the group counts here, not the code after it: 190 with 001 is refused just like 190
    // with 000.
    if (!vingrupoExtra.isEmpty() && vingrupoExtra == VINGRUPO) {
        if (tipo != mensagens().constEnd())
            MsgErro = tipo->aplicacaoOrcam + QuebraLinha() + QStringLiteral("C.A.Grupo Extra: ") + vingrupoExtra;
        return false;
    }
    return true;
}

bool TVerificacoesCadastro::VALIDA_FUNCAOSUBFUNCAO(const QString& F, const QString& S) const
{
    Q_UNUSED(F)
    Q_UNUSED(S)
    return true;
}

} // namespace orvek::rules
