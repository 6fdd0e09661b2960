// Query filters of the document-flow service: conditions of the form "field,operator,values",
// collected and turned into query parameters ("fields" unless a condition names another).
#pragma once

#include "expressionlanguagetypes.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

class TFilter
{
public:
    TFilter() = default; // ParamName "fields", no values, FieldId 0, IGUAL

    static TFilter New(const QString& AFieldName, TCondicaoFiltro ACondition, int AValue);
    static TFilter New(const QString& AFieldName, TCondicaoFiltro ACondition, const QString& AValue);
    static TFilter New(const QString& AFieldName, TCondicaoFiltro ACondition, const QStringList& AValues);
    static TFilter New(const QString& AFieldName, TCondicaoFiltro ACondition);
    static TFilter New(const QString& AParamName, const QString& AFieldName, TCondicaoFiltro ACondition,
                       const QString& AValue);
    static TFilter New(const QString& AParamName, const QString& AFieldName, TCondicaoFiltro ACondition);
    static TFilter New(const QString& AParamName, const QString& AFieldName, TCondicaoFiltro ACondition,
                       const QStringList& AValues);
    // A command condition: sent under "commands" with the command's number in place of a field name.
    static TFilter NewCommand(const QString& ACommand, TCondicaoFiltro ACondition, const QStringList& AValues);

    TFilter& AddValue(const QString& AValue);
    QString GetValues() const; // values joined with ", "
    QString ToParams() const;  // head "," code ("," value)...

    TCondicaoFiltro Condition() const { return FCondition; }
    void setCondition(TCondicaoFiltro c) { FCondition = c; }
    const QStringList& Values() const { return FValues; }
    QString FieldName() const { return FFieldName; }
    void setFieldName(const QString& n) { FFieldName = n; }
    QString ParamName() const { return FParamName; }
    void setParamName(const QString& n) { FParamName = n; }
    int FieldId() const { return FFieldId; }
    void setFieldId(int id) { FFieldId = id; }

private:
    TCondicaoFiltro FCondition = TCondicaoFiltro::IGUAL;
    QStringList FValues;
    QString FFieldName;
    QString FParamName = QStringLiteral("fields");
    int FFieldId = 0;
};

class TFilters
{
public:
    // Keeps the filter only when it carries a value (first value not blank), tests for null /
    // not null, or is a command with a number; so empty search fields drop out.
    TFilters& Add(const TFilter& AFilter);

    TFilters& AddNull(const QString& AFieldName);
    TFilters& AddNotNull(const QString& AFieldName);
    TFilters& AddIgual(const QString& AFieldName, const QString& AValue);
    TFilters& AddIgual(const QString& AFieldName, int AValue);
    TFilters& AddIgual(const QString& AParamName, const QString& AFieldName, const QString& AValue);
    TFilters& AddDiferente(const QString& AFieldName, const QString& AValue);
    TFilters& AddDiferente(const QString& AFieldName, int AValue);
    TFilters& AddMaior(const QString& AFieldName, int AValue);
    TFilters& AddMaior(const QString& AFieldName, const QString& AValue);
    TFilters& AddMaiorIgual(const QString& AFieldName, const QString& AValue);
    TFilters& AddMaiorIgual(const QString& AParamName, const QString& AFieldName, const QString& AValue);
    TFilters& AddMenorIgual(const QString& AFieldName, const QString& AValue);
    TFilters& AddMenorIgual(const QString& AFieldName, int AValue);
    TFilters& AddMenorIgual(const QString& AParamName, const QString& AFieldName, const QString& AValue);
    TFilters& AddContenha(const QString& AFieldName, const QString& AValue);
    TFilters& AddContenha(const QString& AFieldName, const QStringList& AValues);
    TFilters& AddContenha(const QString& AParamName, const QString& AFieldName, const QString& AValue);
    TFilters& AddContenhaNao(const QString& AFieldName, const QString& AValue);
    TFilters& AddTermine(const QString& AFieldName, const QString& AValue);
    TFilters& AddTermineNao(const QString& AFieldName, const QString& AValue);
    TFilters& AddSequencia(const QString& AFieldName, const QString& AValue);
    TFilters& AddSequencia(const QString& AFieldName, const QStringList& AValues);
    TFilters& AddSequenciaNao(const QString& AFieldName, const QStringList& AValues);
    TFilters& AddIntervalo(const QString& AFieldName, const QStringList& AValues);
    TFilters& AddIntervaloNao(const QString& AFieldName, const QStringList& AValues);

    const std::vector<TFilter>& GetFilters() const { return FFilters; }
    // Parameter name -> expressions of its filters joined with ";", skipping the filters whose
    // field name is one of the ignore names (compared in lower case).
    QMap<QString, QString> GetParams(const QStringList& AIgnoreFilters = {}) const;
    // The expressions of every filter whose lower-cased field name equals AParameter, joined with ";".
    QString ParameterByName(const QString& AParameter) const;
    bool TryGetValue(const QString& AParameter, TFilter& AFilter) const;

private:
    std::vector<TFilter> FFilters;
};
