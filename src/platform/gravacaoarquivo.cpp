#include "platform/gravacaoarquivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRegularExpression>
#include <QSet>

#include <filesystem>
#include <map>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace gravacao {

QString MensagemFalhaGravacao(const QString& caminho, const QString& motivo)
{
    return QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(QDir::toNativeSeparators(caminho), motivo);
}

struct ArquivoAtomico::Estado
{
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

QString ArquivoAtomico::Fechar(QString* erro)
{
    if (!d->erro.isEmpty()) {
        d->falhar(erro, QString());
        return QString();
    }
    if (!d->aberto) {
        d->falhar(erro, QStringLiteral("o arquivo não foi aberto para gravação"));
        return QString();
    }
    if (!d->temporario.flush()) {
        d->falhar(erro, motivoDoSistema(d->temporario, QStringLiteral("falha ao descarregar os dados")));
        return QString();
    }
    const QString nomeTemporario = d->temporario.fileName();
    d->temporario.close();
    if (d->temporario.error() != QFileDevice::NoError) {
        d->falhar(erro, motivoDoSistema(d->temporario, QStringLiteral("falha ao fechar o arquivo")));
        return QString();
    }
    if (QFileInfo(nomeTemporario).size() != d->escritos) {
        d->falhar(erro, QStringLiteral("o arquivo gravado ficou incompleto"));
        return QString();
    }
    d->concluido = true; // the temporary file is the caller's now
    d->aberto = false;
    return nomeTemporario;
}

struct LoteGravacao::Estado
{
    struct Pendente
    {
        QString caminho;    // as the caller gave it, for the messages
        QString chave;      // its absolute path
        QString temporario; // the written data
        QString destino;    // the file the rename replaces (a link's target)
    };
    // In the order written (by a number given as each is written), and by absolute path:
    // a load of the capital's size writes tens of thousands of files, and each file
    // written or looked up must not walk all those before it.
    std::map<quint64, Pendente> pendentes;
    QHash<QString, quint64> porChave;
    quint64 proximo = 0;
    // The pending targets by folder and name without regard to case, in the order
    // written: a look-up per row of a file must not walk every file of the run.
    QHash<QString, QStringList> porNome;
    // Files removed when the batch is published, by absolute path (as given).
    QHash<QString, QString> removidos;
    // What Publicar did since the last confirmation: the file put in place or removed,
    // and where its earlier content waits (empty: it had none).
    struct Publicado
    {
        QString destino;
        QString copia;
        bool removido = false;
    };
    QList<Publicado> publicados;
    bool guardar = false;
    std::function<bool(const QList<Troca>&, QString*)> antesDeTrocar;

    const Pendente* achar(const QString& chave) const
    {
        const auto it = porChave.constFind(chave);
        return it == porChave.constEnd() ? nullptr : &pendentes.at(*it);
    }
    static QString nomeSemCaixa(const QString& pasta, const QString& nome)
    {
        return QDir::cleanPath(pasta) + QChar(0) + nome.toCaseFolded();
    }
    static QString nomeSemCaixa(const QString& chave)
    {
        const QFileInfo info(chave);
        return nomeSemCaixa(info.absolutePath(), info.fileName());
    }
    void incluir(const Pendente& p)
    {
        const quint64 n = proximo++;
        pendentes.emplace(n, p);
        porChave.insert(p.chave, n);
        porNome[nomeSemCaixa(p.chave)].append(p.chave);
    }
    void retirar(const QString& chave)
    {
        const auto it = porChave.find(chave);
        if (it == porChave.end())
            return;
        const auto nome = porNome.find(nomeSemCaixa(chave));
        if (nome != porNome.end()) {
            nome->removeOne(chave);
            if (nome->isEmpty())
                porNome.erase(nome);
        }
        pendentes.erase(*it);
        porChave.erase(it);
    }
};

namespace {

QString chaveDe(const QString& caminho)
{
    return QDir::cleanPath(QFileInfo(caminho).absoluteFilePath());
}

QString destinoDe(const QString& caminho)
{
    const QFileInfo info(caminho);
    if (info.isSymbolicLink()) {
        const QString fim = info.canonicalFilePath();
        return fim.isEmpty() ? info.symLinkTarget() : fim;
    }
    return info.absoluteFilePath();
}

#ifdef Q_OS_UNIX
// Syncs the open descriptor of `caminho` (`pasta`: a folder), false with the system's reason.
bool sincronizarCaminho(const QString& caminho, bool pasta, QString& motivo)
{
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | (pasta ? O_DIRECTORY : 0));
    if (fd < 0) {
        motivo = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const int r = ::fsync(fd);
    const int codigo = errno;
    ::close(fd);
    // A folder on a file system that cannot sync folders has nothing more to flush.
    if (r != 0 && !(pasta && (codigo == EINVAL || codigo == EBADF))) {
        motivo = QString::fromLocal8Bit(std::strerror(codigo));
        return false;
    }
    return true;
}

// One pass for every file of the file systems of `pastas`: syncfs where the
// system has it, else each file's own sync.
bool sincronizarTudo(const QSet<QString>& pastas, const QStringList& arquivos, QString& falhou, QString& motivo)
{
#ifdef __linux__
    bool todas = true;
    for (const QString& p : pastas) {
        const int fd = ::open(QFile::encodeName(p).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) {
            todas = false;
            break;
        }
        const int r = ::syncfs(fd);
        const int codigo = errno;
        ::close(fd);
        if (r != 0) {
            if (codigo == ENOSYS) {
                todas = false;
                break;
            }
            falhou = p;
            motivo = QString::fromLocal8Bit(std::strerror(codigo));
            return false;
        }
    }
    if (todas)
        return true;
#else
    Q_UNUSED(pastas);
#endif
    for (const QString& a : arquivos)
        if (!sincronizarCaminho(a, false, motivo)) {
            falhou = a;
            return false;
        }
    return true;
}
#endif

} // namespace

LoteGravacao::LoteGravacao() : d(std::make_unique<Estado>()) {}

LoteGravacao::~LoteGravacao()
{
    Descartar();
    ConfirmarPublicacao();
}

bool LoteGravacao::Gravar(const QString& caminho, const QByteArray& dados, QString* erro)
{
    ArquivoAtomico arquivo(caminho);
    return arquivo.Abrir(erro) && arquivo.Escrever(dados, erro) && Adotar(caminho, arquivo, erro);
}

bool LoteGravacao::Copiar(const QString& origem, const QString& caminho, QString* erro)
{
    QFile entrada(origem);
    if (!entrada.open(QIODevice::ReadOnly)) {
        if (erro)
            *erro = MensagemFalhaGravacao(caminho, QStringLiteral("o arquivo %1 não pôde ser lido: %2")
                                                       .arg(QDir::toNativeSeparators(origem), entrada.errorString()));
        return false;
    }
    ArquivoAtomico arquivo(caminho);
    if (!arquivo.Abrir(erro))
        return false;
    constexpr qint64 bloco = 1048576;
    while (!entrada.atEnd()) {
        const QByteArray parte = entrada.read(bloco);
        if (parte.isEmpty() && entrada.error() != QFileDevice::NoError)
            break;
        if (!arquivo.Escrever(parte, erro))
            return false;
    }
    if (entrada.error() != QFileDevice::NoError) {
        arquivo.Descartar();
        if (erro)
            *erro = MensagemFalhaGravacao(caminho, QStringLiteral("o arquivo %1 não pôde ser lido: %2")
                                                       .arg(QDir::toNativeSeparators(origem), entrada.errorString()));
        return false;
    }
    return Adotar(caminho, arquivo, erro);
}

bool LoteGravacao::Adotar(const QString& caminho, ArquivoAtomico& arquivo, QString* erro)
{
    const QString temporario = arquivo.Fechar(erro);
    if (temporario.isEmpty())
        return false;
    const QString chave = chaveDe(caminho);
    if (const Estado::Pendente* anterior = d->achar(chave)) {
        QFile::remove(anterior->temporario);
        d->retirar(chave);
    }
    d->removidos.remove(chave);
    d->incluir({caminho, chave, temporario, destinoDe(caminho)});
    return true;
}

QString LoteGravacao::Atual(const QString& caminho) const
{
    const QString chave = chaveDe(caminho);
    const Estado::Pendente* p = d->achar(chave);
    if (p)
        return p->temporario;
    return d->removidos.contains(chave) ? QString() : caminho;
}

void LoteGravacao::RemoverAoPublicar(const QString& caminho)
{
    const QString chave = chaveDe(caminho);
    if (const Estado::Pendente* p = d->achar(chave)) {
        QFile::remove(p->temporario);
        d->retirar(chave);
    }
    const QFileInfo info(caminho);
    if (info.exists() || info.isSymLink())
        d->removidos.insert(chave, caminho);
}

bool LoteGravacao::Removido(const QString& caminho) const
{
    return d->removidos.contains(chaveDe(caminho));
}

QStringList LoteGravacao::Pendentes() const
{
    QStringList r;
    for (const auto& [n, p] : d->pendentes)
        r << p.caminho;
    return r;
}

void LoteGravacao::GuardarAnteriores()
{
    d->guardar = true;
}

void LoteGravacao::AntesDeTrocar(std::function<bool(const QList<Troca>&, QString*)> aviso)
{
    d->antesDeTrocar = std::move(aviso);
}

QStringList LoteGravacao::Publicados() const
{
    QStringList r;
    for (const Estado::Publicado& p : d->publicados)
        if (!p.removido)
            r << p.destino;
    return r;
}

QString LoteGravacao::PendenteSemCaixa(const QString& pasta, const QString& nome) const
{
    const QString base = QDir(pasta.isEmpty() ? QStringLiteral(".") : pasta).absolutePath();
    const auto it = d->porNome.constFind(Estado::nomeSemCaixa(base, nome));
    return it == d->porNome.constEnd() ? QString() : it->first();
}

bool LoteGravacao::Pendente(const QString& caminho) const
{
    return d->achar(chaveDe(caminho)) != nullptr;
}

bool LoteGravacao::Remover(const QString& caminho)
{
    const QString chave = chaveDe(caminho);
    if (const Estado::Pendente* p = d->achar(chave)) {
        QFile::remove(p->temporario);
        d->retirar(chave);
    }
    return !QFileInfo::exists(caminho) || QFile::remove(caminho);
}

qsizetype LoteGravacao::Quantidade() const
{
    return qsizetype(d->pendentes.size());
}

namespace {

// A free name beside `caminho` for its earlier content, of the form RemoverTemporarios
// removes: a process that dies before it is dropped or put back leaves no other file.
QString nomeCopia(const QString& caminho)
{
    static const char letras[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const QFileInfo info(caminho);
    for (;;) {
        QString sufixo;
        for (int i = 0; i < 8; ++i)
            sufixo += QLatin1Char(letras[QRandomGenerator::global()->bounded(36)]);
        const QString nome = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') + sufixo
                             + QStringLiteral(".tmp");
        if (!QFileInfo::exists(nome))
            return nome;
    }
}

// The earlier content of `destino` kept at `copia`: a second name of the same file
// where the file system has them (nothing is copied, no room is needed), else a copy.
bool guardarCopia(const QString& destino, const QString& copia)
{
#ifdef Q_OS_UNIX
    if (::link(QFile::encodeName(destino).constData(), QFile::encodeName(copia).constData()) == 0)
        return true;
#endif
    return QFile::copy(destino, copia);
}

bool renomear(const QString& de, const QString& para, QString& motivo)
{
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(de.toStdU16String()), std::filesystem::path(para.toStdU16String()), ec);
    if (ec)
        motivo = QString::fromLocal8Bit(ec.message().c_str());
    return !ec;
}

} // namespace

bool LoteGravacao::Publicar(QString* erro)
{
    if (d->pendentes.empty() && d->removidos.isEmpty())
        return true;
#ifdef Q_OS_UNIX
    QSet<QString> pastas;
    QStringList temporarios;
    for (const auto& [n, p] : d->pendentes) {
        pastas.insert(QFileInfo(p.destino).absolutePath());
        temporarios << p.temporario;
    }
    QString falhou, motivo;
    if (!temporarios.isEmpty() && !sincronizarTudo(pastas, temporarios, falhou, motivo)) {
        if (erro) {
            QString caminho = falhou;
            for (const auto& [n, p] : d->pendentes)
                if (p.temporario == falhou)
                    caminho = p.caminho;
            *erro = MensagemFalhaGravacao(caminho, motivo);
        }
        return false;
    }
#else
    QString motivo;
#endif
    // Where each earlier content will be kept, chosen (and told) before anything changes.
    QHash<QString, QString> copiasRemovidos;
    std::map<quint64, QString> copiasPendentes;
    if (d->guardar) {
        QList<Troca> trocas;
        for (auto it = d->removidos.cbegin(); it != d->removidos.cend(); ++it) {
            const QFileInfo info(it.value());
            const QString copia = info.isDir() && !info.isSymLink() ? QString() : nomeCopia(it.value());
            copiasRemovidos.insert(it.key(), copia);
            trocas.append({it.value(), copia, true});
        }
        for (const auto& [n, p] : d->pendentes) {
            const QString copia = QFileInfo::exists(p.destino) ? nomeCopia(p.destino) : QString();
            copiasPendentes.emplace(n, copia);
            trocas.append({p.destino, copia, false});
        }
        if (d->antesDeTrocar && !d->antesDeTrocar(trocas, erro))
            return false;
    }
    // The removals first (a file that vouches for the old ones among them), so that
    // nothing of the folder vouches for it while its files are being replaced.
    for (auto it = d->removidos.begin(); it != d->removidos.end();) {
        const QString caminho = it.value();
        bool ok = true;
        if (QFileInfo(caminho).isDir() && !QFileInfo(caminho).isSymLink()) {
            // A folder in the way is no file of the batch to take away.
            ok = false;
#ifdef Q_OS_UNIX
            motivo = QString::fromLocal8Bit(std::strerror(EISDIR));
#else
            motivo = QStringLiteral("é uma pasta");
#endif
        } else if (d->guardar) {
            QString copia = copiasRemovidos.value(it.key());
            if (copia.isEmpty())
                copia = nomeCopia(caminho);
            ok = renomear(caminho, copia, motivo);
            if (ok)
                d->publicados.append({caminho, copia, true});
        } else if (QFileInfo(caminho).exists() || QFileInfo(caminho).isSymLink()) {
            QFile f(caminho);
            ok = f.remove();
            if (!ok)
                motivo = f.errorString();
        }
        if (!ok) {
            if (erro)
                *erro
                    = QStringLiteral("Não foi possível excluir o arquivo %1: %2").arg(QDir::toNativeSeparators(caminho), motivo);
            return false;
        }
        it = d->removidos.erase(it);
    }
    while (!d->pendentes.empty()) {
        const auto primeiro = d->pendentes.begin();
        const Estado::Pendente p = primeiro->second;
        QString copia;
        if (d->guardar && QFileInfo::exists(p.destino)) {
            const auto planejada = copiasPendentes.find(primeiro->first);
            copia = planejada != copiasPendentes.end() && !planejada->second.isEmpty() ? planejada->second
                                                                                       : nomeCopia(p.destino);
            if (!guardarCopia(p.destino, copia)) {
                QFile::remove(copia);
                if (erro)
                    *erro = MensagemFalhaGravacao(p.caminho, QStringLiteral("o conteúdo anterior não pôde ser guardado"));
                return false;
            }
        }
        if (!renomear(p.temporario, p.destino, motivo)) {
            if (!copia.isEmpty())
                QFile::remove(copia);
            if (erro)
                *erro = MensagemFalhaGravacao(p.caminho, motivo);
            return false;
        }
        d->publicados.append({p.destino, copia, false});
        d->retirar(p.chave);
    }
#ifdef Q_OS_UNIX
    // The renames themselves on disk.
    for (const QString& p : pastas)
        if (!sincronizarCaminho(p, true, motivo)) {
            if (erro)
                *erro = MensagemFalhaGravacao(p, motivo);
            return false;
        }
#endif
    return true;
}

bool LoteGravacao::DesfazerPublicacao(QString* erro)
{
    QStringList falhas;
    QString motivo;
    while (!d->publicados.isEmpty()) {
        const Estado::Publicado p = d->publicados.takeLast();
        if (p.copia.isEmpty()) {
            if (QFileInfo::exists(p.destino) && !QFile::remove(p.destino))
                falhas << QDir::toNativeSeparators(p.destino);
        } else if (!renomear(p.copia, p.destino, motivo)) {
            falhas << QDir::toNativeSeparators(p.destino);
        }
    }
    if (erro)
        *erro = falhas.join(QStringLiteral(", "));
    return falhas.isEmpty();
}

void LoteGravacao::ConfirmarPublicacao()
{
    for (const Estado::Publicado& p : std::as_const(d->publicados))
        if (!p.copia.isEmpty())
            QFile::remove(p.copia);
    d->publicados.clear();
}

void LoteGravacao::Descartar()
{
    for (const auto& [n, p] : d->pendentes)
        QFile::remove(p.temporario);
    d->pendentes.clear();
    d->porChave.clear();
    d->porNome.clear();
    d->removidos.clear();
}

QString TextoTrocas(const QList<Troca>& trocas)
{
    QJsonArray lista;
    for (const Troca& t : trocas)
        lista.append(QJsonObject{{QStringLiteral("destino"), t.destino},
                                 {QStringLiteral("copia"), t.copia},
                                 {QStringLiteral("removido"), t.removido}});
    return QString::fromUtf8(QJsonDocument(lista).toJson(QJsonDocument::Compact));
}

QList<Troca> TrocasDoTexto(const QString& texto)
{
    QList<Troca> trocas;
    const QJsonDocument doc = QJsonDocument::fromJson(texto.toUtf8());
    for (const QJsonValue& v : doc.array()) {
        const QJsonObject o = v.toObject();
        const QString destino = o.value(QStringLiteral("destino")).toString();
        if (!destino.isEmpty())
            trocas.append({destino, o.value(QStringLiteral("copia")).toString(), o.value(QStringLiteral("removido")).toBool()});
    }
    return trocas;
}

QStringList RestaurarTrocas(const QList<Troca>& trocas)
{
    QStringList falhas;
    QSet<QString> pastas;
    QString motivo;
    for (qsizetype i = trocas.size() - 1; i >= 0; --i) {
        const Troca& t = trocas.at(i);
        pastas.insert(QFileInfo(t.destino).absolutePath());
        const QFileInfo copia(t.copia);
        if (!t.copia.isEmpty() && (copia.exists() || copia.isSymLink())) {
            if (!renomear(t.copia, t.destino, motivo))
                falhas << QDir::toNativeSeparators(t.destino);
        } else if (t.copia.isEmpty() && !t.removido) {
            // A file the folder did not have: whatever is there under its name is the dead process's.
            const QFileInfo novo(t.destino);
            if ((novo.exists() || novo.isSymLink()) && !novo.isDir() && !QFile::remove(t.destino))
                falhas << QDir::toNativeSeparators(t.destino);
        }
    }
#ifdef Q_OS_UNIX
    for (const QString& p : std::as_const(pastas))
        sincronizarCaminho(p, true, motivo);
#endif
    return falhas;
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
