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

void JireiSelect_Layout_T01(GridModel &result);
void JireiSelect_Layout_S05(GridModel &result);

// The searches: -1 when the database is missing (nothing changed), else the number of rows listed.
int Jirei_Kensaku_T01(GridModel &result, const SelectSearchInput &input);
int Jirei_Kensaku_S05(GridModel &result, const SelectSearchInput &input);

// One case (the reader's key) into a result row.
void Jirei_Data_Disp_T01(GridModel &result, CaseReader &reader, int row);
void Jirei_Data_Disp_S05(GridModel &result, CaseReader &reader, int row);

} // namespace doza
