#pragma once
// The two pickers of the pension-fund screens: the contributions due (TfrmLocRPPSDevido, for
// 18.21) and the periodic contributions with the sum already paid (TfrmLocAporte, for 18.20).
// Each lists its own query's rows (the entity, when given, is a bound parameter) and shows the
// type column as its text.
#include "app/ui/frmpesquisarbase.h"

#include "platform/fb/value.h"

#include <QHash>

#include <functional>
#include <optional>
#include <memory>

namespace orvek::app {
class TClientDataSet;
class TFDConnection;
class TFDQuery;
} // namespace orvek::app

namespace orvek::entry {

class TFrmLocRPPS : public app::TFrmPesquisarBase
{
    Q_OBJECT
public:
    TFrmLocRPPS(const QString& nomeDataSet, const QString& titulo, const QString& colunaTipo,
                std::function<QString(int)> textoTipo, app::TFDConnection* conexao, QWidget* parent);
    ~TFrmLocRPPS() override;

    app::TClientDataSet* dataSet() const { return m_cds; }
    // Opens the list: every entity's rows, or only the entity's when not empty.
    void abre(const QString& empresa);
    // Shows the picker modally: the chosen row by upper-case field name, nothing when cancelled.
    std::optional<QHash<QString, fb::Value>> escolhe();

protected:
    virtual QString sql(bool porEmpresa) const = 0;

private:
    std::unique_ptr<app::TFDQuery> m_query;
    app::TClientDataSet* m_cds = nullptr;
};

class TfrmLocRPPSDevido : public TFrmLocRPPS
{
    Q_OBJECT
public:
    explicit TfrmLocRPPSDevido(app::TFDConnection* conexao = nullptr, QWidget* parent = nullptr);

protected:
    QString sql(bool porEmpresa) const override;
};

class TfrmLocAporte : public TFrmLocRPPS
{
    Q_OBJECT
public:
    explicit TfrmLocAporte(app::TFDConnection* conexao = nullptr, QWidget* parent = nullptr);

protected:
    QString sql(bool porEmpresa) const override;
};

} // namespace orvek::entry
