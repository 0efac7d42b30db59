/*
 * Drives AddPoint, ChangePoint and DeletePoint through a scripted host and checks the grid rows,
 * the order of the host calls and the stored points. The host hands out prepared window answers
 * one after another and logs the route, window and cell steps, so a test can compare the whole
 * sequence or look for a single step. Message boxes are answered by a MsgBoxResponder that is
 * filled before the call that raises them. Whether AddPoint asks about copying depends on the
 * host's active row, so the tests set that row on purpose before an add.
 */
#include <QDir>
#include <deque>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "grid/GridModel.h"
#include "maps/PointMapDb.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

// The search window's side of the upkeep: a grid, a scripted point-map window and a log of the route steps.
class FakeHost : public PointUpkeepHost {
public:
    GridModel rows;
    // Grid rows count from 1, so 0 means that no row is active and AddPoint has nothing to copy.
    int active = 0;
    QString kindText = QStringLiteral("駅");
    QString pointFolder;
    // Holds what the window currently contains: the upkeep code fills it, and a confirmed answer
    // replaces it.
    PointMapRecord window;
    std::deque<std::optional<PointMapRecord>> answers; // nullopt: the user cancels
    QStringList log;
    std::vector<PointMapRecord> shown; // the window's values at each display

    GridModel &grid() override { return rows; }
    int activeRow() const override { return active; }
    // Moves the active row as well as logging the step, so a second add in the same test starts
    // from the row the first one made.
    void setActiveCell(int col, int row) override {
        active = row;
        log << QStringLiteral("cell %1,%2").arg(col).arg(row);
    }
    QString kind() const override { return kindText; }
    QString folder() const override { return pointFolder; }
    // Carries codes and a position but no names, which is why a window started from it shows an
    // empty name.
    PointMapRecord target() const override {
        PointMapRecord t;
        t.prefCode = 13;
        t.cityCode = 101;
        t.lat = 35.1;
        t.lon = 139.1;
        return t;
    }
    void loadPointWindow() override { log << QStringLiteral("load"); }
    void unloadPointWindow() override { log << QStringLiteral("unload"); }
    PointMapRecord pointWindowValues() const override { return window; }
    void setPointWindowValues(const PointMapRecord &p) override { window = p; }
    // The values are recorded before the answer replaces them, so shown holds what the user would
    // see on opening. An empty queue returns false just as a nullopt does, so a retry the test did
    // not script ends as a cancel instead of looping.
    bool dispPointWindow(const QString &, bool keepPage) override {
        log << (keepPage ? QStringLiteral("disp keep") : QStringLiteral("disp"));
        shown.push_back(window);
        if (answers.empty())
            return false;
        const auto a = answers.front();
        answers.pop_front();
        if (!a)
            return false;
        window = *a;
        return true;
    }
    void addRouteDistances(int row) override { log << QStringLiteral("route %1").arg(row); }
    void showRoute(int row) override { log << QStringLiteral("show %1").arg(row); }
    void markRow(int from, int to) override { log << QStringLiteral("mark %1,%2").arg(from).arg(to); }
    void showStatusPage() override { log << QStringLiteral("status"); }
};

class PointMapDbUpkeepTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(QStringLiteral("data"));
        workFile().glFileNo = 1;
        // The work file's folder is its number padded to four digits: file 1 gives 0001.
        QDir().mkpath(path(QStringLiteral("data/0001")));
        host.pointFolder = path(QStringLiteral("pm"));
        host.rows.SetMaxCols(15);
        host.rows.SetMaxRows(0);
    }
    // Uses the target's codes but the position 35.2/139.2 instead of 35.1/139.1, so an answered
    // point can be told from the starting values.
    static PointMapRecord named(const QString &name, const QString &name2) {
        PointMapRecord p;
        p.prefCode = 13;
        p.cityCode = 101;
        p.line = QStringLiteral("中央線");
        p.name = name;
        p.name2 = name2;
        p.lat = 35.2;
        p.lon = 139.2;
        return p;
    }
    // Appends a row as a web result looks: no mark and code 0, with nothing written to a point
    // file. The new row count is also the number of the new row.
    int webRow(const QString &name) {
        host.rows.SetMaxRows(host.rows.MaxRows() + 1);
        const int r = host.rows.MaxRows();
        host.rows.SetText(PointCol::Line, r, QStringLiteral("中央線"));
        host.rows.SetText(PointCol::Name, r, name);
        host.rows.SetText(PointCol::FCode, r, QStringLiteral("0"));
        return r;
    }
    FakeHost host;
};

TEST_F(PointMapDbUpkeepTest, AddWithoutActiveRowStartsFromTheTargetAndRefusesADuplicate) {
    // First add: no question (no active row), the window starts on the target.
    host.answers = {named(QStringLiteral("東京"), QStringLiteral("北口"))};
    AddPoint(host);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].prefCode, 13);
    EXPECT_EQ(host.shown[0].lat, 35.1);
    EXPECT_TRUE(host.shown[0].name.isEmpty());
    EXPECT_EQ(host.rows.MaxRows(), 1);
    EXPECT_EQ(host.rows.GetText(PointCol::Mark, 1), QStringLiteral("★"));
    EXPECT_EQ(host.rows.GetText(PointCol::FCode, 1), QStringLiteral("1"));
    // The mark step comes before the cell step because it needs the old active row, here 0, next
    // to the new row 1. The window is unloaded last, after the distance and the route are done.
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("load"), QStringLiteral("disp"), QStringLiteral("route 1"),
                                     QStringLiteral("show 1"), QStringLiteral("mark 0,1"), QStringLiteral("cell 6,1"),
                                     QStringLiteral("unload")}));

    // Second add from the active row: copy it, the same names are refused, another second name is taken.
    host.log.clear();
    // The first answer repeats the stored names 東京 and 北口 and is refused; the window then opens
    // again with its page kept, and the second answer with 南口 becomes row 2 with the next code.
    host.answers = {named(QStringLiteral("東京"), QStringLiteral("北口")), named(QStringLiteral("東京"), QStringLiteral("南口"))};
    MsgBoxResponder boxes;
    boxes.answer(vbYes, QStringLiteral("現在のポイントを複写して追加しますか？"));
    boxes.answer(vbOK, QStringLiteral("同一の駅名は登録出来ません。"));
    AddPoint(host);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(host.rows.MaxRows(), 2);
    EXPECT_EQ(host.rows.GetText(PointCol::Name2, 2), QStringLiteral("南口"));
    EXPECT_EQ(host.rows.GetText(PointCol::FCode, 2), QStringLiteral("2"));
    EXPECT_TRUE(host.log.contains(QStringLiteral("disp keep")));
    EXPECT_TRUE(host.log.contains(QStringLiteral("mark 1,2")));
}

TEST_F(PointMapDbUpkeepTest, ChangingAWebRowStoresItInPlaceOrBesideIt) {
    const int web = webRow(QStringLiteral("新宿"));
    // The answer keeps the row's own name, so row 1 itself becomes the stored point and no row is
    // added.
    host.answers = {named(QStringLiteral("新宿"), QString())};
    ChangePoint(host, web);
    EXPECT_EQ(host.rows.MaxRows(), 1);
    EXPECT_EQ(host.rows.GetText(PointCol::Mark, web), QStringLiteral("★"));
    EXPECT_EQ(host.rows.GetText(PointCol::FCode, web), QStringLiteral("1"));

    const int other = webRow(QStringLiteral("代々木"));
    host.active = other;
    // Here the name differs, 代々木駅 against 代々木, so the point goes into a new row 3 and the web row
    // 2 keeps its empty mark.
    host.answers = {named(QStringLiteral("代々木駅"), QString())};
    ChangePoint(host, other);
    EXPECT_EQ(host.rows.MaxRows(), 3);
    EXPECT_EQ(host.rows.GetText(PointCol::Mark, other), QString()); // the web row stays
    EXPECT_EQ(host.rows.GetText(PointCol::Name, 3), QStringLiteral("代々木駅"));
    EXPECT_TRUE(host.log.contains(QStringLiteral("mark 2,3")));
}

TEST_F(PointMapDbUpkeepTest, DeleteRefusesWebRowsAndEmptiesTheBrowserAfterTheLastRow) {
    const int web = webRow(QStringLiteral("池袋"));
    host.active = web;
    MsgBoxResponder boxes;
    boxes.answer(vbOK, QStringLiteral("削除できません"));
    EXPECT_FALSE(DeletePoint(host));

    host.rows.SetText(PointCol::Mark, web, QStringLiteral("★")); // a stored-looking row not yet in the file
    boxes.answer(vbCancel, QStringLiteral("1行目を削除しても良いですか？"));
    EXPECT_FALSE(DeletePoint(host));
    // The mask 0xF00 cuts out the bits that choose the default button; the second one must be
    // preselected, so that a hasty Enter does not delete.
    EXPECT_EQ(boxes.calls().back().buttons & 0xF00, int(vbDefaultButton2));
    boxes.answer(vbOK, QStringLiteral("行目を削除しても良いですか？"));
    EXPECT_TRUE(DeletePoint(host));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(host.rows.MaxRows(), 0);
    // The log was never cleared, so this also shows that the refused and the cancelled attempt
    // touched nothing. With no row left, the mark goes to 0 and the status page replaces the
    // route.
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("mark 0,0"), QStringLiteral("status")}));
}

TEST_F(PointMapDbUpkeepTest, DeleteRemovesTheStoredPoint) {
    host.answers = {named(QStringLiteral("A"), QString())};
    AddPoint(host);
    host.answers = {named(QStringLiteral("B"), QString())};
    // Without an active row the second add raises no copy question; no responder is in place yet
    // to answer one.
    host.active = 0;
    AddPoint(host);
    ASSERT_EQ(host.rows.MaxRows(), 2);
    host.active = 1;
    host.log.clear();
    MsgBoxResponder boxes;
    boxes.answer(vbOK);
    ASSERT_TRUE(DeletePoint(host));
    EXPECT_EQ(host.rows.GetText(PointCol::Name, 1), QStringLiteral("B"));
    // B moves up into row 1, so the deleted row's number now names its successor, which is marked,
    // shown and made active.
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("mark 1,1"), QStringLiteral("show 1"), QStringLiteral("cell 6,1")}));
    const QString file = PointMapDbPath(host.pointFolder, host.kindText);
    // The box spans latitude 0 to 90 and longitude 0 to 180 without the area filter, so a leftover
    // A would be found.
    const auto left = ReadPointsInBox(file, 0, 90, 0, 180, false, 0, 0);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].name, QStringLiteral("B"));
}

TEST_F(PointMapDbUpkeepTest, CancelsDuplicatesAndAFailedSaveEachEndTheirWay) {
    webRow(QStringLiteral("高尾"));
    host.active = 1;
    MsgBoxResponder boxes;
    // Cancel on the copy question: the window goes, nothing else happens.
    boxes.answer(vbCancel, QStringLiteral("現在のポイントを複写して追加しますか？"));
    AddPoint(host);
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("load"), QStringLiteral("unload")}));

    // A stored point changed into the names of another stored point is refused; Cancel ends the attempts.
    host.active = 0;
    host.answers = {named(QStringLiteral("A"), QString())};
    AddPoint(host);
    host.active = 0;
    host.answers = {named(QStringLiteral("B"), QString())};
    AddPoint(host);
    ASSERT_EQ(host.rows.MaxRows(), 3);
    // Rows are now 高尾, A and B; giving row 3 the names of row 2 must fail, and the row keeps B
    // after the cancel.
    host.answers = {named(QStringLiteral("A"), QString())};
    boxes.answer(vbCancel, QStringLiteral("同一の駅名は登録出来ません。"));
    ChangePoint(host, 3);
    EXPECT_EQ(host.rows.GetText(PointCol::Name, 3), QStringLiteral("B"));
    // The same point saved under its own names is no duplicate of itself.
    host.answers = {named(QStringLiteral("B"), QStringLiteral("西口"))};
    ChangePoint(host, 3);
    EXPECT_EQ(host.rows.GetText(PointCol::Name2, 3), QStringLiteral("西口"));
    // A change keeps the code: A took 1 and B took 2, and B still has 2 under its new second name.
    EXPECT_EQ(host.rows.GetText(PointCol::FCode, 3), QStringLiteral("2"));

    // A file that cannot be made: the new row goes again and the next attempt shows the page as it was left.
    host.kindText = QStringLiteral("その他");
    // A folder stands where the point file would be created, which makes the creation fail.
    QDir().mkpath(PointMapDbPath(host.pointFolder, host.kindText));
    host.active = 2;
    host.log.clear();
    host.answers = {named(QStringLiteral("C"), QString())};
    boxes.answer(vbNo, QStringLiteral("現在のポイントを複写して追加しますか？"));
    boxes.answer(vbOK, QStringLiteral("ファイルが作成できません！"));
    AddPoint(host);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(host.rows.MaxRows(), 3);
    // No route, show or mark step appears, because the save fails before them. The cell returns to
    // row 2, the window reopens with its page kept, and the used-up answer queue then acts as the
    // cancel that ends the add.
    EXPECT_EQ(host.log, (QStringList{QStringLiteral("load"), QStringLiteral("disp"), QStringLiteral("cell 6,2"),
                                     QStringLiteral("disp keep"), QStringLiteral("unload")}));
}

} // namespace
} // namespace doza
