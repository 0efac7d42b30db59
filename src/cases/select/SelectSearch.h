#pragma once
// The selection dialog's own searches and result rows for its two kinds (取引宅地 with 62 columns, 賃貸 with
// 47), built on the engine's one search; and the look-ups they share.
#include <QString>

namespace doza {

class CaseReader;
class GridModel;

// What the dialog hands its searches.
struct SelectSearchInput {
    QString dbPath;                        // the dialog's case database
    const GridModel *conditions = nullptr; // the kind's condition grid (extraction-condition screen)
    bool mapFlag = false;                  // the search runs for the map display
    bool selectedOnMap = false;            // Check1(1) "選択事例のみ地図表示する"
    bool sameStation = false;              // Check1(2) "対象地と同じ最寄駅事例を地図表示する"
    bool withoutCircumstance = false;      // Check1(3) "事情補正のない事例のみ"
    // The target lot of the calling screen (its 標準宅地番号 and its two numbers).
    QString targetLot;
    double targetLot1 = 0, targetLot2 = 0;
};

// The result grid's layout of the kind; column 1 (the slot marks) is shown when `showMarks` (Check1(0)).
void JireiSelect_Layout_T01(GridModel &result, bool showMarks = false);
void JireiSelect_Layout_S05(GridModel &result, bool showMarks = false);

// The searches: -1 when the database is missing (nothing changed), else the number of rows listed. Without a
// condition grid (the map's search) only the fixed conditions apply.
int Jirei_Kensaku_T01(GridModel &result, const SelectSearchInput &input);
int Jirei_Kensaku_S05(GridModel &result, const SelectSearchInput &input);

// One case (the reader's key) into a result row.
void Jirei_Data_Disp_T01(GridModel &result, CaseReader &reader, int row);
void Jirei_Data_Disp_S05(GridModel &result, CaseReader &reader, int row);

// The nearest station of the target lot in the open work file's register (its 最寄駅 cut by
// StationNameOnly); "" when the register, the lot or the station is missing. A read error is shown in the
// common error box and gives "".
QString JireiSelect_TargetStation(const QString &lotNo, double lotNo1, double lotNo2);

// A nearest-station text with exactly one "線": the part after it, trimmed, without one trailing "駅";
// any other text unchanged.
QString StationNameOnly(const QString &text);

// The geocoding address of a transaction result row: 県名 + 市区町村名 + 住居表示, or + 所在及び地番 when
// 住居表示 is empty, or "" when both are.
QString JireiSelect_GeoAddress(const GridModel &result, int row);

} // namespace doza
