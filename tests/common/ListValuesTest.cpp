#include <QStringList>
#include <gtest/gtest.h>

#include "common/ListValues.h"

using namespace doza;

TEST(ListValues, BoundsTellAnEmptyArrayFromAOneElementArrayOnlyWithMinus1) {
    const std::vector<int> none;
    const std::vector<int> one{5};
    const std::vector<int> three{1, 2, 3};
    EXPECT_EQ(UBoundOrZero(none), 0);
    EXPECT_EQ(UBoundOrZero(one), 0);
    EXPECT_EQ(UBoundOrZero(three), 2);
    EXPECT_EQ(UBoundOrMinus1(none), -1);
    EXPECT_EQ(UBoundOrMinus1(one), 0);
    EXPECT_EQ(UBoundOrMinus1(three), 2);

    EXPECT_EQ(UBoundOrZero(QVariant()), 0);
    EXPECT_EQ(UBoundOrMinus1(QVariant()), -1);
    EXPECT_EQ(UBoundOrMinus1(QVariant(QVariantList{})), -1);
    EXPECT_EQ(UBoundOrMinus1(QVariant(QStringList{"a"})), 0);
    EXPECT_EQ(UBoundOrZero(QVariant(QStringList{"a", "b", "c"})), 2);
    // A variant that holds no array at all.
    EXPECT_EQ(UBoundOrMinus1(QVariant(QString("abc"))), -1);
    EXPECT_EQ(UBoundOrZero(QVariant(42)), 0);
}

TEST(ListValues, CollectionKeysAreTakenOnceAndAnyTextServes) {
    KeyedCollection c;
    EXPECT_TRUE(CollectionAddKey(c, 10, "123"));
    EXPECT_FALSE(CollectionAddKey(c, 20, "123"));
    EXPECT_EQ(CollectionGetKey(c, "123"), "10");
    EXPECT_TRUE(CollectionAddKey(c, 30, ""));
    EXPECT_EQ(CollectionGetKey(c, ""), "30");
    EXPECT_EQ(CollectionGetKey(c, "999"), "");
    // Keys match without regard to letter case, as the platform's collection does.
    EXPECT_TRUE(CollectionAddKey(c, 40, "abc"));
    EXPECT_FALSE(CollectionAddKey(c, 50, "ABC"));
    EXPECT_EQ(CollectionGetKey(c, "Abc"), "40");
    EXPECT_EQ(c.count(), 3);
}

TEST(ListValues, EqualsIgnoreCaseFoldsCaseButNotWidth) {
    const struct {
        const char *a;
        const char *b;
        bool equal;
    } cases[] = {{"abc", "ABC", true}, {"ａｂｃ", "ＡＢＣ", true}, {"abc", "ａｂｃ", false},
                 {"", "", true},       {"abc ", "abc", false},     {"東京a", "東京A", true}};
    for (const auto &c : cases)
        EXPECT_EQ(EqualsIgnoreCase(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.equal) << c.a << "/" << c.b;
}

TEST(ListValues, FindDialogOptionTextsByCode) {
    EXPECT_EQ(SearchAreaText(0), "現在の列");
    EXPECT_EQ(SearchAreaText(1), "全体");
    EXPECT_EQ(SearchAreaText(2), "");
    EXPECT_EQ(SearchDirectText(0), "上へ");
    EXPECT_EQ(SearchDirectText(1), "下へ");
    EXPECT_EQ(SearchDirectText(-1), "");
}
