#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/StepLog.h"
#include "common/TitleInfo.h"
#include "handover/report_text/ImportRows.h"
#include "handover/report_text/ImportRun.h"
#include "handover/report_text/ImportStores.h"
#include "handover/report_text/ReportImportFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbVariant.h"
#include "storage/CatalogueDbs.h"
#include "storage/DeterminationDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/RegisterDb.h"
#include "support/LotRows.h"

namespace doza {
namespace report_import_test {

using namespace importtest;

const LotKey kImportedLot{12, QStringLiteral("北町"), QStringLiteral("住"), 5, 2};

class ReportImportTest : public test::LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        rec.InitClass(QString(), 3);
        ClearSkippedSteps();
    }
    // Every column mapped by the stores holds a value of its own; the key is kImportedLot's.
    void fillMapped(int seed) {
        rec.ClearData();
        for (const std::vector<ColumnField> &fields : {TitleTreeImportFields(), RegisterImportFields()})
            for (const ColumnField &f : fields) {
                const int at = rec.PositionOf(QString::fromUtf16(f.column));
                rec.SetCOLDATA(at, ValueFor(rec, at, seed));
            }
        SetKey(rec, QStringLiteral("012"), kImportedLot.shiku, kImportedLot.lotNo, QStringLiteral("0005"), 2);
    }
    QVariant expected(const char16_t *column, int seed) {
        const QVariant v = ValueFor(rec, rec.PositionOf(QString::fromUtf16(column)), seed);
        return v;
    }
    static QString path(const char *file) { return LotFilePath(QString::fromUtf8(file)); }
    ClsTVovovFmt2024 rec;
};

// A misspelt column would read empty without a word: every column a store names is one of the record's.
TEST_F(ReportImportTest, EveryMappedColumnIsAColumnOfTheRecord) {
    for (const std::vector<ColumnField> &fields : {TitleTreeImportFields(), RegisterImportFields()})
        for (const ColumnField &f : fields)
            EXPECT_GT(rec.PositionOf(QString::fromUtf16(f.column)), 0) << QString::fromUtf16(f.column).toStdString();
    EXPECT_EQ(RegisterImportFields().size(), 117u);
}

TEST_F(ReportImportTest, AKeyColumnThatIsNoNumberRefusesTheLot) {
    const struct {
        const char *city;
        const char *no2;
        bool ok;
    } cases[] = {{"012", "0005", true}, {"0", "5", true},    {"", "5", false},
                 {"12", "", false},     {"１２", "5", true}, {"x", "5", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.city + std::string("/") + c.no2);
        SetKey(rec, QString::fromUtf8(c.city), QStringLiteral("北町 "), QStringLiteral("住"), QString::fromUtf8(c.no2),
               2);
        if (!c.ok) {
            EXPECT_THROW(ImportedLotKey(rec), std::runtime_error);
            continue;
        }
        const LotKey key = ImportedLotKey(rec);
        EXPECT_EQ(key.shikuNo, QString::fromUtf8(c.city) == u"0" ? 0 : 12);
        EXPECT_EQ(key.shiku, QStringLiteral("北町"));
        EXPECT_EQ(key.lotNo1, 5);
        EXPECT_EQ(key.lotNo2, 2);
    }
}

// A lot new to the work file (of another municipality than the work file's) lands in every database, made when
// missing, each field from its column.
TEST_F(ReportImportTest, ANewLotIsStoredFieldByFieldIntoFilesMadeForIt) {
    fillMapped(1);
    ASSERT_NO_THROW(StoreImportedReport(rec));

    // Title page made with the file's price point and municipality.
    QVariant title;
    WithOpenDatabase(path("SI_01.MDB"), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル"), RecordsetType::Snapshot);
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(Nz_Num(rs.Value(QStringLiteral("頁番号"))), 1);
        EXPECT_EQ(rs.Value(QStringLiteral("価格時点")).toString(), expected(u"価格時点(和暦)", 1).toString());
        EXPECT_EQ(Nz_Num(rs.Value(QStringLiteral("市区町村コード№"))), 12);
        EXPECT_EQ(rs.Value(QStringLiteral("市区町村コード")).toString(), QStringLiteral("北町"));
        EXPECT_EQ(rs.Value(QStringLiteral("氏名")).toString(), expected(u"評価員名", 1).toString());
        EXPECT_EQ(Nz_Num(rs.Value(QStringLiteral("氏名№"))), expected(u"評価員コード", 1).toDouble());
        EXPECT_EQ(Nz_Num(rs.Value(QStringLiteral("発行日"))), expected(u"発行年月日(日)", 1).toDouble());
        EXPECT_EQ(rs.Value(QStringLiteral("タイトル")).toString(), QString());
        rs.MoveNext();
        EXPECT_TRUE(rs.IsEOF());
    });

    // Register of municipality 12: every mapped field, the crossed coordinates, codes 0.
    const QString reg = RegisterDbPath(12);
    ASSERT_TRUE(QFileInfo::exists(reg));
    const std::vector<ColumnField> fields = RegisterImportFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        const ColumnField &f = fields[i];
        const QString field = QString::fromUtf16(f.field);
        const bool sub = i >= 111; // the six long texts
        const QVariant got =
            FieldOf(reg, sub ? QStringLiteral("サブテーブル") : QStringLiteral("主テーブル"), kImportedLot, field);
        const QVariant want = expected(f.column, 1);
        if (want.typeId() == QMetaType::QString && Nz_Num(got) == 0)
            EXPECT_EQ(got.toString(), want.toString()) << field.toStdString();
        else
            EXPECT_EQ(Nz_Num(got), Nz_Num(want)) << field.toStdString();
    }
    EXPECT_EQ(Nz_Num(FieldOf(reg, QStringLiteral("主テーブル"), kImportedLot, QStringLiteral("緯度"))),
              expected(u"経度(世界測地系)", 1).toDouble());
    for (const char *code : {"用途区分№", "所在地番№", "確定フラグ", "標準宅地番号№", "入力済"})
        EXPECT_EQ(FieldOf(reg, QStringLiteral("主テーブル"), kImportedLot, QString::fromUtf8(code)), QVariant(0.0))
            << code;

    // Report conditions of the lot and the shared texts.
    EXPECT_EQ(FieldOf(path("SI_10.MDB"), QStringLiteral("主テーブル"), kImportedLot, QStringLiteral("その他評価条件"))
                  .toString(),
              expected(u"評価条件その他の追加文章", 1).toString());
    EXPECT_EQ(RowCount(path("SI_10.MDB"), QStringLiteral("サブテーブル")), 1);

    // Lot tree: a parent at the end.
    EXPECT_EQ(Nz_Num(FieldOf(path("SI_04.MDB"), QStringLiteral("主テーブル"), kImportedLot, QStringLiteral("親"))), 1);
    EXPECT_EQ(Nz_Num(FieldOf(path("SI_04.MDB"), QStringLiteral("主テーブル"), kImportedLot, QStringLiteral("位置"))),
              1);
}

// A lot the work file holds: edited in place; what the record does not carry keeps its value; the tree row keeps
// its place and loses its parent; the title page keeps its price point and municipality.
TEST_F(ReportImportTest, AnExistingLotIsEditedInPlaceAndKeepsWhatTheRecordDoesNotCarry) {
    Database made;
    CreateDb_SI_01(1, path("SI_01.MDB"), made);
    test::InsertRow("SI_01.MDB", "主テーブル",
                    {{"頁番号", 1.0}, {"価格時点", QStringLiteral("令和")}, {"市区町村コード№", 7.0}, {"氏名", "旧"}});
    CreateDb_H(1, RegisterDbPath(12), made, RegisterDbFileName(12), false);
    test::InsertRow(RegisterDbPath(12), "主テーブル",
                    {{"用途区分№", 5.0},
                     {"確定フラグ", 1},
                     {"所在地番", QStringLiteral("旧所在")},
                     {"予備数字", 9.0},
                     {"標準比準高低差", 7.0},
                     {"対象比準高低差", 8.0}},
                    &kImportedLot);
    test::InsertRow(RegisterDbPath(12), "サブテーブル", {{"対象その他特記", QStringLiteral("特記")}}, &kImportedLot);
    CreateDb_SI_04(1, path("SI_04.MDB"), made);
    const LotKey parent{12, QStringLiteral("北町"), QStringLiteral("親"), 1, 0};
    test::InsertRow("SI_04.MDB", "主テーブル", {{"親", 1.0}, {"位置", 1.0}}, &parent);
    test::InsertRow("SI_04.MDB", "主テーブル",
                    {{"親", 0.0},
                     {"位置", 3.0},
                     {"親市区町村№", 12.0},
                     {"親市区町村", QStringLiteral("北町")},
                     {"親標準宅地番号", QStringLiteral("親")},
                     {"親標準宅地番号１", 1.0}},
                    &kImportedLot);

    fillMapped(2);
    // Written by the export but not read back.
    rec.SetCOLDATA(QStringLiteral("画地－標準的画地高低差比準"), 3);
    rec.SetCOLDATA(QStringLiteral("画地－対象地高低差比準"), 4);
    ASSERT_NO_THROW(StoreImportedReport(rec));

    const QString reg = RegisterDbPath(12);
    EXPECT_EQ(Nz_Num(FieldOf(reg, QStringLiteral("主テーブル"), kImportedLot, QStringLiteral("標準比準高低差"))), 7);
    EXPECT_EQ(Nz_Num(FieldOf(reg, QStringLiteral("主テーブル"), kImportedLot, QStringLiteral("対象比準高低差"))), 8);
    EXPECT_EQ(Nz_Num(FieldOf(reg, QStringLiteral("主テーブル"), kImportedLot, QStringLiteral("用途区分№"))), 5);
    EXPECT_EQ(Nz_Num(FieldOf(reg, QStringLiteral("主テーブル"), kImportedLot, QStringLiteral("確定フラグ"))), 1);
    EXPECT_EQ(Nz_Num(FieldOf(reg, QStringLiteral("主テーブル"), kImportedLot, QStringLiteral("予備数字"))), 9);
    EXPECT_EQ(FieldOf(reg, QStringLiteral("主テーブル"), kImportedLot, QStringLiteral("所在地番")).toString(),
              expected(u"所在及び地番", 2).toString());
    EXPECT_EQ(FieldOf(reg, QStringLiteral("サブテーブル"), kImportedLot, QStringLiteral("対象その他特記")).toString(),
              QStringLiteral("特記"));
    EXPECT_EQ(RowCount(reg, QStringLiteral("主テーブル")), 1);

    const QString tree = path("SI_04.MDB");
    EXPECT_EQ(Nz_Num(FieldOf(tree, QStringLiteral("主テーブル"), kImportedLot, QStringLiteral("親"))), 1);
    EXPECT_EQ(Nz_Num(FieldOf(tree, QStringLiteral("主テーブル"), kImportedLot, QStringLiteral("位置"))), 3);
    EXPECT_EQ(FieldOf(tree, QStringLiteral("主テーブル"), kImportedLot, QStringLiteral("親標準宅地番号")).toString(),
              QString());
    EXPECT_EQ(Nz_Num(FieldOf(tree, QStringLiteral("主テーブル"), kImportedLot, QStringLiteral("親市区町村№"))), 0);

    WithOpenDatabase(path("SI_01.MDB"), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル"), RecordsetType::Snapshot);
        EXPECT_EQ(rs.Value(QStringLiteral("価格時点")).toString(), QStringLiteral("令和"));
        EXPECT_EQ(Nz_Num(rs.Value(QStringLiteral("市区町村コード№"))), 7);
        EXPECT_EQ(rs.Value(QStringLiteral("氏名")).toString(), expected(u"評価員名", 2).toString());
    });
}

// The loop: ticked rows only, new lots at consecutive places, a lot twice stored twice (the later row stands),
// and the end told.
TEST_F(ReportImportTest, TheLoopStoresTheTickedRowsInGridOrder) {
    ImportGrid g(rec);
    const auto add = [&](const char *no1, const char *name, bool ticked) {
        rec.ClearData();
        SetKey(rec, QStringLiteral("7"), QStringLiteral("東町"), QString::fromUtf8(no1), QStringLiteral("1"), 0);
        rec.SetCOLDATA(QStringLiteral("所有者名"), QString::fromUtf8(name));
        rec.SetCOLDATA(QStringLiteral("評価員名"), QString::fromUtf8(name));
        g.add(rec, ticked);
    };
    add("A", "一", true);
    add("B", "二", false);
    add("C", "三", true);
    add("A", "四", true);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("取込が完了しました。"));
    const ImportRunResult r = StoreCheckedReports(rec, g.spread);
    EXPECT_EQ(r.stored, 3);
    EXPECT_EQ(r.failed, 0);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].prompt, QStringLiteral("取込が完了しました。"));
    EXPECT_EQ(boxes.calls()[0].buttons, vbInformation);

    const LotKey a{7, QStringLiteral("東町"), QStringLiteral("A"), 1, 0},
        c{7, QStringLiteral("東町"), QStringLiteral("C"), 1, 0};
    EXPECT_EQ(FieldOf(RegisterDbPath(7), QStringLiteral("主テーブル"), a, QStringLiteral("所有者名")).toString(),
              QStringLiteral("四"));
    EXPECT_EQ(RowCount(RegisterDbPath(7), QStringLiteral("主テーブル")), 2);
    EXPECT_EQ(Nz_Num(FieldOf(path("SI_04.MDB"), QStringLiteral("主テーブル"), a, QStringLiteral("位置"))), 1);
    EXPECT_EQ(Nz_Num(FieldOf(path("SI_04.MDB"), QStringLiteral("主テーブル"), c, QStringLiteral("位置"))), 2);
    // The title page holds the last row's appraiser.
    WithOpenDatabase(path("SI_01.MDB"), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 氏名 FROM 主テーブル"), RecordsetType::Snapshot);
        EXPECT_EQ(rs.Value(0).toString(), QStringLiteral("四"));
    });
}

// The status line names each lot: number 2 without leading zeros (none for 0) and "－" with number 3 unless 0.
TEST_F(ReportImportTest, TheStatusLineNamesEachLotAsItIsStored) {
    ImportGrid g(rec);
    for (const auto &[no1, no2, no3] : {std::tuple{"10", "2", 0.0}, {"10", "0", 3.0}, {"A", "012", 4.0}}) {
        rec.ClearData();
        SetKey(rec, QStringLiteral("7"), QStringLiteral("東町"), QString::fromUtf8(no1), QString::fromUtf8(no2), no3);
        g.add(rec);
    }
    QStringList statuses;
    ImportProgress progress;
    progress.step = [&](int, const QString &status) { statuses << status; };
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("取込が完了しました。"));
    StoreCheckedReports(rec, g.spread, progress);
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("1 / 3 102を読込中・・・"), QStringLiteral("2 / 3 10－3を読込中・・・"),
                                     QStringLiteral("3 / 3 A12－4を読込中・・・")}));
}

// A work file without its title page takes the file's municipality there, and the summary rows of the same run
// are keyed by it, not by the municipality the work file was open with.
TEST_F(ReportImportTest, ATitlePageMadeByTheImportKeysTheSummary) {
    ASSERT_FALSE(QFileInfo::exists(path("SI_01.MDB")));
    ImportGrid g(rec);
    fillMapped(1);
    rec.SetCOLDATA(QStringLiteral("比準価格"), 50000.0);
    g.add(rec);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("取込が完了しました。"));
    EXPECT_EQ(StoreCheckedReports(rec, g.spread).stored, 1);
    EXPECT_EQ(titleInfo().gdShikuNo, 12);
    EXPECT_EQ(titleInfo().gszCityName, kImportedLot.shiku);
    EXPECT_EQ(
        Nz_Num(FieldOf(path("SI_00.MDB"), QStringLiteral("主テーブル"), kImportedLot, QStringLiteral("比準価格"))),
        50000);
    const LotKey stale{7, QStringLiteral("東町"), kImportedLot.lotNo, kImportedLot.lotNo1, kImportedLot.lotNo2};
    EXPECT_FALSE(FieldOf(path("SI_00.MDB"), QStringLiteral("主テーブル"), stale, QStringLiteral("比準価格")).isValid());
}

// The era codes of the record come from the era master: one that is there but cannot be read fails the lot
// (told), instead of storing era code 0 for its price and issue dates.
TEST_F(ReportImportTest, AnUnreadableEraMasterFailsTheLotInsteadOfStoringEraCode0) {
    folders().gszCaseMasterPath = LotWorkFolder() + QStringLiteral("/MASTER");
    QDir().mkpath(folders().gszCaseMasterPath);
    QFile damaged(folders().gszCaseMasterPath + QStringLiteral("/MST_001.MDB"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, '\x5a'));
    damaged.close();
    ImportGrid g(rec);
    fillMapped(1);
    rec.SetCOLDATA(QStringLiteral("価格時点(和暦)"), QStringLiteral("令和"));
    rec.SetCOLDATA(QStringLiteral("発行年月日(和暦)"), QStringLiteral("令和"));
    g.add(rec);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("MST_001.MDB"));
    const ImportRunResult r = StoreCheckedReports(rec, g.spread);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(boxes.calls()[0].prompt.contains(QStringLiteral("[一覧の1行目 "))) << boxes.calls()[0].prompt.toStdString();
    EXPECT_EQ(r.stored, 0);
    EXPECT_EQ(r.failed, 1);
    EXPECT_LE(RowCount(path("SI_01.MDB"), QStringLiteral("主テーブル")), 0); // not made, or made empty
    EXPECT_FALSE(FieldOf(path("SI_10.MDB"), QStringLiteral("主テーブル"), kImportedLot, QStringLiteral("市区町村")).isValid());
}

// A lot that fails at any store leaves nothing of itself and ends the run: the lots before it stay stored, the
// lots after it are not stored, the standard error box tells why and names the lot by its row of the list, and
// neither the settings are reloaded nor the end told.
TEST_F(ReportImportTest, AFailingLotIsRolledBackAndEndsTheRun) {
    const struct {
        const char *what;
        const char *city;
        const char *assessor; // 担当評価員コード: a text the register's number field cannot take
        const char *reason;   // in the error box
    } cases[] = {{"key", "", "1", "市区町村コード「」は数値ではありません"}, {"register", "7", "abc", "ｴﾗｰ番号：3421"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(LotWorkFolder()).removeRecursively();
        QDir().mkpath(LotWorkFolder());
        ImportGrid g(rec);
        const auto add = [&](const char *city, const char *no1, const char *assessor, const char *name) {
            rec.ClearData();
            SetKey(rec, QString::fromUtf8(city), QStringLiteral("東町"), QString::fromUtf8(no1), QStringLiteral("1"),
                   0);
            rec.SetCOLDATA(QStringLiteral("担当評価員コード"), QString::fromUtf8(assessor));
            rec.SetCOLDATA(QStringLiteral("評価員名"), QString::fromUtf8(name));
            rec.SetCOLDATA(QStringLiteral("利害関係と縁故関係の有無"), QString::fromUtf8(name));
            g.add(rec);
        };
        add("7", "A", "1", "一");
        add(c.city, "B", c.assessor, "二");
        add("7", "C", "", "三");
        gtSettings().PrintStyleNo = 99; // what no load of the settings leaves
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("ｴﾗｰ原因："));
        const ImportRunResult r = StoreCheckedReports(rec, g.spread);
        EXPECT_EQ(r.stored, 1);
        EXPECT_EQ(r.failed, 1);
        ASSERT_EQ(boxes.calls().size(), 1u); // no completion
        EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("エラー"));
        EXPECT_TRUE(boxes.calls()[0].prompt.contains(QString::fromUtf8(c.reason))) << boxes.calls()[0].prompt.toStdString();
        EXPECT_TRUE(boxes.calls()[0].prompt.contains(QStringLiteral("[一覧の2行目 B1]")))
            << boxes.calls()[0].prompt.toStdString();
        EXPECT_EQ(gtSettings().PrintStyleNo, 99);

        for (const char *lot : {"B", "C"}) {
            const LotKey k{7, QStringLiteral("東町"), QString::fromUtf8(lot), 1, 0};
            for (const char *file : {"SI_10.MDB", "SI_04.MDB"})
                EXPECT_FALSE(FieldOf(path(file), QStringLiteral("主テーブル"), k, QStringLiteral("市区町村")).isValid())
                    << file << " " << lot;
            EXPECT_FALSE(FieldOf(RegisterDbPath(7), QStringLiteral("主テーブル"), k, QStringLiteral("市区町村")).isValid())
                << lot;
        }
        EXPECT_EQ(RowCount(path("SI_10.MDB"), QStringLiteral("主テーブル")), 1);
        EXPECT_EQ(RowCount(RegisterDbPath(7), QStringLiteral("主テーブル")), 1);
        WithOpenDatabase(path("SI_01.MDB"), [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("SELECT 氏名 FROM 主テーブル"), RecordsetType::Snapshot);
            EXPECT_EQ(rs.Value(0).toString(), QStringLiteral("一"));
        });
    }
}

} // namespace report_import_test
} // namespace doza
