#pragma once
// What a writer's row mapping and its file-level hooks reach besides the run's
// and the file's contexts: the general query's current row, the court's
// reference tables and the files of the run's folder, the findings, the
// cross-file checks and the database for look-ups. The generator module
// (TDmArqs) implements it; the file cycle itself (preparing, opening, saving a
// file) is not part of it, so a mapping cannot start or end a file.
#include "app/packet/datapacket.h"
#include "generation/framework/ambientegeracao.h"
#include "generation/framework/basegeracao.h"
#include "generation/framework/consultageral.h"
#include "generation/framework/contextoarquivo.h"
#include "generation/framework/contextorodada.h"
#include "generation/framework/loggeracao.h"
#include "generation/framework/politicaano.h"
#include "generation/framework/progressogeracao.h"
#include "generation/framework/tabelareferencia.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class TServicosEscrita
{
public:
    virtual ~TServicosEscrita() = default;

    // The contexts, for the helpers that take the services alone.
    virtual const TContextoRodada& Rodada() const = 0;
    virtual TContextoArquivo& Arquivo() = 0;
    virtual const TContextoArquivo& Arquivo() const = 0;
    virtual const TPoliticaAno& Politica() const = 0;
    // The exercise database, for look-ups.
    virtual IBaseGeracao& Base() const = 0;
    virtual TLogGeracao& Log() const = 0;
    virtual const TAmbienteGeracao& Ambiente() const = 0;
    virtual const QString& PathAplic() const = 0;
    // The cut-off date of the journal and movement files ("" before it is set).
    virtual const QString& DataMovimento() const = 0;
    // Sets it (the journal and movement files, from the run's cut-off setting).
    virtual void DefinirDataCorteCarga() = 0;
    // The run's progress display (the file's partial bar and its label).
    virtual IProgressoGeracao& Progresso() const = 0;

    // What the next opening of the general query does with its cursor before the
    // writer reads it (the values looked up in memory); once.
    virtual void CompletarConsultaGeral(std::function<std::unique_ptr<ICursorConsulta>(std::unique_ptr<ICursorConsulta>)> f)
        = 0;
    // The rows of the next opening of the general query, handed over by the writer (rows it
    // already read with others and kept): the query is shown as it stands and not run;
    // what CompletarConsultaGeral asks is done to them all the same; once.
    virtual void LinhasDaConsultaGeral(std::function<std::unique_ptr<ICursorConsulta>()> f) = 0;
    // The next row of the general query (a mapping that reads a group of rows).
    virtual void ProximoRegistro() = 0;
    // Records a finding in the run log and counts it ("A" warning, other kinds error).
    virtual void RegistrarOcorrencia(const QString& codigo, const QString& titulo, const QString& tipo,
                                     const QString& arquivo, const QString& problema, const QString& solucao, int linha)
        = 0;
    // The court's reference table `tabela` into Referencia(tabela), read from its
    // file once a run (a later call only clears its filter), and a file of the
    // run's folder into XmlGerado(), read anew each time (TDmArqs says how they load).
    virtual void CarregarTabelaAplic(const QString& tabela) = 0;
    virtual void CarregarXmlGerado(const QString& nome) = 0;
    virtual void ValidarChaveXmlPai(const QString& pai, const QString& campos, const QString& valores) = 0;
    virtual QString VerificarLei(const QString& origem, const QString& numero, const QString& ano, const QString& entidade,
                                 const QString& naturezas, bool registrar)
        = 0;
    virtual QString LocalizarReceita(const QString& codigo) = 0;
    // The revenue schedule's checks against the budget (TDmArqs says which).
    virtual void AnalisarDeducoesReceita() = 0;
    virtual void AnalisarTotalReceita() = 0;
    virtual qint64 ProximoNumeroGerador(const QString& gerador) = 0;
    virtual QString TabelaEspecificacaoReceita() const = 0;
    virtual QString TabelaElenco() const = 0;
    virtual int AnoTabelasReferencia() const = 0;
    virtual QString TituloEspecificacaoReceita() const = 0;

    // The PDFs this run wrote into its folder: upper-cased name -> MD5 of the bytes,
    // and their paths as written.
    struct TAnexosDaRodada
    {
        QMap<QString, QByteArray> gravados;
        QSet<QString> caminhos;
    };
    virtual TAnexosDaRodada& Anexos() = 0;
    // The run's output files (TDmArqs says how they are batched).
    virtual bool GravarNaSaida(const QString& caminho, const QByteArray& dados, QString* erro = nullptr) = 0;
    virtual bool CopiarParaSaida(const QString& origem, const QString& caminho, QString* erro = nullptr) = 0;
    virtual QString AtualNaSaida(const QString& caminho) const = 0;
    virtual QString LocalizarNaSaida(const QString& nome) const = 0;
    virtual bool ExisteNaSaida(const QString& caminho) const = 0;
    virtual bool RemoverDaSaida(const QString& caminho) = 0;

    // A look-up a writer reads once per file and keeps for the file's rows, by
    // name: made empty on its first use in the file, dropped with the file.
    template <class T>
    T& ConsultaDoArquivo(const QString& nome)
    {
        std::shared_ptr<void>& p = GuardaDoArquivo(nome);
        if (!p)
            p = std::make_shared<T>();
        return *static_cast<T*>(p.get());
    }

    // What one file of the run keeps for a later file of the same run, by name: made empty
    // on its first use in the run, dropped when the next run starts.
    template <class T>
    T& GuardaDaRodada(const QString& nome)
    {
        std::shared_ptr<void>& p = m_guardasDaRodada[nome];
        if (!p)
            p = std::make_shared<T>();
        return *static_cast<T*>(p.get());
    }

    // What a file reads with `ler` once for its rows, by name. Inside the run's transaction,
    // whose stable view shows every file the database as it was when the run began, the first
    // file that asks reads it and the files after it find it as read, until a file that ran
    // asks for others but not for it (then it goes, and a later file reads it again): only for
    // what no file of the run adds, drops or changes. Outside it (a writer called on its own) each
    // file reads again, seeing what was committed meanwhile. A read that fails (throws) is
    // kept by no file: the file in hand goes on with an empty one, a later file reads again.
    template <class T>
    const T& LidaDaRodada(const QString& nome, const std::function<void(T&)>& ler)
    {
        const T*& doArquivo = ConsultaDoArquivo<const T*>(nome);
        if (doArquivo)
            return *doArquivo;
        const bool daRodada = Base().EmTransacaoRodada();
        if (daRodada) {
            m_lidasDaRodada.insert(nome);
            m_lidasNoArquivo.insert(nome);
        }
        std::optional<T>& lida = daRodada ? GuardaDaRodada<std::optional<T>>(nome)
                                          : ConsultaDoArquivo<std::optional<T>>(nome + QStringLiteral(":arquivo"));
        if (!lida) {
            try {
                T nova;
                ler(nova);
                lida = std::move(nova);
            } catch (...) {
                doArquivo = &ConsultaDoArquivo<T>(nome + QStringLiteral(":falhou"));
                throw;
            }
        }
        doArquivo = &*lida;
        return *doArquivo;
    }

    // The general query of the file in hand.
    TConsultaGeral& Geral() { return m_geral; }
    const TConsultaGeral& Geral() const { return m_geral; }
    // The court's reference table of that name ("banco", the revenue catalogue of
    // the tables' year, ...): closed until CarregarTabelaAplic reads it, then kept
    // for the rest of the run; closed again when a load of it fails.
    TTabelaReferencia& Referencia(const QString& tabela) { return m_referencias[tabela]; }
    const TTabelaReferencia& Referencia(const QString& tabela) const
    {
        static const TTabelaReferencia fechada;
        const auto it = m_referencias.find(tabela);
        return it == m_referencias.end() ? fechada : it->second;
    }
    // The file of the run's folder CarregarXmlGerado read last.
    TTabelaReferencia& XmlGerado() { return m_xmlGerado; }

protected:
    // A new run reads the tables again and drops what its files kept for each other; the end
    // of a file clears the tables' filters.
    void EsquecerReferencias()
    {
        m_referencias.clear();
        m_xmlGerado = TTabelaReferencia();
        m_guardasDaRodada.clear();
        m_lidasDaRodada.clear();
        m_lidasNoArquivo.clear();
    }
    void EsquecerLidas()
    {
        for (const QString& nome : std::as_const(m_lidasDaRodada))
            m_guardasDaRodada.erase(nome);
        m_lidasDaRodada.clear();
        m_lidasNoArquivo.clear();
    }
    // A file that ran has ended: if it asked LidaDaRodada for any, those it did without go. What
    // the run holds at once is what the last file that asked for any of them asked for and what
    // the file in hand asks for, not everything every file read.
    void TerminarArquivoDasLidas()
    {
        if (m_lidasNoArquivo.isEmpty())
            return;
        for (auto it = m_lidasDaRodada.begin(); it != m_lidasDaRodada.end();) {
            if (m_lidasNoArquivo.contains(*it)) {
                ++it;
                continue;
            }
            m_guardasDaRodada.erase(*it);
            it = m_lidasDaRodada.erase(it);
        }
        m_lidasNoArquivo.clear();
    }
    void DesligarFiltrosReferencias()
    {
        for (auto& [nome, tabela] : m_referencias)
            tabela.DesligarFiltro();
        m_xmlGerado.DesligarFiltro();
    }

    TConsultaGeral m_geral;
    TTabelaReferencia m_xmlGerado;
    // The slot of ConsultaDoArquivo's look-up `nome` for the file in hand.
    virtual std::shared_ptr<void>& GuardaDoArquivo(const QString& nome) = 0;

private:
    // By name; a map, so a table handed out stays where it is when others are added.
    std::map<QString, TTabelaReferencia> m_referencias;
    std::map<QString, std::shared_ptr<void>> m_guardasDaRodada;
    QSet<QString> m_lidasDaRodada, m_lidasNoArquivo; // LidaDaRodada's: kept; asked for by the file in hand
};

// A writer's callables (TEscritorTabela): its query and its bound values are
// built from the contexts alone; the file's hooks and its row mapping also reach
// the services.
using TConsultaEscritor = std::function<QString(const TContextoRodada&, const TContextoArquivo&)>;
using TParametrosEscritor = std::function<QVariantList(const TContextoRodada&, const TContextoArquivo&)>;
using TGanchoEscritor = std::function<void(const TContextoRodada&, TContextoArquivo&, TServicosEscrita&)>;
using TMapeamentoEscritor = std::function<void(const TContextoRodada&, TContextoArquivo&, TServicosEscrita&, DataPacket&)>;
// A query built together with its bound values (definirConsulta); the second
// form reads the database or the reference tables while it is built.
using TMontagemConsulta = std::function<QString(const TContextoRodada&, const TContextoArquivo&, QVariantList&)>;
using TMontagemConsultaComLeitura
    = std::function<QString(const TContextoRodada&, const TContextoArquivo&, TServicosEscrita&, QVariantList&)>;
