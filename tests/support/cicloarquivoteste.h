#pragma once
// The file cycle and the writing services without a generator module: a file's
// description runs on it (GerarArquivo) as on the module. Its queries and
// look-ups are answered by a database stand-in (by SQL fragment), what a writer
// asks done to the next query's rows (CompletarConsultaGeral) is done to them, the
// cycle's steps are written down in order, and the file the cycle saves is kept.
#include "generation/framework/errogeracao.h"
#include "generation/framework/descricaoarquivo.h"
#include "support/basememoriateste.h"
#include "support/servicosescritateste.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace fbtest {

class TCicloArquivoTeste : public TServicosEscritaTeste<ICicloArquivo>
{
public:
    explicit TCicloArquivoTeste(TContextoRodada rodada) : m_rodada(std::move(rodada)) {}

    TBaseMemoria base;
    // PrepararArquivo's answer: the file is selected for the load type.
    bool selecionado = true;
    // The cycle as it ran: "preparar <tag> <name>", "abrir <n>" (the n-th query,
    // from 1, "+entidade" with the entity filter), "aos poucos", "concluir <rows>",
    // "descartar", "sem lugar", and what the services were asked by name
    // ("deducoes", "total").
    QStringList passos;
    // The findings: "<code>|<kind>|<file>|<problem>|<line>".
    QStringList achados;
    // The queries opened, in order, with their values.
    QList<TBaseMemoria::Execucao> consultas;
    // The file FinalizarArquivo saved.
    std::optional<DataPacket> gravado;
    // Revenue codes as the catalogue gives them (LocalizarReceita): a code not
    // listed is returned as it came.
    QHash<QString, QString> receitas;

    // ---- the cycle ----
    bool PrepararArquivo(const QString& tag) override
    {
        const QString nome = m_arquivo.nomeXml;
        m_arquivo = TContextoArquivo();
        m_arquivo.tag = tag;
        m_arquivo.nomeXml = nome;
        EsquecerArquivo();
        passos << QStringLiteral("preparar %1 %2").arg(tag, m_arquivo.nomeXml);
        return selecionado;
    }
    void AbrirConsultaGeral(const QString& sql, bool filtroEntidade, const QVariantList& parametros = {}) override
    {
        consultas.append({sql, parametros});
        passos << QStringLiteral("abrir %1%2").arg(consultas.size()).arg(filtroEntidade ? QStringLiteral("+entidade") : QString());
        const QString entidade = m_rodada.entidadeTexto.trimmed();
        std::unique_ptr<ICursorConsulta> cursor = TomarLinhas();
        if (!cursor)
            cursor = Base().Percorrer(sql, parametros);
        if (const TCompletar completar = TomarCompletar())
            cursor = completar(std::move(cursor));
        Geral().Abrir(std::move(cursor), filtroEntidade && entidade != QLatin1String("0") ? entidade : QString());
    }
    void GravarAosPoucos(DataPacket&) override { passos << QStringLiteral("aos poucos"); }
    void DespejarLinhas(DataPacket&) override {}
    void FinalizarArquivo(int registros, DataPacket& saida) override
    {
        passos << QStringLiteral("concluir %1").arg(registros);
        gravado = saida;
    }
    void DescartarArquivo() override { passos << QStringLiteral("descartar"); }
    void ArquivoSemLugarNaRodada() override { passos << QStringLiteral("sem lugar"); }

    // ---- the services ----
    const TContextoRodada& Rodada() const override { return m_rodada; }
    TContextoArquivo& Arquivo() override { return m_arquivo; }
    const TContextoArquivo& Arquivo() const override { return m_arquivo; }
    IBaseGeracao& Base() const override { return const_cast<TBaseMemoria&>(base); }
    void RegistrarOcorrencia(const QString& codigo, const QString&, const QString& tipo, const QString& arquivo,
                             const QString& problema, const QString&, int linha) override
    {
        achados << QStringLiteral("%1|%2|%3|%4|%5").arg(codigo, tipo, arquivo, problema).arg(linha);
    }
    // No court table in the stand-in's folder: a writer sees it missing.
    void CarregarTabelaAplic(const QString& tabela) override
    {
        throw ErroGeracao(QStringLiteral("Tabela %1 ausente").arg(tabela));
    }
    QString LocalizarReceita(const QString& codigo) override { return receitas.value(codigo, codigo); }
    void AnalisarDeducoesReceita() override { passos << QStringLiteral("deducoes"); }
    void AnalisarTotalReceita() override { passos << QStringLiteral("total"); }
    QString TabelaEspecificacaoReceita() const override { return QStringLiteral("ESPECIFICACAO_RECEITA_TESTE"); }

private:
    TContextoRodada m_rodada;
    TContextoArquivo m_arquivo;
};

} // namespace fbtest
