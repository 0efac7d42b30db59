#pragma once
// The points of the nearest-point search, in "DATA" of the point-map folder the search window names: the
// point-map program's own files ("PM_001.MDB" to "PM_005.MDB", table "マスタ"), only read, and beside them one
// file per kind of our own, in the same layout but in this program's database format, that keeps the points the
// user adds here. Every work file sees them, and they are kept with no work file open.
#include <QString>
#include <vector>

#include "maps/PointSearchState.h"

namespace doza {

class GridModel;

// Where the point-map program is installed (the per-user setting "AppPath" of "Vestrel"/"VaRizadIdu").
QString PointMapProgramFolder();
// Where earlier versions kept the user's points: "PointMap" in the open work folder (files in its "DATA").
// Empty while no work file is open. Only the carry-over below reads it.
QString WorkFolderPointFolder();
// False after telling the user when the window names no point-map folder.
bool CheckPointFolder(const QString &folder);
// The point-map program's file of the kind: "PM_001.MDB" …; empty for an unknown kind.
QString PointMapDbFileName(const QString &kind);
// Our own file of the kind beside it: "PM_001_DOZA.MDB" …; empty for an unknown kind.
QString OwnPointDbFileName(const QString &kind);
// Our own file of the kind in folder + "DATA", the one the upkeep writes; empty for an unknown kind or an
// empty folder.
QString PointMapDbPath(const QString &folder, const QString &kind);
// The point-map program's file of the kind in folder + "DATA"; empty as above.
QString ProgramPointDbPath(const QString &folder, const QString &kind);

// What the hidden column PointCol::Item of a result row holds for a point of the point-map program's file.
inline constexpr const char *kProgramPointTag = "VaRizadIdu";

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
    bool fromProgram = false; // read from the point-map program's own file: never written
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

// Every point of the point-map program's file of the kind, read through the Access-file reader and nothing
// written; none when the file is missing, is no Access file, lacks the table or was refused as damaged (the
// reader has told that).
std::vector<PointMapRecord> ReadProgramPoints(const QString &folder, const QString &kind);
// The search's points of the kind in the box (as ReadPointsInBox): our own file's and the point-map program's,
// by 行番号. *ok as ReadPointsInBox for our own file; a failing read of our own file throws its DbError.
std::vector<PointMapRecord> ReadKindPoints(const QString &folder, const QString &kind, double lat1, double lat2,
                                           double lon1, double lon2, bool sameCityOnly, double prefCode,
                                           double cityCode, bool *ok = nullptr);
// PointExists over both files of the kind in folder + "DATA".
bool KindPointExists(const QString &folder, const QString &kind, const PointMapRecord &point, double leaveOut);

// Carries the points earlier versions kept in fromFolder ("PointMap" of a work folder) into our own files of
// toFolder, once: a file carried whole is renamed to its name + ".carried" so that no later opening carries it
// again; a point already there with the same data is not written twice, so a carry cut short and retried
// doubles nothing. A file not carried (no folder to write in, a database error) stays for the next opening.
// Gives the number of points written.
int CarryWorkFolderPoints(const QString &fromFolder, const QString &toFolder);

// Result rows are those of the search's grid (PointCol): a stored point is marked "★" in PointCol::Mark.
// The point-map window's values into a result row, marked "★"; a point of the point-map program's file is
// told by kProgramPointTag in the hidden column PointCol::Item.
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
