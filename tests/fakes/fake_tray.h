#pragma once
#include <string>

#include "platform/tray.h"

namespace ostrel::test {

class FakeTray : public Tray {
public:
    int Add(const Surface& icon, const std::string& tip) override;
    int Modify(const Surface& icon, const std::string& tip) override;
    int Remove() override;
    void SetHandler(Handler handler) override { handler_ = std::move(handler); }

    // The user acts on the icon.
    void Fire(TrayEvent event);

    bool added = false;
    Surface icon;
    std::string tip;
    int addCalls = 0;
    int modifyCalls = 0;
    int removeCalls = 0;
    int addResult = 1;  // set to 0 to make adding fail

private:
    Handler handler_;
};

}  // namespace ostrel::test
