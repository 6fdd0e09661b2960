// The revenue configuration offscreen over a real database: what each page lists, the keys
// acting on their own page only, the save with its three outcomes, a budget without deduction
// references, and the two searches.
#include "tools/ui/frmconfigreceita.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "support/mensagensteste.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmconfigreceita {

using namespace orvek;
using tools::TFrmConfigReceita;

namespace {

class ConfigReceita : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        conexao = std::make_unique<app::TFDConnection>(*att);
        ctx.conexao = conexao.get();
        conexao->setParticao(1); // the session in partition 1
        sql({"INSERT INTO RECTAB (DB, CODRE, NOMRE, TIPO, VALIDO) VALUES (1, '1.1.1.2.50.0.1', 'IPTU', 'A', 'S')",
             "INSERT INTO RECTAB (DB, CODRE, NOMRE, TIPO, VALIDO) VALUES (1, '9.1.7.2.01', 'DEDUCAO FPM', 'A', 'S')",
             "INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE) VALUES (1, 20, '9.1.7.2.01', '17.1.8.01', NULL)",
             "INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE) VALUES (1, 21, '9.5.1.1', '95.1', '111')",
             "INSERT INTO RECDIS (DB, FICHA, CODRE, EXTRA) VALUES (1, 10, '1.1.1.2.50.0.1', 'N')",
             "INSERT INTO RECDIS (DB, FICHA, CODRE, EXTRA) VALUES (1, 20, '9.1.7.2.01', 'N')",
             "INSERT INTO RECDIS (DB, FICHA, CODRE, EXTRA) VALUES (1, 30, '1.1.1.2.50.0.1', 'S')",
             "INSERT INTO RECDIS (DB, FICHA, CODRE, EXTRA) VALUES (2, 10, '1.1.1.2.50.0.1', 'N')",
             "INSERT INTO DESCON (DB, CONTA) VALUES (1, '1001')", "INSERT INTO DESCON (DB, CONTA) VALUES (2, '1001')",
             // entry 500 holds a negative collection that qualifies: both of its rows are listed
             "INSERT INTO RECEIT (DB, NLANC, FICHA, CONTA, VAREC, DTLAN, DTREC, HISTO) VALUES "
             "(1, 500, 10, '1001', -50, '2026-03-10', '2026-03-10 00:00:00', 'ESTORNO IPTU')",
             "INSERT INTO RECEIT (DB, NLANC, FICHA, CONTA, VAREC, DTLAN, DTREC, HISTO) VALUES "
             "(1, 500, 10, '1001', 200, '2026-03-10', '2026-03-10 00:00:00', 'IPTU')",
             // on a deduction sheet, on an extra-budgetary sheet, into no bank account
             "INSERT INTO RECEIT (DB, NLANC, FICHA, CONTA, VAREC, DTLAN) VALUES (1, 600, 20, '1001', -30, '2026-03-11')",
             "INSERT INTO RECEIT (DB, NLANC, FICHA, CONTA, VAREC, DTLAN) VALUES (1, 700, 30, '1001', -10, '2026-03-12')",
             "INSERT INTO RECEIT (DB, NLANC, FICHA, CONTA, VAREC, DTLAN) VALUES (1, 800, 10, '9999', -5, '2026-03-13')",
             // the other partition
             "INSERT INTO RECEIT (DB, NLANC, FICHA, CONTA, VAREC, DTLAN) VALUES (2, 900, 10, '1001', -7, '2026-03-14')",
             // positive collections for the search: this exercise and the previous one
             "INSERT INTO RECEIT (DB, NLANC, FICHA, CONTA, VAREC, DTLAN, DTREC) VALUES "
             "(1, 400, 10, '1001', 80, '2026-02-01', '2026-02-01 00:00:00')",
             "INSERT INTO RECEIT (DB, NLANC, FICHA, CONTA, VAREC, DTLAN, DTREC) VALUES "
             "(1, 401, 10, '1001', 20, '2026-02-03', '2026-02-03 00:00:00')",
             "INSERT INTO RECEIT (DB, NLANC, FICHA, CONTA, VAREC, DTLAN) VALUES (1, 402, 10, '1001', 5, '2025-12-30')"});
    }

    void sql(std::initializer_list<const char*> comandos)
    {
        for (const char* c : comandos) {
            fb::Transaction tr(*att);
            tr.execute(QString::fromUtf8(c));
            tr.commit();
        }
    }

    QString valor(const char* consulta)
    {
        fb::Transaction tr(*att);
        return tr.queryValue(QString::fromUtf8(consulta)).toStringOrEmpty();
    }

    static QStringList coluna(app::TClientDataSet* c, const char* campo)
    {
        QStringList r;
        for (int i = 0; i < c->recordCount(); ++i)
            r << c->valueAt(i, c->fieldIndex(QString::fromLatin1(campo))).toStringOrEmpty();
        return r;
    }

    std::unique_ptr<TFrmConfigReceita> abre()
    {
        tools::PesquisasReceita p;
        p.receitaTribunal = [this](const QString& semente) -> std::optional<QString> {
            pedidos << QStringLiteral("F3:") + semente;
            return receita;
        };
        p.arrecadacao = [this]() -> std::optional<int> {
            pedidos << QStringLiteral("F4");
            return arrecadacao;
        };
        auto f = std::make_unique<TFrmConfigReceita>(ctx, p);
        f->show();
        return f;
    }

    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<app::TFDConnection> conexao;
    tools::ContextoGrade ctx;
    MensagemRecorder mensagens;
    QStringList pedidos;
    std::optional<QString> receita;
    std::optional<int> arrecadacao;
};

TEST_F(ConfigReceita, EachPageListsItsRowsWithItsHelpLine)
{
    auto f = abre();
    EXPECT_TRUE(mensagens.vazio()) << mensagens.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f->Paginas->currentIndex(), 0);
    EXPECT_EQ(f->LabDeducoes->text(), QStringLiteral("  Configurar Desdobramento das Categorias de Receita do ZEVA"));
    EXPECT_EQ(coluna(f->CdsDeducoes(), "CODRE"), (QStringList{"9.1.7.2.01", "9.5.1.1"}));
    EXPECT_EQ(coluna(f->CdsDeducoes(), "NOMRE"), (QStringList{"DEDUCAO FPM", ""}));
    EXPECT_EQ(coluna(f->CdsReceitas(), "CODRE"), (QStringList{"1.1.1.2.50.0.1", "9.1.7.2.01"}));
    // Only entry 500 of the partition has a qualifying negative collection; both its rows show.
    EXPECT_EQ(coluna(f->CdsAnulacoes(), "NLANC"), (QStringList{"500", "500"}));
    // Sheets with a revenue code, by sheet number, the session's partition only.
    EXPECT_EQ(coluna(f->CdsDescontos(), "FICHA"), (QStringList{"10", "20", "30"}));
    EXPECT_EQ(f->LabAjuda1->text(), QStringLiteral("F3 - Pesquisa uma Conta de Receita do TCE."));
    EXPECT_EQ(f->LabAjuda2->text(), QStringLiteral("DELETE - Apaga o Código da Receita do TCE selecionada."));
    f->Paginas->setCurrentIndex(2);
    EXPECT_EQ(f->LabAjuda1->text(), QStringLiteral("F4 - Pesquisa uma Receita Realizada."));
    EXPECT_EQ(TFrmConfigReceita::TiposDesconto().size(), 70);
    EXPECT_EQ(TFrmConfigReceita::TiposDesconto().at(32), QStringLiteral("36-Auxílio Natalidade"));
}

TEST_F(ConfigReceita, KeysActOnTheirOwnPageOnly)
{
    receita = QStringLiteral("1112500100");
    arrecadacao = 400;
    auto f = abre();
    // F3 on the deductions: the search starts with the revenue code's first digit and the
    // chosen nature is written dotted.
    f->Grade(0)->setFocus();
    QTest::keyClick(f->Grade(0), Qt::Key_F3);
    EXPECT_EQ(pedidos, QStringList{"F3:1"});
    EXPECT_EQ(f->CdsDeducoes()->value(QStringLiteral("COD_TCE")).toStringOrEmpty(), QStringLiteral("1112.50.0.1.00.00.00.00"));
    // F4 outside the annulments does nothing, nor F3 and DELETE on them.
    QTest::keyClick(f->Grade(0), Qt::Key_F4);
    QTest::keyClick(f->Grade(2), Qt::Key_F3);
    QTest::keyClick(f->Grade(2), Qt::Key_Delete);
    EXPECT_EQ(pedidos, QStringList{"F3:1"});
    EXPECT_FALSE(f->CdsReceitas()->hasChanges());
    EXPECT_FALSE(f->CdsAnulacoes()->hasChanges());
    QTest::keyClick(f->Grade(2), Qt::Key_F4);
    EXPECT_EQ(pedidos.last(), QStringLiteral("F4"));
    EXPECT_EQ(f->CdsAnulacoes()->value(QStringLiteral("NLANC_ANULA")).toStringOrEmpty(), QStringLiteral("400"));
    // DELETE clears the court code of the row.
    f->CdsDeducoes()->setRecNo(1);
    QTest::keyClick(f->Grade(0), Qt::Key_Delete);
    EXPECT_TRUE(f->CdsDeducoes()->value(QStringLiteral("COD_TCE")).isNull());
    QTest::keyClick(f->Grade(1), Qt::Key_F3);
    QTest::keyClick(f->Grade(1), Qt::Key_Delete);
    EXPECT_TRUE(f->CdsReceitas()->value(QStringLiteral("CODRE_ORIGEM")).isNull());

    ASSERT_TRUE(f->BtnConfirmarClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Salvo com sucesso!"));
    EXPECT_EQ(valor("SELECT COD_TCE FROM RECORC_DEDUCOES WHERE FICHA = 20"), QStringLiteral("1112.50.0.1.00.00.00.00"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM RECORC_DEDUCOES WHERE FICHA = 21 AND COD_TCE IS NULL"), QStringLiteral("1"));
    EXPECT_EQ(valor("SELECT LIST(NLANC_ANULA) FROM RECEIT WHERE NLANC = 500 AND NLANC_ANULA IS NOT NULL"),
              QStringLiteral("400"));
}

TEST_F(ConfigReceita, SaveReportsNothingToSaveAFailureOrSuccess)
{
    sql({"CREATE EXCEPTION E_TESTE 'recusado'",
         "CREATE TRIGGER T_TESTE FOR RECTAB BEFORE UPDATE AS BEGIN IF (NEW.VALIDO = 'X') THEN EXCEPTION E_TESTE; END"});
    auto f = abre();
    EXPECT_FALSE(f->BtnConfirmarClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Nenhum registro a ser salvo!"));
    EXPECT_EQ(mensagens.ultima().tipo, MsgTipo::Aviso);
    EXPECT_TRUE(mensagens.ultima().titulo.isEmpty());
    EXPECT_FALSE(conexao->inTransaction());

    // The revenue codes fail, the discount type would pass: nothing is committed.
    app::TClientDataSet* r = f->CdsReceitas();
    r->first();
    r->edit();
    r->setValue(QStringLiteral("VALIDO"), fb::Value(QStringLiteral("X")));
    r->post();
    app::TClientDataSet* d = f->CdsDescontos();
    d->first(); // sheet 10 of partition 1
    ASSERT_EQ(d->value(QStringLiteral("DB")).toStringOrEmpty(), QStringLiteral("1"));
    d->edit();
    d->setValue(QStringLiteral("TIPO_DESC_MT"), fb::Value(QStringLiteral("05")));
    d->post();
    EXPECT_FALSE(f->BtnConfirmarClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!\r\rObs.: Verifique a trava do Diário. "
                                                       "Pode ser ela o bloqueio da gravação!"));
    EXPECT_EQ(mensagens.ultima().titulo, QStringLiteral("Erro"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM RECDIS WHERE TIPO_DESC_MT IS NOT NULL"), QStringLiteral("0"));
    EXPECT_TRUE(r->hasChanges());
    EXPECT_TRUE(d->hasChanges());

    // Corrected, both lists go.
    r->first();
    r->edit();
    r->setValue(QStringLiteral("VALIDO"), fb::Value(QStringLiteral("N")));
    r->post();
    ASSERT_TRUE(f->BtnConfirmarClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Salvo com sucesso!"));
    EXPECT_EQ(valor("SELECT VALIDO FROM RECTAB WHERE CODRE = '1.1.1.2.50.0.1'"), QStringLiteral("N"));
    // Sheet 10 of this partition only.
    EXPECT_EQ(valor("SELECT LIST(DB || ':' || TIPO_DESC_MT) FROM RECDIS WHERE TIPO_DESC_MT IS NOT NULL"),
              QStringLiteral("1:05"));
}

TEST_F(ConfigReceita, ABudgetWithoutDeductionReferencesWarnsOnceAndLeavesThatPageClosed)
{
    sql({"UPDATE RECORC_DEDUCOES SET CODRE_REF = NULL"});
    auto f = abre();
    ASSERT_EQ(mensagens.quantidade(), 1);
    EXPECT_EQ(mensagens.ultima().texto,
              QStringLiteral("Aviso !\r\rReceitas de Dedução não configuradas no Orçamento.\r\r"
                             "Quando orçamento possuir fichas de receita de categoria 95*\r"
                             "é necessário efetuar a correlação com as fichas no cad. de orcamento."));
    EXPECT_FALSE(f->CdsDeducoes()->active());
    EXPECT_EQ(f->LabDeducoes->text(), QStringLiteral("Configurar Rúbricas de Receitas do Sistema"));
    EXPECT_EQ(f->CdsReceitas()->recordCount(), 2);
    // F3 and DELETE on the closed page do nothing harmful.
    receita = QStringLiteral("1");
    QTest::keyClick(f->Grade(0), Qt::Key_F3);
    QTest::keyClick(f->Grade(0), Qt::Key_Delete);
    EXPECT_FALSE(f->CdsReceitas()->hasChanges());
}

void EscreveCatalogo(const QString& caminho)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"(<?xml version="1.0" standalone="yes"?><DATAPACKET Version="2.0"><METADATA><FIELDS>)"
            R"(<FIELD attrname="ESPRC_CODIGO" fieldtype="string" WIDTH="15"/>)"
            R"(<FIELD attrname="ESPRC_DESCRICAO" fieldtype="string" WIDTH="100"/>)"
            R"(<FIELD attrname="ESPRC_TIPO_CONTA" fieldtype="string" WIDTH="1"/></FIELDS><PARAMS/></METADATA><ROWDATA>)"
            R"(<ROW ESPRC_CODIGO="1112500100" ESPRC_DESCRICAO="Imposto Predial" ESPRC_TIPO_CONTA="A"/>)"
            R"(<ROW ESPRC_CODIGO="1110000000" ESPRC_DESCRICAO="Impostos"/>)"
            R"(<ROW ESPRC_CODIGO="1718010000" ESPRC_DESCRICAO="Cota-parte do FPM" ESPRC_TIPO_CONTA="A"/>)"
            R"(</ROWDATA></DATAPACKET>)");
}

TEST(PesqReceitasTCE, SearchesCodeOrDescriptionAndRefusesSyntheticRowsOnEnter)
{
    QTemporaryDir pasta;
    EscreveCatalogo(pasta.filePath(QStringLiteral("ESPECIFICACAO_RECEITA_2026.xml")));
    MensagemRecorder mensagens;
    tools::TFrmPesqReceitasTCE f(pasta.path(), 2026);
    f.CodigoPesquisa = QStringLiteral("111");
    f.FormShow();
    auto codigos = [&f] {
        QStringList r;
        for (int i = 0; i < f.Cds()->recordCount(); ++i)
            r << f.Cds()->valueAt(i, f.Cds()->fieldIndex(QStringLiteral("ESPRC_CODIGO"))).toStringOrEmpty();
        return r;
    };
    EXPECT_EQ(codigos(), (QStringList{"1110000000", "1112500100"}));
    f.EdPesquisa->setText(QStringLiteral("fpm"));
    f.BtnPesquisarClick();
    EXPECT_EQ(codigos(), QStringList{"1718010000"});
    f.EdPesquisa->clear();
    f.BtnPesquisarClick();
    EXPECT_EQ(codigos().size(), 3);
    // An extra filter in the viewer's language narrows the search.
    f.FiltroRecDeduz = QStringLiteral("ESPRC_TIPO_CONTA = 'A'");
    f.BtnPesquisarClick();
    EXPECT_EQ(codigos(), (QStringList{"1112500100", "1718010000"}));
    f.FiltroRecDeduz.clear();
    f.BtnPesquisarClick();

    f.show();
    f.DBGrid1->setCurrentIndex(f.DBGrid1->model()->index(0, 0)); // "Impostos", synthetic
    QTest::keyClick(f.DBGrid1, Qt::Key_Return);
    ASSERT_EQ(mensagens.quantidade(), 1);
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Somente Selecione Dadire Analíticas. Processo Cancelado!"));
    EXPECT_TRUE(f.isVisible());
    f.DBGrid1->setCurrentIndex(f.DBGrid1->model()->index(1, 0));
    QTest::keyClick(f.DBGrid1, Qt::Key_Return);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.codigoEscolhido(), QStringLiteral("1112500100"));

    tools::TFrmPesqReceitasTCE outro(pasta.path(), 2025);
    EXPECT_ANY_THROW(outro.FormShow());
}

TEST_F(ConfigReceita, CollectionSearchListsThisExercisesPositiveCollectionsByAmount)
{
    tools::TFrmPesqArrecadacao f(conexao.get(), 2026);
    f.Carregar();
    EXPECT_EQ(coluna(f.Cds(), "NLANC"), (QStringList{"401", "400", "500"}));
    f.show();
    f.DBGrid1->setCurrentIndex(f.DBGrid1->model()->index(1, 0));
    QTest::keyClick(f.DBGrid1, Qt::Key_Return);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.escolhido(), std::optional<int>(400));
}

} // namespace

} // namespace teste_frmconfigreceita
