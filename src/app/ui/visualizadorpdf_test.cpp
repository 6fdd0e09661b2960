// The PDF windows: a PDF made here loads and shows; a file that is no PDF is refused with its reason.
#include "app/ui/frmvisualizaanexo.h"
#include "app/ui/visualizadorpdf.h"

#include "support/mensagensteste.h"

#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_visualizadorpdf {

namespace {

TEST(VisualizadorPdf, CarregaMostraERecusa)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("CONV_202403_00012.PDF"));
    {
        QPdfWriter w(pdf);
        QPainter p(&w);
        p.drawText(300, 300, QStringLiteral("Convênio 12/2024"));
    }
    TfrmVisualizarArquivo a;
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Visualizar Arquivo"));
    EXPECT_EQ(a.BtnSair()->text(), QStringLiteral("Sair (Esc)"));
    ASSERT_TRUE(a.carrega(pdf)) << a.erro().toStdString();
    EXPECT_EQ(a.documento()->pageCount(), 1);
    a.show();
    QTest::keyClick(&a, Qt::Key_Escape);
    EXPECT_EQ(a.result(), QDialog::Rejected);

    const QString lixo = dir.filePath(QStringLiteral("texto.pdf"));
    QFile f(lixo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("não é um pdf");
    f.close();
    EXPECT_FALSE(a.carrega(lixo));
    EXPECT_TRUE(a.erro().startsWith(QStringLiteral("O arquivo não é um PDF válido: ")));

    // the attachment viewer loads its URL once it is on screen
    MensagemRecorder rec;
    TfrmVisualizarAnexo v;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Visualizar Anexo"));
    v.URL = pdf;
    v.show();
    EXPECT_EQ(v.documento()->pageCount(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.documento()->pageCount() == 1; }, 3000));
    v.hide();
    v.URL = lixo;
    v.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return rec.quantidade() == 1; }, 3000));
    EXPECT_TRUE(rec.ultima().texto.startsWith(QStringLiteral("O arquivo não é um PDF válido: ")));
}

} // namespace

} // namespace teste_visualizadorpdf
