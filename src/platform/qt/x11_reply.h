#pragma once
#include <cstdlib>
#include <memory>

namespace ostrel::x11 {

// xcb hands out replies, errors and events allocated with malloc.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

}  // namespace ostrel::x11
