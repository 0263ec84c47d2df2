#pragma once
#include <map>
#include <set>
#include <utility>

#include "platform/hotkeys.h"

namespace ostrel::test {

// Keeps registrations in memory. Combinations listed in `heldElsewhere` behave as
// if another program had grabbed them.
class FakeHotkeys : public Hotkeys {
public:
    using Combination = std::pair<int, int>;  // modifiers, virtual key

    int Register(int id, int modifiers, int virtualKey) override;
    int Unregister(int id) override;
    void SetHandler(Handler handler) override { handler_ = std::move(handler); }

    // The user presses a combination; returns 1 when it reached the handler.
    int Press(int modifiers, int virtualKey);

    std::set<Combination> heldElsewhere;
    std::map<int, Combination> registered;  // by id
    int registerCalls = 0;
    int unregisterCalls = 0;

private:
    Handler handler_;
};

}  // namespace ostrel::test
