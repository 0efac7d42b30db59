/*
 * Runs the whole import over a grid loaded from a generated work file, then reads the databases
 * back to see what was stored. A test builds its lines with Point, gives them to load(), which
 * also ticks the rows, may change single grid cells, and calls run(); at() then looks a value up
 * by file, table, field and lot key. Rows placed in the databases beforehand have to be there
 * before run(), as they show what an import replaces and what it keeps. The messages a run shows
 * are checked too, together with its counts and whether it stopped.
 */
#include <gtest/gtest.h>

#include "common/SettingsRecord.h"
#include "handover/tokyo/import/TokyoItemFixture.h"
#include "handover/tokyo/import/TokyoItemRun.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/SettingsFormStore.h"
#include "settings/SettingsLoader.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/PriceSummaryDb.h"
#include "storage/SalesComparisonDb.h"
#include "support/LotRows.h"

namespace doza::tokyoitemtest {
namespace {

// The closing text of a run that kept no point out. It is the list run() expects by default; the
// tests with refused points expect a tally of those points in its place.
const QString kCompleted = QStringLiteral("取込が完了しました。");
// The key that the texts "01", "05" and "012" of a line come to: the municipality number is the
// ward number plus 100, 区 is added to the ward name, and leading zeros fall away. Ward 23 gives
// 123 in the same way.
const LotKey kChiyoda{101, QStringLiteral("千代田区"), QStringLiteral("千代田"), 5, 12};

// Holds no state of its own. Grid, spread and work folder come from TokyoItemEnv, and GoogleTest
// builds a new fixture object for each test, so nothing a test loads into the grid reaches the
// next one.
class TokyoItemImportTest : public TokyoItemEnv {
protected:
    // The expected messages are queued before the import starts, because the boxes come up while
    // it runs. A queued message that never appears fails the test through allAnswered(), so a test
    // of a stopped run has to list its error text and leave kCompleted out.
    TokyoItemRunResult run(const QStringList &messages = {kCompleted}) {
        TokyoItemImport in = input();
        MsgBoxResponder boxes;
        for (const QString &m : messages)
            boxes.answer(vbOK, m);
        const TokyoItemRunResult r = Import_Run(in);
        EXPECT_TRUE(boxes.allAnswered());
        return r;
    }
    QVariant at(const char *file, const char *table, const char *field, const LotKey &key = kChiyoda) {
        return FieldAt(work(file), QString::fromUtf8(table), key, QString::fromUtf8(field));
    }
};

// A line of every kind of value the steps read, imported into a work file that has none of the databases.
TEST_F(TokyoItemImportTest, ALineLandsInEveryDatabase) {
    // Fields given here are laid over the key columns of Point. Some values hold commas and
    // quotation marks on purpose: "丸の内1丁目,2番" must stay one field, and the inner quotes of
    // 丸の内"1"-2 must come through unchanged.
    load({Point(QStringLiteral("千代田"), QStringLiteral("01"), QStringLiteral("05"), QStringLiteral("012"),
                {{12, QStringLiteral("第1号")},
                 {13, QStringLiteral("7")},
                 {14, QStringLiteral("2")},
                 {15, QStringLiteral("3")},
                 {19, QStringLiteral("7")},
                 {20, QStringLiteral("1")},
                 {21, QStringLiteral("15")},
                 {25, QStringLiteral("丸の内1丁目,2番")},
                 {30, QStringLiteral("丸の内\"1\"-2")},
                 {36, QStringLiteral("123.45")},
                 {37, QStringLiteral("500000")},
                 {38, QStringLiteral("61725000")},
                 {39, QStringLiteral("510000")},
                 {49, QStringLiteral("502000000")},
                 {50, QStringLiteral("130000000")},
                 {56, QStringLiteral("事例a所在")},
                 {57, QStringLiteral("100.5")},
                 {58, QStringLiteral("1000000")},
                 {59, QStringLiteral("5")},
                 {60, QStringLiteral("10")},
                 {61, QStringLiteral("100")},
                 {67, QStringLiteral("480000")},
                 {68, QStringLiteral("事例b所在")},
                 {92, QStringLiteral("一行目@cl@二行目")},
                 {93, QStringLiteral("490000")},
                 {94, QStringLiteral("9000000")},
                 {101, QStringLiteral("4.5")},
                 {102, QStringLiteral("0.5")},
                 {103, QStringLiteral("4.0")},
                 {104, QStringLiteral("60000000")},
                 {106, QStringLiteral("120.00")},
                 {107, QStringLiteral("500000")},
                 {108, QStringLiteral("求められない")},
                 {167, QStringLiteral("鑑定士甲")},
                 {168, QStringLiteral("立会人乙, 会社員")},
                 {169, QStringLiteral("土地@cl@建物@cl@周辺")},
                 {175, QStringLiteral("100.0")},
                 {195, QStringLiteral("占有者丙")},
                 {196, QStringLiteral("北側@cl@南側")},
                 {197, QStringLiteral("6.0")},
                 {198, QStringLiteral("有")},
                 {199, QStringLiteral("その他")},
                 {200, QStringLiteral("私道")},
                 {203, QStringLiteral("街路の記述")},
                 {204, QStringLiteral("JR山手線")},
                 {205, QStringLiteral("東京")},
                 {207, QStringLiteral("500")},
                 {228, QStringLiteral("近隣商業地域")},
                 {229, QStringLiteral("80")},
                 {239, QStringLiteral("角")},
                 {245, QStringLiteral("中間")},
                 {246, QStringLiteral("角")},
                 {248, QStringLiteral("店舗")}})});
    const TokyoItemRunResult r = run();
    EXPECT_EQ(r.stored, 1);
    EXPECT_FALSE(r.stopped);

    // A line of the file cannot hold a line break, so the text carries @cl@ where one belongs. The
    // import turns it into CR LF: 北側@cl@南側 is stored as two lines.
    const QString crlf = QStringLiteral("\r\n");
    // Expected results by place. Some are derived: 経度 is column 49 divided by 3600000, 502000000
    // giving about 139.444; 最寄駅 joins columns 204 and 205 with a space; 道路種別 takes 私道 from column
    // 200 because column 199 says その他. The dates are put together from three columns, 19 to 21
    // giving 令和 7 年 1 月 15 日, and 調査日, for which no numbers are given, keeps the blank form. 縁故,
    // 資料 and 照合 get fixed texts.
    struct Case {
        const char *file, *table, *field;
        QVariant expected;
    } cases[] = {
        {"SI_101_H.MDB", "主テーブル", "所在地番", QStringLiteral("丸の内1丁目,2番")},
        {"SI_101_H.MDB", "主テーブル", "住居表示", QStringLiteral("丸の内\"1\"-2")},
        {"SI_101_H.MDB", "主テーブル", "地積", 123.45},
        {"SI_101_H.MDB", "主テーブル", "経度", 502000000 / 3600000.0},
        {"SI_101_H.MDB", "主テーブル", "所有者名", QStringLiteral("占有者丙")},
        {"SI_101_H.MDB", "主テーブル", "近隣地域", QStringLiteral("北側") + crlf + QStringLiteral("南側")},
        {"SI_101_H.MDB", "主テーブル", "用途区分", QStringLiteral("普商")},
        {"SI_101_H.MDB", "主テーブル", "道路種別", QStringLiteral("私道")},
        {"SI_101_H.MDB", "主テーブル", "最寄駅", QStringLiteral("JR山手線 東京")},
        {"SI_101_H.MDB", "主テーブル", "最寄駅ｍ", 500.0},
        {"SI_101_H.MDB", "主テーブル", "用途地域", QStringLiteral("近隣商業地域")},
        {"SI_101_H.MDB", "主テーブル", "指定建ぺい率", 80.0},
        {"SI_101_H.MDB", "主テーブル", "標準規模", 120.0},
        {"SI_101_H.MDB", "主テーブル", "対象規模", 123.45},
        {"SI_101_H.MDB", "主テーブル", "標準接面関係", QStringLiteral("角")},
        {"SI_101_H.MDB", "主テーブル", "対象接面関係", QStringLiteral("中間")},
        {"SI_101_H.MDB", "主テーブル", "対象最有効使用", QStringLiteral("店舗")},
        {"SI_101_H.MDB", "サブテーブル", "街路その他", QStringLiteral("街路の記述")},
        {"SI_04.MDB", "主テーブル", "親", 1.0},
        {"SI_04.MDB", "主テーブル", "位置", 1.0},
        {"SI_10.MDB", "主テーブル", "縁故", QStringLiteral("無")},
        {"SI_10.MDB", "主テーブル", "評価日", QStringLiteral("令和 7 年 1 月 15 日")},
        {"SI_10.MDB", "主テーブル", "調査日", QStringLiteral("令和  年  月  日")},
        {"SI_10.MDB", "主テーブル", "発行年月日", QStringLiteral("令和 7 年 2 月 3 日")},
        {"SI_10.MDB", "主テーブル", "発行番号", QStringLiteral("第1号")},
        {"SI_10.MDB", "主テーブル", "調査鑑定士", QStringLiteral("鑑定士甲")},
        {"SI_10.MDB", "主テーブル", "氏名職業", QStringLiteral("立会人乙, 会社員")},
        {"SI_10.MDB", "主テーブル", "調査範囲",
         QStringLiteral("土地") + crlf + QStringLiteral("建物") + crlf + QStringLiteral("周辺")},
        {"SI_10.MDB", "主テーブル", "資料", QStringLiteral("rivuviから貸与された鑑定評価依頼資料")},
        {"SI_10.MDB", "主テーブル", "照合", QStringLiteral("上記確認資料と照合し、一致を確認")},
        {"SI_00.MDB", "主テーブル", "標準価格", 500000.0},
        {"SI_00.MDB", "主テーブル", "総額", 61725000.0},
        {"SI_00.MDB", "主テーブル", "鑑定価格", 510000.0},
        {"SI_00.MDB", "主テーブル", "個性率", 100.0},
        {"SI_00.MDB", "主テーブル", "比準価格", 490000.0},
        {"SI_00.MDB", "主テーブル", "収益価格", 500000.0},
        {"SI_00.MDB", "主テーブル", "積算価格", 0.0},
        {"SI_05.MDB", "主テーブル", "管理1", QStringLiteral("千代田5-12")},
        {"SI_05.MDB", "主テーブル", "管理3", QStringLiteral("千代田5-12")},
        {"SI_05.MDB", "主テーブル", "番号2", 2.0},
        {"SI_05.MDB", "主テーブル", "所在1", QStringLiteral("事例a所在")},
        {"SI_05.MDB", "主テーブル", "所在2", QStringLiteral("事例b所在")},
        {"SI_05.MDB", "主テーブル", "地積1", 100.5},
        {"SI_05.MDB", "主テーブル", "取引価格1", 1000000.0},
        {"SI_05.MDB", "主テーブル", "年1", 5.0},
        {"SI_05.MDB", "主テーブル", "月1", 10.0},
        {"SI_05.MDB", "主テーブル", "事情補正1", 100.0},
        {"SI_05.MDB", "主テーブル", "補正後価格1", 480000.0},
        {"SI_05.MDB", "主テーブル", "理由", QStringLiteral("一行目") + crlf + QStringLiteral("二行目")},
        {"SI_05.MDB", "主テーブル", "比準価格", 490000.0},
        {"SI_06.MDB", "主テーブル", "直総収益", 9000000.0},
        {"SI_06.MDB", "主テーブル", "ｒ", 4.5},
        {"SI_06.MDB", "主テーブル", "ｇ", 0.5},
        {"SI_06.MDB", "主テーブル", "還元利回り", 4.0},
        {"SI_06.MDB", "主テーブル", "直収益価格総額", 60000000.0},
        {"SI_06.MDB", "主テーブル", "地積", 120.0},
        {"SI_06.MDB", "主テーブル", "収益価格", 500000.0},
        {"SI_06.MDB", "主テーブル", "算定方法", 1.0},
        {"SI_06.MDB", "主テーブル", "直管理", QStringLiteral("5")},
        {"SI_06.MDB", "主テーブル", "直番号", 12.0},
        {"SI_07.MDB", "主テーブル", "算定方法", 3.0},
        {"SI_07.MDB", "主テーブル", "理由", QStringLiteral("求められない")},
    };
    for (const Case &c : cases) {
        const QVariant got = at(c.file, c.table, c.field);
        // The type of the expected value picks the comparison. Numbers allow a tiny difference,
        // since a quotient such as the longitude need not survive storage to the last bit; write a
        // number in the table as a double, or it is compared as text.
        if (c.expected.typeId() == QMetaType::Double)
            EXPECT_NEAR(got.toDouble(), c.expected.toDouble(), 1e-9) << c.file << " " << c.field;
        else
            EXPECT_EQ(got.toString(), c.expected.toString()) << c.file << " " << c.field;
    }
    // Column 50 divided the same way as the longitude: 130000000 / 3600000 = 36.111...
    EXPECT_NEAR(at("SI_101_H.MDB", "主テーブル", "緯度").toDouble(), 36.1111111111111, 1e-9);

    // The report-condition page of the style, and the settings made with the Bureau's preset.
    WithOpenDatabase(work("SI_10.MDB"), [](Database &db) {
        // Seek works on a table-type recordset with a current index, so the type and SetIndex have
        // to come before it. The NoMatch check is an ASSERT because without a record found the
        // reads below would have nothing to stand on.
        Recordset rs = db.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), 1.0);
        ASSERT_FALSE(rs.NoMatch());
        // Column 7 holds "0012" in a line made by Point; the leading zeros are gone in the stored
        // number.
        EXPECT_EQ(rs.Value(QStringLiteral("評価員番号")).toString(), "12");
        EXPECT_EQ(rs.Value(QStringLiteral("依頼目的")).toString(),
                  QStringLiteral("固定資産税標準宅地の適正な時価の評定に活用するため"));
        EXPECT_EQ(rs.Value(QStringLiteral("価格の種類")).toString(), QStringLiteral("正常価格"));
    });
    // No settings file existed before, so the run has made one. LoadSettings has to come before
    // gtSettings is read, otherwise the style compared would be whatever was in memory and not
    // what the file holds.
    ASSERT_TRUE(FileExists(work("SI_SET_1.MDB")));
    LoadSettings();
    EXPECT_EQ(PrintStyleName(gtSettings().PrintStyleNo), QStringLiteral("2027rivuvi様式"));
}

// Only ticked rows of appraisal points of a ward are imported; the report page ends with the last one's number.
TEST_F(TokyoItemImportTest, OnlyTickedAppraisalPointsOfAWardAreImported) {
    // Overrides column 8, which Point sets to 4, the kind of an appraisal point.
    const auto kind = [](const char *k) { return Fields{{8, QString::fromUtf8(k)}}; };
    // Rows 1 to 3 fail by their kind, row 4 by a blank ward name, rows 5 and 6 by a ward number
    // that is 0 or empty. Rows 7 and 8 are good, and row 9 is good as well but gets its tick
    // removed below. Rows passed over this way do not stop the run and are not counted as refused.
    load({Point(QStringLiteral("港"), QStringLiteral("03"), QStringLiteral("1"), QStringLiteral("1"), kind("1")),
          Point(QStringLiteral("港"), QStringLiteral("03"), QStringLiteral("1"), QStringLiteral("2"), kind("2")),
          Point(QStringLiteral("港"), QStringLiteral("03"), QStringLiteral("1"), QStringLiteral("3"), kind("3")),
          Point(QStringLiteral(" "), QStringLiteral("03"), QStringLiteral("1"), QStringLiteral("4")),
          Point(QStringLiteral("港"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5")),
          Point(QStringLiteral("港"), QStringLiteral(""), QStringLiteral("1"), QStringLiteral("6")),
          Point(QStringLiteral("港"), QStringLiteral("03"), QStringLiteral("1"), QStringLiteral("7")),
          Point(QStringLiteral("港"), QStringLiteral("03"), QStringLiteral("1"), QStringLiteral("8"),
                {{7, QStringLiteral("0034")}}),
          Point(QStringLiteral("港"), QStringLiteral("03"), QStringLiteral("1"), QStringLiteral("9"),
                {{7, QStringLiteral("0056")}})});
    // Column 2 is the tick column, and load() has just ticked every row, so this has to follow it.
    grid.SetText(2, 9, QStringLiteral("0"));
    EXPECT_EQ(run().stored, 2);
    EXPECT_EQ(CountRows(work("SI_103_H.MDB"), QStringLiteral("主テーブル")), 2);
    for (const char *f : {"SI_04.MDB", "SI_00.MDB", "SI_05.MDB", "SI_06.MDB", "SI_07.MDB"})
        EXPECT_EQ(CountRows(work(f), QStringLiteral("主テーブル")), 2) << f;
    // Places in the lot order are given by stored points and not by grid rows: the seventh row
    // gets place 1 and the eighth place 2.
    const LotKey seventh{103, QStringLiteral("港区"), QStringLiteral("港"), 1, 7};
    EXPECT_EQ(at("SI_04.MDB", "主テーブル", "位置", seventh).toDouble(), 1);
    EXPECT_EQ(
        at("SI_04.MDB", "主テーブル", "位置", {103, QStringLiteral("港区"), QStringLiteral("港"), 1, 8}).toDouble(), 2);
    // The appraiser number differs from row to row to show whose is kept: 34 comes from row 8, the
    // last one imported, and not 56 from the unticked row 9.
    WithOpenDatabase(work("SI_10.MDB"), [](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 評価員番号 FROM サブテーブル"), RecordsetType::Snapshot);
        EXPECT_EQ(rs.Value(0).toString(), "34");
    });
}

// A second import writes over what the file carries and leaves the rest; a point already in the lot order keeps
// its place and loses its parent.
TEST_F(TokyoItemImportTest, ASecondImportKeepsWhatTheFileDoesNotCarry) {
    // Three other lots take places 1 to 3. If the known point were taken out and added at the end,
    // it would not come back to its place 7.
    for (double n : {1.0, 2.0, 3.0})
        test::PutLotRow("SI_04.MDB", CreateDb_SI_04,
                        LotKey{101, QStringLiteral("千代田区"), QStringLiteral("千代田"), 9, n}, {{"位置", n}});
    // A point stored as the child of another: 親 is 0 and the parent's key is filled. The import
    // sets 親 to 1 and has to empty the parent's key along with it, or the point would be marked as
    // a parent while still naming one.
    test::PutLotRow("SI_04.MDB", CreateDb_SI_04, kChiyoda,
                    {{"位置", 7.0}, {"親", 0.0}, {"親市区町村№", 101.0}, {"親標準宅地番号", QStringLiteral("千代田")}});
    test::PutLotRow("SI_00.MDB", CreateDb_SI_00, kChiyoda,
                    {{"積算価格", 777.0}, {"標準価格", 1.0}, {"採用比準表名", QStringLiteral("表A")}});
    // Holds values inside and outside the three cases a line carries. 年1 belongs to a case whose
    // year is empty in the line and stays 3, while 管理4 and 取引価格5 lie in slots past the third and
    // are cleared.
    test::PutLotRow(
        "SI_05.MDB", CreateDb_SI_05, kChiyoda,
        {{"年1", 3.0}, {"和暦1", QStringLiteral("令和")}, {"管理4", QStringLiteral("X")}, {"取引価格5", 9.0}});
    // 算定方法 is rewritten from 1 to 3, while 積算価格 in the same row stays 55: the import edits the
    // existing row and does not replace it.
    test::PutLotRow("SI_07.MDB", CreateDb_SI_07, kChiyoda, {{"積算価格", 55.0}, {"算定方法", 1.0}});
    load({Point(QStringLiteral("千代田"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("12"),
                {{37, QStringLiteral("1,234")}, {104, QStringLiteral("100")}, {105, QStringLiteral("収益物件なし")}})});
    run();
    EXPECT_EQ(at("SI_04.MDB", "主テーブル", "位置").toDouble(), 7);
    EXPECT_EQ(at("SI_04.MDB", "主テーブル", "親").toDouble(), 1);
    EXPECT_EQ(at("SI_04.MDB", "主テーブル", "親市区町村№").toDouble(), 0);
    EXPECT_EQ(at("SI_04.MDB", "主テーブル", "親標準宅地番号").toString(), "");
    EXPECT_EQ(at("SI_00.MDB", "主テーブル", "積算価格").toDouble(), 777);
    EXPECT_EQ(at("SI_00.MDB", "主テーブル", "標準価格").toDouble(), 1); // "1,234" reads its leading number
    EXPECT_EQ(at("SI_00.MDB", "主テーブル", "採用比準表名").toString(), QStringLiteral("表A"));
    EXPECT_EQ(at("SI_05.MDB", "主テーブル", "年1").toDouble(), 3); // an empty year is no number
    EXPECT_EQ(at("SI_05.MDB", "主テーブル", "和暦1").toString(), QStringLiteral("令和"));
    EXPECT_EQ(at("SI_05.MDB", "主テーブル", "管理4").toString(), "");
    EXPECT_EQ(at("SI_05.MDB", "主テーブル", "取引価格5").toDouble(), 0);
    EXPECT_EQ(at("SI_06.MDB", "主テーブル", "算定方法").toDouble(), 3);
    // A point whose method is not the direct one has no link to a direct-method case, so both link
    // fields are blank and zero.
    EXPECT_EQ(at("SI_06.MDB", "主テーブル", "直管理").toString(), "");
    EXPECT_EQ(at("SI_06.MDB", "主テーブル", "直番号").toDouble(), 0);
    EXPECT_EQ(at("SI_07.MDB", "主テーブル", "算定方法").toDouble(), 3);
    EXPECT_EQ(at("SI_07.MDB", "主テーブル", "積算価格").toDouble(), 55);
}

TEST_F(TokyoItemImportTest, UseDistrictKinds) {
    // The kind is found by words inside the district name, not by a list of exact names. The last
    // entry holds both 商業 and 工業 and comes out as 普商, so the commercial word is tested first;
    // turning that order round would give 中工.
    const struct {
        const char *district, *kind;
    } cases[] = {{"近隣商業地域", "普商"}, {"準工業地域", "中工"}, {"第一種住居地域", "普住"}, {"商業工業", "普商"}};
    std::vector<Fields> lines;
    // The lot numbers 1 to 4 keep the keys apart, so that the loop below can find the result of
    // each district under its own lot.
    for (int i = 0; i < 4; ++i)
        lines.push_back(Point(QStringLiteral("港"), QStringLiteral("3"), QStringLiteral("1"), QString::number(i + 1),
                              {{228, QString::fromUtf8(cases[i].district)}}));
    load(lines);
    run();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(at("SI_103_H.MDB", "主テーブル", "用途区分",
                     {103, QStringLiteral("港区"), QStringLiteral("港"), 1, double(i + 1)})
                      .toString(),
                  QString::fromUtf8(cases[i].kind))
            << cases[i].district;
}

// A value a field of the report conditions cannot take leaves that field; the register's own fields are not
// passed over: the run stops there and the point is kept out whole, the points before it stored.
TEST_F(TokyoItemImportTest, AValueAFieldCannotTake) {
    // 300 characters are too long for both fields it is put in. In the first point it goes to 調査範囲
    // of the report conditions, which is then left empty while 調査鑑定士 is still written; in the
    // second it goes to 近隣地域 of the register, which ends the run.
    const QString wide(300, u'長');
    load({Point(QStringLiteral("港"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("1"),
                {{169, wide}, {167, QStringLiteral("甲")}}),
          Point(QStringLiteral("港"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2"), {{196, wide}}),
          Point(QStringLiteral("港"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("3"))});
    const LotKey first{103, QStringLiteral("港区"), QStringLiteral("港"), 1, 1};
    const LotKey second{103, QStringLiteral("港区"), QStringLiteral("港"), 1, 2};
    // The error is the one message expected: a stopped run shows neither the completion text nor a
    // tally.
    const TokyoItemRunResult r = run({QStringLiteral("フィールドが小さすぎ")});
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.stored, 1);
    EXPECT_EQ(at("SI_10.MDB", "主テーブル", "調査鑑定士", first).toString(), QStringLiteral("甲"));
    EXPECT_EQ(at("SI_10.MDB", "主テーブル", "調査範囲", first).toString(), "");
    // One row, though three points were ticked: the second was taken back and the third, good in
    // itself, was never reached.
    EXPECT_EQ(CountRows(work("SI_103_H.MDB"), QStringLiteral("主テーブル")), 1);
    // 市区町村№ is filled in a stored row, so an invalid value shows that the second point has no row
    // in these files either.
    for (const char *f : {"SI_04.MDB", "SI_00.MDB", "SI_05.MDB", "SI_06.MDB", "SI_07.MDB"})
        EXPECT_FALSE(at(f, "主テーブル", "市区町村№", second).isValid()) << f;
    EXPECT_FALSE(FileExists(work("SI_SET_1.MDB"))); // a stopped run does not reach the settings
}

// A ward number of letters is an error and not a row to pass over, unlike 0 or an empty cell. The
// message names the row and the value, and the missing SI_10.MDB shows that the run ended before
// the report conditions were made.
TEST_F(TokyoItemImportTest, AKeyCellThatIsNoNumberStopsTheRun) {
    load({Point(QStringLiteral("港"), QStringLiteral("AB"), QStringLiteral("1"), QStringLiteral("1"))});
    const TokyoItemRunResult r = run({QStringLiteral("1行目の区番号「AB」が数値ではありません。")});
    EXPECT_TRUE(r.stopped);
    EXPECT_FALSE(FileExists(work("SI_10.MDB")));
}

// The preset is written before the run, so the import finds settings already there. It then shows
// a hint ahead of the completion text and keeps the user's style, where a work file without
// settings would get the Bureau's.
TEST_F(TokyoItemImportTest, SettingsOfAnotherStyleAreOnlyPointedOut) {
    WriteSettingsPreset(1);
    load({Point(QStringLiteral("港"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("1"))});
    run({QStringLiteral("「rivuvi様式」に設定されていません。"), kCompleted});
    LoadSettings();
    EXPECT_EQ(PrintStyleName(gtSettings().PrintStyleNo), QStringLiteral("2027標準様式"));
}

// A file of the later steps that cannot be used keeps the whole point out, told once; the run goes on.
TEST_F(TokyoItemImportTest, ADamagedFileKeepsThePointsOut) {
    // The junk file has to be in place before the run, since the import makes a database that is
    // missing and would then have nothing to fail on.
    writeFile(QStringLiteral("data/0001/SI_07.MDB"), QByteArray(4096, 'x'));
    load({Point(QStringLiteral("港"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("1")),
          Point(QStringLiteral("港"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2"))});
    // Two points fail on the same file, yet two messages are expected in all: one about the file
    // and the closing tally of 2.
    const TokyoItemRunResult r = run({QString(), QStringLiteral("2 件の標準宅地は取込めませんでした。")});
    EXPECT_EQ(r.notStored, 2);
    EXPECT_EQ(r.stored, 0);
    EXPECT_FALSE(r.stopped);
    // The register and the price summary are sound files, so their rows were taken back with the
    // failed step. CountRows starts from -1; a 0 therefore means that the table was really read
    // and is empty.
    EXPECT_EQ(CountRows(work("SI_103_H.MDB"), QStringLiteral("主テーブル")), 0);
    EXPECT_EQ(CountRows(work("SI_00.MDB"), QStringLiteral("主テーブル")), 0);
    // Points kept out do not stop the run, so it still reaches the settings, unlike the stopped
    // run above.
    EXPECT_TRUE(FileExists(work("SI_SET_1.MDB")));
}

// A step that refuses a point (it has said why) keeps that point out whole; the next point is stored.
TEST_F(TokyoItemImportTest, ARefusedPointIsLeftOutAndTheRunGoesOn) {
    // Column 117 ends in words where the step wants a number, which makes it refuse the first
    // point. The second differs in its lot number and lacks that column.
    load({Point(QStringLiteral("港"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("1"),
                {{117, QStringLiteral("街路条件,幅員,やや劣る")}}),
          Point(QStringLiteral("港"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2"))});
    // The reason comes while the point is handled, the tally at the end of the run, in place of
    // the completion text.
    const TokyoItemRunResult r =
        run({QStringLiteral("数値ではありません"), QStringLiteral("1 件の標準宅地は取込めませんでした。")});
    EXPECT_EQ(r.notStored, 1);
    EXPECT_EQ(r.stored, 1);
    EXPECT_FALSE(r.stopped);
    const LotKey first{103, QStringLiteral("港区"), QStringLiteral("港"), 1, 1};
    const LotKey second{103, QStringLiteral("港区"), QStringLiteral("港"), 1, 2};
    EXPECT_FALSE(at("SI_103_H.MDB", "主テーブル", "市区町村№", first).isValid());
    EXPECT_TRUE(at("SI_103_H.MDB", "主テーブル", "市区町村№", second).isValid());
}

// The last ward gets its own register at the end of a lot order of ten; a road kind other than "その他" and a filled
// first frontage stay; the price summary and report conditions keep what the file does not carry.
TEST_F(TokyoItemImportTest, TheLastWardAtTheEndOfTheLotOrder) {
    const LotKey edogawa{123, QStringLiteral("江戸川区"), QStringLiteral("江戸川"), 2, 3};
    // The new point must get place 11. Ten lots also tell a numeric maximum from one taken by
    // text, where "9" would count as the largest and the new place would be 10.
    for (double n = 1; n <= 10; ++n)
        test::PutLotRow("SI_04.MDB", CreateDb_SI_04,
                        LotKey{123, QStringLiteral("江戸川区"), QStringLiteral("江戸川"), 9, n}, {{"位置", n}});
    test::PutLotRow("SI_10.MDB", CreateDb_SI_10, edogawa, {{"その他評価条件", QStringLiteral("残す")}});
    // 総額 is a column of the file and is written over with 0 because its cell is empty. 公示価格 and
    // 地域格差 are not taken from the file and keep 5 and 7.
    test::PutLotRow("SI_00.MDB", CreateDb_SI_00, edogawa, {{"公示価格", 5.0}, {"地域格差", 7.0}, {"総額", 9.0}});
    // Pairs of columns where the first wins: 区道 in 199 is not その他, so 私道 in 200 is ignored, and 一方
    // in 238 is used before 角 in 239.
    load({Point(QStringLiteral("江戸川"), QStringLiteral("23"), QStringLiteral("2"), QStringLiteral("3"),
                {{199, QStringLiteral("区道")},
                 {200, QStringLiteral("私道")},
                 {238, QStringLiteral("一方")},
                 {239, QStringLiteral("角")},
                 {169, QStringLiteral("一行")}})});
    // Grid columns lie two to the right of the format columns, so format column 37 is grid column
    // 39. The cell is set after load() so that the comma meets the import step itself, which reads
    // 1234.
    grid.SetText(39, 1, QStringLiteral("1,234")); // 標準価格 as a grid cell shows it
    run();
    struct Case {
        const char *file, *field;
        QVariant expected;
    } cases[] = {
        {"SI_123_H.MDB", "道路種別", QStringLiteral("区道")},
        {"SI_123_H.MDB", "標準接面関係", QStringLiteral("一方")},
        {"SI_04.MDB", "位置", 11.0},
        {"SI_00.MDB", "標準価格", 1234.0},
        {"SI_00.MDB", "総額", 0.0}, // an empty price cell
        {"SI_00.MDB", "公示価格", 5.0},
        {"SI_00.MDB", "地域格差", 7.0},
        {"SI_10.MDB", "その他評価条件", QStringLiteral("残す")},
        {"SI_10.MDB", "調査範囲", QStringLiteral("一行")},
        {"SI_10.MDB", "評価日", QStringLiteral("令和  年  月  日")},
    };
    // Compared as text, numbers included: a stored 11 and the expected 11.0 both read "11".
    for (const Case &c : cases)
        EXPECT_EQ(at(c.file, "主テーブル", c.field, edogawa).toString(), c.expected.toString()) << c.field;
}

// Every column of the three cases lands in its own slot field, and every income column in its field.
TEST_F(TokyoItemImportTest, EachCaseAndIncomeColumnLandsInItsField) {
    Fields f;
    // Each column holds its own number, so a value landing in the wrong field tells which column
    // it came from. The text columns are replaced below, and column 105 is emptied because it
    // holds the reason against the income method.
    for (int c = 56; c <= 107; ++c)
        f[c] = QString::number(c);
    f[56] = QStringLiteral("所在a");
    f[68] = QStringLiteral("所在b");
    f[80] = QStringLiteral("所在c");
    f[92] = QStringLiteral("要旨");
    f[105] = QString();
    load({Point(QStringLiteral("千代田"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("12"), f)});
    run();
    // In the order of the columns after the location of a case; the index into this list is the
    // column offset, so the order must not change.
    const char *slotFields[] = {"地積",     "取引価格", "年",       "月",       "事情補正",  "時点修正",
                                "建付減価", "標準補正", "推定価格", "地域格差", "補正後価格"};
    for (int s = 1; s <= 3; ++s) {
        // A case takes 12 columns, the location and 11 numbers, so the cases begin at 56, 68 and
        // 80. For s = 2 and i = 0 the field 地積2 is checked against column 69.
        const int base = 56 + 12 * (s - 1);
        const QString n = QString::number(s);
        // The byte array behind constData() is a temporary that lives until the end of the full
        // expression. at() makes a QString of it within that time; keeping the pointer in a
        // variable would leave it dangling.
        EXPECT_EQ(at("SI_05.MDB", "主テーブル", (QStringLiteral("所在") + n).toUtf8().constData()).toString(), f[base]);
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(at("SI_05.MDB", "主テーブル", (QString::fromUtf8(slotFields[i]) + n).toUtf8().constData()).toDouble(),
                      f[base + 1 + i].toDouble())
                << slotFields[i] << s;
    }
    // In column order from 94 on: ｒ at index 7 is column 101, and 直収益価格総額 at index 10 is column
    // 104. The reason in column 105 breaks the run, so 地積 and 収益価格 are checked on their own.
    const char *incomeFields[] = {"直総収益",     "直総費用", "直純収益", "直建物純収益", "直画地純収益",
                                  "直純収益率",   "直純収益総額", "ｒ",   "ｇ",           "還元利回り",
                                  "直収益価格総額"};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(at("SI_06.MDB", "主テーブル", incomeFields[i]).toDouble(), f[94 + i].toDouble()) << incomeFields[i];
    EXPECT_EQ(at("SI_06.MDB", "主テーブル", "地積").toDouble(), 106);
    EXPECT_EQ(at("SI_06.MDB", "主テーブル", "収益価格").toDouble(), 107);
}

// The direct method is adopted only for a price without a reason.
TEST_F(TokyoItemImportTest, TheIncomeMethodFollowsThePriceAndTheReason) {
    // Method 1 needs a price other than zero and an empty reason; a zero price, an empty price or
    // a reason beside a price gives 3.
    const struct {
        const char *price, *reason;
        double method;
    } cases[] = {{"100", "", 1}, {"0", "", 3}, {"", "", 3}, {"100", "収益物件なし", 3}};
    std::vector<Fields> lines;
    for (int i = 0; i < 4; ++i)
        lines.push_back(Point(QStringLiteral("港"), QStringLiteral("3"), QStringLiteral("2"), QString::number(i + 7),
                              {{104, QString::fromUtf8(cases[i].price)}, {105, QString::fromUtf8(cases[i].reason)}}));
    load(lines);
    run();
    for (int i = 0; i < 4; ++i) {
        const LotKey key{103, QStringLiteral("港区"), QStringLiteral("港"), 2, double(i + 7)};
        // The link of an adopted direct method is made of the point's own numbers: for i = 0 it is
        // use "2" and lot 7. With method 3 it stays blank and 0.
        const bool direct = cases[i].method == 1;
        EXPECT_EQ(at("SI_06.MDB", "主テーブル", "算定方法", key).toDouble(), cases[i].method) << i;
        EXPECT_EQ(at("SI_06.MDB", "主テーブル", "直管理", key).toString(), direct ? QStringLiteral("2") : QString()) << i;
        EXPECT_EQ(at("SI_06.MDB", "主テーブル", "直番号", key).toDouble(), direct ? i + 7 : 0) << i;
    }
}

} // namespace
} // namespace doza::tokyoitemtest
