// The annex frame over the demo exercise, the report-layout store and the signature store, on
// real Firebird databases.
#include "annexes/anexoxxxi.h"
#include "support/caminhosteste.h"
#include "annexes/assinaturas.h"
#include "annexes/detalhamento.h"
#include "annexes/layoutanexo.h"
#include "app/relatorio/motor.h"
#include "annexes/termo.h"
#include "annexes/udmanexos.h"
#include "annexes/udmrelatorios.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/xmldb.h"
#include "platform/fb/script.h"
#include "support/bancofbteste.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_anexos {

using namespace orvek;
using app::TClientDataSet;
using app::TFDConnection;
using relatorio::TRelatorio;

namespace {

// Returns one string per page, read from the PDF in memory. Bytes that don't load as a PDF leave
// the document with no pages and give an empty list, which is why callers check the size before
// taking the first page.
QStringList textosPdf(const QByteArray& pdf)
{
    // QBuffer wants a non-const array, hence the copy. The copy and the buffer are declared before
    // the document so that they outlive it, because the document reads from the device.
    QByteArray copia = pdf;
    QBuffer buffer(&copia);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&buffer);
    QStringList r;
    for (int i = 0; i < doc.pageCount(); ++i)
        r << doc.getAllText(i).text();
    return r;
}

// Gives each test its own database with the demo exercise of 2026, plus a layout store, a folder
// and a signature dataset. contexto() hands out pointers to these members and lambdas that capture
// the fixture, so a TdmAnexos made from it has to be a local of the test and end before the
// fixture does.
class BaseAnexos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        // The scripts run on the same attachment that the connection wraps on the next line, so
        // the tables exist before any dataset uses them.
        fbtest::applyDemoScripts(*att, 2026);
        conn = std::make_unique<TFDConnection>(*att);
        // This sets a process-wide singleton, not something of the fixture. Partition 1 is the one
        // the tests expect to see; rows they add under DB 2 stand for another municipality.
        app::DatasetContext::instance().particaoSessao = [] { return 1; };
        relatorios = std::make_unique<TdmRelatorios>(conn.get());
        // Notices are collected rather than shown, so a test can count them and look for the
        // report's name.
        relatorios->registraAviso = [this](const QString& t) { avisos << t; };
        relatorios->pastaRTM = [this]() -> QString { return pasta.path() + u'/'; };
    }
    // Undoes the global set in SetUp, so later tests in the same process don't inherit this
    // partition.
    void TearDown() override { app::DatasetContext::instance().particaoSessao = nullptr; }

    // A stored layout row (bound values, as the program writes them).
    void gravaLayout(int pastaRel, const QString& form, const QString& comp, const QString& padrao, const QByteArray& bytes,
                     double modificado = 46000)
    {
        // The row is committed in a transaction of its own, so the code under test finds it from
        // whatever transaction it opens.
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("INSERT INTO RB_RELATORIOS (PASTA, CODIGO, NOME, TIPO, MODIFICADO, LAYOUT, FORMULARIO, "
                                  "PADRAO, COMPONENTE) VALUES (?, 0, ?, 1, ?, ?, ?, ?, ?)"),
                   {fb::Value(pastaRel), fb::Value(comp + QStringLiteral(".rtm")), fb::Value(modificado), fb::Value(bytes),
                    fb::Value(form), fb::Value(padrao), fb::Value(comp)});
        tr.commit();
    }

    // The built-in layout with its title changed: tells a stored layout from the built-in one.
    static QByteArray layoutMarcado(const QString& marca)
    {
        // Built with the real LayoutAnexo and turned into bytes by LayoutParaBytes, so the stored
        // form is one the program itself can write. The mark takes the place of the title; one
        // column is enough for the layout to be complete.
        relatorio::LayoutRelatorio l = anexos::LayoutAnexo(
            {QStringLiteral("XX"), 20}, {marca},
            {{QStringLiteral("Nº"), QStringLiteral("NUMCONV"), 30, {}, Qt::AlignLeft, false}}, QStringLiteral("anexoXX"));
        return relatorio::LayoutParaBytes(l);
    }

    // The title label of the page header the report will print with ("Demonstrativo..." in the
    // built-in layout, the mark in the stored ones).
    static QString titulo(TRelatorio& r)
    {
        // Looks at the layout in use and not at a PDF, so a test can tell which layout was loaded
        // without printing. The first label with one of the two beginnings wins; with none the
        // result is empty.
        for (const relatorio::Elemento& e : r.layout().banda(relatorio::TipoBanda::CabecalhoPagina)->elementos)
            if (e.tipo == relatorio::TipoElemento::Rotulo
                && (e.texto.startsWith(QStringLiteral("Demonstrativo")) || e.texto.startsWith(QStringLiteral("MARCA"))))
                return e.texto;
        return {};
    }

    // The context the tests of this fixture start from; they change single members of the returned
    // copy before making a TdmAnexos. `imprimirUltimoDia`, `cidade` and `pastaAplic` are left
    // unset here and given only by the tests that need them.
    anexos::ContextoAnexos contexto()
    {
        anexos::ContextoAnexos c;
        c.conexao = conn.get();
        c.exercicio = [] { return QStringLiteral("2026"); };
        // Entity 0 gets the municipality's name and any other the prefecture's, so the heading on
        // the page shows whether the print was consolidated.
        c.retornaEntidade = [](int e) {
            app::CabecalhoEntidade h;
            h.NOME_ENTIDADE = e == 0 ? QStringLiteral("MUNICÍPIO DE CHAPADA DOS GUIMARÃES  (Cód. TCE - 1111111)")
                                     : QStringLiteral("PREFEITURA MUNICIPAL DE CHAPADA DOS GUIMARÃES  (Cód. TCE - 1111111)");
            return h;
        };
        c.assinatura = &assinatura;
        c.relatorios = relatorios.get();
        // A fixed clock: the date line and the print stamp come out as 15 March 2026, 10:30:00,
        // whenever the tests run.
        c.agora = [] { return QDateTime(QDate(2026, 3, 15), QTime(10, 30, 0)); };
        // Stands in for the preview window. The count shows that a print reached the preview;
        // `pdf` keeps the last one only, so a second print replaces the first.
        c.visualizar = [this](TRelatorio& r) {
            ++visualizacoes;
            pdf = r.pdf(QStringLiteral("ORVEK9"), r.nome());
        };
        return c;
    }

    // Members are destroyed from the last to the first, so the report store, the connection and
    // the attachment go before the database they use. Keep `db` at the top.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TFDConnection> conn;
    std::unique_ptr<TdmRelatorios> relatorios;
    QTemporaryDir pasta;
    QStringList avisos;
    // It has no fields until a test creates them; the tests that don't care about signatures print
    // with it like this.
    TClientDataSet assinatura{QStringLiteral("CdsAssinatura")};
    QByteArray pdf;
    int visualizacoes = 0;
};

} // namespace

// A month may come with or without its leading zero, and 13 is a valid name for the thirteenth
// payroll. Values outside 1 to 13 and an empty text give an empty name instead of an error. The
// missing cedilla of "Marco" is expected as it stands.
TEST(MesExtenso, NomesComoEscritos)
{
    const struct
    {
        const char* mes;
        const char* nome;
    } casos[] = {{"1", "Janeiro"},    {"01", "Janeiro"}, {"03", "Marco"}, {"3", "Marco"}, {"12", "Dezembro"},
                 {"13", "Dec.Terc."}, {"07", "Julho"},   {"0", ""},       {"14", ""},     {"", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mes);
        EXPECT_EQ(TdmAnexos::MesExtenso(QString::fromLatin1(c.mes)), QString::fromUtf8(c.nome));
    }
}

// --- annex XX through the frame ---------------------------------------------------------------

TEST_F(BaseAnexos, AnexoXXDaEntidade1EmMarcoComSoAAssinaturaDaEsquerda)
{
    // The row fills the left, centre and right blocks, but only the left one is switched on below.
    // The other two names are there to show that the switch, and not a lack of data, keeps them
    // off the page. COD_EMPRESA has to match the entity printed.
    assinatura.createDataSet(app::camposAssinatura(true));
    assinatura.append();
    assinatura.setValue(QStringLiteral("COD_EMPRESA"), fb::Value(QStringLiteral("1")));
    assinatura.setValue(QStringLiteral("NOME_ESQUERDA"), fb::Value(QStringLiteral("MARIA APARECIDA COSTA")));
    assinatura.setValue(QStringLiteral("CARGO_ESQUERDA"), fb::Value(QStringLiteral("CONTADORA")));
    assinatura.setValue(QStringLiteral("CPF_ESQUERDA"), fb::Value(QStringLiteral("529.982.247-25")));
    assinatura.setValue(QStringLiteral("NOME_CENTRO"), fb::Value(QStringLiteral("JOÃO DA SILVA PRADO")));
    assinatura.setValue(QStringLiteral("CPF_CENTRO"), fb::Value(QStringLiteral("111.444.777-35")));
    assinatura.setValue(QStringLiteral("NOME_DIREITA"), fb::Value(QStringLiteral("ANTÔNIO PEREIRA LIMA")));
    assinatura.setValue(QStringLiteral("CPF_DIREITA"), fb::Value(QStringLiteral("853.513.468-93")));
    assinatura.post();

    TdmAnexos anexos(contexto());
    // Set before the print, which reads it; the centre and right switches keep their initial
    // value.
    anexos.MostraAssinaturaESQ = true;
    anexos.ImprimirAnexoXX(QStringLiteral("03"), QStringLiteral("1"));
    ASSERT_EQ(visualizacoes, 1);
    const QStringList t = textosPdf(pdf);
    // An ASSERT, because the next line takes page 0 and would read past an empty list if the print
    // had failed.
    ASSERT_EQ(t.size(), 1);
    const QString& p = t[0];
    // Heading, captions, rows, date line, print stamp, page count and signature are checked on the
    // one page. With no `imprimirUltimoDia` in the context, the closing date is the clock's day,
    // the 15th, and not the end of March.
    for (const char* esperado : {"ANEXO XX",
                                 "PREFEITURA MUNICIPAL DE CHAPADA DOS GUIMARÃES",
                                 "Demonstrativo Analítico das Ocorrências Mensais",
                                 "Relativas a Convênios",
                                 "Mês/Ano: 03/2026",
                                 "Nº Convênio",
                                 "Valor Total R$",
                                 "000012",
                                 "000013",
                                 "05/03/2026",
                                 "18/03/2026",
                                 "250.000,00",
                                 "48.600,50",
                                 "SECRETARIA DE ESTADO DE",
                                 "60 DIAS APÓS",
                                 "15 de março de 2026.",
                                 "15/03/2026 10:30:00",
                                 "Página 1 de 1",
                                 "MARIA APARECIDA COSTA",
                                 "529.982.247-25"}) {
        EXPECT_TRUE(p.contains(QString::fromUtf8(esperado))) << esperado << "\n" << p.toStdString();
    }
    // April's agreement, entity 2's and the blocks not shown stay out
    for (const char* ausente :
         {"000014", "000015", "JOÃO DA SILVA PRADO", "111.444.777-35", "ANTÔNIO PEREIRA LIMA", "853.513.468-93"})
        EXPECT_FALSE(p.contains(QString::fromUtf8(ausente))) << ausente;
    // The two agreements of March, 000012 and 000013. This is checked on the dataset as well,
    // since an extra row could carry a number that the page checks don't look for.
    EXPECT_EQ(anexos.cdsAnexoXX().recordCount(), 2);
    // An aid for looking at the page by eye: it runs only when the variable is set and checks
    // nothing.
    if (qEnvironmentVariableIsSet("ORVEK_ANEXO_PDF")) {
        // a look at the page: ORVEK_ANEXO_PDF=/tmp/anexo writes anexo.pdf and anexo.png
        const QString base = qEnvironmentVariable("ORVEK_ANEXO_PDF");
        QFile f(base + QStringLiteral(".pdf"));
        f.open(QIODevice::WriteOnly);
        f.write(pdf);
        f.close();
        QPdfDocument doc;
        doc.load(base + QStringLiteral(".pdf"));
        // Page 0 at 1684 by 1190 pixels, twice the 842 by 595 points of a landscape A4 sheet, so
        // the picture keeps the proportions.
        doc.render(0, QSize(1684, 1190)).save(base + QStringLiteral(".png"));
    }
}

// Entity "0" must widen the rows to all entities of the partition, while `imprimirUltimoDia`
// changes only the date line. The month still filters: 000015 of entity 2 appears and 000014 of
// April doesn't.
TEST_F(BaseAnexos, AnexoXXConsolidadoComDataDoUltimoDia)
{
    auto c = contexto();
    c.imprimirUltimoDia = [] { return true; };
    TdmAnexos anexos(c);
    anexos.ImprimirAnexoXX(QStringLiteral("03"), QStringLiteral("0"));
    // March has 31 days, and this day is the one the closing line prints.
    EXPECT_EQ(anexos.viDia, 31);
    const QStringList t = textosPdf(pdf);
    ASSERT_EQ(t.size(), 1);
    EXPECT_TRUE(t[0].contains(QStringLiteral("000015"))); // every entity of the partition
    EXPECT_TRUE(t[0].contains(QStringLiteral("MUNICÍPIO DE CHAPADA DOS GUIMARÃES")));
    EXPECT_TRUE(t[0].contains(QStringLiteral("31 de março de 2026")));
    // The clock still says the 15th, so this shows that the last day replaced the current date and
    // wasn't added beside it.
    EXPECT_FALSE(t[0].contains(QStringLiteral("15 de março de 2026.")));
    EXPECT_FALSE(t[0].contains(QStringLiteral("000014")));
}

// Two different failures, a broken stored layout and a failing query, must reach the user with the
// same opening that names the annex, followed by the cause. The prefix is compared to the letter,
// including the carriage return before "Erro:".
TEST_F(BaseAnexos, AnexoXXFalhandoDizONumeroDoAnexoEAMensagem)
{
    // The text starts with our own layout header and then breaks off in the middle of the JSON.
    // The header matters: it marks the bytes as a layout of this program, so the damage is an
    // error and not a reason to fall back to the built-in layout.
    gravaLayout(0, QStringLiteral("FRMANEXOS"), QStringLiteral("RELANEXOXX"), QStringLiteral("S"),
                QByteArray(relatorio::kCabecalhoLayout) + "\n{\"nome\": ");
    TdmAnexos anexos(contexto());
    try {
        anexos.ImprimirAnexoXX(QStringLiteral("03"), QStringLiteral("1"));
        // FAIL leaves the test function, so nothing below runs if the broken layout was printed
        // after all.
        FAIL() << "printed";
    } catch (const EEvError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Ocorreu um erro durante a impressão do Anexo XX.\rErro: ")))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("RELANEXOXX")));
    }
    // The error has to come before the preview opens; a page shown and then followed by a message
    // would count here.
    EXPECT_EQ(visualizacoes, 0);

    // a database error reaches the user the same way
    fb::Transaction tr(*att);
    // Removes the broken layout first, otherwise the second print would stop at the same place and
    // never reach the query.
    tr.execute(QStringLiteral("DELETE FROM RB_RELATORIOS"));
    // Takes away a column the annex reads, and the message must then name it. The same TdmAnexos
    // is used again, which also shows that it can print after a failed attempt.
    tr.execute(QStringLiteral("ALTER TABLE CADCONV DROP ESPECIF"));
    tr.commit();
    try {
        anexos.ImprimirAnexoXX(QStringLiteral("03"), QStringLiteral("1"));
        FAIL() << "printed";
    } catch (const EEvError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Ocorreu um erro durante a impressão do Anexo XX.\rErro: ")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("ESPECIF"))) << e.message().toStdString();
    }
}

TEST_F(BaseAnexos, LayoutGravadoSemUmaDasRegioesImprimeSemErro)
{
    // a stored layout of ours whose summary lacks the signature regions
    gravaLayout(0, QStringLiteral("FRMANEXOS"), QStringLiteral("RELANEXOXX"), QStringLiteral("S"),
                layoutMarcado(QStringLiteral("MARCA GRAVADA")));
    TdmAnexos anexos(contexto());
    // All three blocks are switched on although the stored layout has no region for them, so the
    // print must cope with looking up an element and finding none. The mark on the page proves
    // that the stored layout was the one used.
    anexos.MostraAssinaturaESQ = anexos.MostraAssinaturaCEN = anexos.MostraAssinaturaDIR = true;
    anexos.ImprimirAnexoXX(QStringLiteral("03"), QStringLiteral("1"));
    EXPECT_TRUE(textosPdf(pdf).join(u'\n').contains(QStringLiteral("MARCA GRAVADA")));
}

// --- the layout store ---------------------------------------------------------------------------

TEST_F(BaseAnexos, LayoutPadraoPorFormularioEComponenteSemDistinguirCaixa)
{
    // The built-in layout is empty on purpose: what titulo() finds later can only come from a
    // stored row. The report is called "RelAnexoXX" and the rows say "RELANEXOXX", so the
    // component is matched without regard to case as well.
    TRelatorio rel(QStringLiteral("RelAnexoXX"), relatorio::LayoutRelatorio{});
    // rows that must never load: another folder, a non-default
    gravaLayout(1, QStringLiteral("FRMANEXOS"), QStringLiteral("RELANEXOXX"), QStringLiteral("S"),
                layoutMarcado(QStringLiteral("MARCA PASTA 1")));
    gravaLayout(0, QStringLiteral("FRMANEXOS"), QStringLiteral("RELANEXOXX"), QStringLiteral("N"),
                layoutMarcado(QStringLiteral("MARCA NAO PADRAO")));
    relatorios->CarregarLayoutPadrao(QStringLiteral("FrmAnexos"), rel);
    // With only those two rows in the table nothing may load, and the report stays with its own
    // layout without an error.
    EXPECT_FALSE(rel.usaLayoutGravado());

    gravaLayout(0, QStringLiteral("FRMANEXOS"), QStringLiteral("RELANEXOXX"), QStringLiteral("S"),
                layoutMarcado(QStringLiteral("MARCA PADRAO")));
    for (const char* form : {"FrmAnexos", "FRMANEXOS", "frmanexos"}) {
        SCOPED_TRACE(form);
        // Goes back to the built-in layout on each turn. Without this, the second and third
        // spelling would pass on what the first one had loaded.
        rel.restauraLayoutEmbutido();
        relatorios->CarregarLayoutPadrao(QString::fromLatin1(form), rel);
        ASSERT_TRUE(rel.usaLayoutGravado());
        EXPECT_EQ(titulo(rel), QStringLiteral("MARCA PADRAO"));
    }
    // of two defaults, the one changed last
    gravaLayout(0, QStringLiteral("FRMANEXOS"), QStringLiteral("RELANEXOXX"), QStringLiteral("S"),
                layoutMarcado(QStringLiteral("MARCA MAIS NOVA")), 46100);
    // Both rows are now defaults for the same form and component. The newer has 46100 as its
    // modification value against the 46000 that gravaLayout uses by default, so the greater value
    // must win.
    relatorios->CarregarLayoutPadrao(QStringLiteral("FrmAnexos"), rel);
    EXPECT_EQ(titulo(rel), QStringLiteral("MARCA MAIS NOVA"));
    // another report finds nothing and prints its own layout
    TRelatorio outro(QStringLiteral("RelAnexoXXI"), relatorio::LayoutRelatorio{});
    // The form matches but the component doesn't, so the rows of annex XX must not be taken for
    // annex XXI.
    relatorios->CarregarLayoutPadrao(QStringLiteral("FrmAnexos"), outro);
    EXPECT_FALSE(outro.usaLayoutGravado());
}

// Bytes without our header are treated as foreign: the annex prints with the built-in layout and
// the user is told. The notice may come only once for the same report, however many prints follow.
// Contrast the next test, where a damaged layout of ours stops the print.
TEST_F(BaseAnexos, LayoutDeOutroProgramaImprimeOEmbutidoEAvisaUmaVez)
{
    // the start of a binary template of another report tool
    gravaLayout(0, QStringLiteral("FRMANEXOS"), QStringLiteral("RELANEXOXX"), QStringLiteral("S"),
                QByteArray("TPF0\x0bTppReport\x09RelAnexoXX", 26));
    TdmAnexos anexos(contexto());
    anexos.ImprimirAnexoXX(QStringLiteral("03"), QStringLiteral("1"));
    // The second print is the point of the test: it must add a preview but no second notice.
    anexos.ImprimirAnexoXX(QStringLiteral("03"), QStringLiteral("1"));
    EXPECT_EQ(visualizacoes, 2);
    EXPECT_FALSE(anexos.RelAnexoXX().usaLayoutGravado());
    // An agreement number on the page shows that the built-in layout printed the data and not just
    // an empty frame.
    EXPECT_TRUE(textosPdf(pdf).join(u'\n').contains(QStringLiteral("000012")));
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos.first().contains(QStringLiteral("RELANEXOXX")));
}

// Each case carries our header and then something the reader must refuse. The error has to name
// the report, since the user would otherwise not know which stored layout to replace.
TEST_F(BaseAnexos, LayoutNossoComDefeitoParaAImpressaoNomeandoORelatorio)
{
    const QByteArray cab = QByteArray(relatorio::kCabecalhoLayout) + '\n';
    // Every case begins with `cab`, so none can pass for a foreign file. The fourth gives a field
    // element a type and a rectangle but no field name. The last adds as many blanks as the limit
    // allows, so that together with the header it goes over.
    const QByteArray casos[] = {
        cab + "{\"bandas\": [",                                        // broken JSON
        cab + "[1, 2]",                                                // not an object
        cab + "{\"bandas\": [{\"tipo\": \"rodape\", \"altura\": 5}]}", // unknown band
        cab + "{\"bandas\": [{\"tipo\": \"detalhe\", \"elementos\": [{\"tipo\": \"campo\", \"ret\": [0,0,10,5]}]}]}",
        cab + QByteArray(relatorio::kTamanhoMaximoLayout, ' '), // over the size limit
    };
    for (const QByteArray& bytes : casos) {
        // Cut to 60 characters, because the last case is as long as the size limit and would flood
        // the output.
        SCOPED_TRACE(bytes.left(60).toStdString());
        fb::Transaction tr(*att);
        // Leaves one stored row per turn; otherwise a case could fail on the row of an earlier one
        // and its own bytes would go untested.
        tr.execute(QStringLiteral("DELETE FROM RB_RELATORIOS"));
        tr.commit();
        gravaLayout(0, QStringLiteral("FRMANEXOS"), QStringLiteral("RELANEXOXX"), QStringLiteral("S"), bytes);
        TRelatorio rel(QStringLiteral("RelAnexoXX"), relatorio::LayoutRelatorio{});
        try {
            relatorios->CarregarLayoutPadrao(QStringLiteral("FrmAnexos"), rel);
            // ADD_FAILURE and not FAIL, so the remaining cases still run after one that loads by
            // mistake.
            ADD_FAILURE() << "loaded";
        } catch (const EEvError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("RELANEXOXX"))) << e.message().toStdString();
        }
    }
    // Notices belong to foreign layouts only; for these the exception is the whole message.
    EXPECT_TRUE(avisos.isEmpty());
}

// Follows the files through an import: each becomes a stored row, the latest takes over as the
// default, and the file is renamed so that it is not imported again by its old name. A missing
// file is passed over without an error or a row.
TEST_F(BaseAnexos, ImportarDuasVezesDeixaUmPadraoERenomeiaOArquivo)
{
    TRelatorio rel(QStringLiteral("RelAnexoXX"), relatorio::LayoutRelatorio{});
    // An ASSERT inside the lambda only leaves the lambda, not the test. The file is closed when
    // `f` goes out of scope, so its bytes are on disk before the import reads it.
    auto escreve = [&](const QString& nome, const QByteArray& bytes) {
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    escreve(QStringLiteral("anexoxx_1.rtm"), layoutMarcado(QStringLiteral("MARCA UM")));
    escreve(QStringLiteral("anexoxx_2.rtm"), layoutMarcado(QStringLiteral("MARCA DOIS")));
    relatorios->ImportarArquivoLayout(QStringLiteral("FrmAnexos"), QStringLiteral("anexoxx_1.rtm"), rel);
    relatorios->ImportarArquivoLayout(QStringLiteral("FrmAnexos"), QStringLiteral("anexoxx_2.rtm"), rel);
    // This name was never written to the folder. The counts below must come out as if the call had
    // not been made.
    relatorios->ImportarArquivoLayout(QStringLiteral("FrmAnexos"), QStringLiteral("nao_existe.rtm"), rel);

    fb::Transaction tr(*att);
    // Importing the second layout has to clear the mark of the first: one default, two rows, and
    // the default is the second file. The old layout is kept in the table, only no longer chosen.
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM RB_RELATORIOS WHERE PADRAO = 'S'")).toInt(), 1);
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM RB_RELATORIOS WHERE PASTA = 0 AND FORMULARIO = 'FRMANEXOS' "
                                           "AND COMPONENTE = 'RELANEXOXX'"))
                  .toInt(),
              2);
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT NOME FROM RB_RELATORIOS WHERE PADRAO = 'S'")).toString(),
              QStringLiteral("anexoxx_2.rtm"));
    // A row written by the import must have received a code of its own, so none may be left with
    // 0.
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM RB_RELATORIOS WHERE CODIGO = 0")).toInt(), 0);
    tr.commit();
    relatorios->CarregarLayoutPadrao(QStringLiteral("FrmAnexos"), rel);
    EXPECT_EQ(titulo(rel), QStringLiteral("MARCA DOIS"));
    // The directory listing is sorted because its order is not what the test is about. Both files
    // carry the prefix and no copy remains under the original name.
    QStringList arquivos = QDir(pasta.path()).entryList(QDir::Files);
    arquivos.sort();
    EXPECT_EQ(arquivos, (QStringList{QStringLiteral("_IMPORTADO_anexoxx_1.rtm"), QStringLiteral("_IMPORTADO_anexoxx_2.rtm")}));

    // a file that is not a layout of ours changes nothing and keeps its name
    escreve(QStringLiteral("velho.rtm"), QByteArray("TPF0\x0bTppReport", 15));
    // Refused by exception, unlike CarregarLayoutPadrao, which answers a foreign layout with a
    // notice. The file keeps its name, so the user can still find it.
    EXPECT_THROW(relatorios->ImportarArquivoLayout(QStringLiteral("FrmAnexos"), QStringLiteral("velho.rtm"), rel), EEvError);
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("velho.rtm"))));
    // The first transaction was committed above, so a new one is needed, and it sees the table as
    // it is after the refused import. The default must still be the second file.
    fb::Transaction tr2(*att);
    EXPECT_EQ(tr2.queryValue(QStringLiteral("SELECT NOME FROM RB_RELATORIOS WHERE PADRAO = 'S'")).toString(),
              QStringLiteral("anexoxx_2.rtm"));
}

// --- the signature store ------------------------------------------------------------------------

TEST_F(BaseAnexos, ConfirmarUmaEntidadeGuardaOQueOutraEstacaoGravou)
{
    // Both connections use this one name, so they write to the same stored packet; the test
    // depends on that.
    const QString nome = anexos::NomePacoteAssinatura(QStringLiteral("/dados/"));
    // this workstation read the packet (none yet) before another stored entity 3
    fb::Attachment outra(db.params());
    // A second attachment to the same database plays the other workstation. Its entity must
    // survive the save made through `conn`, so a save has to start from the packet as stored now,
    // not from what this side last read.
    TFDConnection conexaoOutra(outra);
    anexos::LinhaAssinatura l3;
    l3.codEmpresa = QStringLiteral("3");
    l3.blocos[0].nome = QStringLiteral("FULANO DA ENTIDADE 3");
    ASSERT_EQ(anexos::GravaAssinaturaEntidade(conexaoOutra, nome, l3), 0);

    anexos::LinhaAssinatura l7;
    // The second block gets values that differ from the defaults, switched off and of type 2, so
    // that reading them back proves they were stored.
    l7.codEmpresa = QStringLiteral("7");
    l7.blocos[1].faz = false;
    l7.blocos[1].nome = QStringLiteral("BELTRANO DA ENTIDADE 7");
    l7.blocos[1].tipo = 2;
    TClientDataSet memoria(QStringLiteral("CdsAssinatura"));
    ASSERT_EQ(anexos::GravaAssinaturaEntidade(*conn, nome, l7, &memoria), 0);
    // The dataset passed in comes back with both rows, entity 3 included, although this side never
    // loaded it.
    EXPECT_EQ(memoria.recordCount(), 2);

    // confirming 7 again changes its row only
    l7.blocos[1].nome = QStringLiteral("CICRANO DA ENTIDADE 7");
    // Saving the same entity again must replace its row. An append would show below as three
    // records instead of two.
    ASSERT_EQ(anexos::GravaAssinaturaEntidade(*conn, nome, l7), 0);

    // Read back through the other connection, so the check is on what was committed and not on
    // something kept by the one that wrote it.
    app::XmlDb store(&conexaoOutra);
    TClientDataSet lido(QStringLiteral("lido"));
    store.LOAD_XML_DB(lido, nome);
    ASSERT_EQ(lido.recordCount(), 2);
    anexos::LinhaAssinatura r;
    ASSERT_TRUE(anexos::LeAssinaturaEntidade(lido, QStringLiteral("3"), r));
    EXPECT_EQ(r.blocos[0].nome, QStringLiteral("FULANO DA ENTIDADE 3"));
    ASSERT_TRUE(anexos::LeAssinaturaEntidade(lido, QStringLiteral("7"), r));
    EXPECT_EQ(r.blocos[1].nome, QStringLiteral("CICRANO DA ENTIDADE 7"));
    EXPECT_FALSE(r.blocos[1].faz);
    // The first block was never touched and must come back switched on; only the second was turned
    // off.
    EXPECT_TRUE(r.blocos[0].faz);
    EXPECT_EQ(r.blocos[1].tipo, 2);
    EXPECT_GE(lido.fieldIndex(QStringLiteral("CODLO")), 0);
}

// A refused save must be reported and leave the stored packet as it was. The first save goes
// through to create the packet; the second then has to update that row, and the update is what the
// trigger refuses.
TEST_F(BaseAnexos, GravacaoRecusadaPeloBancoDevolveErroENaoMudaNada)
{
    const QString nome = anexos::NomePacoteAssinatura(QStringLiteral("/dados/"));
    anexos::LinhaAssinatura l1;
    l1.codEmpresa = QStringLiteral("1");
    l1.blocos[0].nome = QStringLiteral("PRIMEIRO");
    ASSERT_EQ(anexos::GravaAssinaturaEntidade(*conn, nome, l1), 0);
    {
        fb::Transaction tr(*att);
        // The exception is committed before the trigger that raises it is created, in a second
        // transaction. Both come after the first save, which has to succeed.
        tr.execute(QStringLiteral("CREATE EXCEPTION E_RECUSA 'gravação recusada'"));
        tr.commit();
        fb::Transaction tr2(*att);
        tr2.execute(QStringLiteral("CREATE TRIGGER XMLFORFILES_RECUSA FOR XMLFORFILES BEFORE UPDATE AS BEGIN "
                                   "EXCEPTION E_RECUSA; END"));
        tr2.commit();
    }
    anexos::LinhaAssinatura l2;
    l2.codEmpresa = QStringLiteral("2");
    int erros = 0;
    // Either way of reporting is accepted, an error count or an exception. The -1 turns the second
    // into the first, so a single check covers both.
    try {
        erros = anexos::GravaAssinaturaEntidade(*conn, nome, l2);
    } catch (const std::exception&) {
        erros = -1; // a thrown refusal counts as a refusal too
    }
    EXPECT_NE(erros, 0);
    // A transaction left open after the refusal would hold the failed work, and later statements
    // on this connection would run inside it.
    EXPECT_FALSE(conn->inTransaction());
    app::XmlDb store(conn.get());
    TClientDataSet lido(QStringLiteral("lido"));
    store.LOAD_XML_DB(lido, nome);
    // Only entity 1 is in the packet, so nothing of entity 2's row got through.
    EXPECT_EQ(lido.recordCount(), 1);
}

// The code is compared as text, so "0007" and "7" must come to the same form. An empty code counts
// as 0, and one of five digits keeps them all. Roles 2 and 3 have columns of their own, while role
// 0 has none and returns empty names.
TEST(CodigoEmpresaAssinatura, SemZerosENuncaCortado)
{
    EXPECT_EQ(anexos::CodigoEmpresaAssinatura(QStringLiteral("0007")), QStringLiteral("7"));
    EXPECT_EQ(anexos::CodigoEmpresaAssinatura(QString()), QStringLiteral("0"));
    EXPECT_EQ(anexos::CodigoEmpresaAssinatura(QStringLiteral("12345")), QStringLiteral("12345"));
    EXPECT_EQ(anexos::ColunasDoPapel(2).cargo, QStringLiteral("CARGO_CONTADOR"));
    EXPECT_EQ(anexos::ColunasDoPapel(3).cargo, QStringLiteral("CARGO_TESOU"));
    EXPECT_TRUE(anexos::ColunasDoPapel(0).nome.isEmpty());
}

// --- annexes printed from the entry tables ----------------------------------------------------

TEST_F(BaseAnexos, AnexosDigitadosImprimemOMesDaEntidadeComTituloEColunas)
{
    auto c = contexto();
    // Points to the demo's own folder in the source tree, so the test doesn't depend on files
    // installed on the machine.
    c.pastaAplic = [] { return ORVEK_FONTE("/db/demo/aplic/"); };
    TdmAnexos anexos(c);
    {
        // another municipality's March rows of its entity 1 (partition 2) print in none of them
        // (annex VII's sums above would change with its 666,66)
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral(
            "INSERT INTO ZOVEV_ANX_XXIII (DB, CODIGO, ENTIDADE, MES, ANO, PROCESSO, EXCECUTADO, VALOR, SITUACAO) "
            "VALUES (2, 0, 1, '03', '2026', 'OUTRA-1', 'EXECUTADO DA OUTRA BASE', 777.77, 'Judicial')"));
        tr.execute(QStringLiteral(
            "INSERT INTO ZOVEV_ANX_VII (DB, CODIGO, ENTIDADE, MES, ANO, ED_VALOR2) VALUES (2, 0, 1, '03', '2026', 666.66)"));
        // and its justification of March, of a type the demo's list holds
        tr.execute(QStringLiteral("INSERT INTO ZOVEV_NAOENVIO (DB, EMPRESA, ANO, MES) VALUES (2, 1, 2026, 3)"));
        tr.execute(QStringLiteral("INSERT INTO ZOVEV_NAOENVIO_ITEM (DB, EMPRESA, ANO, MES, ITEM, MOTIVO) "
                                  "VALUES (2, 1, 2026, 3, 12, 'MOTIVO DA OUTRA BASE')"));
        tr.commit();
    }
    // What each member's page must hold for the demo's March rows of entity 1 (from
    // db/demo/exercicio/401_anexos_digitacao.sql), captions as the annexes print them.
    const struct
    {
        // The Roman numeral is also the argument that selects the annex to print, so a row of the
        // table is a complete case: numeral and the texts its page must show.
        const char* romano;
        QStringList esperado;
    } casos[] = {
        // March of the demo: Educação 0 + 48.410,00 - 48.000,00 = 410,00; employees 25.430,00 withheld
        {"VII",
         {"ANEXO VII", "Contribuições Previdenciárias", "ao Regime Próprio de Previdência Social (RPPS)", "SEGURADOS",
          "PATRONAL", "SERVIDORES", "Educação", "Saúde", "Fundeb 60%", "Demais Segurados", "48.410,00", "48.000,00",
          "410,00", "25.430,00", "770,55", "38.930,55"}},
        {"VIII", {"ANEXO VIII", "(RGPS - INSS)", "Fundef 60%", "8.340,00", "8.000,00", "340,00", "12.450,00"}},
        {"XXIII",
         {"ANEXO XXIII", "Demonstrativo Analítico das Execuções Fiscais Iniciadas no Exercício", "Mês/Ano: 03/2026",
          "Número Processo", "Nome do Executado", "Situação (Judicial ou", "ExtraJudicial)", "COMERCIAL SERRA AZUL LTDA",
          "18.450,32", "3.210,00"}},
        {"XXIV",
         {"ANEXO XXIV", "Benefícios Fiscais Concedidos", "1.245/2026", "12/03/2026", "31/12/2026", "45.000,00",
          "Indústria de laticínios"}},
        {"XXV", {"ANEXO XXV", "Empresa Cadastrada", "Data de", "Vigência", "LATICÍNIOS CHAPADA ALTA LTDA"}},
        {"XXIX", {"ANEXO XXIX", "Iniciados no Mês", "20/03/2026", "TCE-0045/2026", "ROBERTO ALVES DE MELO"}},
        {"XXX",
         {"ANEXO XXX", "Concluídos no Mês", "NA UNIDADE", "GESTORA", "RESPONSÁVEL PELAS", "DO TCE", "TCE-0031/2026",
          "529.982.247-25", "12.800,00", "654321/2026"}},
        {"XXXII",
         {"ANEXO XXXII", "Utilização dos Recursos", "PROVENTOS E PENSÕES", "412.350,77", "18.200,00", "9.875,40", "1.320,15"}},
        {"XXXIII", {"ANEXO XXXIII", "SERVIDORES DA CÂMARA", "1.845.230,10", "98.340,00", "65.210,45", "12.450,00"}},
        {"XXXIV",
         {"ANEXO XXXIV", "Demonstratívo das Alíquotas de Contribuição ao RPPS", "14,00", "Lei Municipal 1.120/2021, art. 45"}},
        {"XLI",
         {"ANEXO XLI", "Manutenção do RPPS no Exercício", "Portaria n.º 4.992/99", "Serviços de consultoria atuarial",
          "835,60"}},
        {"XLV",
         {"ANEXO XLV", "Justificativas para o não-envio dos Documentos/Informações", "Documento/Informação Ausente",
          "Extrato Bancário de Conta Vinculada (demonstração)", "Ata de Audiência Pública (demonstração)",
          "adiada para abril"}},
    };
    for (const auto& cs : casos) {
        SCOPED_TRACE(cs.romano);
        // Cleared before each print, so one that never reaches the preview leaves no pages and
        // fails, instead of being checked against the previous annex.
        pdf.clear();
        anexos.ImprimirAnexoDigitado(QString::fromLatin1(cs.romano), QStringLiteral("03"), QStringLiteral("1"));
        // The pages are joined because an annex may take more than one, and the test doesn't care
        // on which a text falls.
        const QString p = textosPdf(pdf).join(u'\n');
        for (const QString& e : cs.esperado)
            EXPECT_TRUE(p.contains(e)) << e.toStdString() << "\n" << p.toStdString();
        // These texts were inserted above under partition 2 with the same entity code, month and
        // year. The partition is thus the only thing that keeps them out, and a query that forgets
        // it fails here.
        for (const char* outra : {"EXECUTADO DA OUTRA BASE", "777,77", "MOTIVO DA OUTRA BASE"})
            EXPECT_FALSE(p.contains(QLatin1String(outra))) << outra;
    }
    // another month prints none of March's rows; another entity neither
    anexos.ImprimirAnexoDigitado(QStringLiteral("XLI"), QStringLiteral("04"), QStringLiteral("1"));
    EXPECT_FALSE(textosPdf(pdf).join(u'\n').contains(QStringLiteral("consultoria atuarial")));
    anexos.ImprimirAnexoDigitado(QStringLiteral("XXIV"), QStringLiteral("03"), QStringLiteral("2"));
    EXPECT_FALSE(textosPdf(pdf).join(u'\n').contains(QStringLiteral("45.000,00")));
    // consolidated: every entity's rows
    anexos.ImprimirAnexoDigitado(QStringLiteral("XLV"), QStringLiteral("03"), QStringLiteral("0"));
    // Entity "0" widens the print to all entities but not to other partitions, which the next line
    // checks with the text stored under DB 2.
    EXPECT_TRUE(textosPdf(pdf).join(u'\n').contains(QStringLiteral("Ata de Audiência Pública")));
    EXPECT_FALSE(textosPdf(pdf).join(u'\n').contains(QStringLiteral("MOTIVO DA OUTRA BASE")));
}

// A memo breaks its lines anywhere: compare texts with every run of blanks made one space.
static QString umEspaco(const QString& t)
{
    // Line breaks count as blanks too, so "de  R$1,00\nda" becomes "de R$1,00 da". Works on a
    // copy, because replace changes the string it is called on. Blanks at the ends shrink to one
    // but are not removed.
    return QString(t).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// Covers the replacement of tags in the template without a database. A balance is written as an
// amount followed by its words in parentheses, and the table fixes the forms that are easy to
// break: singular and plural, the "e" before the last part, negatives and text that only looks
// like a tag.
TEST(TagsTermo, SubstituidasComoOTermoAsImprime)
{
    // Reads the amounts from text, so 1234.56 is exact and doesn't pass through a binary fraction.
    const auto d = [](const char* t) { return Decimal::fromString(QString::fromLatin1(t)); };
    const struct
    {
        const char* modelo;
        const char* caixa;
        const char* corrente;
        const char* esperado;
    } casos[] = {
        {"<ano>/<mes>", "0", "0", "2026/Marco"},
        // tags are case-sensitive; an unknown one is dropped and the text around it joins
        {"A <ANO> B <nada>C", "0", "0", "A  B C"},
        {"de <saldocaixa>, da", "1234.56", "0",
         "de R$1.234,56 (um mil, duzentos e trinta e quatro reais e cinquenta e seis centavos), da"},
        {"<saldocorrente>", "0", "2000001", "R$2.000.001,00 (dois milhões e um reais)"},
        {"<saldototal>.", "1.00", "2.50", "R$3,50 (três reais e cinquenta centavos)."},
        // a negative balance: the minus before the sign; no words are written for it
        {"<saldocaixa>", "-50", "0", "-R$50,00 ()"},
        // an unclosed "<" keeps the rest of the text
        {"valor <saldototal e fim", "1", "1", "valor <saldototal e fim"},
        {"", "0", "0", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        anexos::TagsTermo t;
        t.ano = QStringLiteral("2026");
        t.mes = TdmAnexos::MesExtenso(QStringLiteral("03"));
        // Only the cash and current-account balances are given. The total is worked out from them:
        // 1.00 and 2.50 must print as R$3,50.
        t.saldos.caixa = d(c.caixa);
        t.saldos.corrente = d(c.corrente);
        EXPECT_EQ(anexos::SubstituiTagsTermo(QString::fromUtf8(c.modelo), t), QString::fromUtf8(c.esperado));
    }
}

// Prints the term for entity 1, for all entities and for an earlier month, and checks the three
// amounts with their words. The figures hang together: 3.534,56 in cash and 74.749,70 in the bank
// make the total of 78.284,26.
TEST_F(BaseAnexos, TermoDeVerificacaoDeSaldoDoUltimoDiaDoMes)
{
    auto c = contexto();
    // The place printed before the date comes from the context, and the first case looks for it.
    c.cidade = [] { return QStringLiteral("CHAPADA DOS GUIMARÃES"); };
    TdmAnexos anexos(c);
    // db/demo/exercicio/402_anexos_termo.sql: up to 31 March, partition 1
    const struct
    {
        // Each case lists what must be on the page and what must not. In the first, "<saldo" would
        // show a tag left unreplaced, and "ANEXO" a heading that belongs to the annexes and not to
        // the term.
        const char* mes;
        const char* entidade;
        QStringList esperado;
        QStringList ausente;
    } casos[] = {
        {"03",
         "1",
         {"Termo de Verificação de Saldo", "Mês/Ano: 03/2026",
          "a importância de R$3.534,56 (três mil, quinhentos e trinta e quatro reais e cinquenta e seis centavos), da mesma",
          "na importância de R$74.749,70 (setenta e quatro mil, setecentos e quarenta e nove reais e setenta centavos),",
          "no valor de R$78.284,26 (setenta e oito mil, duzentos e oitenta e quatro reais e vinte e seis centavos).",
          "Por ser verdade, firmamos o presente.", "CHAPADA DOS GUIMARÃES,", "contado por mim Tesoureiro"},
         {"<saldo", "ANEXO"}},
        // every entity: the chamber's account joins the bank balance
        {"03",
         "0",
         {"R$84.749,70 (oitenta e quatro mil, setecentos e quarenta e nove reais e setenta centavos)", "R$88.284,26"},
         {}},
        // February: neither the 31 March cash entry nor the March bank payment
        {"02", "1", {"Mês/Ano: 02/2026", "R$3.234,56", "R$120.000,00"}, {"R$3.534,56"}},
    };
    for (const auto& cs : casos) {
        SCOPED_TRACE(std::string(cs.mes) + "/" + cs.entidade);
        pdf.clear();
        anexos.ImprimirTermo(QString::fromLatin1(cs.mes), QString::fromLatin1(cs.entidade));
        const QStringList paginas = textosPdf(pdf);
        EXPECT_EQ(paginas.size(), 1);
        // The text is a memo that wraps where it fits, so both the pages and the runs of blanks
        // are joined before long sentences are searched for.
        const QString p = umEspaco(paginas.join(u' '));
        for (const QString& e : cs.esperado)
            EXPECT_TRUE(p.contains(e)) << e.toStdString() << "\n" << p.toStdString();
        for (const QString& e : cs.ausente)
            EXPECT_FALSE(p.contains(e)) << e.toStdString();
    }
    // each print starts again from the template
    EXPECT_TRUE(anexos.RelTermo().layout().elemento(QStringLiteral("ppMemo1"))->texto.contains(QStringLiteral("<saldocaixa>")));
    // MesExtenso has a name for 13, but the term needs a last day of the month, which 13 doesn't
    // have. The whole message is compared, with the rejected month in quotes.
    try {
        anexos.ImprimirTermo(QStringLiteral("13"), QStringLiteral("1"));
        FAIL() << "mês 13 aceito";
    } catch (const EEvError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Ocorreu um erro durante a impressão do Relatório do Termo.\rErro: Mês inválido: \"13\"."));
    }
}

// Two months make a bimester, and the period is that of the whole bimester, not of the month asked
// for: August is the second month of the fourth, so the period starts on 1 July. Odd and even
// months are both covered, as is the end of February in a common and a leap year.
TEST(BimestreAnexo, DoMesDoAno)
{
    const struct
    {
        int mes, ano, numero;
        QDate inicio, fim;
    } casos[] = {
        {1, 2026, 1, QDate(2026, 1, 1), QDate(2026, 2, 28)},
        {2, 2028, 1, QDate(2028, 1, 1), QDate(2028, 2, 29)}, // leap year
        {3, 2026, 2, QDate(2026, 3, 1), QDate(2026, 4, 30)},
        {8, 2026, 4, QDate(2026, 7, 1), QDate(2026, 8, 31)},
        {12, 2026, 6, QDate(2026, 11, 1), QDate(2026, 12, 31)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mes);
        const anexos::BimestreAnexo b = anexos::BimestreDoMes(c.mes, c.ano);
        EXPECT_EQ(b.numero, c.numero);
        EXPECT_EQ(b.inicio, c.inicio);
        EXPECT_EQ(b.fim, c.fim);
    }
}

namespace {

// A database of the schema and one fixture of testdata/, partition 1, exercise 2026; the PDF of
// the last print in `pdf`.
struct BaseFixture
{
    // The script runs after the members are built, since it needs the attachment. The context
    // keeps the addresses of `conn` and `assinatura`, and its lambda captures this object, so a
    // BaseFixture must stay where it was created.
    explicit BaseFixture(const char* fixture)
    {
        fb::runScriptFile(att, ORVEK_FONTE("/src/annexes/testdata/") + QString::fromLatin1(fixture));
        // The partition is set on the connection itself here, where BaseAnexos sets it for the
        // whole process, so nothing has to be undone afterwards.
        conn.setParticao(1);
        anexos::ContextoAnexos c;
        c.conexao = &conn;
        c.exercicio = [] { return QStringLiteral("2026"); };
        c.opcaoContrato = [] { return QStringLiteral("P"); };
        c.assinatura = &assinatura;
        c.visualizar = [this](TRelatorio& r) { pdf = r.pdf(QStringLiteral("ORVEK9"), r.nome()); };
        anexos = std::make_unique<TdmAnexos>(c);
    }
    // The order matters twice: the attachment needs the database's parameters and the connection
    // needs the attachment, and on destruction `anexos` goes first, while what it points to still
    // exists.
    fbtest::TempDatabase db;
    fb::Attachment att{db.params()};
    TFDConnection conn{att};
    TClientDataSet assinatura{QStringLiteral("CdsAssinatura")};
    QByteArray pdf;
    std::unique_ptr<TdmAnexos> anexos;
};

} // namespace

TEST(AnexoXXXI, ComparativoDoBimestreEDoExercicio)
{
    BaseFixture f("anexo_xxxi.sql");
    TdmAnexos& anexos = *f.anexos;
    QByteArray& pdf = f.pdf;
    // Month 03 stands for the second bimester, and the exercise columns run from January to the
    // end of that bimester, not to the end of March.
    anexos.ImprimirAnexo10(QStringLiteral("03"), QStringLiteral("0"));

    // written from the fixture: bimester 1 March - 30 April, exercise 1 January - 30 April
    const struct
    {
        const char* codre;
        const char* valores[8]; // ORC1 ARR1 DIFMAIS1 DIFMENOS1 ORC2 ARR2 DIFMAIS2 DIFMENOS2
    } esperado[] = {
        {"1000.00.0.0.00.00.00.00", {"1000", "900", "0", "100", "2900", "2400", "0", "500"}},
        {"1100.00.0.0.00.00.00.00", {"800", "900", "100", "0", "2300", "2400", "100", "0"}},
        {"1112.50.0.1.00.00.00.00", {"800", "900", "100", "0", "2300", "2400", "100", "0"}},
        // budget and no collection: the whole budget below it
        {"1300.00.0.0.00.00.00.00", {"200", "0", "0", "200", "600", "0", "0", "600"}},
    };
    // A reference to the dataset inside `anexos`, so after the second print below it shows the
    // rows of month 12.
    TClientDataSet& cds = anexos.CdsAnexo10();
    // An ASSERT, because the loop uses the row number as index into the table of expected values.
    ASSERT_EQ(cds.recordCount(), int(std::size(esperado)));
    // In the order of the values in the table above. The differences are the two halves of
    // collected less budgeted: 900 against 800 gives 100 above and 0 below. A title works them out
    // from its own sums, so 1000 has 0 and 100, not the 100 and 200 of its children.
    const char* const campos[] = {"ORC1", "ARR1", "DIFMAIS1", "DIFMENOS1", "ORC2", "ARR2", "DIFMAIS2", "DIFMENOS2"};
    for (int i = 0; i < cds.recordCount(); ++i) {
        cds.setRecNo(i);
        SCOPED_TRACE(esperado[i].codre);
        EXPECT_EQ(cds.value(QStringLiteral("CODRE")).toStringOrEmpty(), QString::fromLatin1(esperado[i].codre));
        for (int v = 0; v < 8; ++v)
            EXPECT_EQ(cds.value(QString::fromLatin1(campos[v])).toDecimal(),
                      Decimal::fromString(QString::fromLatin1(esperado[i].valores[v])))
                << campos[v];
    }
    // only the category title (1000: "00" in the 2nd and 3rd places) makes the general total
    // (the PDF's text has one blank where the page has several)
    const QString p = umEspaco(textosPdf(pdf).join(u'\n'));
    for (const char* t : {"A N E X O   XXXI", "COMPARATIVO DA RECEITA ORCADA COM A ARRECADADA", "Exercício: 2026",
                          "2º. Bimestre - ", "T O T A L  G E R A L", "RECEITA PATRIMONIAL", "2.900,00", "2.400,00", "500,00"})
        EXPECT_TRUE(p.contains(umEspaco(QString::fromUtf8(t)))) << t << "\n" << p.toStdString();
    // The general total is text placed in named labels of the layout, so it can be checked exactly
    // and not just somewhere on the page.
    EXPECT_EQ(anexos.RelAnexo10().layout().elemento(QStringLiteral("ppTotORC2"))->texto, QStringLiteral("2.900,00"));
    EXPECT_EQ(anexos.RelAnexo10().layout().elemento(QStringLiteral("ppTotDIFMENOS2"))->texto, QStringLiteral("500,00"));
    EXPECT_EQ(anexos.RelAnexo10().layout().elemento(QStringLiteral("ppTotDIFMAIS1"))->texto, QStringLiteral("0,00"));
    EXPECT_EQ(anexos.RelAnexo10().layout().elemento(QStringLiteral("ppTotDIFMENOS1"))->texto, QStringLiteral("100,00"));
    // Two of these are totals that count a level twice: 2900 + 2300 = 5200 adds the first two
    // rows, and all four, 2900 + 2300 + 2300 + 600, give 8100. Their absence shows that only the
    // category title was added.
    for (const char* t : {"RECEITAS DE CAPITAL", "DEDUÇÕES", "DE OUTRA BASE", "8000.00", "5.200,00", "8.100,00"})
        EXPECT_FALSE(p.contains(QString::fromUtf8(t))) << t;

    // month 12: the sixth bimester has no amount but the exercise's (everything to 31 December)
    anexos.ImprimirAnexo10(QStringLiteral("12"), QStringLiteral("0"));
    // ASSERT, since the next two lines read the row that locate has moved to.
    ASSERT_TRUE(cds.locate({QStringLiteral("CODRE")}, {fb::Value(QStringLiteral("1000.00.0.0.00.00.00.00"))}));
    EXPECT_EQ(cds.value(QStringLiteral("ORC1")).toDecimal(), Decimal());
    // The exercise column now takes in everything to 31 December, so it is more than the 2900 of
    // the first print although the last bimester itself has nothing.
    EXPECT_EQ(cds.value(QStringLiteral("ORC2")).toDecimal(), Decimal::fromString(u"3899"));
    EXPECT_TRUE(textosPdf(pdf).join(u'\n').contains(QStringLiteral("6º. Bimestre - ")));
}

// The tag of an account decides which ledger columns make up its detail key and how they are
// written. The cases differ from one common set of columns only in what they test, so the expected
// key can be read against it: source code 5 becomes "05" and 500 becomes "000500".
TEST(ChaveDetalhamento, PorTagDaConta)
{
    const anexos::ColunasLedger base{
        {QStringLiteral("BANCO"), QStringLiteral("001")},
        {QStringLiteral("AGENCIA"), QStringLiteral("2234")},
        {QStringLiteral("CONTA_XML"), QStringLiteral("45012")},
        {QStringLiteral("DVCONTA_XML"), QStringLiteral("3")},
        {QStringLiteral("FONINDUSO"), QStringLiteral("1")},
        {QStringLiteral("FONGRUPO"), QStringLiteral("1")},
        {QStringLiteral("FONCODIGO"), QStringLiteral("5")},
        {QStringLiteral("FONRO"), QStringLiteral("500")},
        {QStringLiteral("VINGRUPO"), QStringLiteral("1")},
        {QStringLiteral("VINCODIGO"), QStringLiteral("1000")},
        {QStringLiteral("TIPO_MOV"), QStringLiteral("1")},
        {QStringLiteral("FORN_IDENT"), QStringLiteral("12345678000199")},
        {QStringLiteral("UG"), QStringLiteral("1")},
        {QStringLiteral("ORGAORECEBEDOR"), QStringLiteral("2")},
        {QStringLiteral("ORGAOCONCESSOR"), QStringLiteral("3")},
        {QStringLiteral("CONTA_TIPO"), QStringLiteral("1")},
        {QStringLiteral("CONTRATO"), QStringLiteral("7")},
        {QStringLiteral("ANO_CONTRATO"), QStringLiteral("2026")},
        {QStringLiteral("CONTRATO_XML"), QStringLiteral("45/2026")},
        {QStringLiteral("CONTRATO_TIPO"), QStringLiteral("1")},
        {QStringLiteral("GRUPO_PAT"), QStringLiteral("12")},
        {QStringLiteral("CHAPA_PAT"), QStringLiteral("345")},
        {QStringLiteral("MES_DATAE"), QStringLiteral("3")},
        {QStringLiteral("ANO_DATAE"), QStringLiteral("2026")},
        {QStringLiteral("IE"), QStringLiteral("4")},
    };
    const struct
    {
        const char* caso;
        // The tag selects the rule. For tag 6 the start of the account code also counts: 35 takes
        // the receiving body, 45 the granting one, and other codes the UG. Missing columns are
        // written as zeros of the same width and not left out, so the parts keep their positions.
        int tag;
        const char* balco;
        QList<QPair<QString, QString>> muda;
        // Chooses the number for a contract: false takes CONTRATO and ANO_CONTRATO, giving 7/2026,
        // and true takes CONTRATO_XML, giving 45/2026. Both are filled with zeros on the left.
        bool contratoD;
        const char* esperado;
    } casos[] = {
        {"banco com dígito", 1, "11111010100", {}, false, "001|2234|45012-3"},
        {"banco sem dígito", 1, "11111010100", {{QStringLiteral("DVCONTA_XML"), QString()}}, false, "001|2234|45012"},
        {"banco, fonte, vínculo e movimento", 2, "11111010100", {}, false, "001|2234|45012-3|1|1|05|000500|1.1000|1"},
        {"fonte e vínculo ausentes",
         45,
         "11111010100",
         {{QStringLiteral("FONINDUSO"), QString()},
          {QStringLiteral("FONGRUPO"), QString()},
          {QStringLiteral("FONCODIGO"), QString()},
          {QStringLiteral("FONRO"), QString()},
          {QStringLiteral("VINGRUPO"), QString()},
          {QStringLiteral("VINCODIGO"), QString()},
          {QStringLiteral("TIPO_MOV"), QString()}},
         false,
         "001|2234|45012-3|0|0|00|000000|0.0|000"},
        {"fornecedor e mês", 5, "11111010100", {}, false, "12345678000199|03|2026"},
        {"6 de conta 35: órgão recebedor", 6, "35110000000", {}, false, "000002|1|1|05|000500|1.1000"},
        {"6 de conta 45: órgão concessor", 6, "45110000000", {}, false, "000003|1|1|05|000500|1.1000"},
        {"6 de outra conta: a UG", 6, "11110000000", {}, false, "000001|1|1|05|000500|1.1000"},
        {"bem: grupo e chapa", 15, "12310000000", {}, false, "00000000000000012345"},
        {"contrato pelo número", 16, "81110000000", {}, false, "00000000007/2026|00000000000/0000|01"},
        {"contrato pelo número do tribunal", 16, "81110000000", {}, true, "00000000045/2026|00000000000/0000|01"},
        {"55 antes do movimento",
         55,
         "11111010100",
         {{QStringLiteral("IE"), QStringLiteral("2")}},
         false,
         "001|2234|45012-3|1|1|1|05|000500|1.1000|102|0"},
        {"55 do movimento", 55, "11111010100", {}, false, "001|2234|45012-3|1|1|1|05|000500|1.1000|1|12345678000199"},
        {"80 antes do movimento", 80, "11111010100", {{QStringLiteral("IE"), QStringLiteral("3")}}, false, "--"},
        {"80 do movimento", 80, "11111010100", {}, false, "001|2234|45012-3|1|1|05|000500|1|12345678000199"},
        {"tag sem regra", 99, "11111010100", {}, false, "--"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A copy for each case, so a column changed or emptied by one doesn't carry over to the
        // next.
        anexos::ColunasLedger l = base;
        for (const auto& m : c.muda)
            l.insert(m.first, m.second);
        EXPECT_EQ(anexos::ChaveDetalhamento(c.tag, QString::fromLatin1(c.balco), l, c.contratoD),
                  QString::fromLatin1(c.esperado));
    }
}

// Follows balances through the year by account and detail key. The final balance is the initial
// plus debits less credits, 1000 + 0 - 250 = 750 in January, and it comes back as the initial
// balance of March. An account whose tag has no detail appears under the key "--".
TEST(Detalhamento, SaldosPorContaCorrenteConformeACarga)
{
    BaseFixture f("detalhamento.sql");
    const QString banco1 = QStringLiteral("001|2234|45012-3");
    const QString banco2 = QStringLiteral("104|0581|600123");
    // written from testdata/detalhamento.sql: INICIAL, DEBITO, CREDITO, FINAL per account and key
    const struct
    {
        const char* carga;
        const char* mes;
        // One list per expected row, in the order the dataset returns them: account, key, then the
        // four amounts. The account of the credit of 500 is missing in January, since it has
        // neither balance nor movement yet. Credit balances are negative.
        QList<QStringList> linhas;
    } casos[] = {
        // 1 January's opening entry makes the initial balance; the period runs from the 2nd
        {"CARGA MENSAL",
         "01",
         {{"11111010100", banco1, "1000", "0", "250", "750"}, {"11111010100", banco2, "0", "80", "0", "80"}}},
        {"CARGA MENSAL",
         "03",
         {{"11111010100", banco1, "750", "0", "0", "750"},
          {"11111010100", banco2, "80", "0", "0", "80"},
          {"21881010100", "--", "0", "0", "500", "-500"}}},
        // closing entries only in December
        {"CARGA MENSAL",
         "11",
         {{"11111010100", banco1, "750", "0", "0", "750"},
          {"11111010100", banco2, "80", "0", "0", "80"},
          {"21881010100", "--", "-500", "0", "0", "-500"}}},
        {"CARGA MENSAL",
         "12",
         {{"11111010100", banco1, "750", "0", "100", "650"},
          {"11111010100", banco2, "80", "0", "0", "80"},
          {"21881010100", "--", "-500", "0", "0", "-500"}}},
        // the initial load: January's opening entries, whatever the month
        {"CARGA INICIAL", "", {{"11111010100", banco1, "0", "1000", "0", "1000"}}},
        {"PEÇAS DE PLANEJAMENTO", "", {}},
    };
    // Taken once before the loop; each print refills the same dataset.
    TClientDataSet& cds = f.anexos->CdsDetalha();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.carga) + " " + c.mes);
        // The last two arguments are the first and last account of the range, wide enough to hold
        // both accounts of the fixture. The initial load passes an empty month, because it doesn't
        // depend on one.
        f.anexos->ImprimirDetalhamento(QString::fromUtf8(c.carga), QString::fromLatin1(c.mes), QStringLiteral("0001"),
                                       QStringLiteral("10000000000"), QStringLiteral("79999999999"));
        // ASSERT, because the loop indexes the expected rows by record number. For the planning
        // load both sides are zero and the loop doesn't run.
        ASSERT_EQ(cds.recordCount(), c.linhas.size());
        for (int i = 0; i < cds.recordCount(); ++i) {
            cds.setRecNo(i);
            const QStringList& e = c.linhas[i];
            EXPECT_EQ(cds.value(QStringLiteral("BALCO")).toStringOrEmpty(), e[0]);
            EXPECT_EQ(cds.value(QStringLiteral("CONTACORRENTE")).toStringOrEmpty(), e[1]);
            const char* const campos[] = {"INICIAL", "DEBITO", "CREDITO", "FINAL"};
            // The amounts start at position 2 of the row, after the account and the key.
            for (int v = 0; v < 4; ++v)
                EXPECT_EQ(cds.value(QString::fromLatin1(campos[v])).toDecimal(), Decimal::fromString(e[2 + v]))
                    << campos[v] << " " << i;
        }
    }
    // the page: one group per account with its sums
    f.anexos->ImprimirDetalhamento(QStringLiteral("CARGA MENSAL"), QStringLiteral("01"), QStringLiteral("0001"),
                                   QStringLiteral("10000000000"), QStringLiteral("79999999999"));
    // 830,00 is the sum of the group, 750 of the first bank account and 80 of the second; it is in
    // no single row, so finding it shows that the group total was printed.
    const QString p = umEspaco(textosPdf(f.pdf).join(u'\n'));
    for (const char* t : {"DETALHAMENTO DA CONTA CONTABIL", "Exercício: 2026 Janeiro - ( CARGA MENSAL )",
                          "BANCOS CONTA MOVIMENTO", "D/C: D", "F/P: F", "001|2234|45012-3", "1.000,00", "830,00"})
        EXPECT_TRUE(p.contains(QString::fromUtf8(t))) << t << "\n" << p.toStdString();
}

TEST_F(BaseAnexos, AnexoIResponsaveisDaParticaoAberta)
{
    // the same entity code in another partition, with officials of its own
    {
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, NOME_AUTORID, CARGO_AUTORID) "
                                  "VALUES (2, 1, 'OUTRA BASE', 'PESSOA DE OUTRA BASE', 'PREFEITO')"));
        tr.commit();
    }
    TdmAnexos anexos(contexto());
    // db/demo/exercicio/000_exercicio.sql: entity 1's mayor and accountant, entity 2's president
    anexos.ImprimirAnexoI(QStringLiteral("03"), QStringLiteral("1"));
    // Caption and value are separate boxes on the page. With the blanks reduced to one they read
    // as a single text, so "NOME" and the name can be searched for together, which also ties the
    // value to its caption.
    QString p = umEspaco(textosPdf(pdf).join(u'\n'));
    for (const char* t : {"ANEXO I", "Cadastro dos Responsáveis", "Mês/Ano: 03/2026", "NOME JOÃO DA SILVA PRADO",
                          "CARGO PREFEITO MUNICIPAL", "CPF 111.444.777-35", "PERÍODO CARGO/MANDATO Mandato 2025/2028",
                          "NOME MARIA APARECIDA COSTA", "CARGO CONTADOR", "FILIAÇÃO", "E-MAIL"})
        EXPECT_TRUE(p.contains(QString::fromUtf8(t))) << t << "\n" << p.toStdString();
    // One of these belongs to the same entity code in partition 2 and the other to entity 2 of
    // this partition, so both the partition and the entity must filter.
    for (const char* t : {"PESSOA DE OUTRA BASE", "ANTÔNIO PEREIRA LIMA"})
        EXPECT_FALSE(p.contains(QString::fromUtf8(t))) << t;
    // Consolidated, the official of entity 2 joins the page, but the one from the other partition
    // must still be missing.
    anexos.ImprimirAnexoI(QStringLiteral("03"), QStringLiteral("0"));
    p = umEspaco(textosPdf(pdf).join(u'\n'));
    EXPECT_TRUE(p.contains(QStringLiteral("ANTÔNIO PEREIRA LIMA")));
    EXPECT_FALSE(p.contains(QStringLiteral("PESSOA DE OUTRA BASE")));
}

} // namespace teste_anexos
