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
