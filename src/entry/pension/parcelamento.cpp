/*
 * Turns the fields of an agreement into its padded number and file name, and answers from the
 * database whether it exists, whether payments name it and what type its entity has. The text
 * functions keep no state, and each database function opens a query of its own on the connection
 * it is given and only reads. ParcelamentoCadastrado and TipoEntidadeComplemento settle an entity
 * code that is not a number before any query, with false and 0.
 */
#include "entry/pension/parcelamento.h"

#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/funcoes.h"

#include <QFileInfo>

namespace orvek::entry {

using namespace orvek::app;

QString NumeroParcelamento(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return QString();
    const int barra = t.indexOf(QLatin1Char('/'));
    // Without a bar the text is the year, so "2024" leaves the number part empty, while "12/2024"
    // splits into "12" and "2024".
    const QString numero = barra < 0 ? QString() : t.left(barra).trimmed();
    const QString ano = barra < 0 ? t : t.mid(barra + 1).trimmed();
    return ZerosAEsquerda(numero, 5) + QLatin1Char('/') + ZerosAEsquerda(ano, 4);
}

QString NomeArquivoParcelamento(const QString& leiAno, const QString& dataInicio, const QString& leiNumero)
{
    const QString ano = leiAno.trimmed();
    // the month of "dd/mm/yyyy"; the empty mask's blanks count as nothing
    const QString mes = dataInicio.mid(3, 2).trimmed();
    const QString numero = leiNumero.trimmed();
    return QStringLiteral("PARC_") + ZerosAEsquerda(ano, 4) + ZerosAEsquerda(mes, 2) + QLatin1Char('_')
           + ZerosAEsquerda(numero, 5) + QStringLiteral(".PDF");
}

QString TipoPelaExtensao(const QString& caminho)
{
    // suffix takes what follows the last dot: "lei.2024.pdf" gives "PDF", and a name without a dot
    // gives an empty text.
    return QFileInfo(caminho).suffix().trimmed().toUpper();
}

bool ParcelamentoCadastrado(TFDConnection& conn, const QString& empresa, const QString& leiNumero, const QString& leiAno,
                            const QString& numero)
{
    auto ou0 = [](const QString& t) -> QString { return t.trimmed().isEmpty() ? QStringLiteral("0") : t.trimmed(); };
    bool ok = false;
    const qlonglong emp = ou0(empresa).toLongLong(&ok);
    if (!ok)
        return false;
    // the law columns are text: compared as kept, and as numbers so that "0023" finds "23"
    TFDQuery q(&conn);
    // The agreement number is matched here as trimmed text, so its leading zeros must agree with
    // the stored ones; the law is left to the loop below.
    q.setSQL(QStringLiteral("SELECT LEI_NUMERO, LEI_ANO FROM ZOVEV_RPPS_PARC WHERE EMPRESA = :EMPRESA AND "
                            "TRIM(PARC_NUMERO) = :NUMERO"));
    q.setParam(QStringLiteral("EMPRESA"), fb::Value(emp));
    q.setParam(QStringLiteral("NUMERO"), fb::Value(ou0(numero)));
    q.open();
    auto igual = [](const QString& a, const QString& b) {
        bool o1 = false;
        bool o2 = false;
        const qlonglong x = a.trimmed().toLongLong(&o1);
        const qlonglong y = b.trimmed().toLongLong(&o2);
        // "0023" and "23" are both 23 and match. When either side does not convert, as "23-A" or
        // an empty text, the trimmed texts must be the same.
        return o1 && o2 ? x == y : a.trimmed() == b.trimmed();
    };
    for (q.first(); !q.eof(); q.next())
        if (igual(q.value(QStringLiteral("LEI_NUMERO")).toStringOrEmpty(), ou0(leiNumero))
            && igual(q.value(QStringLiteral("LEI_ANO")).toStringOrEmpty(), ou0(leiAno)))
            return true;
    return false;
}

} // namespace orvek::entry

namespace orvek::entry {

bool ParcelamentoTemPagamentos(app::TFDConnection& conn, const fb::Value& db, const fb::Value& empresa,
                               const QString& leiNumero, const QString& leiAno, const QString& numero)
{
    app::TFDQuery q(&conn);
    // One row is enough to know that payments exist. IS NOT DISTINCT FROM lets a null DB match
    // rows whose DB is null, which "=" would not do. The law is compared as text here, so "0023"
    // does not match "23".
    q.setSQL(QStringLiteral("SELECT FIRST 1 1 FROM ZOVEV_RPPS_PARC_MOV WHERE EMPRESA = :EMPRESA AND TRIM(LEI_NUMERO) = :LEI "
                            "AND TRIM(LEI_ANO) = :ANO AND TRIM(PARC_NUMERO) = :NUMERO AND DB IS NOT DISTINCT FROM :DB"));
    q.setParam(QStringLiteral("EMPRESA"), empresa);
    q.setParam(QStringLiteral("LEI"), fb::Value(leiNumero.trimmed()));
    q.setParam(QStringLiteral("ANO"), fb::Value(leiAno.trimmed()));
    q.setParam(QStringLiteral("NUMERO"), fb::Value(numero.trimmed()));
    q.setParam(QStringLiteral("DB"), db);
    q.open();
    return !q.eof();
}

} // namespace orvek::entry

namespace orvek::entry {

int TipoEntidadeComplemento(TFDConnection& conn, const QString& empresa)
{
    bool ok = false;
    const qlonglong emp = empresa.trimmed().toLongLong(&ok);
    if (!ok)
        return 0;
    // the session's partition's entity (the dataset layer keeps the read to it)
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT TIPO FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"));
    q.setParam(QStringLiteral("EMPRESA"), fb::Value(emp));
    q.open();
    if (q.eof())
        return 0;
    const QString tipo = q.value(QStringLiteral("TIPO")).toStringOrEmpty().trimmed();
    // An empty type counts as 1, while a text that is not a number becomes 0 through toInt, the
    // same answer as for an unknown entity.
    return tipo.isEmpty() ? 1 : tipo.toInt();
}

} // namespace orvek::entry
