/*
 * Checks how PRN_SI_02_1 spreads one lot's register row over the columns of file kind 4. Most
 * values are copied with small clean-ups, while others are split, joined with a unit, cut to a
 * length or chosen by another field. The lot's main row is required; the sub row and the city
 * master add columns of their own and may be absent. Since putMain edits the same stored row
 * again, tests build up a case step by step and call start before refilling, so that nothing
 * remains from the previous pass.
 */
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/Paths.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "handover/association/AssocFillFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "storage/LotMasterDbs.h"
#include "support/LotRows.h"

using namespace doza;

namespace assoc_register_test {

using test::kAssocFillLot;
using test::kAssocFillRegister;
using test::MakeAssocFillRegister;

class AssocFillRegisterTest : public test::AssocFillFixture {
protected:
    void SetUp() override {
        AssocFillFixture::SetUp();
        titleInfo().prefectureNo = 5;
        start();
    }
    // Fixes the kind at 4, the one these tests use. It hides the base start, so the base version
    // has to be called with its class name.
    void start() { AssocFillFixture::start(4); }
    using AssocFillFixture::number;
    using AssocFillFixture::text;
    // This overload would hide the base text that takes a QString, which it calls itself; the
    // using declarations above keep both visible.
    QString text(const char16_t *name) const { return text(U(name)); }
    double number(const char16_t *name) const { return number(U(name)); }

    void putMain(const QVariantMap &values) {
        test::PutLotRow(kAssocFillRegister, MakeAssocFillRegister, kAssocFillLot, values);
    }
    // Needs the register file to exist, so putMain comes first. The row is stored under the same
    // lot key as the main row.
    void putSub(test::InsertValues fields) {
        test::InsertRow(kAssocFillRegister, "サブテーブル", fields, &kAssocFillLot);
    }
    // Edits one field of the lot's row and fills a fresh record.
    void refill(const QString &field, const QVariant &value) {
        // Fields set by earlier calls keep their values, so a test changes one condition at a
        // time.
        putMain({{field, value}});
        start();
        PRN_SI_02_1(rec, lot);
    }
    // The file name goes with prefecture 5 from SetUp; with another prefecture the filler does not
    // find this master. The city name is taken from 項目２, whose trailing blanks are dropped, and
    // not from 項目１.
    void makeCityMaster() {
        const QString p = AddBackslash(folders().gszLotCodePath) + U("sicd_305.MDB");
        Database db;
        CreateDb_LotCode(3, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        db.Execute(U("INSERT INTO 主テーブル (行番号, コード, 項目１, 項目２) VALUES (1, 7, '東町', '東町市  ')"));
        DB_Close(db);
    }
};

TEST_F(AssocFillRegisterTest, RegisterItemsGoToTheirColumns) {
    makeCityMaster();
    gtSettings().UseWithStructure = 1;
    putMain({{U("所在地番"), U("東町1-2")},
             {U("住居表示"), U("東町一丁目2番")},
             {U("所有者名"), U("山田")},
             {U("地積"), 165.3},
             {U("近隣地域"), U("東町一丁目")},
             {U("道路幅員"), 6.0},
             {U("道路方位"), U("南")},
             {U("道路舗装"), U("舗装  ")},
             {U("道路種別"), U("市道 ")},
             {U("路線名"), U("東通り")},
             {U("道路系統"), U("普通")},
             {U("最寄駅"), U(" 東 線 東町駅 ")},
             {U("最寄駅ｍ"), 850.0},
             {U("最寄バス停"), U("循環線東町一丁目")},
             {U("最寄バス停ｍ"), 120.0},
             {U("圏域中心"), U("市役所")},
             {U("圏域中心ｍ"), 2000.0},
             {U("商業中心"), U("駅前")},
             {U("商業中心ｍ"), 900.0},
             {U("幹線道路"), U("国道1号")},
             {U("幹線道路ｍ"), 300.0},
             {U("上水道"), U("有")},
             {U("下水道"), U("無")},
             {U("都市ガス"), U("有")},
             {U("公害嫌悪"), U("無")},
             {U("施設名"), U("なし")},
             {U("自然的状態"), U("平坦")},
             {U("営業種別"), U("住宅")},
             {U("土地区画"), U("施行済")},
             {U("区域"), U("市街化区域")},
             {U("用途地域"), U("１住居")},
             {U("防火規制"), U("準防")},
             {U("指定建ぺい率"), 60.0},
             {U("指定容積率"), 200.0},
             {U("基準容積率"), 160.0},
             {U("標準規模"), 150.0},
             {U("標準間口"), 10.0},
             {U("標準奥行"), 15.0},
             {U("標準形状"), U("長方形")},
             {U("標準高低差区分"), U("等　高 差")},
             {U("標準高低差１"), 0.0},
             {U("標準高低差２"), 1.5},
             {U("標準接面関係"), U("中間画地")},
             {U("標準標準的使用"), U("戸建住宅")},
             {U("対象規模"), 165.0},
             {U("対象間口"), 11.0},
             {U("対象奥行"), 15.0},
             {U("対象形状"), U("ほぼ長方形")},
             {U("対象高低差区分"), U("高　い")},
             {U("対象高低差１"), -0.5},
             {U("対象高低差２"), 2.0},
             {U("対象接面関係"), U("角地")},
             {U("対象利用現況"), U("住宅")},
             {U("対象構造"), U("Ｗ２ ")},
             {U("対象階層Ｆ"), 2.0},
             {U("対象階層Ｂ"), 1.0},
             {U("対象最有効使用"), U("戸建住宅地")}});
    putSub({{"街路その他", U("街路の他")},
            {"交通その他", U("交通の他")},
            {"環境その他", U("環境の他")},
            {"行政その他", U("行政の他")},
            {"標準その他", U("標準の他")},
            {"対象その他", U("対象の他")},
            {"対象その他特記", U("特記")}});
    PRN_SI_02_1(rec, lot);

    const std::pair<const char16_t *, const char16_t *> texts[] = {
        {u"市区町村名", u"東町市"},
        {u"所在及び地番", u"東町1-2"},
        {u"住居表示", u"東町一丁目2番"},
        {u"所有者名", u"山田"},
        {u"近隣地域の範囲", u"東町一丁目"},
        {u"駅前区分", u""}, // a road width is given
        {u"道路の舗装の状態", u"舗装"},
        {u"道路の種類", u"市道"},
        {u"道路名", u"東通り"},
        {u"道路の系統・連続性", u"普通"},
        {u"街路条件・その他", u"街路の他"},
        {u"最寄駅・路線名", u"東"},
        {u"最寄駅・駅名", u"東町"},
        {u"最寄バス停・路線名", u"循環"},
        {u"最寄バス停・バス停名", u"東町一丁目"},
        {u"最寄圏域中心・施設名", u"市役所"},
        {u"最寄商業中心・施設名", u"駅前"},
        {u"最寄幹線道路・道路名", u"国道1号"},
        {u"接近条件・その他", u"交通の他"},
        {u"上水道", u"有"},
        {u"下水道", u"無"},
        {u"ガス", u"有"},
        {u"嫌悪危険施設の有無", u"無"},
        {u"嫌悪危険施設名", u"なし"},
        {u"自然的状態", u"平坦"},
        {u"営業の種別", u"住宅"},
        {u"土地区画整理事業等", u"施行済"},
        {u"環境条件・その他", u"環境の他"},
        {u"区域区分", u"市街化区域"},
        {u"用途地域", u"１住居"},
        {u"防火地域", u"準防"},
        {u"行政条件・その他", u"行政の他"},
        {u"標準画地・形状", u"長方形"},
        {u"標準画地・高低差区分", u"等高 差"},
        {u"標準画地・高低差最低", u""},
        {u"標準画地・高低差最高", u"1.5m"},
        {u"標準画地・方位", u""}, // never set
        {u"標準画地・接面関係", u"中間画地"},
        {u"標準画地・画地条件その他", u"標準の他"},
        {u"標準的使用", u"戸建住宅"},
        {u"鑑定地・形状", u"ほぼ長方形"},
        {u"鑑定地・高低差区分", u"高い"},
        {u"鑑定地・高低差最低", u"-0.5m"},
        {u"鑑定地・高低差最高", u"2m"},
        {u"鑑定地・方位", u"南"},
        {u"鑑定地・接面関係", u"角地"},
        {u"鑑定地・画地条件その他", u"対象の他"},
        {u"その他・特記事項", u"特記"},
        {u"利用の現況", u"住宅Ｗ２2Ｆ 1Ｂ "},
        {u"最有効使用", u"戸建住宅地"},
    };
    for (const auto &[column, expected] : texts)
        EXPECT_EQ(text(column), QString::fromUtf16(expected)) << QString::fromUtf16(column).toStdString();
    // 基準建ぺい率 and 有効面積 are expected to stay 0; the row above holds no item of either name.
    const std::pair<const char16_t *, double> numbers[] = {
        {u"地積", 165.3},
        {u"道路の幅員", 6},
        {u"最寄駅・距離", 850},
        {u"最寄バス停・距離", 120},
        {u"最寄圏域中心・距離", 2000},
        {u"最寄商業中心・距離", 900},
        {u"最寄幹線道路・距離", 300},
        {u"指定建ぺい率", 60},
        {u"指定容積率", 200},
        {u"基準容積率", 160},
        {u"基準建ぺい率", 0},
        {u"標準画地・規模", 150},
        {u"標準画地・間口", 10},
        {u"標準画地・奥行", 15},
        {u"鑑定地・規模", 165},
        {u"鑑定地・間口", 11},
        {u"鑑定地・奥行", 15},
        {u"有効面積", 0},
    };
    for (const auto &[column, expected] : numbers)
        EXPECT_EQ(number(column), expected) << QString::fromUtf16(column).toStdString();
}

// With exactly one 線 the text is divided there, both halves lose their half-width blanks, and one
// final 駅 is dropped: 駅前駅駅 becomes 駅前駅. With no 線, or with several, the place to divide is not
// clear, so the whole text goes to the station column untouched, final 駅 included. Bus stops
// follow the same rule.
TEST_F(AssocFillRegisterTest, LineAndStationSplit) {
    putMain({});
    struct Case {
        const char16_t *stored;
        const char16_t *line;
        const char16_t *station;
    };
    const Case cases[] = {
        {u"ＪＲ東海道線　品川駅", u"ＪＲ東海道", u"　品川"}, // only half-width blanks are trimmed
        {u" 京浜 線 駅前駅駅 ", u"京浜", u"駅前駅"},
        {u"山手線", u"山手", u""},
        {u" 品川駅 ", u"", u" 品川駅 "},                         // no 線: whole and untrimmed
        {u"東海道線線路沿い線駅", u"", u"東海道線線路沿い線駅"}, // more than one 線
        {u"", u"", u""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.stored).toStdString());
        putMain({{U("最寄駅"), QString::fromUtf16(c.stored)}, {U("最寄バス停"), QString::fromUtf16(c.stored)}});
        start();
        PRN_SI_02_1(rec, lot);
        EXPECT_EQ(text(u"最寄駅・路線名"), QString::fromUtf16(c.line));
        EXPECT_EQ(text(u"最寄駅・駅名"), QString::fromUtf16(c.station));
        EXPECT_EQ(text(u"最寄バス停・路線名"), QString::fromUtf16(c.line));
        EXPECT_EQ(text(u"最寄バス停・バス停名"), QString::fromUtf16(c.station));
    }
}

// 駅前区分 is used when the road width is 0: 駅前 is then written as 駅前広場, another direction is copied,
// and a null gives an empty text. Once a width is given the column stays empty, and the direction
// is still passed to 鑑定地・方位.
TEST_F(AssocFillRegisterTest, StationSquareOnlyWithoutRoadWidth) {
    putMain({{U("道路幅員"), 0.0}, {U("道路方位"), U("駅前")}});
    PRN_SI_02_1(rec, lot);
    EXPECT_EQ(text(u"駅前区分"), U("駅前広場"));
    refill(U("道路方位"), U("北"));
    EXPECT_EQ(text(u"駅前区分"), U("北"));
    refill(U("道路方位"), QVariant());
    EXPECT_EQ(text(u"駅前区分"), QString());
    putMain({{U("道路方位"), U("駅前")}});
    refill(U("道路幅員"), 4.0);
    EXPECT_EQ(text(u"駅前区分"), QString());
    EXPECT_EQ(text(u"鑑定地・方位"), U("駅前"));
}

TEST_F(AssocFillRegisterTest, CurrentUseWithStructure) {
    putMain(
        {{U("対象利用現況"), U("店舗")}, {U("対象構造"), U("ＲＣ")}, {U("対象階層Ｆ"), 0.0}, {U("対象階層Ｂ"), 0.0}});
    PRN_SI_02_1(rec, lot);
    EXPECT_EQ(text(u"利用の現況"), U("店舗")); // option off
    gtSettings().UseWithStructure = 1;
    // Writes the value that is already stored; the call is made to fill again with the option now
    // on. Floor counts of 0 are left out, so just the structure is added.
    refill(U("対象階層Ｆ"), 0.0);
    EXPECT_EQ(text(u"利用の現況"), U("店舗ＲＣ"));
    refill(U("対象階層Ｂ"), 2.0);
    EXPECT_EQ(text(u"利用の現況"), U("店舗ＲＣ2Ｂ "));
    // No structure: the floors are left out too.
    putMain({{U("対象階層Ｆ"), 5.0}});
    // A structure of blanks counts as none, and then the 5 floors and 2 basement floors are
    // dropped with it.
    refill(U("対象構造"), U("   "));
    EXPECT_EQ(text(u"利用の現況"), U("店舗"));
}

// The limit counts bytes in a double-byte encoding, where 住 takes two: 30 characters are 60 bytes
// and 25 remain. With a leading a, 24 characters make 49 bytes and the next would end at 51, so
// the result stops one byte short of the limit.
TEST_F(AssocFillRegisterTest, UseTextsAreCutToFiftyBytes) {
    const QString wide = QString(30, QChar(u'住'));
    putMain({{U("標準標準的使用"), wide}, {U("対象最有効使用"), U("a") + wide}});
    PRN_SI_02_1(rec, lot);
    EXPECT_EQ(text(u"標準的使用"), QString(25, QChar(u'住')));
    // A double-byte character that the limit would split is left out whole.
    EXPECT_EQ(text(u"最有効使用"), U("a") + QString(24, QChar(u'住')));
    refill(U("標準標準的使用"), U("短い"));
    EXPECT_EQ(text(u"標準的使用"), U("短い"));
}

TEST_F(AssocFillRegisterTest, MissingRegisterRowsAndMasters) {
    PRN_SI_02_1(rec, lot); // no register
    EXPECT_EQ(rec.RecordLine(), clearedLine());

    // Creates the register with a row for a different lot, so the file opens but the lookup finds
    // nothing.
    test::PutLotRow(kAssocFillRegister, MakeAssocFillRegister, LotKey::FromInputs(7, U("東町"), U("別"), 1, 0),
                    {{U("所在地番"), U("別の地番")}});
    PRN_SI_02_1(rec, lot); // the lot is not in it
    EXPECT_EQ(rec.RecordLine(), clearedLine());

    // Without a sub row and without a city master the other columns are still filled.
    putMain({{U("所在地番"), U("東町1-2")}, {U("最寄駅"), U("東線東町")}});
    start();
    PRN_SI_02_1(rec, lot);
    EXPECT_EQ(text(u"所在及び地番"), U("東町1-2"));
    EXPECT_EQ(text(u"最寄駅・駅名"), U("東町"));
    EXPECT_EQ(text(u"市区町村名"), QString());
    EXPECT_EQ(text(u"街路条件・その他"), QString());
    EXPECT_EQ(text(u"その他・特記事項"), QString());

    makeCityMaster();
    // The master file now exists, but prefecture 0 does not lead to it, so the city name stays
    // empty as it did without the file.
    titleInfo().prefectureNo = 0;
    start();
    PRN_SI_02_1(rec, lot);
    EXPECT_EQ(text(u"市区町村名"), QString());
}

// A register that cannot be opened sets nothing; the writer goes on.
TEST_F(AssocFillRegisterTest, AnUnreadableRegisterSetsNothing) {
    // Unlike a missing register, this file is present and fails on opening. The filler must treat
    // both alike and show no message box, which the recorded calls confirm.
    damage(kAssocFillRegister);
    MsgBoxResponder boxes;
    PRN_SI_02_1(rec, lot);
    EXPECT_EQ(rec.RecordLine(), clearedLine());
    EXPECT_TRUE(boxes.calls().empty());
}

} // namespace assoc_register_test
