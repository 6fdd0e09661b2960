#pragma once
// 09.02's non-tax inscription as the journeys type it on the demo's partition: the boxes before
// the revenue and those after the amount, and the inscriptions the journeys add (the demo's own
// are 3501 and 3502). Header only.
#include "support/acoesjornadateste.h"

#include "entry/acts/ui/frminscdiv.h"

#include <QComboBox>
#include <QPushButton>
#include <QStringList>

namespace fbtest {

class InscricaoNaoTributariaDigitada : protected AcoesDeJornada
{
public:
    // Incluir, then entity 1, registered on 10/03/2026, inscribed on 09/03/2026, of the year 2026.
    static void ateAReceita(orvek::entry::TFrmInscDiv& insc)
    {
        clica(insc.findChild<QPushButton*>(QStringLiteral("BtnIncluir")));
        digita(insc.edit(QStringLiteral("CodEmp")), QStringLiteral("1"));
        digita(insc.edit(QStringLiteral("DataCadastro")), QStringLiteral("10032026"));
        digita(insc.edit(QStringLiteral("DataInsc")), QStringLiteral("09032026"));
        digita(insc.edit(QStringLiteral("AnoREF")), QStringLiteral("2026"));
    }
    // After the amount: the description "MULTA DE TESTE", the debtor 3501 and the operation
    // "Receita".
    static void depoisDoValor(orvek::entry::TFrmInscDiv& insc)
    {
        digita(insc.edit(QStringLiteral("Descricao")), QStringLiteral("MULTA DE TESTE"));
        digita(insc.edit(QStringLiteral("Devedor")), QStringLiteral("3501"));
        escolhe(insc.findChild<QComboBox*>(QStringLiteral("cbTipoOperacao")), QStringLiteral("Receita"));
    }
    // The inscriptions added: entity, inscription date, year, revenue, amount in cents,
    // description and debtor.
    static QStringList novas(InstalacaoPrograma& inst)
    {
        return inst.linhas(QStringLiteral("SELECT EMPRESA, DATAINSCRICAO, ANOREF, CODRE, CAST(VALOR * 100 AS INTEGER), "
                                          "DESCRICAO, CODIF FROM ZOVEV_INSCDIVNTRIB WHERE CODIGO NOT IN (3501, 3502)"));
    }
};

} // namespace fbtest
