#include "generation/framework/dmarqs.h"

#include "app/packet/packetwriter.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/hasharquivos.h"
#include "generation/framework/leiaute.h"
#include "generation/framework/marcacaoenvio.h"
#include "generation/framework/tipocarga.h"
#include "platform/gravacaoarquivo.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTime>
#include <QVariantHash>

#include <utility>

namespace {
// The dynamic property holding, during a run, the list row of each output file.
constexpr char kLinhasSaida[] = "linhasSaidaDaRodada";
} // namespace

// A file written as its rows are made: the packet's head, then its rows encoded a
// block at a time into the temporary file beside the target, then its tail; the
// file joins the run's batch only when complete. The first failure (a value that
// does not fit, a failed write) is kept, and the file is then not written at all. With
// `comMd5` the file's MD5 is made from the blocks as they go to the disk.
struct TDmArqs::TArquivoAosPoucos
{
    TArquivoAosPoucos(const DataPacket& p, const QString& c, bool comMd5)
        : pacote(&p), caminho(c), codificador(p.fields(), PacketForm::Utf8), arquivo(c), bloco(codificador.head())
    {
        if (comMd5)
            md5 = std::make_unique<QCryptographicHash>(QCryptographicHash::Md5);
    }

    static constexpr qsizetype TamanhoBloco = 1 << 20;

    void receber(DataPacket& p)
    {
        const QList<PacketRow> linhas = p.takeRows();
        if (!erro.isEmpty())
            return;
        try {
            for (const PacketRow& r : linhas)
                codificador.appendRow(bloco, r, ++codificadas);
        } catch (const PacketError& e) {
            erro = QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(caminho, e.message());
            bloco.clear();
            return;
        }
        if (bloco.size() >= TamanhoBloco)
            gravarBloco();
    }

    void gravarBloco()
    {
        if (!erro.isEmpty())
            return;
        if (!aberto) {
            if (!arquivo.Abrir(&erro))
                return;
            aberto = true;
        }
        if (!arquivo.Escrever(bloco, &erro))
            return;
        if (md5)
            md5->addData(bloco);
        bloco.clear();
    }

    // The last rows and the tail; the complete file joins `lote`.
    bool concluir(DataPacket& p, gravacao::LoteGravacao& lote)
    {
        receber(p);
        if (erro.isEmpty())
            bloco += PacketStreamEncoder::tail();
        gravarBloco();
        return erro.isEmpty() && lote.Adotar(caminho, arquivo, &erro);
    }

    // The MD5 of the whole file, once concluded ("" without `comMd5`).
    QString hash() const { return md5 ? HashComoTexto(md5->result()) : QString(); }

    const DataPacket* pacote;
    QString caminho;
    PacketStreamEncoder codificador;
    gravacao::ArquivoAtomico arquivo;
    QByteArray bloco;
    bool aberto = false;
    int codificadas = 0;
    QString erro;
    std::unique_ptr<QCryptographicHash> md5;
};

TDmArqs::TDmArqs(const TPoliticaAno& politica, const TTabelaDespacho& despacho, TRegistroEscritores escritores,
                 const TAmbienteGeracao& ambiente, QObject* owner)
    : QObject(owner), m_politica(politica), m_despacho(despacho), m_escritores(std::move(escritores)), m_ambiente(ambiente)
{
    m_log = m_ambiente.log ? m_ambiente.log : &m_logProprio;
    m_hash = m_ambiente.hash ? m_ambiente.hash : &m_hashPropria;
    m_progresso = m_ambiente.progresso ? m_ambiente.progresso : &m_progressoNulo;
    // Before a run (a writer called on its own) the queries already keep to the partition.
    if (m_politica.filtraParticao)
        m_rodada.particao = m_ambiente.filtraDB;
    m_rodada.politica = &m_politica;
}

TDmArqs::~TDmArqs() = default;

IBaseGeracao& TDmArqs::Base() const
{
    if (!m_ambiente.base)
        throw ErroGeracao(QStringLiteral("A geração não tem conexão com a base de dados."));
    return *m_ambiente.base;
}

bool TDmArqs::Gera_Arquivos(const TOpcoesGeracao& Dados)
{
    // One run at a time on the exercise database: a second one is refused here,
    // before it reads or writes anything.
    TTravaRodada trava(Base());

    // 1-9: the record, and its values as the run reads them (the date window
    // fails on a month or year that is not a number).
    m_opcoes = Dados;
    m_rodada = MontarContextoRodada(m_opcoes, m_politica, m_ambiente);
    m_rodada.politica = &m_politica;
    m_arquivo = TContextoArquivo();
    m_dataMovimento.clear();
    EsquecerReferencias();
    m_cargaDoPacote = CargaDoPacote(m_opcoes, m_ambiente.filtraDB);
    m_xmlsDaRodada.clear();
    m_donoNaSaida.clear();
    m_hashesConhecidos.Limpar();

    // 7: attachments from the file service or from the database.
    DecidirServidorArquivos();

    // 10-12: run log, contract numbering, hash list.
    m_log->Recriar();
    LerNumeracaoContrato();
    if (m_rodada.gerarAssinatura)
        m_hash->Recriar();

    // 13
    m_errosArquivo = 0;
    m_advertenciasGeral = 0;
    m_errosGeral = 0;
    m_tipoErroArquivo.clear();
    m_anexos = TAnexosDaRodada();
    m_progresso->LimparArquivos();

    // Whatever an earlier run left behind is told and mended before the first file.
    m_arquivosComLinhas = 0;
    m_marcasADesfazer.clear();
    m_descartarSelo = false;
    m_pastaPronta = false;
    m_trocasRegistradas = false;
    bool completada = false;
    const bool restaurada = RestaurarPastaDeGeracaoMorta();
    if (const std::optional<TSeloRodada> selo = Base().SeloPendente())
        completada = TratarGeracaoSemSelo(*selo);
    else if (!restaurada)
        AvisarGeracaoInterrompida();
    ReativarGatilhosLicitacao();
    // Another load's vouched packet in the folder is never written over without a word.
    if (!completada)
        RecusarPastaDeOutraCarga();
    if (completada || EnvioJaFeito()) {
        // The folder is the one the earlier run's hash file now vouches for: nothing is written over it.
        ConferirPastaDaRodada(false);
        m_progresso->ProgTotalConcluir();
        return true;
    }
    PrepararPastaSaida();

    // 14 (the special loads run with their own day and month: MontarContextoRodada).
    try {
        ExecutarNaTransacaoDaRodada();
    } catch (const ErroRegistroBloqueado& e) {
        // The user reads the table in the failure's text; the engine's own words stay in the run log.
        RegistrarOcorrencia(CodigoRegistroBloqueado, QStringLiteral("Registro em uso por outra conexão"), QStringLiteral("E"),
                            m_arquivo.tag, e.mensagem() + QStringLiteral("\r\rMensagem da base de dados:\r") + e.textoBase(),
                            QStringLiteral("Aguarde o término da operação que usa a tabela %1 (outro usuário ou "
                                           "programa) e gere os arquivos novamente.")
                                .arg(e.tabela()),
                            0);
        throw;
    }

    // 17
    m_progresso->ProgTotalConcluir();
    return true;
}

// Steps 14 to 16 in the run's transaction: the files, the bids of the send date
// marked sent where the year marks them (read and written with the files'
// selection), the hash file. The database keeps the run's writes only when all
// of it worked, and the hash file, the seal of the folder, is put in place only
// once the database has kept them: a run that fails, or dies at any point before
// that, leaves no hash file vouching for the folder.
void TDmArqs::ExecutarNaTransacaoDaRodada()
{
    m_numeradores.clear();
    // The list row of each file handed to the output, by its path (a property of the run's
    // module: only a failed end of the run reads it).
    setProperty(kLinhasSaida, QVariantHash());
    Base().IniciarTransacaoRodada();
    gravacao::LoteGravacao selo;
    QStringList publicados;
    try {
        // The marks of an earlier run whose files nothing vouches for go back first, so
        // that this run's bid files hold those bids again.
        if (!m_marcasADesfazer.isEmpty())
            DesmarcarLicitacoes(Base(), m_marcasADesfazer, m_rodada.FiltraDB(QStringLiteral("CADLIC"), QStringLiteral("AND")));
        if (m_descartarSelo)
            Base().DescartarSeloRodada();
        ExecutarDespacho();
        // The last file's look-ups go before the folder is written: nothing reads them now.
        m_consultasDoArquivo.clear();
        m_arquivoEmCurso = false;
        EsquecerLidas(); // no file asks now
        // 15 (the bids of the send date marked sent) before 16, only by a run that wrote
        // a file with rows: a run that wrote nothing (no file chosen, or none with rows)
        // leaves them to be sent.
        QStringList marcadas;
        if (m_rodada.tipoCarga == TiposCarga::EnvioImediato && Politica().marcaLicitacoesEnviadas && m_arquivosComLinhas > 0)
            marcadas = MarcarLicitacoesEnviadas(Base(), m_rodada.entidadeTexto, m_rodada.dataEnvioTexto,
                                                m_rodada.FiltraDB(QStringLiteral("CADLIC"), QStringLiteral("AND")),
                                                m_ambiente.aoPonto);
        // Every file the run puts in the folder, PDFs too, as the record will vouch for it.
        const QString arquivosDoSelo = m_rodada.gerarAssinatura ? LinhasDosArquivosDaSaida() : QString();
        // The run takes away only what it replaces: the files of the layouts it was asked to
        // write (rewritten, or removed without rows: FinalizarArquivo), the PDFs those files
        // named in the folder's earlier packets (kept aside, and back if the run fails) and,
        // when it signs, the older hash file. The other layouts' files of an earlier run, their
        // PDFs and the user's own files stay as they are: the dispatch's parent-file checks
        // read them.
        RemoverPdfsDosArquivosDaRodada();
        // The run's files on disk in one pass and in place (what they replace kept
        // until the database has kept the run's writes); the hash file written
        // beside them, not yet in place, so that a full disk or a folder in its way
        // undoes the run's writes and puts the folder back as it was.
        QString erroPublicacao;
        if (!PublicarSaida(&erroPublicacao))
            throw ErroGeracao(erroPublicacao);
        PrepararHashArquivos(m_rodada.pastaSaida, *m_hash, m_rodada.gerarAssinatura, selo);
        // What the hash file will vouch for lands with the run's writes: a run that dies
        // once they are kept and before the hash file is in place is completed by the next.
        if (m_rodada.gerarAssinatura)
            Base().RegistrarSeloRodada(TSeloRodada{m_rodada.pastaSaida, QString::fromUtf8(ConteudoHashArquivos(*m_hash)),
                                                   marcadas.join(QLatin1Char('\n')), QString(), arquivosDoSelo});
        // The packet of this load the folder holds from now on, lasting until a later signed run
        // of the load writes there (a run without signing leaves the older hash file and its
        // record as they are), and the word that the database kept the writes of the run that
        // has just replaced the folder's files.
        if (m_rodada.gerarAssinatura)
            Base().RegistrarPacoteDaPasta(
                m_rodada.pastaSaida,
                TPacoteRegistrado{arquivosDoSelo, QString::fromUtf8(ConteudoHashArquivos(*m_hash)), m_cargaDoPacote});
        if (m_trocasRegistradas)
            Base().ConfirmarTrocasNaRodada();
        if (m_ambiente.aoPonto)
            m_ambiente.aoPonto(QStringLiteral("arquivos publicados"));
        AvancarNumeradores();
        try {
            Base().ConfirmarTransacaoRodada();
        } catch (const std::exception& e) {
            DevolverNumeradores();
            const ErroGeracao* eg = dynamic_cast<const ErroGeracao*>(&e);
            throw ErroGeracao(QStringLiteral("Não foi possível gravar na base de dados o que a geração alterou (numeração, "
                                             "contadores, marcas de envio); nada foi gravado: %1")
                                  .arg(eg ? eg->mensagem() : QString::fromUtf8(e.what())));
        }
        // The database keeps the run's writes: so do the files.
        publicados = m_saida.Publicados();
        m_saida.ConfirmarPublicacao();
        if (m_ambiente.aoPonto)
            m_ambiente.aoPonto(QStringLiteral("transação confirmada"));
        if (m_trocasRegistradas) {
            try {
                Base().EncerrarTrocas();
            } catch (const std::exception& e) {
                // The next run finds them confirmed and only drops them.
                qWarning("%s", e.what());
            }
            m_trocasRegistradas = false;
        }
    } catch (...) {
        Base().DesfazerTransacaoRodada();
        // A failed run leaves the folder as it found it: none of its files is put in
        // place, those already put there go and what they replaced or removed (the
        // earlier hash file among them) comes back, so an earlier complete packet stays
        // complete and vouched for, and nothing of this run can be sent.
        selo.Descartar();
        QString erroDesfazer;
        const bool desfeito = m_saida.DesfazerPublicacao(&erroDesfazer);
        m_saida.Descartar();
        // The folder is as it was: the record of the swaps is no longer needed. When something
        // could not be put back, it stays for the next run to try again.
        if (desfeito && m_trocasRegistradas) {
            try {
                Base().EncerrarTrocas();
                m_trocasRegistradas = false;
            } catch (const std::exception& e) {
                qWarning("%s", e.what());
            }
        }
        ConferirPastaDaRodada(false);
        QString motivo;
        try {
            throw;
        } catch (const ErroGeracao& e) {
            motivo = e.mensagem();
        } catch (const std::exception& e) {
            motivo = QString::fromUtf8(e.what());
        } catch (...) {
        }
        // Every file the run had finished shows that it is not in the folder; the file
        // that failed keeps its own error. Only the status and the image change: the
        // columns left empty keep what the row showed.
        const QVariantHash linhas = property(kLinhasSaida).toHash();
        for (auto i = linhas.cbegin(); i != linhas.cend(); ++i) {
            TLinhaArquivoConcluido falha;
            falha.imagem = IProgressoGeracao::ImagemErro;
            falha.status = motivo.contains(QDir::toNativeSeparators(i.key())) ? motivo : StatusArquivoNaoGravado;
            m_progresso->ConcluirArquivo(i.value().toInt(), falha);
        }
        if (!desfeito) {
            qWarning("Arquivos da geração que falhou não retirados da pasta: %s", qPrintable(erroDesfazer));
            m_progresso->ArquivosDaFalhaNaPasta(erroDesfazer.split(QStringLiteral(", ")));
        }
        throw;
    }
    QString erroSelo;
    if (!selo.Publicar(&erroSelo)) {
        // The database kept the run's writes and its record: the next run completes the
        // folder. Until then nothing vouches for these files, and their rows say so.
        const QVariantHash linhas = property(kLinhasSaida).toHash();
        for (auto i = linhas.cbegin(); i != linhas.cend(); ++i) {
            TLinhaArquivoConcluido semSelo;
            semSelo.imagem = IProgressoGeracao::ImagemAdvertencia;
            semSelo.status = StatusArquivoNaoValidado;
            m_progresso->ConcluirArquivo(i.value().toInt(), semSelo);
        }
        m_progresso->ArquivosDaFalhaNaPasta(publicados);
        throw ErroGeracao(QStringLiteral("A base de dados guardou o que a geração alterou, mas o arquivo %1 não pôde ser "
                                         "colocado na pasta, e os arquivos gerados ficaram sem ele: %2. Gere os arquivos "
                                         "novamente.")
                              .arg(NomeArquivoHash, erroSelo));
    }
    if (m_rodada.gerarAssinatura) {
        try {
            Base().DescartarSeloRodada();
        } catch (const std::exception& e) {
            // The next run finds the hash file as recorded and clears the record then.
            qWarning("%s", e.what());
        }
    }
    ConferirPastaDaRodada(true);
}

qint64 TDmArqs::ProximoNumeroGerador(const QString& gerador)
{
    IBaseGeracao& base = Base();
    auto valor = [&base, &gerador](int passo) {
        const TResultadoConsulta r = base.Consultar(
            QStringLiteral("SELECT CAST(GEN_ID(%1, %2) AS BIGINT) FROM RDB$DATABASE").arg(gerador).arg(passo));
        return r.linhas.isEmpty() ? qint64(0) : r.linhas.first().value(0).toLongLong();
    };
    if (!base.EmTransacaoRodada())
        return valor(1);
    auto it = m_numeradores.find(gerador);
    if (it == m_numeradores.end())
        it = m_numeradores.insert(gerador, TNumerador{valor(0), 0});
    ++it->usados;
    return it->inicio + it->usados;
}

void TDmArqs::AvancarNumeradores()
{
    for (auto it = m_numeradores.cbegin(); it != m_numeradores.cend(); ++it) {
        if (it->usados == 0)
            continue;
        const TResultadoConsulta r = Base().Consultar(
            QStringLiteral("SELECT CAST(GEN_ID(%1, %2) AS BIGINT) FROM RDB$DATABASE").arg(it.key()).arg(it->usados));
        const qint64 atual = r.linhas.isEmpty() ? 0 : r.linhas.first().value(0).toLongLong();
        // Someone else drew numbers during the run: the run's would repeat them.
        if (atual != it->inicio + it->usados)
            throw ErroGeracao(QStringLiteral("A numeração do gerador %1 foi usada por outro programa durante a geração "
                                             "(esperado %2, encontrado %3); a geração foi desfeita para não repetir "
                                             "números. Gere os arquivos novamente.")
                                  .arg(it.key())
                                  .arg(it->inicio + it->usados)
                                  .arg(atual));
    }
}

void TDmArqs::DevolverNumeradores()
{
    // The commit failed after the generators took the run's numbers: they go
    // back, unless someone drew after them.
    for (auto it = m_numeradores.cbegin(); it != m_numeradores.cend(); ++it) {
        if (it->usados == 0)
            continue;
        try {
            Base().ExecutarIsolado(QStringLiteral("EXECUTE BLOCK AS DECLARE V BIGINT; BEGIN IF (GEN_ID(%1, 0) = %2) "
                                                  "THEN V = GEN_ID(%1, -%3); END")
                                       .arg(it.key())
                                       .arg(it->inicio + it->usados)
                                       .arg(it->usados));
        } catch (const std::exception& e) {
            qWarning("%s", e.what());
        }
    }
}

void TDmArqs::AvisarGeracaoInterrompida()
{
    const QString anterior = Base().GeracaoAnteriorInterrompida();
    if (anterior.isEmpty())
        return;
    RegistrarOcorrencia(CodigoGeracaoInterrompida, QStringLiteral("Geração anterior interrompida"), QStringLiteral("A"),
                        QString(),
                        QStringLiteral("A geração anterior nesta base de dados (%1) foi interrompida antes de terminar: "
                                       "os arquivos que ela deixou na pasta em que gerava não foram validados por um "
                                       "arquivo %2 e não devem ser enviados ao TCE.")
                            .arg(anterior, NomeArquivoHash),
                        QStringLiteral("Gere novamente os arquivos daquela geração antes de enviá-los."), 0);
    // The notice is the run's, not the first file's.
    m_tipoErroArquivo.clear();
    m_errosArquivo = 0;
}

void TDmArqs::ReativarGatilhosLicitacao()
{
    // A run that died with the bid triggers off left them so; they guard what was
    // already sent, so they go on again before anything else, and the user is told.
    const TResultadoConsulta r
        = Base().Consultar(QStringLiteral("SELECT TRIM(RDB$TRIGGER_NAME) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN (?, ?) "
                                          "AND RDB$TRIGGER_INACTIVE = 1 ORDER BY 1"),
                           {GatilhosBloqueioLicitacao.value(0), GatilhosBloqueioLicitacao.value(1)});
    for (const QList<QVariant>& linha : r.linhas) {
        const QString gatilho = TextoDoValor(linha.value(0)).trimmed();
        if (!GatilhosBloqueioLicitacao.contains(gatilho))
            continue;
        try {
            Base().ExecutarIsolado(QStringLiteral("ALTER TRIGGER %1 ACTIVE").arg(gatilho));
        } catch (const std::exception& e) {
            const ErroGeracao* eg = dynamic_cast<const ErroGeracao*>(&e);
            throw ErroGeracao(QStringLiteral("O gatilho %1 da tabela CADLIC está desativado e não foi possível "
                                             "reativá-lo; nenhum arquivo foi gerado: %2")
                                  .arg(gatilho, eg ? eg->mensagem() : QString::fromUtf8(e.what())));
        }
        RegistrarOcorrencia(CodigoGatilhoReativado, QStringLiteral("Gatilho de bloqueio reativado"), QStringLiteral("A"),
                            QString(),
                            QStringLiteral("O gatilho %1 da tabela CADLIC estava desativado, deixado assim por uma "
                                           "geração interrompida; ele foi reativado no início desta geração.")
                                .arg(gatilho),
                            QStringLiteral("Nenhuma ação é necessária. Confira se alguma licitação já enviada ao TCE "
                                           "foi alterada enquanto o gatilho esteve desativado."),
                            0);
    }
    // The notice is the run's, not the first file's.
    m_tipoErroArquivo.clear();
    m_errosArquivo = 0;
}

void TDmArqs::PrepararPastaSaida()
{
    // Temporary files of a run that died while writing; no run writes here now.
    m_saida.Descartar();
    m_copiados.clear();
    m_ausentesNaSaida.clear();
    gravacao::RemoverTemporarios(m_rodada.pastaSaida);
    // Nothing in the folder changes before the run's files are put in place, and a
    // failed run puts back what they replaced. A signed run replaces the older hash file;
    // a run without signing writes none and leaves the older one as it is.
    m_saida.GuardarAnteriores();
    if (m_rodada.gerarAssinatura)
        m_saida.RemoverAoPublicar(m_rodada.pastaSaida + NomeArquivoHash);
    // Where what the run's files replace is kept, in the database before anything changes:
    // a run killed before its commit is undone by the next (RestaurarPastaDeGeracaoMorta).
    m_saida.AntesDeTrocar([this](const QList<gravacao::Troca>& trocas, QString* erro) {
        try {
            Base().RegistrarTrocas(m_rodada.pastaSaida, gravacao::TextoTrocas(trocas));
            m_trocasRegistradas = true;
            if (m_ambiente.aoPonto)
                m_ambiente.aoPonto(QStringLiteral("trocas registradas"));
            return true;
        } catch (const std::exception& e) {
            const ErroGeracao* eg = dynamic_cast<const ErroGeracao*>(&e);
            if (erro)
                *erro = QStringLiteral("Não foi possível registrar na base de dados os arquivos que a geração ia "
                                       "substituir na pasta %1, e nada foi alterado nela: %2")
                            .arg(QDir::toNativeSeparators(m_rodada.pastaSaida),
                                 eg ? eg->mensagem() : QString::fromUtf8(e.what()));
            return false;
        }
    });
}

void TDmArqs::DecidirServidorArquivos()
{
    QString utiliza = QStringLiteral("N");
    auto valorIntegracao = [this](const QString& sistema, QString* valor) {
        const TResultadoConsulta r
            = Base().Consultar(QStringLiteral("SELECT FIRST 1 VALOR FROM INTEGRACAO WHERE SISTEMA = ? AND CAMPO = ?"),
                               {sistema, QStringLiteral("INTEGRADO")});
        if (r.linhas.isEmpty())
            return false;
        *valor = TextoDoValor(r.linhas.first().value(0));
        return true;
    };
    QString valor;
    if (!m_politica.anoMinimoDbAnexos.isEmpty() && valorIntegracao(QStringLiteral("DB_ANEXOS"), &valor)
        && m_rodada.anoTexto >= m_politica.anoMinimoDbAnexos)
        utiliza = valor;
    if (utiliza != QLatin1String("S") && !m_politica.anoMinimoFluxo.isEmpty()
        && valorIntegracao(QStringLiteral("FLUXO"), &valor) && m_rodada.anoTexto >= m_politica.anoMinimoFluxo)
        utiliza = valor;
    m_rodada.servidorArquivos = utiliza == QLatin1String("S");
    if (m_rodada.servidorArquivos && m_ambiente.integrarFileServer)
        m_ambiente.integrarFileServer();
}

void TDmArqs::LerNumeracaoContrato()
{
    // The client row of the open partition, whatever the year's writers do with partitions.
    const QString particao
        = m_ambiente.filtraDB ? m_ambiente.filtraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")) : QString();
    const TResultadoConsulta r = Base().Consultar(QStringLiteral("SELECT FIRST 1 ZOVEV_CONTRATO FROM CADCLI") + particao);
    m_rodada.numeracaoContrato = r.linhas.isEmpty() ? QString() : TextoDoValor(r.linhas.first().value(0));
}

void TDmArqs::ExecutarDespacho()
{
    const auto it = m_despacho.constFind(m_rodada.tipoCarga);
    if (it == m_despacho.constEnd() || m_rodada.prefixo.isEmpty())
        return;
    for (const TItemDespacho& item : it.value()) {
        m_arquivo = TContextoArquivo();
        m_arquivo.nomeXml = item.tag + QStringLiteral(".XML");
        if (item.marcador) {
            PularArquivo();
            continue;
        }
        const TEscritor* escritor = m_ambiente.registro ? m_ambiente.registro->Buscar(item.tag) : nullptr;
        if (!escritor)
            escritor = m_escritores.Buscar(item.tag);
        if (escritor) {
            try {
                GerarArquivo(*this, (*escritor)(*this));
            } catch (const ErroValorLeiaute& e) {
                // An amount or date too long for its field: the user is told which file.
                throw e.NoArquivo(m_arquivo.nomeXml);
            }
        } else
            ArquivoNaoGerado(item.tag);
    }
}

// A selected file whose writer this version does not have yet: the run must
// say so (an error, so the run is not reported as complete) and must not leave
// an older file of that name to be sent as if it were this run's.
void TDmArqs::ArquivoNaoGerado(const QString& tag)
{
    if (!PrepararArquivo(tag))
        return;
    RegistrarOcorrencia(
        CodigoArquivoNaoGerado, QStringLiteral("Arquivo não gerado"), QStringLiteral("E"), m_arquivo.tag,
        QStringLiteral("O arquivo %1 foi selecionado, mas esta versão do programa ainda não o gera.").arg(m_arquivo.nomeXml),
        QStringLiteral("Desmarque o arquivo ou gere-o com uma versão do programa que o produza."), 0);
    DescartarArquivo();
}

void TDmArqs::ConcluirSemArquivo(const QString& status, int imagem)
{
    m_aosPoucos.reset();
    // An older file of the name goes with the run's files, not before.
    RemoverDaSaida(m_rodada.pastaSaida + m_arquivo.nomeXml);
    TLinhaArquivoConcluido linha;
    linha.registros = QStringLiteral("0");
    linha.data = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    linha.tamanho = QLocale().toString(0.0, 'f', 3) + QStringLiteral(" Kb");
    linha.status = status;
    linha.imagem = imagem;
    m_horaFinal = QDateTime::currentDateTime();
    linha.tempo = textoTempoDecorrido();
    m_progresso->ConcluirArquivo(m_linhaLista, linha);
    m_errosArquivo = 0;
    m_tipoErroArquivo.clear();
    m_progresso->ProgParcialIniciar(1);
    m_progresso->ProgParcialAvancar();
    m_progresso->ProgTotalAvancar();
    m_progresso->LabParcial(QStringLiteral("Finalizado o Arquivo => ") + m_arquivo.nomeXml);
    m_progresso->ProcessarEventos();
}

void TDmArqs::DescartarArquivo()
{
    ConcluirSemArquivo(StatusArquivoNaoGerado, IProgressoGeracao::ImagemErro);
}

void TDmArqs::ArquivoSemLugarNaRodada()
{
    ConcluirSemArquivo(QString(), IProgressoGeracao::ImagemSemRegistros);
}

void TDmArqs::GravarAosPoucos(DataPacket& saida)
{
    m_aosPoucos
        = std::make_unique<TArquivoAosPoucos>(saida, m_rodada.pastaSaida + m_arquivo.nomeXml, m_rodada.gerarAssinatura);
}

void TDmArqs::DespejarLinhas(DataPacket& saida)
{
    constexpr int Lote = 256;
    if (m_aosPoucos && m_aosPoucos->pacote == &saida && saida.rows().size() >= Lote)
        m_aosPoucos->receber(saida);
}

bool TDmArqs::PrepararArquivo(const QString& tag)
{
    const std::optional<bool> flag = m_opcoes.Flag(m_rodada.prefixo + tag.trimmed());
    // A new file starts from nothing but its name.
    TContextoArquivo novo;
    novo.tag = tag;
    novo.nomeXml = m_arquivo.nomeXml;
    m_arquivo = std::move(novo);
    m_consultasDoArquivo.clear();
    if (std::exchange(m_arquivoEmCurso, false))
        TerminarArquivoDasLidas();
    m_ausentesNaSaida.clear();
    m_paisConferidos.clear();
    m_completarConsulta = nullptr;
    m_linhasDaConsulta = nullptr;
    if (!flag.value_or(false))
        return false;
    m_xmlsDaRodada.insert(m_arquivo.nomeXml.toUpper());
    m_linhaLista = m_progresso->AdicionarArquivo(m_arquivo.nomeXml, m_rodada.tipoCarga, IProgressoGeracao::ImagemGravando);
    m_progresso->LabTotal(m_rodada.tipoCarga);
    m_progresso->LabParcial(QStringLiteral("Preparando o Arquivo => ") + m_arquivo.nomeXml);
    m_progresso->ProcessarEventos();
    m_horaInicio = QDateTime::currentDateTime();
    m_horaFinal = m_horaInicio;
    m_arquivoEmCurso = true;
    return true;
}

namespace {

// A bound value as the SQL tab shows it: texts and dates quoted, NULL as NULL.
QString valorParaSql(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return TextoDoValor(v);
    case QMetaType::QDate:
        return QLatin1Char('\'') + v.toDate().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\'');
    default:
        return QLatin1Char('\'') + TextoDoValor(v).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    }
}

} // namespace

QString TextoSqlComParametros(const QString& sql, const QVariantList& parametros)
{
    if (parametros.isEmpty())
        return sql;
    QString texto = sql + QStringLiteral("\n-- valores dos parâmetros (?), na ordem:");
    for (int i = 0; i < parametros.size(); ++i)
        texto += QStringLiteral("\n--   %1: %2").arg(i + 1).arg(valorParaSql(parametros.at(i)));
    return texto;
}

void TDmArqs::AbrirConsultaGeral(const QString& sql, bool filtroEntidade, const QVariantList& parametros)
{
    m_progresso->AnexarSql(QStringLiteral(" "));
    m_progresso->AnexarSql(QStringLiteral("--############ ") + MaiusculasAscii(m_arquivo.nomeXml)
                           + QStringLiteral(" ############"));
    m_progresso->AnexarSql(QStringLiteral(" "));
    // The values go with the query, so the user sees the month and dates the file was read with.
    m_progresso->AnexarSql(TextoSqlComParametros(sql, parametros));

    Geral().Fechar();
    QString entidadeFiltro;
    if (filtroEntidade) {
        if (NumeroDaEntidade(m_rodada.entidadeTexto) != 0)
            entidadeFiltro = m_rodada.entidadeTexto;
    }
    std::unique_ptr<ICursorConsulta> cursor;
    if (const auto linhas = std::exchange(m_linhasDaConsulta, nullptr))
        cursor = linhas();
    if (!cursor)
        cursor = Base().Percorrer(sql, parametros);
    if (m_completarConsulta) {
        const auto completar = std::move(m_completarConsulta);
        m_completarConsulta = nullptr;
        cursor = completar(std::move(cursor));
    }
    Geral().Abrir(std::move(cursor), entidadeFiltro);
    IniciarProgressoConsulta();
    m_progresso->LabParcial(QStringLiteral("Gravando o Arquivo => ") + m_arquivo.nomeXml);
}

void TDmArqs::IniciarProgressoConsulta()
{
    // A query larger than its first window is read as the file is written: its
    // count is not known, and the bar shows the file is busy.
    const int quantidade = Geral().QuantidadeConhecida();
    m_progresso->ProgParcialIniciar(quantidade >= 0 ? quantidade + 1 : -1);
}

void TDmArqs::ProximoRegistro()
{
    Geral().Proximo();
    m_progresso->ProcessarEventos();
    m_progresso->ProgParcialAvancar();
}

void TDmArqs::FinalizarArquivo(int registros, DataPacket& saida)
{
    DesligarFiltrosReferencias();
    const QString caminho = m_rodada.pastaSaida + m_arquivo.nomeXml;
    saida.mergeChangeLog();
    m_arquivo.chavePrimaria.clear();
    // The new file replaces the old one by a rename, so a run that dies while
    // writing leaves the old file whole. A file that is not saved (no rows, or the
    // write failed) leaves no old file of that name behind: a failed one shows why
    // in its row, gets no hash line, and the run ends failed.
    QString erroGravacao;
    QString md5; // of the bytes written, when the run signs
    bool gravar = registros > 0 || m_rodada.gerarSemRegistros;
    std::unique_ptr<TArquivoAosPoucos> aosPoucos;
    if (m_aosPoucos && m_aosPoucos->pacote == &saida)
        aosPoucos = std::move(m_aosPoucos);
    m_aosPoucos.reset();
    if (gravar && aosPoucos) {
        if (!aosPoucos->concluir(saida, m_saida))
            erroGravacao = aosPoucos->erro;
        else
            md5 = aosPoucos->hash();
    } else if (gravar) {
        QByteArray bytes;
        try {
            bytes = writePacket(saida, PacketForm::Utf8);
        } catch (const PacketError& e) {
            erroGravacao = QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(caminho, e.message());
        }
        if (erroGravacao.isEmpty() && GravarNaSaida(caminho, bytes, &erroGravacao) && m_rodada.gerarAssinatura)
            md5 = HashComoTexto(QCryptographicHash::hash(bytes, QCryptographicHash::Md5));
    }
    aosPoucos.reset(); // a file not written leaves no temporary file
    if ((!gravar || !erroGravacao.isEmpty()) && ExisteNaSaida(caminho) && !RemoverDaSaida(caminho) && erroGravacao.isEmpty())
        throw ErroGeracao(QStringLiteral("Não foi possível excluir o arquivo %1.").arg(caminho));
    const QFileInfo info(AtualNaSaida(caminho));
    const bool gravado = erroGravacao.isEmpty() && info.exists();
    if (gravado && registros > 0)
        ++m_arquivosComLinhas;
    if (gravado) {
        QVariantHash linhas = property(kLinhasSaida).toHash();
        linhas.insert(caminho, m_linhaLista);
        setProperty(kLinhasSaida, linhas);
    }
    if (m_rodada.gerarAssinatura && gravado) {
        if (md5.isEmpty())
            md5 = CalcularHashArquivo(info.filePath());
        m_hashesConhecidos.Anotar(caminho, info.filePath(), md5);
        m_hash->Adicionar(m_arquivo.nomeXml + QLatin1Char(';') + md5);
    }

    TLinhaArquivoConcluido linha;
    linha.registros = QString::number(registros);
    linha.data = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    const qint64 bytes = gravado ? info.size() : (saida.rowCount() > 0 ? 1 : 0);
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    linha.tamanho = local.toString(double(bytes) / 1024.0, 'f', 3) + QStringLiteral(" Kb");
    if (!erroGravacao.isEmpty()) {
        linha.status = erroGravacao;
        linha.imagem = IProgressoGeracao::ImagemErro;
        m_horaFinal = QDateTime::currentDateTime();
        linha.tempo = textoTempoDecorrido();
        m_progresso->ConcluirArquivo(m_linhaLista, linha);
        m_progresso->ProcessarEventos();
        throw ErroGeracao(erroGravacao);
    }
    if (m_errosArquivo != 0) {
        linha.status = QString::number(m_errosArquivo) + QStringLiteral(" REGISTROS COM ERROS!");
        linha.imagem = m_politica.imagemErroLista;
    } else {
        if (m_tipoErroArquivo == QLatin1String("ADVERTENCIA")) {
            linha.status = QStringLiteral("COM ADVERTÊNCIA!");
            linha.imagem = IProgressoGeracao::ImagemAdvertencia;
        } else {
            linha.imagem = IProgressoGeracao::ImagemOk;
        }
        if (registros == 0)
            linha.imagem = IProgressoGeracao::ImagemSemRegistros;
    }
    m_horaFinal = QDateTime::currentDateTime();
    linha.tempo = textoTempoDecorrido();
    m_progresso->ConcluirArquivo(m_linhaLista, linha);

    m_errosArquivo = 0;
    m_tipoErroArquivo.clear();
    m_progresso->ProgParcialAvancar();
    m_progresso->ProgTotalAvancar();
    m_progresso->LabParcial(QStringLiteral("Finalizado o Arquivo => ") + m_arquivo.nomeXml);
    m_progresso->ProcessarEventos();
}

void TDmArqs::PularArquivo()
{
    m_arquivo.chavePrimaria.clear();
    m_progresso->ProgParcialIniciar(1);
    m_progresso->ProgParcialAvancar();
    m_progresso->ProgTotalAvancar();
    m_progresso->ProcessarEventos();
}

void TDmArqs::RegistrarOcorrencia(const QString& codigo, const QString& titulo, const QString& tipo, const QString& arquivo,
                                  const QString& problema, const QString& solucao, int linha)
{
    m_log->Adicionar({codigo, titulo, tipo, arquivo, linha, problema, solucao});
    if (tipo == QLatin1String("A")) {
        ++m_advertenciasGeral;
        m_tipoErroArquivo = QStringLiteral("ADVERTENCIA");
    } else {
        ++m_errosGeral;
        m_tipoErroArquivo = QStringLiteral("ERRO");
        ++m_errosArquivo;
        m_progresso->LabContaErros(
            QString::number(m_errosGeral)
            + (m_errosGeral > 1 ? QStringLiteral(" Erros Encontrados.") : QStringLiteral(" Erro Encontrado.")));
    }
}

QString TDmArqs::textoTempoDecorrido() const
{
    const qint64 ms = qMax<qint64>(0, m_horaInicio.msecsTo(m_horaFinal));
    return QTime(0, 0).addMSecs(ms).toString(QStringLiteral("HH:mm:ss"));
}
