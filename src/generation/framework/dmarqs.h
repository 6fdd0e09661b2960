#pragma once
// The generator module every layout year shares: it unpacks the option record
// into the run state, calls the files of the load type in the year's order and
// gives the writers the per-file cycle (prepare, open the general query, walk
// its rows, finish the file), the run log and the progress display.
//
// A year module is this class built from a layout year's value (TModuloAno,
// escritores/moduloano.h): its year policy, its dispatch table and its writers.
#include "app/packet/datapacket.h"
#include "generation/framework/ambientegeracao.h"
#include "generation/framework/basegeracao.h"
#include "generation/framework/consultageral.h"
#include "generation/framework/contextoarquivo.h"
#include "generation/framework/contextorodada.h"
#include "generation/framework/descricaoarquivo.h"
#include "generation/framework/despacho.h"
#include "generation/framework/hasharquivos.h"
#include "generation/framework/loggeracao.h"
#include "generation/framework/politicaano.h"
#include "generation/framework/progressogeracao.h"
#include "generation/framework/registroescritores.h"
#include "generation/framework/servicosescrita.h"
#include "generation/framework/tabelareferencia.h"
#include "generation/framework/idmgeracao.h"
#include "platform/gravacaoarquivo.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <QByteArray>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

// A query as the run's SQL tab shows it: the text, then the values bound to its '?'
// in order (texts and dates quoted, NULL as NULL); the text alone without values.
QString TextoSqlComParametros(const QString& sql, const QVariantList& parametros);

// The load a run of these options writes the packet of, as a folder's packet record keys
// it: "TIPO|ENTIDADE|MES|ANO|SEND DATE|PARTITION" (the send date only for the immediate-send
// load, the month only for the loads of a month; the partition as `filtraDB` gives it).
QString CargaDoPacote(const TOpcoesGeracao& opcoes,
                      const std::function<QString(const QString& alias, const QString& conectivo)>& filtraDB);
// The load of a packet record as the user reads it ("CARGA MENSAL da entidade 1, mês 03/2026").
QString DescricaoCargaDoPacote(const QString& carga);
// The packet of another load than `carga` that the folder still holds whole with the hash
// file that vouches for it (other files beside it allowed); none when there is no such packet.
std::optional<TPacoteRegistrado> PacoteDeOutraCargaNaPasta(IBaseGeracao& base, const QString& pasta, const QString& carga);
// What a run of `carga` into `pasta` would do to the other load's packet `outro`, said to the
// user before anything is written (the form asks with it; the headless tool refuses with it).
QString TextoPacoteDeOutraCarga(const QString& pasta, const TPacoteRegistrado& outro);

class TDmArqs : public QObject, public IDmGeracao, public ICicloArquivo
{
    Q_OBJECT
public:
    // The module of a layout year: its policy, its dispatch and its writer table.
    TDmArqs(const TPoliticaAno& politica, const TTabelaDespacho& despacho, TRegistroEscritores escritores,
            const TAmbienteGeracao& ambiente, QObject* owner = nullptr);
    // The same without writers of its own (a test that gives them in the environment).
    TDmArqs(const TPoliticaAno& politica, const TTabelaDespacho& despacho, const TAmbienteGeracao& ambiente,
            QObject* owner = nullptr)
        : TDmArqs(politica, despacho, TRegistroEscritores(), ambiente, owner)
    {
    }
    ~TDmArqs() override;

    // IDmGeracao
    bool Gera_Arquivos(const TOpcoesGeracao& Dados) override;
    int GetQuantidadeErrosGeral() const override { return m_errosGeral; }
    int GetQuantidadeAdvertenciasGeral() const override { return m_advertenciasGeral; }

    const TPoliticaAno& Politica() const override { return m_politica; }
    const TTabelaDespacho& Despacho() const { return m_despacho; }
    // The module's writers, built with it.
    const TRegistroEscritores& Escritores() const { return m_escritores; }
    IBaseGeracao& Base() const override;
    TLogGeracao& Log() const override { return *m_log; }
    TListaHash& Hash() const { return *m_hash; }
    IProgressoGeracao& Progresso() const override { return *m_progresso; }

    // ---- File cycle ----
    // Is the file selected for the running load type? Makes the file's context
    // afresh (tag `tag`, the name Arquivo().nomeXml was given); when selected,
    // adds the file's list row and starts its clock.
    bool PrepararArquivo(const QString& tag) override;
    // Runs the file's query into Geral() (values bound as parameters); with the
    // entity filter, keeps only the rows of the run's entity unless it is "0".
    void AbrirConsultaGeral(const QString& sql, bool filtroEntidade, const QVariantList& parametros = {}) override;
    // What the next AbrirConsultaGeral does with its cursor before the writer reads it
    // (CursorCompletado: the values looked up in memory); once.
    void CompletarConsultaGeral(std::function<std::unique_ptr<ICursorConsulta>(std::unique_ptr<ICursorConsulta>)> f) override
    {
        m_completarConsulta = std::move(f);
    }
    // The rows the next AbrirConsultaGeral hands over instead of running its query; once.
    void LinhasDaConsultaGeral(std::function<std::unique_ptr<ICursorConsulta>()> f) override
    {
        m_linhasDaConsulta = std::move(f);
    }
    void ProximoRegistro() override;
    // The file of `saida` is written as its rows are made, so that a large file is
    // never held whole: from now on DespejarLinhas hands the rows made so far to
    // the file, and FinalizarArquivo completes it. The rows handed over can no
    // longer be read or changed (a writer that looks back at its rows does not
    // call this). The file still lands whole or not at all, as every other.
    void GravarAosPoucos(DataPacket& saida) override;
    void DespejarLinhas(DataPacket& saida) override;
    // Saves the output packet (unless it is empty and empty files are not
    // wanted), hashes it and completes the list row. An older file of that name
    // is deleted first.
    void FinalizarArquivo(int registros, DataPacket& saida) override;
    // A file the year's layout does not produce: no list row, no file.
    void PularArquivo();
    // A selected file its writer refuses (a finding of the run says why): no
    // file, no older file of its name left, its list row completed as not
    // generated; the run goes on with the next file.
    void DescartarArquivo() override;
    // A selected file the run has no place for (a file the court takes only in
    // some months, or not from some entities): no file, not even an empty one
    // when files without records are asked for, no older file of its name
    // left, and its list row completed as a file without records.
    void ArquivoSemLugarNaRodada() override;
    // Records a finding in the run log and counts it ("A" warning, other kinds error).
    void RegistrarOcorrencia(const QString& codigo, const QString& titulo, const QString& tipo, const QString& arquivo,
                             const QString& problema, const QString& solucao, int linha) override;
    // ---- Reference tables and cross-file checks ----
    // Loads a court reference table ("<tabela>.xml" of the court program's folder,
    // letter case as found on disk, UTF-8 or plain packet) into Referencia(tabela),
    // its filter off; once a run. A missing or unreadable table raises ErroGeracao
    // and leaves it closed.
    void CarregarTabelaAplic(const QString& tabela) override;
    // Loads a file of the run's folder ("<nome>.xml") into XmlGerado(); raises as above.
    void CarregarXmlGerado(const QString& nome) override;
    // Checks the row in hand against a parent file written earlier to the run's
    // folder: `campos` separated by ";", `valores` by "|". Warnings
    // "VALIDA_CHAVE.00001" (no parent file) and "VALIDA_CHAVE.00002" (no such row).
    void ValidarChaveXmlPai(const QString& pai, const QString& campos, const QString& valores) override;
    // The law reference "NNNNN/AAAA" of a record, checked against ZOVEV_LEI; empty
    // when the number or year is missing (with the origin's finding when `registrar`).
    QString VerificarLei(const QString& origem, const QString& numero, const QString& ano, const QString& entidade,
                         const QString& naturezas, bool registrar) override;
    // The court form of a revenue code, checked against the revenue catalogue
    // of the tables' year when it was loaded; empty (with warning "RECEITA") when it is not there.
    QString LocalizarReceita(const QString& codigo) override;
    // Error "ANÁLISE.00001" when a deduction revenue of the entity has no court code.
    void AnalisarDeducoesReceita() override;
    // Error "ANÁLISE.00002" when the revenue schedule's total differs from the budget's.
    void AnalisarTotalReceita() override;
    // Sets DataMovimento(), the cut-off date of the journal and movement files.
    void DefinirDataCorteCarga() override;

    // The next number of a database generator (the journal's court entry
    // numbers). During a run the run counts on from the generator's value at its
    // first number, and the generator takes the numbers only when the run's
    // writes are confirmed: a run that fails or dies leaves no gap and its rerun
    // draws the same numbers. Outside a run, the generator's next value at once.
    qint64 ProximoNumeroGerador(const QString& gerador) override;

    // The year's revenue catalogue ("ESPECIFICACAO_RECEITA_2026") and
    // fund-source list ("ELENCO_ZIDUZE_ZOVEV_2026").
    QString TabelaEspecificacaoReceita() const override;
    QString TabelaElenco() const override;
    // The year of those tables, and the title of the warning when the revenue
    // catalogue cannot be read ("Tabela de Especificação Receitas 2026").
    int AnoTabelasReferencia() const override;
    QString TituloEspecificacaoReceita() const override;
    const QString& PathAplic() const override { return m_ambiente.pathAplic; }
    const TAmbienteGeracao& Ambiente() const override { return m_ambiente; }

    // ---- The run and the file in hand ----
    // The run's inputs, built from the option record at the start of the run.
    const TContextoRodada& Rodada() const override { return m_rodada; }
    // The same, to be set up by a test before it calls a writer; a run builds its own.
    TContextoRodada& RodadaParaTestes() { return m_rodada; }
    // The state of the file being written, made afresh by PrepararArquivo (its
    // name, nomeXml, is given before).
    TContextoArquivo& Arquivo() override { return m_arquivo; }
    const TContextoArquivo& Arquivo() const override { return m_arquivo; }
    // The record the run was started with (its selection flags).
    const TOpcoesGeracao& Opcoes() const { return m_opcoes; }
    // The cut-off date DefinirDataCorteCarga set ("" before).
    const QString& DataMovimento() const override { return m_dataMovimento; }
    void DefinirDataMovimento(const QString& data) { m_dataMovimento = data; }

    // The PDFs this run wrote into its folder (ExportarAnexo never writes another
    // document over one of them; the same document again under the very same path
    // is not copied a second time).
    TAnexosDaRodada& Anexos() override { return m_anexos; }

    // The run's output files, written by the framework and the families into one
    // batch that the end of the run puts on disk in one pass and renames into place
    // (gravacao::LoteGravacao): GravarNaSaida as GravarArquivo; a file written
    // earlier in the run is read at AtualNaSaida (LocalizarNaSaida: by name without
    // regard to case) until then; RemoverDaSaida drops what the run wrote for a file
    // and removes the file itself when the run's files are put in place (from now on
    // the run counts it gone).
    bool GravarNaSaida(const QString& caminho, const QByteArray& dados, QString* erro = nullptr) override;
    // Copies the file `origem` into the output folder as `caminho`, once per run
    // for one origin and target.
    bool CopiarParaSaida(const QString& origem, const QString& caminho, QString* erro = nullptr) override;
    QString AtualNaSaida(const QString& caminho) const override;
    QString LocalizarNaSaida(const QString& nome) const override;
    bool ExisteNaSaida(const QString& caminho) const override;
    bool RemoverDaSaida(const QString& caminho) override;
    // Puts the files written so far on disk and in place (the end of a run does).
    bool PublicarSaida(QString* erro = nullptr)
    {
        m_ausentesNaSaida.clear();
        return m_saida.Publicar(erro);
    }

    // Check code and texts of a selected file that this version cannot write yet.
    static inline const QString CodigoArquivoNaoGerado = QStringLiteral("GERACAO.00001");
    static inline const QString StatusArquivoNaoGerado = QStringLiteral("ARQUIVO NÃO GERADO!");
    // Warning of a bid trigger that an earlier run left off, switched on at the start.
    static inline const QString CodigoGatilhoReativado = QStringLiteral("GERACAO.00002");
    // Warning of a run on the database that ended without finishing (killed, its
    // connection gone): its folder holds files no hash file vouches for.
    static inline const QString CodigoGeracaoInterrompida = QStringLiteral("GERACAO.00003");
    // A run that died after the database kept its writes and before its hash file was
    // in place: completed by the next run (00004), or its bid marks taken back (00005).
    static inline const QString CodigoGeracaoCompletada = QStringLiteral("GERACAO.00004");
    static inline const QString CodigoGeracaoNaoValidada = QStringLiteral("GERACAO.00005");
    // A run stopped by a row another connection held or changed (an error, with the engine's text).
    static inline const QString CodigoRegistroBloqueado = QStringLiteral("GERACAO.00006");
    // An immediate send whose bids are all marked sent, into the folder that holds their vouched packet.
    static inline const QString CodigoEnvioJaFeito = QStringLiteral("GERACAO.00007");
    // A run killed after putting its files in place and before the database kept its writes:
    // its folder put back as it was before it.
    static inline const QString CodigoPastaRestaurada = QStringLiteral("GERACAO.00008");
    // XMLs or PDFs in the run's folder that are not of its packet: the folder cannot be sent as it is.
    static inline const QString CodigoArquivosForaDoPacote = QStringLiteral("GERACAO.00009");
    // After a run, also a failed one: whether its folder holds exactly the packet the
    // database recorded for it (every file with its vouched bytes, its hash file, no other
    // XML or PDF), that is, whether it may be sent as it is.
    bool PastaProntaParaEnvio() const override { return m_pastaPronta; }
    // The list row of a file a failed run had finished: it is not in the folder.
    static inline const QString StatusArquivoNaoGravado = QStringLiteral("NÃO GRAVADO NA PASTA: a geração falhou");
    // ... and of a file left in the folder by a run that failed after the database kept its writes.
    static inline const QString StatusArquivoNaoValidado
        = QStringLiteral("NÃO VALIDADO: falta o arquivo HASH_ARQUIVOS_XMLS.TXT");

protected:
    std::shared_ptr<void>& GuardaDoArquivo(const QString& nome) override { return m_consultasDoArquivo[nome]; }
    // Calls the files of the load type in the year's order.
    void ExecutarDespacho();

private:
    // The file's progress bar for the general query just opened (a query read as
    // the file is written has no count yet: the bar shows the file is busy).
    void IniciarProgressoConsulta();
    void DecidirServidorArquivos();
    void LerNumeracaoContrato();
    void ArquivoNaoGerado(const QString& tag);
    // No file of the list row's name in the folder, the row completed with
    // `status` and `imagem` (IProgressoGeracao::Imagem).
    void ConcluirSemArquivo(const QString& status, int imagem);
    void AvisarGeracaoInterrompida();
    // The swaps of a run that died while putting its files in place: before its commit its
    // folder is put back as it was; after it (the swaps confirmed) only the record goes.
    // True when a folder was put back (told in place of AvisarGeracaoInterrompida).
    bool RestaurarPastaDeGeracaoMorta();
    // The run's folder against the packet recorded for it (m_pastaPronta); `avisar` tells
    // the files beyond the packet that a run that vouched for it found there.
    void ConferirPastaDaRodada(bool avisar);
    // The record of a run that died after its commit: true when its folder is this
    // run's and has been completed, so this run writes nothing over it.
    bool TratarGeracaoSemSelo(const TSeloRodada& selo);
    // An immediate send whose send date's bids are all marked sent: true (a warning) when
    // the folder holds their packet vouched for by its hash file, so nothing is written;
    // raises when it holds XML files no hash file vouches for (they would be replaced by
    // files without the bids); false (the run goes on) in a folder without them.
    bool EnvioJaFeito();
    // "<NAME>;<MD5>" of every file of the run's folder waiting to be put in place, a PDF's
    // line followed by ";" and the XMLs whose writers put it there, separated by commas.
    QString LinhasDosArquivosDaSaida() const;
    // Stops the run before it writes when its folder holds the vouched packet of another
    // load, unless the user agreed to write over it (TAmbienteGeracao).
    void RecusarPastaDeOutraCarga();
    // Takes away, with the run's files, the PDFs that the XMLs this run writes or removes
    // named in the folder's earlier packets; every other file of the folder stays.
    void RemoverPdfsDosArquivosDaRodada();
    void ReativarGatilhosLicitacao();
    void PrepararPastaSaida();
    void ExecutarNaTransacaoDaRodada();
    void AvancarNumeradores();
    void DevolverNumeradores();
    void CarregarPacote(const QString& pasta, const QString& nome, TTabelaReferencia& destino, bool tabelaAplic);
    // The file of the run's folder CarregarXmlGerado(nome) would read, with its size and
    // time ("" when there is none).
    QString AssinaturaXmlGerado(const QString& nome) const;
    QString textoTempoDecorrido() const;

    TPoliticaAno m_politica;
    TTabelaDespacho m_despacho;
    TOpcoesGeracao m_opcoes;
    TContextoRodada m_rodada;
    TContextoArquivo m_arquivo;
    QString m_dataMovimento;
    TAnexosDaRodada m_anexos;
    // The findings of the run, and those of the file in hand (its errors; the
    // kind of its last finding, "ERRO" or "ADVERTENCIA").
    int m_errosGeral = 0;
    int m_advertenciasGeral = 0;
    int m_errosArquivo = 0;
    QString m_tipoErroArquivo;
    QDateTime m_horaInicio, m_horaFinal; // the file in hand's clock
    TRegistroEscritores m_escritores;
    gravacao::LoteGravacao m_saida;
    struct TArquivoAosPoucos;
    std::unique_ptr<TArquivoAosPoucos> m_aosPoucos; // the file written as its rows are made
    QSet<QString> m_copiados;                       // "origin|target" of the copies of this run
    // The XMLs (upper case) of the layouts the run was asked to write, written or removed.
    QSet<QString> m_xmlsDaRodada;
    // The XMLs each other file of the run's output was written for, by path.
    QHash<QString, QStringList> m_donoNaSaida;
    // The MD5 of the files the run wrote, hashed as they were written: the run's check of
    // its folder reads again only a file that changed since.
    mutable THashesConhecidos m_hashesConhecidos;
    void AnotarDonoNaSaida(const QString& caminho);
    // The load the run's packet is of (CargaDoPacote).
    QString m_cargaDoPacote;
    // Names LocalizarNaSaida did not find in the output folder for the file being written
    // (upper case); emptied when a file starts and when the run's files are put in place.
    mutable QSet<QString> m_ausentesNaSaida;
    TAmbienteGeracao m_ambiente;
    TLogGeracao m_logProprio;
    TListaHash m_hashPropria;
    TProgressoNulo m_progressoNulo;
    TLogGeracao* m_log = nullptr;
    TListaHash* m_hash = nullptr;
    IProgressoGeracao* m_progresso = nullptr;
    int m_linhaLista = -1;
    struct TNumerador
    {
        qint64 inicio = 0; // the generator's value at the run's first number
        qint64 usados = 0;
    };
    QMap<QString, TNumerador> m_numeradores;
    // Files the run saved holding rows: the bids are marked sent only after one.
    int m_arquivosComLinhas = 0;
    // Bid marks of a run that died after its commit with files no hash vouches for,
    // taken back in this run's transaction.
    QStringList m_marcasADesfazer;
    bool m_descartarSelo = false;
    bool m_pastaPronta = false;
    bool m_trocasRegistradas = false; // where the run's files replace others was recorded
    QHash<QString, std::shared_ptr<void>> m_consultasDoArquivo;
    bool m_arquivoEmCurso = false; // a file that ran (PrepararArquivo), not yet followed by another
    // The parent files ValidarChaveXmlPai has read, by name, while they stay the same file.
    struct TPaiCarregado;
    QHash<QString, std::shared_ptr<TPaiCarregado>> m_pais;
    // The parent as the folder has it now (none: not there), read again when it changed.
    std::shared_ptr<TPaiCarregado> paiCarregado(const QString& pai);
    // The parents the file in hand has asked for, by name (none: not in the folder).
    QHash<QString, std::shared_ptr<TPaiCarregado>> m_paisConferidos;
    std::function<std::unique_ptr<ICursorConsulta>(std::unique_ptr<ICursorConsulta>)> m_completarConsulta;
    std::function<std::unique_ptr<ICursorConsulta>()> m_linhasDaConsulta;
};
