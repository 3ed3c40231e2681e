/*
 * Returns free heap memory through glibc at intervals; elsewhere only the timer advances.
 */
#include "platform/sdl/heap_trim.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pavo {

void HeapTrim::tick(std::uint64_t now) {
    if (now - last_ < kEvery) return;
    last_ = now;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace pavo
