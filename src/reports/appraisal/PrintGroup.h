#pragma once
// Print groups: named sets of standard sites kept in "SokGroup.ini" of the work folder, marked on a site
// grid by their three number fields (the row number saved with each site is only a hint), and applied to
// the summary list of the report print dialog to build its print list.
#include <QString>
#include <QStringList>

#include "reports/appraisal/SummaryList.h"

namespace doza {

class GridModel;

inline constexpr const char *kAllGroups = "全て";

// Where a grid keeps the mark and the three number fields of a site.
struct GroupColumns {
    int mark = kSokMark;
    int lotNo = kSokLotNo;
    int no1 = kSokNo1;
    int no2 = kSokNo2;
};

// The grid of the group registration dialog: 印, 標準地番号, 番, 号, 住所.
inline constexpr GroupColumns kRegistrationColumns{1, 2, 3, 4};
inline constexpr int kRegistrationAddressCol = 5;
// Fills it from the parent/child setting in key order with each site's 所在地番 from the register. False,
// with the message shown and the grid empty, when a database is missing.
bool LoadGroupGrid(GridModel &grid);

// "SokGroup.ini" of the open work folder.
QString SokGroupIniPath();

// The group names in file order, and the non-empty lines of one group's section (none when it has no
// section). A missing file is created empty.
QStringList ReadGroupNames(const QString &iniPath);
QStringList ReadGroupEntries(const QString &iniPath, const QString &group);

// Marks the rows of the entries' sites: the hinted row when it holds the site, else the first row that does.
// Entries with fewer than three fields or without a matching row are ignored.
void MarkGroupRows(GridModel &grid, const QStringList &entries, const GroupColumns &cols = {});
void SetAllMarks(GridModel &grid, int markCol, bool marked);
int CountMarked(const GridModel &grid, int markCol);

// Rewrites the group at the end of the file with one key per marked row ("row=number,no1,no2"); with no
// row marked the group is left out. False when the file could not be written.
bool WriteGroup(const QString &iniPath, const QString &group, const GridModel &grid, const GroupColumns &cols);
bool RemoveGroup(const QString &iniPath, const QString &group);

// Applies the group choice of the summary tab: "全て" marks every row, any other name the rows of that group;
// the print list is rebuilt from the marked rows in summary-list order. Returns the page count of the new
// print list (the page inputs get FullPageRange of it).
int ApplyGroup(GridModel &summary, GridModel &print, const QString &choice, const QString &iniPath, int style,
               bool tenRows);
// The drop-down items of the group choice: "全て" then the group names.
QStringList GroupChoiceItems(const QString &iniPath);

} // namespace doza
