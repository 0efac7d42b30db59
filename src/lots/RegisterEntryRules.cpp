#include "lots/RegisterEntryRules.h"

#include <algorithm>
#include <iterator>

#include "common/TextBytes.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"

namespace doza {

namespace {

struct Pair {
    int number, text;
};
constexpr Pair kPairs[] = {
    {0, 0},    {1, 1},    {5, 3},    {6, 4},    {7, 5},    {8, 6},    {10, 10},  {12, 11},  {13, 12},  {14, 13},
    {15, 14},  {16, 15},  {17, 16},  {18, 18},  {19, 19},  {21, 20},  {23, 21},  {25, 22},  {27, 23},  {29, 25},
    {31, 26},  {32, 27},  {33, 28},  {34, 29},  {35, 30},  {36, 31},  {37, 32},  {38, 33},  {39, 35},  {40, 36},
    {41, 37},  {45, 38},  {46, 40},  {48, 41},  {51, 42},  {54, 43},  {55, 44},  {56, 46},  {57, 47},  {61, 48},
    {64, 49},  {65, 50},  {68, 51},  {69, 53},  {70, 55},  {71, 56},  {74, 57},  {75, 58},  {76, 59},  {84, 60},
    {85, 61},  {86, 62},  {90, 63},  {92, 64},  {94, 65},  {96, 66},  {97, 67},  {98, 68},  {99, 69},  {100, 70},
    {101, 71}, {102, 72}, {103, 73}, {104, 74}, {105, 75}, {106, 76}, {107, 77}, {108, 78}, {109, 79},
};

// Choice-master input → master number (the masters' own list names the item each one holds).
struct ChoiceMaster {
    int input, master;
};
constexpr ChoiceMaster kChoiceMasters[] = {
    {1, 1},    {5, 2},    {8, 3},    {10, 4},   {14, 7},   {16, 4},   {17, 9},   {19, 11},  {21, 12},
    {23, 13},  {25, 14},  {27, 15},  {29, 16},  {35, 21},  {51, 31},  {54, 32},  {57, 35},  {61, 31},
    {64, 32},  {70, 37},  {71, 38},  {74, 35},  {84, 44},  {86, 46},  {90, 16},  {92, 16},  {94, 16},
    {96, 16},  {97, 47},  {98, 48},  {99, 49},  {100, 50}, {101, 51}, {102, 52}, {103, 53}, {104, 54},
    {105, 55}, {106, 56}, {107, 57}, {108, 58}, {109, 59},
};
// 最寄幹線 offers the trunk-line names; a pick is taken as from a code list.
constexpr int kTrunkLineInput = 85;
constexpr int kTrunkLineMaster = 45;

constexpr int kCodeListInputs[] = {12, 13, 15, 18, 31, 32, 33, 34, 36, 37, 38, 39,
                                   40, 41, 45, 46, 48, 55, 56, 65, 68, 69, 75, 76};

bool isCodeList(int i) {
    return std::find(std::begin(kCodeListInputs), std::end(kCodeListInputs), i) != std::end(kCodeListInputs);
}

} // namespace

int RegisterNameInput(int numberIndex) {
    for (const Pair &p : kPairs)
        if (p.number == numberIndex)
            return p.text;
    return -1;
}

RegisterListKind RegisterListKindOf(int i) {
    if (i == 0 || i == 6 || i == 7)
        return RegisterListKind::CodeMaster;
    if (RegisterChoiceMasterNo(i) != 0 && i != kTrunkLineInput)
        return RegisterListKind::ChoiceMaster;
    if (isCodeList(i))
        return RegisterListKind::CodeList;
    return RegisterListKind::None;
}

int RegisterChoiceMasterNo(int i) {
    if (i == kTrunkLineInput)
        return kTrunkLineMaster;
    for (const ChoiceMaster &c : kChoiceMasters)
        if (c.input == i)
            return c.master;
    return 0;
}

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

double ListEntryCode(const QString &entry) {
    const qsizetype bar = entry.indexOf(QLatin1Char('|'));
    return bar < 0 ? 0 : Val(entry.left(bar));
}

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
        if (!masterPath.isEmpty())
            record.SetText(nameInput, LotCode_Lookup(masterPath, value, QStringLiteral("IDX2")));
        return;
    case RegisterListKind::ChoiceMaster:
        if (!masterPath.isEmpty())
            record.SetText(nameInput, LotMaster_Lookup(masterPath, value));
        return;
    case RegisterListKind::CodeList:
        for (const QString &entry : listEntries)
            if (CodeListCode(entry) == value)
                record.SetText(nameInput, CodeListText(entry));
        return;
    case RegisterListKind::None:
        return;
    }
}

bool TakeRegisterListChoice(RegisterRecord &record, int owner, const QString &entry, const QString &masterPath) {
    if (ListEntryCode(entry) <= 0)
        return false;
    const int nameInput = RegisterNameInput(owner);
    if (nameInput < 0)
        return false;
    // 最寄幹線 and 地域の種別 take a pick as the code lists do.
    const RegisterListKind kind =
        owner == kTrunkLineInput || owner == 86 ? RegisterListKind::CodeList : RegisterListKindOf(owner);
    switch (kind) {
    case RegisterListKind::CodeMaster: {
        const QString text = SplitListItem(entry);
        record.SetNumber(owner, mstLookup().gdMstCode);
        record.SetText(nameInput, text);
        return true;
    }
    case RegisterListKind::ChoiceMaster: {
        QString name = LotMaster_Lookup(masterPath, ListEntryCode(entry));
        if (mstLookup().gdMstCode == 0)
            name = LotMaster_Lookup(masterPath, CodeListCode(entry));
        // Not in the master either way: the entry's own code stands rather than a 0 over the user's pick.
        const double code = mstLookup().gdMstCode != 0 ? mstLookup().gdMstCode : CodeListCode(entry);
        record.SetNumber(owner, code);
        record.SetText(nameInput, name);
        return true;
    }
    case RegisterListKind::CodeList:
        break;
    case RegisterListKind::None:
        return false;
    }
    record.SetNumber(owner, CodeListCode(entry));
    record.SetText(nameInput, CodeListText(entry));
    return true;
}

int PageListRow(int current, int count, bool pageUp) {
    if (count <= 0)
        return -1;
    constexpr int kPage = 25;
    return pageUp ? std::min(current + kPage, count - 1) : std::max(current - kPage, 0);
}

const SentenceButton *SentenceButtonOf(int button) {
    static constexpr SentenceButton buttons[] = {
        {"BUN_001", 160, 9},  {"BUN_002", 120, 17}, {"BUN_003", 120, 24}, {"BUN_004", 120, 34},
        {"BUN_005", 186, 39}, {"BUN_006", 156, 45}, {"BUN_007", 264, 52}, {"BUN_008", 156, 54},
    };
    return button >= 0 && button < int(std::size(buttons)) ? &buttons[button] : nullptr;
}

} // namespace doza
