#include "generation/escritores/contabil.h"

#include "generation/escritores/comum.h"
#include "generation/escritores/contacorrente.h"

#include "app/shared/funcoes.h"
#include "generation/errogeracao.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/juncoes.h"
#include "generation/framework/tipocarga.h"

#include <QFile>

#include <algorithm>
#include <exception>

namespace {

const QString ArquivoDiario = QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE");
const QString ArquivoMovimento = QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV");
const QString ArquivoSaldo = QStringLiteral("SALDO_CONTA_CONTABIL_ZOVEV");

// The closing events as an SQL list of texts: "('8.13-22','8.13-23')".
QString listaSql(const QStringList& textos)
{
    QStringList citados;
    for (QString t : textos)
        citados << QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    return QLatin1Char('(') + citados.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The accounts the closing load leaves out.
const QString ContasForaEncerramento = QStringLiteral("('62213010000','62213020000','62213030000')");
// Element changes of the budget (detail level "M" sends the element, not the change).
const QString ForaAlteracaoElemento = QStringLiteral(
    " AND NOT ((A.EVENTO = '10.R.009') AND (SUBSTRING(UPPER(A.DISCRI) FROM 1 FOR 15) = 'ALTER. ELEMENTO')) ");
// Every budget reallocation out; a line without event is no reallocation and stays.
const QString ForaRemanejamentos = QStringLiteral(" AND ((A.EVENTO IS NULL) OR (A.EVENTO <> '10.R.009')) ");

// The reallocations the detail level "M" leaves out of the journal and the movements.
const QString& foraRemanejamentos(const TParametrosDiarioTce& par)
{
    return par.remanejamentosPorMes ? ForaRemanejamentos : ForaAlteracaoElemento;
}

// The initial load's classes: the opening lines, with the class-'2' opening event where the year sends it.
QString classesCargaInicial(const TParametrosDiarioTce& par)
{
    return par.inicialComAberturaClasse2
               ? QStringLiteral(" ( (A.IE IN ('0','1')) OR ((A.IE = '2') AND (A.EVENTO = '0.I.0001')) ) ")
               : QStringLiteral(" (A.IE IN ('0','1')) ");
}

// The closing load's accounts left out ("" where the year keeps them).
QString foraContasEncerramento(const TParametrosDiarioTce& par)
{
    return par.encerramentoComContas62213 ? QString()
                                          : QStringLiteral(" AND NOT (A.BALCO IN ") + ContasForaEncerramento
                                                + QStringLiteral(") ");
}

// ---- Findings ----------------------------------------------------------------
// Every finding of the family once; the journal's ".0000" and ".0001" codes each
// serve two findings, told apart by their titles.
const QString TituloOrc6710 = QStringLiteral("Validacao ORC67-10");
const QString TituloRec1703 = QStringLiteral("Validacao REC17-03");
const QString TituloRec1701 = QStringLiteral("Validacao REC17-01");

TTabelaAchados achados(const TParametrosContabil& par)
{
    const QString dicaTabela = QStringLiteral("Verificar se respectivo arquivo está na pasta de geração");
    const QString dicaFicha = QStringLiteral("Verifique a ficha de receita: %1");
    return {
        {ArquivoDiario + QStringLiteral(".0000"), TituloOrc6710, QStringLiteral("E"),
         QStringLiteral("O Saldo Acumulado do programa %1 nas ziduze 511 %2 difere do acumulado nas ziduze 611 %3 "
                        "Revisar informações no PPA e relançar diário! ")},
        {ArquivoDiario + QStringLiteral(".0000"), par.tituloEspecificacaoReceita, QStringLiteral("A"), dicaTabela},
        {ArquivoDiario + QStringLiteral(".0001"), TituloRec1703, QStringLiteral("E"), dicaFicha},
        {ArquivoDiario + QStringLiteral(".0001"), TituloRec1701, QStringLiteral("E"), dicaFicha},
        {ArquivoDiario + QStringLiteral(".0008"), QStringLiteral("Cód. Receita"), QStringLiteral("E"),
         QStringLiteral("Módulo Diario > Lançamento de Rotina > Manutenção > Procure o lançamento e insira uma "
                        "descrição.")},
        {ArquivoMovimento + QStringLiteral(".0000"), par.tituloElenco, QStringLiteral("A"), dicaTabela},
        {ArquivoMovimento + QStringLiteral(".00001"), QStringLiteral("Encerramento"), QStringLiteral("E"),
         QStringLiteral("Módulo Diário > Lançto Final > Encerramento")},
    };
}

// A reference table that cannot be read: the warning of its file ("%1" the table, "%2" the reason).
QString falhaTabela(const QString& tabela, const QString& motivo)
{
    return QStringLiteral("Falha ao carregar/arquivo não encontrado: \"%1.XML\", erro: \"%2\"").arg(tabela, motivo);
}

QString primeiroTexto(IBaseGeracao& base, const TComandoSql& c)
{
    const TResultadoConsulta r = base.Consultar(c.sql, c.parametros);
    return r.linhas.isEmpty() ? QString() : TextoDoValor(r.linhas.first().value(0));
}

// The run's entity as a number: blank counts 0 (all entities); anything else
// that is not a number stops the run.
qint64 entidadeDaCarga(const TDmArqs& m)
{
    const QString texto = m.Entidade_.trimmed();
    if (texto.isEmpty())
        return 0;
    bool ok = false;
    const qint64 e = texto.toLongLong(&ok);
    if (!ok)
        throw ErroGeracao(QStringLiteral("'%1' não é um código de entidade válido.").arg(m.Entidade_));
    return e;
}

int exercicioDaCarga(const TDmArqs& m)
{
    bool ok = false;
    const int ano = m.Ano_.trimmed().toInt(&ok);
    if (!ok)
        throw ErroGeracao(QStringLiteral("Ano de referência inválido: '%1'.").arg(m.Ano_));
    return ano;
}

QDate dataDoTexto(const QString& texto)
{
    QString t = texto.trimmed();
    t.remove(QLatin1Char('\''));
    const QDate d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        throw ErroGeracao(QStringLiteral("Data inválida para a geração: '%1'.").arg(texto));
    return d;
}

QString textoData(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

bool mesDeEncerramento(const TDmArqs& m)
{
    return m.Mes_ == QLatin1String("12") || m.Mes_ == QLatin1String("13");
}

// CADCLI.ZOVEV_NIVELDETALHA of the open partition.
QString nivelDetalha(TDmArqs& m)
{
    TComandoSql c;
    c << QStringLiteral("SELECT FIRST 1 ZOVEV_NIVELDETALHA FROM CADCLI") << m.FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE"))
      << QStringLiteral(" ORDER BY PK_CADCLI");
    return primeiroTexto(m.Base(), c).trimmed();
}

// The exercise of the open partition (CADCLI.MEXER) as an SQL value.
QString exercicioDaParticao(TDmArqs& m)
{
    return QStringLiteral("(SELECT FIRST 1 CAST(X.MEXER AS INTEGER) FROM CADCLI X")
           + m.FiltraDB(QStringLiteral("X"), QStringLiteral("WHERE")) + QStringLiteral(" ORDER BY X.PK_CADCLI)");
}

// A reference table of the court, or the warning of the file (titled `titulo`)
// that it cannot be read; the file goes on without it.
void carregarOuAvisar(TDmArqs& m, const TParametrosContabil& par, const QString& tabela, TTabelaReferencia& destino,
                      const QString& codigo, const QString& titulo)
{
    if (const auto erro = CarregarTabelaOuMotivo(m, tabela, destino))
        RegistrarAchadoDeTitulo(m, achados(par), codigo, titulo, falhaTabela(tabela, *erro), 0);
}

// Commits the writer's ledger changes once its file is saved. When the commit
// fails the file goes too: it would show numbers the ledger does not have.
void confirmarComArquivo(TDmArqs& m, TTransacaoGeracao& transacao)
{
    try {
        transacao.Confirmar();
    } catch (const std::exception& e) {
        m.RemoverDaSaida(m.PathXml_ + m.ArqXML);
        const ErroGeracao* eg = dynamic_cast<const ErroGeracao*>(&e);
        throw ErroGeracao(QStringLiteral("Não foi possível gravar na base de dados as alterações do diário feitas "
                                         "para o arquivo %1; o arquivo foi descartado: %2")
                              .arg(m.ArqXML, eg ? eg->mensagem() : QString::fromUtf8(e.what())));
    }
}

// A database step of the journal: its failure ends the run with the step's text
// followed directly by the error's.
template <typename F>
void passo(const QString& mensagem, F&& corpo)
{
    try {
        corpo();
    } catch (const std::exception& e) {
        const ErroGeracao* eg = dynamic_cast<const ErroGeracao*>(&e);
        throw ErroGeracao(mensagem + (eg ? eg->mensagem() : QString::fromUtf8(e.what())));
    }
}

// The budget changes (DESALD.NLANC) of the decrees not of origin 'EX' (those that
// change an element only, unless the year leaves out every such change): their
// ledger lines of event 9.14-03 stay out of the closing load.
QString alteracoesDeElemento(TDmArqs& m, const TParametrosDiarioTce& par)
{
    const TPoliticaAno& p = m.Politica();
    return QStringLiteral("SELECT DESALD.NLANC FROM DESALD INNER JOIN CADDECRETO ON ")
           + CondicaoJuncao(p, juncao::DecretoAlteracao, QStringLiteral("DESALD"), QStringLiteral("CADDECRETO"))
           + QStringLiteral(" INNER JOIN DESDIS ON ")
           + CondicaoJuncao(p, juncao::FichaDespesa, QStringLiteral("DESALD"), QStringLiteral("DESDIS"))
           + QStringLiteral(" WHERE CAST(DESALD.IE AS INTEGER) > 5 AND COALESCE(CADDECRETO.ORIGEM, 'SU') <> 'EX' ")
           + (par.remanejamentosPorMes
                  ? QString()
                  : QStringLiteral("AND (SUBSTRING(UPPER(CADDECRETO.HISTORICO) FROM 1 FOR 15) = 'ALTER. ELEMENTO')"))
           + m.FiltraDB(QStringLiteral("DESALD"));
}

QString erroDiario(int numero)
{
    return QStringLiteral("Erro(%1) durante a geração do LANCAMENTO_CONTABIL_DIARIO_TCE ! Verifique!").arg(numero);
}

} // namespace

// ---- SQL text with its values ------------------------------------------------

TComandoSql& operator<<(TComandoSql& c, const QString& texto)
{
    c.sql += texto;
    return c;
}

TComandoSql& operator<<(TComandoSql& c, const ValorSql& valor)
{
    c.sql += QLatin1Char('?');
    c.parametros << valor.valor;
    return c;
}

TComandoSql& operator<<(TComandoSql& c, const TComandoSql& outro)
{
    c.sql += outro.sql;
    c.parametros << outro.parametros;
    return c;
}

namespace {

// The block's declaration of a bound value's type.
QString tipoDoParametro(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
        return QStringLiteral("BIGINT");
    case QMetaType::Double:
        return QStringLiteral("DOUBLE PRECISION");
    case QMetaType::Bool:
        return QStringLiteral("BOOLEAN");
    case QMetaType::QDate:
        return QStringLiteral("DATE");
    case QMetaType::QTime:
        return QStringLiteral("TIME");
    case QMetaType::QDateTime:
        return QStringLiteral("TIMESTAMP");
    case QMetaType::UnknownType:
    case QMetaType::QString:
        return QStringLiteral("VARCHAR(%1)").arg(qMax<qsizetype>(1, valor.toString().size()));
    default:
        throw ErroGeracao(QStringLiteral("Valor de tipo %1 sem declaração no bloco SQL.")
                              .arg(QString::fromLatin1(valor.typeName())));
    }
}

// The length of the quoted text or comment at `i` (0 when none starts there).
qsizetype trechoCitado(const QString& sql, qsizetype i)
{
    const qsizetype n = sql.size();
    const QChar c = sql.at(i);
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        qsizetype j = i + 1;
        while (j < n) {
            if (sql.at(j) == c) {
                if (j + 1 < n && sql.at(j + 1) == c) { // a doubled quote stays inside
                    j += 2;
                    continue;
                }
                return j + 1 - i;
            }
            ++j;
        }
        return n - i;
    }
    if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
        const qsizetype fim = sql.indexOf(QLatin1Char('\n'), i);
        return (fim < 0 ? n : fim + 1) - i;
    }
    if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
        const qsizetype fim = sql.indexOf(QStringLiteral("*/"), i + 2);
        return (fim < 0 ? n : fim + 2) - i;
    }
    return 0;
}

} // namespace

TBlocoSql BlocoComParametros(const TComandoSql& comando)
{
    TBlocoSql bloco;
    QStringList declaracoes;
    const QString& sql = comando.sql;
    bloco.sql.reserve(sql.size() + 4 * comando.parametros.size());
    for (qsizetype i = 0; i < sql.size();) {
        if (const qsizetype citado = trechoCitado(sql, i)) {
            bloco.sql += QStringView(sql).mid(i, citado);
            i += citado;
            continue;
        }
        if (sql.at(i) == QLatin1Char('?')) {
            const qsizetype k = declaracoes.size();
            if (k >= comando.parametros.size())
                throw ErroGeracao(QStringLiteral("O comando SQL tem mais marcadores que valores: %1").arg(sql));
            declaracoes << QStringLiteral("P%1 %2 = ?").arg(k + 1).arg(tipoDoParametro(comando.parametros.at(k)));
            bloco.sql += QStringLiteral(":P%1").arg(k + 1);
        } else {
            bloco.sql += sql.at(i);
        }
        ++i;
    }
    if (declaracoes.size() != comando.parametros.size())
        throw ErroGeracao(QStringLiteral("O comando SQL tem menos marcadores que valores: %1").arg(sql));
    if (!declaracoes.isEmpty())
        bloco.parametros = QLatin1Char('(') + declaracoes.join(QStringLiteral(", ")) + QLatin1Char(')');
    return bloco;
}

QString SeqSagresNumerico(const QString& alias)
{
    return QStringLiteral("CAST(COALESCE(NULLIF(TRIM(%1.SEQ_SAGRES), ''), '0') AS BIGINT)").arg(alias);
}

const QStringList& CargasRenumeradasPadrao()
{
    static const QStringList cargas = {TiposCarga::CargaInicial, TiposCarga::Encerramento};
    return cargas;
}

const QStringList& EventosEncerramentoPadrao()
{
    static const QStringList eventos = {QStringLiteral("8.13-22"), QStringLiteral("8.13-23"), QStringLiteral("8.13-24")};
    return eventos;
}

TParametrosContabil ParametrosContabilDoAno(int ano)
{
    TParametrosContabil p;
    p.tabelaEspecificacaoReceita = QStringLiteral("ESPECIFICACAO_RECEITA_%1").arg(ano);
    p.tituloEspecificacaoReceita = QStringLiteral("Tabela de Especificação Receitas %1").arg(ano);
    p.tabelaElenco = QStringLiteral("ELENCO_ZIDUZE_ZOVEV_%1").arg(ano);
    p.tituloElenco = QStringLiteral("Tabela de Dadire TCE-MT %1").arg(ano);
    p.exercicioElenco = QString::number(ano);
    return p;
}

// ---- Layouts -------------------------------------------------------------------

const QList<PacketField>& LayoutLancamentoContabilDiario()
{
    static const TLeiaute campos = {
        CampoTexto("ECTCE_Codigo", 11),          CampoInteiro("LCDTCE_NUMLANCAMENTO"),
        CampoInteiro("LCDTCE_NumSequencial"),    CampoData("MCC_Data"),
        CampoTexto("TMC_Codigo", 1),             CampoTexto("LCDTCE_ContaCorrente", 255),
        CampoTexto("LCDTCE_Historico", 255),     CampoValor("LCDTCE_ValorCredito"),
        CampoValor("LCDTCE_ValorDebito"),
    };
    return campos;
}

const QList<PacketField>& LayoutMovimentoContaContabil(bool caixaMista)
{
    static const TLeiaute campos = {CampoTexto("ECTCE_CODIGO", 11), CampoData("MCC_DATA"), CampoTexto("TMC_CODIGO", 1),
                                    CampoValor("MCC_VALORDEBITO"), CampoValor("MCC_VALORCREDITO")};
    static const TLeiaute camposCaixaMista = {CampoTexto("ECTCE_Codigo", 11), CampoData("MCC_Data"),
                                              CampoTexto("TMC_Codigo", 1), CampoValor("MCC_ValorDebito"),
                                              CampoValor("MCC_ValorCredito")};
    return caixaMista ? camposCaixaMista : campos;
}

const QList<PacketField>& LayoutSaldoContaContabil()
{
    static const TLeiaute campos = {CampoTexto("ECTCE_CODIGO", 11), CampoTexto("SCC_MESCOMPETENCIA", 2),
                                    CampoValor("SCC_VALORDEBITO"), CampoValor("SCC_VALORCREDITO")};
    return campos;
}

// ---- Ledger lock -----------------------------------------------------------------

TTravaDiario::TTravaDiario(IBaseGeracao& base, qint64 entidade, const QString& particao)
    : m_base(base), m_entidade(entidade), m_particao(particao)
{
}

void TTravaDiario::Liberar()
{
    m_salvas.clear();
    const TResultadoConsulta r =
        m_entidade == 0
            ? m_base.Consultar(QStringLiteral("SELECT EMPRESA, TRAVADIARIO FROM TABEMPRESA WHERE TRAVADIARIO IS NOT NULL")
                               + m_particao + QStringLiteral(" ORDER BY EMPRESA"))
            : m_base.Consultar(QStringLiteral("SELECT FIRST 1 EMPRESA, TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = ?")
                                   + m_particao,
                               {m_entidade});
    for (const QList<QVariant>& linha : r.linhas) {
        if (linha.value(1).isNull())
            continue;
        const qint64 empresa = linha.value(0).toLongLong();
        m_salvas.append({empresa, linha.value(1).toDate()});
        m_base.Executar(QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = NULL WHERE EMPRESA = ?") + m_particao,
                        {empresa});
    }
}

void TTravaDiario::Restaurar()
{
    for (const auto& [empresa, data] : m_salvas)
        m_base.Executar(QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = ? WHERE EMPRESA = ?") + m_particao,
                        {data, empresa});
}

QString TTravaDiario::TextoSalvo() const
{
    return m_salvas.isEmpty() ? QStringLiteral("00.00.0000") : textoData(m_salvas.first().second);
}

// ---- Court ledger ------------------------------------------------------------------

TDiarioTce::TDiarioTce(TDmArqs& modulo, const TParametrosDiarioTce& parametros)
    : m(modulo), m_entidade(entidadeDaCarga(modulo)),
      m_trava(modulo.Base(), m_entidade, modulo.FiltraDB(QStringLiteral("TABEMPRESA"))), m_par(parametros)
{
}

QString TDiarioTce::Particao(const QString& alias) const
{
    return m.FiltraDB(alias);
}

QString TDiarioTce::ListaEventosEncerramento() const
{
    return listaSql(m_par.eventosEncerramento);
}

void TDiarioTce::DefinirCondicoes()
{
    const int exercicio = exercicioDaCarga(m);
    m_w = TComandoSql();
    m_mw = TComandoSql();
    m_colunaData = TComandoSql();
    if (m.TipoArq_ == TiposCarga::CargaInicial || m.TipoArq_ == TiposCarga::PecasPlanejamento) {
        m_inicio = QDate(exercicio, 1, 1);
        m_fim = QDate(exercicio, 1, 31);
        m_w << (m.TipoArq_ == TiposCarga::CargaInicial ? classesCargaInicial(m_par) : QStringLiteral(" A.IE IN ('2') "));
        m_colunaTipo = QStringLiteral(" '1' AS TMC_CODIGO, ");
        QDate data = QDate(exercicio, 1, 1);
        if (m.TipoArq_ == TiposCarga::CargaInicial) {
            m.DefinirDataCorteCarga();
            data = dataDoTexto(m.DataMovimento);
        }
        m_colunaData << QStringLiteral(" CAST(") << ValorSql{data} << QStringLiteral(" AS DATE) AS MCC_DATA, ");
        m.DataLANC = QLatin1Char('\'') + textoData(data) + QStringLiteral("' as MCC_DATA, ");
    } else if (m.TipoArq_ == TiposCarga::Encerramento) {
        m_inicio = QDate(exercicio, 12, 1);
        m_fim = QDate(exercicio, 12, 31);
        m_w << QStringLiteral(" (CAST(A.IE AS INTEGER) >= 30) AND (A.EVENTO NOT IN ") + ListaEventosEncerramento()
                   + QStringLiteral(") ") + foraContasEncerramento(m_par);
        m_colunaTipo = QStringLiteral(" '4' AS TMC_CODIGO, ");
        m_colunaData << QStringLiteral(" CAST(") << ValorSql{m_fim} << QStringLiteral(" AS DATE) AS MCC_DATA, ");
        m.DataLANC = QLatin1Char('\'') + textoData(m_fim) + QStringLiteral("' as MCC_DATA, ");
    } else {
        bool ok = false;
        const int mes = m.Mes_.trimmed().toInt(&ok);
        if (!ok || mes < 1 || mes > 12)
            throw ErroGeracao(QStringLiteral("Mês de referência inválido: '%1'.").arg(m.Mes_));
        m_inicio = QDate(exercicio, mes, 1);
        m_fim = QDate(exercicio, mes, m_inicio.daysInMonth());
        m_mw << QStringLiteral(" (A.DATAE BETWEEN ") << ValorSql{m_inicio} << QStringLiteral(" AND ")
             << ValorSql{m_fim} << QStringLiteral(") ");
        m_w << m_mw << QStringLiteral(" AND (CAST(A.IE AS INTEGER) > 2 AND CAST(A.IE AS INTEGER) < 30) ");
        m_colunaTipo = QStringLiteral(" CASE WHEN CAST(A.IE AS INTEGER) IN (32,33,34) THEN '4' WHEN A.EVENTO IN ")
                       + ListaEventosEncerramento()
                       + QStringLiteral(" THEN '3' WHEN A.ESTORNO = 'S' THEN '6' ELSE '2' END AS TMC_CODIGO, ");
        m_colunaData << QStringLiteral(" A.DATAE AS MCC_DATA, ");
        m.DataLANC = QStringLiteral("  A.DATAE AS MCC_DATA, ");
    }
    m.DatIni = textoData(m_inicio);
    m.DatFim = textoData(m_fim);
}

qint64 TDiarioTce::ProximoSeqSagres()
{
    // Drawn for the run: the generator takes the numbers when the run's writes land.
    return m.ProximoNumeroGerador(QStringLiteral("GEN_CONPLA_SAGRES_ID"));
}

qint64 ProximoSeqSagres(IBaseGeracao& base)
{
    const TResultadoConsulta r =
        base.Consultar(QStringLiteral("SELECT CAST(GEN_ID(GEN_CONPLA_SAGRES_ID, 1) AS INTEGER) AS COD FROM RDB$DATABASE"));
    return r.linhas.isEmpty() ? 0 : r.linhas.first().value(0).toLongLong();
}

qint64 SeqSagresAtualDoGerador(IBaseGeracao& base)
{
    const TResultadoConsulta r =
        base.Consultar(QStringLiteral("SELECT CAST(GEN_ID(GEN_CONPLA_SAGRES_ID, 0) AS BIGINT) FROM RDB$DATABASE"));
    return r.linhas.isEmpty() ? 0 : r.linhas.first().value(0).toLongLong();
}

void DefinirSeqSagres(IBaseGeracao& base, qint64 valor)
{
    // Moves the generator by the difference: an ordinary statement, not DDL, so it
    // needs no exclusive access and takes effect at once like any generator step.
    base.Consultar(QStringLiteral("SELECT GEN_ID(GEN_CONPLA_SAGRES_ID, CAST(? AS BIGINT) - GEN_ID(GEN_CONPLA_SAGRES_ID, 0)) "
                                  "FROM RDB$DATABASE"),
                   {valor});
}

void TDiarioTce::ClasseEventosEncerramento(const QString& classe)
{
    // The lines of the run's month only (the closing month "13" is December's), on the
    // entity's date index: not a walk over the year's journal.
    bool ok = false;
    const int mes = qMin(m.Mes_.trimmed().toInt(&ok), 12);
    if (!ok || mes < 1)
        throw ErroGeracao(QStringLiteral("Mês de referência inválido: '%1'.").arg(m.Mes_));
    const QDate inicio(exercicioDaCarga(m), mes, 1);
    // Entity 0 (all entities): every entity's lines of the partition, which its files send.
    TComandoSql u;
    u << QStringLiteral("UPDATE CONDIA_TCE A SET A.IE = ") << ValorSql{classe}
      << QStringLiteral(" WHERE (A.EVENTO IN ") + ListaEventosEncerramento() + QStringLiteral(")")
      << condicaoUg() << QStringLiteral(" AND (A.DATAE BETWEEN ") << ValorSql{inicio} << QStringLiteral(" AND ")
      << ValorSql{QDate(inicio.year(), mes, inicio.daysInMonth())} << QStringLiteral(")") << Particao(QStringLiteral("A"));
    m_trava.Liberar();
    m.Base().Executar(u.sql, u.parametros);
    m_trava.Restaurar();
}

TComandoSql TDiarioTce::condicaoUg() const
{
    TComandoSql c;
    if (m_entidade != 0)
        c << QStringLiteral(" AND (A.UG = ") << ValorSql{m_entidade} << QStringLiteral(")");
    return c;
}

void TDiarioTce::MarcarAlteracaoElemento()
{
    TComandoSql u;
    u << QStringLiteral("UPDATE CONDIA_TCE A SET A.XML = 1 WHERE (A.EVENTO = '9.14-03') AND (A.DESALD IN (")
             + alteracoesDeElemento(m, m_par) + QStringLiteral("))")
      << condicaoUg() << Particao(QStringLiteral("A"));
    m_trava.Liberar();
    m.Base().Executar(u.sql, u.parametros);
    m_trava.Restaurar();
}

void TDiarioTce::AgruparDesequilibrados5R006()
{
    passo(erroDiario(2), [this] {
        TComandoSql filtro;
        filtro << QStringLiteral(" WHERE ") << m_w << QStringLiteral(" AND A.UG = ") << ValorSql{m_entidade}
               << QStringLiteral(" AND A.EVENTO = '5.R.006'") << Particao(QStringLiteral("A"));
        // Both reads, the totals and the list of (date, entry) pairs, count a missing amount
        // as 0. Compared as NULL, a pair whose debits (or credits) are all missing would never
        // be listed: the two halves of a transfer kept as a debit-only and a credit-only entry
        // of one date would stay two unbalanced entries, although the totals counted them and
        // the file sends the missing amount as 0.00; whether a date's unbalanced entries become
        // one would hang on how the product stored a zero.
        const QString desequilibrio =
            QStringLiteral(" HAVING CAST(COALESCE(SUM(A.DEBIT), 0) AS DECIMAL(18,2)) <> "
                           "CAST(COALESCE(SUM(A.CREDI), 0) AS DECIMAL(18,2)) ");
        TComandoSql somas;
        somas << QStringLiteral("SELECT SUM(S.DEBITO), SUM(S.CREDITO) FROM (SELECT A.SEQ_SAGRES, "
                                "CAST(COALESCE(SUM(A.DEBIT), 0) AS DECIMAL(18,2)) AS DEBITO, "
                                "CAST(COALESCE(SUM(A.CREDI), 0) AS DECIMAL(18,2)) AS CREDITO FROM CONDIA_TCE A")
              << filtro << QStringLiteral(" GROUP BY 1") << desequilibrio << QStringLiteral(") S");
        const TResultadoConsulta t = m.Base().Consultar(somas.sql, somas.parametros);
        auto zero = [](const QVariant& v) { return v.isNull() || FormatarDecimalTexto(TextoDoValor(v), 2) == QLatin1String("0.00"); };
        if (t.linhas.isEmpty() || (zero(t.linhas.first().value(0)) && zero(t.linhas.first().value(1))))
            return;
        TComandoSql grupos;
        grupos << QStringLiteral("SELECT A.DATAE, A.SEQ_SAGRES FROM CONDIA_TCE A") << filtro
               << QStringLiteral(" GROUP BY 1, 2") << desequilibrio << QStringLiteral(" ORDER BY 1, 2");
        const TResultadoConsulta g = m.Base().Consultar(grupos.sql, grupos.parametros);
        QDate anterior;
        qint64 numero = 0;
        for (const QList<QVariant>& linha : g.linhas) {
            const QDate data = linha.value(0).toDate();
            if (!anterior.isValid() || data != anterior)
                numero = ProximoSeqSagres();
            anterior = data;
            m_trava.Liberar();
            // An entry without a number is matched as the empty text, as it always was.
            m.Base().Executar(QStringLiteral("UPDATE CONDIA_TCE A SET A.SEQ_SAGRES = ? WHERE A.SEQ_SAGRES = ? "
                                             "AND A.DATAE = ? AND A.UG = ?")
                                  + Particao(QStringLiteral("A")),
                              {QString::number(numero), TextoDoValor(linha.value(1)), data, m_entidade});
            m_trava.Restaurar();
        }
    });
}

void TDiarioTce::NumerarGruposClasse10()
{
    TComandoSql c;
    c << QStringLiteral("SELECT A.AUTOMA FROM CONDIA_TCE A WHERE A.UG = ") << ValorSql{m_entidade}
      << QStringLiteral(" AND A.IE = '10' AND ") << m_mw
      << QStringLiteral(" AND A.AUTOMA IS NOT NULL AND ((A.SEQ_SAGRES IS NULL) OR (A.SEQ_SAGRES = '0'))")
      << Particao(QStringLiteral("A")) << QStringLiteral(" GROUP BY 1 ORDER BY 1");
    TResultadoConsulta grupos;
    passo(erroDiario(3), [&] { grupos = m.Base().Consultar(c.sql, c.parametros); });
    for (int i = 0; i < grupos.linhas.size(); ++i) {
        const QString automa = TextoDoValor(grupos.linhas.at(i).value(0));
        passo(erroDiario(i + 1 == grupos.linhas.size() ? 4 : 3), [&] {
            m_trava.Liberar();
            const qint64 numero = ProximoSeqSagres();
            TComandoSql u;
            u << QStringLiteral("UPDATE CONDIA_TCE A SET A.SEQ_SAGRES = ") << ValorSql{QString::number(numero)}
              << QStringLiteral(" WHERE A.UG = ") << ValorSql{m_entidade} << QStringLiteral(" AND A.IE = '10' AND ")
              << m_mw << QStringLiteral(" AND A.AUTOMA = ") << ValorSql{automa} << Particao(QStringLiteral("A"));
            m.Base().Executar(u.sql, u.parametros);
            m_trava.Restaurar();
        });
    }
}

namespace {

// The accounts of the fund groups, numbered per date and fund group.
const QString ContasGrupoFonte = QStringLiteral(
    " (A.BALCO LIKE '72111%' OR A.BALCO LIKE '72112%' OR A.BALCO LIKE '72113%' OR A.BALCO LIKE '8211101%' "
    "OR A.BALCO LIKE '8211102%' OR A.BALCO LIKE '82112%' OR A.BALCO LIKE '8211301%' OR A.BALCO LIKE '8211302%' "
    "OR A.BALCO LIKE '8211303%' OR A.BALCO LIKE '82114%') ");
const QString Desequilibrado = QStringLiteral(
    " HAVING CAST(COALESCE(SUM(A.DEBIT), 0) AS DECIMAL(18,2)) <> CAST(COALESCE(SUM(A.CREDI), 0) AS DECIMAL(18,2))");

bool valorNaoZero(const QVariant& v)
{
    return !v.isNull() && FormatarDecimalTexto(TextoDoValor(v), 2) != QLatin1String("0.00");
}

} // namespace

void TDiarioTce::passagem(const TComandoSql& grupos, bool porGrupo,
                          const std::function<TComandoSql(const QList<QVariant>& grupo)>& atualizar)
{
    const TResultadoConsulta g = m.Base().Consultar(grupos.sql, grupos.parametros);
    QString anterior;
    qint64 numero = 0;
    bool primeiro = true;
    for (const QList<QVariant>& linha : g.linhas) {
        const QString chave = TextoDoValor(linha.value(0))
                              + (porGrupo ? QLatin1Char('|') + TextoDoValor(linha.value(1)) : QString());
        if (primeiro || chave != anterior)
            numero = ProximoSeqSagres();
        primeiro = false;
        anterior = chave;
        TComandoSql u;
        u << QStringLiteral("UPDATE CONDIA_TCE A SET A.SEQ_SAGRES = ") << ValorSql{QString::number(numero)}
          << QStringLiteral(" WHERE ") << atualizar(linha) << Particao(QStringLiteral("A"));
        m_trava.Liberar();
        m.Base().Executar(u.sql, u.parametros);
        m_trava.Restaurar();
    }
}

void TDiarioTce::NumerarPassagens()
{
    passo(erroDiario(1), [this] {
        const QString numero = SeqSagresNumerico(QStringLiteral("A"));
        const QString semNumero = QStringLiteral(" AND ") + numero + QStringLiteral(" = 0 ");
        const QString grupoFonte = QStringLiteral(" AND ") + ContasGrupoFonte;
        const QString foraGrupoFonte = QStringLiteral(" AND NOT ") + ContasGrupoFonte;
        // The load's lines of the entity.
        TComandoSql selecao;
        selecao << m_w << QStringLiteral(" AND A.UG = ") << ValorSql{m_entidade};
        // Date, fund group and entry number of each group of `onde`, by the key
        // (date, fund group) and then the number.
        const auto grupos = [&](const TComandoSql& onde, bool porGrupo, bool soDesequilibrados) {
            TComandoSql c;
            c << QStringLiteral("SELECT A.DATAE, ")
                     + (porGrupo ? QStringLiteral("A.FONGRUPO") : QStringLiteral("CAST('' AS VARCHAR(3))"))
                     + QStringLiteral(" AS FONGRUPO, ") + numero
                     + QStringLiteral(" AS SEQ_SAGRES, CAST(COALESCE(SUM(A.DEBIT), 0) AS DECIMAL(18,2)) AS DEBITO, "
                                      "CAST(COALESCE(SUM(A.CREDI), 0) AS DECIMAL(18,2)) AS CREDITO FROM CONDIA_TCE A WHERE ")
              << onde << Particao(QStringLiteral("A"));
            const QString colunas = porGrupo ? QStringLiteral("1, 2, 3") : QStringLiteral("1, 3");
            c << QStringLiteral(" GROUP BY ") + colunas << (soDesequilibrados ? Desequilibrado : QString())
              << QStringLiteral(" ORDER BY ") + colunas;
            return c;
        };
        // The unbalanced groups run when their debits or their credits sum to other than zero.
        const auto somasNaoZero = [&](const TComandoSql& g) {
            TComandoSql c;
            c << QStringLiteral("SELECT SUM(S.DEBITO), SUM(S.CREDITO) FROM (") << g << QStringLiteral(") S");
            const TResultadoConsulta t = m.Base().Consultar(c.sql, c.parametros);
            return !t.linhas.isEmpty() && (valorNaoZero(t.linhas.first().value(0)) || valorNaoZero(t.linhas.first().value(1)));
        };
        const auto data = [](const QList<QVariant>& g) {
            TComandoSql c;
            c << QStringLiteral(" AND A.DATAE = ") << ValorSql{g.value(0)};
            return c;
        };
        const auto grupo = [](const QList<QVariant>& g) {
            TComandoSql c;
            c << QStringLiteral(" AND A.FONGRUPO = ") << ValorSql{TextoDoValor(g.value(1))};
            return c;
        };
        const auto numeroAntigo = [&](const QList<QVariant>& g) {
            TComandoSql c;
            c << QStringLiteral(" AND ") + numero + QStringLiteral(" = ") << ValorSql{g.value(2).toLongLong()};
            return c;
        };

        // Passes 1 and 2: the unnumbered lines of `onde` under one number per date (and fund group).
        const auto numerarSemNumero = [&](const TComandoSql& onde, bool porGrupo) {
            passagem(grupos(onde, porGrupo, false), porGrupo, [&](const QList<QVariant>& g) {
                TComandoSql c;
                c << onde << data(g);
                if (porGrupo)
                    c << grupo(g);
                return c;
            });
        };
        // Passes 3 and 5: the unbalanced entries of `onde` under one number per date (and fund group).
        const auto unirDesequilibrados = [&](const TComandoSql& onde, bool porGrupo) {
            const TComandoSql g = grupos(onde, porGrupo, true);
            if (!somasNaoZero(g))
                return;
            passagem(g, porGrupo, [&](const QList<QVariant>& x) {
                TComandoSql c;
                c << onde << numeroAntigo(x) << data(x);
                if (porGrupo)
                    c << grupo(x);
                return c;
            });
        };

        // 1. The unnumbered lines outside the fund groups, per date.
        TComandoSql onde1;
        onde1 << selecao << semNumero << foraGrupoFonte;
        numerarSemNumero(onde1, false);
        // 2. The unnumbered fund-group lines, per date and fund group.
        TComandoSql onde2;
        onde2 << selecao << semNumero << grupoFonte;
        numerarSemNumero(onde2, true);
        // 3. The unbalanced entries outside the fund groups, per date.
        TComandoSql onde3;
        onde3 << selecao << foraGrupoFonte;
        unirDesequilibrados(onde3, false);
        // 4. The class-13 fund-group lines of groups 1 and 3 of the period, when they
        // carry fewer than two numbers: one number per date and group.
        TComandoSql onde4;
        onde4 << QStringLiteral(" A.DATAE BETWEEN ") << ValorSql{m_inicio} << QStringLiteral(" AND ") << ValorSql{m_fim}
              << QStringLiteral(" AND CAST(A.IE AS INTEGER) = 13 AND A.UG = ") << ValorSql{m_entidade}
              << QStringLiteral(" AND A.FONGRUPO IN ('1','3') ") << grupoFonte;
        TComandoSql contagem;
        contagem << QStringLiteral("SELECT COUNT(DISTINCT A.SEQ_SAGRES) FROM CONDIA_TCE A WHERE ") << onde4
                 << Particao(QStringLiteral("A"));
        const TResultadoConsulta n4 = m.Base().Consultar(contagem.sql, contagem.parametros);
        if (n4.linhas.isEmpty() || n4.linhas.first().value(0).toLongLong() < 2)
            passagem(grupos(onde4, true, false), true, [&](const QList<QVariant>& g) {
                TComandoSql c;
                c << QStringLiteral(" CAST(A.IE AS INTEGER) = 13 AND A.UG = ") << ValorSql{m_entidade} << grupoFonte
                  << data(g) << grupo(g);
                return c;
            });
        // 5. The unbalanced fund-group entries, per date and fund group.
        TComandoSql onde5;
        onde5 << selecao << grupoFonte;
        unirDesequilibrados(onde5, true);
    });
}

bool TDiarioTce::temMarcaEnviado()
{
    if (!m_temMarcaEnviado)
        m_temMarcaEnviado = !m.Base()
                                 .Consultar(QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                                                           "'CONDIA_TCE' AND RDB$FIELD_NAME = 'SEQ_SAGRES_ENVIADO'"))
                                 .linhas.isEmpty();
    return *m_temMarcaEnviado;
}

TNumerosDasLinhas TDiarioTce::numerosDasLinhas()
{
    const QString numero = SeqSagresNumerico(QStringLiteral("A"));
    const bool comMarca = temMarcaEnviado();
    TComandoSql c;
    // Every entity's: an entry may hold lines of several, and one whose lines of another
    // entity stay behind has changed.
    c << QStringLiteral("SELECT A.PK_CONDIA_TCE, ") + numero + QStringLiteral(", ")
             + (comMarca ? QStringLiteral("CASE WHEN CAST(COALESCE(NULLIF(TRIM(A.SEQ_SAGRES_ENVIADO), ''), '0') AS BIGINT) = ")
                               + numero + QStringLiteral(" THEN 1 ELSE 0 END")
                         : QStringLiteral("0"))
             + QStringLiteral(" FROM CONDIA_TCE A WHERE ((")
      << m_w << QStringLiteral(") OR (A.DATAE BETWEEN ") << ValorSql{m_inicio} << QStringLiteral(" AND ")
      << ValorSql{m_fim} << QStringLiteral("))") << Particao(QStringLiteral("A"));
    const TResultadoConsulta r = m.Base().Consultar(c.sql, c.parametros);
    TNumerosDasLinhas n;
    n.numeros.reserve(r.linhas.size());
    for (const QList<QVariant>& linha : r.linhas) {
        const qint64 seq = linha.value(1).toLongLong();
        n.numeros.insert(linha.value(0).toLongLong(), seq);
        if (linha.value(2).toInt() == 1 && seq != 0)
            n.enviados.insert(seq);
    }
    return n;
}

TNumerosDasLinhas TDiarioTce::NumerosAntesDosReparos()
{
    TNumerosDasLinhas numeros;
    // A run for every entity (0) repairs no line.
    if (m_entidade != 0)
        passo(erroDiario(1), [&] { numeros = numerosDasLinhas(); });
    return numeros;
}

void TDiarioTce::DevolverNumerosDasEntradasInalteradas(const TNumerosDasLinhas& antes)
{
    if (antes.numeros.isEmpty())
        return;
    // With the sent mark only the numbers a file sent are given back; a ledger without
    // the column cannot tell them from its own, and every number whose lines stay is.
    const bool soEnviados = temMarcaEnviado();
    passo(erroDiario(1), [&] {
        const QHash<qint64, qint64> depois = numerosDasLinhas().numeros;
        // How many lines each old number had; for each new number, the old number of the
        // lines that moved to it (when they all came from one) and how many they are.
        QHash<qint64, int> linhasAntes;
        struct Destino {
            qint64 antigo = 0;
            int linhas = 0;
            bool deUmSo = true;
        };
        QHash<qint64, Destino> novos;
        for (auto it = antes.numeros.cbegin(); it != antes.numeros.cend(); ++it) {
            ++linhasAntes[it.value()];
            const qint64 novo = depois.value(it.key(), it.value());
            if (novo == it.value())
                continue;
            auto d = novos.find(novo);
            if (d == novos.end())
                d = novos.insert(novo, Destino{it.value(), 0, true});
            d->deUmSo = d->deUmSo && d->antigo == it.value();
            ++d->linhas;
        }
        // Numbers the repairs left in use: an old number another entry now holds is not
        // given back (two entries would become one).
        QSet<qint64> emUso;
        for (auto it = depois.cbegin(); it != depois.cend(); ++it)
            emUso.insert(it.value());
        QList<qint64> ordem = novos.keys();
        std::sort(ordem.begin(), ordem.end());
        for (const qint64 novo : ordem) {
            const Destino& d = novos[novo];
            // Lines without number before keep the one they got; an entry split or joined
            // keeps its new numbers; so does one no file sent, as the passes numbered it.
            if (d.antigo == 0 || !d.deUmSo || d.linhas != linhasAntes.value(d.antigo) || emUso.contains(d.antigo)
                || (soEnviados && !antes.enviados.contains(d.antigo)))
                continue;
            // Every line of the new number, also another entity's that the 5.R.006 pass moved
            // with the entry, came from the old one: the number is this run's own.
            m_trava.Liberar();
            m.Base().Executar(QStringLiteral("UPDATE CONDIA_TCE A SET A.SEQ_SAGRES = ? WHERE A.SEQ_SAGRES = ?")
                                  + Particao(QStringLiteral("A")),
                              {QString::number(d.antigo), QString::number(novo)});
            m_trava.Restaurar();
        }
    });
}

void TDiarioTce::MarcarNumerosEnviados()
{
    if (!temMarcaEnviado())
        return;
    passo(erroDiario(1), [this] {
        // The lines of the file, as the main query selects them, each marked by its key in
        // one statement on the server. As "X.PK_CONDIA_TCE IN (the file's lines)" the engine
        // walked every line of the year and ran the file's selection once for each; the
        // file's lines are read once here (of the entity, whose lines the file's entity
        // condition C.EMPRESA = A.UG keeps, on its date index) and no other line is touched.
        TComandoSql origem;
        origem << QStringLiteral(" FROM CONDIA_TCE A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB = A.DB "
                                 "LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG AND C.DB = A.DB WHERE ")
               << m_w << Particao(QStringLiteral("A"));
        if (m_entidade > 0)
            origem << QStringLiteral(" AND A.UG = ") << ValorSql{m_entidade};
        const TBlocoSql bloco = BlocoComParametros(origem);
        const QString sql =
            QStringLiteral("EXECUTE BLOCK ") + bloco.parametros
            + QStringLiteral(" AS DECLARE VARIABLE LINHA INTEGER; BEGIN FOR SELECT A.PK_CONDIA_TCE") + bloco.sql
            + QStringLiteral(" INTO :LINHA DO UPDATE CONDIA_TCE X SET X.SEQ_SAGRES_ENVIADO = X.SEQ_SAGRES "
                             "WHERE X.PK_CONDIA_TCE = :LINHA AND X.SEQ_SAGRES_ENVIADO IS DISTINCT FROM X.SEQ_SAGRES")
            + Particao(QStringLiteral("X")) + QStringLiteral("; END");
        m_trava.Liberar();
        m.Base().Executar(sql, origem.parametros);
        m_trava.Restaurar();
    });
}

void TDiarioTce::AgruparDesequilibradosMes()
{
    passo(erroDiario(7), [this] {
        TComandoSql c;
        c << QStringLiteral("SELECT A.SEQ_SAGRES, CAST(SUM(A.DEBIT) AS DECIMAL(18,2)) AS DEBITO, "
                            "CAST(SUM(A.CREDI) AS DECIMAL(18,2)) AS CREDITO FROM CONDIA_TCE A "
                            "INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB = A.DB WHERE A.UG = ")
          << ValorSql{m_entidade} << QStringLiteral(" AND ") << m_mw
          // The class is compared as the text it is (IE is VARCHAR): classes "4" to "9"
          // take part; "10" to "39" sort before "4" and stay as they are, so neither the
          // class-'10' groups just numbered nor December's closing classes are merged
          // into the month's entries.
          << QStringLiteral(" AND A.IE >= '4'") << Particao(QStringLiteral("A"))
          << QStringLiteral(" GROUP BY 1 HAVING CAST(SUM(A.DEBIT) AS DECIMAL(18,2)) <> "
                            "CAST(SUM(A.CREDI) AS DECIMAL(18,2))");
        TComandoSql ordenada = c;
        ordenada << QStringLiteral(" ORDER BY 1");
        const TResultadoConsulta r = m.Base().Consultar(ordenada.sql, ordenada.parametros);
        if (r.linhas.isEmpty())
            return;
        // The totals summed by the engine, exact.
        TComandoSql soma;
        soma << QStringLiteral("SELECT SUM(S.DEBITO), SUM(S.CREDITO) FROM (") << c << QStringLiteral(") S");
        const TResultadoConsulta t = m.Base().Consultar(soma.sql, soma.parametros);
        if (FormatarDecimalTexto(TextoDoValor(t.linhas.first().value(0)), 2)
            != FormatarDecimalTexto(TextoDoValor(t.linhas.first().value(1)), 2))
            return;
        m_trava.Liberar();
        const QString numero = QString::number(ProximoSeqSagres());
        QStringList numeros;
        for (const QList<QVariant>& linha : r.linhas) {
            const QString seq = TextoDoValor(linha.value(0));
            if (!seq.isEmpty())
                numeros << seq;
        }
        // Every entry takes the same number, so the entries go a few hundred a statement:
        // each statement reads the month's lines, and a month of a large city has
        // hundreds of unbalanced entries (the engine takes at most 1500 values in a list).
        constexpr qsizetype PorComando = 500;
        for (qsizetype inicio = 0; inicio < numeros.size(); inicio += PorComando) {
            TComandoSql u;
            u << QStringLiteral("UPDATE CONDIA_TCE A SET A.SEQ_SAGRES = ") << ValorSql{numero}
              << QStringLiteral(" WHERE A.UG = ") << ValorSql{m_entidade} << QStringLiteral(" AND ") << m_mw
              << QStringLiteral(" AND A.SEQ_SAGRES IN (");
            const qsizetype fim = std::min(numeros.size(), inicio + PorComando);
            for (qsizetype i = inicio; i < fim; ++i)
                u << (i > inicio ? QStringLiteral(", ") : QString()) << ValorSql{numeros.at(i)};
            u << QStringLiteral(")") << Particao(QStringLiteral("A"));
            m.Base().Executar(u.sql, u.parametros);
        }
        m_trava.Restaurar();
    });
}

namespace {

// The eleven control balances of the initial load, by their accounts.
const QString ContasSaldoControle = QStringLiteral(
    "('72111000000','72112000000','72113000000','82111010000','82111020000','82112010000','82112020000',"
    "'82113010000','82113020000','82113030000','82114000000')");
// A line's fund source as the control balances group it (NULL when a part is missing).
const QString FonteDaLinha = QStringLiteral("A.FONGRUPO || A.FONCODIGO || A.FONRO");

} // namespace

void TDiarioTce::AgruparEventosEncerramento()
{
    passo(erroDiario(12), [this] {
        const QString numero = SeqSagresNumerico(QStringLiteral("A"));
        TComandoSql c;
        c << QStringLiteral("SELECT A.DATAE, ") + numero + QStringLiteral(" FROM CONDIA_TCE A WHERE ") << m_w
          << QStringLiteral(" AND A.UG = ") << ValorSql{m_entidade}
          << QStringLiteral(" AND A.EVENTO IN ") + ListaEventosEncerramento() << Particao(QStringLiteral("A"))
          << QStringLiteral(" GROUP BY 1, 2 ORDER BY 1, 2");
        const TResultadoConsulta r = m.Base().Consultar(c.sql, c.parametros);
        if (r.linhas.isEmpty())
            return;
        m_trava.Liberar();
        QDate anterior;
        qint64 novo = 0;
        for (const QList<QVariant>& linha : r.linhas) {
            const QDate data = linha.value(0).toDate();
            if (!anterior.isValid() || data != anterior)
                novo = ProximoSeqSagres();
            anterior = data;
            // Only the closing-event lines of the run's entity move; the rest of the entry keeps its number.
            TComandoSql u;
            u << QStringLiteral("UPDATE CONDIA_TCE A SET A.SEQ_SAGRES = ") << ValorSql{QString::number(novo)}
              << QStringLiteral(" WHERE ") + numero + QStringLiteral(" = ") << ValorSql{linha.value(1).toLongLong()}
              << QStringLiteral(" AND A.DATAE = ") << ValorSql{data}
              << QStringLiteral(" AND A.EVENTO IN ") + ListaEventosEncerramento() << QStringLiteral(" AND A.UG = ")
              << ValorSql{m_entidade} << Particao(QStringLiteral("A"));
            m.Base().Executar(u.sql, u.parametros);
        }
        m_trava.Restaurar();
    });
}

void TDiarioTce::UnirSaldosControle()
{
    const QString numero = SeqSagresNumerico(QStringLiteral("A"));
    TComandoSql c;
    c << QStringLiteral("SELECT ") + FonteDaLinha + QStringLiteral(" AS FR, ") + numero
             + QStringLiteral(" AS SEQ FROM CONDIA_TCE A WHERE A.IE = '1' AND A.BALCO IN ") + ContasSaldoControle
             + QStringLiteral(" AND ") + FonteDaLinha + QStringLiteral(" IS NOT NULL AND A.UG = ")
      << ValorSql{m_entidade} << Particao(QStringLiteral("A"))
      << QStringLiteral(" GROUP BY 1, 2 HAVING CAST(SUM(A.DEBIT) AS DECIMAL(18,2)) <> CAST(SUM(A.CREDI) AS DECIMAL(18,2))"
                        " ORDER BY 1, 2");
    TResultadoConsulta r;
    passo(erroDiario(5), [&] { r = m.Base().Consultar(c.sql, c.parametros); });
    // The lines of the source's last unbalanced entry take its first entry's number.
    const auto unir = [&](qint64 primeiro, qint64 ultimo, const QString& fonte) {
        m_trava.Liberar();
        TComandoSql u;
        u << QStringLiteral("UPDATE CONDIA_TCE A SET A.SEQ_SAGRES = ") << ValorSql{QString::number(primeiro)}
          << QStringLiteral(" WHERE ") + numero + QStringLiteral(" = ") << ValorSql{ultimo}
          << QStringLiteral(" AND ") + FonteDaLinha + QStringLiteral(" = ") << ValorSql{fonte}
          << QStringLiteral(" AND A.UG = ") << ValorSql{m_entidade} << Particao(QStringLiteral("A"));
        m.Base().Executar(u.sql, u.parametros);
        m_trava.Restaurar();
    };
    QString fonte;
    qint64 primeiro = 0, anterior = 0;
    bool iniciada = false;
    for (const QList<QVariant>& linha : r.linhas) {
        const QString fr = TextoDoValor(linha.value(0));
        const qint64 seq = linha.value(1).toLongLong();
        if (!iniciada) {
            fonte = fr;
            primeiro = seq;
            iniciada = true;
        } else if (fr != fonte) {
            passo(erroDiario(5), [&] { unir(primeiro, anterior, fonte); });
            fonte = fr;
            primeiro = seq;
        }
        anterior = seq;
    }
    if (iniciada)
        passo(erroDiario(6), [&] { unir(primeiro, anterior, fonte); });
}

void TDiarioTce::PreencherAnoDocDividaAtiva()
{
    const QString registros[] = {QStringLiteral("ZOVEV_INSCDIVNTRIB"), QStringLiteral("ZOVEV_INSCDIVTRIB")};
    for (int i = 0; i < 2; ++i) {
        passo(erroDiario(8 + i), [&] {
            // Each revenue code's latest registration year up to the end of the month.
            TComandoSql c;
            c << QStringLiteral("SELECT SUBSTRING(R.CODRE FROM 1 FOR 20), EXTRACT(YEAR FROM MAX(R.DATAINSCRICAO)) FROM ")
                     + registros[i] + QStringLiteral(" R WHERE R.CODRE IS NOT NULL AND R.DATAINSCRICAO <= ")
              << ValorSql{m_fim} << Particao(QStringLiteral("R")) << QStringLiteral(" GROUP BY 1 ORDER BY 1");
            const TResultadoConsulta r = m.Base().Consultar(c.sql, c.parametros);
            for (const QList<QVariant>& linha : r.linhas) {
                // The register keeps the code with its mask's points; the ledger without them.
                const QString prefixo = SomenteNumeros(TextoDoValor(linha.value(0))).left(8);
                if (prefixo.isEmpty() || linha.value(1).isNull())
                    continue;
                const QString ano = TextoDoValor(linha.value(1));
                TComandoSql u;
                u << QStringLiteral("UPDATE CONDIA_TCE A SET A.ANO_DOC = ") << ValorSql{ano}
                  << QStringLiteral(" WHERE EXISTS (SELECT 1 FROM CONPLA_TCE B WHERE B.BALCO = A.BALCO AND B.DB = A.DB "
                                    "AND B.TAG IN ('51','52','53','54')) AND A.DATAE BETWEEN ")
                  << ValorSql{m_inicio} << QStringLiteral(" AND ") << ValorSql{m_fim}
                  << QStringLiteral(" AND A.CODRE STARTING WITH ") << ValorSql{prefixo}
                  << QStringLiteral(" AND ((A.ANO_DOC IS NULL) OR (A.ANO_DOC <> ") << ValorSql{ano}
                  << QStringLiteral(")) AND CAST(A.IE AS INTEGER) > 2 AND A.UG = ") << ValorSql{m_entidade}
                  << Particao(QStringLiteral("A"));
                m_trava.Liberar();
                m.Base().Executar(u.sql, u.parametros);
                m_trava.Restaurar();
            }
        });
    }
}

void TDiarioTce::PreencherTipoContrato()
{
    passo(erroDiario(10), [this] {
        TComandoSql u;
        u << QStringLiteral("UPDATE CONDIA_TCE A SET A.CONTRATO_TIPO = (SELECT FIRST 1 T.TIPOCO FROM CONTRATOS T "
                            "WHERE T.CODIGO = A.CONTRATO AND T.DB = A.DB ORDER BY T.PK_CONTRATOS) "
                            "WHERE A.CONTRATO IS NOT NULL AND A.CONTRATO_TIPO IS NULL AND A.DATAE BETWEEN ")
          << ValorSql{m_inicio} << QStringLiteral(" AND ") << ValorSql{m_fim} << QStringLiteral(" AND A.UG = ")
          << ValorSql{m_entidade} << Particao(QStringLiteral("A"));
        m_trava.Liberar();
        m.Base().Executar(u.sql, u.parametros);
        m_trava.Restaurar();
    });
}

void TDiarioTce::EstenderCondicao(const QString& nivel)
{
    if (m.Entidade_.trimmed().isEmpty())
        m.Entidade_ = QStringLiteral("0");
    if (m_entidade > 0)
        m_w << QStringLiteral(" AND (C.EMPRESA = ") << ValorSql{m_entidade} << QStringLiteral(") ");
    if (m.TipoArq_ == TiposCarga::CargaInicial || nivel != QLatin1String("M"))
        return;
    m_w << foraRemanejamentos(m_par);
    if (m.TipoArq_ == TiposCarga::Encerramento)
        m_w << QStringLiteral(
                   " AND NOT (A.SEQUENCIA IN (SELECT Z.SEQUENCIA FROM CONDIA_TCE Z WHERE Z.EVENTO = '9.14-03'")
                   + m.FiltraDB(QStringLiteral("Z")) + QStringLiteral(" AND Z.DESALD IN (") + alteracoesDeElemento(m, m_par)
                   + QStringLiteral("))) ");
}

void TDiarioTce::RenumerarSequencial()
{
    passo(QStringLiteral("Erro(11) durante a renumeração do LANCAMENTO_CONTABIL_DIARIO_TCE ! Verifique!"), [this] {
        const QString numero = SeqSagresNumerico(QStringLiteral("A"));
        TComandoSql origem;
        origem << QStringLiteral(" FROM CONDIA_TCE A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB = A.DB "
                                 "LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG AND C.DB = A.DB WHERE ")
               << m_w << Particao(QStringLiteral("A"));
        TComandoSql contagem;
        contagem << QStringLiteral("SELECT COUNT(DISTINCT ") + numero + QStringLiteral("), MIN(") + numero
                        + QStringLiteral("), MAX(") + numero + QStringLiteral(")")
                 << origem;
        const TResultadoConsulta t = m.Base().Consultar(contagem.sql, contagem.parametros);
        const qint64 quantos = t.linhas.isEmpty() ? 0 : t.linhas.first().value(0).toLongLong();
        const qint64 menor = t.linhas.isEmpty() ? 0 : t.linhas.first().value(1).toLongLong();
        const qint64 maior = t.linhas.isEmpty() ? 0 : t.linhas.first().value(2).toLongLong();
        if (maior - menor + 1 == quantos)
            return;
        // One statement on the server: the lines in number order, the first entry
        // keeping its number (a run of unnumbered lines first stays 0 and the next
        // entry keeps its own), each change of the old number one more, written to
        // every line of the partition with that line's key.
        const TBlocoSql bloco = BlocoComParametros(origem);
        const QString sql =
            QStringLiteral("EXECUTE BLOCK ") + bloco.parametros
            + QStringLiteral(" AS DECLARE VARIABLE ANTIGO BIGINT; DECLARE VARIABLE LINHA INTEGER; "
                             "DECLARE VARIABLE NOVO BIGINT = 0; DECLARE VARIABLE ANTERIOR BIGINT = 0; "
                             "BEGIN FOR SELECT ")
            + numero + QStringLiteral(", COALESCE(A.SEQUENCIA, 0)") + bloco.sql
            + QStringLiteral(" ORDER BY 1, 2 INTO :ANTIGO, :LINHA DO BEGIN "
                             "IF (NOVO = 0) THEN BEGIN NOVO = ANTIGO; ANTERIOR = ANTIGO; END "
                             "IF (ANTERIOR <> ANTIGO) THEN BEGIN NOVO = NOVO + 1; ANTERIOR = ANTIGO; END "
                             "UPDATE CONDIA_TCE A SET A.SEQ_SAGRES = CAST(:NOVO AS VARCHAR(20)) WHERE A.SEQUENCIA = :LINHA")
            + Particao(QStringLiteral("A")) + QStringLiteral("; END END");
        m.Progresso().ProgParcialIniciar(1);
        m.Progresso().LabParcial(QStringLiteral("Reordenando Sequencial => ") + m.ArqXML);
        m_trava.Liberar();
        if (quantos > 0) // no line: nothing to write
            m.Base().Executar(sql, origem.parametros);
        m_trava.Restaurar();
        m.Progresso().ProgParcialAvancar();
    });
}

// ---- Journal -------------------------------------------------------------------------

namespace {

// PARAMORC's law, the entity's CNPJ and the detail level of the open partition.
TValoresDiario lerValoresDiario(TDmArqs& m)
{
    TValoresDiario v;
    IBaseGeracao& base = m.Base();
    const TResultadoConsulta lei = base.Consultar(QStringLiteral("SELECT FIRST 1 LEI, DTLEI FROM PARAMORC")
                                                  + m.FiltraDB(QStringLiteral("PARAMORC"), QStringLiteral("WHERE"))
                                                  + QStringLiteral(" ORDER BY PK_PARAMORC"));
    if (!lei.linhas.isEmpty()) {
        v.lei = TextoDoValor(lei.linhas.first().value(0));
        v.dtLei = TextoDoValor(lei.linhas.first().value(1));
    }
    TComandoSql cgc;
    cgc << QStringLiteral("SELECT FIRST 1 CGC FROM CADCLI") << m.FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE"))
        << QStringLiteral(" ORDER BY PK_CADCLI");
    const QString c = primeiroTexto(base, cgc);
    // "99999999/9999-99" as the client row keeps it.
    v.cnpjEntidade = c.mid(0, 2) + QLatin1Char('.') + c.mid(2, 3) + QLatin1Char('.') + c.mid(5, 3) + QLatin1Char('/')
                     + c.mid(9, 4) + QLatin1Char('-') + c.mid(14, 2);
    v.nivelDetalha = nivelDetalha(m);
    return v;
}

void lerSinaisDiario(TDiarioTce& d, TValoresDiario& v)
{
    TDmArqs& m = d.Modulo();
    // The shortcuts answer for the lines the file sends: a run for every entity ("0")
    // sends every entity's lines of the partition, so it asks about all of them.
    const bool todas = d.Entidade() == 0;
    TComandoSql ant;
    ant << QStringLiteral("SELECT FIRST 1 DESPES.CATEC_ANT2 FROM DESPES INNER JOIN DESDIS ON ")
               + CondicaoJuncao(m.Politica(), juncao::FichaDespesa, QStringLiteral("DESPES"), QStringLiteral("DESDIS"))
               + QStringLiteral(" WHERE DESPES.CATEC_ANT2 IS NOT NULL");
    if (!todas)
        ant << QStringLiteral(" AND DESDIS.EMPRESA = ") << ValorSql{d.Entidade()};
    ant << m.FiltraDB(QStringLiteral("DESPES"));
    v.categoriasAnteriores = !m.Base().Consultar(ant.sql, ant.parametros).linhas.isEmpty();

    TComandoSql rec;
    rec << QStringLiteral("SELECT FIRST 1 A.CODRE FROM CONDIA_TCE A INNER JOIN RECTAB R ON "
                          "SUBSTRING(R.CODRENUMERO FROM 1 FOR 14) = A.CODRE AND R.DB = A.DB WHERE ")
        << d.W();
    if (!todas)
        rec << QStringLiteral(" AND A.UG = ") << ValorSql{d.Entidade()};
    rec << QStringLiteral(" AND A.CODRE IS NOT NULL AND NOT (A.CODRE LIKE '9999%') AND NOT (R.CODRENUMERO LIKE '9999%') "
                          "AND A.CODRE <> SUBSTRING(R.CODRE_ORIGEM FROM 1 FOR 4) || SUBSTRING(R.CODRE_ORIGEM FROM 6 FOR 2) "
                          "|| SUBSTRING(R.CODRE_ORIGEM FROM 9 FOR 1) || SUBSTRING(R.CODRE_ORIGEM FROM 11 FOR 1) "
                          "|| SUBSTRING(R.CODRE_ORIGEM FROM 13 FOR 2) || SUBSTRING(R.CODRE_ORIGEM FROM 16 FOR 2) "
                          "|| SUBSTRING(R.CODRE_ORIGEM FROM 19 FOR 2)")
        << d.Particao(QStringLiteral("A"));
    v.receitasATraduzir = !m.Base().Consultar(rec.sql, rec.parametros).linhas.isEmpty();
}

// ORC67-10: the accumulated balance of every programme on 511 and 611 must agree.
void verificarOrc6710(TDiarioTce& d, const TParametrosContabil& par)
{
    TDmArqs& m = d.Modulo();
    auto saldo = [&](const QString& conta, bool debitoMenosCredito) -> QString {
        return QStringLiteral("(SELECT CAST(") + QString(debitoMenosCredito ? QStringLiteral("SUM(X.DEBIT) - SUM(X.CREDI)")
                                                                            : QStringLiteral("SUM(X.CREDI) - SUM(X.DEBIT)"))
               + QStringLiteral(" AS DECIMAL(18,2)) FROM CONDIA_TCE X WHERE X.CDPROGRAMA = P.CDPROGRAMA AND X.UG = ? "
                                "AND X.BALCO LIKE '")
               + conta + QStringLiteral("%' AND X.IE = '1'") + m.FiltraDB(QStringLiteral("X")) + QLatin1Char(')');
    };
    TComandoSql c;
    c << QStringLiteral("SELECT P.CDPROGRAMA, ") + saldo(QStringLiteral("511"), true) + QStringLiteral(" AS SALDO511, ")
             + saldo(QStringLiteral("611"), false)
             + QStringLiteral(" AS SALDO611 FROM (SELECT DISTINCT Y.CDPROGRAMA FROM CONDIA_TCE Y "
                              "WHERE Y.CDPROGRAMA IS NOT NULL AND Y.UG = ?")
             + m.FiltraDB(QStringLiteral("Y")) + QStringLiteral(") P ORDER BY 1");
    c.parametros << d.Entidade() << d.Entidade() << d.Entidade();
    const TResultadoConsulta r = m.Base().Consultar(c.sql, c.parametros);
    for (const QList<QVariant>& linha : r.linhas) {
        if (linha.value(1).isNull() || linha.value(2).isNull())
            continue;
        const QString s511 = FormatarDecimalTexto(TextoDoValor(linha.value(1)), 2);
        const QString s611 = FormatarDecimalTexto(TextoDoValor(linha.value(2)), 2);
        // The balances are shown to the accountant as "#0.00" with the Brazilian decimal
        // comma, whatever the machine's own settings.
        auto exibido = [](QString s) { return s.replace(QLatin1Char('.'), QLatin1Char(',')); };
        if (s511 != s611)
            RegistrarAchadoDeTitulo(
                m, achados(par), ArquivoDiario + QStringLiteral(".0000"), TituloOrc6710,
                QStringLiteral("Validação ORC67-10 – O Saldo Acumulado dos programas deve conferir na 511 x 611 "), 0,
                {TextoDoValor(linha.value(0)), exibido(s511), exibido(s611)});
    }
}

// REC17-03 and REC17-01: the sources 01 and 02 go only with the revenues that are the
// base of the education (MDE) and health (ASPS) minimums.
void verificarFonteReceita(TDmArqs& m, const TParametrosContabil& par)
{
    const QString especie = m.CdsGeral.Texto(QStringLiteral("ESPRC_CODIGO"));
    const QString ficha = m.CdsGeral.Texto(QStringLiteral("FICHA_REC"));
    if (especie.isEmpty() || ficha.isEmpty())
        return;
    static const QStringList baseMde = {"1113031", "1113034", "1118011", "1118014", "1118023", "1118024",
                                        "1119011", "1718012", "1718013", "1718014", "1718015", "1718018",
                                        "1718061", "1718991", "1728011", "1728012", "1728013"};
    static const QStringList baseAsps = {"1113031", "1113034", "1118011", "1118014", "1118023",
                                         "1118024", "1119011", "1718012", "1718015", "1718061",
                                         "1718991", "1728011", "1728012", "1728013", "7630011"};
    const QString fonte = m.CdsGeral.Texto(QStringLiteral("DRESP_CODIGO"));
    const int linha = m.CdsGeral.RecNo();
    if (fonte == QLatin1String("01") && !baseMde.contains(especie.left(7))
        && especie.left(12) != QLatin1String("132100110109"))
        RegistrarAchadoDeTitulo(m, achados(par), ArquivoDiario + QStringLiteral(".0001"), TituloRec1703,
                                QStringLiteral("Validação REC17-03 – A fonte de recurso 01 deve ser registrada somente "
                                               "nas naturezas de receita base de aplicação em MDE"),
                                linha, ficha);
    if (fonte == QLatin1String("02") && !baseAsps.contains(especie.left(7))
        && especie.left(12) != QLatin1String("132100110110"))
        RegistrarAchadoDeTitulo(m, achados(par), ArquivoDiario + QStringLiteral(".0001"), TituloRec1701,
                                QStringLiteral("Validação REC17-01 – A fonte de recurso 02 deve registrar somente com "
                                               "as receitas base de aplicação em ASPS"),
                                linha, ficha);
}

} // namespace

TComandoSql ConsultaPrincipalDiario(TDiarioTce& d, const TValoresDiario& v)
{
    TDmArqs& m = d.Modulo();
    const QString unidade = m.CkZeroADireitaNaUnidade == QLatin1String("S")
                                ? QStringLiteral("SUBSTRING(A.CODLO FROM 5 FOR 2) || '0'")
                                : QStringLiteral("'0' || SUBSTRING(A.CODLO FROM 5 FOR 2)");
    // The expense category: tags that carry the element only cut it after it.
    QString categoria = QStringLiteral("A.CDCATEC");
    if (v.nivelDetalha == QLatin1String("M"))
        categoria = QStringLiteral("CASE WHEN B.TAG IN ('10','11','40','70','71','83') THEN "
                                   "SUBSTRING(A.CDCATEC FROM 1 FOR 7) || '00.00' ELSE A.CDCATEC END");
    else if (v.nivelDetalha == QLatin1String("E"))
        categoria = QStringLiteral("CASE WHEN B.TAG IN ('10','11','40','70','71','83') THEN "
                                   "SUBSTRING(A.CDCATEC FROM 1 FOR 10) || '00' ELSE A.CDCATEC END");
    // The court's project/activity number as the accounting product keeps it, or by the run's option.
    const QString projeto =
        m.Politica().projetoAtividadePelaOpcao
            ? SqlProjetoAtividadePelaOpcao(QStringLiteral("A.CDPROJATIV"), m.CkZeroADireitaNoProjetoAtividade)
            : QStringLiteral("COALESCE(PRJ.PROJATIV_TCE, SUBSTRING(A.CDPROJATIV FROM 1 FOR 1) || '0' || "
                             "SUBSTRING(A.CDPROJATIV FROM 2 FOR 3))");
    const QString ug = QStringLiteral("CAST(A.UG AS VARCHAR(10))");
    const QString contaVazia = QStringLiteral("(A.CONTA_XML IS NULL OR A.CONTA_XML = '') AND CHAR_LENGTH(D.CONTAC) > 1");

    TComandoSql c;
    c << QStringLiteral("SELECT A.SEQUENCIA, A.IE, A.UG AS EMPRESA, COALESCE(A.SEQ_SAGRES, '0') AS SEQ_SAGRES, "
                        "A.SEQUENCIA, ")
      << d.ColunaData() << d.ColunaTipoMovimento()
      << QStringLiteral("COALESCE(CAST(A.DEBIT AS NUMERIC(18,2)), 0) AS MCC_VALORDEBITO, "
                        "COALESCE(CAST(A.CREDI AS NUMERIC(18,2)), 0) AS MCC_VALORCREDITO, "
                        "SUBSTRING(A.DISCRI FROM 1 FOR 255) AS LCDTCE_HISTORICO, A.BALCO AS ECTCE_CODIGO, "
                        "B.TAG, B.ESPECIFIC, A.UG AS ENT_CODIGO, "
                        "SUBSTRING(A.CODLO FROM 3 FOR 2) || '.' || ")
             + unidade + QStringLiteral(" || '.' || A.CDFUNCAO || '.' || A.CDSUBFUNCAO || '.' || A.CDPROGRAMA || '.' || ")
             + projeto + QStringLiteral(" || '.' || ") + categoria
             + QStringLiteral(" || '.' || ") + SqlFonteDotacao(m.Politica().fonteRecurso, QStringLiteral("A"))
             + QStringLiteral(" AS DOT_CODIGORESUMIDO, ")
             // The use indicator only where the year has it: the newer ledgers need not keep the column.
             + (m.Politica().fonteRecurso.indicadorUso ? SqlIndicadorUsoLinha(QStringLiteral("A"))
                                                        : QStringLiteral("CAST('' AS VARCHAR(2))"))
             + QStringLiteral(" AS DRIDS_CODIGO, "
                              "COALESCE(A.FONRO, '0') AS DESTREC_CODIGO, A.GRUPO_DES AS NDESP_CODIGO, "
                              "SUBSTRING(A.CDCATEC FROM 1 FOR 1) AS CTEC_CODIGO, SUBSTRING(A.CDCATEC FROM 3 FOR 1) AS NDESP_CODIGO2, "
                              "SUBSTRING(A.CDCATEC FROM 5 FOR 2) AS MDAP_CODIGO, SUBSTRING(A.CDCATEC FROM 8 FOR 2) AS ELDE_CODIGO, "
                              "A.CODRE AS ESPRC_CODIGO, A.FICHA_REC, A.CDFUNCAO AS FN_CODIGO, A.CDSUBFUNCAO AS SFN_CODIGO, "
                              "A.CDPROGRAMA AS PRG_CODIGO, ")
             + projeto + QStringLiteral(" AS PRAT_NUMERO, COALESCE(A.EXERC_COMPET, ")
      << ValorSql{m.Ano_.trimmed()}
      << QStringLiteral(") AS PPA_EXERCICIO, A.EXERC_COMPET, A.FONGRUPO AS DRGRP_CODIGO, A.FONCODIGO AS DRESP_CODIGO, "
                        "A.FORN_TIPO, A.FORN_IDENT AS CG_IDENTIFICACAO, COALESCE(A.BANCO, D.BANCO) AS BCO_CODIGO, "
                        "COALESCE(A.AGENCIA, D.AGENCIA) AS AGN_CODIGO, G.AGENCIA_XML, CASE WHEN ")
             + contaVazia
             + QStringLiteral(" THEN REPLACE(SUBSTRING(D.CONTAC FROM 1 FOR CHAR_LENGTH(D.CONTAC) - 1), '-', '') "
                              "ELSE A.CONTA_XML END AS CCBCO_NUMERO, CASE WHEN ")
             + contaVazia
             + QStringLiteral(" THEN RIGHT(D.CONTAC, 1) ELSE A.DVCONTA_XML END AS CCBCO_DIG, "
                              "COALESCE(A.CONTA_TIPO, D.CLASSPI) AS CCBCO_TIPO, COALESCE(A.NDOC, '0') AS NDOC, A.ANO_DOC, "
                              "SUBSTRING(A.CODLO FROM 3 FOR 2) AS ORG_CODIGO, SUBSTRING(A.CODLO FROM 5 FOR 2) AS UNOR_CODIGO, "
                              "A.GRUPO_PAT || A.CHAPA_PAT AS IMOV_MATRICULA, A.GRUPO_PAT || A.CHAPA_PAT AS MOV_NUMRP, "
                              "A.GRUPO_PAT, A.CHAPA_PAT, COALESCE(A.ANO_CONTRATO, '0000') AS ANO_CONTRATO, "
                              "SUBSTRING(A.CONTRATO FROM 1 FOR 4) AS CONT_NUMERO, A.CONTRATO_XML, "
                              "A.CONTRATO_ADIT || '/' || A.CONTRATO_ADIT_ANO AS CONT_NUMADITIVO, "
                              "COALESCE(A.CONTRATO_ADIT_ANO, '0000') AS ANO_CONTRATO_ADIT, A.CONTRATO_TIPO AS CONT_TIPO, "
                              "A.NUMCONV AS CONV_NUMERO, A.ANO_CONV, A.CONVENIO_ADIT AS CONV_NUMADITIVO, A.CONVENIO_ADIT_ANO, "
                              "A.DOC_FIN AS PGTODOC_NUMDOCUMENTO, A.DOC_FIN_TIPO AS PGTODOC_TIPODOCUMENTO, "
                              "A.ORDPGSEQ AS PGTO_NUMERO, A.OBRA_NUMERO AS EMPOP_CODIGO, A.OBRA_ANO AS EMPOP_ANO, "
                              "CASE WHEN A.BALCO LIKE '211420%' OR A.BALCO LIKE '221420%' OR A.BALCO LIKE '31212%' "
                              "OR A.BALCO LIKE '1138217%' THEN (SELECT FIRST 1 COALESCE(E8.COD_TCE, ")
             + ug
             + QStringLiteral(") FROM TABEMPRESA E8 WHERE E8.TIPO = 8 AND E8.DB = A.DB ORDER BY E8.PK_TABEMPRESA) "
                              "WHEN A.BALCO LIKE '451220202%' OR A.BALCO LIKE '451220204%' THEN (SELECT FIRST 1 "
                              "P.CODIGOUG_DOACAO_PAT FROM PT_CADPAT P WHERE P.CODIGO_PAT = A.CODIGO_PAT AND P.DB = A.DB "
                              "ORDER BY P.PK_PT_CADPAT) "
                              "WHEN B.TAG IN ('6','37','44','69') THEN COALESCE((SELECT FIRST 1 COALESCE(EF.COD_TCE, ")
             + ug
             + QStringLiteral(") FROM TABEMPRESA EF WHERE EF.CODIF = A.CODIF AND EF.DB = A.DB ORDER BY EF.PK_TABEMPRESA), "
                              "C.COD_TCE) ELSE COALESCE(C.COD_TCE, ")
             + ug
             + QStringLiteral(") END AS COD_TCE, "
                              "A.CODIGO_PAT, A.ORGAORECEBEDOR, A.ORGAOCONCESSOR, A.BALCO, A.DESALD, A.CODDIVIDA_FUNDADA, "
                              "A.PKEMP, A.MES, A.NDOC_TIPO, A.TIPO_MOV, A.NUMLIQ, A.EVENTO, A.NUMEROATO, A.DECRETO, "
                              "A.DECRETO_DATA, A.TIPO_ALTERACAO_LOA, A.TIPO_RECURSO, A.DECRETO_TIPOALT, "
                              "CLI.ZOVEV_NIVELDETALHA, ")
             + SqlDespesaMdeAsps(d.Parametros().contaCorrente, QStringLiteral("A"), m.Ano_.trimmed().toInt())
             + QStringLiteral(" AS DESPESA_MDE_ASPS, "
                              "A.DIVIDACONSOLIDADA, A.MODALIDADE_BAIXA_DIVIDA_ATIVA "
                              "FROM CONDIA_TCE A "
                              "INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB = A.DB "
                              "LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG AND C.DB = A.DB "
                              "LEFT JOIN DESCON D ON D.CONTA = A.CONTA AND D.DB = A.DB "
                              "LEFT JOIN AGENCIA G ON G.AGENCIA = D.AGENCIA AND G.DB = D.DB "
                              "LEFT JOIN CADCLI CLI ON CLI.MEXER = ")
      << ValorSql{m.Ano_.trimmed()}
      << QStringLiteral(" AND CLI.DB = A.DB "
                        "LEFT JOIN TABPROJATIV PRJ ON PRJ.PROJATIV = A.CDPROJATIV AND PRJ.DB = A.DB WHERE ")
      << d.W() << d.Particao(QStringLiteral("A"))
      << QStringLiteral(" ORDER BY ") + SeqSagresNumerico(QStringLiteral("A")) + QStringLiteral(", A.SEQUENCIA");
    return c;
}

void Gera_LANCAMENTO_CONTABIL_DIARIO_TCE(TDmArqs& m, const TParametrosContabil& par)
{
    m.ArqXML = ArquivoDiario + QStringLiteral(".XML");
    m.VarChavePrimaria.clear();
    if (!m.PrepararArquivo(ArquivoDiario))
        return;
    TTransacaoGeracao transacao(m.Base());
    TDiarioTce diario(m, par.diario);
    TValoresDiario valores = lerValoresDiario(m);

    const bool encerramento = mesDeEncerramento(m);
    if (encerramento)
        diario.ClasseEventosEncerramento(QStringLiteral("4"));
    diario.DefinirCondicoes();
    // Without the run's shortcuts every line that asks for it is looked up.
    if (par.diario.contaCorrente.atalhosDaCarga)
        lerSinaisDiario(diario, valores);
    // The repairs run anew on every run, whatever the year's numbering: the five passes
    // split and join the month's entries again, and the 5.R.006 step draws a new number
    // for an entry it joined that still does not balance. An entry a file already sent
    // that they leave with the lines it had keeps its number
    // (DevolverNumerosDasEntradasInalteradas, after the repairs, and
    // MarcarNumerosEnviados, with the file): numbers sent to the court do not move on a
    // rerun, and a first run numbers as the repairs do.
    const TNumerosDasLinhas numerosAntes = diario.NumerosAntesDosReparos();
    if (par.diario.numeracaoLancamentos == TNumeracaoLancamentos::CincoPassagens)
        diario.NumerarPassagens();
    diario.AgruparDesequilibrados5R006();
    const bool mensal = m.TipoArq_ == TiposCarga::CargaMensal;
    if (mensal && par.diario.eventosEncerramentoEmLancamentoProprio && m.Mes_ == QLatin1String("12"))
        diario.AgruparEventosEncerramento();
    if (mensal && par.diario.numeracaoLancamentos == TNumeracaoLancamentos::PorAutoma)
        diario.NumerarGruposClasse10();
    if (m.TipoArq_ == TiposCarga::CargaInicial && par.diario.unirSaldosControleInicial)
        diario.UnirSaldosControle();
    if (m.TipoArq_ == TiposCarga::CargaInicial && !m.Entidade_.trimmed().isEmpty()
        && par.diario.verificaSaldoProgramas511e611)
        verificarOrc6710(diario, par);
    if (mensal) {
        diario.AgruparDesequilibradosMes();
        if (par.diario.anoDocDividaAtiva)
            diario.PreencherAnoDocDividaAtiva();
        if (par.diario.tipoContratoDoCadastro)
            diario.PreencherTipoContrato();
    }
    diario.DevolverNumerosDasEntradasInalteradas(numerosAntes);

    DataPacket saida(LayoutLancamentoContabilDiario());
    carregarOuAvisar(m, par, par.tabelaEspecificacaoReceita, m.CdsVer, ArquivoDiario + QStringLiteral(".0000"),
                     par.tituloEspecificacaoReceita);

    diario.EstenderCondicao(valores.nivelDetalha);
    if (par.diario.cargasRenumeradas.contains(m.TipoArq_))
        diario.RenumerarSequencial();

    const TComandoSql consulta = ConsultaPrincipalDiario(diario, valores);
    m.CdsGeral.Fechar();
    m.CdsGeral.Abrir(m.Base().Percorrer(consulta.sql, consulta.parametros));
    m.IniciarProgressoConsulta();
    m.Progresso().LabParcial(QStringLiteral("Gravando o Arquivo => ") + m.ArqXML);

    // The current account reads each key once a run and answers for the line's
    // own entity and the partition; the revenue table is already in CdsVer.
    TConsultasContaCorrenteFb consultasContaCorrente(m);
    TContaCorrente montadorContaCorrente(ContextoContaCorrente(m, valores.lei, valores.dtLei, valores.cnpjEntidade,
                                                               valores.categoriasAnteriores, valores.receitasATraduzir,
                                                               par.diario.contaCorrente),
                                         consultasContaCorrente, SinkDoModulo(m));

    // The journal is the largest file of a run: its lines go to the file as they are made.
    m.GravarAosPoucos(saida);
    QString lancamento;
    int sequencial = 0;
    while (!m.CdsGeral.Eof()) {
        const QString seq = m.CdsGeral.Texto(QStringLiteral("SEQ_SAGRES"));
        // Lines of entry "0" are counted on into the entry that follows them,
        // unless the year's journal starts every entry at 1.
        if (lancamento == QLatin1String("0") && !par.diario.sequencialReiniciaAposLancamentoZero)
            lancamento = seq;
        if (lancamento != seq) {
            lancamento = seq;
            sequencial = 0;
        }
        ++sequencial;
        if (par.diario.verificaFonteReceitaMdeAsps)
            verificarFonteReceita(m, par);
        const QString contaCorrente = montadorContaCorrente.Montar(LinhaContaCorrente(m.CdsGeral));
        const QString historico = m.CdsGeral.Texto(QStringLiteral("LCDTCE_HISTORICO"));
        if (EmBranco(historico))
            RegistrarAchado(m, achados(par), ArquivoDiario + QStringLiteral(".0008"),
                            QStringLiteral("Descrição do Lançamento \"%1\" não pode ser vazio")
                                .arg(m.CdsGeral.Texto(QStringLiteral("SEQUENCIA"))),
                            m.CdsGeral.RecNo());
        const int r = saida.appendRow();
        Definir(saida, r, "ECTCE_Codigo", texto(m, "ECTCE_CODIGO"));
        Definir(saida, r, "LCDTCE_NUMLANCAMENTO", formatado(QStringLiteral("I"), seq, 0).toLongLong());
        Definir(saida, r, "LCDTCE_NumSequencial", sequencial);
        Definir(saida, r, "MCC_Data", texto(m, "MCC_DATA").replace(QLatin1Char('.'), QLatin1Char('/')));
        Definir(saida, r, "TMC_Codigo", texto(m, "TMC_CODIGO"));
        Definir(saida, r, "LCDTCE_ContaCorrente", contaCorrente);
        Definir(saida, r, "LCDTCE_Historico", historico);
        Definir(saida, r, "LCDTCE_ValorCredito", V(texto(m, "MCC_VALORCREDITO")));
        Definir(saida, r, "LCDTCE_ValorDebito", V(texto(m, "MCC_VALORDEBITO")));
        m.DespejarLinhas(saida);
        m.ProximoRegistro();
    }

    // The numbers this file sends are the ones a rerun keeps (marked while the closing
    // events are still in the selection).
    diario.MarcarNumerosEnviados();
    if (encerramento)
        diario.ClasseEventosEncerramento(QStringLiteral("33"));
    m.FinalizarArquivo(saida.rowCount(), saida);
    confirmarComArquivo(m, transacao);
}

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

// Cents of an amount with two decimals ("-12.50" -> -1250).
qint64 centavos(const QString& valor)
{
    QString t = FormatarDecimalTexto(valor, 2);
    const bool negativo = t.startsWith(QLatin1Char('-'));
    if (negativo)
        t.remove(0, 1);
    const qint64 c = t.remove(QLatin1Char('.')).toLongLong();
    return negativo ? -c : c;
}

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

TComandoSql consultaMovimento(TDiarioTce& d, const QString& nivel, const TParametrosDiarioTce& par)
{
    TDmArqs& m = d.Modulo();
    const TComandoSql entidade = condicaoEntidade(d.Entidade(), par);
    // One select per level: joined by UNION (its duplicates dropped) under the level
    // conditions, or by UNION ALL without them where the writer keeps the first row of a key.
    const bool porChave = par.movimentoPrimeiraLinhaPorChave;
    const QString uniao = porChave ? QStringLiteral(" UNION ALL ") : QStringLiteral(" UNION ");
    const auto condicaoNivel = [&](int k) { return porChave ? QString() : CondicoesNivel.at(k - 1); };
    // Without the level conditions a chart row without the level's code would send an
    // empty account: it is left out.
    const auto comCodigo = [&](int k) { return porChave ? QStringLiteral(" AND B.N%1 IS NOT NULL ").arg(k) : QString(); };
    TComandoSql c;
    if (m.TipoArq_ == TiposCarga::CargaInicial || m.TipoArq_ == TiposCarga::PecasPlanejamento) {
        const bool inicial = m.TipoArq_ == TiposCarga::CargaInicial;
        for (int k = 1; k <= 8; ++k) {
            m.DefinirDataCorteCarga();
            if (k > 1)
                c << uniao;
            c << QStringLiteral("SELECT A.UG AS EMPRESA, B.N%1 AS ECTCE_CODIGO, CAST(").arg(k)
              << ValorSql{dataDoTexto(m.DataMovimento)}
              << QStringLiteral(" AS DATE) AS MCC_DATA, '1' AS TMC_CODIGO, COALESCE(SUM(A.DEBIT), 0) AS MCC_VALORDEBITO, "
                                "COALESCE(SUM(A.CREDI), 0) AS MCC_VALORCREDITO FROM CONDIA_TCE A "
                                "INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB = A.DB WHERE ")
              << (inicial ? classesCargaInicial(par) + condicaoNivel(k) : QStringLiteral(" A.IE IN ('2') ")) << comCodigo(k)
              << entidade << d.Particao(QStringLiteral("A")) << QStringLiteral(" GROUP BY 1, 2, 3, 4");
        }
        return c;
    }
    // The month's (the closing load: the year's) lines are read once: grouped by entity,
    // account with its level codes, date and type (D), then each of the 24 passes (the
    // eight levels of the three class groups: not 3 or 4, 3, 4) takes its groups from D,
    // joined to the pass list K on the class group (each side read once), and sums them
    // by its level's code. The passes' rows come out pass by pass in their key order, as
    // the passes of one select each would give them, so the order below is theirs.
    const bool encerramento = m.Mes_ >= QLatin1String("13");
    TComandoSql linhas;
    linhas << QStringLiteral("SELECT A.UG AS EMPRESA, A.BALCO, B.N1, B.N2, B.N3, B.N4, B.N5, B.N6, B.N7, B.N8, "
                             "A.DATAE AS MCC_DATA, CASE WHEN CAST(A.IE AS INTEGER) IN (32,33,34) THEN '4' WHEN A.EVENTO IN ")
                      + d.ListaEventosEncerramento()
                      + QStringLiteral(" THEN '3' WHEN (A.ESTORNO = 'S') THEN '6' ELSE '2' END AS TMC_CODIGO, "
                                       "SUM(CAST(A.DEBIT AS NUMERIC(18,2))) AS DEBITO, "
                                       "SUM(CAST(A.CREDI AS NUMERIC(18,2))) AS CREDITO "
                                       "FROM CONDIA_TCE A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB = A.DB WHERE ");
    if (!encerramento)
        linhas << d.MW() << QStringLiteral(" AND (CAST(A.IE AS INTEGER) > 2 AND CAST(A.IE AS INTEGER) < 30) ");
    else
        linhas << QStringLiteral("(CAST(A.IE AS INTEGER) >= 30) AND NOT (A.EVENTO IN ") + d.ListaEventosEncerramento()
                      + QStringLiteral(") ") + foraContasEncerramento(par)
                      + QStringLiteral(" AND EXTRACT(YEAR FROM A.DATAE) = ") + exercicioDaParticao(m) + QLatin1Char(' ');
    if (nivel == QLatin1String("M")) {
        linhas << foraRemanejamentos(par);
        if (m.TipoArq_ == TiposCarga::Encerramento)
            linhas << QStringLiteral(" AND ((A.XML IS NULL) OR (A.XML <> 1)) ");
    }
    linhas << entidade << d.Particao(QStringLiteral("A")) << QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12");
    // Each pass's own conditions, on D's columns.
    const auto emD = [](QString t) {
        return t.replace(QStringLiteral("A.BALCO"), QStringLiteral("D.BALCO")).replace(QStringLiteral("B.N"), QStringLiteral("D.N"));
    };
    QString passes, selecao, codigo;
    for (int i = 1; i <= 24; ++i) {
        const int k = ((i - 1) % 8) + 1;
        QString classe = i <= 8 ? QStringLiteral(" AND SUBSTRING(A.BALCO FROM 1 FOR 1) NOT IN ('3','4') ")
                         : i <= 16 ? QStringLiteral(" AND SUBSTRING(A.BALCO FROM 1 FOR 1) IN ('3') ")
                                   : QStringLiteral(" AND SUBSTRING(A.BALCO FROM 1 FOR 1) IN ('4') ");
        if (i <= 8)
            classe += condicaoNivel(k);
        classe += comCodigo(k);
        if (k == 4)
            classe += QStringLiteral(" AND (SUBSTRING(A.BALCO FROM 4 FOR 1) <> '0') ");
        passes += (i > 1 ? QStringLiteral(" UNION ALL ") : QString())
                  + QStringLiteral("SELECT %1 AS I, %2 AS N, %3 AS C FROM RDB$DATABASE")
                        .arg(i)
                        .arg(k)
                        .arg(i <= 8 ? 0 : i <= 16 ? 3 : 4);
        selecao += QStringLiteral(" WHEN %1 THEN CASE WHEN 1 = 1 %2 THEN 1 ELSE 0 END").arg(i).arg(emD(classe));
    }
    for (int k = 1; k <= 8; ++k)
        codigo += QStringLiteral(" WHEN %1 THEN D.N%1").arg(k);
    const QString colunas = QStringLiteral("X.EMPRESA, X.ECTCE_CODIGO, X.MCC_DATA, X.TMC_CODIGO, X.MCC_VALORDEBITO, "
                                           "X.MCC_VALORCREDITO");
    // The passes' rows lose their duplicates where the year joins its passes by UNION
    // (the same rows, sorted the same way); by UNION ALL every one stays.
    c << (porChave ? QStringLiteral("SELECT ") + colunas
                   : QStringLiteral("SELECT Y.* FROM (SELECT DISTINCT ") + colunas)
      << QStringLiteral(" FROM (SELECT K.I, D.EMPRESA, CASE K.N") + codigo
      << QStringLiteral(" END AS ECTCE_CODIGO, D.MCC_DATA, D.TMC_CODIGO, COALESCE(SUM(D.DEBITO), 0) AS MCC_VALORDEBITO, "
                        "COALESCE(SUM(D.CREDITO), 0) AS MCC_VALORCREDITO FROM (")
      << linhas
      << QStringLiteral(") D INNER JOIN (") + passes
             + QStringLiteral(") K ON K.C = CASE SUBSTRING(D.BALCO FROM 1 FOR 1) WHEN '3' THEN 3 WHEN '4' THEN 4 ELSE 0 END "
                              "AND 1 = CASE K.I")
             + selecao + QStringLiteral(" END GROUP BY 1, 2, 3, 4, 5) X") + (porChave ? QString() : QStringLiteral(") Y"));
    return c;
}

} // namespace

void Gera_MOVIMENTO_CONTA_CONTABIL_ZOVEV(TDmArqs& m, const TParametrosContabil& par)
{
    m.ArqXML = ArquivoMovimento + QStringLiteral(".XML");
    m.VarChavePrimaria.clear();
    if (!m.PrepararArquivo(ArquivoMovimento))
        return;
    TTransacaoGeracao transacao(m.Base());
    TDiarioTce diario(m, par.diario);
    const bool bracketEncerramento = mesDeEncerramento(m);
    const QString nivel = nivelDetalha(m);
    if (bracketEncerramento) {
        diario.ClasseEventosEncerramento(QStringLiteral("4"));
        if (m.Mes_ == QLatin1String("13") && nivel == QLatin1String("M"))
            diario.MarcarAlteracaoElemento();
    }
    // The fields by their place in the layout, whichever case the year names them in.
    const QList<PacketField> campos =
        par.diario.layoutMovimento.isEmpty() ? LayoutMovimentoContaContabil() : par.diario.layoutMovimento;
    DataPacket saida(campos);
    const QString &campoCodigo = campos.at(0).name, &campoData = campos.at(1).name, &campoTipo = campos.at(2).name,
                  &campoDebito = campos.at(3).name, &campoCredito = campos.at(4).name;
    // The month window of the monthly load (the closing month "13" has none).
    if (m.TipoArq_ == TiposCarga::CargaMensal)
        diario.DefinirCondicoes();

    QSet<QString> elenco;
    const bool filtrarElenco = par.diario.movimentoFiltraElenco && !par.exercicioElenco.isEmpty()
                               && m.Ano_.trimmed() == par.exercicioElenco;
    if (filtrarElenco) {
        carregarOuAvisar(m, par, par.tabelaElenco, m.CdsVerElenco, ArquivoMovimento + QStringLiteral(".0000"),
                         par.tituloElenco);
        if (m.CdsVerElenco.Aberta()) {
            // Read once: a lookup per row in a set, not a scan of the list.
            const DataPacket& dados = m.CdsVerElenco.Dados();
            const int campo = dados.fieldIndex(QStringLiteral("ECTCE_CODIGO"));
            if (campo < 0)
                throw ErroGeracao(QStringLiteral("A tabela \"%1\" não tem o campo ECTCE_CODIGO.").arg(par.tabelaElenco));
            for (int r = 0; r < dados.rowCount(); ++r)
                elenco.insert(dados.value(r, campo).toString());
        }
    }

    TComandoSql c = consultaMovimento(diario, nivel, par.diario);
    c << QStringLiteral(" ORDER BY 1, 3, 2, 4");
    m.AbrirConsultaGeral(c.sql, false, c.parametros);
    const bool porChave = par.diario.movimentoPrimeiraLinhaPorChave;
    // Account, type and date: the row written for the key, and the keys each entity has sent.
    QHash<QString, int> linhaDaChave;
    QSet<QString> chavesDaEntidade;
    bool tipoEncerramento = false;
    while (!m.CdsGeral.Eof()) {
        const QString codigo = m.CdsGeral.Texto(QStringLiteral("ECTCE_CODIGO"));
        const QString tipo = m.CdsGeral.Texto(QStringLiteral("TMC_CODIGO"));
        const QString data = texto(m, "MCC_DATA").replace(QLatin1Char('.'), QLatin1Char('/'));
        if (m.Mes_ == QLatin1String("13") && tipo == QLatin1String("4"))
            tipoEncerramento = true;
        if (filtrarElenco && m.CdsVerElenco.Aberta() && !elenco.contains(ZerosAEsquerda(codigo, 11))) {
            m.ProximoRegistro();
            continue;
        }
        if (porChave) {
            // Two levels of one account with the same code give the key twice: the first
            // stays. The same key of another entity (entity 0) adds its amounts.
            const QString chave = codigo + QLatin1Char('|') + tipo + QLatin1Char('|') + data;
            const QString chaveEntidade = m.CdsGeral.Texto(QStringLiteral("EMPRESA")) + QLatin1Char('|') + chave;
            if (chavesDaEntidade.contains(chaveEntidade)) {
                m.ProximoRegistro();
                continue;
            }
            chavesDaEntidade.insert(chaveEntidade);
            if (const auto existente = linhaDaChave.constFind(chave); existente != linhaDaChave.constEnd()) {
                for (const auto& [campo, coluna] :
                     {std::pair{campoDebito, "MCC_VALORDEBITO"}, std::pair{campoCredito, "MCC_VALORCREDITO"}})
                    Definir(saida, *existente, campo,
                            somarValores(saida.value(*existente, saida.fieldIndex(campo)).toString(), texto(m, coluna)));
                m.ProximoRegistro();
                continue;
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
        m.ProximoRegistro();
    }
    if (m.Mes_ == QLatin1String("13") && !tipoEncerramento)
        RegistrarAchado(m, achados(par), ArquivoMovimento + QStringLiteral(".00001"),
                        QStringLiteral("É obrigatório enviar o tipo \"%1\" para esta carga")
                            .arg(par.diario.tipoEncerramentoExigido),
                        m.CdsGeral.RecNo());
    if (bracketEncerramento)
        diario.ClasseEventosEncerramento(QStringLiteral("33"));
    m.FinalizarArquivo(saida.rowCount(), saida);
    confirmarComArquivo(m, transacao);
}

// ---- Account balances ----------------------------------------------------------------

void Gera_SALDO_CONTA_CONTABIL_ZOVEV(TDmArqs& m, const TParametrosContabil& par)
{
    m.ArqXML = ArquivoSaldo + QStringLiteral(".XML");
    m.VarChavePrimaria.clear();
    if (!m.PrepararArquivo(ArquivoSaldo))
        return;
    DataPacket saida(LayoutSaldoContaContabil());
    const QString nivel = nivelDetalha(m);
    const qint64 entidade = entidadeDaCarga(m);
    const int exercicio = exercicioDaCarga(m);
    bool ok = false;
    const int mes = m.Mes_.trimmed().toInt(&ok);
    if (!ok)
        throw ErroGeracao(QStringLiteral("Mês de referência inválido: '%1'.").arg(m.Mes_));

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
          << m.FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")) << QStringLiteral(" ORDER BY PK_CADCLI");
        const QString texto = primeiroTexto(m.Base(), r);
        c << QStringLiteral(" AND ((A.EVENTO IS NULL) OR (A.EVENTO <> '10.R.009') OR (EXTRACT(MONTH FROM A.DATAE) < ")
          << ValorSql{texto.isEmpty() ? -1 : texto.toInt()} << QStringLiteral(")) ");
    } else if (nivel == QLatin1String("M")) {
        c << ForaAlteracaoElemento;
    }
    c << m.FiltraDB(QStringLiteral("A")) << (todas ? QStringLiteral(" GROUP BY 2) X LEFT JOIN (") : QStringLiteral(" GROUP BY 1, 2) X LEFT JOIN ("))
      << niveis.join(QStringLiteral(" UNION ALL ")) << QStringLiteral(") N ON 1 = 1");
    if (nivel != QLatin1String("M"))
        c << QStringLiteral(" WHERE N.NIVEL <> 4 OR X.BALCO NOT LIKE '3650%'");
    c << QStringLiteral(" GROUP BY 1, 2, 3) S");
    c << QStringLiteral(" ORDER BY 1, 2, 3, 4");
    m.AbrirConsultaGeral(c.sql, true, c.parametros);
    while (!m.CdsGeral.Eof()) {
        const int r = saida.appendRow();
        Definir(saida, r, "ECTCE_CODIGO", texto(m, "ECTCE_CODIGO"));
        Definir(saida, r, "SCC_MESCOMPETENCIA", m.Mes_);
        Definir(saida, r, "SCC_VALORDEBITO", V(texto(m, "SCC_VALORDEBITO")));
        Definir(saida, r, "SCC_VALORCREDITO", V(texto(m, "SCC_VALORCREDITO")));
        m.ProximoRegistro();
    }
    m.FinalizarArquivo(saida.rowCount(), saida);
}

void RegistrarEscritoresContabil(TRegistroEscritores& registro, int ano, const TParametrosContabil& parametros)
{
    registro.Registrar(ano, ArquivoDiario,
                       [parametros](TDmArqs& m) { Gera_LANCAMENTO_CONTABIL_DIARIO_TCE(m, parametros); });
    registro.Registrar(ano, ArquivoMovimento,
                       [parametros](TDmArqs& m) { Gera_MOVIMENTO_CONTA_CONTABIL_ZOVEV(m, parametros); });
    registro.Registrar(ano, ArquivoSaldo, [parametros](TDmArqs& m) { Gera_SALDO_CONTA_CONTABIL_ZOVEV(m, parametros); });
}
