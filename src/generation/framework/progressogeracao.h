#pragma once
// What a generation run shows while it works: the file list, the two progress
// bars, the labels, the error counter and the SQL log. The generation form
// implements it; tests pass a recorder. The run never touches a widget itself.
#include <QString>
#include <QStringList>

// The columns a finished file fills in its list row.
struct TLinhaArquivoConcluido
{
    QString registros; // output rows, in decimal
    QString data;      // today, short date
    QString tamanho;   // "0,391 Kb"
    QString status;    // "", "COM ADVERTÊNCIA!", "3 REGISTROS COM ERROS!" ...
    int imagem = 1;    // state image (below)
    QString tempo;     // elapsed time "HH:MM:SS"
};

class IProgressoGeracao
{
public:
    // State images of a list row.
    enum Imagem { ImagemErro = 0, ImagemOk = 1, ImagemSemRegistros = 2, ImagemGravando = 3, ImagemAdvertencia = 4 };

    virtual ~IProgressoGeracao() = default;

    virtual void LimparArquivos() = 0;
    // Adds a row (file name, load type, state image), scrolls to it; returns its handle.
    virtual int AdicionarArquivo(const QString& arquivo, const QString& tipoArquivo, int imagem) = 0;
    virtual void ConcluirArquivo(int linha, const TLinhaArquivoConcluido& dados) = 0;

    virtual void LabTotal(const QString& texto) = 0;
    virtual void LabParcial(const QString& texto) = 0;
    // The run's error count; repainted at once.
    virtual void LabContaErros(const QString& texto) = 0;

    // Rows of the file in hand: a new total with nothing done, then one part at a time.
    // A negative total when the count is not known (a file written as its rows are read).
    virtual void ProgParcialIniciar(int total) = 0;
    virtual void ProgParcialAvancar() = 0;
    // Files of the run: one part per file; at the end, nothing left and 100 %.
    virtual void ProgTotalAvancar() = 0;
    virtual void ProgTotalConcluir() = 0;

    // Appends lines to the SQL log.
    virtual void AnexarSql(const QString& texto) = 0;
    // Lets the window process its messages.
    virtual void ProcessarEventos() = 0;
    // A run that failed after the database kept its writes leaves its files in the
    // folder without the hash file that vouches for them: their paths. A failed run
    // that does not say so left none of its files there (the folder as it found it).
    virtual void ArquivosDaFalhaNaPasta(const QStringList& arquivos) { (void)arquivos; }
};

// Shows nothing (a run without a window).
class TProgressoNulo : public IProgressoGeracao
{
public:
    void LimparArquivos() override {}
    int AdicionarArquivo(const QString&, const QString&, int) override { return 0; }
    void ConcluirArquivo(int, const TLinhaArquivoConcluido&) override {}
    void LabTotal(const QString&) override {}
    void LabParcial(const QString&) override {}
    void LabContaErros(const QString&) override {}
    void ProgParcialIniciar(int) override {}
    void ProgParcialAvancar() override {}
    void ProgTotalAvancar() override {}
    void ProgTotalConcluir() override {}
    void AnexarSql(const QString&) override {}
    void ProcessarEventos() override {}
};
