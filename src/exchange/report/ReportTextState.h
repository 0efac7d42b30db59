#pragma once
// The state behind ClsTVovovFmt2024, shared by its column and file halves.
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QString>
#include <memory>
#include <vector>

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

    qint16 fileNo = 0;
    QFile in;
    std::unique_ptr<QSaveFile> out;
    QByteArray pending; // written text not yet handed to the file
    bool writeFailed = false;

    static QString fold(const QString &name);
    // Queues the text and its end: CR LF, or the separator that leaves the line open.
    void put(const QString &text, bool end, QChar separator = u'|');
    void flushPending(bool force);
};

} // namespace doza
