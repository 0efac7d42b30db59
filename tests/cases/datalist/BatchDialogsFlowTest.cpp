// The bulk conversions of the case data list run with their real dialogs: the command opens the dialog, the test
// drives it offscreen and answers its question, and the case files show what the list wrote.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "cases/convert/ui/ConvertDialogForms.h"
#include "cases/convert/ui/KAN_BUNKAKAI.h"
#include "cases/convert/ui/KAN_DLG_KANA.h"
#include "cases/convert/ui/KAN_JITENCNV.h"
#include "cases/convert/ui/KAN_SHUBETU.h"
#include "cases/convert/ui/KAN_YEAR.h"
#include "cases/datalist/BatchConvertFixture.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/DefaultInfo.h"
#include "storage/CatalogueDbs.h"
#include "storage/MasterDbs.h"
#include "support/WhenShown.h"

using namespace doza;
using doza::U;
using doza::test::whenShown;

namespace batch_dialogs_flow_test {

// Runs batch commands end to end, from stored case or point files through a dialog to the
// rewritten file. A test seeds the database, fills the shared list with listOf, and hands
// whenShown a callback before run, because the dialog opens while the command is executing. The
// callback checks what the dialog was prefilled with, changes its controls and presses a button.
// Once run returns, the test reads the file, the tick column and the end messages collected by the
// panel.
class BatchDialogsFlowTest : public test::BatchConvertFixture {
protected:
    // The dialogs are registered after the form factories are reset, since a reset that came later
    // would drop them again. TearDown undoes the steps in reverse, so no dialog registration
    // reaches the next test.
    void SetUp() override {
        BatchConvertFixture::SetUp();
        RegisterBatchCommands();
        ResetFormFactories();
        RegisterConvertDialogs();
    }
    void TearDown() override {
        ResetConvertDialogs();
        ResetFormFactories();
        BatchConvertFixture::TearDown();
    }

    // The work file's title record with its price point.
    void title(const char *era, double eraCode, double year, double month) {
        // The dialogs take their default price point from this file, so a test that checks those
        // defaults must call title before run. Era code plus year gives the western year: 2018 and
        // 7 mean 2025.
        const QString p = WorkFolderPath() + U("SI_01.MDB");
        Database db;
        CreateDb_SI_01(1, p, db);
        WithOpenDatabase(p, [&](Database &t) {
            t.Execute(U("INSERT INTO 主テーブル (頁番号, 価格時点, 価格時点№, 価格年, 価格月) VALUES (1, ?, ?, ?, ?)"),
                      {U(era), eraCode, year, month});
        });
    }

    const CaseKey a{U("A"), 1}, b{U("B"), 2};
};

TEST_F(BatchDialogsFlowTest, TimeRateWithOneRateForEveryTickedCase) {
    title("令和", 2018, 7, 1);
    for (const CaseKey &k : {a, b})
        store(U("取引宅地"), k, [](CardBuffer &card) {
            // The indexes do not follow date order: 38 is the year, 37 the month and 39 the day,
            // while the era has its name in text 41 and its number in code 41.
            card.setText(U("ImT_T01_1"), 41, U("令和")); // contract date 令和6年3月16日
            card.setCode(41, 1, 2018);
            card.setNumber(U("ImN_T01_1"), 38, 6);
            card.setNumber(U("ImN_T01_1"), 37, 3);
            card.setNumber(U("ImN_T01_1"), 39, 16);
            // The old rate 0.2 differs from the 0.5 typed later, so the result shows which of the
            // two cases was rewritten.
            card.setNumber(U("ImN_T01_4"), 3, 0.2);
        });
    listOf(U("取引宅地"), {ToListKey(a), ToListKey(b)}, {1});
    callFrom("SI_T01");
    // The first three values checked after the title come from the work file written by title, not
    // from the case.
    whenShown<KAN_JITENCNV>([](KAN_JITENCNV *w) {
        EXPECT_EQ(w->windowTitle(), U("取引宅地時点修正率一括変換"));
        EXPECT_EQ(w->ImText1->text(), U("令和"));
        EXPECT_EQ(w->ImNumber1[0]->value(), 7);
        EXPECT_EQ(w->ImNumber1[1]->value(), 1);
        w->Option1[1]->setChecked(true);
        w->ImNumber1[2]->setValue(0.5);
        w->Check1->setChecked(true);
        // The responder lives inside the callback because the question appears during the click.
        // It quotes the chosen year and rate, so the expected text also proves that the controls
        // were read.
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("価格時点を ＝令和7年\r\n\r\n月率変動率を ＝『0.5』"));
        w->Command1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    });
    run("ID_時点修正率一括変換");
    EXPECT_EQ(panel.ended, QStringList{U("変換終了しました。")});
    // April 2024 (the 16th moves on) to January 2025: nine months at 0.5.
    EXPECT_EQ(row(U("取引宅地"), 2, a, 4, 3), 0.5);
    // The correction starts from 100 and adds the monthly rate without compounding: 100 + 9 × 0.5
    // = 104.5.
    EXPECT_EQ(row(U("取引宅地"), 2, a, 4, 4), 104.5);
    EXPECT_EQ(row(U("取引宅地"), 2, a, 4, 19), 0.5); // the price level took the given rate too
    // The case also takes over the price year of the work file.
    EXPECT_EQ(row(U("取引宅地"), 2, a, 1, 1), 7);
    EXPECT_EQ(row(U("取引宅地"), 2, b, 4, 3), 0.2); // not ticked
    EXPECT_FALSE(ticked(1));
    // The dialog was unloaded after the run and wrote its memory.
    EXPECT_EQ(ReadIni(U("KAN_JITENCNV"), U("Check1(0)")), U("1"));
}

TEST_F(BatchDialogsFlowTest, CommitteeTypedByHandWritesTheNamesButNoCodes) {
    // The dialog takes its prefecture from this default, and only cases of prefecture 13 are then
    // converted.
    defaultInfo().gaSetteiPrefCode[0] = 13;
    store(U("賃貸"), a, rentalCommittee(13));
    store(U("賃貸"), b, rentalCommittee(14)); // another prefecture
    listOf(U("賃貸"), {ToListKey(a), ToListKey(b)}, {1, 2});
    callFrom("SI_S05");
    whenShown<KAN_BUNKAKAI>([](KAN_BUNKAKAI *w) {
        EXPECT_EQ(w->KenCode(), 13);
        w->ImText1[0]->setText(U("第二分科会"));
        w->ImText1[1]->setText(U("佐藤"));
        MsgBoxResponder boxes;
        // The 0 before each name is the code: a name typed by hand has none.
        boxes.answer(vbYes, U("　分科会：0第二分科会\r\n　評価員：0佐藤"));
        w->Command1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    });
    run("ID_分科会一括変換");
    EXPECT_EQ(header(U("賃貸"), a, U("分科会")), U("第二分科会"));
    EXPECT_EQ(header(U("賃貸"), a, U("評価員")), U("佐藤"));
    // Code 0 leaves the stored code rows alone, so 7 and 8 from rentalCommittee survive beside the
    // new names.
    EXPECT_EQ(row(U("賃貸"), 3, a, 1, 4), 7);
    EXPECT_EQ(row(U("賃貸"), 3, a, 1, 3), 8);
    EXPECT_EQ(header(U("賃貸"), b, U("評価員")), U("旧評価員"));
    EXPECT_FALSE(ticked(1));
    // A skipped case loses its tick just like a changed one; only the counts in the end message
    // tell them apart.
    EXPECT_FALSE(ticked(2));
    EXPECT_EQ(panel.ended, QStringList{U("変換終了しました。\n（変更 1 件、スキップ 1 件、失敗 0 件）")});
}

TEST_F(BatchDialogsFlowTest, LandTypesReplacedThroughTheTableAndRemembered) {
    const auto landType = [&](const CaseKey &key, const char *name, double code) {
        store(U("取引宅地"), key, [&](CardBuffer &card) {
            card.setText(U("ImT_T01_1"), 11, U(name));
            card.setCode(11, 1, code);
        });
    };
    landType(a, "旧住宅", 12);
    landType(b, "旧商業", 13);
    // The current list only now: the card would take its codes from it.
    folders().gszUnifiedCodePath = path("CODE");
    QDir().mkpath(path("CODE"));
    Database db;
    const QString codes = path("CODE/CODE_106.MDB");
    Create_CodeDB(1, 0, codes, db);
    WithOpenDatabase(codes, [](Database &c) {
        // The only valid land type. Both stored names are absent from it, so both cases count as
        // invalid.
        c.Execute(U("INSERT INTO コード表 (行番号, コード, 内容, 評価書, 官報公示) VALUES (1, 110, '住宅地', '住宅', '住')"));
    });
    listOf(U("取引宅地"), {}, {});
    callFrom("SI_T01");
    whenShown<KAN_SHUBETU>([](KAN_SHUBETU *w) {
        // One row per distinct old land type: column 2 shows the old name and column 3 takes the
        // new one. Row 2 is left blank on purpose, which brings up the warning about clearing.
        ASSERT_EQ(w->Spd.MaxRows(), 2);
        EXPECT_EQ(w->Spd.GetText(2, 1), U("旧住宅"));
        w->Spd.SetText(3, 1, U("住宅地"));
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("新コードが指定されていない場合はクリアされます。")).answer(vbYes);
        w->Command1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
    });
    // This responder covers the boxes before and after the dialog; the two raised inside it are
    // answered by the callback's own responder.
    MsgBoxResponder r;
    r.answer(vbYes, U("続けて、土地の種別を一括置換しますか？"));
    r.answer(vbOK, U("対象データが存在しません！")); // the list searched again: every land type is valid now
    run("ID_土地の種別一括置換");
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(header(U("取引宅地"), a, U("土地の種別")), U("住宅地"));
    // Only the name was entered in the dialog; 110 was looked up in the code table.
    EXPECT_EQ(row(U("取引宅地"), 3, a, 1, 11), 110);
    EXPECT_EQ(header(U("取引宅地"), b, U("土地の種別")), QString()); // cleared as confirmed
    // Clearing sets the code to 0 and keeps the row; a missing row would give nullopt here.
    EXPECT_EQ(row(U("取引宅地"), 3, b, 1, 11), 0);
    EXPECT_EQ(panel.ended, QStringList{U("変換終了しました。")});
    EXPECT_EQ(ReadIni(U("土地の種別置換"), U("旧住宅")), U("住宅地"));
    // A type replaced by nothing is remembered as well, with its key in the section.
    EXPECT_TRUE(ReadIniSection(U("土地の種別置換"), path("Vovov.ini")).contains(U("旧商業=")));
}

TEST_F(BatchDialogsFlowTest, KanaPatternsOfTheDialogOrAStop) {
    const QString master = path("MASTER/mst_104.MDB");
    QDir().mkpath(path("MASTER"));
    Database db;
    Create_MasterDB(6, 20, master, db);
    WithOpenDatabase(master, [](Database &m) {
        // 内容 is the text to find and 内容２ its replacement. The rows are inserted in the opposite
        // order to their sorting, so the dialog's order is really tested.
        m.Execute(U("INSERT INTO マスタ (内容, 内容２) VALUES ('マチ', 'チョウ')"));
        m.Execute(U("INSERT INTO マスタ (内容, 内容２) VALUES ('チュウオウ', 'ナカ')"));
    });
    store(U("取引宅地"), a);
    sql(U("取引宅地"), U("UPDATE 取引宅地１ SET 所在地番カナ = 'チュウオウマチ' WHERE 管理１ = 'A'"));
    listOf(U("取引宅地"), {ToListKey(a)}, {1});
    dataList().list().SetText(12, 1, U("中央町")); // the location the reading is taken from
    callFrom("SI_T01");

    // キャンセル stops the run before any case.
    whenShown<KAN_DLG_KANA>([](KAN_DLG_KANA *w) { w->Command1[1]->click(); });
    {
        MsgBoxResponder r;
        r.answer(vbOK, U("中止しました。"));
        // The cancelled run must leave the tick in place, because the second run below works on
        // the same row without ticking it again.
        run("ID_住所ｶﾅ変換");
        EXPECT_TRUE(r.allAnswered());
    }
    EXPECT_EQ(header(U("取引宅地"), a, U("所在地番カナ")), U("チュウオウマチ"));
    EXPECT_TRUE(ticked(1));

    // Only the ticked pattern applies (the master lists its patterns in the order of 内容).
    whenShown<KAN_DLG_KANA>([](KAN_DLG_KANA *w) {
        ASSERT_EQ(w->Spd.MaxRows(), 2);
        EXPECT_EQ(w->Spd.GetText(2, 1), U("チュウオウ"));
        // Row 1 is チュウオウ→ナカ, so only マチ→チョウ remains and チュウオウマチ becomes チュウオウチョウ. With both
        // patterns the result would have been ナカチョウ.
        w->Spd.SetText(1, 1, U("0"));
        w->Command1[0]->click();
    });
    run("ID_住所ｶﾅ変換");
    EXPECT_EQ(header(U("取引宅地"), a, U("所在地番カナ")), U("チュウオウチョウ"));
    // The new reading is also put into column 44 of the list, so the screen agrees with the file
    // without another search.
    EXPECT_EQ(dataList().list().GetText(44, 1), U("チュウオウチョウ"));
    EXPECT_FALSE(ticked(1));
    // Two runs but one message: the cancelled run reports no end to the panel.
    EXPECT_EQ(panel.ended, QStringList{U("変換終了しました。")});
}

TEST_F(BatchDialogsFlowTest, PointYearFromTheWorkFilesPricePoint) {
    title("令和", 2018, 8, 1);
    PointCard card = cardOf({1, U("東町"), 5, 2}, 100000);
    card.number[3] = 2018;
    card.number[4] = 7;
    card.number[5] = 1;
    card.number[14] = 2.4; // 時点 102.4
    ASSERT_TRUE(KJN_SaveCard(card, U("公示地")));
    // The previous price is made different from the current 100000, so a copy of the price would
    // show up as 100000 instead of 90000.
    WithOpenDatabase(koujiPath(), [](Database &p) { p.Execute(U("UPDATE 主テーブル SET 前年価格 = 90000")); });
    // The list key puts the city number last, whereas the point card's key above starts with it.
    listOf(U("公示地"), {{U("東町"), 5, 2, 1}}, {1});
    callFrom("SI_KJN");
    whenShown<KAN_YEAR_KJN>([](KAN_YEAR_KJN *w) {
        EXPECT_EQ(w->windowTitle(), U("価格時点一括変換"));
        EXPECT_EQ(w->Era(), U("令和"));
        EXPECT_EQ(w->EraCode(), 2018);
        EXPECT_EQ(w->Year(), 8);
        w->Check1[0]->setChecked(false); // the price stays where it is
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("年度更新処理を行います。"));
        w->Command1[0]->click();
    });
    run("ID_価格年一括変換");
    const auto field = [&](const char *name) {
        return column(koujiPath(), U("SELECT ") + U(name) + U(" FROM 主テーブル")).value(0);
    };
    EXPECT_EQ(Nz_Str(field("和暦")).trimmed(), U("令和"));
    EXPECT_EQ(Nz_Num(field("和暦№")), 2018);
    EXPECT_EQ(Nz_Num(field("年")), 8);
    // Unticking the price option does not stop the time correction from being reset: 102.4 goes
    // back to 100 and the monthly rate to 0.
    EXPECT_EQ(Nz_Num(field("時点")), 100);
    EXPECT_EQ(Nz_Num(field("前年価格")), 90000);
    EXPECT_EQ(Nz_Num(field("月率変動率")), 0);
    EXPECT_EQ(panel.ended, QStringList{U("変換終了しました。")});
}

} // namespace batch_dialogs_flow_test
