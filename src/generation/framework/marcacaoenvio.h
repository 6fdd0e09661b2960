#pragma once
// After an immediate-send load, the bids of the send date are marked sent.
#include "generation/framework/basegeracao.h"

#include <QString>
#include <QStringList>

#include <functional>

// Bid triggers that refuse changes to a bid; switched off around the marking.
inline const QStringList GatilhosBloqueioLicitacao
    = {QStringLiteral("TBU_CADLIC_BLOQUEIO"), QStringLiteral("TBU_CADLIC_BLOQUEIO_ENTIDADE")};

// Switches the bid triggers off and always on again: on leaving the scope, also
// when the update in between fails. Religar() reports a trigger it could not
// switch on again. Each switch is committed at once (the engine applies a
// trigger's state only when its statement commits), so the triggers are off
// only for the update in between; a run that dies there leaves them off, and
// the next run's start switches them on again.
class TGatilhosLicitacaoDesligados
{
public:
    explicit TGatilhosLicitacaoDesligados(IBaseGeracao& base) : m_base(base) {}
    ~TGatilhosLicitacaoDesligados();
    TGatilhosLicitacaoDesligados(const TGatilhosLicitacaoDesligados&) = delete;
    TGatilhosLicitacaoDesligados& operator=(const TGatilhosLicitacaoDesligados&) = delete;

    void Desligar();
    // Raises ErroGeracao naming the triggers left inactive.
    void Religar();

private:
    IBaseGeracao& m_base;
    QStringList m_desligados;
};

// Sets CADLIC.ENVIOTCE = 'S' on the bids of the entity whose DTENVIO_TCE is the
// send date ("DD.MM.YYYY") and that are not yet marked, within the partition
// condition given for CADLIC. The update runs in the run's transaction when one is
// open. Raises on any failure, with the triggers on again. `aoPonto`, when set, is
// called with "gatilhos desligados" while the triggers are off. Returns the bids it
// marks, one "NUMLIC;EMPRESA;previous ENVIOTCE" per line, read in the same transaction.
QStringList MarcarLicitacoesEnviadas(IBaseGeracao& base, const QString& entidade, const QString& dataEnvio,
                                     const QString& filtroParticao,
                                     const std::function<void(const QString& ponto)>& aoPonto = {});

// Gives the bids of `marcadas` (lines as MarcarLicitacoesEnviadas returns them) their
// previous mark back, where they are still marked sent, with the triggers switched off
// around it as for the marking. In the run's transaction when one is open.
void DesmarcarLicitacoes(IBaseGeracao& base, const QStringList& marcadas, const QString& filtroParticao);
