// Where and how large a window opens once the program's adjustment is installed: a window
// placed above or beside the screen comes back with its title bar on it, and a small dialog
// with a grid (a lookup built without a size of its own) opens showing every column.
#include "app/ui/tamanhotela.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_tamanhotela {

using namespace orvek::app;

namespace {

void Processa()
{
    // the adjustment runs once the show's own events are through
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

struct Posicao
{
    const char* nome;
    int x, y;
};

class JanelaNaTela : public ::testing::TestWithParam<Posicao>
{
protected:
    void SetUp() override { InstalaAjusteDasJanelas(); }
};

TEST_P(JanelaNaTela, TitleBarAndFrameOnTheScreen)
{
    QDialog d;
    d.resize(400, 300);
    const QRect livre = d.screen()->availableGeometry();
    d.move(livre.topLeft() + QPoint(GetParam().x, GetParam().y));
    d.show();
    Processa();
    const QRect quadro = d.frameGeometry();
    // the frame, or the title bar the style draws when the frame is not known
    const int titulo = quadro == d.geometry() ? qMax(0, d.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &d)) : 0;
    EXPECT_GE(quadro.top() - titulo, livre.top());
    EXPECT_GE(quadro.left(), livre.left());
    EXPECT_LE(quadro.right(), livre.right());
    EXPECT_LE(quadro.bottom(), livre.bottom());
}

INSTANTIATE_TEST_SUITE_P(Posicoes, JanelaNaTela,
                         ::testing::Values(Posicao{"Acima", 100, -16}, Posicao{"MuitoAcima", 50, -200},
                                           Posicao{"AEsquerda", -300, 40}, Posicao{"ADireitaEmBaixo", 5000, 5000}),
                         [](const ::testing::TestParamInfo<Posicao>& i) { return std::string(i.param.nome); });

// A lookup's shape: a title, a grid over six columns, no size set by its maker.
TEST(AjusteDasJanelas, ALookupWithoutASizeShowsEveryColumn)
{
    InstalaAjusteDasJanelas();
    QDialog d;
    auto* raiz = new QVBoxLayout(&d);
    raiz->addWidget(new QLabel(QStringLiteral("Pesquisar Planejamento"), &d));
    auto* grade = new QTableView(&d);
    QStandardItemModel modelo(3, 6);
    for (int c = 0; c < 6; ++c)
        modelo.setHorizontalHeaderItem(c, new QStandardItem(QStringLiteral("Coluna %1").arg(c + 1)));
    grade->setModel(&modelo);
    raiz->addWidget(grade);
    const int larguraLivre = d.screen()->availableGeometry().width();
    d.show();
    Processa();
    int colunas = 0;
    for (int c = 0; c < modelo.columnCount(); ++c)
        colunas += grade->columnWidth(c);
    ASSERT_LT(colunas + 60, larguraLivre) << "the screen is too narrow for this case";
    EXPECT_LE(colunas, grade->viewport()->width()) << d.width() << "x" << d.height();
}

} // namespace

} // namespace teste_tamanhotela
