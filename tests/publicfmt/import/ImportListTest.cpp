// The reading side of the public-format import: source names and lists, the staged archive read into list rows
// with the evaluator names, and the inputs that give no rows.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <zip.h>

#include "platform/archive/ArchiveBounds.h"
#include "platform/archive/ZipArchive.h"
#include "platform/db/Database.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "publicfmt/PubImportFixture.h"
#include "publicfmt/import/ImportList.h"

namespace doza::test {
namespace pubimportlist {

class PubImportListTest : public PubImportFixture {};

TEST_F(PubImportListTest, SourceNamesMatchTheKindsPatternInUpperCase) {
    struct Case {
        int kind;
        const char *name;
        bool matches;
    } cases[] = {
        {kPubKindRental, "PCF_1.TXT", true},
        {kPubKindRental, "pcf.txt", true},
        {kPubKindRental, "PCF.CSV", false},
        {kPubKindDownload, "KOTEI.ptf", false},
        {kPubKindDownload, "13101_kotei_2026_3.PTF", true},
        {kPubKindDownload, "[1]KOTEI_2026.ptf", true}, // a bracket in a name is no pattern
        {kPubKindAttribute, "x_KOTEI_ZOKUSEI_2026.ptf", true},
        {kPubKindAttribute, "x_KOTEI_2026.ptf", false},
        {7, "PCF.TXT", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SourceNameMatches(U("/some/where/") + U(c.name), SourcePattern(c.kind)), c.matches) << c.name;
    EXPECT_EQ(ImportKindOf(kPubKindDownload), 1);
    EXPECT_EQ(ImportKindOf(kPubKindAttribute), 1);
    EXPECT_EQ(ImportKindOf(kPubKindRental), 5);
    EXPECT_EQ(ImportKindOf(-1), 0);
}

TEST_F(PubImportListTest, FolderModeWalksEverySubfolderAndFileModeTakesTheFile) {
    for (const char *f : {"in/a_PCF.TXT", "in/b.txt", "in/x/pcf2.txt", "in/x/y/z/deep_PCF.TXT", "in/x/y/other.csv"})
        writeFile(U(f), "1");
    QDir().mkpath(path("in/PCF_folder.TXT")); // a folder of a matching name is no source
    const QStringList found = BuildSourceList(path("in"), true, SourcePattern(kPubKindRental));
    QStringList names;
    for (const QString &f : found)
        names << QDir(path("in")).relativeFilePath(f);
    EXPECT_EQ(names, (QStringList{U("a_PCF.TXT"), U("x/pcf2.txt"), U("x/y/z/deep_PCF.TXT")}));

    EXPECT_EQ(BuildSourceList(path("in/b.txt"), false, SourcePattern(kPubKindRental)), QStringList{path("in/b.txt")});
    EXPECT_TRUE(BuildSourceList(path("in"), false, SourcePattern(kPubKindRental)).isEmpty());
    EXPECT_TRUE(BuildSourceList(path("in/b.txt"), true, SourcePattern(kPubKindRental)).isEmpty());
    EXPECT_TRUE(BuildSourceList(QString(), true, SourcePattern(kPubKindRental)).isEmpty());
}

TEST_F(PubImportListTest, ArchiveRowsCarryKeysNamesAndTheirLines) {
    evaluatorMaster(13, {{12, "鈴木一郎"}});
    evaluatorMaster(14, {{7, "佐藤花子"}});
    QByteArray text = t01Text({{"T13", 1, "13", "101", "12", "1000001", "収A", 5, "千代田", "1-1", "1"},
                               {"T14", 2, "14", "201", "7"},
                               {"T13", 3, "13", "102", "99"}, // not in the master
                               {"T14", 4, "14", "202", "0"}});
    // A line of another field count between the records: no row, and the rows keep their own lines.
    const int second = text.indexOf("\r\n") + 2;
    text.insert(second, "a,b,c\r\n");
    const QString a = archive("dl/13101KOTEI_2026.ptf", text);
    // Old files of the staging folder go first.
    writeFile("TMP/0_old.txt", "stale");

    const long opensBefore = Database::OpensForTests();
    std::vector<int> counts;
    const PubListing l = ReadPublicSource(QStringLiteral("T01"), a, [&](int n) { counts.push_back(n); });
    // Prefectures 13, 14, 13, 14: the master of each is opened at every change.
    EXPECT_EQ(Database::OpensForTests() - opensBefore, 4);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(l.stagedFilePath, path("TMP") + U("/KOTEI_2026.txt"));
    EXPECT_FALSE(QFile::exists(path("TMP/0_old.txt")));
    EXPECT_EQ(l.lines, 5);
    ASSERT_EQ(l.rows.size(), 4u);
    const PubListRow &r1 = l.rows[0];
    EXPECT_EQ(r1.key1, U("T13"));
    EXPECT_EQ(r1.key2, 1);
    EXPECT_EQ(r1.collect1, U("収A"));
    EXPECT_EQ(r1.collect2, 5);
    EXPECT_EQ(r1.postcode, U("1000001"));
    EXPECT_EQ(r1.location, U("千代田1-1"));
    EXPECT_EQ(r1.area, U("1"));
    EXPECT_EQ(r1.evaluatorNo, 12);
    EXPECT_EQ(r1.evaluatorName, U("鈴木一郎"));
    EXPECT_FALSE(r1.unregistered);
    EXPECT_EQ(r1.prefecture, 13);
    EXPECT_EQ(r1.city, 101);
    EXPECT_EQ(r1.recordNo, 1);
    EXPECT_EQ(l.rows[1].evaluatorName, U("佐藤花子"));
    EXPECT_EQ(l.rows[1].recordNo, 3);
    EXPECT_TRUE(l.rows[2].unregistered);
    EXPECT_TRUE(l.rows[2].evaluatorName.isEmpty());
    EXPECT_FALSE(l.rows[3].unregistered); // number 0: not looked up
    EXPECT_EQ(l.unregistered.count, 1);
    EXPECT_EQ(l.unregistered.entries, QStringList{U("99")});
    EXPECT_EQ(CityCodesOfList(l.rows), (QStringList{U("13101"), U("14201"), U("13102"), U("14202")}));
}

TEST_F(PubImportListTest, BadSourcesTellWhyAndListNothing) {
    const QByteArray good = t01Text({{"T", 1, "13", "101"}});
    // An archive made with the library directly: an entry name the program's writer refuses.
    const auto rawArchive = [&](const QString &relative, const char *name) {
        const QString a = path(relative);
        int error = 0;
        zip_t *za = zip_open(QFile::encodeName(a).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        EXPECT_NE(za, nullptr);
        EXPECT_GE(zip_file_add(za, name, zip_source_buffer(za, good.constData(), zip_uint64_t(good.size()), 0), 0), 0);
        EXPECT_EQ(zip_close(za), 0);
        return a;
    };
    const QString failed = U("復元に失敗しました。\n");
    struct Case {
        const char *what;
        std::function<QString()> make;
        const char *message; // after the failure and the archive, or the whole message
    } cases[] = {
        // The reason begins so whether the password fails at its check value or (one in 256) in the data.
        {"wrong password", [&] { return archive("a/1KOTEI_2026.ptf", good, U("other-password")); },
         "書庫のパスワードが違"},
        {"damaged",
         [&] {
             writeFile("a/2KOTEI_2026.ptf", QByteArray("PK\x03\x04 this is no archive at all"));
             return path("a/2KOTEI_2026.ptf");
         },
         "書庫ファイルが壊れているか、ZIP形式ではありません。"},
        {"a name outside the folder", [&] { return rawArchive("a/5KOTEI_2026.ptf", "../KOTEI_2026.txt"); },
         "書庫に展開先のフォルダの外を指す名前があるため展開しません。\n../KOTEI_2026.txt"},
        {"too much for its size", [&] { return archive("a/6KOTEI_2026.ptf", good + QByteArray(300000, ' ')); },
         "書庫を展開すると1MB以上になり、書庫の大きさに比べて大きすぎるため展開しません。"},
        {"only a zip inside",
         [&] { return archive("a/3KOTEI_2026.ptf", good, PubFmtArchivePassword(), U("inner.ZIP")); },
         "取引事例（宅地・見込地）のデータが存在しません！"},
        {"another layout",
         [&] {
             QByteArray lines;
             for (int i = 0; i < 3; ++i)
                 lines += QByteArray(120, ',') + "\r\n";
             return archive("a/4KOTEI_2026.ptf", lines);
         },
         "公的評価フォーマット（2027年度形式）の取引事例（宅地・見込地）のデータではないため、読み込めません。"},
    };
    SetArchiveTotalFloorForTests(1); // an archive may then unpack to 256 times its size
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString source = c.make();
        MsgBoxResponder box;
        box.answer(vbOK);
        const PubListing l = ReadPublicSource(QStringLiteral("T01"), source);
        EXPECT_TRUE(l.rows.empty());
        ASSERT_TRUE(box.allAnswered());
        const QString shown = box.calls().back().prompt;
        const bool restore = std::string(c.what) != "only a zip inside" && std::string(c.what) != "another layout";
        if (!restore) {
            EXPECT_EQ(shown, U(c.message));
            continue;
        }
        // The failure, the archive and the reason; nothing of the refused archive stays to be read.
        if (std::string(c.what) == "wrong password")
            EXPECT_TRUE(shown.startsWith(failed + source + U("\n") + U(c.message))) << shown.toStdString();
        else
            EXPECT_EQ(shown, failed + source + U("\n") + U(c.message));
        EXPECT_TRUE(QDir(path("TMP")).entryList(QDir::Files).isEmpty());
        EXPECT_EQ(box.calls().back().buttons & 0xF0, vbCritical);
    }
    SetArchiveTotalFloorForTests(0);
    // No source named, or none there: nothing happens.
    EXPECT_TRUE(ReadPublicSource(QStringLiteral("T01"), QString()).rows.empty());
    EXPECT_TRUE(ReadPublicSource(QStringLiteral("T01"), path("none.ptf")).rows.empty());
    MsgBoxResponder box;
    box.answer(vbOK, U("ファイルが存在しません。『参照』ﾎﾞﾀﾝを押して復元元を指定してください。"));
    EXPECT_FALSE(UnpackPublicArchive(path("none.ptf"), path("TMP")));
    box.answer(vbOK, U("『参照』ﾎﾞﾀﾝを押して復元元を指定してください。"));
    EXPECT_FALSE(UnpackPublicArchive(QString(), path("TMP")));
    // A staging folder that cannot be made is told, not passed over in silence.
    const QString a = archive("dl/KOTEI_2026.ptf", t01Text({{"A", 1, "13", "101", "12"}}));
    QFile blocker(path("plain"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    box.answer(vbOK, U("フォルダが作成できません。"));
    EXPECT_FALSE(UnpackPublicArchive(a, path("plain/TMP")));
    EXPECT_TRUE(box.allAnswered());
}

TEST_F(PubImportListTest, AMasterThatFailsAsksAgainAndCancelEndsTheReading) {
    evaluatorMaster(13, {{12, "鈴木一郎"}});
    {
        // A prefecture-14 master without its table.
        Database db = Database::CreateDatabase(path("MASTER/MST_004_14.MDB"));
        db.Close();
    }
    const QString a =
        archive("dl/xKOTEI_2026.ptf",
                t01Text({{"A", 1, "13", "101", "12"}, {"B", 2, "14", "101", "12"}, {"C", 3, "14", "101", "12"}}));
    MsgBoxResponder box;
    box.answer(vbOK, U("が発生しました。 継続しますか？"));
    box.answer(vbCancel, U("が発生しました。 継続しますか？"));
    const PubListing l = ReadPublicSource(QStringLiteral("T01"), a);
    EXPECT_TRUE(box.allAnswered());
    ASSERT_EQ(box.calls().size(), 2u);
    EXPECT_EQ(box.calls()[0].title, U("複写エラー"));
    EXPECT_EQ(l.rows.size(), 1u); // B and C are not listed
    EXPECT_FALSE(l.complete);
    // Read to its end, the same file is a whole listing.
    ASSERT_TRUE(QFile::remove(path("MASTER/MST_004_14.MDB")));
    evaluatorMaster(14, {{12, "鈴木一郎"}});
    const PubListing whole = ReadPublicSource(QStringLiteral("T01"), a);
    EXPECT_EQ(box.calls().size(), 2u);
    EXPECT_EQ(whole.rows.size(), 3u);
    EXPECT_TRUE(whole.complete);
}

TEST_F(PubImportListTest, AnUnpackingThatFailsAsksInTheUnpackingsOwnWords) {
    // The unpacking's prompt writes the number straight after "エラー番号", where the copy steps put a blank.
    const QString a = archive("dl/KOTEI_2026.ptf", t01Text({{"A", 1, "13", "101", "12"}}));
    SetZipRoomForTests(1);
    MsgBoxResponder box;
    box.answer(vbOK);
    box.answer(vbCancel);
    EXPECT_FALSE(UnpackPublicArchive(a, path("TMP")));
    SetZipRoomForTests(-1);
    ASSERT_TRUE(box.allAnswered());
    ASSERT_EQ(box.calls().size(), 2u);
    for (const MsgBoxCall &call : box.calls()) {
        EXPECT_EQ(call.prompt, U("エラー番号61が発生しました。 継続しますか？"));
        EXPECT_EQ(call.title, U("オープンエラー"));
        EXPECT_EQ(call.buttons, vbOKCancel | vbQuestion);
    }
}

TEST_F(PubImportListTest, UnregisteredNumbersListTenThenOthersAndCountEachOnce) {
    UnregisteredEvaluators u;
    for (int n : {1, 2, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 11})
        u.note(n);
    EXPECT_EQ(u.count, 12);
    EXPECT_EQ(u.entries.size(), 11);
    EXPECT_EQ(u.entries.last(), U("他"));
    EXPECT_EQ(u.entries.first(), U("1"));
    const QString text = u.message();
    EXPECT_TRUE(text.startsWith(U("登録されていない評価員番号があります。\n\n1\n2\n")));
    EXPECT_TRUE(
        text.contains(U("\n10\n他\n\n全12件\n\n鑑定評価システムメインメニューの\n県別マスタ－4.鑑定評価員画面にて\n")));
    EXPECT_TRUE(text.endsWith(U("詳細は、ＳＴＥＰ４の事例一覧画面にて「赤」で表示されます。")));
}

TEST_F(PubImportListTest, CityCodesSkipZerosAndRepeats) {
    std::vector<PubListRow> rows(5);
    const double codes[][2] = {{40, 133}, {1, 101}, {0, 101}, {40, 0}, {40, 133}};
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].prefecture = codes[i][0];
        rows[i].city = codes[i][1];
    }
    EXPECT_EQ(CityCodesOfList(rows), (QStringList{U("40133"), U("01101")}));
    EXPECT_EQ(DisplayOrderColumns(U("区域区分順")), (std::vector<int>{10, 13, 14, 8, 3, 4}));
    EXPECT_EQ(DisplayOrderColumns(U("読込順")), std::vector<int>{12});
    EXPECT_EQ(DisplayOrderNames().size(), 7);
}

} // namespace pubimportlist
} // namespace doza::test
