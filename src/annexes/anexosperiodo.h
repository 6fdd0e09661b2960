#pragma once
// What the annex module keeps for annexes XVI to XIX and XXVI to XXVIII: per member its query,
// dataset and report, and annex XXVIII's source datasets. Created on the first print of one of
// them.
#include "app/relatorio/motor.h"
#include "annexes/udmanexos.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdquery.h"

#include <map>
#include <memory>

struct TdmAnexos::MembrosPeriodo
{
    struct Membro
    {
        Membro(orvek::app::TFDConnection* conn, const QString& romano)
            : query(conn), cds(QStringLiteral("cdsAnexo") + romano)
        {
        }
        orvek::app::TFDQuery query;
        orvek::app::TClientDataSet cds;
        std::unique_ptr<orvek::relatorio::TRelatorio> relatorio;
    };

    explicit MembrosPeriodo(orvek::app::TFDConnection* conn) : qrDet(conn) {}
    // EEvError for an annex that is not one of these.
    Membro& membro(const QString& romano);

    std::map<QString, std::unique_ptr<Membro>> membros;
    orvek::app::TFDQuery qrDet;
    orvek::app::TClientDataSet cdsDet{QStringLiteral("cdsAnexoXXVIII_Det")};
    orvek::app::TClientDataSet fr{QStringLiteral("cdsFR")};
    orvek::app::TClientDataSet frTot{QStringLiteral("cdsFR_TOT")};
};
