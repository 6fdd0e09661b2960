#include "app/ui/cadastro/vinculocampos.h"

#include "app/ui/cadastro/valoresdigitados.h"

#include "app/dataset/clientdataset.h"
#include "app/shared/erros.h"
#include "app/shared/excecao.h"
#include "app/ui/modoformulario.h"
#include "components/ui/evfocus.h"

#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <algorithm>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// The item a list box gets for a row's value that none of its entries is.
constexpr int kItemDaLinha = Qt::UserRole + 71;

bool inteiro(const DsField& f)
{
    return f.type == fb::SqlType::SmallInt || f.type == fb::SqlType::Integer || f.type == fb::SqlType::BigInt;
}

// The date of a text of the mask 99/99/9999: only a complete, real date counts.
QDate dataDigitada(const QString& texto)
{
    static const QRegularExpression completa(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    if (!completa.match(texto).hasMatch())
        return QDate();
    return QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
}

bool semDigitos(QString texto)
{
    texto.remove(QLatin1Char('/'));
    return texto.trimmed().isEmpty();
}

// The text of a masked edit holds nothing typed: only the mask's separators.
bool semConteudo(const QString& texto)
{
    return std::none_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// A stored value the masked edit ed, showing it, has put out of place: one written with separators
// of its own ("1.1.1.2.50.1.1") that is neither the edit's text nor its start ("1112.50" of a code).
// A value of digits only is one the mask merely lays out.
bool foraDaMascara(const QLineEdit& ed, const QString& t)
{
    const bool separadores = std::any_of(t.cbegin(), t.cend(), [](QChar c) { return !c.isLetterOrNumber(); });
    return separadores && !semConteudo(t) && ed.text() != t && !ed.displayText().startsWith(t);
}

} // namespace

bool MascaraCompleta(const QLineEdit& ed)
{
    const QString mascara = ed.inputMask();
    if (mascara.isEmpty())
        return true;
    // the positions of the mask, optional ones too ("99/9999"), each filled: "03/____" is no month
    // and year
    const qsizetype ponto = mascara.lastIndexOf(QLatin1Char(';'));
    const QString m = ponto >= 0 ? mascara.left(ponto) : mascara;
    const QChar branco = ponto >= 0 && ponto + 1 < mascara.size() ? mascara.at(ponto + 1) : QChar(u' ');
    const QString t = ed.displayText();
    static const QString entradas = QStringLiteral("AaNnXx90Dd#HhBb");
    qsizetype pos = 0;
    bool preenchida = false;
    bool vazia = false;
    for (qsizetype k = 0; k < m.size(); ++k) {
        const QChar c = m.at(k);
        if (c == u'>' || c == u'<' || c == u'!')
            continue;
        if (c == u'\\') {
            ++k;
            ++pos;
            continue;
        }
        if (entradas.contains(c)) {
            const QChar d = pos < t.size() ? t.at(pos) : branco;
            (d == branco ? vazia : preenchida) = true;
        }
        ++pos;
    }
    // an empty box is no box filled in part; a filled one, as its mask takes it
    return !preenchida || (!vazia && ed.hasAcceptableInput());
}

VinculoCampos::VinculoCampos(TClientDataSet& cds, QObject* parent) : QObject(parent), m_cds(cds)
{
    // a confirmation without leaving a date edit writes what it holds first; a box holding a
    // value of none of its kind stops the post, whichever save runs it
    m_cds.addEditorLink(this, [this] {
        gravaDatas();
        confereValores();
    });
    auto refaz = [this] {
        if (!m_gravando)
            atualiza();
    };
    // another row, another state or a re-read: what was typed and not written is gone
    auto recomeca = [this] {
        if (m_gravando)
            return;
        for (Vinculo& v : m_vinculos)
            v.digitado = v.aguardaSaida = v.incompleto = v.textoDigitado = v.textoRecusado = false;
        atualiza();
    };
    connect(&m_cds, &TClientDataSet::dataReset, this, recomeca);
    connect(&m_cds, &TClientDataSet::currentChanged, this, recomeca);
    connect(&m_cds, &TClientDataSet::rowChanged, this, refaz);
    connect(&m_cds, &TClientDataSet::stateChanged, this, recomeca);
}

void VinculoCampos::adiciona(QWidget* w, const QString& campo, Tipo tipo, const QStringList& valores)
{
    w->setProperty(kPropriedadeCampo, campo);
    Vinculo v;
    v.w = w;
    v.campo = campo;
    v.tipo = tipo;
    v.valores = valores;
    m_vinculos.append(v);
    mostra(m_vinculos.last());
}

void VinculoCampos::grava(const QString& campo, const QString& texto)
{
    if (!m_cds.active())
        return;
    m_gravando = true;
    try {
        const int i = m_cds.fieldIndex(campo);
        if (i >= 0) {
            const DsField& f = m_cds.field(i);
            // an emptied control empties the field, as a data-aware edit does
            m_cds.setValue(campo, texto.trimmed().isEmpty() ? fb::Value() : fromVariant(QVariant(texto), f));
        }
    } catch (const std::exception&) {
        // a text that is not yet a number or a date keeps the row's value; the validators
        // let only such texts through while they are being typed
    }
    m_gravando = false;
}

void VinculoCampos::texto(QLineEdit* ed, const QString& campo, RegraValor regra, const QStringList& especiais,
                          const QString& mensagem)
{
    DefineRegraValor(ed, regra, especiais, mensagem);
    texto(ed, campo);
}

void VinculoCampos::texto(QLineEdit* ed, const QString& campo)
{
    connect(ed, &QLineEdit::textEdited, this, [this, ed, campo](const QString& t) {
        Vinculo* v = vinculoDe(ed);
        if (v) {
            v->incompleto = false;
            v->textoDigitado = true;
            v->textoRecusado = false;
        }
        // an emptied masked edit holds only its separators: the field is emptied
        if (!ed->inputMask().isEmpty() && semConteudo(t)) {
            grava(campo, QString());
            return;
        }
        if (ed->inputMask().isEmpty() || MascaraCompleta(*ed)) {
            // a text of none of the box's kind ("12a3", "2O26") leaves the row as it was read: the
            // list never shows a part of it as the value, and Confirmar refuses it by name
            const int i = m_cds.active() ? m_cds.fieldIndex(campo) : -1;
            if (i >= 0 && !m_cds.isEmpty()
                && MotivoRecusaDoValor(ed->text(), RegraDoCampo(ed, m_cds.field(i)), m_cds.field(i),
                                       ed->property("regraValorEspeciais").toStringList())) {
                m_gravando = true;
                try {
                    m_cds.setValue(campo, m_cds.storedValue(campo));
                } catch (const std::exception&) {
                }
                m_gravando = false;
                if (v) {
                    v->textoRecusado = true;
                    v->valorAoRecusar = m_cds.value(campo).toStringOrEmpty();
                }
                return;
            }
            grava(campo, t);
            return;
        }
        // a masked edit not filled to its mask holds no value; one filled in part is refused by
        // name on Confirmar, never stored as something else
        grava(campo, QString());
        if (v && !semConteudo(t))
            v->incompleto = true;
    });
    // a masked edit takes the digits typed wherever a click, Tab or a lookup left the cursor
    EvFocus::followDateEntryRules(ed);
    adiciona(ed, campo, Tipo::Texto);
}

QWidget* VinculoCampos::mascaraIncompleta() const
{
    for (const Vinculo& v : m_vinculos)
        if (v.incompleto && v.w && v.w->isEnabled())
            return v.w;
    return nullptr;
}

void VinculoCampos::configura(Vinculo& v)
{
    // The field's type and size are known once the dataset has opened.
    if (v.configurado || !m_cds.active() || v.tipo != Tipo::Texto || !v.w)
        return;
    const int i = m_cds.fieldIndex(v.campo);
    if (i < 0)
        return;
    v.configurado = true;
    auto* ed = static_cast<QLineEdit*>(v.w.data());
    const DsField& f = m_cds.field(i);
    // An amount, a whole number, a month or a year keeps what is typed, letters too: Confirmar
    // refuses it naming the field (valoresdigitados.h), where a validator would drop the letter
    // without a word.
    if (TemRegraValor(ed))
        return;
    if (f.size > 0 && ed->inputMask().isEmpty())
        ed->setMaxLength(f.size);
}

void VinculoCampos::data(QLineEdit* ed, const QString& campo)
{
    ed->setInputMask(QStringLiteral("99/99/9999"));
    // Typing only marks the edit; the field is written when the edit is left or the row is
    // confirmed, so a date passing through other real dates as it is typed never lands.
    connect(ed, &QLineEdit::textEdited, this, [this, ed] {
        if (Vinculo* v = vinculoDe(ed))
            v->digitado = true;
    });
    // Enter on a complete text counts as leaving the edit
    connect(ed, &QLineEdit::editingFinished, this, [this, ed] { saiDaData(ed); });
    ed->installEventFilter(this);
    // the typed digits land wherever the click, Tab or a lookup left the cursor
    EvFocus::followDateEntryRules(ed);
    adiciona(ed, campo, Tipo::Data);
}

VinculoCampos::Vinculo* VinculoCampos::vinculoDe(const QObject* w)
{
    for (Vinculo& v : m_vinculos)
        if (v.w == w)
            return &v;
    return nullptr;
}

bool VinculoCampos::gravaData(Vinculo& v)
{
    auto* ed = static_cast<QLineEdit*>(v.w.data());
    const QString t = ed->text();
    const bool vazio = semDigitos(t);
    if (!vazio && !dataDigitada(t).isValid())
        return false;
    v.digitado = false;
    if (!m_cds.active() || m_cds.fieldIndex(v.campo) < 0)
        return true;
    const DsField& f = m_cds.field(m_cds.fieldIndex(v.campo));
    m_gravando = true;
    try {
        // an emptied edit empties the field
        m_cds.setValue(v.campo, vazio ? fb::Value() : fromVariant(QVariant(t), f));
    } catch (...) {
        m_gravando = false;
        throw;
    }
    m_gravando = false;
    return true;
}

// The refusal is the error translation's own text for a date the field cannot take.
ErroBancoDados VinculoCampos::recusa(Vinculo& v)
{
    auto* ed = static_cast<QLineEdit*>(v.w.data());
    if (ed) {
        ed->setFocus();
        ed->selectAll();
    }
    return ErroBancoDados(QStringLiteral("'%1' is not a valid date").arg(ed ? ed->text() : QString()));
}

bool VinculoCampos::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        if (Vinculo* v = vinculoDe(o); v && v->tipo == Tipo::Texto)
            devolveMascara(*v, *static_cast<QKeyEvent*>(e));
        return QObject::eventFilter(o, e);
    }
    if (e->type() != QEvent::FocusOut)
        return QObject::eventFilter(o, e);
    const auto razao = static_cast<QFocusEvent*>(e)->reason();
    // a message box or a menu takes the focus for a moment: the user has not left the edit
    if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason)
        return QObject::eventFilter(o, e);
    completaMascara(o);
    saiDaData(o);
    return QObject::eventFilter(o, e);
}

void VinculoCampos::completaComZeros(QLineEdit* ed)
{
    if (Vinculo* v = vinculoDe(ed)) {
        v->completaZeros = true;
        ed->installEventFilter(this);
    }
}

void VinculoCampos::completaMascara(QObject* o)
{
    Vinculo* v = vinculoDe(o);
    if (!v || !v->completaZeros || !v->incompleto || !v->w)
        return;
    auto* ed = static_cast<QLineEdit*>(v->w.data());
    // the positions left blank take zeros: the code typed in part is the code it stands for
    const QString mascara = ed->inputMask();
    const qsizetype ponto = mascara.lastIndexOf(QLatin1Char(';'));
    const QChar branco = ponto >= 0 && ponto + 1 < mascara.size() ? mascara.at(ponto + 1) : QChar(u' ');
    QString t = ed->displayText();
    t.replace(branco, QLatin1Char('0'));
    ed->setText(t);
    if (!ed->hasAcceptableInput())
        return;
    // the edit still counts as changed: leaving it now runs its exit (editingFinished)
    ed->setModified(true);
    v->incompleto = false;
    grava(v->campo, ed->text());
}

void VinculoCampos::saiDaData(QObject* ed)
{
    Vinculo* v = vinculoDe(ed);
    if (!v || v->tipo != Tipo::Data || !v->digitado || gravaData(*v))
        return;
    // The refusal waits for the focus change to finish (a box opened inside it would fight it);
    // a Confirmar that already refused the same text, or a row left meanwhile, shows nothing more.
    v->aguardaSaida = true;
    QPointer<QObject> alvo(ed);
    QTimer::singleShot(0, this, [this, alvo] {
        Vinculo* p = alvo ? vinculoDe(alvo) : nullptr;
        if (!p || !p->aguardaSaida)
            return;
        p->aguardaSaida = false;
        if (p->digitado && p->w->isVisible() && p->w->isEnabled())
            TrataExcecao(std::make_exception_ptr(recusa(*p)));
    });
}

void VinculoCampos::gravaDatas()
{
    for (Vinculo& v : m_vinculos) {
        if (v.tipo != Tipo::Data || !v.w || !v.digitado)
            continue;
        v.aguardaSaida = false;
        if (!gravaData(v))
            throw recusa(v);
    }
}

void VinculoCampos::confereValores()
{
    for (Vinculo& v : m_vinculos) {
        // only what the user typed: a value the row was given and the box shows is the row's
        if (v.tipo != Tipo::Texto || !v.w || !v.textoDigitado)
            continue;
        auto* ed = static_cast<QLineEdit*>(v.w.data());
        // the refusal in words of its own, shown as it stands by the error translation
        if (const auto recusa = RecusaDoCampo(ed, m_cds, true)) {
            ed->setFocus();
            ed->selectAll();
            throw ErroBancoDados(*recusa);
        }
    }
}

void VinculoCampos::lista(QComboBox* cb, const QString& campo, const QStringList& itens, const QStringList& valores)
{
    // a box bound once already (its list read when the screen shows) takes the new list: a
    // second binding would answer a pick with the first one's values
    if (Vinculo* v = vinculoDe(cb); v && v->campo == campo) {
        trocaItens(cb, itens, valores);
        return;
    }
    cb->clear();
    cb->addItems(itens);
    cb->setEditable(false);
    connect(cb, &QComboBox::activated, this, [this, cb, campo](int i) {
        // the values the combo holds now (trocaItens may have replaced them)
        for (const Vinculo& v : std::as_const(m_vinculos))
            if (v.w == cb) {
                // the row's own value outside the list stays as it is
                if (i >= v.valores.size() && cb->itemData(i, kItemDaLinha).toBool())
                    return;
                grava(campo, i >= 0 && i < v.valores.size() ? v.valores.at(i) : QString());
                return;
            }
    });
    adiciona(cb, campo, Tipo::Lista, valores);
}

void VinculoCampos::trocaItens(QComboBox* cb, const QStringList& itens, const QStringList& valores)
{
    for (Vinculo& v : m_vinculos) {
        if (v.w != cb)
            continue;
        v.valores = valores;
        {
            const QSignalBlocker b(cb);
            cb->clear();
            cb->addItems(itens);
        }
        mostra(v);
        return;
    }
}

void VinculoCampos::memo(QPlainTextEdit* mm, const QString& campo, int maximo)
{
    connect(mm, &QPlainTextEdit::textChanged, this, [this, mm, campo, maximo] {
        if (m_gravando || !mm->hasFocus())
            return;
        QString t = mm->toPlainText();
        if (maximo > 0 && t.size() > maximo) {
            t.truncate(maximo);
            const QSignalBlocker b(mm);
            mm->setPlainText(t);
            mm->moveCursor(QTextCursor::End);
        }
        grava(campo, t);
    });
    adiciona(mm, campo, Tipo::Memo);
}

void VinculoCampos::exibe(QLineEdit* ed, const QString& campo)
{
    ed->setReadOnly(true);
    ed->setEnabled(false);
    ed->setProperty("tag", kTagIgnorar);
    adiciona(ed, campo, Tipo::Exibe);
}

QWidget* VinculoCampos::controle(const QString& campo) const
{
    for (const Vinculo& v : m_vinculos)
        if (v.campo.compare(campo, Qt::CaseInsensitive) == 0)
            return v.w;
    return nullptr;
}

void VinculoCampos::atualiza()
{
    for (Vinculo& v : m_vinculos) {
        configura(v);
        mostra(v);
    }
}

void VinculoCampos::mostraTexto(Vinculo& v, const QString& t)
{
    auto* ed = static_cast<QLineEdit*>(v.w.data());
    // a mask the screen set meanwhile is the edit's own; the one set aside is gone
    if (!v.mascaraGuardada.isEmpty() && ed->inputMask().isEmpty())
        ed->setInputMask(v.mascaraGuardada);
    v.mascaraGuardada.clear();
    if (ed->text() != t) {
        ed->setText(t);
        v.textoDigitado = false;
    }
    if (ed->inputMask().isEmpty() || !foraDaMascara(*ed, t))
        return;
    // the mask would place the stored characters where they do not belong ("1.1.1.2.50.1.1" in
    // "9999.99.9.9.99.99.99.99"): the row's value is shown as it is, and stays so unless typed over
    v.mascaraGuardada = ed->inputMask();
    ed->setInputMask(QString());
    ed->setText(t);
    ed->installEventFilter(this);
}

void VinculoCampos::devolveMascara(Vinculo& v, const QKeyEvent& tecla)
{
    const bool edita = tecla.key() == Qt::Key_Backspace || tecla.key() == Qt::Key_Delete
                       || tecla.matches(QKeySequence::Paste) || tecla.matches(QKeySequence::Cut)
                       || (!tecla.text().isEmpty() && tecla.text().at(0).isPrint()
                           && !(tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)));
    if (!edita || v.mascaraGuardada.isEmpty() || !v.w)
        return;
    auto* ed = static_cast<QLineEdit*>(v.w.data());
    const QString mascara = v.mascaraGuardada;
    v.mascaraGuardada.clear();
    if (!ed->inputMask().isEmpty())
        return;
    // what is typed starts a code in the mask's form; the row keeps its value until the text
    // typed is written
    ed->setInputMask(mascara);
    ed->setText(QString());
    ed->setCursorPosition(0);
}

void VinculoCampos::mostra(Vinculo& v)
{
    if (!v.w)
        return;
    const bool ativo = m_cds.active() && m_cds.fieldIndex(v.campo) >= 0 && !m_cds.isEmpty();
    const fb::Value valor = ativo ? m_cds.value(v.campo) : fb::Value();
    const QSignalBlocker b(v.w);
    switch (v.tipo) {
    case Tipo::Texto:
    case Tipo::Exibe:
        // the text typed that the row did not take stays while the field keeps what it held
        if (v.textoRecusado && valor.toStringOrEmpty() == v.valorAoRecusar)
            break;
        v.textoRecusado = false;
        mostraTexto(v, TextoDoValor(valor));
        break;
    case Tipo::Data: {
        auto* ed = static_cast<QLineEdit*>(v.w.data());
        if (v.digitado)
            break; // the user's text stays until it is written or the row changes
        const QString t = valor.isNull() ? QString() : valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        if (ed->text().remove(QLatin1Char('/')).trimmed() != QString(t).remove(QLatin1Char('/')))
            ed->setText(t);
        break;
    }
    case Tipo::Lista: {
        auto* cb = static_cast<QComboBox*>(v.w.data());
        // the previous row's value outside the list goes
        for (int k = cb->count() - 1; k >= 0; --k)
            if (cb->itemData(k, kItemDaLinha).toBool())
                cb->removeItem(k);
        int achado = -1;
        if (!valor.isNull()) {
            const int i = m_cds.fieldIndex(v.campo);
            const bool numero = i >= 0 && inteiro(m_cds.field(i));
            const QString s = valor.toString().trimmed();
            for (int k = 0; k < v.valores.size() && achado < 0; ++k) {
                if (numero) {
                    bool ok = false;
                    const qlonglong n = v.valores.at(k).toLongLong(&ok);
                    if (ok && n == valor.toInt64())
                        achado = k;
                } else if (v.valores.at(k) == s) {
                    achado = k;
                }
            }
            // the same entry written another way ("04 - DELIBERATIVO" for "04-Deliberativo")
            const auto chave = [](QString t) { return t.remove(QLatin1Char(' ')).toUpper(); };
            for (int k = 0; !numero && k < v.valores.size() && achado < 0; ++k)
                if (chave(v.valores.at(k)) == chave(s))
                    achado = k;
            // a value the list does not hold is shown as the row holds it, never as an empty box
            // (a list left without entries, its table missing, stays empty)
            if (achado < 0 && !s.isEmpty() && !v.valores.isEmpty()) {
                cb->addItem(s);
                achado = cb->count() - 1;
                cb->setItemData(achado, true, kItemDaLinha);
            }
        }
        cb->setCurrentIndex(achado);
        break;
    }
    case Tipo::Memo: {
        auto* mm = static_cast<QPlainTextEdit*>(v.w.data());
        const QString t = valor.toStringOrEmpty();
        if (mm->toPlainText() != t)
            mm->setPlainText(t);
        break;
    }
    }
}

} // namespace orvek::entry
