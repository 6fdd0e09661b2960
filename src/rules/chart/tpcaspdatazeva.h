#pragma once
// The rules object's data access over the program's connections: the accounting queries on
// the exercise connection, the chart queries on the chart-of-accounts connection (by default
// those of the main data module).

#include "rules/chart/ipcasp.h"

namespace orvek::app {
class TFDConnection;
}

namespace orvek::rules {

class TPCASPDataZEVA : public IPCASPDataAccess
{
public:
    // Over the main data module's Conexao and ConexaoPCASP (read when each query runs).
    TPCASPDataZEVA() = default;
    // Over connections kept elsewhere; an empty one falls back to the main data module's.
    TPCASPDataZEVA(app::TFDConnection* Fdconexao, app::TFDConnection* FdconexaoPCASP)
        : _conexao(Fdconexao), _conexaoPCASP(FdconexaoPCASP)
    {
    }

    app::TFDConnection* GetConexao() const;
    app::TFDConnection* GetConexaoPCASP() const;

    DadosConsulta ExecutaConsultaPCASP(const QString& sql, const QList<fb::Value>& parametros = {}) override;
    DadosConsulta ExecutaConsulta(const QString& sql, const QList<fb::Value>& parametros = {}) override;
    DadosConsulta ExecutaConsultaNaParticao(const QString& sql, int particao, const QList<fb::Value>& parametros = {}) override;
    // The exercise connection is shared by the whole program (its explicit transaction and its
    // session context live on it), so it stays open; the chart connection is closed only when
    // no transaction is open on it.
    void FechaConexoes() override;

    // A query on any connection, fetched whole (errors propagate).
    static DadosConsulta Consulta(app::TFDConnection& conexao, const QString& sql, const QList<fb::Value>& parametros);
    // A query kept to a partition by the dataset layer (the connection's own: particao()), the
    // values bound in order and the partition as :DB.
    static DadosConsulta ConsultaNaParticao(app::TFDConnection& conexao, const QString& sql,
                                            const QList<fb::Value>& parametros, int particao);

private:
    app::TFDConnection* _conexao = nullptr;
    app::TFDConnection* _conexaoPCASP = nullptr;
};

} // namespace orvek::rules
