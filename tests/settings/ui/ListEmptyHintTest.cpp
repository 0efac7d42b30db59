/*
 * Checks the note an empty list shows after being filled from a choice master without rows. One
 * list in a shown window is filled in turn from an empty lot master and from a city code master
 * with one row, and the same label is looked at after each change. The window must be shown, since
 * isVisible is false for a child of a hidden one.
 */
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "platform/db/Database.h"
#include "platform/text/TextLiterals.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/ui/ListEmptyHint.h"
#include "settings/ui/ListWidgetBox.h"
#include "support/TestEnv.h"
#include "support/EmptyListHintCheck.h"

namespace doza {
namespace {

class ScreenListHint : public test::TestEnv {};

// A screen's own list filled from a choice master without rows carries the note naming the master's screen;
// the next fill that brings rows, or clears the list, takes it away.
TEST_F(ScreenListHint, AnEmptyChoiceMasterNamesItsScreenUntilTheListIsRefilled) {
    folders().gszLotMasterPath = path("MST_SI");
    folders().gszLotCodePath = path("CODE_SI");
    QDir().mkpath(folders().gszLotMasterPath);
    QDir().mkpath(folders().gszLotCodePath);
    const QString uses = EnsureLotMaster(2);
    const QString cities = EnsureLotCode(LotCodeCity, 13);
    {
        Database db = Database::OpenDatabase(cities);
        db.Execute(U("INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (1, 101, '千代田区')"));
        db.Close();
    }

    QWidget screen;
    QListWidget *list = new QListWidget(&screen);
    ListWidgetBox box(list);
    screen.show();
    LotMaster_FillList(box, uses);
    QLabel *hint = test::ExpectChoiceMasterHint(list);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(ListShowsEmptyHint(list));
    // The note has to follow the list's size: after the resize its geometry must still lie inside
    // the list.
    list->resize(300, 200);
    EXPECT_TRUE(list->rect().contains(hint->geometry()));

    LotCode_FillList(box, cities);
    EXPECT_EQ(list->count(), 1);
    EXPECT_FALSE(hint->isVisible());
    EXPECT_FALSE(ListShowsEmptyHint(list));

    LotMaster_FillList(box, uses);
    EXPECT_TRUE(hint->isVisible());
    // The clearing goes to the widget itself and not through the box, so the note has to react to
    // the list's own change.
    list->clear();
    EXPECT_FALSE(hint->isVisible());

    LotMaster_AddItem(uses, 6, U("普住"));
    LotMaster_FillList(box, uses);
    EXPECT_EQ(list->count(), 1);
    EXPECT_FALSE(hint->isVisible());
}

} // namespace
} // namespace doza
