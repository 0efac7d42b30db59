/*
 * Looks up the two drawings named for a case in the list of its folder and hands them to a report
 * page or to the card on screen. Both ways go through ReadCaseDrawings, which gives file names
 * that are then joined to the folder, and ImageFileKind sorts the files. The report passes over a
 * file that is no picture, while the card shows a panel in its place. An error from ImageFileKind
 * counts as no picture in both.
 */
#include "cases/CaseMapPictures.h"

#include <QDir>

#include "cases/CaseDrawingStore.h"
#include "common/CaseDbLocation.h"
#include "common/Paths.h"

namespace doza {

namespace {

// An error while the kind is found out counts as no picture, so one bad file costs its own object
// and not the page.
bool IsPicture(const QString &path) {
    try {
        return ImageFileKind(path) != 0;
    } catch (...) {
        return false;
    }
}

// 位置図 and 地形図 of a case in the drawing list of the folder; false when the list or the row is missing.
bool ReadCaseDrawings(const QString &folder, const QString &caseKind, const QString &kanri, double kanri1,
                      double kanri2, QString &location, QString &terrain) {
    if (kanri2 != 0 || folder.isEmpty())
        return false; // every row is stored under 管理番号２ 0
    const std::optional<CaseDrawingRecord> row = CaseDrawing_Read(folder, caseKind, kanri, kanri1);
    if (!row)
        return false;
    location = row->location;
    terrain = row->terrain;
    return true;
}

} // namespace

void Jirei_ClearPictures(CardBuffer &card) {
    for (int i = 0; i < 2; ++i) {
        card.setVisible({QStringLiteral("sspPic"), i}, false);
        card.setText(i == 0 ? QStringLiteral("J_Map1") : QStringLiteral("J_Map2"), 0, QString());
        card.setText(QStringLiteral("Pic"), i, QString());
    }
}

void Jirei_ShowPictures(CardBuffer &card, const QString &formName, const CaseKey &key) {
    // Clearing comes first because the early returns below rely on it: an unknown form, a missing
    // row or an empty name then leaves nothing of the case shown before.
    Jirei_ClearPictures(card);
    QString kind;
    if (formName == QLatin1String("SI_T01"))
        kind = QStringLiteral("取引(宅地・見込地)");
    else if (formName == QLatin1String("SI_S05"))
        kind = QStringLiteral("賃貸事例");
    else if (formName == QLatin1String("SI_Z01"))
        kind = QStringLiteral("造成事例");
    else
        return;
    const QString folder = JireiDB_Folder();
    QString names[2];
    // The key moves one place along: 管理１ goes in as the text `kanri`, 管理２ as the number `kanri1`,
    // and the literal 0 meets the row rule of ReadCaseDrawings.
    if (!ReadCaseDrawings(folder, kind, key.kanri1, key.kanri2, 0, names[0], names[1]))
        return;
    card.setText(QStringLiteral("J_Map1"), 0, names[0]);
    card.setText(QStringLiteral("J_Map2"), 0, names[1]);
    for (int i = 0; i < 2; ++i) {
        if (names[i].isEmpty())
            continue;
        const QString path = QDir(folder).filePath(names[i]);
        int fileKind = 0;
        try {
            fileKind = ImageFileKind(path);
        } catch (...) {
        }
        // The card draws bitmaps and JPEG files; PNG and PDF drawings show the panel as well.
        const bool drawable = fileKind == 1 || fileKind == 3;
        // Kind 0, left by an error or an unknown file, is not drawable. With kinds 1 and 0 for the
        // two names, Pic(0) gets its path and panel 1 is shown.
        card.setVisible({QStringLiteral("sspPic"), i}, !drawable);
        card.setText(QStringLiteral("Pic"), i, drawable ? path : QString());
    }
}

void Print_CaseMapPictures(const ReportPictureSetter &setPicture, int printMaps, const QString &caseKind,
                           const QString &caseFolder, const QString &kanri, double kanri1, double kanri2,
                           int rentalLayout) {
    QString location, terrain;
    if (printMaps == 0 || !ReadCaseDrawings(caseFolder, caseKind, kanri, kanri1, kanri2, location, terrain))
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
    // A rental case comes here without a terrain map when `rentalLayout` is 1; `put` then passes
    // over the empty name and only 位置図1 is filled.
    put(rental ? QStringLiteral("位置図1") : QStringLiteral("位置図"), location, locationPath);
    put(rental ? QStringLiteral("地形図1") : QStringLiteral("地形図"), terrain, terrainPath);
}

} // namespace doza
