// 18.25 on a real database: the four documents named from the exercise and month and kept in
// their BLOB columns, even with the file-service flag left on by another screen.
#include "support/baserppsteste.h"
#include "support/bancodousuarioteste.h"
#include "entry/pension/ui/frmrppsatuarial.h"

#include "app/dataset/cadeias.h"
#include "docflow/anexodigital.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmrppsatuarial {

using namespace orvek::app;
using namespace orvek::entry;

// Writes the document the cases attach; empty when it cannot be written.
QString gravaPdfAtuarial(const QTemporaryDir& dir)
{
    const QString arquivo = dir.filePath(QStringLiteral("avaliacao.pdf"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write("%PDF-1.4 avaliacao atuarial") < 0)
        return QString();
    return arquivo;
}

// The pension-fund fixture with the document the cases attach and the steps both take on the
// screen (the suite keeps its name).
class BaseRpps : public ::BaseRpps
{
protected:
    void SetUp() override
    {
        ::BaseRpps::SetUp();
        arquivo = gravaPdfAtuarial(dir);
        ASSERT_FALSE(arquivo.isEmpty());
    }
    void TearDown() override
    {
        cadeias.reset();
        ::BaseRpps::TearDown();
    }
    // The screen over its data module, shown, an insertion started and the result's key typed:
    // entity 8, exercise 2025, month 3 (Return leaves the month).
    std::unique_ptr<TFrmRPPSAtuarial> abreComChave()
    {
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
        auto t = std::make_unique<TFrmRPPSAtuarial>(cadeias->cds(QStringLiteral("CDSRPPSAtuarial")), *conn);
        t->show();
        t->btnIncluir()->click();
        digita(t->ed(QStringLiteral("EMPRESA")), QStringLiteral("8"));
        digita(t->ed(QStringLiteral("EXERCICIO")), QStringLiteral("2025"));
        digita(t->ed(QStringLiteral("MESREFERENCIA")), QStringLiteral("3"));
        QTest::keyClick(t->ed(QStringLiteral("MESREFERENCIA")), Qt::Key_Return);
        return t;
    }

    QTemporaryDir dir;
    QString arquivo;
    std::unique_ptr<CadeiasTDM> cadeias;
};

TEST(NomeArquivoAtuarial, ExercicioMesSemNumero)
{
    EXPECT_EQ(NomeArquivoAtuarial(QStringLiteral("2025"), QStringLiteral("03")), QStringLiteral("RATUA_202503_00000.PDF"));
    EXPECT_EQ(NomeArquivoAtuarial(QString(), QString()), QStringLiteral("RATUA_000000_00000.PDF"));
}

TEST_F(BaseRpps, AtuarialGuardaOsQuatroDocumentosNoBanco)
{
    MensagemRecorder rec;
    const auto tela = abreComChave();
    TFrmRPPSAtuarial& t = *tela;
    EXPECT_EQ(t.ed(QStringLiteral("MESREFERENCIA"))->text(), QStringLiteral("03"));
    ASSERT_EQ(t.quantidadeAnexos(), 4);
    for (const char* s : {"AVAL", "TECN", "CUST", "ATUA"}) {
        const QString suf = QLatin1String(s);
        TAnexoDigital& a = t.anexo(int(QStringList{"AVAL", "TECN", "CUST", "ATUA"}.indexOf(suf)));
        a.setAnexosAPI(true); // as an earlier attachment screen may have left it
        a.escolheArquivo = [this] { return arquivo; };
        t.findChild<QPushButton*>(QStringLiteral("sbArqDigital_") + suf)->click();
    }
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(t.ed(QStringLiteral("NOMEARQPDFCUSTEIO"))->text(), QStringLiteral("RATUA_202503_00000.PDF"));
    t.btnConfirma()->click();
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(conta(QStringLiteral(
                  "SELECT COUNT(*) FROM ZOVEV_RPPS_RESULTADO_ATUARIAL WHERE DB = 4 AND EMPRESA = 8 AND EXERCICIO = '2025' "
                  "AND MESREFERENCIA = '03'")),
              1);
    for (const char* s : {"AVAL", "TECN", "CUST", "ATUA"}) {
        const QString suf = QLatin1String(s);
        EXPECT_EQ(
            valor(QStringLiteral("SELECT ARQDIGITAL_") + suf + QStringLiteral(" FROM ZOVEV_RPPS_RESULTADO_ATUARIAL")).toBytes(),
            QByteArray("%PDF-1.4 avaliacao atuarial"))
            << s;
        EXPECT_EQ(valor(QStringLiteral("SELECT TPARQDIGITAL_") + suf + QStringLiteral(" FROM ZOVEV_RPPS_RESULTADO_ATUARIAL"))
                      .toString(),
                  QStringLiteral("PDF"));
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT NOMEARQPDFATUARIAL FROM ZOVEV_RPPS_RESULTADO_ATUARIAL")).toString(),
              QStringLiteral("RATUA_202503_00000.PDF"));
}

// The table's surrogate key named as db/schema does not name it ("PK_" and the table's name pass
// the engine's 31 characters, so each database cuts it its own way): the screen saves the result
// with its document and alters it by the key the database gives.
class AtuarialChaveCortada : public BaseRpps
{
protected:
    void SetUp() override
    {
        corte
            = bancodousuario::CortaChavesLongasDeOutroModo(db.params()).value(QStringLiteral("ZOVEV_RPPS_RESULTADO_ATUARIAL"));
        BaseRpps::SetUp();
    }
    QString corte;
};

TEST_F(AtuarialChaveCortada, GravaEAlteraPelaChaveQueOBancoDa)
{
    ASSERT_EQ(corte, QStringLiteral("PK_ZOVEV_RPPS_RESULTADO_ATUARI"));
    MensagemRecorder rec;
    const auto tela = abreComChave();
    TFrmRPPSAtuarial& t = *tela;
    t.anexo(0).escolheArquivo = [this] { return arquivo; };
    t.findChild<QPushButton*>(QStringLiteral("sbArqDigital_AVAL"))->click();
    t.btnConfirma()->click();
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    t.btnAlterar()->click();
    digita(t.ed(QStringLiteral("MESREFERENCIA")), QStringLiteral("4"));
    QTest::keyClick(t.ed(QStringLiteral("MESREFERENCIA")), Qt::Key_Return);
    t.btnConfirma()->click();
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT ARQDIGITAL_AVAL FROM ZOVEV_RPPS_RESULTADO_ATUARIAL WHERE DB = 4 AND EMPRESA = 8 "
                                   "AND EXERCICIO = '2025' AND MESREFERENCIA = '04' AND PK_ZOVEV_RPPS_RESULTADO_ATUARI > 0"))
                  .toBytes(),
              QByteArray("%PDF-1.4 avaliacao atuarial"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_RESULTADO_ATUARIAL")), 1);
}

} // namespace teste_frmrppsatuarial
