#pragma once
// Text records of comparison tables (SI_HJN.TXT) and factor-item sets (SI_YOU_1.TXT to SI_YOU_4.TXT): CP932
// items separated by commas, texts in double quotes, numbers bare, a header line (version tag and record
// count) and one record per table or set. The writers take the unit loaded in its working record; the
// readers put the next record into the working record and the current key, from where the store saves it.
// Opening the file, the header and the loop over the records belong to the callers.
#include <QString>
#include <stdexcept>

#include "common/PickList.h"

namespace doza {

class ClsTextFile;
class UncarriedTexts;
class HijunTable;
class YouinItemSet;

// The tag this system writes.
inline constexpr const char *kTableTextTag = "固定2024";
// The text files of the four factor-item kinds and of the tables.
QString TableTextFileName(int kind); // 0 "SI_HJN.TXT", 1 to 4 "SI_YOU_N.TXT"

// A file that ends inside a record, or an item that cannot be written.
class TableTextError : public std::runtime_error {
public:
    explicit TableTextError(const QString &what);
    QString message;
};

// The first line: the tag and the number of records, then the line end.
void WriteTableTextHeader(ClsTextFile &file, int count);

// Whether the restore takes a first item as a version tag: every text sorting at or after "H24固定" and the
// tags of the older editions.
bool IsKnownTableTextTag(const QString &item);

struct TableTextHeader {
    QString version; // the tag, or "H10" for the oldest files that have none
    int count = 0;
};
// Reads the header by the restore rule: a known tag is followed by the count; otherwise the first item is the
// count itself.
TableTextHeader ReadTableTextHeader(ClsTextFile &file);

// Texts go out between double quotes as they stand, with no escape. Before writing, the callers note with these
// the texts the item reader would end early (a quote directly before a comma or the line end), under the
// table's or set's name and the item; true when the record reads back whole.
bool CheckTxt_HJN(const HijunTableKey &key, const HijunTable &table, UncarriedTexts &uncarried);
bool CheckTxt_YOU(const YouinItemSet &set, UncarriedTexts &uncarried);

// One comparison table: the key's four texts from `key`, the numbers and options from the record, then the
// cells of rows 1 to the last data row and columns 1 to the last data column; the line ends after the last
// cell (no line end when there is no cell).
void WriteTxt_HJN(ClsTextFile &file, const HijunTableKey &key, const HijunTable &table);
// Reads the next table into the record (expected cleared, numbers 0) and the key. Throws TableTextError
// when the file ends inside the record.
void ReadTxt_HJN(ClsTextFile &file, const QString &version, HijunTable &table, HijunTableKey &key);

// One item set: header line from the set's current key and inputs, then one line per grid row.
void WriteTxt_YOU(ClsTextFile &file, const YouinItemSet &set);
// Reads the next set into the record and its current key; rows the record does not carry keep what they
// held. Kinds 3 and 4 move rows of older versions through the old-layout row mapping.
void ReadTxt_YOU(ClsTextFile &file, const QString &version, YouinItemSet &set);

// The group written before row `row` of a kind; the empty text for rows that carry no data.
QString YouinTextRowGroup(int kind, int row);

} // namespace doza
