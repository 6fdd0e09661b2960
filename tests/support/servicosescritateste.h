#pragma once
// What the test stand-ins of the writing services answer alike: no environment,
// application folder or cut-off date, no progress display, no parent files, law
// checks, counters or reference tables of their own, an output folder that keeps
// nothing, the run's findings log and the file's look-ups. A stand-in derives
// from it over the interface it implements (the services, or the file cycle
// with them) and gives the rest: the contexts, the database, how it records a
// finding and what it answers for the catalogues.
#include "generation/framework/errogeracao.h"
#include "generation/framework/servicosescrita.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace fbtest {

template <class Servicos>
class TServicosEscritaTeste : public Servicos
{
public:
    using TCompletar = std::function<std::unique_ptr<ICursorConsulta>(std::unique_ptr<ICursorConsulta>)>;

    const TPoliticaAno& Politica() const override { return this->Rodada().Politica(); }
    TLogGeracao& Log() const override { return m_log; }
    const TAmbienteGeracao& Ambiente() const override { throw ErroGeracao(QStringLiteral("sem ambiente")); }
    const QString& PathAplic() const override { return m_vazio; }
    const QString& DataMovimento() const override { return m_vazio; }
    void DefinirDataCorteCarga() override {}
    IProgressoGeracao& Progresso() const override { return m_progresso; }
    void CompletarConsultaGeral(TCompletar f) override { m_completar = std::move(f); }
    void LinhasDaConsultaGeral(std::function<std::unique_ptr<ICursorConsulta>()> f) override { m_linhas = std::move(f); }
    void ProximoRegistro() override { this->Geral().Proximo(); }
    void CarregarXmlGerado(const QString&) override {}
    void ValidarChaveXmlPai(const QString&, const QString&, const QString&) override {}
    QString VerificarLei(const QString&, const QString&, const QString&, const QString&, const QString&, bool) override
    {
        return {};
    }
    qint64 ProximoNumeroGerador(const QString&) override { return 0; }
    QString TabelaElenco() const override { return {}; }
    int AnoTabelasReferencia() const override { return 0; }
    QString TituloEspecificacaoReceita() const override { return {}; }
    typename Servicos::TAnexosDaRodada& Anexos() override { return m_anexos; }
    bool GravarNaSaida(const QString&, const QByteArray&, QString*) override { return false; }
    bool CopiarParaSaida(const QString&, const QString&, QString*) override { return false; }
    QString AtualNaSaida(const QString&) const override { return {}; }
    QString LocalizarNaSaida(const QString&) const override { return {}; }
    bool ExisteNaSaida(const QString&) const override { return false; }
    bool RemoverDaSaida(const QString&) override { return false; }

protected:
    std::shared_ptr<void>& GuardaDoArquivo(const QString& nome) override { return m_guardas[nome]; }
    // A new file: its look-ups and what was asked for the next query are dropped.
    void EsquecerArquivo()
    {
        m_guardas.clear();
        m_completar = nullptr;
        m_linhas = nullptr;
    }
    // What the writer asked done to the next query's rows, taken once (none: nothing).
    TCompletar TomarCompletar() { return std::exchange(m_completar, nullptr); }
    // The rows the writer handed over for the next query, taken once (none: run it).
    std::unique_ptr<ICursorConsulta> TomarLinhas()
    {
        const auto linhas = std::exchange(m_linhas, nullptr);
        return linhas ? linhas() : nullptr;
    }

private:
    mutable TLogGeracao m_log;
    mutable TProgressoNulo m_progresso;
    QString m_vazio;
    typename Servicos::TAnexosDaRodada m_anexos;
    QHash<QString, std::shared_ptr<void>> m_guardas;
    TCompletar m_completar;
    std::function<std::unique_ptr<ICursorConsulta>()> m_linhas;
};

} // namespace fbtest
