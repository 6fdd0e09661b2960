// The program's own columns added to a user's database that lacks them: the ledger's sent
// number before a run, the annex tables' partition at start with the rule for its rows.
#include "app/objetosproprios.h"
#include "support/bancodousuarioteste.h"
#include "support/bancofbteste.h"
#include "support/loginsemddlteste.h"
#include "support/programateste.h"
#include "app/shared/pastas.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <memory>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_objetosproprios {

namespace {

using orvek::app::AdicionarColunasDaGeracao;
using orvek::app::AdicionarParticaoDosAnexos;
using orvek::app::TemColuna;

// The partitions of the annex rows of entities 1, 5 and 9, in that order ("null" for none).
QStringList particoes(fb::Attachment& att, const char* tabela, const char* entidade)
{
    fb::Transaction tr(att);
    fb::Statement st(tr, QStringLiteral("SELECT COALESCE(CAST(DB AS VARCHAR(10)), 'null') FROM %1 ORDER BY %2")
                             .arg(QLatin1String(tabela), QLatin1String(entidade)));
    st.execute();
    QStringList r;
    while (st.fetch())
        r << st.value(0).toStringOrEmpty();
    return r;
}

class ParticaoDosAnexos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fb::Attachment att(db.params());
        // entity 1 in both partitions, entity 5 in partition 1 only, entity 9 in none
        fb::runScript(att,
                      QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 1, 'PREFEITURA A');"
                                     "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (2, 1, 'PREFEITURA B');"
                                     "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 5, 'INSTITUTO A');"
                                     "INSERT INTO ZOVEV_ANX_XXIII (CODIGO, ENTIDADE, MES, ANO) VALUES (0, 1, '03', '2026');"
                                     "INSERT INTO ZOVEV_ANX_XXIII (CODIGO, ENTIDADE, MES, ANO) VALUES (0, 5, '03', '2026');"
                                     "INSERT INTO ZOVEV_ANX_XXIII (CODIGO, ENTIDADE, MES, ANO) VALUES (0, 9, '03', '2026');"
                                     "INSERT INTO ZOVEV_NAOENVIO (EMPRESA, ANO, MES) VALUES (1, 2026, 3);"
                                     "INSERT INTO ZOVEV_NAOENVIO (EMPRESA, ANO, MES) VALUES (5, 2026, 3);"
                                     "INSERT INTO ZOVEV_NAOENVIO (EMPRESA, ANO, MES) VALUES (9, 2026, 3);"
                                     "COMMIT;"));
    }

    fbtest::TempDatabase db{bancodousuario::OpcoesDoUsuario()};
};

TEST_F(ParticaoDosAnexos, AddedOnceAndGivenToTheRowsOfTheSessionsOwnEntities)
{
    fb::Attachment att(db.params());
    ASSERT_FALSE(TemColuna(att, QStringLiteral("ZOVEV_ANX_XXIII"), QStringLiteral("DB")));
    // the partition-2 session: entity 1 is also partition 1's, 5 is not its own
    const QStringList adicionadas = AdicionarParticaoDosAnexos(att, 2);
    EXPECT_EQ(adicionadas.size(), orvek::app::TabelasAnexoComParticao().size()) << adicionadas.join(u' ').toStdString();
    for (const auto& t : orvek::app::TabelasAnexoComParticao())
        EXPECT_TRUE(TemColuna(att, QString::fromLatin1(t.tabela), QStringLiteral("DB"))) << t.tabela;
    EXPECT_EQ(particoes(att, "ZOVEV_ANX_XXIII", "ENTIDADE"), (QStringList{"null", "null", "null"}));
    // the partition-1 session claims what only it holds; the rest stays, in no partition
    EXPECT_TRUE(AdicionarParticaoDosAnexos(att, 1).isEmpty());
    EXPECT_EQ(particoes(att, "ZOVEV_ANX_XXIII", "ENTIDADE"), (QStringList{"null", "1", "null"}));
    EXPECT_EQ(particoes(att, "ZOVEV_NAOENVIO", "EMPRESA"), (QStringList{"null", "1", "null"}));
    // a row typed afterwards keeps the partition it was saved with
    {
        fb::Transaction tr(att);
        tr.execute(
            QStringLiteral("INSERT INTO ZOVEV_ANX_XXIII (CODIGO, ENTIDADE, DB, MES, ANO) VALUES (0, 5, 2, '04', '2026')"));
        tr.commit();
    }
    AdicionarParticaoDosAnexos(att, 1);
    EXPECT_EQ(particoes(att, "ZOVEV_ANX_XXIII", "ENTIDADE, MES"), (QStringList{"null", "1", "2", "null"}));
}

TEST_F(ParticaoDosAnexos, WithoutPartitionsEveryRowGetsMinusOneAndAMissingTableIsLeftOut)
{
    fb::Attachment att(db.params());
    fb::runScript(att, QStringLiteral("DROP TABLE ZOVEV_ANX_XLI; COMMIT;"));
    const QStringList adicionadas = AdicionarParticaoDosAnexos(att, -1);
    EXPECT_FALSE(adicionadas.contains(QStringLiteral("ZOVEV_ANX_XLI")));
    EXPECT_TRUE(adicionadas.contains(QStringLiteral("ZOVEV_ANX_XXIII")));
    EXPECT_EQ(particoes(att, "ZOVEV_ANX_XXIII", "ENTIDADE"), (QStringList{"-1", "-1", "-1"}));
    EXPECT_EQ(particoes(att, "ZOVEV_NAOENVIO", "EMPRESA"), (QStringList{"-1", "-1", "-1"}));
}

// After the start's step, the rows of entity 1 (both partitions hold it) are named to a session
// of either partition, with the one way to take them; the partition that takes them has them
// all (every table, in one transaction) and the other is no longer asked. Entity 9, which no
// partition holds, is nobody's to take.
TEST_F(ParticaoDosAnexos, RowsOfAnEntityTwoPartitionsHoldAreNamedToBothAndTakenByOne)
{
    fb::Attachment att(db.params());
    AdicionarParticaoDosAnexos(att, 1);
    // rows given -1 while the database had no partitions: no partition's either
    fb::runScript(
        att, QStringLiteral("INSERT INTO ZOVEV_ANX_XXIII (CODIGO, ENTIDADE, MES, ANO, DB) VALUES (0, 1, '04', '2026', -1);"
                            "INSERT INTO ZOVEV_ANX_XXIII (CODIGO, ENTIDADE, MES, ANO, DB) VALUES (0, 5, '04', '2026', -1);"
                            "COMMIT;"));
    AdicionarParticaoDosAnexos(att, 2);
    EXPECT_EQ(particoes(att, "ZOVEV_ANX_XXIII", "ENTIDADE, MES"), (QStringList{"null", "-1", "1", "-1", "null"}));
    AdicionarParticaoDosAnexos(att, 1);
    EXPECT_EQ(particoes(att, "ZOVEV_ANX_XXIII", "ENTIDADE, MES"), (QStringList{"null", "-1", "1", "1", "null"}));
    using orvek::app::ContaLinhasAnexoSemDono;
    for (int particao : {1, 2}) {
        SCOPED_TRACE(particao);
        const QList<orvek::app::LinhasAnexoSemDono> linhas = ContaLinhasAnexoSemDono(att, particao);
        ASSERT_EQ(linhas.size(), 2);
        EXPECT_EQ(linhas[0].tabela, QStringLiteral("ZOVEV_ANX_XXIII"));
        EXPECT_EQ(linhas[0].entidade, 1);
        EXPECT_EQ(linhas[0].quantidade, 2);
        EXPECT_EQ(linhas[1].tabela, QStringLiteral("ZOVEV_NAOENVIO"));
    }
    EXPECT_TRUE(ContaLinhasAnexoSemDono(att, -1).isEmpty());
    EXPECT_EQ(orvek::app::MensagemLinhasAnexoSemDono(ContaLinhasAnexoSemDono(att, 2), 2),
              QStringLiteral("Os anexos desta base de dados têm registros sem partição de entidades que esta partição (2) e "
                             "outras têm com o mesmo código. Nenhuma partição os mostra nas telas, nem os usa no "
                             "preenchimento automático e na impressão dos anexos:\r"
                             "\rZOVEV_ANX_XXIII, entidade 1: 2 registros"
                             "\rZOVEV_NAOENVIO, entidade 1: 1 registro"
                             "\r\rSe esses registros são desta partição, responda Sim para trazê-los para ela: passam a "
                             "ser mostrados, preenchidos e impressos só nesta partição. Responda Não para deixá-los como "
                             "estão (a pergunta volta no próximo início).\r\rTrazer os registros para a partição 2?"));
    EXPECT_EQ(orvek::app::MensagemLinhasAnexoSemDono({}, 2), QString());

    EXPECT_EQ(orvek::app::TomarLinhasAnexoSemDono(att, 2), 3);
    EXPECT_EQ(particoes(att, "ZOVEV_ANX_XXIII", "ENTIDADE, MES"), (QStringList{"2", "2", "1", "1", "null"}));
    EXPECT_EQ(particoes(att, "ZOVEV_NAOENVIO", "EMPRESA"), (QStringList{"2", "1", "null"}));
    EXPECT_TRUE(ContaLinhasAnexoSemDono(att, 1).isEmpty());
    EXPECT_TRUE(ContaLinhasAnexoSemDono(att, 2).isEmpty());
    EXPECT_EQ(orvek::app::TomarLinhasAnexoSemDono(att, 1), 0);
}

// A login that may read and write the tables but not change them: the start's step leaves the
// annex tables as they are and says which ones lack the column; the ledger's sent number is
// done without; the engine's refusals are told apart from other errors.
TEST_F(ParticaoDosAnexos, ALoginWithoutTheRightToChangeTablesGetsTheTablesNamedAndNothingChanged)
{
    {
        fb::Attachment dono(db.params());
        fbtest::ConcedeSoDados(dono);
    }
    fb::Attachment att(fbtest::ComLoginSoDados(db.params()));
    QStringList semDireito;
    EXPECT_TRUE(AdicionarParticaoDosAnexos(att, 2, &semDireito).isEmpty());
    QStringList todas;
    for (const auto& t : orvek::app::TabelasAnexoComParticao())
        todas << QString::fromLatin1(t.tabela);
    EXPECT_EQ(semDireito, todas);
    EXPECT_FALSE(TemColuna(att, QStringLiteral("ZOVEV_ANX_XXIII"), QStringLiteral("DB")));
    EXPECT_TRUE(orvek::app::ContaLinhasAnexoSemDono(att, 2).isEmpty());
    EXPECT_NO_THROW(AdicionarColunasDaGeracao(att));
    EXPECT_FALSE(TemColuna(att, QStringLiteral("CONDIA_TCE"), QStringLiteral("SEQ_SAGRES_ENVIADO")));

    const auto erro = [&att](const char* ddl) -> bool {
        try {
            fb::Transaction tr(att);
            tr.execute(QString::fromLatin1(ddl));
            tr.commit();
        } catch (const std::exception& e) {
            return orvek::app::ErroSemDireitoDeAlterarTabelas(e);
        }
        ADD_FAILURE() << ddl << " was allowed";
        return false;
    };
    EXPECT_TRUE(erro("CREATE TABLE ZOVEV_GERACAO_TRAVA (ID INTEGER)"));
    EXPECT_TRUE(erro("ALTER TABLE ZOVEV_ANX_VII ADD DB INTEGER"));
    // but a row it may write is written, and a statement the engine cannot run is not this
    EXPECT_FALSE(erro("SELECT NO_SUCH_COLUMN FROM ZOVEV_ANX_VII"));
}

// The one message: what is missing, and the files beside the program an administrator runs once.
TEST(SemDireitoDeAlterarTabelas, TheMessageNamesWhatIsMissingAndTheSchemaFilesBesideTheProgram)
{
    orvek::pastas::Ambiente a = orvek::pastas::ambiente();
    a.pastaExecutavel = QStringLiteral("/opt/orvek9/bin/");
    orvek::pastas::defineAmbiente(a);
    const QString texto = orvek::app::MensagemSemDireitoDeAlterarTabelas(
        {orvek::app::FaltaParticaoDosAnexos({QStringLiteral("ZOVEV_ANX_VII"), QStringLiteral("ZOVEV_NAOENVIO")})},
        QStringLiteral("contador"));
    orvek::pastas::restauraAmbiente();
    EXPECT_EQ(texto,
              QStringLiteral("O usuário desta base de dados não tem permissão para criar ou alterar tabelas, e faltam "
                             "nela objetos próprios do ORVEK9:\r"
                             "\r- a coluna DB (partição) das tabelas ZOVEV_ANX_VII, ZOVEV_NAOENVIO: até lá, as telas, o "
                             "preenchimento e a impressão desses anexos leem os registros de todas as partições, pela "
                             "entidade"
                             "\r\rPeça ao administrador da base de dados que execute uma vez, com o usuário dono da base "
                             "(ou SYSDBA), os arquivos de esquema do programa, nesta ordem:\r"
                             "\r/opt/orvek9/bin/esquema/910_programa_trava.sql"
                             "\r/opt/orvek9/bin/esquema/950_programa_colunas.sql"
                             "\r\re que conceda ao usuário CONTADOR na tabela ZOVEV_GERACAO_TRAVA, que o primeiro "
                             "deles cria, os direitos que ele tem nas demais (SELECT, INSERT, UPDATE e DELETE). Os "
                             "comandos de um objeto que a base já tiver terminam em erro sem alterar nada."
                             "\r\rDepois disso, abra o programa novamente."));
}

// The build ships those files where the message says: the program's folder's esquema/, the
// same bytes as db/schema's.
TEST(SemDireitoDeAlterarTabelas, TheBuildShipsTheSchemaFilesBesideTheProgram)
{
    const QDir esquema(ORVEK_FONTE("/db/schema"));
    const QStringList proprios = esquema.entryList({QStringLiteral("9*_programa_*.sql")}, QDir::Files, QDir::Name);
    ASSERT_EQ(proprios, (QStringList{QStringLiteral("910_programa_trava.sql"), QStringLiteral("950_programa_colunas.sql"),
                                     QStringLiteral("960_programa_indices.sql")}));
    for (const QString& nome : proprios) {
        QFile fonte(esquema.filePath(nome));
        QFile entregue(QFileInfo(fbtest::programaCompilado()).absolutePath() + QStringLiteral("/esquema/") + nome);
        ASSERT_TRUE(fonte.open(QIODevice::ReadOnly));
        ASSERT_TRUE(entregue.open(QIODevice::ReadOnly)) << entregue.fileName().toStdString();
        EXPECT_EQ(entregue.readAll(), fonte.readAll()) << nome.toStdString();
    }
}

// The ledger's sent number: added where the ledger lacks it, nothing where there is no ledger.
TEST(ColunasDaGeracao, TheSentNumberIsAddedToTheLedgerOnly)
{
    fbtest::TempDatabase usuario{bancodousuario::OpcoesDoUsuario()};
    {
        fb::Attachment att(usuario.params());
        ASSERT_FALSE(TemColuna(att, QStringLiteral("CONDIA_TCE"), QStringLiteral("SEQ_SAGRES_ENVIADO")));
        AdicionarColunasDaGeracao(att);
        EXPECT_TRUE(TemColuna(att, QStringLiteral("CONDIA_TCE"), QStringLiteral("SEQ_SAGRES_ENVIADO")));
        AdicionarColunasDaGeracao(att);
    }
    fbtest::TempDatabaseOptions vazia;
    vazia.applySchema = false;
    fbtest::TempDatabase semLivro(vazia);
    fb::Attachment att(semLivro.params());
    EXPECT_NO_THROW(AdicionarColunasDaGeracao(att));
    EXPECT_FALSE(TemColuna(att, QStringLiteral("CONDIA_TCE"), QStringLiteral("SEQ_SAGRES_ENVIADO")));
}

// The index name -> "TABLE(COL, COL)" of every index of the tables the program indexes.
QMap<QString, QString> indicesDasTabelas(fb::Attachment& att)
{
    fb::Transaction tr(att);
    fb::Statement st(tr, QStringLiteral("SELECT TRIM(I.RDB$INDEX_NAME), TRIM(I.RDB$RELATION_NAME), TRIM(S.RDB$FIELD_NAME) "
                                        "FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                                        "WHERE I.RDB$RELATION_NAME IN ('DOCUMENTOS_RTF', 'CADLIC', 'CONDIA_TCE') "
                                        "AND I.RDB$INDEX_NAME NOT STARTING WITH 'RDB$' "
                                        "ORDER BY I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION"));
    st.execute();
    QMap<QString, QStringList> colunas;
    QMap<QString, QString> tabelas;
    while (st.fetch()) {
        tabelas[st.value(0).toStringOrEmpty()] = st.value(1).toStringOrEmpty();
        colunas[st.value(0).toStringOrEmpty()] << st.value(2).toStringOrEmpty();
    }
    QMap<QString, QString> r;
    for (auto i = tabelas.cbegin(); i != tabelas.cend(); ++i)
        r.insert(i.key(), i.value() + QLatin1Char('(') + colunas.value(i.key()).join(QStringLiteral(", ")) + QLatin1Char(')'));
    return r;
}

// The program's indexes on a user's database: created where missing, once; an index of the
// user's that begins with the same column serves instead; a database without the tables is
// left alone. The schema file an administrator runs says the same as the program.
TEST(IndicesDoPrograma, CreatedWhereNoIndexBeginsWithTheirColumns)
{
    fbtest::TempDatabase usuario{bancodousuario::OpcoesDoUsuario()};
    fb::Attachment att(usuario.params());
    {
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("CREATE INDEX IX_DO_USUARIO ON CADLIC (CODIF_ORGAO_CARONA, NUMLIC)"));
        // begins with another column: does not serve the ledger's look-up
        tr.execute(QStringLiteral("CREATE INDEX IX_OUTRO_DO_USUARIO ON CONDIA_TCE (UG, SEQ_SAGRES)"));
        tr.commit();
    }
    const QMap<QString, QString> antes = indicesDasTabelas(att);
    EXPECT_EQ(orvek::app::CriarIndicesDoPrograma(att), (QStringList{QStringLiteral("IX_ORVEK_DOCUMENTOS_RTF_NUMLIC"),
                                                                    QStringLiteral("IX_ORVEK_CONDIA_TCE_SEQ_SAGRES")}));
    QMap<QString, QString> esperado = antes;
    esperado.insert(QStringLiteral("IX_ORVEK_DOCUMENTOS_RTF_NUMLIC"), QStringLiteral("DOCUMENTOS_RTF(NUMLIC)"));
    esperado.insert(QStringLiteral("IX_ORVEK_CONDIA_TCE_SEQ_SAGRES"), QStringLiteral("CONDIA_TCE(SEQ_SAGRES, UG, DATAE)"));
    EXPECT_EQ(indicesDasTabelas(att), esperado);
    EXPECT_EQ(orvek::app::CriarIndicesDoPrograma(att), QStringList());

    QFile arquivo(ORVEK_FONTE("/db/schema/960_programa_indices.sql"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QStringList doArquivo;
    const QRegularExpression criacao(QStringLiteral("^CREATE INDEX (\\w+) ON (\\w+) \\(([^)]*)\\);$"),
                                     QRegularExpression::MultilineOption);
    for (auto m = criacao.globalMatch(QString::fromUtf8(arquivo.readAll())); m.hasNext();) {
        const auto c = m.next();
        doArquivo << c.captured(1) + QLatin1Char(' ') + c.captured(2) + QLatin1Char('(') + c.captured(3) + QLatin1Char(')');
    }
    QStringList doPrograma;
    for (const orvek::app::IndiceDoPrograma& i : orvek::app::IndicesDoPrograma())
        doPrograma << QString::fromLatin1(i.nome) + QLatin1Char(' ') + QString::fromLatin1(i.tabela) + QLatin1Char('(')
                          + i.colunas.join(QStringLiteral(", ")) + QLatin1Char(')');
    EXPECT_EQ(doArquivo, doPrograma);

    fbtest::TempDatabaseOptions vazia;
    vazia.applySchema = false;
    fbtest::TempDatabase semTabelas(vazia);
    fb::Attachment vaziaAtt(semTabelas.params());
    EXPECT_EQ(orvek::app::CriarIndicesDoPrograma(vaziaAtt), QStringList());
}

// A table another session is changing gets its index at a later start; the start neither
// waits for that session nor fails.
TEST(IndicesDoPrograma, ATableInUseGetsItsIndexAtALaterStart)
{
    fbtest::TempDatabase usuario{bancodousuario::OpcoesDoUsuario()};
    fb::Attachment att(usuario.params());
    fb::Attachment outra(usuario.params());
    {
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("INSERT INTO CADLIC (NUMLIC) VALUES (1)"));
        tr.commit();
    }
    auto emUso = std::make_unique<fb::Transaction>(outra);
    emUso->execute(QStringLiteral("UPDATE CADLIC SET CODIF_ORGAO_CARONA = 5"));
    EXPECT_EQ(orvek::app::CriarIndicesDoPrograma(att), (QStringList{QStringLiteral("IX_ORVEK_DOCUMENTOS_RTF_NUMLIC"),
                                                                    QStringLiteral("IX_ORVEK_CONDIA_TCE_SEQ_SAGRES")}));
    emUso->commit();
    emUso.reset();
    EXPECT_EQ(orvek::app::CriarIndicesDoPrograma(att), QStringList{QStringLiteral("IX_ORVEK_CADLIC_CARONA")});
}

} // namespace

} // namespace teste_objetosproprios
