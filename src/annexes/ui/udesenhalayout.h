#pragma once
// The layout designer of the report-layout manager: the layout's bands and their elements in a
// tree, the chosen one's properties beside it (a text or a field, position and size in mm, font,
// alignment; a band's height), and the page drawn as it is laid out, band under band, where a
// click picks the element under it. "Novo Texto" and "Novo Campo" add an element to the chosen
// band, "Excluir Elemento" removes the chosen one. Nothing is stored here: the manager checks
// the edited layout with the report layer's reader before it keeps it.
#include "app/relatorio/modelo.h"

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The drawing of a layout, band under band, at a fixed number of pixels per millimetre.
class TVisaoLayout : public QWidget
{
    Q_OBJECT
public:
    explicit TVisaoLayout(QWidget* parent = nullptr);

    static constexpr double PixelsPorMm = 3.0;
    static constexpr int AlturaTituloBanda = 16; // the strip with the band's name, in pixels

    void defineLayout(const orvek::relatorio::LayoutRelatorio* layout);
    void defineSelecionado(const orvek::relatorio::Elemento* e);
    // The band and element drawn at a point (the innermost element of a region), or nullptrs.
    struct Achado
    {
        orvek::relatorio::Banda* banda = nullptr;
        orvek::relatorio::Elemento* elemento = nullptr;
    };
    Achado em(const QPoint& ponto) const;
    // Where an element is drawn, in pixels of this widget (empty when it is not drawn).
    QRect retanguloDe(const orvek::relatorio::Elemento* e) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void clicado(orvek::relatorio::Banda* banda, orvek::relatorio::Elemento* elemento);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    // Each band drawn: its area in pixels, the strip above it included.
    struct Desenho
    {
        orvek::relatorio::Banda* banda;
        QString titulo;
        QRect area;
    };
    QList<Desenho> desenhos() const;

    const orvek::relatorio::LayoutRelatorio* m_layout = nullptr;
    const orvek::relatorio::Elemento* m_selecionado = nullptr;
};

class TFrmDesenhaLayout : public QDialog
{
    Q_OBJECT
public:
    TFrmDesenhaLayout(const orvek::relatorio::LayoutRelatorio& layout, const QString& nome, QWidget* parent = nullptr);

    // The layout as the user left it.
    const orvek::relatorio::LayoutRelatorio& layout() const { return m_layout; }

    QTreeWidget* Arvore = nullptr;
    TVisaoLayout* Visao = nullptr;
    QLabel* LbTipo = nullptr;
    QComboBox* CbTipo = nullptr; // "Texto" or "Campo" (other kinds keep theirs)
    QLineEdit* EdTexto = nullptr;
    QLineEdit* EdCampo = nullptr;
    QDoubleSpinBox* EdX = nullptr;
    QDoubleSpinBox* EdY = nullptr;
    QDoubleSpinBox* EdLargura = nullptr;
    QDoubleSpinBox* EdAltura = nullptr;
    QDoubleSpinBox* EdFonte = nullptr;
    QCheckBox* CkNegrito = nullptr;
    QCheckBox* CkItalico = nullptr;
    QComboBox* CbAlinhamento = nullptr; // "Esquerda", "Centro", "Direita"
    QDoubleSpinBox* EdAlturaBanda = nullptr;
    QPushButton* BtnNovoTexto = nullptr;
    QPushButton* BtnNovoCampo = nullptr;
    QPushButton* BtnExcluir = nullptr;
    QPushButton* BtnFechar = nullptr;

    // Picks the element of that name (false when the layout has none), or a band by its row.
    bool selecionaElemento(const QString& nome);
    void selecionaBanda(int indice);
    orvek::relatorio::Elemento* elementoAtual() const { return m_elemento; }
    orvek::relatorio::Banda* bandaAtual() const { return m_banda; }

    void NovoElemento(orvek::relatorio::TipoElemento tipo);
    void ExcluirElemento();

private:
    void montaArvore();
    void escolhe(orvek::relatorio::Banda* banda, orvek::relatorio::Elemento* elemento);
    void mostraPropriedades();
    void aplica();
    QString nomeNovo(const QString& base) const;

    orvek::relatorio::LayoutRelatorio m_layout;
    orvek::relatorio::Banda* m_banda = nullptr;
    orvek::relatorio::Elemento* m_elemento = nullptr;
    bool m_mostrando = false;
};
