/*
 * Sends the file API's requests and puts the answers into three memory tables: register, folders
 * and files. Lists go through a helper that reads a 404 as an empty list, while a missing register
 * stays an error. The last row of the register table is the current register, so GetRegister or
 * CreateRegister has to run before GetMainFolder. CreateRegister and DownloadFile work through
 * TServer instead and turn its exceptions into errors of the response.
 */
#include "controllerfilemanager.h"

#include "docflow/filemanager/filemanager.h"
#include "docflow/filemanager/filemanagerconfig.h"
#include "docflow/filemanager/filemanagerrequest.h"
#include "docflow/filemanager/fileserver.h"
#include "docflow/filemanager/response.h"

#include <QJsonObject>

#include <exception>

namespace {

// The API's permission flags travel as the texts "S" and "N", not as JSON booleans.
QString sn(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

// GET of a list where a 404 means "none": the error body of that answer is no row.
void getTolerante(const IResponse& r, TMemTable& tabela, const QString& recurso,
                  const QList<QPair<QString, QString>>& parametros = {})
{
    // Rows of the previous list go first, so a request that fails cannot leave them standing as if
    // they were its answer.
    tabela.clear();
    auto pedido = std::make_shared<TFileManagerRequest>(r);
    pedido->DataSetAdapter(&tabela).Resource(recurso);
    for (const auto& [nome, valor] : parametros)
        pedido->AddQueryParam(nome, valor);
    // With true, a 404 leaves the response successful; GetRegister passes false, and there the
    // same status is an error.
    pedido->Get(true);
    if (pedido->StatusCode() == 404)
        tabela.clear();
}

} // namespace

void TFileManagerController::PreparaTabela(TMemTable& t)
{
    t.clear();
    // Each column is tested on its own, so a table that already has one of the two gains just the
    // other and never a duplicate.
    if (!t.hasField(QStringLiteral("error")))
        t.declaraCampos({QStringLiteral("error")});
    if (!t.hasField(QStringLiteral("field")))
        t.declaraCampos({QStringLiteral("field")});
}

void TFileManagerController::DataModuleCreate(const QList<TMemTable*>& ATabelas)
{
    for (TMemTable* t : ATabelas)
        PreparaTabela(*t);
}

const QStringList& TControllerFileManager::CamposCadastro()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList c{"cod_cad",     "origem_cad",    "tabela_cad",  "sistema_cad", "login_inc_cad",
                               "dta_inc_cad", "login_alt_cad", "dta_alt_cad", "cod_pas",     "descr_pas"};
    return c;
}

const QStringList& TControllerFileManager::CamposPastas()
{
    static const QStringList c{"cod_pas",       "descr_pas",   "cod_cad_pas",   "raiz_pas",   "alterar_pas",
                               "excluir_pas",   "abrir_pas",   "criar_pas",     "upload_pas", "file_size_pas",
                               "login_inc_pas", "dta_inc_pas", "login_alt_pas", "dta_alt_pas"};
    return c;
}

const QStringList& TControllerFileManager::CamposArquivos()
{
    static const QStringList c{"cod_arq",     "cod_pas_arq",   "content_type_arq", "nome_arq",    "descricao_arq",
                               "tamanho_arq", "download_arq",  "alterar_arq",      "excluir_arq", "login_inc_arq",
                               "dta_inc_arq", "login_alt_arq", "dta_alt_arq"};
    return c;
}

TControllerFileManager::TControllerFileManager()
    : FCadastro(CamposCadastro()), FPastas(CamposPastas()), FArquivos(CamposArquivos())
{
    // Runs after the initialisers have given the tables their own columns; the two error columns
    // are added behind those.
    DataModuleCreate({&FCadastro, &FPastas, &FArquivos});
}

IResponse TControllerFileManager::GetRegister(const QString& ACodigo)
{
    IResponse r = TResponse::New();
    TFileManagerRequest::New(r)->DataSetAdapter(&FCadastro).Resource(QStringLiteral("cadastros/") + ACodigo).Get(false);
    return r;
}

IResponse TControllerFileManager::GetMainFolder()
{
    IResponse r = TResponse::New();
    // the register in hand: the last one loaded or created
    const QString cadastro
        = FCadastro.isEmpty() ? QString() : FCadastro.texto(FCadastro.recordCount() - 1, QStringLiteral("cod_cad"));
    // For register 10 this asks for cadastros/10/pastas with raiz=S, which limits the answer to
    // the root folder.
    getTolerante(r, FPastas, QStringLiteral("cadastros/") + cadastro + QStringLiteral("/pastas"),
                 {{QStringLiteral("raiz"), QStringLiteral("S")}});
    return r;
}

IResponse TControllerFileManager::GetSubFolders(const QString& AIdFolder)
{
    IResponse r = TResponse::New();
    // Cleared before the setting is looked at: with sub-folders switched off the caller gets a
    // successful response and an empty table, and nothing is sent.
    FPastas.clear();
    if (!TFileManagerConfig::GetInstance().ShowSubPastas())
        return r;
    getTolerante(r, FPastas, QStringLiteral("pastas/") + AIdFolder + QStringLiteral("/subpastas"));
    return r;
}

IResponse TControllerFileManager::GetFiles(const QString& AIdFolder)
{
    IResponse r = TResponse::New();
    getTolerante(r, FArquivos, QStringLiteral("pastas/") + AIdFolder + QStringLiteral("/arquivos"));
    return r;
}

QJsonObject TControllerFileManager::LoadFolder(const QString& AFolderName, TFolderPermissions p) const
{
    QJsonObject o;
    o.insert(QStringLiteral("descr_pas"), AFolderName);
    // Bytes become whole megabytes by integer division, so the remainder is dropped: a limit of
    // 5242885 bytes is sent as 5.
    o.insert(QStringLiteral("file_size_pas"),
             qint64(TServer::GetInstance()->Arquivo().MaxFileSize() / TFileManager::kMegabyte));
    // A permission missing from the set is sent as an explicit "N" rather than left out.
    o.insert(QStringLiteral("alterar_pas"), sn(tem(p, TFolderPermission::UPDATE)));
    o.insert(QStringLiteral("excluir_pas"), sn(tem(p, TFolderPermission::DELETE)));
    o.insert(QStringLiteral("abrir_pas"), sn(tem(p, TFolderPermission::OPEN)));
    o.insert(QStringLiteral("criar_pas"), sn(tem(p, TFolderPermission::CREATE)));
    o.insert(QStringLiteral("upload_pas"), sn(tem(p, TFolderPermission::UPLOAD)));
    return o;
}

IResponse TControllerFileManager::CreateFolder(const QString& AFatherFolder, const QString& AFolderName,
                                               TFolderPermissions APermisions)
{
    IResponse r = TResponse::New();
    FPastas.clear();
    QJsonObject pasta = LoadFolder(AFolderName, APermisions);
    if (!FCadastro.isEmpty()) {
        // Taken as a JSON value and not through texto, so a numeric code is sent as a number.
        // Without a register in hand the field is left out.
        const QJsonValue cad = FCadastro.linha(FCadastro.recordCount() - 1).value(QStringLiteral("cod_cad"));
        pasta.insert(QStringLiteral("cod_cad_pas"), cad);
    }
    // The new folder is in the table before the request goes out. After a successful answer the
    // table still holds one row, now with the code given by the server.
    FPastas.append(pasta);
    TFileManagerRequest::New(r)->DataSetAdapter(&FPastas).Resource(QStringLiteral("pastas/") + AFatherFolder).AddBody(pasta).Post();
    return r;
}

IResponse TControllerFileManager::CreateRegister(std::unique_ptr<TGrCadastro> ARegister)
{
    IResponse r = TResponse::New();
    try {
        // Thrown inside the try block, so a null register reaches the caller as an error of the
        // response and not as an exception.
        if (!ARegister)
            throw std::runtime_error("Cadastro não informado.");
        TGrCadastro& c = TServer::GetInstance()->Cadastro().CreateRegister(*ARegister);
        QJsonObject linha;
        linha.insert(QStringLiteral("cod_cad"), c.Id);
        linha.insert(QStringLiteral("origem_cad"), c.Origem);
        linha.insert(QStringLiteral("tabela_cad"), c.Tabela);
        linha.insert(QStringLiteral("sistema_cad"), c.Sistema);
        linha.insert(QStringLiteral("cod_pas"), c.MainFolder.Id);
        linha.insert(QStringLiteral("descr_pas"), c.MainFolder.Descricao);
        // Appended last on purpose: GetMainFolder and CreateFolder read the last row, so the new
        // register becomes the current one.
        FCadastro.append(linha);
    } catch (const std::exception& e) {
        r->AddError(QString::fromUtf8(e.what()));
    } catch (...) {
        r->AddError(QStringLiteral("Falha ao criar o cadastro no servidor de arquivos."));
    }
    return r;
}

// Looks the code up in the files table, so GetFiles has to have listed it before. A code that is
// not there downloads nothing and still gives a successful response.
IResponse TControllerFileManager::DownloadFile(const QString& AIdFile)
{
    IResponse r = TResponse::New();
    try {
        for (int i = 0; i < FArquivos.recordCount(); ++i) {
            if (FArquivos.texto(i, QStringLiteral("cod_arq")) != AIdFile)
                continue;
            TGrArquivo a(FArquivos.texto(i, QStringLiteral("cod_arq")).toLongLong(),
                         FArquivos.texto(i, QStringLiteral("nome_arq")));
            a.Descricao = FArquivos.texto(i, QStringLiteral("descricao_arq"));
            TServer::GetInstance()->Arquivo().DownloadFile(a, QString());
            // The first row with the code ends the search, so a repeated code is downloaded once.
            break;
        }
    } catch (const std::exception& e) {
        r->AddError(QString::fromUtf8(e.what()));
    } catch (...) {
        r->AddError(QStringLiteral("Falha ao baixar o arquivo."));
    }
    return r;
}
