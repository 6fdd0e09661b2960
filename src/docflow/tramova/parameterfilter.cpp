/*
 * Builds the text of list filters: a TFilter holds one condition and renders it as
 * "field,operator,values", and TFilters gathers them in the order added. The Add... helpers build
 * a filter with a matching New and pass it to Add, which drops those without a usable value, so
 * callers can hand over blank search fields unchecked. GetParams then groups the kept filters by
 * parameter name and joins each group with ";". Text is rendered at that moment from the stored
 * copies, so changing a TFilter after adding it has no effect on the collection.
 */
#include "parameterfilter.h"

namespace {

// Takes the filter by value, so the New overloads with a parameter name reuse the plain ones and
// just replace the default "fields".
TFilter comParametro(TFilter f, const QString& AParamName)
{
    f.setParamName(AParamName);
    return f;
}

} // namespace

QString CodigoCondicao(TCondicaoFiltro condicao)
{
    switch (condicao) {
    case TCondicaoFiltro::IGUAL:
        return QStringLiteral("eq");
    case TCondicaoFiltro::MAIOR:
        return QStringLiteral("gt");
    case TCondicaoFiltro::MAIOR_IGUAL:
        return QStringLiteral("ge");
    case TCondicaoFiltro::MENOR:
        return QStringLiteral("lt");
    case TCondicaoFiltro::MENOR_IGUAL:
        return QStringLiteral("le");
    case TCondicaoFiltro::DIFERENTE:
        return QStringLiteral("ne");
    case TCondicaoFiltro::INTERVALO:
        return QStringLiteral("gap");
    case TCondicaoFiltro::COMECE:
        return QStringLiteral("begin");
    case TCondicaoFiltro::CONTENHA:
        return QStringLiteral("c");
    case TCondicaoFiltro::TERMINE:
        return QStringLiteral("eeq");
    case TCondicaoFiltro::NAO_NULO:
        return QStringLiteral("nnull");
    case TCondicaoFiltro::NULO:
        return QStringLiteral("null");
    case TCondicaoFiltro::SEQUENCIA:
        return QStringLiteral("seq");
    case TCondicaoFiltro::INTERVALO_NAO:
        return QStringLiteral("ngap");
    case TCondicaoFiltro::COMECE_NAO:
        return QStringLiteral("nbegin");
    case TCondicaoFiltro::CONTENHA_NAO:
        return QStringLiteral("nc");
    case TCondicaoFiltro::TERMINE_NAO:
        return QStringLiteral("neeq");
    case TCondicaoFiltro::SEQUENCIA_NAO:
        return QStringLiteral("nseq");
    case TCondicaoFiltro::MES_IGUAL:
        return QStringLiteral("meq");
    case TCondicaoFiltro::ANO_IGUAL:
        return QStringLiteral("yeq");
    }
    // Reached only by a value outside the enumerators. There is no default case, so compilers can
    // warn when a new operator is left without its code.
    return {};
}

// The number becomes decimal text, so a zero is stored as "0" and counts as a value in Add.
TFilter TFilter::New(const QString& AFieldName, TCondicaoFiltro ACondition, int AValue)
{
    return New(AFieldName, ACondition, QString::number(AValue));
}

TFilter TFilter::New(const QString& AFieldName, TCondicaoFiltro ACondition, const QString& AValue)
{
    TFilter f = New(AFieldName, ACondition);
    f.AddValue(AValue);
    return f;
}

TFilter TFilter::New(const QString& AFieldName, TCondicaoFiltro ACondition, const QStringList& AValues)
{
    TFilter f = New(AFieldName, ACondition);
    f.FValues = AValues;
    return f;
}

TFilter TFilter::New(const QString& AFieldName, TCondicaoFiltro ACondition)
{
    TFilter f;
    f.FFieldName = AFieldName;
    f.FCondition = ACondition;
    return f;
}

TFilter TFilter::New(const QString& AParamName, const QString& AFieldName, TCondicaoFiltro ACondition, const QString& AValue)
{
    return comParametro(New(AFieldName, ACondition, AValue), AParamName);
}

TFilter TFilter::New(const QString& AParamName, const QString& AFieldName, TCondicaoFiltro ACondition)
{
    return comParametro(New(AFieldName, ACondition), AParamName);
}

TFilter TFilter::New(const QString& AParamName, const QString& AFieldName, TCondicaoFiltro ACondition,
                     const QStringList& AValues)
{
    return comParametro(New(AFieldName, ACondition, AValues), AParamName);
}

// The command text goes into the field name, where the ignore list and the lookups by name find
// it, but ToParams does not send it. FFieldId stays 0 here; the number that is sent comes from
// setFieldId.
TFilter TFilter::NewCommand(const QString& ACommand, TCondicaoFiltro ACondition, const QStringList& AValues)
{
    TFilter f = New(ACommand, ACondition, AValues);
    f.FParamName = QStringLiteral("commands");
    return f;
}

TFilter& TFilter::AddValue(const QString& AValue)
{
    FValues.append(AValue);
    return *this;
}

QString TFilter::GetValues() const
{
    return FValues.join(QStringLiteral(", "));
}

QString TFilter::ToParams() const
{
    // Ordinary filters start with the lower-cased field name and commands with their number: field
    // "Status", IGUAL and value "3" give "status,eq,3", while a command with id 7 and the same
    // condition gives "7,eq,3". With no values the text ends at the operator, as in "status,null".
    const QString cabeca
        = FParamName.trimmed() == QLatin1String("commands") ? QString::number(FFieldId) : FFieldName.toLower();
    QString expressao = cabeca + QLatin1Char(',') + CodigoCondicao(FCondition);
    // Values go as they are: the service reads "," and ";" in them as separators.
    for (const QString& v : FValues)
        expressao += QLatin1Char(',') + v;
    return expressao;
}

TFilters& TFilters::Add(const TFilter& AFilter)
{
    // Only the first value is tested: a list starting with a blank is dropped even if later values
    // are filled. The null tests carry no value and need their own exception, and a non-zero id
    // keeps a command that has none.
    const bool temValor = !AFilter.Values().isEmpty() && !AFilter.Values().first().trimmed().isEmpty();
    if (temValor || AFilter.Condition() == TCondicaoFiltro::NAO_NULO || AFilter.Condition() == TCondicaoFiltro::NULO
        || AFilter.FieldId() != 0)
        FFilters.push_back(AFilter);
    return *this;
}

TFilters& TFilters::AddNull(const QString& f)
{
    return Add(TFilter::New(f, TCondicaoFiltro::NULO));
}
TFilters& TFilters::AddNotNull(const QString& f)
{
    return Add(TFilter::New(f, TCondicaoFiltro::NAO_NULO));
}
TFilters& TFilters::AddIgual(const QString& f, const QString& v)
{
    return Add(TFilter::New(f, TCondicaoFiltro::IGUAL, v));
}
TFilters& TFilters::AddIgual(const QString& f, int v)
{
    return Add(TFilter::New(f, TCondicaoFiltro::IGUAL, v));
}
// The parameter name comes first. All three arguments are strings, so swapping them still compiles
// and sends the condition under the wrong name.
TFilters& TFilters::AddIgual(const QString& p, const QString& f, const QString& v)
{
    return Add(TFilter::New(p, f, TCondicaoFiltro::IGUAL, v));
}
TFilters& TFilters::AddDiferente(const QString& f, const QString& v)
{
    return Add(TFilter::New(f, TCondicaoFiltro::DIFERENTE, v));
}
TFilters& TFilters::AddDiferente(const QString& f, int v)
{
    return Add(TFilter::New(f, TCondicaoFiltro::DIFERENTE, v));
}
TFilters& TFilters::AddMaior(const QString& f, int v)
{
    return Add(TFilter::New(f, TCondicaoFiltro::MAIOR, v));
}
TFilters& TFilters::AddMaior(const QString& f, const QString& v)
{
    return Add(TFilter::New(f, TCondicaoFiltro::MAIOR, v));
}
TFilters& TFilters::AddMaiorIgual(const QString& f, const QString& v)
{
    return Add(TFilter::New(f, TCondicaoFiltro::MAIOR_IGUAL, v));
}
TFilters& TFilters::AddMaiorIgual(const QString& p, const QString& f, const QString& v)
{
    return Add(TFilter::New(p, f, TCondicaoFiltro::MAIOR_IGUAL, v));
}
TFilters& TFilters::AddMenorIgual(const QString& f, const QString& v)
{
    return Add(TFilter::New(f, TCondicaoFiltro::MENOR_IGUAL, v));
}
TFilters& TFilters::AddMenorIgual(const QString& f, int v)
{
    return Add(TFilter::New(f, TCondicaoFiltro::MENOR_IGUAL, v));
}
TFilters& TFilters::AddMenorIgual(const QString& p, const QString& f, const QString& v)
{
    return Add(TFilter::New(p, f, TCondicaoFiltro::MENOR_IGUAL, v));
}
TFilters& TFilters::AddContenha(const QString& f, const QString& v)
{
    return Add(TFilter::New(f, TCondicaoFiltro::CONTENHA, v));
}
TFilters& TFilters::AddContenha(const QString& f, const QStringList& v)
{
    return Add(TFilter::New(f, TCondicaoFiltro::CONTENHA, v));
}
TFilters& TFilters::AddContenha(const QString& p, const QString& f, const QString& v)
{
    return Add(TFilter::New(p, f, TCondicaoFiltro::CONTENHA, v));
}
TFilters& TFilters::AddContenhaNao(const QString& f, const QString& v)
{
    return Add(TFilter::New(f, TCondicaoFiltro::CONTENHA_NAO, v));
}
TFilters& TFilters::AddTermine(const QString& f, const QString& v)
{
    return Add(TFilter::New(f, TCondicaoFiltro::TERMINE, v));
}
TFilters& TFilters::AddTermineNao(const QString& f, const QString& v)
{
    return Add(TFilter::New(f, TCondicaoFiltro::TERMINE_NAO, v));
}
// A single string may already hold several values: "1,2" renders the same text as the list of "1"
// and "2", since values are joined with commas.
TFilters& TFilters::AddSequencia(const QString& f, const QString& v)
{
    return Add(TFilter::New(f, TCondicaoFiltro::SEQUENCIA, v));
}
TFilters& TFilters::AddSequencia(const QString& f, const QStringList& v)
{
    return Add(TFilter::New(f, TCondicaoFiltro::SEQUENCIA, v));
}
TFilters& TFilters::AddSequenciaNao(const QString& f, const QStringList& v)
{
    return Add(TFilter::New(f, TCondicaoFiltro::SEQUENCIA_NAO, v));
}
// The limits go out in list order: "Total" with "5" and "9" gives "total,gap,5,9". The list length
// is not checked here.
TFilters& TFilters::AddIntervalo(const QString& f, const QStringList& v)
{
    return Add(TFilter::New(f, TCondicaoFiltro::INTERVALO, v));
}
TFilters& TFilters::AddIntervaloNao(const QString& f, const QStringList& v)
{
    return Add(TFilter::New(f, TCondicaoFiltro::INTERVALO_NAO, v));
}

// Both sides of the ignore test are lower-cased, so the case of the names given does not matter.
// "Status" equal to 1 and "Total" above 5 give one entry, "fields" with "status,eq,1;total,gt,5".
// A parameter whose filters are all ignored gets no entry.
QMap<QString, QString> TFilters::GetParams(const QStringList& AIgnoreFilters) const
{
    QStringList ignorar;
    for (const QString& n : AIgnoreFilters)
        ignorar.append(n.toLower());
    QMap<QString, QString> params;
    for (const TFilter& f : FFilters) {
        if (ignorar.contains(f.FieldName().toLower()))
            continue;
        auto it = params.find(f.ParamName());
        if (it == params.end())
            params.insert(f.ParamName(), f.ToParams());
        else
            it.value() += QLatin1Char(';') + f.ToParams();
    }
    return params;
}

// Only the stored name is lower-cased, so AParameter must already be in lower case to match. The
// result is empty when nothing matches.
QString TFilters::ParameterByName(const QString& AParameter) const
{
    QStringList partes;
    for (const TFilter& f : FFilters)
        if (f.FieldName().toLower() == AParameter)
            partes.append(f.ToParams());
    return partes.join(QLatin1Char(';'));
}

// Copies out the first match in the order added, with the same lower-case requirement on
// AParameter. On false, AFilter keeps what the caller had in it.
bool TFilters::TryGetValue(const QString& AParameter, TFilter& AFilter) const
{
    for (const TFilter& f : FFilters) {
        if (f.FieldName().toLower() == AParameter) {
            AFilter = f;
            return true;
        }
    }
    return false;
}
