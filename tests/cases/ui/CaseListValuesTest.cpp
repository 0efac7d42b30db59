// The case lists as a user reads them: a correction of 100.0 or a rate of -999.99 in a list row shows whole on
// every screen that lists cases (the data list, the case selection, the cards' search list, the hand-over
// wizard), not as 「00.0」 in a column laid out for three figures.
#include <QApplication>
#include <QSplitter>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "backup/wizards/ui/SI_WizCRD.h"
#include "cases/datalist/DataListOps.h"
#include "cases/datalist/DataListState.h"
#include "cases/datalist/ui/KAN_JireiIchiran.h"
#include "cases/search/KindSearches.h"
#include "cases/select/SelectSearch.h"
#include "cases/select/ui/KAN_JireiSelect.h"
#include "cases/ui/CaseCardPanes.h"
#include "common/Context.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/text/TextLiterals.h"
#include "support/LayoutCheck.h"
#include "support/QuietCardCaller.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace {

using ListValuesCaller = QuietCardCaller;

// One screen with its case list, laid out for its kind.
struct ListScreen {
    // `screen` owns the widget tree and `list` is a plain pointer into it, so `list` is good just
    // as long as `screen` lives.
    std::unique_ptr<QWidget> screen;
    SpreadWidget *list = nullptr;
};

class CaseListValuesTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetSettings();
        ResetTitleInfo();
        ResetDataList();
        folders().gszDataPath = path(U("Data"));
        workFile().glFileNo = 1;
    }
    // Forms are unloaded and pending events handled while the test environment still stands, and
    // TestEnv::TearDown runs last. A form closed later could still reach for state that has gone.
    void TearDown() override {
        UnloadAllForms();
        QCoreApplication::processEvents();
        ResetDataList();
        TestEnv::TearDown();
    }
    ListValuesCaller caller;
};

// An opener per screen builds the list. The loop then writes the widest figures into the columns
// it finds by title, and checks both the text the grid gives back and the layout as drawn.
TEST_F(CaseListValuesTest, EveryCaseListShowsItsCorrectionsAndRatesWhole) {
    // The outer call picks the kind and the inner one builds the screen later, inside the loop.
    // Keeping `kind` as a bare pointer works because the callers pass string literals.
    const auto dataList = [this](const char *kind) {
        return [this, kind] {
            gtSettings().CaseListFilterMode = 0;
            auto *w = new KAN_JireiIchiran;
            w->Prepare(&caller, U(kind), path(U("none.MDB")), QString(), true);
            return ListScreen{std::unique_ptr<QWidget>(w), w->vaSpread1};
        };
    };
    const auto selection = [](void (*layout)(GridModel &, bool)) {
        return [layout] {
            auto *d = new KAN_JireiSelect;
            layout(d->state().result, true);
            return ListScreen{std::unique_ptr<QWidget>(d), d->vaSpread1};
        };
    };
    // The grid, the splitter and the panes end up as children of `holder`, so moving `holder` into
    // the result hands over the whole tree while `panes->Spd` stays valid.
    const auto cardList = [](void (*layout)(GridModel &)) {
        return [layout] {
            auto holder = std::make_unique<QWidget>();
            auto *grid = new GridModel(holder.get());
            layout(*grid);
            auto *splitter = new QSplitter(holder.get());
            auto *panes = new CaseCardPanes(splitter, grid, QStringLiteral("SI_T01"));
            panes->setParent(holder.get());
            panes->buildListPane();
            panes->PanLeft->show();
            splitter->resize(1200, 600);
            return ListScreen{std::move(holder), panes->Spd};
        };
    };
    const auto handOver = [] {
        auto *w = new SI_WizCRD;
        Jirei_ListLayout(w->list(), U("取引宅地"));
        w->list().SetMaxRows(2); // rows on the list: the step keeps them
        w->ShowWizardStep(1);
        return ListScreen{std::unique_ptr<QWidget>(w), w->vaSpread1};
    };
    // std::function lets lambdas of different types share one table. Nothing is built here: a
    // screen comes into being when the loop calls `open`.
    const struct {
        const char *screen;
        std::function<ListScreen()> open;
    } screens[] = {
        {"data list 取引宅地", dataList("取引宅地")},
        {"data list 間接法", dataList("間接法")},
        {"data list 賃貸", dataList("賃貸")},
        {"data list 公示地", dataList("公示地")},
        {"selection 取引宅地", selection(JireiSelect_Layout_T01)},
        {"selection 賃貸", selection(JireiSelect_Layout_S05)},
        {"card list 取引宅地", cardList(Jirei_Layout_T01)},
        {"card list 取引林地", cardList(Jirei_Layout_T02)},
        {"card list 間接法", cardList(Jirei_Layout_S02)},
        {"card list 賃貸", cardList(Jirei_Layout_S05)},
        {"hand-over wizard 取引宅地", handOver},
    };
    // A list need not have a column for each title. Figures whose title is not found in the header
    // are passed over, which is why `filled` is counted below.
    const struct {
        const char *title;
        const char *value;
    } figures[] = {{"事情補正", "100.0"}, {"時点修正率", "100.0"}, {"標準化補正", "-100.0"},
                   {"建付減価", "100.0"}, {"幅員", "100.0"},       {"月率変動率", "-999.99"}};
    for (const auto &s : screens) {
        SCOPED_TRACE(s.screen);
        ListScreen shown = s.open();
        ASSERT_NE(shown.list, nullptr);
        GridModel &g = *shown.list->grid();
        g.SetMaxRows(2);
        int filled = 0;
        // Columns count from 1 and row 0 holds the titles. A column headed 月率変動率 therefore gets
        // "-999.99" in row 2. Hidden columns are left out, since a user can't read them.
        for (int c = 1; c <= g.MaxCols(); ++c)
            for (const auto &f : figures)
                if (g.GetText(c, 0) == U(f.title) && !g.ColHidden(c)) {
                    g.SetText(c, 2, U(f.value));
                    EXPECT_EQ(g.DisplayText(c, 2), U(f.value)) << f.title;
                    ++filled;
                }
        // Without a lower bound the test would pass with nothing checked if the titles in the
        // header no longer matched the table.
        ASSERT_GE(filled, 2);
        // The window needs its size, its show and a round of events before the check, or the
        // columns would be measured before the layout has settled.
        shown.screen->resize(1200, 800);
        shown.screen->show();
        QCoreApplication::processEvents();
        // The check runs with the full rule set, but just the "value" issues on this list fail the
        // test. Other layout issues of the screen are ignored here.
        for (const LayoutIssue &issue : CheckLayout(shown.screen.get(), LayoutRules::All))
            if (issue.kind == u"value" && issue.widget.contains(shown.list->objectName()))
                ADD_FAILURE() << issue.describe().toStdString();
        shown.screen->close();
    }
}

} // namespace
} // namespace doza::test
