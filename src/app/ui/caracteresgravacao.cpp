#include "app/ui/caracteresgravacao.h"

#include "app/dataset/clientdataset.h"
#include "app/shared/mensagens.h"

namespace orvek::app {

QString CaractereNaoGravavelNosConjuntos(const QList<TClientDataSet*>& conjuntos, const RotuloCampo& rotulo)
{
    for (TClientDataSet* cds : conjuntos) {
        if (!cds || !cds->active())
            continue;
        // what the bound editors hold and have not written yet
        if (cds->state() != DsState::Browse)
            cds->updateRecord();
        if (const QString c = CaractereNaoGravavelNoRegistro(*cds, rotulo); !c.isEmpty())
            return c;
        // the rows posted and not yet applied (a grid's changed rows)
        if (!cds->hasChanges())
            continue;
        QList<fb::Value> valores;
        for (int r = 0; r < cds->recordCount(); ++r) {
            valores.clear();
            for (int i = 0; i < cds->fieldCount(); ++i)
                valores << (cds->field(i).kind == DsFieldKind::Data ? cds->valueAt(r, i) : fb::Value());
            if (const QString c = CaractereNaoGravavelNosValores(cds->fields(), valores, rotulo); !c.isEmpty())
                return c;
        }
    }
    return QString();
}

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
