#pragma once
// What differs between the layout years in the shared machinery, one value per
// year. Every difference is a field here, read where it matters, so the
// framework is never copied per year.
#include "generation/framework/condicoesrun.h"
#include "generation/framework/fonterecurso.h"

#include <QString>

// How VerificarLei reads a law number and words its findings.
struct TVerificacaoLei
{
    // A number longer than five characters: its last five are looked up (true),
    // or the whole number, padded to five, as the record gives it (false).
    bool cortaNumero = true;
    // The "Tipo:" of the unregistered-law warning: the natures as looked up,
    // each quoted ('05','06') (true), or the caller's text unchanged (false).
    bool naturezasCitadas = true;
    // Hint of a plan law without number or year; empty: the current one.
    QString dicaLeiPpaAusente;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("cortaNumero", &TVerificacaoLei::cortaNumero);
        v("naturezasCitadas", &TVerificacaoLei::naturezasCitadas);
        v("dicaLeiPpaAusente", &TVerificacaoLei::dicaLeiPpaAusente);
    }

    bool operator==(const TVerificacaoLei&) const = default;
};

// Where the plan module of the exercise keeps its programmes, actions, goals and
// laws: the plan tables (PLA_PPA*, AUTORCAM), or the register of the older plan
// module (PPA_CADASTRO with PPA_PROGRAMA, PPA_ACOES, PPA_ACAOALT, PPA_METAS and
// its laws under MODULO 'PPA'/'LDO', TIPO_LANC 'NV'). The plan, budget-structure
// and strategic-plan writers read the plan from the source the year names.
enum class TFontePlano {
    TabelasPlano,
    CadastroPpa,
};

// When an agreement counts as one without amendments (the principal's number and
// nature "1" wherever it is numbered): none of its amendment rows has a term; the first
// of its rows (by key, the one entered first) has none; it has no amendment row at all
// (a row without a term in force is then an amendment without number).
enum class TConvenioSemAditivo {
    NenhumaLinhaComTermo,
    PrimeiraLinhaSemTermo,
    SemLinha,
};

struct TPoliticaAno
{
    int ano = 0; // layout year

    // The run's date window from the record's month and year.
    TJanelaDatas (*janelaDatas)(const QString& mes, const QString& ano) = &MontarJanelaDatas;

    // Where attachments come from. The INTEGRACAO row 'DB_ANEXOS'/'INTEGRADO'
    // counts from exercise `anoMinimoDbAnexos` on, the 'FLUXO'/'INTEGRADO' row
    // from `anoMinimoFluxo` on (exercise texts compared as text); an empty text
    // means the row never counts, and a year with both empty reads the
    // database's BLOB columns only.
    QString anoMinimoDbAnexos;
    QString anoMinimoFluxo;

    // Whether the writers restrict their queries to the database partition.
    bool filtraParticao = true;

    // Year in the names of the court's yearly reference tables
    // ("ESPECIFICACAO_RECEITA_<year>"); 0: the layout year.
    int anoTabelasReferencia = 0;

    // The cut-off date of a load (DefinirDataCorteCarga).
    QString (*dataCorteCarga)(const QString& tipoArq, const QString& ano, const QString& dataMovDiario, const QString& atual)
        = &DataCorteCarga;

    TVerificacaoLei verificacaoLei;

    // The plan source of the year's exercises.
    TFontePlano fontePlano = TFontePlano::TabelasPlano;

    // Whether the run takes the option record's DtEdital (the bids' date from
    // the notice's publication); off, the option is never "S".
    bool leDataEdital = true;

    // Whether the families join a row to its parent by the parent's natural key
    // within the partition (juncoes.h) instead of the surrogate FK_/PK_ link the
    // accounting product fills from the 2023 layout on.
    bool juncoesPorChaveNatural = false;

    // A court reference table the court program's folder lacks, or that cannot be
    // read: the run ends with the error naming table and folder (true), or each
    // file that reads it records its ".0000" warning and goes on without it (false).
    bool tabelaAusenteEncerraRodada = false;
    // ANÁLISE.00002 (the revenue schedule's total against the budget's): the
    // instruction "Recalcular o Cronograma de Receita" as the problem and the two
    // totals as the hint (true), or the totals as the problem and the
    // instruction as the hint (false).
    bool totalReceitaInstrucaoNoProblema = false;

    // An amendment's contract or amendment number (FormatarNumeroContrato) with
    // anything but digits and blanks before its "/" counts as not given: warning
    // CONTRATO.ADITIVO.00001 and the number left empty. Off, it is written as it
    // stands.
    bool numeroContratoSoDigitos = false;
    // An amendment's agreement number or amendment part (FormatarNumeroConvenio) is read as
    // a number: a zero one, or one with anything but digits or beyond the 32-bit integer, is
    // not given (CONVÊNIO.ADITIVO.00001, left empty), so is the agreement's blank number. Off,
    // a part of eleven characters is written as it stands, eleven zeros too, and only a
    // longer part is read: a zero one reported, any other left empty.
    bool numeroConvenioSoDigitos = false;
    // When an agreement counts as without amendments (TConvenioSemAditivo): its first
    // amendment row, the one entered first, decides.
    TConvenioSemAditivo convenioSemAditivo = TConvenioSemAditivo::PrimeiraLinhaSemTermo;

    // State image of a finished file with errors in the form's list
    // (IProgressoGeracao::Imagem): 0, the error image, in every layout.
    int imagemErroLista = 0;

    // The project/activity's court number follows the run's option
    // ZeroADireitaNoProjetoAtividade (ProjetoAtividadePelaOpcao, comum.h) instead
    // of the number the accounting product keeps for the court.
    bool projetoAtividadePelaOpcao = false;

    // A bid item's lot number (BuscaLoteLicitacao) is the digits of the lot's text read as
    // a number ("Lote 03" is 3, a text without digits 0), without findings; off, a blank lot
    // or one with letters is reported and left empty.
    bool loteSomenteDigitos = false;
    // A blank lot of a bid judged by lot is lot 0, still reported as
    // BuscaLoteLicitacao.00001, and the items' file asks the lookup for it too; off,
    // the lookup leaves it empty (and the items' file sends 0 without asking).
    bool loteEmBrancoZero = false;
    // A bid without item rows in the partition is judged by lot in the lot lookup
    // (PLIC_LoteItem "1", the row's lot text giving its number), as is one whose first
    // item has a lot; off, it is judged item by item (lot "0") unless the caller asks.
    bool loteSemItensPorLote = false;

    // The bids of an immediate-send run: those of the send date not yet marked
    // sent (CADLIC.ENVIOTCE other than 'S') (true), or every bid of the send date,
    // whatever its mark (false). The bid files and the registry files of the
    // bids' suppliers read the same choice (CondicaoLicitacoesDaRodada).
    bool licitacoesSoNaoEnviadas = true;
    // After an immediate-send load the bids of the send date are marked sent
    // (ENVIOTCE 'S', with the bid triggers switched off around it) (true); off,
    // the run writes nothing back to the bids.
    bool marcaLicitacoesEnviadas = true;

    // How the families write a source of resources (fonterecurso.h): the use
    // indicator, the widths of the source code (DRESP) and the destination, the description of
    // the all-nines destination. The default is the 2022-2026 source.
    TFonteRecurso fonteRecurso;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("ano", &TPoliticaAno::ano);
        v("janelaDatas", &TPoliticaAno::janelaDatas);
        v("anoMinimoDbAnexos", &TPoliticaAno::anoMinimoDbAnexos);
        v("anoMinimoFluxo", &TPoliticaAno::anoMinimoFluxo);
        v("filtraParticao", &TPoliticaAno::filtraParticao);
        v("anoTabelasReferencia", &TPoliticaAno::anoTabelasReferencia);
        v("dataCorteCarga", &TPoliticaAno::dataCorteCarga);
        v("verificacaoLei", &TPoliticaAno::verificacaoLei);
        v("fontePlano", &TPoliticaAno::fontePlano);
        v("leDataEdital", &TPoliticaAno::leDataEdital);
        v("juncoesPorChaveNatural", &TPoliticaAno::juncoesPorChaveNatural);
        v("tabelaAusenteEncerraRodada", &TPoliticaAno::tabelaAusenteEncerraRodada);
        v("totalReceitaInstrucaoNoProblema", &TPoliticaAno::totalReceitaInstrucaoNoProblema);
        v("numeroContratoSoDigitos", &TPoliticaAno::numeroContratoSoDigitos);
        v("numeroConvenioSoDigitos", &TPoliticaAno::numeroConvenioSoDigitos);
        v("convenioSemAditivo", &TPoliticaAno::convenioSemAditivo);
        v("imagemErroLista", &TPoliticaAno::imagemErroLista);
        v("projetoAtividadePelaOpcao", &TPoliticaAno::projetoAtividadePelaOpcao);
        v("loteSomenteDigitos", &TPoliticaAno::loteSomenteDigitos);
        v("loteEmBrancoZero", &TPoliticaAno::loteEmBrancoZero);
        v("loteSemItensPorLote", &TPoliticaAno::loteSemItensPorLote);
        v("licitacoesSoNaoEnviadas", &TPoliticaAno::licitacoesSoNaoEnviadas);
        v("marcaLicitacoesEnviadas", &TPoliticaAno::marcaLicitacoesEnviadas);
        v("fonteRecurso", &TPoliticaAno::fonteRecurso);
    }

    bool operator==(const TPoliticaAno&) const = default;
};

// The year reads its plan from the register of the older plan module.
inline bool PlanoNoCadastroPpa(const TPoliticaAno& p)
{
    return p.fontePlano == TFontePlano::CadastroPpa;
}
