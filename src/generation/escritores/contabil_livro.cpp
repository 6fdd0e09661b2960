// The court ledger of a journal or movement run: the entity's ledger lock, the load's
// ledger conditions and date window, the entry numbers (the generator, the repairs that
// number and join the load's entries, the numbers a file already sent given back and
// marked, the gaps closed), the closing events' entry class and the XML mark of the
// element changes, and the lines the monthly load fills from the registers.
#include "generation/escritores/contabil_comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/juncoes.h"
#include "generation/framework/linhasemarquivo.h"
#include "generation/framework/tipocarga.h"

#include <QHash>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <limits>
#include <numeric>
#include <optional>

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

// A journal number as the engine compares VARCHAR: without its trailing blanks.
QString semBrancosFinais(const QString& texto)
{
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1) == QLatin1Char(' '))
        --n;
    return texto.left(n);
}

// Texts compared as the engine compares VARCHAR of a single-byte character set: the shorter
// padded with blanks, character by character (plain ASCII only, see semOrdemPropria).
int compararTexto(const QString& a, const QString& b)
{
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = i < a.size() ? a.at(i).unicode() : u' ';
        const char16_t y = i < b.size() ? b.at(i).unicode() : u' ';
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

// A text whose order the engine may give otherwise than compararTexto: a character outside
// printable ASCII (the collation's order of the others, or of the blanks it pads with).
bool semOrdemPropria(const QString& t)
{
    return std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() > 0x7E; });
}

// An UPDATE of the journal lines of `chaves` (their keys): `comando` (up to the SET, its
// values bound) and `condicao` (further conditions after the key), each line found by its
// key. The keys go to a block as one text and the lines are written one at a time: as a list
// of values ("A.PK_CONDIA_TCE IN (...)") the engine compared every line it found with every
// value of the list, and a statement of 1500 keys took several times what the block takes.
// A statement for as many keys as the text holds (the engine takes at most 32765 bytes).
void escreverPorChaves(IBaseGeracao& base, const TComandoSql& comando, const QList<qint64>& chaves, const TComandoSql& condicao)
{
    constexpr qsizetype PorComando = 1500;
    TComandoSql linha = comando;
    linha << QStringLiteral(" WHERE A.PK_CONDIA_TCE = :CHAVE_DA_LINHA") << condicao;
    const TBlocoSql bloco = BlocoComParametros(linha);
    for (qsizetype inicio = 0; inicio < chaves.size(); inicio += PorComando) {
        const qsizetype fim = std::min(chaves.size(), inicio + PorComando);
        QString lista;
        for (qsizetype i = inicio; i < fim; ++i)
            lista += (i > inicio ? QStringLiteral(",") : QString()) + QString::number(chaves.at(i));
        // Digits, signs and commas: one byte each in the block's own character set.
        const QString declaracao = QStringLiteral("CHAVES VARCHAR(%1) CHARACTER SET NONE = ?").arg(lista.size());
        const QString sql
            = QStringLiteral("EXECUTE BLOCK (") + declaracao
              + (bloco.parametros.isEmpty() ? QStringLiteral(")") : QStringLiteral(", ") + bloco.parametros.mid(1))
              + QStringLiteral(" AS DECLARE INICIO INTEGER = 1; DECLARE FIM INTEGER; "
                               "DECLARE CHAVE_DA_LINHA TYPE OF COLUMN CONDIA_TCE.PK_CONDIA_TCE; "
                               "BEGIN WHILE (:INICIO <= CHAR_LENGTH(:CHAVES)) DO BEGIN "
                               "FIM = POSITION(',', :CHAVES, :INICIO); "
                               "IF (:FIM = 0) THEN FIM = CHAR_LENGTH(:CHAVES) + 1; "
                               "CHAVE_DA_LINHA = SUBSTRING(:CHAVES FROM :INICIO FOR :FIM - :INICIO); ")
              + bloco.sql + QStringLiteral("; INICIO = :FIM + 1; END END");
        QVariantList valores{lista};
        valores << linha.parametros;
        base.Executar(sql, valores);
    }
}

// Gives `numero` to the journal lines of `linhas` (their keys).
void numerarLinhas(IBaseGeracao& base, const QString& particao, const QString& numero, const QList<qint64>& linhas)
{
    TComandoSql u;
    u << QStringLiteral("UPDATE CONDIA_TCE A SET A.SEQ_SAGRES = ") << ValorSql{numero};
    TComandoSql p;
    p << particao;
    escreverPorChaves(base, u, linhas, p);
}

// The entities (UG) the ledger holds lines of, each the least one from the last plus one
// (the first from the least whole number, past the lines of no entity), read off the
// (UG, DATAE) index one key at a time: "UG > the last" walks every index entry of the last
// entity, its whole year, before the next. None when they are more than one list of values
// takes (then the caller reads the ledger by its date alone, as it always did).
std::optional<QVariantList> entidadesDoLivro(IBaseGeracao& base)
{
    constexpr qsizetype MaisDeUmaLista = 500;
    QVariantList ugs;
    qint64 desde = std::numeric_limits<qint32>::min(); // UG is an INTEGER
    for (;;) {
        const TResultadoConsulta r
            = base.Consultar(QStringLiteral("SELECT MIN(A.UG) FROM CONDIA_TCE A WHERE A.UG >= ?"), {static_cast<int>(desde)});
        if (r.linhas.isEmpty() || r.linhas.first().value(0).isNull())
            return ugs;
        if (ugs.size() == MaisDeUmaLista)
            return std::nullopt;
        const qint64 ug = r.linhas.first().value(0).toLongLong();
        ugs.append(ug);
        if (ug >= std::numeric_limits<qint32>::max()) // none above it
            return ugs;
        desde = ug + 1;
    }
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

bool TDiarioTce::agruparDesequilibrados5R006DoMes()
{
    // The entity's month's lines of the load's classes (3 to 29, the class cast to a number)
    // and of event 5.R.006, by number (without trailing blanks; the lines without number
    // one group), a missing amount counted as 0.
    struct TSomas
    {
        qint64 debito = 0, credito = 0;
    };
    QMap<QDate, QHash<QString, TSomas>> porData;
    QHash<QString, TSomas> somas;
    QHash<QDate, TSomas> semNumeroPorData;
    TSomas semNumero;
    bool haSemNumero = false;
    for (const TLinhaDoMes& l : std::as_const(m_mes.linhas)) {
        if (!daEntidadeNoMes(l) || l.classeNula)
            continue;
        // A class only the engine reads (or refuses) is left to it.
        if (l.classeEmTexto)
            return false;
        if (l.classe <= 2 || l.classe >= 30 || !l.evento5R006)
            continue;
        const auto somar = [&l](TSomas& g) {
            g.debito += l.debito;
            g.credito += l.credito;
        };
        if (l.seqNula) {
            haSemNumero = true;
            somar(semNumero);
            somar(semNumeroPorData[l.data]);
            continue;
        }
        const QString numero = textoDoNumero(l);
        // Which text of a group the engine gives, and in what order, is its own outside
        // printable ASCII.
        if (semOrdemPropria(numero))
            return false;
        somar(somas[numero]);
        somar(porData[l.data][numero]);
    }
    const auto desequilibrado = [](const TSomas& g) { return g.debito != g.credito; };
    qint64 debitos = 0, creditos = 0;
    if (haSemNumero && desequilibrado(semNumero)) {
        debitos += semNumero.debito;
        creditos += semNumero.credito;
    }
    for (auto it = somas.cbegin(); it != somas.cend(); ++it)
        if (desequilibrado(it.value())) {
            debitos += it.value().debito;
            creditos += it.value().credito;
        }
    if (debitos == 0 && creditos == 0)
        return true;
    // The unbalanced (date, number) pairs in the ledger's order: by date, the lines without
    // number first, then the numbers as the ledger sorts their text.
    struct TGrupo
    {
        QDate data;
        bool nulo = false;
        QString numero;
    };
    QList<TGrupo> grupos;
    for (auto d = porData.cbegin(); d != porData.cend(); ++d) {
        if (const auto s = semNumeroPorData.constFind(d.key()); s != semNumeroPorData.cend() && desequilibrado(*s))
            grupos.append({d.key(), true, QString()});
        QStringList numeros;
        for (auto it = d.value().cbegin(); it != d.value().cend(); ++it)
            if (desequilibrado(it.value()))
                numeros.append(it.key());
        std::sort(numeros.begin(), numeros.end(), [](const QString& a, const QString& b) { return compararTexto(a, b) < 0; });
        for (const QString& n : std::as_const(numeros))
            grupos.append({d.key(), false, n});
    }
    for (auto s = semNumeroPorData.cbegin(); s != semNumeroPorData.cend(); ++s)
        if (!porData.contains(s.key()) && desequilibrado(s.value()))
            grupos.append({s.key(), true, QString()});
    std::stable_sort(grupos.begin(), grupos.end(), [](const TGrupo& a, const TGrupo& b) { return a.data < b.data; });
    if (grupos.isEmpty())
        return true;
    // The entity's lines of the groups' dates by date and number, whatever their event and
    // class, followed through the renumbering (see below).
    QHash<QPair<QDate, QString>, QList<qint64>> porNumero;
    for (const TLinhaDoMes& l : std::as_const(m_mes.linhas))
        if (daEntidadeNoMes(l) && !l.seqNula && l.data >= grupos.first().data && l.data <= grupos.last().data)
            porNumero[{l.data, textoDoNumero(l)}].append(l.chave);
    QDate anterior;
    qint64 numero = 0;
    for (const TGrupo& g : std::as_const(grupos)) {
        if (!anterior.isValid() || g.data != anterior)
            numero = ProximoSeqSagres();
        anterior = g.data;
        const QString novo = QString::number(numero);
        // The entry without a number is matched as the empty text.
        QList<qint64> movidas = porNumero.take({g.data, g.nulo ? QString() : g.numero});
        std::sort(movidas.begin(), movidas.end());
        porNumero[{g.data, novo}].append(movidas);
        m_trava.Liberar();
        numerar(novo, movidas);
        m_trava.Restaurar();
    }
    return true;
}

void TDiarioTce::AgruparDesequilibrados5R006()
{
    passo(erroDiario(2), [this] {
        if (m_mes.valida && agruparDesequilibrados5R006DoMes())
            return;
        TComandoSql filtro;
        filtro << QStringLiteral(" WHERE ") << m_w << QStringLiteral(" AND A.UG = ") << ValorSql{m_entidade}
               << QStringLiteral(" AND A.EVENTO = '5.R.006'") << Particao(QStringLiteral("A"));
        // Both reads, the totals and the list of (date, entry) pairs, count a missing amount
        // as 0. Compared as NULL, a pair whose debits (or credits) are all missing would never
        // be listed: the two halves of a transfer kept as a debit-only and a credit-only entry
        // of one date would stay two unbalanced entries, although the totals counted them and
        // the file sends the missing amount as 0.00; whether a date's unbalanced entries become
        // one would hang on how the product stored a zero.
        const QString desequilibrio = QStringLiteral(" HAVING CAST(COALESCE(SUM(A.DEBIT), 0) AS DECIMAL(18,2)) <> "
                                                     "CAST(COALESCE(SUM(A.CREDI), 0) AS DECIMAL(18,2)) ");
        TComandoSql somas;
        somas << QStringLiteral("SELECT SUM(S.DEBITO), SUM(S.CREDITO) FROM (SELECT A.SEQ_SAGRES, "
                                "CAST(COALESCE(SUM(A.DEBIT), 0) AS DECIMAL(18,2)) AS DEBITO, "
                                "CAST(COALESCE(SUM(A.CREDI), 0) AS DECIMAL(18,2)) AS CREDITO FROM CONDIA_TCE A")
              << filtro << QStringLiteral(" GROUP BY 1") << desequilibrio << QStringLiteral(") S");
        const TResultadoConsulta t = m.Base().Consultar(somas.sql, somas.parametros);
        auto zero = [](const QVariant& v) {
            return v.isNull() || FormatarDecimalTexto(TextoDaColuna(v), 2) == QLatin1String("0.00");
        };
        if (t.linhas.isEmpty() || (zero(t.linhas.first().value(0)) && zero(t.linhas.first().value(1))))
            return;
        TComandoSql grupos;
        grupos << QStringLiteral("SELECT A.DATAE, A.SEQ_SAGRES FROM CONDIA_TCE A") << filtro
               << QStringLiteral(" GROUP BY 1, 2") << desequilibrio << QStringLiteral(" ORDER BY 1, 2");
        const TResultadoConsulta g = m.Base().Consultar(grupos.sql, grupos.parametros);
        if (g.linhas.isEmpty())
            return;
        // Each entry's lines of its date (of the entity, whatever their event) take a new
        // number, one per date. Found by "WHERE A.SEQ_SAGRES = ? AND A.DATAE = ? AND
        // A.UG = ?", every entry read its date's lines again, so a large city's month
        // cost its entries times its lines of a day; the lines of the entries' dates are
        // read once here, followed through the renumbering in memory (an entry's new
        // number may be a later entry's old one: its lines then move again, as they
        // did), and each entry's lines written by their keys, in the same order.
        // Lines by date and number; a line without a number, or an entry without a date,
        // matches none, as in SQL.
        QDate primeira, ultima;
        for (const QList<QVariant>& linha : g.linhas)
            if (const QDate d = linha.value(0).toDate(); d.isValid()) {
                primeira = !primeira.isValid() || d < primeira ? d : primeira;
                ultima = !ultima.isValid() || d > ultima ? d : ultima;
            }
        QHash<QPair<QDate, QString>, QList<qint64>> porNumero;
        if (primeira.isValid()) {
            TComandoSql linhasDasDatas;
            linhasDasDatas << QStringLiteral("SELECT A.PK_CONDIA_TCE, A.DATAE, A.SEQ_SAGRES FROM CONDIA_TCE A WHERE A.UG = ")
                           << ValorSql{m_entidade} << QStringLiteral(" AND A.DATAE BETWEEN ") << ValorSql{primeira}
                           << QStringLiteral(" AND ") << ValorSql{ultima} << Particao(QStringLiteral("A"));
            for (const QList<QVariant>& l : m.Base().Consultar(linhasDasDatas.sql, linhasDasDatas.parametros).linhas)
                if (!l.value(2).isNull())
                    porNumero[{l.value(1).toDate(), semBrancosFinais(TextoDaColuna(l.value(2)))}].append(
                        l.value(0).toLongLong());
        }
        QDate anterior;
        qint64 numero = 0;
        for (const QList<QVariant>& linha : g.linhas) {
            const QDate data = linha.value(0).toDate();
            if (!anterior.isValid() || data != anterior)
                numero = ProximoSeqSagres();
            anterior = data;
            // An entry without a number is matched as the empty text, as it always was.
            const QString novo = QString::number(numero);
            QList<qint64> movidas;
            if (data.isValid()) {
                movidas = porNumero.take({data, semBrancosFinais(TextoDaColuna(linha.value(1)))});
                porNumero[{data, novo}].append(movidas);
            }
            m_trava.Liberar();
            numerar(novo, movidas);
            m_trava.Restaurar();
        }
    });
}

void TDiarioTce::NumerarGruposClasse10()
{
    // The groups (AUTOMA without trailing blanks) with unnumbered lines, in AUTOMA's order,
    // and every class-'10' line of the entity's month of each group, which takes the group's
    // number whatever number it had, written by its key.
    QStringList grupos;
    QHash<QString, QList<qint64>> linhasDoGrupo;
    if (m_mes.valida) {
        // From the month's lines read before the repairs.
        QSet<QString> semNumero;
        for (const TLinhaDoMes& l : std::as_const(m_mes.linhas)) {
            if (!l.comAutoma || !daEntidadeNoMes(l))
                continue;
            const QString automa = m_mes.automa.value(l.chave);
            linhasDoGrupo[automa].append(l.chave);
            if (l.seqNula || (!l.seqEmTexto && l.seq == 0))
                semNumero.insert(automa);
        }
        grupos = semNumero.values();
        std::sort(grupos.begin(), grupos.end(), [](const QString& a, const QString& b) { return compararTexto(a, b) < 0; });
    } else {
        TComandoSql c;
        c << QStringLiteral("SELECT A.AUTOMA FROM CONDIA_TCE A WHERE A.UG = ") << ValorSql{m_entidade}
          << QStringLiteral(" AND A.IE = '10' AND ") << m_mw
          << QStringLiteral(" AND A.AUTOMA IS NOT NULL AND ((A.SEQ_SAGRES IS NULL) OR (A.SEQ_SAGRES = '0'))")
          << Particao(QStringLiteral("A")) << QStringLiteral(" GROUP BY 1 ORDER BY 1");
        passo(erroDiario(3), [&] {
            for (const QList<QVariant>& linha : m.Base().Consultar(c.sql, c.parametros).linhas)
                grupos << semBrancosFinais(TextoDaColuna(linha.value(0)));
        });
        if (grupos.isEmpty())
            return;
        // The month's class-'10' lines are read once by group: "WHERE ... A.AUTOMA = ?" read
        // the entity's month again for every group.
        passo(erroDiario(3), [&] {
            TComandoSql l;
            l << QStringLiteral("SELECT A.PK_CONDIA_TCE, A.AUTOMA FROM CONDIA_TCE A WHERE A.UG = ") << ValorSql{m_entidade}
              << QStringLiteral(" AND A.IE = '10' AND ") << m_mw << QStringLiteral(" AND A.AUTOMA IS NOT NULL")
              << Particao(QStringLiteral("A")) << QStringLiteral(" ORDER BY A.PK_CONDIA_TCE");
            for (const QList<QVariant>& linha : m.Base().Consultar(l.sql, l.parametros).linhas)
                linhasDoGrupo[semBrancosFinais(TextoDaColuna(linha.value(1)))].append(linha.value(0).toLongLong());
        });
    }
    for (int i = 0; i < grupos.size(); ++i) {
        passo(erroDiario(i + 1 == grupos.size() ? 4 : 3), [&] {
            m_trava.Liberar();
            const qint64 numero = ProximoSeqSagres();
            numerar(QString::number(numero), linhasDoGrupo.value(grupos.at(i)));
            m_trava.Restaurar();
        });
    }
}

namespace {

// The accounts of the fund groups, numbered per date and fund group: their first digits...
constexpr const char* PrefixosGrupoFonte[]
    = {"72111", "72112", "72113", "8211101", "8211102", "82112", "8211301", "8211302", "8211303", "82114"};
// ...as a condition on the line.
const QString ContasGrupoFonte = QStringLiteral(
    " (A.BALCO LIKE '72111%' OR A.BALCO LIKE '72112%' OR A.BALCO LIKE '72113%' OR A.BALCO LIKE '8211101%' "
    "OR A.BALCO LIKE '8211102%' OR A.BALCO LIKE '82112%' OR A.BALCO LIKE '8211301%' OR A.BALCO LIKE '8211302%' "
    "OR A.BALCO LIKE '8211303%' OR A.BALCO LIKE '82114%') ");
} // namespace

namespace {

std::optional<qint64> numeroDeDigitos(const QVariant& valor);

// Whether a line of the entity's month is of a monthly load's W (the class cast to a number,
// 3 to 29) and of pass 4 (class 13, fund group '1' or '3'); none for a class only the engine
// reads as a number, or refuses.
enum class TSelecaoPassagem { Fora, Selecao, SelecaoEClasse13 };
std::optional<TSelecaoPassagem> selecaoDaPassagem(const QVariant& classe, const QVariant& grupo)
{
    if (classe.isNull())
        return TSelecaoPassagem::Fora;
    const std::optional<qint64> n = numeroDeDigitos(classe);
    if (!n || *n > std::numeric_limits<qint32>::max() || semBrancosFinais(TextoDaColuna(classe)).trimmed().isEmpty())
        return std::nullopt;
    if (*n <= 2 || *n >= 30)
        return TSelecaoPassagem::Fora;
    if (*n == 13 && !grupo.isNull()) {
        const QString g = semBrancosFinais(TextoDaColuna(grupo));
        if (g == QLatin1String("1") || g == QLatin1String("3"))
            return TSelecaoPassagem::SelecaoEClasse13;
    }
    return TSelecaoPassagem::Selecao;
}

// Whether the line's account is a fund group's (1) or not (0), as ContasGrupoFonte asks it;
// none without account.
QVariant contaDeGrupoFonte(const QVariant& conta)
{
    if (conta.isNull())
        return {};
    const QString texto = TextoDaColuna(conta);
    for (const char* p : PrefixosGrupoFonte)
        if (texto.startsWith(QLatin1String(p)))
            return 1;
    return 0;
}

} // namespace

TDiarioTce::TCondicoesPassagens TDiarioTce::condicoesDasPassagens() const
{
    // Every line a pass may renumber: the load's lines of the entity (W) and the class-13
    // fund-group lines of groups 1 and 3 of the period (pass 4 takes them whatever W says;
    // in a monthly load they are W's).
    TCondicoesPassagens c;
    c.selecao << m_w << QStringLiteral(" AND A.UG = ") << ValorSql{m_entidade};
    c.classe13 << QStringLiteral("A.DATAE BETWEEN ") << ValorSql{m_inicio} << QStringLiteral(" AND ") << ValorSql{m_fim}
               << QStringLiteral(" AND CAST(A.IE AS INTEGER) = 13 AND A.FONGRUPO IN ('1','3')");
    if (m_mw.sql.isEmpty())
        c.onde << QStringLiteral("((") << c.selecao << QStringLiteral(") OR (") << c.classe13
               << QStringLiteral(" AND A.UG = ") << ValorSql{m_entidade}
               << QStringLiteral(" AND ") + ContasGrupoFonte + QStringLiteral("))");
    else
        c.onde << c.selecao;
    c.onde << Particao(QStringLiteral("A"));
    return c;
}

void TDiarioTce::acrescentarLinhaPassagem(TPassagens& p, qint64 chave, const QVariant& data, const QVariant& grupo,
                                          const QVariant& numero, const QVariant& debito, const QVariant& credito,
                                          const QVariant& contaDeGrupo, bool naSelecao, bool classe13) const
{
    TLinhaPassagem l;
    l.chave = chave;
    l.data = data.toDate();
    if (!grupo.isNull()) {
        const QString texto = semBrancosFinais(TextoDaColuna(grupo));
        auto it = p.indiceDosGrupos.constFind(texto);
        if (it == p.indiceDosGrupos.constEnd()) {
            it = p.indiceDosGrupos.insert(texto, static_cast<int>(p.grupos.size()));
            p.grupos.append(texto);
            p.ordemDoMotor = p.ordemDoMotor || semOrdemPropria(texto);
        }
        l.grupo = it.value();
    }
    const std::optional<qint64> n = numeroDeDigitos(numero);
    p.numerosDoMotor = p.numerosDoMotor || !n;
    l.numero = n.value_or(0);
    l.debito = debito.isNull() ? 0 : contabil::centavos(TextoDaColuna(debito));
    l.credito = credito.isNull() ? 0 : contabil::centavos(TextoDaColuna(credito));
    l.contaDeGrupo = contaDeGrupo.isNull() ? -1 : static_cast<signed char>(contaDeGrupo.toInt());
    l.naSelecao = naSelecao;
    l.classe13 = classe13;
    if (l.classe13) {
        l.textoNulo = numero.isNull();
        l.texto = semBrancosFinais(TextoDaColuna(numero));
    }
    p.linhas.append(l);
}

TDiarioTce::TPassagens TDiarioTce::linhasDasPassagens()
{
    // The passes' lines read once for all of them. What each pass asks of a line the engine
    // answers here, as the passes' conditions ask it: whether the line is W's, whether its
    // account is a fund group's (neither for a line without account) and whether it is of
    // pass 4. Each pass once read its groups, their totals and its lines anew.
    const TCondicoesPassagens condicoes = condicoesDasPassagens();
    TComandoSql c;
    c << QStringLiteral("SELECT A.PK_CONDIA_TCE, A.DATAE, A.FONGRUPO, A.SEQ_SAGRES, A.DEBIT, A.CREDI, CASE WHEN ")
             + ContasGrupoFonte + QStringLiteral(" THEN 1 WHEN NOT ") + ContasGrupoFonte + QStringLiteral(" THEN 0 END, ");
    if (m_mw.sql.isEmpty())
        c << QStringLiteral("CASE WHEN ") << condicoes.selecao << QStringLiteral(" THEN 1 ELSE 0 END");
    else
        c << QStringLiteral("1");
    c << QStringLiteral(", CASE WHEN ") << condicoes.classe13
      << QStringLiteral(" THEN 1 ELSE 0 END FROM CONDIA_TCE A WHERE ") << condicoes.onde;
    TPassagens p;
    const std::unique_ptr<ICursorConsulta> cursor = m.Base().Percorrer(c.sql, c.parametros);
    QList<QVariant> linha;
    while (cursor->Proxima(linha))
        acrescentarLinhaPassagem(p, linha.value(0).toLongLong(), linha.value(1), linha.value(2), linha.value(3),
                                 linha.value(4), linha.value(5), linha.value(6), linha.value(7).toInt() == 1,
                                 linha.value(8).toInt() == 1);
    concluirPassagens(p, condicoes.onde);
    return p;
}

void TDiarioTce::concluirPassagens(TPassagens& p, const TComandoSql& onde)
{
    std::sort(p.linhas.begin(), p.linhas.end(),
              [](const TLinhaPassagem& a, const TLinhaPassagem& b) { return a.chave < b.chave; });
    // A number of other text than digits between blanks ("+12", "1e2"): the engine reads
    // every line's (and refuses what it cannot read), as the passes' queries did.
    if (p.numerosDoMotor) {
        TComandoSql n;
        n << QStringLiteral("SELECT A.PK_CONDIA_TCE, ") + SeqSagresNumerico(QStringLiteral("A"))
                 + QStringLiteral(" FROM CONDIA_TCE A WHERE ")
          << onde;
        QHash<qint64, qint64> numeros;
        for (const QList<QVariant>& l : m.Base().Consultar(n.sql, n.parametros).linhas)
            numeros.insert(l.value(0).toLongLong(), l.value(1).toLongLong());
        for (TLinhaPassagem& l : p.linhas)
            l.numero = numeros.value(l.chave);
    }
    // The fund groups in the order the engine sorts them: by their characters, or, with one
    // outside printable ASCII, as the engine gives them.
    p.ordemDosGrupos.resize(p.grupos.size());
    QList<int> ordem(p.grupos.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    if (p.ordemDoMotor) {
        TComandoSql g;
        g << QStringLiteral("SELECT A.FONGRUPO FROM CONDIA_TCE A WHERE ") << onde
          << QStringLiteral(" AND A.FONGRUPO IS NOT NULL GROUP BY 1 ORDER BY 1");
        ordem.clear();
        for (const QList<QVariant>& l : m.Base().Consultar(g.sql, g.parametros).linhas)
            ordem.append(p.indiceDosGrupos.value(semBrancosFinais(TextoDaColuna(l.value(0)))));
    } else {
        std::sort(ordem.begin(), ordem.end(),
                  [&p](int a, int b) { return compararTexto(p.grupos.at(a), p.grupos.at(b)) < 0; });
    }
    for (int i = 0; i < ordem.size(); ++i)
        p.ordemDosGrupos[ordem.at(i)] = i;
    p.indiceDosGrupos = {};
}

void TDiarioTce::passagem(TPassagens& p, const std::function<bool(const TLinhaPassagem&)>& onde, bool porGrupo,
                          bool soDesequilibrados, TLinhasDoGrupo escolha)
{
    // The groups of the lines (date, fund group, number), with their totals; without
    // `porGrupo` every line is of the one group '' (a group of its own, not the lines'
    // fund group).
    struct TGrupo
    {
        QDate data;
        int grupo = -1;
        qint64 numero = 0;
        qint64 debito = 0, credito = 0;
    };
    const int semGrupo = -2;
    QHash<std::pair<std::pair<qint64, int>, qint64>, qsizetype> indice;
    QList<TGrupo> grupos;
    // The lines of each date (and fund group) a group takes, compared without trailing blanks:
    // "A.DATAE = ?" and "A.FONGRUPO = ?" never take a NULL, and the group of no fund group
    // reads as '' (it takes the lines of the empty group).
    QHash<std::pair<qint64, int>, QList<qsizetype>> linhasDoGrupo;
    const auto diaDe = [](const QDate& d) { return d.isValid() ? d.toJulianDay() : std::numeric_limits<qint64>::min(); };
    for (qsizetype i = 0; i < p.linhas.size(); ++i) {
        const TLinhaPassagem& l = p.linhas.at(i);
        if (!onde(l))
            continue;
        const int grupo = porGrupo ? l.grupo : semGrupo;
        const std::pair<std::pair<qint64, int>, qint64> chave{{diaDe(l.data), grupo}, l.numero};
        auto it = indice.constFind(chave);
        if (it == indice.constEnd()) {
            it = indice.insert(chave, grupos.size());
            grupos.append({l.data, grupo, l.numero});
        }
        grupos[it.value()].debito += l.debito;
        grupos[it.value()].credito += l.credito;
        if (l.data.isValid() && !(porGrupo && l.grupo < 0))
            linhasDoGrupo[{l.data.toJulianDay(), grupo}].append(i);
    }
    if (soDesequilibrados) {
        grupos.removeIf([](const TGrupo& g) { return g.debito == g.credito; });
        // They run when their debits or their credits sum to other than zero.
        qint64 debitos = 0, creditos = 0;
        for (const TGrupo& g : std::as_const(grupos)) {
            debitos += g.debito;
            creditos += g.credito;
        }
        if (debitos == 0 && creditos == 0)
            return;
    }
    if (grupos.isEmpty())
        return;
    // In the order of the key (no date first, no fund group first) and the number.
    const auto ordemDoGrupo = [&p](int g) { return g < 0 ? g : p.ordemDosGrupos.at(g); };
    std::sort(grupos.begin(), grupos.end(), [&](const TGrupo& a, const TGrupo& b) {
        if (diaDe(a.data) != diaDe(b.data))
            return diaDe(a.data) < diaDe(b.data);
        if (a.grupo != b.grupo)
            return ordemDoGrupo(a.grupo) < ordemDoGrupo(b.grupo);
        return a.numero < b.numero;
    });
    // A group of no fund group and one of the empty group read as the same key.
    const auto grupoLido = [&p](int g) { return g >= 0 && p.grupos.at(g).isEmpty() ? -1 : g; };
    std::optional<std::pair<qint64, int>> anterior;
    qint64 numero = 0;
    QSet<qsizetype> numeradas;
    for (const TGrupo& g : std::as_const(grupos)) {
        const std::pair<qint64, int> chave{diaDe(g.data), grupoLido(g.grupo)};
        if (!anterior || chave != *anterior)
            numero = ProximoSeqSagres();
        anterior = chave;
        if (!g.data.isValid())
            continue;
        const int alvo = g.grupo == -1 ? static_cast<int>(p.grupos.indexOf(QString())) : g.grupo;
        if (alvo == -1)
            continue;
        for (qsizetype i : linhasDoGrupo.value({g.data.toJulianDay(), alvo})) {
            TLinhaPassagem& l = p.linhas[i];
            if ((escolha == TLinhasDoGrupo::SemNumero && l.numero != 0)
                || (escolha == TLinhasDoGrupo::DoNumeroAntigo && l.numero != g.numero))
                continue;
            l.numero = numero;
            numeradas.insert(i);
        }
    }
    if (numeradas.isEmpty())
        return;
    // The new number of each date (and fund group) whose lines moved.
    QMap<qint64, QList<qint64>> porNumero;
    QMap<std::pair<qint64, QString>, qint64> numeroDaChave;
    QList<qsizetype> ordem = numeradas.values();
    std::sort(ordem.begin(), ordem.end());
    for (qsizetype i : ordem) {
        TLinhaPassagem& l = p.linhas[i];
        porNumero[l.numero].append(l.chave);
        numeroDaChave.insert({l.data.toJulianDay(), porGrupo ? p.grupos.at(l.grupo) : QString()}, l.numero);
        l.textoNulo = false;
        l.texto = QString::number(l.numero);
    }
    // The lines moved, written by their keys, each taking the new number of its date (and
    // fund group): a statement for as many lines as one text of keys holds (escreverPorChaves),
    // whatever their numbers, rather than one for each number; a few hundred dates (and fund
    // groups) a statement, so that the statement stays within what the engine takes.
    constexpr qsizetype ChavesPorComando = 200;
    const auto escrever = [&](const QList<qint64>& linhas, const QMap<std::pair<qint64, QString>, qint64>& chaves) {
        TComandoSql u;
        u << QStringLiteral("UPDATE CONDIA_TCE A SET A.SEQ_SAGRES = CASE");
        for (auto it = chaves.cbegin(); it != chaves.cend(); ++it) {
            u << QStringLiteral(" WHEN A.DATAE = ") << ValorSql{QDate::fromJulianDay(it.key().first)};
            if (porGrupo)
                u << QStringLiteral(" AND A.FONGRUPO = ") << ValorSql{it.key().second};
            u << QStringLiteral(" THEN CAST(") << ValorSql{QString::number(it.value())} << QStringLiteral(" AS VARCHAR(20))");
        }
        u << QStringLiteral(" ELSE A.SEQ_SAGRES END");
        TComandoSql particao;
        particao << Particao(QStringLiteral("A"));
        escreverPorChaves(m.Base(), u, linhas, particao);
    };
    m_trava.Liberar();
    QList<qint64> linhas;
    QMap<std::pair<qint64, QString>, qint64> chaves;
    for (qsizetype i : ordem) {
        const TLinhaPassagem& l = p.linhas.at(i);
        const std::pair<qint64, QString> chave{l.data.toJulianDay(), porGrupo ? p.grupos.at(l.grupo) : QString()};
        if (!chaves.contains(chave) && chaves.size() == ChavesPorComando) {
            escrever(linhas, chaves);
            linhas.clear();
            chaves.clear();
        }
        chaves.insert(chave, numeroDaChave.value(chave));
        linhas.append(l.chave);
    }
    escrever(linhas, chaves);
    m_trava.Restaurar();
    for (auto it = porNumero.constBegin(); it != porNumero.constEnd(); ++it)
        numerar(QString::number(it.key()), it.value(), true);
}

void TDiarioTce::NumerarPassagens()
{
    passo(erroDiario(1), [this] {
        // The lines read with the month's before the repairs, where nothing has been written
        // since; else read here.
        std::optional<TPassagens> lidas = std::exchange(m_passagensDoMes, std::nullopt);
        TPassagens p = lidas ? std::move(*lidas) : linhasDasPassagens();
        lidas.reset();
        const auto foraDosGrupos = [](const TLinhaPassagem& l) { return l.naSelecao && l.contaDeGrupo == 0; };
        const auto dosGrupos = [](const TLinhaPassagem& l) { return l.naSelecao && l.contaDeGrupo == 1; };
        // 1. The unnumbered lines outside the fund groups, per date.
        passagem(
            p, [&](const TLinhaPassagem& l) { return foraDosGrupos(l) && l.numero == 0; }, false, false,
            TLinhasDoGrupo::SemNumero);
        // 2. The unnumbered fund-group lines, per date and fund group.
        passagem(
            p, [&](const TLinhaPassagem& l) { return dosGrupos(l) && l.numero == 0; }, true, false, TLinhasDoGrupo::SemNumero);
        // 3. The unbalanced entries outside the fund groups, per date.
        passagem(p, foraDosGrupos, false, true, TLinhasDoGrupo::DoNumeroAntigo);
        // 4. The class-13 fund-group lines of groups 1 and 3 of the period, when they
        // carry fewer than two numbers (their texts told apart as the engine compares
        // them): one number per date and group, whatever their number.
        const auto classe13 = [](const TLinhaPassagem& l) { return l.classe13 && l.contaDeGrupo == 1; };
        QSet<QString> numeros;
        for (const TLinhaPassagem& l : std::as_const(p.linhas))
            if (classe13(l) && !l.textoNulo)
                numeros.insert(l.texto);
        if (numeros.size() < 2)
            passagem(p, classe13, true, false, TLinhasDoGrupo::Todas);
        // 5. The unbalanced fund-group entries, per date and fund group.
        passagem(p, dosGrupos, true, true, TLinhasDoGrupo::DoNumeroAntigo);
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

namespace {

// An entry number as SeqSagresNumerico reads it, for a text of digits between blanks (or
// blanks alone, or none: 0); none for any other text, which only the engine's conversion
// reads as it does ("+12", "1e2" and "12.4" are 12, 100 and 12; others it refuses).
std::optional<qint64> numeroDeDigitos(const QVariant& valor)
{
    if (valor.isNull())
        return 0;
    const QString texto = TextoDaColuna(valor);
    qsizetype inicio = 0, fim = texto.size();
    while (inicio < fim && texto.at(inicio) == QLatin1Char(' '))
        ++inicio;
    while (fim > inicio && texto.at(fim - 1) == QLatin1Char(' '))
        --fim;
    if (fim - inicio > 18)
        return std::nullopt;
    qint64 n = 0;
    for (qsizetype i = inicio; i < fim; ++i) {
        const QChar c = texto.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// A text that is a number as QString::number writes it (1 to 18 digits, none a zero
// before the others); none for any other text.
std::optional<qint64> numeroProprio(const QString& texto)
{
    const qsizetype n = texto.size();
    if (n < 1 || n > 18 || (n > 1 && texto.at(0) == QLatin1Char('0')))
        return std::nullopt;
    qint64 v = 0;
    for (const QChar c : texto) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

} // namespace

TNumerosDasLinhas TDiarioTce::numerosDasLinhas(bool soAlteradas)
{
    const QString numero = SeqSagresNumerico(QStringLiteral("A"));
    const bool comMarca = temMarcaEnviado();
    // Every entity's: an entry may hold lines of several, and one whose lines of another
    // entity stay behind has changed.
    TComandoSql onde;
    // A monthly load's condition is its month and more, so the lines are the month's. Without
    // an index on the date alone "DATAE BETWEEN" walked every line of the year of every entity,
    // twice a run; named with each entity the ledger holds (and those without one) the month
    // is read on the (UG, DATAE) index: the same lines.
    const auto comEntidades = [&onde](const QVariantList& ugs) {
        onde << QStringLiteral("(A.UG IS NULL");
        if (!ugs.isEmpty()) {
            onde << QStringLiteral(" OR A.UG IN (");
            for (qsizetype i = 0; i < ugs.size(); ++i)
                onde << (i > 0 ? QStringLiteral(", ") : QString()) << ValorSql{ugs.at(i)};
            onde << QStringLiteral(")");
        }
        onde << QStringLiteral(") AND A.DATAE BETWEEN ");
    };
    const std::optional<QVariantList> entidades = m_mw.sql.isEmpty() ? std::nullopt : entidadesDoLivro(m.Base());
    if (entidades) {
        comEntidades(*entidades);
        onde << ValorSql{m_inicio} << QStringLiteral(" AND ") << ValorSql{m_fim};
        // The entity, date and partition of a line are never written by the repairs: a line
        // read before them is read after them, and one this transaction has not written
        // (its record version is an older transaction's) has the number it had. Only the
        // lines written are read again, their numbers worked out only for them.
        if (soAlteradas)
            onde << QStringLiteral(" AND A.RDB$RECORD_VERSION = CURRENT_TRANSACTION");
    } else {
        // The initial load's lines fall on the opening lines' days or in the period: the
        // same lines, read on the (UG, DATAE) index over the days from the first to the last.
        if (m_datasAbertura)
            if (const std::optional<QVariantList> ugs = entidadesDoLivro(m.Base())) {
                comEntidades(*ugs);
                onde << ValorSql{std::min(m_datasAbertura->first, m_inicio)} << QStringLiteral(" AND ")
                     << ValorSql{std::max(m_datasAbertura->second, m_fim)} << QStringLiteral(" AND ");
            }
        onde << QStringLiteral("((") << m_w << QStringLiteral(") OR (A.DATAE BETWEEN ") << ValorSql{m_inicio}
             << QStringLiteral(" AND ") << ValorSql{m_fim} << QStringLiteral("))");
    }
    onde << Particao(QStringLiteral("A"));
    TNumerosDasLinhas n;
    n.soAlteradas = soAlteradas && entidades.has_value();
    const auto guardar = [&n](qint64 chave, qint64 seq, bool enviado) {
        n.numeros.insert(chave, seq);
        if (enviado && seq != 0)
            n.enviados.insert(seq);
    };
    // The numbers and sent marks as the ledger keeps them, each read here as the engine
    // reads it (SeqSagresNumerico) while every text is digits between blanks.
    TComandoSql textos;
    textos << QStringLiteral("SELECT A.PK_CONDIA_TCE, A.SEQ_SAGRES, ")
                  + (comMarca ? QStringLiteral("A.SEQ_SAGRES_ENVIADO") : QStringLiteral("CAST(NULL AS VARCHAR(1))"))
                  + QStringLiteral(" FROM CONDIA_TCE A WHERE ")
           << onde;
    bool todos = true;
    const auto lerLinha = [&](const QList<QVariant>& linha) {
        if (!todos)
            return;
        const std::optional<qint64> seq = numeroDeDigitos(ColunaDe(linha, 1));
        const std::optional<qint64> enviado = numeroDeDigitos(ColunaDe(linha, 2));
        if (!seq || !enviado) {
            todos = false;
            return;
        }
        guardar(linha.value(0).toLongLong(), *seq, comMarca && *enviado == *seq);
    };
    // Before the repairs of one entity's month the same read keeps the month's lines for them
    // (m_mes).
    if (entidades && !soAlteradas && m_entidade != 0 && contabil::leituraUnicaDoMes()) {
        guardarLinhasDoMes(onde, lerLinha);
    } else {
        const TResultadoConsulta lidos = m.Base().Consultar(textos.sql, textos.parametros);
        n.numeros.reserve(lidos.linhas.size());
        for (const QList<QVariant>& linha : lidos.linhas)
            lerLinha(linha);
    }
    if (todos)
        return n;
    // Any other text: the engine works every line's number out (and refuses what it
    // cannot read), as the other steps read them.
    n.numeros.clear();
    n.enviados.clear();
    TComandoSql c;
    c << QStringLiteral("SELECT A.PK_CONDIA_TCE, ") + numero + QStringLiteral(", ")
             + (comMarca ? QStringLiteral("CASE WHEN CAST(COALESCE(NULLIF(TRIM(A.SEQ_SAGRES_ENVIADO), ''), '0') AS BIGINT) = ")
                               + numero + QStringLiteral(" THEN 1 ELSE 0 END")
                         : QStringLiteral("0"))
             + QStringLiteral(" FROM CONDIA_TCE A WHERE ")
      << onde;
    for (const QList<QVariant>& linha : m.Base().Consultar(c.sql, c.parametros).linhas)
        guardar(linha.value(0).toLongLong(), linha.value(1).toLongLong(), linha.value(2).toInt() == 1);
    return n;
}

namespace {

// The combined read refused by the engine: the month is read again alone.
struct TLeituraCombinadaRecusada
{};

// An account's text that every collation compares as its characters: digits, points,
// dashes and blanks (a line whose account the program finds in no chart row, and whose
// text is not such, may be equal to one only as the engine compares).
bool contaSimples(const QString& t)
{
    return std::all_of(t.cbegin(), t.cend(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('-')
               || c == QLatin1Char(' ');
    });
}

bool soAscii(const QString& t)
{
    return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

struct TDiarioTce::TArquivoGuardado
{
    TColunasDoArquivo pedido;
    bool lido = false;  // the combined read has been sent
    bool valido = true; // every row of the file is kept, each as the main query gives it
    // The chart rows by account (without trailing blanks) and partition: the first one's
    // TAG and ESPECIFIC (where an account has more, the lines leave the file to the query).
    QHash<QPair<QString, qint64>, std::pair<QVariant, QVariant>> plano;
    QHash<QPair<QString, qint64>, int> linhasPlano;
    bool planoSimples = true; // every account and tag of the chart is plain ASCII
    // The entity's rows by partition (C.DB): COD_TCE, and how many there are.
    QHash<qint64, QVariant> entidade;
    QHash<qint64, int> linhasEntidade;
    // Where the main query's columns begin in the combined read, how many there are, and
    // the columns the read fills or orders by among them.
    int inicio = -1, quantas = 0;
    int cTag = -1, cEspecific = -1, cCodTce = -1, cDot = -1, cDotCategoria = -1, cSeq = -1, cSequencia = -1, cReceita = -1;
    // The file's columns the month's read fills in (their place, the month's column): those the
    // combined read does not ask twice come empty.
    QList<std::pair<int, int>> copias;
    QStringList colunas;
    QSet<QPair<QString, qint64>> receitas; // (code without trailing blanks, partition) of W's lines
    TLinhasEmArquivo arquivo;
    // While the repairs look at the month, each kept row's line follows its number in m_mes
    // (TLinhaDoMes::posicao); then the kept lines, each with its number and place.
    bool convertida = false;
    QList<TLinhaGuardada> linhas;
    QStringList listaTextos;
    QHash<qint64, QString> textos; // a number the repairs wrote as other text than its digits
};

void TDiarioTce::GuardarLinhasDoArquivo(TColunasDoArquivo colunas)
{
    if (!contabil::leituraUnicaDoMes())
        return;
    m_arquivo = std::make_shared<TArquivoGuardado>();
    m_arquivo->pedido = std::move(colunas);
}

void TDiarioTce::soltarLinhasGuardadas()
{
    if (m_arquivo)
        m_arquivo->valido = false;
}

void TDiarioTce::guardarLinhaDoPlano(const QPair<QString, qint64>& chave, const QList<QVariant>& b)
{
    TArquivoGuardado& a = *m_arquivo;
    if (!a.plano.contains(chave))
        a.plano.insert(chave, {b.value(2), b.value(3)});
    ++a.linhasPlano[chave];
    a.planoSimples = a.planoSimples && soAscii(chave.first) && soAscii(TextoDaColuna(b.value(2)));
}

void TDiarioTce::prepararLinhasDoArquivo(TComandoSql& consulta)
{
    TArquivoGuardado& a = *m_arquivo;
    // The entity's rows of the partition, as the main query's join finds them.
    TComandoSql e;
    e << QStringLiteral("SELECT C.DB, C.COD_TCE FROM TABEMPRESA C WHERE C.EMPRESA = ") << ValorSql{m_entidade}
      << Particao(QStringLiteral("C"));
    for (const QList<QVariant>& linha : m.Base().Consultar(e.sql, e.parametros).linhas) {
        if (linha.value(0).isNull())
            continue;
        const qint64 db = linha.value(0).toLongLong();
        if (!a.entidade.contains(db))
            a.entidade.insert(db, linha.value(1));
        ++a.linhasEntidade[db];
    }
    // Whether the line is one of the file's, as W (with what EstenderCondicao adds) asks it
    // on the line alone, asked of the entity's lines only (another entity's class is never
    // cast); then the file's columns.
    // 1: of W and what EstenderCondicao adds; 2: of W alone (the revenue-code check's).
    consulta << QStringLiteral(", CASE WHEN A.UG = ") << ValorSql{m_entidade} << QStringLiteral(" THEN CASE WHEN ")
             << m_wLinha << QStringLiteral(" THEN CASE WHEN 1 = 1") << extensaoDaLinha(a.pedido.nivelDetalha)
             << QStringLiteral(" THEN 1 ELSE 2 END ELSE 0 END ELSE 0 END AS NA_SELECAO_DO_ARQUIVO, ") << a.pedido.colunas;
}

void TDiarioTce::colunasDoArquivo(const QStringList& colunas, int primeiraColuna)
{
    // The main query's columns follow the line's mark; the category's cut comes last.
    TArquivoGuardado& a = *m_arquivo;
    a.inicio = primeiraColuna + 1;
    a.quantas = static_cast<int>(colunas.size()) - a.inicio - (a.pedido.comCategoria ? 1 : 0);
    a.colunas = colunas.mid(a.inicio, a.quantas);
    const auto coluna = [&a](const char* nome) { return IndiceDaColuna(a.colunas, QString::fromLatin1(nome)); };
    a.cTag = coluna("TAG");
    a.cEspecific = coluna("ESPECIFIC");
    a.cCodTce = coluna("COD_TCE_ENTIDADE");
    a.cDot = coluna("DOT_DEPOIS_PROJETO");
    a.cSeq = coluna("SEQ_SAGRES");
    a.cSequencia = coluna("SEQUENCIA");
    a.cReceita = coluna("ESPRC_CODIGO");
    // The line's own columns asked empty, each filled in from the column of the month's read
    // that has it.
    const QHash<QString, int> doMes{{QStringLiteral("PK_LINHA"), 0},     {QStringLiteral("EMPRESA"), 3},
                                    {QStringLiteral("MCC_DATA"), 4},     {QStringLiteral("IE"), 5},
                                    {QStringLiteral("ECTCE_CODIGO"), 9}, {QStringLiteral("DB_LINHA"), 10},
                                    {QStringLiteral("EVENTO"), 11}};
    a.copias.clear();
    for (const QString& nome : std::as_const(a.pedido.daLinha)) {
        const int i = IndiceDaColuna(a.colunas, nome);
        if (i < 0 || !doMes.contains(nome))
            throw ErroGeracao(QStringLiteral("A leitura do mês não trouxe as colunas do diário."));
        a.copias.append({i, doMes.value(nome)});
    }
    a.cDotCategoria = a.pedido.comCategoria ? static_cast<int>(colunas.size()) - 1 : -1;
    if (a.quantas <= 0 || a.cTag < 0 || a.cEspecific < 0 || a.cCodTce < 0 || a.cDot < 0 || a.cSeq < 0 || a.cSequencia < 0
        || a.cReceita < 0)
        throw ErroGeracao(QStringLiteral("A leitura do mês não trouxe as colunas do diário."));
}

qint32 TDiarioTce::guardarLinhaDoArquivo(const QList<QVariant>& linha, int primeiraColuna, TLinhaDoMes& l)
{
    TArquivoGuardado& a = *m_arquivo;
    const qint64 marca = linha.value(primeiraColuna).toLongLong();
    if (marca == 0)
        return -1;
    // The revenue codes of W's lines (without the codes of '9999').
    if (const QVariant& receita = linha.value(a.inicio + a.cReceita); !receita.isNull()) {
        const QString codigo = TextoDaColuna(receita);
        if (!codigo.startsWith(QLatin1String("9999")) && !ColunaDe(linha, 10).isNull())
            a.receitas.insert({semBrancosFinais(codigo), ColunaDe(linha, 10).toLongLong()});
    }
    if (marca != 1 || !a.valido)
        return -1;
    // The line's chart row and entity row, as the main query's inner joins find them: none,
    // and the line is not in the file; more than one, and only the engine's order tells
    // the rows apart.
    const QVariant& conta = ColunaDe(linha, 9); // the month's read: A.BALCO, A.DB
    const QVariant& db = ColunaDe(linha, 10);
    if (conta.isNull() || db.isNull())
        return -1;
    const QPair<QString, qint64> chavePlano{semBrancosFinais(TextoDaColuna(conta)), db.toLongLong()};
    const int noPlano = a.linhasPlano.value(chavePlano);
    if (noPlano == 0) {
        if (!a.planoSimples || !contaSimples(chavePlano.first))
            a.valido = false;
        return -1;
    }
    const int naEntidade = a.linhasEntidade.value(chavePlano.second);
    if (naEntidade == 0)
        return -1;
    if (noPlano > 1 || naEntidade > 1 || !a.planoSimples) {
        a.valido = false;
        return -1;
    }
    QList<QVariant> r = linha.mid(a.inicio, a.quantas);
    for (const auto& [coluna, doMes] : std::as_const(a.copias))
        r[coluna] = linha.at(doMes);
    const std::pair<QVariant, QVariant>& b = a.plano[chavePlano];
    r[a.cTag] = b.first;
    r[a.cEspecific] = b.second;
    r[a.cCodTce] = a.entidade.value(chavePlano.second);
    if (a.pedido.comCategoria) {
        static const QSet<QString> tagsDoElemento{QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("40"),
                                                  QStringLiteral("70"), QStringLiteral("71"), QStringLiteral("83")};
        if (!b.first.isNull() && tagsDoElemento.contains(semBrancosFinais(TextoDaColuna(b.first))))
            r[a.cDot] = linha.value(a.cDotCategoria);
    }
    const QVariant& sequencia = r.at(a.cSequencia);
    const qsizetype posicao = a.arquivo.Guardar(r);
    if (posicao < 0 || posicao > std::numeric_limits<qint32>::max()) {
        a.valido = false;
        return -1;
    }
    l.sequenciaNula = sequencia.isNull();
    l.sequencia = static_cast<qint32>(sequencia.toLongLong());
    return static_cast<qint32>(posicao);
}

void TDiarioTce::concluirLinhasDoArquivo()
{
    TArquivoGuardado& a = *m_arquivo;
    // Only the places stay; the chart and entity rows served the read.
    a.plano = {};
    a.linhasPlano = {};
    a.entidade = {};
    a.linhasEntidade = {};
    if (!a.valido)
        m_arquivo.reset();
}

void TDiarioTce::converterLinhasGuardadas()
{
    if (!m_arquivo)
        return;
    TArquivoGuardado& a = *m_arquivo;
    if (!a.valido || a.convertida || !a.lido)
        return;
    a.convertida = true;
    // Each kept line with its number as the main query orders it (SeqSagresNumerico of the
    // text its line has now) and, where a repair wrote it, the text written.
    a.linhas.reserve(a.arquivo.Quantas());
    for (const TLinhaDoMes& l : std::as_const(m_mes.linhas)) {
        if (l.posicao < 0)
            continue;
        TLinhaGuardada g;
        g.posicao = l.posicao;
        g.sequencia = l.sequencia;
        g.sequenciaNula = l.sequenciaNula;
        if (l.seqNula) {
            g.numero = 0;
        } else if (!l.seqEmTexto) {
            g.numero = l.seq;
        } else {
            const std::optional<qint64> n = numeroDeDigitos(QVariant(m_mes.seqTexto.value(l.chave)));
            g.numeroIncerto = !n;
            g.numero = n.value_or(0);
        }
        if (l.renumerada) {
            if (const auto t = a.textos.constFind(l.chave); t != a.textos.cend()) {
                g.texto = static_cast<qint32>(a.listaTextos.size());
                a.listaTextos << *t;
            } else {
                g.texto = -2;
            }
        }
        a.linhas.append(g);
    }
    a.textos = {};
    // Every kept row is a line of the month (a key twice: only the engine's order tells).
    if (a.linhas.size() != a.arquivo.Quantas())
        a.valido = false;
}

void TDiarioTce::renumerarLinhasGuardadas(const QString& numero, const QList<qint64>& linhas)
{
    TArquivoGuardado& a = *m_arquivo;
    if (!a.lido || !a.valido)
        return;
    // Once the month's lines are gone the kept lines are no longer found by key.
    if (a.convertida) {
        a.valido = false;
        return;
    }
    // The text written, where it is not the number's own digits (m_mes keeps it without its
    // trailing blanks).
    const std::optional<qint64> digitos = numeroDeDigitos(QVariant(numero));
    const bool texto = !digitos || QString::number(*digitos) != numero;
    for (const qint64 chave : linhas) {
        if (texto)
            a.textos.insert(chave, numero);
        else
            a.textos.remove(chave);
    }
}

void TDiarioTce::fecharLacunasGuardadas()
{
    if (!m_arquivo)
        return;
    TArquivoGuardado& a = *m_arquivo;
    if (!a.convertida)
        a.valido = false;
    if (!a.valido || a.linhas.isEmpty())
        return;
    // RenumerarSequencial's statement over the file's lines: with no number below 0, where the
    // numbers do not run without a gap, a numbered line takes the least number other than 0
    // plus the rank of its own among the distinct numbers (0 ranking first where there are
    // unnumbered lines) less that least number's rank, an unnumbered one 0; a line without
    // SEQUENCIA is not reached. A number below 0 is walked line by line: only the engine's
    // order tells.
    QList<qint64> numeros;
    numeros.reserve(a.linhas.size());
    for (const TLinhaGuardada& l : std::as_const(a.linhas)) {
        if (l.numeroIncerto) {
            a.valido = false;
            return;
        }
        numeros.append(l.numero);
    }
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    const qint64 menor = numeros.first(), maior = numeros.last();
    if (menor < 0) {
        a.valido = false;
        return;
    }
    if (maior - menor + 1 == numeros.size())
        return;
    const qint64 primeiro = menor == 0 ? numeros.value(1) : menor;
    for (TLinhaGuardada& l : a.linhas) {
        if (l.sequenciaNula)
            continue;
        const qint64 ordem = std::lower_bound(numeros.cbegin(), numeros.cend(), l.numero) - numeros.cbegin() + 1;
        l.numero = l.numero == 0 ? 0 : primeiro - (menor == 0 ? 2 : 1) + ordem;
        l.texto = -2;
    }
}

namespace {

// The kept rows of the journal's file in the main query's order (`Linha`: the kept line,
// its place and number), each with the number the repairs left on its line.
template <class Linha>
class TCursorLinhasGuardadas final : public ICursorConsulta
{
public:
    TCursorLinhasGuardadas(std::shared_ptr<void> dono, TLinhasEmArquivo& arquivo, QStringList colunas, int cSeq,
                           QList<Linha> ordem, QStringList textos)
        : m_dono(std::move(dono)), m_arquivo(arquivo), m_colunas(std::move(colunas)), m_cSeq(cSeq),
          m_ordem(std::move(ordem)), m_textos(std::move(textos))
    {
    }
    const QStringList& Colunas() const override { return m_colunas; }
    bool Proxima(QList<QVariant>& linha) override
    {
        if (m_proxima >= m_ordem.size()) {
            // The kept rows and their order go with the last row, the file's other steps
            // still to come.
            m_dono.reset();
            m_ordem = {};
            m_textos = {};
            m_proxima = 0;
#if defined(__GLIBC__)
            // What the month took while the journal was written goes back to the system
            // before the run's next files: the allocator keeps freed memory otherwise.
            malloc_trim(0);
#endif
            return false;
        }
        const Linha& o = m_ordem.at(m_proxima++);
        if (!m_arquivo.Ler(o.posicao, linha))
            throw ErroGeracao(QStringLiteral("Não foi possível ler de volta as linhas do diário guardadas no arquivo "
                                             "temporário da geração. Verifique o espaço livre na pasta temporária e gere "
                                             "os arquivos novamente."));
        if (o.texto == -2)
            linha[m_cSeq] = QVariant(QString::number(o.numero));
        else if (o.texto >= 0)
            linha[m_cSeq] = QVariant(m_textos.at(o.texto));
        return true;
    }

private:
    std::shared_ptr<void> m_dono;
    TLinhasEmArquivo& m_arquivo;
    QStringList m_colunas;
    int m_cSeq;
    QList<Linha> m_ordem;
    QStringList m_textos;
    qsizetype m_proxima = 0;
};

} // namespace

std::unique_ptr<ICursorConsulta> TDiarioTce::LinhasGuardadasDoArquivo()
{
    const std::shared_ptr<TArquivoGuardado> a = std::exchange(m_arquivo, nullptr);
    if (!a || !a->lido || !a->valido || !a->convertida || !a->arquivo.Valida())
        return nullptr;
    // ORDER BY SeqSagresNumerico, A.SEQUENCIA: NULL first; two rows of one place in that
    // order, or a number only the engine reads, leave the order to it.
    for (const TLinhaGuardada& l : std::as_const(a->linhas))
        if (l.numeroIncerto)
            return nullptr;
    const auto chave = [](const TLinhaGuardada& l) { return std::tuple(l.numero, !l.sequenciaNula, l.sequencia); };
    std::sort(a->linhas.begin(), a->linhas.end(),
              [&](const TLinhaGuardada& x, const TLinhaGuardada& y) { return chave(x) < chave(y); });
    for (qsizetype i = 1; i < a->linhas.size(); ++i)
        if (chave(a->linhas.at(i)) == chave(a->linhas.at(i - 1)))
            return nullptr;
    TLinhasEmArquivo& arquivo = a->arquivo;
    QStringList colunas = a->colunas;
    const int cSeq = a->cSeq;
    QList<TLinhaGuardada> ordem = std::exchange(a->linhas, {});
    QStringList textos = std::exchange(a->listaTextos, {});
    return std::make_unique<TCursorLinhasGuardadas<TLinhaGuardada>>(a, arquivo, std::move(colunas), cSeq, std::move(ordem),
                                                                    std::move(textos));
}

void TDiarioTce::guardarLinhasDoMes(const TComandoSql& onde, const std::function<void(const QList<QVariant>&)>& cadaLinha)
{
    m_mes = TLinhasDoMes();
    m_passagensDoMes.reset();
    // The journal's own lines come with this read where the journal asked for them.
    const bool comArquivo = m_arquivo && !m_arquivo->lido;
    // The chart rows of each account and partition, as the journal's inner join counts them
    // (with the journal's lines, their values the file sends).
    QHash<QPair<QString, qint64>, int> plano;
    for (const QList<QVariant>& b :
         m.Base()
             .Consultar(comArquivo ? QStringLiteral("SELECT B.BALCO, B.DB, B.TAG, B.ESPECIFIC FROM CONPLA_TCE B WHERE "
                                                    "B.BALCO IS NOT NULL AND B.DB IS NOT NULL")
                                   : QStringLiteral("SELECT B.BALCO, B.DB FROM CONPLA_TCE B WHERE B.BALCO IS NOT NULL AND "
                                                    "B.DB IS NOT NULL"))
             .linhas) {
        const QPair<QString, qint64> chave{semBrancosFinais(TextoDaColuna(b.value(0))), b.value(1).toLongLong()};
        ++plano[chave];
        if (comArquivo)
            guardarLinhaDoPlano(chave, b);
    }
    // Where the five passes run next, nothing written in between, the same read gives them
    // their lines (the month's lines of W and the entity) and what they ask of each: the fund
    // group, whether the account is a fund group's (none without account) and whether the line
    // is of W and of pass 4, of W alone or of neither, worked out here from the line as their
    // own read's conditions ask it (the account's first digits, the class cast to a number,
    // the fund group '1' or '3'). Asked of the entity's lines only: another entity's class is
    // never cast. A class only the engine reads (or refuses) leaves the passes to their own
    // read. Asked of the engine on every line of the month, the ten accounts' patterns and the
    // casts took longer than the read itself.
    const bool passagens = m_par.numeracaoLancamentos == TNumeracaoLancamentos::CincoPassagens;
    TComandoSql c;
    c << QStringLiteral("SELECT A.PK_CONDIA_TCE, A.SEQ_SAGRES, ")
             + (temMarcaEnviado() ? QStringLiteral("A.SEQ_SAGRES_ENVIADO") : QStringLiteral("CAST(NULL AS VARCHAR(1))"))
             + QStringLiteral(", A.UG, A.DATAE, A.IE, A.AUTOMA, A.DEBIT, A.CREDI, A.BALCO, A.DB, A.EVENTO");
    if (passagens)
        c << QStringLiteral(", A.FONGRUPO");
    const int colunasDoMes = passagens ? 13 : 12;
    if (comArquivo)
        prepararLinhasDoArquivo(c);
    c << QStringLiteral(" FROM CONDIA_TCE A WHERE ") << onde;
    std::optional<TPassagens> lidas;
    if (passagens)
        lidas.emplace();
    std::unique_ptr<ICursorConsulta> cursor;
    QList<QVariant> linha;
    bool valida = true;
    bool planoCompleto = true;
    QSet<QString> eventosEncerramento;
    for (const QString& e : m_par.eventosEncerramento)
        eventosEncerramento.insert(semBrancosFinais(e));
    // The combined read asks the engine more of each line than the month's read alone (the
    // journal's conditions and columns): where it refuses a line, the journal's lines are
    // left to its main query and the month is read alone, so that whatever it refuses is
    // refused where it always was.
    const auto proxima = [&]() -> bool {
        if (!comArquivo)
            return cursor->Proxima(linha);
        try {
            if (!cursor) {
                cursor = m.Base().Percorrer(c.sql, c.parametros);
                colunasDoArquivo(cursor->Colunas(), colunasDoMes);
            }
            return cursor->Proxima(linha);
        } catch (const std::exception& e) {
            qInfo("Diário: a base recusou a leitura única do mês (%s); o mês é lido de novo e as linhas do arquivo, pela sua consulta.",
                  e.what());
            throw TLeituraCombinadaRecusada();
        }
    };
    if (!comArquivo)
        cursor = m.Base().Percorrer(c.sql, c.parametros);
    else
        m_arquivo->lido = true;
    try {
        while (proxima()) {
            cadaLinha(linha);
            TLinhaDoMes l;
            l.chave = ColunaDe(linha, 0).toLongLong();
            if (comArquivo)
                l.posicao = guardarLinhaDoArquivo(linha, colunasDoMes, l);
            lerLinhaDoMes(l, linha, lidas, valida, planoCompleto, plano, eventosEncerramento);
        }
    } catch (const TLeituraCombinadaRecusada&) {
        cursor.reset();
        m_arquivo.reset();
        guardarLinhasDoMes(onde, cadaLinha);
        return;
    }
    std::sort(m_mes.linhas.begin(), m_mes.linhas.end(),
              [](const TLinhaDoMes& a, const TLinhaDoMes& b) { return a.chave < b.chave; });
    m_mes.valida = valida;
    m_mes.plano = planoCompleto;
    if (comArquivo) {
        m_receitasDoMes = std::move(m_arquivo->receitas);
        concluirLinhasDoArquivo();
    }
    if (lidas) {
        concluirPassagens(*lidas, condicoesDasPassagens().onde);
        m_passagensDoMes = std::move(lidas);
    }
}

void TDiarioTce::lerLinhaDoMes(TLinhaDoMes& l, const QList<QVariant>& linha, std::optional<TPassagens>& lidas, bool& valida,
                               bool& planoCompleto, const QHash<QPair<QString, qint64>, int>& plano,
                               const QSet<QString>& eventosEncerramento)
{
    if (lidas && !ColunaDe(linha, 3).isNull() && ColunaDe(linha, 3).toLongLong() == m_entidade) {
        const std::optional<TSelecaoPassagem> selecao = selecaoDaPassagem(ColunaDe(linha, 5), ColunaDe(linha, 12));
        if (!selecao)
            lidas.reset();
        else if (*selecao != TSelecaoPassagem::Fora)
            acrescentarLinhaPassagem(*lidas, l.chave, ColunaDe(linha, 4), ColunaDe(linha, 12), ColunaDe(linha, 1),
                                     ColunaDe(linha, 7), ColunaDe(linha, 8), contaDeGrupoFonte(ColunaDe(linha, 9)), true,
                                     *selecao == TSelecaoPassagem::SelecaoEClasse13);
    }
    const QVariant& seq = ColunaDe(linha, 1);
    l.seqNula = seq.isNull();
    if (!l.seqNula) {
        const QString texto = semBrancosFinais(TextoDaColuna(seq));
        // The number's own text (digits, no zero before them), as nearly every line has
        // it, is read digit by digit; any other is asked of the conversion.
        bool ok = false;
        if (const std::optional<qint64> n = numeroProprio(texto)) {
            l.seq = *n;
            ok = true;
        } else {
            l.seq = texto.toLongLong(&ok);
            ok = ok && l.seq >= 0 && QString::number(l.seq) == texto;
        }
        if (!ok) {
            l.seqEmTexto = true;
            l.seq = 0;
            m_mes.seqTexto.insert(l.chave, texto);
        }
    }
    l.ugNula = ColunaDe(linha, 3).isNull();
    l.ug = ColunaDe(linha, 3).toLongLong();
    l.data = ColunaDe(linha, 4).toDate();
    if (const QVariant& ie = ColunaDe(linha, 5); !ie.isNull()) {
        const QString texto = TextoDaColuna(ie);
        valida = valida && !semOrdemPropria(texto);
        l.classe10 = semBrancosFinais(texto) == QLatin1String("10");
        l.classeDesde4 = compararTexto(texto, QStringLiteral("4")) >= 0;
        const std::optional<qint64> classe = numeroDeDigitos(ie);
        l.classeEmTexto = !classe || semBrancosFinais(texto).isEmpty();
        l.classe = l.classeEmTexto ? 0 : static_cast<int>(*classe);
    } else {
        l.classeNula = true;
    }
    const QString evento = semBrancosFinais(TextoDaColuna(ColunaDe(linha, 11)));
    l.evento5R006 = evento == QLatin1String("5.R.006");
    l.eventoEncerramento = !ColunaDe(linha, 11).isNull() && eventosEncerramento.contains(evento);
    if (const QVariant& automa = ColunaDe(linha, 6); l.classe10 && !automa.isNull()) {
        const QString texto = semBrancosFinais(TextoDaColuna(automa));
        valida = valida && !semOrdemPropria(texto);
        l.comAutoma = true;
        m_mes.automa.insert(l.chave, texto);
    }
    l.debitoNulo = ColunaDe(linha, 7).isNull();
    l.debito = l.debitoNulo ? 0 : contabil::centavos(TextoDaColuna(ColunaDe(linha, 7)));
    l.creditoNulo = ColunaDe(linha, 8).isNull();
    l.credito = l.creditoNulo ? 0 : contabil::centavos(TextoDaColuna(ColunaDe(linha, 8)));
    if (!ColunaDe(linha, 9).isNull() && !ColunaDe(linha, 10).isNull())
        l.linhasPlano = plano.value({semBrancosFinais(TextoDaColuna(ColunaDe(linha, 9))), ColunaDe(linha, 10).toLongLong()});
    m_mes.linhas.append(l);
    if (daEntidadeNoMes(l) && l.linhasPlano == 0)
        planoCompleto = false;
}

TDiarioTce::TLinhaDoMes* TDiarioTce::linhaDoMes(qint64 chave)
{
    const auto it = std::lower_bound(m_mes.linhas.begin(), m_mes.linhas.end(), chave,
                                     [](const TLinhaDoMes& l, qint64 k) { return l.chave < k; });
    return it != m_mes.linhas.end() && it->chave == chave ? &*it : nullptr;
}

QString TDiarioTce::textoDoNumero(const TLinhaDoMes& l) const
{
    return l.seqEmTexto ? m_mes.seqTexto.value(l.chave) : QString::number(l.seq);
}

bool TDiarioTce::daEntidadeNoMes(const TLinhaDoMes& l) const
{
    return !l.ugNula && l.ug == m_entidade && l.data.isValid() && l.data >= m_inicio && l.data <= m_fim;
}

void TDiarioTce::numerar(const QString& numero, const QList<qint64>& linhas, bool jaEscrito)
{
    m_passagensDoMes.reset();
    if (!jaEscrito)
        numerarLinhas(m.Base(), Particao(QStringLiteral("A")), numero, linhas);
    m_numerosEscritos = m_numerosEscritos || !linhas.isEmpty();
    if (m_arquivo)
        renumerarLinhasGuardadas(numero, linhas);
    if (m_mes.linhas.isEmpty())
        return;
    bool ok = false;
    const qint64 n = numero.toLongLong(&ok);
    const bool emTexto = !ok || n < 0 || QString::number(n) != numero;
    for (const qint64 chave : linhas)
        if (TLinhaDoMes* l = linhaDoMes(chave)) {
            l->renumerada = true;
            l->seqNula = false;
            l->seqEmTexto = emTexto;
            l->seq = emTexto ? 0 : n;
            if (emTexto)
                m_mes.seqTexto.insert(chave, semBrancosFinais(numero));
            else
                m_mes.seqTexto.remove(chave);
        }
}

std::optional<TNumerosDasLinhas> TDiarioTce::numerosDoMes()
{
    if (!m_mes.valida)
        return std::nullopt;
    TNumerosDasLinhas n;
    n.numeros.reserve(m_mes.linhas.size());
    for (const TLinhaDoMes& l : m_mes.linhas) {
        if (l.seqNula) {
            n.numeros.insert(l.chave, 0);
            continue;
        }
        if (!l.seqEmTexto) {
            n.numeros.insert(l.chave, l.seq);
            continue;
        }
        const std::optional<qint64> seq = numeroDeDigitos(m_mes.seqTexto.value(l.chave));
        if (!seq)
            return std::nullopt;
        n.numeros.insert(l.chave, *seq);
    }
    return n;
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
        converterLinhasGuardadas();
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
        return QStringLiteral("LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG AND C.DB = A.DB ");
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

void TDiarioTce::MarcarNumerosEnviados()
{
    if (!temMarcaEnviado())
        return;
    passo(erroDiario(1), [this] {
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
    });
}

bool TDiarioTce::agruparDesequilibradosDoMes()
{
    // Each number's sums (a line counted once for each chart row it joins), of the entity's
    // month's lines of class "4" and above compared as text; the lines without number are
    // one group of their own.
    struct TSomas
    {
        qint64 debito = 0, credito = 0;
        bool comDebito = false, comCredito = false;
    };
    QHash<QString, TSomas> somas;
    TSomas semNumero;
    bool haSemNumero = false;
    for (const TLinhaDoMes& l : std::as_const(m_mes.linhas)) {
        if (!daEntidadeNoMes(l) || !l.classeDesde4 || l.linhasPlano == 0)
            continue;
        TSomas* g = &semNumero;
        if (l.seqNula)
            haSemNumero = true;
        else
            g = &somas[textoDoNumero(l)];
        if (!l.debitoNulo) {
            g->debito += l.debito * l.linhasPlano;
            g->comDebito = true;
        }
        if (!l.creditoNulo) {
            g->credito += l.credito * l.linhasPlano;
            g->comCredito = true;
        }
    }
    const auto desequilibrado = [](const TSomas& g) { return g.comDebito && g.comCredito && g.debito != g.credito; };
    qint64 debitos = 0, creditos = 0;
    bool algum = false;
    QSet<QString> numeros;
    if (haSemNumero && desequilibrado(semNumero)) {
        algum = true;
        debitos += semNumero.debito;
        creditos += semNumero.credito;
    }
    for (auto it = somas.cbegin(); it != somas.cend(); ++it) {
        if (!desequilibrado(it.value()))
            continue;
        // A number of blanks alone: which of its texts the engine gives for the group
        // decides whether it counts (the ledger's own reads below settle it).
        if (it.key().isEmpty())
            return false;
        algum = true;
        debitos += it.value().debito;
        creditos += it.value().credito;
        numeros.insert(it.key());
    }
    if (!algum || debitos != creditos)
        return true;
    QList<qint64> linhas;
    for (const TLinhaDoMes& l : std::as_const(m_mes.linhas))
        if (daEntidadeNoMes(l) && !l.seqNula && numeros.contains(textoDoNumero(l)))
            linhas.append(l.chave);
    m_trava.Liberar();
    const QString numero = QString::number(ProximoSeqSagres());
    numerar(numero, linhas);
    m_trava.Restaurar();
    return true;
}

void TDiarioTce::AgruparDesequilibradosMes()
{
    passo(erroDiario(7), [this] {
        // From the month's lines read before the repairs, as the reads below give them.
        if (m_mes.valida && agruparDesequilibradosDoMes())
            return;
        TComandoSql c;
        c << QStringLiteral("SELECT A.SEQ_SAGRES, CAST(SUM(A.DEBIT) AS DECIMAL(18,2)) AS DEBITO, "
                            "CAST(SUM(A.CREDI) AS DECIMAL(18,2)) AS CREDITO FROM CONDIA_TCE A")
                 + JuncaoPlanoDaLinha + QStringLiteral("WHERE A.UG = ")
          << ValorSql{m_entidade} << QStringLiteral(" AND ")
          << m_mw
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
        if (FormatarDecimalTexto(TextoDaColuna(t.linhas.first().value(0)), 2)
            != FormatarDecimalTexto(TextoDaColuna(t.linhas.first().value(1)), 2))
            return;
        // Every line of the entity's month under one of those numbers, whatever its class,
        // takes the new number. Found by "A.SEQ_SAGRES IN (the numbers)", each statement
        // compared every line of the entity's month with a few hundred numbers; the month's
        // lines are read once here, matched by their number without trailing blanks (as
        // the engine compares VARCHAR) and written by their keys.
        QSet<QString> numeros;
        for (const QList<QVariant>& linha : r.linhas)
            if (const QString seq = TextoDaColuna(linha.value(0)); !seq.isEmpty())
                numeros.insert(semBrancosFinais(seq));
        TComandoSql l;
        l << QStringLiteral("SELECT A.PK_CONDIA_TCE, A.SEQ_SAGRES FROM CONDIA_TCE A WHERE A.UG = ") << ValorSql{m_entidade}
          << QStringLiteral(" AND ") << m_mw << QStringLiteral(" AND A.SEQ_SAGRES IS NOT NULL")
          << Particao(QStringLiteral("A")) << QStringLiteral(" ORDER BY A.PK_CONDIA_TCE");
        QList<qint64> linhas;
        for (const QList<QVariant>& linha : m.Base().Consultar(l.sql, l.parametros).linhas)
            if (numeros.contains(semBrancosFinais(TextoDaColuna(linha.value(1)))))
                linhas.append(linha.value(0).toLongLong());
        m_trava.Liberar();
        const QString numero = QString::number(ProximoSeqSagres());
        numerar(numero, linhas);
        m_trava.Restaurar();
    });
}

namespace {

// The eleven control balances of the initial load, by their accounts.
const QString ContasSaldoControle
    = QStringLiteral("('72111000000','72112000000','72113000000','82111010000','82111020000','82112010000','82112020000',"
                     "'82113010000','82113020000','82113030000','82114000000')");
// A line's fund source as the control balances group it (NULL when a part is missing).
const QString FonteDaLinha = QStringLiteral("A.FONGRUPO || A.FONCODIGO || A.FONRO");

} // namespace

std::optional<QMap<std::pair<QDate, qint64>, QList<qint64>>> TDiarioTce::gruposEventosEncerramentoDoMes() const
{
    if (!m_mes.valida)
        return std::nullopt;
    // W's lines of the entity are its month's of the load's classes (3 to 29, the class cast
    // to a number); a class or number only the engine reads (or refuses) is left to it.
    QMap<std::pair<QDate, qint64>, QList<qint64>> grupos;
    for (const TLinhaDoMes& l : m_mes.linhas) {
        if (!daEntidadeNoMes(l) || l.classeNula)
            continue;
        if (l.classeEmTexto)
            return std::nullopt;
        if (l.classe <= 2 || l.classe >= 30 || !l.eventoEncerramento)
            continue;
        qint64 numero = l.seq;
        if (l.seqEmTexto) {
            const std::optional<qint64> n = numeroDeDigitos(m_mes.seqTexto.value(l.chave));
            if (!n)
                return std::nullopt;
            numero = *n;
        }
        grupos[{l.data, l.seqNula ? 0 : numero}].append(l.chave);
    }
    return grupos;
}

void TDiarioTce::AgruparEventosEncerramento()
{
    m_numerosEscritos = true;
    passo(erroDiario(12), [this] {
        // The closing-event lines of the entity in the load, read once: each (date, number)
        // group of them, in that order, draws a new number when the date changes, and its
        // lines take it. Every line of the entity's month with one of the closing events is
        // of the load (they are in class '4' while the files are written), so the lines read
        // are those an UPDATE "WHERE number = the group's AND DATAE = its date AND EVENTO IN
        // (...)" reached; they are written by their keys, which keeps the month read before
        // the repairs up to date (m_mes). The rest of the entries keeps its numbers.
        // That month, its numbers kept as the repairs gave them, holds the lines: they are
        // taken from it where it can tell them, else read from the ledger.
        std::optional<QMap<std::pair<QDate, qint64>, QList<qint64>>> doMes = gruposEventosEncerramentoDoMes();
        if (!doMes) {
            TComandoSql c;
            c << QStringLiteral("SELECT A.PK_CONDIA_TCE, A.DATAE, ") + SeqSagresNumerico(QStringLiteral("A"))
                     + QStringLiteral(" FROM CONDIA_TCE A WHERE ")
              << m_w << QStringLiteral(" AND A.UG = ") << ValorSql{m_entidade}
              << QStringLiteral(" AND A.EVENTO IN ") + ListaEventosEncerramento() << Particao(QStringLiteral("A"));
            doMes.emplace();
            for (const QList<QVariant>& linha : m.Base().Consultar(c.sql, c.parametros).linhas)
                (*doMes)[{linha.value(1).toDate(), linha.value(2).toLongLong()}].append(linha.value(0).toLongLong());
        }
        const QMap<std::pair<QDate, qint64>, QList<qint64>>& grupos = *doMes; // (date, number): the lines, by key
        if (grupos.isEmpty())
            return;
        QMap<qint64, QList<qint64>> porNumero;
        QDate anterior;
        qint64 novo = 0;
        for (auto it = grupos.begin(); it != grupos.end(); ++it) {
            const QDate data = it.key().first;
            if (!anterior.isValid() || data != anterior)
                novo = ProximoSeqSagres();
            anterior = data;
            // "A.DATAE = ?" takes no line without date.
            if (data.isValid())
                porNumero[novo].append(it.value());
        }
        m_trava.Liberar();
        for (auto it = porNumero.begin(); it != porNumero.end(); ++it) {
            std::sort(it->begin(), it->end());
            numerar(QString::number(it.key()), it.value());
        }
        m_trava.Restaurar();
    });
}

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
    fecharLacunasGuardadas();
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
