// What a bound edit may hold: amounts as the user writes them, months 01 to 12 or the screen's
// special value, years of four digits; a text that breaks its rule is named by the label of its
// row, a stored value shown unchanged passes, and a floating-point value is shown with its
// shortest digits and a decimal comma.
#include "app/ui/cadastro/valoresdigitados.h"

#include "app/dataset/clientdataset.h"
#include "app/ui/cadastro/vinculocampos.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_valoresdigitados {

using namespace orvek;

TEST(NumeroDigitado, AsFormasQueOUsuarioEscreveEAsQueNaoSaoNumero)
{
    const struct
    {
        const char* texto;
        std::optional<double> numero;
    } casos[] = {
        {"1.234,56", 1234.56},   {"1234,5", 1234.5},        {"-3", -3.0},
        {"4215.12", 4215.12},    {"0,0982", 0.0982},        {" 12,30 ", 12.3},
        {"1a2,3", std::nullopt}, {"1a2b3", std::nullopt},   {"12,", std::nullopt},
        {"1.2.3", std::nullopt}, {"12.34,5", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : casos) {
        const std::optional<double> n = entry::NumeroDigitado(QLatin1String(c.texto));
        ASSERT_EQ(n.has_value(), c.numero.has_value()) << c.texto;
        if (n) {
            EXPECT_DOUBLE_EQ(*n, *c.numero) << c.texto;
        }
    }
}

class ValoresDoCadastro : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app::DsField mes;
        mes.name = QStringLiteral("MES");
        mes.type = fb::SqlType::VarChar;
        mes.size = 2;
        app::DsField ano = mes;
        ano.name = QStringLiteral("ANO");
        ano.size = 4;
        app::DsField valor;
        valor.name = QStringLiteral("VALOR");
        valor.type = fb::SqlType::Numeric;
        valor.scale = 2;
        app::DsField taxa;
        taxa.name = QStringLiteral("TAXA");
        taxa.type = fb::SqlType::Double;
        cds.createDataSet({mes, ano, valor, taxa});
        vinculo = std::make_unique<entry::VinculoCampos>(cds);
        auto* form = new QFormLayout(&tela);
        for (auto [ed, campo, rotulo] : {std::tuple{&edMes, "MES", "Mês:"}, std::tuple{&edAno, "ANO", "Ano"},
                                         std::tuple{&edValor, "VALOR", "Valor"}, std::tuple{&edTaxa, "TAXA", "Taxa"}}) {
            *ed = new QLineEdit(&tela);
            vinculo->texto(*ed, QLatin1String(campo));
            form->addRow(QString::fromUtf8(rotulo), *ed);
        }
        entry::DefineRegraValor(edMes, entry::RegraValor::Mes, {QStringLiteral("99")});
        entry::DefineRegraValor(edAno, entry::RegraValor::Ano);
        tela.show();
    }
    void TearDown() override { vinculo.reset(); }

    app::TClientDataSet cds{QStringLiteral("CdsTeste")};
    std::unique_ptr<entry::VinculoCampos> vinculo;
    QWidget tela;
    QLineEdit* edMes = nullptr;
    QLineEdit* edAno = nullptr;
    QLineEdit* edValor = nullptr;
    QLineEdit* edTaxa = nullptr;
};

TEST_F(ValoresDoCadastro, OTextoQueQuebraSuaRegraERecusadoPeloRotulo)
{
    const struct
    {
        QLineEdit* ed;
        const char* texto;
        const char* recusa; // "" when taken
    } casos[] = {
        {edMes, "13", "Campo Mês: 13 não é um mês de 01 a 12!!!"},
        {edMes, "00", "Campo Mês: 00 não é um mês de 01 a 12!!!"},
        {edMes, "7", ""},
        {edMes, "12", ""},
        {edMes, "99", ""},
        {edAno, "226", "Campo Ano: 226 não é um ano de quatro dígitos!!!"},
        {edAno, "ab26", "Campo Ano: ab26 não é um ano de quatro dígitos!!!"},
        {edAno, "2026", ""},
        {edValor, "1a2,3", "Campo Valor: 1a2,3 não é um número válido!!!"},
        {edValor, "1.234,56", ""},
        {edTaxa, "1,6x", "Campo Taxa: 1,6x não é um número válido!!!"},
    };
    cds.append();
    for (const auto& c : casos) {
        QLineEdit* ed = c.ed;
        ed->setText(QLatin1String(c.texto));
        const std::optional<QString> r = entry::ValorDigitadoRecusado(&tela, cds, true);
        EXPECT_EQ(r.value_or(QString()).toStdString(), std::string(c.recusa)) << c.texto;
        ed->clear();
    }
}

TEST_F(ValoresDoCadastro, OValorGuardadoMostradoSemMudarPassaEOFlutuanteApareceComVirgula)
{
    cds.append();
    cds.setValue(QStringLiteral("MES"), fb::Value(QStringLiteral("13")));
    cds.setValue(QStringLiteral("TAXA"), fb::Value(4215.1234567891));
    cds.post();
    cds.edit();
    vinculo->atualiza();
    EXPECT_EQ(edMes->text(), QStringLiteral("13"));
    EXPECT_EQ(edTaxa->text(), QStringLiteral("4215,1234567891"));
    // a row kept before the rule saves unchanged; the same text typed anew on a new row does not
    EXPECT_EQ(entry::ValorDigitadoRecusado(&tela, cds, false), std::nullopt);
    cds.cancel();
    cds.append();
    vinculo->atualiza();
    edMes->setText(QStringLiteral("13"));
    EXPECT_EQ(entry::ValorDigitadoRecusado(&tela, cds, false).value_or(QString()),
              QStringLiteral("Campo Mês: 13 não é um mês de 01 a 12!"));
}

// The kind a box bound without a declaration takes from its column: the type gives amounts and
// whole numbers, and only a column shaped as a year or a month is one by its name.
TEST(RegraDaColuna, OTipoENomeDaColunaDaoOTipoDaCaixa)
{
    using entry::RegraValor;
    using fb::SqlType;
    const struct
    {
        const char* nome;
        SqlType tipo;
        int tamanho;
        RegraValor regra;
    } casos[] = {
        {"ANO", SqlType::VarChar, 4, RegraValor::Ano},
        {"EXERCICIO", SqlType::Integer, 0, RegraValor::Ano},
        {"ANOLEI", SqlType::VarChar, 4, RegraValor::Ano},
        {"LEI_ANO", SqlType::VarChar, 4, RegraValor::Ano},
        {"ANO_CONTRATO", SqlType::Integer, 0, RegraValor::Ano},
        {"DECR_ANOALT", SqlType::VarChar, 4, RegraValor::Ano},
        {"MES", SqlType::VarChar, 2, RegraValor::Mes},
        {"MES", SqlType::Integer, 0, RegraValor::Mes},
        // an amount or a count of the year, a longer text or a number named otherwise is no year
        {"VALOR_ANO", SqlType::Numeric, 0, RegraValor::Valor},
        {"NEMPG_ANO_ANT", SqlType::Integer, 0, RegraValor::Inteiro},
        {"ANO1_FINAL", SqlType::Numeric, 0, RegraValor::Valor},
        {"ANO", SqlType::VarChar, 10, RegraValor::Texto},
        {"MESANO", SqlType::VarChar, 7, RegraValor::Texto},
        {"PLANO", SqlType::VarChar, 4, RegraValor::Texto},
        {"QTDCOMPRA", SqlType::Integer, 0, RegraValor::Inteiro},
        {"TAXA", SqlType::Double, 0, RegraValor::Valor},
        {"NOME", SqlType::VarChar, 60, RegraValor::Texto},
    };
    for (const auto& c : casos) {
        app::DsField f;
        f.name = QLatin1String(c.nome);
        f.type = c.tipo;
        f.size = c.tamanho;
        f.scale = c.tipo == SqlType::Numeric ? 2 : 0;
        EXPECT_EQ(int(entry::RegraDaColuna(f)), int(c.regra)) << c.nome << "/" << c.tamanho;
    }
}

// A masked box counts as filled only when every position of its mask is, optional ones too;
// an empty one is no box filled in part.
TEST(MascaraCompleta, CadaPosicaoPreenchidaOuNenhuma)
{
    const struct
    {
        const char* mascara;
        const char* digitado;
        bool completa;
    } casos[] = {
        {"99/9999;_", "03", false},          {"99/9999;_", "032026", true}, {"99/9999;_", "", true},
        {"00/0000;_", "03", false},          {"000;_", "001", true},        {"9999.99.9.9.99.99.99.99;_", "1112", false},
        {"00000/0000;_", "000452026", true},
    };
    for (const auto& c : casos) {
        QLineEdit ed;
        ed.setInputMask(QLatin1String(c.mascara));
        ed.setFocus();
        ed.setCursorPosition(0);
        QTest::keyClicks(&ed, QLatin1String(c.digitado));
        EXPECT_EQ(entry::MascaraCompleta(ed), c.completa)
            << c.mascara << " " << c.digitado << " -> " << ed.displayText().toStdString();
    }
}

// A masked box writes its field only filled to its mask; filled in part it empties the field and
// is named for it, and emptied it empties the field, never leaving the mask's separators in it.
TEST(CaixaComMascara, SoPreenchidaEscreveSeuCampo)
{
    app::DsField f;
    f.name = QStringLiteral("MESANO");
    f.type = fb::SqlType::VarChar;
    f.size = 7;
    app::TClientDataSet cds(QStringLiteral("CdsMascara"));
    cds.createDataSet({f});
    entry::VinculoCampos v(cds);
    QWidget tela;
    auto* ed = new QLineEdit(&tela);
    ed->setInputMask(QStringLiteral("00/0000;_"));
    v.texto(ed, QStringLiteral("MESANO"));
    tela.show();
    cds.append();
    const struct
    {
        const char* digitado;
        const char* campo; // "-": empty
        bool incompleta;
    } casos[] = {{"032026", "03/2026", false}, {"03", "-", true}, {"", "-", false}};
    for (const auto& c : casos) {
        ed->setFocus();
        ed->selectAll();
        QTest::keyClick(ed, Qt::Key_Delete);
        ed->setCursorPosition(0);
        QTest::keyClicks(ed, QLatin1String(c.digitado));
        const fb::Value valor = cds.value(QStringLiteral("MESANO"));
        EXPECT_EQ(valor.isNull() ? QStringLiteral("-") : valor.toString(), QLatin1String(c.campo)) << c.digitado;
        EXPECT_EQ(v.mascaraIncompleta() == ed, c.incompleta) << c.digitado;
    }
}

} // namespace teste_valoresdigitados
