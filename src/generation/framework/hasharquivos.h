#pragma once
// MD5 of the saved submission files and the hash file of a run with signing.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

struct TPacoteRegistrado;

namespace gravacao {
class LoteGravacao;
}

// MD5 of the whole file as 32 upper-case hexadecimal digits. Raises ErroGeracao
// when the file cannot be read.
QString CalcularHashArquivo(const QString& arquivo);
// The same for bytes in hand (an MD5 result in the same form: HashComoTexto).
QString HashComoTexto(const QByteArray& md5);

// The MD5 of files the run has just written, each with the file it was computed for as it lay
// then on disk (the same file system object, size and modification time): while the path still
// holds that file it is not read again; a file removed, replaced, rewritten or resized since is
// read as any other. A file written in place after being hashed, keeping its size and getting
// the very time it had, is not told apart.
class THashesConhecidos
{
public:
    // `md5` is the hash of what `arquivo` holds now, the file that `caminho` will be once the
    // run's files are in place (renamed there, so the same file). Where the system does not
    // tell a file's identity nothing is kept, and the file is read.
    void Anotar(const QString& caminho, const QString& arquivo, const QString& md5);
    // The MD5 of the file at `caminho`: the one kept while it is still that file, else read
    // (CalcularHashArquivo, raising as it does).
    QString Hash(const QString& caminho) const;
    void Limpar() { m_conhecidos.clear(); }

    struct TIdentidade
    {
        quint64 dispositivo = 0, no = 0;
        qint64 tamanho = -1, segundos = 0, nanossegundos = 0;
        bool operator==(const TIdentidade&) const = default;
    };

private:
    struct TConhecido
    {
        TIdentidade identidade;
        QString md5;
    };
    QHash<QString, TConhecido> m_conhecidos; // by absolute path
};

// The hash list of a run: one "<FILE>.XML;<MD5>" line per saved file.
class TListaHash
{
public:
    void Recriar() { m_linhas.clear(); }
    void Adicionar(const QString& linha) { m_linhas.append(linha); }
    const QStringList& Linhas() const { return m_linhas; }

private:
    QStringList m_linhas;
};

inline const QString NomeArquivoHash = QStringLiteral("HASH_ARQUIVOS_XMLS.TXT");

// The content of HASH_ARQUIVOS_XMLS.TXT for the list: the lines in ascending order of
// their text, each ending with CR LF.
QByteArray ConteudoHashArquivos(const TListaHash& lista);

// Writes HASH_ARQUIVOS_XMLS.TXT into the folder (which ends with a separator):
// the lines in ascending order of their text, each ending with CR LF; an older
// copy is replaced. Does nothing unless signing was chosen. Raises ErroGeracao
// when the file cannot be written.
void GravarHashArquivos(const QString& pasta, const TListaHash& lista, bool assinatura);
// The same in two steps, for a run whose database writes must be kept before the
// hash file vouches for its files: the older copy is removed and the new content
// written whole beside it into `lote` (raises ErroGeracao as above, so a full
// disk is known before anything is kept); `lote.Publicar` then puts it in place.
void PrepararHashArquivos(const QString& pasta, const TListaHash& lista, bool assinatura, gravacao::LoteGravacao& lote);

// What differs between the folder (ending with a separator) and `linhas`, one
// "<NAME>;<MD5>" per line as a hash file or a run's record holds them: "<NAME> não
// está na pasta", "<NAME> foi alterado", "<NAME> não pôde ser lido"; empty when every
// file is there as the line says. A file `conhecidos` holds is not read again while it is
// the file hashed.
QStringList DiferencasDaPasta(const QString& pasta, const QString& linhas, const THashesConhecidos* conhecidos = nullptr);
// What differs between the folder and the packet recorded for it, which it must hold
// exactly: each file of the packet missing or changed (as DiferencasDaPasta says), the hash
// file missing or not the recorded one (unless `comHash` is false: a packet whose hash file
// is still to be written), and every other XML or PDF of the folder, whatever the case of
// its name ("<NAME> não faz parte do pacote"). Empty: the folder is the packet, ready to send.
QStringList DiferencasDoPacote(const QString& pasta, const TPacoteRegistrado& pacote, bool comHash = true,
                               const THashesConhecidos* conhecidos = nullptr);
// The differences that are files beyond the packet alone.
bool SoArquivosForaDoPacote(const QStringList& diferencas);
// The names of those files.
QStringList ArquivosForaDoPacote(const QStringList& diferencas);
