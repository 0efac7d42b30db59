/*
 * Tests the lists of items that a factor row can be linked to, one list for each kind from 0 to 4.
 * An object of clsRendoKomoku holds one list at a time, chosen by setKomokuType, and answers by
 * name or by position, counted from 1.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include "factors/RendoKomoku.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// One item and where its value lies. An empty field means the name is not in the list, and page
// and index are then not compared.
struct Lookup {
    int kind;
    const char *item;
    const char *field;
    int page;
    int index;
};

} // namespace

TEST(RendoKomoku, ANewObjectHoldsTheStandardLotList) {
    clsRendoKomoku k;
    EXPECT_EQ(k.KomokuType(), 0);
    EXPECT_EQ(k.Count(), 48);
    EXPECT_EQ(k.FieldName(1), U("道路方位"));
    EXPECT_EQ(k.FieldName(48), U("特例的容積率"));
    EXPECT_EQ(k.FieldName(0), QString());
    // A number given as text is a position, not a name.
    EXPECT_EQ(k.FieldName(QStringLiteral("2")), U("道路幅員"));
}

TEST(RendoKomoku, ItemsGiveWhereTheirValueLies) {
    const Lookup cases[] = {
        {0, "指定建蔽率", "指定建ぺい率", 0, 0},
        {0, "道路路線名", "路線名", 0, 0},
        {0, "交通その他2距離", "交通その他2m", 0, 0},
        {1, "指定建蔽率", "値", 3, 18},
        {1, "道路幅員", "値", 2, 0},
        {1, "最寄り駅", "最寄り駅", 0, 0},
        {1, "J最寄り圏域中心への距離", "値", 2, 11},
        {2, "指定建蔽率", "値", 3, 18},
        {3, "指定建蔽率", "値", 3, 11},
        {3, "嫌悪施設への距離", "値", 2, 8},
        {4, "最寄り駅名", "最寄り駅名", 0, 33},
        {4, "交通その他名４", "交通その他４名", 0, 44},
        {4, "圏域の中心（住）", "圏域の中心（住）", 0, 11},
        // The field name of the fourth transport item is not an item name.
        {4, "交通その他４名", "", 0, 0},
        // Width counts: the half-width parentheses are another name.
        {4, "圏域の中心(住)", "", 0, 0},
    };
    // One object serves all cases, so each change of kind must replace the list that was loaded
    // before.
    clsRendoKomoku k;
    for (const Lookup &c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.kind).arg(U(c.item)).toStdString());
        k.setKomokuType(c.kind);
        EXPECT_EQ(k.FieldName(U(c.item)), U(c.field));
        if (*c.field) {
            EXPECT_EQ(k.FormPage(U(c.item)), c.page);
            EXPECT_EQ(k.CtlIndex(U(c.item)), c.index);
        }
    }
}

// Lookups go by name, so a repeated name would leave one of its entries out of reach. The set
// drops repeats, and its size must therefore equal that of the list.
TEST(RendoKomoku, ListsHaveTheirSizesAndUniqueNames) {
    const int sizes[] = {48, 54, 39, 41, 41};
    for (int kind = 0; kind < 5; ++kind) {
        const auto list = RendoKomokuList(kind);
        EXPECT_EQ(static_cast<int>(list.size()), sizes[kind]);
        QSet<QString> names;
        for (const RendoKomokuItem &item : list)
            names.insert(QString::fromUtf16(item.name));
        EXPECT_EQ(names.size(), sizes[kind]) << kind;
    }
}

// Items come back as one text separated by tabs. An empty group name asks for all 48, and a group
// with no item in this list gives an empty string.
TEST(RendoKomoku, ItemListsByConditionGroup) {
    clsRendoKomoku k;
    const QStringList street = k.GetKomokuList(clsRendoKomoku::Joken_GAIRO()).split(QChar(9));
    ASSERT_EQ(street.size(), 9);
    EXPECT_EQ(street.first(), U("方位"));
    EXPECT_EQ(street.last(), U("街路その他"));
    EXPECT_EQ(k.GetKomokuList(QString()).split(QChar(9)).size(), 48);
    EXPECT_EQ(k.GetKomokuList(clsRendoKomoku::Joken_SONOTA()), QString());
    EXPECT_EQ(k.GetKomokuList(clsRendoKomoku::Joken_KAKUTI()), QString());
}

// The number 5 is remembered although no such list exists, so KomokuType and the list no longer
// match: the 41 items are still those of kind 3.
TEST(RendoKomoku, AnUnknownKindKeepsTheListItHad) {
    clsRendoKomoku k;
    k.setKomokuType(3);
    k.setKomokuType(5);
    EXPECT_EQ(k.KomokuType(), 5);
    EXPECT_EQ(k.Count(), 41);
    EXPECT_EQ(k.FieldName(U("眺望景観等")), U("眺望景観等"));
}
