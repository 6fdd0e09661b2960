// CONTA_BANCARIA of the 2025 layout on a real database (testdata/bancos2025/
// bancos.sql): every load sends the accounts opened in the run's month of the
// exercise, so the initial load (month "00") has none; March sends the two
// opened in March 2025. The files equal the goldens written by hand; the
// switch turned back gives the 2026 initial load (the accounts open on 1 January).
#include "support/basecomfixturateste.h"
#include "support/casopelonometeste.h"
#include "support/bancofbteste.h"
#include "support/arquivoteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/y2025/dmarqs2025.h"
#include "support/moduloalteradoteste.h"
#include "platform/fb/script.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_bancos2025 {

namespace {

using casopelonome::PrintTo;

// The 2025 module with one change of its value.
using TDmArqs2025Alterado = TModuloAlteradoTeste<&Ano2025>;

using fbtest::ler;

class Bancos2025 : public fbtest::BaseComFixtura
{
protected:
    void SetUp() override { carregarFixtura(ORVEK_DADOS_TESTE("/bancos2025/bancos.sql")); }
    void TearDown() override { TDmArqs2025Alterado::mudanca = nullptr; }

    template <class Modulo = TAnoDoValor<Ano2025>>
    void rodar(const QString& tipo, const char* mes, const char* subpasta, bool semRegistros)
    {
        rodada.ambiente.pathAplic = ORVEK_FONTE("/src/generation/escritores/testdata/bancos_familia/aplic/");
        fbtest::PedidoGeracao p{tipo, QStringLiteral("1"), QString::fromLatin1(mes), {QStringLiteral("CONTA_BANCARIA")}};
        p.ano = QStringLiteral("2025");
        if (semRegistros)
            p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
        rodada.rodar<Modulo>(db.params(), p, pasta.path(), QString::fromLatin1(subpasta));
        ASSERT_TRUE(rodada.resultado);
        EXPECT_EQ(rodada.achados(), QStringList());
    }

    fbtest::RodadaGeracao rodada;
};

struct Carga
{
    const char* nome; // also the golden's folder
    QString tipo;
    const char* mes;
};

class Bancos2025Carga : public Bancos2025, public ::testing::WithParamInterface<Carga>
{};

TEST_P(Bancos2025Carga, AccountsOpenedInTheMonth)
{
    const Carga& c = GetParam();
    rodar(c.tipo, c.mes, c.nome, true);
    const QByteArray esperado
        = ler(ORVEK_DADOS_TESTE("/bancos2025/") + QString::fromLatin1(c.nome) + QStringLiteral("/CONTA_BANCARIA.XML"));
    ASSERT_FALSE(esperado.isEmpty());
    EXPECT_EQ(rodada.arquivo(QStringLiteral("CONTA_BANCARIA.XML")).toStdString(), esperado.toStdString());
    const fbtest::LeituraIndependente l
        = fbtest::lerComLeitorIndependente(rodada.saida + QStringLiteral("CONTA_BANCARIA.XML"));
    EXPECT_TRUE(l.ok) << l.erro.toStdString();
    EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(esperado.count("<ROW ")))) << l.saida.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cargas, Bancos2025Carga,
                         ::testing::Values(Carga{"inicial", TiposCarga::CargaInicial, "00"},
                                           Carga{"mensal", TiposCarga::CargaMensal, "03"}),
                         [](const ::testing::TestParamInfo<Carga>& i) { return std::string(i.param.nome); });

// Without rows the initial load's file is not written at all.
TEST_F(Bancos2025, InitialLoadWritesNoFile)
{
    rodar(TiposCarga::CargaInicial, "00", "semArquivo", false);
    EXPECT_FALSE(QFile::exists(rodada.saida + QStringLiteral("CONTA_BANCARIA.XML")));
}

// The 2026 rule sends, in the initial load, the accounts open on 1 January.
TEST_F(Bancos2025, SwitchTurnedBackSendsTheOpenAccounts)
{
    TDmArqs2025Alterado::mudanca = [](TAnoLayout& v) { v.familias.bancos.contasAbertasNoMesEmTodaCarga = false; };
    rodar<TDmArqs2025Alterado>(TiposCarga::CargaInicial, "00", "regra2026", false);
    const QByteArray arquivo = rodada.arquivo(QStringLiteral("CONTA_BANCARIA.XML"));
    EXPECT_EQ(arquivo.count("<ROW "), 2) << arquivo.toStdString();
    EXPECT_TRUE(arquivo.contains(R"(CCBCO_Numero="12345-6")")) << arquivo.toStdString();
    EXPECT_TRUE(arquivo.contains(R"(CCBCO_Numero="5555-5")")) << arquivo.toStdString();
}

} // namespace

} // namespace teste_bancos2025
