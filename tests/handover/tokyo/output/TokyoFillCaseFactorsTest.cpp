/*
 * Fills three case blocks of 26 columns, starting at 269, 295 and 321. A block begins with the
 * circumstances text and its rate, then come six factors from the case card and twelve area
 * factors from the comparison grid. SetUp makes the lot, its item set and an empty case file;
 * addCase and areaCell supply the two sources before run attaches the links and fills. The two
 * sources are independent, so either part can be filled while the other keeps its marks.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "handover/tokyo/output/TokyoFactorTexts.h"
#include "handover/tokyo/output/TokyoFillFixture.h"
#include "reports/output/AttachedFiles.h"
#include "storage/LotTreeDbs.h"
#include "storage/SalesComparisonDb.h"
#include "storage/TransactionCaseDb.h"

namespace doza {
namespace {

using test::InsertRow;

class TokyoFillCaseFactorsTest : public test::TokyoFillFixture {
protected:
    void SetUp() override {
        TokyoFillFixture::SetUp();
        const LotKey k = tokyoLot();
        put("SI_04.MDB", CreateDb_SI_04, k, {{"親", 1}});
        put("SI_101_H.MDB", CreateWardRegister, k, {{"用途区分", U("住宅")}});
        // No adopted table is stored for this lot, so the area factors take their names from the
        // set 2027標準.
        setRow(U("住宅"), U("2027標準"), 0, U("10"));
        setRow(U("住宅"), U("2027標準"), 5, U("道路幅員"));
        Database db;
        Create_TorihikiDB("SI_T01", LotFilePath("SI_T01.MDB"), db);
    }
    // A case card: its header, its correction row when conditions are given, and its values.
    void addCase(const QString &key, double no, const QString &kind, const QString &has, const QString &what,
                 const std::vector<std::pair<QString, QString>> &conditions,
                 const std::vector<std::array<double, 3>> &values) {
        InsertRow("SI_T01.MDB", "取引宅地１",
                  {{"管理１", key}, {"管理２", no}, {"土地の種別", kind}, {"事情の有無", has}, {"事情の内容", what}});
        // Without conditions no correction row is made at all, which is a different case from a
        // row with empty fields.
        if (!conditions.empty()) {
            Database db;
            ASSERT_TRUE(DB_Open(db, LotFilePath("SI_T01.MDB")));
            db.Execute("INSERT INTO 取引宅地補正 (管理１, 管理２) VALUES (?, ?)", {key, no});
            // Prospective building land keeps its conditions in fields of their own with the
            // prefix 見込地. The fields are numbered from 1, hence j + 1 below.
            const QString prefix = kind.startsWith(U("宅地見込地")) ? U("見込地") : QString();
            for (size_t j = 0; j < conditions.size(); ++j)
                db.Execute(
                    QStringLiteral("UPDATE 取引宅地補正 SET [%1標準条件%2] = ?, [%1標準内容%2] = ? WHERE 管理１ = ?")
                        .arg(prefix)
                        .arg(j + 1),
                    {conditions[j].first, conditions[j].second, key});
            DB_Close(db);
        }
        // Each triple is page, value number and value.
        for (const auto &v : values)
            InsertRow("SI_T01.MDB", "取引宅地２",
                      {{"管理１", key}, {"管理２", no}, {"頁番号", v[0]}, {"値番号", v[1]}, {"値", v[2]}});
    }
    void run() {
        AttachScope scope(temp);
        ASSERT_TRUE(AttachTokyoLinks(scope, *fill, {"si04m", "si05m", "si_hm"}));
        FillColumns_CaseFactors(*fill, 271, 1, tokyoLot());
    }
};

TEST_F(TokyoFillCaseFactorsTest, ThreeCaseBlocks) {
    // 番号1 is 0 and still names a card, so an empty slot shows by its blank 管理, as in slot 2. The
    // trailing blanks of T1 must not stop the match.
    put("SI_05.MDB", CreateDb_SI_05, tokyoLot(),
        {{"管理1", U("T1  ")}, {"番号1", 0}, {"管理2", U("")}, {"番号2", 0}, {"管理3", U("T3")}, {"番号3", 2}});
    // Case a: building land, one rated factor among two.
    addCase(U("T1"), 0, U("宅地"), U("無"), U(""), {{U("画地"), U("形状")}, {U("街路"), U("幅員")}},
            {{4, 3, 0.25}, {4, 105, -3}, {4, 205, 0}, {5, 105, 9}});
    // Case c: prospective building land reads its own fields and page 5; eight rated factors.
    std::vector<std::pair<QString, QString>> conditions;
    // The circumstances rate, -0.1, comes from page 4 for this kind of land too, but the 7 on that
    // page must not be taken as a factor rate.
    std::vector<std::array<double, 3>> values{{4, 3, -0.1}, {4, 105, 7}};
    for (int j = 1; j <= 8; ++j) {
        conditions.push_back({U("交通"), U("最寄り駅への距離")});
        // The rate of factor j is value j * 100 + 5, so factor 3 reads 305. Six columns are
        // available: 323 to 328 take the rates 1.0 to 6.0, and 7 and 8 are dropped.
        values.push_back({5, double(j * 100 + 5), double(j)});
    }
    addCase(U("T3"), 2, U("宅地見込地"), U("有"), U("売り急ぎ"), conditions, values);
    // Case b's slot is empty; its area factors still come from the grid (columns 8 and 9).
    areaCell("SI_05.MDB", 9, 5, -2.0);
    // A zero rate counts as no factor, so column 277 shows ",,0.0" and not the name of row 5.
    areaCell("SI_05.MDB", 5, 5, 0.0);
    mark(269, 346);
    run();

    const std::pair<int, const char *> texts[] = {
        {269, "正常"},
        {271, "画地条件,形状,-3.0"},
        {272, ",,0.0"},
        {276, ",,0.0"},
        {277, ",,0.0"},
        {288, ",,0.0"},
        {289, "未"},
        {294, "未"},
        {295, "未"},
        {302, "未"},
        {303, "街路条件,幅員,-2.0"},
        {304, ",,0.0"},
        {314, ",,0.0"},
        {315, "未"},
        {320, "未"},
        {321, "売り急ぎ"},
        {323, "交通・接近条件,最寄り駅への接近性,1.0"},
        {328, "交通・接近条件,最寄り駅への接近性,6.0"},
        {329, ",,0.0"},
        {340, ",,0.0"},
        {341, "未"},
    };
    for (const auto &[col, value] : texts)
        EXPECT_EQ(text(col), U(value)) << col;
    EXPECT_NEAR(number(270), 0.25, 1e-9);
    EXPECT_NEAR(number(322), -0.1, 1e-9);
}

TEST_F(TokyoFillCaseFactorsTest, CasesWithoutCardOrCorrections) {
    put("SI_05.MDB", CreateDb_SI_05, tokyoLot(),
        {{"管理1", U("無い")}, {"番号1", 1}, {"管理2", U("T2")}, {"番号2", 0}});
    addCase(U("T2"), 0, U("宅地"), U("無"), U("関係者"), {}, {{4, 105, 1.5}});
    mark(269, 346);
    run();
    EXPECT_EQ(text(269), U("未")); // not on file
    EXPECT_EQ(text(271), U("未"));
    EXPECT_EQ(text(277), kTokyoNoFactorText);
    // The content is printed even though 事情の有無 says 無. In the test above, 無 with an empty content
    // gives 正常.
    EXPECT_EQ(text(295), U("関係者"));
    EXPECT_EQ(number(296), 0);        // "0.00"
    EXPECT_EQ(text(297), U(",,1.5")); // no correction row: neither group nor item
    EXPECT_EQ(text(298), kTokyoNoFactorText);
    EXPECT_EQ(text(321), U("未")); // slot 3 empty
    EXPECT_EQ(text(329), kTokyoNoFactorText);

    // A lot outside the lot setting: nothing at all.
    mark(269, 346);
    {
        AttachScope scope(temp);
        ASSERT_TRUE(AttachTokyoLinks(scope, *fill, {"si04m", "si05m", "si_hm"}));
        FillColumns_CaseFactors(*fill, 271, 1, LotKey{101, U("千代田区"), U("千代田"), 2, 2});
    }
    for (int col : {269, 277, 295, 303, 329})
        EXPECT_EQ(text(col), U("未")) << col;
}

// Without the case file the first eight columns of each case keep their defaults; the area factors still come.
TEST_F(TokyoFillCaseFactorsTest, WithoutTheCaseFileOnlyTheAreaFactorsAreWritten) {
    ASSERT_TRUE(QFile::remove(LotFilePath("SI_T01.MDB")));
    put("SI_05.MDB", CreateDb_SI_05, tokyoLot(), {{"管理1", U("T1")}, {"番号1", 1}});
    areaCell("SI_05.MDB", 5, 5, -2.0);
    mark(269, 346);
    run();
    for (int col : {269, 271, 276, 295})
        EXPECT_EQ(text(col), U("未")) << col;
    // mark leaves 99 in this number column where text columns get 未.
    EXPECT_EQ(number(270), 99);
    EXPECT_EQ(text(277), U("街路条件,幅員,-2.0"));
    EXPECT_EQ(text(278), kTokyoNoFactorText);
}

} // namespace
} // namespace doza
