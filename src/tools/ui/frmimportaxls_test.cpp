// The importer's screen: where it looks, its messages, an import into the court folder and
// the revenue catalogue's own failure text.
#include "tools/ui/frmimportaxls.h"
#include "support/caminhosteste.h"

#include "app/packet/datapacket.h"
#include "app/packet/packetreader.h"
#include "support/mensagensteste.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmimportaxls {

using orvek::tools::TfrmImportaXLS;

TEST(ImportaXlsTela, ImportsIntoTheCourtFolderAndSaysWhatWentWrong)
{
    MensagemRecorder mensagens;
    QTemporaryDir raiz;
    const QString aplic = raiz.filePath(QStringLiteral("aplic")) + QLatin1Char('/');
    QDir().mkpath(aplic);
    QFile param(raiz.filePath(QStringLiteral("PARAM_ZOVEV_PCASP.XML")));
    ASSERT_TRUE(param.open(QIODevice::WriteOnly));
    param.write("<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                "<FIELD attrname=\"LOCAL_APLIC\" fieldtype=\"string\" WIDTH=\"255\"/></FIELDS><PARAMS/></METADATA>"
                "<ROWDATA><ROW LOCAL_APLIC=\""
                + aplic.toUtf8() + "\"/></ROWDATA></DATAPACKET>");
    param.close();
    orvek::tools::ContextoImportaXls c;
    c.pastaExecutavel = raiz.path();
    c.pastaDefinicoes = raiz.filePath(QStringLiteral("TD")) + QLatin1Char('/');
    c.pastaTemporaria = raiz.filePath(QStringLiteral("tmp"));
    TfrmImportaXLS f(c);
    f.show();
    EXPECT_EQ(f.edSalvar->text(), aplic);
    EXPECT_EQ(f.edCaminho->text(), c.pastaDefinicoes + QStringLiteral("Plano_de_Ziduze_PCASP_MT.xls"));
    EXPECT_TRUE(f.CbSelecao->currentText().isEmpty());

    f.CbSelecao->setCurrentText(QStringLiteral("ELENCO_ZIDUZE_ZOVEV_2026.xlsx"));
    f.CbSelecaoExit();
    EXPECT_EQ(f.edCaminho->text(), QDir(c.pastaTemporaria).filePath(QStringLiteral("ELENCO_ZIDUZE_ZOVEV_2026.xlsx")));
    EXPECT_FALSE(f.BitAgisClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Arquivo Não Localizado, Importação Cancelada!!!"));

    f.CbSelecao->setCurrentText(QStringLiteral("DESTINACAO_RECURSO_ESPECIFIC_2021.xlsx"));
    f.edCaminho->setText(ORVEK_FONTE("/src/tools/testdata/importaxls/especificacao.xls"));
    ASSERT_TRUE(f.BitAgisClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Arquivos Gerados Com Sucesso!"));
    EXPECT_TRUE(f.LabStatus->text().isEmpty());
    EXPECT_EQ(loadPacketFile(aplic + QStringLiteral("DESTINACAO_RECURSO_ESPECIFIC_2021.XML")).rowCount(), 3);

    // The revenue catalogue from a file that is no workbook: its own text, nothing written.
    f.CbSelecao->setCurrentText(QStringLiteral("ESPECIFICACAO_RECEITA_2026.xlsx"));
    f.edCaminho->setText(raiz.filePath(QStringLiteral("PARAM_ZOVEV_PCASP.XML")));
    EXPECT_FALSE(f.BitAgisClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Erro ao abrir o arquivo XLS.\rPossíveis causas: \ra) Arquivo XLS "
                                                       "corrompido;\rb) Cópia do Office não está ativada. "));
    EXPECT_FALSE(QFile::exists(aplic + QStringLiteral("ESPECIFICACAO_RECEITA_2026.XML")));

    // The merge of a target that is not a destination table writes nothing.
    f.BitCriarClick();
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Processo Efetuado !"));
    EXPECT_EQ(QDir(aplic).entryList(QDir::Files).size(), 1);
}

} // namespace teste_frmimportaxls
