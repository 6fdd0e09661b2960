#include "generation/planosconsultas.h"

#include "generation/consultasregistradas.h"
#include "platform/fb/attachment.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QHash>
#include <QRegularExpression>
#include <QTextStream>

const QStringList& TabelasMovimento()
{
    static const QStringList tabelas
        = {QStringLiteral("DESPES"), QStringLiteral("APAGAR_SALDO"), QStringLiteral("VIEWLIQ"),
           QStringLiteral("VIEWLIQ_ITEM"), QStringLiteral("NOTA"), QStringLiteral("DESSUB"), QStringLiteral("VIEWVAPAG"),
           QStringLiteral("SUBORD"), QStringLiteral("DESCSUB"), QStringLiteral("ORDPAG"), QStringLiteral("RATEIO_PAGAMENTO"),
           QStringLiteral("DESSUB_RETENCAO"), QStringLiteral("RECEIT"), QStringLiteral("CONDIA_TCE"),
           QStringLiteral("CONTRATOS"), QStringLiteral("CONTRATOSADITAMENTO"), QStringLiteral("CONTRATOSAPOSTILAMENTO"),
           QStringLiteral("CONTRATOS_DOTACAO"), QStringLiteral("CONTRATOS_DESFOR"), QStringLiteral("CONTRATOS_PUBLICACOES"),
           QStringLiteral("CADCONVADITAMENTO"), QStringLiteral("ZOVEV_INVEST_MOV"),
           // bids and their trees grow with the movement too
           QStringLiteral("CADLIC"), QStringLiteral("CADLICITACAO"), QStringLiteral("CADPRO"), QStringLiteral("CADPROLIC"),
           QStringLiteral("CADPRO_PROPOSTA"), QStringLiteral("PUBLICLIC"), QStringLiteral("DOCUMENTOS_RTF"),
           QStringLiteral("PROLIC"), QStringLiteral("CADPRO_STATUS"), QStringLiteral("PROLICS"),
           QStringLiteral("CADLIC_SESSAO"), QStringLiteral("CADLIC_PNCP"), QStringLiteral("LICITCOMISS"),
           QStringLiteral("CADLOTELIC"), QStringLiteral("CADPRO_FINAL"), QStringLiteral("DESFORCRC_LIC"),
           QStringLiteral("DOCUMENTOS_RTF_PUBLICLIC"), QStringLiteral("REGPRECO"), QStringLiteral("CADLIC_CARONA_ITEM"),
           // the contracts' managers and inspectors
           QStringLiteral("CONTRATOS_RESPONSAVEL"),
           // with the budget requests their items come from
           QStringLiteral("CADPROLIC_DETALHE"), QStringLiteral("CADORC"), QStringLiteral("ICADORC_FIC"),
           QStringLiteral("FCADORC"),
           // and the registers a large city keeps: thousands of suppliers and products, and
           // the agreements its commitments name
           QStringLiteral("DESFOR"), QStringLiteral("CADEST"), QStringLiteral("CADCONV")};
    return tabelas;
}

namespace {

struct No
{
    int recuo = 0;
    QString texto;
    bool repetido = false; // runs once per row of another stream
    QString onde;
    int filhos = 0;
};

const QRegularExpression& ExprTabela()
{
    static const QRegularExpression re(QStringLiteral("^Table \"([^\"]+)\"(?: as \"([^\"]+)\")? (.+)$"));
    return re;
}

const QRegularExpression& ExprIndiceInteiro()
{
    static const QRegularExpression re(QStringLiteral("^Index \"[^\"]+\" Full Scan"));
    return re;
}

// Every whole read of a table in `tabelas`: with `porExecucao` false those repeated per
// row of another stream (in the inner side of a nested loop or in a sub-query), with
// it true those made once each time the statement runs (`onde` empty).
QList<TAchadoPlano> leiturasInteiras(const QString& planoDetalhado, const QStringList& tabelas, bool porExecucao)
{
    QList<TAchadoPlano> achados;
    QList<No> pilha;
    const QStringList linhas = planoDetalhado.split(QLatin1Char('\n'));
    // The sections: the statement itself and each of its sub-queries. Firebird 3 heads
    // every one "Select Expression", the sub-queries first and the statement last;
    // later versions head a sub-query "Sub-query" (an invariant one is read once).
    int secoes = 0;
    bool rotuladas = false;
    for (const QString& linha : linhas) {
        const QString t = linha.trimmed();
        if (!t.isEmpty() && !t.startsWith(QStringLiteral("->"))) {
            ++secoes;
            rotuladas = rotuladas || t.startsWith(QStringLiteral("Sub-query"));
        }
    }
    bool subconsulta = false;
    int secao = 0;
    for (const QString& bruta : linhas) {
        const QString linha = QString(bruta).remove(QLatin1Char('\r'));
        const int seta = linha.indexOf(QStringLiteral("->"));
        if (seta < 0) {
            const QString cabecalho = linha.trimmed();
            if (cabecalho.isEmpty())
                continue;
            ++secao;
            subconsulta = rotuladas ? cabecalho.startsWith(QStringLiteral("Sub-query"))
                                          && !cabecalho.contains(QStringLiteral("invariant"))
                                    : secao < secoes;
            pilha.clear();
            continue;
        }
        No no;
        no.recuo = seta;
        no.texto = linha.mid(seta + 2).trimmed();
        while (!pilha.isEmpty() && pilha.last().recuo >= no.recuo)
            pilha.removeLast();
        if (pilha.isEmpty()) {
            no.repetido = subconsulta;
            no.onde = subconsulta ? QStringLiteral("subconsulta") : QString();
        } else {
            No& pai = pilha.last();
            const int posicao = pai.filhos++;
            no.repetido = pai.repetido;
            no.onde = pai.onde;
            // The first stream of a nested loop is read once; every later one once per
            // row of the streams before it.
            if (!no.repetido && pai.texto.startsWith(QStringLiteral("Nested Loop Join")) && posicao >= 1) {
                no.repetido = true;
                no.onde = QStringLiteral("laço aninhado");
            }
        }
        if (no.repetido != porExecucao) {
            const QRegularExpressionMatch t = ExprTabela().match(no.texto);
            if (t.hasMatch() && t.captured(3).startsWith(QStringLiteral("Full Scan"))
                && tabelas.contains(t.captured(1), Qt::CaseInsensitive))
                achados.append({t.captured(1), t.captured(2), QStringLiteral("Full Scan"), no.onde});
            // A walk in index order over the whole table (a FIRST 1 ... ORDER BY on the key).
            if (ExprIndiceInteiro().match(no.texto).hasMatch() && !pilha.isEmpty()) {
                const QRegularExpressionMatch dono = ExprTabela().match(pilha.last().texto);
                if (dono.hasMatch() && tabelas.contains(dono.captured(1), Qt::CaseInsensitive))
                    achados.append({dono.captured(1), dono.captured(2), no.texto, no.onde});
            }
        }
        pilha.append(no);
    }
    return achados;
}

} // namespace

QList<TAchadoPlano> AnalisarPlano(const QString& planoDetalhado, const QStringList& tabelas)
{
    return leiturasInteiras(planoDetalhado, tabelas, false);
}

QList<TAchadoPlano> LeiturasInteirasPorExecucao(const QString& planoDetalhado, const QStringList& tabelas)
{
    return leiturasInteiras(planoDetalhado, tabelas, true);
}

QList<TConsultaRepetida> ConsultasRepetidas(const QList<TConsultaRegistrada>& consultas, int limite)
{
    QList<TConsultaRepetida> grupos;
    QHash<QPair<QString, QString>, qsizetype> indice; // (file, text) -> its place in `grupos`
    for (const TConsultaRegistrada& c : consultas) {
        if (c.escrita)
            continue;
        const QPair<QString, QString> chave(c.arquivo, c.sql);
        auto it = indice.constFind(chave);
        if (it == indice.constEnd()) {
            it = indice.insert(chave, grupos.size());
            grupos.append({c.arquivo, c.sql, 0});
        }
        ++grupos[*it].vezes;
    }
    QList<TConsultaRepetida> repetidas;
    for (const TConsultaRepetida& g : grupos)
        if (g.vezes > limite)
            repetidas.append(g);
    return repetidas;
}

int ExecutarPlanosConsultas(const QStringList& argumentos, QTextStream& saida)
{
    return ExecutarSobreConsultas(argumentos, QStringLiteral("--planos"), saida,
                                  [&saida](const QList<TConsultaRegistrada>& consultas, fb::Attachment& conexao) {
                                      fb::TransactionOptions opcoes;
                                      opcoes.readOnly = true;
                                      fb::Transaction tr(conexao, opcoes);
                                      // Prepared only, once per text: the plan is the engine's choice for these
                                      // tables and indexes, whatever the values bound.
                                      QHash<QString, QString> planos;
                                      auto planoDe = [&tr, &planos](const QString& sql) -> QString {
                                          auto it = planos.constFind(sql);
                                          if (it == planos.constEnd())
                                              it = planos.insert(sql, fb::Statement(tr, sql).plan(true));
                                          return *it;
                                      };
                                      int total = 0, leituras = 0;
                                      for (const TConsultaRegistrada& c : consultas) {
                                          if (c.escrita)
                                              continue; // the run's writes: their cost is timed by the floor
                                          ++leituras;
                                          for (const TAchadoPlano& a : AnalisarPlano(planoDe(c.sql))) {
                                              saida << "PLANO\t" << c.arquivo << '\t' << a.tabela << '\t' << a.apelido
                                                    << '\t' << a.acesso << '\t' << a.onde << '\n';
                                              ++total;
                                          }
                                      }
                                      // A look-up per row of the file: what its plan reads whole, it reads per row.
                                      for (const TConsultaRepetida& r : ConsultasRepetidas(consultas)) {
                                          for (const TAchadoPlano& a : LeiturasInteirasPorExecucao(planoDe(r.sql))) {
                                              saida << "PLANO\t" << r.arquivo << '\t' << a.tabela << '\t' << a.apelido
                                                    << '\t' << a.acesso << "\tconsulta por linha\t" << r.vezes << '\t'
                                                    << r.sql.simplified() << '\n';
                                              ++total;
                                          }
                                      }
                                      tr.commit();
                                      saida << "CONSULTAS\t" << leituras << '\n' << "ACHADOS\t" << total << '\n';
                                      return total > 0 ? 1 : 0;
                                  });
}
