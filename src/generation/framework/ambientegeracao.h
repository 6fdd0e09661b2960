#pragma once
// What a run reaches outside itself (TAmbienteGeracao): the exercise database,
// the progress display, the run log and hash list, the partition condition, the
// file services and the folders the settings give.
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class IBaseGeracao;
class IProgressoGeracao;
class TLogGeracao;
class TListaHash;
class TRegistroEscritores;

// What a run reaches outside itself. The generation form fills it from the main
// data module; the headless run and the tests fill it with their own.
struct TAmbienteGeracao
{
    IBaseGeracao* base = nullptr;           // exercise database (required)
    IProgressoGeracao* progresso = nullptr; // the form; nothing shown when null
    TLogGeracao* log = nullptr;             // run log; the module's own when null
    TListaHash* hash = nullptr;             // hash list; the module's own when null
    // The partition condition for a table alias (TCadCli.FiltraDB): " AND X.DB = 3 ";
    // empty without partitions. No condition when not set.
    std::function<QString(const QString& alias, const QString& conectivo)> filtraDB;
    // Starts the file-service login for the run without waiting for it.
    std::function<void()> integrarFileServer;
    // Downloads a file of the document-flow file service by its identifier: its
    // bytes, or nothing when the service has no file for it; raises (a
    // std::exception with the reason) when the download fails. The program hands
    // over the integration facade's DownloadArquivo; tests a stand-in
    // (servicoarquivosteste.h). Unset: every download fails with a message.
    std::function<std::optional<QByteArray>(qint64 idArquivo)> baixarArquivo;
    // Writers a test puts in place of the module's own (by tag): a tag
    // the table has runs its writer, any other the module's. None when null.
    TRegistroEscritores* registro = nullptr;
    // The court program's folder (LOCAL_APLIC), where its reference tables lie;
    // ends with a separator as the settings keep it.
    QString pathAplic;
    // DATAMOVDIARIO of the general settings ("INICIAL" or "FINAL"): the cut-off
    // date of the initial load.
    QString dataMovDiario = QStringLiteral("INICIAL");
    // The suite's data folder (folder code "D"), ending with a separator, where the
    // user keeps the invoices' PDFs; empty: the folder the suite's settings give.
    QString pastaDados;
    // The user agreed to write into a folder that holds the vouched packet of another load
    // (the form asks first); unset, such a run is refused before it writes anything.
    bool substituirPacoteDeOutraCarga = false;
    // Called at the run's set points ("gatilhos desligados": the bid triggers are
    // off for the sent marking); tests end a process there. Nothing when unset.
    std::function<void(const QString& ponto)> aoPonto;
};
