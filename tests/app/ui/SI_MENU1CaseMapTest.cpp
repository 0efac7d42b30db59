// The case-data service's map from the main menu: centred on the work file's municipality, found through its
// prefecture and municipality names.
#include <QAction>
#include <QUrl>
#include <gtest/gtest.h>

#include "../MenuFixture.h"
#include "app/ui/SI_MENU1.h"
#include "common/IniFiles.h"
#include "common/ShellOps.h"
#include "maps/MapServices.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/CaseServiceLogin.h"
#include "storage/MasterDbs.h"
#include "support/LoopbackHttp.h"

using namespace doza;

namespace {

// Keeps the map tool inside the test: the map service is a loopback server, the browser is a list
// of addresses, and the place names come from two small master databases.
class SI_MENU1CaseMapTest : public test::MenuScreenFixture {
protected:
    void SetUp() override {
        MenuScreenFixture::SetUp();
        folders().gszCaseMasterPath = path("MASTER");
        QDir().mkpath(path("MASTER"));
        WriteIni("WebServers", "MapServer", QString(), maps.base());
        WriteIni("WebServers", "CaselibServer", QString(), "https://caselib.test/");
        SetMapPacer({[](int) {}, [] {}});
        SetMapRequestTimeoutMs(300);
        SetUrlOpener([this](const QUrl &url) {
            browser.append(url.toString());
            return true;
        });
        ASSERT_TRUE(StoreCaselibLogin("u", "p"));
        Database db;
        Create_MasterDB(5, 20, path("MASTER/MST_002.MDB"), db);
        exec(path("MASTER/MST_002.MDB"), "INSERT INTO マスタ (行番号, コード, 内容) VALUES (1, 27, '大阪府')");
        Create_MasterDB(5, 20, path("MASTER/MST_003_27.MDB"), db);
        // The file name carries the prefecture code. 内容 and 印刷内容 differ, so the request shows
        // which column was used: a search ending in 大阪府堺市 takes the printed name, not サカイ.
        exec(path("MASTER/MST_003_27.MDB"),
             "INSERT INTO マスタ (行番号, コード, 内容, 印刷内容) VALUES (1, 201, 'サカイ', '堺市')");
        defaultInfo().gaSetteiPrefCode[0] = 27;
        makeTitle(27, 201);
    }
    // The URL opener captures this fixture, so it is taken out before the fixture goes away; the
    // pacer and the time limit are shared settings that later tests would otherwise inherit.
    void TearDown() override {
        SetUrlOpener({});
        SetMapPacer({});
        SetMapRequestTimeoutMs(20000);
        MenuScreenFixture::TearDown();
    }
    static void exec(const QString &file, const QString &sql) {
        // A failed ASSERT returns from this helper only; SetUp carries on with the failure
        // recorded.
        ASSERT_TRUE(WithOpenDatabase(file, [&](Database &db) { db.Execute(sql); }));
    }
    // The body is captured by value because the hook runs after this call has returned.
    void answer(const QByteArray &body) {
        maps.setHook([body](const test::LoopbackHttp::Request &) {
            return std::optional<test::LoopbackHttp::Answer>(test::LoopbackHttp::Answer{200, body});
        });
    }

    test::LoopbackHttp maps;
    QStringList browser;
};

TEST_F(SI_MENU1CaseMapTest, TheCaseLibraryToolCentresTheServiceMapOnTheMunicipality) {
    SI_MENU1 *menu = SI_MENU1::Disp();
    ASSERT_NE(menu, nullptr);
    QAction *tool = menu->tool(QStringLiteral("ID_Qv事例ライブラリ"));
    ASSERT_TRUE(tool->isEnabled());
    const QString page = "https://caselib.test/app_map_disp.php?Id=u&Password=p";
    const struct {
        QByteArray body;
        QString expected;
    } cases[] = {
        {"34.573,135.483", page + "&Lat=34.573&Lon=135.483"},
        // Not found: the service's own centre, not a point at 0, 0.
        {"not found", page + "&Lat=35.681382&Lon=139.766084"},
    };
    // The log and the list are emptied each round, so a count of 1 means one lookup per trigger.
    // The reply 34.573,135.483 reappears as Lat and Lon, while an unusable reply still opens a
    // page and raises no message.
    for (const auto &c : cases) {
        answer(c.body);
        maps.clearLog();
        browser.clear();
        MsgBoxResponder boxes;
        tool->trigger();
        ASSERT_EQ(maps.log().size(), 1) << c.body.constData();
        EXPECT_TRUE(maps.log()[0].target.endsWith("大阪府堺市")) << maps.log()[0].target.toStdString();
        EXPECT_EQ(browser, QStringList{c.expected});
        EXPECT_TRUE(boxes.calls().empty());
        EXPECT_TRUE(IsFormLoaded(QStringLiteral("SI_MENU1")));
    }
}

} // namespace
