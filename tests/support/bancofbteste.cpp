/*
 * Gives a test its own Firebird database: a template is built per schema content and cached, then
 * copied into the test's temporary folder. TempDatabase makes that copy and hands out the
 * parameters to open it, either through the embedded engine or through TestServer. TestServer is a
 * single object per test process; it runs a child server with its own configuration, port and
 * security database, and it is killed when the process ends. DatabaseTest keeps an attachment and
 * a transaction over such a database and must release them in reverse order. Cached files are
 * written under a name holding the process id and then renamed, so parallel runs can share the
 * cache folder.
 */
#include "bancofbteste.h"
#include "caminhosteste.h"

#include "platform/fb/script.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fbtest {

namespace {

// The embedded connection is given this user name and no password.
constexpr const char* kEmbeddedUser = "SYSDBA";
// Bumped when the way templates are built changes.
constexpr const char* kTemplateFormat = "fbtest-template-1";

// A variable set to an empty text counts as not set: qgetenv gives an empty array in both cases,
// so the fallback is returned.
QString env(const char* name, const QString& fallback = QString())
{
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? fallback : QString::fromLocal8Bit(v);
}

QString schemaDirOf(const TempDatabaseOptions& o)
{
    return o.schemaDir.isEmpty() ? ORVEK_FONTE("/db/schema") : o.schemaDir;
}

// Sorted by name, because templateFor both hashes and runs the files in this order. A folder
// without .sql files gives an empty list, which builds the same template as asking for no schema.
QStringList schemaFiles(const QString& dir)
{
    QStringList files;
    const QFileInfoList list = QDir(dir).entryInfoList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QFileInfo& fi : list)
        files << fi.absoluteFilePath();
    return files;
}

fb::ConnectParams embeddedParams(const QString& file)
{
    fb::ConnectParams p;
    p.database = file;
    p.user = QString::fromLatin1(kEmbeddedUser);
    return p;
}

// Builds (once per schema content) the template database and returns its path.
QString templateFor(const TempDatabaseOptions& o)
{
    const QString dir = schemaDirOf(o);
    const QStringList files = o.applySchema ? schemaFiles(dir) : QStringList();
    // The format mark, each file's name and its bytes all enter the hash. Editing, adding,
    // removing or renaming a schema file therefore leads to another template instead of reusing an
    // old one.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArrayView(kTemplateFormat));
    for (const QString& f : files) {
        QFile in(f);
        if (!in.open(QIODevice::ReadOnly))
            throw std::runtime_error(QString(u"cannot read schema file " + f).toStdString());
        hash.addData(QFileInfo(f).fileName().toUtf8());
        hash.addData(in.readAll());
    }
    const QString cacheDir = pastaModelos();
    QDir().mkpath(cacheDir);
    // The first 16 of the SHA-1's 40 hexadecimal digits (64 bits) make the file name. Templates of
    // other schema contents stay beside it in the folder.
    const QString target = cacheDir + u'/' + QString::fromLatin1(hash.result().toHex().left(16)) + u".fdb";
    // Needs no lock: the name appears only through the rename below, so a file found here is
    // already whole.
    if (QFileInfo::exists(target))
        return target;
    // One process builds it while the others of a parallel run wait for it.
    QLockFile lock(target + QStringLiteral(".lock"));
    // Zero turns off expiry by age. With QLockFile's default of 30 seconds, a waiting process
    // could take over the lock of one that is still running a long schema.
    lock.setStaleLockTime(0);
    lock.lock();
    // Looked up again once the lock is held, since the process that held it before has usually
    // built this very template.
    if (QFileInfo::exists(target))
        return target;

    // Built under a name of our own and renamed into place, so that no process
    // ever copies half a file.
    const QString tmp = target + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
    // A file left by an earlier process that had the same id would stand in the way of creating
    // the database.
    QFile::remove(tmp);
    {
        fb::Attachment att = fb::Attachment::createDatabase(embeddedParams(tmp));
        for (const QString& f : files)
            fb::runScriptFile(att, f);
        // Detached before the rename, so that this process no longer has the database open when
        // others start copying it.
        att.detach();
    }
    // QFile::rename does not replace an existing file, so a template that others may be copying
    // keeps its bytes.
    if (!QFile::rename(tmp, target))
        QFile::remove(tmp); // someone else's copy won the race; theirs is the same
    return target;
}

// Copies the template into a new file of the test's own folder. QFile::copy syncs the copy to
// disk before it renames it into place: for a database that lives as long as one case and is
// deleted with its folder, that is a synchronous write of the whole template per case, most of
// a small case's time on a busy disk. Here the pages stay in the system's cache (the engine
// reads them from there, and a file deleted before it is written back never reaches the disk).
// The file is created only if it does not exist yet, so a stale one is never opened by mistake.
void copiarModelo(const QString& source, const QString& target)
{
    // Reads errno before anything else, as building the message may change it. For the same reason
    // the callers make the error before they close or unlink anything, and throw it afterwards.
    const auto falha = [&](const char* what) {
        const int e = errno;
        return std::runtime_error(QStringLiteral("cannot copy %1 to %2 (%3: %4)")
                                      .arg(source, target, QString::fromLatin1(what), QString::fromLocal8Bit(std::strerror(e)))
                                      .toStdString());
    };
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        throw falha("open");
    const int out = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0660);
    if (out < 0) {
        const auto erro = falha("create");
        ::close(in);
        throw erro;
    }
    bool ok = true;
    const char* what = "";
    bool noKernel = false; // copy_file_range refused (an older kernel, another file system): read and write
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = -1;
        if (!noKernel) {
            // With null offsets the call moves both descriptors' own positions, so a later change
            // to read and write goes on from the byte reached. A call asks for up to 1 GiB and may
            // copy less; the loop repeats until 0 marks the end of the source.
            n = ::copy_file_range(in, nullptr, out, nullptr, size_t(1) << 30, 0);
            if (n < 0 && (errno == ENOSYS || errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP)) {
                noKernel = true;
                continue;
            }
        } else {
            n = ::read(in, buffer, sizeof buffer);
            // A write may take less than it was given: of 65536 bytes it may accept 40000, and the
            // next pass then offers the remaining 25536 from offset 40000.
            for (ssize_t done = 0; n > 0 && done < n;) {
                const ssize_t w = ::write(out, buffer + done, size_t(n - done));
                if (w < 0 && errno == EINTR)
                    continue;
                // A write of 0 bytes counts as a failure too, or this loop could spin forever.
                // Setting n to -1 hands the case to the common error branch below, which keeps
                // "write" as the step named in the message.
                if (w <= 0) {
                    n = -1;
                    what = "write";
                    break;
                }
                done += w;
            }
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ok = false;
            if (!*what)
                what = "copy";
            break;
        }
        if (n == 0)
            break;
    }
    if (!ok) {
        const auto erro = falha(what);
        ::close(in);
        ::close(out);
        ::unlink(QFile::encodeName(target).constData());
        throw erro;
    }
    ::close(in);
    // close may report a write error that was held back until then, so its result is part of the
    // copy's success. The descriptor is not closed a second time on failure.
    if (::close(out) != 0) {
        const auto erro = falha("close");
        ::unlink(QFile::encodeName(target).constData());
        throw erro;
    }
}

} // namespace

QString pathName(Path path)
{
    return path == Path::Embedded ? QStringLiteral("embedded") : QStringLiteral("server");
}

// ---------------------------------------------------------------------------------------------
// TempDatabase

TempDatabase::TempDatabase(Path path) : TempDatabase(TempDatabaseOptions{path, true, QString()}) {}

// Each step needs the one before: the folder, the template, the copy, its permissions. A failure
// in any of them throws, so a test does not start on a half-made database.
TempDatabase::TempDatabase(const TempDatabaseOptions& options) : m_path(options.path)
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    m_file = m_dir.filePath(QStringLiteral("test.fdb"));
    const QString source = templateFor(options);
    copiarModelo(source, m_file);
    // The mode given at creation is cut by the process's umask: under 022, 0660 becomes 0640.
    // Setting it again gives the group its write permission whatever the umask.
    QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                      | QFileDevice::WriteGroup);
    if (m_path == Path::Server)
        TestServer::instance(); // started before the test needs it
}

TempDatabase::~TempDatabase() = default;

QString TempDatabase::file() const
{
    return m_file;
}

// On the server path the parameters are made anew at each call, and a stopped server is started
// first. It may then listen on another port, so parameters taken before a stop may no longer lead
// to it.
fb::ConnectParams TempDatabase::params() const
{
    if (m_path == Path::Server)
        return TestServer::instance().params(m_file);
    return embeddedParams(m_file);
}

QString TempDatabase::folder() const
{
    return m_dir.path();
}

// ---------------------------------------------------------------------------------------------
// TestServer

namespace {
// Set at the end of TestServer's constructor, once the server runs, and cleared by its destructor.
// It lets isRunning and the exit handler look at the server without creating one.
TestServer* g_server = nullptr;

// Registered inside the constructor of a static object, so at a normal exit that object's
// destructor runs first. The null check is what keeps this from touching the destroyed object.
void stopAtExit()
{
    if (g_server)
        g_server->stop();
}

// Listening on port 0 makes the system choose a free one. The port is only known to be free at
// this moment, as the probe gives it up before the server binds it; 0 means that none was
// obtained.
int freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const int port = probe.serverPort();
    probe.close();
    return port;
}

// Whether the socket listening on 127.0.0.1:port belongs to process `pid`: true, false, or
// nothing when this system does not tell (no /proc). The port was free when probed, but another
// test process may have started its own server on it since; that server then answers there, with
// another password, and ours never gets the port.
std::optional<bool> listenerIsProcess(int port, long pid)
{
    QFile tcp(QStringLiteral("/proc/net/tcp"));
    if (!tcp.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString local = QStringLiteral("0100007F:%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
    QString inode;
    for (const QByteArray& line : tcp.readAll().split('\n')) {
        // Runs of blanks are folded first, so that the columns can be taken by position. State 0A
        // is a listening socket; plain connections on the same port, such as those listening()
        // makes, are passed over.
        const QList<QByteArray> c = line.simplified().split(' ');
        // sl local_address rem_address st tx:rx tr:when retrnsmt uid timeout inode
        if (c.size() > 9 && QString::fromLatin1(c.at(1)).toUpper() == local && c.at(3) == "0A") {
            inode = QString::fromLatin1(c.at(9));
            break;
        }
    }
    if (inode.isEmpty())
        return std::nullopt;
    // A descriptor that is a socket appears under /proc/<pid>/fd as a link whose text is
    // "socket:[inode]", so a link equal to this one shows that the process holds the listening
    // socket.
    const QString alvo = QStringLiteral("socket:[%1]").arg(inode);
    QDirIterator fds(QStringLiteral("/proc/%1/fd").arg(pid), QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    // Tells a folder that was read without a match, which gives false, from one that showed no
    // entries at all, which gives no answer.
    bool algum = false;
    while (fds.hasNext()) {
        const QByteArray fd = QFile::encodeName(fds.next());
        algum = true;
        char buf[256];
        // readlink does not end the text with a zero byte, so the string is built from the length
        // it returns.
        const ssize_t n = ::readlink(fd.constData(), buf, sizeof buf - 1);
        if (n > 0 && QString::fromLatin1(buf, int(n)) == alvo)
            return true;
    }
    if (!algum)
        return std::nullopt;
    return false;
}

// Tries a real connection for at most 100 ms. abort drops it at once, without a closing exchange.
bool listening(int port)
{
    QTcpSocket sock;
    sock.connectToHost(QHostAddress::LocalHost, quint16(port));
    const bool ok = sock.waitForConnected(100);
    sock.abort();
    return ok;
}

QString fbRootInstalled()
{
    return env("ORVEK_FIREBIRD_ROOT", QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0"));
}

bool copyFile(const QString& from, const QString& to, QString* why)
{
    if (QFile::copy(from, to))
        return true;
    *why = QStringLiteral("cannot copy %1 to %2").arg(from, to);
    return false;
}

// Makes an SQL text literal by doubling its apostrophes: o'k becomes 'o''k'.
QString quoted(const QString& s)
{
    QString r = s;
    r.replace(u'\'', QStringLiteral("''"));
    return u'\'' + r + u'\'';
}
} // namespace

bool TestServer::isRunning()
{
    return g_server && g_server->m_pid > 0;
}

// Built at the first call, and the constructor starts the server. If that throws, the static stays
// unbuilt and the next call tries again. Unlike instance(), this does not revive a server that was
// stopped, which startAgain needs in order to bring it back on its old port.
TestServer& TestServer::object()
{
    static TestServer server;
    return server;
}

TestServer& TestServer::instance()
{
    TestServer& server = object();
    if (server.m_pid <= 0)
        server.start(); // stopped by a test: start again
    return server;
}

TestServer::TestServer()
{
    m_user = env("ORVEK_TEST_FB_USER", QStringLiteral("SYSDBA"));
    // A password made up for this server alone unless the settings name one.
    m_password = env("ORVEK_TEST_FB_PASSWORD");
    // 64 random bits written in base 36, at most 13 characters. It is drawn once per object, so a
    // restart keeps the password already stored in the security database.
    if (m_password.isEmpty())
        m_password = QString::number(QRandomGenerator::system()->generate64(), 36);
    // User and password must be set by now, because starting writes them into the security
    // database. The exit handler is registered only after a successful start.
    start();
    g_server = this;
    std::atexit(stopAtExit);
}

TestServer::~TestServer()
{
    stop();
    g_server = nullptr;
}

// A port can be lost between the probe and the bind, so up to three attempts are made. The error
// carries the reason of the last one.
void TestServer::start()
{
    if (!m_root.isValid())
        throw std::runtime_error("cannot create the server's folder");
    QString why;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (tryStart(&why))
            return;
    }
    throw std::runtime_error(QString(u"cannot start the test Firebird server: " + why).toStdString());
}

// Brings a stopped server back on the port it had, so that connection strings handed out before
// the stop work again. Does nothing while the server runs.
void TestServer::startAgain()
{
    TestServer& server = object();
    if (server.m_pid > 0)
        return;
    const int port = server.m_port;
    QString why;
    for (int attempt = 0; attempt < 3; ++attempt)
        if (server.tryStart(&why, port))
            return;
    throw std::runtime_error(QString(u"cannot start the test Firebird server again: " + why).toStdString());
}

// One attempt: lay out the private root, write the configuration, make the security database if
// there is none, start the process and wait until it listens. On false the reason is in `why`. It
// can run again over the same root: the files already there are kept, and the configuration is
// rewritten with the port in use. A port of 0 or less means one is probed for.
bool TestServer::tryStart(QString* why, int port)
{
    const QString root = m_root.path();
    const QString installed = fbRootInstalled();
    m_port = port > 0 ? port : freePort();
    if (!m_port) {
        *why = QStringLiteral("no free port");
        return false;
    }
    QDir(root).mkpath(QStringLiteral("intl"));
    QDir(root).mkpath(QStringLiteral("lock"));
    QDir(root).mkpath(QStringLiteral("tmp"));
    for (const char* f : {"intl/libfbintl.so", "intl/fbintl.conf", "firebird.msg"}) {
        const QString name = QString::fromLatin1(f);
        if (!QFileInfo::exists(root + u'/' + name) && !copyFile(installed + u'/' + name, root + u'/' + name, why))
            return false;
    }
    const QString security = root + QStringLiteral("/security3.fdb");
    {
        // The inner block closes both files before isql and the server read them; text still in
        // the buffers would be missing otherwise.
        QFile conf(root + QStringLiteral("/firebird.conf"));
        if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            *why = conf.errorString();
            return false;
        }
        conf.write(QStringLiteral("RemoteBindAddress = 127.0.0.1\n"
                                  "RemoteServicePort = %1\n"
                                  "SecurityDatabase = %2\n"
                                  "ServerMode = Super\n"
                                  "UdfAccess = None\n"
                                  "AuthServer = Srp\n")
                       .arg(m_port)
                       .arg(security)
                       .toUtf8());
        // Written empty: databases are reached by their path and no alias is defined.
        QFile db(root + QStringLiteral("/databases.conf"));
        if (!db.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            *why = db.errorString();
            return false;
        }
    }
    QProcessEnvironment fbEnv = QProcessEnvironment::systemEnvironment();
    // Points both isql and the server at the private root, so they read the configuration just
    // written and not the installed one.
    fbEnv.insert(QStringLiteral("FIREBIRD"), root);
    fbEnv.insert(QStringLiteral("FIREBIRD_LOCK"), root + QStringLiteral("/lock"));
    fbEnv.insert(QStringLiteral("FIREBIRD_TMP"), root + QStringLiteral("/tmp"));
    // Firebird's client takes these two as default credentials, so values from the developer's
    // shell could replace the ones meant here.
    fbEnv.remove(QStringLiteral("ISC_USER"));
    fbEnv.remove(QStringLiteral("ISC_PASSWORD"));

    // The security database with our user, made through isql's embedded engine
    // under the server's own configuration. Creating one is the slow part, so an
    // empty one is kept in the cache and only the user is set per server.
    if (!QFileInfo::exists(security)) {
        // Another package's tool may carry the plain name isql, so the distinct name is looked for
        // first.
        QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
        if (isql.isEmpty())
            isql = QStandardPaths::findExecutable(QStringLiteral("isql"));
        if (isql.isEmpty()) {
            *why = QStringLiteral("isql-fb not found");
            return false;
        }
        const QString cached = pastaModelos() + QStringLiteral("/security3.fdb");
        // Fails when nothing is cached yet, and the script then begins by creating the database.
        // After a successful copy isql opens the copied file instead.
        const bool fromCache = QFile::copy(cached, security);
        QStringList args = {QStringLiteral("-q"), QStringLiteral("-b")};
        QString script;
        if (fromCache)
            args << QStringLiteral("-user") << QStringLiteral("SYSDBA") << security;
        else
            script = QStringLiteral("create database %1 user 'SYSDBA';\n").arg(quoted(security));
        // "create or alter" serves both cases: a new database lacks the user, while a cached one
        // may hold it with another server's password. SYSDBA gets no admin grant, as it is the
        // administrator already.
        script += QStringLiteral("create or alter user %1 password %2 using plugin Srp%3;\ncommit;\n")
                      .arg(m_user, quoted(m_password),
                           m_user.compare(u"SYSDBA", Qt::CaseInsensitive) == 0 ? QString()
                                                                               : QStringLiteral(" grant admin role"));
        QProcess p;
        p.setProcessEnvironment(fbEnv);
        p.start(isql, args);
        if (!p.waitForStarted(10000)) {
            *why = QStringLiteral("cannot run isql: ") + p.errorString();
            return false;
        }
        p.write(script.toUtf8());
        // The end of its input is what makes isql finish; left open, the wait below would run to
        // its 60 seconds.
        p.closeWriteChannel();
        if (!p.waitForFinished(60000) || p.exitCode() != 0 || !QFileInfo::exists(security)) {
            *why = QStringLiteral("isql failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
            p.kill();
            p.waitForFinished(1000);
            // A half-made file must not stay: the next attempt would find it, skip this whole
            // block and start a server without the user.
            QFile::remove(security);
            return false;
        }
        if (!fromCache) {
            QDir().mkpath(pastaModelos());
            // The cached copy is taken after the script ran, so it already holds this user; the
            // next server's script sets its own password over it. If another process cached one
            // first, the rename fails and this copy is dropped. The running server does not depend
            // on the outcome.
            const QString tmp = cached + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
            if (!QFile::copy(security, tmp) || !QFile::rename(tmp, cached))
                QFile::remove(tmp);
        }
    }

    const QString server = env("ORVEK_FIREBIRD_SERVER", QStringLiteral("/usr/sbin/firebird"));
    const QByteArray serverBin = QFile::encodeName(server);
    const QByteArray logFile = QFile::encodeName(root + QStringLiteral("/server.log"));
    // Filled completely before any pointer is taken, because a growing vector moves its strings
    // and would leave the pointers dangling. All of it is made before the fork, as the child may
    // not allocate memory.
    std::vector<std::string> envStrings;
    for (const QString& kv : fbEnv.toStringList())
        envStrings.push_back(kv.toStdString());
    std::vector<char*> envp;
    for (auto& s : envStrings)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(serverBin.constData()), nullptr};

    // fork/exec rather than QProcess: the server must get SIGKILL when this
    // process ends in any way (PR_SET_PDEATHSIG), and only async-signal-safe
    // calls may run between fork and exec.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        *why = QStringLiteral("fork failed");
        return false;
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died between fork and prctl, no death signal would ever come. The child
        // then has another parent than the one noted before the fork, and it ends itself.
        if (getppid() != parent)
            _exit(127);
        const int fd = open(logFile.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        const int devnull = open("/dev/null", O_RDONLY);
        if (devnull >= 0) {
            dup2(devnull, 0);
            close(devnull);
        }
        execve(argv[0], argv, envp.data());
        // Reached only when execve fails. _exit skips the exit handlers and buffered output that
        // the child inherited from the test process.
        _exit(127);
    }
    m_pid = long(pid);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // Notices a server that ended early and reaps it. The id is cleared because the system may
        // reuse it, and stop() would then kill an unrelated process. The server's log becomes the
        // reason.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            m_pid = 0;
            QFile log(QString::fromLocal8Bit(logFile));
            log.open(QIODevice::ReadOnly);
            *why = QStringLiteral("server exited: ") + QString::fromLocal8Bit(log.readAll());
            return false;
        }
        if (listening(m_port)) {
            // An answer on the port is not enough, since it may come from another process. Where
            // ownership cannot be told, the server is taken as ours.
            if (listenerIsProcess(m_port, m_pid).value_or(true))
                return true;
            // another test process's server took the port after it was probed: another port
            stop();
            *why = QStringLiteral("port %1 taken by another server").arg(m_port);
            return false;
        }
        QThread::msleep(20);
    }
    stop();
    *why = QStringLiteral("server did not listen on port %1").arg(m_port);
    return false;
}

// Kills without a shutdown, then waits so that no zombie remains; the wait is repeated when a
// signal interrupts it. With the id at 0 a second call does nothing. The port and the folder are
// kept, which is what lets startAgain resume.
void TestServer::stop()
{
    if (m_pid > 0) {
        kill(pid_t(m_pid), SIGKILL);
        int status = 0;
        while (waitpid(pid_t(m_pid), &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = 0;
    }
}

QString TestServer::databaseString(const QString& file) const
{
    return QStringLiteral("127.0.0.1/%1:%2").arg(m_port).arg(file);
}

fb::ConnectParams TestServer::params(const QString& file) const
{
    fb::ConnectParams p;
    p.database = databaseString(file);
    p.user = m_user;
    p.password = m_password;
    return p;
}

// ---------------------------------------------------------------------------------------------
// DatabaseTest

void DatabaseTest::SetUp()
{
    // The attachment needs the database and the transaction needs the attachment, hence this
    // order. The transaction is ready for the test's first statement.
    m_db = std::make_unique<TempDatabase>(TempDatabaseOptions{databasePath(), applySchema(), QString()});
    m_att = std::make_unique<fb::Attachment>(m_db->params());
    m_tx = std::make_unique<fb::Transaction>(*m_att);
}

// Makes the work so far visible to other connections and goes on with the same transaction object,
// so references a test holds to it stay valid.
void DatabaseTest::commitAndRestart()
{
    m_tx->commit();
    m_tx->start();
}

void DatabaseTest::TearDown()
{
    // The reverse of SetUp: the transaction ends while its attachment still lives, and the
    // attachment closes before the database's folder goes.
    m_tx.reset();
    m_att.reset();
    m_db.reset();
}

// Runs the demo scripts in name order on an attachment whose schema is already in place. Every
// @ANO@ in their text becomes the year: with 2026, '@ANO@-01-31' is run as '2026-01-31'.
void applyDemoScripts(fb::Attachment& attachment, int year)
{
    const QDir pasta(ORVEK_FONTE("/db/demo/exercicio"));
    const QStringList nomes = pasta.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    // A missing folder also gives an empty list; without this check a test would go on with no
    // demo data and fail far from the cause.
    if (nomes.isEmpty())
        throw std::runtime_error("no demo scripts in db/demo/exercicio");
    for (const QString& nome : nomes) {
        QFile f(pasta.filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(QString(u"cannot read " + f.fileName()).toStdString());
        fb::runScript(attachment, QString::fromUtf8(f.readAll()).replace(QStringLiteral("@ANO@"), QString::number(year)),
                      nome);
    }
}

} // namespace fbtest
