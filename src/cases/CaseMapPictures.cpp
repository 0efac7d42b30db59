#include "cases/CaseMapPictures.h"

#include <QDir>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"

namespace doza {

namespace {

bool IsPicture(const QString &path) {
    try {
        return ImageFileKind(path) != 0;
    } catch (...) {
        return false;
    }
}

} // namespace

void Print_CaseMapPictures(const ReportPictureSetter &setPicture, int printMaps, const QString &caseKind,
                           const QString &caseFolder, const QString &kanri, double kanri1, double kanri2,
                           int rentalLayout) {
    const QString list = QDir(caseFolder).filePath(QStringLiteral("SI_Map.mdb"));
    if (printMaps == 0 || !FileExists(list))
        return;
    QString location, terrain;
    bool found = false;
    try {
        WithOpenDatabase(list, [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("図形１"), RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            rs.Seek(QStringLiteral("="), {caseKind, kanri, kanri1, kanri2});
            if (rs.NoMatch())
                return;
            found = true;
            location = Nz_Str(rs.Value(QStringLiteral("位置図")));
            terrain = Nz_Str(rs.Value(QStringLiteral("地形図")));
        });
    } catch (...) {
        return; // an unreadable list prints no pictures
    }
    if (!found)
        return;
    const QString locationPath = QDir(caseFolder).filePath(location);
    const QString terrainPath = QDir(caseFolder).filePath(terrain);
    auto put = [&](const QString &object, const QString &name, const QString &path) {
        if (name.isEmpty() || !IsPicture(path))
            return;
        try {
            setPicture(object, path);
        } catch (...) {
            // A form without the object keeps the rest of the page.
        }
    };
    const bool rental = caseKind == QStringLiteral("賃貸事例");
    if (rental && terrain.trimmed().isEmpty() && rentalLayout != 1) {
        put(QStringLiteral("位置図"), location, locationPath);
        return;
    }
    put(rental ? QStringLiteral("位置図1") : QStringLiteral("位置図"), location, locationPath);
    put(rental ? QStringLiteral("地形図1") : QStringLiteral("地形図"), terrain, terrainPath);
}

} // namespace doza
