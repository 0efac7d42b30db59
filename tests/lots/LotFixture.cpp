/*
 * Writes the register and the lot tree's parent and child rows for tests; a child's row carries
 * its parent's key.
 */
#include "lots/LotFixture.h"

#include "storage/LotTreeDbs.h"
#include "storage/RegisterDb.h"

namespace doza::test {

void LotFixture::CreateRegister(long fileNo, const QString &path, Database &db) {
    CreateDb_H(fileNo, path, db, RegisterDbFileName(7), true);
}

void LotFixture::addParent(const LotKey &key, double position) {
    put("SI_04.MDB", CreateDb_SI_04, key, {{"親", 1}, {"位置", position}});
}

void LotFixture::addChild(const LotKey &key, const LotKey &parent, double position) {
    QVariantMap values{{"親", 0}, {"位置", position}};
    const QVariantList parts = parent.Values();
    // Field names and key parts are paired by position, so ParentKeyFields() and LotKey::Values()
    // must keep the same order.
    for (int i = 0; i < parts.size(); ++i)
        values.insert(ParentKeyFields()[i], parts[i]);
    put("SI_04.MDB", CreateDb_SI_04, key, values);
}

} // namespace doza::test
