#include "shell/program_messages.h"

#include <utility>

#include "resources/string_table.h"

namespace ostrel {
namespace {

MessageAnswer Show(Dialogs& dialogs, std::string text, MessageIcon icon, MessageButtons buttons,
                   bool centred) {
    MessageRequest request;
    request.caption = std::string(kProgramName);
    request.text = std::move(text);
    request.icon = icon;
    request.buttons = buttons;
    request.centreOverOwner = centred;
    return dialogs.ShowMessage(request);
}

}  // namespace

MessageAnswer ProgramMessageBox(Dialogs& dialogs, std::string text, MessageIcon icon,
                                MessageButtons buttons) {
    return Show(dialogs, std::move(text), icon, buttons, false);
}

MessageAnswer CentredMessageBox(Dialogs& dialogs, std::string text, MessageIcon icon,
                                MessageButtons buttons) {
    return Show(dialogs, std::move(text), icon, buttons, true);
}

}  // namespace ostrel
