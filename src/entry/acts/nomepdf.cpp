/*
 * Keeps the PDF names of one submission apart: it collects the names already stored, proposes a
 * free one and explains what is wrong with a typed one. The set from NomesPdfUsados holds trimmed,
 * upper-case names, and the other two functions look names up in that form, so names that differ
 * just in case count as equal.
 */
#include "entry/acts/nomepdf.h"

#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdquery.h"

namespace orvek::entry {

using namespace orvek::app;

namespace {

// Refuses control characters (below 0x20) and the characters Windows does not allow in file names.
bool proibido(QChar c)
{
    static const QString proibidos = QStringLiteral("/\\:*?\"<>|");
    return c.unicode() < 0x20 || proibidos.contains(c);
}

} // namespace

QString SemCaracteresDeArquivo(const QString& texto)
{
    QString r;
    for (const QChar c : texto)
        if (!proibido(c))
            r += c;
    return r;
}

// The row being edited is left out by its key, so its own name does not count as taken when it is
// saved again.
QSet<QString> NomesPdfUsados(TFDConnection& conn, const OrigemNomePdf& origem, const fb::Value& chavePropria)
{
    QSet<QString> usados;
    TFDQuery q(&conn);
    QString sql = QStringLiteral("SELECT ") + origem.colunas.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                  + origem.tabela + QStringLiteral(" WHERE ") + origem.chave + QStringLiteral(" <> :CHAVE_PROPRIA");
    // a new row's key is the dataset's temporary one, which names no stored row
    q.setParam(QStringLiteral("CHAVE_PROPRIA"), chavePropria.isNull() ? fb::Value(qint64(0)) : chavePropria);
    int n = 0;
    // Each scope value gets a numbered parameter (ESCOPO1, ESCOPO2 ...), so values are bound while
    // the column names go into the text.
    for (const auto& [coluna, valor] : origem.escopo) {
        const QString p = QStringLiteral("ESCOPO%1").arg(++n);
        sql += QStringLiteral(" AND ") + coluna + QStringLiteral(" = :") + p;
        q.setParam(p, valor);
    }
    // the session's partition's names (the dataset layer keeps the read to them)
    q.setSQL(sql);
    q.open();
    for (int r = 0; r < q.rowCount(); ++r)
        for (const fb::Value& v : q.row(r))
            if (!v.isNull() && !v.toStringOrEmpty().trimmed().isEmpty())
                usados.insert(v.toStringOrEmpty().trimmed().toUpper());
    return usados;
}

// Keeps the preferred number when its name is free, else goes past the highest one with this
// prefix. With "LEI_202403_", 39 preferred and 00039 and 00041 used, the result is 00042; the gap
// at 00040 is not filled.
QString NomePdfLivre(const QString& prefixo, int preferido, const QSet<QString>& usados)
{
    auto nome = [&prefixo](int n) -> QString {
        return prefixo + QString::number(n).rightJustified(5, QLatin1Char('0')) + QStringLiteral(".PDF");
    };
    if (!usados.contains(nome(preferido).toUpper()))
        return nome(preferido);
    int maior = preferido;
    const QString p = prefixo.toUpper();
    for (const QString& u : usados) {
        if (!u.startsWith(p) || !u.endsWith(QLatin1String(".PDF")))
            continue;
        bool ok = false;
        // The 4 is the length of ".PDF": from "LEI_202403_00041.PDF" the part read is "00041". A
        // part that is not a number is passed over.
        const int n = u.mid(p.size(), u.size() - p.size() - 4).toInt(&ok);
        if (ok && n > maior)
            maior = n;
    }
    int n = maior + 1;
    while (usados.contains(nome(n).toUpper()))
        ++n;
    return nome(n);
}

// An empty name is no problem here. Forbidden characters are reported before a name in use.
std::optional<QString> ProblemaNomePdf(const QString& nome, const QSet<QString>& usados, const QString& outro)
{
    const QString n = nome.trimmed();
    if (n.isEmpty())
        return std::nullopt;
    // "." and ".." have no forbidden character but stand for folders, so they are refused by name.
    bool invalido = n == QLatin1String(".") || n == QLatin1String("..");
    for (const QChar c : n)
        invalido = invalido || proibido(c);
    if (invalido)
        return QStringLiteral("O nome do arquivo PDF \"%1\" contém caracteres não permitidos em nomes de arquivo "
                              "(/ \\ : * ? \" < > |). Informe outro nome.")
            .arg(n);
    if (usados.contains(n.toUpper()))
        return QStringLiteral("O nome do arquivo PDF \"%1\" já é usado por %2, que vai no mesmo envio ao Tribunal. "
                              "Escolha o arquivo PDF novamente para gerar outro nome, ou informe outro nome.")
            .arg(n, outro);
    return std::nullopt;
}

} // namespace orvek::entry
