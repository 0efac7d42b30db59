/*
 * Checks how PRN_SI_08 turns a lot's two reference points, an official one and a benchmark one,
 * into columns of file kinds 1 and 3. The SI_08.MDB row supplies names, prices, rates and
 * breakdowns, while road width and station data come from separate card files when the point is
 * linked. Kind 1 receives the composed point numbers and kind 3 a block of columns for each point.
 * Tests store the point row and any cards first, then call start to clear the record, and only
 * then run the filler.
 */
#include <gtest/gtest.h>

#include "common/Paths.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "handover/association/AssocFillFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "settings/DefaultInfo.h"
#include "storage/PointApproachDb.h"
#include "storage/PublishedPointDb.h"
#include "support/LotRows.h"

using namespace doza;

namespace assoc_points_test {

using test::kAssocFillLot;

class AssocFillPointsTest : public test::AssocFillFixture {
protected:
    // Prefecture 11 is set both in the title and in the first entry of the default settings. The
    // composed numbers and the 11xxx municipality codes expected below rest on it.
    void SetUp() override {
        AssocFillFixture::SetUp();
        titleInfo().prefectureNo = 11;
        defaultInfo().gaSetteiPrefCode[0] = 11;
    }
    // A second call for the same lot changes the given fields and leaves the others as they were;
    // the card test relies on this when it alters just the link flag and the serial number.
    void putPoints(const QVariantMap &values) {
        test::PutLotRow(U("SI_08.MDB"), CreateDb_SI_08, kAssocFillLot, values);
    }
    // A point card with its road width, station distance and station name rows.
    void putCard(const char *file, double no, const QString &name, double use, double serial, const QString &width,
                 const QString &distance, const QString &station) {
        const QString path = LotFilePath(U(file));
        // Creates the card file on first use only, so further cards can be added to the same file.
        if (!FileExists(path)) {
            Database made;
            KJN_CreateDb(path, made);
        }
        test::InsertRow(U(file), "主テーブル", {{"番号№", no}, {"番号", name}, {"番号１", use}, {"番号２", serial}});
        // Row numbers pick the item within a card: 3 is the road width, 9 the station distance and
        // 33 the station name. The values are stored as text, which is why a distance can arrive
        // as 1,200. Main and sub rows repeat the same four identifying fields.
        const std::pair<int, QString> rows[] = {{3, width}, {9, distance}, {33, station}};
        for (const auto &[r, data] : rows)
            test::InsertRow(U(file), "サブテーブル１",
                            {{"番号№", no},
                             {"番号", name},
                             {"番号１", use},
                             {"番号２", serial},
                             {"行番号", double(r)},
                             {"データ", data}});
    }
};

// A number is the point name, the use and, unless it is 0, a hyphen and the serial: 5 and 12 give
// 浦和5-12. Uses 13 and 20 are replaced by (林). The benchmark number also carries a mark for the
// kind of prefecture, 都 for 13, 道 for 1, 府 for 27 and 県 for 11, but not beside (林).
TEST_F(AssocFillPointsTest, AdoptedPointNumbersOfHyoutaku10) {
    struct Case {
        double pref;
        double use;
        double serial;
        const char16_t *official;
        const char16_t *benchmark;
    };
    const Case cases[] = {
        {11, 5, 12, u"浦和5-12", u"浦和(県)5-12"}, {11, 5, 0, u"浦和5", u"浦和(県)5"},
        {13, 5, 3, u"浦和5-3", u"浦和(都)5-3"},    {1, 5, 3, u"浦和5-3", u"浦和(道)5-3"},
        {27, 5, 3, u"浦和5-3", u"浦和(府)5-3"},    {11, 20, 3, u"浦和(林)-3", u"浦和(林)-3"},
        {11, 13, 0, u"浦和(林)", u"浦和(林)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.official).toStdString());
        // The mark follows this setting; titleInfo().prefectureNo stays 11 through the whole loop.
        defaultInfo().gaSetteiPrefCode[0] = c.pref;
        putPoints({{U("公番号"), U("浦和")},
                   {U("公番号１"), c.use},
                   {U("公番号２"), c.serial},
                   {U("基番号"), U("浦和")},
                   {U("基番号１"), c.use},
                   {U("基番号２"), c.serial}});
        start(1);
        PRN_SI_08(rec, lot);
        EXPECT_EQ(text(U("採用公示地番号")), QString::fromUtf16(c.official));
        EXPECT_EQ(text(U("採用基準地番号")), QString::fromUtf16(c.benchmark));
    }
    // An empty benchmark point: no prefecture kind after an empty name.
    putPoints({{U("基番号"), QString()}, {U("基番号１"), 0.0}, {U("基番号２"), 0.0}});
    start(1);
    PRN_SI_08(rec, lot);
    EXPECT_EQ(text(U("採用基準地番号")), QString());
}

TEST_F(AssocFillPointsTest, PointBlocksOfHyoutaku30) {
    gtSettings().SalesOptionAsOther = 1;
    QVariantMap v{{U("公連動"), 1.0},
                  {U("公番号№"), 203.0},
                  {U("公番号"), U("浦和")},
                  {U("公番号１"), 5.0},
                  {U("公番号２"), 12.0},
                  {U("公和暦"), U("令和")},
                  {U("公年"), 7.0},
                  {U("公月"), 1.0},
                  {U("公価格１"), 100000.0},
                  {U("公時点"), 98.5},
                  {U("公標準化"), 102.0},
                  {U("公地域格差"), 95.0},
                  {U("公価格２"), 91000.0},
                  {U("公時点内訳1"), U("月率0.1%  ")},
                  {U("公時点内訳2"), U("二番目")},
                  {U("基連動"), 1.0},
                  {U("基番号№"), 204.0},
                  {U("基番号"), U("大宮")},
                  {U("基番号１"), 5.0},
                  {U("基番号２"), 3.0},
                  {U("基和暦"), U("平成")},
                  {U("基年"), 30.0},
                  {U("基月"), 7.0},
                  {U("基価格１"), 100000.0},
                  {U("基価格２"), 88000.0},
                  {U("基時点内訳1"), U("前半 ")},
                  {U("基時点内訳3"), U("後半")}};
    // Breakdown: 街路条件 twice (the later position counts), a group at position 5 that is not その他条件.
    const char16_t *groups[] = {u"街路条件", u"交通接近条件", u"街路条件", u"行政条件", u"環境条件"};
    // Gives each position its own number, so an expected value tells which position was read: p
    // for the regional part and -p for the standardising part. The trailing blanks on the contents
    // must not reach the record.
    for (int p = 1; p <= 5; ++p) {
        const QString n = QString::number(p);
        for (const char *mark : {"公", "基"}) {
            v[U(mark) + U("地域内訳") + n] = QString::fromUtf16(groups[p - 1]);
            v[U(mark) + U("地域格差") + n] = double(p);
            v[U(mark) + U("標準化内訳") + n] = U("内訳 ") + n + U("  ");
            v[U(mark) + U("標準化格差") + n] = -double(p);
        }
    }
    putPoints(v);
    putCard("SI_KOUJI.MDB", 203, U("浦和"), 5, 12, U("6.5"), U("1,200"), U("浦和駅"));
    putCard("SI_KIJUN.MDB", 204, U("大宮"), 5, 3, U("4"), U("1,200"), U("大宮駅"));
    start(3);
    PRN_SI_08(rec, lot);

    EXPECT_EQ(number(U("公示地・道路の幅員")), 6.5);
    EXPECT_EQ(text(U("公示地・最寄駅・駅名")), U("浦和駅"));
    EXPECT_EQ(number(U("公示地・最寄駅・距離")), 1); // the stored text, read up to its separator
    EXPECT_EQ(number(U("基準地・道路の幅員")), 4);
    EXPECT_EQ(text(U("基準地・最寄駅・駅名")), U("大宮駅"));
    // The benchmark block reads the separator as part of the number, so the same stored 1,200
    // gives 1200 here and 1 in the official block.
    EXPECT_EQ(number(U("基準地・最寄駅・距離")), 1200);

    // The code is the prefecture followed by the city number held in the point's own 番号№ field: 11
    // and 203 give 11203.
    EXPECT_EQ(text(U("公示地・市区町村コード")), U("11203"));
    EXPECT_EQ(text(U("基準地・市区町村コード")), U("11204"));
    EXPECT_EQ(text(U("公示地・地域名")), U("浦和"));
    // The benchmark name carries the prefecture mark here as well, while the official name stays
    // plain.
    EXPECT_EQ(text(U("基準地・地域名")), U("大宮(県)"));
    EXPECT_EQ(number(U("公示地・用途区分")), 5);
    EXPECT_EQ(number(U("公示地・連番")), 12);
    EXPECT_EQ(number(U("基準地・連番")), 3);
    EXPECT_EQ(number(U("公示地・価格時点・年")), 2025);
    EXPECT_EQ(number(U("基準地・価格時点・年")), 2018);
    EXPECT_EQ(number(U("基準地・価格時点・月")), 7);
    EXPECT_EQ(number(U("公示地・価格")), 100000);
    EXPECT_EQ(number(U("公示地・時点修正率")), 98.5);
    EXPECT_EQ(number(U("公示地・標準化補正率")), 102);
    // The corrected price is the price times the time rate, divided by the standardising rate:
    // 100000 × 98.5 / 102 = 96568.6. The regional rate of 95 is not part of it.
    EXPECT_EQ(number(U("公示地・補正後価格")), 96569);  // 96568.6 rounded half away from zero
    EXPECT_EQ(number(U("基準地・補正後価格")), 100000); // rates of 0 count as 100
    EXPECT_EQ(number(U("公示地・地域補正率")), 95);
    EXPECT_EQ(number(U("公示地・規準価格")), 91000);
    EXPECT_EQ(number(U("基準地・比準価格")), 88000);
    for (const char16_t *block : {u"公示地・", u"基準地・"}) {
        const QString b = QString::fromUtf16(block);
        SCOPED_TRACE(b.toStdString());
        EXPECT_EQ(number(b + U("地域街路条件")), 3);
        EXPECT_EQ(number(b + U("地域接近条件")), 2);
        EXPECT_EQ(number(b + U("地域環境条件")), 5);
        EXPECT_EQ(number(b + U("地域行政条件")), 4);
        EXPECT_EQ(number(b + U("地域その他条件")), 5); // position 5 whatever its name
        EXPECT_EQ(text(b + U("標準補正２・内容")), U("内訳 2"));
        EXPECT_EQ(number(b + U("標準補正５・格差")), -5);
        EXPECT_EQ(text(b + U("地域補正３・内容")), U("街路条件"));
        EXPECT_EQ(number(b + U("地域補正４・格差")), 4);
        EXPECT_EQ(text(b + U("標準補正１・条件")), QString()); // not this filler's
    }
    // The official block takes just the first part and leaves 二番目 out, whereas the benchmark block
    // joins its first and third parts with a blank between them.
    EXPECT_EQ(text(U("公示地・時点修正・内訳")), U("月率0.1%"));
    EXPECT_EQ(text(U("基準地・時点修正・内訳")), U("前半 後半"));
    // Fixes the column order and the written form: the use 5 becomes the quoted text 05, and
    // columns that stay at their cleared value are written as empty fields.
    EXPECT_TRUE(rec.RecordLine().contains(U(",\"11203\",\"浦和\",\"05\",12,100000,2025,1,98.5,102,96569,95,,91000,,")))
        << rec.RecordLine().toStdString();

    // With the option off, the other-condition columns stay as cleared.
    gtSettings().SalesOptionAsOther = 0;
    start(3);
    PRN_SI_08(rec, lot);
    EXPECT_EQ(number(U("公示地・地域その他条件")), 0);
    EXPECT_EQ(number(U("基準地・地域その他条件")), 0);
    EXPECT_EQ(number(U("公示地・地域行政条件")), 4);
}

// Station and road columns need three things together: the link flag, the card file, and a card
// whose number matches. Each part of the test takes away one of them, and the columns that come
// from SI_08 itself are filled regardless.
TEST_F(AssocFillPointsTest, CardsAreReadOnlyWhenLinkedAndFound) {
    putCard("SI_KOUJI.MDB", 203, U("浦和"), 5, 12, U("6"), U("800"), U("浦和駅"));
    // Official point: card present but not linked; benchmark point: linked, but no card file.
    putPoints({{U("公連動"), 0.0},
               {U("公番号№"), 203.0},
               {U("公番号"), U("浦和")},
               {U("公番号１"), 5.0},
               {U("公番号２"), 12.0},
               {U("基連動"), 1.0},
               {U("基番号№"), 204.0},
               {U("基番号"), U("大宮")}});
    start(3);
    PRN_SI_08(rec, lot);
    EXPECT_EQ(text(U("公示地・最寄駅・駅名")), QString());
    EXPECT_EQ(number(U("公示地・道路の幅員")), 0);
    EXPECT_EQ(text(U("基準地・最寄駅・駅名")), QString());
    EXPECT_EQ(text(U("公示地・地域名")), U("浦和"));

    // Linked, but the card file lacks the point.
    putPoints({{U("公連動"), 1.0}, {U("公番号２"), 13.0}});
    start(3);
    PRN_SI_08(rec, lot);
    EXPECT_EQ(text(U("公示地・最寄駅・駅名")), QString());
    EXPECT_EQ(number(U("公示地・連番")), 13);
}

// A row without point data still counts as a row. The city number 0 is padded to 000, giving
// 11000, and no mark is added to the empty benchmark name.
TEST_F(AssocFillPointsTest, AnEmptyPointStillGivesItsColumns) {
    putPoints({{U("公連動"), 1.0}});
    start(3);
    PRN_SI_08(rec, lot);
    EXPECT_EQ(text(U("公示地・市区町村コード")), U("11000"));
    EXPECT_EQ(text(U("基準地・市区町村コード")), U("11000"));
    EXPECT_EQ(text(U("公示地・地域名")), QString());
    EXPECT_EQ(text(U("基準地・地域名")), QString());
    EXPECT_EQ(number(U("公示地・価格時点・年")), 0);
    EXPECT_EQ(number(U("公示地・補正後価格")), 0);
}

TEST_F(AssocFillPointsTest, NoDatabaseOrNoRowSetsNothing) {
    // The first loop runs before SI_08.MDB exists; the second has the file, but lot.key points to
    // a lot that is not in it.
    for (int kind : {1, 3}) {
        start(kind);
        PRN_SI_08(rec, lot);
        EXPECT_EQ(rec.RecordLine(), clearedLine());
    }
    putPoints({{U("公番号"), U("浦和")}});
    lot.key = LotKey::FromInputs(7, U("東町"), U("宅"), 99, 0);
    for (int kind : {1, 3}) {
        start(kind);
        PRN_SI_08(rec, lot);
        EXPECT_EQ(rec.RecordLine(), clearedLine());
    }
}

// An unreadable point-card file leaves only the road and station columns cleared; an unreadable SI_08 sets
// nothing.
TEST_F(AssocFillPointsTest, UnreadableFilesCountAsMissing) {
    putPoints({{U("公連動"), 1.0}, {U("公番号№"), 203.0}, {U("公番号"), U("浦和")}, {U("公価格１"), 5000.0}});
    damage(U("SI_KOUJI.MDB"));
    MsgBoxResponder boxes;
    start(3);
    PRN_SI_08(rec, lot);
    EXPECT_EQ(text(U("公示地・最寄駅・駅名")), QString());
    EXPECT_EQ(number(U("公示地・価格")), 5000);
    EXPECT_EQ(text(U("公示地・地域名")), U("浦和"));

    damage(U("SI_08.MDB"));
    for (int kind : {1, 3}) {
        start(kind);
        PRN_SI_08(rec, lot);
        EXPECT_EQ(rec.RecordLine(), clearedLine());
    }
}

} // namespace assoc_points_test
