#pragma once
// Contract, agreement and bid numbers as the court wants them: the amendment in
// force in the reference month (SQL fragments a writer puts into its select list),
// the eleven-digit numbers with their year formed from the general query's row,
// the situation of a bid from its published documents and whether it is judged
// by batch. Results go to the module's run-state members, which the writer reads
// right after the call.
#include "generation/framework/dmarqs.h"

// The reference month of the amendments, as yyyymm: the run's month, or January
// of the exercise for the initial load.
int MesReferenciaAditivos(const TDmArqs& m);

// Three select-list items, each ending with a comma, for a query whose contract
// row is CT (CODIGO, ANO): CONT_NUMADITIVO, ADITIVO_XML, CONT_NATUREZA. Appends
// the values of its placeholders to `parametros` (in text order).
QString SqlAditivoContrato(const TDmArqs& m, QVariantList& parametros);
// Two select-list items, each ending with a comma, for a query whose agreement
// row is CV (CONVENIO, ANO, DTVENC): CONV_NUMADITIVO, CONV_NATUREZA.
QString SqlAditivoConvenio(const TDmArqs& m, QVariantList& parametros);

// From CONT_NUMERO, CONT_NUMADITIVO, CONT_ANO, CONTRATO_XML and ADITIVO_XML of the
// current row: sets VarContNumero and VarContNumAdit (warning
// "CONTRATO.ADITIVO.00001" when `registrar` and an amendment lacks its numbers).
void FormatarNumeroContrato(TDmArqs& m, const QString& natureza, bool registrar);
// From CONV_NUMERO, CONV_NUMADITIVO and ANOCONVENIO of the current row: sets
// VarConvNumero and returns the amendment number.
QString FormatarNumeroConvenio(TDmArqs& m, const QString& natureza, bool registrar);

// The court situation of a bid from the document model of its published documents
// (error "ACHA_SITUACAO_PUBLIC.00001" and an empty result when there is none).
// `condicaoExtra` is a condition of the program's own on MODELO_RTF ("AND (...)").
QString BuscarSituacaoLicitacao(TDmArqs& m, const QVariant& chave, const QString& numero,
                                const QString& condicaoExtra = QString());
// Sets PLIC_LoteItem ("1" judged by batch, "2" not) and LOTE_NumeroLote from the
// bid's first item and the batch text of the item in hand.
void BuscaLoteLicitacao(TDmArqs& m, const QVariant& chave, const QString& numero, const QString& lote);
