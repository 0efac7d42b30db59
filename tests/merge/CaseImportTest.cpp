/*
 * Drives the SI_Import screen against real databases in two work folders, row 1 as source and row
 * 2 as target, then reads the target's tables and picture files back. A case test lists with
 * button 8, marks rows by writing "1" in grid column 1 and copies with button 9. The drawing tests
 * list with 12, mark all with 10 and copy with 13, working on SI_MAP.MDB and the pictures beside
 * it. Copies that end well are checked row by row. Copies stopped by an injected error or a killed
 * process must leave the target in one consistent state.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cases/CaseDrawingStore.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "controls/FormHelpers.h"
#include "merge/MergeSeams.h"
#include "merge/ui/CaseImport.h"
#include "merge/ui/CaseMergeRun.h"
#include "merge/ui/SI_Import.h"
#include "platform/db/DbError.h"
#include "platform/db/DbUnitCommit.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "shell/WorkFileCatalogue.h"
#include "storage/DbMaintenance.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/IncomeCaseDbs.h"
#include "storage/PublishedPointDb.h"
#include "storage/SentenceDbs.h"
#include "storage/TransactionCaseDb.h"
#include "support/TestEnv.h"
#include "merge/MergeCatalogue.h"

namespace doza {
namespace case_import_test {

// Source row 1 and target row 2 of one data folder; the screen with the case merges installed.
class CaseMergeTest : public test::TestEnv {
protected:
    // The data path is set before work() is asked for a folder, since the slot folders lie under
    // it: slot 1 is DATA/0001. Both folders must exist before a database is created in them.
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("DATA");
        QDir().mkpath(work(1));
        QDir().mkpath(work(2));
        test::ListWorkFiles({1, 2});
        InstallCaseMerges();
    }
    // The fault hook and the merge seams are set through free functions and outlive the test
    // object, so both are reset here; otherwise a hook set by one test would fire in the next.
    // Forms are unloaded while the test environment still stands.
    void TearDown() override {
        SetCaseMergeFaultForTests({});
        mergeSeams() = MergeSeams{};
        UnloadAllForms();
        TestEnv::TearDown();
    }
    QString work(int row) const { return WorkFolderOfSlot(row); }
    QString file(int row, const char *name) const { return work(row) + "/" + U(name); }
    // ASSERT_TRUE needs a void function and returns only from this helper: after a failed
    // statement the calling test is marked failed but runs on.
    void exec(const QString &f, const QString &sql, const QVariantList &params = {}) {
        ASSERT_TRUE(WithOpenDatabase(f, [&](Database &d) { d.Execute(sql, params); }));
    }
    // Rows of a query as "a|b|c" texts.
    QStringList rows(const QString &f, const QString &sql) {
        // Nz_Str turns Null into empty text, so a Null field and an empty one look alike in the
        // result: a case without 地番 and 独自欄 reads "B|1|北町||".
        QStringList out;
        WithOpenDatabase(f, [&](Database &d) {
            Recordset rs = d.OpenRecordset(sql, RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                QStringList cells;
                for (int i = 0; i < rs.FieldCount(); ++i)
                    cells << Nz_Str(rs.Value(i));
                out << cells.join(u'|');
            }
        });
        return out;
    }
    // The local db goes out of scope on return, before the insert helpers open the same file
    // again.
    void t01(int row) {
        Database db;
        Create_TorihikiDB(QStringLiteral("SI_T01"), file(row, "SI_T01.MDB"), db);
    }
    // The listing joins 所在地番 and 地番 without a separator: "東町1番" with "-2" is shown as "東町1番-2".
    void transaction(int row, const char *k1, double k2, const char *address, const char *lotNo = "") {
        exec(file(row, "SI_T01.MDB"),
             U("INSERT INTO 取引宅地１ (管理１, 管理２, 所在地番, 地番, 評価員) VALUES (?, ?, ?, ?, '甲')"),
             {U(k1), k2, U(address), U(lotNo)});
    }
    // A table name cannot be bound as a parameter, so it is joined into the statement; the values
    // are bound. One cell is addressed by case, page and number: ("A", 1, 1, 4, 17) stores 17 as
    // number 4 of page 1 of case A-1.
    void value(int row, const char *table, const char *k1, double k2, double page, double no, double v) {
        exec(file(row, "SI_T01.MDB"),
             U("INSERT INTO ") + U(table) + U(" (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)"),
             {U(k1), k2, page, no, v});
    }
    // Makes SI_HOSEI.MDB on the first call for a row. A test that makes no call for row 2
    // therefore starts without that file there, and can tell from its presence whether the merge
    // made it.
    void hosei(int row, const char *kind, const char *no, double n1, double n2, const char *cond, const char *content) {
        const QString f = file(row, "SI_HOSEI.MDB");
        if (!QFileInfo::exists(f)) {
            Database db;
            CreateDb_SI_HOSEI(row, f, db);
        }
        exec(f,
             U("INSERT INTO 主テーブル (種類, 管理番号, 番号１, 番号２, 条件, 要因, 内容) VALUES (?, ?, ?, ?, ?, '要', "
               "?)"),
             {U(kind), U(no), n1, n2, U(cond), U(content)});
    }
    // Box 0 takes the source row and box 1 the target row. Both are filled before a list button is
    // pressed.
    void open(SI_Import &s) {
        s.show();
        s.ImNumber2[0]->setText(QStringLiteral("1"));
        s.ImNumber2[1]->setText(QStringLiteral("2"));
    }
    // Starts at 1 because grid row 0 holds the headings; the tests read that row separately.
    static QStringList column(const GridModel &g, int col) {
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r)
            out << g.GetText(col, r);
        return out;
    }
};

TEST_F(CaseMergeTest, MarkedTransactionCasesArriveWithTheirRowsAndCorrections) {
    t01(1);
    transaction(1, "A", 1, "東町1番", "-2");
    transaction(1, "A", 2, "西町");
    transaction(1, "B", 1, "北町");
    exec(file(1, "SI_T01.MDB"), U("INSERT INTO 取引宅地補正 (管理１, 管理２, 標準条件1) VALUES ('A', 1, '街路')"));
    value(1, "取引宅地２", "A", 1, 1, 4, 120);
    value(1, "取引宅地３", "A", 1, 2, 7, 3);
    // Belongs to A-2, which stays unmarked, so the value 99 must not turn up in the target.
    value(1, "取引宅地２", "A", 2, 1, 4, 99);
    // Three corrections with the same condition, of which one may arrive: the second belongs to
    // the unmarked case A-2, the third has A-1's key but another kind.
    hosei(1, "取引", "A", 1, 0, "条1", "新");
    hosei(1, "取引", "A", 2, 0, "条1", "未選択");
    hosei(1, "対象地", "A", 1, 0, "条1", "地");
    // The target holds A-1 already (older fields, a value row of its own) and a case of its own.
    t01(2);
    transaction(2, "A", 1, "旧所在");
    // Gives the target a field the source table lacks. Its content 残す shows whether the copy
    // updates the existing row field by field or replaces it whole.
    DB_AddFieldIfMissing(file(2, "SI_T01.MDB"), U("取引宅地１"), QStringLiteral("dbText"), U("独自欄"), 10);
    exec(file(2, "SI_T01.MDB"), U("UPDATE 取引宅地１ SET 独自欄 = '残す' WHERE 管理１ = 'A'"));
    // Same page and number as the source's 120, so this 1 is overwritten. The next row, page 9
    // number 9, has no counterpart in the source and must stay.
    value(2, "取引宅地２", "A", 1, 1, 4, 1);
    value(2, "取引宅地２", "A", 1, 9, 9, 7);
    transaction(2, "Z", 5, "他");

    SI_Import s;
    open(s);
    MsgBoxResponder boxes;
    s.SSOption1[0]->setChecked(true);
    s.CSCmdBtn1[8]->click();
    EXPECT_EQ(column(s.cases, 2), (QStringList{"A", "A", "B"}));
    EXPECT_EQ(column(s.cases, 3), (QStringList{"1", "2", "1"}));
    EXPECT_EQ(column(s.cases, 5), (QStringList{U("東町1番-2"), U("西町"), U("北町")}));
    EXPECT_EQ(column(s.cases, 1), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(s.cases.GetText(5, 0), U("所在及び地番"));

    // Another option after the list does not change what is copied.
    s.SSOption1[3]->setChecked(true);
    // Grid rows 1 and 3 are A-1 and B-1; row 2, A-2, is left out on purpose.
    s.cases.SetText(1, 1, "1");
    s.cases.SetText(1, 3, "1");
    s.CSCmdBtn1[9]->click();
    // A copy that ends well shows no message box: it reports in ImText2[1] and sets the marks back
    // to 0.
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(s.ImText2[1]->text(), U("処理は終了しました。"));
    EXPECT_EQ(column(s.cases, 1), (QStringList{"0", "0", "0"}));

    const QString t = file(2, "SI_T01.MDB");
    // A-1 has the source's address and lot number but keeps 独自欄, B-1 is new, and the target's own
    // Z-5 is untouched.
    EXPECT_EQ(rows(t, U("SELECT 管理１, 管理２, 所在地番, 地番, 独自欄 FROM 取引宅地１ ORDER BY 管理１, 管理２")),
              (QStringList{U("A|1|東町1番|-2|残す"), U("B|1|北町||"), U("Z|5|他||")}));
    EXPECT_EQ(rows(t, U("SELECT 管理１, 標準条件1 FROM 取引宅地補正")), (QStringList{U("A|街路")}));
    EXPECT_EQ(rows(t, U("SELECT 管理１, 管理２, 頁番号, 値番号, 値 FROM 取引宅地２ ORDER BY 管理１, 管理２, 頁番号")),
              (QStringList{"A|1|1|4|120", "A|1|9|9|7"}));
    EXPECT_EQ(rows(t, U("SELECT 値 FROM 取引宅地３")), (QStringList{"3"}));
    // Only the copied case's corrections of its own kind; the target's SI_HOSEI.MDB was made for them.
    EXPECT_EQ(rows(file(2, "SI_HOSEI.MDB"), U("SELECT 種類, 管理番号, 番号１, 番号２, 条件, 内容 FROM 主テーブル")),
              (QStringList{U("取引|A|1|0|条1|新")}));
}

TEST_F(CaseMergeTest, OfficialPointsArriveWithTheirRowsInATargetWithoutTheFile) {
    Database db;
    KJN_CreateDb(file(1, "SI_KOUJI.MDB"), db);
    const QString k = file(1, "SI_KOUJI.MDB");
    exec(k, U("INSERT INTO 主テーブル (番号№, 番号, 番号1, 番号2, 和暦, 年, 月, 価格1) VALUES (203, '住', 1, 0, 'R', "
              "6, 1, 1234567)"));
    exec(k, U("INSERT INTO 主テーブル (番号№, 番号, 番号1, 番号2) VALUES (203, '住', 2, 0)"));
    // Two rows hang on point 1 and one on point 2. Only point 1 is marked below, so "z" must stay
    // behind.
    exec(k,
         U("INSERT INTO サブテーブル１ (番号№, 番号, 番号１, 番号２, 行番号, データ) VALUES (203, '住', 1, 0, 1, 'x'), "
           "(203, '住', 1, 0, 2, 'y'), (203, '住', 2, 0, 1, 'z')"));
    // Both corrections carry the same number, so only the kind tells them apart; option 6 must
    // bring the 標準地 one alone.
    hosei(1, "標準地", "住", 1, 0, "条", "公");
    hosei(1, "基準地", "住", 1, 0, "条", "基");

    SI_Import s;
    open(s);
    MsgBoxResponder boxes;
    s.SSOption1[6]->setChecked(true);
    s.CSCmdBtn1[8]->click();
    // An ASSERT, because the checks and the mark below need row 1 to exist.
    ASSERT_EQ(s.cases.MaxRows(), 2);
    EXPECT_EQ(s.cases.MaxCols(), 9);
    EXPECT_EQ((QStringList{s.cases.GetText(2, 1), s.cases.GetText(3, 1), s.cases.GetText(4, 1), s.cases.GetText(6, 1),
                           s.cases.GetText(9, 1)}),
              (QStringList{"203", U("住"), "1", "R", "1234567"}));
    s.cases.SetText(1, 1, "1");
    s.CSCmdBtn1[9]->click();
    EXPECT_TRUE(boxes.calls().empty());
    const QString t = file(2, "SI_KOUJI.MDB");
    // The inserts above write 番号1 and 価格1, this query 番号１ and 価格１; the test relies on both
    // spellings reaching the same field.
    EXPECT_EQ(rows(t, U("SELECT 番号, 番号１, 価格１ FROM 主テーブル")), (QStringList{U("住|1|1234567")}));
    EXPECT_EQ(rows(t, U("SELECT 行番号, データ FROM サブテーブル１ ORDER BY 行番号")), (QStringList{"1|x", "2|y"}));
    EXPECT_EQ(rows(file(2, "SI_HOSEI.MDB"), U("SELECT 種類, 内容 FROM 主テーブル")), (QStringList{U("標準地|公")}));
}

TEST_F(CaseMergeTest, DirectCasesListTheirLotNumberWithTheTwoValueRows) {
    Database db;
    Create_ShuekiDB(QStringLiteral("SI_S01"), file(1, "SI_S01.MDB"), db);
    const QString f = file(1, "SI_S01.MDB");
    exec(f, U("INSERT INTO 直接法１ (管理１, 管理２, 宅地番号, 評価員) VALUES ('D', 1, '住1', '乙'), ('D', 2, '住2', "
              "'乙')"));
    // The listed number is 宅地番号, then value 4, "－" and value 5 of page 1: 住1 with 12 and 3 gives
    // "住112－3". D-2 has no value rows and keeps just the dash, "住2－".
    exec(f,
         U("INSERT INTO 直接法２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('D', 1, 1, 4, 12), ('D', 1, 1, 5, 3)"));
    SI_Import s;
    open(s);
    MsgBoxResponder boxes;
    s.SSOption1[5]->setChecked(true);
    s.CSCmdBtn1[8]->click();
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(column(s.cases, 5), (QStringList{U("住112－3"), U("住2－")}));
    EXPECT_EQ(column(s.cases, 6), (QStringList{U("乙"), U("乙")}));
    EXPECT_EQ(s.cases.GetText(5, 0), U("宅地番号"));
}

TEST_F(CaseMergeTest, RefusalsShowTheirMessageAndChangeNothing) {
    t01(1);
    SI_Import s;
    open(s);
    MsgBoxResponder boxes;
    // Gives empty text while no box has been shown, because back() on an empty list is undefined.
    const auto last = [&] { return boxes.calls().empty() ? QString() : boxes.calls().back().prompt; };
    for (int i = 0; i < 10; ++i)
        boxes.answer(vbOK);
    // No kind chosen.
    for (QRadioButton *o : s.SSOption1)
        o->setAutoExclusive(false), o->setChecked(false);
    s.CSCmdBtn1[8]->click();
    EXPECT_EQ(last(), U("呼び出したい事例を、表示選択の中から選択して下さい！"));
    s.CSCmdBtn1[9]->click();
    EXPECT_EQ(last(), U("結合したい宅地にチェックして下さい！"));
    // The kind's database missing in the source; an empty one.
    s.SSOption1[4]->setChecked(true);
    s.CSCmdBtn1[8]->click();
    EXPECT_EQ(last(), U("賃貸事例カードのデータが存在しません！"));
    // Auto-exclusion was switched off above so that every option could be cleared. Checking one
    // option therefore no longer clears the others, and the old choice is taken back by hand.
    s.SSOption1[4]->setChecked(false);
    s.SSOption1[0]->setChecked(true);
    // t01(1) made this database without rows, so the message differs from the one for a missing
    // file.
    s.CSCmdBtn1[8]->click();
    EXPECT_EQ(last(), U("対象データが存在しません！"));
    EXPECT_EQ(boxes.calls().back().buttons, vbExclamation);
    // A damaged source: the opener's error box, nothing made in the target.
    transaction(1, "A", 1, "x");
    // The list is read while the source is still sound. The file is overwritten only afterwards,
    // so it is the copy that meets the damage.
    s.CSCmdBtn1[8]->click();
    s.cases.SetText(1, 1, "1");
    QFile f(file(1, "SI_T01.MDB"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(4096, 'x'));
    f.close();
    // Earlier refusals are already in the call list, so only a growing count shows that the copy
    // raised a box of its own.
    const size_t before = boxes.calls().size();
    s.CSCmdBtn1[9]->click();
    EXPECT_GT(boxes.calls().size(), before);
    EXPECT_FALSE(QFileInfo::exists(file(2, "SI_T01.MDB")));
    EXPECT_EQ(s.cases.GetText(1, 1), "1");
    // Drawing tab: no source list, nothing marked.
    s.CSCmdBtn1[12]->click();
    EXPECT_EQ(last(), U("取込元の事例地の図面設定のデータが存在しません！\r\n"));
    s.CSCmdBtn1[13]->click();
    EXPECT_EQ(last(), U("結合したい図面にチェックして下さい！"));
}

TEST_F(CaseMergeTest, AFailedCaseCopyLeavesTheTargetAsItWas) {
    t01(1);
    transaction(1, "A", 1, "新");
    value(1, "取引宅地２", "A", 1, 1, 4, 5);
    hosei(1, "取引", "A", 1, 0, "条", "新");
    // Rolling back differs in the two rounds: an existing target file must keep its old row, while
    // a file made for the copy must be gone again.
    for (bool targetHasFile : {true, false}) {
        SCOPED_TRACE(targetHasFile);
        QFile::remove(file(2, "SI_T01.MDB"));
        if (targetHasFile) {
            t01(2);
            transaction(2, "A", 1, "旧");
        }
        SI_Import s;
        open(s);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("injected"));
        s.SSOption1[0]->setChecked(true);
        s.CSCmdBtn1[8]->click();
        s.cases.SetText(1, 1, "1");
        // Set after listing and marking, so the error strikes in the copy. The mark staying "1"
        // below shows that a failed copy does not clear the selection.
        SetCaseMergeFaultForTests([] { throw DbError::make(dberr::CannotOpen, QStringLiteral("injected")); });
        s.CSCmdBtn1[9]->click();
        ASSERT_EQ(boxes.calls().size(), 1u); // the error box
        EXPECT_EQ(s.cases.GetText(1, 1), "1");
        EXPECT_NE(s.ImText2[1]->text(), U("処理は終了しました。"));
        EXPECT_FALSE(QFileInfo::exists(file(2, "SI_HOSEI.MDB")));
        if (targetHasFile)
            EXPECT_EQ(rows(file(2, "SI_T01.MDB"), U("SELECT 管理１, 所在地番 FROM 取引宅地１")),
                      (QStringList{U("A|旧")}));
        else
            EXPECT_FALSE(QFileInfo::exists(file(2, "SI_T01.MDB")));
        // Cleared within the loop so that the next round starts without the hook.
        SetCaseMergeFaultForTests({});
    }
}

// Adds drawings to the two folders: rows of SI_MAP.MDB name picture files that lie beside it in
// the work folder. A copy has to bring rows and files across together.
class CaseDrawingMergeTest : public CaseMergeTest {
protected:
    // The base SetUp runs first because it sets the data path and makes the folders. The cases go
    // into SI_T01.MDB as well, since the drawing list shows their address and a value next to the
    // file names.
    void SetUp() override {
        CaseMergeTest::SetUp();
        t01(1);
        transaction(1, "A", 1, "東町", "1-1");
        transaction(1, "B", 2, "西町");
        value(1, "取引宅地２", "A", 1, 1, 4, 17);
        Database db;
        Create_MapDB(file(1, "SI_MAP.MDB"), db);
        drawing(1, "A", 1, "A-1_T01位.bmp", "");
        drawing(1, "B", 2, "B-2_T01位.bmp", "B-2_T01地.bmp");
        writeFile("DATA/0001/A-1_T01位.bmp", "new A");
        writeFile("DATA/0001/B-2_T01位.bmp", "new B1");
        // B's plot-shape file is named but missing in the source.
        // The target has an older picture of the same name, a row and a picture of its own.
        Create_MapDB(file(2, "SI_MAP.MDB"), db);
        // The target's row for A-1 differs in both names. After a copy it must show the source's
        // 位置図 and an empty 地形図, so an empty source field overwrites too.
        drawing(2, "A", 1, "old.bmp", "A-1_T01地.bmp");
        drawing(2, "Z", 9, "Z.bmp", "");
        writeFile("DATA/0002/A-1_T01位.bmp", "old A");
        writeFile("DATA/0002/Z.bmp", "own");
    }
    // Writes the row only; a named picture exists only if the test also calls writeFile. 事例区分 and
    // 管理番号２ are the same for each row, so the two key arguments identify a drawing.
    void drawing(int row, const char *k1, double k2, const char *loc, const char *terrain) {
        exec(file(row, "SI_MAP.MDB"),
             U("INSERT INTO 図形１ (事例区分, 管理番号, 管理番号１, 管理番号２, 位置図, 地形図) VALUES "
               "('取引(宅地・見込地)', ?, ?, 0, ?, ?)"),
             {U(k1), k2, U(loc), U(terrain)});
    }
    QStringList mapRows(int row) {
        return rows(file(row, "SI_MAP.MDB"),
                    U("SELECT 管理番号, 管理番号１, 位置図, 地形図 FROM 図形１ ORDER BY 管理番号"));
    }
    // The order matters: button 10 marks the rows that button 12 has just listed.
    void listAndMarkAll(SI_Import &s) {
        open(s);
        s.SSOption2[0]->setChecked(true);
        s.CSCmdBtn1[12]->click();
        s.CSCmdBtn1[10]->click();
    }
};

TEST_F(CaseDrawingMergeTest, MarkedDrawingsArriveWithTheirPictureFiles) {
    SI_Import s;
    MsgBoxResponder boxes;
    listAndMarkAll(s);
    EXPECT_EQ(column(s.drawings, 2), (QStringList{"A", "B"}));
    EXPECT_EQ(column(s.drawings, 4), (QStringList{U("A-1_T01位.bmp"), U("B-2_T01位.bmp")}));
    EXPECT_EQ(column(s.drawings, 5), (QStringList{"", U("B-2_T01地.bmp")}));
    // 17 is A-1's number 4 on page 1 of 取引宅地２; B-2 has no such row and shows an empty cell.
    EXPECT_EQ(column(s.drawings, 7), (QStringList{"17", ""}));
    EXPECT_EQ(column(s.drawings, 8), (QStringList{U("東町1-1"), U("西町")}));
    // A case whose drawing row went after the list is passed over.
    exec(file(1, "SI_MAP.MDB"), U("DELETE FROM 図形１ WHERE 管理番号 = 'B'"));
    s.CSCmdBtn1[13]->click();
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_EQ(s.ImText2[1]->text(), U("処理は終了しました。"));
    // Unlike the case list, the drawing list keeps its marks after a copy, also for the case that
    // was passed over.
    EXPECT_EQ(column(s.drawings, 1), (QStringList{"1", "1"}));
    EXPECT_EQ(mapRows(2), (QStringList{U("A|1|A-1_T01位.bmp|"), U("Z|9|Z.bmp|")}));
    EXPECT_EQ(readFile("DATA/0002/A-1_T01位.bmp"), "new A");
    EXPECT_EQ(readFile("DATA/0002/Z.bmp"), "own");
    // The picture still lies in the source folder, but without its row it must not be copied.
    EXPECT_FALSE(QFileInfo::exists(path(U("DATA/0002/B-2_T01位.bmp"))));
    // The target's older picture of the same name goes to the trash when it is replaced, so it is
    // not simply overwritten.
    EXPECT_TRUE(trashedNames().contains(U("A-1_T01位.bmp")));
    // No subfolder may remain in the work folder once the copy has ended.
    EXPECT_EQ(QDir(work(2)).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(CaseDrawingMergeTest, AFailedDrawingCopyPutsTheTargetBack) {
    const QStringList before = mapRows(2);
    SI_Import s;
    MsgBoxResponder boxes;
    listAndMarkAll(s);
    // One answer for each of the two presses of button 13 that run into the fault.
    boxes.answer(vbOK, U("injected")).answer(vbOK, U("injected"));
    SetCaseMergeFaultForTests([&] {
        // The pictures wait for the list's commit.
        EXPECT_FALSE(QFileInfo::exists(path(U("DATA/0002/B-2_T01位.bmp"))));
        throw DbError::make(dberr::CannotOpen, QStringLiteral("injected"));
    });
    s.CSCmdBtn1[13]->click();
    EXPECT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(mapRows(2), before);
    EXPECT_EQ(readFile("DATA/0002/A-1_T01位.bmp"), "old A");
    EXPECT_FALSE(QFileInfo::exists(path(U("DATA/0002/B-2_T01位.bmp"))));
    EXPECT_EQ(QDir(work(2)).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());

    // Into a target without its list: the list made for the copy goes again.
    QFile::remove(file(2, "SI_MAP.MDB"));
    // No new listing is needed: the failed copy left the rows marked.
    s.CSCmdBtn1[13]->click();
    EXPECT_FALSE(QFileInfo::exists(file(2, "SI_MAP.MDB")));
    SetCaseMergeFaultForTests({});
    s.CSCmdBtn1[13]->click();
    // Z is absent because its list was deleted above. B's row arrives although its 地形図 file is
    // missing in the source.
    EXPECT_EQ(mapRows(2), (QStringList{U("A|1|A-1_T01位.bmp|"), U("B|2|B-2_T01位.bmp|B-2_T01地.bmp")}));
}

// The copy killed at each moment of its commit: the next open of the target's list finds rows and pictures of one
// moment, and no run folder.
TEST_F(CaseDrawingMergeTest, AKilledDrawingCopyLeavesRowsAndPicturesOfOneMoment) {
    const QStringList before = mapRows(2);
    // copied tells which state the parent must find. The commit counts as done once its record is
    // written: a kill at the first two stages gives the old state, one after the record the new
    // state.
    const struct {
        const char *what;
        UnitCommitStage stage;
        bool copied;
    } cases[] = {{"file0", UnitCommitStage::FileCommitted, false},
                 {"moved", UnitCommitStage::FilesMoved, false},
                 {"record", UnitCommitStage::RecordWritten, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The child shares the folders on disk but not the memory, so the kill ends the copy alone
        // and the parent can examine what is left.
        const pid_t pid = ::fork();
        // The alarm ends a child that hangs. It would then die of SIGALRM, not SIGKILL, and the
        // parent's check of the signal would fail.
        if (pid == 0) {
            ::alarm(30);
            // Set in the child only, so the parent's later opens run without it. The index is
            // ignored: the first report of the wanted stage kills.
            SetUnitCommitObserver([&c](UnitCommitStage stage, size_t) {
                if (stage == c.stage)
                    ::raise(SIGKILL);
            });
            SI_Import s;
            MsgBoxResponder boxes;
            listAndMarkAll(s);
            // The kill is expected during this click. If the stage is not reached, _exit leaves at
            // once, so the child does not go on to run the rest of the tests.
            s.CSCmdBtn1[13]->click();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const QStringList now = mapRows(2); // its open settles the interrupted copy
        const QStringList copied = {U("A|1|A-1_T01位.bmp|"), U("B|2|B-2_T01位.bmp|B-2_T01地.bmp"), U("Z|9|Z.bmp|")};
        EXPECT_EQ(now, c.copied ? copied : before);
        // Valid only after mapRows has opened the list, since that open brings the pictures in
        // line with the rows.
        EXPECT_EQ(readFile("DATA/0002/A-1_T01位.bmp"), c.copied ? "new A" : "old A");
        EXPECT_EQ(QFileInfo::exists(path(U("DATA/0002/B-2_T01位.bmp"))), c.copied);
        EXPECT_EQ(readFile("DATA/0002/Z.bmp"), "own");
        EXPECT_EQ(QDir(work(2)).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
        if (c.copied) { // back to the target's own for the next case
            // Removes A and B but spares Z, then restores A's old row and picture and deletes B's.
            // Rounds that end in the old state need no such reset.
            exec(file(2, "SI_MAP.MDB"), U("DELETE FROM 図形１ WHERE 管理番号 <> 'Z'"));
            drawing(2, "A", 1, "old.bmp", "A-1_T01地.bmp");
            writeFile("DATA/0002/A-1_T01位.bmp", "old A");
            QFile::remove(path(U("DATA/0002/B-2_T01位.bmp")));
        }
    }
}

} // namespace case_import_test
} // namespace doza
