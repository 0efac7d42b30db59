#include <gtest/gtest.h>

#include "appraisal/FactorLookups.h"
#include "common/PickList.h"
#include "lots/RegisterTestEnv.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "storage/ComparisonTableDbs.h"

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
    QStringList items{U("old")};
    bool hidden = false;
};

class FactorLookupsTest : public test::RegisterTestEnv {
protected:
    void SetUp() override {
        RegisterTestEnv::SetUp();
        workFile().gszWorkPath = LotWorkFolder();
        gtSettings().AdoptedTableName = U("2027標準");
        CreateDb_SI_YOU_2(LotFilePath("SI_YOU_2.MDB"));
        CreateDb_SI_YOU_4(LotFilePath("SI_YOU_4.MDB"));
        Database db = Database::OpenDatabase(LotFilePath("SI_YOU_2.MDB"));
        db.Execute(U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 要因項目, 標宅項目) "
                     "VALUES ('住宅', '2027標準', 1, '形状(住)', '形状')"));
        db = Database::OpenDatabase(LotFilePath("SI_YOU_4.MDB"));
        db.Execute(U("INSERT INTO サブテーブル1 (用途区域, 書式名, 行番号, 比準項目, 項目名) "
                     "VALUES ('住宅', '2027標準', 1, '舗装', '舗装の有無')"));
    }
    void makeTable() {
        CreateDb_SI_HJN(LotFilePath("SI_HJN.MDB"));
        Database db = Database::OpenDatabase(LotFilePath("SI_HJN.MDB"));
        db.Execute(U("INSERT INTO 主テーブル (用途区域, 用途区域番号, 比準表名, 条件番号, 条件, 項目名, 見出最大行数) "
                     "VALUES ('住宅', 2, '2027標準', 1, '街路条件', '舗装', 3)"));
        for (const auto &[row, title] : {std::pair{1, "舗装"}, {2, ""}, {3, "未舗装"}})
            db.Execute(U("INSERT INTO 見出しテーブル (用途区域, 比準表名, 条件, 項目名, 行番号, 行タイトル) "
                         "VALUES ('住宅', '2027標準', '街路条件', '舗装', ?, ?)"),
                       {double(row), U(title)});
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
    EXPECT_FALSE(Get_HjnChoiceList(list, U("商業"), U("舗装の有無")));
    EXPECT_TRUE(list.items.isEmpty());
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace
} // namespace doza
