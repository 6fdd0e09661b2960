#include "generation/escritores/planejamento.h"

#include "generation/escritores/comum.h"
#include "generation/escritores/consultasplano.h"
#include "generation/escritores/fonteplano.h"

#include "app/shared/funcoes.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/achados.h"
#include "generation/framework/tipocarga.h"
#include "platform/decimal.h"

#include <QDate>
#include <QSet>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// The plan files' findings; PPA..00001's hint takes the programme, function,
// subfunction and action of the goal.
const TTabelaAchados& AchadosPlanejamento()
{
    static const TTabelaAchados tabela = {
        {"PPA..00001", "PPA.", "A", QStringLiteral("PPA > Programas do PPA > Programas, rever dados do Programa: %1")},
        {"LDO.00001", "Ano da LDO", "E", QStringLiteral("PPA > Lei do PPA > Ano inicial do PPA e da LDO")},
    };
    return tabela;
}

bool cargaMensal(const TContextoRodada& rod)
{
    return rod.tipoCarga == TiposCarga::CargaMensal;
}

// A goal whose value is zero ("0", "0.00" or empty alike).
bool zero(const QString& valor)
{
    return formatado(QStringLiteral("V"), valor.trimmed().isEmpty() ? QStringLiteral("0") : valor, 2) == QLatin1String("0.00");
}

// What the plan files read differently from each plan source.
struct TFontePlanejamento
{
    // PPA.XML's rows (the plan's four years as the layout writes them).
    QString (*consultaPpa)(TServicosEscrita& m, bool mensal, const QStringList& anos, QVariantList& p);
    // The planning load leaves out a plan year without financial or physical
    // goal (its warning given), instead of writing it.
    bool ppaOmiteAnoSemMeta;
    // LDO.XML whole.
    TDescricaoArquivo (*descricaoLdo)(const TContextoRodada& rod, const TParametrosPlanejamento& parametros);
    // The alterations of the plan's goals (ALTERACAO_PPA with `ppa`, else
    // ALTERACAO_LDO), from the plan's four years.
    // `semExclusoes`: no row for the exclusions (TParametrosLdo::alteracoesSemExclusoes).
    QString (*consultaAlteracao)(TServicosEscrita& m, const QStringList& anos, bool ppa, bool semExclusoes, QVariantList& p);
    // ALTERACAO_LDO: an inclusion by the guidelines' own law keeps its types, as
    // an inclusion by the plan's own law does in ALTERACAO_PPA.
    bool ldoTiposDaLeiDeCriacao;
};

const TPorFontePlano<TFontePlanejamento>& fontes();

} // namespace

const QList<PacketField>& LayoutPpa()
{
    static const QList<PacketField> campos = {{QStringLiteral("FN_Codigo"), PacketFieldType::String, 2},
                                              {QStringLiteral("SFN_Codigo"), PacketFieldType::String, 3},
                                              {QStringLiteral("PRG_Codigo"), PacketFieldType::String, 4},
                                              {QStringLiteral("PPA_Exercicio"), PacketFieldType::String, 4},
                                              {QStringLiteral("PRAT_NUMERO"), PacketFieldType::String, 5},
                                              CampoValor("PPA_ValorMetaFinanceira"),
                                              CampoValor("PPA_ValorMetaFisica"),
                                              {QStringLiteral("LEI_Numero"), PacketFieldType::String, 10}};
    return campos;
}

const QList<PacketField>& LayoutLdo()
{
    static const QList<PacketField> campos = {{QStringLiteral("PRG_Codigo"), PacketFieldType::String, 4},
                                              {QStringLiteral("FN_Codigo"), PacketFieldType::String, 2},
                                              {QStringLiteral("SFN_Codigo"), PacketFieldType::String, 3},
                                              {QStringLiteral("PRAT_Numero"), PacketFieldType::String, 5},
                                              CampoValor("LDO_ValorMetaFinanceira"),
                                              CampoValor("LDO_ValorMetaFisica"),
                                              {QStringLiteral("LEI_Numero"), PacketFieldType::String, 10}};
    return campos;
}

// ---- PPA --------------------------------------------------------------------

namespace {

// The plan file from the plan module of the exercises before 2026. Planning
// load: one block per plan year, from the plan's first year (ANOINI) on, of the
// actions as first registered, summed per action and year; outside the plans
// of 2014, 2018 and 2022 only the plan still in force (ANOFIM '2099').
// Monthly load: the actions the month's laws included, with zero goals.
QString consultaPpaCadastro(TServicosEscrita& m, bool mensal, const QStringList&, QVariantList& p)
{
    const QString tabelas = QStringLiteral(
        "FROM PPA_ACOES A "
        "INNER JOIN PPA_PROGRAMA B ON B.CODPROG = A.CODPROG AND B.DB = A.DB "
        "INNER JOIN PPA_CADASTRO C ON C.CODLEI = A.CODLEI AND C.DB = A.DB "
        "LEFT JOIN TABPROJATIV PRJ ON PRJ.PK_TABPROJATIV = (SELECT FIRST 1 X.PK_TABPROJATIV FROM TABPROJATIV X "
        "WHERE X.PROJATIV = A.PROJATIV AND X.DB = A.DB ORDER BY X.PK_TABPROJATIV) ");
    const QString colunas = QStringLiteral("SELECT A.EMPRESA, A.FUNCAO AS FN_CODIGO, A.SUBFUNCAO AS SFN_CODIGO, "
                                           "B.PROGRAMA AS PRG_CODIGO, ")
                            + NumeroProjetoAtividadePlano(m.Rodada(), QStringLiteral("PRJ"), QStringLiteral("A"))
                            + QStringLiteral(" AS PRAT_NUMERO, ");
    if (mensal) {
        const QString mes = condicaoMes(m.Rodada(), QStringLiteral("C.DTLEI"), p);
        return colunas
               + QStringLiteral("CAST(EXTRACT(YEAR FROM C.DTLEI) AS VARCHAR(4)) AS PPA_EXERCICIO, C.LEI AS LEI_NUMERO, "
                                "EXTRACT(YEAR FROM C.DTLEI) AS ANOLEI, '0' AS PPA_VALORMETAFINANCEIRA, "
                                "'0' AS PPA_VALORMETAFISICA ")
               + tabelas + QStringLiteral("WHERE B.PPA = 'S' AND ") + mes + QStringLiteral(" AND A.TIPO_LANC = 'IN'")
               + m.Rodada().FiltraDB(QStringLiteral("A"))
               + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 1, 2, 3, 4, 5, 6");
    }
    const bool planoDoMandato = QStringLiteral("2014,2018,2022").contains(m.Rodada().anoTexto.trimmed())
                                && !m.Rodada().anoTexto.trimmed().isEmpty();
    QStringList blocos;
    for (int k = 1; k <= 4; ++k) {
        const QString ano = k == 1 ? QStringLiteral("CAST(C.ANOINI AS VARCHAR(4))")
                                   : QStringLiteral("CAST(CAST(C.ANOINI AS INTEGER) + %1 AS VARCHAR(4))").arg(k - 1);
        blocos << colunas + ano
                      + QStringLiteral(" AS PPA_EXERCICIO, C.LEI AS LEI_NUMERO, EXTRACT(YEAR FROM C.DTLEI) AS ANOLEI, "
                                       "COALESCE(SUM(A.ANO%1), 0) AS PPA_VALORMETAFINANCEIRA, "
                                       "COALESCE(SUM(A.META%1), 0) AS PPA_VALORMETAFISICA ")
                            .arg(k)
                      + tabelas
                      + QStringLiteral("WHERE A.TIPO_LANC = 'NV' AND B.PPA = 'S' AND B.TIPO_LANC = 'NV' "
                                       "AND C.MODULO = 'PPA' AND C.TIPO_LANC = 'NV'")
                      + (planoDoMandato ? QString() : QStringLiteral(" AND C.ANOFIM = '2099'"))
                      + m.Rodada().FiltraDB(QStringLiteral("A")) + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8");
    }
    // Within an action, its years in order.
    return blocos.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6");
}

// The plan file from the plan tables: the planning load one block per plan
// year of every action with its initial goals; the monthly load the actions
// the month's alteration laws included, with zero goals.
QString consultaPpaTabelas(TServicosEscrita& m, bool mensal, const QStringList& anos, QVariantList& p)
{
    if (!mensal) {
        // One block per plan year; the plan's law is the partition's.
        QStringList blocos;
        for (int k = 1; k <= anos.size(); ++k) {
            p << anos.at(k - 1);
            const QString bloco
                = QStringLiteral("SELECT A.FUNCAO AS FN_CODIGO, A.SUBFUNCAO AS SFN_CODIGO, A.PROGRAMA AS PRG_CODIGO, ")
                  + NumeroAcaoTce(QStringLiteral("B"))
                  + QStringLiteral(" AS PRAT_NUMERO, CAST(? AS VARCHAR(4)) AS PPA_EXERCICIO, A.META%1_INICIAL AS "
                                   "PPA_VALORMETAFISICA, A.ANO%1_INICIAL AS PPA_VALORMETAFINANCEIRA, A.EMPRESA, ")
                        .arg(k)
                  + LeiAprovada(m.Rodada(), QStringLiteral("PPA"), QStringLiteral("L.LEI"), p)
                  + QStringLiteral(" AS LEI_NUMERO, ")
                  + LeiAprovada(m.Rodada(), QStringLiteral("PPA"), QStringLiteral("EXTRACT(YEAR FROM L.DTLEI)"), p)
                  + QStringLiteral(" AS ANOLEI FROM PLA_PPA_LISTA_ACOES('I', '') A "
                                   "INNER JOIN TABPROJATIV B ON B.PK_TABPROJATIV = A.FK_TABPROJATIV")
                  + m.Rodada().FiltraDB(QStringLiteral("A"), QStringLiteral("WHERE"));
            blocos << bloco;
        }
        // Within an action, its years in order.
        return blocos.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
    }
    // The actions included by alteration laws of the month: one row per movement of the
    // action, so an action the month's law moved three times goes as three equal rows.
    p << anos.value(0);
    const QString mes = condicaoMes(m.Rodada(), QStringLiteral("D.DTLEI"), p);
    return QStringLiteral("SELECT A.EMPRESA, E.FUNCAO AS FN_CODIGO, F.SUBFUNCAO AS SFN_CODIGO, "
                          "H.PROGRAMA AS PRG_CODIGO, ")
           + NumeroAcaoTce(QStringLiteral("I"))
           + QStringLiteral(" AS PRAT_NUMERO, CAST(? AS VARCHAR(4)) AS PPA_EXERCICIO, '0' AS PPA_VALORMETAFINANCEIRA, "
                            "'0' AS PPA_VALORMETAFISICA, EXTRACT(YEAR FROM D.DTLEI) AS ANOLEI, D.LEI AS LEI_NUMERO "
                            "FROM PLA_PPAACOES A "
                            "INNER JOIN PLA_PPAACOESDET B ON B.FK_PLA_PPAACOES = A.PK_PLA_PPAACOES "
                            "INNER JOIN PLA_PPAACOESDETMOV C ON C.FK_PLA_PPAACOESDET = B.PK_PLA_PPAACOESDET "
                            "INNER JOIN AUTORCAM D ON D.PK_AUTORCAM = A.FK_AUTORCAM "
                            "INNER JOIN TABFUNCAO E ON E.PK_TABFUNCAO = A.FK_TABFUNCAO "
                            "INNER JOIN TABSUBFUNCAO F ON F.PK_TABSUBFUNCAO = A.FK_TABSUBFUNCAO "
                            "INNER JOIN PLA_PPAPROG G ON G.PK_PLA_PPAPROG = A.FK_PLA_PPAPROG "
                            "INNER JOIN TABPROGRAMA H ON H.PK_TABPROGRAMA = G.FK_TABPROGRAMA "
                            "INNER JOIN TABPROJATIV I ON I.PK_TABPROJATIV = A.FK_TABPROJATIV "
                            "WHERE C.TIPOMOV = 'A' AND D.TIPOLEI NOT IN ('PPA', 'LDO') AND ")
           + mes + ProgramaForaDoPlano(m.Rodada(), QStringLiteral("H.PROGRAMA")) + m.Rodada().FiltraDB(QStringLiteral("A"))
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
}

} // namespace

TEscritorTabela EscritorPpa(const TContextoRodada& rodada, const TParametrosPlanejamento& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("PPA"), LayoutPpa());
    const bool mensal = cargaMensal(rodada);
    const QStringList anos = parametros.anosPlano;
    const TFontePlanejamento& fonte = fontes().DaRodada(rodada);
    definirConsulta(e,
                    [mensal, anos, &fonte](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m,
                                           QVariantList& p) -> QString { return fonte.consultaPpa(m, mensal, anos, p); });
    const bool omiteAnoSemMeta = fonte.ppaOmiteAnoSemMeta;
    e.mapear = [mensal, omiteAnoSemMeta](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m,
                                         DataPacket& saida) {
        const QString funcao = texto(m, "FN_CODIGO");
        const QString subfuncao = texto(m, "SFN_CODIGO");
        const QString programa = texto(m, "PRG_CODIGO");
        const QString acao = texto(m, "PRAT_NUMERO");
        const QString financeira = texto(m, "PPA_VALORMETAFINANCEIRA");
        const QString fisica = texto(m, "PPA_VALORMETAFISICA");
        arq.leiNumero = m.VerificarLei(QStringLiteral("PPA"), texto(m, "LEI_NUMERO"), texto(m, "ANOLEI"),
                                       texto(m, "EMPRESA"), QStringLiteral("07"), true);
        if (!mensal && (zero(financeira) || zero(fisica)))
            RegistrarAchado(m, AchadosPlanejamento(), QStringLiteral("PPA..00001"),
                            QStringLiteral("Valor da Meta Financeira ou Meta Fisica com Zero."), 0,
                            programa + QStringLiteral(" Função: ") + funcao + QStringLiteral(" Subfunção: ") + subfuncao
                                + QStringLiteral(" Ação: ") + acao);
        if (omiteAnoSemMeta && !mensal && (zero(financeira) || zero(fisica)))
            return;
        const int r = saida.appendRow();
        Definir(saida, r, "FN_Codigo", funcao);
        Definir(saida, r, "SFN_Codigo", subfuncao);
        Definir(saida, r, "PRG_Codigo", programa);
        Definir(saida, r, "PPA_Exercicio", texto(m, "PPA_EXERCICIO"));
        Definir(saida, r, "PRAT_NUMERO", acao);
        Definir(saida, r, "PPA_ValorMetaFinanceira", formatado(QStringLiteral("V"), financeira, 2));
        Definir(saida, r, "PPA_ValorMetaFisica", formatado(QStringLiteral("V"), fisica, 2));
        Definir(saida, r, "LEI_Numero", arq.leiNumero);
    };
    return e;
}

// ---- LDO --------------------------------------------------------------------

TEscritorTabela EscritorLdo(const TContextoRodada& rodada, const TParametrosPlanejamento&)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("LDO"), LayoutLdo());
    const bool mensal = cargaMensal(rodada);
    definirConsulta(e, [mensal](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        const QString colunas = QStringLiteral("Acao.EMPRESA, CadProg.PROGRAMA, ") + NumeroAcaoTce(QStringLiteral("CadAcao"))
                                + QStringLiteral(" AS ACAO, cadFunc.FUNCAO, cadSubFunc.SUBFUNCAO");
        const QString juncoes
            = QStringLiteral("FROM PLA_PPAACOES Acao "
                             "INNER JOIN PLA_PPAPROG Prog ON Prog.PK_PLA_PPAPROG = Acao.FK_PLA_PPAPROG "
                             "INNER JOIN TABPROGRAMA CadProg ON CadProg.PK_TABPROGRAMA = Prog.FK_TABPROGRAMA "
                             "INNER JOIN TABPROJATIV CadAcao ON CadAcao.PK_TABPROJATIV = Acao.FK_TABPROJATIV "
                             "INNER JOIN TABFUNCAO cadFunc ON cadFunc.PK_TABFUNCAO = Acao.FK_TABFUNCAO "
                             "INNER JOIN TABSUBFUNCAO cadSubFunc ON cadSubFunc.PK_TABSUBFUNCAO = Acao.FK_TABSUBFUNCAO ");
        if (!mensal)
            return QStringLiteral("SELECT ") + colunas
                   + QStringLiteral(", Acao.SITUACAO, COALESCE(Acao.META1_INI, 0) AS META1_INI, "
                                    "COALESCE(Acao.VLR1_INI, 0) AS VLR1_INI ")
                   + juncoes
                   + QStringLiteral("INNER JOIN PLA_PPACADINDICADOR CadInd ON CadInd.PK_PLA_PPACADINDICADOR = "
                                    "Acao.FK_PLA_PPACADINDICADOR "
                                    "INNER JOIN PPA_CADUNIMEDIDA CadUniMed ON CadUniMed.PK_PPA_CADUNIMEDIDA = "
                                    "CadInd.FK_PPA_CADUNIMEDIDA "
                                    "INNER JOIN TABUNIDADE CadLocal ON CadLocal.PK_TABUNIDADE = Acao.FK_TABUNIDADE")
                   + rod.FiltraDB(QStringLiteral("Acao"), QStringLiteral("WHERE")) + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
        // The actions brought or altered by alteration laws in force in the month,
        // once each.
        return QStringLiteral("SELECT DISTINCT ") + colunas + QLatin1Char(' ') + juncoes
               + QStringLiteral("INNER JOIN AUTORCAM AU ON AU.PK_AUTORCAM = Acao.FK_AUTORCAM "
                                "WHERE AU.TIPOLEI = 'ALT' AND ")
               + condicaoMes(rod, QStringLiteral("AU.DTVIG"), p) + rod.FiltraDB(QStringLiteral("Acao"))
               + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
    });
    // The guidelines law, once per file, for the run's entity.
    e.aoAbrir
        = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) { arq.leiNumero = LeiLdoVerificada(m); };
    e.mapear = [mensal](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        Definir(saida, r, "PRG_Codigo", texto(m, "PROGRAMA"));
        Definir(saida, r, "FN_Codigo", texto(m, "FUNCAO"));
        Definir(saida, r, "SFN_Codigo", texto(m, "SUBFUNCAO"));
        Definir(saida, r, "PRAT_Numero", texto(m, "ACAO"));
        Definir(saida, r, "LDO_ValorMetaFinanceira",
                mensal ? QStringLiteral("0.00") : formatado(QStringLiteral("V"), texto(m, "VLR1_INI"), 2));
        Definir(saida, r, "LDO_ValorMetaFisica",
                mensal ? QStringLiteral("0.00") : formatado(QStringLiteral("V"), texto(m, "META1_INI"), 2));
        Definir(saida, r, "LEI_Numero", arq.leiNumero);
    };
    return e;
}

// ---- LDO from the plan module of the exercises before 2026 -----------------------

namespace {

// One action of the plan as the file counts it: its key and the plan's four
// yearly values (0-3) and goals (4-7).
struct AcaoPlano
{
    QString projativ, codlei, codprog, programa, empresa, funcao, subfuncao;
    std::array<double, 8> valores{};

    bool mesmaChave(const AcaoPlano& o) const
    {
        return projativ == o.projativ && codlei == o.codlei && codprog == o.codprog && programa == o.programa
               && empresa == o.empresa && funcao == o.funcao && subfuncao == o.subfuncao;
    }
};

double numero(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

} // namespace

namespace {

// The plan law's first year, of the plan in force (ANOFIM '2099') before any
// other registration of a plan, in the partition.
TResultadoConsulta consultaPlanoDaLei(TServicosEscrita& m)
{
    return m.Base().Consultar(QStringLiteral("SELECT FIRST 1 ANOINI FROM PPA_CADASTRO WHERE TIPO_LANC = 'NV' AND MODULO = 'PPA'")
                              + m.Rodada().FiltraDB(QStringLiteral("PPA_CADASTRO"))
                              + QStringLiteral(" ORDER BY CASE WHEN ANOFIM = '2099' THEN 0 ELSE 1 END, PK_PPA_CADASTRO"));
}

} // namespace

int AnoLdoNoPlano(TServicosEscrita& m, QString* exercicioLdo)
{
    // The partition's registrations only: another partition's plan is not this one's.
    const TResultadoConsulta ldo = m.Base().Consultar(
        QStringLiteral("SELECT FIRST 1 ANOINI FROM PPA_CADASTRO WHERE TIPO_LANC = 'NV' AND MODULO = 'LDO'")
        + m.Rodada().FiltraDB(QStringLiteral("PPA_CADASTRO")) + QStringLiteral(" ORDER BY PK_PPA_CADASTRO"));
    const int anoLdo = ldo.linhas.isEmpty() ? 1900 : TextoDoValor(ldo.linhas.first().value(0)).trimmed().toInt();
    if (exercicioLdo)
        *exercicioLdo = QString::number(anoLdo);
    const TResultadoConsulta ppa = consultaPlanoDaLei(m);
    if (ppa.linhas.isEmpty())
        return -1;
    const int inicioPpa = TextoDoValor(ppa.linhas.first().value(0)).trimmed().toInt();
    const int k = anoLdo - inicioPpa;
    return k >= 0 && k < 4 ? k : -1;
}

int AnoInicialDoPlano(TServicosEscrita& m)
{
    const TResultadoConsulta ppa = consultaPlanoDaLei(m);
    bool ok = false;
    const int ano = ppa.linhas.isEmpty() ? 0 : TextoDoValor(ppa.linhas.first().value(0)).trimmed().toInt(&ok);
    return ok ? ano : -1;
}

namespace {

// Whether the partition's plan parameters ask the guidelines for every action
// with zero values (PPA_PARAMETRO.LDO_ZERO "S").
bool ldoComValoresZero(TServicosEscrita& m)
{
    const TResultadoConsulta r
        = m.Base().Consultar(QStringLiteral("SELECT FIRST 1 LDO_ZERO FROM PPA_PARAMETRO")
                             + m.Rodada().FiltraDB(QStringLiteral("PPA_PARAMETRO"), QStringLiteral("WHERE"))
                             + QStringLiteral(" ORDER BY PK_PPA_PARAMETRO"));
    return !r.linhas.isEmpty() && TextoDoValor(r.linhas.first().value(0)).trimmed() == QLatin1String("S");
}

// How the guidelines' actions are read in a run.
struct TLeituraAcoes
{
    // The month's last day (monthly load); invalid in the planning load.
    QDate ate;
    // The plan year (0-3) of the LDO; -1 when there is none.
    int anoLdo = -1;
    // The launch types read: "'NV'", "'NV', 'IN'" or "'IN', 'AL'".
    QString tipos;
    // The zero test applies (the LDO's year has neither value nor goal: left out).
    bool testeZero = false;
    // With a date, the actions in the order of their project/activity first.
    bool peloProjetoAtividade = false;
    // The LDO year's value and goal of each action take the alterations in force on `ate`.
    bool comAlteracoes = false;
};

// The sum of the alterations in force on `ate` (PPA_ACAOALT 'AL' of a law whose
// change starts by then) of an action's value and goal of plan year k (1-4).
std::pair<double, double> alteracoesEmVigor(TServicosEscrita& m, const QVariant& codacao, const QVariant& codprog,
                                            const QDate& ate, int k)
{
    const TResultadoConsulta r
        = m.Base().Consultar(QStringLiteral("SELECT COALESCE(SUM(X.ANO%1), 0), COALESCE(SUM(X.META%1), 0) FROM PPA_ACAOALT X "
                                            "INNER JOIN PPA_CADASTRO Y ON Y.CODLEI = X.CODLEI AND Y.DB = X.DB "
                                            "WHERE X.CODACAO = ? AND X.CODPROG = ? AND X.SITUACAO = 'AL' AND Y.DTINIALT <= ?")
                                     .arg(k)
                                 + m.Rodada().FiltraDB(QStringLiteral("X")),
                             {codacao, codprog, ate});
    if (r.linhas.isEmpty())
        return {0.0, 0.0};
    return {numero(r.linhas.first().value(0)), numero(r.linhas.first().value(1))};
}

// The plan's actions of the programmes the LDO takes up (PPA_PROGRAMA.LDO 'S')
// of the partition, of the launch types the run reads, each row once, summed
// per action key. In the monthly load an inclusion counts once its law is in
// force by the month's last day, and an action a law in force excluded is left
// out. With the zero test, a row whose LDO year has neither value nor goal (the
// law's plus the alterations in force) is left out.
QList<AcaoPlano> AcoesDoPlano(TServicosEscrita& m, const TLeituraAcoes& leitura)
{
    if (m.Base()
            .Consultar(QStringLiteral("SELECT FIRST 1 1 FROM PPA_CADASTRO WHERE MODULO = 'LDO'")
                       + m.Rodada().FiltraDB(QStringLiteral("PPA_CADASTRO")))
            .linhas.isEmpty())
        return {};
    const QDate& ate = leitura.ate;
    QVariantList p;
    QString sql
        = QStringLiteral("SELECT A.CODLEI, A.CODACAO, A.CODPROG, B.PROGRAMA, A.EMPRESA, A.FUNCAO, A.SUBFUNCAO, A.TIPO_LANC, ")
          + NumeroProjetoAtividadePlano(m.Rodada(), QStringLiteral("PRJ"), QStringLiteral("A"))
          + QStringLiteral(
              " AS PROJATIV, "
              "COALESCE(SUM(A.ANO1), 0), COALESCE(SUM(A.ANO2), 0), COALESCE(SUM(A.ANO3), 0), COALESCE(SUM(A.ANO4), 0), "
              "COALESCE(SUM(A.META1), 0), COALESCE(SUM(A.META2), 0), COALESCE(SUM(A.META3), 0), COALESCE(SUM(A.META4), 0) "
              "FROM PPA_ACOES A "
              "INNER JOIN PPA_PROGRAMA B ON B.CODPROG = A.CODPROG AND B.DB = A.DB "
              "LEFT JOIN TABPROJATIV PRJ ON PRJ.PK_TABPROJATIV = (SELECT FIRST 1 X.PK_TABPROJATIV FROM TABPROJATIV X "
              "WHERE X.PROJATIV = A.PROJATIV AND X.DB = A.DB ORDER BY X.PK_TABPROJATIV) "
              "WHERE B.LDO = 'S' AND A.TIPO_LANC IN (")
          + leitura.tipos + QLatin1Char(')');
    if (ate.isValid()) {
        sql += QStringLiteral(" AND NOT EXISTS ("
                              "SELECT 1 FROM PPA_ACAOALT X "
                              "INNER JOIN PPA_CADASTRO Y ON Y.CODLEI = X.CODLEI AND Y.DB = X.DB "
                              "WHERE X.CODACAO = A.CODACAO AND X.DB = A.DB AND X.SITUACAO = 'EX' AND Y.DTINIALT <= ?")
               + m.Rodada().FiltraDB(QStringLiteral("X")) + QLatin1Char(')');
        p << ate;
    }
    sql += m.Rodada().FiltraDB(QStringLiteral("A")) + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9 ORDER BY ")
           + (ate.isValid() && leitura.peloProjetoAtividade ? QStringLiteral("9, 1, 2, 3, 4, 5, 6, 7")
                                                            : QStringLiteral("1, 2, 3, 4, 5, 6, 7, 9"));
    const TResultadoConsulta r = m.Base().Consultar(sql, p);

    m.Progresso().ProgParcialIniciar(int(r.linhas.size()) + 1);
    m.Progresso().LabParcial(QStringLiteral("Gerando Acoes => ") + m.Arquivo().nomeXml);
    QList<AcaoPlano> acoes;
    for (const QList<QVariant>& linha : r.linhas) {
        AcaoPlano a;
        a.codlei = TextoDoValor(linha.value(0));
        a.codprog = TextoDoValor(linha.value(2));
        a.programa = TextoDoValor(linha.value(3));
        a.empresa = TextoDoValor(linha.value(4));
        a.funcao = TextoDoValor(linha.value(5));
        a.subfuncao = TextoDoValor(linha.value(6));
        a.projativ = TextoDoValor(linha.value(8));
        for (int i = 0; i < 8; ++i)
            a.valores[size_t(i)] = numero(linha.value(9 + i));
        bool manter = true;
        // An inclusion counts once its law is in force.
        if (TextoDoValor(linha.value(7)) == QLatin1String("IN") && ate.isValid())
            manter = !m.Base()
                          .Consultar(QStringLiteral("SELECT FIRST 1 1 FROM PPA_CADASTRO WHERE CODLEI = ? AND DTINIALT <= ?")
                                         + m.Rodada().FiltraDB(QStringLiteral("PPA_CADASTRO")),
                                     {linha.value(0), ate})
                          .linhas.isEmpty();
        if (manter && (leitura.testeZero || leitura.comAlteracoes) && leitura.anoLdo >= 0) {
            const size_t k = size_t(leitura.anoLdo);
            std::pair<double, double> alteracoes{0.0, 0.0};
            if (ate.isValid())
                alteracoes = alteracoesEmVigor(m, linha.value(1), linha.value(2), ate, leitura.anoLdo + 1);
            if (leitura.testeZero)
                manter = a.valores[k] + alteracoes.first != 0.0 || a.valores[k + 4] + alteracoes.second != 0.0;
            if (leitura.comAlteracoes) {
                a.valores[k] += alteracoes.first;
                a.valores[k + 4] += alteracoes.second;
            }
        }
        if (manter) {
            auto it = std::find_if(acoes.begin(), acoes.end(), [&a](const AcaoPlano& o) { return o.mesmaChave(a); });
            if (it == acoes.end()) {
                acoes.append(a);
            } else {
                for (size_t i = 0; i < 8; ++i)
                    it->valores[i] += a.valores[i];
            }
        }
        m.Progresso().ProgParcialAvancar();
        m.Progresso().ProcessarEventos();
    }
    return acoes;
}

// What the file's actions are, read before its law's query.
struct TAcoesLdo
{
    bool comValores = false;
    int anoLdo = -1;
    QString exercicioLdo;
    QList<AcaoPlano> acoes;
};

} // namespace

TDescricaoArquivo DescricaoLdoCadastroPpa(const TParametrosLdo& parametros)
{
    TDescricaoArquivo d;
    d.tag = QStringLiteral("LDO");
    d.campos = LayoutLdo();
    d.revisaLinhasGravadas = true;
    auto ldo = std::make_shared<TAcoesLdo>();
    d.antes = [parametros, ldo](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket&) {
        const bool planejamento = m.Rodada().tipoCarga == TiposCarga::PecasPlanejamento;
        QString exercicioLdo;
        const int anoLdo = AnoLdoNoPlano(m, &exercicioLdo);
        QDate ate;
        if (!planejamento) {
            // The month's last day (the run's window ends on it).
            ate = QDate::fromString(m.Rodada().janela.fim.trimmed(), QStringLiteral("d.M.yyyy"));
            if (!ate.isValid())
                throw ErroGeracao(
                    QStringLiteral("Mês de referência inválido para o arquivo LDO.XML: %1.").arg(m.Rodada().janela.fim));
        }
        // With LDO_ZERO "S" every action goes, its values zero.
        const bool valoresZero = parametros.ldoZeroParametro && ldoComValoresZero(m);
        TLeituraAcoes leitura;
        leitura.ate = ate;
        leitura.anoLdo = anoLdo;
        if (planejamento)
            leitura.tipos = QStringLiteral("'NV'");
        else if (parametros.janeiroComoNovo && m.Rodada().mesTexto.trimmed() == QLatin1String("01"))
            leitura.tipos = QStringLiteral("'NV', 'IN'");
        else
            leitura.tipos = QStringLiteral("'IN', 'AL'");
        leitura.testeZero = !valoresZero && (planejamento || parametros.testeZeroEmTodaCarga);
        leitura.peloProjetoAtividade = parametros.acoesMensaisPeloProjetoAtividade;
        // The values sent: those of the planning load, and of the monthly one where
        // the year says so (then with the alterations in force).
        const bool comValores = (planejamento || parametros.valoresNaCargaMensal) && !valoresZero;
        leitura.comAlteracoes = comValores && !planejamento;
        QList<AcaoPlano> acoes = AcoesDoPlano(m, leitura);
        // Only the run's entity; a run for all entities ("0") sends every entity's actions.
        const QString entidade = m.Rodada().entidadeTexto.trimmed();
        if (entidade != QLatin1String("0"))
            acoes.removeIf([&entidade](const AcaoPlano& a) { return a.empresa.trimmed() != entidade; });
        *ldo = {comValores, anoLdo, exercicioLdo, acoes};
        return TSeguimentoArquivo::Seguir;
    };

    TConsultaArquivo lei;
    lei.sql = [](const TContextoRodada& rod, const TContextoArquivo&) -> QString {
        return QStringLiteral("SELECT LEI AS LEI_NUMERO, EXTRACT(YEAR FROM DTLEI) AS ANOLEI FROM PPA_CADASTRO "
                              "WHERE MODULO = 'LDO' AND TIPO_LANC = 'NV'")
               + rod.FiltraDB(QStringLiteral("PPA_CADASTRO"));
    };
    lei.filtroEntidade = false;
    lei.aoAbrir = [ldo](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket& saida) {
        const bool comValores = ldo->comValores;
        const int anoLdo = ldo->anoLdo;
        const QString& exercicioLdo = ldo->exercicioLdo;
        const QList<AcaoPlano>& acoes = ldo->acoes;
        m.Arquivo().leiNumero = LeiLdoVerificada(m);
        // The goals are those of the LDO's year in the plan: an LDO year outside the
        // plan has none to send, so the file does not go and the run goes on.
        if (comValores && anoLdo < 0 && !acoes.isEmpty()) {
            RegistrarAchado(m, AchadosPlanejamento(), QStringLiteral("LDO.00001"),
                            QStringLiteral("O ano da LDO (%1) não é um dos quatro anos do PPA: não há metas a enviar "
                                           "no arquivo LDO.XML.")
                                .arg(exercicioLdo),
                            0);
            return TSeguimentoArquivo::Descartar;
        }
        m.Progresso().ProgParcialIniciar(int(acoes.size()) + 1);
        m.Progresso().LabParcial(QStringLiteral("Gerando => ") + m.Arquivo().nomeXml);
        for (const AcaoPlano& a : acoes) {
            const int r = saida.appendRow();
            Definir(saida, r, "PRG_Codigo", ZerosAEsquerda(a.programa.trimmed(), 4));
            Definir(saida, r, "FN_Codigo", a.funcao);
            Definir(saida, r, "SFN_Codigo", a.subfuncao);
            Definir(saida, r, "PRAT_Numero", a.projativ);
            Definir(saida, r, "LDO_ValorMetaFinanceira",
                    comValores ? formatado(QStringLiteral("V"), QString::number(a.valores[size_t(anoLdo)], 'f', 4), 2)
                               : QStringLiteral("0.00"));
            Definir(saida, r, "LDO_ValorMetaFisica",
                    comValores ? formatado(QStringLiteral("V"), QString::number(a.valores[size_t(anoLdo + 4)], 'f', 4), 2)
                               : QStringLiteral("0.00"));
            Definir(saida, r, "LEI_Numero", m.Arquivo().leiNumero);
            m.Progresso().ProgParcialAvancar();
            m.Progresso().ProcessarEventos();
        }
        return TSeguimentoArquivo::Seguir;
    };
    d.consultas = {lei};
    return d;
}

// ---- ALTERACAO_LDO / ALTERACAO_PPA ----------------------------------------------

namespace {

// One block of the alterations of plan year k: the actions changed by the
// alteration laws of the partition ("ALTERADO"), or only those of programmes the
// plan's own laws did not bring ("INCLUIDO"). A physical change belongs to its
// movement (the accounting product's table keeps no action beside it), so every
// action the movement changes carries the movement's physical changes, as the
// layout joins them; the financial changes of an action in a movement and the
// movement's physical changes are summed apart, so that neither multiplies the other.
QString blocoAlteracao(const TContextoRodada& rod, int k, const QString& ano, bool incluido, QVariantList& p)
{
    p << ano;
    return QStringLiteral("SELECT D.EMPRESA, CAST('%1' AS VARCHAR(10)) AS SITUACAO, F.PROGRAMA AS PRG_CODIGO, "
                          "G.FUNCAO AS FN_CODIGO, H.SUBFUNCAO AS SFN_CODIGO, ")
               .arg(incluido ? QStringLiteral("INCLUIDO") : QStringLiteral("ALTERADO"))
           + NumeroAcaoTce(QStringLiteral("I"))
           + QStringLiteral(" AS PRAT_NUMERO, CAST(? AS VARCHAR(4)) AS PPA_EXERCICIO, A.DATAMOV, B.LEI AS LEI_NUMERO, "
                            "EXTRACT(YEAR FROM B.DTLEI) AS ANOLEI, SUM(C.VLR) AS FINANCEIRO, "
                            "SUM(COALESCE(J.INDICE, 0)) AS FISICO "
                            "FROM PLA_PPAMOV A "
                            "INNER JOIN AUTORCAM B ON B.PK_AUTORCAM = A.FK_AUTORCAM "
                            "INNER JOIN (SELECT X.FK_PLA_PPAMOV, X.FK_PLA_PPAACOES, SUM(X.VLR%1) AS VLR "
                            "FROM PLA_PPAACOESMOV X WHERE X.VLR%1 <> 0 GROUP BY 1, 2) C "
                            "ON C.FK_PLA_PPAMOV = A.PK_PLA_PPAMOV "
                            "INNER JOIN PLA_PPAACOES D ON D.PK_PLA_PPAACOES = C.FK_PLA_PPAACOES "
                            "INNER JOIN PLA_PPAPROG E ON E.PK_PLA_PPAPROG = D.FK_PLA_PPAPROG "
                            "INNER JOIN TABPROGRAMA F ON F.PK_TABPROGRAMA = E.FK_TABPROGRAMA "
                            "INNER JOIN TABFUNCAO G ON G.PK_TABFUNCAO = D.FK_TABFUNCAO "
                            "INNER JOIN TABSUBFUNCAO H ON H.PK_TABSUBFUNCAO = D.FK_TABSUBFUNCAO "
                            "INNER JOIN TABPROJATIV I ON I.PK_TABPROJATIV = D.FK_TABPROJATIV "
                            "LEFT JOIN (SELECT Y.FK_PLA_PPAMOV, SUM(COALESCE(Y.INDICE%1, 0)) AS INDICE "
                            "FROM PLA_PPAINDICADORMOV Y GROUP BY 1) J "
                            "ON J.FK_PLA_PPAMOV = A.PK_PLA_PPAMOV "
                            "WHERE B.TIPOLEI = 'ALT'")
                 .arg(k)
           + (incluido ? ProgramaForaDoPlano(rod, QStringLiteral("F.PROGRAMA")) : QString())
           + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
}

// The alterations in the plan tables: the guidelines law (`ppa` off) has the
// first plan year only. Changes, then inclusions; within them by year,
// programme and action.
QString consultaAlteracaoTabelas(TServicosEscrita& m, const QStringList& anosPlano, bool ppa, bool, QVariantList& p)
{
    const QStringList anos = ppa ? anosPlano : anosPlano.mid(0, 1);
    QStringList blocos;
    for (const bool incluido : {false, true})
        for (int k = 1; k <= anos.size(); ++k)
            blocos << blocoAlteracao(m.Rodada(), k, anos.at(k - 1), incluido, p);
    return blocos.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 2, 7, 3, 4, 5, 6, 8, 9");
}

// The alterations in the plan module of the exercises before 2026, of the
// changes starting (PPA_CADASTRO.DTINIALT) in the run's month: per plan year,
// the actions the month's laws included ("INCLUIDO", their goals), altered
// ("ALTERADO", the alteration's amounts) or excluded ("EXCLUIDO", passed over),
// of the programmes of the plan (`ppa`) or of those the LDO takes up.
QString consultaAlteracaoPpaCadastro(TServicosEscrita& m, const QStringList& anos, bool ppa, bool semExclusoes, QVariantList& p)
{
    // The guidelines law is the exercise's: its file has no year field, so it
    // takes the changes of the exercise's year of the plan only (the other
    // years would repeat the same action with other amounts).
    QList<int> anosDoArquivo;
    if (ppa)
        for (int k = 1; k <= anos.size(); ++k)
            anosDoArquivo << k;
    else if (const int k = anos.indexOf(m.Rodada().anoTexto.trimmed()) + 1; k > 0)
        anosDoArquivo << k;
    else
        throw ErroGeracao(QStringLiteral("O exercício %1 não é um dos anos do PPA (%2).")
                              .arg(m.Rodada().anoTexto.trimmed(), anos.join(QStringLiteral(", "))));
    QStringList blocos;
    for (const int k : anosDoArquivo) {
        for (const char* situacao : {"INCLUIDO", "ALTERADO", "EXCLUIDO"}) {
            if (semExclusoes && qstrcmp(situacao, "EXCLUIDO") == 0)
                continue;
            const bool incluido = qstrcmp(situacao, "INCLUIDO") == 0;
            const QString valores = incluido ? QStringLiteral("A") : QStringLiteral("B");
            p << anos.at(k - 1);
            QString sql
                = QStringLiteral("SELECT A.EMPRESA, A.FUNCAO AS FN_CODIGO, A.SUBFUNCAO AS SFN_CODIGO, "
                                 "D.PROGRAMA AS PRG_CODIGO, C.LEI AS LEI_NUMERO, EXTRACT(YEAR FROM C.DTLEI) AS ANOLEI, ")
                  + NumeroProjetoAtividadePlano(m.Rodada(), QStringLiteral("PRJ"), QStringLiteral("A"))
                  + QStringLiteral(" AS PRAT_NUMERO, C.DTINIALT AS DATAMOV, "
                                   "CAST('%1' AS VARCHAR(10)) AS SITUACAO, CAST(? AS VARCHAR(4)) AS PPA_EXERCICIO, "
                                   "COALESCE(SUM(%2.ANO%3), 0) AS FINANCEIRO, COALESCE(SUM(%2.META%3), 0) AS FISICO ")
                        .arg(QString::fromLatin1(situacao), valores)
                        .arg(k);
            if (incluido)
                sql += QStringLiteral("FROM PPA_ACOES A "
                                      "LEFT JOIN PPA_CADASTRO C ON C.CODLEI = A.CODLEI AND C.DB = A.DB ");
            else
                sql += QStringLiteral("FROM PPA_ACAOALT B "
                                      "INNER JOIN PPA_ACOES A ON A.CODPROG = B.CODPROG AND B.CODACAO = A.CODACAO "
                                      "AND A.DB = B.DB "
                                      "LEFT JOIN PPA_CADASTRO C ON C.CODLEI = B.CODLEI AND C.DB = B.DB ");
            sql += QStringLiteral("LEFT JOIN PPA_PROGRAMA D ON D.CODPROG = A.CODPROG AND D.DB = A.DB "
                                  "LEFT JOIN TABPROJATIV PRJ ON PRJ.PK_TABPROJATIV = (SELECT FIRST 1 X.PK_TABPROJATIV "
                                  "FROM TABPROJATIV X WHERE X.PROJATIV = A.PROJATIV AND X.DB = A.DB "
                                  "ORDER BY X.PK_TABPROJATIV) WHERE ")
                   + (incluido ? QStringLiteral("A.TIPO_LANC = 'IN'")
                               : QStringLiteral("B.SITUACAO = '%1'")
                                     .arg(qstrcmp(situacao, "ALTERADO") == 0 ? QStringLiteral("AL") : QStringLiteral("EX")))
                   + (ppa ? QStringLiteral(" AND D.PPA = 'S'") : QStringLiteral(" AND D.LDO = 'S'")) + QStringLiteral(" AND ")
                   + DentroDoMes(QStringLiteral("C.DTINIALT"), m.Rodada().Ano(), m.Rodada().Mes(), p)
                   + m.Rodada().FiltraDB(valores) + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
            blocos << sql;
        }
    }
    // By entity, function, subfunction and programme, then year and action.
    return blocos.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 2, 3, 4, 10, 7, 9, 8");
}

// A goal change as the court types it: "0" none, "1" raised, "2" lowered (the
// amount then positive); the amount as an exact decimal.
struct TMudancaMeta
{
    QString tipo;
    Decimal valor;
};

TMudancaMeta mudanca(const TServicosEscrita& m, const char* coluna)
{
    const QString t = texto(m, coluna).trimmed();
    const std::optional<Decimal> d = Decimal::parse(t.isEmpty() ? QStringLiteral("0") : t);
    if (!d)
        throw ErroGeracao(QStringLiteral("Valor \"%1\" da alteração do plano não é um número válido.").arg(t));
    if (d->sign() < 0)
        return {QStringLiteral("2"), -*d};
    return {d->sign() == 0 ? QStringLiteral("0") : QStringLiteral("1"), *d};
}

// The laws that created the plan (module 'PPA') or the guidelines ('LDO') in
// the plan register (launch 'NV'): an included action of such a law keeps its
// computed types.
QSet<QString> leisDeCriacaoDoPlano(TServicosEscrita& m, const QString& modulo = QStringLiteral("PPA"))
{
    QSet<QString> leis;
    const TResultadoConsulta r
        = m.Base().Consultar(QStringLiteral("SELECT LEI FROM PPA_CADASTRO WHERE MODULO = ? AND TIPO_LANC = 'NV'")
                                 + m.Rodada().FiltraDB(QStringLiteral("PPA_CADASTRO")),
                             {modulo});
    for (const QVariantList& linha : r.linhas)
        leis.insert(TextoDoValor(linha.value(0)).trimmed());
    return leis;
}

} // namespace

const QList<PacketField>& LayoutAlteracaoLdo()
{
    static const QList<PacketField> campos = {{QStringLiteral("FN_Codigo"), PacketFieldType::String, 2},
                                              {QStringLiteral("SFN_Codigo"), PacketFieldType::String, 3},
                                              {QStringLiteral("PRG_Codigo"), PacketFieldType::String, 4},
                                              {QStringLiteral("PRAT_Numero"), PacketFieldType::String, 5},
                                              CampoData("ALTLDO_Data"),
                                              {QStringLiteral("ALTLDO_TipoMetaFinanceira"), PacketFieldType::String, 1},
                                              {QStringLiteral("ALTLDO_TipoMetaFisica"), PacketFieldType::String, 1},
                                              CampoValor("ALTLDO_ValorMetaFinanceira"),
                                              CampoValor("ALTLDO_ValorMetaFisica"),
                                              {QStringLiteral("LEI_Numero"), PacketFieldType::String, 10}};
    return campos;
}

const QList<PacketField>& LayoutAlteracaoPpa()
{
    static const QList<PacketField> campos = {{QStringLiteral("FN_Codigo"), PacketFieldType::String, 2},
                                              {QStringLiteral("SFN_Codigo"), PacketFieldType::String, 3},
                                              {QStringLiteral("PRG_Codigo"), PacketFieldType::String, 4},
                                              {QStringLiteral("PPA_Exercicio"), PacketFieldType::String, 4},
                                              {QStringLiteral("PRAT_Numero"), PacketFieldType::String, 5},
                                              CampoData("ALTPPA_Data"),
                                              {QStringLiteral("ALTPPA_TipoMetaFinanceira"), PacketFieldType::String, 1},
                                              {QStringLiteral("ALTPPA_TipoMetaFisica"), PacketFieldType::String, 1},
                                              CampoValor("ALTPPA_ValorMetaFinanceira"),
                                              CampoValor("ALTPPA_ValorMetaFisica"),
                                              {QStringLiteral("LEI_Numero"), PacketFieldType::String, 10}};
    return campos;
}

// The two files differ in the plan years they send (the first, or all four),
// in whether an included action of a plan-creating law keeps its types (PPA),
// in the law's nature and in the amount of an unchanged goal (empty in LDO).
TEscritorTabela EscritorAlteracaoPlano(const TContextoRodada& rodada, const TParametrosPlanejamento& parametros, bool ppa)
{
    TEscritorTabela e = escritorTabela(ppa ? QStringLiteral("ALTERACAO_PPA") : QStringLiteral("ALTERACAO_LDO"),
                                       ppa ? LayoutAlteracaoPpa() : LayoutAlteracaoLdo());
    const TFontePlanejamento& fonte = fontes().DaRodada(rodada);
    const QStringList anos = parametros.anosPlano;
    const bool semExclusoes = parametros.ldo.alteracoesSemExclusoes;
    definirConsulta(e,
                    [anos, ppa, semExclusoes, &fonte](const TContextoRodada& rod, const TContextoArquivo& arq,
                                                      TServicosEscrita& m, QVariantList& p) -> QString {
                        return fonte.consultaAlteracao(m, anos, ppa, semExclusoes, p);
                    });
    auto leisCriacao = std::make_shared<QSet<QString>>();
    // An inclusion keeps its types when the plan's own law made it (PPA), or,
    // where the source says so, the guidelines' own law (LDO).
    const bool tiposDaLeiDeCriacao = ppa || fonte.ldoTiposDaLeiDeCriacao;
    if (tiposDaLeiDeCriacao)
        e.aoAbrir = [leisCriacao, ppa](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
            *leisCriacao = leisDeCriacaoDoPlano(m, ppa ? QStringLiteral("PPA") : QStringLiteral("LDO"));
        };
    e.mapear = [ppa, leisCriacao, tiposDaLeiDeCriacao](const TContextoRodada& rod, TContextoArquivo& arq,
                                                       TServicosEscrita& m, DataPacket& saida) {
        const QString situacao = texto(m, "SITUACAO").trimmed();
        if (situacao == QLatin1String("EXCLUIDO"))
            return;
        TMudancaMeta financeira = mudanca(m, "FINANCEIRO");
        TMudancaMeta fisica = mudanca(m, "FISICO");
        if (situacao == QLatin1String("INCLUIDO")
            && !(tiposDaLeiDeCriacao && leisCriacao->contains(texto(m, "LEI_NUMERO").trimmed())))
            financeira.tipo = fisica.tipo = QStringLiteral("4");
        const QString lei = m.VerificarLei(QStringLiteral("PPA"), texto(m, "LEI_NUMERO"), texto(m, "ANOLEI"),
                                           texto(m, "EMPRESA"), ppa ? QStringLiteral("14") : QStringLiteral("13"), true);
        const bool semValores = financeira.valor.sign() == 0 && fisica.valor.sign() == 0;
        if (semValores && financeira.tipo == fisica.tipo
            && (financeira.tipo == QLatin1String("0") || financeira.tipo == QLatin1String("4")))
            return;
        // LDO leaves the amount of an unchanged goal out.
        auto quantia = [ppa](const TMudancaMeta& mm) -> QString {
            return !ppa && mm.tipo == QLatin1String("0") ? QString() : formatado(QStringLiteral("V"), mm.valor.toString(2), 2);
        };
        const QString prefixo = ppa ? QStringLiteral("ALTPPA_") : QStringLiteral("ALTLDO_");
        const int r = saida.appendRow();
        Definir(saida, r, "FN_Codigo", texto(m, "FN_CODIGO"));
        Definir(saida, r, "SFN_Codigo", texto(m, "SFN_CODIGO"));
        Definir(saida, r, "PRG_Codigo", texto(m, "PRG_CODIGO"));
        if (ppa)
            Definir(saida, r, "PPA_Exercicio", texto(m, "PPA_EXERCICIO"));
        Definir(saida, r, "PRAT_Numero", texto(m, "PRAT_NUMERO"));
        Definir(saida, r, prefixo + QStringLiteral("Data"), texto(m, "DATAMOV"));
        Definir(saida, r, prefixo + QStringLiteral("TipoMetaFinanceira"), financeira.tipo);
        Definir(saida, r, prefixo + QStringLiteral("TipoMetaFisica"), fisica.tipo);
        Definir(saida, r, prefixo + QStringLiteral("ValorMetaFinanceira"), quantia(financeira));
        Definir(saida, r, prefixo + QStringLiteral("ValorMetaFisica"), quantia(fisica));
        Definir(saida, r, "LEI_Numero", lei);
    };
    return e;
}

void RegistrarEscritoresPlanejamento(TRegistroEscritores& registro, const TParametrosPlanejamento& parametros)
{
    registro.Registrar(QStringLiteral("PPA"),
                       [parametros](TServicosEscrita& m) { return EscritorPpa(m.Rodada(), parametros); });
    registro.Registrar(QStringLiteral("LDO"), [parametros](TServicosEscrita& m) {
        return fontes().DaRodada(m.Rodada()).descricaoLdo(m.Rodada(), parametros);
    });
    registro.Registrar(QStringLiteral("ALTERACAO_LDO"),
                       [parametros](TServicosEscrita& m) { return EscritorAlteracaoPlano(m.Rodada(), parametros, false); });
    registro.Registrar(QStringLiteral("ALTERACAO_PPA"),
                       [parametros](TServicosEscrita& m) { return EscritorAlteracaoPlano(m.Rodada(), parametros, true); });
}

namespace {

TDescricaoArquivo descricaoLdoTabelas(const TContextoRodada& rod, const TParametrosPlanejamento& parametros)
{
    return EscritorLdo(rod, parametros);
}

TDescricaoArquivo descricaoLdoCadastro(const TContextoRodada&, const TParametrosPlanejamento& parametros)
{
    return DescricaoLdoCadastroPpa(parametros.ldo);
}

const TPorFontePlano<TFontePlanejamento>& fontes()
{
    static const TPorFontePlano<TFontePlanejamento> f{
        .tabelasPlano = {.consultaPpa = consultaPpaTabelas,
                         .ppaOmiteAnoSemMeta = false,
                         .descricaoLdo = descricaoLdoTabelas,
                         .consultaAlteracao = consultaAlteracaoTabelas,
                         .ldoTiposDaLeiDeCriacao = false},
        .cadastroPpa = {.consultaPpa = consultaPpaCadastro,
                        .ppaOmiteAnoSemMeta = true,
                        .descricaoLdo = descricaoLdoCadastro,
                        // The guidelines' year is found among the plan's four.
                        .consultaAlteracao = consultaAlteracaoPpaCadastro,
                        .ldoTiposDaLeiDeCriacao = true},
    };
    return f;
}

} // namespace
