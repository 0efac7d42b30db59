#pragma once
// A multi-line text input of the screens. Tab moves on to the next input, as in every other input: a tab
// character in the text would go out to the exports, whose files cannot carry it. It may carry a length
// (LimitTextInput): typing, a confirmed conversion, a paste or a drop that would take it past the length is
// refused whole and the box says so; a text the program puts in stays as it is.
#include <QPlainTextEdit>

#include "controls/InputLimit.h"

namespace doza {

class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextArea(QWidget *parent = nullptr);
    void setLimit(TextLimit limit, bool breaksAsCrLf);
    TextLimit limit() const { return m_limit; }
    // Puts text in at the caret as the user's paste does (the length applies). False when it was refused.
    bool insertAsUser(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // True when the edit replacing [from, to) of the text by `inserted` stays within the length (or the text was
    // already past it); else the note is shown.
    bool takes(int from, int to, const QString &inserted);
    TextLimit m_limit;
    bool m_crlf = false;
};

inline QPlainTextEdit *NewTextArea(QWidget *parent = nullptr) {
    return new TextArea(parent);
}

} // namespace doza
