#pragma once
// The state behind ClsTVovovFmt2024, shared by its column and file halves.
#include <QHash>
#include <QString>
#include <vector>

#include "exchange/ColumnTextFile.h"
#include "exchange/report/ColumnDef.h"

namespace doza {

struct ReportTextState {
    std::vector<ColumnDef> columns;
    QHash<QString, int> byName;   // names as written → position
    QHash<QString, int> byFolded; // names in full width and upper case → position
    int startColNo = 0;
    QString textFileName;
    QString workTableName;
    QString workDbName;
    bool oldFormat = false;
    QString formatVer;

    ColumnTextFile file;

    static QString fold(const QString &name);
};

} // namespace doza
