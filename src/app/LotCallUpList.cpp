/*
 * Collects the parent lots through TreeParents, then completes the same rows with prices from the
 * summary table. The lot order is settled in the first step; the second only fills rows in place
 * and neither adds nor drops one.
 */
#include "app/LotCallUpList.h"

#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "lots/LotOrder.h"
#include "platform/fs/FsPath.h"
#include "storage/FolderSettings.h"

namespace doza {

// The position of a name here is its index in LotCallUpRow::prices, so reordering the names moves
// the prices to other columns.
const std::array<const char *, 8> &LotCallUpPriceFields() {
    static const std::array<const char *, 8> fields = {"比準価格", "収益価格", "積算価格", "公示価格",
                                                       "基準価格", "標準価格", "鑑定価格", "総額"};
    return fields;
}

std::vector<LotCallUpRow> LoadLotCallUpRows(bool parentsWithPlacedChildren) {
    std::vector<LotCallUpRow> rows;
    const QString lots = ResolvePath(WorkFolderPath() + QStringLiteral("SI_04.mdb"));
    if (!FileExists(lots))
        return rows;
    WithOpenDatabase(lots, [&](Database &db) {
        for (const LotKey &key : TreeParents(db, parentsWithPlacedChildren)) {
            LotCallUpRow row;
            row.lotNo = key.lotNo;
            row.lotNo1 = key.lotNo1;
            row.lotNo2 = key.lotNo2;
            rows.push_back(row);
        }
    });

    const QString summary = ResolvePath(WorkFolderPath() + QStringLiteral("SI_00.MDB"));
    const TitleInfo &title = titleInfo();
    WithOpenDatabase(summary, [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        // Seek searches the index chosen here, so this has to come before the loop.
        rs.SetIndex(QStringLiteral("IDX1"));
        for (LotCallUpRow &row : rows) {
            rs.Seek(QStringLiteral("="), title.gdShikuNo, title.gszCityName, row.lotNo, row.lotNo1, row.lotNo2);
            if (rs.NoMatch())
                continue;
            // Set on a match even when the price fields are null, which tells an unpriced summary
            // row from a missing one.
            row.hasPrices = true;
            for (size_t i = 0; i < row.prices.size(); ++i)
                row.prices[i] = Nz_Num(rs.Value(QString::fromUtf8(LotCallUpPriceFields()[i])));
        }
        rs.Close();
    });
    return rows;
}

} // namespace doza
