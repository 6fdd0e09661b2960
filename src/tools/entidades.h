#pragma once
// The entities of TABEMPRESA in EMPRESA order, as the tools' entity lists show them.
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace fb {
class Attachment;
}

namespace orvek::app {
class TFDConnection;
}

namespace orvek::tools {

// Code and name of every entity of the partition, for the ledger corrections' tool, which runs
// on the writers' layer: `particao` gives the writers' condition for alias E (TCadCli.FiltraDB).
QList<QPair<qint64, QString>> EntidadesDaParticao(fb::Attachment& conexao,
                                                  const std::function<QString(const QString& alias)>& particao);
// Code and name of every entity of the session's partition (the connection's).
QList<QPair<qint64, QString>> EntidadesDaParticao(app::TFDConnection& conexao);

// "0001 - PREFEITURA": the code left-filled with zeros to `largura`, " - " and the name.
QString ItemEntidade(qint64 codigo, const QString& nome, int largura = 4);

} // namespace orvek::tools
