#pragma once
// A writer's findings declared once as a table beside its layout: code, title,
// kind ("E" error, "A" warning) and hint. The mapping raises a finding by its
// code with the row's problem text and record number, so the texts of a writer
// sit in one place.
#include "generation/framework/servicosescrita.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TAchadoEscritor
{
    QString codigo, titulo, tipo, dica;
};
using TTabelaAchados = QList<TAchadoEscritor>;

// The title of a finding on the revenue catalogue: recorded as the run's own
// (TDmArqs::TituloEspecificacaoReceita), which names the catalogue's year.
inline const QString& TituloTabelaReceitaDaRodada()
{
    static const QString marcador = QStringLiteral("<Tabela de Especificação Receitas do ano>");
    return marcador;
}
// The same title one character short, as some layouts give it.
inline const QString& TituloTabelaReceitaDaRodadaCortado()
{
    static const QString marcador = QStringLiteral("<Tabela de Especificação Receitas do ano, um caractere a menos>");
    return marcador;
}

// Records the finding `codigo` of the table (the first of that code) for the
// current file with the row's `problema` and record `linha`; a hint with "%1"
// takes `detalheDica`. A code the table lacks raises ErroGeracao.
void RegistrarAchado(TServicosEscrita& m, const TTabelaAchados& tabela, const QString& codigo, const QString& problema,
                     int linha, const QString& detalheDica = QString());

// The same for a code that serves two findings, told apart by their titles.
void RegistrarAchadoDeTitulo(TServicosEscrita& m, const TTabelaAchados& tabela, const QString& codigo, const QString& titulo,
                             const QString& problema, int linha, const QString& detalheDica = QString());
// A hint with "%1", "%2", ... takes the values in their order.
void RegistrarAchadoDeTitulo(TServicosEscrita& m, const TTabelaAchados& tabela, const QString& codigo, const QString& titulo,
                             const QString& problema, int linha, const QStringList& detalhesDica);
