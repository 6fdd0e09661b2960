// The PPA and LDO files of the 2026 layout end to end on a real database: the
// planning and monthly loads on the family's fixture (two partitions, two
// entities) give hand-written goldens that the independent reader reads; the
// fixture's variants give the rows and findings each case asks for.
#include "support/familiabaseteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_planejamento {

namespace {

using familiabase::Ler;

class Planejamento2026 : public familiabase::Familia2026
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        carregar(ORVEK_DADOS_TESTE("/planejamento_familia/planejamento.sql"));
    }

    // One run of the 2026 module on partition 3 with the given files selected.
    void rodar(const char* nome, const QString& tipo, const char* entidade, const char* mes, const QStringList& arquivos,
               int particao = 3)
    {
        fbtest::PedidoGeracao p{tipo, QString::fromLatin1(entidade), QString::fromLatin1(mes), arquivos};
        p.particao = particao;
        rodarPedido(nome, p);
    }

    QStringList achados() const { return rodada.achados(); }

    // The files of the run equal, byte for byte, the goldens of `pasta` and the
    // independent reader reads each with its rows.
    void compararComGabaritos(const QString& pastaGabaritos, const QStringList& arquivos)
    {
        for (const QString& a : arquivos) {
            SCOPED_TRACE(a.toStdString());
            const QString arquivo = a + QStringLiteral(".XML");
            const QByteArray gabarito
                = Ler(ORVEK_DADOS_TESTE("/planejamento_familia/") + pastaGabaritos + QLatin1Char('/') + arquivo);
            ASSERT_FALSE(gabarito.isEmpty());
            EXPECT_EQ(Ler(saida + arquivo).toStdString(), gabarito.toStdString());
            const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(saida + arquivo);
            EXPECT_TRUE(l.ok) << l.erro.toStdString();
            EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(gabarito.count("<ROW ")))) << l.saida.toStdString();
        }
    }

    TLogGeracao& log = rodada.log;
};

struct Carga
{
    const char* nome; // test name and golden folder
    QString tipo;
    const char* entidade;
    const char* mes;
    QStringList achados; // "code|kind|file|line|problem", in run order
};

void PrintTo(const Carga& c, std::ostream* os)
{
    *os << c.nome;
}

class Planejamento2026Carga : public Planejamento2026, public ::testing::WithParamInterface<Carga>
{};

TEST_P(Planejamento2026Carga, WritesTheGoldenFiles)
{
    const Carga& c = GetParam();
    rodar(c.nome, c.tipo, c.entidade, c.mes, {QStringLiteral("PPA"), QStringLiteral("LDO")});
    EXPECT_EQ(achados().join(QLatin1Char('\n')).toStdString(), c.achados.join(QLatin1Char('\n')).toStdString());
    compararComGabaritos(QString::fromLatin1(c.nome), {QStringLiteral("PPA"), QStringLiteral("LDO")});
}

INSTANTIATE_TEST_SUITE_P(Cargas, Planejamento2026Carga,
                         ::testing::Values(
                             // Entity 1: action 1 (10001, goals of 2028 at zero) and action 3 (20099).
                             Carga{"planejamento",
                                   TiposCarga::PecasPlanejamento,
                                   "1",
                                   "00",
                                   {"PPA..00001|A|PPA|0|Valor da Meta Financeira ou Meta Fisica com Zero."}},
                             // March: action 3, moved three times by the alteration 20/2026, a row
                             // per movement in PPA; the action once in LDO, as its law is in force
                             // from 15/03.
                             Carga{"mensal", TiposCarga::CargaMensal, "1", "03", {}}),
                         familiabase::PeloNome());

TEST_F(Planejamento2026, ZeroGoalWarningNamesTheAction)
{
    rodar("dica", TiposCarga::PecasPlanejamento, "1", "00", {QStringLiteral("PPA")});
    ASSERT_EQ(log.Registros().size(), 1);
    EXPECT_EQ(log.Registros().first().descricao.toStdString(), "PPA.");
    EXPECT_EQ(log.Registros().first().solucao.toStdString(),
              "PPA > Programas do PPA > Programas, rever dados do Programa: 0001 Função: 04 Subfunção: 122 Ação: 10001");
}

// Variants of the fixture, each run for one file: rows in the file, rows it must
// hold and the codes of the findings in order.
using familiabase::Variante;

class Planejamento2026Variante : public Planejamento2026, public ::testing::WithParamInterface<Variante>
{};

TEST_P(Planejamento2026Variante, WritesWhatTheCaseAsks)
{
    const Variante& v = GetParam();
    alterar(v.sql);
    rodar(v.nome, v.tipo, v.entidade, v.mes, {QString::fromLatin1(v.arquivo)});
    conferirArquivo(QString::fromLatin1(v.arquivo), v.linhas, v.contem);
    conferirCodigos(v.codigos);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Planejamento2026Variante,
    ::testing::Values(
        // Every entity: entity 2's action (null first-year physical goal) joins;
        // its law is not registered for entity 2.
        Variante{"ppaEveryEntity",
                 nullptr,
                 TiposCarga::PecasPlanejamento,
                 "0",
                 "00",
                 "PPA",
                 12,
                 {R"(<ROW FN_Codigo="12" SFN_Codigo="361" PRG_Codigo="0001" PPA_Exercicio="2026" PRAT_NUMERO="20099" )"
                  R"(PPA_ValorMetaFinanceira="500.00" PPA_ValorMetaFisica="0.00" LEI_Numero="00010/2025"/>)"},
                 {"PPA..00001", "VERIF.LEI.00011", "PPA..00001", "VERIF.LEI.00011", "VERIF.LEI.00011", "VERIF.LEI.00011"}},
        // Every entity: the law looked up for entity "0" is not registered.
        Variante{"ldoEveryEntity",
                 nullptr,
                 TiposCarga::PecasPlanejamento,
                 "0",
                 "00",
                 "LDO",
                 3,
                 {R"(<ROW PRG_Codigo="0001" FN_Codigo="12" SFN_Codigo="361" PRAT_Numero="20099" )"
                  R"(LDO_ValorMetaFinanceira="500.00" LDO_ValorMetaFisica="0.00" LEI_Numero="00011/2025"/>)"},
                 {"VERIF.LEI.00011"}},
        // No approved PPA law in the partition (partition 4's is not taken): an
        // empty law and its finding on every row.
        Variante{"ppaWithoutLaw",
                 "DELETE FROM AUTORCAM WHERE TIPOLEI = 'PPA' AND DB = 3",
                 TiposCarga::PecasPlanejamento,
                 "1",
                 "00",
                 "PPA",
                 8,
                 {R"(PRAT_NUMERO="10001" PPA_ValorMetaFinanceira="1000.00" PPA_ValorMetaFisica="10.00"/>)"},
                 {"VERIF.LEI.00002", "VERIF.LEI.00002", "VERIF.LEI.00002", "PPA..00001", "VERIF.LEI.00002",
                  "VERIF.LEI.00002", "VERIF.LEI.00002", "VERIF.LEI.00002", "VERIF.LEI.00002"}},
        // No approved LDO law: its finding once, an empty law on every row.
        Variante{"ldoWithoutLaw",
                 "UPDATE AUTORCAM SET FASE = 'Em tramitação' WHERE TIPOLEI = 'LDO' AND DB = 3",
                 TiposCarga::PecasPlanejamento,
                 "1",
                 "00",
                 "LDO",
                 2,
                 {R"(PRAT_Numero="10001" LDO_ValorMetaFinanceira="1000.00" LDO_ValorMetaFisica="10.00"/>)"},
                 {"VERIF.LEI.00003"}},
        // A PPA law number not in the court's register: a warning per row, the number written.
        Variante{"ppaLawNotRegistered",
                 "DELETE FROM ZOVEV_LEI WHERE LEI_NUMERO = '00010'",
                 TiposCarga::PecasPlanejamento,
                 "1",
                 "00",
                 "PPA",
                 8,
                 {R"(LEI_Numero="00010/2025"/>)"},
                 {"VERIF.LEI.00011", "VERIF.LEI.00011", "VERIF.LEI.00011", "PPA..00001", "VERIF.LEI.00011",
                  "VERIF.LEI.00011", "VERIF.LEI.00011", "VERIF.LEI.00011", "VERIF.LEI.00011"}},
        // The alteration of March comes into force in April: no LDO row in March,
        // one in April; the PPA goes by the law's date (March) alone.
        Variante{"ldoInForceNextMonth",
                 "UPDATE AUTORCAM SET DTVIG = DATE '2026-04-02' WHERE PK_AUTORCAM = 5",
                 TiposCarga::CargaMensal,
                 "1",
                 "04",
                 "LDO",
                 1,
                 {R"(PRAT_Numero="20099" LDO_ValorMetaFinanceira="0.00" LDO_ValorMetaFisica="0.00")"},
                 {}},
        Variante{"ldoNotYetInForce",
                 "UPDATE AUTORCAM SET DTVIG = DATE '2026-04-02' WHERE PK_AUTORCAM = 5",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 "LDO",
                 0,
                 {},
                 {}},
        Variante{"ppaOtherMonth", nullptr, TiposCarga::CargaMensal, "1", "04", "PPA", 0, {}, {}},
        // Every entity: entity 2's action, moved by movement 1 and so with its
        // physical changes, its law not registered for entity 2.
        Variante{"alteracaoLdoEveryEntity",
                 nullptr,
                 TiposCarga::CargaMensal,
                 "0",
                 "04",
                 "ALTERACAO_LDO",
                 4,
                 {R"(<ROW FN_Codigo="12" SFN_Codigo="361" PRG_Codigo="0001" PRAT_Numero="20099" ALTLDO_Data="12/03/2026" )"
                  R"(ALTLDO_TipoMetaFinanceira="1" ALTLDO_TipoMetaFisica="1" ALTLDO_ValorMetaFinanceira="70.00" )"
                  R"(ALTLDO_ValorMetaFisica="7.00" LEI_Numero="00020/2026"/>)"},
                 {"VERIF.LEI.00011"}},
        // The alteration law registered with another nature: the rows keep its
        // number, each checked one (the one left out too) warns.
        Variante{"alteracaoLdoLawOfOtherNature",
                 "DELETE FROM ZOVEV_LEI WHERE NATUREZA = '13'",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 "ALTERACAO_LDO",
                 3,
                 {R"(ALTLDO_ValorMetaFisica="7.00" LEI_Numero="00020/2026"/>)"},
                 {"VERIF.LEI.00011", "VERIF.LEI.00011", "VERIF.LEI.00011", "VERIF.LEI.00011"}},
        // A third physical change of movement 1 is the movement's, as the layout
        // joins the indicator changes: 3 more for every action it moves (7 + 3 for
        // action 1 and for action 3, also as included).
        Variante{"alteracaoLdoPhysicalOfTheMovement",
                 "INSERT INTO PLA_PPAINDICADORMOV (DB, FK_PLA_PPAMOV, INDICE1) VALUES (3, 1, 3)",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 "ALTERACAO_LDO",
                 3,
                 {R"(<ROW FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0001" PRAT_Numero="10001" ALTLDO_Data="12/03/2026" )"
                  R"(ALTLDO_TipoMetaFinanceira="1" ALTLDO_TipoMetaFisica="1" ALTLDO_ValorMetaFinanceira="1000.00" )"
                  R"(ALTLDO_ValorMetaFisica="10.00" LEI_Numero="00020/2026"/>)",
                  R"(ALTLDO_TipoMetaFinanceira="1" ALTLDO_TipoMetaFisica="1" ALTLDO_ValorMetaFinanceira="150.00" )"
                  R"(ALTLDO_ValorMetaFisica="10.00")",
                  R"(ALTLDO_TipoMetaFinanceira="4" ALTLDO_TipoMetaFisica="4" ALTLDO_ValorMetaFinanceira="150.00" )"
                  R"(ALTLDO_ValorMetaFisica="10.00")"},
                 {}},
        // The alteration law is the plan's creation in the register: the PPA's
        // included rows keep their computed types; LDO's still go as type 4.
        Variante{"alteracaoPpaOfThePlanLaw",
                 "INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, LEI) VALUES (3, 'PPA', 'NV', '20')",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 "ALTERACAO_PPA",
                 6,
                 {R"(PPA_Exercicio="2029" PRAT_Numero="20099" ALTPPA_Data="12/03/2026" ALTPPA_TipoMetaFinanceira="1" )"
                  R"(ALTPPA_TipoMetaFisica="0" ALTPPA_ValorMetaFinanceira="40.00" ALTPPA_ValorMetaFisica="0.00" )"
                  R"(LEI_Numero="00020/2026"/></ROWDATA>)"},
                 {}},
        Variante{"alteracaoLdoOfThePlanLaw",
                 "INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, LEI) VALUES (3, 'PPA', 'NV', '20')",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 "ALTERACAO_LDO",
                 3,
                 {R"(ALTLDO_TipoMetaFinanceira="4" ALTLDO_TipoMetaFisica="4" ALTLDO_ValorMetaFinanceira="150.00")"},
                 {}},
        // A programme brought by the PPA itself is left out of the monthly PPA.
        Variante{"ppaProgrammeOfThePlan",
                 "UPDATE PLA_PPAPROG SET FK_AUTORCAM_LEIPPA = 3 WHERE PK_PLA_PPAPROG = 2",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 "PPA",
                 0,
                 {},
                 {}}),
    familiabase::PeloNome());

// ---- Plan alterations ---------------------------------------------------------

// March's load of entity 1: the alterations of partition 3 by plan year, each
// action's financial and physical changes summed apart, the movement that
// cancels out left out and the included action sent again with type 4.
TEST_F(Planejamento2026, PlanAlterationsWriteTheGoldenFiles)
{
    const QStringList arquivos = {QStringLiteral("ALTERACAO_LDO"), QStringLiteral("ALTERACAO_PPA")};
    rodar("alteracoes", TiposCarga::CargaMensal, "1", "03", arquivos);
    EXPECT_TRUE(log.Registros().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
    compararComGabaritos(QStringLiteral("mensal"), arquivos);
}

// ---- LDO annexes ---------------------------------------------------------------

const QStringList AnexosLdo = {QStringLiteral("LDO_AMF_META_FISCAL"), QStringLiteral("LDO_AMF_RENUNCIA_REC_AUMEN_DES"),
                               QStringLiteral("LDO_AMF_COMPENSACAO"), QStringLiteral("LDO_ARF_PASSIVO_RISCOS")};

// The planning load of entity 1 writes the four annexes of partition 3 (every
// entity's risks, the exercise's goal lines) as the goldens hold them; the risks' type
// check comes after the walk of partition 3's nine risks and names the last, row 9.
TEST_F(Planejamento2026, LdoAnnexesWriteTheGoldenFiles)
{
    rodar("anexos", TiposCarga::PecasPlanejamento, "1", "00", AnexosLdo);
    EXPECT_EQ(achados().join(QLatin1Char('\n')).toStdString(),
              "LDO_AMF_COMPENSACAO.00001|E|LDO_AMF_COMPENSACAO|2|O conteúdo do campo \"VLR.COMPENSAÇÃO\" deve ser "
              "preenchido ou maior que zero\n"
              "LDO_ARF_PASSIVO_RISCOS.00002|E|LDO_ARF_PASSIVO_RISCOS|9|LDO Passivo Riscos esta sem lançamento de TIPO "
              "\"1\" e é necessário.\n"
              "LDO_ARF_PASSIVO_RISCOS.00002|E|LDO_ARF_PASSIVO_RISCOS|9|LDO Passivo Riscos esta sem lançamento de TIPO "
              "\"99\" e é necessário.");
    ASSERT_EQ(log.Registros().size(), 3);
    EXPECT_EQ(log.Registros().at(0).solucao.toStdString(),
              "Módulo PPA/LDO > Programas LDO > Dig. Anexos > Aba Renuncia Receitas > Campo Compensação");
    EXPECT_EQ(log.Registros().at(1).solucao.toStdString(), "Menu Configurações > Lançto. Manual > 13.00 LDO - Passivo/Riscos");
    compararComGabaritos(QStringLiteral("planejamento"), AnexosLdo);
}

// Compensations that cannot be held against a waiver file leave no file, also
// when files without records are asked for: an empty one would say the waivers
// have no compensation. The list row ends as not generated, under the error.
TEST_F(Planejamento2026, CompensationWithoutWaiverFileWritesNoEmptyFile)
{
    fbtest::PedidoGeracao p{
        TiposCarga::PecasPlanejamento, QStringLiteral("1"), QStringLiteral("00"), {QStringLiteral("LDO_AMF_COMPENSACAO")}};
    p.particao = 3;
    p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
    rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(), QStringLiteral("semRenuncias"));
    ASSERT_EQ(achados().size(), 1);
    EXPECT_TRUE(achados().first().startsWith(QStringLiteral("LDO_AMF_COMPENSACAO.00003|E|LDO_AMF_COMPENSACAO|0|")))
        << achados().first().toStdString();
    EXPECT_FALSE(QFile::exists(rodada.saida + QStringLiteral("LDO_AMF_COMPENSACAO.XML")));
    ASSERT_EQ(rodada.progresso.linhas.size(), 1);
    EXPECT_TRUE(rodada.progresso.linhas.first().concluida);
    EXPECT_EQ(rodada.progresso.linhas.first().dados.status.toStdString(), "ARQUIVO NÃO GERADO!");
}

// Variants of the annex tables, each run on the files it names: the rows of
// each file, texts the files hold and the codes of the findings in order.
struct VarianteAnexo
{
    const char* nome;
    const char* sql; // statements separated by ";" (or nullptr)
    QStringList arquivos;
    QList<std::pair<const char*, int>> linhas;
    QStringList contem; // "FILE|text"
    QStringList codigos;
};

void PrintTo(const VarianteAnexo& v, std::ostream* os)
{
    *os << v.nome;
}

class Planejamento2026Anexo : public Planejamento2026, public ::testing::WithParamInterface<VarianteAnexo>
{};

TEST_P(Planejamento2026Anexo, WritesWhatTheCaseAsks)
{
    const VarianteAnexo& v = GetParam();
    if (v.sql)
        executarCada(QString::fromUtf8(v.sql));
    rodar(v.nome, TiposCarga::PecasPlanejamento, "1", "00", v.arquivos);
    for (const auto& [arquivo, linhas] : v.linhas) {
        const QByteArray conteudo = Ler(saida + QString::fromLatin1(arquivo) + QStringLiteral(".XML"));
        EXPECT_EQ(conteudo.count("<ROW "), linhas) << arquivo << "\n" << conteudo.toStdString();
    }
    conferirTrechos(v.contem);
    conferirCodigos(v.codigos);
}

const QStringList TiposExigidos
    = {"LDO_ARF_PASSIVO_RISCOS.00002", "LDO_ARF_PASSIVO_RISCOS.00002", "LDO_ARF_PASSIVO_RISCOS.00002",
       "LDO_ARF_PASSIVO_RISCOS.00002", "LDO_ARF_PASSIVO_RISCOS.00002", "LDO_ARF_PASSIVO_RISCOS.00002",
       "LDO_ARF_PASSIVO_RISCOS.00002", "LDO_ARF_PASSIVO_RISCOS.00002", "LDO_ARF_PASSIVO_RISCOS.00002"};

INSTANTIATE_TEST_SUITE_P(
    Casos, Planejamento2026Anexo,
    ::testing::Values(
        // No waivers for the year: the waiver file's two rows of no information;
        // no compensation and no finding.
        VarianteAnexo{
            "noWaivers",
            "DELETE FROM LDO_RENUNCIA WHERE DB = 3",
            {"LDO_AMF_RENUNCIA_REC_AUMEN_DES", "LDO_AMF_COMPENSACAO"},
            {{"LDO_AMF_RENUNCIA_REC_AUMEN_DES", 2}, {"LDO_AMF_COMPENSACAO", 0}},
            {R"(LDO_AMF_RENUNCIA_REC_AUMEN_DES|<ROW LEI_Numero="00011/2025" LAMFRRAD_Tipo="1" LAMFRRAD_NumSequencial="1" LAMFRRAD_Valor="0.00" LAMFRRAD_Descricao="SEM INFORMAÇÃO"/><ROW LEI_Numero="00011/2025" LAMFRRAD_Tipo="2" LAMFRRAD_NumSequencial="1" LAMFRRAD_Valor="0.00" LAMFRRAD_Descricao="SEM INFORMAÇÃO"/>)"},
            {}},
        // The compensations alone, with no waiver file in the folder: a finding,
        // no rows, and the run goes on to the risks.
        VarianteAnexo{"compensationWithoutWaiverFile",
                      nullptr,
                      {"LDO_AMF_COMPENSACAO", "LDO_ARF_PASSIVO_RISCOS"},
                      {{"LDO_AMF_COMPENSACAO", 0}, {"LDO_ARF_PASSIVO_RISCOS", 9}},
                      {},
                      {"LDO_AMF_COMPENSACAO.00003", "LDO_ARF_PASSIVO_RISCOS.00002", "LDO_ARF_PASSIVO_RISCOS.00002"}},
        // No goal lines at all: 45 rows, every amount zero; the compared goals by
        // value type, then goal type.
        VarianteAnexo{
            "noGoalLines",
            "DELETE FROM LDO_META; DELETE FROM LDO_COMPARADA",
            {"LDO_AMF_META_FISCAL"},
            {{"LDO_AMF_META_FISCAL", 45}},
            {R"(LDO_AMF_META_FISCAL|<ROW LEI_Numero="00011/2025" TMF_Codigo="1" TVMF_Codigo="1" LAMF_Valor="0.00"/>)",
             R"(LDO_AMF_META_FISCAL|TMF_Codigo="5" TVMF_Codigo="7" LAMF_Valor="0.00"/><ROW LEI_Numero="00011/2025" TMF_Codigo="1" TVMF_Codigo="8" LAMF_Valor="0.00"/>)",
             R"(LDO_AMF_META_FISCAL|TMF_Codigo="5" TVMF_Codigo="9" LAMF_Valor="0.00"/></ROWDATA>)"},
            {}},
        // Two compared lines: fifteen rows for each.
        VarianteAnexo{
            "twoComparedLines",
            "INSERT INTO LDO_COMPARADA (DB, ANO, COD, VANO1, VANO2, VANO3) VALUES (3, '2026', 8, 1, 2, 3)",
            {"LDO_AMF_META_FISCAL"},
            {{"LDO_AMF_META_FISCAL", 60}},
            {R"(LDO_AMF_META_FISCAL|<ROW LEI_Numero="00011/2025" TMF_Codigo="5" TVMF_Codigo="9" LAMF_Valor="1.00"/></ROWDATA>)"},
            {}},
        // No risk in the partition: the empty annex and every required type.
        VarianteAnexo{"noRisks",
                      "DELETE FROM ZOVEV_LDORISCO WHERE DB = 3",
                      {"LDO_ARF_PASSIVO_RISCOS"},
                      {{"LDO_ARF_PASSIVO_RISCOS", 0}},
                      {},
                      QStringList{"LDO_ARF_PASSIVO_RISCOS.00001"} + TiposExigidos},
        // Types 1 and 99 added: every required type is there.
        VarianteAnexo{
            "everyRequiredType",
            "INSERT INTO ZOVEV_LDORISCO (DB, EMPRESA, CODIGO, TIPO, PASSIVO, VALOR) VALUES (3, 1, 20, 1, 'DÍVIDA', 1);"
            "INSERT INTO ZOVEV_LDORISCO (DB, EMPRESA, CODIGO, TIPO, PASSIVO, VALOR) VALUES (3, 1, 21, 99, 'OUTROS', 99)",
            {"LDO_ARF_PASSIVO_RISCOS"},
            {{"LDO_ARF_PASSIVO_RISCOS", 11}},
            {R"(LDO_ARF_PASSIVO_RISCOS|<ROW LEI_Numero="00011/2025" TPC_Codigo="99" LARFPR_DescricaoPassivo="OUTROS" LARFPR_Valor="99.00"/></ROWDATA>)"},
            {}},
        // No approved LDO law: its finding once per file, the rows still
        // written and the compensations still found in the waiver file.
        VarianteAnexo{"withoutLaw",
                      "UPDATE AUTORCAM SET FASE = 'Em tramitação' WHERE TIPOLEI = 'LDO' AND DB = 3",
                      AnexosLdo,
                      {{"LDO_AMF_META_FISCAL", 45},
                       {"LDO_AMF_RENUNCIA_REC_AUMEN_DES", 3},
                       {"LDO_AMF_COMPENSACAO", 2},
                       {"LDO_ARF_PASSIVO_RISCOS", 9}},
                      {},
                      {"VERIF.LEI.00003", "VERIF.LEI.00003", "VERIF.LEI.00003", "LDO_AMF_COMPENSACAO.00001",
                       "VERIF.LEI.00003", "LDO_ARF_PASSIVO_RISCOS.00002", "LDO_ARF_PASSIVO_RISCOS.00002"}}),
    familiabase::PeloNome());

// A waiver file left by an earlier run of another law: no waiver is found in it,
// each one says so, and no compensation is sent.
TEST_F(Planejamento2026, CompensationAgainstTheWaiversOfAnotherLaw)
{
    rodar("outraLei", TiposCarga::PecasPlanejamento, "1", "00", {QStringLiteral("LDO_AMF_RENUNCIA_REC_AUMEN_DES")});
    ASSERT_TRUE(log.Registros().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
    executar(QStringLiteral("UPDATE AUTORCAM SET LEI = '12' WHERE PK_AUTORCAM = 4"));
    executar(QStringLiteral("INSERT INTO ZOVEV_LEI (DB, CODIGO, EMPRESA, LEI_NUMERO, LEI_ANO, NATUREZA) "
                            "VALUES (3, 9, 1, '00012', '2025', '06')"));
    rodar("outraLei", TiposCarga::PecasPlanejamento, "1", "00", {QStringLiteral("LDO_AMF_COMPENSACAO")});
    EXPECT_EQ(achados().join(QLatin1Char('\n')).toStdString(),
              "LDO_AMF_COMPENSACAO.00002|E|LDO_AMF_COMPENSACAO|1|Lançamento não encontrado no XML "
              "LDO_AMF_RENUNCIA_REC_AUMEN_DES (Lei/Tipo/NºSeq.: 00012/2025/1/3)\n"
              "LDO_AMF_COMPENSACAO.00002|E|LDO_AMF_COMPENSACAO|2|Lançamento não encontrado no XML "
              "LDO_AMF_RENUNCIA_REC_AUMEN_DES (Lei/Tipo/NºSeq.: 00012/2025/1/5)");
    EXPECT_EQ(Ler(saida + QStringLiteral("LDO_AMF_COMPENSACAO.XML")).count("<ROW "), 0);
}

// The demo plan (its exercise, budget structure and plan scripts): both files
// with rows in the planning load and the March alteration's action in the
// monthly load.
class Planejamento2026Demo : public Planejamento2026
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        fb::Attachment att(db.params());
        for (const char* nome : {"000_exercicio.sql", "100_estrutura_orcamento.sql", "340_planejamento.sql",
                                 "346_ldo_anexos.sql", "347_alteracoes_plano.sql"}) {
            QFile f(ORVEK_DADOS_TESTE("/../../../../db/demo/exercicio/") + QString::fromLatin1(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
            fb::runScript(att, QString::fromUtf8(f.readAll()).replace(QStringLiteral("@ANO@"), QStringLiteral("2026")),
                          QString::fromLatin1(nome));
        }
    }
};

TEST_F(Planejamento2026Demo, PlanningAndMarchWriteRows)
{
    const QStringList arquivos = {QStringLiteral("PPA"), QStringLiteral("LDO")};
    rodar("demoPlanejamento", TiposCarga::PecasPlanejamento, "1", "00", arquivos, 1);
    EXPECT_TRUE(log.Registros().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
    const QByteArray ppa = Ler(saida + QStringLiteral("PPA.XML"));
    const QByteArray ldo = Ler(saida + QStringLiteral("LDO.XML"));
    EXPECT_GT(ppa.count("<ROW "), 0);
    EXPECT_EQ(ppa.count("<ROW ") % 4, 0) << "four plan years per action";
    EXPECT_EQ(ppa.count("<ROW "), 4 * ldo.count("<ROW "));
    EXPECT_TRUE(ppa.contains("LEI_Numero=\"01250/2025\"")) << ppa.toStdString();
    EXPECT_TRUE(ldo.contains("LEI_Numero=\"01262/2025\"")) << ldo.toStdString();

    rodar("demoMensal", TiposCarga::CargaMensal, "1", "03", arquivos, 1);
    EXPECT_TRUE(log.Registros().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
    const QByteArray ppaMes = Ler(saida + QStringLiteral("PPA.XML"));
    EXPECT_EQ(ppaMes.count("<ROW "), 1) << ppaMes.toStdString();
    EXPECT_TRUE(ppaMes.contains("PRG_Codigo=\"0004\" PPA_Exercicio=\"2026\" PRAT_NUMERO=\"20003\"")) << ppaMes.toStdString();
    EXPECT_EQ(Ler(saida + QStringLiteral("LDO.XML")).count("<ROW "), 1);
}

// March's alteration: the raised action and the brought one (changed and
// included) in the first year; the brought one in each plan year in the PPA.
TEST_F(Planejamento2026Demo, MarchAlterationsWriteRows)
{
    rodar("demoAlteracoes", TiposCarga::CargaMensal, "1", "03",
          {QStringLiteral("ALTERACAO_LDO"), QStringLiteral("ALTERACAO_PPA")}, 1);
    EXPECT_TRUE(log.Registros().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
    const QByteArray ldo = Ler(saida + QStringLiteral("ALTERACAO_LDO.XML"));
    EXPECT_EQ(ldo.count("<ROW "), 3) << ldo.toStdString();
    EXPECT_TRUE(ldo.contains(R"(ALTLDO_Data="12/03/2026" ALTLDO_TipoMetaFinanceira="1" ALTLDO_TipoMetaFisica="1" )"
                             R"(ALTLDO_ValorMetaFinanceira="5000.00" ALTLDO_ValorMetaFisica="1.00" LEI_Numero="00040/2026")"))
        << ldo.toStdString();
    const QByteArray ppa = Ler(saida + QStringLiteral("ALTERACAO_PPA.XML"));
    EXPECT_EQ(ppa.count("<ROW "), 9) << ppa.toStdString();
    EXPECT_EQ(ppa.count(R"(PRG_Codigo="0004" PPA_Exercicio="2029" PRAT_Numero="20003")"), 2) << ppa.toStdString();
    for (const char* a : {"ALTERACAO_LDO.XML", "ALTERACAO_PPA.XML"})
        EXPECT_TRUE(fbtest::lerComLeitorIndependente(saida + QString::fromLatin1(a)).ok) << a;
}

TEST_F(Planejamento2026Demo, LdoAnnexesWriteRowsWithoutFindings)
{
    rodar("demoAnexos", TiposCarga::PecasPlanejamento, "1", "00", AnexosLdo, 1);
    EXPECT_TRUE(log.Registros().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
    for (const auto& [arquivo, linhas] : {std::pair{"LDO_AMF_META_FISCAL", 45},
                                          {"LDO_AMF_RENUNCIA_REC_AUMEN_DES", 3},
                                          {"LDO_AMF_COMPENSACAO", 2},
                                          {"LDO_ARF_PASSIVO_RISCOS", 9}}) {
        const QString nome = saida + QString::fromLatin1(arquivo) + QStringLiteral(".XML");
        EXPECT_EQ(Ler(nome).count("<ROW "), linhas) << arquivo;
        EXPECT_TRUE(fbtest::lerComLeitorIndependente(nome).ok) << arquivo;
    }
    EXPECT_TRUE(Ler(saida + QStringLiteral("LDO_AMF_META_FISCAL.XML"))
                    .contains(R"(LEI_Numero="01262/2025" TMF_Codigo="4" TVMF_Codigo="1" LAMF_Valor="-300000.00")"));
}

} // namespace

} // namespace teste_planejamento
