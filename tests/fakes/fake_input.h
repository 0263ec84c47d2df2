#pragma once

#include "platform/input.h"

namespace ostrel::test {

// Pointer and key state set by the test. With `reports` on it tells its
// changes as an input that follows raw events does: the test marks a change
// with Changed() and delivers the report asked for with DeliverReport().
class FakeInput : public Input {
public:
    int CursorPosition(Point& out) const override {
        if (!cursorReadable) return 0;
        out = cursor;
        return 1;
    }
    bool IsShiftDown() const override { return shift; }
    bool IsCtrlDown() const override { return ctrl; }
    bool IsLeftButtonDown() const override { return leftButton; }
    bool IsPopupMenuOpen() const override { return popupOpen; }

    int ReportsChanges() const override { return reports ? 1 : 0; }
    void SetChangeEvents(InputEvents* events) override { changeEvents = events; }
    bool TakeChanges() override {
        const bool came = changed;
        changed = false;
        return came;
    }
    void ReportNextChange() override { reportAsked = true; }

    void Changed() { changed = true; }
    // The report asked for, when a change came since the last TakeChanges;
    // 1 when one was delivered.
    int DeliverReport() {
        if (!reportAsked || !changed || changeEvents == nullptr) return 0;
        reportAsked = false;
        changeEvents->OnInputChanged();
        return 1;
    }

    Point cursor;
    bool cursorReadable = true;
    bool shift = false;
    bool ctrl = false;
    bool leftButton = false;
    bool popupOpen = false;

    bool reports = false;
    bool changed = false;
    bool reportAsked = false;
    InputEvents* changeEvents = nullptr;
};

}  // namespace ostrel::test
