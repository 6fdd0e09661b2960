#pragma once
// Rows of a query kept in a temporary file rather than in memory: a writer that reads
// a large query's rows before it can tell their order (the journal reads the month's
// lines before its repairs renumber them) keeps them here and hands them over later,
// one at a time, in the order it then knows. Only the rows' places stay in memory.
#include <QByteArray>
#include <QList>
#include <QTemporaryFile>
#include <QVariant>

#include <algorithm>
#include <memory>

// The rows not yet written: `usados` bytes of `dados`, whose room grows as it must and stays.
struct TEscritaDeLinhas
{
    QByteArray dados;
    qsizetype usados = 0;
    // `n` bytes more at the end, for the caller to write (a few for each value kept: the room
    // is asked of the array only when it grows).
    char* reservar(qsizetype n)
    {
        if (usados + n > dados.size()) [[unlikely]]
            crescer(n);
        char* p = m_bytes + usados;
        usados += n;
        return p;
    }

    // Its room given back (nothing is left to write): made again by the next reservar.
    void soltar()
    {
        dados = QByteArray();
        usados = 0;
        m_bytes = nullptr;
    }

private:
    void crescer(qsizetype n);
    char* m_bytes = nullptr; // dados' own bytes, which only crescer moves
};

class TLinhasEmArquivo
{
public:
    TLinhasEmArquivo();
    ~TLinhasEmArquivo();
    TLinhasEmArquivo(const TLinhasEmArquivo&) = delete;
    TLinhasEmArquivo& operator=(const TLinhasEmArquivo&) = delete;

    // Keeps `linha` (values as a query gives them: QString, qint64, double, QDate, QTime,
    // QDateTime, bool, QByteArray, a null QVariant for NULL; any other through QDataStream)
    // and gives its number, from 0; -1 when the temporary folder refuses it (nothing is
    // kept from then on).
    qsizetype Guardar(const QList<QVariant>& linha);
    // A row given value by value, kept as Guardar keeps a list of them (for a caller whose
    // values are in places of their own): Comecar with its number of values, that many
    // Acrescentar, then Terminar, which gives its number as Guardar does. Nothing else of this
    // object is asked in between.
    void Comecar(qint32 valores);
    void Acrescentar(const QVariant& valor)
    {
        // A NULL (a variant without a type), most of a large read's values, kept at once.
        if (!valor.data_ptr().typeInterface()) {
            if (m_valida)
                *m_escrita.reservar(1) = NuloGuardado;
            return;
        }
        acrescentarValor(valor);
    }
    qsizetype Terminar();
    // Row `i` as it was kept, each value of the same type; false when the file cannot be
    // read back.
    bool Ler(qsizetype i, QList<QVariant>& linha);
    qsizetype Quantas() const { return m_inicios.size(); }
    bool Valida() const { return m_valida; }

private:
    static constexpr char NuloGuardado = 0; // the kind a NULL is kept with
    void acrescentarValor(const QVariant& valor);
    bool descarregar();
    // Block `numero` of the file as it is read back, from the blocks kept or read now.
    const QByteArray* bloco(qint64 numero);

    std::unique_ptr<QTemporaryFile> m_arquivo;
    QList<qint64> m_inicios;    // where each row starts
    qint64 m_tamanho = 0;       // bytes written to the file
    qint64 m_inicioDaLinha = 0; // where the row being given starts
    TEscritaDeLinhas m_escrita; // rows not yet written
    // The blocks of the file read back last, each read once while the rows asked lie in it.
    struct TBlocoLido
    {
        qint64 numero = -1;
        quint64 uso = 0; // when it was last asked
        QByteArray bytes;
    };
    QList<TBlocoLido> m_blocos;
    quint64 m_usos = 0;
    qsizetype m_ultimoBloco = 0; // the one asked last
    QByteArray m_linha;          // a row across blocks, put together
    bool m_valida = true;
};
