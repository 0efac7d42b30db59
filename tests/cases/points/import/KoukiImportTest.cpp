/*
 * Tests listing points from a foreign database into a grid and importing the ticked rows into the
 * point store, with the foreign tables held in memory. SetUp fills three tables of one source
 * file: prices feed the listing, while factors and other items are matched to a point by name,
 * numbers and price time during the import. A test lists first, ticks rows with SetRowMark and
 * then calls Kouki_ImportTicked, which works from what the grid holds at that moment. Message
 * boxes are answered from a queue prepared beforehand, and results are read back from the store
 * with stored().
 */
#include <gtest/gtest.h>

#include "cases/points/import/KoukiImport.h"
#include "cases/points/import/PointImportFixture.h"
#include "grid/GridModel.h"
#include "lots/RegisterList.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {
namespace {

const QString kOfficial = QStringLiteral("公示地");

class KoukiImportTest : public test::PointImportFixture {
protected:
    // The base SetUp has to run first: it creates the work folders and installs the fake reader
    // that receives the tables below.
    void SetUp() override {
        PointImportFixture::SetUp();
        // The file on disk is empty and only has to exist. The fake looks tables up by bare file
        // name, so the Dorvan folder plays no part in the keys below.
        file = sourceFile("Dorvan/Kouki.mdb");
        auto price = [](double city, const char *cityName, const char *no, double no2, double no3, QVariant date,
                        double value) {
            return QVariantMap{{"市区町村コード", city}, {"市区町村名", cityName}, {"番号1", no},  {"番号2", no2},
                               {"番号3", no3},           {"価格日付", date},       {"価格", value}};
        };
        // The rows stand out of key order, so the order asserted on the list has to come from the
        // listing itself.
        fake->tables[{"Kouki.mdb", "公示価格"}] = {
            price(102, "中央区", "中央", 5, 1, day(2024, 1, 1), 500000),
            price(101, "千代田区", "千代田", 0, 0, day(2024, 1, 1), 1000000),
            price(101, "千代田区", "千代田", 5, 2, day(2023, 1, 1), 900000),
            price(101, "千代田区", "千代田", 5, 1, day(2024, 1, 1), 800000),
        };
        // Factor rows key on the name, the three number parts and the price time (full-width spellings too).
        auto factor = [](const char *no, double no2, double no3, QVariant date) {
            return QVariantMap{
                {"市区町村名", "千代田区"}, {"番号１", no},           {"番号２", no2},      {"番号３", no3},
                {"価格日付", date},         {"道路幅員", 6.0},        {"舗装状況", "舗装"}, {"道路種類", "区道"},
                {"最寄駅名", "神田 "},      {"最寄駅距離", 450.0},    {"上水", "有"},       {"下水", "無し"},
                {"ガス", QVariant()},       {"都市計画域", "市街化"}, {"用途地区", "商業"}, {"建ペイ率", 80.0},
                {"指定容積率", 600.0},      {"基準容積率", 480.0},    {"防火規制", "防火"}};
        };
        // Factors exist for 千代田 0-0 and 5-1 of 2024 but not for 5-2 of 2023, which decides which
        // ticked rows can be imported.
        fake->tables[{"Kouki.mdb", "公示要因"}] = {factor("千代田", 0, 0, day(2024, 1, 1)),
                                                   factor("千代田", 5, 1, day(2024, 1, 1))};
        // One row holds one item, its kind in 内容 and its value in データ, so a point can own several
        // rows. The text 1,200 carries a thousands separator and has to arrive on the card as the
        // number 1200.
        fake->tables[{"Kouki.mdb", "公示その他"}] = {
            {{"市区町村名", "千代田区"},
             {"番号1", "千代田"},
             {"番号2", 0.0},
             {"番号3", 0.0},
             {"価格日付", day(2024, 1, 1)},
             {"内容", "道路の系統・連続性"},
             {"データ", "優る"}},
            {{"市区町村名", "千代田区"},
             {"番号1", "千代田"},
             {"番号2", 0.0},
             {"番号3", 0.0},
             {"価格日付", day(2024, 1, 1)},
             {"内容", "最寄りバス停への接近性"},
             {"データ", "1,200"}},
            // Another price time of the same point is not this point's.
            {{"市区町村名", "千代田区"},
             {"番号1", "千代田"},
             {"番号2", 5.0},
             {"番号3", 1.0},
             {"価格日付", day(2023, 1, 1)},
             {"内容", "道路の系統・連続性"},
             {"データ", "劣る"}},
        };
        SetupPointImportList(list, false);
    }
    // Starts at row 1 because row 0 holds the headings. A number of 0 shows as empty text, so 千代田
    // with 0 and 0 reads 千代田-@R06/01/01.
    QStringList names() const {
        QStringList out;
        for (int r = 1; r <= list.MaxRows(); ++r)
            out << list.GetText(kImportName, r) + list.GetText(kImportNo1, r) + "-" + list.GetText(kImportNo2, r) +
                       "@" + list.GetText(kImportDate, r);
        return out;
    }
    // 2018 is the base year of the era, so era year 6 means 2018 + 6 = 2024. A city or era year of
    // 0 switches that filter off.
    PointImportConditions conditions(double city, double eraYear) const { return {kOfficial, city, 2018, eraYear}; }

    QString file;
    GridModel list;
};

TEST_F(KoukiImportTest, ListingFiltersByMunicipalityAndPriceTimeInKeyOrder) {
    EXPECT_EQ(Kouki_ListPoints(list, file, conditions(0, 0)), 4);
    // Price time sorts first, so 5-2 of 2023 leads. Within 2024 city 101 comes before 102, and
    // inside the city 0-0 comes before 5-1.
    EXPECT_EQ(names(),
              QStringList({"千代田5-2@R05/01/01", "千代田-@R06/01/01", "千代田5-1@R06/01/01", "中央5-1@R06/01/01"}));
    EXPECT_EQ(list.ActiveRow(), 1);
    EXPECT_EQ(list.GetText(kImportPrice, 2), "1000000");
    EXPECT_EQ(list.GetText(kImportCityName, 2), "千代田区");
    EXPECT_EQ(list.GetText(kImportCityCode, 2), "101");

    EXPECT_EQ(Kouki_ListPoints(list, file, conditions(101, 6)), 2);
    EXPECT_EQ(names(), QStringList({"千代田-@R06/01/01", "千代田5-1@R06/01/01"}));
    // 基準地 points are priced on 1 July: nothing of the official table matches that date.
    fake->tables[{"Kouki.mdb", "基準価格"}] = fake->tables[{"Kouki.mdb", "公示価格"}];
    MsgBoxResponder answers;
    answers.answer(vbOK, "対象データは存在しません！");
    // No match returns 0 and also empties the grid of the two rows listed before; -1 is kept for a
    // file that cannot be used.
    EXPECT_EQ(Kouki_ListPoints(list, file, {"基準地", 101, 2018, 6}), 0);
    EXPECT_EQ(list.MaxRows(), 0);
    EXPECT_TRUE(answers.allAnswered());
}

TEST_F(KoukiImportTest, ListingWithoutAUsableFileTellsWhy) {
    MsgBoxResponder answers;
    answers.answer(vbOK, "ファイル名を指定して下さい！");
    answers.answer(vbOK, "ファイル名を指定して下さい！");
    answers.answer(vbOK, KoukiFileHint() + "は存在しませんでした。");
    answers.answer(vbOK, "を認識できません"); // a file the reader cannot open: the opener's error box
    EXPECT_EQ(Kouki_ListPoints(list, "", conditions(0, 0)), -1);
    // The prompt text itself counts as no file chosen, just like an empty path.
    EXPECT_EQ(Kouki_ListPoints(list, "ファイル名を指定して下さい！", conditions(0, 0)), -1);
    // The hint text is taken as a path, so the answer is that it does not exist, not that a file
    // has to be chosen.
    EXPECT_EQ(Kouki_ListPoints(list, KoukiFileHint(), conditions(0, 0)), -1);
    // This file exists but the fake has no table for it, so the failure comes from reading and not
    // from the existence check.
    EXPECT_EQ(Kouki_ListPoints(list, sourceFile("other.mdb"), conditions(0, 0)), -1);
    EXPECT_TRUE(answers.allAnswered());
}

TEST_F(KoukiImportTest, ImportUpdatesExistingPointsCreatesNewOnesAndSkipsRowsWithoutFactors) {
    makeEraMaster();
    PointCard before;
    KJN_ClearCard(before, kOfficial);
    before.current = {101, "千代田", 5, 1};
    // The key is set twice, as the current key and as the key inputs, before the card is saved.
    before.setKeyInputs(before.current);
    before.text[20] = "千代田区一番町1";
    before.text[19] = "備考";
    before.row[7] = "街路その他";
    before.row[6] = "普通";
    // 700000 differs from the 800000 of the source, so the later check shows whether the skipped
    // row touched this point.
    before.number[6] = 700000;
    save(kOfficial, before);

    // Without a year filter city 101 gives 5-2 of 2023, then 0-0 and 5-1 of 2024. The row numbers
    // used below depend on this order.
    Kouki_ListPoints(list, file, conditions(101, 0));
    ASSERT_EQ(list.MaxRows(), 3);
    for (int r = 1; r <= 3; ++r)
        SetRowMark(list, r, true);
    // A ticked row whose name carries a quote is a value like any other: no factor row, skipped.
    list.SetText(kImportName, 3, "千代'田");
    PointCard card;
    int calls = 0;
    MsgBoxResponder answers;
    // The end names what was stored and what was left.
    answers.answer(vbOK, "処理は終了しました\r\n\r\n1 件の公示地を取り込みました。\r\n2 件は取り込めませんでした。");
    // The callback counts a call only when the total is 3, the number of ticked rows. Four such
    // calls are expected, one more than there are rows.
    const PointImportTally tally =
        Kouki_ImportTicked(list, file, kOfficial, card, [&](int, int total) { calls += total == 3; });
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(tally.saved, 1); // row 1 (2023) has no factor row, row 3 lost its name
    EXPECT_EQ(tally.skipped, 2);
    EXPECT_EQ(calls, 4);
    // Both values are shared by the whole application, so the import must leave them at 0 or later
    // loads and saves would run in the wrong mode.
    EXPECT_EQ(workFile().gvBatchMode, 0);
    EXPECT_EQ(appContext().giMsg1Answer, 0);

    bool found = false;
    stored(kOfficial, {101, "千代田", 5, 2}, &found);
    EXPECT_FALSE(found);
    EXPECT_DOUBLE_EQ(stored(kOfficial, {101, "千代田", 5, 1}).number[6], 700000);
    const PointCard fresh = stored(kOfficial, {101, "千代田", 0, 0}, &found);
    ASSERT_TRUE(found);
    EXPECT_EQ(fresh.text[1], "令和");
    // The price time 2024/01/01 is stored in parts: base year 2018, era year 6 and month 1.
    EXPECT_DOUBLE_EQ(fresh.number[3], 2018);
    EXPECT_DOUBLE_EQ(fresh.number[4], 6);
    EXPECT_DOUBLE_EQ(fresh.number[5], 1);
    EXPECT_DOUBLE_EQ(fresh.number[6], 1000000);
    EXPECT_DOUBLE_EQ(Val(fresh.row[3]), 6);
    EXPECT_EQ(fresh.row[4], "有");
    EXPECT_EQ(fresh.row[5], "区道");
    // This value and the 1200 below come from the other items table, matched by the text in 内容.
    EXPECT_EQ(fresh.row[6], "優る");
    EXPECT_DOUBLE_EQ(Val(fresh.row[9]), 450);
    EXPECT_DOUBLE_EQ(Val(fresh.row[10]), 1200);
    EXPECT_EQ(fresh.row[16], "有");
    // Both 無し and a null source value end up as 無.
    EXPECT_EQ(fresh.row[17], "無");
    EXPECT_EQ(fresh.row[18], "無");
    // The full name is expected here, although ImportAreaRule leaves 市街化 unchanged when no use
    // district is given.
    EXPECT_EQ(fresh.row[25], "市街化区域");
    EXPECT_EQ(fresh.row[26], "商業");
    EXPECT_DOUBLE_EQ(Val(fresh.row[27]), 80);
    EXPECT_DOUBLE_EQ(Val(fresh.row[28]), 600);
    EXPECT_DOUBLE_EQ(Val(fresh.row[29]), 480);
    EXPECT_EQ(fresh.row[30], "防火地域");
    // The trailing blank of the source name is dropped before 駅 is added.
    EXPECT_EQ(fresh.row[33], "神田駅");
    EXPECT_FALSE(fresh.confirmed);
    EXPECT_EQ(card.current, (PointKey{101, "千代田", 0, 0})); // the card holds the last point imported
}

TEST_F(KoukiImportTest, AnExistingPointKeepsWhatTheSourceDoesNotHold) {
    makeEraMaster();
    PointCard before;
    KJN_ClearCard(before, kOfficial);
    before.current = {101, "千代田", 5, 1};
    before.setKeyInputs(before.current);
    before.text[20] = "千代田区一番町1";
    before.text[19] = "備考";
    before.row[6] = "普通";
    before.row[7] = "街路その他";
    before.confirmed = true;
    save(kOfficial, before);

    Kouki_ListPoints(list, file, conditions(101, 6));
    // The year filter leaves 0-0 and 5-1, so the existing point sits in row 2; the check stops the
    // test if the order ever differs.
    ASSERT_EQ(list.GetText(kImportNo1, 2), "5");
    SetRowMark(list, 2, true);
    PointCard card;
    MsgBoxResponder answers;
    answers.answer(vbOK, "1 件の公示地を取り込みました。");
    EXPECT_EQ(Kouki_ImportTicked(list, file, kOfficial, card).saved, 1);
    EXPECT_TRUE(answers.allAnswered());
    // With nothing skipped, the closing message must not mention rows that were left out.
    EXPECT_FALSE(answers.calls().back().prompt.contains("取り込めません"));
    bool found = false;
    const PointCard after = stored(kOfficial, {101, "千代田", 5, 1}, &found);
    ASSERT_TRUE(found);
    EXPECT_DOUBLE_EQ(after.number[6], 800000);
    EXPECT_EQ(after.row[33], "神田駅");
    // The source tables carry no address or remark, so the import has to load the stored card and
    // overwrite only what it has values for.
    EXPECT_EQ(after.text[20], "千代田区一番町1");
    EXPECT_EQ(after.text[19], "備考");
    EXPECT_EQ(after.row[7], "街路その他");
    EXPECT_EQ(after.row[6], "普通"); // its other-items row is of another price time
    // Updating a point does not withdraw its confirmation, while a point created by this import
    // starts unconfirmed.
    EXPECT_TRUE(after.confirmed);
}

TEST_F(KoukiImportTest, ADamagedSourceFileIsRefusedWhole) {
    Kouki_ListPoints(list, file, conditions(0, 0));
    SetRowMark(list, 2, true);
    // The table of other items of a damaged file is refused (the reader tells the user): no point half read.
    fake->tables.remove({"Kouki.mdb", "公示その他"});
    // ReadTable returns false for a missing table and for a damaged file alike; Refused is what
    // tells the two apart.
    fake->refused << "Kouki.mdb";
    PointCard card;
    MsgBoxResponder answers;
    EXPECT_EQ(Kouki_ImportTicked(list, file, kOfficial, card).saved, 0);
    // Nothing was saved earlier in this test, so a missing store file shows that the import
    // stopped before writing anything.
    EXPECT_FALSE(QFile::exists(PointDbPath(kOfficial)));
}

TEST_F(KoukiImportTest, ImportWithoutTheSourceFileDoesNothing) {
    // The listing needs the file, so it runs before the removal. The import then checks for the
    // file again and does not rely on the earlier listing.
    Kouki_ListPoints(list, file, conditions(0, 0));
    SetRowMark(list, 2, true);
    QFile::remove(file);
    PointCard card;
    MsgBoxResponder answers;
    answers.answer(vbOK, "取り込むファイルが存在しません！");
    EXPECT_EQ(Kouki_ImportTicked(list, file, kOfficial, card).saved, 0);
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_FALSE(QFile::exists(PointDbPath(kOfficial)));
}

} // namespace
} // namespace doza
