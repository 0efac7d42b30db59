#pragma once
// The time-correction rate list as the CSV file "標準宅地の時点修正率一覧表.CSV" (Shift-JIS, CR LF): every row,
// columns 2 to 17, texts quoted and the other columns as numbers.
#include <QByteArray>
#include <QString>

class QObject;

namespace doza {

class GridModel;

namespace time_list {

inline const QString kCsvFileName = QStringLiteral("標準宅地の時点修正率一覧表.CSV");

// The file's bytes; borderMark heads column 15 "ﾎﾞｰﾀﾞｰﾏｰｸ" (prefecture code 11).
QByteArray TimeListCsvBytes(const GridModel &grid, bool borderMark);

// Writes the file into the chosen folder: asks before replacing a file there, writes the work folder's
// copy, copies it over and puts the work copy in the trash, remembers the folder as "CSVPath", tells
// "完了しました！" and opens the folder. False when the user declined or a step failed (no file is left in
// the chosen folder by a failed write).
bool WriteTimeListCsv(QObject *owner, const QString &folder, const GridModel &grid, bool borderMark);

// The folder of the last output ("CSVPath").
QString LastTimeListCsvFolder();

} // namespace time_list
} // namespace doza
