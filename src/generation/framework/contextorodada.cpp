/*
 * Builds a run's context from the option record, the year's policy and the environment, and
 * answers the few questions that need more than a stored field. The policy supplies the date
 * window and decides whether the partition condition and the notice date apply. The context
 * returned has no policy pointer yet: Politica raises until the caller sets one, and it must
 * outlive the context, which does not own it.
 */
#include "generation/framework/contextorodada.h"

#include "generation/framework/errogeracao.h"
#include "generation/framework/dmarqs.h"
#include "generation/framework/politicaano.h"
#include "generation/framework/tipocarga.h"
#include "generation/framework/opcoesgeracao.h"

const TPoliticaAno& TContextoRodada::Politica() const
{
    if (!politica)
        throw ErroGeracao(QStringLiteral("A rodada não tem a política do ano do leiaute."));
    return *politica;
}

QString TContextoRodada::FiltraDB(const QString& alias, const QString& conectivo) const
{
    // The empty text lets a query append the result without asking whether the run is partitioned.
    return particao ? particao(alias, conectivo) : QString();
}

qint64 NumeroDaEntidade(const QString& codigo)
{
    const QString e = codigo.trimmed();
    if (e.isEmpty())
        return 0;
    bool ok = false;
    // The whole trimmed text must be a number that fits 64 bits: " 12 " gives 12, while "12A"
    // raises.
    const qint64 n = e.toLongLong(&ok);
    if (!ok)
        throw ErroGeracao(QStringLiteral("'%1' não é um código de entidade válido.").arg(codigo));
    return n;
}

TContextoRodada MontarContextoRodada(const TOpcoesGeracao& opcoes, const TPoliticaAno& politica,
                                     const TAmbienteGeracao& ambiente)
{
    auto valor = [&opcoes](const char* campo) { return opcoes.Valor(QString::fromLatin1(campo)); };
    // Exact match: "s", "S " and a blank all count as off.
    auto opcao = [&valor](const char* campo) { return valor(campo) == QLatin1String("S"); };

    TContextoRodada r;
    r.tipoCarga = valor("TIPOARQ");
    r.prefixo = TiposCarga::Prefixo(r.tipoCarga);
    // A blank entity is every entity, for the first file as for the last.
    r.entidadeTexto = valor("ENTIDADE");
    if (r.entidadeTexto.trimmed().isEmpty())
        r.entidadeTexto = QStringLiteral("0");
    r.pastaSaida = valor("PATHXML");
    r.diaTexto = valor("DIA");
    r.mesTexto = valor("MES");
    r.anoTexto = valor("ANO");
    r.dataEnvioTexto = valor("DTEMP");

    // The window of the record's month (a special load keeps it).
    r.janela = politica.janelaDatas(r.mesTexto, r.anoTexto);
    // Runs after the window is taken, since it replaces the month the window is computed from. The
    // year stays the record's, and a load without a month of its own keeps the record's day too.
    if (const TTipoCarga* tipo = TiposCarga::Buscar(r.tipoCarga); tipo && !tipo->mes.isEmpty()) {
        r.diaTexto = tipo->dia;
        r.mesTexto = tipo->mes;
    }

    r.tratarEmpenhoGlobal = opcao("TratarEmpenhoGlobal");
    r.orcamentoPorModalidadeDeAplicacao = opcao("OrcamentoPorModalidadeDeAplicacao");
    r.zeroADireitaNaUnidade = opcao("ZeroADireitaNaUnidade");
    r.zeroAEsquerdaNaContaBancaria = opcao("ZeroAEsquerdaNaContaBancaria");
    r.autorizacaoDaLiquidacaoPorPeriodo = opcao("AutorizacaoDaLiquidacaoPorPeriodo");
    r.zeroADireitaNoProjetoAtividade = opcao("ZeroADireitaNoProjetoAtividade");
    r.numeroAditivoDiferenciado = opcao("NumeroAditivoDiferenciado");
    r.numeroBemMovelDiferenciado = opcao("NumeroBemMovelDiferenciado");
    r.gerarSemRegistros = opcao("GerarSemRegistros");
    r.gerarAssinatura = opcao("GerarAssinatura");
    // A year that does not read this date turns the option off even when the record says "S".
    r.dataEdital = politica.leDataEdital && opcao("DtEdital");
    r.condicaoSituacoes = MontarCondicaoSituacoes(valor("Situacoes"));

    r.codigoDeducao1 = QStringLiteral("9");
    // Left unset otherwise, which makes FiltraDB return an empty text.
    if (politica.filtraParticao)
        r.particao = ambiente.filtraDB;
    return r;
}
