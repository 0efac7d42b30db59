/*
 * Fills a grid with the points of the point table, completes their figures from other files and
 * writes the marks back. The table kColumns drives both the layout and the loading: each entry
 * gives a column's cell type, looks and source field. LayOutPointList has to run first, since
 * LoadPointRows appends rows to the grid it has emptied. The completing steps and SavePointMarks
 * then find each row's record through the key that rowKey reads from the grid, and
 * DeriveCorrectionMarks belongs after CompleteFromDecision, which can still change the rate it
 * judges by.
 */
#include "handover/tokyo/pricelist/PointPriceList.h"

#include <QVariant>
#include <span>

#include "common/DbOpener.h"
#include "grid/ClaSpread.h"
#include "lots/LotKey.h"
#include "platform/db/Recordset.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

using namespace point_list;

// Red sits in the lowest byte and blue in the third, the order of a Windows COLORREF: Rgb(255, 0,
// 0) is 255, and Rgb(0, 0, 255) is 16711680.
constexpr long Rgb(int r, int g, int b) {
    return long(r) | (long(g) << 8) | (long(b) << 16);
}
constexpr long kShaded = Rgb(230, 239, 250);
constexpr long kWhite = Rgb(255, 255, 255);
constexpr long kBlack = 0;
constexpr long kBlue = Rgb(0, 0, 255);
constexpr long kRed = Rgb(255, 0, 0);

enum class Kind { Number, Float, Text, Check, List };
// Single bits, so that a column can combine them. The back colour depends on Shaded alone: a
// column with neither Shaded nor OwnLooks turns white. Centred counts for text columns only.
enum Flag : unsigned {
    Hidden = 1,
    Locked = 2,
    Shaded = 4,
    White = 8,
    Centred = 16,
    OwnLooks = 32, // keeps the grid's own colours and lock
};

// One grid column. The places and the separator are used by Number and Float columns only; a Text
// column reads max as its length, and a List column as its choices.
struct ColumnSpec {
    int col;
    const char *header;
    Kind kind;
    const char *max; // number: the largest value; text: the length; list: the items split by "/"
    int places;
    bool separator;
    double width; // 0: the grid's default
    unsigned flags;
    long fore;
    // LoadPointRows skips a column without a field. Column 57 has none here but appears in
    // kMarkFields, so it is saved without being read back; the tick in column 2 is neither loaded
    // nor saved.
    const char *field; // the point table's field, or none
};

constexpr unsigned HLS = Hidden | Locked | Shaded;
constexpr unsigned LS = Locked | Shaded;
// Kept as text because max is a text for every kind of column.
constexpr const char *kPrice = "999999999999";

// The grid as the print and the write-back read it: the order of the columns is fixed.
constexpr ColumnSpec kColumns[] = {
    {1, "変更", Kind::Number, "9", 0, false, 2, Hidden | OwnLooks, kBlack, nullptr},
    {2, "印", Kind::Check, "", 0, false, 3, White, kBlack, nullptr},
    {3, "市区町村№", Kind::Number, "999", 0, false, 4, HLS, kBlack, "市区町村№"},
    {4, "市区町村", Kind::Text, "20", 0, false, 8, HLS, kBlack, "市区町村"},
    {5, "標準宅地", Kind::Text, "20", 0, false, 8, HLS, kBlack, "標準宅地"},
    {6, "番号１", Kind::Number, "9999", 0, false, 4, HLS, kBlack, "番号1"},
    {7, "番号２", Kind::Number, "999999", 0, false, 4, HLS, kBlack, "番号2"},
    {8, "区名", Kind::Text, "6", 0, false, 8, LS, kBlack, "区名"},
    {9, "区番号", Kind::Text, "2", 0, false, 4, HLS, kBlack, "区番号"},
    {10, "用途地区", Kind::Text, "2", 0, false, 4, LS, kBlack, "用途地区"},
    {11, "標準宅地番号", Kind::Text, "3", 0, false, 5, LS, kBlack, "標準宅地番号"},
    {12, "修正内容", Kind::Text, "255", 0, false, 12, HLS, kBlack, "修正内容"},
    {13, "基準年度", Kind::Number, "9999", 0, false, 5, LS, kBlack, "基準年度"},
    {14, "評価員番号", Kind::Text, "4", 0, false, 5, LS, kBlack, "評価員番号"},
    {15, "評価員氏名", Kind::Text, "20", 0, false, 10, Hidden | White, kBlack, "評価員氏名"},
    {16, "地積", Kind::Number, "9999999999.99", 2, true, 8, HLS, kBlack, "地積"},
    {17, "所在地番 (町名)", Kind::Text, "20", 0, false, 14, LS, kBlack, "所在地番(町名)"},
    {18, "所在地番 (丁目)", Kind::Text, "20", 0, false, 7, LS, kBlack, "所在地番(丁目)"},
    {19, "所在地番 (番地)", Kind::Text, "20", 0, false, 7, LS, kBlack, "所在地番(番地)"},
    {20, "所在地番 (号)", Kind::Text, "20", 0, false, 7, LS, kBlack, "所在地番(号)"},
    {21, "筆数", Kind::Number, "9999", 0, false, 4, HLS, kBlack, "筆数"},
    {22, "住居表示 (町名)", Kind::Text, "20", 0, false, 7, HLS, kBlack, "住居表示(町名)"},
    {23, "住居表示 (丁目)", Kind::Text, "20", 0, false, 7, HLS, kBlack, "住居表示(丁目)"},
    {24, "住居表示 (番地)", Kind::Text, "20", 0, false, 0, HLS, kBlack, "住居表示(番地)"},
    {25, "住居表示 (号)", Kind::Text, "20", 0, false, 7, HLS, kBlack, "住居表示(号)"},
    {26, "占有者名", Kind::Text, "20", 0, false, 12, Hidden | White, kBlack, "占有者名"},
    {27, "種類区分", Kind::Text, "20", 0, false, 4, LS | Centred, kBlack, "種類区分"},
    {28, "H23/01/01 標準単価(円/㎡)", Kind::Number, kPrice, 0, true, 10, HLS, kBlack, "標準単価1"},
    {29, "H25/07/01 標準単価(円/㎡)", Kind::Number, kPrice, 0, true, 10, HLS, kBlack, "標準単価2"},
    {30, "H25/07/01 基準地価格(円/㎡)", Kind::Number, kPrice, 0, true, 10, HLS, kBlack, "基準地価格"},
    {31, "H25/07/01 基準地見込標準価格(円/㎡)", Kind::Number, kPrice, 0, true, 10, Hidden | OwnLooks, kBlack,
     "基準地見込標準価格"},
    {32, "基準地の見込6ケ月時点修正率", Kind::Number, "999.9", 1, true, 10, Hidden | OwnLooks, kBlack,
     "基準地の見込6ケ月時点修正率"},
    {33, "H26/01/01 見込標準価格(円/㎡)", Kind::Number, kPrice, 0, true, 10, Hidden | OwnLooks, kBlack, "見込標準価格"},
    {34, "H26/01/01 見込鑑定価格(円/㎡)", Kind::Number, kPrice, 0, true, 10, Hidden | OwnLooks, kBlack, "見込鑑定価格"},
    {35, "H26/01/01 見込標準3カ年変動率", Kind::Number, "999.99", 2, true, 10, Hidden | OwnLooks, kBlack,
     "見込標準3カ年変動率"},
    {36, "H25/07/01 より6ケ月時点見込修正率", Kind::Number, "999.99", 2, true, 10, Hidden | OwnLooks, kBlack,
     "時点見込修正率"},
    {37, "H25/07/01 基準地標準価格(円/㎡)", Kind::Number, kPrice, 0, true, 10, Hidden | White, kRed, "基準地標準価格"},
    {38, "基準地の6ケ月時点修正率", Kind::Number, "999.9", 1, true, 8, Hidden | White, kRed, "基準地の6ケ月時点修正率"},
    {39, "R08/01/01  標準価格  (円/㎡)", Kind::Float, kPrice, 0, true, 9, Locked | White, kBlue, "標準価格"},
    {40, "R08/01/01 鑑定評価額(円/㎡)", Kind::Float, kPrice, 0, true, 9, Locked | White, kBlue, "鑑定評価額"},
    {41, "H26/01/01 標準価格3カ年変動率", Kind::Number, "999.999", 3, true, 8, Hidden | White, kRed,
     "標準価格3カ年変動率"},
    {42, "H25/07/01 より6ケ月時点修正率", Kind::Number, "999.999", 3, true, 8, Hidden | White, kRed, "時点修正率6ケ月"},
    {43, "公示地番号", Kind::Text, "20", 0, false, 6, LS | Centred, kBlack, "公示地番号"},
    {44, "基準地番号", Kind::Text, "20", 0, false, 6, LS | Centred, kBlack, "基準地番号"},
    {45, "標準的基準容積率", Kind::Number, "9999.9", 1, true, 8, Hidden | White, kBlack, nullptr},
    {46, "標準的間口", Kind::Number, "9999.9", 1, true, 6, Locked | White, kBlue, "標準的間口"},
    {47, "標準的奥行", Kind::Number, "9999.9", 1, true, 6, Locked | White, kBlue, "標準的奥行"},
    {48, "標準的地積", Kind::Number, "9999999999.99", 2, true, 11, Hidden | White, kBlue, "標準的地積"},
    {49, "個性率", Kind::Number, "9999.9", 1, true, 6, Locked | White, kBlue, "個性率"},
    {50, "前基準年度路線価", Kind::Number, kPrice, 0, true, 10, HLS, kBlack, "前基準年度路線価"},
    {51, "緯度", Kind::Number, kPrice, 0, true, 10, HLS, kBlack, "緯度"},
    {52, "経度", Kind::Number, kPrice, 0, true, 10, HLS, kBlack, "経度"},
    {53, "隣接", Kind::List, "/○", 0, false, 5, White, kBlack, "隣接"},
    {54, "代表 (住宅)", Kind::List, "/○", 0, false, 5, White, kBlack, "代表(住宅)"},
    {55, "代表 (商業)", Kind::List, "/○", 0, false, 5, White, kBlack, "代表(商業)"},
    {56, "主要 5地点", Kind::List, "/○", 0, false, 5, White, kBlack, "主要5地点"},
    {57, "補正の有無", Kind::Text, "20", 0, false, 5, Locked | White | Centred, kRed, nullptr},
    {58, "評価の有無", Kind::List, "有/無", 0, false, 5, White, kBlack, "評価の有無"},
};
// This compares the number of entries only. Swapped or repeated column numbers would still
// compile, so a new column also needs its number checked by hand against the named column
// constants.
static_assert(std::size(kColumns) == kCols);

// The fields the write-back fills, by column.
constexpr std::pair<int, const char *> kMarkFields[] = {
    {53, "隣接"}, {54, "代表(住宅)"}, {55, "代表(商業)"}, {56, "主要5地点"}, {57, "補正の有無"}, {58, "評価の有無"},
};

// Sets up a whole column at once: row -1 stands for all its rows, row 0 for the header. The column
// is shown first and hidden only as the last step, so a repeated layout does not depend on what
// the previous one left hidden.
void layOutColumn(ClaSpread &grid, const ColumnSpec &c) {
    const int col = c.col;
    grid.CellHidden(col, -1, false);
    const QString max = U(c.max);
    switch (c.kind) {
    case Kind::Number:
        grid.SetupCellTypeNumber(col, -1, 1, max, QStringLiteral("0"), c.places, false, c.separator);
        break;
    case Kind::Float:
        grid.SetupCellTypeFloat(col, -1, 1, max, QStringLiteral("0"), c.places, false, c.separator);
        break;
    case Kind::Text:
        // For a text column max is the length, so "20" becomes 20 characters here.
        grid.SetupCellTypeEdit(col, -1, (c.flags & Centred) ? 2 : 0, max.toInt(), 6, 1, false);
        break;
    case Kind::Check:
        grid.SetupCellTypeCheck(col, -1, true, QString());
        break;
    case Kind::List:
        grid.SetupCellTypeComboBox(col, -1, false);
        // "/○" splits into an empty item and "○", which lets the user clear a mark again. "有/無"
        // gives two choices and no empty one.
        grid.CellCboData(col, -1, max.split(u'/').join(u'\t'));
        break;
    }
    if (c.width > 0)
        grid.ColWidth(col, c.width);
    grid.CellValue(col, 0, U(c.header));
    // The lock and both colours go together: a column with OwnLooks keeps all three as the grid
    // has them.
    if (!(c.flags & OwnLooks)) {
        grid.CellLock(col, -1, (c.flags & Locked) != 0);
        grid.CellBackColor(col, -1, (c.flags & Shaded) ? kShaded : kWhite);
        grid.CellForeColor(col, -1, c.fore);
    }
    if (c.flags & Hidden)
        grid.CellHidden(col, -1, true);
}

// The key comes from the grid's cells, not from a kept record, so the key columns must be filled
// even though they are hidden and locked. An empty number cell counts as 0. Changing one of these
// cells would make later lookups miss the row or hit another lot.
LotKey rowKey(ClaSpread &grid, int row) {
    GridModel &g = *grid.Spd;
    return LotKey{Nz_Num(g.GetText(ShikuNo, row)), g.GetText(Shiku, row), g.GetText(LotNo, row),
                  Nz_Num(g.GetText(LotNo1, row)), Nz_Num(g.GetText(LotNo2, row))};
}

// Each non-zero field of the lot's row of `table` in `path` into its column, for every grid row found there.
void completeFrom(ClaSpread &grid, const QString &path, std::span<const std::pair<const char *, int>> fields) {
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        for (int row = 1; row <= grid.Spd->MaxRows(); ++row) {
            // A row whose lot is not in this file keeps what it already shows.
            if (!SeekLot(rs, rowKey(grid, row)))
                continue;
            // A null, empty or zero field does not overwrite the cell. If the grid shows 98.5 and
            // the file holds 0, then 98.5 stays; if the file holds 101, the cell becomes 101.
            for (const auto &[field, col] : fields)
                if (const double v = Nz_Num(rs.Value(U(field))); v != 0)
                    grid.CellValue(col, row, v);
        }
        rs.Close();
    });
}

} // namespace

void LayOutPointList(ClaSpread &grid) {
    GridModel &g = *grid.Spd;
    // The columns must exist before layOutColumn addresses them. Setting the rows to 0 drops the
    // points of an earlier load, so the next load starts at row 1.
    g.SetMaxCols(kCols);
    g.SetMaxRows(0);
    grid.ColWidth(0, 8);
    for (const ColumnSpec &c : kColumns)
        layOutColumn(grid, c);
    grid.RowHeight(0, 50);
    g.SetColsFrozen(kFrozenCols);
}

// fileFound separates a missing table from one that lists no points: both leave the grid without
// new rows, but only the second sets it to true.
PointListLoad LoadPointRows(ClaSpread &grid) {
    PointListLoad result;
    const QString path = LotFilePath(kPointTableFile);
    if (!FileExists(path))
        return result;
    result.fileFound = true;
    GridModel &g = *grid.Spd;
    WithOpenDatabase(path, [&](Database &db) {
        // A point whose 修正内容 is empty or null is listed: only "3" (削除) keeps a point out.
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル WHERE (修正内容 IS NULL OR "
                                                       "substr(修正内容, 1, 1) <> '3') AND 種類区分 = 4 "
                                                       "ORDER BY 市区町村№, 標準宅地, 番号1, 番号2"),
                                        RecordsetType::Snapshot);
        // Redrawing stays off while rows are added one by one. The destructor of `redraw` switches
        // it on again at the end of the block, also when reading a record throws.
        g.SetReDraw(false);
        struct Redraw {
            GridModel &g;
            ~Redraw() { g.SetReDraw(true); }
        } redraw{g};
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // The next row follows the last one holding data, so each record must leave at least
            // one value. The query guarantees that: 種類区分 is 4 in each record it returns, and
            // column 27 takes it.
            const int row = g.DataRowCnt() + 1;
            // The row is added before its cells are written, since they lie beyond the grid's
            // previous end.
            g.SetMaxRows(row);
            for (const ColumnSpec &c : kColumns) {
                if (!c.field)
                    continue;
                const QVariant v = rs.Value(U(c.field));
                // A null field is not written, so its cell stays empty instead of receiving a
                // value.
                if (!v.isNull())
                    grid.CellValue(c.col, row, v);
            }
            // Once a number is held it is left alone, so the order of the query decides which
            // point supplies it.
            if (!result.firstAppraiserNo)
                result.firstAppraiserNo = Nz_Num(rs.Value(QStringLiteral("評価員番号")));
        }
        rs.Close();
    });
    return result;
}

// One register, chosen by shikuNo, serves all rows of the grid. Area, frontage and depth found
// there replace the figures loaded from the point table, unless they are zero.
void CompleteFromRegister(ClaSpread &grid, double shikuNo) {
    static constexpr std::pair<const char *, int> fields[] = {
        {"標準規模", StandardArea}, {"標準間口", Frontage}, {"標準奥行", Depth}};
    completeFrom(grid, RegisterDbPath(shikuNo), fields);
}

void CompleteFromDecision(ClaSpread &grid) {
    // The names on the left are fields of the file opened here, not those of kColumns: the
    // appraised price is 鑑定価格 here and 鑑定評価額 in the point table.
    static constexpr std::pair<const char *, int> fields[] = {
        {"標準価格", StandardPrice}, {"個性率", IndividualityRate}, {"鑑定価格", AppraisedPrice}};
    completeFrom(grid, LotFilePath(QStringLiteral("SI_09.MDB")), fields);
}

void DeriveCorrectionMarks(ClaSpread &grid) {
    GridModel &g = *grid.Spd;
    for (int row = 1; row <= g.MaxRows(); ++row)
        grid.CellValue(Corrected, row, Nz_Num(g.GetText(IndividualityRate, row)) != 0 ? QString() : U("×"));
}

// Only the columns of kMarkFields are written; a change in any other column of the grid is not
// stored. The fields receive the text the cells show, and an empty cell is stored too, which is
// how a mark is taken back.
bool SavePointMarks(ClaSpread &grid) {
    const QString path = LotFilePath(kPointTableFile);
    return WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        // Seek on a table-type record set works through the current index, so IDX1 has to be
        // chosen before the loop. It also fixes the order of the values that the key hands over.
        rs.SetIndex(QStringLiteral("IDX1"));
        // The marks of all rows are one save: a failure leaves the marks as they were.
        db.BeginTrans();
        try {
            for (int row = 1; row <= grid.Spd->MaxRows(); ++row) {
                rs.Seek(QStringLiteral("="), rowKey(grid, row).Values());
                // A point no longer in the table is passed over and no record is added for it; the
                // other rows are still saved.
                if (rs.NoMatch())
                    continue;
                rs.Edit();
                for (const auto &[col, field] : kMarkFields)
                    rs.SetValue(U(field), grid.Spd->GetText(col, row));
                rs.Update();
            }
            // The commit stands inside the try block, so a commit that throws is rolled back like
            // a failed row.
            db.CommitTrans();
        } catch (...) {
            db.Rollback();
            // Thrown on after the rollback, so the failure is not lost here and the lambda does
            // not end as if the marks had been saved.
            throw;
        }
        rs.Close();
    });
}

} // namespace doza
