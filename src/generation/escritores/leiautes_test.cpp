// The layout tables of the writers: the 2025 commitment and invoice layouts,
// derived from the current ones, field for field as the 2025 layout lists them
// (typed here from the court's 2025 tables); a mapping that names a field its
// layout lacks, which fails the writer on a real database instead of leaving the
// field empty; and every family's dates and amounts declared as such, so that a
// value too long for its field is refused instead of cut.
#include "generation/escritores/adiantamento.h"
#include "generation/escritores/atos.h"
#include "generation/escritores/bancos.h"
#include "generation/escritores/cadastro.h"
#include "generation/escritores/comum.h"
#include "generation/escritores/conselhos.h"
#include "generation/escritores/contabil.h"
#include "generation/escritores/contratos.h"
#include "generation/escritores/diaria.h"
#include "generation/escritores/dividas.h"
#include "generation/escritores/empenho.h"
#include "generation/escritores/encerramento.h"
#include "generation/escritores/estruturaorcamento.h"
#include "generation/escritores/licitacao.h"
#include "generation/escritores/licitacao_comum.h"
#include "generation/escritores/orcamento.h"
#include "generation/escritores/patrimonio.h"
#include "generation/escritores/anexosldo.h"
#include "generation/escritores/planejamento.h"
#include "generation/escritores/planoestrategico.h"
#include "generation/escritores/prestacao.h"
#include "generation/escritores/previdencia.h"
#include "generation/escritores/receita.h"
#include "generation/framework/opcoesgeracao.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/leiaute.h"
#include "generation/y2026/dmarqs2026.h"
#include "support/bancofbteste.h"
#include "support/rodadageracaoteste.h"

#include <QFile>
#include <QPair>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_leiautes {

namespace {

// "NAME:text 10" / "NAME:integer", in packet order.
QStringList descrever(const QList<PacketField>& l)
{
    // Gives name, kind and width only. The content kind (date or amount) is left out, so a date
    // declared as free text of 10 looks the same here; the LeiautesCampos tests look at that part.
    QStringList r;
    for (const PacketField& f : l)
        r << f.name
                 + (f.type == PacketFieldType::Integer ? QStringLiteral(":integer") : QStringLiteral(":text %1").arg(f.width));
    return r;
}

// The whole list is compared, so a missing field, an extra one, a changed width or two fields
// swapped each fail the test. The order matters because it is the order of the fields in the file.
TEST(Leiautes2025, TheCommitmentLayoutIsTheCurrentOneWithTheConsortiumFields)
{
    const QStringList esperado = {"ORG_Codigo:text 2",
                                  "UNOR_Codigo:text 3",
                                  "EMP_Numero:text 11",
                                  "FN_Codigo:text 2",
                                  "SFN_Codigo:text 3",
                                  "PRG_Codigo:text 4",
                                  "PRAT_Numero:text 5",
                                  "CTEC_Codigo:text 1",
                                  "NDESP_Codigo:text 1",
                                  "MDAP_Codigo:text 2",
                                  "ELDE_Codigo:text 2",
                                  "SELDE_Codigo:text 2",
                                  "DRGRP_Codigo:text 1",
                                  "DRESP_Codigo:text 3",
                                  "DESTREC_CODIGO:text 7",
                                  "CG_Identificacao:text 20",
                                  "EMP_Data:text 10",
                                  "EMP_Descricao:text 255",
                                  "EMP_Tipo:text 1",
                                  "EMP_Valor:text 17",
                                  "EMP_BenefAssistenciaSocial:text 1",
                                  "EMP_InstrumentoContrato:integer",
                                  "EMP_TipoServicoEngenharia:integer",
                                  "EMP_TipoDespesaRPPS:integer",
                                  "EMP_FundamentoCompraDireta:integer",
                                  "EMP_CompraDiretaProcesso:text 1",
                                  "PLIC_Numero:text 16",
                                  "MLIC_Codigo:text 2",
                                  "CONC_Numero:text 16",
                                  "CONC_Tipo:integer",
                                  "CONV_Numero:text 16",
                                  "CONV_NumAditivo:text 16"};
    EXPECT_EQ(descrever(LayoutEmpenho2025()), esperado);
    // The second call has to give the same list. A derivation that edited a shared list in place
    // would pass the first time and add or move its fields again on the next call.
    EXPECT_EQ(descrever(LayoutEmpenho2025()), esperado);
}

// Guards two points a derivation from another layout could miss: the organ, unit, commitment and
// liquidation keys come before the creditor's identification, and NTFSC_Numero is 10 wide.
TEST(Leiautes2025, TheInvoiceLayoutHasTheKeysFirstAndATenCharacterNumber)
{
    const QStringList esperado = {"ORG_Codigo:text 2",          "UNOR_Codigo:text 3",
                                  "EMP_Numero:text 11",         "LIQ_Numero:text 11",
                                  "CG_Identificacao:text 20",   "NTFSC_Serie:text 3",
                                  "NTFSC_Numero:text 10",       "NTFSC_Modelo:integer",
                                  "NTFSC_NumeroNFE:text 44",    "NTFSC_NumComprovanteSEFAZMT:text 9",
                                  "NTFSC_DataNota:text 10",     "NTFSC_ValorNota:text 17",
                                  "NTFSC_ValorLiquido:text 17", "NTFSC_ValorDesconto:text 17",
                                  "NTFSC_Objeto:text 255",      "NTFSC_CodVerificacaoNFISS:text 20",
                                  "NTFSC_NomeArqPDF:text 22"};
    EXPECT_EQ(descrever(LayoutNotaFiscal2025()), esperado);
    // Asked for twice for the same reason as the commitment layout: deriving it must leave nothing
    // behind that changes the next result.
    EXPECT_EQ(descrever(LayoutNotaFiscal2025()), esperado);
}

// The organ file through the table writer, its query one row of constants and
// its mapping naming the field `campo`.
TEscritorTabela escritorOrgao(const QString& campo)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("ORGAO");
    // ORG_Nome is declared 10 wide while the query returns a 19-character name, so a run that
    // succeeds also shows the cut to the width.
    e.campos = {CampoTexto("ORG_Codigo", 2), CampoTexto("ORG_Nome", 10)};
    // The query reads RDB$DATABASE, Firebird's system table, which has no column that a filter by
    // entity could name.
    e.filtroEntidade = false;
    e.sql = [](const TContextoRodada& rod, const TContextoArquivo& arq) -> QString {
        // RDB$DATABASE holds exactly one row, so the constants come back as one organ and the test
        // needs no table or data of its own.
        return QStringLiteral("SELECT '7' AS ORG_CODIGO, 'SECRETARIA DE OBRAS' AS ORG_NOME FROM RDB$DATABASE");
    };
    // The field name is captured by value because the mapping runs long after this function has
    // returned; a reference to the parameter would be dangling by then.
    e.mapear = [campo](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        Definir(saida, r, "ORG_Codigo", m.Geral().Texto(QStringLiteral("ORG_CODIGO")));
        // With a name the layout lacks, the failure comes here, after the row was appended and
        // ORG_Codigo filled. That is why the test also checks that no file is left from a
        // half-mapped row.
        Definir(saida, r, campo, m.Geral().Texto(QStringLiteral("ORG_NOME")));
    };
    return e;
}

// The 2026 value with its organ writer replaced by the test's.
QString CampoDoTeste;
// Handed to the run as a template argument, so no object of it carries state: Ano() is static and
// takes no parameter. The field under test therefore reaches the writer through the global
// CampoDoTeste.
struct ModuloTeste
{
    static TAnoLayout Ano()
    {
        // Starting from the real 2026 value keeps everything else about the year as it is in a
        // real run; the changes are made to the local variable and go out with the return.
        TAnoLayout v = Ano2026();
        // An ORGAO entry already in the table is replaced. The lambda reads CampoDoTeste when the
        // writer is created, not when it is registered, so the variable must hold the wanted name
        // before the run starts.
        v.escritoresProprios.insert(QStringLiteral("ORGAO"), [](TServicosEscrita&) { return escritorOrgao(CampoDoTeste); });
        return v;
    }
};

// GoogleTest builds a new fixture for each test, so database, folder and run are not shared
// between them. CampoDoTeste lives outside the fixture and keeps its last value, which is why
// rodar sets it first.
class CampoDesconhecido : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to write into
    // a folder that could not be created.
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    // The run's failure text; empty when it ended.
    QString rodar(const char* campo)
    {
        // Must come before the run, which creates the writer and with it fixes the field name in
        // the mapping.
        CampoDoTeste = QString::fromLatin1(campo);
        try {
            // ORGAO is the one file named in the request, so the text returned and the file
            // checked afterwards concern the replaced writer.
            rodada.rodar<ModuloTeste>(
                db.params(), {TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), {QStringLiteral("ORGAO")}},
                pasta.path());
        } catch (const ErroGeracao& e) {
            // Only ErroGeracao becomes text to compare. An exception of another type leaves this
            // method and GoogleTest reports it as a failure of the test.
            return e.mensagem();
        }
        return QString();
    }

    // Members are destroyed in reverse order: the run first, then the folder, which QTemporaryDir
    // deletes with its contents, and the database last. Reordering them could remove the database
    // or the folder while the run still exists.
    fbtest::TempDatabase db;
    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;
};

TEST_F(CampoDesconhecido, ANameTheLayoutLacksFailsTheWriterAndWritesNoFile)
{
    // The full message is compared, so it must name the field as the mapping wrote it: that name
    // is what leads a maintainer to the wrong line of a mapping.
    EXPECT_EQ(rodar("ORG_Descricao"), QStringLiteral("O campo ORG_Descricao não faz parte do leiaute do arquivo."));
    EXPECT_FALSE(QFile::exists(rodada.saida + QStringLiteral("ORGAO.XML")));
}

TEST_F(CampoDesconhecido, TheLayoutsNameWritesTheValueCutToItsWidth)
{
    // The empty text stands for a run that ended without ErroGeracao; without this check a failed
    // run would show up only as a missing file below.
    EXPECT_EQ(rodar("ORG_Nome"), QString());
    const QByteArray xml = rodada.arquivo(QStringLiteral("ORGAO.XML"));
    // "SECRETARIA DE OBRAS" cut to 10 characters is "SECRETARIA". Looking for the row up to its
    // closing mark also shows that it has no third attribute. On failure the whole file is
    // printed.
    EXPECT_TRUE(xml.contains("<ROW ORG_Codigo=\"7\" ORG_Nome=\"SECRETARIA\"/>")) << xml.toStdString();
}

// Every layout the families export, by the name of the function that gives it
// (the pension-fund and closing files by their tag).
QList<QPair<QString, QList<PacketField>>> leiautesDasFamilias()
{
// The # operator turns the call as written into the entry's name, arguments included, so
// LayoutProcessoLicitatorio(false) and LayoutProcessoLicitatorio(true) can be told apart in a
// failure. The macro is removed after the list so that the short name does not reach code compiled
// after it.
#define LEIAUTE(f) {QStringLiteral(#f), f}
    // Kept by hand: a new layout function is not checked until it is added here, and one that
    // takes a flag needs an entry for each value. Shared pieces stand beside layouts built from
    // them, so a field may be visited more than once, as PLIC_Numero is through
    // CamposIdentificacao and CamposChave.
    QList<QPair<QString, QList<PacketField>>> l = {
        LEIAUTE(LayoutAdiantamento()),
        LEIAUTE(LayoutDevolucaoAdiantamento()),
        LEIAUTE(LayoutLei()),
        LEIAUTE(LayoutLeiAlterada()),
        LEIAUTE(LayoutDecreto()),
        LEIAUTE(LayoutDecretoLegislativo()),
        LEIAUTE(LayoutConselhoMunicipal()),
        LEIAUTE(LayoutDocumentoDiverso()),
        LEIAUTE(LayoutDocumentoDiversoPublicacao()),
        LEIAUTE(LayoutProcessoLicitatorioLimites()),
        LEIAUTE(LayoutAgencia()),
        LEIAUTE(LayoutContaBancaria()),
        LEIAUTE(LayoutContaBancariaInativa()),
        LEIAUTE(LayoutContaBancariaReativada()),
        LEIAUTE(LayoutContaBancariaInatDocumento()),
        LEIAUTE(LayoutConciliacaoBancaria()),
        LEIAUTE(LayoutCadastroGeral()),
        LEIAUTE(LayoutCadastroGeralSocio()),
        LEIAUTE(CamposChaveEmpenho()),
        LEIAUTE(CamposChaveLiquidacao()),
        LEIAUTE(LayoutMembroConselhoMunicipal(true)),
        LEIAUTE(LayoutMembroConselhoMunicipal(false)),
        LEIAUTE(LayoutReuniaoConselhoMunicipal()),
        LEIAUTE(LayoutLancamentoContabilDiario()),
        LEIAUTE(LayoutMovimentoContaContabil()),
        LEIAUTE(LayoutSaldoContaContabil()),
        LEIAUTE(LayoutContratado()),
        LEIAUTE(LayoutContrato()),
        LEIAUTE(LayoutContratoComResponsavelJuridico()),
        LEIAUTE(LayoutContratoApostilamento()),
        LEIAUTE(LayoutContratoDotacao()),
        LEIAUTE(LayoutContratoEmpenho()),
        LEIAUTE(LayoutContratoFiscal()),
        LEIAUTE(LayoutConvenio()),
        LEIAUTE(LayoutPublicacaoContrato()),
        LEIAUTE(LayoutContratoAcompanhamento()),
        LEIAUTE(LayoutParalisacaoRescisaoContrato()),
        LEIAUTE(LayoutParticipanteConvenio()),
        LEIAUTE(LayoutPublicacaoConvenio()),
        LEIAUTE(LayoutRescisaoConvenio()),
        LEIAUTE(LayoutContratadoCertidao()),
        LEIAUTE(LayoutParticipanteConvenioCertidao()),
        LEIAUTE(LayoutPrestacaoZiduzeConvenio()),
        LEIAUTE(LayoutDiaria()),
        LEIAUTE(LayoutDiariaSemJornada()),
        LEIAUTE(LayoutAnulacaoEstornoDiaria()),
        LEIAUTE(LayoutDividaPublica()),
        LEIAUTE(LayoutDividaPublicaSaldo()),
        LEIAUTE(LayoutMovimentoDividaPublica()),
        LEIAUTE(LayoutInscricaoDivAtivaNaoTribut()),
        LEIAUTE(LayoutInscricaoDivAtivaTribut()),
        LEIAUTE(LayoutExecucaoDivAtivaNaoTribut()),
        LEIAUTE(LayoutExecucaoDivAtivaTributaria()),
        LEIAUTE(LayoutEmpenho2026()),
        LEIAUTE(LayoutEmpenho2025()),
        LEIAUTE(LayoutNotaFiscal2025()),
        LEIAUTE(LayoutAnulacaoEmpenho()),
        LEIAUTE(LayoutEmpenhoObraProjeto()),
        LEIAUTE(LayoutLiquidacaoEmpenho()),
        LEIAUTE(LayoutItemLiquidacaoEmpenho()),
        LEIAUTE(LayoutItemLiquidacaoProcLicit()),
        LEIAUTE(LayoutAnulacaoLiquidacaoEmpenho()),
        LEIAUTE(LayoutDescontoLiquidado()),
        LEIAUTE(LayoutAnulacaoEstornoDescLiquidad()),
        LEIAUTE(LayoutDescontoLiquidadoPago()),
        LEIAUTE(LayoutAnulacaoEstornoDescLiqPago()),
        LEIAUTE(LayoutAnulacaoPagamentoEmpenho()),
        LEIAUTE(LayoutPagamentoEmpenho()),
        LEIAUTE(LayoutPagamentoEmpenhoDocumento()),
        LEIAUTE(LayoutPagamentoEmpenhoLiquidacao()),
        LEIAUTE(LayoutInscricaoRestoPagar()),
        LEIAUTE(LayoutItemRestoPagarNaoProcessad()),
        LEIAUTE(LayoutMovimentoRestoPagar()),
        LEIAUTE(LayoutNotaFiscal()),
        LEIAUTE(LayoutReciboPagtoEventual()),
        LEIAUTE(LayoutDescontoReciboPagtoEventual()),
        LEIAUTE(LayoutOrgao()),
        LEIAUTE(LayoutOrgaoTipo()),
        LEIAUTE(LayoutUnidadeOrcamentaria()),
        LEIAUTE(LayoutPrograma()),
        LEIAUTE(LayoutProjetoAtividade()),
        LEIAUTE(LayoutProjetoAtividadePpaCadastro()),
        LEIAUTE(LayoutProcessoLicitatorio(false)),
        LEIAUTE(LayoutProcessoLicitatorio(true)),
        LEIAUTE(LayoutComissaoProcLicit()),
        LEIAUTE(LayoutMembroComissaoProcLicit()),
        LEIAUTE(LayoutProcessoLicitatorioDocumento()),
        LEIAUTE(LayoutProcessoLicitatorioDotacao()),
        LEIAUTE(LayoutProcLicitOrgaoDemandante()),
        LEIAUTE(LayoutProcessoLicitatorioSituacao()),
        LEIAUTE(LayoutProcLicitAberturaRetific(false)),
        LEIAUTE(LayoutProcLicitAberturaRetific(true)),
        LEIAUTE(LayoutItemProcLicit()),
        LEIAUTE(LayoutItemProcLicitSituacao()),
        LEIAUTE(LayoutCancelamentoItemProcLicit()),
        LEIAUTE(LayoutProcLicitLote()),
        LEIAUTE(LayoutCancelamentoProcLicitLote()),
        LEIAUTE(LayoutParticipanteProcLicit()),
        LEIAUTE(LayoutSubcontratacaoProcLicit()),
        LEIAUTE(LayoutParticipanteProcLicitCertid()),
        LEIAUTE(LayoutConvidadoProcLicit()),
        LEIAUTE(LayoutParticipacaoProcLicitItem()),
        LEIAUTE(LayoutParticipacaoProcLicitLote()),
        LEIAUTE(LayoutProcLicitLoteItemHomolog()),
        LEIAUTE(LayoutProcLicitAtaRegistroPreco()),
        LEIAUTE(LayoutProcLicitAtaRegPrecoItem()),
        LEIAUTE(LayoutParticipAtaRegPrecoItem()),
        LEIAUTE(LayoutItemProcLicitAdesao()),
        LEIAUTE(LayoutProcLicitFornecedorCotacao()),
        LEIAUTE(LayoutProcLicitPlanejamento()),
        LEIAUTE(LayoutProcLicitPlanejamentoSituacao()),
        LEIAUTE(LayoutProcLicitPlanejamentoDocumento(false)),
        LEIAUTE(LayoutProcLicitPlanejamentoDocumento(true)),
        LEIAUTE(licitacao::CamposIdentificacao()),
        LEIAUTE(licitacao::CamposChave()),
        LEIAUTE(licitacao::CamposChaveSituacao()),
        LEIAUTE(LayoutLoa()),
        LEIAUTE(LayoutLoaUgDetalhe()),
        LEIAUTE(LayoutLrfEstimativaImpacto()),
        LEIAUTE(LayoutDotacao()),
        LEIAUTE(LayoutProdutoUnidadeMedida()),
        LEIAUTE(LayoutProgramaCategoriaEconomica()),
        LEIAUTE(LayoutTransferenciaFinanceiraPrvst()),
        LEIAUTE(LayoutAlteracaoLoa()),
        LEIAUTE(LayoutLrfCronogramaDesembolso()),
        LEIAUTE(LayoutRelacaoBensPatrimoniais()),
        LEIAUTE(LayoutRelacaoBensMovimentacao()),
        LEIAUTE(LayoutSolicitacao()),
        LEIAUTE(LayoutPpa()),
        LEIAUTE(LayoutLdo()),
        LEIAUTE(LayoutAlteracaoLdo()),
        LEIAUTE(LayoutAlteracaoPpa()),
        LEIAUTE(LayoutLdoAmfMetaFiscal()),
        LEIAUTE(LayoutLdoAmfRenuncia()),
        LEIAUTE(LayoutLdoAmfCompensacao()),
        LEIAUTE(LayoutLdoArfPassivoRiscos()),
        LEIAUTE(LayoutPlanoEstrategicoPpa()),
        LEIAUTE(LayoutPlanoEstrategicoObjetivo()),
        LEIAUTE(LayoutPlanoEstratObjetOrgao()),
        LEIAUTE(LayoutPlanoEstrategicoIniciativa()),
        LEIAUTE(LayoutIniciativaProjetoAtividade()),
        LEIAUTE(LayoutPlanoEstrategicoMeta()),
        LEIAUTE(LayoutPlanoEstrategicoIndicador()),
        LEIAUTE(LayoutPlanoEstratIndicInic()),
        LEIAUTE(LayoutPlanoEstratMetaAcompanham()),
        LEIAUTE(LayoutPlanoEstratObjetAcompanham()),
        LEIAUTE(LayoutPlanoEstratIndicAcompanham()),
        LEIAUTE(LayoutPpaExecucao()),
        LEIAUTE(LayoutPrestacaoAdiantDoc()),
        LEIAUTE(LayoutPrestacaoAdiantamento()),
        LEIAUTE(LayoutPrestacaoDiaria()),
        LEIAUTE(LayoutPrevisaoReceita()),
        LEIAUTE(LayoutLrfMetaArrecadacao()),
    };
#undef LEIAUTE
    // These two groups are walked through their own lists of tags, so a tag added to
    // ArquivosEncerramento or ArquivosPrevidencia is checked without a change here.
    for (const QString& tag : ArquivosEncerramento())
        l.append({tag, LayoutEncerramento(tag)});
    for (const QString& tag : ArquivosPrevidencia())
        l.append({tag, LayoutPrevidencia(tag)});
    // This layout has a function of its own; the text in parentheses tells it in a failure message
    // from an entry named by the plain tag.
    l.append(
        {QStringLiteral("RPPS_CONTRIB_PREVID_ATUAL_MULT (CPD_MesAtualizacao)"), LayoutAtualizacaoMultaMesDaContribuicao()});
    return l;
}

// A date field ("Data" in its name, 10 characters) is declared a date and an
// amount field ("Valor" in its name, 17 characters) an amount: one declared as
// free text would be cut to its width instead of refused. The table lists the
// fields of those names that are neither.
TEST(LeiautesCampos, EveryDateAndAmountFieldDeclaresItsKind)
{
    // The exception goes by field name alone, so a name listed here is exempt in every layout that
    // uses it, not just in the one it was added for.
    static const QSet<QString> naoSao = {
        QStringLiteral("RPM_ValorMontanteParcelado"), // the closing file leaves it without a value
    };
    const auto leiautes = leiautesDasFamilias();
    // Guards against a list that came out short: with few or no layouts the loops below would find
    // nothing wrong and the test would pass without checking. ASSERT ends the test here.
    ASSERT_GT(leiautes.size(), 150);
    // Both count occurrences, not distinct names: a field that appears in three layouts counts
    // three times.
    int datas = 0, valores = 0;
    for (const auto& [nome, campos] : leiautes) {
        for (const PacketField& f : campos) {
            if (naoSao.contains(f.name) || f.type != PacketFieldType::String)
                continue;
            // Name and width must both match. EMP_Data with width 10 is checked, while a field
            // with "Data" in its name and another width is passed over. Ignoring case also takes
            // in names written in capitals.
            if (f.width == 10 && f.name.contains(QLatin1String("Data"), Qt::CaseInsensitive)) {
                ++datas;
                // EXPECT lets the loop go on, so a single run lists all the wrongly declared
                // fields, each with its layout, instead of stopping at the first.
                EXPECT_EQ(f.content, PacketField::Content::Date) << nome.toStdString() << " " << f.name.toStdString();
            }
            // A separate test rather than an else: the widths 10 and 17 exclude each other, so a
            // field is counted as a date or as an amount, never as both.
            if (f.width == 17 && f.name.contains(QLatin1String("Valor"), Qt::CaseInsensitive)) {
                ++valores;
                EXPECT_EQ(f.content, PacketField::Content::Amount) << nome.toStdString() << " " << f.name.toStdString();
            }
        }
    }
    // the table reached the families' fields
    EXPECT_GT(datas, 150);
    // Lower limits, not exact counts, so that layouts may gain or lose a few fields without an
    // edit here. A change in names or widths that made the filters above match almost nothing
    // would still fail.
    EXPECT_GT(valores, 140);
}

// An amount or a date too long for a family's field is refused naming the field,
// never cut into another value; a free text of the same layout is still cut.
TEST(LeiautesCampos, AFamilysAmountOrDateTooLongIsRefusedNamingTheField)
{
    // One case has one of two outcomes: erro filled means the value must be refused with that
    // text, erro empty means it must be stored as escrito.
    struct Caso
    {
        const char* leiaute;
        QList<PacketField> campos;
        const char* campo;
        const char* valor;
        const char* erro; // empty: the value is written cut to the field
        const char* escrito;
    };
    // The refused values show what a cut would do. "99999999999999999.00" cut to 17 characters
    // would still look like an amount, and "05/03/2026 10:30:00" cut to 10 would even be the right
    // date, yet it is refused as well. "OR" is free text in a field of width 1 and becomes "O".
    const Caso casos[] = {
        {"EMPENHO", LayoutEmpenho2026(), "EMP_Valor", "1234567890123456.78",
         "O valor \"1234567890123456.78\" do campo EMP_Valor tem 19 caracteres e não cabe nos 17 do leiaute; "
         "um valor não pode ser cortado.",
         ""},
        {"ABERTURA", LayoutProcLicitAberturaRetific(true), "PLIC_ValorEstimado", "99999999999999999.00",
         "O valor \"99999999999999999.00\" do campo PLIC_ValorEstimado tem 20 caracteres e não cabe nos 17 do "
         "leiaute; um valor não pode ser cortado.",
         ""},
        {"CONTRATO", LayoutContrato(), "CONT_DataAssinatura", "05/03/2026 10:30:00",
         "A data \"05/03/2026 10:30:00\" do campo CONT_DataAssinatura tem 19 caracteres e não cabe nos 10 do "
         "leiaute; uma data não pode ser cortada.",
         ""},
        {"EMPENHO", LayoutEmpenho2026(), "EMP_Tipo", "OR", "", "O"},
    };
    for (const Caso& c : casos) {
        // Two cases use the EMPENHO layout, so the field name is needed in the trace to tell which
        // one failed.
        SCOPED_TRACE(std::string(c.leiaute) + " " + c.campo);
        // The packet is built straight from the family's layout, so the test needs neither
        // database nor writer: what is tested is the field declaration together with Definir.
        DataPacket saida(c.campos);
        const int r = saida.appendRow();
        try {
            Definir(saida, r, c.campo, QString::fromUtf8(c.valor));
            // Reached only when Definir accepted the value. A case that expected a refusal fails
            // here, because its erro is not empty.
            EXPECT_STREQ("", c.erro);
            EXPECT_EQ(saida.value(r, QString::fromLatin1(c.campo)).toString().toStdString(), c.escrito);
        } catch (const ErroValorLeiaute& e) {
            // Reached only on a refusal. For the free-text case erro is empty, so refusing it
            // fails here instead of passing unseen.
            EXPECT_EQ(e.mensagem().toStdString(), c.erro);
            // The refusal must come before anything is stored: the row appended above remains, but
            // its field has to stay null, not hold a cut value.
            EXPECT_TRUE(saida.value(r, QString::fromLatin1(c.campo)).isNull());
        }
    }
}

} // namespace

} // namespace teste_leiautes
