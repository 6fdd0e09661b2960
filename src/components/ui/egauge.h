#pragma once
// Progress gauge drawn as a row of boxes, a solid bar or a stretched picture, with an
// optional percentage.
#include <QPixmap>
#include <QWidget>

enum class TEvGaugeBevel { bvLowered, bvNone, bvRaised };
enum class TEvGaugeStyle { gsBoxes, gsBar, gsImage };

class TEvGauge : public QWidget
{
    Q_OBJECT
public:
    explicit TEvGauge(QWidget* parent = nullptr);

    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool b);
    TEvGaugeBevel BevelStyle() const { return m_bevel; }
    void setBevelStyle(TEvGaugeBevel b);
    bool BorderSingle() const { return m_border; }
    void setBorderSingle(bool b);
    QColor BoxColor() const { return m_boxColor; }
    void setBoxColor(const QColor& c);
    QColor Color() const { return m_color; }
    void setColor(const QColor& c);
    int BoxNumber() const { return m_boxNumber; }
    void setBoxNumber(int n); // 2 to 100
    int BoxSpace() const { return m_boxSpace; }
    void setBoxSpace(int n); // 1 to 10
    TEvGaugeStyle GaugeStyle() const { return m_style; }
    void setGaugeStyle(TEvGaugeStyle s);
    QPixmap Image() const { return m_image; }
    void setImage(const QPixmap& pm);
    int Margin() const { return m_margin; }
    void setMargin(int n); // 0 to 9
    int MaxValue() const { return m_max; }
    void setMaxValue(int v); // kept above MinValue
    int MinValue() const { return m_min; }
    void setMinValue(int v); // kept below MaxValue
    int Progress() const { return m_progress; }
    void setProgress(int v); // clamped to the range
    bool ShowPercent() const { return m_showPercent; }
    void setShowPercent(bool b);

    void Add(int value);
    void Initialize(int min, int max);

    // Derived values of the drawing.
    int inset() const;
    int boxWidth() const;
    float fraction() const;
    int boxesShown() const;
    int barWidth(int pictureWidth) const;
    QString percentText() const;

    // Its own size: the gauge sizes itself (AutoSize) or keeps the size it was given.
    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void autoResize();
    void drawBar(QPainter& p);
    // Sets a value that the size and the drawing depend on.
    template <class T>
    void reshape(T& field, const T& v)
    {
        if (v == field)
            return;
        field = v;
        autoResize();
        update();
    }

    bool m_autoSize = true;
    TEvGaugeBevel m_bevel = TEvGaugeBevel::bvLowered;
    bool m_border = false;
    QColor m_boxColor = QColor(0, 0, 0x80);
    QColor m_color;
    int m_boxNumber = 20;
    int m_boxSpace = 1;
    TEvGaugeStyle m_style = TEvGaugeStyle::gsBoxes;
    QPixmap m_image;
    int m_margin = 1;
    int m_max = 100;
    int m_min = 0;
    int m_progress = 20;
    bool m_showPercent = false;
    bool m_resizing = false;
};
