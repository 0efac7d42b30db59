// The heading lists of the condition cells of the factor grids: each factor row's value cells offer the
// headings of the row's comparison table, so that a typed condition is one the table can look up.
#include <QSet>

#include "factors/FactorGridRows.h"
#include "factors/FactorItemArrays.h"
#include "factors/FactorLookups.h"
#include "factors/ComparisonTable.h"
#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "approach/FactorRows.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

constexpr long kWhite = 0xFFFFFFL;

QString InWorkFolder(const QString &file) {
    return ResolvePath(AddBackslash(workFile().gszWorkPath) + file);
}

QString HjnTableName() {
    const QString name = gtSettings().AdoptedTableName;
    return name.isEmpty() ? QStringLiteral("2027標準") : name;
}

// The items of the factor-item set (用途区域, 書式名) in the named column, read once per operation.
QSet<QString> SetItems(Database &db, const QString &column, const QString &youtoKuiki) {
    QSet<QString> items;
    Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT [%1] FROM サブテーブル1 WHERE 用途区域 = ? AND 書式名 = ?").arg(column),
                         RecordsetType::Snapshot, {youtoKuiki, gtSettings().AdoptedTableName});
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // The arrays hold the commercial-district item under the style's name; either stored form matches it.
        const QString item = Nz_Str(rs.Value(0));
        items.insert(item);
        items.insert(ChiikiShubetsuOfStyle(item));
    }
    rs.Close();
    return items;
}

// The number of heading rows a table offers (0 for a numeric-range table or one that is not there) and its
// list: each non-empty title of those rows followed by a tab.
struct Headings {
    int rows = 0;
    QString list;
};
Headings HeadingList(Database &hjn, const QString &youtoKuiki, const QString &condition, const QString &item) {
    const HijunTableKey key{youtoKuiki, HjnTableName(), condition, item};
    const std::optional<HijunTableHeader> header = ReadHijunHeader(hjn, key);
    Headings h;
    if (!header || header->category == 2 || header->headingRows <= 0)
        return h;
    h.rows = header->headingRows;
    for (const HijunHeading &heading : ReadHijunHeadings(hjn, key, h.rows))
        if (!heading.title.isEmpty())
            h.list += heading.title + QLatin1Char('\t');
    return h;
}

void MakeComboCell(GridModel &grid, const GridBlock &cell, const QString &list) {
    grid.SetCellType(cell, kCellTypeComboBox);
    grid.SetTypeComboBoxList(cell, list);
    grid.SetTypeComboBoxEditable(cell, true);
}

// A cell without a list: a single-line edit cell of the given length.
void MakePlainEditCell(GridModel &grid, const GridBlock &cell, int maxLen) {
    grid.SetCellType(cell, kCellTypeEdit);
    grid.SetTypeHAlign(cell, 0);
    grid.SetTypeEditCharCase(cell, 1);
    grid.SetTypeEditMultiLine(cell, false);
    grid.SetTypeMaxEditLen(cell, maxLen);
}

bool IsLotConditionItem(const QString &item) {
    return item == u"形状" || item == u"高低差" || item == u"接面関係" || item == u"画地その他";
}

// Shared by the SI_11 and SI_12 grids: the set's items by 要因項目, the headings of each row's table.
void SetFactorSetLists(GridModel &grid, const QString &youtoKuiki, const QString &youFile, int firstRow, int lastRow,
                       const std::function<QString(int)> &conditionOf, const std::vector<int> &cols, int maxLen) {
    const QString youPath = InWorkFolder(youFile);
    if (!FileExists(youPath))
        return;
    const QString hjnPath = ComparisonTablePath();
    if (!FileExists(hjnPath)) {
        MsgBox(QStringLiteral("対象のファイルが存在しません！"), vbOKOnly | vbExclamation);
        return;
    }
    QSet<QString> items;
    WithOpenDatabase(youPath, [&](Database &db) { items = SetItems(db, QStringLiteral("要因項目"), youtoKuiki); });
    WithOpenDatabase(hjnPath, [&](Database &hjn) {
        for (int r = firstRow; r <= lastRow; ++r) {
            const QString condition = conditionOf(r);
            if (condition.isEmpty())
                continue;
            const QString item = grid.GetText(2, r);
            if (!items.contains(item))
                continue;
            const Headings h = HeadingList(hjn, youtoKuiki, condition, item);
            for (int c : cols) {
                if (h.rows == 0)
                    MakePlainEditCell(grid, GridBlock(c, r), maxLen);
                else if (!h.list.isEmpty())
                    MakeComboCell(grid, GridBlock(c, r), h.list);
            }
        }
    });
}

} // namespace

void Set_Hosei_KakutiComboList(GridModel &grid, const QString &youtoKuiki, FactorGridForm form,
                               const PickListHooks &pickList) {
    const QString youPath = InWorkFolder(QStringLiteral("SI_YOU_4.MDB"));
    if (!FileExists(youPath))
        return;
    const QString hjnPath = ComparisonTablePath();
    if (!FileExists(hjnPath)) {
        MsgBox(QStringLiteral("対象のファイルが存在しません！"), vbOKOnly | vbExclamation);
        if (pickList.hide)
            pickList.hide();
        return;
    }
    QSet<QString> items;
    WithOpenDatabase(youPath, [&](Database &db) { items = SetItems(db, QStringLiteral("比準項目"), youtoKuiki); });

    const int valueCol = form == FactorGridForm::BulkInput ? 4 : 3;
    const FactorItemArrays &a = factorItems();
    grid.SetReDraw(false);
    WithOpenDatabase(hjnPath, [&](Database &hjn) {
        for (int r = 2; r <= grid.MaxRows(); ++r) {
            const QString item = grid.GetText(1, r);
            const QString condition = IsLotConditionItem(item) ? QStringLiteral("画地条件") : Get_JokenName(r);
            if (condition.isEmpty())
                continue;
            const QString factor = FactorItemArrays::At(a.gaszYouHikakuKomoku, r);
            if (!items.contains(factor))
                continue;
            if (pickList.clear)
                pickList.clear();
            const GridBlock cell(valueCol, r);
            const Headings h = HeadingList(hjn, youtoKuiki, condition, factor);
            if (h.rows == 0) {
                grid.SetTypeEditMultiLine(cell, false);
                grid.SetTypeMaxEditLen(cell, kCondMaxLen);
            } else if (!h.list.isEmpty()) {
                MakeComboCell(grid, cell, h.list);
            }
        }
    });
    if (form != FactorGridForm::BulkInput) {
        for (int row : kGroupRows)
            grid.SetForeColor(GridBlock(kGridAll, row), kWhite);
        const GridBlock source(3, 3, 3, grid.MaxRows());
        for (int c = 4; c <= grid.MaxCols(); c += 4)
            grid.CopyRange(source, c, 3);
    }
    grid.SetReDraw(true);
}

void Set_Hosei_KakutiComboList(ApproachScreen &screen, CorrectionScreen &hosei) {
    const QString youtoKuiki = ScreenUseDistrict(screen);
    PickListHooks hooks;
    if (screen.name != u"SI_ALL" && screen.name != u"SI_14")
        screen.controls.setVisible({QStringLiteral("List1"), 0}, false);
    hooks.hide = [&screen] { screen.controls.setVisible({QStringLiteral("List1"), 0}, false); };
    Set_Hosei_KakutiComboList(hosei.factor, youtoKuiki, FactorGridForm::Correction, hooks);
}

void Set_SI_12_ComboList(GridModel &grid, const QString &youtoKuiki) {
    SetFactorSetLists(
        grid, youtoKuiki, QStringLiteral("SI_YOU_2.MDB"), 5, grid.MaxRows() - 1,
        [](int) { return QStringLiteral("画地条件"); }, {5, 7}, 16);
}

void Set_SI_11_ComboList(GridModel &grid, const QString &youtoKuiki) {
    std::vector<int> cols;
    for (int c = 5; c <= grid.MaxCols(); c += 4)
        cols.push_back(c);
    SetFactorSetLists(
        grid, youtoKuiki, QStringLiteral("SI_YOU_1.MDB"), 10, 42,
        [](int r) -> QString {
            if (r >= 10 && r <= 15)
                return QStringLiteral("街路条件");
            if (r >= 17 && r <= 23)
                return QStringLiteral("交通条件");
            if (r >= 25 && r <= 34)
                return QStringLiteral("環境条件");
            if (r >= 36 && r <= 42)
                return QStringLiteral("行政条件");
            return QString();
        },
        cols, kCondMaxLen);
}

} // namespace doza
