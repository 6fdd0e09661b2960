#pragma once
// What the generation form decides without widgets: the files offered per load
// type, the run subfolder, the saved choices of TCEMTPARAM.INI, the option
// record of a run, the data checks before a run, the removal of duplicated
// miscellaneous documents and the reset of the bids' sent marks.
#include "generation/framework/basegeracao.h"
#include "generation/framework/opcoesgeracao.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

namespace PartidaGeracao {

// ---- A run's failure as the user reads it ----

// The run's own message (ErroGeracao) as it is; a failure of the database engine or
// of the system (a lost connection, a refused permission, a full disk...) in the
// program's Portuguese, with the engine's or the system's own text kept after it
// ("Descrição do problema:"). Lines are separated by "\r", as message boxes take them.
QString TextoFalhaGeracao(const std::exception& e);

// ---- Load types and files ----

// The twelve load types in the order of the form's list.
const QStringList& TiposDeGeracao();
// "01 - JANEIRO" ... "12 - DEZEMBRO".
const QStringList& Meses();
// Load types with a reference month (CARGA MENSAL, CONTRATO E CONVENIO, PATRIMONIO).
bool TipoMensal(const QString& tipo);
// The layout names offered for a load type, as the exercise's layout year
// gives them (TDmGeracaoFactory::ValorDoFormulario). Unknown type: empty.
QStringList ArquivosDoTipo(const QString& tipo, const QString& exercicio);
// Bid-situation presets of the immediate-send load, in the combo's order.
const QStringList& Presets();
// Files a preset marks; "Todos" gives every file offered (an empty list here
// with todos = true).
QStringList ArquivosDoPreset(const QString& preset, bool* todos = nullptr);

// Folder separator of this workstation, ending every folder the form builds.
QString Separador();
// The run's subfolder: the type's text and the separator, or for the monthly
// types the text, " (", the month number and ")" and the separator.
// itemMes: the chosen month item ("03 - MARÇO"), empty for none.
QString SubpastaExecucao(const QString& tipo, const QString& itemMes);
// The run's folder: the output folder the user gave (typed, so maybe without a final
// separator) joined with the run's subfolder by one separator.
QString PastaExecucao(const QString& local, const QString& tipo, const QString& itemMes);

// ---- Saved choices (TCEMTPARAM.INI, section ZOVEV) ----

struct TEscolhas
{
    QString caminho;
    int tipoArquivo = 2;
    QString dataTempestivo;
    int referencia = -1;
    int entidade = 0;
    QString dataMovDiario = QStringLiteral("INICIAL");
};

inline const QString NomeArquivoParametros = QStringLiteral("TCEMTPARAM.INI");
inline const QString SecaoParametros = QStringLiteral("ZOVEV");

// Missing file or key: the defaults. An integer that does not read as one: its default.
TEscolhas LerEscolhas(const QString& arquivoIni);
// Writes the seven keys the form owns (DATAMOVDIARIO is left alone).
// caminhoVisual: output folder + subfolder; ultimoCaminho: folder of the last
// run + subfolder. Returns false with the reason when the file cannot be saved.
bool GravarEscolhas(const QString& arquivoIni, const TEscolhas& escolhas, const QString& caminhoVisual,
                    const QString& ultimoCaminho, QString* erro = nullptr);

// ---- Option record ----

struct TEntradaOpcoes
{
    QString tipo;          // ComboTIPO text
    QString entidade;      // code without leading zeros
    QString pathXml;       // output folder + subfolder
    QString ano;           // MEXER
    QString itemMes;       // chosen month item or empty
    QString dataEnvio;     // send date text "DD/MM/YYYY" or empty (only the digits' places are read)
    QString comAssinatura; // ZOVEV_COM_ASSINATURA
    QString comRegistro;   // ZOVEV_COM_REGISTRO
    QString situacoes;     // 13 characters "0"/"1"
    bool dtEdital = false;
    QList<QPair<QString, bool>> arquivos; // items of the choice list, marked or not
};

// MES and DIA of a run ("03"/"31", "13"/"00", "00"/"00").
QPair<QString, QString> MesDiaDaExecucao(const QString& tipo, const QString& itemMes, const QString& ano);
// "15/03/2026" -> "15.03.2026"; an empty or zero date keeps the same shape.
QString DataParaSql(const QString& dataTexto);
// Fills the record as a run hands it to the generator. Raises ErroGeracao for a
// value the record refuses.
TOpcoesGeracao PreencherOpcoes(const TEntradaOpcoes& entrada);

// ---- Arguments of a run, checked before anything is written ----

// What a run is asked for, as the form or the command line gives it.
struct TPedidoRodada
{
    QString tipo;      // load type text
    QString mes;       // MES of the record: "01".."12", "13" or "00"
    QString entidade;  // entity code (digits)
    QString ano;       // the exercise asked for
    QString dataEnvio; // DTEMP of the record ("DD.MM.YYYY"), read for the immediate-send load
    QString particao;  // the partition's number for the messages; empty without partitions
    // The partition condition for an alias (" AND X.DB = 3 "); unset without partitions.
    std::function<QString(const QString& alias, const QString& conectivo)> filtraDB;
};
// The months a load type takes: those the form offers ("01" to "12" for the
// monthly loads, "13" for ENCERRAMENTO, "00" for the others). Empty for an
// unknown type.
QStringList MesesDoTipo(const QString& tipo);
// The month against the load type, the first of VerificarPedido's rules (it needs no
// database). Empty when the month is one the form offers, else the reason in Portuguese.
QString VerificarMes(const QString& tipo, const QString& mes);
// The same rules for every way a run starts: the month against the load type,
// the send date of the immediate-send load, the partition, the exercise of the
// database and the entity against the database. Empty when the run may start, else the reason in Portuguese.
// Raises only on a database error.
QString VerificarPedido(IBaseGeracao& base, const TPedidoRodada& pedido);

// ---- Checks before a run ----

// What the checks reach outside themselves.
struct TAmbientePartida
{
    IBaseGeracao* base = nullptr;
    // The partition condition for an alias, e.g. " AND A.DB = 1 "; empty without partitions.
    std::function<QString(const QString& alias, const QString& conectivo)> filtraDB;
};

// Client parameters the start reads (the CADCLI row of the partition).
struct TParametrosCliente
{
    bool encontrado = false;
    QString nivelDetalha, mexer, verificaReceitaDespesa, comAssinatura, comRegistro;
};
TParametrosCliente LerParametrosCliente(const TAmbientePartida& amb);

// Each check shows its own message and returns false when the run must stop.
// The entity code is the four-character code of the list ("0001").
bool VerificarDeducoes(const TAmbientePartida& amb, const QString& codigoEntidade);
bool VerificarRestosAPagar(const TAmbientePartida& amb, const QString& codigoEntidade);
bool ConferirReceitasDiario(const TAmbientePartida& amb, const QString& entidade, const QString& dataInicial,
                            const QString& dataFinal);
bool ConferirDespesasDiario(const TAmbientePartida& amb, const QString& entidade, const QString& dataInicial,
                            const QString& dataFinal);
// Payment orders of the period ("01.03.2026" .. "31.03.2026").
bool VerificarPagamentos(const TAmbientePartida& amb, const QString& codigoEntidade, const QString& dataInicial,
                         const QString& dataFinal);

// Deletes duplicated rows of ZOVEV_DOCDIVERSOS: rows of the same partition and
// entity sharing number, exercise and competence month; the newest row of each
// key stays. Only the session's partition's rows are read and deleted (another
// municipality's rows are never touched); without partitions, every row.
// Returns how many rows were deleted. Raises on a database error.
int RemoverDuplicadosDocDiversos(const TAmbientePartida& amb);

// Bid triggers switched off around a change of the bids' court columns, in order.
const QStringList& GatilhosLicitacao();
// Runs one statement; a failure shows the engine's reason through the error
// translation, then "Erro no processo de gravação do registro.\rTente Novamente!",
// and returns false (the caller goes on).
bool GravaSQLGeracao(IBaseGeracao& base, const QString& sql, const QVariantList& parametros = {});
// As GravaSQLGeracao for statements that are committed together or not at all.
bool GravaSQLGeracaoJuntos(IBaseGeracao& base, const QList<TComandoSql>& comandos);
// Runs the statements with the bid triggers off, and switches on again those it
// switched off whatever happened. A trigger that cannot be switched off: nothing
// runs, the user is told which and why, false. Returns false when anything failed.
bool ComGatilhosLicitacaoDesligados(IBaseGeracao& base, const std::function<bool()>& alteracoes);
// Step of an immediate-send load already processed: ENVIOTCE / ENVIOU_TCE = 'N'
// for the entity (four-character code) and send date ("DD.MM.YYYY"), in the
// session's partition only (another municipality's bids of that entity and date
// keep their marks).
bool LimparEnvioLicitacoes(const TAmbientePartida& amb, const QString& codigoEntidade, const QString& dataSql);
// ENVIOTCE of the first bid of the entity and date in the session's partition,
// rows without a value first: "SIM" when it is "S", else "NÃO".
QString SituacaoEnvio(const TAmbientePartida& amb, const QString& codigoEntidade, const QString& dataSql);

} // namespace PartidaGeracao
