/*
 * Takes the PDF of one record from the file service or from a BLOB column, checks its name and
 * hands the bytes to the run's output. Both roads meet in gravarAnexo, which remembers in
 * m.Anexos() the digest written under each name and the paths used, so the result for one record
 * depends on those exported before it. ExportarAnexo also leaves a text in m.Arquivo() that
 * InformarServidorArquivos later turns into the notice.
 */
#include "generation/framework/exportaranexo.h"

#include "generation/framework/errogeracao.h"
#include "generation/framework/dmarqs.h"
#include "platform/gravacaoarquivo.h"

#include <QCryptographicHash>

#include <exception>

namespace {

const QString DicaIntegracoes = QStringLiteral("Configurações de Integrações");
const QString DicaPasta = QStringLiteral("Verifique a pasta dos arquivos gerados (permissão de gravação e espaço livre).");
const QString DicaNomeRepetido = QStringLiteral(
    "Informe no cadastro do documento o nome do arquivo PDF do Tribunal, diferente do nome dos outros documentos.");

// ErroGeracao gives back its own QString; the what() of other exceptions is read as UTF-8.
QString mensagemDe(const std::exception& e)
{
    if (const auto* g = dynamic_cast<const ErroGeracao*>(&e))
        return g->mensagem();
    return QString::fromUtf8(e.what());
}

// The suffix is joined as it stands, so it must bring its own leading space, as " Lei n.º 12"
// does.
void registrarErro(TServicosEscrita& m, const TAnexo& a, const QString& problema, const QString& dica)
{
    m.RegistrarOcorrencia(a.codigoErro, a.titulo, QStringLiteral("E"), m.Arquivo().tag, problema + a.sufixo, dica,
                          m.Geral().RecNo());
}

// The error of a refused name: under the writer's own code for it, when it has one.
void registrarNomeRecusado(TServicosEscrita& m, const TAnexo& a, const QString& problema, const QString& dica)
{
    if (a.codigoNome.isEmpty()) {
        registrarErro(m, a, problema, dica);
        return;
    }
    m.RegistrarOcorrencia(a.codigoNome, a.tituloNome, QStringLiteral("E"), m.Arquivo().tag, problema + a.sufixo, dica,
                          m.Geral().RecNo());
}

enum class TGravacaoAnexo { Gravado, NomeRepetido, Falha };

// Writes the PDF unless the run already wrote other bytes under the same name
// (names compared without regard to case, as the court's folders compare them):
// the first document stays and the record's error asks for this one's own name.
// A failed save is left to the caller to report (`erro`).
TGravacaoAnexo gravarAnexo(TServicosEscrita& m, const TAnexo& a, const QString& nome, const QString& caminho,
                           const QByteArray& bytes, QString* erro)
{
    const QString chave = nome.toUpper();
    // The digest stands in for the content, so the run keeps 16 bytes per name instead of the
    // whole PDF.
    const QByteArray resumo = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    const auto anterior = m.Anexos().gravados.constFind(chave);
    // A known name with another digest is refused. With the same digest, the path decides:
    // "LEI.PDF" asked again is not saved twice, while "lei.pdf" after "LEI.PDF" shares the key but
    // not the path, and is saved as a file of its own.
    if (anterior != m.Anexos().gravados.constEnd() && *anterior != resumo) {
        registrarNomeRecusado(m, a,
                              QStringLiteral("O arquivo PDF \"%1\" já foi gravado nesta geração com outro documento e "
                                             "não foi substituído: informe o nome do arquivo PDF do Tribunal deste "
                                             "documento.")
                                  .arg(nome),
                              DicaNomeRepetido);
        return TGravacaoAnexo::NomeRepetido;
    }
    // Already on disk, these very bytes under this very path: one copy per run.
    if (anterior != m.Anexos().gravados.constEnd() && m.Anexos().caminhos.contains(caminho))
        return TGravacaoAnexo::Gravado;
    if (!m.GravarNaSaida(caminho, bytes, erro))
        return TGravacaoAnexo::Falha;
    // Noted only after the save succeeded: a failed save leaves the name free for a later record.
    m.Anexos().gravados.insert(chave, resumo);
    m.Anexos().caminhos.insert(caminho);
    return TGravacaoAnexo::Gravado;
}

} // namespace

QString CaminhoNaPasta(const QString& pasta, const QString& nome)
{
    QString p = pasta.trimmed();
    // Strips every trailing separator, of either kind, before one is added back: "/tmp/x\" and "
    // A.PDF " give "/tmp/x/A.PDF", and "/" alone still gives "/A.PDF".
    while (p.endsWith(QLatin1Char('/')) || p.endsWith(QLatin1Char('\\')))
        p.chop(1);
    return p + QLatin1Char('/') + nome.trimmed();
}

QString ProblemaNomeArquivo(const QString& nome)
{
    const QString n = nome.trimmed();
    static const QString proibidos = QStringLiteral("/\\:*?\"<>|");
    // "." and ".." hold no forbidden character, so the loop below would let them through although
    // they name folders.
    bool invalido = n.isEmpty() || n == QLatin1String(".") || n == QLatin1String("..");
    for (const QChar c : n)
        if (c.unicode() < 0x20 || proibidos.contains(c))
            invalido = true;
    if (!invalido)
        return QString();
    return QStringLiteral("O nome do arquivo PDF \"%1\" contém caracteres não permitidos em nomes de arquivo.").arg(n);
}

QString ProblemaTamanhoNomeArquivo(const QString& nome, int tamanhoMaximo)
{
    const QString n = nome.trimmed();
    // The limit itself still fits: with 20, the 20 characters of "LEI_202603_00002.PDF" pass and a
    // 21st is refused. The trimmed name is measured, the same one ExportarAnexo writes.
    if (tamanhoMaximo <= 0 || n.size() <= tamanhoMaximo)
        return QString();
    return QStringLiteral("O nome do arquivo PDF \"%1\" tem mais de %2 caracteres e não cabe no arquivo.").arg(n).arg(tamanhoMaximo);
}

TResultadoAnexo ExportarAnexo(TServicosEscrita& m, const TAnexo& a, bool* nomeRecusado)
{
    // Cleared first, so a variable the caller reuses does not keep the refusal of an earlier
    // record.
    if (nomeRecusado)
        *nomeRecusado = false;
    // A refused name and a failed download both return Falha; only this flag tells them apart.
    auto recusar = [nomeRecusado] {
        if (nomeRecusado)
            *nomeRecusado = true;
        return TResultadoAnexo::Falha;
    };
    const QString nome = a.nomeArquivo.trimmed();
    // A row without an identifier takes the database road even when the run uses the service.
    // `guarda` counts on that road only.
    const bool servico = m.Rodada().servidorArquivos && !a.idArquivo.isNull();
    if (nome.isEmpty() || (!servico && !a.guarda))
        return TResultadoAnexo::Nenhum;
    // Set before the name checks and the download, so the notice is also given when the record's
    // PDF is then refused or fails.
    if (servico)
        m.Arquivo().logServidorArquivos = m.Arquivo().nomeXml + QStringLiteral(" - Utilizando Servidor de Arquivos");

    // The name becomes a path of the run's folder: it must stay a plain name there,
    // and it must be the very name the record carries.
    if (const QString problema = ProblemaNomeArquivo(nome); !problema.isEmpty()) {
        registrarNomeRecusado(m, a, problema, DicaNomeArquivoPdf);
        return recusar();
    }
    if (const QString problema = ProblemaTamanhoNomeArquivo(nome, a.tamanhoMaximo); !problema.isEmpty()) {
        registrarNomeRecusado(m, a, problema, DicaNomeArquivoPdf);
        return recusar();
    }
    const QString caminho = CaminhoNaPasta(m.Rodada().pastaSaida, nome);

    if (!servico) {
        // Only the key values are bound, so `chave` needs one value for each "?" of
        // `condicaoChave`. The query gives the table no alias, hence the partition condition is
        // asked for under the table's own name.
        const TResultadoConsulta r
            = m.Base().Consultar(QStringLiteral("SELECT FIRST 1 ") + a.colunaBlob + QStringLiteral(" AS ARQDIGITAL FROM ")
                                     + a.tabela + QStringLiteral(" WHERE ") + a.condicaoChave + m.Rodada().FiltraDB(a.tabela),
                                 a.chave);
        if (r.linhas.isEmpty() || r.linhas.first().value(0).isNull())
            return TResultadoAnexo::Nenhum;
        QString erro;
        const TGravacaoAnexo g = gravarAnexo(m, a, nome, caminho, r.linhas.first().value(0).toByteArray(), &erro);
        // Thrown outside the try block below, so it leaves ExportarAnexo and reaches the writer.
        // The three texts are replaced in a single call, so a "%2" inside the reason stays as it
        // is.
        if (g == TGravacaoAnexo::Falha && a.falhaAoGravarEncerra)
            throw ErroGeracao(QStringLiteral("%1 (%2). %3").arg(erro, a.sufixo.trimmed(), DicaPasta));
        if (g == TGravacaoAnexo::Falha)
            registrarErro(m, a, erro, DicaPasta);
        if (g == TGravacaoAnexo::NomeRepetido)
            return recusar();
        return g == TGravacaoAnexo::Gravado ? TResultadoAnexo::Gravado : TResultadoAnexo::Falha;
    }

    QString mensagem;
    // On this road exceptions, a failed save included, become one finding of the record;
    // `falhaAoGravarEncerra` is not consulted.
    try {
        const auto& baixar = m.Ambiente().baixarArquivo;
        if (!baixar)
            throw ErroGeracao(QStringLiteral("O servidor de arquivos não está disponível nesta geração."));
        const std::optional<QByteArray> bytes = baixar(a.idArquivo.toLongLong());
        // An empty answer is no PDF: a file of zero bytes would pass for one.
        if (!bytes || bytes->isEmpty()) {
            // Assigned rather than thrown, so the text is reported as it is and not wrapped in
            // `textoFalha`.
            mensagem = a.textoSemArquivo;
        } else {
            QString erro;
            const TGravacaoAnexo g = gravarAnexo(m, a, nome, caminho, *bytes, &erro);
            // gravarAnexo has already recorded this finding; returning here keeps the record from
            // getting a second one.
            if (g == TGravacaoAnexo::NomeRepetido)
                return recusar();
            if (g == TGravacaoAnexo::Falha)
                throw ErroGeracao(erro);
        }
    } catch (const std::exception& e) {
        // A reason of "tempo esgotado" gives, with the default text, API. Falha ao recuperar o
        // pdf: "tempo esgotado"!
        mensagem = a.textoFalha.arg(mensagemDe(e));
    }
    // No message means the PDF was written, which relies on the writer having filled
    // `textoSemArquivo`.
    if (mensagem.isEmpty())
        return TResultadoAnexo::Gravado;
    registrarErro(m, a, mensagem, DicaIntegracoes);
    return TResultadoAnexo::Falha;
}

void InformarServidorArquivos(TServicosEscrita& m, const QString& codigo, const QString& titulo)
{
    // ExportarAnexo sets this text on the service road only, so empty means there is nothing to
    // announce.
    if (m.Arquivo().logServidorArquivos.isEmpty())
        return;
    m.RegistrarOcorrencia(codigo, titulo, QStringLiteral("A"), m.Arquivo().tag, m.Arquivo().logServidorArquivos,
                          QStringLiteral("Informativo"), m.Geral().Quantidade());
}
