#pragma once
#include <vector>

#include "shell/tick_driver.h"

namespace ostrel::test {

// Records the frames the tick handlers ask for; the button update reports
// whatever the test sets.
class FakeTickHooks : public TickHooks {
public:
    void ComposeFrame(ComposeMode mode) override { composed.push_back(mode); }
    int UpdateButtonStates() override {
        ++buttonUpdates;
        return buttonsChanged;
    }
    int Count(ComposeMode mode) const {
        int count = 0;
        for (ComposeMode m : composed) count += m == mode;
        return count;
    }

    std::vector<ComposeMode> composed;
    int buttonsChanged = 0;
    int buttonUpdates = 0;
};

}  // namespace ostrel::test
