/*
 * Checks that the lookups for a grid row's condition group give its full name, number and short
 * name, and empty strings for rows outside the groups.
 */
#include <gtest/gtest.h>

#include "factors/FactorGridRows.h"

using namespace doza;

TEST(FactorGridRows, GroupsEndAtTheirHeadingRows) {
    struct Case {
        int row;
        const char *name;
        const char *number;
        const char *shortName;
    };
    // Groups are probed at their first and last rows, such as 4 and 18, and the rows beside them,
    // such as 19, must give three empty strings.
    for (const Case c :
         {Case{1, "", "", ""}, Case{2, "", "", ""}, Case{3, "", "", ""}, Case{4, "街路条件", "1", "街路"},
          Case{18, "街路条件", "1", "街路"}, Case{19, "", "", ""}, Case{20, "交通条件", "2", "交通接近"},
          Case{35, "交通条件", "2", "交通接近"}, Case{36, "", "", ""}, Case{37, "環境条件", "3", "環境"},
          Case{54, "環境条件", "3", "環境"}, Case{55, "", "", ""}, Case{56, "行政条件", "4", "行政"},
          Case{72, "行政条件", "4", "行政"}, Case{73, "", "", ""}, Case{74, "その他条件", "0", "他"},
          Case{83, "その他条件", "0", "他"}, Case{84, "", "", ""}}) {
        EXPECT_EQ(Get_JokenName(c.row), QString::fromUtf8(c.name)) << c.row;
        EXPECT_EQ(Get_JokenNo(c.row), QString::fromUtf8(c.number)) << c.row;
        EXPECT_EQ(Get_JokenShortName(c.row), QString::fromUtf8(c.shortName)) << c.row;
    }
}
