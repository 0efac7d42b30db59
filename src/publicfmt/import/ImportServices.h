#pragma once
// Small services of the public-format import: the case key of an attribute row found by its collection case
// number, the factor group and code database of a standardization detail code, and the zero completion of
// year and date texts.
#include <QString>

namespace doza {

class Database;

// The key under which a row with collection number (part1, part2) is saved: the first transaction case of db
// whose 事例番号 is part1 and whose value row 1/4 is part2, else the collection number itself. Both empty/0:
// false and the keys untouched. A query that cannot run leaves the keys as they were. True when the keys
// name a case (key1 not empty or key2 not 0).
bool GET_TO_01_LOADNAME(Database &db, const QString &part1, double part2, QString &key1, double &key2);

struct YouinCode {
    QString condition;  // "街路", "画地", ... ; empty for a code of no group
    QString codeDbPath; // the factor code database of the group in the unified code folder
};
// The factor group of a standardization detail item code. An empty folder means the configured unified code
// folder.
YouinCode CODE_YOUIN(double code, const QString &uniCodeFolder = QString());

// The text followed by "0" up to the length; a text of that length or longer unchanged.
QString PadZeroRight(const QString &text, int length);

} // namespace doza
