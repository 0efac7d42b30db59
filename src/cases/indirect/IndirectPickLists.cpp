/*
 * Decides which pick list belongs to an input or grid cell and carries a chosen line back into the
 * card. Constant tables drive both directions: kPages leads from an input array to its list rows,
 * and the kChoices tables tell how a line is cut, whether its code is stored and where the focus
 * goes. S02ListFor and S02GridListFor build the list, S02ListEnter writes the choice, and
 * S02Reopened prepares an input before its list shows again. Inputs are written through put, which
 * reports changes to the entry rules; grid cells are set directly and followed by S02Recompute.
 */
#include "cases/indirect/IndirectPickLists.h"

#include <array>

#include "cases/IndirectCard.h"
#include "cases/indirect/IndirectGrids.h"
#include "common/Context.h"
#include "common/EraDate.h"
#include "common/EraMaster.h"
#include "common/ErrorBox.h"
#include "common/PickList.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"
#include "storage/MasterLookups.h"

namespace doza {

namespace {

const QString kT1 = QStringLiteral("ImT_S02_1");
const QString kN1 = QStringLiteral("ImN_S02_1");
constexpr int kKeyListType = 2020;

// A list of an input: index, master file ("MST_" in the case-master folder, "CODE_" in the unified-code
// folder), list type, item width. Type 6 lists are free-text masters (navy), the others code lists (teal).
struct ListRow {
    int index;
    const char *file;
    int type;
    int width;
};

// The rows have two readers: S02ListFor turns a row into a request, and S02Reopened looks at its
// type to choose between registering text and clearing a code. Rows 3 and 4 hold just the stem of
// a file name; S02ListFor answers those indexes before it gets to the table, so the rows count for
// their type on re-open.
constexpr ListRow kText1[] = {
    {1, "MST_001.MDB", 2, 4},
    {5, "MST_001.MDB", 2, 4},
    {11, "MST_001.MDB", 2, 4},
    {2, "MST_009.MDB", 6, 20},
    {6, "MST_014.MDB", 6, 60},
    {10, "CODE_106.MDB", 3, 20},
    {12, "CODE_042.MDB", 4, 6},
    {14, "MST_015.MDB", 6, 36},
    {15, "MST_016.MDB", 6, 36},
    {17, "CODE_064.MDB", 3, 2},
    {18, "MST_017.MDB", 6, 18},
    {19, "CODE_055.MDB", 3, 8},
    {20, "CODE_056.MDB", 3, 8},
    {24, "CODE_079.MDB", 3, 6},
    {25, "MST_018.MDB", 6, 30},
    {26, "CODE_057.MDB", 3, 10},
    {27, "CODE_057.MDB", 3, 10},
    // The appraiser's and the subcommittee's lists follow the prefecture (S02ListFor); listed for the re-open.
    {3, "MST_004_", 0, 20},
    {4, "MST_005_", 2, 16},
};
constexpr ListRow kText2[] = {
    {0, "MST_019.MDB", 6, 100},  {1, "CODE_007.MDB", 4, 4},   {10, "CODE_007.MDB", 4, 4},  {13, "CODE_007.MDB", 4, 4},
    {2, "CODE_009.MDB", 3, 12},  {3, "CODE_064.MDB", 3, 2},   {4, "CODE_058.MDB", 3, 12},  {5, "CODE_010.MDB", 4, 8},
    {6, "MST_020.MDB", 6, 24},   {7, "CODE_059.MDB", 3, 10},  {8, "MST_021.MDB", 6, 20},   {9, "MST_022.MDB", 6, 20},
    {11, "CODE_015.MDB", 3, 12}, {12, "MST_023.MDB", 6, 20},  {14, "MST_024.MDB", 6, 20},  {15, "MST_025.MDB", 6, 20},
    {16, "MST_026.MDB", 6, 28},  {17, "CODE_065.MDB", 3, 4},  {18, "CODE_065.MDB", 3, 4},  {19, "MST_027.MDB", 6, 20},
    {21, "CODE_060.MDB", 3, 10}, {22, "CODE_061.MDB", 3, 10}, {23, "CODE_062.MDB", 3, 10}, {24, "MST_028.MDB", 6, 100},
};
constexpr ListRow kText3[] = {
    {0, "CODE_063.MDB", 3, 4},   {1, "CODE_064.MDB", 3, 2},   {11, "CODE_064.MDB", 3, 2}, {2, "CODE_007.MDB", 4, 4},
    {5, "CODE_007.MDB", 4, 4},   {7, "CODE_007.MDB", 4, 4},   {9, "CODE_007.MDB", 4, 4},  {3, "CODE_004.MDB", 3, 10},
    {4, "CODE_080.MDB", 3, 8},   {6, "CODE_008.MDB", 3, 6},   {8, "CODE_008.MDB", 3, 6},  {10, "CODE_008.MDB", 3, 6},
    {12, "MST_029.MDB", 6, 32},  {13, "CODE_041.MDB", 4, 10}, {14, "CODE_017.MDB", 4, 6}, {15, "CODE_107.MDB", 5, 16},
    {18, "CODE_107.MDB", 5, 16}, {21, "CODE_107.MDB", 5, 16}, {17, "CODE_020.MDB", 3, 4}, {20, "CODE_020.MDB", 3, 4},
    {23, "CODE_020.MDB", 3, 4},  {24, "CODE_018.MDB", 4, 6},
};
constexpr ListRow kText4[] = {
    {0, "MST_010.MDB", 6, 60},
    {1, "MST_001.MDB", 2, 4},
    {2, "MST_001.MDB", 2, 4},
    {3, "MST_030.MDB", 6, 20},
};
constexpr ListRow kText6[] = {
    {0, "MST_011.MDB", 6, 40},
    {1, "MST_012.MDB", 6, 40},
    {2, "MST_013.MDB", 6, 40},
};

// Ties an input array to its page number, which is also the second index of the card's code
// elements. `rows` is a view of one of the constant tables above and owns nothing.
struct PageLists {
    const char *array;
    int page;
    std::span<const ListRow> rows;
};
// ImN_S02_1 belongs to page 1 too but has no entry here, so pageOf gives null for it and the
// callers test for that array themselves.
constexpr PageLists kPages[] = {
    {"ImT_S02_1", 1, kText1}, {"ImT_S02_2", 2, kText2}, {"ImT_S02_3", 3, kText3},
    {"ImT_S02_4", 4, kText4}, {"ImT_S02_6", 6, kText6},
};

const PageLists *pageOf(const QString &array) {
    for (const PageLists &p : kPages)
        if (array == QLatin1String(p.array))
            return &p;
    return nullptr;
}

const ListRow *rowOf(const PageLists &p, int index) {
    for (const ListRow &r : p.rows)
        if (r.index == index)
            return &r;
    return nullptr;
}

// With no folder set, the bare file name is returned instead of a path that starts with a slash.
QString masterPath(const QString &file) {
    const QString folder =
        file.startsWith(QLatin1String("CODE_")) ? folders().gszUnifiedCodePath : folders().gszCaseMasterPath;
    return folder.isEmpty() ? file : folder + QLatin1Char('/') + file;
}

CardListRequest request(const QString &file, int type, int width) {
    return CardListRequest{masterPath(file), type, width, type == 6};
}

// Builds the prefecture part of a master's name: 5 gives 05, so MST_003_ leads to MST_003_05.MDB.
// An input still at 0 gives 00.
QString twoDigits(double v) {
    return VbFormat(v, QStringLiteral("00"));
}

// Writes a value and calls S02ValueChanged when it differs from the earlier one, which therefore
// has to be read ahead of the write. ImN_ arrays are compared as numbers, so an empty value and 0
// count as equal; other arrays are compared as text.
void put(CardBuffer &card, const CardAddress &a, const QVariant &v, const S02EntryHooks &hooks) {
    const QVariant before = card.value(a);
    card.set(a, v);
    const bool same = a.array.startsWith(QLatin1String("ImN_")) ? before.toDouble() == v.toDouble()
                                                                : before.toString() == v.toString();
    if (!same)
        S02ValueChanged(card, a, hooks);
}

void runTime(const S02EntryHooks &hooks) {
    if (hooks.timeRecompute)
        hooks.timeRecompute();
}

// An address with a negative row is a plain input and fails this test whatever its array is
// called.
bool isCell(const CardAddress &a, const char *grid) {
    return a.row >= 0 && a.array == QLatin1String(grid);
}

// --- choices ---

// A choice written into a text input: the first `bytes` bytes (0 = the whole row), right-trimmed when asked;
// the code into element (index, page) when `coded`; then the focus to `to`(toIndex) ("" = it stays).
struct Choice {
    int index;
    int bytes;
    bool trim;
    bool coded;
    const char *to;
    int toIndex;
};

// Traced for index 12: the first 6 bytes of the line go into ImT_S02_1(12), the line's code into
// element (12, 1), and the focus moves to ImT_S02_1(13). Indexes 22 and 23 have no row in kText1,
// because S02ListFor builds their lists itself.
constexpr Choice kChoices1[] = {
    {0, 0, true, false, "ImN_S02_1", 0},    {1, 4, false, true, "ImN_S02_1", 1},
    {5, 4, false, true, "ImN_S02_1", 5},    {11, 4, false, true, "ImN_S02_1", 8},
    {2, 0, true, false, "ImN_S02_1", 4},    {3, 20, true, true, "ImT_S02_1", 4},
    {4, 16, true, true, "ImT_S02_1", 5},    {6, 0, true, false, "", 0},
    {10, 20, false, true, "ImT_S02_1", 11}, {12, 6, false, true, "ImT_S02_1", 13},
    {14, 0, true, false, "ImT_S02_1", 15},  {15, 0, true, false, "ImT_S02_1", 16},
    {17, 2, false, true, "ImT_S02_1", 18},  {18, 0, true, false, "ImN_S02_1", 14},
    {19, 8, false, true, "ImT_S02_1", 20},  {20, 8, false, true, "ImT_S02_1", 21},
    {22, 0, true, false, "ImN_S02_1", 17},  {23, 0, true, false, "ImN_S02_1", 21},
    {24, 6, false, true, "ImT_S02_1", 25},  {25, 0, true, false, "ImT_S02_1", 26},
    {26, 10, false, true, "ImT_S02_1", 27}, {27, 10, false, true, "ImT_S02_1", 27},
};
constexpr Choice kChoices2[] = {
    {0, 0, true, false, "ImT_S02_2", 1},    {6, 0, true, false, "ImT_S02_2", 7},
    {8, 0, true, false, "ImT_S02_2", 9},    {9, 0, true, false, "ImT_S02_2", 10},
    {12, 0, true, false, "ImT_S02_2", 13},  {14, 0, true, false, "ImN_S02_2", 6},
    {15, 0, true, false, "ImN_S02_2", 7},   {16, 0, true, false, "ImN_S02_2", 8},
    {19, 0, true, false, "ImN_S02_2", 9},   {24, 0, true, false, "", 0},
    {1, 4, false, true, "ImN_S02_2", 0},    {10, 4, false, true, "ImN_S02_2", 2},
    {13, 4, false, true, "ImN_S02_2", 4},   {2, 12, false, true, "ImT_S02_2", 3},
    {4, 12, false, true, "ImT_S02_2", 5},   {11, 12, false, true, "ImT_S02_2", 12},
    {3, 2, false, true, "ImT_S02_2", 4},    {5, 8, false, true, "ImT_S02_2", 6},
    {7, 10, false, true, "ImN_S02_2", 1},   {17, 4, false, true, "ImT_S02_2", 18},
    {18, 4, false, true, "ImT_S02_2", 19},  {21, 10, false, true, "ImT_S02_2", 22},
    {22, 10, false, true, "ImT_S02_2", 23}, {23, 10, false, true, "ImT_S02_2", 24},
};
constexpr Choice kChoices3[] = {
    {0, 4, false, true, "ImN_S02_3", 5},    {2, 4, false, true, "ImN_S02_3", 7},
    {5, 4, false, true, "ImN_S02_3", 8},    {7, 4, false, true, "ImN_S02_3", 9},
    {9, 4, false, true, "ImN_S02_3", 10},   {17, 4, false, true, "ImN_S02_3", 13},
    {20, 4, false, true, "ImN_S02_3", 15},  {23, 4, false, true, "ImN_S02_3", 17},
    {1, 2, false, true, "ImT_S02_3", 2},    {11, 2, false, true, "ImN_S02_3", 11},
    {3, 10, false, true, "ImT_S02_3", 4},   {13, 10, false, true, "ImT_S02_3", 14},
    {4, 8, false, true, "ImT_S02_3", 5},    {6, 6, false, true, "ImT_S02_3", 7},
    {8, 6, false, true, "ImT_S02_3", 9},    {10, 6, false, true, "ImT_S02_3", 11},
    {12, 0, true, false, "ImT_S02_3", 13},  {14, 6, false, true, "ImT_S02_3", 15},
    {15, 16, false, true, "ImT_S02_3", 16}, {18, 16, false, true, "ImT_S02_3", 19},
    {21, 16, false, true, "ImT_S02_3", 22}, {24, 6, false, true, "ImN_S02_3", 22},
};
constexpr Choice kChoices4[] = {
    {0, 0, true, false, "ImN_S02_4", 10},
    {1, 4, false, true, "ImN_S02_4", 13},
    {2, 4, false, true, "ImN_S02_4", 16},
    {3, 0, true, false, "ImN_S02_4", 19},
};
constexpr Choice kChoices6[] = {
    {0, 0, true, false, "ImN_S02_6", 9},
    {1, 0, true, false, "ImN_S02_6", 17},
    {2, 0, true, false, "", 0},
};

std::span<const Choice> choicesOf(int page) {
    switch (page) {
    case 1:
        return kChoices1;
    case 2:
        return kChoices2;
    case 3:
        return kChoices3;
    case 4:
        return kChoices4;
    case 6:
        return kChoices6;
    default:
        return {};
    }
}

// Tests the first character of `to`, so an empty string gives the empty array name that
// S02ListEnterResult takes as leaving the focus where it is.
CardAddress focusOf(const Choice &c) {
    if (!*c.to)
        return {QString(), -1};
    return {QString::fromUtf8(c.to), c.toIndex};
}

// `n` is the ImN_S02_1 index, with the 100 of the owner index already taken off. The chosen code
// goes through put before the next focus is returned, so the entry rules have run by then. An
// index not listed here writes nothing.
S02ListEnterResult numberChoice(CardBuffer &card, int n, const QString &line, const S02EntryHooks &hooks) {
    const double code = PickListCode(line);
    switch (n) {
    case 2:
    case 15:
    case 19:
        put(card, {kN1, n}, code, hooks);
        return {{kN1, n + 1}};
    case 3:
        put(card, {kN1, 3}, code, hooks);
        return {{kT1, 2}};
    case 16:
    case 20: {
        put(card, {kN1, n}, code, hooks);
        const bool standard = n == 16;
        // Input n - 1 holds the prefecture of the point: 15 for 16, and 19 for 20. The number
        // found for that prefecture and code goes into ImT_S02_1(22) or (23), next to the code
        // just stored.
        const QString number = Mst003_PointNumberTold(card.number(kN1, n - 1), code,
                                                      standard ? QStringLiteral("標準地") : QStringLiteral("基準地"));
        put(card, {kT1, standard ? 22 : 23}, number, hooks);
        return {{kN1, n + 1}};
    }
    case 17:
    case 21:
        put(card, {kN1, n}, code, hooks);
        return {{kN1, n + 1}};
    default:
        return {};
    }
}

// Keeps the postcode twice: for 0600001 the text input holds all seven characters, while the code
// element holds the number 600001 without its leading zero. PutPostcodePlace receives put as its
// writer, so the place it hands over is reported to the entry rules like other input.
S02ListEnterResult postcodeChoice(CardBuffer &card, const QString &line, const S02EntryHooks &hooks) {
    const QString postcode = PickListName(line, 7);
    put(card, {kT1, 29}, postcode, hooks);
    card.setCode(29, 1, Val(postcode));
    PutPostcodePlace(card, {kT1, 6}, line,
                     [&](const CardAddress &a, const QString &place) { put(card, a, place, hooks); });
    return {{kT1, 6}};
}

// Writes a chosen line into the active row of a grid. A row below 1, above 7 on the income grid or
// above 12 on the correction grid returns without a write or a recompute.
S02ListEnterResult gridChoice(CardBuffer &card, int page, int target, const QString &line, int row) {
    if (row < 1)
        return {};
    // The limit of 7 keeps a choice out of row 8, which holds the totals.
    if (page == 4 && target == 102 && row <= 7) {
        card.setCell(QString::fromLatin1(kS02IncomeGrid), 2, row, PickListName(line, 4));
        S02Recompute(card);
        return {CardAddress::Cell(QString::fromLatin1(kS02IncomeGrid), 3, row), true};
    }
    if (page != 8 || row > 12)
        return {};
    const QString grid = QString::fromLatin1(kS02HoseiGrid);
    if (target == 101) {
        Grid_SetRowKeyText(card, grid, row, line);
    } else if (target == 102) {
        // A content line fills two columns: the name, cut to 30 bytes, in column 3 and the code as
        // text in column 2. Both are set before the recompute, which then sees a matching pair.
        card.setCell(grid, 3, row, PickListName(line, 30));
        card.setCell(grid, 2, row, CStr(PickListCode(line)));
    } else {
        return {};
    }
    S02Recompute(card);
    return {};
}

// --- re-open ---

// The coded inputs: those with a code list (not a free-text master, the key list or the point lists).
bool isCodedList(const ListRow &r) {
    // Types 8 and 9 are the point lists that S02ListFor requests for ImT_S02_1(22) and (23).
    return r.type != 6 && r.type != 8 && r.type != 9 && r.type != kKeyListType;
}

// Adds the typed text to the free-text master and returns the request that shows it. Mst_AddText
// is given just the width and the text; the master and list type are put into the shared pick-list
// state before the call. A DbError does not stop the re-open, since the same request is returned
// either way. The input keeps its text.
S02ReopenResult registerText(const CardBuffer &card, const CardAddress &input, const ListRow &r) {
    const CardListRequest req = request(QString::fromUtf8(r.file), 6, r.width);
    PickListState &p = pickList();
    p.gszMdbPath = req.master;
    p.giPickListType = 6;
    p.giPickListWidth = static_cast<qint16>(r.width);
    try {
        Mst_AddText(r.width, card.text(input.array, input.index));
    } catch (const DbError &) {
        // The list shows the master as it is.
    }
    return {S02Reopen::Register, req};
}

} // namespace

// An address with a row is decided by its grid name alone and does not fall through to the input
// tables.
int S02ListPage(const CardAddress &input) {
    if (input.row >= 0) {
        if (isCell(input, kS02IncomeGrid))
            return 4;
        if (isCell(input, kS02HoseiGrid))
            return 8;
        return 0;
    }
    if (input.array == kN1)
        return 1;
    const PageLists *p = pageOf(input.array);
    return p ? p->page : 0;
}

// Owner indexes are unique just within a page: 102 is ImN_S02_1(2) on page 1 but grid column 2 on
// pages 4 and 8. S02ListEnter therefore reads the index together with the page.
int S02ListOwnerIndex(const CardAddress &input) {
    if (input.row >= 0) {
        if (isCell(input, kS02IncomeGrid) && input.index == 2)
            return 102;
        if (isCell(input, kS02HoseiGrid) && (input.index == 1 || input.index == 2))
            return 100 + input.index;
        return -1;
    }
    if (input.array == kN1)
        return 100 + input.index;
    return pageOf(input.array) ? input.index : -1;
}

S02FocusList S02FocusAction(const CardAddress &input) {
    if (input.row >= 0)
        return S02FocusList::Keep;
    // The array alone decides here, so an index without a list, such as ImN_S02_1(0), also answers
    // Open; S02ListFor then returns nothing for it.
    if (input.array == kN1 || pageOf(input.array))
        return S02FocusList::Open;
    static const QStringList kHiding{QStringLiteral("ImN_S02_2"),      QStringLiteral("ImN_S02_3"),
                                     QStringLiteral("ImN_S02_4"),      QStringLiteral("ImN_S02_6"),
                                     QStringLiteral("SSOption_S02_1"), QStringLiteral("SSOption_S02_3")};
    return kHiding.contains(input.array) ? S02FocusList::Hide : S02FocusList::Keep;
}

// The cases for ImN_S02_1 and some of ImT_S02_1 come first, because their file name, preset or
// path depends on the card, the settings or the session. The remaining inputs are served from the
// page tables.
std::optional<CardListRequest> S02ListFor(const CardBuffer &card, const CardAddress &input) {
    if (input.row >= 0)
        return std::nullopt;
    const int i = input.index;
    const DefaultInfoContext &info = defaultInfo();
    if (input.array == kN1) {
        if (i == 2 || i == 15 || i == 19) {
            CardListRequest r = request(QStringLiteral("MST_002.MDB"), 2, 8);
            const double setting = info.gaSetteiPrefCode[0];
            // A setting of 13 gives selectRow 12. The preset applies while the input is still 0,
            // so a prefecture already entered is not overridden.
            if (card.number(kN1, i) == 0 && setting != 0)
                r.selectRow = static_cast<int>(setting) - 1;
            return r;
        }
        // The master follows the number input just before this one: ImN_S02_1(16) with 13 in (15)
        // asks for MST_003_13.MDB. The prefecture has to be in the card before the list is
        // requested.
        if (i == 3 || i == 16 || i == 20)
            return request(QStringLiteral("MST_003_") + twoDigits(card.number(kN1, i - 1)) + QStringLiteral(".MDB"), 2,
                           20);
        if (i == 17 || i == 21)
            return request(QStringLiteral("CODE_003.MDB"), 3, 20);
        return std::nullopt;
    }
    if (input.array == kT1) {
        if (i == 0)
            return CardListRequest{indirectCardSession().OwnPath(), kKeyListType, 4, false};
        if (i == 3) {
            CardListRequest r =
                request(QStringLiteral("MST_004_") + twoDigits(card.number(kN1, 2)) + QStringLiteral(".MDB"), 0, 20);
            PresetListName(r, info.gaSetteiAppraiserName[0], card.text(kT1, 3), 20);
            return r;
        }
        if (i == 4) {
            const QString stem = NameMasterStem();
            CardListRequest r = request(stem + twoDigits(card.number(kN1, 2)) + QStringLiteral(".MDB"), 2, 16);
            PresetListName(r, info.gaszSetteiName[0], card.text(kT1, 4), 16);
            return r;
        }
        // Text 22 takes its prefecture from ImN_S02_1(15) and text 23 from (19). Both read the
        // same family of masters, so the types 8 and 9 are what tells the two requests apart.
        if (i == 22 || i == 23)
            return request(QStringLiteral("MST_003_") + twoDigits(card.number(kN1, i == 22 ? 15 : 19)) +
                               QStringLiteral(".MDB"),
                           i == 22 ? 8 : 9, 20);
    }
    const PageLists *p = pageOf(input.array);
    const ListRow *r = p ? rowOf(*p, i) : nullptr;
    if (!r)
        return std::nullopt;
    CardListRequest req = request(QString::fromUtf8(r->file), r->type, r->width);
    req.sized = input.array == kT1 && i == 10;
    return req;
}

std::optional<S02GridList> S02GridListFor(const CardBuffer &card, const CardAddress &cell) {
    if (cell.row < 1)
        return std::nullopt;
    if (isCell(cell, kS02IncomeGrid) && cell.index == 2) {
        S02GridList l{4,
                      102,
                      true,
                      {QStringLiteral("地下"), QStringLiteral("塔屋"), QStringLiteral("一括"), QStringLiteral("駐車")}};
        l.top = 1, l.left = 750, l.height = 900, l.width = 600;
        return l;
    }
    if (!isCell(cell, kS02HoseiGrid))
        return std::nullopt;
    if (cell.index == 1) {
        S02GridList l{8,
                      101,
                      true,
                      {QStringLiteral("街路"), QStringLiteral("交通接近"), QStringLiteral("環境"),
                       QStringLiteral("画地"), QStringLiteral("行政"), QStringLiteral("その他")}};
        l.top = 3500, l.left = 8500, l.height = 2000, l.width = 1000;
        return l;
    }
    if (cell.index != 2)
        return std::nullopt;
    // These spellings equal the fixed rows offered for column 1 above and are compared with that
    // cell's trimmed text, so the two lists have to change together.
    static constexpr std::array<const char16_t *, 6> kConditions{u"街路", u"交通接近", u"環境",
                                                                 u"画地", u"行政",     u"その他"};
    S02GridList l{8, 102, false};
    l.top = 3500, l.left = 8500, l.height = 3000, l.width = 2500;
    const QString condition = Trim(card.cell(QString::fromLatin1(kS02HoseiGrid), 1, cell.row));
    for (std::size_t k = 0; k < kConditions.size(); ++k)
        if (condition == QString::fromUtf16(kConditions[k])) {
            l.show = true;
            // The position in kConditions is part of the file name: 環境 is found at k = 2 and gives
            // CODE_026_010103.MDB. Reordering the array would open the wrong contents.
            l.request = request(QStringLiteral("CODE_026_01010%1.MDB").arg(k + 1), 7, 30);
        }
    return l;
}

// Tries the targets in a fixed order: the postcode search, the number inputs, the grid columns,
// then the choice tables. The first three have no row in those tables, so they have to be taken
// out before the table search.
S02ListEnterResult S02ListEnter(CardBuffer &card, CardListOwner &owner, const QString &line, int activeRow,
                                const S02EntryHooks &hooks) {
    const int page = owner.tab;
    // The page is checked before it indexes owner.index; a page outside 1 to 8 gives -1.
    const int target = page >= 1 && page <= 8 ? owner.index[page] : -1;
    // Page and target are already in locals, so the owner can be released here, ahead of the
    // several returns below.
    owner.tab = 0;
    if (page == 1 && target == 28)
        return postcodeChoice(card, line, hooks);
    if (page == 1 && target >= 100)
        return numberChoice(card, target - 100, line, hooks);
    if ((page == 4 || page == 8) && target > 100)
        return gridChoice(card, page, target, line, activeRow);
    const PageLists *p = nullptr;
    for (const PageLists &pl : kPages)
        if (pl.page == page)
            p = &pl;
    if (!p)
        return {};
    const QString array = QString::fromUtf8(p->array);
    for (const Choice &c : choicesOf(page)) {
        if (c.index != target)
            continue;
        QString name = c.bytes == 0 ? line : PickListName(line, c.bytes);
        if (c.trim)
            name = RTrimBlanks(name);
        // The code is stored ahead of the text, so that S02ValueChanged, reached through put,
        // already finds the code belonging to the new name.
        if (c.coded)
            card.setCode(c.index, page, PickListCode(line));
        put(card, {array, c.index}, name, hooks);
        // This runs even when the same name is chosen again, a case in which put reports no
        // change.
        if (page == 4 && (c.index == 1 || c.index == 2))
            runTime(hooks);
        return {focusOf(c)};
    }
    return {};
}

// Changes the record and the list state, and leaves the visible part to the screen through the
// returned action. Grid cells are settled first and return None, including column 2 of the income
// grid, which is emptied here.
S02ReopenResult S02Reopened(CardBuffer &card, const CardAddress &input, const S02EntryHooks &hooks) {
    const int i = input.index;
    if (input.row >= 0) {
        if (isCell(input, kS02IncomeGrid) && i == 2 && input.row >= 1 && input.row <= 7) {
            card.setCell(QString::fromLatin1(kS02IncomeGrid), 2, input.row, QString());
            S02Recompute(card);
        }
        return {};
    }
    pickList().gszPickListCaller = QString::fromLatin1(kS02Form);
    if (input.array == kN1) {
        if (i == 1 || i == 5 || i == 8) {
            // A year still at 0 is filled with today's era year, where a text of 06 becomes the
            // number 6. A year already entered stays.
            if (card.number(kN1, i) == 0)
                put(card, input, Val(Format_Wareki(TodayText(), QStringLiteral("ee"))), hooks);
            return {};
        }
        if (i == 2 || i == 3 || i == 15 || i == 16 || i == 17 || i == 19 || i == 20 || i == 21) {
            // For 2, 15 and 19 the 0 has a second effect: S02ListFor can preselect the prefecture
            // of the settings again when the list is set up anew.
            put(card, input, 0.0, hooks);
            return {S02Reopen::EnterAndRefill};
        }
        return {};
    }
    if (input.array == u"ImN_S02_4") {
        // These two inputs receive the focus after a choice in ImT_S02_4(1) and (2). They get the
        // same year default as above, but the answer is Hide because the array has no list.
        if ((i == 13 || i == 16) && card.number(input.array, i) == 0)
            put(card, input, Val(Format_Wareki(TodayText(), QStringLiteral("ee"))), hooks);
        return {S02Reopen::Hide};
    }
    if (input.array == u"ImN_S02_3" || input.array == u"ImN_S02_6" || input.array == u"ImN_S02_8")
        return {S02Reopen::Hide};
    const PageLists *p = pageOf(input.array);
    if (!p)
        return {};
    const ListRow *r = rowOf(*p, i);
    // The key input and the two point inputs keep their text on re-open and are answered with
    // Reenter at the end.
    const bool keyOrPoint = input.array == kT1 && (i == 0 || i == 22 || i == 23);
    if (r && r->type == 6)
        return registerText(card, input, *r);
    if (r && !keyOrPoint && isCodedList(*r)) {
        // Code and text are emptied as a pair, the code first, so the rules that put may call do
        // not meet an empty name with its old code.
        card.setCode(i, p->page, 0);
        put(card, input, QString(), hooks);
        if (input.array == kT1 && i == 10)
            CheckTotiShubetu(card);
        // The coded rows of page 4 are 1 and 2, the same two that run this hook in S02ListEnter.
        if (p->page == 4)
            runTime(hooks);
        return {S02Reopen::Refill};
    }
    // Reached by the key and point inputs and by indexes without a table row, such as
    // ImT_S02_1(30); nothing in the input has been changed.
    return {S02Reopen::Reenter};
}

} // namespace doza
