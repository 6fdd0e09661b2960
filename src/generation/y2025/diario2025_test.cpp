// The accounting journal of the 2025 layout on a real database (testdata/
// diario2025/diario.sql, March 2025): the entry after the lines without entry
// number starts at line 1, tag 83 keeps the change type "11" of its budget
// change and tag 21 sends the asset number of a line without group. The file
// equals the golden written by hand; each of the three switches turned back to
// the 2026 rule breaks its line.
#include "support/bancofbteste.h"
#include "support/arquivoteste.h"
#include "support/caminhosteste.h"
#include "support/diarioteste.h"
#include "support/fixturasqlteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/y2025/dmarqs2025.h"
#include "support/moduloalteradoteste.h"
#include "platform/fb/script.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_diario2025 {

namespace {

using fbtest::ler;

using diarioteste::Diario;

class Diario2025 : public diarioteste::Fixture<TAnoDoValor<Ano2025>>
{
protected:
    Diario2025() : Fixture(ORVEK_DADOS_TESTE("/diario2025/diario.sql"), 2025) {}
};

TEST_F(Diario2025, MarchEqualsTheHandWrittenGolden)
{
    rodar("mensal");
    ASSERT_EQ(rodada.log.Registros().size(), 1) << rodada.achados().join(QLatin1Char('\n')).toStdString();
    const TRegistroLog& aviso = rodada.log.Registros().first();
    EXPECT_EQ(aviso.erro, QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.0000"));
    EXPECT_EQ(aviso.descricao, QStringLiteral("Tabela de Especificação Receitas 2025"));
    EXPECT_EQ(aviso.tipo, QStringLiteral("A"));

    conferirGabaritoMensal(4);
}

// Each switch turned back gives the 2026 line in place of the golden's.
using diarioteste::Volta;

class Diario2025Volta : public Diario2025, public ::testing::WithParamInterface<Volta>
{};

TEST_P(Diario2025Volta, BreaksItsLine)
{
    conferirVolta(GetParam().mudanca, GetParam().nome, GetParam().linha);
}

INSTANTIATE_TEST_SUITE_P(
    Chaves, Diario2025Volta,
    ::testing::Values(
        // Entry 7 counted on from the lines without number: 3 and 4.
        Volta{"counter", [](TAnoLayout& v) { v.familias.contabil.sequencialReiniciaAposLancamentoZero = false; },
              R"(ECTCE_Codigo="52219010000" LCDTCE_NUMLANCAMENTO="7" LCDTCE_NumSequencial="3")"},
        // Tag 83 keeps only "10": "11" is sent as "1".
        Volta{"tag83",
              [](TAnoLayout& v) { v.familias.contabil.contaCorrente.tiposAlteracao[83] = TMapeamentoTipoAlteracao::SoDez; },
              R"(LCDTCE_ContaCorrente="02.001.04.122.0001.20001.3.3.90.39.00.1.500.0001500|1" )"},
        // Tag 21 without group: no current account.
        Volta{"tag21", [](TAnoLayout& v) { v.familias.contabil.contaCorrente.bemMovelSemGrupoUsaNumRp = false; },
              R"(TMC_Codigo="2" LCDTCE_Historico="BEM MÓVEL SEM GRUPO")"}),
    [](const ::testing::TestParamInfo<Volta>& i) { return std::string(i.param.nome); });

// March's account movements and the balances before March, on the 2025 layout (testdata/
// diario2025/saldos.sql), against the goldens typed by hand from the two files' record
// tables and query parts: the movements filtered by the court's 2025 list of accounts,
// written into the program's folder without the level code 21880000000; the balances of
// January and February at the eight prefix levels.
TEST(Movimento2025, MarchMovementsAndBalancesEqualTheHandWrittenGoldens)
{
    fbtest::TempDatabase db;
    QTemporaryDir pasta, aplic;
    ASSERT_TRUE(pasta.isValid() && aplic.isValid());
    {
        fb::Attachment att(db.params());
        fbtest::AplicarFixtura(att, ORVEK_DADOS_TESTE("/diario2025/saldos.sql"), 2025);
    }
    QString elenco = QStringLiteral(
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS>)"
        R"(<FIELD attrname="ECTCE_CODIGO" fieldtype="string" WIDTH="11"/></FIELDS><PARAMS/></METADATA><ROWDATA>)");
    for (const char* conta :
         {"20000000000", "21000000000", "21800000000", "21881000000", "21881010000", "21881010100", "30000000000",
          "31000000000", "31100000000", "31110000000", "31111000000", "31111010000", "31111012200"})
        elenco += QStringLiteral(R"(<ROW ECTCE_CODIGO="%1"/>)").arg(QLatin1String(conta));
    elenco += QStringLiteral("</ROWDATA></DATAPACKET>");
    QFile f(aplic.path() + QStringLiteral("/ELENCO_ZIDUZE_ZOVEV_2025.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(elenco.toUtf8());
    f.close();

    const QStringList arquivos
        = {QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV"), QStringLiteral("SALDO_CONTA_CONTABIL_ZOVEV")};
    fbtest::RodadaGeracao rodada;
    rodada.ambiente.pathAplic = aplic.path() + QLatin1Char('/');
    fbtest::PedidoGeracao p{TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), arquivos};
    p.ano = QStringLiteral("2025");
    p.dia = QStringLiteral("31");
    rodada.rodar<TAnoDoValor<Ano2025>>(db.params(), p, pasta.path());
    ASSERT_TRUE(rodada.resultado);
    EXPECT_EQ(rodada.achados(), QStringList());
    for (const QString& a : arquivos) {
        SCOPED_TRACE(a.toStdString());
        const QByteArray esperado = ler(ORVEK_DADOS_TESTE("/diario2025/movimento/") + a + QStringLiteral(".XML"));
        ASSERT_FALSE(esperado.isEmpty());
        EXPECT_EQ(rodada.arquivo(a + QStringLiteral(".XML")).toStdString(), esperado.toStdString());
        const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(rodada.saida + a + QStringLiteral(".XML"));
        EXPECT_TRUE(l.ok) << l.erro.toStdString();
    }
}

} // namespace

} // namespace teste_diario2025
