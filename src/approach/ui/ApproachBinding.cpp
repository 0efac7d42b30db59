// The approach frame's inputs bound to the screen's record: each widget shows the value at its address with
// the record's colours, enabled and visible states, and the user's typing goes back into the record.
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>

#include "approach/ApproachScreen.h"
#include "controls/InputLimit.h"
#include "approach/ui/ApproachFrame.h"
#include "controls/Twips.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"
#include "controls/TextArea.h"
#include "grid/ui/SpreadWidget.h"

namespace doza {

namespace {

// Zero gives an empty box, so a stored 0 and a value never entered look the same on screen.
QString numberText(double v) {
    return v == 0 ? QString() : CStr(v);
}

// An invalid colour adds no rule, which leaves the widget's text in its normal colour.
QString colourStyle(const QColor &colour) {
    return colour.isValid() ? QStringLiteral("color: %1;").arg(colour.name()) : QString();
}

// A box's own background (the sales cases' circumstance boxes turn light red); white is the box's normal one,
// which a disabled box shows greyed.
QString backgroundStyle(const QColor &colour) {
    return colour.isValid() && colour != QColor(Qt::white) ? QStringLiteral("background-color: %1;").arg(colour.name())
                                                           : QString();
}

} // namespace

// Connects the record's change notice to writeWidget. The handler stays quiet while m_binding is
// above zero, so a change made during a widget write does not start another one. It holds this
// frame's pointer, which is why closeEvent and the destructor both detach it.
void ApproachFrame::startBinding() {
    screen().controls.setOnChanged([this](const CardAddress &a) {
        if (m_binding == 0)
            writeWidget(a);
    });
}

// Copies one record value into its widget, choosing the form by widget type. An address with no
// widget is ignored, so the record may hold values that are not shown. m_binding must go up and
// down in balance: a return added between the two would leave the frame deaf to record changes.
void ApproachFrame::writeWidget(const CardAddress &a) {
    const auto it = m_widgets.find(a);
    if (it == m_widgets.end())
        return;
    ++m_binding;
    const CardBuffer &c = screen().controls;
    QWidget *w = it->second;
    const QColor fore = c.colour(a, CardBuffer::ColourRole::Value);
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        // In one-line boxes ImText1 holds text and any other array a number. The box is written
        // only when its text differs, because setText moves the caret and would disturb someone
        // still typing.
        const QString t = a.array == u"ImText1" ? c.text(a.array, a.index) : numberText(c.number(a.array, a.index));
        if (e->text() != t) {
            e->setText(t);
            // A text longer than its box reads from its start, not from where setText leaves the cursor.
            if (!e->hasFocus())
                e->setCursorPosition(0);
        }
        // m_recordReadOnly remembers which boxes the record has locked. Comparing with it means
        // setReadOnly runs only when the record's flag changes, so a read-only state given to the
        // box by other means is not undone at each write.
        if (const bool locked = c.readOnly(a); locked != m_recordReadOnly.contains(a)) {
            e->setReadOnly(locked);
            if (locked)
                m_recordReadOnly.insert(a);
            else
                m_recordReadOnly.erase(a);
        }
        lineEditWritten(e, a);
        e->setStyleSheet(colourStyle(fore) + backgroundStyle(c.colour(a)));
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
        // The record keeps CR LF while toPlainText returns bare LF. Without the conversion a text
        // with line breaks would differ each time, and setPlainText would throw the caret back to
        // the start.
        const QString t = QString(c.text(a.array, a.index)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (p->toPlainText() != t)
            p->setPlainText(t);
    } else if (auto *r = qobject_cast<QRadioButton *>(w)) {
        r->setChecked(c.number(a.array, a.index) != 0);
        // Unlike a one-line box, a radio button paints white too when the record gives it as the
        // background.
        const QColor back = c.colour(a);
        r->setStyleSheet(colourStyle(fore) +
                         (back.isValid() ? QStringLiteral("background-color: %1;").arg(back.name()) : QString()));
    } else if (auto *b = qobject_cast<QCheckBox *>(w)) {
        b->setChecked(c.number(a.array, a.index) != 0);
    } else if (auto *l = qobject_cast<QLabel *>(w)) {
        const QVariant v = c.value(a);
        // Only Double and Int values count as numbers; other types go through toString. With a
        // pattern, zero is shown blank and 1234567 under "#,##0" reads 1,234,567. Without one, a
        // numeric zero appears as 0.
        const bool number = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int;
        // A label may name its own pattern (a ratio to two decimals); else the screen's look decides.
        const QString own = l->property("numberFormat").toString();
        if (number && !own.isEmpty())
            l->setText(v.toDouble() == 0 ? QString() : VbFormat(v.toDouble(), own));
        else if (m_look.groupedLabels && number)
            l->setText(v.toDouble() == 0 ? QString() : VbFormat(v.toDouble(), QStringLiteral("#,##0")));
        else
            l->setText(v.toString());
        if (m_look.colouredLabels)
            l->setStyleSheet(colourStyle(fore));
    }
    --m_binding;
}

// Brings all bound widgets in line with the record. Enabled and visible states are applied here
// and not in writeWidget, so code that changes those states needs this full pass to make them
// show.
void ApproachFrame::syncBoundWidgets() {
    const CardBuffer &c = screen().controls;
    for (const auto &[a, w] : m_widgets) {
        writeWidget(a);
        w->setEnabled(c.enabled(a));
        w->setVisible(c.visible(a));
    }
}

// Finds which input a filtered object is by searching the bound widgets. eventFilter treats an
// index of 0 or more as a hit, so for an object that is not one of these inputs none of its
// number, text or target branches apply.
ApproachFrame::WatchedInput ApproachFrame::watchedInput(const QObject *watched) const {
    WatchedInput in;
    for (const auto &[a, w] : m_widgets) {
        if (w != watched)
            continue;
        if (a.array == u"ImNumber1")
            in.number = a.index;
        else if (a.array == u"ImText1")
            in.text = a.index;
        else if (a.array == u"ImNumber2")
            in.target = a.index;
    }
    return in;
}

// Makes a bound number box. textEdited fires for the user's typing but not for setText, so
// writeWidget does not loop back through here. m_typedNumber notes the box as typed in until Enter
// or loss of focus settles it. Commas are dropped before Val, which in VB stops at the first one:
// "1,234" would otherwise be read as 1.
QLineEdit *ApproachFrame::numberBox(QWidget *parent, const QString &array, int index) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("%1_%2").arg(array).arg(index));
    e->setAlignment(m_look.numberAlignment);
    e->setFixedWidth(TwipsToPixels(m_look.numberWidthTwips));
    e->installEventFilter(this);
    bindWidget({array, index}, e);
    connect(e, &QLineEdit::textEdited, this, [this, e, array, index](const QString &t) {
        m_typedNumber = e;
        fromInput([&] { screen().controls.setNumber(array, index, Val(QString(t).remove(QLatin1Char(',')))); });
    });
    return e;
}

// Typing goes through the screen's setText, not straight into the controls buffer as a number
// box's does.
QLineEdit *ApproachFrame::textBox(QWidget *parent, int index) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("ImText1_%1").arg(index));
    e->installEventFilter(this);
    bindWidget({QStringLiteral("ImText1"), index}, e);
    connect(e, &QLineEdit::textEdited, this,
            [this, index](const QString &t) { fromInput([&] { screen().setText(index, t); }); });
    return e;
}

QLabel *ApproachFrame::display(QWidget *parent, const QString &array, int index) {
    auto *l = new QLabel(parent);
    l->setObjectName(QStringLiteral("%1_%2").arg(array).arg(index));
    bindWidget({array, index}, l);
    return l;
}

// clicked is raised by the user's action and not by setChecked, so a tick written from the record
// does not come back as input.
QCheckBox *ApproachFrame::check(QWidget *parent, const QString &array, int index, const QString &caption) {
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(QStringLiteral("%1_%2").arg(array).arg(index));
    bindWidget({array, index}, c);
    connect(c, &QCheckBox::clicked, this,
            [this, array, index](bool on) { fromInput([&] { screen().setChecked(array, index, on); }); });
    return c;
}

// writeWidget has no branch for a push button: binding gives it the record's enabled and visible
// states, while its caption stays as passed. The caller connects the click.
QPushButton *ApproachFrame::button(QWidget *parent, const QString &array, int index, const QString &caption) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QStringLiteral("%1_%2").arg(array).arg(index));
    bindWidget({array, index}, b);
    return b;
}

QPlainTextEdit *ApproachFrame::reasonBox(QWidget *parent, int index) {
    auto *p = NewTextArea(parent);
    p->setObjectName(QStringLiteral("ImText1_%1").arg(index));
    p->installEventFilter(this);
    bindWidget({QStringLiteral("ImText1"), index}, p);
    connect(p, &QPlainTextEdit::textChanged, this, [this, p, index] {
        // textChanged also fires when the record's own text is written into the box, so m_binding
        // tells that apart from typing.
        if (m_binding != 0)
            return;
        // Every reader of 理由 expects the record's line breaks as CR LF.
        const QString t = p->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        // The length is tested before anything is stored. The record therefore still holds the
        // last accepted text, which refuseReasonTyping puts back.
        if (ReasonTypedPastLength(t, screen().text(index), m_reasonMaxBytes)) {
            refuseReasonTyping(p, {QStringLiteral("ImText1"), index}, m_reasonMaxBytes);
            return;
        }
        fromInput([&] { screen().setText(index, t); });
    });
    return p;
}

// Restores the stored text and puts the caret where it stood before the refused input. With 100
// characters kept and 5 pasted at position 40, the caret is at 45 and the typed length is 105, so
// it returns to 45 - (105 - 100) = 40. Caret and typed length must be read before writeWidget
// replaces the text.
void ApproachFrame::refuseReasonTyping(QPlainTextEdit *box, const CardAddress &a, int maxBytes) {
    const qsizetype typedLength = box->toPlainText().size();
    const int caret = box->textCursor().position();
    writeWidget(a);
    const qsizetype keptLength = box->toPlainText().size();
    QTextCursor c = box->textCursor();
    c.setPosition(int(std::clamp<qsizetype>(caret - (typedLength - keptLength), 0, keptLength)));
    box->setTextCursor(c);
    ShowInputNote(box, TextLimit{0, maxBytes}.note());
}

// Refuses only the step that crosses the limit. With a limit of 200 bytes, going from 198 to 201
// is refused, but a stored text already at 210 may still be edited, so it can be shortened bit by
// bit. A limit of 0 or less means none. Lengths are CP932 bytes, in which a kanji takes two.
bool ApproachFrame::ReasonTypedPastLength(const QString &typed, const QString &stored, int maxBytes) {
    return maxBytes > 0 && Cp932ByteLength(typed) > maxBytes && Cp932ByteLength(stored) <= maxBytes;
}

// Moves the pick list's selection by 25 rows and stops at either end: in a list of 30, paging down
// from row 10 lands on row 29. The inner max keeps the upper bound at 0 for an empty list, since
// std::clamp needs bounds in order.
void ApproachFrame::pagePickList(int key) {
    QListWidget *list = m_pickList->List1();
    const int step = key == Qt::Key_PageUp ? -25 : 25;
    list->setCurrentRow(std::clamp(list->currentRow() + step, 0, std::max(0, list->count() - 1)));
}

// Returning true swallows the event, so the widget does not see it. Branches that only react fall
// through to the base class and let the widget do its own work.
bool ApproachFrame::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    // A right press on the lot list keeps the shown lot: its click offers the copy onto the row under the pointer.
    if (ssHyotaku && watched == ssHyotaku->viewport() &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
        return true;
    const auto [number, text, target] = watchedInput(watched);
    if (type == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // OtherFocusReason is what a plain setFocus() call from code carries. Such a move skips
        // NumberFocused and TextFocused, while the selection of a number box's text below still
        // happens.
        const bool byMove = reason == Qt::OtherFocusReason;
        if (number >= 0 && !byMove)
            NumberFocused(number);
        else if (text >= 0 && !byMove)
            TextFocused(text);
        else if (target >= 0)
            hidePickList();
        // A number box takes its whole text on entry, by Enter or by a click, so typing replaces the value; a
        // click places its caret after the focus has come, so the click's release selects once more.
        if (auto *e = qobject_cast<QLineEdit *>(watched); e && (number >= 0 || target >= 0)) {
            e->selectAll();
            m_clickedNumber = reason == Qt::MouseFocusReason ? e : nullptr;
        }
    } else if (type == QEvent::FocusOut) {
        // NumberLeftTyped runs only if the box was typed in and not yet settled by Enter, and it
        // comes before NumberLostFocus. The marker is cleared first so that a focus change inside
        // the call cannot report the same box twice.
        if (watched == m_typedNumber && (number >= 0 || target >= 0)) {
            m_typedNumber = nullptr;
            NumberLeftTyped({number >= 0 ? QStringLiteral("ImNumber1") : QStringLiteral("ImNumber2"),
                             number >= 0 ? number : target});
        }
        if (text >= 0)
            TextLostFocus(text);
        else if (number >= 0)
            NumberLostFocus(number);
    } else if (type == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (number >= 0) {
            if (enter) {
                // Enter settles the value itself, so the marker is cleared before the handler
                // moves the focus; otherwise the focus loss would also run NumberLeftTyped.
                m_typedNumber = nullptr;
                NumberEnter(number);
                return true;
            }
            // Only the keypad's plus is a command; the one on the main keys goes on to the box.
            if (key->key() == Qt::Key_Plus && (key->modifiers() & Qt::KeypadModifier)) {
                NumberPlusKey(number);
                return true;
            }
            // The page key is swallowed only if numberPageKey says it used it.
            if ((key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) && numberPageKey(number, key->key()))
                return true;
        } else if (target >= 0 && enter) {
            m_typedNumber = nullptr;
            TargetEnter(target);
            return true;
        } else if (text >= 0 && enter && !qobject_cast<const QPlainTextEdit *>(watched)) {
            // Enter in the reason box is a line break; in a one-line text it moves on.
            SI_SetFocus(QStringLiteral("ImText1"), text, 13);
            return true;
        }
    } else if (type == QEvent::MouseButtonRelease && m_clickedNumber && watched == m_clickedNumber) {
        QLineEdit *box = m_clickedNumber;
        m_clickedNumber = nullptr;
        box->selectAll();
    } else if ((type == QEvent::KeyRelease || type == QEvent::MouseButtonRelease) && watched == Check2) {
        // The filter sees the release before Check2 does. The zero timer puts the call off until
        // the box has handled the event and holds its new state.
        QTimer::singleShot(0, this, [this] { Check2Released(); });
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace doza
