#include <QDir>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "common/TitleInfo.h"
#include "storage/CatalogueDbs.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class TitleInfoTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetTitleInfo();
        folders().gszDataPath = path("DATA");
        workFile().glFileNo = 3;
        QDir().mkpath(path("DATA/0003"));
    }
    void TearDown() override {
        ResetTitleInfo();
        TestEnv::TearDown();
    }
    void makeTitle(bool withRow) {
        const QString p = path("DATA/0003/SI_01.MDB");
        Database db;
        CreateDb_SI_01(3, p, db);
        if (!withRow)
            return;
        ASSERT_TRUE(DB_Open(db, p));
        db.Execute(
            QStringLiteral("INSERT INTO 主テーブル (頁番号, 県コード№, 市区町村コード№, 市区町村コード, 価格時点, "
                           "価格年, 価格月, 提出先) VALUES (1, 13, 123, '江戸川区', '令和  ', 9, 1, '都税  ')"));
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

} // namespace
