#include <QFile>
#include <gtest/gtest.h>

#include "common/SettingsRecord.h"
#include "handover/tokyo/distributed/DistributedFixture.h"
#include "handover/tokyo/distributed/DistributedImport.h"
#include "handover/tokyo/distributed/DistributedPoints.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/SettingsFormStore.h"
#include "settings/SettingsLoader.h"
#include "storage/CatalogueDbs.h"
#include "storage/DeterminationDbs.h"
#include "storage/RegisterDb.h"
#include "storage/SettingsDb.h"
#include "support/LotRows.h"

namespace doza::tokyodist {
namespace {

const QString kDone = QStringLiteral("読込が完了しました。");
const QString kChanged = QStringLiteral("公示地・基準地情報の変更がありました。");
const QString kMemoQuestion = QStringLiteral("メモ価格の(今回)標準価格欄に");

class DistributedStoreTest : public DistributedTestEnv {
protected:
    void SetUp() override {
        DistributedTestEnv::SetUp();
        // A work file already on the Tokyo style: the run ends without the style message.
        ASSERT_EQ(WriteSettingsPreset(2), 1);
    }
    // ImportTickedRows with the boxes expected in order (the completion box always comes first after the memo
    // question).
    DistributedRunResult run(bool memoOption, int memoAnswer, const QStringList &after = {}) {
        MsgBoxResponder boxes;
        if (memoOption)
            boxes.answer(memoAnswer, kMemoQuestion);
        boxes.answer(vbOK, kDone);
        for (const QString &m : after)
            boxes.answer(vbOK, m);
        const DistributedRunResult r = ImportTickedRows(spread, memoOption);
        EXPECT_TRUE(boxes.allAnswered());
        return r;
    }
    static DistLine appraisal() {
        DistLine l;
        l.more = {{7, QStringLiteral("0042")},
                  {10, QStringLiteral("")},
                  {25, QStringLiteral("西新宿一丁目1番")},
                  {30, QStringLiteral("西新宿一丁目1-1")},
                  {35, 2},
                  {36, 123.45},
                  {40, 500000},
                  {41, 510000},
                  {42, 0},
                  {48, 450000},
                  {49, 502920000},
                  {50, 128000000},
                  {51, QStringLiteral("1")},
                  {195, QStringLiteral("占有, \"株\"@cl@二行目")},
                  {197, 8.5},
                  {199, QStringLiteral("区道")},
                  {204, QStringLiteral("JR山手線")},
                  {205, QStringLiteral("新宿")},
                  {206, 800},
                  {213, QStringLiteral("新宿駅")},
                  {214, 900},
                  {228, QStringLiteral("商業")},
                  {230, 600},
                  {231, 480},
                  {232, 0},
                  {249, 1}};
        return l;
    }
};

TEST_F(DistributedStoreTest, ANewAppraisalPointGoesIntoEveryFile) {
    const DistLine l = appraisal();
    load({l});
    const DistributedRunResult r = run(true, vbYes);
    EXPECT_EQ(r.stored, 1);
    EXPECT_TRUE(r.failures.isEmpty());
    const LotKey k = KeyOf(l);
    EXPECT_EQ(k, (LotKey{104, QStringLiteral("新宿区"), QStringLiteral("新宿"), 1, 1}));
    // The point file: every column, the crossed coordinates as distributed, texts with their breaks restored.
    EXPECT_EQ(point(k, "評価の有無").toString(), QStringLiteral("有"));
    EXPECT_EQ(point(k, "区名").toString(), QStringLiteral("新宿"));
    EXPECT_EQ(point(k, "区番号").toString(), QStringLiteral("4"));
    EXPECT_EQ(point(k, "用途地区").toString(), QStringLiteral("01"));
    EXPECT_EQ(point(k, "標準宅地番号").toString(), QStringLiteral("001"));
    EXPECT_EQ(point(k, "基準年度").toDouble(), 2027);
    EXPECT_EQ(point(k, "評価員番号").toDouble(), 42);
    EXPECT_EQ(point(k, "地積").toDouble(), 123.45);
    EXPECT_EQ(point(k, "種類区分").toDouble(), 4);
    EXPECT_EQ(point(k, "筆数").toDouble(), 2);
    EXPECT_EQ(point(k, "標準単価2").toDouble(), 510000);
    EXPECT_EQ(point(k, "占有者名").toString(), QStringLiteral("占有, \"株\"\r\n二行目"));
    EXPECT_EQ(point(k, "最寄駅線").toString(), QStringLiteral("JR山手線"));
    EXPECT_EQ(point(k, "追加鑑定フラグ").toDouble(), 1);
    // The register: degrees each in its own field, the station as line + " " + station.
    EXPECT_EQ(reg(k, "所在地番").toString(), QStringLiteral("西新宿一丁目1番"));
    EXPECT_EQ(reg(k, "地積").toDouble(), 123.45);
    EXPECT_EQ(reg(k, "対象規模").toDouble(), 123.45);
    EXPECT_NEAR(reg(k, "緯度").toDouble(), 35.555555, 1e-6);
    EXPECT_NEAR(reg(k, "経度").toDouble(), 139.7, 1e-9);
    EXPECT_EQ(reg(k, "最寄駅").toString(), QStringLiteral("JR山手線 新宿"));
    EXPECT_EQ(reg(k, "所有者名").toString(), QStringLiteral("占有, \"株\"\r\n二行目"));
    EXPECT_EQ(reg(k, "道路幅員").toDouble(), 8.5);
    EXPECT_EQ(reg(k, "指定容積率").toDouble(), 600);
    EXPECT_EQ(reg(k, "最寄駅直線距離ｍ").toDouble(), 800);
    // Fields the file does not feed keep the empty text of a new row.
    EXPECT_EQ(reg(k, "近隣地域").toString(), QString());
    EXPECT_EQ(memo(k, "前回標準価格B").toDouble(), 500000);
    EXPECT_EQ(memo(k, "今回標準価格A").toDouble(), 510000);
    // The title: 基準年度 2027 gives 1 January 2026, 令和 8.
    EXPECT_EQ(pageOne("SI_01.MDB", "主テーブル", "価格時点").toString(), QStringLiteral("令和"));
    EXPECT_EQ(pageOne("SI_01.MDB", "主テーブル", "価格年").toDouble(), 8);
    EXPECT_EQ(pageOne("SI_01.MDB", "主テーブル", "価格月").toDouble(), 1);
    EXPECT_EQ(pageOne("SI_01.MDB", "主テーブル", "県コード№").toDouble(), 13);
    EXPECT_EQ(pageOne("SI_01.MDB", "主テーブル", "県コード").toString(), QStringLiteral("東京都"));
    EXPECT_EQ(pageOne("SI_01.MDB", "主テーブル", "市区町村コード№").toDouble(), 104);
    EXPECT_EQ(pageOne("SI_01.MDB", "主テーブル", "市区町村コード").toString(), QStringLiteral("新宿区"));
    EXPECT_EQ(titleInfo().gszPriceEra, QStringLiteral("令和"));
    EXPECT_EQ(titleInfo().gdPriceYear, 8);
    EXPECT_EQ(titleInfo().gdPriceMonth, 1);
    // The appraiser number without its leading zeros.
    EXPECT_EQ(pageOne("SI_10.MDB", "サブテーブル", "評価員番号").toString(), QStringLiteral("42"));
}

// Distributed file → databases: the point file keeps the two coordinates crossed (緯度 holds column 49, the
// longitude), the register holds each in degrees in its own field; key = ward number + 100.
TEST_F(DistributedStoreTest, CoordinatesAndKeysRoundTripAsTheBureauKeepsThem) {
    const struct {
        const char *ward;
        const char *wardNo;
        double lonMs, latMs; // columns 49, 50
        double shikuNo;
        double regLat, regLon;
    } cases[] = {{"千代田", "1", 502920000, 128000000, 101, 35.555555555555557, 139.7},
                 {"江戸川", "23", 503640000, 127980000, 123, 35.55, 139.9},
                 {"港", "03", 0, 0, 103, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ward);
        DistLine l;
        l.ward = QString::fromUtf8(c.ward);
        l.wardNo = QString::fromUtf8(c.wardNo);
        l.more = {{49, c.lonMs}, {50, c.latMs}};
        load({l});
        run(false, 0);
        const LotKey k = KeyOf(l);
        EXPECT_EQ(k.shikuNo, c.shikuNo);
        EXPECT_EQ(k.shiku, l.ward + QStringLiteral("区"));
        EXPECT_EQ(point(k, "緯度").toDouble(), c.lonMs);
        EXPECT_EQ(point(k, "経度").toDouble(), c.latMs);
        EXPECT_NEAR(reg(k, "緯度").toDouble(), c.regLat, 1e-9);
        EXPECT_NEAR(reg(k, "経度").toDouble(), c.regLon, 1e-9);
        EXPECT_TRUE(exists(TokyoRegisterFile(c.shikuNo)));
    }
}

// Each distributed column of a new appraisal point lands in its own field of the point file and the register.
TEST_F(DistributedStoreTest, EachDistributedColumnLandsInItsField) {
    const struct {
        int column;
        const char16_t *point, *reg; // nullptr: not written there
    } cases[] = {{7, u"評価員番号", nullptr},
                 {10, u"公示地番号", nullptr},
                 {11, u"基準地番号", nullptr},
                 {25, u"所在地番", u"所在地番"},
                 {26, u"所在地番(町名)", nullptr},
                 {27, u"所在地番(丁目)", nullptr},
                 {28, u"所在地番(番地)", nullptr},
                 {29, u"所在地番(号)", nullptr},
                 {30, u"住居表示", u"住居表示"},
                 {31, u"住居表示(町名)", nullptr},
                 {32, u"住居表示(丁目)", nullptr},
                 {33, u"住居表示(番地)", nullptr},
                 {34, u"住居表示(号)", nullptr},
                 {35, u"筆数", nullptr},
                 {36, u"地積", u"地積"},
                 {40, u"標準単価1", nullptr},
                 {41, u"標準単価2", nullptr},
                 {42, u"基準地価格", nullptr},
                 {43, u"基準地標準価格", nullptr},
                 {44, u"基準地の6ケ月時点修正率", nullptr},
                 {45, u"標準価格3カ年変動率", nullptr},
                 {46, u"時点修正率6ケ月", nullptr},
                 {48, u"前基準年度路線価", nullptr},
                 {49, u"緯度", nullptr},
                 {50, u"経度", nullptr},
                 {51, u"隣接", nullptr},
                 {52, u"代表(住宅)", nullptr},
                 {53, u"代表(商業)", nullptr},
                 {54, u"主要5地点", nullptr},
                 {55, u"補正の有無", nullptr},
                 {195, u"占有者名", u"所有者名"},
                 {197, u"道路幅員", u"道路幅員"},
                 {199, u"路線の種別", u"道路種別"},
                 {204, u"最寄駅線", nullptr},
                 {205, u"最寄駅名", nullptr},
                 {206, u"最寄駅直線距離", u"最寄駅直線距離ｍ"},
                 {213, u"商業中心名", u"商業中心"},
                 {214, u"商業中心距離", u"商業中心直線距離ｍ"},
                 {228, u"用途地域", u"用途地域"},
                 {230, u"容積率指定", u"指定容積率"},
                 {231, u"容積率基準", u"基準容積率"},
                 {232, u"特例的容積率", u"特例的容積率"},
                 {249, u"追加鑑定フラグ", nullptr}};
    ClsTokyoFmt2027 rec;
    rec.InitClass(QString(), 3);
    DistLine l;
    for (const auto &c : cases)
        l.more[c.column] = rec.Column(c.column).isText() ? QVariant(QString::number(c.column)) : QVariant(c.column);
    load({l});
    run(false, 0);
    const LotKey k = KeyOf(l);
    const auto same = [](const QVariant &stored, int column) {
        return stored.typeId() == QMetaType::QString ? stored.toString() == QString::number(column)
                                                     : stored.toDouble() == column;
    };
    for (const auto &c : cases) {
        const QVariant p = point(k, QString::fromUtf16(c.point));
        EXPECT_TRUE(same(p, c.column)) << c.column << " " << p.toString().toStdString();
        if (c.reg) {
            const QVariant r = reg(k, QString::fromUtf16(c.reg));
            EXPECT_TRUE(same(r, c.column)) << c.column << " " << r.toString().toStdString();
        }
    }
    EXPECT_EQ(reg(k, "対象規模").toDouble(), 36);
    EXPECT_NEAR(reg(k, "緯度").toDouble(), 50 / 3600000.0, 1e-18);
    EXPECT_NEAR(reg(k, "経度").toDouble(), 49 / 3600000.0, 1e-18);
    EXPECT_EQ(reg(k, "最寄駅").toString(), QStringLiteral("204 205"));
}

// The memo question defaults to No; a changed-column list's empty elements and columns past 249 select nothing.
TEST_F(DistributedStoreTest, TheMemoQuestionAndAChangeListWithStrayElements) {
    load({appraisal()});
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, kMemoQuestion).answer(vbOK, kDone);
        ImportTickedRows(spread, true);
        EXPECT_TRUE(boxes.allAnswered());
        ASSERT_FALSE(boxes.calls().empty());
        EXPECT_EQ(boxes.calls()[0].buttons, vbYesNo + vbDefaultButton2);
    }
    DistLine changed = appraisal();
    changed.change = QStringLiteral("2,,35,300,abc,");
    changed.more[35] = 9;
    changed.more[36] = 1.0;
    load({changed});
    run(false, 0);
    EXPECT_EQ(point(KeyOf(changed), "筆数").toDouble(), 9);
    EXPECT_EQ(point(KeyOf(changed), "地積").toDouble(), 123.45);
}

TEST_F(DistributedStoreTest, TheMemoPriceOfJulyOnlyAfterYes) {
    load({appraisal()});
    run(true, vbNo);
    EXPECT_EQ(memo(KeyOf(appraisal()), "前回標準価格B").toDouble(), 500000);
    EXPECT_EQ(memo(KeyOf(appraisal()), "今回標準価格A").toDouble(), 0);
}

TEST_F(DistributedStoreTest, AChangedPointWritesOnlyItsChangedColumns) {
    DistLine first = appraisal();
    load({first});
    run(false, 0);
    const LotKey k = KeyOf(first);
    // 2,35: the always-written fields and 筆数; register and memo get their key only; 評価員番号 stays.
    DistLine changed = appraisal();
    changed.change = QStringLiteral("2,35");
    changed.year = 2030;
    changed.more[7] = QStringLiteral("0099");
    changed.more[35] = 7;
    changed.more[36] = 999.0;
    changed.more[25] = QStringLiteral("別の所在");
    changed.more[40] = 1;
    load({changed});
    run(false, 0);
    EXPECT_EQ(point(k, "修正内容").toString(), QStringLiteral("2,35"));
    EXPECT_EQ(point(k, "基準年度").toDouble(), 2030);
    EXPECT_EQ(point(k, "筆数").toDouble(), 7);
    EXPECT_EQ(point(k, "地積").toDouble(), 123.45);
    EXPECT_EQ(point(k, "評価員番号").toDouble(), 42);
    EXPECT_EQ(reg(k, "所在地番").toString(), QStringLiteral("西新宿一丁目1番"));
    EXPECT_EQ(reg(k, "地積").toDouble(), 123.45);
    EXPECT_EQ(memo(k, "前回標準価格B").toDouble(), 500000);
    EXPECT_EQ(pageOne("SI_10.MDB", "サブテーブル", "評価員番号").toString(), QStringLiteral("42"));
    // A change of a lot that has no register row yet makes the row with empty texts.
    DistLine other = changed;
    other.lot = QStringLiteral("002");
    load({other});
    run(false, 0);
    EXPECT_EQ(reg(KeyOf(other), "所在地番").toString(), QString());
    EXPECT_EQ(point(KeyOf(other), "評価の有無").toString(), QStringLiteral("有"));
    // 2,8 of an appraisal point whose 公示地番号 is "0000" has just become one: every column.
    DistLine became = changed;
    became.change = QStringLiteral("2,8");
    became.more[10] = QStringLiteral("0000");
    load({became});
    run(false, 0);
    EXPECT_EQ(point(k, "地積").toDouble(), 999);
    EXPECT_EQ(reg(k, "所在地番").toString(), QStringLiteral("別の所在"));
    EXPECT_EQ(memo(k, "前回標準価格B").toDouble(), 1);
    EXPECT_EQ(pageOne("SI_10.MDB", "サブテーブル", "評価員番号").toString(), QStringLiteral("99"));
}

// The change message follows a changed 種類区分 or a deletion of an official or benchmark point, never of an
// appraisal point; only the point file is written for them.
TEST_F(DistributedStoreTest, OfficialPointsTouchOnlyThePointFileAndRaiseTheChangeMessage) {
    DistLine official;
    official.kind = 1;
    official.more = {{10, QStringLiteral("0012")}, {36, 80.0}};
    DistLine bench = official;
    bench.lot = QStringLiteral("002");
    bench.kind = 2;
    load({official, bench});
    EXPECT_FALSE(run(false, 0).changed);
    EXPECT_EQ(point(KeyOf(official), "公示地番号").toString(), QStringLiteral("0012"));
    EXPECT_FALSE(exists(TokyoRegisterFile(104)));
    EXPECT_FALSE(exists("SI_01.MDB"));
    EXPECT_FALSE(exists("SI_10.MDB"));

    official.change = QStringLiteral("2,8");
    official.kind = 2;
    load({official});
    EXPECT_TRUE(run(false, 0, {kChanged}).changed);
    EXPECT_EQ(point(KeyOf(official), "種類区分").toDouble(), 2);

    bench.change = QStringLiteral("3");
    load({bench});
    EXPECT_TRUE(run(false, 0, {kChanged}).changed);
    EXPECT_EQ(point(KeyOf(bench), "区名").toString(), QStringLiteral("<none>"));

    DistLine appraised = appraisal();
    load({appraised});
    run(false, 0);
    appraised.change = QStringLiteral("3");
    load({appraised});
    EXPECT_FALSE(run(false, 0).changed);
    EXPECT_EQ(point(KeyOf(appraised), "区名").toString(), QStringLiteral("<none>"));
    // Deleting from the point file leaves the register alone.
    EXPECT_EQ(reg(KeyOf(appraised), "所在地番").toString(), QStringLiteral("西新宿一丁目1番"));
}

TEST_F(DistributedStoreTest, TheTitleComesFromTheFirstNewAppraisalPointWithAYear) {
    DistLine noYear = appraisal();
    noYear.year = 0;
    DistLine second = appraisal();
    second.lot = QStringLiteral("002");
    second.year = 2027;
    DistLine third = appraisal();
    third.lot = QStringLiteral("003");
    third.year = 2031;
    load({noYear, second, third});
    run(false, 0);
    EXPECT_EQ(pageOne("SI_01.MDB", "主テーブル", "価格年").toDouble(), 8);
    EXPECT_EQ(point(KeyOf(noYear), "基準年度").toDouble(), 0);
    EXPECT_EQ(reg(KeyOf(noYear), "地積").toDouble(), 123.45);
}

// A point that cannot be stored in the middle (its memo file has no table) is left wholly as it was in every
// file, the title included; the points around it are stored and the user is told which one failed.
TEST_F(DistributedStoreTest, AFailureInTheMiddleOfAPointLeavesEveryFileOld) {
    Database made;
    CreateDb_SI_01(1, LotFilePath("SI_01.MDB"), made);
    test::InsertRow("SI_01.MDB", "主テーブル",
                    {{"頁番号", 1.0}, {"価格時点", QStringLiteral("平成")}, {"価格年", 30.0}});
    CreateDb_SI_10(1, LotFilePath("SI_10.MDB"), made);
    test::InsertRow("SI_10.MDB", "サブテーブル", {{"頁番号", 1.0}, {"評価員番号", QStringLiteral("7")}});
    // Ward 1's memo file is not one: opening its table fails after the title, appraiser and register writes.
    {
        Database broken = Database::CreateDatabase(LotFilePath("SI_101_M.MDB"));
        broken.Execute(QStringLiteral("CREATE TABLE その他 (x INTEGER)"));
        broken.Close();
    }
    DistLine bad = appraisal();
    bad.ward = QStringLiteral("千代田");
    bad.wardNo = QStringLiteral("1");
    DistLine good = appraisal();
    load({bad, good});
    MsgBoxResponder boxes;
    // No completion message when a point failed; the failed row is unticked for what follows the run.
    boxes.answer(vbOK, QStringLiteral("1行目（01－001）"));
    const DistributedRunResult r = ImportTickedRows(spread, false);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(r.stored, 1);
    EXPECT_EQ(spread.CellValue(2, 1).toString(), "0");
    EXPECT_EQ(spread.CellValue(2, 2).toString(), "1");
    ASSERT_EQ(r.failures.size(), 1);
    const LotKey k = KeyOf(bad);
    EXPECT_EQ(point(k, "区名").toString(), QStringLiteral("<none>"));
    EXPECT_EQ(reg(k, "地積").toString(), QStringLiteral("<none>"));
    // The second point wrote the title (the first one's title was undone with it).
    EXPECT_EQ(pageOne("SI_01.MDB", "主テーブル", "市区町村コード№").toDouble(), 104);
    EXPECT_EQ(pageOne("SI_10.MDB", "サブテーブル", "評価員番号").toString(), QStringLiteral("42"));
    EXPECT_EQ(reg(KeyOf(good), "地積").toDouble(), 123.45);
    EXPECT_EQ(point(KeyOf(good), "区名").toString(), QStringLiteral("新宿"));
}

// Only that one point: with the failing point alone, nothing of the run reaches any file.
TEST_F(DistributedStoreTest, AFailedPointAloneChangesNoFile) {
    Database made;
    CreateDb_SI_01(1, LotFilePath("SI_01.MDB"), made);
    test::InsertRow("SI_01.MDB", "主テーブル",
                    {{"頁番号", 1.0}, {"価格時点", QStringLiteral("平成")}, {"価格年", 30.0}});
    {
        Database broken = Database::CreateDatabase(LotFilePath("SI_104_M.MDB"));
        broken.Execute(QStringLiteral("CREATE TABLE その他 (x INTEGER)"));
        broken.Close();
    }
    load({appraisal()});
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("取込めませんでした"));
    ImportTickedRows(spread, false);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(pageOne("SI_01.MDB", "主テーブル", "価格時点").toString(), QStringLiteral("平成"));
    EXPECT_EQ(pageOne("SI_01.MDB", "主テーブル", "価格年").toDouble(), 30);
    EXPECT_EQ(pageOne("SI_10.MDB", "サブテーブル", "評価員番号").toString(), QStringLiteral("<none>"));
    EXPECT_EQ(reg(KeyOf(appraisal()), "地積").toString(), QStringLiteral("<none>"));
    EXPECT_EQ(point(KeyOf(appraisal()), "区名").toString(), QStringLiteral("<none>"));
    EXPECT_TRUE(titleInfo().gszPriceEra.isEmpty());
}

// Ticked rows that cannot be stored refuse the whole run before anything is written.
TEST_F(DistributedStoreTest, UnknownWardsAndDuplicateKeysAreRefusedBeforeAnyWrite) {
    const struct {
        const char *ward;
        const char *wardNo;
        const char *expected;
    } cases[] = {{"新宿", "0", "区番号「0」"},
                 {"新宿", "24", "区番号「24」"},
                 {"横浜", "4", "区名「横浜」"},
                 {"渋谷", "4", "区名「渋谷」は区番号4の区（新宿）"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        DistLine l = appraisal();
        l.ward = QString::fromUtf8(c.ward);
        l.wardNo = QString::fromUtf8(c.wardNo);
        load({appraisal(), l});
        const QString message = CheckTickedDistributedRows(spread);
        EXPECT_TRUE(message.contains(QStringLiteral("2行目（01－001）：") + QString::fromUtf8(c.expected)))
            << message.toStdString();
    }
    DistLine dup = appraisal();
    dup.lot = QStringLiteral("1"); // the same number as "001"
    DistLine out = appraisal();
    out.lot = QStringLiteral("005");
    out.change = QStringLiteral("4"); // 出力 rows are not imported, so not checked
    load({appraisal(), dup, out, out});
    EXPECT_TRUE(CheckTickedDistributedRows(spread).contains(QStringLiteral("2行目（01－1）：1行目と同じ地点です。")));
    // An unticked duplicate is no duplicate.
    spread.CellValue(2, 2, QStringLiteral("0"));
    EXPECT_TRUE(CheckTickedDistributedRows(spread).isEmpty());
}

TEST_F(DistributedStoreTest, AFileOfAnotherWidthIsNamedByItsLine) {
    const QString file = writeLines({appraisal(), appraisal()});
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("\"新宿\",\"4\",\"01\"\r\n");
    f.close();
    ClsTokyoFmt2027 rec;
    rec.InitClass(file, 3);
    EXPECT_TRUE(CheckDistributedFileWidth(rec, file).contains(QStringLiteral("3行目は項目数が790ではありません")));
    EXPECT_TRUE(CheckDistributedFileWidth(rec, writeLines({appraisal()}, "ok.txt")).isEmpty());
}

TEST_F(DistributedStoreTest, SettingsGetTheTokyoPresetOrTheStyleMessage) {
    ASSERT_TRUE(QFile::remove(SettingsDbPath()));
    DistLine official;
    official.kind = 1;
    load({official});
    run(false, 0);
    ASSERT_TRUE(FileExists(SettingsDbPath()));
    LoadSettings();
    EXPECT_EQ(PrintStyleName(gtSettings().PrintStyleNo), QStringLiteral("2027rivuvi様式"));
    // Another style: the import completes, then the message.
    ASSERT_EQ(WriteSettingsPreset(1), 1);
    load({official});
    run(false, 0, {QStringLiteral("「rivuvi様式」に設定されていません。")});
    EXPECT_EQ(point(KeyOf(official), "区名").toString(), QStringLiteral("新宿"));
}

} // namespace
} // namespace doza::tokyodist
