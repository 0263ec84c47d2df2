#pragma once
#include "platform/single_instance.h"

struct HWND__;

namespace ostrel {

// One program per user session: a named mutex in the session's namespace
// holds the name, and a message-only window titled by the name takes the
// activation requests of later starts.
class Win32SingleInstance final : public SingleInstance {
public:
    Win32SingleInstance() = default;
    ~Win32SingleInstance() override;
    Win32SingleInstance(const Win32SingleInstance&) = delete;
    Win32SingleInstance& operator=(const Win32SingleInstance&) = delete;

    void SetEvents(SingleInstanceEvents* events) override { events_ = events; }
    InstanceClaim Claim(const std::string& name) override;

    // For the window procedure.
    void Activate() {
        if (events_ != nullptr) events_->OnActivateRequest();
    }

private:
    void* mutex_ = nullptr;
    HWND__* window_ = nullptr;
    SingleInstanceEvents* events_ = nullptr;
};

}  // namespace ostrel
