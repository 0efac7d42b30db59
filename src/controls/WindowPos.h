#pragma once
// Where each screen was left: position, size and window state in "WindowPos.ini" of the program folder,
// one section per form (the form's objectName unless the caller names one), values in twips. A form in
// the main window's MDI area is placed through its MDI frame and kept inside that area; a top-level form
// is kept inside the available area of its screen.
#include <QString>

class QSplitter;
class QWidget;

namespace doza {

// "WindowPos.ini" in the program folder.
QString WindowPosFile();

// A form counts as resizable (VB border styles 2 and 5) unless its size is fixed.
bool IsSizableForm(const QWidget *form);

// Stores "FormTop", "FormLeft", for a resizable form "FormWidth" and "FormHeight", and "FormState".
void SaveFormPosition(QWidget *form, const QString &section = QString());
// Takes back what SaveFormPosition stored. sizeFlag -1 applies the stored size; maximiseFlag -1 opens the
// form maximised; the fourth flag has no effect. A form with nothing stored is centred.
void RestoreFormPosition(QWidget *form, const QString &section = QString(), int sizeFlag = -1, int unused = 0,
                         int maximiseFlag = 0);

// The size of a splitter's pane (kind 2: one pane) under "SptPanesWidth:<splitter name>:<pane>".
void SaveSplitterWidth(QWidget *form, QSplitter *splitter, int kind, int pane, const QString &section = QString());
// Sets the pane's size when a value is stored.
void RestoreSplitterWidth(QWidget *form, QSplitter *splitter, int kind, int pane, const QString &section = QString());

} // namespace doza
