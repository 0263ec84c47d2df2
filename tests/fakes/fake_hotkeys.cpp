/*
 * Register refuses an id or a combination that is already taken, so Press can stop at the first
 * match.
 */
#include "fakes/fake_hotkeys.h"

namespace ostrel::test {

int FakeHotkeys::Register(int id, int modifiers, int virtualKey) {
    ++registerCalls;
    // A taken id must be unregistered before it can get another combination; the old one is not
    // replaced.
    if (id < kFirstHotkeyId || id > kLastHotkeyId || registered.count(id)) return 0;
    const Combination combination{modifiers, virtualKey};
    if (heldElsewhere.count(combination)) return 0;
    for (const auto& [other, held] : registered) {
        if (held == combination) return 0;
    }
    registered[id] = combination;
    return 1;
}

int FakeHotkeys::Unregister(int id) {
    ++unregisterCalls;
    // Gives 0 for an id that holds nothing.
    return registered.erase(id) ? 1 : 0;
}

int FakeHotkeys::Press(int modifiers, int virtualKey) {
    for (const auto& [id, held] : registered) {
        if (held == Combination{modifiers, virtualKey}) {
            if (handler_) handler_(id);
            return 1;
        }
    }
    return 0;
}

}  // namespace ostrel::test
