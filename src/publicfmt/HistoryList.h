#pragma once
// The list of the history-information wizard: lot by lot of the work file's register, the transaction cases
// adopted in the sales-comparison slots with the viewing-log data of each case, and the tick rules that keep
// the user to the cases he viewed himself or that nobody viewed.
#include <QString>

namespace doza {

class GridModel;

// Columns of the history list.
namespace history_col {
inline constexpr int kTick = 1;
inline constexpr int kLogNo = 2;
inline constexpr int kIssueNo = 3;
inline constexpr int kLotNo = 4;
inline constexpr int kLotNo1 = 5;
inline constexpr int kLotNo2 = 6;
inline constexpr int kKanri1 = 7;
inline constexpr int kKanri2 = 8;
inline constexpr int kSurveyClass = 9;
inline constexpr int kCaseNo = 10;
inline constexpr int kCaseNo2 = 11;
inline constexpr int kViewDate = 12;
inline constexpr int kViewer = 13;
inline constexpr int kViewerName = 14;
inline constexpr int kPref = 15;
inline constexpr int kCity = 16;
inline constexpr int kCount = 16;
} // namespace history_col

// What the fill reads besides the databases of the work folder.
struct HistoryListSource {
    QString workFolder; // without a trailing separator
    double shikuNo = 0; // the work file's municipality number and name: the key of its issue numbers
    QString cityName;
    bool fourCases = false;    // "標準様式の比準は4事例にする": slot 4 counts
    bool titleIssueNo = false; // 発行番号 "表題入力の番号" (else the lot's "評価書表紙登録の番号")
};

// The open work file's folder, title and settings.
HistoryListSource CurrentHistoryListSource();

// The 16 columns of the list, no rows.
void SetupHistoryGrid(GridModel &grid);

// Empties the list and fills one row per adoption of a case by a lot. A missing register, SI_05.MDB or
// SI_T01.MDB leaves it empty without a word; a read error leaves it empty after the error box.
void FillHistoryList(GridModel &grid, const HistoryListSource &source);

// 発行番号 of the title page (SI_01.MDB, key 1); empty when the file or row is missing. Database failures of these
// two are thrown as DbError.
QString GetTitleIssueNumber(const QString &workFolder);
// Right-trimmed 発行番号 of the lot's cover conditions (SI_10.MDB); empty for an empty lot, a missing file or row.
QString GetLotIssueNumber(const QString &workFolder, double shikuNo, const QString &cityName, const QString &lotNo,
                          double lotNo1, double lotNo2);

// The viewing date as the number yyyymmdd; 0 when the year or month is 0, a part has more than two digits
// or the era is unknown.
double HistoryViewingDate(const QString &era, double year, double month, double day);

// The viewer number of a row (column 13; 0 when empty).
double HistoryRowViewer(const GridModel &grid, int row);
// A row may be ticked by the user when nobody or he himself viewed the case.
bool HistoryRowTickable(const GridModel &grid, int row, double appraiserNo);

// "全On": ticks the rows the user may tick and unticks the others; false when a row was left unticked.
bool TickOwnHistoryRows(GridModel &grid, double appraiserNo);
// "評価員On": ticks the rows the user viewed himself and unticks the others.
void TickViewerRows(GridModel &grid, double appraiserNo);
// "ログ番号On": ticks the rows with a viewing-log number and unticks the others.
void TickLoggedRows(GridModel &grid);

// The stop text of "全On" when rows of other viewers stayed unticked.
QString OtherViewerRowsText(double appraiserNo, const QString &appraiserName);

} // namespace doza
