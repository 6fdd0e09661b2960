// The advance, per-diem, council, document, bid-limit, bid-planning and asset
// files of the 2025 layout: where their bytes differ from 2026 (the per-diem
// beneficiary without a numeric registration, the members' record without
// attachments, the assets incorporated in the month) a March fixture against
// hand-written goldens; the post DIARIA.00006 names as the request keeps it; and
// every one of them on the 2025 demo, written and read back by both readers in
// the loads that carry it.
#include "support/bancodasuiteteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "app/packet/packetreader.h"
#include "generation/escritores/diaria.h"
#include "support/cargademoteste.h"
#include "support/moduloalteradoteste.h"
#include "support/rodadafixtureteste.h"
#include "generation/y2025/dmarqs2025.h"
#include "generation/framework/registroescritores.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_diversos2025 {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/diversos2025/");

using demo2025::ler;

// The file as written is the golden and both readers take as many rows.
void conferirArquivo(const fbtest::RodadaGeracao& rodada, const QString& arquivo, const QByteArray& gabarito)
{
    SCOPED_TRACE(arquivo.toStdString());
    EXPECT_EQ(rodada.arquivo(arquivo).toStdString(), gabarito.toStdString());
    EXPECT_EQ(demo2025::ConferirLeitura(rodada.saida + arquivo), gabarito.count("<ROW "));
}

TEST(Diversos2025Regras, PerDiemBeneficiaryWithoutDigitsTakesTheCpfIn2025)
{
    const struct
    {
        const char *matricula, *cpf;
        bool cpfSemDigitos;
        int tipo;
        const char* identificador;
    } casos[] = {
        {"ABC", "11144477735", true, 2, "111.444.777-35"},
        {"ABC", "11144477735", false, 2, ""}, // 2026: no identifier
        {"N/A", "", true, 2, ""},
        {"12-345", "11144477735", true, 1, "0000012345"},
        {"", "11144477735", true, 2, "111.444.777-35"},
    };
    for (const auto& c : casos) {
        const TBeneficiarioDiaria b
            = BeneficiarioDiaria(QString::fromLatin1(c.matricula), QString::fromLatin1(c.cpf), c.cpfSemDigitos);
        EXPECT_EQ(b.tipo, c.tipo) << c.matricula << " " << c.cpfSemDigitos;
        EXPECT_EQ(b.identificador.toStdString(), c.identificador) << c.matricula << " " << c.cpfSemDigitos;
    }
}

// The fixture the suite's cases read.
QString FixturaDiversos2025Marco()
{
    return Pasta + QStringLiteral("diversos2025.sql");
}

class Diversos2025Marco : public fbtest::BancoDaSuite<&FixturaDiversos2025Marco>
{};

TEST_F(Diversos2025Marco, AssetsPerDiemsAndMembersAsThe2025LayoutWritesThem)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    rodada.ambiente.pathAplic = ORVEK_FONTE("/src/generation/escritores/testdata/diaria_familia/aplic/");
    const QStringList arquivos = {QStringLiteral("ANULACAO_ESTORNO_DIARIA"), QStringLiteral("DIARIA"),
                                  QStringLiteral("MEMBRO_CONSELHO_MUNICIPAL"), QStringLiteral("RELACAO_BENS_PATRIMONIAIS")};
    fbtest::PedidoGeracao p{TiposCarga::Patrimonio, QStringLiteral("1"), QStringLiteral("03"), arquivos};
    p.ano = QStringLiteral("2025");
    rodada.rodar<TAnoDoValor<Ano2025>>(db->params(), p, pasta.path());
    ASSERT_TRUE(rodada.resultado);

    for (const QString& a : arquivos) {
        const QByteArray gabarito = ler(Pasta + QStringLiteral("marco/") + a + QStringLiteral(".XML"));
        ASSERT_FALSE(gabarito.isEmpty()) << a.toStdString();
        conferirArquivo(rodada, a + QStringLiteral(".XML"), gabarito);
    }
    // The member's PDFs stay in the database; the asset worth nothing is not reported.
    EXPECT_TRUE(QDir(rodada.saida).entryList({QStringLiteral("*.PDF"), QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
    const QStringList esperados = {
        QStringLiteral("DIARIA.00003|E|DIARIA|2|A Matrícula ou CPF do Funcionário não pode ser vazio (CPF: ) Nº Empenho: 71"),
        QStringLiteral("RELACAO_BENS_PATRIMONIAIS.00002|E|RELACAO_BENS_PATRIMONIAIS|1|Campo Nota Fiscal não pode ser vazio "
                       "(GRUPO: 006 - CHAPA: 600)"),
    };
    EXPECT_EQ(rodada.achados(), esperados);
}

// A per diem whose payroll post, typed "9999 99", is not in the court's table: 2025 names the post
// as the request keeps it, where 2026's value names its court form. Over the families' May per
// diems (exercise 2026), run under the 2025 module.
TEST(Diaria2025, AnUnknownPostIsNamedAsTheRequestKeepsIt)
{
    using Alterado = TModuloAlteradoTeste<&Ano2025>;
    const QString diarias = ORVEK_FONTE("/src/generation/escritores/testdata/diaria_familia/");
    const teste2024::CargaFixture maio{"", TiposCarga::Patrimonio, "05", "1", {QStringLiteral("DIARIA")}, {}};
    const QString texto = QStringLiteral("DIARIA.00006|E|DIARIA|3|O conteúdo do campo \"Codigo do Cargo\" (\"%1\") "
                                         "não é um valor válido. Nº Empenho: 62");
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2026's value" : "2025");
        teste2024::RodadaFixture r(QStringLiteral("2026"), diarias + QStringLiteral("diaria.sql"),
                                   {QStringLiteral("UPDATE ADIANT_SOLICITACAO SET CARGOCODFOLHA = '9999 99' "
                                                   "WHERE DB = 3 AND IDSOLIC = 3")});
        r.rodada.ambiente.pathAplic = diarias + QStringLiteral("aplic/");
        const auto mudanca = MudancaSe(alterado, [](TAnoLayout& v) { v.familias.diaria.cargoInvalidoComoGuardado = false; });
        ASSERT_NO_FATAL_FAILURE((r.rodarAno<TAnoDoValor<Ano2025>, Alterado>(maio, QStringLiteral("maio"), mudanca)));
        EXPECT_EQ(r.achados(QStringLiteral("DIARIA.00006")).filter(QStringLiteral("Codigo do Cargo")),
                  QStringList{texto.arg(alterado ? QStringLiteral("9999.99") : QStringLiteral("9999 99"))});
        // The record carries the court's form of the post either way.
        EXPECT_TRUE(r.rodada.arquivo(QStringLiteral("DIARIA.XML")).contains(R"(CFPESS_Codigo="9999.99")"));
    }
}

// Every file of these families in the loads of the 2025 demo that carry it.
const QStringList& ArquivosDiversos()
{
    static const QStringList tags = {QStringLiteral("ADIANTAMENTO"),
                                     QStringLiteral("DEVOLUCAO_ADIANTAMENTO"),
                                     QStringLiteral("PRESTACAO_ZIDUZE_ADIANTAMENTO"),
                                     QStringLiteral("PRESTACAO_ZIDUZE_ADIANT_DOC"),
                                     QStringLiteral("DIARIA"),
                                     QStringLiteral("ANULACAO_ESTORNO_DIARIA"),
                                     QStringLiteral("PRESTACAO_ZIDUZE_DIARIA"),
                                     QStringLiteral("CONSELHO_MUNICIPAL"),
                                     QStringLiteral("MEMBRO_CONSELHO_MUNICIPAL"),
                                     QStringLiteral("REUNIAO_CONSELHO_MUNICIPAL"),
                                     QStringLiteral("DOCUMENTO_DIVERSO"),
                                     QStringLiteral("DOCUMENTO_DIVERSO_PUBLICACAO"),
                                     QStringLiteral("PROCESSO_LICITATORIO_LIMITES"),
                                     QStringLiteral("PROC_LICIT_PLANEJAMENTO"),
                                     QStringLiteral("PROC_LICIT_PLANEJAMENTO_SITUACAO"),
                                     QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO"),
                                     QStringLiteral("RELACAO_BENS_PATRIMONIAIS"),
                                     QStringLiteral("RELACAO_BENS_MOVIMENTACAO"),
                                     QStringLiteral("SOLICITACAO")};
    return tags;
}

using demo2025::Carga;

class Diversos2025Demo : public demo2025::TesteDemo
{};

TEST_P(Diversos2025Demo, EveryFileOfTheLoadIsWrittenAndReadBack)
{
    const Carga carga = GetParam();
    const QStringList tags = ArquivosDaCarga(carga, ArquivosDiversos());
    ASSERT_FALSE(tags.isEmpty());

    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    Rodar(rodada, carga, tags, pasta.path());
    ASSERT_TRUE(rodada.resultado);

    int comLinhas = 0;
    for (const QString& tag : tags) {
        SCOPED_TRACE(tag.toStdString());
        const QString arquivo = tag + QStringLiteral(".XML");
        ASSERT_NO_FATAL_FAILURE(demo2025::ConferirGerado(rodada, arquivo));
        ASSERT_FALSE(ler(rodada.saida + arquivo).isEmpty());
        comLinhas += demo2025::ConferirLeitura(rodada.saida + arquivo) > 0 ? 1 : 0;
    }
    // The demo's March has rows for the files of each of these loads.
    EXPECT_GT(comLinhas, 0);
}

INSTANTIATE_TEST_SUITE_P(Marco, Diversos2025Demo,
                         ::testing::Values(Carga{TiposCarga::Patrimonio, "03"}, Carga{TiposCarga::CargaMensal, "03"},
                                           Carga{TiposCarga::EnvioImediato, "03"}),
                         [](const ::testing::TestParamInfo<Carga>& i) {
                             return TiposCarga::Prefixo(i.param.tipo).chopped(1).toStdString();
                         });

} // namespace

} // namespace teste_diversos2025
