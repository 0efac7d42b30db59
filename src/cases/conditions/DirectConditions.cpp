// The condition grids of the income cases: the direct method (grid 2, 16 rows, kept in "Vovov.ini" with pick
// lists) and the indirect method (grid 3, value cells only: nothing kept, no lists). The searches read the rows
// at these numbers.
#include "cases/conditions/CondRowMakers.h"

#include "common/Context.h"
#include "common/Paths.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

using namespace condrows;

// Defines two condition sets as constant data and hands out a pointer to each. The direct one
// joins a row table, a pick table, a save order and a hook that picks the list for the site number
// at run time; the indirect one is little more than its rows. The hook reads other cells of the
// same grid, the prefecture in row 1 and the site class in row 5, so the class has to be chosen
// before the site number can be listed. Several entries may share a row number: row 6 is built
// from four, one for its name part and one for each of columns 3 to 5.
constexpr CondRow kDirectRows[] = {
    Pref(CondCell::Float),
    Muni(2, u"市区町村ｺｰﾄﾞ", CondCell::Edit, 20),
    Muni(3, u"", CondCell::Edit, 20),
    Texts(4, u"評価員名"),
    Choice(5, u"宅地区分", u"標準地\t基準地\t一般"),
    // The site number: its name part, the two sub-numbers around a fixed dash.
    {6, u"宅地番号", nullptr, CondCell::Edit, 60, 0, 0, IniForm::Triple, nullptr, nullptr, nullptr, 2, 2},
    Cell(6, 3, CondCell::Float, 0, 3, 0),
    Fixed(6, 4, u"－"),
    Cell(6, 5, CondCell::Float, 0, 3, 0),
    Head(7, u"公法上の規制等"),
    Texts(8, u"用途(想定建物)"),
    Texts(9, u"区域区分"),
    Texts(10, u"用途地域"),
    Nums(11, u"幅員", CondCell::Float, 9, 1, u"ｍ～", u"ｍまで"),
    Nums(12, u"地積", CondCell::Float, 12, 0, u"㎡～", u"㎡まで"),
    Head(13, u"価格等"),
    Nums(14, u"収益価格", CondCell::Float, 9, 0, kPerSqmFrom, kPerSqmTo),
    Nums(15, u"基準階の実質賃料", CondCell::Float, 9, 0, kPerSqmFrom, kPerSqmTo),
    Nums(16, u"基準階の支払賃料", CondCell::Float, 9, 0, kPerSqmFrom, kPerSqmTo),
};

// Row 6 has no entry here because its list depends on row 5; directPickHook supplies it.
constexpr PickRow kDirectPicks[] = {
    {1, 1, 2, 2, false, u"MST_002.MDB", 21, 8, kPickTeal},
    {2, 3, 2, 5, false, u"MST_003_%02d.MDB", 22, 20, kPickTeal},
    {4, 4, 2, 5, false, u"MST_004_%02d.MDB", 23, 20, kPickTeal},
    {8, 8, 2, 5, false, u"MST_008.MDB", 6, 24, kPickNavy},
    {9, 9, 2, 5, true, u"CODE_041.MDB", 4, 18, kPickTeal},
    {10, 10, 2, 5, true, u"CODE_017.MDB", 4, 6, kPickTeal},
};

// Fourteen of the sixteen rows, each once; the headings 7 and 13 are left out. The price rows 14
// to 16 come before 9 to 12.
constexpr int kDirectOrder[] = {1, 2, 3, 4, 5, 6, 8, 14, 15, 16, 9, 10, 11, 12};

// The row table, the save order and the site class lookup use plain numbers, so this constant must
// be changed together with them.
constexpr int kSiteNumberRow = 6;

// Row 6 lists by the site class of row 5: the point numbers of the municipality master, or the general texts.
bool directPickHook(const ConditionKind &, const GridModel &g, int col, int row, std::optional<PickRequest> &request) {
    // False hands the cell back to the pick table. Columns 2 to 5 span the whole site number, the
    // dash in column 4 included.
    if (row != kSiteNumberRow || col < 2 || col > 5)
        return false;
    const QString siteClass = Trim(g.GetText(2, 5));
    // Pads to two digits to fit the master file names: 1 becomes "01" and 13 stays "13". An empty
    // cell counts as 0 and gives "00".
    const QString prefecture = QString::asprintf("%02d", int(Val(Trim(g.GetText(2, 1)))));
    PickRequest r;
    r.width = 20;
    // Both point classes read the same municipality file and differ in the mode alone. With 13 in
    // row 1 and 標準地 in row 5, the request is for MST_003_13.MDB in mode 8; 基準地 would make it mode
    // 9.
    if (siteClass == u"標準地" || siteClass == u"基準地") {
        r.masterPath = AddBackslash(folders().gszCaseMasterPath) + QStringLiteral("MST_003_") + prefecture +
                       QStringLiteral(".MDB");
        r.mode = siteClass == u"標準地" ? 8 : 9;
        r.colour = kPickTeal;
    } else if (siteClass == u"一般") {
        // The general texts are in one file for the whole country, so the prefecture plays no part
        // here.
        r.masterPath = AddBackslash(folders().gszCaseMasterPath) + QStringLiteral("MST_009.MDB");
        r.mode = 6;
        r.colour = kPickNavy;
    } else {
        // Reached when row 5 is empty or holds another text. The request is emptied but the result
        // is still true: the cell has been dealt with, and the user has been told why no list
        // opens.
        MsgBox(QStringLiteral("宅地区分（標準地,基準地,一般）を選択して下さい！"), vbExclamation);
        request.reset();
        return true;
    }
    request = r;
    return true;
}

// Without hooks for the value or its placing, row 6 is kept through its IniForm::Triple alone.
// There is no correction name, unlike the development grid.
constexpr ConditionKind kDirect{.kind = u"直接法",
                                .title = u"直接法",
                                .spdIndex = 2,
                                .cols = 6,
                                .rows = 16,
                                .header = u"直接法１",
                                .value2 = u"直接法２",
                                .value3 = u"直接法３",
                                .correction = nullptr,
                                .rows_ = kDirectRows,
                                .picks = kDirectPicks,
                                .saveOrder = kDirectOrder,
                                .headingColour = 0xFFD2FFFF,
                                .pickHook = directPickHook};

// The numbering is separate from the direct grid: 収益価格 is row 8 here and row 14 there, so a row
// number from one grid must not be used with the other.
constexpr CondRow kIndirectRows[] = {
    Pref(CondCell::Float, 0),
    Muni(2, u"市区町村ｺｰﾄﾞ", CondCell::Float),
    Muni(3, u"", CondCell::Float),
    Texts(4, u"評価員名"),
    Texts(5, u"所在地"),
    Dates(6, u"調査年月日"),
    Dates(7, u"建築時期"),
    Nums(8, u"収益価格", CondCell::Float, 9, 0, kPerSqmFrom, kPerSqmTo),
    Nums(9, u"事情補正", CondCell::Float, 3, 1, u"％以上", u"％以下"),
    Texts(10, u"土地の種別"),
    Texts(11, u"構造"),
    Texts(12, u"区域区分"),
    Texts(13, u"用途地域"),
    Nums(14, u"幅員", CondCell::Float, 9, 1, u"ｍ～", u"ｍまで"),
    Nums(15, u"延床面積", CondCell::Float, 9, 2, u"㎡～", u"㎡まで"),
    Texts(16, u"最寄り駅名"),
    Texts(17, u"最寄バス停"),
};

// Rows 18 to 39 stay empty fixed rows.
constexpr ConditionKind kIndirect{.kind = u"間接法",
                                  .title = u"間接法",
                                  .spdIndex = 3,
                                  .cols = 5,
                                  .rows = 39,
                                  .header = nullptr,
                                  .value2 = nullptr,
                                  .value3 = nullptr,
                                  .correction = nullptr,
                                  .rows_ = kIndirectRows,
                                  .keepsConditions = false};

} // namespace

// The pointer refers to static constant data; callers share the one object and do not own it.
const ConditionKind *DirectConditionKind() {
    return &kDirect;
}

// This kind has keepsConditions false and sets no pick table, save order or hook, so a caller gets
// rows and sizes but nothing to save or list by.
const ConditionKind *IndirectConditionKind() {
    return &kIndirect;
}

} // namespace doza
