#pragma once
// The viewing information (閲覧情報) of transaction cases carried over from another work file: the source cases
// that hold it, the target case of each by its case number (事例番号 and value row 1/4), and the copy run that
// loads each target case into the transaction card, puts the source's viewing fields on it and saves it.
#include <QString>

#include <optional>
#include <vector>

#include "cases/CaseKey.h"
#include "publicfmt/PubRun.h"

namespace doza {

class CardBuffer;

// One row of the wizard's list.
struct ViewingRow {
    bool ticked = false;
    CaseKey source;      // columns 2 and 3 (hidden)
    QString caseNo;      // column 4: 事例番号
    double caseNo2 = 0;  // column 5: value row 1/4
    double viewer = 0;   // column 6: code row 1/56
    QString viewerName;  // column 7: 閲覧評価員
    double viewDate = 0; // column 8: yyyymmdd, 0 when incomplete
    QString logNo;       // column 9: 閲覧ログ番号
};

// The viewing date as the Gregorian yyyymmdd number; 0 unless the era year and the month are given and the era
// is known.
double ViewingDateNumber(const QString &era, double year, double month, double day);

// The cases of the source database that carry viewing information (viewer number not 0, log number not empty),
// ordered by the viewer number (stable). Empty when the file is missing.
std::vector<ViewingRow> ListViewingCases(const QString &sourceDb);

// The first case of the target database (key order) whose 事例番号 and value row 1/4 are these. None for an
// empty case number or a missing file.
std::optional<CaseKey> FindViewingTarget(const QString &targetDb, const QString &caseNo, double caseNo2);

// Puts the viewing fields of the source case on the card: false when the key is empty, the file is missing or
// the case is not there (the card is then unchanged). A source that cannot be opened or read throws DbError.
bool SAVE_SI_T01_ETSURAN(const QString &sourceDb, const CaseKey &key, CardBuffer &card);

// Ticks the rows whose case number names a case that the work file's lots adopt (register, SI_05.MDB and the
// target database of targetFolder); every row is unticked first. The number of rows ticked.
int TickAdoptedViewingRows(std::vector<ViewingRow> &rows, const QString &targetFolder, const QString &targetDb);

struct ViewingRunResult {
    int copied = 0;
    int failed = 0; // target found but the save did not go through; the row keeps its tick
    bool stopped = false;
};

// The copy run over the ticked rows. hooks.untick gets the index into `rows` of each copied row (its tick is
// also cleared in `rows`); hooks.status the "ただ今、「…」読込中・・・" line; hooks.progress the meter.
ViewingRunResult CopyViewingInfo(const QString &sourceDb, const QString &targetFolder, const QString &targetDb,
                                 std::vector<ViewingRow> &rows, const PubRunHooks &hooks);

} // namespace doza
