#pragma once
// What the card reading wizard reads from another work file: the work files of an installation's catalogue
// (DATA/SI_FILE.MDB below its root) and the points of a work file's point database.
#include <QString>
#include <optional>
#include <vector>

#include "cases/points/PointCard.h"

namespace doza {

struct WorkFileEntry {
    long number = 0;
    QString label; // "0000" number, a blank, the title and "［" era year "年］" when a year is stored
};

// The installation's "DATA" folder below the root.
QString InstallationDataFolder(const QString &root);
// The work files of the catalogue in the order of IDX1, without the one numbered `openFileNo` and without
// rows numbered 0 or less or holding neither title nor year. None when the root is empty or has no "DATA"
// folder.
// Database failures go to the caller.
std::optional<std::vector<WorkFileEntry>> ListWorkFiles(const QString &root, long openFileNo);

// The caller names the wizard serves: "SI_KOUJI" (公示地) and "SI_KIJUN" (基準地); empty for any other.
QString PointKindOfCaller(const QString &callerName);
// The work folder of a work file below the root, with a final separator.
QString InstallationWorkFolder(const QString &root, long number);
// The caller's point database in that work folder.
QString PointSourcePath(const QString &root, long number, const QString &callerName);

struct PointListRow {
    PointKey key;
    QString era;
    double year = 0;
    double month = 0;
};
// Every point of the database ordered by its key. Database failures go to the caller.
std::vector<PointListRow> ReadPointList(const QString &path);

// True when both name the same folder (letter case and separators aside; links followed when they exist).
bool SameFolder(const QString &a, const QString &b);

} // namespace doza
