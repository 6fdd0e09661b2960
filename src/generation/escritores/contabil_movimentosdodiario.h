#pragma once
// The month's ledger lines the journal of a run sends, kept for the account movements of
// the same run: the movements of a monthly load select the lines the journal selects, so
// they are summed from the journal's read rather than read again.
#include "generation/escritores/contabil_comum.h"

#include <QHash>

#include <optional>

namespace contabil {

// The journal's line keys already counted, as bits of 64-key words kept by the word: a
// month's lines, keyed mostly one after another, take a word for 64 of them (as a set of
// 144,000 keys they took about 2.4 MB more at the run's peak), and keys lying far apart a
// word each.
class TChavesContadas
{
public:
    // Marks `k`; false when it was marked before.
    bool Marcar(qint64 k)
    {
        const qint64 palavra = k >= 0 ? k / 64 : (k - 63) / 64;
        quint64& bits = m_palavras[palavra];
        const quint64 bit = quint64(1) << (k - palavra * 64);
        const bool nova = (bits & bit) == 0;
        bits |= bit;
        return nova;
    }

private:
    QHash<qint64, quint64> m_palavras;
};

// Makes the journal's file keep, for the movements of its run, the lines of its main query
// summed by entity, account, partition, date and movement type, each line once (by its
// key); they count once the file is saved with its ledger changes.
void AcompanharLinhasDoDiario(TDescricaoArquivo& diario);

// The movements' rows (EMPRESA, ECTCE_CODIGO, MCC_DATA, TMC_CODIGO, MCC_VALORDEBITO,
// MCC_VALORCREDITO) in the order of their query, summed from the lines the journal of the
// run kept and the chart read once; none when they must be read (no journal in the run, a
// load whose journal selects other lines, an order the engine alone decides).
std::optional<TResultadoConsulta> MovimentosDoDiario(TServicosEscrita& m, const TParametrosDiarioTce& par);

} // namespace contabil
