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

// Code and name of every entity of the partition (alias E of the filter).
QList<QPair<qint64, QString>> EntidadesDaParticao(fb::Attachment& conexao,
                                                  const std::function<QString(const QString& alias)>& particao);
// The same on a connection of the dataset layer: the entities of its partition, or of every
// partition (`todas`).
QList<QPair<qint64, QString>> EntidadesDaParticao(app::TFDConnection& conexao, bool todas = false);

// "0001 - PREFEITURA": the code left-filled with zeros to `largura`, " - " and the name.
QString ItemEntidade(qint64 codigo, const QString& nome, int largura = 4);

} // namespace orvek::tools
