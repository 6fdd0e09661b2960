#pragma once
// The LRF Cidadão text export: for one bimester of the open exercise and a set of
// entities, the semicolon-separated files of the citizen's fiscal-responsibility
// report (budget and execution of revenue deductions, expense by category, expense
// by function and subfunction, health spending and revenue).
//
// Every field is followed by ";", lines end in CR LF, text is Windows-1252. Amounts
// have two decimals and the regional decimal separator, no thousands separator.
// Each file is written under a temporary name and takes its real name only when
// complete; a file whose query or write fails is counted as failed and the run goes
// on with the next one.
#include <QChar>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace fb {
class Value;
}
namespace orvek::app {
class TFDConnection;
}

namespace orvek::tools {

// The two months of a bimester; every bound is inclusive.
struct PeriodoLRF
{
    QDate inicioMes1, fimMes1, inicioMes2, fimMes2;
    // bimestre 1..6; an invalid period for anything else.
    static PeriodoLRF DoBimestre(int bimestre, int ano);
    bool valido() const { return inicioMes1.isValid(); }
};

// The file boxes of the window in processing order: caption and file written
// (empty for the three boxes shown in red, which write nothing).
struct CaixaLRF
{
    QString legenda;
    QString arquivo;
    bool semArquivo() const { return arquivo.isEmpty(); }
};
const QList<CaixaLRF>& CaixasLRF();

// Revenue code 9999.99.99 as the files write it: 9.9.9.9.99.99.
QString CodigoReceitaLRF(const QString& codre);
// An amount with two decimals (rounded) and the given decimal separator; NULL is zero.
QString ValorLRF(const fb::Value& valor, QChar separador);

// A file's statement with its bound values, and how a result row becomes a line.
struct ConsultaLRF
{
    QString sql;
    QList<fb::Value> parametros;
    std::function<QString(const QList<fb::Value>& linha, QChar separador)> linha;
};

// The statement of one of the ten files (by its name, "DED_ORCD.TXT" ...).
// entidades: the checked entity codes; none means every entity. The run keeps it to its
// connection's partition (a unit of work of the dataset layer).
ConsultaLRF ConsultaArquivoLRF(const QString& arquivo, const PeriodoLRF& periodo, const QList<int>& entidades);

// One run of the export.
class TGeradorLRF
{
public:
    explicit TGeradorLRF(app::TFDConnection* conexao) : m_conexao(conexao) {}

    // What the window shows while the run goes; any may be empty.
    std::function<void(const QString&)> mensagem;        // the message log
    std::function<void(const QString&)> sql;             // the SQL log
    std::function<void(int atual, int total)> registros; // rows of the file being written
    std::function<void()> avancaArquivo;                 // one file box processed
    QChar separadorDecimal = QChar(u',');

    // Processes the checked boxes (captions of CaixasLRF) in the table's order into
    // pasta (the window has checked the bimester and the folder), then writes the
    // summary lines.
    struct Resultado
    {
        int criados = 0;
        int falhas = 0;
    };
    Resultado Gerar(const QStringList& caixasMarcadas, int bimestre, int ano, const QList<int>& entidades,
                    const QString& pasta);

    // Writes one file: its query, then the lines; false with the reason on failure
    // (nothing under the file's name is then changed).
    bool GerarArquivo(const QString& nome, const ConsultaLRF& consulta, const QString& pasta, QString* erro);

private:
    app::TFDConnection* m_conexao;
};

} // namespace orvek::tools
