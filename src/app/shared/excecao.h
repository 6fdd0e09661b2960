#pragma once
// Error translation. Every exception that reaches the event loop, and the error
// text of every failed save, becomes Portuguese guidance in message boxes; the
// program never ends because of one. The decision (which boxes, whether the main
// connection is reopened) is made here without widgets; the widgets target routes
// QApplication::notify through TrataExcecao (app/ui/excecaoapp.h).
#include "app/shared/mensagens.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace fb {
struct ConnectParams;
}

// What the handler needs to know of an exception.
struct InfoExcecao
{
    enum class Classe {
        Firebird,   // an error of the database engine or client (fb::Error)
        BancoDados, // a refusal of the dataset layer (ErroBancoDados)
        Conversao,  // a text that is no number or date
        Outra,      // anything else
    };
    Classe classe = Classe::Outra;
    QString mensagem;
    std::vector<long> codigos;   // Firebird error codes, primary first
    bool conexaoPerdida = false; // the attachment is gone (network error, shutdown...)
};

InfoExcecao ClassificaExcecao(std::exception_ptr e);

// One message box of the translation.
struct CaixaErro
{
    QString texto;
    QString titulo = QStringLiteral("Atenção");
    MsgTipo tipo = MsgTipo::Informacao;
    bool semDono = false;
    bool operator==(const CaixaErro&) const = default;
};

// What the handler does with one exception.
struct DecisaoExcecao
{
    QList<CaixaErro> caixas;       // shown in order
    bool falhaConexao = false;     // the connection path: after the boxes the main connection is reopened
    bool mostraParametros = false; // on that path, the connection parameters (masked) are shown first
};

DecisaoExcecao DecideExcecao(const InfoExcecao& info);

// Message of a Firebird error code of the code table ("+ message" rows get the
// error text appended); nothing for a code the table does not list.
std::optional<QString> MensagemErroInterbase(long codigo, const QString& mensagem);

// Support contact named by the corruption message (a setting of the program).
void DefineContatoSuporte(const QString& contato);

// Database-message table (refusals of the dataset layer and the database):
// nothing when no row applies and the message is empty.
std::optional<CaixaErro> MensagemBancoDados(const QString& mensagem, bool* falhaConexao = nullptr);

// General table, for every other exception.
CaixaErro MensagemGeral(const QString& mensagem, bool* falhaConexao = nullptr);

// The failures of the engine and of the system a user meets every day (a record or a file in
// use, a transaction conflict, no permission, a file not found, a full disk, a lost
// connection), recognised by their Firebird codes or by the engine's and the system's own
// words: the Portuguese explanation, then "Descrição do problema:" and the original text for
// support. Nothing for any other failure.
std::optional<QString> MensagemFalhaComum(const QString& mensagem, const std::vector<long>& codigos = {});

// A line feed followed by Texto from Posicao (1-based) up to and including the
// next double quote, or to the end when there is none.
QString ExtraiAteAspas(int Posicao, const QString& Texto);

// The main connection as the handler sees it; the main data module installs it.
// parametros: one "name=value" per entry; reabre: closes and opens the connection
// again (throws when it cannot).
struct ConexaoPrincipalInfo
{
    std::function<QStringList()> parametros;
    std::function<QString()> usuario;
    std::function<QString()> senha;
    std::function<void()> reabre;
};
void DefineConexaoPrincipalExcecao(ConexaoPrincipalInfo info);
void LimpaConexaoPrincipalExcecao();

// The parameter list as text, one per line, with every occurrence of the login's
// user name and password replaced by "***********".
QString ParametrosMascarados(const QStringList& parametros, const QString& usuario, const QString& senha);

// Shows the translation of the exception and, after a lost connection, reopens the
// main connection (once: a second failure is shown and left to the user's next try).
// Never throws.
void TrataExcecao(std::exception_ptr e);

// --- save errors --------------------------------------------------------------

// What TrataErroGravacao reads of the exercise database on a connection of its own
// (the main data module installs it). Each throws when the database cannot be read.
struct ConsultaGravacao
{
    // Trimmed VALOR of CONFIG_ZEVA (MODULO, PARAMETRO) for the open partition; empty when none.
    std::function<QString(const QString& modulo, const QString& parametro)> parametroConfig;
    // BLOQBANCO, BLOQNOME, BLOQMSG of the open partition's CADCLI row.
    std::function<QStringList()> bloqueioBanco;
};
void DefineConsultaGravacao(ConsultaGravacao consulta);
// The lookups on a connection of their own to the exercise database, opened for
// each read and closed after it (the caller gives the parameters: exercise
// database path and the suite's login; and the open partition, -1 without one).
ConsultaGravacao ConsultaGravacaoFirebird(std::function<fb::ConnectParams()> parametros, std::function<int()> particao);
// The database lock check alone (ConsultaGravacao::bloqueioBanco), as ConsultaGravacaoFirebird
// reads it: the partition's row, on a connection of its own.
std::function<QStringList()> BloqueioDaParticao(std::function<fb::ConnectParams()> parametros, std::function<int()> particao);
void LimpaConsultaGravacao();

// The boxes for the error text of a failed save, edit, delete or reconcile.
// Several tests may match, each giving its own box.
QList<CaixaErro> DecideErroGravacao(const QString& Mensagem);

// Shows the boxes of DecideErroGravacao; returns true.
bool TrataErroGravacao(const QString& Mensagem);
