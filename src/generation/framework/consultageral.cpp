#include "generation/framework/consultageral.h"

#include "generation/errogeracao.h"

void TConsultaGeral::Carregar(TResultadoConsulta resultado)
{
    m_resultado = std::move(resultado);
    DesligarFiltro();
}

void TConsultaGeral::Fechar()
{
    m_resultado = {};
    m_visiveis.clear();
    m_posicao = 0;
}

void TConsultaGeral::FiltrarEntidade(const QString& entidade)
{
    const int coluna = m_resultado.Indice(QStringLiteral("EMPRESA"));
    if (coluna < 0)
        throw ErroGeracao(QStringLiteral("Campo 'EMPRESA' não encontrado na consulta do arquivo."));
    bool entidadeNumerica = false;
    const qint64 numero = entidade.trimmed().toLongLong(&entidadeNumerica);
    m_visiveis.clear();
    for (int i = 0; i < m_resultado.linhas.size(); ++i) {
        const QString valor = TextoDoValor(m_resultado.linhas.at(i).at(coluna)).trimmed();
        bool valorNumerico = false;
        const qint64 n = valor.toLongLong(&valorNumerico);
        const bool igual = (entidadeNumerica && valorNumerico) ? n == numero : valor == entidade.trimmed();
        if (igual)
            m_visiveis.append(i);
    }
    m_posicao = 0;
}

void TConsultaGeral::DesligarFiltro()
{
    m_visiveis.clear();
    for (int i = 0; i < m_resultado.linhas.size(); ++i)
        m_visiveis.append(i);
    m_posicao = 0;
}

QVariant TConsultaGeral::Valor(const QString& campo) const
{
    const int coluna = m_resultado.Indice(campo);
    if (coluna < 0)
        throw ErroGeracao(QStringLiteral("Campo '%1' não encontrado na consulta do arquivo.").arg(campo));
    if (Eof())
        return QVariant();
    return m_resultado.linhas.at(m_visiveis.at(m_posicao)).at(coluna);
}

QString TConsultaGeral::Texto(const QString& campo) const
{
    return TextoDoValor(Valor(campo));
}
