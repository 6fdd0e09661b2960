#pragma once
// What the commitment files share: the findings' codes they raise from the family's
// table, the fields formatted with their findings, the numbers with their year, the
// month's conditions, the joins from a liquidation or a deduction to its commitment and
// the bid columns of a commitment. The family's writers include this header; their
// registration is in empenho_registro.cpp.
//
// A commitment reaches its budget line by "D.FICHA = B.FICHA + 0": the budget line is
// looked up from the commitment, never the other way. Without the "+ 0" the engine may
// start from the few budget lines and reach every commitment of each by FICHA, then run
// the month's date index again for each of them, a cost that grows with the square of
// the month's movements. The rows are the same either way.
#include "generation/framework/registroescritores.h"
#include "generation/framework/consultaunica.h"
#include "generation/framework/fonterecurso.h"
#include "generation/framework/juncoes.h"
#include "generation/framework/leiaute.h"
#include "platform/decimal.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <initializer_list>
#include <memory>
#include <optional>

namespace empenho {

// The codes of AchadosEmpenho() that more than one place raises: a value that does not
// convert; the invoice's missing date or refused NF-e key, its PDF not copied, its PDF
// name refused; the two titles of EMPENHO.00004.
extern const QString CodigoConversao;
extern const QString CodigoChaveNfe;
extern const QString TituloChaveNfe;
extern const QString CodigoCopiaPdf;
extern const QString CodigoNomePdfRecusado;
extern const QString TituloValorEmpenho;
extern const QString TituloDes35;

// The field in the court's format, or an integer field; a value that does not convert
// is a finding of the row (CodigoConversao) and gives an empty field.
QString formatado(TServicosEscrita& m, const QString& tipo, const QString& valor, int tamanho, const char* campo = "");
QVariant I(TServicosEscrita& m, const QString& valor, const char* campo);

// The court's three-character unit code (kept in the module's VarUNOR_Codigo).
QString unidade(TServicosEscrita& m, const QString& codigo);

// A commitment, liquidation or note number with its year ("000015/2026"); `oque` names
// the document in the finding of a number of more than six digits.
QString numeroAno(TServicosEscrita& m, const QString& numero, const QString& ano, const QString& oque);

// The row's ORG_Codigo, UNOR_Codigo (the court's code of its UNOR_CODIGO) and EMP_Numero
// (the commitment `numero` of the year `ano`), in that order.
void definirOrgaoUnidadeEmpenho(TServicosEscrita& m, DataPacket& saida, int r, const QString& numero, const QString& ano);

// The date column in the run's month of the exercise; between the first and the last
// day of the run's month (DatIni_, DatFim_). Both add their parameters to `p`.
QString mesDoExercicio(const TContextoRodada& rod, const QString& coluna, QVariantList& p);
QString entreDatasDoMes(const TContextoRodada& rod, const QString& coluna, QVariantList& p);

// The condition that the liquidation's document `coluna` names `texto` ("NOTA FISCAL",
// "RECIBO"): in those capitals only (LIKE) when `comCaixa`, else in any letter case
// (CONTAINING).
QString documentoNomeia(const QString& coluna, const QString& texto, bool comCaixa);

// The first column of the first row of `sql`, as text (empty without a row).
QString primeiroValor(TServicosEscrita& m, const QString& sql, const QVariantList& p = {});

// "FIRST 0 " for a query whose rows the month is known not to hold: it keeps its
// columns and the engine reads none of its tables.
QString semLinhas(bool nenhuma);

// For the file's query of a month known to hold none of its rows (`nenhuma`): the file is
// written without rows and the query, shown with the run's queries as it stands, is not sent
// (the engine's preparing it cost more than all the rows of a small city's month). Gives
// `nenhuma`, for semLinhas.
bool semLinhasNoMes(TServicosEscrita& m, bool nenhuma);

// The parts trimmed and joined by "|": the key of an in-memory look-up.
QString chave(std::initializer_list<QString> partes);

// The court location code of a carried commitment (alias `b`).
QString localResto(bool codificacaoTce, const QString& b);

// Bank, branch, account and account type of a paying account, as the court reads them.
struct TContaBancaria
{
    QString banco, agencia, conta, tipo;
};

TContaBancaria contaBancaria(const TContextoRodada& rod, const QString& banco, const QString& agencia,
                             const QString& agenciaXml, const QString& conta, const QString& tipoConta);

// Exact decimal of a query value (NUMERIC text with a point; empty is zero).
std::optional<Decimal> decimal(const QString& texto);

// The commitment types (TPEM) the month's liquidation and payment files leave out.
extern const QString FiltroTiposPagos;

// Whether the layout has the field `nome`.
bool temCampo(const QList<PacketField>& campos, const QString& nome);

// The join of child alias `filho` to its parent `pai` as the year's policy joins them.
QString juntar(const TContextoRodada& rod, const TChaveJuncao& chave, const QString& filho, const QString& pai);

// " INNER JOIN DESPES e ... INNER JOIN DESDIS d ...": the commitment of the liquidation
// `l` and its budget line (by their surrogate keys whatever the policy, `substitutas`).
QString juntarEmpenhoEDotacao(const TContextoRodada& rod, const QString& l, const QString& e, const QString& d,
                              bool substitutas = false);

// "(SELECT ... FROM DESCON ...) <alias>": the bank accounts (CONTA, DB, BALCO, BANCO, AGENCIA,
// CONTAC, CLASSPI) with the court's code of the agency each names (AGENCIA_XML, as
// JuncaoAgenciaDaConta finds it), looked up once per account: joined to the rows that name
// the account, the agency's sub-query ran once per row.
QString contasComAgencia(const QString& alias);
// " INNER JOIN ... <cv> ON ...": the agreement (CADCONV) of the commitment `e` as
// "LEFT JOIN CADCONV <cv> ON <cv>.CONVENIO = <e>.CONVENIO AND <cv>.DB = <e>.DB" gave it:
// every agreement of the commitment's number in its partition, else one row of nulls.
// The register keeps no index on the agreement's number, and that outer join read it
// whole for every row; here it is read once, with the keys of the partition's
// commitments (JuncaoCadastro). <cv> has the columns NUMCONV, ANO, CONVENIO and DTVENC.
// With `anoDosCodigos` (anoDoExercicio) the keys are those of the run's month's commitments
// alone: for a query whose commitments `e` are the month's (DATAE by condicaoMes).
QString juntarConvenio(const TContextoRodada& rod, const QString& e, const QString& cv, QVariantList& p,
                       int anoDosCodigos = 0);
// The agreements of the run's partition as juntarConvenio reads them (CADCONV's rows DISTINCT,
// a code and a partition to each), read for a file, and each commitment's found among them in
// memory: where no code has two agreements, the join to them gives every row of the query one
// agreement or none, so a query whose rows keep their order without the join (no DISTINCT or
// GROUP BY over it) takes the agreement from here, the hash join's read of the register, its
// codes and their grouping not done.
class TConveniosPorCodigo
{
public:
    // Reads them; false where a code has two (the query then joins them as it did). Read for
    // each file: kept for the run's later files, they would stay under the peak of the files
    // between (the journal's, the annexes').
    bool Ler(TServicosEscrita& m);
    // The next opening of the file's query completed with the agreement of each row's commitment,
    // its code in the column `codigo` and its partition in `db`: CONV_NUMERO, ANOCONVENIO and the
    // agreement's columns of SqlChaveAditivoConvenio, after the query's own, NULL without one.
    static void Completar(TServicosEscrita& m, std::shared_ptr<const TConveniosPorCodigo> lidos, const QString& codigo,
                          const QString& db);
    // The agreement of a commitment's code in its partition (NUMCONV, ANO, CONVENIO, DTVENC), or
    // null where it has none (a NULL code has none, as the join's NULL had).
    const QList<QVariant>* DoCodigo(const QVariant& codigo, const QVariant& db) const;

private:
    QHash<QString, QList<QVariant>> m_porCodigo; // "code|partition" -> NUMCONV, ANO, CONVENIO, DTVENC
};

// The partition's suppliers (DESFOR: CODIF, INSMF, DB, MATRICULA of every row with a partition,
// in key order), read for a file.
QList<QList<QVariant>> lerFornecedores(TServicosEscrita& m);

// The exercise year the database keeps (CADCLI.MEXER, as condicaoMes reads it) where it has
// four digits, else 0.
int anoDoExercicio(TServicosEscrita& m);
// " INNER JOIN ... <alias> ON ...": the first registered row (by <r>.PK_<tabela>) of each code
// <r>.<codigo> of the register `tabela` in the partition, with its column `coluna`, for the
// codes the commitments (DESPES <d>) hold in `colunaEmpenho`, as the query's `expressao` and
// `expressaoDb` name them: a code registered twice is its first row, a code without one a row
// of nulls. The register and the commitments are read once. `codigosDe` names the table
// whose rows hold the codes, when they are not the commitments (the budget lines, DESDIS).
// With `p` and `anoDosCodigos` the codes are those of the run's month's commitments alone (as
// in juntarConvenio), their parameters appended to `p`.
QString juntarPrimeiroDoCadastro(const TContextoRodada& rod, const QString& tabela, const QString& r, const QString& codigo,
                                 const QString& coluna, const QString& d, const QString& colunaEmpenho, const QString& alias,
                                 const QString& expressao, const QString& expressaoDb,
                                 const QString& codigosDe = QStringLiteral("DESPES"), int anoDosCodigos = 0,
                                 QVariantList* p = nullptr);
// " INNER JOIN ... <o> ON ...": the work (CADOBRA, its engineering type ZOVEV_TIPOENG) of the
// commitment `e`, as "LEFT JOIN CADOBRA <o> ON <o>.NUMERO = <e>.CODOBRA AND <o>.DB = <e>.DB"
// gave it, but one work per number: the works are numbered by year, and a number registered
// twice would send the commitment, or its liquidation's amount, once per work. The number's
// first registered work stands for it; the register is read once.
QString juntarObra(const TContextoRodada& rod, const QString& e, const QString& o, int anoDosCodigos = 0,
                   QVariantList* p = nullptr);
// The works of the run's partition (CADOBRA: NUMERO, DB, ZOVEV_TIPOENG), each number's first
// registered row, read for a file; and the engineering type of a commitment's work `obra` of the
// partition `db` as the query's "COALESCE(<o>.ZOVEV_TIPOENG, <e>.ZOVEV_TIPOENG, '0')" over
// juntarObra gave it: the work's, else the commitment's own `doEmpenho`, else "0".
std::shared_ptr<const TConsultaUnica> lerObras(TServicosEscrita& m);
QVariant tipoEngenhariaDaObra(const TConsultaUnica& obras, const QVariant& obra, const QVariant& db,
                              const QVariant& doEmpenho);

// The layout with its source-of-resources block as the year writes it.
QList<PacketField> comFonteDoAno(const QList<PacketField>& campos, const TFonteRecurso& fonte,
                                 const fonterecurso::TNomesFonte& nomes);

// The select-list items PLIC_NUMERO1, PLIC_NUMERO2 and MLIC_CODIGO of a commitment
// (alias `d`) and its bid (CADLIC alias `l`, empty for none); `manual` is told whether
// the client numbers its bids by hand.
QString colunasLicitacaoEmpenho(TServicosEscrita& m, const QString& d, const QString& l, bool* manual = nullptr);

// The index of column `nome` in a query's columns, without regard to case; a column
// the query lacks is an error of the file.
int colunaDaConsulta(const QStringList& colunas, const QString& nome);

// The commitment and the liquidation number of the row (EMP_NUMERO and ANOEMPENHO,
// LIQ_NUMERO and ANOLIQUIDACAO) as the deduction and payment files write them.
QString empenhoDesconto(TServicosEscrita& m);
QString liquidacaoDesconto(TServicosEscrita& m);

// Whether two neighbouring rows of `linhas` (as a query sorted by the columns `ordem` gives them)
// could be equal on every one of those columns as the engine compares them: nulls with nulls,
// texts without their blanks at either end and without regard to case (where the engine tells
// them apart, they still count as equal here). Without such a pair the order of the rows is
// the only one the engine can give them, and none of them is the duplicate of another.
bool PodemEmpatarNaOrdem(const TResultadoConsulta& linhas, const QStringList& ordem);

// The file's rows read with `semAgrupar`, the file's query without its DISTINCT or GROUP BY
// (its parameters `p`, its columns of the same names and types, each row its own, sorted by
// the columns `ordem` of its ORDER BY), and handed to the next opening of the file's query in
// its place where no two of them may tie on that order (PodemEmpatarNaOrdem): such rows are
// those the DISTINCT or the GROUP BY gives, one per group, in the one order they have, without
// the sort of every column that grouping them takes. Where two may tie, or none is read, the
// file's query runs as written. Returns whether the rows were handed over.
bool lerSemAgruparOndeNaoEmpatam(TServicosEscrita& m, const QString& semAgrupar, const QVariantList& p,
                                 const QStringList& ordem);

// The rows of `cursor`, whose values (and what its reader and completions hold) go back to the
// system with its last row.
std::unique_ptr<ICursorConsulta> devolvendoAMemoria(std::unique_ptr<ICursorConsulta> cursor);

// `linhas` (the file's query's columns, in its order) handed to the next opening of the file's
// query in place of its own rows, their memory back to the system with the last.
void entregarLinhas(TServicosEscrita& m, TResultadoConsulta linhas);

// Rows read with their relatives joined in memory, grouped and sorted as a query's
// GROUP BY and ORDER BY would: one row per distinct value of every column but `soma`
// (texts equal without their trailing blanks), whose exact decimals (their text) are
// added and multiplied by `fator`, written with `escala` decimals; sorted by the columns
// of `ordem`, ascending, NULL first, texts in the exercise database's order (WIN1252, by
// its bytes). A value of `soma` that is no decimal is an error of the file.
QList<QList<QVariant>> AgruparComoAConsulta(const QList<QList<QVariant>>& linhas, int soma, const QList<int>& ordem,
                                            int fator, int escala);

} // namespace empenho
