/*
 * Shows the rows of a packet file in the search dialog, with no query or connection behind the
 * dataset. The constructor binds an empty dataset and carrega() fills it, as often as needed.
 */
#include "app/ui/frmlocinterno.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/packet/packetreader.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace orvek::app {

TFrmLocInterno::TFrmLocInterno(QWidget* parent)
    : TFrmPesquisarBase(QString(), QStringLiteral("Confirmar"), QStringLiteral("Fechar"), false, parent)
{
    setObjectName(QStringLiteral("FrmLocInterno"));
    LTitulo = tituloLabel();
    LTitulo->setObjectName(QStringLiteral("LTitulo"));
    botaoConfirmar()->setProperty("tag", 2);
    CdsXml = new TClientDataSet(QStringLiteral("CdsXml"), this);
    ligaDataSet(CdsXml);
}

void TFrmLocInterno::carrega(const QString& arquivo)
{
    // The old rows go before the file is read, so a failed read leaves the dataset closed instead
    // of showing the previous table.
    CdsXml->close();
    CdsXml->loadFromPacket(loadPacketFile(arquivo));
    // Opens only if loading has not already made the dataset active.
    if (!CdsXml->active())
        CdsXml->open();
    if (modelo()->rowCount() > 0)
        grade()->setCurrentIndex(modelo()->index(0, 0));
}

} // namespace orvek::app
