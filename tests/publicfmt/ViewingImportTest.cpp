/*
 * Tests the takeover of viewing information from the transaction cases of one work file into those
 * of another, first through the functions and then through the wizard SI_WizEturan.
 * ListViewingCases() lists the source cases, ticks select rows, and CopyViewingInfo() finds a
 * target by case number, loads it into the shared card session, fills in the viewing fields and
 * saves. A copied row loses its tick; a row without a match, with a failure or after a stop keeps
 * it. The card session and the batch mode of the work file outlive a single call, so the tests
 * reset or check them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "cases/TransactionCard.h"
#include "cases/search/UseFixture.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbVariant.h"
#include "publicfmt/ViewingImport.h"
#include "publicfmt/ui/SI_WizEturan.h"
#include "storage/CatalogueDbs.h"
#include "storage/TransactionCaseDb.h"
#include "support/HourglassBoxes.h"
#include "support/NoiseFile.h"
#include "platform/db/DbError.h"
#include <QAbstractSpinBox>
#include <QScreen>
#include <algorithm>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace doza::test {
namespace {

// Viewing information of a seeded case; the defaults describe a case without any. eraCode is the
// number added to the era year, so 2018 with y = 6 means 2024.
struct Viewing {
    double viewer = 0;
    QString name, era, logNo, collect, ident;
    double eraCode = 0, y = 0, m = 0, d = 0, collect2 = 0;
};

// Work file 2 holds the source cases, the open work file 1 the targets; cases are written row by row.
class PubViewingImportTest : public UseFixture {
protected:
    // The card session is shared by the whole process. It is cleared before and after each test,
    // so that a case left on the card by one test cannot be taken for the current case in the
    // next.
    void SetUp() override {
        UseFixture::SetUp();
        ResetCardSessions();
        QDir().mkpath(path("Data/0002"));
        Database db;
        Create_TorihikiDB(U("SI_T01"), source(), db);
        Create_TorihikiDB(U("SI_T01"), target(), db);
    }
    // The session is reset before the base fixture is torn down, the reverse of the order in
    // SetUp.
    void TearDown() override {
        ResetCardSessions();
        UseFixture::TearDown();
    }
    QString source() const { return path("Data/0002/SI_T01.MDB"); }
    QString target() const { return work(U("SI_T01.MDB")); }

    // Page and number are bound as doubles, like the value itself.
    static void put(Database &db, const QString &table, const CaseKey &k, int page, int no, double v) {
        db.Execute(U("INSERT INTO ") + table + U(" (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, ?, ?, ?)"),
                   {k.kanri1, k.kanri2, double(page), double(no), v});
    }
    // Writes the header and the value rows that belong to it. The rows are written even when their
    // value is 0, which is why an untouched target reads as zeros and not as missing rows. caseNo
    // and caseNo2 together form the case number by which source and target are matched: K and 1
    // make K-1.
    void addCase(const QString &file, const CaseKey &k, const QString &caseNo, double caseNo2, const Viewing &v = {},
                 const QString &place = QString()) {
        ASSERT_TRUE(WithOpenDatabase(file, [&](Database &db) {
            db.Execute(
                U("INSERT INTO 取引宅地１ (管理１, 管理２, 事例番号, 所在地番, 閲覧評価員, 閲覧和暦, 閲覧ログ番号, "
                  "収集用事例番号１, 識別コード) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {k.kanri1, k.kanri2, caseNo, place, v.name, v.era, v.logNo, v.collect, v.ident});
            put(db, U("取引宅地２"), k, 1, 4, caseNo2);
            put(db, U("取引宅地２"), k, 1, 64, v.y);
            put(db, U("取引宅地２"), k, 1, 65, v.m);
            put(db, U("取引宅地２"), k, 1, 66, v.d);
            put(db, U("取引宅地２"), k, 1, 47, v.collect2);
            put(db, U("取引宅地３"), k, 1, 56, v.viewer);
            put(db, U("取引宅地３"), k, 1, 57, v.eraCode);
        }));
    }
    // "閲覧評価員|閲覧和暦|閲覧ログ番号|収集用事例番号１|識別コード|c56|c57|v64.v65.v66|v47|所在地番" of a target case.
    QString viewingOf(const CaseKey &k) {
        // This text stays if the database does not open or the case has no header, so a missing
        // case differs from one whose fields are empty.
        QString out = U("<none>");
        WithOpenDatabase(target(), [&](Database &db) {
            Recordset h =
                db.OpenRecordset(U("SELECT 閲覧評価員, 閲覧和暦, 閲覧ログ番号, 収集用事例番号１, 識別コード, 所在地番 "
                                   "FROM 取引宅地１ WHERE 管理１ = ? AND 管理２ = ?"),
                                 RecordsetType::Snapshot, {k.kanri1, k.kanri2});
            if (h.IsEOF())
                return;
            // A missing row shows as "-", a stored zero as "0".
            auto row = [&](const char *table, int no) {
                Recordset r = db.OpenRecordset(U("SELECT 値 FROM ") + U(table) +
                                                   U(" WHERE 管理１ = ? AND 管理２ = ? AND 頁番号 = 1 AND 値番号 = ?"),
                                               RecordsetType::Snapshot, {k.kanri1, k.kanri2, double(no)});
                return r.IsEOF() ? U("-") : QString::number(Nz_Num(r.Value(0)));
            };
            out = QStringList{Nz_Str(h.Value(0)),
                              Nz_Str(h.Value(1)),
                              Nz_Str(h.Value(2)),
                              Nz_Str(h.Value(3)),
                              Nz_Str(h.Value(4)),
                              row("取引宅地３", 56),
                              row("取引宅地３", 57),
                              row("取引宅地２", 64) + U(".") + row("取引宅地２", 65) + U(".") + row("取引宅地２", 66),
                              row("取引宅地２", 47),
                              Nz_Str(h.Value(5))}
                      .join(u'|');
        });
        return out;
    }
    // The viewer number runs through the other values: viewing(11, "L1") gives 評価員11, 収L1 and the
    // second collection number 110. A value copied from the wrong source case is thus noticed. The
    // default date 6.3.15 is 2024-03-15.
    static Viewing viewing(double viewer, const QString &logNo, double y = 6, double m = 3, double d = 15) {
        return {viewer,
                U("評価員") + QString::number(viewer),
                U("令和"),
                logNo,
                U("収") + logNo,
                U("VESTREL"),
                2018,
                y,
                m,
                d,
                viewer * 10};
    }
    static QStringList ticks(const std::vector<ViewingRow> &rows) {
        QStringList out;
        for (const ViewingRow &r : rows)
            out << (r.ticked ? U("1") : U("0"));
        return out;
    }
};

// Six cases that each have or lack one piece. Without a viewer number (A2) or a log number (A3) a
// case is not listed at all, whereas an incomplete date only affects the date. 6.3.15 becomes
// 20240315, and 1.5.0 becomes 20190500 from 2018 + 1 with the day left at 0.
TEST_F(PubViewingImportTest, ListsTheCasesWithViewingInformationByViewer) {
    addCase(source(), {U("A"), 1}, U("K"), 1, viewing(30, U("L1")));
    addCase(source(), {U("A"), 2}, U("K"), 2, viewing(0, U("L2")));    // no viewer number
    addCase(source(), {U("A"), 3}, U("K"), 3, viewing(20, QString())); // no log number
    addCase(source(), {U("A"), 4}, U("K"), 4, viewing(10, U("L4"), 0, 3, 15));
    addCase(source(), {U("A"), 5}, U("K"), 5, viewing(30, U("L5"), 6, 0, 15));
    addCase(source(), {U("A"), 6}, U("K"), 6, viewing(10, U("L6"), 1, 5, 0));
    const std::vector<ViewingRow> rows = ListViewingCases(source());
    QStringList got;
    for (const ViewingRow &r : rows)
        got << r.source.kanri1 + QString::number(r.source.kanri2) + U(":") + r.caseNo + QString::number(r.caseNo2) +
                   U(":") + QString::number(r.viewer) + U(":") + r.viewerName + U(":") +
                   QString::number(qint64(r.viewDate)) + U(":") + r.logNo;
    // Sorted by viewer, the key order kept among equals; era year or month 0 gives date 0; day 0 converts.
    EXPECT_EQ(got, (QStringList{U("A4:K4:10:評価員10:0:L4"), U("A6:K6:10:評価員10:20190500:L6"),
                                U("A1:K1:30:評価員30:20240315:L1"), U("A5:K5:30:評価員30:0:L5")}));
    // A source file that does not exist gives an empty list, not an error.
    EXPECT_TRUE(ListViewingCases(path("Data/0009/SI_T01.MDB")).empty());
}

// One run with a matching row, a row without a target and a row without a case number. The last
// must not match T-3, even though that target has an equally empty number.
TEST_F(PubViewingImportTest, CopiesTheViewingFieldsByCaseNumberIntoTheFirstMatch) {
    addCase(source(), {U("S"), 1}, U("K"), 1, viewing(11, U("L1")));
    addCase(source(), {U("S"), 2}, U("K"), 2, viewing(12, U("L2")));    // no target has K-2
    addCase(source(), {U("S"), 3}, QString(), 0, viewing(13, U("L3"))); // no case number: matches nothing
    // T-2 is inserted before T-1 on purpose: a search in insertion order would pick T-2, a search
    // by key picks T-1.
    addCase(target(), {U("T"), 2}, U("K"), 1, {}, U("二番"));
    addCase(target(), {U("T"), 1}, U("K"), 1, {}, U("一番")); // first by key of the two K-1
    addCase(target(), {U("T"), 3}, QString(), 0, {}, U("独自"));
    // The old grade words of the target database are renamed after the run.
    ASSERT_TRUE(WithOpenDatabase(target(), [](Database &db) {
        // T-3 is not the target of any copy, so the change from 良 and 否 to 優 and 劣 shows that the
        // renaming covers the whole database and not just the copied cases.
        db.Execute(U("UPDATE 取引宅地１ SET 系統連続性 = '良', 日照通風等 = '否' WHERE 管理２ = 3"));
    }));
    std::vector<ViewingRow> rows = ListViewingCases(source());
    ASSERT_EQ(rows.size(), 3u);
    for (ViewingRow &r : rows)
        r.ticked = true;
    std::vector<int> unticked;
    QStringList statuses;
    PubRunHooks hooks;
    // The hook receives the index of the row that was copied, so that a caller can update its own
    // list. Rows that find no target are not reported.
    hooks.untick = [&](int i) { unticked.push_back(i); };
    hooks.status = [&](const QString &s) { statuses << s; };
    const ViewingRunResult result = CopyViewingInfo(source(), WorkFolderPath(), target(), rows, hooks);
    EXPECT_EQ(result.copied, 1);
    // A row without a matching target is no failure; it is neither counted as copied nor as
    // failed.
    EXPECT_EQ(result.failed, 0);
    EXPECT_FALSE(result.stopped);
    EXPECT_EQ(unticked, std::vector<int>{0});
    EXPECT_EQ(ticks(rows), (QStringList{U("0"), U("1"), U("1")}));
    EXPECT_EQ(statuses.value(0), U("ただ今、「K－1」読込中・・・"));
    EXPECT_EQ(statuses.value(2), U("ただ今、「－」読込中・・・"));
    // The viewing fields come from the source, but 所在地番 is still the target's own 一番. The copy
    // must not touch other fields.
    EXPECT_EQ(viewingOf({U("T"), 1}), U("評価員11|令和|L1|収L1|VESTREL|11|2018|6.3.15|110|一番"));
    EXPECT_EQ(viewingOf({U("T"), 2}), U("|||||0|0|0.0.0|0|二番"));
    EXPECT_EQ(viewingOf({U("T"), 3}), U("|||||0|0|0.0.0|0|独自"));
    QString grades;
    WithOpenDatabase(target(), [&](Database &db) {
        Recordset rs = db.OpenRecordset(U("SELECT 系統連続性, 日照通風等 FROM 取引宅地１ WHERE 管理２ = 3"),
                                        RecordsetType::Snapshot);
        grades = Nz_Str(rs.Value(0)) + Nz_Str(rs.Value(1));
    });
    EXPECT_EQ(grades, U("優劣"));
    // The card is left empty, its key cleared.
    CaseCardSession &s = transactionCardSession();
    EXPECT_TRUE(s.current.IsEmpty());
    EXPECT_EQ(s.card.text(U("ImT_T01_1"), 56), QString());
    EXPECT_EQ(s.card.text(U("ImT_T01_1"), 0), QString());
    // The batch mode has to be back at 0 when the function returns, since other code shares this
    // work file state.
    EXPECT_EQ(workFile().gvBatchMode, 0);
}

TEST_F(PubViewingImportTest, AMissingTargetIsCreatedEmptyAndAStopKeepsTheRestTicked) {
    addCase(source(), {U("S"), 1}, U("K"), 1, viewing(11, U("L1")));
    addCase(source(), {U("S"), 2}, U("K"), 2, viewing(12, U("L2")));
    addCase(source(), {U("S"), 3}, U("K"), 3, viewing(13, U("L3")));
    const QString other = path("Data/0001/new/SI_T01.MDB");
    std::vector<ViewingRow> rows = ListViewingCases(source());
    for (ViewingRow &r : rows)
        r.ticked = true;
    // The new target is created without cases, so no row can match: nothing is copied and the
    // ticks remain. The empty hooks show that a caller may leave them out.
    ViewingRunResult result = CopyViewingInfo(source(), path("Data/0001/new"), other, rows, {});
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_EQ(result.copied, 0);
    EXPECT_EQ(ticks(rows), (QStringList{U("1"), U("1"), U("1")}));

    for (int n = 1; n <= 3; ++n)
        addCase(target(), {U("T"), double(n)}, U("K"), n);
    int asked = 0;
    PubRunHooks hooks;
    // The question comes ahead of each row. Saying yes at the second call leaves one finished
    // copy, and the rows after it keep both their ticks and their untouched targets.
    hooks.checkAbort = [&] { return ++asked == 2; }; // 中止 confirmed before the second row
    result = CopyViewingInfo(source(), WorkFolderPath(), target(), rows, hooks);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.copied, 1);
    EXPECT_EQ(ticks(rows), (QStringList{U("0"), U("1"), U("1")}));
    EXPECT_TRUE(viewingOf({U("T"), 1}).startsWith(U("評価員11|")));
    EXPECT_TRUE(viewingOf({U("T"), 2}).startsWith(U("|||")));
    EXPECT_EQ(workFile().gvBatchMode, 0);
    // After a stop the card keeps the case copied last.
    EXPECT_EQ(transactionCardSession().card.text(U("ImT_T01_1"), 58), U("L1"));
    EXPECT_EQ(transactionCardSession().current.kanri1, U("T"));
}

// A target that is found but cannot be loaded is counted in failed, unlike a row without a target.
// The run does not end there, and the row keeps its tick.
TEST_F(PubViewingImportTest, ATargetTheCardCannotLoadIsNotWrittenAndKeepsItsTick) {
    addCase(source(), {U("S"), 1}, U("K"), 1, viewing(11, U("L1")));
    addCase(source(), {U("S"), 2}, U("K"), 2, viewing(12, U("L2")));
    addCase(target(), {U("T"), 1}, U("K"), 1, {}, U("一番"));
    // K-2's target is found by its case number but its key (a text where the number belongs) loads no case.
    ASSERT_TRUE(WithOpenDatabase(target(), [&](Database &db) {
        db.Execute(U("INSERT INTO 取引宅地１ (管理１, 管理２, 事例番号) VALUES ('T', 'x', 'K')"));
        db.Execute(U("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES ('T', 'x', 1, 4, 2)"));
    }));
    std::vector<ViewingRow> rows = ListViewingCases(source());
    ASSERT_EQ(rows.size(), 2u);
    for (ViewingRow &r : rows)
        r.ticked = true;
    const ViewingRunResult result = CopyViewingInfo(source(), WorkFolderPath(), target(), rows, {});
    EXPECT_EQ(result.copied, 1);
    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(ticks(rows), (QStringList{U("0"), U("1")}));
    EXPECT_TRUE(viewingOf({U("T"), 1}).startsWith(U("評価員11|")));
    // Nothing written under the key the target gave: the first case is not copied there.
    EXPECT_EQ(viewingOf({U("T"), 0}), U("<none>"));
}

// A source that cannot be read is no source without the case: the target is not saved as copied with its own
// viewing information, the row keeps its tick and counts as not saved.
TEST_F(PubViewingImportTest, ASourceThatCannotBeReadCopiesNothingAndKeepsTheTick) {
    addCase(source(), {U("S"), 1}, U("K"), 1, viewing(11, U("L1")));
    addCase(target(), {U("T"), 1}, U("K"), 1, {}, U("一番"));
    // The list is read while the source is still intact. The file is damaged afterwards, so the
    // failure happens during the copy and not during the listing.
    std::vector<ViewingRow> rows = ListViewingCases(source());
    ASSERT_EQ(rows.size(), 1u);
    rows[0].ticked = true;
    ASSERT_TRUE(WriteNoiseFile(source()));
    CardBuffer card;
    // The function itself throws, and CopyViewingInfo turns this into a failed row. Returning
    // false instead would mean "no such case".
    EXPECT_THROW(SAVE_SI_T01_ETSURAN(source(), {U("S"), 1}, card), DbError);
    const ViewingRunResult result = CopyViewingInfo(source(), WorkFolderPath(), target(), rows, {});
    EXPECT_EQ(result.copied, 0);
    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(ticks(rows), QStringList{U("1")});
}

// An unknown key, an empty key and a missing source file all return false and leave the card
// alone. The text 元 put there beforehand shows whether anything was overwritten.
TEST_F(PubViewingImportTest, SaveCopiesNothingForAnUnknownSourceCase) {
    addCase(source(), {U("S"), 1}, U("K"), 1, viewing(11, U("L1")));
    CardBuffer card;
    card.setText(U("ImT_T01_1"), 58, U("元"));
    EXPECT_FALSE(SAVE_SI_T01_ETSURAN(source(), {U("S"), 9}, card));
    EXPECT_FALSE(SAVE_SI_T01_ETSURAN(source(), {}, card));
    EXPECT_FALSE(SAVE_SI_T01_ETSURAN(path("Data/0009/SI_T01.MDB"), {U("S"), 1}, card));
    EXPECT_EQ(card.text(U("ImT_T01_1"), 58), U("元"));
    ASSERT_TRUE(SAVE_SI_T01_ETSURAN(source(), {U("S"), 1}, card));
    EXPECT_EQ(card.text(U("ImT_T01_1"), 58), U("L1"));
    // The viewer number 11 is shown with five digits, while the era code goes to the code store of
    // the card as the number 2018.
    EXPECT_EQ(card.text(U("lblHyokainCD"), 0), U("00011"));
    EXPECT_EQ(card.code(57, 1), 2018);
}

// Adopted cases are those that registered lots refer to in their approach data. The adopted T/1
// has the case number K-1, which leads back to the source rows with that number.
TEST_F(PubViewingImportTest, AdoptedCasesTickTheirRowOnce) {
    addLot(1);
    addLot(2);
    addCase(target(), {U("T"), 1}, U("K"), 1);
    addCase(target(), {U("T"), 2}, U("K"), 2);
    // T/1 is adopted by two lots, T/2 by a lot outside the register.
    addApproach("SI_05.MDB", 1, {{"管理1", U("T")}, {"番号1", 1}});
    addApproach("SI_05.MDB", 2, {{"管理3", U("T")}, {"番号3", 1}});
    addApproach("SI_05.MDB", 3, {{"管理1", U("T")}, {"番号1", 2}});
    addCase(source(), {U("S"), 1}, U("K"), 1, viewing(11, U("L1")));
    addCase(source(), {U("S"), 2}, U("K"), 2, viewing(12, U("L2")));
    // A second source case with the number K-1. Of the two only the first row is ticked, and the
    // returned count is 1.
    addCase(source(), {U("S"), 3}, U("K"), 1, viewing(13, U("L3")));
    std::vector<ViewingRow> rows = ListViewingCases(source());
    // The row ticked beforehand is not an adopted one. It has to be cleared, because the function
    // replaces the selection instead of adding to it.
    rows[1].ticked = true;
    EXPECT_EQ(TickAdoptedViewingRows(rows, WorkFolderPath(), target()), 1);
    EXPECT_EQ(ticks(rows), (QStringList{U("1"), U("0"), U("0")}));
    // Without the approach database no case counts as adopted, so the result is 0 and the earlier
    // tick is cleared as well.
    QFile::remove(work(U("SI_05.MDB")));
    EXPECT_EQ(TickAdoptedViewingRows(rows, WorkFolderPath(), target()), 0);
    EXPECT_EQ(ticks(rows), (QStringList{U("0"), U("0"), U("0")}));
}

// The wizard on the same folders: work files 1 (open) and 2 in the catalogue.
class PubViewingWizardTest : public PubViewingImportTest {
protected:
    // Database is closed after the catalogue has been created, before the file is opened again to
    // fill it.
    void SetUp() override {
        PubViewingImportTest::SetUp();
        Database db;
        CreateDb_SI_FILE(U("si_file"), path("Data/SI_FILE.MDB"), db);
        db.Close();
        WithOpenDatabase(path("Data/SI_FILE.MDB"), [](Database &c) {
            c.Execute(U("INSERT INTO 主テーブル (行番号, 和暦, 年, タイトル) VALUES (1, '令和', 8, '開いている')"));
            c.Execute(U("INSERT INTO 主テーブル (行番号, 和暦, 年, タイトル) VALUES (2, '令和', 7, '前年')"));
            // Neither a row 0 nor a row without title and year is offered.
            c.Execute(U("INSERT INTO 主テーブル (行番号, 和暦, 年, タイトル) VALUES (0, '令和', 6, 'ゼロ')"));
            c.Execute(U("INSERT INTO 主テーブル (行番号, 和暦, 年, タイトル) VALUES (3, '令和', 0, '')"));
            c.Execute(U("INSERT INTO 主テーブル (行番号, 和暦, 年, タイトル) VALUES (4, '', 0, '題のみ')"));
        });
        // The viewers 12, 11 and 13 do not follow the key order, so the wizard lists S-2, S-1,
        // S-3. Row 1 is therefore K-2, the number for which the target holds no case; tests that
        // address rows by number depend on this.
        addCase(source(), {U("S"), 1}, U("K"), 1, viewing(12, U("L1")));
        addCase(source(), {U("S"), 2}, U("K"), 2, viewing(11, U("L2")));
        addCase(source(), {U("S"), 3}, U("K"), 3, viewing(13, U("L3")));
        addCase(target(), {U("T"), 1}, U("K"), 1);
        addCase(target(), {U("T"), 3}, U("K"), 3);
    }
    // Rows count from 1, as row 0 holds the column headings.
    static QStringList column(SI_WizEturan &w, int col) {
        QStringList out;
        for (int r = 1; r <= w.list().MaxRows(); ++r)
            out << w.list().GetText(col, r);
        return out;
    }
    // Opened for transaction cases on step 2 with the list of the work file at `index` of the chooser.
    void listFile(SI_WizEturan &w, int index) {
        // The handler is called directly after the index has been set, so the choice is processed
        // before the step is changed. Index 1 is the open work file, index 2 the source file 0002.
        w.Open(U("取引宅地"));
        w.show();
        w.Combo1_1->setCurrentIndex(index);
        w.Combo1_Click();
        w.CmdNext->click();
        ASSERT_EQ(w.currentStep(), 1);
    }
};

TEST_F(PubViewingWizardTest, OpensOnTheWorkFilesAndListsTheSourceCases) {
    SI_WizEturan w;
    w.Open(U("取引宅地"));
    w.show();
    EXPECT_EQ(w.lblTitle->text(), U("取引（宅地）閲覧情報取込ウィザード"));
    EXPECT_EQ(w.windowTitle(), U("閲覧情報取込ウィザード　 Step 1/3"));
    // While the wizard is open the work file is in batch mode; the mode is given back after a run
    // or when the form is cancelled.
    EXPECT_EQ(workFile().gvBatchMode, 1);
    QStringList files;
    for (int i = 0; i < w.Combo1_1->count(); ++i)
        files << w.Combo1_1->itemText(i);
    // The first entry is a prompt and no file. Entry 4 has a title but no year, so it appears
    // without the year bracket, and the rejected catalogue rows leave no gap.
    EXPECT_EQ(files, (QStringList{U("（ファイルを選択してください）"), U("0001 開いている［令和8年］"),
                                  U("0002 前年［令和7年］"), U("0004 題のみ")}));
    MsgBoxResponder answers;
    answers.answer(vbOK, U("読込元が指定されていないか、正しくありません。"));
    // With the prompt still chosen, the next step is refused by a message and the wizard stays
    // where it is.
    w.CmdNext->click();
    EXPECT_EQ(w.currentStep(), 0);
    EXPECT_TRUE(answers.allAnswered());

    w.Combo1_1->setCurrentIndex(2);
    w.Combo1_Click();
    EXPECT_EQ(w.lblFullPath->text(), source());
    w.CmdNext->click();
    ASSERT_EQ(w.currentStep(), 1);
    // The chosen work file's folder was brought up to date before it was read.
    EXPECT_FALSE(ReadIniSectionByKey(QStringLiteral("UpgradeWalk"), path("Data/0002/Vovov.ini")).isEmpty());
    EXPECT_EQ(w.windowTitle(), U("閲覧情報取込ウィザード　 Step 2/3"));
    EXPECT_EQ(w.list().GetText(4, 0), U("事例(スキーム)"));
    // The hidden columns 2 and 3 carry the source key of a row. They are needed for the copy,
    // although the user does not see them.
    EXPECT_TRUE(w.list().ColHidden(2));
    EXPECT_TRUE(w.list().ColHidden(3));
    EXPECT_EQ(column(w, 2), (QStringList{U("S"), U("S"), U("S")}));
    EXPECT_EQ(column(w, 6), (QStringList{U("11"), U("12"), U("13")}));
    EXPECT_EQ(column(w, 8), (QStringList{U("20240315"), U("20240315"), U("20240315")}));
    EXPECT_EQ(column(w, 1), (QStringList{U("0"), U("0"), U("0")}));

    // Another kind lists nothing.
    SI_WizEturan other;
    other.Open(U("賃貸"));
    EXPECT_EQ(other.lblTitle->text(), U("閲覧情報取込ウィザード"));
    other.Combo1_1->setCurrentIndex(2);
    other.Combo1_Click();
    EXPECT_TRUE(other.sourceDb().isEmpty());
}

// Follows the start button through its refusals and one complete run. Source and target being the
// same file sends the wizard back to step 1, while a missing selection leaves it on step 2.
TEST_F(PubViewingWizardTest, StartChecksAndCopiesTheTickedRows) {
    SI_WizEturan w;
    listFile(w, 1); // the open work file itself
    MsgBoxResponder answers;
    answers.answer(vbOK, U("コピー先とコピー元が同じです。"));
    w.CSCmdBtn1[0]->click();
    w.CmdOK->click();
    EXPECT_EQ(w.currentStep(), 0);
    EXPECT_TRUE(answers.allAnswered());

    SI_WizEturan v;
    listFile(v, 2);
    answers.answer(vbOK, U("事例が選択されていません。"));
    v.CmdOK->click();
    EXPECT_EQ(v.currentStep(), 1);
    // A click on 印 inverts; Shift ticks the unticked rows from the anchor down; an upward range ticks nothing.
    v.ListClick(1, 2, Qt::NoModifier);
    // Row 2 is the anchor of the click before, and row 1 lies above it, so this upward range
    // changes nothing.
    v.ListClick(1, 1, Qt::ShiftModifier);
    EXPECT_EQ(column(v, 1), (QStringList{U("0"), U("1"), U("0")}));
    // The range still starts at row 2. Had the Shift click on row 1 moved the anchor, row 1 would
    // be ticked here as well.
    v.ListClick(1, 3, Qt::ShiftModifier);
    EXPECT_EQ(column(v, 1), (QStringList{U("0"), U("1"), U("1")}));
    // Now all three rows are ticked, including K-2, for which there is no target.
    v.ListClick(1, 1, Qt::NoModifier);
    answers.answer(vbOK, U("完了しました。"));
    v.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    // K-2 has no target and keeps its tick.
    EXPECT_EQ(column(v, 1), (QStringList{U("1"), U("0"), U("0")}));
    EXPECT_TRUE(viewingOf({U("T"), 1}).startsWith(U("評価員12|令和|L1|")));
    EXPECT_TRUE(viewingOf({U("T"), 3}).startsWith(U("評価員13|令和|L3|")));
    EXPECT_EQ(workFile().gvBatchMode, 0);
    EXPECT_TRUE(v.ImText2_1->text().isEmpty());

    answers.answer(vbOK, U("該当事例はありません。"));
    // This button ticks the adopted cases. There are none here, and the leftover tick of row 1 is
    // cleared together with the message.
    v.CSCmdBtn1[2]->click();
    EXPECT_EQ(column(v, 1), (QStringList{U("0"), U("0"), U("0")}));
    EXPECT_TRUE(answers.allAnswered());
}

// Walks through the three steps and the buttons of the list: 0 ticks all rows, 2 ticks the adopted
// ones and 3 inverts the ticks.
TEST_F(PubViewingWizardTest, PageButtonsAdoptedCountAndAMissingCatalogue) {
    addLot(1);
    addApproach("SI_05.MDB", 1, {{"管理2", U("T")}, {"番号2", 3}});
    SI_WizEturan w;
    w.Open(U("取引宅地"));
    w.show();
    EXPECT_FALSE(w.CmdBack->isEnabled());
    EXPECT_TRUE(w.CmdNext->isEnabled());
    w.Combo1_1->setCurrentIndex(2);
    w.Combo1_Click();
    w.CmdNext->click();
    EXPECT_TRUE(w.CmdBack->isEnabled());
    EXPECT_TRUE(w.CmdNext->isEnabled());
    // The case adopted by lot 1 is K-3: its row, the third by viewer, is ticked.
    MsgBoxResponder answers;
    answers.answer(vbOK, U("1件の該当しました。"));
    // All rows are ticked first, so the single tick left afterwards shows that the adopted cases
    // replace the selection.
    w.CSCmdBtn1[0]->click();
    w.CSCmdBtn1[2]->click();
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(answers.calls().back().buttons & vbInformation, vbInformation);
    EXPECT_EQ(column(w, 1), (QStringList{U("0"), U("0"), U("1")}));
    w.CSCmdBtn1[3]->click();
    EXPECT_EQ(column(w, 1), (QStringList{U("1"), U("1"), U("0")}));
    w.CmdNext->click();
    EXPECT_EQ(w.currentStep(), 2);
    EXPECT_TRUE(w.CmdBack->isEnabled());
    EXPECT_FALSE(w.CmdNext->isEnabled());

    ASSERT_TRUE(QFile::remove(path("Data/SI_FILE.MDB")));
    // The answer has to be prepared before the form is constructed, because the constructor itself
    // reads the catalogue and shows the message. The chooser then holds just its prompt.
    answers.answer(vbOK, U("ファイルが見つかりません。\n[") + path("Data/SI_FILE.MDB") + U("]"));
    SI_WizEturan bare;
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(bare.Combo1_1->count(), 1);
}

// A target whose cases cannot be read is told, not reported as adopting no case.
TEST_F(PubViewingWizardTest, AnAdoptedCountOverAnUnreadableTargetIsTold) {
    addLot(1);
    addApproach("SI_05.MDB", 1, {{"管理2", U("T")}, {"番号2", 3}});
    // The file can still be opened but its case table is gone, so the error arises when the cases
    // are read and not on opening.
    WithOpenDatabase(target(), [](Database &db) { db.Execute(U("DROP TABLE 取引宅地１")); });
    SI_WizEturan w;
    listFile(w, 2);
    MsgBoxResponder answers;
    answers.answer(vbOK, QDir::toNativeSeparators(target()));
    w.CSCmdBtn1[2]->click();
    EXPECT_TRUE(answers.allAnswered());
    ASSERT_EQ(answers.calls().size(), 1u); // no "該当事例はありません。" after it
    EXPECT_EQ(column(w, 1), (QStringList{U("0"), U("0"), U("0")}));
}

// The form opens at its size centred on the screen, no input shows spin buttons, and the list is filled under the
// hourglass, which is gone afterwards.
TEST_F(PubViewingWizardTest, OpensCentredWithoutSpinButtonsAndFillsTheListUnderTheHourglass) {
    SI_WizEturan w;
    EXPECT_EQ(w.size(), QSize(745, 633));
    // The frame counts, not the bare window. A tolerance of 2 pixels absorbs rounding, as the
    // width of 745 has no exact middle pixel.
    const QPoint off = w.frameGeometry().center() - w.screen()->geometry().center();
    EXPECT_LE(off.manhattanLength(), 2) << off.x() << "," << off.y();
    // Its inputs are texts and lists today; a number input added later must show no spin buttons either.
    for (QAbstractSpinBox *box : w.findChildren<QAbstractSpinBox *>())
        EXPECT_EQ(box->buttonSymbols(), QAbstractSpinBox::NoButtons) << box->objectName().toStdString();
    std::vector<bool> waiting;
    // Connected before the list is filled, so the state of the hourglass is sampled at the moment
    // rows are inserted.
    QObject::connect(&w.list(), &QAbstractItemModel::rowsInserted, &w,
                     [&] { waiting.push_back(HourglassBeneath()); });
    listFile(w, 2);
    ASSERT_EQ(w.list().MaxRows(), 3);
    // Without this check the count below would also be 0 if no rows had been inserted at all.
    ASSERT_FALSE(waiting.empty());
    EXPECT_EQ(std::count(waiting.begin(), waiting.end(), false), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Sends real mouse events to the viewport, since a click consists of a press and a release and
// handling both would tick and untick the cell at once.
TEST_F(PubViewingWizardTest, AMouseClickOnTheTickCellTicksItOnce) {
    SI_WizEturan v;
    listFile(v, 2);
    QTableView *view = v.vaSpread1;
    auto send = [&](QEvent::Type type, int row, Qt::KeyboardModifiers mods) {
        // Grid rows and columns count from 1 but the model's from 0, so the tick column 1 is model
        // column 0.
        const QPoint at = view->visualRect(v.list().index(row - 1, 0)).center();
        // On a release the button is no longer among the pressed ones, so the state passed is
        // NoButton, as Qt reports it for a real click.
        QMouseEvent e(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, mods);
        QCoreApplication::sendEvent(view->viewport(), &e);
        QCoreApplication::processEvents();
    };
    auto click = [&](int row) {
        send(QEvent::MouseButtonPress, row, Qt::NoModifier);
        send(QEvent::MouseButtonRelease, row, Qt::NoModifier);
    };
    click(2);
    EXPECT_EQ(column(v, 1), (QStringList{U("0"), U("1"), U("0")}));
    click(2);
    EXPECT_EQ(column(v, 1), (QStringList{U("0"), U("0"), U("0")}));
    click(1);
    // Shift on the press ticks from the row clicked before down to this one; its release leaves the end ticked.
    v.ListClick(1, 3, Qt::ShiftModifier);
    // Only the release is sent, as the call above stands for the press. Were the release taken as
    // another click, row 3 would lose its tick again.
    send(QEvent::MouseButtonRelease, 3, Qt::ShiftModifier);
    EXPECT_EQ(column(v, 1), (QStringList{U("1"), U("1"), U("1")}));
}

TEST_F(PubViewingWizardTest, OpensByNameWithTheCallersKind) {
    // The form is created by its name below, which requires that it has been registered first.
    RegisterSI_WizEturan();
    auto *w = qobject_cast<SI_WizEturan *>(NewFormInstance(U("SI_WizEturan")));
    ASSERT_NE(w, nullptr);
    QString shown;
    bool modal = false;
    // Disp shows the form modally and does not return until it is closed. The timer fires inside
    // that loop, notes the title and the modality while they can be seen, and then cancels.
    QTimer::singleShot(0, w, [&] {
        shown = w->lblTitle->text();
        modal = w->isModal();
        w->CmdCancel->click();
    });
    EXPECT_TRUE(InvokeFormOperation(w, "Disp", {U("取引宅地")}));
    EXPECT_EQ(shown, U("取引（宅地）閲覧情報取込ウィザード"));
    EXPECT_TRUE(modal);
    EXPECT_EQ(workFile().gvBatchMode, 0);
    // The guarded pointer turns null if the form has already been deleted, and deleting null does
    // nothing. The form is so released once in either case.
    const QPointer<SI_WizEturan> held(w);
    delete held.data();
}

TEST_F(PubViewingWizardTest, AStopAfterTheFirstRowKeepsTheOthersTicked) {
    // Gives K-2 a target as well, so that each of the three rows could be copied and a tick that
    // remains is due to the stop alone.
    addCase(target(), {U("T"), 2}, U("K"), 2);
    SI_WizEturan w;
    listFile(w, 2);
    w.CSCmdBtn1[0]->click();
    // 中止 pressed once the first row has been copied.
    QObject::connect(w.CSMeter1, &QProgressBar::valueChanged, &w, [&](int v) {
        if (v == 1)
            w.cmdBreak->click();
    });
    MsgBoxResponder answers;
    answers.answer(vbYes, U("処理を中止します。よろしいですか？"));
    answers.answer(vbOK, U("処理を中止しました。"));
    w.CmdOK->click();
    EXPECT_TRUE(answers.allAnswered());
    // Column 5 shows the second part of the case number in list order: the copied first row is
    // K-2, not K-1.
    EXPECT_EQ(column(w, 5), (QStringList{U("2"), U("1"), U("3")}));
    EXPECT_EQ(column(w, 1), (QStringList{U("0"), U("1"), U("1")}));
    EXPECT_TRUE(viewingOf({U("T"), 2}).startsWith(U("評価員11|")));
    EXPECT_TRUE(viewingOf({U("T"), 1}).startsWith(U("|||")));
    EXPECT_TRUE(w.ImText2_1->text().isEmpty());
    EXPECT_EQ(workFile().gvBatchMode, 0);
    // The start button has to be visible again after a stop, so that the remaining ticked rows can
    // be run later.
    EXPECT_TRUE(w.CmdOK->isVisibleTo(&w));
}

} // namespace
} // namespace doza::test
