#pragma once
// Writing a whole file so that it is either complete or not changed at all.
//
// The bytes go to a temporary file in the target's folder; every write, the
// flush to disk and the close are each checked, the temporary file's size
// must equal the bytes given, and only then is it renamed over the target
// (an atomic replace on the same file system). On any failure the target keeps
// its old content (or stays absent) and the temporary file is removed, so a
// full disk, a file-size limit or a killed process never leaves a short file
// under the final name. (QSaveFile is not enough here: Qt 6.4's commit()
// answers true after a write that failed with "No space left on device".)
//
// A target that already exists keeps its permissions; a symbolic link keeps
// pointing where it did and the file it points to is replaced. A process
// killed while writing may leave its temporary file (".<name>.<random>.tmp"
// beside the target), never a partial file under the target's name.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace gravacao {

// One replacement a batch makes when it is published: the target, where its earlier
// content is kept until the batch is confirmed (empty: it had none), and whether the
// target is removed rather than replaced.
struct Troca
{
    QString destino;
    QString copia;
    bool removido = false;
};
// The swaps as one text (to be kept where a later process finds them) and back; a text
// that is not such a list gives none.
QString TextoTrocas(const QList<Troca>& trocas);
QList<Troca> TrocasDoTexto(const QString& texto);
// Puts back what a process that died while publishing a batch, or before confirming it,
// had replaced or removed: each target gets its earlier content back from where it was
// kept, and a target that had none (a new file) goes. A swap the process had not reached
// yet is left as it is. Returns the targets that could not be put back (empty: all were).
QStringList RestaurarTrocas(const QList<Troca>& trocas);

// Writes `dados` as the whole content of `caminho`. On failure returns false
// and, when `erro` is given, sets it to
// "Não foi possível gravar o arquivo <caminho>: <the system's reason>".
bool GravarArquivo(const QString& caminho, const QByteArray& dados, QString* erro = nullptr);

// Removes from the folder the temporary files that writes killed mid-way left
// (".<name>.<random>.tmp"), for a writer that knows no other write goes on there.
// Returns how many were removed.
int RemoverTemporarios(const QString& pasta);

// The message of a failed write of `caminho` for `motivo`.
QString MensagemFalhaGravacao(const QString& caminho, const QString& motivo);

// The same guarantees for a file written in pieces (a copy of a large file):
//   ArquivoAtomico a(caminho);
//   ok = a.Abrir(&erro) && a.Escrever(parte1, &erro) && ... && a.Concluir(&erro);
// Until Concluir succeeds the target is untouched; an object destroyed without
// it (or after a failure) removes its temporary file. Errors carry the message
// of GravarArquivo.
class ArquivoAtomico
{
public:
    explicit ArquivoAtomico(const QString& caminho);
    ~ArquivoAtomico();
    ArquivoAtomico(const ArquivoAtomico&) = delete;
    ArquivoAtomico& operator=(const ArquivoAtomico&) = delete;

    bool Abrir(QString* erro = nullptr);
    bool Escrever(const QByteArray& dados, QString* erro = nullptr);
    bool Escrever(const char* dados, qint64 tamanho, QString* erro = nullptr);
    // Flushes, closes, checks the size and renames into place.
    bool Concluir(QString* erro = nullptr);
    // Flushes, closes and checks the size, leaving the data in the temporary
    // file (whose name it returns, empty on failure) for a LoteGravacao to put on
    // disk and rename; the caller owns that file from then on.
    QString Fechar(QString* erro = nullptr);
    // Gives up: removes the temporary file; the target stays as it was.
    void Descartar();

private:
    struct Estado;
    std::unique_ptr<Estado> d;
};

// The files of one run written together. Each is written whole at once into its
// temporary file beside its target (every write, the close and the size
// checked, as ArquivoAtomico), but neither synced nor renamed; Publicar puts
// every pending file on disk in one sync pass and only then renames them into
// place and syncs their folders. So a run pays one sync pass, not one per
// file, and a file is still complete or absent under its name: a run killed
// before Publicar leaves only temporary files (RemoverTemporarios), the old
// files whole. Until it is published a file is read at Atual(target).
class LoteGravacao
{
public:
    LoteGravacao();
    ~LoteGravacao(); // discards what was not published
    LoteGravacao(const LoteGravacao&) = delete;
    LoteGravacao& operator=(const LoteGravacao&) = delete;

    // Writes `dados` as the content `caminho` will have; a second write of the
    // same target replaces the first. Errors as GravarArquivo's.
    bool Gravar(const QString& caminho, const QByteArray& dados, QString* erro = nullptr);
    // The same for the content of the file `origem`, read in blocks.
    bool Copiar(const QString& origem, const QString& caminho, QString* erro = nullptr);
    // The file that holds what `caminho` has now: its pending temporary file, or
    // `caminho` itself.
    QString Atual(const QString& caminho) const;
    // The pending target in `pasta` named `nome` without regard to case (empty: none).
    QString PendenteSemCaixa(const QString& pasta, const QString& nome) const;
    bool Pendente(const QString& caminho) const;
    // Takes a file written in pieces (`arquivo` open, its content complete) as the content
    // `caminho` will have: closes and checks it as ArquivoAtomico::Fechar does; a second
    // file for the same target replaces the first. Errors as GravarArquivo's.
    bool Adotar(const QString& caminho, ArquivoAtomico& arquivo, QString* erro = nullptr);
    // The target's pending content is dropped and the file itself removed;
    // false when an existing file could not be removed.
    bool Remover(const QString& caminho);
    // The target's pending content is dropped and the file itself removed when the
    // batch is published (before any rename), not now: until then it is still in
    // the folder, but the batch counts it gone (Removido; Atual gives "").
    void RemoverAoPublicar(const QString& caminho);
    bool Removido(const QString& caminho) const;
    // The pending targets, in the order written, as the caller named them.
    QStringList Pendentes() const;
    // From now on Publicar keeps what it replaces or removes (a hard link, or a copy,
    // beside it as a temporary file) until ConfirmarPublicacao drops it or
    // DesfazerPublicacao puts it back.
    void GuardarAnteriores();
    // With GuardarAnteriores: called by Publicar once every pending file is on disk and
    // before anything in the folders changes, with every swap it is about to make and the
    // names the earlier contents will be kept at; when it answers false (its message in
    // `erro`) Publicar stops there, nothing changed.
    void AntesDeTrocar(std::function<bool(const QList<Troca>& trocas, QString* erro)> aviso);
    // One sync pass over every pending file, then the removals, then the renames,
    // then the folders synced. On a failure the files not yet renamed stay pending
    // (a later call tries again; the destructor removes them) and the message is set.
    bool Publicar(QString* erro = nullptr);
    // The targets Publicar put in place since the last confirmation (their earlier
    // content kept, with GuardarAnteriores).
    QStringList Publicados() const;
    // Puts back what was published since the last confirmation: each file put in
    // place is removed or gets its earlier content again, each removed file comes
    // back. False (the names in `erro`) when one could not.
    bool DesfazerPublicacao(QString* erro = nullptr);
    // Drops the earlier contents Publicar kept (also on destruction).
    void ConfirmarPublicacao();
    // Removes every pending temporary file; the targets stay as they were.
    void Descartar();
    qsizetype Quantidade() const;

private:
    struct Estado;
    std::unique_ptr<Estado> d;
};

} // namespace gravacao
