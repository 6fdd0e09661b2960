// What the budget takes from the plan: the products of the actions with their
// units of measure (PRODUTO_UNIDADE_MEDIDA) and the plan's values per programme
// and economic category (PROGRAMA_CATEGORIA_ECONOMICA), from each plan source.
#include "generation/escritores/orcamento.h"

#include "generation/escritores/orcamento_comum.h"

#include "generation/escritores/comum.h"
#include "generation/escritores/fonteplano.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/tipocarga.h"

#include <QDate>

using orcamento::cargaMensal;

namespace {

// What the product and programme-category files read differently from each
// plan source.
struct TFonteOrcamento
{
    // PRODUTO_UNIDADE_MEDIDA's rows and the findings on a row's unit and
    // description (product code, unit, description, record).
    QString (*consultaProdutos)(TServicosEscrita& m, bool mensal, QVariantList& p);
    void (*achadosProduto)(TServicosEscrita& m, const QString& produto, const QString& unidade, const QString& descricao,
                           int linha);
    // PROGRAMA_CATEGORIA_ECONOMICA: the planning load's values per programme,
    // category and plan year (EMPRESA, PRG_CODIGO, CTEC_CODIGO, EXERC_COMPET,
    // PRGCTEC_VALOR), and the monthly load's rows.
    QString (*valoresDoPlano)(TServicosEscrita& m, const QStringList& anos, QVariantList& p);
    QString (*categoriasDoMes)(TServicosEscrita& m, const QStringList& anos, QVariantList& p);
};

const TPorFontePlano<TFonteOrcamento>& fontes();

} // namespace

// ---- PRODUTO_UNIDADE_MEDIDA ------------------------------------------------------

namespace {

// The monthly load's products: the budget lines (DESDIS A) created outside the
// budget (no DESORC row), with their project or activity (TABPROJATIV B) registered
// in the month, in the products' order.
QString linhasForaDoOrcamentoNoMes(TServicosEscrita& m, QVariantList& p)
{
    return QStringLiteral("FROM DESDIS A "
                          "INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV AND B.DB = A.DB "
                          "INNER JOIN DESALD C ON C.FICHA = A.FICHA AND C.DB = A.DB "
                          "WHERE NOT EXISTS (SELECT 1 FROM DESORC O WHERE O.FICHA = A.FICHA")
           + m.Rodada().FiltraDB(QStringLiteral("O")) + QStringLiteral(") AND ")
           + condicaoMes(m.Rodada(), QStringLiteral("B.DT_INSERIR"), p) + m.Rodada().FiltraDB(QStringLiteral("A"))
           + QStringLiteral(" ORDER BY 2, 1, 3, 4");
}

// The products of the plan module of the exercises before 2026: the action's
// indicator and unit are kept on the project or activity (TABPROJATIV), the
// unit's court code in CADUNIMEDIDA. Planning load: every action of the plan;
// monthly load: the actions of lines created outside the budget whose project
// or activity was registered in the month.
QString consultaProdutosPpaCadastro(TServicosEscrita& m, bool mensal, QVariantList& p)
{
    const QString colunas = QStringLiteral("SELECT DISTINCT A.EMPRESA, A.PROJATIV AS PRUM_CODIGO, "
                                           "(SELECT FIRST 1 CU.ZOVEV_COD FROM CADUNIMEDIDA CU WHERE CU.SIGLA = B.UNIDADE")
                            + m.Rodada().FiltraDB(QStringLiteral("CU"))
                            + QStringLiteral(") AS UNMED_CODIGO, B.INDICADOR AS PRUM_DESCRICAOPRODUTO ");
    if (!mensal)
        return colunas
               + QStringLiteral("FROM PPA_ACOES A "
                                "INNER JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV AND B.DB = A.DB "
                                "INNER JOIN PPA_PROGRAMA C ON C.CODPROG = A.CODPROG AND C.DB = A.DB")
               + m.Rodada().FiltraDB(QStringLiteral("A"), QStringLiteral("WHERE")) + QStringLiteral(" ORDER BY 2, 1, 3, 4");
    return colunas + linhasForaDoOrcamentoNoMes(m, p);
}

// The product's findings as the plan module of the exercises before 2026 names
// them: the unit and the indicator of the project or activity.
void achadosProdutoPpaCadastro(TServicosEscrita& m, const QString& produto, const QString& unidade, const QString& indicador,
                               int linha)
{
    if (EmBranco(unidade))
        RegistrarAchadoDeTitulo(m, AchadosOrcamento(), QStringLiteral("PRODUTO_UNIDADE_MEDIDA.00001"),
                                QStringLiteral("Unidade de Medida"),
                                QStringLiteral("Unidade de Medida do TCE/MT do Indicador da Ação n.º ") + produto
                                    + QStringLiteral(" não Informado"),
                                linha);
    if (EmBranco(indicador))
        RegistrarAchadoDeTitulo(m, AchadosOrcamento(), QStringLiteral("PRODUTO_UNIDADE_MEDIDA.00002"),
                                QStringLiteral("Indicador da Ação"),
                                QStringLiteral("Indicador da Ação n.º ") + produto + QStringLiteral(" não Informado"), linha);
}

// The products of the plan tables: the planning load those of the plan's
// actions, with the unit of the action's indicator; the monthly load those
// registered in the month for lines created outside the budget.
QString consultaProdutosTabelas(TServicosEscrita& m, bool mensal, QVariantList& p)
{
    if (!mensal)
        // The products of the plan's actions, with the unit of the action's indicator.
        return QStringLiteral("SELECT DISTINCT PA.EMPRESA, PRJ.PROJATIV AS PRUM_CODIGO, "
                              "(SELECT FIRST 1 U.SIGLA_TCE FROM PLA_PPACADINDICADOR I "
                              "INNER JOIN PPA_CADUNIMEDIDA U ON U.PK_PPA_CADUNIMEDIDA = I.FK_PPA_CADUNIMEDIDA "
                              "WHERE I.PK_PLA_PPACADINDICADOR = PA.FK_PLA_PPACADINDICADOR) AS UNMED_CODIGO, "
                              "PRJ.NOME AS PRUM_DESCRICAOPRODUTO FROM PLA_PPAACOES PA "
                              "INNER JOIN PLA_PPAPROG PP ON PP.PK_PLA_PPAPROG = PA.FK_PLA_PPAPROG "
                              "INNER JOIN TABPROJATIV PRJ ON PRJ.PK_TABPROJATIV = PA.FK_TABPROJATIV")
               + m.Rodada().FiltraDB(QStringLiteral("PA"), QStringLiteral("WHERE")) + QStringLiteral(" ORDER BY 2, 1, 3, 4");
    // The products registered in the month for lines created outside the budget.
    return QStringLiteral("SELECT DISTINCT A.EMPRESA, A.PROJATIV AS PRUM_CODIGO, "
                          "(SELECT FIRST 1 U.SIGLA_TCE FROM PPA_CADUNIMEDIDA U "
                          "WHERE U.PK_PPA_CADUNIMEDIDA = B.FK_PPA_CADUNIMEDIDA) AS UNMED_CODIGO, "
                          "B.NOME AS PRUM_DESCRICAOPRODUTO ")
           + linhasForaDoOrcamentoNoMes(m, p);
}

// The product's findings on the plan tables: the unit's court code and the
// product's description.
void achadosProdutoTabelas(TServicosEscrita& m, const QString& produto, const QString& unidade, const QString& descricao,
                           int linha)
{
    if (EmBranco(unidade))
        RegistrarAchado(m, AchadosOrcamento(), QStringLiteral("PRODUTO_UNIDADE_MEDIDA.00001"),
                        QStringLiteral("Cod. da Unidade de Medida do TCE/MT do Indicador da Ação n.º ") + produto
                            + QStringLiteral(" não Informado"),
                        linha);
    if (EmBranco(descricao))
        RegistrarAchado(m, AchadosOrcamento(), QStringLiteral("PRODUTO_UNIDADE_MEDIDA.00002"),
                        QStringLiteral("Descrição do Produto n.º ") + produto + QStringLiteral(" não Informado"), linha);
}

} // namespace

TEscritorTabela EscritorProdutoUnidadeMedida(const TContextoRodada& rodada, const TParametrosOrcamento& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("PRODUTO_UNIDADE_MEDIDA"), LayoutProdutoUnidadeMedida());
    const bool mensal = cargaMensal(rodada);
    const TFonteOrcamento& fonte = fontes().DaRodada(rodada);
    definirConsulta(e,
                    [mensal, &fonte](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m,
                                     QVariantList& p) -> QString { return fonte.consultaProdutos(m, mensal, p); });
    e.mapear = [&fonte](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int linha = m.Geral().RecNo();
        const QString produto = texto(m, "PRUM_CODIGO");
        const QString unidade = texto(m, "UNMED_CODIGO");
        const QString descricao = texto(m, "PRUM_DESCRICAOPRODUTO");
        fonte.achadosProduto(m, produto, unidade, descricao, linha);
        const int r = saida.appendRow();
        Definir(saida, r, "PRUM_Codigo", produto);
        Definir(saida, r, "UNMED_Codigo", unidade);
        Definir(saida, r, "PRUM_DescricaoProduto", descricao);
    };
    return e;
}

// ---- PROGRAMA_CATEGORIA_ECONOMICA ------------------------------------------------

namespace {

// The plan's values per programme and category and plan year (tabAux), from
// the plan module of the exercises before 2026: its actions' final values per
// plan year, with the action's category. Consortia do not count.
QString valoresDoPlanoCadastro(TServicosEscrita& m, const QStringList& anos, QVariantList& p)
{
    QStringList blocos;
    for (int k = 1; k <= anos.size(); ++k) {
        p << anos.at(k - 1);
        blocos << QStringLiteral("SELECT A.EMPRESA, A.PROGRAMA AS PRG_CODIGO, A.CATEGORIA AS CTEC_CODIGO, "
                                 "CAST(? AS VARCHAR(4)) AS EXERC_COMPET, SUM(A.ANO%1_FINAL) AS PRGCTEC_VALOR "
                                 "FROM PPA_LISTA_ACOES('I', '') A "
                                 "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB "
                                 "WHERE COALESCE(B.TIPO, 0) <> 11")
                          .arg(k)
                      + m.Rodada().FiltraDB(QStringLiteral("A")) + QStringLiteral(" GROUP BY 1, 2, 3, 4");
    }
    return blocos.join(QStringLiteral(" UNION ALL "));
}

// The same from the plan tables: from the actions detailed by category when the
// partition keeps them, else from the actions with category "0".
QString valoresDoPlanoTabelas(TServicosEscrita& m, const QStringList& anos, QVariantList& p)
{
    const TResultadoConsulta sonda
        = m.Base().Consultar(QStringLiteral("SELECT FIRST 1 A.EMPRESA FROM PLA_PPA_LISTA_ACOES_DET('I', '') A")
                             + m.Rodada().FiltraDB(QStringLiteral("A"), QStringLiteral("WHERE")));
    const bool detalhado = !sonda.linhas.isEmpty();
    QStringList blocos;
    for (int k = 1; k <= anos.size(); ++k) {
        p << anos.at(k - 1);
        blocos << QStringLiteral("SELECT A.EMPRESA, A.PROGRAMA AS PRG_CODIGO, ")
                      + (detalhado ? QStringLiteral("A.CATEGORIA") : QStringLiteral("'0'"))
                      + QStringLiteral(" AS CTEC_CODIGO, CAST(? AS VARCHAR(4)) AS EXERC_COMPET, SUM(A.ANO%1_INICIAL) AS "
                                       "PRGCTEC_VALOR FROM %2('I', '') A "
                                       "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB "
                                       "WHERE COALESCE(B.TIPO, 0) <> 11")
                            .arg(k)
                            .arg(detalhado ? QStringLiteral("PLA_PPA_LISTA_ACOES_DET") : QStringLiteral("PLA_PPA_LISTA_ACOES"))
                      + m.Rodada().FiltraDB(QStringLiteral("A")) + QStringLiteral(" GROUP BY 1, 2, 3, 4");
    }
    return blocos.join(QStringLiteral(" UNION ALL "));
}

// The month's last day as the plan procedure takes it: "31.05.2026".
QString ultimoDiaDoMes(const TContextoRodada& rod)
{
    const QDate inicio(rod.Ano(), rod.Mes(), 1);
    if (!inicio.isValid())
        throw ErroGeracao(QStringLiteral("Mês de referência inválido para a carga: %1/%2.").arg(rod.mesTexto, rod.anoTexto));
    return QDate(inicio.year(), inicio.month(), inicio.daysInMonth()).toString(QStringLiteral("dd.MM.yyyy"));
}

// The plan module of the exercises before 2026, monthly load: the values the
// month's inclusion laws gave, per programme and category, of the programmes
// whose lines created outside the budget the month's laws touched. The value
// is the exercise's own year of the plan; one entity chosen restricts both the
// programmes and the actions (all entities take every row).
QString programasIncluidosPpaCadastro(TServicosEscrita& m, const QStringList& anos, QVariantList& p)
{
    const int posicao = anos.indexOf(m.Rodada().anoTexto.trimmed()) + 1;
    if (posicao < 1)
        throw ErroGeracao(QStringLiteral("O exercício %1 não é um dos anos do PPA (%2).")
                              .arg(m.Rodada().anoTexto.trimmed(), anos.join(QStringLiteral(", "))));
    const QString entidade = m.Rodada().entidadeTexto.trimmed();
    const bool umaEntidade = !entidade.isEmpty() && entidade != QLatin1String("0");
    QString sql = QStringLiteral("WITH TABAUX AS (SELECT DISTINCT DD.PROGRAMA FROM DESDIS DD "
                                 "INNER JOIN TABPROGRAMA TP ON TP.PROGRAMA = DD.PROGRAMA AND TP.DB = DD.DB "
                                 "INNER JOIN PPA_PROGRAMA PP ON PP.PROGRAMA = DD.PROGRAMA AND PP.DB = DD.DB "
                                 "INNER JOIN PPA_CADASTRO PC ON PC.CODLEI = PP.CODLEI AND PC.DB = DD.DB "
                                 "WHERE NOT EXISTS (SELECT 1 FROM DESORC O WHERE O.FICHA = DD.FICHA")
                  + m.Rodada().FiltraDB(QStringLiteral("O")) + QStringLiteral(") AND ")
                  + condicaoMes(m.Rodada(), QStringLiteral("PC.DTLEI"), p);
    if (umaEntidade) {
        sql += QStringLiteral(" AND DD.EMPRESA = ?");
        p << entidade.toLongLong();
    }
    sql += m.Rodada().FiltraDB(QStringLiteral("DD"));
    p << m.Rodada().anoTexto.trimmed() << m.Rodada().anoTexto.trimmed();
    sql += QStringLiteral(") SELECT A.EMPRESA, D.PROGRAMA AS PRG_CODIGO, A.CATEGORIA AS CTEC_CODIGO, "
                          "CAST(? AS VARCHAR(4)) AS INICIO, CAST(? AS VARCHAR(4)) AS FIM, SUM(A.ANO%1) AS PRGCTEC_VALOR "
                          "FROM PPA_ACOES A "
                          "INNER JOIN PPA_CADASTRO C ON C.CODLEI = A.CODLEI AND C.DB = A.DB "
                          "INNER JOIN PPA_PROGRAMA D ON D.CODPROG = A.CODPROG AND D.DB = A.DB "
                          "WHERE A.TIPO_LANC = 'IN' AND ")
               .arg(posicao)
           + condicaoMes(m.Rodada(), QStringLiteral("C.DTLEI"), p);
    if (umaEntidade) {
        sql += QStringLiteral(" AND A.EMPRESA = ?");
        p << entidade.toLongLong();
    }
    return sql + QStringLiteral(" AND D.PROGRAMA IN (SELECT PROGRAMA FROM TABAUX)")
           + m.Rodada().FiltraDB(QStringLiteral("A")) + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5 ORDER BY 2, 3, 1");
}

// The plan tables, monthly load: the programmes that alteration laws of the
// month brought into the plan, with the first plan year's final values.
QString categoriasDoMesTabelas(TServicosEscrita& m, const QStringList& anos, QVariantList& p)
{
    p << anos.value(0) << anos.value(0) << ultimoDiaDoMes(m.Rodada());
    const QString mes = condicaoMes(m.Rodada(), QStringLiteral("H.DTLEI"), p);
    return QStringLiteral("SELECT A.EMPRESA, A.PROGRAMA AS PRG_CODIGO, A.CATEGORIA AS CTEC_CODIGO, "
                          "SUM(A.ANO1_FINAL) AS PRGCTEC_VALOR, CAST(? AS VARCHAR(4)) AS INICIO, "
                          "CAST(? AS VARCHAR(4)) AS FIM FROM PLA_PPA_LISTA_ACOES_DET('A', ?) A "
                          "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB "
                          "INNER JOIN AUTORCAM H ON H.PK_AUTORCAM = A.FK_AUTORCAM "
                          "WHERE COALESCE(B.TIPO, 0) <> 11 AND ")
           + mes
           // An action moved several times counts once.
           + QStringLiteral(" AND EXISTS (SELECT 1 FROM PLA_PPAACOESDET I "
                            "INNER JOIN PLA_PPAACOESDETMOV J ON J.FK_PLA_PPAACOESDET = I.PK_PLA_PPAACOESDET "
                            "WHERE I.FK_PLA_PPAACOES = A.FK_PLA_PPAACOES AND J.TIPOMOV = 'A') "
                            "AND H.TIPOLEI NOT IN ('PPA', 'LDO') "
                            "AND A.PROGRAMA NOT IN (SELECT X.PROGRAMA FROM PLA_PPAPROG Y "
                            "INNER JOIN TABPROGRAMA X ON X.PK_TABPROGRAMA = Y.FK_TABPROGRAMA "
                            "INNER JOIN AUTORCAM Z ON Z.PK_AUTORCAM = Y.FK_AUTORCAM_LEIPPA "
                            "WHERE Z.TIPOLEI IN ('PPA', 'LDO') AND X.PROGRAMA IS NOT NULL")
           + m.Rodada().FiltraDB(QStringLiteral("Y")) + QStringLiteral(")") + m.Rodada().FiltraDB(QStringLiteral("A"))
           + QStringLiteral(" GROUP BY 1, 2, 3 ORDER BY 2, 3, 1");
}

// The approved budget's allocation per programme and economic category, the
// exercise as both reference years. A line counts once, whatever the plan
// registers of its programme.
QString categoriasDoOrcamento(const TContextoRodada& rod, QVariantList& p)
{
    p << rod.anoTexto.trimmed() << rod.anoTexto.trimmed();
    return QStringLiteral("SELECT DR.EMPRESA, DR.PROGRAMA AS PRG_CODIGO, DR.CATEGORIA AS CTEC_CODIGO, "
                          "SUM(DR.DOTAC) AS PRGCTEC_VALOR, CAST(? AS VARCHAR(4)) AS INICIO, "
                          "CAST(? AS VARCHAR(4)) AS FIM FROM DESORC DR "
                          "WHERE EXISTS (SELECT 1 FROM TABPROGRAMA TP WHERE TP.PROGRAMA = DR.PROGRAMA "
                          "AND TP.DB IS NOT DISTINCT FROM DR.DB)")
           + rod.FiltraDB(QStringLiteral("DR")) + QStringLiteral(" GROUP BY 1, 2, 3, 5, 6 ORDER BY 2, 3, 1");
}

} // namespace

TEscritorTabela EscritorProgramaCategoriaEconomica(const TContextoRodada& rodada, const TParametrosOrcamento& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("PROGRAMA_CATEGORIA_ECONOMICA"), LayoutProgramaCategoriaEconomica());
    const bool planejamento = rodada.tipoCarga == TiposCarga::PecasPlanejamento;
    const QStringList anos = parametros.anosPlano;
    const TFonteOrcamento& fonte = fontes().DaRodada(rodada);
    const bool doOrcamento = parametros.categoriasDoOrcamento;
    definirConsulta(e,
                    [planejamento, anos, &fonte, doOrcamento](const TContextoRodada& rod, const TContextoArquivo& arq,
                                                              TServicosEscrita& m, QVariantList& p) -> QString {
                        if (!planejamento)
                            return fonte.categoriasDoMes(m, anos, p);
                        if (doOrcamento)
                            return categoriasDoOrcamento(rod, p);
                        // A programme's reference years are the first and last plan years it has
                        // rows in, whatever the category and the entity.
                        const QString uniao = fonte.valoresDoPlano(m, anos, p);
                        return QStringLiteral("WITH TABAUX AS (") + uniao
                               + QStringLiteral(
                                   ") SELECT X.EMPRESA, X.PRG_CODIGO, X.CTEC_CODIGO, SUM(X.PRGCTEC_VALOR) AS PRGCTEC_VALOR, "
                                   "(SELECT MIN(Y.EXERC_COMPET) FROM TABAUX Y WHERE Y.PRG_CODIGO = X.PRG_CODIGO) AS INICIO, "
                                   "(SELECT MAX(Y.EXERC_COMPET) FROM TABAUX Y WHERE Y.PRG_CODIGO = X.PRG_CODIGO) AS FIM "
                                   "FROM TABAUX X GROUP BY 1, 2, 3 ORDER BY 2, 3, 1");
                    });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString valor = formatado(QStringLiteral("V"), texto(m, "PRGCTEC_VALOR"), 2);
        if (valor == QLatin1String("0.00"))
            return;
        const int r = saida.appendRow();
        Definir(saida, r, "PRG_Codigo", texto(m, "PRG_CODIGO"));
        Definir(saida, r, "CTEC_Codigo", texto(m, "CTEC_CODIGO"));
        Definir(saida, r, "PRGCTEC_AnoReferenciaInicio", texto(m, "INICIO"));
        Definir(saida, r, "PRGCTEC_AnoReferenciaFim", texto(m, "FIM"));
        Definir(saida, r, "PRGCTEC_Valor", valor);
    };
    return e;
}

namespace {

const TPorFontePlano<TFonteOrcamento>& fontes()
{
    static const TPorFontePlano<TFonteOrcamento> f{
        .tabelasPlano = {.consultaProdutos = consultaProdutosTabelas,
                         .achadosProduto = achadosProdutoTabelas,
                         .valoresDoPlano = valoresDoPlanoTabelas,
                         .categoriasDoMes = categoriasDoMesTabelas},
        .cadastroPpa = {.consultaProdutos = consultaProdutosPpaCadastro,
                        .achadosProduto = achadosProdutoPpaCadastro,
                        .valoresDoPlano = valoresDoPlanoCadastro,
                        .categoriasDoMes = programasIncluidosPpaCadastro},
    };
    return f;
}

} // namespace
