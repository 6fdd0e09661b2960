#pragma once
// The contribution, agreement, fee-limit, payroll and actuarial screens (18.10, 18.17-18.21,
// 18.23-18.25) on the main data module's chains.

namespace orvek::entry {

// Registers the screens with the manual-entry list.
void RegistraTelasContribuicoesRPPS();
// The contribution and annulled-due screens and their pickers kept from start-up (positions
// 14-18 of the creation order): created hidden; the manual-entry list opens screens of its own.
void registraInstanciasContribuicoesRPPS();

} // namespace orvek::entry
