// The court ledger's repairs that join and number entries: the unbalanced 5.R.006 entries of a
// date, the class-'10' groups, the month's unbalanced entries that balance together, and
// December's closing events in entries of their own.
#include "generation/escritores/contabil_comum.h"
#include "generation/escritores/contabil_livrocomum.h"

#include "generation/framework/formatacao.h"

#include <QMap>

#include <algorithm>

using contabil::erroDiario;
using contabil::JuncaoPlanoDaLinha;
using contabil::passo;
using contabil::livro::compararTexto;
using contabil::livro::escreverPorChaves;
using contabil::livro::numerarLinhas;
using contabil::livro::numeroDeDigitos;
using contabil::livro::semBrancosFinais;
using contabil::livro::semOrdemPropria;

namespace {

// A line of the unbalanced 5.R.006 entries: its key, date, number (its place in the engine's
// order of the numbers, the lines without number first; its text without trailing blanks) and
// amounts in cents, a missing one 0.
struct TLinha5R006
{
    QDate data;
    int ordem = 0;
    QString texto;
    qint64 debito = 0, credito = 0;
};

struct TSomas5R006
{
    qint64 debito = 0, credito = 0;
    bool desequilibrado() const { return debito != credito; }
};

} // namespace

void TDiarioTce::AgruparDesequilibrados5R006()
{
    passo(erroDiario(2), [this] {
        TComandoSql filtro;
        filtro << QStringLiteral(" WHERE ") << m_w << QStringLiteral(" AND A.UG = ") << ValorSql{m_entidade}
               << QStringLiteral(" AND A.EVENTO = '5.R.006'") << Particao(QStringLiteral("A"));
        // The entity's lines of the load (W) and of event 5.R.006: from the month's lines read
        // before the repairs (the month's load's classes, 3 to 29, the class cast to a number),
        // where they tell them and their numbers' order, or read here, the numbers ordered by
        // the engine. A class only the engine reads (or refuses), or a number's text outside
        // printable ASCII, leaves them to its read.
        std::optional<QList<TLinha5R006>> linhas;
        if (m_mes.valida) {
            linhas.emplace();
            QStringList textos;
            for (const TLinhaDoMes& l : std::as_const(m_mes.linhas)) {
                if (!daEntidadeNoMes(l) || l.classeNula)
                    continue;
                if (l.classeEmTexto) {
                    linhas.reset();
                    break;
                }
                if (l.classe <= 2 || l.classe >= 30 || !l.evento5R006)
                    continue;
                TLinha5R006 r{l.data, -1, l.seqNula ? QString() : textoDoNumero(l), l.debito, l.credito};
                if (!l.seqNula) {
                    if (semOrdemPropria(r.texto)) {
                        linhas.reset();
                        break;
                    }
                    textos << r.texto;
                }
                linhas->append(r);
            }
            if (linhas) {
                // The numbers in the ledger's order of their texts, after the lines without one.
                std::sort(textos.begin(), textos.end(),
                          [](const QString& a, const QString& b) { return compararTexto(a, b) < 0; });
                textos.erase(std::unique(textos.begin(), textos.end()), textos.end());
                QHash<QString, int> ordem;
                for (qsizetype i = 0; i < textos.size(); ++i)
                    ordem.insert(textos.at(i), static_cast<int>(i) + 1);
                for (TLinha5R006& r : *linhas)
                    r.ordem = r.texto.isNull() ? 0 : ordem.value(r.texto);
            }
        }
        const bool doMes = linhas.has_value();
        if (!doMes) {
            linhas.emplace();
            TComandoSql c;
            c << QStringLiteral("SELECT A.DATAE, A.SEQ_SAGRES, A.DEBIT, A.CREDI, DENSE_RANK() OVER (ORDER BY A.SEQ_SAGRES) "
                                "FROM CONDIA_TCE A")
              << filtro;
            for (const QList<QVariant>& l : m.Base().Consultar(c.sql, c.parametros).linhas) {
                const auto centavos = [](const QVariant& v) { return v.isNull() ? 0 : contabil::centavos(TextoDaColuna(v)); };
                linhas->append({l.value(0).toDate(), static_cast<int>(l.value(4).toLongLong()),
                                l.value(1).isNull() ? QString() : semBrancosFinais(TextoDaColuna(l.value(1))),
                                centavos(l.value(2)), centavos(l.value(3))});
            }
        }
        // The numbers whose lines do not balance (a missing amount counted as 0: compared as
        // NULL, the two halves of a transfer kept as a debit-only and a credit-only entry of
        // one date would stay two unbalanced entries, although the totals counted them and the
        // file sends the missing amount as 0.00), and their totals: none, nothing to join.
        QHash<int, TSomas5R006> porNumero;
        QMap<std::pair<QDate, int>, TSomas5R006> porData;
        QMap<std::pair<QDate, int>, QSet<QString>> textosDoGrupo;
        for (const TLinha5R006& r : std::as_const(*linhas)) {
            for (TSomas5R006* g : {&porNumero[r.ordem], &porData[{r.data, r.ordem}]}) {
                g->debito += r.debito;
                g->credito += r.credito;
            }
            textosDoGrupo[{r.data, r.ordem}].insert(r.texto);
        }
        qint64 debitos = 0, creditos = 0;
        for (const TSomas5R006& g : std::as_const(porNumero))
            if (g.desequilibrado()) {
                debitos += g.debito;
                creditos += g.credito;
            }
        if (debitos == 0 && creditos == 0)
            return;
        // The unbalanced (date, number) pairs in the ledger's order (by date, the lines without
        // a date first; the numbers in their order), each with its number's text; where the
        // texts of a pair's lines differ, the texts as the engine's grouped read gives them.
        struct TGrupo
        {
            QDate data;
            QString texto;
        };
        QList<TGrupo> grupos;
        bool textosDoMotor = false;
        for (auto g = porData.cbegin(); g != porData.cend(); ++g)
            if (g.value().desequilibrado()) {
                const QSet<QString>& t = textosDoGrupo[g.key()];
                textosDoMotor = textosDoMotor || t.size() > 1;
                grupos.append({g.key().first, *t.cbegin()});
            }
        if (grupos.isEmpty())
            return;
        if (textosDoMotor) {
            TComandoSql c;
            c << QStringLiteral("SELECT A.DATAE, A.SEQ_SAGRES FROM CONDIA_TCE A") << filtro
              << QStringLiteral(" GROUP BY 1, 2 HAVING CAST(COALESCE(SUM(A.DEBIT), 0) AS DECIMAL(18,2)) <> "
                                "CAST(COALESCE(SUM(A.CREDI), 0) AS DECIMAL(18,2))  ORDER BY 1, 2");
            grupos.clear();
            for (const QList<QVariant>& l : m.Base().Consultar(c.sql, c.parametros).linhas)
                grupos.append({l.value(0).toDate(), semBrancosFinais(TextoDaColuna(l.value(1)))});
        }
        // Each entry's lines of its date (of the entity, whatever their event) take a new
        // number, one per date. Found by "WHERE A.SEQ_SAGRES = ? AND A.DATAE = ? AND A.UG = ?",
        // every entry read its date's lines again, so a large city's month cost its entries
        // times its lines of a day; the lines of the entries' dates are read once (from the
        // month's lines, or here), by date and number without trailing blanks, followed through
        // the renumbering in memory (an entry's new number may be a later entry's old one: its
        // lines then move again, as they did), and each entry's lines written by their keys, in
        // their order. A line without a number, or an entry without a date, matches none, as in
        // SQL; an entry without a number is matched as the empty text.
        QDate primeira, ultima;
        for (const TGrupo& g : std::as_const(grupos))
            if (g.data.isValid()) {
                primeira = !primeira.isValid() || g.data < primeira ? g.data : primeira;
                ultima = !ultima.isValid() || g.data > ultima ? g.data : ultima;
            }
        QHash<QPair<QDate, QString>, QList<qint64>> linhasDoNumero;
        if (primeira.isValid() && doMes) {
            for (const TLinhaDoMes& l : std::as_const(m_mes.linhas))
                if (daEntidadeNoMes(l) && !l.seqNula && l.data >= primeira && l.data <= ultima)
                    linhasDoNumero[{l.data, textoDoNumero(l)}].append(l.chave);
        } else if (primeira.isValid()) {
            TComandoSql c;
            c << QStringLiteral("SELECT A.PK_CONDIA_TCE, A.DATAE, A.SEQ_SAGRES FROM CONDIA_TCE A WHERE A.UG = ")
              << ValorSql{m_entidade} << QStringLiteral(" AND A.DATAE BETWEEN ") << ValorSql{primeira}
              << QStringLiteral(" AND ") << ValorSql{ultima} << Particao(QStringLiteral("A"));
            for (const QList<QVariant>& l : m.Base().Consultar(c.sql, c.parametros).linhas)
                if (!l.value(2).isNull())
                    linhasDoNumero[{l.value(1).toDate(), semBrancosFinais(TextoDaColuna(l.value(2)))}].append(
                        l.value(0).toLongLong());
        }
        QDate anterior;
        qint64 numero = 0;
        for (const TGrupo& g : std::as_const(grupos)) {
            if (!anterior.isValid() || g.data != anterior)
                numero = ProximoSeqSagres();
            anterior = g.data;
            const QString novo = QString::number(numero);
            QList<qint64> movidas;
            if (g.data.isValid()) {
                movidas = linhasDoNumero.take({g.data, g.texto});
                std::sort(movidas.begin(), movidas.end());
                linhasDoNumero[{g.data, novo}].append(movidas);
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

// A number's lines in the month's merge of unbalanced entries: the number's text (none: the
// lines without number), whether the texts of its lines differ (then only the engine tells
// which one it gives for the group), and its sums, a line counted once for each chart row it
// joins; a sum of no amount is none, as SUM gives it.
struct TNumeroDoMes
{
    std::optional<QString> texto;
    bool textosDiferentes = false;
    qint64 debito = 0, credito = 0;
    bool comDebito = false, comCredito = false;
    void somar(bool debitoNulo, qint64 d, bool creditoNulo, qint64 c, int vezes)
    {
        if (!debitoNulo) {
            debito += d * vezes;
            comDebito = true;
        }
        if (!creditoNulo) {
            credito += c * vezes;
            comCredito = true;
        }
    }
    bool desequilibrado() const { return comDebito && comCredito && debito != credito; }
};

} // namespace

void TDiarioTce::AgruparDesequilibradosMes()
{
    passo(erroDiario(7), [this] {
        // The entity's month's lines whose class, compared as the text it is (IE is VARCHAR),
        // is "4" and above: classes "4" to "9" take part; "10" to "39" sort before "4" and stay
        // as they are, so neither the class-'10' groups just numbered nor December's closing
        // classes are merged into the month's entries. Each line is counted once for each chart
        // row it joins, by number: from the month's lines read before the repairs, or read here,
        // the numbers grouped as the engine groups them.
        TComandoSql selecao;
        selecao << QStringLiteral(" FROM CONDIA_TCE A") + JuncaoPlanoDaLinha + QStringLiteral("WHERE A.UG = ")
                << ValorSql{m_entidade} << QStringLiteral(" AND ") << m_mw << QStringLiteral(" AND A.IE >= '4'")
                << Particao(QStringLiteral("A"));
        const bool doMes = m_mes.valida;
        QList<TNumeroDoMes> numerosDoMes;
        if (doMes) {
            QHash<QString, int> porTexto;
            int semNumero = -1;
            for (const TLinhaDoMes& l : std::as_const(m_mes.linhas)) {
                if (!daEntidadeNoMes(l) || !l.classeDesde4 || l.linhasPlano == 0)
                    continue;
                const QString texto = l.seqNula ? QString() : textoDoNumero(l);
                int& g = l.seqNula ? semNumero : porTexto.insert(texto, porTexto.value(texto, -1)).value();
                if (g < 0) {
                    g = static_cast<int>(numerosDoMes.size());
                    numerosDoMes.append({l.seqNula ? std::nullopt : std::optional<QString>(texto)});
                }
                // A number of blanks alone is kept without them: its lines' texts may differ.
                numerosDoMes[g].textosDiferentes = numerosDoMes[g].textosDiferentes || (!l.seqNula && texto.isEmpty());
                numerosDoMes[g].somar(l.debitoNulo, l.debito, l.creditoNulo, l.credito, l.linhasPlano);
            }
        } else {
            TComandoSql c;
            c << QStringLiteral("SELECT A.SEQ_SAGRES, A.DEBIT, A.CREDI, DENSE_RANK() OVER (ORDER BY A.SEQ_SAGRES)") << selecao;
            QHash<qint64, int> porOrdem;
            for (const QList<QVariant>& linha : m.Base().Consultar(c.sql, c.parametros).linhas) {
                const QVariant& seq = linha.value(0);
                const auto g = porOrdem.constFind(linha.value(3).toLongLong());
                if (g == porOrdem.cend()) {
                    porOrdem.insert(linha.value(3).toLongLong(), static_cast<int>(numerosDoMes.size()));
                    numerosDoMes.append({seq.isNull() ? std::nullopt : std::optional<QString>(TextoDaColuna(seq))});
                } else if (!seq.isNull() && numerosDoMes[*g].texto != TextoDaColuna(seq)) {
                    numerosDoMes[*g].textosDiferentes = true;
                }
                TNumeroDoMes& n = numerosDoMes[porOrdem.value(linha.value(3).toLongLong())];
                n.somar(linha.value(1).isNull(),
                        linha.value(1).isNull() ? 0 : contabil::centavos(TextoDaColuna(linha.value(1))),
                        linha.value(2).isNull(),
                        linha.value(2).isNull() ? 0 : contabil::centavos(TextoDaColuna(linha.value(2))), 1);
            }
        }
        // The unbalanced numbers, merged when together they balance.
        qint64 debitos = 0, creditos = 0;
        bool algum = false, textoDoMotor = false;
        for (const TNumeroDoMes& n : std::as_const(numerosDoMes))
            if (n.desequilibrado()) {
                algum = true;
                debitos += n.debito;
                creditos += n.credito;
                textoDoMotor = textoDoMotor || (n.texto && n.textosDiferentes);
            }
        if (!algum || debitos != creditos)
            return;
        // Their texts without trailing blanks (an empty one takes no line); where the lines of a
        // number have texts of their own, as the engine's grouped read gives them.
        QSet<QString> numeros;
        if (textoDoMotor) {
            TComandoSql g;
            g << QStringLiteral("SELECT A.SEQ_SAGRES, CAST(SUM(A.DEBIT) AS DECIMAL(18,2)) AS DEBITO, "
                                "CAST(SUM(A.CREDI) AS DECIMAL(18,2)) AS CREDITO")
              << selecao
              << QStringLiteral(" GROUP BY 1 HAVING CAST(SUM(A.DEBIT) AS DECIMAL(18,2)) <> "
                                "CAST(SUM(A.CREDI) AS DECIMAL(18,2)) ORDER BY 1");
            for (const QList<QVariant>& linha : m.Base().Consultar(g.sql, g.parametros).linhas)
                if (const QString seq = TextoDaColuna(linha.value(0)); !seq.isEmpty())
                    numeros.insert(semBrancosFinais(seq));
        } else {
            for (const TNumeroDoMes& n : std::as_const(numerosDoMes))
                if (n.desequilibrado() && n.texto && !n.texto->isEmpty())
                    numeros.insert(semBrancosFinais(*n.texto));
        }
        // Every line of the entity's month under one of those numbers, whatever its class, takes
        // the new number, by key: from the month's lines, or read once here, matched by the number
        // without trailing blanks (as the engine compares VARCHAR). Found by "A.SEQ_SAGRES IN (the
        // numbers)", each statement compared every line of the entity's month with a few hundred
        // numbers.
        QList<qint64> linhas;
        if (doMes) {
            for (const TLinhaDoMes& l : std::as_const(m_mes.linhas))
                if (daEntidadeNoMes(l) && !l.seqNula && numeros.contains(textoDoNumero(l)))
                    linhas.append(l.chave);
        } else {
            TComandoSql l;
            l << QStringLiteral("SELECT A.PK_CONDIA_TCE, A.SEQ_SAGRES FROM CONDIA_TCE A WHERE A.UG = ")
              << ValorSql{m_entidade} << QStringLiteral(" AND ") << m_mw << QStringLiteral(" AND A.SEQ_SAGRES IS NOT NULL")
              << Particao(QStringLiteral("A")) << QStringLiteral(" ORDER BY A.PK_CONDIA_TCE");
            for (const QList<QVariant>& linha : m.Base().Consultar(l.sql, l.parametros).linhas)
                if (numeros.contains(semBrancosFinais(TextoDaColuna(linha.value(1)))))
                    linhas.append(linha.value(0).toLongLong());
        }
        m_trava.Liberar();
        const QString numero = QString::number(ProximoSeqSagres());
        numerar(numero, linhas);
        m_trava.Restaurar();
    });
}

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
