#pragma once

namespace ostrel {

struct ActiveSkin;
struct AppPlatform;
struct AppState;

// Replaces the active skin by the one chosen for this run (the command
// line's, else the one the Skin setting names): the old skin and everything
// made for it go, the new skin.ini is read and built with its frame. When the
// skin cannot be shown for any reason (no such file, an unreadable file, no
// background image that loads) the user is told, on standard error why, and
// the default skin is tried, the setting then naming it. The window takes the
// size of the new background and keeps its corner of the work area; the tray
// shows the skin's icon when it has one. Returns 1 when a skin is active and
// ready to draw, 0 when not even the default skin could be shown.
int ActivateSkin(AppState& state, AppPlatform& platform);

// The frame first, then the skin, then its images and fonts.
void ReleaseActiveSkin(ActiveSkin& active);

}  // namespace ostrel
