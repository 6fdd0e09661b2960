// The consistency report of the exercise database: a fixed series of checks written as lines
// for a person to read, and the reconciliation of the extra-budget commitments carried over
// from the previous exercise, which re-points them to this exercise's extra-budget cards.
#include "rules/sources/verificacoescadastro.h"

#include "app/dataset/escopogravacao.h"
#include "app/dataset/fdquery.h"

#include "platform/decimal.h"

namespace orvek::rules {

namespace {

// An amount in the program's Brazilian separators: decimais digits after the comma, thousands
// grouped with "." when agrupa, no integer digit for a zero integer part unless comZero.
QString formata(const fb::Value& v, int decimais, bool agrupa, bool comZero = true)
{
    // A null amount is formatted as a default-constructed Decimal, so callers can pass a nullable
    // column straight from the row.
    const Decimal d = v.isNull() ? Decimal() : v.toDecimal();
    QString t = d.toString(decimais);
    // The sign is taken off before the digits are handled and put back at the end. With it left
    // on, grouping "-123456" would put a dot right after the minus, and a zero integer part would
    // read "-0" and escape the comZero test below.
    const bool negativo = t.startsWith(QLatin1Char('-'));
    if (negativo)
        t.remove(0, 1);
    QString inteiro = t.section(QLatin1Char('.'), 0, 0);
    const QString fracao = t.section(QLatin1Char('.'), 1);
    if (!comZero && inteiro == QLatin1String("0"))
        inteiro.clear();
    // Separators go in from the right, so the positions still to be visited keep their meaning.
    // For "1234567" the first dot goes in at 4, giving "1234.567", and the next at 1, giving
    // "1.234.567". Three digits or fewer leave the loop unused.
    if (agrupa)
        for (int i = int(inteiro.size()) - 3; i > 0; i -= 3)
            inteiro.insert(i, QLatin1Char('.'));
    // Traced for -1234.5 with three decimals, grouped: the text "-1234.500" splits into sign,
    // "1234" and "500" and comes back as "-1.234,500". For -0.5 with comZero false the integer
    // part is empty and the result is "-,500".
    QString r = negativo ? QStringLiteral("-") : QString();
    r += inteiro;
    if (decimais > 0)
        r += QLatin1Char(',') + fracao;
    return r;
}

QString dinheiro(const fb::Value& v)
{
    return formata(v, 2, true);
}

const QString urgente = QStringLiteral("  ********************    URGENTE ***************************");

} // namespace

// Runs the checks in a fixed order on one query object and gathers their lines in r. Most of it
// only reads, but check 10 can update DESPES and the client's CORR_EXTRA, so asking for the report
// may change the exercise database.
QStringList TVerificacoesCadastro::VERIFICACOES_COM_ERRO()
{
    // Closes the connections on every way out, including an exception thrown by a check. It is
    // declared before the query so that it is destroyed after it: locals are destroyed in reverse
    // order, and the query must be gone before its connection closes.
    struct Fecha
    {
        TVerificacoesCadastro* v;
        ~Fecha() { v->FechaConexoes(); }
    } fecha{this};

    QStringList r;
    app::TFDConnection& c = ConexaoExercicio();
    app::TFDQuery q(&c);
    // Each call replaces the result of the one before, since all checks share q. A check must
    // therefore write its lines before the next abre. Clearing the parameters keeps values of an
    // earlier statement from reaching one that has fewer placeholders.
    auto abre = [&](const QString& sql, const QList<fb::Value>& valores = {}) {
        q.close();
        q.setSQL(sql);
        q.clearParams();
        // positional values through named parameters :P1, :P2...
        for (int i = 0; i < valores.size(); ++i)
            q.setParam(QStringLiteral("P%1").arg(i + 1), valores.at(i));
        q.open();
        q.first();
    };
    // Reads the current row of whichever statement abre opened last. Null gives an empty text, so
    // a line can be joined together without testing each column.
    auto texto = [&](const char* campo) { return q.value(QString::fromLatin1(campo)).toStringOrEmpty(); };
    auto valor = [&](const char* campo) { return q.value(QString::fromLatin1(campo)); };
    const int exercicio = ano();
    // Both ends belong to the exercise: the checks below look for dates before January 1 or after
    // December 31. A null date satisfies neither comparison in SQL, so a row without a date is not
    // listed.
    const QDate inicio(exercicio, 1, 1);
    const QDate fim(exercicio, 12, 31);

    // 1. negative allotment balances
    abre(QStringLiteral("SELECT A.EMPRESA, A.FICHA, A.SATUA FROM DESDIS A WHERE CAST(SATUA AS NUMERIC(14,2))<0 AND "
                        "(A.EXTRA = 'N') "));
    // The explanation is written once, ahead of the cards, and only when at least one card was
    // found. An empty result leaves no trace in the report.
    if (!q.isEmpty()) {
        r << urgente << QStringLiteral("  As seguintes fichas de despesa estão com SALDOS DE DOTAÇÃO NEGATIVOS!!!")
          << QStringLiteral("  Providencie a correção da dotação através de decretos de suplementação ou com anulação "
                            "de empenhos!!!")
          << QStringLiteral("  Esse erro só ocorre em casos que o banco de dados esta com problemas estruturais e com "
                            "triggers de verificação de saldos desligadas ou com mal funcionamento!!!")
          << QStringLiteral("  O banco deve ser enviado ao suporte técnico ou Representação para correção e inspeção "
                            "para verificar possível correção do problema!!!")
          << QStringLiteral("  Após corrigir os saldos o script 8943 deve ser executado novamente até que o banco possa "
                            "ser enviado para correção !!!")
          << urgente;
        // This is the one amount written with three decimals and without a zero integer part: -0.5
        // appears as "-,500".
        for (; !q.eof(); q.next())
            r << QStringLiteral("Ficha n.º ") + texto("FICHA") + QStringLiteral(" --- Entidade: ") + texto("EMPRESA")
                     + QStringLiteral(" --SALDO DE DOTAÇÃO ") + formata(valor("SATUA"), 3, true, false);
    }

    // 2. year-end situation of the commitments
    QList<fb::Value> valores2{fim};
    // The entity condition and its value are added together, because the value's position in the
    // list gives the placeholder's name: the date is :P1, so the entity is :P2. With Empresa empty
    // neither is added and all entities of the result are examined.
    QString entidade;
    if (!Empresa.isEmpty()) {
        entidade = QStringLiteral(" AND DD.EMPRESA = :P2");
        valores2 << fb::Value(Empresa);
    }
    // A adds up the amounts per commitment, A2 derives the balances, B turns negative ones into
    // flags, and the last select keeps flagged rows. With VADEM 100, VALIQ 150 and VAPAG 0, APAGAR
    // is 100, PROCESSADO is 100 - (-50) = 150 and NPROCESSADO is 100 - 150 = -50, so C_APAGAR and
    // C_ALIQUIDAR are both 1.
    abre(QStringLiteral("WITH A AS (SELECT CS.PKEMP, CS.NEMPG, CS.TPEM, DD.EMPRESA, "
                        "CAST(COALESCE(SUM(COALESCE(CS.VADEM,0)),0) AS NUMERIC(15,2)) AS VADEM, "
                        "CAST(COALESCE(SUM(COALESCE(CS.VALIQ,0)),0) AS NUMERIC(15,2)) AS VALIQ, "
                        "CAST(COALESCE(SUM(COALESCE(CS.VAPAG,0)),0) AS NUMERIC(15,2)) AS VAPAG "
                        "FROM CALCULA_SITUACAO(:P1) CS INNER JOIN DESDIS DD ON DD.FICHA = CS.FICHA AND DD.DB = CS.DB "
                        "WHERE (DD.EXTRA = 'N' OR (DD.EXTRA = 'S' AND DD.BALCO LIKE '3211%')) ")
             + entidade
             + QStringLiteral(
                 " GROUP BY CS.PKEMP, CS.NEMPG, CS.TPEM, DD.EMPRESA), "
                 "A2 AS (SELECT A.*, CAST(VALIQ - VAPAG AS NUMERIC(15,2)) AS APROCESSAR, CAST(VADEM - VAPAG AS "
                 "NUMERIC(15,2)) AS APAGAR, CAST(VADEM - VALIQ AS NUMERIC(15,2)) AS ALIQUIDAR, CAST((VADEM - VAPAG) - "
                 "(VADEM - VALIQ) AS NUMERIC(15,2)) AS PROCESSADO, CAST((VADEM - VAPAG) - (VALIQ - VAPAG) AS "
                 "NUMERIC(15,2)) AS NPROCESSADO FROM A), "
                 "B AS (SELECT A2.*, CASE WHEN APAGAR < 0 OR PROCESSADO < 0 OR NPROCESSADO < 0 THEN 1 ELSE 0 END AS "
                 "C_APAGAR, CASE WHEN APROCESSAR < 0 THEN 1 ELSE 0 END AS C_APROCESSAR, CASE WHEN ALIQUIDAR < 0 THEN 1 "
                 "ELSE 0 END AS C_ALIQUIDAR FROM A2) "
                 "SELECT * FROM B WHERE C_APAGAR >= 1 OR C_APROCESSAR >= 1 OR C_ALIQUIDAR >= 1"),
         valores2);
    // Walks the result that is already open, once per flag, instead of running the costly
    // statement three times. The heading is held back until the first flagged row, so a flag
    // nobody has writes nothing. linha takes no row argument: it reads the current row of q.
    auto passe = [&](const char* flag, const QString& cabecalho, const std::function<QString()>& linha) {
        bool primeiro = true;
        for (q.first(); !q.eof(); q.next()) {
            if (q.value(QString::fromLatin1(flag)).toInt64() < 1)
                continue;
            if (primeiro)
                r << cabecalho;
            primeiro = false;
            r << linha();
        }
    };
    // The three passes overlap. PROCESSADO reduces to VALIQ - VAPAG and NPROCESSADO to VADEM -
    // VALIQ, the same values as APROCESSAR and ALIQUIDAR, so a commitment listed by either later
    // pass is listed by this one too.
    passe("C_APAGAR",
          QStringLiteral("Inconsistência encontrada com o valor a pagar dos seguintes empenhos! Tire a situação do "
                         "empenho e verifique a possível solução!"),
          [&]() -> QString {
              return QStringLiteral("EMPENHO:") + texto("NEMPG") + QStringLiteral(" A PAGAR:") + dinheiro(valor("APAGAR"))
                     + QStringLiteral(" A PAGAR PROCESSADO:") + dinheiro(valor("PROCESSADO"))
                     + QStringLiteral(" A PAGAR NÃO PROCESSADO: ") + dinheiro(valor("NPROCESSADO"));
          });
    passe("C_APROCESSAR",
          QStringLiteral("Inconsistência encontrada com o valor a pagar processado dos seguintes empenhos! Tire a "
                         "situação do empenho e verifique a possível solução!"),
          [&]() -> QString {
              // PROCESSADO can be printed under the C_APROCESSAR flag because it equals
              // APROCESSAR: the VADEM terms cancel out in (VADEM - VAPAG) - (VADEM - VALIQ).
              return QStringLiteral("ENTIDADE:") + texto("EMPRESA") + QStringLiteral("->   EMPENHO:") + texto("NEMPG")
                     + QStringLiteral("     VALOR A PAGAR PROCESSADO ESTÁ NEGATIVO:") + dinheiro(valor("PROCESSADO"));
          });
    passe("C_ALIQUIDAR",
          QStringLiteral("Inconsistência encontrada com o valor Liquidado maior que o empenhado dos seguintes "
                         "empenhos! Tire a situação do empenho e verifique a possível solução!"),
          [&]() -> QString {
              // The number is padded to six digits, so commitment 7 of type OR reads "000007/OR".
              // The carriage returns are inside the text: the whole block stays a single entry of
              // the list, and code that counts or compares entries must treat it as one.
              return QStringLiteral("ENTIDADE:") + texto("EMPRESA") + QStringLiteral("->   EMPENHO:")
                     + QStringLiteral("%1").arg(valor("NEMPG").toInt64(), 6, 10, QLatin1Char('0')) + QLatin1Char('/')
                     + texto("TPEM") + QLatin1Char('\r') + QStringLiteral("     EMPENHADO:") + dinheiro(valor("VADEM"))
                     + QLatin1Char('\r') + QStringLiteral("     LIQUIDADO:") + dinheiro(valor("VALIQ"))
                     + QStringLiteral("\r\r");
          });

    // 3. revenue entered outside the exercise
    abre(QStringLiteral("SELECT NLANC,FICHA,DTLAN FROM RECEIT WHERE (DTLAN < :P1 OR DTLAN > :P2) "), {inicio, fim});
    // No heading here: each line carries both the problem and its remedy, so it can be read alone.
    for (; !q.eof(); q.next())
        r << QStringLiteral("Receita Numero ") + texto("NLANC") + QStringLiteral(" no dia ")
                 + valor("DTLAN").toDate().toString(QStringLiteral("dd/MM/yyyy"))
                 + QStringLiteral("! Não podem haver receitas efetuadas fora do exercício! Altere a data ou zere a "
                                  "receita!");

    // 4. budget commitments outside the exercise
    abre(QStringLiteral("SELECT DESPES.NEMPG,despes.TPEM,despes.DATAE,despes.VADEM FROM DESPES INNER JOIN DESDIS ON "
                        "DESDIS.FICHA=DESPES.FICHA AND DESDIS.DB=DESPES.DB WHERE DESDIS.EXTRA='N' AND (DATAE < :P1 OR "
                        "DATAE > :P2) "),
         {inicio, fim});
    // Only cards with EXTRA = 'N' take part, so an extra-budget commitment dated outside the year
    // is not reported. The block brings its own blank line before and after, both inside the test
    // so that an empty result adds none.
    if (!q.isEmpty()) {
        r << QString() << QStringLiteral("ERRO:EXISTEM EMPENHOS COM DATA FORA DO EXERCÍCIO!")
          << QStringLiteral("SOLUÇÃO: Altere a data dos empenhos abaixo para o data correta ou zere o valor do empenho!");
        for (; !q.eof(); q.next())
            r << QStringLiteral("Empenho Numero ") + texto("NEMPG") + QLatin1Char('-') + texto("TPEM")
                     + QStringLiteral(" no valor de ") + dinheiro(valor("VADEM")) + QStringLiteral(" !");
        r << QString();
    }
    // Three blank lines set the findings of checks 1 to 4 apart from what follows. When those
    // checks found nothing they are left out, and the report starts directly with the first later
    // finding.
    if (!r.isEmpty())
        r << QString() << QString() << QString();

    // Serves the checks whose statement has no parameters and whose layout is a heading followed
    // by one line per row. It replaces the result in q like any other abre call.
    auto bloco = [&](const QString& sql, const QStringList& cabecalho, const std::function<QString()>& linha) {
        abre(sql);
        if (q.isEmpty())
            return;
        r << cabecalho;
        for (; !q.eof(); q.next())
            r << linha();
    };
    // 5. extra-budget commitment type on budget cards
    bloco(QStringLiteral("select a.*, b.empresa from despes a inner join desdis b on b.ficha = a.ficha and b.db=a.db "
                         "where b.extra ='N' and a.tpem = 'EX' ")
              + QStringLiteral("order by b.ficha, a.nempg"),
          {QStringLiteral("Os seguintes empenhos estão classificadas com fichas Orçamentárias e com o Tipo do Empenho "
                          "Extra-Orçamentário!!! "),
           QStringLiteral("Entre na tela de empenho e efetue a alteração ou reincorpore!!! ")},
          [&]() -> QString {
              return QStringLiteral("Empenho n.º ") + texto("NEMPG") + QStringLiteral(" - Entidade: ") + texto("EMPRESA");
          });
    // 6. paid payment orders without commitments
    bloco(QStringLiteral("select a.* from ordpag a where a.comp = 'S' ")
              + QStringLiteral("and not exists (select b.ordpg from subord b where b.ordpg = a.ordpg and b.db=a.db)"),
          {QStringLiteral("As seguintes Ordens de Pagamento estão pagas e não constam os empenhos!!! "),
           QStringLiteral("Entre na Ordem de Pagamento (tecla F10) e efetue a correção!!! ")},
          [&]() -> QString {
              return QStringLiteral("Ordem de Pagamento n.º ") + texto("ORDPGSEQ") + QStringLiteral(" - Entidade: ")
                     + texto("EMPRESA");
          });
    // 7. revenue cards whose variation control differs from the budget's
    if (PCASP == QLatin1String("S"))
        bloco(QStringLiteral("SELECT A.FICHA, B.CODRE, C.NOMRE, a.empresa FROM RECDIS A INNER JOIN RECORC B ON B.FICHA = "
                             "A.FICHA and  B.DB=A.DB INNER JOIN RECTAB C ON C.CODRE = A.CODRE AND C.DB=A.DB WHERE "
                             "COALESCE(A.CONTR_VARIACAO,'0') <> COALESCE(B.CONTR_VARIACAO,'0') "),
              {QStringLiteral("As seguintes Fichas de Receita estão com o Controle de Variação divergente do Orçamento "
                              "com o Dadire!!! ")},
              [&]() -> QString {
                  return QStringLiteral("Ficha n.º ") + texto("FICHA") + QLatin1Char('-') + texto("CODRE")
                         + QStringLiteral(" --- Entidade: ") + texto("EMPRESA");
              });
    // 8. commitments of an excluded economic category (SP, 2020)
    if (UF == QLatin1String("SP") && Mexer == QLatin1String("2020")) {
        // The entity is :P1 here, not :P2 as in check 2, because this statement has no date
        // parameter ahead of it. The filter is appended before the ORDER BY, which has to stay
        // last.
        QList<fb::Value> v8;
        QString sql = QStringLiteral(
            "SELECT A.NEMPG, A.FICHA, A.CATEC FROM DESPES A INNER JOIN TABCATEC B ON B.CATEGORIA = A.CATEGORIA AND "
            "B.GRUPO = A.GRUPO AND B.MODALIDADE = A.MODALIDADE AND B.ELEMENTO = A.ELEMENTO AND B.DESDOBRO = A.DESDOBRO "
            "AND A.DB=B.DB INNER JOIN DESDIS C ON C.FICHA = A.FICHA AND C.DB=A.DB WHERE COALESCE(B.EXCLUIDO,'N') = 'S' ");
        if (!Empresa.isEmpty()) {
            sql += QStringLiteral(" AND C.EMPRESA = :P1");
            v8 << fb::Value(Empresa);
        }
        abre(sql + QStringLiteral(" ORDER BY A.NEMPG "), v8);
        if (!q.isEmpty()) {
            r << QStringLiteral("Os Empenhos abaixo estão com Categoria Econômica inválida para o AUDESP!!! ");
            for (; !q.eof(); q.next())
                r << QStringLiteral("Empenho n.º ") + texto("NEMPG") + QStringLiteral("- Ficha: ") + texto("FICHA")
                         + QStringLiteral(" --- Categoria: ") + texto("CATEC");
        }
    }
    // 9. withholdings not carried into the liquidation instalments
    abre(QStringLiteral("SELECT DESDIS.EMPRESA, DESPES.NEMPG, DESPES.TPEM, VIEWLIQ.NUMSUB, DESSUB.NUMSUB AS PARCELA, "
                        "DESSUB.DESCO FROM DESSUB INNER JOIN VIEWLIQ ON VIEWLIQ.PK_VIEWLIQ = DESSUB.FK_VIEWLIQ INNER JOIN "
                        "DESPES ON DESPES.PK_DESPES = VIEWLIQ.FK_DESPES INNER JOIN DESDIS ON DESDIS.PK_DESDIS = "
                        "DESPES.FK_DESDIS INNER JOIN TABEMPRESA E ON E.EMPRESA = DESDIS.EMPRESA AND E.DB = DESDIS.DB LEFT "
                        "JOIN DESCSUB ON DESSUB.PK_DESSUB = DESCSUB.FK_DESSUB where dessub.desco>0 and descsub.fk_dessub "
                        "is null and coalesce(E.Incorporado,'')<>'S' ")
         + QStringLiteral("order by 1,2 "));
    // The left join with "fk_dessub is null" keeps instalments that have an amount in DESCO but no
    // row at all in DESCSUB. An instalment with even one DESCSUB row is not listed, whatever that
    // row's amount. Entities marked as Incorporado are left out.
    if (!q.isEmpty()) {
        if (!r.isEmpty())
            r << QString();
        r << urgente
          << QStringLiteral("      As Liquidações e Parcelas listadas abaixo apresentam divergências nas retenções ")
          << QStringLiteral("  a princípio informadas na liquidação e que NÃO foram transportadas para a Parcela. ")
          << QStringLiteral("  Favor revisar as mesmas e fazer os ajustes na(s) Parcela(s) incluindo a(s) retenção(ões) ")
          << QStringLiteral("  necessária(s). Essa divergência afeta a Ordem de Pagamento, Baixa Empenho e Borderô também.");
        // A single-value arg call fills the lowest placeholder still free, so the calls must keep
        // the order of %1 to %6. TPEM and NEMPG go in together as %2 and %3. The amount is written
        // without grouping: 1234.5 becomes "1234,50".
        for (; !q.eof(); q.next())
            r << QStringLiteral("  - Entidade: %1 Liquidação %2 %3/%4 Parc. %5, valor descontos não encontrados na "
                                "parcela R$ %6 ")
                     .arg(valor("EMPRESA").toInt64())
                     .arg(texto("TPEM"), texto("NEMPG"))
                     .arg(valor("NUMSUB").toInt64())
                     .arg(valor("PARCELA").toInt64())
                     .arg(formata(valor("DESCO"), 2, false));
        r << urgente;
    }
    // The last cursor of the report is closed before the reconciliation starts writing through the
    // same connection.
    q.close();

    // 10. the extra-budget commitments carried over from the previous exercise
    if (exercicio >= 2012 && CORR_EXTRA != QLatin1String("C") && CORR_EXTRA != QLatin1String("V"))
        conciliaExtrasAnteriores(r, exercicio);

    // 11. fund-source parts that differ between the accounts and the budget cards (RR)
    if (UF == QLatin1String("RR") && exercicio > 2017)
        divergenciasOrcamento(r);
    return r;
}

// Entered only while CORR_EXTRA is neither "C" nor "V". The mark goes to "V" while the corrections
// are worked out, then to "C" if some were made, or back to null if there were none or one failed.
// A client left at null is examined again by the next report; one at "C" is skipped.
void TVerificacoesCadastro::conciliaExtrasAnteriores(QStringList& r, int exercicio)
{
    app::TFDConnection& c = ConexaoExercicio();
    app::TFDQuery q(&c);
    // the partition's client row only (the connection keeps every statement to the partition)
    auto marca = [&](const char* valor) {
        // The same value fills both placeholders, the new mark and the comparison, so a row that
        // already has the mark is not written again.
        const fb::Value v{QString::fromLatin1(valor)};
        q.execSQL(QStringLiteral("update cadcli set corr_extra = ? WHERE COALESCE(CORR_EXTRA,'') <> ?"), {v, v});
    };
    auto desmarca = [&] { q.execSQL(QStringLiteral("update cadcli set corr_extra = NULL WHERE CORR_EXTRA IS NOT NULL")); };

    // The previous exercise's database: the year replaced wherever the path names it.
    QString caminho = c.params().database;
    // Every occurrence of the year changes, in folder and file name alike: with Mexer "2024",
    // ".../2024/exercicio2024.fdb" becomes ".../2023/exercicio2023.fdb". A year in any other
    // folder of the path would change as well.
    caminho.replace(Mexer, QString::number(exercicio - 1));
    bool aberta = false;
    try {
        // Closed first so that the new parameters take effect on the open below. They start as a
        // copy of this exercise's, which keeps the same login and options, and only the database
        // path differs.
        ConexaoAnt.close();
        ConexaoAnt.params() = c.params();
        ConexaoAnt.params().database = caminho;
        ConexaoAnt.open();
        app::TFDQuery ctx(&ConexaoAnt);
        // Gives the second connection the same partition number as this one. It comes before
        // aberta is set: if the file opens but this call fails, the previous exercise counts as
        // absent and no corrections are attempted.
        ctx.execSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('_DB', ?);"), {fb::Value(QString::number(FDB))});
        aberta = true;
    } catch (const std::exception&) {
        ConexaoAnt.close(); // no previous exercise here: nothing to reconcile
    }

    // Declared outside the save because the lambda counts into it and the code after the save
    // decides by it whether the mark must be cleared.
    int corrigidos = 0;
    try {
        if (aberta) {
            marca("V");
            // the corrections and their mark in one save; none to make takes it back
            const app::ResultadoGravacao g = app::Grava(
                c, {}, {.antes = [&](orvek::app::UnidadeTrabalho&) {
                    // PKEMPE ties a commitment of this exercise to the PKEMP of the one it
                    // continues. Those without it were not carried over and are not read.
                    app::TFDQuery atuais(&c);
                    atuais.setSQL(QStringLiteral("SELECT PKEMP, PKEMPE, FICHA FROM DESPES WHERE PKEMPE IS NOT NULL "));
                    atuais.open();
                    app::TFDQuery anteriores(&ConexaoAnt);
                    // Takes the previous extra-budget commitments that still had a balance: VADEM
                    // less VAPAG and ANULA, each cast to two decimals so that fractions below a
                    // cent do not count. With 50 committed and 10 paid, 40 remains and the row is
                    // kept; a settled one is not. Cards whose BALCO starts with 3237 or 3211 are
                    // excluded.
                    anteriores.setSQL(
                        QStringLiteral(
                            "select a.pkemp, a.nempg, a.tpem, c.extra as ficha from despes a inner join desdis b on "
                            "b.ficha = a.ficha and b.db=a.db inner join extra c on c.extra = b.ficha_extra and "
                            "c.empresa=b.empresa and c.db=b.db where b.extra = 'S' and substring(b.balco from 1 for 4) "
                            "not in ('3237', '3211') and a.vadem > 0 and cast(a.vadem as numeric(14,2)) - "
                            "(cast(a.vapag as numeric(14,2)) + cast(a.anula as numeric(14,2))) <> 0 ")
                        + QStringLiteral("order by a.pkemp "));
                    anteriores.open();
                    QHash<QString, QString> fichaAnterior; // previous commitment -> its extra-budget card
                    for (anteriores.first(); !anteriores.eof(); anteriores.next())
                        fichaAnterior.insert(anteriores.value(QStringLiteral("PKEMP")).toStringOrEmpty(),
                                             anteriores.value(QStringLiteral("FICHA")).toStringOrEmpty());
                    app::TFDQuery sucessores(&c);
                    sucessores.setSQL(QStringLiteral("select a.ficha, b.extra_ant from desdis a inner join extra b on b.extra = "
                                                     "a.ficha_extra and b.empresa=a.empresa and a.db=b.db "));
                    sucessores.open();
                    QHash<QString, fb::Value> fichaAtual; // previous extra-budget card -> this exercise's card
                    for (sucessores.first(); !sucessores.eof(); sucessores.next()) {
                        // The first row found for a previous card is kept and later ones are
                        // ignored, unlike fichaAnterior above, where a repeated key would replace
                        // the earlier value.
                        const QString ant = sucessores.value(QStringLiteral("EXTRA_ANT")).toStringOrEmpty();
                        if (!fichaAtual.contains(ant))
                            fichaAtual.insert(ant, sucessores.value(QStringLiteral("FICHA")));
                    }
                    // Two lookups lead from a commitment to its new card. PKEMPE 500 gives the
                    // previous card 9100, and 9100 gives this exercise's card 9200. If the
                    // commitment still has FICHA 9100 it is updated to 9200.
                    for (atuais.first(); !atuais.eof(); atuais.next()) {
                        const auto ant = fichaAnterior.constFind(atuais.value(QStringLiteral("PKEMPE")).toStringOrEmpty());
                        // The previous commitment was settled, was not extra-budget or fell under
                        // an excluded account: the card is left as it is.
                        if (ant == fichaAnterior.constEnd())
                            continue;
                        const auto nova = fichaAtual.constFind(*ant);
                        // Skipped when no card of this exercise continues the previous one, or
                        // when the commitment already points to the right card. The second case
                        // makes a repeated run harmless, as it finds nothing left to correct.
                        if (nova == fichaAtual.constEnd()
                            || nova->toInt64() == atuais.value(QStringLiteral("FICHA")).toInt64())
                            continue;
                        // One refused correction undoes them all (below): the mark then says nothing was done.
                        q.execSQL(QStringLiteral("UPDATE DESPES SET FICHA = ? WHERE PKEMP = ?"),
                                  {*nova, atuais.value(QStringLiteral("PKEMP"))});
                        ++corrigidos;
                    }
                    if (corrigidos == 0)
                        return false;
                    // Written inside the save, so "C" can be stored only together with the
                    // corrections it stands for.
                    marca("C");
                    return true;
                }});
            // Grava hands a failure back in its result instead of throwing it. Raising it again
            // here sends it to the same handler as an error from the statements around the save.
            if (g.excecao)
                std::rethrow_exception(g.excecao);
        }
        // Also reached when the previous database did not open, since the count is then still
        // zero.
        if (corrigidos == 0) {
            desmarca();
            ConexaoAnt.close();
        }
    } catch (const std::exception&) {
        // The failure becomes a line of the report and goes no further, so the findings gathered
        // so far are kept and check 11 still gets its turn.
        desmarca();
        r << QStringLiteral("*** ERRO ao efetuar a conferência dos empenhos extras ***");
    }
}

// Compares six columns of each card with the budget row of the same number, revenue and expense in
// one statement, and writes one sentence per card naming the parts that differ.
void TVerificacoesCadastro::divergenciasOrcamento(QStringList& r)
{
    app::TFDQuery q(&ConexaoExercicio());
    // Builds one flag column: dif("fonro") yields FONRO_DIFERENTE, as Firebird stores unquoted
    // aliases in upper case. A null on either side makes the comparison unknown, which falls to
    // 'N'; the WHERE below treats nulls the same way.
    auto dif = [](const char* col) -> QString {
        const QString c = QString::fromLatin1(col);
        return QStringLiteral("CASE WHEN a.") + c + QStringLiteral(" <> b.") + c
               + QStringLiteral(" THEN 'S' ELSE 'N' END AS ") + c + QStringLiteral("_Diferente");
    };
    const QString colunas = dif("foninduso") + QStringLiteral(", ") + dif("foncodigo") + QStringLiteral(", ")
                            + dif("fongrupo") + QStringLiteral(", ") + dif("fonro") + QStringLiteral(", ") + dif("vingrupo")
                            + QStringLiteral(", ") + dif("vincodigo");
    const QString diferente = QStringLiteral(
        " WHERE (a.foninduso <> b.foninduso OR a.foncodigo <> b.foncodigo OR a.fongrupo <> b.fongrupo OR a.fonro <> "
        "b.fonro OR a.vingrupo <> b.vingrupo OR a.vincodigo <> b.vincodigo) ");
    // both sides of the join and the cards themselves within the partition
    const QString mesmaParticao = FDB < 0 ? QString() : QStringLiteral(" AND b.DB = a.DB");
    // Both halves of the UNION use the same column list, so their columns match in number and
    // order as SQL requires. A negative FDB drops the partition condition and cards are then
    // paired by number alone.
    q.setSQL(QStringLiteral("select 'RECEITA' as tipo, a.ficha, ") + colunas
             + QStringLiteral(" from RECDIS a inner join RECORC b on b.ficha = a.ficha") + mesmaParticao + diferente
             + QStringLiteral(" UNION ALL select 'DESPESA' as tipo, a.ficha, ") + colunas
             + QStringLiteral(" from DESDIS a inner join DESORC b on b.ficha = a.ficha") + mesmaParticao + diferente
             + QStringLiteral(" order by 1,2"));
    q.open();
    struct Parte
    {
        const char* flag;
        const char* texto;
    };
    // The order here is the order of the parts in the sentence. Each text ends in a comma except
    // the last, which ends in a period; a part added after it, or a change of order, affects the
    // punctuation step below.
    static const Parte partes[] = {
        {"FONINDUSO_DIFERENTE", " \"Identificador de Uso\" da Fonte de Recurso (IDUSO),"},
        {"FONCODIGO_DIFERENTE", " \"Código\" da Fonte de Recurso,"},
        {"FONGRUPO_DIFERENTE", " \"Grupo\" da Fonte de Recurso,"},
        {"FONRO_DIFERENTE", " \"Detalhamento\" da Fonte de Recurso (FONRO),"},
        {"VINGRUPO_DIFERENTE", " \"Grupo\" do Código de Aplicação,"},
        {"VINCODIGO_DIFERENTE", " \"Código\" do Código de Aplicação."},
    };
    // Two passes over one result put the expense cards first. The type is trimmed before comparing
    // because SQL literals may arrive as padded fixed-length text.
    for (const char* tipo : {"DESPESA", "RECEITA"}) {
        bool primeiro = true;
        for (q.first(); !q.eof(); q.next()) {
            if (q.value(QStringLiteral("TIPO")).toStringOrEmpty().trimmed() != QLatin1String(tipo))
                continue;
            if (primeiro) {
                // A blank line separates the block from whatever precedes it, be it an earlier
                // check or the expense block, and is not written at the very top of the report.
                if (!r.isEmpty())
                    r << QString();
                r << (QLatin1String(tipo) == QLatin1String("DESPESA")
                          ? QStringLiteral("As seguintes Fichas da Despesa estão com informações divergentes no módulo "
                                           "ziduze e no módulo orçamento:")
                          : QStringLiteral("As seguintes Fichas da Receita estão com informações divergentes no módulo "
                                           "ziduze e no módulo orçamento:"));
                primeiro = false;
            }
            QString linha = QStringLiteral("Ficha ") + q.value(QStringLiteral("FICHA")).toStringOrEmpty() + QLatin1Char(':');
            for (const Parte& p : partes)
                if (q.value(QString::fromLatin1(p.flag)).toStringOrEmpty().trimmed() == QLatin1String("S"))
                    linha += QString::fromUtf8(p.texto);
            // When the last part named is not VINCODIGO the sentence ends in a comma, which
            // becomes the period: a card differing only in FONGRUPO ends with "da Fonte de
            // Recurso."
            if (linha.endsWith(QLatin1Char(',')))
                linha[linha.size() - 1] = QLatin1Char('.');
            r << linha;
        }
    }
}

} // namespace orvek::rules
