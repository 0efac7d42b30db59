/*
 * Saves and restores window and splitter geometry through an INI file and compares the outcome
 * with exact pixel values. A widget's object name doubles as the INI section unless the call
 * passes another one. Tests either write keys with store() and restore from them, or save a widget
 * and look at the keys with stored(). Lengths are kept in twips at 15 per pixel, so a left edge of
 * 40 px is stored as 600.
 */
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "platform/fs/FileAttr.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class WindowPos : public test::TestEnv {
protected:
    // The available geometry leaves out areas such as task bars and need not start at 0,0, which
    // is why the centring expectations add area.x() and area.y().
    void SetUp() override {
        TestEnv::SetUp();
        area = QGuiApplication::primaryScreen()->availableGeometry();
    }
    // ASSERT_NE returns from this helper only: after a failed write the calling test is marked as
    // failed but still runs on.
    void store(const QString &section, const QString &key, const QString &value) {
        ASSERT_NE(WriteIni(section, key, WindowPosFile(), value), 0);
    }
    QString stored(const QString &section, const QString &key) { return ReadIni(section, key, WindowPosFile()); }
    QRect area;
};

QWidget *form(QWidget &w, const char *name, int width, int height, bool sizable) {
    w.setObjectName(name);
    // The save routine tells the two kinds apart: a widget with a fixed size gets no FormWidth
    // key.
    if (sizable)
        w.resize(width, height);
    else
        w.setFixedSize(width, height);
    return &w;
}

} // namespace

TEST_F(WindowPos, FormSeenForTheFirstTimeKeepsItsSizeAndIsCentred) {
    QWidget sizable, fixed;
    form(sizable, "SI_05", 300, 200, true);
    form(fixed, "SI_BUN", 240, 120, false);
    // The -1 asks for the stored size to be applied. Nothing is stored for either section, so the
    // current size is kept and used for centring.
    RestoreFormPosition(&sizable, "", -1, 0, 0);
    RestoreFormPosition(&fixed, "", -1, 0, 0);
    EXPECT_EQ(sizable.size(), QSize(300, 200));
    EXPECT_EQ(sizable.pos(), QPoint(area.x() + (area.width() - 300) / 2, area.y() + (area.height() - 200) / 2));
    EXPECT_EQ(fixed.pos(), QPoint(area.x() + (area.width() - 240) / 2, area.y() + (area.height() - 120) / 2));
    EXPECT_EQ(sizable.windowState(), Qt::WindowNoState);
}

TEST_F(WindowPos, SaveWritesTwipsAndSizeOnlyForResizableForms) {
    QWidget sizable, fixed;
    form(sizable, "SI_05", 300, 200, true);
    form(fixed, "SI_BUN", 240, 120, false);
    sizable.move(40, 30);
    fixed.move(10, 20);
    SaveFormPosition(&sizable);
    // The section passed here replaces the object name, so 20 px is stored as 300 under Shared and
    // SI_BUN stays empty.
    SaveFormPosition(&fixed, "Shared");
    EXPECT_EQ(stored("SI_05", "FormTop"), "450");
    EXPECT_EQ(stored("SI_05", "FormLeft"), "600");
    EXPECT_EQ(stored("SI_05", "FormWidth"), "4500");
    EXPECT_EQ(stored("SI_05", "FormHeight"), "3000");
    EXPECT_EQ(stored("SI_05", "FormState"), "0");
    EXPECT_EQ(stored("Shared", "FormTop"), "300");
    EXPECT_EQ(stored("Shared", "FormWidth"), "");
    EXPECT_EQ(stored("SI_BUN", "FormTop"), "");

    QWidget again;
    form(again, "SI_05", 100, 100, true);
    RestoreFormPosition(&again, "", -1, 0, 0);
    EXPECT_EQ(again.pos(), QPoint(40, 30));
    EXPECT_EQ(again.size(), QSize(300, 200));
    // Without the size flag the stored size is not applied.
    QWidget keep;
    form(keep, "SI_05", 100, 100, true);
    RestoreFormPosition(&keep, "", 0, 0, 0);
    EXPECT_EQ(keep.size(), QSize(100, 100));
    EXPECT_EQ(keep.pos(), QPoint(40, 30));
}

TEST_F(WindowPos, AFormAsTallAsTheScreenAreaIsPushedToTheTopAndCut) {
    const int areaH = PixelsToTwips(area.height());
    store("SI_06", "FormTop", "3000");
    store("SI_06", "FormLeft", "150");
    store("SI_06", "FormWidth", "3000");
    // The height exceeds the area by 5000 twips, so it is cut to the area and the stored top of
    // 3000 twips (200 px) gives way to the area's upper edge. Left (150 / 15 = 10) and width (3000
    // / 15 = 200) are applied as stored.
    store("SI_06", "FormHeight", QString::number(areaH + 5000));
    store("SI_06", "FormState", "0");
    QWidget w;
    form(w, "SI_06", 100, 100, true);
    RestoreFormPosition(&w, "", -1, 0, 0);
    EXPECT_EQ(w.y(), area.y());
    EXPECT_EQ(w.x(), 10);
    EXPECT_EQ(w.height(), area.height());
    EXPECT_EQ(w.width(), 200);
}

TEST_F(WindowPos, StoredStatesMaximisedAndMinimised) {
    store("Max", "FormTop", "1500");
    store("Max", "FormLeft", "1500");
    // State 2 restores as maximised.
    store("Max", "FormState", "2");
    QWidget max;
    form(max, "Max", 100, 100, true);
    max.move(5, 6);
    RestoreFormPosition(&max, "", -1, 0, 0);
    EXPECT_TRUE(max.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(max.pos(), QPoint(5, 6)); // the stored position is not applied first

    store("Min", "FormTop", "1500");
    store("Min", "FormLeft", "1500");
    // State 1 does not come back minimised: the form opens in the normal state at the area's
    // corner, and the stored 1500 twips (100 px) are ignored.
    store("Min", "FormState", "1");
    QWidget min;
    form(min, "Min", 100, 100, true);
    RestoreFormPosition(&min, "", -1, 0, 0);
    EXPECT_EQ(min.windowState(), Qt::WindowNoState);
    EXPECT_EQ(min.pos(), area.topLeft());
    EXPECT_EQ(min.size(), QSize(100, 100));

    // The maximise flag opens a resizable form maximised whatever is stored.
    QWidget flagged;
    form(flagged, "Nothing", 100, 100, true);
    RestoreFormPosition(&flagged, "", -1, 0, -1);
    EXPECT_TRUE(flagged.windowState().testFlag(Qt::WindowMaximized));

    max.setWindowState(Qt::WindowMaximized);
    SaveFormPosition(&max, "Saved");
    EXPECT_EQ(stored("Saved", "FormState"), "2");
}

TEST_F(WindowPos, MissingWidthUsesTheCurrentOneAndTheStoredTopStillApplies) {
    store("SI_07", "FormTop", "750");
    store("SI_07", "FormLeft", "300");
    // With no FormWidth key the width of 180 stays, while the height becomes 1500 / 15 = 100
    // instead of 90.
    store("SI_07", "FormHeight", "1500");
    QWidget w;
    form(w, "SI_07", 180, 90, true);
    RestoreFormPosition(&w, "", -1, 0, 0);
    EXPECT_EQ(w.pos(), QPoint(20, 50));
    EXPECT_EQ(w.size(), QSize(180, 100));
}

TEST_F(WindowPos, ReadOnlyFileIsMadeWritableBeforeSaving) {
    // Creates the file, because the read-only attribute can only be set on one that exists.
    store("Other", "FormTop", "0");
    ASSERT_TRUE(SetAttr(WindowPosFile(), vbReadOnly));
    QWidget w;
    form(w, "SI_08", 100, 100, true);
    w.move(1, 2);
    SaveFormPosition(&w);
    EXPECT_EQ(stored("SI_08", "FormTop"), "30");
    EXPECT_EQ(GetAttr(WindowPosFile()) & vbReadOnly, 0);
}

TEST_F(WindowPos, SplitterWidthIsSharedThroughTheSectionAndKeptWhenNothingIsStored) {
    auto makeScreen = [](QWidget &screen, const char *name) {
        screen.setObjectName(name);
        screen.resize(600, 300);
        // The screen owns the splitter and addWidget() gives the labels to the splitter, so
        // nothing is deleted by hand.
        auto *splitter = new QSplitter(Qt::Horizontal, &screen);
        splitter->setObjectName("SSSplitter1");
        splitter->addWidget(new QLabel("a"));
        splitter->addWidget(new QLabel("b"));
        splitter->resize(600, 300);
        splitter->setSizes({200, 400});
        screen.show();
        return splitter;
    };
    QWidget sales, income;
    QSplitter *s1 = makeScreen(sales, "SI_05");
    QSplitter *s2 = makeScreen(income, "SI_06");
    const QList<int> before = s2->sizes();
    RestoreSplitterWidth(&income, s2, 2, 0, "Hyoka");
    EXPECT_EQ(s2->sizes(), before);

    s1->setSizes({260, 340});
    SaveSplitterWidth(&sales, s1, 2, 0, "Hyoka");
    // The key joins the splitter's object name and the pane index. The expected value is taken
    // from sizes() because QSplitter may adjust the requested 260 to the room it really has.
    EXPECT_EQ(stored("Hyoka", "SptPanesWidth:SSSplitter1:0"), QString::number(s1->sizes()[0] * 15));
    RestoreSplitterWidth(&income, s2, 2, 0, "Hyoka");
    EXPECT_EQ(s2->sizes()[0], s1->sizes()[0]);
    EXPECT_EQ(s2->sizes()[0] + s2->sizes()[1], before[0] + before[1]);
}
