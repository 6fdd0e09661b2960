// The pension fund's year-end files of the 2026 layout on a real database: the
// fixture's exercise end to end (hand-written goldens, PDFs from the database and
// from the stand-in file service), the run's choices (unit option, every entity,
// an entity that is no fund) and the demo's full year-end load.
#include "support/ambienteteste.h"
#include "support/familiabaseteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/escritores/encerramento.h"
#include "support/servicoarquivosteste.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_encerramento {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/encerramento_familia/");

QByteArray pdf(const char* conteudo)
{
    return QByteArray("%PDF-1.4\n% ") + conteudo + "\n%%EOF\n";
}

using familiabase::Ler;

QString juntar(const QStringList& l)
{
    return l.join(QLatin1Char('\n'));
}

// One fixture database for the runs that only read it.
class Encerramento2026 : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        base = std::make_unique<fbtest::TempDatabase>();
        fb::Attachment att(base->params());
        fb::runScriptFile(att, Pasta + QStringLiteral("encerramento.sql"));
    }
    static void TearDownTestSuite() { base.reset(); }

    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    void rodar(const fb::ConnectParams& params, const QString& entidade, const QString& subpasta,
               const QMap<QString, QString>& valores = {})
    {
        fbtest::PedidoGeracao p{TiposCarga::Encerramento, entidade, QStringLiteral("13"), ArquivosEncerramento()};
        p.valores = valores;
        p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
        rodada.rodar<TAnoDoValor<Ano2026>>(params, p, pasta.path(), subpasta);
    }

    // Every file of the family equal to its golden and read back by the
    // independent reader; the PDFs beside them exactly these, nothing else.
    void conferir(const QMap<QString, QByteArray>& pdfs)
    {
        QStringList esperados;
        for (const QString& a : ArquivosEncerramento()) {
            SCOPED_TRACE(a.toStdString());
            const QString arquivo = a + QStringLiteral(".XML");
            const QByteArray gabarito = Ler(Pasta + QStringLiteral("exercicio/") + arquivo);
            ASSERT_FALSE(gabarito.isEmpty());
            EXPECT_EQ(rodada.arquivo(arquivo).toStdString(), gabarito.toStdString());
            const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(rodada.saida + arquivo);
            EXPECT_TRUE(l.ok) << l.erro.toStdString();
            esperados << arquivo;
        }
        familiabase::ConferirPasta(rodada.saida, pdfs, esperados);
        for (const auto& l : rodada.progresso.linhas) {
            EXPECT_TRUE(l.concluida) << l.arquivo.toStdString();
            EXPECT_NE(l.dados.status, TDmArqs::StatusArquivoNaoGerado) << l.arquivo.toStdString();
        }
    }

    // The rows of a written file.
    int linhas(const char* arquivo) const { return int(rodada.arquivo(QString::fromLatin1(arquivo)).count("<ROW ")); }

    static std::unique_ptr<fbtest::TempDatabase> base;
    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;
};

std::unique_ptr<fbtest::TempDatabase> Encerramento2026::base;

// From the database, under a workstation in English: the fund's rows of 2026 in
// partition 3 only (the city hall's, 2025's and partition 4's stay out, the
// results included), each expense once with the partition's detail level, dates
// as day/month/year, and the six stored PDFs of the census, the agreement and the
// answer (the feasibility study among them) beside the files.
TEST_F(Encerramento2026, TheFundsExerciseFromTheDatabase)
{
    {
        const fbtest::LocalPadraoTeste ingles(QLocale(QLocale::English, QLocale::UnitedStates));
        rodar(base->params(), QStringLiteral("5"), QStringLiteral("banco"));
    }
    EXPECT_TRUE(rodada.resultado);
    EXPECT_EQ(juntar(rodada.achados()).toStdString(), "");
    conferir({{QStringLiteral("CRP_2026_00001.PDF"), pdf("CENSO 2026")},
              {QStringLiteral("TERMO_2026_001.PDF"), pdf("TERMO 21")},
              {QStringLiteral("DEMONST_2026_01.PDF"), pdf("DEMONSTRATIVO 21")},
              {QStringLiteral("QEST_PARCEL_01.PDF"), pdf("PARCELA 41")},
              {QStringLiteral("QEST_NORMAT_01.PDF"), pdf("NORMATIVO 41")},
              {QStringLiteral("QEST_VIAB_01.PDF"), pdf("VIABILIDADE 41")}});
    // The pension fund's two empty files step through the partition's CADCLI for the progress only.
    EXPECT_TRUE(rodada.progresso.sql.join(QLatin1Char('\n')).contains(QStringLiteral("SELECT * FROM CADCLI C WHERE C.DB = 3")));
}

// The run's choices, on the same rows.
TEST_F(Encerramento2026, RunChoices)
{
    // The unit with its "0" after it.
    rodar(base->params(), QStringLiteral("5"), QStringLiteral("direita"),
          {{QStringLiteral("ZeroADireitaNaUnidade"), QStringLiteral("S")}});
    const QByteArray despesas = rodada.arquivo(QStringLiteral("RPPS_RN122020_DESPESAS_ADMINISTRATIVAS.XML"));
    EXPECT_TRUE(despesas.contains("<ROW ORG_Codigo=\"05\" UNOR_Codigo=\"010\" FN_Codigo=\"09\"")) << despesas.toStdString();
    EXPECT_TRUE(despesas.contains("<ROW ORG_Codigo=\"05\" UNOR_Codigo=\"020\" FN_Codigo=\"09\"")) << despesas.toStdString();

    // Every entity ("0"): the files filtered on our side take the partition's rows
    // of every entity; the rates and the questionnaire, which ask for the entity in
    // their query, only entity 0's (none here).
    rodar(base->params(), QStringLiteral("0"), QStringLiteral("todas"));
    EXPECT_TRUE(rodada.resultado);
    const struct
    {
        const char* arquivo;
        int linhas;
    } casos[] = {
        {"RPPS_RN122020_LOTACIONOGRAMA.XML", 2},         {"RPPS_RN122020_APORTESREALIZADOS.XML", 2},
        {"RPPS_RN122020_CERTREGULARIDADEPREV.XML", 2},   {"RPPS_RN122020_RESULTADOS.XML", 1},
        {"RPPS_RN122020_ALIQUOTASCONTRIBPREVID.XML", 0}, {"RPPS_RN122020_QUESTIONARIO.XML", 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(linhas(c.arquivo), c.linhas) << c.arquivo;

    // The city hall (not a fund) gets the same two empty files, without reading CADCLI.
    rodar(base->params(), QStringLiteral("1"), QStringLiteral("prefeitura"));
    for (const char* a : {"DEMONSTRATIVO_COMPLEMENTAR_INVESTIMENTOS.XML", "RPPS_RN122020_DECISOESTCE.XML"})
        EXPECT_EQ(rodada.arquivo(QString::fromLatin1(a)), Ler(Pasta + QStringLiteral("exercicio/") + QString::fromLatin1(a)))
            << a;
    EXPECT_FALSE(rodada.progresso.sql.join(QLatin1Char('\n')).contains(QStringLiteral("FROM CADCLI C")));
    EXPECT_EQ(linhas("RPPS_RN122020_LOTACIONOGRAMA.XML"), 1);
}

// With the file service: the rows with a file identifier download; nothing, an
// empty answer and a failure are errors of the row (both PDFs of the agreement
// fail on the same line), the records are written all the same and no notice is
// recorded.
TEST(Encerramento2026Servico, DownloadsAndTheirFailures)
{
    fbtest::TempDatabase db;
    {
        fb::Attachment att(db.params());
        fb::runScriptFile(att, Pasta + QStringLiteral("encerramento.sql"));
        fb::runScript(att, QStringLiteral("INSERT INTO INTEGRACAO (DB, SISTEMA, CAMPO, VALOR) "
                                          "VALUES (3, 'DB_ANEXOS', 'INTEGRADO', 'S');"));
    }
    TServicoArquivosTeste servico;
    servico.SemArquivo(901);
    servico.Falha(911, QStringLiteral("tempo esgotado"));
    servico.Arquivo(912, QByteArray());
    servico.Arquivo(921, pdf("PARCELA 41 (servico)"));
    servico.SemArquivo(922);
    servico.Falha(923, QStringLiteral("sem conexão"));
    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;
    rodada.ambiente.baixarArquivo = servico.Baixar();
    fbtest::PedidoGeracao p{TiposCarga::Encerramento, QStringLiteral("5"), QStringLiteral("13"), ArquivosEncerramento()};
    rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path());

    const QStringList esperados
        = {"RPPS_RN122020_CENSORECADPROVAVIDA.00001|E|RPPS_RN122020_CENSORECADPROVAVIDA|1|API. Não retornou o pdf do "
           "exercício n.º 2026 Exercício n.º 2026",
           "RPPS_RN122020_PARCELAMENTOSVIGENTES.00001|E|RPPS_RN122020_PARCELAMENTOSVIGENTES|1|API. Falha ao recuperar o "
           "pdf: \"tempo esgotado\"! Exercício n.º 2026",
           "RPPS_RN122020_PARCELAMENTOSVIGENTES.00002|E|RPPS_RN122020_PARCELAMENTOSVIGENTES|1|API. Não retornou o pdf do "
           "Parcelamento de 8888888 Exercício n.º 2026",
           "RPPS_RN122020_QUESTIONARIO.00003|E|RPPS_RN122020_QUESTIONARIO|1|API. Não retornou o pdf do Ato Normativo. "
           "Quest: n.º 5 Exercício n.º 2026",
           "RPPS_RN122020_QUESTIONARIO.00007|E|RPPS_RN122020_QUESTIONARIO|1|API. Falha ao recuperar o pdf: \"sem "
           "conexão\"! Exercício n.º 2026"};
    EXPECT_EQ(juntar(rodada.achados()).toStdString(), juntar(esperados).toStdString());
    QStringList titulosDicas;
    for (const TRegistroLog& r : rodada.log.Registros())
        titulosDicas << r.descricao + QLatin1Char('|') + r.solucao;
    titulosDicas.removeDuplicates();
    EXPECT_EQ(juntar(titulosDicas).toStdString(), "RPPS_RN122020_CENSORECADPROVAVIDA|Configurações de Integrações\n"
                                                  "RPPS_RN122020_PARCELAMENTOSVIGENTES|Configurações de Integrações\n"
                                                  "RPPS_RN122020_QUESTIONARIO|Configurações de Integrações");
    EXPECT_EQ(servico.Pedidos(), (QList<qint64>{901, 911, 912, 921, 922, 923}));

    QStringList pdfs = QDir(rodada.saida).entryList({QStringLiteral("*.PDF")}, QDir::Files);
    EXPECT_EQ(pdfs.join(QLatin1Char(' ')).toStdString(), "QEST_PARCEL_01.PDF");
    EXPECT_EQ(rodada.arquivo(QStringLiteral("QEST_PARCEL_01.PDF")), pdf("PARCELA 41 (servico)"));
    for (const char* a : {"RPPS_RN122020_CENSORECADPROVAVIDA.XML", "RPPS_RN122020_PARCELAMENTOSVIGENTES.XML",
                          "RPPS_RN122020_QUESTIONARIO.XML"})
        EXPECT_EQ(rodada.arquivo(QString::fromLatin1(a)), Ler(Pasta + QStringLiteral("exercicio/") + QString::fromLatin1(a)))
            << a;
}

// The demo's fund: the whole year-end load, every file ticked, every file produced,
// nothing "not produced", no finding on the fund's files, and each file read back by
// the independent reader. The demo's compensation request, consultancy and agreement
// are the city hall's: its run writes those three files (and the instalments).
using Encerramento2026Demo = familiabase::Demo2026;

TEST_F(Encerramento2026Demo, TheWholeYearEndLoad)
{
    QStringList todos;
    for (const TItemDespacho& item : Ano2026().despacho.value(TiposCarga::Encerramento))
        if (!item.marcador)
            todos << item.tag;
    ASSERT_EQ(todos.size(), 28);
    const QStringList daPrefeitura
        = {QStringLiteral("RPPS_RN122020_COMPENSACAOPREV"), QStringLiteral("RPPS_RN122020_CONSULTORIA"),
           QStringLiteral("RPPS_RN122020_PARCELAMENTOSVIGENTES"), QStringLiteral("RPPS_RN122020_PARCELAMENTOSVIGENTESMOV")};
    for (const char* entidade : {"3", "1"}) {
        SCOPED_TRACE(entidade);
        const bool fundo = qstrcmp(entidade, "3") == 0;
        fbtest::RodadaGeracao rodadaCarga;
        fbtest::PedidoGeracao p{TiposCarga::Encerramento, QString::fromLatin1(entidade), QStringLiteral("13"),
                                fundo ? todos : daPrefeitura};
        p.particao = 1;
        rodadaCarga.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(), QString::fromLatin1(entidade));
        EXPECT_TRUE(rodadaCarga.resultado);
        EXPECT_EQ(rodadaCarga.progresso.linhas.size(), fundo ? 28 : 4);
        for (const auto& l : rodadaCarga.progresso.linhas) {
            EXPECT_TRUE(l.concluida) << l.arquivo.toStdString();
            EXPECT_NE(l.dados.status, TDmArqs::StatusArquivoNaoGerado) << l.arquivo.toStdString();
        }
        for (const TRegistroLog& r : rodadaCarga.log.Registros()) {
            EXPECT_NE(r.erro, TDmArqs::CodigoArquivoNaoGerado) << r.Arquivo.toStdString();
            EXPECT_FALSE(r.Arquivo.startsWith(QLatin1String("RPPS_RN122020_")))
                << r.erro.toStdString() << " " << r.problema.toStdString();
        }
        for (const QString& a : fundo ? ArquivosEncerramento() : daPrefeitura) {
            SCOPED_TRACE(a.toStdString());
            const QString arquivo = rodadaCarga.saida + a + QStringLiteral(".XML");
            if (a == QLatin1String("DEMONSTRATIVO_COMPLEMENTAR_INVESTIMENTOS")
                || a == QLatin1String("RPPS_RN122020_DECISOESTCE")) {
                EXPECT_FALSE(QFile::exists(arquivo)); // no records, and empty files were not asked for
                continue;
            }
            if (fundo && daPrefeitura.contains(a))
                continue;
            EXPECT_GT(Ler(arquivo).count("<ROW "), 0);
            const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(arquivo);
            EXPECT_TRUE(l.ok) << l.erro.toStdString();
        }
        if (fundo) {
            for (const char* a : {"CRP_2026_00001.PDF", "QEST_2026_00001.PDF"})
                EXPECT_TRUE(rodadaCarga.arquivo(QString::fromLatin1(a)).startsWith("%PDF")) << a;
        }
    }
}

} // namespace

} // namespace teste_encerramento
