#include "handover/report_text/ExportLotList.h"

#include <vector>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "handover/report_text/ExportRun.h"
#include "lots/LotKey.h"
#include "lots/LotNavigation.h"
#include "lots/LotOrder.h"
#include "lots/PriceSummary.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"

namespace doza {

ExportTitle ReadExportTitle() {
    ExportTitle t;
    TitleInfo info;
    if (!ReadTitleInfo(LotWorkFolder(), info))
        return t;
    t.priceEra = info.gszPriceEra;
    t.priceYear = info.gdPriceYear;
    t.shikuNo = info.gdShikuNo;
    t.shiku = info.gszCityName;
    t.appraiser = info.gszTantoShimei;
    return t;
}

namespace {

std::vector<LotTreeRow> listedRows(Database &db) {
    if (gtSettings().GroupEvaluation == 1) {
        // Parents in position order, each followed by its children; rows without an order code come first.
        std::vector<LotTreeRow> rows = ReadKeyedLotTree(db);
        SortKeyedTreeRows(rows);
        return rows;
    }
    std::vector<LotTreeRow> rows;
    for (const LotKey &key : TreeParents(db, false)) {
        LotTreeRow r;
        r.parent = true;
        r.key = key;
        rows.push_back(r);
    }
    return rows;
}

void fillRegisterColumns(GridModel &grid, int row, const Recordset &reg) {
    using namespace export_list;
    const auto num = [&](const QString &f) { return Nz_Num(reg.Value(f)); };
    const auto text = [&](const QString &f) { return Nz_Str(reg.Value(f)); };
    grid.SetText(kUseNo, row, GridNumberText(num(QStringLiteral("用途区分№"))));
    grid.SetText(kUse, row, text(QStringLiteral("用途区分")));
    grid.SetText(kLocation, row, text(QStringLiteral("所在地番")));
    grid.SetText(kArea, row, GridNumberText(num(LotAreaFieldName())));
    grid.SetText(kAbbrev, row, text(QStringLiteral("略称")));
    grid.SetText(kShikuNo, row, CStr(num(QStringLiteral("市区町村№"))));
    grid.SetText(kShiku, row, text(QStringLiteral("市区町村")));
    grid.SetText(kAppraiserNo, row, GridNumberText(num(QStringLiteral("担当鑑定士№"))));
    grid.SetText(kAppraiser, row, text(QStringLiteral("担当鑑定士")));
}

} // namespace

void FillExportLotList(GridModel &grid, double shikuNo, const QString &shiku) {
    using namespace export_list;
    if (grid.MaxCols() < kColumns)
        grid.SetMaxCols(kColumns);
    grid.SetMaxRows(0);
    std::vector<LotTreeRow> rows;
    if (!WithOpenDatabase(LotTreeDbPath(), [&](Database &db) { rows = listedRows(db); }))
        return;
    const bool tree = gtSettings().GroupEvaluation == 1;
    grid.SetMaxRows(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const LotTreeRow &r = rows[size_t(i)];
        const int row = i + 1;
        grid.SetText(kLotNo, row, r.key.lotNo);
        grid.SetText(kLotNo1, row, GridNumberText(r.key.lotNo1));
        grid.SetText(kLotNo2, row, GridNumberText(r.key.lotNo2));
        grid.SetText(kLabel, row, TreeLotLabel(r.key.lotNo, r.key.lotNo1, r.key.lotNo2));
        if (tree) {
            grid.SetText(kOrder, row, r.sortKey);
            if (!r.parent) {
                grid.SetText(kParentLotNo, row, r.parentKey.lotNo);
                grid.SetText(kParentLotNo1, row, GridNumberText(r.parentKey.lotNo1));
                grid.SetText(kParentLotNo2, row, GridNumberText(r.parentKey.lotNo2));
            }
        }
    }
    WithOpenDatabase(RegisterDbPath(shikuNo), [&](Database &db) {
        Recordset reg = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        for (int i = 0; i < int(rows.size()); ++i) {
            const LotKey &k = rows[size_t(i)].key;
            if (SeekLot(reg, LotKey{shikuNo, shiku, k.lotNo, k.lotNo1, k.lotNo2}))
                fillRegisterColumns(grid, i + 1, reg);
        }
        reg.Close();
    });
    if (grid.MaxRows() > 0)
        grid.SetLock(GridBlock(kLotNo, kGridAll, grid.MaxCols(), kGridAll), true);
    grid.SetActiveCell(kTick, 1);
}

QString ExportEmptyListHint() {
    return QStringLiteral(
        "評価宅地設定(親子）に主たる標準宅地が設定されていないため、出力できる標準宅地がありません。\r\n"
        "[評価書作成]-[標準宅地登録]で登録した標準宅地を、[評価宅地設定(親子）]で主たる標準宅地に設定してください。");
}

} // namespace doza
