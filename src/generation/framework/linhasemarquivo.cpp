// Rows of a query kept in a temporary file (linhasemarquivo.h).
#include "generation/framework/linhasemarquivo.h"

#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QIODevice>
#include <QTime>

#include <cstring>

namespace {

// Each value: its kind, then what it holds.
enum TTipo : char {
    Nulo = 0,
    TextoLatin1 = 1, // a text of characters up to U+00FF, a byte each
    TextoUtf16 = 2,
    TextoNulo = 3, // a null QString
    Inteiro = 4,   // qint64
    Real = 5,      // double
    Data = 6,      // Julian day
    Hora = 7,      // milliseconds since midnight
    Logico = 8,
    Bytes = 9,
    Outro = 10, // through QDataStream
};

constexpr qsizetype BlocoEscrita = 256 << 10;
// The rows are read back in the order of their entry numbers, mostly near one another but with
// many short jumps: a small window costs little at each jump (256 KB windows read the file
// over a hundred times).
constexpr qsizetype JanelaLeitura = 16 << 10;

template <typename T>
void acrescentar(TEscritaDeLinhas& b, const T& v)
{
    std::memcpy(b.reservar(sizeof v), &v, sizeof v);
}

template <typename T>
bool tirar(const char*& p, const char* fim, T& v)
{
    if (fim - p < static_cast<qsizetype>(sizeof v))
        return false;
    std::memcpy(&v, p, sizeof v);
    p += sizeof v;
    return true;
}

void acrescentarTexto(TEscritaDeLinhas& b, const QString& t)
{
    if (t.isNull()) {
        *b.reservar(1) = char(TextoNulo);
        return;
    }
    const qint32 n = static_cast<qint32>(t.size());
    const char16_t* u = reinterpret_cast<const char16_t*>(t.utf16());
    char16_t altos = 0;
    for (qint32 i = 0; i < n; ++i)
        altos |= u[i];
    const bool latin1 = altos <= 0xFF;
    const qsizetype bytes = latin1 ? qsizetype(n) : qsizetype(n) * 2;
    char* d = b.reservar(1 + qsizetype(sizeof n) + bytes);
    *d++ = char(latin1 ? TextoLatin1 : TextoUtf16);
    std::memcpy(d, &n, sizeof n);
    d += sizeof n;
    if (latin1) {
        for (qint32 i = 0; i < n; ++i)
            d[i] = static_cast<char>(u[i]);
    } else {
        std::memcpy(d, u, bytes);
    }
}

void acrescentarBytes(TEscritaDeLinhas& b, char tipo, const QByteArray& d)
{
    *b.reservar(1) = tipo;
    acrescentar(b, qint32(d.isNull() ? -1 : d.size()));
    if (!d.isEmpty())
        std::memcpy(b.reservar(d.size()), d.constData(), d.size());
}

void acrescentarValor(TEscritaDeLinhas& b, const QVariant& v)
{
    if (!v.isValid()) {
        *b.reservar(1) = char(Nulo);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::QString:
        acrescentarTexto(b, *static_cast<const QString*>(v.constData()));
        return;
    case QMetaType::LongLong:
        *b.reservar(1) = char(Inteiro);
        acrescentar(b, *static_cast<const qint64*>(v.constData()));
        return;
    case QMetaType::Double:
        *b.reservar(1) = char(Real);
        acrescentar(b, *static_cast<const double*>(v.constData()));
        return;
    case QMetaType::QDate:
        *b.reservar(1) = char(Data);
        acrescentar(b, static_cast<const QDate*>(v.constData())->toJulianDay());
        return;
    case QMetaType::QTime: {
        const QTime& t = *static_cast<const QTime*>(v.constData());
        *b.reservar(1) = char(Hora);
        acrescentar(b, qint32(t.isValid() ? t.msecsSinceStartOfDay() : -1));
        return;
    }
    case QMetaType::Bool: {
        char* d = b.reservar(2);
        d[0] = char(Logico);
        d[1] = char(*static_cast<const bool*>(v.constData()) ? 1 : 0);
        return;
    }
    case QMetaType::QByteArray:
        acrescentarBytes(b, char(Bytes), *static_cast<const QByteArray*>(v.constData()));
        return;
    default: {
        QByteArray d;
        QDataStream s(&d, QIODevice::WriteOnly);
        s << v;
        acrescentarBytes(b, char(Outro), d);
        return;
    }
    }
}

bool tirarValor(const char*& p, const char* fim, QVariant& v)
{
    if (p >= fim)
        return false;
    const char tipo = *p++;
    switch (tipo) {
    case Nulo:
        v = QVariant();
        return true;
    case TextoNulo:
        v = QVariant(QString());
        return true;
    case TextoLatin1:
    case TextoUtf16: {
        qint32 n = 0;
        if (!tirar(p, fim, n) || n < 0)
            return false;
        const qsizetype bytes = tipo == TextoLatin1 ? qsizetype(n) : qsizetype(n) * 2;
        if (fim - p < bytes)
            return false;
        if (tipo == TextoLatin1) {
            v = QVariant(QString::fromLatin1(p, n));
        } else {
            QString t(n, Qt::Uninitialized);
            std::memcpy(t.data(), p, bytes);
            v = QVariant(t);
        }
        p += bytes;
        return true;
    }
    case Inteiro: {
        qint64 n = 0;
        if (!tirar(p, fim, n))
            return false;
        v = QVariant(n);
        return true;
    }
    case Real: {
        double d = 0;
        if (!tirar(p, fim, d))
            return false;
        v = QVariant(d);
        return true;
    }
    case Data: {
        qint64 j = 0;
        if (!tirar(p, fim, j))
            return false;
        v = QVariant(QDate::fromJulianDay(j));
        return true;
    }
    case Hora: {
        qint32 ms = 0;
        if (!tirar(p, fim, ms))
            return false;
        v = QVariant(ms < 0 ? QTime() : QTime::fromMSecsSinceStartOfDay(ms));
        return true;
    }
    case Logico:
        if (p >= fim)
            return false;
        v = QVariant(*p++ != 0);
        return true;
    case Bytes: {
        qint32 n = 0;
        if (!tirar(p, fim, n))
            return false;
        if (n < 0) {
            v = QVariant(QByteArray());
            return true;
        }
        if (fim - p < n)
            return false;
        v = QVariant(QByteArray(p, n));
        p += n;
        return true;
    }
    case Outro: {
        qint32 n = 0;
        if (!tirar(p, fim, n) || n < 0 || fim - p < n)
            return false;
        QDataStream s(QByteArray::fromRawData(p, n));
        s >> v;
        p += n;
        return s.status() == QDataStream::Ok;
    }
    default:
        return false;
    }
}

} // namespace

TLinhasEmArquivo::TLinhasEmArquivo() = default;
TLinhasEmArquivo::~TLinhasEmArquivo() = default;

bool TLinhasEmArquivo::descarregar()
{
    if (!m_valida)
        return false;
    if (m_escrita.usados == 0)
        return true;
    if (!m_arquivo) {
        m_arquivo = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/orvek-linhas-XXXXXX"));
        if (!m_arquivo->open()) {
            m_valida = false;
            return false;
        }
    }
    if (!m_arquivo->seek(m_tamanho) || m_arquivo->write(m_escrita.dados.constData(), m_escrita.usados) != m_escrita.usados) {
        m_valida = false;
        return false;
    }
    m_tamanho += m_escrita.usados;
    m_escrita.usados = 0; // its room stays for the next block
    return true;
}

qsizetype TLinhasEmArquivo::Guardar(const QList<QVariant>& linha)
{
    if (!m_valida)
        return -1;
    const qint64 inicio = m_tamanho + m_escrita.usados;
    acrescentar(m_escrita, qint32(linha.size()));
    for (const QVariant& v : linha)
        acrescentarValor(m_escrita, v);
    m_inicios.append(inicio);
    if (m_escrita.usados >= BlocoEscrita && !descarregar())
        return -1;
    return m_inicios.size() - 1;
}

bool TLinhasEmArquivo::Ler(qsizetype i, QList<QVariant>& linha)
{
    if (i < 0 || i >= m_inicios.size() || !descarregar())
        return false;
    const qint64 inicio = m_inicios.at(i);
    const qint64 fim = i + 1 < m_inicios.size() ? m_inicios.at(i + 1) : m_tamanho;
    const qint64 tamanho = fim - inicio;
    // A window of the file around the row (the rows are mostly asked near one another);
    // only a row larger than the window is read alone.
    const char* p = nullptr;
    if (m_inicioLeitura < 0 || inicio < m_inicioLeitura || fim > m_inicioLeitura + m_leitura.size()) {
        if (!m_arquivo->seek(inicio))
            return false;
        m_leitura = m_arquivo->read(std::max<qint64>(tamanho, std::min<qint64>(JanelaLeitura, m_tamanho - inicio)));
        if (m_leitura.size() < tamanho) {
            m_inicioLeitura = -1;
            return false;
        }
        m_inicioLeitura = inicio;
    }
    p = m_leitura.constData() + (inicio - m_inicioLeitura);
    const char* const limite = p + tamanho;
    qint32 n = 0;
    if (!tirar(p, limite, n) || n < 0)
        return false;
    linha.resize(n);
    for (qint32 k = 0; k < n; ++k)
        if (!tirarValor(p, limite, linha[k]))
            return false;
    return p == limite;
}
