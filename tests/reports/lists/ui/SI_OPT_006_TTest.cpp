/*
 * Drives the dialog SI_OPT_006_T through its widgets and checks what it leaves behind: price text
 * files, ini entries and message boxes. The fixture stores two lots with prices and list rows in
 * databases and registers both forms. The tests hand withDialog one function that acts on the
 * dialog and another that opens it, and read the results after the dialog has closed. One test
 * comes from the list form with its dates filled in; the other opens the dialog alone, where no
 * dates exist.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "common/IniFiles.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "reports/lists/ListJob.h"
#include "reports/lists/TimeListFixture.h"
#include "reports/lists/ui/SI_OPT_006.h"
#include "reports/lists/ui/SI_OPT_006_T.h"
#include "settings/ChoiceMasters.h"
#include "settings/ui/frmListBox.h"
#include "storage/RateListDb.h"
#include "support/WhenShown.h"

namespace doza::test {
namespace si_opt_006_t_test {

using namespace time_rate_list;

class SI_OPT_006_TTest : public TimeListFixture {
protected:
    void SetUp() override {
        TimeListFixture::SetUp();
        titleInfo().prefectureNo = 11;
        putTitle();
        putTree(lot("A", 1), 2);
        putTree(lot("B"), 1, lot("A", 1));
        putLot(registerFile(), lot("A", 1), {{"所在地番", "東町1-1"}, {"用途区分", "住宅地"}});
        putLot(registerFile(), lot("B"), {{"所在地番", "東町2-2"}});
        // The expected prices follow from 123456 and the rates stored below: 123456 x 98.5% is
        // 121604, written as 122000; 101.2% of that comes to 123000 rounded. The second rate
        // therefore works on the first result and not on 123456, which would give 125000.
        putLot(file("SI_00.MDB"), lot("A", 1), {{"標準価格", 123456}});
        putLot(file("SI_00.MDB"), lot("B"), {{"標準価格", 100000}});
        Database db;
        CreateDb_SI_OPT_006(1, file("SI_OPT_006.MDB"), db);
        // Lot A 1 carries the mark and two rates. No third rate is stored and lot B gets no row,
        // so the tests can tell a missing rate and an unmarked lot from filled ones.
        putLot(file("SI_OPT_006.MDB"), lot("A", 1), {{"印", 1}, {"時点修正率1", 98.5}, {"時点修正率2", 101.2}},
               "サブテーブル");
        output = path("out");
        QDir().mkpath(output);
        RegisterSI_OPT_006();
        RegisterSI_OPT_006_T();
    }
    void TearDown() override {
        // The handler set by a test refers to that test's local variables, which are gone by now,
        // so it is dropped before the forms are unloaded.
        SetFileDialogHandler({});
        UnloadAllForms();
        ResetFormFactories();
        TimeListFixture::TearDown();
    }
    SI_OPT_006 *openList() {
        EXPECT_TRUE(DispFormByName(SI_OPT_006::kFormName));
        return qobject_cast<SI_OPT_006 *>(FindLoadedForm(SI_OPT_006::kFormName));
    }
    // Opens the dialog, runs act on it while it is up; act closes it.
    void withDialog(const std::function<void(SI_OPT_006_T *)> &act, const std::function<void()> &open) {
        // act has to be registered before open runs: the callers read what it did as soon as this
        // returns.
        whenShown<SI_OPT_006_T>(act);
        open();
    }
    QString outFile(const QString &name) const { return output + "/" + name; }
    // Files are decoded from CP932 before comparing. A file that cannot be opened gives an empty
    // string, so a missing file fails the contains checks.
    static QString text(const QString &f) {
        QFile file(f);
        return file.open(QIODevice::ReadOnly) ? FromCp932(file.readAll()) : QString();
    }
    // Reads the database and not the form, so it shows what was really saved; a missing value
    // comes back as 0.
    static double storedHeader(const char *field) {
        return value(file("SI_OPT_006.MDB"), {1}, field).toDouble();
    }
    QString output;
};

// The tool checks the list, saves it and opens the dialog, which makes the ticked kinds in order from the list.
TEST_F(SI_OPT_006_TTest, TheListsToolOpensTheDialogThatMakesTheTickedKinds) {
    SI_OPT_006 *s = openList();
    ASSERT_TRUE(s);
    QAction *tool = s->tool("ID_価格情報ﾃｷｽﾄ出力");
    ASSERT_TRUE(tool->isVisible());
    // Each row holds the index of the first of three boxes and the values for them: a base year,
    // the year counted from it and the month. 2018 + 7 with month 4 gives KAKAKU_2025_04.txt, 2018
    // + 8 with month 6 gives KAKAKU_2026_06.txt.
    const int dates[][4] = {{5, 2018, 7, 4}, {9, 2018, 7, 10}, {17, 2018, 8, 1}, {25, 2018, 8, 6}};
    for (const auto &d : dates)
        for (int k = 0; k < 3; ++k)
            s->ImNumber1[size_t(d[0] + k)]->setText(QString::number(d[k + 1]));
    ASSERT_EQ(s->grid().GetText(Mark, 1) + s->grid().GetText(Mark, 2), "1"); // B unticked

    QStringList statuses;
    withDialog(
        [&](SI_OPT_006_T *d) {
            EXPECT_EQ(storedHeader("終了年1"), 7); // the list was saved before the dialog opened
            EXPECT_EQ(d->windowTitle(), "価格情報テキストファイル作成");
            EXPECT_TRUE(d->Check1[1]->isChecked());
            EXPECT_EQ(d->FD_Path->text(), "");
            // Text1 keeps just the last message, so the progress texts are collected as they
            // change.
            QObject::connect(d->Text1, &QLineEdit::textChanged, [&](const QString &t) { statuses << t; });
            d->FD_Path->setText(output);
            for (int k = 2; k <= 4; ++k)
                d->Check1[size_t(k)]->setChecked(true);
            {
                MsgBoxResponder boxes;
                boxes.answer(vbCancel, output + "/へ複写しても良いですか？");
                d->CSCmdBtn1[0]->click();
                EXPECT_TRUE(boxes.allAnswered());
                EXPECT_EQ(boxes.calls().front().buttons, vbOKCancel | vbQuestion);
                EXPECT_TRUE(QDir(output).isEmpty());
            }
            MsgBoxResponder boxes;
            boxes.answer(vbOK, "へ複写しても良いですか？");
            d->CSCmdBtn1[0]->click();
            EXPECT_TRUE(boxes.allAnswered());
            EXPECT_EQ(d->Text1->text(), "処理は終了しました。");
            // Column 2 of row 7 is what closing stores under vaSpread3_07; row 50 stays empty and
            // reads back empty.
            d->useGrid().SetText(2, 7, "商");
            d->CSCmdBtn1[2]->click();
        },
        [&] { tool->trigger(); });

    QStringList announced;
    for (const QString &t : statuses)
        if (t.endsWith("」作成中・・・"))
            announced << t;
    EXPECT_EQ(announced, QStringList({"ただ今、「標準価格」作成中・・・", "ただ今、「①時点修正価格」作成中・・・",
                                      "ただ今、「②時点修正価格」作成中・・・", "ただ今、「③時点修正価格」作成中・・・"}));
    EXPECT_TRUE(statuses.contains("宅地番号：A 1"));
    EXPECT_FALSE(statuses.contains("宅地番号：B"));
    EXPECT_TRUE(text(outFile("KAKAKU_2025_04.txt")).contains("\"11007/A 1\",\"11007\",\"A 1\",\"\",\"202504\",0,123456,"));
    EXPECT_TRUE(text(outFile("KAKAKU_2025_10.txt")).contains(",\"202510\",98.5,122000,\"住宅地\",\"住宅地\","));
    EXPECT_TRUE(text(outFile("KAKAKU_2026_01.txt")).contains(",\"202601\",101.2,123000,"));
    // No third rate was stored, so rate and price are both 0 while the row is still written.
    EXPECT_TRUE(text(outFile("KAKAKU_2026_06.txt")).contains(",\"202606\",0,0,"));
    EXPECT_EQ(text(outFile("KAKAKU_2026_06.txt")).count("\r\n"), 2);
    // Closing stored the typed class and the folder.
    EXPECT_EQ(ReadIni("SI_prn_03", "vaSpread3_07", WorkFolderVovovIni()), "商");
    EXPECT_EQ(ReadIni("SI_prn_03", "vaSpread3_50", WorkFolderVovovIni()), "");
    EXPECT_EQ(ReadIni("FD", "Path"), output);
}

// Without a folder the start asks for one and opens the browser; the folder chosen is offered at the next
// opening. The use districts come from the master by row number, the classes from the work folder.
TEST_F(SI_OPT_006_TTest, AsksForAFolderAndOffersTheChosenOneAgain) {
    folders().gszLotMasterPath = path("master");
    QDir().mkpath(folders().gszLotMasterPath);
    EnsureLotMaster(2);
    // The blanks around the name are expected to be gone in the grid, and the skipped row 2 to
    // stay blank there instead of row 3 moving up.
    LotMaster_AddItem(LotMasterPath(2), 1, " 住宅地 ");
    LotMaster_AddItem(LotMasterPath(2), 3, "商業地");
    WriteIni("SI_prn_03", "vaSpread3_03", WorkFolderVovovIni(), "商業");
    std::vector<FileDialogRequest> browsed;
    // The handler reads this by reference, so resetting it later turns the same handler into a
    // cancelled browser.
    std::optional<QString> answer = output;
    SetFileDialogHandler([&](const FileDialogRequest &r) {
        browsed.push_back(r);
        return answer;
    });
    auto open = [] { EXPECT_TRUE(DispFormByName("SI_OPT_006_T")); };
    withDialog(
        [&](SI_OPT_006_T *d) {
            GridModel &g = d->useGrid();
            EXPECT_EQ(g.MaxRows(), 50);
            EXPECT_EQ(QStringList({g.GetText(1, 1), g.GetText(1, 2), g.GetText(1, 3), g.GetText(2, 3)}),
                      QStringList({"住宅地", "", "商業地", "商業"}));
            MsgBoxResponder boxes;
            // The start button checks in order for a ticked kind, a folder and the period of the
            // kind. One condition is met at a time, so each click stops at the next message.
            d->Check1[1]->setChecked(false);
            boxes.answer(vbOK, "対象ファイルにチェックをつけてください。");
            d->CSCmdBtn1[0]->click();
            d->Check1[2]->setChecked(true);
            boxes.answer(vbOK, "3.5インチＦＤを指定してください。");
            d->CSCmdBtn1[0]->click();
            ASSERT_EQ(browsed.size(), 1u);
            EXPECT_EQ(browsed[0].title, "ﾌｫﾙﾀﾞを選択してください");
            EXPECT_EQ(browsed[0].startFolder, "");
            EXPECT_EQ(d->FD_Path->text(), output);
            // Opened without the list, the kind has no date: nothing is made.
            boxes.answer(vbOK, "「①時点修正価格」の時点修正期間が入力されていません。");
            d->CSCmdBtn1[0]->click();
            EXPECT_TRUE(boxes.allAnswered());
            for (const MsgBoxCall &c : boxes.calls())
                EXPECT_EQ(MsgBoxIcon(c.buttons), vbExclamation) << c.prompt.toStdString();
            // A cancelled browser keeps the folder.
            answer.reset();
            d->CSCmdBtn1[5]->click();
            ASSERT_EQ(browsed.size(), 2u);
            EXPECT_EQ(browsed[1].title, "該当のﾌｫﾙﾀﾞを選択して下さい。");
            EXPECT_EQ(browsed[1].startFolder, output);
            EXPECT_EQ(d->FD_Path->text(), output);
            d->SSActiveToolBars1->actions().at(0)->trigger(); // ID_戻る
        },
        open);
    EXPECT_TRUE(QDir(output).isEmpty());
    EXPECT_EQ(ReadIni("SI_prn_03", "vaSpread3_03", WorkFolderVovovIni()), "商業");
    // A folder that was chosen without making a file is offered again as well.
    withDialog(
        [&](SI_OPT_006_T *d) {
            EXPECT_EQ(d->FD_Path->text(), output);
            d->close(); // the window's close box
        },
        open);
}

} // namespace si_opt_006_t_test
} // namespace doza::test
