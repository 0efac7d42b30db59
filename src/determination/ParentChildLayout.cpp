// The grids of the parent/child difference screen: their fixed texts and cell kinds, and the columns of each
// child lot added for the parent shown.
#include "factors/FactorItemArrays.h"
#include "approach/CorrectionGrid.h"
#include "common/Context.h"
#include "common/TitleInfo.h"
#include "determination/ParentChildScreen.h"
#include "grid/GridTypes.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

constexpr long kDarkRed = 0x0A157EL; // RGB(126, 21, 10)
constexpr long kPurple = 0x800080L;  // RGB(128, 0, 128)
constexpr long kBlack = 0;
constexpr int kHeaderRows = 12;
constexpr int kPriceCols = 8;

void NumberCell(GridModel &grid, const GridBlock &block, int decimals) {
    grid.SetCellType(block, kCellTypeFloat);
    grid.SetTypeFloatDecimalPlaces(block, decimals);
    grid.SetTypeFloatMin(block, -99999999999.0);
    grid.SetTypeFloatMax(block, 99999999999.0);
    grid.SetTypeFloatSeparator(block, true);
}

void StaticCell(GridModel &grid, int col, int row, const QString &text) {
    grid.SetCellType(GridBlock(col, row), kCellTypeStaticText);
    grid.SetText(col, row, text);
}

void ButtonCell(GridModel &grid, int col, int row, const QString &caption) {
    grid.SetCellType(GridBlock(col, row), kCellTypeButton);
    grid.SetTypeButtonText(GridBlock(col, row), caption);
}

// One lot block of the header grid; children take an editable standard price and the "手動" box.
void SetUpBlock(GridModel &h, int b, int k) {
    h.Clear(GridBlock(b, 1, b + 3, kHeaderRows));
    StaticCell(h, b, 1, k == 0 ? U(u"親") : U(u"子") + QString::number(k));
    StaticCell(h, b, 2, QString());
    NumberCell(h, GridBlock(b, 3, b, 8), 0);
    h.SetLock(GridBlock(b, 2, b, 8), true);
    for (int r = 3; r <= 8; ++r)
        StaticCell(h, b + 1, r, U(u"円"));
    ButtonCell(h, b + 2, 2, U(u"個性率"));
    NumberCell(h, GridBlock(b + 2, 3), 1);
    StaticCell(h, b + 2, 4, QString());
    StaticCell(h, b + 2, 5, QString());
    StaticCell(h, b + 2, 6, U(u"地域"));
    StaticCell(h, b + 2, 7, U(u"格差"));
    NumberCell(h, GridBlock(b + 2, 8), 1);
    ButtonCell(h, b + 3, 6, U(u"比計算"));
    ButtonCell(h, b + 3, 7, U(u"<-複写"));
    NumberCell(h, GridBlock(b + 3, 8), 1);
    h.SetLock(GridBlock(b + 3, 8), true);
    h.SetColHidden(b + 3, true);
    h.SetText(b + 2, 3, QStringLiteral("100"));
    h.SetText(b + 2, 8, QStringLiteral("100"));
    if (k == 0) {
        h.SetLock(GridBlock(b + 2, 8), true);
        return;
    }
    h.SetLock(GridBlock(b, 3), false);
    h.SetCellType(GridBlock(b + 2, 5), kCellTypeCheckBox);
    h.SetTypeCheckText(GridBlock(b + 2, 5), U(u"手動"));
    h.SetLock(GridBlock(b + 2, 5), false);
}

// The columns of child k in the factor grid: condition, decided and comparison difference, and the hidden
// parent/child column.
void SetUpChildColumns(GridModel &f, int k) {
    const int c = 4 * k;
    const QString head = U(u"子") + QString::number(k);
    f.SetText(c, 0, head);
    f.SetText(c + 1, 0, U(u"決定 格差"));
    f.SetText(c + 2, 0, U(u"比準 格差"));
    f.SetText(c + 3, 0, U(u"親子格差"));
    const QString buttons[4] = {head + U(u"読込"), U(u"クリア"), U(u"←複写"), U(u"←複写")};
    for (int i = 0; i < 4; ++i) {
        f.SetCellType(GridBlock(c + i, 1), kCellTypeButton);
        f.SetTypeButtonText(GridBlock(c + i, 1), buttons[i]);
    }
    for (int i = 1; i <= 3; ++i) {
        NumberCell(f, GridBlock(c + i, 2, c + i, f.MaxRows()), 1);
        f.SetForeColor(GridBlock(c + i, 2, c + i, f.MaxRows()), kBlack);
    }
    // The totals and group rows are computed, not typed.
    f.SetLock(GridBlock(c + 1, 2, c + 3, 2), true);
    for (int row : kGroupRows) {
        f.SetCellType(GridBlock(c, row, c + 3, row), kCellTypeStaticText);
    }
    f.SetColHidden(c + 3, true);
}

} // namespace

ParentChildScreen::ParentChildScreen() {
    // Header grid: the row titles and the parent's block.
    header.SetMaxRows(kHeaderRows);
    header.SetMaxCols(8);
    const char16_t *titles[] = {u"標準宅地番号",   u"標 準 価 格 ", u"鑑定評価額",    u"メモ標準価格",
                                u"メモ鑑定評価額", u"試算標準価格", u"試算鑑定評価額"};
    for (int r = 2; r <= 8; ++r)
        StaticCell(header, 1, r, U(titles[r - 2]));
    header.WidenColToText(1);
    for (int r = 9; r <= kHeaderRows; ++r)
        header.SetRowHidden(r, true);
    // Headed by its own first row and column: no column letters above it.
    header.SetRowHidden(0, true);
    SetUpBlock(header, kParentBlock, 0);

    // Factor grid: the rows of every correction grid; column 3 the parent.
    LayOutFactorGrid(factors);
    factors.SetMaxCols(3);
    factors.SetText(3, 0, U(u"親"));
    factors.SetTypeButtonText(GridBlock(3, 1), U(u"親読込"));

    // Price list.
    prices.SetMaxCols(kPriceCols);
    prices.SetMaxRows(5);
    const char16_t *head1[] = {u"(1)",
                               u"(2)　　　所在及び地番",
                               u"(3) 親㎡当たり",
                               u"(4)",
                               u"(5) ㎡当たり",
                               u"(6)",
                               u"　　　鑑　定　評　価　額",
                               u""};
    const char16_t *head2[] = {u"標準宅地番号", u"地　　　 積", u"　　標準価格", u"地域格差",
                               u"　標準価格",   u"個性率",      u"総　額",       u"㎡当たり価格"};
    for (int c = 1; c <= kPriceCols; ++c) {
        StaticCell(prices, c, 1, U(head1[c - 1]));
        StaticCell(prices, c, 2, U(head2[c - 1]));
    }
    prices.SetLock(GridBlock(-1, -1), true);

    controls.setText(QStringLiteral("Label2"), 0, QString());
    controls.setText(QStringLiteral("Label2"), 1, QString());
}

void ParentChildScreen::SetKeyInputs(const QString &no, double no1, double no2) {
    controls.setText(QStringLiteral("ImText1"), 0, no);
    controls.setNumber(QStringLiteral("ImNumber1"), 0, no1);
    controls.setNumber(QStringLiteral("ImNumber1"), 1, no2);
}

LotKey ParentChildScreen::BlockKey(int b) const {
    const TitleInfo &t = titleInfo();
    return LotKey::FromInputs(t.gdShikuNo, t.gszCityName, header.GetText(b, 9), Val(header.GetText(b, 10)),
                              Val(header.GetText(b, 11)));
}

int ParentChildScreen::LastBlock() const {
    int last = kParentBlock;
    while (last + 4 + 3 <= header.MaxCols())
        last += 4;
    return last;
}

bool PricesOnDetermination() {
    const SettingsRecord &s = gtSettings();
    return s.GroupEvaluation == 1 && (s.SummaryStyleNo == 3 || s.SummaryStyleNo == 6);
}

void Init_SI_14_Grids(ParentChildScreen &screen, int children) {
    GridModel &h = screen.header;
    GridModel &f = screen.factors;
    GridModel &p = screen.prices;
    if (children < 0)
        children = 0;

    h.ClearText(GridBlock(kParentBlock, 2, kParentBlock, 8));
    h.SetText(kParentBlock + 2, 3, QStringLiteral("100"));
    h.SetText(kParentBlock + 2, 8, QStringLiteral("100"));
    f.ClearText(GridBlock(2, 1, f.MaxCols(), f.MaxRows()));
    // The use district and the item set are the parent's from the register; a parent it lacks has neither,
    // so nothing of the lot shown before may stay (its district would be saved with this lot).
    screen.controls.setText(QStringLiteral("ImText1"), 1, QString());
    screen.controls.setNumber(QStringLiteral("ImNumber1"), 2, 0);
    for (int row = 1; row <= f.MaxRows(); ++row)
        if (f.CellType(1, row) != kCellTypeStaticText)
            f.ClearText(GridBlock(1, row));
    factorItems().Clear();
    // Linked cells of the lot shown before are locked and blue: every condition cell starts editable again.
    ResetConditionCells(f);

    h.SetMaxCols(4 * (children + 1) + 4);
    f.SetMaxCols(4 * children + 3);
    SetUpBlock(h, kParentBlock, 0);
    h.ClearText(GridBlock(kParentBlock, 9, kParentBlock, 11));
    for (int k = 1; k <= children; ++k) {
        SetUpBlock(h, BlockOfChild(k), k);
        SetUpChildColumns(f, k);
        f.ClearText(GridBlock(4 * k, 2, 4 * k + 3, f.MaxRows()));
    }
    ResetConditionCells(f);

    p.SetMaxRows(3 * (children + 1) + 2);
    p.Clear(GridBlock(1, 3, kPriceCols, p.MaxRows()));
    for (int r = 3; r <= p.MaxRows(); r += 3) {
        const GridBlock lower(1, r + 2, kPriceCols, r + 2);
        p.CellBorderType = kBorderBottom;
        p.CellBorderStyle = kBorderStyleSolid;
        p.CellBorderColor = kPurple;
        p.ApplyCellBorder(lower);
        NumberCell(p, GridBlock(2, r + 1), 2);
        p.SetForeColor(GridBlock(3, r, kPriceCols, r), kDarkRed);
    }
    p.SetLock(GridBlock(-1, -1), true);
}

} // namespace doza
