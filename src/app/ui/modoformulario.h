#pragma once
// View mode and edit mode of the data-entry screens. In view mode the fields are closed and
// painted grey while the list grid and the Incluir/Alterar/Excluir buttons work; in edit mode
// the fields and the save/cancel buttons work. The screens mark exceptions with the "tag"
// property of a control (see evTag()):
//   99  a field that stays closed in edit mode (and a plain memo left alone in both modes),
//   2   the reverse: a detail grid edited with the record, a button usable only while editing,
//   55  a grid whose two colours are swapped,
//   77  a grid that edit mode leaves as it is.
//
// Qt has no data-aware controls of its own, so a control bound to a dataset field carries the
// dynamic property "dataField" (the field's name). Unbound edits, masked edits and memos are
// emptied in both modes and an unbound combo box loses its selection in view mode, because
// what they show is not the record's; a bound one keeps what it shows. A lookup button ("...")
// beside a field and the view button ("Ver") beside an attachment work while the record is
// typed, as the tool buttons do.
#include <QColor>

class QWidget;

namespace orvek::app {

// The dynamic property naming the field a control is bound to.
inline constexpr char kPropriedadeCampo[] = "dataField";

inline constexpr int kTagIgnorar = 99;
inline constexpr int kTagInverso = 2;
inline constexpr int kTagCorGrade = 55;
inline constexpr int kTagGradeFixa = 77;

// Background of a closed field: $E8E8E8.
QColor CorVisualizacao();
// Background of a usable grid: $E6EFEF.
QColor CorGrade();
// The platform colours clWindow and clBtnFace.
QColor CorJanela();
QColor CorBotao();

// View mode for every control of the form.
void BloqueiaCampos(QWidget* Formulario);
// Edit mode for every control of the form.
void LiberaCampos(QWidget* Formulario);

} // namespace orvek::app
