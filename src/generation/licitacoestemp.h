#pragma once
// The bids of the immediate-send load as the bid picker shows and edits them:
// every bid of the entity with its stage, latest publication, send date and
// sent mark. An edit of the send date or mark is written at once to CADLIC and
// CADLICITACAO with the bid triggers switched off and always on again.
#include "generation/framework/basegeracao.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

struct TLicitacaoTemp
{
    qint64 EMPRESA = 0;
    QString PROCLIC;
    QString NUMLICIT;
    QString LICIT;
    QDateTime DATAE, DTPUB, DTHOM;
    QString COMP;
    QString TIPOPUB;
    QDate DTENVIO_TCE;
    qint64 NUMLIC = 0;
    QString ENVIOTCE;
};

namespace LicitacoesTemp {

// "0 - LICITAÇÃO INICIADA" ... ; other values followed by " - OUTROS".
QString TextoSituacao(const QString& comp);
// "01 - ABERTURA" ... ; no publication: "### SEM PUBLICAÇÃO REGISTRADA ###".
QString TextoPublicacao(const QVariant& tipoPub);

// The partition condition of a table alias (TCadCli.FiltraDB): " AND L.DB = 2 ";
// empty without partitions.
using FiltroParticaoLicitacoes = std::function<QString(const QString& alias, const QString& conectivo)>;

// Bids of the entity (code without leading zeros) in the session's partition,
// newest edital first. numLicManual: CADCLI.ZOVEV_NUMLIC is 'M' (bid number from
// CADLICITACAO). empresaCliente: CADCLI.EMPRESA, for bids without an entity.
QList<TLicitacaoTemp> Carregar(IBaseGeracao& base, const FiltroParticaoLicitacoes& filtraDB, const QString& entidade,
                               bool numLicManual, qint64 empresaCliente);

// Writes the row's send date and sent mark. An empty send date is stored as
// null. Each failing statement shows its message; the triggers end active.
// Returns false when any statement failed.
bool GravarEnvio(IBaseGeracao& base, const TLicitacaoTemp& licitacao);

} // namespace LicitacoesTemp
