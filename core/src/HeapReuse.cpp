// The process's heap policy: freed memory stays for reuse.
#include "HeapReuse.h"

#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ns_zarn {

void KeepFreedHeapForReuse()
{
#ifdef __GLIBC__
    static std::once_flag once;
    std::call_once(once, [] {
        // Both are set: setting one stops glibc from raising the other by itself.
        mallopt(M_MMAP_THRESHOLD, HEAP_MAPPING_THRESHOLD);
        mallopt(M_TRIM_THRESHOLD, HEAP_TRIM_THRESHOLD);
    });
#endif
}

} // namespace ns_zarn
