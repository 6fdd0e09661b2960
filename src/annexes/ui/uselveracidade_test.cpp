// The options window of the pension contributions statement over the fund's fixture.
#include "annexes/ui/uselveracidade.h"
#include "support/caminhosteste.h"

#include "annexes/udmanexos.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "platform/fb/script.h"
#include "support/bancofbteste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_uselveracidade {

using namespace orvek;

TEST(FrmSelVeracidade, MesCargoEImpressao)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    fb::runScriptFile(att, ORVEK_FONTE("/src/annexes/testdata/veracidade.sql"));
    app::TFDConnection conn(att);
    conn.setParticao(1);
    app::TClientDataSet assinatura{QStringLiteral("CdsAssinatura")};
    anexos::ContextoAnexos c;
    c.conexao = &conn;
    c.exercicio = [] { return QStringLiteral("2026"); };
    c.assinatura = &assinatura;
    QStringList impressos;
    c.visualizar = [&](relatorio::TRelatorio& r) { impressos << r.nome(); };
    TdmAnexos anexos(c);
    TFrmSelVeracidade tela(&anexos);
    tela.show();

    EXPECT_EQ(tela.windowTitle(), QStringLiteral("Declaração de Veracidade"));
    ASSERT_EQ(tela.CbMes->count(), 13);
    // the thirteenth month checks the option, any other clears it
    tela.CbMes->setCurrentIndex(12);
    EXPECT_TRUE(tela.CkDecimo->isChecked());
    EXPECT_EQ(tela.EdGestao->text(), QStringLiteral("(13 - DÉC.TERC./2026)"));
    tela.CbMes->setCurrentIndex(2);
    EXPECT_FALSE(tela.CkDecimo->isChecked());
    EXPECT_EQ(tela.EdGestao->text(), QStringLiteral("(03 - MARÇO/2026)"));

    // the role fills name and CPF from the client's entity of this partition; the empty row keeps them
    tela.ComboTipo->setCurrentText(QStringLiteral("CONTADOR"));
    EXPECT_EQ(tela.EdNome->text(), QStringLiteral("PEDRO ALVES DA SILVA"));
    EXPECT_EQ(tela.EdCPF->text(), QStringLiteral("111.444.777-35"));
    tela.ComboTipo->setCurrentIndex(0);
    EXPECT_EQ(tela.EdNome->text(), QStringLiteral("PEDRO ALVES DA SILVA"));

    tela.EdDataAssinatura->setDate(QDate(2026, 3, 31));
    tela.CkDecimo->setChecked(true);
    tela.btnImprimir->click();
    EXPECT_EQ(impressos, QStringList{QStringLiteral("RelVeracidade")});
    // March with the thirteenth month of the previous exercise
    const QString linhas = [&anexos]() -> QString {
        QStringList r;
        for (int i = 0; i < anexos.cdsVeracidadeNew().recordCount(); ++i) {
            anexos.cdsVeracidadeNew().setRecNo(i);
            r << anexos.cdsVeracidadeNew().value(QStringLiteral("MESEXTENSO")).toStringOrEmpty();
        }
        return r.join(u',');
    }();
    EXPECT_TRUE(linhas.contains(QStringLiteral("DEC.TERC."))) << linhas.toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("MARCO"))) << linhas.toStdString();
    // the window stays open after a print
    EXPECT_TRUE(tela.isVisible());
}

} // namespace teste_uselveracidade
