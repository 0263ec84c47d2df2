#pragma once
#include <QDialog>
#include <QLabel>
#include <QRect>
#include <vector>

#include "platform/dialog_units.h"
#include "platform/dialogs.h"

class QComboBox;

namespace ostrel {

// A static text that tells when the pointer comes and goes and when it is clicked.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void pointerOver(bool over);
    void clicked(bool doubleClick);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A check box or button whose mnemonic clicks it at once, as dialog controls do,
// instead of Qt's animated click that lands a tenth of a second later.
template <typename Button>
class MnemonicButton : public Button {
public:
    using Button::Button;

protected:
    bool event(QEvent* event) override;
};

// A QDialog built from a dialog template. Controls sit at their template rectangles
// scaled by the dialog font's base units; every user action is read back into the
// DialogState, handed to the procedure, and what the procedure left is shown.
class DialogWindow : public QDialog {
    Q_OBJECT
public:
    // `owner` (may be null) is the window the dialog is centred over.
    DialogWindow(const DialogTemplate& dialog, DialogProcedure& procedure, QWidget* owner);

    // Runs the procedure's Init and shows its result on the widgets.
    void Start();
    const DialogState& state() const { return state_; }
    DialogBaseUnits units() const { return units_; }
    // The widget of the first control with this id, or null.
    QWidget* widgetFor(int id) const;
    // The widget of the template's control at this position.
    QWidget* widgetAt(size_t index) const { return widgets_.at(index); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    QWidget* MakeWidget(const ControlState& control);
    void Send(int id, ControlEvent event);
    void ReadBack();
    void Apply();
    void ApplyControl(size_t index);
    void ApplyColours(QWidget* widget, const ControlState& want);
    QRect WidgetGeometry(QWidget* widget, const ControlState& want) const;
    static void ApplyLabelText(QLabel* label, const ControlState& want);
    static void ApplyChoices(QComboBox* list, const ControlState& have, const ControlState& want,
                             bool first);

    DialogProcedure& procedure_;
    QWidget* owner_;
    DialogBaseUnits units_;
    DialogState state_;
    std::vector<QWidget*> widgets_;    // by control index
    std::vector<ControlState> shown_;  // what the widgets show now
    std::vector<bool> applied_;        // shown_ holds something yet
    bool started_ = false;
    bool centredOnce_ = false;
};

}  // namespace ostrel
