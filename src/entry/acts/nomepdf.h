#pragma once
// The court PDF names the data-entry screens propose and accept. The run writes every PDF of a
// load into one folder under the name its row carries, so a name must be a plain file name and
// no other document of the same load may carry it; the screens check it when the row is saved,
// so the user learns it there and not from the run's log.
#include "platform/fb/value.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvek::app {
class TFDConnection;
}

namespace orvek::entry {

// Where a screen's PDF names are kept: the table, its key column, its name columns, and the
// columns two rows share when one load sends them both (the entity, for a file generated per
// entity); the partition is always one of them.
struct OrigemNomePdf
{
    QString tabela;
    QString chave;
    QStringList colunas;
    QList<QPair<QString, fb::Value>> escopo;
    // how the message names the other row ("outra reunião da entidade")
    QString outro;
};

// The text with the characters a file name cannot hold taken out: a document numbered
// "2/2026" gives "22026".
QString SemCaracteresDeArquivo(const QString& texto);

// The names (upper case) that the other rows of the scope carry; the row's own key left out.
QSet<QString> NomesPdfUsados(app::TFDConnection& conn, const OrigemNomePdf& origem, const fb::Value& chavePropria);

// prefixo + the five-digit number + ".PDF": the preferred number when no name used holds it,
// else the number after the highest one the used names of that prefix hold.
QString NomePdfLivre(const QString& prefixo, int preferido, const QSet<QString>& usados);

// Why a name cannot go to the court (nullopt when it can): characters a file name cannot hold,
// or another row of the load carries it.
std::optional<QString> ProblemaNomePdf(const QString& nome, const QSet<QString>& usados, const QString& outro);

} // namespace orvek::entry
