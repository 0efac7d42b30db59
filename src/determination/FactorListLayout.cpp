// The layout of the factor-difference list's two grids: the form's template and the blocks per lot.
#include <QStringList>

#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "determination/FactorList.h"
#include "lots/LotOrder.h"
#include "platform/db/Recordset.h"
#include "platform/text/TextLiterals.h"

namespace doza {

using namespace factorlist;

namespace {

void Caption(GridModel &g, int col, int row, const char *text) {
    g.SetText(col, row, U(text));
}

// The limit applies to both signs: 999 allows values from -999 to 999.
void NumberCells(GridModel &g, const GridBlock &b, double limit, int places, bool grouping) {
    g.SetCellType(b, kCellTypeFloat);
    g.SetTypeFloatMin(b, -limit);
    g.SetTypeFloatMax(b, limit);
    g.SetTypeFloatDecimalPlaces(b, places);
    g.SetTypeFloatSeparator(b, grouping);
}

void Button(GridModel &g, int col, int row, const char *text) {
    g.SetCellType(GridBlock(col, row), kCellTypeButton);
    g.SetTypeButtonText(GridBlock(col, row), U(text));
}

// Column 1 shows a group's name one character a row.
void GroupName(GridModel &g, int firstRow, const char *name) {
    // A four-character name starting at row 11 fills rows 11 to 14.
    const QString text = U(name);
    for (int i = 0; i < text.size(); ++i)
        g.SetText(1, firstRow + i, text.mid(i, 1));
}

// The parent's block (columns 5 to 8) as the form holds it; the children's blocks are copies of it.
void ParentBlockTemplate(GridModel &g) {
    const int c = kParentBlock;
    // Locks the whole block first; the calls further down then open single ranges, so they have to
    // come after it.
    g.SetLock(GridBlock(c, 1, c + 3, kRows), true);
    Caption(g, c, kLotRow, "親");
    Button(g, c + 2, kLotNoRow, "個性率");
    NumberCells(g, GridBlock(c, kStandardRow, c, kTrialAppraisedRow), 999999999, 0, false);
    for (int r = kStandardRow; r <= kTrialAppraisedRow; ++r)
        Caption(g, c + 1, r, "円");
    NumberCells(g, GridBlock(c + 2, kStandardRow), 999, 1, false);
    Caption(g, c + 2, kMemoAppraisedRow, "地域");
    Button(g, c + 3, kMemoAppraisedRow, "比計算");
    Caption(g, c + 2, kTrialStandardRow, "格差");
    Button(g, c + 3, kTrialStandardRow, "<-複写");
    NumberCells(g, GridBlock(c + 2, kTrialAppraisedRow, c + 3, kTrialAppraisedRow), 999, 1, false);
    Caption(g, c, kHeadingRow, "文字ﾃﾞｰﾀ");
    Caption(g, c + 1, kHeadingRow, "数値ﾃﾞｰﾀ");
    Caption(g, c + 2, kHeadingRow, "格差");
    Caption(g, c + 3, kHeadingRow, "(比格差)");
    // The text and number data of the factor rows can be typed; the difference columns stay locked
    // here, and Init_SI_11_Grids opens them for the children.
    g.SetLock(GridBlock(c, kFirstFactorRow, c + 1, kLastFactorRow), false);
    // A locked cell takes no click: the buttons stay open in the locked block.
    for (const GridBlock &b : {GridBlock(c + 2, kLotNoRow), GridBlock(c + 3, kMemoAppraisedRow),
                               GridBlock(c + 3, kTrialStandardRow)})
        g.SetLock(b, false);
    // Reaches row 43, one past the last factor row, so that the last total row has the number
    // format as well.
    NumberCells(g, GridBlock(c + 1, kFirstFactorRow, c + 1, 43), 99999999, 1, false);
    // The values come from the register with their own decimals, and go back to it: only the display rounds.
    g.SetTypeFloatKeepsDigits(GridBlock(c + 1, kFirstFactorRow, c + 1, 43), true);
    NumberCells(g, GridBlock(c + 2, kFirstFactorRow, c + 3, 43), 999, 1, false);
}

} // namespace

void SetupFactorListForm(FactorListScreen &s) {
    GridModel &g = s.factors;
    // Four caption columns and the parent's block of four; Init_SI_11_Grids adds the children's
    // blocks.
    g.SetMaxCols(8);
    g.SetMaxRows(kRows);
    Caption(g, 1, kLotNoRow, "標準宅地番号");
    Caption(g, 1, kStandardRow, "標 準 価 格");
    Caption(g, 1, kAppraisedRow, "鑑定評価額");
    Caption(g, 1, kMemoStandardRow, "メモ標準価格");
    Caption(g, 1, kMemoAppraisedRow, "メモ鑑定評価額");
    Caption(g, 1, kTrialStandardRow, "試算標準価格");
    Caption(g, 1, kTrialAppraisedRow, "試算鑑定評価額");
    Caption(g, 2, kHeadingRow, "要因項目");
    Caption(g, 3, kHeadingRow, "標宅ﾌｨｰﾙﾄﾞ");
    Caption(g, 4, kHeadingRow, "比準");
    // The names stand inside their groups, whose totals are in rows 16, 24, 35 and 43.
    GroupName(g, 11, "街路条件");
    GroupName(g, 19, "接近条件");
    GroupName(g, 28, "環境条件");
    GroupName(g, 38, "行政条件");
    Caption(g, 1, kKeyRow, "標準地番号");
    Caption(g, 1, kKey1Row, "標準地番号１");
    Caption(g, 1, kKey2Row, "標準地番号２");
    g.WidenColToText(1); // the row captions show whole
    g.SetLock(GridBlock(1, 1, 4, kRows), true);
    ParentBlockTemplate(g);
    // Column 3 holds the register item names, which the load reads to find a row's field; it is
    // needed but not shown.
    g.SetColHidden(3, true);
    // The parent's comparison column is hidden, because the parent is not compared with anything.
    g.SetColHidden(8, true);
    // These rows are storage inside the grid: the lot key that blockKey reads and the 手動 state.
    for (int r = kKeyRow; r <= kHandRow; ++r)
        g.SetRowHidden(r, true);
    g.SetColsFrozen(4);
    g.SetRowsFrozen(kHeadingRow);
    // Both grids are headed by rows of their own: no column letters above them.
    g.SetRowHidden(0, true);

    GridModel &p = s.prices;
    p.SetMaxCols(8);
    p.SetMaxRows(2);
    const char *heading1[] = {
        "(1)", "(2)　　　所在及び地番", "(3) 親㎡当たり", "(4)", "(5) ㎡当たり", "(6)", "　　　鑑　定　評　価　額", ""};
    const char *heading2[] = {"標準宅地番号", "地　　　 積", "　　標準価格", "地域格差",
                              "　標準価格",   "個性率",      "総　額",       "㎡当たり価格"};
    for (int col = 1; col <= 8; ++col) {
        Caption(p, col, 1, heading1[col - 1]);
        Caption(p, col, 2, heading2[col - 1]);
    }
    // The appraisal heading covers columns 7 and 8, which is why the eighth text of the first
    // heading row is empty.
    p.AddCellSpan(7, 1, 2, 1);
    p.SetLock(GridBlock(-1, -1), true);
    p.SetRowsFrozen(2);
    p.SetRowHidden(0, true);
}

// Works in a fixed order: empty the parent's block, size the grid, copy that block to the
// children, then set what differs between parent and child. A setting made on the parent before
// the copy reaches the children too.
void Init_SI_11_Grids(FactorListScreen &s) {
    GridModel &g = s.factors;
    // Takes the city from the title again, so that the count below uses the current one.
    s.screenKey.shikuNo = titleInfo().gdShikuNo;
    s.screenKey.shiku = titleInfo().gszCityName;
    // The use district is the parent's from the register: a parent it lacks keeps none of the lot shown before.
    s.controls.setText(QStringLiteral("ImText1"), 1, QString());
    s.controls.setNumber(QStringLiteral("ImNumber1"), 2, 0);
    // Old prices and factor data must be gone before the copy, or the previous parent's values
    // would appear in every child's block.
    g.ClearText(GridBlock(kParentBlock, kLotNoRow, kParentBlock, kTrialAppraisedRow));
    g.SetText(7, kStandardRow, QStringLiteral("100"));
    g.SetText(7, kTrialAppraisedRow, QStringLiteral("100"));
    g.SetText(8, kTrialAppraisedRow, QStringLiteral("100"));
    g.ClearText(GridBlock(5, kFirstFactorRow, 8, g.MaxRows()));

    // The lot itself and every row that names it as its parent.
    long lots = 0;
    WithOpenDatabase(LotTreeDbPath(), [&](Database &db) {
        const QString sql = QStringLiteral("SELECT COUNT(*) AS 子数 FROM 主テーブル WHERE (") + LotKeyWhere() +
                            QStringLiteral(") OR (親市区町村№ = ? AND 親市区町村 = ? AND 親標準宅地番号 = ? AND "
                                           "親標準宅地番号１ = ? AND 親標準宅地番号２ = ?)");
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, s.screenKey.Values() + s.screenKey.Values());
        lots = long(Nz_Num(rs.Value(0)));
    });
    // At least one lot, so the parent's block and its price rows exist even when the tree holds no
    // row for the key.
    lots = std::max(lots, 1L);
    // Shrinking first drops the blocks of the previous lot with their settings.
    g.SetMaxCols(8);
    // One parent and two children make 3 lots and 4 * 3 + 4 = 16 columns, with blocks at 5, 9 and
    // 13.
    g.SetMaxCols(int(4 * lots + 4));

    // Open while the block is copied; the parent's own decided column is locked again after the
    // children are set up.
    g.SetLock(GridBlock(7, kFirstFactorRow, 7, kLastFactorRow), false);
    g.SetTypeFloatSeparator(GridBlock(kParentBlock, kStandardRow, kParentBlock, kTrialAppraisedRow), true);
    g.SetLock(GridBlock(8, kTrialAppraisedRow), true);
    for (int c = 9; c <= g.MaxCols(); c += 4) {
        g.CopyRange(GridBlock(5, 1, 8, g.MaxRows()), c, 1);
        // The source column is hidden for the parent, but the children show their comparison
        // differences.
        g.SetColHidden(c + 3, false);
        g.SetColWidth(c + 3, 5.75);
        // Column 9 gives child 1 and column 13 child 2.
        g.SetText(c, kLotRow, QStringLiteral("子") + QString::number((c - 5) / 4));
    }

    GridModel &p = s.prices;
    // Cutting back to the two heading rows drops the previous lot's rows; then three rows are
    // added per lot, so 3 lots give 11.
    p.SetMaxRows(2);
    p.SetMaxRows(int(3 * lots + 2));
    p.ClearText(GridBlock(1, 3, p.MaxCols(), p.MaxRows()));
    p.CellBorderType = kBorderBottom;
    p.CellBorderStyle = kBorderStyleSolid;
    // Row 5 is the last of the first lot's three rows, so the line falls between lots: 5, 8, 11.
    for (int r = 5; r <= p.MaxRows(); r += 3)
        p.ApplyCellBorder(GridBlock(1, r, p.MaxCols(), r));
    // The second row of a lot holds its area in column 2, shown with two decimals.
    for (int r = 4; r <= p.MaxRows(); r += 3)
        NumberCells(p, GridBlock(2, r), 999999999, 2, true);
    p.SetTypeFloatSeparator(GridBlock(3, 3, p.MaxCols(), p.MaxRows()), true);
    for (int r = 3; r <= p.MaxRows(); r += 3)
        p.SetForeColor(GridBlock(3, r, p.MaxCols(), r), kRed);

    // 100 means no difference, so a block without stored data starts out neutral in its rates and
    // group totals. The load replaces these where it finds values.
    for (int c = kParentBlock; c <= g.MaxCols(); c += 4) {
        for (const GridBlock &b : {GridBlock(c + 2, kStandardRow), GridBlock(c + 2, kTrialAppraisedRow),
                                   GridBlock(c + 3, kTrialAppraisedRow)})
            g.SetText(b, QStringLiteral("100"));
        for (int r : kTotalRows)
            g.SetText(GridBlock(c + 2, r, c + 3, r), QStringLiteral("100"));
    }
    for (int c = 9; c <= g.MaxCols(); c += 4) {
        // A child may have its own standard price typed in; the parent's cell stays locked.
        g.SetLock(GridBlock(c, kStandardRow), false);
        // The box sits in the child's third column on the memo price row; ReadStoredBlock sets it
        // from hidden row 47.
        const GridBlock hand(c + 2, kMemoStandardRow);
        g.SetCellType(hand, kCellTypeCheckBox);
        g.SetTypeCheckText(hand, QStringLiteral("手動"));
        g.SetLock(hand, false);
        // A child's area difference may be typed while 手動 is ticked.
        g.SetLock(GridBlock(c + 2, kTrialAppraisedRow), false);
    }
    // Undoes the opening made for the copy: the parent's differences cannot be typed.
    g.SetLock(GridBlock(7, kFirstFactorRow, 7, kLastFactorRow), true);
    for (int c = 9; c <= g.MaxCols(); c += 4) {
        g.SetLock(GridBlock(c + 2, kFirstFactorRow, c + 2, kLastFactorRow), false);
        // The comparison column cannot be typed in and is brown to set it apart from the decided
        // column beside it, which can be edited. Copy_Vovov carries its values over.
        g.SetLock(GridBlock(c + 3, kFirstFactorRow, c + 3, 43), true);
        g.SetForeColor(GridBlock(c + 3, kFirstFactorRow, c + 3, 43), kBrown);
    }
}

} // namespace doza
