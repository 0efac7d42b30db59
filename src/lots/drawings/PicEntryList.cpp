/*
 * Fills the drawing list from the lot register and the drawing database, and writes its rows back
 * to the latter. The grid is the working store: hidden columns keep each row's edited flag, part
 * of its lot key and its four drawing file names. PicEntry_SetupGrid must run first to lay out the
 * columns; PicEntry_Extract then loads one municipality, cells are changed and rows marked, and
 * PicEntry_Save stores the marked rows. In both directions kFields ties a column to its database
 * field by position.
 */
#include "lots/drawings/PicEntryList.h"

#include <QCursor>
#include <QGuiApplication>
#include <QFileInfo>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "platform/text/TextLiterals.h"
#include "exchange/DrawingRecords.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "maps/DrawingLots.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/RegisterDb.h"

namespace doza {

using namespace picentry;

namespace {

// max and decimals count for kind 2 only, and maxLen for kind 0 only, where 0 sets no limit.
struct Column {
    int col;
    const char *title;
    int kind; // 0 text, 1 check, 2 number
    double max;
    int decimals;
    int maxLen;
    double width; // 0 hidden
    bool locked;
};
// The untitled columns 14 to 17 hold the drawing file names, F_PIC_PATH01 to F_PIC_PATH04.
constexpr Column kColumns[] = {
    {1, "ｿｰﾄ", 0, 0, 0, 0, 0, true},
    {2, "編集ﾌﾗｸﾞ", 1, 0, 0, 0, 0, true},
    {3, "印", 1, 0, 0, 0, 3, true}, // entering the cell toggles it, not the check box itself
    {4, "市区町村番号", 2, 99999, 0, 0, 0, true},
    {5, "市区町村", 0, 0, 0, 0, 0, true},
    {6, "標準宅地", 0, 0, 0, 0, 18, true},
    {7, "番", 2, 99999, 0, 0, 8, true},
    {8, "号", 2, 9999, 0, 0, 8, true},
    {9, "用途地区", 0, 0, 0, 0, 5, true},
    {10, "地積", 2, 9999999.99, 2, 0, 10, true},
    {11, "所在・地番", 0, 0, 0, 255, 35, true},
    {12, "住居表示", 0, 0, 0, 255, 25, true},
    {13, "所有者名", 0, 0, 0, 60, 30, true},
    {14, "", 0, 0, 0, 255, 0, true},
    {15, "", 0, 0, 0, 255, 0, true},
    {16, "", 0, 0, 0, 255, 0, true},
    {17, "", 0, 0, 0, 255, 0, true},
    {18, "図面１縮尺", 2, 999999, 0, 0, 12, false},
    {19, "住宅地図頁番号", 2, 9999, 0, 0, 10, false},
};

// T_HYOTAKU's columns in list order from column 4.
constexpr const char *kFields[] = {"F_SIKUNO", "F_SIKU",       "F_NUMBER1",    "F_NUMBER2",    "F_NUMBER3",
                                   "F_YOTO",   "F_TISEKI",     "F_SYOZAI",     "F_JUKYO",      "F_NAME",
                                   "F_PIC_PATH01", "F_PIC_PATH02", "F_PIC_PATH03", "F_PIC_PATH04", "F_SCALE",
                                   "F_JYUPAGE"};

bool isNumberColumn(int col) {
    for (const Column &c : kColumns)
        if (c.col == col)
            return c.kind == 2;
    return false;
}

QString numberText(double v) {
    return CStr(v);
}

// Column 10 takes kFields[10 - 4], F_TISEKI, and is stored as a number. A column below kColShikuNo
// would give a negative index, so the flag and tick columns must not be passed.
void setRecordValue(ClsTHyotaku &rec, int col, const QString &text) {
    const QString field = QString::fromLatin1(kFields[col - kColShikuNo]);
    if (isNumberColumn(col))
        rec.SetCOLDATA(field, Nz_Num(text));
    else
        rec.SetCOLDATA(field, text);
}

// Tied to a scope, so the cursor is restored on each return and also when an exception leaves the
// function.
struct BusyCursor {
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace

void PicEntry_SetupGrid(GridModel &grid) {
    grid.SetMaxCols(kCols);
    grid.SetMaxRows(0);
    grid.SetRowHeight(0, 25);
    for (const Column &c : kColumns) {
        grid.SetText(c.col, 0, U(c.title));
        const GridBlock all(c.col, kGridAll);
        if (c.kind == 1) {
            grid.SetCellType(all, kCellTypeCheckBox);
        } else if (c.kind == 2) {
            grid.SetCellType(all, kCellTypeFloat);
            grid.SetTypeFloatMax(all, c.max);
            grid.SetTypeFloatMin(all, 0);
            grid.SetTypeFloatDecimalPlaces(all, c.decimals);
            // The register's figures go into the drawing record as the register holds them.
            grid.SetTypeFloatKeepsDigits(all, true);
        } else {
            grid.SetCellType(all, kCellTypeEdit);
            if (c.maxLen > 0)
                grid.SetTypeMaxEditLen(all, c.maxLen);
        }
        grid.SetLock(all, c.locked);
        if (c.width > 0)
            grid.SetColWidth(c.col, c.width);
        grid.SetColHidden(c.col, c.width == 0);
    }
}

// Load and save pair the key's Values() with ClsTHyotaku::KeyNames() by index, so the order of the
// five parts must match those names. A blank number cell reads as 0.
LotKey PicEntry_RowKey(const GridModel &grid, int row) {
    return LotKey{Val(grid.GetText(kColShikuNo, row)), grid.GetText(kColShiku, row), grid.GetText(kColLotNo, row),
                  Val(grid.GetText(kColLotNo1, row)), Val(grid.GetText(kColLotNo2, row))};
}

bool PicEntry_RowKeyEmpty(const GridModel &grid, int row) {
    const LotKey k = PicEntry_RowKey(grid, row);
    return k.shikuNo == 0 && k.lotNo1 == 0 && k.lotNo2 == 0 && k.shiku.isEmpty() && k.lotNo.isEmpty();
}

QString PicEntry_RowLabel(const GridModel &grid, int row) {
    return GenkyoLotLabel(grid.GetText(kColLotNo, row), Val(grid.GetText(kColLotNo1, row)),
                          Val(grid.GetText(kColLotNo2, row)));
}

bool PicEntry_Ticked(const GridModel &grid, int row) {
    return IsListRowTicked(grid, row, kColTick);
}

void PicEntry_SetTicked(GridModel &grid, int row, bool on) {
    grid.SetText(kColTick, row, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void PicEntry_MarkEdited(GridModel &grid, int row) {
    // Row 0 holds the column titles, which must not be overwritten.
    if (row >= 1)
        grid.SetText(kColEdited, row, QStringLiteral("1"));
}

bool PicEntry_Edited(const GridModel &grid, int row) {
    return IsListRowTicked(grid, row, kColEdited);
}

// Slot 0 gives the label followed by "-01.bmp". PicSlot_SetFile builds the same stem, which lets a
// pasted picture stay where it was saved.
QString PicEntry_PicName(const GridModel &grid, int row, int slot) {
    return PicEntry_RowLabel(grid, row) + QStringLiteral("-") + VbFormat(slot + 1, QStringLiteral("00")) +
           QStringLiteral(".bmp");
}

int PicEntry_TickedCount(const GridModel &grid) {
    return int(TickedRows(grid, kColTick).size());
}

bool PicEntry_Extract(GridModel &grid, Database &drawingDb, double shikuNo) {
    if (shikuNo == 0) {
        MsgBox(U("市区町村を選択して下さい。"), vbExclamation);
        return false;
    }
    grid.SetMaxRows(0);
    // Drawing stays off until the end of the function. Catching DbError below keeps the way open
    // to the line that turns it on again.
    grid.SetReDraw(false);
    BusyCursor busy;
    const QString path = RegisterDbPath(shikuNo);
    int added = 0;
    bool opened = false;
    try {
        // A missing register is created empty, so the user is told that there is no data and not
        // that the file cannot be opened. The creating handle ends with its block, before the same
        // file is opened below.
        if (!QFileInfo::exists(path)) {
            Database created;
            CreateDb_H(workFile().glFileNo, path, created, RegisterDbFileName(long(shikuNo)), false);
        }
        Database reg;
        if (DB_Open(reg, path)) {
            opened = true;
            // Values are placed by position from column 4 on, so the order of the selected fields
            // must follow the list: value 6, 地積, goes to column 10.
            Recordset rs = reg.OpenRecordset(
                U("SELECT 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, 用途区分, 地積, "
                  "所在地番, 住居表示, 所有者名 FROM 主テーブル WHERE 市区町村№ = ? ORDER BY 市区町村№, 整理番号, "
                  "標準宅地番号, 標準宅地番号１, 標準宅地番号２"),
                RecordsetType::Snapshot, {shikuNo});
            ClsTHyotaku pic;
            const QStringList keys = ClsTHyotaku::KeyNames();
            for (; !rs.IsEOF(); rs.MoveNext()) {
                const int row = ++added;
                grid.SetMaxRows(row);
                grid.SetText(kColEdited, row, QStringLiteral("0"));
                grid.SetText(kColTick, row, QStringLiteral("0"));
                for (int i = 0; i < 10; ++i) {
                    const int col = kColShikuNo + i;
                    grid.SetText(col, row, isNumberColumn(col) ? numberText(Nz_Num(rs.Value(i))) : Nz_Str(rs.Value(i)));
                }
                // The record object is reused for each lot, so the values of the one before must
                // go before the new key is set.
                pic.Clear();
                const QVariantList key = PicEntry_RowKey(grid, row).Values();
                for (int i = 0; i < keys.size(); ++i)
                    pic.SetCOLDATA(keys[i], key[i]);
                // A lot without a drawing record is listed all the same, with its last six columns
                // left blank.
                if (drawingDb.IsOpen() && pic.ReadKey1(drawingDb, keys)) {
                    for (int col = kColPic1; col <= kColPage; ++col) {
                        const QVariant v = pic.COLDATA(QString::fromLatin1(kFields[col - kColShikuNo]));
                        grid.SetText(col, row, isNumberColumn(col) ? numberText(Nz_Num(v)) : Nz_Str(v));
                    }
                }
            }
            DB_Close(reg);
        }
    } catch (const DbError &) {
        opened = false;
    }
    if (!opened) {
        MsgBox(U("指定した") + QStringLiteral("\r\n『") + path + QStringLiteral("』\r\n") +
                   U("のｵｰﾌﾟﾝに失敗しました。指定したﾌｧｲﾙは使えない状態にあります。"),
               vbExclamation);
    } else if (added == 0) {
        MsgBox(U("選択している市区町村のデータは存在しませんでした。"), vbExclamation);
    }
    grid.SetReDraw(true);
    return added > 0;
}

void PicEntry_Save(GridModel &grid, Database &drawingDb) {
    if (!drawingDb.IsOpen())
        return;
    BusyCursor busy;
    const QStringList keys = ClsTHyotaku::KeyNames();
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        // A ticked row is written even when it was not edited. A row without any key part is
        // skipped, as nothing would identify its record.
        if (!(PicEntry_Edited(grid, row) || PicEntry_Ticked(grid, row)) || PicEntry_RowKeyEmpty(grid, row))
            continue;
        ClsTHyotaku rec;
        const QVariantList key = PicEntry_RowKey(grid, row).Values();
        for (int i = 0; i < keys.size(); ++i)
            rec.SetCOLDATA(keys[i], key[i]);
        // Reading fills the record from the database, so it must come before the cells are laid
        // over it; the other way round the stored values would replace the user's.
        const bool found = rec.ReadKey1(drawingDb, keys);
        for (int col = kColShikuNo; col <= kColPage; ++col)
            setRecordValue(rec, col, grid.GetText(col, row));
        // A new lot is inserted first and then goes through the same keyed update as one already
        // stored.
        if (!found)
            rec.InsertRecNoCode(drawingDb);
        rec.UpdateRecNoCode(drawingDb, keys);
        // Only the edited flag is cleared. The tick stays, so a ticked row is written again at the
        // next save.
        grid.SetText(kColEdited, row, QStringLiteral("0"));
    }
}

// Action 1 ticks, 2 unticks and any other value inverts.
void PicEntry_Tick(GridModel &grid, int action) {
    const GridBlock sel = grid.SelBlock();
    int first = 1;
    int last = grid.MaxRows();
    // A selection of a single row counts as none, and the whole list is changed. A block running
    // from row 5 up to row 3 gives 3 to 5, and one reaching past the end is cut at the last row.
    if (sel.row >= 1 && sel.row2 >= 1 && sel.row != sel.row2) {
        first = std::min(sel.row, sel.row2);
        last = std::min(std::max(sel.row, sel.row2), grid.MaxRows());
    }
    for (int r = first; r <= last; ++r) {
        const bool on = action == 1 ? true : action == 2 ? false : !PicEntry_Ticked(grid, r);
        PicEntry_SetTicked(grid, r, on);
    }
}

QString PicEntry_FormatCaption(long formatNo) {
    const auto other = [](long n) {
        QString digits = QString::number(n);
        for (QChar &c : digits)
            c = QChar(0xFF10 + (c.unicode() - u'0'));
        return U("書式：その他") + digits;
    };
    switch (formatNo) {
    case 2:
        return U("書式：現況写真");
    case 3:
        return U("書式：標準位置図");
    case 29:
        return other(26);
    default:
        // 4 gives その他１ and 21 gives その他１８, while 29 has its own case with ２６. Numbers outside
        // these, such as 1 or 22, take the last caption.
        if (formatNo >= 4 && formatNo <= 21)
            return other(formatNo - 3);
        return U("書式：標準宅地調書その２");
    }
}

QString PicEntry_NoTickMessage() {
    return U("対象データが選択されていません。\r\n『印』にﾁｪｯｸを入れてください。\r\n『編集』ﾒﾆｭｰにある\r\n"
             "『全て選択』、『選択の反転』、『選択の解除』\r\n等を使用すると一括で選択することができます。\r\n"
             "マウスで『印』をクリックすると個別で選択も可能です。");
}

} // namespace doza
