#pragma once
// Municipal councils (ZOVEV_CONSMUNIC), their members and meetings without widgets: the next
// council code, the court's council types, the member's act number and person check, and the
// meeting's sequence.
#include <QDate>
#include <QHash>
#include <QString>

#include "platform/fb/value.h"

namespace orvek::app {
class TFDConnection;
}

namespace orvek::entry {

// The code of a new council: the highest CODIGO of the whole table plus 1 (1 when none or 0).
int ProximoCodigoConselho(app::TFDConnection& conn);

// TIPO_CONSELHO_MUNICIPAL.XML of the court program's folder: code -> description; empty when
// the folder is unknown or the file is not there.
QHash<QString, QString> TiposConselho(const QString& pastaAplic);

// "Tipo Conselho: ... - Natureza: ... - Data Inicio: dd/mm/yyyy" of the council with that code
// (any entity); empty when the code is blank or names no council.
QString RotuloConselho(app::TFDConnection& conn, const QString& codigo);

// The member's act number as 11 digits, "/", 4-digit year: the text before the first "/" and
// the text after it are filled on the left with "0" (the whole text is the year when there is
// no "/"); a longer part is never shortened.
QString NormalizaDocumentoMembro(const QString& texto);

// The member search's filters (blank ones are left out) and its statement over
// ZOVEV_CONSMEMBRO: one condition per filled filter, joined by "and", every value bound.
struct FiltroMembros
{
    QString empresa;
    QString conselho;
    QString cpf;
    QString tipoMembro;
    QString nome; // contained in the name, case aside
};
QString SqlFiltroMembros(const FiltroMembros& f, QHash<QString, fb::Value>* params);

// A DESFOR row whose INSMF is that text exactly (mask characters included).
bool PessoaCadastrada(app::TFDConnection& conn, const QString& insmf);

// The next sequence number of a council's meetings on one date: the highest of the meetings of
// that entity, council and date plus 1; 1 when there is none; semDados when the entity, the
// council or the date is missing. semNumeroContaUm: a meeting without a number counts as 1
// (the combined screen), else it does not count (the meetings screen).
int ProximaSequenciaReuniao(app::TFDConnection& conn, const QString& empresa, const QString& conselho, const QDate& data,
                            int semDados, bool semNumeroContaUm);

} // namespace orvek::entry
