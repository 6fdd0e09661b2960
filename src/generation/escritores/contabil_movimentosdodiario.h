#pragma once
// The month's ledger lines the journal of a run sends, kept for the account movements of
// the same run: the movements of a monthly load select the lines the journal selects, so
// they are summed from the journal's read rather than read again.
#include "generation/escritores/contabil_comum.h"

#include <QSet>

#include <optional>
#include <vector>

namespace contabil {

// The journal's line keys already counted: a bit per key from the lowest one seen (a month's
// lines were keyed close together), or, where they lie too far apart for that, a set. As a
// set of 144,000 keys they took about 2.4 MB more at the run's peak.
class TChavesContadas
{
public:
    // Marks `k`; false when it was marked before.
    bool Marcar(qint64 k)
    {
        if (m_emConjunto)
            return marcarNoConjunto(k);
        const qint64 palavra = k >= 0 ? k / 64 : (k - 63) / 64;
        if (m_bits.empty()) {
            m_inicio = palavra;
            m_bits.assign(1, 0);
        } else if (palavra < m_inicio) {
            if (m_inicio + qint64(m_bits.size()) - palavra > MaximoDePalavras)
                return passarAoConjunto(k);
            m_bits.insert(m_bits.begin(), size_t(m_inicio - palavra), 0);
            m_inicio = palavra;
        } else if (palavra - m_inicio >= qint64(m_bits.size())) {
            if (palavra - m_inicio + 1 > MaximoDePalavras)
                return passarAoConjunto(k);
            m_bits.resize(size_t(palavra - m_inicio + 1), 0);
        }
        quint64& p = m_bits[size_t(palavra - m_inicio)];
        const quint64 bit = quint64(1) << (k - palavra * 64);
        const bool nova = (p & bit) == 0;
        p |= bit;
        return nova;
    }

private:
    // At most 8 MB of bits (a span of 64 million keys).
    static constexpr qint64 MaximoDePalavras = qint64(1) << 20;

    bool marcarNoConjunto(qint64 k)
    {
        const qsizetype antes = m_conjunto.size();
        m_conjunto.insert(k);
        return m_conjunto.size() != antes;
    }
    bool passarAoConjunto(qint64 k)
    {
        for (size_t i = 0; i < m_bits.size(); ++i)
            for (int b = 0; b < 64; ++b)
                if (m_bits[i] & (quint64(1) << b))
                    m_conjunto.insert((m_inicio + qint64(i)) * 64 + b);
        m_bits = {};
        m_emConjunto = true;
        return marcarNoConjunto(k);
    }

    qint64 m_inicio = 0;
    std::vector<quint64> m_bits;
    bool m_emConjunto = false;
    QSet<qint64> m_conjunto;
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
