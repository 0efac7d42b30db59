/*
 * Checks the two functions that fill full-width ＄ macros in a sentence: Bun_ReplaceLotMacros reads
 * the figures from the price summary and the register, Bun_ReplacePriceMacros gets them as
 * arguments. The fixture prepares the folder of work file 3 for municipality 123 but no database,
 * so each test creates the ones it needs and a missing file is a case of its own. Settings, title
 * info, folders and pick list are shared global state, which is why SetUp sets them anew.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "common/PickList.h"
#include "lots/SentenceMacros.h"
#include "common/TitleInfo.h"
#include "common/SettingsRecord.h"
#include "storage/PriceSummaryDb.h"
#include "storage/RegisterDb.h"
#include "support/TestEnv.h"

using namespace doza;

namespace sentence_macros_test {

const QString kLot = QStringLiteral("江戸川区");

class SentenceMacrosTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetSettings();
        ResetTitleInfo();
        // A marker that differs from the register paths used here, so a test can tell whether the
        // call set gszMdbPath at all.
        pickList().gszMdbPath = QStringLiteral("untouched");
        folders().gszDataPath = path("DATA");
        workFile().glFileNo = 3;
        titleInfo().gdShikuNo = 123;
        QDir().mkpath(path("DATA/0003"));
    }
    void TearDown() override {
        ResetSettings();
        ResetTitleInfo();
        pickList().gszMdbPath.clear();
        TestEnv::TearDown();
    }
    QString summaryPath() const { return path("DATA/0003/SI_00.MDB"); }
    QString registerPath() const { return path("DATA/0003/SI_123_H.MDB"); }

    // The summary row of lot "1" of 江戸川区; other lots have none.
    void makeSummary(double comparison, double rate) {
        Database db;
        CreateDb_SI_00(3, summaryPath(), db);
        // ASSERT_TRUE leaves only this helper, not the test that called it, so a failed open is
        // followed by further failures there.
        ASSERT_TRUE(DB_Open(db, summaryPath()));
        db.Execute(QStringLiteral("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, "
                                  "標準宅地番号２, 比準価格, 収益価格, 積算価格, 公示価格, 基準価格, 標準価格, "
                                  "個性率, 鑑定価格, 総額) VALUES (123, '江戸川区', '1', 0, 0, ?, 210000, 0, "
                                  "300000, 290000, 205000, ?, 206000, 30900000)"),
                   {comparison, rate});
        DB_Close(db);
    }
    // Register records of lots "1" and "2".
    void makeRegister(double area) {
        Database db;
        CreateDb_H(3, registerPath(), db, QStringLiteral("SI_123_H.MDB"), false);
        ASSERT_TRUE(DB_Open(db, registerPath()));
        for (const char *lot : {"1", "2"})
            db.Execute(QStringLiteral("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, "
                                      "標準宅地番号２, 地積) VALUES (123, '江戸川区', ?, 0, 0, ?)"),
                       {QString::fromLatin1(lot), area});
        DB_Close(db);
    }
    QString lotMacros(const QString &sentence, const char *lot = "1") {
        QString s = sentence;
        const QString out = Bun_ReplaceLotMacros(s, 123, kLot, QString::fromLatin1(lot), 0, 0);
        EXPECT_EQ(out, s); // the argument is changed too
        return out;
    }
};

TEST_F(SentenceMacrosTest, EveryLotMacroFromSummaryAndRegister) {
    // 201234.6 prints rounded as 201,235 and the rate 1.05 as 1.1; the 積算価格 of 0 prints as 0 and
    // does not leave a gap.
    makeSummary(201234.6, 1.05);
    makeRegister(150.25);
    gtSettings().AreaNoDecimals = 0;
    EXPECT_EQ(
        lotMacros(QStringLiteral("比準＄Ｊ収益＄Ｓ積算＄Ｇ公示＄Ｏ基準＄Ｃ標準＄Ｈ個性＄Ｒ鑑定＄Ｋ総額＄Ｔ地積＄Ｍ")),
        QStringLiteral("比準201,235収益210,000積算0公示300,000基準290,000標準205,000個性1.1鑑定206,000"
                       "総額30,900,000地積150.25"));
    EXPECT_EQ(pickList().gszMdbPath, path("DATA/0003/SI_123_H.MDB"));
    // Every occurrence; half-width and lower-case look-alikes are text.
    EXPECT_EQ(lotMacros(QStringLiteral("＄Ｊ と ＄Ｊ、$J ＄ｊ ＄J")),
              QStringLiteral("201,235 と 201,235、$J ＄ｊ ＄J"));
}

TEST_F(SentenceMacrosTest, RateAndAreaFormatsBySettings) {
    struct Case {
        double rate;
        qint16 oneDecimal;
        const char16_t *expected;
    };
    // With the setting at 1 the decimal is always printed (1.0, 0.0). With 0 a whole rate loses
    // it, and a zero rate prints nothing. 1.25 becomes 1.3, so halves go up; rounding to the even
    // digit would give 1.2.
    const Case cases[] = {{1, 1, u"1.0"}, {1, 0, u"1"},   {0.5, 0, u"0.5"},
                          {0, 0, u""},    {0, 1, u"0.0"}, {1.25, 0, u"1.3"}};
    for (const Case &c : cases) {
        // Each round starts from a new file, so that lot "1" has one summary row, the one with
        // this rate.
        QFile::remove(summaryPath());
        makeSummary(0, c.rate);
        gtSettings().PrintRateOneDecimal = c.oneDecimal;
        EXPECT_EQ(lotMacros(QStringLiteral("[＄Ｒ]")), QStringLiteral("[%1]").arg(QString::fromUtf16(c.expected)))
            << c.rate << " " << c.oneDecimal;
    }
    // The summary of the last round still stands with a 比準価格 of 0: a zero price is printed, unlike
    // a zero rate without the setting.
    EXPECT_EQ(lotMacros(QStringLiteral("[＄Ｊ]")), QStringLiteral("[0]"));

    makeRegister(1500);
    gtSettings().AreaNoDecimals = 1;
    EXPECT_EQ(lotMacros(QStringLiteral("＄Ｍ㎡")), QStringLiteral("1,500㎡"));
    gtSettings().AreaNoDecimals = 0;
    EXPECT_EQ(lotMacros(QStringLiteral("＄Ｍ㎡")), QStringLiteral("1,500.00㎡"));
}

TEST_F(SentenceMacrosTest, MissingRowsAndFilesLeaveTheirMacros) {
    const QString sentence = QStringLiteral("＄Ｈ円、＄Ｋ円、＄Ｍ㎡");
    EXPECT_EQ(lotMacros(sentence), sentence); // neither database exists: no message either
    // The path is set even though no register file exists at that place.
    EXPECT_EQ(pickList().gszMdbPath, registerPath());

    makeSummary(100, 1);
    makeRegister(99.5);
    // Lot "2" is in the register but not in the summary, so only the area is filled in. Lot "3" is
    // in neither, and the sentence comes back whole.
    EXPECT_EQ(lotMacros(sentence, "2"), QStringLiteral("＄Ｈ円、＄Ｋ円、99.5㎡"));
    EXPECT_EQ(lotMacros(sentence, "3"), sentence);

    // The register is named by the work file's municipality number.
    titleInfo().gdShikuNo = 124;
    // The summary is still found, since its row matches the 123 passed in, but the register looked
    // for is now that of 124, which was never created.
    EXPECT_EQ(lotMacros(sentence), QStringLiteral("205,000円、206,000円、＄Ｍ㎡"));
}

TEST_F(SentenceMacrosTest, BlankSentenceOpensNothing) {
    makeSummary(100, 1);
    for (const QString &blank : {QString(), QStringLiteral("   ")}) {
        QString s = blank;
        EXPECT_EQ(Bun_ReplaceLotMacros(s, 123, kLot, QStringLiteral("1"), 0, 0), blank);
        // The marker is still there, so the call returned before it even set the register path.
        EXPECT_EQ(pickList().gszMdbPath, QStringLiteral("untouched"));
    }
}

TEST_F(SentenceMacrosTest, PriceMacrosAndTheOrderOfTheTwoSets) {
    // ＄予備１ is replaced as a whole, while ＄予備 without the digit is plain text. 1000.4 goes down to
    // 1,000 and 2000.5 up to 2,001.
    QString s = QStringLiteral("A＄Ａ B＄Ｂ C＄Ｃ 予＄予備１ 予備＄予備 D＄Ｄ J＄Ｊ");
    EXPECT_EQ(Bun_ReplacePriceMacros(s, 1000.4, 2000.5, 0, 4000, 2500, 2600),
              QStringLiteral("A1,000 B2,001 C0 予4,000 予備＄予備 D2,500 J2,600"));
    EXPECT_EQ(s, QStringLiteral("A1,000 B2,001 C0 予4,000 予備＄予備 D2,500 J2,600"));

    makeSummary(201000, 1);
    // ＄Ｃ and ＄Ｊ belong to both sets, so the function that runs first takes them and leaves nothing
    // for the second. Prices first give 7/8, the lot first gives 290,000/201,000; swapping the
    // calls changes the sentence.
    QString priceFirst = QStringLiteral("＄Ｃ/＄Ｊ");
    Bun_ReplacePriceMacros(priceFirst, 0, 0, 7, 0, 0, 8);
    EXPECT_EQ(lotMacros(priceFirst), QStringLiteral("7/8"));

    QString lotFirst = lotMacros(QStringLiteral("＄Ｃ/＄Ｊ"));
    EXPECT_EQ(Bun_ReplacePriceMacros(lotFirst, 0, 0, 7, 0, 0, 8), QStringLiteral("290,000/201,000"));
}

} // namespace sentence_macros_test
