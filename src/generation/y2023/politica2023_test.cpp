// The 2023 policy on a real database of two partitions (testdata/diario2023/
// diario.sql with testdata/politica2023/politica.sql, March 2023, partition 3):
// the other partition's ledger lines and accounts are not sent, and without the
// partition condition they are (or the run fails on the two client rows); the
// integration rows that say "S" start no file service; a file with errors shows
// the state image 2 in the form's list, where the 2024 value shows 0.
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/fixturasqlteste.h"
#include "support/rodadageracaoteste.h"
#include "support/tabelasausentesteste.h"
#include "generation/framework/progressogeracao.h"
#include "generation/y2023/dmarqs2023.h"
#include "support/moduloalteradoteste.h"
#include "generation/y2024/dmarqs2024.h"
#include "platform/fb/script.h"

#include <QFileInfo>
#include <QMap>
#include <QMultiMap>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_politica2023 {

namespace {

// The 2023 module with one change of its value.
using TDmArqs2023Alterado = TModuloAlteradoTeste<&Ano2023>;

struct Caso
{
    const char* nome;
    // A part of the 2023 value set back (none: the 2023 module itself).
    std::function<void(TAnoLayout&)> mudanca;
    int imagemDiario;   // state image of the journal (it has an error)
    bool outraParticao; // partition 4's rows are sent (or the run fails)
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nome;
}

class Politica2023 : public ::testing::TestWithParam<Caso>
{};

const QString Diario = QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE");
const QString Inativa = QStringLiteral("CONTA_BANCARIA_INATIVA");

TEST_P(Politica2023, PartitionFileServiceAndErrorImage)
{
    const Caso& c = GetParam();
    fbtest::TempDatabase db;
    {
        fb::Attachment att(db.params());
        fbtest::AplicarFixtura(att, ORVEK_DADOS_TESTE("/diario2023/diario.sql"), 2023);
        fb::runScriptFile(att, ORVEK_DADOS_TESTE("/politica2023/politica.sql"));
    }
    QTemporaryDir pasta, aplicVazia;
    ASSERT_TRUE(pasta.isValid() && aplicVazia.isValid());
    fbtest::RodadaGeracao rodada;
    rodada.ambiente.pathAplic = aplicVazia.path() + QLatin1Char('/');
    int logins = 0;
    rodada.ambiente.integrarFileServer = [&logins] { ++logins; };
    fbtest::PedidoGeracao p{TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), {Diario, Inativa}};
    p.ano = QStringLiteral("2023");
    p.dia = QStringLiteral("31");
    TDmArqs2023Alterado::mudanca = c.mudanca;
    bool falhou = false;
    try {
        if (c.mudanca)
            rodada.rodar<TDmArqs2023Alterado>(db.params(), p, pasta.path());
        else
            rodada.rodar<TAnoDoValor<Ano2023>>(db.params(), p, pasta.path());
    } catch (const std::exception&) {
        falhou = true;
    }
    TDmArqs2023Alterado::mudanca = nullptr;
    const QByteArray diario = rodada.arquivo(Diario + QStringLiteral(".XML"));
    const QByteArray inativa = rodada.arquivo(Inativa + QStringLiteral(".XML"));
    const bool outra = falhou || diario.contains("OUTRA PARTI") || inativa.contains("99999");
    EXPECT_EQ(outra, c.outraParticao) << diario.toStdString() << inativa.toStdString();
    if (c.outraParticao)
        return;

    ASSERT_TRUE(rodada.resultado);
    EXPECT_EQ(logins, 0);
    EXPECT_TRUE(inativa.contains("80123")) << inativa.toStdString();
    const TGravadorProgresso::Linha* linha = rodada.progresso.Buscar(Diario + QStringLiteral(".XML"));
    ASSERT_NE(linha, nullptr);
    EXPECT_EQ(linha->dados.status, QStringLiteral("1 REGISTROS COM ERROS!"));
    EXPECT_EQ(linha->dados.imagem, c.imagemDiario);
    // A file with warnings only keeps the warning image.
    const TGravadorProgresso::Linha* contas = rodada.progresso.Buscar(Inativa + QStringLiteral(".XML"));
    ASSERT_NE(contas, nullptr);
    EXPECT_EQ(contas->dados.status, QStringLiteral("COM ADVERTÊNCIA!"));
    EXPECT_EQ(contas->dados.imagem, int(IProgressoGeracao::ImagemAdvertencia));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Politica2023,
    ::testing::Values(Caso{"ano2023", nullptr, IProgressoGeracao::ImagemErro, false},
                      // The 2024 image: the error image.
                      Caso{"imagem2024",
                           [](TAnoLayout& v) { v.politica.imagemErroLista = Ano2024().politica.imagemErroLista; },
                           IProgressoGeracao::ImagemErro, false},
                      Caso{"semParticao", [](TAnoLayout& v) { v.politica.filtraParticao = false; }, 0, true}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// Without the court's tables in the program's folder, each file that reads the revenue
// catalogue or the list of accounts warns once, naming the 2023 table, and is written.
TEST(TabelasAusentes2023, EachFileWarnsOnceWithThe2023TitleAndTheRunGoesOn)
{
    fbtest::TempDatabase db;
    {
        fb::Attachment att(db.params());
        fbtest::AplicarFixtura(att, ORVEK_DADOS_TESTE("/diario2023/diario.sql"), 2023);
    }
    anoteste::ConferirTabelasAusentes<TAnoDoValor<Ano2023>>(db.params(), 2023, 3,
                                                            QStringLiteral("Tabela de Especificação Receitas 2023"),
                                                            QStringLiteral("Tabela de Dadire TCE-MT 2023"));
}

} // namespace

} // namespace teste_politica2023
