#pragma once
// The rules of the correlation tools that change commitments in bulk: the sub-element
// zeroing of carried-over commitments and the default RPPS expense types.
#include <QString>

#include <optional>

namespace orvek::tools {

// The replacement category of a carried-over commitment whose category (C.G.MM.EE.SS) has
// sub-element 99 on one of the elements 05, 30, 32, 36, 39, 52 or 92: the first ten
// characters followed by "00", when the replacement is empty or does not end in "00"
// already. None when the row stays as it is.
std::optional<QString> SubElementoZerado(const QString& categoriaAtual, const QString& categoriaAlterada);

// The RPPS expense type the rules give a commitment by its allocation's category, function
// and subfunction; the later rule wins where several hold. None when no rule holds.
std::optional<int> TipoDespesaRPPSPadrao(const QString& categoria, const QString& funcao, const QString& subfuncao);

} // namespace orvek::tools
