#pragma once
// The current account of a journal line (LCDTCE_ContaCorrente of
// LANCAMENTO_CONTABIL_DIARIO_TCE): the detail of the line's account as parts
// joined by "|" — allocation, fund source, bank account, supplier, revenue
// code, contract, asset ... — chosen by the account's tag in the court chart
// (CONPLA_TCE.TAG).
//
// How the journal writer uses it (contacorrentedodiario.h, the part the journal
// includes): its main query takes the columns SqlFonteDotacao, SqlIndicadorUsoLinha
// and SqlDespesaMdeAsps, and once per run, after its own per-run reads and with the
// revenue table of the tables' year loaded (or left closed), before its row loop:
//       const TMontadorContaCorrente contaCorrente =
//           MontadorContaCorrenteDoDiario(m, lei, dtLei, cnpj, categorias, receitas, parametros);
//   which reads each key once a run (TConsultasContaCorrenteFb) and builds
//   (TContaCorrente, ContextoContaCorrente, SinkDoModulo); then for every row of its
//   main query (Geral()), as step 4 of the row:
//       const QString cc = contaCorrente(m.Geral()); // Montar(LinhaContaCorrente(...))
//       FormatarCampo("S", cc, campo, 255);
// The line's findings go to the run log under m.Arquivo().tag; none stops the line or the file.
// The reads answer for the line's own entity (UG) and the open partition.
#include "generation/escritores/comum.h"
#include "generation/escritores/contacorrentedodiario.h"
#include "generation/escritores/parametros_contacorrentedodiario.h"
#include "generation/framework/registroescritores.h"
#include "generation/framework/fonterecurso.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

// ---- The line ---------------------------------------------------------------

// The columns of the journal's main query that the current account reads, by
// the names the query gives them (the query's `sequencia` and `SEQUENCIA` are
// the same column). Values are texts as the row renders them; NULL is "".
struct TLinhaContaCorrente
{
    QString SEQUENCIA, IE, EMPRESA, SEQ_SAGRES, MCC_VALORDEBITO, MCC_VALORCREDITO, ECTCE_CODIGO, TAG, especific, ENT_CODIGO,
        DOT_CODIGORESUMIDO, DESTREC_CODIGO, NDESP_CODIGO, CTEC_CODIGO, NDESP_CODIGO2, MDAP_CODIGO, ELDE_CODIGO, ESPRC_CODIGO,
        FICHA_REC, FN_CODIGO, SFN_CODIGO, PRG_CODIGO, PRAT_NUMERO, PPA_EXERCICIO, EXERC_COMPET, DRGRP_CODIGO, DRESP_CODIGO,
        forn_tipo, CG_IDENTIFICACAO, BCO_CODIGO, AGN_CODIGO, AGENCIA_XML, CCBCO_NUMERO, CCBCO_DIG, CCBCO_TIPO, NDOC, ANO_DOC,
        ORG_CODIGO, UNOR_CODIGO, IMOV_MATRICULA, MOV_NUMRP, GRUPO_PAT, CHAPA_PAT, ANO_CONTRATO, CONT_NUMERO, CONTRATO_XML,
        CONT_NUMADITIVO, ANO_CONTRATO_ADIT, CONT_TIPO, CONV_NUMERO, ANO_CONV, CONV_NUMADITIVO, CONVENIO_ADIT_ANO,
        PGTODOC_NUMDOCUMENTO, PGTODOC_TIPODOCUMENTO, PGTO_NUMERO, EMPOP_CODIGO, EMPOP_ANO, COD_TCE, CODIGO_PAT,
        ORGAORECEBEDOR, ORGAOCONCESSOR, BALCO, DESALD, CODDIVIDA_FUNDADA, PKEMP, MES, NDOC_TIPO, TIPO_MOV, NUMLIQ, EVENTO,
        NUMEROATO, DECRETO, DECRETO_DATA, TIPO_ALTERACAO_LOA, TIPO_RECURSO, DECRETO_TIPOALT, ZOVEV_NIVELDETALHA,
        DESPESA_MDE_ASPS, DIVIDACONSOLIDADA, MODALIDADE_BAIXA_DIVIDA_ATIVA, DRIDS_CODIGO;
    // Record number of the row in the main query (the findings' line).
    int registro = 0;
};

// The column names above, in the order the journal's main query gives them.
const QStringList& ColunasLinhaContaCorrente();
// The current row of the main query. A column the query lacks reads as "".
TLinhaContaCorrente LinhaContaCorrente(const TConsultaGeral& cds);
// The same for every row of a query: each column is found by its name once for the query
// in hand (again when another query is opened on `cds`), not on every row.
class TLeitorLinhaContaCorrente
{
public:
    TLinhaContaCorrente Ler(const TConsultaGeral& cds);
    // Whether the current row's TAG is blank (or missing): its current account is "" whatever
    // its other columns hold, and they need not be read.
    bool SemTag(const TConsultaGeral& cds);

private:
    void acharColunas(const TConsultaGeral& cds);

    const TConsultaGeral* m_cds = nullptr;
    quint64 m_abertura = 0;
    QList<int> m_colunas; // by ColunasLinhaContaCorrente, -1 for a column the query lacks
    int m_tag = -1;       // TAG's place in m_colunas
};

// ---- The database reads -----------------------------------------------------

// Budget change of a DESALD line with its decree (R1; R2 adds the resource type).
struct TAlteracaoOrcamentaria
{
    QString ANOLEI, LEI, ANODECRETO, DECRETO, TIPOALTERACAO, ALTLOA_TipoRecursos;
};
// Bank columns of a ledger line, as BANCO takes them.
struct TContaBancariaLinha
{
    QString BCO_CODIGO, AGN_CODIGO, AGENCIA_XML, CCBCO_NUMERO, CCBCO_DIG, CCBCO_TIPO;
};
struct TOrgaoUnidade
{
    QString ORG_CODIGO, UNOR_CODIGO;
};

// The small reads of the current account. Each answers for the line's own
// entity and the open partition; std::nullopt is "no row".
class IConsultasContaCorrente
{
public:
    virtual ~IConsultasContaCorrente() = default;
    // DESPES.CATEC_ANT2 of the entity's commitment `numero` carried over from `anoResto`.
    virtual std::optional<QString> CategoriaAnterior(const QString& entidade, const QString& numero, const QString& anoResto)
        = 0;
    // DESPES.DESDOBRO of the entity's commitment PKEMP.
    virtual std::optional<QString> Desdobramento(const QString& entidade, const QString& pkemp) = 0;
    // RECTAB.CODRE_ORIGEM of the revenue account CODRE (dotted).
    virtual std::optional<QString> CodigoOrigemReceita(const QString& codre) = 0;
    // The budget change NLANC with its decree: R1, and R2 (which needs the budget line).
    virtual std::optional<TAlteracaoOrcamentaria> AlteracaoR1(const QString& desald) = 0;
    virtual std::optional<TAlteracaoOrcamentaria> AlteracaoR2(const QString& desald) = 0;
    // PT_CADPAT.SEQ_TCE (not blank) of the asset group/plate.
    virtual std::optional<QString> SequenciaBemTce(const QString& grupo, const QString& chapa) = 0;
    // CADOBRA.COD_GEOOBRA of the public work (a row with an empty code is "").
    virtual std::optional<QString> CodigoGeoObra(const QString& numero, const QString& ano) = 0;
    // The bank of the other side of a transfer document: the entity's first line
    // (lowest SEQUENCIA) of an account 1... with that NDOC on the credit side
    // (`ladoCredito`) or on the debit side.
    virtual std::optional<TContaBancariaLinha> ContrapartidaTransferencia(const QString& entidade, const QString& ndoc,
                                                                          bool ladoCredito)
        = 0;
    // Organ and unit of the entity's commitment, by its key or by number and year.
    virtual std::optional<TOrgaoUnidade> OrgaoEmpenhoPorChave(const QString& entidade, const QString& pkemp,
                                                              TLocalEmpenho local = TLocalEmpenho::TceSenaoAnterior)
        = 0;
    virtual std::optional<TOrgaoUnidade> OrgaoEmpenhoPorNumero(const QString& entidade, const QString& nempg,
                                                               const QString& ano,
                                                               TLocalEmpenho local = TLocalEmpenho::TceSenaoAnterior)
        = 0;
};

// The reads on the exercise database, each key read once per run (the answers
// are kept for the run). Row values are bound parameters; a key that cannot be
// the column's number (an "TR..." document as a commitment number) is "no row".
class TConsultasContaCorrenteFb : public IConsultasContaCorrente
{
public:
    using FiltroParticao = std::function<QString(const QString& alias)>;
    // `porChaveNatural`: a change reaches its decree and a commitment or change its
    // budget line by natural key (the year's policy juncoesPorChaveNatural).
    TConsultasContaCorrenteFb(IBaseGeracao& base, FiltroParticao filtraDB, bool porChaveNatural = false);
    explicit TConsultasContaCorrenteFb(TServicosEscrita& modulo);

    std::optional<QString> CategoriaAnterior(const QString& entidade, const QString& numero, const QString& anoResto) override;
    std::optional<QString> Desdobramento(const QString& entidade, const QString& pkemp) override;
    std::optional<QString> CodigoOrigemReceita(const QString& codre) override;
    std::optional<TAlteracaoOrcamentaria> AlteracaoR1(const QString& desald) override;
    std::optional<TAlteracaoOrcamentaria> AlteracaoR2(const QString& desald) override;
    std::optional<QString> SequenciaBemTce(const QString& grupo, const QString& chapa) override;
    std::optional<QString> CodigoGeoObra(const QString& numero, const QString& ano) override;
    std::optional<TContaBancariaLinha> ContrapartidaTransferencia(const QString& entidade, const QString& ndoc,
                                                                  bool ladoCredito) override;
    std::optional<TOrgaoUnidade> OrgaoEmpenhoPorChave(const QString& entidade, const QString& pkemp,
                                                      TLocalEmpenho local = TLocalEmpenho::TceSenaoAnterior) override;
    std::optional<TOrgaoUnidade> OrgaoEmpenhoPorNumero(const QString& entidade, const QString& nempg, const QString& ano,
                                                       TLocalEmpenho local = TLocalEmpenho::TceSenaoAnterior) override;

private:
    TResultadoConsulta consultar(const QString& sql, const QVariantList& parametros);

    IBaseGeracao& m_base;
    FiltroParticao m_filtraDB;
    bool m_porChaveNatural = false;
    // The module whose file in hand may hold the entity's commitments read before its lines.
    TServicosEscrita* m_servicos = nullptr;
    QHash<QString, std::optional<QString>> m_categorias, m_desdobros, m_receitas, m_bens, m_obras;
    QHash<QString, std::optional<TAlteracaoOrcamentaria>> m_r1, m_r2;
    QHash<QString, std::optional<TContaBancariaLinha>> m_contrapartidas;
    QHash<QString, std::optional<TOrgaoUnidade>> m_orgaos;
    // Organ and unit of each of an entity's commitments by PKEMP, per location, read at once.
    QHash<QString, QHash<qint64, TOrgaoUnidade>> m_orgaosPorChave;
};

// ---- The run's settings and the findings ---------------------------------------

// What the current account reads once per run.
struct TContextoContaCorrente
{
    QString Ano, Mes;                       // the run's _Ano and _Mes
    QString CkZeroADireitaNaUnidade;        // "S": unit code with "0" on the right
    QString CkZeroAEsquerdaNaContaBancaria; // "S": agency and account zero-filled
    QString CkNumeroBemMovelDiferenciado;   // "S": tag 21 from the asset number's kind
    QString vsZOVEV_Contrato;               // "D": contract number from CONTRATO_XML
    TFonteRecurso fonte;                    // the year's source of resources
    QString CnpjEntidade;                   // CNPJ_ENTIDADE, "99.999.999/9999-99"
    QString LeiOrcamento, DtLeiOrcamento;   // PARAMORC LEI and the DTLEI text
    bool FlagCategoriasAnteriores = false;
    bool FlagReceitasATraduzir = false;
    // The court form of a revenue code checked against the revenue table
    // (TDmArqs::LocalizarReceita, which records its own warning "RECEITA").
    std::function<QString(const QString&)> LocalizarReceita;
    TParametrosContaCorrente parametros;
};

// The per-run context from the module's options; the rest is the writer's reads.
TContextoContaCorrente ContextoContaCorrente(TServicosEscrita& modulo, const QString& lei, const QString& dtLei,
                                             const QString& cnpjEntidade, bool flagCategoriasAnteriores,
                                             bool flagReceitasATraduzir, const TParametrosContaCorrente& parametros = {});

// A finding: code, title, kind ("E" error, "A" warning), problem, hint, record number.
using TSinkOcorrencia = std::function<void(const QString& codigo, const QString& titulo, const QString& tipo,
                                           const QString& problema, const QString& solucao, int registro)>;
// Findings to the module's run log, under the file in hand (TDmArqs::Arq).
TSinkOcorrencia SinkDoModulo(TServicosEscrita& modulo);

// ---- Building blocks (functions of the line) ------------------------------------

QString DestinoRecurso(const TLinhaContaCorrente& l, const TFonteRecurso& fonte = {});
// The source key; `codigoComoGravado`: the fund code as the line keeps it, not filled to the year's width.
QString FonteRecurso(const TLinhaContaCorrente& l, const TFonteRecurso& fonte = {}, bool codigoComoGravado = false);
QString DocumentoLinha(const TLinhaContaCorrente& l);
QString BancoLinha(const TContaBancariaLinha& conta, const QString& ckZeroAEsquerdaNaContaBancaria);
QString PessoaLinha(const TLinhaContaCorrente& l);
QString ReceitaCurta(const QString& receitaBase);
QString ReceitaLonga(const QString& receitaBase);
QString BimestreDoMes(const QString& mes);
// Act number as "NNNNN/AAAA". An act without a "/" or without digits on a side
// gives "00000/0000" with `valido` false.
QString FormatarNumeroAno(const QString& texto, bool* valido = nullptr);
// Change-type mappings of TIPOALTERACAO: T1 (AteDoze) and T2 (SoDez); each tag
// takes its own by the year's parameters.
QString MapearTipoAlteracaoT1(const QString& tipo);
QString MapearTipoAlteracaoT2(const QString& tipo);
QString MapearTipoAlteracao(TMapeamentoTipoAlteracao mapeamento, const QString& tipo);

// ---- The composition ------------------------------------------------------------

class TContaCorrente
{
public:
    TContaCorrente(TContextoContaCorrente contexto, IConsultasContaCorrente& consultas, TSinkOcorrencia sink);
    // The line's current account ("" for an empty tag, a tag that is not a number
    // or a tag without a rule — the last two with a warning).
    QString Montar(const TLinhaContaCorrente& linha);

private:
    TContextoContaCorrente m_contexto;
    IConsultasContaCorrente& m_consultas;
    TSinkOcorrencia m_sink;
};
