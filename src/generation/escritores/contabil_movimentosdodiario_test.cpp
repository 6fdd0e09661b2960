// The December movements of a monthly load on a real database, with the journal in the
// run (the movements summed from the journal's lines) and left out (the movements read the
// month themselves): the same file either way, its rows as typed from the lines below.
// The fixture is in support/contabilteste.h.
#include "support/casopelonometeste.h"
#include "support/contabilteste.h"
#include "support/qstringprintteste.h"

#include "app/packet/packetreader.h"
#include "generation/escritores/contabil_movimentosdodiario.h"

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_contabil_movimentosdodiario {

using contabilteste::Caixa;
using contabilteste::ContabilTest;
using contabilteste::Deposito;
using contabilteste::Linha;

namespace {

using casopelonome::PrintTo;

const char* Vencimentos = "33111010100";
const QString Diario = QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE");
const QString Movimento = QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV");

struct CasoMovimentos
{
    const char* nome;
    const char* entidade;
    // A change of the fixture before the runs.
    const char* preparo;
    // The movements come from the journal's lines (else the movements read the month).
    bool doDiario;
    // The rows of the cash account (Caixa) and of the expense account (Vencimentos).
    QStringList esperado;
};

class MovementsOfTheJournal : public ContabilTest, public ::testing::WithParamInterface<CasoMovimentos>
{
protected:
    // The statement the movements' file was read with in the last run.
    QString consultaDosMovimentos() const
    {
        const QStringList& sql = progresso.sql;
        const QString cabecalho = QStringLiteral("--############ ") + Movimento + QStringLiteral(".XML ############");
        const qsizetype i = sql.lastIndexOf(cabecalho);
        for (qsizetype j = i + 1; i >= 0 && j < sql.size(); ++j)
            if (!sql.at(j).trimmed().isEmpty())
                return sql.at(j);
        return QString();
    }
};

// December 2026 of partition 3: two entries of entity 1 on 05.12 (one with the expense
// account of class 3, whose levels 7 and 8 share the account's own code), a closing
// event of entity 1 on 31.12 in class '33' (class '4' while the files are written:
// movement type '3'), an entry of entity 2 on 05.12, and a line of November.
TEST_P(MovementsOfTheJournal, AreTheMovementsTheMonthGivesWithOrWithoutTheJournal)
{
    const CasoMovimentos& caso = GetParam();
    inserir({{1, "80", "2026-12-05", "5", "4.01-01", Caixa, "1.00", "0"},
             {2, "80", "2026-12-05", "5", "4.01-01", Deposito, "0", "1.00"},
             {3, "81", "2026-12-05", "5", "4.01-02", Vencimentos, "0.50", "0"},
             {4, "81", "2026-12-05", "5", "4.01-02", Caixa, "0", "0.50"},
             {5, "82", "2026-12-31", "33", "8.13-22", Caixa, "2.00", "0"},
             {6, "82", "2026-12-31", "33", "8.13-22", Deposito, "0", "2.00"},
             {7, "83", "2026-12-05", "5", "4.01-01", Caixa, "4.00", "0", nullptr, "DA CAMARA", 2},
             {8, "83", "2026-12-05", "5", "4.01-01", Deposito, "0", "4.00", nullptr, "DA CAMARA", 2},
             {9, "84", "2026-11-30", "5", "4.01-01", Caixa, "8.00", "0"}});
    if (*caso.preparo)
        sql(QString::fromLatin1(caso.preparo));
    aplic = ORVEK_DADOS_TESTE("/contabil/aplic/");
    const auto doCaixaEDaDespesa = [this] {
        QStringList l;
        for (const QString& linha : contabilteste::LinhasDoArquivo(saida + Movimento + QStringLiteral(".XML")))
            if (linha.startsWith(QLatin1String(Caixa)) || linha.startsWith(QLatin1String(Vencimentos)))
                l << linha;
        return l;
    };
    const QString entidade = QString::fromLatin1(caso.entidade);

    rodar(TiposCarga::CargaMensal, QStringLiteral("12"), {Diario, Movimento}, QStringLiteral("COM_DIARIO"), entidade);
    const QByteArray comDiario = contabilteste::ler(saida + Movimento + QStringLiteral(".XML"));
    EXPECT_EQ(doCaixaEDaDespesa(), caso.esperado);
    const QString consulta = consultaDosMovimentos();
    EXPECT_EQ(!consulta.contains(QLatin1String("CONDIA_TCE")), caso.doDiario) << consulta.toStdString();

    rodar(TiposCarga::CargaMensal, QStringLiteral("12"), {Movimento}, QStringLiteral("SEM_DIARIO"), entidade);
    EXPECT_TRUE(consultaDosMovimentos().contains(QLatin1String("CONDIA_TCE")));
    EXPECT_EQ(doCaixaEDaDespesa(), caso.esperado);
    EXPECT_FALSE(comDiario.isEmpty());
    EXPECT_EQ(contabilteste::ler(saida + Movimento + QStringLiteral(".XML")).toStdString(), comDiario.toStdString());
}

// Entity, date, account and type in order.
const QStringList DaEntidade1
    = {"11111010100|05/12/2026|2|1.00|0.50", "33111010100|05/12/2026|2|0.50|0.00", "11111010100|31/12/2026|3|2.00|0.00"};

INSTANTIATE_TEST_SUITE_P(
    Casos, MovementsOfTheJournal,
    ::testing::Values(
        CasoMovimentos{"OfOneEntity", "1", "", true, DaEntidade1},
        // Entity 0: every entity's rows, entity by entity.
        CasoMovimentos{"OfEveryEntity",
                       "0",
                       "",
                       true,
                       {"11111010100|05/12/2026|2|1.00|0.50", "33111010100|05/12/2026|2|0.50|0.00",
                        "11111010100|31/12/2026|3|2.00|0.00", "11111010100|05/12/2026|2|4.00|0.00"}},
        // The journal sends each line of the account twice; the movements count each
        // line once at each of the account's chart rows, as their query does.
        CasoMovimentos{"OfAnAccountWithTwoChartRows",
                       "1",
                       "INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG, N1, N2, N3, N4, N5, N6, N7, N8) VALUES (3, "
                       "'11111010100', 'BANCOS (2)', '1', '10000000000', '11000000000', '11100000000', '11110000000', "
                       "'11111000000', '11111010000', '11111010100', '11111010100')",
                       true,
                       {"11111010100|05/12/2026|2|2.00|1.00", "33111010100|05/12/2026|2|0.50|0.00",
                        "11111010100|31/12/2026|3|4.00|0.00"}},
        // The same with the lines of 05.12 keyed a hundred million apart from the others:
        // each line still counts once at each chart row.
        CasoMovimentos{"OfLinesKeyedFarApartSentTwice",
                       "1",
                       "EXECUTE BLOCK AS BEGIN "
                       "INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG, N1, N2, N3, N4, N5, N6, N7, N8) VALUES (3, "
                       "'11111010100', 'BANCOS (2)', '1', '10000000000', '11000000000', '11100000000', '11110000000', "
                       "'11111000000', '11111010000', '11111010100', '11111010100'); "
                       "UPDATE CONDIA_TCE SET PK_CONDIA_TCE = PK_CONDIA_TCE + 100000000 "
                       "WHERE DB = 3 AND SEQUENCIA IN (1, 2, 4); END",
                       true,
                       {"11111010100|05/12/2026|2|2.00|1.00", "33111010100|05/12/2026|2|0.50|0.00",
                        "11111010100|31/12/2026|3|4.00|0.00"}},
        // Without the entity's row in the partition the journal sends none of its lines:
        // the movements read theirs.
        CasoMovimentos{"OfAnEntityWithoutItsRowInThePartition", "1", "DELETE FROM TABEMPRESA WHERE DB = 3 AND EMPRESA = 1",
                       false, DaEntidade1}),
    [](const ::testing::TestParamInfo<CasoMovimentos>& i) { return std::string(i.param.nome); });

// The journal's line keys counted once, whether they lie close together (in one word of
// bits), in words apart or far apart, negative ones too: each key is new only once.
TEST(JournalLineKeys, EachKeyCountsOnceWhereverItLies)
{
    const QList<std::pair<qint64, bool>> primeira = {
        {1000, true},
        {1000, false},
        {5, true},
        {1000, false},
        {5, false},
        {70000, true},
        {-3, true},
        {-3, false},
        {-64, true},
        {-65, true},
        {-64, false},
        // A hundred million above.
        {100001000, true},
        {1000, false},
        {5, false},
        {-3, false},
        {-65, false},
        {70000, false},
        {100001000, false},
        {999, true},
    };
    contabil::TChavesContadas chaves;
    for (const auto& [chave, nova] : primeira)
        EXPECT_EQ(chaves.Marcar(chave), nova) << chave;
    // Far below the first key.
    const QList<std::pair<qint64, bool>> segunda
        = {{200000000, true}, {200000063, true}, {7, true}, {200000000, false}, {200000063, false}, {7, false}};
    contabil::TChavesContadas outras;
    for (const auto& [chave, nova] : segunda)
        EXPECT_EQ(outras.Marcar(chave), nova) << chave;
}

} // namespace

} // namespace teste_contabil_movimentosdodiario
