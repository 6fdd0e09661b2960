#pragma once
// Annex XXVI's origin dialog: which kinds of acquisition ("C- Compras", "D - Doação", ...) the
// annex lists. It hands the print the entity and the ticked letters; none ticked lists every
// origin. Closed without "Imprimir", nothing prints.
#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QPushButton;
class TdmAnexos;

class TFrmAnexoXXVI : public QDialog
{
    Q_OBJECT
public:
    // `CodEMP` the annex screen's entity code ("0" all).
    TFrmAnexoXXVI(TdmAnexos* anexos, const QString& CodEMP, QWidget* parent = nullptr);

    QString MesATU;
    // In the order C, D, F, P, O, S, U, L, E, M, I.
    QList<QCheckBox*> Tipos;
    QPushButton* BtnImprimir = nullptr;

    // The letters ticked, in the boxes' order.
    QStringList OrigensMarcadas() const;
    void BtnImprimirClick();

private:
    TdmAnexos* m_anexos;
    QString m_codEmp;
};
