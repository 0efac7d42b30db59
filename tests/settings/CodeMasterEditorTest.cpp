/*
 * Covers the code master editor's data side: reading masters into text grids, importing masters of
 * the appraisal system, sorting rows, staging files for a backup and remembering the source
 * folder. Grid rows are lists of strings, in which a number 0 from the database becomes an empty
 * cell. The tests build real database files under the environment's folders, with makeSourceMaster
 * supplying the foreign layout, and then compare whole rows so that a shifted column is caught.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "platform/db/Database.h"
#include "platform/fs/FileAttr.h"
#include "settings/CodeMasterEditor.h"
#include "settings/SiblingMasters.h"
#include "settings/CodeMasters.h"
#include "settings/MasterBackup.h"
#include "settings/MasterListSupport.h"
#include "storage/LotMasterDbs.h"
#include "support/TestEnv.h"

using namespace doza;
using doza::test::ColumnValues;
using doza::test::InsertRows;

namespace {

class CodeMasterEditorTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszLotCodePath = path("CODE_SI");
        QDir().mkpath(folders().gszLotCodePath);
    }
};

// A master of the appraisal system: table "マスタ" with the given text and number fields.
void makeSourceMaster(const QString &file, const QStringList &texts, const QStringList &numbers, const QString &insert,
                      const std::vector<QVariantList> &rows) {
    QDir().mkpath(QFileInfo(file).path());
    Database db = Database::CreateDatabase(file);
    TableDef def{QStringLiteral("マスタ"), 0, {}, {}};
    // Number fields come before text fields in the table, so the insert statements have to name
    // their columns instead of relying on position.
    for (const QString &n : numbers)
        def.fields.push_back(FieldDef::Of(n, DbType::Double));
    for (const QString &t : texts)
        def.fields.push_back(FieldDef::Text(t, 255));
    db.CreateTableDef(def);
    for (const QVariantList &r : rows)
        db.Execute(insert, r);
    db.Close();
}

} // namespace

TEST_F(CodeMasterEditorTest, ReadsEntriesIntoTheRowOfTheirNumberWithZeroAsEmpty) {
    const QString file = EnsureLotCode(LotCodeAppraiser, 40);
    // The records arrive out of order and land by number: 行番号 2 goes to index 1. Number 501 lies
    // beyond the 500 grid rows and is dropped.
    InsertRows(file,
               QStringLiteral("INSERT INTO 主テーブル (行番号, コード, 項目１, 項目２, 項目４, 項目５, 項目６, 項目８) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {{2.0, 12.0, "青木", "092", 40.0, 0.0, "アオキ", "自宅"},
                {1.0, 0.0, "名無し", QVariant(), 0.0, 3.0, QVariant(), QVariant()},
                {501.0, 9.0, "範囲外", QVariant(), 0.0, 0.0, QVariant(), QVariant()}});
    CodeGridRows rows;
    ASSERT_TRUE(LotCode_ReadRows(LotCodeAppraiser, 40, 0, rows));
    ASSERT_EQ(rows.size(), 500);
    // Grid columns do not follow the field numbers. After the code come 項目１, ２, ３, ８, ６, ４, ５ and
    // ７, so "自宅" from 項目８ stands in the fifth cell and 40 from 項目４ in the seventh.
    EXPECT_EQ(rows[1], (QStringList{"12", "青木", "092", "", "自宅", "アオキ", "40", "", ""}));
    EXPECT_EQ(rows[0], (QStringList{"", "名無し", "", "", "", "", "", "3", ""}));

    // A missing file of another prefecture is made and reads empty.
    ASSERT_TRUE(LotCode_ReadRows(LotCodeCity, 13, 0, rows));
    EXPECT_TRUE(QFile::exists(path("CODE_SI/sicd_313.MDB")));
    EXPECT_EQ(rows.size(), 200);
    EXPECT_EQ(rows[0].size(), 5);
}

TEST_F(CodeMasterEditorTest, BaseReadTakesTheInstalledFileAndLeavesRowsWhenItIsMissing) {
    // The marker row shows that a failed read returns false without touching the caller's grid.
    CodeGridRows rows = {{"keep"}};
    EXPECT_FALSE(LotCode_ReadRows(LotCodeEra, 0, -1, rows));
    EXPECT_EQ(rows[0][0], "keep");

    QDir().mkpath(path("KIHON/CODE_SI"));
    const QString base = path("KIHON/CODE_SI/SICD_001.mdb"); // installed under another letter case
    Database db;
    CreateDb_LotCode(LotCodeEra, base, db);
    InsertRows(base, QStringLiteral("INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (?, ?, ?)"),
               {{1.0, 5.0, "令和"}});
    // The read-only mark is part of the test: reading the installed file must succeed and clear
    // the mark, as checked below.
    SetAttr(base, vbReadOnly);
    ASSERT_TRUE(LotCode_ReadRows(LotCodeEra, 0, -1, rows));
    EXPECT_EQ(rows[0], (QStringList{"5", "令和"}));
    EXPECT_EQ(GetAttr(base) & vbReadOnly, 0);
    // The user's own file is made but not filled.
    EXPECT_TRUE(ColumnValues(path("CODE_SI/sicd_001.MDB"), "SELECT コード FROM 主テーブル").isEmpty());
}

TEST_F(CodeMasterEditorTest, TakesMunicipalitiesByRowAndAppraisersInReadingOrderWithoutCodeZero) {
    const QString folder = path("RoDezava");
    // No row numbers are written here, so appraisers are packed in reading order. Code 5 goes to
    // index 0, code 0 is skipped, and code 3 follows at index 1.
    makeSourceMaster(
        path("RoDezava/mst/mst_004_40.MDB"), {"評価員", "TEL", "住所", "自宅住所", "鑑定士名カナ", "FAX"},
        {"行番号", "コード", "都道府県コード", "分科会コード"},
        "INSERT INTO マスタ (コード, 評価員, 鑑定士名カナ, 都道府県コード, 分科会コード, FAX) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {{5.0, "五", "ゴ", 40.0, 2.0, "fax5"}, {0.0, "零", "", 40.0, 0.0, ""}, {3.0, "三", "", 40.0, 1.0, ""}});
    const QString source = RoDezavaMasterPath(folder, 4, 40);
    ASSERT_TRUE(QFile::exists(source)) << source.toStdString();
    CodeGridRows rows = ReadRoDezavaMaster(source, 4);
    ASSERT_EQ(rows.size(), 500);
    EXPECT_EQ(rows[0], (QStringList{"5", "五", "", "", "", "ゴ", "40", "2", "fax5"}));
    EXPECT_EQ(rows[1][0], "3");
    EXPECT_EQ(rows[2][0], "");

    // On a case-sensitive file system this adds a second folder, MST, beside mst. The path search
    // has to find the file whichever spelling holds it.
    makeSourceMaster(
        folder + "/MST/MST_003_40.mdb", {"内容", "印刷内容", "標準地番号", "基準地番号"}, {"行番号", "コード"},
        "INSERT INTO マスタ (行番号, コード, 内容, 印刷内容, 標準地番号, 基準地番号) VALUES (?, ?, ?, ?, ?, ?)",
        {{4.0, 100.0, "福岡市", "福岡", "福岡-", "福岡(県)-"}, {2.0, 0.0, "県内", "", "", ""}});
    rows = ReadRoDezavaMaster(RoDezavaMasterPath(folder, 3, 40), 3);
    // Municipalities keep their place: 行番号 4 lands at index 3 and leaves gaps empty. Code 0 does
    // not drop the row here; only its code cell becomes empty.
    EXPECT_EQ(rows[3], (QStringList{"100", "福岡市", "福岡", "福岡-", "福岡(県)-"}));
    EXPECT_EQ(rows[1], (QStringList{"", "県内", "", "", ""}));
    EXPECT_EQ(rows[0][1], "");
}

TEST_F(CodeMasterEditorTest, SortKeepsEntriesOnTopAndEqualRowsInOrder) {
    struct Case {
        std::vector<CodeRowSortKey> keys;
        QStringList expectedNames;
    };
    // Codes sort as numbers by default, which puts 10 after 3. The third key value reverses the
    // order and a false second value compares as text. An empty key goes last in either direction,
    // and rows that tie keep their order, so "" stays before "blank".
    const CodeGridRows rows = {{"3", "c", "", "2"},   {"", "", "", ""},      {"10", "a", "ア", "1"},
                               {"1", "b", "イ", "2"}, {"", "blank", "", ""}, {"2", "d", "ア", "1"}};
    const Case cases[] = {
        {{{1}}, {"b", "d", "c", "a", "", "blank"}},
        {{{1, true, true}}, {"a", "c", "d", "b", "", "blank"}},
        {{{4}, {1}}, {"d", "a", "b", "c", "", "blank"}},
        {{{3, false}}, {"a", "d", "b", "c", "", "blank"}},
    };
    for (const Case &c : cases) {
        CodeGridRows sorted = rows;
        SortCodeRows(sorted, 1, int(sorted.size()), c.keys);
        QStringList names;
        for (const QStringList &r : sorted)
            names << r[1];
        EXPECT_EQ(names, c.expectedNames);
    }
    // Only the rows in the range move.
    CodeGridRows part = rows;
    // The range counts from 1 and includes both ends, so only "c" and the empty row take part, and
    // they are already in order. Sorting beyond it would bring "b" to the top.
    SortCodeRows(part, 1, 2, {{1}});
    EXPECT_EQ(part, rows);
}

TEST_F(CodeMasterEditorTest, StagingHoldsExactlyTheFilesOfTheMarkedKinds) {
    for (const char *name : {"sicd_001.MDB", "sicd_002.MDB", "sicd_340.MDB", "sicd_313.mdb", "sicd_440.MDB"})
        writeFile(QStringLiteral("CODE_SI/") + name, "x");
    // This leftover must be gone afterwards, so staging has to empty the folder before copying.
    writeFile("BACKUP/old.MDB", "old");
    // Kind 3 takes files of both prefectures, 40 and 13, in either letter case of the extension.
    // Kind 5 has no file here, and that is no error.
    const QString staging = StageBackupFiles(
        folders().gszLotCodePath, {LotCodeBackupPattern(1), LotCodeBackupPattern(3), LotCodeBackupPattern(5)});
    EXPECT_EQ(staging, path("BACKUP"));
    QStringList staged = QDir(staging).entryList(QDir::Files);
    staged.sort(Qt::CaseInsensitive);
    EXPECT_EQ(staged, (QStringList{"sicd_001.MDB", "sicd_313.mdb", "sicd_340.MDB"}));
}

TEST_F(CodeMasterEditorTest, AppraisalSystemFolderIsKeptInTheProgramIni) {
    // With nothing saved yet, the loader falls back to the default folder.
    EXPECT_EQ(LoadRoDezavaFolder(), SiblingFolderDefault());
    SaveRoDezavaFolder("/data/RoDezava");
    // Reading the raw entry pins the section and key names, which a save followed by a load alone
    // would not notice if both changed together.
    EXPECT_EQ(ReadIni("RoDezavaｼｽﾃﾑﾊﾟｽ", "ImRoDezavaTxtPath"), "/data/RoDezava");
    EXPECT_EQ(LoadRoDezavaFolder(), "/data/RoDezava");
}
