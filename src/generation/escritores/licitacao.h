#pragma once
// The bid files of the immediate-send load. Every one of them reports the bids
// of the run: those of the run's send date not yet marked sent, in the run's
// partition and of the run's entity, the same bids the load marks sent when it
// ends. They share how a bid is numbered, how its modality is coded and how a
// child record is checked against its parent file.
#include "generation/escritores/empenho.h"
#include "generation/framework/dmarqs.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantList>

namespace licitacao {

// The run's bids under `alias` (CADLIC): the send date and the entity bound in
// `parametros`, the partition condition of the alias. The entity is left out
// when the run is for every entity ("0" or empty). A send date that is not
// "dd.mm.yyyy" raises ErroGeracao.
QString CondicaoLicitacoesDaRodada(const TDmArqs& m, const QString& alias, QVariantList& parametros);

// Select-list items NUMERO_LIC (the raw number: the court number or the
// process's own when the client numbers bids by hand, CADCLI.ZOVEV_NUMLIC "M";
// else the first six characters of PROCLIC) and ANOLICITACAO ("20" and the
// two-digit year of PROCLIC) for the bid under `alias`.
QString ColunasNumeroLicitacao(TDmArqs& m, const QString& alias);

// The court's bid number: the raw number left-filled with "0" to 11, "/", the
// year, cut to 16 characters.
QString NumeroLicitacao(const QString& numeroBruto, const QString& ano);

// The court's modality code of a bid, unfilled: its court modality when given,
// else from the modality text; anything unknown is a dispensation ("08").
QString CodigoModalidade(const QString& especieTce, const QString& licit);

// The two-character modality as the files write it.
QString ModalidadeFormatada(const QString& codigo);

// The court number of a commission's appointment act: the digits of the act's
// number as an integer, left-filled to 11 (its last 11 digits), "/" and the
// act's year. `semDigitos` tells that the number holds no digit at all (the
// number part is then zero).
QString NumeroPortaria(const QString& portaria, const QString& ano, bool* semDigitos = nullptr);

// A commission member's role: "2" president or auctioneer, "3" secretary, "1" member.
QString FuncaoMembro(const QString& cargo);

// A member's CPF regrouped as "999.999.999-99" from its digits.
QString CpfMembro(const QString& cpf);

// The kind of the national-portal control number of a bid: "1" bid or direct
// purchase with public call, "2" electronic dispensation, "3" direct purchase.
QString TipoIdPncp(const QString& licit, const QString& chamadaPublica, const QString& descricaoModalidade,
                   const QString& portalCompras);

// Records the finding `codigo` of a writer's table (its title, kind and hint; a
// hint with "%1" takes `detalhe`). A code the table lacks raises ErroGeracao.
void RegistrarAchado(TDmArqs& m, const QList<TAchadoEscritor>& tabela, const QString& codigo, const QString& problema,
                     int linha, const QString& detalhe = QString());

// The joins from a bid document (alias B) to its first publication (link L,
// publication P) and its model (C).
QString PublicacaoDoDocumento();

// The publication date of the bid's latest published document whose model has
// the court document code (07 the notice, 13 the homologation act), in the run's
// partition; empty when there is none.
QString DataPublicacaoModelo(TDmArqs& m, const QVariant& numlic, const QString& codigoTce);
QString DataPublicacaoModelo07(TDmArqs& m, const QVariant& numlic);
QString DataPublicacaoModelo13(TDmArqs& m, const QVariant& numlic);

// The validity in months of a price registration, from the end of validity as
// keyed ("dd/mm/yyyy") and the homologation: the month difference within the same
// year or into the next (absent for any other year); without both, the term in
// months when its unit is "M", else 12. `invalida`: the end's year or month is not
// a number. `foraDoIntervalo`: a validity outside 1 to 12.
struct TValidadeRegistro {
    QString meses;
    bool invalida = false;
    bool foraDoIntervalo = false;
};
TValidadeRegistro ValidadeRegistroPreco(const QString& fimValidade, const QDate& homologacao,
                                        const QString& unidadePrazo, const QString& prazo);

// The dispute mode of a bid under Law 14.133 (0 under any other basis).
int ModoDisputa(const QString& amparo, const QString& modalidade, const QString& modoPregaoEletronico);

// The judging criterion: 0 for dispensations and inexigibilities, 2 for modalities
// 10 and 29 and best technique, 3 technique and price, else 1 (lowest price).
QString CriterioJulgamento(const QString& descricao, const QString& modalidade);

// The key of a bid across partitions: "DB|NUMLIC".
QString chaveLicitacao(const QVariant& db, const QVariant& numlic);

// The court document codes of the published documents of each bid of the run
// (by chaveLicitacao), under the option Situacoes.
QHash<QString, QSet<int>> DocumentosPublicados(TDmArqs& m);

// An item's amounts as the item file writes them: the quantity to 2 places, the
// unit price (the estimate to 2 places over that quantity) to 4, and the total
// recomputed from both to 2, so that quantity times unit price is the total the
// court checks. A quantity of zero gives a zero price and total.
struct TValoresItem {
    QString quantidade, unitario, total;
};
// Both arrive as the database's decimal text.
TValoresItem ValoresItem(const QString& quantidade, const QString& estimativa);

// The estimated value of a bid (3 decimals, as text): the sum over its items, in
// the run's partition, of each item's estimate taken to 3 places.
QString ValorEstimadoLicitacao(TDmArqs& m, const QVariant& numlic);

// The reason of a bid that ended without a contract, from its phase (CADLIC.COMP):
// 4 annulled, 5 deserted, 6 failed, 7 revoked; any other phase has none.
QString MotivoCancelamento(const QString& fase);

// A sub-select of the opening situation (1 or 2) of the bid under `alias` (NUMLIC,
// DB): that of its latest published document in one of those situations.
QString SituacaoAberturaSql(const QString& alias);

// The court situation of the bid from its latest document that has one (only
// those of the opening when `somenteAbertura`), with the lookup's error when none.
QString SituacaoLicitacao(TDmArqs& m, const QVariant& numlic, const QString& numero, bool somenteAbertura = false);

// Whether the bids on the item in the bid's last session settle it: true when
// there is no bid at all, else whether one is a dispute round of a qualified
// supplier on a standing proposal. In the run's partition.
bool ExisteLanceItem(TDmArqs& m, const QVariant& numlic, const QVariant& item);

} // namespace licitacao

const QList<PacketField>& LayoutProcessoLicitatorio();
const QList<PacketField>& LayoutComissaoProcLicit();
const QList<PacketField>& LayoutMembroComissaoProcLicit();

TEscritorTabela EscritorProcessoLicitatorio(const TDmArqs& modulo);
TEscritorTabela EscritorComissaoProcLicit(const TDmArqs& modulo);
TEscritorTabela EscritorMembroComissaoProcLicit(const TDmArqs& modulo);

// The published documents of the run's bids. It numbers them for the court
// (from the counter of the days before the send date, in the run's partition),
// exports their files under their court names and keeps the counter of the send
// date, all in one transaction with its file: a failure keeps none of it.
const QList<PacketField>& LayoutProcessoLicitatorioDocumento();
void Gera_PROCESSO_LICITATORIO_DOCUMENTO(TDmArqs& modulo);

// The budget allocations and the demanding organs of the items of the run's bids.
const QList<PacketField>& LayoutProcessoLicitatorioDotacao();
const QList<PacketField>& LayoutProcLicitOrgaoDemandante();
TEscritorTabela EscritorProcessoLicitatorioDotacao(const TDmArqs& modulo);
TEscritorTabela EscritorProcLicitOrgaoDemandante(const TDmArqs& modulo);

// Where each bid of the run stands past its opening (situation from its documents).
const QList<PacketField>& LayoutProcessoLicitatorioSituacao();
TEscritorTabela EscritorProcessoLicitatorioSituacao(const TDmArqs& modulo);

// The opening notice (or its rectification) of each bid of the run in phases 0 to 7.
const QList<PacketField>& LayoutProcLicitAberturaRetific();
TEscritorTabela EscritorProcLicitAberturaRetific(const TDmArqs& modulo);

// The items of the run's bids, the decisions of their last session, the lots of
// bids judged by lot, and the items and lots of bids ended without a contract.
const QList<PacketField>& LayoutItemProcLicit();
const QList<PacketField>& LayoutItemProcLicitSituacao();
const QList<PacketField>& LayoutCancelamentoItemProcLicit();
const QList<PacketField>& LayoutProcLicitLote();
const QList<PacketField>& LayoutCancelamentoProcLicitLote();
TEscritorTabela EscritorItemProcLicit(const TDmArqs& modulo);
TEscritorTabela EscritorItemProcLicitSituacao(const TDmArqs& modulo);
TEscritorTabela EscritorCancelamentoItemProcLicit(const TDmArqs& modulo);
TEscritorTabela EscritorProcLicitLote(const TDmArqs& modulo);
TEscritorTabela EscritorCancelamentoProcLicitLote(const TDmArqs& modulo);

// The suppliers of the latest session of each bid of the run, and the awarded
// items they subcontract (the run's entity and partition).
const QList<PacketField>& LayoutParticipanteProcLicit();
const QList<PacketField>& LayoutSubcontratacaoProcLicit();
TEscritorTabela EscritorParticipanteProcLicit(const TDmArqs& modulo);
TEscritorTabela EscritorSubcontratacaoProcLicit(const TDmArqs& modulo);

// Registers the bid files under the layout year.
void RegistrarEscritoresLicitacao(TRegistroEscritores& registro, int ano);
