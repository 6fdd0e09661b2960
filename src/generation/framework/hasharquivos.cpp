/*
 * Computes MD5 hashes of files, writes the sorted hash list and reports how a folder differs from
 * its recorded lines. During a run, hashes can be noted in THashesConhecidos, whose entries the
 * folder comparison later uses in place of reading the files again. The hash file is prepared in a
 * write batch and appears under its name only when that batch is published. Differences travel as
 * plain texts, and the last two functions recognise surplus files by the ending of those texts, so
 * that wording is also data.
 */
#include "generation/framework/hasharquivos.h"

#include "generation/framework/basegeracao.h"
#include "generation/framework/errogeracao.h"
#include "platform/gravacaoarquivo.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSet>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#endif

QString CalcularHashArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroGeracao(
            QStringLiteral("Não foi possível ler o arquivo %1 para calcular o seu hash: %2").arg(arquivo, f.errorString()));
    QCryptographicHash md5(QCryptographicHash::Md5);
    // Feeds the device in pieces until its end, so a large file is not held in memory whole. A
    // read error on the way raises instead of giving the hash of a part.
    if (!md5.addData(&f))
        throw ErroGeracao(
            QStringLiteral("Não foi possível ler o arquivo %1 para calcular o seu hash: %2").arg(arquivo, f.errorString()));
    return HashComoTexto(md5.result());
}

QString HashComoTexto(const QByteArray& md5)
{
    return QString::fromLatin1(md5.toHex().toUpper());
}

namespace {

QString chaveDoCaminho(const QString& caminho)
{
    // Makes different spellings of one path share a key: "/x/./A.XML" and "/x/A.XML" are the same.
    // It does not need the file to exist, which matters because a hash may be noted before the
    // file has its final name. Symbolic links are not resolved.
    return QDir::cleanPath(QFileInfo(caminho).absoluteFilePath());
}

// The file at `caminho` as the file system tells it apart (empty size: not told).
THashesConhecidos::TIdentidade identidadeDe(const QString& caminho)
{
    // Starts with size -1, meaning unknown; an empty file has size 0 and is known.
    THashesConhecidos::TIdentidade id;
#ifdef Q_OS_LINUX
    struct stat st;
    if (::stat(QFile::encodeName(caminho).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return id;
    // Device and inode name the file system object. A rename within one file system keeps them,
    // the size and the modification time, so an identity taken under a temporary name still
    // matches afterwards.
    id.dispositivo = quint64(st.st_dev);
    id.no = quint64(st.st_ino);
    id.tamanho = qint64(st.st_size);
    id.segundos = qint64(st.st_mtim.tv_sec);
    id.nanossegundos = qint64(st.st_mtim.tv_nsec);
#else
    Q_UNUSED(caminho);
#endif
    return id;
}

} // namespace

void THashesConhecidos::Anotar(const QString& caminho, const QString& arquivo, const QString& md5)
{
    const QString chave = chaveDoCaminho(caminho);
    const TIdentidade id = identidadeDe(arquivo);
    // With no identity or no hash, an older entry for the path is dropped too, so it cannot answer
    // for a newer file.
    if (id.tamanho < 0 || md5.isEmpty())
        m_conhecidos.remove(chave);
    else
        m_conhecidos.insert(chave, TConhecido{id, md5});
}

// A file that no longer matches is read on every call, since the new hash is not stored.
QString THashesConhecidos::Hash(const QString& caminho) const
{
    if (!m_conhecidos.isEmpty()) {
        const auto it = m_conhecidos.constFind(chaveDoCaminho(caminho));
        if (it != m_conhecidos.cend() && identidadeDe(caminho) == it->identidade)
            return it->md5;
    }
    return CalcularHashArquivo(caminho);
}

QByteArray ConteudoHashArquivos(const TListaHash& lista)
{
    // A copy, so sorting leaves the caller's list in the order of its additions.
    QStringList linhas = lista.Linhas();
    // Ordinal order of the texts: file names are upper case, so a point sorts
    // before an underscore ("LEI.XML" before "LEI_ALTERADA.XML").
    std::sort(linhas.begin(), linhas.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    QByteArray conteudo;
    for (const QString& l : linhas)
        conteudo += l.toUtf8() + "\r\n";
    return conteudo;
}

void PrepararHashArquivos(const QString& pasta, const TListaHash& lista, bool assinatura, gravacao::LoteGravacao& lote)
{
    if (!assinatura)
        return;
    const QString caminho = pasta + NomeArquivoHash;
    // Removing a missing file would report failure, hence the test for existence first. The old
    // list goes before the new one is written, so a run that stops in between leaves no list
    // describing earlier files.
    if (QFile::exists(caminho) && !QFile::remove(caminho))
        throw ErroGeracao(QStringLiteral("Não foi possível excluir o arquivo %1.").arg(caminho));
    QString erro;
    if (!lote.Gravar(caminho, ConteudoHashArquivos(lista), &erro))
        throw ErroGeracao(erro);
}

void GravarHashArquivos(const QString& pasta, const TListaHash& lista, bool assinatura)
{
    gravacao::LoteGravacao lote;
    // Without signing this adds nothing to the batch, and the older hash file stays.
    PrepararHashArquivos(pasta, lista, assinatura, lote);
    QString erro;
    if (!lote.Publicar(&erro))
        throw ErroGeracao(erro);
}

QStringList DiferencasDaPasta(const QString& pasta, const QString& linhas, const THashesConhecidos* conhecidos)
{
    QStringList diferencas;
    for (QString linha : linhas.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Also takes off the CR that splitting at LF leaves on lines ending with CR LF.
        linha = linha.trimmed();
        if (linha.isEmpty())
            continue;
        const QString nome = linha.section(QLatin1Char(';'), 0, 0);
        const QString md5 = linha.section(QLatin1Char(';'), 1, 1); // a PDF's line names its XML after it
        if (!QFileInfo(pasta + nome).isFile()) {
            diferencas << QStringLiteral("%1 não está na pasta").arg(nome);
            continue;
        }
        // An unreadable file becomes one more difference, and the remaining lines are still
        // checked.
        try {
            const QString atual = conhecidos ? conhecidos->Hash(pasta + nome) : CalcularHashArquivo(pasta + nome);
            if (atual.compare(md5, Qt::CaseInsensitive) != 0)
                diferencas << QStringLiteral("%1 foi alterado").arg(nome);
        } catch (const ErroGeracao&) {
            diferencas << QStringLiteral("%1 não pôde ser lido").arg(nome);
        }
    }
    return diferencas;
}

namespace {
// Used both to build the text and to recognise it; the leading space belongs to it, so cutting it
// off leaves the bare name.
const QString SufixoForaDoPacote = QStringLiteral(" não faz parte do pacote");
}

QStringList DiferencasDoPacote(const QString& pasta, const TPacoteRegistrado& pacote, bool comHash,
                               const THashesConhecidos* conhecidos)
{
    QStringList diferencas = DiferencasDaPasta(pasta, pacote.arquivos, conhecidos);
    if (comHash) {
        // Compared byte for byte with the recorded text, so line order and line endings count as
        // well.
        QFile hash(pasta + NomeArquivoHash);
        if (!QFileInfo(hash.fileName()).isFile())
            diferencas << QStringLiteral("%1 não está na pasta").arg(NomeArquivoHash);
        else if (!hash.open(QIODevice::ReadOnly))
            diferencas << QStringLiteral("%1 não pôde ser lido").arg(NomeArquivoHash);
        else if (hash.readAll() != pacote.hash.toUtf8())
            diferencas << QStringLiteral("%1 foi alterado").arg(NomeArquivoHash);
    }
    // Names are matched with their case, but the endings below without it: "orgao.xml" beside a
    // recorded "ORGAO.XML" is reported as surplus. The hash file ends in .TXT and so is not
    // reported here.
    QSet<QString> doPacote;
    for (const QString& linha : pacote.arquivos.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        doPacote.insert(linha.trimmed().section(QLatin1Char(';'), 0, 0));
    const QStringList presentes = QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& nome : presentes) {
        const QString sufixo = QFileInfo(nome).suffix();
        const bool xmlOuPdf = sufixo.compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0
                              || sufixo.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
        if (xmlOuPdf && !doPacote.contains(nome))
            diferencas << nome + SufixoForaDoPacote;
    }
    return diferencas;
}

bool SoArquivosForaDoPacote(const QStringList& diferencas)
{
    // An empty list gives false: no differences is not the same as only surplus files.
    return !diferencas.isEmpty() && ArquivosForaDoPacote(diferencas).size() == diferencas.size();
}

QStringList ArquivosForaDoPacote(const QStringList& diferencas)
{
    QStringList nomes;
    for (const QString& d : diferencas)
        if (d.endsWith(SufixoForaDoPacote))
            nomes << d.left(d.size() - SufixoForaDoPacote.size());
    return nomes;
}
