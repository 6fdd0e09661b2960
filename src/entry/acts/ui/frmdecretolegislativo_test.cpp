// The legislative decree screen: the checks in order over the main data module's chain, the
// codes stored from the drop-downs, and the entity lookup when the typed entity is unknown.
#include "entry/acts/ui/frmdecretolegislativo.h"
#include "support/basecadastroteste.h"

#include "app/dataset/cadeias.h"

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmdecretolegislativo {

using namespace orvek::app;
using namespace orvek::entry;

class DecLegTest : public BaseCadastro
{
protected:
    void SetUp() override
    {
        BaseCadastro::SetUp();
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
    }
    void TearDown() override
    {
        cadeias.reset();
        BaseCadastro::TearDown();
    }
    std::unique_ptr<CadeiasTDM> cadeias;
};

TEST_F(DecLegTest, ChecksInOrderThenSavesTheCodes)
{
    exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 1, 'Prefeitura')"));
    MensagemRecorder rec;
    TFrmDecretoLegislativo t(cadeias->cds(QStringLiteral("CdsDecLeg")), *conn);
    t.show();
    auto ed = [&](const char* c) { return qobject_cast<QLineEdit*>(t.controle(QLatin1String(c))); };
    auto cb = [&](const char* c) { return qobject_cast<QComboBox*>(t.controle(QLatin1String(c))); };
    clica(t.btnIncluir());
    // each step fills the field the previous message asked for
    struct Passo
    {
        const char* mensagem;
        std::function<void()> preenche;
    };
    const Passo passos[] = {
        {"Campo Entidade Obrigatório!!!", [&] { digita(ed("ENTIDADE"), QStringLiteral("1")); }},
        {"Campo Tipo de Decisão Obrigatório!!!", [&] { escolhe(cb("COD_DECISAO"), 1); }},
        {"Campo Julgamento Obrigatório!!!", [&] { escolhe(cb("COD_JULGAMENTO"), 0); }},
        {"Campo Exercicio Obrigatório!!!", [&] { digita(ed("ANO"), QStringLiteral("2024")); }},
        {"Campo Data Obrigatório!!!", [&] { digita(ed("DATA"), QStringLiteral("10062025")); }},
    };
    for (const Passo& p : passos) {
        rec.limpa();
        clica(t.btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1) << p.mensagem;
        EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(p.mensagem));
        p.preenche();
    }
    rec.limpa();
    clica(t.btnConfirma());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_DECRETO_LEGISLATIVO WHERE ENTIDADE = 1 AND COD_DECISAO = 2 "
                                   "AND COD_JULGAMENTO = 1 AND ANO = '2024' AND DATA = '2025-06-10'")),
              1);
    EXPECT_TRUE(pedidos.isEmpty()); // entity 1 exists: no lookup
}

TEST_F(DecLegTest, AnUnknownEntityOpensTheLookup)
{
    resposta = QHash<QString, fb::Value>{{QStringLiteral("EMPRESA"), fb::Value(3)}};
    TFrmDecretoLegislativo t(cadeias->cds(QStringLiteral("CdsDecLeg")), *conn);
    t.show();
    clica(t.btnIncluir());
    auto* ent = qobject_cast<QLineEdit*>(t.controle(QStringLiteral("ENTIDADE")));
    digita(ent, QStringLiteral("9"));
    Q_EMIT ent->editingFinished();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.first().sql, QStringLiteral("SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA"));
    EXPECT_EQ(t.dataSet()->value(QStringLiteral("ENTIDADE")).toInt64(), 3);
}

} // namespace teste_frmdecretolegislativo
