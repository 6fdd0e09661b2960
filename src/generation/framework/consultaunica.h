#pragma once
// A look-up read once per file: the rows of one query held by the values of their
// first columns, for the mapping to find a row's relatives in memory instead of a
// sub-query or an outer join that the engine would run once per row of the file.
// The query must keep to the run's partition itself (TDmArqs::FiltraDB).
#include "generation/framework/basegeracao.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class TServicosEscrita;

class TConsultaUnica
{
public:
    // Runs the query and keeps its rows by their first `colunasChave` columns; of
    // rows with the same key the first in the query's order is kept.
    void Carregar(IBaseGeracao& base, const QString& sql, const QVariantList& parametros, int colunasChave = 1);
    void Limpar() { m_linhas.clear(); }

    // The row of a key, or null when there is none. Values are compared as the
    // writers read them (TextoDoValor), texts without their trailing blanks; a key
    // with a NULL matches nothing, as in SQL.
    const QList<QVariant>* Linha(const QVariantList& chave) const;
    // A column of that row (counted from 0 over the whole row); a null value when there is no row.
    QVariant Valor(const QVariantList& chave, int coluna) const;

    qsizetype Tamanho() const { return m_linhas.size(); }

private:
    static QString textoChave(const QVariant* chave, qsizetype n, bool* comNulo);
    QHash<QString, QList<QVariant>> m_linhas;
};

// A look-up the files of a run share, for a table the run neither adds rows to nor
// writes the columns read: the first file that asks for `nome` reads `sql()` (keys and
// their first row as Carregar keeps them), and every later file of the run finds the
// same rows a read of its own would find. A read that fails is kept by no file: the
// file in hand goes on with an empty look-up, a later file reads again.
const TConsultaUnica& ConsultaUnicaDaRodada(TServicosEscrita& m, const QString& nome, const std::function<QString()>& sql,
                                            int colunasChave = 1);
