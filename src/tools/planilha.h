#pragma once
// The first sheet of a workbook, read cell by cell: .xlsx (Office Open XML) through liborcus,
// the older .xls (BIFF) through libfreexl, chosen by the file's content, not its name.
// Numbers come as text the way the court's tables keep them: a whole number without
// decimals (2021 → "2021"), any other with a comma (2.5 → "2,5"); texts as they are.
#include <QString>

#include <memory>
#include <stdexcept>

namespace orvek::tools {

class ErroPlanilha : public std::runtime_error
{
public:
    explicit ErroPlanilha(const QString& mensagem) : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    QString mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

class Planilha
{
public:
    virtual ~Planilha() = default;
    // Throws ErroPlanilha when the file is not a workbook either reader opens.
    static std::unique_ptr<Planilha> Abrir(const QString& caminho);

    // Rows of the first sheet's used range (from row 1).
    virtual int linhasUsadas() const = 0;
    // The cell's value as text; rows and columns count from 1 (column A = 1); empty for an
    // empty cell or one outside the sheet.
    virtual QString texto(int linha, int coluna) const = 0;
};

// A number as the sheets' values are stored as text.
QString NumeroComoTexto(double valor);

} // namespace orvek::tools
