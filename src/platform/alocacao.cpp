#include "platform/alocacao.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace alocacao {

void DevolveBlocosGrandesAoSistema()
{
#if defined(__GLIBC__)
    // Setting the size turns off the allocator's raising of it (and of the heap's trim size).
    mallopt(M_MMAP_THRESHOLD, kBlocoProprio);
#endif
}

} // namespace alocacao
