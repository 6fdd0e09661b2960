// The criteria texts of the layout files: the built-in table as the program carries it, and
// the display steps over a real database (clean-ups, seeding, blank rows, errors).
#include "generation/framework/criterios.h"

#include "generation/framework/basegeracaofb.h"
#include "platform/fb/statement.h"
#include "support/bancofbteste.h"

#include <QDate>
#include <QMap>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_criterios {

namespace {

// Checks the criteria texts at two levels. The table tests call the lookup functions directly and
// compare names, line counts and wording, for the built-in table and for the yearly ones. The
// database tests run on a temporary database per test: the fixture installs a window handler that
// records what would be shown, a test stores rows in TCE_AJUDA, calls a display function, then
// compares the recorded window and the rows left behind. Lines are held without breaks throughout;
// they are joined with LF when shown and with CR LF when stored, and the expected values are built
// that way.
const QString kAgencia1 = QStringLiteral("- Critério conforme cadastro em Lançamento Manual > 23-Agência Bancária;");
const QString kAgencia3 = QStringLiteral("- A DATA de CADASTRO deve corresponder ao período da geração da carga envolvida.");
// Alone, this line is the whole 2021 text of the partner file, and also the outdated stored text
// that the display deletes; followed by kSocio2 it is the current text. A change of wording here
// therefore moves the yearly, the built-in and the clean-up expectations together.
const QString kSocio1 = QStringLiteral("- Certifique de sócio registrado no cadastro do fornecedor;");
const QString kSocio2
    = QStringLiteral("- Em Quelmar MT > Configurações > Cad.Geral, o codigo do sócio deve constar = N (Não Enviado)");
// First line of the files flagged licitacao in the yearly table test, which compares it exactly,
// so it also tells those files from the others.
const QString kLicitacao = QStringLiteral("- Certifique se a Data da Geração, está registrada na licitação desejada;");
// One line for the built-in text and for the yearly one alike, which lets the same constant check
// the database display and the yearly display.
const QString kParalisacao = QStringLiteral("- No cadastro de contrato, certifique de haver a DATA DE ANULAÇÃO preenchida, e "
                                            "se está no período da geração da carga");

} // namespace

// ---- the built-in table -------------------------------------------------------------

TEST(CriteriosTabela, OsArquivosComTextoSaoOsCentoECinquentaEUm)
{
    // The names by their first letter, separated by blanks.
    const QStringList esperados
        = QStringLiteral(
              "ADIANTAMENTO AGENCIA ALTERACAO_LDO ALTERACAO_LOA ALTERACAO_PPA ANULACAO_EMPENHO "
              "ANULACAO_ESTORNO_DESC_LIQUIDAD ANULACAO_ESTORNO_DESC_LIQ_PAGO ANULACAO_LIQUIDACAO_EMPENHO "
              "ANULACAO_PAGAMENTO_EMPENHO "
              "BAIXA_CAUCAO_CONTRATO "
              "CADASTRO_GERAL CADASTRO_GERAL_SOCIO CANCELAMENTO_ITEM_PROC_LICIT CANCELAMENTO_PROC_LICIT_LOTE "
              "CARGO_FUNCAO_PESSOAL_DIARIA CARGO_FUNCAO_PESSOAL_UG CAUCAO_CONTRATO COMISSAO_PROC_LICIT CONCILIACAO_BANCARIA "
              "CONSELHO_MUNICIPAL CONTA_BANCARIA CONTA_BANCARIA_INATIVA CONTA_BANCARIA_INAT_DOCUMENTO CONTRATADO "
              "CONTRATADO_CERTIDAO CONTRATO CONTRATO_ACOMPANHAMENTO CONTRATO_APOSTILAMENTO CONTRATO_DOTACAO CONTRATO_EMPENHO "
              "CONTRATO_FISCAL CONVENIO CONVIDADO_PROC_LICIT "
              "DECRETO DESCONTO_LIQUIDADO DESCONTO_LIQUIDADO_PAGO DESCONTO_RECIBO_PAGTO DESCONTO_RECIBO_PAGTO_EVENTUAL "
              "DEVOLUCAO_ADIANTAMENTO DIARIA DIVIDA_PUBLICA DOCUMENTO_DIVERSO DOCUMENTO_DIVERSO_PUBLICACAO DOTACAO "
              "EMPENHO EMPENHO_OBRA_PROJETO "
              "INSCRICAO_RESTO_PAGAR ITEM_LIQUIDACAO_EMPENHO ITEM_LIQUIDACAO_PROC_LICIT ITEM_PROC_LICIT "
              "ITEM_PROC_LICIT_ADESAO ITEM_PROC_LICIT_SITUACAO ITEM_RESTO_PAGAR_NAO_PROCESSAD "
              "LANCAMENTO_CONTABIL_DIARIO_TCE LDO LDO_AMF_META_FISCAL LDO_AMF_RENUNCIA_REC_AUMEN_DES LDO_ARF_PASSIVO_RISCOS "
              "LEI LEI_ALTERADA LIQUIDACAO_EMPENHO LRF_CRONOGRAMA_DESEMBOLSO LRF_ESTIMATIVA_IMPACTO LRF_META_ARRECADACAO "
              "MEMBRO_CONSELHO_MUNICIPAL MOVIMENTO_CONTA_CONTABIL_ZOVEV MOVIMENTO_DIVIDA_PUBLICA MOVIMENTO_RESTO_PAGAR "
              "NOTA_FISCAL "
              "ORGAO ORGAO_TIPO "
              "PAGAMENTO_EMPENHO PAGAMENTO_EMPENHO_DOCUMENTO PAGAMENTO_EMPENHO_LIQUIDACAO PARALISACAO_RESCISAO_CONTRATO "
              "PARTICIPACAO_PROC_LICIT_ITEM PARTICIPACAO_PROC_LICIT_LOTE PARTICIPANTE_CONVENIO "
              "PARTICIPANTE_CONVENIO_CERTIDAO PESSOAL PLANO_ESTRATEGICO_INDICADOR PLANO_ESTRATEGICO_INICIATIVA "
              "PLANO_ESTRATEGICO_META PLANO_ESTRATEGICO_OBJETIVO PLANO_ESTRAT_INDIC_ACOMPANHAM PLANO_ESTRAT_INDIC_INIC "
              "PLANO_ESTRAT_META_ACOMPANHAM PLANO_ESTRAT_OBJET_ACOMPANHAM PLANO_ESTRAT_OBJET_ORGAO PPA PPA_EXECUCAO "
              "PRESTACAO_ZIDUZE_ADIANTAMENTO PRESTACAO_ZIDUZE_ADIANT_DOC PRESTACAO_ZIDUZE_CONVENIO PRESTACAO_ZIDUZE_DIARIA "
              "PREVIDENCIA_SEGURADO_CONTRIB PREVISAO_RECEITA PROCESSO_LICITATORIO PROCESSO_LICITATORIO_DOCUMENTO "
              "PROCESSO_LICITATORIO_DOTACAO PROCESSO_LICITATORIO_LIMITES PROCESSO_LICITATORIO_SITUACAO "
              "PROC_LICIT_ABERTURA_RETIFIC PROC_LICIT_ATA_REGISTRO_PRECO PROC_LICIT_ATA_REG_PRECO_ITEM "
              "PROC_LICIT_FORNECEDOR_COTACAO PROC_LICIT_LOTE PROC_LICIT_LOTE_ITEM_HOMOLOG PROC_LICIT_ORGAO_DEMANDANTE "
              "PROC_LICIT_PLANEJAMENTO PROC_LICIT_PLANEJAMENTO_DOCUMENTO PROC_LICIT_PLANEJAMENTO_SITUACAO PROGRAMA "
              "PROGRAMA_CATEGORIA_ECONOMICA PROJETO_ATIVIDADE PUBLICACAO_CONTRATO PUBLICACAO_CONVENIO "
              "RECIBO_PAGTO RECIBO_PAGTO_EVENTUAL RELACAO_BENS_MOVIMENTACAO RELACAO_BENS_PATRIMONIAIS RESCISAO_CONVENIO "
              "REUNIAO_CONSELHO_MUNICIPAL RPPS_APORTE_PERIODICO RPPS_APORTE_PERIODICO_INSCRIC RPPS_APORTE_PERIODICO_PGTO "
              "RPPS_CONTRIB_PREVID_ATUAL_MULT RPPS_CONTRIB_PREVID_DEVIDO RPPS_CONTRIB_PREVID_DEVID_ANUL "
              "RPPS_CONTRIB_PREVID_PAGO RPPS_DESPESAS_ADMINISTRATIVAS RPPS_INVESTIMENTO RPPS_INVESTIMENTO_DOCUMENTO "
              "RPPS_INVESTIMENTO_MOVIMENTACAO RPPS_INVESTIMENTO_RENTABILIDAD RPPS_INVESTIMENTO_RENTABTOTAL RPPS_PARCELAMENTO "
              "RPPS_PARCELAMENTO_ANULACAO RPPS_PARCELAMENTO_MOVIMENTACAO RPPS_POLITICA_ANUAL_INVEST "
              "RPPS_REL_AVALIACAO_INVEST RPPS_RESERVAS_CONSTITUIDAS RPPS_RESPONSAVEL_INVESTIMENTO RPPS_TITULOS_PUBLICOS "
              "RPPS_TITULOS_PUBL_CUSTODIANTE RPPS_TITULOS_PUBL_DOCUMENTO RPPS_TITULOS_PUBL_MOVIMENTACAO "
              "SALDO_CONTA_CONTABIL_ZOVEV SOLICITACAO "
              "UNIDADE_ORCAMENTARIA ")
              .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Stops before the comparison if a name was lost or two ran together: the literals above are
    // joined by the compiler, so the blank ending each piece is what separates its last name from
    // the next one.
    ASSERT_EQ(esperados.size(), 151);
    QStringList comXml;
    // The names above are kept without the extension; the table's keys carry it, in capitals.
    for (const QString& e : esperados)
        comXml << e + QStringLiteral(".XML");
    // The comparison below depends on order, so ArquivosComTexto must come back sorted by
    // character code. There '.' precedes '_' and capital letters precede '_': LDO.XML comes before
    // LDO_AMF_META_FISCAL.XML, and PROCESSO_LICITATORIO.XML before PROC_LICIT_LOTE.XML.
    comXml.sort();
    EXPECT_EQ(criterios::ArquivosComTexto(), comXml);

    for (const QString& a : criterios::ArquivosComTexto()) {
        const QStringList l = criterios::LinhasPadrao(a);
        // Joined without a separator and trimmed, so a text made of nothing but empty or blank
        // lines counts as no text, however many lines it has.
        EXPECT_FALSE(QStringList(l).join(QString()).trimmed().isEmpty()) << a.toStdString();
        // stored as CR LF, trimmed: it must fit the 2000 characters of the row
        EXPECT_LE(l.join(QStringLiteral("\r\n")).trimmed().size(), 2000) << a.toStdString();
        // A break inside a line would make the line counts wrong and would mix with the breaks
        // added by the joins, leaving a bare LF in a text stored with CR LF.
        for (const QString& linha : l)
            EXPECT_FALSE(linha.contains(u'\n') || linha.contains(u'\r')) << a.toStdString();
    }
}

// Whole lists are compared, so a missing blank line, a changed accent or a lost space at the end
// of a line fails as surely as a changed word.
TEST(CriteriosTabela, TextosCitadosLinhaALinha)
{
    const struct
    {
        const char* arquivo;
        // An empty literal stands for a blank line of the text and counts as a line. It equals a
        // null QString, so it does not matter which of the two the table holds. Two in a row, as
        // in UNIDADE_ORCAMENTARIA.XML, are two blank lines.
        QStringList linhas;
    } casos[] = {
        {"AGENCIA.XML", {kAgencia1, "", kAgencia3}},
        {"DOCUMENTO_DIVERSO.XML",
         {"- Para a Carga Tempestiva, o campo Data Tempestivo deve ser o mesmo que da carga indicada( Certifique em "
          "Documentos Diversos ).",
          "",
          "- Para outros tipos de carga: Certifique do Mês de Competência e Exercício, se estão no período da carga "
          "indicada."}},
        {"UNIDADE_ORCAMENTARIA.XML",
         {"- Para Carga de Planejamento: ", "",
          "- Obtém informações de todos Órgãos/Unidades, das fichas de Despesas no Modulo Orçamento.", "",
          "- Lei da Unidade Orçamentária: Quelmar MT > Menu Lanç. Manual > 07 - Unidade Orçamentária", "", "",
          "- Para Carga Mensal: ", "", "- Obtém informações dos Órgãos/Unidades, das fichas de Despesas no Modulo Dadire.",
          "- A ficha deve ter dotação zero.",
          "- Obtém informações pela data de alteração orçamentária, conforme período da geração indicada."}},
        {"PARALISACAO_RESCISAO_CONTRATO.XML", {kParalisacao}},
        {"CADASTRO_GERAL_SOCIO.XML", {kSocio1, kSocio2}},
        {"CANCELAMENTO_ITEM_PROC_LICIT.XML",
         {kLicitacao, "", "- Para este arquivo, NÃO gerará informações, para situação da licitação:", "  0 - Licitação Iniciada",
          "  1 - Licitação Aberta", "  2 - Licitação Classificada", "  3 - Licitação Encerrada ou", "  4 - Licitação Anulada"}},
        {"DOTACAO.XML",
         {"Na carga PEÇAS DE PLANEJAMENTO:", "- Gerar todas as fichas do Orçamento, da Entidade indicada.", "",
          "Na carga MENSAL:", "- Gerar todas as fichas com a Dotação ZERO;", "- Fichas que não constam no Orçamento Inicial;",
          "- Gerar a ficha conforme o período da alteração orçamentária realizada;"}},
        {"PLANO_ESTRATEGICO_META.XML",
         {"Quando Carga PEÇAS DE PLANEJAMENTO: ", "- Certifique se a Entidade indicada corresponde ao orçamento desejado;",
          "- Gerar todas as fichas do PPA ( PPA_METAS ), relacionadas nas fichas do Orçamento ( DESORC ).", "",
          "Quando Carga CARGA MENSAL: ",
          "- Gerar das fichas do PPA ( PPA_METAS ), registradas com a Lei pertencente ao período da carga indicada;",
          "- Gerar das fichas do Dadire ( DESDIS) que não constam no orçamento inicial ( DESORC )"}},
        {"RPPS_RESERVAS_CONSTITUIDAS.XML",
         {"- Certifique se o código da Entidade indicada para geração, corresponde ao desejado.", "",
          "- O Campo Exercício que se refere a reserva constituída, deve ser do Exercício corrente.", "",
          "- Esse arquivo será gerado somente para a Carga Inicial."}},
        {"ADIANTAMENTO.XML",
         {"- Verifique se a Data de Emissão do Empenho está no período da geração;",
          "- Certifique que o Tipo de Empenho é: AD - Adiantamento;",
          "- (O Elemento da Despesa deve ser 14) ou (Elemento = 36 e Desdobro = 46)"}},
        {"RELACAO_BENS_MOVIMENTACAO.XML",
         {"- A data de movimentação do bem, deve estar no período da carga indicada.", "",
          "- Para Bem Móvel, o bem deve estar registrado na conta contábil 1231%", "",
          "- Para Bem Imóvel, o bem deve estar registrado na conta contábil 1232% ou 124%"}},
        {"RPPS_PARCELAMENTO.XML",
         {"- Certifique se o código da Entidade indicada para geração, corresponde ao desejado.", "",
          "- A data do inicio do período parcelado, deve estar no período da carga indicada.", "",
          "- Envio exclusivo para Previdências Municipais. Certifique no cadastro de entidades contábeis, que o seu "
          "Tipo esteja registrado como: FUNDO/INSTITUTO DE PREVIDÊNCIA."}},
        {"SALDO_CONTA_CONTABIL_ZOVEV.XML", {"- O Diário do período indicado para geração, deve estar processado."}},
        {"EMPENHO.XML", {"- Verifique se a Data de Emissão do Empenho está no período da geração;"}},
    };
    // fromUtf8 turns the plain literal into the key, and the same literal is printed on failure to
    // tell which entry differs.
    for (const auto& c : casos)
        EXPECT_EQ(criterios::LinhasPadrao(QString::fromUtf8(c.arquivo)), c.linhas) << c.arquivo;
    // files the form offers without a text, and names in another letter case
    for (const char* sem : {"LOA.XML", "DECRETO_LEGISLATIVO.XML", "PRODUTO_UNIDADE_MEDIDA.XML", "agencia.xml", "AGENCIA"})
        EXPECT_TRUE(criterios::LinhasPadrao(QString::fromUtf8(sem)).isEmpty()) << sem;
}

// Walks the yearly table from both sides: the keys listed here must have the stated counts in 2022
// and 2023, and the table may hold no key beyond them. Adding a file to the table means adding its
// row here and raising the total.
TEST(CriteriosTabela, TabelaAnualTemAsSessentaEDuasChavesComSuasContagens)
{
    // file, lines, opens with the bid line
    const struct
    {
        const char* arquivo;
        int linhas;
        // Checked in both directions: a file marked false that opens with the bid line fails too.
        bool licitacao;
    } chaves[] = {
        {"ADIANTAMENTO.XML", 3, false},
        {"CADASTRO_GERAL.XML", 1, false},
        {"CADASTRO_GERAL_SOCIO.XML", 2, false},
        {"CANCELAMENTO_ITEM_PROC_LICIT.XML", 8, true},
        {"CANCELAMENTO_PROC_LICIT_LOTE.XML", 9, true},
        {"COMISSAO_PROC_LICIT.XML", 3, true},
        {"CONTRATADO_CERTIDAO.XML", 5, false},
        {"CONTRATO.XML", 27, false},
        {"CONTRATO_ACOMPANHAMENTO.XML", 3, false},
        {"CONTRATO_APOSTILAMENTO.XML", 3, false},
        {"CONTRATO_DOTACAO.XML", 3, false},
        {"CONTRATO_EMPENHO.XML", 5, false},
        {"CONTRATO_FISCAL.XML", 3, false},
        {"CONVENIO.XML", 5, true},
        {"CONVIDADO_PROC_LICIT.XML", 9, true},
        {"DOCUMENTO_DIVERSO.XML", 3, false},
        {"DOCUMENTO_DIVERSO_PUBLICACAO.XML", 5, false},
        {"DOTACAO.XML", 7, false},
        {"EMPENHO.XML", 1, false},
        {"EMPENHO_OBRA_PROJETO.XML", 4, false},
        {"ITEM_PROC_LICIT.XML", 1, true},
        {"ITEM_PROC_LICIT_ADESAO.XML", 7, true},
        {"ITEM_PROC_LICIT_SITUACAO.XML", 3, true},
        {"LANCAMENTO_CONTABIL_DIARIO_TCE.XML", 3, false},
        {"LIQUIDACAO_EMPENHO.XML", 1, false},
        {"NOTA_FISCAL.XML", 3, false},
        {"PAGAMENTO_EMPENHO.XML", 1, false},
        {"PARALISACAO_RESCISAO_CONTRATO.XML", 1, false},
        {"PARTICIPACAO_PROC_LICIT_ITEM.XML", 5, true},
        {"PARTICIPACAO_PROC_LICIT_LOTE.XML", 3, true},
        {"PLANO_ESTRATEGICO_META.XML", 7, false},
        {"PLANO_ESTRATEGICO_INICIATIVA.XML", 8, false},
        {"PLANO_ESTRATEGICO_INDICADOR.XML", 7, false},
        {"PLANO_ESTRATEGICO_OBJETIVO.XML", 7, false},
        {"PLANO_ESTRAT_OBJET_ORGAO.XML", 7, false},
        {"PLANO_ESTRAT_INDIC_INIC.XML", 8, false},
        {"PROC_LICIT_ABERTURA_RETIFIC.XML", 17, true},
        {"PROC_LICIT_ATA_REGISTRO_PRECO.XML", 17, true},
        {"PROC_LICIT_ATA_REG_PRECO_ITEM.XML", 9, true},
        {"PROC_LICIT_FORNECEDOR_COTACAO.XML", 5, true},
        {"PROC_LICIT_LOTE.XML", 3, true},
        {"PROC_LICIT_LOTE_ITEM_HOMOLOG.XML", 7, true},
        {"PROC_LICIT_ORGAO_DEMANDANTE.XML", 1, true},
        {"PROCESSO_LICITATORIO.XML", 1, true},
        {"PROCESSO_LICITATORIO_DOCUMENTO.XML", 5, true},
        {"PROCESSO_LICITATORIO_DOTACAO.XML", 1, true},
        {"PROCESSO_LICITATORIO_SITUACAO.XML", 5, true},
        {"PROGRAMA.XML", 7, false},
        {"PROGRAMA_CATEGORIA_ECONOMICA.XML", 8, false},
        {"RECIBO_PAGTO_EVENTUAL.XML", 5, false},
        {"RELACAO_BENS_PATRIMONIAIS.XML", 5, false},
        {"RELACAO_BENS_MOVIMENTACAO.XML", 5, false},
        {"RESCISAO_CONVENIO.XML", 1, false},
        {"REUNIAO_CONSELHO_MUNICIPAL.XML", 3, false},
        {"RPPS_INVESTIMENTO_DOCUMENTO.XML", 3, false},
        {"RPPS_PARCELAMENTO.XML", 5, false},
        {"RPPS_POLITICA_ANUAL_INVEST.XML", 3, false},
        {"RPPS_RESERVAS_CONSTITUIDAS.XML", 5, false},
        {"RPPS_REL_AVALIACAO_INVEST.XML", 3, false},
        {"RPPS_RESPONSAVEL_INVESTIMENTO.XML", 3, false},
        {"SALDO_CONTA_CONTABIL_ZOVEV.XML", 1, false},
        {"SOLICITACAO.XML", 5, false},
    };
    QStringList nomes;
    int total = 0;
    for (const auto& c : chaves) {
        const QString a = QString::fromUtf8(c.arquivo);
        nomes << a;
        // 2021 is left out because its partner file has one line where the table above says two;
        // the test after this one covers that year.
        for (int ano : {2022, 2023}) {
            const QStringList l = criterios::LinhasDoAno(ano, a);
            // Has to be an ASSERT: the counts are at least 1, so passing it guarantees that
            // first() below has a line to read. A failure ends the whole test, not just this
            // file's turn.
            ASSERT_EQ(l.size(), c.linhas) << c.arquivo << " " << ano;
            EXPECT_EQ(l.first() == kLicitacao, c.licitacao) << c.arquivo;
            if (c.licitacao && c.linhas > 1) {
                // Where a bid file says more than its opening line, a blank line separates the
                // two. The count above 1, already confirmed, makes index 1 valid.
                EXPECT_EQ(l.at(1), QString()) << c.arquivo;
            }
            // the yearly tables show the texts the program shows for every exercise, but for
            // the contract commitments, which these years send without the estimated ones
            if (a != QStringLiteral("CONTRATO_EMPENHO.XML")) {
                EXPECT_EQ(l, criterios::LinhasPadrao(a)) << c.arquivo;
            } else {
                // The difference is required, not merely tolerated: both texts have five lines, so
                // the count cannot tell them apart, and a yearly table filled by copying the
                // built-in text would otherwise pass.
                EXPECT_NE(l, criterios::LinhasPadrao(a)) << c.arquivo;
            }
        }
        // Added once per file, outside the loop over the years, since both years have the same
        // count.
        total += c.linhas;
    }
    // Sums the counts written above, each already matched against the program. It catches a row
    // dropped from the list or given twice by mistake.
    EXPECT_EQ(total, 314);
    QStringList tabela = criterios::ArquivosDaTabelaAnual();
    // The order of the yearly table is not part of what is checked, so both lists are sorted
    // first. Sorting keeps duplicates, so a key present twice in the table still makes the lists
    // differ.
    tabela.sort();
    nomes.sort();
    EXPECT_EQ(tabela, nomes);
    for (const QString& a : tabela)
        EXPECT_TRUE(criterios::ArquivosComTexto().contains(a)) << a.toStdString();
}

TEST(CriteriosTabela, CadaAnoComSeuTextoEChavesExatas)
{
    // 2021 worded the partner file in one line; 2022 and 2023 in two
    EXPECT_EQ(criterios::LinhasDoAno(2021, QStringLiteral("CADASTRO_GERAL_SOCIO.XML")), QStringList{kSocio1});
    // With the 2021 case above, this shows that the lookup goes by year and does not give one
    // shared text for the three years.
    EXPECT_EQ(criterios::LinhasDoAno(2022, QStringLiteral("CADASTRO_GERAL_SOCIO.XML")), (QStringList{kSocio1, kSocio2}));
    EXPECT_EQ(criterios::LinhasDoAno(2023, QStringLiteral("CADASTRO_GERAL_SOCIO.XML")), (QStringList{kSocio1, kSocio2}));
    EXPECT_EQ(criterios::LinhasDoAno(2021, QStringLiteral("PARALISACAO_RESCISAO_CONTRATO.XML")), QStringList{kParalisacao});
    // the contract commitments of 2021-2023 are the ordinary and global ones only: their text
    // names no estimated commitment (the program's own text, for the newer years, does)
    for (int ano : {2021, 2022, 2023})
        EXPECT_EQ(criterios::LinhasDoAno(ano, QStringLiteral("CONTRATO_EMPENHO.XML")),
                  (QStringList{QStringLiteral("- Certifique que o empenho está vinculado no cadastro do contrato;"), QString(),
                               QStringLiteral("- A Data de Emissão do Empenho deve estar no período da geração da "
                                              "carga indicada;"),
                               QString(), QStringLiteral("- O Tipo de Empenho deve ser 'OR' (Ordinário) ou 'GL' (Global).")}))
            << ano;
    // The counterpart of the yearly text: the built-in last line adds 'ES', which is the reason
    // the yearly table test expects a difference for this file.
    EXPECT_EQ(criterios::LinhasPadrao(QStringLiteral("CONTRATO_EMPENHO.XML")).last(),
              QStringLiteral("- O Tipo de Empenho deve ser 'OR' (Ordinário), 'GL' (Global) ou 'ES' (Estimativo)."));
    // Shows that the exact key does find a text, so the empty results below for programa.xml,
    // PROGRAMA and Programa.XML come from the spelling of the key and not from a missing entry.
    EXPECT_EQ(criterios::LinhasDoAno(2022, QStringLiteral("PROGRAMA.XML")).size(), 7);
    // outside the yearly table (though the program has a text for it), other letter case
    for (const char* fora : {"AGENCIA.XML", "LEI.XML", "ALTERACAO_LOA.XML", "programa.xml", "PROGRAMA", "Programa.XML"})
        for (int ano : {2021, 2022, 2023})
            EXPECT_TRUE(criterios::LinhasDoAno(ano, QString::fromUtf8(fora)).isEmpty()) << fora << " " << ano;
}

// ---- the display over a real database -------------------------------------------------

namespace {

// Gives a test its own database, the base object the display functions take, and a list in place
// of real windows. Reads and writes made by the helpers go through transactions of their own on
// the same attachment as the base.
class CriteriosNaBase : public ::testing::Test
{
protected:
    // The order matters: the attachment needs the database's parameters, and the base is built on
    // the attachment.
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        base = std::make_unique<TBaseGeracaoFb>(*att);
        // The handler captures this fixture and copies the window's data into the list, so a test
        // can count the openings and look at them after the display function returns.
        criterios::InstalarJanela([this](const criterios::TJanela& j) { janelas.append(j); });
    }
    // The installed handler outlives a single test, while the fixture it points to does not.
    // Putting an empty one in its place keeps a later display from writing into a destroyed list.
    void TearDown() override { criterios::InstalarJanela({}); }

    // Stores a row as if from an earlier day. The date 2025-01-02 differs from hoje, which is how
    // a test later tells an untouched row from one the display stored.
    void grava(const QString& arquivo, const QString& texto)
    {
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("INSERT INTO TCE_AJUDA (UF, TIPO, ARQUIVO, AJUDA, DTALTERACAO) "
                                  "VALUES ('MT', '', ?, ?, '2025-01-02')"),
                   {fb::Value(arquivo), fb::Value(texto)});
        // Committed before returning, so that the display under test, which works in another
        // transaction, can see the row.
        tr.commit();
    }
    // The rows of TCE_AJUDA: file -> (text, date).
    QMap<QString, std::pair<QString, QDate>> linhas()
    {
        QMap<QString, std::pair<QString, QDate>> r;
        fb::Transaction tr(*att);
        fb::Statement st(tr, QStringLiteral("SELECT ARQUIVO, AJUDA, DTALTERACAO, UF, TIPO FROM TCE_AJUDA"));
        st.execute();
        while (st.fetch()) {
            // Checked on whatever rows are read, so the rows seeded by the program must carry the
            // same UF and TIPO as those written by grava. EXPECT is used because ASSERT cannot
            // appear in a function that returns a value.
            EXPECT_EQ(st.value(3).toStringOrEmpty(), QStringLiteral("MT"));
            EXPECT_EQ(st.value(4).toStringOrEmpty(), QString());
            r.insert(st.value(0).toStringOrEmpty(), {st.value(1).toStringOrEmpty(), st.value(2).toDate()});
        }
        return r;
    }

    // Declared first and therefore destroyed last: members go in reverse order, so the base is
    // released before the attachment it was built on, and the attachment before the database.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TBaseGeracaoFb> base;
    QList<criterios::TJanela> janelas;
    // Passed to the display functions instead of the real date, so the stored dates can be
    // compared exactly on whatever day the test runs.
    const QDate hoje{2026, 3, 14};
};

} // namespace

// Follows one row through its life: no row, seeded from the built-in text, edited by the user,
// then shown as edited.
TEST_F(CriteriosNaBase, PrimeiraExibicaoGravaOTextoEmbutidoEASegundaLeALinha)
{
    // The three lines of the text, the middle one blank, as shown: two LFs between the sentences.
    // The stored form checked below has CR LF twice in the same place.
    const QString mostrado = kAgencia1 + QStringLiteral("\n\n") + kAgencia3;
    EXPECT_EQ(criterios::PrepararTexto(*base, QStringLiteral("AGENCIA.XML"), hoje), mostrado);
    auto r = linhas();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.value(QStringLiteral("AGENCIA.XML")).first, kAgencia1 + QStringLiteral("\r\n\r\n") + kAgencia3);
    EXPECT_EQ(r.value(QStringLiteral("AGENCIA.XML")).second, hoje);

    // the stored text is the file's from now on: the user's edit shows, nothing is re-seeded
    fb::Transaction tr(*att);
    // Only the text is changed and the date stays as seeded, so any later change of date can come
    // only from the display.
    tr.execute(QStringLiteral("UPDATE TCE_AJUDA SET AJUDA = ? WHERE ARQUIVO = 'AGENCIA.XML'"),
               {fb::Value(QStringLiteral("- Minha regra;\r\n- Outra;"))});
    // The edit must be committed before the next display, which would otherwise still read the
    // seeded text.
    tr.commit();
    // Shown with a date five days later on purpose: if the display stored the row again it would
    // be dated 2026-03-19, and the last check, which expects 2026-03-14, would fail.
    EXPECT_EQ(criterios::PrepararTexto(*base, QStringLiteral("AGENCIA.XML"), hoje.addDays(5)),
              QStringLiteral("- Minha regra;\n- Outra;"));
    r = linhas();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.value(QStringLiteral("AGENCIA.XML")).second, hoje);
}

// Runs the display over prepared tables and checks the window and the remaining rows together,
// because a display may show one thing and leave another: a blank row is shown and deleted in the
// same call.
TEST_F(CriteriosNaBase, CasosDeLimpezaESemeadura)
{
    // These three are in the stored form, with CR LF. The cases turn a copy into the shown form
    // with replace, which changes a string in place.
    const QString socio = kSocio1 + QStringLiteral("\r\n") + kSocio2;
    const QString ldo = criterios::LinhasPadrao(QStringLiteral("LDO.XML")).join(QStringLiteral("\r\n"));
    const QString ata
        = criterios::LinhasPadrao(QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.XML")).join(QStringLiteral("\r\n"));
    struct Caso
    {
        const char* nome;
        QString arquivo;
        QList<std::pair<QString, QString>> antes; // stored rows
        QString mostrado;                         // text shown ("\n" breaks)
        // The complete contents expected afterwards, not just the row of the file shown; a row
        // left over or missing fails the case.
        QMap<QString, QString> depois;            // rows after, file -> text
    };
    // Clean-up and seeding have different reach. Showing any of the three special files cleans the
    // rows of all three, but only the file shown is seeded: in the case with three bad rows, those
    // of LDO.XML and the partner file disappear and just the PROC_LICIT_ATA_REGISTRO_PRECO.XML one
    // returns. The limits are exact: for LDO.XML "ab" is replaced and "abc" kept, and the old
    // partner text with a sentence added is kept as the user's own.
    const QList<Caso> casos{
        {"arquivo sem texto embutido nem linha", "LOA.XML", {}, "", {}},
        {"linha em branco: mostrada, apagada", "AGENCIA.XML", {{"AGENCIA.XML", "  \r\n "}}, "  \n ", {}},
        {"texto antigo do sócio: apagado e semeado o atual",
         "CADASTRO_GERAL_SOCIO.XML",
         {{"CADASTRO_GERAL_SOCIO.XML", kSocio1}},
         kSocio1 + "\n" + kSocio2,
         {{"CADASTRO_GERAL_SOCIO.XML", socio}}},
        {"outro texto do sócio: mantido",
         "CADASTRO_GERAL_SOCIO.XML",
         {{"CADASTRO_GERAL_SOCIO.XML", kSocio1 + " Verifique também o CPF."}},
         kSocio1 + " Verifique também o CPF.",
         {{"CADASTRO_GERAL_SOCIO.XML", kSocio1 + " Verifique também o CPF."}}},
        {"LDO com menos de 3 caracteres: apagada e semeada",
         "LDO.XML",
         {{"LDO.XML", "ab"}},
         QString(ldo).replace("\r\n", "\n"),
         {{"LDO.XML", ldo}}},
        {"LDO com 3 caracteres: mantida", "LDO.XML", {{"LDO.XML", "abc"}}, "abc", {{"LDO.XML", "abc"}}},
        {"as três limpezas correm ao mostrar qualquer dos três",
         "PROC_LICIT_ATA_REGISTRO_PRECO.XML",
         {{"LDO.XML", "x"}, {"PROC_LICIT_ATA_REGISTRO_PRECO.XML", "-"}, {"CADASTRO_GERAL_SOCIO.XML", kSocio1}},
         QString(ata).replace("\r\n", "\n"),
         {{"PROC_LICIT_ATA_REGISTRO_PRECO.XML", ata}}},
        {"a limpeza não corre para outro arquivo",
         "AGENCIA.XML",
         {{"LDO.XML", "x"}, {"AGENCIA.XML", "- Própria;"}},
         "- Própria;",
         {{"LDO.XML", "x"}, {"AGENCIA.XML", "- Própria;"}}},
        {"arquivo de outro leiaute",
         "PARALISACAO_RESCISAO_CONTRATO.XML",
         {},
         kParalisacao,
         {{"PARALISACAO_RESCISAO_CONTRATO.XML", kParalisacao}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fb::Transaction tr(*att);
        // The cases share one database, so each starts from an empty table, committed before its
        // own rows are stored.
        tr.execute(QStringLiteral("DELETE FROM TCE_AJUDA"));
        tr.commit();
        for (const auto& [arquivo, texto] : c.antes)
            grava(arquivo, texto);
        // Without this the windows of earlier cases would add up and the count of one below would
        // fail from the second case on.
        janelas.clear();
        criterios::Demonstrar(*base, c.arquivo, hoje);
        // One display opens one window, even when there is no text to show, as for LOA.XML. Being
        // an ASSERT, it also protects the calls to first() that follow.
        ASSERT_EQ(janelas.size(), 1);
        EXPECT_EQ(janelas.first().titulo, QStringLiteral("Critérios para ") + c.arquivo);
        EXPECT_EQ(janelas.first().opcao, c.arquivo);
        // Unlike the yearly display, this window can be edited, and it carries the file name in
        // opcao and the base.
        EXPECT_FALSE(janelas.first().somenteLeitura);
        EXPECT_EQ(janelas.first().base, base.get());
        EXPECT_EQ(janelas.first().texto, c.mostrado);
        const auto r = linhas();
        QMap<QString, QString> textos;
        for (auto it = r.begin(); it != r.end(); ++it) {
            textos.insert(it.key(), it.value().first);
            // a row stored by this display is dated today; the others keep their date
            const bool nova = !std::any_of(c.antes.begin(), c.antes.end(), [&](const auto& a) {
                // A row is old only if both file and text match one stored beforehand. The partner
                // file going from one line to two keeps its name but not its text, so it counts as
                // new and must be dated 2026-03-14; the kept "abc" of LDO.XML must still say
                // 2025-01-02.
                return a.first == it.key() && a.second == it.value().first;
            });
            EXPECT_EQ(it.value().second, nova ? hoje : QDate(2025, 1, 2)) << it.key().toStdString();
        }
        EXPECT_EQ(textos, c.depois);
    }
}

// Shows that a blank row costs one display: the first call shows the blanks and deletes the row
// without seeding, and the second finds no row and seeds the built-in text.
TEST_F(CriteriosNaBase, LinhaEmBrancoApagadaESemeadaNaSeguinte)
{
    grava(QStringLiteral("AGENCIA.XML"), QStringLiteral("   "));
    EXPECT_EQ(criterios::PrepararTexto(*base, QStringLiteral("AGENCIA.XML"), hoje), QStringLiteral("   "));
    // Checked between the two calls, since after the second one a row exists again and the
    // deletion could no longer be seen.
    EXPECT_TRUE(linhas().isEmpty());
    EXPECT_EQ(criterios::PrepararTexto(*base, QStringLiteral("AGENCIA.XML"), hoje), kAgencia1 + "\n\n" + kAgencia3);
    EXPECT_EQ(linhas().value(QStringLiteral("AGENCIA.XML")).first, kAgencia1 + "\r\n\r\n" + kAgencia3);
}

// A database error must reach the caller and not be replaced by the built-in text or by an empty
// window.
TEST_F(CriteriosNaBase, SemTabelaOErroSobeENenhumaJanelaAbre)
{
    fb::Transaction tr(*att);
    tr.execute(QStringLiteral("DROP TABLE TCE_AJUDA"));
    tr.commit();
    // Three different routes to the table: a plain file, one whose display starts with the
    // clean-ups, and LOA.XML, which has no built-in text but is still looked up in the table.
    for (const char* a : {"AGENCIA.XML", "LDO.XML", "LOA.XML"})
        EXPECT_ANY_THROW(criterios::Demonstrar(*base, QString::fromUtf8(a), hoje)) << a;
    // The text is prepared before the window opens, so a failure there leaves nothing on the
    // screen.
    EXPECT_TRUE(janelas.isEmpty());
}

// The table is dropped first, so a yearly display that tried to read or seed it would raise an
// error and fail the test.
TEST_F(CriteriosNaBase, TabelaDoAnoNaoTocaABase)
{
    fb::Transaction tr(*att);
    tr.execute(QStringLiteral("DROP TABLE TCE_AJUDA"));
    tr.commit();
    criterios::DemonstrarDoAno(2022, QStringLiteral("PARALISACAO_RESCISAO_CONTRATO.XML"));
    // LEI.XML is not in the yearly table although the built-in one has a text for it. The window
    // still opens, with an empty text, and does not fall back to the built-in one.
    criterios::DemonstrarDoAno(2021, QStringLiteral("LEI.XML"));
    ASSERT_EQ(janelas.size(), 2);
    EXPECT_EQ(janelas.at(0).titulo, QStringLiteral("Critérios para PARALISACAO_RESCISAO_CONTRATO.XML"));
    EXPECT_EQ(janelas.at(0).texto, kParalisacao);
    // The yearly text has no row behind it to save to, so the window is read-only and opcao stays
    // empty.
    EXPECT_TRUE(janelas.at(0).somenteLeitura);
    EXPECT_TRUE(janelas.at(0).opcao.isEmpty());
    EXPECT_EQ(janelas.at(1).titulo, QStringLiteral("Critérios para LEI.XML"));
    EXPECT_TRUE(janelas.at(1).texto.isEmpty());
}

} // namespace teste_criterios
