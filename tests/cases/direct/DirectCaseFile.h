#pragma once
// The direct approach's case database as the screens' tests fill and read it: made the first time a case is
// stored, and the appraiser a stored case holds.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "cases/CaseCardStore.h"
#include "cases/DirectCard.h"
#include "common/DbOpener.h"
#include "platform/db/Database.h"
#include "storage/IncomeCaseDbs.h"

namespace doza::test {

inline void MakeDirectCaseDbOnce(const QString &path) {
    if (QFile::exists(path))
        return;
    QDir().mkpath(QFileInfo(path).path());
    Database db;
    Create_ShuekiDB(QStringLiteral("SI_S01"), path, db);
}

// Empty where the case is not stored.
inline QString StoredDirectAppraiser(const QString &path, const CaseKey &key) {
    CardBuffer card;
    WithOpenDatabase(path, [&](Database &db) {
        if (CaseExists(db, DirectCardKind(), key))
            ReadCaseCard(db, DirectCardKind(), key, card);
    });
    return card.text("ImT_S01_1", 3);
}

} // namespace doza::test
