#pragma once
// The access plans of a run's recorded queries (consultasregistradas.h), checked for
// what makes a file's cost grow with the square of the month: a movement table read
// whole (a full scan, or a walk over a whole index) once per row of another stream,
// that is inside the inner side of a nested-loop join or inside a sub-query; and a
// statement the writer runs once per row of its file (a look-up in a loop), which no
// plan shows, found by counting the runs of each text.
#include <QList>
#include <QString>
#include <QStringList>

class QTextStream;
struct TConsultaRegistrada;

// The tables whose rows grow with the municipality's movement: commitments and their
// chain, revenue entries, the journal, contracts, agreements and their amendments,
// bids and their items.
const QStringList& TabelasMovimento();

struct TAchadoPlano
{
    QString tabela;  // "DESPES"
    QString apelido; // the alias the plan gives ("A"; "" when none)
    QString acesso;  // "Full Scan" or the index walked whole ("Index \"PK_X\" Full Scan")
    QString onde;    // "laço aninhado" or "subconsulta"
};

// Reads the engine's explained plan (fb::Statement::plan(true)) and gives every read of
// a movement table in `tabelas` that is whole and repeated per row of another stream.
QList<TAchadoPlano> AnalisarPlano(const QString& planoDetalhado, const QStringList& tabelas = TabelasMovimento());

// The whole reads of a movement table in `tabelas` that the statement makes once each
// time it runs (those AnalisarPlano leaves out, `onde` empty): the cost of a statement
// run once per row of its file.
QList<TAchadoPlano> LeiturasInteirasPorExecucao(const QString& planoDetalhado,
                                                const QStringList& tabelas = TabelasMovimento());

// A read run with the same text many times for one file.
struct TConsultaRepetida
{
    QString arquivo;
    QString sql;
    int vezes = 0;
};

// How many runs of one text for one file are still not a look-up per row: a year's
// twelve months with the opening and the closing, twice over (per entity, per
// account level), stay below it; the most the demo makes at 1x is 16 (a law looked up
// per program of the plan). At 375x a look-up per bid item or document runs fifty
// times and more.
inline constexpr int LimiteRepeticoes = 30;

// The recorded reads (the writes left out) of one text for one file run more than
// `limite` times, in the order of their first run. The text is compared as recorded.
QList<TConsultaRepetida> ConsultasRepetidas(const QList<TConsultaRegistrada>& consultas, int limite = LimiteRepeticoes);

// orvek_gerar --planos CONSULTAS --banco ARQUIVO.FDB [--usuario U]
// Prepares every recorded query and prints, per query whose plan has findings, one line
// "PLANO\t<file>\t<table>\t<alias>\t<access>\t<where>"; then, per read run more than
// LimiteRepeticoes times for one file (ConsultasRepetidas), one line per whole read of a
// movement table its plan makes each run (LeiturasInteirasPorExecucao),
// "PLANO\t<file>\t<table>\t<alias>\t<access>\tconsulta por linha\t<runs>\t<the SQL on
// one line>"; then "CONSULTAS\t<n>" and "ACHADOS\t<n>", the findings of both kinds.
// Exit codes: 0 no findings, 1 findings, 2 the queries could not be read or prepared,
// 3 bad arguments.
int ExecutarPlanosConsultas(const QStringList& argumentos, QTextStream& saida);
