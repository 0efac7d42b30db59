#include "backup/restore/RestoreScreenHooks.h"

#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "settings/ChoiceMasters.h"

namespace doza {

void RestoreScreenHooks::meter(int value, int maximum) const {
    if (showMeter)
        showMeter(value, maximum);
    if (repaint)
        repaint();
}

void RestoreScreenHooks::progress(const QString &text, int value, int maximum) const {
    if (showStatus)
        showStatus(text);
    meter(value, maximum);
}

void RestoreScreenHooks::closeOnNoRecords() const {
    Beep();
    MsgBox(U("対象データが存在しません！"), vbOKOnly | vbExclamation);
    if (closeScreen)
        closeScreen();
}

} // namespace doza
