#pragma once
// What the bid files share: how the run's bids are chosen, how a bid is numbered
// and its modality coded, the blocks of fields that open their layouts, and how a
// child record is checked against its parent file. The writers of the family
// include this header; the family's registration is in licitacao_registro.cpp.
#include "generation/escritores/cadastrolido.h"
#include "generation/escritores/comum.h"
#include "generation/framework/achados.h"
#include "generation/framework/registroescritores.h"
#include "generation/framework/documentosrtf.h"
#include "generation/framework/exportaranexo.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <stdexcept>

namespace licitacao {

// The blocks of fields that open the bid files' layouts: the bid's number and
// modality; with its date and situation (the bid key of the child files); with
// its situation and the situation's date.
const QList<PacketField>& CamposIdentificacao();
const QList<PacketField>& CamposChave();
const QList<PacketField>& CamposChaveSituacao();

// Whether the two-digit modality is one of the listed codes (a modality that is not a
// number is in none).
inline bool ModalidadeNaLista(const QString& modalidade, const QList<int>& lista)
{
    bool ok = false;
    const int codigo = modalidade.toInt(&ok);
    return ok && lista.contains(codigo);
}

// A bid file's writer of `tag` and `campos`. Its query names the run's bids itself
// (CondicaoLicitacoesDaRodada), so the run's entity does not filter it again.
inline TEscritorTabela EscritorLicitacao(const QString& tag, const QList<PacketField>& campos)
{
    TEscritorTabela e;
    e.tag = tag;
    e.campos = campos;
    e.filtroEntidade = false;
    return e;
}

// Select-list items NUMERO_LIC (the raw number: the court number or the
// process's own when the client numbers bids by hand, CADCLI.ZOVEV_NUMLIC "M";
// else the first six characters of PROCLIC) and ANOLICITACAO ("20" and the
// two-digit year of PROCLIC) for the bid under `alias`.
QString ColunasNumeroLicitacao(TServicosEscrita& m, const QString& alias);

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

// The bid under `alias` is in one of the phases `primeira` to `ultima` (CADLIC.COMP):
// the phase lists are numbers, so a phase kept with its zero ("03") is phase 3; a
// phase never set, blank or not a number is in none.
QString FaseEntre(const QString& alias, int primeira, int ultima);

using ::JuncaoCadastro;
using ::JuncaoLinhasOuNulas;
using ::LinhasOuNulas;

// For `codigos` above: the column `coluna` (CH_CODIGO) and DB (CH_DB) of the rows of
// `tabela` (alias T0, joined to its bid A0 on NUMLIC and DB) of the run's bids.
QString CodigosDaRodada(const TContextoRodada& rod, const QString& tabela, const QString& coluna, QVariantList& p);

// The joins from a bid document (alias B) to its first publication (link L,
// publication P) and its model (C).
QString PublicacaoDoDocumento();

// A value of a bid's latest document (date, then key, both descending) among those
// the joins `juncoes` (on document B) and the condition `condicao` give, as a sub-query
// on the bid row would read it; the partition's documents read once per file (under
// `nome`) and looked up in memory, not once per row. With `dbNuloCasa` a document
// without partition belongs to a bid without one (IS NOT DISTINCT FROM). Null when the
// bid has none.
QVariant UltimoDocumentoLicitacao(TServicosEscrita& m, const QString& nome, const QString& valor, const QString& juncoes,
                                  const QString& condicao, bool dbNuloCasa, const QVariant& numlic, const QVariant& db);
// The situations and dates above for the bid of a row (NUMLIC, DB): the trimmed situation
// of its latest document with one; the first publication date of its latest published
// document with one; the trimmed situation of its latest published document with an
// opening situation ('1', '2', '01', '02').
QVariant SituacaoUltimoDocumento(TServicosEscrita& m, const QVariant& numlic, const QVariant& db);
QVariant DataPublicacaoUltimoDocumento(TServicosEscrita& m, const QVariant& numlic, const QVariant& db);
QVariant SituacaoAberturaPublicada(TServicosEscrita& m, const QVariant& numlic, const QVariant& db);
// The index of column `nome` in `colunas` (-1 when none), without regard to case.
int ColunaDe(const QStringList& colunas, const QString& nome);

// The publication date of the bid's latest published document whose model has
// the court document code (07 the notice, 13 the homologation act), in the run's
// partition; empty when there is none.
QString DataPublicacaoModelo(TServicosEscrita& m, const QVariant& numlic, const QString& codigoTce);
QString DataPublicacaoModelo07(TServicosEscrita& m, const QVariant& numlic);
QString DataPublicacaoModelo13(TServicosEscrita& m, const QVariant& numlic);

// The validity in months of a price registration, from the end of validity as
// keyed ("dd/mm/yyyy") and the homologation: the month difference within the same
// year or into the next (absent for any other year); without both, the term in
// months when its unit is "M", else 12 (its digits left-filled with "0" to two, or,
// `prazoPreenchidoAntesDosDigitos`, the term left-filled to two and then reduced to
// its digits: "6 " stays "6"). `invalida`: the end's year or month is not a number.
// `foraDoIntervalo`: a validity outside 1 to 12.
struct TValidadeRegistro
{
    QString meses;
    bool invalida = false;
    bool foraDoIntervalo = false;
};
TValidadeRegistro ValidadeRegistroPreco(const QString& fimValidade, const QDate& homologacao, const QString& unidadePrazo,
                                        const QString& prazo, bool prazoPreenchidoAntesDosDigitos = false);

// Whether the legal basis names Law 14.133 ("14.133" or "14133", as stored).
bool Lei14133(const QString& amparo);

// The dispute mode of a bid under Law 14.133 (0 under any other basis).
int ModoDisputa(const QString& amparo, const QString& modalidade, const QString& modoPregaoEletronico);

// The judging criterion: 0 for dispensations and inexigibilities, 2 for modalities
// 10 and 29 (when `tecnicaModalidades10e29`) and best technique, 3 technique and
// price, else 1 (lowest price).
QString CriterioJulgamento(const QString& descricao, const QString& modalidade, bool tecnicaModalidades10e29 = true);

// The key of a bid across partitions: "DB|NUMLIC".
QString chaveLicitacao(const QVariant& db, const QVariant& numlic);

// The court document codes of the published documents of each bid of the run
// (by chaveLicitacao), under the option Situacoes.
QHash<QString, QSet<int>> DocumentosPublicados(TServicosEscrita& m);

// An item's amounts as the item file writes them: the quantity to 2 places, the
// unit price (the estimate to 2 places over that quantity) to 4, and the total
// recomputed from both to 2, so that quantity times unit price is the total the
// court checks. A quantity of zero gives a zero price and total.
struct TValoresItem
{
    QString quantidade, unitario, total;
};
// Both arrive as the database's decimal text.
TValoresItem ValoresItem(const QString& quantidade, const QString& estimativa);

// The unit value of an item taken from another organ's minute, over all its
// rows: their total over their quantity, to 4 places (as the database's decimal
// texts); a zero quantity gives 0.0000.
QString ValorUnitarioAdesao(const QString& quantidade, const QString& total);

// The estimated value of a bid (3 decimals, as text): the sum over its items, in
// the run's partition, of each item's estimate taken to 3 places.
QString ValorEstimadoLicitacao(TServicosEscrita& m, const QVariant& numlic, bool soProdutosCadastrados, bool quatroCasasAntes);
// One item's estimate (its exact text) in thousandths, as the opening adds them up: rounded
// half away from zero, or first to four places, a half to the even neighbour.
qint64 MilesimosDaEstimativa(const QString& valor, bool quatroCasasAntes);

// The reason of a bid that ended without a contract, from its phase (CADLIC.COMP):
// 4 annulled, 5 deserted, 6 failed, 7 revoked; any other phase has none.
QString MotivoCancelamento(const QString& fase);

// The court situation of the bid from its latest document that has one (only
// those of the opening when `somenteAbertura`), with the lookup's error when none.
QString SituacaoLicitacao(TServicosEscrita& m, const QVariant& numlic, const QString& numero, bool somenteAbertura = false);

// Whether the bids on the item in the bid's last session settle it: true when
// there is no bid at all, else whether one is a dispute round of a qualified
// supplier on a standing proposal. In the run's partition.
bool ExisteLanceItem(TServicosEscrita& m, const QVariant& numlic, const QVariant& item);

// The bid number (B2) and the formatted modality of the general query's row
// (columns NUMERO_LIC, ANOLICITACAO, ESPECIETCE, LICIT).
QString NumeroDaLinha(const TServicosEscrita& m);
QString ModalidadeDaLinha(const TServicosEscrita& m);
// The bid date of the row (DATAE), or its notice's publication under the option
// DtEdital when it has one; DD/MM/YYYY.
QString DataLicitacaoDaLinha(TServicosEscrita& m);
// The homologation date of the row (DTHOM), or the publication of its
// homologation act under the option DtEdital when it has one; DD/MM/YYYY.
QString DataHomologacaoDaLinha(TServicosEscrita& m);

// The text of a failure, as the run shows it.
QString MensagemDoErro(const std::exception& e);

// A database write of a writer inside its transaction: its failure ends the
// writer (and undoes what it wrote) with a text that says what was being kept.
void GravarNaRodada(IBaseGeracao& base, const QString& sql, const QVariantList& parametros, const QString& oQue);

// The export of a document's file names its row of DOCUMENTOS_RTF by the primary key
// the run read (by its id where the row was not read).
void LocalizarDocumento(TAnexo& anexo, TDocumentosRtf& documentos, const QVariant& db, const QVariant& idDoc);

// The two month digits of the run's send date ("dd.mm.yyyy").
QString MesDoEnvio(const TContextoRodada& rod);

// The run's partition number for a row a writer inserts (null without partitions).
QVariant ParticaoDaRodada(TServicosEscrita& m);

// Draws the next five-digit sequence of an attachment counter of PR_SEQGERENCIA
// (IDPESSOA 1, the run's year, `tabela`; also the month when `porMes`, else the
// month only names the row when it is created), in the run's partition. The
// number is drawn and stored by one statement inside the writer's transaction, so
// a failed run gives it back. A counter that is not a number or is spent raises.
QString ProximaSequenciaAnexo(TServicosEscrita& m, const QString& tabela, const QString& mes, bool porMes);

// Runs a writer that writes to the database and exports files inside one
// transaction: on any failure nothing it wrote stays in the database and the
// files it exported (named in `exportados`) and its XML file are removed.
void ComTransacaoDaRodada(TServicosEscrita& m, const std::function<void(QStringList& exportados)>& corpo);
// The same around a file's cycle (TDescricaoArquivo::envoltorio): while it runs,
// `exportados` points at the list its steps add the files they export to.
TEnvoltorioArquivo NaTransacaoDaRodada(std::shared_ptr<QStringList*> exportados);

// A minute number as the minutes file writes it: the digits of its first 11
// characters left-filled to 11, "/", the digits of its characters 13 to 16
// left-filled to 4.
QString NumeroAtaRegistro(const QString& ata);
// The end of a minute's validity: `fim` when given, else one year after the
// signature date ("dd/mm/yyyy"; 29/02 gives 28/02), empty without a valid date.
QString FimVigenciaAta(const QString& fim, const QString& assinatura);

// " INNER JOIN ... I ON ...": the run's bid items (CADPROLIC) with `colunas`, read once for
// the run's bids and joined as an outer join on the bid, item and partition `expressoes`
// gave them (a key without an item gets nulls); `chaves` selects (on T0 of `tabela`, and
// after it on the run's bids A0 with `dasLicitacoes`) the keys the query's rows can
// present. The parameters go to `p` in text order.
QString JuncaoItensDaRodada(const TContextoRodada& rod, QVariantList& p, const QStringList& colunas, const QString& chaves,
                            const QString& tabela, const QString& dasLicitacoes, const QStringList& expressoes);

} // namespace licitacao
