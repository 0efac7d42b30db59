/*
 * Checks how the code masters travel between their files and the grid of strings the user edits. A
 * test loads a master with kan_mst1_get, changes cells and saves with kan_mst1_put, then looks at
 * the result by SQL as well as by loading it again, because loading sorts and pads the rows. A
 * master is picked by number and prefecture, though some numbers have one file for all
 * prefectures. The last test writes the same kind of grid to the separate standard site code
 * files.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/CaseCodeMasters.h"
#include "settings/CodeMasters.h"
#include "settings/MasterListSupport.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"

using namespace doza;
using doza::test::ColumnValues;
using doza::test::InsertRows;

namespace {

class CaseCodeMasters : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // The folder is only named, not created, so the first use of a master has to make it.
        folders().gszCaseMasterPath = path("MST");
    }
    // Reads the file directly, past the grid, which is the only way to see fields and records the
    // grid does not show. For a master with a single file, such as number 1, the prefecture makes
    // no difference.
    QVariantList column(int no, int pref, const char *sql) const {
        return ColumnValues(CaseMasterPath(no, pref), QString::fromUtf8(sql));
    }
};

} // namespace

TEST_F(CaseCodeMasters, FilesAreNamedPerPrefectureAndMadeOnFirstUse) {
    // Master 1 is one file whatever the prefecture, master 4 has the prefecture as two digits, and
    // master 9 keeps the two digits but stays at 00 even for prefecture 13.
    EXPECT_TRUE(CaseMasterPath(1, 13).endsWith("MST/mst_001.MDB"));
    EXPECT_TRUE(CaseMasterPath(4, 1).endsWith("MST/mst_004_01.MDB"));
    EXPECT_TRUE(CaseMasterPath(9, 13).endsWith("MST/mst_009_00.MDB"));
    // The folder is made too; an existing file in another letter case is the one used.
    EXPECT_EQ(kan_mst1_init(5, 13), 16);
    EXPECT_TRUE(QFile::exists(path("MST/mst_005_13.MDB")));
    QFile::rename(path("MST/mst_005_13.MDB"), path("MST/MST_005_13.MDB"));
    EXPECT_TRUE(CaseMasterPath(5, 13).endsWith("MST/MST_005_13.MDB"));
    EXPECT_EQ(CaseMasterRows(6), 0); // the mirrors are never shown
    EXPECT_TRUE(kan_mst1_get(8, 13).rows.isEmpty());
}

TEST_F(CaseCodeMasters, AppraisersAreKeyedByCodeAndACodeOfZeroOrNoneDisappears) {
    kan_mst1_init(4, 13);
    // The records go in out of order and include a code of 0, so that sorting and dropping both
    // show after loading.
    InsertRows(CaseMasterPath(4, 13),
               "INSERT INTO マスタ (コード, 評価員, TEL, 都道府県コード, 分科会コード) VALUES (?, ?, ?, ?, ?)",
               {{102.0, "佐藤", "03-1", 13.0, 0.0}, {0.0, "無番", "", 0.0, 0.0}, {101.0, "山田", "", 0.0, 4.0}});
    CaseMasterGrid g = kan_mst1_get(4, 13);
    ASSERT_EQ(g.rows.size(), 600);
    // A number of 0 is shown as an empty cell: 101 has no prefecture and 102 no subcommittee,
    // though both are stored as 0.
    EXPECT_EQ(g.rows[0], (QStringList{"101", "山田", "", "", "", "", "", "4", ""}));
    EXPECT_EQ(g.rows[1], (QStringList{"102", "佐藤", "03-1", "", "", "", "13", "", ""}));
    EXPECT_EQ(g.rows[2][0], "");

    // Three cases in one save: an emptied code deletes appraiser 101 although the name is filled
    // in, and of the two rows with code 105 the later one wins. The untouched 102 has to survive
    // with its prefecture.
    g.rows[0] = QStringList{"", "消える", "", "", "", "", "", "", ""};
    g.rows[2] = QStringList{"105", "鈴木", "", "", "", "スズキ", "", "", ""};
    g.rows[3] = QStringList{"105", "鈴木一郎", "", "", "", "", "", "", ""};
    kan_mst1_put(g);
    EXPECT_EQ(column(4, 13, "SELECT コード FROM マスタ ORDER BY コード"), QVariantList({102, 105}));
    EXPECT_EQ(column(4, 13, "SELECT 評価員 FROM マスタ WHERE コード = 105"), QVariantList({"鈴木一郎"}));
    EXPECT_EQ(column(4, 13, "SELECT 都道府県コード FROM マスタ WHERE コード = 102"), QVariantList({13}));
}

TEST_F(CaseCodeMasters, NumberedMastersKeepOneRecordPerGridRowAndMunicipalitiesWriteTheirMirrors) {
    CaseMasterGrid eras = kan_mst1_get(1, 13);
    ASSERT_EQ(eras.rows.size(), 10);
    eras.rows[0] = QStringList{"2018", "令和"};
    eras.rows[1] = QStringList{"1988", "平成"};
    kan_mst1_put(eras);
    // Empty grid rows are stored too: 2 filled and 8 blank ones make 10 records, the blank ones
    // with a null code and an empty text.
    EXPECT_EQ(column(1, 0, "SELECT COUNT(*) FROM マスタ"), QVariantList({10}));
    EXPECT_EQ(column(1, 0, "SELECT COUNT(*) FROM マスタ WHERE コード IS NULL AND 内容 = ''"), QVariantList({8}));
    // Loaded again, the rows follow their codes.
    EXPECT_EQ(kan_mst1_get(1, 13).rows[0], (QStringList{"1988", "平成"}));

    kan_mst1_init(3, 13);
    // Both records hold something the grid cannot show: the first a field without a column, the
    // second a row number beyond the 200 rows. A save that rewrote the whole table would lose
    // them.
    InsertRows(CaseMasterPath(3, 13), "INSERT INTO マスタ (行番号, コード, 内容, 出力標準地番号) VALUES (?, ?, ?, ?)",
               {{1.0, 101.0, "千代田区", "keep"}, {250.0, 999.0, "範囲外", ""}});
    CaseMasterGrid cities = kan_mst1_get(3, 13);
    EXPECT_EQ(cities.rows[0], (QStringList{"101", "千代田区", "", "", ""}));
    // The last two cells belong to the mirrors: 13101 goes to master 6 and 13-101 to master 7,
    // under the same row number as the municipality.
    cities.rows[0] = QStringList{"101", "千代田区", "千代田", "13101", "13-101"};
    kan_mst1_put(cities);
    EXPECT_EQ(column(3, 13, "SELECT 出力標準地番号 FROM マスタ WHERE 行番号 = 1"), QVariantList({"keep"}));
    EXPECT_EQ(column(3, 13, "SELECT 内容 FROM マスタ WHERE 行番号 = 250"), QVariantList({"範囲外"}));
    EXPECT_EQ(column(6, 13, "SELECT 内容 FROM マスタ WHERE 行番号 = 1"), QVariantList({"13101"}));
    EXPECT_EQ(column(7, 13, "SELECT 内容 FROM マスタ WHERE 行番号 = 1"), QVariantList({"13-101"}));
    // The mirror gets a record for each of the 200 grid rows, not just for the one filled in.
    EXPECT_EQ(column(7, 13, "SELECT COUNT(*) FROM マスタ"), QVariantList({200}));
}

TEST_F(CaseCodeMasters, EveryAppraiserIsShownAndSavedEvenBeyondTheGridsSixHundredRows) {
    kan_mst1_init(4, 40);
    std::vector<QVariantList> rows;
    for (int code = 1; code <= 650; ++code)
        rows.push_back({double(code), QStringLiteral("評価員%1").arg(code)});
    InsertRows(CaseMasterPath(4, 40), "INSERT INTO マスタ (コード, 評価員) VALUES (?, ?)", rows);
    CaseMasterGrid g = kan_mst1_get(4, 40);
    // 600 is the least number of rows, not a limit. If the grid stopped there, appraisers 601 to
    // 650 would not be shown and could not be edited.
    ASSERT_EQ(g.rows.size(), 650);
    EXPECT_EQ(g.rows[649][0], "650");
    g.rows[0][0].clear(); // the user removes appraiser 1
    g.rows[649][1] = "最後";
    kan_mst1_put(g);
    // One of the 650 was removed by emptying its code, and the rows past 600 were saved with the
    // rest.
    EXPECT_EQ(column(4, 40, "SELECT COUNT(*) FROM マスタ"), QVariantList({649}));
    EXPECT_EQ(column(4, 40, "SELECT 評価員 FROM マスタ WHERE コード = 650"), QVariantList({"最後"}));
    // Fewer records than rows: the grid keeps its 600.
    EXPECT_EQ(kan_mst1_get(4, 41).rows.size(), 600);
}

TEST_F(CaseCodeMasters, CodeListsOfEachMasterComeBackAsTheyWereSaved) {
    struct Case {
        int no;
        int rows;
        QStringList row;
    } cases[] = {{2, 50, {"13", "東京都"}}, {5, 50, {"3", "第三分科会"}}, {9, 50, {"1", "有"}}};
    for (const Case &c : cases) {
        CaseMasterGrid g = kan_mst1_get(c.no, 13);
        ASSERT_EQ(g.rows.size(), c.rows) << c.no;
        // The row is put at index 4 but comes back at index 0, because rows without a code are
        // sorted behind those with one. The record count still equals the number of grid rows.
        g.rows[4] = c.row;
        kan_mst1_put(g);
        EXPECT_EQ(kan_mst1_get(c.no, 13).rows[0], c.row) << c.no;
        EXPECT_EQ(column(c.no, 13, "SELECT COUNT(*) FROM マスタ"), QVariantList({c.rows})) << c.no;
    }
    // A master with a single file is backed up by its name; one file per prefecture needs the two
    // wildcards in place of the digits.
    EXPECT_EQ(CaseMasterBackupPattern(2), "mst_002.MDB");
    EXPECT_EQ(CaseMasterBackupPattern(8), "mst_008_??.MDB");
}

TEST_F(CaseCodeMasters, TheBasicMasterIsReadWithoutTouchingTheUsersFile) {
    CaseMasterGrid mine = kan_mst1_get(1, 0);
    mine.rows[0] = QStringList{"2018", "令和"};
    kan_mst1_put(mine);
    // The shipped copy is read-only.
    QDir().mkpath(path("KIHON/MST"));
    {
        Database db;
        Create_MasterDB(1, 4, path("KIHON/MST/mst_001.MDB"), db);
    }
    InsertRows(path("KIHON/MST/mst_001.MDB"), "INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)",
               {{1.0, 1988.0, "平成"}});
    // With the file read-only, loading works only if it does not need write access to the basic
    // copy.
    QFile::setPermissions(path("KIHON/MST/mst_001.MDB"), QFileDevice::ReadOwner);
    CaseMasterGrid basic = kan_mst1_get(1, 0, true);
    EXPECT_TRUE(basic.loaded);
    EXPECT_EQ(basic.rows[0], (QStringList{"1988", "平成"}));
    // The user's file has the same name in another folder and a different era in row 1, so a
    // mix-up of the two would show here.
    EXPECT_EQ(column(1, 0, "SELECT 内容 FROM マスタ WHERE 行番号 = 1"), QVariantList({"令和"}));

    // No basic copy: the opener's box, nothing read, the user's file as it was.
    MsgBoxResponder answers;
    answers.answer(vbOK);
    EXPECT_FALSE(kan_mst1_get(2, 0, true).loaded);
    EXPECT_TRUE(answers.allAnswered());
}

TEST_F(CaseCodeMasters, TheStandardSiteCodeMastersTakeTheGridRowByRow) {
    folders().gszLotCodePath = path("CODE_SI");
    QDir().mkpath(path("CODE_SI"));
    CaseMasterGrid cities = kan_mst1_sp_init(3, 13);
    cities.rows[0] = QStringList{"101", "千代田区", "千代田", "13101", "13-101"};
    kan_mst1_put_SI(cities);
    const QString sicd3 = LotCodePath(LotCodeCity, 13);
    // The fifth grid column lands in 項目4 of the same row number, here 13-101.
    EXPECT_EQ(ColumnValues(sicd3, "SELECT 項目4 FROM 主テーブル WHERE 行番号 = 1"), QVariantList({"13-101"}));
    EXPECT_EQ(ColumnValues(sicd3, "SELECT COUNT(*) FROM 主テーブル"), QVariantList({200}));

    // An appraiser row without a code leaves the record of its row number alone.
    const QString sicd4 = EnsureLotCode(LotCodeAppraiser, 13);
    // Row number 2 corresponds to the second grid row, which stays empty below. Appraiser 77 must
    // therefore still be there after the save.
    InsertRows(sicd4, "INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (?, ?, ?)", {{2.0, 77.0, "残る"}});
    CaseMasterGrid people = kan_mst1_sp_init(4, 13);
    people.rows[0] = QStringList{"5", "五十嵐", "092", "住所", "自宅", "イガラシ", "13", "2", "fax"};
    kan_mst1_put_SI(people);
    // The field is created as 項目１ with a full-width digit and asked for as 項目1; both spellings
    // reach the same field.
    EXPECT_EQ(ColumnValues(sicd4, "SELECT 項目1 FROM 主テーブル ORDER BY 行番号"), QVariantList({"五十嵐", "残る"}));
    // The fields do not follow the order of the grid columns: the fifth cell, 自宅, goes to 項目8 and
    // the eighth, 2, to 項目5.
    EXPECT_EQ(ColumnValues(sicd4, "SELECT 項目8 FROM 主テーブル WHERE 行番号 = 1"), QVariantList({"自宅"}));
    EXPECT_EQ(ColumnValues(sicd4, "SELECT 項目5 FROM 主テーブル WHERE 行番号 = 1"), QVariantList({2}));

    // An import that replaces the appraisers empties the table first.
    kan_mst1_init(4, 13);
    InsertRows(CaseMasterPath(4, 13), "INSERT INTO マスタ (コード, 評価員) VALUES (?, ?)", {{9.0, "旧"}});
    // Appraiser 9 never appeared in this grid, so no emptied code could remove him; the flag does,
    // and only code 5 is left.
    people.replaceAll = true;
    kan_mst1_put(people);
    EXPECT_EQ(column(4, 13, "SELECT コード FROM マスタ"), QVariantList({5}));
}
