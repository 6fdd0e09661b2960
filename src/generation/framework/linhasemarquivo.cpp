// Rows of a query kept in a temporary file (linhasemarquivo.h).
#include "generation/framework/linhasemarquivo.h"

#include "platform/fb/variante.h"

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
// The rows are read back in the order of their entry numbers: runs of rows that follow one
// another in the file, several runs taken in turn (the December's journal at the capital's size
// draws on about eight places of its file at once). The file is read back in blocks and the
// last ones read are kept, so that each block is read once while its rows are asked: one window
// read again at every jump read the 54 MB file about ten times over, in 31,000 reads. Twice the
// places the December draws on, in blocks of the old window's size: 256 KB, held where the rows
// were written through (1 MB of blocks raised the run's peak).
constexpr qsizetype BlocoLeitura = 16 << 10;
constexpr qsizetype BlocosLidos = 16;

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
    const char16_t* u = reinterpret_cast<const char16_t*>(t.constData());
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
    const int tipo = fb::variantTypeId(v);
    if (tipo == QMetaType::UnknownType) {
        *b.reservar(1) = char(Nulo);
        return;
    }
    switch (tipo) {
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

// The string `v` holds, when it can take `n` characters in place: a text of its own (no copy
// shares it) with the room already made.
QString* textoProprio(QVariant& v, qsizetype n)
{
    QString* t = n == 0 ? nullptr : fb::ownVariantValue<QString>(v, QMetaType::QString);
    return t && t->isDetached() && t->capacity() >= n ? t : nullptr;
}

// `valor` into the variant, in its own storage where it already holds a value of that type.
template <typename T>
void noLugar(QVariant& v, QMetaType::Type tipo, const T& valor)
{
    if (T* proprio = fb::ownVariantValue<T>(v, tipo))
        *proprio = valor;
    else
        v = QVariant(valor);
}

// One value into `v`, of the type it was kept with. The row read back is mostly the row read
// before it (a cursor's window takes each row in the place of one already written): a value
// of the kind the place already holds is written into it, without a new text or variant. Made
// in the loop over the row's values (a call for each value cost a fifth of the read back).
Q_ALWAYS_INLINE bool tirarValor(const char*& p, const char* fim, QVariant& v)
{
    if (p >= fim)
        return false;
    const char tipo = *p++;
    switch (tipo) {
    case Nulo:
        if (fb::variantTypeId(v) != QMetaType::UnknownType)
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
        const bool latin1 = tipo == TextoLatin1;
        if (QString* t = textoProprio(v, n)) {
            fb::resizeOwnText(*t, n);
            char16_t* d = reinterpret_cast<char16_t*>(t->data());
            if (latin1) {
                for (qint32 i = 0; i < n; ++i)
                    d[i] = char16_t(static_cast<unsigned char>(p[i]));
            } else {
                std::memcpy(d, p, std::size_t(bytes));
            }
        } else if (latin1) {
            v = QVariant(QString::fromLatin1(p, n));
        } else {
            QString texto(n, Qt::Uninitialized);
            std::memcpy(texto.data(), p, std::size_t(bytes));
            v = QVariant(std::move(texto));
        }
        p += bytes;
        return true;
    }
    case Inteiro: {
        qint64 n = 0;
        if (!tirar(p, fim, n))
            return false;
        noLugar(v, QMetaType::LongLong, qlonglong(n));
        return true;
    }
    case Real: {
        double d = 0;
        if (!tirar(p, fim, d))
            return false;
        noLugar(v, QMetaType::Double, d);
        return true;
    }
    case Data: {
        qint64 j = 0;
        if (!tirar(p, fim, j))
            return false;
        noLugar(v, QMetaType::QDate, QDate::fromJulianDay(j));
        return true;
    }
    case Hora: {
        qint32 ms = 0;
        if (!tirar(p, fim, ms))
            return false;
        noLugar(v, QMetaType::QTime, ms < 0 ? QTime() : QTime::fromMSecsSinceStartOfDay(ms));
        return true;
    }
    case Logico:
        if (p >= fim)
            return false;
        noLugar(v, QMetaType::Bool, *p++ != 0);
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
        QByteArray* b = n > 0 ? fb::ownVariantValue<QByteArray>(v, QMetaType::QByteArray) : nullptr;
        if (b && b->isDetached() && b->capacity() >= n) {
            b->resize(n);
            std::memcpy(b->data(), p, std::size_t(n));
        } else {
            v = QVariant(QByteArray(p, n));
        }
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

void TEscritaDeLinhas::crescer(qsizetype n)
{
    dados.resize(std::max<qsizetype>(dados.size() * 2, usados + n + 4096));
    m_bytes = dados.data();
}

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
    // A block read back before may end where the file then ended.
    m_blocos.clear();
    return true;
}

const QByteArray* TLinhasEmArquivo::bloco(qint64 numero)
{
    if (m_ultimoBloco < m_blocos.size() && m_blocos.at(m_ultimoBloco).numero == numero) {
        TBlocoLido& b = m_blocos[m_ultimoBloco];
        b.uso = ++m_usos;
        return &b.bytes;
    }
    qsizetype livre = -1;
    for (qsizetype k = 0; k < m_blocos.size(); ++k) {
        const TBlocoLido& b = m_blocos.at(k);
        if (b.numero == numero) {
            m_ultimoBloco = k;
            m_blocos[k].uso = ++m_usos;
            return &m_blocos.at(k).bytes;
        }
        if (livre < 0 || b.uso < m_blocos.at(livre).uso)
            livre = k;
    }
    // In a new place while there is room, else in the place of the one asked longest ago.
    if (m_blocos.size() < BlocosLidos) {
        livre = m_blocos.size();
        m_blocos.emplaceBack();
    }
    TBlocoLido& b = m_blocos[livre];
    b.numero = -1;
    const qint64 inicio = numero * BlocoLeitura;
    const qint64 tamanho = std::min<qint64>(BlocoLeitura, m_tamanho - inicio);
    if (tamanho <= 0 || !m_arquivo->seek(inicio))
        return nullptr;
    b.bytes.resize(tamanho); // into its own room, read again
    if (m_arquivo->read(b.bytes.data(), tamanho) != tamanho)
        return nullptr;
    b.numero = numero;
    b.uso = ++m_usos;
    m_ultimoBloco = livre;
    return &b.bytes;
}

qsizetype TLinhasEmArquivo::Guardar(const QList<QVariant>& linha)
{
    Comecar(qint32(linha.size()));
    for (const QVariant& v : linha)
        Acrescentar(v);
    return Terminar();
}

void TLinhasEmArquivo::Comecar(qint32 valores)
{
    if (!m_valida)
        return;
    m_inicioDaLinha = m_tamanho + m_escrita.usados;
    acrescentar(m_escrita, valores);
}

void TLinhasEmArquivo::acrescentarValor(const QVariant& valor)
{
    static_assert(NuloGuardado == char(Nulo));
    if (m_valida)
        ::acrescentarValor(m_escrita, valor);
}

qsizetype TLinhasEmArquivo::Terminar()
{
    if (!m_valida)
        return -1;
    m_inicios.append(m_inicioDaLinha);
    if (m_escrita.usados >= BlocoEscrita && !descarregar())
        return -1;
    return m_inicios.size() - 1;
}

bool TLinhasEmArquivo::Ler(qsizetype i, QList<QVariant>& linha)
{
    if (i < 0 || i >= m_inicios.size() || !descarregar())
        return false;
    // The rows are written: the room they were written through goes before the blocks read back
    // take theirs.
    if (!m_escrita.dados.isNull())
        m_escrita.soltar();
    const qint64 inicio = m_inicios.at(i);
    const qint64 fim = i + 1 < m_inicios.size() ? m_inicios.at(i + 1) : m_tamanho;
    const qint64 tamanho = fim - inicio;
    if (tamanho <= 0)
        return false;
    // The row's block, or its blocks put together where it lies across more than one.
    const qint64 primeiro = inicio / BlocoLeitura, ultimo = (fim - 1) / BlocoLeitura;
    const char* p = nullptr;
    if (primeiro == ultimo) {
        const QByteArray* b = bloco(primeiro);
        if (!b)
            return false;
        p = b->constData() + (inicio - primeiro * BlocoLeitura);
    } else {
        m_linha.resize(tamanho);
        for (qint64 k = primeiro; k <= ultimo; ++k) {
            const QByteArray* b = bloco(k);
            if (!b)
                return false;
            const qint64 de = std::max(inicio, k * BlocoLeitura), ate = std::min(fim, (k + 1) * BlocoLeitura);
            std::memcpy(m_linha.data() + (de - inicio), b->constData() + (de - k * BlocoLeitura), std::size_t(ate - de));
        }
        p = m_linha.constData();
    }
    const char* const limite = p + tamanho;
    qint32 n = 0;
    if (!tirar(p, limite, n) || n < 0)
        return false;
    // A row someone else holds a copy of stays theirs: this one starts afresh.
    if (!linha.isDetached())
        linha.clear();
    linha.resize(n);
    for (qint32 k = 0; k < n; ++k)
        if (!tirarValor(p, limite, linha[k]))
            return false;
    return p == limite;
}
