/*
 * Shows eleven check boxes of acquisition kinds and prints the annex for the ticked ones. The
 * constructor ties each box to a letter of OrigensAquisicao() by position, and OrigensMarcadas
 * reads them back by the same position. MesATU has to be set by the caller before the print button
 * is pressed, since the constructor receives only the entity code.
 */
#include "annexes/ui/uanexoxxvi.h"

#include "annexes/anexospatrimonio.h"
#include "annexes/udmanexos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmAnexoXXVI::TFrmAnexoXXVI(TdmAnexos* anexos, const QString& CodEMP, QWidget* parent)
    : QDialog(parent), m_anexos(anexos), m_codEmp(CodEMP)
{
    setObjectName(QStringLiteral("FrmAnexoXXVI"));
    setWindowTitle(QStringLiteral("ZOV - EV"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Anexo XXVI"));
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    titulo->setFont(f);
    raiz->addWidget(titulo);
    auto* grupo = new QGroupBox(QStringLiteral(" Indicar Tipos de  Movimentos para Impressão "));
    auto* grade = new QGridLayout(grupo);
    const char* const textos[] = {"C- Compras",     "D - Doação",         "F - Fabricação Própria",  "P - Permuta",
                                  "O - Comodato",   "S - Desapropriação", "U - Usucapião",           "L - Locação",
                                  "E - Empréstimo", "M - Desmembramento", "I - Outras Incorporações"};
    // The captions, OrigensAquisicao() and Tipos share the index i, so all three must keep one
    // order. The grid fills downwards in sixes: i = 7 lands on row 1, column 1.
    for (int i = 0; i < 11; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(textos[i]));
        c->setObjectName(QStringLiteral("CheckTipo") + orvek::anexos::OrigensAquisicao().at(i));
        c->setChecked(i == 0);
        grade->addWidget(c, i % 6, i / 6);
        Tipos << c;
    }
    raiz->addWidget(grupo);
    BtnImprimir = new QPushButton(QStringLiteral("Imprimir"));
    raiz->addWidget(BtnImprimir);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmAnexoXXVI::BtnImprimirClick);
}

QStringList TFrmAnexoXXVI::OrigensMarcadas() const
{
    QStringList r;
    for (int i = 0; i < Tipos.size(); ++i)
        if (Tipos.at(i)->isChecked())
            r << orvek::anexos::OrigensAquisicao().at(i);
    return r;
}

void TFrmAnexoXXVI::BtnImprimirClick()
{
    // Without a module nothing prints, yet the dialog still closes as accepted.
    if (m_anexos)
        m_anexos->ImprimirAnexoXXVI(MesATU, m_codEmp, OrigensMarcadas());
    accept();
}
