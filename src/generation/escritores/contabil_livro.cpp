// The court ledger of a journal or movement run: the entity's ledger lock, the load's
// ledger conditions and date window, the closing events' entry class and the XML mark
// of the element changes, and the lines the monthly load fills from the registers.
#include "generation/escritores/contabil_comum.h"

#include "app/shared/funcoes.h"
#include "generation/errogeracao.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/juncoes.h"
#include "generation/framework/tipocarga.h"

using contabil::classesCargaInicial;
using contabil::dataDoTexto;
using contabil::entidadeDaCarga;
using contabil::erroDiario;
using contabil::exercicioDaCarga;
using contabil::foraContasEncerramento;
using contabil::foraRemanejamentos;
using contabil::listaSql;
using contabil::passo;

namespace {
QString textoData(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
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

} // namespace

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

