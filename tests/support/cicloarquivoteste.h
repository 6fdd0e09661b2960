#pragma once
// The file cycle and the writing services without a generator module: a file's
// description runs on it (GerarArquivo) as on the module. Its queries and
// look-ups are answered by a database stand-in (by SQL fragment), what a writer
// asks done to the next query's rows (CompletarConsultaGeral) is done to them, the
// cycle's steps are written down in order, and the file the cycle saves is kept.
#include "generation/errogeracao.h"
#include "generation/framework/descricaoarquivo.h"
#include "support/basememoriateste.h"

#include <QHash>
#include <QStringList>

#include <optional>
#include <utility>

namespace fbtest {

class TCicloArquivoTeste : public ICicloArquivo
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
        m_guardas.clear();
        m_completar = nullptr;
        passos << QStringLiteral("preparar %1 %2").arg(tag, m_arquivo.nomeXml);
        return selecionado;
    }
    void AbrirConsultaGeral(const QString& sql, bool filtroEntidade, const QVariantList& parametros = {}) override
    {
        consultas.append({sql, parametros});
        passos << QStringLiteral("abrir %1%2").arg(consultas.size()).arg(filtroEntidade ? QStringLiteral("+entidade") : QString());
        const QString entidade = m_rodada.entidadeTexto.trimmed();
        std::unique_ptr<ICursorConsulta> cursor = Base().Percorrer(sql, parametros);
        if (m_completar)
            cursor = std::exchange(m_completar, nullptr)(std::move(cursor));
        CdsGeral.Abrir(std::move(cursor), filtroEntidade && entidade != QLatin1String("0") ? entidade : QString());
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
    const TPoliticaAno& Politica() const override { return m_rodada.Politica(); }
    IBaseGeracao& Base() const override { return const_cast<TBaseMemoria&>(base); }
    TLogGeracao& Log() const override { return const_cast<TLogGeracao&>(m_log); }
    const TAmbienteGeracao& Ambiente() const override { throw ErroGeracao(QStringLiteral("sem ambiente")); }
    const QString& PathAplic() const override { return m_vazio; }
    const QString& DataMovimento() const override { return m_vazio; }
    void DefinirDataCorteCarga() override {}
    IProgressoGeracao& Progresso() const override { return const_cast<TProgressoNulo&>(m_progresso); }
    void CompletarConsultaGeral(std::function<std::unique_ptr<ICursorConsulta>(std::unique_ptr<ICursorConsulta>)> f) override
    {
        m_completar = std::move(f);
    }
    void ProximoRegistro() override { CdsGeral.Proximo(); }
    void RegistrarOcorrencia(const QString& codigo, const QString&, const QString& tipo, const QString& arquivo,
                             const QString& problema, const QString&, int linha) override
    {
        achados << QStringLiteral("%1|%2|%3|%4|%5").arg(codigo, tipo, arquivo, problema).arg(linha);
    }
    // No court table in the stand-in's folder: a writer sees it missing.
    void CarregarTabelaAplic(const QString& tabela, TTabelaReferencia&) override
    {
        throw ErroGeracao(QStringLiteral("Tabela %1 ausente").arg(tabela));
    }
    void CarregarXmlGerado(const QString&) override {}
    void ValidarChaveXmlPai(const QString&, const QString&, const QString&) override {}
    QString VerificarLei(const QString&, const QString&, const QString&, const QString&, const QString&, bool) override
    {
        return {};
    }
    QString LocalizarReceita(const QString& codigo) override { return receitas.value(codigo, codigo); }
    void AnalisarDeducoesReceita() override { passos << QStringLiteral("deducoes"); }
    void AnalisarTotalReceita() override { passos << QStringLiteral("total"); }
    qint64 ProximoNumeroGerador(const QString&) override { return 0; }
    QString TabelaEspecificacaoReceita() const override { return QStringLiteral("ESPECIFICACAO_RECEITA_TESTE"); }
    QString TabelaElenco() const override { return {}; }
    int AnoTabelasReferencia() const override { return 0; }
    QString TituloEspecificacaoReceita() const override { return {}; }
    TAnexosDaRodada& Anexos() override { return m_anexos; }
    bool GravarNaSaida(const QString&, const QByteArray&, QString*) override { return false; }
    bool CopiarParaSaida(const QString&, const QString&, QString*) override { return false; }
    QString AtualNaSaida(const QString&) const override { return {}; }
    QString LocalizarNaSaida(const QString&) const override { return {}; }
    bool ExisteNaSaida(const QString&) const override { return false; }
    bool RemoverDaSaida(const QString&) override { return false; }

protected:
    std::shared_ptr<void>& GuardaDoArquivo(const QString& nome) override { return m_guardas[nome]; }

private:
    TContextoRodada m_rodada;
    TContextoArquivo m_arquivo;
    TLogGeracao m_log;
    TProgressoNulo m_progresso;
    QString m_vazio;
    TAnexosDaRodada m_anexos;
    QHash<QString, std::shared_ptr<void>> m_guardas;
    std::function<std::unique_ptr<ICursorConsulta>(std::unique_ptr<ICursorConsulta>)> m_completar;
};

} // namespace fbtest
