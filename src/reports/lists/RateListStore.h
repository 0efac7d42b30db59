#pragma once
// The correction-rate lists of official (公示地) and benchmark (基準地) points: the two grids, their store
// "SI_OPT_9.MDB" in the work folder, the screen's settings in "Vovov.ini" and its title values.
#include <QString>
#include <QStringList>
#include <array>

#include "platform/db/DbError.h"

namespace doza {

class GridModel;

inline constexpr int kRateListRows = 50;
inline constexpr int kRateListMark = 1;
inline constexpr int kRateListWard = 2;
inline constexpr int kRateListDistrict = 3;
inline constexpr int kRateListLot = 4;
inline constexpr int kRateListPointText = 5;
inline constexpr int kRateListPointNo1 = 6;
inline constexpr int kRateListPointNo2 = 7;
inline constexpr int kRateListPrice = 8;

enum class RateListKind { Official = 0, Benchmark = 1 };

// Where the columns of one kind stand. The factor columns 街路..その他 run from firstFactor, the total 補正率
// follows them, the six condition triples (条件, 項目, 率) start at firstCondition; the breakdown text stands
// just before the factors.
struct RateListLayout {
    int columns;
    int button;         // "内訳"
    int standardized;   // 標準化補正 (B of the official list, C of the benchmark list)
    int firstFactor;    // 街路
    int firstCondition; // 条件1
    int text() const { return firstFactor - 1; }
    int total() const { return firstFactor + 6; }
    int lastCondition() const { return firstCondition + 17; }
};
const RateListLayout &RateListLayoutOf(RateListKind kind);
// Benchmark list only.
inline constexpr int kRateListTimePrice = 9;
inline constexpr int kRateListTimeRate = 10;
inline constexpr int kRateListPriceA = 13; // A × C
inline constexpr int kRateListPriceB = 14; // B × C
// Official list only.
inline constexpr int kRateListOfficialPrice = 11; // A × B

// 50 rows of the kind's columns with the screen's headings, mark check boxes and "内訳" buttons.
void SetUpRateList(GridModel &list, RateListKind kind);

// A cell read as a number (leading number, empty 0), and a number as the text a cell keeps.
double RateCell(const GridModel &list, int col, int row);
QString RateListCellText(double value);
// The row holds a lot (column 2 not empty).
bool RateRowUsed(const GridModel &list, int row);

QString RateListDbPath();
// Creates the store when the work folder has none.
void EnsureRateListDb();
// SI_OPT_9_LOAD and SI_OPT_9_SAVE; both lists at once. Database failures go to the caller; a row the save cannot
// write fails as RateListRowError (nothing of either list is then stored).
void SI_OPT_9_LOAD(GridModel &official, GridModel &benchmark);
void SI_OPT_9_SAVE(const GridModel &official, const GridModel &benchmark);

struct RateListRowError : DbError {
    RateListRowError(const DbError &e, RateListKind kind, int row) : DbError(e), kind(kind), row(row) {}
    RateListKind kind;
    int row;
    // "公示地の3行目が保存できませんでした。" and the engine's reason.
    QString Message() const;
};

// Insert an empty row before `row`, or delete it; the list keeps its 50 rows.
void InsertRateRow(GridModel &list, int row);
void DeleteRateRow(GridModel &list, int row);
// 全ON / 全OFF, and "補正の有るものだけON".
void MarkAllRateRows(GridModel &list, bool on);
void MarkCorrectedRateRows(GridModel &list, RateListKind kind);

// The point numbers the pick list offers for column 5: 標準地番号 (official) or 基準地番号 (benchmark) of the
// prefecture master in 行番号 order up to the first empty one, and its caption. False when the master is
// missing.
bool RateListPointNumbers(RateListKind kind, QStringList &numbers, QString &caption);

// The title panel and the options of the screen.
struct RateListSettings {
    QString appraiserNo;   // ImText1(0)
    QString era;           // ImText1(1)
    double year = 0;       // ImNumber1(0)
    QString appraiserName; // ImText1(2)
    QString priceDate;     // the label beside "価格時点:"
    std::array<bool, 3> check1{false, true, false};
    bool duplex = false; // Check12
    int option1 = 1, option2 = 1;
};
// The opening steps: the stored settings, then the title page, then the first assigned lot of kind 4.
void LoadRateListSettings(RateListSettings &s);
void SaveRateListSettings(const RateListSettings &s);
QString RateListSection();

} // namespace doza
