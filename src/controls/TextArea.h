#pragma once
// A multi-line text input of the screens. Tab moves on to the next input, as in every other input: a tab
// character in the text would go out to the exports, whose files cannot carry it.
#include <QPlainTextEdit>

namespace doza {

inline QPlainTextEdit *NewTextArea(QWidget *parent = nullptr) {
    auto *p = new QPlainTextEdit(parent);
    p->setTabChangesFocus(true);
    return p;
}

} // namespace doza
