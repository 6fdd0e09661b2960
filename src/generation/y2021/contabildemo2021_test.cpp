// The ledger files of the 2021 layout on the demo built for the 2021 exercise
// (scripts/demo-db.sh --ano 2021: the exercise's rows, then db/demo/exercicio2021),
// one database for the suite and the loads one after the other: each load that sends
// the journal, the account movements and the balances writes them with rows, none
// "not generated", each read back by our reader and by the independent one and named
// in the hash file with its MD5; the demo's ledger reaches the repairs of the 2021
// journal.
#include "support/bancofbteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/y2021/dmarqs2021.h"
#include "support/cargasdemoteste.h"
#include "support/cargademoteste.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_contabildemo2021 {

namespace {

using demo2025::Carga;

const QStringList ArquivosDoRazao
    = {QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE"), QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV"),
       QStringLiteral("SALDO_CONTA_CONTABIL_ZOVEV")};

class ContabilDemo2021 : public cargasdemo::TesteDemoDoAno<2021>
{};

TEST_P(ContabilDemo2021, TheLedgerFilesOfTheLoadHaveRowsAndAreReadBackAndHashed)
{
    const Carga carga = GetParam();
    // The ledger files the load dispatches.
    QStringList tags;
    for (const TItemDespacho& i : Ano2021().despacho.value(carga.tipo))
        if (ArquivosDoRazao.contains(i.tag) && !tags.contains(i.tag))
            tags << i.tag;
    ASSERT_FALSE(tags.isEmpty());
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    ASSERT_TRUE(cargasdemo::RodarCarga<TAnoDoValor<Ano2021>>(rodada, db->params(), carga, tags,
                                                             cargasdemo::TOpcoesCarga(2021), pasta.path()));
    for (const TRegistroLog& l : rodada.log.Registros())
        EXPECT_NE(l.erro, TDmArqs::CodigoArquivoNaoGerado) << l.problema.toStdString();
    QStringList esperados;
    for (const QString& tag : tags) {
        SCOPED_TRACE(tag.toStdString());
        EXPECT_GT(cargasdemo::LinhasDoArquivo(rodada, tag), 0);
        demo2025::ConferirLeitura(rodada.saida + tag + QStringLiteral(".XML"));
        esperados << tag + QStringLiteral(".XML");
    }
    esperados.sort();
    EXPECT_EQ(cargasdemo::NomesDoHash(rodada.saida), esperados);
}

INSTANTIATE_TEST_SUITE_P(Cargas, ContabilDemo2021,
                         ::testing::Values(Carga{TiposCarga::CargaInicial, "00"}, Carga{TiposCarga::PecasPlanejamento, "00"},
                                           Carga{TiposCarga::CargaMensal, "01"}, Carga{TiposCarga::CargaMensal, "12"},
                                           Carga{TiposCarga::Encerramento, "13"}));

// The demo's ledger after the initial and the January loads: the opening's control
// balances of one source in one entry, the class-2 opening event sent, January's
// receipts numbered, the fine's registration year and the contract's type filled.
TEST(ContabilDemo2021Razao, TheRepairsReachTheDemosLedger)
{
    fbtest::TempDatabase db;
    cargasdemo::AplicarDemo(db, 2021);
    const auto coluna = [&](const char* c, int sequencia) {
        return fbtest::LinhasDaConsulta(db.params(), QStringLiteral("SELECT %1 FROM CONDIA_TCE WHERE DB = 1 AND SEQUENCIA = %2")
                                                         .arg(QString::fromLatin1(c))
                                                         .arg(sequencia))
            .value(0);
    };
    QTemporaryDir pastaInicial, pastaJaneiro;
    ASSERT_TRUE(pastaInicial.isValid() && pastaJaneiro.isValid());
    fbtest::RodadaGeracao inicial;
    ASSERT_TRUE(cargasdemo::RodarCarga<TAnoDoValor<Ano2021>>(inicial, db.params(), Carga{TiposCarga::CargaInicial, "00"},
                                                             {QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE")},
                                                             cargasdemo::TOpcoesCarga(2021), pastaInicial.path()));
    EXPECT_EQ(coluna("SEQ_SAGRES", 8101), coluna("SEQ_SAGRES", 8102));
    EXPECT_TRUE(inicial.arquivo(QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML")).contains("ABERTURA DO ORCAMENTO"));
    fbtest::RodadaGeracao janeiro;
    ASSERT_TRUE(cargasdemo::RodarCarga<TAnoDoValor<Ano2021>>(janeiro, db.params(), Carga{TiposCarga::CargaMensal, "01"},
                                                             {QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE")},
                                                             cargasdemo::TOpcoesCarga(2021), pastaJaneiro.path()));
    EXPECT_NE(coluna("SEQ_SAGRES", 8111), QStringLiteral("NULL"));
    EXPECT_NE(coluna("SEQ_SAGRES", 8121), coluna("SEQ_SAGRES", 8123));
    EXPECT_EQ(coluna("ANO_DOC", 8142), QStringLiteral("2020"));
    EXPECT_EQ(coluna("CONTRATO_TIPO", 8151), QStringLiteral("2"));
}

} // namespace

} // namespace teste_contabildemo2021
