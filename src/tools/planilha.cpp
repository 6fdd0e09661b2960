/*
 * Picks a workbook reader by the file's first bytes and serves the cells of its first sheet as
 * text. Planilha::Abrir returns one of two implementations: the .xlsx one loads the whole document
 * into memory in its constructor, the .xls one keeps a library handle open until it is destroyed.
 * Both turn the caller's one-based rows and columns into the zero-based ones of their library and
 * share NumeroComoTexto for floating-point values. A workbook that cannot be opened is reported by
 * ErroPlanilha, so an object that exists is ready to read.
 */
#include "tools/planilha.h"

#include <QFile>
#include <QHash>

#include <freexl.h>
#include <ixion/address.hpp>
#include <ixion/cell.hpp>
#include <ixion/formula_result.hpp>
#include <ixion/model_context.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/sheet.hpp>

#include <cmath>

namespace orvek::tools {

QString NumeroComoTexto(double valor)
{
    // The limit of 1e15 keeps the cast well inside the range of qint64 and lets whole numbers come
    // out without an exponent; 1e15 itself takes the other path and gives "1e+15".
    if (std::isfinite(valor) && valor == std::floor(valor) && std::fabs(valor) < 1e15)
        return QString::number(static_cast<qint64>(valor));
    // Fifteen significant digits drop the noise of binary fractions: 0.1 + 0.2 gives "0,3".
    // QString::number always writes a dot, whatever the locale, so the replacement is enough.
    return QString::number(valor, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

namespace {

class PlanilhaXlsx : public Planilha
{
public:
    // The document is created with the size of an .xlsx sheet, 1048576 rows by 16384 columns.
    explicit PlanilhaXlsx(const QString& caminho) : m_doc(orcus::spreadsheet::range_size_t{1048576, 16384})
    {
        try {
            // The factory fills m_doc while the file is read, and neither it nor the parser is
            // needed afterwards.
            orcus::spreadsheet::import_factory fabrica(m_doc);
            orcus::orcus_xlsx leitor(&fabrica);
            leitor.read_file(QFile::encodeName(caminho).toStdString());
        } catch (const std::exception& e) {
            throw ErroPlanilha(
                QStringLiteral("Não foi possível ler a planilha \"%1\": %2").arg(caminho, QString::fromUtf8(e.what())));
        }
        if (m_doc.get_sheet_count() == 0)
            throw ErroPlanilha(QStringLiteral("A planilha \"%1\" não tem nenhuma aba.").arg(caminho));
        const auto faixa = m_doc.get_sheet(0)->get_data_range();
        // The last row is zero-based, hence the + 1: data in rows 3 to 10 give 10, not 8. A sheet
        // without data has no valid range and counts 0 rows.
        m_linhas = faixa.valid() ? faixa.last.row + 1 : 0;
    }

    int linhasUsadas() const override { return m_linhas; }

    QString texto(int linha, int coluna) const override
    {
        if (linha < 1 || coluna < 1)
            return QString();
        const ixion::model_context& c = m_doc.get_model_context();
        // The address takes sheet, row and column in that order, all from zero, so cell B3 is (0,
        // 2, 1).
        const ixion::abs_address_t p(0, linha - 1, coluna - 1);
        switch (c.get_celltype(p)) {
        case ixion::celltype_t::string: {
            const auto v = c.get_string_value(p);
            return QString::fromUtf8(v.data(), qsizetype(v.size()));
        }
        case ixion::celltype_t::numeric:
            return NumeroComoTexto(c.get_numeric_value(p));
        case ixion::celltype_t::boolean:
            return c.get_boolean_value(p) ? QStringLiteral("True") : QStringLiteral("False");
        case ixion::celltype_t::formula: {
            const ixion::formula_cell* f = c.get_formula_cell(p);
            if (!f)
                return QString();
            // The result the workbook keeps; none when it was saved without one.
            try {
                // With this policy a result that is not available throws instead of being waited
                // for. The exception is swallowed and the cell reads as empty, like a result that
                // is neither a number nor a string.
                const ixion::formula_result r = f->get_result_cache(ixion::formula_result_wait_policy_t::throw_exception);
                if (r.get_type() == ixion::formula_result::result_type::value)
                    return NumeroComoTexto(r.get_value());
                if (r.get_type() == ixion::formula_result::result_type::string)
                    return QString::fromStdString(r.get_string());
            } catch (const std::exception&) {
            }
            return QString();
        }
        default:
            return QString();
        }
    }

private:
    orcus::spreadsheet::document m_doc;
    int m_linhas = 0;
};

class PlanilhaXls : public Planilha
{
public:
    explicit PlanilhaXls(const QString& caminho)
    {
        const QByteArray nome = QFile::encodeName(caminho);
        if (freexl_open(nome.constData(), &m_h) != FREEXL_OK || !m_h)
            throw ErroPlanilha(QStringLiteral("Não foi possível ler a planilha \"%1\".").arg(caminho));
        unsigned int linhas = 0;
        unsigned short colunas = 0;
        // freexl answers for the active worksheet, so the first one is selected before its
        // dimensions, and later its cells, are read.
        if (freexl_select_active_worksheet(m_h, 0) != FREEXL_OK
            || freexl_worksheet_dimensions(m_h, &linhas, &colunas) != FREEXL_OK) {
            // The destructor does not run when a constructor throws, so the handle is closed here.
            freexl_close(m_h);
            m_h = nullptr;
            throw ErroPlanilha(QStringLiteral("A planilha \"%1\" não tem uma primeira aba legível.").arg(caminho));
        }
        m_linhas = int(linhas);
        m_colunas = int(colunas);
    }
    ~PlanilhaXls() override
    {
        if (m_h)
            freexl_close(m_h);
    }

    int linhasUsadas() const override { return m_linhas; }

    QString texto(int linha, int coluna) const override
    {
        // Cells past the used range are answered here as empty; a refusal by the library further
        // down becomes an exception.
        if (linha < 1 || coluna < 1 || linha > m_linhas || coluna > m_colunas)
            return QString();
        FreeXL_CellValue v;
        if (freexl_get_cell_value(m_h, unsigned(linha - 1), static_cast<unsigned short>(coluna - 1), &v) != FREEXL_OK)
            throw ErroPlanilha(QStringLiteral("Não foi possível ler a célula da linha %1, coluna %2.").arg(linha).arg(coluna));
        switch (v.type) {
        case FREEXL_CELL_INT:
            return QString::number(v.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return NumeroComoTexto(v.value.double_value);
        // freexl delivers dates and times already formatted as text, so they share the string
        // branch.
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return QString::fromUtf8(v.value.text_value);
        default:
            return QString();
        }
    }

private:
    const void* m_h = nullptr;
    int m_linhas = 0;
    int m_colunas = 0;
};

} // namespace

std::unique_ptr<Planilha> Planilha::Abrir(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroPlanilha(QStringLiteral("Não foi possível abrir o arquivo \"%1\".").arg(caminho));
    // A file shorter than eight bytes gives fewer here, and one that matches neither signature
    // ends in the last exception.
    const QByteArray inicio = f.read(8);
    // Closed first because the reader opens the file again by its path.
    f.close();
    // A ZIP package is Office Open XML; a compound document is the BIFF form.
    if (inicio.startsWith("PK\x03\x04"))
        return std::make_unique<PlanilhaXlsx>(caminho);
    if (inicio.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return std::make_unique<PlanilhaXls>(caminho);
    throw ErroPlanilha(QStringLiteral("O arquivo \"%1\" não é uma planilha do Excel (.xlsx ou .xls).").arg(caminho));
}

} // namespace orvek::tools
