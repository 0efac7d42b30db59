/*
 * Looks up percentage differences in the comparison tables for rows of the standardization grid.
 * The database is opened once around the row loop, each row is packed into one item, and the
 * single-item lookup's answer goes back into the same row.
 */
#include "cases/calc/HijunDifference.h"

#include "factors/ComparisonTable.h"
#include "common/DbOpener.h"
#include "factors/FactorLookup.h"
#include "grid/GridModel.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"

namespace doza {

double HijunKakusa(Database &hjn, const HijunItem &item) {
    // The standard lot's content gives the matrix row, the case's the column.
    const FactorQuery q{{item.youtoKuiki, item.tableName, item.condition, item.itemName},
                        item.method,
                        SideOf(item.reference),
                        SideOf(item.subject)};
    return TableRate(hjn, q, ParseHijunMethod(item.method));
}

void Keisan_HijunKakusa(GridModel &grid, const QString &youtoKuiki, const QString &tableName, std::optional<int> row) {
    // Without a row the loop starts at 3 and does nothing on a grid with fewer rows.
    const int first = row ? *row : 3;
    const int last = row ? *row : grid.MaxRows();
    WithOpenDatabase(ComparisonTablePath(), [&](Database &db) {
        for (int r = first; r <= last; ++r) {
            const HijunItem item{youtoKuiki,
                                 tableName,
                                 grid.GetText(1, r),
                                 RTrimBlanks(grid.GetText(2, r)),
                                 RTrimBlanks(grid.GetText(8, r)),
                                 RTrimBlanks(grid.GetText(4, r)),
                                 RTrimBlanks(grid.GetText(5, r))};
            // Reset for each row, so a failed lookup writes 0 and not the previous row's figure.
            double difference = 0;
            try {
                difference = HijunKakusa(db, item);
            } catch (const DbError &) {
                // A table that cannot be read gives no difference, as a missing one does.
            }
            // Fifteen significant digits drop binary noise: 0.1 + 0.2 is written as 0.3.
            grid.SetText(7, r, QString::number(difference, 'g', 15));
        }
    });
}

} // namespace doza
