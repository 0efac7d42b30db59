#pragma once
// Carrying the time-correction rate table to another work file: the exchange file "KAN_JITEN.ini" (CP932,
// CR LF, comma-separated items: the tag "SI2027" and the row count, then per row its number, the area name
// and the annual and monthly rates) and the merge of chosen rows into the table by area name. Both work on
// the table's grid; the table screen stores it when it closes.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace doza {

class GridModel;

inline const QString kTimeRateFileName = QStringLiteral("KAN_JITEN.ini");
inline const QString kTimeRateTag = QStringLiteral("SI2027");

struct TimeRateRow {
    QString name;
    double annual = 0;
    double monthly = 0;
};

// The file for rows 1 to the last row holding data, empty rows in between included.
QByteArray TimeRateBytes(const GridModel &rates);
// The rows with an area name, in file order (names cut to the 20 characters of 地域名). None when the tag
// is not "SI2027", the count is no whole number, or a row is not a number, a name and two rates within
// ±999.99: such a file is refused whole.
std::optional<std::vector<TimeRateRow>> ParseTimeRateFile(const QByteArray &bytes, int &count);

// "複写開始": the rows into the exchange file in `folder`, after the user agreed; the refusals are told to the
// user. `progress` gets the rows written. True when the file reached the folder.
bool ExportTimeRateTable(const GridModel &rates, const QString &folder, const std::function<void(int)> &progress = {});

// "表示": the rows of the folder's exchange file, or none after telling the user why.
std::vector<TimeRateRow> ReadTimeRateFolder(const QString &folder);

// Puts each row into the table: over the row of the same area name, else after the last row holding data
// while that lies within the 50; rows with no place are skipped. The number of rows written. A name longer
// than 地域名 takes is not put in; it is added to `tooLong`.
int RestoreTimeRateRows(GridModel &rates, const std::vector<TimeRateRow> &rows,
                        const std::function<void(int)> &progress = {}, QStringList *tooLong = nullptr);

} // namespace doza
