// The layout designer offscreen: the tree of bands and elements, an element's text, field,
// position, size, font and alignment edited through its controls, the drawing that follows
// and picks by a click, new and removed elements.
#include "annexes/ui/udesenhalayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_udesenhalayout {

using namespace orvek;
using relatorio::TipoElemento;

namespace {

// A title band of 10 mm with a text, a detail band of 5 mm with a field.
relatorio::LayoutRelatorio layoutDeTeste()
{
    relatorio::LayoutRelatorio l;
    l.nome = QStringLiteral("RelAnexoXX");
    relatorio::Banda titulo(relatorio::TipoBanda::Titulo, QStringLiteral("Titulo"), 10);
    relatorio::Elemento t;
    t.nome = QStringLiteral("ppTitulo");
    t.texto = QStringLiteral("Anexo XX");
    t.largura = 100;
    t.altura = 5;
    titulo.elementos.append(t);
    relatorio::Banda detalhe(relatorio::TipoBanda::Detalhe, QStringLiteral("Detalhe"), 5);
    relatorio::Elemento v;
    v.tipo = TipoElemento::Campo;
    v.nome = QStringLiteral("ppValor");
    v.campo = QStringLiteral("VALOR");
    v.x = 10;
    v.largura = 30;
    v.altura = 5;
    detalhe.elementos.append(v);
    l.bandas << titulo << detalhe;
    return l;
}

void digita(QLineEdit* ed, const QString& texto)
{
    ed->setFocus();
    ed->selectAll();
    QTest::keyClicks(ed, texto);
}

} // namespace

TEST(DesenhaLayout, TheTreeShowsTheBandsAndTheirElements)
{
    TFrmDesenhaLayout d(layoutDeTeste(), QStringLiteral("Anexo XX"));
    ASSERT_EQ(d.Arvore->topLevelItemCount(), 2);
    EXPECT_EQ(d.Arvore->topLevelItem(0)->text(0), QStringLiteral("Título"));
    EXPECT_EQ(d.Arvore->topLevelItem(1)->text(0), QStringLiteral("Detalhe"));
    ASSERT_EQ(d.Arvore->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(d.Arvore->topLevelItem(0)->child(0)->text(0), QStringLiteral("Texto: ppTitulo"));
    EXPECT_EQ(d.Arvore->topLevelItem(0)->child(0)->text(1), QStringLiteral("Anexo XX"));
    EXPECT_EQ(d.Arvore->topLevelItem(1)->child(0)->text(0), QStringLiteral("Campo: ppValor"));
    EXPECT_EQ(d.Arvore->topLevelItem(1)->child(0)->text(1), QStringLiteral("[VALOR]"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Layout - Anexo XX"));
}

TEST(DesenhaLayout, AnElementsTextPositionFontAndAlignmentChangeAndTheDrawingFollows)
{
    TFrmDesenhaLayout d(layoutDeTeste(), QStringLiteral("Anexo XX"));
    d.show();
    ASSERT_TRUE(d.selecionaElemento(QStringLiteral("ppTitulo")));
    EXPECT_EQ(d.EdTexto->text(), QStringLiteral("Anexo XX"));
    EXPECT_EQ(d.CbTipo->currentText(), QStringLiteral("Texto"));
    EXPECT_FALSE(d.EdCampo->isEnabled()) << "a text has no field";

    digita(d.EdTexto, QStringLiteral("Anexo XXI"));
    d.EdX->setValue(20);
    d.EdY->setValue(2);
    d.EdLargura->setValue(50);
    d.EdFonte->setValue(12);
    d.CkNegrito->setChecked(true);
    d.CbAlinhamento->setCurrentIndex(1);
    const relatorio::Elemento* e = const_cast<relatorio::LayoutRelatorio&>(d.layout()).elemento(QStringLiteral("ppTitulo"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->texto, QStringLiteral("Anexo XXI"));
    EXPECT_DOUBLE_EQ(e->x, 20);
    EXPECT_DOUBLE_EQ(e->y, 2);
    EXPECT_DOUBLE_EQ(e->largura, 50);
    EXPECT_DOUBLE_EQ(e->altura, 5);
    EXPECT_DOUBLE_EQ(e->fonte.tamanho, 12);
    EXPECT_TRUE(e->fonte.negrito);
    EXPECT_FALSE(e->fonte.italico);
    EXPECT_EQ(e->alinhamento, Qt::AlignHCenter | Qt::AlignVCenter) << "the vertical alignment is kept";
    EXPECT_EQ(d.Arvore->topLevelItem(0)->child(0)->text(1), QStringLiteral("Anexo XXI"));
    // 3 pixels a millimetre, below the title band's 16-pixel strip
    EXPECT_EQ(d.Visao->retanguloDe(e), QRect(60, 16 + 6, 150, 15));

    // A click on the field in the drawing picks it: the detail band starts below the
    // title band's strip and 10 mm, its field at 10 mm from the left.
    QTest::mouseClick(d.Visao, Qt::LeftButton, {}, QPoint(30 + 45, 16 + 30 + 16 + 7));
    ASSERT_NE(d.elementoAtual(), nullptr);
    EXPECT_EQ(d.elementoAtual()->nome, QStringLiteral("ppValor"));
    EXPECT_EQ(d.Arvore->currentItem()->text(0), QStringLiteral("Campo: ppValor"));
    EXPECT_EQ(d.EdCampo->text(), QStringLiteral("VALOR"));
    EXPECT_FALSE(d.EdTexto->isEnabled()) << "a field has no fixed text";

    // The title turned into a field of the pipeline.
    ASSERT_TRUE(d.selecionaElemento(QStringLiteral("ppTitulo")));
    d.CbTipo->setCurrentIndex(1);
    ASSERT_TRUE(d.EdCampo->isEnabled());
    digita(d.EdCampo, QStringLiteral("TITULO"));
    e = const_cast<relatorio::LayoutRelatorio&>(d.layout()).elemento(QStringLiteral("ppTitulo"));
    EXPECT_EQ(e->tipo, TipoElemento::Campo);
    EXPECT_EQ(e->campo, QStringLiteral("TITULO"));
    EXPECT_EQ(d.Arvore->topLevelItem(0)->child(0)->text(0), QStringLiteral("Campo: ppTitulo"));

    // The band's height.
    d.selecionaBanda(1);
    EXPECT_EQ(d.elementoAtual(), nullptr);
    d.EdAlturaBanda->setValue(8);
    EXPECT_DOUBLE_EQ(d.layout().banda(relatorio::TipoBanda::Detalhe)->altura, 8);
}

TEST(DesenhaLayout, NewTextAndFieldGoToTheChosenBandAndAnElementIsRemoved)
{
    TFrmDesenhaLayout d(layoutDeTeste(), QStringLiteral("Anexo XX"));
    d.selecionaBanda(1);
    d.BtnNovoTexto->click();
    d.selecionaBanda(1);
    d.BtnNovoCampo->click();
    const relatorio::Banda* detalhe = d.layout().banda(relatorio::TipoBanda::Detalhe);
    ASSERT_EQ(detalhe->elementos.size(), 3);
    EXPECT_EQ(detalhe->elementos[1].nome, QStringLiteral("Texto1"));
    EXPECT_EQ(detalhe->elementos[1].tipo, TipoElemento::Rotulo);
    EXPECT_EQ(detalhe->elementos[1].texto, QStringLiteral("Texto"));
    EXPECT_EQ(detalhe->elementos[2].nome, QStringLiteral("Campo1"));
    EXPECT_EQ(detalhe->elementos[2].tipo, TipoElemento::Campo);
    // the new field is the chosen element, waiting for its field's name
    ASSERT_NE(d.elementoAtual(), nullptr);
    EXPECT_EQ(d.elementoAtual()->nome, QStringLiteral("Campo1"));
    EXPECT_TRUE(d.EdCampo->text().isEmpty());

    ASSERT_TRUE(d.selecionaElemento(QStringLiteral("ppValor")));
    d.BtnExcluir->click();
    detalhe = d.layout().banda(relatorio::TipoBanda::Detalhe);
    ASSERT_EQ(detalhe->elementos.size(), 2);
    EXPECT_EQ(detalhe->elementos[0].nome, QStringLiteral("Texto1"));
    EXPECT_EQ(d.Arvore->topLevelItem(1)->childCount(), 2);
    EXPECT_EQ(d.elementoAtual(), nullptr);
    EXPECT_EQ(d.bandaAtual(), detalhe);
}

} // namespace teste_udesenhalayout
