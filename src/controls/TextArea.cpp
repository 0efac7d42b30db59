/*
 * Checks what the user puts into a multi-line box against its length before the text changes.
 * Keys, input-method commits and pasted data arrive through separate overrides; each works out the
 * range to be replaced and asks takes(), as insertAsUser does for calling code. The base class
 * carries out the edit only after a yes.
 */
#include "controls/TextArea.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <algorithm>

namespace doza {

// A box that is not a TextArea is left without a limit, and nothing reports it.
void LimitTextInput(QPlainTextEdit *box, TextLimit limit, bool breaksAsCrLf) {
    if (auto *area = qobject_cast<TextArea *>(box))
        area->setLimit(limit, breaksAsCrLf);
}

TextArea::TextArea(QWidget *parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
}

void TextArea::setLimit(TextLimit limit, bool breaksAsCrLf) {
    m_limit = limit;
    m_crlf = breaksAsCrLf;
}

bool TextArea::takes(int from, int to, const QString &inserted) {
    if (!m_limit.any())
        return true;
    // The box holds a break as one \n; with m_crlf it counts as two characters, so "a", a break
    // and "b" make 4, not 3.
    const auto counted = [this](QString t) {
        return m_crlf ? t.replace(QLatin1Char('\n'), QLatin1String("\r\n")) : t;
    };
    const QString before = toPlainText();
    QString after = before;
    // Enter arrives as \r; unless it became \n here, counted() would not see it as a break.
    after.replace(from, to - from, QString(inserted).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // A text already too long takes every edit, even one that lengthens it; otherwise the user
    // could not correct it step by step.
    if (m_limit.fits(counted(after)) || !m_limit.fits(counted(before)))
        return true;
    ShowInputNote(this, m_limit.note());
    return false;
}

bool TextArea::insertAsUser(const QString &text) {
    const QTextCursor c = textCursor();
    if (!takes(c.selectionStart(), c.selectionEnd(), text))
        return false;
    textCursor().insertText(text);
    return true;
}

void TextArea::keyPressEvent(QKeyEvent *e) {
    const QString t = e->text();
    // A character typed (Enter types a line break); editing keys and shortcuts go on as they are.
    const bool typing = !t.isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                        (t.at(0).isPrint() || t == QLatin1String("\r")) && !isReadOnly();
    if (typing) {
        const QTextCursor c = textCursor();
        if (!takes(c.selectionStart(), c.selectionEnd(), t)) {
            // Accepted although refused, so that the key does not travel on to the parent widget.
            e->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TextArea::inputMethodEvent(QInputMethodEvent *e) {
    if (!e->commitString().isEmpty() && !isReadOnly()) {
        const QTextCursor c = textCursor();
        int from = c.selectionStart();
        int to = c.selectionEnd();
        // The replaced range counts from the caret: at position 10, a start of -3 and a length of
        // 3 give [7, 10). The call below clamps it to the text.
        if (e->replacementLength() > 0) {
            from = c.position() + e->replacementStart();
            to = from + e->replacementLength();
        }
        if (!takes(std::max(0, from), std::min(int(toPlainText().size()), to), e->commitString())) {
            // The conversion ends without its text.
            QInputMethodEvent none;
            // An empty event clears the unconfirmed text still shown at the caret.
            QPlainTextEdit::inputMethodEvent(&none);
            return;
        }
    }
    QPlainTextEdit::inputMethodEvent(e);
}

void TextArea::insertFromMimeData(const QMimeData *source) {
    if (source && source->hasText() && !isReadOnly()) {
        const QTextCursor c = textCursor();
        if (!takes(c.selectionStart(), c.selectionEnd(), source->text()))
            return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

} // namespace doza
