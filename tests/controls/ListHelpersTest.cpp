/*
 * Checks the list helpers through ListControl, which gives a combo box and a list box one
 * interface. Each test passes a lambda to forBoth, which runs it once per widget kind, and starts
 * from the items that fill adds. The kind string in the messages tells which widget failed.
 */
#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

#include "controls/ListHelpers.h"

using namespace doza;

namespace list_helpers_test {

// The control is taken by value, yet callers see the items because it acts on the widget it was
// built from. Items 0 and 2 differ only by a trailing blank, and items 0 and 3 share data 12; the
// tests below rely on both.
void fill(ListControl c) {
    c.clear();
    c.addItem("東京", 12);
    c.addItem("大阪", 27);
    c.addItem("東京 ", 13);
    c.addItem("ＡＢＣ", 12);
}

// Every operation runs on a combo box and on a list box alike.
template <class Fn> void forBoth(Fn fn) {
    QComboBox combo;
    fn(ListControl(&combo), "combo");
    QListWidget list;
    fn(ListControl(&list), "list");
}

TEST(ListHelpers, SelectedTextAndDataAreEmptyAndZeroWithoutSelection) {
    forBoth([](ListControl c, const char *kind) {
        fill(c);
        c.setListIndex(-1);
        EXPECT_EQ(c.listIndex(), -1) << kind;
        EXPECT_EQ(ListSelectedText2(c), "") << kind;
        EXPECT_EQ(ListSelectedItemData(c), 0) << kind;
        c.setListIndex(1);
        EXPECT_EQ(ListSelectedText2(c), "大阪") << kind;
        EXPECT_EQ(ListSelectedItemData(c), 27) << kind;
    });
}

TEST(ListHelpers, SelectByTextIsExactAndClearsFirst) {
    forBoth([](ListControl c, const char *kind) {
        fill(c);
        Combo_SelectText2(c, "東京 ");
        EXPECT_EQ(c.listIndex(), 2) << kind;
        Combo_SelectText2(c, "東京");
        EXPECT_EQ(c.listIndex(), 0) << kind;
        // A trailing blank, another case or another width is no match, and nothing stays selected.
        Combo_SelectText2(c, "大阪 ");
        EXPECT_EQ(c.listIndex(), -1) << kind;
        // Selecting a row first shows that a failed search clears the selection rather than
        // leaving it.
        c.setListIndex(1);
        Combo_SelectText2(c, "ａｂｃ");
        EXPECT_EQ(c.listIndex(), -1) << kind;
    });
}

TEST(ListHelpers, SelectByDataTakesTheLeadingNumberOfTheText) {
    forBoth([](ListControl c, const char *kind) {
        fill(c);
        // Data 0 at index 4 separates empty text, which selects nothing, from "abc", which finds
        // this item.
        c.addItem("なし", 0);
        Combo_SelectItemData(c, "12");
        EXPECT_EQ(c.listIndex(), 0) << kind; // the first of two items with data 12
        Combo_SelectItemData(c, "27円");
        EXPECT_EQ(c.listIndex(), 1) << kind;
        Combo_SelectItemData(c, "");
        EXPECT_EQ(c.listIndex(), -1) << kind;
        Combo_SelectItemData(c, "abc"); // reads as 0
        EXPECT_EQ(c.listIndex(), 4) << kind;
        Combo_SelectItemData(c, "99");
        EXPECT_EQ(c.listIndex(), -1) << kind;
    });
}

TEST(ListHelpers, FillOptionListsReplaceTheItemsWithCodesAsData) {
    forBoth([](ListControl c, const char *kind) {
        // Existing items are put in first, so a count of 2 proves they were removed.
        fill(c);
        FillSearchDirectCombo(c);
        ASSERT_EQ(c.listCount(), 2) << kind;
        EXPECT_EQ(c.list(0), "上へ");
        EXPECT_EQ(c.itemData(0), 0);
        EXPECT_EQ(c.list(1), "下へ");
        EXPECT_EQ(c.itemData(1), 1);
        FillSearchAreaCombo(c);
        ASSERT_EQ(c.listCount(), 2) << kind;
        EXPECT_EQ(c.list(0), "現在の列");
        EXPECT_EQ(c.list(1), "全体");
        EXPECT_EQ(c.itemData(1), 1);
    });
}

} // namespace list_helpers_test
