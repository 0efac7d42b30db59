/*
 * Takes standard-lot records from the databases to the bytes of the lot text file and back, in two
 * layouts of 200 and 207 columns. The fixture fills a register, a memo-price and a title database;
 * StandardLotReader gathers one lot into StandardLotRows, a line function joins that into one
 * comma-separated line, and StandardLotTextWriter puts it under a heading line. The expected lines
 * are spelled out field by field from the same register map, so a change to that map must be
 * carried into both. The later suite needs no database: it fills StandardLotRows by hand and
 * checks codes, nulls, number texts and reading back.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "common/DbOpener.h"
#include "common/TextFile.h"
#include "common/UncarriedTexts.h"
#include "handover/lottext/StandardLotText.h"
#include "handover/othersystems/QuotedLine.h"
#include "handover/othersystems/TopologySet.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "storage/CatalogueDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"
#include "support/Cp932WriterCases.h"
#include "support/LotRows.h"
#include "support/LotTestEnv.h"
#include "support/QuotedTextCases.h"

using namespace doza;

namespace standard_lot_text_test {

// The parts of the key show up in the output: the 200-column line prints only the 4 in column 3,
// while the 207-column line joins all three as "12 3 － 4". The second lot has zeros for the last
// two parts, which the joined form drops, leaving "13".
const LotKey kTextLot = LotKey::FromInputs(7, U(u"東町"), U(u"12"), 3, 4);
const LotKey kBareTextLot = LotKey::FromInputs(7, U(u"東町"), U(u"13"), 0, 0);

// Each round adds nine kana and its own digit, so 8 × 10 = 80 characters, and the digit tells
// where a cut fell: the first 50 end in 4.
QString eightyChars() {
    QString s;
    for (int i = 0; i < 8; ++i)
        s += U(u"あいうえおかきくけ") + QString::number(i);
    return s;
}

// The values are picked to hit different paths: a quote inside 所有者名, a null 幹線道路 beside an empty
// 地域の種別, and 低地, which the code table does not list. The key columns are not in the map; the
// fixture passes the key beside it, and tests that use the map directly run without them.
QVariantMap textLotRegister() {
    return {
        {U(u"整理番号"), 5.0},
        {U(u"所在地番"), U(u"1丁目2番")},
        {U(u"住居表示"), U(u"東町1-2-3")},
        {U(u"所有者名"), U(u"山田\"太郎")},
        {U(u"路線名"), U(u"本町通り")},
        {U(u"地積"), 150.5},
        {U(u"道路系統"), U(u"普通")},
        {U(u"道路種別"), U(u"市道")},
        {U(u"道路幅員"), 6.0},
        {U(u"道路舗装"), U(u"舗装")},
        {U(u"最寄駅"), U(u"東駅")},
        {U(u"最寄駅ｍ"), 800.0},
        {U(u"最寄バス停"), U(u"東町")},
        {U(u"最寄バス停ｍ"), 120.0},
        {U(u"圏域中心"), U(u"東市")},
        {U(u"圏域中心ｍ"), 5000.0},
        {U(u"商業中心"), U(u"東町商店街")},
        {U(u"商業中心ｍ"), 300.0},
        {U(u"幹線道路"), QVariant(QMetaType::fromType<QString>())},
        {U(u"幹線道路ｍ"), 0.0},
        {U(u"上水道"), U(u"水道")},
        {U(u"下水道"), U(u"無")},
        {U(u"都市ガス"), U(u"簡易ガス")},
        {U(u"施設名"), U(u"なし")},
        {U(u"公害嫌悪"), U(u"有")},
        {U(u"自然的状態"), U(u"低地")},
        {U(u"地域の種別"), QString()},
        {U(u"土地区画"), U(u"施行済")},
        {U(u"区域"), U(u"市街化区域")},
        {U(u"用途地域"), U(u"１住居")},
        {U(u"指定建ぺい率"), 60.0},
        {U(u"指定容積率"), 200.0},
        {U(u"防火規制"), U(u"準防火地域")},
        {U(u"対象間口"), 12.5},
        {U(u"対象奥行"), 20.0},
        {U(u"対象形状"), U(u"ほぼ長方形")},
        {U(u"対象接面関係"), U(u"角地")},
        {U(u"対象高低差"), U(u"低")},
        {U(u"対象高低差１"), 0.5},
        {U(u"対象高低差２"), 0.0},
        {U(u"道路方位"), U(u"接面道路無")},
        {U(u"対象利用現況"), U(u"住宅")},
        {U(u"標準標準的使用"), U(u"戸建住宅")},
        {U(u"対象最有効使用"), U(u"戸建住宅")},
        {U(u"標準規模"), 165.0},
        {U(u"標準形状"), U(u"長方形")},
        {U(u"標準間口"), 11.0},
        {U(u"標準奥行"), 15.0},
        {U(u"標準高低差"), U(u"高")},
        {U(u"標準高低差１"), 1.0},
        {U(u"標準高低差２"), 0.0},
        {U(u"標準接面関係"), U(u"中間画地")},
        {U(u"予備文字"), U(u"普通住宅地区")},
        {U(u"用途区分"), U(u"普住")},
        {U(u"担当鑑定士№"), 21.0},
        {U(u"緯度"), 35.68},
        {U(u"経度"), 139.7},
    };
}

// Appends a value n times.
void repeat(QStringList &l, int n, const QString &value) {
    for (int i = 0; i < n; ++i)
        l << value;
}

// An empty text that still has its quotes. The 200-column layout writes this for a text or code
// with nothing to show, where the 207-column layout leaves most such fields with no characters at
// all, so the two must not be mixed up in the expectations.
const QString kQQ = QStringLiteral("\"\"");

// Quotes inside the text are not doubled, which is how the writers are expected to leave 山田"太郎.
QString q(const char16_t *text) {
    return u'"' + U(text) + u'"';
}

// Numbers stand bare, texts and codes stand in quotes. The trailing remarks give 1-based column
// numbers; keep them in step when a field is moved, since the tests address columns by index + 1.
QString expectedTopologyLine() {
    QStringList l;
    l << "5" << q(u"主要標準宅地") << q(u"                   4") << q(u"910") << "7" << kQQ << q(u"東町1丁目2番") << kQQ
      << q(u"東町1-2-3") << q(u"山田\"太郎") << q(u"本町通り") << "150.5" << kQQ << "98000"
      << "100000";
    repeat(l, 3, kQQ); // 16-18
    l << q(u"4") << q(u"2") << "6" << q(u"1") << kQQ << q(u"歩道あり,片側") << kQQ;
    l << q(u"東駅") << "800" << q(u"東町") << "120" << q(u"東市") << "5000" << q(u"東町商店街") << "300"
      << "#NULL#"
      << "0" << kQQ << kQQ << q(u"駅前") << kQQ; // 26-39
    // Stored texts turn into codes here: 水道 gives 1, 無 gives 2, 簡易ガス gives 1. 施設名 in column 43
    // passes through as text, and 低地 in column 45 has no code and comes out empty.
    l << q(u"1") << q(u"2") << q(u"1") << q(u"なし") << q(u"1") << kQQ << kQQ << q(u"1") << kQQ << q(u"閑静")
      << kQQ; // 40-50
    // The register holds one building-coverage ratio and one floor-area ratio; 60 and 200 are each
    // written twice, in 53-54 and again in 56-57. The 207-column line has them in 56-57 only.
    l << q(u"1") << q(u"5") << "60"
      << "200" << q(u"2") << "60"
      << "200" << q(u"規制なし"); // 51-58
    repeat(l, 5, kQQ);            // 59-63
    // Column 73 takes just the first 50 of the 80 characters in this layout; the other layout
    // keeps all of them.
    l << "12.5"
      << "20" << q(u"4") << q(u"1") << kQQ << q(u"3") << "0.5"
      << "0" << q(u"9") << u'"' + eightyChars().left(50) + u'"' << kQQ << kQQ; // 64-75
    l << q(u"住宅") << q(u"戸建住宅") << q(u"戸建住宅") << "165" << q(u"3") << "11"
      << "15" << q(u"2") << "1"
      << "0" << q(u"6") << q(u"標準的"); // 76-87
    repeat(l, 66, kQQ);                  // 88-153
    // The 17 in column 157 is 氏名№ from the title database, not the register's 担当鑑定士№, which is 21
    // and appears in the same column of the other layout.
    l << "97000"
      << "99500" << q(u"33") << "17";
    repeat(l, 22, kQQ); // 158-179
    // Columns 180 and 181 repeat the commercial centre and its distance from columns 32 and 33.
    l << q(u"東町商店街") << "300";
    repeat(l, 19, kQQ); // 182-200
    // Guards the expectation itself: a wrong repeat count above is reported here and not only as a
    // long line mismatch.
    EXPECT_EQ(l.size(), 200);
    return l.join(u',');
}

// Same column order as the other layout up to 157, but codes are bare, most unused fields are
// wholly blank, and column 7 carries the lot address without 東町 in front. The few fields that keep
// an empty pair of quotes must stay that way, as the comparison is byte for byte.
QString expectedPrefLine() {
    QStringList l;
    l << "5" << q(u"主要標準宅地") << q(u"12 3 － 4") << ""
      << "7"
      << "" << q(u"1丁目2番") << kQQ << q(u"東町1-2-3") << q(u"山田\"太郎") << kQQ << "150.5" << kQQ << "98000"
      << "100000";
    repeat(l, 8, ""); // 16-23
    l << q(u"歩道あり,片側");
    repeat(l, 13, ""); // 25-37
    l << q(u"駅前");
    repeat(l, 4, "");
    l << q(u"なし");
    repeat(l, 5, "");
    l << q(u"閑静");
    repeat(l, 6, ""); // 50-55
    l << "60"
      << "200" << q(u"規制なし");
    repeat(l, 5, ""); // 59-63
    l << "12.5"
      << "20"
      << "4"
      << "1"
      << ""
      << "3"
      << "0.5"
      << "0"
      << "9" << u'"' + eightyChars() + u'"' << ""
      << "";
    l << q(u"住宅") << q(u"戸建住宅") << q(u"戸建住宅") << "165"
      << "3"
      << "11"
      << "15"
      << "2"
      << "1"
      << "0"
      << "6" << q(u"標準的");
    repeat(l, 66, ""); // 88-153
    l << "97000"
      << "99500"
      << "33"
      << "21";
    repeat(l, 48, ""); // 158-205
    // Longitude comes before latitude. The digits are written without the decimal point and filled
    // with zeros: 139.7 becomes ten digits, 35.68 becomes nine, so both keep seven decimals.
    l << "1397000000"
      << "356800000";
    EXPECT_EQ(l.size(), 207);
    return l.join(u',');
}

class StandardLotTextTest : public test::LotTestEnv {
protected:
    // Only the first lot gets a row of other texts and a row of prices; the second has nothing but
    // 整理番号, so it shows what the writers do when those records are absent.
    void SetUp() override {
        LotTestEnv::SetUp();
        test::PutLotRow(U(u"SI_007_H.MDB"), mkRegister, kTextLot, textLotRegister());
        test::PutLotRow(U(u"SI_007_H.MDB"), mkRegister, kBareTextLot, {{U(u"整理番号"), 6.0}});
        // This table lives in the register file, and InsertRow is given no function to create a
        // database, so it follows the PutLotRow calls that are. The key ties the row to its lot.
        test::InsertRow(U(u"SI_007_H.MDB"), "サブテーブル",
                        {{"街路その他", U(u"歩道あり,片側")},
                         {"交通その他", U(u"駅前")},
                         {"環境その他", U(u"閑静")},
                         {"行政その他", U(u"規制なし")},
                         {"標準その他", U(u"標準的")},
                         {"対象その他", eightyChars()}},
                        &kTextLot);
        // Four different prices, so that a swap shows: B goes to column 14, A to 15, D to 154 and
        // C to 155.
        test::PutLotRow(U(u"SI_007_M.MDB"), mkMemo, kTextLot,
                        {{U(u"前回標準価格B"), 98000.0},
                         {U(u"今回標準価格A"), 100000.0},
                         {U(u"前回鑑定価格D"), 97000.0},
                         {U(u"今回鑑定価格C"), 99500.0}});
        // 氏名№ is set apart from the register's 21 so that a line taking the appraiser from the
        // wrong database fails.
        Database made;
        CreateDb_SI_01(1, LotFilePath(U(u"SI_01.MDB")), made);
        test::InsertRow(U(u"SI_01.MDB"), "主テーブル", {{"頁番号", 1.0}, {"氏名№", 17.0}, {"市区町村コード№", 7.0}});
    }
    static void mkRegister(long, const QString &p, Database &db) { CreateDb_H(1, p, db, U(u"SI_007_H.MDB"), false); }
    static void mkMemo(long, const QString &p, Database &db) { CreateDb_M(1, p, db, U(u"SI_007_M.MDB"), false); }

    // The lot's records as the writers read them.
    StandardLotRows read(const LotKey &key, const QStringList *registerFields = nullptr) {
        Database reg, memo;
        EXPECT_TRUE(DB_OpenReadOnly(reg, LotFilePath(U(u"SI_007_H.MDB"))));
        EXPECT_TRUE(DB_OpenReadOnly(memo, LotFilePath(U(u"SI_007_M.MDB"))));
        StandardLotRows rows;
        {
            // The reader has its own block so that it is destroyed before the databases it works
            // on are closed.
            StandardLotReader reader(reg, &memo, registerFields);
            EXPECT_TRUE(reader.Read(key, rows));
        }
        DB_Close(memo);
        DB_Close(reg);
        return rows;
    }
    // Kept as a QVariant because a null one has a meaning of its own to TopologyLotLine: it prints
    // #NULL# in column 157.
    QVariant titleAppraiser() {
        Database title;
        EXPECT_TRUE(DB_OpenReadOnly(title, LotFilePath(U(u"SI_01.MDB"))));
        const QVariant v = ReadTitleAppraiserNo(title);
        DB_Close(title);
        return v;
    }
    // The file of a heading line and one lot line, as a writing screen leaves it.
    QByteArray written(const QString &heading, const QString &line) {
        // The lines are passed without line ends; the writer adds them. The file is read back only
        // after Close, when everything written has reached it.
        const QString p = path(U(kStandardLotFileName));
        StandardLotTextWriter file;
        EXPECT_TRUE(file.Open(p));
        file.WriteLine(heading);
        file.WriteLine(line);
        EXPECT_TRUE(file.Close());
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

// The file of the heading and the lot line holds exactly the expected Shift-JIS bytes, and a reader that keeps
// quoted texts whole counts `columns` fields in both lines.
void ExpectGoldenLotFile(const QByteArray &file, const QString &heading, const QString &line, const QString &expected,
                         int columns) {
    EXPECT_EQ(line, expected);
    EXPECT_EQ(file, ToCp932(heading + "\r\n" + expected + "\r\n"));
    // A plain split would not do for the count: the comma in 歩道あり,片側 would give 201 pieces for 200
    // columns.
    EXPECT_EQ(CutQuotedLine(line).size(), columns);
    EXPECT_EQ(CutQuotedLine(heading).size(), columns);
}

TEST_F(StandardLotTextTest, TopologyFileMatchesGoldenBytes) {
    const QString line = TopologyLotLine(read(kTextLot), titleAppraiser());
    const QString heading = StandardLotHeadingLine(kTopologyLotColumns);
    ExpectGoldenLotFile(written(heading, line), heading, line, expectedTopologyLine(), 200);
}

// The output reads only the register fields the line uses; the lines stay those of the whole records.
TEST_F(StandardLotTextTest, TopologyLineFromItsOwnFieldsIsTheSame) {
    EXPECT_EQ(TopologyLotLine(read(kTextLot, &TopologyRegisterFields()), titleAppraiser()), expectedTopologyLine());
    // The bare lot has no line spelled out above, so its shortened read is compared with its full
    // read.
    EXPECT_EQ(TopologyLotLine(read(kBareTextLot, &TopologyRegisterFields()), 17.0),
              TopologyLotLine(read(kBareTextLot), 17.0));
    // A list naming no real field leaves 整理番号 out of the record although the read succeeds.
    // Without this check a reader that ignored the list would pass the two comparisons above.
    const QStringList none{U(u"ありません")};
    EXPECT_FALSE(read(kTextLot, &none).reg.contains(U(u"整理番号")));
}

TEST_F(StandardLotTextTest, PrefFileMatchesGoldenBytes) {
    // This layout takes no title appraiser: its column 157 comes from the register. The
    // municipality number is handed in instead.
    const QString line = PrefLotLine(read(kTextLot), 7);
    const QString heading = StandardLotHeadingLine(kPrefLotColumns);
    ExpectGoldenLotFile(written(heading, line), heading, line, expectedPrefLine(), 207);
}

TEST_F(StandardLotTextTest, LotWithoutMemoOrOtherTextsKeepsItsWidth) {
    const StandardLotRows rows = read(kBareTextLot);
    EXPECT_FALSE(rows.memo.has_value());
    EXPECT_FALSE(rows.other.has_value());
    // No comma stands inside a text of this lot, so a plain split shows each field as written.
    const QStringList topo = TopologyLotLine(rows, 17.0).split(u',');
    const QStringList pref = PrefLotLine(rows, 7).split(u',');
    ASSERT_EQ(topo.size(), 200);
    ASSERT_EQ(pref.size(), 207);
    // Columns 14, 15, 154 and 155 come from the prices, the other six from the other texts. An
    // absent record gives empty fields, not #NULL#, and the line keeps its width.
    for (int column : {14, 15, 154, 155, 24, 38, 49, 58, 73, 87}) {
        EXPECT_EQ(topo[column - 1], kQQ) << column;
        EXPECT_EQ(pref[column - 1], QString()) << column;
    }
    EXPECT_EQ(topo[0], "6");
    // A zero in the last key part is still printed here, padded on the left, while the joined
    // number below drops zero parts.
    EXPECT_EQ(topo[2], q(u"                   0"));
    EXPECT_EQ(pref[2], q(u"13"));
}

TEST_F(StandardLotTextTest, ReaderRefusesLotMissingFromRegister) {
    Database reg;
    ASSERT_TRUE(DB_OpenReadOnly(reg, LotFilePath(U(u"SI_007_H.MDB"))));
    StandardLotRows rows;
    // A marker value: after the refused read it must still be there, which shows that a failed
    // Read leaves the caller's rows alone.
    rows.reg.insert(U(u"整理番号"), 99.0);
    {
        StandardLotReader reader(reg, nullptr);
        EXPECT_FALSE(reader.Read(LotKey::FromInputs(7, U(u"東町"), U(u"99"), 0, 0), rows));
        EXPECT_EQ(rows.reg.value(U(u"整理番号")).toDouble(), 99.0);
        // Without a memo-price database no lot has its prices.
        ASSERT_TRUE(reader.Read(kTextLot, rows));
        EXPECT_FALSE(rows.memo.has_value());
        EXPECT_TRUE(rows.other.has_value());
    }
    DB_Close(reg);
}

TEST(StandardLotLayoutTest, HeadingsInColumnOrder) {
    const QStringList &h = StandardLotHeadings();
    ASSERT_EQ(h.size(), kStandardLotFullColumns);
    const std::pair<int, const char16_t *> spots[] = {
        {1, u"ＩＤ番号"},     {88, u"規模格差"},        {153, u"基行政補正名"},
        {157, u"評価員番号"}, {179, u"交通接近条件７"}, {200, u"旧画地番号"},
        {206, u"座標X"},      {207, u"座標Y"},          {208, u"公示地基準地番号_1"},
        {219, u"備考３０"},
    };
    for (const auto &[column, heading] : spots) {
        EXPECT_EQ(h[column - 1], U(heading)) << column;
        EXPECT_EQ(StandardLotColumnOf(U(heading)), column);
    }
    // Headings match exactly, so the full-width Ｘ is not found. Columns count from 1, which leaves
    // 0 free to mean no such heading.
    EXPECT_EQ(StandardLotColumnOf(U(u"座標Ｘ")), 0);
    EXPECT_EQ(StandardLotColumnOf(QString()), 0);
    // The lookup by heading relies on this: with two equal headings one column could not be told
    // from the other.
    EXPECT_EQ(QSet<QString>(h.begin(), h.end()).size(), kStandardLotFullColumns);
    EXPECT_TRUE(StandardLotHeadingLine(kPrefLotColumns).endsWith(u"\"座標X\",\"座標Y\""));
    EXPECT_TRUE(StandardLotHeadingLine(kTopologyLotColumns).startsWith(u"\"ＩＤ番号\",\"画地区分\","));
}

TEST(StandardLotLayoutTest, TopologyCodesByTable) {
    const struct {
        int column;
        QVariant stored;
        const char *code;
    } cases[] = {
        {19, U(u"行き止まり"), "3"},
        {19, U(u"悪い"), ""},
        {19, QString(), ""},
        {19, QVariant(QMetaType::fromType<QString>()), ""},
        {20, U(u"農道"), "5"},
        {42, U(u"簡易ガス"), "1"},
        {42, U(u"無"), "2"},
        {45, U(u"低　地"), "3"},
        {45, U(u"低地"), ""},
        {51, U(u"非線引都市計画区域"), "2"},
        {52, U(u"指定無"), "13"},
        {55, U(u"無指定"), "6"},
        {66, U(u"整形地"), "8"},
        {80, U(u"ほぼ台形地"), "6"},
        {69, U(u"高"), "2"},
        {83, U(u"等高"), ""},
        {72, U(u"接面道路無"), "9"},
        {86, U(u"４方路"), "5"},
        {156, U(u"普通住宅地区"), "33"},
        {156, U(u"普住"), ""},
        {40, U(u"専用水道"), "1"},
        {41, U(u"引込可"), ""},
        {44, U(u"有"), "1"},
        {46, U(u"郊外路線商業地域"), "5"},
        {47, U(u"事業計画なし"), "4"},
        {22, U(u"未舗装"), "2"},
        {21, U(u"有"), ""},
        {66, 3.0, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TopologyCode(c.column, c.stored), QString::fromUtf8(c.code))
            << c.column << " " << c.stored.toString().toStdString();
}

TEST(StandardLotLayoutTest, TopologyNullsAndCuts) {
    StandardLotRows rows;
    rows.reg = textLotRegister();
    rows.reg.insert(U(u"住居表示"), QVariant(QMetaType::fromType<QString>()));
    rows.reg.insert(U(u"市区町村"), QVariant(QMetaType::fromType<QString>()));
    // Written with fifteen significant digits: the sixteenth, a 6, rounds the last 5 up, giving
    // 1.23456789012346E+23 with no blanks in front.
    rows.reg.insert(U(u"標準宅地番号２"), 123456789012345678901234.0);
    rows.other = QVariantMap{{U(u"街路その他"), QVariant(QMetaType::fromType<QString>())}};
    const QStringList topo = TopologyLotLine(rows, QVariant()).split(u',');
    ASSERT_EQ(topo.size(), 200);
    EXPECT_EQ(topo[8], "#NULL#");
    EXPECT_EQ(topo[6], q(u"1丁目2番"));             // a null 市区町村 counts as empty
    EXPECT_EQ(topo[2], q(u"1.23456789012346E+23")); // longer than 20: whole
    EXPECT_EQ(topo[23], kQQ);                       // a null other text
    EXPECT_EQ(topo[37], kQQ);                       // a field the other-texts row lacks
    EXPECT_EQ(topo[156], "#NULL#");                 // no title row
    const QStringList pref = PrefLotLine(rows, 7).split(u',');
    ASSERT_EQ(pref.size(), 207);
    // A null is not the same as an absent record in this layout: column 24 has its pair of quotes
    // here but is wholly blank for the lot without other texts.
    EXPECT_EQ(pref[8], kQQ);
    EXPECT_EQ(pref[23], kQQ);
}

TEST(StandardLotLayoutTest, PrefLotNumberAndCoordinates) {
    // Zero parts vanish, and the dash appears only when something stands before the last part:
    // "12", 0, 4 gives "12 － 4", an empty first part gives just "4".
    EXPECT_EQ(PrefLotNumberText(U(u"12"), 3, 4), U(u"12 3 － 4"));
    EXPECT_EQ(PrefLotNumberText(U(u"12"), 0, 4), U(u"12 － 4"));
    EXPECT_EQ(PrefLotNumberText(QString(), 0, 4), U(u"4"));
    EXPECT_EQ(PrefLotNumberText(QString(), 3, 0), U(u"3"));
    EXPECT_EQ(PrefLotNumberText(U(u"A"), 0, 0), U(u"A"));
    EXPECT_EQ(PrefLotNumberText(U(u"12"), 2.5, 0), U(u"12 2.5"));

    // Despite the name it also cuts: eleven characters come back as ten. A filler of several
    // characters is repeated and cut to fit, so "12" to width 5 becomes 12 + ab + a.
    EXPECT_EQ(PadRight(U(u"1234567"), 10, U(u"0")), U(u"1234567000"));
    EXPECT_EQ(PadRight(U(u"12345678901"), 10, U(u"0")), U(u"1234567890"));
    EXPECT_EQ(PadRight(QString(), 9, U(u"0")), U(u"000000000"));
    EXPECT_EQ(PadRight(U(u"12"), 5, U(u"ab")), U(u"12aba"));

    EXPECT_EQ(PrefCoordinate(139.7, 10), 1397000000.0);
    EXPECT_EQ(PrefCoordinate(35.68, 9), 356800000.0);
    EXPECT_EQ(PrefCoordinate(0, 10), 0.0);
    // Extra digits are cut, not rounded: the digit after 1391234567 is 8 and would otherwise have
    // raised the last one.
    EXPECT_EQ(PrefCoordinate(139.12345678912, 10), 1391234567.0);
}

// Texts holding quotes at the start, inside, doubled and at the end, and commas, are written in quotes as they
// stand and read back exactly through each layout's import reader; a quote directly before a comma, a line break
// or a tab cannot be carried by a file read one line at a time and is named with the lot and the column.
TEST(StandardLotLayoutTest, QuotesAndCommasReadBackExactlyOrAreNamed) {
    QTemporaryDir dir;
    for (const auto &c : test::kQuotedTextCases) {
        SCOPED_TRACE(c.text);
        StandardLotRows rows;
        rows.reg = textLotRegister();
        // One text goes in through the register and one through the other texts, so both sources
        // are covered; their columns are the same in both layouts, which lets the checks at the
        // end share the indexes 9 and 23.
        rows.reg.insert(U(u"所有者名"), U(c.text)); // column 10 of both layouts
        rows.other = QVariantMap{{U(u"街路その他"), U(c.text)}}; // column 24
        struct Layout {
            int columns;
            QStringList (*cut)(const QString &);
        } layouts[] = {{kTopologyLotColumns, &CutTopologyLine}, {kPrefLotColumns, &CutQuotedLine}};
        for (const Layout &l : layouts) {
            UncarriedTexts problems;
            const QString line = l.columns == kTopologyLotColumns
                                     ? TopologyLotLine(rows, 17.0, &problems, U(u"宅 1"))
                                     : PrefLotLine(rows, 7, &problems, U(u"宅 1"));
            if (!c.carried) {
                // One problem for each of the two fields. No file is written for such a text, so
                // the reading back is skipped.
                EXPECT_EQ(problems.size(), 2) << l.columns;
                EXPECT_TRUE(problems.message(U(u"標準宅地.txt")).contains(U(u"宅 1　所有者")));
                EXPECT_TRUE(problems.message(U(u"標準宅地.txt")).contains(U(u"宅 1　他街路条件名")));
                continue;
            }
            EXPECT_TRUE(problems.isEmpty()) << l.columns;
            // The column count leads the file name, so the layouts do not overwrite each other in
            // the shared folder.
            const QString file = dir.filePath(QString::number(l.columns) + U(u"標準宅地.txt"));
            ASSERT_TRUE(WriteStandardLotFile(file, {StandardLotHeadingLine(l.columns), line}));
            Cp932TextReader reader;
            ASSERT_TRUE(reader.open(file));
            std::vector<QStringList> own;
            QStringView read;
            while (reader.readLine(read, false))
                own.push_back(l.cut(read.toString()));
            // Exactly the heading and the lot: a text that broke its line would show up as a third
            // entry.
            ASSERT_EQ(own.size(), 2u);
            EXPECT_EQ(own[1].size(), l.columns);
            EXPECT_EQ(own[1].value(9), U(c.text)) << l.columns;
            EXPECT_EQ(own[1].value(23), U(c.text)) << l.columns;
        }
    }
}

// A character CP932 cannot hold, 髙, a quote a tab keeps from the comma, and line breaks, through both layouts:
// read back exactly, 髙 in its IBM code, or named with the lot and the column (a line break would split the lot's
// line, which the receivers read one line at a time).
TEST(StandardLotLayoutTest, Cp932TextsReadBackExactlyOrAreNamed) {
    QTemporaryDir dir;
    for (const test::Cp932WriterCase &c : test::kCp932WriterCases) {
        SCOPED_TRACE(c.text);
        const QString text = U(c.text);
        StandardLotRows rows;
        rows.reg = textLotRegister();
        rows.reg.insert(U(u"所有者名"), text);
        for (const int columns : {kTopologyLotColumns, kPrefLotColumns}) {
            UncarriedTexts problems;
            const QString line = columns == kTopologyLotColumns ? TopologyLotLine(rows, 17.0, &problems, U(u"宅 1"))
                                                                : PrefLotLine(rows, 7, &problems, U(u"宅 1"));
            if (c.lineFile == test::Cp932Outcome::Named) {
                // Only the owner's name carries the text in this test, hence one problem where the
                // quote test expects two.
                EXPECT_EQ(problems.size(), 1) << columns;
                EXPECT_TRUE(problems.message(U(u"標準宅地.txt")).contains(U(u"宅 1　所有者")));
                continue;
            }
            EXPECT_TRUE(problems.isEmpty()) << columns;
            const QString file = dir.filePath(QString::number(columns) + U(u"標準宅地.txt"));
            ASSERT_TRUE(WriteStandardLotFile(file, {StandardLotHeadingLine(columns), line}));
            Cp932TextReader reader;
            ASSERT_TRUE(reader.open(file));
            std::vector<QStringList> own;
            QStringView read;
            while (reader.readLine(read, false))
                own.push_back(columns == kTopologyLotColumns ? CutTopologyLine(read.toString())
                                                             : CutQuotedLine(read.toString()));
            ASSERT_EQ(own.size(), 2u);
            EXPECT_EQ(own[1].size(), columns);
            EXPECT_EQ(own[1].value(9), text) << columns;
            // The decoded text alone would not show which byte code 髙 was written with, so the raw
            // file is searched as well.
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            if (text.contains(U(u"髙")))
                EXPECT_TRUE(f.readAll().contains(test::kTakaCp932));
        }
    }
}

} // namespace standard_lot_text_test
