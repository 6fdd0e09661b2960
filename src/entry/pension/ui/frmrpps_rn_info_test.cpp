// The yearly information screen: the certificate's court name from the exercise and the month
// of the proof-of-life date, a row saved without a PDF, and the inner page Alterar opens on.
#include "support/baserppsteste.h"
#include "entry/pension/ui/anexosrn.h"
#include "entry/pension/ui/frmrpps_rn_info.h"

#include <QFile>
#include <QTemporaryDir>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmrpps_rn_info {

using namespace orvek::app;
using namespace orvek::entry;

TEST(NomeCRP, AnoDoExercicioEMesDaProvaDeVida)
{
    struct Caso
    {
        const char* exercicio;
        const char* provaVida;
        const char* nome;
    };
    const Caso casos[] = {
        {"2025", "17/08/2025", "CRP_202508_00000.PDF"}, {"", "05/11/2024", "CRP_000011_00000.PDF"},
        {"2025", "", "CRP_202500_00000.PDF"},           {"2025", "  /  /    ", "CRP_202500_00000.PDF"},
        {"25", "01/02/2025", "CRP_002502_00000.PDF"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TFrmRPPS_RN_Info::NomeCRP(QString::fromLatin1(c.exercicio), QString::fromLatin1(c.provaVida)),
                  QString::fromLatin1(c.nome))
            << c.exercicio << " " << c.provaVida;
}

class InfoTest : public BaseRpps
{};

TEST_F(InfoTest, GravaSemPdfEEscolheComOMesDaProvaDeVida)
{
    MensagemRecorder rec;
    TFrmRPPS_RN_Info t(*rn, *conn);
    QTemporaryDir tmp;
    t.show();
    t.anexos().setPastaTemporaria(tmp.path());
    EXPECT_EQ(t.paginasInternas()->count(), 6);
    EXPECT_EQ(t.paginasInternas()->tabText(t.paginasInternas()->currentIndex()), QStringLiteral("Certidão Reg."));

    clica(t.btnIncluir());
    digita(t.edExercicio(), QStringLiteral("2025"));
    digita(t.findChild<QLineEdit*>(QStringLiteral("DbEmpresa")), QStringLiteral("1"));
    digita(qobject_cast<QLineEdit*>(t.controle(QStringLiteral("CRP_DATAVIGENCIA"))), QStringLiteral("30062025"));
    digita(qobject_cast<QLineEdit*>(t.controle(QStringLiteral("CRP_DATAPROVAVIDA"))), QStringLiteral("17082025"));
    clica(t.btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_RN_INFO WHERE EXERCICIO = 2025 AND CRP_NOMEARQPDF IS NULL "
                                   "AND ARQDIGITAL__CRP IS NULL AND TPARQDIGITAL_CRP IS NULL AND ID_FX_ARQUIVO_CRP IS NULL "
                                   "AND CRP_DATAPROVAVIDA = '2025-08-17'")),
              1);
    t.anexos().anexo(0).Visualizar();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Não existe anexo para visualizar!"));

    // Alterar opens on "Capitalização"; the name takes the month of the proof of life, not of
    // the certificate's validity
    clica(t.btnAlterar());
    EXPECT_EQ(t.paginasInternas()->currentIndex(), 0);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("crp.pdf"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n%%EOF\n");
    f.close();
    t.anexos().anexo(0).escolheArquivo = [pdf] { return pdf; };
    ASSERT_TRUE(t.anexos().anexo(0).EscolherArquivo());
    clica(t.btnConfirma());
    EXPECT_EQ(valor(QStringLiteral("SELECT CRP_NOMEARQPDF FROM ZOVEV_RPPS_RN_INFO")).toString(),
              QStringLiteral("CRP_202508_00000.PDF"));
    EXPECT_EQ(valor(QStringLiteral("SELECT ARQDIGITAL__CRP FROM ZOVEV_RPPS_RN_INFO")).toBytes(),
              QByteArray("%PDF-1.4\n%%EOF\n"));
    EXPECT_EQ(valor(QStringLiteral("SELECT TPARQDIGITAL_CRP FROM ZOVEV_RPPS_RN_INFO")).toString(), QStringLiteral("PDF"));
}

} // namespace teste_frmrpps_rn_info
