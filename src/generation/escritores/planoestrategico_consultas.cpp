// The queries of the strategic plan's files and follow-ups from each plan source:
// the plan tables from 2026, the plan module's register (PPA_CADASTRO,
// PPA_PROGRAMA, PPA_ACOES, PPA_METAS) before; and the table that picks the run's.
#include "generation/escritores/planoestrategico_comum.h"

#include "generation/escritores/comum.h"
#include "generation/escritores/consultasplano.h"

namespace planoestrategico {

namespace {

// The monthly load sends what the month's laws added to the plan: actions
// (alias `acao`) of a law other than the PPA and the LDO, dated in the run's
// month of the exercise, with an addition movement, of a programme the plan's
// own laws did not bring. `programa` is the query's programme column.
QString juncoesEmenda(const QString& acao)
{
    return QStringLiteral(" INNER JOIN AUTORCAM EH ON EH.PK_AUTORCAM = %1.FK_AUTORCAM"
                          " INNER JOIN PLA_PPAACOESDET EI ON EI.FK_PLA_PPAACOES = %1.PK_PLA_PPAACOES"
                          " INNER JOIN PLA_PPAACOESDETMOV EJ ON EJ.FK_PLA_PPAACOESDET = EI.PK_PLA_PPAACOESDET")
        .arg(acao);
}

QString condicaoEmenda(const TContextoRodada& rod, const QString& acao, const QString& programa, QVariantList& p)
{
    return QStringLiteral(" WHERE EJ.TIPOMOV = 'A' AND EH.TIPOLEI NOT IN ('PPA', 'LDO') AND ")
           + condicaoMes(rod, QStringLiteral("EH.DTLEI"), p) + ProgramaForaDoPlano(rod, programa) + rod.FiltraDB(acao);
}

// The selection of a strategic file: the whole plan of the partition (planning
// load) or the month's additions (monthly load), then the order.
QString selecao(TServicosEscrita& m, bool mensal, const QString& base, const QString& acao, const QString& programa,
                const QString& ordem, QVariantList& p)
{
    const QString filtro = mensal ? juncoesEmenda(acao) + condicaoEmenda(m.Rodada(), acao, programa, p)
                                  : m.Rodada().FiltraDB(acao, QStringLiteral("WHERE"));
    return base + filtro + QStringLiteral(" ORDER BY ") + ordem;
}

// Joins of the goal and indicator files: a programme's indicator (a), its plan
// programme (b) and programme (c), the indicator's register (e) and unit (f),
// and the programme's actions (g), whose entity the rows carry.
const QString JuncoesIndicador
    = QStringLiteral(" FROM PLA_PPAINDICADOR a"
                     " INNER JOIN PLA_PPAPROG b ON b.PK_PLA_PPAPROG = a.FK_PLA_PPAPROG"
                     " INNER JOIN TABPROGRAMA c ON c.PK_TABPROGRAMA = b.FK_TABPROGRAMA"
                     " INNER JOIN PLA_PPACADINDICADOR e ON e.PK_PLA_PPACADINDICADOR = a.FK_PLA_PPACADINDICADOR"
                     " INNER JOIN PPA_CADUNIMEDIDA f ON f.PK_PPA_CADUNIMEDIDA = e.FK_PPA_CADUNIMEDIDA"
                     " INNER JOIN PLA_PPAACOES g ON g.FK_PLA_PPAPROG = b.PK_PLA_PPAPROG");

// Joins of the objective, organ and initiative files over the plan's actions (PA).
const QString JuncoesAcao = QStringLiteral(" FROM PLA_PPAACOES PA"
                                           " INNER JOIN PLA_PPAPROG PP ON PP.PK_PLA_PPAPROG = PA.FK_PLA_PPAPROG"
                                           " INNER JOIN TABPROGRAMA TP ON TP.PK_TABPROGRAMA = PP.FK_TABPROGRAMA");

const QString JuncaoProjeto = QStringLiteral(" INNER JOIN TABPROJATIV PRJ ON PRJ.PK_TABPROJATIV = PA.FK_TABPROJATIV");

// ---- The plan module of the exercises before 2026 -----------------------------
// A plan programme (PPA_PROGRAMA, PP) is an objective whose code is CODPROG; a
// plan action (PPA_ACOES, PA) an initiative of it (CODACAO); a goal (PPA_METAS,
// PM) both a goal of the objective and an indicator of the programme (CODMETA).

const QString PlanoProgramas
    = QStringLiteral(" FROM PPA_PROGRAMA PP INNER JOIN TABPROGRAMA TP ON TP.PROGRAMA = PP.PROGRAMA AND TP.DB = PP.DB");
const QString PlanoMetas
    = QStringLiteral(" FROM PPA_METAS PM INNER JOIN PPA_PROGRAMA PP ON PP.CODPROG = PM.CODPROG AND PP.DB = PM.DB");

// The budget lines: the approved ones (DR) in the planning load, those created
// in the year (DD) in the monthly load, of the programme of alias PP.
QString juncaoLinhas(bool mensal)
{
    return mensal ? QStringLiteral(" INNER JOIN DESDIS DD ON DD.PROGRAMA = PP.PROGRAMA AND DD.DB = PP.DB")
                  : QStringLiteral(" INNER JOIN DESORC DR ON DR.PROGRAMA = PP.PROGRAMA AND DR.DB = PP.DB");
}

// The alias of those lines, whose entity the rows carry.
QString linhas(bool mensal)
{
    return mensal ? QStringLiteral("DD") : QStringLiteral("DR");
}

// The monthly load's plan law of the plan programme PP.
QString leiDoPrograma(bool mensal)
{
    return mensal ? QStringLiteral(" INNER JOIN PPA_CADASTRO C ON C.CODLEI = PP.CODLEI AND C.DB = PP.DB") : QString();
}

// The monthly load's own law of the goal PM.
QString leiDaMeta(bool mensal)
{
    return mensal ? QStringLiteral(" INNER JOIN PPA_CADASTRO C ON C.CODLEI = PM.CODLEI AND C.DB = PM.DB") : QString();
}

// The monthly window: a line created in the year (DD outside the approved
// budget) and a plan law (alias C, its date column `data`) of the run's month
// of the exercise.
QString janelaMensal(const TContextoRodada& rod, const QString& data, QVariantList& p)
{
    return QStringLiteral(" NOT EXISTS (SELECT 1 FROM DESORC O WHERE O.FICHA = DD.FICHA") + rod.FiltraDB(QStringLiteral("O"))
           + QStringLiteral(") AND ") + condicaoMes(rod, data, p);
}

// The plan's selection: the whole plan (planning load) or the month's window
// with the file's own conditions (monthly load), the partition of `alias`, then
// `resto` (grouping and order).
QString selecaoPlano(const TContextoRodada& rod, bool mensal, const QString& base, const QString& data, const QString& extra,
                     const QString& alias, const QString& resto, QVariantList& p)
{
    if (!mensal)
        return base + rod.FiltraDB(alias, QStringLiteral("WHERE")) + QLatin1Char(' ') + resto;
    return base + QStringLiteral(" WHERE") + janelaMensal(rod, data, p) + extra + rod.FiltraDB(alias) + QLatin1Char(' ')
           + resto;
}

const QString IncluidoNoMes = QStringLiteral(" AND (PP.TIPO_LANC = 'IN' OR PA.TIPO_LANC = 'IN')");

// A file over the plan's actions (PA) and `juncoes` more, by programme, in `ordem`.
QString selecaoAcoes(TServicosEscrita& m, bool mensal, const QString& colunas, const QString& juncoes, const QString& ordem,
                     QVariantList& p)
{
    return selecao(m, mensal, colunas + JuncoesAcao + juncoes, QStringLiteral("PA"), QStringLiteral("TP.PROGRAMA"), ordem, p);
}

// A file over the programmes' indicators and `juncoes` more, by programme, in `ordem`.
QString selecaoIndicadores(TServicosEscrita& m, bool mensal, const QString& colunas, const QString& juncoes,
                           const QString& ordem, QVariantList& p)
{
    return selecao(m, mensal, colunas + JuncoesIndicador + juncoes, QStringLiteral("g"), QStringLiteral("c.PROGRAMA"), ordem,
                   p);
}

// A file over the plan programmes (PP) with their budget lines, whose alias fills
// the `%1` of `colunas`, the monthly window by the programme's law.
QString selecaoProgramas(TServicosEscrita& m, bool mensal, const QString& colunas, const QString& ordem, QVariantList& p)
{
    return selecaoPlano(m.Rodada(), mensal,
                        colunas.arg(linhas(mensal)) + PlanoProgramas + leiDoPrograma(mensal) + juncaoLinhas(mensal),
                        QStringLiteral("C.DTLEI"), QString(), QStringLiteral("PP"), ordem, p);
}

// A file over the plan's goals (PM, from `base`), the monthly window by the law's date
// with `extra` conditions, in `ordem`.
QString selecaoMetas(TServicosEscrita& m, bool mensal, const QString& base, const QString& extra, const QString& ordem,
                     QVariantList& p)
{
    return selecaoPlano(m.Rodada(), mensal, base, QStringLiteral("C.DTLEI"), extra, QStringLiteral("PM"), ordem, p);
}

// The monthly initiatives' condition: an included programme, or one of the programme or the action.
QString iniciativaIncluida(const TPlanoEstrategicoDoAno& parametros)
{
    return parametros.planoEstrategico.iniciativasDoProgramaIncluido ? QStringLiteral(" AND PP.TIPO_LANC = 'IN'")
                                                                     : IncluidoNoMes;
}

// The follow-ups' budget lines (DD) of the plan register: those registered in
// the exercise, or every line of the partition when the year says so.
// `indicador`: the indicators' follow-up, which may keep to the exercise's lines.
bool todaLinha(const TPlanoEstrategicoDoAno& parametros, bool indicador)
{
    return parametros.planoEstrategico.acompanhamentoDeTodaLinha
           && !(indicador && parametros.planoEstrategico.indicadorAcompanhamentoDoExercicio);
}

QString linhasDoAcompanhamento(const TContextoRodada& rod, const TPlanoEstrategicoDoAno& parametros, bool indicador = false)
{
    if (todaLinha(parametros, indicador))
        return QString();
    return QStringLiteral(" AND EXTRACT(YEAR FROM DD.DT_INSERIR) = ") + exercicio(rod);
}

// The follow-up's value above zero (`coluna`), unless every goal is followed.
QString valorDoAcompanhamento(const TPlanoEstrategicoDoAno& parametros, const QString& coluna, bool indicador = false)
{
    if (todaLinha(parametros, indicador))
        return QString();
    return QStringLiteral(" AND ") + coluna + QStringLiteral(" > 0");
}

// A follow-up of the plan register: `base` (the programme PP of each row) over the
// budget lines (DD), sent in December only, with `condicoes`, the partition of `alias`.
QString acompanhamentoDoCadastro(TServicosEscrita& m, const QString& base, const QString& condicoes, const QString& alias,
                                 const QString& ordem, QVariantList& p)
{
    p << mesAcompanhamento(m.Rodada());
    return base
           + QStringLiteral(" INNER JOIN DESDIS DD ON DD.PROGRAMA = PP.PROGRAMA AND DD.DB = PP.DB "
                            "WHERE CAST(? AS VARCHAR(2)) = '12'")
           + condicoes + m.Rodada().FiltraDB(alias) + QStringLiteral(" ORDER BY ") + ordem;
}

// A follow-up of the plan tables: `consulta`, sent in December only, ends in the
// condition on the year its lines were registered, the exercise; then the partition
// of `alias`.
QString acompanhamentoDasTabelas(TServicosEscrita& m, const QString& consulta, const QString& alias, const QString& ordem,
                                 QVariantList& p)
{
    p << mesAcompanhamento(m.Rodada());
    return consulta + exercicio(m.Rodada()) + m.Rodada().FiltraDB(alias) + QStringLiteral(" ORDER BY ") + ordem;
}

// ---- The queries of each plan source ------------------------------------------

QString planoPpaCadastro(TServicosEscrita& m, bool, const TPlanoEstrategicoDoAno&, QVariantList&)
{
    // One row per entity of the actions of the plan laws.
    return QStringLiteral("SELECT DISTINCT PA.EMPRESA, PC.LEI AS LEI_NUMERO, EXTRACT(YEAR FROM PC.DTLEI) AS ANOLEI "
                          "FROM PPA_CADASTRO PC "
                          "LEFT JOIN PPA_ACOES PA ON PA.CODLEI = PC.CODLEI AND PA.DB = PC.DB "
                          "WHERE PC.MODULO = 'PPA' AND PC.TIPO_LANC = 'NV'")
           + m.Rodada().FiltraDB(QStringLiteral("PC")) + QStringLiteral(" ORDER BY 1, 2, 3");
}

QString planoPpaTabelas(TServicosEscrita& m, bool, const TPlanoEstrategicoDoAno&, QVariantList& p)
{
    // One row per entity of the plan, with the partition's approved PPA law.
    return QStringLiteral("SELECT DISTINCT A.EMPRESA, ")
           + LeiAprovada(m.Rodada(), QStringLiteral("PPA"), QStringLiteral("L.LEI"), p) + QStringLiteral(" AS LEI_NUMERO, ")
           + LeiAprovada(m.Rodada(), QStringLiteral("PPA"), QStringLiteral("EXTRACT(YEAR FROM L.DTLEI)"), p)
           + QStringLiteral(" AS ANOLEI FROM PLA_PPA_LISTA_ACOES('I', '') A")
           + m.Rodada().FiltraDB(QStringLiteral("A"), QStringLiteral("WHERE")) + QStringLiteral(" ORDER BY 1");
}

QString objetivoCadastro(TServicosEscrita& m, bool mensal, const TPlanoEstrategicoDoAno&, QVariantList& p)
{
    return selecaoProgramas(m, mensal,
                            QStringLiteral("SELECT DISTINCT %1.EMPRESA, PP.PROGRAMA, "
                                           "SUBSTRING(TP.NOME FROM 1 FOR 255) AS NOME, PP.CODPROG AS OBJ_CODIGO"),
                            QStringLiteral("ORDER BY 4, 2, 1"), p);
}

QString objetivoTabelas(TServicosEscrita& m, bool mensal, const TPlanoEstrategicoDoAno&, QVariantList& p)
{
    return selecaoAcoes(m, mensal,
                        QStringLiteral("SELECT DISTINCT PA.EMPRESA, TP.PROGRAMA, SUBSTRING(TP.NOME FROM 1 FOR 255) AS NOME, "
                                       "TP.PROGRAMA AS OBJ_CODIGO"),
                        QString(), QStringLiteral("2, 1"), p);
}

QString objetivoOrgaoCadastro(TServicosEscrita& m, bool mensal, const TPlanoEstrategicoDoAno&, QVariantList& p)
{
    return selecaoProgramas(m, mensal, QStringLiteral("SELECT DISTINCT %1.EMPRESA, PP.CODPROG AS OBJ_CODIGO, %1.ORGAO"),
                            QStringLiteral("ORDER BY 2, 3, 1"), p);
}

QString objetivoOrgaoTabelas(TServicosEscrita& m, bool mensal, const TPlanoEstrategicoDoAno&, QVariantList& p)
{
    return selecaoAcoes(
        m, mensal, QStringLiteral("SELECT DISTINCT PA.EMPRESA, TP.PROGRAMA, TU.ORGAO, TP.PROGRAMA AS OBJ_CODIGO"),
        QStringLiteral(" INNER JOIN TABUNIDADE TU ON TU.PK_TABUNIDADE = PA.FK_TABUNIDADE"), QStringLiteral("2, 3, 1"), p);
}

QString iniciativaCadastro(TServicosEscrita& m, bool mensal, const TPlanoEstrategicoDoAno& parametros, QVariantList& p)
{
    // The initiative is described by its programme's objective.
    return selecaoPlano(
        m.Rodada(), mensal,
        QStringLiteral("SELECT PA.EMPRESA, PP.CODPROG AS OBJ_CODIGO, PA.CODACAO AS INIC_CODIGO, "
                       "CAST(SUBSTRING(TP.OBJETIVO FROM 1 FOR 255) AS VARCHAR(255)) AS DESCRICAO, "
                       "CAST(NULL AS VARCHAR(1)) AS NOME FROM PPA_ACOES PA")
            + (mensal ? QStringLiteral(" INNER JOIN PPA_CADASTRO C ON C.CODLEI = PA.CODLEI "
                                       "AND C.DB = PA.DB")
                      : QString())
            + QStringLiteral(" INNER JOIN PPA_PROGRAMA PP ON PP.CODPROG = PA.CODPROG AND PP.DB = PA.DB "
                             "INNER JOIN TABPROGRAMA TP ON TP.PROGRAMA = PP.PROGRAMA AND TP.DB = PP.DB")
            + (mensal ? juncaoLinhas(true) : QString()),
        parametros.planoEstrategico.iniciativasDoProgramaIncluido ? QStringLiteral("C.DTLEI") : QStringLiteral("C.DTINIALT"),
        iniciativaIncluida(parametros), QStringLiteral("PA"), QStringLiteral("GROUP BY 1, 2, 3, 4, 5 ORDER BY 2, 3, 1"), p);
}

QString iniciativaTabelas(TServicosEscrita& m, bool mensal, const TPlanoEstrategicoDoAno&, QVariantList& p)
{
    // Texts of the project as the layout reads them: the first 5000 characters.
    return selecaoAcoes(m, mensal,
                        QStringLiteral("SELECT DISTINCT PA.EMPRESA, TP.PROGRAMA, PRJ.PROJATIV, "
                                       "CAST(SUBSTRING(PRJ.DESCRICAO_DET FROM 1 FOR 5000) AS VARCHAR(5000)) AS DESCRICAO, "
                                       "CAST(SUBSTRING(PRJ.NOME FROM 1 FOR 5000) AS VARCHAR(5000)) AS NOME, "
                                       "TP.PROGRAMA AS OBJ_CODIGO, PRJ.PROJATIV AS INIC_CODIGO"),
                        JuncaoProjeto, QStringLiteral("2, 3, 1"), p);
}

QString iniciativaProjetoCadastro(TServicosEscrita& m, bool mensal, const TPlanoEstrategicoDoAno& parametros, QVariantList& p)
{
    const QString colunas
        = QStringLiteral("SELECT PA.EMPRESA, ")
          + NumeroProjetoAtividadePlano(m.Rodada(), QStringLiteral("PRJ"), QStringLiteral("PA"))
          + QStringLiteral(" AS PRAT_NUMERO, PP.PROGRAMA, PP.CODPROG AS OBJ_CODIGO, PA.CODACAO AS INIC_CODIGO "
                           "FROM PPA_ACOES PA ");
    const QString projeto = QStringLiteral("LEFT JOIN TABPROJATIV PRJ ON PRJ.PROJATIV = PA.PROJATIV AND PRJ.DB = PA.DB");
    const QString resto = QStringLiteral(" GROUP BY 1, 2, 3, 4, 5 ORDER BY 4, 5, 2, 1");
    if (!mensal)
        return colunas
               + QStringLiteral("INNER JOIN PPA_PROGRAMA PP ON PP.CODPROG = PA.CODPROG AND PP.DB = PA.DB "
                                "INNER JOIN TABPROGRAMA TP ON TP.PROGRAMA = PP.PROGRAMA AND TP.DB = PP.DB ")
               + projeto + m.Rodada().FiltraDB(QStringLiteral("PA"), QStringLiteral("WHERE")) + resto;
    // The inclusions whose change starts in the month, with or without a budget line: the
    // included actions, and where the year says so the other actions of an included programme.
    return colunas
           + QStringLiteral("LEFT JOIN PPA_CADASTRO C ON C.CODLEI = PA.CODLEI AND C.DB = PA.DB "
                            "LEFT JOIN PPA_PROGRAMA PP ON PP.CODPROG = PA.CODPROG AND PP.DB = PA.DB ")
           + projeto
           + (parametros.planoEstrategico.iniciativaProjetoSoAcaoIncluida
                  ? QStringLiteral(" WHERE PA.TIPO_LANC = 'IN' AND ")
                  : QStringLiteral(" WHERE (PA.TIPO_LANC = 'IN' OR PP.TIPO_LANC = 'IN') AND "))
           + DentroDoMes(QStringLiteral("C.DTINIALT"), m.Rodada().Ano(), m.Rodada().Mes(), p)
           + m.Rodada().FiltraDB(QStringLiteral("PA")) + resto;
}

QString iniciativaProjetoTabelas(TServicosEscrita& m, bool mensal, const TPlanoEstrategicoDoAno&, QVariantList& p)
{
    return selecaoAcoes(m, mensal,
                        QStringLiteral("SELECT DISTINCT PA.EMPRESA, ") + NumeroAcaoTce(QStringLiteral("PRJ"))
                            + QStringLiteral(" AS PRAT_NUMERO, TP.PROGRAMA, PRJ.PROJATIV, TP.PROGRAMA AS OBJ_CODIGO, "
                                             "PRJ.PROJATIV AS INIC_CODIGO"),
                        JuncaoProjeto, QStringLiteral("3, 4, 2, 1"), p);
}

QString metaCadastro(TServicosEscrita& m, bool mensal, const TPlanoEstrategicoDoAno& parametros, QVariantList& p)
{
    const QString colunas = QStringLiteral("SELECT DISTINCT %1.EMPRESA, PM.CODPROG AS OBJ_CODIGO, "
                                           "PM.CODMETA AS META_CODIGO, SUBSTRING(PM.DESCRICAO FROM 1 FOR 255) AS "
                                           "DESCRICAO, PM.UNIDADE AS SIGLA, PM.INDICEF AS QUANTIDADE")
                                .arg(linhas(mensal));
    // The month's goals by their own law, or by the laws of their programme's actions.
    if (parametros.planoEstrategico.metasPelaLeiDaMeta)
        return selecaoMetas(m, mensal, colunas + PlanoMetas + leiDaMeta(mensal) + juncaoLinhas(mensal), QString(),
                            QStringLiteral("ORDER BY 2, 3, 1"), p);
    return selecaoMetas(m, mensal,
                        colunas + PlanoMetas
                            + (mensal ? QStringLiteral(" INNER JOIN PPA_ACOES PA ON PA.CODPROG = PP.CODPROG "
                                                       "AND PA.DB = PP.DB INNER JOIN PPA_CADASTRO C ON "
                                                       "C.CODLEI = PA.CODLEI AND C.DB = PA.DB")
                                      : QString())
                            + juncaoLinhas(mensal),
                        IncluidoNoMes, QStringLiteral("ORDER BY 2, 3, 1"), p);
}

QString metaTabelas(TServicosEscrita& m, bool mensal, const TPlanoEstrategicoDoAno& parametros, QVariantList& p)
{
    const QStringList& anos = parametros.anosPlano;
    // The exercise's expected value: the column of its plan year; none after the plan.
    const int k = int(anos.indexOf(m.Rodada().anoTexto.trimmed())) + 1;
    const QString valor = k > 0 ? QStringLiteral("a.INDICE%1_INI").arg(k) : QStringLiteral("CAST(NULL AS NUMERIC(18, 2))");
    return selecaoIndicadores(
        m, mensal,
        QStringLiteral("SELECT DISTINCT g.EMPRESA, c.PROGRAMA, a.PK_PLA_PPAINDICADOR, "
                       "f.SIGLA || ' - ' || e.DESCRICAO AS DESCRICAO, f.SIGLA, ")
            + valor + QStringLiteral(" AS QUANTIDADE, c.PROGRAMA AS OBJ_CODIGO, a.PK_PLA_PPAINDICADOR AS META_CODIGO"),
        QString(), QStringLiteral("2, 3, 1"), p);
}

QString indicadorCadastro(TServicosEscrita& m, bool mensal, const TPlanoEstrategicoDoAno& parametros, QVariantList& p)
{
    return selecaoMetas(m, mensal,
                        QStringLiteral("SELECT DISTINCT %1.EMPRESA, PP.PROGRAMA, PM.CODMETA AS IND_CODIGO, "
                                       "SUBSTRING(PM.DESCRICAO FROM 1 FOR 255) AS DESCRICAO, PM.UNIDADE AS SIGLA, "
                                       "PM.INDICER AS INDICER_INI, PM.INDICEF AS INDICEF_INI")
                                .arg(linhas(mensal))
                            + PlanoMetas + juncaoLinhas(mensal)
                            + (parametros.planoEstrategico.metasPelaLeiDaMeta ? leiDaMeta(mensal) : leiDoPrograma(mensal)),
                        QString(), QStringLiteral("ORDER BY 2, 3, 1"), p);
}

QString indicadorTabelas(TServicosEscrita& m, bool mensal, const TPlanoEstrategicoDoAno&, QVariantList& p)
{
    return selecaoIndicadores(m, mensal,
                              QStringLiteral("SELECT DISTINCT g.EMPRESA, c.PROGRAMA, e.PK_PLA_PPACADINDICADOR, e.DESCRICAO, "
                                             "f.SIGLA, a.INDICER_INI, a.INDICEF_INI, e.PK_PLA_PPACADINDICADOR AS IND_CODIGO"),
                              QString(), QStringLiteral("2, 3, 1"), p);
}

QString indicadorIniciativaCadastro(TServicosEscrita& m, bool mensal, const TPlanoEstrategicoDoAno& parametros, QVariantList& p)
{
    // Every goal of a programme with every action of it.
    return selecaoMetas(m, mensal,
                        QStringLiteral("SELECT DISTINCT PA.EMPRESA, PP.PROGRAMA, PM.CODMETA AS IND_CODIGO, "
                                       "PP.CODPROG AS OBJ_CODIGO, PA.CODACAO AS INIC_CODIGO")
                            + PlanoMetas
                            + QStringLiteral(" INNER JOIN PPA_ACOES PA ON PA.CODPROG = PP.CODPROG AND PA.DB = PP.DB")
                            + (mensal ? QStringLiteral(" INNER JOIN PPA_CADASTRO C ON C.CODLEI = PA.CODLEI "
                                                       "AND C.DB = PA.DB")
                                            + juncaoLinhas(true)
                                      : QString()),
                        iniciativaIncluida(parametros), QStringLiteral("ORDER BY 4, 5, 3, 1"), p);
}

QString indicadorIniciativaTabelas(TServicosEscrita& m, bool mensal, const TPlanoEstrategicoDoAno&, QVariantList& p)
{
    return selecaoIndicadores(m, mensal,
                              QStringLiteral("SELECT DISTINCT g.EMPRESA, c.PROGRAMA, e.PK_PLA_PPACADINDICADOR, h.PROJATIV, "
                                             "e.PK_PLA_PPACADINDICADOR AS IND_CODIGO, c.PROGRAMA AS OBJ_CODIGO, "
                                             "h.PROJATIV AS INIC_CODIGO"),
                              QStringLiteral(" INNER JOIN TABPROJATIV h ON h.PK_TABPROJATIV = g.FK_TABPROJATIV"),
                              QStringLiteral("2, 3, 4, 1"), p);
}

QString objetivoAcompanhamentoCadastro(TServicosEscrita& m, bool, const TPlanoEstrategicoDoAno& parametros, QVariantList& p)
{
    return acompanhamentoDoCadastro(
        m,
        QStringLiteral("SELECT DISTINCT DD.EMPRESA, PP.CODPROG AS PROGRAMA, PP.NOME_ARQDIGITAL_TCE, "
                       "PP.PROGRAMA AS PRG_NUMERO")
            + PlanoProgramas,
        linhasDoAcompanhamento(m.Rodada(), parametros), QStringLiteral("PP"), QStringLiteral("2, 1"), p);
}

QString objetivoAcompanhamentoTabelas(TServicosEscrita& m, bool, const TPlanoEstrategicoDoAno&, QVariantList& p)
{
    return acompanhamentoDasTabelas(
        m,
        QStringLiteral("SELECT DISTINCT DD.EMPRESA, TP.PROGRAMA, PP.NOME_ARQDIGITAL_TCE "
                       "FROM PLA_PPAPROG PP "
                       "INNER JOIN TABPROGRAMA TP ON TP.PK_TABPROGRAMA = PP.FK_TABPROGRAMA "
                       "INNER JOIN DESDIS DD ON DD.PROGRAMA = TP.PROGRAMA AND DD.DB = TP.DB "
                       "WHERE CAST(? AS VARCHAR(2)) = '12' AND EXTRACT(YEAR FROM DD.DT_INSERIR) = "),
        QStringLiteral("TP"), QStringLiteral("2, 1"), p);
}

QString indicadorAcompanhamentoCadastro(TServicosEscrita& m, bool, const TPlanoEstrategicoDoAno& parametros, QVariantList& p)
{
    return acompanhamentoDoCadastro(m,
                                    QStringLiteral("SELECT DISTINCT DD.EMPRESA, PP.PROGRAMA, PM.CODMETA AS IND_CODIGO, "
                                                   "PM.INDICER AS INDICER_ATU")
                                        + PlanoMetas,
                                    valorDoAcompanhamento(parametros, QStringLiteral("PM.INDICER"), true)
                                        + linhasDoAcompanhamento(m.Rodada(), parametros, true),
                                    QStringLiteral("PM"), QStringLiteral("2, 3, 1"), p);
}

QString indicadorAcompanhamentoTabelas(TServicosEscrita& m, bool, const TPlanoEstrategicoDoAno&, QVariantList& p)
{
    return acompanhamentoDasTabelas(
        m,
        QStringLiteral("SELECT DISTINCT g.EMPRESA, c.PROGRAMA, e.PK_PLA_PPACADINDICADOR, a.INDICER_ATU, "
                       "e.PK_PLA_PPACADINDICADOR AS IND_CODIGO "
                       "FROM PLA_PPAINDICADOR a "
                       "INNER JOIN PLA_PPAPROG b ON b.PK_PLA_PPAPROG = a.FK_PLA_PPAPROG "
                       "INNER JOIN TABPROGRAMA c ON c.PK_TABPROGRAMA = b.FK_TABPROGRAMA "
                       "INNER JOIN DESDIS DD ON DD.PROGRAMA = c.PROGRAMA AND DD.DB = c.DB "
                       "INNER JOIN PLA_PPACADINDICADOR e ON e.PK_PLA_PPACADINDICADOR = a.FK_PLA_PPACADINDICADOR "
                       "INNER JOIN PLA_PPAACOES g ON g.FK_PLA_PPAPROG = b.PK_PLA_PPAPROG "
                       "WHERE CAST(? AS VARCHAR(2)) = '12' AND EXTRACT(YEAR FROM DD.DT_INSERIR) = "),
        QStringLiteral("g"), QStringLiteral("2, 3, 1"), p);
}

QString metaAcompanhamentoCadastro(TServicosEscrita& m, bool, const TPlanoEstrategicoDoAno& parametros, QVariantList& p)
{
    const QString& colunaMeta = parametros.planoEstrategico.colunaMetaAcompanhamento;
    if (!colunaMeta.isEmpty()) {
        // The goals as the plan registered them: the value of the exercise's plan year.
        return acompanhamentoDoCadastro(
            m,
            QStringLiteral("SELECT DISTINCT DD.EMPRESA, PM.CODPROG AS OBJ_CODIGO, PM.CODMETA AS META_CODIGO, "
                           "PM.%1 AS INDICEDEZ, PP.PROGRAMA AS PRG_NUMERO, PM.DESCRICAO")
                    .arg(colunaMeta)
                + PlanoMetas,
            valorDoAcompanhamento(parametros, QStringLiteral("PM.") + colunaMeta)
                + linhasDoAcompanhamento(m.Rodada(), parametros),
            QStringLiteral("PM"), QStringLiteral("2, 3, 1"), p);
    }
    // The goals in force at the exercise's end with what they reached by December.
    p << QString(QStringLiteral("31.12.") + m.Rodada().anoTexto.trimmed()) << mesAcompanhamento(m.Rodada());
    return QStringLiteral("SELECT DISTINCT DD.EMPRESA, PM.CODPROG AS OBJ_CODIGO, PM.CODMETA AS META_CODIGO, "
                          "MT.INDICEDEZ, PP.PROGRAMA AS PRG_NUMERO FROM PPA_LISTA_METAS('A', ?) PM "
                          "INNER JOIN PPA_PROGRAMA PP ON PP.CODPROG = PM.CODPROG AND PP.DB = PM.DB "
                          "INNER JOIN DESDIS DD ON DD.PROGRAMA = PP.PROGRAMA AND DD.DB = PP.DB "
                          "LEFT JOIN PPA_METAS_EXEC MT ON MT.CODMETA = PM.CODMETA AND MT.DB = PM.DB "
                          "WHERE CAST(? AS VARCHAR(2)) = '12'")
           + valorDoAcompanhamento(parametros, QStringLiteral("MT.INDICEDEZ")) + linhasDoAcompanhamento(m.Rodada(), parametros)
           + m.Rodada().FiltraDB(QStringLiteral("PM")) + QStringLiteral(" ORDER BY 2, 3, 1");
}

QString metaAcompanhamentoTabelas(TServicosEscrita& m, bool, const TPlanoEstrategicoDoAno&, QVariantList& p)
{
    // The goals of the action's own programme (X): an indicator register
    // shared by several programmes does not pair one programme with the
    // goal of another.
    return acompanhamentoDasTabelas(
        m,
        QStringLiteral("SELECT DISTINCT A.EMPRESA, A.PROGRAMA, D.PK_PLA_PPAINDICADOR, "
                       "COALESCE(B.INDICEDEZ, 0) AS INDICEDEZ, A.PROGRAMA AS OBJ_CODIGO, "
                       "D.PK_PLA_PPAINDICADOR AS META_CODIGO "
                       "FROM PLA_PPA_LISTA_ACOES('A', '31.12.2016') A "
                       "LEFT JOIN PLA_PPA_ACOES_EXEC B ON B.FK_PLA_PPAACOES = A.PK_PLA_PPAACOES "
                       "INNER JOIN PLA_PPACADINDICADOR C ON C.PK_PLA_PPACADINDICADOR = A.FK_PLA_PPACADINDICADOR "
                       "INNER JOIN PLA_PPAACOES X ON X.PK_PLA_PPAACOES = A.PK_PLA_PPAACOES "
                       "INNER JOIN PLA_PPAINDICADOR D ON D.FK_PLA_PPACADINDICADOR = C.PK_PLA_PPACADINDICADOR "
                       "AND D.FK_PLA_PPAPROG = X.FK_PLA_PPAPROG "
                       "INNER JOIN DESDIS E ON E.PROGRAMA = A.PROGRAMA AND E.DB = A.DB "
                       "WHERE CAST(? AS VARCHAR(2)) = '12' AND B.INDICEDEZ > 0 AND EXTRACT(YEAR FROM E.DT_INSERIR) = "),
        QStringLiteral("A"), QStringLiteral("2, 3, 1"), p);
}

} // namespace

const TPorFontePlano<TFonteEstrategica>& fontes()
{
    static const TPorFontePlano<TFonteEstrategica> f{
        .tabelasPlano = {planoPpaTabelas, objetivoTabelas, objetivoOrgaoTabelas, iniciativaTabelas, iniciativaProjetoTabelas,
                         metaTabelas, indicadorTabelas, indicadorIniciativaTabelas, metaAcompanhamentoTabelas,
                         objetivoAcompanhamentoTabelas, indicadorAcompanhamentoTabelas, "PLA_PPAPROG",
                         "FK_TABPROGRAMA IN (SELECT T.PK_TABPROGRAMA FROM TABPROGRAMA T "
                         "WHERE T.PROGRAMA = ? AND T.DB IS NOT DISTINCT FROM PLA_PPAPROG.DB)"},
        // The objective is the plan programme (its own code), whose row keeps the report.
        .cadastroPpa
        = {planoPpaCadastro, objetivoCadastro, objetivoOrgaoCadastro, iniciativaCadastro, iniciativaProjetoCadastro,
           metaCadastro, indicadorCadastro, indicadorIniciativaCadastro, metaAcompanhamentoCadastro,
           objetivoAcompanhamentoCadastro, indicadorAcompanhamentoCadastro, "PPA_PROGRAMA", "CODPROG = ?"},
    };
    return f;
}

} // namespace planoestrategico
