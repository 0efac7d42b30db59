/*
 * Checks the SI_13 price list screen: its sort orders, the settings it keeps in QvSystem.ini, and
 * the tabs that lead to other screens. Screen changes are caught by an opener that logs each
 * request, and returns to the menu are counted, so no other screen is built. The sample lots A, B
 * and C come from the base fixture, B being a child of A. Tests that depend on stored settings
 * write them before openScreen(), since the screen takes them up on opening.
 */
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "shell/ScreenSwitcher.h"
#include "appraisal/pricelist/ui/SI_13.h"
#include "common/IniFiles.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "grid/SortKeys.h"
#include "lots/LotListFixture.h"
#include "lots/PriceList.h"
#include "platform/msgbox/MsgBox.h"
#include "common/SettingsRecord.h"
#include "common/AddressText.h"
#include "storage/SettingsDb.h"
#include <QLabel>
#include <QLayout>

namespace doza {
namespace si_13_test {

using namespace price_list;

class SI_13Test : public test::LotListFixture {
protected:
    void SetUp() override {
        LotListFixture::SetUp();
        SetScreenOpener([this](const ScreenOpenRequest &r) {
            // The sums are formed before <<, so each request becomes one entry, such as "name:A/0"
            // for the arguments A and 0.
            opened << r.screen + ":" + r.args.value(0).toString() + "/" + r.args.value(1).toString();
            return true;
        });
        ReturnToMenu(SI_13::kFormName) = [this] { ++menuShown; };
        putSortableLots();
    }
    void TearDown() override {
        // The handlers capture this fixture, so they are removed before the forms are unloaded; a
        // form closing here can no longer reach them.
        SetScreenOpener({});
        ReturnToMenu(SI_13::kFormName) = {};
        ResetScreenKeys();
        UnloadAllForms();
        QCoreApplication::processEvents();
        LotListFixture::TearDown();
    }
    // The screen deletes itself on close, so the pointer must not be used after a test has left
    // the screen. A test that goes on opens a new one.
    SI_13 *openScreen() {
        auto *screen = new SI_13;
        screen->setAttribute(Qt::WA_DeleteOnClose);
        // In place before Disp, so that a message box raised while opening is recorded and fails
        // the check below.
        MsgBoxResponder none;
        screen->Disp();
        EXPECT_TRUE(none.calls().empty());
        return screen;
    }
    static QStringList order(SI_13 *screen) {
        // Data rows count from 1; row 0 holds the column titles.
        QStringList out;
        for (int r = 1; r <= screen->list().MaxRows(); ++r)
            out << screen->list().GetText(LotNo, r);
        return out;
    }
    // Works through the widgets as a user would. On a combo that is not editable, setCurrentText
    // changes nothing when the text is not among the items.
    void sortBy(SI_13 *screen, const char *item, const char *direction) {
        screen->Combo1[0]->setCurrentText(QString::fromUtf8(item));
        screen->Combo1[1]->setCurrentText(QString::fromUtf8(direction));
        screen->SSCommand1[0]->click();
    }
    QStringList opened;
    int menuShown = 0;
};

TEST_F(SI_13Test, OpensInParentChildOrderAndSortsByTheSimpleChoices) {
    SI_13 *screen = openScreen();
    EXPECT_TRUE(screen->Option2[0]->isChecked());
    EXPECT_FALSE(screen->SSCommand1[3]->isEnabled());
    EXPECT_EQ(screen->Combo1[0]->currentText(), "親子順");
    // The child B stands directly below its parent A.
    EXPECT_EQ(order(screen), QStringList({"C", "A", "B"}));
    EXPECT_FALSE(screen->list().ColHidden(Kubun));

    const struct {
        const char *item, *direction;
        QStringList expected;
    } cases[] = {
        {"宅地番号順", "昇順", {"B", "C", "A"}},
        {"宅地番号順", "降順", {"A", "C", "B"}},
        // The use groups stay ascending; only the prices inside a group turn.
        {"用途別標準価格", "降順", {"B", "A", "C"}},
        {"用途別標準価格", "昇順", {"A", "B", "C"}},
        {"親子順", "降順", {"B", "A", "C"}},
    };
    for (const auto &c : cases) {
        sortBy(screen, c.item, c.direction);
        EXPECT_EQ(order(screen), c.expected) << c.item << c.direction;
        // The parent column is shown only while the list is in parent-child order.
        EXPECT_EQ(screen->list().ColHidden(Kubun), QString::fromUtf8(c.item) != "親子順") << c.item;
    }

    screen->SSCommand1[2]->click(); // 全ON
    EXPECT_EQ(screen->list().GetText(1, 3), "1");
    screen->tool("ID_戻る")->trigger();
    QCoreApplication::processEvents();
    // The values of the last case in the loop, 親子順 with 降順, are what closing must leave in the
    // file.
    EXPECT_EQ(ReadIni("簡易並べ替え項目", "SI_13", LotFilePath("QvSystem.ini")), "親子順");
    EXPECT_EQ(ReadIni("簡易並べ替え順", "SI_13", LotFilePath("QvSystem.ini")), "降順");
    EXPECT_EQ(ReadIni("並べ替え区分", "SI_13", LotFilePath("QvSystem.ini")), "0");
    EXPECT_EQ(menuShown, 1);
}

TEST_F(SI_13Test, AdvancedSortUsesTheStoredKeysAndShowsTheParentColumnOnlyForItsKey) {
    const QString ini = LotFilePath("QvSystem.ini");
    WriteIni("並べ替え区分", "SI_13", ini, "1");
    // The false flag sorts downwards. Unlike the simple price order this one ignores the use
    // groups, so C falls between B and A.
    WriteSortKeys(ini, "SI_13", {{"標準価格", false}});
    SI_13 *screen = openScreen();
    EXPECT_TRUE(screen->Option2[1]->isChecked());
    EXPECT_FALSE(screen->SSCommand1[0]->isEnabled());
    EXPECT_EQ(order(screen), QStringList({"B", "C", "A"}));
    EXPECT_TRUE(screen->list().ColHidden(Kubun));

    // The keys are replaced while the screen is open, and SortNow picks them up. The second names
    // no column and must not disturb the order given by the first.
    WriteSortKeys(ini, "SI_13", {{"親子", true}, {"無い列", true}});
    screen->SortNow();
    EXPECT_EQ(order(screen), QStringList({"C", "A", "B"}));
    EXPECT_FALSE(screen->list().ColHidden(Kubun));
    EXPECT_EQ(PriceListSortCandidates(screen->list()).mid(0, 5),
              QStringList({"親子", "標準宅地番号", "整理番号", "用途番号", "用途区分"}));
}

TEST_F(SI_13Test, TabsLeaveForTheRowsLotAndTheFactorTabForItsParent) {
    SI_13 *screen = openScreen();
    GridModel &list = screen->list();
    list.SetActiveCell(LotNo, 3); // child B under A
    // Emitted by hand to announce the move from column 1, row 1 to the lot number in row 3; the
    // screen follows this signal in choosing lot and tabs.
    Q_EMIT list.LeaveCell(1, 1, LotNo, 3, nullptr);
    EXPECT_EQ(screen->ImText1_0->text(), "B");
    EXPECT_FALSE(screen->MenuTab[5]->isHidden());
    screen->MenuTab[6]->click(); // this list: nothing
    EXPECT_TRUE(opened.isEmpty());
    // Confirms that clicking the tab of the list itself left the row alone, as the next click
    // depends on it.
    ASSERT_EQ(list.ActiveRow(), 3);
    screen->MenuTab[5]->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].startsWith("SI_11")) << opened[0].toStdString();
    EXPECT_EQ(ScreenKeys("SI_11").value("標準宅地番号").toString(), "A"); // the parent
    EXPECT_EQ(menuShown, 0);                                              // handed over, no main menu

    // The first screen was left through its tab, so the parent row is tried on a new one.
    screen = openScreen();
    screen->list().SetActiveCell(LotNo, 2);
    Q_EMIT screen->list().LeaveCell(1, 1, LotNo, 2, nullptr);
    EXPECT_TRUE(screen->MenuTab[5]->isHidden()); // a parent row
    screen->MenuTab[0]->click();
    QCoreApplication::processEvents();
    // The parent's own tab passes lot A with 0, seen as the tail of the log entry.
    EXPECT_TRUE(opened.last().endsWith(":A/0")) << opened.last().toStdString();
}

// A stored choice that is no item leaves its combo empty and the list unsorted by it; a cell shows its lot and
// column in the status bar; the tax-bureau style offers no factor tab.
TEST_F(SI_13Test, StoredChoicesStatusTextAndTheBureauStyle) {
    const QString ini = LotFilePath("QvSystem.ini");
    WriteIni("簡易並べ替え項目", "SI_13", ini, "もう無い項目");
    // Neither 0 nor 1, the two values used elsewhere; the screen falls back to the simple sort.
    WriteIni("並べ替え区分", "SI_13", ini, "2");
    // The work file's settings choose the bureau style.
    CreateDb_SI_SET_1(LotFilePath("SI_SET_1.MDB"));
    {
        Database db = Database::OpenDatabase(LotFilePath("SI_SET_1.MDB"));
        db.Execute("INSERT INTO 数値テーブル (頁番号, インデックス番号, データ) VALUES (1, 227, -1)");
    }
    SI_13 *screen = openScreen();
    EXPECT_EQ(gtSettings().SummaryStyleNo, 3);
    EXPECT_EQ(screen->Combo1[0]->currentIndex(), -1);
    // No direction was stored, so ascending is the default.
    EXPECT_EQ(screen->Combo1[1]->currentText(), "昇順");
    EXPECT_TRUE(screen->Option2[0]->isChecked());
    EXPECT_TRUE(screen->list().ColHidden(Kubun));
    EXPECT_FALSE(screen->MenuTab[5]->isEnabled());
    // Row 0 supplies the column title, so the expected text is the lot number of row 1, the
    // separator and the title of the price column.
    Q_EMIT screen->list().LeaveCell(1, 1, StandardPrice, 1, nullptr);
    EXPECT_EQ(screen->StatusBar1->text(),
              LotNumberDisplay(screen->list().GetText(LotNo, 1), 0, 0) + "：" + screen->list().GetText(StandardPrice, 0));
    screen->tool("ID_プレビュー")->trigger();
    // The preview tool neither requests another screen nor closes this one.
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(screen->isVisible());
}

// The factor tab comes and goes with the row: the tabs after it keep their places, so that a click aimed at
// one of them does not land beside it.
TEST_F(SI_13Test, TheTabsAfterTheFactorTabStayWhereTheyAre) {
    SI_13 *screen = openScreen();
    QCoreApplication::processEvents();
    // Measured once pending events have run, so that the layout has settled before the positions
    // serve as reference.
    const QRect listTab = screen->MenuTab[6]->geometry(), bulkTab = screen->MenuTab[7]->geometry();
    for (int row : {2, 3}) { // the parent A, then its child B
        Q_EMIT screen->list().LeaveCell(1, 1, LotNo, row, nullptr);
        // Forces the layout to be recalculated now; otherwise the old geometry could be compared
        // and the check would prove nothing.
        screen->layout()->activate();
        QCoreApplication::processEvents();
        EXPECT_EQ(screen->MenuTab[5]->isHidden(), row == 2);
        EXPECT_EQ(screen->MenuTab[6]->geometry(), listTab) << row;
        EXPECT_EQ(screen->MenuTab[7]->geometry(), bulkTab) << row;
    }
}

} // namespace si_13_test
} // namespace doza
