#pragma once
#include <string>
#include <vector>

#include "platform/single_instance.h"

namespace ostrel::test {

// Claims answer what the test set; RequestActivate plays a second start.
class FakeSingleInstance : public SingleInstance {
public:
    void SetEvents(SingleInstanceEvents* events) override { events_ = events; }
    InstanceClaim Claim(const std::string& name) override {
        claimedNames.push_back(name);
        return result;
    }
    // 1 when a listener was there to hear it.
    int RequestActivate() {
        if (events_ == nullptr) return 0;
        events_->OnActivateRequest();
        return 1;
    }

    InstanceClaim result = InstanceClaim::First;
    std::vector<std::string> claimedNames;

private:
    SingleInstanceEvents* events_ = nullptr;
};

}  // namespace ostrel::test
