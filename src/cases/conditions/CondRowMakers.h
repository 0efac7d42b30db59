#pragma once
// Shorthands for the entries of the condition tables, so each kind's table reads as its rows, and the placing
// that the kinds' own INI forms share.
#include <QStringList>
#include <algorithm>
#include <array>
#include <span>

#include "cases/conditions/ConditionRows.h"
#include "grid/GridModel.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"

namespace doza::condrows {

inline constexpr const char16_t *kPerSqmFrom = u"円/㎡以上";
inline constexpr const char16_t *kPerSqmTo = u"円/㎡以下";

// The prefecture code of row 1: a single number in column 2.
constexpr CondRow Pref(CondCell cell, unsigned flags = kCondBlue) {
    return {1, u"県ｺｰﾄﾞ", nullptr, cell, 0, 2, 0, IniForm::SingleNumber, nullptr, nullptr, nullptr, 2, 2, flags};
}
// Municipality codes: a number list over columns 2 to 5 (an empty caption continues the row above).
constexpr CondRow Muni(int r, const char16_t *caption, CondCell cell, int maxLen = 0) {
    return {r, caption, nullptr, cell, maxLen, 3, 0, IniForm::NumberList, nullptr, nullptr, nullptr};
}
constexpr CondRow Texts(int r, const char16_t *caption, int len = 20) {
    return {r, caption, nullptr, CondCell::Edit, len, 0, 0, IniForm::TextList, nullptr, nullptr, nullptr};
}
constexpr CondRow Dates(int r, const char16_t *caption) {
    return {r, caption, nullptr, CondCell::Date, 0, 0, 0, IniForm::Range, u"から", u"まで", nullptr};
}
constexpr CondRow Nums(int r, const char16_t *caption, CondCell cell, int digits, int decimals, const char16_t *from,
                       const char16_t *to) {
    return {r, caption, nullptr, cell, 0, digits, decimals, IniForm::Range, from, to, nullptr};
}
constexpr CondRow Head(int r, const char16_t *caption) {
    return {r, caption, nullptr, CondCell::Heading, 0, 0, 0, IniForm::None, nullptr, nullptr, nullptr};
}
// A drop-down list in column 2, kept as its trimmed text.
constexpr CondRow Choice(int r, const char16_t *caption, const char16_t *items) {
    return {r, caption, nullptr, CondCell::Combo, 0, 0, 0, IniForm::SingleText, nullptr, nullptr, items, 2, 2};
}
// A further cell of a row, laid out but not stored by itself.
constexpr CondRow Cell(int r, int col, CondCell cell, int maxLen, int digits, int decimals) {
    return {r, nullptr, nullptr, cell, maxLen, digits, decimals, IniForm::None, nullptr, nullptr, nullptr, col, col};
}
constexpr CondRow Fixed(int r, int col, const char16_t *text) {
    return {r, nullptr, nullptr, CondCell::Static, 0, 0, 0, IniForm::None, text, nullptr, nullptr, col, col};
}

// Joins table parts into one table, so kinds can share the rows and lists they open with.
template <class T, std::size_t... N> constexpr std::array<T, (N + ...)> Join(const std::array<T, N> &...parts) {
    std::array<T, (N + ...)> out{};
    std::size_t i = 0;
    ((std::copy(parts.begin(), parts.end(), out.begin() + i), i += N), ...);
    return out;
}

// Rows 1 to 4 of every kind that selects by area: the prefecture, the two municipality rows, the appraiser.
constexpr std::array<CondRow, 4> AreaRows(CondCell pref, CondCell muni, unsigned prefFlags = kCondBlue,
                                          int muniLen = 0) {
    return {Pref(pref, prefFlags), Muni(2, u"市区町村ｺｰﾄﾞ", muni, muniLen), Muni(3, u"", muni, muniLen),
            Texts(4, u"評価員名")};
}

// The lists of those rows: prefectures, municipalities and appraisers that occur in the cases.
inline constexpr std::array<PickRow, 3> kAreaPicks{{
    {1, 1, 2, 2, false, u"MST_002.MDB", 21, 8, kPickTeal},
    {2, 3, 2, 5, false, u"MST_003_%02d.MDB", 22, 20, kPickTeal},
    {4, 4, 2, 5, false, u"MST_004_%02d.MDB", 23, 20, kPickTeal},
}};

// Puts a stored value back part by part: part i into column cols[i], as its trimmed text when not blank, or,
// where numbers[i] is set, as its number when it is one other than 0. Parts beyond the columns are ignored.
inline void PlaceParts(GridModel &g, int row, const QString &value, std::span<const int> cols,
                       std::span<const bool> numbers = {}) {
    const QStringList parts = value.split(QLatin1Char(','));
    for (std::size_t i = 0; i < cols.size() && i < std::size_t(parts.size()); ++i) {
        const QString t = Trim(parts[qsizetype(i)]);
        if (t.isEmpty())
            continue;
        if (i >= numbers.size() || !numbers[i])
            g.SetText(cols[i], row, t);
        else if (IsNumeric(t) && Val(t) != 0)
            g.SetText(cols[i], row, CStr(Val(t)));
    }
}

} // namespace doza::condrows
