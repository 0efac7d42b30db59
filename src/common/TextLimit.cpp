/*
 * Compares the length of a text in UTF-16 units with the limit and shows the message box only for
 * a longer one.
 */
#include "common/TextLimit.h"

#include "platform/msgbox/MsgBox.h"

namespace doza {

bool TextFitsLimit(const QString &text, int maxChars, const QString &caption) {
    if (maxChars <= 0 || text.size() <= maxChars)
        return true;
    MsgBox(QStringLiteral("「%1」は、%2文字以内で入力して下さい。（%3文字入力されています）")
               .arg(caption)
               .arg(maxChars)
               .arg(text.size()),
           vbExclamation);
    return false;
}

} // namespace doza
