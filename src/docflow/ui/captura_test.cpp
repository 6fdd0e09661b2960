// Pictures of every window of this folder, for a look under a real X server:
//   ORVEK_CAPTURA_DIR=/tmp/telas QT_QPA_PLATFORM=xcb xvfb-run -a <tests> --gtest_filter='Captura*'
// Skipped unless ORVEK_CAPTURA_DIR is set.
#include "filecontrol.h"
#include "dialogsinput.h"
#include "pesqfluxo.h"

#include "kit/activityindicator.h"
#include "kit/dialogs.h"
#include "kit/kitbase.h"
#include "kit/wait.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_captura {

namespace {

// Empty when the variable is unset, which the test takes as the signal to skip.
QString pasta()
{
    return qEnvironmentVariable("ORVEK_CAPTURA_DIR");
}

// Shows the window, lets the event loop run for 250 ms so that layout and painting are done, then
// saves its picture as nome + ".png" in the chosen folder. The window stays open afterwards, so
// the test hides it before moving on.
void grava(QWidget* w, const QString& nome)
{
    w->show();
    w->raise();
    QTest::qWait(250);
    QApplication::processEvents();
    w->grab().save(QDir(pasta()).filePath(nome + QStringLiteral(".png")));
}

} // namespace

// Builds the windows one after another with made-up data and saves pictures 01 to 11. It checks no
// result: the pictures are meant to be looked at. No server is set up here, so rows, states and
// errors are put in by hand.
TEST(CapturaTelas, JanelasDoGerenciadorDoKitEDaPesquisa)
{
    if (pasta().isEmpty())
        GTEST_SKIP() << "ORVEK_CAPTURA_DIR not set";
    QDir().mkpath(pasta());
    QTemporaryDir dir;
    // Writes a real file of the given size into the temporary folder and returns its full path,
    // since the upload list is fed with paths. The QFile closes on return, so the content is on
    // disk before the path is used.
    auto arquivo = [&](const QString& nome, int bytes) {
        QFile f(dir.filePath(nome));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(bytes, 'x'));
        return f.fileName();
    };

    TFrmFileControl w;
    int n = 0;
    TFileControlCallbacks cb;
    // The counter is captured by reference and cb is also given to the second window below, so the
    // numbering runs on across both windows and no generated name comes twice.
    cb.newFrameName = [&] { return QStringLiteral("Frame_%1").arg(++n); };
    cb.currentFolder = [] { return QStringLiteral("100"); };
    w.SetCallbacks(cb);
    w.PathControl().Next(QStringLiteral("100"), QStringLiteral("Arquivos"));
    w.PathControl().Next(QStringLiteral("101"), QStringLiteral("Leis e Decretos"));
    w.AddFolderRow(QStringLiteral("Frame_a"), 30,
                   QJsonObject{{"cod_pas", 102},
                               {"descr_pas", "Exercício 2026"},
                               {"dta_inc_pas", "2026-01-10T09:00:00"},
                               {"abrir_pas", "S"},
                               {"alterar_pas", "S"},
                               {"excluir_pas", "S"}},
                   {});
    const QStringList nomes{QStringLiteral("lei_1234.pdf"), QStringLiteral("decreto_55.docx"),
                            QStringLiteral("planilha_ppa.xlsx"), QStringLiteral("foto_obra.jpg")};
    for (int i = 0; i < nomes.size(); ++i) {
        TGrArquivo a(10 + i, nomes[i]);
        a.Descricao = QStringLiteral("Documento %1 — %2").arg(i + 1).arg(nomes[i]);
        // Sizes grow with the square of the position, from 20480 bytes for the first file to 20480
        // * 16 = 327680 for the fourth, so the list shows clearly different values.
        a.Tamanho = 20480 * (i + 1) * (i + 1);
        a.DataInclusao = QDateTime(QDate(2026, 2, 3 + i), QTime(10, 0));
        w.AddFileRow(QStringLiteral("Frame_f%1").arg(i), 30, a, {});
    }
    // Puts one file row in its hover state without a mouse. If there is no row 2, or it is not a
    // file row, the pointer is null and the picture is taken without the hover.
    if (auto* f = qobject_cast<TFrameArquivo*>(w.Linhas().value(2))) {
        f->FrameMouseEnter();
        f->ShowActions(true);
    }
    grava(&w, QStringLiteral("01-filecontrol-lista"));

    w.btnUploadClick();
    grava(&w, QStringLiteral("02-filecontrol-envio-vazio"));
    w.AddFileItem(arquivo(QStringLiteral("Balancete Janeiro.PDF"), 300000));
    w.AddFileItem(arquivo(QStringLiteral("contrato_obra_escola_municipal_com_nome_longo.pdf"), 1200000));
    w.AddFileItem(arquivo(QStringLiteral("notas.txt"), 900));
    // Puts three states in one picture: item 0 stays as added, item 1 is uploading, and item 2 has
    // ended in failure with its error text. The indexes rely on the three AddFileItem calls above.
    w.FilesList()[1]->StartUpload();
    w.FilesList()[2]->EndUpload(false);
    w.FilesList()[2]->SetErro(QStringLiteral("O arquivo excede o tamanho permitido"));
    grava(&w, QStringLiteral("03-filecontrol-envio"));

    TFrmFileControl pequeno;
    pequeno.SetCallbacks(cb);
    pequeno.SetUploadFileViewMode(TViewMode::Lista);
    pequeno.btnUploadClick();
    pequeno.AddFileItem(arquivo(QStringLiteral("Balancete Janeiro.PDF"), 300000));
    pequeno.AddFileItem(arquivo(QStringLiteral("ata.docx"), 30000));
    pequeno.FilesList()[1]->SetErro(QStringLiteral("Falha no envio"));
    grava(&pequeno, QStringLiteral("04-filecontrol-envio-pequeno"));
    pequeno.hide();
    w.hide();

    TFrmInput input;
    input.setWindowTitle(QStringLiteral("Informações do Arquivo"));
    input.edtDescricao->setText(QStringLiteral("Lei municipal 1.234/2026"));
    grava(&input, QStringLiteral("05-input"));
    input.hide();

    TFrmWait espera;
    espera.lblTitle->setText(QStringLiteral("Baixando o arquivo!"));
    espera.lblSubTitle->setText(QStringLiteral("lei_1234.pdf"));
    espera.pbWait->setMaximum(10);
    // 4 of 10 draws the bar 40 % full.
    espera.pbWait->setValue(4);
    espera.pbWait->show();
    espera.ActivityIndicator->setAnimate(true);
    grava(&espera, QStringLiteral("06-wait"));
    espera.hide();

    TFrmTimer toast;
    toast.SetMensagem(QStringLiteral("Arquivo enviado com sucesso!"));
    toast.SetAlpha(200);
    grava(&toast, QStringLiteral("07-toast"));
    toast.hide();

    TFrmCheckDialog check;
    check.lblTexto->setText(
        QStringLiteral("Os documentos serão enviados ao Tribunal de Contas com a assinatura do responsável."));
    grava(&check, QStringLiteral("08-check"));
    check.hide();

    QStandardItemModel m(0, 2);
    // These labels carry the same names as the first entry of each column in Colunas below, so the
    // two have to be changed together.
    m.setHorizontalHeaderLabels({QStringLiteral("CODIGO"), QStringLiteral("NOME")});
    for (int i = 1; i <= 12; ++i)
        m.appendRow({new QStandardItem(QString::number(i)), new QStandardItem(QStringLiteral("Secretaria %1").arg(i))});
    TFrmDialogSelect sel;
    // The dialog gets the address of the local model, and both the model and the columns are set
    // before montaGrade is called.
    sel.DataSet = &m;
    sel.Colunas = {{QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, 80},
                   {QStringLiteral("NOME"), QStringLiteral("Nome"), {}, 300}};
    sel.montaGrade();
    grava(&sel, QStringLiteral("09-select"));
    sel.hide();

    TFrmPesqFluxo fluxo;
    QStandardItemModel& f = fluxo.dmFluxo().mtFluxos();
    for (int i = 1; i <= 6; ++i) {
        QList<QStandardItem*> linha;
        // Goes through the field list of the data module, so each value lands in its own column
        // whatever the order of the fields. A field with no branch below keeps an invalid QVariant
        // and shows as an empty cell. Row 1 gets ID_FXO 1001, ID_ARQ_FXO 7001 and 1 March 2026,
        // 14:20.
        for (const QString& campo : TdmFluxo::Campos()) {
            QVariant v;
            if (campo == QLatin1String("ID_FXO"))
                v = 1000 + i;
            else if (campo == QLatin1String("ID_ARQ_FXO"))
                v = 7000 + i;
            else if (campo == QLatin1String("NUMERO_FXO"))
                v = i;
            else if (campo == QLatin1String("ANO_FXO"))
                v = 2026;
            else if (campo == QLatin1String("SIGILOSO_FXO"))
                v = QStringLiteral("N");
            else if (campo == QLatin1String("DATATRAMITE_FXO"))
                v = QDateTime(QDate(2026, 3, i), QTime(14, 20));
            else if (campo == QLatin1String("DESCRICAO_ASS"))
                v = QStringLiteral("Licitação");
            else if (campo == QLatin1String("NOME_TFX"))
                v = QStringLiteral("Processo");
            else if (campo == QLatin1String("CODIGO_ACESSO_FXO"))
                v = QStringLiteral("AC%1").arg(i);
            else if (campo == QLatin1String("INTERESSADO"))
                v = QStringLiteral("Prefeitura de Cuiabá");
            else if (campo == QLatin1String("TITULO_FXO"))
                v = QStringLiteral("Obra da escola %1").arg(i);
            auto* it = new QStandardItem;
            // Setting the display role keeps the value's own type, such as a number or a
            // date-time; the text constructor of QStandardItem would store a string.
            it->setData(v, Qt::DisplayRole);
            linha << it;
        }
        // The model takes ownership of the items here, so nothing has to delete them.
        f.appendRow(linha);
    }
    fluxo.edtTitulo->setText(QStringLiteral("escola"));
    grava(&fluxo, QStringLiteral("10-pesqfluxo"));
    fluxo.hide();

    // The block over a form and the wait window inside it.
    QWidget janela;
    janela.resize(600, 300);
    // A child on the stack, declared after its parent so that it is destroyed first and leaves the
    // parent's child list. In the reverse order the parent would try to delete it.
    QWidget painel(&janela);
    painel.resize(600, 300);
    auto* e = new QLineEdit(&painel);
    e->setGeometry(20, 20, 300, 24);
    auto* b = new QPushButton(QStringLiteral("Salvar"), &painel);
    b->setGeometry(20, 60, 100, 28);
    janela.show();
    // The handle stays in scope to the end of the test, so the block is still held when the
    // picture is taken.
    IBlockUI bloqueio = TBlockUI::New(&painel);
    auto* dentro = new TFrmWait;
    dentro->lblTitle->setText(QStringLiteral("Aguarde..."));
    dentro->lblSubTitle->hide();
    // Qt::Widget turns the top-level window into a plain child drawn inside the panel. setParent
    // also hides the widget, which is why show comes after it.
    dentro->setParent(&painel, Qt::Widget);
    dentro->SetBlockControl(&painel);
    dentro->Centraliza();
    dentro->show();
    dentro->raise();
    grava(&janela, QStringLiteral("11-bloqueio"));
    // Deleted while its parent still exists: it removes itself from the panel's children, so the
    // panel does not delete it again.
    delete dentro;
}

} // namespace teste_captura
