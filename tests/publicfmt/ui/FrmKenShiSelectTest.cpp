// The municipality selector of the import wizard: its list from the masters, and the marks it sets in the
// wizard's case list.
#include <QPushButton>
#include <gtest/gtest.h>

#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "publicfmt/PrefectureTable.h"
#include "publicfmt/PubImportFixture.h"
#include "publicfmt/ui/FrmKenShiSelect.h"
#include "support/NoiseFile.h"

namespace doza::test {
namespace kenshiselect {

struct SelectorCase {
    const char *evaluator;
    const char *pref;
    const char *city;
    bool ticked;
};

class PubKenShiSelectTest : public PubImportFixture {
protected:
    // The caller's list: evaluator in 9, prefecture and city codes (as the list shows numbers) in 13 and 14.
    void fillCases(const std::vector<SelectorCase> &rows) {
        cases.SetMaxCols(14);
        cases.SetMaxRows(int(rows.size()));
        for (int r = 1; r <= int(rows.size()); ++r) {
            const SelectorCase &c = rows[size_t(r - 1)];
            cases.SetText(1, r, c.ticked ? QStringLiteral("1") : QStringLiteral("0"));
            cases.SetText(9, r, U(c.evaluator));
            cases.SetText(13, r, U(c.pref));
            cases.SetText(14, r, U(c.city));
        }
    }
    QString ticks() const {
        QString t;
        for (int r = 1; r <= cases.MaxRows(); ++r)
            t += cases.GetText(1, r) == u"1" ? u'1' : u'0';
        return t;
    }
    GridModel cases;
};

TEST_F(PubKenShiSelectTest, TheListIsSortedAndNamedFromTheMasters) {
    master(QStringLiteral("MST_002.MDB"), 1, {{1, "北海道"}, {13, "東京都"}, {40, "福岡県"}, {41, " "}});
    master(QStringLiteral("mst_003_40.MDB"), 5, {{101, "門司区"}, {133, "中央区"}});
    master(QStringLiteral("mst_003_13.MDB"), 5, {{101, "千代田区"}});
    QStringList codes{U("40133"), U("13101"), U("40101"), U("40999"), U("01202")};
    const long opens = Database::OpensForTests();
    const std::vector<CityListRow> rows = FillCityList(codes);
    // The prefecture master, then each prefecture's city master once; prefecture 01 has none.
    EXPECT_EQ(Database::OpensForTests() - opens, 3);
    EXPECT_EQ(codes, (QStringList{U("01202"), U("13101"), U("40101"), U("40133"), U("40999")}));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].prefName, U("北海道")); // 01 and 1 are the same prefecture
    EXPECT_TRUE(rows[0].cityName.isEmpty());
    EXPECT_EQ(rows[1].cityName, U("千代田区"));
    EXPECT_EQ(rows[2].prefCode, U("40"));
    EXPECT_EQ(rows[2].cityCode, U("101"));
    EXPECT_EQ(rows[2].cityName, U("門司区"));
    EXPECT_EQ(rows[3].cityName, U("中央区"));
    EXPECT_TRUE(rows[4].cityName.isEmpty()); // no row of the city
    EXPECT_EQ(PrefectureTable().size(), 3u); // the blank name is left out
    EXPECT_EQ(PrefectureName(U("013")), U("東京都"));
    EXPECT_TRUE(PrefectureName(U("41")).isEmpty());

    // Without the prefecture master the names are empty and the list still fills.
    QFile::remove(path("MASTER/MST_002.MDB"));
    QStringList again{U("13101")};
    const std::vector<CityListRow> bare = FillCityList(again);
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_TRUE(bare[0].prefName.isEmpty());
    EXPECT_EQ(bare[0].cityName, U("千代田区"));
}

TEST_F(PubKenShiSelectTest, ADamagedPrefectureMasterIsToldAndTheDialogStillWorks) {
    master(QStringLiteral("mst_003_13.MDB"), 5, {{101, "千代田区"}});
    ASSERT_TRUE(WriteNoiseFile(path("MASTER/MST_002.MDB")));
    fillCases({{"a", "13", "101", false}, {"b", "13", "102", true}});
    FrmKenShiSelect d;
    QStringList codes{U("13101")};
    MsgBoxResponder box;
    box.answer(vbOK, U("MST_002.MDB")); // the opener's error box names the file
    EXPECT_NO_THROW(d.Open(cases, U("a"), codes));
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(box.calls().size(), 1u);
    EXPECT_TRUE(PrefectureTable().empty());
    ASSERT_EQ(d.list().MaxRows(), 1);
    EXPECT_TRUE(d.list().GetText(3, 1).isEmpty());
    EXPECT_EQ(d.list().GetText(5, 1), U("千代田区"));
    d.show();
    d.SpdDblClick(1, 1);
    d.cmdOK->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(ticks(), U("10"));
}

// A master that opens but whose table cannot be read (here without its index) is told as a damaged one is.
TEST_F(PubKenShiSelectTest, APrefectureMasterWithoutItsIndexIsTold) {
    master(QStringLiteral("mst_003_13.MDB"), 5, {{101, "千代田区"}});
    {
        Database db = Database::CreateDatabase(path("MASTER/MST_002.MDB"), DbLocale::Japanese);
        db.Execute(U("CREATE TABLE マスタ (コード LONG, 内容 TEXT(20))"));
        db.Execute(U("INSERT INTO マスタ VALUES (13, '東京都')"));
        db.Close();
    }
    QStringList codes{U("13101")};
    MsgBoxResponder box;
    box.answer(vbOK, U("MST_002.MDB"));
    const std::vector<CityListRow> rows = FillCityList(codes);
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(box.calls().size(), 1u);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].prefName.isEmpty());
    EXPECT_EQ(rows[0].cityName, U("千代田区"));
}

TEST_F(PubKenShiSelectTest, MarkingByMunicipality) {
    const std::vector<CityListRow> cities{{U("01"), {}, U("101"), {}}, {U("40"), {}, U("133"), {}}};
    const std::vector<SelectorCase> list{{"鈴木", "1", "101", false},
                                         {" 鈴木  ", "1", "101", true}, // the wizard's own evaluator, blanks apart
                                         {"佐藤", "40", "133", false},
                                         {"佐藤", "40", "101", true},
                                         {"", "13", "101", true}};
    struct Case {
        const char *what;
        std::vector<bool> marked;
        const char *evaluator;
        bool others;
        bool ok;
        const char *ticksAfter;
        const char *message;
    } table[] = {
        {"all of both", {true, true}, "鈴木", false, true, "11100", nullptr},
        {"others of both", {true, true}, "鈴木", true, true, "00100", nullptr},
        {"all of one, no evaluator", {false, true}, "", false, true, "00100", nullptr},
        {"none marked", {false, false}, "鈴木", false, false, "00000", "市区町村に印をつけてください！"},
        {"others without evaluator", {true, true}, "  ", true, false, "01011", "評価員が指定されていません。"},
    };
    for (const Case &c : table) {
        fillCases(list);
        MsgBoxResponder box;
        if (c.message)
            box.answer(vbOK, U(c.message));
        EXPECT_EQ(MarkCasesOfCities(cases, U(c.evaluator), cities, c.marked, c.others), c.ok) << c.what;
        EXPECT_EQ(ticks(), U(c.ticksAfter)) << c.what;
        EXPECT_TRUE(box.allAnswered()) << c.what;
    }
}

TEST_F(PubKenShiSelectTest, TheDialogMarksByDoubleClickAndShiftRangeAndAppliesOrCancels) {
    const std::vector<SelectorCase> list{{"a", "13", "101", true}, {"b", "13", "102", false}, {"c", "13", "107", true}};
    fillCases(list);
    FrmKenShiSelect d;
    EXPECT_EQ(d.windowTitle(), U("国土交通省統一フォーマットで作成された事例をマスタに読込"));
    QStringList codes{U("13107"), U("13101"), U("13102"), U("13103"), U("13104"), U("13105"), U("13106")};
    d.Open(cases, U("a"), codes);
    ASSERT_EQ(d.list().MaxRows(), 7);
    EXPECT_EQ(d.list().GetText(4, 1), U("101"));
    EXPECT_EQ(d.list().GetText(2, 7), U("13"));

    d.SpdDblClick(1, 2);
    EXPECT_TRUE(d.marked(2));
    d.SpdDblClick(1, 2);
    EXPECT_FALSE(d.marked(2));
    d.SpdDblClick(3, 2); // another column changes nothing
    EXPECT_FALSE(d.marked(2));
    // Row 3 entered, then row 6 with Shift in the mark column: 3 to 6; upwards nothing.
    d.list().SetActiveCellFromView(1, 3);
    d.list().SetActiveCellFromView(1, 6);
    d.SpdShiftRelease();
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(d.marked(r), r >= 3 && r <= 6) << r;
    d.list().SetActiveCellFromView(1, 2);
    d.SpdShiftRelease();
    EXPECT_FALSE(d.marked(2));

    // キャンセル leaves the caller's list as it was.
    d.show();
    d.cmdCancel->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(ticks(), U("101"));

    // 他人事例適用 over 13101 and 13102: the own case of 13101 stays unmarked; the dialog hides.
    d.show();
    d.SpdDblClick(1, 1);
    d.SpdDblClick(1, 2);
    for (int r = 3; r <= 6; ++r)
        d.setMarked(r, false);
    d.CSCmdBtn1_0->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(ticks(), U("010"));
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

} // namespace kenshiselect
} // namespace doza::test
