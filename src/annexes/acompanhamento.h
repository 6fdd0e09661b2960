#pragma once
// "Relatório Mensal de Acompanhamento dos Programas e Ações": for one month, per programme and
// action of the plan and of the budget allocations, the year's physical and financial target,
// the month's commitments with their total, and what is left to commit; after printing it is
// offered to the transparency portal. Created by the annex screen for one print.
#include "app/relatorio/motor.h"
#include "app/basedados.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdquery.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace orvek::anexos {

struct ContextoAcompanhamento
{
    app::TFDConnection* conexao = nullptr;
    std::function<QString()> exercicio;
    std::function<app::CabecalhoEntidade(int entidade)> retornaEntidade;
    std::function<void(relatorio::TRelatorio&)> visualizar;
    // TDM.SALVA_WEB(entidade, sigla, relatório, período, título, subgrupo)
    std::function<void(const QString&, const QString&, app::RelatorioExportavel*, const QString&, const QString&, const QString&)>
        salvaWeb;
    // A warning box (MensagemOK with the warning icon).
    std::function<void(const QString&)> aviso;
    std::function<QDateTime()> agora = [] { return QDateTime::currentDateTime(); };
};

// The quantity and value columns of the plan's action list for an exercise by its place in the
// four-year plan (2022 and 2026 the first year, ..., 2025 and 2029 the fourth); false outside
// 2022 to 2029.
bool ColunasMetaDoAno(int ano, QString* quantidade, QString* valor);

} // namespace orvek::anexos

class TdmAcompProgAcao : public QObject
{
    Q_OBJECT
public:
    explicit TdmAcompProgAcao(orvek::anexos::ContextoAcompanhamento contexto, QObject* parent = nullptr);
    ~TdmAcompProgAcao() override;

    // Set by the annex screen: the entity ("0" all) and the month's first and last days
    // ("DD.MM.YYYY").
    QString _CodEmp;
    QString _DT1;
    QString _DT2;

    // Builds the datasets, prints and offers the publication. An exercise outside 2022 to 2029
    // is refused with a warning and prints nothing; errors of the queries reach the caller; a
    // failing print or publication ends in a warning.
    void Imprimir();
    void GerarPortal();
    // Filters the month's commitments, the year's commitments and the targets to the current
    // programme and action, and sets the action's message and totals.
    void CdsProgramaAfterScroll();

    orvek::app::TClientDataSet CdsPrograma{QStringLiteral("CdsPrograma")};
    orvek::app::TClientDataSet CDSValor{QStringLiteral("CDSValor")};
    orvek::app::TClientDataSet CDSTotProxPeriodo{QStringLiteral("CDSTotProxPeriodo")};
    orvek::app::TClientDataSet CDSEmpenho{QStringLiteral("CDSEmpenho")};
    orvek::app::TClientDataSet cdsLOGO{QStringLiteral("cdsLOGO")};
    orvek::relatorio::TRelatorio& relatorio() { return *m_relatorio; }

    // The current action's figures (after CdsProgramaAfterScroll).
    Decimal TotalMes;
    Decimal Restante;

private:
    orvek::anexos::ContextoAcompanhamento m_ctx;
    orvek::app::TFDQuery m_qrPrograma, m_qrValor, m_qrTot, m_qrEmpenho, m_qrLogo;
    orvek::app::TClientDataSet m_cabecalho{QStringLiteral("Cabecalho")};
    std::unique_ptr<orvek::relatorio::TRelatorio> m_relatorio;
};
