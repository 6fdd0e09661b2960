/*
 * Runs TCadCli against a temporary Firebird database and checks what it reads, caches and writes
 * for one partition of CADCLI. Apart from the closed-connection case, a test first sets the script
 * level, adds the rows it needs and then builds the TCadCli. The fixture's SQL helpers use the
 * same connection as the object under test and commit their work, so a test can change a table
 * behind the object's back and see whether it reads again or answers from memory. Rows of
 * partition 2 often serve as decoys that must not leak into partition 1.
 */
#include "app/classecadcli.h"
#include "app/dataset/fdconnection.h"
#include "app/shared/erros.h"

#include "support/bancofbteste.h"
#include "platform/fb/statement.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_classecadcli {

using namespace orvek::app;

namespace {

// An exercise database with two partitions and their client rows.
class CadCli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The parameters have to be in place before open, since they tell the connection which
        // temporary database to attach to.
        conexao.params() = base.params();
        conexao.open();
    }

    // Each call runs in a transaction of its own and commits it, so the change, DDL included, is
    // visible to transactions started afterwards.
    void executa(const QString& sql, const QList<fb::Value>& params = {})
    {
        fb::Transaction tr(conexao.attachment());
        tr.execute(sql, params);
        tr.commit();
    }
    // Returns one value as text. A null comes back as an empty string, so a query that must tell
    // the two apart wraps its column in COALESCE. It runs on the attachment given to TCadCli,
    // which matters for session variables.
    QString consulta(const QString& sql)
    {
        fb::Transaction tr(conexao.attachment());
        const QString v = tr.queryValue(sql).toStringOrEmpty();
        tr.commit();
        return v;
    }
    void nivel(int nroscript)
    {
        // Clearing the table first leaves a single version row, so the level passed in is the only
        // one that can be found.
        executa("DELETE FROM VERSAO");
        executa("INSERT INTO VERSAO (VERSAO, NROSCRIPT) VALUES ('8.0', ?)", {nroscript});
    }
    // The two rows are opposites on purpose: partition 1 has an upper-case S in each flag, while
    // partition 2 has a lower-case s, an N or no value at all.
    void clientes()
    {
        executa("INSERT INTO CADCLI (DB, EST, MEXER, CGC, SEMXML, CLNT1, CICLO_PPA, CONTROLE_RESERVA, CID, ENDERE, "
                "PCASP, CIDADE_IBGE, CARREGA_XML, EMPRESA, ORDCRE) VALUES (1, 'MT', '2026', '03.507.415/0001-44', 'S', "
                "'PREFEITURA MUNICIPAL DE CHAPADA', 2026, 'S', 'CHAPADA DOS GUIMARAES', 'RUA A, 1', 'S', '5103007', 'S', "
                "1, 'S')");
        executa("INSERT INTO CADCLI (DB, EST, MEXER, CGC, SEMXML, CLNT1, CICLO_PPA, CID, PCASP, CARREGA_XML, EMPRESA, "
                "ORDCRE) VALUES (2, 'MT', '2026', '01.111.111/0001-11', 's', 'CAMARA MUNICIPAL', 2022, 'CUIABA', 'N', "
                "'s', 2, 'n')");
    }

    // Declared before conexao, so it is destroyed after it: the connection is gone before the
    // temporary database is.
    fbtest::TempDatabase base;
    TFDConnection conexao;
};

// One call of FiltraDB and the exact text it must return, spaces included, because callers paste
// the result into a statement.
struct CasoFiltro
{
    const char* alias;
    const char* filtro;
    const char* esperado;
};

} // namespace

TEST_F(CadCli, PartitionConditionOfAPartitionedDatabase)
{
    // 15344 is the lowest level tested here that has partitions; the next test uses 15343. No
    // client row is inserted, so the condition depends on the level and the partition number
    // alone.
    nivel(15344);
    TCadCli cc(&conexao, 2);
    EXPECT_TRUE(cc.EstruturaDB());
    EXPECT_EQ(cc.NROSCRIPT(), 15344);
    EXPECT_EQ(cc.DB(), 2);
    // Alias and keyword are trimmed but keep their case: " CC " with " and " gives "  and CC.DB =
    // 2 ". Without an alias the dot goes too, and without a keyword only " DB = 2 " is left.
    const CasoFiltro casos[] = {
        {"A", "WHERE", "  WHERE A.DB = 2 "},   {"", "WHERE", "  WHERE DB = 2 "},
        {"B", "AND", "  AND B.DB = 2 "},       {"", "", " DB = 2 "},
        {" CC ", " and ", "  and CC.DB = 2 "},
    };
    for (const CasoFiltro& c : casos)
        EXPECT_EQ(cc.FiltraDB(c.alias, c.filtro), c.esperado) << c.alias << "/" << c.filtro;
    // Partition -1 means no partition, so the filter becomes an empty string and the caller's
    // statement runs over all rows.
    cc.refreshConnection(-1);
    EXPECT_EQ(cc.DB(), -1);
    EXPECT_EQ(cc.FiltraDB("A", "WHERE"), "");
}

TEST_F(CadCli, NoPartitionBelowTheScriptLevel)
{
    // One below the level that has partitions: the requested partition 2 is dropped and DB()
    // reports -1, although CADCLI does hold a row for it.
    nivel(15343);
    clientes();
    TCadCli cc(&conexao, 2);
    EXPECT_FALSE(cc.EstruturaDB());
    EXPECT_EQ(cc.DB(), -1);
    EXPECT_EQ(cc.FiltraDB("A", "WHERE"), "");
    EXPECT_EQ(cc.FiltraDB("", ""), "");
}

TEST_F(CadCli, LoadsTheRowOfThePartition)
{
    nivel(16000);
    clientes();
    TCadCli cc(&conexao, 1);
    EXPECT_EQ(cc.Estado(), "MT");
    EXPECT_EQ(cc.Exercicio(), "2026");
    EXPECT_EQ(cc.CNPJ(), "03.507.415/0001-44");
    EXPECT_EQ(cc.CLNT1(), "PREFEITURA MUNICIPAL DE CHAPADA");
    EXPECT_EQ(cc.CIDADE(), "CHAPADA DOS GUIMARAES");
    EXPECT_EQ(cc.ENDERECO(), "RUA A, 1");
    EXPECT_EQ(cc.Cidade_IBGE(), "5103007");
    EXPECT_EQ(cc.CICLO_PPA(), 2026);
    EXPECT_TRUE(cc.SEMXML());
    EXPECT_TRUE(cc.CARREGAXML());
    EXPECT_TRUE(cc.CONTROLE_RESERVA());
    EXPECT_TRUE(cc.PCASP());
    EXPECT_TRUE(cc.GeraOrdemCreditoAutomatico());
    EXPECT_EQ(cc.Empresa(), "1");

    // The same object is moved to the other partition, so a value left over from partition 1 would
    // show up in the checks below.
    cc.refreshConnection(2);
    EXPECT_EQ(cc.CLNT1(), "CAMARA MUNICIPAL");
    EXPECT_EQ(cc.CICLO_PPA(), 2022);
    EXPECT_FALSE(cc.SEMXML()) << "only an upper-case S counts";
    EXPECT_FALSE(cc.CARREGAXML());
    EXPECT_FALSE(cc.CONTROLE_RESERVA());
    EXPECT_FALSE(cc.PCASP());
    EXPECT_FALSE(cc.GeraOrdemCreditoAutomatico());
    EXPECT_EQ(cc.Empresa(), "2");
}

TEST_F(CadCli, AnnouncesThePartitionToTheSession)
{
    nivel(16000);
    TCadCli cc(&conexao, 3);
    // USER_SESSION variables belong to one Firebird connection, so the query must run on the
    // connection TCadCli announced itself on. The value is text, even for a number.
    EXPECT_EQ(consulta("SELECT RDB$GET_CONTEXT('USER_SESSION', '_DB') FROM RDB$DATABASE"), "3");
    cc.refreshConnection(-1);
    EXPECT_EQ(consulta("SELECT RDB$GET_CONTEXT('USER_SESSION', '_DB') FROM RDB$DATABASE"), "-1");
}

TEST_F(CadCli, NothingIsReadWhileTheConnectionIsClosed)
{
    // SetUp has opened the connection, so it is closed again before TCadCli is built. The getters
    // must then answer with empty values instead of connecting or throwing.
    conexao.close();
    TCadCli cc(&conexao, -1);
    EXPECT_FALSE(conexao.connected()) << "partition -1 does not connect";
    EXPECT_EQ(cc.RETORNA_PARAMETRO("DADIRE", "X"), "");
    EXPECT_EQ(cc.GetCampo("EST"), "");
    EXPECT_EQ(cc.Empresa(), "");
    EXPECT_FALSE(cc.Implantado());
    EXPECT_EQ(cc.FiltraDB("A", "WHERE"), "");
}

TEST_F(CadCli, AddsTheMissingColumnsBeforeReadingTheRow)
{
    nivel(16000);
    // The columns are dropped before TCadCli exists, so its construction has to cope with an older
    // table layout. The insert below names only columns that are left.
    executa("ALTER TABLE CADCLI DROP EST");
    executa("ALTER TABLE CADCLI DROP CIDADE_IBGE");
    executa("ALTER TABLE TABEMPRESA DROP TIPO");
    executa("INSERT INTO CADCLI (DB, MEXER, CLNT1) VALUES (1, '2026', 'PREFEITURA')");
    TCadCli cc(&conexao, 1);
    EXPECT_EQ(cc.CLNT1(), "PREFEITURA");
    EXPECT_EQ(cc.Estado(), "");
    // Type codes are Firebird's own from RDB$FIELDS: 37 is VARCHAR and 8 is INTEGER. The last
    // number is the length.
    for (const auto& [tabela, coluna, tipo, tamanho] :
         {std::tuple{"CADCLI", "EST", 37, 2}, std::tuple{"CADCLI", "CIDADE_IBGE", 37, 7},
          std::tuple{"TABEMPRESA", "TIPO", 8, 4}}) {
        fb::Transaction tr(conexao.attachment());
        // RDB$CHARACTER_LENGTH is null for an INTEGER, so COALESCE falls back to the length in
        // bytes, which gives the 4 expected for TIPO.
        fb::Statement st(tr, "SELECT F.RDB$FIELD_TYPE, COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH) "
                             "FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                             "WHERE R.RDB$RELATION_NAME = ? AND R.RDB$FIELD_NAME = ?");
        st.bind(0, tabela);
        st.bind(1, coluna);
        st.execute();
        ASSERT_TRUE(st.fetch()) << coluna;
        EXPECT_EQ(st.value(0).toInt(), tipo) << coluna;
        EXPECT_EQ(st.value(1).toInt(), tamanho) << coluna;
    }
}

TEST_F(CadCli, ParametersOfThePartitionReadOnceUntilClosed)
{
    nivel(16000);
    clientes();
    // The padding checks that values are trimmed, and the same parameter with N in partition 2
    // checks that partitions are kept apart.
    executa("INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (1, 'DADIRE', 'RECEITA_DETALHE', '  S  ')");
    executa("INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (2, 'DADIRE', 'RECEITA_DETALHE', 'N')");
    executa(
        "INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR, PARAMETROPOR) VALUES (1, 'DADIRE', 'HABIL_FONRO', 'N', 'E')");
    // The key is looked up by parameter name because the insert above did not supply one. The
    // entity's own value S differs from the general N, so the answer shows which of them was used.
    executa("INSERT INTO CONFIG_ZEVA_EMPRESA (DB, FK_CONFIG_ZEVA, EMPRESA, VALOR) "
            "SELECT 1, PK_CONFIG_ZEVA, 1, 'S' FROM CONFIG_ZEVA WHERE PARAMETRO = 'HABIL_FONRO'");
    TCadCli cc(&conexao, 1);
    EXPECT_EQ(cc.RETORNA_PARAMETRO("DADIRE", "RECEITA_DETALHE"), "S");
    EXPECT_EQ(cc.RETORNA_PARAMETRO("DADIRE", "HABIL_FONRO"), "N") << "no entity given: the general value";
    EXPECT_EQ(cc.RETORNA_PARAMETRO("DADIRE", "NADA"), "");
    // Module and parameter names are matched with their case.
    EXPECT_EQ(cc.RETORNA_PARAMETRO("dadire", "receita_detalhe"), "");

    // Added after the first read, so it stays unknown until FECHA_CDS_PARAMETRO drops the loaded
    // set.
    executa("INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (1, 'DADIRE', 'NOVO', 'X')");
    EXPECT_EQ(cc.RETORNA_PARAMETRO("DADIRE", "NOVO"), "") << "read once";
    cc.FECHA_CDS_PARAMETRO();
    EXPECT_EQ(cc.RETORNA_PARAMETRO("DADIRE", "NOVO"), "X");

    cc.refreshConnection(2);
    EXPECT_EQ(cc.RETORNA_PARAMETRO("DADIRE", "RECEITA_DETALHE"), "N") << "a partition change reads them again";
}

TEST_F(CadCli, ColumnsReadAndWritten)
{
    nivel(16000);
    clientes();
    executa("UPDATE CADCLI SET CHAVE = 'K-1', TRAVA = '31/01/2026' WHERE DB = 1");
    executa("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (1, 1, 'PREFEITURA', 1)");
    // Entity 1 exists in both partitions with different types, so EmpresaTipo gives 1 only when it
    // also filters by partition.
    executa("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (2, 1, 'OUTRA', 4)");
    executa("INSERT INTO AUTORCAM (DB, LEI, TIPOLEI) VALUES (1, '1.200/2025', 'PPA')");
    executa("INSERT INTO AUTORCAM (DB, LEI, TIPOLEI) VALUES (1, '1.250/2025', 'LDO')");
    executa("INSERT INTO AUTORCAM (DB, LEI, TIPOLEI) VALUES (1, '1.300/2025', 'LOA')");
    executa("INSERT INTO AUTORCAM (DB, LEI, TIPOLEI) VALUES (2, '9/2025', 'PPA')");
    TCadCli cc(&conexao, 1);
    EXPECT_EQ(cc.GetCampo("CHAVE"), "K-1");
    EXPECT_EQ(cc.CHAVE(), "K-1");
    EXPECT_EQ(cc.EmpresaTipo(), "1");
    EXPECT_TRUE(cc.Implantado()) << "an empty ORCAMENTO counts as implanted";
    // Implantado must notice this update without a refresh, unlike TRAVA further down, which keeps
    // its first value.
    executa("UPDATE CADCLI SET ORCAMENTO = 'ORCAMENTO' WHERE DB = 1");
    EXPECT_FALSE(cc.Implantado());
    EXPECT_EQ(cc.LeiPPAInicial(), "1.200/2025");
    EXPECT_EQ(cc.LeiLDOInicial(), "1.250/2025");
    EXPECT_EQ(cc.LeiLOAInicial(), "1.300/2025");
    EXPECT_FALSE(cc.PKLeiPPAInicial().isEmpty());

    // FAIL leaves the test when nothing is thrown; an exception of another type escapes the
    // handler and fails the test as well.
    try {
        cc.GetCampo("INEXISTENTE");
        FAIL() << "no error";
    } catch (const ErroBancoDados& e) {
        EXPECT_EQ(e.message(), "Campo: INEXISTENTE não encontrado na tabela cadcli.\r\n"
                               "Por favor atualizar o sistema ou entra em contato com o nosso suporte");
    }

    cc.SetCampo("ZOVEV_NIVELDETALHA", "E");
    EXPECT_EQ(consulta("SELECT ZOVEV_NIVELDETALHA FROM CADCLI WHERE DB = 1"), "E");
    EXPECT_EQ(consulta("SELECT COALESCE(ZOVEV_NIVELDETALHA, '-') FROM CADCLI WHERE DB = 2"), "-")
        << "other partition untouched";
    cc.SetCampo("CLNT1", "O'Brien");
    EXPECT_EQ(consulta("SELECT CLNT1 FROM CADCLI WHERE DB = 1"), "O'Brien") << "value bound, quotes kept";
    // An empty string is stored as null, which the COALESCE in the next check makes visible.
    cc.SetCampo("ZOVEV_NIVELDETALHA", "");
    EXPECT_EQ(consulta("SELECT COALESCE(ZOVEV_NIVELDETALHA, 'nulo') FROM CADCLI WHERE DB = 1"), "nulo");
    // A column name cannot be bound as a parameter the way a value is, so one that carries extra
    // SQL must be refused.
    EXPECT_THROW(cc.SetCampo("CLNT1 = 'x', EST", "y"), ErroBancoDados);

    EXPECT_EQ(cc.TRAVA(), "31/01/2026");
    executa("UPDATE CADCLI SET TRAVA = '28/02/2026' WHERE DB = 1");
    EXPECT_EQ(cc.TRAVA(), "31/01/2026") << "cached";
    // The setter must update both the value the getter returns and the stored column.
    cc.setTRAVADIARIO("15/03/2026");
    EXPECT_EQ(cc.TRAVADIARIO(), "15/03/2026");
    EXPECT_EQ(consulta("SELECT TRAVADIARIO FROM CADCLI WHERE DB = 1"), "15/03/2026");
}

} // namespace teste_classecadcli
