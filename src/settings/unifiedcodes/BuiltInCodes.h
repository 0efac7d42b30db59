#pragma once
// The built-in code lists, kept as one tab-separated text (BuiltInCodes.tsv) that the build embeds in the
// program. A list is a "K" line (set, kind, BunNo, BunName, list name, entry count) followed by its "E" lines
// (SubBunName, Code, Name, HyokaName, KanpoName); every line ends in a field "." so that no trailing empty
// field can be lost, a line "." ends the text, and "#" lines and blank lines are skipped. Fields are taken
// exactly as written: nothing is trimmed or folded.
#include <QByteArrayView>
#include <QString>
#include <vector>

#include "settings/unifiedcodes/UniCodeItem.h"

namespace doza {

struct BuiltInCodeList {
    char set = 'U'; // 'U' unified lists, 'P' public-evaluation lists
    qint32 kind = 0;
    qint32 bunNo = 0;
    QString bunName;
    QString listName; // the name of the kind in the catalogue of lists
    UniCodeList entries;
};

// Reads the text; false with the line number and the fault in `error` for a line that is not as above, an
// entry count that does not match, a kind given twice or a text without its end mark.
bool ParseBuiltInCodes(QByteArrayView text, std::vector<BuiltInCodeList> &out, QString &error);

// The embedded lists (parsed once; a fault in them stops the program, as a build that lost its data would).
const std::vector<BuiltInCodeList> &BuiltInCodeLists();
// The list of a kind in a set; null when the set has none of that number.
const BuiltInCodeList *FindBuiltInCodeList(char set, qint32 kind);

} // namespace doza
