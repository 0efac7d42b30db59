#pragma once
// The length a text input takes (TextLimit). Typing, a confirmed conversion, a paste or a drop that would take the
// input past it is refused whole and the input says so beside itself, so that nothing typed is cut or dropped
// without a word.
#include <QPointer>
#include <QString>
#include <QValidator>

#include "platform/text/TextLimit.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace doza {

// The limit of a QLineEdit. It keeps the validator the box had (a character set, a number) and refuses what that
// refuses as well: set the box's own validator first.
class TextLimitValidator : public QValidator {
    Q_OBJECT
public:
    TextLimitValidator(TextLimit limit, const QValidator *inner, QObject *parent);
    void setLimit(TextLimit limit) { m_limit = limit; }
    TextLimit limit() const { return m_limit; }
    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
    // True once since the last call when the limit (not the inner validator) refused an input.
    bool takeRefusal() const;

private:
    TextLimit m_limit;
    QPointer<const QValidator> m_inner;
    mutable bool m_refused = false;
};

// Sets the limit of the box (a limit set before is replaced). A text the box already holds stays as it is.
TextLimitValidator *LimitTextInput(QLineEdit *box, TextLimit limit);
// The same for a multi-line box made by NewTextArea (any other box is left alone). With `breaksAsCrLf` a line break
// counts as the CR LF its owner keeps.
void LimitTextInput(QPlainTextEdit *box, TextLimit limit, bool breaksAsCrLf = false);

// The note beside an input (a tool tip under it).
void ShowInputNote(QWidget *box, const QString &note);

} // namespace doza
