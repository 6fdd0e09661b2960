// The debt files of the 2026 layout end to end on a real database: the monthly
// and initial loads on the family's fixture (two partitions) give hand-written
// goldens that the independent reader reads; variants give the revenue code
// each case resolves to and the findings it asks for.
#include "generation/escritores/dividas.h"
#include "support/casopelonometeste.h"
#include "support/familiafixturademoteste.h"
#include "support/caminhosteste.h"

#include "generation/framework/errogeracao.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/script.h"
#include "support/bancofbteste.h"
#include "support/leitorindependenteteste.h"
#include "support/linhaspacoteteste.h"
#include "support/moduloalteradoteste.h"
#include "support/rodadageracaoteste.h"

#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_dividas {

namespace {

using casopelonome::PrintTo;

const QString Dados = ORVEK_DADOS_TESTE("/dividas_familia/");

using familiabase::Ler;

const QStringList DividaAtivaMensal
    = {QStringLiteral("EXECUCAO_DIV_ATIVA_NAO_TRIBUT"), QStringLiteral("EXECUCAO_DIV_ATIVA_TRIBUTARIA"),
       QStringLiteral("INSCRICAO_DIV_ATIVA_NAO_TRIBUT"), QStringLiteral("INSCRICAO_DIV_ATIVA_TRIBUT")};
const QStringList DividaPublica = {QStringLiteral("DIVIDA_PUBLICA"), QStringLiteral("DIVIDA_PUBLICA_SALDO")};
const QStringList DividaAtivaInicial
    = {QStringLiteral("INSCRICAO_DIV_ATIVA_NAO_TRIBUT"), QStringLiteral("INSCRICAO_DIV_ATIVA_TRIBUT")};

class Dividas2026 : public familiabase::FamiliaComFixtura
{
protected:
    void SetUp() override { carregarFixtura(Dados, {"dividas.sql", "publica.sql", "movimento.sql"}); }

    void rodar(const char* nome, const QString& tipo, const char* mes, const QStringList& arquivos,
               const QMap<QString, QString>& valores = {})
    {
        fbtest::PedidoGeracao p{tipo, QStringLiteral("1"), QString::fromLatin1(mes), arquivos};
        p.valores = valores;
        rodarPedido(nome, p);
    }

    QString achados() const { return rodada.achados().join(QLatin1Char('\n')); }
};

using familiabase::Carga;

class Dividas2026Carga : public Dividas2026, public ::testing::WithParamInterface<Carga>
{};

TEST_P(Dividas2026Carga, WritesTheGoldenFiles)
{
    const Carga& c = GetParam();
    rodar(c.nome, c.tipo, c.mes, c.arquivos);
    conferirCarga(c, Dados);
}

const QString Desconhecida = QStringLiteral("|0|Cód. Receita \"7.7.7.7\"  não foi parametrizado ou não é valido de acordo "
                                            "com os padrões do APLIC.");
const QString NaoValida = QStringLiteral("|0|Cód. Receita \"9.9.0.0.00.0.0.00.00.00\"  não é valido de acordo com tabela "
                                         "interna do APLIC: ESPECIFICAO_RECEITA.");

INSTANTIATE_TEST_SUITE_P(
    Cargas, Dividas2026Carga,
    ::testing::Values(
        // March: the collections first. A collection of a synthetic revenue and one
        // of an unknown revenue are reported and left out; inscriptions of such
        // revenues are left out silently (the unknown one still says it is unknown).
        Carga{"mensal",
              TiposCarga::CargaMensal,
              "03",
              DividaAtivaMensal,
              {"EXECUCAO_DIV_ATIVA_NAO_TRIBUT|A|EXECUCAO_DIV_ATIVA_NAO_TRIBUT|0|Cód. Receita "
               "\"1.1.1.2.50.0.0.00.00.00\" deve ser Analítica de acordo com tabela interna do APLIC: "
               "ESPECIFICAO_RECEITA.",
               "RECEITA|A|EXECUCAO_DIV_ATIVA_TRIBUTARIA" + Desconhecida,
               "EXECUCAO_DIV_ATIVA_TRIBUTARIA|A|EXECUCAO_DIV_ATIVA_TRIBUTARIA" + NaoValida,
               "EXECUCAO_DIV_ATIVA_TRIBUTARIA|A|EXECUCAO_DIV_ATIVA_TRIBUTARIA|0|Cód. Receita "
               "\"9.9.0.0.00.0.0.00.00.00\"  deve ser analítica de acordo com tabela interna do APLIC: "
               "ESPECIFICAO_RECEITA.",
               "INSCRICAO_DIV_ATIVA_NAO_TRIBUT.0001|E|INSCRICAO_DIV_ATIVA_NAO_TRIBUT|3|Código do Devedor não pode ser "
               "vazio (Código Cadastro:12)",
               "RECEITA|A|INSCRICAO_DIV_ATIVA_NAO_TRIBUT" + Desconhecida,
               "INSCRICAO_DIV_ATIVA_NAO_TRIBUT|A|INSCRICAO_DIV_ATIVA_NAO_TRIBUT" + NaoValida}},
        // Public debt of the court module, March: debt 3 lacks its description,
        // authorised value and contract type and cites a law not registered;
        // debt 4 lacks law and creditor document.
        Carga{"publica_mensal",
              TiposCarga::CargaMensal,
              "03",
              DividaPublica,
              {"VERIF.LEI.00011|A|DIVIDA_PUBLICA|0|Lei Não Registrada: 46 Ano: 2026 Tipo: ",
               "DIVIDA_PUBLICA.0003|E|DIVIDA_PUBLICA|3|A Identificação do Tipo de Dívida Pública não pode ser vazio. "
               "Código: \"3\"",
               "DIVIDA_PUBLICA.0005|E|DIVIDA_PUBLICA|3|O Valor Autorizado por Lei não foi Informado. Código: \"3\"",
               "DIVIDA_PUBLICA.0008|E|DIVIDA_PUBLICA|3|O conteúdo do campo \"CONT_Tipo\" (\"\") não pertence ao "
               "intervalo de valores válidos (\"1...21\"). Código: \"3\"",
               "VERIF.LEI.00010|E|DIVIDA_PUBLICA|4|Lei/Ano não pode ser vazio",
               "DIVIDA_PUBLICA.0002|E|DIVIDA_PUBLICA|4|A Lei da Dívida Pública não pode ser vazio. Código: \"4\"",
               "DIVIDA_PUBLICA.0007|E|DIVIDA_PUBLICA|4|A Identificação da Empresa (CNPJ/CPF) não foi Informado. Código: "
               "\"4\""}},
        // Initial load: the debt inscribed before the exercise (its bank "0"), the
        // balance of the end of 2025 (not that of 1 January).
        Carga{"publica_inicial",
              TiposCarga::CargaInicial,
              "00",
              DividaPublica,
              {"DIVIDA_PUBLICA.0006|E|DIVIDA_PUBLICA|1|O Código do Banco não foi Informado. Código: \"6\""}},
        // March's movements of the court module: a commitment naming no debt, an
        // interest payment as type 3 and again as type 4 (without instalment).
        Carga{"movimento_mensal",
              TiposCarga::CargaMensal,
              "03",
              {QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA")},
              {"MOVIMENTO_DIVIDA_PUBLICA.00002|E|MOVIMENTO_DIVIDA_PUBLICA|3|Número da Dívida não pode ser vazio. "
               "Empenho: 125",
               "MOVIMENTO_DIVIDA_PUBLICA.00001|E|MOVIMENTO_DIVIDA_PUBLICA|6|Número da Parcela da Divida não pode ser "
               "vazio"}},
        // Initial load: the inscriptions registered before the exercise.
        Carga{"inicial",
              TiposCarga::CargaInicial,
              "00",
              DividaAtivaInicial,
              {"RECEITA|A|INSCRICAO_DIV_ATIVA_TRIBUT" + Desconhecida,
               "INSCRICAO_DIV_ATIVA_TRIBUT|A|INSCRICAO_DIV_ATIVA_TRIBUT" + NaoValida}}),
    familiabase::PeloNome());

// A year whose rows carry only their natural keys: the commitments without FK_DESDIS
// still reach their budget line (FICHA 50 of the partition), and so its entity and
// unit, and March's movements are those of the golden; by the surrogate key they
// reach none and no movement is the entity's.
TEST_F(Dividas2026, ByNaturalKeyACommitmentFindsItsBudgetLine)
{
    executar(QStringLiteral("UPDATE DESPES SET FK_DESDIS = NULL"));
    using Natural = TModuloAlteradoTeste<&Ano2026>;
    Natural::mudanca = [](TAnoLayout& v) { v.politica.juncoesPorChaveNatural = true; };
    fbtest::PedidoGeracao p{
        TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), {QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA")}};
    rodada.rodar<Natural>(db.params(), p, pasta.path(), QStringLiteral("natural"));
    Natural::mudanca = nullptr;
    EXPECT_EQ(Ler(rodada.saida + QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA.XML")).toStdString(),
              Ler(Dados + QStringLiteral("movimento_mensal/MOVIMENTO_DIVIDA_PUBLICA.XML")).toStdString());

    p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
    rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(), QStringLiteral("substituta"));
    EXPECT_EQ(Ler(rodada.saida + QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA.XML")).count("<ROW "), 0);
}

// One apportionment row can be three movements: a commitment of a debt element (71) whose
// category is also interest (3.2.90.21) sends its payments of the month as the element's
// type 4 and as the interest's types 3 and 4, each its own row with its own sum (40.00 +
// 10.00 of one day), and a negative one as the element's type 10 with the sign turned
// (30.00) and the interest's types 7 and 10 as summed (-30.00). A payment and a
// liquidation of zero move nothing.
TEST_F(Dividas2026, AnApportionmentGivesEachOfItsMovementsWithItsOwnSum)
{
    executar(QStringLiteral(
        "EXECUTE BLOCK AS BEGIN "
        "INSERT INTO DESPES (PK_DESPES, DB, FK_DESDIS, FICHA, NEMPG, DATAE, PKEMP, ELEMENTO, CATEC, ZOVEV_DIVIDA) "
        "VALUES (8004, 3, 9001, 50, 126, DATE '2026-03-03', 7004, '71', '3.2.90.21.99', 2); "
        "INSERT INTO VIEWLIQ (DB, PKEMP, FK_DESPES, NUMSUB, DATAE, VADEM, VENCI) "
        "VALUES (3, 7004, 8004, 1, DATE '2026-03-09', 0.00, DATE '2026-03-30'); "
        "INSERT INTO DESSUB (DB, PKEMP, NUMSUB, NUMLIQ, PARCELA_DIVIDA) VALUES (3, 7004, 11, 1, 5); "
        "INSERT INTO RATEIO_PAGAMENTO (DB, PKEMP, NUMSUB, DTLAN, VALOR, EMPRESA) "
        "VALUES (3, 7004, 11, DATE '2026-03-16', 40.00, 1); "
        "INSERT INTO RATEIO_PAGAMENTO (DB, PKEMP, NUMSUB, DTLAN, VALOR, EMPRESA) "
        "VALUES (3, 7004, 11, DATE '2026-03-16', 10.00, 1); "
        "INSERT INTO RATEIO_PAGAMENTO (DB, PKEMP, NUMSUB, DTLAN, VALOR, EMPRESA) "
        "VALUES (3, 7004, 11, DATE '2026-03-17', -30.00, 1); "
        "INSERT INTO RATEIO_PAGAMENTO (DB, PKEMP, NUMSUB, DTLAN, VALOR, EMPRESA) "
        "VALUES (3, 7004, 11, DATE '2026-03-18', 0.00, 1); END"));
    rodar("tres_movimentos", TiposCarga::CargaMensal, "03", {QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA")});
    QStringList daDivida2;
    for (const QString& l : fbtest::CamposDasLinhas(
             QString::fromUtf8(Ler(saida + QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA.XML"))),
             {QStringLiteral("DVPB_NumSequencial"), QStringLiteral("MDVPB_Data"), QStringLiteral("MDVPB_Tipo"),
              QStringLiteral("MDVPB_Valor"), QStringLiteral("MDVPB_NumParcela"), QStringLiteral("EMP_Numero")}))
        if (l.startsWith(QLatin1String("2|")))
            daDivida2 << l;
    EXPECT_EQ(daDivida2.join(QLatin1Char('\n')).toStdString(), "2|16/03/2026|3|50.00||\n"
                                                               "2|16/03/2026|4|50.00|5|000126/2026\n"
                                                               "2|16/03/2026|4|50.00|5|000126/2026\n"
                                                               "2|17/03/2026|7|-30.00||\n"
                                                               "2|17/03/2026|10|-30.00||\n"
                                                               "2|17/03/2026|10|30.00||");
}

// A movement is its budget line's: run for every entity ("0", no entity filter),
// the commitments whose budget line is not found (no FK_DESDIS in 2026) give no
// movement, as with an entity chosen, instead of rows with no entity, organ or unit.
TEST_F(Dividas2026, ACommitmentWithoutItsBudgetLineGivesNoMovementForAnyEntity)
{
    executar(QStringLiteral("UPDATE DESPES SET FK_DESDIS = NULL"));
    fbtest::PedidoGeracao p{
        TiposCarga::CargaMensal, QStringLiteral("0"), QStringLiteral("03"), {QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA")}};
    p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
    rodarPedido("todas_sem_ficha", p);
    EXPECT_EQ(Ler(saida + QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA.XML")).count("<ROW "), 0);
    EXPECT_EQ(achados().toStdString(), "");
}

// The revenue code of inscription 12 (of the process-number revenue in the
// fixture) as each case resolves it, in March's non-tax inscription file.
struct CasoReceita
{
    const char* nome;
    const char* sql;
    bool semEspecificacao;
    int linhas;
    const char* contem;  // the second row's code and process fields, or nullptr
    const char* codigos; // finding codes in order
};

class Dividas2026Receita : public Dividas2026, public ::testing::WithParamInterface<CasoReceita>
{};

TEST_P(Dividas2026Receita, ResolvesTheRevenueCode)
{
    const CasoReceita& c = GetParam();
    alterar(c.sql);
    if (c.semEspecificacao)
        rodada.ambiente.pathAplic.clear();
    rodar(c.nome, TiposCarga::CargaMensal, "03", {QStringLiteral("INSCRICAO_DIV_ATIVA_NAO_TRIBUT")});
    const QByteArray xml = Ler(saida + QStringLiteral("INSCRICAO_DIV_ATIVA_NAO_TRIBUT.XML"));
    EXPECT_EQ(xml.count("<ROW "), c.linhas) << xml.toStdString();
    if (c.contem) {
        EXPECT_TRUE(xml.contains(c.contem)) << xml.toStdString();
    }
    QStringList codigos;
    for (const TRegistroLog& r : rodada.log.Registros())
        codigos << r.erro;
    EXPECT_EQ(codigos.join(QLatin1Char(' ')).toStdString(), c.codigos);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Dividas2026Receita,
    ::testing::Values(
        // The code itself in the court's form; its digits carry the process number.
        CasoReceita{"ownCode", nullptr, false, 2,
                    "ESPRC_Codigo=\"1.9.2.1.06.5.1.00.00.00\" TOPR_Codigo=\"01\" IDVATN_AnoInscricao=\"2026\" "
                    "IDVATN_AnoReferencia=\"2026\" IDVATN_MesInscricao=\"03\" IDVATN_NumSequencial=\"12\" "
                    "IDVATN_NumProcessoTCE=\"12345678901234\"",
                    "INSCRICAO_DIV_ATIVA_NAO_TRIBUT.0001 RECEITA INSCRICAO_DIV_ATIVA_NAO_TRIBUT"},
        // The other process-number revenue.
        CasoReceita{"secondProcessRevenue",
                    "UPDATE ZOVEV_INSCDIVNTRIB SET CODRE = '1.9.3.2.99.5.1.01' WHERE CODIGO = 12 AND DB = 3", false, 2,
                    "ESPRC_Codigo=\"1.9.3.2.99.5.1.01.00.00\" TOPR_Codigo=\"01\" IDVATN_AnoInscricao=\"2026\" "
                    "IDVATN_AnoReferencia=\"2026\" IDVATN_MesInscricao=\"03\" IDVATN_NumSequencial=\"12\" "
                    "IDVATN_NumProcessoTCE=\"12345678901234\"",
                    "INSCRICAO_DIV_ATIVA_NAO_TRIBUT.0001 RECEITA INSCRICAO_DIV_ATIVA_NAO_TRIBUT"},
        // By its origin: another revenue, without process number.
        CasoReceita{"origin", "UPDATE ZOVEV_INSCDIVNTRIB SET CODRE = '4.1.1.1.2.50' WHERE CODIGO = 12 AND DB = 3", false, 2,
                    "ESPRC_Codigo=\"1.1.1.3.03.1.1.00.00.00\" TOPR_Codigo=\"01\" IDVATN_AnoInscricao=\"2026\" "
                    "IDVATN_AnoReferencia=\"2026\" IDVATN_MesInscricao=\"03\" IDVATN_NumSequencial=\"12\" "
                    "IDVATN_Valor=\"300.00\"",
                    "INSCRICAO_DIV_ATIVA_NAO_TRIBUT.0001 RECEITA INSCRICAO_DIV_ATIVA_NAO_TRIBUT"},
        // An origin the revenue catalogue lacks: its warning, then the code itself.
        CasoReceita{"originUnknownFallsBack", "INSERT INTO RECTAB (DB, CODRE, CODRE_ORIGEM) VALUES (3, '1.9.2.1.06.5.1', '8.8')",
                    false, 2, "ESPRC_Codigo=\"1.9.2.1.06.5.1.00.00.00\"",
                    "RECEITA INSCRICAO_DIV_ATIVA_NAO_TRIBUT.0001 RECEITA INSCRICAO_DIV_ATIVA_NAO_TRIBUT"},
        // Synthetic: left out without a finding.
        CasoReceita{"synthetic", "UPDATE ZOVEV_INSCDIVNTRIB SET CODRE = '1.1.1.2.50' WHERE CODIGO = 12 AND DB = 3", false, 1,
                    nullptr, "RECEITA INSCRICAO_DIV_ATIVA_NAO_TRIBUT"},
        // Not in the revenue catalogue, after a row that is: decided by its own code, left out.
        CasoReceita{"unknownAfterAnalytic", "UPDATE ZOVEV_INSCDIVNTRIB SET CODRE = '5.5' WHERE CODIGO = 12 AND DB = 3",
                    false, 1, nullptr, "INSCRICAO_DIV_ATIVA_NAO_TRIBUT RECEITA INSCRICAO_DIV_ATIVA_NAO_TRIBUT"},
        // Without the revenue catalogue every row passes with its code in the court's form.
        CasoReceita{"noCatalogue", nullptr, true, 4, "ESPRC_Codigo=\"7.7.7.7.00.0.0.00.00.00\"",
                    "INSCRICAO_DIV_ATIVA_NAO_TRIBUT.0000 INSCRICAO_DIV_ATIVA_NAO_TRIBUT.0001"}),
    familiabase::PeloNome());

// The integrated tables, when the parameter says so: the court sequence before
// the debt number, the first instalment's value, balances strictly before
// 1 January in the initial load; any other value keeps the court module's tables.
struct CasoFonte
{
    const char* nome;
    const char* valor; // DIVIDA_INTEG, or nullptr for no parameter row
    QString tipo;
    const char* mes;
    QStringList divida; // texts of DIVIDA_PUBLICA.XML
    QStringList saldo;  // texts of DIVIDA_PUBLICA_SALDO.XML
    int linhasDivida;
    int linhasSaldo;
};

class Dividas2026Fonte : public Dividas2026, public ::testing::WithParamInterface<CasoFonte>
{};

TEST_P(Dividas2026Fonte, ReadsTheSourceTheParameterNames)
{
    const CasoFonte& c = GetParam();
    if (c.valor)
        executar(QStringLiteral(
                     "INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (3, 'DADIRE', 'DIVIDA_INTEG', '%1')")
                     .arg(QString::fromLatin1(c.valor)));
    rodar(c.nome, c.tipo, c.mes, DividaPublica);
    const QByteArray divida = Ler(saida + QStringLiteral("DIVIDA_PUBLICA.XML"));
    const QByteArray saldo = Ler(saida + QStringLiteral("DIVIDA_PUBLICA_SALDO.XML"));
    EXPECT_EQ(divida.count("<ROW "), c.linhasDivida) << divida.toStdString();
    EXPECT_EQ(saldo.count("<ROW "), c.linhasSaldo) << saldo.toStdString();
    for (const QString& t : c.divida)
        EXPECT_TRUE(divida.contains(t.toUtf8())) << t.toStdString() << "\n" << divida.toStdString();
    for (const QString& t : c.saldo)
        EXPECT_TRUE(saldo.contains(t.toUtf8())) << t.toStdString() << "\n" << saldo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Fontes, Dividas2026Fonte,
    ::testing::Values(CasoFonte{"integratedInitial",
                                "S",
                                TiposCarga::CargaInicial,
                                "00",
                                {"<ROW DVPB_NumSequencial=\"3\" TDVPB_Codigo=\"1\" DVPB_Data=\"05/05/2025\"",
                                 "<ROW DVPB_NumSequencial=\"15\" TDVPB_Codigo=\"9\" DVPB_Data=\"01/01/2026\" "
                                 "DVPB_DataPrimeiraParcela=\"01/02/2026\" DVPB_QtdeParcela=\"3\" TMO_Codigo=\"1\" "
                                 "DVPB_ValorContratado=\"900000.00\" DVPB_ValorParcela=\"299000.00\" "
                                 "DVPB_ValorAutorizadoLei=\"1000000.00\" DVPB_NumDocumento=\"OPC-15\" DVPB_ContratoTitulo=\"2\" "
                                 "BCO_Codigo=\"001\" LEI_Numero=\"00045/2025\"/>"},
                                {"<ROW DVPB_NumSequencial=\"3\" DVPBS_Saldo=\"1400.00\" DVPBS_QtdeParcelasRestantes=\"2\"/>"},
                                2,
                                1},
                      CasoFonte{
                          "integratedMarch",
                          "S",
                          TiposCarga::CargaMensal,
                          "03",
                          {"<ROW DVPB_NumSequencial=\"8\" TDVPB_Codigo=\"16\" DVPB_Data=\"12/03/2026\" "
                           "DVPB_DataPrimeiraParcela=\"12/04/2026\" DVPB_QtdeParcela=\"0\" TMO_Codigo=\"1\" "
                           "DVPB_ValorContratado=\"5000.00\" DVPB_ValorParcela=\"0.00\" DVPB_ValorAutorizadoLei=\"5000.00\" "
                           "DVPB_ContratoTitulo=\"1\" CONT_Numero=\"00000000009/2026\" CONT_NumAditivo=\"00000000000/2026\" "
                           "CG_Identificacao=\"15.024.018/0001-09\" LEI_Numero=\"00045/2025\"/>"},
                          {"<ROW DVPB_NumSequencial=\"8\" DVPBS_Saldo=\"0.00\" DVPBS_QtdeParcelasRestantes=\"0\"/>"},
                          1,
                          1},
                      CasoFonte{"parameterOtherValue",
                                "N",
                                TiposCarga::CargaMensal,
                                "03",
                                {"<ROW DVPB_NumSequencial=\"1\" TDVPB_Codigo=\"1\""},
                                {"<ROW DVPB_NumSequencial=\"1\" DVPBS_Saldo=\"442500.00\""},
                                4,
                                1}),
    familiabase::PeloNome());

// March's integrated movements: type 7 twice with opposite values, the
// instalment movements and the paid liquidation of debt 15 (number 7), in date
// order, the unit zero on the right by the option.
TEST_F(Dividas2026, IntegratedMovementsInOrder)
{
    executar(
        QStringLiteral("INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (3, 'DADIRE', 'DIVIDA_INTEG', 'S')"));
    rodar("movimento_integrado", TiposCarga::CargaMensal, "03", {QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA")},
          {{QStringLiteral("ZeroADireitaNaUnidade"), QStringLiteral("S")}});
    EXPECT_EQ(achados().toStdString(), "");
    EXPECT_EQ(Ler(saida + QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA.XML")).toStdString(),
              Ler(Dados + QStringLiteral("movimento_integrado/MOVIMENTO_DIVIDA_PUBLICA.XML")).toStdString());
}

// What each debt type requires, on debt 1 stripped of document, bank and creditor
// document (its law and authorised value kept): the findings of its row.
TEST_F(Dividas2026, EachDebtTypeChecksItsOwnFields)
{
    const struct
    {
        const char* tipo;
        const char* codigos;
    } casos[] = {
        {"1", "DIVIDA_PUBLICA.0004 DIVIDA_PUBLICA.0006"},
        {"02", "DIVIDA_PUBLICA.0007"},
        {"3", ""},
        {"06", "DIVIDA_PUBLICA.0004"},
        {"8", "DIVIDA_PUBLICA.0004 DIVIDA_PUBLICA.0006"},
        {"09", "DIVIDA_PUBLICA.0004 DIVIDA_PUBLICA.0006"},
        {"11", "DIVIDA_PUBLICA.0004 DIVIDA_PUBLICA.0007"},
        {"12", "DIVIDA_PUBLICA.0004"},
        {"16", "DIVIDA_PUBLICA.0007"},
        {"17", "DIVIDA_PUBLICA.0007"},
        {"99", "DIVIDA_PUBLICA.0003"},
    };
    executar(QStringLiteral("UPDATE ZOVEV_DIVIDAPUBLICA SET NUMDOCUMENTO = NULL, BANCO = NULL, CODIF = 505 "
                            "WHERE CODIGO = 1 AND DB = 3"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        executar(
            QStringLiteral("UPDATE ZOVEV_DIVIDAPUBLICA SET TIPO = '%1' WHERE CODIGO = 1 AND DB = 3").arg(QLatin1String(c.tipo)));
        rodar("tipos", TiposCarga::CargaMensal, "03", {QStringLiteral("DIVIDA_PUBLICA")});
        EXPECT_EQ(familiabase::CodigosDaLinha(rodada, 1), c.codigos);
    }
}

// The creditor of each debt, as the outer join to the suppliers gave it: a code two
// suppliers of different tax numbers share gives a row for each, in the suppliers' order,
// while a second registration with the same tax number is the same creditor and does not
// send the debt again; another partition's supplier is not this one's; a debt without a
// code matches no supplier, not even one without a code.
TEST_F(Dividas2026, EachCreditorOfADebtsCodeGivesItsRow)
{
    for (const char* fornecedor : {"(3, 504, 'SEGUNDO CADASTRO', '11144477735')", "(3, 504, 'MESMO DOCUMENTO', '12345678909')",
                                   "(4, 504, 'OUTRA PARTICAO', '99999999999')", "(3, NULL, 'SEM CODIGO', '22222222222')"})
        executar(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES ") + QString::fromUtf8(fornecedor));
    executar(QStringLiteral("UPDATE ZOVEV_DIVIDAPUBLICA SET CODIF = NULL WHERE CODIGO = 4 AND DB = 3"));
    rodar("credores", TiposCarga::CargaMensal, "03", {QStringLiteral("DIVIDA_PUBLICA")});
    QStringList linhas;
    const QString xml = Ler(saida + QStringLiteral("DIVIDA_PUBLICA.XML"));
    QRegularExpression linha(QStringLiteral("<ROW DVPB_NumSequencial=\"(\\d+)\"[^>]*?(CG_Identificacao=\"[^\"]*\")?/>"));
    for (auto i = linha.globalMatch(xml); i.hasNext();) {
        const auto m = i.next();
        linhas << QString(m.captured(1) + QLatin1Char(' ') + m.captured(2)).trimmed();
    }
    EXPECT_EQ(linhas, QStringList({QStringLiteral("1"), QStringLiteral("2 CG_Identificacao=\"123.456.789-09\""),
                                   QStringLiteral("2 CG_Identificacao=\"111.444.777-35\""), QStringLiteral("3"),
                                   QStringLiteral("4")}))
        << xml.toStdString();
    EXPECT_EQ(achados().count(QStringLiteral("DIVIDA_PUBLICA.0007")), 1) << achados().toStdString();
}

// The debtor of each active-debt row, as the outer join to the suppliers gave it before
// the rows were grouped, but each code and tax number once: two suppliers of one code
// with one tax number are one debtor and the group's amount is counted once (150.25 of
// inscription 11, 40.00 of the execution of inscription 15), two with different numbers
// give a row each; an inscription without a code keeps its row with no debtor; another
// partition's supplier is not this one's.
TEST_F(Dividas2026, EachDebtorOfAnActiveDebtsCodeGivesItsRowsBeforeTheSum)
{
    executar(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 501, 'MESMO DOCUMENTO', '12345678909')"));
    executar(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 503, 'SEGUNDO CADASTRO', '11144477735')"));
    executar(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (4, 503, 'OUTRA PARTICAO', '88888888888')"));
    executar(QStringLiteral("UPDATE ZOVEV_INSCDIVNTRIB SET CODIF = NULL WHERE CODIGO = 12 AND DB = 3"));
    rodar("devedores", TiposCarga::CargaMensal, "03",
          {QStringLiteral("INSCRICAO_DIV_ATIVA_NAO_TRIBUT"), QStringLiteral("EXECUCAO_DIV_ATIVA_TRIBUTARIA"),
           QStringLiteral("EXECUCAO_DIV_ATIVA_NAO_TRIBUT")});
    // Each row as "<its CG_Identificacao, if any>|<its amount>", sorted: rows of equal
    // sort keys come in no fixed order.
    auto linhas = [this](const char* arquivo, const char* valor) {
        const QString xml = Ler(saida + QLatin1String(arquivo) + QStringLiteral(".XML"));
        const QRegularExpression linha(QStringLiteral("<ROW [^>]*/>"));
        const QRegularExpression cg(QStringLiteral("CG_Identificacao=\"([^\"]*)\""));
        const QRegularExpression v(QLatin1String(valor) + QStringLiteral("=\"([^\"]*)\""));
        QStringList r;
        for (auto i = linha.globalMatch(xml); i.hasNext();) {
            const QString row = i.next().captured(0);
            r << cg.match(row).captured(1) + QLatin1Char('|') + v.match(row).captured(1);
        }
        r.sort();
        return r;
    };
    EXPECT_EQ(linhas("INSCRICAO_DIV_ATIVA_NAO_TRIBUT", "IDVATN_Valor"),
              QStringList({QStringLiteral("123.456.789-09|150.25"), QStringLiteral("|300.00")}));
    EXPECT_EQ(linhas("EXECUCAO_DIV_ATIVA_TRIBUTARIA", "EDAT_Valor"),
              QStringList({QStringLiteral("11144477735|500.00"), QStringLiteral("15024018000109|500.00")}));
    EXPECT_EQ(linhas("EXECUCAO_DIV_ATIVA_NAO_TRIBUT", "EDANT_Valor"), QStringList({QStringLiteral("12345678909|40.00")}));
}

// A non-tax inscription without a debtor is an error of its file, titled by the
// debtor's code and pointed at the inscription screen.
TEST_F(Dividas2026, AnInscriptionWithoutDebtorIsAnError)
{
    executar(QStringLiteral("UPDATE ZOVEV_INSCDIVNTRIB SET CODIF = NULL WHERE CODIGO = 12 AND DB = 3"));
    rodar("sem_devedor", TiposCarga::CargaMensal, "03", {QStringLiteral("INSCRICAO_DIV_ATIVA_NAO_TRIBUT")});
    QStringList obtido;
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro.endsWith(QLatin1String(".0001")))
            obtido << r.erro + QLatin1Char('|') + r.descricao + QLatin1Char('|') + r.problema + QLatin1Char('|') + r.solucao;
    EXPECT_EQ(obtido.join(QLatin1Char('\n')).toStdString(),
              "INSCRICAO_DIV_ATIVA_NAO_TRIBUT.0001|Código do Devedor|Código do Devedor não pode ser vazio (Código "
              "Cadastro:12)|Módulo ZOV - EV > Lançamento Manual > Dívida Ativa > NÃO Tributária");
}

// A contracted amount too long for its field is not cut into another amount: the
// run stops naming the file and the field, and leaves no file behind.
TEST_F(Dividas2026, AnAmountTooLongForItsFieldStopsTheRunNamingFileAndField)
{
    executar(
        QStringLiteral("UPDATE ZOVEV_DIVIDAPUBLICA SET VALORCONTRATADO = 1234567890123456.78 WHERE CODIGO = 1 AND DB = 3"));
    try {
        rodar("valor_longo", TiposCarga::CargaMensal, "03", {QStringLiteral("DIVIDA_PUBLICA")});
        ADD_FAILURE() << "no error";
    } catch (const ErroGeracao& e) {
        EXPECT_EQ(e.mensagem().toStdString(),
                  "O valor \"1234567890123456.78\" do campo DVPB_ValorContratado do arquivo DIVIDA_PUBLICA.XML tem 19 "
                  "caracteres e não cabe nos 17 do leiaute; um valor não pode ser cortado.");
    }
    EXPECT_FALSE(QFile::exists(rodada.saida + QStringLiteral("DIVIDA_PUBLICA.XML")));
}

// Every finding of the debt file carries its title and the inscription screen.
TEST_F(Dividas2026, DebtFindingsCarryTheirTitles)
{
    rodar("titulos", TiposCarga::CargaMensal, "03", {QStringLiteral("DIVIDA_PUBLICA")});
    const QString d = QStringLiteral("|Menu Aplic > Lançamento Manual > 12-Divida Pública > Inscrição");
    EXPECT_EQ(familiabase::TitulosDosAchados(
                  rodada, [](const TRegistroLog& r) { return r.erro.startsWith(QLatin1String("DIVIDA_PUBLICA.")); }),
              QStringList({"DIVIDA_PUBLICA.0003|Tipo de Dívida Pública" + d, "DIVIDA_PUBLICA.0005|Valor Autorizado" + d,
                           "DIVIDA_PUBLICA.0008|Conteúdo do campo" + d, "DIVIDA_PUBLICA.0002|Lei da Dívida Pública" + d,
                           "DIVIDA_PUBLICA.0007|Identificação da Empresa" + d})
                  .join(QLatin1Char('\n'))
                  .toStdString());
}

// Without the revenue catalogue: one warning per file, titled as the court's layout
// titles it, and every collection and inscription row written.
TEST_F(Dividas2026, MissingCatalogueWarnsOncePerFile)
{
    rodada.ambiente.pathAplic.clear();
    rodar("semEspecificacao", TiposCarga::CargaMensal, "03", DividaAtivaMensal);
    const QString dica = QStringLiteral("|Verificar se respectivo arquivo está na pasta de geração");
    EXPECT_EQ(familiabase::TitulosDosAchados(rodada,
                                             [](const TRegistroLog& r) { return r.erro.endsWith(QLatin1String(".0000")); }),
              QStringList({"EXECUCAO_DIV_ATIVA_NAO_TRIBUT.0000|Tabela de Especificação Receitas 2026" + dica,
                           "EXECUCAO_DIV_ATIVA_TRIBUTARIA.0000|Tabela de Especificação Receitas 2026" + dica,
                           "INSCRICAO_DIV_ATIVA_NAO_TRIBUT.0000|Tabela de Especificação Receitas 202" + dica,
                           "INSCRICAO_DIV_ATIVA_TRIBUT.0000|Tabela de Especificação Receitas 2026" + dica})
                  .join(QLatin1Char('\n'))
                  .toStdString());
    EXPECT_TRUE(rodada.log.Registros().first().problema.startsWith(
        QStringLiteral("Falha ao carregar/arquivo não encontrado: \"ESPECIFICACAO_RECEITA_2026.XML\", erro: \"")));
    EXPECT_EQ(Ler(saida + QStringLiteral("EXECUCAO_DIV_ATIVA_NAO_TRIBUT.XML")).count("<ROW "), 2);
    EXPECT_EQ(Ler(saida + QStringLiteral("EXECUCAO_DIV_ATIVA_TRIBUTARIA.XML")).count("<ROW "), 2);
}

// The revenue warnings' hints name the screen of their kind of debt.
TEST_F(Dividas2026, RevenueWarningsPointToTheirKindOfDebt)
{
    rodar("dicas", TiposCarga::CargaMensal, "03", DividaAtivaMensal);
    const QString inicio = QStringLiteral(
        "Indicar categoria de receita válida em: Quelmar > Configurações > Lancto Manual > 09.00-Dívida Ativa > ");
    EXPECT_EQ(familiabase::TitulosDosAchados(rodada, [](const TRegistroLog& r) { return r.erro == r.Arquivo; }),
              QStringList({"EXECUCAO_DIV_ATIVA_NAO_TRIBUT|Receita Inválida|" + inicio + "09.02-Não Tributária.",
                           "EXECUCAO_DIV_ATIVA_TRIBUTARIA|Localizar Receita|" + inicio + "09.01-Tributária.",
                           "EXECUCAO_DIV_ATIVA_TRIBUTARIA|Tipo da Receita|" + inicio + "09.01-Tributária.",
                           "INSCRICAO_DIV_ATIVA_NAO_TRIBUT|Localizar Receita|" + inicio + "09.02-Não Tributária."})
                  .join(QLatin1Char('\n'))
                  .toStdString());
}

// The demo exercise: its monthly and initial loads write every debt file with rows.
using Dividas2026Demo = familiabase::Demo2026;

TEST_F(Dividas2026Demo, MonthlyAndInitialLoadsWriteTheDebtFilesWithRows)
{
    const familiabase::CargaDemo cargas[] = {
        {"mensal", pedido(TiposCarga::CargaMensal, "1", "03", DividaPublica + DividaAtivaMensal)},
        {"inicial", pedido(TiposCarga::CargaInicial, "1", "00", DividaPublica + DividaAtivaInicial)},
        // the debt's instalment of May
        {"maio", pedido(TiposCarga::CargaMensal, "1", "05", {QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA")})},
    };
    for (const familiabase::CargaDemo& c : cargas) {
        SCOPED_TRACE(c.nome);
        fbtest::RodadaGeracao rodadaCarga;
        familiabase::RodarCargaDemoComLinhas(rodadaCarga, db, pasta.path(), c);
    }
}

} // namespace

} // namespace teste_dividas
