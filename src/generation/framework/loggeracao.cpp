#include "generation/framework/loggeracao.h"

#include "generation/errogeracao.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

void TLogGeracao::Salvar(const QString& caminho) const
{
    QJsonArray lista;
    for (const TRegistroLog& r : m_registros) {
        QJsonObject o;
        o.insert(QStringLiteral("erro"), r.erro);
        o.insert(QStringLiteral("descricao"), r.descricao);
        o.insert(QStringLiteral("tipo"), r.tipo);
        o.insert(QStringLiteral("Arquivo"), r.Arquivo);
        o.insert(QStringLiteral("linha"), r.linha);
        o.insert(QStringLiteral("problema"), r.problema);
        o.insert(QStringLiteral("solucao"), r.solucao);
        lista.append(o);
    }
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)
        || arquivo.write(QJsonDocument(lista).toJson(QJsonDocument::Indented)) < 0 || !arquivo.commit())
        throw ErroGeracao(QStringLiteral("Não foi possível gravar o log da geração em %1: %2")
                              .arg(caminho, arquivo.errorString()));
}
