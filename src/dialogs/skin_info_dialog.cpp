#include "dialogs/skin_info_dialog.h"

#include <algorithm>

#include "dialogs/description_text.h"
#include "platform/shell.h"
#include "resources/dialog_templates.h"
#include "resources/program_icon.h"
#include "skin/skin.h"

namespace ostrel {

namespace {

constexpr int kWhite = 0xFFFFFF;

void SetText(DialogState& dialog, int id, const std::string& text) {
    if (ControlState* control = dialog.Find(id)) control->text = text;
}

// Grows or shrinks a control from its top left corner; never below nothing.
void SizeFrom(ControlState* control, const Rect& recorded, int dw, int dh) {
    if (!control) return;
    control->rect.right = control->rect.left + std::max(0, recorded.width() + dw);
    control->rect.bottom = control->rect.top + std::max(0, recorded.height() + dh);
}

}  // namespace

void SkinInfoDialog::Init(DialogState& dialog) {
    link_ = LinkStatic{kSkinInfoHomePage, false};
    // The link colours and the white text box hold with or without a skin.
    if (ControlState* link = dialog.Find(kSkinInfoHomePage)) link->textColour = kLinkColour;
    if (ControlState* box = dialog.Find(kSkinInfoDescription)) box->backgroundColour = kWhite;
    if (!skin_) return;
    dialog.centred = true;
    recordedClient_ = dialog.clientSize;
    if (const ControlState* link = dialog.Find(kSkinInfoHomePage)) recordedLink_ = link->rect;
    if (const ControlState* box = dialog.Find(kSkinInfoDescription)) {
        recordedDescription_ = box->rect;
    }
    SetUpLink(dialog, link_);
    Fill(dialog);
    const Surface& icon = skin_->information.icon;
    dialog.windowIcon = icon.empty() ? ProgramIconSmall() : icon;
}

void SkinInfoDialog::Fill(DialogState& dialog) {
    const SkinInformation& info = skin_->information;
    SetText(dialog, kSkinInfoName, info.skinName);
    SetText(dialog, kSkinInfoAuthor, info.author);
    SetText(dialog, kSkinInfoHomePage, info.url);
    if (ControlState* link = dialog.Find(kSkinInfoHomePage)) link->elision = TextElision::Path;
    // An empty Description names the skin folder itself, which reads as no file.
    const std::string file = ResolveSkinFile(tree_, skin_->folder, info.description);
    std::string bytes;
    if (!file.empty() && ReadTextFile(tree_.files, file, bytes)) {
        SetText(dialog, kSkinInfoDescription, DescriptionText(bytes, codec_));
    }
}

void SkinInfoDialog::Resized(DialogState& dialog) {
    if (!skin_) return;
    const int dw = dialog.clientSize.width - recordedClient_.width;
    const int dh = dialog.clientSize.height - recordedClient_.height;
    SizeFrom(dialog.Find(kSkinInfoHomePage), recordedLink_, dw, 0);
    SizeFrom(dialog.Find(kSkinInfoDescription), recordedDescription_, dw, dh);
}

void SkinInfoDialog::Command(DialogState& dialog, int controlId, ControlEvent event) {
    if (controlId == kIdOk || controlId == kIdCancel) {
        dialog.End(controlId);
        return;
    }
    if (controlId != kSkinInfoHomePage || event != ControlEvent::Clicked) return;
    // The full address opens, however shortened the link shows it; the shell opens
    // web and mail addresses only, since a skin's Url comes with a downloaded skin.
    if (skin_ && !skin_->information.url.empty()) shell_.OpenAddress(skin_->information.url);
    dialog.End(controlId);
}

void SkinInfoDialog::PointerOver(DialogState& dialog, int controlId, bool over) {
    if (skin_ && controlId == link_.controlId) LinkPointerOver(dialog, link_, over);
}

}  // namespace ostrel
