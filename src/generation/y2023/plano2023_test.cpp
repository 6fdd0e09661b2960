// The guidelines, budget and plan follow-up files of the 2023 layout on a real
// database (testdata/plano2023/plano.sql: the plan 2022-2025, whose second year
// is 2023, the LDO of 2023 and the 2023 budget): the LDO's actions by load and
// parameter as a table of cases, each failing with its switch set back to the
// 2024 value; the planning load, March and December against goldens typed by
// hand from the 2023 field tables and read back by the independent reader; the
// findings the layout raises as one table; and the other switches of the year
// set back to 2024's, which the 2023 expectation must fail.
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "support/planoteste.h"
#include "support/rodadagabaritoteste.h"
#include "generation/y2023/dmarqs2023.h"
#include "support/moduloalteradoteste.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_plano2023 {

namespace {

using planoteste::mensal;
using planoteste::Pedido;
using planoteste::planejamento;

const QString Ldo = QStringLiteral("LDO");

// A fresh database with the fixture (and the case's changes), run as entity 1 of partition 3.
class Rodada : public planoteste::Rodada<TAnoDoValor<Ano2023>>
{
public:
    explicit Rodada(const QStringList& mudancas = {})
        : planoteste::Rodada<TAnoDoValor<Ano2023>>(ORVEK_DADOS_TESTE("/plano2023/"), 2023, mudancas)
    {
    }
};

// ---- LDO ------------------------------------------------------------------------

// The guidelines' actions by load and parameter: each case against its golden, and, where
// a switch of the year makes it, the same case with that switch back at 2024's, which must
// differ (LDO_ZERO "N" is what 2024 does anyway).
TEST(Ldo2023, ActionsByLoadAndParameter)
{
    const QList<planoteste::CasoLdo> casos = {
        {"planejamento, LDO_ZERO N", {}, planejamento({Ldo}), "planejamento", nullptr},
        {"planejamento, LDO_ZERO S",
         {QStringLiteral("UPDATE PPA_PARAMETRO SET LDO_ZERO = 'S' WHERE DB = 3")},
         planejamento({Ldo}),
         "ldozero",
         [](TAnoLayout& v) { v.familias.ldo.ldoZeroParametro = false; }},
        {"janeiro, NV e IN", {}, mensal("01", {Ldo}), "janeiro", [](TAnoLayout& v) { v.familias.ldo.janeiroComoNovo = false; }},
        {"marco, IN e AL, zero depois da alteração",
         {},
         mensal("03", {Ldo}),
         "marco",
         [](TAnoLayout& v) { v.familias.ldo.testeZeroEmTodaCarga = false; }},
    };
    planoteste::ConferirLdo<Rodada>(casos, [](const planoteste::CasoLdo& c, Rodada& r) {
        EXPECT_TRUE(r.achados(QStringLiteral("VERIF.LEI")).isEmpty()) << r.rodada.achados().join('\n').toStdString();
    });
}

// ---- goldens ------------------------------------------------------------------

TEST(Plano2023, PlanningLoadWritesTheGoldensAndTheEstimatesPdf)
{
    const Pedido pedido = planejamento({QStringLiteral("DOTACAO"), QStringLiteral("LRF_ESTIMATIVA_IMPACTO")});
    Rodada r;
    r.rodar(pedido);
    ASSERT_TRUE(r.rodada.resultado);
    for (const QString& tag : pedido.arquivos)
        r.conferir(QStringLiteral("planejamento"), tag);
    // The estimate's own PDF under the name the record gives, byte for byte; no warning.
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("LRFEI_202300_00007.PDF")), QByteArray::fromHex("255044462D312E340A25454F460A"));
    EXPECT_EQ(QDir(r.rodada.saida).entryList({QStringLiteral("*.PDF")}, QDir::Files),
              QStringList{QStringLiteral("LRFEI_202300_00007.PDF")});
    EXPECT_TRUE(r.achados(QStringLiteral("LRF_ESTIMATIVA_IMPACTO")).isEmpty()) << r.rodada.achados().join('\n').toStdString();

    // Without the PDF in the row the name is still sent, and no file goes beside it.
    Rodada s({QStringLiteral("UPDATE ZOVEV_LRF_ESTIMATIVA SET ARQDIGITAL = NULL")});
    s.rodar(pedido);
    ASSERT_TRUE(s.rodada.resultado);
    EXPECT_TRUE(s.igualAoGabarito(QStringLiteral("planejamento"), QStringLiteral("LRF_ESTIMATIVA_IMPACTO")));
    EXPECT_TRUE(QDir(s.rodada.saida).entryList({QStringLiteral("*.PDF")}, QDir::Files).isEmpty());
}

TEST(Plano2023, MarchWritesTheBudgetAlterationsAndTheIncludedProgrammes)
{
    Rodada r;
    r.rodar(mensal("03", {QStringLiteral("ALTERACAO_LOA"), QStringLiteral("PROGRAMA_CATEGORIA_ECONOMICA")}));
    ASSERT_TRUE(r.rodada.resultado);
    r.conferir(QStringLiteral("marco"), QStringLiteral("ALTERACAO_LOA"));
    r.conferir(QStringLiteral("marco"), QStringLiteral("PROGRAMA_CATEGORIA_ECONOMICA"));
    // The query's rows: D1's "1-" of 10/03, D2's of 12/03 (the decree without number), D1's of
    // 25/03 (D1's "11" of 10/03 is not taken at the modality level).
    EXPECT_EQ(r.achados(QStringLiteral("ALTERACAO_LOA")).join(QLatin1Char('\n')).toStdString(),
              "ALTERACAO_LOA.00004|E|ALTERACAO_LOA|2|Decreto não pode ser vazio quando ALTLOA_TipoAlteracao = 1,2,3 ou 4");
    EXPECT_TRUE(r.achados(QStringLiteral("VERIF.LEI")).isEmpty()) << r.rodada.achados().join('\n').toStdString();
}

// The guidelines' changes of March are dated and numbered by the law that makes them, the
// altered actions of the plan's own law too (their own law starts no change in March).
TEST(Plano2023, MarchSendsTheGuidelinesChangesUnderTheChangingLaw)
{
    Rodada r({QStringLiteral("INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO, NATUREZA) "
                             "VALUES (3, 1, '01210', '2023', '13')")});
    r.rodar(mensal("03", {QStringLiteral("ALTERACAO_LDO")}));
    ASSERT_TRUE(r.rodada.resultado);
    r.conferir(QStringLiteral("marco"), QStringLiteral("ALTERACAO_LDO"));
    EXPECT_TRUE(r.achados(QStringLiteral("VERIF.LEI")).isEmpty()) << r.rodada.achados().join('\n').toStdString();
}

TEST(Plano2023, DecemberFollowsTheGoalsOfThePlansSecondYear)
{
    Rodada r;
    r.rodar(mensal("12", {QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM")}));
    ASSERT_TRUE(r.rodada.resultado);
    r.conferir(QStringLiteral("dezembro"), QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM"));
}

// The fiscal goals of a six-digit law keep its last five digits; the annexes take the law
// as the register keeps it, without the court register's check.
TEST(Plano2023, FiscalGoalsCutASixDigitLawToFive)
{
    const QStringList anexos = {QStringLiteral("LDO_AMF_META_FISCAL"), QStringLiteral("LDO_AMF_RENUNCIA_REC_AUMEN_DES"),
                                QStringLiteral("LDO_AMF_COMPENSACAO"), QStringLiteral("LDO_ARF_PASSIVO_RISCOS")};
    Rodada r({QStringLiteral("UPDATE PPA_CADASTRO SET LEI = '123456' WHERE CODLEI = 10 AND DB = 3"),
              QStringLiteral("DELETE FROM ZOVEV_LEI")});
    r.rodar(planejamento(anexos));
    ASSERT_TRUE(r.rodada.resultado);
    r.conferir(QStringLiteral("metafiscal"), QStringLiteral("LDO_AMF_META_FISCAL"));
    EXPECT_TRUE(r.achados(QStringLiteral("VERIF.LEI")).isEmpty()) << r.rodada.achados().join('\n').toStdString();
    EXPECT_TRUE(r.rodada.arquivo(QStringLiteral("LDO_AMF_RENUNCIA_REC_AUMEN_DES.XML")).contains("LEI_Numero=\"123456/202\""));
}

// A waiver the waiver file does not hold under the LDO's law: the 2023 text writes its sequence
// right after the type ("/1" and 3, no separator); the line is the law query's row.
TEST(Plano2023, CompensationNotFoundNamesTheSequenceAfterTheType)
{
    EXPECT_EQ(planoteste::AchadosCompensacaoDeOutraLei<Rodada>(QStringLiteral("2023"), QStringLiteral("1111"))
                  .join(QLatin1Char('\n'))
                  .toStdString(),
              "LDO_AMF_COMPENSACAO.00002|E|LDO_AMF_COMPENSACAO|1|Lançamento não encontrado no XML "
              "LDO_AMF_RENUNCIA_REC_AUMEN_DES (Lei/Tipo/NºSeq.: 01111/2022/13)");
}

// ---- findings as one table ------------------------------------------------------

TEST(Plano2023, FindingsOfTheYear)
{
    struct Caso
    {
        const char* nome;
        QStringList mudancas;
        Pedido pedido;
        bool semTabelas;       // the court's tables missing from the program's folder
        QStringList esperados; // code|kind|file|line|problem of the file's findings
        QString arquivo;       // the file whose findings count
        bool arquivoEscrito;
    };
    const QString receitas = QStringLiteral("Falha ao carregar/arquivo não encontrado: \"ESPECIFICACAO_RECEITA_2023.XML\"");
    const QList<Caso> casos = {
        // A seven-digit law: the error of the 2023 text, no file (an older one removed), the run goes on.
        {"lei de sete dígitos",
         {QStringLiteral("UPDATE PPA_CADASTRO SET LEI = '1234567' WHERE CODLEI = 10 AND DB = 3")},
         planejamento({QStringLiteral("LDO_AMF_META_FISCAL"), QStringLiteral("LDO_AMF_RENUNCIA_REC_AUMEN_DES")}),
         false,
         {QStringLiteral("LDO_AMF_META_FISCAL.00001|E|LDO_AMF_META_FISCAL|0|Verificar o Nro da Lei da LDO ( Está "
                         "registrado maior que 99999 )")},
         QStringLiteral("LDO_AMF_META_FISCAL"),
         false},
        // A law without digits: the same, with its own error.
        {"lei sem dígitos",
         {QStringLiteral("UPDATE PPA_CADASTRO SET LEI = 'S/N' WHERE CODLEI = 10 AND DB = 3")},
         planejamento({QStringLiteral("LDO_AMF_META_FISCAL"), QStringLiteral("LDO_AMF_RENUNCIA_REC_AUMEN_DES")}),
         false,
         {QStringLiteral("LDO_AMF_META_FISCAL.00002|E|LDO_AMF_META_FISCAL|0|Verificar o Nro da Lei da LDO ( Está "
                         "registrado sem números: \"S/N\" )")},
         QStringLiteral("LDO_AMF_META_FISCAL"),
         false},
        // A programme without objective under a plan law the register lacks: the objective's error
        // comes before the law's warning of its row (programme 0001, then 0002 under the same law).
        {"programa sem objetivo e lei ausente",
         {QStringLiteral("UPDATE TABPROGRAMA SET OBJETIVO = NULL WHERE PROGRAMA = '0001' AND DB = 3"),
          QStringLiteral("UPDATE ZOVEV_LEI SET LEI_ANO = '2020' WHERE LEI_NUMERO = '01050' AND DB = 3")},
         planejamento({QStringLiteral("PROGRAMA")}),
         false,
         {QStringLiteral("PROGRAMA.00001|E|PROGRAMA|1|Objetivo do Programa não pode ser vazio"),
          QStringLiteral("VERIF.LEI.00011|A|PROGRAMA|0|Lei Não Registrada: 1050 Ano: 2021 Tipo: "),
          QStringLiteral("VERIF.LEI.00011|A|PROGRAMA|0|Lei Não Registrada: 1050 Ano: 2021 Tipo: ")},
         QStringLiteral("PROGRAMA"),
         true},
        // Without the revenue catalogue of 2023 each revenue file warns once with the 2023 title.
        {"PREVISAO_RECEITA sem a tabela",
         {},
         planejamento({QStringLiteral("PREVISAO_RECEITA")}),
         true,
         // (the fixture has no forecast: the family's own error follows)
         {QStringLiteral("PREVISAO_RECEITA.0000|A|PREVISAO_RECEITA|0|"),
          QStringLiteral("PREVISAO_RECEITA.00001|E|PREVISAO_RECEITA|0|Previsão de Receita está sem lançamento e é "
                         "necessário.")},
         QStringLiteral("PREVISAO_RECEITA"),
         true},
        {"LRF_META_ARRECADACAO sem a tabela",
         {},
         mensal("01", {QStringLiteral("LRF_META_ARRECADACAO")}),
         true,
         {QStringLiteral("LRF_META_ARRECADACAO.0000|A|LRF_META_ARRECADACAO|0|")},
         QStringLiteral("LRF_META_ARRECADACAO"),
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Rodada r(c.mudancas);
        QTemporaryDir semTabelas;
        if (c.semTabelas)
            r.rodada.ambiente.pathAplic = semTabelas.path() + QLatin1Char('/');
        r.deixarArquivoAntigo(c.arquivo);
        r.rodar(c.pedido);
        ASSERT_TRUE(r.rodada.resultado);
        QStringList vistos;
        QStringList titulos;
        for (const TRegistroLog& l : r.rodada.log.Registros())
            if (l.Arquivo == c.arquivo) {
                // The reference tables' problem names the reason the platform gives: its beginning only.
                const QString problema = l.erro.endsWith(QLatin1String(".0000")) ? QString() : l.problema;
                vistos << QStringLiteral("%1|%2|%3|%4|%5").arg(l.erro, l.tipo, l.Arquivo).arg(l.linha).arg(problema);
                if (l.erro.endsWith(QLatin1String(".0000"))) {
                    EXPECT_TRUE(l.problema.startsWith(receitas)) << l.problema.toStdString();
                    titulos << l.descricao;
                }
            }
        EXPECT_EQ(vistos.join(QLatin1Char('\n')).toStdString(), c.esperados.join(QLatin1Char('\n')).toStdString());
        if (c.semTabelas) {
            EXPECT_EQ(titulos, QStringList{QStringLiteral("Tabela de Especificação Receitas 2023")});
        }
        const QByteArray escrito = r.rodada.arquivo(c.arquivo + QStringLiteral(".XML"));
        EXPECT_EQ(!escrito.isEmpty(), c.arquivoEscrito);
        EXPECT_NE(escrito, QByteArray("antigo"));
        // The run went on with the next file.
        for (const QString& outro : c.pedido.arquivos)
            if (outro != c.arquivo) {
                EXPECT_FALSE(r.rodada.arquivo(outro + QStringLiteral(".XML")).isEmpty()) << outro.toStdString();
            }
    }
}

// ---- each other switch of the year set back to 2024's fails the 2023 expectation ----

TEST(Chaves2023Plano, EachSwitchSetBackTo2024FailsThe2023Expectation)
{
    using CasoChave = planoteste::CasoChave<Rodada>;
    const QList<CasoChave> casos = {
        {"dotacaoComValorZero",
         [](TAnoLayout& v) { v.familias.orcamento.dotacaoComValorZero = false; },
         {},
         planejamento({QStringLiteral("DOTACAO")}),
         [](const Rodada& r) { return r.igualAoGabarito(QStringLiteral("planejamento"), QStringLiteral("DOTACAO")); }},
        {"estimativaPdfPeloUsuario",
         [](TAnoLayout& v) { v.familias.orcamento.estimativaPdfPeloUsuario = true; },
         {},
         planejamento({QStringLiteral("LRF_ESTIMATIVA_IMPACTO")}),
         [](const Rodada& r) {
             return QFile::exists(r.rodada.saida + QStringLiteral("LRFEI_202300_00007.PDF"))
                    && r.achados(QStringLiteral("LRF_ESTIMATIVA_IMPACTO")).isEmpty();
         }},
        // A decree numbered without digits is not reported in 2023.
        {"decretoAlteracaoLoa",
         [](TAnoLayout& v) { v.familias.orcamento.decretoAlteracaoLoa = TDecretoAlteracaoLoa::SemDigito; },
         {QStringLiteral("UPDATE CADDECRETO SET DECRETONUM = 'S/N' WHERE PK_CADDECRETO = 2")},
         mensal("03", {QStringLiteral("ALTERACAO_LOA")}),
         [](const Rodada& r) { return r.achados(QStringLiteral("ALTERACAO_LOA.00004")).isEmpty(); }},
        {"colunaMetaAcompanhamento",
         [](TAnoLayout& v) { v.familias.planoEstrategico.colunaMetaAcompanhamento = QStringLiteral("ANO3"); },
         {},
         mensal("12", {QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM")}),
         [](const Rodada& r) {
             return r.igualAoGabarito(QStringLiteral("dezembro"), QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM"));
         }},
        // The plan law's warning before the objective's error, as 2024's value orders them.
        {"programaAchadosAntesDaLei",
         [](TAnoLayout& v) { v.familias.estrutura.programaAchadosAntesDaLei = false; },
         {QStringLiteral("UPDATE TABPROGRAMA SET OBJETIVO = NULL WHERE PROGRAMA = '0001' AND DB = 3"),
          QStringLiteral("UPDATE ZOVEV_LEI SET LEI_ANO = '2020' WHERE LEI_NUMERO = '01050' AND DB = 3")},
         planejamento({QStringLiteral("PROGRAMA")}),
         [](const Rodada& r) {
             for (const TRegistroLog& l : r.rodada.log.Registros())
                 if (l.Arquivo == QLatin1String("PROGRAMA"))
                     return l.erro == QLatin1String("PROGRAMA.00001");
             return false;
         }},
        {"anexosLdo.lei",
         [](TAnoLayout& v) { v.familias.anexosLdo.lei = TLeiAnexosLdo::DoCadastro; },
         {QStringLiteral("UPDATE PPA_CADASTRO SET LEI = '1234567' WHERE CODLEI = 10 AND DB = 3")},
         planejamento({QStringLiteral("LDO_AMF_META_FISCAL")}),
         [](const Rodada& r) {
             return r.achados(QStringLiteral("LDO_AMF_META_FISCAL.00001")).value(0).endsWith(QStringLiteral("maior que 99999 )"));
         }},
    };
    planoteste::ConferirChaves<Rodada>(casos, "2023");
}

} // namespace

} // namespace teste_plano2023
