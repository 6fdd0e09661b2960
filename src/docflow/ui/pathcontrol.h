// Breadcrumb of the opened folders: the label shows "Arquivos > Docs > ...", the back icon shows
// while there is a level to go back to.
#pragma once

#include "docflow/filemanager/filemanagerwindow.h"

#include <QPointer>
#include <QStringList>

class QLabel;
class QWidget;

class TPathControl final : public IPathControl
{
public:
    TPathControl(QLabel* APathTree, QWidget* APreviousImage);

    QString GetCurrentFolderId() const { return FCurrentFolderId; }
    QString Current() const override { return FCurrentFolderId; }
    QString CurrentName() const { return FCurrentFolderName; }
    bool HasPrevious() const { return !FPreviousFolderId.isEmpty(); }
    void Next(const QString& AFolderId, const QString& AFolderName) override;
    bool Previous() override;

private:
    void mostraVoltar();

    QString FCurrentFolderId;
    QString FCurrentFolderName;
    QStringList FPreviousFolderId; // used as stacks (top at the end)
    QStringList FPreviousFolderName;
    QPointer<QLabel> FPathTree;
    QPointer<QWidget> FPreviousImage;
};
