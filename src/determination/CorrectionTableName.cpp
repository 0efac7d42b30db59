#include "determination/CorrectionTableName.h"

#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "platform/db/Database.h"

namespace doza {

void Hosei_SaveHijunName(const LotKey &lot, const QString &name) {
    if (lot.IsEmpty())
        return;
    LotTransaction scope;
    LotKey key = lot;
    // The row with only its key when missing; then the name.
    UpdateLotSummary(QStringLiteral("SI_HOSEI"), key, 0);
    Database *db = scope.Open(LotFilePath(QStringLiteral("SI_00.MDB")));
    if (!db)
        return;
    QVariantList params{name};
    params.append(key.Values());
    db->Execute(QStringLiteral("UPDATE 主テーブル SET 採用比準表名 = ? WHERE ") + LotKeyWhere(), params);
    scope.Commit();
}

} // namespace doza
