#pragma once
// What the annex tests share: the pages of a PDF as text, a dataset's rows as text, and the
// annex module's context over a test database of partition 1, exercise 2026.
#include "annexes/udmanexos.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QRegularExpression>

namespace orvek::anexos::teste {

// Each page's text with its blanks and line breaks folded into single blanks.
inline QStringList PaginasPdf(const QByteArray& pdf)
{
    QByteArray copia = pdf;
    QBuffer buffer(&copia);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&buffer);
    QStringList r;
    for (int i = 0; i < doc.pageCount(); ++i)
        r << doc.getAllText(i).text().replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    return r;
}

// One text per row: the fields joined by "|", numbers with two decimals, dates dd/mm/yyyy, NULL
// empty.
inline QStringList Linhas(app::TClientDataSet& cds, const QStringList& campos)
{
    QStringList r;
    for (int i = 0; i < cds.recordCount(); ++i) {
        cds.setRecNo(i);
        QStringList l;
        for (const QString& c : campos) {
            const fb::Value v = cds.value(c);
            switch (v.kind()) {
            case fb::Value::Kind::Decimal:
            case fb::Value::Kind::Double:
                l << v.toDecimal().toString(2);
                break;
            case fb::Value::Kind::Date:
            case fb::Value::Kind::Timestamp:
                l << v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
                break;
            default:
                l << v.toStringOrEmpty().trimmed();
                break;
            }
        }
        r << l.join(u'|');
    }
    return r;
}

// The module's context over a connection, which it keeps to partition 1: exercise 2026, the
// signature packet and the preview given.
inline ContextoAnexos Contexto(app::TFDConnection& conexao, app::TClientDataSet& assinatura,
                               std::function<void(relatorio::TRelatorio&)> visualizar)
{
    conexao.setParticao(1);
    ContextoAnexos c;
    c.conexao = &conexao;
    c.exercicio = [] { return QStringLiteral("2026"); };
    c.assinatura = &assinatura;
    c.visualizar = std::move(visualizar);
    return c;
}

} // namespace orvek::anexos::teste
