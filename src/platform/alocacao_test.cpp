#include "platform/alocacao.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The cases of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_alocacao {

namespace {

#if defined(__GLIBC__)
// A block written to, so that neither the compiler nor the allocator can leave it out.
void* bloco(std::size_t tamanho)
{
    void* p = std::malloc(tamanho);
    std::memset(p, 1, tamanho);
    return p;
}

// What a run does: a large list freed (which would raise the allocator's own size to its size),
// then a list of several megabytes made and freed. With the size fixed, that list takes a mapping
// of its own, given back when it is freed, instead of growing the heap, which keeps it. Run in a
// process of its own, so that no earlier test has left room in the heap.
int listaDeUmaRodada()
{
    std::free(bloco(30 * 1024 * 1024));
    alocacao::DevolveBlocosGrandesAoSistema();
    const struct mallinfo2 antes = mallinfo2();
    void* p = bloco(8 * 1024 * 1024);
    const struct mallinfo2 com = mallinfo2();
    std::free(p);
    const struct mallinfo2 depois = mallinfo2();
    if (com.hblks != antes.hblks + 1 || com.arena != antes.arena)
        return 1; // the heap grew for it
    if (depois.hblkhd != antes.hblkhd)
        return 2; // not given back
    return 0;
}

TEST(Alocacao, AListOfSeveralMegabytesGoesBackToTheSystemOnceFreed)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator takes the place of the C library's";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(listaDeUmaRodada()), testing::ExitedWithCode(0), "");
}
#endif

} // namespace

} // namespace teste_alocacao
