#include "generation/framework/consultageral.h"

#include "generation/framework/errogeracao.h"
#include "platform/fb/variante.h"

#include <limits>

void TConsultaGeral::Carregar(TResultadoConsulta resultado)
{
    // Wholly in memory, whatever its size: the count is known.
    const int linhas = int(qMin<qsizetype>(resultado.linhas.size(), std::numeric_limits<int>::max() - 1));
    Abrir(CursorDoResultado(std::move(resultado)), QString(), linhas + 1);
}

void TConsultaGeral::Abrir(std::unique_ptr<ICursorConsulta> cursor, const QString& entidade, int janela)
{
    Fechar();
    ++m_aberturas;
    m_cursor = std::move(cursor);
    m_colunas = m_cursor->Colunas();
    m_tamanhoJanela = qMax(1, janela);
    m_fim = false;
    if (!entidade.isNull())
        definirFiltro(entidade);
    lerJanela();
}

void TConsultaGeral::Fechar()
{
    m_cursor.reset();
    m_colunas.clear();
    m_indices.clear();
    m_indicesNoLugar.clear();
    m_janela.clear();
    m_posicao = 0;
    m_descartadas = 0;
    m_lidas = 0;
    m_fim = true;
    m_filtrar = false;
    m_colunaEmpresa = -1;
}

void TConsultaGeral::definirFiltro(const QString& entidade)
{
    // The rows of a month a writer knows holds none come without columns (no query was
    // sent): nothing to filter.
    if (m_colunas.isEmpty())
        return;
    m_colunaEmpresa = indice(QStringLiteral("EMPRESA"));
    if (m_colunaEmpresa < 0)
        throw ErroGeracao(QStringLiteral("Campo 'EMPRESA' não encontrado na consulta do arquivo."));
    m_entidade = entidade.trimmed();
    m_entidadeNumero = m_entidade.toLongLong(&m_entidadeNumerica);
    m_filtrar = true;
}

bool TConsultaGeral::visivel(const QList<QVariant>& linha) const
{
    if (!m_filtrar)
        return true;
    // The engine's integer, compared without its text: its text is always a number.
    if (m_colunaEmpresa < linha.size()) {
        const QVariant& empresa = linha.at(m_colunaEmpresa);
        if (fb::variantTypeId(empresa) == QMetaType::LongLong && !fb::variantIsNull(empresa))
            return m_entidadeNumerica && *static_cast<const qlonglong*>(empresa.constData()) == m_entidadeNumero;
    }
    const QString valor = TextoDoValor(linha.value(m_colunaEmpresa)).trimmed();
    bool valorNumerico = false;
    const qint64 n = valor.toLongLong(&valorNumerico);
    return (m_entidadeNumerica && valorNumerico) ? n == m_entidadeNumero : valor == m_entidade;
}

void TConsultaGeral::lerJanela()
{
    // The rows of the window spent are read into again: their lists and the texts they hold
    // take the next rows' values in place (the cursor reuses what no copy shares).
    qsizetype n = 0;
    while (!m_fim && n < m_tamanhoJanela) {
        if (n == m_janela.size())
            m_janela.emplaceBack();
        QList<QVariant>& linha = m_janela[n];
        if (!m_cursor->Proxima(linha)) {
            m_fim = true;
            m_cursor.reset(); // the statement goes as soon as the rows end
            break;
        }
        if (!visivel(linha))
            continue;
        ++n;
        ++m_lidas;
    }
    m_janela.resize(n);
}

void TConsultaGeral::Proximo()
{
    if (Eof())
        return;
    ++m_posicao;
    if (m_posicao < m_janela.size() || m_fim)
        return;
    // The window is spent: the next one takes its place, in its rows.
    m_descartadas += m_janela.size();
    m_posicao = 0;
    lerJanela();
}

void TConsultaGeral::Primeiro()
{
    if (m_descartadas > 0)
        throw ErroGeracao(QStringLiteral("A consulta do arquivo é lida uma única vez, para a frente: suas primeiras "
                                         "linhas já não estão em memória."));
    m_posicao = 0;
}

int TConsultaGeral::indice(const QString& campo) const
{
    if (const auto i = m_indices.constFind(campo); i != m_indices.constEnd())
        return *i;
    int achado = -1;
    for (int i = 0; i < m_colunas.size(); ++i)
        if (m_colunas.at(i).compare(campo, Qt::CaseInsensitive) == 0) {
            achado = i;
            break;
        }
    m_indices.insert(campo, achado);
    return achado;
}

int TConsultaGeral::indice(const char* campo) const
{
    // Another name may come to lie where a name was: the text says whether it is the same.
    if (const auto i = m_indicesNoLugar.constFind(campo);
        i != m_indicesNoLugar.constEnd() && qstrcmp(i->nome.constData(), campo) == 0)
        return i->coluna;
    const int achado = indice(QString::fromLatin1(campo));
    m_indicesNoLugar.insert(campo, TNomeNoLugar{QByteArray(campo), achado});
    return achado;
}

QVariant TConsultaGeral::Valor(const QString& campo) const
{
    const int coluna = indice(campo);
    if (coluna < 0)
        throw ErroGeracao(QStringLiteral("Campo '%1' não encontrado na consulta do arquivo.").arg(campo));
    if (Eof())
        return QVariant();
    return m_janela.at(m_posicao).at(coluna);
}

QVariant TConsultaGeral::ValorNaColuna(int coluna) const
{
    if (coluna < 0 || coluna >= m_colunas.size())
        throw ErroGeracao(QStringLiteral("Coluna %1 não encontrada na consulta do arquivo.").arg(coluna));
    if (Eof())
        return QVariant();
    return m_janela.at(m_posicao).at(coluna);
}

QString TConsultaGeral::TextoNaColuna(int coluna) const
{
    if (coluna < 0 || coluna >= m_colunas.size())
        throw ErroGeracao(QStringLiteral("Coluna %1 não encontrada na consulta do arquivo.").arg(coluna));
    if (Eof())
        return QString();
    return TextoDoValor(m_janela.at(m_posicao).at(coluna));
}

QString TConsultaGeral::Texto(const QString& campo) const
{
    return TextoDoValor(Valor(campo));
}

QString TConsultaGeral::Texto(const char* campo) const
{
    const int coluna = indice(campo);
    if (coluna < 0)
        return Texto(QString::fromLatin1(campo)); // its error
    if (Eof())
        return QString();
    return TextoDoValor(m_janela.at(m_posicao).at(coluna));
}
