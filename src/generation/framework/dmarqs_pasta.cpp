// The run's output folder as the database vouches for it: a dead run's files taken back, the
// folder compared with the packet recorded for it, the writes into it and the immediate send
// already made. The rest of the file cycle is dmarqs.cpp.
#include "generation/framework/dmarqs.h"

#include "generation/framework/errogeracao.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/hasharquivos.h"
#include "generation/framework/tipocarga.h"
#include "platform/gravacaoarquivo.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <utility>

bool TDmArqs::RestaurarPastaDeGeracaoMorta()
{
    const std::optional<TTrocasPendentes> pendentes = Base().TrocasPendentes();
    if (!pendentes)
        return false;
    const QList<gravacao::Troca> trocas = gravacao::TrocasDoTexto(pendentes->trocas);
    QSet<QString> pastas;
    for (const gravacao::Troca& t : trocas)
        pastas.insert(QFileInfo(t.destino).absolutePath());
    if (pendentes->confirmadas) {
        // The database kept its writes: its files are the folder's, and what they replaced
        // goes with the temporary files it left.
        for (const QString& p : std::as_const(pastas))
            gravacao::RemoverTemporarios(p);
        Base().EncerrarTrocas();
        return false;
    }
    const QString pasta = pendentes->pasta + QLatin1Char('/');
    const QString pastaMostrada = QDir::toNativeSeparators(pasta);
    const QString dono = Base().GeracaoAnteriorInterrompida();
    const QString inicio
        = QStringLiteral("A geração anterior nesta base de dados%1 foi interrompida depois de começar a "
                         "colocar os seus arquivos na pasta %2 e antes que a base de dados guardasse o que ela "
                         "alterou (numeração, contadores, marcas de envio)")
              .arg(dono.isEmpty() ? QString() : QStringLiteral(" (") + dono + QLatin1Char(')'), pastaMostrada);
    const QStringList falhas = gravacao::RestaurarTrocas(trocas);
    if (!falhas.isEmpty())
        throw ErroGeracao(inicio
                          + QStringLiteral(", e não foi possível devolver à pasta os arquivos que ela tinha antes (%1). "
                                           "Nada foi gerado: verifique a pasta (permissões, arquivos em uso) e inicie a "
                                           "geração novamente.")
                                .arg(falhas.join(QStringLiteral(", "))));
    // Its files that were still waiting to be put in place; no run writes there now.
    for (const QString& p : std::as_const(pastas))
        gravacao::RemoverTemporarios(p);
    Base().EncerrarTrocas();
    bool pronta = false;
    QStringList foraDoPacote; // the files beside a packet that is otherwise whole
    for (const TPacoteRegistrado& pacote : Base().PacotesDaPasta(pasta)) {
        if (pacote.carga.isEmpty())
            continue;
        const QStringList diferencas = DiferencasDoPacote(pasta, pacote);
        if (diferencas.isEmpty())
            pronta = true;
        else if (SoArquivosForaDoPacote(diferencas) && foraDoPacote.isEmpty())
            foraDoPacote = ArquivosForaDoPacote(diferencas);
    }
    if (pronta)
        foraDoPacote.clear();
    QString estado, dica;
    if (pronta) {
        estado = QStringLiteral(" A pasta voltou a guardar o pacote completo validado pelo arquivo %1.").arg(NomeArquivoHash);
        dica = QStringLiteral("Nenhuma ação é necessária.");
    } else if (!foraDoPacote.isEmpty()) {
        estado = QStringLiteral(" A pasta voltou a guardar o pacote validado pelo arquivo %1 e, além dele, arquivos que "
                                "não fazem parte dele: %2. Com eles, a pasta não pode ser enviada ao TCE.")
                     .arg(NomeArquivoHash, foraDoPacote.join(QStringLiteral(", ")));
        dica = QStringLiteral("Retire esses arquivos da pasta antes de enviá-la.");
    } else {
        estado = QStringLiteral(" A pasta voltou a ficar como estava antes dela, sem um pacote validado pelo arquivo %1 "
                                "para enviar ao TCE.")
                     .arg(NomeArquivoHash);
        dica = QStringLiteral("Gere novamente os arquivos dessa pasta antes de enviá-los.");
    }
    RegistrarOcorrencia(CodigoPastaRestaurada, QStringLiteral("Geração anterior interrompida"), QStringLiteral("A"), QString(),
                        inicio
                            + QStringLiteral(": os arquivos dela foram retirados da pasta, e os que a pasta tinha antes "
                                             "dela foram devolvidos.")
                            + estado,
                        dica, 0);
    m_tipoErroArquivo.clear();
    m_errosArquivo = 0;
    return true;
}

void TDmArqs::ConferirPastaDaRodada(bool avisar)
{
    m_pastaPronta = false;
    QStringList diferencas;
    try {
        const std::optional<TPacoteRegistrado> pacote = Base().PacoteDaPasta(m_rodada.pastaSaida, m_cargaDoPacote);
        if (!pacote)
            return;
        // The files this run wrote are read again only where they changed since.
        diferencas = DiferencasDoPacote(m_rodada.pastaSaida, *pacote, true, &m_hashesConhecidos);
    } catch (const std::exception& e) {
        // Unchecked is never ready.
        qWarning("%s", e.what());
        return;
    }
    m_pastaPronta = diferencas.isEmpty();
    if (!avisar || m_pastaPronta)
        return;
    const QString pasta = QDir::toNativeSeparators(m_rodada.pastaSaida);
    if (!m_rodada.gerarAssinatura)
        // A run without signing vouches for nothing: the hash file left in the folder is that of an
        // earlier signed run of this load, which no longer holds for what the folder has now.
        RegistrarOcorrencia(CodigoArquivosForaDoPacote, QStringLiteral("Pasta diferente do pacote"), QStringLiteral("A"),
                            QString(),
                            QStringLiteral("Esta geração foi feita sem assinatura e não substituiu o arquivo %1 da pasta "
                                           "%2, que valida o pacote de uma geração anterior desta carga; a pasta não "
                                           "confere mais com esse pacote (%3): ela não pode ser enviada ao TCE como está.")
                                .arg(NomeArquivoHash, pasta, diferencas.join(QStringLiteral("; "))),
                            QStringLiteral("Gere os arquivos desta carga com a configuração \"Gerar Arquivos XML Com "
                                           "Assinatura\" (Configurações Gerais) antes de enviá-los."),
                            0);
    else if (SoArquivosForaDoPacote(diferencas))
        RegistrarOcorrencia(CodigoArquivosForaDoPacote, QStringLiteral("Arquivos fora do pacote"), QStringLiteral("A"),
                            QString(),
                            QStringLiteral("A pasta %1 guarda, além do pacote desta geração, validado pelo arquivo %2, "
                                           "arquivos que não fazem parte dele: %3. Com eles, a pasta não pode ser "
                                           "enviada ao TCE.")
                                .arg(pasta, NomeArquivoHash, ArquivosForaDoPacote(diferencas).join(QStringLiteral(", "))),
                            QStringLiteral("Retire esses arquivos da pasta (eles não são desta geração) antes de "
                                           "enviá-la."),
                            0);
    else
        RegistrarOcorrencia(CodigoArquivosForaDoPacote, QStringLiteral("Pasta diferente do pacote"), QStringLiteral("A"),
                            QString(),
                            QStringLiteral("A pasta %1 não confere com o pacote desta geração (%2): ela não pode ser "
                                           "enviada ao TCE como está.")
                                .arg(pasta, diferencas.join(QStringLiteral("; "))),
                            QStringLiteral("Gere os arquivos novamente antes de enviá-los."), 0);
    m_tipoErroArquivo.clear();
    m_errosArquivo = 0;
}

bool TDmArqs::TratarGeracaoSemSelo(const TSeloRodada& selo)
{
    // The earlier run's owner, told here in place of "did not finish".
    const QString dono = Base().GeracaoAnteriorInterrompida();
    const QString quem = dono.isEmpty() ? selo.dono : dono;
    const QString pasta = selo.pasta;
    const QString pastaMostrada = QDir::toNativeSeparators(pasta);
    // The temporary files it was writing there when it died (its hash file among them);
    // no run writes there now.
    gravacao::RemoverTemporarios(pasta);
    // Every file it put in the folder, PDFs too (a record of an earlier version holds
    // only the hash file's lines).
    const QString arquivos = selo.arquivos.trimmed().isEmpty() ? selo.hash : selo.arquivos;
    const QStringList diferencas = DiferencasDaPasta(pasta, arquivos);
    // XMLs and PDFs in the folder beyond the files it recorded (a record of an earlier
    // version, without its PDFs, cannot tell them).
    const QStringList foraDoPacote
        = selo.arquivos.trimmed().isEmpty()
              ? QStringList()
              : ArquivosForaDoPacote(DiferencasDoPacote(pasta, TPacoteRegistrado{arquivos, selo.hash, QString()}, false));
    const QString inicio = QStringLiteral("A geração anterior nesta base de dados%1 foi interrompida depois que a base "
                                          "de dados guardou o que ela alterou e antes de gravar o arquivo %2 na pasta %3")
                               .arg(quem.isEmpty() ? QString() : QStringLiteral(" (") + quem + QLatin1Char(')'),
                                    NomeArquivoHash, pastaMostrada);
    if (diferencas.isEmpty()) {
        const QByteArray conteudo = selo.hash.toUtf8();
        QFile atual(pasta + NomeArquivoHash);
        const bool jaGravado = atual.open(QIODevice::ReadOnly) && atual.readAll() == conteudo;
        atual.close();
        if (!jaGravado) {
            QString erro;
            if (!gravacao::GravarArquivo(pasta + NomeArquivoHash, conteudo, &erro))
                throw ErroGeracao(inicio
                                  + QStringLiteral(", e não foi possível gravá-lo agora: %1. Verifique a pasta e "
                                                   "inicie a geração novamente.")
                                        .arg(erro));
        }
        Base().DescartarSeloRodada();
        // It had done everything but clear its record.
        if (jaGravado)
            return false;
        const bool mesmaPasta = QDir::cleanPath(QFileInfo(pasta).absoluteFilePath())
                                == QDir::cleanPath(QFileInfo(m_rodada.pastaSaida).absoluteFilePath());
        const QString naoSubstituiu
            = mesmaPasta ? QStringLiteral(" Esta geração não gerou arquivos, para não substituir os que foram completados.")
                         : QString();
        if (foraDoPacote.isEmpty())
            RegistrarOcorrencia(CodigoGeracaoCompletada, QStringLiteral("Geração anterior completada"), QStringLiteral("A"),
                                QString(),
                                inicio
                                    + QStringLiteral(". Os arquivos dessa pasta conferem com o que ela registrou, e o "
                                                     "arquivo %1 foi gravado agora: eles podem ser enviados ao TCE.")
                                          .arg(NomeArquivoHash)
                                    + naoSubstituiu,
                                mesmaPasta ? QStringLiteral("Confira os arquivos da pasta. Para gerá-los de novo, inicie a "
                                                            "geração novamente.")
                                           : QStringLiteral("Nenhuma ação é necessária."),
                                0);
        else
            // Its packet is complete, but the folder is not only that packet.
            RegistrarOcorrencia(CodigoGeracaoCompletada, QStringLiteral("Geração anterior completada"), QStringLiteral("A"),
                                QString(),
                                inicio
                                    + QStringLiteral(". Os arquivos que ela gravou conferem com o que ela registrou, e o "
                                                     "arquivo %1 foi gravado agora; mas a pasta guarda também arquivos "
                                                     "que não fazem parte do pacote (%2): com eles, ela não pode ser "
                                                     "enviada ao TCE.")
                                          .arg(NomeArquivoHash, foraDoPacote.join(QStringLiteral(", ")))
                                    + naoSubstituiu,
                                QStringLiteral("Retire esses arquivos da pasta antes de enviá-la."), 0);
        m_tipoErroArquivo.clear();
        m_errosArquivo = 0;
        return mesmaPasta;
    }
    // Nothing vouches for its files: they go from its folder, PDFs too, so that the
    // folder holds nothing of it beside what this run writes, and the bids it marked
    // sent go back to be sent again, in this run's transaction, with the clearing of
    // its record.
    m_marcasADesfazer = selo.licitacoes.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    m_descartarSelo = true;
    int removidos = 0;
    QStringList naoRemovidos;
    for (const QString& linha : arquivos.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString nome = linha.trimmed().section(QLatin1Char(';'), 0, 0);
        if (nome.isEmpty() || !ProblemaNomeArquivo(nome).isEmpty() || !QFileInfo(pasta + nome).isFile())
            continue;
        if (QFile::remove(pasta + nome))
            ++removidos;
        else
            naoRemovidos << nome;
    }
    QString remocao;
    if (removidos > 0)
        remocao
            = QStringLiteral(" Os %1 arquivos que ela gravou e que ainda estavam nessa pasta foram excluídos.").arg(removidos);
    if (!naoRemovidos.isEmpty())
        remocao += QStringLiteral(" Não foi possível excluir %1: exclua-os antes de enviar a pasta.")
                       .arg(naoRemovidos.join(QStringLiteral(", ")));
    RegistrarOcorrencia(
        CodigoGeracaoNaoValidada, QStringLiteral("Geração anterior interrompida"), QStringLiteral("A"), QString(),
        inicio
            + QStringLiteral(", e os arquivos dessa pasta não conferem com o que ela registrou (%1): eles não foram "
                             "validados e não devem ser enviados ao TCE.")
                  .arg(diferencas.join(QStringLiteral("; ")))
            + remocao
            + (m_marcasADesfazer.isEmpty()
                   ? QString()
                   : QStringLiteral(" As %1 licitações que ela marcou como enviadas voltam a não enviadas.")
                         .arg(m_marcasADesfazer.size())),
        QStringLiteral("Gere novamente os arquivos daquela geração antes de enviá-los."), 0);
    m_tipoErroArquivo.clear();
    m_errosArquivo = 0;
    return false;
}

namespace {

bool mesmoCaminho(const QString& a, const QString& b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// The attribute values of an XML that end in ".pdf" (any case), in one pass over its bytes: a
// month's journal is tens of megabytes, read once however many PDFs the folder holds.
QSet<QString> PdfsCitados(const QByteArray& conteudo)
{
    QSet<QString> nomes;
    qsizetype inicio = conteudo.indexOf('"');
    while (inicio >= 0) {
        const qsizetype fim = conteudo.indexOf('"', inicio + 1);
        if (fim < 0)
            break;
        const QByteArrayView valor(conteudo.constData() + inicio + 1, fim - inicio - 1);
        if (valor.size() > 4 && valor.last(4).compare(".pdf", Qt::CaseInsensitive) == 0)
            nomes.insert(QString::fromUtf8(valor));
        inicio = conteudo.indexOf('"', fim + 1);
    }
    return nomes;
}

} // namespace

bool TDmArqs::GravarNaSaida(const QString& caminho, const QByteArray& dados, QString* erro)
{
    if (!m_saida.Gravar(caminho, dados, erro))
        return false;
    if (!mesmoCaminho(caminho, m_rodada.pastaSaida + m_arquivo.nomeXml))
        AnotarDonoNaSaida(caminho);
    return true;
}

void TDmArqs::AnotarDonoNaSaida(const QString& caminho)
{
    // A file beside the XML in hand (its PDFs) is that XML's, and of every other XML that names it
    // too: it goes only when a later run writes all of them again without it.
    if (m_arquivo.nomeXml.isEmpty())
        return;
    QStringList& donos = m_donoNaSaida[QDir::cleanPath(QFileInfo(caminho).absoluteFilePath())];
    if (!donos.contains(m_arquivo.nomeXml))
        donos << m_arquivo.nomeXml;
}

bool TDmArqs::CopiarParaSaida(const QString& origem, const QString& caminho, QString* erro)
{
    const QString chave = QFileInfo(origem).absoluteFilePath() + QLatin1Char('|') + QFileInfo(caminho).absoluteFilePath();
    if (m_copiados.contains(chave) && m_saida.Pendente(caminho)) {
        AnotarDonoNaSaida(caminho);
        return true;
    }
    if (!m_saida.Copiar(origem, caminho, erro))
        return false;
    m_copiados.insert(chave);
    AnotarDonoNaSaida(caminho);
    return true;
}

QString TDmArqs::AtualNaSaida(const QString& caminho) const
{
    return m_saida.Atual(caminho);
}

QString TDmArqs::LocalizarNaSaida(const QString& nome) const
{
    const QString pendente = m_saida.PendenteSemCaixa(m_rodada.pastaSaida, nome);
    if (!pendente.isEmpty())
        return m_saida.Atual(pendente);
    // A name the folder lacked is not looked for again through the folder's listing for
    // each row of the same file (a child's rows checking a parent that is not there would
    // list the folder once per row): the files of earlier runs are taken as they lay when
    // the file first looked. What this run writes is pending and found above.
    const QString chave = nome.toUpper();
    if (m_ausentesNaSaida.contains(chave))
        return QString();
    QString achado = LocalizarArquivoSemCaixa(m_rodada.pastaSaida, nome);
    if (!achado.isEmpty() && m_saida.Removido(achado))
        achado.clear(); // goes with the run's files
    if (achado.isEmpty())
        m_ausentesNaSaida.insert(chave);
    return achado;
}

bool TDmArqs::ExisteNaSaida(const QString& caminho) const
{
    return m_saida.Pendente(caminho) || (!m_saida.Removido(caminho) && QFileInfo::exists(caminho));
}

bool TDmArqs::RemoverDaSaida(const QString& caminho)
{
    m_saida.RemoverAoPublicar(caminho);
    return true;
}

QString TDmArqs::LinhasDosArquivosDaSaida() const
{
    // The XMLs' MD5 is the hash list's; the other files (the PDFs) are read here.
    QHash<QString, QString> md5;
    for (const QString& l : m_hash->Linhas())
        md5.insert(l.section(QLatin1Char(';'), 0, 0).toUpper(), l.section(QLatin1Char(';'), 1));
    const QString pasta = QDir::cleanPath(QFileInfo(m_rodada.pastaSaida).absoluteFilePath());
    QStringList linhas;
    for (const QString& caminho : m_saida.Pendentes()) {
        const QFileInfo info(caminho);
        if (QDir::cleanPath(info.absolutePath()) != pasta)
            continue;
        QString valor = md5.value(info.fileName().toUpper());
        if (valor.isEmpty()) {
            valor = CalcularHashArquivo(m_saida.Atual(caminho));
            m_hashesConhecidos.Anotar(caminho, m_saida.Atual(caminho), valor);
            const QStringList donos = m_donoNaSaida.value(QDir::cleanPath(info.absoluteFilePath()));
            if (!donos.isEmpty())
                valor += QLatin1Char(';') + donos.join(QLatin1Char(','));
        }
        linhas << info.fileName() + QLatin1Char(';') + valor;
    }
    linhas.sort();
    return linhas.join(QStringLiteral("\r\n"));
}

bool TDmArqs::EnvioJaFeito()
{
    // (The marks of a dead run nothing vouches for go back in this run: its bids are written again.)
    if (m_rodada.tipoCarga != TiposCarga::EnvioImediato || !m_politica.marcaLicitacoesEnviadas
        || !m_politica.licitacoesSoNaoEnviadas || !m_marcasADesfazer.isEmpty())
        return false;
    const QDate data = QDate::fromString(m_rodada.dataEnvioTexto.trimmed(), QStringLiteral("dd.MM.yyyy"));
    bool ok = false;
    const qint64 entidade = m_rodada.entidadeTexto.trimmed().toLongLong(&ok);
    if (!data.isValid() || !ok || entidade == 0)
        return false;
    const TResultadoConsulta r = Base().Consultar(
        QStringLiteral("SELECT COUNT(*), COUNT(CASE WHEN ENVIOTCE = 'S' THEN 1 END) FROM CADLIC WHERE EMPRESA = ? "
                       "AND DTENVIO_TCE = ?")
            + m_rodada.FiltraDB(QStringLiteral("CADLIC"), QStringLiteral("AND")),
        {entidade, data});
    const qint64 total = r.linhas.isEmpty() ? 0 : r.linhas.first().value(0).toLongLong();
    const qint64 enviadas = r.linhas.isEmpty() ? 0 : r.linhas.first().value(1).toLongLong();
    if (total == 0 || enviadas < total)
        return false;
    // Every bid of the date is marked sent: its files would be written without them.
    const QString pasta = QDir::toNativeSeparators(m_rodada.pastaSaida);
    const QString comoRefazer = QStringLiteral("Para gerá-las de novo, indique \"N\" na coluna \"Processada\" das "
                                               "licitações dessa data (botão \"Licitações\") e inicie a geração novamente.");
    const std::optional<TPacoteRegistrado> pacote = Base().PacoteDaPasta(m_rodada.pastaSaida, m_cargaDoPacote);
    if (!pacote) {
        // A folder without files of a send goes on as any run (its bid files without the
        // bids sent before); one holding them never gets them replaced by such files.
        if (QDir(m_rodada.pastaSaida).entryList({QStringLiteral("*.XML"), QStringLiteral("*.xml")}, QDir::Files).isEmpty())
            return false;
        throw ErroGeracao(QStringLiteral("As licitações da data de envio %1 já estão marcadas como enviadas ao TCE, e a "
                                         "pasta %2 guarda arquivos que não são um pacote validado dessa data: esta "
                                         "geração os substituiria por arquivos sem essas licitações, e nada foi gerado. %3")
                              .arg(m_rodada.dataEnvioTexto.trimmed(), pasta, comoRefazer));
    }
    // The packet the folder must hold exactly: every file with the bytes vouched for, no other XML or PDF.
    if (const QStringList diferencas = DiferencasDoPacote(m_rodada.pastaSaida, *pacote); !diferencas.isEmpty())
        throw ErroGeracao(
            QStringLiteral("As licitações da data de envio %1 já estão marcadas como enviadas ao TCE, e a pasta %2 não "
                           "guarda exatamente o pacote dessa data validado pelo arquivo %3 (%4): ela não pode ser "
                           "enviada assim, e nada foi gerado. %5")
                .arg(m_rodada.dataEnvioTexto.trimmed(), pasta, NomeArquivoHash, diferencas.join(QStringLiteral("; ")),
                     SoArquivosForaDoPacote(diferencas)
                         ? QStringLiteral("Retire da pasta os arquivos que não fazem parte do pacote: ela fica então "
                                          "com o pacote completo dessa data.")
                         : comoRefazer));
    RegistrarOcorrencia(CodigoEnvioJaFeito, QStringLiteral("Licitações já enviadas"), QStringLiteral("A"), QString(),
                        QStringLiteral("As licitações da data de envio %1 já estão marcadas como enviadas ao TCE, e a "
                                       "pasta %2 guarda o pacote completo dessa data, validado pelo arquivo %3: ele "
                                       "pode ser enviado ao TCE. Esta geração não gerou arquivos, para não substituí-los "
                                       "por arquivos sem essas licitações.")
                            .arg(m_rodada.dataEnvioTexto.trimmed(), pasta, NomeArquivoHash),
                        comoRefazer, 0);
    m_tipoErroArquivo.clear();
    m_errosArquivo = 0;
    return true;
}

void TDmArqs::RecusarPastaDeOutraCarga()
{
    // The user was asked (the form), and agreed to write over it.
    if (m_ambiente.substituirPacoteDeOutraCarga)
        return;
    const std::optional<TPacoteRegistrado> outro = PacoteDeOutraCargaNaPasta(Base(), m_rodada.pastaSaida, m_cargaDoPacote);
    if (outro)
        throw ErroGeracao(TextoPacoteDeOutraCarga(m_rodada.pastaSaida, *outro)
                          + QStringLiteral(" Nada foi gerado: gere esta carga em uma pasta só dela (como a tela de "
                                           "geração propõe, uma pasta por carga) ou retire esse pacote da pasta."));
}

void TDmArqs::RemoverPdfsDosArquivosDaRodada()
{
    QStringList candidatos; // PDFs the run's XMLs named before and do not write again
    for (const TPacoteRegistrado& pacote : Base().PacotesDaPasta(m_rodada.pastaSaida)) {
        QStringList xmls;
        QList<QPair<QString, QStringList>> outros; // a PDF and the XMLs that named it
        for (const QString& linha : pacote.arquivos.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString nome = linha.trimmed().section(QLatin1Char(';'), 0, 0);
            if (nome.isEmpty() || !ProblemaNomeArquivo(nome).isEmpty())
                continue;
            if (nome.endsWith(QLatin1String(".XML"), Qt::CaseInsensitive))
                xmls << nome.toUpper();
            else
                outros.append(
                    {nome,
                     linha.trimmed().section(QLatin1Char(';'), 2, 2).toUpper().split(QLatin1Char(','), Qt::SkipEmptyParts)});
        }
        // A record of an earlier version does not say which XML named a PDF: its PDFs go
        // only with a run that writes every XML of it again.
        bool todos = !xmls.isEmpty();
        for (const QString& x : std::as_const(xmls))
            todos = todos && m_xmlsDaRodada.contains(x);
        for (const auto& [nome, donos] : std::as_const(outros)) {
            bool daRodada = donos.isEmpty() ? todos : true;
            for (const QString& d : donos)
                daRodada = daRodada && m_xmlsDaRodada.contains(d.trimmed());
            const QString caminho = m_rodada.pastaSaida + nome;
            if (daRodada && !m_saida.Pendente(caminho) && QFileInfo(caminho).isFile() && !candidatos.contains(nome))
                candidatos << nome;
        }
    }
    // The PDFs the folder's own copy of an XML this run writes or removes names (an attribute
    // value), whatever run put it there: a record holds only the last signed run's files, and a
    // signed run of some layouts keeps none of the others'.
    const QDir pasta(m_rodada.pastaSaida);
    const QFileInfoList pdfs = pasta.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
    for (const QFileInfo& xml : pasta.entryInfoList({QStringLiteral("*.xml")}, QDir::Files)) {
        if (pdfs.isEmpty())
            break;
        if (!m_xmlsDaRodada.contains(xml.fileName().toUpper()))
            continue;
        QFile f(xml.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QSet<QString> citados = PdfsCitados(f.readAll());
        for (const QFileInfo& pdf : pdfs) {
            const QString nome = pdf.fileName();
            if (!candidatos.contains(nome) && !m_saida.Pendente(m_rodada.pastaSaida + nome) && citados.contains(nome))
                candidatos << nome;
        }
    }
    if (candidatos.isEmpty())
        return;
    // A PDF that an XML staying in the folder still names stays with it.
    for (const QFileInfo& xml : QDir(m_rodada.pastaSaida).entryInfoList({QStringLiteral("*.xml")}, QDir::Files)) {
        if (candidatos.isEmpty())
            break;
        if (m_xmlsDaRodada.contains(xml.fileName().toUpper()))
            continue;
        QFile f(xml.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray conteudo = f.readAll();
        candidatos.erase(std::remove_if(candidatos.begin(), candidatos.end(),
                                        [&conteudo](const QString& pdf) { return conteudo.contains(pdf.toUtf8()); }),
                         candidatos.end());
    }
    for (const QString& nome : std::as_const(candidatos))
        m_saida.RemoverAoPublicar(m_rodada.pastaSaida + nome);
}

QString CargaDoPacote(const TOpcoesGeracao& opcoes,
                      const std::function<QString(const QString& alias, const QString& conectivo)>& filtraDB)
{
    const QString tipo = opcoes.Valor(QStringLiteral("TIPOARQ")).trimmed();
    const bool imediato = tipo == TiposCarga::EnvioImediato;
    QStringList partes;
    partes << tipo << QString::number(NumeroDaEntidade(opcoes.Valor(QStringLiteral("ENTIDADE"))))
           << (imediato ? QStringLiteral("00") : opcoes.Valor(QStringLiteral("MES")).trimmed())
           << opcoes.Valor(QStringLiteral("ANO")).trimmed()
           << (imediato ? opcoes.Valor(QStringLiteral("DTEMP")).trimmed() : QString())
           << (filtraDB ? filtraDB(QStringLiteral("P"), QStringLiteral("AND")).simplified() : QString());
    return partes.join(QLatin1Char('|'));
}

QString DescricaoCargaDoPacote(const QString& carga)
{
    const QStringList p = carga.split(QLatin1Char('|'));
    if (p.size() < 5 || p.at(0).isEmpty())
        return QStringLiteral("uma geração de uma versão anterior do programa");
    QString texto = p.at(0) + QStringLiteral(" da entidade ") + p.at(1);
    bool mesOk = false;
    const int mes = p.at(2).toInt(&mesOk);
    if (!p.at(4).isEmpty())
        texto += QStringLiteral(", data de envio ") + p.at(4);
    else if (mesOk && mes >= 1 && mes <= 12)
        texto += QStringLiteral(", mês %1/%2").arg(p.at(2), p.at(3));
    else
        texto += QStringLiteral(", exercício ") + p.at(3);
    return texto;
}

std::optional<TPacoteRegistrado> PacoteDeOutraCargaNaPasta(IBaseGeracao& base, const QString& pasta, const QString& carga)
{
    for (const TPacoteRegistrado& p : base.PacotesDaPasta(pasta)) {
        if (p.carga.isEmpty() || p.carga == carga || p.arquivos.trimmed().isEmpty())
            continue;
        // Whole with its hash file: files beside it do not change what it vouches for.
        const QStringList diferencas = DiferencasDoPacote(pasta, p);
        if (ArquivosForaDoPacote(diferencas).size() == diferencas.size())
            return p;
    }
    return std::nullopt;
}

QString TextoPacoteDeOutraCarga(const QString& pasta, const TPacoteRegistrado& outro)
{
    return QStringLiteral("A pasta %1 guarda o pacote de outra carga (%2), validado pelo arquivo %3: gerar os arquivos "
                          "desta carga nela substituiria esse arquivo e os arquivos dos leiautes gerados, ou acrescentaria "
                          "outros ao pacote, e a pasta deixaria de poder ser enviada ao TCE com ele.")
        .arg(QDir::toNativeSeparators(pasta), DescricaoCargaDoPacote(outro.carga), NomeArquivoHash);
}
