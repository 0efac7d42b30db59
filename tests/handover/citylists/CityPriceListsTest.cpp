/*
 * Checks the summary table, the appraised-price list and the memo-price list over one small lot
 * tree. Rows follow the tree, parents by position with their children right after them, and the
 * register, summary and memo files only fill cells, so a lot without a row there still appears.
 * Two kinds of absent data are kept apart: a list whose own data file is gone refuses and leaves
 * the shown list alone, while a list that cannot join the city master succeeds with headings and
 * no rows.
 */
#include <gtest/gtest.h>

#include "CityListFixture.h"
#include "common/IniFiles.h"
#include "handover/citylists/CityPriceLists.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "storage/LotMasterDbs.h"

namespace doza {
namespace city_price_lists_test {

// Five lots in the tree: parents B (5), A (中央 12) and C (-5), A's children at positions 1 and 2.
class CityPriceListsTest : public test::CityListFixture {
protected:
    void SetUp() override {
        CityListFixture::SetUp();
        // Parents and children are entered out of order on purpose. The positions give B, A, A1,
        // A3, C, so a list that followed the order of entry would fail.
        parent(A, 2);
        parent(B, 1);
        parent(C, 3);
        child(A3, A, 2);
        child(A1, A, 1);
        reg(B, {{"所在地番", "一丁目1番"}, {"住居表示", "1-1"}, {"担当鑑定士", "鑑定太郎"}, {"用途区分", "住宅"},
                {"予備文字", "住宅地"}, {"略称", "備考B"}, {"地積", 165.456}, {"対象形状", "長方形"},
                {"対象利用現況", "住宅"}, {"道路方位", "南"}, {"道路幅員", 6}, {"道路種別", "市道"},
                {"上水道", "有"}, {"都市ガス", "無"}, {"下水道", "有"}, {"最寄駅", "青森"}, {"最寄駅ｍ", 1250},
                {"区域", "市街化区域"}, {"用途地域", "1住居"}, {"指定建ぺい率", 60}, {"指定容積率", 200},
                {"緯度", 40.8246}});
        // No road width and no station are given here, so the road text has to skip the width and
        // the transport cell has to fall back on the bus stop.
        reg(A, {{"所在地番", "二丁目2番"}, {"用途区分", "商業"}, {"道路種別", "県道"}, {"側道方位", "東"},
                {"側道状況", "市道"}, {"上水道", "有"}, {"都市ガス", "有"}, {"下水道", "有"},
                {"最寄バス停", "中央バス"}, {"区域", "市街化調整区域"}, {"用途地域", "無"}, {"指定容積率", 200}});
        reg(A1, {{"区域", "非線引都市計画区域"}, {"用途地域", "無"}, {"指定容積率", 200}});
        // B has a full summary row, A only a standard price, and the other lots none. This
        // separates a field left unset in an existing row from a row that does not exist.
        summary(B, {{"標準価格", 98000}, {"総額", 16214688}, {"鑑定価格", 98000}});
        summary(A, {{"標準価格", 150000}});
        // Only B has memo prices. The rates are chosen for rounding to one decimal: 102.08333
        // shows as 102.1 and 102.04 as 102.0.
        memo(B, {{"今回標準価格A", 98000}, {"前回標準価格B", 96000}, {"今回鑑定価格C", 98000},
                 {"前回鑑定価格D", 96000}, {"率1", 102.08333}, {"率2", 102.04}});
    }
    // The use-division master rows and their print texts.
    void useNames() {
        Database db;
        CreateTable_LotMaster(255, path("lotmst/simt_002.MDB"), db);
        db.Close();
        const char *items[] = {"住宅", "商業", "工業"};
        for (int n = 1; n <= 3; ++n)
            test::InsertRow(path("lotmst/simt_002.MDB"), "主テーブル", {{"行番号", n}, {"項目", U(items[n - 1])}});
        WriteIni("SI_prn_03", "vaSpread3_01", work() + "Vovov.ini", U("住"));
        // The second item gets an empty print text, and the third gets no entry.
        WriteIni("SI_prn_03", "vaSpread3_02", work() + "Vovov.ini", QString());
    }

    // B and C are different lots that both print as "5", one by its number and the other by its
    // branch number. Rows therefore have to be told apart by position, not by the number shown.
    const LotKey A = lot("中央", 12), A1 = lot("中央", 12, 1), A3 = lot("中央", 12, 3), B = lot("", 5),
                 C = lot("", 0, 5);
};

TEST_F(CityPriceListsTest, SummaryTableListsEveryLotInFamilyOrder) {
    CityListSession &s = session();
    ASSERT_TRUE(Soukatsu(s));
    EXPECT_EQ(s.label, U("総括表"));
    // A's summary row exists, so its unset amounts print as 0, whereas the amounts of lots without
    // a summary row stay empty. Text cells print as "" in both cases.
    EXPECT_EQ(lines(), QStringList({
                           U("\"標準宅地番号\",\"所在及び地番\",\"住居表示\",\"標準価格価格／㎡\",\"鑑定評価額総額\","
                             "\"鑑定評価価格／㎡\",\"鑑定士名\""),
                           U("\"5\",\"東町一丁目1番\",\"1-1\",98000,16214688,98000,\"鑑定太郎\""),
                           U("\"中央 12\",\"東町二丁目2番\",\"\",150000,0,0,\"\""),
                           // Children after their parent, in their own order; the city name stands alone where
                           // the register has no location.
                           U("\"中央 12-1\",\"東町\",\"\",,,,\"\""),
                           U("\"中央 12-3\",\"東町\",\"\",,,,\"\""),
                           U("\"5\",\"東町\",\"\",,,,\"\""),
                       }));
    EXPECT_EQ(s.grid.ColsFrozen(), 1);

    // Without the city name; a municipality the city master does not hold gives the address alone.
    ASSERT_TRUE(Soukatsu(session({false, false, false})));
    EXPECT_EQ(lines()[1], U("\"5\",\"一丁目1番\",\"1-1\",98000,16214688,98000,\"鑑定太郎\""));
    // Moving 東町 to code 9 leaves the title page's code 7 without a match while the master itself
    // can still be opened. The city name is asked for again here, yet the address stands alone and
    // the row is kept.
    Database master = Database::OpenDatabase(path("mst/mst_003_02.mdb"));
    master.Execute("UPDATE マスタ SET コード = 9 WHERE コード = 7");
    master.Close();
    ASSERT_TRUE(Soukatsu(session()));
    EXPECT_EQ(lines()[1], U("\"5\",\"一丁目1番\",\"1-1\",98000,16214688,98000,\"鑑定太郎\""));
}

TEST_F(CityPriceListsTest, AppraisedPriceListComposesTheRegisterTexts) {
    CityListSession &s = session();
    ASSERT_TRUE(VireraKakaku_Ichiran(s));
    EXPECT_EQ(s.label, U("鑑定価格一覧表"));
    const QStringList l = lines();
    ASSERT_EQ(l.size(), 6);
    // The labels derive from the valuation date 令和8年1月: A and C stand for one year later, 令和9年度,
    // and B and D for two years earlier, 令和6年度.
    EXPECT_EQ(l[0], U("\"整理番号\",\"標準宅地番号\",\"字名・地番\",\"用途地区\",\"令和9年度A\",\"令和6年度B\","
                      "\"令和9年度C\",\"令和6年度D\",\"A／B（％）\",\"C／D（％）\",\"備考\",\"標準宅地の地積\","
                      "\"標準宅地の形状\",\"標準宅地の利用の状況\",\"標準宅地の前面道路の状況\","
                      "\"標準宅地についての水道、ガス供給施設及び下水道の整備の状況\","
                      "\"標準宅地の鉄道その他の主要な交通施設との接近の状況\",\"距離（㎞）\","
                      "\"標準宅地に係る都市計画法その他法令の制限で主要なもの\",\"整理番号2\",\"鑑定士名\""));
    // The area 165.456 is rounded to 165.46, and the station distance of 1250 metres is turned
    // into 1.25 km and kept as text. Gas is marked 無, so only 水道 and 下水 are named. The remark
    // stays empty in this layout although the register holds 備考B.
    EXPECT_EQ(l[1], U("1,\"5\",\"一丁目1番\",\"住宅\",98000,96000,98000,96000,102.1,102.0,\"\",165.46,\"長方形\","
                      "\"住宅\",\"南 6.0 市道\",\"水道,下水\",\"青森\",\"1.25\",\"1住居(60,200)\",1,\"鑑定太郎\""));
    // Width 0 and empty parts left out; the bus stop when there is no station, 0.00 for its distance 0.
    EXPECT_EQ(l[2], U("2,\"中央 12\",\"二丁目2番\",\"商業\",,,,,,,\"\",0.00,\"\",\"\",\"県道 東 市道\","
                      "\"水道,ガス,下水\",\"中央バス\",\"0.00\",\"｢調区｣ (200)\",2,\"\""));
    // This lot has a register row with only the planning fields set, so its unset area prints as
    // 0.00. The lot after it has no register row, and there the same cell is empty.
    EXPECT_EQ(l[3], U("3,\"中央 12-1\",\"\",\"\",,,,,,,\"\",0.00,\"\",\"\",\"\",\"\",\"\",\"0.00\",\"（都）無(200)\",3,"
                      "\"\""));
    // No register row: every register cell empty.
    EXPECT_EQ(l[4], U("4,\"中央 12-3\",\"\",\"\",,,,,,,\"\",,\"\",\"\",\"\",\"\",\"\",\"\",\"\",4,\"\""));
    EXPECT_EQ(s.grid.ColsFrozen(), 2);
}

TEST_F(CityPriceListsTest, PlanningTextByAreaAndZoning) {
    // The area chooses the prefix and the zoning follows it, with coverage and floor-area ratio in
    // brackets. A coverage of 0 is left out, so 0 and 200 give (200) rather than (0,200). In the
    // 市街化調整区域 and 都市計画区域外 cases 無 is dropped from the text, but the 非線引都市計画区域 case prints it. An
    // area outside the known ones gives an empty text even with a zoning.
    struct Case {
        const char *area, *zone;
        double coverage, ratio;
        const char *text;
    } cases[] = {
        {"市街化区域", "1住居", 60, 200, "1住居(60,200)"},
        {"市街化区域", "２中専", 60, 200, "２中専(60,200)"},
        {"市街化区域", "無指定", 0, 100, "(100)"},
        {"市街化調整区域", "無", 0, 200, "｢調区｣ (200)"},
        {"市街化調整区域", "商業", 80, 400, "｢調区｣ 商業(80,400)"},
        {"非線引都市計画区域", "無", 0, 200, "（都）無(200)"},
        {"未線引き区域", "指定無", 0, 200, ""},
        {"非線引き区域", "", 0, 200, ""},
        {"都市計画区域外", "無", 0, 200, "都計外 (200)"},
        {"準都市計画区域", "近商", 80, 300, "準都計 近商(80,300)"},
        {"その他", "商業", 80, 400, ""},
    };
    for (const Case &c : cases) {
        // Lot B is the first row of the list, so every case changes B's planning fields, builds
        // the list again and reads column 19 of row 1.
        reg(B, {{"区域", U(c.area)}, {"用途地域", U(c.zone)}, {"指定建ぺい率", c.coverage}, {"指定容積率", c.ratio}});
        CityListSession &s = session();
        ASSERT_TRUE(VireraKakaku_Ichiran(s));
        EXPECT_EQ(s.grid.GetText(19, 1), U(c.text)) << c.area << " " << c.zone;
    }
}

TEST_F(CityPriceListsTest, AlternativeLayoutConvertsTheUseUnlessTheTaxationUseIsAsked) {
    useNames();
    {
        CityListSession &s = session({true, true, false});
        s.work = ReadCityWorkFile(work()); // the conversion is read when the screen opens
        ASSERT_TRUE(VireraKakaku_Ichiran(s));
        EXPECT_EQ(s.grid.GetText(4, 0), U("用途地区"));
        EXPECT_EQ(s.grid.GetText(4, 1), U("住")) << "row 1 of the master";
        // An empty print text blanks the cell; the list does not go back to the register's 商業.
        EXPECT_EQ(s.grid.GetText(4, 2), U("")) << "row 2 has an empty print text";
        EXPECT_EQ(s.grid.GetText(11, 1), U("備考B"));
    }
    // The session is the same object as before with only its options replaced, so a change of
    // options takes effect at the next build without reading the work file again.
    CityListSession &s = session({true, true, true});
    ASSERT_TRUE(VireraKakaku_Ichiran(s));
    EXPECT_EQ(s.grid.GetText(4, 0), U("課税用途区分"));
    // The taxation use comes from the register field 予備文字, not from 用途区分, and the heading changes
    // with it.
    EXPECT_EQ(s.grid.GetText(4, 1), U("住宅地")) << "the taxation use is never converted";
}

TEST_F(CityPriceListsTest, MemoPriceListNumbersItsRowsAndKeepsTheRegisterFigures) {
    CityListSession &s = session();
    ASSERT_TRUE(Memo_Kakaku(s));
    EXPECT_EQ(s.label, U("メモ価格"));
    EXPECT_EQ(s.grid.MaxCols(), 37);
    EXPECT_EQ(s.grid.MaxRows(), 5);
    const QStringList l = lines();
    EXPECT_TRUE(l[0].startsWith(U("\"整理番号\",\"標準宅地番号\",\"用途地区\",\"町丁名・地番\",\"令和9年度A\"")));
    EXPECT_TRUE(l[0].endsWith(U("\"利用の現況\",\"最有効使用\",\"緯度\",\"経度\"")));
    EXPECT_EQ(l[0], U("\"整理番号\",\"標準宅地番号\",\"用途地区\",\"町丁名・地番\",\"令和9年度A\",\"令和6年度B\",\"令和9年度C\",\"令和6年度D\",\"A／B（％）\",\"C／D（％）\",\"幅員\",\"舗装の有無\",\"道路の種別\",\"系統・連続性\",\"最寄駅への距離（ｍ）\",\"最寄バス停への距離（ｍ）\",\"上水道\",\"下水道\",\"都市ガス\",\"区域\",\"用途地域\",\"指定建ぺい率（％）\",\"指定容積率（％）\",\"面地規模\",\"面地形状\",\"面地間口\",\"面地奥行\",\"標準的使用\",\"対象地規模\",\"対象地形状\",\"対象地間口\",\"対象地奥行\",\"対象地接面関係\",\"利用の現況\",\"最有効使用\",\"緯度\",\"経度\""));
    // Unlike the appraised-price list, this one shows the register figures separately: the station
    // distance stays 1250 metres, the unset bus stop distance prints as 0, and the utilities keep
    // their 有 and 無.
    EXPECT_TRUE(l[1].startsWith(U("1,\"5\",\"住宅\",\"一丁目1番\",98000,96000,98000,96000,102.1,102.0,6.0,\"\","
                                  "\"市道\",\"\",1250,0,\"有\",\"有\",\"無\",\"市街化区域\",\"1住居\",60.0,200.0,")));
    // Coordinates carry ten decimals. The line ends in a bare comma because a longitude that was
    // not entered stays empty instead of printing as 0.
    EXPECT_TRUE(l[1].endsWith(U(",40.8246000000,")));
    // The running number tells this last row, lot C, from lot B in row 1, which shows the same lot
    // number.
    EXPECT_TRUE(l[5].startsWith(U("5,\"5\",")));
}

TEST_F(CityPriceListsTest, MissingDataRefusesAndAMissingCityMasterEmptiesOnlyItsLists) {
    CityListSession &s = session();
    // A list is built first so that the refusals below have something they must leave untouched.
    ASSERT_TRUE(Soukatsu(s));
    ASSERT_TRUE(QFile::remove(LotFilePath(MemoPriceDbFileName(7, MemoPriceDb::M))));
    {
        MsgBoxResponder boxes;
        // One answer is queued for each of the two refused lists, and allAnswered proves that both
        // boxes really came up.
        boxes.answer(vbOK, U("必要なデータが入力されていません")).answer(vbOK, U("必要なデータが入力されていません"));
        EXPECT_FALSE(VireraKakaku_Ichiran(s));
        EXPECT_FALSE(Memo_Kakaku(s));
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().front().title, U("データ不足"));
    }
    EXPECT_EQ(s.label, U("総括表")) << "the list shown stays";
    EXPECT_EQ(s.grid.MaxRows(), 5);

    ASSERT_TRUE(QFile::remove(path("mst/mst_003_02.mdb")));
    {
        // The list that cannot join the city master says so, naming the file.
        MsgBoxResponder boxes;
        // The expected text stops before the file name, which is checked separately below and
        // without regard to case.
        boxes.answer(vbOK, U("「総括表」を作成できませんでした。一覧は空のままです。\n次のデータを開けませんでした："));
        ASSERT_TRUE(Soukatsu(s));
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_TRUE(boxes.calls()[0].prompt.contains(U("mst_003_02.mdb"), Qt::CaseInsensitive))
            << boxes.calls()[0].prompt.toStdString();
    }
    EXPECT_EQ(s.grid.MaxRows(), 0);
    EXPECT_EQ(lines(), QStringList({U("\"標準宅地番号\",\"所在及び地番\",\"住居表示\",\"標準価格価格／㎡\","
                                      "\"鑑定評価額総額\",\"鑑定評価価格／㎡\",\"鑑定士名\"")}));
    // Putting a price brings back the memo file removed above. Without it the appraised-price list
    // would refuse for its own missing data, and the call would show nothing about the city
    // master.
    memo(B, {{"今回標準価格A", 1}});
    ASSERT_TRUE(VireraKakaku_Ichiran(s)) << "the appraised-price list joins no city master";
    EXPECT_EQ(s.grid.MaxRows(), 5);

    // The build let every file go: each opens exclusively again.
    for (const char *f : {"SI_04.mdb", "SI_00.mdb", "SI_007_H.MDB"}) {
        Database db;
        EXPECT_TRUE(DB_Open(db, LotFilePath(f))) << f;
        DB_Close(db);
    }
}

} // namespace city_price_lists_test
} // namespace doza
