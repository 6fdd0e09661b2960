/*
 * Paints the icons at run time with QPainter, so they are not loaded from image files. Each
 * drawing starts from the transparent pixmap that novo returns and turns antialiasing on; the
 * square icons place their shapes as fractions of the side asked for, so one routine serves
 * several sizes. The file kind picture goes from name to index through TDMImagens, from index to
 * label and colour through tipoDoIndice, and then onto a painted page. The drop area picture calls
 * that same routine for its sample page. Nothing is cached here: a call paints a new pixmap.
 */
#include "fileicons.h"

#include "docflow/tramova/dmimagens.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

namespace fileicons {

namespace {

// rotulo points at a string literal, so a Tipo can be copied freely and has nothing to free.
struct Tipo
{
    const char* rotulo;
    QColor cor;
};

// The case numbers have to match the index that TDMImagens::TipoArquivo returns; if that order
// changes, files get a different kind's label and colour with no error. An index without a case
// falls to the default, a grey band with no text.
Tipo tipoDoIndice(int i)
{
    switch (i) {
    case 0:
        return {"AI", QColor(0xF7, 0x7F, 0x00)};
    case 1:
        return {"AVI", QColor(0x6A, 0x1B, 0x9A)};
    case 2:
        return {"CSS", QColor(0x15, 0x65, 0xC0)};
    case 3:
        return {"CSV", QColor(0x2E, 0x7D, 0x32)};
    case 4:
        return {"DOC", QColor(0x1E, 0x55, 0xB3)};
    case 5:
        return {"EXE", QColor(0x45, 0x5A, 0x64)};
    case 6:
        return {"HTML", QColor(0xE6, 0x51, 0x00)};
    case 7:
        return {"ISO", QColor(0x54, 0x6E, 0x7A)};
    case 8:
        return {"JPG", QColor(0x00, 0x83, 0x8F)};
    case 9:
        return {"JS", QColor(0xF9, 0xA8, 0x25)};
    case 10:
        return {"JSON", QColor(0x5D, 0x40, 0x37)};
    case 11:
        return {"MP3", QColor(0xAD, 0x14, 0x57)};
    case 12:
        return {"MP4", QColor(0x6A, 0x1B, 0x9A)};
    case 13:
        return {"PDF", QColor(0xD3, 0x2F, 0x2F)};
    case 14:
        return {"PNG", QColor(0x00, 0x89, 0x7B)};
    case 15:
        return {"PPT", QColor(0xD8, 0x43, 0x15)};
    case 16:
        return {"PSD", QColor(0x02, 0x77, 0xBD)};
    case 17:
        return {"RTF", QColor(0x39, 0x49, 0xAB)};
    case 18:
        return {"SVG", QColor(0xEF, 0x6C, 0x00)};
    case 19:
        return {"TXT", QColor(0x61, 0x61, 0x61)};
    case 21:
        return {"XLS", QColor(0x1B, 0x5E, 0x20)};
    case 22:
        return {"XML", QColor(0x00, 0x69, 0x5C)};
    case 23:
        return {"ZIP", QColor(0x79, 0x55, 0x48)};
    default:
        return {"", QColor(0x90, 0xA4, 0xAE)};
    }
}

QPixmap novo(int l, int a)
{
    QPixmap p(l, a);
    // A new QPixmap has undefined content, so without this fill the area around the shapes could
    // show leftover pixels.
    p.fill(Qt::transparent);
    return p;
}

// The round badge of the remove and done marks: a disc of the mark's colour, after which the
// painter holds the white pen the mark is drawn with.
void selo(QPainter& g, int lado, const QColor& cor)
{
    g.setPen(Qt::NoPen);
    g.setBrush(cor);
    g.drawEllipse(QRectF(1, 1, lado - 2, lado - 2));
    // The pen grows with the icon but never goes below 1.5: side 18 gives 2.25, side 12 or less
    // gives 1.5.
    g.setPen(QPen(Qt::white, qMax(1.5, lado / 8.0), Qt::SolidLine, Qt::RoundCap));
}

} // namespace

QPixmap TipoArquivo(const QString& nomeArquivo, int lado)
{
    const Tipo t = tipoDoIndice(TDMImagens::TipoArquivo(nomeArquivo));
    QPixmap p = novo(lado, lado);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Side 64 gives a page 46.08 wide that starts at x 8.96, with a fold of 13.824.
    const qreal w = lado * 0.72, x = (lado - w) / 2, dobra = w * 0.3;
    QPainterPath folha;
    folha.moveTo(x, 1);
    folha.lineTo(x + w - dobra, 1);
    folha.lineTo(x + w, 1 + dobra);
    folha.lineTo(x + w, lado - 1);
    folha.lineTo(x, lado - 1);
    folha.closeSubpath();
    g.setPen(QPen(QColor(0xB0, 0xB8, 0xC0), 1));
    g.setBrush(Qt::white);
    g.drawPath(folha);
    g.setBrush(QColor(0xDD, 0xE2, 0xE6));
    g.drawPolygon(QPolygonF{QPointF(x + w - dobra, 1), QPointF(x + w - dobra, 1 + dobra), QPointF(x + w, 1 + dobra)});
    // The band sticks out of the page by 8 percent of the side at each end: at side 64 it runs
    // from x 3.84 to 60.16 and from y 33.28 to 52.48.
    const QRectF faixa(x - lado * 0.08, lado * 0.52, w + lado * 0.16, lado * 0.3);
    g.setPen(Qt::NoPen);
    g.setBrush(t.cor);
    g.drawRoundedRect(faixa, 2, 2);
    QFont f = g.font();
    f.setBold(true);
    // Four-letter labels such as HTML take the smaller factor to stay inside the band. Side 36
    // gives 8 pixels for PDF and 7 for HTML; at side 24 PDF would get 5, so the floor of 6
    // applies.
    f.setPixelSize(qMax(6, int(lado * (qstrlen(t.rotulo) > 3 ? 0.2 : 0.24))));
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(faixa, Qt::AlignCenter, QString::fromLatin1(t.rotulo));
    return p;
}

QPixmap Pasta(int lado)
{
    QPixmap p = novo(lado, lado);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0xC8, 0x8A, 0x12), 1));
    g.setBrush(QColor(0xF2, 0xB6, 0x3A));
    // The tab spans 0.22 to 0.42 of the side and is drawn first, because the body starts at 0.32
    // and has to cover its lower half.
    g.drawRoundedRect(QRectF(1, lado * 0.22, lado * 0.45, lado * 0.2), 2, 2);
    g.setBrush(QColor(0xFF, 0xCA, 0x5C));
    g.drawRoundedRect(QRectF(1, lado * 0.32, lado - 2, lado * 0.55), 2, 2);
    return p;
}

QPixmap Editar(int lado)
{
    QPixmap p = novo(lado, lado);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x3C, 0x6E, 0xB4), qMax(2.0, lado / 6.0), Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(lado * 0.2, lado * 0.8), QPointF(lado * 0.8, lado * 0.2));
    g.setPen(QPen(QColor(0x3C, 0x3C, 0x3C), 1));
    g.drawLine(QPointF(lado * 0.1, lado * 0.92), QPointF(lado * 0.35, lado * 0.92));
    return p;
}

QPixmap Excluir(int lado)
{
    QPixmap p = novo(lado, lado);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0xC6, 0x28, 0x28), 1.2));
    g.setBrush(QColor(0xEF, 0x53, 0x50));
    g.drawRect(QRectF(lado * 0.25, lado * 0.3, lado * 0.5, lado * 0.62));
    g.drawLine(QPointF(lado * 0.15, lado * 0.2), QPointF(lado * 0.85, lado * 0.2));
    g.drawLine(QPointF(lado * 0.4, lado * 0.1), QPointF(lado * 0.6, lado * 0.1));
    return p;
}

QPixmap Remover(int lado)
{
    QPixmap p = novo(lado, lado);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    selo(g, lado, QColor(0xE5, 0x39, 0x35));
    // selo must run before the strokes: its disc would cover them, and it leaves the white pen
    // they use.
    g.drawLine(QPointF(lado * 0.32, lado * 0.32), QPointF(lado * 0.68, lado * 0.68));
    g.drawLine(QPointF(lado * 0.68, lado * 0.32), QPointF(lado * 0.32, lado * 0.68));
    return p;
}

QPixmap Ok(int lado)
{
    QPixmap p = novo(lado, lado);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    selo(g, lado, QColor(0x43, 0xA0, 0x47));
    // A polyline is neither closed nor filled, so the green brush that selo leaves set has no
    // effect on the mark.
    g.drawPolyline(
        QPolygonF{QPointF(lado * 0.28, lado * 0.52), QPointF(lado * 0.45, lado * 0.68), QPointF(lado * 0.72, lado * 0.36)});
    return p;
}

QPixmap Voltar(int lado)
{
    QPixmap p = novo(lado, lado);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x3C, 0x3C, 0x3C), qMax(1.5, lado / 8.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawLine(QPointF(lado * 0.2, lado * 0.5), QPointF(lado * 0.85, lado * 0.5));
    // The middle point is also the left end of the shaft, so head and shaft meet at the tip; move
    // both together.
    g.drawPolyline(
        QPolygonF{QPointF(lado * 0.45, lado * 0.22), QPointF(lado * 0.2, lado * 0.5), QPointF(lado * 0.45, lado * 0.78)});
    return p;
}

// Offsets from the centre are fixed pixels, not fractions: the page starts 80 above the middle and
// the text box ends 82 below it, so a height under 164 cuts the picture. Height 300 puts the page
// at y 70 to 134, the arrow at 152 to 182 and the text from 192.
QPixmap SoltarArquivos(int largura, int altura)
{
    QPixmap p = novo(largura, altura);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0xB0, 0xBE, 0xC5), 2, Qt::DashLine));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(QRectF(4, 4, largura - 8, altura - 8), 12, 12);
    const QPixmap doc = TipoArquivo(QStringLiteral("x.pdf"), 64);
    g.drawPixmap((largura - 64) / 2, altura / 2 - 80, doc);
    g.setPen(QPen(QColor(0x60, 0x7D, 0x8B), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal cx = largura / 2.0, y0 = altura / 2.0 + 2;
    g.drawLine(QPointF(cx, y0), QPointF(cx, y0 + 30));
    g.drawPolyline(QPolygonF{QPointF(cx - 10, y0 + 20), QPointF(cx, y0 + 30), QPointF(cx + 10, y0 + 20)});
    QFont f = g.font();
    f.setPixelSize(13);
    g.setFont(f);
    g.setPen(QColor(0x54, 0x6E, 0x7A));
    g.drawText(QRectF(0, y0 + 40, largura, 40), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Arraste os arquivos para cá"));
    return p;
}

} // namespace fileicons
