// The rows of a query completed from tables read once, as LEFT JOINs to them gave
// them: a row for every combination of its look-ups' matches in the joins' order, nulls
// where a look-up finds nothing, a NULL key matching nothing.
#include "support/basememoriateste.h"
#include "generation/framework/basegeracao.h"
#include "generation/framework/consultageral.h"
#include "generation/framework/errogeracao.h"

#include <QDate>
#include <QObject>

#include <cstring>
#include <limits>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_basegeracao {

namespace {

TResultadoConsulta resultado(const QStringList& colunas, const QList<QList<QVariant>>& linhas)
{
    TResultadoConsulta r;
    r.colunas = colunas;
    r.linhas = linhas;
    return r;
}

const QVariant Nulo;

// Three registers: accounts by code and partition (two rows under "X" of partition 3,
// one stored with a trailing blank; one without a code; one without a partition), their
// branches by the account's branch and partition, and projects by code and partition.
struct TCadastros
{
    std::shared_ptr<const TLinhasPorChave> contas, agencias, projetos;
    TBaseMemoria base;

    TCadastros()
    {
        base.Responder(QStringLiteral("FROM CONTAS"),
                       resultado({"CONTA", "DB", "NOME", "AGENCIA"}, {{"X", qint64(3), "conta-1", "A1"},
                                                                      {"Y", qint64(4), "conta-de-4", "A1"},
                                                                      {"X ", qint64(3), "conta-2", "A2"},
                                                                      {Nulo, qint64(3), "sem-codigo", "A1"},
                                                                      {"Z", Nulo, "sem-particao", "A1"}}));
        base.Responder(
            QStringLiteral("FROM AGENCIAS"),
            resultado({"AGENCIA", "DB", "NOME"}, {{"A1", qint64(3), "agencia-1"}, {"A1", qint64(4), "agencia-de-4"}}));
        base.Responder(QStringLiteral("FROM PROJETOS"),
                       resultado({"PROJETO", "DB", "NOME"}, {{"P", qint64(3), "projeto-1"},
                                                             {"P", qint64(3), "projeto-2"},
                                                             {"Q", qint64(3), "projeto-3"},
                                                             {"P", qint64(4), "projeto-de-4"}}));
        contas = LerLinhasPorChave(base, QStringLiteral("SELECT * FROM CONTAS"));
        agencias = LerLinhasPorChave(base, QStringLiteral("SELECT * FROM AGENCIAS"));
        projetos = LerLinhasPorChave(base, QStringLiteral("SELECT * FROM PROJETOS"));
    }

    // The rows of `linhas` (columns `colunas`: an id, the account, the partition, the
    // project) with the account's, branch's and project's names: "id|account|branch|project",
    // "~" for null. The branch is the account's, found by the account's match.
    QStringList completar(const QStringList& colunas, const QList<QList<QVariant>>& linhas,
                          std::function<bool(const QList<QVariant>&)> manter = {}) const
    {
        const int conta = IndiceDaColuna(colunas, QStringLiteral("CONTA")),
                  db = IndiceDaColuna(colunas, QStringLiteral("DB")),
                  projeto = IndiceDaColuna(colunas, QStringLiteral("PROJETO"));
        using TLinha = QList<QVariant>;
        using TAchadas = QList<TLinha>;
        auto cursor = CursorDasBuscas(
            CursorDoResultado(resultado(colunas, linhas)),
            {QStringLiteral("NOME_CONTA"), QStringLiteral("NOME_AGENCIA"), QStringLiteral("NOME_PROJETO")},
            {{contas, [=](const TLinha& l, const TAchadas&) { return ChaveDeJuncao(l.value(conta), l.value(db)); }},
             {agencias, [](const TLinha&, const TAchadas& a) { return ChaveDeJuncao(a.at(0).value(3), a.at(0).value(1)); }},
             {projetos, [=](const TLinha& l, const TAchadas&) { return ChaveDeJuncao(l.value(projeto), l.value(db)); }}},
            [manter](const QStringList& todas, TLinha& l, const TAchadas& a) {
                const int primeira = IndiceDaColuna(todas, QStringLiteral("NOME_CONTA"));
                for (int i = 0; i < 3; ++i) {
                    EXPECT_TRUE(l.at(primeira + i).isNull());
                    l[primeira + i] = a.at(i).value(2);
                }
                return !manter || manter(l);
            });
        QStringList r;
        const QStringList saida = cursor->Colunas();
        QList<QVariant> l;
        while (cursor->Proxima(l)) {
            QStringList valores;
            for (const QString& c : {QStringLiteral("ID"), QStringLiteral("NOME_CONTA"), QStringLiteral("NOME_AGENCIA"),
                                     QStringLiteral("NOME_PROJETO")}) {
                const QVariant v = l.value(IndiceDaColuna(saida, c));
                valores << (v.isNull() ? QStringLiteral("~") : TextoDoValor(v));
            }
            r << valores.join(QLatin1Char('|'));
        }
        return r;
    }
};

TEST(LookUpsReadOnce, EachRowOnceForEveryCombinationOfItsMatchesInTheJoinsOrder)
{
    const TCadastros cadastros;
    const QStringList colunas = {"ID", "CONTA", "DB", "PROJETO"};
    struct Caso
    {
        const char* nome;
        QStringList colunas;
        QList<QVariant> linha;
        QStringList esperadas;
    } casos[] = {
        // two accounts of the code (the first with a branch) and two projects: four rows,
        // the first look-up outermost, each's matches in the order read
        {"two matches each",
         colunas,
         {1, "X", qint64(3), "P"},
         {"1|conta-1|agencia-1|projeto-1", "1|conta-1|agencia-1|projeto-2", "1|conta-2|~|projeto-1", "1|conta-2|~|projeto-2"}},
        // the code known in another partition only: no account, and so no branch
        {"no match", colunas, {2, "Y", qint64(3), "Q"}, {"2|~|~|projeto-3"}},
        {"another partition's rows", colunas, {3, "X", qint64(4), "P"}, {"3|~|~|projeto-de-4"}},
        // the register's row without a code is not found by a row without one
        {"NULL code", colunas, {4, Nulo, qint64(3), "Q"}, {"4|~|~|projeto-3"}},
        {"NULL partition", colunas, {5, "X", Nulo, "P"}, {"5|~|~|~"}},
        {"trailing blanks ignored", colunas, {6, "X  ", qint64(3), Nulo}, {"6|conta-1|agencia-1|~", "6|conta-2|~|~"}},
        {"column names in another case",
         {"id", "Conta", "db", "projeto"},
         {7, "X", qint64(3), "Q"},
         {"7|conta-1|agencia-1|projeto-3", "7|conta-2|~|projeto-3"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(cadastros.completar(caso.colunas, {caso.linha}), caso.esperadas);
    }
}

// The rows of several rows come out in the query's order, and a combination the
// completion refuses is left out without taking the rest of its row with it.
TEST(LookUpsReadOnce, RowsInTheQuerysOrderAndARefusedCombinationLeftOut)
{
    const TCadastros cadastros;
    const QList<QList<QVariant>> linhas = {{1, "X", qint64(3), "P"}, {2, "Y", qint64(4), Nulo}, {3, "X", qint64(3), "Q"}};
    EXPECT_EQ(cadastros.completar({"ID", "CONTA", "DB", "PROJETO"}, linhas,
                                  [](const QList<QVariant>& l) {
                                      return l.at(5) != QVariant("agencia-1") || l.at(6) != QVariant("projeto-2");
                                  }),
              (QStringList{"1|conta-1|agencia-1|projeto-1", "1|conta-2|~|projeto-1", "1|conta-2|~|projeto-2",
                           "2|conta-de-4|agencia-de-4|~", "3|conta-1|agencia-1|projeto-3", "3|conta-2|~|projeto-3"}));
}

// A wide query's rows (the journal's: a hundred columns and a score of looked-up ones,
// 4,096 of them read ahead at once) are held in the room their columns take, not in a
// list grown to the next power of two: the row of each combination, the last one (the
// row read itself) included.
TEST(LookUpsReadOnce, EachRowHeldInTheRoomOfItsColumns)
{
    TBaseMemoria base;
    base.Responder(QStringLiteral("FROM CONTAS"),
                   resultado({"CONTA", "NOME"}, {{"X", "conta-1"}, {"X", "conta-2"}, {"Y", "conta-3"}}));
    const auto contas = LerLinhasPorChave(base, QStringLiteral("SELECT * FROM CONTAS"), {},
                                          [](const QList<QVariant>& l) { return TextoDoValor(l.value(0)); });
    QStringList colunas;
    for (int i = 0; i < 100; ++i)
        colunas << QStringLiteral("C%1").arg(i);
    QStringList novas;
    for (int i = 0; i < 21; ++i)
        novas << QStringLiteral("N%1").arg(i);
    QList<QList<QVariant>> linhas;
    for (const char* conta : {"X", "Y", "Z"}) {
        QList<QVariant> l(100, QVariant(QStringLiteral("valor")));
        l[0] = QString::fromLatin1(conta);
        linhas.append(l);
    }
    auto cursor = CursorDasBuscas(
        CursorDoResultado(resultado(colunas, linhas)), novas,
        {{contas, [](const QList<QVariant>& l, const QList<QList<QVariant>>&) { return TextoDoValor(l.value(0)); }}},
        [](const QStringList&, QList<QVariant>& l, const QList<QList<QVariant>>& a) {
            l[100] = a.at(0).value(1);
            return true;
        });
    QStringList nomes;
    QList<QVariant> l;
    while (cursor->Proxima(l)) {
        nomes << TextoDoValor(l.value(0)) + QLatin1Char('|') + TextoDoValor(l.value(100));
        EXPECT_EQ(l.size(), 121);
        // Room for a couple of values more at most (an allocator may round up); grown by
        // resize the row took 127 places.
        EXPECT_LE(l.capacity(), l.size() + 2) << nomes.last().toStdString();
    }
    EXPECT_EQ(nomes, (QStringList{"X|conta-1", "X|conta-2", "Y|conta-3", "Z|"}));
}

// A date as the program writes it everywhere: day, month and a four-digit year.
TEST(TextoDoValor, DatesAsDayMonthAndFourDigitYear)
{
    const QList<std::pair<QDate, QString>> casos = {
        {QDate(2026, 12, 31), QStringLiteral("31/12/2026")}, {QDate(2026, 1, 5), QStringLiteral("05/01/2026")},
        {QDate(5, 3, 9), QStringLiteral("09/03/0005")},      {QDate(9999, 12, 31), QStringLiteral("31/12/9999")},
        {QDate(1, 1, 1), QStringLiteral("01/01/0001")},      {QDate(), QString()},
    };
    for (const auto& [data, esperado] : casos)
        EXPECT_EQ(TextoDoValor(QVariant(data)), esperado) << data.toString(Qt::ISODate).toStdString();
}

// The engine's integers in digits, a minus sign before a negative one.
TEST(TextoDoValor, IntegersInDigits)
{
    EXPECT_EQ(TextoDoValor(QVariant(qlonglong(-9223372036854775807LL - 1))), QStringLiteral("-9223372036854775808"));
    EXPECT_EQ(TextoDoValor(QVariant(qlonglong(1234567890123))), QStringLiteral("1234567890123"));
    EXPECT_EQ(TextoDoValor(QVariant(0)), QStringLiteral("0"));
    EXPECT_EQ(TextoDoValor(QVariant(-42)), QStringLiteral("-42"));
    EXPECT_EQ(TextoDoValor(QVariant(2147483647)), QStringLiteral("2147483647"));
}

// Whatever kind of null a value is (no value, a type without a value, a null pointer), it is no
// text; a text is itself, null or empty as it is.
TEST(TextoDoValor, EveryKindOfNullIsNoText)
{
    QObject* semObjeto = nullptr;
    const QList<std::pair<QVariant, QString>> casos = {
        {QVariant(), QString()},
        {QVariant(QMetaType::fromType<QString>()), QString()},
        {QVariant(QMetaType::fromType<qlonglong>()), QString()},
        {QVariant(QMetaType::fromType<QDate>()), QString()},
        {QVariant::fromValue(semObjeto), QString()},
        {QVariant(QString()), QString()},
        {QVariant(QStringLiteral("")), QStringLiteral("")},
        {QVariant(QStringLiteral("  com brancos  ")), QStringLiteral("  com brancos  ")},
        {QVariant(qlonglong(0)), QStringLiteral("0")},
    };
    for (const auto& [valor, esperado] : casos) {
        SCOPED_TRACE(valor.metaType().name() ? valor.metaType().name() : "(nenhum)");
        const QString texto = TextoDoValor(valor);
        EXPECT_EQ(texto, esperado);
        EXPECT_EQ(texto.isNull(), esperado.isNull());
    }
    // A join key of a null, of either kind, is none.
    EXPECT_TRUE(ChaveDeJuncao(QVariant(QMetaType::fromType<QString>()), QVariant(qlonglong(1))).isEmpty());
    EXPECT_TRUE(ChaveDeJuncao(QVariant(QStringLiteral("X")), QVariant(QMetaType::fromType<qlonglong>())).isEmpty());
    EXPECT_EQ(ChaveDeJuncao(QVariant(QStringLiteral("X  ")), QVariant(qlonglong(3))),
              QStringLiteral("X") + QChar(0x1f) + QStringLiteral("3"));
    // Every kind of value and partition the joins compare, as the engine's text of each.
    const QChar u(0x1f);
    const struct
    {
        QVariant valor, db;
        QString chave;
    } chaves[] = {
        {QVariant(QStringLiteral("1.1.2 ")), QVariant(int(12)), QStringLiteral("1.1.2") + u + QStringLiteral("12")},
        {QVariant(QStringLiteral(" A B  ")), QVariant(qlonglong(0)), QStringLiteral(" A B") + u + QStringLiteral("0")},
        {QVariant(QStringLiteral("   ")), QVariant(qlonglong(7)), u + QStringLiteral("7")},
        {QVariant(QStringLiteral("C")), QVariant(qlonglong(-45)), QStringLiteral("C") + u + QStringLiteral("-45")},
        {QVariant(QStringLiteral("C")), QVariant(std::numeric_limits<qlonglong>::min()),
         QStringLiteral("C") + u + QStringLiteral("-9223372036854775808")},
        {QVariant(QStringLiteral("C")), QVariant(std::numeric_limits<qlonglong>::max()),
         QStringLiteral("C") + u + QStringLiteral("9223372036854775807")},
        {QVariant(int(-2147483647 - 1)), QVariant(int(3)), QStringLiteral("-2147483648") + u + QStringLiteral("3")},
        {QVariant(qlonglong(1005)), QVariant(QStringLiteral("02 ")), QStringLiteral("1005") + u + QStringLiteral("02 ")},
        {QVariant(QDate(2026, 12, 1)), QVariant(qlonglong(1)), QStringLiteral("01/12/2026") + u + QStringLiteral("1")},
    };
    for (const auto& caso : chaves)
        EXPECT_EQ(ChaveDeJuncao(caso.valor, caso.db), caso.chave) << caso.valor.toString().toStdString();
}

// A field asked by a name the writer keeps (a literal asked on every row) is the field of that
// name, whatever name came to lie where another was, in any case; an unknown one is refused as
// by its text.
TEST(ConsultaGeral, FieldsAskedByNamesInTheirPlaces)
{
    TConsultaGeral cds;
    cds.Carregar(resultado({"CODIGO", "NOME", "DATA", "VALOR"},
                           {{qint64(7), "primeiro", QDate(2026, 12, 1), Nulo}, {qint64(-8), "segundo", Nulo, "12.50"}}));
    char nome[16] = "NOME";
    EXPECT_EQ(cds.Texto(nome), QStringLiteral("primeiro"));
    EXPECT_EQ(cds.Texto("codigo"), QStringLiteral("7"));
    EXPECT_EQ(cds.Texto("DATA"), QStringLiteral("01/12/2026"));
    EXPECT_TRUE(cds.Texto("VALOR").isNull());
    // Another name where "NOME" was.
    std::strcpy(nome, "Codigo");
    EXPECT_EQ(cds.Texto(nome), QStringLiteral("7"));
    std::strcpy(nome, "NADA");
    try {
        cds.Texto(nome);
        ADD_FAILURE() << "um campo que a consulta não tem";
    } catch (const ErroGeracao& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Campo 'NADA' não encontrado na consulta do arquivo."));
    }
    cds.Proximo();
    std::strcpy(nome, "VALOR");
    EXPECT_EQ(cds.Texto(nome), QStringLiteral("12.50"));
    EXPECT_EQ(cds.Texto("CODIGO"), QStringLiteral("-8"));
    EXPECT_TRUE(cds.Texto("DATA").isNull());
    cds.Proximo();
    ASSERT_TRUE(cds.Eof());
    EXPECT_TRUE(cds.Texto("NOME").isNull());
    // The same names in another query opened on the same object: its own columns.
    cds.Carregar(resultado({"VALOR", "NOME"}, {{"1.00", "terceiro"}}));
    EXPECT_EQ(cds.Texto(nome), QStringLiteral("1.00"));
    EXPECT_EQ(cds.Texto("NOME"), QStringLiteral("terceiro"));
}

} // namespace

} // namespace teste_basegeracao
