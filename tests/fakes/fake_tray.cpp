#include "fakes/fake_tray.h"

namespace ostrel::test {

int FakeTray::Add(const Surface& image, const std::string& text) {
    ++addCalls;
    if (!addResult || image.empty()) return 0;
    added = true;
    icon = image;
    tip = text;
    return 1;
}

int FakeTray::Modify(const Surface& image, const std::string& text) {
    ++modifyCalls;
    if (!added || image.empty()) return 0;
    icon = image;
    tip = text;
    return 1;
}

int FakeTray::Remove() {
    ++removeCalls;
    if (!added) return 0;
    added = false;
    return 1;
}

void FakeTray::Fire(TrayEvent event) {
    if (handler_) handler_(event);
}

}  // namespace ostrel::test
