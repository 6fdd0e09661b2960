#pragma once
// The journal's read said once, and the file's lines kept from the month's one read.
//
// TLeituraDiario declares the journal's main query as data: the joins of each line (its chart
// row and its entity row: the columns compared and the columns the file takes of the row), the
// line's own columns the month's read already brings, and the order of the file's lines. The
// main query's text is made from it (ConsultaPrincipalDiario), and so are the kept rows: the
// joined rows read once and found for each line as the joins find them, the line's columns
// filled in, and the rows ordered by the declared keys.
//
// TLinhasGuardadas is the kept rows of one journal file: the file's description makes it
// before the repairs, the month's read (TDiarioTce) keeps the file's rows in it and the
// repairs keep their numbers in step, and it hands the rows back in the file's order
// (Cursor), gone with the last of them.
#include "generation/escritores/contabil.h"
#include "generation/framework/linhasemarquivo.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace contabil {

// A column of a joined row the file takes: its expression and its name in the file's row; asked
// empty (the kept rows fill it in) as a null of `tipoVazio`.
struct TColunaDaJuncao
{
    QString expressao, nome, tipoVazio;
};

// A join of the journal's lines A: the table and its alias, the joined row's columns compared
// with the line's (`porExpressao`: the joined side as an expression, so that the engine reads
// the joined table once and finds each line's row in it rather than looking it up by its index
// on every line), and the columns of the row the file takes.
struct TJuncaoDiario
{
    QString tabela, alias;
    struct TChave
    {
        QString daJuncao, daLinha; // "B.BALCO", "A.BALCO"
        QString porExpressao;      // "B.BALCO || ''"
    };
    QList<TChave> chave;
    QList<TColunaDaJuncao> colunas;
    // " INNER JOIN T X ON k1 = l1 AND ... ", the keys compared as expressions.
    QString Interna() const;
    // "LEFT JOIN T X ON k1 = l1 AND ... ", the keys compared as columns.
    QString Externa() const;
};

// A line's own column of the file that the month's read already brings: its name in the file's
// row, the line's column, and its type asked empty.
struct TColunaDaLinha
{
    QString nome, daLinha, tipoVazio;
};

// A key of the file's order: its expression and the file's column it orders by; `numero`: the
// entry number as SeqSagresNumerico reads the column's text (else the column as a whole number,
// NULL first).
struct TChaveDaOrdem
{
    QString expressao, coluna;
    bool numero = false;
};

struct TLeituraDiario
{
    TJuncaoDiario plano, entidade;
    // The month's read of the lines, its columns in order (TDiarioTce::guardarLinhasDoMes).
    QStringList colunasDoMes;
    QList<TColunaDaLinha> daLinha;
    QList<TChaveDaOrdem> ordem;

    // The column `nome` of the main query's list as the main query reads it, or asked empty
    // (`vazia`) for the kept rows to fill in; one the declaration does not have raises.
    QString ColunaDaJuncao(const QString& nome, bool vazia) const;
    QString ColunaDaLinha(const QString& nome, bool vazia) const;
    // The month's read's column of the line's column `daLinha` (-1: none).
    int ColunaDoMes(const QString& daLinha) const;
    // "k1, k2": the ORDER BY of the main query.
    QString Ordem() const;
};
const TLeituraDiario& LeituraDiario();

} // namespace contabil

class TLinhasGuardadas
{
public:
    explicit TLinhasGuardadas(TDiarioTce::TColunasDoArquivo pedido);
    TLinhasGuardadas(const TLinhasGuardadas&) = delete;
    TLinhasGuardadas& operator=(const TLinhasGuardadas&) = delete;

    const TDiarioTce::TColunasDoArquivo& Pedido() const { return m_pedido; }

    // ---- The month's read (TDiarioTce::guardarLinhasDoMes)
    // Whether the read has been sent; sent.
    bool Lida() const { return m_lida; }
    void Ler() { m_lida = true; }
    // A row of the chart read (the chart's join keys and then the columns the file takes) and
    // one of the entity's rows of the partition (its partition and then the file's columns).
    void GuardarLinhaDoPlano(const QPair<QString, qint64>& chave, const QList<QVariant>& b);
    void GuardarLinhaDaEntidade(qint64 db, const QList<QVariant>& c);
    // The combined read's columns (the month's own are the first `primeiraColuna`, then the
    // line's mark, then the main query's, sent or made by `feitas`).
    void Colunas(const QStringList& colunas, int primeiraColuna, const TColunasEmMemoria& feitas);
    // A row of the combined read (`linha`: the month's columns, then `feitas`'s from
    // `primeiraColuna`: the line's mark and the main query's columns, sent or made): the journal's
    // row of the line `chave`, if it has one, kept, each of its values written from where it is
    // (the read's row, the value made in memory, the chart's or the entity's row) without a row
    // of its own made first. Gives the line's mark as it was made (0: not of the file's
    // selection, 1: of W and what EstenderCondicao adds, 2: of W alone), for the read's other
    // uses of it.
    qint64 Guardar(const QList<QVariant>& linha, const TColunasEmMemoria& feitas, int primeiraColuna, qint64 chave);
    // The read done: only the kept rows' places stay. The revenue codes (without trailing
    // blanks) and partitions of W's lines, which the read gives whether or not it kept the rows.
    void ConcluirLeitura();
    const std::optional<QSet<QPair<QString, qint64>>>& Receitas() const { return m_receitas; }
    // The combined read refused: nothing kept, no revenue codes.
    void Recusar();

    // ---- The repairs
    // Set aside: a repair wrote the ledger otherwise than by the lines' keys.
    void Soltar() { m_valida = false; }
    // `numero` to the kept lines of `linhas` (their keys), as TDiarioTce::numerar writes it.
    void Renumerar(const QString& numero, const QList<qint64>& linhas);
    // The number the month's lines leave on a line: as SeqSagresNumerico reads it (`incerto`: a
    // text only the engine reads), and whether a repair wrote it.
    struct TNumeroDaLinha
    {
        qint64 numero = 0;
        bool incerto = false;
        bool renumerada = false;
    };
    // Once the repairs that look at the month are done, each kept line's number from the month's
    // lines (`numeroDaLinha` of its key; none: not among them, and the rows are set aside).
    void Converter(const std::function<std::optional<TNumeroDaLinha>(qint64)>& numeroDaLinha);
    // TDiarioTce::RenumerarSequencial's numbers on the kept lines, as its statement gives them.
    void FecharLacunas();

    // The file's rows in the main query's order with the numbers the repairs gave them, the
    // kept rows going with the last of them; none where the main query must read them (not
    // read, set aside, or a line whose row or order only the engine can tell).
    static std::unique_ptr<ICursorConsulta> Cursor(std::shared_ptr<TLinhasGuardadas> linhas);

private:
    // A kept line: its key, its place in the temporary file, its order keys, and the number's
    // text the cursor gives (-1 the row's own, -2 `numero`'s digits, else in `m_listaTextos`).
    struct TLinha
    {
        qint64 chave = 0;
        qint64 numero = 0;
        qint32 posicao = 0;
        qint32 sequencia = 0;
        qint32 texto = -1;
        bool sequenciaNula = false;
        bool numeroIncerto = false;
    };

    TDiarioTce::TColunasDoArquivo m_pedido;
    bool m_lida = false;
    bool m_valida = true; // every row of the file is kept, each as the main query gives it
    // The chart rows by their join keys (the account without trailing blanks, the partition):
    // the first one's columns the file takes (where an account has more, the lines leave the
    // file to the query), and how many there are.
    QHash<QPair<QString, qint64>, QList<QVariant>> m_plano;
    QHash<QPair<QString, qint64>, int> m_linhasPlano;
    bool m_planoSimples = true; // every account and tag of the chart is plain ASCII
    // The entity's rows by partition: the columns the file takes, and how many there are.
    QHash<qint64, QList<QVariant>> m_entidade;
    QHash<qint64, int> m_linhasEntidade;
    // Where the main query's columns begin in the combined read, how many there are, and the
    // columns the read fills or orders by among them.
    int m_inicio = -1, m_quantas = 0;
    QList<int> m_colunasPlano, m_colunasEntidade; // the joined rows' columns, in their declared order
    int m_cTag = -1, m_cDot = -1, m_cDotCategoria = -1, m_cSeq = -1, m_cSequencia = -1, m_cReceita = -1;
    int m_cContaDoMes = -1, m_cDbDoMes = -1; // the month's read's line columns of the joins' keys
    // The file's columns the month's read fills in (their place, the month's column).
    QList<std::pair<int, int>> m_copias;
    // Where each of the file's columns comes from in a kept row: the main query's column made
    // (its own place), the combined read's column (the month's own or the main query's sent as
    // it is), the chart's or the entity's row's column.
    struct TOrigem
    {
        enum class De : char { Consulta, Lida, Mes, Plano, Entidade } de = De::Consulta;
        int coluna = 0;
    };
    QList<TOrigem> m_origens;
    QStringList m_colunas;
    std::optional<QSet<QPair<QString, qint64>>> m_receitas;
    QSet<QPair<QString, qint64>> m_receitasLidas;
    std::unique_ptr<TLinhasEmArquivo> m_arquivo = std::make_unique<TLinhasEmArquivo>();
    QVariant m_feita; // a column made in memory as a row is kept, its text made again in place at the next
    // The kept lines in the order of the read; each one's number once the repairs that look at
    // the month are done (`m_convertida`).
    QList<TLinha> m_linhas;
    bool m_convertida = false;
    QStringList m_listaTextos;
    QHash<qint64, QString> m_textos; // a number the repairs wrote as other text than its digits
};
