/*
 * Drives the import screen SI_IMP_XLS with its grid, read and store steps replaced by counting
 * probes, so that the screen's own behaviour is tested without real import files. The fixture
 * installs a probe for each mode before a form is made and puts the earlier steps back afterwards.
 * open() runs initGrid, CmdNext checks the path and runs read, and CmdOk asks, checks the ticks
 * and runs store. The tests follow this path through the counters, readPaths and the tick column,
 * and check which typed paths the ini keeps.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <stdexcept>

#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "handover/othersystems/ui/ImportFrame.h"
#include "handover/prefecture/ui/SI_IMP_XLS.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "support/TestEnv.h"
#include "support/WhenShown.h"

namespace doza::test {
namespace {

class PrefImportScreenTest : public TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        m_dialogs = SetFileDialogHandler([this](const FileDialogRequest &r) -> std::optional<QString> {
            requests.push_back(r);
            if (answer.isEmpty())
                return std::nullopt;
            return answer;
        });
        // SetPrefImportMode hands back the steps it replaces, and they are kept under the mode's
        // index. The probes capture the fixture, so they must be taken out again before it is
        // destroyed.
        for (int m = 0; m < kPrefImportModes; ++m)
            m_saved[size_t(m)] = SetPrefImportMode(m, probeSteps(m));
    }
    void TearDown() override {
        // Forms are unloaded before the real steps return, so a form opened with probes does not
        // live on with other steps.
        UnloadAllForms();
        for (int m = 0; m < kPrefImportModes; ++m)
            SetPrefImportMode(m, m_saved[size_t(m)]);
        SetFileDialogHandler(m_dialogs);
        TestEnv::TearDown();
    }
    // Every mode reads `rows` unticked rows of one column and counts its reads and stores.
    PrefImportMode probeSteps(int mode) {
        PrefImportMode s;
        // Only 名称 is named here, yet column 1 is the tick column with the heading 印, so the data
        // column becomes column 2.
        s.initGrid = [this, mode](GridModel &g) {
            ++inits[size_t(mode)];
            SetUpPrefImportGrid(g, {{U("名称"), 20}});
        };
        s.read = [this](SI_IMP_XLS &f, const QString &p) {
            readPaths << p;
            // `rows` is looked up when the step runs and not when the probe is built. Each read
            // also sets the ticks back to 0, and that is how a test can tell a new read from kept
            // rows.
            f.grid().SetMaxRows(rows);
            for (int r = 1; r <= rows; ++r) {
                f.grid().SetText(1, r, QStringLiteral("0"));
                f.grid().SetText(2, r, QString::number(r));
            }
            ColourPrefImportRows(f.grid());
        };
        s.store = [this](SI_IMP_XLS &) { ++stores; };
        return s;
    }
    SI_IMP_XLS &open(int mode) {
        form = new SI_IMP_XLS;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->InitImportScreen(mode);
        return *form;
    }
    // Closing is also what writes the path in the box to the ini, so a test that checks the ini
    // closes the form first. The deferred delete is sent by hand because processEvents leaves it
    // pending here.
    void closeForm() {
        form->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The content does not matter, since the probe does not open the file; the screen only needs
    // the path to exist.
    QString source(const char *name) {
        writeFile(U(name), "x");
        return path(U(name));
    }
    // Gives one character per row, top to bottom: with eight rows and only row 2 ticked the result
    // is 01000000. A cell that is not exactly "1" counts as unticked.
    QString ticks() const {
        QString t;
        for (int r = 1; r <= form->grid().MaxRows(); ++r)
            t += form->grid().GetText(1, r) == u"1" ? u'1' : u'0';
        return t;
    }

    QPointer<SI_IMP_XLS> form;
    std::vector<FileDialogRequest> requests;
    QString answer;
    QStringList readPaths;
    std::array<int, kPrefImportModes> inits{};
    int rows = 8;
    int stores = 0;

private:
    FileDialogHandler m_dialogs;
    std::array<PrefImportMode, kPrefImportModes> m_saved;
};

TEST_F(PrefImportScreenTest, EachModeSetsItsCaptionsNotesFilterAndGrid) {
    struct Case {
        int mode;
        const char *caption;
        const char *instruction;
        bool notes;
        int filter;
    };
    const Case cases[] = {
        {0, "鑑定評価価格一覧表取込", "取込を行う鑑定評価価格一覧表（Excelファイル）を指定してください。", true, 3},
        {1, "標準宅地の時点修正率一覧表取込",
         "取込を行う標準宅地の時点修正率一覧表（Excelファイル）を指定してください。", true, 3},
        {2, "評価員txt取込", "取込を行う 評価員.txt を指定してください。", false, 4},
        {3, "文章登録txt取込", "取込を行う 文章登録.txt を指定してください。", false, 4},
        {4, "収益価格txt取込", "取込を行う 収益価格.txt を指定してください。", false, 4},
        {5, "標準宅地txt取込", "取込を行う 標準宅地.txt を指定してください。", false, 4},
    };
    answer = source("chosen.txt");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        // Requests from the mode before are dropped, so the size check and requests[0] refer to
        // this mode's dialog.
        requests.clear();
        SI_IMP_XLS &f = open(c.mode);
        EXPECT_EQ(f.mode(), c.mode);
        EXPECT_EQ(f.windowTitle(), U(c.caption));
        EXPECT_EQ(f.Label1[7]->text(), U(c.instruction));
        // isHidden tells the widget's own setting, whereas isVisible would also depend on the form
        // being on screen.
        EXPECT_EQ(!f.Label2[2]->isHidden(), c.notes);
        EXPECT_EQ(!f.Label2[3]->isHidden(), c.notes);
        for (int p : {2, 6, 7})
            EXPECT_EQ(!f.SSPanel3[p]->isHidden(), c.notes);
        EXPECT_TRUE(f.Frame1->isHidden());
        EXPECT_EQ(f.visiblePage(), 0);
        EXPECT_FALSE(f.CmdBack->isEnabled());
        EXPECT_TRUE(f.CmdNext->isEnabled());
        // Each mode is opened once, so a count of 1 shows that its own step ran and ran only once.
        EXPECT_EQ(inits[size_t(c.mode)], 1);
        EXPECT_EQ(f.grid().GetText(1, 0), U("印"));
        EXPECT_EQ(f.grid().MaxRows(), 0);

        f.Command1_0->click();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].kind, FileDialogRequest::OpenFile);
        EXPECT_EQ(requests[0].title, U("ﾌｧｲﾙの参照"));
        // The expected text is built with the same helpers, so this checks which filter number a
        // mode uses and not the wording of the filter.
        EXPECT_EQ(requests[0].filter, QtFileFilter(ImportFileFilter(c.filter), QLatin1Char('|')));
        EXPECT_EQ(f.imTxt0->text(), answer);
        closeForm();
    }
}

TEST_F(PrefImportScreenTest, CancelledChoiceKeepsAnEarlierPathOrAsksForOne) {
    SI_IMP_XLS &f = open(5);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("ファイル名を指定してください"));
        f.Command1_0->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    // This path does not exist, but a cancelled choice leaves it alone; existence is checked only
    // on CmdNext.
    f.imTxt0->setText(U("/earlier/標準宅地.txt"));
    MsgBoxResponder none;
    f.Command1_0->click();
    EXPECT_EQ(f.imTxt0->text(), U("/earlier/標準宅地.txt"));
    EXPECT_TRUE(none.calls().empty());
}

TEST_F(PrefImportScreenTest, EachModeRemembersItsOwnPathInTheProgramIni) {
    const QString section = QStringLiteral("HiroTorikomiPath");
    // The key is SI_IMP_XLS followed by the mode number, so this entry belongs to mode 3. It is
    // written before the form opens because the box is filled during set-up.
    WriteIni(section, QStringLiteral("SI_IMP_XLS3"), QString(), U("/pref/文章登録.txt"));
    open(2);
    EXPECT_EQ(form->imTxt0->text(), QString());
    // A typed path is kept on closing even though nothing was read.
    form->imTxt0->setText(U("/pref/評価員.txt"));
    closeForm();
    // Read with the file given by its full path, which shows where the entry was stored and not
    // just that it can be found again.
    EXPECT_EQ(ReadIni(section, QStringLiteral("SI_IMP_XLS2"), path(U("Vovov.ini"))), U("/pref/評価員.txt"));

    open(3);
    EXPECT_EQ(form->imTxt0->text(), U("/pref/文章登録.txt"));
    closeForm();
    open(2);
    EXPECT_EQ(form->imTxt0->text(), U("/pref/評価員.txt"));
    EXPECT_TRUE(readPaths.isEmpty());
}

TEST_F(PrefImportScreenTest, NextNeedsAnExistingFileAndReadsOnlyANewPath) {
    SI_IMP_XLS &f = open(2);
    for (const QString &bad : {QString(), path(QStringLiteral("missing.txt"))}) {
        SCOPED_TRACE(bad.toStdString());
        f.imTxt0->setText(bad);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("選択したファイルは存在しません。指定しなおしてください。"));
        f.CmdNext->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(f.visiblePage(), 0);
    }
    EXPECT_TRUE(readPaths.isEmpty());

    const QString first = source("評価員.txt");
    f.imTxt0->setText(first);
    f.CmdNext->click();
    EXPECT_EQ(f.visiblePage(), 1);
    EXPECT_FALSE(f.CmdNext->isEnabled());
    EXPECT_TRUE(f.CmdBack->isEnabled());
    EXPECT_EQ(readPaths, QStringList{first});
    EXPECT_EQ(f.grid().MaxRows(), 8);
    // Ticks are set here so that the return to this page can show whether the rows were kept or
    // read afresh.
    f.CmdCheck[0]->click();

    f.CmdBack->click();
    EXPECT_EQ(f.visiblePage(), 0);
    EXPECT_TRUE(f.CmdNext->isEnabled());
    EXPECT_FALSE(f.CmdBack->isEnabled());
    // Called directly because the button is disabled and click() on a disabled button does
    // nothing.
    f.CmdBack_Click(); // on the file page: nothing
    EXPECT_EQ(f.visiblePage(), 0);

    // The same file again: rows and ticks kept.
    f.CmdNext->click();
    EXPECT_EQ(readPaths.size(), 1);
    EXPECT_EQ(ticks(), QStringLiteral("11111111"));

    f.CmdBack->click();
    const QString second = source("other.txt");
    f.imTxt0->setText(second);
    f.CmdNext->click();
    EXPECT_EQ(readPaths, (QStringList{first, second}));
    // The new path ran the read step again, which rewrote the rows unticked.
    EXPECT_EQ(ticks(), QStringLiteral("00000000"));

    // A new set-up forgets the file read.
    f.InitImportScreen(2);
    f.imTxt0->setText(second);
    f.CmdNext->click();
    // The path equals the last one read, so without the new set-up the count would have stayed at
    // 2.
    EXPECT_EQ(readPaths.size(), 3);
}

TEST_F(PrefImportScreenTest, AFailedReadEndsQuietlyAndIsReadAgain) {
    SI_IMP_XLS &f = open(1);
    PrefImportMode failing = probeSteps(1);
    int tries = 0;
    failing.read = [&](SI_IMP_XLS &w, const QString &) {
        ++tries;
        w.grid().SetMaxRows(2);
        throw std::runtime_error("broken workbook");
    };
    // The steps are swapped after the form was opened, so the screen must look them up at the
    // click for `tries` to count.
    SetPrefImportMode(1, failing);
    f.imTxt0->setText(source("rates.xls"));
    MsgBoxResponder none;
    f.CmdNext->click();
    // The exception stops the read but not the change of page, and the two rows set before the
    // throw stay in the grid.
    EXPECT_EQ(f.visiblePage(), 1);
    EXPECT_EQ(f.grid().MaxRows(), 2);
    f.CmdBack->click();
    f.CmdNext->click();
    // A path counts as read only after the step ends normally, so the same path is tried a second
    // time.
    EXPECT_EQ(tries, 2);
    EXPECT_TRUE(none.calls().empty());
}

TEST_F(PrefImportScreenTest, TickButtonsDoubleClickAndShiftRange) {
    SI_IMP_XLS &f = open(4);
    f.imTxt0->setText(source("収益価格.txt"));
    f.CmdNext->click();
    f.CmdCheck[0]->click();
    EXPECT_EQ(ticks(), QStringLiteral("11111111"));
    // Row 2 is unticked first so that CmdCheck[1] shows itself as an inversion: 10111111 becomes
    // 01000000.
    f.grid().SetText(1, 2, QStringLiteral("0"));
    f.CmdCheck[1]->click();
    EXPECT_EQ(ticks(), QStringLiteral("01000000"));
    f.CmdCheck[2]->click();
    EXPECT_EQ(ticks(), QStringLiteral("00000000"));

    // Toggling row 0 would overwrite the heading 印, so a double click there must change nothing.
    f.Spd_DblClick(1, 0); // title row
    f.Spd_DblClick(2, 3); // not the tick column
    EXPECT_EQ(f.grid().GetText(1, 0), U("印"));
    EXPECT_EQ(ticks(), QStringLiteral("00000000"));
    f.Spd_DblClick(1, 3);
    EXPECT_EQ(ticks(), QStringLiteral("00100000"));
    f.Spd_DblClick(1, 3);
    EXPECT_EQ(ticks(), QStringLiteral("00000000"));

    // Upwards: nothing; downwards: the rows between, ticked rows staying ticked.
    f.grid().SetActiveCell(1, 7);
    f.grid().SetActiveCell(1, 3);
    // The range runs from the previously active row to the current one. Going from 7 up to 3 ticks
    // nothing, yet the call returns true.
    EXPECT_TRUE(f.Spd_MouseUp(Qt::ShiftModifier));
    EXPECT_EQ(ticks(), QStringLiteral("00000000"));
    f.grid().SetText(1, 4, QStringLiteral("1"));
    f.grid().SetActiveCell(1, 7);
    EXPECT_FALSE(f.Spd_MouseUp(Qt::ShiftModifier | Qt::ControlModifier));
    EXPECT_FALSE(f.Spd_MouseUp(Qt::NoModifier));
    EXPECT_EQ(ticks(), QStringLiteral("00010000"));
    EXPECT_TRUE(f.Spd_MouseUp(Qt::ShiftModifier));
    // From row 3 down to row 7, both ends included. Row 4 was ticked before and is set, not
    // flipped, and the two refused calls before this left the range usable.
    EXPECT_EQ(ticks(), QStringLiteral("00111110"));
}

TEST_F(PrefImportScreenTest, StartAsksFirstAndNeedsATickedRow) {
    SI_IMP_XLS &f = open(0);
    {
        MsgBoxResponder boxes;
        boxes.answer(vbCancel, U("取込を開始しますか？"));
        f.CmdOk->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_EQ(boxes.calls().at(0).buttons, vbOKCancel | vbQuestion);
    }
    {
        // On the file page before any read.
        MsgBoxResponder boxes;
        // The question comes before the check of the ticks, so an OK without a ticked row leads to
        // a second box and store is not run.
        boxes.answer(vbOK, U("取込を開始しますか？")).answer(vbOK, U("取込対象が選択されていません。"));
        f.CmdOk->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(stores, 0);
    f.imTxt0->setText(source("list.xls"));
    f.CmdNext->click();
    f.Spd_DblClick(1, 5);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("取込を開始しますか？"));
    f.CmdOk->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(ticks(), QStringLiteral("00001000"));
}

TEST_F(PrefImportScreenTest, OpensModallyByNameAndClosesWithItsButton) {
    RegisterSI_IMP_XLS();
    bool seen = false;
    // The callback has to be in place before DispFormByName, which runs the form modally and
    // returns only after it has closed.
    whenShown<SI_IMP_XLS>([&](SI_IMP_XLS *w) {
        seen = true;
        EXPECT_EQ(w->windowTitle(), U("標準宅地txt取込"));
        w->imTxt0->setText(U("/pref/標準宅地.txt"));
        w->CmdCancel->click();
    });
    EXPECT_TRUE(DispFormByName(QStringLiteral("SI_IMP_XLS"), {5}));
    EXPECT_TRUE(seen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The form was left by its cancel button, and the typed path is kept all the same under the
    // key for mode 5.
    EXPECT_EQ(ReadIni(QStringLiteral("HiroTorikomiPath"), QStringLiteral("SI_IMP_XLS5")), U("/pref/標準宅地.txt"));
}

} // namespace
} // namespace doza::test
