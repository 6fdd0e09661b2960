#include "app/ui/modoformulario.h"

#include "components/ui/edbnum.h"
#include "components/ui/efoccol.h"
#include "components/ui/evdateeditbase.h"
#include "components/ui/expstyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTableView>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

namespace orvek::app {

QColor CorVisualizacao()
{
    return TEvXPStyle::bgr(0xE8E8E8);
}
QColor CorGrade()
{
    return TEvXPStyle::bgr(0xE6EFEF);
}
QColor CorJanela()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}
QColor CorBotao()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

namespace {

enum class Tipo {
    Nenhum,
    EditDados,   // bound line edit
    GrupoDados,  // bound radio group
    ComboDados,  // bound combo box
    Marcacao,    // check box, bound or not
    DataHora,    // date-time picker
    Numerico,    // spin box
    MemoDados,   // bound memo
    Memo,        // plain memo
    Mascara,     // plain masked edit
    Edit,        // plain edit
    DataEv,      // the components' date edits
    NumeroEv,    // the components' number edit
    Combo,       // plain combo box
    BotaoRapido, // tool (speed) button
    Grade,       // grid
    BotaoSalvar, // push button named BTNOK or BTNCANCEL
    Botao,       // any other push button
};

enum class Modo { Visualizar, Editar };

bool ligado(const QWidget* w)
{
    return !w->property(kPropriedadeCampo).toString().isEmpty();
}

bool ehMemo(const QWidget* w)
{
    return qobject_cast<const QPlainTextEdit*>(w)
           || (qobject_cast<const QTextEdit*>(w) && !qobject_cast<const QTextBrowser*>(w));
}

// The components' edits derive from QLineEdit, so they are told apart first.
Tipo tipoDe(const QWidget* w)
{
    if (qobject_cast<const TEvDateEditBase*>(w))
        return Tipo::DataEv;
    if (qobject_cast<const TEvDBNumEdit*>(w))
        return Tipo::NumeroEv;
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        if (ligado(w))
            return Tipo::EditDados;
        return e->inputMask().isEmpty() ? Tipo::Edit : Tipo::Mascara;
    }
    if (qobject_cast<const QGroupBox*>(w))
        return ligado(w) ? Tipo::GrupoDados : Tipo::Nenhum;
    if (qobject_cast<const QComboBox*>(w))
        return ligado(w) ? Tipo::ComboDados : Tipo::Combo;
    if (qobject_cast<const QCheckBox*>(w))
        return Tipo::Marcacao;
    if (qobject_cast<const QDateTimeEdit*>(w))
        return Tipo::DataHora;
    if (qobject_cast<const QAbstractSpinBox*>(w))
        return Tipo::Numerico;
    if (ehMemo(w))
        return ligado(w) ? Tipo::MemoDados : Tipo::Memo;
    if (qobject_cast<const QToolButton*>(w))
        return Tipo::BotaoRapido;
    if (qobject_cast<const QTableView*>(w))
        return Tipo::Grade;
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
        const QString nome = w->objectName().toUpper();
        if (nome == u"BTNOK" || nome == u"BTNCANCEL")
            return Tipo::BotaoSalvar;
        // the lookup button beside a field fills the record, the view button beside an
        // attachment shows the file just chosen: they work with the field, while the record is
        // typed, as a tool button does
        return b->text() == u"..." || b->text() == u"Ver" ? Tipo::BotaoRapido : Tipo::Botao;
    }
    return Tipo::Nenhum;
}

// Controls whose children are their own parts (the line edit inside a spin box, the button of
// a date edit, the scroll bars of a view), not controls of the form.
bool temPartesProprias(const QWidget* w)
{
    if (qobject_cast<const QScrollArea*>(w))
        return false;
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractButton*>(w)
           || qobject_cast<const QTabBar*>(w) || qobject_cast<const QCalendarWidget*>(w);
}

// The control's background in every state: a closed field must look closed whether or not
// the platform paints disabled controls with their own colours. An open form's field that the
// screen itself closes (a date only one type of document takes) is drawn closed too, never in
// the colour of a field that takes typing.
void pinta(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    const QColor fechado = cor == CorJanela() ? CorVisualizacao() : cor;
    for (const auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor c = grupo == QPalette::Disabled ? fechado : cor;
        p.setColor(grupo, QPalette::Base, c);
        if (qobject_cast<QComboBox*>(w))
            p.setColor(grupo, QPalette::Button, c);
    }
    // the record is read in view mode: its text stays legible on the grey
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6D, 0x6D, 0x6D));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x6D, 0x6D, 0x6D));
    w->setPalette(p);
}

// Enabled state before the colour: closing the focused control moves the focus, and the focus
// colour hands the control's previous palette back as it leaves.
void define(QWidget* w, bool habilitado, const QColor& cor = QColor())
{
    w->setEnabled(habilitado);
    if (cor.isValid())
        pinta(w, cor);
}

void limpa(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->clear();
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->clear();
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->clear();
}

void aplica(QWidget* w, Tipo tipo, Modo modo)
{
    const int tag = evTag(w);
    const bool ver = modo == Modo::Visualizar;
    switch (tipo) {
    case Tipo::Nenhum:
        return;
    case Tipo::EditDados:
    case Tipo::DataHora:
    case Tipo::DataEv:
        if (!ver && tag == kTagIgnorar)
            return;
        define(w, !ver, ver ? CorVisualizacao() : CorJanela());
        return;
    case Tipo::ComboDados:
    case Tipo::Numerico:
    case Tipo::MemoDados:
    case Tipo::NumeroEv:
        define(w, !ver, ver ? CorVisualizacao() : CorJanela());
        return;
    case Tipo::GrupoDados:
    case Tipo::Marcacao:
    case Tipo::BotaoRapido:
        define(w, !ver);
        return;
    case Tipo::Memo:
        if (tag == kTagIgnorar)
            return;
        define(w, !ver, ver ? CorVisualizacao() : CorJanela());
        limpa(w);
        return;
    case Tipo::Mascara:
        define(w, !ver, ver ? CorVisualizacao() : CorJanela());
        limpa(w);
        return;
    case Tipo::Edit:
        if (!ver && tag == kTagIgnorar)
            return;
        define(w, !ver, ver ? CorVisualizacao() : CorJanela());
        limpa(w);
        return;
    case Tipo::Combo:
        define(w, !ver, ver ? CorVisualizacao() : CorJanela());
        if (ver)
            static_cast<QComboBox*>(w)->setCurrentIndex(-1);
        return;
    case Tipo::Grade: {
        if (!ver && tag == kTagGradeFixa)
            return;
        // the list grid works in view mode, a detail grid (Tag 2) in edit mode
        const bool habilitada = (tag == kTagInverso) != ver;
        QColor cor = habilitada ? CorGrade() : CorBotao();
        if (tag == kTagCorGrade)
            cor = habilitada ? CorBotao() : CorGrade();
        define(w, habilitada, cor);
        return;
    }
    case Tipo::BotaoSalvar:
        define(w, (tag == kTagInverso) == ver);
        return;
    case Tipo::Botao:
        define(w, (tag == kTagInverso) != ver);
        return;
    }
}

void percorre(QWidget* pai, Modo modo)
{
    const QList<QWidget*> filhos = pai->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : filhos) {
        if (w->isWindow())
            continue; // another form (a pop-up, a dialog) has its own mode
        const Tipo tipo = tipoDe(w);
        if (tipo != Tipo::Nenhum)
            aplica(w, tipo, modo);
        else if (!temPartesProprias(w))
            percorre(w, modo);
    }
}

} // namespace

void BloqueiaCampos(QWidget* Formulario)
{
    if (Formulario)
        percorre(Formulario, Modo::Visualizar);
}

void LiberaCampos(QWidget* Formulario)
{
    if (Formulario)
        percorre(Formulario, Modo::Editar);
}

} // namespace orvek::app
