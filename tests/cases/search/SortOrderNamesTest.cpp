#include <gtest/gtest.h>

#include "cases/search/SortOrderNames.h"

using namespace doza;

TEST(SortOrderNamesTest, OldNamesTakeTheKindsWording) {
    const struct {
        const char *name, *kind, *expected;
    } cases[] = {
        {"管理番号順", "基準地", "公基準地番号順"},
        {"管理番号（整理番号）順", "基準地", "公基準地番号順"},
        {"管理番号（整理番号）降順", "公示地", "公基準地番号降順"},
        {"管理番号の番号のみ順", "公示地", "管理番号の番号のみ順"},
        {"管理番号降順", "取引宅地", "管理番号（整理番号）降順"},
        {"管理番号順", "賃貸", "管理番号（整理番号）順"},
        {"管理番号の番号のみ順", "造成", "管理番号（整理番号）の番号のみ順"},
        {"管理番号（整理番号）順", "賃貸", "管理番号（整理番号）順"},
        {"事例番号順", "賃貸", "事例番号順"},
        {"管理番号順 ", "賃貸", "管理番号順 "}, // compared exactly
        {"", "取引宅地", ""},
        {"", "公示地", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SortOrderName_ForKind(QString::fromUtf8(c.name), QString::fromUtf8(c.kind)),
                  QString::fromUtf8(c.expected))
            << c.name << " / " << c.kind;
}
