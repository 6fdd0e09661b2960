// Packet writer and reader against packets written by hand from the court's layout.
#include "app/packet/datapacket.h"
#include "support/caminhosteste.h"
#include "app/packet/packetreader.h"
#include "app/packet/packetwriter.h"
#include "platform/gravacaoarquivo.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_packet {

namespace {

QByteArray golden(const char* name)
{
    QFile f(ORVEK_DADOS_TESTE("/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

std::string show(const QByteArray& b)
{
    return b.toStdString();
}

// ---------------------------------------------------------------------------------------------
// Writer: the exact bytes

TEST(PacketWriter, EscapesEmptyValuesAndIntegersMatchHandWrittenFile)
{
    DataPacket p({{"ORG_Codigo", PacketFieldType::Integer},
                  {"ORG_Nome", PacketFieldType::String, 30},
                  {"ORG_Obs", PacketFieldType::String, 20}});
    int r = p.appendRow();
    p.setValue(r, "ORG_Codigo", 5);
    p.setValue(r, "ORG_Nome", QStringLiteral("A&B"));
    r = p.appendRow();
    p.setValue(r, 0, QStringLiteral("-12"));
    p.setValue(r, 1, QStringLiteral("<>&'\"\r\n\t\\ção"));
    p.setValue(r, 2, QString()); // empty text: no attribute
    r = p.appendRow();
    p.setValue(r, 1, QStringLiteral(""));
    EXPECT_EQ(show(writePacket(p)), show(golden("escapes_utf8.xml")));
}

// A file written as its rows are made: the head, the rows handed over in batches, the tail give
// the hand-written file, and a row handed over keeps its number but can no longer be reached.
TEST(PacketStream, RowsHandedOverInBatchesGiveTheHandWrittenFile)
{
    DataPacket p({{"ORG_Codigo", PacketFieldType::Integer},
                  {"ORG_Nome", PacketFieldType::String, 30},
                  {"ORG_Obs", PacketFieldType::String, 20}});
    PacketStreamEncoder encoder(p.fields());
    QByteArray bytes = encoder.head();
    int numero = 0;
    const auto entregar = [&] {
        for (const PacketRow& row : p.takeRows())
            encoder.appendRow(bytes, row.values, ++numero);
    };
    int r = p.appendRow();
    p.setValue(r, "ORG_Codigo", 5);
    p.setValue(r, "ORG_Nome", QStringLiteral("A&B"));
    entregar();
    r = p.appendRow();
    EXPECT_EQ(r, 1); // numbered on after the row handed over
    p.setValue(r, 0, QStringLiteral("-12"));
    p.setValue(r, 1, QStringLiteral("<>&'\"\r\n\t\\ção"));
    p.setValue(r, 2, QString());
    r = p.appendRow();
    p.setValue(r, 1, QStringLiteral(""));
    EXPECT_EQ(p.rowCount(), 3);
    entregar();
    bytes += PacketStreamEncoder::tail();
    EXPECT_EQ(show(bytes), show(golden("escapes_utf8.xml")));

    EXPECT_EQ(p.rowCount(), 3);
    EXPECT_EQ(p.releasedRows(), 3);
    EXPECT_TRUE(p.rows().isEmpty());
    for (const auto& tocar : std::initializer_list<std::function<void()>>{
             [&] { p.value(0, 0); }, [&] { p.setValue(2, 1, QStringLiteral("X")); }, [&] { p.row(1); },
             [&] { p.deleteRowLogged(0); }, [&] { writePacket(p); }}) {
        try {
            tocar();
            ADD_FAILURE() << "a row already in the file was reached";
        } catch (const PacketError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("gravad"))) << e.message().toStdString();
        }
    }
    // A value that does not fit is refused with the row's number in the file.
    DataPacket q({{"N", PacketFieldType::String, 2}});
    PacketStreamEncoder curto(q.fields());
    QByteArray b;
    try {
        curto.appendRow(b, {QStringLiteral("ABC")}, 7);
        ADD_FAILURE() << "a text wider than its field was written";
    } catch (const PacketError& e) {
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("(registro 7)"))) << e.message().toStdString();
    }
}

// Every character in its UTF-8 bytes (one to four), the escapes among them, a surrogate without
// its pair as "?", from the packet and from the stream alike; a row refused leaves nothing behind.
TEST(PacketStream, TextsAreWrittenInTheirUtf8BytesAndARefusedRowLeavesNothing)
{
    DataPacket p({{"T", PacketFieldType::WideString, 40}, {"V", PacketFieldType::Money}, {"N", PacketFieldType::Integer}});
    const struct
    {
        QString texto;
        const char* bytes;
    } casos[] = {
        {QStringLiteral("abc"), "abc"},
        {QString::fromUtf8("ç\u00e9"), "\xc3\xa7\xc3\xa9"},
        {QString::fromUtf8("\u20ac1"), "\xe2\x82\xac"
                                       "1"},
        {QString::fromUtf8("a\U00010000b"), "a\xf0\x90\x80\x80"
                                            "b"},
        {QStringLiteral("x") + QChar(0xd800) + QStringLiteral("y"), "x?y"},
        {QChar(0xdc00) + QStringLiteral("<&>"), "?&lt;&amp;&gt;"},
        {QStringLiteral("a") + QChar(0xd800), "a?"},
        {QStringLiteral("\"'\\\r\n\t"), "&quot;&apos;&#092;&#013;&#010;&#009;"},
        // Every printable ASCII character, the escaped ones among the others.
        {QStringLiteral(" !\"#$%&'()*+,-./0123456789:;<=>?"), " !&quot;#$%&amp;&apos;()*+,-./0123456789:;&lt;=&gt;?"},
        {QStringLiteral("@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"), "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[&#092;]^_"},
        {QStringLiteral("`abcdefghijklmnopqrstuvwxyz{|}~"), "`abcdefghijklmnopqrstuvwxyz{|}~"},
    };
    QByteArray esperado = "<ROWDATA>";
    for (const auto& c : casos) {
        const int r = p.appendRow();
        p.setValue(r, 0, c.texto);
        p.setValue(r, 1, QStringLiteral("-0.50"));
        p.setValue(r, 2, r);
        esperado += QByteArray("<ROW T=\"") + c.bytes + "\" V=\"-0.50\" N=\"" + QByteArray::number(r) + "\"/>";
    }
    esperado += "</ROWDATA></DATAPACKET>";
    const QByteArray pacote = writePacket(p);
    EXPECT_EQ(show(pacote.mid(pacote.indexOf("<ROWDATA>"))), show(esperado));

    PacketStreamEncoder encoder(p.fields());
    QByteArray bytes = encoder.head();
    int numero = 0;
    for (const PacketRow& row : p.rows())
        encoder.appendRow(bytes, row.values, ++numero);
    const QByteArray antes = bytes;
    EXPECT_THROW(encoder.appendRow(bytes, {QStringLiteral("ok"), QStringLiteral("1,5")}, ++numero), PacketError);
    EXPECT_THROW(encoder.appendRow(bytes, {QStringLiteral("ok"), QStringLiteral("1.5"), QStringLiteral("x")}, ++numero),
                 PacketError);
    EXPECT_EQ(bytes, antes);
    bytes += PacketStreamEncoder::tail();
    EXPECT_EQ(show(bytes), show(pacote));
}

// A row the packet checked as its values were set is written as it is: the same bytes as when
// each value is checked again (a value checked once is its own checked form, of every type). A
// row made elsewhere (a caller's, one set aside by a change log) is still checked as it is
// written, whatever it claims.
TEST(PacketStream, ARowThePacketCheckedIsWrittenAsItIsAndAnyOtherIsChecked)
{
    const struct
    {
        PacketField campo;
        QVariant valor;
    } casos[] = {
        {{"S", PacketFieldType::String, 6}, QStringLiteral("ação ")},
        {{"W", PacketFieldType::WideString, 4}, QStringLiteral("\u0394<&>")},
        {{"I", PacketFieldType::Integer}, QStringLiteral("-12")},
        {{"I2", PacketFieldType::SmallInt}, qint64(-32768)},
        {{"I8", PacketFieldType::LargeInt}, QStringLiteral("9007199254740993")},
        {{"B", PacketFieldType::Boolean}, QStringLiteral(" TRUE ")},
        {{"F", PacketFieldType::Float}, QStringLiteral("0.1")},
        {{"M", PacketFieldType::Money}, QStringLiteral(" -1234.50 ")},
        {{"V", PacketFieldType::Fixed, 15, 2}, qint64(7)},
        {{"D", PacketFieldType::Date}, QStringLiteral("28/02/2026")},
        {{"T", PacketFieldType::Time}, QDateTime(QDate(2026, 1, 2), QTime(23, 59, 58, 7))},
        {{"DT", PacketFieldType::DateTime}, QDate(2026, 12, 31)},
        {{"MEMO", PacketFieldType::Memo}, QStringLiteral("a\r\nb")},
        {{"BLOB", PacketFieldType::Blob}, QByteArray("\x00%PDF", 5)},
        {{"VAZIO", PacketFieldType::String, 3}, QString()},
    };
    QList<PacketField> campos;
    for (const auto& c : casos)
        campos << c.campo;
    DataPacket p(campos);
    const int r = p.appendRow();
    for (int i = 0; i < int(std::size(casos)); ++i) {
        SCOPED_TRACE(casos[i].campo.name.toStdString());
        p.setValue(r, i, casos[i].valor);
        const QVariant uma = p.value(r, i);
        const QVariant duas = DataPacket::normalizeValue(casos[i].campo, uma);
        EXPECT_EQ(duas.typeId(), uma.typeId());
        EXPECT_EQ(duas, uma);
    }
    p.appendRow(); // a row of nulls
    const QByteArray inteiro = writePacket(p);
    PacketStreamEncoder encoder(p.fields());
    QByteArray comoEstao = encoder.head(), conferidos = encoder.head();
    int numero = 0;
    for (const PacketRow& linha : p.rows()) {
        EXPECT_TRUE(linha.checked);
        encoder.appendRow(comoEstao, linha, ++numero);
        encoder.appendRow(conferidos, linha.values, numero);
    }
    comoEstao += PacketStreamEncoder::tail();
    conferidos += PacketStreamEncoder::tail();
    EXPECT_EQ(show(comoEstao), show(inteiro));
    EXPECT_EQ(show(conferidos), show(inteiro));

    // Rows from elsewhere: a caller's row (claiming to be checked), a row given its original
    // values by a caller, each with a text wider than its field.
    DataPacket q({{"N", PacketFieldType::String, 2}});
    PacketRow alheia;
    alheia.values = {QStringLiteral("ABC")};
    alheia.checked = true;
    q.appendRow(alheia);
    EXPECT_FALSE(q.rows().at(0).checked);
    EXPECT_THROW(writePacket(q), PacketError);
    QByteArray b;
    EXPECT_THROW(PacketStreamEncoder(q.fields()).appendRow(b, q.rows().at(0), 1), PacketError);
    EXPECT_TRUE(b.isEmpty());
    DataPacket o({{"N", PacketFieldType::String, 2}});
    const int m = o.appendRow();
    o.setValue(m, 0, QStringLiteral("AB"));
    o.setRowStatus(m, PacketRowStatus::Modified, {QStringLiteral("ABC")});
    EXPECT_THROW(writePacket(o), PacketError);
}

// An exact amount is digits with a minus sign and a point between digits at most; anything else
// is refused, also what a number reader would take.
TEST(PacketWriter, AmountsAreTakenOnlyInTheirExactForm)
{
    const PacketField campo{"VALOR", PacketFieldType::Money};
    const struct
    {
        const char* valor;
        const char* guardado; // nullptr: refused
    } casos[] = {
        {"1", "1"},           {"-1", "-1"},     {"0.00", "0.00"},  {"-1234.50", "-1234.50"}, {" 12.5 ", "12.5"},
        {"007.10", "007.10"}, {"", nullptr},    {"-", nullptr},    {"1.", nullptr},          {".5", nullptr},
        {"1.2.3", nullptr},   {"+1", nullptr},  {"1e3", nullptr},  {"1,5", nullptr},         {"--1", nullptr},
        {"1 2", nullptr},     {"-.5", nullptr}, {"1.-5", nullptr}, {"\xd9\xa1", nullptr}, // an Arabic-Indic one
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        const QString valor = QString::fromUtf8(c.valor);
        if (c.guardado) {
            EXPECT_EQ(DataPacket::normalizeValue(campo, valor), QVariant(QString::fromUtf8(c.guardado)));
            continue;
        }
        EXPECT_THROW(DataPacket::normalizeValue(campo, valor), PacketError);
    }
}

TEST(PacketWriter, EmptyDatasetHasFullMetadataAndDefaultWidth)
{
    DataPacket p({{"LEI_Numero", PacketFieldType::String}, // no size in the layout: 20
                  {"LEI_Ano", PacketFieldType::Integer}});
    EXPECT_EQ(show(writePacket(p)), show(golden("empty_utf8.xml")));
}

TEST(PacketWriter, OddFieldNamesGetAttrnameAndFieldname)
{
    DataPacket p({{"VALOR (R$)", PacketFieldType::String, 10},
                  {"DATA EMISSÃO", PacketFieldType::String, 10},
                  {"DOC#", PacketFieldType::Integer}});
    const int r = p.appendRow();
    p.setValue(r, "VALOR (R$)", QStringLiteral("1,00"));
    p.setValue(r, "data emissão", QStringLiteral("31/01/2026")); // names are case-insensitive
    p.setValue(r, "DOC#", 7);
    EXPECT_EQ(show(writePacket(p)), show(golden("oddnames_utf8.xml")));
}

TEST(PacketWriter, PlainFormWritesWindows1252AndBooleans)
{
    DataPacket p({{"COD_EMPRESA", PacketFieldType::String, 6},
                  {"FAZ_ESQUERDA", PacketFieldType::Boolean},
                  {"NOME_ESQUERDA", PacketFieldType::String, 200},
                  {"TIPO_ESQUERDA", PacketFieldType::Integer}});
    int r = p.appendRow();
    p.setValue(r, 0, QStringLiteral("7"));
    p.setValue(r, 1, true);
    p.setValue(r, 2, QStringLiteral("João da Conceição"));
    p.setValue(r, 3, 2);
    r = p.appendRow();
    p.setValue(r, 0, QStringLiteral("0"));
    p.setValue(r, 1, false);
    p.setValue(r, 3, -1);
    EXPECT_EQ(writePacket(p, PacketForm::Plain), golden("plain_cp1252.xml"));
}

TEST(PacketWriter, ChangeLogRoundTripsThroughTheReader)
{
    const DataPacket in = readPacket(golden("changelog_utf8.xml"));
    // our writer puts the deleted rows last, exactly as the hand-written file has them
    EXPECT_EQ(show(writePacket(in)), show(golden("changelog_utf8.xml")));
}

TEST(PacketWriter, EveryFieldTypeRoundTripsInBothForms)
{
    DataPacket p({{"I2", PacketFieldType::SmallInt},
                  {"I8", PacketFieldType::LargeInt},
                  {"B", PacketFieldType::Boolean},
                  {"F", PacketFieldType::Float},
                  {"M", PacketFieldType::Money},
                  {"V", PacketFieldType::Fixed, 15, 2},
                  {"D", PacketFieldType::Date},
                  {"T", PacketFieldType::Time},
                  {"DT", PacketFieldType::DateTime},
                  {"MEMO", PacketFieldType::Memo},
                  {"BLOB", PacketFieldType::Blob},
                  {"W", PacketFieldType::WideString, 10}});
    const int r = p.appendRow();
    const QList<QVariant> values = {-32768,
                                    qint64(-9007199254740993LL),
                                    true,
                                    0.1,
                                    QStringLiteral("-1234.5678"),
                                    QStringLiteral("0.05"),
                                    QDate(2026, 2, 28),
                                    QTime(23, 59, 58, 7),
                                    QDateTime(QDate(2026, 12, 31), QTime(0, 0, 1, 999)),
                                    QStringLiteral("a\r\nb & <c>"),
                                    QByteArray("\x00\x01%PDF\xFF", 8),
                                    QStringLiteral("\u0394\u2264")};
    for (int i = 0; i < values.size(); ++i)
        p.setValue(r, i, values.at(i));
    const QByteArray utf8 = writePacket(p);
    EXPECT_TRUE(utf8.contains("D=\"20260228\" T=\"23:59:58007\" DT=\"20261231T00:00:01999\"")) << show(utf8);
    EXPECT_TRUE(utf8.contains("<FIELD attrname=\"V\" fieldtype=\"fixed\" DECIMALS=\"2\" WIDTH=\"15\"/>")) << show(utf8);
    for (PacketForm form : {PacketForm::Utf8, PacketForm::Plain}) {
        const DataPacket back = readPacket(writePacket(p, form));
        ASSERT_EQ(back.fieldCount(), p.fieldCount());
        for (int i = 0; i < values.size(); ++i) {
            EXPECT_EQ(back.field(i).type, p.field(i).type) << p.field(i).name.toStdString();
            EXPECT_EQ(back.value(0, i), p.value(0, i)) << p.field(i).name.toStdString();
        }
    }
    // the plain form keeps a character Windows-1252 lacks as a character reference
    EXPECT_TRUE(writePacket(p, PacketForm::Plain).contains("W=\"&#916;&#8804;\""));
}

// ---------------------------------------------------------------------------------------------
// Writer: refusals

struct Refusal
{
    const char* what;
    PacketField field;
    QVariant value;
    const char* messagePart;
};

class PacketRefusal : public ::testing::TestWithParam<Refusal>
{};

TEST_P(PacketRefusal, ValueIsRefusedWithAPortugueseMessage)
{
    const Refusal& c = GetParam();
    DataPacket p({c.field});
    const int r = p.appendRow();
    try {
        p.setValue(r, 0, c.value);
        FAIL() << c.what << ": accepted";
    } catch (const PacketError& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.messagePart))) << e.message().toStdString();
    }
    // A text given as it is meets the same checks, and leaves the field as it was.
    if (c.value.typeId() != QMetaType::QString)
        return;
    try {
        p.setText(r, 0, c.value.toString());
        FAIL() << c.what << ": accepted as a text";
    } catch (const PacketError& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.messagePart))) << e.message().toStdString();
    }
    EXPECT_TRUE(p.value(r, 0).isNull()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Values, PacketRefusal,
    ::testing::Values(
        Refusal{
            "longer than width", {"NOME", PacketFieldType::String, 5}, QStringLiteral("123456"), "excede o tamanho máximo de 5"},
        Refusal{"default width 20", {"NOME", PacketFieldType::String}, QString(21, QLatin1Char('x')), "máximo de 20"},
        Refusal{"not WIN1252", {"NOME", PacketFieldType::String, 10}, QStringLiteral("a\u0394b"), "WIN1252"},
        Refusal{"control character", {"NOME", PacketFieldType::String, 10}, QStringLiteral("a\u0001b"), "caractere de controle"},
        Refusal{"control character after one outside WIN1252",
                {"NOME", PacketFieldType::String, 10},
                QStringLiteral("\u0394a\u001f"),
                "caractere de controle (código 31)"},
        Refusal{"C1 code WIN1252 lacks", {"NOME", PacketFieldType::String, 10}, QStringLiteral("ab\u0080"), "WIN1252"},
        Refusal{"memo of WIN1252 text", {"OBS", PacketFieldType::Memo}, QStringLiteral("a\u0394b"), "WIN1252"},
        Refusal{"text in integer", {"QTD", PacketFieldType::Integer}, QStringLiteral("12a"), "número inteiro"},
        Refusal{"int32 overflow", {"QTD", PacketFieldType::Integer}, QVariant(qint64(2147483648LL)), "fora do limite"},
        Refusal{"double for money", {"VALOR", PacketFieldType::Fixed, 15, 2}, QVariant(1.5), "decimal exato"},
        Refusal{"decimal comma", {"VALOR", PacketFieldType::Fixed, 15, 2}, QStringLiteral("1,50"), "decimal com ponto"},
        Refusal{"number for text", {"NOME", PacketFieldType::String, 10}, QVariant(5), "texto"}),
    [](const auto& p) {
        std::string n = p.param.what;
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

// A text given as it is to a field: what the row then holds.
TEST(PacketWriter, ATextSetAsItIsIsKeptAsTheFieldTakesIt)
{
    struct Caso
    {
        const char* what;
        PacketField field;
        QString text;
        QVariant expected;
    };
    PacketField wideMemo{"OBS", PacketFieldType::Memo};
    wideMemo.subtype = QStringLiteral("WideText");
    const Caso casos[] = {
        {"plain text", {"NOME", PacketFieldType::String, 5}, QStringLiteral("Ab \u00e7\u20ac"), QStringLiteral("Ab \u00e7\u20ac")},
        {"empty text is no value", {"NOME", PacketFieldType::String, 5}, QStringLiteral(""), QVariant()},
        {"null text is no value", {"NOME", PacketFieldType::String, 5}, QString(), QVariant()},
        {"wide text outside WIN1252",
         {"NOME", PacketFieldType::WideString, 5},
         QStringLiteral("a\u0394"),
         QStringLiteral("a\u0394")},
        {"wide memo outside WIN1252", wideMemo, QStringLiteral("a\u0394"), QStringLiteral("a\u0394")},
        {"memo longer than any width",
         {"OBS", PacketFieldType::Memo},
         QString(30, QLatin1Char('x')),
         QString(30, QLatin1Char('x'))},
        {"digits for an integer", {"QTD", PacketFieldType::Integer}, QStringLiteral(" 42"), QVariant(42)},
        {"exact amount", {"VALOR", PacketFieldType::Fixed, 15, 2}, QStringLiteral("-3.50"), QStringLiteral("-3.50")},
    };
    for (const Caso& c : casos) {
        DataPacket p({c.field});
        const int r = p.appendRow();
        p.setValue(r, 0, QStringLiteral("1"));
        p.setText(r, 0, c.text);
        EXPECT_EQ(p.value(r, 0), c.expected) << c.what;
        EXPECT_EQ(p.value(r, 0).typeId(), c.expected.typeId()) << c.what;
    }
}

TEST(PacketWriter, UnknownFieldIsRefused)
{
    DataPacket p({{"A", PacketFieldType::Integer}});
    const int r = p.appendRow();
    EXPECT_THROW(p.setValue(r, "B", 1), PacketError);
    EXPECT_THROW(p.addField({"a", PacketFieldType::Integer}), PacketError); // same name, other case
}

TEST(PacketWriter, BadRowValueLeavesTheExistingFileUntouched)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ORGAO.XML"));
    DataPacket good({{"ORG_Nome", PacketFieldType::String, 5}});
    good.setValue(good.appendRow(), 0, QStringLiteral("ok"));
    savePacketFile(good, path);
    const QByteArray before = writePacket(good);

    // a row built around the checks (as a reader-filled packet could be) still fails to write
    DataPacket bad({{"ORG_Nome", PacketFieldType::String, 5}});
    PacketRow row;
    row.values = {QStringLiteral("longo demais")};
    bad.appendRow(row);
    try {
        savePacketFile(bad, path);
        FAIL() << "written";
    } catch (const PacketError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("registro 1"))) << e.message().toStdString();
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("ORGAO.XML")});
}

TEST(PacketWriter, UnwritableFolderGivesAClearError)
{
    DataPacket p({{"A", PacketFieldType::Integer}});
    try {
        savePacketFile(p, QStringLiteral("/nonexistent-folder/A.XML"));
        FAIL();
    } catch (const PacketError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível gravar o arquivo"))) << e.message().toStdString();
    }
}

// A process killed while it saves a large packet: whatever the moment, the
// file under its final name is one of the two whole packets, never part of one.
TEST(PacketWriter, AProcessKilledWhileSavingLeavesAWholePacketUnderTheName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("EMPENHO.XML"));
    auto grande = [](int linhas, const QString& texto) {
        DataPacket p({{"EMP_Numero", PacketFieldType::Integer}, {"EMP_Historico", PacketFieldType::String, 120}});
        for (int i = 0; i < linhas; ++i) {
            const int r = p.appendRow();
            p.setValue(r, 0, i);
            p.setValue(r, 1, QString(texto + QString::number(i)));
        }
        return p;
    };
    const DataPacket anterior = grande(40000, QStringLiteral("historico anterior do empenho "));
    const DataPacket novo = grande(60000, QStringLiteral("novo historico "));
    const QByteArray bytesAnterior = writePacket(anterior);
    const QByteArray bytesNovo = writePacket(novo);
    ASSERT_NE(bytesAnterior.size(), bytesNovo.size());
    savePacketFile(anterior, path);

    for (int rodada = 0; rodada < 4; ++rodada) {
        const pid_t filho = ::fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            // The bytes savePacketFile writes, made once: the child then spends its time
            // writing, so that the kill falls in the middle of a write.
            for (;;) {
                if (!gravacao::GravarArquivo(path, bytesNovo) || !gravacao::GravarArquivo(path, bytesAnterior))
                    ::_exit(1);
            }
        }
        // Kill it while a temporary file is there, that is between its creation and the
        // rename; a later round waits a little longer into the write.
        QElapsedTimer relogio;
        relogio.start();
        bool durante = false;
        while (!durante && relogio.elapsed() < 60000) {
            const QFileInfoList temporarios
                = QDir(dir.path()).entryInfoList({QStringLiteral(".EMPENHO.XML.*.tmp")}, QDir::Files | QDir::Hidden);
            durante = !temporarios.isEmpty() && temporarios.first().size() >= qint64(rodada) * 500000;
        }
        ::kill(filho, SIGKILL);
        int estado = 0;
        ::waitpid(filho, &estado, 0);
        EXPECT_TRUE(WIFSIGNALED(estado)) << "the child stopped by itself";
        EXPECT_TRUE(durante) << "no write was caught in the middle";

        const QByteArray agora = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("ausente");
        }();
        EXPECT_TRUE(agora == bytesAnterior || agora == bytesNovo) << "round " << rodada << ": " << agora.size() << " bytes";
        // What a kill may leave is a hidden temporary file beside it, nothing else.
        for (const QFileInfo& i : QDir(dir.path()).entryInfoList(QDir::Files | QDir::Hidden)) {
            if (i.fileName() == QLatin1String("EMPENHO.XML"))
                continue;
            EXPECT_TRUE(i.fileName().startsWith(QLatin1String(".EMPENHO.XML.")) && i.fileName().endsWith(QLatin1String(".tmp")))
                << i.fileName().toStdString();
            QFile::remove(i.filePath());
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Reader

TEST(PacketReader, ReadsTheUtf8FormBack)
{
    const DataPacket p = readPacket(golden("escapes_utf8.xml"));
    ASSERT_EQ(p.fieldCount(), 3);
    EXPECT_EQ(p.field(1).name, QStringLiteral("ORG_Nome"));
    EXPECT_EQ(p.field(1).width, 30);
    EXPECT_EQ(p.field(0).type, PacketFieldType::Integer);
    ASSERT_EQ(p.rowCount(), 3);
    EXPECT_EQ(p.value(0, 0).toInt(), 5);
    EXPECT_EQ(p.value(1, "org_nome").toString(), QStringLiteral("<>&'\"\r\n\t\\ção"));
    EXPECT_TRUE(p.isNull(1, "ORG_Obs"));
    EXPECT_TRUE(p.isNull(2, "ORG_Codigo"));
    EXPECT_FALSE(p.hasChangeLog());
}

TEST(PacketReader, ReadsThePlainFormInWindows1252)
{
    const DataPacket p = readPacket(golden("plain_cp1252.xml"));
    ASSERT_EQ(p.rowCount(), 2);
    EXPECT_EQ(p.value(0, "NOME_ESQUERDA").toString(), QStringLiteral("João da Conceição"));
    EXPECT_EQ(p.value(0, "FAZ_ESQUERDA").toBool(), true);
    EXPECT_EQ(p.value(1, "FAZ_ESQUERDA").toBool(), false);
    EXPECT_EQ(p.value(1, "TIPO_ESQUERDA").toInt(), -1);
    EXPECT_TRUE(p.isNull(1, "NOME_ESQUERDA"));
    // and writes it back byte for byte in the same form
    EXPECT_EQ(writePacket(p, PacketForm::Plain), golden("plain_cp1252.xml"));
}

TEST(PacketReader, ReadsByteOrderMarkLineBreaksLowerCaseWidthAndOtherTypes)
{
    const DataPacket p = readPacket(golden("bom_pretty_utf8.xml"));
    ASSERT_EQ(p.fieldCount(), 7);
    EXPECT_EQ(p.field(1).width, 40);
    EXPECT_EQ(p.field(2).type, PacketFieldType::Memo);
    EXPECT_EQ(p.field(3).type, PacketFieldType::Blob);
    EXPECT_EQ(p.field(4).type, PacketFieldType::Fixed);
    EXPECT_EQ(p.field(4).decimals, 2);
    ASSERT_EQ(p.rowCount(), 1);
    EXPECT_EQ(p.value(0, "NOME").toString(), QStringLiteral("Câmara Municipal"));
    EXPECT_EQ(p.value(0, "OBS").toString(), QStringLiteral("linha 1\r\nlinha 2"));
    EXPECT_EQ(p.value(0, "ARQ").toByteArray(), QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3"));
    EXPECT_EQ(p.value(0, "VALOR").toString(), QStringLiteral("1234.50"));
    EXPECT_EQ(p.value(0, "DATA").toDate(), QDate(2026, 1, 31));
    EXPECT_EQ(p.value(0, "QUANDO").toDateTime(), QDateTime(QDate(2026, 1, 31), QTime(14, 5, 9, 123)));
}

TEST(PacketReader, ReadsOddNamesByTheirTrueName)
{
    const DataPacket p = readPacket(golden("oddnames_utf8.xml"));
    EXPECT_EQ(p.field(0).name, QStringLiteral("VALOR (R$)"));
    EXPECT_EQ(p.value(0, "VALOR (R$)").toString(), QStringLiteral("1,00"));
    EXPECT_EQ(p.value(0, "DATA EMISSÃO").toString(), QStringLiteral("31/01/2026"));
    EXPECT_EQ(p.value(0, "DOC#").toInt(), 7);
}

TEST(PacketReader, ReadsRowStatesAndTheChangeLog)
{
    const DataPacket p = readPacket(golden("changelog_utf8.xml"));
    ASSERT_EQ(p.rowCount(), 3);
    EXPECT_EQ(p.row(0).status, PacketRowStatus::Unchanged);
    EXPECT_EQ(p.row(1).status, PacketRowStatus::Modified);
    EXPECT_EQ(p.value(1, "CODIGO").toInt(), 2); // unchanged fields come from the original
    EXPECT_EQ(p.value(1, "NOME").toString(), QStringLiteral("Várzea Grande"));
    EXPECT_TRUE(p.isNull(1, "UF")); // cleared by the change
    EXPECT_EQ(p.row(1).original.at(1).toString(), QStringLiteral("Várzea"));
    EXPECT_EQ(p.row(2).status, PacketRowStatus::Inserted);
    EXPECT_EQ(p.value(2, "NOME").toString(), QStringLiteral("Sinop"));
    ASSERT_EQ(p.deletedRows().size(), 1);
    EXPECT_EQ(p.deletedRows().at(0).at(1).toString(), QStringLiteral("Corumbá"));

    DataPacket merged = p;
    merged.mergeChangeLog();
    EXPECT_FALSE(merged.hasChangeLog());
    EXPECT_FALSE(writePacket(merged).contains("RowState"));
    EXPECT_TRUE(writePacket(merged).contains("<PARAMS/>"));
}

TEST(PacketReader, ChangesWithoutChangeLogPairWithThePrecedingOriginal)
{
    const QByteArray b = "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                         "<FIELD attrname=\"A\" fieldtype=\"i4\"/><FIELD attrname=\"B\" fieldtype=\"string\" WIDTH=\"3\"/>"
                         "</FIELDS><PARAMS/></METADATA><ROWDATA><ROW RowState=\"1\" A=\"1\" B=\"x\"/>"
                         "<ROW RowState=\"8\" B=\"y\"/></ROWDATA></DATAPACKET>";
    const DataPacket p = readPacket(b);
    ASSERT_EQ(p.rowCount(), 1);
    EXPECT_EQ(p.value(0, "A").toInt(), 1);
    EXPECT_EQ(p.value(0, "B").toString(), QStringLiteral("y"));
}

TEST(PacketReader, LoggedEditsAreWrittenAsRowStates)
{
    DataPacket p = readPacket(golden("escapes_utf8.xml"));
    p.setValueLogged(0, 1, QStringLiteral("Novo"));
    p.deleteRowLogged(2);
    const int n = p.insertRowLogged();
    p.setValueLogged(n, 0, 9);
    const DataPacket back = readPacket(writePacket(p));
    ASSERT_EQ(back.rowCount(), 3);
    EXPECT_EQ(back.row(0).status, PacketRowStatus::Modified);
    EXPECT_EQ(back.value(0, 1).toString(), QStringLiteral("Novo"));
    EXPECT_EQ(back.row(0).original.at(1).toString(), QStringLiteral("A&B"));
    EXPECT_EQ(back.row(2).status, PacketRowStatus::Inserted);
    EXPECT_EQ(back.value(2, 0).toInt(), 9);
    EXPECT_EQ(back.deletedRows().size(), 1);
}

struct BadPacket
{
    const char* what;
    const char* bytes;
    const char* messagePart;
};

class PacketReaderRefusal : public ::testing::TestWithParam<BadPacket>
{};

TEST_P(PacketReaderRefusal, IsRefusedWithAPortugueseMessage)
{
    const BadPacket& c = GetParam();
    try {
        readPacket(QByteArray(c.bytes), QStringLiteral("X.XML"));
        FAIL() << c.what << ": accepted";
    } catch (const PacketError& e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.messagePart))) << e.message().toStdString();
    }
}

#define HEAD "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
#define F_A "<FIELD attrname=\"A\" fieldtype=\"string\" WIDTH=\"3\"/>"
#define TAIL "</FIELDS><PARAMS/></METADATA><ROWDATA>"

INSTANTIATE_TEST_SUITE_P(
    Packets, PacketReaderRefusal,
    ::testing::Values(
        BadPacket{"empty", "", "vazio"}, BadPacket{"not xml", "isto não é XML", "não é um pacote de dados XML válido"},
        BadPacket{"truncated", HEAD F_A TAIL "<ROW A=\"x\"/>", "X.XML"},
        BadPacket{"other root", "<?xml version=\"1.0\"?><TABELA/>", "DATAPACKET"},
        BadPacket{"no rowdata", HEAD F_A "</FIELDS><PARAMS/></METADATA></DATAPACKET>", "ROWDATA"},
        BadPacket{"undefined field", HEAD F_A TAIL "<ROW A=\"x\" B=\"y\"/></ROWDATA></DATAPACKET>",
                  "\"B\", que não está definido"},
        BadPacket{"too long", HEAD F_A TAIL "<ROW A=\"xyzw\"/></ROWDATA></DATAPACKET>", "excede o tamanho máximo de 3"},
        BadPacket{"bad integer", HEAD "<FIELD attrname=\"N\" fieldtype=\"i4\"/>" TAIL "<ROW N=\"1.5\"/></ROWDATA></DATAPACKET>",
                  "registro 1"},
        BadPacket{"unknown type", HEAD "<FIELD attrname=\"N\" fieldtype=\"nested\"/>" TAIL "</ROWDATA></DATAPACKET>",
                  "não é suportado"},
        BadPacket{"declared utf-8, is not", HEAD F_A TAIL "<ROW A=\"\xE3\"/></ROWDATA></DATAPACKET>", "UTF-8"},
        BadPacket{"change without original", HEAD F_A TAIL "<ROW RowState=\"8\" A=\"x\"/></ROWDATA></DATAPACKET>", "original"}),
    [](const auto& p) {
        std::string n = p.param.what;
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

// A file read from disk gives what its bytes give in memory, whatever its form: the UTF-8 ones
// are checked and parsed a block at a time (a character cut by a block's end, a bad byte past
// the first megabyte, a character cut by the file's end), the others as text. Equal texts of a
// column share one copy.
TEST(PacketReader, AFileReadFromDiskGivesWhatItsBytesGive)
{
    const QByteArray cabecalho = "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                                 "<FIELD attrname=\"N\" fieldtype=\"i4\"/>"
                                 "<FIELD attrname=\"T\" fieldtype=\"string\" WIDTH=\"200\"/>"
                                 "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    const QByteArray fim = "</ROWDATA></DATAPACKET>";
    const QByteArray declaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
    // Rows of 100 bytes each, the last one's "ç" (two bytes) across the first megabyte's end.
    const auto grande = [&](const QByteArray& ultimo) -> QByteArray {
        QByteArray b = declaracao + cabecalho;
        int n = 0;
        while (b.size() < (1 << 20) - 200) {
            const QByteArray linha = "<ROW N=\"" + QByteArray::number(++n) + "\" T=\"REPETIDO\"/>";
            b += linha + QByteArray(100 - linha.size(), ' ');
        }
        const QByteArray antes = "<ROW N=\"0\" T=\"";
        b += antes + QByteArray((1 << 20) - b.size() - antes.size() - 1, 'a') + ultimo + "\"/>";
        return b + fim;
    };
    const struct
    {
        const char* nome;
        QByteArray bytes;
        int linhas;     // -1: refused
        QString ultimo; // the last row's text
        const char* erro;
    } casos[] = {
        {"declared UTF-8", declaracao + cabecalho + "<ROW N=\"1\" T=\"Conceição\"/>" + fim, 1, QStringLiteral("Conceição"), ""},
        {"byte-order mark", "\xEF\xBB\xBF" + declaracao + cabecalho + "<ROW N=\"1\" T=\"Ação\"/>" + fim, 1,
         QStringLiteral("Ação"), ""},
        {"no declaration, UTF-8", cabecalho + "<ROW N=\"1\" T=\"Ação\"/>" + fim, 1, QStringLiteral("Ação"), ""},
        {"no declaration, Windows-1252", cabecalho + "<ROW N=\"1\" T=\"A\xE7\xE3o\"/>" + fim, 1, QStringLiteral("Ação"), ""},
        {"blank before the declaration", "\n  " + declaracao + cabecalho + "<ROW N=\"1\" T=\"Ação\"/>" + fim, 1,
         QStringLiteral("Ação"), ""},
        // 225 bytes before the rows, 10,482 rows of 100 bytes up to 200 bytes short of the
        // megabyte, then the last row, 136 "a" and the "ç" at bytes 1,048,575 and 1,048,576
        {"a character across the first megabyte", grande("\xC3\xA7"), 10483, QString(), ""},
        {"a bad byte past the first megabyte", grande("\xE7"), -1, QString(), "o conteúdo não está em UTF-8"},
        {"a character cut by the file's end", declaracao + cabecalho + "<ROW N=\"1\" T=\"A\"/>" + fim + "\n\xC3", -1,
         QString(), "o conteúdo não está em UTF-8"},
    };
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString caminho = pasta.filePath(QStringLiteral("P.XML"));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        if (c.linhas < 0) {
            for (int forma = 0; forma < 2; ++forma) {
                try {
                    forma == 0 ? loadPacketFile(caminho) : readPacket(c.bytes);
                    ADD_FAILURE() << "accepted";
                } catch (const PacketError& e) {
                    EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.erro))) << e.message().toStdString();
                }
            }
            continue;
        }
        const DataPacket lido = loadPacketFile(caminho);
        const DataPacket naMemoria = readPacket(c.bytes);
        ASSERT_EQ(lido.rowCount(), c.linhas);
        ASSERT_EQ(naMemoria.rowCount(), c.linhas);
        const QString ultimo = lido.value(c.linhas - 1, "T").toString();
        if (!c.ultimo.isEmpty())
            EXPECT_EQ(ultimo, c.ultimo);
        else
            EXPECT_TRUE(ultimo.endsWith(QStringLiteral("aç"))) << ultimo.right(5).toStdString();
        for (int r = 0; r < c.linhas; ++r)
            for (int i = 0; i < 2; ++i)
                ASSERT_EQ(lido.value(r, i), naMemoria.value(r, i)) << r << " " << i;
        if (c.linhas > 2) {
            const QString a = lido.value(0, "T").toString(), b = lido.value(1, "T").toString();
            EXPECT_EQ(a, QStringLiteral("REPETIDO"));
            EXPECT_TRUE(a.isSharedWith(b));
        }
    }
}

TEST(PacketReader, MissingFileGivesAClearError)
{
    try {
        loadPacketFile(QStringLiteral("/nonexistent/PARAM.XML"));
        FAIL();
    } catch (const PacketError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível abrir o arquivo"))) << e.message().toStdString();
    }
}

} // namespace

} // namespace teste_packet
