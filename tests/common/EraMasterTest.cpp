#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"
#include "support/ToldOnceCheck.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// A row of the kind-5 municipality master; a null pointer leaves the text field Null.
struct Town {
    double code;
    const char *name;
    const char *print;
    const char *standard;
    const char *benchmark;
};

class EraMasterTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszCaseMasterPath = path("MASTER");
        QDir().mkpath(path("MASTER"));
    }
    // A kind-1 master (行番号, コード, 内容) with the given rows.
    void makeCodeMaster(const QString &file, const std::vector<std::pair<double, QString>> &rows, int len = 4) {
        const QString p = path("MASTER/" + file);
        Database db;
        Create_MasterDB(1, len, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        double row = 0;
        for (const auto &[code, name] : rows)
            db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"), {++row, code, name});
        DB_Close(db);
    }
    void makeTownMaster(const QString &file, const std::vector<Town> &towns) {
        const QString p = path("MASTER/" + file);
        Database db;
        Create_MasterDB(5, 20, p, db);
        ASSERT_TRUE(DB_Open(db, p));
        auto text = [](const char *s) { return s ? QVariant(U(s)) : QVariant(QMetaType(QMetaType::QString)); };
        double row = 0;
        for (const Town &t : towns)
            db.Execute(U("INSERT INTO マスタ (行番号, コード, 内容, 印刷内容, 標準地番号, 基準地番号) "
                         "VALUES (?, ?, ?, ?, ?, ?)"),
                       {++row, t.code, text(t.name), text(t.print), text(t.standard), text(t.benchmark)});
        DB_Close(db);
    }
    void makeOsakaTowns() {
        makeTownMaster("MST_003_27.MDB", {{102, "大阪市都島区", "都島区", "都島", "大阪都島"},
                                          {12, "岸和田市", nullptr, nullptr, "岸和田"}});
    }
};

TEST_F(EraMasterTest, NamesGiveTheirCodes) {
    makeCodeMaster("MST_001.MDB", {{1867, U("明治")}, {1988, U("平成")}, {2018, U("令和")}});
    struct Case {
        const char *name;
        long code;
    } cases[] = {
        {"平成", 1988}, {"令和", 2018}, {"明治", 1867}, {"昭和", 0}, // no such row
        {"", 0},                                                     // the empty name reads nothing
        {"平'成", 0},                                                // a quote is data, not SQL
        {"平成 ", 0},                                                // compared exactly
    };
    for (const Case &c : cases)
        EXPECT_EQ(Mst001_CodeByName(U(c.name)), c.code) << c.name;
}

TEST_F(EraMasterTest, EraListRunsInCodeOrderWithoutCodeZero) {
    EXPECT_TRUE(Mst001_EraList().empty());
    makeCodeMaster(U("MST_001.MDB"), {{2018, U("令和")}, {0, U("不明")}, {1925, U("昭和")}, {1988, U("平成")}});
    const std::vector<std::pair<QString, long>> expected{{U("昭和"), 1925}, {U("平成"), 1988}, {U("令和"), 2018}};
    EXPECT_EQ(Mst001_EraList(), expected);
}

// The era list is read on every edit of an era input: a damaged master is told once while it keeps failing, and
// lists no era; once it reads again, a new failure is told again.
TEST_F(EraMasterTest, ADamagedEraMasterIsToldOnceAndListsNoEra) {
    const auto damage = [this] {
        QFile::remove(path("MASTER/MST_001.MDB"));
        QFile damaged(path("MASTER/MST_001.MDB"));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(4096, '\x5a'));
    };
    damage();
    test::ExpectToldOnce([] { return Mst001_EraList().empty(); }, U("MST_001.MDB"));
    ASSERT_TRUE(QFile::remove(path("MASTER/MST_001.MDB")));
    makeCodeMaster(U("MST_001.MDB"), {{2018, U("令和")}});
    EXPECT_EQ(Mst001_EraList().size(), 1u);
    damage();
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("MST_001.MDB"));
    EXPECT_TRUE(Mst001_EraList().empty());
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(EraMasterTest, AMissingMasterGivesZero) {
    EXPECT_EQ(Mst001_CodeByName(U("平成")), 0);
    folders().gszCaseMasterPath = path("NOWHERE");
    EXPECT_EQ(Mst001_CodeByName(U("平成")), 0);
}

// A master that is there but cannot be read is no "no such era": the caller gets the failure, so that it
// stores no era code 0. The told reader shows the error box and gives 0.
TEST_F(EraMasterTest, AnEraMasterThatCannotBeReadGoesToTheCaller) {
    QFile damaged(path("MASTER/MST_001.MDB"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, '\x5a'));
    damaged.close();
    EXPECT_THROW(Mst001_CodeByName(U("令和")), DbError);
    EXPECT_EQ(Mst001_CodeByName(QString()), 0); // the empty name reads nothing
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, U("MST_001.MDB"));
        EXPECT_EQ(Mst001_CodeTold(U("令和")), std::nullopt);
        EXPECT_TRUE(boxes.allAnswered());
    }

    // Held by another holder: the opener's box, then the failure to the caller.
    ASSERT_TRUE(QFile::remove(path("MASTER/MST_001.MDB")));
    makeCodeMaster("MST_001.MDB", {{2018, U("令和")}});
    Database holder = Database::OpenDatabase(path("MASTER/MST_001.MDB"), true);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("MST_001.MDB"));
    EXPECT_THROW(Mst001_CodeByName(U("令和")), DbError);
    EXPECT_TRUE(boxes.allAnswered());
    holder.Close();
    EXPECT_EQ(Mst001_CodeByName(U("令和")), 2018);
}

TEST_F(EraMasterTest, PrefectureNamesGiveTheirCodes) {
    // Stored in lower case: the readers find it under either spelling.
    makeCodeMaster("mst_002.mdb", {{1, U("北海道")}, {13, U("東京都")}, {27, U("大阪府")}, {99, U("O'Hare")}}, 10);
    struct Case {
        const char *name;
        double code;
    } cases[] = {{"東京都", 13}, {"大阪府", 27}, {"O'Hare", 99}, {"京都府", 0}, {"", 0}, {"' OR ''='", 0}};
    for (const Case &c : cases) {
        EXPECT_EQ(Mst002_Naiyou(U(c.name)), c.code) << c.name;
        EXPECT_EQ(Mst_CodeByContent(path("MASTER/MST_002.MDB"), U(c.name), U("内容")), c.code) << c.name;
    }
    EXPECT_EQ(Mst_CodeByContent(path("MASTER/none.MDB"), U("東京都")), 0);
}

TEST_F(EraMasterTest, CodeByContentTurnsAFailureIntoZero) {
    // A file without the table マスタ: the query fails and the file is left closed.
    const QString p = path("MASTER/other.MDB");
    Database db;
    Create_CodeDB(1, 0, p, db);
    EXPECT_EQ(Mst_CodeByContent(p, U("東京都")), 0);
    ASSERT_TRUE(DB_Open(db, p));
    DB_Close(db);
    folders().gszCaseMasterPath = path("NOWHERE");
    EXPECT_EQ(Mst002_Naiyou(U("東京都")), 0);
}

TEST_F(EraMasterTest, PrefectureCodesGiveTheirNames) {
    makeCodeMaster("MST_002.MDB", {{13, U("東京都")}, {27, U("大阪府")}, {0, U("")}}, 10);
    EXPECT_EQ(Ken_NameByCode(13), U("東京都"));
    EXPECT_EQ(Ken_NameByCode(27), U("大阪府"));
    EXPECT_EQ(Ken_NameByCode(26), QString());
    EXPECT_EQ(Ken_NameByCode(0), QString());
}

TEST_F(EraMasterTest, AMissingPrefectureMasterIsReportedAndGivesTheEmptyText) {
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("mst_002.MDB"));
    EXPECT_EQ(Ken_NameByCode(13), QString());
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(EraMasterTest, ReadersTellAMissingCodeFromAMasterThatCannotBeOpened) {
    makeCodeMaster("MST_002.MDB", {{13, U("東京都")}}, 10);
    makeOsakaTowns();
    struct Case {
        const char *what;
        std::function<MstRead(QString &)> read;
        MstRead result;
        const char *text;
    } cases[] = {
        {"prefecture", [](QString &t) { return Mst002_Read(13, t); }, MstRead::Found, "東京都"},
        {"no such prefecture", [](QString &t) { return Mst002_Read(26, t); }, MstRead::Missing, ""},
        {"municipality", [](QString &t) { return Mst003_Read(27, 102, t); }, MstRead::Found, "都島区"},
        {"other field", [](QString &t) { return Mst003_Read(27, 102, t, U("内容")); }, MstRead::Found, "大阪市都島区"},
        {"no such municipality", [](QString &t) { return Mst003_Read(27, 999, t); }, MstRead::Missing, ""},
        {"no master", [](QString &t) { return Mst003_Read(28, 102, t); }, MstRead::Missing, ""},
    };
    for (const Case &c : cases) {
        QString text = U("前の値");
        EXPECT_EQ(c.read(text), c.result) << c.what;
        EXPECT_EQ(text, U(c.text)) << c.what;
    }

    // A master another holder keeps locked: the opener's box, then Refused.
    Database holder = Database::OpenDatabase(path("MASTER/MST_002.MDB"), true);
    MsgBoxResponder boxes;
    boxes.answer(vbOK, U("MST_002.MDB"));
    boxes.answer(vbOK, U("MST_002.MDB"));
    QString text = U("前の値");
    EXPECT_EQ(Mst002_Read(13, text), MstRead::Refused);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(Mst002_Text(13), QString()); // the plain reader keeps giving the empty text
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(EraMasterTest, MunicipalityTextsByField) {
    makeOsakaTowns();
    struct Case {
        double prefecture;
        double town;
        const char *field;
        const char *expected;
    } cases[] = {
        {27, 102, "", "都島区"},           // the empty field name reads 印刷内容
        {27, 102, "印刷内容", "都島区"},   //
        {27, 102, "内容", "大阪市都島区"}, //
        {27, 12, "", ""},                  // a Null reads as the empty text
        {27, 12, "内容", "岸和田市"},      //
        {27, 12, "コード", "12"},          // a number comes back as text
        {27, 5, "内容", ""},               // no such municipality
        {26, 102, "内容", ""},             // no master for that prefecture
        {0, 102, "内容", ""},              //
    };
    for (const Case &c : cases)
        EXPECT_EQ(Mst003_Text(c.prefecture, c.town, U(c.field)), U(c.expected)) << c.prefecture << " " << c.town;
}

TEST_F(EraMasterTest, PrefectureCodeIsWrittenWithTwoDigits) {
    makeTownMaster("MST_003_01.MDB", {{101, "札幌市中央区", "中央区", "", ""}});
    EXPECT_EQ(Mst003_Text(1, 101), U("中央区"));
    EXPECT_EQ(Mst003_Text(1, 101, U("内容")), U("札幌市中央区"));
}

TEST_F(EraMasterTest, AFieldTheMasterLacksGoesToTheCaller) {
    makeOsakaTowns();
    EXPECT_THROW(Mst003_Text(27, 102, U("郵便番号")), DbError);
    // The master was closed on the way out.
    Database db;
    ASSERT_TRUE(DB_Open(db, path("MASTER/MST_003_27.MDB")));
    DB_Close(db);
}

TEST_F(EraMasterTest, PointNumberPrefixes) {
    makeOsakaTowns();
    struct Case {
        double prefecture;
        double town;
        const char *kind;
        const char *expected;
    } cases[] = {
        {27, 102, "標準地", "都島"},   {27, 102, "基準地", "大阪都島"},
        {27, 102, " 標準地 ", "都島"}, {27, 12, "標準地", ""},         // Null
        {27, 12, "基準地", "岸和田"},  {27, 12.4, "基準地", "岸和田"}, // the code as a whole number
        {27, 7, "標準地", ""},                                         // no such municipality
        {26, 102, "標準地", ""},                                       // no master
    };
    for (const Case &c : cases)
        EXPECT_EQ(Mst003_PointNumber(c.prefecture, c.town, U(c.kind)), U(c.expected))
            << c.prefecture << " " << c.town << " " << c.kind;
}

TEST_F(EraMasterTest, PointNumberOfNoPointOpensNoMaster) {
    makeOsakaTowns();
    // Held open elsewhere: any attempt to open it would fail with a box or an error.
    Database held;
    ASSERT_TRUE(DB_Open(held, path("MASTER/MST_003_27.MDB")));
    EXPECT_EQ(Mst003_PointNumber(27, 102, U("公示地")), QString());
    EXPECT_EQ(Mst003_PointNumber(27, 102, U("  ")), QString());
    EXPECT_EQ(Mst003_PointNumber(0, 102, U("標準地")), QString());
    EXPECT_EQ(Mst003_PointNumber(27, 0, U("標準地")), QString());
    DB_Close(held);
}

} // namespace
