#include "platform/dialogs.h"

namespace ostrel {

ControlState* DialogState::Find(int id) {
    for (ControlState& control : controls) {
        if (control.id == id) return &control;
    }
    return nullptr;
}

const ControlState* DialogState::Find(int id) const {
    for (const ControlState& control : controls) {
        if (control.id == id) return &control;
    }
    return nullptr;
}

void DialogState::End(int code) {
    ended = true;
    result = code;
}

}  // namespace ostrel
