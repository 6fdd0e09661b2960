// 18.19 and 18.20 on a real database: a duplicate contribution sends the screen back to
// browsing, a contribution with payments is kept, and a payment is refused before its
// competence month or above the contribution by a cent.
#include "support/baserppsteste.h"
#include "entry/pension/aporte.h"
#include "entry/pension/ui/frmrppsaporte.h"

#include "app/dataset/cadeias.h"

#include <QLabel>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmrppsaporte {

using namespace orvek::app;
using namespace orvek::entry;

// The year decides before the month: December 2023 is before January 2024, and January 2025 is not
// before December 2024 although 1 is less than 12. The first day of the competence month is
// already accepted.
TEST(Aporte, PagamentoAntesDaCompetencia)
{
    EXPECT_TRUE(PagamentoAntesDaCompetencia(QDate(2024, 2, 29), 2024, 3));
    EXPECT_TRUE(PagamentoAntesDaCompetencia(QDate(2023, 12, 31), 2024, 1));
    EXPECT_FALSE(PagamentoAntesDaCompetencia(QDate(2024, 3, 1), 2024, 3));
    EXPECT_FALSE(PagamentoAntesDaCompetencia(QDate(2025, 1, 2), 2024, 12));
}

namespace {

// Starts each case with one entity and one contribution, 2024/03 type 1 of 500.00, which both
// cases use as the existing record.
class AporteTest : public BaseRpps
{
protected:
    void SetUp() override
    {
        BaseRpps::SetUp();
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 1, 'PREFEITURA MUNICIPAL')"));
        exec(QStringLiteral(
            "INSERT INTO ZOVEV_RPPS_APORTE (DB, EMPRESA, EXERCICIO, MES, TIPO_APORTE, VALOR) VALUES (4, 1, '2024', '03', 1, 500.00)"));
        // Supplies the datasets the screens edit, by name, over the test connection.
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
    }
    void TearDown() override
    {
        // The screens hold references to datasets obtained from cadeias, so they go first, then
        // cadeias, and last the base, which provides the connection.
        pago.reset();
        aporte.reset();
        cadeias.reset();
        BaseRpps::TearDown();
    }
    // Types a full key as a user would. The type must come last: choosing it triggers the screen's
    // lookup, which gives up silently while another part is missing. Months and types count from 1
    // and the combo indexes from 0.
    template <class Tela>
    void chave(Tela& t, int mes, int tipo)
    {
        digita(t.ed(QStringLiteral("EMPRESA")), QStringLiteral("1"));
        digita(t.ed(QStringLiteral("EXERCICIO")), QStringLiteral("2024"));
        escolhe(t.cbMes(), mes - 1);
        escolhe(t.cbTipo(), tipo - 1);
    }
    qint64 pagos() { return conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_APORTE_PAGO")); }

    std::unique_ptr<CadeiasTDM> cadeias;
    std::unique_ptr<TfrmRPPSAporte> aporte;
    std::unique_ptr<TfrmRPPSAportePago> pago;
};

} // namespace

TEST_F(AporteTest, DuplicadoVoltaALista)
{
    aporte = std::make_unique<TfrmRPPSAporte>(cadeias->cds(QStringLiteral("CdsRPPSAporte")), *conn);
    aporte->show();
    MensagemRecorder rec;
    aporte->btnIncluir()->click();
    // Repeats the key inserted in SetUp, so the warning comes from choosing the type, before
    // Confirmar is clicked.
    chave(*aporte, 3, 1);
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Lançamento duplicado!!!"));
    EXPECT_EQ(aporte->dataSet()->state(), DsState::Browse);
    // The count is still 1: the row begun by Incluir was discarded and only the seeded one is
    // listed.
    EXPECT_EQ(aporte->dataSet()->recordCount(), 1);
    EXPECT_TRUE(aporte->btnIncluir()->isEnabled());
    EXPECT_FALSE(aporte->btnConfirma()->isEnabled());
    EXPECT_FALSE(aporte->ed(QStringLiteral("EXERCICIO"))->isEnabled()); // nothing left editable over the listed row
    EXPECT_EQ(aporte->btnFechar()->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(aporte->btnFechar()->isEnabled()) << "the window can still be closed";

    // another type is a new contribution, its month kept as two digits
    rec.limpa();
    aporte->btnIncluir()->click();
    chave(*aporte, 3, 2);
    digita(aporte->ed(QStringLiteral("VALOR")), QStringLiteral("250,75"));
    aporte->btnConfirma()->click();
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    // The literal '03' checks the stored form of the month, and 250.75 that the typed decimal
    // comma was understood.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_APORTE WHERE DB = 4 AND EMPRESA = 1 AND EXERCICIO = '2024' "
                                   "AND MES = '03' AND TIPO_APORTE = 2 AND VALOR = 250.75")),
              1);
}

TEST_F(AporteTest, PagamentoLimitadoAoAporteEAporteComPagamentoFica)
{
    pago = std::make_unique<TfrmRPPSAportePago>(cadeias->cds(QStringLiteral("CdsRPPSAportePago")), *conn);
    pago->show();
    MensagemRecorder rec;
    pago->btnIncluir()->click();
    // There is no contribution for April, so the lookup fails. The screen stays in insertion and
    // the key can be corrected below.
    chave(*pago, 4, 1);
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Aporte não localizado!!!"));
    rec.limpa();
    // Index 2 is March. Changing the month alone starts no lookup; choosing the type again does,
    // and it finds the 500.00.
    escolhe(pago->cbMes(), 2);
    escolhe(pago->cbTipo(), 0);
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(pago->valorAporte()->text(), QStringLiteral("500,00"));

    // The cases run in order on the same open insertion: a refusal keeps it open, so the next case
    // only retypes date and amount. 29/02/2024 is a real date but falls before March; 500,01
    // exceeds the contribution by one cent; 500,00 equals it and is saved.
    const struct
    {
        const char* data;
        const char* valor;
        const char* mensagem; // empty: saved
    } casos[] = {
        {"29022024", "100", "Campo Data Pagamento Inválido !!!"},
        {"01032024", "500,01", "Campo Valor do Pagamento inválido!"},
        {"01032024", "500,00", ""},
    };
    for (const auto& c : casos) {
        rec.limpa();
        digita(pago->ed(QStringLiteral("DATAPAGAMENTO")), QLatin1String(c.data));
        digita(pago->ed(QStringLiteral("VALOR")), QLatin1String(c.valor));
        pago->btnConfirma()->click();
        const QString m = QString::fromUtf8(c.mensagem);
        if (m.isEmpty()) {
            EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
        } else {
            ASSERT_EQ(rec.quantidade(), 1) << c.data << " " << c.valor;
            EXPECT_EQ(rec.ultima().texto, m);
        }
    }
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_APORTE_PAGO WHERE DB = 4 AND EMPRESA = 1 AND EXERCICIO = '2024' "
                             "AND MES = '03' AND TIPO_APORTE = 1 AND DATAPAGAMENTO = DATE '2024-03-01' AND VALOR = 500.00")),
        1);
    // Saving clears the amount label.
    EXPECT_EQ(pago->valorAporte()->text(), QStringLiteral("0,00"));

    aporte = std::make_unique<TfrmRPPSAporte>(cadeias->cds(QStringLiteral("CdsRPPSAporte")), *conn);
    aporte->show();
    rec.limpa();
    // Queues a yes in case a confirmation is asked, so that the row can survive only through the
    // refusal itself.
    rec.responde(MsgResultado::Sim);
    aporte->btnExcluir()->click();
    ASSERT_GE(rec.quantidade(), 1);
    // The refusal has to be the first message, ahead of any other.
    EXPECT_EQ(rec.at(0).texto, QStringLiteral("Exclua antes os pagamentos envolvidos para excluir o principal !"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_APORTE")), 1);
}

} // namespace teste_frmrppsaporte
