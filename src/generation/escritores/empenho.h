#pragma once
// The expenditure files of the monthly load: commitments (EMPENHO), their
// annulments and public works; liquidations, their items and annulments; the
// deductions on payments and their reversals, the deductions paid over, payment
// annulments; and the payments with their documents and the liquidations paid.
// A layout year that shares these writers registers them with its own EMPENHO
// layout (the field list changes between layout years). The writers stand one concern
// a file in empenho_<concern>.cpp, what they share in empenho_comum.h; what a year sets
// of them is in parametros_empenho.h.
#include "generation/escritores/parametros_empenho.h"
#include "generation/framework/achados.h"
#include "generation/framework/registroescritores.h"
#include "generation/framework/leiaute.h"

#include <QDate>

const QList<PacketField>& LayoutEmpenho2026();
const QList<PacketField>& LayoutEmpenho2025();
// The 2022 layout: the 2025 fields in another order, ending with EMP_MDE_ASPS.
const QList<PacketField>& LayoutEmpenho2022();
// The 2022 layout without EMP_MDE_ASPS: it ends with the source of resources.
const QList<PacketField>& LayoutEmpenhoSemMdeAsps();
// INSCRICAO_RESTO_PAGAR ending with EMP_MDE_ASPS.
const QList<PacketField>& LayoutInscricaoRestoPagarMdeAsps();
// INSCRICAO_RESTO_PAGAR with its fields in alphabetical order after the number and
// type (the source of resources with its use indicator and the all-nines
// description), without sub-element.
const QList<PacketField>& LayoutInscricaoRestoPagarAlfabetica();
// ITEM_LIQUIDACAO_PROC_LICIT without ILIQPLIC_NumSequencial.
const QList<PacketField>& LayoutItemLiquidacaoProcLicitSemSequencial();
const QList<PacketField>& LayoutNotaFiscal2025();
const QList<PacketField>& LayoutAnulacaoEmpenho();
const QList<PacketField>& LayoutEmpenhoObraProjeto();
const QList<PacketField>& LayoutLiquidacaoEmpenho();
const QList<PacketField>& LayoutItemLiquidacaoEmpenho();
const QList<PacketField>& LayoutItemLiquidacaoProcLicit();
const QList<PacketField>& LayoutAnulacaoLiquidacaoEmpenho();
const QList<PacketField>& LayoutDescontoLiquidado();
const QList<PacketField>& LayoutAnulacaoEstornoDescLiquidad();
const QList<PacketField>& LayoutDescontoLiquidadoPago();
const QList<PacketField>& LayoutAnulacaoEstornoDescLiqPago();
const QList<PacketField>& LayoutAnulacaoPagamentoEmpenho();
const QList<PacketField>& LayoutPagamentoEmpenho();
const QList<PacketField>& LayoutPagamentoEmpenhoDocumento();
const QList<PacketField>& LayoutPagamentoEmpenhoLiquidacao();
const QList<PacketField>& LayoutInscricaoRestoPagar();
const QList<PacketField>& LayoutItemRestoPagarNaoProcessad();
const QList<PacketField>& LayoutMovimentoRestoPagar();
const QList<PacketField>& LayoutNotaFiscal();
const QList<PacketField>& LayoutReciboPagtoEventual();
const QList<PacketField>& LayoutDescontoReciboPagtoEventual();

// The findings the family's writers raise.
const TTabelaAchados& AchadosEmpenho();

TEscritorTabela EscritorEmpenho(const TServicosEscrita& modulo, const TParametrosEmpenho& parametros);
TEscritorTabela EscritorAnulacaoEmpenho(const TServicosEscrita& modulo);
TEscritorTabela EscritorEmpenhoObraProjeto(const TServicosEscrita& modulo);
TEscritorTabela EscritorLiquidacaoEmpenho(const TServicosEscrita& modulo, const TParametrosEmpenho& parametros);
TEscritorTabela EscritorItemLiquidacaoEmpenho(const TServicosEscrita& modulo);
// The month's liquidated items with the bid, batch and bid item they were bought under.
TEscritorTabela EscritorItemLiquidacaoProcLicit(const TServicosEscrita& modulo, const TParametrosEmpenho& parametros);
TEscritorTabela EscritorAnulacaoLiquidacaoEmpenho(const TServicosEscrita& modulo);
TEscritorTabela EscritorDescontoLiquidado(const TServicosEscrita& modulo, const TParametrosEmpenho& parametros);
TEscritorTabela EscritorAnulacaoEstornoDescLiquidad(const TServicosEscrita& modulo, const TParametrosEmpenho& parametros);
TEscritorTabela EscritorDescontoLiquidadoPago(const TServicosEscrita& modulo, const TParametrosEmpenho& parametros);
TEscritorTabela EscritorAnulacaoEstornoDescLiqPago(const TServicosEscrita& modulo, const TParametrosEmpenho& parametros);
TEscritorTabela EscritorAnulacaoPagamentoEmpenho(const TServicosEscrita& modulo, const TParametrosEmpenho& parametros);
TEscritorTabela EscritorPagamentoEmpenho(const TServicosEscrita& modulo);
TEscritorTabela EscritorPagamentoEmpenhoDocumento(const TServicosEscrita& modulo);
TEscritorTabela EscritorPagamentoEmpenhoLiquidacao(const TServicosEscrita& modulo, const TParametrosEmpenho& parametros);
// Outstanding commitments: inscribed (initial load; the monthly load of December)
// and the month's liquidation movements of them.
TEscritorTabela EscritorInscricaoRestoPagar(const TServicosEscrita& modulo, const TParametrosEmpenho& parametros);
TEscritorTabela EscritorItemRestoPagarNaoProcessad(const TServicosEscrita& modulo, const TParametrosEmpenho& parametros);
// The month's cancellations, payments, liquidations and their annulments of them.
TEscritorTabela EscritorMovimentoRestoPagar(const TServicosEscrita& modulo, const TParametrosEmpenho& parametros);
// The invoices of the month's liquidations, their PDFs copied beside the run's files.
TEscritorTabela EscritorNotaFiscal(const TServicosEscrita& modulo, const TParametrosEmpenho& parametros);
// The receipts of occasional payments of the month and the discounts withheld from them.
TEscritorTabela EscritorReciboPagtoEventual(const TServicosEscrita& modulo, const TParametrosEmpenho& parametros);
TEscritorTabela EscritorDescontoReciboPagtoEventual(const TServicosEscrita& modulo, const TParametrosEmpenho& parametros);

// The select-list item EMP_MDE_ASPS of a budget line (alias `desdis`) or a
// carried commitment: "1" for MSC type "ED" (education), "2" for "SD" (health),
// else, with `porFonte`, "1" for the source code "01" and "2" for "02", else "0".
QString SqlMdeAsps(const QString& alias, bool porFonte);

// The check of an NF-e access key (44 digits, modulo-11 check digit) against
// today's date: empty when accepted, else the text of the first rule it breaks.
QString ValidarChaveNFe2(const QString& chave, const QDate& hoje);

// Registers the family's writers under the layout year.
void RegistrarEscritoresEmpenho(TRegistroEscritores& registro, const TParametrosEmpenho& parametros);
