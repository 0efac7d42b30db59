/*
 * Links the sort dialog to the grid: the saved keys are read from the ini file, the dialog changes
 * them, and on OK they are written back and applied to the rows. The keys hold item names, and
 * KeyChangeSortColumn turns a name into a column only when the grid is sorted.
 */
#include "cases/renumber/KeyChangeSort.h"

#include "cases/renumber/KeyChangeKinds.h"
#include "common/Paths.h"
#include "grid/GridModel.h"
#include "platform/instance/ProgramFolder.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("KAN_JireiKeyChange");

struct SortItem {
    const char16_t *name;
    int col;
};
// Because names are saved, a renamed item no longer matches an older saved choice and gives column
// 0. 区域区分 sorts by the code in column 14, not by the text in column 15.
constexpr SortItem kItems[] = {
    {u"管理番号", KeyCol::CurKey1},         {u"管理番号の番号", KeyCol::CurKey2},   {u"事例番号", KeyCol::CurCase},
    {u"事例番号の番号", KeyCol::CurCaseNo}, {u"市区町村コード", KeyCol::Municipal}, {u"所在及び地番", KeyCol::Location},
    {u"区域区分", KeyCol::AreaCode},        {u"評価員番号", KeyCol::AppraiserNo},   {u"所在地番カナ", KeyCol::Kana},
};

} // namespace

QStringList KeyChangeSortItems() {
    QStringList items;
    for (const SortItem &i : kItems)
        items << QString::fromUtf16(i.name);
    return items;
}

int KeyChangeSortColumn(const QString &item) {
    for (const SortItem &i : kItems)
        if (item == QStringView(i.name))
            return i.col;
    return 0;
}

QString KeyChangeSortIniFile() {
    return AddBackslash(AppPath()) + QStringLiteral("QvSystem.ini");
}

bool KeyChangeNarabikae(GridModel &grid, const KeyChangeSortDialog &dialog) {
    std::vector<SortKeyName> keys = ReadSortKeys(KeyChangeSortIniFile(), kFormName);
    if (!dialog || !dialog(KeyChangeSortItems(), keys))
        return false;
    WriteSortKeys(KeyChangeSortIniFile(), kFormName, keys);
    // The choice is saved even when the grid is empty; only the sort needs rows.
    if (grid.MaxRows() > 0)
        SortRowsByKeyNames(grid, 1, grid.MaxRows(), keys, KeyChangeSortColumn);
    return true;
}

} // namespace doza
