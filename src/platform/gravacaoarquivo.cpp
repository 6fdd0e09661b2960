#include "platform/gravacaoarquivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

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

namespace {

bool falhar(QString* erro, const QString& caminho, const QString& motivo)
{
    if (erro)
        *erro = MensagemFalhaGravacao(caminho, motivo);
    return false;
}

// Flushes the file's data to the device, so that the rename below never
// publishes a file whose blocks the system could still fail to write.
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

bool GravarArquivo(const QString& caminho, const QByteArray& dados, QString* erro)
{
    const QFileInfo destino(caminho);
    const QString pasta = destino.absolutePath();
    if (!QFileInfo(pasta).isDir())
        return falhar(erro, caminho, QStringLiteral("a pasta %1 não existe").arg(QDir::toNativeSeparators(pasta)));
    if (destino.isDir())
        return falhar(erro, caminho, QStringLiteral("já existe uma pasta com esse nome"));

    QTemporaryFile temporario(pasta + QStringLiteral("/.") + destino.fileName() + QStringLiteral(".XXXXXX.tmp"));
    temporario.setAutoRemove(true);
    if (!temporario.open())
        return falhar(erro, caminho, temporario.errorString());

    // write() may write part of the buffer; a short write is a failure here.
    const qint64 escritos = temporario.write(dados);
    if (escritos != dados.size() || temporario.error() != QFileDevice::NoError)
        return falhar(erro, caminho, temporario.errorString());
    if (!temporario.flush() || temporario.error() != QFileDevice::NoError)
        return falhar(erro, caminho, temporario.errorString());
    QString motivo;
    if (!sincronizar(temporario, motivo))
        return falhar(erro, caminho, motivo);
    const QString nomeTemporario = temporario.fileName();
    temporario.close();
    if (temporario.error() != QFileDevice::NoError)
        return falhar(erro, caminho, temporario.errorString());
    if (QFileInfo(nomeTemporario).size() != dados.size())
        return falhar(erro, caminho, QStringLiteral("o arquivo gravado ficou incompleto"));

    // QTemporaryFile creates its file readable by the owner only; a saved file
    // gets the permissions an ordinary new file would have.
    QFile::setPermissions(nomeTemporario, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ReadOther);

    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(nomeTemporario.toStdU16String()),
                            std::filesystem::path(destino.absoluteFilePath().toStdU16String()), ec);
    if (ec)
        return falhar(erro, caminho, QString::fromLocal8Bit(ec.message().c_str()));
    temporario.setAutoRemove(false); // renamed: nothing left to remove
    return true;
}

} // namespace gravacao
