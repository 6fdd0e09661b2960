// The budget and revenue files of the 2023 layout on the modality fixture of the budget
// that 2022 has too (its rows linked by natural key only), for 2023, with the 2023 rows
// of testdata/orcamento2023/orcamento2023.sql: January's revenue targets and
// deductions and March's budget changes (found by natural key) against the goldens typed
// by hand from the 2023 field tables, and each switch of the case set back to the 2024
// value failing it.
#include "support/orcamentoteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2023/dmarqs2023.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_orcamento2023 {

namespace {

using orcamentoteste::Pedido;

const Pedido Janeiro{TiposCarga::CargaMensal, "01", {QStringLiteral("LRF_META_ARRECADACAO")}, "janeiro"};
const Pedido Marco{TiposCarga::CargaMensal, "03", {QStringLiteral("ALTERACAO_LOA")}, "marco"};

// A fresh database with the fixture, run as entity 1 of partition 3 of 2023, with the
// court's 2023 revenue table in the program's folder.
class Rodada : public fbtest::RodadaGabarito
{
public:
    using Trocado = TModuloAlteradoTeste<&Ano2023>;

    explicit Rodada(const QStringList& mudancas = {})
        : RodadaGabarito(ORVEK_DADOS_TESTE("/orcamento2023/orcamento2023.sql"), ORVEK_DADOS_TESTE("/orcamento2023/"), 2023,
                         mudancas)
    {
        QFile f(aplic.path() + QStringLiteral("/ESPECIFICACAO_RECEITA_2023.xml"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(orcamentoteste::EspecificacaoReceita);
        rodada.ambiente.pathAplic = aplic.path() + QLatin1Char('/');
    }

    template <class M = TAnoDoValor<Ano2023>>
    void rodar(const Pedido& p)
    {
        RodadaGabarito::rodar<M>(p.tipo, p.mes, p.arquivos);
    }

    QTemporaryDir aplic;
};

TEST(Orcamento2023, JanuaryTargetsAndDeductionsWriteTheGolden)
{
    Rodada r;
    r.rodar(Janeiro);
    ASSERT_TRUE(r.rodada.resultado);
    r.conferir(QStringLiteral("janeiro"), QStringLiteral("LRF_META_ARRECADACAO"));
    // The negative second bimester of each of the revenue's six prefixes: the query is read by
    // prefix and bimester, six rows a prefix (an empty bimester is a row too), so the second
    // bimester of the k-th prefix is row 6(k - 1) + 2.
    QStringList alertas;
    for (int linha : {2, 8, 14, 20, 26, 32})
        alertas << QStringLiteral("LRF_META_ARRECADACAO.00001|A|LRF_META_ARRECADACAO|%1|Previsão de Receita no "
                                  "cronograma com montante negativo.")
                       .arg(linha);
    EXPECT_EQ(r.rodada.achados().join(QLatin1Char('\n')).toStdString(), alertas.join(QLatin1Char('\n')).toStdString());
}

// March's budget changes carry DECRETO and FICHA and no FK_: the 2023 layout finds their
// decree and budget line by those; D2 has no decree number (.00004 for its three rows).
TEST(Orcamento2023, MarchChangesReachTheirDecreeAndLineByNaturalKey)
{
    Rodada r;
    r.rodar(Marco);
    ASSERT_TRUE(r.rodada.resultado);
    r.conferir(QStringLiteral("marco"), QStringLiteral("ALTERACAO_LOA"));
    QStringList esperados;
    for (int linha : {2, 3, 4})
        esperados << QStringLiteral("ALTERACAO_LOA.00004|E|ALTERACAO_LOA|%1|Decreto não pode ser vazio quando "
                                    "ALTLOA_TipoAlteracao = 1,2,3 ou 4")
                         .arg(linha);
    EXPECT_EQ(r.rodada.achados().join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());

    // By the surrogate links (2024's) none of the movements is found.
    Rodada surrogada;
    Rodada::Trocado::mudanca = [](TAnoLayout& v) { v.politica.juncoesPorChaveNatural = false; };
    surrogada.rodar<Rodada::Trocado>(Marco);
    Rodada::Trocado::mudanca = nullptr;
    ASSERT_TRUE(surrogada.rodada.resultado);
    EXPECT_FALSE(surrogada.rodada.arquivo(QStringLiteral("ALTERACAO_LOA.XML")).contains("<ROW "));
}

// The forecast of revenue 1112.50.0.1.00.00.00.01 (line 1, 1000.00): its level-11 row is
// read only where the level-10 code has characters 22-23 other than "00", which a level-10
// code never has, so the revenue goes at the court codes of its levels 1 to 5 and 7 (6, 8, 9
// and 10 add no group) with 1000.00 each; a level-11 row would add another 1000.00 at the
// level-10 court code, that of level 7.
TEST(Orcamento2023, TheRevenueForecastHasNoLevelElevenRow)
{
    const QStringList esperadas
        = {QStringLiteral("1.0.0.0.00.0.0.00.00.00 1000.00"), QStringLiteral("1.1.0.0.00.0.0.00.00.00 1000.00"),
           QStringLiteral("1.1.1.0.00.0.0.00.00.00 1000.00"), QStringLiteral("1.1.1.2.00.0.0.00.00.00 1000.00"),
           QStringLiteral("1.1.1.2.50.0.0.00.00.00 1000.00"), QStringLiteral("1.1.1.2.50.0.1.00.00.00 1000.00")};
    Rodada r;
    r.rodar(Pedido{TiposCarga::PecasPlanejamento, "00", {QStringLiteral("PREVISAO_RECEITA")}, "planejamento"});
    ASSERT_TRUE(r.rodada.resultado);
    const QString xml = QString::fromUtf8(r.rodada.arquivo(QStringLiteral("PREVISAO_RECEITA.XML")));
    static const QRegularExpression linha(
        QStringLiteral("<ROW [^>]*TOPR_Codigo=\"00\" ESPRC_Codigo=\"([^\"]*)\"[^>]*PVRC_Valor=\"([^\"]*)\""));
    QStringList receitas;
    for (QRegularExpressionMatchIterator i = linha.globalMatch(xml); i.hasNext();) {
        const QRegularExpressionMatch m = i.next();
        receitas << m.captured(1) + QLatin1Char(' ') + m.captured(2);
    }
    EXPECT_EQ(receitas.join(QLatin1Char('\n')).toStdString(), esperadas.join(QLatin1Char('\n')).toStdString());
}

// Each switch of the case set back to 2024's changes the file.
TEST(Orcamento2023, EachSwitchSetBackTo2024FailsTheGolden)
{
    const struct
    {
        const char* nome;
        std::function<void(TAnoLayout&)> troca;
    } casos[] = {
        // Line 3's deductions with the destination of the forecast's line 2 (0000000).
        {"metaDestinacaoDaDeducao", [](TAnoLayout& v) { v.familias.orcamento.metaDestinacaoDaDeducao = false; }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Rodada r;
        Rodada::Trocado::mudanca = c.troca;
        r.rodar<Rodada::Trocado>(Janeiro);
        Rodada::Trocado::mudanca = nullptr;
        ASSERT_TRUE(r.rodada.resultado);
        EXPECT_FALSE(r.igualAoGabarito(QStringLiteral("janeiro"), QStringLiteral("LRF_META_ARRECADACAO")));
    }
    // D1's movement typed "4 Crédito Suplementar", taken by its first character, adds its 30.00 to
    // D1's supplementary credit (530.00).
    Rodada r;
    Rodada::Trocado::mudanca = [](TAnoLayout& v) { v.familias.orcamento.alteracaoModalidadeDoisCaracteres = false; };
    r.rodar<Rodada::Trocado>(Marco);
    Rodada::Trocado::mudanca = nullptr;
    ASSERT_TRUE(r.rodada.resultado);
    EXPECT_FALSE(r.igualAoGabarito(QStringLiteral("marco"), QStringLiteral("ALTERACAO_LOA")));
    EXPECT_TRUE(r.rodada.arquivo(QStringLiteral("ALTERACAO_LOA.XML")).contains("530.00"));
}

} // namespace

} // namespace teste_orcamento2023
