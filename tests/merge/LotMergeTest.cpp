#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/AddressText.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "controls/FormHelpers.h"
#include "exchange/DrawingRecords.h"
#include "maps/DrawingDb.h"
#include "merge/CorrectionCopy.h"
#include "merge/LotMerge.h"
#include "merge/LotMergeFixture.h"
#include "merge/MergeCatalogue.h"
#include "merge/MergeProgress.h"
#include "merge/MergeSeams.h"
#include "merge/MergeUnit.h"
#include "merge/ui/LotMergeInstall.h"
#include "merge/ui/SI_Import.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/DeterminationDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/SchemaVersion.h"
#include "support/TestEnv.h"

namespace doza {
namespace lot_merge_test {

using namespace mergetest;

class LotMergeTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        MakeFolders(path("DATA"));
    }
    void TearDown() override {
        mergeSeams() = MergeSeams{};
        UnloadAllForms();
        TestEnv::TearDown();
    }
    QString src(const QString &f) const { return Work(path("DATA"), 1) + "/" + f; }
    QString dst(const QString &f) const { return Work(path("DATA"), 2) + "/" + f; }
    // The merge of the lots as the screen hands it over, without the screen.
    void merge(const std::vector<LotKey> &lots, bool tree = false, bool done = true) {
        std::optional<MsgBoxResponder> boxes;
        if (done)
            boxes.emplace().answer(vbOK, QString::number(lots.size()) +
                                             QStringLiteral(" 件の標準宅地データを結合しました！"));
        LotMergeRun run;
        run.sourceRow = 1;
        run.targetRow = 2;
        run.lots = lots;
        run.parentChild = tree;
        Import_Data(run, MergeProgress{}, {});
        if (boxes)
            EXPECT_TRUE(boxes->allAnswered());
    }
    QVariant value(const QString &file, const QString &sql, const QVariantList &params = {}) {
        QVariant v;
        WithOpenDatabase(file, [&](Database &d) {
            Recordset rs = d.OpenRecordset(sql, RecordsetType::Snapshot, params);
            if (!rs.IsEOF())
                v = rs.Value(0);
        });
        return v;
    }
    QString where() const { return QStringLiteral(" WHERE ") + LotKeyWhere(); }
};

TEST_F(LotMergeTest, LotsArriveUnderTheirKeysEditingWhatTheTargetHoldsAndCreatingWhatItLacks) {
    // A field only the target has keeps its value.
    ASSERT_TRUE(WithOpenDatabase(dst("SI_00.MDB"), [](Database &d) {
        d.AddField(QStringLiteral("主テーブル"), FieldDef::Text(QStringLiteral("目印"), 20));
        d.Execute(QStringLiteral("UPDATE 主テーブル SET 目印 = '残す'"));
    }));
    // Related points 1 to 25 of lot A: only 1 to 20 are copied.
    Database db;
    CreateDb_S(1, src(MemoPriceDbFileName(203, MemoPriceDb::S)), db, MemoPriceDbFileName(203, MemoPriceDb::S), false);
    for (int n = 1; n <= 25; ++n)
        Exec(src(MemoPriceDbFileName(203, MemoPriceDb::S)),
             "INSERT INTO 主テーブル (" + kKeyCols + ", 行番号, 行価格) VALUES (?, ?, ?, ?, ?, ?, ?)",
             KeyAnd(kLotA, {n, n * 10}));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("2 件の標準宅地データを結合しました！"));
        LotMergeRun run;
        run.sourceRow = 1;
        run.targetRow = 2;
        run.lots = {kLotA, kLotC};
        Import_Data(run, MergeProgress{}, {});
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].prompt, QStringLiteral("2 件の標準宅地データを結合しました！"));
        EXPECT_EQ(boxes.calls()[0].buttons, vbInformation);
    }

    // Edited: the source's fields, the target's own field kept.
    const QString a = "SELECT 比準価格, 収益価格, 採用比準表名, 目印 FROM 主テーブル" + where();
    EXPECT_EQ(value(dst("SI_00.MDB"), a, kLotA.Values()).toDouble(), 100);
    EXPECT_EQ(value(dst("SI_00.MDB"), "SELECT 収益価格 FROM 主テーブル" + where(), kLotA.Values()).toDouble(), 0);
    EXPECT_EQ(value(dst("SI_00.MDB"), "SELECT 採用比準表名 FROM 主テーブル" + where(), kLotA.Values()), "表1");
    EXPECT_EQ(value(dst("SI_00.MDB"), "SELECT 目印 FROM 主テーブル" + where(), kLotA.Values()), "残す");
    // Added under its own key; B was not marked; the target's own lot Z stays.
    EXPECT_EQ(value(dst("SI_00.MDB"), "SELECT 比準価格 FROM 主テーブル" + where(), kLotC.Values()).toDouble(), 300);
    EXPECT_EQ(value(dst("SI_00.MDB"), "SELECT COUNT(*) FROM 主テーブル").toInt(), 3);
    // Register and its サブテーブル; the municipality 005 files made in the target.
    EXPECT_EQ(value(dst(RegisterDbFileName(203)), "SELECT 所在地番 FROM 主テーブル" + where(), kLotA.Values()),
              "所在1");
    EXPECT_EQ(value(dst(RegisterDbFileName(5)), "SELECT 街路その他 FROM サブテーブル" + where(), kLotC.Values()),
              "街路3");
    EXPECT_FALSE(ReadSchemaStamp(Work(path("DATA"), 2), RegisterDbFileName(5)).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dst(MemoPriceDbFileName(5, MemoPriceDb::S)))); // the source has none
    // Grid cells: 1 added, 2 overwritten, 9 (target only) kept; a Null memo arrives as the empty text.
    const QString cell = "SELECT 値 FROM サブテーブル" + where() + " AND № = 2 AND 列 = ? AND 行 = 1";
    EXPECT_EQ(value(dst("SI_05.MDB"), cell, KeyAnd(kLotA, {1})).toDouble(), 11);
    EXPECT_EQ(value(dst("SI_05.MDB"), cell, KeyAnd(kLotA, {2})).toDouble(), 12);
    EXPECT_EQ(value(dst("SI_05.MDB"), cell, KeyAnd(kLotA, {9})).toDouble(), -1);
    const QVariant reason = value(dst("SI_05.MDB"), "SELECT 理由 FROM 主テーブル" + where(), kLotA.Values());
    EXPECT_FALSE(reason.isNull());
    EXPECT_EQ(reason.toString(), "");
    EXPECT_EQ(
        value(dst(MemoPriceDbFileName(203, MemoPriceDb::S)), "SELECT COUNT(*), MAX(行番号) FROM 主テーブル").toInt(),
        20);
    // No database the source lacks is made.
    EXPECT_FALSE(QFileInfo::exists(dst("SI_06.MDB")));
    EXPECT_FALSE(QFileInfo::exists(dst("GenkyoMap.mdb")));
}

TEST_F(LotMergeTest, NothingMarkedOrOneRowAskForNothing) {
    const QStringList before = DumpFolder(Work(path("DATA"), 2));
    const struct {
        std::vector<LotKey> lots;
        long target;
        const char *message;
    } cases[] = {
        {{}, 2, "ﾁｪｯｸがついた標準宅地は存在しません。結合したいデータにﾁｪｯｸを入れてて下さい。"},
        {{kLotA}, 1, "選択された行は同じです。"},
    };
    for (const auto &c : cases) {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QString::fromUtf8(c.message));
        LotMergeRun run;
        run.sourceRow = 1;
        run.targetRow = c.target;
        run.lots = c.lots;
        Import_Data(run, MergeProgress{}, {});
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].prompt, QString::fromUtf8(c.message));
    }
    EXPECT_EQ(DumpFolder(Work(path("DATA"), 2)), before);
}

TEST_F(LotMergeTest, AFailureAnywhereLeavesTheTargetAsItWas) {
    // The pictures and a database the target lacks, so that the failure has files to put back.
    ASSERT_TRUE(GenkyoDB_Create(src("GenkyoMap.mdb")));
    Exec(src("GenkyoMap.mdb"),
         "INSERT INTO T_HYOTAKU (F_SIKUNO, F_SIKU, F_NUMBER1, F_NUMBER2, F_NUMBER3, F_PIC_PATH01, F_PIC_PATH02) "
         "VALUES (?, ?, ?, ?, ?, 'a.jpg', '../x.jpg')",
         kLotA.Values());
    writeFile("DATA/0001/a.jpg", "new picture");
    writeFile("DATA/0002/a.jpg", "old picture");
    const QString target = Work(path("DATA"), 2);
    const QStringList before = DumpFolder(target);

    const struct {
        const char *what;
        std::function<void()> spoil;
    } cases[] = {
        // A target database whose table the merge cannot open, after others were written.
        {"refusing table",
         [&] {
             Database db;
             CreateDb_SI_09(2, dst("SI_09.MDB"), db);
             WithOpenDatabase(dst("SI_09.MDB"), [](Database &d) { d.DeleteTableDef(QStringLiteral("主テーブル")); });
             Database s;
             CreateDb_SI_09(1, src("SI_09.MDB"), s);
             Exec(src("SI_09.MDB"), "INSERT INTO 主テーブル (" + kKeyCols + ") VALUES (?, ?, ?, ?, ?)", kLotA.Values());
         }},
        // A damaged source file.
        {"damaged source", [&] { writeFile("DATA/0001/SI_10.MDB", QByteArray(4096, 'x')); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        const QStringList spoiled = DumpFolder(target);
        const QStringList spoiledNames = QDir(target).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        const QByteArray spoiledStamps = readFile("DATA/0002/Vovov.ini");
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("ｴﾗｰ番号"));
        merge({kLotA, kLotC}, false, false);
        ASSERT_EQ(boxes.calls().size(), 1u);
        for (const auto &call : boxes.calls())
            EXPECT_FALSE(call.prompt.contains(QStringLiteral("件の標準宅地データを結合しました")));
        EXPECT_EQ(DumpFolder(target), spoiled);
        EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), spoiledNames);
        EXPECT_EQ(readFile("DATA/0002/Vovov.ini"), spoiledStamps);
        EXPECT_EQ(readFile("DATA/0002/a.jpg"), "old picture");
        // Undo the spoiling for the next case.
        QFile::remove(dst("SI_09.MDB"));
        QFile::remove(src("SI_09.MDB"));
        QFile::remove(src("SI_10.MDB"));
    }

    // Unspoiled, the same merge writes everything, the picture included; a name with folder parts is not followed.
    merge({kLotA, kLotC});
    EXPECT_NE(DumpFolder(target), before);
    EXPECT_EQ(readFile("DATA/0002/a.jpg"), "new picture");
    EXPECT_FALSE(QFileInfo::exists(Work(path("DATA"), 2) + "/" + MergeUnit::RunFolderName()));
    EXPECT_TRUE(QFileInfo::exists(dst("GenkyoMap.mdb")));
}

TEST_F(LotMergeTest, TreeMergePlacesMarkedParentsAndTheirMarkedChildren) {
    Database db;
    CreateDb_SI_04(1, src("SI_04.MDB"), db);
    CreateDb_SI_04(2, dst("SI_04.MDB"), db);
    const LotKey P{203, "東町", "P", 0, 0}, Q{203, "東町", "Q", 0, 0}, U{203, "東町", "U", 0, 0};
    const LotKey c1{203, "東町", "c1", 0, 0}, c2{203, "東町", "c2", 0, 0}, c3{203, "東町", "c3", 0, 0};
    const LotKey old{203, "東町", "old", 0, 0}, u1{203, "東町", "u1", 0, 0};
    const auto place = [&](const QString &file, const LotKey &k, int pos, const LotKey *parent) {
        const LotKey none;
        const LotKey &p = parent ? *parent : none;
        Exec(file,
             "INSERT INTO 主テーブル (親, 位置, " + kKeyCols +
                 ", 親市区町村№, 親市区町村, 親標準宅地番号, 親標準宅地番号１, 親標準宅地番号２) VALUES "
                 "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             QVariantList{parent ? 0 : 1, pos} + k.Values() + p.Values());
    };
    // Source: P (children c1, c2, c3), Q (child c2? no: its own child u1 unmarked), U unmarked with child c3.
    place(src("SI_04.MDB"), Q, 1, nullptr);
    place(src("SI_04.MDB"), P, 2, nullptr);
    place(src("SI_04.MDB"), c1, 1, &P);
    place(src("SI_04.MDB"), c2, 2, &P);
    place(src("SI_04.MDB"), u1, 1, &Q);
    place(src("SI_04.MDB"), U, 3, nullptr);
    place(src("SI_04.MDB"), c3, 1, &U);
    // Target: P already a parent with an old child, c2 placed elsewhere, parents up to 位置 5.
    place(dst("SI_04.MDB"), P, 5, nullptr);
    place(dst("SI_04.MDB"), old, 1, &P);
    const LotKey R{203, "東町", "R", 0, 0};
    place(dst("SI_04.MDB"), R, 2, nullptr);
    place(dst("SI_04.MDB"), c2, 1, &R);

    merge({P, Q, c1, c2, c3}, true);
    const auto row = [&](const LotKey &k) {
        QString out;
        WithOpenDatabase(dst("SI_04.MDB"), [&](Database &d) {
            Recordset rs = d.OpenRecordset("SELECT 親, 位置, 親標準宅地番号 FROM 主テーブル" + where(),
                                           RecordsetType::Snapshot, k.Values());
            if (!rs.IsEOF())
                out = QStringLiteral("%1:%2:%3")
                          .arg(rs.Value(0).toInt())
                          .arg(rs.Value(1).toInt())
                          .arg(rs.Value(2).toString());
        });
        return out;
    };
    EXPECT_EQ(row(P), "1:5:");   // kept as it was
    EXPECT_EQ(row(old), "");     // the target's old child of a merged parent is gone
    EXPECT_EQ(row(c1), "0:1:P"); // marked child with its source position
    EXPECT_EQ(row(c2), "0:1:R"); // already placed elsewhere: stays there
    EXPECT_EQ(row(Q), "1:6:");   // new parent after the highest position
    EXPECT_EQ(row(u1), "");      // unmarked child
    EXPECT_EQ(row(U), "");       // unmarked parent
    EXPECT_EQ(row(c3), "");      // marked child of an unmarked parent
    EXPECT_EQ(row(R), "1:2:");

    // Without the tick the tree is left alone.
    QFile::remove(dst("SI_04.MDB"));
    merge({P, Q}, false);
    EXPECT_FALSE(QFileInfo::exists(dst("SI_04.MDB")));
    // A target without a tree gets one, parents numbered from 1 in the source's order.
    merge({P, Q}, true);
    EXPECT_EQ(row(Q), "1:1:");
    EXPECT_EQ(row(P), "1:2:");
}

TEST_F(LotMergeTest, CorrectionsFollowTheirOwner) {
    Database db;
    CreateDb_SI_HOSEI(1, src("SI_HOSEI.MDB"), db);
    const QString insert = "INSERT INTO 主テーブル (種類, 管理番号, 番号１, 番号２, 条件, 要因, 内容) VALUES "
                           "(?, ?, ?, ?, ?, ?, ?)";
    Exec(src("SI_HOSEI.MDB"), insert, {"対象地", "A", 1, 0, "街路", "幅員", "新"});
    Exec(src("SI_HOSEI.MDB"), insert, {"対象地", "A", 1, 0, "環境", "眺望", "加"});
    Exec(src("SI_HOSEI.MDB"), insert, {"取引", "A", 1, 0, "街路", "幅員", "取引の"});
    // A target without the file: made, stamped, and given the lot's rows (not the case's of the same number).
    merge({kLotA});
    const QString count = "SELECT COUNT(*) FROM 主テーブル WHERE 種類 = ?";
    EXPECT_EQ(value(dst("SI_HOSEI.MDB"), count, {"対象地"}).toInt(), 2);
    EXPECT_EQ(value(dst("SI_HOSEI.MDB"), count, {"取引"}).toInt(), 0);
    EXPECT_FALSE(ReadSchemaStamp(Work(path("DATA"), 2), "SI_HOSEI.MDB").isEmpty());
    // Same condition and factor take the source's content; entries only the target has stay.
    Exec(dst("SI_HOSEI.MDB"), "UPDATE 主テーブル SET 内容 = '旧' WHERE 条件 = '街路'");
    Exec(dst("SI_HOSEI.MDB"), insert, {"対象地", "A", 1, 0, "画地", "形状", "残"});
    EXPECT_TRUE(Hosei_Put(Work(path("DATA"), 1) + "/", Work(path("DATA"), 2), 2, "取引", "A", 1, 0));
    merge({kLotA});
    const QString content = "SELECT 内容 FROM 主テーブル WHERE 種類 = ? AND 条件 = ?";
    EXPECT_EQ(value(dst("SI_HOSEI.MDB"), content, {"対象地", "街路"}), "新");
    EXPECT_EQ(value(dst("SI_HOSEI.MDB"), content, {"対象地", "画地"}), "残");
    EXPECT_EQ(value(dst("SI_HOSEI.MDB"), content, {"取引", "街路"}), "取引の");
    EXPECT_EQ(value(dst("SI_HOSEI.MDB"), "SELECT COUNT(*) FROM 主テーブル").toInt(), 4);

    // No source file: nothing copied, no target file made; a source without the owner's rows: the file only.
    const QString empty = Work(path("DATA"), 3), fresh = Work(path("DATA"), 4);
    QDir().mkpath(empty);
    QDir().mkpath(fresh);
    EXPECT_TRUE(Hosei_Put(empty, fresh, 4, "対象地", "A", 1, 0));
    EXPECT_FALSE(QFile::exists(fresh + "/SI_HOSEI.MDB"));
    EXPECT_TRUE(Hosei_Put(Work(path("DATA"), 1), fresh, 4, "対象地", "Z", 9, 0));
    ASSERT_TRUE(QFile::exists(fresh + "/SI_HOSEI.MDB"));
    EXPECT_EQ(value(fresh + "/SI_HOSEI.MDB", "SELECT COUNT(*) FROM 主テーブル").toInt(), 0);
}

TEST_F(LotMergeTest, TheScreenShowsProgressAndGivesItsControlsBack) {
    InstallLotMerge();
    SI_Import s;
    s.show();
    MsgBoxResponder answers;
    test::ListWorkFiles({1, 2});
    s.ImNumber2[0]->setText("1");
    s.ImNumber2[1]->setText("2");
    s.CSCmdBtn1[5]->click();
    s.ImNumber1[0]->setText("203");
    s.CSCmdBtn1[0]->click();
    ASSERT_EQ(s.lots.MaxRows(), 2);
    s.CSCmdBtn1[1]->click(); // 全ON
    QStringList seen;
    bool disabled = false;
    answers.answer(vbOK, "ﾁｪｯｸ済みの標準宅地データを0002行目へ結合させます。");
    answers.answer(vbOK, "2 件の標準宅地データを結合しました！");
    QMetaObject::Connection c = QObject::connect(s.CSMeter1, &QProgressBar::valueChanged, [&](int) {
        seen << s.lblmsg->text();
        disabled = disabled || !s.CSCmdBtn1[3]->isEnabled();
    });
    s.CSCmdBtn1[4]->click();
    QObject::disconnect(c);
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_TRUE(disabled);
    EXPECT_TRUE(seen.contains(u'\'' + LotNumberDisplay("A", 1, 0) + "' をコピー中．．．"))
        << seen.join(",").toStdString();
    EXPECT_EQ(s.CSMeter1->maximum(), 30);
    EXPECT_EQ(s.CSMeter1->value(), 30);
    EXPECT_TRUE(s.CSCmdBtn1[3]->isEnabled());
    EXPECT_TRUE(s.SSPanel1[1]->isEnabled());
    EXPECT_EQ(s.lblmsg->text(), "");
    EXPECT_EQ(value(dst("SI_00.MDB"), "SELECT 比準価格 FROM 主テーブル" + where(), kLotB.Values()).toDouble(), 200);
}

} // namespace lot_merge_test
} // namespace doza
