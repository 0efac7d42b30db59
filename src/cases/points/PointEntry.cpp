/*
 * Works out what the point screen does for given inputs: plain functions that take indices, texts
 * or a card and return a target, a name or a path, or change the card they are handed. Number
 * inputs, text inputs and grid rows are known by index alone, so the focus order, the name texts,
 * the master lists and the clearing functions all rest on the same slot numbers and must change
 * together. Apart from the settings and the era master, which are read when needed, the functions
 * keep no state between calls.
 */
#include "cases/points/PointEntry.h"

#include <algorithm>

#include "common/EraDate.h"
#include "common/EraMaster.h"
#include "common/SettingsRecord.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"

namespace doza {

namespace {

bool in(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Item rows with a choice master, by master number (row 21 is settled by the report format).
struct RowMaster {
    int row;
    int master;
};
constexpr RowMaster kRowMasters[] = {
    {4, 5},   {5, 6},   {6, 8},   {7, 10},  {16, 17}, {17, 18}, {18, 19}, {19, 20}, {20, 22},
    {22, 24}, {23, 25}, {25, 26}, {26, 27}, {30, 28}, {31, 29}, {33, 11}, {34, 12}, {35, 13},
    {36, 14}, {37, 15}, {38, 16}, {40, 16}, {42, 16}, {44, 16}, {46, 16}, {39, 45},
};

} // namespace

// With codes filled in, Enter runs 0 to 6, 37, then 9, 14, 10, 15 and so on to 18, then 39 and
// text 13. Each standardization row goes category text, code, difference: text 13, 19, 25, then
// text 14. After 30 come texts 19, 20, 22, number 40, text 23, numbers 41 and 42, and the grid.
PointInput PointFocusAfterEnter(const PointInput &from, double value, bool plus) {
    const int n = from.index;
    if (from.kind == PointInput::Number) {
        if (n == 0)
            return value == 0 ? PointInput::T(0) : PointInput::N(1);
        if (n == 3)
            return value == 0 ? PointInput::T(1) : PointInput::N(4);
        if (n == 6)
            return PointInput::N(37);
        // A code of 0 has no name to look up, so Enter goes to the name text for typing: 9 leads
        // to text 2, which leads on to number 14. A code other than 0 skips the text and goes from
        // 9 straight to 14. Both ways meet at the same number input.
        if (in(n, 9, 13))
            return value != 0 && !plus ? PointInput::N(n + 5) : PointInput::T(n - 7);
        if (in(n, 14, 17))
            return PointInput::N(n - 4);
        if (n == 18)
            return PointInput::N(39);
        if (in(n, 19, 24))
            return value != 0 && !plus ? PointInput::N(n + 6) : PointInput::T(n - 12);
        if (in(n, 25, 29))
            return PointInput::T(n - 11);
        if (n == 30)
            return PointInput::T(19);
        // These two inputs end the chain; without this case the rule at the end would move on to
        // 37 or 39.
        if (n == 36 || n == 38)
            return {};
        if (n == 37)
            return PointInput::N(9);
        if (n == 39)
            return PointInput::T(13);
        if (n == 40)
            return PointInput::T(23);
        if (n == 42)
            return {PointInput::Grid, 0};
        return PointInput::N(n + 1);
    }
    if (from.kind == PointInput::Text) {
        if (n == 0)
            return PointInput::N(1);
        if (n == 1)
            return PointInput::N(4);
        if (in(n, 2, 6))
            return PointInput::N(n + 12);
        if (in(n, 7, 12))
            return PointInput::N(n + 18);
        if (in(n, 13, 18))
            return PointInput::N(n + 6);
        if (n == 20)
            return PointInput::T(22);
        if (n == 22)
            return PointInput::N(40);
        if (n == 23)
            return PointInput::N(41);
        return PointInput::T(n + 1);
    }
    return {};
}

// Uses the same offsets as the text targets of PointFocusAfterEnter, 9 to 2 and 19 to 7. The
// result 0 is a real text index, so callers have to test for -1 and not for zero.
int PointListInNo(int n) {
    if (n == 0)
        return 0;
    if (n == 3)
        return 1;
    if (in(n, 9, 13))
        return n - 7;
    if (in(n, 19, 24))
        return n - 12;
    return -1;
}

bool PointCodeInput(int n) {
    return PointListInNo(n) >= 0;
}

bool PointCodeMasterInput(int n) {
    return n == 0 || n == 3;
}

bool PointCategoryInput(int n) {
    return in(n, 13, 18);
}

QStringList PointCategories() {
    return {QStringLiteral("街路"), QStringLiteral("交通接近"), QStringLiteral("環境"),
            QStringLiteral("画地"), QStringLiteral("行政"),     QStringLiteral("その他")};
}

// Row 21 is not in the table and has to be settled before the search. The 0 for a row without a
// list becomes the empty path in PointListMaster.
int PointRowMasterNo(int row, int reportFormat) {
    if (row == 21)
        return reportFormat == 3 || reportFormat == 6 ? 46 : 23;
    for (const RowMaster &m : kRowMasters)
        if (m.row == row)
            return m.master;
    return 0;
}

QString PointListMaster(int target, int reportFormat, double prefectureCode) {
    // Item rows are shifted by 100 to keep them apart from the number inputs: target 104 is row 4
    // and gives master 5, while target 4 is a number input without a list.
    if (target > 100) {
        const int master = PointRowMasterNo(target - 100, reportFormat);
        return master ? LotMasterPath(master) : QString();
    }
    if (target == 0)
        return LotCodePath(LotCodeCity, int(prefectureCode));
    if (target == 3)
        return LotCodePath(LotCodeEra, 0);
    if (in(target, 9, 13))
        return LotMasterPath(40);
    if (in(target, 19, 24))
        return LotMasterPath(41);
    return {};
}

// The rows stepped over, 2, 8, 15 and 24, are those just before a group of PointRowGroup begins:
// from row 7 the cursor goes to 9, where the traffic group starts.
int PointNextGridRow(int row) {
    if (row == 1 || row == 7 || row == 14 || row == 23)
        return row + 2;
    if (row == 31)
        return row;
    return row + 1;
}

QString PointRowGroup(int row) {
    if (in(row, 3, 7))
        return QStringLiteral("街路条件");
    if (in(row, 9, 14) || in(row, 33, 48))
        return QStringLiteral("交通条件");
    if (in(row, 16, 23))
        return QStringLiteral("環境条件");
    if (in(row, 25, 31))
        return QStringLiteral("行政条件");
    return {};
}

QString PointNearestValue(const QString &itemName, const QString &name, const QString &line, double roadDistance) {
    if (itemName == u"最寄り駅路線名")
        return line.endsWith(u'線') ? line : line + u'線';
    static const char16_t *const names[] = {
        u"最寄り駅の性格", u"最寄り駅名",     u"最寄りバス停名", u"圏域の中心名",   u"商業中心名",     u"幹線道路名",
        u"交通その他名",   u"交通その他２名", u"交通その他３名", u"交通その他４名", u"交通その他５名",
    };
    for (const char16_t *n : names)
        if (itemName == QStringView(n))
            return name;
    // Fifteen significant digits hide binary residue and add no trailing zeros, so 350.0 becomes
    // "350".
    return QString::number(roadDistance, 'g', 15);
}

int PointListPageMove(int current, int count, bool pageUp) {
    // An empty list has no valid selection, and std::clamp must not be called with an upper bound
    // below its lower one.
    if (count <= 0)
        return -1;
    // With 40 entries, Page Up from 30 gives 55 and is held at 39; Page Down from 10 gives -15 and
    // is held at 0.
    const int next = pageUp ? current + 25 : current - 25;
    return std::clamp(next, 0, count - 1);
}

// The key inputs, numbers 0 to 2 and text 0, are left alone because both loops start behind them.
// The presets have to follow the loops, which would otherwise wipe them.
void ClearPointScreen(PointCard &card, const QString &kind, const QDate &today) {
    const bool benchmark = kind == u"基準地";
    // Era and year are taken at the price date and not at today: for any day in 2019, 1 January
    // gives Heisei 31 and 1 July gives Reiwa 1.
    const QDate start(today.year(), benchmark ? 7 : 1, 1);
    const QString date = start.toString(QStringLiteral("yyyy/MM/dd"));
    const QString era = Format_Wareki(date, QStringLiteral("ggg"));
    // An era master that cannot be read is told; the screen is then cleared without today's era.
    const std::optional<long> eraCode = Mst001_CodeTold(era);
    for (int i = 3; i < kPointNumbers; ++i)
        card.number[i] = 0;
    for (int i = 1; i < kPointTexts; ++i)
        card.text[i].clear();
    for (QString &r : card.row)
        r.clear();
    card.number[3] = double(eraCode.value_or(0));
    card.text[1] = eraCode ? era : QString();
    card.number[4] = Format_Wareki(date, QStringLiteral("e")).toDouble();
    card.confirmed = false;
    if (benchmark)
        card.number[5] = 7;
    else if (kind == u"公示地")
        card.number[5] = 1;
}

void ClearPointTimeRows(PointCard &card) {
    // Numbers 9 to 13 are the codes and 14 to 18 the values paired with them; texts 2 to 6 are the
    // names of those codes.
    for (int i = 9; i <= 18; ++i)
        card.number[i] = 0;
    card.number[39] = 0;
    for (int i = 2; i <= 6; ++i)
        card.text[i].clear();
}

void ClearPointStandardRow(PointCard &card, int n) {
    // The offsets below fit rows 1 to 6 only: row 1 is texts 13 and 7 with numbers 19 and 25, row
    // 6 is texts 18 and 12 with numbers 24 and 30. A row 0 would wipe text 6 and number 18 of the
    // time rows.
    if (!in(n, 1, 6))
        return;
    card.text[12 + n].clear();
    card.text[6 + n].clear();
    card.number[18 + n] = 0;
    card.number[24 + n] = 0;
}

bool PointPriceDateValid(const PointCard &card) {
    return IsValidWarekiDate(card.text[1], qint32(card.number[4]), qint32(card.number[5]), 1, 1);
}

bool PointMapEnabled(const PointCard &card, const QString &mapSwitch) {
    if (mapSwitch != u"On" || card.keyInputs().IsEmpty())
        return false;
    // A single coordinate does not place a point, so with one of them 0 an address text is needed.
    return (card.number[41] > 0 && card.number[42] > 0) || !card.text[22].isEmpty() || !card.text[20].isEmpty();
}

PointKey PointKeyFromScreenKeys(const QVariantMap &keys) {
    auto value = [&](const char *wide, const char *narrow) {
        const QString w = QString::fromUtf8(wide);
        // The full-width spelling wins as soon as it is present, even with an empty value. When
        // neither is there, the invalid variant turns into 0.
        return keys.contains(w) ? keys.value(w) : keys.value(QString::fromUtf8(narrow));
    };
    PointKey key;
    key.bangouNo = keys.value(QStringLiteral("番号№")).toDouble();
    key.bangou = keys.value(QStringLiteral("番号")).toString();
    key.bangou1 = value("番号１", "番号1").toDouble();
    key.bangou2 = value("番号２", "番号2").toDouble();
    return key;
}

QString PointRuleLabel(int column) {
    const SettingsRecord &s = gtSettings();
    return s.KijunRules(column, 1) + QStringLiteral(" | ") + s.KijunRules(column, 2) + QStringLiteral(" | ") +
           s.KijunRules(column, 3);
}

} // namespace doza
