#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "common/IniFiles.h"
#include "controls/WindowPos.h"
#include "grid/GridTypes.h"
#include "grid/ui/FrmFind.h"
#include "grid/ui/FrmRow.h"
#include "grid/ui/FrmSpreadCursor.h"
#include "support/TestEnv.h"

using namespace doza;

namespace grid_dialogs_test {

class GridDialogs : public test::TestEnv {};

struct Caller : FindCaller {
    int searches = 0;
    int highlights = 0;
    QStringList seen; // text, area, direction, match at each search
    void SearchValue(FrmFind &d) override {
        ++searches;
        seen << QStringLiteral("%1|%2|%3|%4")
                    .arg(d.SearchString())
                    .arg(d.SearchArea())
                    .arg(d.SearchDirect())
                    .arg(d.MatchJyoken());
    }
    void DispHighlightBar() override { ++highlights; }
};

// Runs fn once the dialog's modal loop has started.
void whenShown(std::function<void()> fn) {
    QTimer::singleShot(0, std::move(fn));
}

TEST_F(GridDialogs, FindSearchesThroughItsCallerAndKeepsItsOptions) {
    Caller caller;
    const QString iniFile = path("QvSystem.ini");
    {
        FrmFind dlg;
        bool checked = false;
        whenShown([&] {
            // First use without an options file.
            EXPECT_EQ(dlg.Cbo(1)->currentText(), "下へ");
            EXPECT_EQ(dlg.Cbo(0)->currentText(), "現在の列");
            EXPECT_FALSE(dlg.Chk(0)->isChecked());
            EXPECT_EQ(caller.highlights, 1);
            dlg.ImTxt(0)->setText("東京");
            dlg.Cbo(0)->setCurrentIndex(1);
            dlg.Cbo(1)->setCurrentIndex(0);
            dlg.Chk(0)->setChecked(true);
            dlg.cmdOK()->click();
            dlg.cmdOK()->click();
            EXPECT_TRUE(dlg.isVisible()); // stays open for the next search
            checked = true;
            dlg.cmdCancel()->click();
        });
        EXPECT_EQ(dlg.Disp(&caller, programFolder(), QString()), 2); // 閉じる after searches
        ASSERT_TRUE(checked);
        EXPECT_EQ(dlg.windowTitle(), "検索");
        EXPECT_EQ(caller.searches, 2);
        EXPECT_EQ(caller.seen, QStringList({"東京|1|0|1", "東京|1|0|1"}));
    } // unloaded: the options are written
    EXPECT_EQ(ReadIni("SearchDirect", "FrmFind", iniFile), "上へ");
    EXPECT_EQ(ReadIni("SearchArea", "FrmFind", iniFile), "全体");
    EXPECT_EQ(ReadIni("Match", "FrmFind", iniFile), "1");

    FrmFind again;
    whenShown([&] {
        EXPECT_EQ(again.ImTxt(0)->text(), "");
        EXPECT_EQ(again.Cbo(0)->currentText(), "全体");
        EXPECT_EQ(again.Cbo(1)->currentText(), "上へ");
        EXPECT_TRUE(again.Chk(0)->isChecked());
        again.cmdOK()->click();
        again.close(); // the close box keeps the result of the search
    });
    EXPECT_EQ(again.Disp(&caller, programFolder(), "タイトル検索"), 1);
    EXPECT_EQ(again.windowTitle(), "タイトル検索");
    EXPECT_EQ(again.SearchArea(), 1);

    // A text in the file that no item has leaves that list without a choice; the property reads 0.
    WriteIni("SearchArea", "FrmFind", iniFile, "どこか");
    WriteIni("Match", "FrmFind", iniFile, "yes");
    FrmFind odd;
    whenShown([&] { odd.cmdCancel()->click(); });
    EXPECT_EQ(odd.Disp(&caller, programFolder(), QString()), 2);
    EXPECT_EQ(odd.Cbo(0)->currentIndex(), -1);
    EXPECT_EQ(odd.SearchArea(), 0);
    EXPECT_EQ(odd.MatchJyoken(), 0);
}

TEST_F(GridDialogs, RowCountReturnsTheNumberOnlyAfterOk) {
    FrmRow dlg;
    whenShown([&] {
        EXPECT_EQ(dlg.windowTitle(), "行数指定");
        dlg.ImNum(0)->setValue(3);
        dlg.CmdOK()->click();
    });
    EXPECT_EQ(dlg.Disp(), 1);
    EXPECT_EQ(dlg.EntryRow(), 3);
    whenShown([&] {
        EXPECT_EQ(dlg.ImNum(0)->value(), 0); // emptied on every showing
        dlg.ImNum(0)->setValue(5);
        dlg.close();
    });
    EXPECT_EQ(dlg.Disp(), 2);
    whenShown([&] { dlg.CmdCancel()->click(); });
    EXPECT_EQ(dlg.Disp(), 2);
}

TEST_F(GridDialogs, EnterDirectionShowsTheCurrentActionAndReturnsTheChoice) {
    struct Case {
        int current;
        int shown;  // option checked when the dialog opens
        int choose; // option the user picks (-1: none)
        bool ok;
        int result;
        int direct;
    } cases[] = {
        {4, 3, -1, true, 1, kEnterDown}, {0, 3, -1, true, 1, kEnterDown}, {1, 1, 0, true, 1, kEnterLeft},
        {3, 0, 2, true, 1, kEnterNext},  {5, 2, 1, false, 2, kEnterUp},
    };
    for (const Case &c : cases) {
        FrmSpreadCursor dlg;
        whenShown([&] {
            EXPECT_EQ(dlg.windowTitle(), "Enter押下後のｶｰｿﾙ方向設定");
            EXPECT_TRUE(dlg.OptCur(c.shown)->isChecked()) << c.current;
            if (c.choose >= 0)
                dlg.OptCur(c.choose)->setChecked(true);
            (c.ok ? dlg.CmdOK() : dlg.CmdCancel())->click();
        });
        EXPECT_EQ(dlg.Disp(c.current), c.result) << c.current;
        EXPECT_EQ(dlg.CursorDirect(), c.direct) << c.current;
    }
}

TEST_F(GridDialogs, CloseBoxesHideAndKeepTheResult) {
    // After a search the close box leaves the find result at 1; the dialog is hidden, not gone.
    Caller caller;
    FrmFind find;
    whenShown([&] {
        find.ImTxt(0)->setText("東京");
        find.cmdOK()->click();
        find.close();
    });
    EXPECT_EQ(find.Disp(&caller, programFolder(), QString()), 1);
    EXPECT_EQ(caller.searches, 1);
    EXPECT_EQ(find.SearchString(), "東京"); // still readable by the caller

    // The row count's input has the focus when it shows; a close box after OK is not pressed keeps 2.
    FrmRow rows;
    whenShown([&] {
        EXPECT_EQ(rows.focusWidget(), rows.ImNum(0));
        rows.close();
    });
    EXPECT_EQ(rows.Disp(), 2);
}

// The three dialogs come back where the user last left them: the position goes into "WindowPos.ini" when a
// dialog is unloaded and is read when it is loaded again.
TEST_F(GridDialogs, EachDialogReopensWhereItWasLeft) {
    const auto check = [](auto make, const char *name) {
        const QPoint moved(137, 91);
        {
            auto dlg = make();
            dlg->move(moved);
        }
        EXPECT_FALSE(ReadIni(QString::fromUtf8(name), "FormTop", WindowPosFile()).isEmpty()) << name;
        auto again = make();
        EXPECT_EQ(again->pos(), moved) << name;
    };
    check([] { return std::make_unique<FrmFind>(); }, "FrmFind");
    check([] { return std::make_unique<FrmRow>(); }, "FrmRow");
    check([] { return std::make_unique<FrmSpreadCursor>(); }, "FrmSpreadCursor");
}

} // namespace grid_dialogs_test
