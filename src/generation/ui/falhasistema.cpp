#include "generation/ui/falhasistema.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <cerrno>
#include <cstring>

namespace {

struct Falha
{
    QStringList sistema; // as the system writes it: this machine's own text first, then the usual ones
    QString portugues;
};

QString textoDoSistema(int codigo)
{
    return QString::fromLocal8Bit(std::strerror(codigo));
}

const QList<Falha>& falhas()
{
    // The machine's texts are read once: strerror speaks the locale the program runs in. The
    // English ones of both platforms stay on the list for texts that came from elsewhere (a
    // file service, a message kept from another run).
    static const QList<Falha> lista = [] {
        QList<Falha> l = {
            {{textoDoSistema(EACCES), textoDoSistema(EPERM), QStringLiteral("Permission denied"),
              QStringLiteral("Operation not permitted"), QStringLiteral("Access is denied.")},
             QStringLiteral("sem permissão para gravar nesta pasta ou neste arquivo")},
            {{textoDoSistema(ENOSPC), textoDoSistema(EDQUOT), QStringLiteral("No space left on device"),
              QStringLiteral("Disk quota exceeded"), QStringLiteral("There is not enough space on the disk.")},
             QStringLiteral("não há espaço livre no disco")},
            {{textoDoSistema(ENOENT), textoDoSistema(ENOTDIR), QStringLiteral("No such file or directory"),
              QStringLiteral("Not a directory"), QStringLiteral("The system cannot find the path specified."),
              QStringLiteral("The system cannot find the file specified.")},
             QStringLiteral("a pasta ou o arquivo não existe")},
            {{textoDoSistema(EBUSY), textoDoSistema(ETXTBSY), QStringLiteral("Device or resource busy"),
              QStringLiteral("Text file busy"),
              QStringLiteral("The process cannot access the file because it is being used by another process.")},
             QStringLiteral("o arquivo está em uso por outro programa")},
            {{textoDoSistema(EROFS), QStringLiteral("Read-only file system")}, QStringLiteral("o disco é somente de leitura")},
            {{textoDoSistema(EFBIG), QStringLiteral("File too large")},
             QStringLiteral("o arquivo é maior do que o disco permite")},
            {{textoDoSistema(EIO), QStringLiteral("Input/output error")},
             QStringLiteral("erro de leitura ou gravação no disco")},
        };
        for (Falha& f : l) {
            f.sistema.removeDuplicates();
            f.sistema.removeAll(QString());
        }
        return l;
    }();
    return lista;
}

} // namespace

QString TraduzFalhaSistema(const QString& texto)
{
    QString r = texto;
    for (const Falha& f : falhas())
        for (const QString& s : f.sistema) {
            // the Windows texts end in a full stop that the sentence around them may not keep
            QString sem = s;
            if (sem.endsWith(QLatin1Char('.')))
                sem.chop(1);
            if (r.contains(s, Qt::CaseInsensitive))
                r.replace(s, f.portugues, Qt::CaseInsensitive);
            else if (sem.size() > 8 && r.contains(sem, Qt::CaseInsensitive))
                r.replace(sem, f.portugues, Qt::CaseInsensitive);
        }
    return r;
}
