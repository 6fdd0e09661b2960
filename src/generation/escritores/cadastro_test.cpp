// The general registry of the 2026 layout: the phone and municipality rules as
// tables of cases, the March suppliers end to end on a real database (golden
// written by hand, findings of each supplier, the municipality table missing)
// and the immediate-send load's suppliers and partners.
#include "support/ambienteteste.h"
#include "support/familiafixturademoteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/escritores/cadastro.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/script.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_cadastro {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/empenho/cadastro/");

using familiabase::Ler;

TEST(CadastroGeralRegras, PhonesAndMunicipalities)
{
    // The 2026 rule, and the one without the dash's mask (the 2024 layout and older).
    const struct
    {
        const char* numero;
        const char* esperado;
        const char* semHifen;
    } fones[] = {
        {"65 3321-1234", "(65)3321-1234", "(65)3321-1234"},   // no parenthesis: punctuated
        {"(65) 3321-1234", "(65)3321-1234", "(65)3321-1234"}, // punctuated: blanks removed
        {"6533211234", "(65)3321-1234", "(65)3321-1234"},
        {"65999887766", "(65)99988-7766", "(65)99988-7766"},  // mobile
        {"(65)99988 7766", "(65)999887766", "(65)999887766"}, // has "(" and no "-" before the last four
        {"3321-1234", "(00)3321-1234", "(00)3321-1234"},      // no parenthesis: punctuated from its digits
        // "(" and the fourth character from the end a "-": punctuated from its nine digits, or kept
        {"(65) 3321-123", "(06)5332-1123", "(65)3321-123"},
        {"(65)99988-776", "(65)9998-8776", "(65)99988-776"},
        {"", "", ""},
        {"12", "(00)0000-0012", "(00)0000-0012"},
    };
    for (const auto& c : fones) {
        EXPECT_EQ(TelefoneCadastro(QString::fromLatin1(c.numero)).toStdString(), c.esperado) << c.numero;
        EXPECT_EQ(TelefoneCadastro(QString::fromLatin1(c.numero), false).toStdString(), c.semHifen) << c.numero;
    }
    const struct
    {
        const char* codigo;
        const char* esperado;
    } municipios[] = {{"510452", "510002"}, {"510454", "510001"}, {" 510340 ", "510340"}, {"5104520", "5104520"}, {"", ""}};
    for (const auto& c : municipios)
        EXPECT_EQ(MunicipioCadastro(QString::fromLatin1(c.codigo)).toStdString(), c.esperado) << c.codigo;
    // Without the second replacement 510454 stays; 510452 is still 510002.
    EXPECT_EQ(MunicipioCadastro(QStringLiteral("510454"), false).toStdString(), "510454");
    EXPECT_EQ(MunicipioCadastro(QStringLiteral("510452"), false).toStdString(), "510002");
}

class CadastroGeral2026 : public familiabase::FamiliaComFixtura
{
protected:
    void SetUp() override { carregarFixtura(Pasta, {"cadastro.sql"}); }

    void rodar(const char* nome, const QString& tipo, const QStringList& arquivos)
    {
        const bool imediato = tipo == TiposCarga::EnvioImediato;
        fbtest::PedidoGeracao p{tipo, QStringLiteral("1"), imediato ? QStringLiteral("00") : QStringLiteral("03"), arquivos};
        if (imediato)
            p.valores.insert(QStringLiteral("DTEMP"), QStringLiteral("10.03.2026"));
        rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(), QString::fromLatin1(nome));
    }

    // The suppliers' identifications in the last run's CADASTRO_GERAL.XML, in file order.
    std::string identificacoesDoCadastro() const
    {
        const QString geral = QString::fromUtf8(rodada.arquivo(QStringLiteral("CADASTRO_GERAL.XML")));
        QStringList identificacoes;
        static const QRegularExpression id(QStringLiteral("<ROW CG_Identificacao=\"([^\"]*)\""));
        for (auto it = id.globalMatch(geral); it.hasNext();)
            identificacoes << it.next().captured(1);
        return identificacoes.join(QLatin1Char(' ')).toStdString();
    }

    void compararGabarito(const char* subpasta, const QString& arquivo)
    {
        SCOPED_TRACE(arquivo.toStdString());
        const QByteArray gabarito = Ler(Pasta + QString::fromLatin1(subpasta) + QLatin1Char('/') + arquivo);
        ASSERT_FALSE(gabarito.isEmpty());
        EXPECT_EQ(rodada.arquivo(arquivo).toStdString(), gabarito.toStdString());
        const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(rodada.saida + arquivo);
        EXPECT_TRUE(l.ok) << l.erro.toStdString();
        EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(gabarito.count("<ROW ")))) << l.saida.toStdString();
    }
};

TEST_F(CadastroGeral2026, MarchWritesTheGoldenFileWithTheFindingsOfEachSupplier)
{
    rodar("marco", TiposCarga::CargaMensal, {QStringLiteral("CADASTRO_GERAL")});
    const QString e = QStringLiteral("|E|CADASTRO_GERAL|");
    const QStringList esperados
        = {"CADASTRO_GERAL.00002" + e + "2|CPF do Fornecedor n.º 2 Inválido",
           "CADASTRO_GERAL.00014" + e + "2|CEP da Cidade do Fornecedor n.º 2 inválido (7800000)",
           "CADASTRO_GERAL.00003" + e + "4|CNPJ do Fornecedor n.º 4 Inválido",
           "CADASTRO_GERAL.00007" + e + "4|Nome do Fornecedor n.º 4 não pode ser vazio",
           "CADASTRO_GERAL.00008" + e + "4|Endereço do Fornecedor n.º 4 não pode ser vazio",
           "CADASTRO_GERAL.00009" + e + "4|Bairro do Endereço do Fornecedor n.º 4 não pode ser vazio",
           "CADASTRO_GERAL.00010" + e + "4|Cidade do Fornecedor n.º 4 não pode ser vazio",
           "CADASTRO_GERAL.00011" + e + "4|Código do Municipio do Fornecedor n.º 4 não pode ser vazio",
           "CADASTRO_GERAL.00013" + e + "4|CEP da Cidade do Fornecedor n.º 4 não pode ser vazio",
           "CADASTRO_GERAL.00015" + e + "4|UF da Cidade do Fornecedor n.º 4 não pode ser vazio",
           "CADASTRO_GERAL.00016" + e + "4|Telefone do Fornecedor n.º 4 não pode ser vazio",
           "CADASTRO_GERAL.00001" + e + "5|CPF/CNPJ do Fornecedor n.º 5 não pode ser vazio",
           "CADASTRO_GERAL.00005" + e + "5|Tipo do Fornecedor n.º 5 Inválido",
           "CADASTRO_GERAL.00012" + e
               + "5|O Código do Municipio \"CUIABA\" do Fornecedor n.º \"5\" é inválido. Código Inválido => \"999999\"",
           "CADASTRO_GERAL.00016" + e + "5|Telefone do Fornecedor n.º 5 não pode ser vazio",
           "CADASTRO_GERAL.00004" + e + "6|CPF/CNPJ do Fornecedor n.º 6 Inválido",
           "CADASTRO_GERAL.00005" + e + "6|Tipo do Fornecedor n.º 6 Inválido"};
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());
    QStringList titulos;
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro == QLatin1String("CADASTRO_GERAL.00005") && r.linha == 5)
            titulos << r.descricao + QLatin1Char('|') + r.solucao;
    EXPECT_EQ(titulos.join(QLatin1Char('\n')).toStdString(),
              "Tipo do Fornecedor|Módulo Dadire > Cadastros Auxiliares > 3 - Fornecedores - Informar(1 para Pessoa "
              "Juridica ou 2 para Pessoa Fisica)");
    compararGabarito("marco", QStringLiteral("CADASTRO_GERAL.XML"));
}

// Supplier 1 registered a second time under its code with the same data: March's golden
// holds, the supplier once.
TEST_F(CadastroGeral2026, ASupplierRegisteredTwiceWithTheSameDataIsSentOnce)
{
    executar(QStringLiteral(
        "INSERT INTO DESFOR (DB, CODIF, INSMF, CODTIP, NACIONALIDADE, NOME, ENDER, NUMERO, BAIRRO, CEPCI, CODCIDADE, UF, "
        "CEP, TELEF, CELULAR, EMAIL, DTCAD) SELECT DB, CODIF, INSMF, CODTIP, NACIONALIDADE, NOME, ENDER, NUMERO, BAIRRO, "
        "CEPCI, CODCIDADE, UF, CEP, TELEF, CELULAR, EMAIL, DTCAD FROM DESFOR WHERE DB = 3 AND CODIF = 1"));
    rodar("duplicado", TiposCarga::CargaMensal, {QStringLiteral("CADASTRO_GERAL")});
    compararGabarito("marco", QStringLiteral("CADASTRO_GERAL.XML"));
}

// Without the court's municipality table the run says so once and writes the
// suppliers without that check.
TEST_F(CadastroGeral2026, WithoutTheMunicipalityTableTheCheckIsSkipped)
{
    QTemporaryDir vazia;
    rodada.ambiente.pathAplic = vazia.path() + QLatin1Char('/');
    rodar("semtabela", TiposCarga::CargaMensal, {QStringLiteral("CADASTRO_GERAL")});
    const QStringList achados = rodada.achados();
    ASSERT_FALSE(achados.isEmpty());
    EXPECT_TRUE(achados.first().startsWith(QStringLiteral(
        "CADASTRO_GERAL.0000|A|CADASTRO_GERAL|0|Falha ao carregar/arquivo não encontrado: \"MUNICIPIO.XML\", erro: \"")))
        << achados.first().toStdString();
    EXPECT_TRUE(achados.first().endsWith(QLatin1Char('"')));
    EXPECT_TRUE(achados.filter(QStringLiteral("CADASTRO_GERAL.00012")).isEmpty());
    EXPECT_EQ(rodada.arquivo(QStringLiteral("CADASTRO_GERAL.XML")), Ler(Pasta + QStringLiteral("marco/CADASTRO_GERAL.XML")));
}

// The immediate-send load: the bidders, the minute's managing organ and the
// released quotations of the day's bids not yet sent, then their partners with the
// court's rule ER011; the board date is day/month/year whatever the locale.
TEST_F(CadastroGeral2026, ImmediateSendWritesTheBiddersAndTheirPartners)
{
    {
        const fbtest::LocalPadraoTeste ingles(QLocale(QLocale::English, QLocale::UnitedStates));
        rodar("imediato", TiposCarga::EnvioImediato,
              {QStringLiteral("CADASTRO_GERAL"), QStringLiteral("CADASTRO_GERAL_SOCIO")});
    }

    EXPECT_EQ(identificacoesDoCadastro(),
              "20.000.000/0001-20 21.000.000/0001-21 22.000.000/0001-22 40.000.000/0001-40 41.000.000/0001-41");

    QStringList socios = rodada.achados().filter(QStringLiteral("CADASTRO_GERAL_SOCIO."));
    const QStringList esperados
        = {"CADASTRO_GERAL_SOCIO.00007|E|CADASTRO_GERAL_SOCIO|0|Obrigatório informar Sócios  (Fornec: 21) ",
           "CADASTRO_GERAL_SOCIO.00006|E|CADASTRO_GERAL_SOCIO|0|Obrigatório informar Sócios  (Fornec: 22) ",
           // the already-sent partner under its row of the first pass
           "CADASTRO_GERAL_SOCIO.00004|E|CADASTRO_GERAL_SOCIO|1|Fornecedor ou Sócio já enviado ao TCE (Fornec: 20) ou "
           "(Sócio: 33)",
           "CADASTRO_GERAL_SOCIO.00002|E|CADASTRO_GERAL_SOCIO|3|CPF/CNPJ do Fornecedor (Código: 32) não pode ser vazio",
           "CADASTRO_GERAL_SOCIO.00003|E|CADASTRO_GERAL_SOCIO|3|Nome do Fornecedor (Código: 32) não pode ser vazio",
           "CADASTRO_GERAL_SOCIO.00005|E|CADASTRO_GERAL_SOCIO|3|Para o APLIC, conforme validação ER011, para o Fornecedor "
           "(Código: 21) é necessário informar pelo menos DOIS sócios, quando o Tipo da Empresa é LTDA"};
    EXPECT_EQ(socios.join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());
    compararGabarito("imediato", QStringLiteral("CADASTRO_GERAL_SOCIO.XML"));
}

// The quoting suppliers are those of the bid's price surveys (CADORC.NUMLIC) that were
// released on the survey itself: 43 quotes in a released survey of bid 50 that no item
// names and whose own quotation row carries no flag; 44 in a survey of bid 50 not released,
// whatever its quotation row says; 45 in a released survey of bid 51, already sent.
TEST_F(CadastroGeral2026, TheQuotingSuppliersAreThoseOfTheBidsReleasedSurveys)
{
    executar(QStringLiteral("INSERT INTO CADORC (ID_CADORC, DB, EMPRESA, NUMORC, NUMLIC, LIBERADO_TELA) "
                            "VALUES (72, 3, 1, '000009/2026', 50, 'L')"));
    executar(QStringLiteral("INSERT INTO CADORC (ID_CADORC, DB, EMPRESA, NUMORC, NUMLIC, LIBERADO_TELA) "
                            "VALUES (73, 3, 1, '000010/2026', 50, NULL)"));
    executar(QStringLiteral("INSERT INTO CADORC (ID_CADORC, DB, EMPRESA, NUMORC, NUMLIC, LIBERADO_TELA) "
                            "VALUES (74, 3, 1, '000011/2026', 51, 'L')"));
    executar(QStringLiteral("INSERT INTO FCADORC (DB, ID_CADORC, CODIF, LIBERADO_TELA) VALUES (3, 72, 43, NULL)"));
    executar(QStringLiteral("INSERT INTO FCADORC (DB, ID_CADORC, CODIF, LIBERADO_TELA) VALUES (3, 73, 44, 'L')"));
    executar(QStringLiteral("INSERT INTO FCADORC (DB, ID_CADORC, CODIF, LIBERADO_TELA) VALUES (3, 74, 45, 'L')"));
    for (const char* codigo : {"43", "44", "45"})
        executar(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, INSMF, NOME, DTCAD) VALUES (3, ") + QLatin1String(codigo)
                 + QStringLiteral(", '") + QLatin1String(codigo) + QStringLiteral("000000000143', 'COTANTE', '2026-01-05')"));
    rodar("cotacoes", TiposCarga::EnvioImediato, {QStringLiteral("CADASTRO_GERAL")});

    EXPECT_EQ(identificacoesDoCadastro(),
              "20.000.000/0001-20 21.000.000/0001-21 22.000.000/0001-22 40.000.000/0001-40 41.000.000/0001-41 "
              "43.000.000/0001-43");
}

// Partner 30 and the bidder 20 each registered a second time under their code with the same
// tax number and name: each partnership is still sent once, the golden's three records.
TEST_F(CadastroGeral2026, APartnerOrFirmRegisteredTwiceIsSentOnce)
{
    executar(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, INSMF, NOME, DTCAD) "
                            "VALUES (3, 30, '12345678909', 'SOCIO UM', '2026-01-05')"));
    executar(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, INSMF, NOME, CODTIP, TIPO_EMPRESA_TCE, DTCAD) "
                            "SELECT DB, CODIF, INSMF, NOME, CODTIP, TIPO_EMPRESA_TCE, DTCAD FROM DESFOR "
                            "WHERE DB = 3 AND CODIF = 20"));
    rodar("duplicados", TiposCarga::EnvioImediato, {QStringLiteral("CADASTRO_GERAL_SOCIO")});
    compararGabarito("imediato", QStringLiteral("CADASTRO_GERAL_SOCIO.XML"));
}

// The demo exercise: March's two suppliers, nothing to report; then the bidder of the
// tomada de preços of 10/03 with its two partners, and the servant 1002 who quoted in
// the bid's released price survey, sent with what his registration lacks.
using CadastroGeralDemo = familiabase::Demo2026;

TEST_F(CadastroGeralDemo, MonthAndImmediateSendWriteRowsWithoutFindings)
{
    rodada.ambiente.pathAplic = Pasta + QStringLiteral("aplic/");
    const struct
    {
        QString tipo;
        const char* mes;
        QStringList arquivos;
        QList<int> linhas;
        QStringList achados;
    } cargas[] = {
        {TiposCarga::CargaMensal, "03", {QStringLiteral("CADASTRO_GERAL")}, {2}, {}},
        {TiposCarga::EnvioImediato,
         "00",
         {QStringLiteral("CADASTRO_GERAL"), QStringLiteral("CADASTRO_GERAL_SOCIO")},
         {2, 2},
         {"CADASTRO_GERAL.00002|E|CADASTRO_GERAL|2|CPF do Fornecedor n.º 1002 Inválido",
          "CADASTRO_GERAL.00008|E|CADASTRO_GERAL|2|Endereço do Fornecedor n.º 1002 não pode ser vazio",
          "CADASTRO_GERAL.00009|E|CADASTRO_GERAL|2|Bairro do Endereço do Fornecedor n.º 1002 não pode ser vazio",
          "CADASTRO_GERAL.00010|E|CADASTRO_GERAL|2|Cidade do Fornecedor n.º 1002 não pode ser vazio",
          "CADASTRO_GERAL.00011|E|CADASTRO_GERAL|2|Código do Municipio do Fornecedor n.º 1002 não pode ser vazio",
          "CADASTRO_GERAL.00013|E|CADASTRO_GERAL|2|CEP da Cidade do Fornecedor n.º 1002 não pode ser vazio",
          "CADASTRO_GERAL.00015|E|CADASTRO_GERAL|2|UF da Cidade do Fornecedor n.º 1002 não pode ser vazio"}},
    };
    for (const auto& c : cargas) {
        SCOPED_TRACE(c.tipo.toStdString());
        fbtest::PedidoGeracao p{c.tipo, QStringLiteral("1"), QString::fromLatin1(c.mes), c.arquivos};
        p.particao = 1;
        p.valores.insert(QStringLiteral("DTEMP"), QStringLiteral("10.03.2026"));
        rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(), c.tipo);
        EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), c.achados.join(QLatin1Char('\n')).toStdString());
        for (int i = 0; i < c.arquivos.size(); ++i) {
            const QString arquivo = c.arquivos.at(i) + QStringLiteral(".XML");
            EXPECT_EQ(rodada.arquivo(arquivo).count("<ROW "), c.linhas.at(i)) << arquivo.toStdString();
            const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(rodada.saida + arquivo);
            EXPECT_TRUE(l.ok) << l.erro.toStdString();
        }
    }
    const QByteArray socios = rodada.arquivo(QStringLiteral("CADASTRO_GERAL_SOCIO.XML"));
    EXPECT_TRUE(socios.contains("<ROW CG_Identificacao=\"07.526.557/0001-00\" CGS_Identificacao=\"529.982.247-25\" "
                                "CGS_DataJuntaComercial=\"18/05/2009\" CGS_Nome=\"CARLOS EDUARDO MENDES\" "
                                "CGS_Nacionalidade=\"1\"/>"))
        << socios.toStdString();
}

} // namespace

} // namespace teste_cadastro
