// The pension-fund files of the 2021 layout on a real database of two partitions
// (testdata/previdencia2021): the fund's initial and March loads, a March and an
// initial run for every entity against hand-written goldens; each 2021 switch of these files turned
// off, which the 2021 golden must fail; the pension gate by entity type; and a row of
// another exercise left out of each file.
#include "support/moduloalteradoteste.h"
#include "support/caminhosteste.h"
#include "generation/escritores/previdencia.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2021/dmarqs2021.h"
#include "support/cargasdemoteste.h"
#include "support/rodadafixtureteste.h"
#include "support/mudancagabaritoteste.h"
#include "support/tagsprevidenciateste.h"
#include "app/packet/packetreader.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_previdencia2021 {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/previdencia2021/");

using teste2024::CargaFixture;
using teste2024::RodadaFixture;

// The 2021 module over the 2021 value with one change.
using Modulo2021Alterado = TModuloAlteradoTeste<&Ano2021>;

const QString& Aporte = tagsrpps::AportePeriodico;

const char* const Script = "previdencia2021.sql";

// The fund's loads (entity 3) and a March run for every entity ("0").
const CargaFixture Inicial{Script, TiposCarga::CargaInicial, "00", "3", {tagsrpps::Devido, tagsrpps::Despesas}, {}};
const CargaFixture Marco{Script,
                         TiposCarga::CargaMensal,
                         "03",
                         "3",
                         {tagsrpps::Devido, tagsrpps::Anulacao, tagsrpps::Pago, tagsrpps::Despesas,
                          tagsrpps::AnulacaoParcelamento, Aporte, tagsrpps::DocumentoTitulo, tagsrpps::MovimentacaoTitulo},
                         {}};
const CargaFixture Todas{Script, TiposCarga::CargaMensal, "03", "0", {tagsrpps::Despesas}, {}};
const CargaFixture TodasInicial{Script, TiposCarga::CargaInicial, "00", "0", {tagsrpps::Rentabilidade}, {}};

class Rodada2021 : public RodadaFixture
{
public:
    explicit Rodada2021(const QStringList& extras = {})
        : RodadaFixture(QStringLiteral("2021"), Pasta + QString::fromLatin1(Script), extras)
    {
    }
};

int linhas(const fbtest::RodadaGeracao& r, const QString& tag)
{
    return int(r.arquivo(tag + QStringLiteral(".XML")).count("<ROW "));
}

struct CasoCarga
{
    const CargaFixture* carga;
    const char* subpasta;
};

TEST(Previdencia2021, EachLoadWritesTheFilesOfThe2021Layout)
{
    for (const CasoCarga& c : {CasoCarga{&Inicial, "inicial"}, CasoCarga{&Marco, "mensal"}, CasoCarga{&Todas, "todas"},
                               CasoCarga{&TodasInicial, "todas_inicial"}}) {
        SCOPED_TRACE(c.subpasta);
        Rodada2021 r;
        r.rodar<TAnoDoValor<Ano2021>>(*c.carga, QString::fromLatin1(c.subpasta));
        ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        // No finding: the consortium without court code goes under its entity code unreported.
        EXPECT_EQ(r.rodada.achados(), QStringList());
        for (const QString& tag : c.carga->arquivos)
            teste2024::ConferirGabarito(r.rodada, Pasta, QString::fromLatin1(c.subpasta), tag);
        // The expenses name no PDF in this layout, so none is exported beside them.
        EXPECT_FALSE(QFile::exists(r.rodada.saida + QStringLiteral("DA_202103_01.PDF")));
    }
}

TEST(Previdencia2021, EachSwitchTurnedOffFailsThe2021Golden)
{
    teste2024::ConferirMudancasFalhamGabaritos<Modulo2021Alterado>(
        QStringLiteral("2021"), Pasta,
        {
            {"layoutDevido", [](TAnoLayout& v) { v.familias.previdencia.layoutDevido.clear(); }, &Inicial, "inicial",
             tagsrpps::Devido},
            {"anulacaoNoProprioDevido", [](TAnoLayout& v) { v.familias.previdencia.anulacaoNoProprioDevido = false; },
             &Marco, "mensal", tagsrpps::Anulacao},
            {"layoutAnulacaoDevido", [](TAnoLayout& v) { v.familias.previdencia.layoutAnulacaoDevido.clear(); }, &Marco,
             "mensal", tagsrpps::Anulacao},
            {"layoutPago", [](TAnoLayout& v) { v.familias.previdencia.layoutPago.clear(); }, &Marco, "mensal", tagsrpps::Pago},
            {"layoutDespesasAdministrativas",
             [](TAnoLayout& v) { v.familias.previdencia.layoutDespesasAdministrativas.clear(); }, &Marco, "mensal",
             tagsrpps::Despesas},
            {"layoutParcelamentoAnulacao", [](TAnoLayout& v) { v.familias.previdencia.layoutParcelamentoAnulacao.clear(); },
             &Marco, "mensal", tagsrpps::AnulacaoParcelamento},
            // A bond's documents and operations go with the bond's month, not their own.
            {"documentosTituloPeloMesDoTitulo",
             [](TAnoLayout& v) { v.familias.previdencia.documentosTituloPeloMesDoTitulo = false; }, &Marco, "mensal",
             tagsrpps::DocumentoTitulo},
            {"movimentacaoTituloPeloMesDoTitulo",
             [](TAnoLayout& v) { v.familias.previdencia.movimentacaoTituloPeloMesDoTitulo = false; }, &Marco, "mensal",
             tagsrpps::MovimentacaoTitulo},
            // The rule of a run for every entity, shared by every year: turned off, the
            // expenses and the yields of such a run are lost.
            {"entidadeZeroTodas", [](TAnoLayout& v) { v.familias.previdencia.entidadeZeroTodas = false; }, &Todas, "todas",
             tagsrpps::Despesas},
            {"entidadeZeroTodasNaRentabilidade",
             [](TAnoLayout& v) {
                 v.familias.previdencia.entidadeZeroTodas = false;
                 v.familias.previdencia.rentabilidadeDeTodasNaEntidadeZero = false;
             },
             &TodasInicial, "todas_inicial", tagsrpps::Rentabilidade},
        });
}

// The consortium without court code goes under its entity code unreported; with the notice
// turned back, the fund's March load, which sends its due, warns of it.
TEST(Previdencia2021, AnEntityWithoutCourtCodeIsWarnedOfOnlyWithTheNoticeTurnedBack)
{
    Modulo2021Alterado::mudanca = [](TAnoLayout& v) { v.familias.previdencia.devidoSemAvisoCodigoTce = false; };
    Rodada2021 r;
    r.rodar<Modulo2021Alterado>(Marco, QStringLiteral("mensal"));
    Modulo2021Alterado::mudanca = nullptr;
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    EXPECT_FALSE(r.achados(tagsrpps::Devido).isEmpty()) << r.rodada.achados().join('\n').toStdString();
}

// The contribution and agreement files are the pension fund's alone (type 8): the city
// hall, the chamber and a run for every entity send them empty; the administrative
// expenses are each entity's own, every entity's in a run for all of them.
TEST(Previdencia2021, OnlyThePensionFundSendsTheContributionFiles)
{
    struct Caso
    {
        const char* entidade;
        int devido, anulacao, pago, anulacaoParcelamento, despesas;
    };
    const Caso casos[] = {
        {"3", 2, 2, 2, 1, 1}, // the fund, type 8
        {"1", 0, 0, 0, 0, 1}, // the city hall, type 1: its own expense
        {"2", 0, 0, 0, 0, 0}, // the chamber, type 2
        {"0", 0, 0, 0, 0, 2}, // every entity: the fund's and the city hall's expenses
    };
    Rodada2021 r;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entidade);
        CargaFixture carga = Marco;
        carga.entidade = c.entidade;
        r.rodar<TAnoDoValor<Ano2021>>(carga, QStringLiteral("entidade") + QString::fromLatin1(c.entidade));
        ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        EXPECT_EQ(linhas(r.rodada, tagsrpps::Devido), c.devido);
        EXPECT_EQ(linhas(r.rodada, tagsrpps::Anulacao), c.anulacao);
        EXPECT_EQ(linhas(r.rodada, tagsrpps::Pago), c.pago);
        EXPECT_EQ(linhas(r.rodada, tagsrpps::AnulacaoParcelamento), c.anulacaoParcelamento);
        EXPECT_EQ(linhas(r.rodada, tagsrpps::Despesas), c.despesas);
        // Every file is written, its rows or none.
        for (const QString& tag : carga.arquivos)
            EXPECT_FALSE(r.rodada.arquivo(tag + QStringLiteral(".XML")).isEmpty()) << tag.toStdString();
    }
}

// A row of the March golden moved to 2020 leaves the file: no file sends another
// exercise's rows of the same month.
TEST(Previdencia2021, ARowOfAnotherExerciseIsLeftOut)
{
    struct Caso
    {
        QString arquivo;
        const char* mudanca;
        int linhas; // of the golden's, after the change
    };
    const Caso casos[] = {
        {tagsrpps::Devido, "UPDATE ZOVEV_RPPS_DEVIDO SET EXERCICIO = 2020 WHERE PK_ZOVEV_RPPS_DEVIDO = 6", 1},
        {tagsrpps::Anulacao, "UPDATE ZOVEV_RPPS_DEVIDO SET DATAANULACAO = '2020-03-20' WHERE PK_ZOVEV_RPPS_DEVIDO = 7", 1},
        {tagsrpps::Pago, "UPDATE ZOVEV_RPPS_PAGO SET DATAPAGTO = '2020-03-10' WHERE DB = 3 AND EMPRESA = 2", 1},
        {tagsrpps::Despesas, "UPDATE ZOVEV_RPPS_DESPESAS_ADM SET EXERCICIO = 2019 WHERE PK_ZOVEV_RPPS_DESPESAS_ADM = 1", 0},
        {tagsrpps::AnulacaoParcelamento,
         "UPDATE ZOVEV_RPPS_PARC SET DATAANULACAO = '2020-03-18' WHERE PK_ZOVEV_RPPS_PARC = 1", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo.toStdString());
        Rodada2021 r({QString::fromLatin1(c.mudanca)});
        CargaFixture carga = Marco;
        carga.arquivos = {c.arquivo};
        r.rodar<TAnoDoValor<Ano2021>>(carga, QStringLiteral("mensal"));
        ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        EXPECT_EQ(linhas(r.rodada, c.arquivo), c.linhas);
    }
}

// A second entity under the fund's court code holds agreement 00012/2019-001 too, annulled on the
// same day for the same reason with another amount and no replacing agreement: the 2021 record
// holds neither amount nor replacement, so the annulment is the golden's one record, not two
// equal ones.
TEST(Previdencia2021, AnAgreementAnnulledTwiceWithTheSameRecordIsSentOnce)
{
    Rodada2021 r(
        {QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO, COD_TCE) "
                        "VALUES (3, 6, 'FUNDO FINANCEIRO', 1, '3333333')"),
         QStringLiteral("INSERT INTO ZOVEV_RPPS_PARC (PK_ZOVEV_RPPS_PARC, DB, EMPRESA, LEI_NUMERO, LEI_ANO, PARC_NUMERO, "
                        "PARC_DATAINICIO, PARC_DATAFIM, PARC_VALPRINCIPALDEVIDO, PARC_VALENCARGOSDEVIDO, PARC_TOTALDEVIDO, "
                        "PARC_QTDEPARCELAS, DATAANULACAO, VALORANULACAO, MOTIVOANULACAO) VALUES (4, 3, 6, '12', '2019', '001', "
                        "'2019-05-01', '2024-04-30', 40000.00, 2000.00, 42000.00, 60, '2021-03-18', 14000.00, "
                        "'Substituído pelo acordo 002')")});
    CargaFixture carga = Marco;
    carga.arquivos = {tagsrpps::AnulacaoParcelamento};
    r.rodar<TAnoDoValor<Ano2021>>(carga, QStringLiteral("mensal"));
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    EXPECT_EQ(linhas(r.rodada, tagsrpps::AnulacaoParcelamento), 1);
    teste2024::ConferirGabarito(r.rodada, Pasta, QStringLiteral("mensal"), tagsrpps::AnulacaoParcelamento);
}

// The periodic contributions file of 2021 has its layout and never a row; without the
// choice of files without rows it is not written at all.
TEST(Previdencia2021, ThePeriodicContributionsFileHasNoRows)
{
    Rodada2021 r;
    fbtest::PedidoGeracao p{TiposCarga::CargaMensal, QStringLiteral("3"), QStringLiteral("03"), {Aporte}};
    p.ano = QStringLiteral("2021");
    p.dia = QStringLiteral("31");
    p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("N"));
    r.rodada.rodar<TAnoDoValor<Ano2021>>(r.db.params(), p, r.pasta.path(), QStringLiteral("sem"));
    ASSERT_TRUE(r.rodada.resultado);
    EXPECT_FALSE(QFile::exists(r.rodada.saida + Aporte + QStringLiteral(".XML")));
}

// The demo of the 2021 exercise: the fund's initial, January and December loads with
// every fund file of the load ticked, and the assets load with the council, asset and
// document files, write each file (none reported as not produced), read back by our
// reader and the independent one; the files the demo gives rows have them.
TEST(Previdencia2021Demo, TheLoadsWriteTheFundCouncilAssetAndDocumentFiles)
{
    fbtest::TempDatabase db;
    cargasdemo::AplicarDemo(db, 2021);
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const auto doFundo = [](const QString& tipo) {
        QStringList tags;
        for (const TItemDespacho& i : Ano2021().despacho.value(tipo))
            if (i.tag.startsWith(QLatin1String("RPPS_")))
                tags << i.tag;
        return tags;
    };
    const auto lista = [](const char* nomes) { return QString::fromLatin1(nomes).split(QLatin1Char(' ')); };
    struct Caso
    {
        QString tipo;
        const char* mes;
        const char* entidade;
        QStringList arquivos;
        QStringList comLinhas;
    };
    const Caso casos[] = {
        {TiposCarga::CargaInicial, "00", "3", doFundo(TiposCarga::CargaInicial),
         lista("RPPS_CONTRIB_PREVID_DEVIDO RPPS_DESPESAS_ADMINISTRATIVAS")},
        {TiposCarga::CargaMensal, "01", "3", doFundo(TiposCarga::CargaMensal),
         lista("RPPS_CONTRIB_PREVID_DEVIDO RPPS_CONTRIB_PREVID_DEVID_ANUL RPPS_CONTRIB_PREVID_PAGO "
               "RPPS_DESPESAS_ADMINISTRATIVAS RPPS_PARCELAMENTO")},
        {TiposCarga::CargaMensal, "12", "3", doFundo(TiposCarga::CargaMensal),
         lista("RPPS_CONTRIB_PREVID_DEVIDO RPPS_CONTRIB_PREVID_DEVID_ANUL RPPS_CONTRIB_PREVID_PAGO "
               "RPPS_CONTRIB_PREVID_ATUAL_MULT RPPS_DESPESAS_ADMINISTRATIVAS RPPS_PARCELAMENTO_ANULACAO "
               "RPPS_PARCELAMENTO_MOVIMENTACAO")},
        {TiposCarga::Patrimonio,
         "03",
         "1",
         lista("CONSELHO_MUNICIPAL MEMBRO_CONSELHO_MUNICIPAL REUNIAO_CONSELHO_MUNICIPAL RELACAO_BENS_PATRIMONIAIS "
               "RELACAO_BENS_MOVIMENTACAO DOCUMENTO_DIVERSO DOCUMENTO_DIVERSO_PUBLICACAO"),
         {}},
    };
    // The monthly load's fund files of the layout, RPPS_APORTE_PERIODICO among them.
    ASSERT_TRUE(casos[1].arquivos.contains(QStringLiteral("RPPS_APORTE_PERIODICO")));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo.toStdString() + " " + c.mes);
        fbtest::RodadaGeracao rodada;
        fbtest::PedidoGeracao p{c.tipo, QString::fromLatin1(c.entidade), QString::fromLatin1(c.mes), c.arquivos};
        p.ano = QStringLiteral("2021");
        p.particao = 1;
        p.dia = c.tipo == TiposCarga::CargaMensal ? UltimoDiaMesTexto(p.mes, p.ano) : QStringLiteral("00");
        p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
        rodada.rodar<TAnoDoValor<Ano2021>>(db.params(), p, pasta.path(), c.tipo + QString::fromLatin1(c.mes));
        ASSERT_TRUE(rodada.resultado);
        for (const QString& a : c.arquivos) {
            SCOPED_TRACE(a.toStdString());
            ASSERT_NO_FATAL_FAILURE(demo2025::ConferirGerado(rodada, a + QStringLiteral(".XML")));
            const qsizetype linhas = demo2025::ConferirLeitura(rodada.saida + a + QStringLiteral(".XML"));
            if (c.comLinhas.contains(a)) {
                EXPECT_GT(linhas, 0);
            }
        }
        for (const TRegistroLog& r : rodada.log.Registros())
            if (r.erro.startsWith(QLatin1String("RPPS")))
                ADD_FAILURE() << r.erro.toStdString() << " " << r.problema.toStdString();
    }
}

} // namespace

} // namespace teste_previdencia2021
