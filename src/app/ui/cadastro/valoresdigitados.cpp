#include "app/ui/cadastro/valoresdigitados.h"

#include "app/dataset/clientdataset.h"
#include "app/ui/caracteresgravacao.h"
#include "app/ui/modoformulario.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTabWidget>

namespace orvek::entry {

using namespace orvek::app;

namespace {

constexpr char kRegra[] = "regraValor";
constexpr char kEspeciais[] = "regraValorEspeciais";
constexpr char kMensagem[] = "regraValorMensagem";

bool numerica(const DsField& f)
{
    return f.type == fb::SqlType::Numeric || f.type == fb::SqlType::Double || f.type == fb::SqlType::Float;
}

} // namespace

QString TextoDoValor(const fb::Value& v)
{
    switch (v.kind()) {
    case fb::Value::Kind::Decimal:
        return v.toStringOrEmpty().replace(QLatin1Char('.'), QLatin1Char(','));
    case fb::Value::Kind::Double:
        // the shortest digits that give the stored number back, never its binary tail
        return QLocale::c().toString(v.toDouble(), 'f', QLocale::FloatingPointShortest).replace(QLatin1Char('.'), QLatin1Char(','));
    default:
        return v.toStringOrEmpty();
    }
}

void DefineRegraValor(QLineEdit* ed, RegraValor regra, const QStringList& especiais, const QString& mensagem)
{
    ed->setProperty(kRegra, int(regra) + 1);
    ed->setProperty(kEspeciais, especiais);
    ed->setProperty(kMensagem, mensagem);
    // what is typed stays as typed, to be refused by name when it is none of its kind
    ed->setValidator(nullptr);
    if (regra == RegraValor::Ano || regra == RegraValor::Mes)
        ed->setMaxLength(regra == RegraValor::Ano ? 4 : 2);
}

bool TemRegraValor(const QLineEdit* ed)
{
    return ed->property(kRegra).toInt() > 0;
}

RegraValor RegraDaColuna(const DsField& f)
{
    if (numerica(f))
        return RegraValor::Valor;
    const bool inteiro = f.type == fb::SqlType::SmallInt || f.type == fb::SqlType::Integer || f.type == fb::SqlType::BigInt;
    const bool texto = f.type == fb::SqlType::Char || f.type == fb::SqlType::VarChar;
    const QString nome = f.name.toUpper();
    // a year is held in four characters or a whole number, a month in two or a whole number
    static const QRegularExpression ano(QStringLiteral("^(ANO|EXERCICIO)$|^ANO[A-Z]*$|^ANO_[A-Z]+$|_ANO$|_ANOALT$"));
    if ((inteiro || (texto && f.size == 4)) && ano.match(nome).hasMatch())
        return RegraValor::Ano;
    if ((inteiro || (texto && f.size == 2)) && nome == QLatin1String("MES"))
        return RegraValor::Mes;
    return inteiro ? RegraValor::Inteiro : RegraValor::Texto;
}

std::optional<QString> MotivoRecusaDoValor(const QString& texto, RegraValor regra, const DsField& f,
                                           const QStringList& especiais)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || especiais.contains(t))
        return std::nullopt;
    switch (regra) {
    case RegraValor::Mes: {
        static const QRegularExpression mes(QStringLiteral("^(0?[1-9]|1[0-2])$"));
        if (!mes.match(t).hasMatch())
            return QStringLiteral("não é um mês de 01 a 12");
        break;
    }
    case RegraValor::Ano: {
        static const QRegularExpression ano(QStringLiteral("^\\d{4}$"));
        if (!ano.match(t).hasMatch())
            return QStringLiteral("não é um ano de quatro dígitos");
        break;
    }
    case RegraValor::Inteiro: {
        static const QRegularExpression inteiro(QStringLiteral("^-?\\d{1,18}$"));
        if (!inteiro.match(t).hasMatch())
            return QStringLiteral("não é um número inteiro");
        break;
    }
    case RegraValor::Valor:
        if (!NumeroDigitado(t))
            return QStringLiteral("não é um número válido");
        break;
    case RegraValor::Texto:
        break;
    }
    // a whole number or amount the column cannot hold is refused by the column's own type
    if (regra != RegraValor::Texto
        && (numerica(f) || f.type == fb::SqlType::SmallInt || f.type == fb::SqlType::Integer || f.type == fb::SqlType::BigInt)) {
        try {
            fromVariant(QVariant(t), f);
        } catch (const std::exception&) {
            return QStringLiteral("não é um número válido");
        }
    }
    return std::nullopt;
}

RegraValor RegraDoCampo(const QLineEdit* ed, const DsField& f)
{
    const int r = ed->property(kRegra).toInt();
    return r > 0 ? RegraValor(r - 1) : RegraDaColuna(f);
}

std::optional<QString> RecusaDoCampo(const QLineEdit* ed, const TClientDataSet& cds, bool tresExclamacoes)
{
    const QString campo = ed->property(kPropriedadeCampo).toString();
    if (campo.isEmpty() || !cds.active() || !ed->isEnabled() || ed->isReadOnly())
        return std::nullopt;
    const int i = cds.fieldIndex(campo);
    if (i < 0 || cds.field(i).kind != DsFieldKind::Data)
        return std::nullopt;
    // (a masked edit filled in part is the masks' own check)
    const QString t = ed->text().trimmed();
    // the row's stored value, shown unchanged, passes
    if (t.isEmpty() || (!cds.isEmpty() && t == TextoDoValor(cds.storedValue(campo)).trimmed()))
        return std::nullopt;
    const auto motivo
        = MotivoRecusaDoValor(t, RegraDoCampo(ed, cds.field(i)), cds.field(i), ed->property(kEspeciais).toStringList());
    if (!motivo)
        return std::nullopt;
    if (const QString propria = ed->property(kMensagem).toString(); !propria.isEmpty())
        return propria;
    QString rotulo = RotuloDoCampo(ed);
    if (rotulo.isEmpty())
        rotulo = RotuloNaJanela(ed->window(), campo); // the list's title of the column
    if (rotulo.isEmpty())
        rotulo = campo;
    return QStringLiteral("Campo ") + rotulo + QStringLiteral(": ") + t + QLatin1Char(' ') + *motivo
           + (tresExclamacoes ? QStringLiteral("!!!") : QStringLiteral("!"));
}

std::optional<double> NumeroDigitado(const QString& texto)
{
    // with a comma, dots only between thousands; without one, a dot is the decimal point (as a
    // floating-point value is shown)
    static const QRegularExpression virgula(QStringLiteral("^-?(\\d{1,3}(\\.\\d{3})+|\\d+),\\d+$"));
    static const QRegularExpression ponto(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    QString t = texto.trimmed();
    if (virgula.match(t).hasMatch())
        t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    else if (!ponto.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

namespace {

// The label laid out just before w in one of its parent's layouts: the cell to its left in a
// grid, the item before it in a row, or the label of the form row whose field holds it.
QString rotuloAntes(const QWidget* w, const QWidget* pai)
{
    QList<QLayout*> layouts = pai->findChildren<QLayout*>();
    if (pai->layout() && !layouts.contains(pai->layout()))
        layouts.prepend(pai->layout());
    for (QLayout* l : layouts) {
        const int i = l->indexOf(const_cast<QWidget*>(w));
        if (i < 0)
            continue;
        if (auto* g = qobject_cast<QGridLayout*>(l)) {
            int linha = 0, coluna = 0, linhas = 0, colunas = 0;
            g->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
            if (QLayoutItem* antes = coluna > 0 ? g->itemAtPosition(linha, coluna - 1) : nullptr)
                if (auto* r = qobject_cast<QLabel*>(antes->widget()))
                    return r->text();
        } else if (qobject_cast<QBoxLayout*>(l)) {
            if (QLayoutItem* antes = i > 0 ? l->itemAt(i - 1) : nullptr)
                if (auto* r = qobject_cast<QLabel*>(antes->widget()))
                    return r->text();
        }
        // a row of its own given to a form as one field
        for (QFormLayout* f : pai->findChildren<QFormLayout*>())
            if (auto* r = qobject_cast<QLabel*>(f->labelForField(l)))
                return r->text();
    }
    return QString();
}

} // namespace

QString RotuloDoCampo(const QWidget* ed)
{
    QString r;
    for (const QWidget* w = ed; w && r.isEmpty(); w = w->parentWidget()) {
        const QWidget* pai = w->parentWidget();
        if (!pai)
            break;
        if (auto* f = qobject_cast<QFormLayout*>(pai->layout()))
            if (auto* l = qobject_cast<QLabel*>(f->labelForField(const_cast<QWidget*>(w))))
                r = l->text();
        for (const QLabel* l : pai->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (r.isEmpty() && l->buddy() == w)
                r = l->text();
        if (r.isEmpty())
            r = rotuloAntes(w, pai);
        if (w != ed && w->isWindow())
            break;
    }
    r.remove(QLatin1Char('&'));
    r = r.trimmed();
    if (r.endsWith(QLatin1Char(':')))
        r.chop(1);
    return r.trimmed();
}

std::optional<QString> ValorDigitadoRecusado(QWidget* janela, const TClientDataSet& cds, bool tresExclamacoes)
{
    if (!cds.active())
        return std::nullopt;
    for (QLineEdit* ed : janela->findChildren<QLineEdit*>()) {
        if (!ed->isVisibleTo(janela))
            continue;
        const auto recusa = RecusaDoCampo(ed, cds, tresExclamacoes);
        if (!recusa)
            continue;
        // a field on a page of its own is shown before it gets the focus
        for (QWidget* w = ed; w && w != janela; w = w->parentWidget())
            if (auto* abas = w->parentWidget() ? qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()) : nullptr)
                if (const int k = abas->indexOf(w); k >= 0 && abas->isTabVisible(k))
                    abas->setCurrentIndex(k);
        ed->setFocus();
        ed->selectAll();
        return recusa;
    }
    return std::nullopt;
}

} // namespace orvek::entry
