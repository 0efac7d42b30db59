/*
 * Exercises the import of comparison-table and factor-name files into a staging database, the
 * lookups over what was staged, and the appraiser import into a title database. Each test writes
 * its text files into one folder and hands the import the path of the standard-lot file there,
 * from which the neighbouring files are found. A step that fails is expected to return false and
 * to show a message box, which must be queued before the call. The appraiser fixture builds on the
 * staging one and adds a title row and a prefecture code for the import to work on.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "handover/othersystems/topology/TopologySetWriter.h"
#include "handover/othersystems/topology/TopologySteps.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbVariant.h"
#include "settings/CodeMasters.h"
#include "storage/CatalogueDbs.h"
#include "support/LotTestEnv.h"

namespace doza::test {
namespace {

// The standard-lot file holds a mere heading line, since these tests use it for its path. The
// other files carry the prefixes A, B or X beside A標準宅地.txt and are still picked up, so a file is
// found by the rest of its name and not by a shared prefix.
class TopologyStagingTest : public LotTestEnv {
protected:
    void SetUp() override {
        LotTestEnv::SetUp();
        QDir().mkpath(path("set"));
        writeFile("set/A標準宅地.txt", QByteArray("h\r\n"));
        staging = Database::CreateDatabase(path("staging.mdb"));
    }
    QString standard() const { return path("set/A標準宅地.txt"); }
    void setFile(const QString &name, const QStringList &lines) { WriteTopoFile(path("set/" + name), lines); }
    // The table name goes into the SQL as it stands, so pass a plain name.
    long rows(const QString &table) {
        Recordset rs = staging.OpenRecordset("SELECT COUNT(*) FROM " + table, RecordsetType::Snapshot);
        const long n = long(Nz_Num(rs.Value(0)));
        rs.Close();
        return n;
    }
    // The apostrophe in 住宅'地区 makes every lookup on that district carry a quote character in its
    // value. Code 2 has a different label in each district, so a label lookup that ignored the
    // district would show up.
    void writeStandardSet() {
        setFile("A比準表.txt",
                {TopoHeader(64),
                 TopoComparisonLine(U("街路条件１"), U("住宅'地区"), {{U("優る"), "1"}, {U("普通"), "2"}, {U("劣る"), "3"}}),
                 "",
                 TopoComparisonLine(U("街路条件１"), U("商業地区"), {{U("やや優る"), "2"}})});
        // Two rows for one district (the first wins); 道路幅員 stands in a street and a transport slot.
        setFile("B要因名.txt", {TopoHeader(28),
                                TopoFactorLine(U("住宅'地区"), {{0, U("道路幅員")}, {6, U("道路幅員")}, {24, U("駅距離")}}),
                                TopoFactorLine(U("住宅'地区"), {{1, U("道路幅員")}})});
    }
    Database staging;
};

TEST_F(TopologyStagingTest, StagesBothFilesAndLooksUpSlotsAndLabels) {
    writeStandardSet();
    ASSERT_TRUE(ImportTopologyHijun(staging, standard()));
    EXPECT_EQ(rows("T_TOPOLOGY_HIJUN"), 2); // the blank line is no row
    EXPECT_EQ(rows("T_TOPOLOGY_YOUIN_NAME"), 2);
    // The columns in their order, every one a text of 255.
    QStringList hijun{U("F_YOUIN_NAME"), U("F_TEKIYO_CHIKU"), U("F_SHUBETSU")};
    // Three leading columns, 20 grades of three and F_SEQ make 64, the width of the comparison
    // heading.
    for (int i = 1; i <= 20; ++i)
        hijun << U("F_BUN%1").arg(i) << U("F_JUN%1").arg(i) << U("F_DATA%1").arg(i);
    hijun << U("F_SEQ");
    QStringList youin{U("F_TEKIYO_CHIKU")};
    // The groups give 5 + 6 + 8 + 5 = 24 slots; with the district before them and three more
    // transport slots after them the row has 28 columns.
    const std::pair<const char *, int> groups[] = {
        {"F_GAIRO_JOKEN", 5}, {"F_KOUTSU_SEKKIN_JOKEN", 6}, {"F_KANKYO_JOKEN", 8}, {"F_GYOSEI_JOKEN", 5}};
    for (const auto &[prefix, count] : groups)
        for (int n = 1; n <= count; ++n)
            youin << U(prefix) + QString::number(n);
    // Transport conditions 7 to 9 stand at the end of the row, not beside 1 to 6. Place 24 in the
    // file is therefore 交通接近条件７, which the 駅距離 lookup below relies on.
    for (int n = 7; n <= 9; ++n)
        youin << U("F_KOUTSU_SEKKIN_JOKEN") + QString::number(n);
    // The lists are compared whole, so a column that is moved fails just as one that is missing
    // does.
    for (const auto &[table, names] : {std::pair{U("T_TOPOLOGY_HIJUN"), hijun}, std::pair{U("T_TOPOLOGY_YOUIN_NAME"), youin}}) {
        const TableDef def = staging.GetTableDef(table);
        QStringList got;
        for (const FieldDef &f : def.fields) {
            got << f.name;
            EXPECT_EQ(f.type, DbType::Text) << f.name.toStdString();
            EXPECT_EQ(f.size, 255) << f.name.toStdString();
        }
        EXPECT_EQ(got, names) << table.toStdString();
    }

    const QString district = U("住宅'地区");
    // Three slots hold 道路幅員: places 0 and 6 of the first row and place 1 of the second. The answer
    // is the lowest place of the first row; the second row would have given 街路条件２.
    EXPECT_EQ(FindFactorSlot(staging, U("道路幅員"), district), U("街路条件１"));
    EXPECT_EQ(FindFactorSlot(staging, U("駅距離"), district), U("交通接近条件７"));
    // A district without a factor row and a factor that no slot holds both give an empty text, not
    // an error.
    EXPECT_EQ(FindFactorSlot(staging, U("駅距離"), U("商業地区")), QString());
    EXPECT_EQ(FindFactorSlot(staging, U("日照"), district), QString());

    EXPECT_EQ(FindGradeLabel(staging, district, U("街路条件１"), "2"), U("普通"));
    EXPECT_EQ(FindGradeLabel(staging, district, U("街路条件１"), "3"), U("劣る"));
    // Code 4 was never staged for this district, so the label is empty.
    EXPECT_EQ(FindGradeLabel(staging, district, U("街路条件１"), "4"), QString());
    EXPECT_EQ(FindGradeLabel(staging, U("商業地区"), U("街路条件１"), "2"), U("やや優る"));
    EXPECT_EQ(FindGradeLabel(staging, U("商業地区"), U("街路条件２"), "2"), QString());
}

TEST_F(TopologyStagingTest, SecondRunReplacesTheFirstEvenWithoutFiles) {
    writeStandardSet();
    ASSERT_TRUE(ImportTopologyHijun(staging, standard()));
    // With the comparison file gone the import still succeeds and leaves that table empty, so rows
    // of an earlier set cannot answer lookups for a later one.
    QFile::remove(path("set/A比準表.txt"));
    setFile("B要因名.txt", {TopoHeader(28), TopoFactorLine(U("工業地区"), {{2, U("道路幅員")}})});
    ASSERT_TRUE(ImportTopologyHijun(staging, standard()));
    EXPECT_EQ(rows("T_TOPOLOGY_HIJUN"), 0);
    EXPECT_EQ(rows("T_TOPOLOGY_YOUIN_NAME"), 1);
    // Place 2 counts from 0, hence 街路条件３.
    EXPECT_EQ(FindFactorSlot(staging, U("道路幅員"), U("工業地区")), U("街路条件３"));
    EXPECT_EQ(FindGradeLabel(staging, U("住宅'地区"), U("街路条件１"), "2"), QString());
}

TEST_F(TopologyStagingTest, BadFilesAreToldAndLeaveNothingHalfStaged) {
    const QString good = TopoComparisonLine(U("街路条件１"), U("住宅地区"), {{U("優る"), "1"}});
    const QString youin = TopoFactorLine(U("住宅地区"), {{0, U("道路幅員")}});
    struct Case {
        const char *name;
        QStringList hijun;
        QStringList factors;
    };
    // The first two cases spoil the comparison table and the third the factor names. A wrong
    // heading width is refused as well as a line with too few fields, even when a good line stands
    // before it.
    const Case cases[] = {
        {"header of 63", {TopoHeader(63), good}, {TopoHeader(28), youin}},
        {"short line after a good one", {TopoHeader(64), good, U("街路条件２,住宅地区,x")}, {TopoHeader(28), youin}},
        {"short factor line", {TopoHeader(64), good}, {TopoHeader(28), youin, U("商業地区,a,b")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setFile("A比準表.txt", c.hijun);
        setFile("B要因名.txt", c.factors);
        MsgBoxResponder boxes;
        // The expected text stops at ｴﾗｰ内容：, ahead of the cause, which differs from case to case.
        boxes.answer(vbOK, U("ﾄﾎﾟﾛｼﾞｰ比準表の取り込みに失敗しました。 ｴﾗｰ内容："));
        EXPECT_FALSE(ImportTopologyHijun(staging, standard()));
        EXPECT_TRUE(boxes.allAnswered());
        // No factor names may be staged in any case: not in the first two, where the factor file
        // itself is good, nor in the third, where a good line comes before the short one.
        EXPECT_EQ(rows("T_TOPOLOGY_YOUIN_NAME"), 0);
    }
    // The comparison table of the last case was good: it stays staged.
    EXPECT_EQ(rows("T_TOPOLOGY_HIJUN"), 1);
}

TEST_F(TopologyStagingTest, SlotTitlesOfStagingColumns) {
    // A title exists only for a number within its group: street conditions run to 5 and 環境条件 to 8,
    // so F_GAIRO_JOKEN6 and F_KANKYO_JOKEN10 give an empty text. So do a group name without a
    // number and F_SEQ.
    const std::pair<const char *, const char *> cases[] = {
        {"F_TEKIYO_CHIKU", "適用地区"},         {"F_GAIRO_JOKEN1", "街路条件１"},
        {"F_GAIRO_JOKEN5", "街路条件５"},       {"F_KOUTSU_SEKKIN_JOKEN9", "交通接近条件９"},
        {"F_KANKYO_JOKEN8", "環境条件８"},      {"F_GYOSEI_JOKEN3", "行政的条件３"},
        {"F_GAIRO_JOKEN6", ""},                 {"F_GAIRO_JOKEN", ""},
        {"F_SEQ", ""},                          {"F_KANKYO_JOKEN10", ""},
    };
    for (const auto &[column, title] : cases)
        EXPECT_EQ(YouinColumnTitle(U(column)), U(title)) << column;
}

// Starts from a title row on page 1 that has a second appraiser but no main one, so a test can
// tell fields that were filled from fields that were kept.
class TopologyAppraiserTest : public TopologyStagingTest {
protected:
    void SetUp() override {
        TopologyStagingTest::SetUp();
        Database made;
        CreateDb_SI_01(1, LotFilePath(U("SI_01.MDB")), made);
        title = Database::OpenDatabase(LotFilePath(U("SI_01.MDB")));
        Recordset rs = title.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        rs.AddNew();
        rs.SetValue(U("頁番号"), 1.0);
        rs.SetValue(U("市区町村コード№"), 7.0);
        rs.SetValue(U("資格"), U("鑑定士補"));
        rs.SetValue(U("氏名№２"), 55.0);
        rs.SetValue(U("氏名２"), U("前の人"));
        rs.Update();
        rs.Close();
        // The folder is made first so that the code file has a place to be created in.
        QDir().mkpath(QFileInfo(LotCodePath(LotCodePrefecture, 0)).path());
        EnsureLotCode(LotCodePrefecture, 0);
        Database codes = Database::OpenDatabase(LotCodePath(LotCodePrefecture, 0));
        // 34 is the one prefecture entered here; the tests use 99 as a code that is not found.
        codes.Execute(U("INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (1, 34, '広島県')"));
        codes.Close();
    }
    QVariant field(const char *name) {
        Recordset rs = title.OpenRecordset(U("主テーブル"), RecordsetType::Table);
        rs.SetIndex(U("IDX1"));
        rs.Seek(U("="), 1.0);
        QVariant v = rs.NoMatch() ? QVariant(U("<none>")) : rs.Value(U(name));
        rs.Close();
        return v;
    }
    Database title;
};

TEST_F(TopologyAppraiserTest, OneLineFillsTheMainAppraiserAndKeepsTheSecond) {
    // Name and office are quoted, and the office holds a comma, so splitting at every comma would
    // shift the address and the qualification.
    setFile("X評価員.txt", {U("コード,県,名,事務所,TEL,FAX,所在地,資格"),
                             U("12,34,\"山田 太郎\",\"山田事務所,本店\",t,f,広島市中区,2")});
    ASSERT_TRUE(ImportTopologyAppraisers(title, standard()));
    EXPECT_EQ(field("県コード№").toDouble(), 34);
    EXPECT_EQ(field("県コード").toString(), U("広島県"));
    EXPECT_EQ(field("住所").toString(), U("広島市中区"));
    EXPECT_EQ(field("名称").toString(), U("山田事務所,本店"));
    EXPECT_EQ(field("資格").toString(), U("鑑定士補")); // 資格区分 2 leaves it
    EXPECT_EQ(field("氏名№").toDouble(), 12);
    EXPECT_EQ(field("氏名").toString(), U("山田 太郎"));
    EXPECT_EQ(field("氏名№２").toDouble(), 55);
    EXPECT_EQ(field("氏名２").toString(), U("前の人"));
    EXPECT_EQ(field("市区町村コード№").toDouble(), 7);
}

TEST_F(TopologyAppraiserTest, SecondLineFillsTheSecondAppraiserAndAnUnknownPrefectureIsEmpty) {
    // The heading here is a single field, so unlike the comparison table this file may have a
    // heading of another width. The third appraiser has nowhere to go: the second place must hold
    // 13, not 14.
    setFile("X評価員.txt", {U("h"), U("12,99,山田,事務所,t,f,住所,1"), U("13,34,鈴木,x,t,f,y,1"), U("14,34,佐藤,x,t,f,y,1")});
    ASSERT_TRUE(ImportTopologyAppraisers(title, standard()));
    EXPECT_EQ(field("県コード").toString(), QString());
    EXPECT_EQ(field("資格").toString(), U("不動産鑑定士"));
    EXPECT_EQ(field("氏名№２").toDouble(), 13);
    EXPECT_EQ(field("氏名２").toString(), U("鈴木"));
}

TEST_F(TopologyAppraiserTest, MissingFileChangesNothingAndAShortLineIsTold) {
    // No appraiser file is written yet; that counts as success.
    ASSERT_TRUE(ImportTopologyAppraisers(title, standard()));
    EXPECT_EQ(field("氏名").toString(), QString());

    // The last line has three of the eight fields.
    setFile("X評価員.txt", {U("h"), U("12,34,山田,事務所,t,f,住所,1"), U("13,34,鈴木")});
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("評価員の取り込みに失敗しました。 ｴﾗｰ内容："));
    EXPECT_FALSE(ImportTopologyAppraisers(title, standard()));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(field("氏名").toString(), QString()); // not even the first line is taken
    EXPECT_EQ(field("氏名２").toString(), U("前の人"));
}

TEST_F(TopologyAppraiserTest, MissingTitleRowIsAddedCleared) {
    title.Execute(U("DELETE FROM 主テーブル"));
    setFile("X評価員.txt", {U("h"), U("12,34,山田,事務所,t,f,住所,1")});
    ASSERT_TRUE(ImportTopologyAppraisers(title, standard()));
    // Checked first, because a missing row would read as 0 here and would also satisfy the 0
    // expected of 市区町村コード№ below.
    EXPECT_EQ(field("頁番号").toDouble(), 1);
    EXPECT_EQ(field("氏名").toString(), U("山田"));
    EXPECT_EQ(field("氏名２").toString(), QString());
    // The added row starts cleared, so neither the 7 nor the second appraiser of the deleted row
    // comes back.
    EXPECT_EQ(field("市区町村コード№").toDouble(), 0);
}

} // namespace
} // namespace doza::test
