// The criteria of a layout file in the observation window: the editable display of every
// exercise (through the 2019-2020 module) and the yearly modules' read-only tables.
#include "annexes/ui/uobservacoes.h"

#include "support/mensagensteste.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/criterios.h"
#include "generation/y2020/dmarqs2020.h"
#include "platform/fb/statement.h"
#include "support/bancofbteste.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_criteriosjanela {

namespace {

// What the window showed: filled as the program fills it, read before it would be shown.
struct TVisto
{
    // opcao is the file name in the editable display and empty in the read-only one.
    QString titulo, texto, opcao;
    bool alterar = false;
};

// Stands in for the real window opener: each request builds a TFrmObservacoes, fills it with
// PreencherCriterios and records it in vistos without showing it. A test drives the window through
// aoMostrar and checks the stored text through ajuda.
class CriteriosJanela : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        base = std::make_unique<TBaseGeracaoFb>(*att);
        criterios::InstalarJanela([this](const criterios::TJanela& j) {
            TFrmObservacoes janela(nullptr, j.base);
            PreencherCriterios(janela, j);
            // Recorded before aoMostrar runs, so vistos keeps the text as it was filled and not
            // what the test types afterwards. The window is never shown, so isVisible would be
            // false for its button; isVisibleTo tells whether the button would appear along with
            // the window.
            vistos.append({janela.LbTitulo->text(), janela.MmObservacoes->toPlainText(), janela.Opcao,
                           janela.Button2->isVisibleTo(&janela)});
            if (aoMostrar)
                aoMostrar(janela);
        });
    }
    // The installed function captures this fixture, so it is taken out before the fixture is
    // destroyed.
    void TearDown() override { criterios::InstalarJanela({}); }

    // Reads the stored text in a transaction of its own. No value means that there is no row for
    // the file; a row with a null text gives an empty string instead.
    std::optional<QString> ajuda(const QString& arquivo)
    {
        fb::Transaction tr(*att);
        fb::Statement st(tr, QStringLiteral("SELECT AJUDA FROM TCE_AJUDA WHERE UF = 'MT' AND TIPO = '' AND ARQUIVO = ?"));
        st.bind(0, fb::Value(arquivo));
        st.execute();
        if (!st.fetch())
            return std::nullopt;
        return st.value(0).toStringOrEmpty();
    }

    // The declaration order matters: members are destroyed in reverse, so base goes before the
    // attachment it uses, and the attachment before the temporary database.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TBaseGeracaoFb> base;
    QList<TVisto> vistos;
    std::function<void(TFrmObservacoes&)> aoMostrar;
};

const QString kParalisacao = QStringLiteral("- No cadastro de contrato, certifique de haver a DATA DE ANULAÇÃO preenchida, e "
                                            "se está no período da geração da carga");

} // namespace

TEST_F(CriteriosJanela, ModuloDe2020MostraEditavelEAlterarGravaNoArquivo)
{
    TDmArqs_2020 modulo(TAmbienteGeracao{});
    MensagemRecorder rec;
    aoMostrar = [&](TFrmObservacoes& janela) {
        // the user rewrites the text and saves it with the window's own button
        janela.MmObservacoes->setPlainText(QStringLiteral("- Regra da casa;\n- Segunda linha;"));
        // click() runs the button's handler before it returns, so the Yes answer has to be waiting
        // beforehand.
        rec.responde(MsgResultado::Sim);
        janela.Button2->click();
    };
    modulo.DemonstrarCriterio(QStringLiteral("AGENCIA.XML"), base.get());
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_EQ(vistos.at(0).titulo, QStringLiteral("Critérios para AGENCIA.XML"));
    EXPECT_EQ(vistos.at(0).texto,
              QStringLiteral("- Critério conforme cadastro em Lançamento Manual > 23-Agência Bancária;\n\n"
                             "- A DATA de CADASTRO deve corresponder ao período da geração da carga envolvida."));
    EXPECT_EQ(vistos.at(0).opcao, QStringLiteral("AGENCIA.XML"));
    EXPECT_TRUE(vistos.at(0).alterar);
    // The edit works with LF and the table keeps CR LF, so the one line break typed above is
    // stored as \r\n and comes back as \n in the next display. As ajuda reads in another
    // transaction, finding the text also shows that the save was committed.
    EXPECT_EQ(ajuda(QStringLiteral("AGENCIA.XML")), QStringLiteral("- Regra da casa;\r\n- Segunda linha;"));

    // the next display shows the saved text
    aoMostrar = nullptr;
    // With the hook cleared this second display is only recorded, not edited again.
    modulo.DemonstrarCriterio(QStringLiteral("AGENCIA.XML"), base.get());
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_EQ(vistos.at(1).texto, QStringLiteral("- Regra da casa;\n- Segunda linha;"));
}

TEST_F(CriteriosJanela, ModuloDe2020SemBaseNemTabelaNaoAbreJanela)
{
    TDmArqs_2020 semBase(TAmbienteGeracao{});
    // No base is given, so there is nowhere to read the criteria from, although the table still
    // exists at this point.
    EXPECT_ANY_THROW(semBase.DemonstrarCriterio(QStringLiteral("AGENCIA.XML")));
    // The drop is committed in its own transaction before the next call, which then has a base but
    // no table.
    fb::Transaction tr(*att);
    tr.execute(QStringLiteral("DROP TABLE TCE_AJUDA"));
    tr.commit();
    EXPECT_ANY_THROW(semBase.DemonstrarCriterio(QStringLiteral("AGENCIA.XML"), base.get()));
    // Both calls must fail before they reach the installed window function, else an entry would be
    // here.
    EXPECT_TRUE(vistos.isEmpty());
}

TEST_F(CriteriosJanela, ModulosAnuaisSomenteLeituraSemTocarATabela)
{
    // A null texto stands for a file without criteria in that year: the window must still open,
    // with its title and an empty text. The same file can differ by year, as
    // CADASTRO_GERAL_SOCIO.XML has one line in 2021 and two in 2022.
    const struct
    {
        int ano;
        const char* arquivo;
        QString texto;
    } casos[] = {
        {2021, "CADASTRO_GERAL_SOCIO.XML", QStringLiteral("- Certifique de sócio registrado no cadastro do fornecedor;")},
        {2022, "CADASTRO_GERAL_SOCIO.XML",
         QStringLiteral("- Certifique de sócio registrado no cadastro do fornecedor;\n"
                        "- Em Quelmar MT > Configurações > Cad.Geral, o codigo do sócio deve constar = N (Não Enviado)")},
        {2023, "PARALISACAO_RESCISAO_CONTRATO.XML", kParalisacao},
        {2022, "PARALISACAO_RESCISAO_CONTRATO.XML", kParalisacao},
        {2023, "EMPENHO.XML", QStringLiteral("- Verifique se a Data de Emissão do Empenho está no período da geração;")},
        {2021, "AGENCIA.XML", QString()},
        {2022, "LEI.XML", QString()},
        {2022, "programa.xml", QString()},
        {2023, "ALTERACAO_LOA.XML", QString()},
    };
    for (const auto& c : casos) {
        // Emptied for each case so that a size of 1 and at(0) speak of this case alone.
        vistos.clear();
        const QString a = QString::fromUtf8(c.arquivo);
        criterios::DemonstrarDoAno(c.ano, a);
        ASSERT_EQ(vistos.size(), 1) << c.arquivo;
        EXPECT_EQ(vistos.at(0).titulo, QStringLiteral("Critérios para ") + a);
        EXPECT_EQ(vistos.at(0).texto, c.texto) << c.ano << " " << c.arquivo;
        EXPECT_TRUE(vistos.at(0).opcao.isEmpty());
        EXPECT_FALSE(vistos.at(0).alterar) << c.arquivo;
    }
    vistos.clear();
    criterios::DemonstrarDoAno(2022, QStringLiteral("PROGRAMA.XML"));
    ASSERT_EQ(vistos.size(), 1);
    // Seven lines, that is six line breaks. The lower-case programa.xml of the same year gave an
    // empty text above, so the look-up by file name is case-sensitive.
    EXPECT_EQ(vistos.at(0).texto.split(u'\n').size(), 7);
    // Showing the yearly criteria must not leave a row in TCE_AJUDA, neither for a file shown once
    // nor for one shown in two years.
    EXPECT_FALSE(ajuda(QStringLiteral("PROGRAMA.XML")).has_value());
    EXPECT_FALSE(ajuda(QStringLiteral("CADASTRO_GERAL_SOCIO.XML")).has_value());
}

} // namespace teste_criteriosjanela
