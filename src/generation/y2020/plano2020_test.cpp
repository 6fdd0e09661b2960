// The plan, guidelines and strategic-plan files of the 2020 layout on a real database
// (testdata/plano2020/plano.sql: the plan 2018-2021 in its third year, the LDO of 2020, two
// programmes with budget lines of 2019 and 2020) and the waivers' packet LDORENUNCIA.XML the
// user puts in the run's folder: goldens typed by hand from the 2020 field tables and read back
// by the independent reader, and each switch of the year set back to the 2021 value, which the
// 2020 expectation must fail.
#include "support/caminhosteste.h"
#include "support/moduloalteradoteste.h"
#include "support/planoteste.h"
#include "support/rodadagabaritoteste.h"
#include "app/packet/datapacket.h"
#include "app/packet/packetwriter.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2020/dmarqs2020.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_plano2020 {

namespace {

using TDmArqs2020Alterado = TModuloAlteradoTeste<&Ano2020>;

// Goal 6 of programme 4, the programme of February's law 1130, brought by March's law 1110; goal 1
// of programme 1, which has no line outside the budget, given February's law.
const QStringList MetasDeOutroMes = {
    QStringLiteral("INSERT INTO PPA_METAS (DB, CODMETA, CODPROG, CODLEI, DESCRICAO, UNIDADE, INDICER, INDICEF, ANO1, "
                   "ANO2, ANO3, ANO4) VALUES (3, 6, 4, 21, 'Obras iniciadas', 'UNIDADE', 1, 6, 0, 0, 3, 6)"),
    QStringLiteral("UPDATE PPA_METAS SET CODLEI = 23 WHERE CODMETA = 1 AND DB = 3"),
};

// Action 6 of programme 4, which February's law 1130 included (its changes from 05/03), registered
// as an alteration of that law ('AL'), not as an included action.
const QStringList AcaoNaoIncluida = {
    QStringLiteral("INSERT INTO PPA_ACOES (DB, CODACAO, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, TIPO_LANC, CODPROG, "
                   "CODLEI, ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4, ORGAO, CATEGORIA) "
                   "VALUES (3, 6, 1, '15', '451', '2006', 'AL', 4, 23, 0, 0, 50, 0, 0, 0, 1, 0, '02', '4')"),
};

// The waivers as the user keeps them: amount, tax and a compensation written by hand.
struct LinhaRenuncia
{
    double vano1;
    const char* tributo;
    const char* compe;
};

const QList<LinhaRenuncia> CincoRenuncias = {
    {1200.5, "Isenção de IPTU para aposentados", "1.500,00"},
    {300, "Redução de ISS", "a definir"},
    {80, "Remissão de taxas", "R$ 250,5"},
    {45, "Anistia de multas", "2.000"},
    {10, "Desconto do IPTU à vista", "1500.50"},
};

void gravarRenuncias(const QString& pasta, const QList<LinhaRenuncia>& linhas)
{
    DataPacket p({{QStringLiteral("vano1"), PacketFieldType::Float},
                  {QStringLiteral("TRIBUTO"), PacketFieldType::WideString, 255},
                  {QStringLiteral("COMPE"), PacketFieldType::WideString, 100}});
    for (const LinhaRenuncia& l : linhas) {
        const int r = p.appendRow();
        p.setValue(r, 0, l.vano1);
        p.setValue(r, 1, QString::fromUtf8(l.tributo));
        p.setValue(r, 2, QString::fromUtf8(l.compe));
    }
    savePacketFile(p, pasta + QStringLiteral("/LDORENUNCIA.XML"));
}

// The execution screen's exchange file with December's percentages of action 2001.
void gravarExecucao(const QString& pasta)
{
    DataPacket p({{QStringLiteral("Empresa"), PacketFieldType::Integer},
                  {QStringLiteral("FN_Codigo"), PacketFieldType::String, 2},
                  {QStringLiteral("SFN_Codigo"), PacketFieldType::String, 3},
                  {QStringLiteral("PRG_Codigo"), PacketFieldType::String, 4},
                  {QStringLiteral("PRAT_Numero"), PacketFieldType::String, 5},
                  {QStringLiteral("PPA_Exercicio"), PacketFieldType::String, 4},
                  {QStringLiteral("PPA_Competencia"), PacketFieldType::String, 2},
                  {QStringLiteral("PPA_VALOR"), PacketFieldType::Float},
                  {QStringLiteral("PPA_META"), PacketFieldType::Float},
                  {QStringLiteral("PPAEX_PercMetaFinanceira"), PacketFieldType::Float},
                  {QStringLiteral("PPAEX_PercMetaFisica"), PacketFieldType::Float}});
    const int r = p.appendRow();
    const QVariantList valores = {1, "04", "122", "0001", "2001", "2020", "12", 300.0, 3.0, 45.5, 30.0};
    for (int i = 0; i < valores.size(); ++i)
        p.setValue(r, i, valores.at(i));
    savePacketFile(p, pasta + QStringLiteral("/PPAExecucao.XML"));
}

// The project/activity option of the run and the year's switch that makes the files follow it.
struct Opcoes
{
    bool projetoPelaOpcao = true;
    QString zeroADireita = QStringLiteral("N");
    // "0": every entity.
    QString entidade = QStringLiteral("1");
};

class Rodada : public fbtest::RodadaGabarito
{
public:
    explicit Rodada(const QStringList& mudancas = {})
        : RodadaGabarito(ORVEK_DADOS_TESTE("/plano2020/plano.sql"), ORVEK_DADOS_TESTE("/plano2020/"), 2020, mudancas)
    {
    }

    // A run of entity 1 with the run's project/activity option; `troca` changes the year's value
    // (besides the project/activity switch, which the 2020 value sets for the budget files).
    void rodar(const QString& tipo, const char* mes, const QStringList& arquivos, const Opcoes& o = {},
               const std::function<void(TAnoLayout&)>& troca = nullptr)
    {
        fbtest::PedidoGeracao p{tipo, o.entidade, QString::fromLatin1(mes), arquivos};
        p.ano = QStringLiteral("2020");
        const int m = p.mes.toInt();
        p.dia = m >= 1 && m <= 12 ? QString::number(QDate(2020, m, 1).daysInMonth()) : QStringLiteral("00");
        p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
        p.valores.insert(QStringLiteral("ZeroADireitaNoProjetoAtividade"), o.zeroADireita);
        TDmArqs2020Alterado::mudanca = [o, troca](TAnoLayout& v) {
            v.politica.projetoAtividadePelaOpcao = o.projetoPelaOpcao;
            if (troca)
                troca(v);
        };
        rodada.rodar<TDmArqs2020Alterado>(db.params(), p, pasta.path());
        TDmArqs2020Alterado::mudanca = nullptr;
    }

    void planejamento(const QStringList& arquivos, const Opcoes& o = {},
                      const std::function<void(TAnoLayout&)>& troca = nullptr)
    {
        rodar(TiposCarga::PecasPlanejamento, "00", arquivos, o, troca);
    }

    // The findings of a code as "kind|file|line|problem".
    QStringList doCodigo(const QString& codigo) const
    {
        QStringList l;
        for (const TRegistroLog& r : rodada.log.Registros())
            if (r.erro == codigo)
                l << QStringLiteral("%1|%2|%3|%4").arg(r.tipo, r.Arquivo).arg(r.linha).arg(r.problema);
        return l;
    }
};

TEST(Plano2020, PlanningLoadWritesThePlanAndTheGuidelinesOfThePlansThirdYear)
{
    Rodada r;
    r.planejamento({QStringLiteral("PPA"), QStringLiteral("LDO")});
    ASSERT_TRUE(r.rodada.resultado);
    r.conferir(QStringLiteral("planejamento"), QStringLiteral("PPA"));
    r.conferir(QStringLiteral("planejamento"), QStringLiteral("LDO"));
    // Action 2's 2021 has neither value nor goal: left out with its warning.
    EXPECT_EQ(r.achados(QStringLiteral("PPA..00001")).size(), 1) << r.rodada.achados().join('\n').toStdString();
    EXPECT_TRUE(r.achados(QStringLiteral("VERIF.LEI")).isEmpty()) << r.rodada.achados().join('\n').toStdString();
}

// The LDO law typed with a word before its number is checked and sent by its digits (00980/2019,
// registered with nature 06: no finding), where the layout would pass the text as typed, report the
// law as not registered and send "Lei 980/20".
TEST(Plano2020, TheGuidelinesLawTypedWithAWordGoesByItsDigits)
{
    Rodada r({QStringLiteral("UPDATE PPA_CADASTRO SET LEI = 'Lei 980' WHERE DB = 3 AND MODULO = 'LDO'")});
    r.planejamento({QStringLiteral("LDO")});
    ASSERT_TRUE(r.rodada.resultado);
    const QByteArray ldo = r.rodada.arquivo(QStringLiteral("LDO.XML"));
    EXPECT_EQ(ldo.count("LEI_Numero=\"00980/2019\""), 2) << ldo.toStdString();
    EXPECT_TRUE(r.achados(QStringLiteral("VERIF.LEI")).isEmpty()) << r.rodada.achados().join('\n').toStdString();
}

// A run for every entity ("0") sends every entity's guidelines actions, not none.
TEST(Plano2020, TheGuidelinesOfARunForEveryEntityHaveEveryEntitysActions)
{
    Rodada r;
    Opcoes todas;
    todas.entidade = QStringLiteral("0");
    r.planejamento({QStringLiteral("LDO")}, todas);
    ASSERT_TRUE(r.rodada.resultado);
    const QByteArray ldo = r.rodada.arquivo(QStringLiteral("LDO.XML"));
    EXPECT_EQ(ldo.count("<ROW "), 2) << ldo.toStdString();
    EXPECT_TRUE(ldo.contains("PRAT_Numero=\"02001\" LDO_ValorMetaFinanceira=\"300.00\"")) << ldo.toStdString();
    EXPECT_TRUE(ldo.contains("PRAT_Numero=\"02002\" LDO_ValorMetaFinanceira=\"30.00\"")) << ldo.toStdString();
}

// April's guidelines take the actions included by laws in force (1110 of 15/03 on project 1004,
// and 1090 of 01/02 on project 2003) in the order of their project/activity: 1004 before 2003,
// though 2003's law was registered first (the newer years' order, by the law, sends 2003 first).
TEST(Plano2020, TheMonthsGuidelinesActionsGoInTheOrderOfTheirProject)
{
    const QStringList leiAnterior
        = {QStringLiteral("INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, CODLEI, LEI, DTLEI, DTINIALT) "
                          "VALUES (3, 'PPA', 'IN', 20, '1090', '2020-01-30', '2020-02-01')"),
           QStringLiteral("INSERT INTO PPA_ACOES (DB, CODACAO, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, TIPO_LANC, "
                          "CODPROG, CODLEI, ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4, ORGAO, CATEGORIA) "
                          "VALUES (3, 6, 1, '12', '361', '2003', 'IN', 2, 20, 0, 0, 40, 0, 0, 0, 4, 0, '02', '3')")};
    const std::string acao1004 = "<ROW PRG_Codigo=\"0001\" FN_Codigo=\"04\" SFN_Codigo=\"122\" PRAT_Numero=\"01004\" "
                                 "LDO_ValorMetaFinanceira=\"99.00\" LDO_ValorMetaFisica=\"9.00\" "
                                 "LEI_Numero=\"00980/2019\"/>";
    const std::string acao2003 = "<ROW PRG_Codigo=\"0002\" FN_Codigo=\"12\" SFN_Codigo=\"361\" PRAT_Numero=\"02003\" "
                                 "LDO_ValorMetaFinanceira=\"40.00\" LDO_ValorMetaFisica=\"4.00\" "
                                 "LEI_Numero=\"00980/2019\"/>";
    const auto linhas = [&leiAnterior](bool peloProjeto) {
        Rodada r(leiAnterior);
        r.rodar(TiposCarga::CargaMensal, "04", {QStringLiteral("LDO")}, {},
                [peloProjeto](TAnoLayout& v) { v.familias.ldo.acoesMensaisPeloProjetoAtividade = peloProjeto; });
        EXPECT_TRUE(r.rodada.resultado);
        const QByteArray ldo = r.rodada.arquivo(QStringLiteral("LDO.XML"));
        return ldo.mid(ldo.indexOf("<ROWDATA>")).toStdString();
    };
    EXPECT_EQ(linhas(true), "<ROWDATA>" + acao1004 + acao2003 + "</ROWDATA></DATAPACKET>");
    EXPECT_EQ(linhas(false), "<ROWDATA>" + acao2003 + acao1004 + "</ROWDATA></DATAPACKET>");
}

// February's initiatives: the actions of the month's law 1130 in the programme it included.
TEST(Plano2020, FebruaryWritesTheInitiativesOfTheIncludedProgramme)
{
    const QStringList arquivos = {QStringLiteral("PLANO_ESTRATEGICO_INICIATIVA"), QStringLiteral("PLANO_ESTRAT_INDIC_INIC")};
    Rodada r;
    r.rodar(TiposCarga::CargaMensal, "02", arquivos);
    ASSERT_TRUE(r.rodada.resultado);
    for (const QString& tag : arquivos)
        r.conferir(QStringLiteral("fevereiro"), tag);
}

// February's goals and indicators are those of the goals whose own law is of February, in a
// programme with a new line: goal 5 of law 1130, not goal 6 of the same programme and March's law,
// nor goal 1 of February's law in a programme without a new line.
TEST(Plano2020, FebruaryWritesTheGoalsOfTheMonthsLawsInProgrammesWithANewLine)
{
    Rodada r(MetasDeOutroMes);
    r.rodar(TiposCarga::CargaMensal, "02", {tagsplano::Meta, tagsplano::Indicador});
    ASSERT_TRUE(r.rodada.resultado);
    r.conferir(QStringLiteral("fevereiro_metas"), tagsplano::Meta);
    r.conferir(QStringLiteral("fevereiro_metas"), tagsplano::Indicador);
}

// March's initiatives' projects are the actions the laws whose changes start in March included,
// not another action of the programme law 1130 included.
TEST(Plano2020, MarchWritesTheProjectsOfTheIncludedActionsOnly)
{
    Rodada r(AcaoNaoIncluida);
    r.rodar(TiposCarga::CargaMensal, "03", {QStringLiteral("INICIATIVA_PROJETO_ATIVIDADE")});
    ASSERT_TRUE(r.rodada.resultado);
    r.conferir(QStringLiteral("marco_iniciativas"), QStringLiteral("INICIATIVA_PROJETO_ATIVIDADE"));
}

// March's inclusion by law 1110, of neither the plan's nor the guidelines' own law: kinds "4",
// the law checked under the natures 14 and 13.
TEST(Plano2020, MarchWritesTheInclusionInThePlanAndTheGuidelinesAlterations)
{
    Rodada r;
    r.rodar(TiposCarga::CargaMensal, "03", {QStringLiteral("ALTERACAO_PPA"), QStringLiteral("ALTERACAO_LDO")});
    ASSERT_TRUE(r.rodada.resultado);
    r.conferir(QStringLiteral("marco"), QStringLiteral("ALTERACAO_PPA"));
    r.conferir(QStringLiteral("marco"), QStringLiteral("ALTERACAO_LDO"));
    EXPECT_TRUE(r.rodada.achados().isEmpty()) << r.rodada.achados().join('\n').toStdString();
}

// The project/activity number of every plan file follows the run's option where the year says
// so: 2001 is 20001 with "S", 02001 without; with the switch off the court code 12345 of its
// register (2002 and March's 1004, which have none, by the rule: 20002, 10004).
TEST(Plano2020, TheProjectNumberFollowsTheRunsOption)
{
    struct Caso
    {
        const char* nome;
        Opcoes opcoes;
        const char *projeto2001, *projeto2002, *projeto1004;
    };
    const QList<Caso> casos = {
        {"opção S", {true, QStringLiteral("S")}, "20001", "20002", "10004"},
        {"opção N", {true, QStringLiteral("N")}, "02001", "02002", "01004"},
        {"pelo cadastro", {false, QStringLiteral("N")}, "12345", "20002", "10004"},
    };
    const QStringList arquivos = {QStringLiteral("PPA"), QStringLiteral("LDO"), QStringLiteral("PROJETO_ATIVIDADE"),
                                  QStringLiteral("INICIATIVA_PROJETO_ATIVIDADE")};
    const QStringList doMes = {QStringLiteral("PPA"), QStringLiteral("ALTERACAO_PPA"), QStringLiteral("ALTERACAO_LDO"),
                               QStringLiteral("INICIATIVA_PROJETO_ATIVIDADE")};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Rodada m;
        m.rodar(TiposCarga::CargaMensal, "03", doMes, c.opcoes);
        ASSERT_TRUE(m.rodada.resultado);
        for (const QString& tag : doMes) {
            const QByteArray xml = m.rodada.arquivo(tag + QStringLiteral(".XML"));
            const QByteArray numero = QByteArray("=\"") + c.projeto1004 + '"';
            EXPECT_TRUE(xml.contains(numero)) << tag.toStdString() << "\n" << xml.toStdString();
        }
        // December's execution percentages keep the accounting code of the project.
        Rodada d;
        QTemporaryDir dados;
        gravarExecucao(dados.path());
        d.rodada.ambiente.pastaDados = dados.path() + QLatin1Char('/');
        d.rodar(TiposCarga::CargaMensal, "12", {QStringLiteral("PPA_EXECUCAO")}, c.opcoes);
        ASSERT_TRUE(d.rodada.resultado);
        const QByteArray execucao = d.rodada.arquivo(QStringLiteral("PPA_EXECUCAO.XML"));
        const QByteArray numeroExecucao = QByteArray("PRAT_Numero=\"") + c.projeto2001 + '"';
        EXPECT_TRUE(execucao.contains(numeroExecucao)) << execucao.toStdString();

        Rodada r;
        r.planejamento(arquivos, c.opcoes);
        ASSERT_TRUE(r.rodada.resultado);
        for (const QString& tag : arquivos) {
            const QByteArray xml = r.rodada.arquivo(tag + QStringLiteral(".XML"));
            SCOPED_TRACE(tag.toStdString());
            for (const char* numero : {c.projeto2001, c.projeto2002}) {
                const QByteArray campo = QByteArray("=\"") + numero + '"';
                const QByteArray minusculo = QByteArray("PRAT_Numero") + campo;
                const QByteArray maiusculo = QByteArray("PRAT_NUMERO") + campo;
                EXPECT_TRUE(xml.contains(minusculo) || xml.contains(maiusculo)) << numero << "\n" << xml.toStdString();
            }
        }
    }
}

// A project/activity and programme whose first plan action (entity 1's, organ 02) names another
// organ than entity 2's own action of them (organ 05): entity 2's planning file still sends the
// project, under the first action's organ, and reports nothing missing. Row typed from the
// fixture: project 2001 by the option (02001), programme 0001, the project's name and type 2.
TEST(Plano2020, AProjectWhoseFirstActionIsAnotherEntitysIsStillSent)
{
    Rodada r({QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CGC, COD_TCE, TIPO) "
                             "VALUES (3, 2, 'CAMARA MUNICIPAL', '15024018000290', '1111102', 2)"),
              QStringLiteral("INSERT INTO PPA_ACOES (DB, CODACAO, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, TIPO_LANC, "
                             "CODPROG, CODLEI, ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4, ORGAO, CATEGORIA) "
                             "VALUES (3, 9, 2, '01', '031', '2001', 'NV', 1, 1, 5, 5, 5, 5, 1, 1, 1, 1, '05', '3')")});
    Opcoes camara;
    camara.entidade = QStringLiteral("2");
    r.planejamento({QStringLiteral("PROJETO_ATIVIDADE")}, camara);
    ASSERT_TRUE(r.rodada.resultado);
    EXPECT_EQ(r.doCodigo(QStringLiteral("PROJETO_ATIVIDADE.00001")), QStringList());
    const QByteArray xml = r.rodada.arquivo(QStringLiteral("PROJETO_ATIVIDADE.XML"));
    EXPECT_TRUE(xml.contains(R"(<ROW PRAT_Numero="02001" PRG_Codigo="0001" ORG_Codigo="02" )"
                             R"(PRAT_Descricao="Manutenção do gabinete" PRAT_Objetivo="Manutenção do gabinete" )"
                             R"(PRUM_Codigo="2001" TPRAT_Codigo="2"/>)"))
        << xml.toStdString();
}

// The waivers and their compensations come from the packet of the run's folder: five waivers
// numbered by position and the kind-2 row; each compensation's amount read as a Brazilian
// amount, one without an amount sent as 0.00 with its error, which names the row of the LDO's
// law the reference was read from (1), not the waiver's position (2).
TEST(Plano2020, WaiversAndCompensationsComeFromThePacketOfTheRunsFolder)
{
    Rodada r;
    gravarRenuncias(r.pasta.path(), CincoRenuncias);
    r.planejamento({tagsplano::Renuncia, tagsplano::Compensacao});
    ASSERT_TRUE(r.rodada.resultado);
    r.conferir(QStringLiteral("planejamento"), tagsplano::Renuncia);
    r.conferir(QStringLiteral("planejamento"), tagsplano::Compensacao);
    EXPECT_EQ(r.doCodigo(QStringLiteral("LDO_AMF_COMPENSACAO.00001")).join('\n').toStdString(),
              "E|LDO_AMF_COMPENSACAO|1|O conteúdo do campo \"COMPENSAÇÃO\" deve ser preenchido ou maior que zero");
    EXPECT_EQ(r.rodada.achados().size(), 1) << r.rodada.achados().join('\n').toStdString();
}

// Without the packet, or with an empty one: the two filler rows and no compensation, and no
// finding. With the packet but without the waiver file to compare with: the compensation's
// error and no rows, and the run goes on.
TEST(Plano2020, WaiversWithoutThePacketOrWithoutTheWaiverFile)
{
    const QByteArray fillers = "<ROW LEI_Numero=\"00980/2019\" LAMFRRAD_Tipo=\"1\" LAMFRRAD_NumSequencial=\"1\" "
                               "LAMFRRAD_Valor=\"0.00\" LAMFRRAD_Descricao=\"SEM INFORMAÇÃO\"/><ROW "
                               "LEI_Numero=\"00980/2019\" LAMFRRAD_Tipo=\"2\" LAMFRRAD_NumSequencial=\"1\" "
                               "LAMFRRAD_Valor=\"0.00\" LAMFRRAD_Descricao=\"SEM INFORMAÇÃO\"/></ROWDATA>";
    for (const bool pacoteVazio : {false, true}) {
        SCOPED_TRACE(pacoteVazio ? "pacote vazio" : "sem pacote");
        Rodada r;
        if (pacoteVazio)
            gravarRenuncias(r.pasta.path(), {});
        r.planejamento({tagsplano::Renuncia, tagsplano::Compensacao});
        ASSERT_TRUE(r.rodada.resultado);
        const QByteArray renuncia = r.rodada.arquivo(tagsplano::Renuncia + QStringLiteral(".XML"));
        EXPECT_EQ(renuncia.count("<ROW "), 2);
        EXPECT_TRUE(renuncia.contains(fillers)) << renuncia.toStdString();
        EXPECT_EQ(r.rodada.arquivo(tagsplano::Compensacao + QStringLiteral(".XML")).count("<ROW "), 0);
        EXPECT_TRUE(r.rodada.achados().isEmpty()) << r.rodada.achados().join('\n').toStdString();
    }

    Rodada r;
    gravarRenuncias(r.pasta.path(), CincoRenuncias);
    r.planejamento({tagsplano::Compensacao, QStringLiteral("LDO")});
    ASSERT_TRUE(r.rodada.resultado);
    EXPECT_EQ(r.rodada.arquivo(tagsplano::Compensacao + QStringLiteral(".XML")).count("<ROW "), 0);
    const QStringList erro = r.doCodigo(QStringLiteral("LDO_AMF_COMPENSACAO.00003"));
    ASSERT_EQ(erro.size(), 1) << r.rodada.achados().join('\n').toStdString();
    EXPECT_TRUE(erro.first().startsWith(QStringLiteral("E|LDO_AMF_COMPENSACAO|0|Não foi possível ler o XML "
                                                       "LDO_AMF_RENUNCIA_REC_AUMEN_DES")))
        << erro.first().toStdString();
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("LDO.XML")).count("<ROW "), 2);
}

// A waivers' packet without one of its columns ends the run with its reason.
TEST(Plano2020, AWaiversPacketWithoutItsColumnsEndsTheRun)
{
    Rodada r;
    DataPacket p({{QStringLiteral("vano1"), PacketFieldType::Float}, {QStringLiteral("TRIBUTO"), PacketFieldType::String, 50}});
    p.setValue(p.appendRow(), 0, 10.0);
    savePacketFile(p, r.pasta.path() + QStringLiteral("/LDORENUNCIA.XML"));
    QString erro;
    try {
        r.planejamento({tagsplano::Renuncia});
    } catch (const ErroGeracao& e) {
        erro = e.mensagem();
    }
    EXPECT_TRUE(erro.startsWith(QStringLiteral("O arquivo das renúncias de receita "))) << erro.toStdString();
    EXPECT_TRUE(erro.endsWith(QStringLiteral("LDORENUNCIA.XML não tem a coluna \"COMPE\"."))) << erro.toStdString();
}

// December's follow-ups: every goal of a programme with a line with its third-year quantity (a
// zero one with its warning), the indicators of the exercise's lines, and every objective's
// report under the court name it keeps (one without a name empty, with its warning).
TEST(Plano2020, DecemberFollowsTheGoalsOfThePlansThirdYearAndTheReportsByTheirCourtNames)
{
    const QStringList arquivos
        = {tagsplano::MetaAcompanhamento, tagsplano::IndicadorAcompanhamento, tagsplano::ObjetivoAcompanhamento};
    Rodada r;
    r.rodar(TiposCarga::CargaMensal, "12", arquivos);
    ASSERT_NO_FATAL_FAILURE(planoteste::ConferirAcompanhamentosComRelatorio(r, arquivos, QStringLiteral("PEOA_PROG2.PDF")));
    QStringList esperados = {
        QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM.00001|A|PLANO_ESTRAT_META_ACOMPANHAM|2|A Quantidade no "
                       "acompanhamento das metas de cada objetivo não pode ser zero!"),
        QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM.00001|A|PLANO_ESTRAT_OBJET_ACOMPANHAM|1|Não há Arquivo PDF "
                       "relacionado ao acompanhamento do programa 0001"),
        QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM.00001|A|PLANO_ESTRAT_OBJET_ACOMPANHAM|3|Não há Arquivo PDF "
                       "relacionado ao acompanhamento do programa 0004"),
    };
    EXPECT_EQ(r.rodada.achados().join('\n').toStdString(), esperados.join('\n').toStdString());
    for (const TRegistroLog& l : r.rodada.log.Registros()) {
        if (l.erro == QLatin1String("PLANO_ESTRAT_META_ACOMPANHAM.00001")) {
            EXPECT_EQ(l.solucao.toStdString(),
                      "Verifique em Módulo PPA > Programa: 0001 alterar quantidades da Meta: Atos publicados no prazo");
        }
    }

    Rodada n;
    n.rodar(TiposCarga::CargaMensal, "11", arquivos);
    ASSERT_TRUE(n.rodada.resultado);
    for (const QString& tag : arquivos)
        EXPECT_EQ(n.rodada.arquivo(tag + QStringLiteral(".XML")).count("<ROW "), 0) << tag.toStdString();
    EXPECT_TRUE(n.rodada.achados().isEmpty()) << n.rodada.achados().join('\n').toStdString();
}

// ---- each switch of the year set back to the 2021 value fails the 2020 expectation ----

TEST(Chaves2020Plano, EachSwitchSetBackTo2021FailsThe2020Expectation)
{
    const QString zeroAcao2 = QStringLiteral("UPDATE PPA_ACOES SET ANO3 = 0, META3 = 0 WHERE CODACAO = 2 AND DB = 3");
    const QString ldoZero = QStringLiteral("UPDATE PPA_PARAMETRO SET LDO_ZERO = 'S' WHERE DB = 3");
    const QStringList dezembro
        = {tagsplano::MetaAcompanhamento, tagsplano::IndicadorAcompanhamento, tagsplano::ObjetivoAcompanhamento};
    struct CasoChave
    {
        const char* chave;
        std::function<void(TAnoLayout&)> mudar;
        QStringList mudancas; // of the fixture
        QString tipo;
        const char* mes;
        const char* subpasta;
        QStringList arquivos;
        // Besides the goldens: the findings the 2020 value records.
        QString achado;
    };
    const QList<CasoChave> casos = {
        {"anexosLdo.fonteRenuncia",
         [](TAnoLayout& v) { v.familias.anexosLdo.fonteRenuncia = TFonteRenunciaLdo::Tabela; },
         {},
         TiposCarga::PecasPlanejamento,
         "00",
         "planejamento",
         {tagsplano::Renuncia},
         {}},
        {"ldo.ldoZeroParametro",
         [](TAnoLayout& v) { v.familias.ldo.ldoZeroParametro = false; },
         {ldoZero},
         TiposCarga::PecasPlanejamento,
         "00",
         "ldozero",
         {QStringLiteral("LDO")},
         {}},
        {"ldo.janeiroComoNovo",
         [](TAnoLayout& v) { v.familias.ldo.janeiroComoNovo = false; },
         {},
         TiposCarga::CargaMensal,
         "01",
         "janeiro",
         {QStringLiteral("LDO")},
         {}},
        {"ldo.valoresNaCargaMensal",
         [](TAnoLayout& v) { v.familias.ldo.valoresNaCargaMensal = false; },
         {},
         TiposCarga::CargaMensal,
         "01",
         "janeiro",
         {QStringLiteral("LDO")},
         {}},
        {"ldo.testeZeroEmTodaCarga",
         [](TAnoLayout& v) { v.familias.ldo.testeZeroEmTodaCarga = false; },
         {zeroAcao2},
         TiposCarga::CargaMensal,
         "01",
         "janeiro_zero",
         {QStringLiteral("LDO")},
         {}},
        {"planoEstrategico.colunaMetaAcompanhamento",
         [](TAnoLayout& v) { v.familias.planoEstrategico.colunaMetaAcompanhamento = QStringLiteral("ANO1"); },
         {},
         TiposCarga::CargaMensal,
         "12",
         "dezembro",
         {tagsplano::MetaAcompanhamento},
         {}},
        {"planoEstrategico.avisoMetaAcompanhamentoZero",
         [](TAnoLayout& v) { v.familias.planoEstrategico.avisoMetaAcompanhamentoZero = false; },
         {},
         TiposCarga::CargaMensal,
         "12",
         "dezembro",
         {tagsplano::MetaAcompanhamento},
         QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM.00001")},
        {"planoEstrategico.indicadorAcompanhamentoDoExercicio",
         [](TAnoLayout& v) { v.familias.planoEstrategico.indicadorAcompanhamentoDoExercicio = false; },
         {},
         TiposCarga::CargaMensal,
         "12",
         "dezembro",
         {tagsplano::IndicadorAcompanhamento},
         {}},
        {"planoEstrategico.iniciativasDoProgramaIncluido",
         [](TAnoLayout& v) { v.familias.planoEstrategico.iniciativasDoProgramaIncluido = false; },
         {},
         TiposCarga::CargaMensal,
         "02",
         "fevereiro",
         {QStringLiteral("PLANO_ESTRATEGICO_INICIATIVA")},
         {}},
        {"planoEstrategico.iniciativaProjetoSoAcaoIncluida",
         [](TAnoLayout& v) { v.familias.planoEstrategico.iniciativaProjetoSoAcaoIncluida = false; },
         AcaoNaoIncluida,
         TiposCarga::CargaMensal,
         "03",
         "marco_iniciativas",
         {QStringLiteral("INICIATIVA_PROJETO_ATIVIDADE")},
         {}},
        {"planoEstrategico.metasPelaLeiDaMeta (goals)",
         [](TAnoLayout& v) { v.familias.planoEstrategico.metasPelaLeiDaMeta = false; },
         MetasDeOutroMes,
         TiposCarga::CargaMensal,
         "02",
         "fevereiro_metas",
         {tagsplano::Meta},
         {}},
        {"planoEstrategico.metasPelaLeiDaMeta (indicators)",
         [](TAnoLayout& v) { v.familias.planoEstrategico.metasPelaLeiDaMeta = false; },
         MetasDeOutroMes,
         TiposCarga::CargaMensal,
         "02",
         "fevereiro_metas",
         {tagsplano::Indicador},
         {}},
        {"planoEstrategico.relatorioObjetivoPelaPosicao",
         [](TAnoLayout& v) { v.familias.planoEstrategico.relatorioObjetivoPelaPosicao = true; },
         {},
         TiposCarga::CargaMensal,
         "12",
         "dezembro",
         {tagsplano::ObjetivoAcompanhamento},
         {}},
        {"planoEstrategico.relatorioSemNomeAvisado",
         [](TAnoLayout& v) { v.familias.planoEstrategico.relatorioSemNomeAvisado = false; },
         {},
         TiposCarga::CargaMensal,
         "12",
         "dezembro",
         {tagsplano::ObjetivoAcompanhamento},
         QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM.00001")},
    };
    for (const CasoChave& c : casos) {
        SCOPED_TRACE(c.chave);
        for (const bool alterado : {false, true}) {
            Rodada r(c.mudancas);
            gravarRenuncias(r.pasta.path(), CincoRenuncias);
            r.rodar(c.tipo, c.mes, c.arquivos, {}, alterado ? c.mudar : nullptr);
            bool esperado = r.rodada.resultado;
            for (const QString& tag : c.arquivos)
                esperado = esperado && r.igualAoGabarito(QString::fromLatin1(c.subpasta), tag);
            if (!c.achado.isEmpty())
                esperado = esperado && !r.doCodigo(c.achado).isEmpty();
            EXPECT_EQ(esperado, !alterado) << (alterado ? "2021 value" : "2020 value");
        }
    }
}

} // namespace

} // namespace teste_plano2020
