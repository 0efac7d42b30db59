#include <gtest/gtest.h>

#include <map>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "lots/LotTreeEdit.h"
#include "lots/RegisterTestEnv.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "storage/LotTreeDbs.h"
#include "storage/RegisterDb.h"
#include "platform/text/TextLiterals.h"
#include "support/DbTestUtil.h"
#include "common/Paths.h"
#include "platform/fs/FileAttr.h"
#include "settings/ChoiceMasters.h"
#include "storage/SchemaVersion.h"
#include <QDir>
#include <QFile>

using doza::U;

namespace doza {
namespace {

struct TreeRow {
    double parent;
    int position;
    QString parentLot; // empty for a parent
    bool operator==(const TreeRow &) const = default;
};

class LotTreeEditTest : public test::RegisterTestEnv {
protected:
    // Register lots named by their 標準宅地番号 (番号１ and ２ 0), 整理番号 by their order.
    void makeRegister(const QStringList &lots) {
        Database db = RegisterTestEnv::makeRegister();
        int seiri = 0;
        for (const QString &lot : lots)
            db.Execute(U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
                         "整理番号, 用途区分) VALUES (7, '東町', ?, 0, 0, ?, '住宅')"),
                       {lot, double(++seiri)});
    }
    // Tree rows: lot, parent lot (empty for a parent), position.
    void makeTree(const std::vector<std::tuple<const char *, const char *, int>> &rows) {
        const QString p = LotFilePath("SI_04.MDB");
        Database db;
        CreateDb_SI_04(1, p, db);
        db = Database::OpenDatabase(p);
        for (const auto &[lot, parent, position] : rows) {
            const bool isParent = QString::fromUtf8(parent).isEmpty();
            db.Execute(U("INSERT INTO 主テーブル (親, 位置, 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, "
                         "標準宅地番号２, 親市区町村№, 親市区町村, 親標準宅地番号, 親標準宅地番号１, 親標準宅地番号２) "
                         "VALUES (?, ?, 7, '東町', ?, 0, 0, ?, ?, ?, 0, 0)"),
                       {isParent ? 1.0 : 0.0, double(position), U(lot), isParent ? 0.0 : 7.0,
                        isParent ? QString() : U("東町"), U(parent)});
        }
    }
    std::map<QString, TreeRow> tree() {
        std::map<QString, TreeRow> out;
        Database db = Database::OpenDatabase(LotFilePath("SI_04.MDB"));
        Recordset rs = db.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        for (; !rs.IsEOF(); rs.MoveNext())
            out[rs.Value(U("標準宅地番号")).toString()] = {rs.Value(U("親")).toDouble(),
                                                           int(rs.Value(U("位置")).toDouble()),
                                                           rs.Value(U("親標準宅地番号")).toString()};
        return out;
    }
    // The unset grid's lots, ticked ones with a "+".
    QStringList unset(LotTreeEditor &e) {
        QStringList out;
        for (int r = 1; r <= e.unset().MaxRows(); ++r)
            out << e.unset().GetText(3, r) + (e.unset().GetText(1, r) == "1" ? "+" : "");
        return out;
    }
    QStringList treeRow(LotTreeEditor &e, int row, int lastCol) {
        QStringList out;
        for (int c = 2; c <= lastCol; ++c)
            out << e.tree().GetText(c, row);
        return out;
    }
    void tick(LotTreeEditor &e, const QStringList &lots) {
        for (int r = 1; r <= e.unset().MaxRows(); ++r)
            if (lots.contains(e.unset().GetText(3, r)))
                e.unset().SetText(1, r, "1");
    }
    // A command on a tree whose file refuses one change (`trigger`, in the engine's words): its question answered
    // Yes, the engine's error box and the command's word that the tree stayed as it was OK. The boxes shown.
    std::vector<MsgBoxCall> runRefused(LotTreeEditor &e, const char *trigger, const char *command, const char *question,
                                       const char *stopped) {
        EXPECT_EQ(test::ExecEngineSql(LotFilePath("SI_04.MDB"), trigger), "");
        MsgBoxResponder boxes;
        EXPECT_TRUE(e.Open());
        boxes.answer(vbYes, U(question));
        boxes.answer(vbOK, U("ｴﾗｰ番号："));
        boxes.answer(vbOK, U(stopped));
        e.ExecCommand(U(command));
        EXPECT_TRUE(boxes.allAnswered());
        return boxes.calls();
    }
};

TEST_F(LotTreeEditTest, LoadShowsParentsByRowChildrenByColumnAndTheRestUnset) {
    makeRegister({"P3", "C1", "C2", "X", "Y", "O"});
    makeTree({{"P3", "", 3}, {"C1", "P3", 2}, {"C2", "P3", 1}, {"O", "GONE", 1}});
    LotTreeEditor e;
    MsgBoxResponder boxes;
    ASSERT_TRUE(e.Open());
    EXPECT_EQ(e.tree().MaxRows(), 8); // 6 register lots + 2
    EXPECT_EQ(e.tree().MaxCols(), 8);
    EXPECT_EQ(e.tree().GetText(4, 0), U("子 2"));
    EXPECT_EQ(treeRow(e, 2, 4), QStringList({"", "", ""})); // no parent at 2
    EXPECT_EQ(treeRow(e, 3, 4), QStringList({"P3", "C2", "C1"}));
    EXPECT_EQ(e.tree().GetText(1, 3), U("住宅"));
    // A child whose parent left the register is dropped before the load; lots without a row are unset.
    EXPECT_EQ(unset(e), QStringList({"O", "X", "Y"})); // register key order until sorted
    EXPECT_EQ(tree().count("O"), 0u);
    EXPECT_EQ(e.UnsetTabCaption(), U("　　宅地選択 [未設定:3件]"));
    EXPECT_EQ(e.unset().GetText(9, 1), U("000006O000000000000"));
}

TEST_F(LotTreeEditTest, NoMunicipalityNumberRefusesToOpen) {
    titleInfo().gdShikuNo = 0;
    LotTreeEditor e;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("表題入力で、市区町村番号を入力して下さい。"));
    EXPECT_FALSE(e.Open());
    EXPECT_TRUE(e.closeRequested);
}

TEST_F(LotTreeEditTest, MissingRegisterIsSaidAndLeavesBothGridsEmpty) {
    LotTreeEditor e;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("東町の標準宅地調書は存在しません！"));
    ASSERT_TRUE(e.Open());
    EXPECT_EQ(e.unset().MaxRows(), 0);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(FileExists(LotFilePath("SI_04.MDB")));
}

TEST_F(LotTreeEditTest, PastingParentsInsideTheTreeMovesTheLaterParentsDown) {
    makeRegister({"A", "B", "C", "D", "N1", "N2", "N3"});
    makeTree({{"A", "", 1}, {"B", "", 2}, {"C", "", 3}, {"D", "", 4}});
    LotTreeEditor e;
    MsgBoxResponder boxes;
    ASSERT_TRUE(e.Open());
    tick(e, {"N1", "N2", "N3"});
    e.TAKU_HARITUKE_OYA(2);
    const auto t = tree();
    EXPECT_EQ(t.at("B").position, 5);
    EXPECT_EQ(t.at("D").position, 7);
    EXPECT_EQ(t.at("N1"), (TreeRow{1, 2, ""}));
    EXPECT_EQ(t.at("N3").position, 4);
    QStringList column;
    for (int r = 1; r <= 7; ++r)
        column << e.tree().GetText(2, r);
    EXPECT_EQ(column, QStringList({"A", "N1", "N2", "N3", "B", "C", "D"}));
    EXPECT_TRUE(unset(e).isEmpty());
}

TEST_F(LotTreeEditTest, PastingChildrenInsideTheRowMovesTheLaterChildrenRight) {
    makeRegister({"P", "K1", "K2", "K3", "N1", "N2"});
    makeTree({{"P", "", 1}, {"K1", "P", 1}, {"K2", "P", 2}, {"K3", "P", 3}});
    LotTreeEditor e;
    MsgBoxResponder boxes;
    ASSERT_TRUE(e.Open());
    tick(e, {"N1", "N2"});
    e.TAKU_HARITUKE_KO(4, 1);
    const auto t = tree();
    EXPECT_EQ(t.at("N1"), (TreeRow{0, 2, "P"}));
    EXPECT_EQ(t.at("N2").position, 3);
    EXPECT_EQ(t.at("K2").position, 4);
    EXPECT_EQ(t.at("K3").position, 5);
    EXPECT_EQ(treeRow(e, 1, 7), QStringList({"P", "K1", "N1", "N2", "K2", "K3"}));
}

TEST_F(LotTreeEditTest, ChildrenNeedAParentAndNothingTicked) {
    makeRegister({"P", "N"});
    makeTree({{"P", "", 1}});
    LotTreeEditor e;
    MsgBoxResponder boxes;
    ASSERT_TRUE(e.Open());
    boxes.answer(vbOK, U("貼り付ける宅地を選択して下さい！"));
    e.TAKU_HARITUKE_KO(3, 1);
    tick(e, {"N"});
    boxes.answer(vbOK, U("このグループでの親が未設定なので、子は設定できません！"));
    e.TAKU_HARITUKE_KO(3, 2);
    EXPECT_EQ(tree().count("N"), 0u);
    EXPECT_EQ(unset(e), QStringList({"N+"}));
    // The Tokyo bureau's form takes no children at all.
    gtSettings().SummaryStyleNo = 3;
    e.tree().SetActiveCell(3, 1);
    boxes.answer(vbOK, U("主税局仕様の場合は子設定はできません。"));
    e.ExecCommand(U("ID_宅地貼り付け"));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(tree().count("N"), 0u);
}

TEST_F(LotTreeEditTest, CuttingAParentTakesItsChildrenAndClosesTheGap) {
    makeRegister({"A", "B", "C", "D", "B1", "B2", "D1"});
    makeTree({{"A", "", 1}, {"B", "", 2}, {"C", "", 3}, {"D", "", 4}, {"B1", "B", 1}, {"B2", "B", 2}, {"D1", "D", 1}});
    LotTreeEditor e;
    MsgBoxResponder boxes;
    ASSERT_TRUE(e.Open());
    e.tree().SetActiveCell(2, 2);
    boxes.answer(vbOK, U("この宅地を切り取っても良いですか？"));
    boxes.answer(vbOK, U("この親にぶらさがる子のデータも一緒に切り取っても良いですか？"));
    e.ExecCommand(U("ID_宅地切り取り"));
    const auto t = tree();
    EXPECT_EQ(t.size(), 4u);
    EXPECT_EQ(t.at("C").position, 2);
    EXPECT_EQ(t.at("D").position, 3);
    EXPECT_EQ(treeRow(e, 3, 3), QStringList({"D", "D1"}));
    EXPECT_EQ(treeRow(e, 4, 3), QStringList({"", ""}));
    EXPECT_EQ(unset(e), QStringList({"B+", "B1+", "B2+"})); // sorted by 整理番号
    for (int r = 1; r <= 4; ++r)
        EXPECT_NE(e.tree().BackColor(2, r), 0xC0FFC0) << r; // no light green left after the questions
}

TEST_F(LotTreeEditTest, CancellingTheChildrenQuestionChangesNothing) {
    makeRegister({"A", "A1"});
    makeTree({{"A", "", 1}, {"A1", "A", 1}});
    LotTreeEditor e;
    MsgBoxResponder boxes;
    ASSERT_TRUE(e.Open());
    boxes.answer(vbCancel, U("この親にぶらさがる子のデータも一緒に切り取っても良いですか？"));
    e.TAKU_KIRITORI_ONE(2, 1);
    EXPECT_EQ(tree().size(), 2u);
    EXPECT_EQ(treeRow(e, 1, 3), QStringList({"A", "A1"}));
}

TEST_F(LotTreeEditTest, CuttingAChildRenumbersTheLaterOnes) {
    makeRegister({"P", "K1", "K2", "K3", "K4"});
    makeTree({{"P", "", 1}, {"K1", "P", 1}, {"K2", "P", 2}, {"K3", "P", 3}, {"K4", "P", 4}});
    LotTreeEditor e;
    MsgBoxResponder boxes;
    ASSERT_TRUE(e.Open());
    e.TAKU_KIRITORI_ONE(4, 1);
    auto t = tree();
    EXPECT_EQ(t.count("K2"), 0u);
    EXPECT_EQ(t.at("K3").position, 2);
    EXPECT_EQ(t.at("K4").position, 3);
    EXPECT_EQ(treeRow(e, 1, 6), QStringList({"P", "K1", "K3", "K4", ""}));
    e.TAKU_KIRITORI_ONE(5, 1); // the last child: nothing to renumber
    t = tree();
    EXPECT_EQ(t.at("K3").position, 2);
    EXPECT_EQ(unset(e), QStringList({"K2+", "K4+"}));
}

TEST_F(LotTreeEditTest, BlockOfChildColumnsCutsThoseSlotsInEachRow) {
    makeRegister({"P", "Q", "P1", "P2", "P3", "P4", "Q1", "Q2", "Q3"});
    makeTree({{"P", "", 1},
              {"Q", "", 2},
              {"P1", "P", 1},
              {"P2", "P", 2},
              {"P3", "P", 3},
              {"P4", "P", 4},
              {"Q1", "Q", 1},
              {"Q2", "Q", 2},
              {"Q3", "Q", 3}});
    LotTreeEditor e;
    MsgBoxResponder boxes;
    ASSERT_TRUE(e.Open());
    boxes.answer(vbOK, U("範囲指定にかかわる子を切り取っても良いですか？"));
    e.TAKU_KIRITORI_BLOCK(5, 2, 4, 1);
    const auto t = tree();
    EXPECT_EQ(t.at("P4").position, 2);
    EXPECT_EQ(t.at("Q1").position, 1);
    EXPECT_EQ(t.count("Q3"), 0u);
    EXPECT_EQ(treeRow(e, 1, 5), QStringList({"P", "P1", "P4", ""}));
    EXPECT_EQ(treeRow(e, 2, 5), QStringList({"Q", "Q1", "", ""}));
    EXPECT_EQ(unset(e).size(), 4);
}

TEST_F(LotTreeEditTest, BlockTouchingTheParentColumnCutsWholeGroups) {
    makeRegister({"A", "B", "C", "D", "B1", "C1", "C2"});
    makeTree({{"A", "", 1}, {"B", "", 2}, {"C", "", 3}, {"D", "", 4}, {"B1", "B", 1}, {"C1", "C", 1}, {"C2", "C", 2}});
    LotTreeEditor e;
    MsgBoxResponder boxes;
    ASSERT_TRUE(e.Open());
    boxes.answer(vbOK, U("範囲指定にかかわる親子を切り取っても良いですか？"));
    e.TAKU_KIRITORI_BLOCK(1, 2, 3, 3); // C2 lies outside the block and goes too
    const auto t = tree();
    EXPECT_EQ(t.size(), 2u);
    EXPECT_EQ(t.at("D").position, 2);
    EXPECT_EQ(treeRow(e, 2, 3), QStringList({"D", ""}));
    EXPECT_EQ(unset(e), QStringList({"B+", "B1+", "C+", "C1+", "C2+"}));

    boxes.answer(vbOK, U("指定した範囲では、処理が不可能です！"));
    e.TAKU_KIRITORI_BLOCK(2, 0, 3, -1);
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(LotTreeEditTest, GapsInTheOrderShowAsEmptyRowsAndACutOnOneClosesIt) {
    makeRegister({"A", "C", "X"});
    makeTree({{"A", "", 1}, {"C", "", 3}});
    LotTreeEditor e;
    MsgBoxResponder boxes; // no parent here has children: no question at all
    ASSERT_TRUE(e.Open());
    EXPECT_EQ(e.tree().MaxRows(), 5);
    EXPECT_EQ(treeRow(e, 2, 2), QStringList({""}));
    EXPECT_EQ(treeRow(e, 3, 2), QStringList({"C"}));
    EXPECT_EQ(unset(e), QStringList({"X"}));

    e.TAKU_KIRITORI_ONE(2, 2); // the gap: nothing deleted, the parents below move up
    EXPECT_EQ(tree().at("C").position, 2);
    EXPECT_EQ(treeRow(e, 2, 2), QStringList({"C"}));
    EXPECT_EQ(treeRow(e, 3, 2), QStringList({""}));

    e.TAKU_KIRITORI_ONE(2, 1); // a parent without children
    auto t = tree();
    EXPECT_EQ(t.count("A"), 0u);
    EXPECT_EQ(t.at("C").position, 1);
    EXPECT_EQ(treeRow(e, 1, 2), QStringList({"C"}));
    EXPECT_EQ(unset(e), QStringList({"A+", "X"}));

    e.TAKU_KIRITORI_ONE(2, 4); // below the last parent: the grid row goes, the table stays
    EXPECT_EQ(tree().at("C").position, 1);
    EXPECT_EQ(e.tree().MaxRows(), 5);
    EXPECT_EQ(boxes.calls().size(), 0u);
}

TEST_F(LotTreeEditTest, BlockReachingPastTheLastParentRenumbersNothing) {
    makeRegister({"A", "B", "C", "B1"});
    makeTree({{"A", "", 1}, {"B", "", 2}, {"C", "", 3}, {"B1", "B", 1}});
    LotTreeEditor e;
    MsgBoxResponder boxes;
    ASSERT_TRUE(e.Open());
    boxes.answer(vbOK, U("範囲指定にかかわる親子を切り取っても良いですか？"));
    e.TAKU_KIRITORI_BLOCK(-1, 2, -1, 5); // whole rows 2 to 5
    const auto t = tree();
    EXPECT_EQ(t.size(), 1u);
    EXPECT_EQ(t.at("A").position, 1);
    EXPECT_EQ(treeRow(e, 1, 3), QStringList({"A", ""}));
    EXPECT_EQ(treeRow(e, 2, 3), QStringList({"", ""}));
    EXPECT_EQ(treeRow(e, 3, 3), QStringList({"", ""}));
    EXPECT_EQ(unset(e), QStringList({"B+", "B1+", "C+"})); // cut order, not yet sorted
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(LotTreeEditTest, ClearingAllAndReadingTheSavedCopyBringsTheTreeBack) {
    makeRegister({"A", "B", "A1"});
    makeTree({{"A", "", 1}, {"A1", "A", 1}});
    LotTreeEditor e;
    MsgBoxResponder boxes;
    ASSERT_TRUE(e.Open());
    boxes.answer(vbOK, U("一時ファイルに保存します。"));
    boxes.answer(vbOK, U("]に保存しました！"));
    e.ExecCommand(U("ID_一時ファイルに保存"));
    boxes.answer(vbYes, U("親子設定を全解除しても良いですか？"));
    e.ExecCommand(U("ID_全解除"));
    EXPECT_TRUE(tree().empty());
    EXPECT_TRUE(trashedNames().contains(QStringLiteral("SI_04.MDB"))); // the old tree went to the trash
    EXPECT_EQ(unset(e), QStringList({"A", "B", "A1"}));
    EXPECT_EQ(e.tab, LotTreeEditor::UnsetTab);
    boxes.answer(vbOK, U("一時ファイルを読込ます。"));
    e.ExecCommand(U("ID_一時ファイルを読込"));
    EXPECT_EQ(tree().size(), 2u);
    EXPECT_EQ(treeRow(e, 1, 3), QStringList({"A", "A1"}));
    EXPECT_EQ(unset(e), QStringList({"B"}));
    EXPECT_TRUE(boxes.allAnswered());
}

// 全解除 empties the tree in one transaction after a copy of it went to the trash: a clearing that fails half
// way leaves the tree the user had, on file and on the screen, and says so after the engine's words; the file is
// never deleted and made again, so no moment leaves the work file without one.
TEST_F(LotTreeEditTest, ClearingAllIsOneUnitAndAFailureKeepsTheTree) {
    makeRegister({"A", "B", "A1"});
    makeTree({{"A", "", 1}, {"B", "", 2}, {"A1", "A", 1}});
    LotTreeEditor e;
    runRefused(e,
               "CREATE TRIGGER refuse_b BEFORE DELETE ON 主テーブル WHEN OLD.標準宅地番号 = 'B' "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END",
               "ID_全解除", "親子設定を全解除しても良いですか？",
               "親子設定の全解除を中止しました。親子設定は元のままです。");
    EXPECT_EQ(tree().size(), 3u);
    EXPECT_EQ(treeRow(e, 1, 3), QStringList({"A", "A1"}));
    EXPECT_EQ(treeRow(e, 2, 3), QStringList({"B", ""}));
    EXPECT_TRUE(trashedNames().contains(QStringLiteral("SI_04.MDB"))); // what the user had is in the trash too
}

// A copy of the saved tree that fails is said, with the file and why, and is never called saved; a tree that
// could not be read back stays on file and on the screen as it was.
TEST_F(LotTreeEditTest, ACopyOfTheSavedTreeThatFailsIsSaid) {
    makeRegister({"A", "B", "A1"});
    makeTree({{"A", "", 1}, {"A1", "A", 1}});
    LotTreeEditor e;
    MsgBoxResponder boxes;
    ASSERT_TRUE(e.Open());
    const QString saved = LotTreeEditor::SavedTreePath();
    const auto save = [&](const QString &said) {
        boxes.answer(vbOK, U("一時ファイルに保存します。"));
        boxes.answer(vbOK, said);
        e.ExecCommand(U("ID_一時ファイルに保存"));
        ASSERT_TRUE(boxes.allAnswered());
    };
    const auto bytes = [](const QString &p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    // A folder of that name would take the copy inside it.
    ASSERT_TRUE(QDir().mkpath(saved));
    save(U("[") + saved + U("]に保存できませんでした。\r\n同じ名前のフォルダがあります。"));
    EXPECT_TRUE(QDir(saved).isEmpty());
    ASSERT_TRUE(QDir(saved).removeRecursively());

    // A read-only saved tree is not replaced.
    save(U("]に保存しました！"));
    const QByteArray first = bytes(saved);
    e.TAKU_KIRITORI_ONE(3, 1);
    ASSERT_TRUE(SetAttr(saved, vbReadOnly));
    save(U("[") + saved + U("]に保存できませんでした。\r\n書き込みできません。"));
    EXPECT_EQ(bytes(saved), first);
    EXPECT_EQ(boxes.calls().back().buttons & 0xF0, vbExclamation);

    // Read over a read-only tree: said, and the tree without A1 stays.
    ASSERT_TRUE(SetAttr(LotTreeEditor::TreePath(), vbReadOnly));
    boxes.answer(vbOK, U("一時ファイルを読込ます。"));
    boxes.answer(vbOK, U("[") + saved + U("]を読込めませんでした。\r\n書き込みできません。\r\n\r\n親子設定は元のままです。"));
    e.ExecCommand(U("ID_一時ファイルを読込"));
    ASSERT_TRUE(boxes.allAnswered());
    EXPECT_EQ(treeRow(e, 1, 3), QStringList({"A", ""}));
    EXPECT_EQ(unset(e), QStringList({"B", "A1+"}));
    SetAttr(LotTreeEditor::TreePath(), vbNormal);
    SetAttr(saved, vbNormal);
    EXPECT_EQ(tree().count("A1"), 0u);
}

TEST_F(LotTreeEditTest, SettingEveryLotAsParentAppendsThemBelowTheLastParent) {
    makeRegister({"A", "B", "C"});
    makeTree({{"A", "", 1}});
    LotTreeEditor e;
    MsgBoxResponder boxes;
    ASSERT_TRUE(e.Open());
    boxes.answer(vbYes, U("全ての宅地を[主たる標準宅地]へ設定します。"));
    e.ExecCommand(U("ID_主たる標準宅地一括設定"));
    const auto t = tree();
    EXPECT_EQ(t.at("A").position, 1);
    EXPECT_EQ(t.at("C").position, 3);
    EXPECT_EQ(e.UnsetCount(), 0);
    boxes.answer(vbOK, U("未設定の宅地はありません。"));
    e.TAKU_HARITUKE_ALL();
    EXPECT_TRUE(boxes.allAnswered());
}

// A work file whose register holds lot A under two municipality names (a merge, then an import under another
// title), with the merged lots' tree: 西町 A parent of 西町 C, 東町 B a parent of its own.
class CollidingLotTreeTest : public LotTreeEditTest {
protected:
    void SetUp() override {
        LotTreeEditTest::SetUp();
        Database reg = RegisterTestEnv::makeRegister();
        const std::pair<const char *, const char *> lots[] = {{"東町", "A"}, {"東町", "B"}, {"西町", "A"}, {"西町", "C"}};
        int seiri = 0;
        for (const auto &[shiku, lot] : lots)
            reg.Execute(U("INSERT INTO 主テーブル (市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, "
                          "整理番号) VALUES (7, ?, ?, 0, 0, ?)"),
                        {U(shiku), U(lot), double(++seiri)});
        DB_Close(reg);
        const QString p = LotFilePath("SI_04.MDB");
        Database db;
        CreateDb_SI_04(1, p, db);
        db = Database::OpenDatabase(p);
        const std::tuple<double, int, const char *, const char *, const char *, const char *> rows[] = {
            {1, 1, "西町", "A", "", ""}, {0, 1, "西町", "C", "西町", "A"}, {1, 2, "東町", "B", "", ""}};
        for (const auto &[parent, position, shiku, lot, parentShiku, parentLot] : rows)
            db.Execute(U("INSERT INTO 主テーブル (親, 位置, 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, "
                         "標準宅地番号２, 親市区町村№, 親市区町村, 親標準宅地番号, 親標準宅地番号１, 親標準宅地番号２) "
                         "VALUES (?, ?, 7, ?, ?, 0, 0, ?, ?, ?, 0, 0)"),
                       {parent, double(position), U(shiku), U(lot), parent == 1 ? 0.0 : 7.0, U(parentShiku),
                        U(parentLot)});
        DB_Close(db);
    }
    // Every tree row as "親 位置 市区町村 lot (parent's 市区町村 lot)".
    QStringList rows() {
        QStringList out;
        Database db = Database::OpenDatabase(LotFilePath("SI_04.MDB"));
        Recordset rs = db.OpenRecordset(U("SELECT * FROM 主テーブル ORDER BY 親 DESC, 位置, 市区町村"),
                                        RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            out << QStringLiteral("%1 %2 %3%4 (%5%6)")
                       .arg(rs.Value(U("親")).toInt())
                       .arg(rs.Value(U("位置")).toInt())
                       .arg(rs.Value(U("市区町村")).toString(), rs.Value(U("標準宅地番号")).toString(),
                            rs.Value(U("親市区町村")).toString(), rs.Value(U("親標準宅地番号")).toString());
        return out;
    }
    const QStringList merged{"1 1 西町A ()", "1 2 東町B ()", "0 1 西町C (西町A)"};
};

// Each lot is shown and set under its own municipality: the merged group is shown as it is stored, and the bulk
// setting makes all four lots parents, the two A's side by side.
TEST_F(CollidingLotTreeTest, EachLotIsKeyedByItsOwnMunicipality) {
    LotTreeEditor e;
    MsgBoxResponder boxes;
    ASSERT_TRUE(e.Open());
    EXPECT_EQ(rows(), merged); // nothing taken for a lot that left the register
    EXPECT_EQ(treeRow(e, 1, 3), QStringList({"A", "C"}));
    EXPECT_EQ(treeRow(e, 2, 3), QStringList({"B", ""}));
    EXPECT_EQ(unset(e), QStringList({"A"}));
    EXPECT_EQ(e.unset().GetText(11, 1), U("東町"));

    boxes.answer(vbYes, U("全ての宅地を[主たる標準宅地]へ設定します。"));
    e.ExecCommand(U("ID_主たる標準宅地一括設定"));
    EXPECT_TRUE(boxes.allAnswered()); // no error
    EXPECT_EQ(rows(), QStringList({"1 1 東町A ()", "1 2 東町B ()", "1 3 西町A ()", "1 4 西町C ()"}));
    QStringList column;
    for (int r = 1; r <= 4; ++r)
        column << e.tree().GetText(2, r);
    EXPECT_EQ(column, QStringList({"A", "B", "A", "C"}));
    EXPECT_EQ(e.UnsetCount(), 0);
    EXPECT_EQ(e.tab, LotTreeEditor::TreeTab);

    // A cut lot goes back under its own key and is pasted under it again.
    e.TAKU_KIRITORI_ONE(2, 3);
    ASSERT_EQ(unset(e), QStringList({"A+"}));
    EXPECT_EQ(e.unset().GetText(11, 1), U("西町"));
    e.TAKU_HARITUKE_KO(3, 1);
    EXPECT_EQ(rows(), QStringList({"1 1 東町A ()", "1 2 東町B ()", "1 3 西町C ()", "0 1 西町A (東町A)"}));
}

// The clearing and the pasting are one unit: when the tree refuses a lot, the old tree stays whole, on file and
// on the screen, and the user is told so after the engine's words.
TEST_F(CollidingLotTreeTest, ABulkSettingThatFailsKeepsTheOldTree) {
    LotTreeEditor e;
    const std::vector<MsgBoxCall> calls =
        runRefused(e,
                   "CREATE TRIGGER refuse_c BEFORE INSERT ON 主テーブル WHEN NEW.標準宅地番号 = 'C' "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                   "ID_主たる標準宅地一括設定", "全ての宅地を[主たる標準宅地]へ設定します。",
                   "主たる標準宅地一括設定を中止しました。親子設定は元のままです。");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(calls.at(1).prompt.contains(U("[") + LotTreeEditor::TreePath() + U("]")));
    EXPECT_EQ(rows(), merged);
    EXPECT_EQ(treeRow(e, 1, 3), QStringList({"A", "C"}));
    EXPECT_EQ(treeRow(e, 2, 3), QStringList({"B", ""}));
    EXPECT_EQ(unset(e), QStringList({"A"}));
}

// The use list of the tree's column 1: at most 21 entries of lot master 2, trailing blanks cut, blank ones passed
// over; a missing master leaves the list empty.
TEST_F(LotTreeEditTest, UseListTakesTheFirstTwentyOneEntriesOfItsMaster) {
    makeRegister({"A"});
    LotTreeEditor e;
    MsgBoxResponder boxes;
    useLotMasters();
    ASSERT_TRUE(e.Open());
    EXPECT_TRUE(e.tree().ComboItems(1, 1).isEmpty());
    EnsureLotMaster(2);
    LotMaster_AddItem(LotMasterPath(2), 1, U("住宅地区  "));
    LotMaster_AddItem(LotMasterPath(2), 2, U("   "));
    for (int i = 3; i <= 24; ++i)
        LotMaster_AddItem(LotMasterPath(2), i, QStringLiteral("U%1").arg(i));
    e.LOAD_MST_02();
    const QStringList items = e.tree().ComboItems(1, 1);
    ASSERT_EQ(items.size(), 21);
    EXPECT_EQ(items.front(), U("住宅地区"));
    EXPECT_EQ(items.at(1), U("U3"));
    EXPECT_EQ(items.back(), U("U22"));
}

// A parent that left the register goes with its children before the load; the parents left keep their rows.
TEST_F(LotTreeEditTest, AParentThatLeftTheRegisterTakesItsChildrenAndNothingIsRenumbered) {
    makeRegister({"C", "Q"});
    makeTree({{"GONE", "", 1}, {"C", "GONE", 1}, {"Q", "", 2}});
    LotTreeEditor e;
    MsgBoxResponder boxes;
    ASSERT_TRUE(e.Open());
    const auto t = tree();
    EXPECT_EQ(t.size(), 1u);
    EXPECT_EQ(t.at("Q").position, 2);
    EXPECT_EQ(treeRow(e, 1, 2), QStringList({""}));
    EXPECT_EQ(treeRow(e, 2, 2), QStringList({"Q"}));
    EXPECT_EQ(unset(e), QStringList({"C"}));
}

// The unset lots' numbers: 0 shows empty, the second number's 0 when the settings show it.
TEST_F(LotTreeEditTest, UnsetNumbersShowZeroOnlyAsTheSettingsSay) {
    makeRegister({"A"});
    for (const int zeroFill : {0, 1}) {
        gtSettings().LotNumberZeroFill = zeroFill;
        LotTreeEditor e;
        MsgBoxResponder boxes;
        ASSERT_TRUE(e.Open());
        EXPECT_EQ(e.unset().GetText(2, 1), QStringLiteral("1"));
        EXPECT_EQ(e.unset().GetText(4, 1), QString());
        EXPECT_EQ(e.unset().GetText(5, 1), zeroFill ? QStringLiteral("0") : QString()) << zeroFill;
    }
}

// Pasting all unset lots puts them below the last row that shows a parent, gaps above left as they are.
TEST_F(LotTreeEditTest, PastingAllGoesBelowTheLastShownParent) {
    makeRegister({"A", "C", "X", "Y"});
    makeTree({{"A", "", 1}, {"C", "", 3}});
    LotTreeEditor e;
    MsgBoxResponder boxes;
    ASSERT_TRUE(e.Open());
    e.TAKU_HARITUKE_ALL();
    const auto t = tree();
    EXPECT_EQ(t.at("X"), (TreeRow{1, 4, ""}));
    EXPECT_EQ(t.at("Y").position, 5);
    EXPECT_EQ(t.at("C").position, 3);
    EXPECT_EQ(treeRow(e, 2, 2), QStringList({""}));
    EXPECT_EQ(e.UnsetCount(), 0);
    EXPECT_TRUE(boxes.allAnswered());
}

// The saved copy: reading asks with Cancel as its default and says when there is no copy; saving says when there
// is no tree, and stamps the copy's version.
TEST_F(LotTreeEditTest, SavedCopyCommandsSayWhatIsMissingAndStampTheCopy) {
    makeRegister({"A"});
    LotTreeEditor e;
    MsgBoxResponder boxes;
    ASSERT_TRUE(e.Open());
    boxes.answer(vbOK, U("一時ファイルを読込ます。\nよろしいですか？"));
    boxes.answer(vbOK, U("一時ファイルがありません！"));
    e.ExecCommand(U("ID_一時ファイルを読込"));
    ASSERT_TRUE(boxes.allAnswered());
    EXPECT_EQ(MsgBoxDefaultButton(boxes.calls().at(0).buttons), 1);
    EXPECT_EQ(MsgBoxIcon(boxes.calls().at(1).buttons), vbExclamation);

    ASSERT_TRUE(QFile::remove(LotTreeEditor::TreePath()));
    boxes.answer(vbOK, U("一時ファイルに保存します。\nよろしいですか？"));
    boxes.answer(vbOK, U("保存するファイルがありません！"));
    e.ExecCommand(U("ID_一時ファイルに保存"));
    ASSERT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(FileExists(LotTreeEditor::SavedTreePath()));

    e.SI_04_LOAD(); // makes the tree again
    boxes.answer(vbOK, U("一時ファイルに保存します。"));
    boxes.answer(vbOK, U("[") + LotTreeEditor::SavedTreePath() + U("]に保存しました！"));
    e.ExecCommand(U("ID_一時ファイルに保存"));
    ASSERT_TRUE(boxes.allAnswered());
    EXPECT_EQ(MsgBoxIcon(boxes.calls().back().buttons), vbInformation);
    EXPECT_EQ(ReadSchemaStamp(LotWorkFolder(), QStringLiteral("SI_04_1.MDB")).size(), 8);
}

// The cells a question is about are light green while it is up: the parent column from the target row down for
// parents, the whole row for children; column 1 only beeps.
TEST_F(LotTreeEditTest, PasteQuestionsPaintTheirTargetsAndColumnOneOnlyBeeps) {
    makeRegister({"A", "B", "N"});
    makeTree({{"A", "", 1}, {"B", "", 2}});
    LotTreeEditor e;
    MsgBoxResponder boxes;
    ASSERT_TRUE(e.Open());
    e.tree().SetActiveCell(1, 1);
    e.ExecCommand(U("ID_宅地貼り付け"));
    EXPECT_TRUE(boxes.calls().empty());

    std::vector<std::vector<bool>> green; // per question: rows 1..MaxRows of columns 1, 2, 3
    const MsgBoxHandler old = SetMsgBoxHandler([&](const MsgBoxCall &) {
        std::vector<bool> cells;
        for (int r = 1; r <= e.tree().MaxRows(); ++r)
            for (int c = 1; c <= 3; ++c)
                cells.push_back(e.tree().BackColor(c, r) == 0xC0FFC0);
        green.push_back(cells);
        return vbCancel;
    });
    e.tree().SetActiveCell(2, 2);
    e.ExecCommand(U("ID_宅地貼り付け"));
    e.tree().SetActiveCell(3, 2);
    e.ExecCommand(U("ID_宅地貼り付け"));
    SetMsgBoxHandler(old);
    ASSERT_EQ(green.size(), 2u);
    const int rows = e.tree().MaxRows();
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= 3; ++c) {
            const size_t i = size_t((r - 1) * 3 + c - 1);
            EXPECT_EQ(green[0][i], c == 2 && r >= 2) << "parent " << c << "," << r;
            EXPECT_EQ(green[1][i], r == 2) << "child " << c << "," << r;
            EXPECT_NE(e.tree().BackColor(c, r), 0xC0FFC0);
        }
    EXPECT_EQ(tree().size(), 2u);
}

// A cancelled children question leaves the tree, and the unset lots are sorted all the same.
TEST_F(LotTreeEditTest, CancelledCutStillSortsTheUnsetLots) {
    makeRegister({"A", "A1", "Z", "B"}); // 整理番号 1 to 4: Z before B
    makeTree({{"A", "", 1}, {"A1", "A", 1}});
    LotTreeEditor e;
    MsgBoxResponder boxes;
    ASSERT_TRUE(e.Open());
    ASSERT_EQ(unset(e), QStringList({"B", "Z"}));
    boxes.answer(vbCancel, U("この親にぶらさがる子のデータも一緒に切り取っても良いですか？"));
    e.TAKU_KIRITORI_ONE(2, 1);
    EXPECT_EQ(unset(e), QStringList({"Z", "B"}));
    EXPECT_EQ(tree().size(), 2u);
}

} // namespace
} // namespace doza
