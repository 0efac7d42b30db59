#pragma once
// The work-file catalogue "SI_FILE.MDB" of the data folder and what the work-file list does with it
// without a window: reading and writing the slots and the bookmark, opening and handing over a work file,
// emptying and rebuilding slots, the duplicate-start switch and the search walk over the list's grid.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace doza {

class UpgradeStatus;

// Slots 1 to kCatalogueSlots; row 0 of the catalogue is the bookmark.
inline constexpr int kCatalogueSlots = 300;

// One slot as the list shows it: columns 1 to 5 of its grid row.
struct CatalogueRow {
    QString era;  // 和暦
    double year = 0; // 年; 0 shows as an empty cell
    QString title;
    QString city;
    QString appraiser;
    bool isEmpty() const { return era.isEmpty() && year == 0 && title.isEmpty() && city.isEmpty() && appraiser.isEmpty(); }
    // Text of grid column 1 to 5.
    QString columnText(int col) const;
};

// Index = slot number; element 0 is unused.
using CatalogueRows = std::vector<CatalogueRow>;

// "SI_FILE.MDB" in the data folder (an existing file in any letter case).
QString CataloguePath();
// Work folder of slot n: the data folder joined with n as four digits, no trailing separator.
QString WorkFolderOfSlot(long n);
// The data folder's template subfolder ("kihon"; an existing one in any letter case).
QString KihonFolder();

// Makes the data folder, its "kihon" subfolder and the catalogue when missing, sets the current folder to
// the template folder and the case store mode to 3. False (after telling the user) when a folder or the
// catalogue cannot be made; the list can still be shown.
bool PrepareCatalogue();

// Reads the slots (301 elements; empty rows for missing slots) and sets glFileNo from the bookmark (its
// leading number; 1 when there is no bookmark row). A catalogue that cannot be opened has been reported and
// gives empty rows with glFileNo left as it was.
CatalogueRows LoadCatalogue();
// Slot n's catalogue row (empty texts and year 0 when it has none); nothing when the catalogue could not be
// opened (reported).
std::optional<CatalogueRow> ReadCatalogueRow(long n);
// A work file as the pick lists of other screens show it.
struct CatalogueChoice {
    QString text; // number as "0000", a blank, the title and "［" era year "年］" when a year is stored
    long number = 0;
};
// The work files of the catalogue in the order of IDX1, leaving out rows numbered 0 or less and rows holding
// neither title nor year. Nothing when the catalogue could not be opened (reported).
std::optional<std::vector<CatalogueChoice>> CatalogueChoices();
// Writes slot n's catalogue row, adding it when missing. False when the catalogue could not be opened.
bool WriteCatalogueRow(long n, const CatalogueRow &row);
// Writes glFileNo into the bookmark row. False when the catalogue could not be opened.
bool SaveBookmark();

// The row the list makes active: the bookmark slot, or for 0 the last slot holding data; anything outside
// 1..300 becomes 1.
int InitialActiveRow(long fileNo, const CatalogueRows &rows);

// Steps of opening slot n before the list closes: glFileNo, work folder made, current folder and work-file
// title set, databases upgraded, password policy, settings database. False for n < 1 or a work folder that
// cannot be made, or holding a damaged database (the user has been told); nothing is changed then.
bool PrepareWorkFile(long n, const QString &title, UpgradeStatus *status);
// The hand-over when the list closes on an opened work file: policy again and the case databases' passwords
// removed. On failure the user gets the stop message and false comes back (the list stays).
bool HandOverWorkFile();

// The duplicate-start switch (section "SI_FILE", key "ZIRUVIDCHECK" of the program folder's "Vovov.ini");
// a missing key counts as on.
bool DuplicateStartCheckOn();
void SetDuplicateStartCheck(bool on);
// False when the check is on and another instance runs (the user has been told): the program must end.
bool PassDuplicateStartCheck();

// Asks twice, moves slot n's work folder into the trash and empties its catalogue row. True when emptied;
// false, row kept, when the trash cannot take the folder and the user keeps it.
bool DeleteWorkFileSlot(long n);
// Asks, then recreates the catalogue from the title pages of the work folders and cleans every work folder.
// True when rebuilt (the caller reloads the list); false when declined or failed.
bool RebuildCatalogue();
// True when a restore into slot n would be refused: its work folder already holds a file (the user has
// been told).
bool RestoreTargetIsTaken(long n);

// The find dialog's options.
struct CatalogueSearch {
    QString text;
    bool forward = true;  // SearchDirect 1
    bool allCells = true; // SearchArea 1; otherwise the title column
    bool wholeCell = false; // MatchJyoken 1
};
struct GridCell {
    int col = 0;
    int row = 0;
    bool operator==(const GridCell &) const = default;
};
// Walks the list's cells from the one after the title cell of the active row and returns the first
// match; nothing (after the not-found message) when the walk comes back to its start.
std::optional<GridCell> SearchCatalogueGrid(const std::function<QString(int col, int row)> &cellText, int activeRow,
                                            const CatalogueSearch &search);

} // namespace doza
