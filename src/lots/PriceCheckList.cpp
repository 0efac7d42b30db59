/*
 * Lists the lots of the lot tree with values looked up by lot key in the register and
 * price-summary tables. BuildReviewList checks for the needed files, then runs Fill inside
 * RunInLotTransaction, where the three databases are opened and a grid row is added for each lot.
 * If that run fails, the grid is emptied so that no partial list remains.
 */
#include "lots/PriceCheckList.h"

#include "common/RecordHelpers.h"
#include "grid/GridModel.h"
#include "lots/LotListWalk.h"
#include "lots/LotTransaction.h"
#include "platform/db/Recordset.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

using namespace price_check;

constexpr int kStyleRur = 2; // "H21rur様式"

bool Fill(GridModel &grid, ListFill &fill, LotTransaction &files) {
    Database *lotTreeDb = files.Open(ListFilePath(ListFile::LotTree));
    Database *registerDb = files.Open(ListFilePath(ListFile::Register));
    Database *summaryDb = files.Open(ListFilePath(ListFile::PriceSummary));
    if (!lotTreeDb || !registerDb || !summaryDb)
        return false; // the opener has told the user

    const SettingsRecord &s = gtSettings();
    // Either condition alone is enough to take the area from 対象規模 instead of 地積.
    const bool areaAsScale = s.PrintStyleNo == kStyleRur || s.ValuationAreaChoice == 1;
    const QString main = QStringLiteral("主テーブル");
    Recordset reg = registerDb->OpenRecordset(main, RecordsetType::Table);
    Recordset summary = summaryDb->OpenRecordset(main, RecordsetType::Table);
    reg.SetIndex(QStringLiteral("IDX1"));
    summary.SetIndex(QStringLiteral("IDX1"));
    const QString area = areaAsScale ? QStringLiteral("対象規模") : QStringLiteral("地積");
    auto num = [](const Recordset &rs, const char *field) {
        return ListNumber(Nz_Num(rs.Value(QString::fromUtf8(field))));
    };

    // This list has no number-key column, hence the 0 in the last place.
    const LotTreeColumns treeCols{Kubun, LotNo, LotNo1, LotNo2, OrderKey, 0};
    for (const LotTreeEntry &lot : ListLotTree(*lotTreeDb)) {
        // Added before the lookups, so a lot without a register or summary record is still listed,
        // just without those values.
        const int row = fill.AddRow();
        WriteLotTreeColumns(grid, row, lot, treeCols, false);
        const QVariantList key = lot.key.Values();
        reg.Seek(QStringLiteral("="), key);
        if (!reg.NoMatch()) {
            grid.SetText(UseKind, row, Nz_Str(reg.Value(QStringLiteral("用途区分"))));
            grid.SetText(Area, row, ListNumber(Nz_Num(reg.Value(area))));
        }
        summary.Seek(QStringLiteral("="), key);
        if (!summary.NoMatch()) {
            grid.SetText(StandardPrice, row, num(summary, "標準価格"));
            grid.SetText(Individuality, row, num(summary, "個性率"));
            grid.SetText(UnitPrice, row, num(summary, "鑑定価格"));
            grid.SetText(Total, row, num(summary, "総額"));
            // The area difference is shown for lots that are not parents; a parent's cell is not
            // written.
            if (!lot.parent)
                grid.SetText(AreaDifference, row, num(summary, "地域格差"));
        }
    }
    return true;
}

} // namespace

bool BuildReviewList(GridModel &grid) {
    ListFill fill(grid, Count);
    if (!RequireListFiles({ListFile::LotTree, ListFile::Register, ListFile::PriceSummary}))
        return false;
    // Each file opened once; nothing is written.
    if (RunInLotTransaction([&](LotTransaction &files) { return Fill(grid, fill, files); }))
        return true;
    // Fill may have stopped after some rows were added.
    grid.SetMaxRows(0);
    return false;
}

} // namespace doza
