#pragma once

namespace ostrel {

struct ActiveSkin;
struct AppPlatform;
struct AppState;

// Replaces the active skin by the one the Skin setting names: the old skin
// and everything made for it go, the new skin.ini is read and built, and when
// that fails the user is told and the default skin is tried, the setting then
// naming it. The window takes the size of the new background and keeps its
// corner of the work area; the tray shows the skin's icon when it has one.
// Returns 1 when a skin is active and ready to draw, 0 otherwise (no skin, or
// a skin without a drawable background).
int ActivateSkin(AppState& state, AppPlatform& platform);

// The frame first, then the skin, then its images and fonts.
void ReleaseActiveSkin(ActiveSkin& active);

}  // namespace ostrel
