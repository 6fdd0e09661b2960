// Drop zone of the upload page: local files dropped on it become pending upload rows.
#pragma once

#include <QMimeData>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;

using TAddFile = std::function<void(const QString& AFilePath)>;

// The files of one drop, in the order the desktop lists them.
class TFileCatcher
{
public:
    TFileCatcher(const QMimeData* ADrop, QPoint APosition);
    QString GetFile(int AIndex) const;
    int CountFiles() const { return int(FFiles.size()); }
    QPoint DropPosition() const { return FPosition; }

private:
    QStringList FFiles;
    QPoint FPosition;
};

class TFrmDragDropArea final : public QWidget
{
    Q_OBJECT
public:
    TFrmDragDropArea(QWidget* AOwner, TAddFile AAddFile);

    void ConfigureToProportionalImage(int ALeft, int ARight, int ATop, int ABottom);
    QLabel* imgDragToUpload = nullptr;

    // What a drop does (also reached by the tests).
    void Solta(const QMimeData* dados, QPoint posicao);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    TAddFile FAddFile;
};
