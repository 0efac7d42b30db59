#pragma once
// Carrying the area rate table of the time-correction rate table to another work file: the copy file
// "SI_JITEN.ini" (CP932, CR LF, comma-separated items: the tag "SI2024" and the row count, then per row its
// number, the area name and the 23 rates of the grid's columns 2 to 24) and the restore of chosen rows.
// Both work on the rate grid, not on its databases.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace doza {

class GridModel;

inline const QString kRateCopyFileName = QStringLiteral("SI_JITEN.ini");
inline const QString kRateCopyTag = QStringLiteral("SI2024");
inline constexpr int kRateCopyValues = 23;

struct RateCopyRow {
    QString name;
    std::array<double, kRateCopyValues> values{};
};

// The file for rows 1 to the last row of the rate grid that holds data (empty rows above it included;
// an empty cell is written as 0).
QByteArray RateCopyBytes(const GridModel &rates);
// The same layout for any rate grid: the tag and the row count, then per row its number, the area name
// (column 1) and the numbers of columns 2 to lastCol.
QByteArray RateCopyBytesOf(const GridModel &rates, const QString &tag, int lastCol);
// The same file line by line (each with its CR LF): the header, then one line per row.
std::vector<QByteArray> RateCopyLinesOf(const GridModel &rates, const QString &tag, int lastCol);
// The rows of a copy file; `count` gets the row count of line 1 (the tag is not compared). A file that ends
// early gives its missing rows and values as empty names and zeros.
std::vector<RateCopyRow> ParseRateCopy(const QByteArray &bytes, int &count);

// "複写開始": the grid's rows into "SI_JITEN.ini" of the case-database folder, then copied into `folder`
// after the user agreed (and agreed to replace a file there). `progress` gets the rows written so far. The
// refusals are told to the user. True when the file reached the folder.
bool ExportRateTable(const GridModel &rates, const QString &folder, const std::function<void(int)> &progress = {});
// Whether every row name of the rates can go into the copy file; false after a message naming each row whose
// name holds a character CP932 cannot hold.
bool RateNamesCarried(const GridModel &rates, const QString &fileName);
// The steps of that export for any copy file: `lines` (RateCopyLinesOf) is staged under `fileName`; `progress`
// gets 0 once the header is written, then each row as it is written.
bool ExportRateCopyFile(const std::vector<QByteArray> &lines, const QString &fileName, const QString &folder,
                        const std::function<void(int)> &progress = {});

// The copy file of a folder, for "表示": its rows, or none after telling the user why.
std::vector<RateCopyRow> ReadRateCopyFolder(const QString &folder);

// Puts each row into the rate grid: over the row whose area name is the same text, else into the row after
// the last row holding data while that lies within the grid; rows with no place are skipped. `progress`
// gets each row written. The number of rows written. A name longer than 地域名 takes is not put in (it would
// be cut by the save); it is added to `tooLong`.
// The row of the first `gridRows` rows that takes an area: the row of the same name, else the row after the
// last row holding data while that lies within them; 0 when there is no place.
int RateRestoreTarget(const GridModel &rates, int gridRows, const QString &name);
int RestoreRateRows(GridModel &rates, const std::vector<RateCopyRow> &rows,
                    const std::function<void(int)> &progress = {}, QStringList *tooLong = nullptr);
// Whether a restored area name fits 地域名; when not, it is added to `tooLong`.
bool RateAreaNameFits(const QString &name, QStringList *tooLong);
// The end of a restore: the count of rows written (or, with none written and none too long, the request to tick
// a row of the list), then the names left out for their length.
void RateRestoreEndMessage(int written, const QStringList &tooLong);

} // namespace doza
