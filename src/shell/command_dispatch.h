#pragma once

namespace ostrel {

struct AppPlatform;
struct AppState;

// Carries out one command id (shell/command_ids.h); an id the program does not
// carry out does nothing. Returns 0.
int DispatchCommand(AppState& state, AppPlatform& platform, int commandId);

}  // namespace ostrel
