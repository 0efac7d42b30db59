/*
 * Checks how the title page of a work file is read into shared state, and how the caption, price
 * year and price month come out of small databases that the tests build for themselves.
 * LoadTitleInfo fills titleInfo() from SI_01.MDB, WorkFileTitleText puts the caption there from
 * the catalogue, and GetKakakuJiten picks its database by the storage mode. The price year warning
 * compares with the year LoadTitleInfo stored, so that load comes first.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "common/PickList.h"
#include "common/TitleInfo.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CatalogueDbs.h"
#include "storage/CreateDatabase.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class TitleInfoTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetTitleInfo();
        folders().gszDataPath = path("DATA");
        // Number 3 is padded to four digits for the folder name, so the title and survey databases
        // belong in DATA/0003.
        workFile().glFileNo = 3;
        QDir().mkpath(path("DATA/0003"));
    }
    void TearDown() override {
        ResetTitleInfo();
        // WorkFileTitleText points this shared path at a catalogue in the test's own folder; left
        // set, it would reach the next test.
        pickList().gszMdbPath.clear();
        TestEnv::TearDown();
    }
    // Without the row the file exists but its main table is empty, which is a different case from
    // having no file. The era and the submission text carry trailing blanks on purpose, to show
    // that loading trims them. A failed assertion in here leaves this helper only, and the calling
    // test goes on.
    void makeTitle(bool withRow) {
        const QString p = path("DATA/0003/SI_01.MDB");
        Database db;
        CreateDb_SI_01(3, p, db);
        if (!withRow)
            return;
        ASSERT_TRUE(DB_Open(db, p));
        db.Execute(QStringLiteral(
            "INSERT INTO 主テーブル (頁番号, 県コード№, 市区町村コード№, 市区町村コード, 価格時点, "
            "価格年, 価格月, 提出先, 価格時点№) VALUES (1, 13, 123, '江戸川区', '令和  ', 9, 1, '都税  ', 2018)"));
        DB_Close(db);
    }
};

TEST_F(TitleInfoTest, LoadsTheTitleRowAndThePriceYear) {
    makeTitle(true);
    LoadTitleInfo();
    const TitleInfo &t = titleInfo();
    EXPECT_EQ(t.prefectureNo, 13);
    EXPECT_EQ(t.gdShikuNo, 123);
    EXPECT_EQ(t.gszCityName, QStringLiteral("江戸川区"));
    EXPECT_EQ(t.gszPriceEra, QStringLiteral("令和"));
    EXPECT_EQ(t.gdPriceYear, 9);
    EXPECT_EQ(t.gdPriceMonth, 1);
    EXPECT_EQ(t.gszTeishutsusaki, QStringLiteral("都税"));
    // The era year plus the number stored in 価格時点№: 9 + 2018 = 2027.
    EXPECT_EQ(t.gdPriceYearAD, 2027);
}

TEST_F(TitleInfoTest, MissingFileOrRowKeepsThePreviousValues) {
    titleInfo().gszCityName = QStringLiteral("前の市");
    titleInfo().gdPriceYearAD = 2024;
    LoadTitleInfo(); // no file
    EXPECT_EQ(titleInfo().gszCityName, QStringLiteral("前の市"));
    makeTitle(false);
    LoadTitleInfo(); // no row
    EXPECT_EQ(titleInfo().gszCityName, QStringLiteral("前の市"));
    EXPECT_EQ(titleInfo().gdPriceYearAD, 2024);
}

TEST_F(TitleInfoTest, WorkFileCaptionInBothLayouts) {
    Database db;
    const QString p = path("DATA/SI_FILE.MDB");
    CreateDb_SI_FILE(QStringLiteral("si_file"), p, db);
    ASSERT_TRUE(DB_Open(db, p));
    db.Execute(QStringLiteral("INSERT INTO 主テーブル (行番号, 和暦, 年, タイトル) VALUES "
                              "(3, '令和', 9, '  江戸川区評価 '), (4, '令和', 0, 'x')"));
    DB_Close(db);

    // The last argument picks the layout: 1 gives two lines with the full date, while 0 and 2 give
    // one line with the year alone. The blanks around the stored title are dropped in each of
    // them.
    WorkFileTitleText(3, 3, 1);
    EXPECT_EQ(titleInfo().gszWorkFileTitle,
              QStringLiteral("№ 0003 ：『 江戸川区評価 』 \r\n価格時点：『 令和9年1月1日 』 "));
    // The path is spelled differently from the SI_FILE.MDB created above, so opening the catalogue
    // must not depend on letter case.
    EXPECT_EQ(pickList().gszMdbPath, path("DATA/si_FILE.MDB"));
    WorkFileTitleText(3, 3, 0);
    EXPECT_EQ(titleInfo().gszWorkFileTitle, QStringLiteral("№ 0003 ： 『 江戸川区評価』  価格時点：令和9年"));
    // Row 4 has year 0, which is left blank in the caption instead of being shown as 0.
    WorkFileTitleText(3, 4, 2);
    EXPECT_EQ(titleInfo().gszWorkFileTitle, QStringLiteral("№ 0004 ： 『 x』  価格時点：令和年"));

    // Kinds 1 and 2 keep the caption; a number without a row gives the number alone.
    WorkFileTitleText(1, 3, 1);
    WorkFileTitleText(2, 3, 1);
    EXPECT_EQ(titleInfo().gszWorkFileTitle, QStringLiteral("№ 0004 ： 『 x』  価格時点：令和年"));
    WorkFileTitleText(3, 12, 1);
    EXPECT_EQ(titleInfo().gszWorkFileTitle, QStringLiteral("№ 0012"));
}

TEST_F(TitleInfoTest, MissingCatalogueIsReportedAndKeepsTheCaption) {
    titleInfo().gszWorkFileTitle = QStringLiteral("前");
    MsgBoxResponder responder;
    // The expected box is matched by the catalogue's file name; the caption set beforehand must
    // come through the failure.
    responder.answer(vbOK, QStringLiteral("si_FILE.MDB"));
    WorkFileTitleText(3, 3, 1);
    EXPECT_TRUE(responder.allAnswered());
    EXPECT_EQ(titleInfo().gszWorkFileTitle, QStringLiteral("前"));
}

TEST_F(TitleInfoTest, PricePointOfTheTitlePage) {
    folders().giJireiStoreMode = 3;
    EXPECT_EQ(GetKakakuJiten(QStringLiteral("価格年")), 0); // no title page
    makeTitle(false);
    EXPECT_EQ(GetKakakuJiten(QStringLiteral("価格年")), 0); // no row
    // The file without a row is removed so that makeTitle builds a new one with the row.
    QFile::remove(path("DATA/0003/SI_01.MDB"));
    makeTitle(true);
    EXPECT_EQ(GetKakakuJiten(QStringLiteral("価格年")), 2027);
    EXPECT_EQ(GetKakakuJiten(QStringLiteral("価格月")), 1);
    // The era's base number is added into the year but cannot be asked for by its own name.
    EXPECT_EQ(GetKakakuJiten(QStringLiteral("価格時点№")), 0);
    // The complete title page is still on disk here, so these zeros come from the mode and not
    // from a missing file.
    for (int mode : {0, 1, 4}) {
        folders().giJireiStoreMode = mode;
        EXPECT_EQ(GetKakakuJiten(QStringLiteral("価格年")), 0) << mode;
    }
}

TEST_F(TitleInfoTest, PricePointOfTheSurveyStorage) {
    folders().giJireiStoreMode = 2;
    EXPECT_EQ(GetKakakuJiten(QStringLiteral("価格年")), 0); // no CO_01.MDB

    const QString p = path("DATA/0003/CO_01.MDB");
    Database db;
    // Three tables linked by page number: the first holds the page itself, and the other two hold
    // numbered values for it.
    CreateDatabaseFromSchema(
        p, db,
        {QStringLiteral("table 表題入力１\n頁番号 | Double | 0 |\nindex IDX1 | primary | 頁番号\n\n"
                        "table 表題入力２\n頁番号 | Double | 0 |\n値番号 | Double | 0 |\n"
                        "値 | Double | 0 |\nindex IDX1 | primary | 頁番号, 値番号\n\n"
                        "table 表題入力３\n頁番号 | Double | 0 |\n値番号 | Double | 0 |\n"
                        "値 | Double | 0 |\nindex IDX1 | primary | 頁番号, 値番号\n"),
         QString()});
    ASSERT_TRUE(DB_Open(db, p));
    // Value 0 is the era year and value 1 is the month. They are stored first without their page
    // row, to show that they do not count on their own.
    db.Execute(QStringLiteral("INSERT INTO 表題入力２ (頁番号, 値番号, 値) VALUES (1, 0, 9), (1, 1, 4)"));
    DB_Close(db);
    EXPECT_EQ(GetKakakuJiten(QStringLiteral("価格年")), 0); // key 1 missing from 表題入力１

    ASSERT_TRUE(DB_Open(db, p));
    db.Execute(QStringLiteral("INSERT INTO 表題入力１ (頁番号) VALUES (1)"));
    DB_Close(db);
    EXPECT_EQ(GetKakakuJiten(QStringLiteral("価格年")), 9); // era row missing: adds 0
    EXPECT_EQ(GetKakakuJiten(QStringLiteral("価格月")), 4);

    ASSERT_TRUE(DB_Open(db, p));
    // Value 1 of the third table is the amount added to the era year: 9 + 2018 = 2027.
    db.Execute(QStringLiteral("INSERT INTO 表題入力３ (頁番号, 値番号, 値) VALUES (1, 1, 2018)"));
    DB_Close(db);
    EXPECT_EQ(GetKakakuJiten(QStringLiteral("価格年")), 2027);
    EXPECT_EQ(GetKakakuJiten(QStringLiteral("x")), 0);
}

TEST_F(TitleInfoTest, PriceYearWarningOfACaseCard) {
    makeTitle(true);
    LoadTitleInfo(); // 令和9 → 2027
    const QString none;
    const QString missing = QStringLiteral("注：※価格年が入力されていません！");
    const QString outside = QStringLiteral("注：価格年が表題入力の価格時点３年以内と違います。");
    struct Case {
        const char16_t *era;
        double eraYear;
        int year;
        const QString &caption;
    };
    // With the title year at 2027, the years 2024 to 2027 pass, and 2023 and 2028 do not. A year
    // of 0 is reported as missing when an era or an era year was entered; with both empty there is
    // no warning at all, even for 1990.
    const Case cases[] = {
        {u"令和", 6, 2024, none},     {u"令和", 9, 2027, none}, {u"令和", 5, 2023, outside},
        {u"令和", 10, 2028, outside}, {u"", 0, 1990, none},     {u"", 0, 0, none},
        {u"令和", 0, 0, missing},     {u"", 3, 0, missing},     {u"", 3, 2019, outside},
    };
    QWidget card;
    QLabel label(&card);
    for (const Case &c : cases) {
        // An old text and a visible label show that a case without a warning clears and hides what
        // an earlier one left.
        label.setText(QStringLiteral("old"));
        label.setVisible(true);
        PriceYearWarnLabel(QString::fromUtf16(c.era), c.eraYear, c.year, label);
        EXPECT_EQ(label.text(), c.caption) << c.year;
        // The card is never shown, so isVisible() would be false in every case; isHidden() reports
        // the label's own setting.
        EXPECT_EQ(label.isHidden(), c.caption.isEmpty()) << c.year;
    }
    // Year 0 means that nothing was entered and passes; otherwise the lower bound is 2027 − 3 =
    // 2024.
    EXPECT_TRUE(PriceYearWithin3(0));
    EXPECT_TRUE(PriceYearWithin3(2024));
    EXPECT_FALSE(PriceYearWithin3(2023));
}

} // namespace
