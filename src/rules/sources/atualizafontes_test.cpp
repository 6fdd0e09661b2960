// Catalogue seeding over real exercise databases: a Mato Grosso municipality with two
// partitions (1 seeded, 2 a neighbour that must stay as it was). Counts and texts expected
// below come from the court's lists as this program holds them, worked out by hand.
#include "rules/sources/verificacoescadastro.h"
#include "rules/sources/zevacommit.h"

#include "support/mensagensteste.h"

#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <QMetaObject>

#include <gtest/gtest.h>

#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_atualizafontes {

using namespace orvek;
using namespace orvek::rules;

namespace {

class Municipio
{
public:
    explicit Municipio(const QString& ano, const QString& uf = QStringLiteral("MT"))
    {
        particao(1, uf, ano);
        particao(2, uf, ano);
    }
    void particao(int db, const QString& uf, const QString& ano)
    {
        executa("INSERT INTO CADCLI (DB, EST, MEXER, CGC) VALUES (?, ?, ?, ?)",
                {db, uf, ano, QStringLiteral("01.234.567/0001-%1").arg(db, 2, 10, QLatin1Char('0'))});
    }
    void executa(const QString& sql, const QList<fb::Value>& valores = {})
    {
        fb::Attachment att(banco.params());
        fb::Transaction tr(att);
        tr.execute(sql, valores);
        tr.commit();
    }
    fb::Value valor(const QString& sql, const QList<fb::Value>& valores = {})
    {
        fb::Attachment att(banco.params());
        fb::Transaction tr(att);
        fb::Statement st(tr, sql);
        for (int i = 0; i < valores.size(); ++i)
            st.bind(i, valores.at(i));
        st.execute();
        fb::Value v;
        if (st.fetch())
            v = st.value(0);
        st.close();
        tr.commit();
        return v;
    }
    qint64 conta(const QString& tabela, int db)
    {
        return valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DB = ?").arg(tabela), {db}).toInt64();
    }
    std::unique_ptr<TVerificacoesCadastro> validador(int db = 1)
    {
        return std::make_unique<TVerificacoesCadastro>(nullptr, QStringLiteral("1"), banco.file(), QString(), false, db);
    }
    fbtest::TempDatabase banco;
};

// ---------------------------------------------------------------- fund-source catalogues (MT)

TEST(AtualizaFontes, MT2023EscreveOsCatalogosDaParticaoEDeixaAVizinha)
{
    Municipio m("2023");
    m.executa("INSERT INTO FONCODIGO (PK_FONCODIGO, DB, FONCODIGO, FONCODIGODESC) VALUES (-1, 2, '500', 'da vizinha')");
    MensagemRecorder rec;
    auto v = m.validador(1);
    ASSERT_TRUE(QMetaObject::invokeMethod(v.get(), "ATUALIZA_FONTES"));
    EXPECT_EQ(v->Erros(), QString());
    EXPECT_EQ(rec.quantidade(), 0);
    EXPECT_EQ(m.conta("FONINDUSO", 1), 9);
    EXPECT_EQ(m.conta("FONGRUPO", 1), 3);
    EXPECT_EQ(m.conta("FONCODIGO", 1), 86);
    EXPECT_EQ(m.conta("FONRO", 1), 30);
    EXPECT_EQ(m.conta("FONTE_STN", 1), 258);
    for (const char* t : {"FONINDUSO", "FONGRUPO", "FONRO", "FONTE_STN"})
        EXPECT_EQ(m.conta(t, 2), 0) << t;
    EXPECT_EQ(m.conta("FONCODIGO", 2), 1);
    EXPECT_EQ(m.valor("SELECT FONCODIGODESC FROM FONCODIGO WHERE DB = 2").toStringOrEmpty(), "da vizinha");
    EXPECT_EQ(m.valor("SELECT FONCODIGODESC FROM FONCODIGO WHERE DB = 1 AND FONCODIGO = '500'").toStringOrEmpty(),
              "Recursos não Vinculados de Impostos");
    EXPECT_EQ(m.valor("SELECT TIPO || VINCULADO FROM FONCODIGO WHERE DB = 1 AND FONCODIGO = '899'").toStringOrEmpty(), "PN");
    // "0000600" is stored as the number 600; a row without the court's text has a NULL one.
    EXPECT_EQ(m.valor("SELECT COUNT(*) FROM FONRO WHERE DB = 1 AND FONRO = 600 AND DESCRICAO IS NULL").toInt64(), 1);
    EXPECT_EQ(m.valor("SELECT DESCRICAO FROM FONRO WHERE DB = 1 AND FONRO = 3220000").toStringOrEmpty(),
              "Identificação das Transferências dos Estados decorrentes de emendas parlamentares de bancada");
    EXPECT_EQ(m.valor("SELECT COUNT(*) FROM FONGRUPO WHERE DB = 1 AND FONTIPO IS NULL").toInt64(), 3);
    EXPECT_EQ(m.valor("SELECT MIN(PK_FONCODIGO) FROM FONCODIGO").toInt64() > 0, true) << "keys from the database";
    // The rows the program holds no text for are counted per catalogue.
    EXPECT_TRUE(v->Nota().contains("FONCODIGO: 84 linha(s) gravada(s) sem descrição.")) << v->Nota().toStdString();
    EXPECT_TRUE(v->Nota().contains("FONRO: 26 linha(s)")) << v->Nota().toStdString();
    EXPECT_TRUE(v->Nota().contains("FONINDUSO: 1 linha(s)")) << v->Nota().toStdString();
    EXPECT_FALSE(v->Conexao.connected()) << "the run closes the validator's connections";

    // A second run adds nothing.
    auto outro = m.validador(1);
    outro->ATUALIZA_FONTES();
    EXPECT_EQ(m.conta("FONCODIGO", 1), 86);
    EXPECT_EQ(m.conta("FONRO", 1), 30);
    EXPECT_EQ(m.conta("FONTE_STN", 1), 258);
    EXPECT_EQ(m.conta("FONCODIGO", 2), 1);
}

TEST(AtualizaFontes, MT2025EscreveEReescreveNoLugar)
{
    Municipio m("2025");
    m.validador(1)->ATUALIZA_FONTES();
    EXPECT_EQ(m.conta("FONCODIGO", 1), 94);
    EXPECT_EQ(m.conta("FONRO", 1), 37);
    EXPECT_EQ(m.conta("FONTE_STN", 1), 288);
    EXPECT_EQ(m.valor("SELECT FONCODIGODESC FROM FONCODIGO WHERE DB = 1 AND FONCODIGO = '762'").toStringOrEmpty(),
              "Recursos de Alienação de Ativos - Cessão de Direitos Creditórios");
    EXPECT_EQ(m.valor("SELECT COUNT(*) FROM FONRO WHERE DB = 1 AND FONRO IN (702, 3130000, 3140000)").toInt64(), 3);
    const qint64 chave = m.valor("SELECT PK_FONCODIGO FROM FONCODIGO WHERE DB = 1 AND FONCODIGO = '500'").toInt64();
    m.executa("UPDATE FONCODIGO SET FONCODIGODESC = 'mudado' WHERE DB = 1 AND FONCODIGO = '500'");
    // The probe looks for a detail these lists never write: every run rewrites them in place.
    m.validador(1)->ATUALIZA_FONTES();
    EXPECT_EQ(m.conta("FONCODIGO", 1), 94);
    EXPECT_EQ(m.conta("FONRO", 1), 37);
    EXPECT_EQ(m.valor("SELECT FONCODIGODESC FROM FONCODIGO WHERE DB = 1 AND FONCODIGO = '500'").toStringOrEmpty(),
              "Recursos não Vinculados de Impostos");
    EXPECT_EQ(m.valor("SELECT PK_FONCODIGO FROM FONCODIGO WHERE DB = 1 AND FONCODIGO = '500'").toInt64(), chave);
}

TEST(AtualizaFontes, MT2021NaoEscreveCatalogos)
{
    Municipio m("2021");
    auto v = m.validador(1);
    v->ATUALIZA_FONTES();
    EXPECT_EQ(v->Erros(), QString());
    for (const char* t : {"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"})
        EXPECT_EQ(m.conta(t, 1), 0) << t;
    EXPECT_EQ(m.conta("FONTE_STN", 1), 142) << "the federal codes are still seeded";
}

TEST(AtualizaFontes, MTAntesDe2019LeGruposComoNumeros)
{
    Municipio m("2016");
    // A group kept in three digits by an older table, still used by a budget line.
    m.executa("INSERT INTO FONGRUPO (PK_FONGRUPO, DB, FONGRUPO, FONTIPO) VALUES (-1, 1, '001', NULL)");
    m.executa("INSERT INTO DESORC (DB, FICHA, FONGRUPO) VALUES (1, 1, '001')");
    m.executa("INSERT INTO FONCODIGO (PK_FONCODIGO, DB, FONCODIGO) VALUES (-1, 1, '77')"); // used nowhere
    auto v = m.validador(1);
    v->ATUALIZA_FONTES();
    EXPECT_EQ(v->Erros(), QString());
    EXPECT_EQ(m.conta("FONINDUSO", 1), 8);
    EXPECT_EQ(m.conta("FONGRUPO", 1), 3) << "group 001 is group 1, not a fourth row";
    EXPECT_EQ(m.valor("SELECT FONTIPO || '|' || FONGRUPODESC FROM FONGRUPO WHERE DB = 1 AND FONGRUPO = '1'").toStringOrEmpty(),
              "1|Recursos do Tesouro - Exercício Corrente");
    EXPECT_EQ(m.conta("FONCODIGO", 1), 33);
    EXPECT_EQ(m.valor("SELECT COUNT(*) FROM FONCODIGO WHERE DB = 1 AND FONCODIGO = '77'").toInt64(), 0);
    EXPECT_EQ(m.valor("SELECT TIPO FROM FONCODIGO WHERE DB = 1 AND FONCODIGO = '90'").toStringOrEmpty(), "S");
    EXPECT_EQ(m.conta("FONRO", 1), 43);
    EXPECT_EQ(m.valor("SELECT DESCRICAO FROM FONRO WHERE DB = 1 AND FONRO = 999999").toStringOrEmpty(), "Outros");

    // Once FONRO holds rows the branch no longer acts.
    m.executa("UPDATE FONGRUPO SET FONGRUPODESC = 'mudado' WHERE DB = 1");
    m.validador(1)->ATUALIZA_FONTES();
    EXPECT_EQ(m.valor("SELECT COUNT(*) FROM FONGRUPO WHERE DB = 1 AND FONGRUPODESC = 'mudado'").toInt64(), 3);
}

TEST(AtualizaFontes, MTAntesDe2019ComandoRecusadoEncerraOBlocoComAMensagem)
{
    Municipio m("2018");
    // The database refuses the clean-up of groups: the column it compares is gone.
    m.executa("ALTER TABLE PPA_ACOES DROP FONGRUPO");
    MensagemRecorder rec;
    auto v = m.validador(1);
    v->ATUALIZA_FONTES();
    const QString prefixo = QStringLiteral("Ocorreram problemas na atualização das tabelas de FONTE E DESTINAÇÃO DE "
                                           "RECURSOS conforme a tabela do APLIC.\rErro: ");
    EXPECT_TRUE(v->Erros().startsWith(prefixo)) << v->Erros().toStdString();
    EXPECT_GT(v->Erros().size(), prefixo.size()) << "the database's message follows";
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, v->Erros());
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Erro);
    EXPECT_EQ(m.conta("FONINDUSO", 1), 0) << "no row of the branch is written";
    EXPECT_EQ(m.conta("FONTE_STN", 1), 0) << "2018 has no federal list";
}

// ---------------------------------------------------------------- federal STN codes

TEST(AtualizaFonteSTN, QuantidadesPorExercicio)
{
    struct Caso
    {
        const char* ano;
        qint64 linhas;
    };
    for (const Caso& c : {Caso{"2018", 0}, Caso{"2021", 142}, Caso{"2024", 267}, Caso{"2026", 291}}) {
        SCOPED_TRACE(c.ano);
        Municipio m(c.ano);
        auto v = m.validador(1);
        ASSERT_TRUE(QMetaObject::invokeMethod(v.get(), "ATUALIZA_FONTE_STN"));
        EXPECT_EQ(v->Erros(), QString());
        EXPECT_EQ(m.conta("FONTE_STN", 1), c.linhas);
        EXPECT_EQ(m.conta("FONTE_STN", 2), 0);
        EXPECT_FALSE(v->Conexao.connected());
    }
}

TEST(AtualizaFonteSTN, TextosConhecidosEFuncaoMantida)
{
    Municipio m("2026");
    m.executa("INSERT INTO FONTE_STN (PK_FONTE_STN, DB, FONTE_STN, NOME, FUNCAO) VALUES (-1, 1, '2.500', 'x', 'guardada')");
    m.executa("INSERT INTO DESDIS (DB, FICHA, FONTE_STN) VALUES (1, 1, '2.500')"); // in use: not cleaned up
    m.validador(1)->ATUALIZA_FONTE_STN();
    EXPECT_EQ(m.conta("FONTE_STN", 1), 291);
    EXPECT_EQ(m.valor("SELECT NOME FROM FONTE_STN WHERE DB = 1 AND FONTE_STN = '1.863'").toStringOrEmpty(),
              "Recursos a distribuir - Comitê Gestor IBS (Exerc.Corrente)");
    EXPECT_EQ(m.valor("SELECT FUNCAO FROM FONTE_STN WHERE DB = 1 AND FONTE_STN = '1.500'").toStringOrEmpty(),
              "Recursos de impostos e transferências de impostos de livre aplicação");
    // No function text in the list: the one the row had stays; no name known: NULL.
    EXPECT_EQ(m.valor("SELECT FUNCAO FROM FONTE_STN WHERE DB = 1 AND FONTE_STN = '2.500'").toStringOrEmpty(), "guardada");
    EXPECT_TRUE(m.valor("SELECT NOME FROM FONTE_STN WHERE DB = 1 AND FONTE_STN = '2.500'").isNull());
}

TEST(AtualizaFonteSTN, Em2020ConverteCodigoCurtoDaParticao)
{
    Municipio m("2020");
    m.executa("INSERT INTO FONTE_STN (PK_FONTE_STN, DB, FONTE_STN, NOME) VALUES (-1, 1, '1.001', 'antigo')");
    m.executa("INSERT INTO FONTE_STN (PK_FONTE_STN, DB, FONTE_STN, NOME) VALUES (-1, 2, '1.001', 'vizinha')");
    const qint64 chave = m.valor("SELECT PK_FONTE_STN FROM FONTE_STN WHERE DB = 1").toInt64();
    m.validador(1)->ATUALIZA_FONTE_STN();
    EXPECT_EQ(m.conta("FONTE_STN", 1), 130);
    EXPECT_EQ(m.valor("SELECT PK_FONTE_STN FROM FONTE_STN WHERE DB = 1 AND FONTE_STN = '1.001.0000'").toInt64(), chave)
        << "converted, then updated in place";
    EXPECT_EQ(m.valor("SELECT NOME FROM FONTE_STN WHERE DB = 1 AND FONTE_STN = '1.001.0000'").toStringOrEmpty(),
              "Recursos Ordinários - Recursos do Exercício Corrente");
    EXPECT_EQ(m.valor("SELECT FONTE_STN FROM FONTE_STN WHERE DB = 2").toStringOrEmpty(), "1.001");
}

TEST(AtualizaFonteSTN, SegundaRodadaDe2022NaoEscreve)
{
    Municipio m("2022");
    m.validador(1)->ATUALIZA_FONTE_STN();
    EXPECT_EQ(m.conta("FONTE_STN", 1), 237);
    m.executa("UPDATE FONTE_STN SET NOME = 'mudado' WHERE DB = 1 AND FONTE_STN = '1.500'");
    m.validador(1)->ATUALIZA_FONTE_STN();
    EXPECT_EQ(m.conta("FONTE_STN", 1), 237);
    EXPECT_EQ(m.valor("SELECT NOME FROM FONTE_STN WHERE DB = 1 AND FONTE_STN = '1.500'").toStringOrEmpty(), "mudado");
    // The partition decides: the neighbour still gets its list.
    m.validador(2)->ATUALIZA_FONTE_STN();
    EXPECT_EQ(m.conta("FONTE_STN", 2), 237);
}

TEST(AtualizaFonteSTN, GravacaoRecusadaNaoMudaNadaEAvisa)
{
    Municipio m("2023");
    // A short code to convert and an unused code the clean-up would delete: both must survive.
    m.executa("INSERT INTO FONTE_STN (PK_FONTE_STN, DB, FONTE_STN) VALUES (-1, 1, '1.999')");
    m.executa("ALTER TABLE FONTE_STN DROP FUNCAO");
    m.executa("ALTER TABLE FONTE_STN ADD FUNCAO VARCHAR(10)"); // too short for the function texts
    MensagemRecorder rec;
    auto v = m.validador(1);
    v->ATUALIZA_FONTE_STN();
    EXPECT_TRUE(v->Erros().startsWith("Atualizando Fontes \rErro: ")) << v->Erros().toStdString();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Erro);
    EXPECT_EQ(m.conta("FONTE_STN", 1), 1);
    EXPECT_EQ(m.valor("SELECT FONTE_STN FROM FONTE_STN WHERE DB = 1").toStringOrEmpty(), "1.999");
}

TEST(AtualizaFonteSTN, LimpezaDeCodigosSemUsoFicaNaParticaoEVeNulos)
{
    Municipio m("2023");
    for (int db : {1, 2}) {
        m.executa("INSERT INTO FONTE_STN (PK_FONTE_STN, DB, FONTE_STN) VALUES (-1, ?, '1.998')", {db});
        m.executa("INSERT INTO FONTE_STN (PK_FONTE_STN, DB, FONTE_STN) VALUES (-1, ?, '1.997')", {db});
    }
    m.executa("INSERT INTO DESDIS (DB, FICHA, FONTE_STN) VALUES (1, 1, '1.997')");
    m.executa("INSERT INTO DESDIS (DB, FICHA, FONTE_STN) VALUES (1, 2, NULL)"); // a NOT IN would keep everything
    m.validador(1)->ATUALIZA_FONTE_STN();
    EXPECT_EQ(m.valor("SELECT COUNT(*) FROM FONTE_STN WHERE DB = 1 AND FONTE_STN = '1.998'").toInt64(), 0);
    EXPECT_EQ(m.valor("SELECT COUNT(*) FROM FONTE_STN WHERE DB = 1 AND FONTE_STN = '1.997'").toInt64(), 1);
    EXPECT_EQ(m.conta("FONTE_STN", 2), 2) << "the neighbour's codes are not this partition's to clean";
    EXPECT_EQ(m.conta("FONTE_STN", 1), 259);
}

// ---------------------------------------------------------------- goals and targets

TEST(AtualizaObjetivosODS, DezesseteObjetivosECentoESessentaENoveMetas)
{
    Municipio m("2025");
    auto v = m.validador(1);
    ASSERT_TRUE(QMetaObject::invokeMethod(v.get(), "ATUALIZA_OBJETIVO_META_ODS"));
    EXPECT_EQ(v->Erros(), QString());
    EXPECT_EQ(m.valor("SELECT COUNT(*) FROM OBJETIVO_ODS").toInt64(), 17);
    EXPECT_EQ(m.valor("SELECT COUNT(*) FROM META_ODS").toInt64(), 169);
    const qint64 g1 = m.valor("SELECT PK_OBJETIVO_ODS FROM OBJETIVO_ODS WHERE OBJETIVOODS = '1'").toInt64();
    const qint64 g17 = m.valor("SELECT PK_OBJETIVO_ODS FROM OBJETIVO_ODS WHERE OBJETIVOODS = '17'").toInt64();
    EXPECT_EQ(m.valor("SELECT COUNT(*) FROM META_ODS WHERE FK_OBJETIVO_ODS = ? AND CAST(METAODS AS INTEGER) "
                      "BETWEEN 101 AND 107",
                      {g1})
                  .toInt64(),
              7);
    EXPECT_EQ(m.valor("SELECT COUNT(*) FROM META_ODS WHERE FK_OBJETIVO_ODS = ?", {g1}).toInt64(), 7);
    EXPECT_EQ(m.valor("SELECT COUNT(*) FROM META_ODS WHERE FK_OBJETIVO_ODS = ? AND CAST(METAODS AS INTEGER) "
                      "BETWEEN 251 AND 269",
                      {g17})
                  .toInt64(),
              19);
    EXPECT_EQ(m.valor("SELECT MAX(CAST(METAODS AS INTEGER)) FROM META_ODS").toInt64(), 269);
    EXPECT_EQ(m.valor("SELECT OBJETIVOODSNOME FROM OBJETIVO_ODS WHERE OBJETIVOODS = '1'").toStringOrEmpty(),
              "Acabar com a pobreza em todas as suas formas, em todos os lugares");
    EXPECT_TRUE(v->Nota().contains("objetivo_ods: 16 linha(s)")) << v->Nota().toStdString();
    EXPECT_TRUE(v->Nota().contains("meta_ods: 168 linha(s)")) << v->Nota().toStdString();

    m.executa("INSERT INTO META_ODS (PK_META_ODS, FK_OBJETIVO_ODS, METAODS, METAODSNOME) VALUES (-1, ?, '999', 'minha')",
              {g1});
    m.executa("UPDATE OBJETIVO_ODS SET OBJETIVOODSNOME = 'mudado' WHERE OBJETIVOODS = '1'");
    m.validador(2)->ATUALIZA_OBJETIVO_META_ODS();
    EXPECT_EQ(m.valor("SELECT COUNT(*) FROM OBJETIVO_ODS").toInt64(), 17);
    EXPECT_EQ(m.valor("SELECT COUNT(*) FROM META_ODS").toInt64(), 170);
    EXPECT_EQ(m.valor("SELECT METAODSNOME FROM META_ODS WHERE METAODS = '999'").toStringOrEmpty(), "minha");
    EXPECT_EQ(m.valor("SELECT OBJETIVOODSNOME FROM OBJETIVO_ODS WHERE OBJETIVOODS = '1'").toStringOrEmpty(),
              "Acabar com a pobreza em todas as suas formas, em todos os lugares");
}

TEST(AtualizaObjetivosODS, MetaRecusadaFicaNomeadaNoErro)
{
    Municipio m("2025");
    m.executa("ALTER TABLE META_ODS DROP METAODSNOME");
    m.executa("ALTER TABLE META_ODS ADD METAODSNOME VARCHAR(20)"); // target 101's text does not fit
    auto v = m.validador(1);
    v->ATUALIZA_OBJETIVO_META_ODS();
    EXPECT_TRUE(v->Erros().startsWith("Erro :META_ODS 101")) << v->Erros().toStdString();
    EXPECT_EQ(m.valor("SELECT COUNT(*) FROM META_ODS").toInt64(), 168) << "the other targets are written";
}

// ---------------------------------------------------------------- commit helper and chains

// Source 7 of partition 1 added to the list, posted (with the description given, when one is).
void incluiFonte(app::TClientDataSet& cds, const QString& descricao = QString())
{
    cds.setCommandText("SELECT * FROM FONRO WHERE DB = 1");
    cds.open();
    cds.append();
    cds.setValue("DB", fb::Value(1));
    cds.setValue("FONRO", fb::Value(qint64(7)));
    if (!descricao.isNull())
        cds.setValue("DESCRICAO", fb::Value(descricao));
    cds.post();
}

// Group "X" of partition 1, which the cases' check refuses, added to the list and posted.
void incluiGrupoRecusado(app::TClientDataSet& cds)
{
    cds.setCommandText("SELECT * FROM FONGRUPO WHERE DB = 1");
    cds.open();
    cds.append();
    cds.setValue("DB", fb::Value(1));
    cds.setValue("FONGRUPO", fb::Value(QStringLiteral("X")));
    cds.post();
}

TEST(ZEVACommit, ConstrutorInstanciaEExecucao)
{
    try {
        TZEVACommit::Create();
        FAIL();
    } catch (const EEvError& e) {
        EXPECT_EQ(e.message(), "Não use o constructor da classe diretamente, recupere a instância ativa com TZEVACommit.New");
    }
    EXPECT_EQ(&TZEVACommit::New(), &TZEVACommit::New());

    Municipio m("2025");
    auto v = m.validador(1);
    IZEVACommit& c = TZEVACommit::New();
    EXPECT_TRUE(c.ExecutarSql(v->ConexaoExercicio(),
                              {"INSERT INTO FONRO (PK_FONRO, DB, FONRO) VALUES (-1, 1, 5)", "", "   "}, false));
    EXPECT_EQ(m.conta("FONRO", 1), 1);
    const QStringList falha
        = {"INSERT INTO FONRO (PK_FONRO, DB, FONRO) VALUES (-1, 1, 6)", "INSERT INTO NAO_EXISTE VALUES (1)"};
    EXPECT_FALSE(c.ExecutarSql(v->ConexaoExercicio(), falha, true));
    EXPECT_EQ(m.conta("FONRO", 1), 1) << "the first statement is rolled back";
    EXPECT_ANY_THROW(c.ExecutarSql(v->ConexaoExercicio(), falha, false));
    EXPECT_EQ(m.conta("FONRO", 1), 1);
    EXPECT_FALSE(v->ConexaoExercicio().inTransaction());
}

TEST(ZEVACommit, SalvarQueryDesfazTudoQuandoUmaRecusa)
{
    Municipio m("2025");
    m.executa("ALTER TABLE FONGRUPO ADD CONSTRAINT CK_GRUPO CHECK (FONGRUPO <> 'X')");
    auto v = m.validador(1);
    v->ConexaoExercicio();
    incluiFonte(v->CDSAUX);
    incluiGrupoRecusado(v->CDSVERIFICA);
    EXPECT_FALSE(TZEVACommit::New().SalvarQuery({&v->CDSAUX, &v->CDSVERIFICA}, true));
    EXPECT_EQ(m.conta("FONRO", 1), 0);
    EXPECT_EQ(m.conta("FONGRUPO", 1), 0);
    EXPECT_FALSE(v->CDSAUX.hasChanges());
    EXPECT_FALSE(v->CDSVERIFICA.hasChanges());
    try {
        v->CDSVERIFICA.append();
        v->CDSVERIFICA.setValue("FONGRUPO", fb::Value(QStringLiteral("X")));
        v->CDSVERIFICA.post();
        TZEVACommit::New().SalvarQuery({&v->CDSAUX, &v->CDSVERIFICA}, false);
        FAIL();
    } catch (const EEvError& e) {
        EXPECT_TRUE(e.message().startsWith("CDS_VERIFICA_TEMP(1) - ApplyUpdates: Erro: ")) << e.message().toStdString();
    }
    EXPECT_EQ(v->QrxGrava.name(), "QRXGRAVA_TEMP");
    EXPECT_EQ(v->CDSANT.name(), "CDS_ANT_TEMP");
}

// Inside a transaction its caller opened, a failed call takes back only its own work and leaves
// the transaction open; a character the database cannot store is named before anything is sent.
TEST(ZEVACommit, DentroDaTransacaoDoChamadorDesfazSoOSeu)
{
    Municipio m("2025");
    m.executa("ALTER TABLE FONGRUPO ADD CONSTRAINT CK_GRUPO CHECK (FONGRUPO <> 'X')");
    auto v = m.validador(1);
    app::TFDConnection& c = v->ConexaoExercicio();
    c.startTransaction();
    c.workTransaction().execute(QStringLiteral("INSERT INTO FONRO (PK_FONRO, DB, FONRO) VALUES (-1, 1, 5)"));

    incluiFonte(v->CDSAUX, QStringLiteral("Fonte \U0001F600"));
    try {
        TZEVACommit::New().SalvarQuery({&v->CDSAUX}, false);
        FAIL();
    } catch (const EEvError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("O caractere \"\U0001F600\" (U+1F600) do campo \"DESCRICAO\"")))
            << e.message().toStdString();
    }
    EXPECT_FALSE(v->CDSAUX.hasChanges());

    incluiGrupoRecusado(v->CDSVERIFICA);
    EXPECT_FALSE(TZEVACommit::New().SalvarQuery({&v->CDSVERIFICA}, true));
    EXPECT_FALSE(v->CDSVERIFICA.hasChanges());
    EXPECT_TRUE(c.inTransaction()) << "the caller's transaction is the caller's to end";
    c.commit();
    EXPECT_EQ(m.conta("FONRO", 1), 1) << "the caller's own row stays";
    EXPECT_EQ(m.conta("FONGRUPO", 1), 0);
}

} // namespace

namespace {

TEST(GravaVingrupo, GrupoZeradoELinhaPadraoDoCodigo)
{
    Municipio m("2025");
    auto v = m.validador(1);
    v->GRAVA_VINGRUPO("1", "Recursos Ordinários", "", "", "");
    EXPECT_EQ(v->Erros(), QString());
    v->GRAVA_VINGRUPO("410", "Primeiro nome", "", "", "");
    v->GRAVA_VINGRUPO("410", "Nome final", "", "", "");
    v->GRAVA_VINGRUPO("7", "Grupo sete", "Código", "7001", "Detalhe");
    v->GRAVA_VINGRUPO("1A", "inválido", "", "", "");
    EXPECT_TRUE(v->Erros().startsWith("Erro :")) << v->Erros().toStdString();
    EXPECT_EQ(m.valor("SELECT VINGRUPONOME FROM VINGRUPO WHERE DB = 1 AND VINGRUPO = '001'").toStringOrEmpty(),
              "Recursos Ordinários");
    EXPECT_EQ(m.valor("SELECT VINCODIGONOME || '|' || DETALHAMENTO || '|' || PADRAO FROM VINCODIGO "
                      "WHERE DB = 1 AND VINGRUPO = '001' AND VINCODIGO = '000'")
                  .toStringOrEmpty(),
              "Recursos Ordinários|Recursos Ordinários|S");
    EXPECT_EQ(m.valor("SELECT COUNT(*) FROM VINGRUPO WHERE VINGRUPO = '410'").toInt64(), 1);
    EXPECT_EQ(m.valor("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '410'").toStringOrEmpty(), "Nome final");
    EXPECT_EQ(m.valor("SELECT VINCODIGONOME || '|' || DETALHAMENTO FROM VINCODIGO WHERE VINGRUPO = '007' AND "
                      "VINCODIGO = '7001'")
                  .toStringOrEmpty(),
              "Código|Detalhe");
    EXPECT_EQ(m.conta("VINGRUPO", 1), 3);
    EXPECT_EQ(m.conta("VINCODIGO", 1), 3);
    // Another partition's rows are its own.
    m.validador(2)->GRAVA_VINGRUPO("1", "Da vizinha", "", "", "");
    EXPECT_EQ(m.valor("SELECT VINGRUPONOME FROM VINGRUPO WHERE DB = 1 AND VINGRUPO = '001'").toStringOrEmpty(),
              "Recursos Ordinários");
    EXPECT_EQ(m.conta("VINGRUPO", 2), 1);
}

} // namespace

// ---------------------------------------------------------------- the earmark groups' code rows

namespace {

TEST(GravaVingrupo, CodigosApontamParaOGrupoDaParticao)
{
    Municipio m("2025");
    m.validador(2)->GRAVA_VINGRUPO("110", "Da vizinha", "", "", "");
    auto v = m.validador(1);
    v->GRAVA_VINGRUPO("110", "Saúde", "", "", "");
    v->GRAVA_VINGRUPO("110", "Saúde - ASPS", "", "", ""); // a rename keeps the pointer
    v->GRAVA_VINCODIGO("110", "131", "Atenção básica");
    EXPECT_EQ(v->Erros(), QString());
    // What the earmark search shows: the group's name through the code row's pointer.
    const QString sql
        = QStringLiteral("SELECT LIST(C.VINCODIGO || ':' || COALESCE(G.VINGRUPONOME, '?'), ' ') FROM VINCODIGO C "
                         "LEFT JOIN VINGRUPO G ON G.PK_VINGRUPO = C.FK_VINGRUPO WHERE C.DB = ? AND C.VINGRUPO = '110'");
    const QString linha1 = m.valor(sql, {1}).toStringOrEmpty();
    EXPECT_TRUE(linha1 == "000:Saúde - ASPS 131:Saúde - ASPS" || linha1 == "131:Saúde - ASPS 000:Saúde - ASPS")
        << linha1.toStdString();
    EXPECT_EQ(m.valor(sql, {2}).toStringOrEmpty(), "000:Da vizinha");
    EXPECT_EQ(m.valor("SELECT VINCODIGONOME FROM VINCODIGO WHERE DB = 1 AND VINCODIGO = '131'").toStringOrEmpty(),
              "Atenção básica");
}

// ---------------------------------------------------------------- the other states' blocks

struct Contagem
{
    const char* uf;
    const char* ano;
    qint64 foninduso, fongrupo, foncodigo, fonro, vingrupo;
};

// The rows each state's court lists for the exercise (distinct keys per catalogue), counted by
// hand from its tables; a VINGRUPO row always comes with its standard code row.
const Contagem contagens[] = {
    {"PB", "2017", 0, 0, 0, 0, 0},    {"PB", "2018", 0, 2, 37, 0, 0},   {"PB", "2021", 0, 2, 58, 0, 0},
    {"PB", "2022", 3, 83, 26, 1, 42}, {"PB", "2023", 3, 86, 28, 1, 42}, {"PB", "2025", 3, 96, 48, 1, 42},
    {"PB", "2026", 3, 97, 50, 1, 42}, {"PI", "2013", 0, 0, 0, 0, 0},    {"PI", "2014", 0, 22, 0, 0, 26},
    {"PI", "2017", 0, 0, 0, 0, 0},    {"PI", "2018", 0, 34, 0, 0, 22},  {"PI", "2019", 2, 44, 0, 0, 28},
    {"PI", "2020", 2, 51, 0, 12, 28}, {"PI", "2021", 2, 54, 0, 13, 31}, {"PI", "2022", 3, 81, 0, 9, 9},
    {"PI", "2024", 3, 88, 0, 13, 9},  {"PI", "2025", 3, 95, 0, 24, 9},  {"PI", "2027", 3, 97, 0, 25, 11},
    {"TO", "2021", 0, 0, 0, 0, 0},    {"TO", "2022", 3, 73, 37, 1, 0},  {"TO", "2024", 3, 87, 37, 1, 0},
    {"TO", "2025", 3, 95, 59, 1, 0},  {"SE", "2019", 0, 0, 0, 0, 0},    {"SE", "2021", 0, 0, 0, 194, 0},
    {"SE", "2022", 0, 0, 0, 297, 0},  {"SE", "2023", 0, 0, 0, 333, 0},  {"BA", "2019", 0, 0, 0, 0, 0},
    {"BA", "2022", 0, 0, 1, 0, 0},    {"BA", "2023", 3, 86, 1, 28, 0},  {"BA", "2024", 3, 89, 1, 28, 0},
    {"BA", "2025", 3, 92, 1, 30, 0},  {"BA", "2026", 3, 93, 1, 30, 0},  {"RS", "2022", 0, 0, 0, 0, 0},
    {"RS", "2023", 0, 3, 86, 28, 0},  {"RS", "2024", 0, 3, 89, 36, 0},  {"RS", "2025", 0, 0, 6, 0, 0},
    {"MS", "2023", 2, 86, 17, 0, 0},  {"MS", "2024", 2, 88, 16, 0, 0},  {"MS", "2025", 2, 95, 44, 0, 0},
    {"MS", "2026", 2, 98, 57, 0, 0},  {"SC", "2025", 0, 0, 0, 0, 0},    {"RO", "2023", 7, 3, 86, 28, 0},
    {"RO", "2024", 5, 3, 88, 34, 0},  {"RO", "2025", 5, 3, 95, 46, 0},  {"RO", "2026", 5, 3, 95, 48, 0},
    {"MA", "2022", 3, 79, 0, 0, 0},   {"MA", "2023", 3, 86, 0, 0, 0},   {"MA", "2025", 3, 97, 0, 0, 0},
    {"MA", "2026", 3, 98, 0, 0, 0},   {"RN", "2022", 3, 79, 20, 0, 0},  {"RN", "2023", 3, 84, 21, 0, 0},
    {"RN", "2024", 3, 88, 21, 0, 0},  {"RN", "2025", 3, 94, 40, 0, 0},  {"RR", "2022", 3, 78, 26, 1, 42},
    {"RR", "2023", 3, 86, 28, 1, 42}, {"RR", "2025", 3, 96, 40, 1, 42}, {"RR", "2026", 3, 98, 42, 1, 42},
};

class EstadoPorExercicio : public testing::TestWithParam<const char*>
{};

// Per state, one database with one partition per exercise: each run must keep to its own.
TEST_P(EstadoPorExercicio, ContagensETextosNasFronteiras)
{
    const QByteArray uf = GetParam();
    Municipio m("2000", "XX");
    int db = 10;
    for (const Contagem& c : contagens)
        if (uf == c.uf)
            m.particao(db++, QString::fromUtf8(c.uf), QString::fromUtf8(c.ano));
    MensagemRecorder rec;
    db = 10;
    for (const Contagem& c : contagens) {
        if (uf != c.uf)
            continue;
        SCOPED_TRACE(std::string(c.uf) + " " + c.ano + " partition " + std::to_string(db));
        auto v = m.validador(db);
        v->ATUALIZA_FONTES();
        EXPECT_EQ(v->Erros(), QString());
        EXPECT_EQ(m.conta("FONINDUSO", db), c.foninduso);
        EXPECT_EQ(m.conta("FONGRUPO", db), c.fongrupo);
        EXPECT_EQ(m.conta("FONCODIGO", db), c.foncodigo);
        EXPECT_EQ(m.conta("FONRO", db), c.fonro);
        EXPECT_EQ(m.conta("VINGRUPO", db), c.vingrupo);
        EXPECT_EQ(m.conta("VINCODIGO", db), c.vingrupo);
        EXPECT_EQ(m.valor("SELECT COUNT(*) FROM VINCODIGO C WHERE C.DB = ? AND NOT EXISTS (SELECT 1 FROM VINGRUPO G "
                          "WHERE G.PK_VINGRUPO = C.FK_VINGRUPO AND G.DB = C.DB AND G.VINGRUPO = C.VINGRUPO)",
                          {db})
                      .toInt64(),
                  0)
            << "every code row points at its own group";
        ++db;
    }
    for (const char* t : {"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO"})
        EXPECT_EQ(m.valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DB IN (1, 2)").arg(t)).toInt64(), 0) << t;
    // Only PI tells what it did.
    QStringList avisos;
    for (const Mensagem& msg : rec.mensagens())
        avisos << msg.texto;
    if (uf != "PI") {
        EXPECT_EQ(avisos, QStringList());
    } else {
        const QString texto = QStringLiteral("TABELA DE FONTE DE RECURSO E CODIGO DE APLICAÇÃO FORAM ATUALIZADOS PARA "
                                             "A TABELA DO SAGRES %1!");
        EXPECT_EQ(avisos, QStringList({texto.arg(2014), texto.arg(2018), texto.arg(2019)}));
        if (rec.quantidade() == 3) {
            EXPECT_EQ(rec.at(0).tipo, MsgTipo::Informacao);
            EXPECT_EQ(rec.at(2).tipo, MsgTipo::Aviso);
        }
    }

    auto partDe = [&](const char* ano) {
        int d = 10;
        for (const Contagem& c : contagens) {
            if (QByteArray(c.uf) != uf)
                continue;
            if (QByteArray(c.ano) == ano)
                return d;
            ++d;
        }
        return -1;
    };
    struct Valor
    {
        const char* uf;
        const char* ano;
        const char* sql; // ? is the partition
        const char* esperado;
    };
    const Valor valores[] = {
        // A blank at the end of the court's text is kept.
        {"PB", "2018", "SELECT FONTIPO || '|' || CHAR_LENGTH(FONGRUPODESC) FROM FONGRUPO WHERE DB = ? AND FONGRUPO = '1'",
         "1|31"},
        {"PB", "2018", "SELECT FONTIPO FROM FONGRUPO WHERE DB = ? AND FONGRUPO = '2'", "91"},
        {"PB", "2018",
         "SELECT LIST(FONCODIGO || TIPO || VINCULADO, ',') FROM (SELECT FONCODIGO, TIPO, VINCULADO FROM FONCODIGO "
         "WHERE DB = ? AND FONCODIGO IN ('001', '130', '920', '970', '111') ORDER BY FONCODIGO)",
         "001PN,111PS,130SS,920SN,970PN"},
        {"PB", "2021", "SELECT TIPO || VINCULADO || FONCODIGODESC FROM FONCODIGO WHERE DB = ? AND FONCODIGO = '993'",
         "PNRecursos Emergenciais da Cultura – Lei Aldir Blanc"},
        {"PB", "2021", "SELECT COUNT(*) FROM FONCODIGO WHERE DB = ? AND FONCODIGO = '970'", "0"},
        {"PB", "2022", "SELECT FONCODIGODESC FROM FONCODIGO WHERE DB = ? AND FONCODIGO = '0000'", "Recursos Ordinários"},
        {"PB", "2023", "SELECT FONCODIGODESC FROM FONCODIGO WHERE DB = ? AND FONCODIGO = '0000'", "Não se Aplica"},
        {"PB", "2022", "SELECT COUNT(*) FROM FONGRUPO WHERE DB = ? AND FONTIPO IS NULL", "83"},
        {"PB", "2026",
         "SELECT VINCODIGO || '|' || VINCODIGONOME || '|' || DETALHAMENTO || '|' || PADRAO FROM VINCODIGO "
         "WHERE DB = ? AND VINGRUPO = '560'",
         "000|RPPS - Plano Financeiro|RPPS - Plano Financeiro|S"},
        {"PB", "2026", "SELECT DESCRICAO FROM FONRO WHERE DB = ? AND FONRO = 0",
         "Recursos do Exercício Corrente ou Recursos de Exercícios Anteriores Comprometidos"},
        {"PI", "2014",
         "SELECT LIST(FONGRUPO || '=' || FONTIPO, ',') FROM (SELECT FONGRUPO, FONTIPO FROM FONGRUPO WHERE DB = ? "
         "AND FONGRUPO IN ('001', '006', '007', '011', '901', '907', '908', '911') ORDER BY FONGRUPO)",
         "001=1,006=6,007=2,011=2,901=91,907=97,908=92,911=92"},
        {"PI", "2014", "SELECT FONGRUPODESC FROM FONGRUPO WHERE DB = ? AND FONGRUPO = '911'", "RPPS-exercícios anteriores"},
        {"PI", "2018", "SELECT FONTIPO || FONGRUPODESC FROM FONGRUPO WHERE DB = ? AND FONGRUPO = '960'",
         "2Receitas de Multas de Trânsito"},
        {"PI", "2021", "SELECT DESCRICAO FROM FONINDUSO WHERE DB = ? AND FONINDUSO = '2'",
         "Recursos de Exercícios Anteriores Não Comprometidos (Livres)"},
        {"PI", "2021", "SELECT COUNT(*) FROM FONGRUPO WHERE DB = ? AND FONGRUPO IN ('110', '970')", "0"},
        {"PI", "2021", "SELECT DESCRICAO FROM FONRO WHERE DB = ? AND FONRO = 0",
         "Previsão da Receita/ Fixação da Despesa (Inicial e Atualizada)"},
        {"PI", "2027", "SELECT VINGRUPONOME FROM VINGRUPO WHERE DB = ? AND VINGRUPO = '231'",
         "FUNDEB - Criação de matrículas em tempo integral (ETI)"},
        {"PI", "2025", "SELECT COUNT(*) FROM FONGRUPO WHERE DB = ? AND FONGRUPO = '722'", "0"},
        {"TO", "2022", "SELECT FONGRUPODESC FROM FONGRUPO WHERE DB = ? AND FONGRUPO = '500'",
         "Recursos não vinculados de Impostos"},
        {"TO", "2022", "SELECT COUNT(*) FROM FONGRUPO WHERE DB = ? AND FONGRUPO IN ('604', '711', '719')", "0"},
        {"TO", "2024", "SELECT COUNT(*) FROM FONGRUPO WHERE DB = ? AND FONGRUPO = '704'", "0"},
        {"TO", "2022", "SELECT TIPO || VINCULADO || FONCODIGODESC FROM FONCODIGO WHERE DB = ? AND FONCODIGO = '3110'",
         "PNEmendas Individuais"},
        {"TO", "2025", "SELECT FONCODIGODESC FROM FONCODIGO WHERE DB = ? AND FONCODIGO = '2211'",
         "Benefícios previdenciários - Militares SPSM"},
        {"TO", "2022", "SELECT COUNT(*) FROM FONRO WHERE DB = ? AND FONRO = 0 AND DESCRICAO IS NULL", "1"},
        {"SE", "2021", "SELECT DESCRICAO FROM FONRO WHERE DB = ? AND FONRO = 10010000",
         "Exercício Corrente - Recursos Ordinários"},
        {"SE", "2021", "SELECT DESCRICAO FROM FONRO WHERE DB = ? AND FONRO = 20010000",
         "Exercícios Anteriores - Recursos Ordinários"},
        {"SE", "2021", "SELECT COUNT(*) FROM FONRO WHERE DB = ? AND FONRO >= 90000000", "0"},
        {"SE", "2021", "SELECT COUNT(*) FROM FONRO WHERE DB = ? AND FONRO IN (14101121, 14101125, 24202151, 15503110)", "4"},
        {"SE", "2022", "SELECT DESCRICAO FROM FONRO WHERE DB = ? AND FONRO = 98800000",
         "Recursos Condicionados - Recursos próprios dos consórcios"},
        {"SE", "2023", "SELECT DESCRICAO FROM FONRO WHERE DB = ? AND FONRO = 16593220",
         "Exercício Corrente - Transferências dos Estados decorrentes de emendas parlamentares de bancada"},
        {"SE", "2023", "SELECT DESCRICAO FROM FONRO WHERE DB = ? AND FONRO = 98981401",
         "Recursos Condicionados - Transferências da União para ações emergenciais destinadas ao setor cultural"},
        // A pair whose text the program does not hold has no description at all.
        {"SE", "2023", "SELECT COUNT(*) FROM FONRO WHERE DB = ? AND FONRO = 15010000 AND DESCRICAO IS NULL", "1"},
        {"BA", "2022", "SELECT TIPO || VINCULADO || FONCODIGODESC FROM FONCODIGO WHERE DB = ? AND FONCODIGO = '55'",
         "PNTRANSFERÊNCIA ESPECIAL DA UNIÃO - EMENDAS"},
        {"BA", "2025", "SELECT COUNT(*) FROM FONGRUPO WHERE DB = ? AND FONGRUPO IN ('546', '722', '762')", "0"},
        {"BA", "2026", "SELECT FONGRUPODESC FROM FONGRUPO WHERE DB = ? AND FONGRUPO = '546'",
         "Transferências do FUNDEB - Complementação da União - ETI"},
        {"BA", "2025", "SELECT DESCRICAO FROM FONRO WHERE DB = ? AND FONRO = 3130",
         "Identificação das Transferências da União decorrentes de emendas parlamentares de comissão"},
        {"BA", "2024", "SELECT COUNT(*) FROM FONRO WHERE DB = ? AND FONRO IN (3130, 3140, 7000)", "0"},
        {"RS", "2024", "SELECT TIPO || VINCULADO || FONCODIGODESC FROM FONCODIGO WHERE DB = ? AND FONCODIGO = '0721'",
         "PNTransferências da União Referentes a Cessão Onerosa de Petróleo – Lei nº 13.885/2019"},
        {"RS", "2024", "SELECT COUNT(*) FROM FONGRUPO WHERE DB = ? AND FONTIPO IS NULL", "3"},
        {"RS", "2025", "SELECT FONCODIGODESC FROM FONCODIGO WHERE DB = ? AND FONCODIGO = '2722'",
         "TRANSFERÊNCIAS DO FUNDO DE EQUALIZAÇÃO FEDERATIVA (FEF) - LC Nº 212/2025 - PROPAG"},
        {"MS", "2023", "SELECT TIPO || VINCULADO || FONCODIGODESC FROM FONCODIGO WHERE DB = ? AND FONCODIGO = '7407'",
         "PSTransferências do Estado - FIS - Fundo de Investimentos Sociais"},
        {"MS", "2024", "SELECT COUNT(*) FROM FONCODIGO WHERE DB = ? AND FONCODIGO = '7350'", "0"},
        {"RO", "2023", "SELECT DESCRICAO FROM FONINDUSO WHERE DB = ? AND FONINDUSO = '6'", "Contrapartida de convênios"},
        {"RO", "2023",
         "SELECT LIST(FONCODIGO || VINCULADO, ',') FROM (SELECT FONCODIGO, VINCULADO FROM FONCODIGO WHERE DB = ? AND "
         "FONCODIGO IN ('502', '503', '540', '704') ORDER BY 1)",
         "502N,540S,704S"},
        {"RO", "2025",
         "SELECT LIST(FONCODIGO || TIPO || VINCULADO, ',') FROM (SELECT FONCODIGO, TIPO, VINCULADO FROM FONCODIGO "
         "WHERE DB = ? AND FONCODIGO IN ('503', '704', '705', '722') ORDER BY 1)",
         "503PN,704PN,705PS"},
        {"RO", "2024", "SELECT DESCRICAO FROM FONINDUSO WHERE DB = ? AND FONINDUSO = '70'",
         "Transferências do fundeb - impostos e transferência de impostos - 70%"},
        {"RO", "2026", "SELECT DESCRICAO FROM FONRO WHERE DB = ? AND FONRO = 0", "Sem Detalhamento"},
        {"RO", "2024", "SELECT COUNT(*) FROM FONRO WHERE DB = ? AND FONRO IN (7001, 7006, 3130)", "2"},
        {"RN", "2022",
         "SELECT LIST(FONCODIGO, ',') FROM (SELECT FONCODIGO FROM FONCODIGO WHERE DB = ? AND FONCODIGO BETWEEN '1111' "
         "AND '1151' ORDER BY 1)",
         "1111,1121,1122,1124,1131,1141,1151"},
        {"RN", "2022", "SELECT TIPO || VINCULADO || FONCODIGODESC FROM FONCODIGO WHERE DB = ? AND FONCODIGO = '0000'",
         "PSRecursos Ordinários"},
        {"RN", "2023", "SELECT COUNT(*) FROM FONCODIGO WHERE DB = ? AND FONCODIGO = '1132'", "1"},
        {"RN", "2022", "SELECT COUNT(*) FROM FONGRUPO WHERE DB = ? AND FONGRUPO IN ('711', '712', '719', '605')", "1"},
        {"RN", "2025", "SELECT COUNT(*) FROM FONGRUPO WHERE DB = ? AND FONGRUPO IN ('722', '762', '804')", "1"},
        {"RR", "2022", "SELECT FONCODIGODESC FROM FONCODIGO WHERE DB = ? AND FONCODIGO = '2124'",
         "Benefícios Previdenciários - Ministério Público de Dadire - Fundo em Repartição (Plano Previdenciário)"},
        {"RR", "2023", "SELECT FONCODIGODESC FROM FONCODIGO WHERE DB = ? AND FONCODIGO = '0000'", "Não se aplica"},
        {"RR", "2022", "SELECT COUNT(*) FROM FONGRUPO WHERE DB = ? AND FONGRUPO BETWEEN '711' AND '719'", "4"},
        {"RR", "2026", "SELECT FONGRUPODESC FROM FONGRUPO WHERE DB = ? AND FONGRUPO = '763'",
         "Recursos próprios dos estados vinculados ao Propag – LC nº 212/2025"},
        {"RR", "2022",
         "SELECT VINGRUPONOME || '|' || C.VINCODIGONOME FROM VINGRUPO G JOIN VINCODIGO C ON C.FK_VINGRUPO = "
         "G.PK_VINGRUPO WHERE G.DB = ? AND G.VINGRUPO = '230'",
         "FUNDEB 70%|FUNDEB 70%"},
        {"MA", "2022", "SELECT FONGRUPODESC FROM FONGRUPO WHERE DB = ? AND FONGRUPO = '500'",
         "Recursos não vinculados de Impostos"},
        {"MA", "2022", "SELECT COUNT(*) FROM FONGRUPO WHERE DB = ? AND FONGRUPO BETWEEN '711' AND '714'", "0"},
        {"MA", "2023", "SELECT FONGRUPODESC FROM FONGRUPO WHERE DB = ? AND FONGRUPO = '500'",
         "Recursos não Vinculados de Impostos"},
        {"MA", "2025", "SELECT COUNT(*) FROM FONGRUPO WHERE DB = ? AND FONGRUPO IN ('763', '863')", "1"},
        {"MS", "2026", "SELECT FONGRUPODESC FROM FONGRUPO WHERE DB = ? AND FONGRUPO = '762'",
         "Recursos de Alienação de Ativos - Cessão de Direitos Creditórios"},
    };
    for (const Valor& val : valores) {
        if (uf != val.uf)
            continue;
        SCOPED_TRACE(std::string(val.uf) + " " + val.ano + ": " + val.sql);
        const fb::Value r = m.valor(QString::fromUtf8(val.sql), {partDe(val.ano)});
        EXPECT_EQ(r.toStringOrEmpty(), QString::fromUtf8(val.esperado));
    }
}

INSTANTIATE_TEST_SUITE_P(Estados, EstadoPorExercicio,
                         testing::Values("RN", "RR", "PB", "PI", "TO", "SE", "BA", "RO", "RS", "MA", "MS", "SC"));

TEST(AtualizaFontes, SondasDecidemNaParticao)
{
    Municipio m("2023", "PB");
    m.particao(3, QStringLiteral("PB"), QStringLiteral("2024"));
    m.particao(4, QStringLiteral("TO"), QStringLiteral("2022"));
    m.particao(5, QStringLiteral("SE"), QStringLiteral("2022"));
    m.particao(6, QStringLiteral("MA"), QStringLiteral("2022"));
    // A marker of another partition does not count.
    m.executa("INSERT INTO FONGRUPO (PK_FONGRUPO, DB, FONGRUPO) VALUES (-1, 2, '605')");
    m.validador(1)->ATUALIZA_FONTES();
    EXPECT_EQ(m.conta("FONGRUPO", 1), 86);
    // Once written, the marker stops the branch: a changed text stays.
    m.executa("UPDATE FONGRUPO SET FONGRUPODESC = 'mudado' WHERE DB = 1 AND FONGRUPO = '500'");
    m.validador(1)->ATUALIZA_FONTES();
    EXPECT_EQ(m.valor("SELECT FONGRUPODESC FROM FONGRUPO WHERE DB = 1 AND FONGRUPO = '500'").toStringOrEmpty(), "mudado");
    // The marker of the second step never lands in 2024: that step writes again, in place; the first
    // stays put once its own marker is there.
    m.executa("INSERT INTO FONGRUPO (PK_FONGRUPO, DB, FONGRUPO) VALUES (-1, 3, '863')");
    m.validador(3)->ATUALIZA_FONTES();
    EXPECT_EQ(m.conta("FONGRUPO", 3), 1);
    EXPECT_EQ(m.conta("FONCODIGO", 3), 28);
    m.executa("UPDATE FONCODIGO SET FONCODIGODESC = 'mudado' WHERE DB = 3 AND FONCODIGO = '0000'");
    const qint64 chave = m.valor("SELECT PK_FONCODIGO FROM FONCODIGO WHERE DB = 3 AND FONCODIGO = '0000'").toInt64();
    m.validador(3)->ATUALIZA_FONTES();
    EXPECT_EQ(m.conta("FONCODIGO", 3), 28);
    EXPECT_EQ(m.valor("SELECT FONCODIGODESC FROM FONCODIGO WHERE DB = 3 AND FONCODIGO = '0000'").toStringOrEmpty(),
              "Não se Aplica");
    EXPECT_EQ(m.valor("SELECT PK_FONCODIGO FROM FONCODIGO WHERE DB = 3 AND FONCODIGO = '0000'").toInt64(), chave);
    // TO: a use 9 of another text counts as missing, and takes the court's text.
    m.executa("INSERT INTO FONINDUSO (PK_FONINDUSO, DB, FONINDUSO, DESCRICAO) VALUES (-1, 4, '9', 'outra')");
    m.validador(4)->ATUALIZA_FONTES();
    EXPECT_EQ(m.conta("FONINDUSO", 4), 3);
    EXPECT_EQ(m.valor("SELECT DESCRICAO FROM FONINDUSO WHERE DB = 4 AND FONINDUSO = '9'").toStringOrEmpty(),
              "Recursos Condicionados");
    // SE 2022 has no probe: every run rewrites its rows, none added.
    m.validador(5)->ATUALIZA_FONTES();
    m.executa("UPDATE FONRO SET DESCRICAO = 'mudado' WHERE DB = 5 AND FONRO = 98800000");
    m.validador(5)->ATUALIZA_FONTES();
    EXPECT_EQ(m.conta("FONRO", 5), 297);
    EXPECT_EQ(m.valor("SELECT DESCRICAO FROM FONRO WHERE DB = 5 AND FONRO = 98800000").toStringOrEmpty(),
              "Recursos Condicionados - Recursos próprios dos consórcios");
    // MA 2022 counts its group 717 by the word in its text, which its own row carries.
    m.validador(6)->ATUALIZA_FONTES();
    m.executa("UPDATE FONGRUPO SET FONGRUPODESC = 'mudado' WHERE DB = 6 AND FONGRUPO = '500'");
    m.validador(6)->ATUALIZA_FONTES();
    EXPECT_EQ(m.valor("SELECT FONGRUPODESC FROM FONGRUPO WHERE DB = 6 AND FONGRUPO = '500'").toStringOrEmpty(), "mudado");
    EXPECT_EQ(m.conta("FONGRUPO", 6), 79);
}

TEST(AtualizaFontes, PI2018LimpaRenumeraNaParticao)
{
    Municipio m("2018", "PI");
    for (int db : {1, 2}) {
        m.executa("INSERT INTO FONGRUPO (PK_FONGRUPO, DB, FONGRUPO, FONTIPO) VALUES (-1, ?, '1', '1')", {db});
        m.executa("INSERT INTO FONGRUPO (PK_FONGRUPO, DB, FONGRUPO, FONTIPO) VALUES (-1, ?, '10', '2')", {db});
        m.executa("INSERT INTO FONGRUPO (PK_FONGRUPO, DB, FONGRUPO) VALUES (-1, ?, '77')", {db}); // named nowhere
        for (const char* par : {"540|001|N", "540|002|S", "541|000|S", "300|000|S"})
            m.executa("INSERT INTO VINCODIGO (PK_VINCODIGO, DB, VINGRUPO, VINCODIGO, PADRAO) VALUES (-1, ?, ?, ?, ?)",
                      {db, QString(par).section('|', 0, 0), QString(par).section('|', 1, 1), QString(par).section('|', 2, 2)});
        m.executa("INSERT INTO VINGRUPO (PK_VINGRUPO, DB, VINGRUPO) VALUES (-1, ?, '999')", {db}); // no code
    }
    // The budget names groups 1 and 10 and the earmark 540/002; a NULL column must not keep
    // every row.
    for (const char* g : {"1", "10"})
        m.executa("INSERT INTO DESORC (DB, FICHA, FONGRUPO, VINGRUPO, VINCODIGO) VALUES (1, 1, ?, '540', '002')", {g});
    m.executa("INSERT INTO DESORC (DB, FICHA, FONGRUPO, VINGRUPO, VINCODIGO) VALUES (1, 2, NULL, NULL, NULL)");
    m.executa("INSERT INTO EXTRA (DB, FICHA, VINGRUPO, VINCODIGO) VALUES (1, 1, '300', '000')");
    MensagemRecorder rec;
    auto v = m.validador(1);
    v->ATUALIZA_FONTES();
    EXPECT_EQ(v->Erros(), QString());
    EXPECT_EQ(m.valor("SELECT LIST(FONGRUPO, ',') FROM (SELECT FONGRUPO FROM FONGRUPO WHERE DB = 1 AND FONGRUPO IN "
                      "('001', '010', '77', '1', '10') ORDER BY FONGRUPO)")
                  .toStringOrEmpty(),
              "001,010");
    EXPECT_EQ(m.conta("FONGRUPO", 1), 35) << "34 of the list, with 010 kept";
    // Codes in group 540: whatever is not named by a card, revenue or budget line goes, standard or not.
    EXPECT_EQ(m.valor("SELECT LIST(VINGRUPO || '/' || VINCODIGO, ',') FROM (SELECT VINGRUPO, VINCODIGO FROM VINCODIGO "
                      "WHERE DB = 1 AND VINCODIGO <> '000' ORDER BY 1, 2)")
                  .toStringOrEmpty(),
              "540/002");
    EXPECT_EQ(m.valor("SELECT COUNT(*) FROM VINCODIGO WHERE DB = 1 AND VINGRUPO IN ('300', '541') AND "
                      "VINCODIGO = '000'")
                  .toInt64(),
              1)
        << "300/000 is kept by the extra-budget card, 541/000 goes";
    EXPECT_EQ(m.valor("SELECT COUNT(*) FROM VINGRUPO WHERE DB = 1 AND VINGRUPO = '999'").toInt64(), 0);
    EXPECT_EQ(m.conta("VINGRUPO", 1), 22);
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Informacao);
    // The neighbour is untouched.
    EXPECT_EQ(m.conta("FONGRUPO", 2), 3);
    EXPECT_EQ(m.conta("VINCODIGO", 2), 4);
    EXPECT_EQ(m.conta("VINGRUPO", 2), 1);
    EXPECT_EQ(m.valor("SELECT COUNT(*) FROM FONGRUPO WHERE DB = 2 AND FONGRUPO = '1'").toInt64(), 1);

    // Seeded once: the group 960 is there, the next run changes nothing and says nothing.
    m.executa("INSERT INTO FONGRUPO (PK_FONGRUPO, DB, FONGRUPO) VALUES (-1, 1, '88')");
    m.validador(1)->ATUALIZA_FONTES();
    EXPECT_EQ(m.conta("FONGRUPO", 1), 36);
    EXPECT_EQ(rec.quantidade(), 1);
}

TEST(AtualizaFontes, FalhasForaDasLinhasPorSecao)
{
    struct Caso
    {
        const char* uf;
        const char* ano;
        QStringList preparo;
        const char* prefixo;
    };
    const Caso casos[] = {
        // The renumbering meets a group that is no number: PI's own section, with the exercise.
        {"PI",
         "2014",
         {"INSERT INTO FONGRUPO (PK_FONGRUPO, DB, FONGRUPO) VALUES (-1, 1, 'X1')",
          "INSERT INTO DESORC (DB, FICHA, FONGRUPO) VALUES (1, 1, 'X1')"},
         "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o SAGRES 2014! \r\rERRO:"},
        // A probe the database refuses: PB has no section of its own, the run's ends it.
        {"PB", "2023", {"ALTER TABLE FONGRUPO DROP FONGRUPO"}, "Atualizando Fontes \rErro: "},
        {"TO",
         "2022",
         {"ALTER TABLE FONINDUSO DROP DESCRICAO"},
         "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o SICAP 2022! \r\rERRO:"},
        {"MS",
         "2023",
         {"ALTER TABLE FONCODIGO DROP FONCODIGO"},
         "Ocorreram problemas na atualização das tabelas de FONTE/DESTINAÇÃO DE RECURSOS de acordo com a tabela "
         "disponibilizada pelo SICOM.\rErro: "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.ano);
        Municipio m(QString::fromUtf8(c.ano), QString::fromUtf8(c.uf));
        for (const QString& sql : c.preparo)
            m.executa(sql);
        MensagemRecorder rec;
        auto v = m.validador(1);
        v->ATUALIZA_FONTES();
        const QString prefixo = QString::fromUtf8(c.prefixo);
        EXPECT_TRUE(v->Erros().startsWith(prefixo)) << v->Erros().toStdString();
        EXPECT_GT(v->Erros().size(), prefixo.size()) << "the reason follows";
        ASSERT_EQ(rec.quantidade(), 1);
        EXPECT_EQ(rec.ultima().texto, v->Erros());
        EXPECT_EQ(rec.ultima().tipo, MsgTipo::Erro);
        EXPECT_FALSE(v->Conexao.connected());
    }
}

TEST(AtualizaFontes, RS2025TiraCodigosAntigosSemUsoDaParticao)
{
    Municipio m("2025", "RS");
    for (int db : {1, 2})
        for (const char* c : {"0500", "0501", "0502", "0899", "1500"})
            m.executa("INSERT INTO FONCODIGO (PK_FONCODIGO, DB, FONCODIGO) VALUES (-1, ?, ?)", {db, c});
    m.executa("INSERT INTO CADCONV_DETALHE (DB, FONCODIGO) VALUES (1, '0501')");
    m.executa("INSERT INTO DESDIS (DB, FICHA, FONCODIGO) VALUES (1, 1, '050')"); // another code: no cover
    m.executa("INSERT INTO RECORC (DB, FICHA, FONCODIGO) VALUES (1, 1, '0502')");
    m.executa("INSERT INTO RECORC (DB, FICHA, FONCODIGO) VALUES (1, 2, NULL)");
    auto v = m.validador(1);
    v->ATUALIZA_FONTES();
    EXPECT_EQ(v->Erros(), QString());
    EXPECT_EQ(
        m.valor("SELECT LIST(FONCODIGO, ',') FROM (SELECT FONCODIGO FROM FONCODIGO WHERE DB = 1 ORDER BY 1)").toStringOrEmpty(),
        "0501,0502,1500,1546,1722,1762,2546,2722,2762");
    EXPECT_EQ(m.conta("FONCODIGO", 2), 5);
    // The marker is there: the next run neither deletes nor writes.
    m.executa("INSERT INTO FONCODIGO (PK_FONCODIGO, DB, FONCODIGO) VALUES (-1, 1, '0600')");
    m.validador(1)->ATUALIZA_FONTES();
    EXPECT_EQ(m.conta("FONCODIGO", 1), 10);
}

} // namespace

} // namespace teste_atualizafontes
