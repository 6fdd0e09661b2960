#pragma once
// Which modules and entities the session user may use, from the suite's user tables (SENHA,
// PERMISSAO, SENHA_EMPRESA) of the exercise database. MASTER, ADMIN and developer mode pass
// every check.
//
// The user code and the permission texts are kept scrambled (the scrambler's binary form, any
// byte value); they are compared and read as bytes so that no character-set conversion can
// change them, and always bound as parameters.
#include "platform/fb/value.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

namespace orvek::app {

class TFDConnection;

// A statement with its named values (":NAME").
struct ConsultaSQL
{
    QString sql;
    QList<QPair<QString, fb::Value>> parametros;
};

// The binary scrambled form (default key) of a text as the bytes the suite stores.
QByteArray FormaBinariaBytes(const QString& texto);
// The plain text of stored scrambled bytes (default key).
QString TextoDeFormaBinaria(const QByteArray& bytes);
// The session user's permission text (SENHA.PERMISSAO unscrambled) in the session's partition;
// empty without a row. Database errors propagate.
QString TextoPermissaoUsuario(TFDConnection& conexao, const QString& codigoUsuario);

class TDmPermissao : public QObject
{
    Q_OBJECT
public:
    // conexao: the exercise connection (nullptr: the main data module's).
    explicit TDmPermissao(QObject* parent = nullptr, TFDConnection* conexao = nullptr);

    // Loads the session user's module rights (once per instance).
    void InserePermissao();
    // "DADIRE", "COMPRAS" or "PATRIMONIO".
    bool Verifica_permissao(const QString& modulo) const;
    // Whether the user is restricted to a part of the entities.
    bool Verifica_Permissao_Entidade();
    // The entities the user may use (all TABEMPRESA columns), optionally only Entidade.
    ConsultaSQL Get_Select_Entidade(const QString& Entidade) const;

    // Rows of CdsPermissao, in order.
    const QStringList& modulos() const { return m_modulos; }

private:
    TFDConnection& conexao() const;
    static bool passaTudo();

    TFDConnection* m_conexao;
    QStringList m_modulos;
};

} // namespace orvek::app
