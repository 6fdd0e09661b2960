#pragma once
// A select list whose simple columns are made in memory from the fields they read.
//
// Many columns of a large read are simple forms of the row's own fields: a constant
// (CAST(NULL AS ...), CAST('' AS VARCHAR(n))), a text field with a default (COALESCE), a cut
// (SUBSTRING ... FROM n FOR m), an amount with a default of zero (COALESCE(CAST(A.X AS
// NUMERIC(18, 2)), 0) of a field of that scale), texts joined (||), one of a few texts chosen by a field
// (CASE field WHEN 'x' THEN 'y' ... END) or by conditions on the fields and the parameters
// (CASE WHEN A.N = ? AND CAST(A.T AS INTEGER) IN (1, 2) THEN 'x' ... END). The engine works
// each of them out on every row at a cost of its own; made from the fields they read, in
// memory, they cost next to nothing.
//
// TColunasEmMemoria reads the list as it is written (the very text a query sends), sends the
// engine the columns it does not make and the fields the others read, and makes each row of the
// list from the engine's row, value for value as the engine would have given it. A column is
// made in memory only in a form whose value cannot differ from the engine's: text fields of a
// character set of one byte a character (VARCHAR: a CHAR's padding leaves the column to the
// engine), a choice compared by a collation of the bytes, whole numbers only inside a join of
// texts, and only columns that name themselves (AS). Any other column is sent as written.
#include "generation/framework/basegeracao.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <stdexcept>

// A field of a table as the engine's catalogue declares it: what the list's columns may make of it.
struct TCampoDaTabela
{
    enum class Tipo {
        Texto,   // VARCHAR of a character set of one byte a character
        Inteiro, // SMALLINT, INTEGER or BIGINT without decimals
        Data,    // DATE (only compared)
        Decimal, // NUMERIC or DECIMAL (only as its own default)
        Outro,
    };
    Tipo tipo = Tipo::Outro;
    int escala = 0, precisao = 0; // a NUMERIC's digits after the point and in all
    bool comparaOsBytes = false;  // its collation compares the bytes (the character set's own)
    int conjunto = 0;             // a text's character set (the engine's id: 53 is WIN1252)
    int comprimento = 0;          // a text's length in characters
};

// The field `campo` ("A.X") as the column `nome`, a text stored in WIN1252 sent as its bytes
// (cast to NONE, read as WIN1252: fb::Statement::setTextCharset): the engine of a UTF-8
// connection converts each such text twice when it is asked in WIN1252, once when asked in
// UTF-8, and not at all cast to NONE. Any other field as "campo AS nome".
QString CampoSemTraducao(const QString& campo, const QString& nome, const TCampoDaTabela& c);

// The fields of `tabela` by name (upper case), from the engine's catalogue.
QHash<QString, TCampoDaTabela> CamposDaTabela(IBaseGeracao& base, const QString& tabela);

// A row of which a column made in memory is one only the engine works out (a text cast to
// INTEGER that is not digits between blanks, which the engine reads by rules of its own or
// refuses): the read that asks for it is one the engine must make as written.
class TColunaSoNoMotor : public std::runtime_error
{
public:
    explicit TColunaSoNoMotor(const QString& coluna);
};

class TColunasEmMemoria
{
public:
    // `lista`: the columns of a SELECT (without SELECT) with their parameters, the fields named
    // by the table's alias `alias`; `campos`: the table's fields (CamposDaTabela). With no field
    // known every column is sent. `lidosAntes`: fields the read already sends before the list's
    // columns, each as the field itself (its texts in WIN1252 or as their bytes), by name and
    // place counted from the list's first column (-1 the column just before it): the columns
    // made in memory read them there, where they would be sent again.
    TColunasEmMemoria(const TComandoSql& lista, const QString& alias, const QHash<QString, TCampoDaTabela>& campos,
                      const QHash<QString, int>& lidosAntes = {});
    ~TColunasEmMemoria();
    TColunasEmMemoria(const TColunasEmMemoria&) = delete;
    TColunasEmMemoria& operator=(const TColunasEmMemoria&) = delete;

    // The columns sent to the engine: those not made in memory, in the list's order, then the
    // fields the others read that the list does not send as they are.
    const TComandoSql& Enviada() const { return m_enviada; }
    // The same columns with the fields stored in WIN1252 sent as their bytes (CampoSemTraducao),
    // each at its place of TextosEmWin1252, under the name the engine gives it in Enviada.
    const TComandoSql& EnviadaSemTraducao() const { return m_semTraducao; }
    // How many of the list's columns are made in memory.
    int Feitas() const { return m_feitas; }
    // The places among the sent columns of the fields stored in WIN1252 (sent alone, as fields).
    const QList<int>& TextosEmWin1252() const { return m_textosEmWin1252; }
    // The list's column names, from the names the engine gave the sent columns.
    QStringList Nomes(const QStringList& enviadas) const;
    // The list's row made from the engine's row of the sent columns (beginning at `inicio` of
    // `lida`), appended to `linha`.
    void Montar(const QList<QVariant>& lida, qsizetype inicio, QList<QVariant>& linha) const;
    // The same row a column at a time, for a reader that keeps it without a list of its own: its
    // number of columns (`enviadas`: how many sent columns the engine's row has from `inicio`),
    // and its column `i`, the sent value itself or the one made, written into `feita` (into the
    // text it holds where it is its own: a `feita` kept from row to row makes each row's texts
    // in the room of the row before's; what it held is gone).
    qsizetype Quantas(qsizetype enviadas) const { return m_colunas.isEmpty() ? enviadas : m_colunas.size(); }
    const QVariant& Coluna(qsizetype i, const QList<QVariant>& lida, qsizetype inicio, QVariant& feita) const;
    // The place (from Coluna's `inicio`) of the list's column `i` in the engine's row where it is
    // sent as it is, none where it is made: for a reader that takes the sent ones from the row.
    std::optional<qsizetype> Enviada(qsizetype i) const
    {
        if (m_colunas.isEmpty())
            return i;
        const TColuna& c = m_colunas.at(i);
        return c.feita ? std::nullopt : std::optional<qsizetype>(c.enviada);
    }

    struct TNo;
    struct TCondicao;

private:
    struct TColuna
    {
        QString nome;
        int enviada = -1;           // its place among the sent columns, or...
        std::shared_ptr<TNo> feita; // ...how it is made
    };
    QList<TColuna> m_colunas;
    TComandoSql m_enviada;
    TComandoSql m_semTraducao;
    int m_feitas = 0;
    QList<int> m_textosEmWin1252;
};
