#pragma once
// The bid files of the immediate-send load. Every one of them reports the bids
// of the run: those of the run's send date (not yet marked sent, where the year
// says so), in the run's partition and of the run's entity, the same bids the
// load marks sent when it ends in the years that mark them. They share how a bid is numbered, how its modality is coded and how a
// child record is checked against its parent file.
#include "generation/escritores/licitacao_comum.h"
#include "generation/escritores/parametros_licitacao.h"
#include "generation/framework/registroescritores.h"

const QList<PacketField>& LayoutProcessoLicitatorio(bool comLei14133 = false);
const QList<PacketField>& LayoutComissaoProcLicit();
const QList<PacketField>& LayoutMembroComissaoProcLicit();

TEscritorTabela EscritorProcessoLicitatorio(const TContextoRodada& rod, const TParametrosLicitacao& parametros = {});
TEscritorTabela EscritorComissaoProcLicit(const TContextoRodada& rod);
TEscritorTabela EscritorMembroComissaoProcLicit(const TContextoRodada& rod, const TParametrosLicitacao& parametros = {});

// The published documents of the run's bids. It numbers them for the court
// (from the counter of the days before the send date, in the run's partition),
// exports their files under their court names and keeps the counter of the send
// date, all in one transaction with its file: a failure keeps none of it.
const QList<PacketField>& LayoutProcessoLicitatorioDocumento();
TDescricaoArquivo DescricaoProcessoLicitatorioDocumento(const TParametrosLicitacao& parametros = {});

// The budget allocations and the demanding organs of the items of the run's bids.
const QList<PacketField>& LayoutProcessoLicitatorioDotacao();
const QList<PacketField>& LayoutProcLicitOrgaoDemandante();
TEscritorTabela EscritorProcessoLicitatorioDotacao(const TContextoRodada& rod, const TParametrosLicitacao& parametros = {});
TEscritorTabela EscritorProcLicitOrgaoDemandante(const TContextoRodada& rod);

// Where each bid of the run stands past its opening (situation from its documents).
const QList<PacketField>& LayoutProcessoLicitatorioSituacao();
TEscritorTabela EscritorProcessoLicitatorioSituacao(const TContextoRodada& rod, const TParametrosLicitacao& parametros = {});

// The opening notice (or its rectification) of each bid of the run in phases 0 to 7.
const QList<PacketField>& LayoutProcLicitAberturaRetific(bool comValorCustoCopia = false, bool comMotivo = false);
TEscritorTabela EscritorProcLicitAberturaRetific(const TContextoRodada& rod, const TParametrosLicitacao& parametros = {});

// The items of the run's bids, the decisions of their last session, the lots of
// bids judged by lot, and the items and lots of bids ended without a contract.
const QList<PacketField>& LayoutItemProcLicit();
const QList<PacketField>& LayoutItemProcLicitSituacao();
const QList<PacketField>& LayoutCancelamentoItemProcLicit();
const QList<PacketField>& LayoutProcLicitLote();
const QList<PacketField>& LayoutCancelamentoProcLicitLote();
TEscritorTabela EscritorItemProcLicit(const TContextoRodada& rod, const TParametrosLicitacao& parametros = {});
TEscritorTabela EscritorItemProcLicitSituacao(const TContextoRodada& rod, const TParametrosLicitacao& parametros = {});
TEscritorTabela EscritorCancelamentoItemProcLicit(const TContextoRodada& rod);
TEscritorTabela EscritorProcLicitLote(const TContextoRodada& rod, const TParametrosLicitacao& parametros = {});
TEscritorTabela EscritorCancelamentoProcLicitLote(const TContextoRodada& rod);

// The suppliers of the latest session of each bid of the run, and the awarded
// items they subcontract (the run's entity and partition).
const QList<PacketField>& LayoutParticipanteProcLicit();
const QList<PacketField>& LayoutSubcontratacaoProcLicit();
TEscritorTabela EscritorParticipanteProcLicit(const TContextoRodada& rod);
TEscritorTabela EscritorSubcontratacaoProcLicit(const TContextoRodada& rod);

// The registration certificates the participants presented in each bid's latest
// session, and the suppliers invited to the run's bids; both export the PDFs
// under names numbered by their counters, in one transaction with the file.
const QList<PacketField>& LayoutParticipanteProcLicitCertid();
const QList<PacketField>& LayoutConvidadoProcLicit();
TDescricaoArquivo DescricaoParticipanteProcLicitCertid(const TParametrosLicitacao& parametros = {});
TDescricaoArquivo DescricaoConvidadoProcLicit(const TParametrosLicitacao& parametros = {});

// What each supplier offered in the latest session of the run's bids, per item
// (bids judged item by item) and per lot (judged by global price), and the
// homologated items of the closed bids judged by global price.
const QList<PacketField>& LayoutParticipacaoProcLicitItem();
const QList<PacketField>& LayoutParticipacaoProcLicitLote();
const QList<PacketField>& LayoutProcLicitLoteItemHomolog();
TEscritorTabela EscritorParticipacaoProcLicitItem(const TContextoRodada& rod, const TParametrosLicitacao& parametros);
TEscritorTabela EscritorParticipacaoProcLicitLote(const TContextoRodada& rod, const TParametrosLicitacao& parametros = {});
TEscritorTabela EscritorProcLicitLoteItemHomolog(const TContextoRodada& rod, const TParametrosLicitacao& parametros = {});

// The price-registration minutes of the run's homologated bids (exporting the
// minute documents and keeping their court names, in one transaction with the
// file), their items and winning suppliers, the items taken from another organ's
// minute and the suppliers of the released price surveys.
const QList<PacketField>& LayoutProcLicitAtaRegistroPreco();
const QList<PacketField>& LayoutProcLicitAtaRegPrecoItem();
const QList<PacketField>& LayoutParticipAtaRegPrecoItem();
const QList<PacketField>& LayoutItemProcLicitAdesao();
const QList<PacketField>& LayoutProcLicitFornecedorCotacao();
TDescricaoArquivo DescricaoProcLicitAtaRegistroPreco(const TParametrosLicitacao& parametros = {});
TEscritorTabela EscritorProcLicitAtaRegPrecoItem(const TContextoRodada& rod, const TParametrosLicitacao& parametros = {});
TEscritorTabela EscritorParticipAtaRegPrecoItem(const TContextoRodada& rod, const TParametrosLicitacao& parametros = {});
TEscritorTabela EscritorItemProcLicitAdesao(const TContextoRodada& rod);
TEscritorTabela EscritorProcLicitFornecedorCotacao(const TContextoRodada& rod);

// The bidding plans tied to the run's bids, their situations and documents, with
// their PDFs (plans and situations also from the file service).
const QList<PacketField>& LayoutProcLicitPlanejamento();
const QList<PacketField>& LayoutProcLicitPlanejamentoSituacao();
const QList<PacketField>& LayoutProcLicitPlanejamentoDocumento(bool comContratacaoViavel = false);
TEscritorTabela EscritorProcLicitPlanejamento(const TContextoRodada& rod, const TParametrosLicitacao& parametros = {});
TEscritorTabela EscritorProcLicitPlanejamentoSituacao(const TContextoRodada& rod, const TParametrosLicitacao& parametros = {});
TEscritorTabela EscritorProcLicitPlanejamentoDocumento(const TContextoRodada& rod,
                                                       const TParametrosLicitacao& parametros = {});

// Registers the bid files under the layout year.
void RegistrarEscritoresLicitacao(TRegistroEscritores& registro, const TParametrosLicitacao& parametros = {});
