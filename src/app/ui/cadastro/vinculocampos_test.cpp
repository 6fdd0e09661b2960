// The date fields of the data-entry screens under messages that behave as the real ones do: a
// modal window that takes the focus and runs its own event loop. A date the field cannot take is
// refused once when the edit is left, again when another one is typed right after, and
// Confirmar shows one message, never two stacked.
#include "app/ui/cadastro/vinculocampos.h"
#include "support/ambienteteste.h"

#include "app/dataset/clientdataset.h"
#include "app/shared/excecao.h"
#include "app/shared/mensagens.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_vinculocampos {

using namespace orvek;

namespace {

// Each message a modal window of its own, shown until the event loop has run a little: what
// the program's message boxes do to the focus and to the queued work.
class CaixaModal : public MessagePresenter
{
public:
    CaixaModal() : m_anterior(setPresenter(this)) {}
    ~CaixaModal() override { setPresenter(m_anterior); }
    MsgResultado apresenta(const Mensagem& m) override
    {
        textos << m.texto;
        ++abertas;
        maximoAbertas = qMax(maximoAbertas, abertas);
        QWidget* antes = QApplication::activeWindow();
        QDialog caixa(antes);
        caixa.setModal(true);
        caixa.resize(120, 60);
        QTimer::singleShot(60, &caixa, &QDialog::accept);
        caixa.exec();
        --abertas;
        // the window under the box active again, as a window manager makes it
        if (antes) {
            antes->activateWindow();
            (void)QTest::qWaitForWindowActive(antes);
        }
        return MsgResultado::OK;
    }
    QStringList textos;
    int abertas = 0;
    int maximoAbertas = 0;

private:
    MessagePresenter* m_anterior;
};

class DataDoCadastro : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app::DsField f;
        f.name = QStringLiteral("DATA");
        f.type = fb::SqlType::Date;
        cds.createDataSet({f});
        cds.append();
        vinculo = std::make_unique<entry::VinculoCampos>(cds);
        auto* v = new QVBoxLayout(&tela);
        data = new QLineEdit(&tela);
        outro = new QLineEdit(&tela);
        confirmar = new QPushButton(QStringLiteral("Confirmar"), &tela);
        v->addWidget(data);
        v->addWidget(outro);
        v->addWidget(confirmar);
        vinculo->data(data, QStringLiteral("DATA"));
        // The save flow's first step: the row posted, a refusal shown by the error translation.
        QObject::connect(confirmar, &QPushButton::clicked, &tela, [this] {
            try {
                cds.post();
            } catch (...) {
                TrataExcecao(std::current_exception());
            }
        });
        tela.show();
        tela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    }
    void TearDown() override { vinculo.reset(); }

    // Types a date over the edit's text and leaves it with Tab, then runs the queued work
    // (the refusal is shown from the event loop, after the focus has moved).
    void digitaESai(const char* digitos)
    {
        data->setFocus();
        fbtest::DrenarEventos();
        data->selectAll();
        QTest::keyClicks(data, QLatin1String(digitos));
        QTest::keyClick(data, Qt::Key_Tab);
        fbtest::DrenarEventos();
    }

    const QString recusa = QStringLiteral("Data inválida, favor redigitá-la.");
    app::TClientDataSet cds{QStringLiteral("CdsTeste")};
    std::unique_ptr<entry::VinculoCampos> vinculo;
    QWidget tela;
    QLineEdit* data = nullptr;
    QLineEdit* outro = nullptr;
    QPushButton* confirmar = nullptr;
    CaixaModal caixas;
};

} // namespace

TEST_F(DataDoCadastro, AnInvalidDateTypedRightAfterARefusalIsRefusedToo)
{
    digitaESai("31022027");
    ASSERT_EQ(caixas.textos, QStringList{recusa});
    EXPECT_EQ(QApplication::focusWidget(), data) << "the focus goes back to the date";

    digitaESai("30022027");
    EXPECT_EQ(caixas.textos, (QStringList{recusa, recusa}));
    EXPECT_EQ(QApplication::focusWidget(), data);
    EXPECT_EQ(caixas.maximoAbertas, 1) << "never two messages at once";
    EXPECT_TRUE(cds.value(QStringLiteral("DATA")).isNull()) << "the row keeps no date";

    // A real date is then taken when the edit is left.
    digitaESai("28022027");
    EXPECT_EQ(caixas.textos.size(), 2);
    EXPECT_EQ(cds.value(QStringLiteral("DATA")).toDate(), QDate(2027, 2, 28));
}

TEST_F(DataDoCadastro, ConfirmarWithAnInvalidDateShowsOneMessage)
{
    data->setFocus();
    fbtest::DrenarEventos();
    data->selectAll();
    QTest::keyClicks(data, QLatin1String("31042027"));
    // A click as a hand makes it: the focus moves on the press, the loop runs, then the release.
    QTest::mousePress(confirmar, Qt::LeftButton);
    fbtest::DrenarEventos();
    QTest::mouseRelease(confirmar, Qt::LeftButton);
    fbtest::DrenarEventos();
    EXPECT_EQ(caixas.textos, QStringList{recusa});
    EXPECT_EQ(caixas.maximoAbertas, 1);
    EXPECT_TRUE(cds.value(QStringLiteral("DATA")).isNull());
}

// The digits typed land in the date however the edit is reached: Tab from the field before, a
// click right of the mask, or the focus a lookup gives back after it wrote the date.
TEST_F(DataDoCadastro, TheDigitsTypedLandWhereverTheEntryLeavesTheCursor)
{
    QWidget::setTabOrder(outro, data);
    const struct
    {
        const char* nome;
        std::function<void()> entra;
    } entradas[] = {
        {"Tab", [this] { QTest::keyClick(outro, Qt::Key_Tab); }},
        {"clique à direita",
         [this] { QTest::mouseClick(data, Qt::LeftButton, Qt::NoModifier, QPoint(data->width() - 4, data->height() / 2)); }},
        {"depois de uma pesquisa",
         [this] {
             cds.setValue(QStringLiteral("DATA"), fb::Value(QDate(2025, 11, 30)));
             data->setFocus(Qt::OtherFocusReason);
         }},
    };
    int dia = 10;
    for (const auto& e : entradas) {
        SCOPED_TRACE(e.nome);
        outro->setFocus(Qt::OtherFocusReason);
        fbtest::DrenarEventos();
        e.entra();
        ASSERT_EQ(QApplication::focusWidget(), data);
        const QString digitado = QString::number(dia) + QStringLiteral("032026");
        QTest::keyClicks(data, digitado);
        QTest::keyClick(data, Qt::Key_Tab);
        fbtest::DrenarEventos();
        const fb::Value gravado = cds.value(QStringLiteral("DATA"));
        EXPECT_EQ(gravado.isNull() ? QDate() : gravado.toDate(), QDate(2026, 3, dia)) << data->text().toStdString();
        ++dia;
    }
    EXPECT_TRUE(caixas.textos.isEmpty()) << caixas.textos.join(QLatin1Char('|')).toStdString();
}

} // namespace teste_vinculocampos
