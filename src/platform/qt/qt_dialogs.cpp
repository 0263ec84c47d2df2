#include "platform/qt/qt_dialogs.h"

#include <QMessageBox>
#include <QPointer>
#include <QShowEvent>
#include <QWindow>

#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_centring.h"
#include "platform/qt/shown_texts_log.h"

namespace ostrel {

namespace {

// Keeps the owner disabled for as long as a modal window of the program is open,
// so the core sees it disabled and ignores hotkeys and tray clicks meanwhile.
class OwnerDisabled {
public:
    explicit OwnerDisabled(QWidget* owner) : owner_(owner) {
        if (owner_) owner_->setEnabled(false);
    }
    ~OwnerDisabled() {
        if (!owner_) return;
        owner_->setEnabled(true);
        if (owner_->isVisible()) owner_->activateWindow();
    }
    OwnerDisabled(const OwnerDisabled&) = delete;
    OwnerDisabled& operator=(const OwnerDisabled&) = delete;

private:
    QPointer<QWidget> owner_;
};

// The dialog is not a child of the owner (a disabled parent would disable it too);
// the window manager still learns whom it belongs to.
void BelongTo(QWidget& window, QWidget* owner) {
    window.setWindowModality(Qt::ApplicationModal);
    if (!owner || !owner->windowHandle()) return;
    window.winId();
    if (window.windowHandle()) window.windowHandle()->setTransientParent(owner->windowHandle());
}

class CentredMessageBox : public QMessageBox {
public:
    CentredMessageBox(QWidget* owner, bool centre) : owner_(owner), centre_(centre) {}

protected:
    // QMessageBox settles its size while it is being shown. A box without a
    // window to stand by (one at start-up, before the window is placed) is
    // centred too, where the user looks, instead of wherever the window
    // manager puts it.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (centre_ || !OwnerShown(owner_)) CentreOverOwner(*this, owner_);
        LogShownTexts(*this);
    }

private:
    QPointer<QWidget> owner_;
    bool centre_;
};

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Information:
            break;
    }
    return QMessageBox::Information;
}

}  // namespace

QtDialogs::QtDialogs(QWidget* owner) : owner_(owner) {}

int QtDialogs::RunModal(const DialogTemplate& dialog, DialogProcedure& procedure) {
    OwnerDisabled disabled(owner_);
    DialogWindow window(dialog, procedure, owner_);
    BelongTo(window, owner_);
    window.Start();
    if (window.state().ended) return window.state().result;
    window.exec();
    return window.state().ended ? window.state().result : -1;
}

MessageAnswer QtDialogs::ShowMessage(const MessageRequest& message) {
    OwnerDisabled disabled(owner_);
    CentredMessageBox box(owner_, message.centreOverOwner);
    box.setWindowTitle(ToQString(message.caption));
    box.setText(ToQString(message.text));
    box.setTextFormat(Qt::PlainText);
    box.setIcon(ToQtIcon(message.icon));
    if (message.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    BelongTo(box, owner_);
    switch (box.exec()) {
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        default:
            return message.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
}

}  // namespace ostrel
