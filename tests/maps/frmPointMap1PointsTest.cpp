// The user's own points from the search window: added, changed and deleted through the point-map window,
// kept in the work file's point folder and read back by the next search.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "grid/GridModel.h"
#include "maps/FakeMapPage.h"
#include "maps/PointMapDb.h"
#include "maps/ui/FrmPointMap_Z.h"
#include "maps/ui/frmPointMap1.h"
#include "platform/db/Database.h"
#include "platform/db/ForeignMdb.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/registry/SettingsStore.h"
#include "support/TestEnv.h"
#include "support/WhenShown.h"
#include "platform/text/TextLiterals.h"

using namespace doza;
using doza::test::whenShown;

namespace {

// The point page: a placed point in its hidden inputs.
struct PlacedPointBrowser : PointMapBrowser {
    QWidget page;
    test::FakeMapPage link_;
    QWidget *widget() override { return &page; }
    MapPageLink *link() override { return &link_; }
    void navigate(const QString &) override {}
    QString bodyText() override { return QStringLiteral("page"); }
};

class frmPointMap1PointsTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        writeFile(U("Vovov.ini"), "[WebServers]\r\nMapServer=http://127.0.0.1:9/\r\n");
        folders().gszDataPath = path(U("data"));
        workFile().glFileNo = 1;
        QDir().mkpath(path(U("data/0001")));
        SaveSetting(U("Vestrel"), U("VaRizadIdu"), U("AppPath"), path(U("pm")));
        SetMapPacer({[](int) {}, [] {}});
        SetPointMapBrowserFactory([] {
            auto b = std::make_unique<PlacedPointBrowser>();
            b->link_.fields.insert(U("hdnLat"), U("33.8871"));
            b->link_.fields.insert(U("hdnLon"), U("130.8831"));
            return b;
        });
    }
    void TearDown() override {
        SetPointMapBrowserFactory({});
        SetMapPacer({});
        TestEnv::TearDown();
    }
    // One web station; routes and pages recorded instead of asked.
    void fakeServices(frmPointMap1 &w) {
        w.run().services.serverReady = [] { return true; };
        w.run().services.routeDistance = [](const QString &, double &s, double &r) {
            s = 300;
            r = 450;
            return true;
        };
        w.run().services.searchNear = [](int, const QString &, QList<NearPoint> &points) {
            NearPoint a;
            a.name = U("小倉");
            a.line = U("鹿児島本線");
            a.latitude = 33.887;
            a.longitude = 130.882;
            a.straight = 320;
            a.road = 480;
            points = {a};
            return true;
        };
        w.run().view.navigate = [this](const QString &page) { pages << page; };
        w.run().view.pageScale = [] { return QString(); };
    }
    // The point-map window's next display: names typed, then 確定 (or キャンセル).
    static void answerPointWindow(const char *line, const char *name, const char *name2, bool confirm = true) {
        whenShown<FrmPointMap_Z>([=](FrmPointMap_Z *z) {
            z->ImText1[0]->setText(U(line));
            z->ImText1[1]->setText(U(name));
            z->ImText1[2]->setText(U(name2));
            z->CsCmd[confirm ? 0 : 1]->click();
        });
    }
    std::vector<PointMapRecord> stored() const {
        return ReadPointsInBox(PointMapDbPath(path(U("pm")), U("駅")), 0, 90, 0, 180, false, 0, 0);
    }
    QStringList names(const GridModel &g) const {
        QStringList out;
        for (int r = 1; r <= g.MaxRows(); ++r)
            out << g.GetText(PointCol::Name, r) + U("/") + g.GetText(PointCol::Name2, r) + U("/") +
                       g.GetText(PointCol::Mark, r);
        return out;
    }
    QStringList pages;
};

TEST_F(frmPointMap1PointsTest, AddChangeAndDeleteThroughThePointWindow) {
    frmPointMap1 w;
    fakeServices(w);
    whenShown<frmPointMap1>([this](frmPointMap1 *f) {
        QApplication::processEvents(); // the first activation searches
        GridModel &g = f->grid();
        ASSERT_EQ(names(g), QStringList{U("小倉//")});
        EXPECT_TRUE(f->tool(U("ID_ポイント追加"))->isEnabled());
        EXPECT_TRUE(f->tool(U("ID_ポイント削除"))->isEnabled());

        // A new point, not a copy of the active web row: stored as F_CODE 1, measured and chosen.
        MsgBoxResponder box;
        box.answer(vbNo, U("現在のポイントを複写して追加しますか？"));
        answerPointWindow("鹿児島本線", "小倉", "北口");
        f->tool(U("ID_ポイント追加"))->trigger();
        EXPECT_TRUE(box.allAnswered());
        ASSERT_EQ(stored().size(), 1u);
        EXPECT_EQ(stored()[0].code, 1);
        EXPECT_EQ(stored()[0].name2, U("北口"));
        EXPECT_EQ(stored()[0].lat, 33.8871);
        EXPECT_EQ(stored()[0].prefCode, 40);
        EXPECT_EQ(stored()[0].cityCode, 106);
        ASSERT_EQ(names(g), (QStringList{U("小倉//"), U("小倉/北口/★")}));
        EXPECT_EQ(g.GetText(PointCol::FCode, 2), U("1"));
        EXPECT_EQ(g.GetText(PointCol::Road, 2), U("450"));
        EXPECT_EQ(g.ActiveRow(), 2);
        EXPECT_EQ(g.BackColor(3, 2), 0xFFFF00);
        EXPECT_EQ(g.BackColor(3, 1), 0xFFFFFF);
        EXPECT_TRUE(pages.last().contains(U("routeMap.php"))) << pages.last().toStdString();

        // The same point again, copied from the active row: refused with the station message; nothing more kept.
        box.answer(vbYes, U("現在のポイントを複写して追加しますか？"));
        box.answer(vbCancel, U("同一の駅名は登録出来ません。\n駅名2に区分を入力してください。\n（例）北口／南口"));
        answerPointWindow("鹿児島本線", "小倉", "北口");
        f->tool(U("ID_ポイント追加"))->trigger();
        EXPECT_TRUE(box.allAnswered());
        EXPECT_EQ(stored().size(), 1u);
        EXPECT_EQ(g.MaxRows(), 2);

        // Cancelled in the point window: nothing stored, no row.
        box.answer(vbNo, U("複写"));
        answerPointWindow("鹿児島本線", "西小倉", "", false);
        f->tool(U("ID_ポイント追加"))->trigger();
        EXPECT_EQ(stored().size(), 1u);
        EXPECT_EQ(g.MaxRows(), 2);

        // 変更 of the stored row: the same record under its code, in place.
        answerPointWindow("鹿児島本線", "小倉", "南口");
        g.ClickButtonFromUser(PointCol::Change, 2);
        ASSERT_EQ(stored().size(), 1u);
        EXPECT_EQ(stored()[0].code, 1);
        EXPECT_EQ(stored()[0].name2, U("南口"));
        EXPECT_EQ(names(g), (QStringList{U("小倉//"), U("小倉/南口/★")}));

        // 変更 of the web row under its own names stores it in place as the next code.
        whenShown<FrmPointMap_Z>([](FrmPointMap_Z *z) {
            EXPECT_EQ(z->ShisetuName(), U("小倉"));
            EXPECT_EQ(z->KenCode(), 40);
            z->CsCmd[0]->click();
        });
        g.ClickButtonFromUser(PointCol::Change, 1);
        EXPECT_EQ(stored().size(), 2u);
        EXPECT_EQ(g.GetText(PointCol::FCode, 1), U("2"));
        EXPECT_EQ(names(g), (QStringList{U("小倉//★"), U("小倉/南口/★")}));

        // The next search reads the stored points back from the point-map folder.
        f->cmdCalc->click();
        EXPECT_EQ(g.MaxRows(), 2);
        EXPECT_EQ(names(g).filter(U("★")).size(), 2);
        const int south = names(g).indexOf(U("小倉/南口/★")) + 1;
        ASSERT_GT(south, 0);

        // Deleting: the question names the row; Cancel keeps it, OK removes row and record.
        g.SetActiveCell(PointCol::Name, south);
        box.answer(vbCancel, QString::number(south) + U("行目を削除しても良いですか？"));
        EXPECT_FALSE(f->DeleteActivePoint());
        EXPECT_EQ(stored().size(), 2u);
        box.answer(vbOK, U("行目を削除しても良いですか？"));
        f->tool(U("ID_ポイント削除"))->trigger();
        EXPECT_TRUE(box.allAnswered());
        ASSERT_EQ(stored().size(), 1u);
        EXPECT_EQ(stored()[0].name2, QString());
        EXPECT_EQ(names(g), QStringList{U("小倉//★")});
        f->CloseWithoutResult();
    });
    EXPECT_EQ(w.ShowSearch(U("駅"), 40, 106, U("浅野"), 33.886, 130.882, 0, 0), 0);
    EXPECT_TRUE(QFile::exists(path(U("pm/DATA/PM_001_DOZA.MDB"))));
    EXPECT_FALSE(QFile::exists(path(U("pm/DATA/PM_001.MDB"))));
}

TEST_F(frmPointMap1PointsTest, WebRowsAreNotDeletedAndTheLastDeletionLeavesTheStatusPage) {
    frmPointMap1 w;
    fakeServices(w);
    whenShown<frmPointMap1>([this](frmPointMap1 *f) {
        QApplication::processEvents();
        GridModel &g = f->grid();
        ASSERT_EQ(g.MaxRows(), 1);
        g.SetActiveCell(PointCol::Name, 1);
        MsgBoxResponder box;
        box.answer(vbOK, U("検索データは削除できません。"));
        EXPECT_FALSE(f->DeleteActivePoint());
        EXPECT_EQ(g.MaxRows(), 1);
        // A "★" row never stored (code 0) goes from the grid only.
        g.SetText(PointCol::Mark, 1, U("★"));
        box.answer(vbOK, U("1行目を削除しても良いですか？"));
        EXPECT_TRUE(f->DeleteActivePoint());
        EXPECT_TRUE(box.allAnswered());
        EXPECT_EQ(g.MaxRows(), 0);
        EXPECT_TRUE(pages.last().endsWith(U("~jirei/QvMap/white.php?msg="))) << pages.last().toStdString();
        EXPECT_FALSE(f->DeleteActivePoint()); // nothing left to delete, nothing asked
        f->CloseWithoutResult();
    });
    w.ShowSearch(U("駅"), 40, 106, U("浅野"), 33.886, 130.882, 0, 0);
}

// Points live in the point-map folder the window names: kept with no work file open, seen from every work file.
TEST_F(frmPointMap1PointsTest, APointKeptWithoutAWorkFileIsSeenFromTwoWorkFiles) {
    workFile().glFileNo = 0;
    {
        frmPointMap1 w;
        fakeServices(w);
        whenShown<frmPointMap1>([this](frmPointMap1 *f) {
            QApplication::processEvents();
            EXPECT_EQ(f->ImText1_1->text(), path(U("pm")));
            MsgBoxResponder box;
            box.answer(vbNo, U("現在のポイントを複写して追加しますか？"));
            answerPointWindow("鹿児島本線", "小倉", "北口");
            f->tool(U("ID_ポイント追加"))->trigger();
            EXPECT_TRUE(box.allAnswered());
            f->CloseWithoutResult();
        });
        w.ShowSearch(U("駅"), 40, 106, U("浅野"), 33.886, 130.882, 0, 0);
    }
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_FALSE(QDir(path(U("data/0000"))).exists());
    for (int file : {1, 2}) {
        SCOPED_TRACE(file);
        workFile().glFileNo = file;
        QDir().mkpath(path(U("data/000") + QString::number(file)));
        frmPointMap1 w;
        fakeServices(w);
        whenShown<frmPointMap1>([this](frmPointMap1 *f) {
            QApplication::processEvents();
            EXPECT_EQ(names(f->grid()).filter(U("北口/★")).size(), 1);
            f->CloseWithoutResult();
        });
        w.ShowSearch(U("駅"), 40, 106, U("浅野"), 33.886, 130.882, 0, 0);
    }
    EXPECT_EQ(stored().size(), 1u);
}

// The first opening with a work file carries its old points; the next opening shows them once all the same.
TEST_F(frmPointMap1PointsTest, WorkFolderPointsShowOnceAfterTheyAreCarried) {
    const QString old = path(U("data/0001/PointMap/DATA/PM_001.MDB"));
    QDir().mkpath(path(U("data/0001/PointMap/DATA")));
    ASSERT_TRUE(CreatePointDb(old));
    {
        Database db = Database::OpenDatabase(old);
        db.Execute(U("INSERT INTO マスタ (F_CODE, 行番号, 大分類, 小分類, 内容, 内容2, 緯度, 経度, 県コード, 市区町村コード) "
                     "VALUES (1, 0, '駅', '鹿児島本線', '小倉', '新幹線口', 33.8866, 130.8826, 40, 106)"));
        db.Close();
    }
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        frmPointMap1 w;
        fakeServices(w);
        whenShown<frmPointMap1>([this](frmPointMap1 *f) {
            QApplication::processEvents();
            EXPECT_EQ(names(f->grid()).filter(U("新幹線口/★")).size(), 1);
            f->CloseWithoutResult();
        });
        w.ShowSearch(U("駅"), 40, 106, U("浅野"), 33.886, 130.882, 0, 0);
        EXPECT_EQ(stored().size(), 1u);
    }
    EXPECT_TRUE(QFile::exists(old + U(".carried")));
}

// A point of the point-map program's own file shows marked as the user's, but is neither changed nor deleted.
TEST_F(frmPointMap1PointsTest, ThePointMapProgramsPointsShowAndAreNotChangedOrDeleted) {
    struct Theirs : ForeignMdbReader {
        bool ReadTable(const QString &, const QString &, std::vector<QVariantMap> &rows) override {
            rows = {{{U("F_CODE"), 5.0}, {U("行番号"), 1.0}, {U("大分類"), U("駅")}, {U("小分類"), U("日豊本線")},
                     {U("内容"), U("西小倉駅")}, {U("内容2"), QString()}, {U("所在"), U("室町")}, {U("緯度"), 33.8862},
                     {U("経度"), 130.8744}, {U("県コード"), 40.0}, {U("市区町村コード"), 106.0}}};
            return true;
        }
    };
    const auto previous = SetForeignMdbReader(std::make_shared<Theirs>());
    writeFile(U("pm/DATA/PM_001.MDB"), QByteArray("\0\1\0\0Standard Jet DB\0", 20));
    frmPointMap1 w;
    fakeServices(w);
    whenShown<frmPointMap1>([this](frmPointMap1 *f) {
        QApplication::processEvents();
        GridModel &g = f->grid();
        const int row = names(g).indexOf(U("西小倉//★")) + 1;
        ASSERT_GT(row, 0);
        EXPECT_EQ(g.GetText(PointCol::FCode, row), U("5"));
        EXPECT_EQ(g.GetText(PointCol::Line, row), U("日豊本"));
        MsgBoxResponder box;
        box.answer(vbOK, U("VaRizadIduのポイントは変更できません。"));
        g.ClickButtonFromUser(PointCol::Change, row);
        g.SetActiveCell(PointCol::Name, row);
        box.answer(vbOK, U("VaRizadIduのポイントは削除できません。"));
        EXPECT_FALSE(f->DeleteActivePoint());
        EXPECT_TRUE(box.allAnswered());
        EXPECT_GT(names(g).indexOf(U("西小倉//★")), -1);
        f->CloseWithoutResult();
    });
    w.ShowSearch(U("駅"), 40, 106, U("浅野"), 33.886, 130.882, 0, 0);
    SetForeignMdbReader(previous);
    EXPECT_TRUE(stored().empty());
}

} // namespace
