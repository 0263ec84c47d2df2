/*
 * Builds Qt widgets from a dialog template and keeps them in step with a DialogState that a
 * DialogProcedure edits. User actions follow one path: the widgets' values are read into the
 * state, the procedure is called with it, and the differences are written back to the widgets.
 * shown_ remembers what each widget displays, so unchanged properties aren't set again. The
 * state's controls, widgets_, shown_ and applied_ share one index, so the order and number of
 * controls must stay as built. Start has to run before events reach the procedure, and once the
 * state has ended they no longer do.
 */
#include "platform/qt/qt_dialog_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcutEvent>
#include <algorithm>

#include "platform/qt/qt_surface_image.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window_centring.h"

namespace ostrel {

namespace {

// The constructor measures these 52 letters in the dialog font; their total width and the font
// height give the base units that scale the template.
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Red sits in the lowest byte, then green, then blue: 0x0000ff is red and 0xff0000 is blue.
// Negative values mean "no colour" and must be filtered out before the call, as ApplyColours does.
QColor FromColourValue(int value) {
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

// Goes through width and height because QRect's own right and bottom lie one pixel inside the
// edge, so passing the edges as corners would make it a pixel too large.
QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

// Both kinds are made as QLabel or a subclass of it in MakeWidget, which is what makes the
// static_cast to QLabel in ApplyControl valid.
bool IsTextKind(ControlKind kind) { return kind == ControlKind::Text || kind == ControlKind::Link; }

// The sizes are compared as well as the pixels, since a 2x3 and a 3x2 image can hold the same
// pixel sequence. Checking them first also avoids the long comparison when they differ.
bool SameImage(const Surface& a, const Surface& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

}  // namespace

void LinkLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    emit pointerOver(true);
}

void LinkLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    emit pointerOver(false);
}

// Static controls report a click when the button goes down.
void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit clicked(false);
        return;
    }
    QLabel::mousePressEvent(event);
}

// Qt delivers the second press of a double click here instead of to mousePressEvent, so a double
// click reports clicked(false) first and clicked(true) after it.
void LinkLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit clicked(true);
        return;
    }
    QLabel::mouseDoubleClickEvent(event);
}

template <typename Button>
bool MnemonicButton<Button>::event(QEvent* event) {
    // A mnemonic shared by several widgets arrives as ambiguous and is left to Qt, so it clicks
    // nothing here.
    if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        return Button::event(event);
    }
    // Focus moves before the click, so the button already has it when the click's handlers run.
    if (this->focusPolicy() & Qt::TabFocus) this->setFocus(Qt::ShortcutFocusReason);
    this->click();
    return true;
}

// The template's event() is defined in this source file, so the two versions in use have to be
// instantiated here for other files to link against them.
template class MnemonicButton<QCheckBox>;
template class MnemonicButton<QPushButton>;

// The order matters: the font gives the base units, these give the state its pixel rectangles, and
// the state gives the widgets. The Qt parent is null and the owner is kept just for centring. The
// procedure is held by reference and must outlive the window.
DialogWindow::DialogWindow(const DialogTemplate& dialog, DialogProcedure& procedure, QWidget* owner)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      procedure_(procedure),
      owner_(owner) {
    setWindowTitle(ToQString(dialog.caption));
    QFont font(ToQString(dialog.fontFace));
    font.setPointSize(dialog.fontPoints);
    setFont(font);
    const QFontMetrics metrics(font);
    units_ = BaseUnitsFromFont(metrics.horizontalAdvance(QString::fromLatin1(kLetters)),
                               metrics.height());
    state_ = MakeDialogState(dialog, units_);
    for (const ControlState& control : state_.controls) widgets_.push_back(MakeWidget(control));
    shown_.resize(state_.controls.size());
    // False forces the first Apply to write each property, even one that happens to equal the
    // default value in shown_.
    applied_.assign(state_.controls.size(), false);
    if (dialog.frame == DialogFrame::Fixed) {
        setFixedSize(state_.clientSize.width, state_.clientSize.height);
    } else {
        resize(state_.clientSize.width, state_.clientSize.height);
    }
}

QWidget* DialogWindow::MakeWidget(const ControlState& control) {
    // Copied so that the lambdas below capture a plain number and not a reference to the control.
    const int id = control.id;
    switch (control.kind) {
        case ControlKind::GroupBox: {
            if (!control.text.empty()) return new QGroupBox(ToQString(control.text), this);
            auto* frame = new QFrame(this);
            frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
            return frame;
        }
        case ControlKind::CheckBox: {
            auto* box = new MnemonicButton<QCheckBox>(ToQString(control.text), this);
            // Opaque, so a check box laid over a frame line serves as its title.
            box->setAutoFillBackground(true);
            // clicked comes from the user or click(), not from setChecked, so Apply can write the
            // box without setting off another Send.
            connect(box, &QCheckBox::clicked, this,
                    [this, id] { Send(id, ControlEvent::Clicked); });
            return box;
        }
        case ControlKind::DropDownList: {
            auto* list = new QComboBox(this);
            list->setEditable(false);
            // activated is emitted for a user's choice and not for setCurrentIndex, so filling the
            // list in ApplyChoices does not call the procedure again.
            connect(list, &QComboBox::activated, this,
                    [this, id] { Send(id, ControlEvent::SelectionChanged); });
            return list;
        }
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton: {
            auto* button = new MnemonicButton<QPushButton>(ToQString(control.text), this);
            button->setAutoDefault(true);
            button->setDefault(control.kind == ControlKind::DefaultPushButton);
            connect(button, &QPushButton::clicked, this,
                    [this, id] { Send(id, ControlEvent::Clicked); });
            return button;
        }
        case ControlKind::Link: {
            auto* link = new LinkLabel(this);
            link->setTextFormat(Qt::PlainText);
            link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            connect(link, &LinkLabel::pointerOver, this, [this, id](bool over) {
                // The same sequence as Send, but ending in PointerOver, because hovering is not a
                // command.
                if (!started_ || state_.ended) return;
                ReadBack();
                procedure_.PointerOver(state_, id, over);
                Apply();
            });
            connect(link, &LinkLabel::clicked, this, [this, id](bool doubleClick) {
                Send(id, doubleClick ? ControlEvent::DoubleClicked : ControlEvent::Clicked);
            });
            return link;
        }
        case ControlKind::TextBox: {
            auto* box = new QPlainTextEdit(this);
            box->setReadOnly(true);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            return box;
        }
        case ControlKind::Icon:
        case ControlKind::Text: {
            auto* label = new QLabel(this);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
    }
    return new QWidget(this);
}

// Init works on the state alone, with started_ still false so that widget events cannot reach the
// procedure before it is done. If Init ends the dialog, the window is not visible yet and Apply
// does not call done; the caller has to check state().ended before exec.
void DialogWindow::Start() {
    procedure_.Init(state_);
    started_ = true;
    Apply();
}

QWidget* DialogWindow::widgetFor(int id) const {
    for (size_t i = 0; i < state_.controls.size(); ++i) {
        if (state_.controls[i].id == id) return widgets_[i];
    }
    return nullptr;
}

void DialogWindow::ReadBack() {
    for (size_t i = 0; i < state_.controls.size(); ++i) {
        ControlState& control = state_.controls[i];
        if (auto* box = qobject_cast<QCheckBox*>(widgets_[i])) {
            // Both copies are updated because the user has already changed the widget. Say a box
            // is ticked and the procedure unticks it: shown_ holds true, the state false, and
            // Apply resets the box. Had shown_ kept its old false, the two would match and the box
            // would stay ticked.
            control.checked = shown_[i].checked = box->isChecked();
        } else if (auto* list = qobject_cast<QComboBox*>(widgets_[i])) {
            control.selection = shown_[i].selection = list->currentIndex();
        }
    }
}

void DialogWindow::Send(int id, ControlEvent event) {
    if (!started_ || state_.ended) return;
    ReadBack();
    procedure_.Command(state_, id, event);
    Apply();
}

void DialogWindow::Apply() {
    for (size_t i = 0; i < state_.controls.size(); ++i) ApplyControl(i);
    if (!state_.windowIcon.empty()) {
        setWindowIcon(QIcon(QPixmap::fromImage(SurfaceToQImage(state_.windowIcon))));
        // Emptied once used, so the icon is set again only when the procedure supplies a new one.
        state_.windowIcon = Surface();
    }
    // done() closes a running exec() with the procedure's result; before the window is shown there
    // is nothing to close.
    if (state_.ended && isVisible()) done(state_.result);
}

void DialogWindow::ApplyControl(size_t index) {
    const ControlState& want = state_.controls[index];
    ControlState& have = shown_[index];
    QWidget* widget = widgets_[index];
    const bool first = !applied_[index];
    applied_[index] = true;

    if (first || have.enabled != want.enabled) widget->setEnabled(want.enabled);
    if (first || have.handCursor != want.handCursor) {
        if (want.handCursor) {
            widget->setCursor(Qt::PointingHandCursor);
        } else {
            widget->unsetCursor();
        }
    }
    // ApplyColours starts from the dialog's palette each time, so a colour that returns to a
    // negative value falls back to the dialog's own.
    if (first || have.textColour != want.textColour ||
        have.backgroundColour != want.backgroundColour) {
        ApplyColours(widget, want);
    }
    // The font is set before the label text further down, because eliding measures with the
    // label's current font.
    const bool fontChanged = first || have.underline != want.underline;
    if (fontChanged) {
        QFont underlined = font();
        underlined.setUnderline(want.underline);
        widget->setFont(underlined);
    }
    const bool imageChanged = first || !SameImage(have.image, want.image);
    // A new image counts as a move, since an icon control takes its size from the image.
    const bool moved = first || imageChanged || have.rect.left != want.rect.left ||
                       have.rect.top != want.rect.top || have.rect.right != want.rect.right ||
                       have.rect.bottom != want.rect.bottom;
    if (moved) widget->setGeometry(WidgetGeometry(widget, want));
    if (IsTextKind(want.kind)) {
        // A move or font change also rewrites the text, because where a path is shortened depends
        // on the width and the font.
        if (moved || fontChanged || have.text != want.text || have.elision != want.elision) {
            ApplyLabelText(static_cast<QLabel*>(widget), want);
        }
    } else if (want.kind == ControlKind::TextBox) {
        if (first || have.text != want.text) {
            static_cast<QPlainTextEdit*>(widget)->setPlainText(ToQString(want.text));
        }
    } else if (want.kind == ControlKind::Icon) {
        if (imageChanged) {
            static_cast<QLabel*>(widget)->setPixmap(
                QPixmap::fromImage(SurfaceToQImage(want.image)));
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (first || have.text != want.text) button->setText(ToQString(want.text));
        if (first || have.checked != want.checked) button->setChecked(want.checked);
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        ApplyChoices(list, have, want, first);
    }
    // From here on shown_ matches the widget, which the next comparison relies on.
    have = want;
}

void DialogWindow::ApplyColours(QWidget* widget, const ControlState& want) {
    QPalette colours = palette();
    if (want.textColour >= 0) {
        colours.setColor(QPalette::WindowText, FromColourValue(want.textColour));
    }
    if (want.backgroundColour >= 0) {
        colours.setColor(QPalette::Base, FromColourValue(want.backgroundColour));
    }
    widget->setPalette(colours);
}

QRect DialogWindow::WidgetGeometry(QWidget* widget, const ControlState& want) const {
    QRect geometry = ToQRect(want.rect);
    if (want.kind == ControlKind::GroupBox && want.text.empty()) {
        // Without a title the frame line runs where a title's middle would be.
        geometry.setTop(geometry.top() + QFontMetrics(font()).height() / 2);
    } else if (want.kind == ControlKind::DropDownList) {
        // The template height is that of the opened list; the field is one line.
        auto* list = static_cast<QComboBox*>(widget);
        // With a template height of 100, a field of 24 and lines of 16, the widget is 24 high and
        // the opened list shows (100 - 24) / 16 = 4 items. A template height below the field's
        // gives a lower field and still one visible item.
        const int field = list->sizeHint().height();
        geometry.setHeight(std::min(field, std::max(geometry.height(), 1)));
        const int line = std::max(1, QFontMetrics(font()).height());
        list->setMaxVisibleItems(std::max(1, (want.rect.height() - field) / line));
    } else if (want.kind == ControlKind::Icon && !want.image.empty()) {
        // Icon controls take the size of their icon.
        geometry.setSize(QSize(want.image.width, want.image.height));
    }
    return geometry;
}

void DialogWindow::ApplyLabelText(QLabel* label, const ControlState& want) {
    const QString text = ToQString(want.text);
    if (want.elision == TextElision::Path) {
        // Only the label gets the shortened path; the state keeps the full text, so a wider
        // rectangle can show more of it later.
        label->setText(
            QFontMetrics(label->font()).elidedText(text, Qt::ElideMiddle, want.rect.width()));
    } else {
        label->setText(text);
    }
}

void DialogWindow::ApplyChoices(QComboBox* list, const ControlState& have, const ControlState& want,
                                bool first) {
    // Refilling the list disturbs its current index, so the selection is set again after that even
    // if it did not change.
    bool reselect = first || have.selection != want.selection;
    if (first || have.choices != want.choices) {
        list->clear();
        for (const std::string& choice : want.choices) list->addItem(ToQString(choice));
        reselect = true;
    }
    if (reselect) list->setCurrentIndex(want.selection);
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (!started_ || state_.ended) return;
    const Size now{width(), height()};
    // Skips sizes the state already has, such as the one given by the template, so Resized is
    // called for real changes only.
    if (now.width == state_.clientSize.width && now.height == state_.clientSize.height) return;
    ReadBack();
    // Set before the call so that the procedure lays out its controls for the new size.
    state_.clientSize = now;
    procedure_.Resized(state_);
    Apply();
}

void DialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (state_.centred && !centredOnce_) {
        // Centring happens on the first showing only; a window the user has moved is not pulled
        // back if it is shown again.
        centredOnce_ = true;
        CentreOverOwner(*this, owner_);
    }
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        // Esc takes this way too: QDialog turns it into reject(), which asks the procedure instead
        // of closing the window.
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    // A text box that keeps Enter swallows it; a focused button takes it itself.
    if (qobject_cast<QPlainTextEdit*>(focusWidget())) return;
    // Without a default button in the template, Enter counts as a click on kIdOk, even if no
    // control has that id.
    int id = kIdOk;
    for (const ControlState& control : state_.controls) {
        if (control.kind == ControlKind::DefaultPushButton) {
            id = control.id;
            break;
        }
    }
    Send(id, ControlEvent::Clicked);
}

// Esc and the close box.
void DialogWindow::reject() { Send(kIdCancel, ControlEvent::Clicked); }

}  // namespace ostrel
