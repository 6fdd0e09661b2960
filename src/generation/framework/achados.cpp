#include "generation/framework/achados.h"

#include "generation/errogeracao.h"

void RegistrarAchadoDeTitulo(TDmArqs& m, const TTabelaAchados& tabela, const QString& codigo, const QString& titulo,
                             const QString& problema, int linha, const QString& detalheDica)
{
    for (const TAchadoEscritor& a : tabela)
        if (a.codigo == codigo && (titulo.isEmpty() || a.titulo == titulo)) {
            const QString dica = a.dica.contains(QLatin1String("%1")) ? a.dica.arg(detalheDica) : a.dica;
            const QString tituloRegistrado =
                a.titulo == TituloTabelaReceitaDaRodada() ? m.TituloEspecificacaoReceita() : a.titulo;
            m.RegistrarOcorrencia(a.codigo, tituloRegistrado, a.tipo, m.Arq, problema, dica, linha);
            return;
        }
    throw ErroGeracao(QStringLiteral("Ocorrência %1 não declarada.").arg(codigo));
}

void RegistrarAchado(TDmArqs& m, const TTabelaAchados& tabela, const QString& codigo, const QString& problema,
                     int linha, const QString& detalheDica)
{
    RegistrarAchadoDeTitulo(m, tabela, codigo, QString(), problema, linha, detalheDica);
}
