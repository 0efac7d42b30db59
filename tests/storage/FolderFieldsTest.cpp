/*
 * Checks the folder values as plain data, apart from the shared context. A default set is built
 * from a program folder, a new root rewrites it, a check returns the first complaint, and load and
 * save carry the set to and from SETFOLDER.Ini. The loops rely on the index order: the seven data
 * folders come before kFieldRoot, while the memo program folder shares the set but follows the
 * drive letter, not the root.
 */
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "storage/FolderFields.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class FolderFields : public test::TestEnv {};

} // namespace

TEST_F(FolderFields, RootDrivesTheSevenFoldersButNotTheMemoProgram) {
    FolderFieldValues f = DefaultFolderFields(QStringLiteral("D:/prog"));
    EXPECT_EQ(f[kFieldRoot], "D:/prog/");
    EXPECT_EQ(f[kFieldData], "D:/prog/DATA");
    EXPECT_EQ(f[kFieldMemoProgram], "D:/Vestrel/QvPnote_2027");

    ApplyFolderRoot(f, QStringLiteral("D:/WORK"));
    // Listed by field index, so BUN directly follows DATA; this is not the order in which the ini
    // file holds the keys.
    const QStringList expected = {"D:/WORK/DATA", "D:/WORK/BUN",     "D:/WORK/MST_SI", "D:/WORK/MST",
                                  "D:/WORK/CODE", "D:/WORK/CODE_SI", "D:/WORK/BUN_SI"};
    for (int i = 0; i < kFieldRoot; ++i)
        EXPECT_EQ(f[i], expected[i]) << i;
    EXPECT_EQ(f[kFieldMemoProgram], "D:/Vestrel/QvPnote_2027");

    // An empty root clears the seven folders and itself instead of leaving paths such as /DATA.
    // The complaint then names the fixed data path, so the root is not the first field checked.
    ApplyFolderRoot(f, QString());
    for (int i = 0; i <= kFieldRoot; ++i)
        EXPECT_TRUE(f[i].isEmpty()) << i;
    EXPECT_EQ(CheckFolderFields(f).value_or(QString()), "固定データパスが指定されていません。");

    // A program folder without a drive letter (a network path, or any path here).
    EXPECT_EQ(DefaultMemoProgramFolder(QStringLiteral("//server/share/prog")), "C:/Vestrel/QvPnote_2027");
}

TEST_F(FolderFields, ChecksFindTheFirstEmptyFieldThenTheFirstDuplicate) {
    struct Case {
        int field;
        QString value;
        QString message;
    };
    // Duplicates are found without regard to case, and the message quotes the earlier spelling:
    // C:/A/data clashes with C:/a/DATA. A trailing slash is enough to make a path differ. The memo
    // program folder may be empty or repeat another.
    const Case cases[] = {
        {kFieldRoot, "", "データパスが指定されていません。"},
        {kFieldLotCode, "", "固定コードパスが指定されていません。"},
        {kFieldCaseMaster, "C:/A/data", "C:/a/DATAが重複しています。"},
        {kFieldCaseMaster, "C:/a/DATA/", ""},
        {kFieldMemoProgram, "", ""},
        {kFieldMemoProgram, "C:/a/DATA", ""},
    };
    for (const Case &c : cases) {
        FolderFieldValues f = DefaultFolderFields(QStringLiteral("C:/a"));
        f[c.field] = c.value;
        EXPECT_EQ(CheckFolderFields(f).value_or(QString()), c.message) << c.field << " " << c.value.toStdString();
    }
}

TEST_F(FolderFields, LoadTakesTheStoredRootThenEachStoredFolder) {
    const QString ini = path("SETFOLDER.Ini");
    EXPECT_EQ(LoadFolderFields(), DefaultFolderFields(programFolder()));

    WriteIni("KAN_SETFOLDER", "ルートパス", ini, "/r");
    WriteIni("KAN_SETFOLDER", "事例マスタパス", ini, "/elsewhere/MST");
    // An empty stored folder counts as not stored, so it comes from the stored root: /r gives
    // /r/CODE.
    WriteIni("KAN_SETFOLDER", "統一コードパス", ini, "");
    const FolderFieldValues f = LoadFolderFields();
    EXPECT_EQ(f[kFieldRoot], "/r");
    EXPECT_EQ(f[kFieldData], "/r/DATA");
    EXPECT_EQ(f[kFieldCaseMaster], "/elsewhere/MST");
    EXPECT_EQ(f[kFieldUnifiedCode], "/r/CODE");
    EXPECT_EQ(f[kFieldMemoProgram], "C:/Vestrel/QvPnote_2027");

    FolderFieldValues saved = f;
    saved[kFieldMemoProgram] = "";
    SaveFolderFields(saved);
    for (int i = 0; i < kFolderFieldCount; ++i)
        EXPECT_EQ(ReadIni("KAN_SETFOLDER", FolderFieldKey(i), ini), saved[i]) << i;
    // An empty memo-price key falls back to its default on the next load.
    EXPECT_EQ(LoadFolderFields()[kFieldMemoProgram], "C:/Vestrel/QvPnote_2027");
}
