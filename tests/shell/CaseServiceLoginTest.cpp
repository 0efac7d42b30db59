#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "common/ShellOps.h"
#include "platform/net/SecretStore.h"
#include "shell/CaseServiceLogin.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class CaseServiceLogin : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        WriteIni("WebServers", "CaselibServer", QString(), "caselib.test");
        SetUrlOpener([this](const QUrl &url) {
            opened.append(url);
            return true;
        });
        SetCaselibLoginDialog({});
    }
    void TearDown() override {
        SetUrlOpener({});
        SetCaselibLoginDialog({});
        TestEnv::TearDown();
    }
    QString stored(const char *key) const { return ReadIni("CaselibLogin", key, AppPath() + "/QvSystem.ini"); }
    QList<QUrl> opened;
};

} // namespace

TEST_F(CaseServiceLogin, TheMapAddressCarriesTheLoginAndThePosition) {
    const QString page = "https://caselib.test/app_map_disp.php?Id=me&Password=pw";
    struct Case {
        QString lat, lon, address, tail;
    } cases[] = {
        {"35.1", "139.2", "", "&Lat=35.1&Lon=139.2"},
        {"35.1", "139.2", "東京都", "&Lat=35.1&Lon=139.2"},
        {"", "", "", "&Lat=35.681382&Lon=139.766084"},
        {"", "", "東京都千代田区", "&Address=%E6%9D%B1%E4%BA%AC%E9%83%BD%E5%8D%83%E4%BB%A3%E7%94%B0%E5%8C%BA"},
        {"35.1", "", "", "&Address="},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CaselibMapAddress("me", "pw", c.lat, c.lon, c.address), page + c.tail) << c.tail.toStdString();

    // A login cannot add or change query keys.
    const QUrl url(CaselibMapAddress("a&Lat=1", "p#w=x", "", "", ""));
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("Id", QUrl::FullyDecoded), "a&Lat=1");
    EXPECT_EQ(query.queryItemValue("Password", QUrl::FullyDecoded), "p#w=x");
    EXPECT_EQ(query.allQueryItemValues("Lat"), QStringList{"35.681382"});
}

TEST_F(CaseServiceLogin, AClearPasswordStillWorksAndIsProtectedWhenRegisteredAgain) {
    WriteIni("CaselibLogin", "LoginID", AppPath() + "/QvSystem.ini", "user1");
    WriteIni("CaselibLogin", "LoginPassword", AppPath() + "/QvSystem.ini", "old-clear");
    QString id, pw;
    ASSERT_TRUE(GetCaselibLogin(id, pw));
    EXPECT_EQ(id, "user1");
    EXPECT_EQ(pw, "old-clear");

    ASSERT_TRUE(StoreCaselibLogin("user1", "new-secret"));
    EXPECT_EQ(stored("LoginID"), "user1");
    EXPECT_TRUE(IsProtectedText(stored("LoginPassword")));
    EXPECT_FALSE(readFile("QvSystem.ini").contains("new-secret"));
    EXPECT_EQ(ReadCaselibLogin().password, "new-secret");

    OpenCaselibMap("", "", "35.5", "139.5", "");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(),
              "https://caselib.test/app_map_disp.php?Id=user1&Password=new-secret&Lat=35.5&Lon=139.5");
}

TEST_F(CaseServiceLogin, AnUnreadableStoredPasswordCountsAsEmpty) {
    ASSERT_TRUE(StoreCaselibLogin("user1", "secret"));
    QFile::remove(SecretKeyFile()); // as for another user
    EXPECT_EQ(ReadCaselibLogin().id, "user1");
    EXPECT_EQ(ReadCaselibLogin().password, "");
}

TEST_F(CaseServiceLogin, WithoutAStoredLoginTheDialogIsOfferedFirst) {
    int offered = 0;
    SetCaselibLoginDialog([&] {
        ++offered;
        return 2;
    });
    OpenCaselibMap("", "", "", "", "");
    EXPECT_EQ(offered, 1);
    EXPECT_TRUE(opened.isEmpty());

    SetCaselibLoginDialog([&] {
        ++offered;
        StoreCaselibLogin("new", "pw");
        return 1;
    });
    OpenCaselibMap("", "", "", "", "");
    EXPECT_EQ(offered, 2);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].toString().contains("Id=new&Password=pw&Lat=35.681382"));

    // A login given by the caller is used as it is.
    OpenCaselibMap("other", "x", "", "", "大阪");
    EXPECT_EQ(offered, 2);
    EXPECT_TRUE(opened.last().toString().endsWith("Id=other&Password=x&Address=大阪"));
}
