/*
 * Turns the records held in memory into a JSON array, in the order they were added, and leaves the
 * log itself unchanged.
 */
#include "generation/framework/loggeracao.h"

#include "generation/framework/errogeracao.h"
#include "platform/gravacaoarquivo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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
    // An empty log still goes to the file, as an empty array. The text left in erro becomes the
    // exception's message.
    QString erro;
    if (!gravacao::GravarArquivo(caminho, QJsonDocument(lista).toJson(QJsonDocument::Indented), &erro))
        throw ErroGeracao(erro);
}
