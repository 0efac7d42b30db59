/*
 * Runs the yield table's form the way its callers do, through PickYieldRow, and compares what is
 * handed back with what is stored. Each test first leaves a function for the moment the form is
 * shown, then calls PickYieldRow, which returns once that function has ended the form. Assigning a
 * row, cancelling and closing the window all store the grid; only assigning returns a row.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "../../calc/WorkFolderFixture.h"
#include "cases/rental/YieldTable.h"
#include "cases/rental/ui/SI_CHIN3Mst.h"
#include "common/DbOpener.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbVariant.h"
#include "support/WhenShown.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class SI_CHIN3MstTest : public test::WorkFolderTest {
protected:
    void SetUp() override {
        WorkFolderTest::SetUp();
        RegisterSI_CHIN3Mst();
    }
    // The picker and the form factories are global and would carry over into the next test, so
    // they are reset before the base class cleans up.
    void TearDown() override {
        SetYieldPicker(nullptr);
        ResetFormFactories();
        WorkFolderTest::TearDown();
    }
    QStringList stored() {
        QStringList out;
        WithOpenDatabase(YieldTablePath(), [&](Database &db) {
            Recordset rs =
                db.OpenRecordset(U("SELECT 行, 地域名, r, N FROM 実質賃料計算表 ORDER BY 行"), RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext())
                out << Nz_Str(rs.Value(0)) + "|" + Nz_Str(rs.Value(1)) + "|" + Nz_Str(rs.Value(2)) + "|" +
                           Nz_Str(rs.Value(3));
        });
        return out;
    }
};

TEST_F(SI_CHIN3MstTest, AssignHandsBackTheRowAndKeepsTheEdits) {
    EXPECT_TRUE(HasFormFactory(U("SI_CHIN3Mst")));
    // Must be set up before PickYieldRow is called, because that call does not return while the
    // form is open.
    test::whenShown<SI_CHIN3Mst>([](SI_CHIN3Mst *form) {
        EXPECT_EQ(form->windowTitle(), U("実質賃料－利回り表"));
        EXPECT_FALSE(form->grid.ColHidden(5));
        GridModel &g = form->grid;
        g.SetTextFromUser(2, 1, U("駅前"));
        g.SetTextFromUser(3, 1, U("5"));
        g.SetTextFromUser(2, 2, U("郊外"));
        g.SetTextFromUser(3, 2, U("6.5"));
        g.SetTextFromUser(4, 2, U("30"));
        g.SetTextFromUser(5, 2, U("2"));
        g.SetTextFromUser(6, 2, U("1"));
        // The button in column 1 of row 2 picks that row and ends the form.
        g.ClickButtonFromUser(1, 2);
    });
    const std::optional<YieldRow> row = PickYieldRow(nullptr, false);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->area, U("郊外"));
    EXPECT_EQ(row->r, 6.5);
    EXPECT_EQ(row->n, 30);
    EXPECT_EQ(row->depositMonths, 2);
    EXPECT_EQ(row->keyMonths, 1);
    const QStringList rows = stored();
    ASSERT_EQ(rows.size(), 10);
    // Row 1 was typed but not picked, and is stored all the same; its empty N becomes 0.
    EXPECT_EQ(rows[0], U("1|駅前|5|0"));
    EXPECT_EQ(rows[1], U("2|郊外|6.5|30"));
}

TEST_F(SI_CHIN3MstTest, RentalCallerSeesTwoNumbersAndClosingHandsBackNothing) {
    test::whenShown<SI_CHIN3Mst>([](SI_CHIN3Mst *form) {
        // The second argument true hides columns 5 to 7, leaving r and N as the numbers to fill
        // in.
        for (int col = 5; col <= 7; ++col)
            EXPECT_TRUE(form->grid.ColHidden(col)) << col;
        EXPECT_FALSE(form->grid.ColHidden(4));
        form->grid.SetTextFromUser(2, 3, U("旧市街"));
        // The insert button works on the active row: inserting at row 3 pushes 旧市街 down to row 4.
        form->grid.SetActiveCell(2, 3);
        form->cmdRowInsert->click(); // row 10 empty: no question
        EXPECT_EQ(form->grid.GetText(2, 4), U("旧市街"));
        form->cmdCancel->click();
    });
    EXPECT_FALSE(PickYieldRow(nullptr, true));
    // Index 3 is row 4. Cancel returns no row but does not throw the edits away.
    EXPECT_EQ(stored()[3], U("4|旧市街|0|0"));

    // Reopened: the edit is there; the title bar's close also hands back nothing.
    MsgBoxResponder boxes;
    // The responder has to outlive the call below, as the question comes up while the form is
    // open.
    boxes.answer(vbOK, U("4行目を削除します。よろしいですか？"));
    test::whenShown<SI_CHIN3Mst>([](SI_CHIN3Mst *form) {
        EXPECT_EQ(form->grid.GetText(2, 4), U("旧市街"));
        form->grid.SetActiveCell(2, 4);
        form->cmdRowDelete->click();
        form->close();
    });
    EXPECT_FALSE(PickYieldRow(nullptr, false));
    // The deletion was stored by the window's close: row 4 is empty again.
    EXPECT_EQ(stored()[3], U("4||0|0"));
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace
