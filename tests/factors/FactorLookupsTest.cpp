/*
 * Tests how a factor item is traced to its comparison table and how the stored item sets are
 * loaded into arrays. An item's name on the sheet leads through the set files to the name used by
 * the comparison tables, and that name leads to the headings offered in a pick list. The report
 * style chooses between the two names of the commercial district item. Results depend on the
 * shared settings, above all the adopted table name and SummaryStyleNo, so several tests change
 * these just before a call.
 */
#include <gtest/gtest.h>

#include "factors/FactorItemArrays.h"
#include "factors/FactorLookups.h"
#include "common/PickList.h"
#include "lots/RegisterTestEnv.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "storage/ComparisonTableDbs.h"
#include "support/ComparisonTableFixture.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// Stands in for the list box. It starts with one old entry, so a test can see whether the list was
// cleared or never touched.
class List : public ListBoxOwner {
public:
    void ClearList() override { items.clear(); }
    void AddListItem(const QString &text, qint32) override { items << text; }
    void HideList() override { hidden = true; }
    void SetListBackColor(QRgb) override {}
    QStringList items{U("old")};
    bool hidden = false;
};

class FactorLookupsTest : public test::RegisterTestEnv {
protected:
    void SetUp() override {
        RegisterTestEnv::SetUp();
        test::MakeFactorItemSets(U("形状(住)"), U("形状"), U("舗装"), U("舗装の有無"));
    }
    // The second heading has no title on purpose, so that the list must skip it. The table is not
    // part of SetUp because one test needs the file to be absent first.
    void makeTable() {
        test::MakeComparisonTable(1, U("街路条件"), U("舗装"), {{1, U("舗装")}, {2, QString()}, {3, U("未舗装")}});
    }
};

// The result is the name stored beside the item in a set. An item or use district that no set
// holds gives an empty string.
TEST_F(FactorLookupsTest, FactorItemsComeFromTheSetOfTheirKind) {
    EXPECT_EQ(Get_YouinKomokuName(U("住宅"), U("舗装の有無")), U("舗装")); // report format 6: SI_YOU_4
    EXPECT_EQ(Get_YouinKomokuName(U("住宅"), U("形状")), U("形状(住)"));   // lot items: SI_YOU_2
    EXPECT_EQ(Get_YouinKomokuName(U("住宅"), U("規模")), QString());
    EXPECT_EQ(Get_YouinKomokuName(U("商業"), U("形状")), QString());
    // The sets are looked up under the adopted name as it stands.
    gtSettings().AdoptedTableName.clear();
    EXPECT_EQ(Get_YouinKomokuName(U("住宅"), U("舗装の有無")), QString());
}

// Styles 3 and 6 use the 地域 name; the other styles tried here use the 営業 name.
TEST_F(FactorLookupsTest, CommercialDistrictNameFollowsTheReportStyle) {
    const std::pair<int, const char *> cases[] = {{0, "営業の種別(商)"},
                                                  {3, "地域の種別(商)"},
                                                  {5, "営業の種別(商)"},
                                                  {6, "地域の種別(商)"},
                                                  {7, "営業の種別(商)"}};
    for (const auto &[style, name] : cases) {
        gtSettings().SummaryStyleNo = style;
        EXPECT_EQ(Get_ChiikiShubetsuName(), U(name)) << style;
    }
}

// Either bracket width of either commercial-district name becomes the name of the report style.
TEST_F(FactorLookupsTest, CommercialDistrictItemsOfEitherBracketWidthAreRenamed) {
    // All four spellings must end as the same text with half-width brackets, because names are
    // compared character by character. A name without the commercial suffix, or with that of
    // another use, passes through unchanged.
    const char *spellings[] = {"営業の種別(商)", "営業の種別（商）", "地域の種別(商)", "地域の種別（商）"};
    for (const auto &[style, name] : {std::pair{0, "営業の種別(商)"}, std::pair{6, "地域の種別(商)"}}) {
        gtSettings().SummaryStyleNo = style;
        for (const char *spelling : spellings)
            EXPECT_EQ(ChiikiShubetsuOfStyle(U(spelling)), U(name)) << spelling << " style " << style;
    }
    EXPECT_EQ(ChiikiShubetsuOfStyle(U("営業の種別")), U("営業の種別"));
    EXPECT_EQ(ChiikiShubetsuOfStyle(U("地域の種別（住）")), U("地域の種別（住）"));
}

// A set stored under the other report style still names the row the way the comparison tables do.
TEST_F(FactorLookupsTest, SetRowsReadWithTheirGroupAndTheCommercialName) {
    Database db = Database::OpenDatabase(LotFilePath(QStringLiteral("SI_YOU_4.MDB")));
    db.Execute(QStringLiteral("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目, 項目名) "
                              "VALUES ('住宅', '2027標準', 42, ?, ?)"),
               {U("営業の種別(商)"), U("営業の種別(商)")});
    // Row 0 holds the set's row count.
    db.Execute(QStringLiteral(
        "INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目) VALUES ('住宅', '2027標準', 0, '83')"));
    // The rows are written and the connection closed before LoadAry_YOU_4 reads the file.
    db.Close();
    LoadAry_YOU_4(U("住宅"), U("2027標準"), QString());
    const FactorItemArrays &a = factorItems();
    // Only the comparison name follows the report style; the item name in gaszFactorItemNames
    // stays as stored. The condition group comes from the row number: 42 lies within 環境条件, and row
    // 1 is above the first group.
    EXPECT_EQ(a.gaszYouHikakuKomoku[42], U("地域の種別(商)")); // report style 6
    EXPECT_EQ(a.gaszFactorItemNames[42], U("営業の種別(商)"));
    EXPECT_EQ(a.gaszYouJoken[42], U("環境条件"));
    EXPECT_EQ(a.gaszYouJoken[1], QString());
}

// The function returns the number of rows, or 0 when the file, the format name or the use district
// is missing. The entry put into joken beforehand shows that the early returns leave the caller's
// array alone.
TEST_F(FactorLookupsTest, AreaSetOfTheOldLayoutIntoFourArrays) {
    std::vector<QString> joken{U("kept")}, youin, hyotaku, houhou;
    EXPECT_EQ(LoadAry_YOU_1(U("住宅"), U("2027標準"), joken, youin, hyotaku, houhou), 0); // no file
    CreateDb_SI_YOU_1(LotFilePath(QStringLiteral("SI_YOU_1.MDB")));
    Database db = Database::OpenDatabase(LotFilePath(QStringLiteral("SI_YOU_1.MDB")));
    db.Execute(QStringLiteral("INSERT INTO 主テーブル (用途区域, 書式名) VALUES ('住宅', '2027標準')"));
    const auto row = [&](int no, const QVariant &youinItem, const QVariant &hyotakuItem, const QVariant &method) {
        db.Execute(QStringLiteral("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 要因項目, 標宅項目, 比準方法) "
                                  "VALUES ('住宅', '2027標準', ?, ?, ?, ?)"),
                   {double(no), youinItem, hyotakuItem, method});
    };
    // Row 0 carries the row count in its item column. It says 16, so row 17 is not loaded and the
    // arrays get 17 entries, indexed by row number with entry 0 left empty.
    row(0, U("16"), QVariant(), QVariant());
    row(2, U("幅員"), U("道路幅員"), U("比準表"));
    row(7, U("無名"), QVariant(), QVariant());
    row(16, U("上水道"), U("上水道"), U("格差率"));
    row(17, U("後"), U("後"), U("後")); // beyond the count
    db.Close();
    EXPECT_EQ(LoadAry_YOU_1(U("住宅"), QString(), joken, youin, hyotaku, houhou), 0);
    EXPECT_EQ(joken, std::vector<QString>{U("kept")});
    EXPECT_EQ(LoadAry_YOU_1(U("商業"), U("2027標準"), joken, youin, hyotaku, houhou), 0);
    ASSERT_EQ(LoadAry_YOU_1(U("住宅"), U("2027標準"), joken, youin, hyotaku, houhou), 16);
    ASSERT_EQ(joken.size(), 17u);
    ASSERT_EQ(houhou.size(), 17u);
    // The condition groups of this layout differ from those of the current grid: here row 2 is
    // already 街路条件 and row 16 is 環境条件. Missing rows and null columns both become empty strings.
    EXPECT_EQ(joken[2], U("街路条件"));
    EXPECT_EQ(youin[2], U("幅員"));
    EXPECT_EQ(hyotaku[2], U("道路幅員"));
    EXPECT_EQ(houhou[2], U("比準表"));
    EXPECT_EQ(joken[7], QString()); // between the groups
    EXPECT_EQ(youin[7], U("無名"));
    EXPECT_EQ(hyotaku[7], QString());
    EXPECT_EQ(joken[16], U("環境条件"));
    EXPECT_EQ(youin[3], QString()); // no row
    EXPECT_EQ(youin[0], QString());
}

// True is returned even when the file is missing, after a message box, and when the item has no
// condition group. Only the district without a table gives false, and by then the list has been
// emptied.
TEST_F(FactorLookupsTest, HeadingsListTheTitledRowsOfTheItemsTable) {
    List list;
    MsgBoxResponder boxes;
    // The expected box and its answer must be registered before the call that raises it. The check
    // at the end confirms that it was used up.
    boxes.answer(vbOK, U("対象のファイルが存在しません！"));
    EXPECT_TRUE(Get_HjnChoiceList(list, U("住宅"), U("舗装の有無")));
    EXPECT_TRUE(list.hidden);
    makeTable();
    EXPECT_TRUE(Get_HjnChoiceList(list, U("住宅"), U("規模")));
    EXPECT_EQ(list.items, QStringList({U("old")})); // no condition group: left as it was
    EXPECT_TRUE(Get_HjnChoiceList(list, U("住宅"), U("舗装の有無")));
    // Numbers are padded to three places and stay the table's own row numbers, so leaving out the
    // untitled row 2 does not renumber row 3.
    EXPECT_EQ(list.items, QStringList({U("  1|舗装"), U("  3|未舗装")}));
    EXPECT_EQ(pickList().giPickListMasterKind, 4);
    EXPECT_EQ(pickList().gszListParam5, QStringLiteral("2"));
    EXPECT_FALSE(Get_HjnChoiceList(list, U("商業"), U("舗装の有無")));
    EXPECT_TRUE(list.items.isEmpty());
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace
} // namespace doza
