#include "generation/framework/basegeracao.h"

#include "generation/framework/errogeracao.h"
#include "platform/fb/variante.h"

#include <QDate>
#include <QDebug>
#include <QDateTime>
#include <QTime>

int IndiceDaColuna(const QStringList& colunas, const QString& coluna)
{
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas.at(i).compare(coluna, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TResultadoConsulta::Indice(const QString& coluna) const
{
    return IndiceDaColuna(colunas, coluna);
}

QString TextoDoValor(const QVariant& valor)
{
    if (fb::variantIsNull(valor))
        return QString();
    switch (fb::variantTypeId(valor)) {
    case QMetaType::QString:
        // Most values are texts: taken as they are, without the variant's conversion.
        return *static_cast<const QString*>(valor.constData());
    case QMetaType::QDate: {
        // "dd/MM/yyyy" written digit by digit: the format is not read again for every date.
        const QDate d = *static_cast<const QDate*>(valor.constData());
        int dia = 0, mes = 0, ano = 0;
        if (d.isValid())
            d.getDate(&ano, &mes, &dia);
        if (ano < 1 || ano > 9999)
            return d.toString(QStringLiteral("dd/MM/yyyy"));
        const char16_t t[10] = {char16_t(u'0' + dia / 10),   char16_t(u'0' + dia % 10),       u'/',
                                char16_t(u'0' + mes / 10),   char16_t(u'0' + mes % 10),       u'/',
                                char16_t(u'0' + ano / 1000), char16_t(u'0' + ano / 100 % 10), char16_t(u'0' + ano / 10 % 10),
                                char16_t(u'0' + ano % 10)};
        return QString(reinterpret_cast<const QChar*>(t), 10);
    }
    case QMetaType::QDateTime:
        return valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case QMetaType::QTime:
        return valor.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Double:
        return QString::number(valor.toDouble(), 'g', 15);
    // The engine's integers, as the variant's conversion writes them.
    case QMetaType::LongLong:
        return QString::number(*static_cast<const qlonglong*>(valor.constData()));
    case QMetaType::Int:
        return QString::number(*static_cast<const int*>(valor.constData()));
    default:
        return valor.toString();
    }
}

QString ChaveDeJuncao(const QVariant& valor, const QVariant& db)
{
    if (fb::variantIsNull(valor) || fb::variantIsNull(db))
        return QString();
    // The key is made once, in one piece: a text value is read where the variant keeps it
    // and an integer partition's digits are written straight in (keys are made for every
    // look-up of every line of the journal).
    const bool texto = fb::variantTypeId(valor) == QMetaType::QString;
    const QString outro = texto ? QString() : TextoDoValor(valor);
    QStringView t = texto ? QStringView(*static_cast<const QString*>(valor.constData())) : QStringView(outro);
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    qlonglong numero = 0;
    switch (fb::variantTypeId(db)) {
    case QMetaType::LongLong:
        numero = *static_cast<const qlonglong*>(db.constData());
        break;
    case QMetaType::Int:
        numero = *static_cast<const int*>(db.constData());
        break;
    default: {
        const QString textoDb = TextoDoValor(db);
        QString chave;
        chave.reserve(t.size() + 1 + textoDb.size());
        chave.append(t);
        chave.append(QLatin1Char('\x1f'));
        chave.append(textoDb);
        return chave;
    }
    }
    // The digits as QString::number writes them, from the last.
    char16_t digitos[21];
    qsizetype n = 0;
    qulonglong resto = numero < 0 ? 0 - qulonglong(numero) : qulonglong(numero);
    do {
        digitos[n++] = char16_t(u'0' + resto % 10);
        resto /= 10;
    } while (resto != 0);
    QString chave;
    chave.reserve(t.size() + 2 + n);
    chave.append(t);
    chave.append(QLatin1Char('\x1f'));
    if (numero < 0)
        chave.append(QLatin1Char('-'));
    while (n > 0)
        chave.append(QChar(digitos[--n]));
    return chave;
}

namespace {

class TCursorMemoria : public ICursorConsulta
{
public:
    explicit TCursorMemoria(TResultadoConsulta r) : m_r(std::move(r)) {}
    const QStringList& Colunas() const override { return m_r.colunas; }
    bool Proxima(QList<QVariant>& linha) override
    {
        if (m_proxima >= m_r.linhas.size())
            return false;
        linha = std::move(m_r.linhas[m_proxima++]);
        return true;
    }

private:
    TResultadoConsulta m_r;
    qsizetype m_proxima = 0;
};

} // namespace

std::unique_ptr<ICursorConsulta> CursorDoResultado(TResultadoConsulta resultado)
{
    return std::make_unique<TCursorMemoria>(std::move(resultado));
}

namespace {

class TCursorCompletado : public ICursorConsulta
{
public:
    TCursorCompletado(std::unique_ptr<ICursorConsulta> cursor, const QStringList& novas,
                      std::function<bool(const QStringList&, QList<QVariant>&)> completar)
        : m_cursor(std::move(cursor)), m_colunas(m_cursor->Colunas() + novas), m_novas(int(novas.size())),
          m_completar(std::move(completar))
    {
    }
    const QStringList& Colunas() const override { return m_colunas; }
    bool Proxima(QList<QVariant>& linha) override
    {
        while (m_cursor->Proxima(linha)) {
            for (int i = 0; i < m_novas; ++i)
                linha.append(QVariant());
            if (m_completar(m_colunas, linha))
                return true;
        }
        return false;
    }

private:
    std::unique_ptr<ICursorConsulta> m_cursor;
    QStringList m_colunas;
    int m_novas = 0;
    std::function<bool(const QStringList&, QList<QVariant>&)> m_completar;
};

} // namespace

std::unique_ptr<ICursorConsulta>
CursorCompletado(std::unique_ptr<ICursorConsulta> cursor, const QStringList& novas,
                 std::function<bool(const QStringList& colunas, QList<QVariant>& linha)> completar)
{
    return std::make_unique<TCursorCompletado>(std::move(cursor), novas, std::move(completar));
}

std::shared_ptr<const TLinhasPorChave> LerLinhasPorChave(IBaseGeracao& base, const QString& sql,
                                                         const QVariantList& parametros,
                                                         const std::function<QString(const QList<QVariant>&)>& chave)
{
    auto porChave = std::make_shared<TLinhasPorChave>();
    TResultadoConsulta r = base.Consultar(sql, parametros);
    for (QList<QVariant>& l : r.linhas) {
        const QString k = chave ? chave(l) : ChaveDeJuncao(l.value(0), l.value(1));
        if (!k.isEmpty())
            (*porChave)[k].append(std::move(l));
    }
    return porChave;
}

namespace {

class TCursorDasBuscas : public ICursorConsulta
{
public:
    using TCompletar = std::function<bool(const QStringList&, QList<QVariant>&, const QList<QList<QVariant>>&)>;
    TCursorDasBuscas(std::unique_ptr<ICursorConsulta> cursor, const QStringList& novas, QList<TBuscaEmMemoria> buscas,
                     TCompletar completar)
        : m_cursor(std::move(cursor)), m_colunas(m_cursor->Colunas() + novas), m_novas(int(novas.size())),
          m_buscas(std::move(buscas)), m_achadas(m_buscas.size()), m_completar(std::move(completar))
    {
    }
    const QStringList& Colunas() const override { return m_colunas; }
    bool Proxima(QList<QVariant>& linha) override
    {
        for (;;) {
            if (m_proxima < m_pendentes.size()) {
                linha = std::move(m_pendentes[m_proxima++]);
                return true;
            }
            m_pendentes.clear();
            m_proxima = 0;
            // The row is read into the caller's spent one (the cursor reuses what it holds),
            // with room for the new values too: it is not moved again to take them.
            m_linha = std::move(linha);
            m_linha.reserve(m_colunas.size());
            if (!m_cursor->Proxima(m_linha))
                return false;
            combinar(0, true);
        }
    }

private:
    // The rows of the row read for the look-ups from `j` on, the earlier ones' matches
    // in m_achadas (the later ones' empty); `ultima`: these are the row's last
    // combinations, the row read is not looked at after them.
    void combinar(qsizetype j, bool ultima)
    {
        if (j == m_buscas.size()) {
            // One copy of the row for each combination, with room for the new values; the
            // last one takes the row itself, its room made to measure first: grown by resize
            // it would take the next power of two (the journal's rows 4 KB where they fill
            // 3.2, and 4,096 of them are read ahead at once).
            QList<QVariant> r;
            if (ultima) {
                r = std::move(m_linha);
                m_linha = QList<QVariant>();
                if (r.capacity() < r.size() + m_novas)
                    r.reserve(r.size() + m_novas);
            } else {
                r.reserve(m_linha.size() + m_novas);
                r.append(m_linha);
            }
            r.resize(r.size() + m_novas);
            if (m_completar(m_colunas, r, m_achadas))
                m_pendentes.append(std::move(r));
            return;
        }
        const TBuscaEmMemoria& b = m_buscas.at(j);
        const QList<QList<QVariant>>* achadas = nullptr;
        if (b.linhas) {
            const QString k = b.chave(m_linha, m_achadas);
            const auto i = k.isEmpty() ? b.linhas->constEnd() : b.linhas->constFind(k);
            if (i != b.linhas->constEnd())
                achadas = &*i;
        }
        if (!achadas) {
            combinar(j + 1, ultima);
            return;
        }
        for (qsizetype k = 0; k < achadas->size(); ++k) {
            m_achadas[j] = achadas->at(k);
            combinar(j + 1, ultima && k + 1 == achadas->size());
        }
        m_achadas[j] = QList<QVariant>();
    }

    std::unique_ptr<ICursorConsulta> m_cursor;
    QStringList m_colunas;
    int m_novas = 0;
    QList<TBuscaEmMemoria> m_buscas;
    QList<QList<QVariant>> m_achadas;
    TCompletar m_completar;
    QList<QVariant> m_linha;
    QList<QList<QVariant>> m_pendentes;
    qsizetype m_proxima = 0;
};

} // namespace

std::unique_ptr<ICursorConsulta> CursorDasBuscas(
    std::unique_ptr<ICursorConsulta> cursor, const QStringList& novas, QList<TBuscaEmMemoria> buscas,
    std::function<bool(const QStringList& colunas, QList<QVariant>& linha, const QList<QList<QVariant>>& achadas)> completar)
{
    return std::make_unique<TCursorDasBuscas>(std::move(cursor), novas, std::move(buscas), std::move(completar));
}

std::unique_ptr<ICursorConsulta> IBaseGeracao::Percorrer(const QString& sql, const QVariantList& parametros)
{
    return CursorDoResultado(Consultar(sql, parametros));
}

void IBaseGeracao::IniciarTransacao()
{
    throw ErroGeracao(QStringLiteral("A base de dados desta geração não mantém transações: a gravação foi recusada."));
}

void IBaseGeracao::ConfirmarTransacao()
{
    throw ErroGeracao(QStringLiteral("Não há transação aberta para confirmar na base de dados da geração."));
}

void IBaseGeracao::DesfazerTransacao() {}

TTransacaoGeracao::TTransacaoGeracao(IBaseGeracao& base) : m_base(base)
{
    m_base.IniciarTransacao();
    m_aberta = true;
}

TTransacaoGeracao::~TTransacaoGeracao()
{
    if (!m_aberta)
        return;
    try {
        m_base.DesfazerTransacao();
    } catch (const std::exception& e) {
        // Unwinding already: the engine rolls back what its connection leaves open.
        qCritical("%s", e.what());
    }
}

void TTransacaoGeracao::Confirmar()
{
    m_aberta = false;
    m_base.ConfirmarTransacao();
}

void TTransacaoGeracao::Desfazer()
{
    m_aberta = false;
    m_base.DesfazerTransacao();
}
