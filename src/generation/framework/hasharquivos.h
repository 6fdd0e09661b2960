#pragma once
// MD5 of the saved submission files and the hash file of a run with signing.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace gravacao {
class LoteGravacao;
}

// MD5 of the whole file as 32 upper-case hexadecimal digits. Raises ErroGeracao
// when the file cannot be read.
QString CalcularHashArquivo(const QString& arquivo);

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
// file is there as the line says.
QStringList DiferencasDaPasta(const QString& pasta, const QString& linhas);
// The folder holds a hash file and every file it names, as it names them.
bool PastaValidadaPeloHash(const QString& pasta);
