#pragma once
// What the preparation wizard of a new valuation year keeps and does without its window: its progress in
// "SI_Navi.Ini" of the work folder, which steps the processing choice leaves, the register grid of its step 5
// and the runs on the grid's ticked lots (complete deletion, report update) and on the work folder (repair).
#include <QString>
#include <array>

#include "lots/LotKey.h"

namespace doza {

class GridModel;

inline constexpr int kWizardSteps = 8;
using WizardSteps = std::array<bool, kWizardSteps>;

// The processing choice (0 from last year's data, 1 a new report) and the done flag of every step.
struct NaviProgress {
    int mode = 0;
    std::array<int, kWizardSteps> done{};
};

// data folder + work-file number "0000" + "/SI_Navi.Ini".
QString NaviIniPath();
// Section "SI_WizFile": "Mode" (1 selects choice 1, anything else 0) and "chkStep(i)" (missing: 0).
NaviProgress LoadNaviIni();
// "Mode" first, then the steps 0 to 7, in one rewrite.
void SaveNaviIni(const NaviProgress &progress);

// Every step is open except, for a new report (mode 1), the deletion of old data and the tidying of lots.
WizardSteps StepsEnabled(int mode);
// The first open step not yet done; 0 when there is none.
int OpeningStep(const WizardSteps &enabled, const std::array<int, kWizardSteps> &done);
// The nearest open step after / before `current`; -1 when there is none.
int NextOpenStep(const WizardSteps &enabled, int current);
int PreviousOpenStep(const WizardSteps &enabled, int current);

// The municipality code master of the work file's prefecture for index 0; empty for any other index.
QString WizardCityMaster(int index);

// The register grid of step 5.
enum WizardColumn : int {
    kWizMark = 1,
    kWizCity,
    kWizSeiri,
    kWizLotNo,
    kWizLotNo1,
    kWizLotNo2,
    kWizAbbrev,
    kWizUse,
    kWizBlock,
    kWizAppraiser,
    kWizLocation,
    kWizCityNo,
    kWizAddress,
    kWizFinal,
    kWizLat,
    kWizLon,
    kWizGeo,
};
inline constexpr int kWizardColumns = kWizGeo;

void SetupWizardRegisterGrid(GridModel &grid);
// Fills the grid with the lots of the municipality register of the city number, filtered by the number (when
// not 0) and the name (when not blank). False, and the grid left as it was, when the register does not exist.
bool LoadWizardRegisterGrid(GridModel &grid, double cityNo, const QString &city);
// The lot of a grid row as the row shows it: columns 12 and 2, then 4 to 6 (an empty cell reads 0). The city
// boxes may have been changed since the grid was loaded; the row's own municipality is the lot's.
LotKey WizardRowKey(const GridModel &grid, int row);

// "　標準宅地　　完全削除　": every ticked lot removed from every database of the work folder, each lot as one
// unit, after one question. True when at least one lot was deleted.
bool DeleteCheckedLots(GridModel &grid);
// "評価書更新": reloads the grid, ticks every row and, after the question, recomputes each ticked lot.
void UpdateCheckedReports(GridModel &grid, double cityNo, const QString &city);
// "修復と最適化" of the open work file's folder.
void RepairWorkFolder();

} // namespace doza
