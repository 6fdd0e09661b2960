// The families' shared samples (escritores/testdata, the March 2026 rows of two
// partitions) under the 2023 module: PAGAMENTO_EMPENHO and RPPS_INVESTIMENTO, whose
// 2023 layout and rules are the newer years', are byte for byte the families'
// goldens; EMPENHO is the family's rows under the 2023 layout (the consortium's
// CONC_Numero and CONC_Tipo, empty there), the fields of the 2023 golden of
// testdata/familias2023; CONTRATO and PROCESSO_LICITATORIO against the 2023
// packets typed in testdata/familias2023/gabaritos.py (amostra/).
#include "support/caminhos.h"
#include "generation/y2023/dmarqs2023.h"
#include "generation/y2024/modulo2024alteradoteste.h"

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
        CasoAmostra{"investimento", "previdencia_familia/previdencia.sql",
                    {"", TiposCarga::CargaMensal, "03", "3", {QStringLiteral("RPPS_INVESTIMENTO")}, {}},
                    "RPPS_INVESTIMENTO", "src/generation/escritores/testdata/previdencia_familia/mensal/RPPS_INVESTIMENTO.XML", nullptr}),
    [](const ::testing::TestParamInfo<CasoAmostra>& i) { return std::string(i.param.nome); });

} // namespace
