// Catalogue seeding over real exercise databases: a Mato Grosso municipality with two
// partitions (1 seeded, 2 a neighbour that must stay as it was). Counts and texts expected
// below come from the court's lists as this program holds them, worked out by hand.
#include "rules/sources/verificacoescadastro.h"
#include "rules/sources/zevacommit.h"

#include "app/shared/mensagens_recorder.h"

#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "support/fbtestdb.h"

#include <QMetaObject>

#include <gtest/gtest.h>

#include <memory>

using namespace orvek;
using namespace orvek::rules;

namespace {

class Municipio
{
public:
    explicit Municipio(const QString& ano)
    {
        executa("INSERT INTO CADCLI (DB, EST, MEXER, CGC) VALUES (1, 'MT', ?, '01.234.567/0001-89')", {ano});
        executa("INSERT INTO CADCLI (DB, EST, MEXER, CGC) VALUES (2, 'MT', ?, '98.765.432/0001-10')", {ano});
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
        return std::make_unique<TVerificacoesCadastro>(nullptr, QStringLiteral("1"), banco.file(), QString(), false,
                                                       db);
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
    EXPECT_EQ(m.valor("SELECT TIPO || VINCULADO FROM FONCODIGO WHERE DB = 1 AND FONCODIGO = '899'").toStringOrEmpty(),
              "PN");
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
    EXPECT_EQ(m.valor("SELECT FONTIPO || '|' || FONGRUPODESC FROM FONGRUPO WHERE DB = 1 AND FONGRUPO = '1'")
                  .toStringOrEmpty(),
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
    EXPECT_EQ(m.valor("SELECT FUNCAO FROM FONTE_STN WHERE DB = 1 AND FONTE_STN = '2.500'").toStringOrEmpty(),
              "guardada");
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

TEST(ZEVACommit, ConstrutorInstanciaEExecucao)
{
    try {
        TZEVACommit::Create();
        FAIL();
    } catch (const EEvError& e) {
        EXPECT_EQ(e.message(),
                  "Não use o constructor da classe diretamente, recupere a instância ativa com TZEVACommit.New");
    }
    EXPECT_EQ(&TZEVACommit::New(), &TZEVACommit::New());

    Municipio m("2025");
    auto v = m.validador(1);
    IZEVACommit& c = TZEVACommit::New();
    EXPECT_TRUE(c.ExecutarSql(v->ConexaoExercicio(),
                              {"INSERT INTO FONRO (PK_FONRO, DB, FONRO) VALUES (-1, 1, 5)", "", "   "}, false));
    EXPECT_EQ(m.conta("FONRO", 1), 1);
    const QStringList falha = {"INSERT INTO FONRO (PK_FONRO, DB, FONRO) VALUES (-1, 1, 6)",
                               "INSERT INTO NAO_EXISTE VALUES (1)"};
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
    v->CDSAUX.setCommandText("SELECT * FROM FONRO WHERE DB = 1");
    v->CDSAUX.open();
    v->CDSAUX.append();
    v->CDSAUX.setValue("DB", fb::Value(1));
    v->CDSAUX.setValue("FONRO", fb::Value(qint64(7)));
    v->CDSAUX.post();
    v->CDSVERIFICA.setCommandText("SELECT * FROM FONGRUPO WHERE DB = 1");
    v->CDSVERIFICA.open();
    v->CDSVERIFICA.append();
    v->CDSVERIFICA.setValue("DB", fb::Value(1));
    v->CDSVERIFICA.setValue("FONGRUPO", fb::Value(QStringLiteral("X")));
    v->CDSVERIFICA.post();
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
