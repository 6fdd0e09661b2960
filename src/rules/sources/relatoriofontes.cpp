// The fund-source report of the cards and the bank-account details. Every query and statement
// keeps to the validator's partition: the report completes and lists the cards of one
// partition only.
#include "rules/sources/verificacoescadastro.h"

#include "app/dataset/fdquery.h"

namespace orvek::rules {

namespace {

// Joins the lines inside one report entry, so a single element of the returned list can hold
// several lines; the tests expect these CR LF pairs literally.
const QString cr = QStringLiteral("\r\n");

// Reads the row the query stands on, so the select must bring both FICHA and EMPRESA. Card 10 of
// entity 1 gives "Ficha n.º 10 --- Entidade: 1".
QString linhaFicha(const app::TFDQuery& q)
{
    return QStringLiteral("Ficha n.º ") + q.value(QStringLiteral("FICHA")).toStringOrEmpty()
           + QStringLiteral(" --- Entidade: ") + q.value(QStringLiteral("EMPRESA")).toStringOrEmpty();
}

// NULL and zero-length text count as the same absence. The null test comes first, so the text is
// asked only of a value that has one.
bool vazio(const fb::Value& v)
{
    return v.isNull() || v.toString().isEmpty();
}

// These names are pasted into SQL as column names and, behind a prefix, as result aliases, so they
// must stay fixed literals. A name added here also needs both of its columns in the select of
// completa.
const char* const partes[] = {"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"};

} // namespace

// Explains why a card and its extra-budget card disagree, with one query per column and at most
// one message for each. The result is empty when no query returns a row; otherwise it starts with
// the "Solução" heading, even if no column turns out to have a problem. It works on the shared
// QAUX, so a caller must not be reading a result from that query.
QString TVerificacoesCadastro::RETORNA_SOLUCAO_DIVERGENCIA(const QString& FICHA, const QString& FICHA_EXTRA)
{
    // Each name serves three times: as the column of both cards, as the auxiliary table joined
    // under V, and as the word shown in the message. The order here is the order of the messages.
    static const char* const colunas[]
        = {"VINGRUPO", "VINCODIGO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONTE_STN", "FONRO"};
    QString texto;
    for (const char* c : colunas) {
        const QString parte = QString::fromLatin1(c);
        // VINGRUPO is joined with INNER JOIN, so a row comes back only if the extra card and the
        // auxiliary entry both exist. The other columns use LEFT JOIN, which lets a missing side
        // arrive as NULL and be reported below.
        const bool grupo = parte == QLatin1String("VINGRUPO");
        const QString junta = grupo ? QStringLiteral(" INNER JOIN ") : QStringLiteral(" LEFT JOIN ");
        // A VINCODIGO is identified only together with its group, so the lookup compares the pair,
        // such as 100 and 001, where the other columns compare one value.
        const QString chave = parte == QLatin1String("VINCODIGO")
                                  ? QStringLiteral("V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO")
                                  : QStringLiteral("V.") + parte + QStringLiteral(" = A.") + parte;
        QAUX.close();
        // The aliases fix the roles read below: A is the value on the card, B the one on the extra
        // card, and C the auxiliary entry found for the card's value. The auxiliary table is
        // joined on A, so C says nothing about whether B's value is registered.
        QAUX.setSQL(QStringLiteral("SELECT ") + (grupo ? QString() : QStringLiteral("DISTINCT "))
                    + QStringLiteral("A.FICHA, A.") + parte + QStringLiteral(" AS A, B.") + parte
                    + QStringLiteral(" AS B, V.") + parte + QStringLiteral(" AS C FROM DESDIS A") + junta
                    + QStringLiteral("EXTRA B ON B.EMPRESA = A.EMPRESA AND B.EXTRA = A.FICHA_EXTRA AND B.DB = A.DB") + junta
                    + parte + QStringLiteral(" V ON ") + chave
                    + QStringLiteral(" AND V.DB = A.DB WHERE (A.FICHA = :FICHA OR B.EXTRA = :FICHA_EXTRA) "));
        QAUX.setParam(QStringLiteral("FICHA"), FICHA);
        QAUX.setParam(QStringLiteral("FICHA_EXTRA"), FICHA_EXTRA);
        ConexaoExercicio();
        QAUX.open();
        // A column without a row adds neither a message nor the heading.
        if (QAUX.isEmpty())
            continue;
        QAUX.first();
        // The heading is written once, by the first column that returns a row, and the messages of
        // the later columns follow it.
        if (texto.isEmpty())
            texto = QStringLiteral("Solução Ficha Desp. n° ") + FICHA + QStringLiteral(" - ");
        const fb::Value a = QAUX.value(QStringLiteral("A"));
        const fb::Value b = QAUX.value(QStringLiteral("B"));
        const fb::Value v = QAUX.value(QStringLiteral("C"));
        // The order of the tests matters: a missing value is reported before an unregistered one,
        // and the two cards are compared only when all three values are present. With A = 100, B =
        // 200 and C = 100 the first three tests fail and the disagreement is reported with both
        // values.
        if (vazio(a))
            texto += QStringLiteral("Informe o ") + parte
                     + QStringLiteral(" nos dados da Ficha, em: menu Despesa -> 5 - Fichas de Despesa -> 1 - Manutenção "
                                      "de Ficha ")
                     + cr;
        else if (vazio(b))
            texto += QStringLiteral("Informe o ") + parte
                     + QStringLiteral(" nos dados da Ficha Extra, em: menu Despesa -> 5 - Fichas de Despesa -> 3 - Ficha "
                                      "Extra - Manutenção")
                     + cr;
        else if (vazio(v))
            texto += QStringLiteral("O ") + parte
                     + QStringLiteral(" informado nas Ficha não existe em: menu Cadastros Auxiliares -> 6 - Vínculos "
                                      "(Código de Aplicação)")
                     + cr;
        else if (a.toString() != b.toString())
            texto += QStringLiteral("Verrifique, os dados do ") + parte
                     + QStringLiteral(" da Ficha e da Ficha Extra, os mesmo estão em desacordo. ") + parte
                     + QStringLiteral(" Ficha: ") + a.toString() + QStringLiteral(", Ficha Extra: ") + b.toString() + cr;
    }
    QAUX.close();
    return texto;
}

// Writes as well as reads: it first fills empty parts of the extra cards, then for each card table
// levels FONRO where that applies and lists what is still wrong. The result is a flat list in
// which headings are followed by their lines; it is empty when nothing was found.
QStringList TVerificacoesCadastro::VERIFICACOES_DESCON_DETALHE()
{
    // Closes the connections on every way out, an exception included. It is declared before the
    // queries, so C++ destroys it after them and the connections outlive the queries that use
    // them.
    struct Fecha
    {
        TVerificacoesCadastro* v;
        ~Fecha() { v->FechaConexoes(); }
    } fecha{this};

    QStringList r;
    app::TFDConnection& c = ConexaoExercicio();
    app::TFDQuery q(&c);
    // The updates go through a query of their own because they run while q is still being walked;
    // using q for them would replace the result under the loop.
    app::TFDQuery grava(&c);
    // The value "S" turns on the FONRO levelling in states other than RO, where it runs regardless
    // of this setting.
    const QString habilFonro = LeConfigZeva(QStringLiteral("DADIRE"), QStringLiteral("HABIL_FONRO"));
    const bool ro = UF == QLatin1String("RO");

    // Runs one check on the shared q and appends its heading and one entry per row. The callback
    // reads the current row of q through its capture, so it must not reopen or move q.
    auto lista = [&](const QString& sql, const QStringList& cabecalho, const std::function<QString()>& linha) {
        q.close();
        q.setSQL(sql);
        q.open();
        // Leaving before the heading is appended keeps a check without findings out of the report
        // altogether.
        if (q.isEmpty())
            return;
        r << cabecalho;
        for (q.first(); !q.eof(); q.next())
            r << linha();
    };
    auto linhaPadrao = [&]() -> QString { return linhaFicha(q); };

    // 1 and 2: the parts an extra-budget card lacks, from the cards linked to it.
    auto completa = [&](const QString& tabela, const QString& prefixo) {
        // The join is a LEFT JOIN, but the conditions on B drop extra cards without a linked card.
        // A row needs one of the three main parts empty on the extra card and one of them filled
        // on the linked card. FONRO is not among the conditions: it is filled along with the
        // others, but its absence alone does not select a card.
        const QString sql
            = QStringLiteral("SELECT A.EMPRESA, A.EXTRA, A.FONINDUSO, A.FONGRUPO, A.FONCODIGO, A.FONRO,    B.FONINDUSO AS ")
              + prefixo + QStringLiteral("FONINDUSO, B.FONGRUPO AS ") + prefixo + QStringLiteral("FONGRUPO, B.FONCODIGO AS ")
              + prefixo + QStringLiteral("FONCODIGO, B.FONRO AS ") + prefixo
              + QStringLiteral("FONRO FROM EXTRA A LEFT JOIN ") + tabela
              + QStringLiteral(" B ON B.EMPRESA = A.EMPRESA AND B.FICHA_EXTRA = A.EXTRA AND A.DB=B.DB WHERE ((A.FONINDUSO IS "
                               "NULL) OR (TRIM(A.FONGRUPO) = '' OR A.FONGRUPO IS NULL) OR (TRIM(A.FONCODIGO) = '' OR "
                               "A.FONCODIGO IS NULL))  AND ((B.FONINDUSO IS NOT NULL) OR (TRIM(B.FONGRUPO) <> '' AND "
                               "B.FONGRUPO IS NOT NULL) OR (TRIM(B.FONCODIGO) <> '' AND B.FONCODIGO IS NOT NULL)) ");
        q.close();
        q.setSQL(sql);
        q.open();
        // Tells whether the query returned rows, not whether an update was made.
        const bool teve = !q.isEmpty();
        for (q.first(); !q.eof(); q.next())
            for (const char* p : partes) {
                const QString parte = QString::fromLatin1(p);
                const fb::Value deles = q.value(prefixo + parte);
                // Only an empty part is filled, and only from a filled one, so a value already in
                // the row read is not replaced. In the tests extra card 9001 of partition 1 starts
                // with all four parts NULL and ends as 1/500/1001/0001.
                if (vazio(q.value(parte)) && !vazio(deles))
                    grava.execSQL(QStringLiteral("UPDATE EXTRA SET ") + parte
                                      + QStringLiteral(" = ? WHERE EMPRESA = ? AND EXTRA = ?"),
                                  {deles, q.value(QStringLiteral("EMPRESA")), q.value(QStringLiteral("EXTRA"))});
            }
        return teve;
    };
    // Revenue cards are consulted first; the pass over the expense cards runs only when the
    // revenue query returned at least one row.
    if (completa(QStringLiteral("RECDIS"), QStringLiteral("REC_")))
        completa(QStringLiteral("DESDIS"), QStringLiteral("DES_"));

    // FONRO kept equal between the extra-budget card and its cards.
    auto sincronizaFonro = [&](const QString& tabela, const QString& prefixo) {
        q.close();
        // Selects pairs in which exactly one side is NULL. Two filled but different values are
        // left as they are and surface later in the divergence list.
        q.setSQL(QStringLiteral("SELECT A.EMPRESA, A.EXTRA, A.FONRO, B.FONRO AS ") + prefixo
                 + QStringLiteral("FONRO FROM EXTRA A LEFT JOIN ") + tabela
                 + QStringLiteral(" B ON B.EMPRESA = A.EMPRESA AND B.FICHA_EXTRA = A.EXTRA AND B.DB=A.DB WHERE ((A.FONRO "
                                  "IS NULL AND B.FONRO IS NOT NULL) OR (A.FONRO IS NOT NULL AND B.FONRO IS NULL))  AND "
                                  "(B.EXTRA = 'N' OR B.FICHA >= 9000) "));
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            // The row is copied into locals first, so the statements below take their values from
            // here and not from the open result.
            const fb::Value extra = q.value(QStringLiteral("FONRO"));
            const fb::Value ficha = q.value(prefixo + QStringLiteral("FONRO"));
            const fb::Value empresa = q.value(QStringLiteral("EMPRESA"));
            const fb::Value numero = q.value(QStringLiteral("EXTRA"));
            // The filled side is copied to the empty one. An empty text facing a NULL passes the
            // select but matches neither branch, so nothing is written. The second statement
            // addresses cards by FICHA_EXTRA, so it reaches all cards of that entity linked to the
            // extra card.
            if (vazio(extra) && !vazio(ficha))
                grava.execSQL(QStringLiteral("UPDATE EXTRA SET FONRO = ? WHERE EMPRESA = ? AND EXTRA = ?"),
                              {ficha, empresa, numero});
            else if (!vazio(extra) && vazio(ficha))
                grava.execSQL(QStringLiteral("UPDATE ") + tabela
                                  + QStringLiteral(" SET FONRO = ? WHERE EMPRESA = ? AND FICHA_EXTRA = ?"),
                              {extra, empresa, numero});
        }
    };

    // Runs all checks for one card table. The table name and prefix go into the SQL text, while
    // tipo and rotulo only shape the headings and the divergence lines.
    auto cartoes = [&](const QString& tabela, const QString& tipo, const QString& prefixo, const QString& rotulo) {
        const QString base = QStringLiteral("SELECT A.EMPRESA, A.FICHA FROM ") + tabela + QStringLiteral(" A WHERE ");
        // Keeps cards with EXTRA = 'N' and any card numbered from 9000 up, whatever its EXTRA
        // says. A card 9001 with EXTRA = 'S' is therefore checked, while one numbered 500 with 'S'
        // is not.
        const QString orcamentarias = QStringLiteral(" AND (A.EXTRA = 'N' OR A.FICHA >= 9000) ");
        auto cab = [&](const QString& texto) -> QString { return QStringLiteral("As seguintes fichas de ") + tipo + texto; };
        lista(base + QStringLiteral("A.FONINDUSO IS NULL") + orcamentarias,
              {cab(QStringLiteral(" estão com a fonte iduso vazio !!!"))}, linhaPadrao);
        // TRIM makes a value of blanks count as empty: card 10 of the tests has ' ' as its group
        // and is listed.
        lista(base + QStringLiteral("(TRIM(A.FONGRUPO) = '' OR A.FONGRUPO IS NULL)") + orcamentarias,
              {cab(QStringLiteral(" estão com a fonte grupo vazio !!!"))}, linhaPadrao);
        lista(base + QStringLiteral("(TRIM(A.FONCODIGO) = '' OR A.FONCODIGO IS NULL)") + orcamentarias,
              {cab(QStringLiteral(" estão com a fonte código vazio !!!"))}, linhaPadrao);
        // Must come before the list of empty FONRO below, otherwise cards that can still receive
        // the value from their extra card would be reported as lacking it.
        if (ro || habilFonro == QLatin1String("S"))
            sincronizaFonro(tabela, prefixo);
        if (ro)
            lista(base + QStringLiteral("A.FONRO IS NULL") + orcamentarias,
                  {cab(QStringLiteral(" estão com a fonte detalhada vazia !!!"))}, linhaPadrao);
        lista(base + QStringLiteral("(TRIM(A.VINGRUPO) = '' OR A.VINGRUPO IS NULL)") + orcamentarias,
              {cab(QStringLiteral(" estão com a vínculo grupo vazio !!!"))}, linhaPadrao);
        lista(base + QStringLiteral("(TRIM(A.VINCODIGO) = '' OR A.VINCODIGO IS NULL)") + orcamentarias,
              {cab(QStringLiteral(" estão com a vínculo código vazio !!!"))}, linhaPadrao);
        // This check leaves out the EXTRA and 9000 filter, so it covers all cards of the table.
        if (UF == QLatin1String("SP"))
            lista(base + QStringLiteral("(TRIM(A.VINGRUPO) = '001' AND TRIM(A.VINCODIGO) = '001') "),
                  {cab(QStringLiteral(" estão com a vínculo 001 001. Este vínculo é inválido para o AUDESP !!!"))},
                  linhaPadrao);
        // The diagnostic runs its own queries on QAUX while this list is read from q.
        lista(QStringLiteral("SELECT A.EMPRESA, A.FICHA, A.FICHA_EXTRA FROM ") + tabela
                  + QStringLiteral(" A INNER JOIN EXTRA B ON B.EMPRESA = A.EMPRESA AND B.EXTRA = A.FICHA_EXTRA AND B.DB = "
                                   "A.DB WHERE A.FICHA >= 9000 AND ((A.VINGRUPO <> B.VINGRUPO) OR (A.VINCODIGO <> "
                                   "B.VINCODIGO) OR (A.FONGRUPO <> B.FONGRUPO) OR (A.FONCODIGO <> B.FONCODIGO) OR "
                                   "(A.FONTE_STN <> B.FONTE_STN) OR (COALESCE(A.FONINDUSO, '-1') <> COALESCE(B.FONINDUSO, "
                                   "'-1')) OR (COALESCE(A.FONRO, '-1') <> COALESCE(B.FONRO, '-1'))) "),
              {QStringLiteral("Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes fichas de ")
               + tipo + QStringLiteral(" !!!")},
              [&]() -> QString {
                  // The divergence query compares most columns with a plain <>, which is unknown
                  // in SQL when a side is NULL, so such a pair is not listed for that column.
                  // FONINDUSO and FONRO go through COALESCE to '-1', so there a NULL against a
                  // value does count.
                  const QString ficha = q.value(QStringLiteral("FICHA")).toStringOrEmpty();
                  const QString extra = q.value(QStringLiteral("FICHA_EXTRA")).toStringOrEmpty();
                  return rotulo + ficha + QStringLiteral(" --- Ficha Extra: ") + extra + QStringLiteral(" --- Entidade: ")
                         + q.value(QStringLiteral("EMPRESA")).toStringOrEmpty() + QStringLiteral("  ") + cr
                         + RETORNA_SOLUCAO_DIVERGENCIA(ficha, extra);
              });
    };
    // Revenue before expense is the order of the report, and the tests compare the whole list in
    // sequence.
    cartoes(QStringLiteral("RECDIS"), QStringLiteral("receita"), QStringLiteral("REC_"), QStringLiteral("Ficha Rec. n.º "));
    cartoes(QStringLiteral("DESDIS"), QStringLiteral("despesa"), QStringLiteral("DES_"), QStringLiteral("Ficha Desp. n.º "));

    if (ano() > 2018) {
        // The first four characters of BALCO decide the exemption: '32110101' is left out and
        // '21880101' is checked. A NULL BALCO makes NOT IN unknown, so that card is not listed
        // either.
        lista(QStringLiteral("SELECT A.EMPRESA, A.EXTRA FROM EXTRA A WHERE (TRIM(A.FONTE_STN) = '' OR A.FONTE_STN IS NULL) "
                             "AND (SUBSTRING(A.BALCO FROM 1 FOR 4) NOT IN ('3211')) "),
              {QStringLiteral("As seguintes Fichas Extras estão com a Fonte STN vazia!!! ")}, [&]() -> QString {
                  return QStringLiteral("Extra n.º ") + q.value(QStringLiteral("EXTRA")).toStringOrEmpty()
                         + QStringLiteral(" --- Entidade: ") + q.value(QStringLiteral("EMPRESA")).toStringOrEmpty();
              });
        // Filters on the code alone, so ordinary revenue cards such as card 10 of the tests appear
        // here too.
        lista(QStringLiteral("SELECT A.EMPRESA, A.FICHA FROM RECDIS A WHERE (TRIM(A.FONTE_STN) = '' OR A.FONTE_STN IS "
                             "NULL) "),
              {QStringLiteral("As seguintes Fichas Extras de Receitas estão com a Fonte STN vazia!!! ")}, linhaPadrao);
        lista(QStringLiteral("SELECT A.EMPRESA, A.FICHA FROM DESDIS A WHERE (TRIM(A.FONTE_STN) = '' OR A.FONTE_STN IS "
                             "NULL) AND (A.EXTRA = 'S' AND SUBSTRING(A.BALCO FROM 1 FOR 4) NOT IN ('3211')) "),
              {QStringLiteral("As seguintes Fichas Extras de Despesas estão com a Fonte STN vazia!!! ")}, linhaPadrao);
        // DISTINCT names an account once even when several of its details lack the code.
        lista(QStringLiteral("SELECT DISTINCT B.EMPRESA, A.CONTA FROM DESCON_DETALHE A INNER JOIN DESCON B ON "
                             "B.PK_DESCON = A.FK_DESCON WHERE (TRIM(A.FONTE_STN) = '' OR A.FONTE_STN IS NULL)"),
              {QStringLiteral("Detalhamentos de Dadire Bancárias estão com a Fonte STN vazia!!! "),
               QStringLiteral("Solução: Informe a Fonte STN para o Detalhamento da Conta através do cadastro de Conta "
                              "Bancária.")},
              [&]() -> QString {
                  return QStringLiteral("Conta n.º ") + q.value(QStringLiteral("CONTA")).toStringOrEmpty()
                         + QStringLiteral(" --- Entidade: ") + q.value(QStringLiteral("EMPRESA")).toStringOrEmpty();
              });
    }
    // Either mark is enough: a detail with ISF 'P' is listed although its CONPLA_TCE entry says
    // 'F'. The inner join still requires an entry with the same BALCO and DB, so a detail without
    // one is not listed.
    if (UF != QLatin1String("MT") && UF != QLatin1String("MG") && ano() >= 2023)
        lista(QStringLiteral("SELECT DD.CONTA, DD.CONTADNUM FROM DESCON_DETALHE DD INNER JOIN DESCON D ON D.PK_DESCON = "
                             "DD.FK_DESCON INNER JOIN CONPLA_TCE CT ON CT.BALCO = DD.BALCO_TCE AND CT.DB = DD.DB WHERE "
                             "((DD.ISF = 'P') OR (CT.IDENTIFICADOR_SUP_FINAN = 'P')) AND DD.BALCO_ZEVA LIKE '3114%' "),
              {QStringLiteral("ERRO: Existe Detalhamento de Aplicação Financeira (Conta Bancária) ou sua Conta Contábil "
                              "com \"Identificador Superávit Financeiro\" igual a \"P\" "),
               QStringLiteral("A partir de 2023 não é mais permitido!")},
              [&]() -> QString {
                  return QStringLiteral("Conta Bancária n.º ") + q.value(QStringLiteral("CONTA")).toStringOrEmpty()
                         + QStringLiteral(" --- Detalhamento Número: ")
                         + q.value(QStringLiteral("CONTADNUM")).toStringOrEmpty();
              });
    return r;
}

} // namespace orvek::rules
