/*
 * Keeps the manual-entry menu as one constant tree and answers questions about it by menu code.
 * The code is never stored apart: CodigoMenu cuts it from the start of the item text, so the text
 * is both caption and key. On its first call AcaoDoCodigo has indexa walk the tree from
 * ItensListaManual into a hash from code to screen class, and later calls reuse that hash. Leaves
 * without a class are left out of the hash and get their message from the chain of comparisons in
 * AcaoDoCodigo. ImagemItem works from the same codes, so renumbering an item means checking the
 * codes spelled out in both functions.
 */
#include "app/settings/listamanual.h"

#include <QHash>
#include <QSet>

namespace orvek::app {

namespace {

using I = ItemListaManual;

// Makes an item with no children, which is what grupo() reads as a leaf. Leaving out classe gives
// an empty class: indexa then skips the item, and its code needs a message of its own in
// AcaoDoCodigo. The captions carry accents, hence the UTF-8 conversion.
I folha(const char* texto, const char* classe = "")
{
    return I{QString::fromUtf8(texto), QString::fromUtf8(classe), {}};
}

// The children arrive by value and are moved in, so the nested lists of the tree are not copied
// again here. The list must not be empty: grupo() looks at the children alone, and a group without
// any would pass for a leaf with no class.
I grupo(const char* texto, QList<I> filhos)
{
    return I{QString::fromUtf8(texto), QString(), std::move(filhos)};
}

} // namespace

// The tree is built on the first call and lives until the program ends, so callers may keep the
// reference or pointers into it. It is const and has no path for later changes, which lets
// AcaoDoCodigo index it just once.
const QList<ItemListaManual>& ItensListaManual()
{
    // Each text must begin with its code inside the first six characters, and each code must be
    // unique, because the lookup goes by code and not by position. Gaps are therefore harmless:
    // there is no 04.00, and 18.10 is followed by 18.15. A leaf written without a class (02.01,
    // 02.02, 08.00, 11.04, 11.06, 16.00) has its text in AcaoDoCodigo.
    static const QList<I> itens = {
        grupo("01.00 - Lei/Decreto", {folha("01.01 - Lei", "TFrmLeiManual2"), folha("01.02 - Decreto", "TFrmDecretoManual2")}),
        grupo("02.00 - LRF", {folha("02.01 - Audiência Pública"), folha("02.02 - Publicação de Anexos"),
                              folha("02.03 - Estimativa de Impacto", "TFrmEstimativa")}),
        folha("03.00 - Banco não Oficial", "TFrmBcoNOficial"),
        grupo("05.00 - Conselho Municipal",
              {folha("05.01 - Cadastro", "TFrmConselho"), folha("05.02 - Membros", "TFrmConselhoMembro"),
               folha("05.03 - Reunião", "TFrmConselhoReuniao2"),
               folha("05.04 - Conselho Municipal - Cad.Unificado", "TFrmConselhoMunicipal")}),
        grupo("06.00 - Previdência", {folha("06.01 - Benefício ( até 2019 )", "TFrmPrevBeneficio"),
                                      folha("06.02 - Contribuição ( até 2019 )", "TFrmPrevContribuicao"),
                                      folha("06.03 - Despesa Realizada ( até 2019 )", "TFrmPrevDespesa"),
                                      folha("06.04 - Folha Segurado ( até 2019 )", "TFrmPrevFolha"),
                                      folha("06.05 - Origem Recurso ( até 2019 )", "TFrmPrevRecurso")}),
        folha("07.00 - Unidade Orçamentária", "TFrmUnidOrc"),
        folha("08.00 - Diária"),
        grupo("09.00 - Dívida Ativa", {folha("09.01 - Tributária (Inscrição - Baixa - Execução)", "TFrmInscDivTrib"),
                                       folha("09.02 - NÃO Tributária (Inscrição - Baixa - Execução)", "TFrmInscDivNTrib"),
                                       folha("09.03 - Integração QOR - Tributária", "TFrmImportarQORTrib"),
                                       folha("09.04 - Integração QOR - Não Tributária", "TFrmImportarQORNaoTrib")}),
        grupo("10.00 - Controle Interno", {folha("10.01 - SCI", "TFrmSci"), folha("10.02 - Normas", "TFrmCiNormas"),
                                           folha("10.03 - Plano", "TFrmCiPlano")}),
        grupo("11.00 - Responsáveis", {folha("11.01 - Cadastro", "TFrmCadResp"), folha("11.02 - Remuneração", "TFrmRemResp"),
                                       folha("11.03 - Periodo Atividade", "TFrmRespAtiv"), folha("11.04 - Declaração de Bens"),
                                       folha("11.05 - Saldo Dívida", "TFrmRespDiv"), folha("11.06 - Fiscal de Contrato")}),
        grupo("12.00 - Dívida Pública",
              {folha("12.01 - Inscrição", "TFrmDividaPublica"), folha("12.02 - Saldo da Dívida", "TFrmDividaSaldo")}),
        folha("13.00 - LDO - Passivo/Riscos", "TFrmLdoRisco"),
        grupo("14.00 - Licitação", {folha("14.01 - Qtd Max de Adesões/Previsões", "TFrmCadastroLicitacao"),
                                    folha("14.02 - Código TCE para Carona", "TFSAEFornecedor"),
                                    folha("14.03 - Planejamento ( Novo 2022 )", "TfrmProcLicitPlan"),
                                    folha("14.04 - Situação do Planejamento  ( Novo 2022 )", "TfrmProcLicitPlanSituacao"),
                                    folha("14.05 - Documentos do Planejamento  ( Novo 2022 )", "TfrmProcLicitPlanDocumento"),
                                    folha("14.06 - Licitações do Planejamento ( Novo 2022 )", "TfrmProcLicitPlanCadLic")}),
        grupo("15.00 - Documentos", {folha("15.01 - Parametrização para Licitação", "TFrmParamDocumento"),
                                     folha("15.02 - Parametrização para Contrato", "TFrmParamDocumentoContrato"),
                                     folha("15.03 - Documentos Diversos", "TFrmDocumentosDiversos"),
                                     folha("15.04 - Justifica Não Envio", "TFrmJustificativaNaoEnvio")}),
        folha("16.00 - Receita Inexistentes"),
        grupo("17.00 - PPA", {folha("17.01 - Percentual Atualizado", "TFrmPPAExecucao")}),
        grupo("18.00 - RPPS (Investimento)",
              {folha("18.01 - Investimento ( Modelo Novo )", "TFrmRppsInvestimento"),
               folha("18.02 - Documento", "TFrmRPPSInvestDoc"),
               grupo("18.03 - Movimentação", {folha("18.03a - Investimento ( Modelo Antigo )", "TFrmRPPSInvest"),
                                              folha("18.03b - Movimentação ( Modelo Antigo )", "TFrmRPPSInvestMov")}),
               folha("18.04 - Politica Anual", "TFrmRPPSPol"),
               folha("18.05 - Relatório de Avaliação", "TFrmRPPSAval"),
               folha("18.06 - Responsável pela Gestão", "TFrmRPPSResp"),
               folha("18.07 - Reservas Constituidas", "TFrmRPPSReserva"),
               folha("18.08 - Despesas Administrativas", "TFrmRPPSAdm"),
               folha("18.09 - Investimento e Rentabilidade", "TFrmRPPSRentab"),
               folha("18.10 - Valor Devido e Pago ao RPPS", "TFrmRPPSDevidoPago"),
               folha("18.15 - Rentabilidade do Exercício Anterior", "TFrmRPPSInvestRentab"),
               folha("18.17 - Parcelamentos ao RPPS", "TFrmRPPSParc"),
               folha("18.18 - Parcelamentos Pagos ao RPPS ", "TFrmRPPSParcMov"),
               folha("18.19 - Aportes Periódicos ", "TfrmRPPSAporte"),
               folha("18.20 - Aportes Periódicos Pagos", "TfrmRPPSAportePago"),
               folha("18.21 - Valores Anulados/Reparcelados", "TfrmRPPSDevidoAnulado"),
               folha("18.22 - Declaração de Veracidade das Contribuições Previdenciárias", "TFrmSelVeracidade"),
               folha("18.23 - Limite Taxa Administração (2026)", "TFrmRPPSTaxa"),
               folha("18.24 - Folha de Pagamento (2026)", "TFrmRPPSFolha"),
               folha("18.25 - Resultado Atuarial (2026)", "TFrmRPPSAtuarial")}),
        grupo("19.00 - RPPS (Titulos Públicos)",
              {folha("19.01 - Titulos Públicos", "TFrmRPPSTitulo"), folha("19.02 - Custodiante", "TFrmRPPSTitulo_Custodiante"),
               folha("19.03 - Documento", "TFrmRPPSTitulo_Doc"), folha("19.04 - Movimentação", "TFrmRPPSTitulo_Mov")}),
        folha("20.00 - Tipo de Baixa", "TFrmRelacionarBaixa"),
        folha("21.00 - Validar Chave NFe", "TFrmValidaChaveNFe"),
        folha("22.00 - Decreto Legislativo", "TFrmDecretoLegislativo"),
        folha("23.00 - Agência Bancária", "TFrmCadAgencia"),
        folha("24.00 - Requisições e Empenhos", "TFrmRequisicaoEmpenho"),
        grupo("25.00 - Patrimônio", {folha("25.01 - De..Para Patrimônio", "TFrmCadastroPatrimonio"),
                                     folha("25.02 - Doações - Informe do Código UG", "TFrmCadastroDoacao")}),
        grupo("26.00 - Contratos", {folha("26.01 - De..Para dos Contratos", "TFrmCadastroContrato"),
                                    folha("26.02 - Contratos Implantados", "TFrmContratoInicial")}),
        folha("27.00 - Controle de Atas", "TFrmControleAta"),
        folha("28.00 - Relacionar PDF", "TFrmRelacionarPDF"),
        folha("29.00 - Matrícula do Funcionário", "TFrmMatriculaFornecedor"),
        grupo("30.00 - RPPS - RN 12/2020",
              {folha("30.01 - RN12/2020 - Aliquotas Contrib Previdenciária", "TFrmRPPS_RN_Aliq"),
               folha("30.02 - RN12/2020 - Aportes Previstos e Realizados", "TFrmRPPS_RN_Aporte"),
               folha("30.03 - RN12/2020 - Informações do Exercício", "TFrmRPPS_RN_Info"),
               folha("30.04 - RN12/2020 - Lotacionograma", "TFrmRPPS_RN_Lotac"),
               folha("30.05 - RN12/2020 - Assessoria/Consultoria Pagos", "TFrmRPPS_RN_Consult"),
               folha("30.06 - RN12/2020 - Contribuições Previd. Devidas ao RPPS", "TFrmRPPS_RN_Contrib"),
               folha("30.07 - RN12/2020 - Dadire Bancárias Aportados no RPPS", "TFrmRPPS_RN_Conta"),
               folha("30.08 - RN12/2020 - Decisões proferidas pelo TCE/MT", "TFrmRPPS_RN_Decisoes"),
               folha("30.09 - RN12/2020 - Manifestações", "TFrmRPPS_RN_Manif"),
               folha("30.10 - RN12/2020 - Valores Devidos ao RPPS ( Exerc. Ant )", "TFrmRPPS_RN_Debitos"),
               folha("30.11 - RN12/2020 - Resultados Financeiros", "TFrmRPPS_RN_Result"),
               folha("30.12 - RN12/2020 - Questionário", "TFrmRPPS_RN_Quest"),
               folha("30.13 - RN12/2020 - Despesas Administrativas", "TFrmRPPS_RN_Despesa"),
               folha("30.14 - RN12/2020 - Parcelamentos ao RPPS", "TFrmRPPS_RN_Parc"),
               folha("30.15 - RN12/2020 - Pedidos de Compensação Previdenciária", "TFrmRPPS_RN_Previd")}),
        folha("99.00 - Importar Dados do Exerc. Anterior", "TFrmRPPSImportar"),
    };
    return itens;
}

QString CodigoMenu(const QString& texto)
{
    // Six characters and not five, because of the lettered codes: "18.03a - Investimento..." gives
    // "18.03a", where five would merge it with 18.03b and their group 18.03. For an ordinary item
    // the sixth character is the blank before the dash, "01.01 ", and trimming removes it. A text
    // shorter than six characters is used whole.
    return texto.left(6).trimmed();
}

namespace {

// Walks the tree depth first and adds to telas, which the recursive calls share. The recursion is
// needed beyond one level: 18.03 is a group inside the group 18.00, and its leaves 18.03a and
// 18.03b are reached through it. Should two leaves have the same code, the later one in tree order
// replaces the earlier.
void indexa(const QList<I>& itens, QHash<QString, QString>& telas)
{
    for (const I& i : itens) {
        // A group is descended into and its own code is not recorded, so asking AcaoDoCodigo for
        // "01.00" or "18.03" ends in NaoEncontrado.
        if (i.grupo())
            indexa(i.filhos, telas);
        else if (!i.classe.isEmpty())
            telas.insert(CodigoMenu(i.texto), i.classe);
    }
}

} // namespace

// Expects the code as CodigoMenu returns it. The comparison is exact, so "01.01 " with its
// trailing blank would not be found.
AcaoListaManual AcaoDoCodigo(const QString& codigo)
{
    // The lambda runs once, on the first call, and the finished hash is kept for the rest of the
    // program.
    static const QHash<QString, QString> telas = [] {
        QHash<QString, QString> t;
        indexa(ItensListaManual(), t);
        return t;
    }();
    AcaoListaManual a;
    // The hash is asked before the message codes below. A leaf that is given a class in the tree
    // therefore opens its screen even while its code still stands in that chain.
    if (const auto it = telas.constFind(codigo); it != telas.cend()) {
        a.tipo = AcaoListaManual::Tipo::Tela;
        a.classe = it.value();
        return a;
    }
    // Assumed for the whole chain and taken back in its last branch. The class stays empty in both
    // cases.
    a.tipo = AcaoListaManual::Tipo::Mensagem;
    if (codigo == QLatin1String("02.01") || codigo == QLatin1String("02.02") || codigo == QLatin1String("11.04")) {
        a.texto = QStringLiteral("Item de Menu foi Vetado.");
    } else if (codigo == QLatin1String("08.00")) {
        a.texto = QStringLiteral("Este Item foi Transferido para o Sistema Dadire > Liquidação.");
    } else if (codigo == QLatin1String("11.06")) {
        a.texto = QStringLiteral("Informações adaptadas diretamente do Cadastro de Contrato!");
        // The one message that asks for the platform dialog; the others keep the default false.
        a.mensagemPlataforma = true;
    } else if (codigo == QLatin1String("16.00")) {
        a.texto = QStringLiteral("Item de Menu foi Desativado por não ser mais obrigatório a utilização.");
    } else {
        // Reached by group codes, by codes that are not in the tree, and by a leaf that has
        // neither a class nor a branch above.
        a.tipo = AcaoListaManual::Tipo::NaoEncontrado;
        a.texto = QString::fromUtf16(kMensagemNaoEncontrado);
    }
    return a;
}

// Works for items at any depth, since it looks at the item alone and not at its place in the tree.
int ImagemItem(const ItemListaManual& item, bool selecionado)
{
    if (!item.grupo())
        return 0;
    // Groups drawn with the picture of a leaf, selected or not. They are matched by code, so 18.03
    // gets 0 while its parent 18.00 gets 2, or 4 when selected. Rewording a caption changes
    // nothing here, but renumbering the group does.
    static const QSet<QString> comoFolha = {QStringLiteral("01.00"), QStringLiteral("18.03"), QStringLiteral("25.00"),
                                            QStringLiteral("26.00"), QStringLiteral("30.00")};
    if (comoFolha.contains(CodigoMenu(item.texto)))
        return 0;
    return selecionado ? 4 : 2;
}

QString MensagemTelaIndisponivel(const QString& textoItem)
{
    // Trimmed because some captions end in a blank, such as "18.18 - Parcelamentos Pagos ao RPPS
    // ", which would otherwise show before the closing quote.
    return QStringLiteral("O item \"%1\" ainda não está disponível nesta versão do sistema.").arg(textoItem.trimmed());
}

} // namespace orvek::app
