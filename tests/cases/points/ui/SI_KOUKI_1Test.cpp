/*
 * Exercises the SI_KOUKI_1 form, which finds its yearly source file from an era and era year
 * instead of a chosen file name. Open presets that price time from the title info, button 4 lists
 * the matching year's file, and button 2 asks its questions and reads the ticked points into the
 * stored cards. The overwrite option is carried from one form to the next through the ini. A last
 * test lays out this form and SI_KOUKI_0 together.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "cases/points/import/PointImportFixture.h"
#include "cases/points/ui/SI_KOUKI_0.h"
#include "cases/points/ui/SI_KOUKI_1.h"
#include "common/IniFiles.h"
#include "grid/GridModel.h"
#include "lots/RegisterList.h"
#include "platform/msgbox/MsgBox.h"
#include "support/LayoutCheck.h"

namespace doza {
namespace {

class SI_KOUKI_1Test : public test::PointImportFixture {
protected:
    void SetUp() override {
        PointImportFixture::SetUp();
        // The era name and code that Open presets come from this master, so it has to exist before
        // a form is opened.
        makeEraMaster();
        titleInfo().prefectureNo = 13;
        titleInfo().gdShikuNo = 101;
        titleInfo().gszCityName = "千代田区";
    }
};

TEST_F(SI_KOUKI_1Test, OpeningPresetsThePriceTimeOfTheYearBeforeThePricePoint) {
    struct Case {
        const char *kind;
        double priceYear;
        const char *era;
        const char *code;
        const char *eraYear;
    };
    // The era year is the year before the price year less the era code: 2027 gives 2026 - 2018 =
    // 8, and 2019 gives 2018 - 1988 = 30. The kind decides the month, which matters in 2019, when
    // 令和 began in May: the 基準地 date of July already falls into 令和1.
    const Case cases[] = {
        {"基準地", 2027, "令和", "2018", "8"},
        {"公示地", 2027, "令和", "2018", "8"},
        {"公示地", 2019, "平成", "1988", "30"}, // 2018/01/01
        {"基準地", 2020, "令和", "2018", "1"},  // 2019/07/01
    };
    for (const Case &c : cases) {
        // Set before the form is opened, because Open derives the presets from it.
        titleInfo().gdPriceYearAD = c.priceYear;
        SI_KOUKI_1 form;
        form.Open(c.kind);
        EXPECT_EQ(form.ImText1(1)->text(), c.era) << c.kind << c.priceYear;
        EXPECT_EQ(form.ImNumber1(1)->text(), c.code);
        EXPECT_EQ(form.ImNumber1(2)->text(), c.eraYear);
        EXPECT_EQ(form.ImNumber1(0)->text(), "101");
        EXPECT_TRUE(form.FileLabel()->isHidden());
        EXPECT_TRUE(form.CSCmdBtn1(5)->isHidden());
        EXPECT_EQ(form.CSCmdBtn1(2)->text(), "読込");
    }
}

TEST_F(SI_KOUKI_1Test, TheOverwriteChoiceIsKeptInTheIni) {
    {
        // The first form is gone before the second is built, so the second can know the choice
        // from the ini alone.
        SI_KOUKI_1 form;
        EXPECT_TRUE(form.Option1(0)->isChecked()); // nothing stored yet
        form.Option1(1)->setChecked(true);
        form.show();
        form.close();
    }
    EXPECT_EQ(ReadIni("SI_KOUKI_1", "Option1"), "1");
    SI_KOUKI_1 form;
    EXPECT_TRUE(form.Option1(1)->isChecked());
    form.Option1(0)->setChecked(true);
    form.show();
    // Leaving by button 3 stores the choice just as close() does above.
    form.CSCmdBtn1(3)->click();
    EXPECT_EQ(ReadIni("SI_KOUKI_1", "Option1"), "0");
}

TEST_F(SI_KOUKI_1Test, ListingAndReadingThroughTheButtons) {
    titleInfo().gdPriceYearAD = 2025; // presets 令和6 (2024/01/01)
    // File and table names carry the era year in two digits, so the preset year 6 leads to R06.
    sourceFile("MST_SI/simt_R06_K.MDB");
    fake->tables[{"simt_R06_K.MDB", "R06地価公示"}] = {
        {{"都道府県コード", 13.0},
         {"市区町村コード", 101.0},
         {"区・町・村名", "千代田区"},
         {"標準地名", "千代田"},
         {"用途区分", 5.0},
         {"連番", 1.0},
         {"対象年（西暦）", "2024"},
         {"当年価格", 800000.0},
         {"住居表示", "一番町1-1"},
         {"緯度", 35.68}},
    };
    SI_KOUKI_1 form;
    form.Open("公示地");
    MsgBoxResponder answers;
    // Reading before any listing finds no file.
    answers.answer(vbYes, "取り込みを実行しても良いですか？");
    answers.answer(vbOK, "取り込むファイルが存在しません！");
    form.CSCmdBtn1(2)->click();
    form.CSCmdBtn1(4)->click();
    EXPECT_EQ(form.FileLabel()->text(), "R06");
    ASSERT_EQ(form.grid().MaxRows(), 1);
    EXPECT_EQ(form.grid().GetText(kImportLatitude, 1), "35.68");
    form.CSCmdBtn1(0)->click();
    // Each click runs through its boxes before it returns, so the answers are queued in the order
    // of the questions: import, clearing the 時点修正, end message.
    answers.answer(vbYes, "取り込みを実行しても良いですか？");
    answers.answer(vbNo, "時点修正をクリアしますか？");
    answers.answer(vbOK, "処理は終了しました");
    form.CSCmdBtn1(2)->click();
    EXPECT_TRUE(answers.allAnswered());
    bool found = false;
    // The point's key takes 用途区分 5 and 連番 1 from the source row as its last two parts.
    const PointCard p = stored("公示地", {101, "千代田", 5, 1}, &found);
    ASSERT_TRUE(found);
    EXPECT_EQ(p.text[22], "一番町1-1");
    EXPECT_TRUE(p.confirmed);
    EXPECT_EQ(pointMasterCard().current, (PointKey{101, "千代田", 5, 1}));

    // A year whose file is missing: told, list emptied, and the import then reads that missing file too.
    form.ImNumber1(2)->setText("5");
    answers.answer(vbOK, "取り込むファイルが存在しません！");
    form.CSCmdBtn1(4)->click();
    EXPECT_EQ(form.grid().MaxRows(), 0);
    // The label moves on to R05 even though no such file was found, so it no longer names the file
    // listed before.
    EXPECT_EQ(form.FileLabel()->text(), "R05");
    EXPECT_TRUE(answers.allAnswered());
}

TEST_F(SI_KOUKI_1Test, BothScreensShowEverythingUncut) {
    titleInfo().gdPriceYearAD = 2025;
    SI_KOUKI_0 kouki;
    kouki.Open("基準地");
    SI_KOUKI_1 yearly;
    yearly.Open("基準地");
    // The casts give both pointers one type; a braced list of two different pointer types would
    // not compile as a loop range.
    for (QWidget *form : {static_cast<QWidget *>(&kouki), static_cast<QWidget *>(&yearly)}) {
        form->show();
        // Every issue is reported as its own failure, so one run shows what is cut on both
        // screens.
        for (const test::LayoutIssue &issue : test::CheckLayout(form))
            ADD_FAILURE() << issue.describe().toStdString();
        form->hide();
    }
}

} // namespace
} // namespace doza
