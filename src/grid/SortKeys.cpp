/*
 * Keeps a list screen's sort settings in an ini file and turns them into grid sorts. The simple
 * choice maps an item name to fixed columns, while the advanced sort stores captions and looks up
 * their columns only when sorting, so stored keys survive a change in column order. The sort
 * functions by name all end in the overload that takes a column finder, which builds the grid keys
 * and makes the single Sort call.
 */
#include "grid/SortKeys.h"

#include "common/IniFiles.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

QString sortSection(const QString &screenName) {
    return QStringLiteral("Sort(") + screenName + u')';
}

const QString kItemKey = QStringLiteral("項目");
const QString kOrderKey = QStringLiteral("ソート順");
const QString kAscending = QStringLiteral("昇順");
const QString kDescending = QStringLiteral("降順");

const QString kModeSection = QStringLiteral("並べ替え区分");
const QString kItemSection = QStringLiteral("簡易並べ替え項目");
const QString kDirectionSection = QStringLiteral("簡易並べ替え順");

} // namespace

SimpleSortChoice SimpleSortChoice::Load(const QString &iniFile, const QString &screenName, ModeText modeText) {
    SimpleSortChoice s;
    const QString mode = ReadIni(kModeSection, screenName, iniFile);
    // Anything that does not count as 1 under the chosen reading, an empty text included, gives
    // mode 0.
    s.mode = (modeText == ModeText::Numeric ? Val(mode) == 1 : mode == u"1") ? 1 : 0;
    if (const QString item = ReadIni(kItemSection, screenName, iniFile); !item.isEmpty())
        s.item = item;
    if (const QString order = ReadIni(kDirectionSection, screenName, iniFile); !order.isEmpty())
        s.order = order;
    return s;
}

void SimpleSortChoice::Save(const QString &iniFile, const QString &screenName) const {
    WriteIni(kModeSection, screenName, iniFile, QString::number(mode));
    WriteIni(kItemSection, screenName, iniFile, item);
    WriteIni(kDirectionSection, screenName, iniFile, order);
}

std::vector<GridSortKey> SimpleSortChoice::SimpleKeys(const Columns &cols) const {
    // Only the exact text "降順" sorts descending; an unknown order that Load kept as read sorts
    // ascending.
    const int direction = order == u"降順" ? kSortDescending : kSortAscending;
    if (item == u"親子順")
        return {{cols.orderKey, direction}};
    // The second key decides only between rows with equal values in the first.
    if (item == u"宅地番号順")
        return {{cols.sortNo, direction}, {cols.numberKey, direction}};
    if (item == u"用途別標準価格")
        return {{cols.useNo, kSortAscending}, {cols.price, direction}}; // the use groups stay ascending
    return {};
}

void SortListRowsByKeyNames(GridModel &grid, const std::vector<SortKeyName> &keys, bool ignoreBlanks) {
    const int rows = grid.MaxRows();
    // The closing row is kept out of the sorted range: 10 rows ending in "*" sort rows 1 to 9, and
    // a grid holding only that row gives 0 and is not sorted. Testing `rows > 0` first keeps the
    // caption row from being taken for a closing row.
    const int last = rows > 0 && grid.GetText(0, rows) == u"*" ? rows - 1 : rows;
    if (last > 0)
        SortRowsByKeyNames(grid, 1, last, keys, ignoreBlanks);
}

// The text is taken by value, so the caller's string stays unchanged.
QString StripBlanks(QString text) {
    text.remove(u' ');
    text.remove(QChar(0x3000));
    return text;
}

std::vector<SortKeyName> ReadSortKeys(const QString &iniFile, const QString &screenName) {
    const QString section = sortSection(screenName);
    std::vector<SortKeyName> keys;
    // All numbers are tried because an empty name may stand between used ones: names at 1 and 3
    // give two keys, in that order.
    for (int n = 1; n <= kStoredSortKeys; ++n) {
        const QString name = ReadIni(section, kItemKey + QString::number(n), iniFile);
        if (!name.isEmpty())
            keys.push_back({name, ReadIni(section, kOrderKey + QString::number(n), iniFile) != kDescending});
    }
    return keys;
}

void WriteSortKeys(const QString &iniFile, const QString &screenName, const std::vector<SortKeyName> &keys) {
    QStringList entries;
    // Unused numbers are written with empty texts, which ReadSortKeys skips. With two keys, number
    // 3 becomes "項目3=" and "ソート順3=".
    for (int n = 1; n <= kStoredSortKeys; ++n) {
        const bool used = size_t(n) <= keys.size();
        const SortKeyName *key = used ? &keys[size_t(n - 1)] : nullptr;
        entries << kItemKey + QString::number(n) + u'=' + (key ? key->name : QString());
        entries << kOrderKey + QString::number(n) + u'=' +
                       (key ? (key->ascending ? kAscending : kDescending) : QString());
    }
    // The entries go out as one text with a null character between them.
    WriteIniSection(sortSection(screenName), iniFile, entries.join(QChar(0)));
}

int FindColumnByTitle(const GridModel &grid, const QString &title, bool ignoreBlanks) {
    for (int c = 1; c <= grid.MaxCols(); ++c) {
        const QString caption = grid.GetText(c, 0);
        // Only the caption loses its blanks, so with `ignoreBlanks` the title must come without
        // blanks to match.
        if ((ignoreBlanks ? StripBlanks(caption) : caption) == title)
            return c;
    }
    return 0;
}

int SortRowsByKeyNames(GridModel &grid, int firstRow, int lastRow, const std::vector<SortKeyName> &keys,
                       bool ignoreBlanks) {
    // The lambda captures by reference, which is fine as the finder is used only during this call.
    return SortRowsByKeyNames(grid, firstRow, lastRow, keys,
                              [&](const QString &name) { return FindColumnByTitle(grid, name, ignoreBlanks); });
}

int SortRowsByKeyNames(GridModel &grid, int firstRow, int lastRow, const std::vector<SortKeyName> &keys,
                       const std::function<int(const QString &)> &findColumn) {
    std::vector<GridSortKey> gridKeys;
    // The order of `keys` is the priority order; skipping one moves the later keys up.
    for (const SortKeyName &key : keys) {
        const int col = findColumn(key.name);
        if (col > 0)
            gridKeys.push_back({col, key.ascending ? kSortAscending : kSortDescending});
    }
    // A range of fewer than two rows is not sorted, yet the return value still counts the keys
    // whose column was found.
    if (!gridKeys.empty() && firstRow >= 1 && lastRow > firstRow)
        grid.Sort(GridBlock(kGridAll, firstRow, kGridAll, lastRow), kSortByRow, gridKeys, kTextOrderJapanese);
    return int(gridKeys.size());
}

} // namespace doza
