#pragma once
// The investments report's data: the listing of every movement per investment and the summary
// of balances per investment and movement date, narrowed by an investment-number range and a
// period, both given as their dialog's edits show them. Created at start-up, alive until the
// program ends.
//
//   TDmInvestimentos dm(&conn);
//   dm.Imprimir("01/03/2024", "31/03/2024", "00001/2023", "00005/2024", "R");
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdquery.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

namespace orvek::app {
class TFDConnection;
}
namespace orvek::relatorio {
class TRelatorio;
}

namespace orvek::entry {

// The conditions of the two ends of each range; an end missing leaves its range out.
struct CondicoesInvestimentos
{
    QString numero;                       // "" or a predicate on the investment number (NUM_INVEST of alias I)
    QString data;                         // "" or a predicate on the movement date (DATAMOV of the given alias)
    QHash<QString, fb::Value> parametros; // bound to the predicates' named parameters
};
// numero: "nnnnn/yyyy" (blanks allowed), ordered by year and then number; data: "dd/mm/yyyy".
// An end whose text is not a date raises ErroBancoDados with the reason in Portuguese.
CondicoesInvestimentos MontaCondicoesInvestimentos(const QString& datDe, const QString& datAte, const QString& numDe,
                                                   const QString& numAte, const QString& aliasData);

class TDmInvestimentos : public QObject
{
    Q_OBJECT
public:
    explicit TDmInvestimentos(app::TFDConnection* conn, QObject* parent = nullptr);
    ~TDmInvestimentos() override;

    app::TClientDataSet& cdsInvestimentos() { return m_listagem; }
    app::TClientDataSet& cdsResumo() { return m_resumo; }

    // Opens both datasets for the ranges.
    void abre(const QString& datDe, const QString& datAte, const QString& numDe, const QString& numAte);
    // Opens them and shows the listing ("L") or the summary ("R").
    void Imprimir(const QString& datDe, const QString& datAte, const QString& numDe, const QString& numAte,
                  const QString& opcao);
    // The preview of the chosen report (set by the report layer; tests replace it).
    std::function<void(app::TClientDataSet& dados, bool resumo)> mostraRelatorio;

private:
    app::TFDQuery m_qrListagem;
    app::TFDQuery m_qrResumo;
    app::TClientDataSet m_listagem;
    app::TClientDataSet m_resumo;
};

// The report of the chosen data: its layout over the dataset, shown by `visualiza`.
void MostraRelatorioInvestimentos(app::TClientDataSet& dados, bool resumo,
                                  const std::function<void(relatorio::TRelatorio&)>& visualiza);

extern TDmInvestimentos* DmInvestimentos;
// Registers TDmInvestimentos with the start-up creation order; its prints open `visualiza`
// (the report preview).
void registraTDmInvestimentos(std::function<void(relatorio::TRelatorio&)> visualiza);

} // namespace orvek::entry
