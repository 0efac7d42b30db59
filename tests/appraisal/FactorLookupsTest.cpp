/*
 * Checks two lookups over stored factor items: the item name for a use and a heading, and the list
 * of choices offered for them. A small list box records what the second one does to it, and
 * pickList() holds the parameters it leaves behind.
 */
#include <gtest/gtest.h>

#include "appraisal/FactorLookups.h"
#include "common/PickList.h"
#include "lots/RegisterTestEnv.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "storage/ComparisonTableDbs.h"
#include "support/ComparisonTableFixture.h"

namespace doza {
namespace {

QString U(const char *s) {
    return QString::fromUtf8(s);
}

class List : public ListBoxOwner {
public:
    void ClearList() override { items.clear(); }
    void AddListItem(const QString &text) override { items << text; }
    void HideList() override { hidden = true; }
    void SetListBackColor(QRgb) override {}
    // The old entry tells a list that was left alone from one that was cleared.
    QStringList items{U("old")};
    bool hidden = false;
};

class FactorLookupsTest : public test::RegisterTestEnv {
protected:
    void SetUp() override {
        RegisterTestEnv::SetUp();
        test::MakeFactorItemSets(U("形状(住)"), U("形状"), U("舗装"), U("舗装の有無"));
    }
    void makeTable() {
        // Row 2 has no title and must be left out, while row 3 keeps its own number instead of
        // moving up to 2.
        test::MakeComparisonTable(1, U("街路条件"), U("舗装"), {{1, U("舗装")}, {2, QString()}, {3, U("未舗装")}});
    }
};

TEST_F(FactorLookupsTest, FactorItemsComeFromTheSetOfTheirKind) {
    EXPECT_EQ(Get_YouinKomokuName(U("住宅"), U("舗装の有無")), U("舗装")); // report format 6: SI_YOU_4
    EXPECT_EQ(Get_YouinKomokuName(U("住宅"), U("形状")), U("形状(住)"));   // lot items: SI_YOU_2
    EXPECT_EQ(Get_YouinKomokuName(U("住宅"), U("規模")), QString());
    EXPECT_EQ(Get_YouinKomokuName(U("商業"), U("形状")), QString());
}

TEST_F(FactorLookupsTest, HeadingsListTheTitledRowsOfTheItemsTable) {
    List list;
    MsgBoxResponder boxes;
    // Only the first call may raise a box, since the table file does not exist until makeTable
    // runs.
    boxes.answer(vbOK, U("対象のファイルが存在しません！"));
    EXPECT_TRUE(Get_HjnChoiceList(list, U("住宅"), U("舗装の有無")));
    EXPECT_TRUE(list.hidden);
    makeTable();
    EXPECT_TRUE(Get_HjnChoiceList(list, U("住宅"), U("規模")));
    EXPECT_EQ(list.items, QStringList({U("old")})); // no condition group: left as it was
    EXPECT_TRUE(Get_HjnChoiceList(list, U("住宅"), U("舗装の有無")));
    EXPECT_EQ(list.items, QStringList({U("  1|舗装"), U("  3|未舗装")}));
    EXPECT_EQ(pickList().giPickListMasterKind, 4);
    EXPECT_EQ(pickList().gszListParam5, QStringLiteral("2"));
    // An unknown use returns false and empties the list, unlike 規模 above, which returned true and
    // left it alone.
    EXPECT_FALSE(Get_HjnChoiceList(list, U("商業"), U("舗装の有無")));
    EXPECT_TRUE(list.items.isEmpty());
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace
} // namespace doza
