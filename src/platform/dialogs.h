#pragma once
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/surface.h"

namespace ostrel {

// Id of a control that nobody addresses (labels, frames).
constexpr int kNoControlId = -1;
// The ids that Enter and Esc (or the close box) send.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

enum class ControlKind {
    GroupBox,      // frame whose text is its title
    CheckBox,      // ticks and unticks itself when clicked
    DropDownList,  // pick one of its choices, no typing
    PushButton,
    DefaultPushButton,  // the button Enter presses
    Icon,               // shows the control's image
    Text,               // left-aligned static text
    Link,               // left-aligned static text that reports clicks
    TextBox,            // multi-line, read-only, bordered, vertical scroll bar, keeps Enter
};

// A control as laid out in a dialog template: position and size in dialog units,
// relative to the dialog's client area.
struct DialogControl {
    int id = kNoControlId;
    ControlKind kind = ControlKind::Text;
    Point at;
    Size size;
    std::string text;
};

enum class DialogFrame { Fixed, Resizable };

struct DialogTemplate {
    int resourceId = 0;
    std::string caption;
    std::string fontFace;
    int fontPoints = 9;
    Size size;  // client area, dialog units
    DialogFrame frame = DialogFrame::Fixed;
    std::vector<DialogControl> controls;
};

// How a Text or Link control fits a text that is wider than itself.
enum class TextElision { None, Path };

// What the dialog procedure sees and changes of one control. The runner fills it
// from the template before Init, reads the user's changes back into it before each
// call and shows whatever the procedure left in it. Colours are colour values
// (red + green * 256 + blue * 65536), -1 for the platform's own.
struct ControlState {
    int id = kNoControlId;
    ControlKind kind = ControlKind::Text;
    Rect rect;  // pixels, in the dialog's client area
    std::string text;
    bool enabled = true;
    bool checked = false;
    std::vector<std::string> choices;
    int selection = -1;
    int textColour = -1;
    int backgroundColour = -1;
    bool underline = false;
    bool handCursor = false;
    TextElision elision = TextElision::None;
    Surface image;
};

struct DialogState {
    std::vector<ControlState> controls;
    Size clientSize;       // pixels, as it is now
    bool centred = false;  // place over the owner inside the work area when shown
    Surface windowIcon;    // small caption icon; empty keeps the platform's
    bool ended = false;
    int result = 0;

    // The first control with this id, or none.
    ControlState* Find(int id);
    const ControlState* Find(int id) const;
    // Closes the dialog once the current call returns; RunModal gives `code`.
    void End(int code);
};

enum class ControlEvent { Clicked, DoubleClicked, SelectionChanged };

// The behaviour of one dialog, written against DialogState only so that it runs
// the same under every platform and under the fakes.
class DialogProcedure {
public:
    virtual ~DialogProcedure() = default;
    virtual void Init(DialogState& dialog) = 0;
    // A control was used; check boxes have already toggled, lists already moved.
    // Enter arrives as kIdOk (or the default button's id), Esc and the close box
    // as kIdCancel.
    virtual void Command(DialogState& dialog, int controlId, ControlEvent event) = 0;
    // clientSize has changed.
    virtual void Resized(DialogState& dialog) { (void)dialog; }
    // The pointer went onto (true) or off (false) a Link control.
    virtual void PointerOver(DialogState& dialog, int controlId, bool over) {
        (void)dialog, (void)controlId, (void)over;
    }
};

enum class MessageIcon { Information, Warning, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Failed, Ok, Yes, No };

struct MessageRequest {
    std::string caption;
    std::string text;  // '\n' breaks lines
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
    // Centre over the program's window (or the screen while it is hidden), kept
    // inside the work area; otherwise where the platform puts message boxes.
    bool centreOverOwner = false;
};

// Modal dialogs and message boxes over the program's window. While one is open the
// program's window is disabled, so hotkeys and tray clicks are ignored, while timers
// and posted commands keep running.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Runs the dialog until its procedure ends it and returns the procedure's code,
    // or -1 when the dialog could not be made.
    virtual int RunModal(const DialogTemplate& dialog, DialogProcedure& procedure) = 0;
    virtual MessageAnswer ShowMessage(const MessageRequest& message) = 0;
};

}  // namespace ostrel
