/*
 * Pins down the exact strings that the print text helpers produce, down to spaces and the width of
 * characters. Tables of inputs and expected texts are run through each helper, and where a helper
 * takes its argument by reference the tests also check what it leaves there. Many results depend
 * on the one settings record behind gtSettings(), which is reset around each test of the first
 * fixture. The second fixture builds real master databases in its own folders, because its lookups
 * read names from disk and one of them changes the master it reads.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "common/DbOpener.h"
#include "common/PrintFormat.h"
#include "reports/PrintTexts.h"
#include "common/SettingsRecord.h"
#include "storage/LotMasterDbs.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// The settings record is shared by the whole process. Resetting before a test protects it from
// earlier ones, and resetting after it keeps its changes from reaching tests of other fixtures.
class PrintTextsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSettings(); }
    void TearDown() override { ResetSettings(); }
};

TEST_F(PrintTextsTest, SignedNumbers) {
    // The second argument decides whether a zero is printed at all; the format only says how. 2.25
    // has an exact binary value, so +2.3 shows that a tie is rounded away from zero and not to the
    // even digit.
    EXPECT_EQ(SignedText(0, 0, "0.0"), QString());
    EXPECT_EQ(SignedText(0, 1, "0.0"), U("0.0"));
    EXPECT_EQ(SignedText(0, 1, "0.#"), U("0")); // no dangling point
    EXPECT_EQ(SignedText(2.25, 0, "0.0"), U("+2.3"));
    EXPECT_EQ(SignedText(-3, 0, "0.0"), U("-3.0"));
    EXPECT_EQ(SignedText(1234, 0, "#,##0"), U("+1,234"));
    // The rate helpers take a variant: Null gives an empty text, and a number held as text is read
    // as that number.
    EXPECT_EQ(SignedRateText(QVariant(), 0), QString());
    EXPECT_EQ(SignedRateText(U("-1.5"), 0), U("-1.5"));
    EXPECT_EQ(SignedRateText2(0, 1), U("0.0"));
    EXPECT_EQ(SignedRateText2(4, 0), U("+4.0"));

    // In the rows below, minus 1 prints ▲ and plus 1 prints a plus sign, while 0 and -1 both mean
    // the plain form. oneDecimal forces one decimal, so 5 becomes 5.0, but without it 2.5 still
    // keeps its fraction. A zero prints nothing unless force is set.
    struct Case {
        double value;
        int minus, plus, oneDecimal;
        bool force;
        const char *expected;
    };
    const Case cases[] = {
        {-2.5, 1, 0, 1, false, "▲2.5"}, {-2.5, 0, 0, 1, false, "-2.5"}, {2.5, 0, 1, 0, false, "+2.5"},
        {2.5, 0, 0, 0, false, "2.5"},   {-3, 1, 1, 0, false, "▲3"},     {-3, -1, 0, 0, false, "-3"},
        {5, 0, -1, 1, false, "5.0"},    {0, 1, 1, 1, false, ""},        {0, 1, 1, 1, true, "0.0"},
        {0, 0, 0, 0, true, "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SignedNumText(c.value, c.minus, c.plus, c.oneDecimal, c.force), U(c.expected)) << c.value;
}

TEST_F(PrintTextsTest, RatioAndDottedNumbers) {
    // The second pair replaces the first number by number, and a 0 in it means not given: 60,200
    // with 50,0 gives 50,200. The text is empty only when both numbers end up 0; a single 0 is
    // printed.
    EXPECT_EQ(RatioPairText("x", 60, 200, 0, 0, "y"), U("(60,200)"));
    EXPECT_EQ(RatioPairText("", 60, 200, 50, 0), U("(50,200)"));
    EXPECT_EQ(RatioPairText("", 0, 0, 0, 0), QString());
    EXPECT_EQ(RatioPairText("", 0, 150, 0, 0), U("(0,150)"));

    // A part that is 0 becomes three spaces, and a point stands only between two neighbouring
    // parts that are both set. So 3, 0, 12 has no point at all, and three zeros give nine spaces.
    EXPECT_EQ(DottedNumText(0, 5, 12), U("   5.12"));
    EXPECT_EQ(DottedNumText(3, 0, 12), U("3   12"));
    EXPECT_EQ(DottedNumText(3, 5, 0), U("3.5   "));
    EXPECT_EQ(DottedNumText(1, 2, 3), U("1.2.3"));
    EXPECT_EQ(DottedNumText(0, 0, 0), U("         "));
}

TEST_F(PrintTextsTest, AreasFollowTheirOwnSettings) {
    // A reference to the shared record, so each assignment takes effect in the next call. AreaText
    // and AreaText2 read different flags, which is why the same 1500 prints in two ways.
    SettingsRecord &s = gtSettings();
    s.AreaNoDecimals = 1;
    s.SubjectScaleNoDecimals = 0;
    EXPECT_EQ(AreaText(1500), U("1,500"));
    EXPECT_EQ(AreaText2(1500), U("1,500.00"));
    s.SubjectScaleNoDecimals = 1;
    EXPECT_EQ(AreaText2(1500), U("1,500"));
    EXPECT_EQ(AreaText2(0), QString());

    // The setting drops only decimals that are zero: with it on, 165.5 keeps its fraction.
    QVariant area = 165.5;
    EXPECT_EQ(AreaText(area), U("165.5"));
    EXPECT_EQ(area, QVariant(U("165.5"))); // written back
    s.SubjectScaleNoDecimals = 0;
    // A text with a thousands separator is read as a number and formatted again. The variant then
    // holds the printed text, so a caller that still needs the original value must copy it before
    // the call.
    QVariant scale = U("1,234.5");
    EXPECT_EQ(AreaText2(scale), U("1,234.50"));
    EXPECT_EQ(scale.toString(), U("1,234.50"));
}

TEST_F(PrintTextsTest, DistancesInMetresAndKilometres) {
    SettingsRecord &s = gtSettings();
    // DistanceText takes the distance by reference and leaves kilometres in it once it has
    // converted: 1500 becomes 1.5. That is why d is set again before the next call; a second call
    // on the same variable would take 1.5 for metres.
    double d = 1500;
    EXPECT_EQ(DistanceText(d, 0, "約", 0, 0), U("約1.5 ㎞"));
    EXPECT_EQ(d, 1.5);
    // With the fourth argument set the text stays in metres, and the variable is left unchanged.
    d = 1500;
    EXPECT_EQ(DistanceText(d, 0, "", 1, 0), U("1,500 ｍ"));
    EXPECT_EQ(d, 1500);
    d = 2000;
    EXPECT_EQ(DistanceText(d, 0, "", 0, 1), U("2.0 ㎞"));
    // A short distance prints a word in place of the number and leaves d at 30, so the following
    // calls can use it again. The second argument asks for the number after all.
    d = 30;
    EXPECT_EQ(DistanceText(d), U("至　近"));
    EXPECT_EQ(DistanceText(d, 1), U("30 ｍ"));
    s.NearbyAsKinsetsu = 1;
    EXPECT_EQ(DistanceText(d), U("近　接"));
    d = 0;
    EXPECT_EQ(DistanceText(d), QString());

    // DistanceText2: the 至近 word only when its own setting is ticked.
    s.NearbyAsKinsetsu = 0;
    s.OldPrintNearbyShikin = 1;
    EXPECT_EQ(DistanceText2(30), U("至近"));
    s.NearbyAsKinsetsu = 1;
    EXPECT_EQ(DistanceText2(30), U("近接"));
    // NearbyAsKinsetsu is still on here and has no effect: it only picks the word, while
    // OldPrintNearbyShikin decides whether a word is used.
    s.OldPrintNearbyShikin = 0;
    EXPECT_EQ(DistanceText2(30), U("30ｍ"));
    EXPECT_EQ(DistanceText2(999.5), U("999.5ｍ"));
    EXPECT_EQ(DistanceText2(1250), U("1.25㎞"));
    EXPECT_EQ(DistanceText2(QVariant()), QString());

    // A text that is already worded passes through unchanged. Numbers get a unit, and an empty
    // text or 0 gives nothing.
    EXPECT_EQ(DistanceText_Case(U("徒歩5分")), U("徒歩5分"));
    EXPECT_EQ(DistanceText_Case(U("")), QString());
    EXPECT_EQ(DistanceText_Case(0), QString());
    EXPECT_EQ(DistanceText_Case(800), U("800 m"));
    EXPECT_EQ(DistanceText_Case(1200), U("1.2 ㎞"));
}

TEST_F(PrintTextsTest, SlopesAndHeightDifferences) {
    struct Slope {
        const char *item;
        double from, to;
        int keepZero;
        const char *expected;
    };
    // An item containing 等高 is returned as it is, spaces included, without a range. Otherwise
    // trailing spaces go and the range follows. With keepZero 0 a start of 0 prints as 0.0 and an
    // end of 0 is left out; with -1 both print as 0. When both ends are 0, only the item remains.
    const Slope slopes[] = {
        {"", 1, 2, 0, ""},
        {" 等高 ", 1, 2, 0, " 等高 "},
        {"傾斜 ", 1.5, 3, 0, "傾斜 ( 1.5 ～ 3 m )"},
        {"傾斜", 1.5, 0, 0, "傾斜 ( 1.5 m )"},
        {"傾斜", 0, 3, 0, "傾斜 ( 0.0 ～ 3 m )"},
        {"傾斜 ", 0, 0, 0, "傾斜"},
        {"傾斜", 0, 3, -1, "傾斜 ( 0 ～ 3 m )"},
        {"傾斜", 2, 0, -1, "傾斜 ( 2 ～ 0 m )"},
        {"傾斜", 0, 0, -1, "傾斜"},
    };
    for (const Slope &c : slopes)
        EXPECT_EQ(SlopeText(U(c.item), c.from, c.to, c.keepZero), U(c.expected)) << c.item << c.from << c.to;

    struct Height {
        const char *item;
        double from, to;
        const char *suffix, *expected;
    };
    // Unlike the slopes, 等高 is trimmed here and joined to the trimmed suffix. The spacing is part
    // of the expected text: two spaces stand before the suffix when the start is 0, one otherwise.
    // With no heights the suffix is dropped as well.
    const Height heights[] = {
        {" 等高 ", 1, 2, " 高い ", "等高高い"},
        {"高低差 ", 1, 2.5, "高い", "高低差 ( 1 ～ 2.5 m 高い)"},
        {"高低差", 1, 0, "低い", "高低差 ( 1 m 低い)"},
        {"高低差", 0, 2, "高い", "高低差 ( 0.0 ～ 2 m  高い)"},
        {"高低差", 0, 0, "高い", "高低差"},
    };
    for (const Height &c : heights)
        EXPECT_EQ(HeightDiffText(U(c.item), c.from, c.to, U(c.suffix)), U(c.expected)) << c.item << c.from;
}

TEST_F(PrintTextsTest, CityPlanningAbbreviations) {
    // 市街化区域 gives an empty text, both unzoned wordings share one abbreviation, and a text that is
    // not known comes back unchanged.
    const std::pair<const char *, const char *> areas[] = {
        {"市街化区域", ""},           {"未線引都市計画区域", "(都)"}, {"市街化調整区域", "｢調区｣"},
        {"都市計画区域外", "都計外"}, {"非線引都市計画区域", "(都)"}, {"準都市計画区域", "準都計"},
        {"その他", "その他"},
    };
    for (const auto &[text, abbrev] : areas)
        EXPECT_EQ(CityPlanAreaAbbrev(U(text)), U(abbrev)) << text;

    // The zoning is passed by reference and cleared when it says 無指定, so the caller does not print
    // it again. The space after the abbreviation stays even though nothing follows it.
    QString zoning = U("無指定 ");
    EXPECT_EQ(CityPlanZoningText(U("市街化調整区域"), zoning), U("｢調区｣ "));
    EXPECT_EQ(zoning, QString());
    zoning = U("１住居");
    EXPECT_EQ(CityPlanZoningText(U("市街化区域"), zoning), U("１住居"));
    EXPECT_EQ(CityPlanZoningText(U("準都市計画区域"), zoning), U("準都計 １住居"));
}

TEST_F(PrintTextsTest, ZoningRatios) {
    QString zoning;
    // Outside the urbanisation area an empty zoning is replaced by 専 in the caller's variable, and
    // the text then shows both ratios.
    EXPECT_EQ(ZoningAbbrevText(zoning, 60, 200, 0, 0, U("市街化調整区域 ")), U("(60,200)"));
    EXPECT_EQ(zoning, U("専"));
    // 無 is treated like an empty zoning, and the already abbreviated area name is accepted too.
    // The first pair is 0 here, so the second one is used.
    zoning = U("無");
    EXPECT_EQ(ZoningAbbrevText(zoning, 0, 0, 50, 100, U("準都計")), U("(50,100)"));
    EXPECT_EQ(zoning, U("専"));
    zoning = QString(); // inside the urbanisation area an empty zoning stays empty
    EXPECT_EQ(ZoningAbbrevText(zoning, 60, 200, 0, 0, U("市街化区域")), U("(200)"));
    EXPECT_EQ(zoning, QString());

    struct Case {
        const char *zoning;
        double c1, f1, c2, f2;
        const char *expected;
    };
    // c and f are the two numbers of each pair, and the zoning decides what is shown. 商業 leaves
    // out a c of 0, while 調整区域 never shows c. A missing f empties the text for 近商 and 調整区域 but
    // leaves a blank place for 1低専. When both pairs are given, the first wins.
    const Case cases[] = {
        {"商業", 0, 400, 0, 0, "(400)"},
        {"商業", 80, 400, 0, 0, "(80,400)"},
        {"近商", 80, 0, 0, 0, ""},
        {"1低専", 50, 0, 0, 0, "(50,  )"}, // half-width digits are widened first
        {" ２中専 ", 0, 0, 60, 150, "(60,150)"},
        {"１住居", 60, 200, 70, 300, "(60,200)"},
        {"１住居", 0, 0, 70, 300, "(70,300)"},
        {"調整区域", 60, 200, 0, 0, "(200)"},
        {"調整区域", 60, 0, 0, 0, ""},
    };
    for (const Case &c : cases) {
        QString z = U(c.zoning);
        EXPECT_EQ(ZoningAbbrevText(z, c.c1, c.f1, c.c2, c.f2), U(c.expected)) << c.zoning;
        EXPECT_EQ(z, U(c.zoning)); // only the 専 replacement is written back
    }
}

TEST_F(PrintTextsTest, NaturalParkZones) {
    // Spaces around the name are ignored, and a class or 普通 is added in brackets. Special
    // protection has a wording for 国定公園 but gives an empty text for 県立.
    const std::pair<const char *, const char *> cases[] = {
        {"国立公園", "国立公"},
        {" 国立公園第２種特別地域 ", "国立公（２種）"},
        {"国定公園（普通）地域", "国定公（普通）"},
        {"国定公園特別保護地区", "国定公特別保護"},
        {"都立自然公園", "都立公"},
        {"道立自然公園第１種", "道立公（１種）"},
        {"府立自然公園第３種", "府立公（３種）"},
        {"県立自然公園（普通）", "県立公（普通）"},
        {"県立自然公園特別保護地区", ""},
        {"", ""},
    };
    for (const auto &[zone, abbrev] : cases) {
        // NaturalParkAbbrev overwrites its argument with the result, so each row needs its own
        // copy.
        QString z = U(zone);
        EXPECT_EQ(NaturalParkAbbrev(z), U(abbrev)) << zone;
        EXPECT_EQ(z, U(abbrev));
    }
}

TEST_F(PrintTextsTest, LandUseWords) {
    EXPECT_EQ(FactorKindText(U("画地条件の街路")), U("街路")); // list order, not text order
    EXPECT_EQ(FactorKindText(U("その他")), U("他"));
    EXPECT_EQ(FactorKindText(U("価格")), QString());
    // A match returns the text as it was given, trailing spaces included, whereas UnpavedText
    // below returns 未舗装 without them. 不整形 must count as irregular although it contains 整形.
    EXPECT_EQ(ShapeIrregularText(U("台形  ")), U("台形  "));
    EXPECT_EQ(ShapeIrregularText(U("不整形")), U("不整形"));
    EXPECT_EQ(ShapeIrregularText(U("ほぼ整形")), QString());
    EXPECT_EQ(UnpavedText(U("未舗装  ")), U("未舗装"));
    EXPECT_EQ(UnpavedText(U("舗装")), QString());
    EXPECT_EQ(DropMiddleLotText(U("中間画地")), QString());
    EXPECT_EQ(DropMiddleLotText(U("角地")), U("角地"));
    EXPECT_EQ(DropNoneText(U("無し")), QString());
    EXPECT_EQ(DropNoneText(5), QString());
    EXPECT_EQ(DropNoneText(QVariant()), QString());
    EXPECT_EQ(DropNoneText(U("有")), U("有"));
}

TEST_F(PrintTextsTest, TransactionAndGeneralTexts) {
    // Parties to the contract are wrapped in a fixed phrase, and the second text is used only for
    // その他. Other words come back alone, even when a detail is given.
    EXPECT_EQ(PartyText(U("売主が法人"), U("x")), U("契約当事者(売主が法人)"));
    EXPECT_EQ(PartyText(U("仲介業者"), QString()), U("契約当事者(仲介業者)"));
    EXPECT_EQ(PartyText(U("その他"), U("競売")), U("その他(競売)"));
    EXPECT_EQ(PartyText(U("その他の者"), QString()), U("その他"));
    EXPECT_EQ(PartyText(U("個人"), U("x")), U("個人"));

    // The kind picks the detail: その他 takes the third argument, 限定価格 the second, and 正常価格 neither.
    // An empty detail leaves no brackets behind.
    EXPECT_EQ(PriceKindText(U("その他"), U("a"), U("b")), U("その他 ( b )"));
    EXPECT_EQ(PriceKindText(U("その他"), U("a"), QString()), U("その他"));
    EXPECT_EQ(PriceKindText(U("限定価格"), U("a"), U("b")), U("限定価格 ( a )"));
    EXPECT_EQ(PriceKindText(U("正常価格"), U("a"), U("b")), U("正常価格"));

    // An empty first text means 正常, even when the others are filled. Otherwise the second text
    // wins; if it is empty, the third follows with 有, and failing that the first is returned.
    EXPECT_EQ(NormalOrText(QString(), U("b"), U("c"), U("無")), U("正常"));
    EXPECT_EQ(NormalOrText(U("a"), U("b"), U("c"), U("無")), U("b"));
    EXPECT_EQ(NormalOrText(U("a"), QString(), U("c"), U("有")), U("c"));
    EXPECT_EQ(NormalOrText(U("a"), QString(), QString(), U("有")), U("a"));

    EXPECT_EQ(AppendUnitText(U(""), U("㎡")), QString());
    EXPECT_EQ(AppendUnitText(U("0"), U("㎡")), U("0㎡")); // a text 0 is printed
    EXPECT_EQ(AppendUnitText(0, U("㎡")), QString());
    EXPECT_EQ(AppendUnitText(QVariant(), U("㎡")), QString());
    EXPECT_EQ(AppendUnitText(12.5, U("㎡")), U("12.5㎡"));
    EXPECT_EQ(ParenText(QString()), QString());
    EXPECT_EQ(ParenText(U("a")), U("(a)"));
    EXPECT_EQ(CornerBracketText(U("a")), U("｢a｣"));
    EXPECT_EQ(CornerBracketText(QString()), QString());
    EXPECT_EQ(OtherOrText(U("その他"), U("b")), U("b"));
    EXPECT_EQ(OtherOrText(U("a"), U("b")), U("a"));
    EXPECT_EQ(SecondIfSet(U("a"), QString()), U("a"));
    EXPECT_EQ(SecondIfSet(U("a"), U("b")), U("b"));
}

TEST_F(PrintTextsTest, WrapCountsLinesByBytes) {
    const QString ten = QString(10, QChar(u'あ'));
    struct Case {
        QString text;
        int width, lines;
    };
    // Width is counted in bytes, two for a full-width character. Ten of them at width 8 go four to
    // a line, giving 4 + 4 + 2 and so three lines. An empty text answers -1, not 0. In the last
    // row each paragraph wraps into two lines, which makes four.
    const Case cases[] = {
        {QString(), 8, -1},
        {U("abc"), 8, 1},
        {U("abcdefgh"), 8, 1},
        {U("abcdefghi"), 8, 2},
        {ten, 8, 3},
        {ten, 20, 1},
        {U("あいうえ。お"), 8, 2},   // the stop stays at the end of the first line
        {U("あいうえ」。お"), 8, 2}, // and so does a run of them
        {U("あいうえおか"), 8, 2},
        {U("ab\r\ncd"), 8, 2},
        {U("ab\r\n\r\ncd"), 8, 3}, // an empty part is a line
        {U("ｱｲｳｴｵｶｷｸ"), 8, 1},     // half-width katakana is one byte
        {U("あいうえ"), 1, 4},     // no empty lines when a character is wider than the line
        {U("abcdefghi\r\nあいうえおか"), 8, 4},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WrapTextByBytes(c.text, c.width), c.lines) << c.text.toStdString() << " @" << c.width;
    EXPECT_TRUE(IsLineStartForbidden(u'ｰ'));
    EXPECT_FALSE(IsLineStartForbidden(u'（'));
}

// The two lookups read masters of the configured folders.
class CodeTextsTest : public test::TestEnv {
protected:
    // The two lookups use different folders: CodePrintText reads MST and CodeItem2Text reads
    // CODE_SI. Both start without a master, so a test can first check the answer when the file is
    // not there.
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszCaseMasterPath = path("MST");
        folders().gszLotCodePath = path("CODE_SI");
        QDir().mkpath(path("MST"));
        QDir().mkpath(path("CODE_SI"));
    }
    // A municipality master as old work files have it: no 印刷内容 yet.
    void makeOldMunicipalities(const QString &file) {
        const QString p = path("MST/" + file);
        Database db;
        CreateMasterFileFromSchema(p, db,
                                   U("table マスタ\n行番号 | Double | 0 |\nコード | Double | 0 |\n"
                                     "内容 | Text(40) | | allowed\nindex IDX1 | primary | 行番号\n"));
        ASSERT_TRUE(DB_Open(db, p));
        // Row 3 is blank on purpose and stands before 港区, so a scan that ends at a blank row never
        // reaches code 103.
        const std::tuple<double, double, const char *> rows[] = {
            {1, 101, "千代田区"}, {2, 102, "中央区"}, {3, 0, " "}, {4, 103, "港区"}};
        for (const auto &[row, code, name] : rows)
            db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"), {row, code, U(name)});
        DB_Close(db);
    }
    // Works only once the master has its 印刷内容 field. On a master from makeOldMunicipalities,
    // CodePrintText must have been called first with its first argument set.
    void setPrint(const QString &file, double row, const QVariant &print) {
        Database db;
        ASSERT_TRUE(DB_Open(db, path("MST/" + file)));
        db.Execute(U("UPDATE マスタ SET 印刷内容 = ? WHERE 行番号 = ?"), {print, row});
        DB_Close(db);
    }
};

TEST_F(CodeTextsTest, CodePrintTextAddsThePrintFieldAndReadsTheCityRow) {
    const QString file = U("MST_003_13.MDB");
    EXPECT_EQ(CodePrintText(1, 0, 101, U("丸の内")), U("丸の内"));  // nothing is opened
    EXPECT_EQ(CodePrintText(1, 13, 101, U("丸の内")), U("丸の内")); // no master
    makeOldMunicipalities(file);
    // With the first argument 0 the master is left alone, and the block below proves it by looking
    // for the field. The next call with 1 adds the field.
    EXPECT_EQ(CodePrintText(0, 13, 101, U("丸の内")), U("丸の内"));
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, path("MST/" + file)));
        EXPECT_FALSE(db.GetTableDef(U("マスタ")).field(U("印刷内容")));
        DB_Close(db);
    }
    EXPECT_EQ(CodePrintText(1, 13, 101, U("丸の内")), U("丸の内")); // field added, still Null
    setPrint(file, 1, U("千代田区  "));
    setPrint(file, 2, U("中央区"));
    setPrint(file, 4, U("港区"));
    EXPECT_EQ(CodePrintText(1, 13, 101, U("丸の内")), U("千代田区丸の内"));
    // Any value but 0 was meant to be tried for the first argument: -1 reads the master just as 1
    // does.
    EXPECT_EQ(CodePrintText(-1, 13, 102, U("銀座")), U("中央区銀座"));
    // The blank row ends the scan: a city listed after it is not found.
    EXPECT_EQ(CodePrintText(1, 13, 103, U("芝")), U("芝"));
    EXPECT_EQ(CodePrintText(1, 13, 999, U("芝")), U("芝"));
}

TEST_F(CodeTextsTest, CityPrintNamesReadsTheMasterOncePerMunicipality) {
    const QString file = U("MST_003_13.MDB");
    makeOldMunicipalities(file);
    EXPECT_EQ(CodePrintText(1, 13, 101, QString()), QString()); // adds the print field
    setPrint(file, 1, U("千代田区"));
    CityPrintNames names;
    // The counter is compared before and after, not with a fixed number, because the helpers of
    // this test open databases as well.
    const long before = Database::OpensForTests();
    EXPECT_EQ(names(13, 101), U("千代田区"));
    EXPECT_GT(Database::OpensForTests(), before);
    setPrint(file, 1, U("丸の内"));
    // Taken again after setPrint, which itself opens the master; an earlier reading would count
    // that opening against the lookup.
    const long once = Database::OpensForTests();
    EXPECT_EQ(names(13, 101), U("千代田区")); // the run's answer, the master not read again
    EXPECT_EQ(Database::OpensForTests(), once);
    // The remembered names belong to the object, so a new one sees the changed master.
    EXPECT_EQ(CityPrintNames()(13, 101), U("丸の内")); // another run reads it afresh
}

TEST_F(CodeTextsTest, CodeItem2TextSeeksTheCode) {
    const QString p = path("CODE_SI/sicd_305.MDB");
    // The master does not exist yet, so the text comes back without a prefix.
    EXPECT_EQ(CodeItem2Text(1, 5, 201, U("中通")), U("中通"));
    Database db;
    CreateDb_LotCode(3, p, db);
    ASSERT_TRUE(DB_Open(db, p));
    db.Execute(U("INSERT INTO 主テーブル (行番号, コード, 項目１, 項目２) VALUES (1, 201, '秋田', '秋田市  ')"));
    // 項目２ is left out and so stays Null; the lookup must then return the text alone and not fall
    // back to 項目１.
    db.Execute(U("INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (2, 202, '能代')"));
    DB_Close(db);
    EXPECT_EQ(CodeItem2Text(1, 5, 201, U("中通")), U("秋田市中通"));
    EXPECT_EQ(CodeItem2Text(1, 5, 202, U("上町")), U("上町")); // Null 項目2
    EXPECT_EQ(CodeItem2Text(1, 5, 203, U("中通")), U("中通"));
    // Three more ways to get the text unchanged: the first argument is 0, the prefecture is 0, or
    // the prefecture has no master file.
    EXPECT_EQ(CodeItem2Text(0, 5, 201, U("中通")), U("中通"));
    EXPECT_EQ(CodeItem2Text(1, 0, 201, U("中通")), U("中通"));
    EXPECT_EQ(CodeItem2Text(1, 6, 201, U("中通")), U("中通"));
}

} // namespace
