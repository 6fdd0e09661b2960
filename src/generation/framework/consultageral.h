#pragma once
// The general query of the file in hand: the writer's SQL read forward, with the
// entity filter applied on our side. A query is read a window of rows at a time:
// one that fits in the first window is wholly in memory when it opens, and its
// count is known; a larger one (the capital's journal) is fetched as the writer
// goes, so its rows are never all held at once. A writer writes into the tables
// of its own query before opening it (its repairs) or in rows already read.
#include "generation/framework/basegeracao.h"

#include <QByteArray>
#include <QHash>

#include <memory>

class TConsultaGeral
{
public:
    // Rows read ahead at once: the count of a query up to this size is known.
    static constexpr int JanelaPadrao = 4096;

    // Every row at once (stand-ins and tests).
    void Carregar(TResultadoConsulta resultado);
    // The rows of `cursor` as the writer reads them; with `entidade`, only the rows
    // whose EMPRESA equals it (numbers compared as numbers; the query must return
    // a column EMPRESA).
    void Abrir(std::unique_ptr<ICursorConsulta> cursor, const QString& entidade = QString(), int janela = JanelaPadrao);
    void Fechar();

    bool Eof() const { return m_posicao >= m_janela.size(); }
    void Proximo();
    // Back to the first row; only while the first row is still in memory.
    void Primeiro();
    // No row at all (exact at any moment).
    bool Vazia() const { return m_fim && m_lidas == 0; }
    // The number of rows once the query's end has been read (at once when it
    // fitted the first window), else -1.
    int QuantidadeConhecida() const { return m_fim ? int(m_lidas) : -1; }
    // The number of rows when known, else the rows read so far.
    int Quantidade() const { return int(m_lidas); }
    // Number of the current row, from 1 (0 when there is none).
    int RecNo() const { return Eof() ? 0 : int(m_descartadas + m_posicao) + 1; }

    bool PossuiCampo(const QString& campo) const { return indice(campo) >= 0; }
    // A field's column (-1 when the query has none), for a writer that reads it on every
    // row by its column; it holds until the query is opened again (Abertura changes).
    int Coluna(const QString& campo) const { return indice(campo); }
    // Counts the queries opened on this object: a column found for one holds while it stays.
    quint64 Abertura() const { return m_aberturas; }
    // Value of the current row in `coluna` (from Coluna; -1 raises, as an unknown field).
    QVariant ValorNaColuna(int coluna) const;
    // The same as text (TextoDoValor), without a copy of the value.
    QString TextoNaColuna(int coluna) const;
    // The current row's values, in the query's columns (null when there is none): for a reader of
    // many of its columns on every row.
    const QList<QVariant>* LinhaAtual() const { return Eof() ? nullptr : &m_janela.at(m_posicao); }
    // Value of a field of the current row; an unknown field raises.
    QVariant Valor(const QString& campo) const;
    // The same as text (TextoDoValor).
    QString Texto(const QString& campo) const;
    // The same by a name the caller keeps in its place (a literal, asked on every row): the
    // column is found by where the name is, its text compared, without a QString made of it.
    QString Texto(const char* campo) const;

private:
    int indice(const QString& campo) const;
    int indice(const char* campo) const;
    void definirFiltro(const QString& entidade);
    bool visivel(const QList<QVariant>& linha) const;
    // Reads up to `m_tamanhoJanela` visible rows after the current window.
    void lerJanela();

    std::unique_ptr<ICursorConsulta> m_cursor;
    QStringList m_colunas;
    mutable QHash<QString, int> m_indices; // column by the spelling callers use
    struct TNomeNoLugar
    {
        QByteArray nome;
        int coluna = -1;
    };
    mutable QHash<const char*, TNomeNoLugar> m_indicesNoLugar; // column by where a name is
    QList<QList<QVariant>> m_janela;
    qsizetype m_posicao = 0;
    qsizetype m_descartadas = 0; // rows passed and dropped before the window
    qsizetype m_lidas = 0;       // visible rows read from the cursor
    bool m_fim = true;
    int m_tamanhoJanela = JanelaPadrao;
    int m_colunaEmpresa = -1;
    bool m_filtrar = false;
    bool m_entidadeNumerica = false;
    qint64 m_entidadeNumero = 0;
    QString m_entidade;
    quint64 m_aberturas = 0;
};
