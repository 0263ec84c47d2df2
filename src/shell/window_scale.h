#pragma once
#include <array>
#include <cstdint>

namespace ostrel {

struct AppPlatform;
struct AppState;

// The sizes of the Size submenu, in its order: 0 follows the screen's own
// scale, the others show a skin pixel at that percent of a device pixel.
inline constexpr std::array<int32_t, 4> kWindowScales{0, 100, 150, 200};

// `value` when the menu offers it, else 0.
int32_t KnownWindowScale(int32_t value);

// The window's size becomes item k's, the window kept at the corner it
// belongs to as for a skin of another size. 1 when k is an item.
int SetWindowScale(int k, AppState& state, AppPlatform& platform);

}  // namespace ostrel
