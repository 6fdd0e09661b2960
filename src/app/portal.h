#pragma once
// Publication of printed reports on the accounting product's transparency portal: whether the
// session may publish, and the storing of the report's PDF in TAB_TRANSP_WEB (one row per
// exercise, entity, group, subgroup, report code and period, replaced on republication).
// Reports reach a PDF through the exporter interface that the report layer implements.
#include <QString>

#include <memory>

namespace orvek::app {

class TClientDataSet;
class TFDConnection;

// A report as the publication needs it: printed to a file of a device type ("PDF").
class RelatorioExportavel
{
public:
    virtual ~RelatorioExportavel();
    // Prints to the file without showing the print dialog; the PDF's author and title come
    // with the settings. Throws on failure.
    virtual void exporta(const QString& dispositivo, const QString& arquivo, const QString& autor, const QString& titulo) = 0;
};

// Author and title of the PDFs (ORVEK9.INI [ORVEK9] AutorPDF / TituloPDF).
QString AutorPDF();
QString TituloPDF();

// Prints Relatorio to Arquivo on Dispositivo (GerarPDF: also the in-memory PDF device, the
// same file here). Throws what the report raises.
void ExportaRelatorioArquivo(RelatorioExportavel& Relatorio, const QString& Dispositivo, const QString& Arquivo,
                             bool GerarPDF = false);

// The transparency-portal right (character 20 of the user's permission text) of the user code
// in the second command-line parameter ("%20" read as a blank), within the partition.
bool PermissaoPortalTransparencia(TFDConnection& Conexao);
// Developer mode, or CADCLI.TRANSP_WEB = 'S' with the user's right. Never throws.
bool PortalTransparenciaLiberado(TFDConnection& Conexao);

// Stores the report's PDF (Arquivo when given, else the report exported beside the executable
// as <CodigoRel>.PDF and removed afterwards). DataSet is a client dataset over TAB_TRANSP_WEB
// whose provider takes command texts. Shows "O seguinte erro ocorreu:" and returns false on
// failure, a report file that does not exist included (nothing is stored then).
bool PublicaPortalTransparencia(const QString& Exercicio, const QString& Entidade, const QString& Grupo, const QString& Item,
                                TClientDataSet& DataSet, RelatorioExportavel* Relatorio, const QString& Arquivo,
                                const QString& Periodo, const QString& Titulo, const QString& CodigoRel,
                                const QString& Subgrupo);

} // namespace orvek::app
