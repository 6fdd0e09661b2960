/*
 * Turns blue-green-red colour numbers into Qt colours, then applies them to a grid as alternating
 * row backgrounds or as the selection palette.
 */
#include "tools/ui/coresgrade.h"

#include <QAbstractItemView>

namespace orvek::tools {

QColor CorBgr(unsigned bgr)
{
    // The lowest byte is red: 0x9CDEF7 gives red 0xF7, green 0xDE, blue 0x9C.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

LinhasAlternadas::LinhasAlternadas(QObject* parent, unsigned impar, unsigned par, bool pinta)
    : QIdentityProxyModel(parent), m_impar(CorBgr(impar)), m_par(CorBgr(par)), m_pinta(pinta)
{
}

QVariant LinhasAlternadas::data(const QModelIndex& index, int role) const
{
    if (role == Qt::ForegroundRole)
        return QColor(Qt::black);
    // Rows count from 0, so row 0 takes m_impar.
    if (role == Qt::BackgroundRole && m_pinta)
        return index.row() % 2 == 0 ? m_impar : m_par;
    return QIdentityProxyModel::data(index, role);
}

void CorSelecao(QAbstractItemView* grade, unsigned bgr)
{
    QPalette p = grade->palette();
    p.setColor(QPalette::Highlight, CorBgr(bgr));
    p.setColor(QPalette::HighlightedText, Qt::black);
    grade->setPalette(p);
}

} // namespace orvek::tools
