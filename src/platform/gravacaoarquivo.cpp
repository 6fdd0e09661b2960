#include "platform/gravacaoarquivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <unistd.h>
#endif

namespace gravacao {

QString MensagemFalhaGravacao(const QString& caminho, const QString& motivo)
{
    return QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(QDir::toNativeSeparators(caminho), motivo);
}

struct ArquivoAtomico::Estado {
    QString caminho; // as the caller gave it, for the messages
    QString destino; // the file that is replaced (a link's target)
    QFile temporario;
    qint64 escritos = 0;
    bool aberto = false;
    bool concluido = false;
    QString erro; // the first failure; later calls repeat it

    bool falhar(QString* saida, const QString& motivo)
    {
        if (erro.isEmpty())
            erro = MensagemFalhaGravacao(caminho, motivo);
        descartar();
        if (saida)
            *saida = erro;
        return false;
    }

    void descartar()
    {
        if (temporario.isOpen())
            temporario.close();
        if (aberto && !concluido)
            QFile::remove(temporario.fileName());
        aberto = false;
    }
};

namespace {

QString motivoDoSistema(const QFileDevice& f, const QString& seVazio)
{
    const QString m = f.errorString();
    return m.isEmpty() || f.error() == QFileDevice::NoError ? seVazio : m;
}

QString sufixoAleatorio()
{
    static const char letras[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString s;
    for (int i = 0; i < 8; ++i)
        s += QLatin1Char(letras[QRandomGenerator::global()->bounded(36)]);
    return s;
}

// Flushes the file's data to the device, so that the rename never publishes a
// file whose blocks the system could still fail to write.
bool sincronizar(QFile& f, QString& motivo)
{
#ifdef Q_OS_UNIX
    if (::fsync(f.handle()) != 0) {
        motivo = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
#else
    Q_UNUSED(f);
    Q_UNUSED(motivo);
#endif
    return true;
}

} // namespace

ArquivoAtomico::ArquivoAtomico(const QString& caminho) : d(std::make_unique<Estado>())
{
    d->caminho = caminho;
}

ArquivoAtomico::~ArquivoAtomico()
{
    d->descartar();
}

void ArquivoAtomico::Descartar()
{
    d->descartar();
}

bool ArquivoAtomico::Abrir(QString* erro)
{
    if (!d->erro.isEmpty())
        return d->falhar(erro, QString());
    if (d->aberto || d->concluido)
        return d->falhar(erro, QStringLiteral("o arquivo já foi aberto para gravação"));
    const QFileInfo info(d->caminho);
    if (d->caminho.trimmed().isEmpty() || info.fileName().isEmpty())
        return d->falhar(erro, QStringLiteral("o nome do arquivo está vazio"));
    // A link stays a link: the file it points to gets the new content.
    d->destino = info.absoluteFilePath();
    if (info.isSymbolicLink()) {
        const QString fim = info.canonicalFilePath(); // through every link of a chain
        d->destino = fim.isEmpty() ? info.symLinkTarget() : fim;
    }
    const QFileInfo destino(d->destino);
    const QString pasta = destino.absolutePath();
    if (!QFileInfo(pasta).isDir())
        return d->falhar(erro, QStringLiteral("a pasta %1 não existe").arg(QDir::toNativeSeparators(pasta)));
    if (destino.isDir())
        return d->falhar(erro, QStringLiteral("já existe uma pasta com esse nome"));

    // Hidden, beside the target (the rename must not cross file systems), and
    // short enough for the system's limit on a name.
    const QString base = pasta + QStringLiteral("/.") + destino.fileName().left(80) + QLatin1Char('.');
    for (int tentativa = 0;; ++tentativa) {
        const QString nome = base + sufixoAleatorio() + QStringLiteral(".tmp");
        d->temporario.setFileName(nome);
        if (d->temporario.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        if (!QFileInfo::exists(nome) || tentativa >= 20)
            return d->falhar(erro, motivoDoSistema(d->temporario, QStringLiteral("o arquivo temporário não pôde ser criado")));
    }
    d->aberto = true;
    d->escritos = 0;
    // The new file replaces the old one with the permissions it had; a new
    // target gets those of any new file (the process's umask applied).
    if (destino.exists())
        d->temporario.setPermissions(QFile::permissions(d->destino));
    return true;
}

bool ArquivoAtomico::Escrever(const QByteArray& dados, QString* erro)
{
    return Escrever(dados.constData(), dados.size(), erro);
}

bool ArquivoAtomico::Escrever(const char* dados, qint64 tamanho, QString* erro)
{
    if (!d->erro.isEmpty())
        return d->falhar(erro, QString());
    if (!d->aberto)
        return d->falhar(erro, QStringLiteral("o arquivo não foi aberto para gravação"));
    // A write may take part of the buffer (the disk filled up in the middle);
    // the next one then fails and gives the system's reason.
    while (tamanho > 0) {
        const qint64 n = d->temporario.write(dados, tamanho);
        if (n <= 0)
            return d->falhar(erro, motivoDoSistema(d->temporario, QStringLiteral("nenhum byte pôde ser gravado")));
        dados += n;
        tamanho -= n;
        d->escritos += n;
    }
    return true;
}

bool ArquivoAtomico::Concluir(QString* erro)
{
    if (!d->erro.isEmpty())
        return d->falhar(erro, QString());
    if (!d->aberto)
        return d->falhar(erro, QStringLiteral("o arquivo não foi aberto para gravação"));
    QString motivo;
    if (!d->temporario.flush())
        return d->falhar(erro, motivoDoSistema(d->temporario, QStringLiteral("falha ao descarregar os dados")));
    if (!sincronizar(d->temporario, motivo))
        return d->falhar(erro, motivo);
    const QString nomeTemporario = d->temporario.fileName();
    d->temporario.close();
    if (d->temporario.error() != QFileDevice::NoError)
        return d->falhar(erro, motivoDoSistema(d->temporario, QStringLiteral("falha ao fechar o arquivo")));
    if (QFileInfo(nomeTemporario).size() != d->escritos)
        return d->falhar(erro, QStringLiteral("o arquivo gravado ficou incompleto"));

    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(nomeTemporario.toStdU16String()),
                            std::filesystem::path(d->destino.toStdU16String()), ec);
    if (ec)
        return d->falhar(erro, QString::fromLocal8Bit(ec.message().c_str()));
    d->concluido = true; // renamed: nothing left to remove
    d->aberto = false;
    return true;
}

int RemoverTemporarios(const QString& pasta)
{
    if (pasta.trimmed().isEmpty())
        return 0;
    // Only names this layer makes: a point, the target's name, a point, eight
    // letters or digits, ".tmp".
    static const QRegularExpression nome(QStringLiteral("^\\..+\\.[a-z0-9]{8}\\.tmp$"));
    const QDir dir(pasta);
    int removidos = 0;
    const QStringList arquivos = dir.entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& a : arquivos)
        if (nome.match(a).hasMatch() && QFile::remove(dir.filePath(a)))
            ++removidos;
    return removidos;
}

bool GravarArquivo(const QString& caminho, const QByteArray& dados, QString* erro)
{
    ArquivoAtomico arquivo(caminho);
    return arquivo.Abrir(erro) && arquivo.Escrever(dados, erro) && arquivo.Concluir(erro);
}

} // namespace gravacao
