#include "app/ui/caracteresgravacao.h"

#include "app/dataset/clientdataset.h"
#include "app/shared/mensagens.h"

namespace orvek::app {

bool RecusaCaractereNaoGravavel(const QList<TClientDataSet*>& conjuntos, const RotuloCampo& rotulo)
{
    const QString c = CaractereNaoGravavelNosConjuntos(conjuntos, rotulo);
    if (c.isEmpty())
        return false;
    MostraCaixa(c, QStringLiteral("Atenção"), MsgTipo::Aviso);
    return true;
}

bool RecusaCaractereNaoGravavel(TClientDataSet& cds, const RotuloCampo& rotulo)
{
    return RecusaCaractereNaoGravavel(QList<TClientDataSet*>{&cds}, rotulo);
}

} // namespace orvek::app
