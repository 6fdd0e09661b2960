#pragma once
// Import of the pension-fund and active-debt tables from the previous exercise's database.
//
// Each chosen table of the current exercise loses the open partition's rows and receives the
// previous exercise's rows of that partition, column by column (the chain's fields, less the
// ones a copy must leave empty), through the main data module's chain of the table, so that
// the database gives the row keys. Tables that depend on each other are one
// unit: the dues with their payments, and an active-debt family (inscriptions, executions,
// write-offs); a unit's deletes and copies share one transaction, so a refused copy brings
// back every table of the unit. After each unit the generators of its code tables are set to
// the highest CODIGO of the table, so that the next new row continues above it.
//
//   TImportarRpps imp(DM->Cadeias(), DM->Conexao, DM->ConexaoAnt);
//   ResultadoImportacao r = imp.Importa({.itens = {"18.01", "18.03"}, .pagos = false});
//   MensagemOK(MensagemFinalImportacao(r), MsgTipo::Personalizado);
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

namespace orvek::app {
class CadeiasTDM;
class TFDConnection;
} // namespace orvek::app

namespace orvek::entry {

enum class GrupoImportacao { Investimento, Titulos, DividaAtiva };

// One table of an item.
struct TabelaImportacao
{
    QString tabela;
    QString cadeia;        // the main data module's chain the table's screen uses
    QStringList ordem;     // order in which the previous exercise's rows are read
    QStringList excluidas; // columns left empty in the copied rows
    QString rotulo;        // names the table in its failure message ("18.01", "09.01 Inscricao")
};

struct ItemImportacao
{
    QString codigo; // "18.01"
    QString nome;   // "Investimentos"
    GrupoImportacao grupo;
    QString arquivo; // the court's layout file the table feeds
    QList<TabelaImportacao> tabelas;
};

// The items in the order of the import.
const QList<ItemImportacao>& ItensImportacao();
// Caption of an item's check box: code, name, dots, then the table and the layout file.
QString LegendaItemImportacao(const ItemImportacao& item);

// The sequence from which each code table's insert trigger draws CODIGO (the names the
// schema's triggers use).
const QList<QPair<QString, QString>>& GeradoresImportacao();
// The table's sequence; empty for a table without one.
QString GeradorDaTabela(const QString& tabela);

struct PedidoImportacao
{
    QSet<QString> itens; // codes of the items to import (checked with their group)
    bool pagos = false;  // 18.10 carries the fully paid dues too
};

struct ResultadoImportacao
{
    QStringList naoImportados; // "18.01 - Investimentos" of each item refused
};

// "Procedimento Realizado", or the same followed by the items that were not imported.
QString MensagemFinalImportacao(const ResultadoImportacao& resultado);

class TImportarRpps
{
public:
    TImportarRpps(app::CadeiasTDM& cadeias, app::TFDConnection& conexao, app::TFDConnection& anterior);

    // Runs the chosen items in the import's order. A refused unit shows "Erro ao Gravar o
    // Registro <rótulo> !" and the import goes on; a database error while deleting, reading or
    // copying (a previous table without a column the chain has) ends it, the unit's
    // transaction rolled back and the units before it kept, and is passed on, as is a
    // previous exercise's database that cannot be opened (before anything is deleted).
    ResultadoImportacao Importa(const PedidoImportacao& pedido);

    // The apply's refused-row count of the last table copied.
    int QtdErrosGravacao = 0;

private:
    struct Copia;
    struct Unidade;
    bool executaUnidade(const Unidade& u);
    bool copiaTabela(const Copia& c);
    void ajustaGerador(const QString& tabela);
    QStringList colunas(app::TFDConnection& conn, const QString& tabela);

    app::CadeiasTDM& m_cadeias;
    app::TFDConnection& m_conexao;
    app::TFDConnection& m_anterior;
    int m_versaoMotor = 0;
};

} // namespace orvek::entry
