/*
 * Keeps one shared set of dialog asks, created on first use, and applies kana patterns to a text.
 */
#include "cases/convert/ConvertDialogs.h"

namespace doza {

ConvertDialogs &convertDialogs() {
    static ConvertDialogs dialogs;
    return dialogs;
}

void ResetConvertDialogs() { convertDialogs() = ConvertDialogs{}; }

QString KanaReplace(const std::vector<KanaPattern> &patterns, const QString &text) {
    QString out = text;
    // Each pattern works on the text left by the ones before it: A→B followed by B→C turns A into
    // C.
    for (const KanaPattern &p : patterns)
        if (p.ticked && !p.before.isEmpty() && !p.after.isEmpty() && p.before != p.after)
            out.replace(p.before, p.after);
    return out;
}

} // namespace doza
