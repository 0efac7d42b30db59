/*
 * Tests listing and importing points from yearly source files, whose name and table are built from
 * an era stem such as R06 and the kind of point. Yearly_ListPoints fills the grid and hands back
 * the stem; Yearly_Import takes that stem, asks before it runs and again about the time
 * correction, then stores the ticked rows. The prefecture of the work file, held in titleInfo(),
 * narrows both steps. The fixture keeps one grid and one card, and a test lists before it ticks,
 * since ticks belong to listed rows.
 */
#include <gtest/gtest.h>

#include "cases/points/import/PointImportFixture.h"
#include "cases/points/import/YearlyImport.h"
#include "grid/GridModel.h"
#include "lots/RegisterList.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {
namespace yearly_import_test {

const QString kOfficial = QStringLiteral("公示地");
const QString kQuestion = QStringLiteral("取り込みを実行しても良いですか？");
const QString kClearQuestion = QStringLiteral("時点修正をクリアしますか？");

class YearlyImportTest : public test::PointImportFixture {
protected:
    void SetUp() override {
        PointImportFixture::SetUp();
        // Prefecture 13 takes part in both the listing and the record lookup, so the record of
        // prefecture 14 below must stay out.
        titleInfo().prefectureNo = 13;
        makeEraMaster();
        // Only the R06 file of 公示地 is created, so another year or kind meets a missing file.
        sourceFile("MST_SI/simt_R06_K.MDB");
        // 用途区分 becomes the first number of the point and 連番 the second, so 5 and 1 make 千代田 5-1. A
        // use of 0 shows as an empty number.
        auto record = [](double pref, double city, const char *name, double use, double serial) {
            return QVariantMap{{"都道府県コード", pref},
                               {"市区町村コード", city},
                               {"区・町・村名", city == 101 ? "千代田区" : "中央区"},
                               {"標準地名", name},
                               {"用途区分", use},
                               {"連番", serial},
                               {"対象年（西暦）", "2024"},
                               {"当年価格", 800000.0},
                               {"前年価格", 750000.0},
                               {"対前年変動率（％）", 9.9}, // the card derives its own
                               {"所在及び地番", "一番町1"},
                               {"住居表示", "一番町1-1"},
                               {"地積", 200.0},
                               {"周辺の土地の利用の現況", "住宅"},
                               {"前面道路の幅員", 6.0},
                               {"前面道路の舗装状況", QVariant()},
                               {"前面道路区分", "区道"},
                               {"最寄駅名", "麹町"},
                               {"最寄駅迄の道路距離", 300.0},
                               {"水道", "有"},
                               {"下水", "有"},
                               {"ガス", "無"},
                               {"区域区分", "都"},
                               {"法規制用途区分", "一住"},
                               {"建ペイ率", 60.0},
                               {"容積率", 300.0},
                               {"防火・準防火", "準防"},
                               {"緯度", 35.68},
                               {"経度", 139.73}};
        };
        fake->tables[{"simt_R06_K.MDB", "R06地価公示"}] = {
            record(13, 102, "中央", 0, 3),
            record(13, 101, "千代田", 5, 2),
            record(14, 101, "千代田", 5, 1), // another prefecture
            record(13, 101, "千代田", 5, 1),
        };
        SetupPointImportList(list, true);
    }
    // Lists 令和6 (2024/01/01) for the work file's prefecture.
    void listR06() {
        QString stem;
        ASSERT_EQ(Yearly_ListPoints(list, {kOfficial, 0, 2018, 6}, stem), 3);
        ASSERT_EQ(stem, "R06");
    }
    // An existing 千代田 5-1 with its own items, time breakdown and address.
    void storeExisting(const QString &address) {
        PointCard p;
        KJN_ClearCard(p, kOfficial);
        p.current = {101, "千代田", 5, 1};
        p.setKeyInputs(p.current);
        p.text[20] = "一番町1";
        p.text[22] = address;
        p.text[19] = "備考";
        p.row[5] = "私道";
        p.row[33] = "旧駅";
        p.number[9] = 7;
        p.text[2] = "内訳";
        p.number[14] = 101.5;
        save(kOfficial, p);
    }
    // Queues the boxes in the order the import shows them: the go-ahead, the clearing question and
    // the closing message. It suits only runs that get past the file check, since a missing file
    // ends the import before the second question.
    PointImportTally importTicked(bool keepItems, int clearAnswer) {
        MsgBoxResponder answers;
        answers.answer(vbYes, kQuestion);
        answers.answer(clearAnswer, kClearQuestion);
        answers.answer(vbOK, "処理は終了しました");
        const PointImportTally t = Yearly_Import(list, "R06", kOfficial, keepItems, card);
        EXPECT_TRUE(answers.allAnswered());
        // The end names what was stored, and what was left when anything was.
        const QString end = answers.calls().back().prompt;
        EXPECT_TRUE(end.contains(QString("%1 件の公示地を取り込みました。").arg(t.saved))) << end.toStdString();
        // The line about skipped rows must appear exactly when at least one row was skipped.
        EXPECT_EQ(end.contains(QString("%1 件は取り込めませんでした。").arg(t.skipped)), t.skipped > 0);
        return t;
    }

    GridModel list;
    PointCard card;
};

TEST_F(YearlyImportTest, ListingShowsThePrefecturesPointsWithTheChosenPriceTime) {
    // The kind selects both names: 基準地 gives the ending C and the table 地価調査, where 公示地 uses K and
    // 地価公示.
    EXPECT_EQ(YearlyFilePath("R06", "基準地"), path("MST_SI/simt_R06_C.MDB"));
    EXPECT_EQ(YearlyTableName("R06", "基準地"), "R06地価調査");
    listR06();
    EXPECT_EQ(list.GetText(kImportName, 1) + list.GetText(kImportNo1, 1) + list.GetText(kImportNo2, 1), "千代田51");
    EXPECT_EQ(list.GetText(kImportNo2, 2), "2");
    EXPECT_EQ(list.GetText(kImportNo1, 3), ""); // 用途区分 0
    EXPECT_EQ(list.GetText(kImportDate, 3), "R06/01/01");
    EXPECT_EQ(list.GetText(kImportPrice, 3), "800000");
    EXPECT_EQ(list.GetText(kImportLatitude, 3), "35.68");
    // Without a prefecture on the work file every prefecture is listed.
    titleInfo().prefectureNo = 0;
    QString stem;
    // Again three, but other rows: city 101 leaves out 中央, and the 5-1 of prefecture 14 now joins
    // the two points of prefecture 13.
    EXPECT_EQ(Yearly_ListPoints(list, {kOfficial, 101, 2018, 6}, stem), 3);
}

TEST_F(YearlyImportTest, AMissingYearFileIsReportedWhenListingAndWhenImporting) {
    MsgBoxResponder answers;
    QString stem;
    answers.answer(vbOK, "取り込むファイルが存在しません！");
    EXPECT_EQ(Yearly_ListPoints(list, {kOfficial, 0, 2018, 5}, stem), -1);
    EXPECT_EQ(stem, "R05"); // taken before the file is looked for
    EXPECT_EQ(list.MaxRows(), 0);
    answers.answer(vbYes, kQuestion);
    answers.answer(vbOK, "取り込むファイルが存在しません！");
    // The go-ahead is asked before the file is looked for, so the user answers Yes and then gets
    // the missing file message.
    Yearly_Import(list, stem, kOfficial, false, card);
    // Before any listing the stem is empty: no such file either.
    answers.answer(vbYes, kQuestion);
    answers.answer(vbOK, "取り込むファイルが存在しません！");
    Yearly_Import(list, QString(), kOfficial, false, card);
    // No to the first question: nothing at all.
    answers.answer(vbNo, kQuestion);
    Yearly_Import(list, "R06", kOfficial, false, card);
    EXPECT_TRUE(answers.allAnswered());
    // Call 0 is the message from the listing, so call 1 is the first go-ahead question. Its
    // default button is No, which keeps a stray Enter from starting the import.
    EXPECT_EQ(answers.calls()[1].buttons, vbYesNo | vbQuestion | vbDefaultButton2);
}

TEST_F(YearlyImportTest, ANewPointIsFilledCompletelyAndConfirmed) {
    listR06();
    SetRowMark(list, 1, true);
    // Keeping items is switched on, yet a new point has none to keep, so its items are still
    // filled from the file.
    EXPECT_EQ(importTicked(true, vbNo).saved, 1);
    bool found = false;
    const PointCard p = stored(kOfficial, {101, "千代田", 5, 1}, &found);
    ASSERT_TRUE(found);
    EXPECT_DOUBLE_EQ(p.number[3], 2018);
    EXPECT_DOUBLE_EQ(p.number[4], 6);
    EXPECT_DOUBLE_EQ(p.number[5], 1);
    EXPECT_DOUBLE_EQ(p.number[6], 800000);
    EXPECT_DOUBLE_EQ(p.number[37], 750000);
    // (800000 - 750000) / 750000 is 6.67 percent, rounded to 6.7; the file itself says 9.9.
    EXPECT_DOUBLE_EQ(p.number[38], 6.7); // from the two prices, not the file's rate
    EXPECT_EQ(p.text[20], "一番町1");
    EXPECT_EQ(p.text[22], "一番町1-1");
    EXPECT_EQ(p.text[23], "住宅");
    EXPECT_DOUBLE_EQ(p.number[40], 200);
    EXPECT_DOUBLE_EQ(p.number[41], 35.68);
    EXPECT_DOUBLE_EQ(p.number[42], 139.73);
    EXPECT_TRUE(p.confirmed);
    EXPECT_EQ(p.row[4], "有"); // blank paving
    EXPECT_EQ(p.row[5], "区道");
    EXPECT_EQ(p.row[18], "無");
    // The yearly meaning of 都 holds even with the use district 一住; the other form of
    // ImportAreaRule would give 市街化区域.
    EXPECT_EQ(p.row[25], "非線引都市計画区域");
    EXPECT_EQ(p.row[26], "一住");
    EXPECT_EQ(p.row[30], "準防火地域");
    EXPECT_EQ(p.row[33], "麹町駅");
    EXPECT_DOUBLE_EQ(Val(p.row[27]), 60);
    EXPECT_DOUBLE_EQ(Val(p.row[28]), 300);
    EXPECT_EQ(p.row[29], ""); // not set by this import
    EXPECT_EQ(card.current, (PointKey{101, "千代田", 5, 1}));
}

TEST_F(YearlyImportTest, KeepingItemsAppliesOnlyToPointsAtTheSameAddress) {
    struct Case {
        const char *storedAddress;
        bool keepItems;
        bool itemsReplaced;
    };
    // Items are kept only when keeping is asked for and the stored address equals the file's
    // 一番町1-1; failing either condition, the file's items replace them.
    const Case cases[] = {
        {"一番町1-1", true, false},
        {"一番町9-9", true, true},
        {"一番町1-1", false, true},
    };
    for (const Case &c : cases) {
        // Storing the point again under the same key undoes the previous round's import, so the
        // cases do not influence one another.
        storeExisting(c.storedAddress);
        listR06();
        SetRowMark(list, 1, true);
        importTicked(c.keepItems, vbNo);
        const PointCard p = stored(kOfficial, {101, "千代田", 5, 1});
        EXPECT_EQ(p.row[5], c.itemsReplaced ? "区道" : "私道") << c.storedAddress << c.keepItems;
        EXPECT_EQ(p.row[33], c.itemsReplaced ? "麹町駅" : "旧駅");
        // Prices, address, land area, coordinates and the confirmation always follow the file.
        EXPECT_DOUBLE_EQ(p.number[6], 800000);
        EXPECT_EQ(p.text[22], "一番町1-1");
        EXPECT_DOUBLE_EQ(p.number[41], 35.68);
        EXPECT_TRUE(p.confirmed);
        EXPECT_EQ(p.text[19], "備考");
        // The time breakdown stays when the question is answered No.
        EXPECT_EQ(p.text[2], "内訳");
        EXPECT_DOUBLE_EQ(p.number[14], 101.5);
    }
}

TEST_F(YearlyImportTest, ClearingTheTimeCorrectionEmptiesTheBreakdownOfEveryImportedPoint) {
    storeExisting("一番町1-1");
    listR06();
    SetRowMark(list, 1, true);
    // Row 2 is 千代田 5-2, which is not stored yet, so this run updates one point and creates
    // another.
    SetRowMark(list, 2, true);
    EXPECT_EQ(importTicked(false, vbYes).saved, 2);
    const PointCard p = stored(kOfficial, {101, "千代田", 5, 1});
    // storeExisting had put 内訳, 7 and 101.5 in these fields, and answering Yes to the second
    // question empties them.
    EXPECT_EQ(p.text[2], "");
    EXPECT_DOUBLE_EQ(p.number[9], 0);
    EXPECT_DOUBLE_EQ(p.number[14], 0);
    EXPECT_DOUBLE_EQ(p.number[39], 0);
}

TEST_F(YearlyImportTest, ARowWithoutItsRecordIsSkipped) {
    listR06();
    // The import searches by the key in the grid, and no record has serial 9, so the ticked row
    // finds nothing.
    list.SetText(kImportNo2, 1, "9");
    SetRowMark(list, 1, true);
    EXPECT_EQ(importTicked(false, vbNo).skipped, 1);
    bool found = false;
    stored(kOfficial, {101, "千代田", 5, 9}, &found);
    EXPECT_FALSE(found);
    // The work file's prefecture takes part in the lookup: with none, no record is found.
    titleInfo().prefectureNo = 0;
    list.SetText(kImportNo2, 1, "1");
    EXPECT_EQ(importTicked(false, vbNo).skipped, 1);
}

} // namespace yearly_import_test
} // namespace doza
