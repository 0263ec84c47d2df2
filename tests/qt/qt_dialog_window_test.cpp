/*
 * Runs dialogs built from templates with real widgets and checks the traffic between widgets,
 * DialogState and DialogProcedure. Start lets the procedure fill the state, which then shows on
 * the widgets. A user action goes the other way: the state takes the widget's new value, the
 * procedure is called, and what it changes is carried back to the widgets. The dialog ends when
 * the procedure calls End, whose value becomes the window's result. The window takes the procedure
 * by reference, so each test creates the procedure first and lets it outlive the window.
 */
#include "platform/qt/qt_dialog_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "dialogs/about_dialog.h"
#include "fakes/fake_shell.h"
#include "resources/dialog_templates.h"

namespace ostrel {
namespace {

// A snapshot taken while the procedure runs, so that later changes to the control do not alter the
// record.
struct Call {
    int id;
    ControlEvent event;
    bool checked;  // the control's state as the procedure saw it
    int selection;
};

// Records what reaches it and lets each test decide what it does.
class ScriptedProcedure : public DialogProcedure {
public:
    // The handlers do nothing by default. A test that replaces onInit has to do so before Start,
    // or its settings come too late.
    std::function<void(DialogState&)> onInit = [](DialogState&) {};
    std::function<void(DialogState&, int)> onCommand = [](DialogState&, int) {};
    std::function<void(DialogState&)> onResize = [](DialogState&) {};
    std::vector<Call> calls;
    std::vector<std::pair<int, bool>> pointer;
    std::vector<Size> sizes;

    void Init(DialogState& d) override { onInit(d); }
    void Command(DialogState& d, int id, ControlEvent event) override {
        // An id may have no control behind it; the record then holds unchecked and a selection of
        // -1.
        const ControlState* c = d.Find(id);
        // Recorded before the test's handler runs, so the entry shows the state as delivered and
        // not what the handler made of it.
        calls.push_back({id, event, c && c->checked, c ? c->selection : -1});
        onCommand(d, id);
    }
    void Resized(DialogState& d) override {
        sizes.push_back(d.clientSize);
        onResize(d);
    }
    void PointerOver(DialogState&, int id, bool over) override { pointer.emplace_back(id, over); }
};

// Measures the template's font independently of the window: the advance of the 52 letters and the
// line height go into the base units. The units the window reports must match these before any
// rectangle is compared.
DialogBaseUnits UnitsOf(const DialogTemplate& t) {
    QFont font(QString::fromStdString(t.fontFace));
    font.setPointSize(t.fontPoints);
    const QFontMetrics m(font);
    return BaseUnitsFromFont(
        m.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), m.height());
}

TEST(QtDialogWindow, PlacesEveryControlAtItsTemplateRectangleInPixels) {
    for (const DialogTemplate& t : {HotkeyDialogTemplate(UiTexts()), AboutDialogTemplate(UiTexts()),
                                    SkinInfoDialogTemplate(UiTexts())}) {
        ScriptedProcedure procedure;
        DialogWindow window(t, procedure, nullptr);
        window.Start();
        // The dialog face is one of the program's face aliases.
        EXPECT_EQ(QFontInfo(window.font()).family(), "IPAPGothic");
        const DialogBaseUnits units = UnitsOf(t);
        ASSERT_GT(units.x, 0);
        EXPECT_EQ(window.units().x, units.x);
        EXPECT_EQ(window.units().y, units.y);
        const Size client = DialogSizeToPixels(t.size, units);
        EXPECT_EQ(window.width(), client.width) << t.resourceId;
        EXPECT_EQ(window.height(), client.height) << t.resourceId;
        // A fixed frame is expressed by equal minimum and maximum sizes; with any other frame the
        // two must differ.
        EXPECT_EQ(window.minimumSize() == window.maximumSize(), t.frame == DialogFrame::Fixed);
        for (size_t i = 0; i < t.controls.size(); ++i) {
            const DialogControl& c = t.controls[i];
            const Rect want = DialogUnitsToPixels(c.at, c.size, units);
            // Widgets are found by their position in the template, which also reaches controls
            // that have no id of their own.
            const QRect got = window.widgetAt(i)->geometry();
            EXPECT_EQ(got.left(), want.left) << t.resourceId << " #" << i;
            EXPECT_EQ(got.width(), want.width()) << t.resourceId << " #" << i;
            // Untitled frames start half a line lower, list fields are one line
            // tall; every other control keeps its full rectangle.
            if (c.kind == ControlKind::GroupBox) {
                EXPECT_GT(got.top(), want.top);
                // QRect::bottom() is the last row inside, so 1 is added to compare it with the
                // exclusive bottom of Rect: top 10 and height 20 give 29 there and 30 here.
                EXPECT_EQ(got.bottom() + 1, want.bottom);
            } else if (c.kind == ControlKind::DropDownList) {
                EXPECT_EQ(got.top(), want.top);
                EXPECT_LT(got.height(), want.height());
            } else if (c.kind != ControlKind::Icon) {
                EXPECT_EQ(got.top(), want.top) << t.resourceId << " #" << i;
                EXPECT_EQ(got.height(), want.height()) << t.resourceId << " #" << i;
            }
        }
    }
}

TEST(QtDialogWindow, RoundTripsUserChangesAndWhatTheProcedureSets) {
    ScriptedProcedure procedure;
    procedure.onInit = [](DialogState& d) {
        d.Find(1006)->checked = true;
        d.Find(1010)->choices = {"A", "B", "C"};
        d.Find(1010)->selection = 1;
        d.Find(1011)->enabled = false;
    };
    procedure.onCommand = [](DialogState& d, int id) {
        // Unticking the first row greys its list, as the hotkey dialog's rule does.
        if (id == 1006) d.Find(1010)->enabled = d.Find(1006)->checked;
    };
    DialogWindow window(HotkeyDialogTemplate(UiTexts()), procedure, nullptr);
    window.Start();
    window.show();
    auto* box = qobject_cast<QCheckBox*>(window.widgetFor(1006));
    auto* list = qobject_cast<QComboBox*>(window.widgetFor(1010));
    ASSERT_TRUE(box && list);
    EXPECT_TRUE(box->isChecked());
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(2), "C");
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_FALSE(window.widgetFor(1011)->isEnabled());

    // The click unticks the box, the procedure runs and disables the list, and the widget follows
    // before click() returns.
    box->click();
    EXPECT_FALSE(list->isEnabled());
    box->click();
    EXPECT_TRUE(list->isEnabled());
    list->setCurrentIndex(2);
    // Setting the index from code does not make Qt emit activated, which stands for a choice by
    // the user, so the test emits it by hand.
    emit list->activated(2);
    // Two clicks and one choice make three calls. Filling the widgets from the state and moving
    // the index from code must not be reported as user actions.
    ASSERT_EQ(procedure.calls.size(), 3u);
    EXPECT_EQ(procedure.calls[0].id, 1006);
    EXPECT_EQ(procedure.calls[0].event, ControlEvent::Clicked);
    EXPECT_FALSE(procedure.calls[0].checked);
    EXPECT_TRUE(procedure.calls[1].checked);
    EXPECT_EQ(procedure.calls[2].id, 1010);
    EXPECT_EQ(procedure.calls[2].event, ControlEvent::SelectionChanged);
    EXPECT_EQ(procedure.calls[2].selection, 2);
    EXPECT_EQ(window.state().Find(1010)->selection, 2);
}

TEST(QtDialogWindow, EnterEscAndTheCloseBoxReachTheProcedureWhichEndsTheDialog) {
    struct Case {
        const char* name;
        std::function<void(DialogWindow&)> act;
        int id;
    } cases[] = {
        {"enter",
         [](DialogWindow& w) {
             // sendEvent delivers the key before it returns, so the outcome can be checked at
             // once.
             QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
             QApplication::sendEvent(&w, &key);
         },
         kIdOk},
        {"escape",
         [](DialogWindow& w) {
             QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&w, &key);
         },
         kIdCancel},
        {"close box", [](DialogWindow& w) { w.close(); }, kIdCancel},
        {"cancel button",
         [](DialogWindow& w) { static_cast<QPushButton*>(w.widgetFor(kIdCancel))->click(); },
         kIdCancel},
    };
    for (const Case& c : cases) {
        // Each action is tried with a procedure that ends the dialog and with one that ignores the
        // command; in the second case the window must stay open, even after close().
        for (bool ends : {false, true}) {
            ScriptedProcedure procedure;
            procedure.onCommand = [ends](DialogState& d, int id) {
                // The 100 added shows that the result comes from End and not from the id of the
                // command.
                if (ends) d.End(id + 100);
            };
            DialogWindow window(HotkeyDialogTemplate(UiTexts()), procedure, nullptr);
            window.Start();
            window.show();
            c.act(window);
            // Exactly one call: the closing that follows End must not be reported as another
            // cancel.
            ASSERT_EQ(procedure.calls.size(), 1u) << c.name;
            EXPECT_EQ(procedure.calls[0].id, c.id) << c.name;
            EXPECT_EQ(window.isVisible(), !ends) << c.name;
            if (ends) EXPECT_EQ(window.result(), c.id + 100) << c.name;
        }
    }
}

TEST(QtDialogWindow, LinksReportThePointerAndShowColoursUnderlineAndElision) {
    ScriptedProcedure procedure;
    const std::string url =
        "https://example.org/a/very/long/path/that/cannot/fit/in/the/"
        "link/control/of/the/dialog/index.html";
    procedure.onInit = [&](DialogState& d) {
        // Find returns a pointer into the state, so writing through the reference is enough to
        // change the control.
        ControlState& link = *d.Find(kSkinInfoHomePage);
        link.text = url;
        link.elision = TextElision::Path;
        link.textColour = 224;  // red
        link.underline = true;
        link.handCursor = true;
        d.Find(kSkinInfoDescription)->backgroundColour = 0xffffff;
        d.Find(kSkinInfoDescription)->text = "line one\nline two";
    };
    procedure.onResize = [](DialogState& d) {
        ControlState& link = *d.Find(kSkinInfoHomePage);
        // Keeps the link's right edge 4 pixels inside the client area whenever the size changes.
        link.rect.right = d.clientSize.width - 4;
    };
    DialogWindow window(SkinInfoDialogTemplate(UiTexts()), procedure, nullptr);
    window.Start();
    window.show();
    auto* link = qobject_cast<LinkLabel*>(window.widgetFor(kSkinInfoHomePage));
    ASSERT_TRUE(link);
    // 224 comes out as red, so the lowest byte of the state's colour is red, whereas in Qt's own
    // QRgb it is blue.
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(224, 0, 0));
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    const QString shortened = link->text();
    // U+2026 is the single ellipsis character, which stands in for the part of the path left out.
    EXPECT_TRUE(shortened.contains(QChar(0x2026))) << shortened.toStdString();
    EXPECT_LE(QFontMetrics(link->font()).horizontalAdvance(shortened), link->width());
    auto* text = qobject_cast<QPlainTextEdit*>(window.widgetFor(kSkinInfoDescription));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->toPlainText(), "line one\nline two");
    EXPECT_EQ(text->palette().color(QPalette::Base), QColor(255, 255, 255));

    // The signals are emitted by hand, so the test does not depend on where the pointer really is.
    emit link->pointerOver(true);
    emit link->pointerOver(false);
    const std::vector<std::pair<int, bool>> pointer = {{kSkinInfoHomePage, true},
                                                       {kSkinInfoHomePage, false}};
    EXPECT_EQ(procedure.pointer, pointer);

    window.resize(window.width() + 300, window.height() + 30);
    ASSERT_FALSE(procedure.sizes.empty());
    EXPECT_EQ(procedure.sizes.back().width, window.width());
    EXPECT_EQ(procedure.sizes.back().height, window.height());
    // QRect::right() is the last column inside, hence the 1 added before comparing with the edge
    // set in onResize.
    EXPECT_EQ(link->geometry().right() + 1, window.width() - 4);
    // Wider, it shows more of the address.
    EXPECT_GT(link->text().size(), shortened.size());
}

TEST(QtDialogWindow, AboutDialogShowsItsIconAndLinkAndOpensTheAddressOnAClick) {
    test::FakeShell shell;
    AboutDialog about(shell);
    DialogWindow window(AboutDialogTemplate(UiTexts()), about, nullptr);
    window.Start();
    window.show();
    QLabel* icon = nullptr;
    // Looks the icon up by its kind in the template, whose order matches widgetAt. The pointer
    // stays null if there is no icon or its widget is not a QLabel.
    for (size_t i = 0; i < AboutDialogTemplate(UiTexts()).controls.size(); ++i) {
        if (AboutDialogTemplate(UiTexts()).controls[i].kind == ControlKind::Icon) {
            icon = qobject_cast<QLabel*>(window.widgetAt(i));
        }
    }
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(icon->size(), QSize(32, 32));
    auto* link = qobject_cast<LinkLabel*>(window.widgetFor(kAboutLink));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->text().toStdString(), kProjectAddress);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 224));
    // The underline is absent until the pointer is over the link, when the colour changes from
    // blue to red as well.
    EXPECT_FALSE(link->font().underline());
    emit link->pointerOver(true);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(224, 0, 0));
    EXPECT_TRUE(link->font().underline());
    emit link->clicked(false);
    // The click goes through the procedure to the shell, which records the address once; the
    // dialog then closes with the link's id as its result.
    EXPECT_EQ(shell.opened, std::vector<std::string>{std::string(kProjectAddress)});
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), kAboutLink);
}

}  // namespace
}  // namespace ostrel
