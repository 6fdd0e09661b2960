// What the journal takes of the current account: the columns of its main query, the
// run's context from the module's options, the findings' sink, and the builder of each
// row's current account for one run (contacorrentedodiario.h).
#include "generation/escritores/contacorrente.h"

#include "generation/framework/fonterecurso.h"

#include <memory>

// ---- Columns of the journal's main query ----------------------------------------------

QString SqlFonteDotacao(const TFonteRecurso& fonte, const QString& a)
{
    const QString grupoEspecificacao = QStringLiteral("%1.FONGRUPO || '.' || %1.FONCODIGO || '.'").arg(a);
    if (!fonte.indicadorUso)
        return grupoEspecificacao;
    return SqlIndicadorUsoLinha(a) + QStringLiteral(" || '.' || ") + grupoEspecificacao;
}

QString SqlIndicadorUsoLinha(const QString& a)
{
    return fonterecurso::SqlIndicadorUso(a + QStringLiteral(".FONINDUSO"));
}

QString SqlDespesaMdeAsps(const TParametrosContaCorrente& p, const QString& a, int exercicio)
{
    if (!p.mdeAspsPelaFonte)
        return QStringLiteral("CASE %1.TIPO_MSC WHEN 'ED' THEN '1' WHEN 'SD' THEN '2' ELSE '0' END").arg(a);
    const QString pelaFonte = QStringLiteral("WHEN %1.TIPO_MSC = 'ED' THEN '1' WHEN %1.TIPO_MSC = 'SD' THEN '2' "
                                             "WHEN %1.FONCODIGO = '01' THEN '1' WHEN %1.FONCODIGO = '02' THEN '2' "
                                             "ELSE '0' END")
                                  .arg(a);
    if (!p.mdeAspsOutroAnoSemTipoZero)
        return QStringLiteral("CASE ") + pelaFonte;
    // The year is the run's own number, never outside text.
    return QStringLiteral("CASE WHEN COALESCE(%1.ANO_DOC, '') NOT IN ('', '0', '%2') AND COALESCE(%1.TIPO_MSC, '') IN "
                          "('', 'N') THEN '0' ")
               .arg(a)
               .arg(exercicio)
           + pelaFonte;
}

// ---- Context and sink ------------------------------------------------------------------

TContextoContaCorrente ContextoContaCorrente(TServicosEscrita& m, const QString& lei, const QString& dtLei,
                                             const QString& cnpjEntidade, bool flagCategoriasAnteriores,
                                             bool flagReceitasATraduzir, const TParametrosContaCorrente& parametros)
{
    TContextoContaCorrente c;
    c.Ano = m.Rodada().anoTexto;
    c.Mes = m.Rodada().mesTexto;
    c.CkZeroADireitaNaUnidade = SimNao(m.Rodada().zeroADireitaNaUnidade);
    c.CkZeroAEsquerdaNaContaBancaria = SimNao(m.Rodada().zeroAEsquerdaNaContaBancaria);
    c.CkNumeroBemMovelDiferenciado = SimNao(m.Rodada().numeroBemMovelDiferenciado);
    c.vsZOVEV_Contrato = m.Rodada().numeracaoContrato;
    c.fonte = m.Politica().fonteRecurso;
    c.CnpjEntidade = cnpjEntidade;
    c.LeiOrcamento = lei;
    c.DtLeiOrcamento = dtLei;
    c.FlagCategoriasAnteriores = flagCategoriasAnteriores;
    c.FlagReceitasATraduzir = flagReceitasATraduzir;
    c.LocalizarReceita = [&m](const QString& codigo) { return m.LocalizarReceita(codigo); };
    c.parametros = parametros;
    return c;
}

TSinkOcorrencia SinkDoModulo(TServicosEscrita& m)
{
    return [&m](const QString& codigo, const QString& titulo, const QString& tipo, const QString& problema,
                const QString& solucao,
                int registro) { m.RegistrarOcorrencia(codigo, titulo, tipo, m.Arquivo().tag, problema, solucao, registro); };
}

// ---- The current account of each row -------------------------------------------------

TMontadorContaCorrente MontadorContaCorrenteDoDiario(TServicosEscrita& m, const QString& lei, const QString& dtLei,
                                                     const QString& cnpjEntidade, bool flagCategoriasAnteriores,
                                                     bool flagReceitasATraduzir, const TParametrosContaCorrente& parametros)
{
    // The reads outlive the call: the builder keeps them for the run, as it keeps the composition.
    const auto consultas = std::make_shared<TConsultasContaCorrenteFb>(m);
    const auto contaCorrente = std::make_shared<TContaCorrente>(
        ContextoContaCorrente(m, lei, dtLei, cnpjEntidade, flagCategoriasAnteriores, flagReceitasATraduzir, parametros),
        *consultas, SinkDoModulo(m));
    const auto leitor = std::make_shared<TLeitorLinhaContaCorrente>();
    // Half the lines of a December are on accounts without a tag: their current account is
    // "" (TContaCorrente::Montar), and their 83 columns are not made into texts.
    return [consultas, contaCorrente, leitor](const TConsultaGeral& linha) {
        return leitor->SemTag(linha) ? QString() : contaCorrente->Montar(leitor->Ler(linha));
    };
}
