/*
 * Drives the point search window frmPointMap1 from opening to closing and checks its defaults,
 * searches, pick lists, saved options and the result it hands back. A test prepares files and fake
 * services first, registers a callback with whenShown, and then calls ShowSearch, which returns
 * once the callback has closed the window. Widgets are therefore checked inside the callback,
 * while the return value, the chosen row and the ini file are checked after the call. Map pacer,
 * URL opener, file dialog handler and the static hooks of the window are shared by the whole
 * process, so the tests that replace them put them back at the end.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSplitter>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/ShellOps.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "cases/convert/ConvertSources.h"
#include "maps/ui/frmPointMap1.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/net/WebServers.h"
#include "support/LayoutCheck.h"
#include "support/TestEnv.h"
#include "support/NoiseFile.h"
#include "support/WhenShown.h"
#include "support/ListCover.h"
#include "platform/text/TextLiterals.h"
#include "storage/MasterDbs.h"

using namespace doza;
using doza::test::whenShown;

namespace {

// The capture map as far as the search window sees it: the point it hands back.
class FakeCapture : public QWidget {
    Q_OBJECT
public:
    // Static because the window gets its capture widget from the registered factory, so the test
    // holds no pointer through which it could set the point or read the count.
    static inline double lat = 0, lon = 0;
    static inline int opened = 0;
    // Callable by name through the meta-object, for which the .moc included at the end of the file
    // is needed. The point is left in dynamic properties as soon as the call is made, with no user
    // step in between; the arguments are ignored.
    Q_INVOKABLE void Disp(const QVariantList &) {
        ++opened;
        setProperty("pu_lat", lat);
        setProperty("pu_lon", lon);
    }
};

// Fixture shared by the tests: its files live below the path of the test environment, and
// fakeServices has to be called before ShowSearch, because a window opened with a position
// searches on its first activation.
class frmPointMap1Test : public test::TestEnv {
protected:
    // The options are in one section per kind, with the slot number added when it is not 0: slot 0
    // of その他 uses "frmPointMap1その他", slot 2 uses "frmPointMap1その他2".
    QString ini() const { return path(U("VaRizadIdu.ini")); }
    // A window whose searches answer from the test.
    void fakeServices(frmPointMap1 &w, int *asked) const {
        // The same folder box that the 参照 button reads and writes.
        w.ImText1_1->setText(path(U("pm")));
        w.run().services.serverReady = [] { return true; };
        // Succeeds with both distances 0, so the 480 and 320 read back after a choice can only
        // come from the points of searchNear.
        w.run().services.routeDistance = [](const QString &, double &s, double &r) { s = r = 0; return true; };
        // Answers the same two points whatever the arguments are, so a test tells a repeated
        // search by the counter and not by the rows. The pointer is kept in the service, so the
        // counter must outlive the searches of the window.
        w.run().services.searchNear = [asked](int, const QString &, QList<NearPoint> &points) {
            ++*asked;
            NearPoint a;
            a.name = U("小倉");
            a.line = U("鹿児島本線");
            a.latitude = 33.887;
            a.longitude = 130.882;
            a.straight = 320;
            a.road = 480;
            // The copy keeps line, position and straight distance; only name and road distance
            // differ. Sorted by 道路距離, 480 comes before 1234, which puts 小倉 in row 1.
            NearPoint b = a;
            b.name = U("西小倉");
            b.road = 1234;
            points = {a, b};
            return true;
        };
    }
};

TEST_F(frmPointMap1Test, KindDefaultsAndClosingSavesTheOptionsOfTheKindAndSlot) {
    // Two slots of one kind, to show that what is ticked in one does not reach the other.
    for (int slot : {0, 2}) {
        frmPointMap1 w;
        whenShown<frmPointMap1>([slot](frmPointMap1 *f) {
            QApplication::processEvents();
            EXPECT_EQ(f->windowTitle(), U("その他検索"));
            EXPECT_EQ(f->Combo2_0->currentText(), U("1000"));
            EXPECT_TRUE(f->Option1[1]->isChecked());
            EXPECT_TRUE(f->Option1[3]->isChecked());
            EXPECT_FALSE(f->Frame1[2]->isHidden());
            // その他 starts with the whole range of boxes 6 to 11 ticked, where the named facility
            // kinds tick only some of them.
            for (int i = 6; i <= 11; ++i)
                EXPECT_TRUE(f->Check1[size_t(i)]->isChecked());
            EXPECT_EQ(f->Combo1_0->currentText(), U("道路距離"));
            // No position and no range hint: the focus goes to the codes, nothing is asked.
            if (slot == 2)
                f->Check1[4]->setChecked(true);
            // Going back gives result 0 and still writes the options, which is what the ini checks
            // below rely on.
            f->tool(U("ID_戻る"))->trigger();
        });
        // The arguments are kind, prefecture code, city code, address, latitude, longitude, slot
        // and mode. Mode 0 is the search for a record, 1 leaves all target fields open to editing,
        // 2 lets only the kind be changed.
        EXPECT_EQ(w.ShowSearch(U("その他"), 40, 106, U("浅野"), 0, 0, slot, 0), 0);
    }
    // Box 4 was ticked in the pass for slot 2 only, so slot 0 must have 0 and slot 2 must have 1.
    EXPECT_EQ(ReadIni(U("frmPointMap1その他"), U("Check1(4)"), ini()), U("0"));
    EXPECT_EQ(ReadIni(U("frmPointMap1その他2"), U("Check1(4)"), ini()), U("1"));
    EXPECT_EQ(ReadIni(U("frmPointMap1その他2"), U("Combo2(0)"), ini()), U("1000"));
    // The zoom is kept in a section without kind or slot, so it is common to all searches.
    EXPECT_EQ(ReadIni(U("frmPointMap1"), U("Zoom"), ini()), U("12"));

    // The saved options win over the defaults the next time.
    frmPointMap1 again;
    // Box 4 is off by default; finding it ticked shows that the section of slot 2 was read after
    // the defaults were set.
    whenShown<frmPointMap1>([](frmPointMap1 *f) {
        EXPECT_TRUE(f->Check1[4]->isChecked());
        f->CloseWithoutResult();
    });
    again.ShowSearch(U("その他"), 40, 106, U("浅野"), 0, 0, 2, 0);
}

// The municipality's name written at the call is told when its master cannot be read, not left empty silently.
TEST_F(frmPointMap1Test, TheCityNameOfAnUnreadableMasterIsTold) {
    folders().gszCaseMasterPath = path(U("MASTER"));
    QDir().mkpath(folders().gszCaseMasterPath);
    // The file has to exist with content that is no database: the case is a master that is there
    // but unreadable, not one that is absent.
    ASSERT_TRUE(test::WriteNoiseFile(path(U("MASTER/MST_003_40.MDB"))));
    frmPointMap1 w;
    MsgBoxResponder box;
    // Prepared before ShowSearch, since the name is looked up while the window opens and the
    // message comes up then.
    box.answer(vbOK, U("MST_003_40.MDB"));
    whenShown<frmPointMap1>([](frmPointMap1 *f) {
        EXPECT_EQ(f->ImText1_0->text(), QString());
        f->CloseWithoutResult();
    });
    EXPECT_EQ(w.ShowSearch(U("駅"), 40, 106, QString(), 0, 0, 0, 0), 0);
    EXPECT_TRUE(box.allAnswered());
    // Exactly one message: looking the name up again during opening must not tell the same failure
    // twice.
    EXPECT_EQ(box.calls().size(), 1u);
}

TEST_F(frmPointMap1Test, TravelModeRules) {
    frmPointMap1 w;
    whenShown<frmPointMap1>([](frmPointMap1 *f) {
        EXPECT_EQ(f->windowTitle(), U("駅検索")); // an empty kind searches stations
        EXPECT_TRUE(f->grid().ColHidden(5) == false);
        // The text is typed in while the car mode is on; the click on the walking option then
        // brings 20000 down to the walking limit of 5000.
        f->Combo2_0->setEditText(U("20000"));
        f->Option1[0]->click();
        EXPECT_EQ(f->Combo2_0->currentText(), U("5000"));
        EXPECT_FALSE(f->Check1[0]->isEnabled());
        // Option 5 is taken while walking because it is closed to the car mode. Changing back to
        // the car must move the choice to option 3 and disable 4 and 5, or a disabled option would
        // stay chosen.
        f->Option1[5]->click();
        f->Option1[1]->click();
        // 5000 is in the car list as well, so the change of mode keeps it; the earlier 20000 does
        // not come back.
        EXPECT_EQ(f->Combo2_0->currentText(), U("5000"));
        EXPECT_TRUE(f->Option1[3]->isChecked());
        EXPECT_FALSE(f->Option1[4]->isEnabled());
        EXPECT_FALSE(f->Option1[5]->isEnabled());
        EXPECT_TRUE(f->Check1[1]->isEnabled());
        f->CloseWithoutResult();
    });
    EXPECT_EQ(w.ShowSearch(QString(), 40, 106, QString(), 0, 0, 0, 0), 0);
}

TEST_F(frmPointMap1Test, FirstActivationSearchesAndTheChosenRowGoesBack) {
    // Both pacer callbacks do nothing, so the test does not depend on pacing between map requests.
    SetMapPacer({[](int) {}, [] {}});
    frmPointMap1 w;
    int asked = 0;
    fakeServices(w, &asked);
    whenShown<frmPointMap1>([&asked](frmPointMap1 *f) {
        // The first search is started by the activation of the window, so pending events must run
        // before the counter and the rows mean anything.
        QApplication::processEvents();
        EXPECT_EQ(asked, 1);
        ASSERT_EQ(f->grid().MaxRows(), 2);
        EXPECT_EQ(f->grid().GetText(6, 1), U("小倉"));
        EXPECT_EQ(f->SelectRow(), 1);
        EXPECT_FALSE(f->grid().Lock(2, 1)); // a locked button would not click
        EXPECT_TRUE(f->grid().Lock(6, 1));
        MsgBoxResponder box;
        // Cancel leaves the window open with the row still chosen, so the same button can be
        // pressed again. Yes assigns and closes, and a No would close without a result.
        box.answer(vbCancel, U("よろしいですか？"));
        f->grid().ClickButtonFromUser(2, 1);
        EXPECT_TRUE(f->isVisible());
        box.answer(vbYes, U("選択されているデータを評価書へ代入します。"));
        f->grid().ClickButtonFromUser(2, 1);
    });
    // -1 says that a row was assigned; closing in another way returns 0.
    EXPECT_EQ(w.ShowSearch(U("駅"), 40, 106, U("浅野"), 33.886, 130.882, 0, 0), -1);
    // The window object outlives its closing, so the chosen row can still be read here.
    EXPECT_EQ(w.SelectName(), U("小倉"));
    // The line name is handed back cut to four characters: 鹿児島本線 loses its 線.
    EXPECT_EQ(w.SelectRosen(), U("鹿児島本"));
    EXPECT_EQ(w.SelectDKyori(), 480);
    EXPECT_EQ(w.SelectCKyori(), 320);
    SetMapPacer({});
}

// The Google button of a row opens the directions from the target to the row, the other way round when
// "スタートとゴールを逆にする" is ticked.
TEST_F(frmPointMap1Test, GoogleButtonOpensTheDirectionsOfItsRow) {
    SetMapPacer({[](int) {}, [] {}});
    QStringList opened;
    // The opener holds a reference to the local list, so the previous one has to be set back
    // before the test returns. Returning true reports the page as opened.
    const UrlOpener previous = SetUrlOpener([&opened](const QUrl &url) {
        opened << url.toString(QUrl::FullyEncoded);
        return true;
    });
    frmPointMap1 w;
    int asked = 0;
    fakeServices(w, &asked);
    w.ImText1_1->setText(path(U("pm")));
    whenShown<frmPointMap1>([](frmPointMap1 *f) {
        QApplication::processEvents();
        ASSERT_EQ(f->grid().MaxRows(), 2);
        // Columns 11 and 12 hold the position of a row. Both fake points share one position, so
        // row 2 gets its own; otherwise the address would not show which row was used.
        f->grid().SetText(11, 2, U("33.9"));
        f->grid().SetText(12, 2, U("130.9"));
        f->grid().ClickButtonFromUser(16, 2);
        // Box 4 is the tick that swaps start and goal, and it is read at the click, so the second
        // press of the same button gives the opposite direction.
        f->Check1[4]->setChecked(true);
        f->grid().ClickButtonFromUser(16, 2);
        f->close();
    });
    w.ShowSearch(U("駅"), 40, 106, U("浅野"), 33.886, 130.882, 0, 0);
    SetUrlOpener(previous);
    SetMapPacer({});
    const QString page = RouteMapAddress() + U("?ie=UTF8&f=d&dirflg=t");
    // The target went in as numbers through ShowSearch and appears with seven decimals, 33.886 as
    // 33.8860000, while the row's texts are used just as they stand in the grid.
    EXPECT_EQ(opened, (QStringList{page + U("&saddr=33.8860000,130.8820000&daddr=33.9,130.9"),
                                   page + U("&saddr=33.9,130.9&daddr=33.8860000,130.8820000")}));
}

TEST_F(frmPointMap1Test, RecordWithoutPositionIsGeocodedThenSearchedAtOnce) {
    SetMapPacer({[](int) {}, [] {}});
    frmPointMap1 w;
    int asked = 0;
    fakeServices(w, &asked);
    QStringList geocoded;
    // The position comes back as text and has to be turned into the seven-decimal form of the
    // target fields; the address asked for is noted so that it can be checked after closing.
    w.run().services.addressToLatLon = [&geocoded](const QString &a, QString &lat, QString &lon, QString &st) {
        geocoded << a;
        lat = U("33.886");
        lon = U("130.882");
        st = U("OK");
        return true;
    };
    whenShown<frmPointMap1>([&asked](frmPointMap1 *f) {
        QApplication::processEvents();
        EXPECT_EQ(f->ImNumber2_0->text(), U("33.8860000"));
        // One search, although the position was known only after the geocoding: the user does not
        // have to start it.
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(f->grid().MaxRows(), 2);
        f->close(); // the close box: no result, the options saved all the same
    });
    EXPECT_EQ(w.ShowSearch(U("駅"), 40, 106, U("浅野"), 0, 0, 0, 0), 0);
    // value(0) gives an empty string when nothing was geocoded, so the check fails instead of
    // reading past the end of the list.
    EXPECT_EQ(geocoded.value(0), U("浅野"));
    EXPECT_EQ(ReadIni(U("frmPointMap1駅"), U("Combo2(0)"), ini()), U("3000"));
    SetMapPacer({});
}

TEST_F(frmPointMap1Test, MenuModeBringsBackTheLastTargetOfTheKind) {
    // Written before ShowSearch, because the window reads its section while opening. The call
    // below passes city 0 and an empty address, so both values can only come from here.
    WriteIni(U("frmPointMap1バス停"), U("ImText2(0)"), ini(), U("紺屋町"));
    WriteIni(U("frmPointMap1バス停"), U("ImNumber1(3)"), ini(), U("106"));
    frmPointMap1 w;
    whenShown<frmPointMap1>([](frmPointMap1 *f) {
        for (const test::LayoutIssue &issue : test::CheckLayout(f))
            ADD_FAILURE() << issue.describe().toStdString();
        EXPECT_EQ(f->ImText2_0->text(), U("紺屋町"));
        EXPECT_EQ(f->ImNumber1_3->text(), U("106"));
        EXPECT_FALSE(f->ImText2_0->isReadOnly());
        EXPECT_TRUE(f->Combo3->isEnabled());
        // Column 2 is the button that assigns a row to the record; opened from the menu there is
        // no record to assign to.
        EXPECT_TRUE(f->grid().ColHidden(2));
        EXPECT_EQ(f->Combo2_0->currentText(), U("500"));
        EXPECT_TRUE(f->Option1[0]->isChecked());
        // Editing the address drops the position.
        f->ImNumber2_0->setText(U("33.1"));
        f->ImText2_0->setText(U("魚町"));
        // setText does not emit textEdited, which Qt keeps for typing by the user, so the signal
        // is sent by hand.
        Q_EMIT f->ImText2_0->textEdited(U("魚町"));
        // The old position belongs to the old address; if it stayed, a search would run around the
        // wrong place.
        EXPECT_EQ(f->ImNumber2_0->text(), U("0.0000000"));
        MsgBoxResponder box;
        box.answer(vbOK, U("代入したい行を選択してください！"));
        // Without rows nothing can be assigned: the message appears and the window stays open, so
        // it still has to be closed by the next call.
        f->AssignAndClose();
        f->CloseWithoutResult();
    });
    EXPECT_EQ(w.ShowSearch(U("バス停"), 40, 0, QString(), 0, 0, 0, 1), 0);
    // The edited address replaces the 紺屋町 written at the start, so closing saves the target too in
    // this mode.
    EXPECT_EQ(ReadIni(U("frmPointMap1バス停"), U("ImText2(0)"), ini()), U("魚町"));
}

TEST_F(frmPointMap1Test, PickListsFillTheCodesFromTheMasters) {
    folders().gszCaseMasterPath = path(U("MASTER"));
    QDir().mkpath(folders().gszCaseMasterPath);
    // Case masters as the code editor leaves them: numbered rows, empty ones without code and name.
    const auto master = [this](const QString &file, int kind, const std::vector<std::pair<double, const char *>> &rows) {
        // Builds one master and opens it again to fill it. Rows are numbered from 1 in the order
        // given, and code 0 stands for an empty row, whose code is stored as null.
        Database db;
        Create_MasterDB(kind, 20, path(U("MASTER/") + file), db);
        db = Database::OpenDatabase(path(U("MASTER/") + file));
        double row = 0;
        for (const auto &[code, name] : rows)
            db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"),
                       {++row, code == 0 ? QVariant() : QVariant(code), U(name)});
        db.Close();
    };
    master(U("MST_002.MDB"), 1, {{1, "北海道"}, {2, "青森県"}, {40, "福岡県"}});
    // 小倉南区 stands behind two empty rows on purpose: the list ends at the first empty row, so only
    // the one city before it may be offered.
    master(U("MST_003_40.MDB"), 5, {{106, "北九州市小倉北区"}, {0, ""}, {0, ""}, {107, "小倉南区"}});
    frmPointMap1::MasterLines() = [](const QString &file, int width) { return MasterPickLines(file, 2, width); };
    // Code 2 is 青森県, the second line of the list, which is why row 1 is expected to be current
    // when the list opens.
    frmPointMap1::SettingsPrefecture() = [] { return 2.0; };
    frmPointMap1 w;
    whenShown<frmPointMap1>([](frmPointMap1 *f) {
        f->activateWindow();
        QApplication::processEvents();
        // Focus is put elsewhere first: setting it on a field that already has it sends no focus
        // event, and the list opens on that event.
        f->ImText2_0->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(f->List1->isVisible());
        f->ImNumber1_2->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(f->List1->isVisible());
        test::ExpectOwnListClearOf(f->List1, f->ImNumber1_2);
        ASSERT_EQ(f->List1->count(), 3);
        EXPECT_EQ(f->List1->item(2)->text(), U("福岡県  \t\t   40")); // 8 bytes, two tabs, the code in 5
        EXPECT_EQ(f->List1->currentRow(), 1); // the settings' prefecture
        // Choosing a line writes its code and passes the focus to the city code. The city list
        // then comes from the master named after the prefecture, here MST_003_40.MDB for 40.
        Q_EMIT f->List1->itemClicked(f->List1->item(2));
        EXPECT_EQ(f->ImNumber1_2->text(), U("40"));
        QApplication::processEvents();
        ASSERT_TRUE(f->List1->isVisible()); // the focus went on to the city code
        test::ExpectOwnListClearOf(f->List1, f->ImNumber1_3);
        // The empty rows end the list: none of them is offered.
        ASSERT_EQ(f->List1->count(), 1);
        Q_EMIT f->List1->itemClicked(f->List1->item(0));
        EXPECT_EQ(f->ImNumber1_3->text(), U("106"));
        EXPECT_EQ(f->ImText1_0->text(), U("北九州市小")); // the first 10 bytes of the line
        EXPECT_FALSE(f->List1->isVisible());
        f->CloseWithoutResult();
    });
    w.ShowSearch(U("駅"), 0, 0, QString(), 0, 0, 0, 1);
    // The hooks are static and would otherwise stay in force for windows opened by later tests.
    frmPointMap1::SettingsPrefecture() = {};
    frmPointMap1::MasterLines() = {};
}

// A prefecture master that is there but cannot be read: told once while it keeps failing, focus after focus,
// and no list is shown for it.
TEST_F(frmPointMap1Test, AnUnreadablePrefectureMasterIsToldOnce) {
    folders().gszCaseMasterPath = path(U("MASTER"));
    QDir().mkpath(folders().gszCaseMasterPath);
    Database::CreateDatabase(path(U("MASTER/MST_002.MDB"))).Close(); // no マスタ
    frmPointMap1::MasterLines() = [](const QString &file, int width) { return MasterPickLines(file, 2, width); };
    frmPointMap1 w;
    whenShown<frmPointMap1>([](frmPointMap1 *f) {
        // Leaves the field before entering it, so that each call is a real change of focus and
        // makes the window try the master again.
        const auto focusPrefecture = [f] {
            f->ImText2_0->setFocus();
            QApplication::processEvents();
            f->ImNumber1_2->setFocus();
            QApplication::processEvents();
        };
        // The first pass expects one message for two focus changes, the second pass none, because
        // the failure has already been told and the master still fails.
        for (int told : {1, 0}) {
            // A new responder for each pass, so its count starts from 0 and can be compared with
            // told directly.
            MsgBoxResponder boxes;
            if (told)
                boxes.answer(vbOK, U("MST_002.MDB"));
            if (told) {
                f->activateWindow(); // the window may open with the focus in the prefecture code
                QApplication::processEvents();
            }
            focusPrefecture();
            focusPrefecture();
            EXPECT_EQ(boxes.calls().size(), size_t(told));
            EXPECT_FALSE(f->List1->isVisible());
            EXPECT_EQ(f->List1->count(), 0);
        }
        f->CloseWithoutResult();
    });
    w.ShowSearch(U("駅"), 0, 0, QString(), 0, 0, 0, 1);
    frmPointMap1::MasterLines() = {};
}

TEST_F(frmPointMap1Test, EachKindHasItsDefaultsColumnsAndSortList) {
    // One row per kind: walk means the walking option is the default, frame that the group with
    // boxes 6 to 11 is shown, line that grid column 5 is shown, and ticked lists which of those
    // boxes start ticked.
    struct Case {
        const char *kind, *range, *name;
        bool walk, frame, line;
        std::vector<int> ticked;
    };
    const Case cases[] = {
        {"駅", "3000", "駅", false, false, true, {}},
        {"バス停", "500", "バス停", true, false, false, {}},
        {"公共施設", "1000", "施設名", false, true, false, {6, 7, 8}},
        {"商業施設", "1000", "施設名", false, true, false, {9, 10, 11}},
        {"圏域の中心", "1000", "施設名", false, true, false, {9}},
        {"幹線道路", "5000", "施設名", false, true, false, {7}},
        {"何か", "1000", "施設名", false, true, false, {6, 7, 8, 9, 10, 11}},
    };
    // Closing saves the options, but each kind has a section of its own, so no pass finds values
    // left by another. The made-up kind 何か checks what an unknown kind falls back to: every box
    // ticked.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        frmPointMap1 w;
        whenShown<frmPointMap1>([&c](frmPointMap1 *f) {
            EXPECT_EQ(f->Combo2_0->currentText(), U(c.range));
            EXPECT_EQ(f->Option1[0]->isChecked(), c.walk);
            EXPECT_EQ(f->Option1[1]->isChecked(), !c.walk);
            EXPECT_TRUE(f->Option1[3]->isChecked());
            EXPECT_TRUE(f->Check1[0]->isChecked());
            for (int i : {1, 2, 3, 4})
                EXPECT_FALSE(f->Check1[size_t(i)]->isChecked());
            // isHidden asks whether the frame itself was hidden, whatever the state of its
            // parents.
            EXPECT_EQ(!f->Frame1[2]->isHidden(), c.frame);
            if (c.frame)
                for (int i = 6; i <= 11; ++i)
                    EXPECT_EQ(f->Check1[size_t(i)]->isChecked(),
                              std::find(c.ticked.begin(), c.ticked.end(), i) != c.ticked.end()) << i;
            EXPECT_EQ(f->grid().ColHidden(5), !c.line);
            EXPECT_EQ(f->grid().GetText(6, 0), U(c.name));
            // The header is built from the kind's name, so for 駅 it becomes 駅２ with a full-width
            // digit; the sort list below must carry the same texts.
            EXPECT_EQ(f->grid().GetText(7, 0), U(c.name) + U("２"));
            QStringList sorts;
            for (int i = 0; i < f->Combo1_0->count(); ++i)
                sorts << f->Combo1_0->itemText(i);
            EXPECT_EQ(sorts, QStringList({U(c.name), U(c.name) + U("２"), U("所在"), U("道路距離"), U("直線距離")}));
            EXPECT_EQ(f->Combo1_0->currentText(), U("道路距離"));
            QStringList kinds;
            for (int i = 0; i < f->Combo3->count(); ++i)
                kinds << f->Combo3->itemText(i);
            EXPECT_EQ(kinds, QStringList({U("駅"), U("バス停"), U("公共施設"), U("商業施設"), U("その他"), U("圏域の中心"),
                                          U("幹線道路")}));
            EXPECT_FALSE(f->Combo3->isEnabled()); // a record's search keeps its kind
            f->CloseWithoutResult();
        });
        w.ShowSearch(U(c.kind), 40, 106, U("浅野"), 0, 0, 0, 0);
    }
}

TEST_F(frmPointMap1Test, RangeTextSavedHeaderAndTheChosenRowOfSeveral) {
    // A saved header the list lacks leaves no header chosen; a saved range loses its separators.
    WriteIni(U("frmPointMap1駅"), U("Combo1(0)"), ini(), U("駅名"));
    WriteIni(U("frmPointMap1駅"), U("Combo2(0)"), ini(), U(" 10,000 "));
    frmPointMap1 w;
    whenShown<frmPointMap1>([](frmPointMap1 *f) {
        EXPECT_EQ(f->Combo1_0->currentIndex(), -1);
        EXPECT_EQ(f->Combo2_0->currentText(), U("10000"));
        // A range the car list lacks is kept as typed; on foot one over 5000 becomes 5000.
        f->Combo2_0->setEditText(U("1,200"));
        // setEditText alone does not end the editing, so the signal that makes the window tidy the
        // number is sent by hand: 1,200 becomes 1200.
        Q_EMIT f->Combo2_0->lineEdit()->editingFinished();
        EXPECT_EQ(f->Combo2_0->currentText(), U("1200"));
        f->Option1[0]->click();
        EXPECT_EQ(f->Combo2_0->currentText(), U("500")); // not in the walking list: its first item
        // Here the mode does not change, so the limit has to be applied by the end of editing
        // itself: 8000 becomes 5000.
        f->Combo2_0->setEditText(U("8000"));
        Q_EMIT f->Combo2_0->lineEdit()->editingFinished();
        EXPECT_EQ(f->Combo2_0->currentText(), U("5000"));
        GridModel &g = f->grid();
        // Rows are put in by hand, without a search. Column 6 holds the name and column 9 the road
        // distance, 100 per row number, so row 2 must give 駅2 and 200.
        g.SetMaxRows(3);
        for (int r = 1; r <= 3; ++r) {
            g.SetText(6, r, U("駅") + QString::number(r));
            g.SetText(9, r, QString::number(100 * r));
        }
        g.SetActiveCell(6, 2);
        EXPECT_EQ(f->SelectRow(), 2);
        EXPECT_EQ(f->SelectName(), U("駅2"));
        EXPECT_EQ(f->SelectDKyori(), 200);
        MsgBoxResponder box;
        box.answer(vbNo, U("選択されているデータを評価書へ代入します。"));
        f->AssignAndClose(); // No: no result, the window closes and keeps the options
    });
    EXPECT_EQ(w.ShowSearch(U("駅"), 40, 106, U("浅野"), 0, 0, 0, 0), 0);
    EXPECT_EQ(ReadIni(U("frmPointMap1駅"), U("Combo2(0)"), ini()), U("5000"));
    EXPECT_EQ(ReadIni(U("frmPointMap1駅"), U("Option1(0)"), ini()), U("1"));
    // No header was chosen, so an empty text is saved over the 駅名 written at the start.
    EXPECT_EQ(ReadIni(U("frmPointMap1駅"), U("Combo1(0)"), ini()), QString());
}

TEST_F(frmPointMap1Test, ClearKeyOnACodeAndTheKindListOfTheSelectableMode) {
    frmPointMap1 w;
    whenShown<frmPointMap1>([](frmPointMap1 *f) {
        f->ImNumber1_3->setText(U("106"));
        f->ImNumber2_0->setText(U("33.1"));
        // The key goes straight to the code field, so the test does not depend on which widget has
        // the focus.
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(f->ImNumber1_3, &del);
        EXPECT_EQ(f->ImNumber1_3->text(), QString());
        // Clearing the city code drops the position just as editing the address does, since the
        // point no longer matches the target described.
        EXPECT_EQ(f->ImNumber2_0->text(), U("0.0000000"));
        EXPECT_TRUE(f->List1->isVisibleTo(f));
        f->CloseWithoutResult();
    });
    w.ShowSearch(U("駅"), 40, 106, QString(), 0, 0, 0, 1);

    // Kind selectable only: another kind brings its own defaults.
    frmPointMap1 other;
    whenShown<frmPointMap1>([](frmPointMap1 *f) {
        ASSERT_TRUE(f->Combo3->isEnabled());
        EXPECT_TRUE(f->ImText2_0->isReadOnly());
        f->Combo3->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user;
        // without the signal the window would not switch its kind.
        Q_EMIT f->Combo3->activated(1);
        EXPECT_EQ(f->windowTitle(), U("バス停検索"));
        EXPECT_EQ(f->Combo2_0->currentText(), U("500"));
        EXPECT_TRUE(f->grid().ColHidden(5));
        f->CloseWithoutResult();
    });
    other.ShowSearch(U("駅"), 40, 106, QString(), 0, 0, 0, 2);
    // The window was opened for 駅, yet the options go to the section of the kind chosen last.
    EXPECT_EQ(ReadIni(U("frmPointMap1バス停"), U("Combo2(0)"), ini()), U("500"));
}

TEST_F(frmPointMap1Test, TheCapturedPointBecomesTheTargetAndIsSearched) {
    SetMapPacer({[](int) {}, [] {}});
    // The window finds its capture map by this name, so registering the fake here is enough to
    // have it opened by the button.
    RegisterFormFactory(U("FrmMapCapture"), [] { return new FakeCapture; });
    frmPointMap1 w;
    int asked = 0;
    fakeServices(w, &asked);
    whenShown<frmPointMap1>([&asked](frmPointMap1 *f) {
        QApplication::processEvents();
        ASSERT_EQ(asked, 1);
        ASSERT_TRUE(f->CSCmdTool[1]->isEnabled());
        FakeCapture::lat = 33.9;
        // Latitude 33.9 is accepted while the negative longitude is passed over, so the target
        // keeps 130.882 and a second search runs around the mixed point.
        FakeCapture::lon = -130.5; // a longitude west of Greenwich is not taken
        f->CSCmdTool[1]->click();
        EXPECT_EQ(FakeCapture::opened, 1);
        EXPECT_EQ(f->ImNumber2_0->text(), U("33.9000000"));
        EXPECT_EQ(f->ImNumber2_1->text(), U("130.8820000"));
        EXPECT_EQ(asked, 2);
        // A latitude of 0 means that no point was captured. The longitude is then left out too,
        // although 131 alone would be acceptable.
        FakeCapture::lat = 0;
        FakeCapture::lon = 131;
        f->CSCmdTool[1]->click(); // nothing captured: the target stays, the search runs again
        EXPECT_EQ(f->ImNumber2_0->text(), U("33.9000000"));
        EXPECT_EQ(f->ImNumber2_1->text(), U("130.8820000"));
        EXPECT_EQ(asked, 3);
        f->CloseWithoutResult();
    });
    w.ShowSearch(U("駅"), 40, 106, U("浅野"), 33.886, 130.882, 0, 1);
    SetMapPacer({});
}

TEST_F(frmPointMap1Test, TheGoogleButtonOpensTheDirectionsOrSaysTheAddressIsWrong) {
    QStringList opened;
    const UrlOpener previous = SetUrlOpener([&opened](const QUrl &url) {
        opened << url.toString(QUrl::FullyEncoded);
        return true;
    });
    // Writes the address of the route page while the window is open; the setting takes effect at
    // the next click, so one window can be tried with both addresses.
    const auto site = [this](const char *address) {
        WritePrivateProfileString(U("WebServers"), U("RouteMap"), U(address), path(U("Vovov.ini")));
    };
    frmPointMap1 w;
    whenShown<frmPointMap1>([&](frmPointMap1 *f) {
        f->ImNumber2_0->setText(U("33.886"));
        f->ImNumber2_1->setText(U("130.882"));
        GridModel &g = f->grid();
        g.SetMaxRows(1);
        g.SetText(11, 1, U("33.9"));
        g.SetText(12, 1, U("130.9"));
        site("https://webmap.test/maps");
        f->Check1[4]->setChecked(true); // start and goal change places
        g.ClickButtonFromUser(16, 1);
        // The target was typed into the fields here, so it appears as 33.886 without added zeros,
        // and it is the goal because the swap is ticked.
        EXPECT_EQ(opened, QStringList{U("https://webmap.test/maps?ie=UTF8&f=d&dirflg=t&saddr=33.9,130.9&daddr=33.886,130.882")});
        // A site setting that makes no web address is said, not passed over.
        site("ftp://webmap.test/maps");
        MsgBoxResponder box;
        box.answer(vbOK, U("開くページのアドレスが正しくありません。"));
        g.ClickButtonFromUser(16, 1);
        EXPECT_TRUE(box.allAnswered());
        // Still the one page of the first click: the wrong address must not reach the opener.
        EXPECT_EQ(opened.size(), 1);
        f->CloseWithoutResult();
    });
    w.ShowSearch(U("駅"), 40, 106, U("浅野"), 0, 0, 0, 0);
    SetUrlOpener(previous);
}

} // namespace

// 参照 starts at the folder typed when it exists; a row move and a click on the sort list mark their row;
// the splitter fills the window below the top panel after a resize.
TEST_F(frmPointMap1Test, FolderButtonRowMoveSortListAndPlacement) {
    SetMapPacer({[](int) {}, [] {}});
    QStringList starts;
    // Shared with the dialog handler by reference, so it can be changed between clicks. Holding no
    // value, it stands for a cancelled dialog.
    std::optional<QString> answer;
    const FileDialogHandler previous = SetFileDialogHandler([&](const FileDialogRequest &r) {
        EXPECT_EQ(r.kind, FileDialogRequest::Folder);
        starts << r.startFolder;
        return answer;
    });
    frmPointMap1 w;
    int asked = 0;
    fakeServices(w, &asked);
    // Only pm is created. The folder chosen later does not exist, so the second dialog gets an
    // empty start folder, as the list of starts below shows.
    QDir().mkpath(path(U("pm")));
    whenShown<frmPointMap1>([&](frmPointMap1 *f) {
        QApplication::processEvents();
        f->ImText1_1->setText(path(U("pm")));
        answer = path(U("chosen"));
        f->cmdFolder->click();
        EXPECT_EQ(f->ImText1_1->text(), path(U("chosen")));
        answer.reset();
        f->cmdFolder->click(); // cancelled: the folder text stays
        EXPECT_EQ(f->ImText1_1->text(), path(U("chosen")));
        EXPECT_EQ(starts, (QStringList{path(U("pm")), QString()}));

        GridModel &g = f->grid();
        ASSERT_EQ(g.MaxRows(), 2);
        // The colours are taken from the window itself: after the search row 1 is marked and row 2
        // is not. They must differ, or the comparisons that follow would prove nothing.
        const long marked = g.BackColor(6, 1), plain = g.BackColor(6, 2);
        ASSERT_NE(marked, plain);
        g.SetActiveCell(6, 2);
        EXPECT_EQ(g.BackColor(6, 2), marked);
        EXPECT_EQ(g.BackColor(6, 1), plain);
        EXPECT_EQ(f->SelectRow(), 2);
        // Picking the sort order again, even the same one, sorts the rows anew and returns the
        // mark from row 2 to row 1.
        Q_EMIT f->Combo1_0->activated(f->Combo1_0->currentIndex());
        EXPECT_EQ(g.BackColor(6, 1), marked);
        EXPECT_EQ(g.BackColor(6, 2), plain);
        EXPECT_EQ(f->SelectRow(), 1);
        // With one row the chosen row is row 1 wherever the active cell stands.
        g.SetActiveCell(6, 2);
        g.SetMaxRows(1);
        // The active cell is moved to the header row 0, and the single data row must still be the
        // chosen one.
        g.SetActiveCell(6, 0);
        EXPECT_EQ(f->SelectRow(), 1);
        EXPECT_EQ(f->SelectName(), U("小倉"));

        f->resize(900, 640);
        // The new places are set by the resize event, so events have to run before the geometry is
        // read.
        QApplication::processEvents();
        const QWidget *top = f->findChild<QWidget *>(U("SSPanelTop"));
        const QWidget *split = f->findChild<QSplitter *>(U("SSSplitterMain"));
        ASSERT_TRUE(top && split);
        EXPECT_GT(split->geometry().top(), top->geometry().bottom());
        // Margins of up to 12 pixels are allowed at each edge, so at 900 wide the splitter must
        // have at least 876 and at 640 high its bottom must reach 628.
        EXPECT_LE(split->geometry().left(), 12);
        EXPECT_GE(split->width(), 900 - 24);
        EXPECT_GE(split->geometry().bottom(), 640 - 12);
        f->CloseWithoutResult();
    });
    w.ShowSearch(U("駅"), 40, 106, U("浅野"), 33.886, 130.882, 0, 0);
    SetFileDialogHandler(previous);
    SetMapPacer({});
}

#include "frmPointMap1Test.moc"
