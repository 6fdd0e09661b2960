// A record's PDF beside the submission files, on a real database: from its
// BLOB (partition respected), from the file service stand-in, and every way
// it can fail, each with the file written, the finding and the notice.
#include "support/casopelonometeste.h"
#include "support/bancofbteste.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/dmarqs.h"
#include "generation/framework/exportaranexo.h"
#include "support/servicoarquivosteste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_exportaranexo {

namespace {

using casopelonome::PrintTo;

// Bytes a text reader would mangle: a NUL, CR LF and bytes above 0x7F.
// (The length comes from the literal: a NUL inside it ends strlen.)
constexpr char TextoPdfBanco[] = "%PDF-1.4\r\n\0\xe2\xe3\xcf\xd3 banco\n%%EOF";
constexpr char TextoPdfServico[] = "%PDF-1.7\n\0\xff servico\r\n%%EOF";
const QByteArray PdfBanco = QByteArray(TextoPdfBanco, sizeof(TextoPdfBanco) - 1);
const QByteArray PdfServico = QByteArray(TextoPdfServico, sizeof(TextoPdfServico) - 1);

enum class Blob { Com, Nulo, OutraParticao };
enum class Servico { Desligado, Arquivo, SemArquivo, Falha, Vazio };

struct Caso
{
    const char* nome;
    Servico servico;
    bool comIdentificador;
    Blob blob;
    const char* arquivo; // court file name of the record
    int tamanhoMaximo;
    bool pastaNoCaminho; // a folder of the PDF's name is in the way
    // expected
    QByteArray gravado; // empty: no file
    const char* achado; // "code|kind|problem" or nullptr
    bool aviso;         // the file-service notice follows
};

const QString Sufixo = QStringLiteral(" Lei n.º 00012");

// Three laws of partition 3 (a PDF, a null BLOB) and one of partition 4.
class AnexosNaBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        const QString ins = QStringLiteral("INSERT INTO ZOVEV_LEI (DB, EMPRESA, CODIGO, LEI_NUMERO, LEI_ANO, ARQDIGITAL) "
                                           "VALUES (?, 1, ?, '00012', '2026', ?)");
        tr.execute(ins, {3, 1, fb::Value(PdfBanco)});
        tr.execute(ins, {3, 2, fb::Value()});
        tr.execute(ins, {4, 3, fb::Value(QByteArray("outra particao"))});
        tr.commit();
    }

    // A run's environment on `base`: the fixture's log and file service, partition 3.
    TAmbienteGeracao Ambiente(TBaseGeracaoFb& base)
    {
        TAmbienteGeracao ambiente;
        ambiente.base = &base;
        ambiente.log = &log;
        ambiente.filtraDB = [](const QString& alias, const QString& conectivo) {
            return QStringLiteral(" %1 %2.DB = 3 ").arg(conectivo, alias);
        };
        ambiente.baixarArquivo = servico.Baixar();
        return ambiente;
    }
    static TPoliticaAno Politica()
    {
        TPoliticaAno politica;
        politica.ano = 9999;
        return politica;
    }

    fbtest::TempDatabase db;
    QTemporaryDir pasta;
    TLogGeracao log;
    TServicoArquivosTeste servico;
};

class ExportarAnexoTest : public AnexosNaBase, public ::testing::WithParamInterface<Caso>
{};

TEST_P(ExportarAnexoTest, WritesThePdfOrRecordsWhyNot)
{
    const Caso& c = GetParam();
    fb::Attachment att(db.params());
    TBaseGeracaoFb base(att);
    servico.Arquivo(50, PdfServico);
    servico.SemArquivo(51);
    servico.Falha(52, QStringLiteral("tempo esgotado"));
    servico.Arquivo(53, QByteArray());
    TDmArqs m(Politica(), {}, Ambiente(base));
    // The folder as the settings keep it, with a Windows separator at its end.
    m.RodadaParaTestes().pastaSaida = pasta.path() + QStringLiteral("/lote\\");
    const QString saida = pasta.path() + QStringLiteral("/lote");
    ASSERT_TRUE(QDir().mkpath(saida));
    // A folder in the way of the file: the save fails, whoever runs the test.
    if (c.pastaNoCaminho) {
        ASSERT_TRUE(QDir().mkpath(saida + QLatin1Char('/') + QString::fromUtf8(c.arquivo)));
    }
    m.Arquivo().nomeXml = QStringLiteral("LEI.XML");
    m.Arquivo().tag = QStringLiteral("LEI");
    m.RodadaParaTestes().servidorArquivos
        = (c.servico == Servico::Desligado ? QStringLiteral("N") : QStringLiteral("S")) == QLatin1String("S");
    m.Geral().Carregar({{QStringLiteral("EMPRESA")}, {{1}, {1}}});
    m.Geral().Proximo(); // the second row is in hand

    TAnexo a;
    a.nomeArquivo = QString::fromUtf8(c.arquivo);
    a.tamanhoMaximo = c.tamanhoMaximo;
    a.tabela = QStringLiteral("ZOVEV_LEI");
    a.condicaoChave = QStringLiteral("CODIGO = ?");
    a.chave = {c.blob == Blob::Com ? 1 : c.blob == Blob::Nulo ? 2 : 3};
    const qint64 ids[] = {0, 50, 51, 52, 53};
    if (c.comIdentificador)
        a.idArquivo = ids[int(c.servico)];
    a.codigoErro = QStringLiteral("LEI.00006");
    a.titulo = QStringLiteral("Lei");
    a.textoSemArquivo = QStringLiteral("API. Não retornou o pdf da lei n.º 00012");
    a.sufixo = Sufixo;

    ExportarAnexo(m, a);
    ASSERT_TRUE(m.PublicarSaida());
    InformarServidorArquivos(m, QStringLiteral("LEI.00007"), QStringLiteral("Lei"));

    // The file, byte for byte, and nothing else in the folder (no temporary left,
    // nothing written outside it).
    const QStringList presentes = QDir(saida).entryList(QDir::Files | QDir::Hidden);
    if (c.gravado.isEmpty()) {
        EXPECT_EQ(presentes, QStringList());
    } else {
        ASSERT_EQ(presentes, QStringList{QString::fromUtf8(c.arquivo).trimmed()});
        QFile f(saida + QLatin1Char('/') + presentes.first());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.gravado);
    }
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList());

    QStringList achados;
    for (const TRegistroLog& r : log.Registros())
        achados << QStringLiteral("%1|%2|%3|%4|%5").arg(r.erro, r.tipo, r.Arquivo).arg(r.linha).arg(r.problema);
    QStringList esperados;
    if (c.achado)
        esperados << (QString::fromUtf8(c.achado).contains(QLatin1String("%1")) ? QString::fromUtf8(c.achado).arg(Sufixo)
                                                                                : QString::fromUtf8(c.achado));
    if (c.aviso)
        esperados << QStringLiteral("LEI.00007|A|LEI|2|LEI.XML - Utilizando Servidor de Arquivos");
    if (c.pastaNoCaminho) {
        // The system's reason follows the path: the save's finding is compared up to it.
        ASSERT_EQ(achados.size(), esperados.size()) << achados.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(achados.first().startsWith(esperados.first())) << achados.first().toStdString();
        EXPECT_TRUE(achados.first().endsWith(Sufixo)) << achados.first().toStdString();
        achados.removeFirst();
        esperados.removeFirst();
    }
    EXPECT_EQ(achados, esperados);
}

// The finding of a law whose document the file service did not hand over.
const char* const SemPdfDoServico = "LEI.00006|E|LEI|2|API. Não retornou o pdf da lei n.º 00012%1";

INSTANTIATE_TEST_SUITE_P(
    Casos, ExportarAnexoTest,
    ::testing::Values(
        Caso{"blob", Servico::Desligado, true, Blob::Com, "LEI_202603_00002.PDF", 20, false, PdfBanco, nullptr, false},
        Caso{"blobNameTrimmed", Servico::Desligado, false, Blob::Com, " LEI 12.PDF ", 20, false, PdfBanco, nullptr, false},
        Caso{"nullBlob", Servico::Desligado, false, Blob::Nulo, "LEI_202603_00002.PDF", 20, false, {}, nullptr, false},
        Caso{"otherPartition", Servico::Desligado, false, Blob::OutraParticao, "LEI_202603_00002.PDF", 20, false, {}, nullptr, false},
        Caso{"noName", Servico::Arquivo, true, Blob::Com, "", 20, false, {}, nullptr, false},
        Caso{"serviceStream", Servico::Arquivo, true, Blob::Com, "LEI_202603_00002.PDF", 20, false, PdfServico, nullptr, true},
        Caso{"serviceNoStream", Servico::SemArquivo, true, Blob::Com, "LEI_202603_00002.PDF", 20, false, {}, SemPdfDoServico, true},
        // A file of zero bytes is no PDF: nothing written, the missing-file text.
        Caso{"serviceEmptyFile", Servico::Vazio, true, Blob::Com, "LEI_202603_00002.PDF", 20, false, {}, SemPdfDoServico, true},
        Caso{"serviceRaises",
             Servico::Falha,
             true,
             Blob::Com,
             "LEI_202603_00002.PDF",
             20,
             false,
             {},
             "LEI.00006|E|LEI|2|API. Falha ao recuperar o pdf: \"tempo esgotado\"!%1",
             true},
        Caso{"serviceOnIdentifierNull", Servico::Arquivo, false, Blob::Com, "LEI_202603_00002.PDF", 20, false, PdfBanco,
             nullptr, false},
        Caso{"separatorInName",
             Servico::Desligado,
             false,
             Blob::Com,
             "../LEI.PDF",
             20,
             false,
             {},
             "LEI.00006|E|LEI|2|O nome do arquivo PDF \"../LEI.PDF\" contém caracteres não permitidos em nomes de "
             "arquivo.%1",
             false},
        Caso{"backslashInName",
             Servico::Arquivo,
             true,
             Blob::Com,
             "..\\LEI.PDF",
             20,
             false,
             {},
             "LEI.00006|E|LEI|2|O nome do arquivo PDF \"..\\LEI.PDF\" contém caracteres não permitidos em nomes de "
             "arquivo.%1",
             true},
        Caso{"reservedCharacter",
             Servico::Desligado,
             false,
             Blob::Com,
             "LEI:12?.PDF",
             20,
             false,
             {},
             "LEI.00006|E|LEI|2|O nome do arquivo PDF \"LEI:12?.PDF\" contém caracteres não permitidos em nomes de "
             "arquivo.%1",
             false},
        Caso{"overLongName",
             Servico::Desligado,
             false,
             Blob::Com,
             "DECRETO_2026_00007_ALTERA.PDF",
             21,
             false,
             {},
             "LEI.00006|E|LEI|2|O nome do arquivo PDF \"DECRETO_2026_00007_ALTERA.PDF\" tem mais de 21 caracteres "
             "e não cabe no arquivo.%1",
             false},
        Caso{"failingSaveFromBlob",
             Servico::Desligado,
             false,
             Blob::Com,
             "LEI.PDF",
             20,
             true,
             {},
             "LEI.00006|E|LEI|2|Não foi possível gravar o arquivo ",
             false},
        Caso{"failingSaveFromService",
             Servico::Arquivo,
             true,
             Blob::Com,
             "LEI.PDF",
             20,
             true,
             {},
             "LEI.00006|E|LEI|2|API. Falha ao recuperar o pdf: \"Não foi possível gravar o arquivo ",
             true}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// Records of one run that name the same PDF: the first document written stays;
// another document under that name (whatever its case) is not written over it and
// its record gets the error asking for its own court name; the same document
// again, from either road, is no conflict.
TEST_F(AnexosNaBase, APdfNameThisRunWroteIsNotWrittenOverByAnotherDocument)
{
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("INSERT INTO ZOVEV_LEI (DB, EMPRESA, CODIGO, LEI_NUMERO, LEI_ANO, ARQDIGITAL) "
                                  "VALUES (3, 1, 4, '00013', '2026', ?)"),
                   {fb::Value(QByteArray("%PDF-1.4 outro documento"))});
        tr.commit();
    }
    fb::Attachment att(db.params());
    TBaseGeracaoFb base(att);
    servico.Arquivo(60, PdfBanco);   // the first document's bytes, from the service
    servico.Arquivo(61, PdfServico); // other bytes
    TDmArqs m(Politica(), {}, Ambiente(base));
    m.RodadaParaTestes().pastaSaida = pasta.path() + QLatin1Char('/');
    m.Arquivo().nomeXml = QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO.XML");
    m.Arquivo().tag = QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO");
    m.Geral().Carregar({{QStringLiteral("EMPRESA")}, {{1}}});

    const struct
    {
        const char* nome;
        int chave; // ZOVEV_LEI.CODIGO of the database road; 0: the service
        qint64 id; // the service's file
        TResultadoAnexo resultado;
    } casos[] = {
        {"CCBCOID_202303_00123.PDF", 1, 0, TResultadoAnexo::Gravado},  // the first document
        {"CCBCOID_202303_00123.PDF", 4, 0, TResultadoAnexo::Falha},    // another one, same name
        {"ccbcoid_202303_00123.pdf", 4, 0, TResultadoAnexo::Falha},    // the same name in small letters
        {"CCBCOID_202303_00123.PDF", 0, 61, TResultadoAnexo::Falha},   // other bytes from the service
        {"CCBCOID_202303_00123.PDF", 1, 0, TResultadoAnexo::Gravado},  // the first document again
        {"CCBCOID_202303_00123.PDF", 0, 60, TResultadoAnexo::Gravado}, // its very bytes from the service
        {"CCBCOID_202303_00124.PDF", 4, 0, TResultadoAnexo::Gravado},  // another document, its own name
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        m.RodadaParaTestes().servidorArquivos
            = (c.chave == 0 ? QStringLiteral("S") : QStringLiteral("N")) == QLatin1String("S");
        TAnexo a;
        a.nomeArquivo = QString::fromLatin1(c.nome);
        a.tamanhoMaximo = 24;
        a.tabela = QStringLiteral("ZOVEV_LEI");
        a.condicaoChave = QStringLiteral("CODIGO = ?");
        a.chave = {c.chave};
        if (c.chave == 0)
            a.idArquivo = c.id;
        a.codigoErro = QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO.00005");
        a.titulo = QStringLiteral("Documento de inativação");
        a.sufixo = QStringLiteral(" Conta n.º 123");
        EXPECT_EQ(ExportarAnexo(m, a), c.resultado);
    }
    ASSERT_TRUE(m.PublicarSaida());
    QFile primeiro(pasta.path() + QStringLiteral("/CCBCOID_202303_00123.PDF"));
    ASSERT_TRUE(primeiro.open(QIODevice::ReadOnly));
    EXPECT_EQ(primeiro.readAll(), PdfBanco);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files),
              QStringList({"CCBCOID_202303_00123.PDF", "CCBCOID_202303_00124.PDF"}));

    const QString problema = QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO.00005|E|1|O arquivo PDF \"%1\" já foi gravado "
                                            "nesta geração com outro documento e não foi substituído: informe o nome do "
                                            "arquivo PDF do Tribunal deste documento. Conta n.º 123");
    QStringList achados;
    for (const TRegistroLog& r : log.Registros())
        achados << QStringLiteral("%1|%2|%3|%4").arg(r.erro, r.tipo).arg(r.linha).arg(r.problema);
    EXPECT_EQ(achados, QStringList({problema.arg("CCBCOID_202303_00123.PDF"), problema.arg("ccbcoid_202303_00123.pdf"),
                                    problema.arg("CCBCOID_202303_00123.PDF")}));
    for (const TRegistroLog& r : log.Registros())
        EXPECT_EQ(r.solucao, QStringLiteral("Informe no cadastro do documento o nome do arquivo PDF do Tribunal, "
                                            "diferente do nome dos outros documentos."));
}

// The same document under the same name, asked again by later records of the run
// (from the database or from the service), is copied once: the file on disk is the
// first one written (every save puts a new file in place, so a second copy would
// change it); the same name in other letters is still its own copy.
TEST_F(AnexosNaBase, TheSameDocumentUnderTheSameNameIsCopiedOncePerRun)
{
    fb::Attachment att(db.params());
    TBaseGeracaoFb base(att);
    servico.Arquivo(60, PdfBanco);
    TDmArqs m(Politica(), {}, Ambiente(base));
    m.RodadaParaTestes().pastaSaida = pasta.path() + QLatin1Char('/');
    m.Arquivo().nomeXml = QStringLiteral("LEI.XML");
    m.Arquivo().tag = QStringLiteral("LEI");
    m.Geral().Carregar({{QStringLiteral("EMPRESA")}, {{1}}});
    const auto exportar = [&](const char* nome, int chave, qint64 id) {
        m.RodadaParaTestes().servidorArquivos = (chave == 0 ? QStringLiteral("S") : QStringLiteral("N")) == QLatin1String("S");
        TAnexo a;
        a.nomeArquivo = QString::fromLatin1(nome);
        a.tamanhoMaximo = 24;
        a.tabela = QStringLiteral("ZOVEV_LEI");
        a.condicaoChave = QStringLiteral("CODIGO = ?");
        a.chave = {chave};
        if (chave == 0)
            a.idArquivo = id;
        a.codigoErro = QStringLiteral("LEI.00006");
        a.titulo = QStringLiteral("Lei");
        return ExportarAnexo(m, a);
    };
    const auto noDisco = [&](const char* nome) {
        struct stat st
        {};
        // Until the run ends the copy waits in its temporary file.
        const QByteArray caminho
            = QFile::encodeName(m.AtualNaSaida(pasta.path() + QLatin1Char('/') + QString::fromLatin1(nome)));
        return ::stat(caminho.constData(), &st) == 0 ? static_cast<qint64>(st.st_ino) : qint64(-1);
    };

    ASSERT_EQ(exportar("LEI_00012.PDF", 1, 0), TResultadoAnexo::Gravado);
    const qint64 primeiro = noDisco("LEI_00012.PDF");
    ASSERT_NE(primeiro, -1);
    EXPECT_EQ(exportar("LEI_00012.PDF", 1, 0), TResultadoAnexo::Gravado);
    EXPECT_EQ(noDisco("LEI_00012.PDF"), primeiro);
    EXPECT_EQ(exportar("LEI_00012.PDF", 0, 60), TResultadoAnexo::Gravado);
    EXPECT_EQ(noDisco("LEI_00012.PDF"), primeiro);
    EXPECT_EQ(exportar("lei_00012.pdf", 1, 0), TResultadoAnexo::Gravado);
    EXPECT_NE(noDisco("lei_00012.pdf"), -1);
    EXPECT_TRUE(log.Registros().isEmpty());
    ASSERT_TRUE(m.PublicarSaida());
    QFile f(pasta.path() + QStringLiteral("/LEI_00012.PDF"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), PdfBanco);
}

TEST(CaminhoNaPasta, JoinsWhateverSeparatorTheFolderEndsWith)
{
    EXPECT_EQ(CaminhoNaPasta(QStringLiteral("/tmp/x\\"), QStringLiteral(" A.PDF ")), QStringLiteral("/tmp/x/A.PDF"));
    EXPECT_EQ(CaminhoNaPasta(QStringLiteral("/tmp/x/"), QStringLiteral("A.PDF")), QStringLiteral("/tmp/x/A.PDF"));
    EXPECT_EQ(CaminhoNaPasta(QStringLiteral("/tmp/x"), QStringLiteral("A.PDF")), QStringLiteral("/tmp/x/A.PDF"));
}

} // namespace

} // namespace teste_exportaranexo
