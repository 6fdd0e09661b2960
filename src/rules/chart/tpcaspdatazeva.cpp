/*
 * Picks a connection, runs a query with bound values on it and returns the whole result. The
 * instance methods resolve the connection, one given at construction or else the main data
 * module's, raise through exige when there is none, and hand over to the static pair, which meets
 * in one local function. Rows are fetched inside the unit of work, so a caller can release the
 * connection once it has the result.
 */
#include "rules/chart/tpcaspdatazeva.h"

#include "app/basedados.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/erros.h"

#include "platform/fb/statement.h"

#include <optional>

namespace orvek::rules {

namespace {
app::TFDConnection* exige(app::TFDConnection* c)
{
    if (!c)
        throw ErroBancoDados(QStringLiteral("O módulo de dados principal não está disponível para as regras do plano "
                                            "de contas."));
    return c;
}
} // namespace

app::TFDConnection* TPCASPDataZEVA::GetConexao() const
{
    if (_conexao)
        return _conexao;
    return app::DM ? &app::DM->Conexao : nullptr;
}

app::TFDConnection* TPCASPDataZEVA::GetConexaoPCASP() const
{
    if (_conexaoPCASP)
        return _conexaoPCASP;
    return app::DM ? &app::DM->ConexaoPCASP : nullptr;
}

namespace {
DadosConsulta consulta(app::TFDConnection& conexao, const QString& sql, const QList<fb::Value>& parametros,
                       std::optional<int> particao)
{
    const auto le = [&](app::UnidadeTrabalho& u) {
        app::Comando st = u.comando(sql);
        st.ligaTodos(parametros);
        st.executa();
        DadosConsulta d;
        // Names are kept in capitals, so callers ask for NIVEL even where the SQL says "as nivel".
        for (const fb::Column& c : st.colunas())
            d.colunas.append(c.name.toUpper());
        while (st.proxima())
            d.linhas.append(st.linha());
        return d;
    };
    // The partition is optional rather than marked by a special number, since 0 is a real
    // partition.
    return particao ? conexao.emTrabalhoNaParticao(*particao, le) : conexao.emTrabalho(le);
}
} // namespace

DadosConsulta TPCASPDataZEVA::Consulta(app::TFDConnection& conexao, const QString& sql, const QList<fb::Value>& parametros)
{
    return consulta(conexao, sql, parametros, std::nullopt);
}

DadosConsulta TPCASPDataZEVA::ConsultaNaParticao(app::TFDConnection& conexao, const QString& sql,
                                                 const QList<fb::Value>& parametros, int particao)
{
    return consulta(conexao, sql, parametros, particao);
}

DadosConsulta TPCASPDataZEVA::ExecutaConsultaPCASP(const QString& sql, const QList<fb::Value>& parametros)
{
    return Consulta(*exige(GetConexaoPCASP()), sql, parametros);
}

DadosConsulta TPCASPDataZEVA::ExecutaConsulta(const QString& sql, const QList<fb::Value>& parametros)
{
    return Consulta(*exige(GetConexao()), sql, parametros);
}

DadosConsulta TPCASPDataZEVA::ExecutaConsultaNaParticao(const QString& sql, int particao, const QList<fb::Value>& parametros)
{
    return ConsultaNaParticao(*exige(GetConexao()), sql, parametros, particao);
}

void TPCASPDataZEVA::FechaConexoes()
{
    // Compared by address, so the shared connection stays open even when it was passed to the
    // constructor.
    app::TFDConnection* compartilhada = app::DM ? &app::DM->Conexao : nullptr;
    for (app::TFDConnection* c : {GetConexao(), GetConexaoPCASP()}) {
        if (c && c != compartilhada && c->connected() && !c->inTransaction())
            c->close();
    }
}

} // namespace orvek::rules
