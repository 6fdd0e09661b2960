// Identity of a program user for the document-flow login: its own connection to the exercise
// database, the flow settings, and the CPF of a user found by CPF, e-mail or login in the
// accounting product's SENHA and DESFOR tables. Lives inside one login, on one thread. Its
// statements keep to the partition it was given (the dataset layer's rewriter over its own
// connection), and what it writes goes through the save scope.
#pragma once

#include "docflow/tramova/tramovacontract.h"
#include "docflow/tramova/tramovapessoa.h"
#include "docflow/tramova/tramovarequest.h"
#include "docflow/tramova/tramovatoken.h"

#include "app/dataset/fdconnection.h"
#include "platform/fb/attachment.h"

#include <QString>

#include <memory>
#include <optional>

class TIntegraFluxo
{
public:
    // Connects to the database (raises fb::Error), sets the session's partition and loads the flow
    // settings. A negative partition on a database with more than one CADCLI row carrying a
    // CNPJ raises std::runtime_error "Necessário informar o DB no construtor da classe
    // “TIntegraFluxo” do Projeto!".
    TIntegraFluxo(const fb::ConnectParams& StringCon, int _DB);
    ~TIntegraFluxo();
    TIntegraFluxo(const TIntegraFluxo&) = delete;
    TIntegraFluxo& operator=(const TIntegraFluxo&) = delete;

    // The CPF (digits) of the user known by pLogin (a CPF with or without mask, an e-mail or the
    // product's login); empty when none.
    QString identificaCPF(const QString& pLogin);
    QString getCPF() const { return vCpfUsuario; }
    QString statusUsuario() const { return vStatusUsuario; }
    bool integraFluxo() const { return VIntegraFluxo; }

    // Operations with no caller in the program.
    // Whether SENHA holds the login (any case) with this password, compared in the scrambled
    // binary form as bytes; any failure answers false.
    bool ValidaUsuarioZEVA(const QString& pLogin, const QString& PSenha);
    // Whether the service answers 200 to its ping; any failure, the time-out included, is false.
    bool conexaoServidor(int tempoLimiteMs = TTramovaRequest::kTempoLimitePadrao);
    bool CPFExiste(const QString& PCpf, QString& pMsg);
    void AtivarUsuarioIdentificadoAPI(const QString& ACpf);
    // Both write through the save scope (joining a transaction already open on the object's
    // connection); a failure raises the engine's error and leaves nothing written.
    void salvaCPF(const QString& pLogin, const QString& pCpf);
    // pNovaSenha is the scrambled binary form (characters U+0000..U+00FF), stored as those bytes.
    void atualizaSenha(const QString& plogin, const QString& pNovaSenha);
    QString montaLinkCadastro(const QString& pLogin, const QString& pCpf);
    // The access-request link with the CPF identified last when envCPF; the password never goes
    // into the link.
    QString montaLinkCadastro(const QString& pLogin, const QString& pSenha, bool envCPF);
    QString montaLinkLoginFluxo(const QString& aLoginFlow, const QString& aSenhaFlow);

    ITramova LTramova;
    std::optional<TTramovaToken> LToken;
    std::optional<TTramovaPessoa> LPessoa;
    QString vSiglaSistema = QStringLiteral("ZEVA");

private:
    // One statement that changes SENHA, through the save scope.
    void grava(const QString& sql, const QList<QPair<QString, fb::Value>>& parametros);

    fb::Attachment FDConnection;
    std::unique_ptr<orvek::app::TFDConnection> FConexao; // over FDConnection, in partition FDB
    QString vCpfUsuario;
    int FDB = -1;
    bool VIntegraFluxo = false;
    QString vStatusUsuario;
    int QtdFluxoNaoLido = 0;
};
