#include "rules/chart/tpcaspdatazeva.h"

#include "app/basedados.h"
#include "app/dataset/fdconnection.h"
#include "app/shared/erros.h"

#include "platform/fb/statement.h"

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

DadosConsulta TPCASPDataZEVA::Consulta(app::TFDConnection& conexao, const QString& sql, const QList<fb::Value>& parametros)
{
    conexao.touch();
    return conexao.emTrabalho([&](fb::Transaction& tr) {
        fb::Statement st(tr, sql);
        for (int i = 0; i < parametros.size(); ++i)
            st.bind(i, parametros.at(i));
        st.execute();
        DadosConsulta d;
        for (const fb::Column& c : st.columns())
            d.colunas.append(c.name.toUpper());
        while (st.fetch())
            d.linhas.append(st.row());
        st.close();
        return d;
    });
}

DadosConsulta TPCASPDataZEVA::ExecutaConsultaPCASP(const QString& sql, const QList<fb::Value>& parametros)
{
    return Consulta(*exige(GetConexaoPCASP()), sql, parametros);
}

DadosConsulta TPCASPDataZEVA::ExecutaConsulta(const QString& sql, const QList<fb::Value>& parametros)
{
    return Consulta(*exige(GetConexao()), sql, parametros);
}

void TPCASPDataZEVA::FechaConexoes()
{
    app::TFDConnection* compartilhada = app::DM ? &app::DM->Conexao : nullptr;
    for (app::TFDConnection* c : {GetConexao(), GetConexaoPCASP()}) {
        if (c && c != compartilhada && c->connected() && !c->inTransaction())
            c->close();
    }
}

} // namespace orvek::rules
