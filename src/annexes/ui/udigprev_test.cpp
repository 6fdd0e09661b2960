// The annex VII and VIII entry screens and their configuration over a real database: opening
// balances for January only, the derived values, the roll-forward after a save, the fill.
#include "annexes/ui/udigprev.h"
#include "support/caminhosteste.h"

#include "annexes/udmanexos.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "support/mensagensteste.h"
#include "app/ui/cadastro/frmcadastroprev.h"
#include "platform/fb/script.h"
#include "support/bancofbteste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_udigprev {

using namespace orvek;

namespace {

class DigitacaoPrev : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = app::DatasetContext::instance();
        app::DatasetContext::instance() = app::DatasetContext{};
        // the session's partition
        app::DatasetContext::instance().particaoSessao = [] { return 1; };
        att = std::make_unique<fb::Attachment>(db.params());
        fb::runScriptFile(*att, ORVEK_FONTE("/src/annexes/testdata/anexos_previdencia.sql"));
        conn = std::make_unique<app::TFDConnection>(*att);
        anexos::ContextoAnexos c;
        c.conexao = conn.get();
        c.exercicio = [] { return QStringLiteral("2026"); };
        c.assinatura = &assinatura;
        modulo = std::make_unique<TdmAnexos>(std::move(c));
    }
    void TearDown() override
    {
        modulo.reset();
        app::DatasetContext::instance() = saved;
    }
    QString valor(const QString& sql)
    {
        fb::Attachment outra(db.params());
        fb::Transaction tr(outra);
        return tr.queryValue(sql).toStringOrEmpty();
    }
    static void digita(QLineEdit* ed, const QString& t)
    {
        ed->setFocus();
        ed->selectAll();
        QTest::keyClick(ed, Qt::Key_Delete);
        QTest::keyClicks(ed, t);
        Q_EMIT ed->editingFinished();
    }

    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<app::TFDConnection> conn;
    app::TClientDataSet assinatura{QStringLiteral("CdsAssinatura")};
    std::unique_ptr<TdmAnexos> modulo;
    app::DatasetContext saved;
    MensagemRecorder rec;
};

} // namespace

TEST_F(DigitacaoPrev, SaldosDeAberturaSoEmJaneiroEValoresDerivados)
{
    TFrmDigPrev tela(QStringLiteral("VIII"), modulo.get());
    tela.show();
    tela.btnIncluir()->click();
    const struct
    {
        const char* mes;
        bool aberto;
    } meses[] = {{"3", false}, {"01", true}, {"12", false}, {"1", true}};
    for (const auto& m : meses) {
        SCOPED_TRACE(m.mes);
        digita(tela.DBMES, QString::fromLatin1(m.mes));
        for (const char* c : {"ED_VALOR1", "SA_VALOR5", "FU_VALOR1", "DE_VALOR5"})
            EXPECT_EQ(tela.valor(QString::fromLatin1(c))->isEnabled(), m.aberto) << c;
    }
    digita(tela.valor(QStringLiteral("DE_VALOR1")), QStringLiteral("1000,10"));
    digita(tela.valor(QStringLiteral("DE_VALOR2")), QStringLiteral("0,20"));
    digita(tela.valor(QStringLiteral("DE_VALOR3")), QStringLiteral("500,35"));
    EXPECT_EQ(tela.valor(QStringLiteral("DE_VALOR4"))->text(), QStringLiteral("499,95"));
    // a value typed over the balance due of Demais is replaced when it is left (annex VIII)
    digita(tela.valor(QStringLiteral("DE_VALOR4")), QStringLiteral("100,00"));
    EXPECT_EQ(tela.valor(QStringLiteral("DE_VALOR4"))->text(), QStringLiteral("499,95"));
    // leaving value 7 of Demais recomputes Demais' value 8 only
    digita(tela.valor(QStringLiteral("DE_VALOR7")), QStringLiteral("3,00"));
    EXPECT_EQ(tela.valor(QStringLiteral("DE_VALOR8"))->text(), QStringLiteral("-3,00"));
    EXPECT_TRUE(tela.valor(QStringLiteral("ED_VALOR8"))->text().isEmpty());
}

TEST_F(DigitacaoPrev, GravarMarcoRolaOAnoEPreencherAutomaticamente)
{
    TFrmDigPrev tela(QStringLiteral("VII"), modulo.get());
    tela.show();
    tela.btnIncluir()->click();
    digita(tela.DBMES, QStringLiteral("1"));
    digita(tela.DBEdit2, QStringLiteral("1"));
    digita(tela.valor(QStringLiteral("ED_VALOR1")), QStringLiteral("10"));
    tela.btnConfirma()->click();
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    // January 10 -> February (stored 500 + 100 - 50) now opens with 10: 10 + 100 - 50 = 60; April 60 + 10
    EXPECT_EQ(valor(QStringLiteral("SELECT ED_VALOR4 FROM ZOVEV_ANX_VII WHERE DB = 1 AND ENTIDADE = 1 AND MES = '01'")),
              QStringLiteral("10.00"));
    EXPECT_EQ(valor(QStringLiteral("SELECT ED_VALOR1 FROM ZOVEV_ANX_VII WHERE DB = 1 AND ENTIDADE = 1 AND MES = '02'")),
              QStringLiteral("10.00"));
    EXPECT_EQ(valor(QStringLiteral("SELECT ED_VALOR4 FROM ZOVEV_ANX_VII WHERE DB = 1 AND ENTIDADE = 1 AND MES = '02'")),
              QStringLiteral("60.00"));
    EXPECT_EQ(valor(QStringLiteral("SELECT ED_VALOR4 FROM ZOVEV_ANX_VII WHERE DB = 1 AND ENTIDADE = 1 AND MES = '04'")),
              QStringLiteral("70.00"));

    // the fill needs entity and month
    rec.limpa();
    tela.btnIncluir()->click();
    tela.btnPreencheAuto->click();
    ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("É Necessário informar Empresa e Período antes de Prosseguir!"));
    EXPECT_EQ(tela.dataSet()->state(), app::DsState::Insert);

    digita(tela.DBMES, QStringLiteral("3"));
    digita(tela.DBEdit2, QStringLiteral("1"));
    tela.btnPreencheAuto->click();
    EXPECT_EQ(valor(QStringLiteral("SELECT ED_VALOR2 FROM ZOVEV_ANX_VII WHERE DB = 1 AND ENTIDADE = 1 AND MES = '03'")),
              QStringLiteral("1200.50"));
    // the list now holds entity 1's rows in year and month order
    app::TClientDataSet& cds = *tela.dataSet();
    ASSERT_EQ(cds.recordCount(), 4);
    QStringList meses;
    for (int i = 0; i < cds.recordCount(); ++i) {
        cds.setRecNo(i);
        EXPECT_EQ(cds.value(QStringLiteral("ENTIDADE")).toInt(), 1);
        meses << cds.value(QStringLiteral("MES")).toString();
    }
    EXPECT_EQ(meses, (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04")}));
}

TEST_F(DigitacaoPrev, CriteriosDoAnexoVIIIUsamACategoria319013)
{
    TFrmDigPrev vii(QStringLiteral("VII"), modulo.get());
    TFrmDigPrev viii(QStringLiteral("VIII"), modulo.get());
    EXPECT_EQ(vii.LinhasCriterios().filter(QStringLiteral("1. Categoria da Despesa 3.1.91.13;")).size(), 4);
    EXPECT_EQ(viii.LinhasCriterios().filter(QStringLiteral("1. Categoria da Despesa 3.1.90.13;")).size(), 4);
    EXPECT_TRUE(viii.LinhasCriterios().filter(QStringLiteral("3.1.91.13")).isEmpty());
    EXPECT_EQ(vii.LinhasCriterios().size(), 33);
    EXPECT_EQ(vii.LinhasCriterios().first(), QStringLiteral("Parte Patronal"));
}

// The other municipality's configuration (partition 2) is neither listed nor taken for a
// repeated account: the session's (partition 1) configures the same account for the same group
// and entity, and its row carries its partition.
TEST_F(DigitacaoPrev, ConfiguracaoDaOutraParticaoNaoApareceNemRecusa)
{
    {
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral(
            "INSERT INTO ZOVEV_ANX_VII_CONFIG (DB, EXERCICIO, EMPRESA, TIPO, FICHA) VALUES (2, '2026', 1, 2, 9005)"));
        tr.commit();
    }
    TFrmDigPrevConfig tela(QStringLiteral("VII"), modulo.get());
    tela.show();
    // the fixture's three accounts of partition 1 (9001, 9002, 9003)
    EXPECT_EQ(tela.DBGrid1->model()->rowCount(), 3);
    tela.EdEntidade->setText(QStringLiteral("1"));
    tela.EdExtra->setText(QStringLiteral("9005"));
    tela.CbTipo->setCurrentIndex(1);
    rec.limpa();
    tela.BtnConfirmaClick();
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    EXPECT_EQ(valor(QStringLiteral(
                  "SELECT COUNT(*) FROM ZOVEV_ANX_VII_CONFIG WHERE DB = 1 AND EMPRESA = 1 AND TIPO = 2 AND FICHA = 9005")),
              QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_ANX_VII_CONFIG WHERE DB = 2")), QStringLiteral("1"));
    EXPECT_EQ(tela.DBGrid1->model()->rowCount(), 4);
}

// The other municipality's rows (partition 2) are not in the session's (partition 1) lists: the
// fixture's annex VII rows of entities 1 and 2 and, for annex VIII, one row of each partition.
TEST_F(DigitacaoPrev, ListaSoComAsLinhasDaParticaoDaSessao)
{
    {
        fb::Transaction tr(*att);
        tr.execute(
            QStringLiteral("INSERT INTO ZOVEV_ANX_VIII (DB, CODIGO, ENTIDADE, MES, ANO) VALUES (2, 0, 1, '01', '2026')"));
        tr.execute(
            QStringLiteral("INSERT INTO ZOVEV_ANX_VIII (DB, CODIGO, ENTIDADE, MES, ANO) VALUES (1, 0, 1, '02', '2026')"));
        tr.commit();
    }
    const struct
    {
        const char* tipo;
        QStringList linhas; // entity/month of each listed row, in the list's order
    } casos[] = {{"VII", {"1/02", "1/04", "2/03"}}, {"VIII", {"1/02"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        TFrmDigPrev tela(QString::fromLatin1(c.tipo), modulo.get());
        tela.show();
        app::TClientDataSet& cds = *tela.dataSet();
        QStringList linhas;
        for (cds.first(); !cds.eof(); cds.next()) {
            EXPECT_EQ(cds.value(QStringLiteral("DB")).toInt(), 1);
            linhas << cds.value(QStringLiteral("ENTIDADE")).toStringOrEmpty() + u'/'
                          + cds.value(QStringLiteral("MES")).toStringOrEmpty();
        }
        EXPECT_EQ(linhas, c.linhas);
        EXPECT_EQ(tela.grade()->model()->rowCount(), c.linhas.size());
    }
}

TEST_F(DigitacaoPrev, ConfiguracaoRecusaAMesmaFichaDuasVezesNoGrupo)
{
    TFrmDigPrevConfig tela(QStringLiteral("VII"), modulo.get());
    tela.show();
    tela.BtnConfirmaClick();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Informe a Entidade para Gravação !"));
    tela.EdEntidade->setText(QStringLiteral("1"));
    tela.BtnConfirmaClick();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Informe a Ficha Extra para Gravação !"));
    tela.EdExtra->setText(QStringLiteral("9005"));
    tela.CbTipo->setCurrentIndex(1);
    rec.limpa();
    tela.BtnConfirmaClick();
    EXPECT_TRUE(rec.vazio());
    EXPECT_EQ(
        valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_ANX_VII_CONFIG WHERE EMPRESA = 1 AND TIPO = 2 AND FICHA = 9005")),
        QStringLiteral("1"));
    // the same account for the same group again, once refused by the screen ...
    tela.BtnConfirmaClick();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Ficha Extra já configurada para esta Entidade e Tipo!"));
    // ... and by the database, for a row written elsewhere
    fb::Transaction tr(*att);
    EXPECT_ANY_THROW(tr.execute(QStringLiteral(
        "INSERT INTO ZOVEV_ANX_VII_CONFIG (DB, EXERCICIO, EMPRESA, TIPO, FICHA) VALUES (1, '2025', 1, 2, 9005)")));
    tr.rollback();
    // another group takes it
    tela.CbTipo->setCurrentIndex(3);
    rec.limpa();
    tela.BtnConfirmaClick();
    EXPECT_TRUE(rec.vazio());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_ANX_VII_CONFIG WHERE FICHA = 9005")), QStringLiteral("2"));
    EXPECT_EQ(valor(QStringLiteral("SELECT EXERCICIO FROM ZOVEV_ANX_VII_CONFIG WHERE FICHA = 9005 AND TIPO = 4")),
              QStringLiteral("2026"));
}

// The lookups run their own statement on the database; the stand-in picks the row whose EXTRA
// (or EMPRESA) the test names and remembers what the dialog would have listed.
TEST_F(DigitacaoPrev, ConfiguracaoPesquisaAFichaExtraDaEntidade)
{
    {
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral(
            "INSERT INTO EXTRA (DB, EMPRESA, EXTRA, BALCO_TCE, DESCRICAO) VALUES (1, 1, 9010, '2.1.8.8', 'INSS RETIDO')"));
        tr.execute(QStringLiteral(
            "INSERT INTO EXTRA (DB, EMPRESA, EXTRA, BALCO_TCE, DESCRICAO) VALUES (1, 1, 9004, '2.1.8.8', 'RPPS RETIDO')"));
        tr.execute(QStringLiteral(
            "INSERT INTO EXTRA (DB, EMPRESA, EXTRA, BALCO_TCE, DESCRICAO) VALUES (1, 1, 8999, '2.1.8.8', 'FORA DA FAIXA')"));
        tr.execute(QStringLiteral(
            "INSERT INTO EXTRA (DB, EMPRESA, EXTRA, BALCO_TCE, DESCRICAO) VALUES (1, 2, 9020, '2.1.8.8', 'DA CAMARA')"));
        tr.commit();
    }
    const entry::FuncaoPesquisa salva = entry::PesquisaCadastro();
    QStringList titulos;
    QStringList listadas;
    QString escolher = QStringLiteral("9010");
    entry::PesquisaCadastro() = [&](const entry::PedidoPesquisa& p, QWidget*) {
        titulos << p.titulo;
        app::TFDQuery q(conn.get());
        q.setSQL(p.sql);
        for (auto it = p.parametros.cbegin(); it != p.parametros.cend(); ++it)
            q.setParam(it.key(), it.value());
        q.open();
        entry::LinhaPesquisa escolhida;
        listadas.clear();
        for (; !q.eof(); q.next()) {
            const QString chave
                = q.value(p.locEmpresa ? QStringLiteral("EMPRESA") : QStringLiteral("EXTRA")).toStringOrEmpty();
            listadas << chave;
            if (chave == escolher) {
                QHash<QString, fb::Value> linha;
                for (const QString& c : p.locEmpresa ? QStringList{QStringLiteral("EMPRESA"), QStringLiteral("NOME")}
                                                     : QStringList{QStringLiteral("EXTRA"), QStringLiteral("DESCRICAO")})
                    linha.insert(c, q.value(c));
                escolhida = linha;
            }
        }
        return escolhida;
    };

    TFrmDigPrevConfig tela(QStringLiteral("VII"), modulo.get());
    tela.show();
    // no entity yet: the account cannot be searched
    tela.LocExtra->click();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Informe a Entidade para Pesquisa!"));
    EXPECT_TRUE(titulos.isEmpty());

    tela.EdEntidade->setText(QStringLiteral("1"));
    tela.EdEntidadeExit();
    EXPECT_EQ(tela.LbEntidade->text(), QStringLiteral("PREFEITURA MUNICIPAL"));
    // an account the entity lacks opens the search over its accounts 9000 to 9999
    tela.EdExtra->setText(QStringLiteral("9020"));
    tela.EdExtraExit();
    EXPECT_EQ(titulos, QStringList{QStringLiteral("Pesquisar Ficha Extra")});
    EXPECT_EQ(listadas, (QStringList{QStringLiteral("9004"), QStringLiteral("9010")}));
    EXPECT_EQ(tela.EdExtra->text(), QStringLiteral("9010"));
    EXPECT_EQ(tela.LbExtra->text(), QStringLiteral("INSS RETIDO"));
    // a known account only shows its description
    tela.EdExtra->setText(QStringLiteral("9004"));
    tela.EdExtraExit();
    EXPECT_EQ(titulos.size(), 1);
    EXPECT_EQ(tela.LbExtra->text(), QStringLiteral("RPPS RETIDO"));

    // an unknown entity opens the entity search
    escolher = QStringLiteral("2");
    tela.EdEntidade->setText(QStringLiteral("77"));
    tela.EdEntidadeExit();
    EXPECT_EQ(titulos.last(), QStringLiteral("Pesquisar Entidades"));
    EXPECT_EQ(tela.EdEntidade->text(), QStringLiteral("2"));
    EXPECT_EQ(tela.LbEntidade->text(), QStringLiteral("CAMARA MUNICIPAL"));

    // a double click copies a configured row into the edits and changes nothing
    // (rows by entity, group, account: 1/1/9001, 1/4/9002, 1/7/9003)
    tela.DBGrid1->setCurrentIndex(tela.DBGrid1->model()->index(1, 0));
    tela.DBGrid1DblClick();
    EXPECT_EQ(tela.EdEntidade->text(), QStringLiteral("1"));
    EXPECT_EQ(tela.CbTipo->currentText(), QStringLiteral("4-Demais Segurados"));
    EXPECT_EQ(tela.EdExtra->text(), QStringLiteral("9002"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_ANX_VII_CONFIG")), QStringLiteral("3"));
    entry::PesquisaCadastro() = salva;
}

} // namespace teste_udigprev
