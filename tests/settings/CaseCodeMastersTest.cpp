#include <QDir>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "settings/CaseCodeMasters.h"
#include "settings/MasterListSupport.h"
#include "support/TestEnv.h"

using namespace doza;
using doza::test::ColumnValues;
using doza::test::InsertRows;

namespace {

class CaseCodeMasters : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszCaseMasterPath = path("MST");
    }
    QVariantList column(int no, int pref, const char *sql) const {
        return ColumnValues(CaseMasterPath(no, pref), QString::fromUtf8(sql));
    }
};

} // namespace

TEST_F(CaseCodeMasters, FilesAreNamedPerPrefectureAndMadeOnFirstUse) {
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
    InsertRows(CaseMasterPath(4, 13),
               "INSERT INTO マスタ (コード, 評価員, TEL, 都道府県コード, 分科会コード) VALUES (?, ?, ?, ?, ?)",
               {{102.0, "佐藤", "03-1", 13.0, 0.0}, {0.0, "無番", "", 0.0, 0.0}, {101.0, "山田", "", 0.0, 4.0}});
    CaseMasterGrid g = kan_mst1_get(4, 13);
    ASSERT_EQ(g.rows.size(), 600);
    EXPECT_EQ(g.rows[0], (QStringList{"101", "山田", "", "", "", "", "", "4", ""}));
    EXPECT_EQ(g.rows[1], (QStringList{"102", "佐藤", "03-1", "", "", "", "13", "", ""}));
    EXPECT_EQ(g.rows[2][0], "");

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
    EXPECT_EQ(column(1, 0, "SELECT COUNT(*) FROM マスタ"), QVariantList({10}));
    EXPECT_EQ(column(1, 0, "SELECT COUNT(*) FROM マスタ WHERE コード IS NULL AND 内容 = ''"), QVariantList({8}));
    // Loaded again, the rows follow their codes.
    EXPECT_EQ(kan_mst1_get(1, 13).rows[0], (QStringList{"1988", "平成"}));

    kan_mst1_init(3, 13);
    InsertRows(CaseMasterPath(3, 13), "INSERT INTO マスタ (行番号, コード, 内容, 出力標準地番号) VALUES (?, ?, ?, ?)",
               {{1.0, 101.0, "千代田区", "keep"}, {250.0, 999.0, "範囲外", ""}});
    CaseMasterGrid cities = kan_mst1_get(3, 13);
    EXPECT_EQ(cities.rows[0], (QStringList{"101", "千代田区", "", "", ""}));
    cities.rows[0] = QStringList{"101", "千代田区", "千代田", "13101", "13-101"};
    kan_mst1_put(cities);
    EXPECT_EQ(column(3, 13, "SELECT 出力標準地番号 FROM マスタ WHERE 行番号 = 1"), QVariantList({"keep"}));
    EXPECT_EQ(column(3, 13, "SELECT 内容 FROM マスタ WHERE 行番号 = 250"), QVariantList({"範囲外"}));
    EXPECT_EQ(column(6, 13, "SELECT 内容 FROM マスタ WHERE 行番号 = 1"), QVariantList({"13101"}));
    EXPECT_EQ(column(7, 13, "SELECT 内容 FROM マスタ WHERE 行番号 = 1"), QVariantList({"13-101"}));
    EXPECT_EQ(column(7, 13, "SELECT COUNT(*) FROM マスタ"), QVariantList({200}));
}
