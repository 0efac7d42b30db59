/*
 * Checks how CSV column templates are listed, saved, loaded, deleted and copied, using real ini
 * files below a test folder. The tests before the last build a CsvTemplates through make(), which
 * ties it to the fixture's combo box, delete button and two grids; the text in the combo box names
 * both the ini file and the section inside it. Saving goes from column 3 of the mapping grid to
 * the section, and loading goes back the same way, looking up item names in the names grid.
 * Message boxes and dialogs are answered by handlers, so an answer must be in place before the
 * call that asks. The last test covers free functions that keep form options in the work folder's
 * ini.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "handover/csv/CsvTemplates.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

// Separates the key=value entries of a section in the one string that WriteIniSection takes and
// ReadIniSection returns.
const QChar kTplNul(0);

// Puts the separator between entries and none after the last. One entry therefore equals its plain
// text, which is why some tests compare a section with "1=2" directly, and an empty list gives an
// empty string.
QString tplEntries(std::initializer_list<const char *> entries) {
    QStringList list;
    for (const char *e : entries)
        list << QString::fromUtf8(e);
    return list.join(kTplNul);
}

// Holds the widgets and grids a form would supply. In the mapping grid a row number is the
// template key and column 3 its value; export shows the item's name in columns 2 and 4, while
// import keeps its own label in column 2 and shows the source column's name in column 4.
class CsvTemplatesTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // The root decides where the template folders lie; the data path together with the file
        // number decides the options ini, so 7 leads to root/DATA/0007.
        folders().gszRootPath = path("root");
        folders().gszDataPath = path("root/DATA");
        workFile().glFileNo = 7;
        owner = std::make_unique<QWidget>();
        combo = new QComboBox(owner.get());
        // The tests type names that are not in the list, and setEditText has no effect on a combo
        // box that is not editable.
        combo->setEditable(true);
        del = new QPushButton(owner.get());
        mapping = std::make_unique<GridModel>();
        mapping->SetMaxCols(4);
        names = std::make_unique<GridModel>();
        names->SetMaxCols(2);
    }
    void TearDown() override {
        // The order matters: tpl holds plain pointers to the combo box and button, so it goes
        // before the owner that deletes them. The dialog handler may capture this fixture, so it
        // is cleared while the fixture still exists.
        tpl.reset();
        SetFileDialogHandler({});
        owner.reset();
        TestEnv::TearDown();
    }

    // Replaces the previous object, so a reference returned earlier is dangling after a second
    // call. The controls are lent, not handed over: the fixture goes on owning the widgets and
    // grids.
    CsvTemplates &make(CsvTemplateKind kind) {
        CsvTemplateControls c;
        c.kind = kind;
        c.owner = owner.get();
        c.list = combo;
        c.deleteButton = del;
        c.mapping = mapping.get();
        c.names = names.get();
        tpl = std::make_unique<CsvTemplates>(c);
        return *tpl;
    }
    QString folderOf(CsvTemplateKind kind) const { return CsvTemplateFolder(kind); }
    QString fileOf(CsvTemplateKind kind, const QString &name) const { return folderOf(kind) + "/" + name + ".ini"; }
    // File name and section are separate arguments so that a test can make them disagree. A second
    // call for the same file with another section adds to that file.
    void writeTemplate(CsvTemplateKind kind, const QString &file, const QString &section, const QString &entries) {
        QDir().mkpath(folderOf(kind));
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_NE(WriteIniSection(section, folderOf(kind) + "/" + file, entries), 0);
    }
    // Row r is named 項目r, so a template value n should show 項目n as long as n is at most the number
    // of rows given here.
    void fillNames(int rows) {
        names->SetMaxRows(rows);
        for (int r = 1; r <= rows; ++r)
            names->SetText(2, r, QStringLiteral("項目%1").arg(r));
    }
    // Every file dialog answers dialogAnswer and leaves its request in dialogSeen.
    void answerDialogs() {
        // The answer is read from the fixture at call time, so a test can change dialogAnswer
        // between two dialogs without installing the handler again.
        SetFileDialogHandler([this](const FileDialogRequest &r) {
            dialogSeen = r;
            return dialogAnswer;
        });
    }
    // Keeps the combo box order and repeated entries, both of which the tests compare.
    QStringList listed() const {
        QStringList l;
        for (int i = 0; i < combo->count(); ++i)
            l << combo->itemText(i);
        return l;
    }

    std::unique_ptr<QWidget> owner;
    QComboBox *combo = nullptr;
    QPushButton *del = nullptr;
    std::unique_ptr<GridModel> mapping, names;
    std::unique_ptr<CsvTemplates> tpl;
    // Empty stands for a cancelled dialog.
    std::optional<QString> dialogAnswer;
    FileDialogRequest dialogSeen;
};

// Covers the three folders and the list. Only the last extension is cut, so a.b.ini is listed as
// a.b, and a file without an extension keeps its whole name.
TEST_F(CsvTemplatesTest, FoldersLieUnderTheRootAndTheListShowsEveryEntryWithoutItsExtension) {
    EXPECT_EQ(folderOf(CsvTemplateKind::Export), path("root/CsvTemplate/Exp"));
    EXPECT_EQ(folderOf(CsvTemplateKind::Import), path("root/CsvTemplate/Imp"));
    EXPECT_EQ(folderOf(CsvTemplateKind::ImportIncome), path("root/CsvTemplate/Imp/S01"));

    CsvTemplates &imp = make(CsvTemplateKind::Import);
    imp.ListTemplates(QString());
    EXPECT_TRUE(QDir(path("root/CsvTemplate/Imp")).exists()) << "a missing folder is created";
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_FALSE(del->isEnabled());

    // The income folder below it shows as an entry "S01"; a saved "S01" then appears beside it.
    QDir().mkpath(folderOf(CsvTemplateKind::ImportIncome));
    writeTemplate(CsvTemplateKind::Import, "a.b.ini", "a.b", tplEntries({"1=1"}));
    writeTemplate(CsvTemplateKind::Import, "noext", "noext", tplEntries({"1=1"}));
    imp.ListTemplates(QStringLiteral("S01"));
    EXPECT_EQ(listed(), (QStringList{"S01", "a.b", "noext"}));
    EXPECT_TRUE(del->isEnabled());
    EXPECT_EQ(combo->currentText(), "S01");

    // One row gives the save below something to write. The combo box still holds S01, so the file
    // S01.ini is created beside the folder S01, and the list then shows the name twice.
    mapping->SetMaxRows(1);
    {
        MsgBoxResponder r;
        r.answer(vbYes, QStringLiteral("保存します"));
        imp.SaveTemplate(2);
    }
    EXPECT_TRUE(QFile::exists(path("root/CsvTemplate/Imp/S01.ini")));
    EXPECT_EQ(listed().count("S01"), 2);
}

// A save replaces the whole section instead of merging into it: the old keys 4 and x must be gone
// afterwards, though the grid has only rows 1 to 3.
TEST_F(CsvTemplatesTest, ExportSaveWritesExactlyOneKeyPerRowAndReadsItBack) {
    CsvTemplates &exp = make(CsvTemplateKind::Export);
    const QString file = fileOf(CsvTemplateKind::Export, "標準");
    writeTemplate(CsvTemplateKind::Export, "標準.ini", "標準", tplEntries({"1=9", "4=9", "x=9"}));
    writeTemplate(CsvTemplateKind::Export, "標準.ini", "他", tplEntries({"1=5"}));
    // The names must reach at least row 87, as the third mapping row refers to item 87 and its
    // name is checked after the reload.
    fillNames(100);
    mapping->SetMaxRows(3);
    mapping->SetText(3, 1, "4");
    mapping->SetText(3, 2, "13");
    mapping->SetText(3, 3, "87");
    combo->setEditText(QStringLiteral("標準"));

    MsgBoxResponder r;
    r.answer(vbYes, QStringLiteral("設定された内容を保存します。\r\nよろしいですか？"));
    exp.SaveTemplate(2);
    ASSERT_EQ(r.calls().size(), 1u);
    EXPECT_EQ(MsgBoxButtons(r.calls()[0].buttons), vbYesNo);
    EXPECT_EQ(MsgBoxIcon(r.calls()[0].buttons), vbQuestion);
    EXPECT_EQ(MsgBoxDefaultButton(r.calls()[0].buttons), 0);

    EXPECT_EQ(ReadIniSection(QStringLiteral("標準"), file), tplEntries({"1=4", "2=13", "3=87"}));
    EXPECT_EQ(ReadIniSection(QStringLiteral("他"), file), tplEntries({"1=5"})) << "other sections are left alone";
    // Saved, listed, selected and read back: the item names come from the item grid.
    EXPECT_EQ(combo->currentText(), "標準");
    ASSERT_EQ(mapping->MaxRows(), 3);
    EXPECT_EQ(mapping->GetText(2, 3), "項目87");
    EXPECT_EQ(mapping->GetText(4, 3), "項目87");

    // An empty grid leaves a section without keys.
    mapping->SetMaxRows(0);
    // This answers the question of the second save, where the grid has no rows. The section ends
    // up empty but the file itself stays.
    r.answer(vbYes);
    exp.SaveTemplate(2);
    EXPECT_TRUE(ReadIniSection(QStringLiteral("標準"), file).isEmpty());
    EXPECT_TRUE(QFile::exists(file));
}

// Export loading rebuilds the grid: each accepted entry first adds a row, then writes to the row
// its key names if that row exists by then. With "1=2" and "3=4" the second entry makes the count
// 2, row 3 is not there, and row 2 stays blank.
TEST_F(CsvTemplatesTest, ExportLoadAppendsOneRowPerEntryAndSkipsRowsNotYetThere) {
    CsvTemplates &exp = make(CsvTemplateKind::Export);
    fillNames(5);
    writeTemplate(CsvTemplateKind::Export, "gap.ini", "gap", tplEntries({"1=2", "3=4"}));
    // Six of these eight entries add a row: keys 1 to 5 and also 0, which is a whole number
    // although it fills none of the rows checked below. "noequals" and "x=1" add nothing. Value 6
    // lies beyond the five names, so its name stays blank.
    writeTemplate(CsvTemplateKind::Export, "mix.ini", "mix",
                  tplEntries({"1=0", "2=abc", "3= ", "4=6", "5=3", "noequals", "x=1", "0=1"}));
    // Old content in nine rows shows that loading empties the grid first instead of writing over
    // it.
    mapping->SetMaxRows(9);
    mapping->SetText(3, 9, "old");

    exp.ListTemplates(QStringLiteral("gap"));
    ASSERT_EQ(mapping->MaxRows(), 2) << "the grid is emptied, then one row per entry";
    EXPECT_EQ(mapping->GetText(3, 1), "2");
    EXPECT_EQ(mapping->GetText(2, 1), "項目2");
    EXPECT_EQ(mapping->GetText(4, 1), "項目2");
    EXPECT_EQ(mapping->GetText(3, 2), "");
    EXPECT_EQ(mapping->GetText(2, 2), "");

    exp.ListTemplates(QStringLiteral("mix"));
    ASSERT_EQ(mapping->MaxRows(), 6) << "entries without '=' or a whole row number add no row";
    // The profile layer trims values: "3= " reads back as "3=".
    struct Case {
        int row;
        const char *col3, *col2;
    } cases[] = {{1, "0", ""}, {2, "abc", ""}, {3, "", ""}, {4, "6", ""}, {5, "3", "項目3"}};
    for (const Case &c : cases) {
        EXPECT_EQ(mapping->GetText(3, c.row), QString::fromUtf8(c.col3)) << c.row;
        EXPECT_EQ(mapping->GetText(2, c.row), QString::fromUtf8(c.col2)) << c.row;
    }
}

// Import loading differs from export: the rows belong to the form and are neither added nor
// removed, so a template only fills columns 3 and 4 of rows that exist. Key 9 has no row among the
// six and is ignored.
TEST_F(CsvTemplatesTest, ImportLoadKeepsRowsAndFillsTheSourceTextFromTheColumnGrid) {
    CsvTemplates &imp = make(CsvTemplateKind::ImportIncome);
    fillNames(3);
    mapping->SetMaxRows(6);
    for (int r = 1; r <= 6; ++r) {
        mapping->SetText(2, r, QStringLiteral("取込%1").arg(r));
        mapping->SetText(3, r, "1");
        mapping->SetText(4, r, "keep");
    }
    writeTemplate(CsvTemplateKind::ImportIncome, "t.ini", "t",
                  tplEntries({"1=2", "2=0", "3=abc", "4=", "5=9", "9=1"}));

    imp.ListTemplates(QStringLiteral("t"));
    ASSERT_EQ(mapping->MaxRows(), 6);
    // Column 4 has three outcomes. A number from 1 to 3 shows that name; zero, text or blank
    // clears it; a number past the names, such as 9, leaves it as it was while column 3 still
    // takes the value.
    struct Case {
        int row;
        const char *col3, *col4;
    } cases[] = {{1, "2", "項目2"}, {2, "0", ""}, {3, "abc", ""}, {4, "", ""},
                 {5, "9", "keep"}, // beyond the column grid: column 4 as it was
                 {6, "1", "keep"}}; // not named by the template
    for (const Case &c : cases) {
        EXPECT_EQ(mapping->GetText(2, c.row), QStringLiteral("取込%1").arg(c.row));
        EXPECT_EQ(mapping->GetText(3, c.row), QString::fromUtf8(c.col3)) << c.row;
        EXPECT_EQ(mapping->GetText(4, c.row), QString::fromUtf8(c.col4)) << c.row;
    }

    // Without source columns read yet, a number leaves column 4 alone.
    names->SetMaxRows(0);
    // The first load put 項目2 here, so the marker has to be set again before the reload can show
    // that column 4 is left alone.
    mapping->SetText(4, 1, "keep");
    imp.LoadTemplate();
    EXPECT_EQ(mapping->GetText(4, 1), "keep");
}

TEST_F(CsvTemplatesTest, ImportSaveTrimsValuesAndWritesGreyedRowsEmpty) {
    CsvTemplates &imp = make(CsvTemplateKind::Import);
    mapping->SetMaxRows(3);
    mapping->SetText(3, 1, " 5 ");
    mapping->SetText(3, 2, "7");
    // GridBlock takes the column first, so this greys column 3 of row 2. The colour alone makes
    // the save write "2=", although the cell still holds 7.
    mapping->SetBackColor(GridBlock(3, 2), kColorButtonFace);
    mapping->SetText(3, 3, "");
    combo->setEditText(QStringLiteral("imp"));
    imp.SaveTemplate(2, false);
    EXPECT_EQ(ReadIniSection(QStringLiteral("imp"), fileOf(CsvTemplateKind::Import, "imp")),
              tplEntries({"1=5", "2=", "3="}));
}

// Loading needs a file called name.ini with a section of the same name that holds entries. The
// four names break this in turn: another section, another extension, an empty section, no file. In
// each case the grid keeps its old value instead of being cleared.
TEST_F(CsvTemplatesTest, AFileWhoseSectionIsNotItsNameLoadsNothing) {
    CsvTemplates &imp = make(CsvTemplateKind::Import);
    fillNames(3);
    mapping->SetMaxRows(1);
    mapping->SetText(3, 1, "3");
    writeTemplate(CsvTemplateKind::Import, "renamed.ini", "original", tplEntries({"1=1"}));
    writeTemplate(CsvTemplateKind::Import, "txt.txt", "txt", tplEntries({"1=1"}));
    writeTemplate(CsvTemplateKind::Import, "empty.ini", "empty", QString());
    for (const char *name : {"renamed", "txt", "empty", "missing"}) {
        combo->setEditText(QString::fromUtf8(name));
        imp.LoadTemplate();
        EXPECT_EQ(mapping->GetText(3, 1), "3") << name;
    }
}

// Surrounding blanks are part of the name, in the file name as well as in the section. Only a name
// made up entirely of blanks counts as missing, as the next test shows.
TEST_F(CsvTemplatesTest, ANameWithBlanksIsUsedAsTyped) {
    CsvTemplates &exp = make(CsvTemplateKind::Export);
    fillNames(3);
    mapping->SetMaxRows(1);
    mapping->SetText(3, 1, "2");
    combo->setEditText(QStringLiteral(" 名 "));
    exp.SaveTemplate(2, false);
    const QString file = fileOf(CsvTemplateKind::Export, " 名 ");
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(ReadIniSection(QStringLiteral(" 名 "), file), "1=2");
    EXPECT_EQ(combo->currentText(), " 名 ");
    EXPECT_EQ(mapping->GetText(2, 1), "項目2");
}

// The numbers select the action: SaveTemplate deletes with 1 and saves with 2, and
// CopyTemplateFile copies out with 3 and in with 8.
TEST_F(CsvTemplatesTest, NoNameStopsSaveDeleteAndCopyOutWithOneMessage) {
    CsvTemplates &exp = make(CsvTemplateKind::Export);
    bool dialogShown = false;
    SetFileDialogHandler([&](const FileDialogRequest &) {
        dialogShown = true;
        return std::optional<QString>(path("out"));
    });
    for (const char *text : {"", "   "}) {
        combo->setEditText(QString::fromUtf8(text));
        MsgBoxResponder r;
        // One answer for each of the three calls below; allAnswered then proves that each call
        // showed its message.
        r.answer(vbOK, QStringLiteral("設定リストを指定して下さい。"));
        r.answer(vbOK, QStringLiteral("設定リストを指定して下さい。"));
        r.answer(vbOK, QStringLiteral("設定リストを指定して下さい。"));
        exp.SaveTemplate(1);
        exp.SaveTemplate(2);
        exp.CopyTemplateFile(3);
        EXPECT_TRUE(r.allAnswered());
        for (const MsgBoxCall &c : r.calls())
            EXPECT_EQ(c.buttons, vbOKOnly + vbInformation);
    }
    EXPECT_FALSE(dialogShown);
    EXPECT_TRUE(QDir(folderOf(CsvTemplateKind::Export)).entryList(QDir::Files).isEmpty());
}

// A declined save leaves the disk and the typed name untouched. A delete removes the file and
// rebuilds the list without a selection, but the mapping grid keeps its rows so that the user's
// work is not lost.
TEST_F(CsvTemplatesTest, DeclinedSaveWritesNothingAndDeleteKeepsTheGrid) {
    CsvTemplates &exp = make(CsvTemplateKind::Export);
    writeTemplate(CsvTemplateKind::Export, "a.ini", "a", tplEntries({"1=1"}));
    writeTemplate(CsvTemplateKind::Export, "b.ini", "b", tplEntries({"1=1"}));
    exp.ListTemplates(QString());
    mapping->SetMaxRows(2);
    mapping->SetText(3, 1, "5");
    combo->setEditText(QStringLiteral("new"));
    {
        MsgBoxResponder r;
        r.answer(vbNo);
        exp.SaveTemplate(2);
    }
    EXPECT_FALSE(QFile::exists(fileOf(CsvTemplateKind::Export, "new")));
    EXPECT_EQ(combo->currentText(), "new") << "the list is not rebuilt";

    combo->setEditText(QStringLiteral("a"));
    exp.SaveTemplate(1); // no question
    EXPECT_FALSE(QFile::exists(fileOf(CsvTemplateKind::Export, "a")));
    EXPECT_EQ(listed(), QStringList{"b"});
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(mapping->MaxRows(), 2);
    EXPECT_EQ(mapping->GetText(3, 1), "5");
}

TEST_F(CsvTemplatesTest, NamesThatLeaveTheFolderOrExpandAsPatternsTouchNoFile) {
    CsvTemplates &exp = make(CsvTemplateKind::Export);
    writeTemplate(CsvTemplateKind::Export, "keep.ini", "keep", tplEntries({"1=1"}));
    mapping->SetMaxRows(1);
    // Taken literally, "../escape" would land in the parent folder, "*" could match keep.ini when
    // deleting, and "sub/x" names a subfolder.
    for (const char *name : {"../escape", "*", "sub/x"}) {
        combo->setEditText(QString::fromUtf8(name));
        exp.SaveTemplate(2, false);
        // Typed again because the save before it may have changed the text, and the delete must be
        // tried with the same name.
        combo->setEditText(QString::fromUtf8(name));
        exp.SaveTemplate(1);
    }
    EXPECT_TRUE(QFile::exists(fileOf(CsvTemplateKind::Export, "keep")));
    EXPECT_FALSE(QFile::exists(path("root/CsvTemplate/escape.ini")));
    // keep.ini was written after the object was made and ListTemplates is not called here, so the
    // entry shows that these calls refresh the list even when they touch no file.
    EXPECT_EQ(listed(), QStringList{"keep"});
}

TEST_F(CsvTemplatesTest, CopyOutWritesTheTemplateToTheChosenFolderAndReloadsIt) {
    CsvTemplates &exp = make(CsvTemplateKind::Export);
    fillNames(5);
    writeTemplate(CsvTemplateKind::Export, "t.ini", "t", tplEntries({"1=3"}));
    exp.ListTemplates(QStringLiteral("t"));
    // This change is only in the grid. The copy takes the stored file, so the target gets 1=3, and
    // the reload afterwards drops the edit.
    mapping->SetText(3, 1, "unsaved");
    QDir().mkpath(path("out"));
    dialogAnswer = path("out");
    answerDialogs();
    std::optional<QString> &answer = dialogAnswer;
    const FileDialogRequest &seen = dialogSeen;

    MsgBoxResponder r;
    r.answer(vbOK, QStringLiteral("設定ファイルのコピーが完了しました。"));
    exp.CopyTemplateFile(3);
    EXPECT_EQ(seen.kind, FileDialogRequest::Folder);
    EXPECT_EQ(seen.title, QStringLiteral("ﾌｫﾙﾀﾞを選択してください"));
    EXPECT_EQ(r.calls().back().buttons, vbOKOnly + vbInformation);
    EXPECT_EQ(ReadIniSection("t", path("out/t.ini")), "1=3");
    EXPECT_EQ(mapping->GetText(3, 1), "3") << "the stored template replaces unsaved changes";

    // A cancelled choice does nothing; a folder where the file cannot be written fails.
    answer.reset();
    exp.CopyTemplateFile(3);
    // A folder that already has the name t.ini stands where the copy should go, which makes the
    // write fail without relying on access rights.
    QDir().mkpath(path("blocked/t.ini"));
    answer = path("blocked");
    r.answer(vbOK, QStringLiteral("設定ファイルのコピーに失敗しました。"));
    exp.CopyTemplateFile(3);
    EXPECT_EQ(r.calls().back().buttons, vbOKOnly);
    EXPECT_TRUE(r.allAnswered());
    // Success and failure each showed one box; the cancelled dialog in between showed none.
    EXPECT_EQ(r.calls().size(), 2u);
}

TEST_F(CsvTemplatesTest, CopyInReplacesATemplateOfTheSameNameAndSelectsIt) {
    CsvTemplates &imp = make(CsvTemplateKind::Import);
    fillNames(4);
    mapping->SetMaxRows(1);
    writeTemplate(CsvTemplateKind::Import, "t.ini", "t", tplEntries({"1=1"}));
    QDir().mkpath(path("in"));
    // The section must be t like the file name, or the reload after the copy would find nothing
    // and the value 4 would not reach the grid.
    ASSERT_NE(WriteIniSection("t", path("in/t.ini"), "1=4"), 0);
    dialogAnswer = path("in/t.ini");
    answerDialogs();
    std::optional<QString> &answer = dialogAnswer;
    const FileDialogRequest &seen = dialogSeen;

    MsgBoxResponder r;
    r.answer(vbOK, QStringLiteral("設定ファイルのコピーが完了しました。"));
    imp.CopyTemplateFile(8);
    EXPECT_EQ(seen.kind, FileDialogRequest::OpenFile);
    EXPECT_EQ(seen.title, QStringLiteral("iniファイルを指定して下さい。"));
    EXPECT_TRUE(seen.filter.contains("*.ini")) << seen.filter.toStdString();
    EXPECT_EQ(seen.startFolder, programFolder());
    EXPECT_EQ(ReadIniSection("t", fileOf(CsvTemplateKind::Import, "t")), "1=4");
    EXPECT_EQ(combo->currentText(), "t");
    EXPECT_EQ(mapping->GetText(3, 1), "4");
    EXPECT_EQ(mapping->GetText(4, 1), "項目4");

    r.answer(vbOK, QStringLiteral("設定ファイルのコピーに失敗しました。"));
    // A chosen file that does not exist must end in the failure message.
    answer = path("in/missing.ini");
    imp.CopyTemplateFile(8);
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(CsvTemplatesTest, PickingAnEntryLoadsIt) {
    CsvTemplates &imp = make(CsvTemplateKind::Import);
    fillNames(2);
    mapping->SetMaxRows(1);
    writeTemplate(CsvTemplateKind::Import, "a.ini", "a", tplEntries({"1=1"}));
    writeTemplate(CsvTemplateKind::Import, "b.ini", "b", tplEntries({"1=2"}));
    imp.ListTemplates(QString());
    EXPECT_EQ(mapping->GetText(3, 1), "") << "opening selects and loads nothing";
    combo->setCurrentIndex(1);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends it itself. Index 1 is b, whose template maps row 1 to column 2.
    Q_EMIT combo->activated(1);
    EXPECT_EQ(mapping->GetText(3, 1), "2");
    EXPECT_EQ(mapping->GetText(4, 1), "項目2");
}

TEST_F(CsvTemplatesTest, ClosingQuestionSavesOnYesAndStaysOpenOnCancel) {
    CsvTemplates &imp = make(CsvTemplateKind::ImportIncome);
    mapping->SetMaxRows(1);
    mapping->SetText(3, 1, "2");
    const QString file = fileOf(CsvTemplateKind::ImportIncome, "c");
    {
        MsgBoxResponder r; // no box without a name
        EXPECT_TRUE(imp.ConfirmClose());
        EXPECT_TRUE(r.calls().empty());
    }
    combo->setEditText(QStringLiteral("c"));
    // The order counts: Cancel and No must leave no file, so Yes, which creates it, comes last.
    struct Case {
        int answer;
        bool closes, saved;
    } cases[] = {{vbCancel, false, false}, {vbNo, true, false}, {vbYes, true, true}};
    for (const Case &c : cases) {
        MsgBoxResponder r;
        r.answer(c.answer, QStringLiteral("設定された内容を保存します。\r\nよろしいですか？"));
        EXPECT_EQ(imp.ConfirmClose(), c.closes) << c.answer;
        ASSERT_EQ(r.calls().size(), 1u) << "Yes saves without asking again";
        EXPECT_EQ(r.calls()[0].buttons, vbYesNoCancel + vbQuestion);
        EXPECT_EQ(QFile::exists(file), c.saved) << c.answer;
    }
    EXPECT_EQ(ReadIniSection("c", file), "1=2");
}

// Reading must work before the ini or its folder exists: the title option then counts as ticked
// and the other option is 0. The folder is created only after those first reads.
TEST_F(CsvTemplatesTest, RememberedOptionsReadMissingBlankAndOutOfRangeValues) {
    const QString ini = path("root/DATA/0007/Vovov.ini");
    EXPECT_EQ(CsvWorkFolderIni(), ini);
    const QString form = QStringLiteral("FrmCsvImp");
    EXPECT_TRUE(ReadCsvTitleFlg(form));
    EXPECT_EQ(ReadCsvHyokainFlg(form, 1), 0);
    QDir().mkpath(path("root/DATA/0007"));

    // Missing or blank means ticked; otherwise the text is read as a whole number and anything but
    // 0 ticks. So "abc" and "0.4" both become 0 and untick, while "2" ticks.
    struct TitleCase {
        const char *stored;
        bool ticked;
    } titles[] = {{"", true}, {" ", true}, {"0", false}, {"1", true}, {"abc", false}, {"2", true}, {"0.4", false}};
    for (const TitleCase &c : titles) {
        WriteIni(form, "TitleFlg", ini, QString::fromUtf8(c.stored));
        EXPECT_EQ(ReadCsvTitleFlg(form), c.ticked) << c.stored;
    }
    // Values 0 to 2 are taken as stored, and blank or text reads as 0. A number outside that
    // range, such as 3 or -1, gives the second argument of ReadCsvHyokainFlg, here 1.
    struct OptionCase {
        const char *stored;
        int chosen;
    } options[] = {{"", 0}, {"1", 1}, {"2", 2}, {"3", 1}, {"-1", 1}, {"abc", 0}};
    for (const OptionCase &c : options) {
        WriteIni(form, "HyokainFlg", ini, QString::fromUtf8(c.stored));
        EXPECT_EQ(ReadCsvHyokainFlg(form, 1), c.chosen) << c.stored;
    }

    WriteCsvTitleFlg(form, false);
    WriteCsvHyokainFlg(form, 2);
    EXPECT_EQ(ReadIni(form, "TitleFlg", ini), "0");
    EXPECT_EQ(ReadIni(form, "HyokainFlg", ini), "2");
    EXPECT_EQ(ReadIni("FrmCsvExp", "TitleFlg", ini), "") << "one section per form";

    EXPECT_EQ(ReadCsvPathSetting("FrmCsvExp", "CsvOutPath"), "");
    SaveCsvPathSetting("FrmCsvExp", "CsvOutPath", path("out"));
    EXPECT_EQ(ReadCsvPathSetting("FrmCsvExp", "CsvOutPath"), path("out"));
    // Paths are kept per form as well, so a folder saved for the export form does not appear under
    // the import form.
    EXPECT_EQ(ReadCsvPathSetting("FrmCsvImp", "CsvOutPath"), "");
}

} // namespace
