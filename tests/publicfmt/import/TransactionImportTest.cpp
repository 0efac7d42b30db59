/*
 * Runs the import of staged transaction records into a case database and checks what is left
 * afterwards. The fixture builds a staged record file and a list of ticked rows pointing into it,
 * JIREI_T01 writes those rows, and the tests read the database, the hook calls and the source file
 * back. Row builders, the overwrite question and, in places, the message box handler are swapped
 * for scripted ones held outside the fixture, so whatever is replaced is put back. A recurring
 * check is whether the source file is trashed or kept, which depends on the kind of run and on
 * whether it went through completely. The last test covers two helper functions without a
 * database.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <limits>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "exchange/PubFmt2027.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "publicfmt/import/ImportServices.h"
#include "publicfmt/import/TransactionImport.h"
#include "shell/AppContext.h"
#include "shell/OverwriteQuestion.h"
#include "storage/TransactionCaseDb.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

// The same column key is used to write the staged records and to read them back in the builders,
// so a location found in the database shows which record a row was matched with.
const QString kLocation = U("[所在及び地番][所在地]");

// Builders standing in for the real ones: the location into 所在地番, one correction field, a value row, a
// viewing value row and a code row; `badCorrection` names a correction field the table does not have.
T01RowFillers testFillers(bool badCorrection = false) {
    T01RowFillers f;
    f.header = [](ClsPubFmt2027 &rec, const T01ImportOptions &, T01CaseRows &rows) {
        rows.header[U("所在地番")] = rec.COLDATA(kLocation).toString();
        // Differs from the 旧評価員 that addCase stores, so a test can tell whether a viewing text was
        // overwritten or left alone.
        rows.header[U("閲覧評価員")] = U("新評価員");
    };
    f.values = [badCorrection](const ClsPubFmt2027 &, const T01ImportOptions &, T01CaseRows &rows) {
        // With the flag set, the write of the correction row fails, which gives the tests an error
        // in the middle of a case.
        rows.correction[badCorrection ? U("無い項目") : U("建付スラッシュ")] = 1;
        rows.values[{1, 8}] = 150.5;
        // addCase stores 3 under the same page and number, so reading back 3 or 9 tells whether
        // this viewing value was kept or replaced.
        rows.values[{1, 47}] = 9;
    };
    f.codes = [](const ClsPubFmt2027 &, const T01ImportOptions &, T01CaseRows &rows) { rows.codes[{1, 56}] = 77; };
    return f;
}

// Fixture holding one run and the scripted answers. A test first adds existing cases if it needs
// them, then calls makeRun, then adjusts `run`, and last calls JIREI_T01. The order matters
// because makeRun replaces `run` as a whole, hooks and options included.
class PubT01ImportTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path("data");
        folders().giJireiStoreMode = 3;
        workFile().glFileNo = 1;
        QDir().mkpath(path("data/0001"));
        QDir().mkpath(path("TMP"));
        // The builders and the question are replaced beyond the life of one test, so the earlier
        // ones are kept here and put back in TearDown.
        m_previousFillers = SetT01RowFillers(testFillers());
        m_previousQuestion = SetOverwriteQuestion([this] {
            questions << appContext().gszMsg1Text;
            // Answers are used up from the front. With none left the answer is 3, which stops the
            // run, so a question a test did not expect cannot overwrite a case unnoticed.
            return answers.empty() ? 3 : answers.takeFirst();
        });
    }
    void TearDown() override {
        // The installed question captures this fixture, so it must be replaced before the fixture
        // is destroyed.
        SetOverwriteQuestion(m_previousQuestion);
        SetT01RowFillers(m_previousFillers);
        TestEnv::TearDown();
    }
    QString dbPath() const { return path("data/0001/SI_T01.MDB"); }

    // A downloaded file of layout-0 records (one location each) and the run over all of them, ticked, keyed
    // A / 1, 2, ...
    // `more` sets further columns of every record.
    void makeRun(const QStringList &locations, int kind = 0, const std::function<void(ClsPubFmt2027 &)> &more = {}) {
        ClsPubFmt2027 rec;
        // The ASSERT macros return from the enclosing function, which is why this helper has to
        // return void.
        ASSERT_TRUE(rec.InitClass(0, 3));
        ASSERT_TRUE(rec.FileWriteOpenText(path("TMP/rec.txt"), true));
        for (const QString &loc : locations) {
            // One record object is reused for the whole file; clearing it keeps columns set for
            // one location out of the next record.
            rec.ClearData();
            rec.SetCOLDATA(kLocation, loc);
            if (more)
                more(rec);
            ASSERT_EQ(rec.FileWrite_JireiH23(true), 0);
        }
        rec.FileCloseText();
        // The source is a separate file from the staged text that gets read. The tests look only
        // at whether it stays in place or goes to the trash, so its content is arbitrary.
        writeFile("dl/13101KOTEI_2026.ptf", "archive");
        run = PubImportRun{};
        run.stagedFilePath = path("TMP/rec.txt");
        run.currentSourceFile = path("dl/13101KOTEI_2026.ptf");
        run.kindOption = kind;
        // Record numbers and second keys both start at 1 while list indexes start at 0: the second
        // location becomes row 1, record 2, key A / 2.
        for (int i = 0; i < locations.size(); ++i)
            run.rows.push_back({true, i + 1, QString(), 0, U("A"), double(i + 1)});
        run.hooks.untick = [this](int r) { unticked.push_back(r); };
    }
    // Stores an existing case directly, without the import. It gets one header row and two value
    // rows: number 4 holds `no`, the numeric half of the collection number whose text half is
    // `caseNo`, and number 47 holds the viewing value 3.
    void addCase(const QString &k1, double k2, const QString &location, const QString &caseNo = {}, double no = 0) {
        Database db;
        // The database is created on the first call only, so several cases can be added to the
        // same file.
        if (!FileExists(dbPath()))
            Create_TorihikiDB(U("SI_T01"), dbPath(), db);
        ASSERT_TRUE(DB_Open(db, dbPath()));
        db.Execute(U("INSERT INTO 取引宅地１ (管理１, 管理２, 所在地番, 閲覧評価員, 事例番号) VALUES (?, ?, ?, ?, ?)"),
                   {k1, k2, location, U("旧評価員"), caseNo});
        db.Execute(U("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, 1, 4, ?)"),
                   {k1, k2, no});
        db.Execute(U("INSERT INTO 取引宅地２ (管理１, 管理２, 頁番号, 値番号, 値) VALUES (?, ?, 1, 47, 3)"), {k1, k2});
        DB_Close(db);
    }
    // One value of the first row of a query (empty when none).
    QVariant one(const QString &sql, const QVariantList &params = {}) {
        Database db;
        EXPECT_TRUE(DB_OpenReadOnly(db, dbPath()));
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        const QVariant v = rs.IsEOF() ? QVariant() : rs.Value(0);
        rs.Close();
        DB_Close(db);
        return v;
    }
    QString location(const QString &k1, double k2) {
        return one(U("SELECT 所在地番 FROM 取引宅地１ WHERE 管理１ = ? AND 管理２ = ?"), {k1, k2}).toString();
    }
    int count(const QString &table) { return one(U("SELECT COUNT(*) FROM ") + table).toInt(); }
    // Trashing moves the file away from its path, so its presence there is enough to tell the two
    // outcomes apart.
    bool sourceKept() const { return QFile::exists(run.currentSourceFile); }

    PubImportRun run;
    // List indexes of the rows the import reported as written, in the order of the calls.
    std::vector<int> unticked;
    // Scripted replies to the overwrite question: 0 overwrites this case, 1 leaves it, 2
    // overwrites it and the following ones without asking again, 3 stops the run.
    QList<int> answers;
    QStringList questions;

private:
    T01RowFillers m_previousFillers;
    OverwriteQuestion m_previousQuestion;
};

} // namespace

TEST_F(PubT01ImportTest, CompleteRunWritesNewCasesAndTrashesTheSource) {
    makeRun({U("東町一丁目"), U("西町二丁目")});
    MsgBoxResponder boxes;
    std::vector<std::pair<int, int>> meter;
    QStringList status;
    // The hooks are set after makeRun, which would otherwise discard them.
    run.hooks.progress = [&](int done, int total) { meter.push_back({done, total}); };
    run.hooks.status = [&](const QString &s) { status << s; };
    EXPECT_EQ(JIREI_T01(path("data/0001"), U("SI_T01.MDB"), run), 2);
    EXPECT_EQ(location(U("A"), 1), U("東町一丁目"));
    EXPECT_EQ(location(U("A"), 2), U("西町二丁目"));
    EXPECT_EQ(unticked, (std::vector<int>{0, 1}));
    // The meter is reported once at zero before the first row and then after each row, so two rows
    // give three calls.
    EXPECT_EQ(meter, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_TRUE(status.contains(U(" 2ただいま、取引事例（宅地）A－2読込中・・")));
    EXPECT_TRUE(questions.isEmpty());
    // A new case: the empty texts of its header and its correction row, the key on every row.
    EXPECT_EQ(one(U("SELECT 住居表示 FROM 取引宅地１ WHERE 管理２ = 1")), QVariant(QString()));
    EXPECT_EQ(one(U("SELECT 見込地標準その他内容１２ FROM 取引宅地補正 WHERE 管理２ = 2")), QVariant(QString()));
    EXPECT_EQ(one(U("SELECT 建付スラッシュ FROM 取引宅地補正 WHERE 管理２ = 2")).toInt(), 1);
    EXPECT_EQ(one(U("SELECT 値 FROM 取引宅地３ WHERE 管理２ = 2 AND 頁番号 = 1 AND 値番号 = 56")).toDouble(), 77);
    // Two cases with two value rows each, numbers 8 and 47: a run of kind 0 writes the viewing
    // value too.
    EXPECT_EQ(count(U("取引宅地２")), 4);
    EXPECT_FALSE(sourceKept());
    EXPECT_EQ(trashedNames(), QStringList{U("13101KOTEI_2026.ptf")});
}

TEST_F(PubT01ImportTest, OverwriteAnswers) {
    struct Case {
        const char *name;
        QList<int> answers;
        int questions;
        // Indexed by second key minus 1. For "yes then stop" the first case is replaced, the
        // second question ends the run and the third is never asked, hence two questions and
        // {true, false, false}.
        std::vector<bool> overwritten;
        bool stopBox;
        // Declining does not make a run incomplete: "no each" writes nothing and still trashes the
        // source, while a stop keeps it.
        bool trashed;
    };
    const Case cases[] = {
        {"yes each", {0, 0, 0}, 3, {true, true, true}, false, true},
        {"no each", {1, 1, 1}, 3, {false, false, false}, false, true},
        {"all", {2}, 1, {true, true, true}, false, true},
        {"yes then stop", {0, 3}, 2, {true, false, false}, true, false},
        {"stop first", {3}, 1, {false, false, false}, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each round from an empty database; otherwise addCase would insert the same three
        // keys again.
        QFile::remove(dbPath());
        unticked.clear();
        questions.clear();
        for (int k = 1; k <= 3; ++k)
            addCase(U("A"), k, U("旧"));
        makeRun({U("新1"), U("新2"), U("新3")});
        answers = c.answers;
        MsgBoxResponder boxes;
        if (c.stopBox)
            boxes.answer(vbOK, U("処理を中止しました。"));
        JIREI_T01(path("data/0001"), U("SI_T01.MDB"), run);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(questions.size(), c.questions);
        EXPECT_EQ(questions.value(0), U("A－1の事例は既に存在しています。上書きしても良いですか？"));
        std::vector<int> expectUnticked;
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(location(U("A"), k), c.overwritten[size_t(k - 1)] ? U("新%1").arg(k) : U("旧")) << k;
            // A declined case keeps its tick, as does one the stopped run did not reach.
            if (c.overwritten[size_t(k - 1)])
                expectUnticked.push_back(k - 1);
        }
        EXPECT_EQ(unticked, expectUnticked);
        EXPECT_EQ(run.stopped, c.stopBox);
        EXPECT_EQ(sourceKept(), !c.trashed);
    }
}

TEST_F(PubT01ImportTest, KeyOfZeroIsAskedWithoutDigits) {
    addCase(U("B"), 0, U("旧"));
    makeRun({U("新")});
    run.rows[0].key1 = U("B");
    // A second key of 0 is a valid key that finds the stored case, but it is left out of the
    // question, so the text reads B－ with nothing after the dash.
    run.rows[0].key2 = 0;
    answers = {0};
    JIREI_T01(path("data/0001"), U("SI_T01.MDB"), run);
    EXPECT_EQ(questions, QStringList{U("B－の事例は既に存在しています。上書きしても良いですか？")});
    EXPECT_EQ(location(U("B"), 0), U("新"));
}

TEST_F(PubT01ImportTest, UpdateImportOverwritesSilentlyAndKeepsViewingItems) {
    addCase(U("A"), 1, U("旧"));
    // Kind 12 is the update import: existing cases are replaced without a question, and the
    // viewing items keep their stored content.
    makeRun({U("新1"), U("新2")}, 12);
    EXPECT_EQ(JIREI_T01(path("data/0001"), U("SI_T01.MDB"), run), 2);
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(location(U("A"), 1), U("新1"));
    const QString viewer = U("SELECT 閲覧評価員 FROM 取引宅地１ WHERE 管理２ = ?");
    EXPECT_EQ(one(viewer, {1.0}).toString(), U("旧評価員"));
    EXPECT_EQ(one(U("SELECT 値 FROM 取引宅地２ WHERE 管理２ = 1 AND 値番号 = 47")).toDouble(), 3);
    EXPECT_EQ(one(U("SELECT 値 FROM 取引宅地２ WHERE 管理２ = 1 AND 値番号 = 8")).toDouble(), 150.5);
    // The builder supplies code row 56, but for an existing case the update import does not write
    // it.
    EXPECT_TRUE(one(U("SELECT 値 FROM 取引宅地３ WHERE 管理２ = 1 AND 値番号 = 56")).isNull());
    // A new case of an update import gets the viewing texts empty.
    EXPECT_EQ(one(viewer, {2.0}), QVariant(QString()));
    // Only a run of downloaded files (kind ①) sends its source to the trash.
    EXPECT_TRUE(sourceKept());
}

TEST_F(PubT01ImportTest, CollectionNumberFindsTheCaseItIsSavedUnder) {
    // The case is stored under T9 / 17 but carries collection number A'12 / 345. The apostrophe
    // checks that the lookup copes with a quote character inside the text.
    addCase(U("T9"), 17, U("旧"), U("A'12"), 345);
    makeRun({U("新1"), U("新2")}, 12);
    run.rows[0].collect1 = U("A'12");
    run.rows[0].collect2 = 345;
    // No stored case has this number, so the new case is saved under the collection number itself,
    // B-1 / 7, and not under the row's key A / 2.
    run.rows[1].collect1 = U("B-1");
    run.rows[1].collect2 = 7;
    EXPECT_EQ(JIREI_T01(path("data/0001"), U("SI_T01.MDB"), run), 2);
    EXPECT_EQ(location(U("T9"), 17), U("新1"));
    EXPECT_EQ(location(U("B-1"), 7), U("新2"));
    // One case updated and one added; a third header would mean that a row had also been saved
    // under its own A key.
    EXPECT_EQ(count(U("取引宅地１")), 2);

    Database db;
    ASSERT_TRUE(DB_Open(db, dbPath()));
    QString k1 = U("row");
    double k2 = 5;
    // Without a collection number the lookup returns false and leaves both key arguments as they
    // came in, so the row's own key stays in force.
    EXPECT_FALSE(GET_TO_01_LOADNAME(db, QString(), 0, k1, k2));
    EXPECT_EQ(k1, U("row"));
    EXPECT_EQ(k2, 5);
    DB_Close(db);
}

TEST_F(PubT01ImportTest, FailedWriteLeavesNoPartOfTheCase) {
    SetT01RowFillers(testFillers(true));
    addCase(U("A"), 1, U("旧"));
    makeRun({U("新1"), U("新2")});
    // One answer is enough although the first case is tried twice, because the retry does not ask
    // again. A second question would get 3 and stop the run before the second case could raise its
    // box.
    answers = {0};
    MsgBoxResponder boxes;
    // Retried once, then given up; the second case fails the same way.
    boxes.answer(vbOK, U("が発生しました。 継続しますか？"))
        .answer(vbCancel, U("継続しますか？"))
        .answer(vbCancel, U("継続しますか？"));
    EXPECT_EQ(JIREI_T01(path("data/0001"), U("SI_T01.MDB"), run), 0);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls()[0].title, U("複写エラー"));
    // The existing case keeps what it held, the new one has no row anywhere.
    EXPECT_EQ(location(U("A"), 1), U("旧"));
    EXPECT_TRUE(one(U("SELECT 管理１ FROM 取引宅地１ WHERE 管理２ = 2")).isNull());
    // These are the two value rows from addCase. Whatever was removed or written before the
    // failing correction row has been undone.
    EXPECT_EQ(count(U("取引宅地２")), 2);
    EXPECT_EQ(count(U("取引宅地補正")), 0);
    EXPECT_EQ(count(U("取引宅地３")), 0);
    EXPECT_TRUE(unticked.empty());
    EXPECT_TRUE(sourceKept());
}

TEST_F(PubT01ImportTest, AValueItsFieldRefusesIsSkippedAndTheCaseStillWritten) {
    // Texts longer than their fields (最寄り駅 20, その他特記事項２項目２ and ３ 72 characters).
    SetT01RowFillers({});
    addCase(U("A"), 1, U("旧"));
    {
        Database db;
        ASSERT_TRUE(DB_Open(db, dbPath()));
        db.Execute(U("UPDATE 取引宅地１ SET 最寄り駅 = '旧駅', その他特記事項２項目２ = '旧g' WHERE 管理２ = 1"));
        DB_Close(db);
    }
    makeRun({U("新1"), U("新2")}, 12, [](ClsPubFmt2027 &rec) {
        rec.SetCOLDATA(U("[交通接近情報][最寄駅駅名]"), QString(30, QChar(0x99C5)));
        rec.SetCOLDATA(U("[特記事項][特記事項g]"), QString(200, u'g'));
        rec.SetCOLDATA(U("[特記事項][特記事項h]"), QString(200, u'h'));
        // This text fits its field and must arrive, which shows that refusing its neighbours does
        // not drop the rest of the header row.
        rec.SetCOLDATA(U("[特記事項][特記事項f]"), U("特記"));
    });
    int boxes = 0; // a refused field is not told
    const MsgBoxHandler old = SetMsgBoxHandler([&](const MsgBoxCall &) { return ++boxes, int(vbCancel); });
    EXPECT_EQ(JIREI_T01(path("data/0001"), U("SI_T01.MDB"), run), 2);
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(unticked, (std::vector<int>{0, 1}));
    const QString header = U("SELECT 所在地番, 特記事項, 最寄り駅, その他特記事項２項目２, その他特記事項２項目３ FROM "
                             "取引宅地１ WHERE 管理１ = 'A' AND 管理２ = ?");
    // The refused fields keep what they held: the old texts of the existing case, nothing in the new one.
    const QVariantList expected[] = {{U("新1"), U("特記"), U("旧駅"), U("旧g"), QVariant()},
                                     {U("新2"), U("特記"), QVariant(), QVariant(), QVariant()}};
    for (int k = 1; k <= 2; ++k) {
        Database db;
        ASSERT_TRUE(DB_OpenReadOnly(db, dbPath()));
        Recordset rs = db.OpenRecordset(header, RecordsetType::Snapshot, {double(k)});
        ASSERT_FALSE(rs.IsEOF()) << k;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(rs.Value(i).toString(), expected[k - 1][i].toString()) << k << " " << i;
        rs.Close();
        DB_Close(db);
        // The refused header texts do not keep the correction and code tables from being written
        // for either case.
        EXPECT_EQ(one(U("SELECT COUNT(*) FROM 取引宅地補正 WHERE 管理２ = ?"), {double(k)}).toInt(), 1) << k;
        EXPECT_GT(one(U("SELECT COUNT(*) FROM 取引宅地３ WHERE 管理２ = ?"), {double(k)}).toInt(), 0) << k;
    }

    // A text for a number field and a number past its field's range are skipped alike.
    T01RowFillers f = testFillers();
    f.header = [](ClsPubFmt2027 &rec, const T01ImportOptions &, T01CaseRows &rows) {
        rows.header[U("所在地番")] = rec.COLDATA(kLocation).toString();
        rows.header[U("規模区分")] = U("大");
    };
    f.values = [](const ClsPubFmt2027 &, const T01ImportOptions &, T01CaseRows &rows) {
        // Three ways of not fitting: a number beyond the field's range, infinity, and above it a
        // text for a number field. The entries next to them, 標準条件１ and value 9, are valid and must
        // be stored.
        rows.correction[U("建付スラッシュ")] = 1e9;
        rows.correction[U("標準条件１")] = U("条件");
        rows.values[{1, 8}] = std::numeric_limits<double>::infinity();
        rows.values[{1, 9}] = 12;
    };
    SetT01RowFillers(f);
    const QString slash = U("SELECT 建付スラッシュ FROM 取引宅地補正 WHERE 管理２ = 1");
    const QString size = U("SELECT 規模区分 FROM 取引宅地１ WHERE 管理２ = 1");
    const QString value = U("SELECT 値 FROM 取引宅地２ WHERE 管理２ = 1 AND 頁番号 = 1 AND 値番号 = ?");
    // Read before the second run, since the first one with the real builders may have filled these
    // fields. The check is that they do not change, whatever they hold.
    const QVariant slashBefore = one(slash), sizeBefore = one(size), valueBefore = one(value, {8.0});
    makeRun({U("次1")}, 12);
    EXPECT_EQ(JIREI_T01(path("data/0001"), U("SI_T01.MDB"), run), 1);
    SetMsgBoxHandler(old);
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(location(U("A"), 1), U("次1"));
    EXPECT_EQ(one(size), sizeBefore);
    EXPECT_EQ(one(U("SELECT 標準条件１ FROM 取引宅地補正 WHERE 管理２ = 1")).toString(), U("条件"));
    EXPECT_EQ(one(slash), slashBefore);
    EXPECT_EQ(one(value, {8.0}), valueBefore);
    EXPECT_EQ(one(value, {9.0}).toDouble(), 12);
}

TEST_F(PubT01ImportTest, AListOfPartOfTheFileKeepsTheSource) {
    makeRun({U("新1"), U("新2"), U("新3")});
    run.rows.pop_back(); // the listing stopped before the last record
    // Both listed rows are written and the run is not stopped, but the third record was never
    // offered, so trashing the source would lose it.
    run.listingComplete = false;
    EXPECT_EQ(JIREI_T01(path("data/0001"), U("SI_T01.MDB"), run), 2);
    EXPECT_FALSE(run.stopped);
    EXPECT_TRUE(sourceKept());
    EXPECT_TRUE(trashedNames().isEmpty());
}

TEST_F(PubT01ImportTest, ADatabaseThatCannotBeMadeIsReportedAsSuch) {
    makeRun({U("新1")});
    // The file exists, so the import tries to open it instead of creating a database, and that
    // fails. openFailed lets the caller tell this 0 from a run that simply wrote nothing.
    writeFile("data/0001/SI_T01.MDB", "not a database");
    int told = 0;
    const MsgBoxHandler old = SetMsgBoxHandler([&](const MsgBoxCall &) { return ++told, int(vbOK); });
    EXPECT_EQ(JIREI_T01(path("data/0001"), U("SI_T01.MDB"), run), 0);
    SetMsgBoxHandler(old);
    EXPECT_GE(told, 1); // the error itself
    EXPECT_TRUE(run.openFailed);
    EXPECT_TRUE(sourceKept());
    // A run on a sound database clears the flag.
    QFile::remove(dbPath());
    // The same `run` is used again without makeRun, so it is the import itself that resets
    // openFailed.
    EXPECT_EQ(JIREI_T01(path("data/0001"), U("SI_T01.MDB"), run), 1);
    EXPECT_FALSE(run.openFailed);
}

TEST_F(PubT01ImportTest, AStagedFileThatCannotBeOpenedStopsTheRun) {
    // Gone before the run, or before it is read again from its start for a row out of reading order.
    for (const bool reopen : {false, true}) {
        SCOPED_TRACE(reopen);
        QFile::remove(dbPath());
        makeRun({U("新1"), U("新2")});
        if (reopen)
            std::swap(run.rows[0], run.rows[1]);
        else
            QFile::remove(run.stagedFilePath);
        run.showRow = [&](int r) {
            // Removes the file just as row 1 is announced, after row 0 has been read and before
            // the reopening.
            if (r == 1)
                QFile::remove(run.stagedFilePath);
        };
        MsgBoxResponder boxes;
        // OK tries the opening again and Cancel ends the run, so two boxes come up before it
        // stops.
        boxes.answer(vbOK, U("継続しますか？")).answer(vbCancel, U("継続しますか？"));
        EXPECT_EQ(JIREI_T01(path("data/0001"), U("SI_T01.MDB"), run), reopen ? 1 : 0);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_TRUE(run.stopped);
        // The count is readable even when no record was, because the database is created before
        // the staged file is opened.
        EXPECT_EQ(count(U("取引宅地１")), reopen ? 1 : 0);
        EXPECT_TRUE(sourceKept());
    }
}

TEST_F(PubT01ImportTest, StopKeepsTheSource) {
    makeRun({U("新1"), U("新2"), U("新3")});
    int asked = 0;
    // The first poll lets row 0 through and the second ends the run, so one case is written and
    // stays in the database.
    run.hooks.checkAbort = [&] { return ++asked == 2; };
    EXPECT_EQ(JIREI_T01(path("data/0001"), U("SI_T01.MDB"), run), 1);
    EXPECT_TRUE(run.stopped);
    EXPECT_EQ(count(U("取引宅地１")), 1);
    EXPECT_TRUE(sourceKept());
}

TEST_F(PubT01ImportTest, UnreadableRecordAsksWhetherToGoOn) {
    for (const bool goOn : {true, false}) {
        SCOPED_TRACE(goOn);
        QFile::remove(dbPath());
        unticked.clear();
        makeRun({U("新1"), U("新2"), U("新3")});
        // The second record lost its fields since the file was listed.
        QFile f(run.stagedFilePath);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = f.readAll().split('\n');
        f.close();
        // Splitting at the line feed leaves the carriage return on each line, so the replacement
        // has to bring its own.
        lines[1] = "\"short\",1\r";
        writeFile("TMP/rec.txt", lines.join('\n'));
        MsgBoxResponder boxes;
        boxes.answer(goOn ? vbYes : vbNo, U("『A-2』\n\nは取り込めません。\nこのまま処理を継続しますか？\n"));
        EXPECT_EQ(JIREI_T01(path("data/0001"), U("SI_T01.MDB"), run), goOn ? 2 : 1);
        EXPECT_EQ(boxes.calls()[0].buttons, vbYesNo | vbCritical);
        // Going on skips just the damaged record: row 2 still meets record 3 and not the one after
        // the gap. Its neighbour, row 1, keeps its tick.
        EXPECT_EQ(location(U("A"), 3), goOn ? U("新3") : QString());
        EXPECT_EQ(unticked, goOn ? (std::vector<int>{0, 2}) : (std::vector<int>{0}));
        // The question leaves the run incomplete only when it ends it.
        EXPECT_EQ(sourceKept(), !goOn);
    }
}

TEST_F(PubT01ImportTest, FileShorterThanTheListEndsTheImport) {
    makeRun({U("新1"), U("新2")});
    // The list names a third record in a file of two. The two cases already written stay, and
    // running out of records counts as an incomplete run, so the source is kept.
    run.rows.push_back({true, 3, QString(), 0, U("A"), 3});
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("一部データが不正です。処理は終了します。"));
    EXPECT_EQ(JIREI_T01(path("data/0001"), U("SI_T01.MDB"), run), 2);
    EXPECT_TRUE(sourceKept());
}

TEST_F(PubT01ImportTest, EachRowMeetsItsOwnRecord) {
    makeRun({U("新1"), U("新2"), U("新3"), U("新4")});
    // The listing left out the second record (a line of another layout); the last row is unticked.
    QFile f(run.stagedFilePath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = f.readAll().split('\n');
    f.close();
    lines[1] = "\"other\",1\r";
    writeFile("TMP/rec.txt", lines.join('\n'));
    // Rows carry record numbers 1, 3 and 4. The import moves on to the number a row names, so the
    // foreign second line is passed over but still counted; pairing rows and lines by position
    // would give A / 3 the wrong record.
    run.rows = {
        {true, 1, QString(), 0, U("A"), 1}, {true, 3, QString(), 0, U("A"), 3}, {false, 4, QString(), 0, U("A"), 4}};
    EXPECT_EQ(JIREI_T01(path("data/0001"), U("SI_T01.MDB"), run), 2);
    EXPECT_EQ(location(U("A"), 1), U("新1"));
    EXPECT_EQ(location(U("A"), 3), U("新3"));
    EXPECT_EQ(location(U("A"), 4), QString());
    // These are list indexes, not record numbers: index 1 is the row for record 3.
    EXPECT_EQ(unticked, (std::vector<int>{0, 1}));
}

TEST_F(PubT01ImportTest, PriceLevelFromTheRoutePrice) {
    T01RowFillers f = testFillers();
    f.values = [](const ClsPubFmt2027 &, const T01ImportOptions &, T01CaseRows &rows) {
        // Relies on the header builder running before the values builder, since `prospective` is
        // set there and read here to choose page 5 or page 4.
        const int page = rows.prospective ? 5 : 4;
        rows.values[{page, 17}] = 200;
        rows.values[{page, 18}] = 1.5;
        rows.correctedPrice = 601;
    };
    f.header = [](ClsPubFmt2027 &rec, const T01ImportOptions &, T01CaseRows &rows) {
        rows.prospective = rec.COLDATA(kLocation).toString() == U("見込");
    };
    SetT01RowFillers(f);
    makeRun({U("普通"), U("見込")});
    // With this option the import derives rows 20 to 22 on the page the case uses. Row 21 is row
    // 17 times row 18, 200 * 1.5 = 300, and row 22 is the corrected price divided by it.
    run.options.priceLevelFromRoute = true;
    EXPECT_EQ(JIREI_T01(path("data/0001"), U("SI_T01.MDB"), run), 2);
    const QString v = U("SELECT 値 FROM 取引宅地２ WHERE 管理２ = ? AND 頁番号 = ? AND 値番号 = ?");
    for (const auto &[k2, page] : {std::pair{1.0, 4.0}, std::pair{2.0, 5.0}}) {
        EXPECT_EQ(one(v, {k2, page, 20.0}).toDouble(), 100);
        EXPECT_EQ(one(v, {k2, page, 21.0}).toDouble(), 300);
        EXPECT_EQ(one(v, {k2, page, 22.0}).toDouble(), 2); // 601 / 300 = 2.0033 to two places
    }
    // The ordinary case has its results on page 4 and must leave page 5 without any.
    EXPECT_TRUE(one(v, {1.0, 5.0, 21.0}).isNull());
}

TEST_F(PubT01ImportTest, RealRowsOfARecord) {
    SetT01RowFillers({});
    makeRun({U("東町一丁目")});
    // Turns the kanji numeral before 丁目 into a digit, so 東町一丁目 is stored as 東町１丁目.
    run.options.chomeDigits = true;
    run.options.uniCodeFolder = path("CODE");
    run.options.masterFolder = path("MST");
    EXPECT_EQ(JIREI_T01(path("data/0001"), U("SI_T01.MDB"), run), 1);
    EXPECT_EQ(location(U("A"), 1), U("東町１丁目"));
    EXPECT_EQ(count(U("取引宅地補正")), 1);
    EXPECT_GT(count(U("取引宅地２")), 0);
    EXPECT_GT(count(U("取引宅地３")), 0);
}

TEST(PubImportServicesTest, FactorGroupsAndZeroPadding) {
    struct Youin {
        double code;
        const char *condition, *file;
    };
    // Codes are grouped by more than their leading digits: 1160 and 1161 belong to different
    // groups, and 1111 has one while 1110 has none. A code with a fraction, 2130.5, is still
    // resolved.
    const Youin youin[] = {{1160, "画地", "CODE_026_010104.MDB"},
                           {1161, "行政", "CODE_026_010107.MDB"},
                           {1111, "街路", "CODE_026_010101.MDB"},
                           {1110, "", ""},
                           {1211, "", ""},
                           {3210, "その他", "CODE_026_030105.MDB"},
                           {2130.5, "行政", "CODE_026_020102.MDB"},
                           {0, "", ""}};
    for (const Youin &y : youin) {
        const YouinCode c = CODE_YOUIN(y.code, U("/codes"));
        EXPECT_EQ(c.condition, U(y.condition)) << y.code;
        // A code without a group must give an empty path, not the bare folder.
        EXPECT_EQ(c.codeDbPath, *y.file ? U("/codes/") + U(y.file) : QString()) << y.code;
    }
    EXPECT_EQ(PadZeroRight(U("2026"), 4), U("2026"));
    // Zeros are added on the right up to the given width, so 202604 at width 8 becomes 20260400. A
    // text that already reaches or exceeds the width comes back unchanged and is never cut.
    EXPECT_EQ(PadZeroRight(U("202604"), 8), U("20260400"));
    EXPECT_EQ(PadZeroRight(QString(), 4), U("0000"));
    EXPECT_EQ(PadZeroRight(U("123456789"), 8), U("123456789"));
}
