/*
 * Opens the filter dialog on a filled ClsFilter, edits its grid as a user would and checks what
 * reaches the filter. Each filter column becomes a grid row, and edits stay in the grid until the
 * dialog is confirmed. The prefecture row differs: its change goes into the filter at once and the
 * caller is asked to renew the lists. Disp returns only when the dialog is closed, so each test
 * queues its actions before calling it.
 */
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "grid/ui/FrmFilter.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace frm_filter_test {

void whenShown(std::function<void()> fn) {
    // The zero timer fires once an event loop runs, which is the one Disp starts. It must
    // therefore be queued before Disp, and what fn captures by reference must live until Disp
    // returns.
    QTimer::singleShot(0, std::move(fn));
}

// Rows: 1 prefecture (F_KEN_NAME, listed), 2 municipality (listed by prefecture), 3 name (text, slot 2
// disabled), 4 date, 5 area (number), 6 a picture (other type).
ClsFilter sampleFilter() {
    ClsFilter f;
    f.StartObject(false);
    const char *names[] = {"F_KEN_NAME", "フィールド8", "F_NAME", "F_DATE", "F_AREA", "F_PIC"};
    const char *types[] = {"String", "String", "Memo", "Date", "Double", "Binary"};
    for (int i = 0; i < 6; ++i) {
        // The index is 0 for each name, and the columns are then reached as 1 to 6 in the order
        // they were named.
        f.SetColName(0, U(names[i]));
        f.Column(i + 1).ColTitle = U(names[i]) + U("の題");
        f.Column(i + 1).SetColType(types[i]);
    }
    f.SetCboData(1, 1, U("東京都"));
    f.SetCboData(1, 2, U("大阪府"));
    f.SetCOLDATA(1, 1, U("東京都"));
    f.Column(1).Match = kFilterMatches;
    f.SetCboData(2, 1, U("千代田区"));
    f.Column(3).SetEnable(2, false);
    f.SetCOLDATA(3, 1, U("山"));
    f.Column(3).Match = kFilterNotMatches;
    f.Column(4).Century = true;
    f.Column(4).DateFormatKbn = 3;
    f.Column(4).Separator = "/";
    // Only slot 2 gets a number. Slot 1 is left unset to show that a zero appears as an empty
    // cell.
    f.SetCOLDATA(5, 2, 300.0);
    f.Column(5).Match = kFilterMatches;
    return f;
}

struct Reloader : FilterCaller {
    int calls = 0;
    QString seen;
    void FilterShiReload(ClsFilter &f) override {
        ++calls;
        // The value is read from the filter, not the grid, so it proves that the dialog stored the
        // new prefecture before making this call.
        seen = f.COLDATA("F_KEN_NAME", 1).toString();
        f.SetCboData(U("フィールド8"), 1, seen == U("大阪府") ? U("北区") : U("千代田区"));
    }
};

class FilterDialog : public test::TestEnv {};

TEST_F(FilterDialog, ShowsOneRowPerColumnAndWritesBackOnlyWhenConfirmed) {
    ClsFilter filter = sampleFilter();
    FrmFilter dlg;
    GridModel &g = *dlg.Spd()->grid();
    // A failed ASSERT in the lambda leaves only the lambda, so the test needs this flag to know
    // that the checks ran to their end.
    bool ran = false;
    whenShown([&] {
        ASSERT_EQ(g.MaxRows(), 6);
        EXPECT_EQ(g.MaxCols(), 7);
        EXPECT_TRUE(g.ColHidden(1));
        // Grid calls take the column first. Column 3 holds the title and column 7 the match kind.
        // A text row has slots 1 to 3 in columns 4 to 6, while the number row shows its slot 2 in
        // column 6.
        EXPECT_EQ(g.GetText(3, 1), U("F_KEN_NAMEの題"));
        EXPECT_EQ(g.CellType(4, 1), kCellTypeComboBox);
        EXPECT_EQ(g.ComboItems(7, 1), QStringList({kFilterMatches})); // the prefecture row only matches
        EXPECT_EQ(g.ComboItems(7, 3), QStringList({"", kFilterMatches, kFilterNotMatches}));
        EXPECT_FALSE(g.TypeComboBoxEditable(7, 3));
        EXPECT_EQ(g.CellType(4, 3), kCellTypeEdit);
        EXPECT_EQ(g.CellType(5, 3), kCellTypeStaticText); // disabled slot
        EXPECT_EQ(g.BackColor(5, 3), 0xE0E0E0);
        EXPECT_EQ(g.CellType(4, 4), kCellTypeDate);
        EXPECT_EQ(g.GetText(5, 4), U("～"));
        EXPECT_EQ(g.CellType(6, 5), kCellTypeFloat);
        EXPECT_EQ(g.GetText(4, 5), ""); // 0 shows empty
        EXPECT_EQ(g.GetText(6, 5), "300");
        EXPECT_EQ(g.CellType(4, 6), kCellTypeStaticText);
        EXPECT_EQ(g.GetText(7, 3), kFilterNotMatches);

        // Typing into an empty row sets "matches"; emptying it again clears the match kind.
        g.SetTextFromUser(4, 2, U("千代田区"));
        EXPECT_EQ(g.GetText(7, 2), kFilterMatches);
        g.SetTextFromUser(4, 2, "");
        EXPECT_EQ(g.GetText(7, 2), "");
        // A match kind chosen by the user stays when more is typed.
        g.SetTextFromUser(6, 3, U("川"));
        EXPECT_EQ(g.GetText(7, 3), kFilterNotMatches);
        g.SetTextFromUser(4, 4, "2020/01/01");
        EXPECT_EQ(g.GetText(7, 4), kFilterMatches);
        // Numbers: 0 in both cells counts as empty.
        g.SetTextFromUser(6, 5, "0");
        EXPECT_EQ(g.GetText(7, 5), "");
        g.SetTextFromUser(4, 5, "1,200");
        EXPECT_EQ(g.GetText(7, 5), kFilterMatches);
        ran = true;
        // Button 3 confirms: the grid is written to the filter and Disp returns 1. Button 4 and
        // the close box make it return 2.
        dlg.CsCmd(3)->click();
    });
    EXPECT_EQ(dlg.Disp(nullptr, &filter), 1);
    ASSERT_TRUE(ran);
    EXPECT_EQ(filter.COLDATA(3, 1), U("山"));
    EXPECT_EQ(filter.COLDATA(3, 2), ""); // disabled slot
    EXPECT_EQ(filter.COLDATA(3, 3), U("川"));
    EXPECT_EQ(filter.Column(3).Match, kFilterNotMatches);
    EXPECT_EQ(filter.COLDATA(4, 1), "2020/01/01");
    // The date is kept as typed, with its slashes, and loses them only in the SQL. With just the
    // first date filled there is a lower bound and no upper one.
    EXPECT_EQ(filter.GetSQLCaseDate(4), " AND (F_DATE >= '20200101')");
    EXPECT_EQ(filter.COLDATA(5, 1), QVariant(1200.0));
    EXPECT_EQ(filter.COLDATA(5, 2), QVariant(0.0));
    EXPECT_EQ(filter.Column(2).Match, "");
    // Typing 0 over the 300 emptied slot 2, so no upper bound is left, and "1,200" was read as
    // 1200.
    EXPECT_EQ(filter.GetSQLCaseNumber(5), " AND (F_AREA >= 1200)");

    // Closed after edits: the filter keeps its values.
    whenShown([&] {
        g.SetTextFromUser(4, 3, U("海"));
        dlg.close();
    });
    EXPECT_EQ(dlg.Disp(nullptr, &filter), 2);
    EXPECT_EQ(filter.COLDATA(3, 1), U("山"));
}

TEST_F(FilterDialog, ThePrefectureRowReloadsAndTheClearButtonsLeaveIt) {
    ClsFilter filter = sampleFilter();
    Reloader owner;
    FrmFilter dlg;
    GridModel &g = *dlg.Spd()->grid();
    MsgBoxResponder boxes;
    // The answers are used in order: the first press of button 5 gets No, the second gets Yes.
    boxes.answer(vbNo, U("条件を全てｸﾘｱします。よろしいですか？")).answer(vbYes, U("条件を全てｸﾘｱ"));
    whenShown([&] {
        // This text is only in the grid. The prefecture change on the next line fills the grid
        // again from the filter, so it is lost and 山 returns.
        g.SetTextFromUser(4, 3, U("未確定"));
        g.SetTextFromUser(4, 1, U("大阪府"));
        // Stored at once, the owner renews the lists, and the grid is filled again from the filter.
        EXPECT_EQ(owner.calls, 1);
        EXPECT_EQ(owner.seen, U("大阪府"));
        EXPECT_EQ(g.ComboItems(4, 2), QStringList({U("北区")}));
        EXPECT_EQ(g.GetText(4, 3), U("山"));

        g.SetTextFromUser(4, 2, U("北区"));
        // Button 1 clears the row of the active cell, so the cursor is put on row 2 first.
        g.SetActiveCell(4, 2);
        dlg.CsCmd(1)->click(); // the cursor row
        EXPECT_EQ(g.GetText(4, 2), "");
        EXPECT_EQ(g.GetText(7, 2), "");
        dlg.CsCmd(5)->click(); // No: nothing changes
        EXPECT_EQ(g.GetText(4, 3), U("山"));
        dlg.CsCmd(5)->click(); // Yes
        EXPECT_EQ(g.GetText(4, 3), "");
        EXPECT_EQ(g.GetText(7, 3), "");
        EXPECT_EQ(g.GetText(5, 3), ""); // the label stays a label
        EXPECT_EQ(g.GetText(5, 4), U("～"));
        EXPECT_EQ(g.GetText(6, 5), "");
        EXPECT_EQ(g.GetText(4, 1), U("大阪府"));
        EXPECT_EQ(g.GetText(7, 1), kFilterMatches);
        dlg.CsCmd(4)->click();
    });
    EXPECT_EQ(dlg.Disp(&owner, &filter), 2);
    // Closed: only the prefecture went into the filter.
    EXPECT_EQ(filter.COLDATA(1, 1), U("大阪府"));
    // Row 3 was emptied in the grid, but without button 3 that never reached the filter.
    EXPECT_EQ(filter.COLDATA(3, 1), U("山"));
    EXPECT_EQ(filter.Column(3).Match, kFilterNotMatches);

    // A filter without columns gives a grid without rows, and confirming it still returns 1. The
    // rows of the earlier showing must be gone.
    ClsFilter none;
    whenShown([&] { dlg.CsCmd(3)->click(); });
    EXPECT_EQ(dlg.Disp(nullptr, &none), 1);
    EXPECT_EQ(g.MaxRows(), 0);
}

} // namespace frm_filter_test
