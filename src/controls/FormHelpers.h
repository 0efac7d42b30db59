#pragma once
// The collection of loaded forms and the small helpers the screens use on forms.
//
// A form is a screen or dialog widget known by its name (its objectName, the class name of the screen).
// Every screen registers itself when it is built; it leaves the collection when it is unloaded or
// destroyed. Unloading closes the form (its MDI frame, when it has one) and takes it out of the
// collection; whether the widget is then deleted is its owner's choice (Qt::WA_DeleteOnClose).
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <functional>

class QAbstractScrollArea;
class QWidget;

class QCloseEvent;
class QDialog;

class QColor;

namespace doza {

// Adds the form under the name (set as its objectName) at the end of the collection. Registering a form
// that is already loaded only renames it.
void RegisterLoadedForm(QWidget *form, const QString &name);
// Takes the form out of the collection without closing it (a window kept hidden for its next use).
void ForgetLoadedForm(QWidget *form);
// The loaded forms in the order of loading.
QList<QWidget *> LoadedForms();
// Unloads every loaded form (tests, shutdown).
void UnloadAllForms();

// Builds a new instance of a form by name; later screens fill the map.
using FormFactory = std::function<QWidget *()>;
void RegisterFormFactory(const QString &name, FormFactory factory);
// True when a form of that name (regardless of case) can be made.
bool HasFormFactory(const QString &name);
// Forgets every registered factory (tests).
void ResetFormFactories();

// Runs the form's invokable Disp: one whose parameters take the arguments (each converted to its parameter's
// type) or, failing that, one taking the whole list. False, and nothing run, when the form has neither.
// A form that is left shown as a window of its own is put in front and made active afterwards, as boxes of
// its opening give the focus back to the window they hung on.
bool InvokeDisp(QWidget *form, const QVariantList &arguments);
// The same for another invokable entry operation of the form (ShowSearch, …).
bool InvokeFormOperation(QWidget *form, const QByteArray &operation, const QVariantList &arguments);
// Opens a new instance of the named screen through its Disp with the arguments. False, and nothing left open,
// when no such screen is registered or it has no Disp that takes those arguments.
bool DispFormByName(const QString &formName, const QVariantList &arguments = {});

// The MDI frame of a form shown inside the main window, else the form itself.
QWidget *FormFrame(QWidget *form);

// Centres the form on its screen (its MDI area for an MDI child); a form larger than that area gets a
// negative left and top.
void CenterFormOnScreen(QWidget *form);
// A window not shown yet and never sized takes its layout's size when it shows: give it that size now, so
// that it is placed at the size it shows with.
void SizeUnshownWindowByLayout(QWidget *frame);
// A new loaded instance of the named form (names match without regard to case), made with
// Qt::WA_DeleteOnClose. Tells the user and returns null when it cannot be made.
QWidget *NewFormInstance(const QString &formName);
// Closes the form and takes it out of the collection. A form that is not in the collection (already
// unloaded, or freed while the caller still held its pointer) is left alone: the pointer is never read.
void UnloadForm(QWidget *form);
// The same; a form already gone (null, as a cleared QPointer gives it) is ignored.
void UnloadFormSafe(QWidget *form);
// Unloads the loaded form that is this very form; nothing when it is not in the collection. Screens call
// it from their own close handling so that they leave the collection.
void UnloadFormByHwnd(QWidget *form);
// The end of a screen's close handling: unloaded, the close accepted, and its MDI frame closed with it.
void UnloadClosingForm(QWidget *form, QCloseEvent *event);

// Runs a modal form whose Disp reads its own results after the dialog ends: a form made to free itself on
// closing is freed once control is back in the event loop, not inside exec. Gives exec's result.
int ExecHeld(QDialog &dialog);

// Keeps a form made by NewFormInstance alive through its modal Disp, so that the caller can read what the
// form left behind (a modal dialog made with WA_DeleteOnClose frees itself when it ends); the end of the
// hold unloads and frees it. A form freed meanwhile by someone else is let go.
class FormHold {
public:
    explicit FormHold(QWidget *form);
    ~FormHold();
    FormHold(const FormHold &) = delete;
    FormHold &operator=(const FormHold &) = delete;
    QWidget *get() const;
    QWidget *operator->() const { return get(); }
    explicit operator bool() const { return !m_form.isNull(); }

private:
    QPointer<QWidget> m_form;
};
// The first loaded form of that name regardless of case; "frmListBox" only counts while it is visible.
QWidget *FindLoadedForm(const QString &formName);

// The background and text colours of a control (buttons fill and write with the button roles), for its
// enabled states only, so that a disabled control still looks disabled.
void SetEnabledColours(QWidget *w, const QColor &back, const QColor &text);
// A control that is hidden and shown again as the screen's record changes keeps its place in its layout, so
// the controls beside it do not shift under the mouse.
void KeepPlaceWhenHidden(QWidget *w);
// True when a loaded form has exactly that name (case counts).
bool IsFormLoaded(const QString &formName);
// Scrolls the container to the positions (twips), vertical first.
void SetScrollPosition(QAbstractScrollArea *container, double vertical, double horizontal);

} // namespace doza
