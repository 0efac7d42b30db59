#pragma once
// The two files the comparison calculation of the sibling appraisal system hands over: "HI_HJN.TXT" (its
// comparison tables, one record per line in the comparison-table text layout plus one trailing item) and
// "HI_12.TXT" (its transaction cases, 1,725 items per line, of which the key and the 79 factor groups are
// taken into the area-factor rows of SI_HOSEI.MDB). CP932, items separated by commas, texts quoted.
#include <QString>
#include <QStringView>
#include <stdexcept>
#include <vector>

#include "reports/arealists/BulkAreaFactor.h"

namespace doza {

class ClsTextFile;
class GridModel;

// The two sets: 0 the comparison tables, 12 the cases with their area factors.
inline constexpr int kHiTableSet = 0;
inline constexpr int kHiCaseSet = 12;
// 12 for the bulk area-factor input ("SI_OPT_008"), 0 for any other caller.
int HiCalcSetNumber(const QString &callerName);
// "QvBk_HI" and the set number as two digits.
QString HiCalcSetName(int setNumber);
// "HI_HJN.TXT" or "HI_12.TXT".
QString HiCalcFileName(int setNumber);

// Fields of a HI_12.TXT record.
inline constexpr int kHi12Fields = 1725;
inline constexpr int kHi12FirstGroup = 1092;
inline constexpr int kHi12Groups = 79;
inline constexpr int kHi12GroupItems = 8;

// A file that cannot be opened, ends inside its records or has a record of another layout. `number` is the
// run-time error the old reader raised (53 not found, 62 past the end), shown by the retry prompt.
class HiCalcError : public std::runtime_error {
public:
    HiCalcError(int number, const QString &message);
    int number;
    QString message;
};

struct HiCalcHeader {
    QString version;
    int count = 0;
};
// HI_HJN.TXT: a first item at or above "H11" (compared as text) is the tag and the count follows; any other
// first item is the count itself of an "H10" file.
HiCalcHeader ReadHiHjnHeader(ClsTextFile &file);
// HI_12.TXT: the tag (not tested) and the count.
HiCalcHeader ReadHi12Header(ClsTextFile &file);

// 条件 of a factor group's condition code; any other code keeps the condition of the group before.
QString HiFactorCondition(int code, const QString &previous);
// 要因 as stored: Hi12FactorName (BulkAreaFactorFiles.h).

// The lists vaSpread1(6) (tables) and vaSpread1(5) (cases): columns and headings, no rows.
void LayOutHiTableList(GridModel &grid);
void LayOutHiCaseList(GridModel &grid);
// Fill the list from the file, one row per record in file order, ticks cleared: each line has its double
// quotes deleted and is split at the commas. The number of records; 0 (list emptied) when the header
// announces none. Throws HiCalcError when the file cannot be read or has fewer lines than announced.
int LOAD_HI_HJN(GridModel &grid, const QString &path);
int LOAD_HI_12(GridModel &grid, const QString &path);

// The items of one record line, texts unquoted, bare items without trailing blanks; one pass over the line.
std::vector<QString> SplitRecordItems(QStringView line);

// The area-factor entries of one HI_12.TXT record, keyed by the case number (fields 4 and 5) or the
// management number (fields 2 and 3); groups without name and content give no entry.
struct HiCaseRecord {
    QString key;
    double keyNumber = 0;
    std::vector<AreaFactorRow> entries;
};
// Reads the next record line. Throws HiCalcError when the file ends or the line has fewer than
// kHi12Fields items.
HiCaseRecord ReadHi12Record(ClsTextFile &file, bool caseNumberKey);
// Adds or edits the record's rows on 主テーブル (indexed by IDX1) of SI_HOSEI.MDB.
void PutHiCaseRecord(Recordset &rs, const HiCaseRecord &record);

} // namespace doza
