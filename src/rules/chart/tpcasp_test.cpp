// The rules object against real accounting and chart-of-accounts databases (embedded Firebird,
// the program's schema, rows made for each case).
#include "rules/chart/tpcasp.h"
#include "rules/chart/tpcaspdatazeva.h"
#include "rules/chart/valorespcasp.h"

#include "app/dataset/fdconnection.h"
#include "components/everror.h"

#include "support/bancofbteste.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_tpcasp {

using namespace orvek;
using namespace orvek::rules;

namespace {

// Counts the queries that reach the databases.
class AcessoContado : public IPCASPDataAccess
{
public:
    // The base access stays shared, so the counters cover what passes through this wrapper and
    // nothing that other objects ask of the same databases.
    explicit AcessoContado(IPCASPDataAccessPtr base) : m_base(std::move(base)) {}
    DadosConsulta ExecutaConsultaPCASP(const QString& sql, const QList<fb::Value>& p) override
    {
        ++pcasp;
        return m_base->ExecutaConsultaPCASP(sql, p);
    }
    DadosConsulta ExecutaConsulta(const QString& sql, const QList<fb::Value>& p) override
    {
        ++contabil;
        return m_base->ExecutaConsulta(sql, p);
    }
    DadosConsulta ExecutaConsultaNaParticao(const QString& sql, int particao, const QList<fb::Value>& p) override
    {
        ++contabil;
        return m_base->ExecutaConsultaNaParticao(sql, particao, p);
    }
    void FechaConexoes() override { m_base->FechaConexoes(); }
    int pcasp = 0;
    int contabil = 0;

private:
    IPCASPDataAccessPtr m_base;
};

// Gives each case its own pair of databases, accounting and chart, with one connection to each. A
// case writes rows with the helpers, then builds the rules object with cria, which reads them
// through those connections.
class BasesPCASP : public ::testing::Test
{
protected:
    void SetUp() override
    {
        conexao.params() = contabil.params();
        conexaoPCASP.params() = plano.params();
    }
    void TearDown() override
    {
        conexao.close();
        conexaoPCASP.close();
    }

    // Runs one statement in a transaction of its own and commits it, so that the queries of the
    // rules object, which run in other transactions, see the row.
    void sql(app::TFDConnection& c, const QString& texto, const QList<fb::Value>& p = {})
    {
        fb::Transaction tr(c.attachment());
        tr.execute(texto, p);
        tr.commit();
    }
    void noPlano(const QString& texto, const QList<fb::Value>& p = {}) { sql(conexaoPCASP, texto, p); }
    void noContabil(const QString& texto, const QList<fb::Value>& p = {}) { sql(conexao, texto, p); }

    void cliente(const QString& est, const QString& mexer, const QString& pcasp = "S", int db = 0,
                 const QString& cgc = "01.234.567/0001-89")
    {
        noContabil("INSERT INTO CADCLI (DB, EST, MEXER, PCASP, CGC) VALUES (?, ?, ?, ?, ?)", {db, est, mexer, pcasp, cgc});
    }
    // r, d and p are the S or N flags for revenue, expense and chart, in that order; inicial is
    // the exercise from which the state uses the PCASP.
    void estado(const QString& uf, const QString& inicial, const QString& r, const QString& d, const QString& p)
    {
        noPlano("INSERT INTO ESTADOS_PCASP (UF, EXERC_INICIAL, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, "
                "UTILIZA_PLANO_PADRAO) VALUES (?, ?, ?, ?, ?)",
                {uf, inicial, r, d, p});
    }
    IPCASPDataAccessPtr acesso() { return std::make_shared<TPCASPDataZEVA>(&conexao, &conexaoPCASP); }
    // The cast gives the cases the members of the class itself. It is unchecked and rests on
    // Create building a TPCASP. A db of -1 means that no partition is given.
    std::shared_ptr<TPCASP> cria(const QString& uf, const QString& ano, int db = 0)
    {
        return std::static_pointer_cast<TPCASP>(TPCASP::Create(uf, ano, acesso(), db));
    }

    fbtest::TempDatabase contabil;
    fbtest::TempDatabase plano;
    app::TFDConnection conexao;
    app::TFDConnection conexaoPCASP;
};

} // namespace

// Checks which state's tables serve revenue, expense and chart. MA, RJ and PE come in pairs around
// the year where the answer changes. GO with SSS gets SP throughout, BA with SNN gets SP for
// revenue alone.
TEST_F(BasesPCASP, TabelasDoEstadoPorExercicio)
{
    struct Caso
    {
        const char* uf;
        const char* ano;
        const char* flags; // R, D, P of ESTADOS_PCASP; nullptr: no row
        const char* receita;
        const char* despesa;
        const char* plano;
        // True in exactly the rows where plano is SP; BA 2026 shows that SP for revenue does not
        // count for it.
        bool padrao;
    };
    // MA and RJ carry flags that contradict the expected state: N before the change yet SP, S
    // after it yet their own. So the exercise, not the flag, has to decide for them.
    const Caso casos[] = {
        {"MA", "2019", "NNN", "SP", "SP", "SP", true}, {"MA", "2020", "SSS", "MA", "MA", "MA", false},
        {"RJ", "2024", "NNN", "SP", "SP", "SP", true}, {"RJ", "2025", "SSS", "RJ", "RJ", "RJ", false},
        {"PE", "2013", "NNN", "PE", "PE", "SP", true}, {"PE", "2014", "NNN", "PE", "PE", "PE", false},
        {"PB", "2013", "NNN", "SP", "SP", "SP", true}, {"BA", "2026", "SNN", "SP", "BA", "BA", false},
        {"GO", "2026", "SSS", "SP", "SP", "SP", true}, {"AM", "2026", nullptr, "AM", "AM", "AM", false},
    };
    for (const Caso& c : casos) {
        noPlano("DELETE FROM ESTADOS_PCASP");
        noContabil("DELETE FROM CADCLI");
        cliente(c.uf, c.ano);
        if (c.flags)
            estado(c.uf, "2014", QString(c.flags[0]), QString(c.flags[1]), QString(c.flags[2]));
        auto p = cria(c.uf, c.ano);
        EXPECT_EQ(p->GetUfReceita(), c.receita) << c.uf << " " << c.ano;
        EXPECT_EQ(p->GetUfDespesa(), c.despesa) << c.uf << " " << c.ano;
        EXPECT_EQ(p->GetUfPlano(), c.plano) << c.uf << " " << c.ano;
        EXPECT_EQ(p->GetUtilizaPlanoPadrao(), c.padrao) << c.uf << " " << c.ano;
    }
}

// Two clients share the database, with the PCASP on in partition 0 and off in 1, so the answer of
// PCASPAtivo shows which row was read.
TEST_F(BasesPCASP, ParticaoDoCliente)
{
    cliente("MT", "2026", "S", 0);
    cliente("MT", "2026", "N", 1);
    try {
        cria("MT", "2026", -1);
        FAIL() << "several clients without a partition must be refused";
    } catch (const EEvError& e) {
        EXPECT_EQ(e.message(), "Necessário informar o DB no construtor da classe “TPCASP” do Projeto!");
    }
    // 0 is a partition like any other.
    EXPECT_TRUE(cria("MT", "2026", 0)->PCASPAtivo());
    EXPECT_FALSE(cria("MT", "2026", 1)->PCASPAtivo());

    noContabil("DELETE FROM CADCLI WHERE DB = 1");
    auto p = cria("MT", "2026", -1);
    EXPECT_TRUE(p->PCASPAtivo()) << "one client: read without a partition condition";
}

// FiltroFonte depends on state, exercise and, for 2017, the client's CNPJ: the configured one gets
// group and code, otherwise the SUBSTRING form is used. 2022 gives that form even to the
// configured client, 2023 a three-part one, and MT nothing.
TEST_F(BasesPCASP, FonteDeMinasPorExercicio)
{
    TPCASP::DefineCnpjFonteAntigaMG("11.111.111/0001-11");
    cliente("MG", "2017", "S", 0, "11.111.111/0001-11");
    EXPECT_EQ(cria("MG", "2017")->FiltroFonte(), " CONDIA_TCE.fongrupo || CONDIA_TCE.foncodigo ");
    EXPECT_TRUE(cria("MG", "2022")->FiltroFonte().startsWith("SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo"));
    EXPECT_EQ(cria("MG", "2023")->FiltroFonte(), " CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo ");
    EXPECT_EQ(cria("MT", "2023")->FiltroFonte(), "");
    // The configured CNPJ is static and outlives the object and the case, so it is cleared here;
    // the last check then runs the 2017 client without it.
    TPCASP::DefineCnpjFonteAntigaMG(QString());
    EXPECT_TRUE(cria("MG", "2017")->FiltroFonte().startsWith("SUBSTRING(")) << "no customer configured";
}

TEST_F(BasesPCASP, AssignCopiaTudoMenosOCache)
{
    cliente("RJ", "2025", "S");
    estado("RJ", "2015", "N", "N", "N");
    auto origem = cria("RJ", "2025");
    EXPECT_TRUE(origem->GetUtilizaPcasp());
    IPCASPPtr copia;
    origem->Assign(copia);
    // Assign creates the object when given an empty pointer. ASSERT ends the case here if it did
    // not, as the lines below dereference the copy.
    ASSERT_TRUE(copia);
    auto* c = dynamic_cast<TPCASP*>(copia.get());
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, origem.get());
    EXPECT_EQ(c->Estado(), "RJ");
    EXPECT_EQ(c->Exercicio(), "2025");
    EXPECT_EQ(c->DB(), 0);
    EXPECT_TRUE(c->PCASPAtivo());
    EXPECT_EQ(c->DataAccess(), origem->DataAccess());
    EXPECT_EQ(c->GetUfReceita(), "RJ");
    EXPECT_EQ(c->GetUfDespesa(), "RJ");
    EXPECT_EQ(c->GetUfPlano(), "RJ");
    EXPECT_FALSE(c->GetUtilizaPlanoPadrao());
    // The PCASP answer was already asked: the copy does not ask again.
    noPlano("UPDATE ESTADOS_PCASP SET EXERC_INICIAL = '2030'");
    // Read again, 2025 against 2030 would answer False; True therefore shows that the copy carries
    // the answer of the origin.
    EXPECT_TRUE(c->GetUtilizaPcasp());
}

// The first exercise counts: against 2015, 2014 answers False and 2015 True. State and exercise
// come from the arguments of cria, so the single MT row of 2014 serves the AM checks too.
TEST_F(BasesPCASP, UtilizaPcaspPorExercicioInicial)
{
    cliente("MT", "2014");
    estado("MT", "2015", "N", "N", "N");
    EXPECT_FALSE(cria("MT", "2014")->GetUtilizaPcasp());
    EXPECT_TRUE(cria("MT", "2015")->GetUtilizaPcasp());
    EXPECT_TRUE(cria("MT", "2015")->UtilizaPcaspEstado());
    EXPECT_TRUE(cria("AM", "2010")->GetUtilizaPcasp()) << "no row for the state";
    EXPECT_FALSE(cria("AM", "2026")->UtilizaPcaspEstado()) << "not one of the PCASP states";

    // PA 2014 with the PCASP on answers without reading ESTADOS_PCASP.
    noContabil("UPDATE CADCLI SET EST = 'PA'");
    estado("PA", "2015", "N", "N", "N");
    auto contado = std::make_shared<AcessoContado>(acesso());
    IPCASPPtr p = TPCASP::Create("PA", "2014", contado, 0);
    // Taken after Create, because building the object may query the chart database too; what
    // matters is what GetUtilizaPcasp adds.
    const int antes = contado->pcasp;
    EXPECT_TRUE(p->GetUtilizaPcasp());
    EXPECT_EQ(contado->pcasp, antes);
    // 2014 lies before the 2015 of the table, so once the shortcut no longer applies the answer
    // turns to False.
    noContabil("UPDATE CADCLI SET PCASP = 'N'");
    EXPECT_FALSE(cria("PA", "2014")->GetUtilizaPcasp()) << "PCASP off: the table decides";
}

TEST_F(BasesPCASP, ZiduzeContraAsTabelas)
{
    cliente("MT", "2026");
    estado("MT", "2015", "N", "N", "N");
    // The doubled quotes are SQL escapes; the stored text has single ones. FILTRO_COMPETEN is NULL
    // to show that a null filter comes back as empty text.
    noPlano("INSERT INTO TABRECEITA (CODRE, UF, ANO, FILTRO_VARIACAO, FILTRO_COMPETEN, CONTA_VARIACAO, CONTA_COMPETEN) "
            "VALUES ('11125001110000', 'MT', '2026', '/*CONTA*/ LIKE ''4%'' AND /*CONTA*/ <> ''4''', NULL, '45', '46')");
    noPlano("INSERT INTO TABCATEC (CATEC, UF, ANO, EMPENHO_DEBITO, EMPENHO_CREDITO, CONTA_VARIACAO, CONTA_COMPETEN) "
            "VALUES ('339039000000', 'MT', '2026', '/*CONTA*/ = ''622''', '/*CONTA*/=''6221''', '33', '34')");
    auto p = cria("MT", "2026");
    std::shared_ptr<IPCASPReceitaResult> r;
    // Without dots this code has 16 digits, 1112500111000099, and the row only the first 14: the
    // last two must not prevent the match.
    p->ZiduzeReceita("1112.50.01.1.1.00.00.99", r);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetFILTRO_BALCO_PATRIM_V(), "BALCO LIKE '4%' AND BALCO <> '4'");
    EXPECT_EQ(r->GetFILTRO_BALCO_PATRIM_C(), "");
    EXPECT_EQ(r->GetCONTA_BALCO_PATRIM_V(), "45");
    EXPECT_EQ(r->GetCONTA_BALCO_PATRIM_C(), "46");

    std::shared_ptr<IPCASPDespesaResult> d;
    // Here the code is the shorter one, 33903900 against the stored 339039000000, and it still has
    // to find the row.
    p->ZiduzeDespesa("3.3.90.39.00", d);
    EXPECT_EQ(d->GetFiltroDebito(), "BALCO = '622'");
    EXPECT_EQ(d->GetFiltroCredito(), "BALCO='6221'");
    EXPECT_EQ(d->GetContaDebito(), "33");
    EXPECT_EQ(d->GetContaCredito(), "34");

    // A quote in a code is a value like any other.
    p->ZiduzeDespesa("3.3.90.39.00' OR '1'='1", d);
    EXPECT_EQ(d->GetContaDebito(), "");
    p->ZiduzeReceita("1' OR '1'='1", r);
    EXPECT_EQ(r->GetCONTA_BALCO_PATRIM_V(), "");
}

// No TABCATEC row is written for RS, so the answer has to come from the sub-details in the
// accounting database, where the code keeps its dots and full length.
TEST_F(BasesPCASP, ZiduzeDoRSRecorreAoSubdesdobro)
{
    cliente("RS", "2026");
    noContabil("INSERT INTO TABCATEC_SUB (CATECSUB, VALIDO, IMPORTADO, EMPENHO_DEBITO, CONTA_VARIACAO, CONTA_COMPETEN) "
               "VALUES ('3.3.90.39.00.01', 'S', 'N', '/*CONTA*/ LIKE ''62%''', '3311', '3312')");
    noContabil("INSERT INTO TABCATEC_SUB (CATECSUB, VALIDO, IMPORTADO, CONTA_VARIACAO) "
               "VALUES ('3.3.90.30.00.01', 'S', 'S', '9999')");
    auto p = cria("RS", "2026");
    std::shared_ptr<IPCASPDespesaResult> d;
    p->ZiduzeDespesa("3.3.90.39.00.01", d);
    EXPECT_EQ(d->GetFiltroDebito(), "BALCO LIKE '62%'");
    EXPECT_EQ(d->GetContaDebito(), "3311");
    EXPECT_EQ(d->GetContaCredito(), "3312");
    p->ZiduzeDespesa("3.3.90.30.00.01", d);
    EXPECT_EQ(d->GetContaDebito(), "") << "an imported sub-detail does not count";

    // Another state does not look there.
    noContabil("UPDATE CADCLI SET EST = 'SC'");
    auto sc = cria("SC", "2026");
    sc->ZiduzeDespesa("3.3.90.39.00.01", d);
    EXPECT_EQ(d->GetContaDebito(), "");
}

TEST_F(BasesPCASP, CategoriasPadrao)
{
    cliente("GO", "2021");
    auto categoria
        = [&](const char* ano, const char* c, const char* g, const char* m, const char* e, const char* d, const char* tipo) {
              noPlano("INSERT INTO TABCATEC (CATEC, UF, ANO, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, TIPO, "
                      "DESCRICAO) VALUES (?, 'ZZ', ?, ?, ?, ?, ?, ?, ?, 'x')",
                      {QString(QString(c) + g + m + e + d), ano, c, g, m, e, d, tipo});
          };
    categoria("2021", "3", "1", "90", "01", "00", "A");
    categoria("2021", "3", "3", "90", "93", "98", "A");
    categoria("2021", "3", "3", "90", "39", "00", "S");
    categoria("2021", "9", "9", "99", "99", "99", "A");
    categoria("2020", "3", "3", "90", "93", "98", "A");

    QString f;
    auto go = cria("GO", "2021");
    // Group 3 has no element 01 in the table, so without the change to group 1 the longest match
    // would be 3390.
    go->FiltroCategoria("3.3.90.01.00", "", f);
    EXPECT_EQ(f, " TABCATEC.CATEC LIKE '319001%' ") << "GO looks for group 1";
    EXPECT_TRUE(go->CategoriaValida("3.1.90.01.00", true));
    EXPECT_FALSE(go->CategoriaValida("3.3.90.39.00", true)) << "synthetic";
    EXPECT_TRUE(go->CategoriaValida("3.3.90.39.00", false));
    EXPECT_FALSE(go->CategoriaValida("3.3.90.40.00", false));
    go->FiltroCategoria("3.3.71.99.00", "", f);
    EXPECT_EQ(f, " TABCATEC.CATEC LIKE '33%' ") << "the longest known prefix";
    // The row of nines catches category 7, but category 5 gets -1, a pattern that matches none of
    // the codes.
    go->FiltroCategoria("7.1.00.00.00", "", f);
    EXPECT_EQ(f, " TABCATEC.CATEC LIKE '99999999%' ");
    go->FiltroCategoria("5.1.00.00.00", "", f);
    EXPECT_EQ(f, " TABCATEC.CATEC LIKE '-1%' ");

    noContabil("UPDATE CADCLI SET EST = 'SP'");
    cria("SP", "2021")->FiltroCategoria("3.3.90.93.98", "", f);
    // Subdivision 98 of element 93 widens the search to a second element: 33909398 is looked for
    // as 339093 and as 339098.
    EXPECT_EQ(f, " (( TABCATEC.CATEC LIKE '339093%' ) OR (TABCATEC.CATEC LIKE '339098%')) ");
    cria("SP", "2020")->FiltroCategoria("3.3.90.93.98", "", f);
    EXPECT_EQ(f, " TABCATEC.CATEC LIKE '339093%' ") << "widened only from 2021";
    auto vazio = cria("SP", "2030");
    f = "resto";
    vazio->FiltroCategoria("3.3.90.93.98", "", f);
    EXPECT_EQ(f, "");
    EXPECT_FALSE(vazio->CategoriaValida("3.3.90.93.98", false));

    DadosConsulta lista;
    cria("SP", "2021")->ListaCategoriasPadrao(lista);
    // Five rows were written, one of them for 2020; the list for 2021 holds the other four, the
    // synthetic one and the row of nines included.
    EXPECT_EQ(lista.linhas.size(), 4);
    EXPECT_EQ(lista.colunas, QStringList({"CATEC", "DESCRICAO", "TIPO"}));
}

// The counterpart of a debit account is the credit account in the next group of the same event,
// exercise and state: 2111 in group 1 finds 2112 in group 2.
TEST_F(BasesPCASP, ContrapartidaDoEvento)
{
    cliente("MT", "2026");
    estado("MT", "2015", "N", "N", "N");
    auto grupo = [&](int g, const char* conta, const char* dc, const char* ano = "2025", const char* uf = "MT") {
        noPlano("INSERT INTO GRUPO (GRUPO, CONTA, D_C, EVENTO, ANO, UF) VALUES (?, ?, ?, '8.13-22', ?, ?)",
                {g, conta, dc, ano, uf});
    };
    grupo(1, "2111", "D");
    grupo(2, "2112", "C");
    grupo(3, "2113", "D");
    grupo(1, "2999", "D", "2026");
    grupo(1, "2888", "D", "2025", "SP");
    auto p = cria("MT", "2026");
    struct Caso
    {
        const char* conta;
        const char* contrapartida;
    };
    // 2112 is itself a credit and 2113 has no group after it. 2999 and 2888 sit in group 1 of
    // another exercise or state, which has no group 2, and must not borrow 2112.
    const Caso casos[] = {{"2111", "2112"}, {"2112", ""}, {"2113", ""}, {"2999", ""}, {"2888", ""}, {"9", ""}};
    for (const Caso& c : casos) {
        QString r = "resto";
        p->ContaContrapartidaEvento(c.conta, r);
        EXPECT_EQ(r, c.contrapartida) << c.conta;
    }
}

TEST_F(BasesPCASP, ArquivoAuxiliarEVersao)
{
    cliente("MT", "2026");
    // The bytes include 0x01 and 0xFF, which a detour through text could damage; the length 9 is
    // the sum of 3, 2 and 4.
    noPlano("INSERT INTO ARQ_AUX (CODIGO, NOMEARQ, DADOS) VALUES (1, 'ELENCO.XML', ?)", {QByteArray("<x>\x01\xff</x>", 9)});
    noPlano("INSERT INTO VERSAO (VERSAO, NROSCRIPT, NROVERSAO, NROVERSAOEVENTO) VALUES ('8', 1, 2623, 5)");
    auto p = cria("MT", "2026");
    const QVariant dados = p->DadosArquivoAuxiliar("elenco.xml");
    ASSERT_TRUE(dados.isValid());
    EXPECT_EQ(dados.toByteArray(), QByteArray("<x>\x01\xff</x>", 9));
    EXPECT_FALSE(p->DadosArquivoAuxiliar("outro.xml").isValid());
    EXPECT_FALSE(p->DadosArquivoAuxiliar("x' OR '1'='1").isValid());

    EXPECT_EQ(p->VersaoEvento(), 5);
    EXPECT_TRUE(p->VersaoEventoMinima(5));
    EXPECT_FALSE(p->VersaoEventoMinima(6));
    // A chart database that cannot be reached answers False instead of raising.
    conexaoPCASP.close();
    conexaoPCASP.params().database = plano.folder() + "/naoexiste.fdb";
    EXPECT_FALSE(p->VersaoEventoMinima(1));
    // The plain getter raises on the same failure: it is the comparison that turns it into False.
    EXPECT_ANY_THROW(p->VersaoEvento());
}

// Month 0 is the opening. The entities are one that is open, one whose ledger is not, and one that
// starts on 2026-02-01, after the opening of 2026.
TEST_F(BasesPCASP, MesComMovimento)
{
    cliente("MT", "2026");
    noContabil(
        "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, ABERTURA_DIARIO, DATA_INICIO) VALUES (0, 1, 'A', 'S', '2020-01-01')");
    noContabil("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, ABERTURA_DIARIO) VALUES (0, 2, 'B', 'N')");
    noContabil("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, DATA_INICIO) VALUES (0, 3, 'C', '2026-02-01')");
    auto p = cria("MT", "2026");
    EXPECT_TRUE(p->MesComMovimento(0, ""));
    EXPECT_TRUE(p->MesComMovimento(0, "1"));
    EXPECT_FALSE(p->MesComMovimento(0, "2")) << "its ledger is not opened";
    EXPECT_FALSE(p->MesComMovimento(0, "3")) << "it starts after the opening";
    // 13 and 14 are accepted and merely have no movement here; 15 and -1 lie just outside the
    // range and raise.
    EXPECT_FALSE(p->MesComMovimento(13, "1"));
    EXPECT_FALSE(p->MesComMovimento(14, ""));
    EXPECT_THROW(p->MesComMovimento(15, ""), EEvError);
    EXPECT_THROW(p->MesComMovimento(-1, ""), EEvError);
    // The entity is a value: a quote does not widen the query.
    EXPECT_ANY_THROW(p->MesComMovimento(0, "2' OR '1'='1"));
}

// Building the rules object releases connections, which would end an open transaction. The case
// leaves a row pending, calls cria and checks that the transactions are still there.
TEST_F(BasesPCASP, FecharConexoesPreservaTransacoes)
{
    cliente("MT", "2026");
    // An explicit transaction on each connection: nothing is closed under it.
    conexao.startTransaction();
    conexaoPCASP.startTransaction();
    fb::Transaction& tr = conexao.workTransaction();
    tr.execute("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (0, 7, 'pendente')");
    // Ends the unit of work but not the explicit transaction, so the row stays pending until the
    // rollback below.
    conexao.finishWork(true);
    cria("MT", "2026");
    EXPECT_TRUE(conexao.connected());
    EXPECT_TRUE(conexao.inTransaction());
    EXPECT_TRUE(conexaoPCASP.connected());
    EXPECT_TRUE(conexaoPCASP.inTransaction());
    conexao.rollback();
    conexaoPCASP.rollback();
    const DadosConsulta d = TPCASPDataZEVA::Consulta(conexao, "SELECT COUNT(*) FROM TABEMPRESA WHERE EMPRESA = 7", {});
    EXPECT_EQ(d.texto(0, 0), "0") << "the pending row was rolled back, not committed by a close";

    // Without a transaction the chart connection is released.
    cria("MT", "2026");
    EXPECT_FALSE(conexaoPCASP.connected());
}

} // namespace teste_tpcasp
