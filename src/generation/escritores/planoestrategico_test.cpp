// The strategic plan, its December follow-ups and the PPA execution of the 2026
// layout end to end on a real database: the plan fixture with its strategic
// rows (two partitions, two entities) gives hand-written goldens for the
// planning load and the January and December monthly runs, read back by the
// independent reader; the fixture's variants give the rows and findings each
// case asks for.
#include "support/familiabaseteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/moduloalteradoteste.h"
#include "support/planoestrategicoteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/y2026/dmarqs2026.h"
#include "generation/framework/opcoesgeracao.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_planoestrategico {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/planejamento_familia/");
// The folder of the hand-written exchange file of the PPA execution screen.
const QString PastaTroca = Pasta + QStringLiteral("ppaexecucao/");

using familiabase::Ler;

using planoestrategicoteste::Estrategicos;
const QStringList Acompanhamentos
    = {QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM"), QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM"),
       QStringLiteral("PLANO_ESTRAT_INDIC_ACOMPANHAM"), QStringLiteral("PPA_EXECUCAO")};

class PlanoEstrategico2026 : public familiabase::Familia2026
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        carregar(Pasta + QStringLiteral("planejamento.sql"));
        carregar(Pasta + QStringLiteral("estrategico.sql"));
        rodada.ambiente.pastaDados = PastaTroca;
    }

    void rodar(const char* nome, const QString& tipo, const char* entidade, const char* mes, const QStringList& arquivos,
               int particao = 3, const char* ano = "2026")
    {
        fbtest::PedidoGeracao p{tipo, QString::fromLatin1(entidade), QString::fromLatin1(mes), arquivos};
        p.particao = particao;
        p.ano = QString::fromLatin1(ano);
        rodarPedido(nome, p);
    }

    QString achados() const { return rodada.achados().join(QLatin1Char('\n')); }

    // Every file of the run's list finished (none left half done on the form).
    void todasConcluidas() const
    {
        for (const TGravadorProgresso::Linha& l : rodada.progresso.linhas)
            EXPECT_TRUE(l.concluida) << l.arquivo.toStdString();
    }
};

struct Carga
{
    const char* nome; // test name and golden folder
    QString tipo;
    const char* mes;
    QStringList arquivos;   // with goldens
    QStringList semArquivo; // selected, no rows: no file
};

void PrintTo(const Carga& c, std::ostream* os)
{
    *os << c.nome;
}

class PlanoEstrategico2026Carga : public PlanoEstrategico2026, public ::testing::WithParamInterface<Carga>
{};

TEST_P(PlanoEstrategico2026Carga, WritesTheGoldenFiles)
{
    const Carga& c = GetParam();
    rodar(c.nome, c.tipo, "1", c.mes, c.arquivos + c.semArquivo);
    EXPECT_EQ(achados().toStdString(), "");
    todasConcluidas();
    familiabase::ConferirGabaritos(saida, Pasta + QString::fromLatin1(c.nome) + QLatin1Char('/'), c.arquivos);
    for (const QString& a : c.semArquivo)
        EXPECT_FALSE(QFile::exists(saida + a + QStringLiteral(".XML"))) << a.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cargas, PlanoEstrategico2026Carga,
                         ::testing::Values(
                             // The whole plan; the follow-ups belong to December.
                             Carga{"estrategico_planejamento",
                                   TiposCarga::PecasPlanejamento,
                                   "00",
                                   QStringList{QStringLiteral("PLANO_ESTRATEGICO_PPA")} + Estrategicos,
                                   {QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM"),
                                    QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM"),
                                    QStringLiteral("PLANO_ESTRAT_INDIC_ACOMPANHAM")}},
                             // What January's alteration added, in the strategic files and in PPA and LDO.
                             Carga{"estrategico_janeiro", TiposCarga::CargaMensal, "01",
                                   Estrategicos + QStringList{QStringLiteral("PPA"), QStringLiteral("LDO")}, Acompanhamentos},
                             // December: no law adds to the plan; the follow-ups and the execution.
                             Carga{"estrategico_dezembro", TiposCarga::CargaMensal, "12", Acompanhamentos, Estrategicos}),
                         familiabase::PeloNome());

TEST_F(PlanoEstrategico2026, DecemberCopiesTheEvaluationReportUnderTheNameWritten)
{
    rodar("relatorio", TiposCarga::CargaMensal, "1", "12", {QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM")});
    EXPECT_EQ(Ler(saida + QStringLiteral("PEOA_202612_00001.PDF")), QByteArray("%PDF-1.4 avaliacao 0001"));
    // 0002 names its report but holds none.
    EXPECT_FALSE(QFile::exists(saida + QStringLiteral("AVALIACAO_ESCOLA.PDF")));
    EXPECT_EQ(QDir(saida).entryList(QDir::Files).size(), 2);
}

// Variants of the fixture, each run for one file: rows in the file, rows it must
// hold and the findings ("code|kind|file|line|problem") in order.
enum class Troca { Fixture, Ausente, Malformada };

struct Variante : familiabase::VarianteArquivo
{
    QStringList achados;
    int particao = 3;
    const char* ano = "2026";
    Troca troca = Troca::Fixture;
};

class PlanoEstrategico2026Variante : public PlanoEstrategico2026, public ::testing::WithParamInterface<Variante>
{};

TEST_P(PlanoEstrategico2026Variante, WritesWhatTheCaseAsks)
{
    const Variante& v = GetParam();
    alterar(v.sql);
    QTemporaryDir dados;
    if (v.troca != Troca::Fixture) {
        rodada.ambiente.pastaDados = dados.path() + QLatin1Char('/');
        if (v.troca == Troca::Malformada) {
            QFile f(dados.path() + QStringLiteral("/PPAExecucao.XML"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>");
        }
    }
    rodar(v.nome, v.tipo, v.entidade, v.mes, {QString::fromLatin1(v.arquivo)}, v.particao, v.ano);
    todasConcluidas();
    conferirArquivo(QString::fromLatin1(v.arquivo), v.linhas, v.contem);
    // A finding is given whole, or by its start where it quotes the reader's reason.
    const QStringList obtidos = rodada.achados();
    ASSERT_EQ(obtidos.size(), v.achados.size()) << achados().toStdString();
    for (int i = 0; i < obtidos.size(); ++i)
        EXPECT_TRUE(obtidos.at(i).startsWith(v.achados.at(i))) << obtidos.at(i).toStdString();
}

const char* const NaoEncontrado
    = "PPA_EXECUCAO.00001|E|PPA_EXECUCAO|0|Não foi encontrado o PPA Execução cadastrado neste Periodo.";

INSTANTIATE_TEST_SUITE_P(
    Casos, PlanoEstrategico2026Variante,
    ::testing::Values(
        // Every entity: entity 2's row with its law unregistered for it.
        Variante{"ppaEveryEntity",
                 nullptr,
                 TiposCarga::PecasPlanejamento,
                 "0",
                 "00",
                 "PLANO_ESTRATEGICO_PPA",
                 2,
                 {R"(<ROW LEI_Numero="00010/2025" PLNEPPA_Tipo="2"/><ROW LEI_Numero="00010/2025" PLNEPPA_Tipo="2"/>)"},
                 {"VERIF.LEI.00011|A|PLANO_ESTRATEGICO_PPA|0|Lei Não Registrada: 10 Ano: 2025 Tipo: '07'"}},
        // No approved PPA law of the partition (partition 4's is not taken).
        Variante{"ppaWithoutLaw",
                 "DELETE FROM AUTORCAM WHERE TIPOLEI = 'PPA' AND DB = 3",
                 TiposCarga::PecasPlanejamento,
                 "1",
                 "00",
                 "PLANO_ESTRATEGICO_PPA",
                 1,
                 {R"(<ROW PLNEPPA_Tipo="2"/>)"},
                 {"VERIF.LEI.00002|E|PLANO_ESTRATEGICO_PPA|1|Lei/Ano não pode ser vazio"}},
        // After the plan's last year no goal value is sent.
        Variante{"metaAfterThePlan",
                 nullptr,
                 TiposCarga::PecasPlanejamento,
                 "1",
                 "00",
                 "PLANO_ESTRATEGICO_META",
                 3,
                 {R"(META_Codigo="2345" META_Descricao="UN - OBRAS" META_DataFinal="31/12/2029" )"
                  R"(META_UnidadeMedida="UN" META_Quantidade="0.00"/>)"},
                 {},
                 3,
                 "2030"},
        // The plan's third year takes its own column.
        Variante{"metaThirdYear",
                 nullptr,
                 TiposCarga::PecasPlanejamento,
                 "1",
                 "00",
                 "PLANO_ESTRATEGICO_META",
                 3,
                 {R"(META_Codigo="2345" META_Descricao="UN - OBRAS" META_DataFinal="31/12/2029" )"
                  R"(META_UnidadeMedida="UN" META_Quantidade="30.00"/>)"},
                 {},
                 3,
                 "2028"},
        // Every entity: goal 2345 for each entity with an action of programme 0001.
        Variante{"metaEveryEntity",
                 nullptr,
                 TiposCarga::PecasPlanejamento,
                 "0",
                 "00",
                 "PLANO_ESTRATEGICO_META",
                 4,
                 {R"(<ROW OBJ_Codigo="0001" META_Codigo="2345")"},
                 {}},
        // Partition 4 sees only its own plan.
        Variante{"objetivoOtherPartition",
                 nullptr,
                 TiposCarga::PecasPlanejamento,
                 "1",
                 "00",
                 "PLANO_ESTRATEGICO_OBJETIVO",
                 2,
                 {R"(<ROW OBJ_Codigo="0008" OBJ_Descricao="POSTOS" PRG_Codigo="0008"/>)"
                  R"(<ROW OBJ_Codigo="0009" OBJ_Descricao="SAÚDE" PRG_Codigo="0009"/>)"},
                 {},
                 4},
        // March: the action of the alteration 20/2026, moved three times, once.
        Variante{"objetivoMarch",
                 nullptr,
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 "PLANO_ESTRATEGICO_OBJETIVO",
                 1,
                 {R"(<ROW OBJ_Codigo="0002" OBJ_Descricao="ESCOLA" PRG_Codigo="0002"/>)"},
                 {}},
        Variante{"iniciativaMarch",
                 nullptr,
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 "INICIATIVA_PROJETO_ATIVIDADE",
                 1,
                 {R"(<ROW PRAT_Numero="20099" PRG_Codigo="0002" OBJ_Codigo="0002" INIC_Codigo="2005"/>)"},
                 {}},
        // A programme brought by the PPA law itself never goes monthly.
        Variante{"programmeOfThePlan",
                 "UPDATE PLA_PPAPROG SET FK_AUTORCAM_LEIPPA = 3 WHERE PK_PLA_PPAPROG = 2",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 "PLANO_ESTRATEGICO_INDICADOR",
                 0,
                 {},
                 {}},
        // Partition 4's alteration of March (its action 5) is not partition 3's.
        Variante{
            "indicInicMarchOtherPartition", nullptr, TiposCarga::CargaMensal, "1", "03", "PLANO_ESTRAT_INDIC_INIC", 0, {}, {}, 4},
        // Every entity: entity 2's goal reached (4) too.
        Variante{"metaFollowUpEveryEntity",
                 nullptr,
                 TiposCarga::CargaMensal,
                 "0",
                 "12",
                 "PLANO_ESTRAT_META_ACOMPANHAM",
                 2,
                 {R"(<ROW OBJ_Codigo="0001" META_Codigo="2345" PEMA_MesCompetencia="12" PEMA_QtdeAtual="4.00"/>)"},
                 {}},
        // A report name longer than the field: the record's error, no file of another name.
        Variante{"reportNameTooLong",
                 "UPDATE PLA_PPAPROG SET NOME_ARQDIGITAL_TCE = 'AVALIACAO_DAS_ESCOLAS.PDF', ARQDIGITAL = 'x' "
                 "WHERE PK_PLA_PPAPROG = 2",
                 TiposCarga::CargaMensal,
                 "1",
                 "12",
                 "PLANO_ESTRAT_OBJET_ACOMPANHAM",
                 2,
                 {R"(<ROW OBJ_Codigo="0002" PEOA_MesCompetencia="12" PEOA_NomeArqPDF="AVALIACAO_DAS_ESCOLAS"/>)"},
                 {"PLANO_ESTRAT_OBJET_ACOMPANHAM.00001|E|PLANO_ESTRAT_OBJET_ACOMPANHAM|2|O nome do arquivo PDF "
                  "\"AVALIACAO_DAS_ESCOLAS.PDF\" tem mais de 21 caracteres e não cabe no arquivo. Programa: 0002"}},
        // August's rows of entity 1, its month as 8.
        Variante{"execucaoAugust",
                 nullptr,
                 TiposCarga::CargaMensal,
                 "1",
                 "08",
                 "PPA_EXECUCAO",
                 1,
                 {R"(<ROW FN_Codigo="12" SFN_Codigo="361" PRG_Codigo="0001" PRAT_Numero="10001" PPA_Exercicio="2026" )"
                  R"(PPAEX_Competencia="8" PPAEX_PercMetaFinanceira="20.50" PPAEX_PercMetaFisica="10.00"/>)"},
                 {}},
        // Every entity: entity 2's December row too.
        Variante{"execucaoEveryEntity",
                 nullptr,
                 TiposCarga::CargaMensal,
                 "0",
                 "12",
                 "PPA_EXECUCAO",
                 4,
                 {R"(PRAT_Numero="20099" PPA_Exercicio="2026" PPAEX_Competencia="12" PPAEX_PercMetaFinanceira="50.00" )"
                  R"(PPAEX_PercMetaFisica="60.00"/>)"},
                 {}},
        // Outside April, August and December: nothing, and no finding.
        Variante{
            "execucaoNovember", nullptr, TiposCarga::CargaMensal, "1", "11", "PPA_EXECUCAO", 0, {}, {}, 3, "2026", Troca::Ausente},
        Variante{"execucaoWithoutFile",
                 nullptr,
                 TiposCarga::CargaMensal,
                 "1",
                 "12",
                 "PPA_EXECUCAO",
                 0,
                 {},
                 {NaoEncontrado},
                 3,
                 "2026",
                 Troca::Ausente},
        Variante{"execucaoMalformed",
                 nullptr,
                 TiposCarga::CargaMensal,
                 "1",
                 "04",
                 "PPA_EXECUCAO",
                 0,
                 {},
                 {"PPA_EXECUCAO.00002|E|PPA_EXECUCAO|0|O arquivo do PPA Execução não pôde ser lido: "},
                 3,
                 "2026",
                 Troca::Malformada}),
    familiabase::PeloNome());

// November: the December follow-ups and the execution end without rows and
// without findings, each list row finished.
TEST_F(PlanoEstrategico2026, NovemberFinishesTheFollowUpsWithoutRows)
{
    rodar("novembro", TiposCarga::CargaMensal, "1", "11", Acompanhamentos);
    EXPECT_EQ(achados().toStdString(), "");
    ASSERT_EQ(rodada.progresso.linhas.size(), Acompanhamentos.size());
    todasConcluidas();
    EXPECT_TRUE(QDir(saida).entryList(QDir::Files).isEmpty());
}

// December without the exchange file: its error, the follow-ups still written.
TEST_F(PlanoEstrategico2026, DecemberWithoutTheExchangeFileStillWritesTheFollowUps)
{
    QTemporaryDir dados;
    rodada.ambiente.pastaDados = dados.path() + QLatin1Char('/');
    rodar("semTroca", TiposCarga::CargaMensal, "1", "12", Acompanhamentos);
    EXPECT_EQ(achados().toStdString(), NaoEncontrado);
    ASSERT_EQ(rodada.log.Registros().size(), 1);
    EXPECT_EQ(rodada.log.Registros().first().descricao.toStdString(), "ARQUIVO NÃO ENCONTRADO");
    EXPECT_EQ(rodada.log.Registros().first().solucao.toStdString(),
              "Menu Aplic > Lançamento Manual > 17 - PPA > Percentual Atualizado");
    for (const char* a :
         {"PLANO_ESTRAT_META_ACOMPANHAM.XML", "PLANO_ESTRAT_OBJET_ACOMPANHAM.XML", "PLANO_ESTRAT_INDIC_ACOMPANHAM.XML"})
        EXPECT_TRUE(QFile::exists(saida + QString::fromLatin1(a))) << a;
    EXPECT_FALSE(QFile::exists(saida + QStringLiteral("PPA_EXECUCAO.XML")));
    todasConcluidas();
}

// The demo plan (its exercise, budget structure and plan scripts): every
// strategic file with rows in the planning load, the follow-ups in December,
// without findings.
class PlanoEstrategico2026Demo : public PlanoEstrategico2026
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        fb::Attachment att(db.params());
        for (const char* nome :
             {"000_exercicio.sql", "100_estrutura_orcamento.sql", "340_planejamento.sql", "341_plano_estrategico.sql"}) {
            QFile f(ORVEK_DADOS_TESTE("/../../../../db/demo/exercicio/") + QString::fromLatin1(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
            fb::runScript(att, QString::fromUtf8(f.readAll()).replace(QStringLiteral("@ANO@"), QStringLiteral("2026")),
                          QString::fromLatin1(nome));
        }
    }
};

TEST_F(PlanoEstrategico2026Demo, StrategicFilesAndFollowUpsWriteRows)
{
    const QStringList plano = QStringList{QStringLiteral("PLANO_ESTRATEGICO_PPA")} + Estrategicos;
    rodar("demoPlanejamento", TiposCarga::PecasPlanejamento, "1", "00", plano, 1);
    EXPECT_EQ(achados().toStdString(), "");
    for (const QString& a : plano) {
        const QString nome = saida + a + QStringLiteral(".XML");
        EXPECT_GT(Ler(nome).count("<ROW "), 0) << a.toStdString();
        EXPECT_TRUE(fbtest::lerComLeitorIndependente(nome).ok) << a.toStdString();
    }
    EXPECT_TRUE(Ler(saida + QStringLiteral("PLANO_ESTRATEGICO_PPA.XML")).contains(R"(LEI_Numero="01250/2025")"));

    rodar("demoDezembro", TiposCarga::CargaMensal, "1", "12", Acompanhamentos.mid(0, 3), 1);
    EXPECT_EQ(achados().toStdString(), "");
    for (const QString& a : Acompanhamentos.mid(0, 3))
        EXPECT_GT(Ler(saida + a + QStringLiteral(".XML")).count("<ROW "), 0) << a.toStdString();
    EXPECT_TRUE(Ler(saida + QStringLiteral("PEOA_EDUCACAO.PDF")).startsWith("%PDF-1.4"));
}

} // namespace

namespace {

// The whole planning load of the demo exercise (every demo script), as the
// form ticks all its files for the city hall: every file is written (none "not
// generated"), with rows, but PESSOAL (the layout's placeholder) and the
// follow-ups, which belong to December.
using PlanejamentoDemo2026 = familiabase::Demo2026;

TEST_F(PlanejamentoDemo2026, PlanningLoadWritesEveryFile)
{
    rodada.ambiente.pathAplic = ORVEK_FONTE("/db/demo/aplic/");
    QStringList arquivos;
    for (const QString& f : TOpcoesGeracao::NomesFlags())
        if (f.startsWith(QLatin1String("Pla-")))
            arquivos << f.mid(4);
    ASSERT_EQ(arquivos.size(), 36);
    rodarPedido(nullptr, pedido(TiposCarga::PecasPlanejamento, "1", "00", arquivos));
    const QStringList semLinhas
        = {QStringLiteral("PESSOAL"), QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM"),
           QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM"), QStringLiteral("PLANO_ESTRAT_INDIC_ACOMPANHAM")};
    for (const TRegistroLog& r : rodada.log.Registros())
        EXPECT_NE(r.erro, TDmArqs::CodigoArquivoNaoGerado) << r.Arquivo.toStdString();
    // PESSOAL is the layout's placeholder: no list row, no file.
    EXPECT_EQ(rodada.progresso.linhas.size(), 35);
    for (const TGravadorProgresso::Linha& l : rodada.progresso.linhas) {
        EXPECT_TRUE(l.concluida) << l.arquivo.toStdString();
        EXPECT_NE(l.dados.status, TDmArqs::StatusArquivoNaoGerado) << l.arquivo.toStdString();
    }
    for (const QString& a : arquivos) {
        SCOPED_TRACE(a.toStdString());
        const QString nome = rodada.saida + a + QStringLiteral(".XML");
        if (semLinhas.contains(a)) {
            EXPECT_FALSE(QFile::exists(nome));
            continue;
        }
        EXPECT_GT(Ler(nome).count("<ROW "), 0);
        EXPECT_TRUE(fbtest::lerComLeitorIndependente(nome).ok);
    }
}

} // namespace

// The execution file with files without records asked for: outside April,
// August and December, and when the exchange file is missing or unreadable, no
// file is written (not even an empty one) and an earlier run's file of that name
// is gone. Outside the periods the list row ends as a file without records;
// where a finding says why, as not generated under the error's image. April
// with the exchange file but no row of the entity and month writes the empty
// file, as every file without records.
struct ExecucaoSemRegistros
{
    const char* nome;
    const char* mes;
    Troca troca;
    bool arquivo; // PPA_EXECUCAO.XML written
    int achados;
    int imagem;         // the list row's image
    const char* status; // the list row's status
};

void PrintTo(const ExecucaoSemRegistros& c, std::ostream* os)
{
    *os << c.nome;
}

class PlanoEstrategico2026ExecucaoSemRegistros : public PlanoEstrategico2026,
                                                 public ::testing::WithParamInterface<ExecucaoSemRegistros>
{};

TEST_P(PlanoEstrategico2026ExecucaoSemRegistros, WritesNoFileOutsideItsPeriods)
{
    const ExecucaoSemRegistros& c = GetParam();
    QTemporaryDir dados;
    if (c.troca != Troca::Fixture) {
        rodada.ambiente.pastaDados = dados.path() + QLatin1Char('/');
        if (c.troca == Troca::Malformada) {
            QFile f(dados.path() + QStringLiteral("/PPAExecucao.XML"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>");
        }
    }
    const QString destino = pasta.path() + QLatin1Char('/') + QString::fromLatin1(c.nome) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(destino));
    {
        QFile antigo(destino + QStringLiteral("PPA_EXECUCAO.XML"));
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("<DATAPACKET/>");
    }
    fbtest::PedidoGeracao p{
        TiposCarga::CargaMensal, QStringLiteral("1"), QString::fromLatin1(c.mes), {QStringLiteral("PPA_EXECUCAO")}};
    p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
    rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(), QString::fromLatin1(c.nome));
    EXPECT_EQ(rodada.achados().size(), c.achados) << achados().toStdString();
    EXPECT_EQ(QFile::exists(destino + QStringLiteral("PPA_EXECUCAO.XML")), c.arquivo);
    if (c.arquivo) {
        EXPECT_EQ(Ler(destino + QStringLiteral("PPA_EXECUCAO.XML")).count("<ROW "), 0);
    }
    ASSERT_EQ(rodada.progresso.linhas.size(), 1);
    const TGravadorProgresso::Linha& linha = rodada.progresso.linhas.first();
    EXPECT_TRUE(linha.concluida);
    EXPECT_EQ(linha.imagem, c.imagem);
    EXPECT_EQ(linha.dados.status.toStdString(), c.status);
    EXPECT_EQ(linha.dados.registros.toStdString(), "0");
}

INSTANTIATE_TEST_SUITE_P(Casos, PlanoEstrategico2026ExecucaoSemRegistros,
                         ::testing::Values(ExecucaoSemRegistros{"novembro", "11", Troca::Fixture, false, 0,
                                                                IProgressoGeracao::ImagemSemRegistros, ""},
                                           ExecucaoSemRegistros{"marco", "03", Troca::Ausente, false, 0,
                                                                IProgressoGeracao::ImagemSemRegistros, ""},
                                           ExecucaoSemRegistros{"abrilSemTroca", "04", Troca::Ausente, false, 1,
                                                                IProgressoGeracao::ImagemErro, "ARQUIVO NÃO GERADO!"},
                                           ExecucaoSemRegistros{"agostoMalformada", "08", Troca::Malformada, false, 1,
                                                                IProgressoGeracao::ImagemErro, "ARQUIVO NÃO GERADO!"},
                                           ExecucaoSemRegistros{"abrilSemLinhas", "04", Troca::Fixture, true, 0,
                                                                IProgressoGeracao::ImagemSemRegistros, ""}),
                         familiabase::PeloNome());

// November with files without records asked for: the goals' and objectives'
// follow-ups have no place outside December and leave no file (their rows end as
// files without records), while the indicators' follow-up is written without records.
// With the switch set back (the older layouts) the two are written empty too.
using TDmArqs2026Alterado = TModuloAlteradoTeste<&Ano2026>;

struct AcompanhamentoForaDeDezembro
{
    const char* nome;
    bool soEmDezembro;
    QStringList semArquivo; // no file
    QStringList vazios;     // written without records
};

void PrintTo(const AcompanhamentoForaDeDezembro& c, std::ostream* os)
{
    *os << c.nome;
}

class PlanoEstrategico2026AcompanhamentoForaDeDezembro : public PlanoEstrategico2026,
                                                         public ::testing::WithParamInterface<AcompanhamentoForaDeDezembro>
{};

TEST_P(PlanoEstrategico2026AcompanhamentoForaDeDezembro, LeavesTheGoalsAndObjectivesOut)
{
    const AcompanhamentoForaDeDezembro& c = GetParam();
    const QStringList arquivos
        = {QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM"), QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM"),
           QStringLiteral("PLANO_ESTRAT_INDIC_ACOMPANHAM")};
    fbtest::PedidoGeracao p{TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("11"), arquivos};
    p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
    TDmArqs2026Alterado::mudanca
        = [&c](TAnoLayout& v) { v.familias.planoEstrategico.acompanhamentoSoEmDezembro = c.soEmDezembro; };
    rodada.rodar<TDmArqs2026Alterado>(db.params(), p, pasta.path(), QString::fromLatin1(c.nome));
    TDmArqs2026Alterado::mudanca = nullptr;
    EXPECT_EQ(achados().toStdString(), "");
    ASSERT_EQ(rodada.progresso.linhas.size(), arquivos.size());
    todasConcluidas();
    for (const TGravadorProgresso::Linha& l : rodada.progresso.linhas) {
        const QString tag = l.arquivo.chopped(4);
        SCOPED_TRACE(tag.toStdString());
        const bool semArquivo = c.semArquivo.contains(tag);
        EXPECT_EQ(QFile::exists(rodada.saida + l.arquivo), !semArquivo);
        EXPECT_EQ(l.imagem, IProgressoGeracao::ImagemSemRegistros);
        EXPECT_EQ(l.dados.status.toStdString(), "");
        if (!semArquivo) {
            EXPECT_TRUE(c.vazios.contains(tag));
            EXPECT_EQ(Ler(rodada.saida + l.arquivo).count("<ROW "), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, PlanoEstrategico2026AcompanhamentoForaDeDezembro,
                         ::testing::Values(AcompanhamentoForaDeDezembro{"soEmDezembro",
                                                                        true,
                                                                        {QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM"),
                                                                         QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM")},
                                                                        {QStringLiteral("PLANO_ESTRAT_INDIC_ACOMPANHAM")}},
                                           AcompanhamentoForaDeDezembro{"vaziosForaDeDezembro",
                                                                        false,
                                                                        {},
                                                                        {QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM"),
                                                                         QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM"),
                                                                         QStringLiteral("PLANO_ESTRAT_INDIC_ACOMPANHAM")}}),
                         familiabase::PeloNome());

} // namespace teste_planoestrategico
