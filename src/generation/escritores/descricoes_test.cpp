// Writers that once ran their file's cycle themselves, run from the descriptions
// their families register, on the cycle stand-in with no module: several queries
// into one file, a hook before the queries that ends the file for a load type,
// a hook after them, and the journal's ledger steps around its query and its file.
#include "generation/escritores/anexosldo.h"
#include "generation/escritores/contabil.h"
#include "generation/escritores/dividas.h"
#include "generation/escritores/receita.h"
#include "generation/framework/tipocarga.h"
#include "support/cicloarquivoteste.h"

#include <stdexcept>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_descricoes {

namespace {

using fbtest::TCicloArquivoTeste;

class WriterDescriptions : public ::testing::Test
{
protected:
    TContextoRodada rodada(const QString& tipoCarga) const
    {
        TContextoRodada r;
        r.tipoCarga = tipoCarga;
        r.mesTexto = QStringLiteral("03");
        r.anoTexto = QStringLiteral("2026");
        r.entidadeTexto = QStringLiteral("1");
        r.politica = &politica;
        return r;
    }

    // The file of `tag` as the registry describes it, run on `c`.
    static void gerar(const TRegistroEscritores& registro, const QString& tag, TCicloArquivoTeste& c)
    {
        const TEscritor* escritor = registro.Buscar(tag);
        ASSERT_NE(escritor, nullptr) << tag.toStdString();
        GerarArquivo(c, (*escritor)(c));
    }

    TPoliticaAno politica;
};

// The fiscal goals: five goal lines, each its own query with the year and the
// line bound, then the comparison with the earlier years; a line's row gives
// its six amounts, a query without rows gives zeros.
TEST_F(WriterDescriptions, TheFiscalGoalsAreSixQueriesIntoOneFile)
{
    TRegistroEscritores registro;
    RegistrarEscritoresAnexosLdo(registro, TParametrosAnexosLdo());
    TCicloArquivoTeste c(rodada(TiposCarga::PecasPlanejamento));
    c.base.Responder(QStringLiteral("FROM LDO_META"),
                     {{QStringLiteral("VCRRA"), QStringLiteral("VCSTA"), QStringLiteral("VCRRB"), QStringLiteral("VCSTB"),
                       QStringLiteral("VCRRC"), QStringLiteral("VCSTC")},
                      {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3.5"), QVariant(), QStringLiteral("5"),
                        QStringLiteral("6")}}});

    gerar(registro, QStringLiteral("LDO_AMF_META_FISCAL"), c);

    EXPECT_EQ(c.passos,
              (QStringList{QStringLiteral("preparar LDO_AMF_META_FISCAL LDO_AMF_META_FISCAL.XML"), QStringLiteral("abrir 1"),
                           QStringLiteral("abrir 2"), QStringLiteral("abrir 3"), QStringLiteral("abrir 4"),
                           QStringLiteral("abrir 5"), QStringLiteral("abrir 6"), QStringLiteral("concluir 45")}));
    ASSERT_EQ(c.consultas.size(), 6);
    const int linhas[] = {1, 8, 20, 25, 24};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(c.consultas.at(i).sql.contains(QStringLiteral("FROM LDO_META LM WHERE LM.ANO = ? AND LM.COD = ?"))) << i;
        EXPECT_EQ(c.consultas.at(i).parametros, (QVariantList{QStringLiteral("2026"), linhas[i]})) << i;
    }
    EXPECT_TRUE(c.consultas.at(5).sql.contains(QStringLiteral("FROM LDO_COMPARADA LC")));
    EXPECT_EQ(c.consultas.at(5).parametros, (QVariantList{QStringLiteral("2026"), 8}));
    ASSERT_TRUE(c.gravado);
    const DataPacket& p = *c.gravado;
    ASSERT_EQ(p.rowCount(), 45);
    const struct
    {
        int linha, meta, tipo;
        const char* valor;
    } esperadas[] = {
        {0, 1, 1, "1.00"},  {2, 1, 3, "3.50"},  {3, 1, 4, "0.00"},  {5, 1, 6, "6.00"},  {6, 2, 1, "1.00"},
        {29, 5, 6, "6.00"}, {30, 1, 7, "0.00"}, {31, 2, 7, "0.00"}, {44, 5, 9, "0.00"},
    };
    for (const auto& e : esperadas) {
        EXPECT_EQ(p.value(e.linha, QStringLiteral("TMF_Codigo")).toInt(), e.meta) << e.linha;
        EXPECT_EQ(p.value(e.linha, QStringLiteral("TVMF_Codigo")).toInt(), e.tipo) << e.linha;
        EXPECT_EQ(p.value(e.linha, QStringLiteral("LAMF_Valor")).toString(), QString::fromLatin1(e.valor)) << e.linha;
    }
}

// The fiscal risks: the hook after the query names every type the court
// requires that no row had.
TEST_F(WriterDescriptions, TheRisksCheckTheirTypesAfterTheQuery)
{
    TRegistroEscritores registro;
    RegistrarEscritoresAnexosLdo(registro, TParametrosAnexosLdo());
    TCicloArquivoTeste c(rodada(TiposCarga::PecasPlanejamento));
    QList<QList<QVariant>> linhas;
    for (const char* tipo : {"1", "2", "3", "04", "5", "6", "8", "99"})
        linhas.append({QStringLiteral("1/2026"), QString::fromLatin1(tipo), QStringLiteral("PASSIVO"), QStringLiteral("10"),
                       QStringLiteral("PROVIDENCIA")});
    c.base.Responder(QStringLiteral("FROM ZOVEV_LDORISCO"),
                     {{QStringLiteral("LEI"), QStringLiteral("TIPO"), QStringLiteral("PASSIVO"), QStringLiteral("VALOR"),
                       QStringLiteral("PROVIDENCIA")},
                      linhas});

    gerar(registro, QStringLiteral("LDO_ARF_PASSIVO_RISCOS"), c);

    EXPECT_EQ(c.passos, (QStringList{QStringLiteral("preparar LDO_ARF_PASSIVO_RISCOS LDO_ARF_PASSIVO_RISCOS.XML"),
                                     QStringLiteral("abrir 1"), QStringLiteral("concluir 8")}));
    // type 7 alone is missing ("04" is type 4)
    ASSERT_EQ(c.achados.size(), 1);
    EXPECT_TRUE(c.achados.first().startsWith(QStringLiteral("LDO_ARF_PASSIVO_RISCOS.00002|")));
    EXPECT_TRUE(c.achados.first().contains(QStringLiteral("sem lançamento de TIPO \"7\" e é necessário.")))
        << c.achados.first().toStdString();
    ASSERT_TRUE(c.gravado);
    EXPECT_EQ(c.gravado->value(3, QStringLiteral("TPC_Codigo")).toInt(), 4);
}

// A hook before the queries ends the file for a load type: the schedule of
// revenues outside the planning load and the public debt balances outside the
// initial load are written without rows and read nothing.
TEST_F(WriterDescriptions, AHookBeforeTheQueriesWritesTheFileEmptyForALoadType)
{
    TRegistroEscritores registro;
    RegistrarEscritoresReceita(registro, TParametrosOrcamento());
    TParametrosDividas dividas;
    dividas.saldoSoNaCargaInicial = true;
    RegistrarEscritoresDividas(registro, dividas);

    TCicloArquivoTeste receita(rodada(TiposCarga::CargaMensal));
    gerar(registro, QStringLiteral("PREVISAO_RECEITA"), receita);
    // the deductions are analysed and the missing catalogue reported before the file ends
    EXPECT_EQ(receita.passos, (QStringList{QStringLiteral("preparar PREVISAO_RECEITA PREVISAO_RECEITA.XML"),
                                           QStringLiteral("deducoes"), QStringLiteral("concluir 0")}));
    ASSERT_EQ(receita.achados.size(), 1);
    EXPECT_TRUE(receita.achados.first().startsWith(QStringLiteral("PREVISAO_RECEITA.0000|A|PREVISAO_RECEITA|")))
        << receita.achados.first().toStdString();

    TCicloArquivoTeste saldo(rodada(TiposCarga::CargaMensal));
    gerar(registro, QStringLiteral("DIVIDA_PUBLICA_SALDO"), saldo);
    EXPECT_EQ(saldo.passos, (QStringList{QStringLiteral("preparar DIVIDA_PUBLICA_SALDO DIVIDA_PUBLICA_SALDO.XML"),
                                         QStringLiteral("concluir 0")}));
    EXPECT_TRUE(saldo.base.consultas.isEmpty());

    // the initial load reads the balances
    TCicloArquivoTeste inicial(rodada(TiposCarga::CargaInicial));
    inicial.base.Responder(QString(), {{QStringLiteral("EMPRESA")}, {}});
    gerar(registro, QStringLiteral("DIVIDA_PUBLICA_SALDO"), inicial);
    EXPECT_EQ(inicial.passos,
              (QStringList{QStringLiteral("preparar DIVIDA_PUBLICA_SALDO DIVIDA_PUBLICA_SALDO.XML"),
                           QStringLiteral("abrir 1+entidade"), QStringLiteral("aos poucos"), QStringLiteral("concluir 0")}));
}

// The stand-in whose database writes the ledger's statements and the end of its
// transaction among the cycle's steps ("executa <statement> | <values>",
// "confirma" when the commit is asked, "desfaz"), as it does the output files
// taken away ("remove <path>"); its commit fails when told.
class TCicloDoLivro : public TCicloArquivoTeste
{
public:
    using TCicloArquivoTeste::TCicloArquivoTeste;

    class TBaseDoLivro : public TBaseMemoria
    {
    public:
        explicit TBaseDoLivro(QStringList& passos) : m_passos(passos) {}
        void Executar(const QString& sql, const QVariantList& parametros = {}) override
        {
            QStringList valores;
            for (const QVariant& v : parametros)
                valores << v.toString();
            m_passos << QStringLiteral("executa ") + sql + QStringLiteral(" | ") + valores.join(QLatin1Char(','));
            TBaseMemoria::Executar(sql, parametros);
        }
        void ConfirmarTransacao() override
        {
            m_passos << QStringLiteral("confirma");
            if (falharConfirmacao)
                throw std::runtime_error("disco cheio");
            TBaseMemoria::ConfirmarTransacao();
        }
        void DesfazerTransacao() override
        {
            if (transacaoAberta)
                m_passos << QStringLiteral("desfaz");
            TBaseMemoria::DesfazerTransacao();
        }
        bool falharConfirmacao = false;

    private:
        QStringList& m_passos;
    };

    IBaseGeracao& Base() const override { return livro; }
    bool RemoverDaSaida(const QString& caminho) override
    {
        passos << QStringLiteral("remove ") + caminho;
        return true;
    }

    mutable TBaseDoLivro livro{passos};
};

// The journal of December: the closing events go to class 4 and the ledger is
// repaired in the file's transaction once the file is selected, before its query
// opens; after the last line the lines sent are marked and the closing events go
// back to class 33, before the file is saved; the ledger's changes are committed
// only once the file is saved. A commit that fails takes the saved file away and
// the run's failure names it.
TEST_F(WriterDescriptions, TheJournalRepairsBeforeItsQueryAndCommitsOnlyAfterItsFile)
{
    TRegistroEscritores registro;
    RegistrarEscritoresContabil(registro, ParametrosContabilDoAno(2026));
    // The cycle's steps with the ledger's statements by what they do; the other repairs
    // ("reparo") are told apart only by where they run.
    const auto resumo = [](const QStringList& passos) {
        QStringList r;
        for (const QString& p : passos) {
            if (!p.startsWith(QStringLiteral("executa ")))
                r << p;
            else if (p.contains(QStringLiteral("SET A.IE = ?")))
                r << QStringLiteral("classe ") + p.section(QStringLiteral(" | "), 1).section(QLatin1Char(','), 0, 0);
            else if (p.contains(QStringLiteral("SEQ_SAGRES_ENVIADO")))
                r << QStringLiteral("marcas");
            else if (r.isEmpty() || r.last() != QStringLiteral("reparo"))
                r << QStringLiteral("reparo");
        }
        return r;
    };
    for (const bool falhar : {false, true}) {
        SCOPED_TRACE(falhar ? "the commit fails" : "the commit goes through");
        TContextoRodada r = rodada(TiposCarga::CargaMensal);
        r.mesTexto = QStringLiteral("12");
        r.pastaSaida = QStringLiteral("/saida/");
        TCicloDoLivro c(r);
        c.livro.falharConfirmacao = falhar;
        // the ledger keeps the sent marks
        c.livro.Responder(QStringLiteral("FROM RDB$RELATION_FIELDS"), {{QStringLiteral("X")}, {{1}}});
        // two lines of entry 7
        c.livro.Responder(QStringLiteral("AS LCDTCE_HISTORICO"),
                          {{QStringLiteral("SEQUENCIA"), QStringLiteral("SEQ_SAGRES"), QStringLiteral("LCDTCE_HISTORICO"),
                            QStringLiteral("ECTCE_CODIGO"), QStringLiteral("MCC_DATA"), QStringLiteral("TMC_CODIGO"),
                            QStringLiteral("MCC_VALORDEBITO"), QStringLiteral("MCC_VALORCREDITO"), QStringLiteral("EMPRESA"),
                            QStringLiteral("TAG"), QStringLiteral("ESPRC_CODIGO"), QStringLiteral("FICHA_REC"),
                            QStringLiteral("DRESP_CODIGO")},
                           {{1, QStringLiteral("7"), QStringLiteral("PAGAMENTO"), QStringLiteral("111110100"),
                             QStringLiteral("10.12.2026"), QStringLiteral("2"), QStringLiteral("10.00"), QStringLiteral("0"),
                             1, QVariant(), QVariant(), QVariant(), QVariant()},
                            {2, QStringLiteral("7"), QStringLiteral("PAGAMENTO"), QStringLiteral("218810101"),
                             QStringLiteral("10.12.2026"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("10.00"),
                             1, QVariant(), QVariant(), QVariant(), QVariant()}}});

        if (falhar) {
            try {
                gerar(registro, QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE"), c);
                ADD_FAILURE() << "the file must fail";
            } catch (const ErroGeracao& e) {
                EXPECT_EQ(e.mensagem(), QStringLiteral("Não foi possível gravar na base de dados as alterações do diário "
                                                       "feitas para o arquivo LANCAMENTO_CONTABIL_DIARIO_TCE.XML; o "
                                                       "arquivo foi descartado: disco cheio"));
            }
        } else {
            gerar(registro, QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE"), c);
        }
        QStringList passos = resumo(c.passos);
        // the repairs, if any statement of them ran, between the closing events and the query
        const qsizetype reparo = passos.indexOf(QStringLiteral("reparo"));
        if (reparo >= 0) {
            EXPECT_EQ(reparo, 2) << passos.join(QStringLiteral("; ")).toStdString();
            passos.removeAt(reparo);
        }
        QStringList esperados = {QStringLiteral("preparar LANCAMENTO_CONTABIL_DIARIO_TCE LANCAMENTO_CONTABIL_DIARIO_TCE.XML"),
                                 QStringLiteral("classe 4"),
                                 QStringLiteral("abrir 1"),
                                 QStringLiteral("aos poucos"),
                                 QStringLiteral("marcas"),
                                 QStringLiteral("classe 33"),
                                 QStringLiteral("concluir 2"),
                                 QStringLiteral("confirma")};
        if (falhar)
            esperados << QStringLiteral("remove /saida/LANCAMENTO_CONTABIL_DIARIO_TCE.XML");
        EXPECT_EQ(passos, esperados);
        ASSERT_TRUE(c.gravado);
        EXPECT_EQ(c.gravado->rowCount(), 2);
    }
}

} // namespace

} // namespace teste_descricoes
