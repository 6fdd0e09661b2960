// The court ledger of a journal or movement run: the entity's ledger lock, the load's
// ledger conditions and date window, the entry numbers (the generator, the repairs that
// number and join the load's entries, the numbers a file already sent given back and
// marked, the gaps closed), the closing events' entry class and the XML mark of the
// element changes, and the lines the monthly load fills from the registers.
#include "generation/escritores/contabil_comum.h"
#include "generation/escritores/contabil_linhasguardadas.h"
#include "generation/escritores/contabil_livrocomum.h"
#include "generation/escritores/contacorrentedodiario.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/juncoes.h"
#include "generation/framework/tipocarga.h"

#include <QHash>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

using contabil::classesCargaInicial;
using contabil::dataDoTexto;
using contabil::entidadeDaCarga;
using contabil::erroDiario;
using contabil::exercicioDaCarga;
using contabil::foraContasEncerramento;
using contabil::foraRemanejamentos;
using contabil::JuncaoPlanoDaLinha;
using contabil::listaSql;
using contabil::passo;

using contabil::livro::compararTexto;
using contabil::livro::escreverPorChaves;
using contabil::livro::numerarLinhas;
using contabil::livro::numeroDeDigitos;
using contabil::livro::semBrancosFinais;
using contabil::livro::semOrdemPropria;

namespace {

QString textoData(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// The budget changes (DESALD.NLANC) of the decrees not of origin 'EX' (those that
// change an element only, unless the year leaves out every such change): their
// ledger lines of event 9.14-03 stay out of the closing load.
QString alteracoesDeElemento(const TContextoRodada& rod, const TParametrosDiarioTce& par)
{
    const TPoliticaAno& p = rod.Politica();
    return QStringLiteral("SELECT DESALD.NLANC FROM DESALD INNER JOIN CADDECRETO ON ")
           + CondicaoJuncao(p, juncao::DecretoAlteracao, QStringLiteral("DESALD"), QStringLiteral("CADDECRETO"))
           + QStringLiteral(" INNER JOIN DESDIS ON ")
           + CondicaoJuncao(p, juncao::FichaDespesa, QStringLiteral("DESALD"), QStringLiteral("DESDIS"))
           + QStringLiteral(" WHERE CAST(DESALD.IE AS INTEGER) > 5 AND COALESCE(CADDECRETO.ORIGEM, 'SU') <> 'EX' ")
           + (par.remanejamentosPorMes
                  ? QString()
                  : QStringLiteral("AND (SUBSTRING(UPPER(CADDECRETO.HISTORICO) FROM 1 FOR 15) = 'ALTER. ELEMENTO')"))
           + rod.FiltraDB(QStringLiteral("DESALD"));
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
    const TResultadoConsulta r
        = m_entidade == 0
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
        m_base.Executar(QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = NULL WHERE EMPRESA = ?") + m_particao, {empresa});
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

TDiarioTce::TDiarioTce(TServicosEscrita& servicos, const TParametrosDiarioTce& parametros)
    : m(servicos), m_entidade(entidadeDaCarga(servicos.Rodada())),
      m_trava(servicos.Base(), m_entidade, servicos.Rodada().FiltraDB(QStringLiteral("TABEMPRESA"))), m_par(parametros)
{
}

QString TDiarioTce::Particao(const QString& alias) const
{
    return m.Rodada().FiltraDB(alias);
}

QString TDiarioTce::ListaEventosEncerramento() const
{
    return listaSql(m_par.eventosEncerramento);
}

void TDiarioTce::DefinirCondicoes()
{
    const int exercicio = exercicioDaCarga(m.Rodada());
    m_w = TComandoSql();
    m_entidadeEmW = false;
    m_mw = TComandoSql();
    m_colunaData = TComandoSql();
    m_datasAbertura.reset();
    if (m.Rodada().tipoCarga == TiposCarga::CargaInicial || m.Rodada().tipoCarga == TiposCarga::PecasPlanejamento) {
        m_inicio = QDate(exercicio, 1, 1);
        m_fim = QDate(exercicio, 1, 31);
        m_w << (m.Rodada().tipoCarga == TiposCarga::CargaInicial ? classesCargaInicial(m_par)
                                                                 : QStringLiteral(" A.IE IN ('2') "));
        if (m.Rodada().tipoCarga == TiposCarga::CargaInicial) {
            lerDatasAbertura();
            m_w << DatasDaAbertura(QStringLiteral("A"));
        }
        m_colunaTipo = QStringLiteral(" '1' AS TMC_CODIGO, ");
        QDate data = QDate(exercicio, 1, 1);
        if (m.Rodada().tipoCarga == TiposCarga::CargaInicial) {
            m.DefinirDataCorteCarga();
            data = dataDoTexto(m.DataMovimento());
        }
        m_colunaData << QStringLiteral(" CAST(") << ValorSql{data} << QStringLiteral(" AS DATE) AS MCC_DATA, ");
        m.Arquivo().dataLanc = QLatin1Char('\'') + textoData(data) + QStringLiteral("' as MCC_DATA, ");
    } else if (m.Rodada().tipoCarga == TiposCarga::Encerramento) {
        m_inicio = QDate(exercicio, 12, 1);
        m_fim = QDate(exercicio, 12, 31);
        if (m_par.encerramentoSoDezembro)
            m_w << QStringLiteral(" (A.DATAE BETWEEN ") << ValorSql{m_inicio} << QStringLiteral(" AND ") << ValorSql{m_fim}
                << QStringLiteral(") AND ");
        m_w << QStringLiteral(" (CAST(A.IE AS INTEGER) >= 30) AND (A.EVENTO NOT IN ") + ListaEventosEncerramento()
                   + QStringLiteral(") ") + foraContasEncerramento(m_par);
        m_colunaTipo = QStringLiteral(" '4' AS TMC_CODIGO, ");
        m_colunaData << QStringLiteral(" CAST(") << ValorSql{m_fim} << QStringLiteral(" AS DATE) AS MCC_DATA, ");
        m.Arquivo().dataLanc = QLatin1Char('\'') + textoData(m_fim) + QStringLiteral("' as MCC_DATA, ");
    } else {
        bool ok = false;
        const int mes = m.Rodada().mesTexto.trimmed().toInt(&ok);
        if (!ok || mes < 1 || mes > 12)
            throw ErroGeracao(QStringLiteral("Mês de referência inválido: '%1'.").arg(m.Rodada().mesTexto));
        m_inicio = QDate(exercicio, mes, 1);
        m_fim = QDate(exercicio, mes, m_inicio.daysInMonth());
        m_mw << QStringLiteral(" (A.DATAE BETWEEN ") << ValorSql{m_inicio} << QStringLiteral(" AND ") << ValorSql{m_fim}
             << QStringLiteral(") ");
        m_w << m_mw << QStringLiteral(" AND (CAST(A.IE AS INTEGER) > 2 AND CAST(A.IE AS INTEGER) < 30) ");
        m_colunaTipo = QStringLiteral(" CASE WHEN CAST(A.IE AS INTEGER) IN (32,33,34) THEN '4' WHEN A.EVENTO IN ")
                       + ListaEventosEncerramento()
                       + QStringLiteral(" THEN '3' WHEN A.ESTORNO = 'S' THEN '6' ELSE '2' END AS TMC_CODIGO, ");
        m_colunaData << QStringLiteral(" A.DATAE AS MCC_DATA, ");
        m.Arquivo().dataLanc = QStringLiteral("  A.DATAE AS MCC_DATA, ");
    }
    m.Arquivo().datIni = textoData(m_inicio);
    m.Arquivo().datFim = textoData(m_fim);
    m_wLinha = m_w;
}

void TDiarioTce::lerDatasAbertura()
{
    // The opening lines are a handful among the year's lines and no index leads to their
    // classes: every read of them walked the entity's whole year (the numbers before the
    // repairs every entity's), several times a run. Their dates, read once here, let each
    // of those reads take only the days they fall on. The run reads one snapshot and
    // never writes a line's class or date in this load, so the lines stay within them.
    TComandoSql c;
    c << QStringLiteral("SELECT MIN(A.DATAE), MAX(A.DATAE), COUNT(*), COUNT(A.DATAE) FROM CONDIA_TCE A WHERE ")
             + classesCargaInicial(m_par)
      << Particao(QStringLiteral("A"));
    const TResultadoConsulta r = m.Base().Consultar(c.sql, c.parametros);
    if (r.linhas.isEmpty())
        return;
    const QList<QVariant>& linha = r.linhas.first();
    // A line without a date is found by no date: the reads stay as they were.
    if (linha.value(2).toLongLong() != linha.value(3).toLongLong())
        return;
    // Without opening lines any day will do: the reads find none either way.
    if (linha.value(2).toLongLong() == 0) {
        m_datasAbertura = std::pair{m_inicio, m_inicio};
        return;
    }
    m_datasAbertura = std::pair{linha.value(0).toDate(), linha.value(1).toDate()};
}

TComandoSql TDiarioTce::DatasDaAbertura(const QString& alias) const
{
    TComandoSql c;
    if (m_datasAbertura)
        c << QStringLiteral(" AND (") + alias + QStringLiteral(".DATAE BETWEEN ") << ValorSql{m_datasAbertura->first}
          << QStringLiteral(" AND ") << ValorSql{m_datasAbertura->second} << QStringLiteral(") ");
    return c;
}

qint64 TDiarioTce::ProximoSeqSagres()
{
    // Drawn for the run: the generator takes the numbers when the run's writes land.
    return m.ProximoNumeroGerador(QStringLiteral("GEN_CONPLA_SAGRES_ID"));
}

qint64 ProximoSeqSagres(IBaseGeracao& base)
{
    const TResultadoConsulta r
        = base.Consultar(QStringLiteral("SELECT CAST(GEN_ID(GEN_CONPLA_SAGRES_ID, 1) AS INTEGER) AS COD FROM RDB$DATABASE"));
    return r.linhas.isEmpty() ? 0 : r.linhas.first().value(0).toLongLong();
}

qint64 SeqSagresAtualDoGerador(IBaseGeracao& base)
{
    const TResultadoConsulta r
        = base.Consultar(QStringLiteral("SELECT CAST(GEN_ID(GEN_CONPLA_SAGRES_ID, 0) AS BIGINT) FROM RDB$DATABASE"));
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
    // Writes the ledger otherwise than by key: the month read before the repairs is set aside.
    m_mes.valida = false;
    m_passagensDoMes.reset();
    soltarLinhasGuardadas();
    // Every line of the closing events of the entity in the partition, whatever its date:
    // a line of June or November moved to another class in an earlier run ends in the
    // class the closing gives it, as every year's ledger expects. Read by the events
    // (IX_CONDIA_TCE_EVENTO), not by the entity's lines of the year.
    // Entity 0 (all entities): every entity's lines of the partition, which its files send.
    TComandoSql onde;
    onde << QStringLiteral(" (A.EVENTO IN ") + ListaEventosEncerramento() + QStringLiteral(")") << condicaoUg()
         << Particao(QStringLiteral("A"));
    // The lines are found once a run and written by their keys: the run reads the ledger as
    // it was when it started and never writes a line's event, entity or partition, so every
    // later change (back to "33", and the movements' own) finds the same lines. Without an
    // index on the events every change walked the whole year's ledger. A line without a key
    // cannot be written by it, and a ledger without such lines needs no list: then every
    // change finds its lines again.
    QString nome = QStringLiteral("CONDIA_TCE eventos de encerramento:") + onde.sql;
    for (const QVariant& p : std::as_const(onde.parametros))
        nome += QLatin1Char('|') + p.toString();
    auto& linhas = m.GuardaDaRodada<std::optional<QList<qint64>>>(nome);
    if (!linhas) {
        TComandoSql c;
        c << QStringLiteral("SELECT A.PK_CONDIA_TCE FROM CONDIA_TCE A WHERE") << onde;
        QList<qint64> chaves;
        bool semChave = false;
        for (const QList<QVariant>& linha : m.Base().Consultar(c.sql, c.parametros).linhas) {
            semChave = semChave || linha.value(0).isNull();
            chaves.append(linha.value(0).toLongLong());
        }
        if (!semChave && !chaves.isEmpty()) {
            std::sort(chaves.begin(), chaves.end());
            chaves.erase(std::unique(chaves.begin(), chaves.end()), chaves.end());
            linhas = chaves;
        }
    }
    TComandoSql u;
    u << QStringLiteral("UPDATE CONDIA_TCE A SET A.IE = ") << ValorSql{classe};
    m_trava.Liberar();
    if (linhas) {
        TComandoSql condicao;
        condicao << QStringLiteral(" AND") << onde;
        escreverPorChaves(m.Base(), u, *linhas, condicao);
    } else {
        u << QStringLiteral(" WHERE") << onde;
        m.Base().Executar(u.sql, u.parametros);
    }
    m_trava.Restaurar();
}

TComandoSql TDiarioTce::condicaoUg() const
{
    // The lines are found by their events; the entity is checked on each line found. As
    // "A.UG = ?" the engine also walked the (UG, DATAE) index over the entity's whole year
    // to intersect it with the events' lines, on every class change.
    TComandoSql c;
    if (m_entidade != 0)
        c << QStringLiteral(" AND (A.UG + 0 = ") << ValorSql{m_entidade} << QStringLiteral(")");
    return c;
}

void TDiarioTce::MarcarAlteracaoElemento()
{
    TComandoSql u;
    u << QStringLiteral("UPDATE CONDIA_TCE A SET A.XML = 1 WHERE (A.EVENTO = '9.14-03') AND (A.DESALD IN (")
             + alteracoesDeElemento(m.Rodada(), m_par) + QStringLiteral("))")
      << condicaoUg() << Particao(QStringLiteral("A"));
    m_trava.Liberar();
    m.Base().Executar(u.sql, u.parametros);
    m_trava.Restaurar();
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

TNumerosDasLinhas TDiarioTce::NumerosAntesDosReparos()
{
    TNumerosDasLinhas numeros;
    m_numerosEscritos = false;
    // A run for every entity (0) repairs no line.
    if (m_entidade != 0)
        passo(erroDiario(1), [&] { numeros = numerosDasLinhas(); });
    return numeros;
}

void TDiarioTce::DevolverNumerosDasEntradasInalteradas(const TNumerosDasLinhas& antes)
{
    // After the repairs that look at the month, the month's lines read before them go (what the marks ask
    // of them, whether each joins a chart row, stays).
    const auto soltar = qScopeGuard([this] {
        if (const std::shared_ptr<TLinhasGuardadas> arquivo = m_arquivo.lock())
            arquivo->Converter([this](qint64 chave) -> std::optional<TLinhasGuardadas::TNumeroDaLinha> {
                const TLinhaDoMes* l = linhaDoMes(chave);
                if (!l)
                    return std::nullopt;
                TLinhasGuardadas::TNumeroDaLinha n;
                n.renumerada = l->renumerada;
                if (l->seqNula) {
                    n.numero = 0;
                } else if (!l->seqEmTexto) {
                    n.numero = l->seq;
                } else {
                    const std::optional<qint64> d = numeroDeDigitos(QVariant(m_mes.seqTexto.value(chave)));
                    n.incerto = !d;
                    n.numero = d.value_or(0);
                }
                return n;
            });
        m_mes.valida = false;
        m_passagensDoMes.reset();
        m_mes.linhas = {};
        m_mes.seqTexto = {};
        m_mes.automa = {};
    });
    // Repairs that wrote no number left every line with the number it had: nothing to give back.
    if (antes.numeros.isEmpty() || !m_numerosEscritos)
        return;
    // With the sent mark only the numbers a file sent are given back; a ledger without
    // the column cannot tell them from its own, and every number whose lines stay is.
    const bool soEnviados = temMarcaEnviado();
    passo(erroDiario(1), [&] {
        // The numbers after the repairs: those the month's lines have now (m_mes), or the
        // lines this transaction wrote read again.
        const std::optional<TNumerosDasLinhas> doMes = numerosDoMes();
        const TNumerosDasLinhas lidos = doMes ? *doMes : numerosDasLinhas(true);
        const QHash<qint64, qint64>& depois = lidos.numeros;
        // How many lines each old number had; for each new number, the old number of the
        // lines that moved to it (when they all came from one) and how many they are.
        QHash<qint64, int> linhasAntes;
        struct Destino
        {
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
        if (lidos.soAlteradas)
            for (auto it = antes.numeros.cbegin(); it != antes.numeros.cend(); ++it)
                if (!depois.contains(it.key()))
                    emUso.insert(it.value());
        // The lines each new number holds now, among them those that moved to it.
        QHash<qint64, QList<qint64>> linhasDoNovo;
        for (auto it = depois.cbegin(); it != depois.cend(); ++it)
            if (it.value() != antes.numeros.value(it.key(), it.value()) && novos.contains(it.value()))
                linhasDoNovo[it.value()].append(it.key());
        QList<qint64> ordem = novos.keys();
        std::sort(ordem.begin(), ordem.end());
        bool liberada = false;
        for (const qint64 novo : ordem) {
            const Destino& d = novos[novo];
            // Lines without number before keep the one they got; an entry split or joined
            // keeps its new numbers; so does one no file sent, as the passes numbered it.
            if (d.antigo == 0 || !d.deUmSo || d.linhas != linhasAntes.value(d.antigo) || emUso.contains(d.antigo)
                || (soEnviados && !antes.enviados.contains(d.antigo)))
                continue;
            // Every line of the new number, also another entity's that the 5.R.006 pass moved
            // with the entry, came from the old one: the number is this run's own. Its lines
            // are those the repairs moved to it, written by their keys: "WHERE A.SEQ_SAGRES
            // = the new number" read every line of the year for each entry given back.
            if (!liberada) {
                m_trava.Liberar();
                liberada = true;
            }
            QList<qint64> linhas = linhasDoNovo.value(novo);
            std::sort(linhas.begin(), linhas.end());
            numerar(QString::number(d.antigo), linhas);
        }
        if (liberada)
            m_trava.Restaurar();
    });
}

QString TDiarioTce::JuncaoEntidade() const
{
    // With C.EMPRESA = the entity in W the outer join keeps only the lines it found a row
    // for: an inner join gives the same lines. Its keys as expressions, and the partition
    // named on C too, let the engine read the entity's one row of the partition first and
    // then the month's lines; by the entities' key it looked one up on every line of the
    // month. Without a partition the entity has a row in each, and the outer join stays.
    const QString particao = Particao(QStringLiteral("C"));
    if (!m_entidadeEmW || particao.trimmed().isEmpty())
        return contabil::LeituraDiario().entidade.Externa();
    return contabil::JuncaoEntidadeDaLinha + particao + QLatin1Char(' ');
}

TComandoSql TDiarioTce::juncoesDaLinha()
{
    // Where every line of the entity's month joins a chart row (m_mes, read before the
    // repairs, which never change a line's account, entity or date), and where the
    // partition's lines all have the entity's one row of the partition, the joins keep
    // every line and are not asked on each.
    TComandoSql c;
    if (!m_mes.plano)
        c << QStringLiteral(" AND EXISTS (SELECT 1 FROM CONPLA_TCE B WHERE B.BALCO = A.BALCO AND B.DB = A.DB)");
    if (m_entidadeEmW) {
        const QString particao = Particao(QStringLiteral("C"));
        const bool umaLinha
            = !particao.trimmed().isEmpty()
              && !m.Base()
                      .Consultar(QStringLiteral("SELECT FIRST 1 1 FROM TABEMPRESA C WHERE C.EMPRESA = ?") + particao,
                                 {m_entidade})
                      .linhas.isEmpty();
        if (!umaLinha)
            c << QStringLiteral(" AND EXISTS (SELECT 1 FROM TABEMPRESA C WHERE C.EMPRESA = A.UG AND C.DB = A.DB") + particao
                     + QStringLiteral(")");
    }
    return c;
}

void TDiarioTce::marcarNumerosEnviados()
{
    // The lines of the file, as the main query selects them, marked in one statement: its
    // conditions on the line, read on the entity's date index, and its joins as the
    // existence of the line's chart row and (where W names the entity) of its entity row.
    // Row by row in a block, each line was a statement of its own. No other line is touched.
    TComandoSql u;
    u << QStringLiteral("UPDATE CONDIA_TCE A SET A.SEQ_SAGRES_ENVIADO = A.SEQ_SAGRES WHERE ") << m_wLinha
      << Particao(QStringLiteral("A"));
    if (m_entidade > 0)
        u << QStringLiteral(" AND A.UG = ") << ValorSql{m_entidade};
    u << QStringLiteral(" AND A.SEQ_SAGRES_ENVIADO IS DISTINCT FROM A.SEQ_SAGRES") << juncoesDaLinha();
    m_trava.Liberar();
    m.Base().Executar(u.sql, u.parametros);
    m_trava.Restaurar();
}

void TDiarioTce::MarcarNumerosEnviadosAoLado()
{
    if (m_marcandoAoLado || !temMarcaEnviado())
        return;
    m_marcandoAoLado = true;
    // While they run, any other read of the database waits for their end: the commitments the
    // file's lines read by key (one pass over the entity's commitments, the file's only read
    // at a capital's size) are read beside the lines too, just before the marks, and a line
    // that asks waits for that read alone.
    QList<std::function<void()>> empenhos;
    for (const QString& entidade : std::as_const(m_empenhosDoArquivo))
        if (std::function<void()> ler = EmpenhosDaContaCorrenteAoLado(m, entidade, m_par.contaCorrente.localEmpenho))
            empenhos << std::move(ler);
    // The marks of a capital's December (150,000 lines) take about as long as its 38 MB file
    // takes to be written from the kept rows: the two go side by side.
    passo(erroDiario(1), [this, &empenhos] {
        m.Base().EscreverAoLado([this, empenhos] {
            for (const std::function<void()>& ler : empenhos)
                ler();
            marcarNumerosEnviados();
        });
    });
}

void TDiarioTce::MarcarNumerosEnviados()
{
    if (std::exchange(m_marcandoAoLado, false)) {
        passo(erroDiario(1), [this] { m.Base().ConcluirEscritasAoLado(); });
        return;
    }
    if (!temMarcaEnviado())
        return;
    passo(erroDiario(1), [this] { marcarNumerosEnviados(); });
}

namespace {

// The eleven control balances of the initial load, by their accounts.
const QString ContasSaldoControle
    = QStringLiteral("('72111000000','72112000000','72113000000','82111010000','82111020000','82112010000','82112020000',"
                     "'82113010000','82113020000','82113030000','82114000000')");
// A line's fund source as the control balances group it (NULL when a part is missing).
const QString FonteDaLinha = QStringLiteral("A.FONGRUPO || A.FONCODIGO || A.FONRO");

} // namespace

void TDiarioTce::UnirSaldosControle()
{
    // Writes the numbers otherwise than by key: the month read before the repairs is set aside.
    m_mes.valida = false;
    m_passagensDoMes.reset();
    soltarLinhasGuardadas();
    m_numerosEscritos = true;
    const QString numero = SeqSagresNumerico(QStringLiteral("A"));
    TComandoSql c;
    c << QStringLiteral("SELECT ") + FonteDaLinha + QStringLiteral(" AS FR, ") + numero
             + QStringLiteral(" AS SEQ FROM CONDIA_TCE A WHERE A.IE = '1' AND A.BALCO IN ") + ContasSaldoControle
             + QStringLiteral(" AND ") + FonteDaLinha + QStringLiteral(" IS NOT NULL AND A.UG = ")
      << ValorSql{m_entidade} << DatasDaAbertura(QStringLiteral("A")) << Particao(QStringLiteral("A"))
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
        const QString fr = TextoDaColuna(linha.value(0));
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
    // Writes a column the file sends: lines read before are set aside.
    soltarLinhasGuardadas();
    const QString registros[] = {QStringLiteral("ZOVEV_INSCDIVNTRIB"), QStringLiteral("ZOVEV_INSCDIVTRIB")};
    for (int i = 0; i < 2; ++i) {
        passo(erroDiario(8 + i), [&] {
            // Each revenue code's latest registration year up to the end of the month.
            TComandoSql c;
            c << QStringLiteral("SELECT SUBSTRING(R.CODRE FROM 1 FOR 20), EXTRACT(YEAR FROM MAX(R.DATAINSCRICAO)) FROM ")
                     + registros[i] + QStringLiteral(" R WHERE R.CODRE IS NOT NULL AND R.DATAINSCRICAO <= ")
              << ValorSql{m_fim} << Particao(QStringLiteral("R")) << QStringLiteral(" GROUP BY 1 ORDER BY 1");
            // The register keeps the code with its mask's points; the ledger without them.
            QList<std::pair<QString, QString>> anos; // the code's first 8 digits, its year
            for (const QList<QVariant>& linha : m.Base().Consultar(c.sql, c.parametros).linhas) {
                const QString prefixo = SomenteNumeros(TextoDaColuna(linha.value(0))).left(8);
                if (!prefixo.isEmpty() && !linha.value(1).isNull())
                    anos.append({prefixo, TextoDaColuna(linha.value(1))});
            }
            // The codes one after the other, each giving its year to the month's active-debt lines
            // that begin with it and hold another, were a statement each, every one reading the
            // entity's month. One statement gives each line what they left on it: the year of the
            // last code it begins with, written where one of them held another year than the line's
            // own (the first such code changed the line; one that holds the year the line has when
            // it comes writes nothing). A few hundred codes a statement, in their order.
            constexpr qsizetype PorComando = 200;
            for (qsizetype inicio = 0; inicio < anos.size(); inicio += PorComando) {
                const qsizetype fim = std::min(anos.size(), inicio + PorComando);
                TComandoSql u;
                u << QStringLiteral("UPDATE CONDIA_TCE A SET A.ANO_DOC = CASE");
                for (qsizetype k = fim - 1; k >= inicio; --k)
                    u << QStringLiteral(" WHEN A.CODRE STARTING WITH ") << ValorSql{anos.at(k).first}
                      << QStringLiteral(" THEN CAST(") << ValorSql{anos.at(k).second} << QStringLiteral(" AS VARCHAR(4))");
                // The codes asked before the line's account: a line of no code looks up no chart row.
                u << QStringLiteral(" END WHERE A.DATAE BETWEEN ") << ValorSql{m_inicio} << QStringLiteral(" AND ")
                  << ValorSql{m_fim} << QStringLiteral(" AND (");
                for (qsizetype k = inicio; k < fim; ++k)
                    u << (k > inicio ? QStringLiteral(" OR ") : QString()) << QStringLiteral("(A.CODRE STARTING WITH ")
                      << ValorSql{anos.at(k).first} << QStringLiteral(" AND ((A.ANO_DOC IS NULL) OR (A.ANO_DOC <> ")
                      << ValorSql{anos.at(k).second} << QStringLiteral(")))");
                u << QStringLiteral(") AND EXISTS (SELECT 1 FROM CONPLA_TCE B WHERE B.BALCO = A.BALCO AND B.DB = A.DB "
                                    "AND B.TAG IN ('51','52','53','54')) AND CAST(A.IE AS INTEGER) > 2 AND A.UG = ")
                  << ValorSql{m_entidade} << Particao(QStringLiteral("A"));
                m_trava.Liberar();
                m.Base().Executar(u.sql, u.parametros);
                m_trava.Restaurar();
            }
        });
    }
}

void TDiarioTce::PreencherTipoContrato()
{
    // Writes a column the file sends: lines read before are set aside.
    soltarLinhasGuardadas();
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
    // The entity's own lines, also named on the ledger: C is outer-joined to A, so the
    // condition on C alone left the engine only a walk over every line of the year
    // (without an index on the date alone); on A it reads the entity's lines by their
    // (UG, DATAE) index. The rows are the same: C.EMPRESA = A.UG.
    if (m_entidade > 0) {
        m_w << QStringLiteral(" AND (C.EMPRESA = ") << ValorSql{m_entidade} << QStringLiteral(")");
        m_entidadeEmW = true;
    }
    // What follows goes to W and to its conditions on the line alone (WLinha).
    const TComandoSql daLinha = extensaoDaLinha(nivel);
    m_w << daLinha;
    m_wLinha << daLinha;
}

TComandoSql TDiarioTce::extensaoDaLinha(const QString& nivel) const
{
    TComandoSql c;
    if (m_entidade > 0)
        c << QStringLiteral(" AND (A.UG = ") << ValorSql{m_entidade} << QStringLiteral(") ");
    if (m.Rodada().tipoCarga == TiposCarga::CargaInicial || nivel != QLatin1String("M"))
        return c;
    c << foraRemanejamentos(m_par);
    if (m.Rodada().tipoCarga == TiposCarga::Encerramento)
        c << QStringLiteral(" AND NOT (A.SEQUENCIA IN (SELECT Z.SEQUENCIA FROM CONDIA_TCE Z WHERE Z.EVENTO = '9.14-03'")
                 + m.Rodada().FiltraDB(QStringLiteral("Z")) + QStringLiteral(" AND Z.DESALD IN (")
                 + alteracoesDeElemento(m.Rodada(), m_par) + QStringLiteral("))) ");
    return c;
}

void TDiarioTce::RenumerarSequencial()
{
    // Writes the numbers otherwise than by key: the month read before the repairs is set aside;
    // the file's lines kept from it take the numbers the statement gives them.
    m_mes.valida = false;
    m_passagensDoMes.reset();
    m_numerosEscritos = true;
    if (const std::shared_ptr<TLinhasGuardadas> arquivo = m_arquivo.lock())
        arquivo->FecharLacunas();
    passo(QStringLiteral("Erro(11) durante a renumeração do LANCAMENTO_CONTABIL_DIARIO_TCE ! Verifique!"), [this] {
        const QString numero = SeqSagresNumerico(QStringLiteral("A"));
        // The lines in number order, the first entry keeping its number (a run of
        // unnumbered lines first stays 0 and the next entry keeps its own), each change
        // of the old number one more, written to the line by its key. The line is reached
        // by its primary key, read with it: by SEQUENCIA alone every line of the month
        // walked the whole year's ledger on a database without an index on SEQUENCIA (the
        // condition on it stays, so a line without a key is still left alone).
        // With no number below 0 that is one set-based statement: an unnumbered line
        // keeps 0, a numbered one takes the least number other than 0 plus the rank of its
        // own among the distinct numbers (0 ranking first where there are unnumbered lines),
        // less that least number's rank; the lines are those of the selection, its joins
        // asked as the existence of the chart row and of the entity row (where W names the
        // entity), so that each line is written once, and every one is written, as the
        // line-by-line walk wrote them. The statement works out the least, largest and
        // first non-zero number and how many distinct numbers there are itself (the largest
        // rank) and writes no line when the numbers already run without a gap or one is
        // below 0; only then are they read apart, to tell which.
        TComandoSql linhas;
        linhas << QStringLiteral(" FROM CONDIA_TCE A WHERE ") << m_wLinha << Particao(QStringLiteral("A")) << juncoesDaLinha();
        const QString fechar
            = QStringLiteral("MERGE INTO CONDIA_TCE T USING (SELECT R.CHAVE, R.LINHA, CASE WHEN R.NUMERO = 0 THEN 0 ELSE "
                             "R.PRIMEIRO - CASE WHEN R.MENOR = 0 THEN 2 ELSE 1 END + R.ORDEM END AS NOVO FROM (SELECT "
                             "K.CHAVE, K.LINHA, K.NUMERO, K.ORDEM, MAX(K.ORDEM) OVER () AS QUANTOS, MIN(K.NUMERO) OVER () "
                             "AS MENOR, MAX(K.NUMERO) OVER () AS MAIOR, MIN(NULLIF(K.NUMERO, 0)) OVER () AS PRIMEIRO FROM "
                             "(SELECT L.CHAVE, L.LINHA, L.NUMERO, DENSE_RANK() OVER (ORDER BY L.NUMERO) AS ORDEM FROM "
                             "(SELECT A.PK_CONDIA_TCE AS CHAVE, COALESCE(A.SEQUENCIA, 0) AS LINHA, ")
              + numero + QStringLiteral(" AS NUMERO") + linhas.sql
              + QStringLiteral(") L) K) R WHERE R.MENOR >= 0 AND R.MAIOR - R.MENOR + 1 <> R.QUANTOS) S "
                               "ON T.PK_CONDIA_TCE = S.CHAVE AND T.SEQUENCIA = S.LINHA")
              + Particao(QStringLiteral("T"))
              + QStringLiteral(" WHEN MATCHED THEN UPDATE SET T.SEQ_SAGRES = CAST(S.NOVO AS VARCHAR(20))");
        m.Progresso().ProgParcialIniciar(1);
        m.Progresso().LabParcial(QStringLiteral("Reordenando Sequencial => ") + m.Arquivo().nomeXml);
        const auto avancar = qScopeGuard([this] { m.Progresso().ProgParcialAvancar(); });
        // The lock is lifted around the statement and put back once it wrote; where it wrote
        // nothing the lift is undone with it, as though the numbers had been read first.
        std::optional<qint64> escritas;
        const std::optional<bool> feito = m.Base().ExecutarProvisorio([&] {
            m_trava.Liberar();
            escritas = m.Base().ExecutarContando(fechar, linhas.parametros);
            if (escritas && *escritas == 0)
                return false;
            m_trava.Restaurar();
            return true;
        });
        // Kept: it wrote (or, where the rows written are not known, did what the numbers ask
        // when they have no number below 0).
        const bool mantida = feito && *feito;
        if (mantida && escritas)
            return;
        TComandoSql contagem;
        contagem << QStringLiteral("SELECT COUNT(DISTINCT ") + numero + QStringLiteral("), MIN(") + numero
                        + QStringLiteral("), MAX(") + numero + QStringLiteral(")")
                 << linhas;
        const TResultadoConsulta t = m.Base().Consultar(contagem.sql, contagem.parametros);
        const qint64 quantos = t.linhas.isEmpty() ? 0 : t.linhas.first().value(0).toLongLong();
        const qint64 menor = t.linhas.isEmpty() ? 0 : t.linhas.first().value(1).toLongLong();
        const qint64 maior = t.linhas.isEmpty() ? 0 : t.linhas.first().value(2).toLongLong();
        if (maior - menor + 1 == quantos)
            return;
        if (menor >= 0) {
            // Without the savepoint the statement runs now, the numbers read (no line: nothing
            // to write). Undone, it had no line to write (none in the selection, or none it
            // reaches by its key): the lock is lifted around it all the same.
            if (!mantida) {
                m_trava.Liberar();
                if (!feito && quantos > 0)
                    m.Base().Executar(fechar, linhas.parametros);
                m_trava.Restaurar();
            }
            return;
        }
        // A negative number: the walk starts again from whichever number follows a 0 it
        // reaches, line by line in a block, over the selection as W joins it.
        TComandoSql origem;
        origem << QStringLiteral(" FROM CONDIA_TCE A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB = A.DB "
                                 "LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG AND C.DB = A.DB WHERE ")
               << m_w << Particao(QStringLiteral("A"));
        const TBlocoSql bloco = BlocoComParametros(origem);
        const QString sql = QStringLiteral("EXECUTE BLOCK ") + bloco.parametros
                            + QStringLiteral(" AS DECLARE VARIABLE ANTIGO BIGINT; DECLARE VARIABLE LINHA INTEGER; "
                                             "DECLARE VARIABLE CHAVE INTEGER; "
                                             "DECLARE VARIABLE NOVO BIGINT = 0; DECLARE VARIABLE ANTERIOR BIGINT = 0; "
                                             "BEGIN FOR SELECT ")
                            + numero + QStringLiteral(", COALESCE(A.SEQUENCIA, 0), A.PK_CONDIA_TCE") + bloco.sql
                            + QStringLiteral(" ORDER BY 1, 2 INTO :ANTIGO, :LINHA, :CHAVE DO BEGIN "
                                             "IF (NOVO = 0) THEN BEGIN NOVO = ANTIGO; ANTERIOR = ANTIGO; END "
                                             "IF (ANTERIOR <> ANTIGO) THEN BEGIN NOVO = NOVO + 1; ANTERIOR = ANTIGO; END "
                                             "UPDATE CONDIA_TCE A SET A.SEQ_SAGRES = CAST(:NOVO AS VARCHAR(20)) "
                                             "WHERE A.PK_CONDIA_TCE = :CHAVE AND A.SEQUENCIA = :LINHA")
                            + Particao(QStringLiteral("A")) + QStringLiteral("; END END");
        m_trava.Liberar();
        m.Base().Executar(sql, origem.parametros);
        m_trava.Restaurar();
    });
}
