#pragma once
// The small value objects of the chart rules: the keys of the expense-category and revenue
// tables, and the accounts an expense or a revenue moves.

#include "rules/chart/ipcasp.h"

#include "app/shared/erros.h"

#include <QString>

namespace orvek::rules {

// An expense category: dot-separated parts; parts from the sixth on form the sub-detail.
class TCatec
{
public:
    explicit TCatec(const QString& Value);
    // The dotted form.
    QString ToString() const;
    // The table key for a state: the parts without dots, then the sub-detail or the state's
    // zeros. The exercise does not change it.
    QString ToString(int Uf, const QString& _Exerc) const;

    QString Categoria, Grupo, Modalidade, Elemento, Desdobro, Subdesdobro;
};

// The zeros that complete a category without sub-detail; empty for an unknown state.
QString ComplementoCatecUF(int Uf);

// A revenue code.
class TCodre
{
public:
    explicit TCodre(const QString& Value) : Codre(Value) {}
    // The code without dots, cut to the state's key length for the exercise. A non-numeric
    // exercise raises ErroConversao; an unknown state keeps the whole code.
    QString ToString(int Uf, const QString& _Exerc) const;

    QString Codre;
};

// Key length of a revenue code for a state and exercise year; 0 for an unknown state.
int TamanhoCodreUF(int Uf, int ano);

class TPCASPDespesaResult : public IPCASPDespesaResult
{
public:
    QString GetContaDebito() const override { return FContaDebito; }
    QString GetFiltroDebito() const override { return FFiltroDebito; }
    QString GetContaCredito() const override { return FContaCredito; }
    QString GetFiltroCredito() const override { return FFiltroCredito; }
    void SetContaDebito(const QString& v) override { FContaDebito = v; }
    void SetContaCredito(const QString& v) override { FContaCredito = v; }
    void SetFiltroDebito(const QString& v) override { FFiltroDebito = v; }
    void SetFiltroCredito(const QString& v) override { FFiltroCredito = v; }

private:
    QString FFiltroCredito, FFiltroDebito, FContaCredito, FContaDebito;
};

class TPCASPReceitaResult : public IPCASPReceitaResult
{
public:
    QString GetCONTA_BALCO_PATRIM_V() const override { return FCONTA_BALCO_PATRIM_V; }
    QString GetCONTA_BALCO_PATRIM_C() const override { return FCONTA_BALCO_PATRIM_C; }
    QString GetFILTRO_BALCO_PATRIM_V() const override { return FFILTRO_BALCO_PATRIM_V; }
    QString GetFILTRO_BALCO_PATRIM_C() const override { return FFILTRO_BALCO_PATRIM_C; }
    void SetCONTA_BALCO_PATRIM_V(const QString& v) override { FCONTA_BALCO_PATRIM_V = v; }
    void SetCONTA_BALCO_PATRIM_C(const QString& v) override { FCONTA_BALCO_PATRIM_C = v; }
    void SetFILTRO_BALCO_PATRIM_V(const QString& v) override { FFILTRO_BALCO_PATRIM_V = v; }
    void SetFILTRO_BALCO_PATRIM_C(const QString& v) override { FFILTRO_BALCO_PATRIM_C = v; }

private:
    QString FCONTA_BALCO_PATRIM_V, FFILTRO_BALCO_PATRIM_V, FCONTA_BALCO_PATRIM_C, FFILTRO_BALCO_PATRIM_C;
};

// A text read as a whole number (blanks around allowed); ::ErroConversao otherwise.
int AnoNumerico(const QString& texto);

} // namespace orvek::rules
