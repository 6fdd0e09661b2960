/*
 * Checks the sort toggling against a small in-memory dataset, and that the CSV export follows the
 * order and visible columns of that dataset. preenche builds the records and codigos reads their
 * codes back in current order, so each test compares the complete order after every call.
 */
#include "app/shared/ordenacao.h"

#include "app/dataset/clientdataset.h"
#include "app/shared/zevautil.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_ordenacao {

using orvek::app::DsField;
using orvek::app::TClientDataSet;

namespace {

DsField campo(const char* nome, fb::SqlType tipo)
{
    DsField f;
    f.name = QString::fromLatin1(nome);
    f.type = tipo;
    return f;
}

void preenche(TClientDataSet& cds)
{
    cds.createDataSet({campo("CODIGO", fb::SqlType::Integer), campo("NOME", fb::SqlType::VarChar),
                       campo("VALOR", fb::SqlType::Numeric), campo("DATA", fb::SqlType::Date)});
    // The codes are entered as 2, 1, 3, so an ascending sort visibly changes the order. Sorted as
    // text, the values would give 2, 3, 1 ("10.50", "100.00", "7.25"); only a numeric comparison
    // gives 1, 2, 3. The ";" in one name and the null date serve the CSV test.
    const struct
    {
        int codigo;
        const char* nome;
        const char* valor;
        QDate data;
    } linhas[] = {
        {2, "Beta", "10.50", QDate(2025, 3, 1)},
        {1, "Alfa; sul", "7.25", QDate(2025, 1, 31)},
        {3, "Gama", "100.00", QDate()},
    };
    for (const auto& l : linhas) {
        cds.append();
        cds.setValue("CODIGO", l.codigo);
        cds.setValue("NOME", QString::fromUtf8(l.nome));
        cds.setValue("VALOR", Decimal::fromString(QString::fromLatin1(l.valor)));
        cds.setValue("DATA", l.data);
        cds.post();
    }
}

QList<int> codigos(TClientDataSet& cds)
{
    QList<int> r;
    for (int i = 0; i < cds.recordCount(); ++i)
        r << cds.valueAt(i, cds.fieldIndex("CODIGO")).toInt();
    return r;
}

TEST(OrdenaColunaGrid, TresCliquesAlternamAscendenteDescendente)
{
    TClientDataSet cds("CdsTeste");
    preenche(cds);
    // Starts away from the first record, so that recNo() 0 after the sort shows the cursor was
    // moved.
    cds.last();
    OrdenaColunaGrid(&cds, "CODIGO");
    EXPECT_EQ(codigos(cds), QList<int>({1, 2, 3}));
    EXPECT_EQ(cds.recNo(), 0); // back to the first record
    OrdenaColunaGrid(&cds, "CODIGO");
    EXPECT_EQ(codigos(cds), QList<int>({3, 2, 1}));
    OrdenaColunaGrid(&cds, "CODIGO");
    EXPECT_EQ(codigos(cds), QList<int>({1, 2, 3}));
    // another column starts ascending again
    OrdenaColunaGrid(&cds, "NOME");
    EXPECT_EQ(codigos(cds), QList<int>({1, 2, 3}));
    OrdenaColunaGrid(&cds, "NOME");
    EXPECT_EQ(codigos(cds), QList<int>({3, 2, 1}));
}

TEST(OrdenaColunaGrid, DataSetFechadoOuAusenteNadaFaz)
{
    TClientDataSet fechado("CdsFechado");
    EXPECT_NO_THROW(OrdenaColunaGrid(&fechado, "CODIGO"));
    EXPECT_NO_THROW(OrdenaColunaGrid(nullptr, "CODIGO"));
    // The closed dataset must be left before setSort, so no sort field is recorded.
    EXPECT_TRUE(fechado.sortField().isEmpty());
}

TEST(OrdenaDataSet, AlternaPelosCampos)
{
    TClientDataSet cds("CdsTeste");
    preenche(cds);
    OrdenaDataSet(&cds, "VALOR");
    EXPECT_EQ(codigos(cds), QList<int>({1, 2, 3}));
    OrdenaDataSet(&cds, "VALOR");
    EXPECT_EQ(codigos(cds), QList<int>({3, 2, 1}));
    OrdenaDataSet(&cds, "VALOR");
    EXPECT_EQ(codigos(cds), QList<int>({1, 2, 3}));
}

TEST(FonteCSVDataSet, ExportaComoATelaMostra)
{
    TClientDataSet cds("CdsTeste");
    preenche(cds);
    // Hides the column for the first export; it is shown again below and exported through the same
    // source object.
    cds.fieldDef("DATA").visible = false;
    OrdenaColunaGrid(&cds, "CODIGO");
    FonteCSVDataSet fonte(&cds);
    // The ";" inside "Alfa; sul" is gone because it is the separator, decimals use a comma, and
    // each line ends with a separator.
    EXPECT_EQ(TZEVAUtil::DataSetToCSV(&fonte),
              "CODIGO;NOME;VALOR;\r\n1;Alfa sul;7,25;\r\n2;Beta;10,50;\r\n3;Gama;100,00;\r\n");
    cds.fieldDef("DATA").visible = true;
    const QString comData = TZEVAUtil::DataSetToCSV(&fonte);
    EXPECT_TRUE(comData.contains("1;Alfa sul;7,25;31/01/2025;\r\n"));
    // The null date becomes an empty field, hence the two separators in a row.
    EXPECT_TRUE(comData.contains("3;Gama;100,00;;\r\n"));
}

} // namespace

} // namespace teste_ordenacao
