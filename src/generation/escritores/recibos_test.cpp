// The receipts of occasional payments and their discounts of the 2026 layout end
// to end on a real database (hand-written goldens read back by the independent
// reader, findings as a table), the run for every entity, and the personnel
// files this program does not produce, which only move the progress.
#include "support/despesafixturateste.h"
#include "support/familiabaseteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/moduloalteradoteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_recibos {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/empenho/recibos/");
const QStringList Arquivos = {QStringLiteral("DESCONTO_RECIBO_PAGTO_EVENTUAL"), QStringLiteral("RECIBO_PAGTO_EVENTUAL")};

class Recibos2026 : public despesateste::FamiliaDaFixtura
{
protected:
    Recibos2026() : FamiliaDaFixtura(Pasta + QStringLiteral("recibos.sql")) {}

    void rodar(const char* nome, const char* entidade, const QStringList& arquivos,
               const QString& tipo = TiposCarga::CargaMensal, const char* mes = "03",
               const QMap<QString, QString>& valores = {})
    {
        Familia2026::rodar(nome, tipo, entidade, mes, arquivos, valores);
    }

    // Both files of the run equal March's hand-written goldens (and, with `lidos`, read back by
    // the independent reader with as many rows).
    void conferirGabaritosDeMarco(bool lidos)
    {
        familiabase::ConferirGabaritos(rodada.saida, Pasta + QStringLiteral("marco/"), Arquivos, lidos);
    }
};

TEST_F(Recibos2026, MarchWritesTheGoldenFiles)
{
    rodar("marco", "1", Arquivos);
    const QStringList esperados
        = {"RECIBO_PAGTO_EVENTUAL.00002|A|RECIBO_PAGTO_EVENTUAL|2|Verifique o Ano da Data de Emissão (28/12/2025) do "
           "Recibo (0000000102) na Liquidação do Empenho: 20/2026)",
           "RECIBO_PAGTO_EVENTUAL.00001|A|RECIBO_PAGTO_EVENTUAL|3|Data de Emissão do Recibo: 0000000201 é Obrigatório "
           "(Empenho: 21/2026)"};
    conferirAchados(esperados);
    conferirGabaritosDeMarco(true);
}

// Where the layout matches the document in capitals only (documentoComCaixa), a receipt typed
// "Recibo de pagamento" is no receipt: the liquidation file types it as neither kind, and neither
// receipt file sends it or a discount withheld on it; typed "RECIBO DE PAGAMENTO" both send it.
TEST_F(Recibos2026, InCapitalsOnlyAReceiptInSmallLettersIsSentByNeitherFile)
{
    using EmCaixa = TModuloAlteradoTeste<&Ano2026>;
    EmCaixa::mudanca = [](TAnoLayout& v) { v.familias.empenho.documentoComCaixa = true; };
    const struct
    {
        const char* doc;
        bool enviado;
    } casos[] = {{"Recibo de pagamento", false}, {"RECIBO DE PAGAMENTO", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.doc);
        executar(QStringLiteral("UPDATE VIEWLIQ SET DOC = '%1' WHERE UPPER(DOC) STARTING WITH 'RECIBO'")
                     .arg(QString::fromLatin1(c.doc)));
        fbtest::PedidoGeracao p{TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), Arquivos};
        rodada.rodar<EmCaixa>(db.params(), p, pasta.path(), QString::fromLatin1(c.enviado ? "maiusculas" : "minusculas"));
        for (const QString& a : Arquivos) {
            SCOPED_TRACE(a.toStdString());
            const QByteArray xml = rodada.arquivo(a + QStringLiteral(".XML"));
            if (c.enviado)
                EXPECT_GT(xml.count("<ROW "), 0) << xml.toStdString();
            else
                EXPECT_EQ(xml.count("<ROW "), 0) << xml.toStdString();
        }
    }
    EmCaixa::mudanca = nullptr;
}

// A receipt is reached through the payment record that names its liquidation (DESSUB.NUMLIQ),
// as its discounts are: the fixture's payments are numbered 11 to 14, their liquidations 1 to
// 4, so a join of the payment's own number to the liquidation's would find no receipt. Every
// discount the month sends names a receipt (number and creditor) the receipt file sends too.
TEST_F(Recibos2026, EachDiscountNamesAReceiptOfTheReceiptFile)
{
    rodar("cruzados", "1", Arquivos);
    const QByteArray recibos = rodada.arquivo(QStringLiteral("RECIBO_PAGTO_EVENTUAL.XML"));
    const QByteArray descontos = rodada.arquivo(QStringLiteral("DESCONTO_RECIBO_PAGTO_EVENTUAL.XML"));
    ASSERT_GT(descontos.count("<ROW "), 0) << descontos.toStdString();
    const QRegularExpression chave(QStringLiteral(R"re(CG_Identificacao="([^"]*)" RPGPS_Numero="([^"]*)")re"));
    for (QRegularExpressionMatchIterator i = chave.globalMatch(QString::fromUtf8(descontos)); i.hasNext();) {
        const QRegularExpressionMatch d = i.next();
        const QByteArray recibo
            = QStringLiteral(R"(RPGPS_Numero="%1" CG_Identificacao="%2")").arg(d.captured(2), d.captured(1)).toUtf8();
        EXPECT_TRUE(recibos.contains(recibo)) << recibo.toStdString() << "\n" << recibos.toStdString();
    }
}

// A month sends the receipts of its own liquidations and their discounts, however few: a month
// without one opens neither file's query (it would read the year's commitments and creditors to
// send nothing), and one receipt, or the one receipt with discounts, is enough for both to send
// what they find. February holds one receipt (liquidation 4 of commitment 20, no discount),
// April none; March left with receipt 201 alone sends it and its two discounts.
TEST_F(Recibos2026, EachMonthSendsTheReceiptsOfItsOwnLiquidationsHoweverFew)
{
    const QMap<QString, QString> semRegistros = {{QStringLiteral("GerarSemRegistros"), QStringLiteral("S")}};
    const struct
    {
        const char* nome;
        const char* mes;
        const char* sql;
        int recibos;
        QStringList linhasRecibos;
        int descontos;
        QStringList linhasDescontos;
    } casos[] = {
        {"fevereiro",
         "02",
         nullptr,
         1,
         {QStringLiteral("<ROW RPGPS_Numero=\"0000000104\" CG_Identificacao=\"111.444.777-35\" ORG_Codigo=\"02\" "
                         "UNOR_Codigo=\"001\" EMP_Numero=\"000020/2026\" LIQ_Numero=\"000004/2026\" "
                         "RCPGTOEV_DataEmissao=\"25/02/2026\" RCPGTOEV_Descricao=\"SERVIÇOS DE PESSOA FÍSICA\" "
                         "RCPGTOEV_ValorBruto=\"50.00\" RCPGTOEV_ValorLiquido=\"50.00\"/>")},
         0,
         {}},
        {"abril", "04", nullptr, 0, {}, 0, {}},
        {"so201",
         "03",
         "DELETE FROM NOTA WHERE NOTA <> 'RP0000000201'",
         1,
         {QStringLiteral("RPGPS_Numero=\"0000000201\"")},
         2,
         {QStringLiteral("<ROW CG_Identificacao=\"111.444.777-35\" RPGPS_Numero=\"0000000201\" TDBG_Codigo=\"98\" "
                         "TDBG_Outro=\"INSS RETIDO\" DRPGPS_Valor=\"88.00\"/>"),
          QStringLiteral("<ROW CG_Identificacao=\"111.444.777-35\" RPGPS_Numero=\"0000000201\" TDBG_Codigo=\"12\" "
                         "DRPGPS_Valor=\"40.00\"/>")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        alterar(c.sql);
        rodar(c.nome, "1", Arquivos, TiposCarga::CargaMensal, c.mes, semRegistros);
        conferirArquivo(QStringLiteral("RECIBO_PAGTO_EVENTUAL"), c.recibos, c.linhasRecibos);
        conferirArquivo(QStringLiteral("DESCONTO_RECIBO_PAGTO_EVENTUAL"), c.descontos, c.linhasDescontos);
    }
}

// A change of the fixture after which the run's files are still March's goldens.
struct AlteracaoDeMarco
{
    const char* nome; // test name and output folder
    const char* sql;
};

void PrintTo(const AlteracaoDeMarco& a, std::ostream* os)
{
    *os << a.nome;
}

class Recibos2026Alterado : public Recibos2026, public ::testing::WithParamInterface<AlteracaoDeMarco>
{};

TEST_P(Recibos2026Alterado, WritesMarchsGoldenFiles)
{
    const AlteracaoDeMarco& c = GetParam();
    alterar(c.sql);
    rodar(c.nome, "1", Arquivos);
    conferirGabaritosDeMarco(false);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Recibos2026Alterado,
    ::testing::Values(
        // The liquidation's document is read whatever its letter case: a receipt typed "Recibo"
        // makes a liquidation of type 2 (LIQUIDACAO_EMPENHO), so both receipt files send it as
        // they send "RECIBO".
        AlteracaoDeMarco{"AReceiptTypedInSmallLettersIsSentAsOne",
                         "UPDATE VIEWLIQ SET DOC = 'Recibo de pagamento' WHERE DOC STARTING WITH 'RECIBO'"},
        // A revenue code registered twice in the partition (RECTAB '1.1.1', a second name after
        // the first) is one revenue: the INSS discount of 88.00 is sent once, named by the code's
        // first row, and each file equals March's goldens.
        AlteracaoDeMarco{"ARevenueCodeRegisteredTwiceSendsItsDiscountOnce",
                         "INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (3, '1.1.1', 'INSS RETIDO DA FOLHA')"},
        // A category code registered twice in the partition (TABCATEC '3.3.90.36.06', another
        // name after the first) is one category: each receipt is sent once, described by the
        // code's first row.
        AlteracaoDeMarco{"ACategoryCodeRegisteredTwiceSendsEachReceiptOnce",
                         "INSERT INTO TABCATEC (DB, CATEC, NOME) VALUES (3, '3.3.90.36.06', 'SERVIÇOS DE TERCEIROS PF')"},
        // A creditor registered twice under one code with one tax number (DESFOR 100 again, its
        // name abbreviated) is one person: each receipt and each of its discounts is sent once.
        AlteracaoDeMarco{"ACreditorRegisteredTwiceSendsEachReceiptAndDiscountOnce",
                         "INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 100, 'JOSE SILVA', '11144477735')"}),
    familiabase::PeloNome());

TEST_F(Recibos2026, EveryEntityTakesTheCouncilsReceiptToo)
{
    rodar("todas", "0", Arquivos);
    conferirArquivo(QStringLiteral("RECIBO_PAGTO_EVENTUAL"), 5,
                    {QStringLiteral("<ROW RPGPS_Numero=\"0000000401\" CG_Identificacao=\"111.444.777-35\" ORG_Codigo=\"01\" "
                                    "UNOR_Codigo=\"001\" EMP_Numero=\"000023/2026\" LIQ_Numero=\"000001/2026\" "
                                    "RCPGTOEV_DataEmissao=\"16/03/2026\" RCPGTOEV_Descricao=\"SERVIÇOS DE PESSOA FÍSICA\" "
                                    "RCPGTOEV_ValorBruto=\"100.00\" RCPGTOEV_ValorLiquido=\"100.00\"/>")});
    conferirArquivo(QStringLiteral("DESCONTO_RECIBO_PAGTO_EVENTUAL"), 2, {});
}

// The personnel files this program does not produce: in each load that lists
// them, one step of the overall progress each, no row in the file list and no
// file, even when the run writes files without rows.
TEST_F(Recibos2026, PersonnelPlaceholdersOnlyMoveTheProgress)
{
    const QMap<QString, QString> semRegistros = {{QStringLiteral("GerarSemRegistros"), QStringLiteral("S")}};
    const struct
    {
        QString tipo;
        const char* mes;
        QStringList marcadores;
    } cargas[] = {
        {TiposCarga::CargaMensal, "03", {"PESSOAL", "RECIBO_PAGTO", "DESCONTO_RECIBO_PAGTO", "PREVIDENCIA_SEGURADO_CONTRIB"}},
        {TiposCarga::Patrimonio, "03", {"PESSOAL", "CARGO_FUNCAO_PESSOAL_DIARIA", "CARGO_FUNCAO_PESSOAL_UG"}},
    };
    for (const auto& c : cargas) {
        SCOPED_TRACE(c.tipo.toStdString());
        rodar("marcadores", "1", c.marcadores, c.tipo, c.mes, semRegistros);
        int marcadores = 0;
        for (const TItemDespacho& item : Ano2026().despacho.value(c.tipo)) {
            if (item.marcador) {
                ++marcadores;
                EXPECT_TRUE(c.marcadores.contains(item.tag)) << item.tag.toStdString();
            }
        }
        EXPECT_EQ(marcadores, c.marcadores.size());
        // Nothing else is selected: the steps of the run (each run starts its own
        // progress) are the placeholders'.
        EXPECT_EQ(rodada.progresso.totalFeito, marcadores);
        EXPECT_TRUE(rodada.progresso.linhas.isEmpty());
        for (const QString& m : c.marcadores) {
            EXPECT_EQ(rodada.progresso.Buscar(m + QStringLiteral(".XML")), nullptr) << m.toStdString();
            EXPECT_FALSE(QFile::exists(rodada.saida + m + QStringLiteral(".XML"))) << m.toStdString();
        }
    }
}

} // namespace

} // namespace teste_recibos
