// The OPS import: the mapping of a lot onto the register, and runs into the register of the work folder.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "exchange/OpsRecord.h"
#include "exchange/RegisterRecord.h"
#include "handover/ops/OpsFixture.h"
#include "handover/ops/OpsImport.h"
#include "platform/db/ForeignMdb.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/RegisterDb.h"
#include "support/DbTestUtil.h"

namespace doza::test {
namespace opsimport {

class OpsImportTest : public OpsFixture {
protected:
    void SetUp() override {
        OpsFixture::SetUp();
        // The run looks the city name up in mst_003_NN.MDB, where NN is the prefecture, so the 13
        // here must match prefCode in run(). The code found there names the register: 東町 gives 5,
        // hence registerPath(5).
        master(QStringLiteral("mst_003_13.MDB"), {{5, u("東町")}, {101, u("千代田区")}});
    }
    // A lot is picked by its price point as text and its OPS 標準宅地番号, as in {"2024", "A-1"}. The
    // register row it ends up in goes by the other number, 標準宅地番号１.
    OpsRun run(std::vector<OpsLotRef> lots, const QString &city = QStringLiteral("東町")) const {
        OpsRun r;
        r.dataFolder = dataFolder();
        r.workFolder = workFolder();
        r.caseMasterFolder = masterFolder();
        r.fileNo = 1;
        r.prefCode = 13;
        r.cityName = city;
        r.lots = std::move(lots);
        return r;
    }
    // The OPS record as read from a row map, without a file.
    static ClsTHyojunTakuchiOPS opsRecord(const QVariantMap &values) {
        ClsTHyojunTakuchiOPS rec;
        // Cleared first, so that a column the map does not name reads as empty and not as
        // something left over.
        rec.Clear();
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            rec.SetCOLDATA(it.key(), it.value());
        return rec;
    }
    // Maps one OPS row and returns one register field as text. The field holds `before` when the
    // mapping starts, so a test can tell a field that was left alone from one that was written or
    // emptied.
    static QString mapped(const QVariantMap &ops, const char *field, const QString &before = QString()) {
        ClsTHyojunTakuchi reg;
        reg.Clear();
        reg.SetCOLDATA(u(field), before);
        MapOpsLotToRegister(opsRecord(ops), reg);
        return reg.COLDATA(u(field)).toString();
    }
};

TEST_F(OpsImportTest, DistancesInMetres) {
    // Only a small m after the k makes kilometres, in half or full width: 1.2 with "Km" gives 1.2
    // × 1000 = 1200. "KM" and an empty unit pass the number through as metres.
    const struct {
        const char *unit;
        double metres;
    } cases[] = {{"km", 1200}, {"ｋｍ", 1200}, {"Km", 1200}, {"Ｋｍ", 1200}, {"KM", 1.2}, {"m", 1.2}, {"", 1.2}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(DistanceToMetres(1.2, u(c.unit)), c.metres) << c.unit;
}

TEST_F(OpsImportTest, EveryMappedNameIsAColumnOnBothSides) {
    // A misspelt name would be skipped silently: the field would never be written.
    ClsTHyojunTakuchiOPS ops;
    ClsTHyojunTakuchi reg;
    ASSERT_GT(reg.ItemCount(), 0);
    // Every OPS column gets a filler by its type: true, 7 or "x". A target that still has its
    // cleared value after the mapping then points at a name that does not match. The item index
    // starts at 1.
    for (qint32 i = 1; i <= ops.ItemCount(); ++i)
        ops.SetCOLDATA(i, ops.ColType(i) == u"Boolean" ? QVariant(true)
                          : ClsT_IsNumericType(ops.ColType(i)) ? QVariant(7.0)
                                                               : QVariant(QStringLiteral("x")));
    // The direction columns take a kanji numeral in the rules below, where 三 leads to 三方路地, so the
    // filler "x" is replaced in both.
    ops.SetCOLDATA(QStringLiteral("標準接面方向"), QStringLiteral("二"));
    ops.SetCOLDATA(QStringLiteral("画地接面方向"), QStringLiteral("二"));
    reg.Clear();
    // The baseline must be copied before the mapping runs. Comparing with it spares the test from
    // knowing what each field type is cleared to.
    const ClsTHyojunTakuchi cleared = reg;
    MapOpsLotToRegister(ops, reg);
    const char *const targets[] = {
        "所在地番", "住居表示", "所有者名", "地積", "近隣地域", "道路方位", "道路幅員", "道路舗装", "道路種別", "路線名",
        "道路系統", "最寄駅", "最寄駅ｍ", "最寄バス停", "最寄バス停ｍ", "圏域中心", "圏域中心ｍ", "商業中心", "商業中心ｍ",
        "幹線道路", "幹線道路ｍ", "交通その他１", "交通その他１ｍ", "上水道", "下水道", "都市ガス", "公害嫌悪", "施設名",
        "自然的状態", "営業種別", "地域の種別", "土地区画", "区域", "用途地域", "指定建ぺい率", "指定容積率", "基準容積率",
        "特例的容積率", "防火規制", "標準規模", "標準形状", "標準間口", "標準奥行", "標準高低差区分", "標準高低差１",
        "標準高低差２", "標準高低差", "標準接面関係", "標準標準的使用", "対象規模", "対象間口", "対象奥行", "対象高低差区分",
        "対象高低差１", "対象高低差２", "対象高低差", "対象形状", "対象接面関係", "対象その他１", "対象利用現況",
        "対象最有効使用"};
    // A new rule in the mapping needs its target added to this list, or nothing here notices a
    // misspelt name.
    for (const char *t : targets)
        EXPECT_NE(reg.COLDATA(u(t)), cleared.COLDATA(u(t))) << t;
    // The OPS side: every source column exists (a missing one would read as index out of range and throw).
    EXPECT_EQ(OpsSubTableTexts(ops).size(), 7u);
    for (const auto &[field, text] : OpsSubTableTexts(ops))
        EXPECT_EQ(text, u"x") << field.toStdString();
}

TEST_F(OpsImportTest, FlagRules) {
    const QString road = u("道路種別");
    // Two flags of one group give one text, and the higher flag decides here: flag 1 alone gives
    // 国道, as the test of an existing lot shows, while 1 and 3 together give 市町村道.
    EXPECT_EQ(mapped({{u("道路種別1"), true}, {u("道路種別3"), true}}, "道路種別"), u("市町村道"));
    // No flag: the field keeps what it held.
    EXPECT_EQ(mapped({}, "道路種別", u("私道")), u("私道"));
    // Flag 4 takes its text from the direction column: 三 and 方路地 make 三方路地, and this goes before
    // the 角地 of flag 2.
    EXPECT_EQ(mapped({{u("標準接面関係2"), true}, {u("標準接面関係4"), true}, {u("標準接面方向"), u("三")}}, "標準接面関係"),
              u("三方路地"));
    // Without a direction flag 4 yields no text, so flag 2 decides again.
    EXPECT_EQ(mapped({{u("標準接面関係2"), true}, {u("標準接面関係4"), true}, {u("標準接面方向"), QString()}}, "標準接面関係"),
              u("角地"));
    EXPECT_EQ(mapped({{u("画地接面関係4"), true}, {u("画地接面方向"), u("四")}}, "対象接面関係"), u("四方路地"));
    // A set flag goes before the free text of 事業計画, which is used only when no flag gives a value.
    EXPECT_EQ(mapped({{u("事業計画"), u("計画あり")}, {u("環境事業2"), true}}, "土地区画"), u("施行中"));
    EXPECT_EQ(mapped({{u("事業計画"), u("計画あり")}}, "土地区画"), u("計画あり"));
    // A text of blanks counts as empty, so the その他 column steps in. In the next check 地域種別 has a
    // text and その他 is ignored.
    EXPECT_EQ(mapped({{u("地域種別"), u("  ")}, {u("地域種別その他"), u("混在地域")}}, "地域の種別"), u("混在地域"));
    EXPECT_EQ(mapped({{u("地域種別"), u("住宅地域")}, {u("地域種別その他"), u("混在地域")}}, "地域の種別"), u("住宅地域"));
    // Flags 1 and 8 together still give a single shape, not two texts joined.
    EXPECT_EQ(mapped({{u("画地形状1"), true}, {u("画地形状8"), true}}, "対象形状"), u("ほぼ整形"));
    // A memo longer than its register field is cut to the field.
    EXPECT_EQ(mapped({{u("近隣地域"), QString(300, u'あ')}}, "近隣地域").size(), 255);
}

TEST_F(OpsImportTest, NewLotsAreAddedIntoARegisterCreatedForThem) {
    // A-1 only finds the OPS row. Its 標準宅地番号１, here "7", becomes the register's 標準宅地番号, which is
    // why the checks below look for lot 7.
    setOpsRows({opsRow(2024, u("A-1"), u("7"), u("東町"),
                       {{u("所在地"), u("東町1-1")}, {u("距離1"), 1.2}, {u("単位1"), u("km")}, {u("舗装有無2"), true},
                        {u("街路条件その他"), u("街路メモ")}, {u("画地特記事項"), u("特記")}})});
    // The register must be absent at this point, or the test would not show that the run creates
    // it.
    ASSERT_FALSE(QFile::exists(registerPath(5)));
    MsgBoxResponder boxes;
    boxes.answer(vbOK, u("取込が完了しました！"));
    int steps = 0;
    OpsRun r = run({{u("2024"), u("A-1")}});
    r.step = [&] { ++steps; };
    ASSERT_TRUE(RunOpsImport(r));
    EXPECT_EQ(steps, 1);
    ASSERT_TRUE(QFile::exists(registerPath(5))); // SI_005_H.MDB

    const auto main = registerRows(5, u("主テーブル"), u("7"));
    ASSERT_EQ(main.size(), 1u);
    // The number is the code of 東町 in the city master, while the name beside it is the one the run
    // was given.
    EXPECT_EQ(main[0].value(u("市区町村№")).toDouble(), 5.0);
    EXPECT_EQ(main[0].value(u("市区町村")).toString(), u("東町"));
    // The register has a field of the same name as the OPS column that held "7". It stays 0,
    // because that value went into 標準宅地番号.
    EXPECT_EQ(main[0].value(u("標準宅地番号１")).toDouble(), 0.0);
    EXPECT_EQ(main[0].value(u("所在地番")).toString(), u("東町1-1"));
    // 距離1 and 単位1 are joined into one figure in metres: 1.2 and km are stored as 1200.
    EXPECT_DOUBLE_EQ(main[0].value(u("最寄駅ｍ")).toDouble(), 1200.0);
    // Flag 舗装有無2 stands for 無; the wizard test sets 舗装有無1 and gets 有.
    EXPECT_EQ(main[0].value(u("道路舗装")).toString(), u("無"));
    EXPECT_EQ(main[0].value(u("道路種別")).toString(), QString()); // no flag: cleared
    // The longer remarks go to サブテーブル, so one lot is a row in each of two tables, both found by
    // the same lot number.
    const auto sub = registerRows(5, u("サブテーブル"), u("7"));
    ASSERT_EQ(sub.size(), 1u);
    EXPECT_EQ(sub[0].value(u("街路その他")).toString(), u("街路メモ"));
    EXPECT_EQ(sub[0].value(u("対象その他特記")).toString(), u("特記"));
}

TEST_F(OpsImportTest, AnExistingLotChangesOnlyInItsMappedFields) {
    // The first two rows are the same lot at two price points and share register number 7, so
    // importing the second must update the row the first one made.
    setOpsRows({opsRow(2021, u("A-1"), u("7"), u("東町"), {{u("所在地"), u("旧")}, {u("道路種別1"), true}}),
                opsRow(2024, u("A-1"), u("7"), u("東町"), {{u("所在地"), u("新")}, {u("環境条件その他"), u("環境")}}),
                opsRow(2024, u("B-2"), u("8"), u("東町"))});
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        // This run makes the existing row. It leaves 国道 in 道路種別 from flag 1, which the 2024 row
        // does not set.
        ASSERT_TRUE(RunOpsImport(run({{u("2021"), u("A-1")}})));
    }
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, registerPath(5)));
        // Neither field is a target of the mapping: the mapping writes 道路方位, not 道路方位№. Values put
        // in by hand must therefore survive the next import.
        db.Execute(u("UPDATE 主テーブル SET 略称 = 'mine', 道路方位№ = 3"));
        DB_Close(db);
    }
    MsgBoxResponder boxes;
    boxes.answer(vbOK, u("取込が完了しました！"));
    // A row the OPS data no longer holds is skipped, and the completion names it.
    ASSERT_TRUE(RunOpsImport(run({{u("2024"), u("A-1")}, {u("2024"), u("Z-9")}})));
    // The skipped lot is reported inside the completion box, not in a box of its own.
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].prompt, u("取込が完了しました！\r\n\r\n次の標準宅地はOPSのデータに無いため、取り込んでいま"
                                         "せん。\r\n・標準宅地番号『Z-9』（価格時点 2024）"));
    const auto main = registerRows(5, u("主テーブル"), u("7"));
    ASSERT_EQ(main.size(), 1u);
    EXPECT_EQ(main[0].value(u("所在地番")).toString(), u("新"));
    EXPECT_EQ(main[0].value(u("道路種別")).toString(), u("国道")); // no flag this time: kept
    EXPECT_EQ(main[0].value(u("略称")).toString(), u("mine"));
    EXPECT_EQ(main[0].value(u("道路方位№")).toDouble(), 3.0);
    const auto sub = registerRows(5, u("サブテーブル"), u("7"));
    ASSERT_EQ(sub.size(), 1u);
    EXPECT_EQ(sub[0].value(u("環境その他")).toString(), u("環境"));
    // B-2 is in the OPS data but was not asked for: a run takes the lots in its list, not the
    // whole table.
    EXPECT_TRUE(registerRows(5, u("主テーブル"), u("8")).empty());
}

TEST_F(OpsImportTest, TwoPricePointsOfOneLotWriteOneRowTheLaterWins) {
    // Both rows carry register number 7, so the second lot of the run finds the row written by the
    // first and updates it.
    setOpsRows({opsRow(2024, u("A-1"), u("7"), u("東町"), {{u("所在地"), u("新")}, {u("画地その他"), u("新しい")}}),
                opsRow(2021, u("A-1"), u("7"), u("東町"), {{u("所在地"), u("旧")}, {u("画地その他"), u("古い")}})});
    MsgBoxResponder boxes;
    boxes.answer(vbOK, u("取込が完了しました！"));
    // Later means later in the run's list, not the later price point: 2021 is listed second, so
    // its 旧 replaces the 新 of 2024.
    ASSERT_TRUE(RunOpsImport(run({{u("2024"), u("A-1")}, {u("2021"), u("A-1")}})));
    const auto main = registerRows(5, u("主テーブル"), u("7"));
    ASSERT_EQ(main.size(), 1u);
    EXPECT_EQ(main[0].value(u("所在地番")).toString(), u("旧"));
    // 画地その他 is stored twice, in 対象その他１ of the main table and in 対象その他 of the text table. Both
    // copies have to come from the same lot.
    EXPECT_EQ(main[0].value(u("対象その他１")).toString(), u("古い"));
    const auto sub = registerRows(5, u("サブテーブル"), u("7"));
    ASSERT_EQ(sub.size(), 1u);
    EXPECT_EQ(sub[0].value(u("対象その他")).toString(), u("古い"));
}

// Texts longer than their register fields are cut as they are stored, and the completion names each lot and
// item that was cut; a run without a cut text says no more than that it is done.
TEST_F(OpsImportTest, TheCompletionNamesEachCutText) {
    // Three hundred characters against fields of 255, so 45 are lost in each of the two tables.
    const QString longText(300, u'あ');
    setOpsRows({opsRow(2024, u("A-1"), u("7"), u("東町"), {{u("近隣地域"), longText}, {u("画地特記事項"), longText}}),
                opsRow(2024, u("B-2"), u("8"), u("東町"), {{u("近隣地域"), u("短い")}})});
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        ASSERT_TRUE(RunOpsImport(run({{u("2024"), u("A-1")}, {u("2024"), u("B-2")}})));
        ASSERT_EQ(boxes.calls().size(), 1u);
        const QStringList lines = boxes.calls()[0].prompt.split(u("\r\n"));
        // The line for A-1 is the fourth and last. B-2 was imported in the same run with a short
        // text, and naming it would add a fifth line.
        ASSERT_EQ(lines.size(), 4) << boxes.calls()[0].prompt.toStdString();
        EXPECT_EQ(lines[0], u("取込が完了しました！"));
        // The items carry the register's field names: 画地特記事項 is reported as 対象その他特記, the field it
        // was cut for.
        EXPECT_EQ(lines[3], u("・標準宅地番号『A-1』　近隣地域、対象その他特記"));
    }
    EXPECT_EQ(registerRows(5, u("主テーブル"), u("7"))[0].value(u("近隣地域")).toString(), longText.left(255));
    EXPECT_EQ(registerRows(5, u("サブテーブル"), u("7"))[0].value(u("対象その他特記")).toString(), longText.left(255));

    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    // A second run with only the short text shows that the list of cuts starts empty each time and
    // does not carry over A-1.
    ASSERT_TRUE(RunOpsImport(run({{u("2024"), u("B-2")}})));
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].prompt, u("取込が完了しました！"));
}

// A write of the lot that fails, in the register's update or in its text table, takes the whole lot back and
// ends the run with the engine's words.
TEST_F(OpsImportTest, AFailingLotIsRolledBackWhole) {
    const struct {
        const char *what;
        std::function<void(Database &)> breakRegister;
        // False where the case removes サブテーブル itself, as there is then no row left to read back.
        bool subTableKept = true;
    } cases[] = {
        {"text table gone", [](Database &db) { db.DeleteTableDef(u("サブテーブル")); }, false},
        // The statement that carries the last columns (the second part of the update) is refused.
        {"update refused in its second part",
         [this](Database &db) {
             // The trigger is added to the file through the engine and not through this handle, so
             // the handle is closed first. The caller asks IsOpen before it closes the database
             // again.
             DB_Close(db);
             // The trigger fires only for a statement that sets 予備数字. The earlier part of the
             // update has then already written its columns, and only a rollback can bring 所在地番
             // back to 旧.
             EXPECT_EQ(test::ExecEngineSql(registerPath(5), "CREATE TRIGGER refuse_last BEFORE UPDATE OF 予備数字 "
                                                            "ON 主テーブル BEGIN SELECT RAISE(ABORT, 'refused'); END"),
                       "");
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The case before left its register without a table or with a trigger in it, so each case
        // starts from a new file.
        QFile::remove(registerPath(5));
        setOpsRows({opsRow(2024, u("A-1"), u("7"), u("東町"), {{u("所在地"), u("新")}, {u("環境条件その他"), u("新")}}),
                    opsRow(2024, u("B-2"), u("8"), u("東町"), {{u("所在地"), u("別")}})});
        {
            MsgBoxResponder boxes;
            boxes.answer(vbOK);
            ASSERT_TRUE(RunOpsImport(run({{u("2024"), u("A-1")}})));
        }
        {
            Database db;
            ASSERT_TRUE(DB_Open(db, registerPath(5)));
            // The stored texts are set to 旧 while the OPS row holds 新, so a write that escapes the
            // rollback shows in either table.
            db.Execute(u("UPDATE 主テーブル SET 所在地番 = '旧'"));
            db.Execute(u("UPDATE サブテーブル SET 環境その他 = '旧'"));
            c.breakRegister(db);
            if (db.IsOpen())
                DB_Close(db);
        }
        MsgBoxResponder boxes;
        boxes.answer(vbOK, u("標準宅地番号『A-1』の取込に失敗しました。"));
        EXPECT_FALSE(RunOpsImport(run({{u("2024"), u("A-1")}, {u("2024"), u("B-2")}})));
        ASSERT_EQ(boxes.calls().size(), 1u); // no completion box
        // The engine's words follow the two lines of the message.
        EXPECT_GE(boxes.calls()[0].prompt.split(u("\r\n")).size(), 3);
        const auto main = registerRows(5, u("主テーブル"), u("7"));
        ASSERT_EQ(main.size(), 1u);
        EXPECT_EQ(main[0].value(u("所在地番")).toString(), u("旧"));
        if (c.subTableKept) {
            const auto sub = registerRows(5, u("サブテーブル"), u("7"));
            ASSERT_EQ(sub.size(), 1u);
            EXPECT_EQ(sub[0].value(u("環境その他")).toString(), u("旧"));
        }
        // B-2 stands after the failing lot in the list. Its absence shows that the run stopped and
        // did not go on to the next lot.
        EXPECT_TRUE(registerRows(5, u("主テーブル"), u("8")).empty());
    }
}

TEST_F(OpsImportTest, WhatStopsARunBeforeAnythingIsWritten) {
    const QString file = OpsDatabasePath(dataFolder());
    const struct {
        const char *what;
        // Changes one thing in a run that would otherwise succeed, either in the run itself or in
        // the source it reads, so the message can only come from that change.
        std::function<void(OpsRun &)> arrange;
        QString message;
    } cases[] = {
        {"no folder", [&](OpsRun &r) { r.dataFolder = path("Nowhere"); }, OpsMissingSourceMessage(path("Nowhere"))},
        {"no file", [&](OpsRun &) { QFile::remove(file); }, OpsMissingSourceMessage(file)},
        {"no table", [&](OpsRun &) { reader->tables.clear(); }, OpsNoTableMessage(file)},
        {"other layout", [&](OpsRun &) { setOpsRows({{{u("ID"), 1.0}}}); }, OpsOtherLayoutMessage(file)},
        {"no city master", [&](OpsRun &r) { r.prefCode = 7; },
         u("『") + QDir(masterFolder()).filePath(u("mst_003_07.MDB")) + u("』\r\nが存在しません。この処理は実行できません。")},
        {"city not in master", [&](OpsRun &r) { r.cityName = u("西町"); },
         u("指定した市区町村西町\r\nが『") + QDir(masterFolder()).filePath(u("mst_003_13.MDB")) +
             u("に存在しません。この処理は実行できません。")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Some cases delete the file or empty the reader's tables, so both are put back before
        // each case arranges its own change.
        writeFile(QStringLiteral("Data/Kohyo2012D.mdb"), QByteArray("\0\1\0\0Standard Jet DB\0", 20));
        setOpsRows({opsRow(2024, u("A-1"), u("7"), u("東町"))});
        OpsRun r = run({{u("2024"), u("A-1")}});
        c.arrange(r);
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        EXPECT_FALSE(RunOpsImport(r));
        // One box only: the first check that fails ends the run, and no completion follows.
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].prompt, c.message);
        // Not even an empty register may be left behind, so these checks have to come before the
        // register is created.
        EXPECT_FALSE(QFile::exists(registerPath(5)));
    }
}

// Through the Access-file reader itself: a whole file without the table has no table; the same file cut short
// is damaged, said by the reader with the file's name, and not taken for a file without the table.
TEST_F(OpsImportTest, ACutFileIsDamagedNotWithoutItsTable) {
    SetForeignMdbReader(nullptr);
    QFile in(QStringLiteral(DOZA_RESOURCES_DIR "/../tests/platform/db/fixtures/jet3-types.mdb"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray whole = in.readAll();
    const QString file = OpsDatabasePath(dataFolder());
    // Jet 3 files are made of 2048-byte pages. 12288 bytes are 6 whole pages and 40960 are 20,
    // while 30000 ends 1328 bytes into the fifteenth page.
    const struct {
        const char *what;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"whole", whole, OpsNoTableMessage(file)},
        {"cut before the catalogue's rows", whole.left(12288), ForeignMdbDamagedMessage(file)},
        {"cut inside the catalogue's rows", whole.left(40960), ForeignMdbDamagedMessage(file)},
        {"cut inside a page", whole.left(30000), ForeignMdbDamagedMessage(file)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(QStringLiteral("Data/Kohyo2012D.mdb"), c.bytes);
        MsgBoxResponder boxes;
        boxes.answer(vbOK);
        OpsSource source;
        // Opened without a run around it, which shows that Open itself puts up the message and
        // that its caller need not add one.
        EXPECT_FALSE(source.Open(file));
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].prompt, c.message);
    }
    SetForeignMdbReader(reader);
}

} // namespace opsimport
} // namespace doza::test
