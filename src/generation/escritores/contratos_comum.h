#pragma once
// What the contracts-load files share: the family's findings, the amounts, the
// contract numbering option, the queries of the contracts' documents, the fields
// that open a contract's detail row and each file's writer. The writers of the
// family include this header; the family's registration is in contratos_registro.cpp.
#include "generation/escritores/contratos.h"
#include "generation/framework/achados.h"
#include "generation/framework/contratos.h"
#include "generation/framework/registroescritores.h"

#include <QList>
#include <QString>
#include <QVariantList>

namespace contratos {

// The family's findings; a hint "%1" is the row's own text.
const TTabelaAchados& Achados();

// An amount with two decimals.
QString V2(const QString& valor);

// The court's modality code of a contract's bid: its court modality when given,
// else by the beginning of its legal basis (dispensation, non-applicability) or of
// its modality text; anything unknown is a dispensation ("08").
QString ModalidadeContrato(const QString& especieTce, const QString& fundamentoLegal, const QString& modalidade);

// A file of the run's folder.
bool naPasta(const TServicosEscrita& m, const QString& nome);

// The client numbers contracts the court's way (the number kept with the contract).
bool numeracaoPropria(const TContextoRodada& rod);

// The contract-document query of a writer: ID_DOC, TPARQDIGITAL, NUMDOC, ANODOC.
QList<TDocumentoContrato> lerDocumentos(TServicosEscrita& m, const QString& sql, const QVariantList& p);

// The common joins of the document queries: contract A of the run's entity, its
// documents B of the month and their model C, all of the contract's partition.
QString documentosDoMes(const TContextoRodada& rod, QVariantList& p, const QString& codigosTce,
                        const QString& extraJoin = QString());

// The contract fields that open every detail row.
int linhaContrato(TServicosEscrita& m, DataPacket& saida);

// " INNER JOIN ... D ON ...": the columns `colunas` of the amendments D of each
// document B as "LEFT JOIN CONTRATOSADITAMENTO D ON D.CONTRATO = B.CHAVE AND D.TERMO =
// B.TERMO AND D.DB = B.DB" gives them, the amendments read once (the index on their
// contract is not one every database has).
QString aditivosDosDocumentos(const TContextoRodada& rod, const QStringList& colunas, QVariantList& p);

// Documents of the month whose number is the contract's ("nnnn") and whose year
// is the code's: apostilles, inspector appointments, follow-up reports. `juncaoExtra`
// joins the contract A to what else selects it, its values `p` (they come first).
QList<TDocumentoContrato> documentosPorContrato(TServicosEscrita& m, const QString& codigosTce, const QString& juncaoExtra,
                                                QVariantList p);

// ---- the files' writers -------------------------------------------------------

// The contractors and the contracts (contratos_contrato.cpp).
TEscritorTabela EscritorContratado(const TParametrosContratos& parametros);
TDescricaoArquivo DescricaoContrato(const TParametrosContratos& parametros);

// The contracts' details (contratos_detalhes.cpp).
TDescricaoArquivo DescricaoContratoApostilamento();
TEscritorTabela EscritorContratoDotacao(const TContextoRodada& rod, bool comContratoAnulado);
TEscritorTabela EscritorContratoEmpenho(bool comEstimativos);
TDescricaoArquivo DescricaoContratoFiscal(bool doContratoAssinado);

// The contracts' follow-up (contratos_acompanhamento.cpp).
TDescricaoArquivo DescricaoPublicacaoContrato(bool peloVeiculoDoContrato, bool peloNumeroDoDocumento = false);
TDescricaoArquivo DescricaoContratoAcompanhamento();
TEscritorTabela EscritorParalisacaoRescisao();

// The agreements (contratos_convenios.cpp).
TEscritorTabela EscritorConvenio(const TParametrosContratos& parametros);
TEscritorTabela EscritorParticipanteConvenio();
TEscritorTabela EscritorPublicacaoConvenio(const TParametrosContratos& parametros);
TEscritorTabela EscritorRescisaoConvenio();

} // namespace contratos
