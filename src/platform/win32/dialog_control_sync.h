#pragma once
#include <map>
#include <vector>

#include "platform/dialogs.h"

struct HWND__;
struct HDC__;
struct HBRUSH__;
struct HFONT__;
struct HICON__;

namespace ostrel {

// The controls of one running dialog and what they show. The dialog state is
// the truth: Apply shows what it holds now, ReadBack takes in what the user
// changed (ticks and list picks). Fonts, brushes and icons made for the
// controls live as long as this object, which outlives the dialog window.
class DialogControlSync {
public:
    DialogControlSync() = default;
    ~DialogControlSync();
    DialogControlSync(const DialogControlSync&) = delete;
    DialogControlSync& operator=(const DialogControlSync&) = delete;

    // Finds the controls the dialog manager made from the template: the
    // dialog's children in template order. False when they do not match.
    bool Attach(HWND__* dialog, const DialogState& state);

    size_t count() const { return windows_.size(); }
    HWND__* window(size_t index) const { return windows_[index]; }
    int IndexOf(HWND__* control) const;
    // As Apply last showed it; null for a window that is no control here.
    const ControlState* Shown(HWND__* control) const;

    void ReadBack(DialogState& state);
    void Apply(DialogState& state);

    // The answer to WM_CTLCOLORSTATIC and WM_CTLCOLOREDIT for a control with
    // colours of its own, after setting them into `dc`; null leaves the
    // system's colours.
    HBRUSH__* Colours(HWND__* control, HDC__* dc);

private:
    void ApplyControl(size_t index, const ControlState& want);
    void ApplyText(size_t index, const ControlState& want);
    void ApplyChoices(size_t index, const ControlState& have, const ControlState& want, bool first);
    void ApplyImage(size_t index, const ControlState& want);
    void ApplyPlace(size_t index, const ControlState& want);
    HFONT__* UnderlineFont();
    HBRUSH__* BrushOf(int colour);

    HWND__* dialog_ = nullptr;
    std::vector<HWND__*> windows_;
    std::vector<ControlState> shown_;
    std::vector<bool> applied_;
    std::vector<HICON__*> images_;  // by control, what each Icon control shows
    HICON__* windowIcon_ = nullptr;
    HFONT__* underlineFont_ = nullptr;
    bool underlineTried_ = false;
    std::map<int, HBRUSH__*> brushes_;
};

}  // namespace ostrel
