/*
 * Works out which master list an input or cost grid cell opens, remembers that input as the list's
 * owner, and later writes the chosen line back into it. Z01ListFor turns an address into a list
 * request, and Z01ListFocus adds the ownership kept in CardListOwner. Z01ListEnter gets its target
 * from that ownership alone, so a focus or Z01PostcodeOwner has to come before a choice.
 * Z01Reopened handles the double-click: it clears, fills or registers the present value and tells
 * the screen what to do next. The table kTextLists drives the opening and kChoices the writing,
 * while inputs that depend on other card values have their own branches.
 */
#include "cases/development/DevelopmentPickLists.h"

#include <algorithm>
#include <array>
#include <span>

#include "cases/DevelopmentCard.h"
#include "cases/calc/DevelopmentCalc.h"
#include "cases/development/DevelopmentEntryRules.h"
#include "cases/development/DevelopmentOps.h"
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

const QString kForm = QStringLiteral("SI_Z01");
// Section 1 is the one section whose number inputs open lists, so its two arrays are named here;
// the other arrays are built from the section number.
const QString kN1 = QStringLiteral("ImN_Z01_1");
const QString kT1 = QStringLiteral("ImT_Z01_1");

// Selects the folder of a master: Case for the case master folder, Code for the unified code
// folder (see masterPath).
enum class Src { Case, Code };

// One text input with a fixed master. The pair section and index is the key and must stay unique,
// because textList stops at the first match.
struct ListRow {
    int section; // the ImT_Z01_<section> array
    int index;
    const char *file;
    Src src;
    // 6 marks a phrase list, whose master also takes in typed texts; 2 to 5 are code lists, which
    // keep a code beside the name (see isCodeList).
    int kind;
    int width;
};

// A row here only opens the list. The same section and index also needs a row in kChoices, or a
// chosen line is dropped without writing anything. Inputs 0, 3, 4, 12 and 13 of section 1 are
// absent because textList builds their requests itself.
constexpr ListRow kTextLists[] = {
    {1, 1, "MST_001.MDB", Src::Case, 2, 4},    {1, 5, "MST_001.MDB", Src::Case, 2, 4},
    {1, 18, "MST_001.MDB", Src::Case, 2, 4},   {1, 19, "MST_001.MDB", Src::Case, 2, 4},
    {1, 25, "MST_001.MDB", Src::Case, 2, 4},   {1, 26, "MST_001.MDB", Src::Case, 2, 4},
    {1, 27, "MST_001.MDB", Src::Case, 2, 4},   {1, 28, "MST_001.MDB", Src::Case, 2, 4},
    {1, 2, "MST_037.MDB", Src::Case, 6, 20},   {1, 6, "MST_014.MDB", Src::Case, 6, 60},
    {1, 8, "CODE_106.MDB", Src::Code, 3, 20},  {1, 9, "CODE_010.MDB", Src::Code, 4, 8},
    {1, 10, "MST_038.MDB", Src::Case, 6, 30},  {1, 11, "MST_039.MDB", Src::Case, 6, 70},
    {1, 14, "CODE_055.MDB", Src::Code, 3, 8},  {1, 16, "CODE_055.MDB", Src::Code, 3, 8},
    {1, 20, "MST_033.MDB", Src::Case, 6, 16},  {1, 21, "CODE_064.MDB", Src::Code, 3, 2},
    {1, 22, "CODE_054.MDB", Src::Code, 3, 10},

    {2, 0, "MST_019.MDB", Src::Case, 6, 100},  {2, 1, "CODE_007.MDB", Src::Code, 4, 4},
    {2, 9, "CODE_007.MDB", Src::Code, 4, 4},   {2, 11, "CODE_007.MDB", Src::Code, 4, 4},
    {2, 2, "CODE_064.MDB", Src::Code, 3, 2},   {2, 3, "CODE_058.MDB", Src::Code, 3, 12},
    {2, 4, "CODE_010.MDB", Src::Code, 4, 8},   {2, 5, "MST_020.MDB", Src::Case, 6, 24},
    {2, 6, "CODE_059.MDB", Src::Code, 3, 10},  {2, 7, "MST_021.MDB", Src::Case, 6, 20},
    {2, 8, "MST_022.MDB", Src::Case, 6, 20},   {2, 10, "MST_023.MDB", Src::Case, 6, 20},
    {2, 12, "MST_024.MDB", Src::Case, 6, 20},  {2, 13, "MST_025.MDB", Src::Case, 6, 20},
    {2, 14, "MST_026.MDB", Src::Case, 6, 28},  {2, 15, "CODE_065.MDB", Src::Code, 3, 4},
    {2, 16, "CODE_065.MDB", Src::Code, 3, 4},  {2, 17, "CODE_065.MDB", Src::Code, 3, 4},
    {2, 19, "CODE_060.MDB", Src::Code, 3, 10}, {2, 20, "CODE_110.MDB", Src::Code, 3, 10},
    {2, 21, "CODE_062.MDB", Src::Code, 3, 10}, {2, 22, "MST_040.MDB", Src::Case, 6, 60},
    {2, 23, "MST_041.MDB", Src::Case, 6, 60},  {2, 24, "MST_027.MDB", Src::Case, 6, 20},
    {2, 25, "MST_028.MDB", Src::Case, 6, 100},

    {3, 0, "CODE_063.MDB", Src::Code, 3, 4},   {3, 1, "CODE_064.MDB", Src::Code, 3, 2},
    {3, 2, "CODE_007.MDB", Src::Code, 4, 4},   {3, 5, "CODE_007.MDB", Src::Code, 4, 4},
    {3, 7, "CODE_007.MDB", Src::Code, 4, 4},   {3, 9, "CODE_007.MDB", Src::Code, 4, 4},
    {3, 3, "CODE_004.MDB", Src::Code, 3, 10},  {3, 4, "CODE_080.MDB", Src::Code, 3, 8},
    {3, 6, "CODE_008.MDB", Src::Code, 3, 6},   {3, 8, "CODE_008.MDB", Src::Code, 3, 6},
    {3, 10, "CODE_008.MDB", Src::Code, 3, 6},  {3, 11, "MST_042.MDB", Src::Case, 6, 26},
    {3, 12, "CODE_041.MDB", Src::Code, 3, 18}, {3, 13, "CODE_017.MDB", Src::Code, 4, 6},
    {3, 14, "CODE_107.MDB", Src::Code, 5, 16}, {3, 16, "CODE_107.MDB", Src::Code, 5, 16},
    {3, 18, "CODE_107.MDB", Src::Code, 5, 16}, {3, 20, "CODE_107.MDB", Src::Code, 5, 16},
    {3, 15, "MST_103.MDB", Src::Case, 6, 16},  {3, 17, "MST_103.MDB", Src::Case, 6, 16},
    {3, 19, "MST_103.MDB", Src::Case, 6, 16},  {3, 21, "MST_103.MDB", Src::Case, 6, 16},
    {3, 22, "CODE_018.MDB", Src::Code, 4, 6},

    {4, 0, "MST_046.MDB", Src::Case, 6, 24},   {4, 1, "MST_046.MDB", Src::Case, 6, 24},
    {4, 2, "MST_046.MDB", Src::Case, 6, 24},   {4, 3, "MST_046.MDB", Src::Case, 6, 24},
    {4, 4, "MST_046.MDB", Src::Case, 6, 24},   {4, 5, "MST_046.MDB", Src::Case, 6, 24},
};

// The cost grids' item-name masters.
constexpr const char *kGridMasters[] = {"MST_043.MDB", "MST_044.MDB", "MST_045.MDB"};

// What a choice writes into ImT_Z01_<section>(index): `bytes` > 0 the first bytes of the line (trimmed when
// asked) with the line's code beside it; 0 the line right-trimmed. The focus then moves to `to`(toIndex).
struct Choice {
    int section;
    int index;
    int bytes;
    bool trimmed;
    const char *to;
    int toIndex;
    bool refresh; // the time-correction candidates follow
};

// Example: {1, 1, 4, false, "ImN_Z01_1", 1, true} stores the line's code for text input 1 of
// section 1, puts the first 4 bytes into the input, refreshes the time-correction candidates and
// moves to number input 1. The four rows with refresh set (1, 19, 25 and 26 of section 1) are the
// same inputs Z01Reopened refreshes for, so change both together.
constexpr Choice kChoices[] = {
    {1, 0, 0, false, "ImN_Z01_1", 0, false},    {1, 1, 4, false, "ImN_Z01_1", 1, true},
    {1, 2, 0, false, "ImN_Z01_1", 4, false},    {1, 3, 20, true, "ImT_Z01_1", 4, false},
    {1, 4, 16, true, "ImT_Z01_1", 5, false},    {1, 5, 4, false, "ImN_Z01_1", 5, false},
    {1, 6, 0, false, "ImT_Z01_1", 6, false},    {1, 8, 20, false, "ImN_Z01_1", 8, false},
    {1, 9, 8, false, "ImT_Z01_1", 10, false},   {1, 10, 0, false, "ImN_Z01_1", 14, false},
    {1, 11, 0, false, "ImN_Z01_1", 16, false},  {1, 12, 0, false, "ImN_Z01_1", 18, false},
    {1, 13, 0, false, "ImN_Z01_1", 22, false},  {1, 14, 8, false, "ImT_Z01_1", 15, false},
    {1, 16, 8, false, "ImT_Z01_1", 17, false},  {1, 18, 4, false, "ImN_Z01_1", 24, false},
    {1, 19, 4, false, "ImN_Z01_1", 27, true},   {1, 20, 0, false, "ImN_Z01_1", 30, false},
    {1, 21, 2, false, "ImT_Z01_1", 22, false},  {1, 22, 8, false, "ImT_Z01_1", 23, false},
    {1, 25, 4, false, "ImN_Z01_1", 34, true},   {1, 26, 4, false, "ImN_Z01_1", 37, true},
    {1, 27, 4, false, "ImN_Z01_1", 40, false},  {1, 28, 4, false, "ImN_Z01_1", 43, false},

    {2, 0, 0, false, "ImT_Z01_2", 1, false},    {2, 1, 4, false, "ImN_Z01_2", 0, false},
    {2, 2, 2, false, "ImT_Z01_2", 3, false},    {2, 3, 12, false, "ImT_Z01_2", 4, false},
    {2, 4, 8, false, "ImT_Z01_2", 5, false},    {2, 5, 0, false, "ImT_Z01_2", 6, false},
    {2, 6, 10, false, "ImT_Z01_2", 7, false},   {2, 7, 0, false, "ImT_Z01_2", 8, false},
    {2, 8, 0, false, "ImT_Z01_2", 9, false},    {2, 9, 4, false, "ImN_Z01_2", 1, false},
    {2, 10, 0, false, "ImT_Z01_2", 11, false},  {2, 11, 4, false, "ImN_Z01_2", 3, false},
    {2, 12, 0, false, "ImN_Z01_2", 5, false},   {2, 13, 0, false, "ImN_Z01_2", 6, false},
    {2, 14, 0, false, "ImN_Z01_2", 7, false},   {2, 15, 4, false, "ImT_Z01_2", 16, false},
    {2, 16, 4, false, "ImT_Z01_2", 17, false},  {2, 17, 4, false, "ImT_Z01_2", 18, false},
    {2, 19, 10, false, "ImT_Z01_2", 20, false}, {2, 20, 10, false, "ImT_Z01_2", 21, false},
    {2, 21, 10, false, "ImT_Z01_2", 22, false}, {2, 22, 0, false, "ImT_Z01_2", 23, false},
    {2, 23, 0, false, "ImT_Z01_2", 24, false},  {2, 24, 0, false, "ImN_Z01_2", 8, false},
    {2, 25, 0, false, "ImT_Z01_2", 25, false},

    {3, 0, 4, false, "ImN_Z01_3", 5, false},    {3, 1, 2, false, "ImT_Z01_3", 2, false},
    {3, 2, 4, false, "ImN_Z01_3", 7, false},    {3, 3, 10, false, "ImT_Z01_3", 4, false},
    {3, 4, 8, false, "ImT_Z01_3", 5, false},    {3, 5, 4, false, "ImN_Z01_3", 8, false},
    {3, 7, 4, false, "ImN_Z01_3", 9, false},    {3, 9, 4, false, "ImN_Z01_3", 10, false},
    {3, 6, 6, false, "ImT_Z01_3", 7, false},    {3, 8, 6, false, "ImT_Z01_3", 9, false},
    {3, 10, 6, false, "ImT_Z01_3", 11, false},  {3, 11, 0, false, "ImT_Z01_3", 12, false},
    {3, 12, 18, false, "ImT_Z01_3", 13, false}, {3, 13, 6, false, "ImT_Z01_3", 14, false},
    {3, 14, 16, false, "ImT_Z01_3", 15, false}, {3, 16, 16, false, "ImT_Z01_3", 17, false},
    {3, 18, 16, false, "ImT_Z01_3", 19, false}, {3, 20, 16, false, "ImT_Z01_3", 21, false},
    {3, 15, 0, false, "ImT_Z01_3", 16, false},  {3, 17, 0, false, "ImT_Z01_3", 18, false},
    {3, 19, 0, false, "ImT_Z01_3", 20, false},  {3, 21, 0, false, "ImN_Z01_3", 11, false},
    {3, 22, 6, false, "ImT_Z01_3", 23, false},

    {4, 0, 0, false, "ImN_Z01_4", 0, false},    {4, 1, 0, false, "ImN_Z01_4", 1, false},
    {4, 2, 0, false, "ImN_Z01_4", 2, false},    {4, 3, 0, false, "ImN_Z01_4", 4, false},
    {4, 4, 0, false, "ImN_Z01_4", 5, false},    {4, 5, 0, false, "ImN_Z01_4", 6, false},
};

// With no folder set the bare file name is returned, without a leading slash that would turn it
// into a path from the root.
QString masterPath(Src src, const QString &file) {
    const QString folder = src == Src::Case ? folders().gszCaseMasterPath : folders().gszUnifiedCodePath;
    return folder.isEmpty() ? file : folder + QLatin1Char('/') + file;
}

// The phrase flag is derived from the kind, so a request built here cannot have the two disagree.
CardListRequest request(Src src, const QString &file, int kind, int width) {
    CardListRequest r;
    r.master = masterPath(src, file);
    r.kind = kind;
    r.width = width;
    r.phrase = kind == 6;
    return r;
}

// "MST_003_" + the prefecture input as "00" + ".MDB" and the like.
QString byPrefecture(const char *stem, double prefecture) {
    // Prefecture 5 gives "MST_003_05.MDB" and 13 gives "MST_003_13.MDB"; an input still at 0 gives
    // "MST_003_00.MDB".
    return QString::fromUtf8(stem) + VbFormat(prefecture, QStringLiteral("00")) + QStringLiteral(".MDB");
}

// The section of a text input ImT_Z01_1..4 (0 for any other control).
int textSection(const CardAddress &a) {
    // Stops at 4 because section 5 has no text input with a list; its controls therefore count as
    // 0 here.
    for (int s = 1; s <= 4; ++s)
        if (a.array == QStringLiteral("ImT_Z01_%1").arg(s))
            return s;
    return 0;
}

// The cost grid of a cell (0 to 2), -1 for another address.
int gridOf(const CardAddress &a) {
    // A negative row marks a plain input, so it can never be taken for a grid cell, whatever its
    // array is called.
    if (a.row < 0)
        return -1;
    for (int g = 0; g < 3; ++g)
        if (a.array == DevelopmentCostGrid(g))
            return g;
    return -1;
}

// The special cases of section 1 come first, since their file or preselection depends on the card
// or the settings; the rest is looked up in kTextLists. An input without a row, such as index 18
// of section 2, yields no list.
std::optional<CardListRequest> textList(const CardBuffer &card, int section, int i) {
    if (section == 1) {
        const DefaultInfoContext &info = defaultInfo();
        const double pref = card.number(kN1, 2);
        if (i == 0)
            return CardListRequest{developmentCardSession().OwnPath(), 3010, 4};
        // Both lists belong to the prefecture in number input 2. Input 3 uses kind 0 at width 20;
        // input 4 uses kind 2 at width 16, and its file stem depends on the store mode.
        if (i == 3 || i == 4) {
            const bool appraiser = i == 3;
            const char *stem = appraiser ? "MST_004_" : folders().giJireiStoreMode == 2 ? "MST_105_" : "MST_005_";
            CardListRequest r = request(Src::Case, byPrefecture(stem, pref), appraiser ? 0 : 2, appraiser ? 20 : 16);
            const QString name = appraiser ? info.gaSetteiAppraiserName[0] : info.gaszSetteiName[0];
            // The default name from the settings is preselected only while the input is empty, so
            // it never competes with a name already on the card.
            if (!name.isEmpty() && card.text(kT1, i).isEmpty()) {
                r.selectName = name;
                r.selectBytes = r.width;
            }
            return r;
        }
        // Each of the two follows its own prefecture input: text 12 reads number 16, text 13 reads
        // number 20. Kinds 8 and 9 are neither phrase nor code lists, so a double-click leaves the
        // text alone and ends in RefillIfShown.
        if (i == 12 || i == 13)
            return request(Src::Case, byPrefecture("MST_003_", card.number(kN1, i == 12 ? 16 : 20)), i == 12 ? 8 : 9,
                           20);
    }
    for (const ListRow &r : kTextLists)
        if (r.section == section && r.index == i) {
            CardListRequest out = request(r.src, QString::fromUtf8(r.file), r.kind, r.width);
            out.sized = section == 1 && i == 8;
            return out;
        }
    return std::nullopt;
}

// Takes the plain index of a section 1 number input, without the 100 that the owner index adds.
std::optional<CardListRequest> numberList(const CardBuffer &card, int i) {
    if (i == 2 || i == 16 || i == 20) {
        CardListRequest r = request(Src::Case, QStringLiteral("MST_002.MDB"), 2, 8);
        const double setting = defaultInfo().gaSetteiPrefCode[0];
        // The preselection applies only to an input still at 0. The setting counts from 1 and the
        // row from 0, so a setting of 13 selects row 12; a setting of 0 means none and would
        // otherwise give row -1.
        if (card.number(kN1, i) == 0 && setting != 0)
            r.selectRow = static_cast<int>(setting) - 1;
        return r;
    }
    // The prefecture always sits one index below: 3 reads input 2, 17 reads 16 and 21 reads 20.
    if (i == 3 || i == 17 || i == 21)
        return request(Src::Case, byPrefecture("MST_003_", card.number(kN1, i - 1)), 2, 20);
    if (i == 18 || i == 22)
        return request(Src::Code, QStringLiteral("CODE_003.MDB"), 3, 20);
    return std::nullopt;
}

bool contains(std::span<const int> list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

bool loading() {
    return developmentCardSession().loading != 0;
}

// Writes the line's code into number input n and returns the next focus. An n outside kMoves
// writes nothing and returns an empty focus.
Z01ListEnterResult numberChoice(CardBuffer &card, int n, const QString &line, const Z01EntryHooks &hooks) {
    // Pairs of the input written and the number input focused next; -1 leaves the number inputs
    // for text input 2.
    static constexpr std::pair<int, int> kMoves[] = {{2, 3},   {3, -1},  {16, 17}, {17, 18},
                                                     {18, 19}, {20, 21}, {21, 22}, {22, 23}};
    for (const auto &[from, to] : kMoves) {
        if (from != n)
            continue;
        // Has to come before the lookup below, which reads input n back from the card to find the
        // point number.
        Z01Put(card, {kN1, n}, PickListCode(line), hooks);
        // Once the second input of a group is chosen, the pair (16 and 17, or 20 and 21)
        // identifies the point, and its number goes into text 12 or 13.
        if (n == 17 || n == 21) {
            const bool standard = n == 17;
            const QString number =
                Mst003_PointNumberTold(card.number(kN1, standard ? 16 : 20), card.number(kN1, n),
                                       standard ? QStringLiteral("標準地") : QStringLiteral("基準地"));
            Z01Put(card, {kT1, standard ? 12 : 13}, number, hooks);
        }
        return {to < 0 ? CardAddress{kT1, 2} : CardAddress{kN1, to}};
    }
    return {};
}

// Fills three places from one line: the postcode text, its code and the place name in text input
// 6, which also gets the focus.
Z01ListEnterResult postcodeChoice(CardBuffer &card, const QString &line, const Z01EntryHooks &hooks) {
    const QString postcode = PickListName(line, 7);
    Z01Put(card, {kT1, 30}, postcode, hooks);
    // setCode takes the index before the section, the reverse of the tables above. The code is
    // numeric, so a postcode text "0600001" is held as 60001 here; the leading zero survives only
    // in the text.
    card.setCode(30, 1, Val(postcode));
    PutPostcodePlace(card, {kT1, 6}, line,
                     [&](const CardAddress &a, const QString &place) { Z01Put(card, a, place, hooks); });
    return {{kT1, 6}};
}

// A phrase input's text (or a cost grid's item name) into its master, which the list then shows.
void registerPhrase(const QString &text, const CardListRequest &r) {
    // Mst_AddText is given just the width and the text, so the master and the list type are set in
    // the shared pick list state before the call. That state keeps these values afterwards.
    PickListState &p = pickList();
    p.gszPickListCaller = kForm;
    p.gszMdbPath = r.master;
    p.giPickListType = 6;
    p.giPickListWidth = static_cast<qint16>(r.width);
    try {
        Mst_AddText(r.width, text);
    } catch (const DbError &) {
        // The list shows the master as it is.
    }
}

// Kinds whose choice stores a code next to the name, so that clearing the input must clear the
// code too. Phrase lists (6), the point lists (8 and 9) and the card's own list (3010) are left
// out.
bool isCodeList(int kind) {
    return kind == 0 || kind == 2 || kind == 3 || kind == 4 || kind == 5;
}

// Fills in today's era year only where the input is 0, so a typed year survives a double-click.
// Val makes a number of the text, for example 7 from "07".
void currentEraYear(CardBuffer &card, int i, const Z01EntryHooks &hooks) {
    if (card.number(kN1, i) == 0)
        Z01Put(card, {kN1, i}, Val(Format_Wareki(TodayText(), QStringLiteral("ee"))), hooks);
}

} // namespace

// Changes nothing on the card, which lets focus and double-click share it.
std::optional<CardListRequest> Z01ListFor(const CardBuffer &card, const CardAddress &input) {
    if (const int g = gridOf(input); g >= 0) {
        // Only column 1, the item name, has a list, and only in rows 1 to the grid's item row
        // count; the header and the rows below the items get none.
        if (input.index != 1 || input.row < 1 || input.row > Z01_CostGridItemRows(g))
            return std::nullopt;
        return request(Src::Case, QString::fromUtf8(kGridMasters[g]), 6, 18);
    }
    // A cell of some other grid must stop here, or its array and index could be read as those of a
    // plain input.
    if (input.row >= 0)
        return std::nullopt;
    if (const int s = textSection(input))
        return textList(card, s, input.index);
    if (input.array == kN1)
        return numberList(card, input.index);
    return std::nullopt;
}

// Decides between keeping, hiding and showing, and records the owner that Z01ListEnter will read.
Z01ListFocusResult Z01ListFocus(const CardBuffer &card, CardListOwner &owner, const CardAddress &input) {
    if (const int g = gridOf(input); g >= 0) {
        // The owner index names the grid but not the row, so a grid cell never gets Keep: each
        // focus releases the list and shows it again.
        owner.Release();
        auto r = Z01ListFor(card, input);
        if (!r)
            return {Z01ListAction::Hide, std::nullopt};
        owner.tab = 4;
        // 101 to 103 cannot clash with the text inputs of section 4, which use 0 to 5.
        owner.index[4] = 101 + g;
        return {Z01ListAction::Show, r};
    }
    if (input.row >= 0)
        return {};
    int section = textSection(input);
    int index = input.index;
    if (input.array == kN1) {
        section = 1;
        // Number input 17 becomes owner 117, apart from text input 17; Z01ListEnter subtracts the
        // 100 again.
        index += 100;
    } else if (section == 0) {
        // Number inputs of the other sections and the Spd control belong to the card but open no
        // list, so the list is hidden. A control known to neither test leaves list and owner
        // untouched.
        for (int s = 2; s <= 5; ++s)
            if (input.array == QStringLiteral("ImN_Z01_%1").arg(s) || input.array == u"Spd") {
                owner.Release();
                return {Z01ListAction::Hide, std::nullopt};
            }
        return {};
    }
    // Set before the Keep test on purpose: Z01ListEnter resets the tab to 0 but not the index, so
    // returning to the same input has to restore the tab or the next choice would find no owner.
    owner.tab = section;
    if (owner.index[size_t(section)] == index)
        return {Z01ListAction::Keep, std::nullopt};
    owner.Release();
    auto r = Z01ListFor(card, input);
    if (!r)
        return {Z01ListAction::Hide, std::nullopt};
    // Recorded only once a list exists, so an input without one is answered with Hide and not
    // taken for the owner at its next focus.
    owner.index[size_t(section)] = index;
    return {Z01ListAction::Show, r};
}

// Text input 29 has no row in kTextLists, so a plain focus would hide the list. With 29 recorded
// here, Z01ListFocus answers Keep for that input and the postcode list stays up.
void Z01PostcodeOwner(CardListOwner &owner) {
    owner.Release();
    owner.tab = 1;
    owner.index[1] = 29;
}

// The result tells the screen how to go on; the changes to the card are already made when it
// returns.
Z01Reopen Z01Reopened(CardBuffer &card, const CardAddress &input, const Z01EntryHooks &hooks) {
    const int i = input.index;
    if (input.row >= 0) {
        const auto r = Z01ListFor(card, input);
        if (!r)
            return Z01Reopen::None;
        registerPhrase(card.cell(input.array, input.index, input.row), *r);
        return Z01Reopen::Register;
    }
    if (const int section = textSection(input)) {
        // Input 0 lists the card's own database, so there is neither a phrase to register nor a
        // code to clear.
        if (section == 1 && i == 0)
            return Z01Reopen::None;
        const auto r = Z01ListFor(card, input);
        if (r && r->kind == 6) {
            registerPhrase(card.text(input.array, i), *r);
            return Z01Reopen::Register;
        }
        if (r && isCodeList(r->kind)) {
            // The code goes first, as in Z01ListEnter, because the rules run by the text change
            // read it.
            card.setCode(i, section, 0);
            Z01Put(card, input, QString(), hooks);
            if (section == 1 && i == 8)
                Z01_CheckTotiShubetu(card);
            // These inputs feed the time-correction candidates. While a case is loading the
            // refresh is skipped, and the hook may be unset, as it is with the default argument.
            if (section == 1 && contains(std::array{1, 19, 25, 26}, i))
                if (!loading() && hooks.timeRefresh)
                    hooks.timeRefresh();
            return Z01Reopen::Refill;
        }
        // Reached by inputs 12 and 13, whose lists are neither phrase nor code lists, and by
        // section 1 texts without a list.
        return section == 1 ? Z01Reopen::RefillIfShown : Z01Reopen::None;
    }
    if (input.array == kN1) {
        if (contains(std::array{1, 5, 24, 27, 34, 37, 40, 43}, i)) {
            currentEraYear(card, i, hooks);
            return Z01Reopen::None;
        }
        // The same eight inputs numberList serves; keep the two in step. Setting 2, 16 or 20 to 0
        // also makes numberList preselect the prefecture of the settings again.
        if (contains(std::array{2, 3, 16, 17, 18, 20, 21, 22}, i)) {
            Z01Put(card, input, 0.0, hooks);
            return Z01Reopen::OpenList;
        }
        if (i == 31)
            return Z01Reopen::Calculator;
    }
    return Z01Reopen::None;
}

Z01ListEnterResult Z01ListEnter(CardBuffer &card, CardListOwner &owner, const QString &line, int activeRow,
                                const Z01EntryHooks &hooks) {
    const int section = owner.tab;
    // An owner section outside 1 to 5 gives -1, which matches no branch and no row of kChoices, so
    // the line is discarded.
    const int target = section >= 1 && section <= 5 ? owner.index[size_t(section)] : -1;
    // The tab is cleared once it has been copied, so a second choice without a new focus writes
    // nothing.
    owner.tab = 0;
    if (section == 1 && target == 29)
        return postcodeChoice(card, line, hooks);
    if (section == 1 && target >= 100)
        return numberChoice(card, target - 100, line, hooks);
    // The section has to be tested as well: in section 1 the values 101 to 103 would mean number
    // inputs 1 to 3.
    if (section == 4 && target >= 101 && target <= 103) {
        const int g = target - 101;
        // A row outside the item rows is not written, but the focus still stays in the grid. The
        // name goes straight into column 1 without the entry hooks.
        if (activeRow >= 1 && activeRow <= Z01_CostGridItemRows(g))
            card.setCell(DevelopmentCostGrid(g), 1, activeRow, Trim(line));
        return {{}, true};
    }
    for (const Choice &c : kChoices) {
        if (c.section != section || c.index != target)
            continue;
        const CardAddress self{QStringLiteral("ImT_Z01_%1").arg(section), c.index};
        // A whole-line choice carries no code, so the stored code of the input is left as it was.
        if (c.bytes == 0) {
            Z01Put(card, self, RTrimBlanks(line), hooks);
        } else {
            QString name = PickListName(line, c.bytes);
            if (c.trimmed)
                name = RTrimBlanks(name);
            // The code first: the rules the name runs read it.
            card.setCode(c.index, section, PickListCode(line));
            Z01Put(card, self, name, hooks);
        }
        // Runs after the value is on the card, so the candidates are worked out from the new
        // choice.
        if (c.refresh && !loading())
            Z01_TimeCandidates(card, true);
        return {{QString::fromUtf8(c.to), c.toIndex}};
    }
    return {};
}

} // namespace doza
