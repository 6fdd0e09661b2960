// The assets load's asset files and requests of the 2026 layout: the asset code
// option and the per-diem rule as tables, the March and January fixture end to end
// on a real database against hand-written goldens, and the findings of each row.
#include "support/familiabaseteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/escritores/patrimonio.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/script.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_patrimonio {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/patrimonio_familia/");

using familiabase::Ler;

TEST(PatrimonioRegras, AssetCodeWithAndWithoutTheOption)
{
    const struct
    {
        const char *codigo, *tipo;
        bool diferenciado;
        const char* esperado; // nullptr: no code
    } casos[] = {
        {"001000123", "3", false, "00000000000001000123"},
        {"001000123", "", false, "00000000000001000123"},
        {"12345678901234567890123", "1", false, "12345678901234567890"}, // longer: its first 20
        {"99123456", "3", true, "00000000001010123456"},                 // ten zeros, 101, 0123456
        {"7", "1", true, "00000000001030000007"},
        {"1", "2", true, "00000000001040000001"},
        {"1", "4", true, "00000000001020000001"},
        {"99123456", "5", true, nullptr},
        {"99123456", "", true, nullptr},
    };
    for (const auto& c : casos) {
        const std::optional<QString> r
            = CodigoBemPatrimonial(QString::fromLatin1(c.codigo), QString::fromLatin1(c.tipo), c.diferenciado);
        if (!c.esperado)
            EXPECT_FALSE(r.has_value()) << c.codigo << " " << c.tipo;
        else
            EXPECT_EQ(r.value_or(QStringLiteral("<none>")).toStdString(), c.esperado) << c.codigo << " " << c.tipo;
    }
}

class Patrimonio2026 : public familiabase::Familia2026
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        carregar(Pasta + QStringLiteral("patrimonio.sql"));
    }

    void rodar(const char* nome, const char* mes, const QStringList& arquivos, const QMap<QString, QString>& valores = {})
    {
        Familia2026::rodar(nome, TiposCarga::Patrimonio, "1", mes, arquivos, valores);
    }

    void conferir(const char* subpasta, const QStringList& arquivos)
    {
        familiabase::ConferirGabaritos(rodada.saida, Pasta + QString::fromLatin1(subpasta) + QLatin1Char('/'), arquivos);
    }
};

const QStringList Arquivos = {QStringLiteral("RELACAO_BENS_MOVIMENTACAO"), QStringLiteral("RELACAO_BENS_PATRIMONIAIS"),
                              QStringLiteral("SOLICITACAO")};

TEST_F(Patrimonio2026, MarchWritesTheGoldenFilesWithTheFindingsOfEachRow)
{
    rodar("marco", "03", Arquivos);
    const QString b = QStringLiteral("|RELACAO_BENS_PATRIMONIAIS|");
    const QStringList esperados = {
        "RELACAO_BENS_PATRIMONIAIS.00002|E" + b + "2|Campo Nota Fiscal não pode ser vazio (GRUPO: 003 - CHAPA: 300)",
        "RELACAO_BENS_PATRIMONIAIS.00005|A" + b + "3|Valor Líquido Contábil Igual a Zero (GRUPO: 004 - CHAPA: 400) Valor: 0.00",
        "RELACAO_BENS_PATRIMONIAIS.00003|A" + b + "4|Valor de Aquisição Menor que Zero (GRUPO: 005 - CHAPA: 500) Valor: -10.00",
        "RELACAO_BENS_PATRIMONIAIS.00004|A" + b + "5|Valor Residual Menor que Zero (GRUPO: 006 - CHAPA: 600) Valor: -5.00",
        "RELACAO_BENS_PATRIMONIAIS.00006|A" + b
            + "6|Valor Líquido Contábil Menor que Zero (GRUPO: 007 - CHAPA: 700) Valor: -50.00",
        "SOLICITACAO.00001|E|SOLICITACAO|2|Matrícula do Fornecedor/Servidor não pode ser vazia (Empenho n.º 51) Forn: "
        "101",
        "SOLICITACAO.00002|E|SOLICITACAO|3|Descrição da Solicitação não pode ser vazia (Empenho n.º 52)"};
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());
    conferir("marco", Arquivos);
}

// January lists the whole stock held at its end: the asset written off in March
// and the purchase of 2019, which needs no invoice number.
TEST_F(Patrimonio2026, JanuaryTakesTheWholeStock)
{
    rodar("janeiro", "01", {QStringLiteral("RELACAO_BENS_PATRIMONIAIS")});
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), "");
    conferir("janeiro", {QStringLiteral("RELACAO_BENS_PATRIMONIAIS")});
}

// Each request takes its supplier of its own partition, the first by key of one code:
// request 51's code 102 has a supplier only in partition 4 (no registration here, the
// row kept and no supplier code in the finding); code 100 has a second supplier in
// partition 3, after the first, whose registration no request takes and which adds no row.
TEST_F(Patrimonio2026, RequestsTakeTheSupplierOfTheirPartitionOnce)
{
    alterar("UPDATE DESPES SET CODIF = 102 WHERE PK_DESPES = 2");
    alterar("INSERT INTO DESFOR (DB, CODIF, NOME, MATRICULA) VALUES (4, 102, 'OUTRA PARTICAO', '9999')");
    alterar("INSERT INTO DESFOR (DB, CODIF, NOME, MATRICULA) VALUES (3, 100, 'JOSE SERVIDOR DE NOVO', '7777')");
    rodar("fornecedores", "03", {QStringLiteral("SOLICITACAO")});
    conferirAchados({"SOLICITACAO.00001|E|SOLICITACAO|2|Matrícula do Fornecedor/Servidor não pode ser vazia (Empenho n.º "
                     "51) Forn: ",
                     "SOLICITACAO.00002|E|SOLICITACAO|3|Descrição da Solicitação não pode ser vazia (Empenho n.º 52)"});
    conferirArquivo(QStringLiteral("SOLICITACAO"), 3,
                    {QStringLiteral("SOLIC_NumProcesso=\"00000000050/2026\""),
                     QStringLiteral("SOLIC_NumProcesso=\"00000000051/2026\""),
                     QStringLiteral("PESS_Matricula=\"0000001523\"")});
    const QString xml = QString::fromUtf8(conteudo(QStringLiteral("SOLICITACAO")));
    EXPECT_FALSE(xml.contains(QStringLiteral("9999"))) << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("7777"))) << xml.toStdString();
}

// With the option, the code is the type's prefix and the last six digits; an
// asset of a type the option does not know goes without a code. The movement
// file keeps the plain code.
TEST_F(Patrimonio2026, DifferentiatedCodeOption)
{
    rodar("opcao", "03", {QStringLiteral("RELACAO_BENS_PATRIMONIAIS"), QStringLiteral("RELACAO_BENS_MOVIMENTACAO")},
          {{QStringLiteral("NumeroBemMovelDiferenciado"), QStringLiteral("S")}});
    const QString xml = QString::fromUtf8(rodada.arquivo(QStringLiteral("RELACAO_BENS_PATRIMONIAIS.XML")));
    for (const char* s : {"<ROW RBP_Codigo=\"00000000001010000123\" RBP_TipoAquisicao=\"1\"",
                          "<ROW RBP_Codigo=\"00000000001030003300\" RBP_TipoAquisicao=\"1\"",
                          "<ROW RBP_Codigo=\"00000000001030111100\" RBP_TipoAquisicao=\"8\"",
                          "<ROW RBP_TipoAquisicao=\"2\" RBP_DataAquisicao=\"10/03/2026\""})
        EXPECT_TRUE(xml.contains(QString::fromLatin1(s))) << s << "\n" << xml.toStdString();
    EXPECT_EQ(rodada.arquivo(QStringLiteral("RELACAO_BENS_MOVIMENTACAO.XML")).toStdString(),
              Ler(Pasta + QStringLiteral("marco/RELACAO_BENS_MOVIMENTACAO.XML")).toStdString());
}

// The demo's March: the bus and the donated computer, the tractor's depreciation
// and revaluation; the requests of every entity (the council's per diems).
using PatrimonioDemo = familiabase::Demo2026;

TEST_F(PatrimonioDemo, MarchWritesTheAssetsTheirMovementsAndTheRequests)
{
    const struct
    {
        const char* entidade;
        QString arquivo;
        int linhas;
    } casos[] = {{"1", QStringLiteral("RELACAO_BENS_PATRIMONIAIS"), 2},
                 {"1", QStringLiteral("RELACAO_BENS_MOVIMENTACAO"), 2},
                 {"0", QStringLiteral("SOLICITACAO"), 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo.toStdString());
        fbtest::PedidoGeracao p{TiposCarga::Patrimonio, QString::fromLatin1(c.entidade), QStringLiteral("03"), {c.arquivo}};
        p.particao = 1;
        rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(), c.arquivo);
        EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), "");
        const QByteArray xml = rodada.arquivo(c.arquivo + QStringLiteral(".XML"));
        EXPECT_GE(xml.count("<ROW "), c.linhas) << xml.toStdString();
    }
    EXPECT_TRUE(
        QString::fromUtf8(Ler(pasta.path() + QStringLiteral("/RELACAO_BENS_MOVIMENTACAO/RELACAO_BENS_MOVIMENTACAO.XML")))
            .contains(QStringLiteral("<ROW RBP_Codigo=\"00000000000052003713\" RBP_TipoBemPatrimonial=\"1\" "
                                     "RBM_MesCompetencia=\"03\" RBM_TipoMovimentacao=\"2\" RBM_Valor=\"1575.00\"/>")));
}

} // namespace

} // namespace teste_patrimonio
