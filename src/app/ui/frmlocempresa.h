#pragma once
// The entity picker "Pesquisa Entidades". The caller sets CdsLocEmpresa's command text (or
// calls abre()), shows it modally and on OK copies EMPRESA of the current row.
#include "app/ui/frmpesquisarbase.h"

#include <memory>

namespace orvek::app {

class TClientDataSet;
class TFDConnection;
class TFDQuery;

class TFrmLocEmpresa : public TFrmPesquisarBase
{
    Q_OBJECT
public:
    explicit TFrmLocEmpresa(QWidget* parent = nullptr, TFDConnection* conexao = nullptr);
    ~TFrmLocEmpresa() override;

    TClientDataSet* CdsLocEmpresa = nullptr;
    // "SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA", opened.
    void abre();

private:
    std::unique_ptr<TFDQuery> m_query;
};

} // namespace orvek::app
