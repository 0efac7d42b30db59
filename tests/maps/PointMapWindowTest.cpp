/*
 * Runs the point window with a fake browser and fake pick lists, and checks its coordinates, input
 * checks, lists and messages. SetUp installs a browser factory and hooks that write page addresses
 * and list requests into the fixture, so the tests can read what the window asked for. Most tests
 * call Prepare and then work on the form directly, while those that go through Disp arrange a
 * button click beforehand. TearDown takes the factory and the hooks out again because they refer
 * to the fixture.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/PickList.h"
#include "maps/ui/FrmPointMap_Z.h"
#include "support/WidgetKeys.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "support/NoiseFile.h"
#include "support/ToldOnceCheck.h"
#include "common/Context.h"
#include <QDir>
#include "support/WhenShown.h"
#include "maps/FakeMapPage.h"

namespace doza {
namespace {

struct FakeBrowser : PointMapBrowser {
    QWidget page;
    test::FakeMapPage link_;
    // Points to a list owned by the fixture, so the addresses outlive the browser; while it is
    // null, nothing is recorded.
    QStringList *visited = nullptr;
    QWidget *widget() override { return &page; }
    MapPageLink *link() override { return &link_; }
    void navigate(const QString &address) override {
        if (visited)
            *visited << address;
    }
    QString bodyText() override { return QStringLiteral("page"); }
};

class PointMapWindowTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // The server address appears at the front of the expected page addresses; no page is
        // really loaded, as the fake browser merely notes them.
        writeFile(QStringLiteral("Vovov.ini"), "[WebServers]\r\nMapServer=http://127.0.0.1:9/\r\n");
        SetPointMapBrowserFactory([this] {
            auto b = std::make_unique<FakeBrowser>();
            b->visited = &visited;
            // The form takes ownership of the browser, and the fixture keeps a plain pointer to
            // reach its fields. It may be used only while that form exists.
            browser = b.get();
            return b;
        });
        PointMapWindowHooks h;
        h.fillFromMaster = [this](PickListTarget &list, const QString &path, int mode, int width) {
            // Notes the file name without its folder, the mode and the width, as in
            // MST_022.MDB|6|20. The two lines cover both shapes: a name with a code after tabs,
            // and a padded name without one.
            fills << QStringLiteral("%1|%2|%3").arg(path.section(u'/', -1)).arg(mode).arg(width);
            list.AddItem(QStringLiteral("東京都    \t\t   13"));
            list.AddItem(QStringLiteral("山手線    "));
        };
        h.settingPrefCode = [] { return 2.0; };
        SetPointMapWindowHooks(h);
    }
    void TearDown() override {
        // The factory and hooks capture this fixture, so leaving them in place would let a later
        // window call into a destroyed object.
        SetPointMapBrowserFactory({});
        SetPointMapWindowHooks({});
        TestEnv::TearDown();
    }
    QStringList visited;
    QStringList fills;
    FakeBrowser *browser = nullptr;
};

TEST_F(PointMapWindowTest, ZeroCoordinatesFallBackToTheDefaultPoint) {
    FrmPointMap_Z form;
    EXPECT_EQ(form.ido(), 35.681382);
    // Setting 0 after 36.1 must give the default latitude, not bring back the earlier value.
    form.Setido(36.1);
    form.Setido(0);
    form.Setkeido(0);
    EXPECT_EQ(form.ido(), 35.681382);
    EXPECT_EQ(form.keido(), 139.766084);
    ASSERT_TRUE(form.Prepare(QStringLiteral("駅"), false));
    // A fresh Prepare loads a blank message page first and then the map at the current position.
    ASSERT_EQ(visited.size(), 2);
    EXPECT_EQ(visited[0], QStringLiteral("http://127.0.0.1:9/~jirei/QvMap/white.php?msg="));
    EXPECT_EQ(visited[1],
              QStringLiteral("http://127.0.0.1:9/~jirei/VaRizadIdu/z_map.html?lat=35.681382&lon=139.766084&zoomLv=18"));
    EXPECT_TRUE(form.Prepare(QStringLiteral("駅"), true));
    EXPECT_EQ(visited.size(), 2); // the page is kept
}

TEST_F(PointMapWindowTest, ConfirmChecksInOrderAndReadsThePlacedPoint) {
    FrmPointMap_Z form;
    ASSERT_TRUE(form.Prepare(QStringLiteral("バス停"), false));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("バス停"));
    EXPECT_FALSE(form.ImText1[0]->isEnabled());
    EXPECT_EQ(form.Label1[30]->text(), QStringLiteral("分類名："));
    EXPECT_EQ(form.Label1[1]->text(), QStringLiteral("バス停："));
    EXPECT_EQ(form.Label1[4]->text(), QStringLiteral("バス停２："));

    MsgBoxResponder boxes;
    // Each Confirm stops at the first missing value, so one message appears per call: prefecture,
    // then municipality, then name. Filling one value at a time walks through that order.
    boxes.answer(vbOK, QStringLiteral("県コードを選択してください。"));
    form.Confirm();
    form.SetKenCode(13);
    boxes.answer(vbOK, QStringLiteral("市区町村コードを選択してください。"));
    form.Confirm();
    form.SetSikuCode(101);
    boxes.answer(vbOK, QStringLiteral("バス停：を入力してください。")); // field 0 is not asked for
    form.Confirm();
    EXPECT_TRUE(boxes.allAnswered());

    form.SetShisetuName(QStringLiteral("駅前"));
    // The page's fields are read as text: 35.7001abc gives its leading number 35.7001, and the
    // empty longitude ends at the default 139.766084.
    browser->link_.fields.insert(QStringLiteral("hdnLat"), QStringLiteral("35.7001abc"));
    browser->link_.fields.insert(QStringLiteral("hdnLon"), QString());
    // The click is arranged before Disp, because Disp returns its result only once a button has
    // ended the window.
    test::whenShown<FrmPointMap_Z>([](FrmPointMap_Z *f) { f->CsCmd[0]->click(); });
    EXPECT_TRUE(form.Disp(QStringLiteral("バス停"), true));
    EXPECT_EQ(form.ido(), 35.7001);
    EXPECT_EQ(form.keido(), 139.766084);
    EXPECT_EQ(form.KenCode(), 13);
}

// The point's texts go into fields of 255 characters: the inputs take no more.
TEST_F(PointMapWindowTest, TheTextsTakeWhatTheirFieldsHold) {
    FrmPointMap_Z form;
    ASSERT_TRUE(form.Prepare(QStringLiteral("施設"), false));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        form.ImText1[i]->setText(QString());
        // One character too many refuses the whole text rather than cutting it, so the field stays
        // empty; exactly 255 go in.
        test::CommitInto(form.ImText1[i], QString(256, u'名'));
        EXPECT_EQ(form.ImText1[i]->text(), QString());
        test::CommitInto(form.ImText1[i], QString(255, u'名'));
        EXPECT_EQ(form.ImText1[i]->text().size(), 255);
    }
}

TEST_F(PointMapWindowTest, StationAsksForTheLineAndCancelKeepsTheValues) {
    FrmPointMap_Z form;
    form.SetKenCode(13);
    form.SetSikuCode(101);
    form.Setido(35.5);
    ASSERT_TRUE(form.Prepare(QStringLiteral("駅"), false));
    EXPECT_TRUE(form.ImText1[0]->isEnabled());
    MsgBoxResponder boxes;
    // Codes are already set, so the check gets as far as the line name, which a station needs and
    // a bus stop does not.
    boxes.answer(vbOK, QStringLiteral("路線名：を入力してください。"));
    form.Confirm();
    EXPECT_TRUE(boxes.allAnswered());
    // The second button cancels: Disp returns false, and the values set before it stay as they
    // were.
    test::whenShown<FrmPointMap_Z>([](FrmPointMap_Z *f) { f->CsCmd[1]->click(); });
    EXPECT_FALSE(form.Disp(QStringLiteral("駅"), true));
    EXPECT_EQ(form.ido(), 35.5);
    EXPECT_EQ(form.KenCode(), 13);
}

TEST_F(PointMapWindowTest, PickListsFillOnceAndFillTheFieldFromTheChosenLine) {
    FrmPointMap_Z form;
    ASSERT_TRUE(form.Prepare(QStringLiteral("駅"), false));
    // Entering the same field twice must fill the list once, so fills holds a single entry.
    form.EnterField(1);
    form.EnterField(1);
    EXPECT_EQ(fills, QStringList{QStringLiteral("MST_022.MDB|6|20")});
    EXPECT_FALSE(form.List1->isHidden());
    // A field without a list hides the list and empties it, so no lines of the previous field
    // remain to be picked.
    form.EnterField(2);
    EXPECT_TRUE(form.List1->isHidden());
    EXPECT_EQ(form.List1->count(), 0);

    form.EnterField(102);
    EXPECT_EQ(fills.last(), QStringLiteral("MST_002.MDB|2|8"));
    EXPECT_EQ(form.List1->currentRow(), 1); // the work file's prefecture 2, code 0
    // The code 13 comes from the part of the line after the tabs. The municipality list below
    // depends on it, since its file name carries the prefecture: MST_003_13.MDB.
    form.ListDoubleClick(0);
    EXPECT_EQ(form.KenCode(), 13);
    EXPECT_TRUE(form.List1->isHidden());
    form.EnterField(103);
    EXPECT_EQ(fills.last(), QStringLiteral("MST_003_13.MDB|2|20"));
    form.EnterField(0);
    form.ListDoubleClick(1);
    // The padding after 山手線 is trimmed before the text reaches the field.
    EXPECT_EQ(form.Bunrui2(), QStringLiteral("山手線"));
}

// The name beside the codes is read again at every change of a code: a master that keeps failing is told once.
TEST_F(PointMapWindowTest, TheMunicipalityNameOfAnUnreadableMasterIsToldOnce) {
    folders().gszCaseMasterPath = path(QStringLiteral("MASTER"));
    QDir().mkpath(folders().gszCaseMasterPath);
    // The file exists but cannot be read as a database, which is a different case from a missing
    // master.
    ASSERT_TRUE(test::WriteNoiseFile(path(QStringLiteral("MASTER/MST_003_13.MDB"))));
    FrmPointMap_Z form;
    ASSERT_TRUE(form.Prepare(QStringLiteral("駅"), false));
    int change = 0;
    test::ExpectToldOnce(
        [&] {
            // The first run sets the prefecture, which selects the broken file, and later runs set
            // the municipality. Both read the name again, and the label must stay empty without a
            // second message.
            if (change++ == 0)
                form.SetKenCode(13);
            else
                form.SetSikuCode(101);
            return form.SikuName->text().isEmpty();
        },
        QStringLiteral("MST_003_13.MDB"));
}

TEST_F(PointMapWindowTest, WithoutAMapServerTheWindowSaysSoAndDoesNotOpen) {
    // Replaces the settings written in SetUp before the form is made, leaving the section without
    // a server.
    writeFile(QStringLiteral("Vovov.ini"), "[WebServers]\r\n");
    FrmPointMap_Z form;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("地図サーバー"));
    // No click is arranged, because Disp has to give up by itself; the empty visit list shows that
    // no page was requested.
    EXPECT_FALSE(form.Disp(QStringLiteral("駅"), false));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_TRUE(visited.isEmpty());
}

} // namespace
} // namespace doza
