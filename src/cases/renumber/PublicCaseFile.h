#pragma once
// "属性情報整理番号取得": the public-evaluation case file (a password ZIP of transaction-case records) staged
// in the program's TMP folder, and its records matched to the renumbering grid by case number, which gives
// the matching rows the record's transaction case number as their new key.
#include <QString>
#include <QVariant>
#include <memory>

namespace doza {

class GridModel;

inline constexpr char16_t kPublicCaseFilePattern[] = u"*KOTEI_ZOKUSEI_2026*.ptf";

// The records of the text, as the public-evaluation record class reads them.
class PublicCaseRecords {
public:
    virtual ~PublicCaseRecords() = default;
    virtual bool Open(const QString &path) = 0;
    virtual bool AtEnd() const = 0;
    // 0 read; anything else a record that did not read cleanly (or the end).
    virtual int Read() = 0;
    virtual QVariant Column(const QString &key) const = 0;
};
// Layout 0 (transaction cases) from start column 3 through ClsPubFmt2027.
std::unique_ptr<PublicCaseRecords> NewPublicCaseRecords();

// Zokusei_TextName: the first file of the folder whose name does not end in ".zip" (any case); empty when the
// folder is missing or holds none.
QString Zokusei_TextName(const QString &folder);

// The matching: for each record read, the first row whose current case number (columns 4 and 5) is the
// record's collection case number gets the record's transaction case number as new key and its mark, unless
// that is already its key. Returns the rows filled.
int ApplyPublicCaseRecords(GridModel &grid, PublicCaseRecords &records, const QString &textPath);

// The read of an archive: TMP prepared, the archive extracted with the public-evaluation password, its text
// matched and the count told. -1 when it ended before reading (missing archive, failed extraction, no text).
int ReadPublicCaseFile(GridModel &grid, const QString &archive, PublicCaseRecords &records);

} // namespace doza
