#pragma once
// The court-code editors: values the court's files need, completed in the accounting
// product's own registers through the filtered grid editor: price-registration bids,
// contracts and addenda, price-registration minutes, assets and donated assets, suppliers,
// materials, bank agencies and the suppliers of "carona" bids. No selection keeps to an entity:
// every row of the session's partition that meets the screen's condition (the dataset layer
// keeps the selection and each update to the partition, so a row identical in another
// partition is neither listed nor changed).
#include "tools/ui/editorgrade.h"

#include <functional>

namespace orvek::tools {

DescricaoGrade DescricaoCadastroLicitacao();
DescricaoGrade DescricaoCadastroContrato();
DescricaoGrade DescricaoControleAta();
DescricaoGrade DescricaoCadastroPatrimonio();
DescricaoGrade DescricaoCadastroDoacao();
DescricaoGrade DescricaoCadastroGeral();
// `unidades`: the court's units of measure, "00001\tUNIDADE\t\t\t\t" entries in the order of
// their names (UnidadesDoTribunal).
DescricaoGrade DescricaoCadastroMaterial(const QStringList& unidades);
DescricaoGrade DescricaoCadAgencia();
DescricaoGrade DescricaoFornecedorCarona();

// The pick-list entries of the court's supply units (UNIDADE_FORNECIMENTO.XML of the court
// program's folder: UNDFRN_CODIGO, UNDFRN_DESCRICAO): the code in five digits, a tab, the name
// and four more tabs, in the order of the names. Empty when the file cannot be read.
QStringList UnidadesDoTribunal(const QString& pastaAplic);

// The lines "Dados Padrões" shows, and where they are shown: the observation window when the
// annex layer installed it, else a plain message.
QStringList LinhasDadosPadrao();
using AbreObservacaoFn = std::function<void(QWidget* dono, const QString& titulo, const QStringList& linhas)>;
void InstalaObservacao(AbreObservacaoFn abre);

// The help text of the minutes screen (" ? ").
QString AjudaControleAta();

// The screens of the manual-entry list and the "Cad.Geral" and "Materiais" items of the main
// menu, over the program's main data module.
void RegistraEditoresCodigo();

} // namespace orvek::tools
