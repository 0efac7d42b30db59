/*
 * Exercises the CSVout screen from opening to closing: the check for the title page, the list
 * buttons and their highlighting, the output to a file, the layout and the options kept in
 * Vovov.ini. The fixture replaces the file dialog, the main menu and the URL opener, and records
 * what the screen asks of them. Opening reads the options and makes the scratch file TempCSV.mdb;
 * closing writes the options, removes that file and shows the menu, so several tests check the
 * state only after the form has closed.
 */
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"
#include <memory>

#include "../CityListFixture.h"
#include "common/IniFiles.h"
#include "common/ShellOps.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "handover/citylists/ui/CSVout.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextLiterals.h"
#include "shell/ui/MainMenu.h"

namespace doza {
namespace csvout_test {

// One parent lot with a summary price is enough for the summary list, but not for lists that need
// memo prices or published points. Tests add those records themselves when they want such a list
// to succeed.
class CSVoutTest : public test::CityListFixture {
protected:
    void SetUp() override {
        CityListFixture::SetUp();
        parent(lot("", 5), 1);
        reg(lot("", 5), {{"所在地番", "一丁目1番"}, {"担当鑑定士", "鑑定太郎"}});
        summary(lot("", 5), {{"標準価格", 98000}});
        // The proposal is recorded before the answer is looked at, so a cancelled dialog counts
        // too. An empty answer stands for cancelling, which lets a test check the proposed name
        // without writing a file.
        m_dialogs = SetFileDialogHandler([this](const FileDialogRequest &r) -> std::optional<QString> {
            proposals << QDir(r.startFolder).filePath(r.fileName);
            if (answer.isEmpty())
                return std::nullopt;
            return answer;
        });
        m_menu = SetMainMenuShower([this] { ++menuShown; });
        m_urls = SetUrlOpener([](const QUrl &) { return true; });
    }
    void TearDown() override {
        form.reset();
        UnloadAllForms();
        SetUrlOpener(m_urls);
        SetMainMenuShower(m_menu);
        SetFileDialogHandler(m_dialogs);
        CityListFixture::TearDown();
    }
    // The new form is constructed before the assignment destroys the old one, so a test that
    // reopens the screen closes the old form first. A reference returned by an earlier call is
    // invalid afterwards.
    CSVout &open(const QString &folder) {
        form = std::make_unique<CSVout>();
        form->Disp({QStringLiteral("SI_MENU1"), folder});
        return *form;
    }
    QString option(const char *key) { return ReadIni("CSVout", U(key), work() + "Vovov.ini"); }

    std::unique_ptr<CSVout> form;
    QStringList proposals;
    QString answer;
    int menuShown = 0;

private:
    FileDialogHandler m_dialogs;
    MainMenuShower m_menu;
    UrlOpener m_urls;
};

TEST_F(CSVoutTest, WithoutTheTitlePageItTellsAndGoesBackToTheMenu) {
    ASSERT_TRUE(QFile::remove(LotFilePath("SI_01.MDB")));
    // The stored 1 is there to be overwritten. The screen gives up before it takes over the stored
    // options, so its closing writes the start state 1, 0 and the value ends as 0.
    WriteIni("CSVout", "Check1(1)", work() + "Vovov.ini", "1");
    MsgBoxResponder boxes;
    // The answer must be queued before the screen opens, because the box appears inside Disp.
    boxes.answer(vbOK, U("まだデータが足りません"));
    CSVout &w = open(LotWorkFolder());
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(menuShown, 1);
    EXPECT_FALSE(FileExists(work() + "TempCSV.mdb"));
    EXPECT_FALSE(IsFormLoaded(CSVout::kFormName));
    // The closing wrote the options the screen starts with.
    EXPECT_EQ(option("Check1(0)"), "1");
    EXPECT_EQ(option("Check1(1)"), "0");
}

TEST_F(CSVoutTest, BuildsAListAndWritesItUnderItsName) {
    writeFile("data/0001/TempCSV.mdb", "old");
    CSVout &w = open(LotWorkFolder());
    EXPECT_EQ(w.windowTitle(), U("青森市仕様ファイルの作成"));
    EXPECT_TRUE(FileExists(work() + "TempCSV.mdb"));
    // The scratch file left from before is moved to the trash and a new one made in its place.
    EXPECT_EQ(trashedNames(), QStringList({"TempCSV.mdb"}));
    EXPECT_TRUE(w.Check1[0]->isChecked());
    EXPECT_FALSE(w.Check1[1]->isChecked());
    EXPECT_FALSE(w.Check1[2]->isChecked());
    EXPECT_TRUE(w.Label1->text().isEmpty());
    EXPECT_EQ(w.SSCommand1[2]->toolTip(), U("[その他様式]⑦にて設定された公示地が対象です。"));
    EXPECT_TRUE(w.SSCommand1[4]->isEnabled());
    EXPECT_TRUE(w.SSCommand1[9]->isEnabled());

    // The output before any list does nothing.
    w.SSCommand1[6]->click();
    EXPECT_TRUE(proposals.isEmpty());

    w.SSCommand1[1]->click();
    EXPECT_EQ(w.Label1->text(), U("総括表"));
    EXPECT_EQ(w.session().grid.MaxRows(), 1);
    EXPECT_TRUE(w.SSCommand1[1]->styleSheet().contains("rgb(239, 181, 22)"));
    EXPECT_TRUE(w.SSCommand1[1]->styleSheet().contains("rgb(48, 2, 3)"));
    EXPECT_TRUE(w.SSCommand1[0]->styleSheet().contains("rgb(224, 224, 224)"));

    {
        // Button 9 takes no part in the highlighting, and asks for the marks whether or not its list was built.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("必要なデータが入力されていません")).answer(vbOK, U("［ファイルへ出力］をしてください。"));
        w.SSCommand1_Click(9);
        EXPECT_TRUE(boxes.allAnswered());
        // The click has cleared the highlight of button 1 although the summary list is still the
        // one shown, as the label below confirms.
        for (int i = 0; i <= 8; ++i)
            EXPECT_TRUE(w.SSCommand1[size_t(i)]->styleSheet().contains("rgb(224, 224, 224)")) << i;
        EXPECT_EQ(w.Label1->text(), U("総括表"));
    }

    QDir().mkpath(path("out"));
    answer = path("out/総括.csv");
    {
        MsgBoxResponder boxes;
        // The expected text is only a part of the message, here the part that names the written
        // file. Cancelling leaves the folder unopened.
        boxes.answer(vbCancel, U("ファイル名は ") + answer + U(" です。"));
        w.SSCommand1[6]->click();
        EXPECT_TRUE(boxes.allAnswered());
    }
    ASSERT_EQ(proposals.size(), 1);
    EXPECT_EQ(proposals[0], work() + U("総括表.csv"));
    // The summary row has only a price per square metre, and the two missing amounts are written
    // as 0, unquoted like the other numbers.
    EXPECT_EQ(readFile("out/総括.csv"),
              ToCp932(U("\"標準宅地番号\",\"所在及び地番\",\"住居表示\",\"標準価格価格／㎡\",\"鑑定評価額総額\","
                        "\"鑑定評価価格／㎡\",\"鑑定士名\"\r\n"
                        "\"5\",\"東町一丁目1番\",\"\",98000,0,0,\"鑑定太郎\"\r\n")));

    // A list that refuses keeps the list shown: the output writes that one under its own name.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("必要なデータが入力されていません"));
        w.SSCommand1[8]->click();
    }
    EXPECT_EQ(w.Label1->text(), U("総括表"));
    // An empty answer cancels the dialog, so this output only records the proposed name.
    answer.clear();
    w.SSCommand1[6]->click();
    EXPECT_EQ(proposals.back(), work() + U("総括表.csv"));

    // Closing by the tool keeps the options and the dialog's folder, removes the scratch file, shows the menu.
    w.Check1[0]->setChecked(false);
    w.Check1[1]->setChecked(true);
    w.findChild<QAction *>("ID_戻る")->trigger();
    EXPECT_EQ(menuShown, 1);
    EXPECT_FALSE(FileExists(work() + "TempCSV.mdb"));
    // The first entry is the old file found at opening, the second the scratch file of this
    // session.
    EXPECT_EQ(trashedNames().size(), 2);
    EXPECT_EQ(option("Check1(0)"), "0");
    EXPECT_EQ(option("Check1(1)"), "1");
    EXPECT_EQ(option("Check1(2)"), "0");
    // work() ends with a separator, which the stored folder lacks.
    EXPECT_EQ(option("InitDir"), work().chopped(1)) << "the last file proposed there, the work folder";
}

// The grid keeps 300 twips free at the right and at the bottom of the client area, whatever its size.
TEST_F(CSVoutTest, TheGridEnds300TwipsShortOfTheRightAndTheBottom) {
    CSVout &w = open(LotWorkFolder());
    for (const QSize size : {QSize(1000, 700), QSize(1200, 900)}) {
        w.showNormal();
        w.resize(size);
        // The grid is moved when the resize event is handled, so the events must run before it is
        // measured.
        QApplication::processEvents();
        const QRect grid(w.vaSpread1->mapTo(&w, QPoint(0, 0)), w.vaSpread1->size());
        // QRect::right() is the last pixel inside the rectangle, hence the 1 taken off the width:
        // in a window 1000 pixels wide the last column is 999.
        EXPECT_EQ(w.width() - 1 - grid.right(), TwipsToPixels(300)) << size.width();
        EXPECT_EQ(w.height() - 1 - grid.bottom(), TwipsToPixels(300)) << size.height();
    }
    w.close();
}

TEST_F(CSVoutTest, OptionsAndTheOutputFolderSurviveReopening) {
    const QString ini = work() + "Vovov.ini";
    // Check1(1) is left out on purpose, so that one option is read as empty while the other two
    // have values.
    WriteIni("CSVout", "Check1(0)", ini, "0");
    WriteIni("CSVout", "Check1(2)", ini, "1");
    WriteIni("CSVout", "InitDir", ini, path("out"));
    QDir().mkpath(path("out"));
    CSVout &w = open(LotWorkFolder());
    EXPECT_FALSE(w.Check1[0]->isChecked());
    EXPECT_FALSE(w.Check1[1]->isChecked()) << "an empty value leaves the start state";
    EXPECT_TRUE(w.Check1[2]->isChecked());
    {
        // The appraised-price list needs the memo prices.
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("必要なデータが入力されていません"));
        w.SSCommand1[0]->click();
        EXPECT_TRUE(boxes.allAnswered());
        EXPECT_TRUE(w.Label1->text().isEmpty());
    }
    // The missing record is added while the screen is open, and the same button then succeeds: the
    // data is checked at each click, not once at opening.
    memo(lot("", 5), {{"今回標準価格A", 1}});
    w.SSCommand1[0]->click();
    EXPECT_EQ(w.Label1->text(), U("鑑定価格一覧表"));
    EXPECT_EQ(w.session().grid.GetText(4, 0), U("課税用途区分"));
    answer = path("out/x.csv");
    MsgBoxResponder boxes;
    boxes.answer(vbCancel, U("フォルダを開きますか？"));
    w.SSCommand1[6]->click();
    // The proposal starts in the stored folder and not in the work folder.
    EXPECT_EQ(proposals.back(), path("out/鑑定価格一覧表.csv"));
    w.close();
    EXPECT_EQ(ReadIni("CSVout", "InitDir", ini), path("out"));

    // An opening without the dialog leaves the folder empty, so that the next output proposes the work folder.
    CSVout &again = open(LotWorkFolder());
    again.close();
    EXPECT_EQ(ReadIni("CSVout", "InitDir", ini), "");
    answer.clear();
    CSVout &third = open(LotWorkFolder());
    third.SSCommand1[1]->click();
    third.SSCommand1[6]->click();
    EXPECT_EQ(proposals.back(), work() + U("総括表.csv"));
}

} // namespace csvout_test
} // namespace doza
