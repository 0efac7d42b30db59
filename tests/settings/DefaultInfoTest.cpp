/*
 * Runs the loading, editing and saving of the default prefecture, appraiser and subcommittee
 * against real database files in a test folder. Row 0 of a settings file holds the stored choice,
 * and master files in the same folder translate between codes and names. The prefecture has to be
 * loaded first, because its code decides which appraiser and subcommittee masters the next two
 * loads open. Loads put their results in the shared defaultInfo(), and the editor's Save updates
 * both that and the files, so the tests compare the two sides. Skipped reloads are detected by
 * counting database openings.
 */
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "settings/DefaultInfo.h"
#include "settings/MasterListSupport.h"
#include "storage/MasterDbs.h"
#include "storage/SentenceDbs.h"
#include "support/TestEnv.h"

using namespace doza;
using doza::test::ColumnValues;
using doza::test::InsertRows;

namespace {

// Fixture with the case master folder set to MST inside the test folder; its helpers write
// settings and master files there under the names the loads look for.
class DefaultInfoTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszCaseMasterPath = path("MST");
        // The folder must exist before a load: with the folder missing, the loads neither read nor
        // create anything.
        QDir().mkpath(path("MST"));
    }
    QString file(const QString &name) const { return path(QStringLiteral("MST/") + name); }

    // Creates the settings file of the given kind and stores its row 0. Tests that need a second
    // value for a kind remove the file first, because this helper always starts with creating it.
    void setting(int kind, double code, const QString &name = QString()) {
        const QString f = file(QStringLiteral("SET_00%1.MDB").arg(kind));
        Database db;
        Create_SettingDB(kind, f, db);
        // Kind 1 is stored as a code alone, so the name argument is dropped; kinds 2 and 3 store
        // the name beside the code.
        if (kind == 1)
            InsertRows(f, QStringLiteral("INSERT INTO 設定事項 (行番号, 内容) VALUES (0, ?)"), {{code}});
        else
            InsertRows(f, QStringLiteral("INSERT INTO 設定事項 (行番号, 内容, 名前) VALUES (0, ?, ?)"), {{code, name}});
    }
    // Row 0 of a settings file: 内容 and (kinds 2 and 3) 名前; nothing when it has no row 0.
    QVariantList settingRow(int kind) const {
        const QString f = file(QStringLiteral("SET_00%1.MDB").arg(kind));
        QVariantList row = ColumnValues(f, QStringLiteral("SELECT 内容 FROM 設定事項 WHERE 行番号 = 0"));
        // The name is asked for only when a code was found, so a file without row 0 gives an empty
        // list and a kind-2 row gives two values, such as {1234, 青木}.
        if (kind != 1 && !row.isEmpty())
            row << ColumnValues(f, QStringLiteral("SELECT 名前 FROM 設定事項 WHERE 行番号 = 0"));
        return row;
    }
    // A kind-1 master (行番号, コード, 内容).
    void codeMaster(const QString &name, const std::vector<QVariantList> &rows, int len = 40) {
        Database db;
        Create_MasterDB(1, len, file(name), db);
        InsertRows(file(name), QStringLiteral("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"), rows);
    }
    // A kind-2 master: people are stored by code and name without a row number, so a list's order
    // has to come from the code.
    void appraisers(const QString &name, const std::vector<QVariantList> &rows) {
        Database db;
        Create_MasterDB(2, 0, file(name), db);
        InsertRows(file(name), QStringLiteral("INSERT INTO マスタ (コード, 評価員) VALUES (?, ?)"), rows);
    }
};

// A load creates its missing settings file but puts no row in it, and the values in memory are
// then zero or empty.
TEST_F(DefaultInfoTest, AFreshFolderGetsEmptySettingsFiles) {
    Settings_Load001();
    Settings_Load002();
    Settings_Load003();
    for (int kind = 1; kind <= 3; ++kind) {
        const QString f = file(QStringLiteral("SET_00%1.MDB").arg(kind));
        // Checked before the query, since the helper expects to open an existing file.
        ASSERT_TRUE(QFile::exists(f)) << kind;
        EXPECT_EQ(ColumnValues(f, QStringLiteral("SELECT COUNT(*) FROM 設定事項")).value(0).toInt(), 0);
    }
    const DefaultInfoContext &info = defaultInfo();
    EXPECT_EQ(info.gaSetteiPrefCode[0], 0);
    EXPECT_EQ(info.gszSetteiPrefName, QString());
    EXPECT_EQ(info.gaSetteiAppraiserName[0], QString());
    EXPECT_EQ(info.gdSetteiAppraiserCode, 0);
    EXPECT_EQ(info.gaszSetteiName[0], QString());
    EXPECT_EQ(info.gdSetteiBunkakaiCode, 0);
}

TEST_F(DefaultInfoTest, ThePrefectureNameComesFromTheWholeRowNumbers) {
    // Row 0 is never reached; the code is compared rounded.
    codeMaster(QStringLiteral("MST_002.MDB"), {{0.0, 13.0, QStringLiteral("零行")},
                                               {1.0, 1.0, QStringLiteral("北海道")},
                                               {2.0, 2.0, QStringLiteral("青森県")},
                                               {5.0, 12.6, QStringLiteral("東京都")}});
    // Two rows fit code 13: row 0 directly and row 5, whose 12.6 rounds to 13. Getting 東京都 shows
    // that row 0 was passed over, and also that the gap at rows 3 and 4 does not end the search.
    setting(1, 13);
    Settings_Load001();
    EXPECT_EQ(defaultInfo().gaSetteiPrefCode[0], 13);
    EXPECT_EQ(defaultInfo().gszSetteiPrefName, QStringLiteral("東京都"));

    // A code that no row has leaves the name of the last load.
    QFile::remove(file(QStringLiteral("SET_001.MDB")));
    setting(1, 47);
    Settings_Load001();
    // Code and name can therefore belong to different prefectures after a load: 47 here stands
    // beside the name of 13.
    EXPECT_EQ(defaultInfo().gaSetteiPrefCode[0], 47);
    EXPECT_EQ(defaultInfo().gszSetteiPrefName, QStringLiteral("東京都"));
}

// Appraiser and subcommittee codes are looked up by the stored name in the master of the current
// prefecture.
TEST_F(DefaultInfoTest, CodesAreFoundByNameInThePrefecturesMasters) {
    // The file name ends in the prefecture code as two digits, so 13 gives MST_004_13 and 1 gives
    // MST_004_01. The apostrophe would break a lookup that pasted the name into quoted SQL text.
    appraisers(QStringLiteral("MST_004_13.MDB"), {{7.0, QStringLiteral("O'Brien")}, {9.0, QStringLiteral("青木")}});
    // The same name under another code tells which of the two masters was read: 7 means prefecture
    // 13, 3 means prefecture 1.
    appraisers(QStringLiteral("MST_004_01.MDB"), {{3.0, QStringLiteral("O'Brien")}});
    codeMaster(QStringLiteral("MST_005_13.MDB"), {{1.0, 4.0, QStringLiteral("第4分科会")}});
    setting(1, 13);
    setting(2, 555, QStringLiteral("O'Brien")); // the stored code is not read back
    setting(3, 1, QStringLiteral("第4分科会"));
    // This order matters: the first load sets the prefecture code that the other two use to choose
    // their masters.
    Settings_Load001();
    Settings_Load002();
    Settings_Load003();
    EXPECT_EQ(defaultInfo().gaSetteiAppraiserName[0], QStringLiteral("O'Brien"));
    EXPECT_EQ(defaultInfo().gdSetteiAppraiserCode, 7);
    EXPECT_EQ(defaultInfo().gaszSetteiName[0], QStringLiteral("第4分科会"));
    EXPECT_EQ(defaultInfo().gdSetteiBunkakaiCode, 4);

    // Prefecture 1 reads the "01" masters; prefecture 1 has no subcommittee master, so its code falls to 0
    // while the name stays.
    defaultInfo().gaSetteiPrefCode[0] = 1;
    // Settings_Load001 is not called here, because it would put the stored 13 back over the 1 set
    // in memory.
    Settings_Load002();
    Settings_Load003();
    EXPECT_EQ(defaultInfo().gdSetteiAppraiserCode, 3);
    EXPECT_EQ(defaultInfo().gdSetteiBunkakaiCode, 0);
    EXPECT_EQ(defaultInfo().gaszSetteiName[0], QStringLiteral("第4分科会"));

    // A prefecture whose master lacks the name gives the code 0.
    appraisers(QStringLiteral("MST_004_40.MDB"), {{1.0, QStringLiteral("井上")}});
    defaultInfo().gaSetteiPrefCode[0] = 40;
    Settings_Load002();
    EXPECT_EQ(defaultInfo().gdSetteiAppraiserCode, 0);
    EXPECT_EQ(defaultInfo().gaSetteiAppraiserName[0], QStringLiteral("O'Brien"));
}

// Follows the loads that skip themselves when nothing changed, through a change in memory, a write
// by this program and a file replaced from outside.
TEST_F(DefaultInfoTest, ALoadThatWouldReadTheSameIsSkippedAndAnyChangeReadsAgain) {
    codeMaster(QStringLiteral("MST_002.MDB"),
               {{1.0, 13.0, QStringLiteral("東京都")}, {2.0, 1.0, QStringLiteral("北海道")}});
    appraisers(QStringLiteral("MST_004_13.MDB"), {{7.0, QStringLiteral("青木")}, {8.0, QStringLiteral("井上")}});
    appraisers(QStringLiteral("MST_004_01.MDB"), {{3.0, QStringLiteral("井上")}});
    // Another program's copy of the prefecture setting, to be put in place behind this one's back.
    const QString other = path(QStringLiteral("other.MDB"));
    {
        Database db;
        Create_SettingDB(1, other, db);
    }
    // The one empty list makes the statement run once with no bound values; an empty outer list
    // would insert nothing.
    InsertRows(other, QStringLiteral("INSERT INTO 設定事項 (行番号, 内容) VALUES (0, 1)"), {{}});
    setting(1, 13);
    setting(2, 0, QStringLiteral("青木"));
    const auto loadAll = [] {
        Settings_Load001();
        Settings_Load002();
        Settings_Load003(); // sets values of its own, which the other two neither use nor set
    };
    // Runs the two conditional loads and tells whether either opened a database. The counter is
    // compared before and after, so openings made earlier in the test do not count.
    const auto unlessCurrent = [] {
        const long opens = Database::OpensForTests();
        Settings_Load001UnlessCurrent();
        Settings_Load002UnlessCurrent();
        return Database::OpensForTests() != opens;
    };
    loadAll(); // the first opening of each file writes its password: a write every later load sees
    loadAll();
    EXPECT_FALSE(unlessCurrent());
    EXPECT_EQ(defaultInfo().gszSetteiPrefName, QStringLiteral("東京都"));
    EXPECT_EQ(defaultInfo().gdSetteiAppraiserCode, 7);

    // Changed in memory: the loads put back what the files hold.
    defaultInfo().gszSetteiPrefName = QStringLiteral("書き換え");
    defaultInfo().gdSetteiAppraiserCode = 99;
    EXPECT_TRUE(unlessCurrent());
    EXPECT_EQ(defaultInfo().gszSetteiPrefName, QStringLiteral("東京都"));
    EXPECT_EQ(defaultInfo().gdSetteiAppraiserCode, 7);
    // The reread has made the memory current again, so the next call is skipped.
    EXPECT_FALSE(unlessCurrent());

    // Written through this program.
    {
        Database db = Database::OpenDatabase(file(QStringLiteral("SET_002.MDB")));
        db.Execute(QStringLiteral("UPDATE 設定事項 SET 名前 = '井上' WHERE 行番号 = 0"));
        db.Close();
    }
    EXPECT_TRUE(unlessCurrent());
    EXPECT_EQ(defaultInfo().gaSetteiAppraiserName[0], QStringLiteral("井上"));
    // 井上 has code 8 in the master of prefecture 13 and 3 in that of prefecture 1, so this number
    // also shows which master was used.
    EXPECT_EQ(defaultInfo().gdSetteiAppraiserCode, 8);

    // Replaced by another program: prefecture 1 then reads its own appraisers' master.
    const QString set1 = file(QStringLiteral("SET_001.MDB"));
    const QDateTime stamped = QFileInfo(set1).lastModified();
    ASSERT_TRUE(QFile::remove(set1));
    ASSERT_TRUE(QFile::copy(other, set1));
    QFile f(set1);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The time is set explicitly, five seconds past the old file's, so the replacement differs in
    // modification time whatever time the copy was given.
    ASSERT_TRUE(f.setFileTime(stamped.addSecs(5), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_TRUE(unlessCurrent());
    EXPECT_EQ(defaultInfo().gaSetteiPrefCode[0], 1);
    EXPECT_EQ(defaultInfo().gszSetteiPrefName, QStringLiteral("北海道"));
    // The appraiser's settings file was not touched in this step, yet the code goes from 8 to 3.
    // The second load therefore has to notice a changed prefecture as well as a changed file.
    EXPECT_EQ(defaultInfo().gdSetteiAppraiserCode, 3);
    EXPECT_FALSE(unlessCurrent());
}

// A missing folder leaves memory as it was, instead of resetting it to zero and empty values.
TEST_F(DefaultInfoTest, WithoutTheCaseMasterFolderNothingIsReadOrMade) {
    // These values differ from the initial ones, so a reset would show.
    defaultInfo().gaSetteiPrefCode[0] = 13;
    defaultInfo().gaSetteiAppraiserName[0] = QStringLiteral("青木");
    defaultInfo().gdSetteiAppraiserCode = 9;
    folders().gszCaseMasterPath = path("NOWHERE");
    Settings_Load001();
    Settings_Load002();
    Settings_Load003();
    EXPECT_FALSE(QDir(path("NOWHERE")).exists());
    EXPECT_EQ(defaultInfo().gaSetteiPrefCode[0], 13);
    EXPECT_EQ(defaultInfo().gaSetteiAppraiserName[0], QStringLiteral("青木"));
    EXPECT_EQ(defaultInfo().gdSetteiAppraiserCode, 9);
}

// ---- the dialog's logic ----

TEST_F(DefaultInfoTest, OpeningOnAFreshFolderMakesTheMastersItNeeds) {
    // Neither NEW nor the MST below it has been made, so Open must create the whole path, which
    // the loads alone do not do.
    folders().gszCaseMasterPath = path("NEW/MST");
    DefaultInfoEditor editor;
    // Prefecture 0 gives the masters whose names end in 00.
    editor.Open(0);
    for (const char *name : {"MST_002.MDB", "MST_004_00.MDB", "MST_005_00.MDB", "MST_105_00.MDB", "SET_001.MDB",
                             "SET_002.MDB", "SET_003.MDB", "SET_004.MDB"})
        EXPECT_TRUE(QFile::exists(path(QStringLiteral("NEW/MST/") + QString::fromUtf8(name)))) << name;
    for (int list = 0; list < 3; ++list) {
        EXPECT_TRUE(editor.Rows(list).isEmpty()) << list;
        EXPECT_EQ(editor.Code(list), 0) << list;
        EXPECT_EQ(editor.ActiveRow(list), 0) << list;
    }
}

// Adds a stored choice of prefecture 40, appraiser 1234 and subcommittee 3, with masters for two
// prefectures so that the editor can switch between them.
class DefaultInfoEditorTest : public DefaultInfoTest {
protected:
    void SetUp() override {
        DefaultInfoTest::SetUp();
        // Row number and code are equal here, so list row 13 is also prefecture 13; the rows
        // between are left out.
        codeMaster(QStringLiteral("MST_002.MDB"),
                   {{1.0, 1.0, QStringLiteral("北海道")},
                    {13.0, 13.0, QStringLiteral("東京都")},
                    {40.0, 40.0, QStringLiteral("福岡県")}},
                   8);
        // Inserted with the higher code first, so a list that shows 1234 on top has been sorted.
        appraisers(QStringLiteral("MST_004_40.MDB"),
                   {{1300.0, QStringLiteral("井上")}, {1234.0, QStringLiteral("青木")}});
        // Code 1300 belongs to a different person in each prefecture. Prefecture 13 gets no
        // subcommittee master, which leaves its creation to the editor.
        appraisers(QStringLiteral("MST_004_13.MDB"), {{1300.0, QStringLiteral("上田")}});
        codeMaster(QStringLiteral("MST_005_40.MDB"),
                   {{1.0, 0.0, QStringLiteral("なし")}, {2.0, 3.0, QStringLiteral("第3分科会")}});
        setting(1, 40);
        setting(2, 1234, QStringLiteral("青木"));
        setting(3, 3, QStringLiteral("第3分科会"));
    }
};

TEST_F(DefaultInfoEditorTest, OpeningShowsTheListsAndMarksTheStoredRows) {
    DefaultInfoEditor editor;
    editor.Open(40);
    const QVector<CodeNameRow> &prefs = editor.Rows(DefaultInfoEditor::Prefecture);
    // The list runs up to the highest master row number, not the count of rows: three stored rows
    // give 40 lines, and element 12 holds master row 13.
    ASSERT_EQ(prefs.size(), 40);
    EXPECT_EQ(prefs[12].code, QStringLiteral("13"));
    EXPECT_EQ(prefs[12].name, QStringLiteral("東京都"));
    EXPECT_EQ(prefs[1].code, QString()); // no master row 2
    EXPECT_EQ(editor.Code(DefaultInfoEditor::Prefecture), 40);
    // Active rows count from 1, and 0 means that no row is marked.
    EXPECT_EQ(editor.ActiveRow(DefaultInfoEditor::Prefecture), 40);

    const QVector<CodeNameRow> &people = editor.Rows(DefaultInfoEditor::Appraiser);
    ASSERT_EQ(people.size(), 2);
    EXPECT_EQ(people[0].code, QStringLiteral("1234")); // ordered by code
    EXPECT_EQ(people[0].name, QStringLiteral("青木"));
    EXPECT_EQ(editor.Code(DefaultInfoEditor::Appraiser), 1234);
    EXPECT_EQ(editor.ActiveRow(DefaultInfoEditor::Appraiser), 1);

    // The subcommittee row coded 0 never shows.
    const QVector<CodeNameRow> &subs = editor.Rows(DefaultInfoEditor::Subcommittee);
    ASSERT_EQ(subs.size(), 1);
    EXPECT_EQ(subs[0].name, QStringLiteral("第3分科会"));
    EXPECT_EQ(editor.ActiveRow(DefaultInfoEditor::Subcommittee), 1);
    // Nothing in the set-up made this master, so Open created it.
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("MST_105_40.MDB"))));
}

// The list has 40 rows here, so 51 lies past its end, while 0 and -1 lie before its first row.
TEST_F(DefaultInfoEditorTest, PrefectureCodesOutsideTheListMarkNoRow) {
    for (double code : {51.0, 0.0, -1.0}) {
        // The set-up has already stored 40, so that file goes before the new one is created.
        QFile::remove(file(QStringLiteral("SET_001.MDB")));
        setting(1, code);
        DefaultInfoEditor editor;
        editor.Open(code);
        EXPECT_EQ(editor.ActiveRow(DefaultInfoEditor::Prefecture), 0) << code;
    }
}

TEST_F(DefaultInfoEditorTest, ChoosingAnotherPrefectureReloadsItsListsAndSaves) {
    DefaultInfoEditor editor;
    editor.Open(40);
    // Rows are picked counting from 1, so this is element 12 of the list, code 13.
    editor.PickRow(DefaultInfoEditor::Prefecture, 13);
    EXPECT_EQ(editor.Code(DefaultInfoEditor::Prefecture), 13);
    EXPECT_EQ(editor.WorkingPrefecture(), 13);
    ASSERT_EQ(editor.Rows(DefaultInfoEditor::Appraiser).size(), 1);
    EXPECT_EQ(editor.Rows(DefaultInfoEditor::Appraiser)[0].name, QStringLiteral("上田"));
    // The stored code is shown again, but the new list lacks it.
    EXPECT_EQ(editor.Code(DefaultInfoEditor::Appraiser), 1234);
    EXPECT_EQ(editor.ActiveRow(DefaultInfoEditor::Appraiser), 0);
    EXPECT_TRUE(editor.Rows(DefaultInfoEditor::Subcommittee).isEmpty());
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("MST_005_13.MDB"))));

    // Save takes the names from the lists now shown. Prefecture 13 has neither appraiser 1234 nor
    // subcommittee 3, so both codes are kept and stored with empty names.
    editor.Save();
    EXPECT_EQ(settingRow(1), QVariantList({13.0}));
    EXPECT_EQ(settingRow(2), QVariantList({1234.0, QString()}));
    EXPECT_EQ(settingRow(3), QVariantList({3.0, QString()}));
    EXPECT_EQ(defaultInfo().gaSetteiPrefCode[0], 13);
    EXPECT_EQ(defaultInfo().gaSetteiAppraiserName[0], QString());

    // The first row is now 上田 with code 1300, so this time Save finds a name to store with the
    // code.
    editor.PickRow(DefaultInfoEditor::Appraiser, 1);
    EXPECT_EQ(editor.Code(DefaultInfoEditor::Appraiser), 1300);
    editor.Save();
    EXPECT_EQ(settingRow(2), QVariantList({1300.0, QStringLiteral("上田")}));
    EXPECT_EQ(defaultInfo().gaSetteiAppraiserName[0], QStringLiteral("上田"));
}

// Save must insert row 0 when a settings file has none, not just update an existing one.
TEST_F(DefaultInfoEditorTest, SavingAddsRowZeroToEmptySettingsFiles) {
    for (int kind = 1; kind <= 3; ++kind)
        QFile::remove(file(QStringLiteral("SET_00%1.MDB").arg(kind)));
    DefaultInfoEditor editor;
    editor.Open(40);
    // The code shown comes from the settings file, which has no row yet, and not from the 40
    // passed to Open.
    EXPECT_EQ(editor.Code(DefaultInfoEditor::Prefecture), 0);
    EXPECT_EQ(editor.ActiveRow(DefaultInfoEditor::Appraiser), 0);
    editor.SetCode(DefaultInfoEditor::Prefecture, 40);
    editor.SetCode(DefaultInfoEditor::Appraiser, 1234);
    editor.SetCode(DefaultInfoEditor::Subcommittee, 3);
    // The codes were typed, not picked from a row, and Save still finds their names in the lists
    // of prefecture 40.
    editor.Save();
    EXPECT_EQ(settingRow(1), QVariantList({40.0}));
    EXPECT_EQ(settingRow(2), QVariantList({1234.0, QStringLiteral("青木")}));
    EXPECT_EQ(settingRow(3), QVariantList({3.0, QStringLiteral("第3分科会")}));
    EXPECT_EQ(defaultInfo().gaszSetteiName[0], QStringLiteral("第3分科会"));
}

} // namespace
