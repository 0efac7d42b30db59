// The extraction-condition screen offscreen for the rental and published-point kinds: the grid it shows, the
// conditions it restores and leaves in Vovov.ini, and the list of point numbers drawn from the point database.
#include <QCoreApplication>
#include <QListWidget>
#include <gtest/gtest.h>

#include "cases/select/SelectFixture.h"
#include "cases/select/ui/KAN_JireiSearch.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "platform/db/Database.h"

namespace doza::test {
namespace {

// The screen has to be destroyed inside each test, hence the inner blocks: the conditions are
// written to the ini file when it goes, and the checks after the block read what it wrote.
class KAN_JireiSearchKindsTest : public SelectFixture {
protected:
    // Forms still loaded go first and the events they left queued are run, so that nothing of a
    // screen is still pending when the fixture itself is taken down.
    void TearDown() override {
        UnloadAllForms();
        QCoreApplication::processEvents();
        SelectFixture::TearDown();
    }
    static QStringList items(const QListWidget *list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
};

TEST_F(KAN_JireiSearchKindsTest, RentalGridKeepsItsHiddenRow) {
    // The saved text is split at the commas over the value cells of the row: 4.5 lands in column 2
    // and 8 in column 4 of row 28, although that row is hidden.
    WriteIni(U("賃貸"), U("幅員"), QString(), U("4.5,8"));
    WriteIni(U("賃貸"), U("階層2"), QString(), U("地上,2,,5"));
    {
        KAN_JireiSearch screen;
        EXPECT_TRUE(screen.Disp(nullptr, U("賃貸"), path(U("none.MDB")), false));
        EXPECT_EQ(screen.SpdIndex(), 4);
        const GridModel &g = screen.vaSpread2(4);
        EXPECT_EQ(g.GetText(1, 0), U("賃貸"));
        EXPECT_TRUE(g.RowHidden(28));
        EXPECT_EQ(g.GetText(2, 28), U("4.5"));
        EXPECT_EQ(g.GetText(4, 28), U("8"));
        EXPECT_EQ(g.GetText(6, 11), U("5"));
        EXPECT_EQ(g.GetText(2, 1), QString()); // no default prefecture for this kind
        // Emptying the upper bound shortens the saved text to "4.5" without a trailing comma.
        screen.vaSpread2(4).SetText(4, 28, QString());
    }
    EXPECT_EQ(ReadIni(U("賃貸"), U("幅員")), U("4.5"));
    EXPECT_EQ(ReadIni(U("賃貸"), U("階層2")), U("地上,2,,5"));
    EXPECT_EQ(ReadIni(U("賃貸"), U("階層")), U(",,"));
}

TEST_F(KAN_JireiSearchKindsTest, PointGridShowsTheKindAndListsThePointNumbers) {
    const QString file = path(U("K02.MDB"));
    {
        Database db = Database::CreateDatabase(file);
        db.Execute(U("CREATE TABLE 主テーブル (番号№ DOUBLE, 番号 TEXT(20))"));
        // One number is inserted twice and the order is reversed, so the list checked below must
        // both sort the numbers and drop the duplicate.
        for (const char *n : {"千代田-2", "千代田-1", "千代田-2"})
            db.Execute(U("INSERT INTO 主テーブル (番号№, 番号) VALUES (1, ?)"), {U(n)});
        db.Close();
    }
    // The empty first part leaves column 2 free for the pick, while 千代田-9 goes to column 3 and
    // must survive it.
    WriteIni(U("基準地"), U("標準(基準)地番号"), QString(), U(",千代田-9,,"));
    // A prefecture other than 13 is saved so that the checks can tell the work file's value from a
    // restored one.
    WriteIni(U("基準地"), U("県ｺｰﾄﾞ"), QString(), U("27"));
    {
        KAN_JireiSearch screen;
        EXPECT_TRUE(screen.Disp(nullptr, U("基準地"), file, false));
        EXPECT_EQ(screen.SpdIndex(), 6);
        GridModel &g = screen.vaSpread2(6);
        EXPECT_EQ(g.GetText(1, 0), U("基準地"));
        EXPECT_EQ(g.GetText(2, 1), U("13")); // the work file's prefecture, whatever was kept
        EXPECT_EQ(g.GetText(3, 4), U("千代田-9"));
        // The arguments are column, then row; ListChosen later writes into this same cell.
        screen.Mst_Disp(2, 4);
        EXPECT_FALSE(screen.List1->isHidden());
        ASSERT_EQ(items(screen.List1), (QStringList{U("千代田-1"), U("千代田-2")}));
        screen.ListChosen(1);
        EXPECT_EQ(g.GetText(2, 4), U("千代田-2"));
        EXPECT_TRUE(screen.List1->isHidden());
    }
    EXPECT_EQ(ReadIni(U("基準地"), U("標準(基準)地番号")), U("千代田-2,千代田-9,,"));
    EXPECT_EQ(ReadIni(U("基準地"), U("県ｺｰﾄﾞ")), U("13"));
    // The related kind uses the same key in a section of its own, which must stay untouched.
    EXPECT_EQ(ReadIni(U("公示地"), U("標準(基準)地番号")), QString());
}

} // namespace
} // namespace doza::test
