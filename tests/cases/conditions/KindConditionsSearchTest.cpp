// Conditions typed into a kind's grid, kept in "Vovov.ini", restored into a new grid: the kind's search finds
// the cases by the restored grid, so the rows stand where the searches read them.
#include <gtest/gtest.h>

#include "cases/conditions/ConditionRows.h"
#include "cases/search/CaseDbFixture.h"
#include "cases/search/KindSearches.h"
#include "grid/GridModel.h"
#include "storage/DevelopmentCaseDb.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/RentalCaseDb.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace kind_conditions_search_test {

using Cells = std::initializer_list<std::tuple<int, int, const char *>>;

// Each test fills a case database, then checks which cases a search lists when its conditions have
// been through the ini file.
class KindConditionsSearchTest : public test::CaseDbFixture {
protected:
    // Types the cells, saves, restores into a fresh grid and runs the search over it; the keys listed.
    QStringList roundTrip(const char *kind, Cells cells, void (*search)(const GridModel &, GridModel &),
                          void (*layout)(GridModel &)) {
        // The result is dereferenced unchecked, so `kind` must be a name that the kind table
        // holds.
        const ConditionKind &k = *ConditionKindByName(U(kind));
        {
            // The typed grid lives only in this block. What the search reads later can therefore
            // come only from what SaveConditions stored, not from the typed cells.
            GridModel typed;
            LayOutKindGrid(typed, k);
            for (const auto &[c, r, text] : cells)
                typed.SetText(c, r, U(text));
            SaveConditions(typed, k);
        }
        GridModel restored;
        LayOutKindGrid(restored, k);
        RestoreConditions(restored, k, 0);
        GridModel list;
        // The list gets its layout before the search fills it.
        layout(list);
        search(restored, list);
        QStringList keys;
        // Row 0 is skipped as the heading. A key joins columns 2 and 3, so "A" and 1 become "A1".
        // Keys keep the list's order, which the comparison also checks.
        for (int row = 1; row <= list.MaxRows(); ++row)
            keys << list.GetText(2, row) + list.GetText(3, row);
        return keys;
    }
};

TEST_F(KindConditionsSearchTest, DirectSiteClassAndNumbers) {
    makeDb(U("直接法"), U("S01.MDB"), [](const QString &p) {
        Database db;
        Create_ShuekiDB(QStringLiteral("SI_S01"), p, db);
    });
    // Both A cases differ only in the last number, 12 against 13. The B case has another site
    // class and the municipality code 205 in place of 101.
    addCase(U("A"), 1, {{"宅地区分", 1}, {"宅地番号", U("T-1")}}, {{1, 2, 13}, {1, 3, 101}, {1, 4, 5}, {1, 5, 12}});
    addCase(U("A"), 2, {{"宅地区分", 1}, {"宅地番号", U("T-1")}}, {{1, 2, 13}, {1, 3, 101}, {1, 4, 5}, {1, 5, 13}});
    addCase(U("B"), 1, {{"宅地区分", 2}, {"宅地番号", U("T-1")}}, {{1, 2, 13}, {1, 3, 205}, {1, 4, 5}, {1, 5, 12}});
    // The search receives only two grids and no database handle, so the fixture's own connection
    // is closed first.
    closeDb();
    // "T-*" matches the T-1 of all three cases. The number 12 then drops the second A case, which
    // has 13, and the class 標準地 drops B, stored with 宅地区分 2. Only A1 is left.
    EXPECT_EQ(roundTrip("直接法", {{2, 5, "標準地"}, {2, 6, "T-*"}, {3, 6, "5"}, {5, 6, "12"}}, Jirei_Search_S01,
                        Jirei_Layout_S01),
              QStringList{U("A1")});
    // A code typed in column 3 with column 2 empty must still count after the restore. Only B
    // holds 205.
    EXPECT_EQ(roundTrip("直接法", {{3, 3, "205"}}, Jirei_Search_S01, Jirei_Layout_S01), QStringList{U("B1")});
}

TEST_F(KindConditionsSearchTest, RentalFloorsAndHiddenWidth) {
    makeDb(U("賃貸"), U("S05.MDB"), [](const QString &p) {
        Database db;
        Create_ChintaiDB(QStringLiteral("SI_S05"), 0, p, db);
    });
    // The last triple is what the hidden row 28 is tested on: 6 here and 2 in the next case. B
    // also has 6, but its floor is 地下.
    addCase(U("A"), 1, {{"階層１", U("地上")}, {"階層２", U("地上")}}, {{1, 2, 13}, {1, 8, 3}, {1, 9, 5}, {2, 8, 6}});
    addCase(U("A"), 2, {{"階層１", U("地上")}, {"階層２", U("地上")}}, {{1, 2, 13}, {1, 8, 3}, {1, 9, 5}, {2, 8, 2}});
    addCase(U("B"), 1, {{"階層１", U("地下")}}, {{1, 2, 13}, {1, 8, 1}, {2, 8, 6}});
    closeDb();
    // The 5 in column 2 of row 28 is a lower bound: A1 passes with 6 and the second A case fails
    // with 2. B drops out on the floors, which ask for 地上 3 to 地上 5. A hidden row thus still
    // narrows the search.
    EXPECT_EQ(roundTrip("賃貸", {{2, 11, "地上"}, {3, 11, "3"}, {5, 11, "地上"}, {6, 11, "5"}, {2, 28, "5"}},
                        Jirei_Search_S05, Jirei_Layout_S05),
              QStringList{U("A1")});
}

TEST_F(KindConditionsSearchTest, DevelopmentRawPriceAndPublicFlag) {
    makeDb(U("造成"), U("Z01.MDB"), [](const QString &p) {
        Database db;
        Create_ZouseiDB(U("SI_Z01"), 0, p, db);
    });
    addCase(U("A"), 1, {{"事例区分公開", 9}}, {{1, 2, 27}, {5, 0, 40000}});
    addCase(U("A"), 2, {{"事例区分公開", 9}}, {{1, 2, 27}, {5, 0, 60000}});
    addCase(U("B"), 1, {{"事例区分公開", 0}}, {{1, 2, 27}, {5, 0, 40000}});
    closeDb();
    // Column 4 holds the upper bound, so 40000 passes 50000 and 60000 does not. 非公開 selects the
    // cases stored with 9 in 事例区分公開, which drops B although its price fits.
    EXPECT_EQ(roundTrip("造成", {{4, 14, "50000"}, {2, 8, "非公開"}}, Jirei_Search_Z01, Jirei_Layout_Z01),
              QStringList{U("A1")});
}

} // namespace kind_conditions_search_test
