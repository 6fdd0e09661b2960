/*
 * Keeps one data packet in memory and looks rows up in it, while reading the packet from disk is
 * left to the caller. Abrir takes a packet already parsed, Localizar finds a row that the filter
 * lets through, and Texto reads a field of the row so found. The two free functions serve the
 * load: one finds the file whatever its letter case, the other turns a failed load into a closed
 * table and a message.
 */
#include "generation/framework/tabelareferencia.h"

#include "generation/framework/errogeracao.h"

#include <QDir>
#include <QFileInfo>

void TTabelaReferencia::Fechar()
{
    m_aberta = false;
    m_nome.clear();
    m_arquivo.clear();
    m_dados = DataPacket();
    m_filtro = nullptr;
}

void TTabelaReferencia::Abrir(const QString& nome, const QString& arquivo, DataPacket dados)
{
    m_nome = nome;
    m_arquivo = arquivo;
    m_dados = std::move(dados);
    m_filtro = nullptr;
    m_aberta = true;
}

int TTabelaReferencia::Localizar(const QStringList& campos, const QStringList& valores) const
{
    // A closed table gives the same -1 as a missing key, so a caller that must tell them apart
    // asks Aberta first, as LocalizarReceita does.
    if (!m_aberta)
        return -1;
    QList<int> indices;
    // Fields are resolved before any row is read, so a wrong name raises even when the table has
    // no rows; ValidarChaveXmlPai relies on this.
    for (const QString& campo : campos) {
        const int i = m_dados.fieldIndex(campo.trimmed());
        if (i < 0)
            throw ErroGeracao(QStringLiteral("Campo '%1' não encontrado no arquivo %2.")
                                  .arg(campo.trimmed(), m_arquivo.isEmpty() ? m_nome : m_arquivo));
        indices.append(i);
    }
    if (indices.size() != valores.size())
        throw ErroGeracao(
            QStringLiteral("A busca em %1 tem %2 campo(s) e %3 valor(es).").arg(m_nome).arg(indices.size()).arg(valores.size()));
    for (int linha = 0; linha < m_dados.rowCount(); ++linha) {
        if (!visivel(linha))
            continue;
        bool igual = true;
        for (int k = 0; k < indices.size() && igual; ++k) {
            const QVariant v = m_dados.value(linha, indices.at(k));
            // Compared as text: a value that reads "7" does not match "007".
            igual = (v.isNull() ? QString() : v.toString()) == valores.at(k);
        }
        if (igual)
            return linha;
    }
    return -1;
}

QString TTabelaReferencia::Texto(int linha, const QString& campo) const
{
    const QVariant v = m_dados.value(linha, m_dados.requireField(campo));
    return v.isNull() ? QString() : v.toString();
}

QString LocalizarArquivoSemCaixa(const QString& pasta, const QString& nome)
{
    QString base = pasta;
#ifndef Q_OS_WIN
    // folders kept by the Windows programs of the suite use backslashes
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
    if (base.isEmpty())
        base = QStringLiteral(".");
    const QDir dir(base);
    if (QFileInfo(dir.filePath(nome)).isFile())
        return dir.filePath(nome);
    // In name order capitals sort first: asked for "banco.xml" with "BANCO.XML" and "Banco.xml" on
    // disk, it returns "BANCO.XML".
    QStringList nomes = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& n : nomes)
        if (n.compare(nome, Qt::CaseInsensitive) == 0)
            return dir.filePath(n);
    return QString();
}

std::optional<QString> CarregarReferenciaOuMotivo(const std::function<void()>& carregar, TTabelaReferencia& destino,
                                                  bool encerraRodada)
{
    try {
        carregar();
        return std::nullopt;
    } catch (const std::exception& e) {
        // A bare throw keeps the error's own type for the handlers further up.
        if (encerraRodada)
            throw;
        destino.Fechar();
        const auto* g = dynamic_cast<const ErroGeracao*>(&e);
        return g ? g->mensagem() : QString::fromUtf8(e.what());
    }
}
