/*
 * Drives the SI_KOUKI_0 form through its buttons, grid and inputs, with source tables served from
 * a fake instead of a database. The usual path is Open, a file name in the label, button 4 to list
 * the points, ticks in the grid, then button 2 to import the ticked rows. A listing has to come
 * before ticks or import, since the grid rows come from it. The file name outlives a form through
 * the ini, and the last imported point ends up in the shared master card.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "cases/points/import/PointImportFixture.h"
#include "cases/points/ui/SI_KOUKI_0.h"
#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/RegisterList.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/CodeMasters.h"

namespace doza {
namespace si_kouki_0_test {

const QString kOfficial = QStringLiteral("公示地");

class SI_KOUKI_0Test : public test::PointImportFixture {
protected:
    void SetUp() override {
        PointImportFixture::SetUp();
        titleInfo().prefectureNo = 13;
        titleInfo().gdShikuNo = 101;
        titleInfo().gszCityName = "千代田区";
        file = sourceFile("Kouki.mdb");
        // Builds a source row with the key fields of a point. The listed rows differ in 番号2 alone,
        // which makes them three separate points of 千代田.
        auto key = [](const char *no, double no2) {
            return QVariantMap{{"市区町村コード", 101.0},
                               {"市区町村名", "千代田区"},
                               {"番号1", no},
                               {"番号2", no2},
                               {"番号3", 0.0},
                               {"価格日付", day(2024, 1, 1)},
                               {"価格", 500000.0}};
        };
        fake->tables[{"Kouki.mdb", "公示価格"}] = {key("千代田", 1), key("千代田", 2), key("千代田", 3)};
        // Point 2 is the one point with a factor row, joined by the same key fields. The import
        // test rests on this: three rows are ticked there, yet point 2 is stored and point 1 is
        // not.
        QVariantMap factor = key("千代田", 2);
        factor.insert("最寄駅名", "神田");
        fake->tables[{"Kouki.mdb", "公示要因"}] = {factor};
    }
    QString file;
};

TEST_F(SI_KOUKI_0Test, TheFileLabelComesFromTheIniAndGoesBackOnClosing) {
    {
        // The block destroys this form before the next one opens, so a later label can come from
        // nothing but the stored ini value.
        SI_KOUKI_0 form;
        form.Open(kOfficial);
        EXPECT_EQ(form.windowTitle(), "公基準地システムデータ一覧");
        EXPECT_EQ(form.FileLabel()->text(), KoukiFileHint());
        EXPECT_EQ(form.ImNumber1(0)->text(), "101");
        EXPECT_EQ(form.ImText1(0)->text(), "千代田区");
        EXPECT_EQ(form.ImNumber1(1)->text(), ""); // the price time starts empty
        EXPECT_EQ(form.CSCmdBtn1(2)->text(), "取込");
        form.show();
        form.close();
    }
    // The hint was stored as it stood: the next listing looks for a file of that name.
    EXPECT_EQ(ReadIni("Dorvan_V1", "Path"), KoukiFileHint());
    SI_KOUKI_0 form;
    form.Open(kOfficial);
    MsgBoxResponder answers;
    // Answers are queued before the click because the message box comes up, and must be answered,
    // while click() is still running.
    answers.answer(vbOK, KoukiFileHint() + "は存在しませんでした。");
    form.CSCmdBtn1(4)->click();
    EXPECT_TRUE(answers.allAnswered());

    // With a usable path in the ini, a newly opened form shows that path instead of the hint.
    WriteIni("Dorvan_V1", "Path", QString(), file);
    SI_KOUKI_0 again;
    again.Open(kOfficial);
    EXPECT_EQ(again.FileLabel()->text(), file);
}

TEST_F(SI_KOUKI_0Test, TheFileButtonTakesAnExistingChoiceOnly) {
    SI_KOUKI_0 form;
    form.Open(kOfficial);
    // An optional without a value plays the cancelled dialog. The handler holds this variable by
    // reference, so changing it here changes what the next click receives.
    std::optional<QString> answer = file;
    FileDialogRequest seen;
    // The handler refers to locals of this test, so the previous one has to be put back before
    // they go out of scope.
    const FileDialogHandler previous = SetFileDialogHandler([&](const FileDialogRequest &r) {
        seen = r;
        return answer;
    });
    form.CSCmdBtn1(5)->click();
    EXPECT_EQ(seen.title, "ﾌｧｲﾙの参照");
    EXPECT_TRUE(seen.filter.startsWith("ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙ(*.MDB) ("));
    EXPECT_EQ(form.FileLabel()->text(), file);
    // A chosen path without a file behind it is not taken over; the label turns into the prompt to
    // name a file.
    answer = path("nowhere.mdb");
    form.CSCmdBtn1(5)->click();
    EXPECT_EQ(form.FileLabel()->text(), "ファイル名を指定して下さい！");
    answer.reset();
    // The label first gets a valid file again. Otherwise the prompt left by the step before would
    // hide whether cancelling changes anything.
    form.FileLabel()->setText(file);
    form.CSCmdBtn1(5)->click();
    EXPECT_EQ(form.FileLabel()->text(), "ファイル名を指定して下さい！");
    SetFileDialogHandler(previous);
}

TEST_F(SI_KOUKI_0Test, TicksFollowClicksShiftReleasesAndTheAllButtons) {
    SI_KOUKI_0 form;
    form.Open(kOfficial);
    form.FileLabel()->setText(file);
    form.CSCmdBtn1(4)->click();
    GridModel &g = form.grid();
    ASSERT_EQ(g.MaxRows(), 3);
    // A click in the tick column toggles: the first ticks row 2, the second unticks it.
    form.GridClick(kImportMark, 2);
    EXPECT_EQ(CountMarkedRows(g), 1);
    form.GridClick(kImportMark, 2);
    EXPECT_EQ(CountMarkedRows(g), 0);
    form.GridClick(kImportName, 2); // not the tick column
    EXPECT_EQ(CountMarkedRows(g), 0);
    // From the row left down to the row entered; upwards nothing.
    g.SetActiveCell(kImportMark, 3);
    // Leaving row 3 for row 1 gives a range running upwards, so the Shift release that follows
    // ticks nothing.
    g.SetActiveCell(kImportMark, 1);
    form.GridMouseUp(Qt::ShiftModifier);
    EXPECT_EQ(CountMarkedRows(g), 0);
    // The two moves make row 2 the row last left and row 3 the row entered. Shift with Ctrl leaves
    // this range alone, and Shift by itself then ticks 2 and 3.
    g.SetActiveCell(kImportMark, 2);
    g.SetActiveCell(kImportMark, 3);
    form.GridMouseUp(Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(CountMarkedRows(g), 0);
    form.GridMouseUp(Qt::ShiftModifier);
    EXPECT_EQ(TickedImportRows(g), (std::vector<int>{2, 3}));
    form.CSCmdBtn1(0)->click();
    EXPECT_EQ(CountMarkedRows(g), 3);
    form.CSCmdBtn1(1)->click();
    EXPECT_EQ(CountMarkedRows(g), 0);
}

// Clicked as the user clicks: a Shift click on a tick ticks from the row the cursor last left for another row
// down to the row clicked; a move within the row (to its tick cell) changes neither.
TEST_F(SI_KOUKI_0Test, ShiftClickOnATickTicksFromTheRowLastLeft) {
    SI_KOUKI_0 form;
    form.Open(kOfficial);
    form.FileLabel()->setText(file);
    form.CSCmdBtn1(4)->click();
    form.show();
    QApplication::processEvents();
    GridModel &g = form.grid();
    ASSERT_EQ(g.MaxRows(), 3);
    SpreadWidget *view = form.vaSpread1();
    QWidget *vp = view->viewport();
    const auto click = [&](int col, int row, Qt::KeyboardModifiers mods) {
        // Grid rows and columns count from 1 and the view's model from 0, hence the minus 1 on
        // both.
        const QPoint at = view->visualRect(view->model()->index(row - 1, col - 1)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, mods);
        QApplication::sendEvent(vp, &press);
        // On release the left button is the one that changed but is no longer held, so the set of
        // held buttons is empty.
        QMouseEvent release(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, mods);
        QApplication::sendEvent(vp, &release);
    };
    click(kImportName, 3, Qt::NoModifier); // from row 1 to row 3
    // The cursor is already in row 3, so this click changes the column alone and row 1 remains the
    // row last left. The range is therefore 1 to 3.
    click(kImportMark, 3, Qt::ShiftModifier);
    EXPECT_EQ(TickedImportRows(g), (std::vector<int>{1, 2, 3}));
    form.CSCmdBtn1(1)->click();
    // Ticks row 2 by itself. The next click leaves row 2 upwards and adds no range, so the result
    // {1, 2} is two single ticks.
    click(kImportMark, 2, Qt::NoModifier);
    click(kImportMark, 1, Qt::ShiftModifier); // upwards: only the click's own tick
    EXPECT_EQ(TickedImportRows(g), (std::vector<int>{1, 2}));
}

TEST_F(SI_KOUKI_0Test, ImportingHandsTheLastPointToTheMasterCard) {
    // Set beforehand so that the check after the import can tell whether the flag survives it.
    pointMasterCard().alwaysAssign = true;
    SI_KOUKI_0 form;
    form.Open(kOfficial);
    form.FileLabel()->setText(file);
    form.CSCmdBtn1(4)->click();
    form.CSCmdBtn1(0)->click();
    MsgBoxResponder answers;
    answers.answer(vbOK, "処理は終了しました");
    form.CSCmdBtn1(2)->click();
    EXPECT_TRUE(answers.allAnswered());
    // The card holds point 2 although point 3 is the last ticked row, because point 2 is the one
    // that was stored.
    EXPECT_EQ(pointMasterCard().current, (PointKey{101, "千代田", 2, 0}));
    // The factor row says 神田; the card's text has 駅 appended.
    EXPECT_EQ(pointMasterCard().row[33], "神田駅");
    EXPECT_TRUE(pointMasterCard().alwaysAssign);
    // The meter counts the ticked rows gone through, 3, and not the single point stored.
    EXPECT_EQ(form.CSMeter1()->value(), 3);
    EXPECT_TRUE(form.CSCmdBtn1(2)->isEnabled());
    EXPECT_EQ(CountMarkedRows(form.grid()), 3); // the list and its ticks stay
    bool found = false;
    stored(kOfficial, {101, "千代田", 1, 0}, &found);
    EXPECT_FALSE(found);
    stored(kOfficial, {101, "千代田", 2, 0}, &found);
    EXPECT_TRUE(found);
}

TEST_F(SI_KOUKI_0Test, CodePickListsFillTheirInputsAndMoveTheFocusOn) {
    // Both code masters have to exist before an input takes the focus, since the pick list is
    // filled from them.
    LotCode_SaveGrid(LotCodeCity, 13, {{"101", "千代田区"}, {"102", "中央区"}});
    LotCode_SaveGrid(LotCodeEra, 0, {{"1988", "平成"}, {"2018", "令和"}});
    SI_KOUKI_0 form;
    form.Open(kOfficial);
    EXPECT_EQ(SI_KOUKI_0::mst_name(0), path("CODE_SI/sicd_313.MDB"));
    EXPECT_EQ(SI_KOUKI_0::mst_name(1), path("CODE_SI/sicd_001.MDB"));
    EXPECT_EQ(SI_KOUKI_0::mst_name(2), "");
    form.CodeInputFocused(0);
    ASSERT_EQ(form.List1()->count(), 2);
    EXPECT_FALSE(form.List1()->isHidden());
    EXPECT_TRUE(form.List1()->item(1)->text().endsWith("|中央区"));
    // List rows count from 0, so 1 picks the second entry, 102 中央区.
    form.PickListDoubleClicked(1);
    EXPECT_TRUE(form.List1()->isHidden());
    EXPECT_EQ(form.ImNumber1(0)->text(), "102");
    EXPECT_EQ(form.ImText1(0)->text(), "中央区");
    // The form has not been shown yet and cannot hold real keyboard focus, so the next input is
    // read from FocusTarget.
    EXPECT_EQ(form.FocusTarget(), form.ImNumber1(1));
    form.CodeInputFocused(1);
    form.PickListDoubleClicked(1);
    EXPECT_EQ(form.ImNumber1(1)->text(), "2018");
    EXPECT_EQ(form.ImText1(1)->text(), "令和");
    EXPECT_EQ(form.FocusTarget(), form.ImNumber1(2));
    form.CodeInputFocused(2); // the era year has no list
    EXPECT_TRUE(form.List1()->isHidden());
    // The list stands at its place beside the input and goes when a text input, a button or the grid takes the
    // focus.
    form.show();
    // Qt gives keyboard focus to a widget in the active window alone; without this call setFocus
    // would bring no focus event and the list would stay hidden.
    QApplication::setActiveWindow(&form);
    form.ImNumber1(0)->setFocus();
    QCoreApplication::processEvents();
    ASSERT_FALSE(form.List1()->isHidden());
    // The left edge follows the input, 100 twips to the right of its x; top, width and height are
    // fixed.
    EXPECT_EQ(form.List1()->geometry(), QRect(form.ImNumber1(0)->x() + TwipsToPixels(100), TwipsToPixels(1000),
                                              TwipsToPixels(2000), TwipsToPixels(5000)));
    form.ImText1(0)->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.List1()->isHidden());

    // With the master file gone, focusing the input gives a message and leaves the list hidden
    // instead of showing an empty one.
    QFile::remove(SI_KOUKI_0::mst_name(0));
    MsgBoxResponder answers;
    answers.answer(vbOK, "対象のファイルが存在しません！");
    form.CodeInputFocused(0);
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_TRUE(form.List1()->isHidden());
}

} // namespace si_kouki_0_test
} // namespace doza
