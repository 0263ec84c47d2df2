#pragma once
#include <functional>
#include <set>

struct HWND__;

namespace ostrel {

// Tells when the pointer goes onto and off a control: the control is
// subclassed for its mouse moves and asks the system for the leave notice.
// The controls must be destroyed before the tracker, or left alone by it.
class PointerTracking {
public:
    using Callback = std::function<void(HWND__* control, bool over)>;
    explicit PointerTracking(Callback callback) : callback_(std::move(callback)) {}
    ~PointerTracking();
    PointerTracking(const PointerTracking&) = delete;
    PointerTracking& operator=(const PointerTracking&) = delete;

    bool Track(HWND__* control);

    // For the subclass procedure.
    void MouseMoved(HWND__* control);
    void MouseLeft(HWND__* control);
    void Destroyed(HWND__* control);

private:
    Callback callback_;
    std::set<HWND__*> tracked_;
    std::set<HWND__*> over_;
};

}  // namespace ostrel
