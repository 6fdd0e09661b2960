// Endpoints of the file service (files, registers, folders) under TFileManagerConfig's
// FileServerURL, reached through one process-wide holder.
#pragma once

#include "callbacks.h"
#include "models.h"
#include "response.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TArquivo
{
public:
    TArquivo() = default;
    ~TArquivo(); // deletes the temporary downloads

    int MaxFileSize() const { return FMaxFileSize; }
    void SetMaxFileSize(int v) { FMaxFileSize = v; }

    QList<TGrArquivo> GetFiles(const QString& AIdRegister);
    TGrArquivo GetFile(const QString& AIdFile);
    IResponse UploadFile(TGrArquivo& AFile, const IResponse& AResponse);
    IResponse UploadFiles(QList<TGrArquivo>& AFiles);
    IResponse CompressFile(TGrArquivo& AFile, const IResponse& AResponse);
    // Saves the file under its description and the extension of its name in ADownloadPath (the
    // temporary folder when blank, then opens it and deletes it at the end). Raises ETramova
    // when the service refuses the download (nothing is written then).
    void DownloadFile(const TGrArquivo& AFile, const QString& ADownloadPath);
    // The file's bytes; raises ETramova when the service refuses the download.
    QByteArray DownloadFile(qint64 AFileId, bool AGerarLinkAssinatura);
    void DownloadFiles(const QString& AIdRegister, const QString& ADownloadPath);
    bool DeleteFileById(qint64 AFileId);

    // Background forms: the request on a pool thread, the callback on the user-interface thread.
    void UploadFile(IFrameFileUpload* AFrame, TUploadCallBack ACallBack);
    void CompressFile(IFrameFileUpload* AFrame, TUploadCallBack ACallBack);
    void DeleteFiles(const QString& AIdFile, TResponseCallBack ACallBack);
    void EditFile(const TGrArquivo& AFile, TResponseCallBack ACallBack);

    static QString EnderecoDownload(qint64 AFileId, bool AGerarLinkAssinatura);
    // How a temporary download is opened ("open" of the desktop); tests replace it.
    static void setAbridor(std::function<void(const QString&)> abridor);
    QStringList TempFiles() const;

private:
    int FMaxFileSize = 0;
    mutable QMutex FMutex;
    QStringList FTempFiles;
};

class TCadastro
{
public:
    TGrCadastro& CreateRegister(TGrCadastro& ARegister);
    QList<TGrCadastro> InsertRegisterBatch(const QList<TGrCadastro>& ACadastros);
    IResponse MakeRelation(qint64 AChildRegister, const QList<TGrCadastro>& ARegisters);
    bool RegisterExists(const QString& AIdRegister);
    bool HasFiles(const QString& AIdRegister);
    IResponse DeleteRegister(const QString& AIdRegister);
};

class TPasta
{
public:
    TFolderPermissions GetFolderPermisions(const QString& AIdFolder);
    // "cod_pas" of the register's root folder; empty when the request fails or the answer holds none.
    QString GetMainFolderId(const QString& AIdRegister);
    bool HasRelation(const QString& AParent, const QString& AChild);
    IResponse MakeRelation(const QString& AParentRegister, const QString& AChildFolder);
    IResponse EditFolder(const QJsonObject& AFolderData);
    IResponse DeleteFolder(const QString& AIdFolder);
};

class TServer
{
public:
    static std::shared_ptr<TServer> GetInstance();
    // Drops the instance (a file manager going away does so); the next GetInstance makes a new one.
    static void Libera();

    TCadastro& Cadastro() { return FCadastro; }
    TPasta& Pasta() { return FPasta; }
    TArquivo& Arquivo() { return FArquivo; }

private:
    TCadastro FCadastro;
    TPasta FPasta;
    TArquivo FArquivo;
};
