#include "cases/transaction/PickListEntry.h"

#include <optional>

#include "cases/TransactionCard.h"
#include "cases/calc/TimeAdjustment.h"
#include "cases/transaction/EntryRulesInternal.h"
#include "common/EraMaster.h"
#include "common/TextBytes.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/CodeMasters.h"
#include "common/SettingsRecord.h"

namespace doza {

using namespace entry;

namespace {

// A coded input: the name is the first `bytes` bytes (trimmed when asked), the code goes beside it.
struct Coded {
    int index;
    int bytes;
    bool trimmed = false;
};

constexpr Coded kCoded1[] = {
    {1, 4},  {3, 20, true}, {4, 16, true}, {5, 4},  {11, 20}, {12, 10}, {17, 6},  {20, 4}, {21, 10},
    {22, 2}, {23, 8},       {26, 8},       {27, 8}, {31, 10}, {32, 10}, {37, 14}, {39, 4}, {40, 10},
    {41, 4}, {42, 4},       {43, 4},       {44, 4}, {49, 4},  {51, 4},  {53, 4},  {63, 4}, {56, 20, true},
};
constexpr int kWhole1[] = {0, 2, 6, 14, 15, 19, 29, 30, 33, 48};

constexpr Coded kCoded2[] = {
    {1, 4},  {2, 12}, {3, 2},  {4, 12},  {5, 8},   {7, 10},  {10, 4}, {11, 12},
    {13, 4}, {17, 4}, {18, 4}, {20, 10}, {21, 10}, {22, 10}, {34, 2}, {38, 30},
};
constexpr int kWhole2[] = {0, 6, 8, 9, 12, 14, 15, 16, 23, 24, 28, 29, 30};

constexpr Coded kCoded3[] = {
    {0, 4},  {1, 2},   {2, 4},   {3, 10}, {4, 8},   {5, 4},   {7, 4},   {9, 4},  {6, 6},  {8, 6},
    {10, 6}, {11, 2},  {13, 18}, {14, 6}, {15, 16}, {18, 16}, {21, 16}, {17, 4}, {20, 4}, {23, 4},
    {24, 6}, {27, 24}, {31, 8},  {32, 8}, {33, 8},  {36, 4},  {37, 10}, {38, 4}, {39, 8},
};
constexpr int kWhole3[] = {12, 16, 19, 22};

std::optional<Coded> findCoded(std::span<const Coded> rows, int index) {
    for (const Coded &c : rows)
        if (c.index == index)
            return c;
    return std::nullopt;
}

bool contains(std::span<const int> list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

void runTime(const T01EntryHooks &hooks) {
    if (hooks.timeRecompute)
        hooks.timeRecompute();
}

// Writes a coded entry: the name, then its code (土地の種別 keeps its code first, as its rules read it).
void writeCoded(CardBuffer &card, const QString &array, int page, const Coded &c, const QString &line,
                const T01EntryHooks &hooks) {
    QString name = PickListName(line, c.bytes);
    if (c.trimmed)
        name = Trim(name);
    const double code = PickListCode(line);
    if (page == 1 && c.index == 11)
        card.setCode(11, 1, code);
    Put(card, array, c.index, name, hooks);
    card.setCode(c.index, page, code);
}

T01ListEnterResult page1(CardBuffer &card, int idx, const QString &line, const T01EntryHooks &hooks) {
    const CardAddress self{kT1, idx};
    if (idx >= 100) {
        const int n = idx - 100;
        const double code = PickListCode(line);
        if (n == 2 || n == 3) {
            Put(card, kN1, n, code, hooks);
            return {{kN1, n}, {}};
        }
        if (n == 28 || n == 30 || n == 32 || n == 34) {
            Put(card, kN1, n, code, hooks);
        } else if (n == 29 || n == 33) {
            Put(card, kN1, n, code, hooks);
            const bool standard = n == 29;
            const QString number =
                Mst003_PointNumberTold(card.number(kN1, standard ? 28 : 32), code,
                                       standard ? QStringLiteral("標準地") : QStringLiteral("基準地"));
            Put(card, kT1, standard ? 29 : 30, number, hooks);
        } else {
            return {};
        }
        return {{kN1, n}, {}};
    }
    if (const auto c = findCoded(kCoded1, idx)) {
        writeCoded(card, kT1, 1, *c, line, hooks);
        if (idx == 12 && Trim(card.text(kT1, 12)) == u"建付地") {
            card.setNumber("SSCheck_T01_4", 0, 0);
            if (card.number("ImN_T01_4", 5) == 0)
                card.setNumber("ImN_T01_4", 5, 100);
        }
        if (idx == 1 || idx == 20 || idx == 41)
            runTime(hooks);
        if (idx == 56)
            T01InputChanged(card, self, hooks); // the label follows the code just stored
        return {self, {}};
    }
    if (idx == 16) {
        const QString name = PickListName(line, 4);
        const long code = Mst001_CodeTold(name).value_or(0);
        Put(card, kT1, 16, name, hooks);
        card.setCode(16, 1, code);
        return {self, {}};
    }
    if (idx == 34) {
        const QString postcode = PickListName(line, 7);
        Put(card, kT1, 35, postcode, hooks);
        card.setCode(35, 1, Val(postcode));
        Shozai_SetFromList(card, {kT1, 6}, line, hooks);
        return {{}, {kT1, 6}};
    }
    if (contains(kWhole1, idx)) {
        Put(card, kT1, idx, line, hooks);
        if (idx == 6)
            card.setText(kT1, 45, CaseMaster_GetNaiyou2(MasterPath(Src::Case, QStringLiteral("MST_091.MDB")), line));
        if (idx == 15)
            return {{}, {kT1, card.text(kT1, 12) == u"更地" ? 20 : 16}};
        return {self, {}};
    }
    return {};
}

T01ListEnterResult lowerPage(CardBuffer &card, int page, int idx, const QString &line, const T01EntryHooks &hooks) {
    const QString array = page == 2 ? kT2 : kT3;
    const CardAddress self{array, idx};
    if (const auto c = findCoded(page == 2 ? std::span<const Coded>(kCoded2) : std::span<const Coded>(kCoded3), idx)) {
        writeCoded(card, array, page, *c, line, hooks);
        return {self, {}};
    }
    if (contains(page == 2 ? std::span<const int>(kWhole2) : std::span<const int>(kWhole3), idx)) {
        Put(card, array, idx, line, hooks);
        return {self, {}};
    }
    if (page == 3 && idx == 26) {
        Put(card, array, idx, PickListName(line, 100), hooks);
        return {self, {}};
    }
    return {};
}

T01ListEnterResult correctionPage(CardBuffer &card, int page, int idx, const QString &line, int row) {
    const QString t = QStringLiteral("ImT_T01_%1").arg(page);
    const QString grid = QStringLiteral("vaSpread_T01_%1").arg(page);
    const QString tag = QStringLiteral("SI_T01_%1").arg(page);
    if (idx == 5) {
        card.setText(t, 5, PickListName(line, 4));
        card.setCode(5, page, PickListCode(line));
        if (!Loading())
            Keisan_JitenSyuusei(card, QStringLiteral("SI_T01"), gtSettings().SalesTimeRateAuto, page);
        return {{}, {QStringLiteral("ImN_T01_%1").arg(page), 14}};
    }
    if ((idx == 101 || idx == 102) && row >= 1) {
        if (idx == 101) {
            Grid_SetRowKeyText(card, grid, row, line);
        } else {
            card.setCell(grid, 3, row, PickListName(line, 30));
            card.setCell(grid, 2, row, CStr(PickListCode(line)));
        }
        Keisan_Card_T01(card, tag);
        return {CardAddress::Cell(grid, idx - 100, row), {}};
    }
    return {};
}

} // namespace

T01ListEnterResult T01ListEnter(CardBuffer &card, T01ListOwner &owner, const QString &line, int activeRow,
                                const T01EntryHooks &hooks) {
    const int tab = owner.tab;
    const int idx = tab >= 1 && tab <= 5 ? owner.index[tab] : -1;
    T01ListEnterResult result;
    if (tab == 1)
        result = page1(card, idx, line, hooks);
    else if (tab == 2 || tab == 3)
        result = lowerPage(card, tab, idx, line, hooks);
    else if (tab == 4 || tab == 5)
        result = correctionPage(card, tab, idx, line, activeRow);
    owner.tab = 0;
    return result;
}

void Shozai_SetFromList(CardBuffer &card, const CardAddress &input, const QString &line, const T01EntryHooks &hooks) {
    PutPostcodePlace(card, input, line,
                     [&](const CardAddress &a, const QString &place) { Put(card, a.array, a.index, place, hooks); });
}

} // namespace doza
