#include "allocation_counter.h"

#include <cstddef>

// The C library's own allocator, which the replacements below hand on to.
extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* pointer, size_t size);

namespace {
bool counting = false;
long allocations = 0;
}  // namespace

extern "C" void* malloc(size_t size) {
    if (counting) ++allocations;
    return __libc_malloc(size);
}
extern "C" void* calloc(size_t count, size_t size) {
    if (counting) ++allocations;
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* pointer, size_t size) {
    if (counting) ++allocations;
    return __libc_realloc(pointer, size);
}

namespace ostrel {

void ResetAllocationCount() { allocations = 0; }
void StartCountingAllocations() { counting = true; }
void StopCountingAllocations() { counting = false; }

double CountedAllocationsPer(long runs) {
    return runs ? double(allocations) / double(runs) : 0.0;
}

}  // namespace ostrel
