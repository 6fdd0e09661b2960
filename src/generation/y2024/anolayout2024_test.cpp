// The 2024 value against the 2025 one: every difference the 2024 layout has is
// there and nothing else differs; its dispatch against the layout's calling
// order; its policy (attachments from the database only, no notice date).
#include "support/anolayoutteste.h"
#include "support/basememoriateste.h"
#include "generation/framework/loggeracao.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2024/dmarqs2024.h"
#include "generation/y2025/dmarqs2025.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_anolayout2024 {

namespace {

// The 2024 value's own settings (its differences from the 2025 value: AnoValor, below).
TEST(AnoLayout2024, TheYearsSettings)
{
    const TAnoLayout& v = Ano2024();
    // The plan in force is still 2022-2025: 2024 is its third year.
    EXPECT_EQ(AnosDoPlano(v), QStringList({"2022", "2023", "2024", "2025"}));
    EXPECT_EQ(v.politica.fontePlano, TFontePlano::CadastroPpa);
    EXPECT_TRUE(v.naoEscritos.isEmpty());
    // The newer years read the notice date.
    EXPECT_TRUE(Ano2025().politica.leDataEdital);
}

// Answers the INTEGRACAO reads by their SISTEMA parameter.
class BaseIntegracao : public TBaseMemoria
{
public:
    QHash<QString, QString> valores;
    int leituras = 0;
    TResultadoConsulta Consultar(const QString& sql, const QVariantList& parametros = {}) override
    {
        if (sql.contains(QStringLiteral("INTEGRACAO"))) {
            ++leituras;
            const QString sistema = parametros.value(0).toString();
            if (!valores.contains(sistema))
                return {{QStringLiteral("VALOR")}, {}};
            return {{QStringLiteral("VALOR")}, {{valores.value(sistema)}}};
        }
        return TBaseMemoria::Consultar(sql, parametros);
    }
};

// Neither integration row starts the file service in 2024, and the notice-date
// option is never taken; the 2025 module, on the same record, does both.
TEST(Policy2024, AttachmentsFromTheDatabaseOnlyAndNoNoticeDate)
{
    QTemporaryDir pasta;
    const struct
    {
        int ano;
        const char* servico;
        const char* edital;
    } casos[] = {{2024, "N", ""}, {2025, "S", "S"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ano);
        // Both integration rows say "S".
        BaseIntegracao base;
        base.valores = {{QStringLiteral("DB_ANEXOS"), QStringLiteral("S")}, {QStringLiteral("FLUXO"), QStringLiteral("S")}};
        int logins = 0;
        TRegistroEscritores registro;
        TAmbienteGeracao ambiente;
        ambiente.registro = &registro;
        ambiente.base = &base;
        ambiente.integrarFileServer = [&logins] { ++logins; };
        TOpcoesGeracao o;
        o.SetValor(QStringLiteral("TIPOARQ"), QStringLiteral("CARGA DESCONHECIDA"));
        o.SetValor(QStringLiteral("ENTIDADE"), QStringLiteral("1"));
        o.SetValor(QStringLiteral("PATHXML"), pasta.path() + QLatin1Char('/'));
        o.SetValor(QStringLiteral("DIA"), QStringLiteral("00"));
        o.SetValor(QStringLiteral("MES"), QStringLiteral("00"));
        o.SetValor(QStringLiteral("ANO"), QString::number(c.ano));
        o.SetValor(QStringLiteral("DtEdital"), QStringLiteral("S"));
        const std::unique_ptr<TDmArqs> modulo = c.ano == 2024 ? fbtest::NovoModulo<TAnoDoValor<Ano2024>>(ambiente)
                                                              : fbtest::NovoModulo<TAnoDoValor<Ano2025>>(ambiente);
        modulo->Gera_Arquivos(o);
        EXPECT_EQ(modulo->Rodada().servidorArquivos, QByteArray(c.servico) == "S");
        EXPECT_EQ(logins, c.ano == 2024 ? 0 : 1);
        EXPECT_EQ(modulo->Rodada().dataEdital, QByteArray(c.edital) == "S");
    }
}

// A finding keeps a file tag longer than 30 characters whole, where the 2024 statement stores
// it cut to the log field's 30 (README.md of the 2026 folder: the printed log groups by file).
TEST(Policy2024, TheRunLogKeepsALongFileTagWhole)
{
    TBaseMemoria base;
    TLogGeracao log;
    TRegistroEscritores registro;
    TAmbienteGeracao ambiente;
    ambiente.base = &base;
    ambiente.log = &log;
    ambiente.registro = &registro;
    const std::unique_ptr<TDmArqs> m = fbtest::NovoModulo<TAnoDoValor<Ano2024>>(ambiente);
    m->RegistrarOcorrencia(QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO.00001"), QStringLiteral("Documento"),
                           QStringLiteral("E"), QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO"), QStringLiteral("p"),
                           QStringLiteral("s"), 1);
    ASSERT_EQ(log.Registros().size(), 1);
    EXPECT_EQ(log.Registros().first().Arquivo, QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO")); // 33 characters
    EXPECT_EQ(log.Registros().first().erro, QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO.00001"));
    EXPECT_EQ(m->GetQuantidadeErrosGeral(), 1);
}

// The pension-fund files of the initial load at their places.
TEST(Dispatch2024, ThePensionFundFilesOfTheInitialLoadStandAtTheirPlaces)
{
    anoteste::ConferirPrevidenciaDaCargaInicial(Ano2024());
}

// The 2024 layout in the years' common checks (support/anolayoutteste.h).
const anoteste::TAnoDoTeste Linha2024 = {
    .ano = 2024, .valor = &Ano2024, .seguinte = &Ano2025,
    // What the 2024 layout does otherwise than the 2025 one (README.md of the 2024 folder).
    .diferencas = {
        // the year; attachments from the BLOB columns only; no notice date
        "politica.ano", "politica.anoMinimoDbAnexos", "politica.anoMinimoFluxo", "politica.leDataEdital",
        // the initial load sends the contributions due and the periodic contributions' inscriptions
        "despacho[CARGA INICIAL]", "arquivosOferecidos[CARGA INICIAL]",
        // an NF-e key is not checked; a direct purchase without bid number; no finding on a commitment
        // without value
        "familias.empenho.validarChaveNfe", "familias.empenho.semLicitacaoNaCompraDireta",
        "familias.empenho.achadoValorEmpenho",
        // a liquidated bid item's batch typed with letters is its digits
        "familias.empenho.loteProcLicitSoDigitos",
        // the liquidation's document kind in any letter case
        "familias.empenho.documentoComCaixa",
        // every reversed withholding, whatever its commitment line
        "familias.empenho.estornoRetencoesOrcamentarias",
        // the registry asks for no company type, no nationality and no second partner; a phone with
        // "(" keeps its punctuation
        "familias.cadastro.exigeTipoEmpresa", "familias.cadastro.exigeNacionalidade",
        "familias.cadastro.verificaSociosEr011", "familias.cadastro.telefoneMascaradoPeloHifen",
        // bids: no required documents, a planning object of ten characters reported, the client as
        // the minutes' participant in every item the item file selects
        "familias.licitacao.documentosObrigatorios", "familias.licitacao.tamanhoMinimoObjetoPlanejamento",
        "familias.licitacao.participanteAtaPeloCliente", "familias.licitacao.participanteAtaPelosItens",
        // ...each by the item's own decision, its winner tested by the bid item's number
        "familias.licitacao.participanteAtaPeloProprioItem",
        "familias.licitacao.anexosPeloAnoDaRodada",
        // the item situations' decision under the item -1 on the whole bid or its lot
        "familias.licitacao.itemSituacaoMenosUmSemItem",
        // the price registration's term: its digits filled to two
        "familias.licitacao.validadePrazoPreenchidoAntesDosDigitos",
        // the opening's estimate over the items of registered products
        "familias.licitacao.estimativaSoProdutosCadastrados",
        // each item's estimate to four places before three
        "familias.licitacao.estimativaQuatroCasasAntes",
        // pension fund: the earlier inscriptions, the group's first row, no expense PDF
        "familias.previdencia.aporteInicialExerciciosAnteriores", "familias.previdencia.complementoDaPrimeiraLinha",
        "familias.previdencia.despesasSemAnexo", "familias.previdencia.avisoCodigoTcePorRegistro",
        // the contributions due summed per entity
        "familias.previdencia.devidoPorEntidade",
        // the journal counts its lines on after entry 0; the closing journal takes December's lines only
        "familias.contabil.sequencialReiniciaAposLancamentoZero", "familias.contabil.encerramentoSoDezembro",
        // ORGAO upper-cases the organ's whole name
        "familias.estrutura.nomeOrgaoMaiusculasSoAscii",
        // plan and budget: the goals' follow-up from the plan's third year, ALTERACAO_LOA's type and
        // decree, the impact estimates' PDF only named
        "familias.planoEstrategico.colunaMetaAcompanhamento",
        // the plan alterations without the exclusions' rows
        "familias.ldo.alteracoesSemExclusoes", "familias.orcamento.tipoAlteracaoSoDoTipoMs",
        "familias.orcamento.decretoAlteracaoLoa", "familias.orcamento.estimativaNomeDaRodada", "familias.orcamento.estimativaPdfPeloUsuario",
        // ALTERACAO_LOA at the modality level by the first two characters of the movement's type
        "familias.orcamento.alteracaoModalidadeDoisCaracteres",
        // LRF_META_ARRECADACAO's revenue bimester without any forecast written "0.00"
        "familias.orcamento.metaBimestreSemPrevisaoEnviado",
        // the current account's change types ("10", else the first digit), tag 83 from DESALD alone,
        // tag 70 read as 30/40
        "familias.contabil.contaCorrente.tiposAlteracao", "familias.contabil.contaCorrente.tag83TipoDaLinhaPrimeiro",
        "familias.contabil.contaCorrente.tag70TipoDoDecretoELeiDaLoa",
        // the movement type "102" of the bank tags at IE 1 (2025: "101")
        "familias.contabil.contaCorrente.movimentoIe1Codigo",
        // the December reconciliation names a document only with its PDF
        "familias.bancos.nomeConciliacaoSoComPdf",
        // the public debt from the court module's tables, its balances in the initial load only
        "familias.dividas.somenteTabelasModulo", "familias.dividas.saldoSoNaCargaInicial",
        // a monthly decree's PDF from the court-module row of its number and law, named by position
        "familias.atos.pdfDecretoMensal",
    },
    .quantidades = "Pla 36, Ini 17, Mes 96, Dec 2, Gov 1, Ppa 1, Ldo 1, Loa 1, Ime 32, Con 23, Pat 21, Enc 5",
    // The eight placeholders of the 2025 layout; the 2025 lists but the initial load's.
    .marcadores = "BAIXA_CAUCAO_CONTRATO CARGO_FUNCAO_PESSOAL_DIARIA CARGO_FUNCAO_PESSOAL_UG CAUCAO_CONTRATO "
                  "DESCONTO_RECIBO_PAGTO PESSOAL PREVIDENCIA_SEGURADO_CONTRIB RECIBO_PAGTO",
    .cargasProprias = "Ini",
    .outrosAnos = {2025},
    // The initial load's periodic inscriptions and the plan module's LDO are written.
    .escritosAlem = {"RPPS_APORTE_PERIODICO_INSCRIC", "LDO"},
    .exercicios = {2024}, .doAno = &anoteste::EhModulo<TAnoDoValor<Ano2024>>,
    .rodadas = true,
};

ORVEK_TESTES_DO_ANO(Ano2024, Linha2024);

} // namespace

} // namespace teste_anolayout2024
