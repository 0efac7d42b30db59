#pragma once
// The ranges within which the values of a direct-method income case are expected to lie, kept per use
// (住宅地, 商業地) in "SI_OPT_002_" + use + ".ini" of the work folder, with a second copy in the template
// folder as the initial values. Three grids without a window hold them as the settings dialog shows them:
// the rent grid, the life grid (three columns per structure) and the cost grid (one column per structure).
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "grid/GridModel.h"

namespace doza {

inline const QString kCheckRangesSection = QStringLiteral("設定値");
inline const QString kResidentialUse = QStringLiteral("住宅地");
inline const QString kCommercialUse = QStringLiteral("商業地");

// The structures in the order of the life and cost grids.
const QStringList &CheckStructures();

// "SI_OPT_002_" + use + ".ini".
QString CheckRangesFileName(const QString &use);
// The template folder: "Kihon" under the data folder.
QString IncomeCheckTemplateFolder();
// The work folder without a trailing separator.
QString IncomeCheckWorkFolder();

enum class RangeGrid { Rent, Life, Cost };

// One input cell of a grid and its INI key.
struct RangeCell {
    RangeGrid grid;
    int col;
    int row;
    QString key;
};

// Every input cell of the three grids, in the order they are written: rent rows 1 to 17, then the life grid
// by structure and within it rows 1 to 7, then the cost grid by structure.
const std::vector<RangeCell> &RangeInputCells();

// The last input cell of a grid, where Enter hands over to the next grid.
bool IsLastInputCell(RangeGrid grid, int col, int row);

// The ranges of one use with the dialog's current use: load and save with the rules and messages of the
// settings dialog. The grids start with the built-in values.
class IncomeCheckSettings {
public:
    IncomeCheckSettings();

    GridModel rent;
    GridModel life;
    GridModel cost;
    // Empty until a use is chosen.
    QString currentUse;

    GridModel &grid(RangeGrid which);
    const GridModel &grid(RangeGrid which) const;

    // The folder's file of the current use (the empty folder is the work folder) into the grids; a missing
    // key empties its cell. A file missing from the work folder falls back to the template folder (true
    // whatever that gives); missing there too: "…にファイルがありません！" and false, the grids unchanged.
    // Without a current use: "用途区分を選択してください！" and false.
    bool LoadCheckRanges(const QString &folder = QString());
    // Every input cell into the folder's file of the current use (an empty cell as 0). False after telling
    // the user when there is no current use or ValidateRentRows refuses.
    bool SaveCheckRanges(const QString &folder = QString());
    // Municipal rent rows 2 to 5 with a bound need both codes; the first that lacks one is told.
    bool ValidateRentRows() const;
    // The use picked in the use list: saves the current use first (a refused save keeps it and gives
    // false), then loads the picked one from the work folder.
    bool SelectCheckUse(const QString &use);

    // The file of the current use that the check reads: the work folder's, else the template folder's;
    // empty when neither exists (or there is no current use).
    QString CheckRangesFile() const;

    // Called when a load put a file into the grids (the dialog shows its settings area then).
    std::function<void()> onLoaded;
};

// The built-in ranges of both uses as their initial-value files in folder (the template tree gets them, so a
// fresh installation opens the dialog without the missing-file message).
void WriteInitialCheckRanges(const QString &folder);

} // namespace doza
