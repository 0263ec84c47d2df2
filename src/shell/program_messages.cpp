/*
 * Builds one message request, captioned by ProgramTitle, and passes the dialog's answer straight
 * back; the two public functions differ only in whether they ask for centring over the owner
 * window.
 */
#include "shell/program_messages.h"

#include <utility>

#include "resources/string_table.h"

namespace ostrel {
namespace {

MessageAnswer Show(Dialogs& dialogs, const UiTexts& texts, std::string text, MessageIcon icon,
                   MessageButtons buttons, bool centred) {
    MessageRequest request;
    request.caption = ProgramTitle(texts);
    // The text is this function's own copy, so moving it on spares another copy of a long message.
    request.text = std::move(text);
    request.icon = icon;
    request.buttons = buttons;
    request.centreOverOwner = centred;
    return dialogs.ShowMessage(request);
}

}  // namespace

MessageAnswer ProgramMessageBox(Dialogs& dialogs, const UiTexts& texts, std::string text,
                                MessageIcon icon, MessageButtons buttons) {
    return Show(dialogs, texts, std::move(text), icon, buttons, false);
}

MessageAnswer CentredMessageBox(Dialogs& dialogs, const UiTexts& texts, std::string text,
                                MessageIcon icon, MessageButtons buttons) {
    return Show(dialogs, texts, std::move(text), icon, buttons, true);
}

}  // namespace ostrel
