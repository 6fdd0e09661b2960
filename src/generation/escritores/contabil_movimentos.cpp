// The account movements MOVIMENTO_CONTA_CONTABIL_ZOVEV (the eight chart levels of the
// load's lines, filtered by the court's list of accounts) and the account balances
// SALDO_CONTA_CONTABIL_ZOVEV (the balance before the month, level by level).
#include "generation/escritores/contabil_comum.h"
#include "generation/escritores/contabil_movimentosdodiario.h"

#include "generation/framework/errogeracao.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/tipocarga.h"

#include <memory>
#include <optional>

using contabil::achados;
using contabil::ArquivoMovimento;
using contabil::ArquivoSaldo;
using contabil::carregarOuAvisar;
using contabil::centavos;
using contabil::classesCargaInicial;
using contabil::dataDoTexto;
using contabil::entidadeDaCarga;
using contabil::exercicioDaCarga;
using contabil::ForaAlteracaoElemento;
using contabil::foraContasEncerramento;
using contabil::foraRemanejamentos;
using contabil::listaSql;
using contabil::mesDeEncerramento;
using contabil::naTransacaoDoArquivo;
using contabil::nivelDetalha;
using contabil::primeiroTexto;

namespace {

// The exercise of the open partition (CADCLI.MEXER) as an SQL value.
QString exercicioDaParticao(const TContextoRodada& rod)
{
    return QStringLiteral("(SELECT FIRST 1 CAST(X.MEXER AS INTEGER) FROM CADCLI X")
           + rod.FiltraDB(QStringLiteral("X"), QStringLiteral("WHERE")) + QStringLiteral(" ORDER BY X.PK_CADCLI)");
}

} // namespace

// ---- Account movements -------------------------------------------------------------

namespace {

const QStringList CondicoesNivel = {
    QStringLiteral(" AND SUBSTRING(B.N1 FROM 2 FOR 10) = '0000000000' "),
    QStringLiteral(" AND (B.N1 <> B.N2) AND SUBSTRING(B.N2 FROM 3 FOR 9) = '000000000' "),
    QStringLiteral(" AND (B.N2 <> B.N3) AND SUBSTRING(B.N3 FROM 4 FOR 8) = '00000000' "),
    QStringLiteral(" AND (B.N3 <> B.N4) AND SUBSTRING(B.N4 FROM 5 FOR 7) = '0000000' "),
    QStringLiteral(" AND (B.N4 <> B.N5) AND SUBSTRING(B.N5 FROM 6 FOR 6) = '000000' "),
    QStringLiteral(" AND (B.N5 <> B.N6) AND SUBSTRING(B.N6 FROM 8 FOR 4) = '0000' "),
    QStringLiteral(" AND (B.N6 <> B.N7) AND SUBSTRING(B.N7 FROM 10 FOR 2) = '00' "),
    QStringLiteral(" AND SUBSTRING(B.N8 FROM 10 FOR 2) <> '00' "),
};

// The exact sum of two amounts, two decimals.
QString somarValores(const QString& a, const QString& b)
{
    const qint64 c = centavos(a) + centavos(b);
    const qint64 absoluto = c < 0 ? -c : c;
    return (c < 0 ? QStringLiteral("-") : QString()) + QString::number(absoluto / 100) + QLatin1Char('.')
           + QStringLiteral("%1").arg(absoluto % 100, 2, 10, QLatin1Char('0'));
}

// The entity condition of the movements and balances: the run's entity, or none
// where entity 0 stands for every entity.
TComandoSql condicaoEntidade(qint64 entidade, const TParametrosDiarioTce& par)
{
    TComandoSql c;
    if (entidade != 0 || !par.entidadeZeroTodasNoMovimentoESaldo)
        c << QStringLiteral(" AND A.UG = ") << ValorSql{entidade};
    return c;
}

// One grouping pass over the grouped lines D: the chart level whose code it sums by, the
// class group it takes (0: not 3 or 4, 3, 4) and its own condition on D's columns.
struct TPasseMovimento
{
    int nivel;
    int classe;
    QString condicao;
};

// D: the lines summed by entity, account and partition (and, where `colunas` names
// them, date and type) on the journal alone, then given the account's level codes from
// the chart: the sort of the grouping holds the journal's few columns, not the eight codes.
// An account with two chart rows counts twice, as the join before the grouping counted it.
TComandoSql comNiveis(const TComandoSql& somadas, const QString& colunas)
{
    TComandoSql c;
    c << QStringLiteral("SELECT G.EMPRESA, G.BALCO, B.N1, B.N2, B.N3, B.N4, B.N5, B.N6, B.N7, B.N8, ") + colunas
             + QStringLiteral("G.DEBITO, G.CREDITO FROM (")
      << somadas << QStringLiteral(") G INNER JOIN CONPLA_TCE B ON B.BALCO = G.BALCO AND B.DB = G.DB");
    return c;
}

// The passes over D (the lines read once, summed by entity and account, with the
// account's level codes), joined to the pass list K on the class group, so each side is
// read once; each pass sums its groups by its level's code. Grouped by the pass first,
// the rows come out pass by pass in their key order, as the passes of one select each
// would give them, so the caller's order is theirs. `classeD` is D's class group, `dataETipo` the date and
// movement type columns. The rows lose their duplicates where the year joins its passes
// by UNION (the same rows, sorted the same way); by UNION ALL every one stays.
TComandoSql somarPorPasse(const TComandoSql& linhas, const QList<TPasseMovimento>& lista, const QString& classeD,
                          const TComandoSql& dataETipo, bool porChave)
{
    QString passes, selecao, codigo;
    for (int i = 1; i <= lista.size(); ++i) {
        const TPasseMovimento& p = lista.at(i - 1);
        passes += (i > 1 ? QStringLiteral(" UNION ALL ") : QString())
                  + QStringLiteral("SELECT %1 AS I, %2 AS N, %3 AS C FROM RDB$DATABASE").arg(i).arg(p.nivel).arg(p.classe);
        selecao += QStringLiteral(" WHEN %1 THEN CASE WHEN 1 = 1 %2 THEN 1 ELSE 0 END").arg(i).arg(p.condicao);
    }
    for (int k = 1; k <= 8; ++k)
        codigo += QStringLiteral(" WHEN %1 THEN D.N%1").arg(k);
    const QString colunas = QStringLiteral("X.EMPRESA, X.ECTCE_CODIGO, X.MCC_DATA, X.TMC_CODIGO, X.MCC_VALORDEBITO, "
                                           "X.MCC_VALORCREDITO");
    TComandoSql c;
    c << (porChave ? QStringLiteral("SELECT ") + colunas : QStringLiteral("SELECT Y.* FROM (SELECT DISTINCT ") + colunas)
      << QStringLiteral(" FROM (SELECT K.I, D.EMPRESA, CASE K.N") + codigo + QStringLiteral(" END AS ECTCE_CODIGO, ")
      << dataETipo
      << QStringLiteral(", COALESCE(SUM(D.DEBITO), 0) AS MCC_VALORDEBITO, "
                        "COALESCE(SUM(D.CREDITO), 0) AS MCC_VALORCREDITO FROM (")
      << linhas
      << QStringLiteral(") D INNER JOIN (") + passes + QStringLiteral(") K ON K.C = ") + classeD
             + QStringLiteral(" AND 1 = CASE K.I") + selecao + QStringLiteral(" END GROUP BY 1, 2, 3, 4, 5) X")
             + (porChave ? QString() : QStringLiteral(") Y"));
    return c;
}

TComandoSql consultaMovimento(TDiarioTce& d, const QString& nivel, const TParametrosDiarioTce& par)
{
    TServicosEscrita& m = d.Servicos();
    const TComandoSql entidade = condicaoEntidade(d.Entidade(), par);
    // The passes are joined as the year's selects of one level each were: by UNION (its
    // duplicates dropped) under the level conditions, or by UNION ALL without them where
    // the writer keeps the first row of a key.
    const bool porChave = par.movimentoPrimeiraLinhaPorChave;
    const auto condicaoNivel = [&](int k) { return porChave ? QString() : CondicoesNivel.at(k - 1); };
    // Without the level conditions a chart row without the level's code would send an
    // empty account: it is left out.
    const auto comCodigo = [&](int k) { return porChave ? QStringLiteral(" AND B.N%1 IS NOT NULL ").arg(k) : QString(); };
    const auto emD = [](QString t) -> QString {
        return t.replace(QStringLiteral("A.BALCO"), QStringLiteral("D.BALCO"))
            .replace(QStringLiteral("B.N"), QStringLiteral("D.N"));
    };
    QList<TPasseMovimento> passes;
    if (m.Rodada().tipoCarga == TiposCarga::CargaInicial || m.Rodada().tipoCarga == TiposCarga::PecasPlanejamento) {
        // The opening balances (the planning pieces: the budget's lines) of the eight
        // levels, on the cut-off date, read once.
        const bool inicial = m.Rodada().tipoCarga == TiposCarga::CargaInicial;
        m.DefinirDataCorteCarga();
        TComandoSql somadas;
        somadas << QStringLiteral("SELECT A.UG AS EMPRESA, A.BALCO, A.DB, SUM(A.DEBIT) AS DEBITO, SUM(A.CREDI) AS CREDITO "
                                  "FROM CONDIA_TCE A WHERE ")
                << (inicial ? classesCargaInicial(par) : QStringLiteral(" A.IE IN ('2') ")) << entidade
                << d.Particao(QStringLiteral("A")) << QStringLiteral(" GROUP BY 1, 2, 3");
        const TComandoSql linhas = comNiveis(somadas, QString());
        for (int k = 1; k <= 8; ++k)
            passes.append({k, 0, emD((inicial ? condicaoNivel(k) : QString()) + comCodigo(k))});
        TComandoSql dataETipo;
        dataETipo << QStringLiteral("CAST(") << ValorSql{dataDoTexto(m.DataMovimento())}
                  << QStringLiteral(" AS DATE) AS MCC_DATA, '1' AS TMC_CODIGO");
        return somarPorPasse(linhas, passes, QStringLiteral("0"), dataETipo, porChave);
    }
    // The month's (the closing load: the year's) lines summed by entity, account, date and
    // type, with the account's level codes (D); the 24 passes are the eight levels of the
    // three class groups (not 3 or 4, 3, 4).
    const bool encerramento = m.Rodada().mesTexto >= QLatin1String("13");
    TComandoSql linhas;
    linhas << QStringLiteral("SELECT A.UG AS EMPRESA, A.BALCO, A.DB, "
                             "A.DATAE AS MCC_DATA, CASE WHEN CAST(A.IE AS INTEGER) IN (32,33,34) THEN '4' WHEN A.EVENTO IN ")
                  + d.ListaEventosEncerramento()
                  + QStringLiteral(" THEN '3' WHEN (A.ESTORNO = 'S') THEN '6' ELSE '2' END AS TMC_CODIGO, "
                                   "SUM(CAST(A.DEBIT AS NUMERIC(18,2))) AS DEBITO, "
                                   "SUM(CAST(A.CREDI AS NUMERIC(18,2))) AS CREDITO "
                                   "FROM CONDIA_TCE A WHERE ");
    if (!encerramento)
        linhas << d.MW() << QStringLiteral(" AND (CAST(A.IE AS INTEGER) > 2 AND CAST(A.IE AS INTEGER) < 30) ");
    else
        linhas << QStringLiteral("(CAST(A.IE AS INTEGER) >= 30) AND NOT (A.EVENTO IN ") + d.ListaEventosEncerramento()
                      + QStringLiteral(") ") + foraContasEncerramento(par)
                      + QStringLiteral(" AND EXTRACT(YEAR FROM A.DATAE) = ") + exercicioDaParticao(m.Rodada())
                      + QLatin1Char(' ');
    if (nivel == QLatin1String("M")) {
        linhas << foraRemanejamentos(par);
        if (m.Rodada().tipoCarga == TiposCarga::Encerramento)
            linhas << QStringLiteral(" AND ((A.XML IS NULL) OR (A.XML <> 1)) ");
    }
    linhas << entidade << d.Particao(QStringLiteral("A")) << QStringLiteral(" GROUP BY 1, 2, 3, 4, 5");
    for (int i = 1; i <= 24; ++i) {
        const int k = ((i - 1) % 8) + 1;
        QString classe = i <= 8    ? QStringLiteral(" AND SUBSTRING(A.BALCO FROM 1 FOR 1) NOT IN ('3','4') ")
                         : i <= 16 ? QStringLiteral(" AND SUBSTRING(A.BALCO FROM 1 FOR 1) IN ('3') ")
                                   : QStringLiteral(" AND SUBSTRING(A.BALCO FROM 1 FOR 1) IN ('4') ");
        if (i <= 8)
            classe += condicaoNivel(k);
        classe += comCodigo(k);
        if (k == 4)
            classe += QStringLiteral(" AND (SUBSTRING(A.BALCO FROM 4 FOR 1) <> '0') ");
        passes.append({k, i <= 8 ? 0 : i <= 16 ? 3 : 4, emD(classe)});
    }
    TComandoSql dataETipo;
    dataETipo << QStringLiteral("D.MCC_DATA, D.TMC_CODIGO");
    return somarPorPasse(comNiveis(linhas, QStringLiteral("G.MCC_DATA, G.TMC_CODIGO, ")), passes,
                         QStringLiteral("CASE SUBSTRING(D.BALCO FROM 1 FOR 1) WHEN '3' THEN 3 WHEN '4' THEN 4 ELSE 0 END"),
                         dataETipo, porChave);
}

} // namespace

namespace {

// What the movements' steps share while one file is written: the ledger of the run (made
// once the file is selected), the load's detail level, the court's list of accounts, and
// the keys written so far.
struct TPassosMovimento
{
    explicit TPassosMovimento(const TParametrosContabil& par)
        : campos(par.diario.layoutMovimento.isEmpty() ? LayoutMovimentoContaContabil() : par.diario.layoutMovimento)
    {
    }

    // The fields by their place in the layout, whichever case the year names them in.
    const QList<PacketField> campos;
    std::optional<TDiarioTce> diario;
    // The rows summed from the lines the journal of the run sent, when they serve.
    std::optional<TResultadoConsulta> doDiario;
    bool bracketEncerramento = false;
    QString nivel;
    QSet<QString> elenco;
    bool filtrarElenco = false;
    // Account, type and date: the row written for the key, and the keys each entity has sent.
    QHash<QString, int> linhaDaChave;
    QSet<QString> chavesDaEntidade;
    bool tipoEncerramento = false;
};

// The closing events moved and the load's conditions set, the court's list of accounts
// read, before the query is built.
TSeguimentoArquivo prepararMovimentos(TPassosMovimento& e, TServicosEscrita& m, const TParametrosContabil& par)
{
    e.diario.emplace(m, par.diario);
    TDiarioTce& diario = *e.diario;
    // The journal of the run read its lines with the closing events in class '4' and left
    // them in class '33': the movements summed from them read nothing and move no class.
    e.doDiario = contabil::MovimentosDoDiario(m, par.diario);
    e.bracketEncerramento = mesDeEncerramento(m.Rodada()) && !e.doDiario;
    e.nivel = nivelDetalha(m);
    const QString& nivel = e.nivel;
    if (e.bracketEncerramento) {
        diario.ClasseEventosEncerramento(QStringLiteral("4"));
        if (m.Rodada().mesTexto == QLatin1String("13") && nivel == QLatin1String("M"))
            diario.MarcarAlteracaoElemento();
    }
    // The month window of the monthly load (the closing month "13" has none).
    if (m.Rodada().tipoCarga == TiposCarga::CargaMensal)
        diario.DefinirCondicoes();

    QSet<QString>& elenco = e.elenco;
    e.filtrarElenco = par.diario.movimentoFiltraElenco && !par.exercicioElenco.isEmpty()
                      && m.Rodada().anoTexto.trimmed() == par.exercicioElenco;
    if (e.filtrarElenco) {
        carregarOuAvisar(m, par, par.tabelaElenco, ArquivoMovimento + QStringLiteral(".0000"), par.tituloElenco);
        if (m.Referencia(par.tabelaElenco).Aberta()) {
            // Read once: a lookup per row in a set, not a scan of the list.
            const DataPacket& dados = m.Referencia(par.tabelaElenco).Dados();
            const int campo = dados.fieldIndex(QStringLiteral("ECTCE_CODIGO"));
            if (campo < 0)
                throw ErroGeracao(QStringLiteral("A tabela \"%1\" não tem o campo ECTCE_CODIGO.").arg(par.tabelaElenco));
            for (int r = 0; r < dados.rowCount(); ++r)
                elenco.insert(dados.value(r, campo).toString());
        }
    }
    return TSeguimentoArquivo::Seguir;
}

// One row of the query: a new row of the file, the amounts of a key already written, or none.
void mapearMovimento(TPassosMovimento& e, TServicosEscrita& m, const TParametrosContabil& par, DataPacket& saida)
{
    const QString &campoCodigo = e.campos.at(0).name, &campoData = e.campos.at(1).name, &campoTipo = e.campos.at(2).name,
                  &campoDebito = e.campos.at(3).name, &campoCredito = e.campos.at(4).name;
    const bool porChave = par.diario.movimentoPrimeiraLinhaPorChave;
    QHash<QString, int>& linhaDaChave = e.linhaDaChave;
    QSet<QString>& chavesDaEntidade = e.chavesDaEntidade;
    const QString codigo = m.Geral().Texto(QStringLiteral("ECTCE_CODIGO"));
    const QString tipo = m.Geral().Texto(QStringLiteral("TMC_CODIGO"));
    const QString data = texto(m, "MCC_DATA").replace(QLatin1Char('.'), QLatin1Char('/'));
    if (m.Rodada().mesTexto == QLatin1String("13") && tipo == QLatin1String("4"))
        e.tipoEncerramento = true;
    if (e.filtrarElenco && m.Referencia(par.tabelaElenco).Aberta() && !e.elenco.contains(ZerosAEsquerda(codigo, 11)))
        return;
    if (porChave) {
        // Two levels of one account with the same code give the key twice: the first
        // stays. The same key of another entity (entity 0) adds its amounts.
        const QString chave = codigo + QLatin1Char('|') + tipo + QLatin1Char('|') + data;
        const QString chaveEntidade = m.Geral().Texto(QStringLiteral("EMPRESA")) + QLatin1Char('|') + chave;
        if (chavesDaEntidade.contains(chaveEntidade))
            return;
        chavesDaEntidade.insert(chaveEntidade);
        if (const auto existente = linhaDaChave.constFind(chave); existente != linhaDaChave.constEnd()) {
            for (const auto& [campo, coluna] :
                 {std::pair{campoDebito, "MCC_VALORDEBITO"}, std::pair{campoCredito, "MCC_VALORCREDITO"}})
                Definir(saida, *existente, campo,
                        somarValores(saida.value(*existente, saida.fieldIndex(campo)).toString(), texto(m, coluna)));
            return;
        }
    }
    const int r = saida.appendRow();
    if (porChave)
        linhaDaChave.insert(codigo + QLatin1Char('|') + tipo + QLatin1Char('|') + data, r);
    Definir(saida, r, campoCodigo, codigo);
    Definir(saida, r, campoData, data);
    Definir(saida, r, campoTipo, tipo);
    Definir(saida, r, campoDebito, V(texto(m, "MCC_VALORDEBITO")));
    Definir(saida, r, campoCredito, V(texto(m, "MCC_VALORCREDITO")));
}

// After the last row, before the file is saved.
TSeguimentoArquivo concluirMovimentos(TPassosMovimento& e, TServicosEscrita& m, const TParametrosContabil& par)
{
    if (m.Rodada().mesTexto == QLatin1String("13") && !e.tipoEncerramento)
        RegistrarAchado(
            m, achados(par), ArquivoMovimento + QStringLiteral(".00001"),
            QStringLiteral("É obrigatório enviar o tipo \"%1\" para esta carga").arg(par.diario.tipoEncerramentoExigido),
            m.Geral().RecNo());
    if (e.bracketEncerramento)
        e.diario->ClasseEventosEncerramento(QStringLiteral("33"));
    return TSeguimentoArquivo::Seguir;
}

} // namespace

TDescricaoArquivo DescricaoMovimentoContaContabil(const TParametrosContabil& par)
{
    const auto e = std::make_shared<TPassosMovimento>(par);
    TDescricaoArquivo d;
    d.tag = ArquivoMovimento;
    d.campos = e->campos;
    // A key's later rows add their amounts to the row written for it.
    d.revisaLinhasGravadas = true;
    // The ledger's changes are committed with the file, or not at all.
    d.envoltorio = naTransacaoDoArquivo();
    d.antes = [e, par](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket&) {
        return prepararMovimentos(*e, m, par);
    };
    TConsultaArquivo movimentos = ConsultaMontada(
        [e, par](const TContextoRodada&, const TContextoArquivo&, TServicosEscrita& m, QVariantList& p) -> QString {
            // The month's lines as the journal of the run sent them, summed here: the
            // query reads nothing (its rows are those sums).
            if (e->doDiario) {
                auto linhas = std::make_shared<TResultadoConsulta>(std::move(*e->doDiario));
                e->doDiario.reset();
                m.CompletarConsultaGeral(
                    [linhas](std::unique_ptr<ICursorConsulta>) { return CursorDoResultado(std::move(*linhas)); });
                p.clear();
                return QStringLiteral("SELECT FIRST 0 CAST(NULL AS INTEGER) AS EMPRESA FROM RDB$DATABASE");
            }
            TComandoSql c = consultaMovimento(*e->diario, e->nivel, par.diario);
            c << QStringLiteral(" ORDER BY 1, 3, 2, 4");
            p = c.parametros;
            return c.sql;
        },
        false);
    movimentos.mapear = [e, par](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket& saida) {
        mapearMovimento(*e, m, par, saida);
    };
    d.consultas = {movimentos};
    d.depois = [e, par](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket&) {
        return concluirMovimentos(*e, m, par);
    };
    return d;
}

// ---- Account balances ----------------------------------------------------------------

namespace {

// The balances' query, built once the file is selected (it reads the client's
// reallocation month).
QString consultaSaldo(TServicosEscrita& m, const TParametrosContabil& par, QVariantList& parametros)
{
    const QString nivel = nivelDetalha(m);
    const qint64 entidade = entidadeDaCarga(m.Rodada());
    const int exercicio = exercicioDaCarga(m.Rodada());
    bool ok = false;
    const int mes = m.Rodada().mesTexto.trimmed().toInt(&ok);
    if (!ok)
        throw ErroGeracao(QStringLiteral("Mês de referência inválido: '%1'.").arg(m.Rodada().mesTexto));

    // The balance before the month: January sends the opening lines, the closing
    // load the year below class 30 with the closing events of any class.
    // The dates as a range from the first day of the exercise, so an index on the date serves.
    const QDate inicioExercicio(exercicio, 1, 1);
    const QDate fimPeriodo = mes == 1 ? inicioExercicio.addMonths(1)
                                      : (mes >= 13 ? inicioExercicio.addYears(1) : inicioExercicio.addMonths(mes - 1));
    TComandoSql periodo;
    periodo << QStringLiteral(" A.DATAE >= ") << ValorSql{inicioExercicio} << QStringLiteral(" AND A.DATAE < ")
            << ValorSql{fimPeriodo} << QStringLiteral(" ");
    if (mes == 1)
        periodo << QStringLiteral(" AND CAST(A.IE AS INTEGER) <= 2 ");
    else if (mes == 13)
        periodo << QStringLiteral(" AND ((A.EVENTO IN ") + listaSql(par.diario.eventosEncerramento)
                       + QStringLiteral(") OR (CAST(A.IE AS INTEGER) < 30)) ");

    // The eight levels of each account in one pass over the journal: the month's sums
    // by account first, then each account's share in the codes of its levels (1 to 7:
    // the first 1, 2, 3, 4, 5, 7 or 9 digits completed with zeros; 8: the account).
    // A level's rows are distinct as a union of one select per level would give them.
    // The levels are the inner side of an outer join, so the journal's sums are read
    // once and the levels' constant rows are what repeats.
    static const int digitos[] = {1, 2, 3, 4, 5, 7, 9};
    QStringList niveis;
    for (int nivelConta = 1; nivelConta <= 8; ++nivelConta)
        niveis << QStringLiteral("SELECT %1 AS NIVEL, %2 AS DIGITOS, CAST('%3' AS VARCHAR(10)) AS ZEROS FROM RDB$DATABASE")
                      .arg(nivelConta)
                      .arg(nivelConta == 8 ? 11 : digitos[nivelConta - 1])
                      .arg(nivelConta == 8 ? QString() : QString(11 - digitos[nivelConta - 1], QLatin1Char('0')));
    // Entity 0 as every entity: one balance of each code over all of them.
    const TComandoSql condicaoUg = condicaoEntidade(entidade, par.diario);
    const bool todas = condicaoUg.sql.isEmpty();
    TComandoSql c;
    c << QStringLiteral("SELECT DISTINCT S.EMPRESA, S.ECTCE_CODIGO, S.SCC_VALORDEBITO, S.SCC_VALORCREDITO FROM ("
                        "SELECT X.EMPRESA, N.NIVEL, CASE WHEN N.NIVEL = 8 THEN X.BALCO "
                        "ELSE SUBSTRING(X.BALCO FROM 1 FOR N.DIGITOS) || N.ZEROS END AS ECTCE_CODIGO, "
                        "SUM(X.DEBITO) AS SCC_VALORDEBITO, SUM(X.CREDITO) AS SCC_VALORCREDITO FROM (SELECT ")
             + (todas ? QStringLiteral("CAST(0 AS INTEGER)") : QStringLiteral("A.UG"))
             + QStringLiteral(" AS EMPRESA, A.BALCO, SUM(CAST(A.DEBIT AS NUMERIC(14,2))) AS DEBITO, "
                              "SUM(CAST(A.CREDI AS NUMERIC(14,2))) AS CREDITO FROM CONDIA_TCE A WHERE ")
      << periodo << condicaoUg;
    if (nivel == QLatin1String("M") && par.diario.remanejamentosPorMes) {
        // A reallocation counts in the months before the one the client names (never without one).
        TComandoSql r;
        r << QStringLiteral("SELECT FIRST 1 COALESCE(ZOVEV_REMANEJAMENTO, -1) FROM CADCLI")
          << m.Rodada().FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")) << QStringLiteral(" ORDER BY PK_CADCLI");
        const QString texto = primeiroTexto(m.Base(), r);
        c << QStringLiteral(" AND ((A.EVENTO IS NULL) OR (A.EVENTO <> '10.R.009') OR (EXTRACT(MONTH FROM A.DATAE) < ")
          << ValorSql{texto.isEmpty() ? -1 : texto.toInt()} << QStringLiteral(")) ");
    } else if (nivel == QLatin1String("M")) {
        c << ForaAlteracaoElemento;
    }
    c << m.Rodada().FiltraDB(QStringLiteral("A"))
      << (todas ? QStringLiteral(" GROUP BY 2) X LEFT JOIN (") : QStringLiteral(" GROUP BY 1, 2) X LEFT JOIN ("))
      << niveis.join(QStringLiteral(" UNION ALL ")) << QStringLiteral(") N ON 1 = 1");
    if (nivel != QLatin1String("M"))
        c << QStringLiteral(" WHERE N.NIVEL <> 4 OR X.BALCO NOT LIKE '3650%'");
    c << QStringLiteral(" GROUP BY 1, 2, 3) S");
    c << QStringLiteral(" ORDER BY 1, 2, 3, 4");
    parametros = c.parametros;
    return c.sql;
}

} // namespace

TDescricaoArquivo DescricaoSaldoContaContabil(const TParametrosContabil& par)
{
    TDescricaoArquivo d;
    d.tag = ArquivoSaldo;
    d.campos = LayoutSaldoContaContabil();
    d.revisaLinhasGravadas = true;
    TConsultaArquivo q = ConsultaMontada([par](const TContextoRodada&, const TContextoArquivo&, TServicosEscrita& m,
                                               QVariantList& p) -> QString { return consultaSaldo(m, par, p); });
    q.mapear = [](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        Definir(saida, r, "ECTCE_CODIGO", texto(m, "ECTCE_CODIGO"));
        Definir(saida, r, "SCC_MESCOMPETENCIA", m.Rodada().mesTexto);
        Definir(saida, r, "SCC_VALORDEBITO", V(texto(m, "SCC_VALORDEBITO")));
        Definir(saida, r, "SCC_VALORCREDITO", V(texto(m, "SCC_VALORCREDITO")));
    };
    d.consultas = {q};
    return d;
}
