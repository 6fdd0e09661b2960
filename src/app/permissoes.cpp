/*
 * Turns a user's scrambled permission text and entity grants into yes/no answers and a
 * ready-to-bind entity query. Codes pass through FormaBinariaBytes before reaching a statement,
 * and stored bytes return through TextoDeFormaBinaria. InserePermissao takes a snapshot of the
 * module rights, so it must run before Verifica_permissao can accept an ordinary login. Login and
 * user code are globals read at call time, not kept in the object.
 */
#include "app/permissoes.h"

#include "app/basedados.h"
#include "app/dataset/fdquery.h"
#include "app/linhacomando.h"
#include "components/ecripto.h"

#include <stdexcept>

namespace orvek::app {

// Each character of the scrambled string carries one byte in its low eight bits: U+00E9 becomes
// byte E9. TextoDeFormaBinaria reverses this through Latin-1, which maps the same values one to
// one.
QByteArray FormaBinariaBytes(const QString& texto)
{
    TEvCriptografa c;
    c.setText(texto);
    QByteArray out;
    const QString bin = c.CriptoBin();
    out.reserve(bin.size());
    for (const QChar ch : bin)
        out.append(char(ch.unicode() & 0xFF));
    return out;
}

QString TextoDeFormaBinaria(const QByteArray& bytes)
{
    TEvCriptografa c;
    c.setCriptoBin(QString::fromLatin1(bytes));
    return c.Text();
}

QString TextoPermissaoUsuario(TFDConnection& conexao, const QString& codigoUsuario)
{
    TFDQuery q(&conexao);
    q.setSQL(QStringLiteral(
        "SELECT CAST(PERMISSAO AS VARCHAR(200) CHARACTER SET OCTETS) AS PERMISSAO FROM SENHA "
        "WHERE CAST(CODIGO AS VARCHAR(40) CHARACTER SET OCTETS) = CAST(:CODIGO AS VARCHAR(40) CHARACTER SET OCTETS)"));
    q.setParam(QStringLiteral("CODIGO"), FormaBinariaBytes(codigoUsuario));
    q.open();
    // An absent user and a null permission both give an empty text, so callers must check the
    // length before indexing a position.
    if (q.isEmpty())
        return QString();
    const fb::Value& v = q.value(QStringLiteral("PERMISSAO"));
    if (v.isNull())
        return QString();
    return TextoDeFormaBinaria(v.toBytes());
}

TDmPermissao::TDmPermissao(QObject* parent, TFDConnection* conexao) : QObject(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("DmPermissao"));
}

TFDConnection& TDmPermissao::conexao() const
{
    if (m_conexao)
        return *m_conexao;
    if (!DM)
        throw std::runtime_error("O módulo de dados principal não foi criado.");
    return DM->Conexao;
}

bool TDmPermissao::passaTudo()
{
    return vAbreDesenv() || vZEVA_Login == QLatin1String("MASTER") || vZEVA_Login == QLatin1String("ADMIN");
}

void TDmPermissao::InserePermissao()
{
    // The text is read before the list is cleared, so a database error leaves the earlier rights
    // in place.
    const QString permissao = TextoPermissaoUsuario(conexao(), vZEVA_CodUsuario);
    m_modulos.clear();
    static const char* const modulos[] = {"DADIRE", "COMPRAS", "PATRIMONIO"};
    // The position in the text selects the module: SNS gives DADIRE and PATRIMONIO. A text shorter
    // than three characters simply grants fewer modules.
    for (int i = 0; i < 3; ++i)
        if (permissao.size() > i && permissao.at(i) == u'S')
            m_modulos.append(QString::fromLatin1(modulos[i]));
}

bool TDmPermissao::Verifica_permissao(const QString& modulo) const
{
    if (passaTudo())
        return true;
    if (m_modulos.isEmpty())
        return false;
    return m_modulos.contains(modulo);
}

bool TDmPermissao::Verifica_Permissao_Entidade()
{
    if (passaTudo())
        return false;
    const QByteArray codigo = FormaBinariaBytes(vZEVA_CodUsuario);
    TFDQuery q(&conexao());
    // UNION drops duplicate rows, so an entity that both tables grant under the same text counts
    // once.
    q.setSQL(QStringLiteral(
        "select distinct z.opcao as Entidade from Permissao z "
        "WHERE CAST(z.CODIGO AS VARCHAR(40) CHARACTER SET OCTETS) = CAST(:CODIGO1 AS VARCHAR(40) CHARACTER SET OCTETS) "
        "and z.modulo = 'ZIDUZE_ENT' "
        " union "
        "select distinct CAST(SE.empresa AS VARCHAR(20)) as Entidade from SENHA_EMPRESA SE "
        "WHERE CAST(SE.CODIGO AS VARCHAR(40) CHARACTER SET OCTETS) = CAST(:CODIGO2 AS VARCHAR(40) CHARACTER SET OCTETS)"));
    q.setParam(QStringLiteral("CODIGO1"), codigo);
    q.setParam(QStringLiteral("CODIGO2"), codigo);
    q.open();
    const int permitidas = q.rowCount();
    TFDQuery t(&conexao());
    t.setSQL(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA"));
    t.open();
    // Having no grant counts as unrestricted, just like having every entity: of 3 entities, 2
    // granted gives true, while 0 or 3 gives false.
    return permitidas > 0 && permitidas < t.rowCount();
}

ConsultaSQL TDmPermissao::Get_Select_Entidade(const QString& Entidade) const
{
    ConsultaSQL c;
    const QByteArray codigo = FormaBinariaBytes(vZEVA_CodUsuario);
    // EXISTS yields an entity once even when both tables grant it. The outer parentheses hold the
    // OR together, so the entity filter appended below narrows both branches.
    c.sql = QStringLiteral(
        "SELECT T.* FROM TABEMPRESA T WHERE "
        "(EXISTS (SELECT 1 FROM PERMISSAO P "
        "WHERE CAST(P.CODIGO AS VARCHAR(40) CHARACTER SET OCTETS) = CAST(:CODIGO1 AS VARCHAR(40) CHARACTER SET OCTETS) "
        "AND UPPER(P.MODULO) = 'ZIDUZE_ENT' AND TRIM(P.OPCAO) = CAST(T.EMPRESA AS VARCHAR(20))) "
        "OR EXISTS (SELECT 1 FROM SENHA_EMPRESA SE "
        "WHERE CAST(SE.CODIGO AS VARCHAR(40) CHARACTER SET OCTETS) = CAST(:CODIGO2 AS VARCHAR(40) CHARACTER SET OCTETS) "
        "AND SE.EMPRESA = T.EMPRESA))");
    c.parametros.append({QStringLiteral("CODIGO1"), fb::Value(codigo)});
    c.parametros.append({QStringLiteral("CODIGO2"), fb::Value(codigo)});
    if (!Entidade.trimmed().isEmpty()) {
        c.sql += QStringLiteral(" AND T.EMPRESA = :EMPRESA");
        bool ok = false;
        const qint64 n = Entidade.trimmed().toLongLong(&ok);
        // The text 3 is bound as an integer, while A3 stays text; neither becomes part of the SQL.
        c.parametros.append({QStringLiteral("EMPRESA"), ok ? fb::Value(n) : fb::Value(Entidade.trimmed())});
    }
    c.sql += QStringLiteral(" ORDER BY T.EMPRESA");
    return c;
}

} // namespace orvek::app
