/*
 * Looks up a finding by code, and by title when one is given, fills in its hint and title, and
 * records it under the current file's tag. The other overloads end in the one taking a list, which
 * alone does the matching.
 */
#include "generation/framework/achados.h"

#include "generation/framework/errogeracao.h"

void RegistrarAchadoDeTitulo(TServicosEscrita& m, const TTabelaAchados& tabela, const QString& codigo, const QString& titulo,
                             const QString& problema, int linha, const QString& detalheDica)
{
    // An empty detail still makes a list of one, so a "%1" in the hint becomes empty text.
    RegistrarAchadoDeTitulo(m, tabela, codigo, titulo, problema, linha, QStringList{detalheDica});
}

void RegistrarAchadoDeTitulo(TServicosEscrita& m, const TTabelaAchados& tabela, const QString& codigo, const QString& titulo,
                             const QString& problema, int linha, const QStringList& detalhesDica)
{
    for (const TAchadoEscritor& a : tabela)
        if (a.codigo == codigo && (titulo.isEmpty() || a.titulo == titulo)) {
            // Each "%n" replaced once, the last first, so that a value holding "%1" stays as it is.
            QString dica = a.dica;
            // Going down also keeps "%1" from matching the start of "%10" when there are ten
            // values.
            for (qsizetype i = detalhesDica.size(); i >= 1; --i)
                dica.replace(QLatin1Char('%') + QString::number(i), detalhesDica.at(i - 1));
            // The lookup above compares the declared marker, so callers pass the marker and not
            // the resolved title.
            const QString tituloRegistrado = a.titulo == TituloTabelaReceitaDaRodada() ? m.TituloEspecificacaoReceita()
                                             : a.titulo == TituloTabelaReceitaDaRodadaCortado()
                                                 ? m.TituloEspecificacaoReceita().chopped(1)
                                                 : a.titulo;
            m.RegistrarOcorrencia(a.codigo, tituloRegistrado, a.tipo, m.Arquivo().tag, problema, dica, linha);
            return;
        }
    // Also reached when the code exists but under another title.
    throw ErroGeracao(QStringLiteral("Ocorrência %1 não declarada.").arg(codigo));
}

void RegistrarAchado(TServicosEscrita& m, const TTabelaAchados& tabela, const QString& codigo, const QString& problema,
                     int linha, const QString& detalheDica)
{
    // The null title matches any, so the first entry with the code wins.
    RegistrarAchadoDeTitulo(m, tabela, codigo, QString(), problema, linha, detalheDica);
}
