/*
 * Checks that Get_HjnChoiceList fills a pick list with the headings of one item and leaves the
 * item's key in the shared pick list state. One test walks through the cases in order on the same
 * list: an unknown name, a missing table file, a filled table and an adopted table without the
 * item.
 */
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/PickList.h"
#include "grid/HjnChoiceList.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/SettingsRecord.h"
#include "storage/ComparisonTableDbs.h"
#include "support/FakePickList.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

QString U(const char *s) {
    return QString::fromUtf8(s);
}

class HjnChoiceList : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        workFile().gszWorkPath = path("0001");
        QDir().mkpath(path("0001"));
        gtSettings().AdoptedTableName.clear();
    }
    // Kept out of SetUp because the test first needs the file to be absent. The headings belong to
    // the main record through the same four texts, so these must match in both inserts.
    void makeTable() {
        const QString file = path("0001/SI_HJN.MDB");
        CreateDb_SI_HJN(file);
        Database db = Database::OpenDatabase(file);
        db.Execute(U("INSERT INTO 主テーブル (用途区域, 用途区域番号, 比準表名, 条件番号, 条件, 項目名, 見出最大行数) "
                     "VALUES (?, 3, ?, 1, ?, ?, 12)"),
                   {U("住宅地"), U("2027標準"), U("街路条件"), U("道路幅員")});
        const char *titles[] = {"優る", "", "普通"};
        const int rows[] = {1, 2, 12};
        for (int i = 0; i < 3; ++i)
            db.Execute(U("INSERT INTO 見出しテーブル (用途区域, 比準表名, 条件, 項目名, 行番号, 行タイトル) "
                         "VALUES (?, ?, ?, ?, ?, ?)"),
                       {U("住宅地"), U("2027標準"), U("街路条件"), U("道路幅員"), rows[i], U(titles[i])});
        db.Close();
    }
};

} // namespace

TEST_F(HjnChoiceList, ListsTheHeadingsOfTheItemAndLeavesItsKey) {
    test::FakePickList list;
    MsgBoxResponder boxes;
    // No group for the name: nothing at all.
    EXPECT_TRUE(Get_HjnChoiceList(list, U("住宅地"), U("地積")));
    // The result is true although the list was not touched, so true does not mean that it was
    // filled.
    EXPECT_EQ(list.clears, 0);
    // No table file.
    boxes.answer(vbOK, U("対象のファイルが存在しません！"));
    EXPECT_TRUE(Get_HjnChoiceList(list, U("住宅地"), U("道路幅員")));
    EXPECT_TRUE(list.hidden);

    makeTable();
    EXPECT_TRUE(Get_HjnChoiceList(list, U("住宅地"), U("道路幅員")));
    EXPECT_EQ(list.caption, U("比準表項目"));
    // Row numbers are padded to three places: 1 gives two leading spaces, 12 gives one.
    EXPECT_EQ(list.lines, QStringList({U("  1|優る"), U(" 12|普通")}));
    EXPECT_EQ(list.enables, 1);
    const PickListState &s = pickList();
    EXPECT_EQ(s.giPickListMasterKind, 4);
    EXPECT_EQ(s.gszPickListFile, path("0001/SI_HJN.MDB"));
    // The last two values are the numbers 3 and 1 from the main record, held as text.
    EXPECT_EQ(QStringList({s.gszPickListNo, s.gszListParam2, s.gszListParam3, s.gszListParam4, s.gszListParam5,
                           s.gszListParam6}),
              QStringList({U("住宅地"), U("2027標準"), U("街路条件"), U("道路幅員"), "3", "1"}));

    // Another adopted table has no such item: an empty list.
    gtSettings().AdoptedTableName = U("独自");
    EXPECT_FALSE(Get_HjnChoiceList(list, U("住宅地"), U("道路幅員")));
    EXPECT_TRUE(list.lines.isEmpty());
}
