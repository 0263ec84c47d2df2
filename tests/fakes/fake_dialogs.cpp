/*
 * Runs a dialog procedure without a window. RunModal builds the state, lets the procedure fill it
 * in Init, then gives the test's callback a session whose user actions reach the procedure as
 * events. Session and procedure work on the same DialogState, so each sees the other's changes at
 * once.
 */
#include "fakes/fake_dialogs.h"

#include <stdexcept>

namespace ostrel::test {

ControlState& FakeDialogSession::control(int id) {
    ControlState* c = state_.Find(id);
    if (!c) throw std::out_of_range("no control with this id");
    return *c;
}

void FakeDialogSession::Click(int id) {
    ControlState& c = control(id);
    if (!c.enabled) return;
    // Toggled before the command goes out, so the procedure already reads the new value.
    if (c.kind == ControlKind::CheckBox) c.checked = !c.checked;
    procedure_.Command(state_, id, ControlEvent::Clicked);
}

void FakeDialogSession::DoubleClick(int id) {
    if (!control(id).enabled) return;
    procedure_.Command(state_, id, ControlEvent::DoubleClicked);
}

void FakeDialogSession::Pick(int id, int index) {
    ControlState& c = control(id);
    // An index outside the choices is ignored, so a pick can't clear the selection with -1.
    if (!c.enabled || index < 0 || index >= static_cast<int>(c.choices.size())) return;
    c.selection = index;
    procedure_.Command(state_, id, ControlEvent::SelectionChanged);
}

void FakeDialogSession::Resize(Size clientSize) {
    state_.clientSize = clientSize;
    procedure_.Resized(state_);
}

void FakeDialogSession::PointerOver(int id, bool over) {
    // Looked up only so that an unknown id throws.
    control(id);
    procedure_.PointerOver(state_, id, over);
}

void FakeDialogSession::PressEnter() {
    // kIdOk stands when there is no default push button; with several, the last one wins.
    int id = kIdOk;
    for (const ControlState& c : state_.controls) {
        if (c.kind == ControlKind::DefaultPushButton) id = c.id;
    }
    procedure_.Command(state_, id, ControlEvent::Clicked);
}

void FakeDialogSession::PressEscape() {
    procedure_.Command(state_, kIdCancel, ControlEvent::Clicked);
}

int FakeDialogs::RunModal(const DialogTemplate& dialog, DialogProcedure& procedure) {
    ran.push_back(dialog.resourceId);
    DialogState state = MakeDialogState(dialog, kUnits);
    procedure.Init(state);
    FakeDialogSession session(state, procedure);
    // Init may already have ended the dialog, and then no user action may follow.
    if (user && !state.ended) user(session);
    lastState = state;
    return state.ended ? state.result : -1;
}

MessageAnswer FakeDialogs::ShowMessage(const MessageRequest& message) {
    messages.push_back(message);
    if (!answers.empty()) {
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return message.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
}

}  // namespace ostrel::test
