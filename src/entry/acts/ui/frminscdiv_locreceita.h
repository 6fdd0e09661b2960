#pragma once
// The revenue lookup of the active-debt screens: the analytic revenue codes of RECTAB, searched
// by code or name as the user types. The caller reads "codre" of CdsLoc on OK.
#include "app/ui/frmpesquisarbase.h"

#include <memory>

class QLineEdit;

namespace orvek::app {
class TClientDataSet;
class TFDConnection;
class TFDQuery;
} // namespace orvek::app

namespace orvek::entry {

class TFrmLocReceita : public app::TFrmPesquisarBase
{
    Q_OBJECT
public:
    explicit TFrmLocReceita(app::TFDConnection& conn, QWidget* parent = nullptr);
    ~TFrmLocReceita() override;

    // The start list: analytic codes whose eighth character of CODRENUMERO is 3, 4, 7 or 8.
    static QString SqlInicial();
    // Switches to the revenue filter mode and opens the start list.
    void abreInicial();

    QLineEdit* Edit1 = nullptr;
    app::TClientDataSet* CdsLoc = nullptr;

private:
    void pesquisa(const QString& texto);

    std::unique_ptr<app::TFDQuery> m_query;
    bool m_modoReceita = false;
    int m_tamanho = 0; // characters of the longer column the text is compared with
};

} // namespace orvek::entry
