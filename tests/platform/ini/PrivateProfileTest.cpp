#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "platform/ini/PrivateProfile.h"
#include "platform/text/Cp932.h"

using namespace doza;

namespace {

class PrivateProfile : public ::testing::Test {
protected:
    QString file(const QString &name = QStringLiteral("Test.ini")) const { return m_dir.filePath(name); }
    void put(const QByteArray &bytes, const QString &name = QStringLiteral("Test.ini")) const {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray contents(const QString &name = QStringLiteral("Test.ini")) const {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString get(const QString &section, const QString &key, qsizetype size = 1024) const {
        return GetPrivateProfileString(section, key, QStringLiteral("<none>"), size, file());
    }

    QTemporaryDir m_dir;
};

QString sjis(const char *utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

TEST_F(PrivateProfile, ReadsNamesWithoutRegardToAsciiCaseAndTrimsBlanks) {
    put(ToCp932(sjis("top=ignored\r\n"
                     "[Main]\r\n"
                     "  Path  =  C:\\Data  \r\n"
                     "Dq=\"  quoted  \"\r\n"
                     "Sq='single'\r\n"
                     "Mixed=\"open'\r\n"
                     "Empty=\r\n"
                     "ア=katakana\r\n"
                     "; Hidden=comment\r\n"
                     "[スキャナ設定]\r\n"
                     "ピクセルタイプ=3\r\n"
                     "[ＡＢＣ]\r\n"
                     "k=fullwidth\r\n")));
    struct Case {
        const char *section, *key, *expected;
    } cases[] = {
        {"main", "PATH", "C:\\Data"},   {"MAIN", "dq", "  quoted  "}, {"Main", "Sq", "single"},
        {"Main", "Mixed", "\"open'"},   {"Main", "Empty", ""},        {"Main", "ア", "katakana"},
        {"Main", "ヂ", "<none>"}, // "ア" with its trail byte (A) lower-cased
        {"Main", "; Hidden", "<none>"}, {"Main", "top", "<none>"},    {"スキャナ設定", "ピクセルタイプ", "3"},
        {"ＡＢＣ", "k", "fullwidth"},   {"ａｂｃ", "k", "<none>"}, // full-width letters match exactly
        {"Missing", "k", "<none>"},
        {" Main ", " Path ", "C:\\Data"}, // names asked with blanks match as the file's names do
    };
    for (const Case &c : cases)
        EXPECT_EQ(get(sjis(c.section), sjis(c.key)), sjis(c.expected)) << c.section << "/" << c.key;

    EXPECT_EQ(GetPrivateProfileString("Main", "none", "dflt  ", 1024, file()), "dflt");
    EXPECT_EQ(GetPrivateProfileString("Main", "Path", "", 1024, file("absent.ini")), "");

    // Several keys read at once give what each read alone gives, defaults and cut included.
    std::vector<ProfileValue> keys;
    QStringList alone;
    for (const Case &c : cases) {
        keys.push_back({sjis(c.section), sjis(c.key), QStringLiteral("<none>  ")});
        alone << get(sjis(c.section), sjis(c.key), 6);
    }
    EXPECT_EQ(GetPrivateProfileStrings(file(), keys, 6), alone);
    EXPECT_EQ(GetPrivateProfileStrings(file("absent.ini"), keys, 1024), QStringList(keys.size(), "<none>"));
}

TEST_F(PrivateProfile, ReadsAnyLineEndAndSurvivesBadBytesAndLongLines) {
    const QByteArray longValue(100000, 'x');
    put("[A]\nlf=1\n[B]\rcr=2\r[C]\r\nbad=\x81\xff\x82\r\nlong=" + longValue + "\r\nafter=ok");
    EXPECT_EQ(get("a", "lf"), "1");
    EXPECT_EQ(get("b", "cr"), "2");
    EXPECT_EQ(get("c", "after"), "ok");
    EXPECT_EQ(get("c", "long", 200000), QString::fromLatin1(longValue));
    EXPECT_FALSE(get("c", "bad").isEmpty());

    // A rewrite leaves the bytes that do not decode as they were and ends every line with CR LF.
    ASSERT_TRUE(WritePrivateProfileString("A", QString("lf"), QString("9"), file()));
    const QByteArray now = contents();
    EXPECT_TRUE(now.contains("bad=\x81\xff\x82\r\n"));
    EXPECT_TRUE(now.startsWith("[A]\r\nlf=9\r\n[B]\r\ncr=2\r\n"));
    EXPECT_TRUE(now.endsWith("after=ok\r\n"));
}

TEST_F(PrivateProfile, BufferIsCountedInCp932BytesAndNeverSplitsACharacter) {
    // "ab" then three double-byte characters: 8 bytes.
    WritePrivateProfileString("S", QString("k"), sjis("abあいう"), file());
    struct Case {
        qsizetype size;
        const char *expected;
    } cases[] = {{0, ""}, {1, ""}, {3, "ab"}, {4, "ab"}, {5, "abあ"}, {6, "abあ"}, {8, "abあい"}, {9, "abあいう"}};
    for (const Case &c : cases)
        EXPECT_EQ(GetPrivateProfileString("S", "k", "", c.size, file()), sjis(c.expected)) << c.size;

    WritePrivateProfileString("S", QString("long"), QString(1100, 'v'), file());
    EXPECT_EQ(GetPrivateProfileString("S", "long", "", 1024, file()), QString(1023, 'v'));
}

TEST_F(PrivateProfile, WritesKeepCommentsOrderAndSpelling) {
    put("; header comment\r\n[One]\r\nA=1\r\n; note\r\nB=2\r\n\r\n[Two]\r\nC=3\r\n");
    ASSERT_TRUE(WritePrivateProfileString("one", QString("b"), QString("20"), file()));
    ASSERT_TRUE(WritePrivateProfileString("ONE", QString("New"), QString("n"), file()));
    ASSERT_TRUE(WritePrivateProfileString("Three", QString("D"), QString("4"), file()));
    EXPECT_EQ(contents(), "; header comment\r\n[One]\r\nA=1\r\n; note\r\nB=20\r\nNew=n\r\n\r\n[Two]\r\nC=3\r\n"
                          "[Three]\r\nD=4\r\n");

    // No value deletes the key, no key deletes the section with its comments.
    ASSERT_TRUE(WritePrivateProfileString("One", QString("A"), std::nullopt, file()));
    ASSERT_TRUE(WritePrivateProfileString("two", std::nullopt, std::nullopt, file()));
    EXPECT_EQ(contents(), "; header comment\r\n[One]\r\n; note\r\nB=20\r\nNew=n\r\n\r\n[Three]\r\nD=4\r\n");
}

// Several values in one rewrite give the file that writing them one by one gives, a section made by an earlier
// value included.
TEST_F(PrivateProfile, SeveralValuesInOneRewriteAreWhatOneByOneWrites) {
    const QByteArray start = "; c\r\n[One]\r\nA=1\r\n\r\n[Two]\r\nC=3\r\n";
    const std::vector<ProfileValue> values = {
        {"one", "a", "10"}, {"Three", "D", "4"}, {"ONE", "New", "n"}, {"three", "E", "5"}, {"Three", "d", "40"}};
    put(start, "one.ini");
    for (const ProfileValue &v : values)
        ASSERT_TRUE(WritePrivateProfileString(v.section, v.key, v.value, file("one.ini")));
    put(start, "all.ini");
    ASSERT_TRUE(WritePrivateProfileStrings(file("all.ini"), values));
    EXPECT_EQ(contents("all.ini"), contents("one.ini"));
    ASSERT_TRUE(WritePrivateProfileStrings(file("new.ini"), {{"S", "K", "v"}}));
    EXPECT_EQ(contents("new.ini"), "[S]\r\nK=v\r\n");
    EXPECT_FALSE(WritePrivateProfileStrings(file("no/such/folder.ini"), {{"S", "K", "v"}}));
}

TEST_F(PrivateProfile, CreatesFilesButNotFoldersAndFindsFilesWithoutRegardToCase) {
    EXPECT_FALSE(WritePrivateProfileString("S", QString("k"), QString("v"), m_dir.filePath("nofolder/x.ini")));
    EXPECT_FALSE(QDir(m_dir.filePath("nofolder")).exists());

    ASSERT_TRUE(WritePrivateProfileString("S", QString("k"), sjis("値"), file("Vovov.ini")));
    EXPECT_EQ(contents("Vovov.ini"), ToCp932(sjis("[S]\r\nk=値\r\n")));
    EXPECT_EQ(GetPrivateProfileString("s", "K", "", 1024, file("VOVOV.INI")), sjis("値"));
    ASSERT_TRUE(WritePrivateProfileString("S", QString("k2"), QString("w"), file("vovov.ini")));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"Vovov.ini"});
    EXPECT_EQ(contents("Vovov.ini"), ToCp932(sjis("[S]\r\nk=値\r\nk2=w\r\n")));

    // Deleting from a missing file does not create it.
    EXPECT_TRUE(WritePrivateProfileString("S", std::nullopt, std::nullopt, file("none.ini")));
    EXPECT_FALSE(QFile::exists(file("none.ini")));
}

TEST_F(PrivateProfile, SectionsReadAndReplaceAsNulSeparatedLists) {
    put("[T]\r\n a = 1 \r\n;c\r\nflag\r\nq=\"x\"\r\n\r\n[U]\r\nz=9\r\n");
    const QChar nul(0);
    EXPECT_EQ(GetPrivateProfileSection("t", 32765, file()), QString("a=1%1flag%1q=\"x\"").arg(nul));
    EXPECT_EQ(GetPrivateProfileSection("none", 32765, file()), "");
    // Cut to size - 2 bytes when the list does not fit.
    EXPECT_EQ(GetPrivateProfileSection("t", 7, file()), QString("a=1%1f").arg(nul));

    ASSERT_TRUE(WritePrivateProfileSection("T", QString("b=2%1c=3").arg(nul), file()));
    EXPECT_EQ(contents(), "[T]\r\nb=2\r\nc=3\r\n\r\n[U]\r\nz=9\r\n");
    ASSERT_TRUE(WritePrivateProfileSection("V", QString("x=1%1%1ignored").arg(nul), file()));
    EXPECT_TRUE(contents().endsWith("[U]\r\nz=9\r\n[V]\r\nx=1\r\n"));
    EXPECT_EQ(GetPrivateProfileSection("T", 32765, file()), QString("b=2%1c=3").arg(nul));
}

TEST_F(PrivateProfile, ParsedFilesAreReusedOnlyWhileUnchanged) {
    // Parsed files are kept only once they are a couple of seconds old.
    put("[S]\r\nk=old\r\n");
    const QDateTime mtime = QDateTime::currentDateTime().addSecs(-3600);
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(mtime, QFileDevice::FileModificationTime));
    }
    QThread::msleep(2100);
    EXPECT_EQ(get("S", "k"), "old");
    EXPECT_EQ(get("S", "k"), "old");

    // Rewritten in place with the same size and the same modification time.
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(7);
        f.write("new");
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(mtime, QFileDevice::FileModificationTime);
    }
    EXPECT_EQ(get("S", "k"), "new");
    ASSERT_TRUE(WritePrivateProfileString("S", QString("k"), QString("mid"), file()));
    EXPECT_EQ(get("S", "k"), "mid");
}
