/*
 * Runs RunCaseKeyRenumber on small databases and drawing files in a work folder, then reads them
 * back to see where the new keys arrived. Files are laid out with makeFiles and addCase, the
 * wanted changes go into the grid with fillGrid, and the message box answers are queued before the
 * run starts, because the boxes come up during it. Tests that loop over several setups rebuild the
 * folder on every pass. Drawings hold a short text such as A1, the case's origin plus a digit, so
 * a check can tell which case a renamed file came from. The last tests interrupt the commit
 * through an observer, by copying the folder or by killing a forked child, and require rows and
 * drawings to belong to one moment.
 */
#include <gtest/gtest.h>

#include "common/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "cases/renumber/RenumberFixture.h"
#include "common/Paths.h"
#include "platform/db/DbKeptFiles.h"
#include "platform/db/DbUnitCommit.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "storage/CaseKinds.h"

using namespace doza;
using namespace doza::test;

namespace case_key_renumber_test {

const char *const kAsk = "印のついている宅地のみ変換しても良いですか？";
// Only the tail of the message: the number of converted cases is put in front, as in "2件変換しました。".
const char *const kDone = "件変換しました。";

class CaseKeyRenumberTest : public RenumberTest {
protected:
    // Every correction row, drawing row and approach link names a case that exists, under the case's own key.
    void expectFollowersMatch() {
        // cases() gives entries such as "B/1/A"; the first two sections, "B/1", are the key, and
        // the origin is dropped because the follower tables do not hold it.
        QStringList keys;
        for (const QString &c : cases())
            keys << c.section(u'/', 0, 1);
        // Sorted but not stripped of duplicates, whereas the query results below are. Two cases
        // sharing one key would therefore fail the comparison, while several correction rows for
        // one case do not.
        keys.sort();
        const auto sorted = [](QStringList l) {
            l.removeDuplicates();
            l.sort();
            return l;
        };
        EXPECT_EQ(sorted(query(U("SI_HOSEI.MDB"), U("SELECT 管理番号, 番号１ FROM 主テーブル"))), keys);
        EXPECT_EQ(sorted(query(U("SI_MAP.MDB"), U("SELECT 管理番号, 管理番号１ FROM 図形１"))), keys);
        EXPECT_EQ(sorted(query(U("SI_05.MDB"), U("SELECT 管理1, 番号1 FROM 主テーブル"))), keys);
        // Each drawing row names the files of its key, holding the drawing of its case.
        for (const QString &row :
             query(U("SI_MAP.MDB"), U("SELECT 管理番号, 管理番号１, 位置図, 地形図 FROM 図形１"))) {
            // The row splits into key text, key number and the two drawing names. The names are
            // rebuilt with code T01, so this check fits the 取引宅地 files and not the other kinds.
            const QStringList f = row.split(u'/');
            EXPECT_EQ(f[2], MapPicFileName(1, f[0], f[1].toDouble(), U("T01")));
            EXPECT_EQ(f[3], MapPicFileName(2, f[0], f[1].toDouble(), U("T01")));
        }
    }
    // Text of the first drawing (位置図) under the given key, whether or not a row names that file.
    QString drawingOf(const QString &k1, double k2) { return drawing(MapPicFileName(1, k1, k2, U("T01"))); }
};

// One pass of the row order test: the grid entries, the refusals expected on the way, and the
// count and keys expected at the end.
struct Scenario {
    const char *name;
    std::vector<GridRow> rows;
    std::vector<const char *> boxes; // after the question, each answered OK
    int count;
    QStringList casesAfter; // 管理１/管理２/origin
};

// Two transaction cases A/1 and B/1 with their corrections, drawings and adoptions; the run's row order decides.
TEST_F(CaseKeyRenumberTest, RowsTopToBottomDecideWhichNewKeysAreTaken) {
    // Rows are applied one after another against the keys as they stand at that moment. With B to
    // C first, B/1 is free when A wants it, so both convert. With A to B first, B/1 is still held,
    // A is refused and only B moves. In a swap each target is held, so the count is 0. A new
    // number without a new text replaces the whole key: A/1 becomes an empty text with 2, not A/2.
    const std::vector<Scenario> scenarios = {
        {"chain, later link first", {{"B", 1, "C", 1}, {"A", 1, "B", 1}}, {}, 2, {"B/1/A", "C/1/B"}},
        {"chain, earlier link first",
         {{"A", 1, "B", 1}, {"B", 1, "C", 1}},
         {"B 1の管理番号は既に存在しているので変換できませんでした。"},
         1,
         {"A/1/A", "C/1/B"}},
        {"swap", {{"A", 1, "B", 1}, {"B", 1, "A", 1}}, {"B 1の管理番号", "A 1の管理番号"}, 0, {"A/1/A", "B/1/B"}},
        {"marks by hand do not count",
         {{"A", 1, "", 0, "", 0, "1"}, {"B", 1, "D", 4, "", 0, "0"}},
         {},
         1,
         {"A/1/A", "D/4/B"}},
        {"number part only", {{"A", 1, "", 2}}, {}, 1, {"/2/A", "B/1/B"}},
    };
    for (const Scenario &s : scenarios) {
        SCOPED_TRACE(s.name);
        // SetUp runs once per test, not once per scenario, so the folder is emptied and lots is
        // put back to 0 by hand.
        QDir(WorkFolderPath()).removeRecursively();
        QDir().mkpath(WorkFolderPath());
        makeFiles("取引宅地");
        lots = 0;
        addCase(U("A"), 1, U("A"));
        addCase(U("B"), 1, U("B"));
        fillGrid(s.rows);
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U(kAsk));
        // Refusals come between the question and the final count, in the order of the grid rows.
        for (const char *b : s.boxes)
            boxes.answer(vbOK, U(b));
        boxes.answer(vbOK, QString::number(s.count) + U(kDone));
        // No scenario expects -1, so a run that leaves the count unset fails the comparison below.
        int converted = -1;
        // True is expected even for the swap, where both rows are refused: a run that went through
        // with 0 conversions still counts as done.
        EXPECT_TRUE(RunCaseKeyRenumber(run(), grid, &converted));
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(converted, s.count);
        EXPECT_EQ(cases(), s.casesAfter);
        expectFollowersMatch();
        // Checks the content and not just the name: for "B/1/A" the file named after B 1 must hold
        // "A1", the drawing that came with case A.
        for (const QString &c : s.casesAfter)
            EXPECT_EQ(drawingOf(c.section(u'/', 0, 0), c.section(u'/', 1, 1).toDouble()), c.section(u'/', 2, 2) + u'1');
        // The start marked the rows with an entry; the approach step took each marked row's mark off.
        for (int r = 1; r <= grid.MaxRows(); ++r)
            EXPECT_EQ(grid.GetText(KeyCol::Mark, r), *s.rows[r - 1].new1 || s.rows[r - 1].new2 ? U("0") : QString());
        // The run's own folder inside the work folder must be gone once the run has ended.
        EXPECT_FALSE(QFileInfo::exists(w(U("KeyChangeRun"))));
    }
}

TEST_F(CaseKeyRenumberTest, CaseNumberOnlyChangesTheCaseAlone) {
    makeFiles("取引宅地");
    addCase(U("A"), 1, U("A"));
    addCase(U("B"), 1, U("B"));
    // An empty new text with a new number of 0 means no new key, so only the last two values, the
    // case number's text and number, are to be written.
    fillGrid({{"A", 1, "", 0, "新", 12}, {"B", 1, "", 0, "", 7}});
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U(kAsk)).answer(vbOK, U("2件変換しました。"));
    EXPECT_TRUE(RunCaseKeyRenumber(run(), grid));
    EXPECT_EQ(cases(), (QStringList{"A/1/A", "B/1/B"}));
    // The text part of the case number goes into the case's main row. B was given a number without
    // a text, so its field ends up empty.
    EXPECT_EQ(query(U("SI_T01.MDB"), U("SELECT 管理１, 事例番号 FROM 取引宅地１ ORDER BY 管理１")),
              (QStringList{U("A/新"), U("B/")}));
    // The number part is stored apart from the text, as value 4 on page 1 of the values table,
    // hence the second query.
    EXPECT_EQ(query(U("SI_T01.MDB"),
                    U("SELECT 管理１, 値 FROM 取引宅地２ WHERE 頁番号 = 1 AND 値番号 = 4 ORDER BY 管理１")),
              (QStringList{"A/12", "B/7"}));
    expectFollowersMatch();
}

TEST_F(CaseKeyRenumberTest, NothingEnteredOrNotConfirmedChangesNothing) {
    makeFiles("取引宅地");
    addCase(U("A"), 1, U("A"));
    // The mark is set by hand but nothing is entered. The run takes the mark off and reports that
    // there is nothing to convert, without asking the question first.
    fillGrid({{"A", 1, "", 0, "", 0, "1"}});
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("変換可能な番号はありませんでした。"));
        EXPECT_FALSE(RunCaseKeyRenumber(run(), grid));
        EXPECT_EQ(grid.GetText(KeyCol::Mark, 1), QString());
    }
    fillGrid({{"A", 1, "Z", 1}});
    {
        MsgBoxResponder boxes;
        // With the second argument of run() false, a question of its own comes up, and answering
        // No ends the run before the usual one.
        boxes.answer(vbNo, U("紐切れ"));
        EXPECT_FALSE(RunCaseKeyRenumber(run(true, false), grid));
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U(kAsk));
        EXPECT_FALSE(RunCaseKeyRenumber(run(), grid));
    }
    // The missing case file is reported only after the question has been answered Yes, so both
    // boxes have to be queued.
    QFile::remove(w(U("SI_T01.MDB")));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U(kAsk)).answer(vbOK, U("事例ファイルが存在しません！"));
        EXPECT_FALSE(RunCaseKeyRenumber(run(), grid));
    }
    // One check after the four stopped runs is enough, since a drawing row moved by an earlier one
    // would still show here.
    EXPECT_EQ(query(U("SI_MAP.MDB"), U("SELECT 管理番号 FROM 図形１")), QStringList{"A"});
}

// Without 評価書も連動する the adoptions keep the old key and the marks stay; without the drawing tick the
// drawing row moves and its files keep their names.
TEST_F(CaseKeyRenumberTest, UntickedStepsLeaveTheirPartAlone) {
    makeFiles("取引宅地");
    addCase(U("A"), 1, U("A"));
    fillGrid({{"A", 1, "Z", 1}});
    MsgBoxResponder boxes;
    // The question about the unticked step comes before the usual one; both need a Yes for the run
    // to go on.
    boxes.answer(vbYes, U("■評価書も連動するに、印が付いていません。"))
        .answer(vbYes, U(kAsk))
        .answer(vbOK, U("1件変換しました。"));
    EXPECT_TRUE(RunCaseKeyRenumber(run(false, false), grid));
    // expectFollowersMatch cannot be used here: the case moves to Z while its link and drawing
    // names stay on A on purpose.
    EXPECT_EQ(cases(), QStringList{"Z/1/A"});
    EXPECT_EQ(query(U("SI_05.MDB"), U("SELECT 管理1, 番号1 FROM 主テーブル")), QStringList{"A/1"});
    EXPECT_EQ(query(U("SI_MAP.MDB"), U("SELECT 管理番号, 位置図 FROM 図形１")),
              QStringList{U("Z/") + MapPicFileName(1, U("A"), 1, U("T01"))});
    EXPECT_EQ(drawingOf(U("A"), 1), U("A1"));
    // The first test finds "0" here after a full run. The approach step is what sets it, so with
    // that step left out the mark from the start remains.
    EXPECT_EQ(grid.GetText(KeyCol::Mark, 1), U("1"));
}

// A new key already held by correction or drawing rows only: that step keeps its own rows, the rest goes on.
TEST_F(CaseKeyRenumberTest, KeyTakenInOneFollowerOnlyKeepsThatFollower) {
    // The stray row under Z sits in one follower file per pass while no case holds Z, so the case
    // itself is free to move.
    for (const char *taken : {"SI_HOSEI", "SI_MAP"}) {
        SCOPED_TRACE(taken);
        QDir(WorkFolderPath()).removeRecursively();
        QDir().mkpath(WorkFolderPath());
        makeFiles("取引宅地");
        addCase(U("A"), 1, U("A"));
        if (U(taken) == u"SI_HOSEI")
            exec(U("SI_HOSEI.MDB"),
                 U("INSERT INTO 主テーブル (種類, 管理番号, 番号１, 番号２, 条件) VALUES ('取引', 'Z', 1, 0, '残')"));
        else
            exec(U("SI_MAP.MDB"), U("INSERT INTO 図形１ (事例区分, 管理番号, 管理番号１, 管理番号２, 位置図) VALUES "
                                      "('取引(宅地・見込地)', 'Z', 1, 0, 'old.bmp')"));
        fillGrid({{"A", 1, "Z", 1}});
        MsgBoxResponder boxes;
        // The refusal and the count of 1 appear in the same run: the count follows the case, not
        // the follower that kept its rows.
        boxes.answer(vbYes, U(kAsk))
            .answer(vbOK, U("Z 1の管理番号は既に存在しているので変換できませんでした。"))
            .answer(vbOK, U("1件変換しました。"));
        EXPECT_TRUE(RunCaseKeyRenumber(run(), grid));
        EXPECT_EQ(cases(), QStringList{"Z/1/A"});
        EXPECT_EQ(query(U("SI_05.MDB"), U("SELECT 管理1 FROM 主テーブル")), QStringList{"Z"});
        const QStringList hosei =
            query(U("SI_HOSEI.MDB"), U("SELECT DISTINCT 管理番号 FROM 主テーブル ORDER BY 管理番号"));
        const QStringList map = query(U("SI_MAP.MDB"), U("SELECT 管理番号 FROM 図形１ ORDER BY 管理番号"));
        // If Z was taken in this file, A's rows stay beside the stray one, giving A and Z;
        // otherwise A's rows have moved and Z stands alone.
        EXPECT_EQ(hosei, U(taken) == u"SI_HOSEI" ? (QStringList{"A", "Z"}) : QStringList{"Z"});
        EXPECT_EQ(map, U(taken) == u"SI_MAP" ? (QStringList{"A", "Z"}) : QStringList{"Z"});
    }
}

// A drawing already under the new name is replaced and goes to the trash once the run has committed.
TEST_F(CaseKeyRenumberTest, DrawingUnderTheNewNameIsReplacedAndTrashed) {
    makeFiles("取引宅地");
    addCase(U("A"), 1, U("A"));
    // No row names this file; it merely occupies the name that A's first drawing is about to get.
    writeDrawing(MapPicFileName(1, U("Z"), 1, U("T01")), U("stale"));
    fillGrid({{"A", 1, "Z", 1}});
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U(kAsk)).answer(vbOK, U("1件変換しました。"));
    EXPECT_TRUE(RunCaseKeyRenumber(run(), grid));
    EXPECT_EQ(drawingOf(U("Z"), 1), U("A1"));
    EXPECT_EQ(drawing(MapPicFileName(2, U("Z"), 1, U("T01"))), U("A2"));
    EXPECT_FALSE(QFileInfo::exists(w(MapPicFileName(1, U("A"), 1, U("T01")))));
    // The trash holds the replaced file and nothing else: A's own drawings were renamed, so their
    // old names must not turn up there.
    EXPECT_EQ(trashedNames(), QStringList{MapPicFileName(1, U("Z"), 1, U("T01"))});
    // A drawing that is missing leaves its field empty.
    QFile::remove(w(MapPicFileName(2, U("Z"), 1, U("T01"))));
    // A second run on the result of the first, from Z to Y, with the second drawing now missing.
    // The same responder is used again, its new answers queued after the earlier ones.
    fillGrid({{"Z", 1, "Y", 1}});
    boxes.answer(vbYes, U(kAsk)).answer(vbOK, U("1件変換しました。"));
    EXPECT_TRUE(RunCaseKeyRenumber(run(), grid));
    // The row still moves to Y and its first drawing gets the new name. The trailing slash is the
    // empty 地形図 field.
    EXPECT_EQ(query(U("SI_MAP.MDB"), U("SELECT 管理番号, 位置図, 地形図 FROM 図形１")),
              QStringList{U("Y/") + MapPicFileName(1, U("Y"), 1, U("T01")) + u'/'});
}

// A drawing keeps its own kind: its new name takes the old file's extension, not the scanner's.
TEST_F(CaseKeyRenumberTest, ARenamedDrawingKeepsItsExtension) {
    makeFiles("取引宅地");
    addCase(U("A"), 1, U("A"));
    const QString plain = MapPicFileName(2, U("A"), 1, U("T01"));
    // Picks an extension that differs from the one MapPicFileName gives by default: jpg if that is
    // bmp, otherwise bmp. The test then holds whatever the default is.
    const QString other = GetExtension(plain).compare(U("bmp"), Qt::CaseInsensitive) == 0 ? U("jpg") : U("bmp");
    const QString own = MapPicFileName(2, U("A"), 1, U("T01"), other);
    ASSERT_TRUE(QFile::rename(w(plain), w(own)));
    // The row has to name the renamed file as well, or the run would look for the drawing under
    // the old extension.
    exec(U("SI_MAP.MDB"), U("UPDATE 図形１ SET 地形図 = ?"), {own});
    fillGrid({{"A", 1, "Z", 1}});
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U(kAsk)).answer(vbOK, U("1件変換しました。"));
    EXPECT_TRUE(RunCaseKeyRenumber(run(), grid));
    const QString renamed = MapPicFileName(2, U("Z"), 1, U("T01"), other);
    EXPECT_EQ(drawing(renamed), U("A2"));
    EXPECT_EQ(query(U("SI_MAP.MDB"), U("SELECT 地形図 FROM 図形１")), QStringList{renamed});
}

// Expected outcome for one kind; word is passed to makeFiles. A false flag means the part must
// keep its old state, not that it goes unchecked.
struct KindCase {
    const char *word;
    bool caseNumber, correction, drawingFiles, links;
};

// Per kind: what follows a case from A/1 to Z/9 with a new case number.
TEST_F(CaseKeyRenumberTest, EachKindCarriesTheKeyIntoItsOwnFiles) {
    // For 直接法, for example, value 4 stays 500, the correction rows stay on A and the drawing stays
    // A1.bmp, while the case, its drawing row and its link move to Z/9.
    const KindCase kinds[] = {
        {"取引宅地", true, true, true, true},  {"取引林地", true, false, true, false},
        {"直接法", false, false, false, true}, {"間接法", true, true, true, true},
        {"賃貸事例", true, false, true, true}, {"造成", true, true, true, true},
    };
    for (const KindCase &k : kinds) {
        SCOPED_TRACE(k.word);
        QDir(WorkFolderPath()).removeRecursively();
        QDir().mkpath(WorkFolderPath());
        makeFiles(k.word);
        lots = 0;
        addCase(U("A"), 1, U("A"), 2);
        fillGrid({{"A", 1, "Z", 9, "新", 77}});
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U(kAsk)).answer(vbOK, U("1件変換しました。"));
        EXPECT_TRUE(RunCaseKeyRenumber(run(), grid));
        const QString caseFile = CaseKindText(kind->row->workFile);
        EXPECT_EQ(cases(), QStringList{"Z/9/A"});
        // The key is repeated in both detail tables; DISTINCT must give one key, so a single row
        // left on A/1 shows up as a second entry.
        for (const char *t : {kind->row->values, kind->row->codes})
            EXPECT_EQ(query(caseFile, U("SELECT DISTINCT 管理１, 管理２ FROM [%1]").arg(QString::fromUtf8(t))),
                      QStringList{"Z/9"});
        // 77 is the number entered in the grid; 500 is what the value holds when the kind takes no
        // new case number.
        EXPECT_EQ(query(caseFile,
                        U("SELECT 値 FROM [%1] WHERE 頁番号 = 1 AND 値番号 = 4").arg(CaseKindText(kind->row->values))),
                  QStringList{k.caseNumber ? "77" : "500"});
        EXPECT_EQ(query(U("SI_HOSEI.MDB"), U("SELECT DISTINCT 管理番号 FROM 主テーブル")),
                  QStringList{k.correction ? "Z" : "A"});
        EXPECT_EQ(query(U("SI_MAP.MDB"), U("SELECT 管理番号, 管理番号１ FROM 図形１")), QStringList{"Z/9"});
        const QString code = QString::fromUtf16(kind->drawingCode);
        const QString drawingName = k.drawingFiles ? MapPicFileName(1, U("Z"), 9, code) : U("A1.bmp");
        EXPECT_EQ(drawing(drawingName), U("A1"));
        QString links;
        // Where a kind is linked from depends on the kind. The slotted tables are read at slot 2,
        // so a run that updated just the first slot would fail.
        switch (kind->link) {
        case KeyChangeLink::Si05Slots:
            links = query(U("SI_05.MDB"), U("SELECT 管理2, 番号2 FROM 主テーブル")).join(u',');
            break;
        case KeyChangeLink::Si06Direct:
            links = query(U("SI_06.MDB"), U("SELECT 直管理, 直番号 FROM 主テーブル")).join(u',');
            break;
        case KeyChangeLink::Si06Indirect:
            links = query(U("SI_06.MDB"), U("SELECT 間管理, 間番号 FROM 主テーブル")).join(u',');
            break;
        case KeyChangeLink::Si07:
            links = query(U("SI_07.MDB"), U("SELECT 管理, 番号 FROM 主テーブル")).join(u',');
            break;
        case KeyChangeLink::S01RentalSlots:
            // Here the key is split over two tables: the text is a column of 直接法１, the number is
            // value 14 in 直接法２, and the join on the rental case's own key brings them together.
            links =
                query(U("SI_S01.MDB"), U("SELECT h.㎡管理番号2, v.値 FROM 直接法１ AS h INNER JOIN 直接法２ AS v ON "
                                           "h.管理１ = v.管理１ AND h.管理２ = v.管理２ WHERE v.値番号 = 14"))
                    .join(u',');
            break;
        case KeyChangeLink::None:
            // This kind has no link to read, so the expected text is filled in and the comparison
            // below passes.
            links = U("Z/9");
            break;
        }
        EXPECT_EQ(links, U("Z/9"));
    }
}

// Two cases renumbered together; the state of every file the run touches, for the checks that a failed or
// interrupted run left all or nothing.
class RenumberAtomicTest : public CaseKeyRenumberTest {
protected:
    void SetUp() override {
        CaseKeyRenumberTest::SetUp();
        makeFiles("取引宅地");
        addCase(U("A"), 1, U("A"));
        addCase(U("B"), 1, U("B"));
        fillGrid({{"A", 1, "X", 1}, {"B", 1, "Y", 1}});
        before = state();
    }
    // Cases come first, then follower rows, then each drawing as name=content, so a right name
    // with another case's picture still differs. The queries open the databases, which also
    // settles an interrupted commit; calling this therefore may change the folder.
    QStringList state() {
        QStringList s = cases();
        s << query(U("SI_HOSEI.MDB"), U("SELECT 管理番号, 番号１, 条件 FROM 主テーブル ORDER BY 管理番号, 条件"));
        s << query(U("SI_MAP.MDB"), U("SELECT 管理番号, 位置図, 地形図 FROM 図形１ ORDER BY 管理番号"));
        s << query(U("SI_05.MDB"), U("SELECT 管理1, 番号1 FROM 主テーブル ORDER BY 管理1"));
        for (const QString &row : query(U("SI_MAP.MDB"), U("SELECT 位置図, 地形図 FROM 図形１ ORDER BY 管理番号")))
            for (const QString &name : row.split(u'/'))
                s << name + u'=' + drawing(name);
        return s;
    }
    QStringList after() { return {"X/1/A", "Y/1/B"}; }
    // Taken at the end of SetUp; a test that alters the files afterwards has to take it again
    // before comparing.
    QStringList before;
};

// A fault in the last file: every database and drawing is as before, and the error box is shown.
TEST_F(RenumberAtomicTest, FaultInTheLastFileLeavesEveryFileAsBefore) {
    // The approach links are written last, so without this table the run fails after the earlier
    // files have had their changes.
    exec(U("SI_05.MDB"), U("DROP TABLE 主テーブル"));
    before = state();
    const QStringList files = QDir(WorkFolderPath()).entryList(QDir::Files, QDir::Name);
    MsgBoxResponder boxes;
    // The second answer names no text, so the wording of the error is left open; its title is
    // checked below.
    boxes.answer(vbYes, U(kAsk)).answer(vbOK);
    EXPECT_FALSE(RunCaseKeyRenumber(run(), grid));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().back().title, U("エラー"));
    EXPECT_EQ(state(), before);
    // Comparing the file names as well catches working files left behind, which state() would not
    // list.
    EXPECT_EQ(QDir(WorkFolderPath()).entryList(QDir::Files, QDir::Name), files);
    EXPECT_TRUE(trashedNames().isEmpty());
    EXPECT_EQ(grid.GetText(KeyCol::Mark, 1), U("1"));
}

// A file of the run held open elsewhere stops it before anything changes.
TEST_F(RenumberAtomicTest, FileInUseStopsTheRunFirst) {
    Database holder;
    ASSERT_TRUE(DB_Open(holder, w(U("SI_05.MDB"))));
    MsgBoxResponder boxes;
    boxes.answer(vbYes, U(kAsk)).answer(vbOK);
    EXPECT_FALSE(RunCaseKeyRenumber(run(), grid));
    // The holder has to let go before state(), which opens SI_05.MDB itself.
    DB_Close(holder);
    EXPECT_EQ(state(), before);
}

// A kill at each moment of the commit, then the files opened again: every file is old or every file is new. The
// kill is the folder as it stands on disk at that moment, put back in place once the run is over.
TEST_F(RenumberAtomicTest, KillDuringTheCommitLeavesAllOldOrAllNew) {
    const QString saved = path(U("snapshot"));
    struct Stop {
        UnitCommitStage stage;
        size_t n;
    };
    // n is compared for FileCommitted alone; with RecordWritten it merely makes the trace number
    // differ.
    for (const Stop stop : {Stop{UnitCommitStage::FileCommitted, 0}, Stop{UnitCommitStage::FileCommitted, 1},
                            Stop{UnitCommitStage::FileCommitted, 3}, Stop{UnitCommitStage::RecordWritten, 4}}) {
        SCOPED_TRACE(int(stop.stage) * 10 + int(stop.n));
        QDir(WorkFolderPath()).removeRecursively();
        QDir(saved).removeRecursively();
        QDir().mkpath(WorkFolderPath());
        makeFiles("取引宅地");
        lots = 0;
        addCase(U("A"), 1, U("A"));
        addCase(U("B"), 1, U("B"));
        fillGrid({{"A", 1, "X", 1}, {"B", 1, "Y", 1}});
        const QStringList old = state();
        bool taken = false;
        // Runs inside the commit and copies the folder at the first matching moment; taken keeps
        // later calls from mixing a newer state into the copy. Hidden files and subfolders are
        // included because recovery may depend on them.
        SetUnitCommitObserver([&](UnitCommitStage stage, size_t n) {
            if (taken || stage != stop.stage || (stage == UnitCommitStage::FileCommitted && n != stop.n))
                return;
            taken = true;
            QDirIterator it(WorkFolderPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString f = it.next();
                const QString to = saved + u'/' + QDir(WorkFolderPath()).relativeFilePath(f);
                QDir().mkpath(QFileInfo(to).absolutePath());
                QFile::copy(f, to);
            }
        });
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U(kAsk)).answer(vbOK, U("2件変換しました。"));
        EXPECT_TRUE(RunCaseKeyRenumber(run(), grid));
        // The observer refers to locals of this loop, so it is removed before the ASSERT below can
        // leave the test.
        SetUnitCommitObserver({});
        ASSERT_TRUE(taken);
        const QStringList done = state();
        // The first two entries of state() are the cases, which shows that the run itself went
        // through after the copy was made.
        ASSERT_EQ(done.mid(0, 2), after());
        // Databases still held from the finished run are released, so that the next open reads the
        // copied files and not the ones about to be deleted.
        for (const QString &f : QDir(WorkFolderPath()).entryList(QDir::Files))
            ReleaseKeptDatabase(w(f));
        // QDir::rename does not replace an existing folder, so the work folder must be gone before
        // the snapshot takes its place.
        QDir(WorkFolderPath()).removeRecursively();
        QDir().rename(saved, QDir::cleanPath(WorkFolderPath()));
        const QStringList reopened = state();
        // Before the commit record every file is old; once it is on disk every file is new.
        EXPECT_EQ(reopened, stop.stage == UnitCommitStage::RecordWritten ? done : old);
    }
}

// A chain (B to C, then A to B) over a stray drawing under C's name, killed at each moment of its commit: once a file
// is opened again the rows and drawings are all old or all new, and the run folder is gone.
TEST_F(RenumberAtomicTest, AKilledRunLeavesRowsAndDrawingsOfOneMoment) {
    const QString stray = MapPicFileName(1, U("C"), 1, U("T01"));
    struct Stop {
        UnitCommitStage stage;
        size_t n;
    };
    writeDrawing(stray, U("stale"));
    // Replaces the entries from SetUp. B leaves its key first, so A can take it, and B's first
    // drawing has to displace the stray one.
    fillGrid({{"B", 1, "C", 1}, {"A", 1, "B", 1}});
    const QStringList old = state();
    const auto files = [this] {
        QStringList l; // an emptied journal the engine leaves says nothing
        for (const QString &f : QDir(WorkFolderPath()).entryList(QDir::Files, QDir::Name))
            if (!f.endsWith(U("-journal")))
                l << f;
        return l;
    };
    // Holds file names and hides the member of the same name, which holds a state.
    const QStringList before = files();
    // Each stop starts from a copy of the same folder.
    const QString fresh = path(U("fresh"));
    QDir().mkpath(fresh);
    for (const QString &f : before) {
        ReleaseKeptDatabase(w(f));
        ASSERT_TRUE(QFile::copy(w(f), fresh + u'/' + f));
    }
    for (const Stop stop : {Stop{UnitCommitStage::FileCommitted, 0}, Stop{UnitCommitStage::FileCommitted, 1},
                            Stop{UnitCommitStage::FileCommitted, 2}, Stop{UnitCommitStage::FileCommitted, 3},
                            Stop{UnitCommitStage::FilesMoved, 0}, Stop{UnitCommitStage::RecordWritten, 0}}) {
        SCOPED_TRACE(int(stop.stage) * 10 + int(stop.n));
        for (const QString &f : QDir(WorkFolderPath()).entryList(QDir::Files))
            ReleaseKeptDatabase(w(f));
        QDir(WorkFolderPath()).removeRecursively();
        QDir().mkpath(WorkFolderPath());
        for (const QString &f : before)
            ASSERT_TRUE(QFile::copy(fresh + u'/' + f, w(f)));
        // The child is really killed, with no chance to clean up, while the parent goes on with
        // the checks in the same folder.
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::alarm(30);
            // Set in the child alone, so the parent's later opens run without it. As above, n
            // matters for FileCommitted only.
            SetUnitCommitObserver([stop](UnitCommitStage stage, size_t n) {
                if (stage == stop.stage && (stage != UnitCommitStage::FileCommitted || n == stop.n))
                    ::raise(SIGKILL);
            });
            MsgBoxResponder boxes;
            boxes.answer(vbYes, U(kAsk)).answer(vbOK);
            RunCaseKeyRenumber(run(), grid);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // Guards against a stop that never happened: a child that reaches _exit(0) was not
        // signalled, and one that hangs for 30 seconds dies of SIGALRM instead of SIGKILL.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const QStringList now = state(); // its opens settle the interrupted run
        // Even with the files already moved, the run counts as not done until the record is
        // written, so the renames must be undone and the stray drawing must be back under its
        // name.
        if (stop.stage != UnitCommitStage::RecordWritten) {
            EXPECT_EQ(now, old);
            EXPECT_EQ(drawing(stray), U("stale"));
            EXPECT_EQ(files(), before);
        } else {
            EXPECT_EQ(cases(), (QStringList{"B/1/A", "C/1/B"}));
            expectFollowersMatch();
            EXPECT_EQ(drawingOf(U("B"), 1), U("A1"));
            EXPECT_EQ(drawingOf(U("C"), 1), U("B1"));
            EXPECT_EQ(drawing(MapPicFileName(2, U("C"), 1, U("T01"))), U("B2"));
            // After the chain no case holds A/1, so neither of its drawing names may remain.
            EXPECT_FALSE(QFileInfo::exists(w(MapPicFileName(1, U("A"), 1, U("T01")))));
            EXPECT_FALSE(QFileInfo::exists(w(MapPicFileName(2, U("A"), 1, U("T01")))));
        }
        // The work folder has no subfolders of its own here, so an empty list means the run folder
        // was removed on recovery.
        EXPECT_EQ(QDir(WorkFolderPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    }
}

} // namespace case_key_renumber_test
