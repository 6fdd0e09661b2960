#pragma once
// The planning files of the multi-year plan and the budget guidelines: PPA (the
// goals of every plan action for each plan year) and LDO (the first-year goals
// of the same actions). The planning load sends the plan as approved; the
// monthly load the actions the month's laws touched, with zero goals.
#include "generation/framework/dmarqs.h"

#include <QStringList>
#include <QVariantList>

#include <optional>

// Where the annexes of the guidelines law take their law from.
enum class TLeiAnexosLdo {
    // Checked against the court's register (VERIF.LEI findings).
    Verificada,
    // As the plan register keeps it, unchecked: the fiscal goals take its digits
    // as a number of five (the last five), refusing a law without digits
    // (LDO_AMF_META_FISCAL.00002) or above the layout's limit
    // (`limiteLeiMetaFiscal`; .00001, its text naming 999999), no file and the
    // run goes on; the other annexes take the number zero-filled to five, never
    // cut.
    DoCadastro,
    // The same, the .00001 text naming 99999.
    DoCadastroAvisoCincoNoves,
};

// Where the revenue waivers and their compensations come from.
enum class TFonteRenunciaLdo {
    // The plan module's annex table LDO_RENUNCIA of the exercise (COD, VANO1,
    // TRIBUTO, VALCOMPE, COMPE).
    Tabela,
    // The packet LDORENUNCIA.XML the user puts in the run's folder: one waiver a
    // row, numbered by its position (vano1, TRIBUTO, COMPE); the compensation's
    // amount is the COMPE text read as a Brazilian decimal.
    PacoteDaPasta,
};

// How the annexes of the guidelines law read their goal lines and their law.
struct TParametrosAnexosLdo {
    // Every goal type takes the annex's line 1 (LDO_META and LDO_COMPARADA of
    // COD 1), its amounts under each goal type 1 to 5; off: each goal type its
    // own line (1, 8, 20, 25, 24) and the compared goals line 8.
    bool metasDaLinhaUm = false;
    TLeiAnexosLdo lei = TLeiAnexosLdo::Verificada;
    // The largest law number the fiscal goals send (the law as the register
    // keeps it): 999999 keeps the last five digits of a six-digit law; 99999
    // refuses every law that does not fit the five digits of the field.
    qint64 limiteLeiMetaFiscal = 999999;
    TFonteRenunciaLdo fonteRenuncia = TFonteRenunciaLdo::Tabela;
    // The compensation findings (LDO_AMF_COMPENSACAO.00001 and .00002) name the LDO
    // law's row of the law query (1; 0 without a law), the waivers being read
    // beside it; off, the waiver's position among the year's waivers.
    bool compensacaoNaLinhaDaLei = false;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("metasDaLinhaUm", &TParametrosAnexosLdo::metasDaLinhaUm);
        v("lei", &TParametrosAnexosLdo::lei);
        v("limiteLeiMetaFiscal", &TParametrosAnexosLdo::limiteLeiMetaFiscal);
        v("fonteRenuncia", &TParametrosAnexosLdo::fonteRenuncia);
        v("compensacaoNaLinhaDaLei", &TParametrosAnexosLdo::compensacaoNaLinhaDaLei);
    }

    bool operator==(const TParametrosAnexosLdo&) const = default;
};

// How the strategic plan's files (planoestrategico.h) read the plan module of
// the exercises before 2026.
struct TParametrosPlanoEstrategico {
    // The goals' follow-up (PLANO_ESTRAT_META_ACOMPANHAM): empty, the goals in
    // force at the exercise's end (PPA_LISTA_METAS) with what they reached by
    // December (PPA_METAS_EXEC); else the column of PPA_METAS ("ANO1" to
    // "ANO4") that holds the exercise's plan year: the goals whose value there
    // is above zero, with that value.
    QString colunaMetaAcompanhamento;
    // With the plan register: December's goals, indicators and objectives are
    // those of every programme with a budget line of the partition, whatever
    // the line's registration year and the goal's or indicator's value (0 and
    // empty ones too); off, the lines registered in the exercise and, for goals
    // and indicators, a value above zero.
    bool acompanhamentoDeTodaLinha = false;
    // The objectives' follow-up names each evaluation report by its place in the
    // file: "PEOA_" + year + month + "_" + position (five digits) + ".PDF",
    // whatever court name the programme keeps; off, that court name, else the
    // objective's code in five digits.
    bool relatorioObjetivoPelaPosicao = false;
    // An objective without court name sends an empty name, with the warning
    // PLANO_ESTRAT_OBJET_ACOMPANHAM.00001; off, the name made of its code.
    bool relatorioSemNomeAvisado = false;
    // A goal followed with a zero quantity is still sent, with the warning
    // PLANO_ESTRAT_META_ACOMPANHAM.00001.
    bool avisoMetaAcompanhamentoZero = false;
    // The indicators' follow-up keeps to the budget lines registered in the
    // exercise and to the indicators above zero, also where
    // `acompanhamentoDeTodaLinha` takes every goal and objective.
    bool indicadorAcompanhamentoDoExercicio = false;
    // The monthly load's initiatives (PLANO_ESTRATEGICO_INICIATIVA) and
    // indicator-initiative pairs (PLANO_ESTRAT_INDIC_INIC) are the actions
    // whose own law is dated in the month, of a programme a later law included
    // (PPA_PROGRAMA.TIPO_LANC 'IN'); off, the initiatives by the month of their
    // law's change start (DTINIALT), both of an included programme or action.
    bool iniciativasDoProgramaIncluido = false;
    // The monthly load's INICIATIVA_PROJETO_ATIVIDADE lists only the actions a later
    // law included (PPA_ACOES.TIPO_LANC 'IN'); off, also the other actions of a
    // programme a later law included (PPA_PROGRAMA.TIPO_LANC 'IN').
    bool iniciativaProjetoSoAcaoIncluida = false;
    // The monthly load's goals (PLANO_ESTRATEGICO_META) and indicators
    // (PLANO_ESTRATEGICO_INDICADOR) are the goals whose own law (PPA_METAS.CODLEI)
    // is dated (DTLEI) in the month, of a programme with a new line; off, the
    // goals by the law of their programme's actions, of an included programme
    // or action, and the indicators by their programme's own law.
    bool metasPelaLeiDaMeta = false;
    // PLANO_ESTRATEGICO_INICIATIVA's INIC_Descricao loses its carriage returns and
    // line feeds; off, the text is sent as stored (its line breaks escaped in the
    // packet).
    bool iniciativaSemQuebrasDeLinha = true;
    // The goals' and the objectives' follow-ups (PLANO_ESTRAT_META_ACOMPANHAM,
    // PLANO_ESTRAT_OBJET_ACOMPANHAM) have a place in December's run only: any
    // other run leaves no file of theirs, not even an empty one when files
    // without records are asked for; off, they are finished without records
    // there, as the indicators' follow-up always is.
    bool acompanhamentoSoEmDezembro = true;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("colunaMetaAcompanhamento", &TParametrosPlanoEstrategico::colunaMetaAcompanhamento);
        v("acompanhamentoDeTodaLinha", &TParametrosPlanoEstrategico::acompanhamentoDeTodaLinha);
        v("relatorioObjetivoPelaPosicao", &TParametrosPlanoEstrategico::relatorioObjetivoPelaPosicao);
        v("relatorioSemNomeAvisado", &TParametrosPlanoEstrategico::relatorioSemNomeAvisado);
        v("avisoMetaAcompanhamentoZero", &TParametrosPlanoEstrategico::avisoMetaAcompanhamentoZero);
        v("indicadorAcompanhamentoDoExercicio", &TParametrosPlanoEstrategico::indicadorAcompanhamentoDoExercicio);
        v("iniciativasDoProgramaIncluido", &TParametrosPlanoEstrategico::iniciativasDoProgramaIncluido);
        v("iniciativaProjetoSoAcaoIncluida", &TParametrosPlanoEstrategico::iniciativaProjetoSoAcaoIncluida);
        v("metasPelaLeiDaMeta", &TParametrosPlanoEstrategico::metasPelaLeiDaMeta);
        v("iniciativaSemQuebrasDeLinha", &TParametrosPlanoEstrategico::iniciativaSemQuebrasDeLinha);
        v("acompanhamentoSoEmDezembro", &TParametrosPlanoEstrategico::acompanhamentoSoEmDezembro);
    }

    bool operator==(const TParametrosPlanoEstrategico&) const = default;
};

// How LDO.XML reads the plan module of the exercises before 2026 (the plan
// source CadastroPpa): the layouts that write it this way share one writer, and
// what one of them does otherwise is a field here.
struct TParametrosLdo {
    // PPA_PARAMETRO.LDO_ZERO "S" of the partition keeps every action the
    // guidelines take up, with all its values "0.00"; off, the parameter is not
    // read.
    bool ldoZeroParametro = false;
    // An action whose value and goal of the LDO's year (the law's plus the
    // alterations in force) are both 0 is left out in every load; off, in the
    // planning load only.
    bool testeZeroEmTodaCarga = false;
    // January's load takes the plan law's actions (NV) and those included (IN)
    // by a law in force, as the other months take the included and altered ones
    // (IN, AL); off, every month takes the included and altered ones.
    bool janeiroComoNovo = false;
    // The monthly load sends each action's value and goal of the LDO's year as
    // they stand on the month's last day (the plan's plus the alterations in
    // force); off, "0.00".
    bool valoresNaCargaMensal = false;
    // The plan module's alteration files (ALTERACAO_PPA, ALTERACAO_LDO) select the
    // inclusions and alterations alone: an exclusion ('EX'), which they never
    // write, is no row of their query and takes no record number from the rows
    // after it (their law findings); off, the exclusions are read and passed over.
    bool alteracoesSemExclusoes = false;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("ldoZeroParametro", &TParametrosLdo::ldoZeroParametro);
        v("testeZeroEmTodaCarga", &TParametrosLdo::testeZeroEmTodaCarga);
        v("janeiroComoNovo", &TParametrosLdo::janeiroComoNovo);
        v("valoresNaCargaMensal", &TParametrosLdo::valoresNaCargaMensal);
        v("alteracoesSemExclusoes", &TParametrosLdo::alteracoesSemExclusoes);
    }

    bool operator==(const TParametrosLdo&) const = default;
};

struct TParametrosPlanejamento {
    // The plan's four years as the layout writes them (PPA_Exercicio); the plan
    // ends on the last day of the last one.
    QStringList anosPlano;
    // The plan module is the year's plan source (TPoliticaAno::fontePlano); read
    // from the older module's register (PPA_CADASTRO, PPA_PROGRAMA, PPA_ACOES),
    // the plan file leaves out a year without financial or physical goal (with
    // its warning) instead of writing it.
    TParametrosAnexosLdo anexosLdo;
    TParametrosLdo ldo;
    TParametrosPlanoEstrategico planoEstrategico;

    bool operator==(const TParametrosPlanejamento&) const = default;
};

// Pieces of the plan's queries the PPA, LDO and strategic-plan files share.
// The court's action number of a TABPROJATIV row (alias): PROJATIV_TCE, else
// the first character of PROJATIV, "0" and its characters 2 to 4.
QString NumeroAcaoTce(const QString& alias);
// The court number of a plan action's project/activity (`acao`.PROJATIV) as a
// select-list expression: by the run's option ZeroADireitaNoProjetoAtividade
// where the year says so (TPoliticaAno::projetoAtividadePelaOpcao); otherwise
// the court code of its TABPROJATIV row (alias `cadastro`, may be missing),
// else the first character of the code, "0" and its characters 2 to 4.
QString NumeroProjetoAtividadePlano(const TDmArqs& m, const QString& cadastro, const QString& acao);
// The first approved law of a kind ('PPA', 'LDO') of the partition, as a column
// value: its number or the year of its date (`coluna` over alias L).
QString LeiAprovada(TDmArqs& m, const QString& tipo, const QString& coluna, QVariantList& parametros);
// " AND <coluna> NOT IN (...)": the programme was not brought by the plan's own
// laws (PPA or LDO) of the partition, so another law included it.
QString ProgramaForaDoPlano(const TDmArqs& m, const QString& coluna);

const QList<PacketField>& LayoutPpa();
const QList<PacketField>& LayoutLdo();

TEscritorTabela EscritorPpa(const TDmArqs& modulo, const TParametrosPlanejamento& parametros);
TEscritorTabela EscritorLdo(const TDmArqs& modulo, const TParametrosPlanejamento& parametros);

// LDO.XML from the plan module of the exercises before 2026 (PPA_CADASTRO,
// PPA_PROGRAMA, PPA_ACOES, PPA_ACAOALT): the plan's actions the guidelines law
// takes up, with the value and goal of the LDO's year in the planning load and
// zero values in the monthly one.
void GerarLdoCadastroPpa(TDmArqs& m, const TParametrosLdo& parametros);
// Which of the plan's four years (0-3) is the LDO's: the LDO's first year
// against that of the plan in force, both as the partition registered them; -1
// when the LDO year is outside the plan or there is no plan. `exercicioLdo`: the
// LDO's year (1900 without an LDO).
int AnoLdoNoPlano(TDmArqs& m, QString* exercicioLdo = nullptr);

// The month's load sends the alterations of the plan's goals made by the
// alteration laws: ALTERACAO_LDO for the first plan year, ALTERACAO_PPA for
// each of the four (`ppa`).
const QList<PacketField>& LayoutAlteracaoLdo();
const QList<PacketField>& LayoutAlteracaoPpa();
TEscritorTabela EscritorAlteracaoPlano(const TDmArqs& modulo, const TParametrosPlanejamento& parametros, bool ppa);

// The approved LDO law of the partition as "nnnnn/yyyy", checked against the
// court's register for the run's entity (nature 06); empty when there is none.
// Records the law's findings.
QString LeiLdoVerificada(TDmArqs& m);
// The approved LDO law of the partition as stored: its number and the year of
// its date; nothing when there is none.
struct TLeiLdo {
    QString lei, ano;
};
std::optional<TLeiLdo> LeiLdoAprovada(TDmArqs& m);

// The annexes of the guidelines law: fiscal goals, revenue waivers, their
// compensations and the fiscal risks (planning load).
const QList<PacketField>& LayoutLdoAmfMetaFiscal();
const QList<PacketField>& LayoutLdoAmfRenuncia();
const QList<PacketField>& LayoutLdoAmfCompensacao();
const QList<PacketField>& LayoutLdoArfPassivoRiscos();
void GerarLdoAmfMetaFiscal(TDmArqs& m, const TParametrosAnexosLdo& parametros);
void GerarLdoAmfRenuncia(TDmArqs& m, const TParametrosAnexosLdo& parametros);
void GerarLdoAmfCompensacao(TDmArqs& m, const TParametrosAnexosLdo& parametros);
void GerarLdoArfPassivoRiscos(TDmArqs& m, const TParametrosAnexosLdo& parametros);

// Registers PPA, LDO, the LDO annexes and the plan alterations under the layout
// year (the strategic plan files are a family of their own, planoestrategico.h).
void RegistrarEscritoresPlanejamento(TRegistroEscritores& registro, int ano, const TParametrosPlanejamento& parametros);
