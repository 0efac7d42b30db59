#include "approach/CorrectionGrid.h"

#include "factors/FactorLookups.h"
#include "approach/ApproachScreen.h"
#include "grid/GridModel.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// Row and column counts of the case lists vaSpread1(0) ... (3).
constexpr int kCaseListRows[4] = {5, 1, 1, 2};
constexpr int kCaseListCols[4] = {25, 17, 13, 21};

struct RowText {
    int row;
    const char *text;
};

constexpr RowText kRowTitles[] = {
    {0, "条　件"},
    {2, "【　地　域　要　因　】"},
    {3, "【街路条件】"},
    {4, "道路幅員"},
    {5, "舗装の有無"},
    {6, "道路の種別"},
    {7, "道路の系統・連続性"},
    {8, "街路その他"},
    {19, "【交通接近条件】"},
    {20, "最寄り駅への距離"},
    {21, "最寄りバス停への距離"},
    {22, "圏域の中心(住)"},
    {23, "商業中心への接近性(商)"},
    {24, "幹線道路への距離(工)"},
    {25, "交通その他"},
    {36, "【環境条件】"},
    {37, "上水道"},
    {38, "下水道"},
    {39, "都市ガス"},
    {40, "公害嫌悪施設の影響(住)"},
    {41, "自然的状態(住)"},
    {42, "営業の種別(商)"},
    {43, "土地区画整理事業等"},
    {44, "環境その他"},
    {55, "【行政的条件】"},
    {56, "区域"},
    {57, "用途地域"},
    {58, "指定建蔽率"},
    {59, "指定容積率"},
    {60, "基準容積率"},
    {61, "防火規制"},
    {62, "行政その他"},
    {73, "【その他条件】"},
};

constexpr const char *kGroupHeaders[10] = {"",      "ａ事例", "ｂ事例", "ｃ事例", "予備1",
                                           "予備2", "間接法", "原価法", "公示地", "基準地"};
constexpr const char *kLoadButtons[10] = {"",          "ａ事例読込", "ｂ事例読込",   "ｃ事例読込", "予備1読込",
                                          "予備2読込", "間接法読込", "造成事例読込", "公示地読込", "基準地読込"};

constexpr const char *kSalesListHeaders[] = {
    "管　　理", "番号",         "取引価格",       "事情補正",      "時点修正",       "建付減価", "標準化補",
    "推定価格", "地域格差",     "試算価格",       "比準表地域",    "比準表試算価格", "比準格差", "比準複写",
    "目標格差", "公示水準価格", "1㎡価格/個性率", "親子格差",      "親子試算価格",   "所在",     "緯度",
    "経度",     "県",           "市区町村",       "公示水準価格率"};
constexpr const char *kIncomeListHeaders[] = {
    "管理番号", "管理番号",           "修正後の純収益", "事情補正",           "時点修正",        "標準化補",
    "地域格差", "標準的画地の純収益", "比準表地域",     "比準表標準的純収益", "比準表格差率",    "比準表複写",
    "目標格差", "適正価格",           "還元利回り",     "親子格差",           "親子標準的純収益"};
constexpr const char *kCostListHeaders[] = {
    "管理番号",     "管理番号",   "有効価格", "地域格差", "再調達原価", "比準表地域",    "比準表再調達原価",
    "比準表格差率", "比準表複写", "目標格差", "適正価格", "親子格差",   "親子再調達原価"};
constexpr const char *kPointListHeaders[] = {
    "番号",     "標(基)準地番号", "標(基)準地番号", "標(基)準地番号", "公示(基準)価格", "時点修正",   "標準化補",
    "地域格差", "規(比)準価格",   "比準表地域",     "比準表価格",     "比準表格差率",   "比準表複写", "目標格差",
    "親子格差", "親子格差価格",   "所在",           "緯度",           "経度",           "県",         "市区町村"};

struct CaseList {
    const char *const *headers;
    int cols;
    const char *rowHeaders[5];
    int buttonCols[2]; // "比計算" and "<-複写"
};
const CaseList kCaseLists[4] = {
    {kSalesListHeaders, 25, {"ａ", "ｂ", "ｃ", "1", "2"}, {13, 14}},
    {kIncomeListHeaders, 17, {"間接"}, {11, 12}},
    {kCostListHeaders, 13, {"原価"}, {8, 9}},
    {kPointListHeaders, 21, {"公示", "基準"}, {12, 13}},
};

std::function<void(CorrectionScreen &, int)> &caseCleared() {
    static std::function<void(CorrectionScreen &, int)> handler;
    return handler;
}

bool IsGroupRow(int row) {
    for (int g : kGroupRows)
        if (g == row)
            return true;
    return false;
}

// The condition cells of a column from row 3, run by run of the rows between the titles: a block's cells share
// their few styles, each made once, where a setting per cell would make them cell by cell.
template <class Fn> void ForConditionRuns(GridModel &grid, int col, Fn &&set) {
    for (int row = 3; row <= grid.MaxRows();) {
        if (grid.CellType(col, row) == kCellTypeStaticText) {
            ++row;
            continue;
        }
        int last = row;
        while (last < grid.MaxRows() && grid.CellType(col, last + 1) != kCellTypeStaticText)
            ++last;
        set(GridBlock(col, row, col, last));
        row = last + 1;
    }
}

void MakeConditionCells(GridModel &grid, int col) {
    ForConditionRuns(grid, col, [&grid](const GridBlock &cells) {
        grid.SetCellType(cells, kCellTypeEdit);
        grid.SetTypeHAlign(cells, 0);
        grid.SetTypeEditCharCase(cells, 1);
        grid.SetTypeEditMultiLine(cells, false);
        grid.SetTypeMaxEditLen(cells, kCondMaxLen);
        grid.SetLock(cells, false);
        grid.SetForeColor(cells, 0x000000L);
    });
}

} // namespace

void LayOutFactorGrid(GridModel &grid) {
    grid.SetMaxCols(CorrectionScreen::kCols);
    grid.SetMaxRows(CorrectionScreen::kRows);
    // The design-time names and group titles are labels; the spare rows take item names of the set.
    for (const RowText &t : kRowTitles) {
        grid.SetText(1, t.row, U(t.text));
        if (t.row >= 1)
            grid.SetCellType(GridBlock(1, t.row), kCellTypeStaticText);
    }
    grid.WidenColToText(1); // the row titles show whole
    grid.SetText(2, 0, U("印字なし"));
    grid.SetText(3, 0, U("対　象　地"));
    grid.SetCellType(GridBlock(3, 1), kCellTypeButton);
    grid.SetTypeButtonText(GridBlock(3, 1), U("対象地読込"));
    for (int g = 1; g <= 9; ++g) {
        const int c = CorrectionScreen::GroupColumn(g);
        grid.SetText(c, 0, U(kGroupHeaders[g]));
        grid.SetText(c + kDecidedOffset, 0, U("決定格差"));
        grid.SetText(c + kTableOffset, 0, U("比準格差"));
        grid.SetText(c + kParentChildOffset, 0, U("親子格差"));
        const char *buttons[4] = {kLoadButtons[g], "クリア", "←複写", "←複写"};
        for (int k = 0; k < 4; ++k) {
            grid.SetCellType(GridBlock(c + k, 1), kCellTypeButton);
            grid.SetTypeButtonText(GridBlock(c + k, 1), U(buttons[k]));
        }
    }
    // The group rows are titles, not inputs.
    for (int row : kGroupRows)
        grid.SetCellType(GridBlock(2, row, grid.MaxCols(), row), kCellTypeStaticText);
    ResetConditionCells(grid);
}

// The screen's grids get their sizes and their layout together.
CorrectionScreen::CorrectionScreen() {
    factor.SetMaxCols(kCols);
    factor.SetMaxRows(kRows);
    for (int i = 0; i < 4; ++i) {
        cases[size_t(i)].SetMaxCols(kCaseListCols[i]);
        cases[size_t(i)].SetMaxRows(kCaseListRows[i]);
    }
    summary.SetMaxCols(9);
    summary.SetMaxRows(4);
    LayOutCorrectionScreen(*this);
}

void LayOutCorrectionScreen(CorrectionScreen &hosei) {
    LayOutFactorGrid(hosei.factor);
    for (int i = 0; i < 4; ++i) {
        const CaseList &list = kCaseLists[i];
        GridModel &grid = hosei.cases[size_t(i)];
        for (int c = 1; c <= list.cols; ++c)
            grid.SetText(c, 0, U(list.headers[c - 1]));
        for (int r = 1; r <= grid.MaxRows(); ++r) {
            grid.SetText(0, r, U(list.rowHeaders[r - 1]));
            grid.SetCellType(GridBlock(list.buttonCols[0], r), kCellTypeButton);
            grid.SetTypeButtonText(GridBlock(list.buttonCols[0], r), U("比計算"));
            grid.SetCellType(GridBlock(list.buttonCols[1], r), kCellTypeButton);
            grid.SetTypeButtonText(GridBlock(list.buttonCols[1], r), U("<-複写"));
        }
    }
}

void ResetConditionCells(GridModel &grid) {
    MakeConditionCells(grid, 3);
    for (int c = 4; c <= grid.MaxCols(); c += 4)
        MakeConditionCells(grid, c);
}

void UnlockConditionCells(GridModel &grid) {
    const auto unlock = [&grid](int col) {
        ForConditionRuns(grid, col, [&grid](const GridBlock &cells) {
            grid.SetLock(cells, false);
            grid.SetForeColor(cells, 0x000000L);
        });
    };
    unlock(3);
    for (int c = 4; c <= grid.MaxCols(); c += 4)
        unlock(c);
}

void Clear_SI_HOSEI_Grid(CorrectionScreen &hosei, int mode, bool keepLayout) {
    GridModel &grid = hosei.factor;
    if (mode == 0) {
        hosei.youinPanelVisible = false;
        for (GridModel &list : hosei.cases) {
            list.SetReDraw(false);
            list.ClearText(GridBlock(1, 1, list.MaxCols(), list.MaxRows()));
            list.SetReDraw(true);
        }
    }
    grid.SetReDraw(false);
    grid.ClearText(GridBlock(2, 1, grid.MaxCols(), grid.MaxRows()));
    for (int row = 1; row <= grid.MaxRows(); ++row)
        if (grid.CellType(2, row) != kCellTypeStaticText)
            grid.ClearText(GridBlock(2, row));
    if (keepLayout)
        UnlockConditionCells(grid);
    else
        ResetConditionCells(grid);
    grid.SetText(1, 42, Get_ChiikiShubetsuName());
    grid.SetReDraw(true);
}

void Clear_SI_HOSEI_Jirei(CorrectionScreen &hosei, int caseNo) {
    struct Place {
        int group, list, row;
    };
    static constexpr Place places[10] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {6, 1, 1},
                                         {7, 2, 1}, {8, 3, 1}, {9, 3, 2}, {4, 0, 4}, {5, 0, 5}};
    if (caseNo < 1 || caseNo > 9)
        return;
    const Place &p = places[caseNo];
    const int col = CorrectionScreen::GroupColumn(p.group);
    GridModel &grid = hosei.factor;
    // The parent/child column is the parent's and stays.
    grid.ClearText(GridBlock(col, 2, col + kTableOffset, grid.MaxRows()));
    GridModel &list = hosei.cases[size_t(p.list)];
    if (p.row <= list.MaxRows())
        list.ClearText(GridBlock(1, p.row, list.MaxCols(), p.row));
    if (caseCleared())
        caseCleared()(hosei, caseNo);
}

void SetCaseClearedHandler(std::function<void(CorrectionScreen &, int)> handler) {
    caseCleared() = std::move(handler);
}

void Spread_HideEmptyRows(GridModel &grid, bool hide) {
    if (!hide) {
        grid.SetRowHidden(-1, false);
        return;
    }
    for (int row = 3; row <= grid.MaxRows(); ++row) {
        bool empty = true;
        for (int col = 1; col <= grid.MaxCols() && empty; ++col)
            empty = grid.GetText(col, row).isEmpty();
        grid.SetRowHidden(row, empty);
    }
}

} // namespace doza
