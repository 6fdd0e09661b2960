// 18.17 and 18.18 on a real database: the agreement number as the court writes it, the law
// looked up as numbers, the agreement's document kept in its row, the payment accepted only for
// a registered agreement, an agreement with payments kept, and both lists sorted by their titles.
#include "support/baserppsteste.h"
#include "entry/pension/parcelamento.h"
#include "entry/pension/ui/frmrppsparc.h"

#include "app/dataset/cadeias.h"
#include "app/dataset/datasetmodel.h"

#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmrppsparc {

using namespace orvek::app;
using namespace orvek::entry;

// Each row pairs what is typed with the number that gets saved. The part before the slash is
// zero-filled to five digits and the part after it to four, so "7/2023" gives 00007/2023. Digits
// typed without a slash count as the year alone: "123" gives 00000/0123, with an all-zero number.
// A two-digit year is filled, not moved into a century: "12/24" gives 00012/0024.
TEST(NumeroParcelamento, ComoOTribunalEscreve)
{
    const struct
    {
        const char* digitado;
        const char* gravado;
    } casos[] = {
        {"123/2024", "00123/2024"},
        {"12/24", "00012/0024"},
        {"123", "00000/0123"},
        {"7/2023", "00007/2023"},
        {"2024", "00000/2024"},
        {" 3 / 2022 ", "00003/2022"},
        {"123456/2024", "123456/2024"}, // never cut
        {"", ""},
        {"   ", ""}, // empty stays empty: the required check sees it
    };
    // EXPECT lets the remaining rows run after a mismatch, and the streamed text tells which input
    // failed.
    for (const auto& c : casos)
        EXPECT_EQ(NumeroParcelamento(QString::fromUtf8(c.digitado)), QString::fromUtf8(c.gravado)) << c.digitado;
}

// The name is PARC_, the law's year, the month of the start date, an underscore, the law number
// zero-filled to five digits and .PDF. With law 1234 of 2023 and a start on 15/03/2024, the year
// 2023 and the month 03 give 202303; the start date's own year is not used. Missing parts become
// zeros, so the name keeps its length: year "23" becomes 0023 and an empty law number becomes
// 00000.
TEST(NomeArquivoParcelamento, AnoDaLeiMesDoInicioNumeroDaLei)
{
    EXPECT_EQ(NomeArquivoParcelamento(QStringLiteral("2023"), QStringLiteral("15/03/2024"), QStringLiteral("1234")),
              QStringLiteral("PARC_202303_01234.PDF"));
    // no start date: zeros, never the blanks of the empty mask
    EXPECT_EQ(NomeArquivoParcelamento(QStringLiteral("23"), QStringLiteral("  /  /    "), QString()),
              QStringLiteral("PARC_002300_00000.PDF"));
}

namespace {

// The screens work on datasets that belong to cadeias, and cadeias works on the base fixture's
// connection. That chain fixes the order in which they are built and released.
class ParcelamentoTest : public BaseRpps
{
protected:
    void SetUp() override
    {
        // The base goes first because the inserts below and cadeias need its connection.
        BaseRpps::SetUp();
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (4, 1, 'PREFEITURA MUNICIPAL', 1)"));
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (4, 2, 'CAMARA MUNICIPAL', 2)"));
        // the register keeps the law as text, zero-filled by another entity
        exec(QStringLiteral("INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO) VALUES (4, 2, '01234', '2023')"));
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
    }
    void TearDown() override
    {
        // Released in the reverse order of use: the screens hold references to datasets of
        // cadeias, and cadeias holds a plain pointer to the connection, so each must go before
        // what it points to.
        mov.reset();
        parc.reset();
        cadeias.reset();
        BaseRpps::TearDown();
    }
    // The Return key stands for leaving the field. The cases need it after the law year and the
    // agreement number, since typing alone does not show that the lookup and the zero-filling ran.
    static void sai(QLineEdit* ed) { QTest::keyClick(ed, Qt::Key_Return); }
    void abreParc()
    {
        // The screen edits the dataset owned by cadeias, so a test can also look at the row
        // through cadeias->cds() while the screen is open.
        parc = std::make_unique<TFrmRPPSParc>(cadeias->cds(QStringLiteral("CdsRppsParc")), *conn);
        parc->show();
    }
    void abreMov()
    {
        mov = std::make_unique<TFrmRPPSParcMov>(cadeias->cds(QStringLiteral("CdsRppsParcMov")), *conn);
        mov->show();
    }
    // An agreement of entity 1 under the law 1234/2023, its number typed as given.
    template <class Tela>
    void chave(Tela& t, const QString& empresa, const QString& numero)
    {
        // The law number is typed before the year because leaving the year looks up the pair. The
        // register holds 01234 and the typed value is 1234, so a comparison as text would not find
        // the law. The agreement number comes last and is rebuilt when it is left: "3/2022"
        // becomes 00003/2022.
        digita(t.ed(QStringLiteral("EMPRESA")), empresa);
        digita(t.ed(QStringLiteral("LEI_NUMERO")), QStringLiteral("1234"));
        digita(t.ed(QStringLiteral("LEI_ANO")), QStringLiteral("2023"));
        sai(t.ed(QStringLiteral("LEI_ANO")));
        digita(t.ed(QStringLiteral("PARC_NUMERO")), numero);
        sai(t.ed(QStringLiteral("PARC_NUMERO")));
    }

    std::unique_ptr<CadeiasTDM> cadeias;
    std::unique_ptr<TFrmRPPSParc> parc;
    std::unique_ptr<TFrmRPPSParcMov> mov;
};

} // namespace

// Follows one agreement from a refused confirmation to the saved row. The first attempt lacks just
// the agreement number; the second completes it, attaches a document and is compared with the
// table column by column.
TEST_F(ParcelamentoTest, AcordoComDocumentoNoRegistro)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("termo.pdf"));
    {
        // The inner block closes the file, so its bytes are on disk before the screen reads it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 termo 1234");
    }
    abreParc();
    MensagemRecorder rec;
    parc->btnIncluir()->click();
    // The empty number is left with Return too, which shows that an empty field is not turned into
    // 00000/0000 and so still fails the required check.
    chave(*parc, QStringLiteral("1"), QString());
    digita(parc->ed(QStringLiteral("PARC_DATAINICIO")), QStringLiteral("15032024"));
    digita(parc->ed(QStringLiteral("PARC_DATAFIM")), QStringLiteral("14032026"));
    parc->btnConfirma()->click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Número do Parcelamento Obrigatório!!!"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_PARC")), 0);

    // Clearing the recorder makes the next count cover the new messages only. The screen is still
    // on the same new row, so the fields already typed remain.
    rec.limpa();
    digita(parc->ed(QStringLiteral("PARC_NUMERO")), QStringLiteral("3/2022"));
    sai(parc->ed(QStringLiteral("PARC_NUMERO")));
    EXPECT_EQ(parc->ed(QStringLiteral("PARC_NUMERO"))->text(), QStringLiteral("00003/2022"));
    // Replaces the file dialog, which would otherwise wait for a user; the real button is still
    // clicked.
    parc->escolheArquivo = [arquivo] { return arquivo; };
    parc->findChild<QPushButton*>(QStringLiteral("sbArqDigital"))->click();
    // The name comes from the row, not from termo.pdf: law year 2023, start month 03 and law
    // number 1234. The law and the start date must therefore be filled before the document is
    // chosen.
    EXPECT_EQ(parc->ed(QStringLiteral("NOMEARQ"))->text(), QStringLiteral("PARC_202303_01234.PDF"))
        << rec.textos().join(u'|').toStdString();
    parc->btnConfirma()->click();
    ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    // Reads one column without a WHERE, which works because the table holds a single row here.
    auto v = [this](const char* coluna) {
        return valor(QStringLiteral("SELECT ") + QLatin1String(coluna) + QStringLiteral(" FROM ZOVEV_RPPS_PARC"));
    };
    EXPECT_EQ(v("EMPRESA").toInt64(), 1);
    // The row keeps the law number as typed, 1234, although the register writes it 01234.
    EXPECT_EQ(v("LEI_NUMERO").toString(), QStringLiteral("1234"));
    EXPECT_EQ(v("LEI_ANO").toString(), QStringLiteral("2023"));
    EXPECT_EQ(v("PARC_NUMERO").toString(), QStringLiteral("00003/2022"));
    EXPECT_EQ(v("NOMEARQ").toString(), QStringLiteral("PARC_202303_01234.PDF"));
    EXPECT_EQ(v("TPARQDIGITAL").toString(), QStringLiteral("PDF"));
    EXPECT_EQ(v("ARQDIGITAL").toBytes(), QByteArray("%PDF-1.4 termo 1234"));
    EXPECT_EQ(v("PARC_DATAINICIO").toDate(), QDate(2024, 3, 15));
}

// The agreement's document is sent as PARC_….PDF: a file that is not a PDF by its first bytes,
// whatever its extension, is refused when chosen and the row keeps no name and no file; a PDF
// named otherwise is taken.
TEST_F(ParcelamentoTest, DocumentoQueNaoEPdfERecusadoAoSerEscolhido)
{
    // The refused files come first and the accepted one last. The row must still have no document
    // after each refusal, and the final save needs the accepted one in place.
    QTemporaryDir dir;
    const struct
    {
        const char* nome;
        QByteArray conteudo;
        bool aceito;
    } casos[] = {
        {"termo.docx", QByteArray("PK\x03\x04word/document.xml", 22), false},
        {"termo.pdf", "Termo de parcelamento digitado\n", false},
        {"vazio.pdf", QByteArray(), false},
        {"termo.PDF", "%PDF-1.7\n%\xe2\xe3\xcf\xd3\n", true},
    };
    abreParc();
    MensagemRecorder rec;
    parc->btnIncluir()->click();
    chave(*parc, QStringLiteral("1"), QStringLiteral("3/2022"));
    digita(parc->ed(QStringLiteral("PARC_DATAINICIO")), QStringLiteral("15032024"));
    digita(parc->ed(QStringLiteral("PARC_DATAFIM")), QStringLiteral("14032026"));
    for (const auto& c : casos) {
        // Adds the file name to each failure inside the loop, since the same checks run for
        // several files.
        SCOPED_TRACE(c.nome);
        const QString arquivo = dir.filePath(QString::fromLatin1(c.nome));
        {
            QFile f(arquivo);
            // WriteOnly empties an existing file. On a disk that ignores case, termo.PDF therefore
            // replaces the earlier termo.pdf instead of mixing with its text.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.conteudo);
        }
        rec.limpa();
        parc->escolheArquivo = [arquivo] { return arquivo; };
        parc->findChild<QPushButton*>(QStringLiteral("sbArqDigital"))->click();
        if (c.aceito) {
            EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
            EXPECT_EQ(parc->ed(QStringLiteral("NOMEARQ"))->text(), QStringLiteral("PARC_202303_01234.PDF"));
            continue;
        }
        ASSERT_EQ(rec.quantidade(), 1);
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("O arquivo \"%1\" não é um arquivo PDF: o seu conteúdo não começa "
                                                     "como o de um PDF.\rEscolha o arquivo PDF do documento.")
                                          .arg(QString::fromLatin1(c.nome)));
        // Both halves are checked, the name on the form and the bytes in the dataset, because a
        // refusal that left just one of them would save a half-filled document.
        EXPECT_TRUE(parc->ed(QStringLiteral("NOMEARQ"))->text().isEmpty());
        EXPECT_TRUE(cadeias->cds(QStringLiteral("CdsRppsParc")).isNull(QStringLiteral("ARQDIGITAL")));
    }
    rec.limpa();
    parc->btnConfirma()->click();
    // Comparing the whole list also proves that no other message came with the success one.
    ASSERT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
    EXPECT_EQ(valor(QStringLiteral("SELECT TPARQDIGITAL FROM ZOVEV_RPPS_PARC")).toString(), QStringLiteral("PDF"));
    EXPECT_EQ(valor(QStringLiteral("SELECT ARQDIGITAL FROM ZOVEV_RPPS_PARC")).toBytes(),
              QByteArray("%PDF-1.7\n%\xe2\xe3\xcf\xd3\n"));
}

// The register holds only law 1234 of 2023, so 99 with year 23 finds nothing. The year is
// zero-filled to 0023 and stays, while the number is emptied, so a law that does not exist cannot
// remain in the row.
TEST_F(ParcelamentoTest, LeiInexistenteEsvaziaONumero)
{
    abreParc();
    MensagemRecorder rec;
    parc->btnIncluir()->click();
    digita(parc->ed(QStringLiteral("LEI_NUMERO")), QStringLiteral("99"));
    digita(parc->ed(QStringLiteral("LEI_ANO")), QStringLiteral("23"));
    sai(parc->ed(QStringLiteral("LEI_ANO")));
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Nº e Ano da Lei não encontrado!"));
    EXPECT_EQ(parc->ed(QStringLiteral("LEI_ANO"))->text(), QStringLiteral("0023"));
    EXPECT_TRUE(parc->ed(QStringLiteral("LEI_NUMERO"))->text().isEmpty());
}

TEST_F(ParcelamentoTest, PagamentoSoDeAcordoCadastradoEAcordoComPagamentoFica)
{
    // The agreement is inserted directly, so this case depends on the payments screen and not on
    // the agreement screen's saving.
    exec(QStringLiteral(
        "INSERT INTO ZOVEV_RPPS_PARC (DB, EMPRESA, LEI_NUMERO, LEI_ANO, PARC_NUMERO, PARC_DATAINICIO, PARC_DATAFIM) "
        "VALUES (4, 1, '1234', '2023', '00003/2022', DATE '2024-03-15', DATE '2026-03-14')"));
    abreMov();
    MensagemRecorder rec;
    const QString naoEncontrada
        = QStringLiteral("Parcela não encontrada ! Certifique de seu cadastro na opção 18.17-Parcelamentos ao RPPS! ");
    // nothing typed: the agreement test comes before the entity test
    mov->btnIncluir()->click();
    mov->btnConfirma()->click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, naoEncontrada);
    // another entity's agreement is not this one
    rec.limpa();
    // Entity 2 exists and the law and number match the registered agreement, so the entity alone
    // makes the difference. The new row stays open after the refusal, and the key can be typed
    // over it.
    chave(*mov, QStringLiteral("2"), QStringLiteral("3/2022"));
    mov->btnConfirma()->click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, naoEncontrada);

    rec.limpa();
    chave(*mov, QStringLiteral("1"), QStringLiteral("3/2022"));
    EXPECT_EQ(mov->ed(QStringLiteral("PARC_NUMERO"))->text(), QStringLiteral("00003/2022"));
    // With the agreement found, the checks go on to the payment's own fields, and the missing date
    // is the next one reported.
    digita(mov->ed(QStringLiteral("NUMPARCELA")), QStringLiteral("1"));
    mov->btnConfirma()->click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Data do Pagamento Obrigatório!!!"));
    rec.limpa();
    digita(mov->ed(QStringLiteral("DATAPAGAMENTO")), QStringLiteral("10042024"));
    // The amount is typed with a decimal comma and must reach the table as 850.10.
    digita(mov->ed(QStringLiteral("VALPAGO")), QStringLiteral("850,10"));
    mov->btnConfirma()->click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    // The whole key and the payment's values are in the WHERE, so a count of 1 confirms every one
    // of them in a single query.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_PARC_MOV WHERE DB = 4 AND EMPRESA = 1 AND LEI_NUMERO = '1234' "
                                   "AND LEI_ANO = '2023' AND PARC_NUMERO = '00003/2022' AND NUMPARCELA = 1 "
                                   "AND DATAPAGAMENTO = DATE '2024-04-10' AND VALPAGO = 850.10")),
              1);

    // the agreement with its payment is not deleted
    abreParc();
    rec.limpa();
    // A Yes is prepared in case the screen asks for confirmation. The refusal must still be the
    // first message, and the agreement must still be there at the end.
    rec.responde(MsgResultado::Sim);
    parc->btnExcluir()->click();
    ASSERT_GE(rec.quantidade(), 1);
    EXPECT_EQ(rec.at(0).texto, QStringLiteral("Exclua antes os pagamentos envolvidos para excluir o principal !"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_PARC")), 1);
}

// A click on a column title sorts the list by it, the next click the other way round, and the
// current row goes to the first; on both screens, whatever the table's own order.
TEST_F(ParcelamentoTest, TituloDaColunaOrdenaAListaNosDoisSentidos)
{
    // The rows go in with their numbers descending, so an ascending list cannot come from the
    // insertion order. The numbers are zero-filled, which makes text order the same as number
    // order.
    for (const char* r : {"(4, 2, '1234', '2023', '00010/2023')", "(4, 1, '1234', '2023', '00002/2024')",
                          "(4, 1, '1234', '2023', '00001/2025')"}) {
        exec(QStringLiteral("INSERT INTO ZOVEV_RPPS_PARC (DB, EMPRESA, LEI_NUMERO, LEI_ANO, PARC_NUMERO) VALUES ")
             + QLatin1String(r));
        // The same tuple serves the payments table: chopped(1) drops its closing parenthesis so
        // that instalment 1 and the payment date can be appended.
        exec(QStringLiteral(
                 "INSERT INTO ZOVEV_RPPS_PARC_MOV (DB, EMPRESA, LEI_NUMERO, LEI_ANO, PARC_NUMERO, NUMPARCELA, DATAPAGAMENTO) "
                 "VALUES ")
             + QString::fromLatin1(r).chopped(1) + QStringLiteral(", 1, DATE '2024-04-10')"));
    }
    abreParc();
    abreMov();
    for (TFrmCadastroPrev* t : {static_cast<TFrmCadastroPrev*>(parc.get()), static_cast<TFrmCadastroPrev*>(mov.get())}) {
        QHeaderView* h = t->grade()->horizontalHeader();
        auto clica = [h](int c) {
            // Clicks five pixels inside the column's left edge, at half the header's height. The
            // viewport position already allows for horizontal scrolling.
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(c) + 5, h->height() / 2));
        };
        auto coluna = [t](int c) {
            QStringList r;
            // Reads the model the grid shows, so the check covers the displayed order.
            for (int l = 0; l < t->modelo()->rowCount(); ++l)
                r << t->modelo()->index(l, c).data().toString();
            return r;
        };
        // Starts from the last row; otherwise a record number of 0 after the click would not prove
        // that sorting moved to the first one.
        t->dataSet()->last();
        clica(3); // "Nro Parc."
        EXPECT_EQ(coluna(3), (QStringList{"00001/2025", "00002/2024", "00010/2023"})) << t->objectName().toStdString();
        EXPECT_EQ(t->dataSet()->recNo(), 0);
        clica(3);
        EXPECT_EQ(coluna(3), (QStringList{"00010/2023", "00002/2024", "00001/2025"})) << t->objectName().toStdString();
        clica(0); // "Empresa": a new column starts ascending
        // Two rows share entity 1, so their order between themselves is left open and just the two
        // ends are checked. The column before was descending, which shows that the direction
        // starts again.
        EXPECT_EQ(coluna(0).first(), QStringLiteral("1")) << t->objectName().toStdString();
        EXPECT_EQ(coluna(0).last(), QStringLiteral("2")) << t->objectName().toStdString();
    }
}

} // namespace teste_frmrppsparc
