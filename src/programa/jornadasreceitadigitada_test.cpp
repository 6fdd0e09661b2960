// The non-tax active debt's revenue typed as the demo's fines are kept (1.9.1.1.01.1.1, typed
// "19110111" in the box's mask): the screen finds it in the revenue table, so leaving the box opens
// no lookup and the next keys go to the amount; the inscription is stored with that revenue. The
// session opens the screen from the program's start and its manual-entry list on the demo's
// partition (1).
#include "support/acoesjornadateste.h"
#include "support/sessaoprogramateste.h"

#include "support/mensagensteste.h"
#include "support/qstringprintteste.h"

#include "app/dataset/clientdataset.h"
#include "entry/acts/ui/frminscdiv.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_jornadasreceitadigitada {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// The revenue lookups the screen asks for, cancelled and counted; the program's own at the end.
class ContaPesquisasReceita
{
public:
    ContaPesquisasReceita() : m_anterior(PesquisaReceitaDivida())
    {
        PesquisaReceitaDivida() = [this](QWidget*) -> LinhaPesquisa {
            ++pedidas;
            return std::nullopt;
        };
    }
    ~ContaPesquisasReceita() { PesquisaReceitaDivida() = m_anterior; }
    int pedidas = 0;

private:
    FuncaoPesquisaReceita m_anterior;
};

class JornadaReceitaDigitada : public ::testing::Test, protected fbtest::AcoesDeJornada
{
protected:
    JornadaReceitaDigitada()
    {
        fbtest::OpcoesInstalacao o;
        o.debugDB = QStringLiteral("1");
        inst = std::make_unique<fbtest::InstalacaoPrograma>(o);
    }
    QStringList novas() const
    {
        return inst->linhas(QStringLiteral("SELECT EMPRESA, DATAINSCRICAO, ANOREF, CODRE, CAST(VALOR * 100 AS INTEGER), "
                                           "DESCRICAO, CODIF FROM ZOVEV_INSCDIVNTRIB WHERE CODIGO NOT IN (3501, 3502)"));
    }

    std::unique_ptr<fbtest::InstalacaoPrograma> inst;
    MensagemRecorder rec;
};

} // namespace

TEST_F(JornadaReceitaDigitada, ReceitaDoDemoDigitadaNaoAbrePesquisaEAsTeclasSeguintesVaoAoValor)
{
    ASSERT_TRUE(novas().isEmpty());
    int pedidas = -1;
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        ContaPesquisasReceita pesquisas;
        auto t = tela(principal, "TFrmInscDivNTrib");
        ASSERT_TRUE(t);
        auto* insc = qobject_cast<TFrmInscDiv*>(t.get());
        ASSERT_TRUE(insc);
        clica(t->findChild<QPushButton*>(QStringLiteral("BtnIncluir")));
        digita(insc->edit(QStringLiteral("CodEmp")), QStringLiteral("1"));
        digita(insc->edit(QStringLiteral("DataCadastro")), QStringLiteral("10032026"));
        digita(insc->edit(QStringLiteral("DataInsc")), QStringLiteral("09032026"));
        digita(insc->edit(QStringLiteral("AnoREF")), QStringLiteral("2026"));
        // the revenue typed as the demo keeps its fines, left by Tab as a user leaves it
        QLineEdit* receita = insc->edit(QStringLiteral("CodRec"));
        ASSERT_TRUE(receita);
        receita->setFocus();
        QTest::keyClicks(receita, QStringLiteral("19110111"));
        QTest::keyClick(receita, Qt::Key_Tab);
        EXPECT_EQ(receita->text(), QStringLiteral("1911.01.1.1.00.00.00.00"));
        EXPECT_EQ(pesquisas.pedidas, 0);
        // the next keys are the amount's
        QLineEdit* valor = insc->edit(QStringLiteral("Valor"));
        ASSERT_TRUE(valor);
        EXPECT_EQ(QApplication::focusWidget(), valor);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("500,00"));
        EXPECT_EQ(valor->text(), QStringLiteral("500,00"));
        digita(insc->edit(QStringLiteral("Descricao")), QStringLiteral("MULTA DE TESTE"));
        digita(insc->edit(QStringLiteral("Devedor")), QStringLiteral("3501"));
        escolhe(t->findChild<QComboBox*>(QStringLiteral("cbTipoOperacao")), QStringLiteral("Receita"));
        rec.limpa();
        clica(t->findChild<QPushButton*>(QStringLiteral("BtnGravar")));
        EXPECT_EQ(rec.textos(), QStringList{QStringLiteral("Registro Gravado com Sucesso!!!")});
        pedidas = pesquisas.pedidas;
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(pedidas, 0);
    EXPECT_EQ(novas(), QStringList{QStringLiteral("1|2026-03-09|2026|1911.01.1.1.00.00.00.00|50000|MULTA DE TESTE|3501")});
}

} // namespace teste_jornadasreceitadigitada
