#pragma once
// Focus order of the entry screens (Enter moves to the next input in tab order), the input-method switch
// of the grids and the small focus helpers.
//
// Tab index: a control's "TabIndex" property (SetTabIndex) when the screen gives one, else its place among
// the form's inputs in the focus chain (QWidget::setTabOrder). Tab stop: the focus policy takes Tab.
// Inputs: QLineEdit, QTextEdit and QPlainTextEdit (text boxes, multi-line), QComboBox, QCheckBox,
// QRadioButton, QAbstractSpinBox (number inputs) and QTableView (the grid).
#include <QPointer>
#include <QWidget>
#include <vector>

namespace doza {

void SetTabIndex(QWidget *control, int tabIndex);
// -1 when the control is no input of the form.
int TabIndexOf(const QWidget *form, const QWidget *control);

class clsFocus {
public:
    clsFocus() = default;
    ~clsFocus();
    clsFocus(const clsFocus &) = delete;
    clsFocus &operator=(const clsFocus &) = delete;

    // Rebuilds the list from the form's inputs with a tab stop; current index -1.
    void SetControls(QWidget *form);
    void ClearControl();
    // Focuses the first usable control; a grid gets its first cell activated.
    void FirstControls();
    void LastControls();
    // The next usable control after the given one (the first one after the last slot), without focusing.
    // Null for a grid unless grid is true.
    QWidget *GetNextControl(QWidget *control, bool grid);
    // Enter in an input: the next usable (enabled, tab stop, visible) control gets the focus, wrapping
    // round; a grid with grid true first moves to its next visible cell. A multi-line box keeps Enter.
    void NextControls(QWidget *control, bool grid);
    // The nearest usable control before the given one, or from the first slot the last usable control.
    void PrevControls(QWidget *control, bool grid);
    QWidget *CurrentControl() const;
    // Unchanged when the control is not in the list.
    void SetCurrentControl(QWidget *control);

    int ControlCount() const { return static_cast<int>(m_controls.size()); }

private:
    int slotOf(const QWidget *control) const;
    bool usable(int slot, bool needVisible) const;
    bool focusSlot(int slot);

    QPointer<QWidget> m_form;
    std::vector<QPointer<QWidget>> m_controls;
    int m_current = -1;
};

// The input-method switch of one window. Here the input method is the widget's own: closing it clears
// Qt::WA_InputMethodEnabled, so keys reach the widget directly; opening sets it again. As an input context the
// switch holds for the widgets inside the window too (a grid's cell editor, made when editing starts): one that
// takes the focus gets the window's state. Closed, it opens again as a closed input method does, by the user's
// key (半角/全角), for the window and what is inside it, until the screen closes it again.
class ClsIME {
public:
    ClsIME() = default;
    ~ClsIME();
    ClsIME(const ClsIME &) = delete;
    ClsIME &operator=(const ClsIME &) = delete;

    // False for no window.
    bool SetContext(QWidget *window);
    // False once released, without a window, or when the window is gone.
    bool SetIMEMode(bool open);
    // Gives the window back once; true when released or already released, false when never taken.
    bool ReleaseContext();
    // From now on, and for a window taken later, closes the input method whenever the focus enters the window
    // from outside it (the grid's GotFocus); a move between a grid and its own cell editor leaves it as it is.
    void CloseWhenEntered();

private:
    class OpenKey;
    void watch();

    QPointer<QWidget> m_window;
    QPointer<OpenKey> m_openKey;
    QMetaObject::Connection m_focusWatch;
    bool m_closeWhenEntered = false;
    bool m_taken = false;
    bool m_released = false;
};

// Gives the window again the state its switch last set (a grid view after Qt changed it at a move of the cursor).
void RestoreInputMethodState(QWidget *window);

// Gives the control the focus as Tab gives it (a form: activates it) and scrolls it into view; a hidden or
// disabled control is ignored.
void SetFocusSafe(QWidget *control);
// Scrolls every scroll area the control lies in, the innermost first, so that the control is seen: keys typed
// after a move of the focus never land in an input out of sight.
void ShowInScrollAreas(QWidget *control);
// Focus to the first, then to the second.
void SetFocusPair(QWidget *first, QWidget *second);
// The input method off whenever the focus enters `area` from outside it, for `area` and what is inside it (a
// grid's cell editor), for as long as `area` lives.
void KeepInputMethodOffWithin(QWidget *area);
// No spin buttons on the form's number inputs.
void DisableSpinButtons(QWidget *form);
// Puts every text input, number input and combo box with a tab stop into the array at its tab index;
// the caller sizes the array, indexes beyond it are left out.
void CollectControlsByTab(QWidget *form, std::vector<QWidget *> &array);
// Alt+Down to the focused control, handled before returning: drops down a combo box or a grid's combo cell.
void DropDownCombo(QWidget *caller);
// The control's text in full-width characters, the caret left at the same position.
void Ctl_TextToWide(QWidget *control);

} // namespace doza
