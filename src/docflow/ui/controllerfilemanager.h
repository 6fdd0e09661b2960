// Memory tables of the register being browsed (the register, its folders, its files) and the
// file-API requests of the file-manager window. Every request answers with a new response that
// the request layer has filled with the call's errors.
#pragma once

#include "docflow/filemanager/filemanagerwindow.h"
#include "docflow/filemanager/memtable.h"

#include <QList>

class TFileManagerController
{
public:
    virtual ~TFileManagerController() = default;

    // Gives every table the hidden "error" and "field" columns that error answers fill (a table
    // that already has one keeps it), and empties it.
    static void PreparaTabela(TMemTable& ATabela);

protected:
    void DataModuleCreate(const QList<TMemTable*>& ATabelas);
};

class TControllerFileManager final : public TFileManagerController, public IControllerFileManager
{
public:
    TControllerFileManager();

    TMemTable& mtCadastro() override { return FCadastro; }
    TMemTable& mtPastas() override { return FPastas; }
    TMemTable& mtArquivos() override { return FArquivos; }

    IResponse GetRegister(const QString& ACodigo) override;
    IResponse GetMainFolder() override;
    IResponse GetSubFolders(const QString& AIdFolder) override;
    IResponse GetFiles(const QString& AIdFolder) override;
    IResponse CreateRegister(std::unique_ptr<TGrCadastro> ARegister) override;
    IResponse CreateFolder(const QString& AFatherFolder, const QString& AFolderName, TFolderPermissions APermisions) override;
    IResponse DownloadFile(const QString& AIdFile) override;
    // The folder record to be created: name, upload limit and permission flags.
    QJsonObject LoadFolder(const QString& AFolderName, TFolderPermissions APermisions) const;

    static const QStringList& CamposCadastro();
    static const QStringList& CamposPastas();
    static const QStringList& CamposArquivos();

private:
    TMemTable FCadastro;
    TMemTable FPastas;
    TMemTable FArquivos;
};
