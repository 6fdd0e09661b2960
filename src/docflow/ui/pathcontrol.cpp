#include "pathcontrol.h"

#include <QLabel>
#include <QWidget>

namespace {
const QString kSeparador = QStringLiteral(" > ");
}

TPathControl::TPathControl(QLabel* APathTree, QWidget* APreviousImage) : FPathTree(APathTree), FPreviousImage(APreviousImage)
{
    if (FPathTree)
        FPathTree->clear();
    mostraVoltar();
}

void TPathControl::mostraVoltar()
{
    if (FPreviousImage)
        FPreviousImage->setVisible(HasPrevious());
}

void TPathControl::Next(const QString& AFolderId, const QString& AFolderName)
{
    if (!FCurrentFolderId.trimmed().isEmpty())
        FPreviousFolderId.append(FCurrentFolderId);
    if (!FCurrentFolderName.trimmed().isEmpty())
        FPreviousFolderName.append(FCurrentFolderName);
    FCurrentFolderId = AFolderId;
    FCurrentFolderName = AFolderName;
    if (FPathTree) {
        const QString atual = FPathTree->text();
        FPathTree->setText(atual.trimmed().isEmpty() ? AFolderName : atual + kSeparador + AFolderName);
    }
    mostraVoltar();
}

bool TPathControl::Previous()
{
    if (FPreviousFolderId.isEmpty())
        return false;
    if (FPathTree) {
        // the last segment goes, whatever the earlier names look like
        const QString texto = FPathTree->text();
        const QString fim = kSeparador + FCurrentFolderName;
        if (texto.endsWith(fim))
            FPathTree->setText(texto.left(texto.size() - fim.size()));
        else {
            const int i = texto.lastIndexOf(kSeparador);
            FPathTree->setText(i >= 0 ? texto.left(i) : QString());
        }
    }
    FCurrentFolderId = FPreviousFolderId.takeLast();
    FCurrentFolderName = FPreviousFolderName.isEmpty() ? QString() : FPreviousFolderName.takeLast();
    mostraVoltar();
    return true;
}
