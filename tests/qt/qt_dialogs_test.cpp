/*
 * Drives QtDialogs through real modal windows without a user. RunModal and ShowMessage return only
 * once their window has ended, so each test first queues a callback with WhenModalOpens and then
 * makes the call; the callback runs while the window is up, copies what it needs into the test's
 * locals and clicks a button. The return value and those locals are checked afterwards. The order
 * matters: a callback queued after the call would come too late to close anything.
 */
#include "platform/qt/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "resources/dialog_templates.h"

namespace ostrel {
namespace {

// Scripted dialog procedure whose two end codes differ, so the value RunModal returns tells which
// path closed the dialog: 7 from Init when endInInit is set, 42 from the OK command. Other command
// ids leave the dialog open.
class EndingProcedure : public DialogProcedure {
public:
    bool endInInit = false;
    int inits = 0;
    void Init(DialogState& d) override {
        ++inits;
        if (endInInit) d.End(7);
    }
    void Command(DialogState& d, int id, ControlEvent) override {
        if (id == kIdOk) d.End(42);
    }
};

// Runs `act` on the modal window once it is up, and records whether the owner was
// disabled meanwhile.
void WhenModalOpens(std::function<void(QWidget&)> act) {
    // The zero timer cannot fire here, only once an event loop runs, which is the modal window's
    // own. `act` is captured by copy because this function has returned by then. If no modal
    // window is active when the timer fires, `act` is skipped without a failure, so callers must
    // check for its effects.
    QTimer::singleShot(0, [act] {
        if (QWidget* modal = QApplication::activeModalWidget()) act(*modal);
    });
}

TEST(QtDialogs, RunsTheDialogModallyWithTheOwnerDisabledMeanwhile) {
    QWidget owner;
    owner.show();
    QtDialogs dialogs(&owner);
    EndingProcedure procedure;
    // Starts at the failing value, so a callback that never ran cannot pass the check below.
    bool ownerEnabledMeanwhile = true;
    WhenModalOpens([&](QWidget& modal) {
        ownerEnabledMeanwhile = owner.isEnabled();
        for (auto* button : modal.findChildren<QPushButton*>()) {
            if (button->text() == "OK") button->click();
        }
    });
    EXPECT_EQ(dialogs.RunModal(HotkeyDialogTemplate(UiTexts()), procedure), 42);
    EXPECT_FALSE(ownerEnabledMeanwhile);
    EXPECT_TRUE(owner.isEnabled());
}

TEST(QtDialogs, ADialogEndedDuringSetUpIsNeverShown) {
    QtDialogs dialogs(nullptr);
    EndingProcedure procedure;
    procedure.endInInit = true;
    bool shown = false;
    WhenModalOpens([&](QWidget& modal) {
        shown = true;
        modal.close();
    });
    EXPECT_EQ(dialogs.RunModal(AboutDialogTemplate(UiTexts()), procedure), 7);
    EXPECT_EQ(procedure.inits, 1);
    // A dialog ended in Init may leave the timer still queued. Running the events here gives the
    // callback its chance to set `shown`, and does so while the locals it refers to are alive.
    QApplication::processEvents();
    EXPECT_FALSE(shown);
}

TEST(QtDialogs, MessageBoxesShowTheirTextsAndGiveTheAnswerClicked) {
    struct Case {
        MessageButtons buttons;
        QMessageBox::StandardButton click;
        MessageIcon icon;
        QMessageBox::Icon qtIcon;
        MessageAnswer answer;
    } cases[] = {
        {MessageButtons::YesNo, QMessageBox::Yes, MessageIcon::Question, QMessageBox::Question,
         MessageAnswer::Yes},
        {MessageButtons::YesNo, QMessageBox::No, MessageIcon::Question, QMessageBox::Question,
         MessageAnswer::No},
        {MessageButtons::Ok, QMessageBox::Ok, MessageIcon::Warning, QMessageBox::Warning,
         MessageAnswer::Ok},
        {MessageButtons::Ok, QMessageBox::Ok, MessageIcon::Information, QMessageBox::Information,
         MessageAnswer::Ok},
    };
    for (const Case& c : cases) {
        QtDialogs dialogs(nullptr);
        QString title, text;
        // NoIcon and a count of 0 match no case in the table, so they show up as failures if the
        // callback did not read the box.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        WhenModalOpens([&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            // Returning without a click leaves the box open.
            if (!box) return;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = static_cast<int>(box->buttons().size());
            box->button(c.click)->click();
        });
        MessageRequest request{"Ostrel Monitor", "一行目\n二行目", c.icon, c.buttons, true};
        EXPECT_EQ(dialogs.ShowMessage(request), c.answer);
        EXPECT_EQ(title, "Ostrel Monitor");
        EXPECT_EQ(text, "一行目\n二行目");
        EXPECT_EQ(icon, c.qtIcon);
        EXPECT_EQ(buttons, c.buttons == MessageButtons::YesNo ? 2 : 1);
    }
}

TEST(QtDialogs, CentredMessageBoxesSitOverTheOwnerOrTheScreenWhileItIsHidden) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Puts the pointer on the primary screen, the one the expected positions are computed from.
    QCursor::setPos(screen.center());
    for (bool ownerShown : {true, false}) {
        QWidget owner;
        // Small and near the corner on purpose, so that a centred box can reach past the screen
        // edge.
        owner.setGeometry(60, 50, 120, 80);
        if (ownerShown) owner.show();
        QtDialogs dialogs(&owner);
        QRect box;
        WhenModalOpens([&](QWidget& modal) {
            box = modal.frameGeometry();
            static_cast<QMessageBox&>(modal).button(QMessageBox::Ok)->click();
        });
        dialogs.ShowMessage(MessageRequest{"Ostrel Monitor", "text", MessageIcon::Warning,
                                           MessageButtons::Ok, true});
        // An empty rectangle means the callback never saw the box, and the positions below would
        // be meaningless.
        ASSERT_FALSE(box.isEmpty());
        const QRect reference = ownerShown ? owner.frameGeometry() : screen;
        // Centred, then kept inside the screen, whose work area is all of it here.
        const int x = reference.left() + (reference.width() - box.width()) / 2;
        // With the owner at left 60 and width 120, a box 300 wide gives x = 60 + (120 - 300) / 2 =
        // -30, which the check below raises to the left edge of the screen.
        const int y = reference.top() + (reference.height() - box.height()) / 2;
        EXPECT_EQ(box.left(), std::max(x, screen.left())) << ownerShown;
        EXPECT_EQ(box.top(), std::max(y, screen.top())) << ownerShown;
    }
}

// A box at start-up, before the window is placed, is not left where the
// window manager would put it.
TEST(QtDialogs, APlainMessageBoxWithoutAShownOwnerIsCentredOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCursor::setPos(screen.center());
    QWidget owner;
    owner.setGeometry(60, 50, 120, 80);
    QtDialogs dialogs(&owner);
    QRect box;
    WhenModalOpens([&](QWidget& modal) {
        box = modal.frameGeometry();
        static_cast<QMessageBox&>(modal).button(QMessageBox::Ok)->click();
    });
    dialogs.ShowMessage(MessageRequest{"Ostrel Monitor", "text", MessageIcon::Information,
                                       MessageButtons::Ok, false});
    ASSERT_FALSE(box.isEmpty());
    EXPECT_EQ(box.left(), screen.left() + (screen.width() - box.width()) / 2);
    EXPECT_EQ(box.top(), screen.top() + (screen.height() - box.height()) / 2);
}

}  // namespace
}  // namespace ostrel
