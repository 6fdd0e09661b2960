/*
 * Reduces the leading values of a row to one text and uses it as the hash key, both when a query's
 * rows are stored and when a caller looks one up. The two sides match only because they share that
 * key builder. A shared look-up goes through the run's services, which decide when the load runs.
 */
#include "generation/framework/consultaunica.h"

#include "generation/framework/servicosescrita.h"
#include "platform/fb/variante.h"

QString TConsultaUnica::textoChave(const QVariant* chave, qsizetype n, bool* comNulo)
{
    QString texto;
    *comNulo = false;
    for (qsizetype i = 0; i < n; ++i) {
        const QVariant& v = chave[i];
        if (fb::variantIsNull(v))
            *comNulo = true;
        if (fb::variantTypeId(v) == QMetaType::QString) {
            // Texts compare as the engine compares them, without their trailing blanks
            // (cut from a view: the variant's text is not copied).
            const QString& parte = *static_cast<const QString*>(v.constData());
            qsizetype fim = parte.size();
            while (fim > 0 && parte.at(fim - 1) == QLatin1Char(' '))
                --fim;
            texto += QStringView(parte).first(fim);
        } else {
            texto += TextoDoValor(v);
        }
        // Ending each value with a separator keeps column boundaries: ("1", "23") and ("12", "3")
        // would otherwise both give "123".
        texto += QChar(0x1f);
    }
    return texto;
}

void TConsultaUnica::Carregar(IBaseGeracao& base, const QString& sql, const QVariantList& parametros, int colunasChave)
{
    // Emptied before the query, so a read that throws leaves no rows of an earlier load.
    m_linhas.clear();
    const TResultadoConsulta r = base.Consultar(sql, parametros);
    for (const QList<QVariant>& linha : r.linhas) {
        bool comNulo = false;
        // The bound keeps the key within the row; a count of 0 gives every row the same empty key,
        // so only the first stays.
        const QString chave
            = textoChave(linha.constData(), qBound(qsizetype(0), qsizetype(colunasChave), linha.size()), &comNulo);
        if (comNulo)
            continue;
        // The key looked up once: the first row of a key stays.
        const qsizetype antes = m_linhas.size();
        // operator[] inserts an empty row for a new key, so only a grown size lets this row be
        // stored.
        QList<QVariant>& guardada = m_linhas[chave];
        if (m_linhas.size() != antes)
            guardada = linha;
    }
}

// The pointer leads into the hash: it holds only until the next Carregar or Limpar.
const QList<QVariant>* TConsultaUnica::Linha(const QVariantList& chave) const
{
    bool comNulo = false;
    const QString texto = textoChave(chave.constData(), chave.size(), &comNulo);
    if (comNulo)
        return nullptr;
    const auto it = m_linhas.constFind(texto);
    return it == m_linhas.cend() ? nullptr : &*it;
}

QVariant TConsultaUnica::Valor(const QVariantList& chave, int coluna) const
{
    const QList<QVariant>* linha = Linha(chave);
    return linha ? linha->value(coluna) : QVariant();
}

const TConsultaUnica& ConsultaUnicaDaRodada(TServicosEscrita& m, const QString& nome, const std::function<QString()>& sql,
                                            int colunasChave)
{
    // `sql` is called inside the loader, so its text is not built when the rows are already held.
    return m.LidaDaRodada<TConsultaUnica>(nome,
                                          [&](TConsultaUnica& lida) { lida.Carregar(m.Base(), sql(), {}, colunasChave); });
}
