#pragma once
// The PDF of a submission record, copied into the run's folder beside the XML
// files under the court file name the record carries.
//
// A writer fills one TAnexo per record, after the record's checks, and calls
// ExportarAnexo:
//   - file service: when the run uses it (UtilizaFileServer "S") and the row has
//     a file identifier, the PDF is downloaded through the run's environment
//     (TAmbienteGeracao::baixarArquivo) and LogInformaFileServer is set to
//     ArqXML + " - Utilizando Servidor de Arquivos";
//   - database otherwise: when `guarda` holds, the BLOB of the first row of
//     `tabela` that meets `condicaoChave` (values bound, partition condition
//     appended) is written; a null BLOB writes nothing and reports nothing.
// The file is written whole or not at all (gravacao::GravarArquivo). Any failure
// is an error of the record (`codigoErro`, `titulo`), recorded with the general
// query's row number, and the run goes on: no PDF (or an empty one) from the service, a failed
// download, a failed save (on the database road, with `falhaAoGravarEncerra`, the run
// ends there instead), a name that is not a plain file name of the folder
// (a separator, "..", a character file names cannot hold) or one longer than
// the record's name field, or a name under which this run already wrote another
// PDF (other bytes; the name compared without regard to case): the first
// document is kept and the error asks for this record's own court name. The
// record itself is written by the writer either way.
//
// After its last record the writer calls InformarServidorArquivos, which records
// the file-service notice once when any record used the service.
#include <QString>
#include <QVariant>
#include <QVariantList>

class TDmArqs;
class TServicosEscrita;

struct TAnexo
{
    // The court file name, as the record's name field holds it. Empty: nothing is exported.
    QString nomeArquivo;
    // Width of the record's name field; a longer name is refused (0: no limit).
    int tamanhoMaximo = 0;

    // Database road: SELECT FIRST 1 <colunaBlob> FROM <tabela> WHERE <condicaoChave>
    // with `chave` bound to its "?" marks and the partition condition of `tabela`.
    QString tabela;
    QString colunaBlob = QStringLiteral("ARQDIGITAL");
    QString condicaoChave;
    QVariantList chave;
    // The writer's condition for the database road (as a rule: the key values are not empty).
    bool guarda = true;
    // Database road: a PDF that cannot be written to the folder ends the run (ErroGeracao
    // with the reason) instead of being an error of the record.
    bool falhaAoGravarEncerra = false;

    // File-service identifier of the row (a 64-bit integer); null: the database road.
    QVariant idArquivo;

    // Findings: code and title of the writer's download error.
    QString codigoErro;
    QString titulo;
    // Code and title of a refused name (not a plain name of the folder, longer than the
    // field, or another document's name in this run); empty: the download error's.
    QString codigoNome;
    QString tituloNome;
    // Problem text when the service returns no file ("API. Não retornou o pdf da lei n.º 12").
    QString textoSemArquivo;
    // Appended to every problem text of the record (" Lei n.º 12").
    QString sufixo;
    // Problem text of a failed download or save, %1 the reason.
    QString textoFalha = QStringLiteral("API. Falha ao recuperar o pdf: \"%1\"!");
};

// What happened to the record's PDF.
enum class TResultadoAnexo {
    Nenhum,  // nothing to export (no name, guard false, no row or a null BLOB)
    Gravado, // the file was written
    Falha,   // an error was recorded
};

// `nomeRecusado`, when given, tells whether the error was the refusal of the name
// itself (not a plain name of the folder, too long, or the name of another
// document of the run): the record must then not carry the name, since the run
// wrote no file under it for this record.
TResultadoAnexo ExportarAnexo(TServicosEscrita& modulo, const TAnexo& anexo, bool* nomeRecusado = nullptr);

// After the file's last record: the warning `codigo` (hint "Informativo",
// problem LogInformaFileServer) when any record used the file service, on the
// position of the last row of the general query.
void InformarServidorArquivos(TServicosEscrita& modulo, const QString& codigo, const QString& titulo);

// The path of a file of the run's folder; the folder may end with "\" or "/"
// as the settings keep it.
QString CaminhoNaPasta(const QString& pasta, const QString& nome);

// Why `nome` cannot be a file of the run's folder; empty when it can.
QString ProblemaNomeArquivo(const QString& nome);

// Why `nome` does not fit a record's name field of `tamanhoMaximo` characters
// (0: no limit); empty when it fits. DicaNomeArquivoPdf is the hint of that error.
QString ProblemaTamanhoNomeArquivo(const QString& nome, int tamanhoMaximo);
inline const QString DicaNomeArquivoPdf = QStringLiteral("Corrija o nome do arquivo PDF no cadastro do registro.");
