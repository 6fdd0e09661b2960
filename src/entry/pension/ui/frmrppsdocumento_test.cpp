// The investment-document screens (policy, evaluation reports, reserves) on a real database:
// the court file name of each screen, the tests of Confirmar in each screen's order and words,
// the plain type lists, the minutes number and a name too long for its column.
#include "support/baserppsteste.h"
#include "support/caminhosteste.h"
#include "entry/pension/ui/anexosrn.h"
#include "entry/pension/ui/frmrppsdocumento.h"
#include "entry/pension/nomedocumento.h"
#include "support/servicoarquivosrppsteste.h"

#include "app/dataset/cadeias.h"

#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmrppsdocumento {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// Fixture over the real test database. A test opens one screen at a time into t, drives it through
// its controls and buttons, then checks the messages recorded, the dataset and the table. The
// datasets live in cadeias and the screen holds a reference to one of them, so the screen has to
// go first whenever both are torn down.
class DocumentoTest : public BaseRpps
{
protected:
    // Entity 3 of partition 4 is the one the tests type as "3" or write into their rows, so it
    // must exist before a screen checks it.
    void SetUp() override
    {
        BaseRpps::SetUp();
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 3, 'INSTITUTO DE PREVIDENCIA')"));
        // the broker the bonds name, of the partition's suppliers (Confirmar refuses one the list lacks)
        exec(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, CODTIP) VALUES (4, 502, 'CORRETORA', '01')"));
        // Built last, because the datasets work on the connection that the base SetUp opens.
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
    }
    // The order matters: the screen refers to a dataset of cadeias, and cadeias holds the raw
    // connection pointer, so both must be gone before the base closes the database.
    void TearDown() override
    {
        t.reset();
        cadeias.reset();
        BaseRpps::TearDown();
    }
    // Opens the screen of a class on the shared dataset chain and leaves it in t. The new screen
    // is built before the old one in t is destroyed, so a test that opens a second screen resets t
    // first; otherwise two screens would be alive together.
    void abre(const QString& classe)
    {
        // The name must be one of the rows of TelasDocumento(), because the pointer is
        // dereferenced at once.
        const TelaDocumento& tela = *TelaDocumentoPorClasse(classe);
        t = std::make_unique<TFrmRPPSDocumento>(tela, cadeias->cds(tela.cds), *conn);
        // Must be set before show(), which is when the folder is asked for. The lambda takes a
        // copy of pasta, so changing the fixture's folder affects the next screen opened and not
        // the current one.
        t->pastaTribunal = [p = pasta] { return p; };
        t->show();
        // Screens without a document have no attachment object behind anexos(), so the reference
        // may be taken only after this test.
        if (t->temDocumento())
            t->anexos().setPastaTemporaria(tmp.path());
    }
    // A value into a control: the item text of a drop-down list, the text of an edit, the
    // caption of a radio button.
    void preenche(const QString& campo, const QString& valor)
    {
        QWidget* w = t->controle(campo);
        // A failed ASSERT leaves this helper but not the test that called it, so the trace with
        // the field name is what points to the cause.
        ASSERT_TRUE(w) << campo.toStdString();
        // A yes/no control is a container and not a button itself, so it is recognised by the
        // radio buttons inside it before the casts below are tried.
        if (const QList<QRadioButton*> rb = w->findChildren<QRadioButton*>(); !rb.isEmpty()) {
            // A caption that matches no button clicks nothing and reports nothing; the later
            // checks of the test are what would show it.
            for (QRadioButton* b : rb)
                if (b->text() == valor)
                    b->click();
            return;
        }
        if (auto* cb = qobject_cast<QComboBox*>(w)) {
            // findText wants the whole item text with the same case, for example "1 - Trimestral".
            // An item that is absent gives -1 and fails here instead of selecting nothing.
            const int i = cb->findText(valor);
            ASSERT_GE(i, 0) << campo.toStdString() << " " << valor.toStdString();
            escolhe(cb, i);
        } else {
            // Whatever is neither a radio group nor a drop-down is taken to be a line edit.
            digita(qobject_cast<QLineEdit*>(w), valor);
        }
    }
    // Writes the bytes to a new file and returns its path. The counter gives doc1.pdf, doc2.pdf
    // and so on, so two documents of one test don't overwrite each other. The content need not be
    // a valid PDF, since the tests compare bytes; the file is closed on return, so the screen
    // reads it complete.
    QString pdf(const QByteArray& bytes)
    {
        const QString c = dir.filePath(QStringLiteral("doc%1.pdf").arg(++arquivos));
        QFile f(c);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return c;
    }

    // Declared before t, so that even without TearDown the screen would be destroyed ahead of the
    // datasets it refers to.
    std::unique_ptr<CadeiasTDM> cadeias;
    std::unique_ptr<TFrmRPPSDocumento> t;
    // the court program's folder the screens are shown with
    QString pasta = ORVEK_FONTE("/src/entry/pension/ui/testdata/aplic");
    // Holds the source files the "user" picks, apart from tmp, which is handed to the screen as
    // its own temporary folder. Both are deleted with the fixture.
    QTemporaryDir dir;
    QTemporaryDir tmp;
    int arquivos = 0;
};

// One row of the naming table: the screen, the values typed into a new row in the order listed,
// and the file name expected from them.
struct CasoNome
{
    const char* classe;
    QList<QPair<const char*, const char*>> campos;
    const char* nome; // empty: refused
};

} // namespace

// Each screen forms the name from its own sources; a document number of six digits would make
// a name longer than the column and the court field, and is refused with a message.
TEST_F(DocumentoTest, NomeDoDocumentoPelaRegraDeCadaTela)
{
    exec(QStringLiteral("INSERT INTO CADCLI (DB, EST, MEXER) VALUES (4, 'MT', '2025')")); // the expenses' exercise
    // A name is prefix, year and month, number filled to five digits, and ".PDF": date 05032024
    // with number 12 gives INVDOC_202403_00012.PDF. Missing parts become zeros, as in
    // PAINV_000000_00007.PDF. A month of 99 goes in unchanged. The expenses have no year field in
    // their cases: 2025 is the open exercise, and the calculation base serves as the number.
    // Numbers such as 123456 or 12/2025 don't fit the five places and are refused.
    const CasoNome casos[] = {
        {"TFrmRPPSInvestDoc", {{"DATADOC", "05032024"}, {"NUMDOC", "12"}}, "INVDOC_202403_00012.PDF"},
        {"TFrmRPPSInvestDoc", {{"DATADOC", "05032024"}}, "INVDOC_202403_00000.PDF"},
        {"TFrmRPPSInvestDoc", {{"DATADOC", "05032024"}, {"NUMDOC", "123456"}}, ""},
        {"TFrmRPPSResp", {{"POSSUICERT", "Sim"}, {"ANO", "2024"}, {"MES", "03"}, {"NUMDOC", "7"}}, "RESPINV_202403_00007.PDF"},
        {"TFrmRPPSResp", {{"POSSUICERT", "Sim"}, {"ANO", "2024"}, {"MES", "03"}, {"NUMDOC", "123456"}}, ""},
        {"TFrmRPPSAdm", {{"MES", "3"}, {"BASE_CALCULO", "2"}}, "DA_202503_00002.PDF"},
        {"TFrmRPPSAdm", {{"BASE_CALCULO", "1"}}, "DA_202500_00001.PDF"},
        {"TFrmRPPSAdm", {{"MES", "12"}, {"BASE_CALCULO", "123456"}}, ""},
        {"TFrmRPPSTitulo_Custodiante", {{"ANO", "2025"}, {"MES", "03"}, {"NUMDOC", "42"}}, "TPUBSCUST_202503_00042.PDF"},
        {"TFrmRPPSTitulo_Custodiante", {{"ANO", "2025"}, {"MES", "03"}, {"NUMDOC", "123456"}}, ""},
        {"TFrmRPPSTitulo_Doc", {{"ANO", "2025"}, {"MES", "03"}, {"NUMDOC", "42"}}, "TPUBSDOC_202503_00042.PDF"},
        {"TFrmRPPSTitulo_Doc", {{"MES", "99"}}, "TPUBSDOC_000099_00000.PDF"},
        {"TFrmRPPSPol", {{"DATADOC", "15032025"}, {"NUMDOC", "12"}}, "PAINV_202503_00012.PDF"},
        {"TFrmRPPSPol", {{"NUMDOC", "12/2025"}}, ""},
        {"TFrmRPPSPol", {{"DATADOC", "01112024"}}, "PAINV_202411_00000.PDF"},
        {"TFrmRPPSPol", {{"NUMDOC", "7"}}, "PAINV_000000_00007.PDF"},
        {"TFrmRPPSAval", {{"ANO", "2025"}, {"MES", "06"}, {"NUMDOC", "3"}}, "RAINV_202506_00003.PDF"},
        {"TFrmRPPSAval", {{"ANO", "2025"}, {"MES", "99"}, {"NUMDOC", "1"}}, "RAINV_202599_00001.PDF"},
        {"TFrmRPPSAval", {{"ANO", "2025"}, {"NUMDOC", "99999"}}, "RAINV_202500_99999.PDF"},
        {"TFrmRPPSReserva", {{"ANO", "2024"}, {"MES", "1"}, {"NUMDOC", "77"}}, "RESC_202401_00077.PDF"},
        {"TFrmRPPSReserva", {{"ANO", "2024"}, {"MES", "01"}}, "RESC_202401_00000.PDF"},
        {"TFrmRPPSReserva", {{"ANO", "2024"}, {"MES", "01"}, {"NUMDOC", "100000"}}, ""},
    };
    for (const CasoNome& c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " -> " + c.nome);
        abre(QLatin1String(c.classe));
        // A new row for each case, so that fields a case leaves out are really empty and show up
        // as zeros in the name.
        clica(t->btnIncluir());
        for (const auto& [campo, valor] : c.campos)
            preenche(QLatin1String(campo), QString::fromUtf8(valor));
        // Created after the fields are filled, so that the count below covers the messages of
        // nomeDocumento() alone.
        MensagemRecorder rec;
        EXPECT_EQ(t->nomeDocumento(), QLatin1String(c.nome));
        // A first character of zero means the empty string, the mark of a refused case.
        if (*c.nome) {
            EXPECT_TRUE(rec.vazio());
        } else {
            ASSERT_EQ(rec.quantidade(), 1);
            EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Atenção"));
            EXPECT_TRUE(rec.ultima().texto.startsWith(QStringLiteral("O nome do documento \"")))
                << rec.ultima().texto.toStdString();
        }
        // Abandons the unsaved row. Several cases use the same screen and therefore the same
        // dataset, which must not be left in the middle of an insert when the next case opens.
        clica(t->btnFechar());
        t.reset();
    }
}

// A refused name takes no file: the row keeps its name and its document.
TEST_F(DocumentoTest, NomeLongoRecusadoAoEscolherOArquivo)
{
    // The stored name agrees with the row: year 2024, month 01 and number 77 give
    // RESC_202401_00077.PDF, exactly 21 characters.
    exec(QStringLiteral(
        "INSERT INTO ZOVEV_RPPS_RESERVA (DB, ENTIDADE, ANO, MES, ANORESERVA, NUMATA, VALORRESERVA, NUMDOC, NOMEARQ, "
        "ARQDIGITAL, TPARQDIGITAL) VALUES (4, 3, '2024', '01', '2023', '00000000003/2024', 1500.00, '77', "
        "'RESC_202401_00077.PDF', 'antigo', 'PDF')"));
    abre(QStringLiteral("TFrmRPPSReserva"));
    clica(t->btnAlterar());
    // With six digits the name becomes RESC_202401_123456.PDF, 22 characters, one more than the
    // field takes.
    preenche(QStringLiteral("NUMDOC"), QStringLiteral("123456"));
    const QString novo = pdf("%PDF novo");
    // Stands in for the file dialog: the path returned is treated as the user's choice.
    t->anexos().anexo(0).escolheArquivo = [novo] { return novo; };
    MensagemRecorder rec;
    EXPECT_FALSE(t->anexos().anexo(0).EscolherArquivo());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto,
              QStringLiteral("O nome do documento \"RESC_202401_123456.PDF\" passa de 21 caracteres e não pode "
                             "ser enviado ao TCE! Informe um número de documento de até 5 dígitos."));
    // Read from the dataset while the row is still being edited. Name and document must both be
    // untouched, since changing one without the other would leave a row whose name belongs to a
    // different file.
    EXPECT_EQ(t->dataSet()->value(QStringLiteral("NOMEARQ")).toString(), QStringLiteral("RESC_202401_00077.PDF"));
    EXPECT_EQ(t->dataSet()->value(QStringLiteral("ARQDIGITAL")).toBytes(), QByteArray("antigo"));
}

// Confirmar tests each screen in its own order with its own words, in a box titled "Atenção";
// with everything filled the row is saved silently and gets its code from the generator.
TEST_F(DocumentoTest, TestesDeConfirmarNaOrdemDeCadaTela)
{
    // One field of a screen: what Confirmar must say while it is still empty, and then the value
    // that satisfies that test.
    struct Passo
    {
        const char* campo;
        const char* valor;
        const char* mensagem; // of Confirmar before this field is filled (none: no test of the screen)
    };
    // One screen with its steps. The steps stand in the order in which the screen runs its tests,
    // and the last two members can be left out of a row.
    struct Caso
    {
        const char* classe;
        const char* tabela;
        QList<Passo> passos;
        const char* pasta = "aplic"; // the court lists the screen is shown with
        const char* antes = nullptr; // a row the screen's codes name, written before it opens
    };
    // Read each list downwards: with the earlier fields filled and this one empty, Confirmar must
    // give this message. Moving a step, or a test in the screen, breaks the match. The texts are
    // compared letter by letter, so a wording changed in a screen has to be changed here too. The
    // bond screen must stay ahead of the three screens that insert bond 70, because its check
    // expects exactly one row in ZOVEV_RPPS_TITULO.
    const Caso casos[] = {
        {"TFrmRPPSPol",
         "ZOVEV_RPPS_POL",
         {{"ENTIDADE", "3", "Campo Entidade Obrigatório!"},
          {"MES", "03", "Campo Mês Obrigatório!"},
          {"ANO", "2025", "Campo Ano Obrigatório!"},
          {"TIPODOC", "2 - Revisão da Política Anual", "Tipo de Documento Obrigatório!"},
          {"DATADOC", "15032025", "Campo Data Documento Obrigatório!"}}},
        {"TFrmRPPSAval",
         "ZOVEV_RPPS_AVAL",
         {{"ENTIDADE", "3", "Campo Entidade Obrigatório!"},
          {"MES", "06", "Campo Mês Obrigatório!"},
          {"ANO", "2025", "Campo Ano Obrigatório!"},
          {"TIPOPER", "1 - Trimestral", "Tipo de Período Obrigatório!"},
          {"PERREF", "2 - Trimestre", "Período de Referência Obrigatório!"}}},
        {"TFrmRPPSReserva",
         "ZOVEV_RPPS_RESERVA",
         {{"ENTIDADE", "3", "Campo Entidade Obrigatório!"},
          {"MES", "01", "Campo Mês Obrigatório!"},
          {"ANO", "2024", "Campo Ano Obrigatório!"},
          {"NUMATA", "123/2024", "Campo Num. da Ata do Conselho Curador Obrigatório!"},
          {"ANORESERVA", "2023", "Campo Exercício que se refere a reserva constituída Obrigatório!"},
          {"VALORRESERVA", "1500", "Campo Valor da Reserva Obrigatório!"},
          {"NUMDOC", "77", "Campo Nº do Documumento Obrigatório!"},
          {"NOMEARQ", "RESC_202401_00077.PDF", "Campo Nome do Arquivo PDF Obrigatório!"}}},
        {"TFrmRPPSTitulo",
         "ZOVEV_RPPS_TITULO",
         {{"ENTIDADE", "3", "Campo Entidade Obrigatório!"},
          {"MES", "03", "Campo Mês Obrigatório!"},
          {"ANO", "2025", "Campo Ano Obrigatório!"},
          {"NUMTITULO", "00001/2025", "Campo Nº do Título Obrigatório!"},
          {"TIPOTITULO", "LTN - Letra do Tesouro Nacional", "Campo Tipo do Título do Público Obrigatório!"},
          {"DATAEMISSAO", "01012024", "Campo Data de Emissão Obrigatório!"},
          {"DATAVCTO", "15052035", "Campo Data de Vencimento Obrigatório!"},
          {"DATANEG", "10032025", "Campo Data de Negciação Obrigatório!"},
          {"CODIF", "502", "Campo Corretora Obrigatório!"},
          {"QTDCOMPRA", "10", "Campo Quantidade de Compra Obrigatório!"},
          {"PRECO_COMPRA", "4000", "Campo Valor da Compra Obrigatório!"},
          {"PRECO_REFERENCIA", "4010", "Campo Valor de Referência Obrigatório!"},
          {"PRECO_ATUAL", "4020", "Campo Valor Unitário Atual Obrigatório!"},
          {"TAXAJURO", "6", "Campo Juros Atual Obrigatório!"},
          {"TAXAJUROOPE", "6", "Campo Juros da Operação Obrigatório!"},
          {"TIPOOPE", "4 – Ofertas públicas do Tesouro Nacional", "Campo Tipo da Operação Obrigatório!"}}},
        {"TFrmRPPSTitulo_Custodiante",
         "ZOVEV_RPPS_TITULO_CUSTO",
         {{"MES", "03", "Campo Mês Obrigatório!"},
          {"ANO", "2025", "Campo Ano Obrigatório!"},
          {"NUMDOC", "42", "Campo Nº do Documumento Obrigatório!"},
          {"NOMEARQ", "TPUBSCUST_202503_00042.PDF", "Campo Nome do Documento Obrigatório!"},
          {"CODIGOTITULO", "70", "Campo Título Publico Obrigatório!"},
          {"DATAINICIO", "01032025", "Campo Data Início Obrigatório!"},
          {"CODIF", "502", "Campo Instituição Custodiante Obrigatório!"}},
         "aplic",
         // the bond it names is one its lookup lists (Confirmar refuses a bond the list lacks)
         "UPDATE OR INSERT INTO ZOVEV_RPPS_TITULO (DB, CODIGO, NUMTITULO) VALUES (4, 70, '00070/2025') MATCHING (CODIGO)"},
        {"TFrmRPPSTitulo_Doc",
         "ZOVEV_RPPS_TITULO_DOC",
         {{"MES", "03", "Campo Mês Obrigatório!"},
          {"ANO", "2025", "Campo Ano Obrigatório!"},
          {"NUMDOC", "42", "Campo Nº do Documento Obrigatório!"},
          {"NOMEARQ", "TPUBSDOC_202503_00042.PDF", "Campo Nome do Documento Obrigatório!"},
          {"CODIGOTITULO", "70", "Campo Título Publico Obrigatório!"},
          {"DATADOC", "05032025", "Campo Data Início Obrigatório!"},
          {"TIPODOC", "Extrato de Custódia", "Campo Tipo do Documento Obrigatório!"}},
         "aplic_titulos",
         "UPDATE OR INSERT INTO ZOVEV_RPPS_TITULO (DB, CODIGO, NUMTITULO) VALUES (4, 70, '00070/2025') MATCHING (CODIGO)"},
        {"TFrmRPPSTitulo_Mov",
         "ZOVEV_RPPS_TITULO_MOV",
         {{"MES", "03", "Campo Mês Obrigatório!"},
          {"ANO", "2025", "Campo Ano Obrigatório!"},
          {"CODIGOTITULO", "70", "Campo Título Publico Obrigatório!"},
          {"NUMNOTA", "2025030500123", "Campo Nota de Negociação Obrigatório!"},
          {"FORMAREA", "1 – Pregão em plataforma eletrônica de negociação – SELIC", "Campo Forma de Realização Obrigatório!"},
          {"DATAOPE", "05032025", "Campo Data Início Obrigatório!"},
          {"TIPOOPE", "2 – Venda", "Campo Tipo do Documento Obrigatório!"},
          {"QTD", "10", "Campo Quantidade Obrigatório!"},
          {"PRECOUNITARIO", "4000", "Campo Valor Unitário Obrigatório!"},
          {"VALORTOTAL", "40000", "Campo Valor Total da Compra Obrigatório!"},
          {"PRECOREFERENCIA", "4010", "Campo Valor de Referência Obrigatório!"},
          {"TAXAJURO", "6", "Campo Juros da Operação Obrigatório!"},
          // the authorisation number is asked by the table, not by the screen
          {"NUMAUT", "00001/2025", nullptr}},
         "aplic",
         // the bond the movement names (its lookup's list: Confirmar refuses a bond it lacks)
         "UPDATE OR INSERT INTO ZOVEV_RPPS_TITULO (DB, CODIGO, NUMTITULO) VALUES (4, 70, '00070/2025') MATCHING (CODIGO)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.classe);
        // Set before abre(), which copies it into the screen. The bond documents need another set
        // of lists than the rest.
        pasta = ORVEK_FONTE("/src/entry/pension/ui/testdata/") + QLatin1String(c.pasta);
        // Three cases name the same bond 70 in the same database. UPDATE OR INSERT with MATCHING
        // lets the statement run again without adding a second bond.
        if (c.antes)
            exec(QLatin1String(c.antes));
        abre(QLatin1String(c.classe));
        // Starts after the screen is shown, so that messages given on opening don't enter the
        // counts.
        MensagemRecorder rec;
        clica(t->btnIncluir());
        for (const Passo& p : c.passos) {
            rec.limpa();
            // No message means the screen itself has no test for this field. It is filled without
            // pressing Confirmar, because by now the screen's own tests are all satisfied and the
            // click would go on to the save.
            if (!p.mensagem) {
                preenche(QLatin1String(p.campo), QString::fromUtf8(p.valor));
                continue;
            }
            clica(t->btnConfirma());
            // Exactly one message: Confirmar stops at the first test that fails and doesn't list
            // the remaining ones.
            ASSERT_EQ(rec.quantidade(), 1) << p.campo;
            EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(p.mensagem));
            EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Atenção"));
            // The refused Confirmar leaves the new row open with its earlier values, so the steps
            // build up a single row.
            preenche(QLatin1String(p.campo), QString::fromUtf8(p.valor));
        }
        rec.limpa();
        clica(t->btnConfirma());
        EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
        // A code above zero shows that the generator supplied it, since no step fills CODIGO. The
        // count of one also proves that the refused attempts wrote nothing.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(c.tabela)
                        + QStringLiteral(" WHERE CODIGO > 0 AND DB = 4")),
                  1);
        // A disabled Confirmar shows that the screen went back to browsing after the save.
        EXPECT_FALSE(t->btnConfirma()->isEnabled());
        t.reset();
    }
    // what the plain lists and the minutes number stored
    EXPECT_EQ(conta(QStringLiteral(
                  "SELECT COUNT(*) FROM ZOVEV_RPPS_POL WHERE TIPODOC = 2 AND MES = '03' AND DATADOC = '2025-03-15'")),
              1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_AVAL WHERE TIPOPER = 1 AND PERREF = 2")), 1);
    // Typed as 123/2024: the number is filled to eleven digits and the year kept.
    EXPECT_EQ(valor(QStringLiteral("SELECT NUMATA FROM ZOVEV_RPPS_RESERVA")).toString(), QStringLiteral("00000000123/2024"));
    EXPECT_EQ(
        valor(QStringLiteral("SELECT TIPOTITULO || '|' || TIPOTITULONOME || '|' || TIPOOPE FROM ZOVEV_RPPS_TITULO")).toString(),
        QStringLiteral("1|LTN - Letra do Tesouro Nacional|4"));
    // Here the helper returns the column itself and not a count. The list shows just the
    // description "Extrato de Custódia", so 121 can't come from the item's text; it is the code
    // kept beside it from the court's table.
    EXPECT_EQ(conta(QStringLiteral("SELECT TIPODOC FROM ZOVEV_RPPS_TITULO_DOC")), 121);
    // Joined with ||, which gives null when one part is null, so the comparison fails if any of
    // the three columns was not stored.
    EXPECT_EQ(valor(QStringLiteral("SELECT FORMAREA || '|' || TIPOOPE || '|' || NUMAUT FROM ZOVEV_RPPS_TITULO_MOV")).toString(),
              QStringLiteral("1|2|00001/2025"));
}

// The plain lists show the stored code again; the empty item changes nothing but still fails
// the test; a new period type refills the references and leaves none chosen.
TEST_F(DocumentoTest, ListasDeTipoEPeriodoDeReferencia)
{
    // Both rows are written before their screens open, because the first part checks how stored
    // codes are shown and not how they are chosen.
    exec(QStringLiteral(
        "INSERT INTO ZOVEV_RPPS_POL (DB, ENTIDADE, ANO, MES, TIPODOC, DATADOC) VALUES (4, 3, '2025', '03', 2, '2025-03-15')"));
    exec(QStringLiteral(
        "INSERT INTO ZOVEV_RPPS_AVAL (DB, ENTIDADE, ANO, MES, TIPOPER, PERREF) VALUES (4, 3, '2025', '06', 1, 4)"));
    abre(QStringLiteral("TFrmRPPSPol"));
    auto* tipo = qobject_cast<QComboBox*>(t->controle(QStringLiteral("TIPODOC")));
    EXPECT_EQ(tipo->currentText(), QStringLiteral("2 - Revisão da Política Anual"));
    MensagemRecorder rec;
    clica(t->btnAlterar());
    escolhe(tipo, 2); // the empty item
    // Picking the empty item clears what the list shows but writes nothing, so the row still holds
    // 2.
    EXPECT_EQ(t->dataSet()->value(QStringLiteral("TIPODOC")).toInt64(), 2);
    // Refused although the row holds a valid code: the test looks at what the control shows, so a
    // user can't save a type that the screen displays as empty.
    clica(t->btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Tipo de Documento Obrigatório!"));
    clica(t->btnFechar());
    // Leaving the edit shows the row's code again, and with it the item that the empty choice had
    // hidden.
    EXPECT_EQ(tipo->currentText(), QStringLiteral("2 - Revisão da Política Anual"));
    t.reset();

    abre(QStringLiteral("TFrmRPPSAval"));
    auto* per = qobject_cast<QComboBox*>(t->controle(QStringLiteral("TIPOPER")));
    auto* ref = qobject_cast<QComboBox*>(t->controle(QStringLiteral("PERREF")));
    EXPECT_EQ(per->currentText(), QStringLiteral("1 - Trimestral"));
    // Code 4 exists only among the quarters, so the reference list must have been filled for
    // period type 1 before the code was looked up in it.
    EXPECT_EQ(ref->currentText(), QStringLiteral("4 - Trimestre"));
    rec.limpa();
    clica(t->btnAlterar());
    preenche(QStringLiteral("TIPOPER"), QStringLiteral("2 - Semestral"));
    // Semesters replace the quarters: two items where code 4 had a place before.
    ASSERT_EQ(ref->count(), 2);
    EXPECT_EQ(ref->itemText(0), QStringLiteral("1 - Semestre"));
    EXPECT_EQ(ref->itemText(1), QStringLiteral("2 - Semestre"));
    // Nothing is preselected after the refill. The old reference 4 has no semester, and keeping a
    // code such as 2 would silently turn a second quarter into a second semester.
    EXPECT_EQ(ref->currentIndex(), -1);
    // The empty reference list is refused, so a changed period type can't be saved together with
    // the reference of the former type.
    clica(t->btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Período de Referência Obrigatório!"));
    preenche(QStringLiteral("PERREF"), QStringLiteral("2 - Semestre"));
    rec.limpa();
    clica(t->btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_AVAL WHERE TIPOPER = 2 AND PERREF = 2")), 1);
    // Code 2 is also a quarter. Seeing "2 - Semestre" after the save proves that the list still
    // belongs to the new period type.
    EXPECT_EQ(ref->currentText(), QStringLiteral("2 - Semestre"));
    t.reset();

    // the evaluations ask for the court program's folder on show (its warnings appear), the
    // policy does not
    for (const auto& [classe, vezes] : {std::pair{"TFrmRPPSAval", 1}, std::pair{"TFrmRPPSPol", 0}}) {
        const TelaDocumento& tela = *TelaDocumentoPorClasse(QLatin1String(classe));
        // Built directly instead of through abre(), because the test needs its own folder callback
        // in place before show().
        TFrmRPPSDocumento f(tela, cadeias->cds(tela.cds), *conn);
        int pedidas = 0;
        // Counts how often the folder is asked for. The empty answer is enough here, since the
        // check concerns the question and not the lists.
        f.pastaTribunal = [&pedidas] {
            ++pedidas;
            return QString();
        };
        f.show();
        EXPECT_EQ(pedidas, vezes) << classe;
    }
}

// A chosen PDF is kept in the row's BLOB under its court name; deleting asks first and removes
// the row.
TEST_F(DocumentoTest, PdfGuardadoNoRegistroEExclusao)
{
    // The row has a date and number but no file name or document, so both must come from the
    // choice of the file.
    exec(QStringLiteral(
        "INSERT INTO ZOVEV_RPPS_POL (DB, ENTIDADE, ANO, MES, TIPODOC, DATADOC, NUMDOC) VALUES (4, 3, '2025', '03', 1, "
        "'2025-03-15', '12')"));
    abre(QStringLiteral("TFrmRPPSPol"));
    MensagemRecorder rec;
    clica(t->btnAlterar());
    const QString arquivo = pdf("%PDF-1.4 politica");
    t->anexos().anexo(0).escolheArquivo = [arquivo] { return arquivo; };
    // The name is formed from the row at this moment: date 2025-03-15 and number 12 give
    // PAINV_202503_00012.PDF.
    ASSERT_TRUE(t->anexos().anexo(0).EscolherArquivo());
    clica(t->btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT NOMEARQ FROM ZOVEV_RPPS_POL")).toString(),
              QStringLiteral("PAINV_202503_00012.PDF"));
    EXPECT_EQ(valor(QStringLiteral("SELECT TPARQDIGITAL FROM ZOVEV_RPPS_POL")).toString(), QStringLiteral("PDF"));
    // Compared byte for byte: the file goes into the BLOB unchanged.
    EXPECT_EQ(valor(QStringLiteral("SELECT ARQDIGITAL FROM ZOVEV_RPPS_POL")).toBytes(), QByteArray("%PDF-1.4 politica"));

    // The answer has to be given before the click, because the question is asked and answered
    // inside it.
    rec.responde(MsgResultado::Sim);
    clica(t->btnExcluir());
    ASSERT_GE(rec.quantidade(), 1);
    // The first message is examined, so a further one after the deletion would not disturb this
    // check.
    EXPECT_EQ(rec.at(0).texto, QStringLiteral("Deseja realmente Excluir o Registro?"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_POL")), 0);
}

// A pure text function, hence a plain TEST without the database fixture.
TEST(FormataNumeroAta, OnzeDigitosBarraEAno)
{
    // The number is filled to eleven digits and the year to four, after removing blanks: " 12 /
    // 24" gives 00000000012/0024, with no century guessed. A missing year becomes 0000. An empty
    // edit, or a mask with just its slash, stays empty and is not turned into zeros, which a
    // required-field test would take for a number.
    const QPair<const char*, const char*> casos[] = {
        {"123/2024", "00000000123/2024"},
        {"12345678901/2024", "12345678901/2024"},
        {" 12 / 24", "00000000012/0024"},
        {"45", "00000000045/0000"},
        {"", ""},
        {"   /    ", ""},
    };
    for (const auto& [entrada, saida] : casos)
        EXPECT_EQ(FormataNumeroAta(QString::fromLatin1(entrada)), QLatin1String(saida)) << entrada;
}

// The portfolio's profitability is kept per entity and exercise: a save moves the row to the open
// exercise, and a second row of the same entity and exercise is refused by the database.
TEST_F(DocumentoTest, RentabilidadeDaCarteiraNoExercicioAberto)
{
    // The open exercise is 2026 while the stored row belongs to 2025, so the move to the open
    // exercise can be seen.
    exec(QStringLiteral("INSERT INTO CADCLI (DB, EST, MEXER) VALUES (4, 'MT', '2026')"));
    exec(QStringLiteral("INSERT INTO ZOVEV_RPPS_RENTABTOTAL (DB, EMPRESA, EXERCICIO, PERCMETA) VALUES (4, 3, '2025', 5.5)"));
    abre(QStringLiteral("TFrmRPPSRentab"));
    MensagemRecorder rec;
    clica(t->btnAlterar());
    preenche(QStringLiteral("PERCMETALIQ"), QStringLiteral("6.25"));
    clica(t->btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    // The same row now stands under 2026: the old 5.5 is still there beside the new 6.25, so the
    // row was updated and not replaced.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_RENTABTOTAL WHERE EMPRESA = 3 AND EXERCICIO = '2026' "
                                   "AND PERCMETA = 5.5 AND PERCMETALIQ = 6.25")),
              1);

    // A new row without entity checks the screen's own test first; the database gets its turn
    // further down.
    clica(t->btnIncluir());
    clica(t->btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Entidade Obrigatório!"));
    preenche(QStringLiteral("EMPRESA"), QStringLiteral("3"));
    rec.limpa();
    // Entity 3 already has its row for 2026, moved there by the first save, so this insert
    // collides with it.
    clica(t->btnConfirma());
    ASSERT_FALSE(rec.vazio());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!"));
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Erro"));
    // The refused insert left the table as it was.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_RENTABTOTAL")), 1);
}

// Each investment's profitability: the code shows the investment's number and type, a code no
// investment has opens the lookup, and one investment has one row.
TEST_F(DocumentoTest, RentabilidadePorInvestimento)
{
    // Investment 5 has no profitability yet and 6 has one. The first is used for a successful
    // insert, the second for a duplicate.
    exec(QStringLiteral(
        "INSERT INTO ZOVEV_INVEST (DB, EMPRESA, CODIGO, NUM_INVEST, TIPO, ENTIDADE) VALUES (4, 3, 5, '00012/2024', '3', 3)"));
    exec(QStringLiteral(
        "INSERT INTO ZOVEV_INVEST (DB, EMPRESA, CODIGO, NUM_INVEST, TIPO, ENTIDADE) VALUES (4, 3, 6, '00013/2024', '7', 3)"));
    exec(QStringLiteral("INSERT INTO ZOVEV_INVEST_RENTAB (DB, CODIGO, PERCRENTAB) VALUES (4, 6, 1.5)"));
    abre(QStringLiteral("TFrmRPPSInvestRentab"));
    // Shown on opening, without any typing: the label follows the code of the current row.
    EXPECT_EQ(t->rotuloInvestimento(), QStringLiteral("00013/2024 - Tipo: 7"));
    MensagemRecorder rec;
    clica(t->btnIncluir());
    QHash<QString, fb::Value> escolhido;
    escolhido.insert(QStringLiteral("CODIGO"), 5);
    // The prepared answer of the next lookup. It must be set before the edit is left, because the
    // lookup opens and returns within that step.
    resposta = escolhido;
    auto* codigo = qobject_cast<QLineEdit*>(t->controle(QStringLiteral("CODIGO")));
    digita(codigo, QStringLiteral("99"));
    // The check belongs to leaving the edit, so the signal is sent by hand after the text has been
    // typed.
    Q_EMIT codigo->editingFinished();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.last().titulo, QStringLiteral("Pesquisar Investimentos"));
    // The code picked in the lookup replaces the unknown 99, and the label then follows the new
    // code.
    EXPECT_EQ(codigo->text(), QStringLiteral("5"));
    EXPECT_EQ(t->rotuloInvestimento(), QStringLiteral("00012/2024 - Tipo: 3"));
    preenche(QStringLiteral("PERCRENTAB"), QStringLiteral("10.87"));
    clica(t->btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_INVEST_RENTAB WHERE CODIGO = 5 AND PERCRENTAB = 10.87")), 1);
    // the screen's chain has no partition column: the row takes its investment's, so that the
    // court file of that partition sends it
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_INVEST_RENTAB WHERE CODIGO = 5 AND DB = 4 AND EMPRESA = 3")),
              1);

    clica(t->btnIncluir());
    digita(codigo, QStringLiteral("6"));
    Q_EMIT codigo->editingFinished();
    EXPECT_EQ(pedidos.size(), 1); // found: no lookup
    // Investment 6 passes the screen's checks since it exists; the database is what refuses its
    // second row.
    clica(t->btnConfirma());
    ASSERT_FALSE(rec.vazio());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!"));
    // The row that was there from the start and the one saved for investment 5.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_INVEST_RENTAB")), 2);
}

// The manager of the resources: a new row starts without certificate (panel off), the tests
// follow the choice, "Não" empties validity, number and name but keeps the institution, and the
// lookups open for a code nobody has.
TEST_F(DocumentoTest, ResponsavelComESemCertificado)
{
    exec(QStringLiteral("INSERT INTO ZOVEV_RESP (DB, EMPRESA, NOME, PESS_MATRICULA) VALUES (4, 3, 'ANA SOUZA', '1523')"));
    exec(QStringLiteral(
        "INSERT INTO DESFOR (DB, CODIF, NOME, INSMF, CODTIP) VALUES (4, 40, 'CERTIFICADORA S.A.', '11222333000181', '01')"));
    abre(QStringLiteral("TFrmRPPSResp"));
    // Panel, radio buttons and lookup buttons are found by object name, so renaming them in the
    // screen makes these pointers null.
    auto* painel = t->findChild<QWidget*>(QStringLiteral("PnlCertificado"));
    auto* sim = t->findChild<QRadioButton*>(QStringLiteral("rbSim"));
    // the lookups write into the row: usable only while editing
    auto* locResp = t->findChild<QPushButton*>(QStringLiteral("LocPESS_MATRICULA"));
    auto* locEmpresa = t->findChild<QPushButton*>(QStringLiteral("LocEmpresa"));
    EXPECT_FALSE(locResp->isEnabled());
    EXPECT_FALSE(locEmpresa->isEnabled());
    MensagemRecorder rec;
    clica(t->btnIncluir());
    EXPECT_TRUE(locResp->isEnabled());
    EXPECT_TRUE(locEmpresa->isEnabled());
    // A new row starts with "N" without any click, which is why the certificate panel is off from
    // the beginning.
    EXPECT_EQ(t->texto(QStringLiteral("POSSUICERT")), QStringLiteral("N"));
    EXPECT_FALSE(painel->isEnabled());

    auto* pessoa = qobject_cast<QLineEdit*>(t->controle(QStringLiteral("PESS_MATRICULA")));
    digita(pessoa, QStringLiteral("1523"));
    Q_EMIT pessoa->editingFinished();
    // A registered code is resolved by the check query alone; its name appears and no dialog
    // opens.
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_EQ(t->rotuloPesquisa(QStringLiteral("PESS_MATRICULA")), QStringLiteral("ANA SOUZA"));
    preenche(QStringLiteral("ENTIDADE"), QStringLiteral("3"));
    // The year is left empty on purpose: it is the last thing the screen asks for, and the file
    // name below shows what happens without it.
    preenche(QStringLiteral("MES"), QStringLiteral("03"));
    sim->click();
    EXPECT_TRUE(painel->isEnabled());

    // an institution code nobody has opens the supplier lookup, whose code is copied
    QHash<QString, fb::Value> fornecedor;
    fornecedor.insert(QStringLiteral("CODIGO"), 40);
    fornecedor.insert(QStringLiteral("NOME"), QStringLiteral("CERTIFICADORA S.A."));
    // The lookup's row has several columns; the one that ends up in the field is its CODIGO, 40.
    resposta = fornecedor;
    auto* codif = qobject_cast<QLineEdit*>(t->controle(QStringLiteral("CODIF")));
    digita(codif, QStringLiteral("41"));
    Q_EMIT codif->editingFinished();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.last().titulo, QStringLiteral("Pesquisar Fornecedor "));
    EXPECT_EQ(codif->text(), QStringLiteral("40"));

    // The order of the tests once "Sim" is chosen: validity, number, name, year.
    const char* esperadas[] = {"Validade do Certificado Obrigatório!", "Nº do Documento Obrigatório!",
                               "Nome do Documento Obrigatório!", "Ano Obrigatório!"};
    const QPair<const char*, const char*> preenchimentos[] = {{"DATAVALCERT", "30062028"}, {"NUMDOC", "7"}, {"ANO", "2024"}};
    // Each round presses Confirmar, checks the message and then supplies what was asked for.
    // Rounds 0 and 1 type the validity and the number, round 2 chooses the file, which brings the
    // name with it, and round 3 types the year.
    for (int i = 0; i < 4; ++i) {
        rec.limpa();
        clica(t->btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1) << i;
        EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(esperadas[i]));
        if (i < 2)
            preenche(QLatin1String(preenchimentos[i].first), QLatin1String(preenchimentos[i].second));
        if (i == 2) {
            const QString arquivo = pdf("%PDF certificado");
            t->anexos().anexo(0).escolheArquivo = [arquivo] { return arquivo; };
            ASSERT_TRUE(t->anexos().anexo(0).EscolherArquivo());
            // Without a year the name gets 0000 followed by month 03, which explains the 000003.
            EXPECT_EQ(t->texto(QStringLiteral("NOMEARQ")), QStringLiteral("RESPINV_000003_00007.PDF")); // no year yet
        }
        if (i == 3)
            preenche(QStringLiteral("ANO"), QStringLiteral("2024"));
    }
    rec.limpa();
    clica(t->btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(conta(QStringLiteral(
                  "SELECT COUNT(*) FROM ZOVEV_RPPS_RESP WHERE PESS_MATRICULA = '1523' AND POSSUICERT = 'S' AND CODIF = 40 "
                  "AND DATAVALCERT = '2028-06-30' AND NUMDOC = '7' AND ARQDIGITAL IS NOT NULL AND CODIGO > 0")),
              1);
    // The saved row holds 'S', yet the panel is off: the choice enables it only while the row is
    // being edited.
    EXPECT_FALSE(painel->isEnabled());

    // without a certificate: validity, number and name emptied, institution and file kept
    clica(t->btnAlterar());
    // The click alone switches the panel off; what happens to the stored certificate data is
    // checked after the save.
    t->findChild<QRadioButton*>(QStringLiteral("rbNao"))->click();
    EXPECT_FALSE(painel->isEnabled());
    digita(pessoa, QStringLiteral("1523"));
    rec.limpa();
    clica(t->btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    // The name goes but the BLOB stays. Code that wants to know whether a valid certificate exists
    // must therefore look at POSSUICERT and not at the presence of a document.
    EXPECT_EQ(conta(QStringLiteral(
                  "SELECT COUNT(*) FROM ZOVEV_RPPS_RESP WHERE POSSUICERT = 'N' AND CODIF = 40 AND DATAVALCERT IS NULL "
                  "AND NUMDOC IS NULL AND NOMEARQ IS NULL AND ARQDIGITAL IS NOT NULL")),
              1);
}

// Administrative expenses: the base comes from the court's table, base 1 needs its document,
// the row takes the open exercise, and the name carries exercise, month and base.
TEST_F(DocumentoTest, DespesasAdministrativasPelaTabelaDeBases)
{
    // Supplies the year of this screen, both for the EXERCICIO column and for the file name; the
    // user doesn't type it.
    exec(QStringLiteral("INSERT INTO CADCLI (DB, EST, MEXER) VALUES (4, 'MT', '2025')"));
    const TelaDocumento& tela = *TelaDocumentoPorClasse(QStringLiteral("TFrmRPPSAdm"));
    t = std::make_unique<TFrmRPPSDocumento>(tela, cadeias->cds(tela.cds), *conn);
    t->pastaTribunal = [] { return ORVEK_FONTE("/src/entry/pension/ui/testdata/aplic"); };
    t->show();
    auto* lookup = t->findChild<QPushButton*>(QStringLiteral("btnPesqTipo"));
    EXPECT_FALSE(lookup->isEnabled()); // browsing: a choice would start an edit
    MensagemRecorder rec;
    clica(t->btnIncluir());
    EXPECT_TRUE(lookup->isEnabled());
    const char* mensagens[]
        = {"Campo Entidade Obrigatório!", "Campo Competência Obrigatório!", "Campo Base de Cálculo da Despesa Obrigatório!"};
    // Base 7 is not in the court's table but is enough to pass the required-field test. It stays
    // in the edit after the loop for the lookup that follows.
    const QPair<const char*, const char*> valores[] = {{"EMPRESA", "3"}, {"MES", "3"}, {"BASE_CALCULO", "7"}};
    for (int i = 0; i < 3; ++i) {
        rec.limpa();
        clica(t->btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1);
        EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(mensagens[i]));
        preenche(QLatin1String(valores[i].first), QLatin1String(valores[i].second));
    }
    // a base the court's table lacks opens its lookup over the table's file
    QHash<QString, fb::Value> base;
    // The answer carries the column names of the court's table, since this lookup reads that table
    // and not the database.
    base.insert(QStringLiteral("BCDA_CODIGO"), QStringLiteral("1"));
    base.insert(QStringLiteral("BCDA_DESCRICAO"),
                QStringLiteral("Remuneração dos servidores ativos, inativos e pensionistas"));
    resposta = base;
    auto* ed = qobject_cast<QLineEdit*>(t->controle(QStringLiteral("BASE_CALCULO")));
    // Leaving the edit with 7 still in it starts the search in the table and, as nothing matches,
    // the lookup.
    Q_EMIT ed->editingFinished();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.last().titulo, QStringLiteral("T.I. BASE DE CALCULO DESPESAS ADM"));
    EXPECT_TRUE(pedidos.last().arquivoXml.endsWith(QStringLiteral("/aplic/BASE_CALCULO_DESPESA_ADM.XML")));
    EXPECT_EQ(ed->text(), QStringLiteral("1"));
    auto* rotulo = t->findChild<QLabel*>(QStringLiteral("LabBaseCalculo"));
    EXPECT_EQ(rotulo->text(), QStringLiteral("Remuneração dos servidores ativos, inativos e pensionistas"));

    rec.limpa();
    // The three required fields are filled by now, so what remains is the document that base 1
    // asks for.
    clica(t->btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Arquivo Digital Obrigatório!!!"));

    // base 2 is in the table and needs no document
    digita(ed, QStringLiteral("2"));
    Q_EMIT ed->editingFinished();
    // Still the one lookup from before: base 2 was found in the table.
    EXPECT_EQ(pedidos.size(), 1);
    EXPECT_EQ(rotulo->text(), QStringLiteral("Receitas de contribuições"));
    // Exercise 2025, month 3 filled to 03 and base 2 filled to 00002.
    EXPECT_EQ(t->nomeDocumento(), QStringLiteral("DA_202503_00002.PDF"));
    rec.limpa();
    clica(t->btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_DESPESAS_ADM WHERE EMPRESA = 3 AND EXERCICIO = 2025 AND MES = 3 "
                                   "AND BASE_CALCULO = 2")),
              1);
    // The description belongs to the code just typed and is cleared after the save, so it doesn't
    // linger beside another row.
    EXPECT_TRUE(rotulo->text().isEmpty());

    // one row per entity, exercise and base: a second one, of another month, is refused
    clica(t->btnIncluir());
    preenche(QStringLiteral("EMPRESA"), QStringLiteral("3"));
    // The month differs from the saved row on purpose: it is not part of what makes a row unique,
    // so the insert is refused all the same.
    preenche(QStringLiteral("MES"), QStringLiteral("5"));
    preenche(QStringLiteral("BASE_CALCULO"), QStringLiteral("2"));
    rec.limpa();
    clica(t->btnConfirma());
    ASSERT_FALSE(rec.vazio());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!"));
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Erro"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_DESPESAS_ADM")), 1);
}

namespace {

// The same screens with files kept in a file service, played here by an HTTP stub. Uploads get
// predictable ids and the stub logs its requests, so a test can tell which file was sent and which
// was removed.
class DocumentoServicoTest : public DocumentoTest
{
protected:
    void SetUp() override
    {
        // First, because the service is attached to the database connection that this call opens.
        DocumentoTest::SetUp();
        servico.liga(*att, db);
        servico.stub.on("POST", "/api/files/arquivos", [this](const HttpStubRequest&) {
            // The counter rises before it is added, so the first upload gets 101 and the second
            // 102.
            return HttpStubResponse::json(200, QJsonObject{{"cod_arq", 100 + (++enviados)}});
        });
        // Deletions are answered for the file the row starts with, 55, and for the two uploads the
        // test makes.
        for (int id : {55, 101, 102})
            servico.stub.on("DELETE", QStringLiteral("/api/files/arquivos/%1").arg(id), HttpStubResponse::empty(204));
    }
    void TearDown() override
    {
        // The screen is closed while the service is still attached, and the service is detached
        // before the base closes the database. The second reset in the base TearDown then finds
        // nothing to do.
        t.reset();
        servico.desliga();
        DocumentoTest::TearDown();
    }
    ServicoArquivosRpps servico;
    int enviados = 0;
};

} // namespace

// The policy in file-service mode: a replacement refused by the database withdraws the file it
// sent and keeps the old file and id; saved, the new id is kept and only then the old file goes.
TEST_F(DocumentoServicoTest, PoliticaSubstituiSemPerderOArquivoAnterior)
{
    // The document exists only as service file 55; the row has its id and name but no BLOB
    // content.
    exec(QStringLiteral(
        "INSERT INTO ZOVEV_RPPS_POL (DB, ENTIDADE, ANO, MES, TIPODOC, DATADOC, NUMDOC, NOMEARQ, TPARQDIGITAL, ID_FX_ARQUIVO) "
        "VALUES (4, 3, '2025', '03', 1, '2025-03-15', '12', 'PAINV_202503_00012.PDF', 'PDF', 55)"));
    exec(QStringLiteral("CREATE EXCEPTION E_POL_RECUSA 'recusado'"));
    // Makes any update of the policy fail in the database, which happens after the new file has
    // been sent. That is the moment when a file could be lost or left behind.
    exec(QStringLiteral("CREATE TRIGGER T_POL_RECUSA FOR ZOVEV_RPPS_POL BEFORE UPDATE AS BEGIN EXCEPTION E_POL_RECUSA; END"));
    const TelaDocumento& tela = *TelaDocumentoPorClasse(QStringLiteral("TFrmRPPSPol"));
    // The last argument is what puts the screen into file-service mode; abre() doesn't pass it, so
    // the screen is built here.
    t = std::make_unique<TFrmRPPSDocumento>(tela, cadeias->cds(tela.cds), *conn, nullptr, servico.integra.get());
    servico.integra->aguardaSegundoPlano();
    t->show();
    t->anexos().setPastaTemporaria(tmp.path());
    EXPECT_TRUE(t->windowTitle().endsWith(QStringLiteral(" (integrado com API de Arquivos)")));
    const QString arquivo = pdf("%PDF-1.4 revisada");
    t->anexos().anexo(0).escolheArquivo = [arquivo] { return arquivo; };
    // Drops the requests made while opening, so that the counts below belong to the replacement.
    servico.stub.clearLog();

    MensagemRecorder rec;
    clica(t->btnAlterar());
    // The new number also changes the file name, from 00012 to 00013, so the name shows which
    // version of the row was saved.
    preenche(QStringLiteral("NUMDOC"), QStringLiteral("13"));
    ASSERT_TRUE(t->anexos().anexo(0).EscolherArquivo());
    // Choosing the file sends nothing yet, and the message tells the user that the document can be
    // viewed after Confirmar.
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(
        rec.ultima().texto,
        QStringLiteral(
            "Quando integrado com Api de Arquivos,\rPara visualizar o arquivo indicado, necessário Confirmar a operação!"));
    rec.limpa();
    clica(t->btnConfirma());
    ASSERT_FALSE(rec.vazio());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!"));
    // The row still points to file 55 under its old name, and the requests below show that this
    // file still exists in the service.
    EXPECT_EQ(conta(QStringLiteral("SELECT ID_FX_ARQUIVO FROM ZOVEV_RPPS_POL")), 55);
    EXPECT_EQ(valor(QStringLiteral("SELECT NOMEARQ FROM ZOVEV_RPPS_POL")).toString(),
              QStringLiteral("PAINV_202503_00012.PDF"));
    EXPECT_EQ(servico.stub.requestsTo("DELETE", "/api/files/arquivos/101").size(), 1); // what it sent is taken back
    EXPECT_TRUE(servico.stub.requestsTo("DELETE", "/api/files/arquivos/55").isEmpty());

    exec(QStringLiteral("DROP TRIGGER T_POL_RECUSA"));
    rec.limpa();
    // The edit is still open with the chosen file, so a second Confirmar is enough; the user
    // doesn't have to choose it again.
    clica(t->btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    // The file is sent afresh and gets 102, since 101 was withdrawn after the failure.
    EXPECT_EQ(conta(QStringLiteral("SELECT ID_FX_ARQUIVO FROM ZOVEV_RPPS_POL")), 102);
    EXPECT_EQ(valor(QStringLiteral("SELECT NOMEARQ FROM ZOVEV_RPPS_POL")).toString(),
              QStringLiteral("PAINV_202503_00013.PDF"));
    // The old file is removed once the row has its new id; deleting it earlier would leave the row
    // without a document if the save failed.
    EXPECT_EQ(servico.stub.requestsTo("DELETE", "/api/files/arquivos/55").size(), 1);
}

// An investment's documents: the types come from the court's table (code in three digits), the
// investment is checked by its internal code, and the document is named from its date and number.
TEST_F(DocumentoTest, DocumentoDoInvestimentoComTiposDoTribunal)
{
    exec(QStringLiteral(
        "INSERT INTO ZOVEV_INVEST (DB, EMPRESA, CODIGO, NUM_INVEST, TIPO, ENTIDADE) VALUES (4, 3, 5, '00012/2024', '3', 3)"));
    const TelaDocumento& tela = *TelaDocumentoPorClasse(QStringLiteral("TFrmRPPSInvestDoc"));
    t = std::make_unique<TFrmRPPSDocumento>(tela, cadeias->cds(tela.cds), *conn);
    t->pastaTribunal = [] { return ORVEK_FONTE("/src/entry/pension/ui/testdata/aplic"); };
    t->show();
    auto* tipo = qobject_cast<QComboBox*>(t->controle(QStringLiteral("TIPODOC")));
    // The items come from the table in the court's folder, with the code filled to three digits,
    // so the folder had to be set before show().
    ASSERT_EQ(tipo->count(), 3);
    EXPECT_EQ(tipo->itemText(0), QStringLiteral("001 - Termo de Adesão"));
    EXPECT_EQ(tipo->itemText(2), QStringLiteral("003 - Lâmina de Informações"));

    MensagemRecorder rec;
    clica(t->btnIncluir());
    auto* inv = qobject_cast<QLineEdit*>(t->controle(QStringLiteral("CODIGOINVEST")));
    // Unlike an unknown code, an empty one is left alone here, and Confirmar reports it instead.
    Q_EMIT inv->editingFinished();
    EXPECT_TRUE(pedidos.isEmpty()); // nothing typed: no lookup
    clica(t->btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Investimento Obrigatório!"));
    QHash<QString, fb::Value> escolhido;
    escolhido.insert(QStringLiteral("CODIGO"), 5);
    resposta = escolhido;
    // Investment 8 doesn't exist, so leaving the edit opens the lookup, whose answer puts 5 in its
    // place.
    digita(inv, QStringLiteral("8"));
    Q_EMIT inv->editingFinished();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.last().titulo, QStringLiteral("Pesquisar Investimentos"));
    EXPECT_EQ(inv->text(), QStringLiteral("5"));
    rec.limpa();
    clica(t->btnConfirma());
    // The type is still empty as well, but the date is what gets reported at this point.
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Data Obrigatório!"));
    preenche(QStringLiteral("TIPODOC"), QStringLiteral("002 - Regulamento do Fundo"));
    preenche(QStringLiteral("DATADOC"), QStringLiteral("02032024"));
    preenche(QStringLiteral("NUMDOC"), QStringLiteral("12"));
    const QString arquivo = pdf("%PDF-1.4 regulamento");
    t->anexos().anexo(0).escolheArquivo = [arquivo] { return arquivo; };
    // Year and month of the name come from the date 02032024 and its last part from number 12, so
    // both are filled before the file is chosen.
    ASSERT_TRUE(t->anexos().anexo(0).EscolherArquivo());
    rec.limpa();
    clica(t->btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    // The item's leading "002" is stored as the number 2, without its zeros.
    EXPECT_EQ(conta(QStringLiteral(
                  "SELECT COUNT(*) FROM ZOVEV_INVEST_DOC WHERE CODIGOINVEST = 5 AND TIPODOC = 2 AND DATADOC = '2024-03-02' "
                  "AND NOMEARQ = 'INVDOC_202403_00012.PDF' AND TPARQDIGITAL = 'PDF' AND CODIGO > 0")),
              1);
    // The way back: the stored 2 must find the item that begins with 002.
    EXPECT_EQ(tipo->currentText(), QStringLiteral("002 - Regulamento do Fundo"));
}

} // namespace teste_frmrppsdocumento
