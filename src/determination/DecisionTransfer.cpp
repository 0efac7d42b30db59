/*
 * Stores a lot's decided prices in its main-table row of SI_09.MDB and then in its price summary,
 * both under one LotTransaction that is committed last. SI_09.MDB is created through the callback
 * when the transaction asks for it.
 */
#include "determination/DecisionTransfer.h"

#include "common/Context.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "platform/db/Recordset.h"
#include "storage/DeterminationDbs.h"

namespace doza {

bool PutDecisionPrices(const QString &screen, LotKey key, double areaDifference, double standard, double total,
                       double appraised) {
    LotTransaction save;
    Database *db = save.Open(LotFilePath(QStringLiteral("SI_09.MDB")), [](const QString &path) {
        Database created;
        CreateDb_SI_09(workFile().glFileNo, path, created);
    });
    if (!db)
        return false;
    Recordset rs = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    // A row already there keeps its entered flag and its texts, since the three prices are all
    // that is overwritten; a new row first gets its key, the flag 0 and four empty texts.
    if (SeekLot(rs, key)) {
        rs.Edit();
    } else {
        rs.AddNew();
        WriteLotKey(rs, key);
        rs.SetValue(QStringLiteral("入力済"), 0.0);
        for (const char16_t *field : {u"標準価格文章", u"鑑定価格文章", u"個性率文章", u"市場の特性"})
            rs.SetValue(QString::fromUtf16(field), QString());
    }
    rs.SetValue(QStringLiteral("標準価格"), standard);
    rs.SetValue(QStringLiteral("総額"), total);
    rs.SetValue(QStringLiteral("鑑定価格"), appraised);
    rs.Update();
    rs.Close();
    UpdateLotSummary(screen, key, areaDifference, standard, appraised, total);
    return save.Commit();
}

} // namespace doza
