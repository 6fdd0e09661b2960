#pragma once
// The bidding-limit picker "Pesquisa de Limites para Licitação": the limit sets of LIMLIC
// with their amounts. The caller closes and opens CdsLocLimite, shows the dialog modally and
// on OK copies COD of the current row.
#include "app/ui/frmpesquisarbase.h"

#include <memory>

namespace orvek::app {

class TClientDataSet;
class TFDConnection;
class TFDQuery;

class TFrmLocLimite : public TFrmPesquisarBase
{
    Q_OBJECT
public:
    // conexao: nullptr for the main data module's exercise connection.
    explicit TFrmLocLimite(QWidget* parent = nullptr, TFDConnection* conexao = nullptr);
    ~TFrmLocLimite() override;

    TClientDataSet* CdsLocLimite = nullptr;

private:
    std::unique_ptr<TFDQuery> m_query;
};

} // namespace orvek::app
