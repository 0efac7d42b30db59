#pragma once
// The per-lot files the report and large-factory lists join (sales comparison, income, cost, decision and
// individuality rate), made in the test's work folder without rows.
#include <utility>

#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/SalesComparisonDb.h"

namespace doza::test {

inline void CreateEmptyApproachFiles() {
    using Create = void (*)(long, const QString &, Database &);
    const std::pair<const char *, Create> files[] = {{"SI_05.mdb", CreateDb_SI_05}, {"SI_06.mdb", CreateDb_SI_06},
                                                     {"SI_07.mdb", CreateDb_SI_07}, {"SI_09.mdb", CreateDb_SI_09},
                                                     {"SI_12.mdb", CreateDb_SI_12}};
    for (const auto &[file, create] : files) {
        Database db;
        create(1, LotFilePath(file), db);
    }
}

} // namespace doza::test
