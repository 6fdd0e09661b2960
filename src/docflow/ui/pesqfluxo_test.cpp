#include "pesqfluxo.h"

#include "support/servidorhttpteste.h"

#include "docflow/tramova/tramovaconfig.h"

#include <QJsonArray>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_pesqfluxo {

namespace {

QJsonObject fluxos(int n)
{
    QJsonArray a;
    for (int i = 1; i <= n; ++i)
        a.append(QJsonObject{{"ID_FXO", 1000 + i},
                             {"id_arq_fxo", 7000 + i},
                             {"numero_fxo", i},
                             {"ano_fxo", 2026},
                             {"sigiloso_fxo", "N"},
                             {"datatramite_fxo", QStringLiteral("2026-03-0%1T14:20:00").arg(1 + i % 9)},
                             {"descricao_ass", "Licitação"},
                             {"nome_tfx", "Processo"},
                             {"codigo_acesso_fxo", QStringLiteral("AC%1").arg(i)},
                             {"interessado", "Prefeitura Municipal de Cuiabá"},
                             {"titulo_fxo", QStringLiteral("Obra da escola %1").arg(i)}});
    return QJsonObject{{"data", a}};
}

class PesqFluxoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TTramovaConfig::GetInstance().setTramovaApiUrl(stub.baseUrl());
        TTramovaConfig::GetInstance().setAccessToken(QStringLiteral("Bearer tok"));
    }
    HttpStub stub;
};

} // namespace

TEST_F(PesqFluxoTest, PesquisaVaziaMandaSoPaginacaoEMostraNoMaximo50)
{
    stub.on("GET", "/api/fluxo/me/fluxos", HttpStubResponse::json(200, fluxos(60)));
    TFrmPesqFluxo f;
    EXPECT_TRUE(f.btnNovo->isHidden());
    EXPECT_TRUE(f.btnAlterar->isHidden());
    EXPECT_TRUE(f.btnExcluir->isHidden());
    f.btnPesquisar->click();
    ASSERT_EQ(stub.count(), 1);
    const HttpStubRequest& r = stub.requests().last();
    EXPECT_EQ(r.queryValue("limit"), QStringLiteral("50"));
    EXPECT_EQ(r.queryValue("offset"), QStringLiteral("0"));
    EXPECT_EQ(r.queryValue("all-my-folders"), QStringLiteral("S"));
    EXPECT_EQ(r.query.queryItems().size(), 3);
    QStandardItemModel& m = f.dmFluxo().mtFluxos();
    ASSERT_EQ(m.rowCount(), 50);
    EXPECT_EQ(m.data(m.index(0, f.dmFluxo().Coluna("ID_FXO"))).toLongLong(), 1001);
    EXPECT_EQ(m.data(m.index(0, f.dmFluxo().Coluna("TITULO_FXO"))).toString(), QStringLiteral("Obra da escola 1"));
    EXPECT_EQ(m.data(m.index(2, f.dmFluxo().Coluna("DATATRAMITE_FXO"))).toDateTime(),
              QDateTime(QDate(2026, 3, 4), QTime(14, 20)));
    // the file code column shows the process's file
    const int arq = f.dmFluxo().Coluna("ID_ARQ_FXO");
    EXPECT_FALSE(f.grdFluxos->isColumnHidden(arq));
    EXPECT_EQ(m.headerData(arq, Qt::Horizontal).toString(), QStringLiteral("Código do arquivo"));
    EXPECT_TRUE(f.grdFluxos->isColumnHidden(f.dmFluxo().Coluna("STATUS_FXO")));
    EXPECT_EQ(f.grdFluxos->horizontalHeader()->visualIndex(f.dmFluxo().Coluna("CODIGO_ACESSO_FXO")), 1);
}

TEST_F(PesqFluxoTest, CriteriosViramFiltrosNaOrdemDaJanela)
{
    stub.on("GET", "/api/fluxo/me/fluxos", HttpStubResponse::json(200, fluxos(2)));
    TFrmPesqFluxo f;
    f.edtAno->setText(QStringLiteral("2026"));
    f.edtTitulo->setText(QStringLiteral("escola"));
    f.edtInteressados->setText(QStringLiteral("Cuiabá"));
    f.btnPesquisar->click();
    const HttpStubRequest& r = stub.requests().last();
    EXPECT_EQ(r.queryValue("fields"), QStringLiteral("ano_fxo,eq,2026;titulo_fxo,c,escola")) << r.rawTarget.toStdString();
    EXPECT_EQ(r.queryValue("exists"), QStringLiteral("interessado,c,Cuiabá"));
    EXPECT_EQ(f.dmFluxo().mtFluxos().rowCount(), 2);
}

TEST_F(PesqFluxoTest, NavegacaoVaiAoRegistroQueOBotaoDiz)
{
    stub.on("GET", "/api/fluxo/me/fluxos", HttpStubResponse::json(200, fluxos(5)));
    TFrmPesqFluxo f;
    f.btnPesquisar->click();
    EXPECT_EQ(f.RegistroAtual(), 0);
    f.btnProximo->click();
    f.btnProximo->click();
    EXPECT_EQ(f.RegistroAtual(), 2);
    f.btnAnterior->click();
    EXPECT_EQ(f.RegistroAtual(), 1) << "\"Registro Anterior\" goes to the previous row";
    f.btnUltimo->click();
    EXPECT_EQ(f.RegistroAtual(), 4) << "\"Último Registro\" goes to the last row";
    f.btnPrimeiro->click();
    EXPECT_EQ(f.RegistroAtual(), 0);
    f.btnAnterior->click();
    EXPECT_EQ(f.RegistroAtual(), 0);
}

TEST_F(PesqFluxoTest, FalhaDoServicoDeixaAListaVaziaSemMensagem)
{
    stub.on("GET", "/api/fluxo/me/fluxos", HttpStubResponse::json(200, fluxos(3)));
    TFrmPesqFluxo f;
    f.btnPesquisar->click();
    ASSERT_EQ(f.dmFluxo().mtFluxos().rowCount(), 3);
    stub.on("GET", "/api/fluxo/me/fluxos", HttpStubResponse::json(500, QJsonObject{{"error", "falha"}}));
    f.btnPesquisar->click();
    EXPECT_EQ(f.dmFluxo().mtFluxos().rowCount(), 0);
    EXPECT_EQ(f.RegistroAtual(), -1);
}

TEST_F(PesqFluxoTest, DuploCliqueConfirma)
{
    stub.on("GET", "/api/fluxo/me/fluxos", HttpStubResponse::json(200, fluxos(3)));
    TFrmPesqFluxo f;
    f.show();
    f.btnPesquisar->click();
    bool aceito = false;
    QObject::connect(&f, &QDialog::accepted, [&] { aceito = true; });
    Q_EMIT f.grdFluxos->doubleClicked(f.dmFluxo().mtFluxos().index(1, 0));
    EXPECT_TRUE(aceito);
}

} // namespace teste_pesqfluxo
