// The extraction-condition screen offscreen: opened without showing, closed by each command, the conditions
// it leaves in Vovov.ini, the clear commands, the Enter walk, the pick lists on a small case database, and the
// round trip from the case data list through the screen to the search.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QDir>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <gtest/gtest.h>

#include "cases/TransactionCard.h"
#include "cases/datalist/DataListState.h"
#include "cases/datalist/ui/KAN_JireiIchiran.h"
#include "cases/select/SelectFixture.h"
#include "cases/select/ui/KAN_JireiSearch.h"
#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "controls/FormHelpers.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/MasterListSupport.h"
#include "storage/MasterDbs.h"
#include "support/WhenShown.h"
#include "support/QuietCardCaller.h"

namespace doza::test {
namespace {


class KAN_JireiSearchTest : public SelectFixture {
protected:
    void SetUp() override {
        SelectFixture::SetUp();
        folders().gszCaseMasterPath = path(U("MST"));
        QDir().mkpath(path(U("MST")));
    }
    void TearDown() override {
        UnloadAllForms();
        QCoreApplication::processEvents();
        SelectFixture::TearDown();
    }
    QString ini(const QString &key, const QString &section = U("取引宅地")) const { return ReadIni(section, key); }
    // A-1 at 東京 (鈴木, municipality 101), A-2 at 新宿 (佐藤, 102), B-1 of prefecture 14.
    QString makeCases() {
        makeTransactionDb();
        addCase(U("A"), 1, {{"事例番号", U("J1")}, {"最寄り駅", U("東京")}, {"評価員", U("鈴木")}},
                {{1, 2, 13}, {1, 3, 101}});
        addCase(U("A"), 2, {{"事例番号", U("J2")}, {"最寄り駅", U("新宿")}, {"評価員", U("佐藤")}},
                {{1, 2, 13}, {1, 3, 102}});
        addCase(U("B"), 1, {{"事例番号", U("K1")}, {"最寄り駅", U("横浜")}, {"評価員", U("田中")}},
                {{1, 2, 14}, {1, 3, 201}});
        closeDb();
        return caseTables().gszJireiDbPath;
    }
    void makeMasters() {
        Database db;
        Create_MasterDB(1, 40, path(U("MST/MST_002.MDB")), db);
        InsertRows(path(U("MST/MST_002.MDB")), U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"),
                   {{13.0, 13.0, U("東京都")}, {14.0, 14.0, U("神奈川県")}});
        Database cities;
        Create_MasterDB(5, 40, path(U("MST/MST_003_13.MDB")), cities);
        InsertRows(path(U("MST/MST_003_13.MDB")), U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"),
                   {{1.0, 101.0, U("千代田区")}, {2.0, 102.0, U("中央区")}});
        Database appraisers;
        Create_MasterDB(2, 0, path(U("MST/MST_004_13.MDB")), appraisers);
    }
    static QStringList items(const QListWidget *list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
};

TEST_F(KAN_JireiSearchTest, WithoutShowingTheSavedConditionsGoBackAndTheUnloadWritesThem) {
    WriteIni(U("取引宅地"), U("最寄り駅名"), QString(), U("東京,新宿"));
    WriteIni(U("取引宅地"), U("取引価格"), QString(), U(",300000"));
    transactionCardSession().cardState = 1;
    {
        KAN_JireiSearch screen;
        EXPECT_TRUE(screen.Disp(nullptr, U("取引宅地"), path(U("none.MDB")), false));
        EXPECT_FALSE(screen.isVisible());
        EXPECT_EQ(screen.SeachMode(), 1);
        EXPECT_EQ(screen.SpdIndex(), 0);
        const GridModel &g = screen.vaSpread2(screen.SpdIndex());
        EXPECT_EQ(g.GetText(2, 40), U("東京"));
        EXPECT_EQ(g.GetText(3, 40), U("新宿"));
        EXPECT_EQ(g.GetText(4, 18), U("300000"));
        EXPECT_EQ(g.GetText(2, 1), U("13")); // no saved prefecture: the work file's
        EXPECT_EQ(transactionCardSession().cardState, 0);
    }
    // The default prefecture is written back with the rest.
    EXPECT_EQ(ini(U("県ｺｰﾄﾞ")), U("13"));
    EXPECT_EQ(ini(U("最寄り駅名")), U("東京,新宿"));
}

TEST_F(KAN_JireiSearchTest, EachCommandEndsTheScreenAndCloseStillSaves) {
    struct Case {
        const char *name;
        int clicked; // 0 閉じる, 1 全呼出, 2 採用呼出, 3 抽出開始 (the button), 4 the window's close box
        bool result;
        int mode;
    };
    const Case cases[] = {
        {"閉じる", 0, false, 1},  {"全呼出", 1, true, 0},     {"採用呼出", 2, true, 2},
        {"抽出開始", 3, true, 1}, {"close box", 4, false, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString typed = QString::fromUtf8(c.name);
        auto *screen = new KAN_JireiSearch;
        whenShown<KAN_JireiSearch>([&](KAN_JireiSearch *s) {
            s->vaSpread2(0).SetText(2, 5, typed);
            switch (c.clicked) {
            case 0:
                s->CmdClose->click();
                break;
            case 1:
                s->CmdAll->click();
                break;
            case 2:
                s->CmdAdopted->click();
                break;
            case 3:
                s->CmdOK->click();
                break;
            default:
                s->close();
            }
        });
        EXPECT_EQ(screen->Disp(nullptr, U("取引宅地"), path(U("none.MDB")), true), c.result);
        EXPECT_EQ(screen->SeachMode(), c.mode);
        EXPECT_EQ(screen->vaSpread2(0).GetText(2, 5), typed); // the caller reads the grid before the unload
        delete screen;
        EXPECT_EQ(ini(U("所在地")), typed);
    }
}

TEST_F(KAN_JireiSearchTest, KindsWithoutAGridShowNothing) {
    KAN_JireiSearch screen;
    EXPECT_FALSE(screen.Disp(nullptr, U("利回り事例"), QString(), true));
    EXPECT_FALSE(screen.isVisible());
    // The forest grid is offered, but keeps nothing.
    EXPECT_TRUE(screen.Disp(nullptr, U("取引林地"), QString(), false));
    EXPECT_EQ(screen.SpdIndex(), 1);
    EXPECT_EQ(screen.vaSpread2(1).GetText(1, 0), U("取引(林地)"));
}

TEST_F(KAN_JireiSearchTest, ClearCommandsAskAndRefillThePrefecture) {
    KAN_JireiSearch screen;
    screen.Disp(nullptr, U("取引宅地"), path(U("none.MDB")), false);
    GridModel &g = screen.vaSpread2(0);
    g.SetText(2, 1, QString());
    g.SetText(2, 7, U("公開"));
    g.SetText(2, 18, U("100"));
    g.SetText(6, 15, U("を含まない"));
    {
        MsgBoxResponder boxes;
        boxes.answer(vbNo, U("抽出条件をクリアしても良いですか？"));
        screen.DoToolCommand(U("ID_全条件クリア"));
        EXPECT_EQ(g.GetText(2, 18), U("100"));
    }
    {
        MsgBoxResponder boxes;
        g.SetActiveCell(2, 18);
        boxes.answer(vbYes, U("現在選択している行の、抽出条件をクリアしても良いですか？"));
        screen.DoToolCommand(U("ID_選択行クリア"));
        EXPECT_EQ(g.GetText(2, 18), QString());
        EXPECT_EQ(g.GetText(2, 7), U("公開"));
    }
    {
        MsgBoxResponder boxes;
        boxes.answer(vbYes, U("抽出条件をクリアしても良いですか？"));
        screen.DoToolCommand(U("ID_全条件クリア"));
    }
    EXPECT_EQ(g.GetText(2, 7), QString());  // combo cells too
    EXPECT_EQ(g.GetText(6, 15), QString()); // and the party selector
    EXPECT_EQ(g.GetText(2, 1), U("13"));
    EXPECT_EQ(g.GetText(3, 18), U("円/㎡以上")); // fixed texts stay
    screen.DoToolCommand(U("ID_なし"));          // an unknown tool does nothing
}

TEST_F(KAN_JireiSearchTest, EnterWalksTheValueCells) {
    KAN_JireiSearch screen;
    screen.Disp(nullptr, U("取引宅地"), path(U("none.MDB")), false);
    GridModel &g = screen.vaSpread2(0);
    struct Step {
        int col, row, toCol, toRow;
    };
    const Step steps[] = {
        {2, 1, 2, 2},   // the rest of the prefecture row is fixed
        {4, 18, 2, 19}, // past the unit words and the grey column 6
        {5, 15, 6, 15}, // the party selector
        {6, 16, 2, 18}, // the heading row 17 is passed over
        {5, 53, 2, 53}, // the last row: back to its first value column
        {1, 30, 2, 30}, // from the caption
    };
    for (const Step &s : steps) {
        g.SetActiveCell(s.col, s.row);
        screen.EnterKey();
        EXPECT_EQ(g.ActiveCol(), s.toCol) << s.col << "," << s.row;
        EXPECT_EQ(g.ActiveRow(), s.toRow) << s.col << "," << s.row;
    }
}

TEST_F(KAN_JireiSearchTest, PickListsOfThePrefectureMunicipalityAndAppraiserRows) {
    makeMasters();
    const QString file = makeCases();
    KAN_JireiSearch screen;
    screen.Disp(nullptr, U("取引宅地"), file, false);
    GridModel &g = screen.vaSpread2(0);
    QListWidget *list = screen.List1;
    // Opening lists the prefectures of the cases at the first cell.
    EXPECT_FALSE(list->isHidden());
    EXPECT_EQ(items(list), QStringList({U("東京都  \t\t   13"), U("神奈川県\t\t   14")}));
    screen.ListChosen(1);
    EXPECT_EQ(g.GetText(2, 1), U("14"));
    EXPECT_TRUE(list->isHidden());
    g.SetText(2, 1, U("13"));

    g.SetActiveCell(3, 2);
    EXPECT_EQ(items(list), QStringList({U("千代田区            \t\t  101"), U("中央区              \t\t  102")}));
    screen.ListChosen(1);
    EXPECT_EQ(g.GetText(3, 2), U("102"));
    // Row 3 is a code row too.
    g.SetActiveCell(2, 3);
    screen.ListChosen(0);
    EXPECT_EQ(g.GetText(2, 3), U("101"));
    // The same cell is not listed again, even after a visit to column 6; another cell resets that.
    g.SetActiveCell(6, 3);
    g.SetActiveCell(2, 3);
    EXPECT_TRUE(list->isHidden());
    g.SetActiveCell(3, 3);
    EXPECT_FALSE(list->isHidden());

    g.SetActiveCell(2, 4);
    EXPECT_EQ(items(list), QStringList({U("佐藤"), U("鈴木")}));
    screen.ListChosen(1);
    EXPECT_EQ(g.GetText(2, 4), U("鈴木"));
    // A row without a list leaves it hidden.
    g.SetActiveCell(2, 6);
    EXPECT_TRUE(list->isHidden());
}

// The data list as a card opens it: extraction mode, the screen opened at once.
using Caller = QuietCardCaller;

TEST_F(KAN_JireiSearchTest, FromTheDataListThroughTheScreenToTheSearch) {
    const QString file = makeCases();
    gtSettings().CaseListFilterMode = 1;
    Caller card;
    whenShown<KAN_JireiSearch>([](KAN_JireiSearch *s) {
        s->vaSpread2(0).SetText(2, 40, U("新宿"));
        s->CmdExtract->click();
    });
    {
        MsgBoxResponder none;
        auto *w = new KAN_JireiIchiran;
        w->Prepare(&card, U("取引宅地"), file, QString(), true);
        const GridModel &list = w->state().list();
        ASSERT_EQ(list.MaxRows(), 1);
        EXPECT_EQ(list.GetText(2, 1), U("A"));
        EXPECT_EQ(list.GetText(3, 1), U("2"));
        delete w;
    }
    EXPECT_EQ(ini(U("最寄り駅名")), U("新宿"));
}

} // namespace
} // namespace doza::test


namespace doza::test {
namespace {

// The choice "を含む"/"を含まない" of the party rows stands in the narrow last column: it shows whole, and the
// value columns stay inside the grid beside the pick list.
TEST_F(KAN_JireiSearchTest, ThePartyRowChoiceShowsWhole) {
    KAN_JireiSearch screen;
    whenShown<KAN_JireiSearch>([](KAN_JireiSearch *s) {
        QApplication::processEvents();
        SpreadWidget *view = s->spread(0);
        const QFontMetrics fm(view->font());
        const int need = fm.horizontalAdvance(U("を含まない")) + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        EXPECT_GE(view->columnWidth(5), need);
        int right = 0;
        for (int c = 0; c < 6; ++c)
            right += view->columnWidth(c);
        EXPECT_LE(right, view->viewport()->width());
        s->CmdClose->click();
    });
    EXPECT_FALSE(screen.Disp(nullptr, U("取引宅地"), path(U("none.MDB")), true));
}

} // namespace
} // namespace doza::test

namespace doza::test {
namespace {

// A key to the control of the screen that has the focus.
void pressKey(QWidget *screen, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString &text = QString()) {
    QWidget *to = screen->focusWidget();
    ASSERT_NE(to, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(to, &press);
}

// 事例区分 picked from its list with Return: the list closes and the grid takes the keys again, so Down goes to
// the next rows and the area typed there is kept.
TEST_F(KAN_JireiSearchTest, AfterAPickFromTheCaseClassListTheGridTakesTheKeys) {
    KAN_JireiSearch screen;
    whenShown<KAN_JireiSearch>([](KAN_JireiSearch *s) {
        SpreadWidget *view = s->spread(0);
        GridModel &g = s->vaSpread2(0);
        QApplication::setActiveWindow(s);
        view->setFocus();
        g.SetActiveCell(2, 7);
        QApplication::processEvents();
        pressKey(s, Qt::Key_Down, Qt::AltModifier);
        auto *cb = qobject_cast<QComboBox *>(view->activeEditor());
        ASSERT_NE(cb, nullptr);
        ASSERT_TRUE(cb->view()->isVisible());
        cb->view()->setCurrentIndex(cb->model()->index(1, 0));
        QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(cb->view(), &ret);
        EXPECT_EQ(g.GetText(2, 7), U("非公開"));
        EXPECT_EQ(view->activeEditor(), nullptr);
        EXPECT_EQ(s->focusWidget(), view);
        for (int i = 0; i < 5; ++i)
            pressKey(s, Qt::Key_Down);
        EXPECT_EQ(g.ActiveRow(), 12);
        EXPECT_EQ(g.GetText(2, 7), U("非公開"));
        for (QChar c : U("100"))
            pressKey(s, Qt::Key_0 + (c.unicode() - u'0'), Qt::NoModifier, QString(c));
        pressKey(s, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(g.GetText(2, 12).toDouble(), 100.0);
        s->CmdClose->click();
    });
    screen.Disp(nullptr, U("取引宅地"), path(U("none.MDB")), true);
}

} // namespace
} // namespace doza::test
