#pragma once
// Contract, agreement and bid numbers as the court wants them: the amendment in
// force in the reference month (SQL fragments a writer puts into its select list),
// the eleven-digit numbers with their year formed from the general query's row,
// the situation of a bid from its published documents and whether it is judged
// by batch. Results go to the module's run-state members, which the writer reads
// right after the call.
#include "generation/framework/consultaunica.h"
#include "generation/framework/descricaoarquivo.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVariant>

#include <functional>

// The reference month of the amendments, as yyyymm: the run's month, or January
// of the exercise for the initial load.
int MesReferenciaAditivos(const TContextoRodada& rod);

// ---- The amendment in force, read once per file --------------------------------
//
// A contract's amendment columns (CONT_NUMADITIVO, ADITIVO_XML, CONT_NATUREZA) and
// an agreement's (CONV_NUMADITIVO, CONV_NATUREZA) come from the amendments of the
// run's partition: none at all gives the principal instrument ("00000000000/" and
// the instrument's year, nature "1"); otherwise the latest amendment (launch date,
// then key, both descending) in force in the reference month gives them, and an
// instrument whose amendments are none of them in force gets an empty number
// (contract) or the principal's (agreement), nature "1". The amendments are read
// once into memory when the file's query is built, not once per row.

// The values of one row; a null text where the query would give NULL.
struct TAditivoVigente
{
    QString numero;   // CONT_NUMADITIVO / CONV_NUMADITIVO
    QString xml;      // ADITIVO_XML (contracts only)
    QString natureza; // CONT_NATUREZA / CONV_NATUREZA
};

// Select-list items, each ending with a comma, that give the lookup its keys: the
// contract row CT (CODIGO, ANO) and the agreement row CV (CONVENIO, ANO, DTVENC),
// under the column names below.
QString SqlChaveAditivoContrato(const QString& contrato = QStringLiteral("CT"));
QString SqlChaveAditivoConvenio(const QString& convenio = QStringLiteral("CV"));
// The same columns for a row that stands for the agreement CV itself, never an
// amendment: the principal's number and nature.
QString SqlChaveConvenioPrincipal(const QString& convenio = QStringLiteral("CV"));
// Those columns, comma-separated, for a GROUP BY or an outer select.
QString ColunasChaveAditivoContrato();
QString ColunasChaveAditivoConvenio();

// The contracts a file's rows name by their code (CONTRATOS.CODIGO, as a commitment or a
// debt keeps it), read once for the file: CONTRATOS has no index on its code that every
// database keeps, and an outer join on it reads the contracts whole once per row. Kept by
// code, or by code and partition with `porParticao`; of the contracts of one code the
// first by its key counts. The columns of a contract's row: ColunasContratoPorCodigo.
void CarregarContratosPorCodigo(TServicosEscrita& m, TConsultaUnica& destino, bool porParticao);
enum ColunasContratoPorCodigo {
    ContratoCodigo = 0, // CODIGO
    ContratoDb,         // DB
    ContratoNumeroXml,  // CONTRATONUM
    ContratoAno,        // ANO
    ContratoTipo        // TIPOCO
};

class TAditivosVigentes
{
public:
    // Reads the amendments of the partition for the run's reference month:
    // contracts', agreements' or both.
    void CarregarContratos(TServicosEscrita& m);
    void CarregarConvenios(TServicosEscrita& m);
    // The amendment columns of the general query's current row, from its key columns.
    TAditivoVigente Contrato(const TServicosEscrita& m) const;
    TAditivoVigente Convenio(const TServicosEscrita& m) const;

private:
    struct AditivoContrato
    {
        QString numero, xml, natureza;
        bool vigente = false;
    };
    struct AditivoConvenio
    {
        bool semAditivos = true;  // counts as an agreement without amendments
        qint64 primeiraChave = 0; // key of the first row, the one entered first
        bool vigente = false;     // the fields below are the one in force
        QString numero;
        QString tipo;
        bool comTipo = false;
        QVariant comValor; // 1 value not zero, 0 zero, null unknown
        QDate encerramento;
    };
    QHash<QString, AditivoContrato> m_contratos;
    QHash<qint64, AditivoConvenio> m_convenios;
};

// From CONT_NUMERO, CONT_ANO and CONTRATO_XML of the current row and the
// amendment's number and court number (CONT_NUMADITIVO and ADITIVO_XML of the row
// when not given): sets VarContNumero and VarContNumAdit (warning
// "CONTRATO.ADITIVO.00001" when `registrar` and an amendment lacks its numbers).
void FormatarNumeroContrato(TServicosEscrita& m, const QString& natureza, bool registrar);
void FormatarNumeroContrato(TServicosEscrita& m, const TAditivoVigente& aditivo, bool registrar);
// From CONV_NUMERO and ANOCONVENIO of the current row and the amendment number
// (CONV_NUMADITIVO of the row when not given): sets VarConvNumero and returns the
// amendment number.
QString FormatarNumeroConvenio(TServicosEscrita& m, const QString& natureza, bool registrar);
QString FormatarNumeroConvenio(TServicosEscrita& m, const TAditivoVigente& aditivo, bool registrar);

// The court situation of a bid from the document model of its published documents
// (error "ACHA_SITUACAO_PUBLIC.00001" and an empty result when there is none).
// `condicaoExtra` is a condition of the program's own on MODELO_RTF ("AND (...)").
QString BuscarSituacaoLicitacao(TServicosEscrita& m, const QVariant& chave, const QString& numero,
                                const QString& condicaoExtra = QString());
// The court situation of a bid from its latest document (by date, then key, both
// descending) whose model has one, or with `somenteAbertura` from its latest whose
// model gives an opening situation ('1', '2', '01', '02'); among the bid's documents
// of the partition, read once per file into memory on the file's first look-up, not
// once per row. Error "ACHA_SITUACAO_PUBLIC.00001" and an empty result when there is none.
QString SituacaoUltimoDocumentoLicitacao(TServicosEscrita& m, const QVariant& chave, const QString& numero,
                                         bool somenteAbertura = false);
// Sets PLIC_LoteItem ("1" judged by batch, "2" not) and LOTE_NumeroLote from the
// bid's first item and the batch text of the item in hand. A bid without items is
// judged by batch when `semItensPorLote` or the year's `loteSemItensPorLote` (the batch
// text then gives its number).
void BuscaLoteLicitacao(TServicosEscrita& m, const QVariant& chave, const QString& numero, const QString& lote,
                        bool semItensPorLote = false);

// ---- Contract documents copied beside the submission files ------------------
//
// The month's documents of a contract file (texts, opinions, publications,
// reports) are copied out of DOCUMENTOS_RTF into the run's folder under court
// file names, and each name is stored back in its document row. With a counter
// row of the exercise in PR_SEQGERENCIA the names take its next numbers; without
// one they are derived from the contract and amendment numbers, so a rerun gives
// the same names.
//
// Everything runs inside the writer's transaction: the names and the counter are
// written first, then the files; any failed write undoes the lot (transaction
// rolled back, folder put back as it was) and ends the run with its message.

// One document of the month, as the writer's document query gives it.
struct TDocumentoContrato
{
    QVariant idDoc;          // DOCUMENTOS_RTF.ID_DOC
    QString tipoArquivo;     // TPARQDIGITAL: the extension of the court name
    QString numeroDocumento; // the number part the derived sequence comes from
    QString anoDocumento;    // its two-digit year
};

// The sequence of a document without counter row: its number padded to five
// when its year is the exercise's, else its year and the last three digits of
// its number ("0012"/"26" -> "00012", "0012"/"25" -> "25012").
QString SequenciaDerivadaDocumento(const TServicosEscrita& m, const TDocumentoContrato& documento);

struct TNumeracaoDocumentos
{
    QString prefixo;        // "CONT_": the name is prefix + yyyymm + "_" + sequence + "." + type
    QString tabelaContador; // PR_SEQGERENCIA.TABELA ("Contrato.xml"); empty: never a counter
    std::function<QString(const TServicosEscrita&, const TDocumentoContrato&)> sequenciaDerivada = &SequenciaDerivadaDocumento;
    // Shows "Copiando os Contratos => <file>" and moves the partial bar per document.
    bool mostrarProgresso = false;
};

class TExportacaoDocumentos
{
public:
    TExportacaoDocumentos(TServicosEscrita& modulo, TNumeracaoDocumentos numeracao);

    // Copies and names the documents that have a stored file. A document whose
    // type cannot end a file name is left out with an error; a counter whose last
    // number is not a number names nothing (error). Raises ErroGeracao after
    // undoing itself when a database write or a file fails. Must run inside an
    // open transaction of the module's database.
    void Exportar(const QList<TDocumentoContrato>& documentos);
    // Puts the folder back as it was before Exportar: the files written are
    // removed and older files of the same names restored.
    void Desfazer();
    // The court names given, in document order.
    const QStringList& Nomes() const { return m_nomes; }

private:
    struct Gravado
    {
        QString caminho;
        bool existia = false;
        QByteArray anterior;
    };
    TServicosEscrita& m_modulo;
    TNumeracaoDocumentos m_numeracao;
    QList<Gravado> m_gravados;
    QStringList m_nomes;
};

// The description of a writer whose query reads the names its documents were just given: when
// the file is selected, the documents of `documentos` are exported inside one
// transaction, the file is written from the query, and only then is the
// transaction committed. A failure anywhere undoes the names, the counter and
// the copied files.
TDescricaoArquivo DescricaoComDocumentos(TEscritorTabela escritor, const TNumeracaoDocumentos& numeracao,
                                         std::function<QList<TDocumentoContrato>(TServicosEscrita&)> documentos);
