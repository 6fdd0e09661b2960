// The chart data module over a real installation: the main data module with its exercise and
// chart-of-accounts databases (the program's schema, rows made per case).
#include "rules/chart/udmpcasp.h"

#include "rules/chart/tpcasp.h"

#include "app/basedados.h"
#include "app/classecadcli.h"
#include "app/inicio.h"
#include "app/ordemcriacao.h"
#include "app/shared/ini.h"
#include "app/shared/funcoesdb.h"
#include "app/shared/ini_programa.h"
#include "support/mensagensteste.h"
#include "app/shared/pastas.h"

#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_udmpcasp {

using namespace orvek;
using namespace orvek::rules;
namespace pastas = orvek::pastas;

namespace {

// Each case gets its own directory with copies of one empty database, a main data module opened on
// them and, on first use, the chart module. The client row decides nearly every answer tested
// here, so a case changes it with cliente() and asks again. Rows are written through separate
// committed transactions, not through the module under test.
class ModuloPCASP : public ::testing::Test
{
protected:
    // The order matters: the folders must be known before the settings are read, and the INI files
    // and the three databases must exist before TDM is built on them. The VERSAO row comes last
    // because it goes through the main module's connection.
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        exe = tmp.path() + "/exe/";
        base = tmp.path() + "/Norvalis/ZEVA_8/";
        QDir().mkpath(exe);
        pastas::Ambiente a;
        a.pastaExecutavel = exe;
        a.separadorEstacao = "/";
        a.arquivoExecutavel = exe + "ORVEK9";
        a.variavel = [](const QString&) { return QString(); };
        a.dominioFabricante = [] { return QString(); };
        pastas::defineAmbiente(a);
        escreve(exe + "ZEVA.INI", ("[ZEVA]\nAno=2026\nSO_Servidor=LINUX\nCaminho_Base_Dados=" + base + "\n").toUtf8());
        escreve(exe + "ORVEK9.INI", "[ORVEK9]\nPalavraDesenvolvedor=tatu\nUsuario_Banco=SYSDBA\n");
        ini::recarregaConfiguracaoPrograma();
        copia(base + "ARQ2026/ZEVA2026.FDB");
        copia(base + "ARQ2025/ZEVA2025.FDB");
        copia(base + "TABDEF/TCE_PCASP.FDB");
        dm = std::make_unique<app::TDM>();
        exercicio("INSERT INTO VERSAO (VERSAO, NROSCRIPT) VALUES ('8', 18700)");
    }
    // The chart module goes first: when destroyed it clears the pointer it lent to the main
    // module, which must therefore still exist. The settings are read again only after the
    // environment is restored, so that the next case does not inherit this directory's values.
    void TearDown() override
    {
        modulo.reset();
        dm.reset();
        pastas::restauraAmbiente();
        ini::recarregaConfiguracaoPrograma();
        app::limpaTermino();
    }

    void escreve(const QString& caminho, const QByteArray& conteudo)
    {
        QDir().mkpath(QFileInfo(caminho).absolutePath());
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
    }
    void copia(const QString& destino)
    {
        // QFile::copy neither creates folders nor replaces an existing file. The folder is made
        // here, and the target is free because the directory is new for each case.
        QDir().mkpath(QFileInfo(destino).absolutePath());
        ASSERT_TRUE(QFile::copy(modelo.file(), destino)) << destino.toStdString();
    }
    void executa(app::TFDConnection& c, const QString& sql, const QList<fb::Value>& p = {})
    {
        // A transaction of its own, committed at once: the row is then visible to whatever
        // transaction the module reads with, and a transaction the case has open on the same
        // connection stays as it was.
        fb::Transaction tr(c.attachment());
        tr.execute(sql, p);
        tr.commit();
    }
    void exercicio(const QString& sql, const QList<fb::Value>& p = {}) { executa(dm->Conexao, sql, p); }
    void plano(const QString& sql, const QList<fb::Value>& p = {}) { executa(dm->ConexaoPCASP, sql, p); }
    // The filter's text, then "|" and each bound value.
    QString filtro(const QString& tipo, const QString& tpfiltro, const QString& codigo, const QString& dedutora)
    {
        const FiltroPCASP f = pcasp().RETORNA_FILTRO_PCASP(tipo, tpfiltro, codigo, dedutora);
        QString t = f.texto;
        for (const fb::Value& v : f.parametros)
            t += u'|' + v.toStringOrEmpty();
        return t;
    }

    // The client row of partition 0, read again by the client parameters.
    void cliente(const QString& est, const QString& mexer, const QString& pcasp = "N", const QString& nivel = "")
    {
        // Removes the rows of all partitions, not just 0. A case that needs a second partition has
        // to insert it after this call.
        exercicio("DELETE FROM CADCLI");
        exercicio("INSERT INTO CADCLI (DB, EST, MEXER, PCASP, ZOVEV_NIVELDETALHA, CGC) VALUES (0, ?, ?, ?, ?, "
                  "'01.234.567/0001-89')",
                  {est, mexer, pcasp, nivel});
        // After the insert, so that what is read again is the new row and not the one just
        // deleted.
        dm->CadCli()->refreshConnection(-1);
        dm->CadCli()->refreshConnection(0);
        dm->CadCli()->FECHA_CDS_PARAMETRO();
    }
    TdmPCASP& pcasp()
    {
        // Built on first use, when the main module already exists, and then kept for the whole
        // case. A rules object loaded earlier therefore survives a change of client row until
        // CarregaRegras runs again.
        if (!modulo)
            modulo = std::make_unique<TdmPCASP>();
        return *modulo;
    }

    // Members are destroyed from last to first, so the directory is removed only after both
    // modules have let go of the databases in it.
    fbtest::TempDatabase modelo;
    QTemporaryDir tmp;
    QString exe;
    QString base;
    std::unique_ptr<app::TDM> dm;
    std::unique_ptr<TdmPCASP> modulo;
};

} // namespace

// Loading the rules must neither reconnect nor end the transaction on the exercise connection. Two
// traces prove it: a session variable, which is lost with the attachment, and an uncommitted row,
// which only its own transaction can see.
TEST_F(ModuloPCASP, CarregaRegrasPreservaASessaoDoExercicio)
{
    cliente("MT", "2026", "S");
    exercicio("INSERT INTO CADCLI (DB, EST, MEXER, PCASP) VALUES (1, 'MT', '2026', 'N')");
    plano("INSERT INTO ESTADOS_PCASP (UF, EXERC_INICIAL, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, "
          "UTILIZA_PLANO_PADRAO) VALUES ('MT', '2015', 'N', 'N', 'N')");
    // A session value and a pending change on the exercise connection.
    dm->Conexao.startTransaction();
    fb::Transaction& tr = dm->Conexao.workTransaction();
    {
        fb::Statement contexto(tr, "SELECT RDB$SET_CONTEXT('USER_SESSION', 'ORVEK_TESTE', 'vivo') FROM RDB$DATABASE");
        contexto.execute();
        ASSERT_TRUE(contexto.fetch());
    }
    tr.execute("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (0, 77, 'pendente')");
    // Ends this piece of work but not the transaction, which was started explicitly: the row stays
    // pending.
    dm->Conexao.finishWork(true);

    // Several partitions: the open one (0) is passed, so the rules object is built.
    pcasp().CarregaRegras();
    ASSERT_TRUE(pcasp().PCASP_OBJ);
    ASSERT_NE(dm->PCASP_OBJ, nullptr);
    // Two objects, each with its own holder, so the main module's pointer does not depend on the
    // one kept in PCASP_OBJ.
    EXPECT_NE(static_cast<app::IPCASP*>(pcasp().PCASP_OBJ.get()), dm->PCASP_OBJ) << "the main module holds a copy";
    // Follows the 'N' in UTILIZA_PLANO_PADRAO of the MT row inserted above.
    EXPECT_FALSE(dm->PCASP_OBJ->GetUtilizaPlanoPadrao());
    EXPECT_TRUE(dm->PCASP_OBJ->UtilizaMSC());
    EXPECT_TRUE(::UtilizaMSC());
    EXPECT_TRUE(pcasp().PCASP_OBJ->GetUtilizaPcasp());

    EXPECT_TRUE(dm->Conexao.connected());
    ASSERT_TRUE(dm->Conexao.inTransaction());
    // Both traces are read in one statement: 'vivo' shows the same attachment, and a count of 1
    // shows the same transaction, since a new one would count 0.
    fb::Statement st(dm->Conexao.workTransaction(),
                     "SELECT RDB$GET_CONTEXT('USER_SESSION', 'ORVEK_TESTE'), (SELECT COUNT(*) FROM TABEMPRESA WHERE "
                     "EMPRESA = 77) FROM RDB$DATABASE");
    st.execute();
    ASSERT_TRUE(st.fetch());
    EXPECT_EQ(st.value(0).toString(), "vivo");
    EXPECT_EQ(st.value(1).toInt(), 1);
    st.close();
    dm->Conexao.finishWork(true);
    // Drops the pending row; the context value is not needed any more.
    dm->Conexao.rollback();

    modulo.reset();
    EXPECT_EQ(dm->PCASP_OBJ, nullptr) << "the module releases what it lent";
}

// Covers the two ways of comparing EST: "mt" and "pr" are accepted in lower case, "ma" and "mg"
// are not. PR also depends on the exercise, false in 2011 and true in 2012, and UsaPCASP accepts
// only a capital S.
TEST_F(ModuloPCASP, PredicadosDoEstado)
{
    cliente("mt", "2026");
    EXPECT_TRUE(EstadoMT());
    EXPECT_FALSE(EstadoRO());
    cliente("ma", "2026");
    EXPECT_FALSE(EstadoMA()) << "MA is compared exactly";
    cliente("MA", "2026");
    EXPECT_TRUE(EstadoMA());
    cliente("mg", "2026");
    EXPECT_FALSE(EstadoMG());
    cliente("PR", "2011");
    EXPECT_FALSE(EstadoPR());
    cliente("PR", "2012");
    EXPECT_TRUE(EstadoPR());
    cliente("pr", "2012");
    EXPECT_TRUE(EstadoPR());
    cliente("SC", "2026", "S");
    EXPECT_TRUE(UsaPCASP());
    cliente("SC", "2026", "s");
    EXPECT_FALSE(UsaPCASP());
}

TEST_F(ModuloPCASP, UsaFonro)
{
    struct Caso
    {
        const char* est;
        const char* mexer;
        const char* pcasp;
        bool habilitado;
        bool usa;
    };
    // Neighbouring years fix the limits: PI changes between 2019 and 2020, MG between 2022 and
    // 2023. MT is true in 2013 but in 2014 needs PCASP 'S'. AL in 2021 needs the HABIL_FONRO
    // setting and in 2022 does not. SC stands for a state without the rule.
    const Caso casos[] = {
        {"MT", "2013", "N", false, true},  {"MT", "2014", "N", false, false}, {"MT", "2014", "S", false, true},
        {"AL", "2021", "N", false, false}, {"AL", "2021", "N", true, true},   {"AL", "2022", "N", false, true},
        {"PI", "2019", "N", false, false}, {"PI", "2020", "N", false, true},  {"PE", "2021", "N", false, true},
        {"MG", "2022", "N", false, false}, {"MG", "2023", "N", false, true},  {"RS", "2010", "N", false, true},
        {"SC", "2026", "N", false, false},
    };
    for (const Caso& c : casos) {
        // Without this the setting inserted for AL 2021 would still be there for AL 2022, which
        // has to be true without it.
        exercicio("DELETE FROM CONFIG_ZEVA");
        if (c.habilitado)
            exercicio("INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (0, 'DADIRE', 'HABIL_FONRO', 'S')");
        cliente(c.est, c.mexer, c.pcasp);
        // One module serves all the cases, so the answer must follow the current rows: AL 2021
        // gives false and, right after, true once the setting exists.
        EXPECT_EQ(pcasp().Usa_Fonro(), c.usa) << c.est << " " << c.mexer << " " << c.pcasp << " " << c.habilitado;
    }
}

TEST_F(ModuloPCASP, AtivaNivelDetalha)
{
    exercicio("INSERT INTO DESDIS (DB, FICHA, DOTAC, CREDITO) VALUES (0, 1, 0, 'OR')");
    exercicio("INSERT INTO DESDIS (DB, FICHA, DOTAC, CREDITO) VALUES (0, 2, 0, 'SU')");
    exercicio("INSERT INTO DESDIS (DB, FICHA, DOTAC, CREDITO) VALUES (0, 3, 150.25, 'SU')");
    // Same number as the allocation that fails in partition 0, but with credit 'OR': a query that
    // forgot the partition would answer true for "2".
    exercicio("INSERT INTO DESDIS (DB, FICHA, DOTAC, CREDITO) VALUES (1, 2, 0, 'OR')");
    cliente("MT", "2026", "S", "M");
    EXPECT_TRUE(pcasp().AtivaNivelDetalha("1"));
    EXPECT_FALSE(pcasp().AtivaNivelDetalha("2")) << "another partition's allocation does not count";
    EXPECT_TRUE(pcasp().AtivaNivelDetalha("3"));
    cliente("MT", "2026", "S", "N");
    EXPECT_FALSE(pcasp().AtivaNivelDetalha("1"));
    EXPECT_FALSE(pcasp().AtivaNivelDetalha("3"));
    cliente("SP", "2026", "S", "M");
    EXPECT_FALSE(pcasp().AtivaNivelDetalha("1"));
}

// Two version numbers are checked in turn, each one below its limit and then on it: the script
// number in the exercise database (18618) and NROVERSAO in the chart database (2623). The first
// failure decides which message appears.
TEST_F(ModuloPCASP, TabdefNosLimites)
{
    // The texts are compared character by character, including the carriage returns and, in the
    // third, the blank before 2623.
    const QString m1 = "Para utilizar essa versão do ziduze será necessário ATUALIZAR O TABDEF no mínimo para o script "
                       "18618 !\rO script atual do seu banco de dados é 18617.\rO módulo será finalizado.";
    const QString m2 = "Para utilizar esse módulo! É necessário ATUALIZAR OS \"Eventos Contábeis\" no mínimo para a "
                       "Versão 8.21.0.2623 !\rA versão atual é 8.21.0.2622.\rO módulo será finalizado!";
    const QString m3 = "Para utilizar a versão desse módulo! É necessário ATUALIZAR O \"Eventos Contábeis\" no mínimo "
                       "para a Versão 8.21.0. 2623 !\rO módulo será finalizado!";
    cliente("MT", "2026", "S");
    // NROSCRIPT is 1 here on purpose: both databases have a VERSAO table, and a script number read
    // from this one would show up in the first message.
    plano("INSERT INTO VERSAO (VERSAO, NROSCRIPT, NROVERSAO) VALUES ('8', 1, 2622)");
    {
        exercicio("UPDATE VERSAO SET NROSCRIPT = 18617");
        // Each block has its own recorder, so the counts start again from zero.
        MensagemRecorder rec;
        EXPECT_FALSE(pcasp().TABDEF_OK_PCASP(true));
        ASSERT_EQ(rec.quantidade(), 1);
        EXPECT_EQ(rec.ultima().texto, m1);
        EXPECT_EQ(rec.ultima().tipo, MsgTipo::Aviso);
        EXPECT_FALSE(pcasp().TABDEF_OK_PCASP(false));
        EXPECT_EQ(rec.quantidade(), 1) << "no message when not asked";
    }
    exercicio("UPDATE VERSAO SET NROSCRIPT = 18618");
    {
        MensagemRecorder rec;
        EXPECT_FALSE(pcasp().TABDEF_OK_PCASP(true));
        ASSERT_EQ(rec.quantidade(), 1);
        EXPECT_EQ(rec.ultima().texto, m2);
    }
    plano("UPDATE VERSAO SET NROVERSAO = 2623");
    {
        MensagemRecorder rec;
        EXPECT_TRUE(pcasp().TABDEF_OK_PCASP(true));
        EXPECT_EQ(rec.quantidade(), 0);
        EXPECT_FALSE(dm->ConexaoPCASP.connected()) << "the chart connection is released afterwards";
    }
    // Without the PCASP the chart database is not asked.
    cliente("MT", "2026", "N");
    // Far below the limit, so a true answer shows that the chart's version was not consulted for a
    // client without PCASP.
    plano("UPDATE VERSAO SET NROVERSAO = 1");
    EXPECT_TRUE(pcasp().TABDEF_OK_PCASP(true));
    // A chart database that cannot answer: M3 whatever MSG says.
    cliente("MT", "2026", "S");
    plano("DROP TABLE VERSAO");
    {
        MensagemRecorder rec;
        // Called with false, yet one message is expected: MSG silences the version warnings, not
        // the failure to read the chart database. This message is also of another kind, Informacao
        // instead of Aviso.
        EXPECT_FALSE(pcasp().TABDEF_OK_PCASP(false));
        ASSERT_EQ(rec.quantidade(), 1);
        EXPECT_EQ(rec.ultima().texto, m3);
        EXPECT_EQ(rec.ultima().tipo, MsgTipo::Informacao);
    }
}

// Follows a revenue code to its row of TABRECEITA: the digits are cut to the state's key length
// for the exercise, and the row gives either a ready condition or an account pattern to be bound.
// The rows differ in state, year or key length, so a wrong cut or a wrong year finds another row
// or none.
TEST_F(ModuloPCASP, FiltroDaReceita)
{
    plano("INSERT INTO ESTADOS_PCASP (UF, EXERC_INICIAL, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, "
          "UTILIZA_PLANO_PADRAO) VALUES ('TO', '2015', 'N', 'N', 'N')");
    // CONTA_COMPETEN is the same in all rows, so type "C" gives 452 while type "V" shows which row
    // was found.
    auto receita = [&](const char* codre, const char* uf, const char* ano, const char* filtro, const char* conta) {
        plano("INSERT INTO TABRECEITA (CODRE, UF, ANO, FILTRO_VARIACAO, CONTA_VARIACAO, CONTA_COMPETEN) VALUES "
              "(?, ?, ?, ?, ?, '452')",
              {codre, uf, ano, filtro, conta});
    };
    receita("13210411100000", "MT", "2026", "/*CONTA*/ LIKE '45%'", "");
    receita("1321041110000099", "TO", "2017", "", "4511");
    receita("13210411", "MT", "2026", "", "4512");
    receita("13210411100000", "MT", "2022", "/*CONTA*/ LIKE '44%'", "");
    receita("13210411100000", "MT", "2023", "/*CONTA*/ LIKE '44%'", "");
    // an account pattern with a quote: bound, it is compared as it stands
    receita("13210412", "MT", "2026", "", "45'1%");

    const QString codigo = "1321.04.1.1.10.00.00.99"; // 16 digits
    cliente("MT", "2026", "S");
    pcasp().CarregaRegras();
    // MT in 2026 uses 14 digits, so 1321041110000099 becomes 13210411100000. That row has a ready
    // condition, which is returned as it stands with nothing bound.
    EXPECT_EQ(filtro("R", "V", codigo, ""), "/*CONTA*/ LIKE '45%'") << "first 14 digits";
    EXPECT_EQ(filtro("R", "C", codigo, ""), "/*CONTA*/ LIKE ? |452");
    // The eight digits 13210411 are fewer than 14 and are not padded. Their row has no condition,
    // so its account 4512 becomes the bound pattern.
    EXPECT_EQ(filtro("R", "V", "1321.04.11", ""), "/*CONTA*/ LIKE ? |4512") << "a short code whole";
    EXPECT_EQ(filtro("R", "X", codigo, ""), "");
    EXPECT_EQ(filtro("R", "V", "", ""), "");
    {
        const FiltroPCASP f = pcasp().RETORNA_FILTRO_PCASP("R", "V", "1321.04.12", "");
        ASSERT_EQ(filtro("R", "V", "1321.04.12", ""), "/*CONTA*/ LIKE ? |45'1%");
        // In SQL a doubled quote is one quote: X1 holds 45'123, which fits the pattern 45'1%, and
        // X2 holds 45123, which does not. The year 1999 keeps both rows apart from those above.
        plano("INSERT INTO TABRECEITA (CODRE, UF, ANO, CONTA_VARIACAO) VALUES ('X1', 'MT', '1999', '45''123')");
        plano("INSERT INTO TABRECEITA (CODRE, UF, ANO, CONTA_VARIACAO) VALUES ('X2', 'MT', '1999', '45123')");
        fb::Transaction tr(dm->ConexaoPCASP.attachment());
        QString sql = QStringLiteral("SELECT LIST(CODRE) FROM TABRECEITA WHERE ANO = '1999' AND ") + f.texto;
        // The caller's part of the contract. Left in place, the marker would be an ordinary SQL
        // comment and LIKE would have no left side.
        sql.replace(QStringLiteral("/*CONTA*/"), QStringLiteral("CONTA_VARIACAO"));
        EXPECT_EQ(tr.queryValue(sql, f.parametros).toStringOrEmpty(), QStringLiteral("X1"));
        tr.commit();
    }

    cliente("TO", "2017", "S");
    // The rules object is built for one state and exercise, so it has to be loaded again after
    // each change of client row.
    pcasp().CarregaRegras();
    EXPECT_EQ(filtro("R", "V", codigo, ""), "/*CONTA*/ LIKE ? |4511") << "all 16 digits";

    cliente("MT", "2023", "S");
    pcasp().CarregaRegras();
    // For MT in 2023 a deducting code starting 9910 replaces the table's condition with a fixed
    // one, blanks at both ends included. Code 9911, or the same 9910.01 in 2022, falls back to the
    // table row.
    EXPECT_EQ(filtro("R", "V", codigo, "9910.01"), " /*CONTA*/ LIKE '46511%' ");
    EXPECT_EQ(filtro("R", "V", codigo, "9911"), "/*CONTA*/ LIKE '44%'");
    cliente("MT", "2022", "S");
    pcasp().CarregaRegras();
    EXPECT_EQ(filtro("R", "V", codigo, "9910.01"), "/*CONTA*/ LIKE '44%'") << "2022: the table";
    EXPECT_FALSE(dm->ConexaoPCASP.connected());
}

// Expense filters come from TABCATEC, whose four columns hold four different words here, so each
// type shows which column it reads: ED deb, EC cred, DD var, CD comp.
TEST_F(ModuloPCASP, FiltroDaDespesaEFalhas)
{
    auto categoria = [&](const char* catec, const char* uf) {
        plano("INSERT INTO TABCATEC (CATEC, UF, ANO, EMPENHO_DEBITO, EMPENHO_CREDITO, CONTA_VARIACAO, CONTA_COMPETEN) "
              "VALUES (?, ?, '2026', 'deb', 'cred', 'var', 'comp')",
              {catec, uf});
    };
    // The same category under two keys. SP looks for 33903900 followed by 00 and RS for the full
    // 3390390012; each state has only its own row, so the other form of the key would find
    // nothing.
    categoria("3390390000", "SP");
    categoria("3390390012", "RS");
    plano("INSERT INTO ESTADOS_PCASP (UF, EXERC_INICIAL, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, "
          "UTILIZA_PLANO_PADRAO) VALUES ('SP', '2015', 'S', 'S', 'S')");
    {
        MensagemRecorder rec;
        cliente("SP", "2026", "S");
        // Must stay ahead of CarregaRegras, as this is the only moment when PCASP_OBJ is still
        // empty.
        EXPECT_EQ(filtro("D", "ED", "3.3.90.39.00.12", ""), "") << "no rules object yet: empty, with the message";
        ASSERT_EQ(rec.quantidade(), 1);
        EXPECT_EQ(rec.ultima().texto, "Não foi possível retornar o filtro do PCASP.");
    }
    pcasp().CarregaRegras();
    EXPECT_EQ(filtro("D", "ED", "3.3.90.39.00.12", ""), "deb") << "SP: 8 digits and 00";
    EXPECT_EQ(filtro("D", "EC", "3.3.90.39.00.12", ""), "cred");
    EXPECT_EQ(filtro("D", "DD", "3.3.90.39.00.12", ""), "var");
    EXPECT_EQ(filtro("D", "CD", "3.3.90.39.00.12", ""), "comp");
    EXPECT_EQ(filtro("D", "XX", "3.3.90.39.00.12", ""), "");
    cliente("RS", "2026", "S");
    pcasp().CarregaRegras();
    EXPECT_EQ(filtro("D", "ED", "3.3.90.39.00.12", ""), "deb") << "RS: all 10 digits";
    // The code serves only as a key: with a quote in it, it matches no category and the filter is
    // empty.
    EXPECT_EQ(filtro("D", "ED", "3.3.90.39.00' OR '1'='1", ""), "");
}

TEST_F(ModuloPCASP, CadeiasDeDados)
{
    exercicio(
        "INSERT INTO TABCATEC (DB, CATEC, NOME, TIPO_CAT, VALIDO, EXCLUIDO) VALUES (0, '3.3.90.39', 'Serviços', 'A', 'S', NULL)");
    exercicio(
        "INSERT INTO TABCATEC (DB, CATEC, NOME, TIPO_CAT, VALIDO, EXCLUIDO) VALUES (0, '3.3.90.30', 'Material', 'A', 'S', 'S')");
    exercicio("INSERT INTO TABCATEC (DB, CATEC, NOME, TIPO_CAT, VALIDO) VALUES (1, '3.3.90.36', 'Outra', 'A', 'S')");
    exercicio("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO) VALUES (0, '111110100', 'Caixa')");
    exercicio("INSERT INTO CONPLA_TCE (DB, BALCO, TITCO) VALUES (1, '111110200', 'Outro')");
    cliente("MT", "2026");
    pcasp().AbreValidaCatec();
    ASSERT_EQ(pcasp().CdsValidaCatec.recordCount(), 1);
    EXPECT_EQ(pcasp().CdsValidaCatec.value("CATEC").toString(), "3.3.90.39");
    pcasp().AbreCONPLA_TCE();
    ASSERT_EQ(pcasp().CDSCONPLA_TCE.recordCount(), 1);
    EXPECT_EQ(pcasp().CDSCONPLA_TCE.value("BALCO").toString(), "111110100");
}

TEST_F(ModuloPCASP, EntraNaOrdemDeCriacao)
{
    // The registry is shared by the whole process: it is emptied first so that the entry found is
    // the one made here, and again at the end so that later cases do not see it.
    app::OrdemCriacao::instancia().limpaRegistro();
    registraTdmPCASP();
    EXPECT_TRUE(app::OrdemCriacao::instancia().registrado("TdmPCASP"));
    EXPECT_EQ(app::OrdemCriacao::posicao("TdmPCASP"), 2);
    app::OrdemCriacao::instancia().limpaRegistro();
}

} // namespace teste_udmpcasp
