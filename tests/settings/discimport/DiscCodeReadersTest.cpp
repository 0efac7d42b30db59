#include <gtest/gtest.h>

#include <QFile>

#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "settings/discimport/DiscArchives.h"
#include "settings/discimport/DiscCodeReaders.h"
#include "platform/text/TextLiterals.h"
#include "support/TestEnv.h"
#include "support/ZipFixture.h"

using doza::U;

namespace doza {
namespace {

DiscReadResult read(int kind, const char *text, double pref = 13, const char *name = "東京都") {
    return ReadDiscCodes(kind, ToCp932(U(text)), pref, U(name));
}

TEST(DiscArchiveNames, FollowKindAndFormat) {
    EXPECT_EQ(DiscArchiveName(3, true), "SIKUCHOU.ZIP");
    EXPECT_EQ(DiscArchiveName(4, false), "Hyoukain.LZH");
    EXPECT_EQ(DiscArchiveName(5, true), "Bunkakai.ZIP");
    EXPECT_EQ(DiscArchiveName(6, true), "");
    EXPECT_EQ(DiscTextName("Hyoukain.LZH"), "Hyoukain.TXT");
    EXPECT_EQ(DiscMissingMessage(4), U("に評価員データが存在しません！"));
}

using DiscExtractTest = test::TestEnv;

// The unpack under the typed password, retried without one for a disc of clear entries: a failure says the
// message, the archive and the more telling of the two refusals; a retry that only wants a password does not
// hide damage the first one named.
TEST_F(DiscExtractTest, SaysTheArchiveAndTheMoreTellingReason) {
    const QByteArray text = ToCp932(U("13,101,x,y,千代田,区,基,標\r\n")).repeated(4);
    const QString archive = path("SIKUCHOU.ZIP");
    const QString failed = U("ﾌｧｲﾙの解凍に失敗しました。\n") + archive + U("\n");
    const struct {
        const char *what;
        QByteArray bytes;
        QString message; // empty: it unpacks
    } cases[] = {
        {"clear entries", test::ZipFixtureArchive(path("made.zip"), {{"SIKUCHOU.TXT", text}}), QString()},
        {"encrypted, its data damaged",
         test::ZipFixtureChanged(test::ZipFixtureArchive(path("made.zip"), {{"SIKUCHOU.TXT", text}}, "pw"), 0, 5),
         failed + U("書庫のパスワードが違うか、書庫のファイルのデータが壊れています（CRCが一致しません）。\nSIKUCHOU.TXT")},
        {"clear, its data damaged",
         test::ZipFixtureChanged(test::ZipFixtureArchive(path("made.zip"), {{"SIKUCHOU.TXT", text}}), 0, 5),
         failed + U("書庫のファイルのデータが壊れています（CRCが一致しません）。\nSIKUCHOU.TXT")},
        {"not an archive", "PK\x03\x04 no archive", failed + U("書庫ファイルが壊れているか、ZIP形式ではありません。")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("SIKUCHOU.ZIP", c.bytes);
        MsgBoxResponder boxes;
        if (!c.message.isEmpty())
            boxes.answer(vbOK);
        EXPECT_EQ(DiscExtract(archive, true, U(" pw ")), c.message.isEmpty());
        EXPECT_TRUE(boxes.allAnswered());
        if (c.message.isEmpty()) {
            EXPECT_TRUE(QFile::exists(DiscWorkFolder() + U("/SIKUCHOU.TXT")));
            continue;
        }
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].prompt, c.message);
        EXPECT_FALSE(QFile::exists(DiscWorkFolder() + U("/SIKUCHOU.TXT")));
    }
}

// Lines of fewer than eight items and code 0 leave no row; quotes go before the split; an empty second name
// part gives the first as 項目; the prefecture row closes the list.
TEST(DiscCodeReaders, MunicipalityLinesAsTheGridShowsThem) {
    const DiscReadResult r = read(3, "\"13\",\"101\",\"x\",\"y\",\"千代田\",\"区  \",\"千代田基\",\"千代田標\"\r\n"
                                     "13,102,x,y,中央,区,中央基\r\n"             // seven items
                                     "13,0,x,y,港,区,港基,港標\r\n"              // code 0
                                     "13,103,x,y,\"新宿,区\",,新宿基,新宿標\r\n" // the quoted comma splits
                                     "13,104,x,y,八丈町  ,,八丈基,八丈標\r\n"    // no second part
                                     "\r\n");
    ASSERT_EQ(r.outcome, DiscReadOutcome::Read);
    const CodeGridRows expected{
        {"101", U("区"), U("千代田区"), U("千代田標"), U("千代田基")},
        {"103", U("区"), U("新宿区"), U("新宿基"), ""},
        {"104", U("八丈町"), U("八丈町"), U("八丈標"), U("八丈基")},
        {"900", U("東京都"), "", U("東京"), U("東京")},
    };
    EXPECT_EQ(r.rows, expected);
}

TEST(DiscCodeReaders, ThePrefectureRowsShortName) {
    const struct {
        const char *first;
        double pref;
        const char *name, *shortName;
    } cases[] = {{"1", 1, "北海道", "北海道"}, {"01", 1, "北海道", "北海道"}, {"13", 13, "東京都", "東京"},
                 {"26", 26, "京都府", "京都"}, {"27", 27, "大阪府", "大阪"},  {"40", 40, "福岡県", "福岡"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        const QString line = U(c.first) + U(",5,x,y,a,b,c,d\r\n");
        const DiscReadResult r = ReadDiscCodes(3, ToCp932(line), c.pref, U(c.name));
        ASSERT_EQ(r.outcome, DiscReadOutcome::Read);
        EXPECT_EQ(r.rows.last(), (QStringList{"900", U(c.name), "", U(c.shortName), U(c.shortName)}));
    }
}

// Fourteen items make a record whatever the lines; items are cut to 50 characters; a record that runs past
// the end keeps the rows before it.
TEST(DiscCodeReaders, AppraiserRecordsByItemCount) {
    const QString longName = QString(60, QChar(u'あ'));
    const QString text = U("\"0012\",\"13\",\"3\",\"ヤマダ\",\"") + longName +
                         U("\",\"\",\"03-1\",\"03-2\",\"住所  \",\"自宅\",\"\",\"\",\"\",\"\"\r\n"
                           "15,13,4,スズキ,鈴木,,t,f,a,h,\r\n,,\r\n"
                           "16,13,4,サトウ,佐藤\r\n");
    const DiscReadResult r = ReadDiscCodes(4, ToCp932(text), 13, U("東京都"));
    ASSERT_EQ(r.outcome, DiscReadOutcome::Broken);
    EXPECT_FALSE(r.error.isEmpty());
    const CodeGridRows expected{
        {"0012", longName.left(50), "03-1", U("住所"), U("自宅"), U("ヤマダ"), "13", "3", "03-2"},
        {"15", U("鈴木"), "t", "a", "h", U("スズキ"), "13", "4", "f"},
    };
    EXPECT_EQ(r.rows, expected);
    // Whole records only: the same file without its last one reads clean.
    EXPECT_EQ(ReadDiscCodes(4, ToCp932(text.left(text.indexOf(U("16,13")))), 13, U("東京都")).outcome,
              DiscReadOutcome::Read);
}

TEST(DiscCodeReaders, SectionRecords) {
    DiscReadResult r = read(5, "13,\"01\",x,\"第1分科会  \"\r\n13,2,x,第2分科会\r\n");
    ASSERT_EQ(r.outcome, DiscReadOutcome::Read);
    EXPECT_EQ(r.rows, (CodeGridRows{{"1", U("第1分科会")}, {"2", U("第2分科会")}}));
    r = read(5, "13,1,x,a\r\n13,2\r\n");
    EXPECT_EQ(r.outcome, DiscReadOutcome::Broken);
    EXPECT_EQ(r.rows.size(), 1);
}

// The check reads the first item (the second for the appraisers) as a number, before any row is made.
TEST(DiscCodeReaders, EmptyFilesAndOtherPrefecturesGiveNoRows) {
    EXPECT_EQ(read(3, "").outcome, DiscReadOutcome::Empty);
    const struct {
        int kind;
        const char *text;
    } others[] = {{3, "14,101,x,y,a,b,c,d\r\n"}, {4, "13,14,1,k,n,,,,,,,,,\r\n"}, {5, "12,1,x,a\r\n"}};
    for (const auto &c : others) {
        SCOPED_TRACE(c.kind);
        const DiscReadResult r = read(c.kind, c.text);
        EXPECT_EQ(r.outcome, DiscReadOutcome::OtherPrefecture);
        EXPECT_TRUE(r.rows.isEmpty());
    }
    EXPECT_EQ(read(4, "99,13,1,k,n,,,,,,,,,\r\n").outcome, DiscReadOutcome::Read);
}

} // namespace
} // namespace doza
