/*
 * Loads and saves the content and difference cells of a correction sheet for one subject lot or
 * rental case. Both entry points run the same way: Begin checks the key and sets the status,
 * EndGuard undoes that on every exit, and VisitRows seeks the stored row for each sheet row. A row
 * is identified by the case key, its block name from DiffRowBlock and its text in column 1. A load
 * skips rows that are not stored, while a save adds them.
 */
#include "cases/DirectDiffSheet.h"

#include <QFileInfo>

#include "cases/CaseCardSession.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/text/VbText.h"
#include "storage/DirectCorrectionDb.h"

namespace doza {

namespace {

const QString kTable = QStringLiteral("主テーブル");
// Both kind names are also stored as 種類, the first key field: with a changed text the rows already
// stored would no longer be found.
const QString kSubjectKind = QStringLiteral("対象地");
const QString kRentalKind = QStringLiteral("賃貸事例");
constexpr int kRegionHeadRow = 8; // a rental case's content cell there holds its difference

QString SheetDbPath() {
    return LotFilePath(QStringLiteral("SI_S01_H.MDB"));
}

void CreateSheetDb(const QString &path) {
    Database db;
    CreateDb_SI_S01_H(workFile().glFileNo, path, db);
}

// The fields of IDX1, in index order.
constexpr const char *kKeyFields[] = {"種類",   "対象地番号", "対象地番号１", "対象地番号２", "管理番号",
                                      "番号１", "番号２",     "条件",         "要因"};

QVariantList KeyValues(const DiffRowsKey &key, const QString &block, const QString &factor) {
    // The order must match kKeyFields, since the seek and the save both pair values with fields by
    // position.
    return {key.kind, key.subject, key.subject1, key.subject2, key.caseNo, key.caseNo1, key.caseNo2, block, factor};
}

// The emptiness test and status text of a known kind; false when the key names no case.
bool Begin(DirectDiffSheet &sheet, const DiffRowsKey &key) {
    // A kind other than the two known ones skips the emptiness test and the status text but still
    // goes on.
    const bool subject = key.kind == kSubjectKind;
    if (subject || key.kind == kRentalKind) {
        const QString text = subject ? key.subject : key.caseNo;
        const double n1 = subject ? key.subject1 : key.caseNo1;
        const double n2 = subject ? key.subject2 : key.caseNo2;
        if (RTrimBlanks(text).isEmpty() && n1 == 0 && n2 == 0)
            return false;
        const QString dash = QStringLiteral("－");
        sheet.status = key.kind + dash + text + dash + CaseKeyNumberText(n1) + dash + CaseKeyNumberText(n2) +
                       QStringLiteral("呼出中・・");
    }
    // Switched on only after the last exit with false. Callers create EndGuard right after a true
    // result, which switches it off again.
    if (sheet.busy)
        sheet.busy(true);
    return true;
}

void SetLoading(DirectDiffSheet &sheet, int on) {
    if (sheet.cardLoading)
        *sheet.cardLoading = on;
}

// Status, pointer and loading flag back, also when a step failed.
struct EndGuard {
    DirectDiffSheet &sheet;
    ~EndGuard() {
        SetLoading(sheet, 0);
        sheet.status.clear();
        if (sheet.busy)
            sheet.busy(false);
    }
};

// Seeks the stored row of every sheet row of the three blocks: f(row, its key values, found).
template <class F> void VisitRows(const DirectDiffSheet &sheet, const DiffRowsKey &key, Recordset &rs, F &&f) {
    rs.SetIndex(QStringLiteral("IDX1"));
    // The smaller limit counts, so a sheet with fewer rows is never read past its end.
    const int last = std::min(sheet.rows.MaxRows(), DirectDiffSheet::kLastRow);
    for (int row = 1; row <= last; ++row) {
        // Rows 1 and 24 belong to no block and are passed over.
        const QString block = DiffRowBlock(row);
        if (block.isEmpty())
            continue;
        // Changing a caption in column 1 changes the key. Two rows of a block with the same
        // trimmed text would share one stored row.
        const QVariantList values = KeyValues(key, block, Trim(sheet.rows.GetText(1, row)));
        rs.Seek(QStringLiteral("="), values);
        f(row, values, !rs.NoMatch());
    }
}

} // namespace

QString DiffRowBlock(int row) {
    if (row >= 2 && row <= 7)
        return QStringLiteral("建物格差修正");
    if (row >= 8 && row <= 23)
        return QStringLiteral("地域要因");
    if (row >= 25 && row <= DirectDiffSheet::kLastRow)
        return QStringLiteral("基準階格差修正");
    return {};
}

void S01H_LoadDiffs(DirectDiffSheet &sheet, const DiffRowsKey &key, int contentCol) {
    if (!Begin(sheet, key))
        return;
    EndGuard end{sheet};
    const QString path = SheetDbPath();
    if (!QFileInfo::exists(path)) {
        // A new database holds no differences yet, so the load ends here and the cells keep their
        // text.
        CreateSheetDb(path);
        return;
    }
    // The flag is raised before the first cell is written and lowered by EndGuard.
    SetLoading(sheet, 1);
    Database db;
    if (!DB_Open(db, path))
        return;
    Recordset rs = db.OpenRecordset(kTable, RecordsetType::Table);
    const bool rental = key.kind == kRentalKind;
    VisitRows(sheet, key, rs, [&](int row, const QVariantList &, bool found) {
        if (!found)
            return;
        sheet.rows.SetText(contentCol, row, Nz_Str(rs.Value(QStringLiteral("内容"))));
        if (!rental)
            return;
        const double diff = Nz_Num(rs.Value(QStringLiteral("格差")));
        // In row 8 the difference replaces the content just written, even when it is 0. Elsewhere
        // it goes one column to the right: with contentCol 3, row 10 shows 5 in column 4, and a 0
        // leaves that cell alone.
        if (row == kRegionHeadRow)
            sheet.rows.SetText(contentCol, row, CStr(diff));
        else if (diff != 0)
            sheet.rows.SetText(contentCol + 1, row, CStr(diff));
    });
    db.Close();
}

void S01H_SaveDiffs(DirectDiffSheet &sheet, const DiffRowsKey &key, int contentCol) {
    if (!Begin(sheet, key))
        return;
    EndGuard end{sheet};
    // All rows of the call or none.
    LotTransaction tx;
    Database *db = tx.Open(SheetDbPath(), CreateSheetDb);
    if (!db)
        return;
    Recordset &rs = tx.Table(db, kTable);
    const bool rental = key.kind == kRentalKind;
    VisitRows(sheet, key, rs, [&](int row, const QVariantList &keyValues, bool found) {
        // Edit works on the record the seek has just found; without one a new record is begun.
        if (found)
            rs.Edit();
        else
            rs.AddNew();
        for (qsizetype i = 0; i < keyValues.size(); ++i)
            rs.SetValue(QString::fromUtf8(kKeyFields[i]), keyValues[i]);
        rs.SetValue(QStringLiteral("内容"), sheet.rows.GetText(contentCol, row));
        double diff = 0;
        // For row 8 the content cell is read, so the same entry is stored in both fields. A
        // subject lot's rows get 0.
        if (rental)
            diff = Nz_Num(sheet.rows.GetText(row == kRegionHeadRow ? contentCol : contentCol + 1, row));
        rs.SetValue(QStringLiteral("格差"), diff);
        rs.Update();
    });
    tx.Commit();
}

} // namespace doza
