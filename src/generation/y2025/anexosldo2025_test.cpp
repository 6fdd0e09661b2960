// The LDO annexes of the 2025 layout on a real database (testdata/anexosldo2025/
// anexos.sql): every goal type from the annex's line 1, the law of the older
// plan module as it is kept (never checked against the court's register), the
// fiscal goals refusing a law number they cannot send while the run goes on,
// and each of the year's two switches, turned back, breaking its case.
#include "support/bancofbteste.h"
#include "support/arquivoteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/y2025/dmarqs2025.h"
#include "support/moduloalteradoteste.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_anexosldo2025 {

namespace {

// The 2025 module with one change of its value.
using TDmArqs2025Alterado = TModuloAlteradoTeste<&Ano2025>;

using fbtest::ler;

const QStringList Anexos = {QStringLiteral("LDO_AMF_META_FISCAL"), QStringLiteral("LDO_AMF_RENUNCIA_REC_AUMEN_DES"),
                            QStringLiteral("LDO_AMF_COMPENSACAO"), QStringLiteral("LDO_ARF_PASSIVO_RISCOS")};

QByteArray gabarito(const QString& tag)
{
    return ler(ORVEK_DADOS_TESTE("/anexosldo2025/planejamento/") + tag + QStringLiteral(".XML"));
}

class AnexosLdo2025 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        fb::Attachment att(db.params());
        fb::runScriptFile(att, ORVEK_DADOS_TESTE("/anexosldo2025/anexos.sql"));
    }
    void TearDown() override { TDmArqs2025Alterado::mudanca = nullptr; }

    void executar(const QString& sql, const QList<fb::Value>& valores = {})
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        tr.execute(sql, valores);
        tr.commit();
    }

    // The planning load of entity 1, partition 3, with the four annexes ticked.
    template <class Modulo = TAnoDoValor<Ano2025>>
    void rodar(const char* subpasta)
    {
        fbtest::PedidoGeracao p{TiposCarga::PecasPlanejamento, QStringLiteral("1"), QStringLiteral("00"), Anexos};
        p.ano = QStringLiteral("2025");
        rodada.rodar<Modulo>(db.params(), p, pasta.path(), QString::fromLatin1(subpasta));
    }

    fbtest::TempDatabase db;
    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;
};

// The four files equal the goldens and no law finding is recorded.
TEST_F(AnexosLdo2025, WriteTheGoldensWithTheLawAsKept)
{
    rodar("anexos");
    ASSERT_TRUE(rodada.resultado);
    EXPECT_EQ(rodada.achados(), QStringList());
    for (const QString& tag : Anexos) {
        SCOPED_TRACE(tag.toStdString());
        const QByteArray esperado = gabarito(tag);
        ASSERT_FALSE(esperado.isEmpty());
        EXPECT_EQ(rodada.arquivo(tag + QStringLiteral(".XML")).toStdString(), esperado.toStdString());
        const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(rodada.saida + tag + QStringLiteral(".XML"));
        EXPECT_TRUE(l.ok) << l.erro.toStdString();
        EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(esperado.count("<ROW ")))) << l.saida.toStdString();
    }
}

// The law number as the plan register keeps it: what the fiscal goals and the
// other annexes send, and the finding of a number the fiscal goals cannot send
// (then no fiscal-goals file, none left from an earlier run, and the other
// annexes written all the same).
struct CasoLei
{
    const char* nome;
    const char* lei;    // nullptr: the LDO law row is removed
    QString metaFiscal; // LEI_Numero of the fiscal goals; "-" for no file
    QString outros;     // LEI_Numero of the other three annexes
    QStringList achados;
};

void PrintTo(const CasoLei& c, std::ostream* os)
{
    *os << c.nome;
}

class AnexosLdo2025Lei : public AnexosLdo2025, public ::testing::WithParamInterface<CasoLei>
{};

TEST_P(AnexosLdo2025Lei, SendsOrRefusesTheLaw)
{
    const CasoLei& c = GetParam();
    if (c.lei)
        executar(QStringLiteral("UPDATE PPA_CADASTRO SET LEI = ? WHERE DB = 3 AND CODLEI = 10"),
                 {fb::Value(QString::fromUtf8(c.lei))});
    else
        executar(QStringLiteral("DELETE FROM PPA_CADASTRO WHERE DB = 3 AND CODLEI = 10"));
    // A fiscal-goals file of an earlier run.
    const QString antigo = QDir(pasta.path()).absoluteFilePath(QStringLiteral("lei/LDO_AMF_META_FISCAL.XML"));
    QDir().mkpath(QFileInfo(antigo).path());
    {
        QFile f(antigo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(gabarito(QStringLiteral("LDO_AMF_META_FISCAL")));
    }
    rodar("lei");
    ASSERT_TRUE(rodada.resultado);
    EXPECT_EQ(rodada.achados(), c.achados);

    const TGravadorProgresso::Linha* linha = rodada.progresso.Buscar(QStringLiteral("LDO_AMF_META_FISCAL.XML"));
    ASSERT_NE(linha, nullptr);
    const QByteArray meta = rodada.arquivo(QStringLiteral("LDO_AMF_META_FISCAL.XML"));
    if (c.metaFiscal == QLatin1String("-")) {
        EXPECT_FALSE(QFile::exists(antigo));
        EXPECT_EQ(linha->dados.status, TDmArqs::StatusArquivoNaoGerado);
        EXPECT_EQ(linha->dados.registros, QStringLiteral("0"));
    } else {
        EXPECT_EQ(meta.count("<ROW "), 45);
        const QByteArray atributo = c.metaFiscal.isEmpty()
                                        ? QByteArray("<ROW TMF_Codigo=")
                                        : ("<ROW LEI_Numero=\"" + c.metaFiscal.toUtf8() + "\" TMF_Codigo=");
        EXPECT_EQ(meta.count(atributo), 45) << meta.toStdString();
        EXPECT_NE(linha->dados.status, TDmArqs::StatusArquivoNaoGerado);
    }
    // The run went on to the other annexes, each with the law as kept.
    for (const QString& tag : Anexos.mid(1)) {
        SCOPED_TRACE(tag.toStdString());
        const QByteArray conteudo = rodada.arquivo(tag + QStringLiteral(".XML"));
        ASSERT_FALSE(conteudo.isEmpty());
        if (c.outros.isEmpty())
            EXPECT_FALSE(conteudo.contains(" LEI_Numero=\"")) << conteudo.toStdString();
        else
            EXPECT_EQ(conteudo.count(QByteArray("<ROW LEI_Numero=\"" + c.outros.toUtf8() + "\"")), conteudo.count("<ROW "))
                << conteudo.toStdString();
    }
}

const QString ErroMaior = QStringLiteral("LDO_AMF_META_FISCAL.00001|E|LDO_AMF_META_FISCAL|0|Verificar o Nro da Lei da LDO "
                                         "( Está registrado maior que 999999 )");

INSTANTIATE_TEST_SUITE_P(
    Casos, AnexosLdo2025Lei,
    ::testing::Values(
        // The 2025 rule's example: five digits zero-filled everywhere.
        CasoLei{"twelve", "12", QStringLiteral("00012/2025"), QStringLiteral("00012/2025"), {}},
        // The largest number the fiscal goals send keeps its last five digits.
        CasoLei{"sixDigits", "999999", QStringLiteral("99999/2025"), QStringLiteral("999999/202"), {}},
        // The digits of a typed law ("Lei 45") are its number.
        CasoLei{"typedLaw", "Lei 45", QStringLiteral("00045/2025"), QStringLiteral("Lei 45/202"), {}},
        CasoLei{"aboveSixDigits", "1234567", QStringLiteral("-"), QStringLiteral("1234567/20"), {ErroMaior}},
        CasoLei{"noDigits",
                "LEI-AB",
                QStringLiteral("-"),
                QStringLiteral("LEI-AB/202"),
                {QStringLiteral("LDO_AMF_META_FISCAL.00002|E|LDO_AMF_META_FISCAL|0|Verificar o Nro da Lei da LDO "
                                "( Está registrado sem números: \"LEI-AB\" )")}},
        // No LDO law: no reference, every file written.
        CasoLei{"withoutLaw", nullptr, QString(), QString(), {}}),
    [](const ::testing::TestParamInfo<CasoLei>& i) { return std::string(i.param.nome); });

// The refusal's finding carries the hint of the LDO law's screen.
TEST_F(AnexosLdo2025, RefusalPointsToTheLawScreen)
{
    executar(QStringLiteral("UPDATE PPA_CADASTRO SET LEI = '1234567' WHERE DB = 3 AND CODLEI = 10"));
    rodar("dica");
    ASSERT_EQ(rodada.log.Registros().size(), 1);
    EXPECT_EQ(rodada.log.Registros().first().descricao, QStringLiteral("Nro da Lei da LDO"));
    EXPECT_EQ(rodada.log.Registros().first().solucao, QStringLiteral("LDO > Lei da LDO > Campo Lei e Data da Lei"));
    EXPECT_EQ(rodada.erros, 1);
}

// The compensation findings name the LDO law's row of the law query (1; 0 when
// there is no law), not the waiver's position: here the second waiver, COD 5.
TEST_F(AnexosLdo2025, CompensationFindingsNameTheLawRow)
{
    const QString vazia = QStringLiteral("LDO_AMF_COMPENSACAO.00001|E|LDO_AMF_COMPENSACAO|%1|O conteúdo do campo "
                                         "\"VLR.COMPENSAÇÃO\" deve ser preenchido ou maior que zero");
    const QString ausente = QStringLiteral("LDO_AMF_COMPENSACAO.00002|E|LDO_AMF_COMPENSACAO|1|Lançamento não encontrado "
                                           "no XML LDO_AMF_RENUNCIA_REC_AUMEN_DES (Lei/Tipo/NºSeq.: 123456/2025/1/9)");
    executar(QStringLiteral("INSERT INTO LDO_RENUNCIA (DB, ANO, COD, TRIBUTO, VANO1, VALCOMPE, COMPE) "
                            "VALUES (3, '2025', 5, 'ISS', 40, NULL, 'SEM COMPENSAÇÃO')"));
    rodar("vazia");
    EXPECT_EQ(rodada.achados(), QStringList({vazia.arg(1)}));

    // A waiver the waiver file of the folder lacks: the compensation alone, over
    // the file the run above left.
    executar(QStringLiteral("INSERT INTO LDO_RENUNCIA (DB, ANO, COD, TRIBUTO, VANO1, VALCOMPE, COMPE) "
                            "VALUES (3, '2025', 9, 'TAXAS', 10, 10, 'CORTE DE DESPESA')"));
    fbtest::PedidoGeracao p{
        TiposCarga::PecasPlanejamento, QStringLiteral("1"), QStringLiteral("00"), {QStringLiteral("LDO_AMF_COMPENSACAO")}};
    p.ano = QStringLiteral("2025");
    rodada.rodar<TAnoDoValor<Ano2025>>(db.params(), p, pasta.path(), QStringLiteral("vazia"));
    EXPECT_EQ(rodada.achados(), QStringList({vazia.arg(1), ausente}));

    // Without the LDO law the law query has no row.
    executar(QStringLiteral("DELETE FROM LDO_RENUNCIA WHERE DB = 3 AND COD = 9"));
    executar(QStringLiteral("DELETE FROM PPA_CADASTRO WHERE DB = 3 AND CODLEI = 10"));
    rodar("semLei");
    EXPECT_EQ(rodada.achados(), QStringList({vazia.arg(0)}));
}

// Each switch of the 2025 annexes turned back to the 2026 rule breaks the 2025 case.
TEST_F(AnexosLdo2025, EachSwitchTurnedBackFailsTheGoldens)
{
    // Goal type 2 from line 8, the compared goals from line 8.
    TDmArqs2025Alterado::mudanca = [](TAnoLayout& v) { v.familias.anexosLdo.metasDaLinhaUm = false; };
    rodar<TDmArqs2025Alterado>("linhas");
    const QByteArray meta = rodada.arquivo(QStringLiteral("LDO_AMF_META_FISCAL.XML"));
    EXPECT_NE(meta, gabarito(QStringLiteral("LDO_AMF_META_FISCAL")));
    EXPECT_TRUE(meta.contains(R"(TMF_Codigo="2" TVMF_Codigo="1" LAMF_Valor="10.00")")) << meta.toStdString();
    EXPECT_TRUE(meta.contains(R"(TMF_Codigo="1" TVMF_Codigo="7" LAMF_Valor="3.00")")) << meta.toStdString();

    // The law checked against the court's register, which does not hold it.
    TDmArqs2025Alterado::mudanca = [](TAnoLayout& v) { v.familias.anexosLdo.lei = TLeiAnexosLdo::Verificada; };
    rodar<TDmArqs2025Alterado>("lei");
    QStringList codigos;
    for (const TRegistroLog& r : rodada.log.Registros())
        codigos << r.erro;
    EXPECT_EQ(codigos, QStringList(4, QStringLiteral("VERIF.LEI.00011")));
    EXPECT_NE(rodada.arquivo(QStringLiteral("LDO_AMF_META_FISCAL.XML")), gabarito(QStringLiteral("LDO_AMF_META_FISCAL")));
}

} // namespace

} // namespace teste_anexosldo2025
