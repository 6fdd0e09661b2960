#pragma once
// What the accounting files do differently by layout year: the journal's rules
// (TParametrosDiarioTce, with the current account's), the court's reference tables
// of the year (TParametrosContabil) and the defaults they start from.
#include "generation/escritores/parametros_contacorrentedodiario.h"
#include "generation/framework/leiaute.h"

#include <QList>
#include <QString>
#include <QStringList>

// How the journal puts the load's entry numbers in order before it reads them.
enum class TNumeracaoLancamentos {
    PorAutoma, // monthly: one new entry number for each class-'10' AUTOMA group without number
    Nenhuma,   // none: the lines keep the numbers they have
    // Every load, five passes (TDiarioTce::NumerarPassagens): the unnumbered
    // lines one number per date, those of the fund-group accounts per date and
    // fund group; the unbalanced entries of a date under one number; the class-13
    // fund-group lines of groups 1 and 3 per date and group; the unbalanced
    // fund-group entries per date and group.
    CincoPassagens,
};

// The closing events of the ledger: marked class '4' while the December and
// closing files are written (movement type '3'), left out of the closing load,
// kept in the balance of month 13.
const QStringList& EventosEncerramentoPadrao();

// The loads the family renumbers without gaps: the initial and the closing load.
const QStringList& CargasRenumeradasPadrao();

// The journal's rules that differ by layout year (the year's value sets them).
struct TParametrosDiarioTce
{
    // The line counter of the entry that follows lines without entry number
    // (SEQ_SAGRES 0) starts again at 1; off, it counts on from those lines.
    bool sequencialReiniciaAposLancamentoZero = false;
    TNumeracaoLancamentos numeracaoLancamentos = TNumeracaoLancamentos::PorAutoma;
    // The closing events ("8.13-22", "8.13-23", "8.13-24").
    QStringList eventosEncerramento = EventosEncerramentoPadrao();
    TParametrosContaCorrente contaCorrente;

    // The initial load also takes the class-'2' opening lines of event 0.I.0001,
    // in the journal and in the movements.
    bool inicialComAberturaClasse2 = false;
    // The closing load keeps the accounts 62213 (off: left out of the journal and
    // the movements).
    bool encerramentoComContas62213 = false;
    // The closing load's journal takes only the lines dated in December of the
    // exercise (off: every line of class 30 and above, whatever its date).
    bool encerramentoSoDezembro = false;
    // At detail level "M" every budget reallocation (event 10.R.009) stays out of the
    // journal and the movements (lines without event stay in), the 9.14-03 changes of
    // every decree (not only those of element changes) are left out of the closing
    // load, and the balance counts a reallocation only in the months before
    // CADCLI.ZOVEV_REMANEJAMENTO (never when it is empty). Off: only the element
    // changes ("ALTER. ELEMENTO") are left out.
    bool remanejamentosPorMes = false;
    // December's monthly load: the entity's closing-event lines leave the entries they
    // share with other lines, one new entry per date.
    bool eventosEncerramentoEmLancamentoProprio = false;
    // The initial load joins each fund source's last unbalanced entry of the eleven
    // control balances (class '1') to its first one.
    bool unirSaldosControleInicial = false;
    // The monthly load fills the registration year (ANO_DOC) of its active-debt lines
    // (tags 51 to 54) from the debt registers and the contract type of its contract
    // lines from the contracts.
    bool anoDocDividaAtiva = false;
    bool tipoContratoDoCadastro = false;
    // The loads whose entry numbers are closed up without gaps before the journal is read.
    QStringList cargasRenumeradas = CargasRenumeradasPadrao();
    // The movements: one select per chart level (no level conditions) joined by
    // UNION ALL, the first row of an account, type and date of one entity kept and
    // another entity's amounts added to it; off, the level conditions and UNION.
    bool movimentoPrimeiraLinhaPorChave = false;
    // The movements of the list's exercise keep the accounts of the court's list only.
    bool movimentoFiltraElenco = true;
    // The movement type the closing load must send, as its finding names it.
    QString tipoEncerramentoExigido = QStringLiteral("3-Encerramento do Exercício");
    // Entity "0" sends every entity in the movements and the balances, as the journal
    // does (off: the entity 0 itself, which has no lines).
    bool entidadeZeroTodasNoMovimentoESaldo = true;
    // The initial load compares each programme's accumulated balance on the 511 and 611
    // accounts (the finding ".0000" "Validacao ORC67-10"; off: no comparison).
    bool verificaSaldoProgramas511e611 = true;
    // Every journal line with a revenue code and a revenue card checks that the sources 01
    // and 02 go with the education (MDE) and health (ASPS) base revenues only (the
    // findings ".0001" "Validacao REC17-03" and "REC17-01"; off: no check).
    bool verificaFonteReceitaMdeAsps = true;
    // The MOVIMENTO_CONTA_CONTABIL_ZOVEV fields in file order (LayoutMovimentoContaContabil(true)
    // names them ECTCE_Codigo, MCC_Data, TMC_Codigo, MCC_ValorDebito and MCC_ValorCredito);
    // empty gives the current layout, the names in capitals.
    QList<PacketField> layoutMovimento;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("sequencialReiniciaAposLancamentoZero", &TParametrosDiarioTce::sequencialReiniciaAposLancamentoZero);
        v("numeracaoLancamentos", &TParametrosDiarioTce::numeracaoLancamentos);
        v("eventosEncerramento", &TParametrosDiarioTce::eventosEncerramento);
        v("contaCorrente", &TParametrosDiarioTce::contaCorrente);
        v("inicialComAberturaClasse2", &TParametrosDiarioTce::inicialComAberturaClasse2);
        v("encerramentoComContas62213", &TParametrosDiarioTce::encerramentoComContas62213);
        v("encerramentoSoDezembro", &TParametrosDiarioTce::encerramentoSoDezembro);
        v("remanejamentosPorMes", &TParametrosDiarioTce::remanejamentosPorMes);
        v("eventosEncerramentoEmLancamentoProprio", &TParametrosDiarioTce::eventosEncerramentoEmLancamentoProprio);
        v("unirSaldosControleInicial", &TParametrosDiarioTce::unirSaldosControleInicial);
        v("anoDocDividaAtiva", &TParametrosDiarioTce::anoDocDividaAtiva);
        v("tipoContratoDoCadastro", &TParametrosDiarioTce::tipoContratoDoCadastro);
        v("cargasRenumeradas", &TParametrosDiarioTce::cargasRenumeradas);
        v("movimentoPrimeiraLinhaPorChave", &TParametrosDiarioTce::movimentoPrimeiraLinhaPorChave);
        v("movimentoFiltraElenco", &TParametrosDiarioTce::movimentoFiltraElenco);
        v("tipoEncerramentoExigido", &TParametrosDiarioTce::tipoEncerramentoExigido);
        v("entidadeZeroTodasNoMovimentoESaldo", &TParametrosDiarioTce::entidadeZeroTodasNoMovimentoESaldo);
        v("verificaSaldoProgramas511e611", &TParametrosDiarioTce::verificaSaldoProgramas511e611);
        v("verificaFonteReceitaMdeAsps", &TParametrosDiarioTce::verificaFonteReceitaMdeAsps);
        v("layoutMovimento", &TParametrosDiarioTce::layoutMovimento);
    }

    bool operator==(const TParametrosDiarioTce&) const = default;
};

// What differs by layout year.
struct TParametrosContabil
{
    // The court's revenue catalogue read by the journal, and the title of the
    // warning when it cannot be read.
    QString tabelaEspecificacaoReceita;
    QString tituloEspecificacaoReceita;
    // The court's list of accounts that filters the movement file of the
    // exercise `exercicioElenco` only (other exercises send every account).
    QString tabelaElenco;
    QString tituloElenco;
    QString exercicioElenco;
    TParametrosDiarioTce diario;
};
// The names of a layout year ("ESPECIFICACAO_RECEITA_2026", "ELENCO_ZIDUZE_ZOVEV_2026", ...).
TParametrosContabil ParametrosContabilDoAno(int ano);
