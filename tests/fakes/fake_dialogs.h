#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "platform/dialog_units.h"
#include "platform/dialogs.h"

namespace ostrel::test {

// Plays the user of one modal dialog: every action reads like what the runner does
// for a real click, toggle, pick, resize or pointer move.
class FakeDialogSession {
public:
    FakeDialogSession(DialogState& state, DialogProcedure& procedure)
        : state_(state), procedure_(procedure) {}

    DialogState& state() { return state_; }
    ControlState& control(int id);
    // A check box toggles itself first, as automatic check boxes do.
    void Click(int id);
    void DoubleClick(int id);
    void Pick(int id, int index);
    void Resize(Size clientSize);
    void PointerOver(int id, bool over);
    void PressEnter();
    void PressEscape();

private:
    DialogState& state_;
    DialogProcedure& procedure_;
};

class FakeDialogs : public Dialogs {
public:
    // One dialog unit is two pixels each way with these.
    static constexpr DialogBaseUnits kUnits{8, 16};

    int RunModal(const DialogTemplate& dialog, DialogProcedure& procedure) override;
    MessageAnswer ShowMessage(const MessageRequest& message) override;

    // Runs after Init; a dialog it leaves open makes RunModal give -1.
    std::function<void(FakeDialogSession&)> user;
    std::vector<int> ran;   // resource ids, in order
    DialogState lastState;  // as the last dialog ended
    std::vector<MessageRequest> messages;
    // Answers in order; when none is left Ok boxes answer Ok and Yes/No boxes No.
    std::deque<MessageAnswer> answers;
};

}  // namespace ostrel::test
