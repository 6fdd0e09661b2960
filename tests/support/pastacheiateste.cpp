/*
 * Mounts a size-limited tmpfs and fills it with one growing file, so that the disk-full error
 * comes from the kernel itself. The constructor either mounts or leaves a reason in m_motivo;
 * m_montada then decides whether Encher() writes and whether the destructor unmounts. Off Linux
 * nothing is mounted and Encher() returns false.
 */
#include "support/pastacheiateste.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace fbtest {

PastaCheia::PastaCheia(int kilobytes)
{
#ifdef Q_OS_LINUX
    if (!m_ponto.isValid()) {
        m_motivo = QStringLiteral("não foi possível criar a pasta temporária");
        return;
    }
    if (::geteuid() != 0) {
        m_motivo = QStringLiteral("só o root monta um tmpfs pequeno para encher");
        return;
    }
    const QByteArray alvo = QFile::encodeName(m_ponto.path());
    const QByteArray opcoes = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
    if (::mount("tmpfs", alvo.constData(), "tmpfs", MS_NOSUID | MS_NODEV, opcoes.constData()) != 0) {
        m_motivo
            = QStringLiteral("este sistema não deixa montar um tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_montada = true;
    m_pasta = m_ponto.path() + QStringLiteral("/dados");
    QDir().mkpath(m_pasta);
#else
    Q_UNUSED(kilobytes);
    m_motivo = QStringLiteral("um tmpfs só existe no Linux");
#endif
}

PastaCheia::~PastaCheia()
{
#ifdef Q_OS_LINUX
    // MNT_DETACH detaches the mount even while a file in it is still open, where a plain unmount
    // would fail as busy. This runs before m_ponto is destroyed, so the temporary folder is
    // removed after the unmount.
    if (m_montada)
        ::umount2(QFile::encodeName(m_ponto.path()).constData(), MNT_DETACH);
#endif
}

bool PastaCheia::Encher(int paginasLivres)
{
#ifdef Q_OS_LINUX
    if (!m_montada)
        return false;
    const QByteArray nome = QFile::encodeName(m_ponto.path() + QStringLiteral("/enchimento"));
    // Appending without truncating lets a second call extend the filler already there.
    const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0)
        return false;
    const QByteArray bloco(4096, 'x');
    int ultimoErro = 0;
    for (;;) {
        const ssize_t n = ::write(fd, bloco.constData(), size_t(bloco.size()));
        if (n < 0) {
            ultimoErro = errno;
            break;
        }
    }
    // Down to the last byte: a page's worth may still fit in smaller writes.
    for (;;) {
        if (::write(fd, "x", 1) != 1) {
            ultimoErro = errno;
            break;
        }
    }
    bool ok = ultimoErro == ENOSPC;
    if (ok && paginasLivres > 0) {
        const off_t tamanho = ::lseek(fd, 0, SEEK_END);
        // The cut comes off the filler's tail: 2 pages take 8192 bytes away, and a filler shorter
        // than that gives false.
        ok = tamanho >= off_t(paginasLivres) * 4096 && ::ftruncate(fd, tamanho - off_t(paginasLivres) * 4096) == 0;
    }
    ::close(fd);
    return ok;
#else
    return false;
#endif
}

} // namespace fbtest
