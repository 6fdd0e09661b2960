// The coordinate ranges of a city (TABMUNICIPIO) and the federal STN code and complement that
// a fund source implies for the court of the entity's state.
#include "rules/sources/verificacoescadastro.h"
#include "rules/sources/tabeladecisao.h"

#include "app/shared/erros.h"
#include "app/shared/funcoes.h"
#include "app/shared/mensagens.h"
#include "platform/decimal.h"

namespace orvek::rules {

namespace {

// "-15.98000000" as the screens show a number: decimal comma, no trailing zeros.
QString numeroComoTexto(const fb::Value& v)
{
    QString t = v.toStringOrEmpty();
    // Without a point the zeros belong to the whole number: stripping them would turn "100" into
    // "1".
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        // "-15.00000000" has become "-15." by now; the point goes too, leaving "-15".
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

// Gives the text with the limits of one axis for both public interval methods. The result is empty
// for a blank code, for a city not in the table and after a failure, which is also shown as a
// message.
QString TVerificacoesCadastro::intervalo(const QString& CodCidade_IBGE, bool latitude)
{
    QString r;
    const QString codigo = CodCidade_IBGE.trimmed();
    if (codigo.isEmpty())
        return r;
    // Column names cannot be bound as parameters, so the axis is put into the SQL text. It comes
    // from the flag alone; the city code typed by the user is bound.
    const QString eixo = latitude ? QStringLiteral("LATITUDE") : QStringLiteral("LONGITUDE");
    // Changing the sign also reverses the order, so the two limits swap: stored 14 to 22 reads as
    // -22 to -14. The aliases keep the usual column names, and the reading below needs no case for
    // the state.
    try {
        // Minas Gerais keeps the limits with the opposite sign.
        const QString lista
            = UF == QLatin1String("MG")
                  ? QStringLiteral(" (A.%1_MAXIMA * -1) AS %1_MINIMA, (A.%1_MINIMA * -1) AS %1_MAXIMA ").arg(eixo)
                  : QStringLiteral(" A.%1_MINIMA, A.%1_MAXIMA ").arg(eixo);
        // Declared inside the try, so the query is destroyed before FechaConexoes runs, and an
        // error in getting the connection ends in the message below as well.
        app::TFDQuery q(&ConexaoExercicio());
        q.setSQL(QStringLiteral("SELECT ") + lista + QStringLiteral(" FROM TABMUNICIPIO A WHERE A.CODIGO = :CODIGO"));
        q.setParam(QStringLiteral("CODIGO"), fb::Value(codigo));
        q.open();
        if (!q.isEmpty()) {
            q.first();
            r = (latitude ? QStringLiteral("Latitude entre: ") : QStringLiteral("Longitude entre: "))
                + numeroComoTexto(q.value(eixo + QStringLiteral("_MINIMA"))) + QStringLiteral(" e ")
                + numeroComoTexto(q.value(eixo + QStringLiteral("_MAXIMA")));
        }
    } catch (const std::exception& e) {
        MensagemOK((latitude ? QStringLiteral("Erro ao buscar intervalo de latitude! ")
                             : QStringLiteral("Erro ao buscar intervalo de longitude! "))
                       + QuebraLinha() + mensagemDe(e),
                   MsgTipo::Erro);
    }
    // Reached after success and after a reported error alike, because the catch does not rethrow.
    FechaConexoes();
    return r;
}

// Tests one coordinate against the limits of its city, for both axes. A city without a row in the
// table gives false, since the query then finds nothing.
bool TVerificacoesCadastro::permitida(const QString& CodCidade_IBGE, const QString& valor, bool latitude)
{
    const QString codigo = CodCidade_IBGE.trimmed();
    const QString texto = valor.trimmed();
    // Nothing to compare yet: a blank city or coordinate is accepted without opening a connection.
    if (codigo.isEmpty() || texto.isEmpty())
        return true;
    const QString eixo = latitude ? QStringLiteral("LATITUDE") : QStringLiteral("LONGITUDE");
    bool r = false;
    try {
        QString erro;
        // The screens use a decimal comma and the parser gets a point: "-15,98" is read as -15.98.
        const std::optional<Decimal> n = Decimal::parse(QString(texto).replace(QLatin1Char(','), QLatin1Char('.')), &erro);
        if (!n)
            throw ErroConversao(QStringLiteral("'%1' não é um número válido.").arg(texto));
        app::TFDQuery q(&ConexaoExercicio());
        // For MG the value changes sign instead of the limits: -18.5 is compared as 18.5 with a
        // stored 14 to 22, which agrees with the range intervalo shows. The multiplication is done
        // before BETWEEN, and both limits are included.
        q.setSQL(QStringLiteral("SELECT FIRST 1 A.CODIGO FROM TABMUNICIPIO A WHERE A.CODIGO = :CODIGO AND "
                                "CAST(:VALOR AS NUMERIC(18, 8))%1 BETWEEN A.%2_MINIMA AND A.%2_MAXIMA")
                     .arg(UF == QLatin1String("MG") ? QStringLiteral(" * -1") : QString(), eixo));
        q.setParam(QStringLiteral("CODIGO"), fb::Value(codigo));
        q.setParam(QStringLiteral("VALOR"), fb::Value(*n));
        q.open();
        r = !q.isEmpty();
    } catch (const std::exception& e) {
        // A check that could not run does not let the value through (latitude and longitude alike).
        MensagemOK((latitude ? QStringLiteral("Erro ao verificar se a latitude está dentro do intervalo permitido! ")
                             : QStringLiteral("Erro ao verificar se a longitude esta dentro do intervalo permitido! "))
                       + QuebraLinha() + mensagemDe(e),
                   MsgTipo::Erro);
        r = false;
    }
    FechaConexoes();
    return r;
}

QString TVerificacoesCadastro::GetIntervaloLatitude(const QString& CodCidade_IBGE)
{
    return intervalo(CodCidade_IBGE, true);
}

QString TVerificacoesCadastro::GetIntervaloLongitude(const QString& CodCidade_IBGE)
{
    return intervalo(CodCidade_IBGE, false);
}

bool TVerificacoesCadastro::LatitudePermitida(const QString& CodCidade_IBGE, const QString& Latitude)
{
    return permitida(CodCidade_IBGE, Latitude, true);
}

bool TVerificacoesCadastro::LongitudePermitida(const QString& CodCidade_IBGE, const QString& Longitude)
{
    return permitida(CodCidade_IBGE, Longitude, false);
}

// The result has three meanings, told apart by FONTE_STN. If that was empty, a text is the derived
// code to fill in; if it was filled, a text is a question for the user. An empty result means
// there is nothing to suggest or to ask.
QString TVerificacoesCadastro::RETORNA_FONTE_STN_TCE(const QString& FONIDUSO, const QString& FONGRUPO,
                                                     const QString& FONCODIGO, const QString& FONRO,
                                                     const QString& FONTE_STN) const
{
    // Each state keeps the parts in other fields, but the aim is one form, digit, point and code.
    // Group "1" with code "0500" gives "1.500" in RS; a FONRO of "15000000" gives "1.500" in SE; a
    // group of "500" gives "1.500" in CE.
    QString derivado;
    if (UF == QLatin1String("MT") || UF == QLatin1String("RO"))
        derivado = FONGRUPO + QLatin1Char('.') + FONCODIGO;
    else if (UF == QLatin1String("RS"))
        derivado = FONGRUPO + QLatin1Char('.') + FONCODIGO.mid(1, 3);
    else if (UF == QLatin1String("CE") || UF == QLatin1String("PI") || UF == QLatin1String("BA"))
        derivado = QStringLiteral("1.") + FONGRUPO;
    else if (UF == QLatin1String("SE") || UF == QLatin1String("AL") || UF == QLatin1String("PA"))
        derivado = FONRO.left(1) + QLatin1Char('.') + FONRO.mid(1, 3);
    else
        derivado = FONIDUSO + QLatin1Char('.') + FONGRUPO;
    // Tested before the comparison, so a derived code that is not valid never raises the question,
    // whatever FONTE_STN holds.
    if (!VALIDA_FONTESTN(derivado))
        return QString();
    if (FONTE_STN.isEmpty())
        return derivado;
    // Compared as text, unlike the complement below: any difference in writing counts as
    // incompatible.
    if (FONTE_STN != derivado)
        return QStringLiteral("Fonte STN (") + FONTE_STN + QStringLiteral(") incompatível com a Fonte de Recurso (")
               + derivado + QStringLiteral(") informada. Continuar mesmo assim ?");
    return QString();
}

// Works like the method above, with a suggestion for an empty complement and a question for a
// different one, but here the derived value is validated just for the suggestion.
QString TVerificacoesCadastro::RETORNA_COMPL_STN_TCE(const QString& FONCODIGO, const QString& FONRO,
                                                     const QString& COMPLEMENTO_STN) const
{
    static const QStringList inicio = {"PI", "BA", "MG", "RO", "RS", "MT", "MA"};
    static const QStringList fim = {"CE", "SE", "AL", "PA", "PE"};
    // The complement is the first four characters of FONRO or the four from the fifth on:
    // "15001001" gives "1001" in CE. A state in neither list uses FONCODIGO, so a new state needs
    // an entry only if its complement lies within FONRO.
    const QString derivado = inicio.contains(UF) ? FONRO.left(4) : fim.contains(UF) ? FONRO.mid(4, 4) : FONCODIGO;
    if (COMPLEMENTO_STN.isEmpty())
        return VALIDA_COMPL_FONTESTN(derivado) ? derivado : QString();
    auto inteiro = [](const QString& t) {
        const std::optional<qint64> n = valorDoCodigo(t);
        // Either side may fail here, the typed complement or the derived one. The exception is not
        // caught in this method, so callers must be ready for it.
        if (!n)
            throw ErroConversao(QStringLiteral("'%1' não é um valor inteiro válido.").arg(t));
        return *n;
    };
    // Compared as numbers so that leading zeros do not matter: "0100" and "100" agree.
    if (inteiro(COMPLEMENTO_STN) != inteiro(derivado))
        return QStringLiteral("Complemento da Fonte STN (") + COMPLEMENTO_STN
               + QStringLiteral(") incompatível com o Complemento da Fonte de Recurso (") + derivado
               + QStringLiteral(") informado. Continuar mesmo assim ?");
    return QString();
}

} // namespace orvek::rules
