// The journal and the account files of every layout year run twice over the same fixture:
// once as a run reads them (the month's lines read once, the journal's rows kept from that
// read) and once through the journal's queries alone (ORVEK_DIARIO_SO_CONSULTAS=1). Both ways
// write the same bytes in every file of the run's folder and leave the same database: every
// column of every ledger line, the entities (their ledger locks) and the entry-number
// generator. A run made twice (the second over the ledger the first repaired and marked) is
// compared after each run. The goldens themselves are compared by the year's own tests, which
// CTest runs both ways as well (escritores/CMakeLists.txt).
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/casopelonometeste.h"
#include "support/fixturasqlteste.h"
#include "support/qstringprintteste.h"
#include "support/rodadageracaoteste.h"

#include "generation/framework/tipocarga.h"
#include "generation/y2020/dmarqs2020.h"
#include "generation/y2021/dmarqs2021.h"
#include "generation/y2022/dmarqs2022.h"
#include "generation/y2023/dmarqs2023.h"
#include "generation/y2024/dmarqs2024.h"
#include "generation/y2025/dmarqs2025.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_contabil_duasvias {

namespace {

using casopelonome::PrintTo;

const QStringList Arquivos
    = {"LANCAMENTO_CONTABIL_DIARIO_TCE", "MOVIMENTO_CONTA_CONTABIL_ZOVEV", "SALDO_CONTA_CONTABIL_ZOVEV"};

// What one way of a case leaves: each file of the run's folder with its bytes, the run's
// outcome and findings, and the database.
struct TEstado
{
    QMap<QString, QByteArray> arquivos;
    bool resultado = false;
    QStringList achados;
    QStringList livro, entidades, gerador;
};

using TRodar = void (*)(fbtest::RodadaGeracao&, const fb::ConnectParams&, const fbtest::PedidoGeracao&, const QString&);

template <class Modulo>
void rodarNoAno(fbtest::RodadaGeracao& r, const fb::ConnectParams& p, const fbtest::PedidoGeracao& pedido, const QString& pasta)
{
    r.rodar<Modulo>(p, pedido, pasta);
}

struct CasoDuasVias
{
    const char* nome;
    TRodar rodar;
    int ano;             // the run's exercise, the fixture put in it
    const char* pasta;   // the year's test data, under the source root
    QStringList scripts; // the fixture's scripts in that folder, in order
    QString tipo;
    const char* mes;
    int vezes = 1;                // the same load run again over the ledger the run left
    bool semAno = false;          // scripts run as they stand (the exercise written in them)
    const char* depois = nullptr; // a script run after them
};

// One way of a case on a fresh database of its fixture.
class Via
{
public:
    explicit Via(const CasoDuasVias& c) : m_caso(c)
    {
        // The court's revenue codes of the exercise (one code): every year's journal reads them.
        QFile especificacao(m_aplic.path() + QStringLiteral("/ESPECIFICACAO_RECEITA_%1.xml").arg(c.ano));
        if (especificacao.open(QIODevice::WriteOnly))
            especificacao.write("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">"
                                "<METADATA><FIELDS><FIELD attrname=\"ESPRC_CODIGO\" fieldtype=\"string\" WIDTH=\"30\"/>"
                                "</FIELDS><PARAMS/></METADATA><ROWDATA><ROW ESPRC_CODIGO=\"1.0.0.0.00.0.0.00.00.00\"/>"
                                "</ROWDATA></DATAPACKET>");
        especificacao.close();
        // The court's list of accounts of the exercise: the cash account's levels.
        QFile elenco(m_aplic.path() + QStringLiteral("/ELENCO_ZIDUZE_ZOVEV_%1.xml").arg(c.ano));
        if (elenco.open(QIODevice::WriteOnly)) {
            QByteArray linhas;
            for (const char* conta :
                 {"10000000000", "11000000000", "11100000000", "11110000000", "11111190000", "11111190100"})
                linhas += QByteArray("<ROW ECTCE_CODIGO=\"") + conta + "\"/>";
            elenco.write("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">"
                         "<METADATA><FIELDS><FIELD attrname=\"ECTCE_CODIGO\" fieldtype=\"string\" WIDTH=\"11\"/>"
                         "</FIELDS><PARAMS/></METADATA><ROWDATA>"
                         + linhas + "</ROWDATA></DATAPACKET>");
        }
        elenco.close();
        fb::Attachment att(m_db.params());
        for (const QString& s : c.scripts) {
            const QString caminho = fbtest::raizFonte() + QString::fromLatin1(c.pasta) + s;
            if (c.semAno)
                fb::runScriptFile(att, caminho);
            else
                fbtest::AplicarFixtura(att, caminho, c.ano);
        }
        if (c.depois)
            fb::runScript(att, QString::fromLatin1(c.depois));
    }

    TEstado rodar(bool soConsultas, int vez)
    {
        if (soConsultas)
            qputenv("ORVEK_DIARIO_SO_CONSULTAS", "1");
        const auto restaurar = qScopeGuard([] { qunsetenv("ORVEK_DIARIO_SO_CONSULTAS"); });
        fbtest::PedidoGeracao p{m_caso.tipo, QStringLiteral("1"), QString::fromLatin1(m_caso.mes), Arquivos};
        p.ano = QString::number(m_caso.ano);
        const int mes = p.mes.toInt();
        p.dia = mes >= 1 && mes <= 12 ? QString::number(QDate(m_caso.ano, mes, 1).daysInMonth()) : QStringLiteral("00");
        p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
        fbtest::RodadaGeracao r;
        r.ambiente.pathAplic = m_aplic.path() + QLatin1Char('/');
        const QString pasta = m_pasta.path() + QStringLiteral("/%1").arg(vez);
        m_caso.rodar(r, m_db.params(), p, pasta);
        TEstado e;
        e.resultado = r.resultado;
        // The findings name the run's folders, each way's own.
        for (QString a : r.achados())
            e.achados << a.replace(m_aplic.path(), QStringLiteral("<aplic>")).replace(m_pasta.path(), QStringLiteral("<pasta>"));
        for (const QString& nome : QDir(r.saida).entryList(QDir::Files, QDir::Name))
            e.arquivos.insert(nome, r.arquivo(nome));
        e.livro = fbtest::LinhasDaConsulta(m_db.params(),
                                           QStringLiteral("SELECT * FROM CONDIA_TCE ORDER BY DB, PK_CONDIA_TCE, SEQUENCIA"));
        e.entidades = fbtest::LinhasDaConsulta(m_db.params(), QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY DB, EMPRESA"));
        e.gerador = fbtest::LinhasDaConsulta(m_db.params(),
                                             QStringLiteral("SELECT GEN_ID(GEN_CONPLA_SAGRES_ID, 0) FROM RDB$DATABASE"));
        return e;
    }

private:
    const CasoDuasVias& m_caso;
    fbtest::TempDatabase m_db;
    QTemporaryDir m_pasta, m_aplic;
};

class JournalBothWays : public ::testing::TestWithParam<CasoDuasVias>
{};

TEST_P(JournalBothWays, TheQueriesAloneWriteTheSameFilesAndLedger)
{
    const CasoDuasVias& caso = GetParam();
    Via umaLeitura(caso), soConsultas(caso);
    for (int vez = 1; vez <= caso.vezes; ++vez) {
        SCOPED_TRACE(vez);
        const TEstado a = umaLeitura.rodar(false, vez);
        const TEstado b = soConsultas.rodar(true, vez);
        ASSERT_TRUE(a.resultado) << a.achados.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(b.resultado, a.resultado);
        EXPECT_EQ(b.achados.join(QLatin1Char('\n')).toStdString(), a.achados.join(QLatin1Char('\n')).toStdString());
        // Every file, the journal with lines in it.
        ASSERT_EQ(QStringList(b.arquivos.keys()).join(QLatin1Char(' ')).toStdString(),
                  QStringList(a.arquivos.keys()).join(QLatin1Char(' ')).toStdString());
        EXPECT_TRUE(a.arquivos.value(QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML")).contains("<ROW "));
        for (auto it = a.arquivos.cbegin(); it != a.arquivos.cend(); ++it)
            EXPECT_EQ(b.arquivos.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
        const auto texto = [](const QStringList& l) { return l.join(QLatin1Char('\n')).toStdString(); };
        EXPECT_EQ(texto(b.livro), texto(a.livro));
        EXPECT_EQ(texto(b.entidades), texto(a.entidades));
        EXPECT_EQ(texto(b.gerador), texto(a.gerador));
    }
}

const char* const Pasta2020 = "/src/generation/y2020/testdata/contabil2020/";
const char* const Pasta2021 = "/src/generation/y2021/testdata/contabil2021/";
const char* const Pasta2022 = "/src/generation/y2022/testdata/contabil2022/";
const char* const Pasta2023 = "/src/generation/y2023/testdata/diario2023/";
const char* const Pasta2024 = "/src/generation/y2024/testdata/contabil2024/";
const char* const Pasta2025 = "/src/generation/y2025/testdata/diario2025/";
const char* const Pasta2026 = "/src/generation/escritores/testdata/";

const TRodar Em2020 = &rodarNoAno<TAnoDoValor<Ano2020>>;
const TRodar Em2021 = &rodarNoAno<TAnoDoValor<Ano2021>>;
const TRodar Em2022 = &rodarNoAno<TAnoDoValor<Ano2022>>;
const TRodar Em2023 = &rodarNoAno<TAnoDoValor<Ano2023>>;
const TRodar Em2024 = &rodarNoAno<TAnoDoValor<Ano2024>>;
const TRodar Em2025 = &rodarNoAno<TAnoDoValor<Ano2025>>;
const TRodar Em2026 = &rodarNoAno<TAnoDoValor<Ano2026>>;

INSTANTIATE_TEST_SUITE_P(
    Casos, JournalBothWays,
    ::testing::Values(
        // 2020: the five passes and the gap closing of every monthly load.
        CasoDuasVias{"March2020", Em2020, 2020, Pasta2020, {"contabil2020.sql", "marco2020.sql"}, TiposCarga::CargaMensal, "03"},
        CasoDuasVias{
            "Initial2020", Em2020, 2020, Pasta2020, {"contabil2020.sql", "inicial2020.sql"}, TiposCarga::CargaInicial, "00"},
        CasoDuasVias{
            "March2020Twice", Em2020, 2020, Pasta2020, {"contabil2020.sql", "repeticao2020.sql"}, TiposCarga::CargaMensal, "03", 2},
        CasoDuasVias{"March2020TwiceWithAGap",
                     Em2020,
                     2020,
                     Pasta2020,
                     {"contabil2020.sql", "repeticaolacuna2020.sql"},
                     TiposCarga::CargaMensal,
                     "03",
                     2},
        // 2021: the closing events in entries of their own in December.
        CasoDuasVias{
            "Initial2021", Em2021, 2021, Pasta2021, {"contabil2021.sql", "inicial2021.sql"}, TiposCarga::CargaInicial, "00"},
        CasoDuasVias{
            "December2021", Em2021, 2021, Pasta2021, {"contabil2021.sql", "dezembro2021.sql"}, TiposCarga::CargaMensal, "12", 2},
        CasoDuasVias{
            "Closing2021", Em2021, 2021, Pasta2021, {"contabil2021.sql", "encerramento2021.sql"}, TiposCarga::Encerramento, "13"},
        CasoDuasVias{
            "Repairs2021", Em2021, 2021, Pasta2021, {"contabil2021.sql", "reparos2021.sql"}, TiposCarga::CargaMensal, "03", 2},
        // 2022: the passes over fund groups and classes.
        CasoDuasVias{
            "Initial2022", Em2022, 2022, Pasta2022, {"contabil2022.sql", "inicial2022.sql"}, TiposCarga::CargaInicial, "00"},
        CasoDuasVias{
            "December2022", Em2022, 2022, Pasta2022, {"contabil2022.sql", "encerramento2022.sql"}, TiposCarga::CargaMensal, "12", 2},
        CasoDuasVias{
            "Closing2022", Em2022, 2022, Pasta2022, {"contabil2022.sql", "encerramento2022.sql"}, TiposCarga::Encerramento, "13"},
        CasoDuasVias{
            "Passes2022", Em2022, 2022, Pasta2022, {"contabil2022.sql", "passagens2022.sql"}, TiposCarga::CargaMensal, "03", 2},
        CasoDuasVias{"PassesByFundGroup2022",
                     Em2022,
                     2022,
                     Pasta2022,
                     {"contabil2022.sql", "passagensgrupos2022.sql"},
                     TiposCarga::CargaMensal,
                     "03"},
        CasoDuasVias{"PassesByClass2022",
                     Em2022,
                     2022,
                     Pasta2022,
                     {"contabil2022.sql", "passagensclasse2022.sql"},
                     TiposCarga::CargaMensal,
                     "03"},
        CasoDuasVias{"Rerun2022",
                     Em2022,
                     2022,
                     Pasta2022,
                     {"contabil2022.sql", "passagens2022.sql", "repeticao2022.sql"},
                     TiposCarga::CargaMensal,
                     "03",
                     2},
        // A ledger without the sent-number column (a database the accounting product made).
        CasoDuasVias{"Rerun2022WithoutTheSentMark",
                     Em2022,
                     2022,
                     Pasta2022,
                     {"contabil2022.sql", "passagens2022.sql", "repeticao2022.sql"},
                     TiposCarga::CargaMensal,
                     "03",
                     2,
                     false,
                     "ALTER TABLE CONDIA_TCE DROP SEQ_SAGRES_ENVIADO; COMMIT;"},
        // 2023 to 2026: one number per entry, the class-'10' groups by AUTOMA.
        CasoDuasVias{"March2023", Em2023, 2023, Pasta2023, {"diario.sql"}, TiposCarga::CargaMensal, "03", 2},
        CasoDuasVias{"March2024", Em2024, 2024, Pasta2024, {"diario.sql"}, TiposCarga::CargaMensal, "03", 2},
        CasoDuasVias{"December2024", Em2024, 2024, Pasta2024, {"encerramento.sql"}, TiposCarga::CargaMensal, "12", 2},
        CasoDuasVias{"March2025", Em2025, 2025, Pasta2025, {"diario.sql"}, TiposCarga::CargaMensal, "03", 2},
        // 2026: every load of the exercise, and the current accounts of a month.
        CasoDuasVias{"Initial2026",
                     Em2026,
                     2026,
                     Pasta2026,
                     {"contabil/travas.sql", "contabil/base.sql", "contabil/exercicio.sql"},
                     TiposCarga::CargaInicial,
                     "01",
                     2,
                     true},
        CasoDuasVias{"Planning2026",
                     Em2026,
                     2026,
                     Pasta2026,
                     {"contabil/travas.sql", "contabil/base.sql", "contabil/exercicio.sql"},
                     TiposCarga::PecasPlanejamento,
                     "00",
                     1,
                     true},
        CasoDuasVias{"March2026",
                     Em2026,
                     2026,
                     Pasta2026,
                     {"contabil/travas.sql", "contabil/base.sql", "contabil/exercicio.sql"},
                     TiposCarga::CargaMensal,
                     "03",
                     2,
                     true},
        CasoDuasVias{"Closing2026",
                     Em2026,
                     2026,
                     Pasta2026,
                     {"contabil/travas.sql", "contabil/base.sql", "contabil/exercicio.sql"},
                     TiposCarga::Encerramento,
                     "13",
                     2,
                     true},
        // The month's merge of unbalanced entries over numbers the engine alone groups: one of
        // blanks and one with a blank after it, which balance together, and a line without amounts.
        CasoDuasVias{"MonthMergeOfBlankNumbers2026",
                     Em2026,
                     2026,
                     Pasta2026,
                     {"contabil/travas.sql", "contabil/base.sql", "contabil/exercicio.sql"},
                     TiposCarga::CargaMensal,
                     "03",
                     2,
                     true,
                     "INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI) "
                     "VALUES (3, 1, 91, '  ', '2026-03-20', '5', '5.01-01', '11111010100', 5, 0, 'EM BRANCO');"
                     "INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI) "
                     "VALUES (3, 1, 92, '501 ', '2026-03-21', '5', '5.01-01', '21881010100', 0, 5, 'COM BRANCO');"
                     "INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI) "
                     "VALUES (3, 1, 93, '501', '2026-03-21', '5', '5.01-01', '21881010100', NULL, NULL, 'SEM VALOR');"
                     "COMMIT;"},
        // A class-'10' group whose AUTOMA only the engine orders (a tab in it): the month's one read leaves the
        // repairs to their own reads.
        CasoDuasVias{"GroupOnlyTheEngineOrders2026",
                     Em2026,
                     2026,
                     Pasta2026,
                     {"contabil/travas.sql", "contabil/base.sql", "contabil/exercicio.sql"},
                     TiposCarga::CargaMensal,
                     "03",
                     2,
                     true,
                     "INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, AUTOMA, "
                     "DISCRI) VALUES (3, 1, 94, NULL, '2026-03-22', '10', '4.01-03', '33111010100', 7, 0, 'GRUPO\tA', 'GRUPO');"
                     "INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, AUTOMA, "
                     "DISCRI) VALUES (3, 1, 95, NULL, '2026-03-22', '10', '4.01-03', '21881010100', 0, 7, 'GRUPO\tA', 'GRUPO');"
                     "COMMIT;"},
        // The 5.R.006 transfers: a debit-only and a credit-only entry of one date, one without a number
        // and one of blanks of another, and one of a date between them that balances alone.
        CasoDuasVias{"Transfers5R006OfTwoDates2026",
                     Em2026,
                     2026,
                     Pasta2026,
                     {"contabil/travas.sql", "contabil/base.sql", "contabil/exercicio.sql"},
                     TiposCarga::CargaMensal,
                     "03",
                     2,
                     true,
                     "INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI) "
                     "VALUES (3, 1, 96, '700', '2026-03-11', '5', '5.R.006', '11111010100', 3, NULL, 'TRANSFERENCIA');"
                     "INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI) "
                     "VALUES (3, 1, 97, '701 ', '2026-03-11', '5', '5.R.006', '21881010100', NULL, 3, 'TRANSFERENCIA');"
                     "INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI) "
                     "VALUES (3, 1, 98, NULL, '2026-03-14', '5', '5.R.006', '11111010100', 2, 0, 'TRANSFERENCIA');"
                     "INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI) "
                     "VALUES (3, 1, 99, '  ', '2026-03-14', '5', '5.R.006', '21881010100', 0, 4, 'TRANSFERENCIA');"
                     "INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI) "
                     "VALUES (3, 1, 100, '702', '2026-03-12', '5', '5.R.006', '11111010100', 1, 1, 'TRANSFERENCIA');"
                     "COMMIT;"},
        // The same with a class only the engine reads as a number ("+5"): the month's one read leaves
        // the 5.R.006 entries to their own read.
        CasoDuasVias{"Transfers5R006OfAClassOnlyTheEngineReads2026",
                     Em2026,
                     2026,
                     Pasta2026,
                     {"contabil/travas.sql", "contabil/base.sql", "contabil/exercicio.sql"},
                     TiposCarga::CargaMensal,
                     "03",
                     2,
                     true,
                     "INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI) "
                     "VALUES (3, 1, 96, '700', '2026-03-11', '+5', '5.R.006', '11111010100', 3, NULL, 'TRANSFERENCIA');"
                     "INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI) "
                     "VALUES (3, 1, 97, '701', '2026-03-11', '5', '5.R.006', '21881010100', NULL, 3, 'TRANSFERENCIA');"
                     "INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, DEBIT, CREDI, DISCRI) "
                     "VALUES (3, 1, 98, NULL, '2026-03-14', '5', '5.R.006', '11111010100', 2, 0, 'TRANSFERENCIA');"
                     "COMMIT;"},
        CasoDuasVias{"CurrentAccounts2026",
                     Em2026,
                     2026,
                     Pasta2026,
                     {"contabil/travas.sql", "contacorrente/mes.sql"},
                     TiposCarga::CargaMensal,
                     "03",
                     2,
                     true}),
    [](const ::testing::TestParamInfo<CasoDuasVias>& i) { return std::string(i.param.nome); });

} // namespace

} // namespace teste_contabil_duasvias
