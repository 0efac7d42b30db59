#include "cases/rental/YieldTable.h"

#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "grid/GridModel.h"
#include "lots/LotTransaction.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/TimeTableDbs.h"

namespace doza {

namespace {

YieldPicker &picker() {
    static YieldPicker p;
    return p;
}

const QString kTable = QStringLiteral("実質賃料計算表");
// Columns 3 to 7 in field order.
constexpr const char *kNumberFields[] = {"r", "N", "cm", "dm", "kihon_r"};
constexpr const char *kHeads[] = {"", "地域名", "運用利回り", "償却期間", "保証金月数", "権利金月数", "基本利率"};

void CreateTable(const QString &path) {
    Database db;
    Create_ChinryoDB(path, db);
}

double CellNumber(const GridModel &grid, int col, int row) {
    return Val(grid.GetText(col, row));
}

bool RowHoldsData(const GridModel &grid, int row) {
    for (int col = YieldTable::kAreaCol; col <= YieldTable::kCols; ++col)
        if (!Trim(grid.GetText(col, row)).isEmpty())
            return true;
    return false;
}

} // namespace

void SetYieldPicker(YieldPicker p) {
    picker() = std::move(p);
}

std::optional<YieldRow> PickYieldRow(QWidget *owner, bool rentalCaller) {
    if (!picker())
        return std::nullopt;
    return picker()(owner, rentalCaller);
}

QString YieldTablePath() {
    return JireiDB_Path(QStringLiteral("CHIN3.MDB"));
}

void YieldTable_Prepare(const QString &path) {
    if (path.isEmpty())
        return;
    if (FileExists(path))
        Upgrade_JissituChinryo(path);
    else
        CreateTable(path);
}

void YieldTable_SetupGrid(GridModel &grid) {
    grid.SetMaxCols(YieldTable::kCols);
    grid.SetMaxRows(YieldTable::kRows);
    for (int col = 1; col <= YieldTable::kCols; ++col)
        grid.SetText(col, 0, QString::fromUtf8(kHeads[col - 1]));
    // Whole columns, so inserted and deleted rows keep their types.
    grid.SetCellType(GridBlock(YieldTable::kButtonCol, -1), kCellTypeButton);
    grid.SetTypeButtonText(GridBlock(YieldTable::kButtonCol, -1), QStringLiteral("代入"));
    grid.SetCellType(GridBlock(YieldTable::kAreaCol, -1), kCellTypeEdit);
    grid.SetTypeMaxEditLen(GridBlock(YieldTable::kAreaCol, -1), 20);
    grid.SetCellType(GridBlock(3, -1, YieldTable::kCols, -1), kCellTypeEdit);
    grid.SetTypeEditCharSet(GridBlock(3, -1, YieldTable::kCols, -1), 3);
    grid.SetTypeHAlign(GridBlock(3, -1, YieldTable::kCols, -1), 1);
}

void YieldTable_Load(const QString &path, GridModel &grid) {
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(kTable, RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        for (int row = 1; row <= YieldTable::kRows; ++row) {
            rs.Seek(QStringLiteral("="), {double(row)});
            if (rs.NoMatch())
                continue;
            grid.SetText(YieldTable::kAreaCol, row, Nz_Str(rs.Value(QStringLiteral("地域名"))));
            for (int i = 0; i < 5; ++i) {
                const double v = Nz_Num(rs.Value(QString::fromUtf8(kNumberFields[i])));
                if (v != 0)
                    grid.SetText(3 + i, row, CStr(v));
            }
        }
        rs.Close();
    });
}

void YieldTable_Save(const QString &path, const GridModel &grid) {
    if (path.isEmpty())
        return;
    LotTransaction tx;
    Database *db = tx.Open(path, CreateTable);
    if (!db)
        return;
    Recordset &rs = tx.Table(db, kTable);
    rs.SetIndex(QStringLiteral("IDX1"));
    for (int row = 1; row <= YieldTable::kRows; ++row) {
        rs.Seek(QStringLiteral("="), {double(row)});
        if (rs.NoMatch())
            rs.AddNew();
        else
            rs.Edit();
        rs.SetValue(QStringLiteral("行"), double(row));
        rs.SetValue(QStringLiteral("地域名"), grid.GetText(YieldTable::kAreaCol, row));
        for (int i = 0; i < 5; ++i)
            rs.SetValue(QString::fromUtf8(kNumberFields[i]), CellNumber(grid, 3 + i, row));
        rs.Update();
    }
    tx.Commit();
}

bool YieldTable_InsertRow(GridModel &grid, int row) {
    if (row < 1 || row > YieldTable::kRows)
        return false;
    if (RowHoldsData(grid, YieldTable::kRows) &&
        MsgBox(QStringLiteral("挿入すると最後の行のデータは欠落します。よろしいですか？"), vbOKCancel | vbQuestion) ==
            vbCancel)
        return false;
    grid.InsertRows(row);
    return true;
}

bool YieldTable_DeleteRow(GridModel &grid, int row) {
    if (row < 1 || row > YieldTable::kRows)
        return false;
    if (MsgBox(QString::number(row) + QStringLiteral("行目を削除します。よろしいですか？"), vbOKCancel | vbQuestion) !=
        vbOK)
        return false;
    grid.DeleteRows(row);
    return true;
}

YieldRow YieldTable_Row(const GridModel &grid, int row) {
    return {grid.GetText(YieldTable::kAreaCol, row),
            CellNumber(grid, 3, row),
            CellNumber(grid, 4, row),
            CellNumber(grid, 5, row),
            CellNumber(grid, 6, row),
            CellNumber(grid, 7, row)};
}

} // namespace doza
