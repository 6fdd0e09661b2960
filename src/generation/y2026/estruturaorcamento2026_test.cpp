// The budget-structure files of the 2026 layout end to end on a real database:
// a planning run and then a monthly run write them byte for byte as the court's
// layout gives them; a budget with faults gets its findings in the run log; the
// immediate-send load carries the organs.
#include "support/ambienteteste.h"
#include "support/bancofbteste.h"
#include "support/arquivoteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_estruturaorcamento2026 {

namespace {

const QStringList Arquivos = {"ORGAO", "ORGAO_TIPO", "UNIDADE_ORCAMENTARIA", "PROGRAMA", "PROJETO_ATIVIDADE"};

using fbtest::ler;

class BudgetStructure2026 : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    void carregar(const char* script)
    {
        fb::Attachment att(db.params());
        fb::runScriptFile(att, ORVEK_DADOS_TESTE("/") + QString::fromLatin1(script));
    }

    // The statements `sqls` on the case's database, in one transaction.
    void executar(const QStringList& sqls)
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        for (const QString& sql : sqls)
            tr.execute(sql);
        tr.commit();
    }

    // One run of the 2026 module with the given files selected, on partition 3.
    void rodar(const QString& tipo, const QString& entidade, const QString& mes, const QString& dia,
               const QStringList& arquivos, const QString& subpasta)
    {
        fbtest::PedidoGeracao p{tipo, entidade, mes, arquivos};
        p.dia = dia;
        p.valores.insert(QStringLiteral("DTEMP"), dtemp);
        p.valores.insert(QStringLiteral("ZeroADireitaNaUnidade"), zeroADireita);
        rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(), subpasta);
        saida = rodada.saida;
        erros = rodada.erros;
        advertencias = rodada.advertencias;
    }

    void compararComGabarito(const QString& gabaritos, const QStringList& arquivos)
    {
        for (const QString& a : arquivos) {
            SCOPED_TRACE(a.toStdString());
            const QByteArray esperado
                = ler(ORVEK_DADOS_TESTE("/") + gabaritos + QLatin1Char('/') + a + QStringLiteral(".XML"));
            ASSERT_FALSE(esperado.isEmpty());
            EXPECT_EQ(ler(saida + a + QStringLiteral(".XML")).toStdString(), esperado.toStdString());
        }
    }

    QStringList achados() const { return rodada.achados(); }

    fbtest::TempDatabase db;
    QTemporaryDir pasta;
    QString saida;
    fbtest::RodadaGeracao rodada;
    TLogGeracao& log = rodada.log;
    TGravadorProgresso& progresso = rodada.progresso;
    int erros = 0, advertencias = 0;
    QString dtemp;
    QString zeroADireita = QStringLiteral("N");
};

TEST_F(BudgetStructure2026, PlanningThenMonthlyRunWriteTheLayoutsFiles)
{
    carregar("estrutura_planejamento.sql");
    rodar(TiposCarga::PecasPlanejamento, QStringLiteral("1"), QStringLiteral("00"), QStringLiteral("00"), Arquivos,
          QStringLiteral("PLANEJAMENTO"));
    EXPECT_EQ(achados(), QStringList());
    EXPECT_EQ(erros + advertencias, 0);
    compararComGabarito(QStringLiteral("planejamento"), Arquivos);
    // list rows in calling order, each with its row count
    QStringList linhas;
    for (const auto& l : progresso.linhas)
        linhas << l.arquivo + QLatin1Char('=') + l.dados.registros;
    EXPECT_EQ(linhas, (QStringList{"ORGAO.XML=3", "ORGAO_TIPO.XML=4", "PROGRAMA.XML=2", "PROJETO_ATIVIDADE.XML=3",
                                   "UNIDADE_ORCAMENTARIA.XML=3"}));

    carregar("estrutura_mensal.sql");
    rodar(TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), QStringLiteral("31"), Arquivos,
          QStringLiteral("MENSAL"));
    EXPECT_EQ(achados(), QStringList());
    compararComGabarito(QStringLiteral("mensal"), Arquivos);
    // the SQL tab shows each general query with the month bound to it
    const QString orgao = progresso.sql.at(progresso.sql.indexOf(QStringLiteral("--############ ORGAO.XML ############")) + 2);
    EXPECT_TRUE(orgao.startsWith(QStringLiteral("SELECT DISTINCT A.EMPRESA, A.ORGAO"))) << orgao.toStdString();
    // (the month bounds the range twice: from its first day, to the next month's)
    EXPECT_TRUE(orgao.endsWith(QStringLiteral("\n-- valores dos parâmetros (?), na ordem:\n--   1: 3\n--   2: 3")))
        << orgao.toStdString();
}

// Another municipality (partition 4) numbers its lines and entities alike: its line 12
// moved in March and its budget lines 10 (organ 08, unit 08.02) and 11 (unit 02.03,
// action 2011) change nothing in partition 3's monthly files, which stay the hand-typed March files.
TEST_F(BudgetStructure2026, MonthlyFilesReadTheirOwnPartitionOnly)
{
    carregar("estrutura_planejamento.sql");
    carregar("estrutura_mensal.sql");
    executar({QStringLiteral("INSERT INTO DESALD (DB, EMPRESA, FICHA, DTLAN, TIPO, VALOR) "
                             "VALUES (4, 1, 12, '2026-03-10', 'AL', 50.00)"),
              QStringLiteral("INSERT INTO DESORC (DB, EMPRESA, FICHA, PODER, ORGAO, UNIDADE, PROGRAMA, PROJATIV, "
                             "DOTAC) VALUES (4, 1, 10, 1, '08', '02', '0008', '2010', 10.00)"),
              QStringLiteral("INSERT INTO DESORC (DB, EMPRESA, FICHA, PODER, ORGAO, UNIDADE, PROGRAMA, PROJATIV, "
                             "DOTAC) VALUES (4, 1, 11, 1, '02', '03', '0002', '2011', 10.00)")});
    rodar(TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), QStringLiteral("31"), Arquivos,
          QStringLiteral("OUTRA_PARTICAO"));
    EXPECT_EQ(achados(), QStringList());
    compararComGabarito(QStringLiteral("mensal"), Arquivos);
}

// Law 20 of the new unit 08.02 is registered for 2019 too: the unit is still one row (the
// court's key once), under the year of its own law date, 00020/2026; with only the 2019
// registration it goes under that one.
TEST_F(BudgetStructure2026, MonthlyUnitIsOneRowWhenItsLawNumberIsRegisteredInTwoYears)
{
    carregar("estrutura_planejamento.sql");
    carregar("estrutura_mensal.sql");
    executar({QStringLiteral("INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, NATUREZA) "
                             "VALUES (3, 1, '00020', '2019', '05')")});
    rodar(TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), QStringLiteral("31"), {"UNIDADE_ORCAMENTARIA"},
          QStringLiteral("LEI_EM_DOIS_ANOS"));
    EXPECT_EQ(achados(), QStringList());
    compararComGabarito(QStringLiteral("mensal"), {"UNIDADE_ORCAMENTARIA"});

    executar({QStringLiteral("DELETE FROM ZOVEV_LEI WHERE DB = 3 AND LEI_NUMERO = '00020' AND LEI_ANO = '2026'")});
    rodar(TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), QStringLiteral("31"), {"UNIDADE_ORCAMENTARIA"},
          QStringLiteral("LEI_SO_DE_2019"));
    const QByteArray unidade = ler(saida + QStringLiteral("UNIDADE_ORCAMENTARIA.XML"));
    EXPECT_EQ(unidade.count("<ROW "), 2) << unidade.toStdString();
    EXPECT_TRUE(unidade.contains(R"(<ROW ORG_Codigo="08" UNOR_Codigo="002" UNOR_Nome="Departamento de Pavimentação" )"
                                 R"(LEI_Numero="00020/2019"/>)"))
        << unidade.toStdString();
}

// A budget line of the approved budget without organ or unit (DESORC.ORGAO and UNIDADE null)
// does not hide the month's new organs and units: a NOT IN over a list holding a null would
// leave out every row, so the three monthly files are still the goldens.
TEST_F(BudgetStructure2026, MonthlyNewOrgansAreSentBesideABudgetLineWithoutOrgan)
{
    carregar("estrutura_planejamento.sql");
    carregar("estrutura_mensal.sql");
    executar({QStringLiteral("INSERT INTO DESORC (DB, EMPRESA, FICHA, PODER, ORGAO, UNIDADE, PROGRAMA, PROJATIV, DOTAC) "
                             "VALUES (3, 1, 99, NULL, NULL, NULL, '0001', '2001', 1.00)")});
    rodar(TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), QStringLiteral("31"),
          {"ORGAO", "ORGAO_TIPO", "UNIDADE_ORCAMENTARIA"}, QStringLiteral("ORGAO_NULO"));
    EXPECT_EQ(achados(), QStringList());
    compararComGabarito(QStringLiteral("mensal"), {"ORGAO", "ORGAO_TIPO", "UNIDADE_ORCAMENTARIA"});
}

// The monthly programme's value is its approved allocation in the line's entity plus
// the month's changes of its lines, each counted once, however many plan details,
// actions or moved lines stand beside it. Each case adds to the one before; the
// value is typed from the rows: programme 0008's line 10 moves 5000.00 in March.
TEST_F(BudgetStructure2026, MonthlyProgrammeValueCountsEachAmountOnce)
{
    carregar("estrutura_planejamento.sql");
    carregar("estrutura_mensal.sql");
    struct Caso
    {
        const char* nome;
        const char* sql;
        const char* valor;
    };
    const Caso casos[] = {
        // a second detail of action 10 with its own change: nothing repeats
        {"segundoDetalhe",
         "INSERT INTO PLA_PPAACOESDET (PK_PLA_PPAACOESDET, DB, FK_PLA_PPAACOES) VALUES (11, 3, 10);"
         "INSERT INTO PLA_PPAACOESDETMOV (PK_PLA_PPAACOESDETMOV, DB, FK_PLA_PPAACOESDET, TIPOMOV) VALUES (11, 3, 11, 'A')",
         "5000.00"},
        // a second action of the programme under the same law
        {"segundaAcao",
         "INSERT INTO PLA_PPAACOES (PK_PLA_PPAACOES, DB, EMPRESA, FK_PLA_PPAPROG, FK_TABPROJATIV, FK_TABUNIDADE, "
         "FK_AUTORCAM, VLR1_INI) VALUES (11, 3, 1, 8, 10, 20, 10, 0);"
         "INSERT INTO PLA_PPAACOESDET (PK_PLA_PPAACOESDET, DB, FK_PLA_PPAACOES) VALUES (12, 3, 11);"
         "INSERT INTO PLA_PPAACOESDETMOV (PK_PLA_PPAACOESDETMOV, DB, FK_PLA_PPAACOESDET, TIPOMOV) VALUES (12, 3, 12, 'A')",
         "5000.00"},
        // an approved allocation of 1000.00 for the programme in entity 1: once
        {"aprovado",
         "INSERT INTO DESORC (DB, EMPRESA, FICHA, PODER, ORGAO, UNIDADE, PROGRAMA, PROJATIV, DOTAC) "
         "VALUES (3, 1, 15, 1, '08', '02', '0008', '2010', 1000.00)",
         "6000.00"},
        // a second line of the programme moving 700.00 in March: 1000 + 5000 + 700
        {"segundaLinha",
         "INSERT INTO DESDIS (DB, EMPRESA, FICHA, PODER, ORGAO, UNIDADE, PROGRAMA, PROJATIV, EXTRA, DOTAC) "
         "VALUES (3, 1, 14, 1, '08', '02', '0008', '2010', 'N', 0);"
         "INSERT INTO DESALD (DB, EMPRESA, FICHA, DTLAN, TIPO, VALOR) VALUES (3, 1, 14, '2026-03-18', 'AL', 700.00)",
         "6700.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QString::fromLatin1(c.sql).split(QLatin1Char(';')));
        rodar(TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), QStringLiteral("31"), {"PROGRAMA"},
              QString::fromLatin1(c.nome));
        const QByteArray programa = ler(saida + QStringLiteral("PROGRAMA.XML"));
        EXPECT_EQ(programa.count("<ROW "), 1) << programa.toStdString();
        const QByteArray linha = QByteArray(R"(<ROW PRG_Codigo="0008" PRG_Descricao="Infraestrutura Urbana" )"
                                            R"(PRG_Objetivo="Pavimentar as vias urbanas" PRG_ValorFinanceiro=")")
                                 + QByteArray(c.valor) + QByteArray(R"(" TPRG_Codigo="1" LEI_Numero="00030/2026"/>)");
        EXPECT_TRUE(programa.contains(linha)) << programa.toStdString();
    }
}

TEST_F(BudgetStructure2026, ImmediateSendCarriesTheOrgansOfThePlanningLoad)
{
    carregar("estrutura_planejamento.sql");
    {
        // a bid of the send date behind lock triggers that refuse every change: the load
        // switches them off for its marking and on again
        fb::Attachment att(db.params());
        fb::runScriptFile(att, ORVEK_FONTE("/src/generation/framework/testdata/licitacoes_integracao.sql"));
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, DTENVIO_TCE) "
                                  "VALUES (1, 3, 1, '000001/26', '2026-03-10')"));
        tr.commit();
    }
    dtemp = QStringLiteral("10.03.2026");
    rodar(TiposCarga::EnvioImediato, QStringLiteral("1"), QStringLiteral("00"), QStringLiteral("00"),
          {"ORGAO", "ORGAO_TIPO"}, QStringLiteral("IMEDIATO"));
    EXPECT_EQ(achados(), QStringList());
    compararComGabarito(QStringLiteral("planejamento"), {"ORGAO", "ORGAO_TIPO"});
    fb::Attachment att(db.params());
    fb::Transaction tr(att);
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT ENVIOTCE FROM CADLIC WHERE NUMLIC = 1")).toStringOrEmpty(),
              QStringLiteral("S"));
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME STARTING WITH "
                                           "'TBU_CADLIC' AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 1"))
                  .toInt(),
              0);
}

TEST_F(BudgetStructure2026, OptionsAndEntitiesChangeWhatIsListed)
{
    carregar("estrutura_planejamento.sql");
    // the council's run keeps the organs of court type 24 and lists its own units
    executar({QStringLiteral("INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO) VALUES (3, 2, '00012', '2025')")});
    rodar(TiposCarga::PecasPlanejamento, QStringLiteral("2"), QStringLiteral("00"), QStringLiteral("00"),
          {"ORGAO", "UNIDADE_ORCAMENTARIA"}, QStringLiteral("CAMARA"));
    EXPECT_EQ(achados(), QStringList());
    const QByteArray orgao = ler(saida + QStringLiteral("ORGAO.XML"));
    EXPECT_TRUE(orgao.contains(R"(<ROW ORG_Codigo="03" ORG_Nome="CAMARA MUNICIPAL"/>)")) << orgao.toStdString();
    const QByteArray unidade = ler(saida + QStringLiteral("UNIDADE_ORCAMENTARIA.XML"));
    EXPECT_TRUE(unidade.contains(R"(<ROWDATA><ROW ORG_Codigo="03" UNOR_Codigo="001" UNOR_Nome="Câmara Municipal" )"
                                 R"(LEI_Numero="00012/2025"/></ROWDATA>)"))
        << unidade.toStdString();

    // the unit's code completed with a zero on the right
    zeroADireita = QStringLiteral("S");
    rodar(TiposCarga::PecasPlanejamento, QStringLiteral("1"), QStringLiteral("00"), QStringLiteral("00"),
          {"UNIDADE_ORCAMENTARIA"}, QStringLiteral("ZERO_DIREITA"));
    const QByteArray direita = ler(saida + QStringLiteral("UNIDADE_ORCAMENTARIA.XML"));
    EXPECT_EQ(direita.count(R"(UNOR_Codigo="010")"), 3) << direita.toStdString();
}

// An organ, a budget row and a unit without a power are kept (no power is not power 99), and
// the organ's name loses its symbols before it is upper-cased. Expected rows written from the
// rows below and the layout's field table.
TEST_F(BudgetStructure2026, RowsWithoutPowerAreKeptAndSymbolsGoBeforeUpperCasing)
{
    carregar("estrutura_planejamento.sql");
    executar({QStringLiteral("INSERT INTO TABORGAO (DB, PODER, ORGAO, NOME, CODAUDESP) "
                             "VALUES (3, NULL, '07', 'Secretaria Nº 2 de Ação Social', 13)"),
              QStringLiteral("INSERT INTO DESORC (DB, EMPRESA, FICHA, PODER, ORGAO, UNIDADE, PROGRAMA, PROJATIV, DOTAC) "
                             "VALUES (3, 1, 7, NULL, '07', '01', '0001', '2001', 500.00)"),
              QStringLiteral("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, NOME, LEI_NUMERO, DT_LEI) "
                             "VALUES (8, 3, NULL, '07', '01', 'Assistência Social', '00012', '2025-03-10')")});
    rodar(TiposCarga::PecasPlanejamento, QStringLiteral("1"), QStringLiteral("00"), QStringLiteral("00"),
          {"ORGAO", "ORGAO_TIPO", "UNIDADE_ORCAMENTARIA"}, QStringLiteral("SEM_PODER"));
    EXPECT_EQ(achados(), QStringList());
    const QByteArray orgao = ler(saida + QStringLiteral("ORGAO.XML"));
    EXPECT_TRUE(orgao.contains(R"(<ROW ORG_Codigo="06" ORG_Nome="SECRETARIA DE SAUDE"/>)"
                               R"(<ROW ORG_Codigo="07" ORG_Nome="SECRETARIA NO 2 DE ACAO SOCIAL"/></ROWDATA>)"))
        << orgao.toStdString();
    const QByteArray tipo = ler(saida + QStringLiteral("ORGAO_TIPO.XML"));
    EXPECT_TRUE(tipo.contains(R"(<ROW ORG_Codigo="06" ORG_Tipo="12"/><ROW ORG_Codigo="07" ORG_Tipo="13"/></ROWDATA>)"))
        << tipo.toStdString();
    const QByteArray unidade = ler(saida + QStringLiteral("UNIDADE_ORCAMENTARIA.XML"));
    EXPECT_TRUE(unidade.contains(R"(<ROW ORG_Codigo="07" UNOR_Codigo="001" UNOR_Nome="Assistência Social" )"
                                 R"(LEI_Numero="00012/2025"/></ROWDATA>)"))
        << unidade.toStdString();
}

// A unit of the approved budget that the unit register lacks is sent with its two findings, not
// left out without a word (the allocations of the budget name it). Rows and texts typed from the
// fixture and the layout's finding table.
TEST_F(BudgetStructure2026, ABudgetUnitMissingFromTheRegisterIsSentAndReported)
{
    carregar("estrutura_planejamento.sql");
    executar({QStringLiteral("INSERT INTO DESORC (DB, EMPRESA, FICHA, PODER, ORGAO, UNIDADE, PROGRAMA, PROJATIV, DOTAC) "
                             "VALUES (3, 1, 8, 1, '02', '05', '0002', '1001', 700.00)")});
    rodar(TiposCarga::PecasPlanejamento, QStringLiteral("1"), QStringLiteral("00"), QStringLiteral("00"),
          {"UNIDADE_ORCAMENTARIA"}, QStringLiteral("SEM_CADASTRO"));
    EXPECT_EQ(achados(), (QStringList{"UNIDADE_ORCAMENTARIA.00001|E|UNIDADE_ORCAMENTARIA|3|Lei da Unidade Orçamentária "
                                      "do Orgão não pode ser vazio (Orgão:02.005 - )",
                                      "UNIDADE_ORCAMENTARIA.00003|E|UNIDADE_ORCAMENTARIA|3|Nome do Orgão não pode ser "
                                      "vazio (Orgão:02.005)"}));
    const QByteArray unidade = ler(saida + QStringLiteral("UNIDADE_ORCAMENTARIA.XML"));
    EXPECT_TRUE(unidade.contains(R"(UNOR_Nome="Departamento de Ensino" LEI_Numero="00012/2025"/><ROW ORG_Codigo="02" )"
                                 R"(UNOR_Codigo="005")"))
        << unidade.toStdString();
}

TEST_F(BudgetStructure2026, FaultsAreRecordedAndEveryRowIsStillWritten)
{
    carregar("estrutura_falhas.sql");
    rodar(TiposCarga::PecasPlanejamento, QStringLiteral("1"), QStringLiteral("00"), QStringLiteral("00"), Arquivos,
          QStringLiteral("FALHAS"));
    const QStringList esperado = {
        "ORGAO.00001|E|ORGAO|1|Nome do Orgão não pode ser vazio (Orgão:05)",
        "ORGAO.00002|E|ORGAO|3|Código do Orgão não pode ser maior que 2 Digitos (Orgão:123)",
        "ORGAO.00003|E|ORGAO|3|Código do Orgão em Duplicidade (Orgão: 123)",
        "ORGAO_TIPO.00001|E|ORGAO_TIPO|1|Tipo do Orgão não pode ser vazio (Orgao:05)",
        "VERIF.LEI.00002|E|PROGRAMA|1|Lei/Ano não pode ser vazio",
        "PROGRAMA.00001|E|PROGRAMA|1|Objetivo do Programa não pode ser vazio",
        "VERIF.LEI.00011|A|UNIDADE_ORCAMENTARIA|0|Lei Não Registrada: 00041 Ano: 2025 Tipo: ",
        "UNIDADE_ORCAMENTARIA.00003|E|UNIDADE_ORCAMENTARIA|3|Nome do Orgão não pode ser vazio (Orgão:05.003)",
        "UNIDADE_ORCAMENTARIA.00002|E|UNIDADE_ORCAMENTARIA|4|Ano da Lei 00040 da Unidade Orçamentária do Orgão não "
        "pode ser vazio (Orgão:12.001)",
        "UNIDADE_ORCAMENTARIA.00001|E|UNIDADE_ORCAMENTARIA|5|Lei da Unidade Orçamentária do Orgão não pode ser vazio "
        "(Orgão:123.001 - Planejamento)",
    };
    EXPECT_EQ(achados(), esperado);
    EXPECT_EQ(erros, 9);
    EXPECT_EQ(advertencias, 1);
    compararComGabarito(QStringLiteral("falhas"), {"ORGAO", "ORGAO_TIPO", "UNIDADE_ORCAMENTARIA", "PROGRAMA"});
    // the file list tells the files with errors
    const auto* orgao = progresso.Buscar(QStringLiteral("ORGAO.XML"));
    ASSERT_TRUE(orgao);
    EXPECT_EQ(orgao->dados.status, QStringLiteral("3 REGISTROS COM ERROS!"));

    // an entity without actions in the plan
    rodar(TiposCarga::PecasPlanejamento, QStringLiteral("2"), QStringLiteral("00"), QStringLiteral("00"),
          {"PROJETO_ATIVIDADE"}, QStringLiteral("FALHAS2"));
    EXPECT_EQ(achados(), (QStringList{"PROJETO_ATIVIDADE.00001|E|PROJETO_ATIVIDADE|0|Projeto Atividade esta sem "
                                      "lançamento e é necessário."}));
    EXPECT_FALSE(QFile::exists(saida + QStringLiteral("PROJETO_ATIVIDADE.XML")));
}

// The demo municipality (db/demo) gives a clean planning and monthly run.
TEST_F(BudgetStructure2026, DemoExerciseRunsWithoutFindings)
{
    {
        fb::Attachment att(db.params());
        for (const char* arquivo : {"000_exercicio.sql", "100_estrutura_orcamento.sql"}) {
            const QString texto = QString::fromUtf8(ler(ORVEK_FONTE("/db/demo/exercicio/") + QString::fromLatin1(arquivo)));
            ASSERT_FALSE(texto.isEmpty()) << arquivo;
            fb::runScript(att, QString(texto).replace(QStringLiteral("@ANO@"), QStringLiteral("2026")),
                          QString::fromLatin1(arquivo));
        }
    }
    auto particao1 = [this](const QString& tipo, const QString& mes, const QString& pastaRun) {
        fbtest::PedidoGeracao p{tipo, QStringLiteral("1"), mes, Arquivos};
        p.particao = 1;
        rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(), pastaRun);
        saida = rodada.saida;
        QStringList linhas;
        for (const auto& l : progresso.linhas)
            linhas << l.arquivo + QLatin1Char('=') + l.dados.registros;
        return linhas;
    };
    EXPECT_EQ(particao1(TiposCarga::PecasPlanejamento, QStringLiteral("00"), QStringLiteral("DEMO_PLA")),
              (QStringList{"ORGAO.XML=3", "ORGAO_TIPO.XML=3", "PROGRAMA.XML=3", "PROJETO_ATIVIDADE.XML=3",
                           "UNIDADE_ORCAMENTARIA.XML=3"}));
    EXPECT_EQ(achados(), QStringList());
    EXPECT_EQ(particao1(TiposCarga::CargaMensal, QStringLiteral("03"), QStringLiteral("DEMO_MES")),
              (QStringList{"ORGAO.XML=1", "ORGAO_TIPO.XML=1", "PROGRAMA.XML=0", "PROJETO_ATIVIDADE.XML=0",
                           "UNIDADE_ORCAMENTARIA.XML=1"}));
    EXPECT_EQ(achados(), QStringList());
    EXPECT_TRUE(ler(saida + QStringLiteral("UNIDADE_ORCAMENTARIA.XML"))
                    .contains(R"(<ROW ORG_Codigo="05" UNOR_Codigo="001" UNOR_Nome="Departamento de Pavimentação" )"
                              R"(LEI_Numero="00031/2026"/>)"));
}

// The packets are read back by the independent reader the build compiles: every file is
// understood, with the rows and the accented texts we meant.
TEST_F(BudgetStructure2026, IndependentReaderReadsEveryFile)
{
    if (fbtest::leitorIndependente().isEmpty())
        ORVEK_FALTA_NO_AMBIENTE("independent packet reader not built (no fpc or no reader source at configure time)");
    carregar("estrutura_planejamento.sql");
    rodar(TiposCarga::PecasPlanejamento, QStringLiteral("1"), QStringLiteral("00"), QStringLiteral("00"), Arquivos,
          QStringLiteral("PLANEJAMENTO"));
    const QList<QPair<QString, int>> linhas
        = {{"ORGAO", 3}, {"ORGAO_TIPO", 4}, {"UNIDADE_ORCAMENTARIA", 3}, {"PROGRAMA", 2}, {"PROJETO_ATIVIDADE", 3}};
    for (const auto& [a, n] : linhas) {
        SCOPED_TRACE(a.toStdString());
        const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(saida + a + QStringLiteral(".XML"));
        ASSERT_TRUE(l.ok) << l.erro.toStdString() << l.saida.toStdString();
        EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(n))) << l.saida.toStdString();
    }
}

} // namespace

} // namespace teste_estruturaorcamento2026
