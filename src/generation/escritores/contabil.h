#pragma once
// The accounting family: the court ledger repairs run before the journal (new
// numbers for unbalanced entries and class-'10' groups, gaps closed, the closing
// events moved to class '4' while the files are written) and the three files
// built from the ledger CONDIA_TCE: the accounting journal
// (LANCAMENTO_CONTABIL_DIARIO_TCE), the account movements
// (MOVIMENTO_CONTA_CONTABIL_ZOVEV) and the account balances
// (SALDO_CONTA_CONTABIL_ZOVEV).
//
// Every ledger change is made with the entity's ledger lock
// (TABEMPRESA.TRAVADIARIO) lifted and then written back, and all the changes of
// one writer run in one transaction that is committed only once its file is
// saved: a writer that fails leaves the ledger, the entry classes, the XML
// marks and the lock exactly as it found them.
#include "generation/escritores/parametros_contabil.h"
#include "generation/framework/registroescritores.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// Output layouts, fields in file order.
const QList<PacketField>& LayoutLancamentoContabilDiario();
// `caixaMista`: the field names of the layouts that write them in mixed case.
const QList<PacketField>& LayoutMovimentoContaContabil(bool caixaMista = false);
const QList<PacketField>& LayoutSaldoContaContabil();

// An SQL text with its bound values (TComandoSql), built together.
// A value to bind where it is written: `c << Valor(x)` appends "?" and binds x.
struct ValorSql
{
    QVariant valor;
};
TComandoSql& operator<<(TComandoSql& c, const QString& texto);
TComandoSql& operator<<(TComandoSql& c, const ValorSql& valor);
TComandoSql& operator<<(TComandoSql& c, const TComandoSql& outro);

// A condition carried into an EXECUTE BLOCK: its values become the block's input
// parameters P1..Pn, declared by their types in `parametros` ("(P1 DATE = ?, ...)",
// empty without values) and bound in the same order; `sql` reads them as :P1..:Pn.
// Only the markers outside quoted text and comments are parameters.
struct TBlocoSql
{
    QString parametros;
    QString sql;
};
TBlocoSql BlocoComParametros(const TComandoSql& comando);

// The entity's ledger lock: Liberar reads the lock date (afresh at every call)
// and clears it; Restaurar writes the saved date back. No lock (or no entity
// row) saves nothing and writes nothing. Entity 0 (all entities) lifts the lock
// of every entity of the partition, whose lines the gap renumbering rewrites.
// The statements carry the partition condition given for TABEMPRESA.
class TTravaDiario
{
public:
    TTravaDiario(IBaseGeracao& base, qint64 entidade, const QString& particao);
    void Liberar();
    void Restaurar();
    // "DD.MM.YYYY", or "00.00.0000" when there is no lock.
    QString TextoSalvo() const;

private:
    IBaseGeracao& m_base;
    qint64 m_entidade;
    QString m_particao;
    QList<QPair<qint64, QDate>> m_salvas; // entity, its lock
};

// The court entry numbers (GEN_CONPLA_SAGRES_ID), shared by the journal writers and
// the ledger corrections: the next number (the generator advanced by one), the current
// value (not advanced) and a value set by the user.
qint64 ProximoSeqSagres(IBaseGeracao& base);
qint64 SeqSagresAtualDoGerador(IBaseGeracao& base);
void DefinirSeqSagres(IBaseGeracao& base, qint64 valor);

class TLinhasGuardadas;
class TColunasEmMemoria;
struct TCampoDaTabela;

// Values the journal reads once per run and keeps for its rows; the current
// account reads them.
struct TValoresDiario
{
    QString lei, dtLei;                // budget law (PARAMORC) of the partition
    QString cnpjEntidade;              // "99.999.999/9999-99" from CADCLI.CGC
    QString nivelDetalha;              // CADCLI.ZOVEV_NIVELDETALHA ("M" or "E")
    bool categoriasAnteriores = false; // commitments carry an earlier category (CATEC_ANT2)
    bool receitasATraduzir = false;    // revenue codes of the load differ from the court's
};

// The entry numbers of a set of ledger lines: by line key (PK_CONDIA_TCE; 0 for a
// line without number), and the numbers a journal file already sent (some line of
// the entry carries the number as its sent mark, SEQ_SAGRES_ENVIADO).
struct TNumerosDasLinhas
{
    QHash<qint64, qint64> numeros;
    QSet<qint64> enviados;
    // Read after the repairs: only the lines this transaction wrote, every other line
    // keeping the number it had before them.
    bool soAlteradas = false;
};

// The court ledger of one journal or movement run: the ledger conditions of the
// load and the repair steps, each with the lock lifted around it. The steps
// must run inside the writer's transaction.
class TDiarioTce
{
public:
    explicit TDiarioTce(TServicosEscrita& servicos, const TParametrosDiarioTce& parametros = TParametrosDiarioTce());

    TServicosEscrita& Servicos() const { return m; }
    const TParametrosDiarioTce& Parametros() const { return m_par; }
    qint64 Entidade() const { return m_entidade; }
    TTravaDiario& Trava() { return m_trava; }

    // The load's base condition W on alias A, the month window MW (monthly),
    // DatIni/DatFim and DataLANC of the module, and the load's type of movement
    // and date columns of the main query.
    void DefinirCondicoes();
    const TComandoSql& W() const { return m_w; }
    // The join of the line's entity row (alias C) for a selection on W: once W names the
    // entity (EstenderCondicao) in a run of one partition, only the lines with its row are
    // selected, and that one row is read before the lines rather than looked up by its key
    // on every line; otherwise an outer join.
    QString JuncaoEntidade() const;
    const TComandoSql& MW() const { return m_mw; }
    // Initial load: " AND (alias.DATAE BETWEEN first AND last)" over the dates of the
    // load's opening lines of the partition (DefinirCondicoes reads them once; W holds it
    // on A), so that a read of them goes by the (UG, DATAE) index; nothing where some
    // opening line has no date, and in the other loads.
    TComandoSql DatasDaAbertura(const QString& alias) const;
    const TComandoSql& ColunaData() const { return m_colunaData; }
    const QString& ColunaTipoMovimento() const { return m_colunaTipo; }

    // Every line of the closing events of the entity in the partition, whatever its date,
    // to entry class `classe` ("4" while the files are written, "33" afterwards);
    // entity 0 (all entities): every entity's lines of the partition.
    void ClasseEventosEncerramento(const QString& classe);
    // Marks with XML = 1 the element-change lines of the closing load (detail "M"), of the
    // entity or, for entity 0, of every entity.
    void MarcarAlteracaoElemento();
    // The unbalanced '5.R.006' entries of a date under one new number.
    void AgruparDesequilibrados5R006();
    // A new number for each class-'10' group of the month with unnumbered lines.
    void NumerarGruposClasse10();
    // The five numbering passes over the load's selection W (the entity's lines).
    void NumerarPassagens();
    // The month's unbalanced entries under one number when together they balance.
    void AgruparDesequilibradosMes();
    // December: the entity's closing-event lines out of the entries they share, one
    // new entry per date.
    void AgruparEventosEncerramento();
    // Initial load: each fund source's last unbalanced control-balance entry joined to its first.
    void UnirSaldosControle();
    // Monthly load: the registration year of the active-debt lines, from the non-tax
    // and then the tax register.
    void PreencherAnoDocDividaAtiva();
    // Monthly load: the contract type of the contract lines without one.
    void PreencherTipoContrato();
    // The entry numbers of the lines the repairs may renumber (the lines of W or of
    // the period) before the repairs...
    TNumerosDasLinhas NumerosAntesDosReparos();
    // ...and after them: an entry whose number a journal file already sent and that
    // the repairs left with exactly the lines it had takes that number back, so that
    // a run over a ledger already repaired sends the numbers it sent before (the
    // repairs split and join entries on every run: the five passes, and in every year
    // the 5.R.006 step, which draws a new number for a joined entry that still does not
    // balance, and the month's merge). An entry never sent keeps the numbers the
    // repairs gave it.
    void DevolverNumerosDasEntradasInalteradas(const TNumerosDasLinhas& antes);
    // Writes on every line of the file (W after EstenderCondicao) the number it went
    // with (CONDIA_TCE.SEQ_SAGRES_ENVIADO), in the writer's transaction: what a failed
    // run sent is not marked.
    void MarcarNumerosEnviados();
    // Where the file's rows are already in memory: the same marks made beside the writing of
    // the file (IBaseGeracao::EscreverAoLado), which MarcarNumerosEnviados then waits for, its
    // error raised there as its own.
    void MarcarNumerosEnviadosAoLado();
    // Entity and detail-level conditions added to W before the gap renumbering.
    void EstenderCondicao(const QString& nivelDetalha);

    // The journal's own lines read with the month's lines before the repairs, so that the
    // month is read once: the main query's columns as the combined read gives them
    // (`colunas`, their values of the line's chart and entity rows left for the read to
    // find in memory; with `comCategoria` a last column DOT_DEPOIS_PROJETO with the
    // expense category cut as the tags that carry the element cut it) and the detail level
    // whose conditions EstenderCondicao will add. Asked before NumerosAntesDosReparos.
    struct TColunasDoArquivo
    {
        TComandoSql colunas;
        bool comCategoria = false;
        QString nivelDetalha;
        // The line's own columns asked empty, which the month's read fills in (PK_LINHA,
        // EMPRESA, MCC_DATA, IE, ECTCE_CODIGO, DB_LINHA, EVENTO: its key, entity, date,
        // class, account, partition and event).
        QStringList daLinha;
    };
    // The kept rows of the journal's file (contabil_linhasguardadas.h), made by the file's
    // description for its file: the month's read keeps the file's rows in them and the repairs
    // keep their numbers in step while they last.
    void GuardarLinhasDoArquivo(const std::shared_ptr<TLinhasGuardadas>& linhas);
    // Entry numbers of the load without gaps (initial and closing loads).
    void RenumerarSequencial();
    // The next number of GEN_CONPLA_SAGRES_ID.
    qint64 ProximoSeqSagres();

    // The partition condition of an alias ("" without partitions).
    QString Particao(const QString& alias) const;
    // The closing events as an SQL list "('8.13-22', ...)".
    QString ListaEventosEncerramento() const;

private:
    // " AND (A.UG = entity)", nothing for entity 0 (all entities).
    TComandoSql condicaoUg() const;
    // The joins of the file's lines (W after EstenderCondicao) as conditions on the line:
    // the existence of its chart row and, where W names the entity, of its entity row;
    // none that every line of the selection is known to meet.
    TComandoSql juncoesDaLinha();
    // MarcarNumerosEnviados' statement, its ledger lock lifted around it.
    void marcarNumerosEnviados();
    // The dates of the initial load's opening lines (m_datasAbertura).
    void lerDatasAbertura();
    // Which lines of its date (and fund group) a group of a pass renumbers: the unnumbered
    // ones, those of the group's entry number, or all.
    enum class TLinhasDoGrupo { SemNumero, DoNumeroAntigo, Todas };
    // A line the five passes look at, read once for all of them (NumerarPassagens), its
    // number kept as the passes give it.
    struct TLinhaPassagem
    {
        qint64 chave = 0;
        QDate data;                     // none: a line without date
        int grupo = -1;                 // its fund group (TPassagens::grupos), -1 without one
        qint64 numero = 0;              // as SeqSagresNumerico reads it
        qint64 debito = 0, credito = 0; // cents, 0 for none
        bool naSelecao = false;         // of W and the entity
        bool classe13 = false;          // of the period, class 13, fund group '1' or '3'
        signed char contaDeGrupo = -1;  // 1 on a fund-group account, 0 off them, -1 without account
        bool textoNulo = false;         // the number's text, for the class-13 lines (pass 4 counts them)
        QString texto;
    };
    struct TPassagens
    {
        QList<TLinhaPassagem> linhas; // by key
        QStringList grupos;           // the fund groups without trailing blanks...
        QList<int> ordemDosGrupos;    // ...and the place of each in the engine's order
        // While the lines are read: each fund group's place in `grupos`, and whether only
        // the engine reads some line's number or orders some fund group.
        QHash<QString, int> indiceDosGrupos;
        bool numerosDoMotor = false, ordemDoMotor = false;
    };
    // One pass over the lines `onde` takes: their groups (date, fund group when `porGrupo`,
    // entry number; only the unbalanced ones with `soDesequilibrados`, and none unless
    // their debits or credits sum to other than zero) in the order of their key, a new
    // number on each change of date (and of fund group), given to the lines of its date
    // (and fund group) each group takes (`escolha`), written by their keys under the lock.
    void passagem(TPassagens& p, const std::function<bool(const TLinhaPassagem&)>& onde, bool porGrupo,
                  bool soDesequilibrados, TLinhasDoGrupo escolha);
    TPassagens linhasDasPassagens();
    // The passes' lines (`onde`: their selection and partition; `selecao`: W and the entity;
    // `classe13`: the class-13 fund-group lines of groups 1 and 3 of the period).
    struct TCondicoesPassagens
    {
        TComandoSql selecao, classe13, onde;
    };
    TCondicoesPassagens condicoesDasPassagens() const;
    // One line read for the passes: its date, fund group, number, debit and credit as the
    // ledger keeps them, whether its account is a fund group's (NULL without account) and
    // whether it is of the selection and of pass 4.
    void acrescentarLinhaPassagem(TPassagens& p, qint64 chave, const QVariant& data, const QVariant& grupo,
                                  const QVariant& numero, const QVariant& debito, const QVariant& credito,
                                  const QVariant& contaDeGrupo, bool naSelecao, bool classe13) const;
    // The lines read in key order, the numbers and fund-group order only the engine gives
    // asked of it over `onde`.
    void concluirPassagens(TPassagens& p, const TComandoSql& onde);
    // The passes' lines read with the month's lines before the repairs (guardarLinhasDoMes),
    // taken by NumerarPassagens; none once a line is written.
    std::optional<TPassagens> m_passagensDoMes;
    // Entry number (0 for none) by line key of the lines the repairs may renumber, and
    // the numbers some line of which carries its sent mark. `soAlteradas`: only the lines
    // this transaction has written, where the lines read do not depend on what it writes.
    TNumerosDasLinhas numerosDasLinhas(bool soAlteradas = false);
    // The month's lines of every entity as NumerosAntesDosReparos reads them (a monthly load
    // of one entity), their numbers kept up to date as the repairs give them by key
    // (numerar): the repairs that look at the month work from it rather than reading the
    // month again. A repair that writes the numbers otherwise sets it aside. Where the five
    // passes run next, the same read gives them their lines (m_passagensDoMes).
    struct TLinhaDoMes
    {
        qint64 chave = 0;
        qint64 ug = 0;
        QDate data;
        qint64 debito = 0, credito = 0; // cents
        qint64 seq = 0;                 // the number, when its text is the number's own
        int linhasPlano = 0;            // the chart rows the line joins
        int classe = 0;
        bool ugNula = false, seqNula = false, seqEmTexto = false, debitoNulo = false, creditoNulo = false;
        bool classe10 = false, classeDesde4 = false; // IE = '10', IE >= '4' (compared as text)
        bool comAutoma = false;
        // IE as the engine casts it to a number: null, digits between blanks (classe), or
        // another text only the engine reads (or refuses).
        bool classeNula = false, classeEmTexto = false;
        bool evento5R006 = false;        // EVENTO = '5.R.006'
        bool eventoEncerramento = false; // EVENTO one of the closing events
        bool renumerada = false;         // a repair wrote its number (numerar)
    };
    struct TLinhasDoMes
    {
        bool valida = false;
        bool plano = false;              // every line of the entity joins a chart row
        QList<TLinhaDoMes> linhas;       // by key
        QHash<qint64, QString> seqTexto; // a number kept as other text (without trailing blanks), by key
        QHash<qint64, QString> automa;   // AUTOMA (without trailing blanks) of the class-'10' lines, by key
    };
    TLinhasDoMes m_mes;
    // A repair has written an entry number since NumerosAntesDosReparos.
    bool m_numerosEscritos = false;
    // The journal's file rows kept from the month's read, while its file lasts.
    std::weak_ptr<TLinhasGuardadas> m_arquivo;
    // The entities whose commitments the current account of those rows reads by key.
    QSet<QString> m_empenhosDoArquivo;
    // The combined read's columns after the month's own (`consulta` up to its FROM): whether the
    // line is one of the file's, and the main query's columns.
    // The file's columns the engine sends (the others made in memory from the fields they read,
    // the month's own fields `doMes` where they are in the read, TColunasEmMemoria's lidosAntes).
    std::unique_ptr<TColunasEmMemoria> prepararLinhasDoArquivo(TLinhasGuardadas& linhas, TComandoSql& consulta,
                                                               const QHash<QString, TCampoDaTabela>& campos,
                                                               const QHash<QString, int>& doMes);
    // The kept rows set aside: a repair wrote the ledger otherwise than numerar does.
    void soltarLinhasGuardadas();
    // The detail-level and entity conditions EstenderCondicao adds, on the line alone.
    TComandoSql extensaoDaLinha(const QString& nivel) const;
    // Reads the lines of `onde` into m_mes, handing each row (key, number, sent mark) to
    // `cadaLinha`; m_mes is left aside when a text the repairs compare by its order is not
    // plain ASCII (only the engine knows its order).
    void guardarLinhasDoMes(const TComandoSql& onde, const std::function<void(const QList<QVariant>&)>& cadaLinha);
    // One row of that read into m_mes (and, where the passes run next, into their lines).
    void lerLinhaDoMes(TLinhaDoMes& l, const QList<QVariant>& linha, std::optional<TPassagens>& lidas, bool& valida,
                       bool& planoCompleto, const QHash<QPair<QString, qint64>, int>& plano,
                       const QSet<QString>& eventosEncerramento);
    TLinhaDoMes* linhaDoMes(qint64 chave);
    // The line's number as the text it has, without trailing blanks.
    QString textoDoNumero(const TLinhaDoMes& l) const;
    // The entity's lines of the month (m_mes).
    bool daEntidadeNoMes(const TLinhaDoMes& l) const;
    // `numero` to the lines `linhas` (by key), in the ledger (unless a statement of the
    // caller's already wrote it there) and in m_mes.
    void numerar(const QString& numero, const QList<qint64>& linhas, bool jaEscrito = false);
    // The (date, number) groups of the closing-event lines of W and the entity, each with
    // its lines by key, from m_mes; none when only the ledger's reads can tell.
    std::optional<QMap<std::pair<QDate, qint64>, QList<qint64>>> gruposEventosEncerramentoDoMes() const;
    // The month's numbers after the repairs from m_mes (none when a text is not digits).
    std::optional<TNumerosDasLinhas> numerosDoMes();
    // Whether the ledger has the sent-number column (a database of an older
    // version may lack it; its numbers are then told apart by their lines alone).
    bool temMarcaEnviado();
    std::optional<bool> m_temMarcaEnviado;
    bool m_marcandoAoLado = false; // MarcarNumerosEnviadosAoLado's writes not yet waited for

    TServicosEscrita& m;
    qint64 m_entidade = 0;
    TTravaDiario m_trava;
    TComandoSql m_w, m_mw, m_colunaData;
    TComandoSql m_wLinha;       // W's conditions on the line alone (without the entity row's)
    bool m_entidadeEmW = false; // W holds C.EMPRESA = the entity (EstenderCondicao)
    QString m_colunaTipo;
    QDate m_inicio, m_fim;
    // The first and last date of the initial load's opening lines (DatasDaAbertura).
    std::optional<std::pair<QDate, QDate>> m_datasAbertura;
    TParametrosDiarioTce m_par;
};

// The text of a SEQ_SAGRES column as a number (NULL and blanks count 0), so
// that entry numbers compare and sort as numbers, never as text.
QString SeqSagresNumerico(const QString& alias);

// The journal's main query (aliases A, B, C), in the ledger order, with the
// line's own values of the columns LinhasDoDiario completes.
TComandoSql ConsultaPrincipalDiario(TDiarioTce& diario, const TValoresDiario& valores);
// Its rows with the bank account, branch, client and project columns found in memory.
std::unique_ptr<ICursorConsulta> LinhasDoDiario(TDiarioTce& diario, const TValoresDiario& valores);

// The writers.
TDescricaoArquivo DescricaoDiario(const TParametrosContabil& parametros);
TDescricaoArquivo DescricaoMovimentoContaContabil(const TParametrosContabil& parametros);
TDescricaoArquivo DescricaoSaldoContaContabil(const TParametrosContabil& parametros);

// Registers the three writers under the layout year.
void RegistrarEscritoresContabil(TRegistroEscritores& registro, const TParametrosContabil& parametros);
