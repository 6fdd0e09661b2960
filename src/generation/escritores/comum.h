#pragma once
// What the writer families share: a query built together with its bound values,
// a field in the court's format, a column of the row in hand, the exercise year
// of the open partition as an SQL value, and the conditions of the run (month,
// entity, per-diem commitments, budget unit) that several families apply alike.
// A family includes the framework and this header, not another family.
#include "generation/framework/achados.h"
#include "generation/framework/registroescritores.h"
#include "generation/framework/leiaute.h"

#include <QDate>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>

// The writer's query and its bound values, built together when the file is
// selected: `montar` appends each value to the list as it writes its "?".
void definirConsulta(TEscritorTabela& e, TMontagemConsulta montar);
// The same for a query that reads the database or the reference tables while it
// is built: it is built when the file is selected (TEscritorTabela::preparar).
void definirConsulta(TEscritorTabela& e, TMontagemConsultaComLeitura montar);

// A table writer of the file `tag` with its layout `campos`; `filtroEntidade`: its rows
// are of the run's entity.
TEscritorTabela escritorTabela(const QString& tag, QList<PacketField> campos, bool filtroEntidade = true);

// The value in the court's format (FormatarCampo).
QString formatado(const QString& tipo, const QString& valor, int tamanho);

// An integer field as the court's "I" gives it: the value without its blanks as
// a number, 0 when it is empty or not one.
int InteiroDoCampo(const QString& valor);

// The column of the general query's current row, as text.
QString texto(const TServicosEscrita& m, const char* campo);

// TextoDoValor of a column of a row, a null or a text told from the variant's own record
// without asking it (the big reads' rows are mostly texts and nulls, and the variant's
// questions cost more than the copy).
inline QString TextoDaColuna(const QVariant& valor)
{
    const QVariant::Private& d = valor.data_ptr();
    if (d.is_null)
        return QString();
    if (d.typeInterface() == QMetaType::fromType<QString>().iface())
        return d.get<QString>();
    return TextoDoValor(valor);
}

// The null ColunaDe gives past a row's last column (made once, not asked whether it is made
// at every column read).
inline const QVariant ColunaNula;

// The column `i` of a row as QList::value gives it (null where the row has none), without
// copying it.
inline const QVariant& ColunaDe(const QList<QVariant>& linha, qsizetype i)
{
    return i >= 0 && i < linha.size() ? linha.at(i) : ColunaNula;
}

// The small value forms of the mappings: the first `tamanho` characters; a date
// "DD/MM/YYYY" ("00/00/0000" when empty); an amount with two decimals ("0.00"
// when empty); an integer, or no value when the text is not one.
QString S(const QString& valor, int tamanho);
QString D(const QString& valor);
QString V(const QString& valor);
QVariant I(const QString& valor);

// The exercise year (CADCLI.MEXER of the open partition) as an SQL sub-select.
QString exercicio(const TContextoRodada& r);

// " LEFT JOIN AGENCIA <g> ON ..." to the branch of a bank account <conta> (DESCON): the
// register keeps a branch by bank and code, so of the rows of the account's branch code the
// one of its own bank, else the first; a join by the code alone gave a row per bank that has
// a branch of that code.
QString JuncaoAgenciaDaConta(const QString& g, const QString& conta);

// The month of a date column is the run's month of the exercise (the month bound).
QString condicaoMes(const TContextoRodada& r, const QString& coluna, QVariantList& parametros);
// The date column falls in month `mes` of year `ano`, as a range on the column
// ("col >= first day AND col < first day of the next month"); two values bound.
QString DentroDoMes(const QString& coluna, int ano, int mes, QVariantList& parametros);

// Loads a court reference table into m.Referencia(tabela). On failure the table is
// left closed (the writer goes on without its checks) and the reason is returned,
// for the writer's own ".0000" finding; nothing when it loaded. A year whose policy
// ends the run on a missing table (tabelaAusenteEncerraRodada) gets the error.
std::optional<QString> CarregarTabelaOuMotivo(TServicosEscrita& m, const QString& tabela);

// The commitment key every file on a commitment writes in one block: the
// allocation's organ and unit and the commitment number; with the liquidation
// number after it, the key of the files on a liquidation.
const QList<PacketField>& CamposChaveEmpenho();
const QList<PacketField>& CamposChaveLiquidacao();

// A file the court takes only in some runs (some months, some entities), run
// where it has no place: when it is selected, its list row is completed as a
// file without records and no file of its name is left in the folder, not even
// an empty one when files without records are asked for.
TDescricaoArquivo DescricaoSemLugarNaRodada(const QString& tag);

// ---- conditions of the run ------------------------------------------------------

// The run's entity as a number (0 for every entity); ErroGeracao for an entity
// that is not a number.
qint64 EntidadeDaRodada(const TContextoRodada& r);

// The first and the last day of the run's month (ErroGeracao for a month that is not one).
QPair<QDate, QDate> DiasDoMesDaRodada(const TContextoRodada& r);

// The details of element 36 that make a commitment a per diem (element 14 always
// does): "02" and "46" unless the layout says otherwise.
QStringList DesdobrosDiariaPadrao();

// A per-diem commitment (alias `d`, DESPES): element 14, or 36 with one of the
// details `desdobros36`. Every file of advances, per diems, their accounts and
// requests tells them apart by this one rule, the layout's list.
QString CondicaoEmpenhoDiaria(const QString& d, const QStringList& desdobros36);

// The select-list item ADTO_TIPO of a commitment's category column: "1" for
// advances of consumables (3.3.90.30), "2" for any other.
QString SqlTipoAdiantamento(const QString& categoria);

// The request's process number: the commitment number zero-filled to 11, "/"
// and the commitment's year.
QString ProcessoSolicitacao(const QString& numero, const QString& ano);

// The budget unit's court code: "0" + unit, or unit + "0" with CkZeroADireitaNaUnidade "S".
QString UnidadeTce(const QString& unorCodigo, const QString& ckZeroADireitaNaUnidade);

// The project/activity's five-character court number from its four-character
// code: with CkZeroADireitaNoProjetoAtividade "S" its first character, "0" and
// its characters 2 to 4 (2001 gives 20001); otherwise the code left-filled with
// "0" to five characters, never cut (2001 gives 02001).
QString ProjetoAtividadePelaOpcao(const QString& codigo, const QString& ckZeroADireitaNoProjetoAtividade);
// The same rule as a select-list expression over the column `coluna`.
QString SqlProjetoAtividadePelaOpcao(const QString& coluna, const QString& ckZeroADireitaNoProjetoAtividade);

// The same of an allocation's unit (trimmed), cut to the court's three
// characters and kept in the file's unorCodigo.
QString UnidadeDaDotacao(const TContextoRodada& r, TContextoArquivo& arquivo, const QString& unidade);

// The run's entity as " AND <coluna> = ?" with the entity bound in `p`; nothing
// for entity 0 (every entity); ErroGeracao for an entity that is not a number.
QString CondicaoEntidadeDaRodada(const TContextoRodada& r, const QString& coluna, QVariantList& p);

// The run's bids under `alias` (CADLIC): the send date and the entity bound in
// `parametros`, the partition condition of the alias; only those not yet marked
// sent when the year's policy says so (licitacoesSoNaoEnviadas). The entity is left out
// when the run is for every entity ("0" or empty). A send date that is not
// "dd.mm.yyyy" raises ErroGeracao.
QString CondicaoLicitacoesDaRodada(const TContextoRodada& rodada, const QString& alias, QVariantList& parametros);

// A row found again by its own key, not by a surrogate key (whose name a database may cut
// otherwise): " AND "-joined "<coluna> IS NOT DISTINCT FROM ?" for `colunas`, the general
// query's values of the same names appended to `valores`.
QString CondicaoChaveNatural(const TServicosEscrita& m, const QStringList& colunas, QVariantList& valores);

// Who receives a per diem: a servant by the request's payroll number (type 1, its
// digits zero-filled to 10), else anyone by the supplier's CPF (type 2). A payroll
// number without digits leaves type 2 with no identifier, or with the CPF when
// `cpfSemDigitos`.
struct TBeneficiarioDiaria
{
    int tipo = 2;
    QString identificador;
};
TBeneficiarioDiaria BeneficiarioDiaria(const QString& matriculaFolha, const QString& cpf, bool cpfSemDigitos = false);

// A file the layout names but the run has no rows for: its line in the form's list
// is completed with 0 records and the file, its fields and no row, is saved only
// when the run writes files without records. Nothing happens when it is not ticked.
TDescricaoArquivo DescricaoSemRegistros(const QString& tag, const QList<PacketField>& campos);
