#pragma once
// What a command, a close or a click beside a grid does first: the text still in an open cell editor (or a spin
// box being typed) goes in as leaving it would put it, so what the user typed last is never lost or left out.
class QEvent;
class QObject;
class QWidget;

namespace doza {

// A view that ends its own editors (its frozen parts included): its views beneath are left to it.
class EditorEndingView {
public:
    // Ends the open cell editor into its cell through the cell's own rules; false when none was open.
    virtual bool EndEdit() = 0;

protected:
    ~EditorEndingView() = default;
};

// Ends every open cell editor of the item views inside `root` (root included) and takes the text of a spin or
// date box being typed there; true when an editor was open.
bool EndOpenEditors(QWidget *root);

// Called by the application's dispatch before the event reaches its receiver: a close ends the editors of the
// window it closes; a press of a button, a menu, a tab or another list, a menu's command chosen by the keyboard and a
// shortcut outside a grid end those of the window they act on.
void EndOpenEditorsBefore(QObject *receiver, const QEvent &event);

} // namespace doza
