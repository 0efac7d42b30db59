/*
 * Checks, at both edges of each group, which condition name and number a factor grid row belongs
 * to.
 */
#include <gtest/gtest.h>

#include "appraisal/FactorGridRows.h"

using namespace doza;

TEST(FactorGridRows, GroupsEndAtTheirHeadingRows) {
    struct Case {
        int row;
        const char *name;
        const char *number;
    };
    // Rows between groups give two empty strings; その他条件 has the number "0", which must not be
    // confused with having none.
    for (const Case c :
         {Case{3, "", ""}, Case{4, "街路条件", "1"}, Case{18, "街路条件", "1"}, Case{19, "", ""},
          Case{20, "交通条件", "2"}, Case{35, "交通条件", "2"}, Case{36, "", ""}, Case{37, "環境条件", "3"},
          Case{54, "環境条件", "3"}, Case{55, "", ""}, Case{56, "行政条件", "4"}, Case{72, "行政条件", "4"},
          Case{73, "", ""}, Case{74, "その他条件", "0"}, Case{83, "その他条件", "0"}, Case{84, "", ""}}) {
        EXPECT_EQ(Get_JokenName(c.row), QString::fromUtf8(c.name)) << c.row;
        EXPECT_EQ(Get_JokenNo(c.row), QString::fromUtf8(c.number)) << c.row;
    }
}
