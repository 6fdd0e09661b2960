#pragma once
// A stand-in for the document-flow file service, for tests of writers that
// export attachments: it answers TAmbienteGeracao::baixarArquivo from a table
// of identifiers and remembers what was asked.
//
//   TServicoArquivosTeste servico;
//   servico.Arquivo(10, pdf);           // identifier 10 gives these bytes
//   servico.SemArquivo(11);             // 11 gives nothing
//   servico.Falha(12, "tempo esgotado"); // 12 raises with that message
//   ambiente.baixarArquivo = servico.Baixar();
// An identifier not in the table gives nothing, as the service does for an empty file.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class TServicoArquivosTeste
{
public:
    void Arquivo(qint64 id, const QByteArray& bytes) { m_dados->respostas.insert(id, {bytes, {}, true}); }
    void SemArquivo(qint64 id) { m_dados->respostas.insert(id, {{}, {}, false}); }
    void Falha(qint64 id, const QString& mensagem) { m_dados->respostas.insert(id, {{}, mensagem, false}); }
    // Identifiers asked so far, in order.
    QList<qint64> Pedidos() const { return m_dados->pedidos; }

    // The download function; it shares this service's table (copies of it too).
    std::function<std::optional<QByteArray>(qint64)> Baixar() const
    {
        auto dados = m_dados;
        return [dados](qint64 id) -> std::optional<QByteArray> {
            dados->pedidos << id;
            const auto it = dados->respostas.constFind(id);
            if (it == dados->respostas.constEnd())
                return std::nullopt;
            if (!it->falha.isEmpty())
                throw std::runtime_error(it->falha.toStdString());
            if (!it->temArquivo)
                return std::nullopt;
            return it->bytes;
        };
    }

private:
    struct Resposta
    {
        QByteArray bytes;
        QString falha;
        bool temArquivo = false;
    };
    struct Dados
    {
        QHash<qint64, Resposta> respostas;
        QList<qint64> pedidos;
    };
    std::shared_ptr<Dados> m_dados = std::make_shared<Dados>();
};
