// The budget, revenue, bank and debt files of the 2021 layout on the demo built for
// the 2021 exercise (scripts/demo-db.sh --ano 2021: the exercise's rows, then
// db/demo/exercicio2021): the planning, January and December loads with these files
// ticked write each of them, read back by both readers and listed in the hash file,
// none "not generated"; the rows the demo gives them.
#include "support/caminhosteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2021/dmarqs2021.h"
#include "support/cargasdemoteste.h"
#include "support/cargademoteste.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_cargasorcamento2021 {

namespace {

using demo2025::Carga;

const QStringList Planejamento = {"LOA", "LOA_UG_DETALHE", "DOTACAO", "TRANSFERENCIA_FINANCEIRA_PRVST", "PREVISAO_RECEITA"};
const QStringList Mensal = {"DOTACAO",
                            "PREVISAO_RECEITA",
                            "ALTERACAO_LOA",
                            "LRF_CRONOGRAMA_DESEMBOLSO",
                            "LRF_META_ARRECADACAO",
                            "AGENCIA",
                            "CONTA_BANCARIA",
                            "CONTA_BANCARIA_INATIVA",
                            "CONTA_BANCARIA_INAT_DOCUMENTO",
                            "CONCILIACAO_BANCARIA",
                            "DIVIDA_PUBLICA",
                            "DIVIDA_PUBLICA_SALDO",
                            "MOVIMENTO_DIVIDA_PUBLICA",
                            "EXECUCAO_DIV_ATIVA_NAO_TRIBUT",
                            "EXECUCAO_DIV_ATIVA_TRIBUTARIA",
                            "INSCRICAO_DIV_ATIVA_NAO_TRIBUT",
                            "INSCRICAO_DIV_ATIVA_TRIBUT"};

struct Caso
{
    Carga carga;
    QStringList arquivos;
    // The files the demo gives rows in that load.
    QStringList comLinhas;
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.carga.tipo.toStdString() << " " << c.carga.mes;
}

class CargasOrcamento2021 : public cargasdemo::TesteDemoDoAno<2021, Caso>
{};

TEST_P(CargasOrcamento2021, EachFileIsWrittenAndReadBack)
{
    const Caso& c = GetParam();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    ASSERT_TRUE(cargasdemo::RodarCarga<TAnoDoValor<Ano2021>>(rodada, db->params(), c.carga, c.arquivos,
                                                             cargasdemo::TOpcoesCarga(2021), pasta.path()));
    for (const QString& tag : c.arquivos) {
        SCOPED_TRACE(tag.toStdString());
        const QString arquivo = rodada.saida + tag + QStringLiteral(".XML");
        ASSERT_TRUE(QFileInfo::exists(arquivo));
        demo2025::ConferirLeitura(arquivo);
        if (c.comLinhas.contains(tag)) {
            EXPECT_GT(cargasdemo::LinhasDoArquivo(rodada, tag), 0);
        }
    }
    for (const TRegistroLog& l : rodada.log.Registros())
        EXPECT_NE(l.erro, TDmArqs::CodigoArquivoNaoGerado) << l.Arquivo.toStdString();
    QStringList naPasta = QDir(rodada.saida).entryList({QStringLiteral("*.XML")}, QDir::Files, QDir::Name);
    EXPECT_EQ(cargasdemo::NomesDoHash(rodada.saida), naPasta);
}

INSTANTIATE_TEST_SUITE_P(
    Demo, CargasOrcamento2021,
    ::testing::Values(
        Caso{{TiposCarga::PecasPlanejamento, "00"}, Planejamento, {"LOA", "LOA_UG_DETALHE", "DOTACAO", "PREVISAO_RECEITA"}},
        // January: the schedules, the account opened (2101) and the one closed (2102) with its documents
        // (the demo reconciles no account at the end of January).
        Caso{{TiposCarga::CargaMensal, "01"},
             Mensal,
             {"LRF_CRONOGRAMA_DESEMBOLSO", "LRF_META_ARRECADACAO", "CONTA_BANCARIA", "CONTA_BANCARIA_INATIVA",
              "CONTA_BANCARIA_INAT_DOCUMENTO"}},
        // December: the account opened (2103) and the one closed (2104), the reconciliation,
        // the credit operation's instalment.
        Caso{{TiposCarga::CargaMensal, "12"},
             Mensal,
             {"CONTA_BANCARIA", "CONTA_BANCARIA_INATIVA", "CONTA_BANCARIA_INAT_DOCUMENTO", "CONCILIACAO_BANCARIA",
              "MOVIMENTO_DIVIDA_PUBLICA"}}));

} // namespace

} // namespace teste_cargasorcamento2021
