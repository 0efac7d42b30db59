#pragma once
// Preparing the Tokyo output grid: the title page's fields, the scratch database the work files are attached
// to while a filler reads them ("TempTokyo.mdb"), the check that every file the output reads is there, and the
// grid's rows, one per distributed point of "SI_OPT_13.MDB" in key order with the columns the Bureau gave.
#include <QString>

#include "handover/ReportDataFiles.h"

namespace doza {

class ClaSpread;
class Database;
struct TokyoOutputFill;

// Record 1 of the title page "SI_01.MDB"; found is false (everything empty) without the file or the row.
struct TokyoOutputTitle {
    bool found = false;
    QString priceEra;       // 価格時点
    double priceYear = 0;   // 価格年
    double shikuNo = 0;     // 市区町村コード№
    QString shiku;          // 市区町村コード (the name)
    QString appraiser;      // 氏名, trailing blanks removed
    double appraiserNo = 0; // 氏名№
};
TokyoOutputTitle ReadTokyoOutputTitle(const QString &workPath);

// The register of the title's municipality: "SI_" + its number with at least three digits + "_H.MDB".
QString TokyoOutputRegisterFile(double shikuNo);

inline const QString kTempTokyoFile = QStringLiteral("TempTokyo.mdb");
// Opens the work folder's scratch database, making it first when it is not there (or is not a database of
// ours); false when neither works.
bool OpenTempTokyoDb(Database &temp, const QString &workPath);
// Closes the scratch database and removes its file.
void DropTempTokyoDb(Database &temp, const QString &workPath);

// The files the output needs that are missing from the work folder, each line with the screen that makes it,
// in the order they are checked; nothing when all are there.
MissingReportData MissingTokyoOutputFiles(const QString &workPath, const QString &registerFile);
// Tells the files of the fill's work folder that the output needs and that are missing (their list, then what
// to do); false, without a word, when all are there.
bool TellMissingTokyoOutputFiles(const TokyoOutputFill &fill);

// The grid (laid out by InitSpread, no rows) gets one row per point. Missing work files are told (their list,
// then what to do) and leave the grid empty (-1); an empty or unreadable point table leaves it empty without
// a word (0). Gives the number of rows and, from the first point, its appraiser number.
int LoadLotList(TokyoOutputFill &fill, double *firstAppraiserNo = nullptr);

} // namespace doza
