#pragma once
// The row filter of the packet viewer, a small expression language over the columns:
//
//   EMPRESA = 1 AND (NOME <> 'CAMARA' OR NOT VALOR >= 10.5)
//   DATA_FIM IS NULL        CODIGO IS NOT NULL        DESCRICAO = 'D''AGUA'
//
// Comparisons =, <>, <, >, <=, >= between a column and a literal: a number (point as the
// decimal separator) compares the column's value as a number, a quoted text compares it as
// text, case-sensitive and whole. AND binds before OR; NOT and parentheses as usual; keywords
// in any letter case. A NULL value passes no comparison. An empty text is no filter.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>

namespace orvek::tools {

// A filter that cannot be read, or names a column the file does not have.
class ErroFiltro : public std::runtime_error
{
public:
    explicit ErroFiltro(const QString& mensagem);
    QString mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

class FiltroPacote
{
public:
    // `colunas`: the names a filter may use (compared without regard to letter case).
    // Throws ErroFiltro.
    FiltroPacote(const QString& texto, const QStringList& colunas);
    ~FiltroPacote();
    FiltroPacote(FiltroPacote&&) noexcept;
    FiltroPacote& operator=(FiltroPacote&&) noexcept;

    bool vazio() const;
    // `valor(coluna)`: the row's value of a column (index into `colunas`); a null QVariant is NULL.
    bool aceita(const std::function<QVariant(int coluna)>& valor) const;

    struct No;

private:
    std::unique_ptr<No> m_raiz;
};

} // namespace orvek::tools
