#pragma once
// A parameterised case printed by its `nome` in GoogleTest's messages (header-only): a test file
// whose case types each carry one names it with `using casopelonome::PrintTo;` in the namespace of
// those types, in place of a PrintTo of its own for each.
#include <ostream>

namespace casopelonome {

template <class Caso>
requires requires(const Caso& c)
{
    c.nome;
}
void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nome;
}

} // namespace casopelonome
