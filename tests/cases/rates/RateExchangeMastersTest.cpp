/*
 * Runs the export and import of rate master files between the live folder and another folder, with
 * every box answered from a script. Rows ticked in a grid decide which files are copied: a copied
 * row loses its tick, while one declined, absent or not copyable keeps it, so the ticks show what
 * is left to do. Both functions return the number of files copied, or -1 when the run was refused
 * or stopped. Answers have to be queued before the call, because the boxes appear while it runs.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "cases/calc/WorkFolderFixture.h"
#include "cases/rates/RateExchangeMasters.h"
#include "common/CaseDbLocation.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/AppContext.h"
#include "shell/OverwriteQuestion.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// The overwrite box answering from a queue, counting its questions.
class OverwriteAnswers {
public:
    explicit OverwriteAnswers(std::vector<int> answers) : m_answers(std::move(answers)) {
        // The handler holds this object's address, so the object must live as long as questions
        // can come. The destructor puts the previous handler back.
        m_previous = SetOverwriteQuestion([this] {
            // The wording is picked up from the application context at the moment of asking, which
            // is where the code under test has to have put it.
            texts.push_back(appContext().gszMsg1Text);
            if (m_answers.empty()) {
                ADD_FAILURE() << "unexpected overwrite question";
                // After the failure is recorded, 3 stops the run, so a loop over many files does
                // not go on asking.
                return 3;
            }
            const int a = m_answers.front();
            m_answers.erase(m_answers.begin());
            return a;
        });
    }
    ~OverwriteAnswers() { SetOverwriteQuestion(m_previous); }
    QStringList texts;

private:
    std::vector<int> m_answers;
    OverwriteQuestion m_previous;
};

class RateExchangeMastersTest : public test::WorkFolderTest {
protected:
    void SetUp() override {
        WorkFolderTest::SetUp();
        QDir().mkpath(path("Out"));
        // The live folder of the case, relative to the work folder; path() turns it into a full
        // path.
        live = "Data/0001/";
        areas.SetMaxCols(3);
        const char *const keys[] = {"13101甲", "13102乙", "13103丙"};
        areas.SetMaxRows(3);
        for (int r = 1; r <= 3; ++r) {
            areas.SetText(1, r, "1");
            areas.SetText(2, r, U(keys[r - 1]));
            // Each file gets its own content, so a test can tell which file arrived and whether an
            // old one was replaced.
            writeFile(live + "KAN_HENDO_" + U(keys[r - 1]) + ".ini", "live " + QByteArray::number(r));
        }
        source.list = &areas;
        // The key is read from the grid on every call, so a test can change a row's key after
        // SetUp and the export sees it.
        source.key = [this](int r) { return areas.GetText(2, r); };
        source.municipalityName = [](int r) { return U("区") + QString::number(r); };
    }
    QByteArray out(const char *key) const { return readFile("Out/KAN_HENDO_" + U(key) + ".ini"); }
    bool ticked(const GridModel &g, int r) const { return g.GetText(1, r) == "1"; }

    QString live;
    GridModel areas;
    RateAreaSource source;
};

TEST_F(RateExchangeMastersTest, ExportAsksPerExistingFileAndCountsTheFilesWrittenAndPassedOver) {
    // One target exists beforehand, so of the three ticked rows only the second leads to a
    // question.
    writeFile("Out/KAN_HENDO_13102乙.ini", "old");
    {
        // The answers are the button numbers: 0 yes, 1 no, 2 overwrite all, 3 stop.
        OverwriteAnswers box({1}); // いいえ
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("に複写しても良いですか？"))
            .answer(vbOK, U("2件のデータを複写しました！\r\n\r\n1件は上書きしなかったか元のファイルが無いため、複写して"
                            "いません。"));
        // Rows 1 and 3 are written and count as 2; the declined row goes into the second figure of
        // the message.
        EXPECT_EQ(ExportRateMasters(source, path("Out")), 2);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(box.texts, QStringList{U("[区2]は既に存在します。上書きしてもよろしいですか？")});
    }
    EXPECT_EQ(out("13101甲"), "live 1");
    EXPECT_EQ(out("13102乙"), "old");
    EXPECT_FALSE(ticked(areas, 1));
    EXPECT_TRUE(ticked(areas, 2)); // the declined row keeps its tick
    EXPECT_FALSE(ticked(areas, 3));

    // Nothing ticked any more after a complete run.
    for (int r = 1; r <= 3; ++r)
        areas.SetText(1, r, "0");
    MsgBoxResponder boxes;
    // The confirmation still comes first, and the lack of ticks is told after it. The export
    // returns 0 here, whereas the import returns -1 when nothing is ticked.
    boxes.answer(vbOK).answer(vbOK, U("地域リストの対象行に印をつけてください！"));
    EXPECT_EQ(ExportRateMasters(source, path("Out")), 0);
}

TEST_F(RateExchangeMastersTest, OverwriteAllHoldsForOneRunAndStopEndsIt) {
    for (const char *k : {"13101甲", "13102乙", "13103丙"})
        writeFile("Out/KAN_HENDO_" + U(k) + ".ini", "old");
    {
        OverwriteAnswers box({2}); // すべて上書き on the first
        MsgBoxResponder boxes;
        boxes.answer(vbOK).answer(vbOK, U("3件のデータを複写しました！"));
        EXPECT_EQ(ExportRateMasters(source, path("Out")), 3);
        // Three files stand in the way but one question is asked, since the first answer covers
        // the rest of the run.
        EXPECT_EQ(box.texts.size(), 1);
    }
    EXPECT_EQ(out("13103丙"), "live 3");
    for (int r = 1; r <= 3; ++r)
        areas.SetText(1, r, "1");
    writeFile(live + "KAN_HENDO_13101甲.ini", "newer");
    {
        OverwriteAnswers box({0, 3}); // the next run asks again: はい, then 中止
        MsgBoxResponder boxes;
        boxes.answer(vbOK).answer(vbOK, U("処理を中止しました。"));
        // A stopped run returns -1 even though one file was already copied, so -1 does not mean
        // that nothing changed.
        EXPECT_EQ(ExportRateMasters(source, path("Out")), -1);
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(box.texts.size(), 2);
    }
    EXPECT_EQ(out("13101甲"), "newer"); // copied before the stop stays copied
    EXPECT_TRUE(ticked(areas, 2));
    EXPECT_TRUE(ticked(areas, 3));

    MsgBoxResponder boxes;
    // The target is looked at before the confirmation, so this is the first box to appear.
    boxes.answer(vbOK, U("複写先が存在しないか無効です！"));
    EXPECT_EQ(ExportRateMasters(source, path("Missing")), -1);
}

TEST_F(RateExchangeMastersTest, MissingSourcesAndUnsafeKeysAreSkipped) {
    areas.SetText(2, 1, "");                 // an empty key
    areas.SetText(2, 2, U("13102..\\..\\x")); // a key leading out of the folder
    QFile::remove(path(live + "KAN_HENDO_13103丙.ini"));
    MsgBoxResponder boxes;
    boxes.answer(vbOK).answer(vbOK,
                              U("0件のデータを複写しました！\r\n\r\n3件は上書きしなかったか元のファイルが無いため、"
                                "複写していません。"));
    // An empty key, a key with path parts and an absent source are treated alike: none is copied,
    // none ends the run, and together they make up the 3 in the message.
    EXPECT_EQ(ExportRateMasters(source, path("Out")), 0);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(QDir(path("Out")).isEmpty());
    EXPECT_TRUE(ticked(areas, 1) && ticked(areas, 2) && ticked(areas, 3));
}

TEST_F(RateExchangeMastersTest, ImportListsTheFolderSortedAndCopiesTheTickedFiles) {
    writeFile("Out/KAN_HENDO_13102乙.ini", "x2");
    writeFile("Out/KAN_HENDO_01101甲.ini", "x1");
    writeFile("Out/KAN_HENDO_13101.ini", "codes only");
    writeFile("Out/KAN_HENDO_AB.ini", "odd");
    writeFile("Out/other.ini", "not listed");
    GridModel list;
    SetupRateMasterList(list);
    ListRateMasters(list, path("Out"));
    ASSERT_EQ(list.MaxRows(), 4);
    // Columns 2 to 5 are cut from the file name by position, two characters and then three. For
    // AB.ini the three characters reach into the extension, which gives .in.
    const QStringList expected[] = {{"01", "101", "", U("甲")},
                                    {"13", "101", "", ""},
                                    {"13", "102", "", U("乙")},
                                    {"AB", ".in", "", ""}};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_FALSE(ticked(list, r));
        for (int c = 2; c <= 5; ++c)
            EXPECT_EQ(list.GetText(c, r), expected[r - 1][c - 2]) << r << "," << c;
    }

    {
        MsgBoxResponder boxes;
        // Without a tick the import gives this message at once, before any confirmation.
        boxes.answer(vbOK, U("復元したい行に印をつけてください！"));
        EXPECT_EQ(ImportRateMasters(list, path("Out")), -1);
    }
    for (int r = 1; r <= 4; ++r)
        list.SetText(1, r, "1");
    {
        // Of the four ticked rows 01101甲 and 13101 are new to the live folder and copied without a
        // question, 13102乙 is declined, and AB finds no file. That makes the 2 and 2 in the
        // message.
        OverwriteAnswers box({1}); // 13102乙 exists in the live folder: いいえ
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("復元します。よろしいですか？"))
            .answer(vbOK, U("2件のデータを復元しました！\r\n\r\n2件は上書きしなかったか元のファイルが無いため、復元して"
                            "いません。"));
        EXPECT_EQ(ImportRateMasters(list, path("Out")), 2);
        EXPECT_TRUE(boxes.allAnswered());
        // The import names the area from the list, 乙, where the export names the municipality.
        EXPECT_EQ(box.texts, QStringList{U("[乙]は既に存在します。上書きしてもよろしいですか？")});
    }
    EXPECT_EQ(readFile(live + "KAN_HENDO_01101甲.ini"), "x1");
    EXPECT_EQ(readFile(live + "KAN_HENDO_13101.ini"), "codes only");
    EXPECT_EQ(readFile(live + "KAN_HENDO_13102乙.ini"), "live 2");
    EXPECT_FALSE(ticked(list, 1));
    EXPECT_TRUE(ticked(list, 3));
    EXPECT_TRUE(ticked(list, 4)); // its rebuilt key names no file

    // The live folder itself is now the absent target; the import refuses before it asks for
    // confirmation.
    ASSERT_TRUE(QDir(path(live)).removeRecursively());
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("復元先が存在しないか無効です！"));
    EXPECT_EQ(ImportRateMasters(list, path("Out")), -1);
    EXPECT_TRUE(boxes.allAnswered());
}

// A folder of the file's name in the target would take the copy inside it, where nothing looks for it: that row
// is not copied, keeps its tick and is told apart, both ways.
TEST_F(RateExchangeMastersTest, AFolderOfTheFilesNameInTheTargetIsNoFileCopied) {
    const QString folder = path(U("Out/KAN_HENDO_13102乙.ini"));
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        MsgBoxResponder boxes;
        // No overwrite answer is set up, as a folder of that name is not taken for an existing
        // file to ask about. The row is told as not copyable, with other words than a declined
        // one.
        boxes.answer(vbOK).answer(vbOK, U("2件のデータを複写しました！\r\n\r\n1件は複写できなかったため、印を残して"
                                          "います。"));
        EXPECT_EQ(ExportRateMasters(source, path("Out")), 2);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_FALSE(ticked(areas, 1));
    EXPECT_TRUE(ticked(areas, 2));
    EXPECT_FALSE(ticked(areas, 3));

    // The file has to go first, because a folder cannot be created under a name that a file still
    // holds.
    ASSERT_TRUE(QFile::remove(path(live + U("KAN_HENDO_13101甲.ini"))));
    ASSERT_TRUE(QDir().mkpath(path(live + U("KAN_HENDO_13101甲.ini"))));
    GridModel list;
    SetupRateMasterList(list);
    ListRateMasters(list, path("Out"));
    // The export above left 13101甲 and 13103丙 in Out. The folder named after 13102乙 is not listed,
    // as the list takes in files alone.
    ASSERT_EQ(list.MaxRows(), 2);
    list.SetText(1, 1, "1"); // 13101甲, a folder in the live folder
    MsgBoxResponder boxes;
    boxes.answer(vbOK).answer(vbOK, U("0件のデータを復元しました！\r\n\r\n1件は復元できなかったため、印を残しています。"));
    EXPECT_EQ(ImportRateMasters(list, path("Out")), 0);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(QDir(path(live + U("KAN_HENDO_13101甲.ini"))).isEmpty());
    EXPECT_TRUE(ticked(list, 1));
}

} // namespace
