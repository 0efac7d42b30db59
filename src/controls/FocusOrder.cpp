/*
 * Moves the focus through a form's inputs in tab order and switches the input method for a window
 * and the widgets inside it. The order is a snapshot: clsFocus::SetControls puts each input with a
 * tab stop into the slot of its tab index, and the later moves work on those slots and on
 * m_current, so a form whose inputs change needs SetControls again. Moves that set the focus also
 * scroll the new control into view. The input-method state is kept as a property on the window,
 * where ClsIME, its key filter and RestoreInputMethodState read the same value. ClsIME must be
 * given a window by SetContext before SetIMEMode has an effect.
 */
#include "controls/FocusOrder.h"

#include <algorithm>
#include <memory>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QLayout>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableView>
#include <QTextEdit>

namespace doza {

namespace {

// An index stored under this dynamic property takes precedence over the control's place in the
// focus chain.
const char *const kTabIndexProperty = "TabIndex";

bool isGrid(const QWidget *w) {
    return qobject_cast<const QTableView *>(w) != nullptr;
}

bool isMultiLine(const QWidget *w) {
    return qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w);
}

// The kinds that take part in the focus order.
bool isInputKind(const QWidget *w) {
    return qobject_cast<const QLineEdit *>(w) || isMultiLine(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || isGrid(w);
}

// The editor inside a combo box, a spin box or a grid belongs to that control.
bool isPartOfAnotherInput(const QWidget *w, const QWidget *form) {
    // The walk stops below the form, so the form's own kind does not count. Item views that are no
    // grid, such as a list, own the editors inside them as well.
    for (const QWidget *p = w->parentWidget(); p && p != form; p = p->parentWidget())
        if (isInputKind(p) || qobject_cast<const QAbstractItemView *>(p))
            return true;
    return false;
}

// Strong and wheel focus contain the Tab bit too; a control that takes the focus by click alone
// has no tab stop.
bool hasTabStop(const QWidget *w) {
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

// The form's inputs in the order of its children.
QList<QWidget *> formInputs(const QWidget *form) {
    QList<QWidget *> out;
    if (!form)
        return out;
    for (QWidget *w : form->findChildren<QWidget *>())
        if (isInputKind(w) && !isPartOfAnotherInput(w, form))
            out.append(w);
    return out;
}

// The form's inputs in focus-chain order.
QList<QWidget *> focusChainInputs(const QWidget *form) {
    QList<QWidget *> out;
    if (!form)
        return out;
    QWidget *w = form->nextInFocusChain();
    // The chain is a ring that leads back to the form and can pass through widgets outside it,
    // hence the ancestor test. The guard ends the walk if the form is not met again.
    for (int guard = 0; w && w != form && guard < 100000; ++guard, w = w->nextInFocusChain())
        if (form->isAncestorOf(w) && isInputKind(w) && !isPartOfAnotherInput(w, form) && !out.contains(w))
            out.append(w);
    return out;
}

void activateFirstCell(QTableView *grid) {
    if (QAbstractItemModel *m = grid->model(); m && m->rowCount() > 0 && m->columnCount() > 0)
        grid->setCurrentIndex(m->index(0, 0));
}

// The next cell that is neither in a hidden row nor in a hidden column, after the active one.
bool moveToNextCell(QTableView *grid) {
    QAbstractItemModel *m = grid->model();
    if (!m)
        return false;
    // Starts one column right of the active cell, or at the first cell when none is active. With 3
    // columns and the cell (1, 2) active, col starts at 3, the inner loop has nothing left and the
    // search goes on at (2, 0). False after the last cell tells NextControls to leave the grid.
    const QModelIndex cur = grid->currentIndex();
    int row = cur.isValid() ? cur.row() : 0;
    int col = cur.isValid() ? cur.column() + 1 : 0;
    for (; row < m->rowCount(); ++row, col = 0) {
        if (grid->isRowHidden(row))
            continue;
        for (; col < m->columnCount(); ++col) {
            if (!grid->isColumnHidden(col)) {
                grid->setCurrentIndex(m->index(row, col));
                return true;
            }
        }
    }
    return false;
}

// Half-width katakana U+FF61..U+FF9F as full-width characters.
constexpr char16_t kKanaWide[] = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5,
    0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3,
    0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC,
    0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4,
    0x30E6, 0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x309B, 0x309C};

// Works on the full-width kana. From U+30AB to U+30C2 plain and voiced forms alternate; the small
// tsu at U+30C3 breaks that step, so the next three are named singly. From U+30CF the forms come
// in threes: plain, voiced, semi-voiced. Hence the voiced form is at +1 and the semi-voiced one at
// +2.
bool takesVoicedMark(char16_t c) {
    return (c >= 0x30AB && c <= 0x30C2 && (c - 0x30AB) % 2 == 0) || c == 0x30C4 || c == 0x30C6 || c == 0x30C8 ||
           (c >= 0x30CF && c <= 0x30DB && (c - 0x30CF) % 3 == 0);
}

bool takesSemiVoicedMark(char16_t c) {
    return c >= 0x30CF && c <= 0x30DB && (c - 0x30CF) % 3 == 0;
}

// Letters, digits, signs, the blank and half-width katakana as full-width characters; a half-width voiced
// or semi-voiced mark joins the kana before it.
QString toFullWidth(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u >= 0x21 && u <= 0x7E) {
            // The printable ASCII signs and their full-width forms lie in the same order 0xFEE0
            // apart: A, U+0041, becomes U+FF21. The blank does not follow this offset and has its
            // own case.
            out.append(QChar(char16_t(u + 0xFEE0)));
        } else if (u == u' ') {
            out.append(QChar(u'\u3000'));
        } else if (u >= 0xFF61 && u <= 0xFF9F) {
            // U+FF76 is entry 21, U+30AB; when U+FF9E follows, the pair gives the single character
            // U+30AC and the mark is skipped. A mark that fits no kana before it is converted by
            // itself from the table's last two entries. The text can therefore get shorter.
            char16_t wide = kKanaWide[u - 0xFF61];
            const char16_t next = i + 1 < text.size() ? text.at(i + 1).unicode() : 0;
            // The voiced form of U+30A6 is not its neighbour, so the +1 step does not reach it.
            if (next == 0xFF9E && wide == 0x30A6) {
                wide = 0x30F4;
                ++i;
            } else if (next == 0xFF9E && takesVoicedMark(wide)) {
                wide = char16_t(wide + 1);
                ++i;
            } else if (next == 0xFF9F && takesSemiVoicedMark(wide)) {
                wide = char16_t(wide + 2);
                ++i;
            }
            out.append(QChar(wide));
        } else {
            out.append(QChar(u));
        }
    }
    return out;
}

} // namespace

void SetTabIndex(QWidget *control, int tabIndex) {
    if (control)
        control->setProperty(kTabIndexProperty, tabIndex);
}

// An index set on the control is returned as it stands, without looking at the form. The place in
// the chain counts inputs without a tab stop too, so a control can have an index although clsFocus
// has no slot for it.
int TabIndexOf(const QWidget *form, const QWidget *control) {
    if (!control)
        return -1;
    const QVariant v = control->property(kTabIndexProperty);
    if (v.isValid())
        return v.toInt();
    return static_cast<int>(focusChainInputs(form).indexOf(const_cast<QWidget *>(control)));
}

// --- clsFocus ---

clsFocus::~clsFocus() {
    ClearControl();
    m_form = nullptr;
}

void clsFocus::SetControls(QWidget *form) {
    m_current = -1;
    m_controls.clear();
    m_form = form;
    if (!form)
        return;
    const QList<QWidget *> chain = focusChainInputs(form);
    for (QWidget *w : formInputs(form)) {
        if (!hasTabStop(w))
            continue;
        const QVariant v = w->property(kTabIndexProperty);
        // Chain places are counted over all inputs of the form, those without a tab stop included,
        // so they leave gaps here.
        const int index = v.isValid() ? v.toInt() : static_cast<int>(chain.indexOf(w));
        if (index < 0)
            continue;
        // Slots without a control stay null and are passed over by usable(): indexes 0, 1 and 4
        // give five slots, with 2 and 3 empty. Of two controls with the same index, the later one
        // in child order keeps the slot.
        if (static_cast<size_t>(index) >= m_controls.size())
            m_controls.resize(index + 1);
        m_controls[index] = w;
    }
}

void clsFocus::ClearControl() {
    m_controls.clear();
}

int clsFocus::slotOf(const QWidget *control) const {
    // Empty slots hold null, so a null control would otherwise match the first gap.
    if (!control)
        return -1;
    for (size_t i = 0; i < m_controls.size(); ++i)
        if (m_controls[i].data() == control)
            return static_cast<int>(i);
    return -1;
}

// Enabled state and tab stop are asked afresh at each move, since the screen may change them after
// SetControls. Visibility is asked relative to the form, so a form that is itself not shown yet
// does not rule out its inputs.
bool clsFocus::usable(int slot, bool needVisible) const {
    if (slot < 0 || static_cast<size_t>(slot) >= m_controls.size())
        return false;
    const QWidget *w = m_controls[slot].data();
    if (!w || !w->isEnabled() || !hasTabStop(w))
        return false;
    return !needVisible || (m_form && w->isVisibleTo(m_form));
}

// The slot must be within the list; callers check it with usable() first. The Tab reason makes a
// line edit select its text.
bool clsFocus::focusSlot(int slot) {
    QWidget *w = m_controls[slot].data();
    if (!w)
        return false;
    w->setFocus(Qt::TabFocusReason);
    ShowInScrollAreas(w);
    m_current = slot;
    return true;
}

void clsFocus::FirstControls() {
    for (int i = 0; i < ControlCount(); ++i) {
        // Visibility is not required here, nor in the other moves except NextControls. Qt gives a
        // hidden control the focus once it is shown.
        if (usable(i, false)) {
            focusSlot(i);
            if (auto *grid = qobject_cast<QTableView *>(m_controls[i].data()))
                activateFirstCell(grid);
            return;
        }
    }
}

void clsFocus::LastControls() {
    for (int i = ControlCount() - 1; i >= 0; --i) {
        if (usable(i, false)) {
            focusSlot(i);
            return;
        }
    }
}

QWidget *clsFocus::GetNextControl(QWidget *control, bool grid) {
    if (!control || (isGrid(control) && !grid))
        return nullptr;
    const int slot = slotOf(control);
    if (slot >= 0)
        m_current = slot;
    const int last = ControlCount() - 1;
    // With four slots, slot 1 searches 2 and 3, while slot 3 starts again at 0. A control outside
    // the list has slot -1 and also starts at 0. The search does not wrap from the middle: if 2
    // and 3 are unusable, slot 1 gets null.
    const int from = slot == last ? 0 : slot + 1;
    for (int i = from; i <= last; ++i)
        if (usable(i, false))
            return m_controls[i].data();
    return nullptr;
}

void clsFocus::NextControls(QWidget *control, bool grid) {
    if (!control)
        return;
    if (isGrid(control)) {
        if (!grid)
            return;
        // While the grid has a further cell, Enter stays inside it; after the last one the code
        // below moves on to the next control.
        if (moveToNextCell(static_cast<QTableView *>(control)))
            return;
    } else if (isMultiLine(control)) {
        return;
    }
    // The tab index is used rather than the slot, so that a control without a slot still continues
    // from its own place. It can be -1, which starts the search at slot 0, or lie beyond the last
    // slot.
    m_current = TabIndexOf(m_form, control);
    const int last = ControlCount() - 1;
    if (m_current == last) {
        for (int i = 0; i <= last; ++i)
            if (usable(i, true) && focusSlot(i))
                return;
        return;
    }
    for (int i = m_current + 1; i <= last; ++i)
        if (usable(i, true) && focusSlot(i))
            return;
    // The wrapped part: with five slots and current 2, the order tried is 3, 4, 0, 1. The second
    // bound matters when the current index lies beyond the list.
    for (int i = 0; i < m_current && i <= last; ++i)
        if (usable(i, true) && focusSlot(i))
            return;
}

void clsFocus::PrevControls(QWidget *control, bool grid) {
    if (!control || (isGrid(control) && !grid))
        return;
    const int slot = slotOf(control);
    if (slot >= 0)
        m_current = slot;
    // Only slot 0 wraps to the end. From slot 2 with 0 and 1 unusable the focus stays where it is.
    if (m_current == 0) {
        LastControls();
        return;
    }
    // The current index may exceed the list, after NextControls from a control without a slot or
    // after ClearControl, so it is cut to the count. With no current slot (-1) the loop does not
    // run.
    for (int i = std::min(m_current, ControlCount()) - 1; i >= 0; --i) {
        if (usable(i, false)) {
            focusSlot(i);
            return;
        }
    }
}

QWidget *clsFocus::CurrentControl() const {
    if (m_current < 0 || m_current >= ControlCount())
        return nullptr;
    return m_controls[m_current].data();
}

void clsFocus::SetCurrentControl(QWidget *control) {
    const int slot = slotOf(control);
    if (slot >= 0)
        m_current = slot;
}

// --- ClsIME ---

namespace {

const char *const kImeStateProperty = "doza_imeOpen";

bool inside(const QWidget *window, const QWidget *w) {
    return window && w && (w == window || window->isAncestorOf(w));
}

// Three states: 1 open, 0 closed, -1 never set. Callers leave a window at -1 alone.
int stateOf(const QWidget *window) {
    const QVariant v = window ? window->property(kImeStateProperty) : QVariant();
    return v.isValid() ? (v.toBool() ? 1 : 0) : -1;
}

// The attribute belongs to one widget and does not reach its children, so each widget that is to
// follow the window needs its own call. The input method queries the focused widget, so only that
// one needs the update.
void applyTo(QWidget *w, bool open) {
    w->setAttribute(Qt::WA_InputMethodEnabled, open);
    if (w->hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

// The keys that open a closed input method (半角/全角, Alt+` ).
bool isOpenKey(int key) {
    return key == Qt::Key_Zenkaku_Hankaku || key == Qt::Key_Zenkaku || key == Qt::Key_Hankaku || key == Qt::Key_Kanji;
}

} // namespace

// The user's key that opens the closed input method of the window, as the window's own switch opens it.
class ClsIME::OpenKey : public QObject {
public:
    explicit OpenKey(QWidget *window) : QObject(window), m_window(window) {}
    bool eventFilter(QObject *watched, QEvent *event) override {
        // The key is taken only while the state is closed; with an open or unset state it goes on
        // to the widget and the input method.
        if (event->type() != QEvent::KeyPress || !m_window || stateOf(m_window) != 0 ||
            !isOpenKey(static_cast<QKeyEvent *>(event)->key()))
            return false;
        m_window->setProperty(kImeStateProperty, true);
        applyTo(m_window, true);
        // When an inner widget such as a cell editor got the key, it has to be opened as well as
        // the window.
        if (auto *w = qobject_cast<QWidget *>(watched); w && w != m_window)
            applyTo(w, true);
        return true;
    }

private:
    QPointer<QWidget> m_window;
};

void RestoreInputMethodState(QWidget *window) {
    if (const int state = stateOf(window); state >= 0)
        applyTo(window, state == 1);
}

ClsIME::~ClsIME() {
    ReleaseContext();
}

// May be called again, for another window or after a release; watch() drops the previous
// connection and filter. The window's input-method state is not changed by this.
bool ClsIME::SetContext(QWidget *window) {
    if (!window)
        return false;
    m_window = window;
    m_taken = true;
    m_released = false;
    watch();
    return true;
}

void ClsIME::CloseWhenEntered() {
    m_closeWhenEntered = true;
    if (m_window && !m_released)
        watch();
}

// What takes the focus inside the window (a grid's cell editor) follows the window's state, as under one input
// context; the focus coming in from outside closes it when asked to.
void ClsIME::watch() {
    // The old connection and key filter go first, or a second call would leave two of each. The
    // new connection ends with the window, and the filter is its child. The lambda uses this
    // object, so ReleaseContext, also run by the destructor, must disconnect it.
    QObject::disconnect(m_focusWatch);
    delete m_openKey.data();
    m_openKey = new OpenKey(m_window);
    m_window->installEventFilter(m_openKey);
    m_focusWatch = QObject::connect(
        qApp, &QApplication::focusChanged, m_window.data(), [this](QWidget *old, QWidget *now) {
            if (!inside(m_window, now))
                return;
            // Entering from outside closes through SetIMEMode, which also covers the newly focused
            // widget. A move within the window hands the existing state on to the widget, so an
            // input method the user opened by key stays open in the next cell editor.
            if (m_closeWhenEntered && !inside(m_window, old))
                SetIMEMode(false);
            else if (const int state = stateOf(m_window); state >= 0 && now != m_window)
                applyTo(now, state == 1);
            // Installing the same filter again does not make it run twice, so no record of earlier
            // widgets is needed.
            if (now != m_window)
                now->installEventFilter(m_openKey);
        });
}

bool ClsIME::SetIMEMode(bool open) {
    if (m_released || !m_taken || !m_window)
        return false;
    m_window->setProperty(kImeStateProperty, open);
    applyTo(m_window, open);
    QWidget *focus = QApplication::focusWidget();
    // Only the focused inner widget is changed at once; the others get the state from watch() when
    // they take the focus.
    if (focus != m_window && inside(m_window, focus)) {
        applyTo(focus, open);
        focus->installEventFilter(m_openKey);
    }
    return true;
}

bool ClsIME::ReleaseContext() {
    if (m_released)
        return true;
    if (!m_taken)
        return false;
    // Later focus changes are no longer followed. The state property and the widgets' attributes
    // stay as last set.
    QObject::disconnect(m_focusWatch);
    delete m_openKey.data();
    m_window = nullptr;
    m_released = true;
    return true;
}

// --- focus helpers ---

void SetFocusSafe(QWidget *control) {
    if (!control)
        return;
    if (control->isWindow())
        control->activateWindow();
    // The focus moves on as Tab moves it: an input's text is selected, so that what is typed replaces it, and a
    // button that Enter reached shows that Enter will press it.
    control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    control->setFocus(Qt::TabFocusReason);
    ShowInScrollAreas(control);
}

void ShowInScrollAreas(QWidget *control) {
    if (!control)
        return;
    for (QWidget *p = control->parentWidget(); p; p = p->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(p);
        if (!area || !area->widget())
            continue;
        // Rows just shown or hidden take their places first.
        if (QLayout *layout = area->widget()->layout())
            layout->activate();
        // The whole control, not only its caret (a remark box's last line, its caption beside it), as far as
        // the view holds it; a taller one from its top.
        const QSize view = area->viewport()->size();
        QRect r(control->mapTo(area->widget(), QPoint(0, 0)), control->size());
        // Only the size is cut, so the top left corner stays. In a view 200 high, a control 500
        // high at y 50 becomes 198 high from y 50.
        r.setWidth(std::min(r.width(), view.width() - 2));
        r.setHeight(std::min(r.height(), view.height() - 2));
        // The margins are half the size plus one, which makes the view take in the whole rectangle
        // around the centre: for a height of 198 the margin is 100, just half of a view 200 high.
        area->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 1, r.height() / 2 + 1);
    }
}

// The first control really receives the focus in between, so its focus handling runs before the
// second one's.
void SetFocusPair(QWidget *first, QWidget *second) {
    SetFocusSafe(first);
    SetFocusSafe(second);
}

void KeepInputMethodOffWithin(QWidget *area) {
    if (!area)
        return;
    // Lives as long as the area: the connection made for it goes with the area.
    auto ime = std::make_shared<ClsIME>();
    ime->SetContext(area);
    ime->CloseWhenEntered();
    // The empty lambda holds the last reference. Without it the switch would be destroyed on
    // return and its destructor would end the watch.
    QObject::connect(area, &QObject::destroyed, [ime] {});
}

void DisableSpinButtons(QWidget *form) {
    if (!form)
        return;
    for (QAbstractSpinBox *box : form->findChildren<QAbstractSpinBox *>())
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
}

// Indexes are found as in SetControls and so count check boxes and grids too: a line edit, a check
// box and a combo box without set indexes fill entries 0 and 2. Entries without a control keep
// what the caller put there.
void CollectControlsByTab(QWidget *form, std::vector<QWidget *> &array) {
    const QList<QWidget *> chain = focusChainInputs(form);
    for (QWidget *w : formInputs(form)) {
        const bool kind = qobject_cast<QLineEdit *>(w) || isMultiLine(w) || qobject_cast<QAbstractSpinBox *>(w) ||
                          qobject_cast<QComboBox *>(w);
        if (!kind || !hasTabStop(w))
            continue;
        const QVariant v = w->property(kTabIndexProperty);
        const int index = v.isValid() ? v.toInt() : static_cast<int>(chain.indexOf(w));
        if (index >= 0 && static_cast<size_t>(index) < array.size())
            array[index] = w;
    }
}

void DropDownCombo(QWidget * /*caller*/) {
    QWidget *target = QApplication::focusWidget();
    if (!target)
        return;
    // sendEvent delivers at once and does not take ownership, so the events can live on the stack.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::AltModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::AltModifier);
    QApplication::sendEvent(target, &release);
}

void Ctl_TextToWide(QWidget *control) {
    // A combo box is converted through its line edit; one that is not editable matches no branch
    // below and stays unchanged.
    if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->lineEdit())
        control = combo->lineEdit();
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        // setText moves the caret to the end, so its position is put back. If joined marks made
        // the text shorter than that position, the caret stays at the end.
        const int pos = edit->cursorPosition();
        edit->setText(toFullWidth(edit->text()));
        edit->setCursorPosition(pos);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
        const int pos = plain->textCursor().position();
        plain->setPlainText(toFullWidth(plain->toPlainText()));
        QTextCursor c = plain->textCursor();
        // A text cursor refuses a position beyond the end, so the old one is cut to the new
        // length: three half-width characters with one joined mark become two, and a caret at 3
        // goes to 2.
        c.setPosition(std::min(pos, static_cast<int>(plain->toPlainText().size())));
        plain->setTextCursor(c);
    } else if (auto *rich = qobject_cast<QTextEdit *>(control)) {
        const int pos = rich->textCursor().position();
        // The text is replaced as plain text, so any formatting is lost.
        rich->setPlainText(toFullWidth(rich->toPlainText()));
        QTextCursor c = rich->textCursor();
        c.setPosition(std::min(pos, static_cast<int>(rich->toPlainText().size())));
        rich->setTextCursor(c);
    }
}

} // namespace doza
