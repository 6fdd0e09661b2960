/*
 * Generates the strategic plan files of the PPA and the PPA execution file.
 * RegistrarEscritoresPlanoEstrategico ties each file tag to a callback; when the callback runs, it
 * picks the run's plan source from fontes(), and a factory joins that source's query, a layout and
 * a row mapper into one TEscritorTabela. The two sources are the PLA_PPA* tables and the PPA_*
 * register, and their queries rename columns to the names the mappers read. The plan queries,
 * except the law file's, have a planning form for the whole plan and a monthly form for the
 * month's additions; the follow-up queries give rows only in December. PPA_EXECUCAO takes its own
 * path, from an exchange file on disk through gerarPpaExecucao, and the run's month, year, entity
 * and current row are shared through TDmArqs.
 */
#include "generation/escritores/planoestrategico.h"

#include "generation/escritores/comum.h"
#include "generation/escritores/fonteplano.h"
#include "generation/framework/exportaranexo.h"

#include "app/packet/packetreader.h"
#include "app/shared/funcoes.h"
#include "app/shared/pastas.h"
#include "generation/errogeracao.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/tipocarga.h"

#include <QFileInfo>
#include <QHash>

#include <initializer_list>
#include <utility>

namespace {

// ---- Findings ---------------------------------------------------------------

const QString DicaPpaExecucao = QStringLiteral("Menu Aplic > Lançamento Manual > 17 - PPA > Percentual Atualizado");

// The findings this code can raise, keyed by the codes passed to RegistrarAchado,
// RegistrarAchadoDeTitulo and TAnexo::codigoErro, so a code changed here must change at those
// calls too. In the goal hint, %1 and %2 stand for the two texts escritorMetaAcompanhamento
// passes, programme first and goal second.
const TTabelaAchados& AchadosPlano()
{
    static const TTabelaAchados tabela = {
        {QStringLiteral("PPA_EXECUCAO.00001"), QStringLiteral("ARQUIVO NÃO ENCONTRADO"), QStringLiteral("E"),
         DicaPpaExecucao},
        // The exchange file is there but cannot be read as a packet of its fields.
        {QStringLiteral("PPA_EXECUCAO.00002"), QStringLiteral("ARQUIVO INVÁLIDO"), QStringLiteral("E"),
         DicaPpaExecucao},
        {QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM.00001"), QStringLiteral("Quantidade no mês"), QStringLiteral("A"),
         QStringLiteral("Verifique em Módulo PPA > Programa: %1 alterar quantidades da Meta: %2")},
        {QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM.00001"), QStringLiteral("Nome do Arquivo PDF em branco"),
         QStringLiteral("A"), QStringLiteral("Completar em Configurações > Lançamentos Manuais > Relacionar PDF > Programas")},
    };
    return tabela;
}

// ---- Shared fragments ------------------------------------------------------

// The query of one strategic file from one plan source, built when the file
// is selected (`mensal`: the monthly load).
using TConsultaEstrategica = QString (*)(TDmArqs& m, bool mensal, const TParametrosPlanejamento& parametros,
                                         QVariantList& p);

// What the strategic files read differently from each plan source: each
// file's query, and where the objectives' evaluation report is kept (its
// table and the condition on the objective's code).
struct TFonteEstrategica {
    // fontes() fills these members by position, and they all have the same type. Swapping two of
    // them, or inserting one in the middle, still compiles but makes a file run another file's
    // query, so the order here and in both lists of fontes() must change together.
    TConsultaEstrategica planoPpa, objetivo, objetivoOrgao, iniciativa, iniciativaProjeto, meta, indicador,
        indicadorIniciativa, metaAcompanhamento, objetivoAcompanhamento, indicadorAcompanhamento;
    const char* tabelaRelatorio;
    // A condition with one `?`, which takes the PROGRAMA column of the objective follow-up's row.
    // That column and this condition must mean the same code: TP.PROGRAMA for PLA_PPAPROG, and
    // CODPROG, selected under the name PROGRAMA, for PPA_PROGRAMA.
    const char* chaveRelatorio;
};

// Defined after the queries, because it stores their addresses. It returns a static table, so a
// reference to it holds for the whole life of the program.
const TPorFontePlano<TFonteEstrategica>& fontes();

// Gives a writer the query of one file from the chosen source. The file is named by a pointer to
// member, so a factory says which query it wants, such as &TFonteEstrategica::meta, without
// knowing which of the two sources is in use.
void consultaDaFonte(TEscritorTabela& e, TConsultaEstrategica TFonteEstrategica::*consulta,
                     const TFonteEstrategica& fonte, bool mensal, const TParametrosPlanejamento& parametros)
{
    const TConsultaEstrategica montar = fonte.*consulta;
    // The callable holds its own copies of the function pointer, the load flag and the parameters.
    // It can therefore build the query later without the caller's `fonte` or `parametros`, and the
    // bound values land in the `p` it is given at that moment.
    definirConsulta(e, [montar, mensal, parametros](TDmArqs& m, QVariantList& p) -> QString {
        return montar(m, mensal, parametros, p);
    });
}

bool cargaMensal(const TDmArqs& m)
{
    return m.TipoArq_ == TiposCarga::CargaMensal;
}

// Goal and indicator codes: the last four characters of the key.
QString ultimos4(const TDmArqs& m, const char* campo)
{
    // The code fields of goals and indicators are four characters wide, while the key may be
    // longer: "123456" gives "3456", and "12" stays "12" because right(4) returns a shorter text
    // whole. The plan files and the follow-ups both go through here, which keeps the code of a
    // goal or indicator equal in the files that mention it.
    return texto(m, campo).trimmed().right(4);
}

// Formats a column of the current row as a value with two decimals. escritorMetaAcompanhamento
// compares this result with the text "0.00", so another number of decimals here would silence its
// warning.
QString v(const TDmArqs& m, const char* campo)
{
    return formatado(QStringLiteral("V"), texto(m, campo), 2);
}

// The monthly load sends what the month's laws added to the plan: actions
// (alias `acao`) of a law other than the PPA and the LDO, dated in the run's
// month of the exercise, with an addition movement, of a programme the plan's
// own laws did not bring. `programa` is the query's programme column.
QString juncoesEmenda(const QString& acao)
{
    // The joins run from the action to its law (EH) and to its movements (EJ), and condicaoEmenda
    // filters on both aliases, so the two fragments belong together. An action with several
    // movements is repeated once for each, which is why the queries passed to selecao use SELECT
    // DISTINCT.
    return QStringLiteral(" INNER JOIN AUTORCAM EH ON EH.PK_AUTORCAM = %1.FK_AUTORCAM"
                          " INNER JOIN PLA_PPAACOESDET EI ON EI.FK_PLA_PPAACOES = %1.PK_PLA_PPAACOES"
                          " INNER JOIN PLA_PPAACOESDETMOV EJ ON EJ.FK_PLA_PPAACOESDET = EI.PK_PLA_PPAACOESDET")
        .arg(acao);
}

QString condicaoEmenda(TDmArqs& m, const QString& acao, const QString& programa, QVariantList& p)
{
    // WHERE opens here, so this text must follow all the joins. Only the month test is handed `p`;
    // the programme and partition conditions add text alone, and they are appended straight after
    // it as further conditions.
    return QStringLiteral(" WHERE EJ.TIPOMOV = 'A' AND EH.TIPOLEI NOT IN ('PPA', 'LDO') AND ")
           + condicaoMes(m, QStringLiteral("EH.DTLEI"), p) + ProgramaForaDoPlano(m, programa) + m.FiltraDB(acao);
}

// The selection of a strategic file: the whole plan of the partition (planning
// load) or the month's additions (monthly load), then the order.
QString selecao(TDmArqs& m, bool mensal, const QString& base, const QString& acao, const QString& programa,
                const QString& ordem, QVariantList& p)
{
    // Both branches supply their own WHERE, so `base` must end with its joins and carry no
    // condition. In the planning load `programa` is not used and nothing is added to `p`.
    const QString filtro = mensal ? juncoesEmenda(acao) + condicaoEmenda(m, acao, programa, p)
                                  : m.FiltraDB(acao, QStringLiteral("WHERE"));
    // `ordem` holds positions in the select list, not names. With "2, 1" in objetivoTabelas the
    // rows go by programme and then by entity, so adding or moving a selected column means
    // revising the numbers as well.
    return base + filtro + QStringLiteral(" ORDER BY ") + ordem;
}

// The common start of the table writers: the tag, the layout and the entity filter switched on.
// Because of that filter, each query listed in fontes() selects an EMPRESA column, even where no
// mapper writes it to the file.
TEscritorTabela escritor(const QString& tag, QList<PacketField> campos)
{
    TEscritorTabela e;
    e.tag = tag;
    e.campos = std::move(campos);
    e.filtroEntidade = true;
    return e;
}

// One row, each field set by name.
void preencher(DataPacket& saida, std::initializer_list<std::pair<const char*, QString>> campos)
{
    // The index returned by appendRow addresses the sets that follow. A field missing from the
    // list is not set here at all, so the mappers name each field of their layout and pass an
    // empty text where the plan has no value, as they do for PESS_Matricula.
    const int r = saida.appendRow();
    for (const auto& [campo, valor] : campos)
        Definir(saida, r, campo, valor);
}

PacketField t(const char* nome, int largura)
{
    return {QString::fromLatin1(nome), PacketFieldType::String, largura};
}

// Values reach an integer field as text too, since preencher takes only strings: the month goes in
// as "12", and the type declared here belongs to the layout alone.
PacketField inteiro(const char* nome)
{
    return {QString::fromLatin1(nome), PacketFieldType::Integer};
}

} // namespace

// ---- Layouts ----------------------------------------------------------------

const QList<PacketField>& LayoutPlanoEstrategicoPpa()
{
    // The list is built on the first call and then shared by reference, as in the other layouts. A
    // writer takes its list by value, so what it does with its own copy leaves the layout as it
    // is. The names must match those the mapper passes to preencher.
    static const QList<PacketField> campos = {t("LEI_Numero", 10), inteiro("PLNEPPA_Tipo")};
    return campos;
}

// OBJ_Codigo holds the programme number in one plan source and the plan programme's CODPROG in the
// other, while PRG_Codigo holds the programme number in both. The two fields can therefore be
// equal or different depending on the source.
const QList<PacketField>& LayoutPlanoEstrategicoObjetivo()
{
    static const QList<PacketField> campos = {t("OBJ_Codigo", 4), t("OBJ_Descricao", 255), t("PRG_Codigo", 4)};
    return campos;
}

const QList<PacketField>& LayoutPlanoEstratObjetOrgao()
{
    static const QList<PacketField> campos = {t("OBJ_Codigo", 4), t("ORG_Codigo", 2)};
    return campos;
}

const QList<PacketField>& LayoutPlanoEstrategicoIniciativa()
{
    static const QList<PacketField> campos = {t("OBJ_Codigo", 4), t("INIC_Codigo", 4), t("INIC_Descricao", 255),
                                              t("PESS_Matricula", 10)};
    return campos;
}

const QList<PacketField>& LayoutIniciativaProjetoAtividade()
{
    static const QList<PacketField> campos = {t("PRAT_Numero", 5), t("PRG_Codigo", 4), t("OBJ_Codigo", 4),
                                              t("INIC_Codigo", 4)};
    return campos;
}

// META_Codigo is four characters wide, which is the reason ultimos4 cuts the goal's key.
// META_DataFinal is the same for all goals of a run, because it comes from the plan's years and
// not from the row.
const QList<PacketField>& LayoutPlanoEstrategicoMeta()
{
    static const QList<PacketField> campos = {t("OBJ_Codigo", 4), t("META_Codigo", 4), t("META_Descricao", 255),
                                              CampoData("META_DataFinal"), t("META_UnidadeMedida", 60),
                                              CampoValor("META_Quantidade"), t("PESS_Matricula", 10)};
    return campos;
}

const QList<PacketField>& LayoutPlanoEstrategicoIndicador()
{
    static const QList<PacketField> campos = {t("PRG_Codigo", 4), t("IND_Codigo", 4), t("IND_Descricao", 255),
                                              t("IND_UnidadeMedida", 60), CampoValor("IND_IndiceInicial"),
                                              CampoValor("IND_IndiceDesejado")};
    return campos;
}

const QList<PacketField>& LayoutPlanoEstratIndicInic()
{
    static const QList<PacketField> campos = {t("PRG_Codigo", 4), t("IND_Codigo", 4), t("OBJ_Codigo", 4),
                                              t("INIC_Codigo", 4)};
    return campos;
}

const QList<PacketField>& LayoutPlanoEstratMetaAcompanham()
{
    static const QList<PacketField> campos = {t("OBJ_Codigo", 4), t("META_Codigo", 4),
                                              inteiro("PEMA_MesCompetencia"), CampoValor("PEMA_QtdeAtual")};
    return campos;
}

// The width of PEOA_NomeArqPDF is repeated as the maximum size given to the attachment in
// escritorObjetivoAcompanhamento. Both must stay equal, or a name could pass one check and not fit
// the other.
const QList<PacketField>& LayoutPlanoEstratObjetAcompanham()
{
    static const QList<PacketField> campos = {t("OBJ_Codigo", 4), inteiro("PEOA_MesCompetencia"),
                                              t("PEOA_NomeArqPDF", 21)};
    return campos;
}

const QList<PacketField>& LayoutPlanoEstratIndicAcompanham()
{
    static const QList<PacketField> campos = {t("PRG_Codigo", 4), t("IND_Codigo", 4), inteiro("PEIA_MesCompetencia"),
                                              CampoValor("PEIA_IndiceAtual")};
    return campos;
}

// PPAEX_Competencia is an integer, while the exchange file keeps the month as two-digit text under
// the name PPA_Competencia: "04" there is written as 4 here. The other seven fields have the same
// names on both sides.
const QList<PacketField>& LayoutPpaExecucao()
{
    static const QList<PacketField> campos = {t("FN_Codigo", 2),         t("SFN_Codigo", 3),
                                              t("PRG_Codigo", 4),        t("PRAT_Numero", 5),
                                              t("PPA_Exercicio", 4),     inteiro("PPAEX_Competencia"),
                                              CampoValor("PPAEX_PercMetaFinanceira", 6), CampoValor("PPAEX_PercMetaFisica", 6)};
    return campos;
}

namespace {

// Joins of the goal and indicator files: a programme's indicator (a), its plan
// programme (b) and programme (c), the indicator's register (e) and unit (f),
// and the programme's actions (g), whose entity the rows carry.
const QString JuncoesIndicador = QStringLiteral(
    " FROM PLA_PPAINDICADOR a"
    " INNER JOIN PLA_PPAPROG b ON b.PK_PLA_PPAPROG = a.FK_PLA_PPAPROG"
    " INNER JOIN TABPROGRAMA c ON c.PK_TABPROGRAMA = b.FK_TABPROGRAMA"
    " INNER JOIN PLA_PPACADINDICADOR e ON e.PK_PLA_PPACADINDICADOR = a.FK_PLA_PPACADINDICADOR"
    " INNER JOIN PPA_CADUNIMEDIDA f ON f.PK_PPA_CADUNIMEDIDA = e.FK_PPA_CADUNIMEDIDA"
    " INNER JOIN PLA_PPAACOES g ON g.FK_PLA_PPAPROG = b.PK_PLA_PPAPROG");

// Joins of the objective, organ and initiative files over the plan's actions (PA).
const QString JuncoesAcao = QStringLiteral(
    " FROM PLA_PPAACOES PA"
    " INNER JOIN PLA_PPAPROG PP ON PP.PK_PLA_PPAPROG = PA.FK_PLA_PPAPROG"
    " INNER JOIN TABPROGRAMA TP ON TP.PK_TABPROGRAMA = PP.FK_TABPROGRAMA");

// Goes after JuncoesAcao, because it refers to PA. As an inner join it drops the actions without a
// project, so the files that use it list only actions whose PRJ row exists.
const QString JuncaoProjeto = QStringLiteral(" INNER JOIN TABPROJATIV PRJ ON PRJ.PK_TABPROJATIV = PA.FK_TABPROJATIV");

// ---- The plan module of the exercises before 2026 -----------------------------
// A plan programme (PPA_PROGRAMA, PP) is an objective whose code is CODPROG; a
// plan action (PPA_ACOES, PA) an initiative of it (CODACAO); a goal (PPA_METAS,
// PM) both a goal of the objective and an indicator of the programme (CODMETA).

const QString PlanoProgramas = QStringLiteral(
    " FROM PPA_PROGRAMA PP INNER JOIN TABPROGRAMA TP ON TP.PROGRAMA = PP.PROGRAMA AND TP.DB = PP.DB");
// Joins on DB as well as on the code, so a goal meets only the plan programme of its own
// partition. TABPROGRAMA is not joined here, unlike in PlanoProgramas: a query built on this text
// can use PM and PP but not TP unless it adds that join.
const QString PlanoMetas = QStringLiteral(
    " FROM PPA_METAS PM INNER JOIN PPA_PROGRAMA PP ON PP.CODPROG = PM.CODPROG AND PP.DB = PM.DB");

// The budget lines: the approved ones (DR) in the planning load, those created
// in the year (DD) in the monthly load, of the programme of alias PP.
QString juncaoLinhas(bool mensal)
{
    // The join is by programme only, so a programme with three budget lines yields its rows three
    // times. The queries that use it remove the repeats with DISTINCT or GROUP BY; one that left
    // them out would send duplicate records.
    return mensal ? QStringLiteral(" INNER JOIN DESDIS DD ON DD.PROGRAMA = PP.PROGRAMA AND DD.DB = PP.DB")
                  : QStringLiteral(" INNER JOIN DESORC DR ON DR.PROGRAMA = PP.PROGRAMA AND DR.DB = PP.DB");
}

// The alias of those lines, whose entity the rows carry.
QString linhas(bool mensal)
{
    // Must name the alias that juncaoLinhas joins for the same `mensal`: a query that selects
    // DD.EMPRESA while DESORC DR is joined does not run.
    return mensal ? QStringLiteral("DD") : QStringLiteral("DR");
}

// The monthly load's plan law of the plan programme PP.
QString leiDoPrograma(bool mensal)
{
    // Alias C is what selecaoPlano's date column refers to in the monthly load. It is an inner
    // join, so a plan programme without a matching law row is left out of that load; the planning
    // load does not ask for the law.
    return mensal ? QStringLiteral(" INNER JOIN PPA_CADASTRO C ON C.CODLEI = PP.CODLEI AND C.DB = PP.DB") : QString();
}

// The monthly load's own law of the goal PM.
QString leiDaMeta(bool mensal)
{
    // Uses the same alias C as leiDoPrograma, so a query may include one of the two but not both.
    // Which one it takes decides whose law dates the goal: its own or its programme's.
    return mensal ? QStringLiteral(" INNER JOIN PPA_CADASTRO C ON C.CODLEI = PM.CODLEI AND C.DB = PM.DB") : QString();
}

// The monthly window: a line created in the year (DD outside the approved
// budget) and a plan law (alias C, its date column `data`) of the run's month
// of the exercise.
QString janelaMensal(TDmArqs& m, const QString& data, QVariantList& p)
{
    // Takes for granted that the query has already joined DESDIS as DD and the plan law as C, and
    // starts without WHERE or AND because selecaoPlano writes the keyword. For example, a DD line
    // whose FICHA is 120 is left out when DESORC has a FICHA 120 in the partition, while FICHA
    // 950, found only in DESDIS, stays.
    return QStringLiteral(" NOT EXISTS (SELECT 1 FROM DESORC O WHERE O.FICHA = DD.FICHA") + m.FiltraDB(QStringLiteral("O"))
           + QStringLiteral(") AND ") + condicaoMes(m, data, p);
}

// The plan's selection: the whole plan (planning load) or the month's window
// with the file's own conditions (monthly load), the partition of `alias`, then
// `resto` (grouping and order).
QString selecaoPlano(TDmArqs& m, bool mensal, const QString& base, const QString& data, const QString& extra,
                     const QString& alias, const QString& resto, QVariantList& p)
{
    // The planning load ignores `data`, `extra` and `p`, so a condition put in `extra` restricts
    // the monthly load alone. FiltraDB receives the word WHERE here, since no other condition
    // comes before it.
    if (!mensal)
        return base + m.FiltraDB(alias, QStringLiteral("WHERE")) + QLatin1Char(' ') + resto;
    // In the monthly load the WHERE is written out and the partition filter is appended as a
    // further condition. `extra` goes between them and must therefore be empty or begin with AND.
    return base + QStringLiteral(" WHERE") + janelaMensal(m, data, p) + extra + m.FiltraDB(alias) + QLatin1Char(' ')
           + resto;
}

// Refers to both PP and PA, so it fits only queries that join PPA_ACOES as PA. That is why
// metaCadastro passes it on the path that goes through the actions and leaves it out on the path
// by the goal's own law.
const QString IncluidoNoMes = QStringLiteral(" AND (PP.TIPO_LANC = 'IN' OR PA.TIPO_LANC = 'IN')");

// The monthly initiatives' condition: an included programme, or one of the programme or the action.
QString iniciativaIncluida(const TParametrosPlanejamento& parametros)
{
    // With the option on, an action counts only when its programme was included. With it off, an
    // included action of an older programme counts too. For instance, PP.TIPO_LANC 'NV' with
    // PA.TIPO_LANC 'IN' is rejected in the first case and accepted in the second.
    return parametros.planoEstrategico.iniciativasDoProgramaIncluido ? QStringLiteral(" AND PP.TIPO_LANC = 'IN'")
                                                                     : IncluidoNoMes;
}

// ---- The strategic plan -----------------------------------------------------

TEscritorTabela escritorPlanoPpa(bool mensal, const TFonteEstrategica& fonte, const TParametrosPlanejamento& parametros)
{
    TEscritorTabela e = escritor(QStringLiteral("PLANO_ESTRATEGICO_PPA"), LayoutPlanoEstrategicoPpa());
    consultaDaFonte(e, &TFonteEstrategica::planoPpa, fonte, mensal, parametros);
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        // The law's number is resolved for each row from its number, year and entity, and is also
        // left in the run's VarLeiNumero. The file then takes its number from there, not from the
        // raw LEI_NUMERO column. PLNEPPA_Tipo is the constant 2 in all rows.
        m.VarLeiNumero = m.VerificarLei(QStringLiteral("PPA"), texto(m, "LEI_NUMERO"), texto(m, "ANOLEI"),
                                        texto(m, "EMPRESA"), QStringLiteral("07"), true);
        preencher(saida, {{"LEI_Numero", m.VarLeiNumero}, {"PLNEPPA_Tipo", QStringLiteral("2")}});
    };
    return e;
}

TEscritorTabela escritorObjetivo(bool mensal, const TFonteEstrategica& fonte, const TParametrosPlanejamento& parametros)
{
    TEscritorTabela e = escritor(QStringLiteral("PLANO_ESTRATEGICO_OBJETIVO"), LayoutPlanoEstrategicoObjetivo());
    consultaDaFonte(e, &TFonteEstrategica::objetivo, fonte, mensal, parametros);
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        // OBJ_CODIGO and PROGRAMA are separate columns in both queries, even where the PLA_PPA*
        // source fills them with the same programme number. The mapper can therefore serve either
        // source without a test.
        preencher(saida, {{"OBJ_Codigo", texto(m, "OBJ_CODIGO")}, {"OBJ_Descricao", texto(m, "NOME")}, {"PRG_Codigo", texto(m, "PROGRAMA")}});
    };
    return e;
}

// The organ comes from different places: from the budget lines of the programme in the register,
// and from the unit of the action in the PLA_PPA* tables. An objective with lines in two organs
// produces two rows.
TEscritorTabela escritorObjetivoOrgao(bool mensal, const TFonteEstrategica& fonte, const TParametrosPlanejamento& parametros)
{
    TEscritorTabela e = escritor(QStringLiteral("PLANO_ESTRAT_OBJET_ORGAO"), LayoutPlanoEstratObjetOrgao());
    consultaDaFonte(e, &TFonteEstrategica::objetivoOrgao, fonte, mensal, parametros);
    e.mapear = [](TDmArqs& m, DataPacket& saida) { preencher(saida, {{"OBJ_Codigo", texto(m, "OBJ_CODIGO")}, {"ORG_Codigo", texto(m, "ORGAO")}}); };
    return e;
}

TEscritorTabela escritorIniciativa(bool mensal, const TFonteEstrategica& fonte, const TParametrosPlanejamento& parametros)
{
    TEscritorTabela e = escritor(QStringLiteral("PLANO_ESTRATEGICO_INICIATIVA"), LayoutPlanoEstrategicoIniciativa());
    consultaDaFonte(e, &TFonteEstrategica::iniciativa, fonte, mensal, parametros);
    // Copied out of `parametros` so that the mapper carries just this flag. The mapper runs for
    // each row later on, and should not depend on the factory's reference argument.
    const bool semQuebras = parametros.planoEstrategico.iniciativaSemQuebrasDeLinha;
    e.mapear = [semQuebras](TDmArqs& m, DataPacket& saida) {
        const auto limpo = [semQuebras](const QString& t) { return semQuebras ? RemoveQuebrasLinha(t) : t; };
        QString descricao = limpo(texto(m, "DESCRICAO"));
        // The test comes after the line breaks are treated, so a description which that treatment
        // reduces to nothing also gives way to the name. In the register source NOME is always
        // null, and an empty description therefore stays empty.
        if (descricao.isEmpty())
            descricao = limpo(texto(m, "NOME"));
        preencher(saida, {{"OBJ_Codigo", texto(m, "OBJ_CODIGO")}, {"INIC_Codigo", texto(m, "INIC_CODIGO")},
                          {"INIC_Descricao", descricao}, {"PESS_Matricula", QString()}});
    };
    return e;
}

// The project number is worked out inside each source's SQL and arrives ready as PRAT_NUMERO, so
// the mapper only copies it. Initiative and objective codes must be chosen as in
// escritorIniciativa's queries, since these rows link a project to that initiative.
TEscritorTabela escritorIniciativaProjeto(bool mensal, const TFonteEstrategica& fonte, const TParametrosPlanejamento& parametros)
{
    TEscritorTabela e = escritor(QStringLiteral("INICIATIVA_PROJETO_ATIVIDADE"), LayoutIniciativaProjetoAtividade());
    consultaDaFonte(e, &TFonteEstrategica::iniciativaProjeto, fonte, mensal, parametros);
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        preencher(saida, {{"PRAT_Numero", texto(m, "PRAT_NUMERO")}, {"PRG_Codigo", texto(m, "PROGRAMA")},
                          {"OBJ_Codigo", texto(m, "OBJ_CODIGO")}, {"INIC_Codigo", texto(m, "INIC_CODIGO")}});
    };
    return e;
}

TEscritorTabela escritorMeta(bool mensal, const TFonteEstrategica& fonte, const TParametrosPlanejamento& parametros)
{
    TEscritorTabela e = escritor(QStringLiteral("PLANO_ESTRATEGICO_META"), LayoutPlanoEstrategicoMeta());
    consultaDaFonte(e, &TFonteEstrategica::meta, fonte, mensal, parametros);
    // The plan's last day.
    const QString fim = QStringLiteral("31/12/") + parametros.anosPlano.value(parametros.anosPlano.size() - 1);
    // `fim` is worked out once, from the last element of anosPlano, so the list must be in
    // ascending order. With 2026 to 2029 it is "31/12/2029", which formatado then turns into the
    // layout's date form for each row.
    e.mapear = [fim](TDmArqs& m, DataPacket& saida) {
        preencher(saida, {{"OBJ_Codigo", texto(m, "OBJ_CODIGO")}, {"META_Codigo", ultimos4(m, "META_CODIGO")},
                          {"META_Descricao", texto(m, "DESCRICAO")}, {"META_DataFinal", formatado(QStringLiteral("D"), fim, 10)},
                          {"META_UnidadeMedida", texto(m, "SIGLA")}, {"META_Quantidade", v(m, "QUANTIDADE")},
                          {"PESS_Matricula", QString()}});
    };
    return e;
}

TEscritorTabela escritorIndicador(bool mensal, const TFonteEstrategica& fonte, const TParametrosPlanejamento& parametros)
{
    TEscritorTabela e = escritor(QStringLiteral("PLANO_ESTRATEGICO_INDICADOR"), LayoutPlanoEstrategicoIndicador());
    consultaDaFonte(e, &TFonteEstrategica::indicador, fonte, mensal, parametros);
    // IND_CODIGO is the register's CODMETA in one source and the key of PLA_PPACADINDICADOR in the
    // other. The initial and target indexes also come from different columns, which the queries
    // rename to INDICER_INI and INDICEF_INI.
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        preencher(saida, {{"PRG_Codigo", texto(m, "PROGRAMA")}, {"IND_Codigo", ultimos4(m, "IND_CODIGO")},
                          {"IND_Descricao", texto(m, "DESCRICAO")}, {"IND_UnidadeMedida", texto(m, "SIGLA")},
                          {"IND_IndiceInicial", v(m, "INDICER_INI")}, {"IND_IndiceDesejado", v(m, "INDICEF_INI")}});
    };
    return e;
}

TEscritorTabela escritorIndicadorIniciativa(bool mensal, const TFonteEstrategica& fonte, const TParametrosPlanejamento& parametros)
{
    TEscritorTabela e = escritor(QStringLiteral("PLANO_ESTRAT_INDIC_INIC"), LayoutPlanoEstratIndicInic());
    consultaDaFonte(e, &TFonteEstrategica::indicadorIniciativa, fonte, mensal, parametros);
    // A pure link row: its four codes point at rows of the programme, indicator, objective and
    // initiative files. IND_CODIGO must be cut by ultimos4 exactly as escritorIndicador does, or
    // the link would name an indicator that was not sent.
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        preencher(saida, {{"PRG_Codigo", texto(m, "PROGRAMA")}, {"IND_Codigo", ultimos4(m, "IND_CODIGO")},
                          {"OBJ_Codigo", texto(m, "OBJ_CODIGO")}, {"INIC_Codigo", texto(m, "INIC_CODIGO")}});
    };
    return e;
}

// ---- Follow-ups ---------------------------------------------------------------

// A column the query of the plan source may not have (the warnings' texts).
QString textoSeHouver(const TDmArqs& m, const char* campo)
{
    // Asks for the column before reading it, because PRG_NUMERO and DESCRICAO exist only in some
    // queries. The PLA_PPA* goal follow-up, for example, selects neither, and its warning then
    // gets two empty texts.
    return m.CdsGeral.PossuiCampo(QString::fromLatin1(campo)) ? texto(m, campo).trimmed() : QString();
}

// The follow-ups are the exercise's: "12" in December, "99" otherwise. Their
// queries hold only in December; outside it the goals' and objectives' files
// are left out where the year says so (RegistrarEscritoresPlanoEstrategico),
// and the indicators' is finished without rows.
QString mesAcompanhamento(const TDmArqs& m)
{
    // The result is bound to the `?` of the follow-up queries, which compare it with '12'. In
    // month "11" the test reads '99' = '12', and the query runs but returns nothing.
    return m.Mes_.trimmed() == QLatin1String("12") ? QStringLiteral("12") : QStringLiteral("99");
}

// The follow-ups' budget lines (DD) of the plan register: those registered in
// the exercise, or every line of the partition when the year says so.
// `indicador`: the indicators' follow-up, which may keep to the exercise's lines.
bool todaLinha(const TParametrosPlanejamento& parametros, bool indicador)
{
    // The indicator option only narrows the general one. With acompanhamentoDeTodaLinha off, the
    // answer is false for all files; with it on, it is true except for the indicators when
    // indicadorAcompanhamentoDoExercicio is also on.
    return parametros.planoEstrategico.acompanhamentoDeTodaLinha
           && !(indicador && parametros.planoEstrategico.indicadorAcompanhamentoDoExercicio);
}

QString linhasDoAcompanhamento(const TDmArqs& m, const TParametrosPlanejamento& parametros, bool indicador = false)
{
    // An empty text leaves the query with no year test, so a DESDIS line registered in an earlier
    // exercise is enough to keep its programme. The text begins with AND, because the callers
    // already have a WHERE with the month test.
    if (todaLinha(parametros, indicador))
        return QString();
    return QStringLiteral(" AND EXTRACT(YEAR FROM DD.DT_INSERIR) = ") + exercicio(m);
}

// The follow-up's value above zero (`coluna`), unless every goal is followed.
QString valorDoAcompanhamento(const TParametrosPlanejamento& parametros, const QString& coluna, bool indicador = false)
{
    // Uses the same decision as linhasDoAcompanhamento, so the year test and the value test are
    // dropped together. The SQL test `> 0` is not true for null, so with it a goal without a
    // recorded value is left out, and without it that goal stays in the result.
    if (todaLinha(parametros, indicador))
        return QString();
    return QStringLiteral(" AND ") + coluna + QStringLiteral(" > 0");
}

// ---- The queries of each plan source ------------------------------------------

QString planoPpaCadastro(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    // One row per entity of the actions of the plan laws.
    return QStringLiteral("SELECT DISTINCT PA.EMPRESA, PC.LEI AS LEI_NUMERO, EXTRACT(YEAR FROM PC.DTLEI) AS ANOLEI "
                          "FROM PPA_CADASTRO PC "
                          "LEFT JOIN PPA_ACOES PA ON PA.CODLEI = PC.CODLEI AND PA.DB = PC.DB "
                          "WHERE PC.MODULO = 'PPA' AND PC.TIPO_LANC = 'NV'")
           + m.FiltraDB(QStringLiteral("PC")) + QStringLiteral(" ORDER BY 1, 2, 3");
}

// The load type is not used, here or in planoPpaCadastro: the law file is selected the same way in
// the planning and in the monthly load.
QString planoPpaTabelas(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    // One row per entity of the plan, with the partition's approved PPA law.
    return QStringLiteral("SELECT DISTINCT A.EMPRESA, ")
           + LeiAprovada(m, QStringLiteral("PPA"), QStringLiteral("L.LEI"), p) + QStringLiteral(" AS LEI_NUMERO, ")
           + LeiAprovada(m, QStringLiteral("PPA"), QStringLiteral("EXTRACT(YEAR FROM L.DTLEI)"), p)
           + QStringLiteral(" AS ANOLEI FROM PLA_PPA_LISTA_ACOES('I', '') A")
           + m.FiltraDB(QStringLiteral("A"), QStringLiteral("WHERE")) + QStringLiteral(" ORDER BY 1");
}

// The objective is the plan programme, coded by CODPROG, and it is described by the name of its
// budget programme. In both loads an objective needs at least one budget line, whose entity it
// takes; a programme without lines is not sent.
QString objetivoCadastro(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    return selecaoPlano(m, mensal,
                        QStringLiteral("SELECT DISTINCT %1.EMPRESA, PP.PROGRAMA, "
                                       "SUBSTRING(TP.NOME FROM 1 FOR 255) AS NOME, PP.CODPROG AS OBJ_CODIGO")
                                .arg(linhas(mensal))
                            + PlanoProgramas + leiDoPrograma(mensal) + juncaoLinhas(mensal),
                        QStringLiteral("C.DTLEI"), QString(), QStringLiteral("PP"),
                        QStringLiteral("ORDER BY 4, 2, 1"), p);
}

// The objective is the programme itself, so TP.PROGRAMA appears twice, once as the programme and
// once as OBJ_CODIGO. The entity comes from the plan's actions and not from budget lines, so a
// programme spread over two entities gives two rows.
QString objetivoTabelas(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    return selecao(m, mensal,
                   QStringLiteral("SELECT DISTINCT PA.EMPRESA, TP.PROGRAMA, SUBSTRING(TP.NOME FROM 1 FOR 255) AS NOME, "
                                  "TP.PROGRAMA AS OBJ_CODIGO")
                       + JuncoesAcao,
                   QStringLiteral("PA"), QStringLiteral("TP.PROGRAMA"), QStringLiteral("2, 1"), p);
}

// ORGAO is read from the same line alias as EMPRESA, so organ and entity belong to one budget
// line. The %1 appears twice in the text and a single arg() replaces both.
QString objetivoOrgaoCadastro(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    return selecaoPlano(m, mensal,
                        QStringLiteral("SELECT DISTINCT %1.EMPRESA, PP.CODPROG AS OBJ_CODIGO, %1.ORGAO")
                                .arg(linhas(mensal))
                            + PlanoProgramas + leiDoPrograma(mensal) + juncaoLinhas(mensal),
                        QStringLiteral("C.DTLEI"), QString(), QStringLiteral("PP"),
                        QStringLiteral("ORDER BY 2, 3, 1"), p);
}

QString objetivoOrgaoTabelas(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    // The programme is selected as a column of its own besides OBJ_CODIGO, which shifts ORGAO to
    // the third position; the "2, 3, 1" of the order counts on that. The unit join is an inner
    // one, so an action without a unit gives no organ.
    return selecao(m, mensal,
                   QStringLiteral("SELECT DISTINCT PA.EMPRESA, TP.PROGRAMA, TU.ORGAO, TP.PROGRAMA AS OBJ_CODIGO")
                       + JuncoesAcao + QStringLiteral(" INNER JOIN TABUNIDADE TU ON TU.PK_TABUNIDADE = PA.FK_TABUNIDADE"),
                   QStringLiteral("PA"), QStringLiteral("TP.PROGRAMA"), QStringLiteral("2, 3, 1"), p);
}

// Here duplicates are removed by grouping over the five columns instead of DISTINCT. The null NOME
// is selected because escritorIniciativa reads that column when DESCRICAO is empty. In the monthly
// load, iniciativasDoProgramaIncluido changes two things together: the date tested, DTLEI instead
// of DTINIALT, and the inclusion condition.
QString iniciativaCadastro(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    // The initiative is described by its programme's objective.
    return selecaoPlano(m, mensal,
                        QStringLiteral("SELECT PA.EMPRESA, PP.CODPROG AS OBJ_CODIGO, PA.CODACAO AS INIC_CODIGO, "
                                       "CAST(SUBSTRING(TP.OBJETIVO FROM 1 FOR 255) AS VARCHAR(255)) AS DESCRICAO, "
                                       "CAST(NULL AS VARCHAR(1)) AS NOME FROM PPA_ACOES PA")
                            + (mensal ? QStringLiteral(" INNER JOIN PPA_CADASTRO C ON C.CODLEI = PA.CODLEI "
                                                       "AND C.DB = PA.DB")
                                      : QString())
                            + QStringLiteral(" INNER JOIN PPA_PROGRAMA PP ON PP.CODPROG = PA.CODPROG AND PP.DB = PA.DB "
                                             "INNER JOIN TABPROGRAMA TP ON TP.PROGRAMA = PP.PROGRAMA AND TP.DB = PP.DB")
                            + (mensal ? juncaoLinhas(true) : QString()),
                        parametros.planoEstrategico.iniciativasDoProgramaIncluido ? QStringLiteral("C.DTLEI")
                                                                                  : QStringLiteral("C.DTINIALT"),
                        iniciativaIncluida(parametros), QStringLiteral("PA"),
                        QStringLiteral("GROUP BY 1, 2, 3, 4, 5 ORDER BY 2, 3, 1"), p);
}

// Initiatives are projects here: INIC_CODIGO is the PROJATIV of the action's project. An action
// whose project is missing is dropped by JuncaoProjeto, and several actions of one project in the
// same programme and entity collapse into one row.
QString iniciativaTabelas(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    // Texts of the project as the layout reads them: the first 5000 characters.
    return selecao(m, mensal,
                   QStringLiteral("SELECT DISTINCT PA.EMPRESA, TP.PROGRAMA, PRJ.PROJATIV, "
                                  "CAST(SUBSTRING(PRJ.DESCRICAO_DET FROM 1 FOR 5000) AS VARCHAR(5000)) AS DESCRICAO, "
                                  "CAST(SUBSTRING(PRJ.NOME FROM 1 FOR 5000) AS VARCHAR(5000)) AS NOME, "
                                  "TP.PROGRAMA AS OBJ_CODIGO, PRJ.PROJATIV AS INIC_CODIGO")
                       + JuncoesAcao + JuncaoProjeto,
                   QStringLiteral("PA"), QStringLiteral("TP.PROGRAMA"), QStringLiteral("2, 3, 1"), p);
}

// Does not go through selecaoPlano, because that function's monthly window demands a budget line
// created in the year, and these rows must come out even without one. The two loads share the
// columns, the project join and the grouping, and differ in how they reach the programme and the
// law.
QString iniciativaProjetoCadastro(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    const QString colunas =
        QStringLiteral("SELECT PA.EMPRESA, ") + NumeroProjetoAtividadePlano(m, QStringLiteral("PRJ"), QStringLiteral("PA"))
        + QStringLiteral(" AS PRAT_NUMERO, PP.PROGRAMA, PP.CODPROG AS OBJ_CODIGO, PA.CODACAO AS INIC_CODIGO "
                         "FROM PPA_ACOES PA ");
    // A left join, so an action whose project has no row in TABPROJATIV stays in the file's
    // selection. An inner join would remove such an initiative from this file while
    // iniciativaCadastro, which does not join the projects, could still list it.
    const QString projeto =
        QStringLiteral("LEFT JOIN TABPROJATIV PRJ ON PRJ.PROJATIV = PA.PROJATIV AND PRJ.DB = PA.DB");
    // The positions refer to `colunas`: objective, initiative, project number and entity, in that
    // order of sorting. Both loads end with this same text, so a column added to `colunas` must be
    // added to the GROUP BY as well.
    const QString resto = QStringLiteral(" GROUP BY 1, 2, 3, 4, 5 ORDER BY 4, 5, 2, 1");
    if (!mensal)
        return colunas
               + QStringLiteral("INNER JOIN PPA_PROGRAMA PP ON PP.CODPROG = PA.CODPROG AND PP.DB = PA.DB "
                                "INNER JOIN TABPROGRAMA TP ON TP.PROGRAMA = PP.PROGRAMA AND TP.DB = PP.DB ")
               + projeto + m.FiltraDB(QStringLiteral("PA"), QStringLiteral("WHERE")) + resto;
    // The inclusions whose change starts in the month, with or without a budget line: the
    // included actions, and where the year says so the other actions of an included programme.
    return colunas
           + QStringLiteral("LEFT JOIN PPA_CADASTRO C ON C.CODLEI = PA.CODLEI AND C.DB = PA.DB "
                            "LEFT JOIN PPA_PROGRAMA PP ON PP.CODPROG = PA.CODPROG AND PP.DB = PA.DB ")
           + projeto
           + (parametros.planoEstrategico.iniciativaProjetoSoAcaoIncluida
                  ? QStringLiteral(" WHERE PA.TIPO_LANC = 'IN' AND ")
                  : QStringLiteral(" WHERE (PA.TIPO_LANC = 'IN' OR PP.TIPO_LANC = 'IN') AND "))
           + DentroDoMes(QStringLiteral("C.DTINIALT"), m.Ano_.trimmed().toInt(), m.Mes_.trimmed().toInt(), p)
           + m.FiltraDB(QStringLiteral("PA")) + resto;
}

// The project number comes from NumeroAcaoTce on PRJ, so the query needs JuncaoProjeto and its
// alias. INIC_CODIGO is the raw PROJATIV, as in iniciativaTabelas, which is what makes these rows
// refer to the initiatives sent there.
QString iniciativaProjetoTabelas(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    return selecao(m, mensal,
                   QStringLiteral("SELECT DISTINCT PA.EMPRESA, ") + NumeroAcaoTce(QStringLiteral("PRJ"))
                       + QStringLiteral(" AS PRAT_NUMERO, TP.PROGRAMA, PRJ.PROJATIV, TP.PROGRAMA AS OBJ_CODIGO, "
                                        "PRJ.PROJATIV AS INIC_CODIGO")
                       + JuncoesAcao + JuncaoProjeto,
                   QStringLiteral("PA"), QStringLiteral("TP.PROGRAMA"), QStringLiteral("3, 4, 2, 1"), p);
}

QString metaCadastro(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    // The quantity is the goal's final index, PM.INDICEF, the same column indicadorCadastro sends
    // as the desired index. One PPA_METAS row therefore feeds both files, and its CODMETA is the
    // goal's code in one and the indicator's in the other.
    const QString colunas = QStringLiteral("SELECT DISTINCT %1.EMPRESA, PM.CODPROG AS OBJ_CODIGO, "
                                           "PM.CODMETA AS META_CODIGO, SUBSTRING(PM.DESCRICAO FROM 1 FOR 255) AS "
                                           "DESCRICAO, PM.UNIDADE AS SIGLA, PM.INDICEF AS QUANTIDADE")
                                .arg(linhas(mensal));
    // The month's goals by their own law, or by the laws of their programme's actions.
    if (parametros.planoEstrategico.metasPelaLeiDaMeta)
        return selecaoPlano(m, mensal, colunas + PlanoMetas + leiDaMeta(mensal) + juncaoLinhas(mensal),
                            QStringLiteral("C.DTLEI"), QString(), QStringLiteral("PM"), QStringLiteral("ORDER BY 2, 3, 1"),
                            p);
    // The alias C is joined through the programme's actions here, so one goal may be reached by
    // several actions; DISTINCT reduces them to one row per entity. IncluidoNoMes is usable only
    // because this path joins PA.
    return selecaoPlano(m, mensal,
                        colunas + PlanoMetas
                            + (mensal ? QStringLiteral(" INNER JOIN PPA_ACOES PA ON PA.CODPROG = PP.CODPROG "
                                                       "AND PA.DB = PP.DB INNER JOIN PPA_CADASTRO C ON "
                                                       "C.CODLEI = PA.CODLEI AND C.DB = PA.DB")
                                      : QString())
                            + juncaoLinhas(mensal),
                        QStringLiteral("C.DTLEI"), IncluidoNoMes, QStringLiteral("PM"),
                        QStringLiteral("ORDER BY 2, 3, 1"), p);
}

QString metaTabelas(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    // Also used for the goal's final date in escritorMeta. The position in this list matters as
    // well as the year itself, since it picks the column of the yearly index.
    const QStringList& anos = parametros.anosPlano;
    // The exercise's expected value: the column of its plan year; none after the plan.
    const int k = int(anos.indexOf(m.Ano_.trimmed())) + 1;
    // With plan years 2026 to 2029 and exercise 2027, indexOf gives 1, k is 2 and the column is
    // a.INDICE2_INI. An exercise that is not in the list gives -1, so k is 0 and the quantity is a
    // typed null, which keeps the column present for the mapper.
    const QString valor = k > 0 ? QStringLiteral("a.INDICE%1_INI").arg(k)
                                : QStringLiteral("CAST(NULL AS NUMERIC(18, 2))");
    return selecao(m, mensal,
                   QStringLiteral("SELECT DISTINCT g.EMPRESA, c.PROGRAMA, a.PK_PLA_PPAINDICADOR, "
                                  "f.SIGLA || ' - ' || e.DESCRICAO AS DESCRICAO, f.SIGLA, ")
                       + valor
                       + QStringLiteral(" AS QUANTIDADE, c.PROGRAMA AS OBJ_CODIGO, a.PK_PLA_PPAINDICADOR AS META_CODIGO")
                       + JuncoesIndicador,
                   QStringLiteral("g"), QStringLiteral("c.PROGRAMA"), QStringLiteral("2, 3, 1"), p);
}

// The law joined as C follows the same option as in metaCadastro when goals are dated by their own
// law. Otherwise this query uses the programme's law while metaCadastro uses the laws of the
// actions, so in a month the two files may select different goals.
QString indicadorCadastro(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    return selecaoPlano(m, mensal,
                        QStringLiteral("SELECT DISTINCT %1.EMPRESA, PP.PROGRAMA, PM.CODMETA AS IND_CODIGO, "
                                       "SUBSTRING(PM.DESCRICAO FROM 1 FOR 255) AS DESCRICAO, PM.UNIDADE AS SIGLA, "
                                       "PM.INDICER AS INDICER_INI, PM.INDICEF AS INDICEF_INI")
                                .arg(linhas(mensal))
                            + PlanoMetas + juncaoLinhas(mensal)
                            + (parametros.planoEstrategico.metasPelaLeiDaMeta ? leiDaMeta(mensal)
                                                                              : leiDoPrograma(mensal)),
                        QStringLiteral("C.DTLEI"), QString(), QStringLiteral("PM"),
                        QStringLiteral("ORDER BY 2, 3, 1"), p);
}

QString indicadorTabelas(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    // IND_CODIGO is the key of the shared register (e), while metaTabelas uses the key of the
    // programme's own row (a). An indicator used by two programmes thus has one indicator code but
    // two goal codes.
    return selecao(m, mensal,
                   QStringLiteral("SELECT DISTINCT g.EMPRESA, c.PROGRAMA, e.PK_PLA_PPACADINDICADOR, e.DESCRICAO, "
                                  "f.SIGLA, a.INDICER_INI, a.INDICEF_INI, e.PK_PLA_PPACADINDICADOR AS IND_CODIGO")
                       + JuncoesIndicador,
                   QStringLiteral("g"), QStringLiteral("c.PROGRAMA"), QStringLiteral("2, 3, 1"), p);
}

// A programme with two goals and three actions gives six links per entity. In the monthly load the
// actions' law supplies C, and the date tested is always DTLEI, even when iniciativaCadastro tests
// DTINIALT.
QString indicadorIniciativaCadastro(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    // Every goal of a programme with every action of it.
    return selecaoPlano(m, mensal,
                        QStringLiteral("SELECT DISTINCT PA.EMPRESA, PP.PROGRAMA, PM.CODMETA AS IND_CODIGO, "
                                       "PP.CODPROG AS OBJ_CODIGO, PA.CODACAO AS INIC_CODIGO")
                            + PlanoMetas
                            + QStringLiteral(" INNER JOIN PPA_ACOES PA ON PA.CODPROG = PP.CODPROG AND PA.DB = PP.DB")
                            + (mensal ? QStringLiteral(" INNER JOIN PPA_CADASTRO C ON C.CODLEI = PA.CODLEI "
                                                       "AND C.DB = PA.DB")
                                            + juncaoLinhas(true)
                                      : QString()),
                        QStringLiteral("C.DTLEI"), iniciativaIncluida(parametros), QStringLiteral("PM"),
                        QStringLiteral("ORDER BY 4, 5, 3, 1"), p);
}

QString indicadorIniciativaTabelas(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    // Built on the indicator joins, which already bring the programme's actions as g; the project
    // is joined as h to code the initiative. INIC_CODIGO is again the raw PROJATIV, so it matches
    // the code in iniciativaTabelas.
    return selecao(m, mensal,
                   QStringLiteral("SELECT DISTINCT g.EMPRESA, c.PROGRAMA, e.PK_PLA_PPACADINDICADOR, h.PROJATIV, "
                                  "e.PK_PLA_PPACADINDICADOR AS IND_CODIGO, c.PROGRAMA AS OBJ_CODIGO, "
                                  "h.PROJATIV AS INIC_CODIGO")
                       + JuncoesIndicador
                       + QStringLiteral(" INNER JOIN TABPROJATIV h ON h.PK_TABPROJATIV = g.FK_TABPROJATIV"),
                   QStringLiteral("g"), QStringLiteral("c.PROGRAMA"), QStringLiteral("2, 3, 4, 1"), p);
}

QString objetivoAcompanhamentoCadastro(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    p << mesAcompanhamento(m);
    // CODPROG is returned under the name PROGRAMA, because escritorObjetivoAcompanhamento writes
    // that column as the objective's code and binds it to `CODPROG = ?`. The real programme number
    // goes out as PRG_NUMERO, for the text of the warning.
    return QStringLiteral("SELECT DISTINCT DD.EMPRESA, PP.CODPROG AS PROGRAMA, PP.NOME_ARQDIGITAL_TCE, "
                          "PP.PROGRAMA AS PRG_NUMERO")
           + PlanoProgramas
           + QStringLiteral(" INNER JOIN DESDIS DD ON DD.PROGRAMA = PP.PROGRAMA AND DD.DB = PP.DB "
                            "WHERE CAST(? AS VARCHAR(2)) = '12'")
           + linhasDoAcompanhamento(m, parametros) + m.FiltraDB(QStringLiteral("PP")) + QStringLiteral(" ORDER BY 2, 1");
}

QString objetivoAcompanhamentoTabelas(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    p << mesAcompanhamento(m);
    // The code is the programme's number, and there is no PRG_NUMERO column, so the writer's
    // warning falls back to PROGRAMA. DESDIS serves to require a line registered in the exercise
    // and to give the entity.
    return QStringLiteral("SELECT DISTINCT DD.EMPRESA, TP.PROGRAMA, PP.NOME_ARQDIGITAL_TCE "
                          "FROM PLA_PPAPROG PP "
                          "INNER JOIN TABPROGRAMA TP ON TP.PK_TABPROGRAMA = PP.FK_TABPROGRAMA "
                          "INNER JOIN DESDIS DD ON DD.PROGRAMA = TP.PROGRAMA AND DD.DB = TP.DB "
                          "WHERE CAST(? AS VARCHAR(2)) = '12' AND EXTRACT(YEAR FROM DD.DT_INSERIR) = ")
           + exercicio(m) + m.FiltraDB(QStringLiteral("TP")) + QStringLiteral(" ORDER BY 2, 1");
}

// The current index is PM.INDICER, the column indicadorCadastro sends as the initial one. The last
// argument `true` makes both helpers apply the indicators' rule, so these rows may keep to the
// exercise's lines while goals and objectives follow all of them.
QString indicadorAcompanhamentoCadastro(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    p << mesAcompanhamento(m);
    return QStringLiteral("SELECT DISTINCT DD.EMPRESA, PP.PROGRAMA, PM.CODMETA AS IND_CODIGO, "
                          "PM.INDICER AS INDICER_ATU")
           + PlanoMetas
           + QStringLiteral(" INNER JOIN DESDIS DD ON DD.PROGRAMA = PP.PROGRAMA AND DD.DB = PP.DB "
                            "WHERE CAST(? AS VARCHAR(2)) = '12'")
           + valorDoAcompanhamento(parametros, QStringLiteral("PM.INDICER"), true)
           + linhasDoAcompanhamento(m, parametros, true) + m.FiltraDB(QStringLiteral("PM"))
           + QStringLiteral(" ORDER BY 2, 3, 1");
}

QString indicadorAcompanhamentoTabelas(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    p << mesAcompanhamento(m);
    // The entity comes from the plan's actions (g), and DESDIS is joined only to require a line of
    // the exercise; DISTINCT removes the repeats that both joins cause. IND_CODIGO is the
    // register's key, as in indicadorTabelas, so the follow-up points at the indicator sent there.
    return QStringLiteral("SELECT DISTINCT g.EMPRESA, c.PROGRAMA, e.PK_PLA_PPACADINDICADOR, a.INDICER_ATU, "
                          "e.PK_PLA_PPACADINDICADOR AS IND_CODIGO "
                          "FROM PLA_PPAINDICADOR a "
                          "INNER JOIN PLA_PPAPROG b ON b.PK_PLA_PPAPROG = a.FK_PLA_PPAPROG "
                          "INNER JOIN TABPROGRAMA c ON c.PK_TABPROGRAMA = b.FK_TABPROGRAMA "
                          "INNER JOIN DESDIS DD ON DD.PROGRAMA = c.PROGRAMA AND DD.DB = c.DB "
                          "INNER JOIN PLA_PPACADINDICADOR e ON e.PK_PLA_PPACADINDICADOR = a.FK_PLA_PPACADINDICADOR "
                          "INNER JOIN PLA_PPAACOES g ON g.FK_PLA_PPAPROG = b.PK_PLA_PPAPROG "
                          "WHERE CAST(? AS VARCHAR(2)) = '12' AND EXTRACT(YEAR FROM DD.DT_INSERIR) = ")
           + exercicio(m) + m.FiltraDB(QStringLiteral("g")) + QStringLiteral(" ORDER BY 2, 3, 1");
}

// Two forms with different parameters: with a plan-year column set, one value is bound, and
// without it two are. `p` is filled in the order in which the `?` marks stand in the text, so each
// branch appends its own values.
QString metaAcompanhamentoCadastro(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    const QString& colunaMeta = parametros.planoEstrategico.colunaMetaAcompanhamento;
    if (!colunaMeta.isEmpty()) {
        // The goals as the plan registered them: the value of the exercise's plan year.
        p << mesAcompanhamento(m);
        // The column is part of the SQL text, since a placeholder can stand for a value but not
        // for a column name; escritorMetaAcompanhamento has checked the name by then. It is
        // returned as INDICEDEZ, the name the mapper reads, and DESCRICAO is added for the
        // warning.
        return QStringLiteral("SELECT DISTINCT DD.EMPRESA, PM.CODPROG AS OBJ_CODIGO, PM.CODMETA AS META_CODIGO, "
                              "PM.%1 AS INDICEDEZ, PP.PROGRAMA AS PRG_NUMERO, PM.DESCRICAO")
                   .arg(colunaMeta)
               + PlanoMetas
               + QStringLiteral(" INNER JOIN DESDIS DD ON DD.PROGRAMA = PP.PROGRAMA AND DD.DB = PP.DB "
                                "WHERE CAST(? AS VARCHAR(2)) = '12'")
               + valorDoAcompanhamento(parametros, QStringLiteral("PM.") + colunaMeta)
               + linhasDoAcompanhamento(m, parametros) + m.FiltraDB(QStringLiteral("PM"))
               + QStringLiteral(" ORDER BY 2, 3, 1");
    }
    // The goals in force at the exercise's end with what they reached by December.
    p << QString(QStringLiteral("31.12.") + m.Ano_.trimmed()) << mesAcompanhamento(m);
    // The date mark sits in the FROM clause and the month mark in the WHERE, so the date must be
    // bound first: "31.12.2025" and then "12" for December 2025. The executions are a left join,
    // so where the value test is dropped a goal without execution remains, with a null INDICEDEZ.
    return QStringLiteral("SELECT DISTINCT DD.EMPRESA, PM.CODPROG AS OBJ_CODIGO, PM.CODMETA AS META_CODIGO, "
                          "MT.INDICEDEZ, PP.PROGRAMA AS PRG_NUMERO FROM PPA_LISTA_METAS('A', ?) PM "
                          "INNER JOIN PPA_PROGRAMA PP ON PP.CODPROG = PM.CODPROG AND PP.DB = PM.DB "
                          "INNER JOIN DESDIS DD ON DD.PROGRAMA = PP.PROGRAMA AND DD.DB = PP.DB "
                          "LEFT JOIN PPA_METAS_EXEC MT ON MT.CODMETA = PM.CODMETA AND MT.DB = PM.DB "
                          "WHERE CAST(? AS VARCHAR(2)) = '12'")
           + valorDoAcompanhamento(parametros, QStringLiteral("MT.INDICEDEZ")) + linhasDoAcompanhamento(m, parametros)
           + m.FiltraDB(QStringLiteral("PM")) + QStringLiteral(" ORDER BY 2, 3, 1");
}

// META_CODIGO is the key of PLA_PPAINDICADOR, the same one metaTabelas sends. Selecting the key of
// the shared register instead would produce codes that match no goal already sent.
QString metaAcompanhamentoTabelas(TDmArqs& m, [[maybe_unused]] bool mensal, [[maybe_unused]] const TParametrosPlanejamento& parametros,
    QVariantList& p)
{
    // The goals of the action's own programme (X): an indicator register
    // shared by several programmes does not pair one programme with the
    // goal of another.
    p << mesAcompanhamento(m);
    return QStringLiteral("SELECT DISTINCT A.EMPRESA, A.PROGRAMA, D.PK_PLA_PPAINDICADOR, "
                          "COALESCE(B.INDICEDEZ, 0) AS INDICEDEZ, A.PROGRAMA AS OBJ_CODIGO, "
                          "D.PK_PLA_PPAINDICADOR AS META_CODIGO "
                          "FROM PLA_PPA_LISTA_ACOES('A', '31.12.2016') A "
                          "LEFT JOIN PLA_PPA_ACOES_EXEC B ON B.FK_PLA_PPAACOES = A.PK_PLA_PPAACOES "
                          "INNER JOIN PLA_PPACADINDICADOR C ON C.PK_PLA_PPACADINDICADOR = A.FK_PLA_PPACADINDICADOR "
                          "INNER JOIN PLA_PPAACOES X ON X.PK_PLA_PPAACOES = A.PK_PLA_PPAACOES "
                          "INNER JOIN PLA_PPAINDICADOR D ON D.FK_PLA_PPACADINDICADOR = C.PK_PLA_PPACADINDICADOR "
                          "AND D.FK_PLA_PPAPROG = X.FK_PLA_PPAPROG "
                          "INNER JOIN DESDIS E ON E.PROGRAMA = A.PROGRAMA AND E.DB = A.DB "
                          "WHERE CAST(? AS VARCHAR(2)) = '12' AND B.INDICEDEZ > 0 AND EXTRACT(YEAR FROM E.DT_INSERIR) = ")
           + exercicio(m) + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY 2, 3, 1");
}

TEscritorTabela escritorMetaAcompanhamento(bool mensal, const TFonteEstrategica& fonte,
                                           const TParametrosPlanejamento& parametros)
{
    const QString& colunaMeta = parametros.planoEstrategico.colunaMetaAcompanhamento;
    TEscritorTabela e = escritor(QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM"), LayoutPlanoEstratMetaAcompanham());
    // The option's value is placed in the SQL text as a column name, so it must be one of the four
    // known columns; an empty value is allowed and selects the execution query. The check stands
    // in the factory so that a wrong setting stops the file before a query is built.
    if (!colunaMeta.isEmpty()
        && !QStringList({QStringLiteral("ANO1"), QStringLiteral("ANO2"), QStringLiteral("ANO3"), QStringLiteral("ANO4")})
                .contains(colunaMeta))
        throw ErroGeracao(QStringLiteral("Coluna de meta do PPA desconhecida: %1.").arg(colunaMeta));
    consultaDaFonte(e, &TFonteEstrategica::metaAcompanhamento, fonte, mensal, parametros);
    const bool avisoZero = parametros.planoEstrategico.avisoMetaAcompanhamentoZero;
    e.mapear = [avisoZero](TDmArqs& m, DataPacket& saida) {
        // Formatted once, because the same text is tested for zero and written to the file. The
        // test is on the text, so a small value that is written as 0.00 raises the warning as
        // well.
        const QString quantidade = v(m, "INDICEDEZ");
        // A goal that reached nothing is still sent: the warning asks for its quantity.
        if (avisoZero && quantidade == QLatin1String("0.00"))
            RegistrarAchadoDeTitulo(
                m, AchadosPlano(), QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM.00001"),
                QStringLiteral("Quantidade no mês"),
                QStringLiteral("A Quantidade no acompanhamento das metas de cada objetivo não pode ser zero!"),
                m.CdsGeral.RecNo(), QStringList{textoSeHouver(m, "PRG_NUMERO"), textoSeHouver(m, "DESCRICAO")});
        // The month is the constant 12 and not the run's month. That is consistent with the query,
        // whose month test lets rows through only in December.
        preencher(saida, {{"OBJ_Codigo", texto(m, "OBJ_CODIGO")}, {"META_Codigo", ultimos4(m, "META_CODIGO")},
                          {"PEMA_MesCompetencia", QStringLiteral("12")}, {"PEMA_QtdeAtual", quantidade}});
    };
    return e;
}

TEscritorTabela escritorObjetivoAcompanhamento(bool mensal, const TFonteEstrategica& fonte, const TParametrosPlanejamento& parametros)
{
    TEscritorTabela e = escritor(QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM"), LayoutPlanoEstratObjetAcompanham());
    consultaDaFonte(e, &TFonteEstrategica::objetivoAcompanhamento, fonte, mensal, parametros);
    // The objective's code: the programme's (from 2026), or the plan programme's
    // own (before), whose row keeps the document.
    const bool pelaPosicao = parametros.planoEstrategico.relatorioObjetivoPelaPosicao;
    // Decides what happens when there is no name: with the option on, the finding is recorded and
    // the field stays empty; with it off, a name is composed and nothing is recorded.
    const bool semNomeAvisado = parametros.planoEstrategico.relatorioSemNomeAvisado;
    // `fonte` is captured by reference, so it must outlive the writer; the flags are captured by
    // value. Each call writes one row and then asks for the export of that row's report, so a file
    // row and its document are handled together.
    e.mapear = [&fonte, pelaPosicao, semNomeAvisado](TDmArqs& m, DataPacket& saida) {
        const QString programa = texto(m, "PROGRAMA").trimmed();
        // A name stored in the plan is used as it stands, except when names go by position. A
        // composed name such as PEOA_202512_00007.PDF has exactly the 21 characters of the field.
        // By position, 7 is the row's number in the result, so the query's ORDER BY decides it;
        // otherwise it is the objective's code, and a code that is not a number counts as 0.
        QString nome = pelaPosicao ? QString() : texto(m, "NOME_ARQDIGITAL_TCE").trimmed();
        if (nome.isEmpty() && semNomeAvisado)
            RegistrarAchado(m, AchadosPlano(), QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM.00001"),
                            QStringLiteral("Não há Arquivo PDF relacionado ao acompanhamento do programa ")
                                + (m.CdsGeral.PossuiCampo(QStringLiteral("PRG_NUMERO")) ? textoSeHouver(m, "PRG_NUMERO")
                                                                                         : programa),
                            m.CdsGeral.RecNo());
        else if (nome.isEmpty())
            nome = QStringLiteral("PEOA_") + m.Ano_ + m.Mes_ + QLatin1Char('_')
                   + ZerosAEsquerdaNumero(5, pelaPosicao ? qint64(m.CdsGeral.RecNo()) : programa.toLongLong())
                   + QStringLiteral(".PDF");
        m.VarArqPDF = nome;
        preencher(saida, {{"OBJ_Codigo", programa}, {"PEOA_MesCompetencia", mesAcompanhamento(m)},
                          {"PEOA_NomeArqPDF", nome}});
        // The evaluation report goes beside the files under the name written;
        // a name the field cannot hold is the record's error.
        TAnexo anexo;
        // Same text as the PEOA_NomeArqPDF field just written, which is how the document and the
        // row refer to each other. Changing `nome` between the two would break that link.
        anexo.nomeArquivo = nome;
        // Equal to the width of PEOA_NomeArqPDF in the layout.
        anexo.tamanhoMaximo = 21;
        anexo.tabela = QString::fromLatin1(fonte.tabelaRelatorio);
        anexo.condicaoChave = QString::fromLatin1(fonte.chaveRelatorio);
        anexo.chave = {programa};
        // The report is looked up by this code, so the guard is off for a row whose code is blank,
        // for which there is no key to search by.
        anexo.guarda = !programa.isEmpty();
        anexo.codigoErro = QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM.00001");
        anexo.titulo = QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM");
        anexo.sufixo = QStringLiteral(" Programa: ") + programa;
        ExportarAnexo(m, anexo);
    };
    return e;
}

TEscritorTabela escritorIndicadorAcompanhamento(bool mensal, const TFonteEstrategica& fonte, const TParametrosPlanejamento& parametros)
{
    TEscritorTabela e = escritor(QStringLiteral("PLANO_ESTRAT_INDIC_ACOMPANHAM"), LayoutPlanoEstratIndicAcompanham());
    consultaDaFonte(e, &TFonteEstrategica::indicadorAcompanhamento, fonte, mensal, parametros);
    // The month comes from mesAcompanhamento, the same function that feeds the query's test, so
    // rows that exist carry 12. The indicator's code is cut to four characters as in the indicator
    // file.
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        preencher(saida, {{"PRG_Codigo", texto(m, "PROGRAMA")}, {"IND_Codigo", ultimos4(m, "IND_CODIGO")},
                          {"PEIA_MesCompetencia", mesAcompanhamento(m)}, {"PEIA_IndiceAtual", v(m, "INDICER_ATU")}});
    };
    return e;
}

// ---- PPA execution ------------------------------------------------------------

QString pastaDados(const TDmArqs& m)
{
    // The folder set in the run's environment comes first, and the general lookup is tried only
    // when that one is empty. A failure of the lookup is turned into ErroGeracao with a text that
    // names the file being sought, because the bare message would not tell the user which file
    // needed the folder.
    QString dados = m.Ambiente().pastaDados;
    if (dados.isEmpty()) {
        try {
            dados = orvek::pastas::RetornaDiretorio(QStringLiteral("D"));
        } catch (const std::exception& e) {
            throw ErroGeracao(QStringLiteral("Não foi possível localizar a pasta de dados, onde fica o arquivo do PPA "
                                             "Execução (PPAExecucao.XML): %1")
                                  .arg(QString::fromStdString(e.what())));
        }
    }
    return dados;
}

// The court numbers of the partition's projects by their code, read once (the
// first row of a code, as the screen keyed it).
QHash<QString, QString> numerosProjetos(TDmArqs& m)
{
    // One query for all projects avoids a query for each exchange row. The order by key makes
    // "first row of a code" a fixed choice: without ORDER BY the database may return the rows in
    // any sequence.
    const TResultadoConsulta r = m.Base().Consultar(
        QStringLiteral("SELECT P.PROJATIV, ") + NumeroAcaoTce(QStringLiteral("P"))
            + QStringLiteral(" FROM TABPROJATIV P WHERE P.PROJATIV IS NOT NULL") + m.FiltraDB(QStringLiteral("P"))
            + QStringLiteral(" ORDER BY P.PK_TABPROJATIV"),
        {});
    QHash<QString, QString> numeros;
    for (const QVariantList& linha : r.linhas) {
        const QString codigo = TextoDoValor(linha.value(0)).trimmed();
        // Keeps the first row of a repeated code. If code 2001 appears under keys 10 and 35, the
        // number from key 10 stays; a plain insert would replace it with that of 35.
        if (!numeros.contains(codigo))
            numeros.insert(codigo, TextoDoValor(linha.value(1)).trimmed());
    }
    return numeros;
}

// Turns an exchange value into text for comparison or writing, with null becoming an empty text. A
// double is written in fixed notation with six decimals, so 12.5 becomes "12.500000" and never an
// exponent form; formatado later brings the percentages to two decimals.
QString textoPacote(const DataPacket& p, int linha, const QString& campo)
{
    const QVariant valor = p.value(linha, campo);
    if (valor.isNull())
        return QString();
    if (valor.typeId() == QMetaType::Double)
        return QString::number(valor.toDouble(), 'f', 6);
    return valor.toString().trimmed();
}

void gerarPpaExecucao(TDmArqs& m)
{
    const QString mes = m.Mes_.trimmed();
    static const QStringList mesesExecucao = {QStringLiteral("04"), QStringLiteral("08"), QStringLiteral("12")};
    // The court takes the execution only for April, August and December: in
    // another month no file is written, not even an empty one when files
    // without records are asked for, and none of an earlier run is left. An
    // exchange file missing or unreadable in those months is the run's error
    // and leaves no file either: an empty one would tell the court the plan
    // had no execution in the period.
    if (!cargaMensal(m) || !mesesExecucao.contains(mes)) {
        // The tag is still reported to the run, instead of simply returning, so that the absence
        // of the file is handled there. This comes before PrepararArquivo, so there is no started
        // file to discard on this path.
        SemArquivoNaRodada(m, QStringLiteral("PPA_EXECUCAO"));
        return;
    }
    // The file name and the cleared key belong to the run's shared state and are set before
    // PrepararArquivo. After it returns true, each way out below must end in DescartarArquivo or
    // FinalizarArquivo.
    m.ArqXML = QStringLiteral("PPA_EXECUCAO.XML");
    m.VarChavePrimaria.clear();
    if (!m.PrepararArquivo(QStringLiteral("PPA_EXECUCAO")))
        return;
    DataPacket saida(LayoutPpaExecucao());
    const QString arquivo = CaminhoNaPasta(pastaDados(m), QStringLiteral("PPAExecucao.XML"));
    // isFile is false both for a path that does not exist and for a folder with that name, so
    // either case gives the "not found" finding. The finding carries record 0, as it concerns the
    // whole file and not a row.
    if (!QFileInfo(arquivo).isFile()) {
        RegistrarAchado(m, AchadosPlano(), QStringLiteral("PPA_EXECUCAO.00001"),
                        QStringLiteral("Não foi encontrado o PPA Execução cadastrado neste Periodo."), 0);
        m.DescartarArquivo();
        return;
    }
    DataPacket troca;
    try {
        // The fields are checked inside the same try as the reading, so an exchange file that
        // opens but lacks a column is reported as invalid like a broken one. The check comes
        // before the loop so that no row is written from an incomplete file.
        troca = loadPacketFile(arquivo);
        for (const char* campo : {"Empresa", "FN_Codigo", "SFN_Codigo", "PRG_Codigo", "PRAT_Numero", "PPA_Exercicio",
                                  "PPA_Competencia", "PPAEX_PercMetaFinanceira", "PPAEX_PercMetaFisica"})
            troca.requireField(QString::fromLatin1(campo));
    } catch (const std::exception& e) {
        RegistrarAchado(m, AchadosPlano(), QStringLiteral("PPA_EXECUCAO.00002"),
                        QStringLiteral("O arquivo do PPA Execução não pôde ser lido: ") + QString::fromUtf8(e.what()), 0);
        m.DescartarArquivo();
        return;
    }
    // Entity "0" stands for all entities, and the loop then skips the entity test.
    const QString entidade = m.Entidade_.trimmed();
    const bool todas = entidade == QLatin1String("0");
    // The exchange row keeps the accounting code: the court number is the run's
    // option on it where the year says so, else the project's own court number.
    const bool pelaOpcao = m.Politica().projetoAtividadePelaOpcao;
    // The projects are read only when the number depends on them; with the option on, an empty
    // table takes their place and no query is run.
    const QHash<QString, QString> projetos = pelaOpcao ? QHash<QString, QString>() : numerosProjetos(m);
    for (int i = 0; i < troca.rowCount(); ++i) {
        // Compared as numbers, so "01" and "1" are the same entity.
        if (!todas && textoPacote(troca, i, QStringLiteral("Empresa")).toLongLong() != entidade.toLongLong())
            continue;
        // Compared as text with the run's month, so the exchange file must hold it with two
        // digits: "04" matches April and "4" does not. Rows of other periods in the same file are
        // skipped without a finding.
        if (textoPacote(troca, i, QStringLiteral("PPA_Competencia")) != mes)
            continue;
        const QString projeto = textoPacote(troca, i, QStringLiteral("PRAT_Numero"));
        // Stays empty when the exchange row has no project, and also when the code is not among
        // the partition's projects, since QHash::value returns an empty text for an unknown key.
        // The row is written in both cases.
        QString numero;
        if (!projeto.isEmpty())
            numero = pelaOpcao ? ProjetoAtividadePelaOpcao(projeto, m.CkZeroADireitaNoProjetoAtividade)
                               : projetos.value(projeto);
        preencher(saida, {{"FN_Codigo", textoPacote(troca, i, QStringLiteral("FN_Codigo"))},
                          {"SFN_Codigo", textoPacote(troca, i, QStringLiteral("SFN_Codigo"))},
                          {"PRG_Codigo", textoPacote(troca, i, QStringLiteral("PRG_Codigo"))},
                          {"PRAT_Numero", numero},
                          {"PPA_Exercicio", textoPacote(troca, i, QStringLiteral("PPA_Exercicio"))},
                          {"PPAEX_Competencia", QString::number(mes.toInt())},
                          {"PPAEX_PercMetaFinanceira",
                           formatado(QStringLiteral("V"), textoPacote(troca, i, QStringLiteral("PPAEX_PercMetaFinanceira")), 2)},
                          {"PPAEX_PercMetaFisica",
                           formatado(QStringLiteral("V"), textoPacote(troca, i, QStringLiteral("PPAEX_PercMetaFisica")), 2)}});
        m.Progresso().ProcessarEventos();
    }
    // Reached also when no row matched the entity and the month; the count passed is then 0.
    m.FinalizarArquivo(saida.rowCount(), saida);
}

const TPorFontePlano<TFonteEstrategica>& fontes()
{
    // The first eleven entries of each list follow the declaration order of TFonteEstrategica, and
    // the last two are the report's table and key. The key of PLA_PPAPROG goes through TABPROGRAMA
    // because the plan row holds the programme's key and not its number. IS NOT DISTINCT FROM also
    // matches two null DB values, which `=` would not.
    static const TPorFontePlano<TFonteEstrategica> f{
        .tabelasPlano = {planoPpaTabelas, objetivoTabelas, objetivoOrgaoTabelas, iniciativaTabelas,
                         iniciativaProjetoTabelas, metaTabelas, indicadorTabelas, indicadorIniciativaTabelas,
                         metaAcompanhamentoTabelas, objetivoAcompanhamentoTabelas, indicadorAcompanhamentoTabelas,
                         "PLA_PPAPROG",
                         "FK_TABPROGRAMA IN (SELECT T.PK_TABPROGRAMA FROM TABPROGRAMA T "
                         "WHERE T.PROGRAMA = ? AND T.DB IS NOT DISTINCT FROM PLA_PPAPROG.DB)"},
        // The objective is the plan programme (its own code), whose row keeps the report.
        .cadastroPpa = {planoPpaCadastro, objetivoCadastro, objetivoOrgaoCadastro, iniciativaCadastro,
                        iniciativaProjetoCadastro, metaCadastro, indicadorCadastro, indicadorIniciativaCadastro,
                        metaAcompanhamentoCadastro, objetivoAcompanhamentoCadastro, indicadorAcompanhamentoCadastro,
                        "PPA_PROGRAMA", "CODPROG = ?"},
    };
    return f;
}

} // namespace

// Registers the writers for one exercise. It reads no data and builds no writer at this point;
// both happen inside the callbacks.
void RegistrarEscritoresPlanoEstrategico(TRegistroEscritores& registro, int ano, const TParametrosPlanejamento& parametros)
{
    // The pairs form a single list only because the eleven factories have the same signature; one
    // with other parameters would not compile here. The tag repeats the one each factory sets in
    // its writer, and the two must agree.
    for (const auto& [tag, criar] :
         {std::pair{QStringLiteral("PLANO_ESTRATEGICO_PPA"), &escritorPlanoPpa},
          std::pair{QStringLiteral("PLANO_ESTRATEGICO_OBJETIVO"), &escritorObjetivo},
          std::pair{QStringLiteral("PLANO_ESTRAT_OBJET_ORGAO"), &escritorObjetivoOrgao},
          std::pair{QStringLiteral("PLANO_ESTRATEGICO_INICIATIVA"), &escritorIniciativa},
          std::pair{QStringLiteral("INICIATIVA_PROJETO_ATIVIDADE"), &escritorIniciativaProjeto},
          std::pair{QStringLiteral("PLANO_ESTRATEGICO_META"), &escritorMeta},
          std::pair{QStringLiteral("PLANO_ESTRATEGICO_INDICADOR"), &escritorIndicador},
          std::pair{QStringLiteral("PLANO_ESTRAT_INDIC_INIC"), &escritorIndicadorIniciativa},
          std::pair{QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM"), &escritorMetaAcompanhamento},
          std::pair{QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM"), &escritorObjetivoAcompanhamento},
          std::pair{QStringLiteral("PLANO_ESTRAT_INDIC_ACOMPANHAM"), &escritorIndicadorAcompanhamento}})
        registro.Registrar(ano, tag, [tag, criar, parametros](TDmArqs& m) {
            // The callback holds its own copies of the tag, the factory and the parameters,
            // because it runs after this function has returned. The test names only the goals and
            // the objectives: the indicators' follow-up is generated in the other months too,
            // without rows.
            const bool soEmDezembro = parametros.planoEstrategico.acompanhamentoSoEmDezembro
                                      && (tag == QLatin1String("PLANO_ESTRAT_META_ACOMPANHAM")
                                          || tag == QLatin1String("PLANO_ESTRAT_OBJET_ACOMPANHAM"));
            // Goes through mesAcompanhamento so that the decision to leave the file out and the
            // month test inside the queries use the same rule.
            if (soEmDezembro && mesAcompanhamento(m) != QLatin1String("12")) {
                SemArquivoNaRodada(m, tag);
                return;
            }
            // The writer is created on each run, since the load type and the plan source are known
            // only from `m`. A factory's error, such as an unknown goal column, therefore appears
            // when the file is generated and not at registration.
            GerarArquivoTabela(m, criar(cargaMensal(m), fontes().DaRodada(m), parametros));
        });
    // Registered apart because its rows come from an exchange file and not from a query, so it has
    // no TEscritorTabela. It takes no parameters from here and reads its option from the run's
    // policy.
    registro.Registrar(ano, QStringLiteral("PPA_EXECUCAO"), gerarPpaExecucao);
}
