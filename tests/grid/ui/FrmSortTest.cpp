#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "grid/ui/FrmSort.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace frm_sort_test {

class SortDialog : public test::TestEnv {};

void whenShown(std::function<void()> fn) {
    QTimer::singleShot(0, std::move(fn));
}

QStringList items(const QListWidget *l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

QStringList selectedItems(const QListWidget *l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected())
            out << l->item(i)->text();
    return out;
}

// "name order" per key row.
QStringList keys(const QTreeWidget *t) {
    QStringList out;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        out << t->topLevelItem(i)->text(0) + u' ' + t->topLevelItem(i)->text(1);
    return out;
}

QStringList selectedKeys(const QTreeWidget *t) {
    QStringList out;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        if (t->topLevelItem(i)->isSelected())
            out << t->topLevelItem(i)->text(0);
    return out;
}

void selectItems(QListWidget *l, std::initializer_list<int> rows) {
    l->clearSelection();
    for (int r : rows)
        l->item(r)->setSelected(true);
}

void selectKeys(QTreeWidget *t, std::initializer_list<int> rows) {
    t->clearSelection();
    for (int r : rows)
        t->topLevelItem(r)->setSelected(true);
}

const QStringList kItems = {U("親子"), U("標準宅地番号"), U("整理番号"), U("用途区分"), U("標準価格")};

TEST_F(SortDialog, AddsRemovesAndMovesKeysKeepingTheItemOrder) {
    FrmSort dlg;
    bool ran = false;
    whenShown([&] {
        QListWidget *lst = dlg.Lst(0);
        QTreeWidget *lve = dlg.Lve(0);
        // No current keys: every item on the left, nothing on the right, nothing selected.
        EXPECT_EQ(items(lst), kItems);
        EXPECT_EQ(lve->topLevelItemCount(), 0);
        EXPECT_TRUE(selectedItems(lst).isEmpty());

        // Two selected items are appended in list order, ascending, and leave the item list; the item at the
        // first selected position and the keys just added are selected.
        selectItems(lst, {3, 1});
        dlg.CsCmd(1)->click();
        EXPECT_EQ(keys(lve), QStringList({U("標準宅地番号 昇順"), U("用途区分 昇順")}));
        EXPECT_EQ(items(lst), QStringList({U("親子"), U("整理番号"), U("標準価格")}));
        EXPECT_EQ(selectedItems(lst), QStringList({U("整理番号")}));
        EXPECT_EQ(selectedKeys(lve), QStringList({U("標準宅地番号"), U("用途区分")}));

        // Adding the last item leaves the item list selecting its (new) last one.
        selectItems(lst, {2});
        lve->clearSelection();
        dlg.CsCmd(1)->click();
        EXPECT_EQ(selectedItems(lst), QStringList({U("整理番号")}));
        EXPECT_EQ(selectedKeys(lve), QStringList({U("標準価格")}));

        // With two keys selected, 下へ moves the upper one only; it becomes the only selected key.
        selectKeys(lve, {0, 1});
        dlg.CsCmd(4)->click();
        EXPECT_EQ(keys(lve), QStringList({U("用途区分 昇順"), U("標準宅地番号 昇順"), U("標準価格 昇順")}));
        EXPECT_EQ(selectedKeys(lve), QStringList({U("標準宅地番号")}));
        // The bottom key down and the top key up change nothing.
        selectKeys(lve, {2});
        dlg.CsCmd(4)->click();
        selectKeys(lve, {0});
        dlg.CsCmd(3)->click();
        EXPECT_EQ(keys(lve), QStringList({U("用途区分 昇順"), U("標準宅地番号 昇順"), U("標準価格 昇順")}));
        selectKeys(lve, {2});
        dlg.CsCmd(3)->click();
        EXPECT_EQ(keys(lve), QStringList({U("用途区分 昇順"), U("標準価格 昇順"), U("標準宅地番号 昇順")}));

        // A removed key goes back to its place in the item order, selected; the key at the remembered
        // position is selected (the last one when the list got shorter).
        lst->clearSelection();
        selectKeys(lve, {2});
        dlg.CsCmd(2)->click();
        EXPECT_EQ(items(lst), QStringList({U("親子"), U("標準宅地番号"), U("整理番号")}));
        EXPECT_EQ(selectedItems(lst), QStringList({U("標準宅地番号")}));
        EXPECT_EQ(selectedKeys(lve), QStringList({U("標準価格")}));

        // The order of a clicked key, and the user's choice of descending.
        selectKeys(lve, {0});
        Q_EMIT lve->itemClicked(lve->topLevelItem(0), 0);
        EXPECT_EQ(dlg.ImTxt(0)->text(), U("用途区分"));
        EXPECT_TRUE(dlg.Opt(0)->isChecked());
        dlg.Opt(1)->click();
        EXPECT_EQ(keys(lve).first(), U("用途区分 降順"));
        ran = true;
        dlg.CmdOK()->click();
    });
    EXPECT_EQ(dlg.Disp(kItems, {}), 1);
    ASSERT_TRUE(ran);
    EXPECT_EQ(dlg.windowTitle(), U("並び替え指定"));
    ASSERT_EQ(dlg.SortKomokuCnt(), 2);
    EXPECT_EQ(dlg.SortKomoku(1), U("用途区分"));
    EXPECT_FALSE(dlg.SortAsc(1));
    EXPECT_EQ(dlg.SortKomoku(2), U("標準価格"));
    EXPECT_TRUE(dlg.SortAsc(2));

    // Opened again: the order inputs start empty.
    whenShown([&] {
        EXPECT_EQ(dlg.ImTxt(0)->text(), "");
        EXPECT_FALSE(dlg.Opt(0)->isChecked());
        EXPECT_FALSE(dlg.Opt(1)->isChecked());
        dlg.CmdCancel()->click();
    });
    EXPECT_EQ(dlg.Disp(kItems, dlg.Keys()), 2);
}

TEST_F(SortDialog, CurrentKeysOpenOnTheRightAndAnUnknownKeyLeavesBothListsWhenRemoved) {
    FrmSort dlg;
    whenShown([&] {
        EXPECT_EQ(items(dlg.Lst(0)), QStringList({U("親子"), U("整理番号"), U("用途区分"), U("標準価格")}));
        EXPECT_EQ(keys(dlg.Lve(0)), QStringList({U("廃止項目 降順"), U("標準宅地番号 降順")}));
        EXPECT_TRUE(selectedKeys(dlg.Lve(0)).isEmpty());
        // Double-click on a selected key removes it.
        selectKeys(dlg.Lve(0), {0});
        Q_EMIT dlg.Lve(0)->itemDoubleClicked(dlg.Lve(0)->topLevelItem(0), 0);
        EXPECT_EQ(keys(dlg.Lve(0)), QStringList({U("標準宅地番号 降順")}));
        EXPECT_EQ(dlg.Lst(0)->count(), 4);
        dlg.close(); // the close box only hides, result 2
    });
    EXPECT_EQ(dlg.Disp(kItems, {{U("廃止項目"), false}, {U("標準宅地番号"), false}}), 2);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.SortKomokuCnt(), 1);
}

TEST_F(SortDialog, ChooseSortKeysStoresOnlyConfirmedKeys) {
    const QString ini = path("QvSystem.ini");
    const QString section = U("Sort(SI_02_Hyo)");
    WriteIni(section, U("項目3"), ini, U("用途区分"));
    WriteIni(section, U("ソート順3"), ini, U("降順"));
    WriteIni(section, U("項目7"), ini, U("整理番号"));
    WriteIni(section, U("ソート順7"), ini, U("逆"));
    EXPECT_EQ(ReadSortKeys(ini, U("SI_02_Hyo")),
              std::vector<SortKeyName>({{U("用途区分"), false}, {U("整理番号"), true}}));

    // Closed after changes: nothing stored, the old keys stay.
    whenShown([] {
        auto *dlg = qobject_cast<FrmSort *>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        selectKeys(dlg->Lve(0), {0, 1});
        dlg->CsCmd(2)->click();
        dlg->CmdCancel()->click();
    });
    EXPECT_FALSE(ChooseSortKeys(nullptr, ini, U("SI_02_Hyo"), kItems).has_value());
    EXPECT_EQ(ReadIni(section, U("項目3"), ini), U("用途区分"));

    whenShown([] {
        auto *dlg = qobject_cast<FrmSort *>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        selectItems(dlg->Lst(0), {0});
        dlg->CsCmd(1)->click();
        dlg->CmdOK()->click();
    });
    const auto chosen = ChooseSortKeys(nullptr, ini, U("SI_02_Hyo"), kItems);
    const std::vector<SortKeyName> expected = {{U("用途区分"), false}, {U("整理番号"), true}, {U("親子"), true}};
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, expected);
    // All 100 pairs are written, packed from 1, empty after the last key.
    EXPECT_EQ(ReadIni(section, U("項目1"), ini), U("用途区分"));
    EXPECT_EQ(ReadIni(section, U("ソート順2"), ini), U("昇順"));
    EXPECT_EQ(ReadIni(section, U("項目3"), ini), U("親子"));
    EXPECT_EQ(ReadIni(section, U("項目7"), ini), U(""));
    EXPECT_TRUE(ReadIniSection(section, ini).contains(U("ソート順100=")));
    EXPECT_EQ(ReadSortKeys(ini, U("SI_02_Hyo")), expected);
}

} // namespace frm_sort_test
