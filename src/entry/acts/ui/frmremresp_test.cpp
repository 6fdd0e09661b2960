// The remuneration and debt-balance screens of the officials on a real database: the
// required fields in screen order (with the quoted names of the balance screen), the court type
// check on leaving its edit and a saved row of each.
#include "entry/acts/ui/frminscdiv.h"
#include "entry/acts/ui/frmremresp.h"
#include "support/basecadastroteste.h"

#include "app/dataset/cadeias.h"
#include "app/dataset/clientdataset.h"
#include "app/packet/datapacket.h"
#include "app/packet/packetwriter.h"

#include <QTemporaryDir>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmremresp {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

class RemRespTest : public BaseCadastro
{
protected:
    void SetUp() override
    {
        BaseCadastro::SetUp();
        ASSERT_TRUE(pasta.isValid());
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
        DataPacket p({PacketField("TRESP_CODIGO", PacketFieldType::String, 2),
                      PacketField("TRESP_DESCRICAO", PacketFieldType::String, 60)});
        for (const char* c : {"1", "2"}) {
            const int r = p.appendRow();
            p.setValue(r, "TRESP_CODIGO", QString::fromLatin1(c));
            p.setValue(r, "TRESP_DESCRICAO", QStringLiteral("PREFEITO"));
        }
        savePacketFile(p, pasta.path() + QStringLiteral("/TIPO_RESPONSAVEL.XML"));
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 1, 'PREFEITURA')"));
        exec(QStringLiteral("INSERT INTO ZOVEV_RESPATIV (DB, CODIGO, PESS_MATRICULA) VALUES (4, 5, '100')"));
        internaSalva = PesquisaInternaDivida();
        PesquisaInternaDivida() = [this](const QString& titulo, const QString&, QWidget*) -> LinhaPesquisa {
            internas << titulo;
            return std::nullopt;
        };
    }
    void TearDown() override
    {
        PesquisaInternaDivida() = internaSalva;
        cadeias.reset();
        BaseCadastro::TearDown();
    }
    QTemporaryDir pasta;
    std::unique_ptr<CadeiasTDM> cadeias;
    FuncaoPesquisaInterna internaSalva;
    QStringList internas;
};

} // namespace

TEST_F(RemRespTest, RemuneracaoExigeOsCamposNaOrdemDaTela)
{
    MensagemRecorder rec;
    const QString p = pasta.path() + QLatin1Char('/');
    TFrmRemResp t(cadeias->cds(QStringLiteral("CdsRem")), *conn, [p] { return p; });
    t.show();
    clica(t.btnIncluir());
    const std::pair<const char*, const char*> passos[]
        = {{"EMPRESA", "1"}, {"TIPO", "2"},         {"MES", "99"},         {"ANO", "2026"},
           {"LEI", "123"},   {"DTLEI", "10012026"}, {"DTVIG", "01022026"}, {"VALOR", "15000,00"}};
    const char* mensagens[] = {"Campo Entidade Obrigatório!!!",
                               "Campo Tipo do Responsável Obrigatório!!!",
                               "Campo Mês Obrigatório!!!",
                               "Campo Ano Obrigatório!!!",
                               "Campo Lei Obrigatório!!!",
                               "Campo Data da Lei Obrigatório!!!",
                               "Campo Data da Vigência Obrigatório!!!",
                               "Campo Valor Obrigatório!!!"};
    for (int i = 0; i < 8; ++i) {
        clica(t.btnConfirma());
        EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(mensagens[i]));
        digita(t.edit(QLatin1String(passos[i].first)), QLatin1String(passos[i].second));
    }
    Q_EMIT t.edit(QStringLiteral("TIPO"))->editingFinished();
    EXPECT_TRUE(internas.isEmpty()); // "2" is in the court table
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    EXPECT_EQ(conta(QStringLiteral(
                  "SELECT COUNT(*) FROM ZOVEV_REMRESP WHERE MES = '99' AND ANO = '2026' AND TIPO = '2' AND VALOR = 15000")),
              1);

    // a type the court table lacks opens its lookup; cancelling keeps the typed code
    clica(t.btnIncluir());
    digita(t.edit(QStringLiteral("TIPO")), QStringLiteral("7"));
    Q_EMIT t.edit(QStringLiteral("TIPO"))->editingFinished();
    EXPECT_EQ(internas, QStringList{QStringLiteral("T.I. TIPO RESPONSÁVEL")});
    EXPECT_EQ(t.dataSet()->value(QStringLiteral("TIPO")).toString(), QStringLiteral("7"));
}

TEST_F(RemRespTest, SaldoDividaComNomesEntreAspas)
{
    MensagemRecorder rec;
    TFrmRespDiv t(cadeias->cds(QStringLiteral("CdsRespDiv")), *conn);
    t.show();
    clica(t.btnIncluir());
    const std::pair<const char*, const char*> passos[]
        = {{"CODATIV", "5"}, {"DATASALDO", "31122025"}, {"ORIGEM_DIVIDA", "EMPRESTIMO CONSIGNADO"}, {"VALOR", "3200,50"}};
    const char* mensagens[] = {"Campo \"Resp.Ativ.\" Obrigatório!!!", "Campo \"Data Saldo\" Obrigatório!!!",
                               "Campo \"Origem da Dívida\" Obrigatório!!!", "Campo \"Valor\" Obrigatório!!!"};
    for (int i = 0; i < 4; ++i) {
        clica(t.btnConfirma());
        EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(mensagens[i]));
        digita(t.edit(QLatin1String(passos[i].first)), QLatin1String(passos[i].second));
    }
    Q_EMIT t.edit(QStringLiteral("CODATIV"))->editingFinished();
    EXPECT_TRUE(pedidos.isEmpty()); // period 5 exists
    clica(t.btnConfirma());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    EXPECT_EQ(valor(QStringLiteral("SELECT VALOR FROM ZOVEV_RESPDIV WHERE CODATIV = 5")).toDecimal().toString(2),
              QStringLiteral("3200.50"));

    clica(t.btnIncluir());
    digita(t.edit(QStringLiteral("CODATIV")), QStringLiteral("9"));
    Q_EMIT t.edit(QStringLiteral("CODATIV"))->editingFinished();
    ASSERT_EQ(pedidos.size(), 1); // no period 9: the period lookup opens
    EXPECT_EQ(pedidos.first().titulo, QStringLiteral("Pesquisa Responsável Período Atividade"));
}

} // namespace teste_frmremresp
