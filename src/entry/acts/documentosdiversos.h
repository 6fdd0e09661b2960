#pragma once
// The miscellaneous documents a submission carries besides its layouts (LRF reports, public
// hearings, justifications ...): the load types they go with, the competence month each load
// sets, the sequential number's form, the court file names of the two PDFs, the period rules
// by document type and the code of a new document.
#include <QString>
#include <QStringList>

#include <optional>

namespace orvek::app {
class TFDConnection;
}

namespace orvek::entry {

// The eleven load types ("Tipo Gerado"), spelled as the generation form names its loads.
const QStringList& TiposGeradoDocumento();
// The competence month a load type sets ("ENCERRAMENTO" 13, "CARGA INICIAL" 99 ...); nothing
// for the loads whose month the user keeps (monthly, immediate-send, patrimony).
std::optional<int> MesCompetenciaDaCarga(const QString& tipoGerado);
// The question mark's help on the competence month (nine lines).
QString AjudaMesCompetencia();

// "15/2026" -> "00000000015/2026", "15" -> "00000000015/0000"; longer parts stay whole.
QString NormalizaNumeroDocumento(const QString& numero);
// prefixo ("DD_" or "DDP_") + exercise (4) + month (2) + "_" + type code (5) + ".PDF", each
// left-filled with zeros, all zeros when empty.
QString NomeArquivoDocumentoDiverso(const QString& prefixo, const QString& exercicio, const QString& mes,
                                    const QString& tipoDocumento);

// A period rule that failed: the message and which field is at fault.
struct FalhaPeriodo
{
    QString mensagem;
    bool noNumero = false; // Nro do Período (else Tipo de Período)
};
// The period rules of a document type (107 bimonthly, 108 and 124 four-monthly or half-yearly,
// 109 four-monthly, the others none). Nothing when the period is right.
std::optional<FalhaPeriodo> VerificaPeriodo(int tipoDocumento, const QString& tipoPeriodo, const QString& nroPeriodo);

// The publication types 0 to 7 of the list.
const QStringList& TiposPublicacao();

// The highest CODIGO of the whole table, every partition's (the database keeps the code unique
// over all of them), plus one (1 for an empty table).
int ProximoCodigoDocumento(app::TFDConnection& conn);

} // namespace orvek::entry
