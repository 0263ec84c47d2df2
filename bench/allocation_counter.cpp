#include "allocation_counter.h"

#include <atomic>
#include <cstddef>

// The C library's own allocator, which the replacements below hand on to.
extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* pointer, size_t size);

// Qt's own threads allocate too, so both are shared with them.
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void Count() {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

extern "C" void* malloc(size_t size) {
    Count();
    return __libc_malloc(size);
}
extern "C" void* calloc(size_t count, size_t size) {
    Count();
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* pointer, size_t size) {
    Count();
    return __libc_realloc(pointer, size);
}

namespace ostrel {

void ResetAllocationCount() { allocations.store(0); }
void StartCountingAllocations() { counting = true; }
void StopCountingAllocations() { counting = false; }

double CountedAllocationsPer(long runs) {
    return runs ? double(allocations.load()) / double(runs) : 0.0;
}

}  // namespace ostrel
