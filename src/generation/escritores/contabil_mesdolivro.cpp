// The month's lines of the court ledger read once before the repairs (and, where the journal
// asks, its file's lines with them), kept for the repairs that look at the month and followed
// through their numbering; the entry numbers of the lines before and after the repairs.
#include "generation/escritores/contabil_comum.h"
#include "generation/escritores/contabil_linhasguardadas.h"
#include "generation/escritores/contabil_livrocomum.h"
#include "generation/escritores/contacorrentedodiario.h"

#include "generation/framework/colunasemmemoria.h"
#include "generation/framework/cursoradiantado.h"
#include "generation/framework/formatacao.h"

#include <algorithm>
#include <limits>

using contabil::livro::compararTexto;
using contabil::livro::contaDeGrupoFonte;
using contabil::livro::escreverPorChaves;
using contabil::livro::numerarLinhas;
using contabil::livro::numeroDeDigitos;
using contabil::livro::selecaoDaPassagem;
using contabil::livro::semBrancosFinais;
using contabil::livro::semOrdemPropria;
using contabil::livro::TSelecaoPassagem;

namespace {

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

// A text that is a number as QString::number writes it (1 to 18 digits, none a zero
// before the others); none for any other text.
// The entities whose commitments the current account of the file's kept lines reads by key,
// found on each line as the month's read gives it: the line's columns the main query sends
// (or makes in memory) and its chart row's tag. The organ and unit are the main query's cuts
// of the line's location (comContasEProjetos), the entity its UG.
class TEmpenhosDasLinhas
{
public:
    explicit TEmpenhosDasLinhas(const TParametrosContaCorrente& parametros) : m_par(parametros)
    {
        const contabil::TLeituraDiario& leitura = contabil::LeituraDiario();
        m_ie = leitura.ColunaDoMes(QStringLiteral("A.IE"));
        m_ug = leitura.ColunaDoMes(QStringLiteral("A.UG"));
        m_conta = leitura.ColunaDoMes(leitura.plano.chave.at(0).daLinha);
        m_db = leitura.ColunaDoMes(leitura.plano.chave.at(1).daLinha);
    }
    // The chart row of the line's account and partition (its join keys, then the columns the
    // file takes): the first one's tag, as the kept rows take it.
    void Plano(const QPair<QString, qint64>& chave, const QList<QVariant>& b)
    {
        if (!m_tags.contains(chave))
            m_tags.insert(chave, TextoDaColuna(b.value(contabil::LeituraDiario().plano.chave.size())));
    }
    // The columns `feitas` gives (the line's mark, then the main query's), by name, from the
    // read's column `inicio` (after the month's own).
    void Colunas(const QStringList& daConsulta, int inicio)
    {
        m_inicio = inicio;
        m_tipo = IndiceDaColuna(daConsulta, QStringLiteral("TIPO_MOV"));
        m_ano = IndiceDaColuna(daConsulta, QStringLiteral("ANO_DOC"));
        m_pkemp = IndiceDaColuna(daConsulta, QStringLiteral("PKEMP"));
        m_lotacao = IndiceDaColuna(daConsulta, QStringLiteral("CODLO_LINHA"));
    }
    // A line of the file (its mark 1: of W and what EstenderCondicao adds), the mark as the
    // kept rows made it.
    void Linha(const QList<QVariant>& linha, const TColunasEmMemoria& feitas, qint64 marca)
    {
        if (m_inicio == 0 || m_tipo < 0 || m_ano < 0 || m_pkemp < 0 || m_lotacao < 0 || marca != 1)
            return;
        // An entity found once is not asked again (the run's entity, on nearly every line).
        const QVariant& ug = linha.at(m_ug);
        if (m_achada && ug == *m_achada)
            return;
        TLinhaDoEmpenho l;
        l.PKEMP = TextoDaColuna(feitas.Coluna(m_pkemp, linha, m_inicio, m_feita));
        if (l.PKEMP.trimmed().isEmpty())
            return;
        l.EMPRESA = l.ENT_CODIGO = TextoDaColuna(ug);
        if (m_entidades.contains(l.EMPRESA)) {
            m_achada = ug;
            return;
        }
        l.TAG = m_tags.value(
            {contabil::livro::semBrancosFinais(TextoDaColuna(linha.value(m_conta))), linha.value(m_db).toLongLong()});
        // A tag whose rule reads no commitment by key: the rest of the line is not looked at.
        if (RegraDoEmpenhoPorChave(l.TAG, m_par) == 0)
            return;
        l.IE = TextoDaColuna(linha.value(m_ie));
        l.TIPO_MOV = TextoDaColuna(feitas.Coluna(m_tipo, linha, m_inicio, m_feita));
        l.ANO_DOC = TextoDaColuna(feitas.Coluna(m_ano, linha, m_inicio, m_feita));
        const QVariant lotacao = feitas.Coluna(m_lotacao, linha, m_inicio, m_feita);
        if (!lotacao.isNull()) {
            const QString t = TextoDaColuna(lotacao);
            l.ORG_CODIGO = t.mid(2, 2);
            l.UNOR_CODIGO = t.mid(4, 2);
        }
        if (const std::optional<QString> entidade = EntidadeDoEmpenhoPorChave(l, m_par)) {
            m_entidades.insert(*entidade);
            if (*entidade == l.EMPRESA)
                m_achada = ug;
        }
    }
    const QSet<QString>& Entidades() const { return m_entidades; }

private:
    const TParametrosContaCorrente& m_par;
    int m_inicio = 0;
    int m_ie = -1, m_ug = -1, m_conta = -1, m_db = -1;
    int m_tipo = -1, m_ano = -1, m_pkemp = -1, m_lotacao = -1;
    QHash<QPair<QString, qint64>, QString> m_tags;
    QSet<QString> m_entidades;
    std::optional<QVariant> m_achada; // the UG of the last entity found
    QVariant m_feita;
};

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

// The combined read refused by the engine: the month is read again alone.
struct TLeituraCombinadaRecusada
{};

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
void TDiarioTce::GuardarLinhasDoArquivo(const std::shared_ptr<TLinhasGuardadas>& linhas)
{
    if (contabil::leituraUnicaDoMes())
        m_arquivo = linhas;
}

void TDiarioTce::soltarLinhasGuardadas()
{
    if (const std::shared_ptr<TLinhasGuardadas> arquivo = m_arquivo.lock())
        arquivo->Soltar();
}

std::unique_ptr<TColunasEmMemoria> TDiarioTce::prepararLinhasDoArquivo(TLinhasGuardadas& linhas, TComandoSql& consulta,
                                                                       const QHash<QString, TCampoDaTabela>& campos,
                                                                       const QHash<QString, int>& doMes)
{
    // The entity's rows of the partition, as the main query's join finds them (its key the
    // entity, then the partition; the columns the file takes).
    const contabil::TJuncaoDiario& j = contabil::LeituraDiario().entidade;
    QStringList colunas{j.chave.at(1).daJuncao};
    for (const contabil::TColunaDaJuncao& k : j.colunas)
        colunas << k.expressao;
    TComandoSql e;
    e << QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + j.tabela
             + QLatin1Char(' ') + j.alias + QStringLiteral(" WHERE ") + j.chave.at(0).daJuncao + QStringLiteral(" = ")
      << ValorSql{m_entidade} << Particao(j.alias);
    for (const QList<QVariant>& linha : m.Base().Consultar(e.sql, e.parametros).linhas)
        if (!linha.value(0).isNull())
            linhas.GuardarLinhaDaEntidade(linha.value(0).toLongLong(), linha);
    // Whether the line is one of the file's, as W (with what EstenderCondicao adds) asks it
    // on the line alone, asked of the entity's lines only (another entity's class is never
    // cast); then the file's columns.
    // 1: of W and what EstenderCondicao adds; 2: of W alone (the revenue-code check's).
    TComandoSql lista;
    lista << QStringLiteral("CASE WHEN A.UG = ") << ValorSql{m_entidade} << QStringLiteral(" THEN CASE WHEN ") << m_wLinha
          << QStringLiteral(" THEN CASE WHEN 1 = 1") << extensaoDaLinha(linhas.Pedido().nivelDetalha)
          << QStringLiteral(" THEN 1 ELSE 2 END ELSE 0 END ELSE 0 END AS NA_SELECAO_DO_ARQUIVO, ") << linhas.Pedido().colunas;
    // That mark and the file's columns that are simple forms of the line's fields (constants,
    // defaults, cuts and joins of texts, choices by their conditions) are made from those fields
    // in memory: the engine worked each out on every line of the month, most of the read's time.
    auto feitas = std::make_unique<TColunasEmMemoria>(lista, QStringLiteral("A"), campos, doMes);
    consulta << QStringLiteral(", ") << feitas->EnviadaSemTraducao();
    return feitas;
}

void TDiarioTce::guardarLinhasDoMes(const TComandoSql& onde, const std::function<void(const QList<QVariant>&)>& cadaLinha)
{
    m_mes = TLinhasDoMes();
    m_passagensDoMes.reset();
    // The journal's own lines come with this read where the journal asked for them.
    std::shared_ptr<TLinhasGuardadas> arquivo = m_arquivo.lock();
    if (arquivo && arquivo->Lida())
        arquivo.reset();
    const bool comArquivo = arquivo != nullptr;
    const contabil::TLeituraDiario& leitura = contabil::LeituraDiario();
    // Where the sent marks go beside the file (MarcarNumerosEnviadosAoLado), the commitments its
    // lines read by key are read before them.
    std::optional<TEmpenhosDasLinhas> empenhos;
    if (comArquivo) {
        m_empenhosDoArquivo.clear();
        if (temMarcaEnviado())
            empenhos.emplace(m_par.contaCorrente);
    }
    // The chart rows of each account and partition, as the journal's inner join counts them
    // (with the journal's lines, their values the file sends).
    QHash<QPair<QString, qint64>, int> plano;
    QStringList doPlano, planoNaoNulo;
    for (const contabil::TJuncaoDiario::TChave& k : leitura.plano.chave) {
        doPlano << k.daJuncao;
        planoNaoNulo << k.daJuncao + QStringLiteral(" IS NOT NULL");
    }
    if (comArquivo)
        for (const contabil::TColunaDaJuncao& k : leitura.plano.colunas)
            doPlano << k.expressao;
    for (const QList<QVariant>& b :
         m.Base()
             .Consultar(QStringLiteral("SELECT ") + doPlano.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                        + leitura.plano.tabela + QLatin1Char(' ') + leitura.plano.alias + QStringLiteral(" WHERE ")
                        + planoNaoNulo.join(QStringLiteral(" AND ")))
             .linhas) {
        const QPair<QString, qint64> chave{semBrancosFinais(TextoDaColuna(b.value(0))), b.value(1).toLongLong()};
        ++plano[chave];
        if (comArquivo)
            arquivo->GuardarLinhaDoPlano(chave, b);
        if (empenhos)
            empenhos->Plano(chave, b);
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
    // The month's columns as declared (TLeituraDiario::colunasDoMes): the sent mark asked empty
    // where the ledger has none, the fund group only where the passes run next.
    QStringList doMes = leitura.colunasDoMes;
    if (!temMarcaEnviado())
        doMes.replace(doMes.indexOf(QStringLiteral("A.SEQ_SAGRES_ENVIADO")), QStringLiteral("CAST(NULL AS VARCHAR(1))"));
    if (!passagens)
        doMes.removeAll(QStringLiteral("A.FONGRUPO"));
    const int colunasDoMes = static_cast<int>(doMes.size());
    // The ledger's fields stored in WIN1252 come as their bytes, untranslated (the same texts).
    const QHash<QString, TCampoDaTabela> campos = CamposDaTabela(m.Base(), QStringLiteral("CONDIA_TCE"));
    QList<int> emWin1252;
    QHash<QString, int> camposDoMes; // the month's fields, counted back from the column after the line's mark
    for (int i = 0; i < colunasDoMes; ++i) {
        const QString coluna = doMes.at(i);
        if (coluna.startsWith(QLatin1String("A.")))
            camposDoMes.insert(coluna.mid(2), i - colunasDoMes);
        const auto campo = coluna.startsWith(QLatin1String("A.")) ? campos.constFind(coluna.mid(2)) : campos.cend();
        if (campo != campos.cend() && campo->tipo == TCampoDaTabela::Tipo::Texto && campo->conjunto == 53) {
            emWin1252 << i;
            doMes[i] = CampoSemTraducao(coluna, coluna.mid(2), *campo);
        }
    }
    TComandoSql c;
    c << QStringLiteral("SELECT ") + doMes.join(QStringLiteral(", "));
    std::unique_ptr<TColunasEmMemoria> colunasDoArquivo;
    if (comArquivo) {
        colunasDoArquivo = prepararLinhasDoArquivo(*arquivo, c, campos, camposDoMes);
        for (const int i : colunasDoArquivo->TextosEmWin1252())
            emWin1252 << colunasDoMes + i;
    }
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
                cursor = m.Base().PercorrerTextosEmWin1252(c.sql, c.parametros, emWin1252);
                const QStringList& nomes = cursor->Colunas();
                const QStringList feitas = colunasDoArquivo->Nomes(nomes.mid(colunasDoMes));
                arquivo->Colunas(nomes.mid(0, colunasDoMes) + feitas, colunasDoMes, *colunasDoArquivo);
                if (empenhos)
                    empenhos->Colunas(feitas, colunasDoMes);
                cursor = CursorAdiantado(std::move(cursor));
            }
            return cursor->Proxima(linha);
        } catch (const std::exception& e) {
            qInfo("Diário: a base recusou a leitura única do mês (%s); o mês é lido de novo e as linhas do arquivo, pela sua consulta.",
                  e.what());
            throw TLeituraCombinadaRecusada();
        }
    };
    // The engine reads the month's next lines while this thread keeps the ones read (nothing
    // else asks the database until the read ends).
    if (!comArquivo)
        cursor = CursorAdiantado(m.Base().PercorrerTextosEmWin1252(c.sql, c.parametros, emWin1252));
    else
        arquivo->Ler();
    bool recusada = false;
    try {
        while (proxima()) {
            cadaLinha(linha);
            TLinhaDoMes l;
            l.chave = ColunaDe(linha, 0).toLongLong();
            // The line's mark made once, for the kept rows and the commitments asked by key.
            const qint64 marca = comArquivo ? arquivo->Guardar(linha, *colunasDoArquivo, colunasDoMes, l.chave) : 0;
            if (empenhos)
                empenhos->Linha(linha, *colunasDoArquivo, marca);
            lerLinhaDoMes(l, linha, lidas, valida, planoCompleto, plano, eventosEncerramento);
        }
    } catch (const TLeituraCombinadaRecusada&) {
        recusada = true;
    } catch (const TColunaSoNoMotor& e) {
        // A kept row's column made in memory that only the engine works out: as where the
        // engine refuses the combined read.
        qInfo("Diário: %s O mês é lido de novo e as linhas do arquivo, pela sua consulta.", e.what());
        recusada = true;
    }
    if (recusada) {
        cursor.reset();
        arquivo->Recusar();
        m_arquivo.reset();
        guardarLinhasDoMes(onde, cadaLinha);
        return;
    }
    std::sort(m_mes.linhas.begin(), m_mes.linhas.end(),
              [](const TLinhaDoMes& a, const TLinhaDoMes& b) { return a.chave < b.chave; });
    m_mes.valida = valida;
    m_mes.plano = planoCompleto;
    if (comArquivo)
        arquivo->ConcluirLeitura();
    if (empenhos)
        m_empenhosDoArquivo = empenhos->Entidades();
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
    if (const std::shared_ptr<TLinhasGuardadas> arquivo = m_arquivo.lock())
        arquivo->Renumerar(numero, linhas);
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
