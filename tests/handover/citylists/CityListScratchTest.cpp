/*
 * Exercises the scratch database in which the city lists are joined. Create_TempCSV opens a fresh
 * TempCSV.mdb in the work folder, a CityLinkScope then makes tables of other database files
 * readable there under short names, and Drop_TempCSV closes and removes the file. The links live
 * only as long as their scope, so a query on them has to be opened and read before the scope ends.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "CityListFixture.h"
#include "common/DbOpener.h"
#include "handover/citylists/CityListScratch.h"
#include "platform/text/TextLiterals.h"

namespace doza {
namespace city_list_scratch_test {

class CityListScratchTest : public test::CityListFixture {};

TEST_F(CityListScratchTest, ScratchFileIsMadeAnewAndGoesToTheTrash) {
    // The leftover is put where the scratch file belongs, so creation has to clear it first. It
    // goes to the trash instead of being overwritten, hence one trashed name before Drop_TempCSV
    // and two after it.
    writeFile("data/0001/TempCSV.mdb", "left by an aborted run");
    Database scratch;
    ASSERT_TRUE(Create_TempCSV(scratch, work()));
    EXPECT_TRUE(scratch.IsOpen());
    EXPECT_EQ(scratch.Locale(), DbLocale::Japanese);
    EXPECT_EQ(trashedNames(), QStringList({"TempCSV.mdb"}));
    Drop_TempCSV(scratch, work());
    EXPECT_FALSE(scratch.IsOpen());
    EXPECT_FALSE(QFile::exists(work() + "TempCSV.mdb"));
    EXPECT_EQ(trashedNames().size(), 2);
}

TEST_F(CityListScratchTest, TablesOfMoreFilesThanTheEngineAttachesAreStillJoined) {
    Database scratch;
    ASSERT_TRUE(Create_TempCSV(scratch, work()));
    {
        CityLinkScope links(scratch);
        QStringList joins;
        // The twelve files hold a table of the same name with the same key 1. Only the link names
        // t1 to t12 tell them apart, and the join yields a single row.
        for (int i = 1; i <= 12; ++i) {
            const QString file = work() + QStringLiteral("F%1.mdb").arg(i);
            Database db = Database::CreateDatabase(file);
            db.Execute("CREATE TABLE 主テーブル (k LONG, v TEXT)");
            db.Execute("INSERT INTO 主テーブル VALUES (1, ?)", {QStringLiteral("v%1").arg(i)});
            db.Close();
            ASSERT_TRUE(links.link({QStringLiteral("t%1").arg(i), file, U("主テーブル")})) << i;
            // t1 is the table of the FROM clause, so only t2 to t12 need a join.
            if (i > 1)
                joins << QStringLiteral("LEFT JOIN t%1 ON t%1.k = t1.k").arg(i);
        }
        EXPECT_TRUE(links.has("T12")) << "names as the engine matches them";
        // A link that fails, for want of the file or of the table in it, returns false and leaves
        // no name behind; the scope stays usable for the query below.
        EXPECT_FALSE(links.link({"nofile", work() + "missing.mdb", U("主テーブル")}));
        EXPECT_FALSE(links.link({"notable", work() + "F1.mdb", U("無い表")}));
        EXPECT_FALSE(links.has("notable"));
        Recordset rs = scratch.OpenRecordset("SELECT t1.v & t11.v & t12.v AS x FROM t1 " + joins.join(' '),
                                             RecordsetType::Snapshot);
        EXPECT_EQ(rs.Value(0).toString(), QStringLiteral("v1v11v12"));
    }
    // The end of the scope lets every file go and forgets the names.
    Database f1;
    EXPECT_TRUE(DB_Open(f1, work() + "F1.mdb"));
    DB_Close(f1);
    EXPECT_THROW(scratch.OpenRecordset("SELECT * FROM t1", RecordsetType::Snapshot), DbError);
    Drop_TempCSV(scratch, work());
}

} // namespace city_list_scratch_test
} // namespace doza
