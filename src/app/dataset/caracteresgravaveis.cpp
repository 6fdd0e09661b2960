/*
 * Finds the first character of a text, a record or a list of datasets that WIN1252 cannot hold and
 * builds the message that names it to the user. The checks are layered: the dataset check collects
 * a row's values, the value check picks out the texts and the field's name, and the text check
 * walks the code points. An empty message means that nothing was found, and the search ends at the
 * first hit. The one piece of shared state is the label finder for the screens, which the value
 * check asks when it has no other label.
 */
#include "app/dataset/caracteresgravaveis.h"

#include "app/dataset/clientdataset.h"
#include "platform/fb/value.h"

namespace orvek::app {

bool CaractereGravavel(char32_t c)
{
    // From 0xA0 to 0xFF WIN1252 and Unicode agree, so é (0xE9) passes here. Between 0x80 and 0x9F
    // Unicode has control characters where WIN1252 has other signs, so 0x85 falls through to the
    // list and is refused.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    // The letters and signs WIN1252 keeps in 0x80-0x9F.
    static constexpr char32_t extras[]
        = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018,
           0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    for (char32_t e : extras)
        if (c == e)
            return true;
    return false;
}

qsizetype PrimeiroCaractereNaoGravavel(const QString& texto)
{
    // In "a😀" index 0 passes, index 1 starts a pair that is joined into 0x1F600, and 1 is
    // returned. Half a pair on its own keeps its own code, which is not in the list, so it is
    // reported too.
    for (qsizetype i = 0; i < texto.size(); ++i) {
        char32_t c = texto.at(i).unicode();
        if (texto.at(i).isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(texto.at(i), texto.at(i + 1));
        if (!CaractereGravavel(c))
            return i;
        if (c > 0xFFFF)
            ++i;
    }
    return -1;
}

QString MensagemCaractereNaoGravavel(const QString& texto, qsizetype posicao, const QString& campo)
{
    // `posicao` must lie inside the text, so callers come here after ruling out -1.
    QString caractere = texto.mid(posicao, texto.at(posicao).isHighSurrogate() ? 2 : 1);
    const char32_t c = caractere.size() == 2 ? QChar::surrogateToUcs4(caractere.at(0), caractere.at(1))
                                             : char32_t(caractere.at(0).unicode());
    // A combining mark is shown on a dotted circle, as it does not stand alone.
    if (QChar::category(c) == QChar::Mark_NonSpacing || QChar::category(c) == QChar::Mark_Enclosing
        || QChar::category(c) == QChar::Mark_SpacingCombining)
        caractere.prepend(QChar(0x25CC));
    // Padding gives at least four digits: the combining accent 0x301 becomes U+0301, while 0x1F600
    // stays U+1F600.
    const QString codigo
        = QStringLiteral("U+") + QString::number(quint32(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("O caractere \"%1\" (%2) do campo \"%3\" não pode ser gravado na base de dados, que guarda "
                          "os textos no conjunto de caracteres WIN1252 (sem emojis, ideogramas nem acentos "
                          "combinados).\rRetire-o ou troque-o (por exemplo, por uma letra já acentuada) e grave "
                          "novamente: o restante do que foi digitado foi mantido.")
        .arg(caractere, codigo, campo);
}

namespace {

RotuloCampo& RotuloDasTelas()
{
    static RotuloCampo r;
    return r;
}

} // namespace

void DefineRotuloDasTelas(RotuloCampo rotulo)
{
    RotuloDasTelas() = std::move(rotulo);
}

QString CaractereNaoGravavelNosValores(const QList<DsField>& campos, const QList<fb::Value>& valores, const RotuloCampo& rotulo)
{
    for (qsizetype i = 0; i < campos.size() && i < valores.size(); ++i) {
        const DsField& f = campos.at(i);
        if (f.kind != DsFieldKind::Data)
            continue;
        const fb::Value& v = valores.at(i);
        if (v.isNull() || v.kind() != fb::Value::Kind::Text)
            continue;
        const QString texto = v.toString();
        const qsizetype p = PrimeiroCaractereNaoGravavel(texto);
        if (p < 0)
            continue;
        // Names are tried in this order: the caller's label, the field's own label, the screen's,
        // the bare field name. A finder that returns an empty text passes the turn to the next
        // one.
        QString nome = rotulo ? rotulo(f.name) : QString();
        if (nome.isEmpty())
            nome = f.label;
        if (nome.isEmpty() && RotuloDasTelas())
            nome = RotuloDasTelas()(f.name);
        if (nome.isEmpty())
            nome = f.name;
        return MensagemCaractereNaoGravavel(texto, p, nome);
    }
    return QString();
}

QString CaractereNaoGravavelNoRegistro(const TClientDataSet& cds, const RotuloCampo& rotulo)
{
    if (!cds.active() || cds.isEmpty())
        return QString();
    QList<fb::Value> valores;
    // Derived fields leave a null in their place, as values and fields are paired by index;
    // skipping them would blame the wrong field.
    for (int i = 0; i < cds.fieldCount(); ++i)
        valores << (cds.field(i).kind == DsFieldKind::Data ? cds.value(i) : fb::Value());
    return CaractereNaoGravavelNosValores(cds.fields(), valores, rotulo);
}

QString CaractereNaoGravavelNosConjuntos(const QList<TClientDataSet*>& conjuntos, const RotuloCampo& rotulo)
{
    for (TClientDataSet* cds : conjuntos) {
        if (!cds || !cds->active())
            continue;
        // what the bound editors hold and have not written yet
        if (cds->state() != DsState::Browse)
            cds->updateRecord();
        if (const QString c = CaractereNaoGravavelNoRegistro(*cds, rotulo); !c.isEmpty())
            return c;
        // the rows posted and not yet applied (a grid's changed rows)
        if (!cds->hasChanges())
            continue;
        QList<fb::Value> valores;
        for (int r = 0; r < cds->recordCount(); ++r) {
            valores.clear();
            for (int i = 0; i < cds->fieldCount(); ++i)
                valores << (cds->field(i).kind == DsFieldKind::Data ? cds->valueAt(r, i) : fb::Value());
            if (const QString c = CaractereNaoGravavelNosValores(cds->fields(), valores, rotulo); !c.isEmpty())
                return c;
        }
    }
    return QString();
}

} // namespace orvek::app
