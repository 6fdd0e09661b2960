// The pension fund's files of the 2025 layout, end to end on a real database.
// The 2025 files are the 2026 ones field for field: the family's fixture (its
// rows of 2025 beside those of 2026, a second partition) run as a 2025 exercise
// sends the rows of 2025 and none of 2026, under the packets' layouts, with
// the PDFs of those rows; the files the 2025 layout lacks are not written even
// when ticked. The demo built for 2025 writes every file of the group.
#include "support/bancodasuiteteste.h"
#include "support/bancofbteste.h"
#include "support/arquivoteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "app/packet/packetreader.h"
#include "support/demo2025teste.h"
#include "support/cargademoteste.h"
#include "generation/y2025/dmarqs2025.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_previdencia2025 {

namespace {

using fbtest::ler;

// The family's fixture and its hand-written 2026 packets: the layouts are the
// same in 2025, and the files whose rows carry no year are the same too.
const QString Familia = ORVEK_FONTE("/src/generation/escritores/testdata/previdencia_familia/");

// A packet of the layout of the 2026 packet `modelo`, with the given rows.
QByteArray comLinhas(const QString& modelo, const QByteArray& linhas)
{
    const QByteArray m = ler(Familia + modelo);
    const qsizetype i = m.indexOf("<ROWDATA>");
    if (i < 0)
        return QByteArray();
    return m.left(i + 9) + linhas + "</ROWDATA></DATAPACKET>";
}

struct Esperado
{
    QString arquivo;  // without ".XML"
    QByteArray bytes; // the whole packet
};

struct Carga
{
    const char* nome;
    QString tipo;
    const char* mes;
    QStringList marcados;           // files ticked (the 2025 layout lacks some)
    QList<Esperado> arquivos;       // every RPPS file written
    QMap<QString, QByteArray> pdfs; // exported files
};

void PrintTo(const Carga& c, std::ostream* os)
{
    *os << c.nome;
}

// The group's files of a load: the pension fund's files the 2025 dispatch calls.
QStringList arquivosDoFundo(const QString& tipo)
{
    QStringList tags;
    for (const TItemDespacho& i : Ano2025().despacho.value(tipo))
        if (i.tag.startsWith(QLatin1String("RPPS_")))
            tags << i.tag;
    return tags;
}

// The 2025 expense of March (the exercise's only one) and the yearly return of 2025.
const QByteArray Despesa2025 = R"(<ROW BCDA_CODIGO="1" DA_EXERCICIO="2025" DA_VALOR="4000.00" DA_MESCOMPETENCIA="3" )"
                               R"(DA_PercentualTaxaAdministracao="1.5" DA_NomeArqPDF="DA_202503_01.PDF"/>)";
const QByteArray Retorno2025 = R"(<ROW INVRENTT_Exercicio="2025" INVRENTT_PercMetaPolExercAnt="5.00" )"
                               R"(INVRENTT_PercMetaPolExercCorr="5.00" INVRENTT_PercRentabilidadeReal="5.00"/>)";

Carga cargaMensal()
{
    return Carga{
        "mensal",
        TiposCarga::CargaMensal,
        "03",
        arquivosDoFundo(TiposCarga::CargaMensal) + QStringList{QStringLiteral("RPPS_RESULTADO_ATUARIAL")},
        {
            // The updates of the month carry no exercise of their own: those of March
            // are sent whatever their competence year.
            {QStringLiteral("RPPS_CONTRIB_PREVID_ATUAL_MULT"), ler(Familia + "mensal/RPPS_CONTRIB_PREVID_ATUAL_MULT.XML")},
            {QStringLiteral("RPPS_CONTRIB_PREVID_DEVID_ANUL"),
             comLinhas("mensal/RPPS_CONTRIB_PREVID_DEVID_ANUL.XML",
                       R"(<ROW TCONTRIB_Codigo="1" UG_Codigo="1111111" CPD_ExercicioContribuicao="2025" )"
                       R"(CPD_MesCompetencia="01" LEI_Numero="00012/2025" PARC_Numero="0007" )"
                       R"(UG_Codigo_Parcelamento="1111111" CPDA_Data="15/03/2025" CPDA_Motivo="Ano anterior" )"
                       R"(CPDA_Valor="70.00"/>)")},
            {QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO"),
             comLinhas("mensal/RPPS_CONTRIB_PREVID_DEVIDO.XML",
                       R"(<ROW TCONTRIB_CODIGO="1" UG_CODIGO="1111111" CPD_ExercicioContribuicao="2025" )"
                       R"(CPD_MESCOMPETENCIA="03" CPD_VALOR="999.00" CPD_ContribuicaoComplementar="N"/>)")},
            {QStringLiteral("RPPS_CONTRIB_PREVID_PAGO"),
             comLinhas("mensal/RPPS_CONTRIB_PREVID_PAGO.XML",
                       R"(<ROW TCONTRIB_CODIGO="1" UG_CODIGO="1111111" CPD_EXERCICIOCONTRIBUICAO="2025" )"
                       R"(CPD_MESCOMPETENCIA="03" CPP_VALORMULTA="0.00" CPP_VALORJUROS="0.00" )"
                       R"(CPP_VALORPRINCIPAL="999.00" CPP_DataPagamento="20/03/2025"/>)")},
            {QStringLiteral("RPPS_DESPESAS_ADMINISTRATIVAS"),
             comLinhas("mensal/RPPS_DESPESAS_ADMINISTRATIVAS.XML", Despesa2025)},
            // The investments registered for March: the register keeps no year.
            {QStringLiteral("RPPS_INVESTIMENTO"), ler(Familia + "mensal/RPPS_INVESTIMENTO.XML")},
            {QStringLiteral("RPPS_INVESTIMENTO_DOCUMENTO"),
             comLinhas("mensal/RPPS_INVESTIMENTO_DOCUMENTO.XML",
                       R"(<ROW INVS_NumInvestimento="INV-001" TINV_Codigo="7" TDD_Codigo="1" )"
                       R"(INVDOC_Data="10/03/2025" INVDOC_NomeArqPDF="INVDOC_202503_001.PDF"/>)")},
            {QStringLiteral("RPPS_INVESTIMENTO_MOVIMENTACAO"),
             comLinhas("mensal/RPPS_INVESTIMENTO_MOVIMENTACAO.XML",
                       R"(<ROW INVS_NumInvestimento="INV-001" TINV_Codigo="7" INVAR_TipoOperacao="1" )"
                       R"(INVAR_Data="04/03/2025" INVAR_NumAPR="APR-09" INVAR_QtdeQuota="1" INVAR_ValorQuota="1" )"
                       R"(INVAR_ValorTotal="1.00" INVAR_ValorPatrimLiqdoFundo="1.00"/>)")},
            {QStringLiteral("RPPS_INVESTIMENTO_RENTABTOTAL"),
             comLinhas("mensal/RPPS_INVESTIMENTO_RENTABTOTAL.XML", Retorno2025)},
            {QStringLiteral("RPPS_PARCELAMENTO"),
             comLinhas("mensal/RPPS_PARCELAMENTO.XML",
                       R"(<ROW LEI_Numero="00020/2025" PARC_NUMERO="0009" UG_Codigo="3333333" )"
                       R"(PARC_DataInicio="10/03/2025" PARC_DataFim="10/03/2026" PARC_ValPrincipalDevido="0.00" )"
                       R"(PARC_ValEncargosDevido="0.00" PARC_TotalDevido="100.00" PARC_QtdeParcelas="12" )"
                       R"(PARC_NomeArqPDF="PARC_2025_0009.PDF"/>)")},
            // The city hall's annulment, sent by the fund; no agreement behind it.
            {QStringLiteral("RPPS_PARCELAMENTO_ANULACAO"),
             comLinhas("mensal/RPPS_PARCELAMENTO_ANULACAO.XML",
                       R"(<ROW LEI_Numero="00021/2024" PARC_Numero="0005" UG_Codigo="1111111" )"
                       R"(PARCA_Data="20/03/2025" PARCA_Motivo="Ano anterior" PARCA_Valor="10.00"/>)")},
            {QStringLiteral("RPPS_PARCELAMENTO_MOVIMENTACAO"),
             comLinhas("mensal/RPPS_PARCELAMENTO_MOVIMENTACAO.XML",
                       R"(<ROW LEI_Numero="00020/2025" PARC_Numero="0009" UG_Codigo="3333333" )"
                       R"(PARCMOV_NumParcela="12" PARCMOV_DataPagamento="30/03/2025" )"
                       R"(PARCMOV_ValParcelaDevida="0.00" PARCMOV_ValAtualizacaoDevida="0.00" )"
                       R"(PARCMOV_ValMultaJurosDevido="0.00" PARCMOV_ValPago="8.00" PARCMOV_ValAtualizacaoPago="0.00" )"
                       R"(PARCMOV_ValMultaJurosPago="0.00"/>)")},
            {QStringLiteral("RPPS_TITULOS_PUBL_CUSTODIANTE"),
             comLinhas("mensal/RPPS_TITULOS_PUBL_CUSTODIANTE.XML",
                       R"(<ROW TPUBS_NumAPRCompraTitulo="APR-0001" TTPUB_Codigo="5" )"
                       R"(TPUBSCUST_CNPJ="33.333.333/0001-33" TPUBSCUST_DataInicio="03/03/2025" )"
                       R"(TPUBSCUST_NomeArqPDF="CUST_202503_001.PDF"/>)")},
            // A 2025 operation on a bond bought in 2026: the operation's year counts.
            {QStringLiteral("RPPS_TITULOS_PUBL_MOVIMENTACAO"),
             comLinhas("mensal/RPPS_TITULOS_PUBL_MOVIMENTACAO.XML",
                       R"(<ROW TPUBS_NumAPRCompraTitulo="APR-0001" TTPUB_Codigo="5" TPARES_NumAPR="00000/2025" )"
                       R"(TPARES_TipoOperacao="4" TPARES_DataOperacao="03/03/2025" )"
                       R"(TPARES_ValorTotalOperacao="1.00"/>)")},
            {QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC"),
             comLinhas("mensal/RPPS_APORTE_PERIODICO_INSCRIC.XML",
                       R"(<ROW RAPI_Tipo="1" RAPI_Exercicio="2025" RAPI_Competencia="03" RAPI_Valor="9000.00"/>)")},
            {QStringLiteral("RPPS_APORTE_PERIODICO_PGTO"),
             comLinhas("mensal/RPPS_APORTE_PERIODICO_PGTO.XML",
                       R"(<ROW RAPI_Tipo="1" RAPI_Exercicio="2025" RAPI_Competencia="02" RAPP_Data="05/03/2025" )"
                       R"(RAPP_Valor="9000.00"/>)")},
        },
        {{QStringLiteral("CUST_202503_001.PDF"), "PDF-C2"},
         {QStringLiteral("DA_202503_01.PDF"), "PDF-E3"},
         {QStringLiteral("INVDOC_202503_001.PDF"), "PDF-D3"},
         {QStringLiteral("PARC_2025_0009.PDF"), "PDF-G3"}}};
}

Carga cargaInicial()
{
    return Carga{
        "inicial",
        TiposCarga::CargaInicial,
        "00",
        arquivosDoFundo(TiposCarga::CargaInicial)
            + QStringList{QStringLiteral("RPPS_LIMITE_TAXA_ADMINISTRACAO"), QStringLiteral("RPPS_RN122020_DA_FOLHAPAGAMENTO")},
        {
            {QStringLiteral("RPPS_DESPESAS_ADMINISTRATIVAS"),
             comLinhas("inicial/RPPS_DESPESAS_ADMINISTRATIVAS.XML", Despesa2025)},
            // Every yield of the fund's investments: the yields keep no period.
            {QStringLiteral("RPPS_INVESTIMENTO_RENTABILIDAD"), ler(Familia + "inicial/RPPS_INVESTIMENTO_RENTABILIDAD.XML")},
            {QStringLiteral("RPPS_INVESTIMENTO_RENTABTOTAL"),
             comLinhas("inicial/RPPS_INVESTIMENTO_RENTABTOTAL.XML", Retorno2025)},
        },
        {{QStringLiteral("DA_202503_01.PDF"), "PDF-E3"}}};
}

// The fixture the suite's cases read.
QString FixturaPrevidencia2025()
{
    return Familia + QStringLiteral("previdencia.sql");
}

class Previdencia2025 : public fbtest::BancoDaSuite<&FixturaPrevidencia2025, 0, ::testing::TestWithParam<Carga>>
{};

TEST_P(Previdencia2025, SendsTheRowsOfTheExerciseUnderTheLayouts)
{
    const Carga& c = GetParam();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    fbtest::PedidoGeracao p{c.tipo, QStringLiteral("3"), QString::fromLatin1(c.mes), c.marcados};
    p.ano = QStringLiteral("2025");
    rodada.rodar<TAnoDoValor<Ano2025>>(db->params(), p, pasta.path());
    ASSERT_TRUE(rodada.resultado);
    EXPECT_EQ(rodada.achados(), QStringList());

    QStringList esperados;
    for (const Esperado& e : c.arquivos) {
        const QString nome = e.arquivo + QStringLiteral(".XML");
        SCOPED_TRACE(nome.toStdString());
        esperados << nome;
        ASSERT_FALSE(e.bytes.isEmpty());
        EXPECT_EQ(rodada.arquivo(nome).toStdString(), e.bytes.toStdString());
        const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(rodada.saida + nome);
        EXPECT_TRUE(l.ok) << l.erro.toStdString();
        EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(e.bytes.count("<ROW ")))) << l.saida.toStdString();
    }
    // No other file: the files without rows of 2025 are not saved, and the
    // files the 2025 layout lacks are not written though ticked.
    esperados.sort();
    EXPECT_EQ(QDir(rodada.saida).entryList({QStringLiteral("*.XML")}, QDir::Files, QDir::Name), esperados);

    QMap<QString, QByteArray> pdfs;
    for (const QString& n : QDir(rodada.saida).entryList({QStringLiteral("*.PDF")}, QDir::Files))
        pdfs.insert(n, ler(rodada.saida + n));
    EXPECT_EQ(pdfs, c.pdfs);
}

INSTANTIATE_TEST_SUITE_P(Cargas, Previdencia2025, ::testing::Values(cargaMensal(), cargaInicial()),
                         [](const ::testing::TestParamInfo<Carga>& i) { return std::string(i.param.nome); });

// The demo of the 2025 exercise: the fund's March and initial loads with every
// file of the group ticked write each of them with rows (but the initial
// load's updates, of month "00"), read back by our reader and the independent
// one, none reported as not produced and none with a finding.
TEST(Previdencia2025Demo, BothLoadsWriteEveryFundFile)
{
    fbtest::TempDatabase db;
    fbtest::AplicarDemo2025(db);
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    struct Caso
    {
        QString tipo;
        const char* mes;
        QStringList rpps;
    };
    // The layout's 21 fund files of the monthly load and 6 of the initial load.
    ASSERT_EQ(arquivosDoFundo(TiposCarga::CargaMensal).size(), 21);
    ASSERT_EQ(arquivosDoFundo(TiposCarga::CargaInicial).size(), 6);
    for (const Caso& c : {Caso{TiposCarga::CargaMensal, "03", arquivosDoFundo(TiposCarga::CargaMensal)},
                          Caso{TiposCarga::CargaInicial, "00", arquivosDoFundo(TiposCarga::CargaInicial)}}) {
        SCOPED_TRACE(c.tipo.toStdString());
        fbtest::RodadaGeracao rodada;
        fbtest::PedidoGeracao p{c.tipo, QStringLiteral("3"), QString::fromLatin1(c.mes), c.rpps};
        p.ano = QStringLiteral("2025");
        p.particao = 1;
        rodada.rodar<TAnoDoValor<Ano2025>>(db.params(), p, pasta.path(), c.tipo);
        ASSERT_TRUE(rodada.resultado);
        for (const QString& a : c.rpps) {
            SCOPED_TRACE(a.toStdString());
            ASSERT_NO_FATAL_FAILURE(demo2025::ConferirGerado(rodada, a + QStringLiteral(".XML")));
            if (c.tipo == TiposCarga::CargaInicial && a == QLatin1String("RPPS_CONTRIB_PREVID_ATUAL_MULT"))
                continue;
            EXPECT_GT(demo2025::ConferirLeitura(rodada.saida + a + QStringLiteral(".XML")), 0);
        }
        for (const TRegistroLog& r : rodada.log.Registros())
            ADD_FAILURE() << r.erro.toStdString() << " " << r.Arquivo.toStdString() << " " << r.problema.toStdString();
    }
}

} // namespace

} // namespace teste_previdencia2025
