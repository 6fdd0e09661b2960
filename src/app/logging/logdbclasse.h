#pragma once
// The program's side of databases that log changes by themselves: their triggers write the
// audit rows from the session context, which this class fills through the procedure
// SET_CONTEXTO (who works, from which program, machine and server version, whether logging
// is on), plus tables excepted from logging for the session (EXEC_SESSION_EXCEPT_TABLES) and
// free log entries (ADDLOG).
//
// A session log works on one attachment, and every statement it runs goes through a unit of
// work of the dataset layer, kept to the session's partition: the unit given to CriaLogDB (the
// audit log's, over the apply's transaction, so they share it), else a unit of its own on the
// attachment, a short transaction per statement. Every value is a bound parameter.
#include "platform/fb/attachment.h"
#include "platform/fb/value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace orvek::app {
class TFDConnection;
class UnidadeTrabalho;
} // namespace orvek::app

enum class TAcaoLogDB {
    INCLUIU,
    ALTEROU,
    EXCLUIU,
    EXECUTOU,
    ENTROU,
    SAIU,
    SQL,
    ERRO,
    MSG,
    BACKUP,
    IMPLANTA,
    REIMPL,
    ACESSO,
    TERMO,
    AUTORIZA,
    LAYOUT,
    INCORPDE,
    DESINCDE,
    DESINCLE,
    TABDEF
};

class TEnumConverter
{
public:
    // The identifier of the action ("ERRO" for TAcaoLogDB::ERRO).
    static QString EnumToString(TAcaoLogDB acao);
};

class ILogDB
{
public:
    virtual ~ILogDB() = default;
    virtual ILogDB& iniciaLog() = 0;
    virtual ILogDB& logLigado() = 0;
    virtual ILogDB& logDesligado() = 0;
    virtual ILogDB& logNomeUsuarioZEVA(const QString& nomeUsuario) = 0;
    virtual ILogDB& logCpfUsuarioZEVA(const QString& cpfUsuario) = 0;
    virtual ILogDB& logAddHeaderLog(const QString& texto) = 0;
    virtual ILogDB& addTabelaIgnoraLog(const QString& tabela) = 0;
    virtual ILogDB& removeTabelaIgnoraLog(const QString& tabela) = 0;
    virtual ILogDB& addTextoLog(const QString& texto, int db) = 0;
    virtual ILogDB& addTextoLog(const QString& texto, TAcaoLogDB acao, int db) = 0;
    virtual ILogDB& addTextoLog(const QString& texto, TAcaoLogDB acao, const QString& tabela, int db) = 0;
};

using ILogDBPtr = std::shared_ptr<ILogDB>;

// A new session log on the connection. Throws EEvError "Obrigado informar a conexão!!!"
// without a connection. A connection not yet attached whose database is known is attached here
// and gets the full session context.
ILogDBPtr CriaLogDB(fb::Attachment* conexao);
// The same inside a unit of work (its connection's attachment, its transaction, its partition).
ILogDBPtr CriaLogDB(orvek::app::UnidadeTrabalho& unidade);

class TLogDB : public ILogDB
{
    struct PrivateTag
    {};

public:
    // Only CriaLogDB makes instances; this one always throws.
    TLogDB();
    TLogDB(PrivateTag, fb::Attachment* conexao, orvek::app::UnidadeTrabalho* unidade);
    ~TLogDB() override;

    ILogDB& iniciaLog() override;
    ILogDB& logLigado() override;
    ILogDB& logDesligado() override;
    ILogDB& logNomeUsuarioZEVA(const QString& nomeUsuario) override;
    ILogDB& logCpfUsuarioZEVA(const QString& cpfUsuario) override;
    ILogDB& logAddHeaderLog(const QString& texto) override;
    ILogDB& addTabelaIgnoraLog(const QString& tabela) override;
    ILogDB& removeTabelaIgnoraLog(const QString& tabela) override;
    ILogDB& addTextoLog(const QString& texto, int db) override;
    ILogDB& addTextoLog(const QString& texto, TAcaoLogDB acao, int db) override;
    ILogDB& addTextoLog(const QString& texto, TAcaoLogDB acao, const QString& tabela, int db) override;

    // The server version text of the connection's server, through the services API; empty
    // when no user is known.
    QString VersaoServidorFB() const;
    // Runs sql with the named parameters bound to the values; throws EEvError
    // "Quantidade de parametros e valores diferente." when the lists differ in length. DB, the
    // partition's parameter, is the dataset layer's to bind.
    void ExecutaSQLParametros(const QString& sql, const QStringList& nomes, const QList<fb::Value>& valores);

    // SESSION_WEB for a program: "S" for a library (".DLL") or a network path ("\\").
    static QString sessaoWeb(const QString& caminhoExe, const QString& nomeExe);
    // CH1 and CH2 from the session id and the seed text, with the signature key.
    static QStringList assinatura(const QString& idSessao, const QString& semente, const QString& chave);

    friend ILogDBPtr CriaLogDB(fb::Attachment*);
    friend ILogDBPtr CriaLogDB(orvek::app::UnidadeTrabalho&);

private:
    bool conectado() const;
    void ExecutaSQL(const QString& sql, const QList<fb::Value>& params);
    void setContexto(const QString& nome, const QString& valor);
    void chamaExcecaoTabelas(const QString& nome);
    // f in the given unit, else in a unit of its own on the attachment.
    void emTrabalho(const std::function<void(orvek::app::UnidadeTrabalho&)>& f);

    fb::Attachment* FConexaoFD = nullptr;
    orvek::app::UnidadeTrabalho* FUnidade = nullptr;
    std::unique_ptr<orvek::app::TFDConnection> FPropria;
};
