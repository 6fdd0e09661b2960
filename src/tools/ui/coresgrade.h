#pragma once
// The grid colours of the court-side tools. Delphi colours are written blue-green-red
// ($E6EFEF); CorBgr gives the same colour as Qt reads it.
#include <QColor>
#include <QIdentityProxyModel>

class QAbstractItemView;

namespace orvek::tools {

QColor CorBgr(unsigned bgr);

// Rows painted by record number (the first row is odd), black text.
class LinhasAlternadas : public QIdentityProxyModel
{
public:
    explicit LinhasAlternadas(QObject* parent, unsigned impar = 0xE6EFEF, unsigned par = 0xEFF7F7, bool pinta = true);
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QColor m_impar, m_par;
    bool m_pinta;
};

// The selected or focused cell's colour, with black text.
void CorSelecao(QAbstractItemView* grade, unsigned bgr = 0x9CDEF7);

} // namespace orvek::tools
