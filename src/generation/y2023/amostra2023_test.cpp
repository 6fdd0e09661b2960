// The families' shared samples (escritores/testdata, the March 2026 rows of two
// partitions) under the 2023 module: PAGAMENTO_EMPENHO and RPPS_INVESTIMENTO, whose
// 2023 layout and rules are the newer years', are byte for byte the families'
// goldens; EMPENHO is the family's rows under the 2023 layout (the consortium's
// CONC_Numero and CONC_Tipo, empty there), the fields of the 2023 golden of
// testdata/familias2023; CONTRATO and PROCESSO_LICITATORIO against the 2023
// packets typed in testdata/familias2023/gabaritos.py (amostra/), and so is
// ITEM_PROC_LICIT_SITUACAO, without the items left undecided.
#include "support/caminhos.h"
#include "generation/y2023/dmarqs2023.h"
#include "support/rodadafixtureteste.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <gtest/gtest.h>

namespace {

using teste2024::CargaFixture;
using teste2024::ler;

const QString Escritores = ORVEK_FONTE("/src/generation/escritores/testdata/");

struct CasoAmostra {
    const char* nome;
    const char* script;   // below escritores/testdata
    CargaFixture carga;
    const char* arquivo;
    const char* gabarito; // below the source tree: the rows expected
    const char* campos;   // below the source tree: the fields, when the rows' packet has others
    const char* script2 = nullptr; // below escritores/testdata: run after `script`
    QStringList extras = {};       // statements run after the scripts
};

// The packet `campos`' header and fields with the rows of `linhas`.
QByteArray comCamposDe(const QByteArray& campos, const QByteArray& linhas)
{
    const qsizetype i = campos.indexOf("<ROWDATA>");
    const qsizetype j = linhas.indexOf("<ROWDATA>");
    if (i < 0 || j < 0)
        return QByteArray();
    return campos.left(i) + linhas.mid(j);
}

void PrintTo(const CasoAmostra& c, std::ostream* os) { *os << c.nome; }

class Amostra2023 : public ::testing::TestWithParam<CasoAmostra> {};

TEST_P(Amostra2023, TheSharedSampleWritesThe2023Bytes)
{
    const CasoAmostra& c = GetParam();
    teste2024::RodadaFixture r(QStringLiteral("2026"), Escritores + QString::fromLatin1(c.script));
    {
        fb::Attachment att(r.db.params());
        if (c.script2)
            fb::runScriptFile(att, Escritores + QString::fromLatin1(c.script2));
        for (const QString& sql : c.extras) {
            fb::Transaction tr(att);
            tr.execute(sql);
            tr.commit();
        }
    }
    r.rodar<TDmArqs_2023>(c.carga, QString::fromLatin1(c.nome));
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    const QString arquivo = QString::fromLatin1(c.arquivo) + QStringLiteral(".XML");
    QByteArray gabarito = ler(ORVEK_FONTE("/") + QString::fromLatin1(c.gabarito));
    if (c.campos)
        gabarito = comCamposDe(ler(ORVEK_FONTE("/") + QString::fromLatin1(c.campos)), gabarito);
    ASSERT_FALSE(gabarito.isEmpty());
    EXPECT_EQ(r.rodada.arquivo(arquivo).toStdString(), gabarito.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Amostra2023,
    ::testing::Values(
        CasoAmostra{"empenho", "empenho/mes.sql",
                    {"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("EMPENHO")}, {}},
                    "EMPENHO", "src/generation/escritores/testdata/empenho/mensal/EMPENHO.XML",
                    "src/generation/y2023/testdata/familias2023/mensal/EMPENHO.XML"},
        CasoAmostra{"pagamento", "empenho/mes.sql",
                    {"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("PAGAMENTO_EMPENHO")}, {}},
                    "PAGAMENTO_EMPENHO", "src/generation/escritores/testdata/empenho/mensal/PAGAMENTO_EMPENHO.XML", nullptr},
        CasoAmostra{"contrato", "contratos_familia/contratos.sql",
                    {"", TiposCarga::ContratoConvenio, "03", "1", {QStringLiteral("CONTRATO")}, {}},
                    "CONTRATO", "src/generation/y2023/testdata/familias2023/amostra/CONTRATO.XML", nullptr},
        CasoAmostra{"processo", "licitacao_familia/licitacao.sql",
                    {"", TiposCarga::EnvioImediato, "03", "1", {QStringLiteral("PROCESSO_LICITATORIO")},
                     {{QStringLiteral("DTEMP"), QStringLiteral("10.03.2026")}}},
                    "PROCESSO_LICITATORIO", "src/generation/y2023/testdata/familias2023/amostra/PROCESSO_LICITATORIO.XML",
                    nullptr},
        // The participant of the minutes' items is the client entity, as in 2024.
        CasoAmostra{"participante", "licitacao_familia/licitacao.sql",
                    {"", TiposCarga::EnvioImediato, "03", "1", {QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM")},
                     {{QStringLiteral("DTEMP"), QStringLiteral("10.03.2026")}}},
                    "PARTICIP_ATA_REG_PRECO_ITEM",
                    "src/generation/y2024/testdata/familias2024/amostra/PARTICIP_ATA_REG_PRECO_ITEM.XML", nullptr,
                    "licitacao_familia/atas.sql"},
        // An estimated commitment (16, 'ES') against contract 0012/26 is not one of the file's:
        // the ordinary 12 and the global 14 only, the family's golden.
        CasoAmostra{"contratoEmpenho", "contratos_familia/contratos.sql",
                    {"", TiposCarga::ContratoConvenio, "03", "1", {QStringLiteral("CONTRATO_EMPENHO")}, {}},
                    "CONTRATO_EMPENHO", "src/generation/escritores/testdata/contratos_familia/mensal/CONTRATO_EMPENHO.XML",
                    nullptr, nullptr,
                    {QStringLiteral("INSERT INTO DESPES (DB, FICHA, NEMPG, TPEM, DATAE, CONTRATO) "
                                    "VALUES (3, 1, 16, 'ES', DATE '2026-03-10', '0012/26')")}},
        // The items' decisions of the last sessions: the undecided ones are not sent.
        CasoAmostra{"itemSituacao", "licitacao_familia/licitacao.sql",
                    {"", TiposCarga::EnvioImediato, "03", "1", {QStringLiteral("ITEM_PROC_LICIT_SITUACAO")},
                     {{QStringLiteral("DTEMP"), QStringLiteral("10.03.2026")}}},
                    "ITEM_PROC_LICIT_SITUACAO",
                    "src/generation/y2023/testdata/familias2023/amostra/ITEM_PROC_LICIT_SITUACAO.XML", nullptr,
                    "licitacao_familia/itens.sql"},
        // The March documents stored as "3" or "03", and their publications alike: a document's
        // publication goes with the document whichever of the two forms its month was typed in.
        CasoAmostra{"documento", "atos/atos.sql",
                    {"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("DOCUMENTO_DIVERSO")}, {}},
                    "DOCUMENTO_DIVERSO", "src/generation/escritores/testdata/atos/mensal/DOCUMENTO_DIVERSO.XML", nullptr},
        CasoAmostra{"publicacao", "atos/atos.sql",
                    {"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("DOCUMENTO_DIVERSO_PUBLICACAO")}, {}},
                    "DOCUMENTO_DIVERSO_PUBLICACAO",
                    "src/generation/escritores/testdata/atos/mensal/DOCUMENTO_DIVERSO_PUBLICACAO.XML", nullptr},
        CasoAmostra{"investimento", "previdencia_familia/previdencia.sql",
                    {"", TiposCarga::CargaMensal, "03", "3", {QStringLiteral("RPPS_INVESTIMENTO")}, {}},
                    "RPPS_INVESTIMENTO", "src/generation/escritores/testdata/previdencia_familia/mensal/RPPS_INVESTIMENTO.XML", nullptr}),
    [](const ::testing::TestParamInfo<CasoAmostra>& i) { return std::string(i.param.nome); });

// With the estimated commitments of the newer years, commitment 16 is in the file.
TEST(Amostra2023, EstimatedCommitmentsAreNotTheContractsIn2023)
{
    using Alterado = TModuloAlteradoTeste<&TDmArqs_2023::Ano>;
    teste2024::RodadaFixture r(QStringLiteral("2026"), Escritores + QStringLiteral("contratos_familia/contratos.sql"),
                               {QStringLiteral("INSERT INTO DESPES (DB, FICHA, NEMPG, TPEM, DATAE, CONTRATO) "
                                               "VALUES (3, 1, 16, 'ES', DATE '2026-03-10', '0012/26')")});
    Alterado::mudanca = [](TAnoLayout& v) { v.familias.contratos.empenhosEstimativosNoContrato = true; };
    r.rodar<Alterado>({"", TiposCarga::ContratoConvenio, "03", "1", {QStringLiteral("CONTRATO_EMPENHO")}, {}},
                      QStringLiteral("alterado"));
    Alterado::mudanca = nullptr;
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    EXPECT_TRUE(r.rodada.arquivo(QStringLiteral("CONTRATO_EMPENHO.XML")).contains("EMP_Numero=\"000016/2026\""));
}

// Commitment 1234567 of ground 2 under bid 7 sends the bid's number and modality in 2023; with
// 2024's value it sends neither.
TEST(Amostra2023, ADirectPurchaseCommitmentKeepsItsBidIn2023)
{
    using Alterado = TModuloAlteradoTeste<&TDmArqs_2023::Ano>;
    const CargaFixture empenho{"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("EMPENHO")}, {}};
    const QStringList licitacao = {
        QStringLiteral("UPDATE DESPES SET NUMLIC = 7, PROCLIC = '000012/26' WHERE DB = 3 AND PK_DESPES = 5")};
    const QByteArray comLicitacao = "EMP_FundamentoCompraDireta=\"2\" PLIC_Numero=\"00000000012/2026\" MLIC_Codigo=\"13\"";
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2024's value" : "2023");
        teste2024::RodadaFixture r(QStringLiteral("2026"), Escritores + QStringLiteral("empenho/mes.sql"), licitacao);
        if (alterado) {
            Alterado::mudanca = [](TAnoLayout& v) { v.familias.empenho.semLicitacaoNaCompraDireta = true; };
            r.rodar<Alterado>(empenho, QStringLiteral("alterado"));
            Alterado::mudanca = nullptr;
        } else {
            r.rodar<TDmArqs_2023>(empenho, QStringLiteral("empenho"));
        }
        ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        EXPECT_EQ(r.rodada.arquivo(QStringLiteral("EMPENHO.XML")).contains(comLicitacao), !alterado);
    }
}

// With 2024's value the undecided item 2 of bid 10 and lot 2 of bid 13 are sent as failed: the
// family's golden.
TEST(Amostra2023, UndecidedItemsAreNotSituationsIn2023)
{
    using Alterado = TModuloAlteradoTeste<&TDmArqs_2023::Ano>;
    teste2024::RodadaFixture r(QStringLiteral("2026"), Escritores + QStringLiteral("licitacao_familia/licitacao.sql"));
    {
        fb::Attachment att(r.db.params());
        fb::runScriptFile(att, Escritores + QStringLiteral("licitacao_familia/itens.sql"));
    }
    Alterado::mudanca = [](TAnoLayout& v) { v.familias.licitacao.itemSituacaoComIndecisos = true; };
    r.rodar<Alterado>({"", TiposCarga::EnvioImediato, "03", "1", {QStringLiteral("ITEM_PROC_LICIT_SITUACAO")},
                       {{QStringLiteral("DTEMP"), QStringLiteral("10.03.2026")}}},
                      QStringLiteral("alterado"));
    Alterado::mudanca = nullptr;
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("ITEM_PROC_LICIT_SITUACAO.XML")).toStdString(),
              ler(Escritores + QStringLiteral("licitacao_familia/envio/ITEM_PROC_LICIT_SITUACAO.XML")).toStdString());
}

// Asset 55 (SEQ_TCE) of the account 12321060101, depreciated by 50.00 in March: a kind-2 movement
// in 2023, as every '1232' account; with 2024's value the account's assets are left out.
TEST(Amostra2023, TheAssetMovementsOfAccount1232106AreKindTwo)
{
    using Alterado = TModuloAlteradoTeste<&TDmArqs_2023::Ano>;
    const CargaFixture movimentos{"", TiposCarga::Patrimonio, "03", "1", {QStringLiteral("RELACAO_BENS_MOVIMENTACAO")}, {}};
    const QByteArray linha = R"(<ROW RBP_Codigo="00000000000000000055" RBP_TipoBemPatrimonial="2" )"
                             R"(RBM_MesCompetencia="03" RBM_TipoMovimentacao="2" RBM_Valor="50.00"/>)";
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2024's value" : "2023");
        teste2024::RodadaFixture r(QStringLiteral("2026"), Escritores + QStringLiteral("patrimonio_familia/patrimonio.sql"),
                                   {QStringLiteral("UPDATE PT_CADPAT SET CODIGO_CPL_PAT = '12321060101' "
                                                   "WHERE DB = 3 AND CODIGO_PAT = 2")});
        if (alterado) {
            Alterado::mudanca = [](TAnoLayout& v) { v.familias.patrimonio.movimentacaoComConta1232106 = false; };
            r.rodar<Alterado>(movimentos, QStringLiteral("alterado"));
            Alterado::mudanca = nullptr;
        } else {
            r.rodar<TDmArqs_2023>(movimentos, QStringLiteral("movimentos"));
        }
        ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        const QByteArray p = r.rodada.arquivo(QStringLiteral("RELACAO_BENS_MOVIMENTACAO.XML"));
        EXPECT_EQ(p.contains(linha), !alterado) << p.toStdString();
        EXPECT_TRUE(p.contains(R"(RBP_TipoBemPatrimonial="1")")) << p.toStdString();
    }
}

} // namespace
