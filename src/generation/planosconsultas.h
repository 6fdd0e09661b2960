#pragma once
// The access plans of a run's recorded queries (consultasregistradas.h), checked for
// what makes a file's cost grow with the square of the month: a movement table read
// whole (a full scan, or a walk over a whole index) once per row of another stream,
// that is inside the inner side of a nested-loop join or inside a sub-query.
#include <QList>
#include <QString>
#include <QStringList>

class QTextStream;

// The tables whose rows grow with the municipality's movement: commitments and their
// chain, revenue entries, the journal, contracts, agreements and their amendments,
// bids and their items.
const QStringList& TabelasMovimento();

struct TAchadoPlano {
    QString tabela;  // "DESPES"
    QString apelido; // the alias the plan gives ("A"; "" when none)
    QString acesso;  // "Full Scan" or the index walked whole ("Index \"PK_X\" Full Scan")
    QString onde;    // "laço aninhado" or "subconsulta"
};

// Reads the engine's explained plan (fb::Statement::plan(true)) and gives every read of
// a movement table in `tabelas` that is whole and repeated per row of another stream.
QList<TAchadoPlano> AnalisarPlano(const QString& planoDetalhado, const QStringList& tabelas = TabelasMovimento());

// orvek_gerar --planos CONSULTAS --banco ARQUIVO.FDB [--usuario U]
// Prepares every recorded query and prints, per query whose plan has findings, one line
// "PLANO\t<file>\t<table>\t<alias>\t<access>\t<where>", then "CONSULTAS\t<n>" and
// "ACHADOS\t<n>". Exit codes: 0 no findings, 1 findings, 2 the queries could not be
// read or prepared, 3 bad arguments.
int ExecutarPlanosConsultas(const QStringList& argumentos, QTextStream& saida);
