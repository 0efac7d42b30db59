#pragma once
// The work-file list of a merge test's data folder: the rows named hold a work file, as a merge target needs.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <initializer_list>

#include "common/Context.h"
#include "common/Paths.h"
#include "platform/db/Database.h"
#include "shell/WorkFileCatalogue.h"
#include "storage/CatalogueDbs.h"

namespace doza::test {

inline void ListWorkFiles(std::initializer_list<long> rows) {
    const QString file = AddBackslash(folders().gszDataPath) + QStringLiteral("SI_FILE.MDB");
    if (!QFile::exists(file)) {
        QDir().mkpath(folders().gszDataPath);
        Database db;
        CreateDb_SI_FILE(QStringLiteral("si_file"), file, db);
    }
    for (long n : rows) {
        CatalogueRow row;
        row.era = QStringLiteral("令和");
        row.year = 7;
        row.title = QStringLiteral("作業ファイル%1").arg(n);
        ASSERT_TRUE(WriteCatalogueRow(n, row));
    }
}

} // namespace doza::test
