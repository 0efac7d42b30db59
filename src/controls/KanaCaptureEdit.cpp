/*
 * Tracks the kana an input method shows while composing and hands it on when text is committed.
 */
#include "controls/KanaCaptureEdit.h"

#include <QInputMethodEvent>

namespace doza {

bool IsKanaText(const QString &text) {
    // An empty text is no reading, so the empty pre-edit that comes with a commit does not
    // overwrite the stored kana.
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool hiragana = (u >= 0x3041 && u <= 0x3096) || u == 0x309D || u == 0x309E;
        const bool katakana = (u >= 0x30A1 && u <= 0x30FA) || u == 0x30FC || u == 0x30FD || u == 0x30FE;
        const bool narrow = u >= 0xFF66 && u <= 0xFF9F;
        if (!hiragana && !katakana && !narrow)
            return false;
    }
    return true;
}

KanaCaptureEdit::KanaCaptureEdit(QWidget *parent) : QLineEdit(parent) {}

void KanaCaptureEdit::inputMethodEvent(QInputMethodEvent *event) {
    // The kana typed stand in the pre-edit text until the conversion replaces them with kanji.
    const QString committed = event->commitString();
    // A pre-edit already turned to kanji matches neither branch, so the kana stored before it
    // lasts until the commit.
    if (IsKanaText(event->preeditString()))
        m_reading = event->preeditString();
    else if (event->preeditString().isEmpty() && committed.isEmpty())
        m_reading.clear(); // the pre-edit was cancelled
    QLineEdit::inputMethodEvent(event);
    if (committed.isEmpty())
        return;
    QString reading = m_reading;
    if (reading.isEmpty() && IsKanaText(committed))
        reading = committed;
    // Cleared so that a later commit without kana cannot report this reading again.
    m_reading.clear();
    if (!reading.isEmpty())
        Q_EMIT readingConfirmed(reading);
}

} // namespace doza
