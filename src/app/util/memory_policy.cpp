#include "util/memory_policy.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace corvella {

void returnLargeBlocksToTheSystem() {
#if defined(__GLIBC__) && defined(M_MMAP_THRESHOLD)
    // A fixed threshold also stops glibc from raising it each time such a block is freed.
    constexpr int kOwnMappingFrom = 4 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
}

} // namespace corvella
