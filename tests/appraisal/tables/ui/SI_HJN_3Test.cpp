#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "appraisal/tables/BulkCopy.h"
#include "appraisal/tables/TableExchangeFixture.h"
#include "appraisal/tables/ui/SI_HJN_3.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "storage/ComparisonTableDbs.h"
#include "support/EmptyListHintCheck.h"
#include "support/ListCover.h"

namespace doza {
namespace {

// The comparison-table list as the dialog sees it.
class FakeTableList : public QObject, public BulkCopyList {
public:
    int BulkCopyKind() const override { return 0; }
    GridModel &BulkCopyGrid() override { return grid; }
    GridModel grid;
};

class SI_HJN_3Test : public test::TableExchangeFixture {};

// Opened from a list: the editor's automatic save is held off while the dialog is open, コピー開始 copies the
// marked tables under the typed name and closes the dialog.
TEST_F(SI_HJN_3Test, CopiesTheListsMarkedTablesAndCloses) {
    const QString work = folder(U("0001"));
    makeTable(work, U("住宅"), 1, U("2027標準"), U("街路条件"), 1, U("道路幅員"), 2, 1);
    FakeTableList list;
    list.grid.SetMaxCols(6);
    list.grid.SetMaxRows(1);
    const char *row[] = {"1", "住宅", "2027標準", "街路条件", "道路幅員", "1"};
    for (int c = 1; c <= 6; ++c)
        list.grid.SetText(c, 1, U(row[c - 1]));

    // The use-district master with a gap: the picked entry gives its own row number.
    folders().gszLotMasterPath = path(U("master"));
    QDir().mkpath(folders().gszLotMasterPath);
    EnsureLotMaster(2);
    LotMaster_AddItem(LotMasterPath(2), 1, U("住居"));
    LotMaster_AddItem(LotMasterPath(2), 3, U("商業"));

    SI_HJN_3 dialog;
    bool flagRaised = false;
    QTimer::singleShot(0, &dialog, [&] {
        flagRaised = hjnStore().giHjnNoAutoSave == 1;
        EXPECT_TRUE(dialog.windowTitle().startsWith(U("一括コピー [")));
        QFocusEvent focus(QEvent::FocusIn);
        QApplication::sendEvent(dialog.ImNumber1_0, &focus);
        ASSERT_EQ(dialog.List1->count(), 2);
        Q_EMIT dialog.List1->itemDoubleClicked(dialog.List1->item(1));
        EXPECT_EQ(dialog.ImNumber1_0->text(), U("3"));
        EXPECT_EQ(dialog.ImText1[0]->text(), U("商業"));
        dialog.ImText1[3]->setText(U("新表"));
        dialog.CSCmdBtn1[0]->click();
    });
    ASSERT_TRUE(InvokeDisp(&dialog, {QVariant::fromValue<QObject *>(&list)}));
    EXPECT_TRUE(flagRaised);
    EXPECT_EQ(hjnStore().giHjnNoAutoSave, 0);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(list.grid.GetText(1, 1), U("0"));
    EXPECT_EQ(scalar(hjn(work), U("SELECT Count(*) FROM 見出しテーブル WHERE 比準表名 = '新表' AND 用途区域 = '商業'"))
                  .toInt(),
              2);
    EXPECT_EQ(scalar(hjn(work), U("SELECT 用途区域番号 FROM 主テーブル WHERE 用途区域 = '商業'")).toInt(), 3);
    EXPECT_EQ(scalar(hjn(work), U("SELECT Count(*) FROM 主テーブル")).toInt(), 2);
}

// An empty use-district master still opens its list, with the note naming the screen where districts are
// entered; the note goes once the master has a row.
TEST_F(SI_HJN_3Test, AnEmptyUseDistrictMasterNamesTheScreenThatKeepsIt) {
    folders().gszLotMasterPath = path(U("master"));
    QDir().mkpath(folders().gszLotMasterPath);
    EnsureLotMaster(2);
    SI_HJN_3 dialog;
    dialog.show();
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(dialog.ImNumber1_0, &focus);
    EXPECT_TRUE(dialog.List1->isVisible());
    test::ExpectOwnListClearOf(dialog.List1, dialog.ImNumber1_0);
    EXPECT_EQ(dialog.List1->count(), 0);
    QLabel *hint = test::ExpectChoiceMasterHint(dialog.List1);
    ASSERT_NE(hint, nullptr);

    LotMaster_AddItem(LotMasterPath(2), 6, U("普住"));
    QApplication::sendEvent(dialog.ImNumber1_0, &focus);
    EXPECT_EQ(dialog.List1->count(), 1);
    EXPECT_FALSE(hint->isVisible());
    dialog.hide();
}

// A table file holding no table: the name list opens with the note naming the screen where tables are
// made; the note goes once a table has a name.
TEST_F(SI_HJN_3Test, AnEmptyTableNameListNamesTheScreenWhereTablesAreMade) {
    const QString work = folder(U("0001"));
    CreateDb_SI_HJN(work + U("/SI_HJN.MDB"));
    SI_HJN_3 dialog;
    dialog.show();
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(dialog.ImText1[3], &focus);
    EXPECT_TRUE(dialog.List1->isVisible());
    EXPECT_EQ(dialog.List1->count(), 0);
    auto *hint = dialog.List1->findChild<QLabel *>(U("EmptyHint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), U("※このリストは未登録です。「比準表作成」で登録してください。"));

    makeTable(work, U("住宅"), 1, U("2027標準"), U("街路条件"), 1, U("道路幅員"), 2, 1);
    QApplication::sendEvent(dialog.ImText1[3], &focus);
    EXPECT_EQ(dialog.List1->count(), 1);
    EXPECT_FALSE(hint->isVisible());
    dialog.hide();
}

} // namespace
} // namespace doza
