/*
 * Removes a lot from the drawing database together with its drawing files, and holds helpers for
 * lot labels, preview scaling and the capture settings. In GenkyoDB_DeleteLot the database work
 * comes first and the files are touched only after it has succeeded. The label from GenkyoLotLabel
 * forms part of the file pattern, so it has to match the way the files were named.
 */
#include "maps/DrawingLots.h"
#include "platform/fs/FsPath.h"

#include <QDir>
#include <algorithm>
#include <cmath>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "exchange/DrawingRecords.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kDrawingDbName = QStringLiteral("GenkyoMap.mdb");

// Collects the names in F_PIC_PATH01 to F_PIC_PATH04. They are later appended to the work folder
// and deleted, so a value that is not a plain file name is left out. Names differing only in case
// count once.
QStringList drawingNames(const ClsTHyotaku &row) {
    QStringList names;
    for (int slot = 1; slot <= 4; ++slot) {
        const QString name = row.COLDATA(QStringLiteral("F_PIC_PATH0%1").arg(slot)).toString();
        if (IsPlainFileName(name) && !names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

// COUNT(*) gives one row even when nothing matches, so the value can be read without an end test.
// The name is bound four times, once for each column.
bool stillNamed(Database &db, const QString &name) {
    Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM T_HYOTAKU WHERE F_PIC_PATH01 = ? OR F_PIC_PATH02 = ? OR "
                                        "F_PIC_PATH03 = ? OR F_PIC_PATH04 = ?"),
                         RecordsetType::Snapshot, {name, name, name, name});
    return rs.Value(0).toLongLong() > 0;
}

} // namespace

// Both numbers are formatted without decimals. "中央", 0, 2 gives 中央-2, and an empty text with 12
// and 3 gives 12-3.
QString GenkyoLotLabel(const QString &lotNo, double lotNo1, double lotNo2) {
    QString label = Trim(lotNo);
    if (lotNo1 != 0)
        label += VbFormat(lotNo1, QStringLiteral("0"));
    if (lotNo2 != 0) {
        if (!label.isEmpty())
            label += QLatin1Char('-');
        label += VbFormat(lotNo2, QStringLiteral("0"));
    }
    return label;
}

bool GenkyoDB_DeleteLot(double sikuNo, const QString &siku, const QString &lotNo, double lotNo1, double lotNo2) {
    const QString folder = WorkFolderPath();
    const QString dbPath = folder + kDrawingDbName;
    if (!IsFilePath(dbPath))
        return false;

    QStringList unnamed; // drawing files of the lot that no other row names
    Database db;
    try {
        if (!DB_Open(db, dbPath))
            return false;
        ClsTHyotaku row;
        row.SetCOLDATA(QStringLiteral("F_SIKUNO"), sikuNo);
        row.SetCOLDATA(QStringLiteral("F_SIKU"), siku);
        row.SetCOLDATA(QStringLiteral("F_NUMBER1"), lotNo);
        row.SetCOLDATA(QStringLiteral("F_NUMBER2"), lotNo1);
        row.SetCOLDATA(QStringLiteral("F_NUMBER3"), lotNo2);
        const QStringList keys = ClsTHyotaku::KeyNames();
        // The names must be read before the deletion, as they are gone with the row. If no row is
        // read, the list is empty and the deletion is still tried.
        const QStringList names = row.ReadKey1(db, keys) ? drawingNames(row) : QStringList();
        if (!row.DeleteRecNoCode(db, keys)) {
            DB_Close(db);
            return false;
        }
        // This check has to follow the deletion, or the lot's own row would still count as naming
        // the file.
        for (const QString &name : names)
            if (!stillNamed(db, name))
                unnamed << name;
        DB_Close(db);
    } catch (...) {
        DB_Close(db);
        return false;
    }

    // For sikuNo 7 and the label 中央3-1 the pattern is 007-中央3-1-* in the work folder.
    const QString label = GenkyoLotLabel(lotNo, lotNo1, lotNo2);
    if (IsPlainFileName(label))
        ShellDelete(folder + VbFormat(sikuNo, QStringLiteral("000")) + QLatin1Char('-') + label + QStringLiteral("-*"),
                    kShellDeleteFlags);
    // The pattern may already have taken one of these files, so each is tested again before it is
    // deleted.
    for (const QString &name : unnamed)
        if (IsFilePath(folder + name))
            ShellDelete(folder + name, kShellDeleteFlags);
    return true;
}

// The negated comparisons also reject NaN, which a plain w < 0 would let through. A 740 × 240
// picture in a 370 × 240 box has ratios 2 and 1, so the scale is 0.5 and the result 370 × 120.
double GenkyoPic_FitScale(double w, double h, double boxW, double boxH) {
    if (boxW == 0 || boxH == 0 || !(w >= 0) || !(h >= 0) || (w == 0 && h == 0))
        return 0;
    if (w <= boxW && h <= boxH)
        return 1;
    const double s = 1 / std::max(w / boxW, h / boxH);
    return std::isfinite(s) ? s : 0;
}

void GaikyoIni_WriteDefaults(const QString &iniPath) {
    if (ReadIni(QStringLiteral("PRNINFO"), QStringLiteral("SHOSIKI"), iniPath).isEmpty())
        WriteIni(QStringLiteral("PRNINFO"), QStringLiteral("SHOSIKI"), iniPath, QStringLiteral("1"));
    if (ReadIni(QStringLiteral("SPREAD"), QStringLiteral("CURSOL"), iniPath).isEmpty())
        WriteIni(QStringLiteral("SPREAD"), QStringLiteral("CURSOL"), iniPath, QStringLiteral("5"));
    // Sizes edited in the file are overwritten here, so a lasting change belongs in
    // kCaptureLayouts. The halves use integer division: 370 gives 185, and an odd size would lose
    // its half pixel.
    for (const CaptureLayout &layout : kCaptureLayouts) {
        const QString section = QString::fromUtf16(layout.section);
        WriteIni(section, QStringLiteral("WIDTH"), iniPath, QString::number(layout.width));
        WriteIni(section, QStringLiteral("HEIGHT"), iniPath, QString::number(layout.height));
        WriteIni(section, QStringLiteral("HALFWIDTH"), iniPath, QString::number(layout.width / 2));
        WriteIni(section, QStringLiteral("HALFHEIGHT"), iniPath, QString::number(layout.height / 2));
    }
}

} // namespace doza
