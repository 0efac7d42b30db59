#pragma once
// The user's own points of the nearest-point search: one database per kind ("PM_001.MDB" to "PM_005.MDB",
// table "マスタ"), in the layout of the point-map program's files but in this program's database format and in
// a folder of the open work file.
#include <QString>
#include <vector>

#include "maps/PointSearchState.h"

namespace doza {

class GridModel;

// Where the point-map program is installed (the per-user setting "AppPath" of "Vestrel"/"VaRizadIdu").
QString PointMapProgramFolder();
// The folder that holds our point databases: "PointMap" in the open work folder; the files lie in its "DATA".
// Empty while no work file is open.
QString PointMapFolder();
// False after telling the user when there is no folder to keep points in (no work file open).
bool CheckPointFolder(const QString &folder);
// "PM_001.MDB" … by kind; empty for an unknown kind.
QString PointMapDbFileName(const QString &kind);
// The kind's file in folder + "DATA"; empty for an unknown kind or an empty folder.
QString PointMapDbPath(const QString &folder, const QString &kind);

// One point of "マスタ" as the point-map window edits it.
struct PointMapRecord {
    double code = 0; // F_CODE
    double prefCode = 0;
    double cityCode = 0;
    QString line;  // 小分類: line of a station, subcategory otherwise
    QString name;  // 内容
    QString name2; // 内容2
    QString location;
    double lat = 0;
    double lon = 0;
    QString kind; // 大分類 (read side)
    double rowNo = 0;
};

// Creates the file with the table and its two indexes when it does not exist; false on any error.
// The characters every text field of a point database holds.
inline constexpr int kPointTextChars = 255;
bool CreatePointDb(const QString &path);
// MAX(F_CODE) + 1; 1 for a missing file, an empty table or an error.
double NextPointCode(const QString &path);
// True when another stored point has the same codes, kind, line, name and second name (leaveOut: the F_CODE
// that does not count, 0 none). False for an empty kind or a missing file.
bool PointExists(const QString &path, const QString &kind, const PointMapRecord &point, double leaveOut);
// Writes the point under its F_CODE (a new code when 0, given back in point.code): a new record with 行番号 0
// or the stored one changed. Creates the folder and the file first; a failure tells the user and gives false.
bool SavePointRecord(const QString &folder, const QString &kind, PointMapRecord &point);
// Removes the points with that F_CODE; true without doing anything for 0, an empty kind or a missing file.
bool DeletePointRecord(const QString &path, const QString &kind, double code);
// The three lines of the message for a duplicate point.
QString DuplicateMessage(const QString &kind);

// The read side of the search, its only reader of the point files: the points with a name whose latitude lies
// between lat1 and lat2 and longitude between lon1 and lon2 (either order, bounds included), optionally of one
// city only, by 行番号. A missing file gives no points; a file the opener refused gives none with *ok (when
// given) false; a query that fails throws its DbError.
std::vector<PointMapRecord> ReadPointsInBox(const QString &path, double lat1, double lat2, double lon1, double lon2,
                                            bool sameCityOnly, double prefCode, double cityCode, bool *ok = nullptr);

// Result rows are those of the search's grid (PointCol): a stored point is marked "★" in PointCol::Mark.
// The point-map window's values into a result row, marked "★".
void CopyPointToRow(GridModel &grid, int row, const PointMapRecord &point);
PointMapRecord PointFromRow(const GridModel &grid, int row);
// Stores a result row (its F_CODE written back into column 4); true without doing anything for row 0, an
// empty kind or an empty grid.
bool SavePointRow(GridModel &grid, int row, const QString &folder, const QString &kind);

// The search window as the point upkeep sees it: its result grid and active row, the kind and the point-map
// folder, the target's codes and position, the point-map window, and the route steps of the grid.
class PointUpkeepHost {
public:
    virtual ~PointUpkeepHost() = default;
    virtual GridModel &grid() = 0;
    virtual int activeRow() const = 0; // 0 none
    virtual void setActiveCell(int col, int row) = 0;
    virtual QString kind() const = 0;
    virtual QString folder() const = 0;
    virtual PointMapRecord target() const = 0; // prefCode, cityCode, lat, lon
    virtual void loadPointWindow() = 0;
    virtual void unloadPointWindow() = 0;
    virtual PointMapRecord pointWindowValues() const = 0;
    virtual void setPointWindowValues(const PointMapRecord &point) = 0;
    virtual bool dispPointWindow(const QString &kind, bool keepPage) = 0;
    virtual void addRouteDistances(int row) = 0;
    virtual void showRoute(int row) = 0;
    virtual void markRow(int fromRow, int toRow) = 0;
    // The browser on the status page "/~jirei/QvMap/white.php" with "?msg=" and no text.
    virtual void showStatusPage() = 0;
};

// The first grid row but skipRow whose columns 5 to 7 equal line, name and second name; 0 when none.
int FindPointRow(const GridModel &grid, const QString &line, const QString &name, const QString &name2,
                 int skipRow = 0);
// "ID_ポイント追加", the grid button "変更" of a row and "ID_ポイント削除".
void AddPoint(PointUpkeepHost &host);
void ChangePoint(PointUpkeepHost &host, int row);
bool DeletePoint(PointUpkeepHost &host);

} // namespace doza
