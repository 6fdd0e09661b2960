// A folder's packet is the packet of one load, date and entity, and a run takes away only what
// it replaces: the headless tool on the demo exercise, each case checking the folder file by
// file against the packet's record, the hash file and the bids' sent marks.
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/cargasdemoteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/geracaolinhacomando.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/hasharquivos.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/attachment.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "platform/gravacaoarquivo.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_pastadacarga {

namespace {

// The records' keys of the loads run here, as the packet record keeps them (partition 1 of the demo).
const QString CargaMarco = QStringLiteral("CARGA MENSAL|1|03|2026||AND P.DB = 1");
const QString CargaEnvio1003 = QStringLiteral("CARGA DE ENVIO IMEDIATO|1|00|2026|10.03.2026|AND P.DB = 1");

// Every file of a folder with its bytes.
QMap<QString, QByteArray> bytesDaPasta(const QString& pasta)
{
    QMap<QString, QByteArray> r;
    for (const QFileInfo& i : QDir(pasta).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        QFile f(i.filePath());
        r.insert(i.fileName(), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
    }
    return r;
}

QString md5(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

// The demo exercise of 2026 as scripts/demo-db.sh builds it, made once and copied for each case.
class PastaDaCargaTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        modelo = new fbtest::TempDatabase;
        cargasdemo::AplicarDemo(*modelo, 2026);
    }
    static void TearDownTestSuite()
    {
        delete modelo;
        modelo = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        banco = dir.filePath(QStringLiteral("ZEVA2026.FDB"));
        ASSERT_TRUE(QFile::copy(modelo->file(), banco));
        QFile(banco).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    QString pasta(const char* nome) const { return QDir(dir.path()).absoluteFilePath(QString::fromLatin1(nome)) + u'/'; }

    // One run of the tool over the copy; its output in `texto`.
    int rodar(const QStringList& args)
    {
        texto.clear();
        QTextStream s(&texto);
        return ExecutarGeracaoLinhaComando(QStringList{"--banco", banco, "--ano", "2026", "--entidade", "1", "--particao",
                                                       "1", "--aplic", ORVEK_FONTE("/db/demo/aplic")}
                                               + args,
                                           s);
    }
    int mensal(const QString& saida, const QStringList& extra)
    {
        return rodar(QStringList{"--tipo", "CARGA MENSAL", "--mes", "03", "--saida", saida} + extra);
    }
    int envio(const QString& saida, const char* data)
    {
        return rodar({"--tipo", "CARGA DE ENVIO IMEDIATO", "--mes", "00", "--dtemp", QString::fromLatin1(data), "--saida",
                      saida, "--todos", "--opcao", "GerarAssinatura=S"});
    }

    fb::ConnectParams parametros() const
    {
        fb::ConnectParams p;
        p.database = banco;
        p.user = QStringLiteral("SYSDBA");
        return p;
    }
    std::optional<TPacoteRegistrado> pacote(const QString& saida, const QString& carga) const
    {
        fb::Attachment att(parametros());
        TBaseGeracaoFb base(att);
        return base.PacoteDaPasta(saida, carga);
    }
    // The bids' sent marks, "NUMLIC=ENVIOTCE" in order.
    QStringList marcas() const
    {
        fb::Attachment att(parametros());
        fb::Transaction tr(att);
        fb::Statement st(tr, QStringLiteral("SELECT NUMLIC, COALESCE(ENVIOTCE, '-') FROM CADLIC ORDER BY NUMLIC"));
        st.execute();
        QStringList r;
        while (st.fetch())
            r << st.value(0).toString() + u'=' + st.value(1).toString().trimmed();
        return r;
    }
    void sql(const QString& comando) const
    {
        fb::Attachment att(parametros());
        fb::Transaction tr(att);
        tr.execute(comando);
        tr.commit();
    }

    static inline fbtest::TempDatabase* modelo = nullptr;
    QTemporaryDir dir;
    QString banco;
    QString texto;
};

// A signed March load into a folder that also holds two files of the user's; then reruns of one
// layout, unsigned and signed: each rewrites its own files (its PDFs with it) and nothing else, the
// unsigned one leaves the older hash file and its record as they were, the signed one vouches for
// its own files only and names the folder's other files. A law that leaves March takes its PDF
// with it when LEI.XML is written again; a full rerun leaves exactly its packet and the user's files.
TEST_F(PastaDaCargaTest, ReRunsOfSomeLayoutsTakeAwayOnlyWhatTheyReplace)
{
    const QString f = pasta("MENSAL");
    ASSERT_TRUE(QDir().mkpath(f));
    const QByteArray leiaMe = "anotações do contador\r\n";
    const QByteArray parecer = "%PDF-1.4 parecer do contador";
    ASSERT_TRUE(gravacao::GravarArquivo(f + QStringLiteral("LEIA-ME.TXT"), leiaMe));
    ASSERT_TRUE(gravacao::GravarArquivo(f + QStringLiteral("PARECER_CONTADOR.PDF"), parecer));
    ASSERT_LE(mensal(f, {"--todos", "--opcao", "GerarAssinatura=S"}), 1) << texto.toStdString();
    const std::optional<TPacoteRegistrado> completo = pacote(f, CargaMarco);
    ASSERT_TRUE(completo.has_value()) << texto.toStdString();
    // the user's PDF is named, never taken for the packet's; a text file is no file of a packet
    EXPECT_EQ(DiferencasDoPacote(f, *completo), QStringList{QStringLiteral("PARECER_CONTADOR.PDF não faz parte do pacote")});
    ASSERT_TRUE(bytesDaPasta(f).contains(QStringLiteral("LEI_202603_00002.PDF")));
    ASSERT_TRUE(bytesDaPasta(f).contains(QStringLiteral("DECR_15_2026.PDF")));
    // no other load's packet vouches for this folder
    EXPECT_FALSE(pacote(f, CargaEnvio1003).has_value());

    const struct
    {
        const char* nome;
        QStringList args;
        bool assinada;
        QStringList escritos; // the files the rerun writes
    } casos[] = {
        {"AGENCIA without signing", {"--arquivo", "AGENCIA"}, false, {"AGENCIA.XML"}},
        {"LEI signed",
         {"--arquivo", "LEI", "--opcao", "GerarAssinatura=S"},
         true,
         {"LEI.XML", "LEI_202603_00001.PDF", "LEI_202603_00002.PDF"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QMap<QString, QByteArray> antes = bytesDaPasta(f);
        const std::optional<TPacoteRegistrado> registroAntes = pacote(f, CargaMarco);
        EXPECT_EQ(mensal(f, c.args), 0) << texto.toStdString();
        const QMap<QString, QByteArray> depois = bytesDaPasta(f);
        EXPECT_EQ(depois.keys(), antes.keys()) << "nothing taken away, nothing added";
        for (auto i = antes.cbegin(); i != antes.cend(); ++i) {
            const bool reescrito = c.escritos.contains(i.key()) || (c.assinada && i.key() == NomeArquivoHash);
            if (!reescrito) {
                EXPECT_EQ(depois.value(i.key()), i.value()) << i.key().toStdString();
            }
        }
        const std::optional<TPacoteRegistrado> registro = pacote(f, CargaMarco);
        ASSERT_TRUE(registro.has_value());
        if (!c.assinada) {
            EXPECT_EQ(registro->arquivos, registroAntes->arquivos);
            EXPECT_EQ(registro->hash, registroAntes->hash);
            continue;
        }
        // the hash file vouches for LEI.XML alone; the record holds it and the PDFs it names
        const QString hashLei = QStringLiteral("LEI.XML;") + md5(depois.value(QStringLiteral("LEI.XML")));
        EXPECT_EQ(depois.value(NomeArquivoHash), (hashLei + QStringLiteral("\r\n")).toUtf8());
        EXPECT_EQ(registro->hash, hashLei + QStringLiteral("\r\n"));
        EXPECT_EQ(registro->arquivos.split(QStringLiteral("\r\n")),
                  (QStringList{hashLei,
                               QStringLiteral("LEI_202603_00001.PDF;%1;LEI.XML")
                                   .arg(md5(depois.value(QStringLiteral("LEI_202603_00001.PDF")))),
                               QStringLiteral("LEI_202603_00002.PDF;%1;LEI.XML")
                                   .arg(md5(depois.value(QStringLiteral("LEI_202603_00002.PDF"))))}));
        // the other files of the folder are named: it cannot be sent with them
        EXPECT_TRUE(texto.contains(QStringLiteral("\tGERACAO.00009\t"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("AGENCIA.XML, ALTERACAO_LDO.XML,"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("PARECER_CONTADOR.PDF"))) << texto.toStdString();
    }

    // Law 00046 leaves the run's partition: LEI.XML, written again without signing, names one PDF,
    // and the one it named before goes with the run; DECRETO.XML's PDF, the older hash file and
    // every other file stay, and the run says the folder no longer agrees with that hash file.
    sql(QStringLiteral("UPDATE ZOVEV_LEI SET DB = 9 WHERE DB = 1 AND LEI_NUMERO = '00046'"));
    {
        const QMap<QString, QByteArray> antes = bytesDaPasta(f);
        EXPECT_EQ(mensal(f, {"--arquivo", "LEI"}), 0) << texto.toStdString();
        const QMap<QString, QByteArray> depois = bytesDaPasta(f);
        QStringList esperados = antes.keys();
        esperados.removeOne(QStringLiteral("LEI_202603_00002.PDF"));
        EXPECT_EQ(depois.keys(), esperados);
        for (const QString& nome : esperados)
            if (nome != QLatin1String("LEI.XML") && nome != QLatin1String("LEI_202603_00001.PDF")) {
                EXPECT_EQ(depois.value(nome), antes.value(nome)) << nome.toStdString();
            }
        EXPECT_FALSE(depois.value(QStringLiteral("LEI.XML")).contains("LEI_202603_00002.PDF"));
        EXPECT_TRUE(texto.contains(QStringLiteral("A\tGERACAO.00009\t\t0\tEsta geração foi feita sem assinatura e não "
                                                  "substituiu o arquivo HASH_ARQUIVOS_XMLS.TXT da pasta %1, que valida o "
                                                  "pacote de uma geração anterior desta carga; a pasta não confere mais com "
                                                  "esse pacote (LEI.XML foi alterado; LEI_202603_00002.PDF não está na "
                                                  "pasta; AGENCIA.XML não faz parte do pacote;")
                                       .arg(QDir::toNativeSeparators(f))))
            << texto.toStdString();
    }

    // A full rerun: exactly its packet, every PDF named by one of its XMLs, and the user's two files.
    EXPECT_LE(mensal(f, {"--todos", "--opcao", "GerarAssinatura=S"}), 1) << texto.toStdString();
    const QMap<QString, QByteArray> final = bytesDaPasta(f);
    EXPECT_EQ(final.value(QStringLiteral("LEIA-ME.TXT")), leiaMe);
    EXPECT_EQ(final.value(QStringLiteral("PARECER_CONTADOR.PDF")), parecer);
    EXPECT_FALSE(final.contains(QStringLiteral("LEI_202603_00002.PDF")));
    QByteArray xmls;
    for (auto i = final.cbegin(); i != final.cend(); ++i)
        if (i.key().endsWith(QLatin1String(".XML")))
            xmls += i.value();
    for (const QString& nome : final.keys())
        if (nome.endsWith(QLatin1String(".PDF")) && nome != QLatin1String("PARECER_CONTADOR.PDF")) {
            EXPECT_TRUE(xmls.contains(nome.toUtf8())) << nome.toStdString() << " is named by no XML of the packet";
        }
    const std::optional<TPacoteRegistrado> novo = pacote(f, CargaMarco);
    ASSERT_TRUE(novo.has_value());
    EXPECT_EQ(DiferencasDoPacote(f, *novo), QStringList{QStringLiteral("PARECER_CONTADOR.PDF não faz parte do pacote")});
}

// A PDF that the rewritten XML no longer names, but that another XML staying in the folder still
// names (here one of the user's), stays with it.
TEST_F(PastaDaCargaTest, APdfAnotherXmlOfTheFolderStillNamesStays)
{
    const QString f = pasta("MENSAL");
    ASSERT_LE(mensal(f, {"--arquivo", "LEI", "--opcao", "GerarAssinatura=S"}), 1) << texto.toStdString();
    const QByteArray pdf = bytesDaPasta(f).value(QStringLiteral("LEI_202603_00002.PDF"));
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_TRUE(gravacao::GravarArquivo(f + QStringLiteral("CONFERENCIA.XML"),
                                        "<CONFERENCIA><ROW ARQUIVO=\"LEI_202603_00002.PDF\"/></CONFERENCIA>"));
    sql(QStringLiteral("UPDATE ZOVEV_LEI SET DB = 9 WHERE DB = 1 AND LEI_NUMERO = '00046'"));
    EXPECT_EQ(mensal(f, {"--arquivo", "LEI", "--opcao", "GerarAssinatura=S"}), 0) << texto.toStdString();
    const QMap<QString, QByteArray> depois = bytesDaPasta(f);
    EXPECT_FALSE(depois.value(QStringLiteral("LEI.XML")).contains("LEI_202603_00002.PDF"));
    EXPECT_EQ(depois.value(QStringLiteral("LEI_202603_00002.PDF")), pdf);
}

// A law leaves March after the folder's last record stopped naming its PDF (a signed run of
// AGENCIA alone, whose record holds AGENCIA.XML only) or after runs that recorded nothing
// (without signing): the full signed rerun still takes the PDF the folder's LEI.XML named, and
// leaves exactly its packet and the user's own PDF named like a law's, which no XML names.
TEST_F(PastaDaCargaTest, AFullRerunTakesThePdfsItsLayoutsNoLongerNameWhateverTheRecordHolds)
{
    const struct
    {
        const char* nome;
        QStringList primeira;
        QStringList segunda;
    } casos[] = {
        {"after a signed run of one other layout",
         {"--todos", "--opcao", "GerarAssinatura=S"},
         {"--arquivo", "AGENCIA", "--opcao", "GerarAssinatura=S"}},
        {"after runs without signing", {"--todos"}, {"--arquivo", "AGENCIA"}},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString f = pasta(QByteArray("MENSAL" + QByteArray::number(++n)).constData());
        sql(QStringLiteral("UPDATE ZOVEV_LEI SET DB = 1 WHERE DB = 9 AND LEI_NUMERO = '00046'"));
        const QByteArray doUsuario = "%PDF-1.4 lei digitalizada pelo contador";
        ASSERT_TRUE(QDir().mkpath(f));
        ASSERT_TRUE(gravacao::GravarArquivo(f + QStringLiteral("LEI_202603_00099.PDF"), doUsuario));
        ASSERT_LE(mensal(f, c.primeira), 1) << texto.toStdString();
        ASSERT_TRUE(bytesDaPasta(f).contains(QStringLiteral("LEI_202603_00002.PDF")));
        ASSERT_EQ(mensal(f, c.segunda), 0) << texto.toStdString();
        sql(QStringLiteral("UPDATE ZOVEV_LEI SET DB = 9 WHERE DB = 1 AND LEI_NUMERO = '00046'"));
        EXPECT_LE(mensal(f, {"--todos", "--opcao", "GerarAssinatura=S"}), 1) << texto.toStdString();
        const QMap<QString, QByteArray> depois = bytesDaPasta(f);
        EXPECT_FALSE(depois.contains(QStringLiteral("LEI_202603_00002.PDF")));
        EXPECT_TRUE(depois.contains(QStringLiteral("LEI_202603_00001.PDF")));
        EXPECT_TRUE(depois.contains(QStringLiteral("DECR_15_2026.PDF")));
        EXPECT_EQ(depois.value(QStringLiteral("LEI_202603_00099.PDF")), doUsuario);
        const std::optional<TPacoteRegistrado> registro = pacote(f, CargaMarco);
        ASSERT_TRUE(registro.has_value());
        EXPECT_EQ(DiferencasDoPacote(f, *registro),
                  QStringList{QStringLiteral("LEI_202603_00099.PDF não faz parte do pacote")});
    }
}

// The immediate send of 10.03 vouched for in folder F; the March load and the send of 20.02
// (its bid already sent) into F are refused before they write, naming F's packet, and F stays
// byte for byte, still ready to send; the March load in its own folder, then the send of 10.03
// again into F: its packet is there, told sendable; the send of 10.03 into the March folder is
// refused, naming that folder's packet. No record of one load vouches for another's.
TEST_F(PastaDaCargaTest, AFolderHoldingTheVouchedPacketOfAnotherLoadOrDateIsNeverWrittenOverNorCalledSendable)
{
    const QString f = pasta("IMEDIATO");
    const QString m = pasta("MENSAL");
    const QStringList marcasIniciais = marcas();
    ASSERT_EQ(marcasIniciais.mid(0, 3), (QStringList{"1=S", "2=-", "3=-"}));
    ASSERT_LE(envio(f, "10.03.2026"), 1) << texto.toStdString();
    const QMap<QString, QByteArray> pacoteEnvio = bytesDaPasta(f);
    ASSERT_TRUE(pacoteEnvio.contains(QStringLiteral("PROCESSO_LICITATORIO.XML")));
    const QStringList marcasEnvio = marcas();
    ASSERT_EQ(marcasEnvio.mid(0, 3), (QStringList{"1=S", "2=S", "3=-"}));
    {
        const std::optional<TPacoteRegistrado> p = pacote(f, CargaEnvio1003);
        ASSERT_TRUE(p.has_value());
        ASSERT_EQ(DiferencasDoPacote(f, *p), QStringList());
    }
    const QString outra = QStringLiteral("FALHA: A pasta %1 guarda o pacote de outra carga (%2), validado pelo arquivo "
                                         "HASH_ARQUIVOS_XMLS.TXT: gerar os arquivos desta carga nela substituiria esse "
                                         "arquivo e os arquivos dos leiautes gerados, ou acrescentaria outros ao pacote, e "
                                         "a pasta deixaria de poder ser enviada ao TCE com ele. Nada foi gerado: gere esta "
                                         "carga em uma pasta só dela (como a tela de geração propõe, uma pasta por carga) "
                                         "ou retire esse pacote da pasta.\n");
    const QString doEnvio = QStringLiteral("CARGA DE ENVIO IMEDIATO da entidade 1, data de envio 10.03.2026");
    const struct
    {
        const char* nome;
        std::function<int()> rodada;
    } recusadas[] = {
        {"the March load, signed",
         [&] {
             return mensal(f, {"--todos", "--opcao", "GerarAssinatura=S"});
         }},
        {"the March load, unsigned",
         [&] {
             return mensal(f, {"--arquivo", "CADASTRO_GERAL"});
         }},
        {"the send of 20.02", [&] { return envio(f, "20.02.2026"); }},
    };
    for (const auto& c : recusadas) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.rodada(), 2) << texto.toStdString();
        EXPECT_TRUE(texto.endsWith(outra.arg(QDir::toNativeSeparators(f), doEnvio))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(QStringLiteral("pode ser enviado ao TCE"))) << texto.toStdString();
        EXPECT_EQ(bytesDaPasta(f), pacoteEnvio);
        EXPECT_EQ(marcas(), marcasEnvio);
    }

    // The March load in its own folder, vouched for there.
    ASSERT_LE(mensal(m, {"--todos", "--opcao", "GerarAssinatura=S"}), 1) << texto.toStdString();
    const QMap<QString, QByteArray> pacoteMensal = bytesDaPasta(m);
    EXPECT_FALSE(pacote(m, CargaEnvio1003).has_value());
    EXPECT_FALSE(pacote(f, CargaMarco).has_value());
    // The send of 10.03 again into F: the folder is exactly its packet.
    EXPECT_EQ(envio(f, "10.03.2026"), 0) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("A\tGERACAO.00007\t\t0\tAs licitações da data de envio 10.03.2026 já estão "
                                              "marcadas como enviadas ao TCE, e a pasta %1 guarda o pacote completo dessa "
                                              "data, validado pelo arquivo HASH_ARQUIVOS_XMLS.TXT: ele pode ser enviado ao "
                                              "TCE.")
                                   .arg(QDir::toNativeSeparators(f))))
        << texto.toStdString();
    EXPECT_EQ(bytesDaPasta(f), pacoteEnvio);
    // ... and into the March folder: refused, naming the March packet, which stays whole.
    EXPECT_EQ(envio(m, "10.03.2026"), 2) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(outra.arg(QDir::toNativeSeparators(m), QStringLiteral("CARGA MENSAL da entidade 1, mês 03/2026"))))
        << texto.toStdString();
    EXPECT_EQ(bytesDaPasta(m), pacoteMensal);
    EXPECT_EQ(marcas(), marcasEnvio);
}

// A folder that holds bid files no record of the send date vouches for: the send of a date whose
// bids are all sent is refused there, however the files came (another date's send, whose packet
// no longer holds whole), never told sendable.
TEST_F(PastaDaCargaTest, ASentDateIsNeverToldSendableInAFolderOfAnotherDatesFiles)
{
    const QString f = pasta("IMEDIATO");
    ASSERT_LE(envio(f, "10.03.2026"), 1) << texto.toStdString();
    // the packet of 10.03 no longer whole: a file of it changed by hand
    QFile mexido(f + QStringLiteral("PROCESSO_LICITATORIO.XML"));
    ASSERT_TRUE(mexido.open(QIODevice::Append));
    mexido.write(" ");
    mexido.close();
    const QMap<QString, QByteArray> antes = bytesDaPasta(f);
    const QStringList marcasAntes = marcas();
    EXPECT_EQ(envio(f, "20.02.2026"), 2) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral("FALHA: As licitações da data de envio 20.02.2026 já estão marcadas como "
                                              "enviadas ao TCE, e a pasta %1 guarda arquivos que não são um pacote validado "
                                              "dessa data: esta geração os substituiria por arquivos sem essas licitações, e "
                                              "nada foi gerado. Para gerá-las de novo, indique \"N\" na coluna \"Processada\" "
                                              "das licitações dessa data (botão \"Licitações\") e inicie a geração "
                                              "novamente.\n")
                                   .arg(QDir::toNativeSeparators(f))))
        << texto.toStdString();
    EXPECT_EQ(bytesDaPasta(f), antes);
    EXPECT_EQ(marcas(), marcasAntes);
}

// A database whose lock table an earlier version made, without the packet's load: its record of
// the folder (the folder's alone) vouches for no load. A run adds the column; one without signing
// rewrites its own file and leaves the rest and the old record as they are; the signed full rerun
// records the March packet, and the old record goes.
TEST_F(PastaDaCargaTest, ARecordOfAnEarlierVersionVouchesForNoLoadAndGoesWithTheFirstSignedRun)
{
    const QString f = pasta("MENSAL");
    ASSERT_LE(mensal(f, {"--todos", "--opcao", "GerarAssinatura=S"}), 1) << texto.toStdString();
    sql(QStringLiteral("ALTER TABLE ZOVEV_GERACAO_TRAVA DROP SELO_CARGA"));
    auto registros = [this, &f] {
        fb::Attachment att(parametros());
        TBaseGeracaoFb base(att);
        return base.PacotesDaPasta(f);
    };
    const QMap<QString, QByteArray> antes = bytesDaPasta(f);
    EXPECT_EQ(mensal(f, {"--arquivo", "AGENCIA"}), 0) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("\tGERACAO.00009\t"))) << texto.toStdString();
    EXPECT_FALSE(pacote(f, CargaMarco).has_value()) << "an earlier version's record vouches for no load";
    const QMap<QString, QByteArray> depois = bytesDaPasta(f);
    EXPECT_EQ(depois.keys(), antes.keys());
    for (auto i = antes.cbegin(); i != antes.cend(); ++i)
        if (i.key() != QLatin1String("AGENCIA.XML")) {
            EXPECT_EQ(depois.value(i.key()), i.value()) << i.key().toStdString();
        }
    QList<TPacoteRegistrado> r = registros();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.first().carga, QString());

    EXPECT_LE(mensal(f, {"--todos", "--opcao", "GerarAssinatura=S"}), 1) << texto.toStdString();
    r = registros();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.first().carga, CargaMarco);
    EXPECT_EQ(DiferencasDoPacote(f, r.first()), QStringList());
}

// The child's half of the case below: LEI alone, signed, written again into the parent's folder
// on the parent's database as the form starts it, the process killed once its files are in place
// and before the database has kept its writes.
TEST(PastaDaCargaFilho, LeiReescritaMorreEntreSeusArquivosEOCommit)
{
    const QString banco = qEnvironmentVariable("ORVEK_TESTE_PASTA_BANCO");
    if (banco.isEmpty())
        GTEST_SKIP() << "only as the child of PastaDaCargaTest";
    fbtest::RodadaGeracao r;
    r.ambiente.pathAplic = ORVEK_FONTE("/db/demo/aplic/");
    r.ambiente.aoPonto = [](const QString& ponto) {
        if (ponto == QLatin1String("arquivos publicados"))
            ::kill(::getpid(), SIGKILL);
    };
    fbtest::PedidoGeracao p{TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), {QStringLiteral("LEI")}};
    p.particao = 1;
    p.dia = QStringLiteral("31");
    p.valores.insert(QStringLiteral("GerarAssinatura"), QStringLiteral("S"));
    fb::ConnectParams c;
    c.database = banco;
    c.user = QStringLiteral("SYSDBA");
    r.rodar<TAnoDoValor<Ano2026>>(c, p, qEnvironmentVariable("ORVEK_TESTE_PASTA_SAIDA"));
    FAIL() << "the run must have been killed";
}

// A signed rerun of LEI alone, killed between putting its files in place and its commit, into a
// folder holding the March packet and two files of the user's: the law that left March had its
// PDF taken and the hash file replaced when it died. The next run (into another folder) puts back
// exactly what it replaced, byte for byte, and nothing else changes: the folder is again the
// vouched March packet beside the user's files, as the record says.
TEST_F(PastaDaCargaTest, ARerunOfOneLayoutKilledBeforeItsCommitHasExactlyWhatItReplacedPutBack)
{
    const QString f = pasta("MENSAL");
    ASSERT_TRUE(QDir().mkpath(f));
    ASSERT_TRUE(gravacao::GravarArquivo(f + QStringLiteral("LEIA-ME.TXT"), "anotações do contador\r\n"));
    ASSERT_TRUE(gravacao::GravarArquivo(f + QStringLiteral("LEI_202603_00099.PDF"), "%PDF-1.4 lei digitalizada"));
    ASSERT_LE(mensal(f, {"--todos", "--opcao", "GerarAssinatura=S"}), 1) << texto.toStdString();
    const QMap<QString, QByteArray> antes = bytesDaPasta(f);
    ASSERT_TRUE(antes.contains(QStringLiteral("LEI_202603_00002.PDF")));
    sql(QStringLiteral("UPDATE ZOVEV_LEI SET DB = 9 WHERE DB = 1 AND LEI_NUMERO = '00046'"));

    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVEK_TESTE_PASTA_BANCO"), banco);
    env.insert(QStringLiteral("ORVEK_TESTE_PASTA_SAIDA"), f);
    filho.setProcessEnvironment(env);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=PastaDaCargaFilho.LeiReescritaMorreEntreSeusArquivosEOCommit")});
    ASSERT_TRUE(filho.waitForStarted(30000));
    ASSERT_TRUE(filho.waitForFinished(120000));
    ASSERT_EQ(filho.exitStatus(), QProcess::CrashExit) << filho.readAll().toStdString();
    // It died with its files in place: the law's PDF taken, LEI.XML and the hash file its own.
    const QMap<QString, QByteArray> morta = bytesDaPasta(f);
    EXPECT_FALSE(morta.contains(QStringLiteral("LEI_202603_00002.PDF")));
    EXPECT_NE(morta.value(QStringLiteral("LEI.XML")), antes.value(QStringLiteral("LEI.XML")));
    EXPECT_NE(morta.value(NomeArquivoHash), antes.value(NomeArquivoHash));

    ASSERT_EQ(mensal(pasta("OUTRA"), {"--arquivo", "AGENCIA"}), 0) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("\tGERACAO.00008\t"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("devolvidos. A pasta voltou a guardar o pacote validado pelo arquivo "
                                              "HASH_ARQUIVOS_XMLS.TXT e, além dele, arquivos que não fazem parte dele: "
                                              "LEI_202603_00099.PDF. Com eles, a pasta não pode ser enviada ao TCE.\n")))
        << texto.toStdString();
    const QMap<QString, QByteArray> depois = bytesDaPasta(f);
    EXPECT_EQ(depois.keys(), antes.keys());
    for (auto i = antes.cbegin(); i != antes.cend(); ++i)
        EXPECT_EQ(depois.value(i.key()), i.value()) << i.key().toStdString();
    const std::optional<TPacoteRegistrado> registro = pacote(f, CargaMarco);
    ASSERT_TRUE(registro.has_value());
    EXPECT_EQ(DiferencasDoPacote(f, *registro), QStringList{QStringLiteral("LEI_202603_00099.PDF não faz parte do pacote")});
}

} // namespace

} // namespace teste_pastadacarga
