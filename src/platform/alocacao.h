#pragma once
// How the program's memory goes back to the system.
//
// The C library's allocator serves a block of 128 KB or more that the heap has no room for from
// a mapping of its own, given back when the block is freed; but once such a block is freed it
// raises that size to the freed block's (up to 32 MB) and the size it keeps free at the heap's
// top with it, so that later blocks below it grow the heap, which keeps them once they are freed.
// A run's large lists (a month's journal lines, a file's bytes) then stay resident under the next
// file's work and add to the run's peak. Fixing the size keeps it at 256 KB. Called first thing
// in each program.
namespace alocacao {

inline constexpr int kBlocoProprio = 256 * 1024;

void DevolveBlocosGrandesAoSistema();

} // namespace alocacao
