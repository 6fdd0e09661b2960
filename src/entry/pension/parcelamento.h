#pragma once
// The rules of the instalment agreements (18.17), their payments (18.18) and the annulled dues
// (18.21) that do not depend on a widget: the agreement number "99999/AAAA", the court file name
// of the agreement's document and the look-ups that tie a row to an agreement or a law.
#include "platform/fb/value.h"

#include <QString>

namespace orvek::app {
class TFDConnection;
}

namespace orvek::entry {

// The agreement number as the court writes it: the part before the first "/" zero-filled to
// five, the part after it (the whole text without "/") to four; neither part is cut. An empty
// text stays empty, so the required-field check still sees it.
QString NumeroParcelamento(const QString& texto);

// "PARC_" + law year (4) + month of the start date "dd/mm/yyyy" (2) + "_" + law number (5) +
// ".PDF"; an empty part is zeros.
QString NomeArquivoParcelamento(const QString& leiAno, const QString& dataInicio, const QString& leiNumero);

// The extension of a chosen file, upper case, without the dot (the agreement's document type).
QString TipoPelaExtensao(const QString& caminho);

// An agreement of ZOVEV_RPPS_PARC with these four values (as typed, trimmed; an empty value is
// 0), in the session's partition.
bool ParcelamentoCadastrado(app::TFDConnection& conn, const QString& empresa, const QString& leiNumero,
                            const QString& leiAno, const QString& numero);

} // namespace orvek::entry

namespace orvek::entry {

// Payments of ZOVEV_RPPS_PARC_MOV that name this agreement (same partition): an agreement
// with payments is not deleted, or a later agreement with the same values would inherit them.
// The entity type the STN complements of an agreement are asked for: TABEMPRESA.TIPO of the
// entity in the open partition (1 when empty), 0 for a blank or unknown entity.
int TipoEntidadeComplemento(app::TFDConnection& conn, const QString& empresa);

bool ParcelamentoTemPagamentos(app::TFDConnection& conn, const fb::Value& db, const fb::Value& empresa,
                               const QString& leiNumero, const QString& leiAno, const QString& numero);

} // namespace orvek::entry
