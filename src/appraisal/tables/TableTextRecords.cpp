#include "appraisal/tables/TableTextRecords.h"

#include <algorithm>
#include <array>

#include "factors/ComparisonTable.h"
#include "appraisal/tables/ComparisonTableCalc.h"
#include "factors/FactorItemSet.h"
#include "common/AddressText.h"
#include "common/TextFile.h"
#include "common/UncarriedTexts.h"
#include "platform/text/VbText.h"
#include "storage/ComparisonTableDbs.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// Texts go out as they stand; the format has no escape, so the callers name beforehand the texts the item reader
// would end early (CheckTxt_HJN, CheckTxt_YOU).
void writeText(ClsTextFile &file, const QString &text, bool end) {
    file.FileWriteNonObj(QVariant(text), end);
}

QString cellItem(int row, int col) {
    return QString::number(row) + U("行") + QString::number(col) + U("列");
}

void writeNumber(ClsTextFile &file, double value, bool end) {
    file.FileWriteNonObj(QVariant(value), end);
}

void writeWhole(ClsTextFile &file, int value, bool end) {
    file.FileWriteNonObj(QVariant(value), end);
}

QString next(ClsTextFile &file) {
    QString item;
    if (!file.FileReadItem(item))
        throw TableTextError(file.FullPath() + U(" は記録の途中で終わっています。"));
    return item;
}

double nextNumber(ClsTextFile &file) {
    return Val(next(file));
}

// The row cells of a kind in file order: grid columns first to last.
struct RowCells {
    int first;
    int last;
};
RowCells rowCells(int kind) {
    return kind <= 2 ? RowCells{2, 4} : kind == 3 ? RowCells{1, 3} : RowCells{1, 8};
}

struct GroupRange {
    int from;
    int to;
    const char *group;
};
constexpr GroupRange kGroups1[] = {{1, 6, "街路条件"}, {8, 14, "交通条件"}, {16, 25, "環境条件"}, {27, 33, "行政条件"}};
constexpr GroupRange kGroups2[] = {{1, 10, "画地条件"}};
constexpr GroupRange kGroups34[] = {
    {3, 8, "街路条件"},         {9, 18, "街路条件その他"},  {19, 25, "交通条件"},
    {26, 35, "交通条件その他"}, {36, 44, "環境条件"},       {45, 54, "環境条件その他"},
    {55, 62, "行政条件"},       {63, 72, "行政条件その他"}, {73, 1 << 30, "その他条件"},
};

// Whether the version sorts at or after the tag (by character code).
bool atOrAfter(const QString &version, const char *tag) {
    return QString::compare(version, U(tag), Qt::CaseSensitive) >= 0;
}

} // namespace

TableTextError::TableTextError(const QString &what) : std::runtime_error(what.toStdString()), message(what) {}

QString TableTextFileName(int kind) {
    return kind == 0 ? QStringLiteral("SI_HJN.TXT") : QStringLiteral("SI_YOU_%1.TXT").arg(kind);
}

void WriteTableTextHeader(ClsTextFile &file, int count) {
    writeText(file, U(kTableTextTag), false);
    writeWhole(file, count, true);
}

bool IsKnownTableTextTag(const QString &item) {
    static const char *const kOldTags[] = {"H11", "H16", "H20",   "H15rivuvi", "H18固定",
                                           "H21", "H22", "H23KO", "H22CO",     "H23CO"};
    if (atOrAfter(item, "H24固定"))
        return true;
    return std::any_of(std::begin(kOldTags), std::end(kOldTags), [&](const char *t) { return item == U(t); });
}

TableTextHeader ReadTableTextHeader(ClsTextFile &file) {
    TableTextHeader header;
    const QString first = next(file);
    if (IsKnownTableTextTag(first)) {
        header.version = first;
        header.count = static_cast<int>(nextNumber(file));
    } else {
        header.version = QStringLiteral("H10");
        header.count = static_cast<int>(Val(first));
    }
    return header;
}

bool CheckTxt_HJN(const HijunTableKey &key, const HijunTable &table, UncarriedTexts &uncarried) {
    const QString where = key.gszHjnYoutoKuiki + u' ' + key.gszHjnHijunName + u' ' + key.gszHjnJoken + u' ' +
                          key.gszHjnKomokuName;
    const qsizetype before = uncarried.size();
    const auto check = [&](const QString &item, const QString &text) {
        uncarried.checkTextFileItem(where, item, text);
    };
    check(U("用途区域"), key.gszHjnYoutoKuiki);
    check(U("比準表名"), key.gszHjnHijunName);
    check(U("条件"), key.gszHjnJoken);
    check(U("項目名"), key.gszHjnKomokuName);
    const GridModel &grid = table.SS1();
    const int rows = grid.DataRowCnt();
    const int cols = grid.DataColCnt();
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            check(cellItem(r, c), grid.GetText(c, r));
    return uncarried.size() == before;
}

void WriteTxt_HJN(ClsTextFile &file, const HijunTableKey &key, const HijunTable &table) {
    writeText(file, key.gszHjnYoutoKuiki, false);
    writeText(file, key.gszHjnHijunName, false);
    writeText(file, key.gszHjnJoken, false);
    writeText(file, key.gszHjnKomokuName, false);
    writeNumber(file, table.ImNumber1[0], false);
    writeNumber(file, table.ImNumber1[1], false);
    writeWhole(file, table.Option(HijunTable::Option2), false);
    writeWhole(file, table.Option(HijunTable::Option3), false);
    writeWhole(file, table.Option(HijunTable::Option4), false);
    const GridModel &grid = table.SS1();
    const int rows = grid.DataRowCnt();
    const int cols = grid.DataColCnt();
    writeWhole(file, rows, false);
    writeWhole(file, rows, false);
    // Without cells the record ends on a comma and the next one follows on the same line.
    writeWhole(file, cols, false);
    if (rows == 0 || cols == 0)
        return;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            writeText(file, grid.GetText(c, r), r == rows && c == cols);
}

void ReadTxt_HJN(ClsTextFile &file, const QString & /*version*/, HijunTable &table, HijunTableKey &key) {
    key.gszHjnYoutoKuiki = next(file);
    key.gszHjnHijunName = next(file);
    key.gszHjnJoken = next(file);
    key.gszHjnKomokuName = KenpeiNormalize(next(file));
    key.gdHjnYoutoKuikiNo = nextNumber(file);
    key.gdHjnYoutoNo = nextNumber(file);
    table.SetInputKey(key);

    table.SelectOption(HijunTable::Option2, static_cast<int>(nextNumber(file)));
    table.SelectOption(HijunTable::Option3, static_cast<int>(nextNumber(file)));
    const int rounding = static_cast<int>(nextNumber(file));
    table.SelectOption(HijunTable::Option4, rounding == 0 ? 5 : rounding);

    nextNumber(file); // 見出最大行数: the same as the next one
    const int rows = std::max(0, static_cast<int>(nextNumber(file)));
    const int cols = std::max(0, static_cast<int>(nextNumber(file)));
    GridModel &grid = table.SS1();
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const QString item = next(file);
            // Cells beyond the grid are read past and dropped.
            if (r > HijunTable::kRows || c > HijunTable::kCols)
                continue;
            grid.SetText(c, r, c == 1 ? item : CStr(Val(item)));
        }
    }
    ApplyHjnOptionStyle(table, HijunTable::Option2, table.Option(HijunTable::Option2));
    for (int r = 1; r <= std::min(rows, HijunTable::kCols - 2); ++r)
        grid.SetText(r + 2, 0, grid.GetText(1, r));
}

QString YouinTextRowGroup(int kind, int row) {
    std::span<const GroupRange> groups = kind == 1   ? std::span<const GroupRange>(kGroups1)
                                         : kind == 2 ? std::span<const GroupRange>(kGroups2)
                                                     : std::span<const GroupRange>(kGroups34);
    for (const GroupRange &g : groups)
        if (row >= g.from && row <= g.to)
            return U(g.group);
    return QString();
}

bool CheckTxt_YOU(const YouinItemSet &set, UncarriedTexts &uncarried) {
    const YouinKind &k = set.Kind();
    const QString where = set.youtoKuiki + u' ' + set.shoshikiName;
    const qsizetype before = uncarried.size();
    const auto check = [&](const QString &item, const QString &text) {
        uncarried.checkTextFileItem(where, item, text);
    };
    check(U("用途区域"), set.youtoKuiki);
    check(U("書式名"), set.shoshikiName);
    if (k.hasStyleName)
        check(U("様式種類"), set.styleNameInput);
    const RowCells cells = rowCells(k.kind);
    for (int r = 1; r <= k.rows; ++r)
        if (!YouinTextRowGroup(k.kind, r).isEmpty())
            for (int c = cells.first; c <= cells.last; ++c)
                check(cellItem(r, c), set.Cell(c, r));
    return uncarried.size() == before;
}

void WriteTxt_YOU(ClsTextFile &file, const YouinItemSet &set) {
    const YouinKind &k = set.Kind();
    writeText(file, set.youtoKuiki, false);
    writeText(file, set.shoshikiName, false);
    if (k.hasStyleName)
        writeText(file, set.styleNameInput, false);
    writeNumber(file, set.youtoKuikiNoInput, false);
    writeWhole(file, k.rows, true);
    const RowCells cells = rowCells(k.kind);
    for (int r = 1; r <= k.rows; ++r) {
        const QString group = YouinTextRowGroup(k.kind, r);
        writeText(file, group, false);
        for (int c = cells.first; c <= cells.last; ++c)
            writeText(file, group.isEmpty() ? QString() : set.Cell(c, r), c == cells.last);
    }
}

void ReadTxt_YOU(ClsTextFile &file, const QString &version, YouinItemSet &set) {
    const YouinKind &k = set.Kind();
    set.youtoKuikiInput = set.youtoKuiki = next(file);
    set.shoshikiNameInput = set.shoshikiName = next(file);
    if (k.hasStyleName)
        set.styleNameInput = next(file);
    set.youtoKuikiNoInput = set.youtoKuikiNo = nextNumber(file);
    const int rows = static_cast<int>(nextNumber(file));

    const bool currentLayout =
        k.kind <= 2 || (k.kind == 3 && atOrAfter(version, "H21")) || (k.kind == 4 && atOrAfter(version, "H30"));
    const RowCells cells = rowCells(k.kind);
    for (int r = 1; r <= rows; ++r) {
        const bool carries = !next(file).isEmpty();
        QStringList values;
        for (int c = cells.first; c <= cells.last; ++c)
            values << next(file);
        if (!carries)
            continue;
        const int target = currentLayout ? r : MapFactorRowNo(r, 1);
        // Rows the old layout has no place for, and rows below the grid, are dropped.
        if (target < 1 || target > k.rows)
            continue;
        for (int c = cells.first; c <= cells.last; ++c) {
            QString value = values[c - cells.first];
            if (k.kind == 4 || (k.kind == 1 && c == 2))
                value = KenpeiNormalize(value);
            set.SetCell(c, target, value);
        }
        if (k.kind >= 3 && version == u"H11" && target == 73)
            set.SetCell(1, target, U("【その他条件】"));
    }
}

} // namespace doza
