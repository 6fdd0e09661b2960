// The five numbering passes of the court ledger (the years that number every entry so): the
// lines read once for all of them, each pass's groups numbered in memory and written by key.
#include "generation/escritores/contabil_comum.h"
#include "generation/escritores/contabil_livrocomum.h"

#include "generation/framework/formatacao.h"

#include <algorithm>

using contabil::erroDiario;
using contabil::passo;
using contabil::livro::compararTexto;
using contabil::livro::ContasGrupoFonte;
using contabil::livro::escreverPorChaves;
using contabil::livro::numerarLinhas;
using contabil::livro::numeroDeDigitos;
using contabil::livro::semBrancosFinais;
using contabil::livro::semOrdemPropria;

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
        TPassagens p = m_passagensDoMes ? std::move(*m_passagensDoMes) : linhasDasPassagens();
        m_passagensDoMes.reset();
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
