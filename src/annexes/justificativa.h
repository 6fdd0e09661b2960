#pragma once
// Justifications of documents not sent (annex XLV): a header per entity, year and month
// (ZOVEV_NAOENVIO) with one item per missing document type (ZOVEV_NAOENVIO_ITEM). The types
// are the court's list TIPO_DOCUMENTO_DIVERSO.XML in the court program's folder.
#include <QList>
#include <QString>
#include <QStringList>

namespace orvek::app {
class TFDConnection;
}

namespace orvek::anexos {

inline constexpr const char* kArquivoTipoDocumentoDiverso = "TIPO_DOCUMENTO_DIVERSO.XML";

struct TipoDocumentoDiverso
{
    int codigo = 0;
    QString descricao;
    // "007 - Descrição": the code with three digits, as the type list shows it.
    QString linha() const;
};

// The court's list in file order (TDD_CODIGO, TDD_DESCRICAO); raises when the file is missing
// or unreadable.
QList<TipoDocumentoDiverso> LerTiposDocumentoDiverso(const QString& pastaAplic);
// The code a type line starts with; 0 when it starts with no number.
int CodigoDaLinhaTipo(const QString& linha);

} // namespace orvek::anexos
