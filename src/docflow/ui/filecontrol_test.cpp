/*
 * Exercises the description prompt, the breadcrumb, the row widgets and the whole window without a
 * server. Callbacks are replaced by lambdas that count calls or record arguments, and each test
 * compares these records with what the widgets show. A modal dialog blocks its caller, so its
 * answer is always prepared with QuandoAbrirModal before the call that opens it. Two tests change
 * state shared by the process, the file chooser and the folder setting, and put it back
 * themselves.
 */
#include "dialogsinput.h"
#include "filecontrol.h"
#include "frames.h"
#include "pathcontrol.h"

#include "support/modalteste.h"

#include "support/mensagensteste.h"
#include "docflow/filemanager/filemanagerconfig.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include "kit/activityindicator.h"
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_filecontrol {

namespace {

// Creates a real file of the given size, since the upload rows read the size from disk. Writing
// over the same name replaces the old content, and the file goes away with the temporary folder.
QString criaArquivo(const QTemporaryDir& dir, const QString& nome, int bytes = 1500)
{
    const QString caminho = dir.filePath(nome);
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(bytes, 'x'));
    return caminho;
}

} // namespace

// Follows the path down three levels and back up, checking the text, the current id and the back
// image at the steps.
TEST(PathControlTest, CaminhoCresceEVoltaPeloUltimoSegmento)
{
    QLabel rotulo(QStringLiteral("Arquivos"));
    QLabel voltar;
    // Shown first, so that the later checks see the path control hide it rather than a label that
    // was never visible.
    voltar.show();
    TPathControl p(&rotulo, &voltar);
    EXPECT_TRUE(rotulo.text().isEmpty());
    EXPECT_FALSE(p.Previous()) << "empty stack";
    EXPECT_TRUE(rotulo.text().isEmpty());

    p.Next(QStringLiteral("10"), QStringLiteral("Arquivos"));
    EXPECT_EQ(rotulo.text(), QStringLiteral("Arquivos"));
    // At the root there is nothing to go back to, so the image is hidden with one level and
    // appears with two.
    EXPECT_FALSE(voltar.isVisible());
    p.Next(QStringLiteral("11"), QStringLiteral("Docs"));
    EXPECT_EQ(rotulo.text(), QStringLiteral("Arquivos > Docs"));
    EXPECT_TRUE(voltar.isVisible());
    // The name differs from its parent only in case. Going back must cut just the last segment, so
    // "Arquivos > Docs" has to survive.
    p.Next(QStringLiteral("12"), QStringLiteral("docs"));
    EXPECT_EQ(p.Current(), QStringLiteral("12"));

    ASSERT_TRUE(p.Previous());
    EXPECT_EQ(rotulo.text(), QStringLiteral("Arquivos > Docs"));
    EXPECT_EQ(p.Current(), QStringLiteral("11"));
    EXPECT_TRUE(voltar.isVisible());
    ASSERT_TRUE(p.Previous());
    EXPECT_EQ(rotulo.text(), QStringLiteral("Arquivos"));
    EXPECT_EQ(p.Current(), QStringLiteral("10"));
    EXPECT_FALSE(voltar.isVisible());
    // The root itself cannot be left: with one level remaining, going back is refused.
    EXPECT_FALSE(p.Previous());
}

// Covers the four outcomes: text saved, empty text saved, blanks saved and text cancelled. Only
// the first returns true, but the text comes back in all of them.
TEST(DialogsInputTest, SoAceitaTextoPreenchidoEDevolveOTextoSempre)
{
    struct Caso
    {
        QString texto;
        bool salvar;
        bool esperado;
    };
    const Caso casos[] = {{QStringLiteral("Contratos 2026"), true, true},
                          {QString(), true, false},
                          {QStringLiteral("   "), true, false},
                          {QStringLiteral("Cancelado"), false, false}};
    for (const Caso& c : casos) {
        QString titulo;
        // Has to be set before Show, which does not return until the dialog is closed. The
        // references it captures stay valid because Show ends within the same loop pass.
        QuandoAbrirModal([&](QWidget* w) {
            auto* f = qobject_cast<TFrmInput*>(w);
            ASSERT_NE(f, nullptr);
            titulo = f->windowTitle();
            EXPECT_EQ(f->edtDescricao->text(), QStringLiteral("padrão"));
            f->edtDescricao->setText(c.texto);
            (c.salvar ? f->btnSalvar : f->btnCancelar)->click();
        });
        QString descricao;
        EXPECT_EQ(TDialogsInput::Show(QStringLiteral("Informações da Pasta"), descricao, QStringLiteral("padrão")), c.esperado)
            << c.texto.toStdString();
        // The three blanks must come back untrimmed, and "Cancelado" must come back although the
        // prompt was cancelled.
        EXPECT_EQ(descricao, c.texto);
        EXPECT_EQ(titulo, QStringLiteral("Informações da Pasta"));
    }
}

// The S and N marks of the record decide what the row offers: here editing is allowed, while
// download and deletion are not.
TEST(FrameArquivoTest, PermissoesDoRegistroGovernamAcoes)
{
    QWidget pai;
    TFrameArquivo f(&pai);
    TGrArquivo a(77, QStringLiteral("edital.pdf"));
    a.Descricao = QStringLiteral("Edital de licitação");
    a.Tamanho = 2048;
    a.DataInclusao = QDateTime(QDate(2026, 3, 9), QTime(10, 0));
    a.Download = QStringLiteral("N");
    a.Alterar = QStringLiteral("S");
    a.Excluir = QStringLiteral("N");
    f.SetFile(a);
    EXPECT_EQ(f.parentWidget(), &pai);
    EXPECT_EQ(f.lblFileName->text(), QStringLiteral("Edital de licitação"));
    EXPECT_EQ(f.lblDataInclusao->text(), QStringLiteral("09/03/2026"));
    // Without the download permission the name must not look like a link.
    EXPECT_EQ(f.lblFileName->cursor().shape(), Qt::ArrowCursor);

    QStringList baixados, excluidos;
    TFileRowCallbacks cb;
    cb.download = [&](const QString& id) { baixados << id; };
    cb.remove = [&](const QString& id, const QString& frame) { excluidos << id + QLatin1Char('/') + frame; };
    f.SetCallbacks(cb);
    f.lblFileNameClick();
    // The name and the row itself are two ways to start a download, so both are tried without the
    // permission.
    QTest::mouseDClick(&f, Qt::LeftButton);
    EXPECT_TRUE(baixados.isEmpty()) << "no download without the permission";

    f.ShowActions(true);
    EXPECT_FALSE(f.imgEdit->isHidden());
    // Asking for the actions shows only those the record allows: the edit icon appears and the
    // delete icon stays hidden.
    EXPECT_TRUE(f.imgDelete->isHidden());
    f.ShowActions(false);
    EXPECT_TRUE(f.imgEdit->isHidden());

    a.Download = QStringLiteral("S");
    // Loading the record again must replace the old permissions, so that the same row can now
    // download.
    f.SetFile(a);
    f.setObjectName(QStringLiteral("Frame_3"));
    QTest::mouseClick(f.lblFileName, Qt::LeftButton);
    EXPECT_EQ(baixados, QStringList{QStringLiteral("77")});
    f.imgDeleteClick();
    // The request carries the record id and the row's object name; the window's RemoveRow finds
    // the row by that name.
    EXPECT_EQ(excluidos, QStringList{QStringLiteral("77/Frame_3")});
}

// Sends an edit only when the trimmed text has changed, and keeps the new text only if the
// callback reports success.
TEST(FrameArquivoTest, EdicaoMandaSoQuandoMudaEVoltaAtrasNaFalha)
{
    QWidget pai;
    TFrameArquivo f(&pai);
    TGrArquivo a(5, QStringLiteral("ata.pdf"));
    a.Descricao = QStringLiteral("Ata");
    f.SetFile(a);
    int edicoes = 0;
    bool respostaOk = false;
    TFileRowCallbacks cb;
    cb.edit = [&](const TGrArquivo& arq, TBooleanCallBack volta) {
        ++edicoes;
        // The record passed to the callback already has the new description, even when the edit is
        // then refused.
        EXPECT_EQ(arq.Descricao, QStringLiteral("Ata da sessão"));
        volta(respostaOk);
    };
    f.SetCallbacks(cb);

    auto edita = [&](const QString& texto) {
        // The text is captured by value, as the lambda runs later, inside the modal loop opened by
        // imgEditClick.
        QuandoAbrirModal([texto](QWidget* w) {
            auto* d = qobject_cast<TFrmInput*>(w);
            d->edtDescricao->setText(texto);
            d->btnSalvar->click();
        });
        f.imgEditClick();
    };
    // The prompt returns its text untrimmed, so it is the row that has to see that "  Ata  "
    // equals "Ata".
    edita(QStringLiteral("  Ata  "));
    EXPECT_EQ(edicoes, 0) << "same text after trimming sends nothing";

    edita(QStringLiteral("Ata da sessão"));
    EXPECT_EQ(edicoes, 1);
    EXPECT_EQ(f.lblFileName->text(), QStringLiteral("Ata"));
    EXPECT_EQ(f.File().Descricao, QStringLiteral("Ata")) << "a failed edit puts the old description back";

    // The same edit is repeated with a positive answer. It differs from the current text only
    // because the failed attempt was undone.
    respostaOk = true;
    edita(QStringLiteral("Ata da sessão"));
    EXPECT_EQ(f.lblFileName->text(), QStringLiteral("Ata da sessão"));
    EXPECT_EQ(f.File().Descricao, QStringLiteral("Ata da sessão"));
}

// A folder opens only with its permission, and only after a pause that follows the click.
TEST(FramePastaTest, SoAbreComPermissaoDepoisDoClique)
{
    QWidget pai;
    TFramePasta f(&pai);
    f.LoadFolderData(QJsonObject{{"cod_pas", 901},
                                 {"descr_pas", "Contratos"},
                                 {"dta_inc_pas", "2026-02-01T08:30:00"},
                                 {"alterar_pas", "S"},
                                 {"excluir_pas", "S"},
                                 {"abrir_pas", "N"}});
    EXPECT_EQ(f.GetIdFolder(), QStringLiteral("901"));
    EXPECT_EQ(f.lblDataInclusao->text(), QStringLiteral("01/02/2026"));
    EXPECT_EQ(f.lblFolderName->cursor().shape(), Qt::ArrowCursor);
    QStringList abertas;
    TFolderRowCallbacks cb;
    cb.open = [&](const QString& id, const QString& nome) { abertas << id + QLatin1Char(':') + nome; };
    f.SetCallbacks(cb);
    f.lblFolderNameClick();
    // Waits 100 ms longer than the pause, so a wrongly started opening would have happened by now.
    QTest::qWait(TFramePasta::kAtrasoAbrirMs + 100);
    EXPECT_TRUE(abertas.isEmpty());

    // The id is text here and was a number before; both must work. The edit and delete marks are
    // left out on purpose, to show that the S values of the first load do not remain.
    f.LoadFolderData(QJsonObject{{"cod_pas", "902"}, {"descr_pas", "Editais"}, {"abrir_pas", "S"}});
    f.lblFolderNameClick();
    EXPECT_TRUE(abertas.isEmpty()) << "opens after the pause";
    // The opening comes from the event loop, so the test has to let it run; 3000 ms is only an
    // upper limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !abertas.isEmpty(); }, 3000));
    EXPECT_EQ(abertas, QStringList{QStringLiteral("902:Editais")});
    f.ShowActions(true);
    EXPECT_TRUE(f.imgEdit->isHidden());
    EXPECT_TRUE(f.imgDelete->isHidden());
}

// Checks how a path, a folder id and a set of permissions become the record that will be sent.
TEST(FrameFileUploadTest, NomeSemExtensaoERegistroPreenchido)
{
    QTemporaryDir dir;
    struct Caso
    {
        QString arquivo;
        QString exibido;
        QString extensao;
    };
    // The case of the extension is kept, a doubled extension is taken off whole, so notas.pdf.pdf
    // shows as notas, and a name without a dot is shown as it is.
    const Caso casos[] = {{QStringLiteral("Balancete.PDF"), QStringLiteral("Balancete"), QStringLiteral(".PDF")},
                          {QStringLiteral("notas.pdf.pdf"), QStringLiteral("notas"), QStringLiteral(".pdf")},
                          {QStringLiteral("LEIAME"), QStringLiteral("LEIAME"), QString()}};
    for (const Caso& c : casos) {
        QWidget pai;
        TFrameFileUpload f(&pai);
        const QString caminho = criaArquivo(dir, c.arquivo);
        // Two of the permissions are given, so the record must have S for download and deletion
        // and N for editing.
        f.LoadFileData(caminho, QStringLiteral("345"), TViewMode::Icones,
                       unsigned(TFilePermission::DOWNLOAD) | unsigned(TFilePermission::DELETE));
        EXPECT_EQ(f.lblFileName->text(), c.exibido);
        EXPECT_EQ(f.NomeExibido(), c.exibido);
        TGrArquivo& r = f.File();
        EXPECT_EQ(r.IdPasta, 345);
        EXPECT_EQ(r.Extension(), c.extensao);
        EXPECT_EQ(r.Descricao, c.exibido);
        EXPECT_EQ(r.Tamanho, 1500);
        EXPECT_EQ(r.Path, caminho);
        EXPECT_EQ(r.Download, QStringLiteral("S"));
        EXPECT_EQ(r.Alterar, QStringLiteral("N"));
        EXPECT_EQ(r.Excluir, QStringLiteral("S"));
        EXPECT_EQ(f.height(), 50);
    }
    QWidget pai;
    TFrameFileUpload f(&pai);
    // The other view mode gives a lower row, 30 pixels instead of 50.
    f.LoadFileData(criaArquivo(dir, QStringLiteral("x.txt")), QStringLiteral("pasta"), TViewMode::Lista, 0);
    EXPECT_EQ(f.File().IdPasta, 0) << "a folder id that is no number becomes 0";
    EXPECT_EQ(f.height(), 30);
    EXPECT_EQ(f.ViewMode(), TViewMode::Lista);
    f.SetFolderId(QStringLiteral("88"));
    EXPECT_EQ(f.File().IdPasta, 88);
    // A bad id must replace the 88 set just before with 0, not leave it in place.
    f.SetFolderId(QStringLiteral("abc"));
    EXPECT_EQ(f.File().IdPasta, 0);
}

// After a failed upload the row can be edited and sent again; after a successful one it shows its
// mark and asks for its removal a little later.
TEST(FrameFileUploadTest, EnviadaSomeMeioSegundoDepoisDaMarca)
{
    QTemporaryDir dir;
    QWidget pai;
    // On the heap with a parent, so pai deletes it. The removal callback below only counts and
    // leaves the row alive.
    auto* f = new TFrameFileUpload(&pai);
    f->LoadFileData(criaArquivo(dir, QStringLiteral("a.pdf")), QStringLiteral("1"), TViewMode::Icones, 7);
    pai.show();
    int removidas = 0;
    f->SetDeleteFile([&](TFrameFileUpload*) { ++removidas; });
    f->StartUpload();
    EXPECT_TRUE(f->imgRemoveFile->isHidden());
    EXPECT_FALSE(f->ActivityIndicator->isHidden());
    f->EndUpload(false);
    EXPECT_FALSE(f->imgRemoveFile->isHidden());
    EXPECT_FALSE(f->imgEdit->isHidden());
    EXPECT_TRUE(f->imgOK->isHidden());
    f->SetErro(QStringLiteral("Arquivo maior que o permitido"));
    EXPECT_EQ(f->lblErrorMessage->text(), QStringLiteral("Arquivo maior que o permitido"));

    f->StartUpload();
    // A new attempt starts clean: the message of the failed one must be gone.
    EXPECT_TRUE(f->lblErrorMessage->text().isEmpty());
    f->EndUpload(true);
    EXPECT_FALSE(f->imgOK->isHidden());
    // The removal must not come from within EndUpload, or the mark would never be seen.
    EXPECT_EQ(removidas, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return removidas == 1; }, 3000));
}

// Follows three dropped files and one chosen file through the pending list until it is empty
// again.
TEST(FileControlTest, ArquivosSoltosEscolhidosERemovidosNaLista)
{
    QTemporaryDir dir;
    TFrmFileControl w;
    int nomes = 0;
    TFileControlCallbacks cb;
    // Numbers the rows as they are added, so the third file must carry the name Frame_3.
    cb.newFrameName = [&] { return QStringLiteral("Frame_%1").arg(++nomes); };
    cb.currentFolder = [] { return QStringLiteral("55"); };
    w.SetCallbacks(cb);
    w.show();
    EXPECT_EQ(w.pclFileControl->currentWidget(), w.tabFilesList);
    w.btnUpload->click();
    EXPECT_EQ(w.pclFileControl->currentWidget(), w.tabUploadFiles);
    EXPECT_FALSE(w.lblZeroFiles->isHidden());

    QMimeData dados;
    const QStringList arquivos{criaArquivo(dir, QStringLiteral("um.pdf")), criaArquivo(dir, QStringLiteral("dois.xml")),
                               criaArquivo(dir, QStringLiteral("tres.txt"))};
    QList<QUrl> urls;
    for (const QString& a : arquivos)
        urls << QUrl::fromLocalFile(a);
    dados.setUrls(urls);
    // Calls the drop code directly, which avoids simulating a drag; the position plays no part in
    // the result.
    w.DragDropArea()->Solta(&dados, QPoint(10, 10));
    ASSERT_EQ(w.FilesList().size(), 3);
    EXPECT_EQ(w.FilesList()[0]->NomeExibido(), QStringLiteral("um"));
    EXPECT_EQ(w.FilesList()[1]->NomeExibido(), QStringLiteral("dois"));
    EXPECT_EQ(w.FilesList()[2]->NomeExibido(), QStringLiteral("tres"));
    EXPECT_EQ(w.FilesList()[2]->objectName(), QStringLiteral("Frame_3"));
    EXPECT_EQ(w.FilesList()[0]->File().IdPasta, 55);
    EXPECT_TRUE(w.lblZeroFiles->isHidden());

    // The chooser replaces the modal dialog, so the click below returns without user input. It
    // captures locals of this test and must not outlive it.
    TFrmFileControl::setEscolheArquivos([&](QWidget*, const QString& pasta) {
        EXPECT_EQ(pasta, dir.path()) << "the dialog starts where the last file came from";
        return QStringList{criaArquivo(dir, QStringLiteral("quatro.pdf"))};
    });
    w.btnAnexar->click();
    ASSERT_EQ(w.FilesList().size(), 4);

    // With "dois" gone, "tres" moves from index 2 to index 1.
    w.FilesList()[1]->imgRemoveFileClick();
    ASSERT_EQ(w.FilesList().size(), 3);
    EXPECT_EQ(w.FilesList()[1]->NomeExibido(), QStringLiteral("tres"));
    // Ends because each removal leaves the list at once, although the widgets are deleted later.
    while (!w.FilesList().isEmpty())
        w.FilesList().first()->Remover();
    EXPECT_FALSE(w.lblZeroFiles->isHidden());
    // The chooser is shared by all windows; null puts the standard dialog back before dir is
    // destroyed.
    TFrmFileControl::setEscolheArquivos(nullptr);
}

// Going back to the listing reloads it only if the refresh flag was set, and only once for each
// time it is set.
TEST(FileControlTest, EnviarPassaALinhasEVoltarSoRecarregaDepoisDeSucesso)
{
    MensagemRecorder rec;
    QTemporaryDir dir;
    TFrmFileControl w;
    int recargas = 0;
    QList<IFrameFileUpload*> recebidas;
    bool esperaTodas = false;
    TFileControlCallbacks cb;
    cb.refreshFolder = [&] { ++recargas; };
    // Stands in for the upload itself: it records what the window passed and reports an error only
    // for an empty list.
    cb.uploadFiles = [&](const QList<IFrameFileUpload*>& l, bool todas) {
        recebidas = l;
        esperaTodas = todas;
        IResponse r = TResponse::New();
        if (l.isEmpty())
            r->AddError(QStringLiteral("Não existe nenhum anexo para enviar"));
        return r;
    };
    w.SetCallbacks(cb);
    w.SetUploadWaitAll(true);
    w.show();
    w.btnUpload->click();
    // Nothing is pending, yet the window still makes the call. The error of the response must show
    // up as exactly one message.
    w.btnEnviar->click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Não existe nenhum anexo para enviar"));
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Erro);

    w.imgBack->clicado();
    EXPECT_EQ(recargas, 0) << "nothing succeeded";
    w.btnUpload->click();
    // No folder or name callback is set here, so the row takes its folder from the path control
    // and gets an empty name.
    w.AddFileItem(criaArquivo(dir, QStringLiteral("a.pdf")));
    w.btnEnviar->click();
    ASSERT_EQ(recebidas.size(), 1);
    EXPECT_TRUE(esperaTodas);
    w.SetRefreshFlag();
    w.imgBack->clicado();
    EXPECT_EQ(recargas, 1);
    EXPECT_FALSE(w.CanRefresh());
    // The flag was used up by the first return, so the count has to stay at 1.
    w.imgBack->clicado();
    EXPECT_EQ(recargas, 1);
}

// Checks that listing rows keep their order and can be removed by name, and that the upload page
// takes over the path.
TEST(FileControlTest, LinhasDaListaPorNomeEBreadcrumbNaPaginaDeEnvio)
{
    // Must come before the window is built, as the constructor reads the setting.
    TFileManagerConfig::GetInstance().setShowNovaPasta(false);
    TFrmFileControl w;
    EXPECT_TRUE(w.btnNovaPasta->isHidden());
    // Restored right away for the tests that follow; the button of this window stays hidden.
    TFileManagerConfig::GetInstance().setShowNovaPasta(true);
    w.PathControl().Next(QStringLiteral("1"), QStringLiteral("Arquivos"));
    w.PathControl().Next(QStringLiteral("2"), QStringLiteral("Leis"));
    // Both rows are given the same top, 30, so their order can only come from the order of the
    // calls.
    w.AddFolderRow(QStringLiteral("Frame_1"), 30, QJsonObject{{"cod_pas", 3}, {"descr_pas", "Decretos"}}, {});
    TGrArquivo a(9, QStringLiteral("lei.pdf"));
    a.Descricao = QStringLiteral("Lei 1.234");
    w.AddFileRow(QStringLiteral("Frame_2"), 30, a, {});
    ASSERT_EQ(w.Linhas().size(), 2);
    EXPECT_NE(qobject_cast<TFramePasta*>(w.Linhas()[0]), nullptr);
    EXPECT_NE(qobject_cast<TFrameArquivo*>(w.Linhas()[1]), nullptr);
    w.RemoveRow(QStringLiteral("Frame_1"));
    ASSERT_EQ(w.Linhas().size(), 1);
    EXPECT_EQ(w.Linhas()[0]->objectName(), QStringLiteral("Frame_2"));
    w.ClearFileList();
    // No event loop has run since the clearing, so this shows that rows leave the listing before
    // they are deleted.
    EXPECT_TRUE(w.Linhas().isEmpty());
    // Opening the page is what copies the path, so the label is checked only after this call.
    w.btnUploadClick();
    EXPECT_EQ(w.lblCurrentPath2->text(), QStringLiteral("Arquivos > Leis"));
}

} // namespace teste_filecontrol
