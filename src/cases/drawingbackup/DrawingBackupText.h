#pragma once
// The drawing text of a backup set ("GenkyoMap.txt" for lots, "SI_MAP.txt" for cases): a header line with
// the tag "H18固定" and the record count, then one line per record in the comma notation of the text
// backups (texts quoted, numbers bare, a comma after every value), CP932 with CR LF.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace doza {

class Recordset;

inline constexpr int kLotDrawingValues = 17;  // 16 fields and the empty value after the last comma
inline constexpr int kCaseDrawingValues = 7;  // 6 fields and the empty value

// The fields of a lot record (T_HYOTAKU) and a case record (図形１) in file order; true for a number.
struct DrawingTextField {
    const char *name;
    bool number;
};
const std::vector<DrawingTextField> &LotDrawingFields();
const std::vector<DrawingTextField> &CaseDrawingFields();

// The header line, CR LF included.
QString DrawingTextHeader(int recordCount);
// The record line of the current row of rs (texts through Nz_Str, numbers through Nz_Num), CR LF included.
QString DrawingTextLine(const Recordset &rs, const std::vector<DrawingTextField> &fields);

// A drawing text as read: the count of its header and the records, each value with its trailing blanks
// removed unless keepBlanks is set. `complete` is false when the file ends before the header's count of records.
struct DrawingText {
    int declared = 0;
    std::vector<QStringList> records;
    bool complete = true;
};
// False when the file cannot be read.
bool ReadDrawingText(const QString &path, int valuesPerRecord, DrawingText &text, bool keepBlanks = false);

} // namespace doza
