/*
 * Decides how the register screen moves between its inputs, which list each code input offers and
 * how a code gets its name. Three constant tables drive this: kPairs ties a code input to its name
 * input, kLists gives the code input its list, and kEnterRows holds the order of the rows.
 * RegisterMasterPath gives a master's path for LookUpRegisterName and TakeRegisterListChoice,
 * which write to the RegisterRecord. A picked master code is read from the shared mstLookup(), so
 * it has to be taken before another lookup replaces it.
 */
#include "lots/RegisterEntryRules.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/TextBytes.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

struct Pair {
    int number, text;
};
// Code inputs and name inputs are numbered separately: code 5 has its name in text input 3. The
// codes are the same ones as in kLists, so a new code input needs a row in both tables.
constexpr Pair kPairs[] = {
    {0, 0},    {1, 1},    {5, 3},    {6, 4},    {7, 5},    {8, 6},    {10, 10},  {12, 11},  {13, 12},  {14, 13},
    {15, 14},  {16, 15},  {17, 16},  {18, 18},  {19, 19},  {21, 20},  {23, 21},  {25, 22},  {27, 23},  {29, 25},
    {31, 26},  {32, 27},  {33, 28},  {34, 29},  {35, 30},  {36, 31},  {37, 32},  {38, 33},  {39, 35},  {40, 36},
    {41, 37},  {45, 38},  {46, 40},  {48, 41},  {51, 42},  {54, 43},  {55, 44},  {56, 46},  {57, 47},  {61, 48},
    {64, 49},  {65, 50},  {68, 51},  {69, 53},  {70, 55},  {71, 56},  {74, 57},  {75, 58},  {76, 59},  {84, 60},
    {85, 61},  {86, 62},  {90, 63},  {92, 64},  {94, 65},  {96, 66},  {97, 67},  {98, 68},  {99, 69},  {100, 70},
    {101, 71}, {102, 72}, {103, 73}, {104, 74}, {105, 75}, {106, 76}, {107, 77}, {108, 78}, {109, 79},
};

// The choice list of each code input: its kind, its master (the fallback master of a heading list) and the
// comparison-table item whose headings it lists.
struct EntryList {
    int input;
    RegisterListKind kind;
    // 0 for inputs 0, 6 and 7, whose file depends on the prefecture and comes from
    // RegisterMasterPath.
    int master;
    const char16_t *heading;
};
using K = RegisterListKind;
constexpr EntryList kLists[] = {
    {0, K::CodeMaster, 0, nullptr},
    {1, K::ChoiceMaster, 1, nullptr},
    {5, K::FixedMaster, 2, nullptr},
    {6, K::CodeMaster, 0, nullptr},
    {7, K::CodeMaster, 0, nullptr},
    {8, K::ChoiceMaster, 3, nullptr},
    {10, K::ChoiceMaster, 4, nullptr},
    {12, K::Headings, 5, u"舗装の有無"},
    {13, K::Headings, 6, u"道路の種別"},
    {14, K::ChoiceMaster, 7, nullptr},
    {15, K::Headings, 8, u"道路の系統・連続性"},
    {16, K::ChoiceMaster, 4, nullptr},
    {17, K::ChoiceMaster, 9, nullptr},
    {18, K::Headings, 10, u"街路その他"},
    {19, K::ChoiceMaster, 11, nullptr},
    {21, K::ChoiceMaster, 12, nullptr},
    {23, K::ChoiceMaster, 13, nullptr},
    {25, K::ChoiceMaster, 14, nullptr},
    {27, K::ChoiceMaster, 15, nullptr},
    {29, K::ChoiceMaster, 16, nullptr},
    {31, K::Headings, 17, u"上水道"},
    {32, K::Headings, 18, u"下水道"},
    {33, K::Headings, 19, u"都市ガス"},
    {34, K::Headings, 20, u"公害嫌悪施設の影響(住)"},
    {35, K::ChoiceMaster, 21, nullptr},
    {36, K::Headings, 22, u"自然的状態(住)"},
    {37, K::Headings, 23, u"営業の種別(商)"},
    {38, K::Headings, 24, u"土地区画整理事業等"},
    {39, K::Headings, 25, u"環境その他"},
    {40, K::Headings, 26, u"区域"},
    {41, K::Headings, 27, u"用途地域"},
    {45, K::Headings, 28, u"防火規制"},
    {46, K::Headings, 29, u"行政その他"},
    {48, K::Headings, 30, u"形状"},
    {51, K::ChoiceMaster, 31, nullptr},
    {54, K::ChoiceMaster, 32, nullptr},
    {55, K::Headings, 33, u"接面関係"},
    {56, K::Headings, 34, u"画地その他"},
    {57, K::ChoiceMaster, 35, nullptr},
    {61, K::ChoiceMaster, 31, nullptr},
    {64, K::ChoiceMaster, 32, nullptr},
    {65, K::Headings, 30, u"形状"},
    {68, K::Headings, 33, u"接面関係"},
    {69, K::Headings, 36, u"画地その他"},
    {70, K::ChoiceMaster, 37, nullptr},
    {71, K::ChoiceMaster, 38, nullptr},
    {74, K::ChoiceMaster, 35, nullptr},
    {75, K::Headings, 32, u"高低差"},
    {76, K::Headings, 32, u"高低差"},
    {84, K::ChoiceMaster, 44, nullptr},
    {85, K::Headings, 45, u"最寄り駅線"},
    {86, K::Headings, 46, u"地域の種別(商)"},
    {90, K::ChoiceMaster, 16, nullptr},
    {92, K::ChoiceMaster, 16, nullptr},
    {94, K::ChoiceMaster, 16, nullptr},
    {96, K::ChoiceMaster, 16, nullptr},
    {97, K::ChoiceMaster, 47, nullptr},
    {98, K::ChoiceMaster, 48, nullptr},
    {99, K::ChoiceMaster, 49, nullptr},
    {100, K::ChoiceMaster, 50, nullptr},
    {101, K::ChoiceMaster, 51, nullptr},
    {102, K::ChoiceMaster, 52, nullptr},
    {103, K::ChoiceMaster, 53, nullptr},
    {104, K::ChoiceMaster, 54, nullptr},
    {105, K::ChoiceMaster, 55, nullptr},
    {106, K::ChoiceMaster, 56, nullptr},
    {107, K::ChoiceMaster, 57, nullptr},
    {108, K::ChoiceMaster, 58, nullptr},
    {109, K::ChoiceMaster, 59, nullptr},
};

// Null for an input without a list, such as the plain number 9; the three functions that use it
// turn that into None, 0 or an empty text.
const EntryList *listOf(int i) {
    for (const EntryList &l : kLists)
        if (l.input == i)
            return &l;
    return nullptr;
}

// The rows of the screen in Enter order: code field (-1 none), name field (-1 none), the condition under which
// the row exists and the caption of the screen line it stands on (the key panel's rows have none). Rows that
// share a caption stand on one line.
enum Condition : int { kAlways, kFarmland, kTrunkLine, kStraight, kSpecialRatio, kFarmKind };
struct EnterRow {
    int number, text;
    // An unmet condition makes Enter pass over the row; RegisterScreenRows lists it all the same.
    Condition condition = kAlways;
    const char16_t *line = nullptr;
};
// Moving a row changes the path of the focus. RegisterScreenRows reads the same table, which keeps
// the listed rows and the Enter order in step.
constexpr EnterRow kEnterRows[] = {
    {0, 0},
    {1, 1},
    {2, -1},
    {3, -1},
    {-1, 2},
    {4, -1, kAlways, u"整理番号"},
    {5, 3, kAlways, u"用途区分(比準表)"},
    {6, 4, kAlways, u"ブロック名"},
    {7, 5, kAlways, u"担 当 鑑 定 評 価 員"},
    {84, 60, kAlways, u"課税用途区分"},
    {8, 6, kAlways, u"(2)所在及び地番"},
    {-1, 7, kAlways, u"(住居表示)"},
    {-1, 8, kAlways, u"(3)所有者名"},
    {9, -1, kAlways, u"(4)地積"},
    {-1, -1, kFarmKind, u"農地区分"},
    {-1, 9, kAlways, u"(5)近隣地域の範囲"},
    {10, 10, kAlways, u"(6)道路幅員・舗装の有無"},
    {11, -1, kAlways, u"（幅員）"},
    {12, 11, kAlways, u"（舗装）"},
    {13, 12, kAlways, u"(7)道路の種別"},
    {14, 13, kAlways, u"路線名"},
    {15, 14, kAlways, u"(8)道路の系統・連続性"},
    {16, 15, kAlways, u"側道状況"},
    {17, 16, kAlways, u"側道状況"},
    {-1, 17, kAlways, u"(9)その他"},
    {18, 18, kAlways, u"(9)その他"},
    {85, 61, kTrunkLine, u"(10)最寄駅への距離"},
    {19, 19, kAlways, u"(10)最寄駅への距離"},
    {20, -1, kAlways, u"(10)最寄駅への距離"},
    {77, -1, kStraight, u"(10)最寄駅への距離"},
    {21, 20, kAlways, u"(11)最寄バス停への距離"},
    {22, -1, kAlways, u"(11)最寄バス停への距離"},
    {78, -1, kStraight, u"(11)最寄バス停への距離"},
    {23, 21, kAlways, u"(12)圏域の中心 (住宅)"},
    {24, -1, kAlways, u"(12)圏域の中心 (住宅)"},
    {79, -1, kStraight, u"(12)圏域の中心 (住宅)"},
    {25, 22, kAlways, u"(13)商業中心接近性(商業)"},
    {26, -1, kAlways, u"(13)商業中心接近性(商業)"},
    {80, -1, kStraight, u"(13)商業中心接近性(商業)"},
    {27, 23, kAlways, u"(14)幹線道路距離 (工業)"},
    {28, -1, kAlways, u"(14)幹線道路距離 (工業)"},
    {81, -1, kStraight, u"(14)幹線道路距離 (工業)"},
    {-1, 24, kAlways, u"(15)その他"},
    {29, 25, kAlways, u"交通その他 "},
    {30, -1, kAlways, u"交通その他 "},
    {90, 63, kAlways, u"交通その他2"},
    {89, -1, kAlways, u"交通その他2"},
    {92, 64, kAlways, u"交通その他3"},
    {91, -1, kAlways, u"交通その他3"},
    {94, 65, kAlways, u"交通その他4"},
    {93, -1, kAlways, u"交通その他4"},
    {96, 66, kAlways, u"交通その他5"},
    {95, -1, kAlways, u"交通その他5"},
    {97, 67, kFarmland, u"構造・勾配"},
    {98, 68, kFarmland, u"配置・連続性"},
    // section 2
    {31, 26, kAlways, u"上水道"},
    {32, 27, kAlways, u"下水道"},
    {33, 28, kAlways, u"都市ガス"},
    {34, 29, kAlways, u"(17)公害・嫌悪施設の影響(住宅地域)"},
    {35, 30, kAlways, u"施設名"},
    {36, 31, kAlways, u"(18)自然的状態(住宅地域)"},
    {86, 62, kAlways, u"(19)地域の種別(商業地域)"},
    {38, 33, kAlways, u"(20)土地区画整理事業"},
    {-1, 34, kAlways, u"(21)そ　　の　　他"},
    {39, 35, kAlways, u"(21)そ　　の　　他"},
    {40, 36, kAlways, u"(22)区域"},
    {41, 37, kAlways, u"(23)用途地域"},
    {42, -1, kAlways, u"建蔽率"},
    {43, -1, kAlways, u"容積率 (指定，基準)"},
    {44, -1, kAlways, u"容積率 (指定，基準)"},
    {82, -1, kSpecialRatio, u"特例的容積率"},
    {45, 38, kAlways, u"(25)防火規制"},
    {-1, 39, kAlways, u"(26)その他"},
    {46, 40, kAlways, u"(26)その他"},
    {108, 78, kFarmland, u"農業振興地域"},
    {109, 79, kFarmland, u"農用地区域"},
    {99, 69, kFarmland, u"傾斜の方向"},
    {100, 70, kFarmland, u"傾斜の角度"},
    {101, 71, kFarmland, u"土壌の良否"},
    {102, 72, kFarmland, u"灌漑の良否"},
    {103, 73, kFarmland, u"排水の良否"},
    {104, 74, kFarmland, u"水害の危険性"},
    {105, 75, kFarmland, u"その他の災害の危険性"},
    {106, 76, kFarmland, u"日照の良否"},
    {107, 77, kFarmland, u"宅地化等の影響"},
    // section 3
    {47, -1, kAlways, u"(27)地積"},
    {49, -1, kAlways, u"(29)間口"},
    {50, -1, kAlways, u"(31)奥行"},
    {48, 41, kAlways, u"(28)形状"},
    {55, 44, kAlways, u"(30)接面関係"},
    {51, 42, kAlways, u"(32)高低差"},
    {52, -1, kAlways, u"(32)高低差"},
    {53, -1, kAlways, u"(32)高低差"},
    {54, 43, kAlways, u"(32)高低差"},
    {75, 58, kAlways, u"(32)高低差"},
    {-1, 45, kAlways, u"(33)その他"},
    {56, 46, kAlways, u"(33)その他"},
    {57, 47, kAlways, u"(34)標準的使用"},
    {58, -1, kAlways, u"(35)地積※"},
    {59, -1, kAlways, u"(37)間口※"},
    {60, -1, kAlways, u"(39)奥行※"},
    {65, 50, kAlways, u"(36)形状※"},
    {66, -1, kAlways, u"形状比"},
    {67, -1, kAlways, u"形状比"},
    {68, 51, kAlways, u"(38)接面関係※"},
    {61, 48, kAlways, u"(40)高低差※"},
    {62, -1, kAlways, u"(40)高低差※"},
    {63, -1, kAlways, u"(40)高低差※"},
    {64, 49, kAlways, u"(40)高低差※"},
    {76, 59, kAlways, u"(40)高低差※"},
    {-1, 52, kAlways, u"その他※"},
    {69, 53, kAlways, u"その他※"},
    {70, 55, kAlways, u"(42)利用の現況"},
    {71, 56, kAlways, u"(42)利用の現況"},
    {72, -1, kAlways, u"(42)利用の現況"},
    {73, -1, kAlways, u"(42)利用の現況"},
    {74, 57, kAlways, u"(43)最有効使用"},
    {-1, 54, kAlways, u"その他特記事項"},
    {87, -1, kAlways, u"緯度"},
    {88, -1, kAlways, u"経度"},
};
// Counted from 0 in kEnterRows. A row added or removed above 上水道 shifts this and kSection3Row; one
// within section 2 shifts only kSection3Row.
constexpr int kSection2Row = 55; // 上水道
constexpr int kSection3Row = 85; // 標準規模

// kFarmKind depends on the same flag as kFarmland and is kept apart because firstOf and
// RegisterEnterNext have to tell the combo box from a text or number input.
bool rowHolds(const EnterRow &row, const RegisterEnterConditions &c) {
    switch (row.condition) {
    case kAlways:
        return true;
    case kFarmland:
    case kFarmKind:
        return c.farmland;
    case kTrunkLine:
        return c.trunkLine;
    case kStraight:
        return c.straightDistances;
    case kSpecialRatio:
        return c.specialRatio;
    }
    return true;
}

// Gives the input on which the focus enters a row: the combo box, else the code, else the name
// when the row has no code.
RegisterEnterTarget firstOf(int rowIndex) {
    const EnterRow &row = kEnterRows[rowIndex];
    RegisterEnterTarget t;
    if (row.condition == kFarmKind)
        t = {RegisterControl::Combo, 0};
    else if (row.number >= 0)
        t = {RegisterControl::Number, row.number};
    else
        t = {RegisterControl::Text, row.text};
    // Only the first row of sections 2 and 3 sets a section, numbered from 0. Both rows are
    // kAlways, so Enter cannot pass over them whatever the conditions.
    if (rowIndex == kSection2Row)
        t.section = 1;
    else if (rowIndex == kSection3Row)
        t.section = 2;
    return t;
}

} // namespace

bool FarmlandPanelsShown(int summaryStyleNo) {
    return StyleVariantName(summaryStyleNo) == u"2027農地様式";
}

// The setting h21StraightDistance matters only under H21標準様式; the two 2027 styles enter the
// distances regardless.
bool StraightDistancesEntered(const QString &style, bool h21StraightDistance) {
    return style == u"2027標準様式" || style == u"2027rivuvi様式" || (style == u"H21標準様式" && h21StraightDistance);
}

// Under H21標準様式 the setting adds the straight distances without the checks. A style not named here
// keeps StyleLayout's defaults.
StyleLayout StyleLayoutOf(const QString &style, bool h21StraightDistance) {
    StyleLayout l;
    if (style == u"2027rivuvi様式") {
        l = {true, true, true, true, true};
    } else if (style == u"2027標準様式" || style == u"2021農地様式") {
        l.straightDistances = l.straightChecks = true;
    } else if (style == u"H21標準様式" && h21StraightDistance) {
        l.straightDistances = true;
    }
    return l;
}

// Inputs 59 and 60 follow targetTwo, 49 and 50 follow standardTwo, and two decimals also need one
// of the two standard styles; otherwise it is one. -1 says that the input is neither a frontage
// nor a depth.
int FrontDepthDecimals(int i, const QString &style, bool targetTwo, bool standardTwo) {
    const bool standardStyle = style == u"H21標準様式" || style == u"2027標準様式";
    if (i == 59 || i == 60)
        return standardStyle && targetTwo ? 2 : 1;
    if (i == 49 || i == 50)
        return standardStyle && standardTwo ? 2 : 1;
    return -1;
}

RegisterEnterTarget RegisterEnterNext(RegisterControl control, int index, int keyCode, double value,
                                      const RegisterEnterConditions &c) {
    // The two items outside the order.
    if (control == RegisterControl::Number && (index == 37 || index == 83))
        return {RegisterControl::Number, index == 37 ? 38 : 84};
    if (control == RegisterControl::Text && index == 32)
        return {RegisterControl::Text, 33};
    constexpr int rows = int(std::size(kEnterRows));
    int at = -1;
    for (int r = 0; r < rows && at < 0; ++r) {
        const EnterRow &row = kEnterRows[r];
        if ((control == RegisterControl::Number && row.number == index) ||
            (control == RegisterControl::Text && row.text == index) ||
            (control == RegisterControl::Combo && index == 0 && row.condition == kFarmKind))
            at = r;
    }
    if (at < 0)
        return {};
    const EnterRow &row = kEnterRows[at];
    if (control == RegisterControl::Number && row.text >= 0) {
        // The same four inputs that have a RequiredCodeMessage; on them key code 107 does not open
        // the name.
        const bool valueAlone = index == 0 || index == 5 || index == 6 || index == 7;
        // A filled code passes over its name: input 12 holding 3 goes on to number 13, but holding
        // 0 it goes to text 11. Input 8 goes to its text whatever it holds, and key code 107 leads
        // to the name even when the code is filled, except for the valueAlone inputs.
        if (index == 8 || value == 0 || (keyCode == 107 && !valueAlone))
            return {RegisterControl::Text, row.text};
    }
    // From number 9 this reaches the combo box when farmland is set, else text 9, as rows that do
    // not hold are passed over.
    for (int r = at + 1; r < rows; ++r)
        if (rowHolds(kEnterRows[r], c))
            return firstOf(r);
    return {}; // 経度: the focus stays
}

const std::vector<RegisterScreenRow> &RegisterScreenRows() {
    // Built once on the first call and then shared, so the returned reference stays valid between
    // calls.
    static const std::vector<RegisterScreenRow> rows = [] {
        std::vector<RegisterScreenRow> v;
        for (int r = 0; r < int(std::size(kEnterRows)); ++r) {
            const EnterRow &row = kEnterRows[r];
            if (!row.line)
                continue; // the key panel
            // The section follows from the position in kEnterRows, key rows counted: 0 up to row
            // 54, 1 from 55 to 84, 2 from 85. Conditions are not applied here; only the farmland
            // combo box is flagged.
            v.push_back({row.number, row.text, row.condition == kFarmKind,
                         r < kSection2Row ? 0 : r < kSection3Row ? 1 : 2, QString::fromUtf16(row.line)});
        }
        return v;
    }();
    return rows;
}

// -1 marks an input without a name, on which LookUpRegisterName and TakeRegisterListChoice stop
// without writing.
int RegisterNameInput(int numberIndex) {
    for (const Pair &p : kPairs)
        if (p.number == numberIndex)
            return p.text;
    return -1;
}

RegisterListKind RegisterListKindOf(int i) {
    const EntryList *l = listOf(i);
    return l ? l->kind : RegisterListKind::None;
}

// 0 means either no list at all or a list whose file is found by prefecture; RegisterMasterPath
// settles inputs 0, 6 and 7 before it asks here.
int RegisterChoiceMasterNo(int i) {
    const EntryList *l = listOf(i);
    return l ? l->master : 0;
}

QString RegisterHeadingItem(int i) {
    const EntryList *l = listOf(i);
    return l && l->heading ? QString::fromUtf16(l->heading) : QString();
}

// Three inputs have a file chosen by prefecture, the others one numbered master: input 12 gives
// LotMasterPath(5). An empty result means no master, and the prefecture code is cut to a whole
// number.
QString RegisterMasterPath(int i, double prefectureCode) {
    const int pref = int(prefectureCode);
    switch (i) {
    case 0:
        return LotCodePath(LotCodeCity, pref);
    case 6:
        return LotCodePath(LotCodeBlock, pref);
    case 7:
        return LotCodePath(LotCodeAppraiser, pref);
    default:
        break;
    }
    const int master = RegisterChoiceMasterNo(i);
    return master == 0 ? QString() : LotMasterPath(master);
}

bool RegisterNumberOfText(const QString &text, double &value) {
    // Commas go first because Val stops at a character it cannot read: 1,234 would become 1.
    // Removing them from a copy leaves the caller's text untouched.
    const double v = Val(QString(text).remove(QLatin1Char(',')));
    // An overflowing number is refused before the assignment, so value keeps what it held.
    if (!std::isfinite(v))
        return false;
    value = v;
    return true;
}

QString NumberOutOfRangeMessage() {
    return QStringLiteral("入力できる数値の範囲を超えています！");
}

QString RequiredCodeMessage(int i) {
    switch (i) {
    case 0:
        return QStringLiteral("市区町村コードを入力して下さい！");
    case 5:
        return QStringLiteral("用途区分コードを入力して下さい！");
    case 6:
        return QStringLiteral("分科会コードを入力して下さい！");
    case 7:
        return QStringLiteral("鑑定評価員コードを入力して下さい！");
    default:
        return {};
    }
}

// Reads what stands before the bar: 12|abc gives 12. Without a bar the result is 0, which
// TakeRegisterListChoice refuses.
double ListEntryCode(const QString &entry) {
    const qsizetype bar = entry.indexOf(QLatin1Char('|'));
    return bar < 0 ? 0 : Val(entry.left(bar));
}

// Works on the fixed layout of an entry: bytes 1 to 3 hold the code, byte 4 is passed over and
// CodeListText starts at byte 5. Positions are ANSI bytes, not characters.
double CodeListCode(const QString &entry) {
    return Val(MidB_Ansi(entry, 1, 3));
}

QString CodeListText(const QString &entry) {
    return MidByAnsiBytes(entry, 5, 99); // whole characters: no half of a double-byte one at the end
}

void LookUpRegisterName(RegisterRecord &record, int i, const QString &masterPath, const QStringList &listEntries) {
    const int nameInput = RegisterNameInput(i);
    if (nameInput < 0)
        return;
    const double value = record.Number(i);
    switch (RegisterListKindOf(i)) {
    case RegisterListKind::CodeMaster:
        // Without a path the name stays as it was rather than being cleared.
        if (!masterPath.isEmpty())
            record.SetText(nameInput, LotCode_Lookup(masterPath, value, QStringLiteral("IDX2")));
        return;
    case RegisterListKind::ChoiceMaster:
    case RegisterListKind::FixedMaster:
        if (!masterPath.isEmpty())
            record.SetText(nameInput, LotMaster_Lookup(masterPath, value));
        return;
    case RegisterListKind::Headings:
        // Headings are looked up in the entries handed in, not in a file. No match leaves the name
        // unchanged; when a code occurs twice the last entry wins, since the loop runs on.
        for (const QString &entry : listEntries)
            if (CodeListCode(entry) == value)
                record.SetText(nameInput, CodeListText(entry));
        return;
    case RegisterListKind::None:
        return;
    }
}

bool TakeRegisterListChoice(RegisterRecord &record, int owner, const QString &entry, const QString &masterPath) {
    // Checked before anything is written: an entry with no bar or no positive code leaves the
    // record as it was.
    if (ListEntryCode(entry) <= 0)
        return false;
    const int nameInput = RegisterNameInput(owner);
    if (nameInput < 0)
        return false;
    switch (RegisterListKindOf(owner)) {
    case RegisterListKind::CodeMaster: {
        // The split has to come before SetNumber, which takes the code from mstLookup() and not
        // from the returned text.
        const QString text = SplitListItem(entry);
        record.SetNumber(owner, mstLookup().gdMstCode);
        record.SetText(nameInput, text);
        return true;
    }
    case RegisterListKind::ChoiceMaster:
    case RegisterListKind::FixedMaster: {
        // The code is tried as the text before the bar, then as the first three bytes; a gdMstCode
        // of 0 marks the first try as a miss. The name written is that of the last lookup made.
        QString name = LotMaster_Lookup(masterPath, ListEntryCode(entry));
        if (mstLookup().gdMstCode == 0)
            name = LotMaster_Lookup(masterPath, CodeListCode(entry));
        // Not in the master either way: the entry's own code stands rather than a 0 over the user's pick.
        const double code = mstLookup().gdMstCode != 0 ? mstLookup().gdMstCode : CodeListCode(entry);
        record.SetNumber(owner, code);
        record.SetText(nameInput, name);
        return true;
    }
    // Headings leave the switch to be written below from the entry itself, with no master lookup.
    case RegisterListKind::Headings:
        break;
    case RegisterListKind::None:
        return false;
    }
    record.SetNumber(owner, CodeListCode(entry));
    record.SetText(nameInput, CodeListText(entry));
    return true;
}

int PageListRow(int current, int count, bool pageUp) {
    // An empty list has no row to go to; the limits below need at least one row.
    if (count <= 0)
        return -1;
    constexpr int kPage = 25;
    // pageUp moves towards the end of the list, otherwise the move is towards the start, and both
    // stop at the edge: with 60 rows, 50 goes to 59 and 10 goes back to 0.
    return pageUp ? std::min(current + kPage, count - 1) : std::max(current - kPage, 0);
}

const SentenceButton *SentenceButtonOf(int button) {
    // The position is the button number, so the entries have to keep their places; a number
    // outside the table gives a null pointer. The data is static and not to be freed.
    static constexpr SentenceButton buttons[] = {
        {"BUN_001", 160, 9},  {"BUN_002", 120, 17}, {"BUN_003", 120, 24}, {"BUN_004", 120, 34},
        {"BUN_005", 186, 39}, {"BUN_006", 156, 45}, {"BUN_007", 264, 52}, {"BUN_008", 156, 54},
    };
    return button >= 0 && button < int(std::size(buttons)) ? &buttons[button] : nullptr;
}

} // namespace doza
