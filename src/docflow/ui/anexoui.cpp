/*
 * Ties an attachment controller to its screen by filling the controller's callbacks with lambdas.
 * The screen and the name field are held through QPointer, so a callback that runs after Qt has
 * destroyed them sees null instead of a dangling address.
 */
#include "anexoui.h"

#include "app/shared/mensagens.h"
#include "app/ui/frmvisualizaanexo.h"
#include "app/ui/visualizadorpdf.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>

std::function<QString(QWidget* owner)> anexoEscolheArquivo = [](QWidget* owner) {
    return QFileDialog::getOpenFileName(owner, QString(), QString(), QStringLiteral("PDF (*.PDF *.pdf)"));
};

void ConectaAnexoTela(TAnexoDigital& anexo, QWidget* tela, QLineEdit* campoNome)
{
    QPointer<QWidget> owner(tela);
    QPointer<QLineEdit> campo(campoNome);
    anexo.escolheArquivo = [owner] { return anexoEscolheArquivo ? anexoEscolheArquivo(owner) : QString(); };
    anexo.focaCampoNome = [campo] {
        // isVisibleTo leaves the window's own state out: the field counts as hidden only when it,
        // or a parent below the window, is hidden.
        if (!campo || !campo->isEnabled() || !campo->isVisibleTo(campo->window()))
            return false;
        campo->setFocus();
        return true;
    };
    anexo.textoCampoNome = [campo] { return campo ? campo->text() : QString(); };
    anexo.mostraPdf = [owner](const QString& caminho) {
        TfrmVisualizarArquivo w(owner);
        if (!w.carrega(caminho)) {
            MostraCaixa(w.erro(), QStringLiteral("Erro"), MsgTipo::Erro);
            return;
        }
        w.exec();
    };
    anexo.mostraAnexo = [owner](const QString& caminho) {
        TfrmVisualizarAnexo w(owner);
        frmVisualizarAnexo = &w;
        w.URL = caminho;
        w.exec();
        frmVisualizarAnexo = nullptr;
    };
}
