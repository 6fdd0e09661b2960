#include "app/ui/cadastro/valoresdigitados.h"

#include "app/dataset/clientdataset.h"
#include "app/ui/modoformulario.h"

#include <QFormLayout>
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

void DefineRegraValor(QLineEdit* ed, RegraValor regra, const QStringList& especiais)
{
    ed->setProperty(kRegra, int(regra) + 1);
    ed->setProperty(kEspeciais, especiais);
    // what is typed stays as typed, to be refused by name when it is no month or year
    ed->setValidator(nullptr);
    ed->setMaxLength(regra == RegraValor::Ano ? 4 : 2);
}

bool TemRegraValor(const QLineEdit* ed)
{
    return ed->property(kRegra).toInt() > 0;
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
        const QString campo = ed->property(kPropriedadeCampo).toString();
        if (campo.isEmpty() || !ed->isEnabled() || ed->isReadOnly() || !ed->isVisibleTo(janela))
            continue;
        const int i = cds.fieldIndex(campo);
        if (i < 0 || cds.field(i).kind != DsFieldKind::Data)
            continue;
        const QString t = ed->text().trimmed();
        // the row's stored value, shown unchanged, passes
        if (t.isEmpty() || t == TextoDoValor(cds.storedValue(campo)).trimmed())
            continue;
        QString motivo;
        switch (ed->property(kRegra).toInt()) {
        case int(RegraValor::Mes) + 1: {
            static const QRegularExpression mes(QStringLiteral("^(0?[1-9]|1[0-2])$"));
            if (!mes.match(t).hasMatch() && !ed->property(kEspeciais).toStringList().contains(t))
                motivo = QStringLiteral("não é um mês de 01 a 12");
            break;
        }
        case int(RegraValor::Ano) + 1: {
            static const QRegularExpression ano(QStringLiteral("^\\d{4}$"));
            if (!ano.match(t).hasMatch())
                motivo = QStringLiteral("não é um ano de quatro dígitos");
            break;
        }
        default:
            if (numerica(cds.field(i)) && !NumeroDigitado(t))
                motivo = QStringLiteral("não é um número válido");
            break;
        }
        if (motivo.isEmpty())
            continue;
        QString rotulo = RotuloDoCampo(ed);
        if (rotulo.isEmpty())
            rotulo = campo;
        // a field on a page of its own is shown before it gets the focus
        for (QWidget* w = ed; w && w != janela; w = w->parentWidget())
            if (auto* abas = w->parentWidget() ? qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()) : nullptr)
                if (const int k = abas->indexOf(w); k >= 0 && abas->isTabVisible(k))
                    abas->setCurrentIndex(k);
        ed->setFocus();
        ed->selectAll();
        return QStringLiteral("Campo ") + rotulo + QStringLiteral(": ") + t + QLatin1Char(' ') + motivo
               + (tresExclamacoes ? QStringLiteral("!!!") : QStringLiteral("!"));
    }
    return std::nullopt;
}

} // namespace orvek::entry
