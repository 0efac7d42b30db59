/*
 * Moves page-number texts between the print dialog's grid and a table with one record per lot and
 * form. Loading and saving walk the grid alike: rowKey builds the lot key from the cells of a row,
 * row 0 gives the form name, and seekForm looks for the record. Saving goes through one
 * LotTransaction for the whole grid, so its commit comes after the last cell.
 */
#include "lots/PageNumbers.h"

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/LotTreeDbs.h"

namespace doza {

namespace {

const QString kH30 = QStringLiteral("H30");

QString pagePath() {
    return LotFilePath(QStringLiteral("SI_PAGE.MDB"));
}

void createPageDb(const QString &path) {
    Database created;
    CreateDb_SI_PAGE(workFile().glFileNo, path, created);
}

int lastFormCol(const GridModel &grid) {
    return grid.MaxCols() - 2;
}

LotKey rowKey(const GridModel &grid, int row) {
    return LotKey::FromInputs(Nz_Num(grid.GetText(21, row)), grid.GetText(22, row), grid.GetText(3, row),
                              Nz_Num(grid.GetText(4, row)), Nz_Num(grid.GetText(5, row)));
}

// Seeks the lot's row of the form, else the one stored under the H30 form set's name.
bool seekForm(Recordset &rs, const LotKey &key, const QString &form) {
    // The plain name is tried first, so for a form "X" a record under "X" wins over one under
    // "H30X".
    for (const QString &name : {form, kH30 + form}) {
        QVariantList k = key.Values();
        k << name;
        rs.Seek(QStringLiteral("="), k);
        if (!rs.NoMatch())
            return true;
    }
    return false;
}

} // namespace

void LoadPageNumbers(GridModel &grid) {
    const QString path = pagePath();
    if (!FileExists(path)) {
        createPageDb(path);
        MsgBox(QStringLiteral("保存している頁番号はありません！"), vbExclamation | vbOKOnly);
        return;
    }
    const int last = lastFormCol(grid);
    if (last < kPageGridFirstFormCol || grid.MaxRows() < 1)
        return;
    // Cells without a record are skipped below and would otherwise keep their old text. When the
    // file is missing the function has already returned, with the cells untouched.
    grid.ClearText(GridBlock(kPageGridFirstFormCol, 1, last, grid.MaxRows()));
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        for (int row = 1; row <= grid.MaxRows(); ++row) {
            const LotKey key = rowKey(grid, row);
            for (int col = kPageGridFirstFormCol; col <= last; ++col) {
                if (!seekForm(rs, key, grid.GetText(col, 0)))
                    continue;
                // Only a null text falls back to the numeric field.
                const QVariant text = rs.Value(QStringLiteral("頁番号文字"));
                grid.SetText(col, row, Nz_Str(text.isNull() ? rs.Value(QStringLiteral("頁番号")) : text));
            }
        }
    });
}

void SavePageNumbers(GridModel &grid) {
    LotTransaction save;
    Database *db = save.Open(pagePath(), createPageDb);
    if (!db)
        return;
    Recordset rs = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        const LotKey key = rowKey(grid, row);
        for (int col = kPageGridFirstFormCol; col <= lastFormCol(grid); ++col) {
            const QString form = grid.GetText(col, 0);
            if (seekForm(rs, key, form))
                rs.Edit();
            else
                rs.AddNew();
            WriteLotKey(rs, key);
            // A record found under its "H30" name gets the plain name here, so saving also renames
            // it and the next seek finds it at the first try.
            rs.SetValue(QStringLiteral("様式名"), form);
            rs.SetValue(QStringLiteral("頁番号文字"), grid.GetText(col, row));
            rs.Update();
        }
    }
    // Reached only when no cell threw; the success message must stay behind it.
    save.Commit();
    MsgBox(QStringLiteral("頁番号を保存しました。"), vbInformation | vbOKOnly);
}

} // namespace doza
