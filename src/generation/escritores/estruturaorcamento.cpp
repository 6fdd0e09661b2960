/*
 * Builds the writers of five budget-structure files from the municipality's budget and plan tables
 * and registers one factory per file tag. Each factory returns a TEscritorTabela holding a query,
 * which the load type shapes, and a mapping that turns the current row into one packet row. The
 * monthly load looks for what was moved or created in the month; the other loads list the whole
 * budget or plan. For programmes and projects the SQL also depends on the plan source, picked from
 * the table that fontes() returns. Queries put their values into the parameter list in the order
 * of the placeholders in the text, and mappings record findings but still write the row.
 */
#include "generation/escritores/estruturaorcamento.h"

#include "generation/escritores/comum.h"
#include "generation/escritores/consultasplano.h"
#include "generation/escritores/fonteplano.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/achados.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/tipocarga.h"

#include <QDate>

#include <memory>

namespace {

const QString DicaTabelaDespesa = QStringLiteral("Módulo Dadire > Cadastros Auxiliares > 1 - Tabela da Despesa");
const QString DicaProjetoAtividade = QStringLiteral("PPA > Programas > Programas - Metas - Ações");

// UNIDADE_ORCAMENTARIA.00003's title is the year's (tituloUnidadeSemNome).
const TTabelaAchados& AchadosEstruturaOrcamento()
{
    // Built at the first call, so the two hint strings above are copied once they are initialised.
    // UNIDADE_ORCAMENTARIA.00003 stands here twice, under "Nome do Orgão" and under "Ano da Lei":
    // its code alone does not pick a row, which is why its writer hands over the title as well. A
    // title set in the parameters that is neither of the two has no row in this table.
    static const TTabelaAchados tabela = {
        {"ORGAO.00001", "Nome do Orgão", "E", DicaTabelaDespesa},
        {"ORGAO.00002", "Código do Orgão", "E", DicaTabelaDespesa},
        {"ORGAO.00003", "Código do Orgão", "E",
         DicaTabelaDespesa
             + QStringLiteral(". (Só pode haver um orgão para cada entidade. Tente "
                              "cadastrar um orgão diferente para cada entidade)")},
        {"ORGAO_TIPO.00001", "Tipo do Orgão", "E", QStringLiteral("Módulo Aplic > Configurações > Tipo de Orgão")},
        {"UNIDADE_ORCAMENTARIA.00001", "Número da Lei", "E", QStringLiteral("Menu Lanç. Manual > 07 - Unidade Orçamentária")},
        {"UNIDADE_ORCAMENTARIA.00002", "Ano da Lei", "E",
         QStringLiteral("Menu Lanç. Manual > 07 - Unidade Orçamentária e > 01 - Cad. Leis")},
        {"UNIDADE_ORCAMENTARIA.00003", "Nome do Orgão", "E", DicaTabelaDespesa},
        {"UNIDADE_ORCAMENTARIA.00003", "Ano da Lei", "E", DicaTabelaDespesa},
        {"PROGRAMA.00001", "Objetivo do Programa", "E", QStringLiteral("Módulo Orçamento > Despesa > Metas e Indicadores ")},
        {"PROGRAMA.00002", "Nome do Programa", "E", QStringLiteral("Módulo Orçamento > Despesa > Tabela da Despesa")},
        {"PROJETO_ATIVIDADE.00001", "Projeto Atividade", "E", DicaProjetoAtividade},
    };
    return tabela;
}

bool cargaMensal(const TContextoRodada& rod)
{
    // A plain yes or no: every load type other than the monthly one takes the whole-budget branch
    // in all five writers. A new load type that should follow the month has to be admitted here,
    // not in each writer.
    return rod.tipoCarga == TiposCarga::CargaMensal;
}

// What the programme and project files read differently from each plan source.
struct TFonteEstrutura
{
    // PROGRAMA's rows; `anoInicialPpa` the plan's first exercise.
    QString (*consultaProgramas)(TServicosEscrita& m, bool mensal, int anoInicialPpa, QVariantList& p);
    // PROJETO_ATIVIDADE's field order, its rows and, in the monthly load, the
    // check run when the file opens (none: nullptr).
    const QList<PacketField>& (*layoutProjetos)();
    // Appends to `p` one value per placeholder, in the order the placeholders stand in the
    // returned text; the programme query above follows the same rule.
    QString (*consultaProjetos)(TServicosEscrita& m, bool mensal, QVariantList& p);
    void (*projetosDoMesAoAbrir)(TServicosEscrita& m);
};

// Declared ahead because EscritorPrograma and EscritorProjetoAtividade use the table, while its
// definition names query functions that come later and so stands at the end.
const TPorFontePlano<TFonteEstrutura>& fontes();

// A city hall's organ files leave out the organs of court types 24 and 27.
QString condicaoTipoEntidade(TServicosEscrita& m)
{
    // The result is either empty or a condition that opens with its own AND and names alias B, so
    // it can only be added after an existing condition in a query where B is TABORGAO.
    bool ok = false;
    const qint64 entidade = m.Rodada().entidadeTexto.trimmed().toLongLong(&ok);
    // An entity text that is not a number, the empty one included, cannot be looked up, so no
    // organ is left out.
    if (!ok)
        return QString();
    const TResultadoConsulta r = m.Base().Consultar(QStringLiteral("SELECT FIRST 1 TIPO FROM TABEMPRESA WHERE EMPRESA = ?")
                                                        + m.Rodada().FiltraDB(QStringLiteral("TABEMPRESA")),
                                                    {entidade});
    // The condition applies only to an entity whose TIPO is 1. An entity with no TABEMPRESA row in
    // the partition, or with another TIPO, keeps all its organs.
    if (r.linhas.isEmpty() || TextoDoValor(r.linhas.first().value(0)).trimmed() != QLatin1String("1"))
        return QString();
    // The IS NULL test is needed because NULL NOT IN (...) is unknown in SQL and would drop the
    // row. Organs without a court type must stay, so that ORGAO_TIPO can report them as missing
    // one.
    return QStringLiteral(" AND ((B.CODAUDESP IS NULL) OR (B.CODAUDESP NOT IN ('24', '27'))) ");
}

// The budget lines moved in the month: FICHA of DESALD Y of the partition (another
// municipality numbers its lines alike).
QString fichasMovidasNoMes(const TContextoRodada& rod, QVariantList& parametros)
{
    // The month's limits enter the parameter list during this call, so a caller with other
    // placeholders has to make the calls in the order of the text. The filter here covers only
    // DESALD: the caller still has to filter alias A by the partition, or a line of another
    // municipality with an equal FICHA would match.
    return QStringLiteral("A.FICHA IN (SELECT Y.FICHA FROM DESALD Y WHERE ")
           + condicaoMes(rod, QStringLiteral("Y.DTLAN"), parametros) + rod.FiltraDB(QStringLiteral("Y")) + QLatin1Char(')');
}

// The court's project/activity number of a TABPROJATIV row (alias).
QString numeroProjetoAtividade(const QString& alias)
{
    // A registered PROJATIV_TCE wins whenever it is not null. Otherwise a zero is put after the
    // first digit to reach the five characters of PRAT_Numero: PROJATIV "2015" gives "2", "0" and
    // "015", that is "20015".
    return QStringLiteral("COALESCE(%1.PROJATIV_TCE, SUBSTRING(%1.PROJATIV FROM 1 FOR 1) || '0' || "
                          "SUBSTRING(%1.PROJATIV FROM 2 FOR 3))")
        .arg(alias);
}

QString tipoProjetoAtividade(const QString& alias)
{
    // A null TIPO matches neither comparison and falls to the ELSE, so it gives 9 just like an
    // unknown type.
    return QStringLiteral("CASE WHEN %1.TIPO = '1' THEN '1' WHEN %1.TIPO = '2' THEN '2' ELSE '9' END").arg(alias);
}

// The plan's actions with their programme and project/activity (aliases PA, PP, TP, PRJ).
QString acoesDoPlano()
{
    // The inner joins leave out an action that lacks its programme or its project/activity. No
    // partition is matched here, so the caller adds that filter on PA. The text ends in a blank so
    // that a WHERE can follow directly.
    return QStringLiteral("FROM PLA_PPAACOES PA "
                          "INNER JOIN PLA_PPAPROG PP ON PP.PK_PLA_PPAPROG = PA.FK_PLA_PPAPROG "
                          "INNER JOIN TABPROGRAMA TP ON TP.PK_TABPROGRAMA = PP.FK_TABPROGRAMA "
                          "INNER JOIN TABPROJATIV PRJ ON PRJ.PK_TABPROJATIV = PA.FK_TABPROJATIV ");
}

// A day of the run's month; day "00" (none chosen) is the month's last day, as
// the generation form sets it for the monthly load.
QDate dataDaCarga(const TContextoRodada& rod, const QString& dia)
{
    const int ano = rod.Ano();
    const int mes = rod.Mes();
    // toInt() gives 0 for a text that is no number, so an empty day counts as "00" and becomes the
    // month's last day: in month 2 of 2026 that is 28.
    int d = dia.trimmed().toInt();
    // The month is tested before its length is asked for. With a month out of range, such as 13,
    // the day stays 0, the date below is invalid and the error is raised.
    if (d == 0 && QDate(ano, mes, 1).isValid())
        d = QDate(ano, mes, 1).daysInMonth();
    const QDate data(ano, mes, d);
    // A day the month does not have, such as 31 in April, stops the generation instead of rolling
    // over to the next month, since the date limits the amounts read from DESPESA_NIVEL.
    if (!data.isValid())
        throw ErroGeracao(
            QStringLiteral("Data de referência inválida para a carga: %1.%2.%3.").arg(dia, rod.mesTexto, rod.anoTexto));
    return data;
}

} // namespace

// EscritorOrgao cuts codes to the two characters of ORG_Codigo before it looks for duplicates, so
// a change of this width has to be made there too. As with the other layouts, the list is a
// function static, and the returned reference stays valid until the program ends.
const QList<PacketField>& LayoutOrgao()
{
    static const QList<PacketField> campos = {{QStringLiteral("ORG_Codigo"), PacketFieldType::String, 2},
                                              {QStringLiteral("ORG_Nome"), PacketFieldType::String, 120}};
    return campos;
}

const QList<PacketField>& LayoutOrgaoTipo()
{
    static const QList<PacketField> campos = {{QStringLiteral("ORG_Codigo"), PacketFieldType::String, 2},
                                              {QStringLiteral("ORG_Tipo"), PacketFieldType::Integer}};
    return campos;
}

// UNOR_Codigo is one character wider than the usual two-digit unit, because the writer completes
// the unit with a zero. LEI_Numero holds what VerificarLei returned, not the number as the unit's
// register has it.
const QList<PacketField>& LayoutUnidadeOrcamentaria()
{
    static const QList<PacketField> campos = {{QStringLiteral("ORG_Codigo"), PacketFieldType::String, 2},
                                              {QStringLiteral("UNOR_Codigo"), PacketFieldType::String, 3},
                                              {QStringLiteral("UNOR_Nome"), PacketFieldType::String, 120},
                                              {QStringLiteral("LEI_Numero"), PacketFieldType::String, 10}};
    return campos;
}

const QList<PacketField>& LayoutPrograma()
{
    static const QList<PacketField> campos = {{QStringLiteral("PRG_Codigo"), PacketFieldType::String, 4},
                                              {QStringLiteral("PRG_Descricao"), PacketFieldType::String, 120},
                                              {QStringLiteral("PRG_Objetivo"), PacketFieldType::String, 255},
                                              CampoValor("PRG_ValorFinanceiro"),
                                              {QStringLiteral("TPRG_Codigo"), PacketFieldType::Integer},
                                              {QStringLiteral("LEI_Numero"), PacketFieldType::String, 10}};
    return campos;
}

const QList<PacketField>& LayoutProjetoAtividade()
{
    static const QList<PacketField> campos = {{QStringLiteral("PRG_Codigo"), PacketFieldType::String, 4},
                                              {QStringLiteral("PRAT_Numero"), PacketFieldType::String, 5},
                                              {QStringLiteral("ORG_Codigo"), PacketFieldType::String, 2},
                                              {QStringLiteral("TPRAT_Codigo"), PacketFieldType::String, 1},
                                              {QStringLiteral("PRUM_Codigo"), PacketFieldType::String, 10},
                                              {QStringLiteral("PRAT_Descricao"), PacketFieldType::String, 120},
                                              {QStringLiteral("PRAT_Objetivo"), PacketFieldType::String, 255}};
    return campos;
}

// The seven fields have the same names, types and widths as in LayoutProjetoAtividade. One mapping
// fills both layouts by field name, so a field renamed in one has to be renamed in the other and
// in the mapping.
const QList<PacketField>& LayoutProjetoAtividadePpaCadastro()
{
    static const QList<PacketField> campos = {{QStringLiteral("PRAT_Numero"), PacketFieldType::String, 5},
                                              {QStringLiteral("PRG_Codigo"), PacketFieldType::String, 4},
                                              {QStringLiteral("ORG_Codigo"), PacketFieldType::String, 2},
                                              {QStringLiteral("PRAT_Descricao"), PacketFieldType::String, 120},
                                              {QStringLiteral("PRAT_Objetivo"), PacketFieldType::String, 255},
                                              {QStringLiteral("PRUM_Codigo"), PacketFieldType::String, 10},
                                              {QStringLiteral("TPRAT_Codigo"), PacketFieldType::String, 1}};
    return campos;
}

// ---- ORGAO ----------------------------------------------------------------

TEscritorTabela EscritorOrgao(const TContextoRodada& rodada, const TParametrosEstruturaOrcamento& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("ORGAO"), LayoutOrgao());
    // A code already written is a duplicate: the mapping looks back at the rows.
    e.revisaLinhasGravadas = true;
    const bool mensal = cargaMensal(rodada);
    // The planning and immediate-send files list the organs of every entity's
    // budget in the partition.
    e.filtroEntidade = mensal;
    definirConsulta(
        e, [mensal](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            // The type is that of the run's entity, even in the loads where the file lists the
            // organs of every entity.
            const QString tipoEntidade = condicaoTipoEntidade(m);
            // An organ without a name is kept, so that its check reports it.
            const QString semExtra = QStringLiteral("(UPPER(SUBSTRING(COALESCE(B.NOME, '') FROM 1 FOR 5)) <> 'EXTRA' "
                                                    "AND COALESCE(A.PODER, 0) <> 99 AND COALESCE(B.PODER, 0) <> 99) ");
            // DISTINCT without EMPRESA makes an organ that several entities share one row; with
            // the entity in the list it would come once per entity and be reported as a duplicate.
            // This goes together with the entity filter being off in these loads.
            if (!mensal)
                return QStringLiteral("SELECT DISTINCT A.ORGAO AS ORG_CODIGO, B.NOME AS ORG_NOME FROM DESORC A "
                                      "INNER JOIN TABORGAO B ON B.ORGAO = A.ORGAO AND B.DB = A.DB WHERE ")
                       + semExtra + tipoEntidade + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY 1, 2");
            // The monthly rows are organs that have lines in DESDIS but none in the entity's
            // initial budget: organ 07 budgeted for entity 1 but not for entity 2 can still be new
            // for entity 2. The test for a null Z.ORGAO matters, since a single null in a NOT IN
            // list makes the condition unknown for every organ it does not contain, and the file
            // would come out empty. EMPRESA is selected here because the entity filter is on.
            return QStringLiteral("SELECT DISTINCT A.EMPRESA, A.ORGAO AS ORG_CODIGO, B.NOME AS ORG_NOME FROM DESDIS A "
                                  "INNER JOIN TABORGAO B ON B.ORGAO = A.ORGAO AND B.DB = A.DB "
                                  "WHERE A.ORGAO NOT IN (SELECT DISTINCT Z.ORGAO FROM DESORC Z "
                                  "WHERE Z.EMPRESA = A.EMPRESA AND Z.ORGAO IS NOT NULL")
                   + rod.FiltraDB(QStringLiteral("Z")) + QStringLiteral(") AND A.DOTAC = 0 AND ")
                   + fichasMovidasNoMes(rod, p) + QStringLiteral(" AND ") + semExtra + tipoEntidade
                   + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY 1, 2, 3");
        });
    e.mapear = [soAscii = parametros.nomeOrgaoMaiusculasSoAscii](const TContextoRodada& rod, TContextoArquivo& arq,
                                                                 TServicosEscrita& m, DataPacket& saida) {
        const QString codigo = texto(m, "ORG_CODIGO");
        const QString nome = texto(m, "ORG_NOME");
        const int linha = m.Geral().RecNo();
        // The checks only record findings. None of them returns, so one organ can be reported for
        // its name, its length and its duplication at once.
        if (EmBranco(nome))
            RegistrarAchado(m, AchadosEstruturaOrcamento(), QStringLiteral("ORGAO.00001"),
                            QStringLiteral("Nome do Orgão não pode ser vazio (Orgão:") + codigo + QLatin1Char(')'), linha);
        if (codigo.size() > 2)
            RegistrarAchado(
                m, AchadosEstruturaOrcamento(), QStringLiteral("ORGAO.00002"),
                QStringLiteral("Código do Orgão não pode ser maior que 2 Digitos (Orgão:") + codigo + QLatin1Char(')'), linha);
        // The comparison uses the code as the two-character field holds it. With "10" already
        // written, "101" is cut to "10" and counts as a duplicate, besides being reported for its
        // length.
        const QString cortado = codigo.left(2);
        // The search has to come before the row is appended, or the organ would find itself.
        for (int r = 0; r < saida.rowCount(); ++r)
            if (saida.value(r, QStringLiteral("ORG_Codigo")).toString() == cortado) {
                // Stopping at the first match gives one finding per repeated row: a code that
                // comes three times is reported for its second and its third row.
                RegistrarAchado(m, AchadosEstruturaOrcamento(), QStringLiteral("ORGAO.00003"),
                                QStringLiteral("Código do Orgão em Duplicidade (Orgão: ") + codigo + QLatin1Char(')'), linha);
                break;
            }
        // Every row is written, also after a finding.
        const int r = saida.appendRow();
        Definir(saida, r, "ORG_Codigo", codigo);
        // Accents and symbols go first and the plain letters they leave are upper-cased after,
        // so "Nº" gives "NO" and "Educação" gives "EDUCACAO"; or the letters a to z are
        // upper-cased first and the accented ones keep their case ("EDUCAcaO", "No").
        Definir(saida, r, "ORG_Nome", soAscii ? RemoveAcentos(MaiusculasAscii(nome)) : RemoveAcentos(nome).toUpper());
    };
    return e;
}

// ---- ORGAO_TIPO -------------------------------------------------------------

TEscritorTabela EscritorOrgaoTipo(const TContextoRodada& rodada)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("ORGAO_TIPO"), LayoutOrgaoTipo());
    const bool mensal = cargaMensal(rodada);
    // Set the same way as in EscritorOrgao, so that both organ files cover the same entities in
    // each load.
    e.filtroEntidade = mensal;
    definirConsulta(
        e, [mensal](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            const QString tipoEntidade = condicaoTipoEntidade(m);
            // CODAUDESP is part of the DISTINCT, so an organ registered with two different types
            // gives two rows. An organ with no type stays in the result, and the mapping reports
            // it.
            if (!mensal)
                return QStringLiteral(
                           "SELECT DISTINCT A.ORGAO AS ORG_CODIGO, B.CODAUDESP AS ORG_TIPO FROM DESORC A "
                           "INNER JOIN TABORGAO B ON B.ORGAO = A.ORGAO AND B.DB = A.DB WHERE COALESCE(B.PODER, 0) <> 99 ")
                       + tipoEntidade + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY 1, 2");
            // The month's movements and the initial budget of the partition, as ORGAO reads
            // them: another municipality's line of the same number moved in the month is not
            // this budget's, and the two files name the same organs.
            return QStringLiteral("SELECT DISTINCT A.EMPRESA, A.ORGAO AS ORG_CODIGO, B.CODAUDESP AS ORG_TIPO FROM DESDIS A "
                                  "INNER JOIN TABORGAO B ON B.ORGAO = A.ORGAO AND B.DB = A.DB "
                                  "WHERE A.ORGAO NOT IN (SELECT DISTINCT Z.ORGAO FROM DESORC Z "
                                  "WHERE Z.EMPRESA = A.EMPRESA AND Z.ORGAO IS NOT NULL")
                   + rod.FiltraDB(QStringLiteral("Z"))
                   + QStringLiteral(") AND COALESCE(B.PODER, 0) <> 99 AND A.DOTAC = 0 AND ") + fichasMovidasNoMes(rod, p)
                   + tipoEntidade + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY 1, 2, 3");
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString codigo = texto(m, "ORG_CODIGO");
        const QString tipo = texto(m, "ORG_TIPO");
        if (EmBranco(tipo))
            RegistrarAchado(m, AchadosEstruturaOrcamento(), QStringLiteral("ORGAO_TIPO.00001"),
                            QStringLiteral("Tipo do Orgão não pode ser vazio (Orgao:") + codigo + QLatin1Char(')'),
                            m.Geral().RecNo());
        const int r = saida.appendRow();
        Definir(saida, r, "ORG_Codigo", codigo);
        // The row is written even when the type is blank and has been reported above. toInt()
        // gives 0 for a text that is no number.
        Definir(saida, r, "ORG_Tipo", formatado(QStringLiteral("I"), tipo.trimmed(), 0).toInt());
    };
    return e;
}

// ---- UNIDADE_ORCAMENTARIA -----------------------------------------------------

TEscritorTabela EscritorUnidadeOrcamentaria(const TContextoRodada& rodada, const TParametrosEstruturaOrcamento& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("UNIDADE_ORCAMENTARIA"), LayoutUnidadeOrcamentaria());
    // The entity filter keeps the setting of escritorTabela in every load, unlike in the two organ
    // files, and both queries below select EMPRESA.
    const bool mensal = cargaMensal(rodada);
    // Both branches return the same six columns, so the mapping does not need to know the load.
    // They differ in the law's year: the planning query takes it from the unit's DT_LEI, the
    // monthly one from the law register. There, with law 20 registered in 2019 and 2026, a unit
    // whose law date is in 2019 gets 2019, because the matching year sorts first; a unit without a
    // law date gets 2026, the latest.
    definirConsulta(e, [mensal](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        if (!mensal) {
            // Shared by the three subqueries below, which look up the unit of the outer row X. IS
            // NOT DISTINCT FROM treats two null PODER values as equal; with a plain equals sign a
            // unit without PODER would lose its name and its law.
            const QString daUnidade
                = QStringLiteral("FROM TABUNIDADE U WHERE U.PODER IS NOT DISTINCT FROM X.PODER AND U.ORGAO = X.ORGAO "
                                 "AND U.UNIDADE = X.UNIDADE AND U.DB = X.DB");
            // TABAUX first reduces the budget lines to one row per entity and unit, and the
            // subqueries then take one value each, so a unit registered more than once still gives
            // one row: its name from the lowest PK_TABUNIDADE, its law from the latest DT_LEI. The
            // LEFT JOIN with COALESCE keeps a budgeted unit that has no TABUNIDADE row; its name
            // and law come back null and the mapping reports them.
            return QStringLiteral(
                       "WITH TABAUX AS (SELECT DISTINCT A.DB, A.EMPRESA, A.PODER, A.ORGAO, A.UNIDADE "
                       "FROM DESORC A LEFT JOIN TABUNIDADE B ON B.PODER IS NOT DISTINCT FROM A.PODER AND B.ORGAO = A.ORGAO "
                       "AND B.UNIDADE = A.UNIDADE AND B.DB = A.DB WHERE COALESCE(B.PODER, 0) <> 99")
                   + rod.FiltraDB(QStringLiteral("A"))
                   + QStringLiteral(") SELECT DISTINCT X.EMPRESA, X.ORGAO AS ORG_CODIGO, X.UNIDADE AS UNOR_CODIGO, "
                                    "(SELECT FIRST 1 U.NOME ")
                   + daUnidade + QStringLiteral(" ORDER BY U.PK_TABUNIDADE) AS UNOR_NOME, (SELECT FIRST 1 U.LEI_NUMERO ")
                   + daUnidade
                   + QStringLiteral(" ORDER BY U.DT_LEI DESC) AS LEI_NUMERO, "
                                    "(SELECT FIRST 1 EXTRACT(YEAR FROM U.DT_LEI) ")
                   + daUnidade + QStringLiteral(" ORDER BY U.DT_LEI DESC) AS ANOLEI FROM TABAUX X ORDER BY 1, 2, 3, 4, 5, 6");
        }
        // The unit's law year from the law register by the law's number. A number
        // registered in several years (law 20 of 2019 and of 2026) would make the
        // unit a row per year, the court's key twice: the year of the unit's own law
        // date when the register has it, else the latest one registered.
        return QStringLiteral("SELECT DISTINCT A.EMPRESA, A.ORGAO AS ORG_CODIGO, A.UNIDADE AS UNOR_CODIGO, "
                              "B.NOME AS UNOR_NOME, B.LEI_NUMERO AS LEI_NUMERO, "
                              "(SELECT FIRST 1 C.LEI_ANO FROM ZOVEV_LEI C WHERE C.LEI_NUMERO = B.LEI_NUMERO AND C.DB = B.DB "
                              "ORDER BY CASE WHEN C.LEI_ANO = CAST(EXTRACT(YEAR FROM B.DT_LEI) AS VARCHAR(4)) THEN 0 ELSE 1 END, "
                              "C.LEI_ANO DESC) AS ANOLEI FROM DESDIS A "
                              "INNER JOIN TABUNIDADE B ON B.ORGAO = A.ORGAO AND B.UNIDADE = A.UNIDADE AND B.DB = A.DB "
                              "WHERE A.ORGAO || A.UNIDADE NOT IN (SELECT DISTINCT Z.ORGAO || Z.UNIDADE FROM DESORC Z "
                              "WHERE Z.EMPRESA = A.EMPRESA AND Z.ORGAO || Z.UNIDADE IS NOT NULL")
               + rod.FiltraDB(QStringLiteral("Z")) + QStringLiteral(") AND A.DOTAC = 0 AND ") + fichasMovidasNoMes(rod, p)
               + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6");
    });
    e.mapear = [tituloSemNome = parametros.tituloUnidadeSemNome](const TContextoRodada& rod, TContextoArquivo& arq,
                                                                 TServicosEscrita& m, DataPacket& saida) {
        const QString orgao = texto(m, "ORG_CODIGO");
        const QString unidade = texto(m, "UNOR_CODIGO");
        const QString nome = texto(m, "UNOR_NOME");
        const QString leiNumero = texto(m, "LEI_NUMERO");
        const QString anoLei = texto(m, "ANOLEI");
        // Used only in the messages, where unit "1" reads "001". The code written to the file is
        // put together further down and can differ from it when the zero goes to the right.
        const QString unidade3 = ZerosAEsquerda(unidade, 3);
        const int linha = m.Geral().RecNo();
        // The law is looked up only when both its number and its year are known. A missing number
        // is reported alone, without a second finding for the year.
        if (EmBranco(leiNumero)) {
            RegistrarAchado(m, AchadosEstruturaOrcamento(), QStringLiteral("UNIDADE_ORCAMENTARIA.00001"),
                            QStringLiteral("Lei da Unidade Orçamentária do Orgão não pode ser vazio (Orgão:") + orgao
                                + QLatin1Char('.') + unidade3 + QStringLiteral(" - ") + nome + QLatin1Char(')'),
                            linha);
            // The file's context lives on from row to row, so without this the row would be
            // written with the law of the unit before it.
            arq.leiNumero.clear();
        } else if (EmBranco(anoLei)) {
            RegistrarAchado(m, AchadosEstruturaOrcamento(), QStringLiteral("UNIDADE_ORCAMENTARIA.00002"),
                            QStringLiteral("Ano da Lei ") + leiNumero
                                + QStringLiteral(" da Unidade Orçamentária do Orgão não pode ser vazio (Orgão:") + orgao
                                + QLatin1Char('.') + unidade3 + QLatin1Char(')'),
                            linha);
            // Cleared for the same reason: a law without a year is reported, and the unit goes out
            // with no law number.
            arq.leiNumero.clear();
        } else {
            // What VerificarLei returns is what the file carries in LEI_Numero; the entity of the
            // row, not that of the run, is passed along with the number and the year.
            arq.leiNumero = m.VerificarLei(QStringLiteral("LEI"), leiNumero, anoLei, texto(m, "EMPRESA"), QString(), true);
        }
        if (EmBranco(nome))
            RegistrarAchadoDeTitulo(m, AchadosEstruturaOrcamento(), QStringLiteral("UNIDADE_ORCAMENTARIA.00003"),
                                    tituloSemNome,
                                    QStringLiteral("Nome do Orgão não pode ser vazio (Orgão:") + orgao + QLatin1Char('.')
                                        + unidade3 + QLatin1Char(')'),
                                    linha);
        // "0" completes the unit's code on the left, or on the right when the
        // option says so; the court's field keeps three characters.
        const QString unidadeCompleta
            = rod.zeroADireitaNaUnidade ? QString(unidade + QLatin1Char('0')) : QString(QLatin1Char('0') + unidade);
        // Unit "01" becomes "001" with the zero on the left and "010" with the option set. The
        // code is also left in the file's context, from where the row below takes it.
        arq.unorCodigo = unidadeCompleta.left(3);
        const int r = saida.appendRow();
        Definir(saida, r, "ORG_Codigo", orgao);
        Definir(saida, r, "UNOR_Codigo", arq.unorCodigo);
        Definir(saida, r, "UNOR_Nome", nome);
        Definir(saida, r, "LEI_Numero", arq.leiNumero);
    };
    return e;
}

// ---- PROGRAMA -------------------------------------------------------------------

namespace {

// The programme's court type (alias to fill in).
const QString TipoPrograma = QStringLiteral("CASE WHEN %1.CLASSIF = '1' THEN '1' ELSE '2' END AS TPRG_CODIGO");

// The programmes in the plan module of the exercises before 2026, with the law
// of their plan registration (PPA_PROGRAMA.CODLEI). Planning load: the
// programmes of the approved budget with their approved allocation. Monthly
// load: the programmes whose lines changed in the month, under a plan law of
// the month, valued at the approved allocation of the programme in the entity
// plus the month's changes. The approved allocation is summed per programme
// and entity before the join, so that neither a programme's several lines nor
// its several plan rows count it more than once.
QString consultaProgramasPpaCadastro(TServicosEscrita& m, bool mensal, int, QVariantList& p)
{
    // The shared text has an open alias, filled here with TP. A CLASSIF that is null or other than
    // 1 gives type 2.
    const QString tipo = TipoPrograma.arg(QStringLiteral("TP"));
    // One row per entity and programme: lines of 100 and 50 give a single 150. The partition
    // filter is asked for with WHERE because it is the only condition of this inner query.
    const QString aprovado = QStringLiteral("(SELECT O.EMPRESA, O.PROGRAMA, SUM(O.DOTAC) AS DOTAC FROM DESORC O")
                             + m.Rodada().FiltraDB(QStringLiteral("O"), QStringLiteral("WHERE"))
                             + QStringLiteral(" GROUP BY 1, 2) DR ");
    // The queries below group and sort by position. With EMPRESA and PRG_CODIGO in front, these
    // columns are numbers 3 to 7 and the value comes eighth, outside the GROUP BY. A column added
    // here shifts the value, so the numbered lists have to change with it.
    const QString colunas = QStringLiteral("TP.NOME AS PRG_DESCRICAO, "
                                           "CAST(SUBSTRING(TP.OBJETIVO FROM 1 FOR 255) AS VARCHAR(255)) AS PRG_OBJETIVO, ")
                            + tipo + QStringLiteral(", PC.LEI AS LEI_NUMERO, EXTRACT(YEAR FROM PC.DTLEI) AS ANOLEI, ");
    // The LEFT JOINs keep a budgeted programme that has no plan registration, with an empty law,
    // in the planning load. In the monthly load the condition on PC.DTLEI drops such programmes
    // again, since a null date fails it.
    const QString plano = QStringLiteral("LEFT JOIN PPA_PROGRAMA PP ON PP.PROGRAMA = TP.PROGRAMA AND PP.DB = TP.DB "
                                         "LEFT JOIN PPA_CADASTRO PC ON PC.CODLEI = PP.CODLEI AND PC.DB = PP.DB ");
    if (!mensal)
        return QStringLiteral("SELECT DISTINCT DR.EMPRESA, DR.PROGRAMA AS PRG_CODIGO, ") + colunas
               + QStringLiteral("DR.DOTAC AS PRG_VALORFINANCEIRO FROM ") + aprovado
               + QStringLiteral("INNER JOIN TABPROGRAMA TP ON TP.PROGRAMA = DR.PROGRAMA")
               + m.Rodada().FiltraDB(QStringLiteral("TP")) + QLatin1Char(' ') + plano
               + QStringLiteral("ORDER BY 1, 2, 3, 4, 5, 6, 7");
    // These two dates fill the placeholders of DESPESA_NIVEL, which stand before those of the
    // law's month in the text, so they have to be added before condicaoMes is called. For month 3
    // of 2026 with day "00" they are the 1st and the 31st of March.
    p << dataDaCarga(m.Rodada(), QStringLiteral("1")) << dataDaCarga(m.Rodada(), m.Rodada().diaTexto);
    // The approved allocation repeats on every moved line of the programme, so MAX takes it once
    // while SUM adds up the changes. With 1000 approved and lines changed by +200 and -50 the
    // value is 1000 + 150 = 1150; summing both would count the 1000 twice. A programme with no
    // approved allocation starts from 0.
    const QString sql = QStringLiteral("SELECT DD.EMPRESA, DD.PROGRAMA AS PRG_CODIGO, ") + colunas
                        + QStringLiteral("MAX(COALESCE(DR.DOTAC, 0)) + SUM(DN.ALTDO) AS PRG_VALORFINANCEIRO "
                                         "FROM DESPESA_NIVEL(?, ?) DN "
                                         "INNER JOIN DESDIS DD ON DD.FICHA = DN.FICHA AND DD.DB = DN.DB "
                                         "INNER JOIN TABPROGRAMA TP ON TP.PROGRAMA = DD.PROGRAMA AND TP.DB = DD.DB ")
                        + plano + QStringLiteral("LEFT JOIN ") + aprovado
                        + QStringLiteral("ON DR.PROGRAMA = DD.PROGRAMA AND DR.EMPRESA = DD.EMPRESA "
                                         "WHERE DN.ALTDO <> 0 AND ")
                        + condicaoMes(m.Rodada(), QStringLiteral("PC.DTLEI"), p) + m.Rodada().FiltraDB(QStringLiteral("DN"))
                        + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 1, 2, 3, 4, 5, 6, 7");
    return sql;
}

// The programmes of the plan tables: the planning load the plan's programmes
// with the plan's value of the exercise, the monthly load those the month's
// budget laws created outside the plan's PPA and LDO laws.
QString consultaProgramasTabelas(TServicosEscrita& m, bool mensal, int anoInicialPpa, QVariantList& p)
{
    // The alias stays open here, because the planning query reads TABPROGRAMA as TP and the
    // monthly query as c.
    const QString tipo = TipoPrograma;
    if (!mensal) {
        // The plan's value of the exercise: one of its four yearly columns.
        const int anoDoPlano = m.Rodada().Ano() - anoInicialPpa + 1;
        // With a plan that begins in 2026, the exercise 2026 is year 1 and reads VLR1_INI, and
        // 2029 is year 4 and reads VLR4_INI. For 2030, year 5, or when the first year is not set,
        // no such column exists, so a typed null is summed and the programme comes without a value
        // instead of failing the query.
        const QString valor = (anoInicialPpa > 0 && anoDoPlano >= 1 && anoDoPlano <= 4)
                                  ? QStringLiteral("PA.VLR%1_INI").arg(anoDoPlano)
                                  : QStringLiteral("CAST(NULL AS NUMERIC(18, 2))");
        // LP is at most one row, the first approved PPA law by PK_AUTORCAM, and ON 1 = 1 puts it
        // on every programme. As it is a LEFT JOIN, a partition with no approved law still lists
        // its programmes, with the law empty. SUM brings the actions of a programme together
        // within each entity.
        return QStringLiteral("SELECT PA.EMPRESA, TP.PROGRAMA AS PRG_CODIGO, TP.NOME AS PRG_DESCRICAO, "
                              "CAST(SUBSTRING(TP.OBJETIVO FROM 1 FOR 5000) AS VARCHAR(5000)) AS PRG_OBJETIVO, ")
               + tipo.arg(QStringLiteral("TP")) + QStringLiteral(", LP.LEI AS LEI_NUMERO, LP.ANO AS ANOLEI, SUM(") + valor
               + QStringLiteral(") AS PRG_VALORFINANCEIRO FROM PLA_PPAPROG PP "
                                "INNER JOIN TABPROGRAMA TP ON TP.PK_TABPROGRAMA = PP.FK_TABPROGRAMA "
                                "INNER JOIN PLA_PPAACOES PA ON PA.FK_PLA_PPAPROG = PP.PK_PLA_PPAPROG "
                                // the plan's approved PPA law
                                "LEFT JOIN (SELECT FIRST 1 L.LEI, EXTRACT(YEAR FROM L.DTLEI) AS ANO FROM AUTORCAM L "
                                "WHERE L.TIPOLEI = 'PPA' AND L.FASE = 'Aprovada'")
               + m.Rodada().FiltraDB(QStringLiteral("L")) + QStringLiteral(" ORDER BY L.PK_AUTORCAM) LP ON 1 = 1")
               + m.Rodada().FiltraDB(QStringLiteral("PA"), QStringLiteral("WHERE"))
               + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 1, 2, 3, 4, 5, 6, 7");
    }
    // The programmes created in the month by budget laws, outside the plan's
    // PPA and LDO laws. Their value is the programme's approved allocation in the
    // line's entity plus the month's changes of its lines, each counted once: the
    // plan's side is read as one row per entity, programme and law (an action with
    // several details, or several actions under one law, repeat nothing), and the
    // approved allocation is taken once per programme, not once per moved line.
    // Every table is read within the run's partition.
    p << dataDaCarga(m.Rodada(), QStringLiteral("1")) << dataDaCarga(m.Rodada(), m.Rodada().diaTexto);
    // The two dates added above belong to DESPESA_NIVEL and come first in the text; condicaoMes
    // adds the limits for h.DTLEI after them. MAX and SUM work as in the query for the earlier
    // plans: a new programme with nothing approved and changes of +300 is worth 0 + 300. The
    // movements are tested with EXISTS instead of a join, since a join would repeat the plan row
    // for each movement. The null test on g.FK_TABPROGRAMA keeps NOT IN from rejecting every
    // programme.
    QString sql
        = QStringLiteral("SELECT L.EMPRESA, c.PROGRAMA AS PRG_CODIGO, c.NOME AS PRG_DESCRICAO, "
                         "CAST(SUBSTRING(c.OBJETIVO FROM 1 FOR 5000) AS VARCHAR(5000)) AS PRG_OBJETIVO, ")
          + tipo.arg(QStringLiteral("c"))
          + QStringLiteral(", L.LEI AS LEI_NUMERO, EXTRACT(YEAR FROM L.DTLEI) AS ANOLEI, "
                           "MAX(COALESCE(o.DOTAC, 0)) + SUM(a.ALTDO) AS PRG_VALORFINANCEIRO "
                           "FROM DESPESA_NIVEL(?, ?) a "
                           "INNER JOIN DESDIS b ON b.FICHA = a.FICHA AND b.DB = a.DB "
                           "INNER JOIN TABPROGRAMA c ON c.PROGRAMA = b.PROGRAMA AND c.DB = b.DB "
                           // the initial budget of the programme and the line's entity
                           "LEFT JOIN (SELECT O.DB, O.PROGRAMA, O.EMPRESA, SUM(O.DOTAC) AS DOTAC FROM DESORC O "
                           "GROUP BY O.DB, O.PROGRAMA, O.EMPRESA) o ON o.PROGRAMA = c.PROGRAMA AND o.EMPRESA = b.EMPRESA "
                           "AND o.DB = b.DB "
                           "INNER JOIN (SELECT DISTINCT d.DB, d.FK_TABPROGRAMA, e.EMPRESA, h.LEI, h.DTLEI "
                           "FROM PLA_PPAPROG d "
                           "INNER JOIN PLA_PPAACOES e ON e.FK_PLA_PPAPROG = d.PK_PLA_PPAPROG AND e.DB = d.DB "
                           "INNER JOIN AUTORCAM h ON h.PK_AUTORCAM = e.FK_AUTORCAM AND h.DB = e.DB "
                           "WHERE ")
          + condicaoMes(m.Rodada(), QStringLiteral("h.DTLEI"), p)
          + QStringLiteral(" AND h.TIPOLEI NOT IN ('PPA', 'LDO') "
                           "AND EXISTS (SELECT 1 FROM PLA_PPAACOESDET i "
                           "INNER JOIN PLA_PPAACOESDETMOV j ON j.FK_PLA_PPAACOESDET = i.PK_PLA_PPAACOESDET AND j.DB = i.DB "
                           "WHERE i.FK_PLA_PPAACOES = e.PK_PLA_PPAACOES AND i.DB = e.DB AND j.TIPOMOV = 'A')) L "
                           "ON L.FK_TABPROGRAMA = c.PK_TABPROGRAMA AND L.DB = c.DB "
                           "WHERE c.PK_TABPROGRAMA NOT IN (SELECT g.FK_TABPROGRAMA FROM PLA_PPAPROG g "
                           "INNER JOIN AUTORCAM k ON k.PK_AUTORCAM = g.FK_AUTORCAM_LEIPPA AND k.DB = g.DB "
                           "WHERE k.TIPOLEI IN ('PPA', 'LDO') AND g.FK_TABPROGRAMA IS NOT NULL AND g.DB = c.DB)")
          + m.Rodada().FiltraDB(QStringLiteral("b"))
          + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 1, 2, 3, 4, 5, 6, 7");
    return sql;
}

} // namespace

TEscritorTabela EscritorPrograma(const TContextoRodada& rodada, const TParametrosEstruturaOrcamento& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("PROGRAMA"), LayoutPrograma());
    const bool mensal = cargaMensal(rodada);
    const int anoInicialPpa = parametros.anoInicialPpa;
    // The query lambda holds a reference to this entry after the function has returned. That
    // relies on the entry living inside the function static of fontes(), so it must not be
    // replaced by a local copy.
    const TFonteEstrutura& fonte = fontes().DaRodada(rodada);
    definirConsulta(e,
                    [mensal, anoInicialPpa, &fonte](const TContextoRodada& rod, const TContextoArquivo& arq,
                                                    TServicosEscrita& m, QVariantList& p) -> QString {
                        return fonte.consultaProgramas(m, mensal, anoInicialPpa, p);
                    });
    // The option moves only the call of the law check, before or after the checks of the objective
    // and the name. The written row is the same in both cases, as the law number is read from the
    // context at the end.
    const bool achadosAntesDaLei = parametros.programaAchadosAntesDaLei;
    e.mapear = [achadosAntesDaLei](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        // Exactly one of the two calls below runs for each row, and one has to: it sets
        // arq.leiNumero, which would otherwise still hold the law of the programme before.
        const auto verificarLei = [&m, &rod, &arq] {
            arq.leiNumero = m.VerificarLei(QStringLiteral("PPA"), texto(m, "LEI_NUMERO"), texto(m, "ANOLEI"),
                                           texto(m, "EMPRESA"), QString(), true);
        };
        if (!achadosAntesDaLei)
            verificarLei();
        const QString objetivo = texto(m, "PRG_OBJETIVO");
        const QString nome = texto(m, "PRG_DESCRICAO");
        const int linha = m.Geral().RecNo();
        if (EmBranco(objetivo))
            RegistrarAchado(m, AchadosEstruturaOrcamento(), QStringLiteral("PROGRAMA.00001"),
                            QStringLiteral("Objetivo do Programa não pode ser vazio"), linha);
        if (EmBranco(nome))
            RegistrarAchado(m, AchadosEstruturaOrcamento(), QStringLiteral("PROGRAMA.00002"),
                            QStringLiteral("Nome do Programa não pode ser vazio"), linha);
        if (achadosAntesDaLei)
            verificarLei();
        // A programme reported for an empty objective or name is still written, with that field
        // empty.
        const int r = saida.appendRow();
        Definir(saida, r, "PRG_Codigo", texto(m, "PRG_CODIGO"));
        Definir(saida, r, "PRG_Descricao", nome);
        Definir(saida, r, "PRG_Objetivo", objetivo);
        Definir(saida, r, "PRG_ValorFinanceiro", formatado(QStringLiteral("V"), texto(m, "PRG_VALORFINANCEIRO"), 2));
        Definir(saida, r, "TPRG_Codigo", formatado(QStringLiteral("I"), texto(m, "TPRG_CODIGO"), 0).toInt());
        Definir(saida, r, "LEI_Numero", arq.leiNumero);
    };
    return e;
}

// ---- PROJETO_ATIVIDADE ----------------------------------------------------------

namespace {

// The projects and activities of the plans before 2026. Planning load: every
// action of the plan, with the organ of the first plan row of the action in its
// programme. Monthly load: the projects and activities registered in the month
// for lines created outside the budget; with `semInclusao`, only those the plan
// did not include in the same month (each one is an error of the file).
QString consultaProjetosPpaCadastro(const TContextoRodada& rod, bool mensal, bool semInclusao, QVariantList& p)
{
    // `semInclusao` has no effect in this branch. The organ is that of the action's lowest CODACAO
    // in its programme: if an action has a row for organ 02 and a later one for organ 05, both
    // rows read 02 and DISTINCT leaves one, where PA.ORGAO would give the same project twice. An
    // action with no TABPROJATIV row is kept, without a name.
    if (!mensal)
        return QStringLiteral("SELECT DISTINCT PA.EMPRESA, ")
               + NumeroProjetoAtividadePlano(rod, QStringLiteral("PRJ"), QStringLiteral("PA"))
               + QStringLiteral(" AS PRAT_NUMERO, PP.PROGRAMA AS PRG_CODIGO, "
                                "(SELECT FIRST 1 Z.ORGAO FROM PPA_ACOES Z WHERE Z.PROJATIV = PA.PROJATIV "
                                "AND Z.CODPROG = PA.CODPROG")
               + rod.FiltraDB(QStringLiteral("Z"))
               + QStringLiteral(" ORDER BY Z.CODACAO) AS ORG_CODIGO, PRJ.NOME AS PRAT_DESCRICAO, PRJ.NOME AS PRAT_OBJETIVO, ")
               + tipoProjetoAtividade(QStringLiteral("PRJ"))
               + QStringLiteral(" AS TPRAT_CODIGO, PA.PROJATIV AS PRUM_CODIGO FROM PPA_ACOES PA "
                                "INNER JOIN PPA_PROGRAMA PP ON PP.CODPROG = PA.CODPROG AND PP.DB = PA.DB "
                                "INNER JOIN TABPROGRAMA TP ON TP.PROGRAMA = PP.PROGRAMA AND TP.DB = PP.DB "
                                "LEFT JOIN TABPROJATIV PRJ ON PRJ.PROJATIV = PA.PROJATIV AND PRJ.DB = PA.DB")
               + rod.FiltraDB(QStringLiteral("PA"), QStringLiteral("WHERE"))
               + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7, 8");
    // The join with DESALD only asks that the line has some movement, whatever its date; the month
    // is tested on the date the project was registered. DISTINCT removes the repetition that a
    // line with several movements brings.
    QString sql = QStringLiteral("SELECT DISTINCT A.PROGRAMA AS PRG_CODIGO, A.ORGAO AS ORG_CODIGO, A.EMPRESA, ")
                  + NumeroProjetoAtividadePlano(rod, QStringLiteral("B"), QStringLiteral("A"))
                  + QStringLiteral(" AS PRAT_NUMERO, ") + tipoProjetoAtividade(QStringLiteral("B"))
                  + QStringLiteral(" AS TPRAT_CODIGO, B.NOME AS PRAT_DESCRICAO, B.NOME AS PRAT_OBJETIVO, "
                                   "A.PROJATIV AS PRUM_CODIGO FROM DESDIS A "
                                   "INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV AND B.DB = A.DB "
                                   "INNER JOIN DESALD C ON C.FICHA = A.FICHA AND C.DB = A.DB "
                                   "WHERE NOT EXISTS (SELECT 1 FROM DESORC O WHERE O.FICHA = A.FICHA")
                  + rod.FiltraDB(QStringLiteral("O")) + QStringLiteral(") AND ")
                  + condicaoMes(rod, QStringLiteral("B.DT_INSERIR"), p) + rod.FiltraDB(QStringLiteral("A"));
    // Added in a statement of its own, after the text above is complete, so that the month limits
    // of DentroDoMes follow those of condicaoMes in the parameter list. An action whose law or
    // programme is not found does not count as included, because the comparisons on EC and ED fail
    // on null.
    if (semInclusao) {
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM PPA_ACOES E "
                              "LEFT JOIN PPA_CADASTRO EC ON EC.CODLEI = E.CODLEI AND EC.DB = E.DB "
                              "LEFT JOIN PPA_PROGRAMA ED ON ED.CODPROG = E.CODPROG AND ED.DB = E.DB "
                              "WHERE E.TIPO_LANC = 'IN' AND ")
               + DentroDoMes(QStringLiteral("EC.DTINIALT"), rod.Ano(), rod.Mes(), p)
               + QStringLiteral(" AND ED.PROGRAMA = A.PROGRAMA AND E.EMPRESA = A.EMPRESA AND E.PROJATIV = A.PROJATIV")
               + rod.FiltraDB(QStringLiteral("E")) + QLatin1Char(')');
    }
    // The sort comes last because the condition above may still have been added to the WHERE. It
    // covers all eight columns, which gives the findings numbered from this query a stable order.
    return sql + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7, 8");
}

// The month's projects and activities the plan did not include in the month:
// one error each, numbered in the order of their query, for the run's entity.
void projetosSemInclusao(TServicosEscrita& m)
{
    // A parameter list of its own, since this query runs beside the one that fills the file.
    QVariantList p;
    const QString sql = consultaProjetosPpaCadastro(m.Rodada(), true, true, p);
    const TResultadoConsulta r = m.Base().Consultar(sql, p);
    const QString entidade = m.Rodada().entidadeTexto.trimmed();
    // An empty entity or "0" stands for every entity, and then no row is skipped.
    const bool todas = entidade.isEmpty() || entidade == QLatin1String("0");
    const int colunaEmpresa = r.Indice(QStringLiteral("EMPRESA"));
    const int colunaNumero = r.Indice(QStringLiteral("PRAT_NUMERO"));
    int linha = 0;
    for (const QVariantList& row : r.linhas) {
        // Compared as numbers, so "05" and "5" are the same entity. The filter is made here
        // because the query covers the whole partition.
        if (!todas && TextoDoValor(row.value(colunaEmpresa)).trimmed().toLongLong() != entidade.toLongLong())
            continue;
        ++linha;
        RegistrarAchado(m, AchadosEstruturaOrcamento(), QStringLiteral("PROJETO_ATIVIDADE.00001"),
                        QStringLiteral("Projeto Atividade ") + TextoDoValor(row.value(colunaNumero)).trimmed()
                            + QStringLiteral(", esta sem lançamento e é necessário."),
                        linha);
    }
}

// The projects and activities of the plan tables: the planning load every
// action of the plan; the monthly load the new projects and activities of the
// month on lines outside the initial budget, unless the plan already has them
// under the same programme.
QString consultaProjetosTabelas(TServicosEscrita& m, bool mensal, QVariantList& p)
{
    // The objective falls back to the name when the detailed description is null. The monthly
    // query below compares number and programme joined into one text, so "20015" under programme
    // "0003" is "200150003" and the same project under another programme still counts as new. The
    // null test in its inner query is needed because one null in a NOT IN list would reject every
    // project.
    if (!mensal)
        return QStringLiteral("SELECT DISTINCT PA.EMPRESA, ") + numeroProjetoAtividade(QStringLiteral("PRJ"))
               + QStringLiteral(" AS PRAT_NUMERO, TP.PROGRAMA AS PRG_CODIGO, "
                                "(SELECT FIRST 1 U.ORGAO FROM TABUNIDADE U WHERE U.PK_TABUNIDADE = PA.FK_TABUNIDADE) "
                                "AS ORG_CODIGO, PRJ.NOME AS PRAT_DESCRICAO, "
                                "COALESCE(CAST(SUBSTRING(PRJ.DESCRICAO_DET FROM 1 FOR 255) AS VARCHAR(255)), PRJ.NOME) "
                                "AS PRAT_OBJETIVO, ")
               + tipoProjetoAtividade(QStringLiteral("PRJ")) + QStringLiteral(" AS TPRAT_CODIGO, PRJ.PROJATIV AS PRUM_CODIGO ")
               + acoesDoPlano() + m.Rodada().FiltraDB(QStringLiteral("PA"), QStringLiteral("WHERE"))
               + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7, 8");
    // New projects/activities of the month on lines outside the initial
    // budget, unless the plan already has them under the same programme.
    return QStringLiteral("SELECT DISTINCT A.PROGRAMA AS PRG_CODIGO, A.ORGAO AS ORG_CODIGO, A.EMPRESA, ")
           + numeroProjetoAtividade(QStringLiteral("B")) + QStringLiteral(" AS PRAT_NUMERO, ")
           + tipoProjetoAtividade(QStringLiteral("B"))
           + QStringLiteral(" AS TPRAT_CODIGO, B.NOME AS PRAT_DESCRICAO, B.NOME AS PRAT_OBJETIVO, "
                            "A.PROJATIV AS PRUM_CODIGO FROM DESDIS A "
                            "INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV AND B.DB = A.DB "
                            "INNER JOIN DESALD C ON C.FICHA = A.FICHA AND C.DB = A.DB "
                            "WHERE A.FICHA NOT IN (SELECT O.FICHA FROM DESORC O WHERE O.FICHA IS NOT NULL")
           + m.Rodada().FiltraDB(QStringLiteral("O")) + QStringLiteral(") AND ")
           + condicaoMes(m.Rodada(), QStringLiteral("B.DT_INSERIR"), p) + QStringLiteral(" AND ")
           + numeroProjetoAtividade(QStringLiteral("B")) + QStringLiteral(" || A.PROGRAMA NOT IN (SELECT ")
           + numeroProjetoAtividade(QStringLiteral("PRJ")) + QStringLiteral(" || TP.PROGRAMA ") + acoesDoPlano()
           + QStringLiteral("WHERE ") + numeroProjetoAtividade(QStringLiteral("PRJ"))
           + QStringLiteral(" || TP.PROGRAMA IS NOT NULL") + m.Rodada().FiltraDB(QStringLiteral("PA")) + QLatin1Char(')')
           + m.Rodada().FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7, 8");
}

// Gives the query the signature the source table expects. With `semInclusao` false the file keeps
// every project of the month, those that projetosSemInclusao reports included.
QString consultaProjetosCadastro(TServicosEscrita& m, bool mensal, QVariantList& p)
{
    return consultaProjetosPpaCadastro(m.Rodada(), mensal, false, p);
}

} // namespace

TEscritorTabela EscritorProjetoAtividade(const TContextoRodada& rodada, const TParametrosEstruturaOrcamento& parametros)
{
    // Needed before the writer is created, as the layout itself depends on the source. The lambda
    // below keeps the reference, as in EscritorPrograma.
    const TFonteEstrutura& fonte = fontes().DaRodada(rodada);
    TEscritorTabela e = escritorTabela(QStringLiteral("PROJETO_ATIVIDADE"), fonte.layoutProjetos());
    const bool mensal = cargaMensal(rodada);
    definirConsulta(e,
                    [mensal, &fonte](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m,
                                     QVariantList& p) -> QString { return fonte.consultaProjetos(m, mensal, p); });
    // Outside the monthly load an empty result is itself the finding, because a plan is expected
    // to have projects. A month without new projects is normal and gives none; there the hook is
    // set only when the source brings a check of its own.
    if (!mensal)
        e.aoAbrir = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
            if (m.Geral().Vazia())
                RegistrarAchado(m, AchadosEstruturaOrcamento(), QStringLiteral("PROJETO_ATIVIDADE.00001"),
                                QStringLiteral("Projeto Atividade esta sem lançamento e é necessário."), m.Geral().RecNo());
        };
    else if (fonte.projetosDoMesAoAbrir)
        e.aoAbrir = [f = fonte.projetosDoMesAoAbrir](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m) { f(m); };
    // By name: the layouts before 2026 hold the same fields in another order.
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString descricao = texto(m, "PRAT_DESCRICAO");
        const QString objetivo = texto(m, "PRAT_OBJETIVO");
        const int r = saida.appendRow();
        Definir(saida, r, "PRG_Codigo", texto(m, "PRG_CODIGO"));
        Definir(saida, r, "PRAT_Numero", texto(m, "PRAT_NUMERO"));
        Definir(saida, r, "ORG_Codigo", texto(m, "ORG_CODIGO"));
        Definir(saida, r, "TPRAT_Codigo", texto(m, "TPRAT_CODIGO"));
        Definir(saida, r, "PRUM_Codigo", texto(m, "PRUM_CODIGO"));
        Definir(saida, r, "PRAT_Descricao", descricao);
        // Covers an objective that is empty text, which the COALESCE of the planning query lets
        // through because it replaces only null.
        Definir(saida, r, "PRAT_Objetivo", objetivo.isEmpty() ? descricao : objetivo);
    };
    return e;
}

// The factories keep their own copy of the parameters, as they are called after this function has
// returned. Each builds its writer from the run it is called with, so the load type and the plan
// source are settled then and not at registration.
void RegistrarEscritoresEstruturaOrcamento(TRegistroEscritores& registro, const TParametrosEstruturaOrcamento& parametros)
{
    registro.Registrar(QStringLiteral("ORGAO"),
                       [parametros](TServicosEscrita& m) { return EscritorOrgao(m.Rodada(), parametros); });
    registro.Registrar(QStringLiteral("ORGAO_TIPO"), [](TServicosEscrita& m) { return EscritorOrgaoTipo(m.Rodada()); });
    registro.Registrar(QStringLiteral("UNIDADE_ORCAMENTARIA"),
                       [parametros](TServicosEscrita& m) { return EscritorUnidadeOrcamentaria(m.Rodada(), parametros); });
    registro.Registrar(QStringLiteral("PROGRAMA"),
                       [parametros](TServicosEscrita& m) { return EscritorPrograma(m.Rodada(), parametros); });
    registro.Registrar(QStringLiteral("PROJETO_ATIVIDADE"),
                       [parametros](TServicosEscrita& m) { return EscritorProjetoAtividade(m.Rodada(), parametros); });
}

namespace {

const TPorFontePlano<TFonteEstrutura>& fontes()
{
    // The members are named in the order the structs declare them, which C++ requires. The plan
    // tables need no opening check: their monthly query already leaves out projects the plan has.
    // Both sources share the writers, so a new source only needs an entry with its two queries,
    // its layout and, where wanted, a check.
    static const TPorFontePlano<TFonteEstrutura> f{
        .tabelasPlano = {.consultaProgramas = consultaProgramasTabelas,
                         .layoutProjetos = LayoutProjetoAtividade,
                         .consultaProjetos = consultaProjetosTabelas,
                         .projetosDoMesAoAbrir = nullptr},
        .cadastroPpa = {.consultaProgramas = consultaProgramasPpaCadastro,
                        .layoutProjetos = LayoutProjetoAtividadePpaCadastro,
                        .consultaProjetos = consultaProjetosCadastro,
                        // Each project of the month the plan did not include is an error.
                        .projetosDoMesAoAbrir = projetosSemInclusao},
    };
    return f;
}

} // namespace
