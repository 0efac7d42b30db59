// The kind table's lookups: every kind by its name, every grid by its index (the first kind of a shared grid).
#include <gtest/gtest.h>

#include "cases/conditions/ConditionRows.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// One row per kind. `firstOfGrid` tells whether a lookup by index must return this very kind, or
// another one that shares its grid.
struct KindIndexCase {
    const char16_t *name;
    int index;
    bool firstOfGrid;
};

// 公示地 and 基準地 both carry index 6, so a lookup of 6 can return only one of them: the first, 公示地.
constexpr KindIndexCase kKindIndexCases[] = {
    {u"取引宅地", 0, true}, {u"取引林地", 1, true}, {u"直接法", 2, true}, {u"間接法", 3, true},
    {u"賃貸", 4, true},     {u"造成", 5, true},     {u"公示地", 6, true}, {u"基準地", 6, false},
};

} // namespace

TEST(ConditionKindTableTest, EveryKindIsFoundByNameAndItsGridByIndex) {
    for (const KindIndexCase &c : kKindIndexCases) {
        const ConditionKind *k = ConditionKindByName(U(c.name));
        ASSERT_NE(k, nullptr) << U(c.name).toStdString();
        EXPECT_EQ(U(k->kind), U(c.name));
        EXPECT_EQ(k->spdIndex, c.index) << U(c.name).toStdString();
        // For 基準地 the comparison itself has to come out false: index 6 must give a different entry
        // from the one found by name.
        EXPECT_EQ(ConditionKindByIndex(c.index) == k, c.firstOfGrid) << U(c.name).toStdString();
    }
    EXPECT_EQ(TransactionConditionKind(), ConditionKindByName(U(u"取引宅地")));
    EXPECT_EQ(ConditionKindByIndex(-1), nullptr);
    // The table's indexes run from 0 to 6, so 7 is the first one past the end.
    EXPECT_EQ(ConditionKindByIndex(7), nullptr);
    EXPECT_EQ(ConditionKindByName(QString()), nullptr);
}
