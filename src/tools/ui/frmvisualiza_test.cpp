// The packet viewer over real folders: the court folder (editable), a generation folder
// (read-only but MOVIMENTO_MATERIAL.XML), saving with row states, the hash file's bytes, the
// column sum, the filter, the title clicks and the refused binary packet.
#include "tools/ui/frmvisualiza.h"

#include "app/dataset/clientdataset.h"
#include "support/mensagensteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmvisualiza {

using namespace orvek;
using tools::TFrmVisualiza;

namespace {

// Two rows that the cases count, sum, filter and sort. VALOR is declared as a string, so a sum or
// a numeric comparison must parse its text: 10.5 and 2.25 add up to 12.75.
const char* const Pacote
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
      "<FIELD attrname=\"CODIGO\" fieldtype=\"i4\"/><FIELD attrname=\"NOME\" fieldtype=\"string\" WIDTH=\"30\"/>"
      "<FIELD attrname=\"VALOR\" fieldtype=\"string\" WIDTH=\"10\"/></FIELDS><PARAMS/></METADATA><ROWDATA>"
      "<ROW CODIGO=\"1\" NOME=\"CAMARA\" VALOR=\"10.5\"/><ROW CODIGO=\"2\" NOME=\"PREFEITURA\" VALOR=\"2.25\"/>"
      "</ROWDATA></DATAPACKET>";

// Replaces the whole file. The ASSERT leaves only this helper on failure, so the calling test runs
// on; the QFile destructor flushes and closes before the form reads the file.
void Escreve(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

// A file that cannot be opened reads as empty, the same as an empty one, so a missing output shows
// up as a failed comparison of bytes.
QByteArray Le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each case gets its own temporary tree and message recorder, so files saved or removed by one
// case never reach another. The form is a local of the test body and is therefore destroyed before
// the folders.
class Visualiza : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The closing slash matters: file names are appended straight to these paths, and the
        // form's field is compared with the same text.
        aplic = raiz.filePath(QStringLiteral("aplic")) + QLatin1Char('/');
        geracao = raiz.filePath(QStringLiteral("geracao")) + QLatin1Char('/');
        QDir().mkpath(aplic);
        QDir().mkpath(geracao);
        // Seven files in the court folder, VERSAO.XML among them.
        for (const char* n : {"VERSAO.XML", "A.XML", "B.XML", "C.XML", "D.XML", "E.XML", "TIPO_ORGAO.XML"})
            Escreve(aplic + QLatin1String(n), Pacote);
        // Not an XML file, so it must stay out of the list; the expected count remains 007.
        Escreve(aplic + QStringLiteral("LEIAME.TXT"), "nada");
        // Two names differ only in case, which needs a case-sensitive file system. Elsewhere the
        // second write would replace the first and the expected count of three would fail.
        for (const char* n : {"MOVIMENTO_MATERIAL.XML", "movimento_material.xml", "EMPENHO.XML"})
            Escreve(geracao + QLatin1String(n), Pacote);
        // LOCAL_APLIC gives the folder that the form is expected to show first. The path goes into
        // the attribute unescaped, so it must hold no quote or ampersand.
        Escreve(raiz.filePath(QStringLiteral("PARAM_ZOVEV_PCASP.XML")),
                "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                "<FIELD attrname=\"LOCAL_APLIC\" fieldtype=\"string\" WIDTH=\"255\"/></FIELDS><PARAMS/></METADATA>"
                "<ROWDATA><ROW LOCAL_APLIC=\""
                    + aplic.toUtf8() + "\"/></ROWDATA></DATAPACKET>");
        // Both folders are the root of the temporary tree. No TCEMTPARAM.INI is written there, and
        // the folder choice case expects an empty field for the generation entry.
        ctx.pastaExecutavel = raiz.path();
        ctx.pastaDados = raiz.path();
    }

    // Row of a name in the list, or -1 when it is not there. The exact match respects case, which
    // keeps the two material movement files apart.
    static int linhaDe(TFrmVisualiza& f, const QString& nome)
    {
        const auto itens = f.Lista->findItems(nome, Qt::MatchExactly);
        return itens.isEmpty() ? -1 : f.Lista->row(itens.first());
    }

    QTemporaryDir raiz;
    QString aplic, geracao;
    tools::ContextoVisualiza ctx;
    MensagemRecorder mensagens;
};

// Makes one change, one deletion and one insertion, saves, and checks the file twice: by its raw
// bytes for the row states, and through a separate reader for the rows that result.
TEST_F(Visualiza, TheCourtFolderIsEditableAndSavedWithItsRowStates)
{
    TFrmVisualiza f(ctx);
    f.show();
    EXPECT_EQ(f.edtLocal->text(), aplic);
    EXPECT_EQ(f.Painel[0]->text(), QStringLiteral("   Foi encontrado 007 Arquivo(s)"));
    EXPECT_TRUE(f.pastaEditavel());
    // The folder is editable, but no file is open yet, so there is nothing to save.
    EXPECT_FALSE(f.BtnConfirma->isEnabled());

    f.ListaClick(linhaDe(f, QStringLiteral("B.XML")));
    EXPECT_FALSE(f.somenteLeitura());
    // isVisible is also false for a child of a hidden window, so this check means something only
    // because the form was shown first.
    EXPECT_FALSE(f.LabAviso->isVisible());
    EXPECT_TRUE(f.BtnConfirma->isEnabled());
    EXPECT_EQ(f.Painel[1]->text(), QStringLiteral("   Foi encontrado 000002 Registro(s)"));

    app::TClientDataSet* cds = f.Cds();
    cds->first();
    cds->edit();
    cds->setValue(QStringLiteral("NOME"), fb::Value(QStringLiteral("CÂMARA")));
    cds->post();
    cds->setRecNo(1);
    f.BtnExcluirClick();
    f.BtnInserirClick();
    // The inserted row is filled but not posted here; the save itself has to take in the pending
    // row, or NOVA would be lost.
    cds->setValue(QStringLiteral("CODIGO"), fb::Value(qint64(3)));
    cds->setValue(QStringLiteral("NOME"), fb::Value(QStringLiteral("NOVA")));
    f.BtnConfirmaClick();
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Arquivo Salvo com Sucesso!"));

    const QByteArray salvo = Le(aplic + QStringLiteral("B.XML"));
    EXPECT_TRUE(salvo.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\""));
    // The change log as it stood: the changed row, the deleted one and the new one.
    EXPECT_TRUE(salvo.contains("RowState=\"8\"")) << salvo.toStdString();
    EXPECT_TRUE(salvo.contains("RowState=\"2\""));
    EXPECT_TRUE(salvo.contains("RowState=\"4\""));
    // Compares UTF-8 bytes, so the accented letter also proves that the text matches the encoding
    // declared in the header.
    EXPECT_TRUE(salvo.contains("NOME=\"CÂMARA\""));
    const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(aplic + QStringLiteral("B.XML"));
    ASSERT_TRUE(l.ok) << l.erro.toStdString();
    // Two rows, less the deleted one, plus the inserted one, leave two. The deleted row is still
    // in the file's log but must not count as data.
    EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS 2"))) << l.saida.toStdString();
    EXPECT_TRUE(l.saida.contains(QStringLiteral("NOME=NOVA")));

    // The file removed meanwhile: nothing is written.
    QFile::remove(aplic + QStringLiteral("B.XML"));
    // The rows are still in memory, yet saving must not create the file anew.
    f.BtnConfirmaClick();
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Arquivo ou Pasta não Encontrada ou não foi Selecionada."));
    EXPECT_FALSE(QFile::exists(aplic + QStringLiteral("B.XML")));
}

// This folder has no VERSAO.XML, so editing depends on the file's exact name. The case then
// follows the digest through a first signature, a correction and a second signature.
TEST_F(Visualiza, AGenerationFolderIsReadOnlyButTheMaterialMovementWithItsHash)
{
    TFrmVisualiza f(ctx);
    f.show();
    f.edtLocal->setText(geracao);
    // Setting the text from code does not count as leaving the field, so the handler is called
    // directly to read the new folder.
    f.edtLocalExit();
    EXPECT_FALSE(f.pastaEditavel());
    EXPECT_EQ(f.Painel[0]->text(), QStringLiteral("   Foi encontrado 003 Arquivo(s)"));

    // The lower-case name is refused like any other file: only the upper-case spelling opens for
    // correction.
    for (const char* nome : {"EMPENHO.XML", "movimento_material.xml"}) {
        f.ListaClick(linhaDe(f, QLatin1String(nome)));
        EXPECT_TRUE(f.somenteLeitura()) << nome;
        EXPECT_FALSE(f.LabAviso->isHidden()) << nome;
        EXPECT_FALSE(f.BtnConfirma->isEnabled());
        EXPECT_FALSE(f.BtnInserir->isEnabled());
        EXPECT_FALSE(f.BtnExcluir->isEnabled());
        EXPECT_TRUE(f.BtnFiltrar->isEnabled());
        EXPECT_TRUE(f.BtnAssinar->isHidden());
    }

    f.ListaClick(linhaDe(f, QStringLiteral("MOVIMENTO_MATERIAL.XML")));
    EXPECT_FALSE(f.somenteLeitura());
    EXPECT_TRUE(f.LabAviso->isHidden());
    EXPECT_FALSE(f.BtnAssinar->isHidden());
    EXPECT_TRUE(f.BtnConfirma->isEnabled());

    const QString arquivo = geracao + QStringLiteral("MOVIMENTO_MATERIAL.XML");
    const QString hash = geracao + QStringLiteral("HASH_ARQUIVOS_XMLS_MANUAL.TXT");
    f.BtnAssinarClick();
    const QByteArray md5 = QCryptographicHash::hash(Le(arquivo), QCryptographicHash::Md5).toHex().toUpper();
    // One line: file name, semicolon, upper-case hexadecimal MD5 of the bytes on disk, then CR LF.
    EXPECT_EQ(Le(hash), "MOVIMENTO_MATERIAL.XML;" + md5 + "\r\n");
    EXPECT_EQ(mensagens.ultima().texto,
              QStringLiteral("Assinatura do Arquivo \"MOVIMENTO_MATERIAL.XML\" foi gerada com Sucesso!\r\rLocal: ") + hash);

    // Corrected and hashed again: only the second digest stays.
    f.Cds()->first();
    f.Cds()->edit();
    f.Cds()->setValue(QStringLiteral("VALOR"), fb::Value(QStringLiteral("11")));
    f.Cds()->post();
    // The digest is checked against the file, not the grid, so the correction has to be saved
    // before it is signed.
    f.BtnConfirmaClick();
    f.BtnAssinarClick();
    const QByteArray md5b = QCryptographicHash::hash(Le(arquivo), QCryptographicHash::Md5).toHex().toUpper();
    EXPECT_NE(md5b, md5);
    // Comparing the whole content shows that the record is replaced; an appended second line would
    // fail.
    EXPECT_EQ(Le(hash), "MOVIMENTO_MATERIAL.XML;" + md5b + "\r\n");
}

TEST_F(Visualiza, SumFilterTitlesAndTheFolderChoices)
{
    TFrmVisualiza f(ctx);
    f.show();
    f.ListaClick(linhaDe(f, QStringLiteral("A.XML")));
    // Columns count from zero, so 2 is VALOR. The packet's decimal point becomes a comma with
    // three places: 10.5 + 2.25 gives 12,750.
    f.SomarColuna(2);
    ASSERT_GE(mensagens.quantidade(), 1);
    EXPECT_TRUE(mensagens.ultima().texto.startsWith(QStringLiteral("Soma: 12,750\r\rObservação: ")))
        << mensagens.ultima().texto.toStdString();
    // A column of text does not add up.
    f.SomarColuna(1);
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("'CAMARA' não é um valor numérico válido."));

    // The comparison must be numeric: 10.5 > 5 keeps the first row, while as text "10.5" sorts
    // before "5" and no row would pass. The name after OR matches nobody, so one row is left.
    f.memoFiltro->setPlainText(QStringLiteral("VALOR > 5 OR NOME = 'NINGUEM'"));
    f.BtnFiltrarClick();
    EXPECT_EQ(f.Cds()->recordCount(), 1);
    // The sum covers just the rows that pass the filter: 10,500 instead of 12,750.
    f.SomarColuna(2);
    EXPECT_TRUE(mensagens.ultima().texto.startsWith(QStringLiteral("Soma: 10,500")));
    f.memoFiltro->setPlainText(QStringLiteral("COLUNA = 1"));
    f.BtnFiltrarClick();
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Filtro inválido: a coluna \"COLUNA\" não existe neste arquivo."));
    f.memoFiltro->clear();
    f.BtnFiltrarClick();
    EXPECT_EQ(f.Cds()->recordCount(), 2);

    // Ctrl once, two title clicks: one name in the filter text, two orderings.
    QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    // One key press arms one insertion, so the second click on the title adds no second NOME. The
    // second click also reverses the order, which puts PREFEITURA ahead of CAMARA.
    QApplication::sendEvent(&f, &ctrl);
    f.TituloClick(1);
    f.TituloClick(1);
    EXPECT_EQ(f.memoFiltro->toPlainText(), QStringLiteral("NOME"));
    EXPECT_EQ(f.Cds()->value(QStringLiteral("NOME")).toString(), QStringLiteral("PREFEITURA"));

    // "GERAÇÃO DOS ARQUIVOS" without a last folder: the field empties and the list stays.
    f.ComboTIPO->setCurrentIndex(1);
    EXPECT_TRUE(f.edtLocal->text().isEmpty());
    // Seven is still the court folder's count: an empty field does not clear what was listed.
    EXPECT_EQ(f.Lista->count(), 7);

    // A folder that is not there.
    f.edtLocal->setText(raiz.filePath(QStringLiteral("nada")) + QLatin1Char('/'));
    // Unlike the empty field, a path that does not exist clears the list and closes the open file.
    f.edtLocalExit();
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Pasta não Encontrada. Verifique!"));
    EXPECT_EQ(f.Lista->count(), 0);
    EXPECT_FALSE(f.Cds()->active());
}

TEST_F(Visualiza, ABinaryPacketIsRefusedWithAMessage)
{
    // The length is given because the data contains zero bytes; without it the array would end at
    // the first of them.
    QByteArray binario("\x96\x19\xE0\xBD\x01\x00\x00\x00", 8);
    // Written before the form is shown, so that the name is already in the list when its row is
    // looked up.
    Escreve(aplic + QStringLiteral("BINARIO.XML"), binario);
    TFrmVisualiza f(ctx);
    f.show();
    f.ListaClick(linhaDe(f, QStringLiteral("BINARIO.XML")));
    EXPECT_TRUE(mensagens.ultima().texto.contains(QStringLiteral("formato binário")))
        << mensagens.ultima().texto.toStdString();
    EXPECT_FALSE(f.Cds()->active());
    // Refusing the packet must leave its bytes on disk as they were.
    EXPECT_EQ(Le(aplic + QStringLiteral("BINARIO.XML")), binario);
}

// The demo's court tables show their own columns, named as in the packet, with the rows' values.
TEST_F(Visualiza, ACourtTableShowsItsColumns)
{
    // Expected view of one table: column titles in packet order, number of rows, and the first two
    // cells of the first row. These figures follow the demo files and change with them.
    struct Caso
    {
        const char* arquivo;
        QStringList colunas;
        int registros;
        QString primeiraLinha[2];
    };
    const Caso casos[] = {
        {"NATUREZA_LEI.XML", {"NLEI_CODIGO", "NLEI_DESCRICAO"}, 15, {"1", "Estrutura Administrativa"}},
        {"BANCO.XML", {"BCO_CODIGO", "BCO_NOME"}, 7, {"001", "BANCO DO BRASIL S.A."}},
    };
    // Copied before the form lists the folder. QFile::copy does not overwrite, which is no
    // obstacle in a fresh temporary folder.
    for (const Caso& c : casos)
        ASSERT_TRUE(QFile::copy(ORVEK_FONTE("/db/demo/aplic/") + QLatin1String(c.arquivo), aplic + QLatin1String(c.arquivo)));
    TFrmVisualiza f(ctx);
    f.show();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        f.ListaClick(linhaDe(f, QLatin1String(c.arquivo)));
        const QAbstractItemModel* m = f.DBGrid1->model();
        // Stops the case when the counts differ, so the loop below never asks for a title outside
        // either list.
        ASSERT_EQ(m->columnCount(), c.colunas.size());
        for (int i = 0; i < c.colunas.size(); ++i)
            EXPECT_EQ(m->headerData(i, Qt::Horizontal).toString(), c.colunas.at(i));
        EXPECT_EQ(m->rowCount(), c.registros);
        // Codes are compared as text, so the leading zeros of 001 must survive.
        EXPECT_EQ(m->data(m->index(0, 0)).toString(), c.primeiraLinha[0]);
        EXPECT_EQ(m->data(m->index(0, 1)).toString(), c.primeiraLinha[1]);
        EXPECT_TRUE(m->flags(m->index(0, 1)).testFlag(Qt::ItemIsEditable)) << "the court folder is editable";
    }
    // A generation folder's file shows its columns too, none of them editable.
    f.edtLocal->setText(geracao);
    // The same form moves from an editable folder to a read-only one, so the cells must lose the
    // editable flag they had a moment before.
    f.edtLocalExit();
    f.ListaClick(linhaDe(f, QStringLiteral("EMPENHO.XML")));
    const QAbstractItemModel* m = f.DBGrid1->model();
    ASSERT_EQ(m->columnCount(), 3);
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("VALOR"));
    // Rows and columns count from zero: this is the second row's NOME.
    EXPECT_EQ(m->data(m->index(1, 1)).toString(), QStringLiteral("PREFEITURA"));
    EXPECT_FALSE(m->flags(m->index(1, 1)).testFlag(Qt::ItemIsEditable));
}

} // namespace

} // namespace teste_frmvisualiza
