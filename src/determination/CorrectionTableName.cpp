/*
 * Stores a lot's comparison-table name by first making sure its summary row exists and then
 * updating that row, with a single Commit at the end that a refused file or a database error never
 * reaches.
 */
#include "determination/CorrectionTableName.h"

#include "common/ErrorBox.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

namespace doza {

bool Hosei_SaveHijunName(const LotKey &lot, const QString &name) {
    if (lot.IsEmpty())
        return true;
    const QString path = LotFilePath(QStringLiteral("SI_00.MDB"));
    try {
        LotTransaction scope;
        LotKey key = lot;
        // The row with only its key when missing; then the name.
        UpdateLotSummary(QStringLiteral("SI_HOSEI"), key, 0);
        Database *db = scope.Open(path);
        if (!db)
            return false;
        // Values bind by position: the name to the SET placeholder, then the key values to those
        // of LotKeyWhere().
        QVariantList params{name};
        params.append(key.Values());
        db->Execute(QStringLiteral("UPDATE 主テーブル SET 採用比準表名 = ? WHERE ") + LotKeyWhere(), params);
        return scope.Commit();
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
        return false;
    }
}

} // namespace doza
