#pragma once
// The correlation screens of the "Configurações" group: categories of carried-over
// commitments ("Categ.Restos a Pagar"), RPPS expense types ("Tipo RPPS"), the MDE/ASPS type
// of commitments ("Tipo MDE/ASPS", an item the menu keeps hidden) and the court types of
// budget changes ("Dotações"). Each is a grid editor description; the screens' own buttons
// run over the loaded rows.
#include "tools/exercicioanterior.h"
#include "tools/ui/editorgrade.h"

namespace orvek::tools {

// The selections keep to the open partition (the context's condition).
DescricaoGrade DescricaoCatecRestos(const ContextoGrade& c);
DescricaoGrade DescricaoTipoDespesaRPPS(const ContextoGrade& c);
DescricaoGrade DescricaoTipoMsc(const ContextoGrade& c);
// `pastaDados`: the data folder where TCEMSPARAM.INI gives the entity and month first chosen.
DescricaoGrade DescricaoDotacao(const ContextoGrade& c, const QString& pastaDados);

// "Zerar Sub Elementos" and "Atualizar Padrão" (the latter saves at once).
void ZerarSubElementos(TFrmEditorGrade& f);
void AtualizarTiposRPPS(TFrmEditorGrade& f);

// The four items of the main menu, over the program's main data module.
void RegistraCorrelacoes();

} // namespace orvek::tools
