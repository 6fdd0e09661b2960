#pragma once
// The journal's file lines kept from the month's one read (TDiarioTce::GuardarLinhasDoArquivo):
// what the read asked, the chart and entity rows it found, each row of the file in a temporary
// file, and the kept lines' order as the repairs leave it (contabil_linhasguardadas.cpp).
#include "generation/escritores/contabil.h"
#include "generation/framework/linhasemarquivo.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <utility>

struct TDiarioTce::TArquivoGuardado
{
    TColunasDoArquivo pedido;
    bool lido = false;  // the combined read has been sent
    bool valido = true; // every row of the file is kept, each as the main query gives it
    // The chart rows by account (without trailing blanks) and partition: the first one's
    // TAG and ESPECIFIC (where an account has more, the lines leave the file to the query).
    QHash<QPair<QString, qint64>, std::pair<QVariant, QVariant>> plano;
    QHash<QPair<QString, qint64>, int> linhasPlano;
    bool planoSimples = true; // every account and tag of the chart is plain ASCII
    // The entity's rows by partition (C.DB): COD_TCE, and how many there are.
    QHash<qint64, QVariant> entidade;
    QHash<qint64, int> linhasEntidade;
    // Where the main query's columns begin in the combined read, how many there are, and
    // the columns the read fills or orders by among them.
    int inicio = -1, quantas = 0;
    int cTag = -1, cEspecific = -1, cCodTce = -1, cDot = -1, cDotCategoria = -1, cSeq = -1, cSequencia = -1, cReceita = -1;
    // The file's columns the month's read fills in (their place, the month's column): those the
    // combined read does not ask twice come empty.
    QList<std::pair<int, int>> copias;
    QStringList colunas;
    QSet<QPair<QString, qint64>> receitas; // (code without trailing blanks, partition) of W's lines
    TLinhasEmArquivo arquivo;
    // While the repairs look at the month, each kept row's line follows its number in m_mes
    // (TLinhaDoMes::posicao); then the kept lines, each with its number and place.
    bool convertida = false;
    QList<TLinhaGuardada> linhas;
    QStringList listaTextos;
    QHash<qint64, QString> textos; // a number the repairs wrote as other text than its digits
};
