/*
 * Drives the pick lists from one table keyed by page and owner index. S05ListFor turns the row of
 * an input into a list request, and S05ListEnter later finds the same row through the owner and
 * writes the chosen line, so opening and choosing cannot disagree on an input. Values go through
 * S05Put, which lets the change rules run. The key and the postcode have no row and are handled by
 * their own branches.
 */
#include "cases/rental/RentalPickLists.h"

#include "cases/RentalCard.h"
#include "common/Context.h"
#include "common/EraMaster.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"
#include "settings/CodeMasters.h"
#include "settings/DefaultInfo.h"

namespace doza {

using namespace rental;

namespace {

// Selects the folder in S05MasterPath: the case masters or the unified codes.
enum class Src { Case, Code };

// What a choice writes: the whole line, or the first `bytes` bytes (trimmed when asked) with the code.
enum class Write { Line, Name, NameTrimmed, Value };

// One pick list: where it belongs, which master it opens, what a choice writes and where the focus
// goes afterwards.
struct ListRow {
    int page;         // 1 or 2
    int owner;        // text index, 100 + index for a number
    const char *file; // "pp" is replaced by the prefecture code
    Src src;
    // Passed on as the list type; 6 is the free-text list and also sets the last flag of the
    // request.
    int kind;
    int width;
    Write write;
    // Length of the name at the start of the line, 0 for rows that write the whole line or only
    // the code. It can be smaller than the width: text 13 of page 1 shows 10 and takes 4.
    int bytes;
    const char *next;
    int nextIndex;
};

// Page and owner must be unique together, because rowOf returns the first match. Owner 115 on page
// 2 is number input 15, while owner 15 is text input 15.
constexpr ListRow kLists[] = {
    {1, 1, "MST_001.MDB", Src::Case, 2, 4, Write::Name, 4, "ImN_S05_1", 1},
    {1, 2, "MST_009.MDB", Src::Case, 6, 20, Write::Line, 0, "ImN_S05_1", 4},
    {1, 3, "MST_004_pp.MDB", Src::Case, 0, 20, Write::NameTrimmed, 20, "ImT_S05_1", 4},
    {1, 4, "MST_005_pp.MDB", Src::Case, 2, 16, Write::NameTrimmed, 16, "ImT_S05_1", 5},
    {1, 5, "MST_001.MDB", Src::Case, 2, 4, Write::Name, 4, "ImN_S05_1", 5},
    {1, 8, "MST_014.MDB", Src::Case, 6, 60, Write::Line, 0, "ImT_S05_1", 9},
    {1, 11, "MST_018.MDB", Src::Case, 6, 30, Write::Line, 0, "ImT_S05_1", 12},
    {1, 12, "CODE_106.MDB", Src::Code, 3, 20, Write::Name, 20, "ImT_S05_1", 13},
    {1, 13, "CODE_101.MDB", Src::Code, 3, 10, Write::Name, 4, "ImN_S05_1", 8},
    {1, 14, "CODE_101.MDB", Src::Code, 3, 10, Write::Name, 4, "ImN_S05_1", 9},
    {1, 15, "CODE_007.MDB", Src::Code, 4, 4, Write::Name, 4, "ImT_S05_1", 16},
    {1, 16, "MST_066.MDB", Src::Case, 6, 16, Write::Line, 0, "ImT_S05_1", 17},
    {1, 17, "MST_001.MDB", Src::Case, 2, 4, Write::Name, 4, "ImN_S05_1", 11},
    {1, 18, "CODE_100.MDB", Src::Code, 3, 10, Write::Name, 10, "ImT_S05_1", 19},
    {1, 20, "CODE_102.MDB", Src::Code, 3, 10, Write::Name, 10, "ImT_S05_1", 21},
    {1, 22, "CODE_103.MDB", Src::Code, 3, 10, Write::Name, 10, "ImT_S05_1", 23},
    {1, 24, "CODE_012.MDB", Src::Code, 3, 10, Write::Name, 10, "ImT_S05_1", 25},
    {1, 25, "CODE_013.MDB", Src::Code, 3, 10, Write::Name, 10, "ImT_S05_1", 26},
    {1, 26, "CODE_014.MDB", Src::Code, 3, 10, Write::Name, 10, "ImT_S05_1", 27},
    {1, 28, "CODE_064.MDB", Src::Code, 3, 2, Write::Name, 2, "ImT_S05_1", 29},
    {1, 29, "MST_067.MDB", Src::Case, 6, 18, Write::Line, 0, "ImN_S05_1", 25},
    {1, 30, "CODE_096.MDB", Src::Code, 3, 40, Write::Name, 40, "ImN_S05_1", 29},
    {1, 31, "CODE_097.MDB", Src::Code, 3, 40, Write::Name, 40, "ImN_S05_1", 30},
    {1, 32, "CODE_092.MDB", Src::Code, 3, 10, Write::Name, 10, "ImT_S05_1", 33},
    {1, 33, "CODE_093.MDB", Src::Code, 3, 10, Write::Name, 10, "ImT_S05_1", 18},
    {1, 34, "CODE_085.MDB", Src::Code, 3, 2, Write::Name, 2, "ImT_S05_1", 35},
    {1, 35, "CODE_086.MDB", Src::Code, 3, 2, Write::Name, 2, "ImT_S05_1", 36},
    {1, 36, "CODE_094.MDB", Src::Code, 3, 2, Write::Name, 2, "ImT_S05_1", 27},
    {1, 102, "MST_002.MDB", Src::Case, 2, 8, Write::Value, 0, "ImN_S05_1", 3},
    {1, 103, "MST_003_pp.MDB", Src::Case, 2, 20, Write::Value, 0, "ImT_S05_1", 2},
    {2, 0, "MST_068.MDB", Src::Case, 6, 36, Write::Line, 0, "ImT_S05_2", 1},
    {2, 1, "CODE_104.MDB", Src::Code, 3, 10, Write::Name, 4, "ImT_S05_2", 2},
    {2, 2, "CODE_042.MDB", Src::Code, 4, 6, Write::Name, 6, "ImT_S05_2", 3},
    {2, 4, "CODE_089.MDB", Src::Code, 3, 4, Write::Name, 4, "ImN_S05_2", 3},
    {2, 5, "CODE_105.MDB", Src::Code, 3, 4, Write::Name, 4, "ImN_S05_2", 5},
    {2, 6, "CODE_009.MDB", Src::Code, 3, 12, Write::Name, 12, "ImT_S05_2", 7},
    {2, 7, "CODE_080.MDB", Src::Code, 3, 8, Write::Name, 8, "ImT_S05_2", 8},
    {2, 8, "MST_021.MDB", Src::Case, 6, 20, Write::Line, 0, "ImT_S05_2", 9},
    {2, 9, "MST_022.MDB", Src::Case, 6, 20, Write::Line, 0, "ImT_S05_2", 10},
    {2, 10, "CODE_007.MDB", Src::Code, 4, 4, Write::Name, 4, "ImN_S05_2", 9},
    {2, 11, "MST_023.MDB", Src::Case, 6, 20, Write::Line, 0, "ImT_S05_2", 12},
    {2, 12, "CODE_007.MDB", Src::Code, 4, 4, Write::Name, 4, "ImN_S05_2", 10},
    {2, 15, "CODE_041.MDB", Src::Code, 3, 18, Write::Name, 18, "ImT_S05_2", 16},
    {2, 16, "CODE_017.MDB", Src::Code, 4, 6, Write::Name, 6, "ImN_S05_2", 11},
    {2, 17, "MST_003_pp.MDB", Src::Case, 8, 20, Write::Line, 0, "ImN_S05_2", 17},
    {2, 18, "MST_003_pp.MDB", Src::Case, 9, 20, Write::Line, 0, "ImN_S05_2", 21},
    {2, 115, "MST_002.MDB", Src::Case, 2, 8, Write::Value, 0, "ImN_S05_2", 16},
    {2, 119, "MST_002.MDB", Src::Case, 2, 8, Write::Value, 0, "ImN_S05_2", 20},
    {2, 116, "MST_003_pp.MDB", Src::Case, 2, 20, Write::Value, 0, "ImN_S05_2", 17},
    {2, 120, "MST_003_pp.MDB", Src::Case, 2, 20, Write::Value, 0, "ImN_S05_2", 21},
    {2, 117, "CODE_003.MDB", Src::Code, 3, 20, Write::Value, 0, "ImN_S05_2", 18},
    {2, 121, "CODE_003.MDB", Src::Code, 3, 20, Write::Value, 0, "ImN_S05_2", 22},
};

const ListRow *rowOf(int page, int owner) {
    for (const ListRow &r : kLists)
        if (r.page == page && r.owner == owner)
            return &r;
    return nullptr;
}

QString masterPath(Src src, const QString &file) {
    return S05MasterPath(src == Src::Case, file);
}

// The prefecture whose municipality master a list of the page opens.
double prefectureOf(const CardBuffer &card, int page, int owner) {
    // Only files with "pp" need a prefecture. On page 2 owners 17 and 116 belong to the standard
    // point, whose prefecture is number 15; the remaining ones, 18 and 120, use number 19.
    if (page == 1)
        return card.number(kN1, 2);
    if (owner == 17 || owner == 116)
        return card.number(kN2, 15);
    return card.number(kN2, 19);
}

QString fileOf(const CardBuffer &card, const ListRow &r) {
    QString file = QString::fromUtf8(r.file);
    // The replacement still contains "pp", so it has to be chosen before the prefecture is filled
    // in.
    if (r.page == 1 && r.owner == 4 && folders().giJireiStoreMode == 2)
        file = QStringLiteral("MST_105_pp.MDB");
    // Prefecture 5 turns "MST_004_pp.MDB" into "MST_004_05.MDB". A prefecture not yet entered
    // gives "00".
    if (file.contains(QLatin1String("pp")))
        file.replace(QLatin1String("pp"), VbFormat(prefectureOf(card, r.page, r.owner), QStringLiteral("00")));
    return file;
}

} // namespace

int S05InputPage(const CardAddress &input) {
    // Addresses with a row have no list, whatever their array.
    if (input.row >= 0)
        return 0;
    if (input.array == kT1 || input.array == kN1)
        return 1;
    if (input.array == kT2 || input.array == kN2)
        return 2;
    return 0;
}

int S05ListOwnerIndex(const CardAddress &input) {
    if (S05InputPage(input) == 0)
        return -1;
    // The offset keeps texts and numbers of a page apart in one index: number 2 becomes 102, text
    // 2 stays 2.
    return input.array.startsWith(QLatin1String("ImN_")) ? 100 + input.index : input.index;
}

// Index 6 has no row in kLists; S05ListEnter recognises this pair and reads the line as a postcode
// result.
void S05PostcodeOwner(CardListOwner &owner) {
    owner.tab = 1;
    owner.index[1] = 6;
}

std::optional<CardListRequest> S05ListFor(const CardBuffer &card, const CardAddress &input) {
    const int page = S05InputPage(input);
    const int owner = S05ListOwnerIndex(input);
    // The key opens the card's own store and not a master, so it is answered before the table
    // lookup.
    if (page == 1 && owner == 0)
        return CardListRequest{rentalCardSession().OwnPath(), 2050, 4, false};
    const ListRow *r = page != 0 ? rowOf(page, owner) : nullptr;
    if (!r)
        return std::nullopt;
    CardListRequest req{masterPath(r->src, fileOf(card, *r)), r->kind, r->width, r->kind == 6};
    const DefaultInfoContext &info = defaultInfo();
    // The defaults for texts 3 and 4 are preselected only in an empty input, so a name already
    // entered is not overridden by the settings.
    const bool empty = card.text(input.array, input.index).isEmpty();
    // The 20 bytes compared here, and the 16 for text 4 below, equal the name lengths in the table
    // rows of these inputs.
    if (page == 1 && owner == 3 && !info.gaSetteiAppraiserName[0].isEmpty() && empty) {
        req.selectName = info.gaSetteiAppraiserName[0];
        req.selectBytes = 20;
    } else if (page == 1 && owner == 4 && !info.gaszSetteiName[0].isEmpty() && empty) {
        req.selectName = info.gaszSetteiName[0];
        req.selectBytes = 16;
    } else if (page == 1 && owner == 12) {
        req.sized = true;
    } else if ((owner == 102 || owner == 115 || owner == 119) && card.number(input.array, input.index) == 0 &&
               info.gaSetteiPrefCode[0] != 0) {
        // List rows count from 0 and codes from 1, so default code 13 selects row 12. This relies
        // on the master listing the prefectures in code order without gaps.
        req.selectRow = static_cast<int>(info.gaSetteiPrefCode[0]) - 1;
    }
    return req;
}

CardAddress S05ListEnter(CardBuffer &card, CardListOwner &owner, const QString &line, const S05EntryHooks &hooks) {
    const int page = owner.tab;
    const int idx = page == 1 || page == 2 ? owner.index[page] : -1;
    // Reset before any return, so a second call with the same owner finds no page, writes nothing
    // and returns the empty address.
    owner.tab = 0;
    // A chosen key writes only its text part; the focus then goes to the number part.
    if (page == 1 && idx == 0) {
        S05Put(card, {kT1, 0}, RTrimBlanks(line), hooks);
        return {kN1, 0};
    }
    if (page == 1 && idx == 6) {
        const QString postcode = PickListName(line, 7);
        // The code is the numeric value, so "0600001" is kept as 600001, while the text written
        // next keeps its leading zero.
        card.setCode(7, 1, Val(postcode));
        S05Put(card, {kT1, 7}, postcode, hooks);
        // The place is written through S05Put by way of the callback, so its mirror label and the
        // other change rules follow.
        PutPostcodePlace(card, {kT1, 8}, line,
                         [&](const CardAddress &a, const QString &t) { S05Put(card, a, t, hooks); });
        return {kT1, 8};
    }
    const ListRow *r = idx >= 0 ? rowOf(page, idx) : nullptr;
    if (!r)
        return {QString(), -1};
    const QString text = page == 1 ? kT1 : kT2;
    const QString number = page == 1 ? kN1 : kN2;
    const CardAddress next{QString::fromUtf8(r->next), r->nextIndex};
    if (r->write == Write::Value) {
        // Undoes the offset of S05ListOwnerIndex: owner 116 writes number 16.
        const int n = idx - 100;
        const double code = PickListCode(line);
        S05Put(card, {number, n}, code, hooks);
        // Choosing the municipality of a point also builds the start of its point number. The
        // prefecture is read from number 15 or 19 as it stands, so it has to be in the card before
        // this choice.
        if (page == 2 && (n == 16 || n == 20)) {
            const bool standard = n == 16;
            const QString point =
                Mst003_PointNumberTold(card.number(kN2, standard ? 15 : 19), code,
                                       standard ? QStringLiteral("標準地") : QStringLiteral("基準地"));
            S05Put(card, {kT2, standard ? 17 : 18}, point, hooks);
        }
        return next;
    }
    if (r->write == Write::Line) {
        const QString whole = RTrimBlanks(line);
        S05Put(card, {text, idx}, whole, hooks);
        // The reading is looked up after the place is written and replaces the old one, unlike
        // typed readings, which are appended. The order matters, since writing an empty place
        // clears the reading.
        if (page == 1 && idx == 8)
            S05Put(card, {kT1, 37}, CaseMaster_GetNaiyou2(masterPath(Src::Case, QStringLiteral("MST_014.MDB")), whole),
                   hooks);
        return next;
    }
    // Cuts the name to the byte length of the row; trailing blanks are dropped only for the rows
    // that ask for it, texts 3 and 4 of page 1.
    QString name = PickListName(line, r->bytes);
    if (r->write == Write::NameTrimmed)
        name = RTrimBlanks(name);
    // The code goes first, so the rules of the name (the time correction of the era dates) read it.
    const double code = page == 2 && idx == 4 ? double(Mst001_CodeTold(name).value_or(0)) : PickListCode(line);
    // For the building era (page 2, text 4) the code comes from looking up the name, with 0 if
    // there is no match; the other inputs take it from the line.
    card.setCode(idx, page, code);
    S05Put(card, {text, idx}, name, hooks);
    // S05Put reaches the time correction only when the name changed. This call covers choosing the
    // same era again, where only the code may be new.
    if (page == 1 && (idx == 1 || idx == 17) && rentalCardSession().loading != 1 && hooks.timeRecompute)
        hooks.timeRecompute();
    return next;
}

} // namespace doza
