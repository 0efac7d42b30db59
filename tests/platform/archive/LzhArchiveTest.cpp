#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include "common/ZipCommands.h"
#include "platform/archive/LzhArchive.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "support/LzhFixture.h"
#include "support/RefusedArchive.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

using test::LzhFixtureEntry;

class LzhArchiveTest : public test::TestEnv {
protected:
    QString archive() const { return path("disc/SIKUCHOU.LZH"); }
    void write(const QByteArray &bytes) const { writeFile("disc/SIKUCHOU.LZH", bytes); }
    QStringList outFiles() const {
        QStringList names;
        const QString root = path("out");
        for (const QFileInfo &fi : QDir(root).entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::Dirs))
            names << fi.fileName();
        return names;
    }
};

TEST_F(LzhArchiveTest, CrcIsTheFormatsCrc16) {
    EXPECT_EQ(test::LzhFixtureCrc16("123456789"), 0xBB3D); // the published check value
    const QByteArray data = ToCp932(U("13,101,\"千代田区\"\r\n"));
    EXPECT_EQ(LzhCrc16(data.constData(), data.size()), test::LzhFixtureCrc16(data));
    EXPECT_EQ(LzhCrc16("123456789", 9), 0xBB3D);
    // Sixteen bytes are taken at a time: every length around a multiple of sixteen, whole and in two pieces.
    QByteArray bytes;
    for (int i = 0; i < 70; ++i)
        bytes += char(i * 37 + 11);
    for (int n = 0; n <= bytes.size(); ++n) {
        const QByteArray part = bytes.left(n);
        const quint16 whole = LzhCrc16(part.constData(), n);
        EXPECT_EQ(whole, test::LzhFixtureCrc16(part)) << n;
        EXPECT_EQ(LzhCrc16(part.constData() + n / 3, n - n / 3, LzhCrc16(part.constData(), n / 3)), whole) << n;
    }
}

// Both header levels, CP932 names (also one whose second byte is "\"), a folder, and a file already in the
// target that is overwritten.
TEST_F(LzhArchiveTest, ExtractsEveryEntryWithItsCp932Name) {
    const QByteArray text = ToCp932(U("13,101,,,\"千代田\",\"区\",\"千代田\",\"千代田\"\r\n"));
    const QByteArray kanji = ToCp932(U("表示ソ.TXT"));
    ASSERT_EQ(kanji.at(1), '\\');
    write(
        test::LzhFixtureArchive({{"SIKUCHOU.TXT", text, 1}, {kanji, "x", 2}, {"b.txt", "", 2, ToCp932(U("データ"))}}));
    writeFile("out/SIKUCHOU.TXT", "old");
    QStringList written;
    const ZipResult r = ExtractLzhArchive(archive(), path("out"), &written);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(readFile("out/SIKUCHOU.TXT"), text);
    EXPECT_EQ(readFile(QStringLiteral("out/") + U("表示ソ.TXT")), "x");
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("out/") + U("データ/b.txt"))));
    EXPECT_EQ(written.size(), 3);
    EXPECT_EQ(outFiles().size(), 3); // no temporary file left
}

// Every failure keeps the target as it was: the good entry before the bad one is not written either.
TEST_F(LzhArchiveTest, ABrokenArchiveWritesNothing) {
    const LzhFixtureEntry good{"A.TXT", "good", 1};
    QByteArray badCrc = test::LzhFixtureArchive({good, {"B.TXT", "data", 2}});
    badCrc[badCrc.size() - 2] = 'X'; // the last data byte
    QByteArray shortData = test::LzhFixtureArchive({good, {"B.TXT", "data", 1}});
    shortData.chop(3);
    QByteArray cutHeader = test::LzhFixtureMember(good) + test::LzhFixtureMember({"B.TXT", "data", 1}).left(12);
    QByteArray cutLevel2 = test::LzhFixtureMember(good) + test::LzhFixtureMember({"B.TXT", "data", 2}).left(30);
    const struct {
        const char *what;
        QByteArray bytes;
        ZipErrorKind kind;
    } cases[] = {
        {"bad CRC", badCrc, ZipErrorKind::Damaged},
        {"short data", shortData, ZipErrorKind::Damaged},
        {"truncated level-1 header", cutHeader, ZipErrorKind::Damaged},
        {"truncated level-2 header", cutLevel2, ZipErrorKind::Damaged},
        {"not an archive", "PK\x03\x04 something else", ZipErrorKind::Damaged},
        {"empty file", "", ZipErrorKind::Damaged},
        {"climbs out", test::LzhFixtureArchive({good, {"../x", "evil", 1}}), ZipErrorKind::UnsafeName},
        {"climbs out by folder", test::LzhFixtureArchive({good, {"x", "evil", 2, ".."}}), ZipErrorKind::UnsafeName},
        {"absolute", test::LzhFixtureArchive({good, {"/tmp/x", "evil", 1}}), ZipErrorKind::UnsafeName},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        write(c.bytes);
        writeFile("out/A.TXT", "kept");
        const ZipResult r = ExtractLzhArchive(archive(), path("out"));
        EXPECT_EQ(r.kind, c.kind) << r.message.toStdString();
        EXPECT_EQ(readFile("out/A.TXT"), "kept");
        EXPECT_EQ(outFiles(), QStringList{"A.TXT"});
        EXPECT_FALSE(QFileInfo::exists(path("x")));
    }
    EXPECT_EQ(ExtractLzhArchive(path("disc/none.lzh"), path("out")).kind, ZipErrorKind::NotFound);
}

// An entry is held to the room left and, above 64 MiB, to 256 times its packed size, before any byte of it is
// written; the check reads the whole archive and writes nothing.
TEST_F(LzhArchiveTest, EntriesAreBoundedBeforeTheyAreWrittenAndChecksWriteNothing) {
    const LzhFixtureEntry good{"A.TXT", "good", 1};
    const struct {
        const char *what;
        QByteArray bytes;
        qint64 room;
        ZipErrorKind kind;
        const char *why;
    } cases[] = {
        {"5 bytes stating 1 GiB",
         test::LzhFixtureMember(good) + test::LzhFixtureMemberStating({"B.MDB", "tiny!"}, 1u << 30) + '\0', -1,
         ZipErrorKind::TooLarge, "書庫のファイルが展開すると1024MBになり"},
        {"more than the room", test::LzhFixtureArchive({good, {"B.MDB", "1234567890", 2}}), 12, ZipErrorKind::NoRoom,
         "ディスクの容量が不足しています。\n展開に1MB以上必要です。"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        write(c.bytes);
        writeFile("out/A.TXT", "kept");
        SetZipRoomForTests(c.room);
        const ZipResult r = ExtractLzhArchive(archive(), path("out"));
        SetZipRoomForTests(-1);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_TRUE(r.message.startsWith(U(c.why))) << r.message.toStdString();
        EXPECT_TRUE(r.message.endsWith(QStringLiteral("B.MDB"))) << r.message.toStdString();
        EXPECT_EQ(outFiles(), QStringList{"A.TXT"});
        EXPECT_EQ(readFile("out/A.TXT"), "kept");
    }

    QByteArray badCrc = test::LzhFixtureArchive({good, {"B.TXT", "data", 2}});
    badCrc[badCrc.size() - 2] = 'X';
    for (const QByteArray &bytes : {test::LzhFixtureArchive({good}), badCrc}) {
        QBuffer in;
        in.setData(bytes);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const ZipResult r = VerifyLzhArchive(in, QStringLiteral("SET.000"));
        if (bytes == badCrc)
            EXPECT_EQ(r.message, U("書庫のファイルのデータが壊れています（CRCが一致しません）。\nB.TXT"));
        else
            EXPECT_TRUE(r.ok()) << r.message.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path("out/B.TXT")));
}

QByteArray noise(int size, quint32 seed) {
    QByteArray b(size, 0);
    quint32 x = seed * 2654435761u + 1;
    for (char &c : b) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x);
    }
    return b;
}

// A set of several MiB unpacks in runs on several threads, and the result is the one reading the entries in
// order gives: every file whole, and of several failures the first in archive order reported (a header's as
// well as an entry's data), with nothing written.
TEST_F(LzhArchiveTest, LargeSetsUnpackAsIfReadInOrder) {
    std::vector<LzhFixtureEntry> entries;
    for (int i = 0; i < 40; ++i)
        entries.push_back({"F" + QByteArray::number(i) + ".BIN", noise(128 * 1024, quint32(i)), 1 + i % 2});
    write(test::LzhFixtureArchive(entries));
    QStringList written;
    const ZipResult r = ExtractLzhArchive(archive(), path("out"), &written);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(written.size(), 40);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(readFile(QStringLiteral("out/") + QString::fromLatin1(entries[size_t(i)].name)),
                  entries[size_t(i)].data)
            << i;
    EXPECT_EQ(outFiles().size(), 40);

    // The archive with the last data byte of the listed entries changed.
    const auto broken = [](std::vector<LzhFixtureEntry> list, std::initializer_list<int> bad) {
        QByteArray bytes;
        std::vector<qsizetype> ends;
        for (const LzhFixtureEntry &e : list) {
            bytes += test::LzhFixtureMember(e);
            ends.push_back(bytes.size());
        }
        for (int k : bad)
            bytes[ends[size_t(k)] - 1] = char(~bytes[ends[size_t(k)] - 1]);
        return bytes + '\0';
    };
    std::vector<LzhFixtureEntry> climbing = entries;
    climbing[35].name = "../x";
    std::vector<LzhFixtureEntry> climbingEarly = entries;
    climbingEarly[5].name = "../x";
    std::vector<LzhFixtureEntry> twice = entries;
    twice[3].name = twice[36].name = "DUP.BIN";
    const QString crc = U("書庫のファイルのデータが壊れています（CRCが一致しません）。\n");
    const test::RefusedArchive cases[] = {
        {"two broken entries", broken(entries, {30, 8}), ZipErrorKind::Damaged, crc + "F8.BIN"},
        {"a broken entry before a name that climbs out", broken(climbing, {8}), ZipErrorKind::Damaged, crc + "F8.BIN"},
        {"a name that climbs out before a broken entry", broken(climbingEarly, {30}), ZipErrorKind::UnsafeName,
         U("書庫に展開先のフォルダの外を指す名前があるため展開しません。\n../x")},
        // Either file would replace the other: the set is refused, not the later one kept.
        {"two entries of one name", broken(twice, {}), ZipErrorKind::UnsafeName,
         U("書庫に同じ名前のファイルが２つ以上あるため展開しません。\nDUP.BIN")},
        {"a broken entry before two of one name", broken(twice, {2}), ZipErrorKind::Damaged, crc + "F2.BIN"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(path("out")).removeRecursively();
        writeFile("out/A.TXT", "kept");
        write(c.bytes);
        const ZipResult x = ExtractLzhArchive(archive(), path("out"));
        EXPECT_EQ(x.kind, c.kind);
        EXPECT_EQ(x.message, c.message);
        EXPECT_EQ(outFiles(), QStringList{"A.TXT"});
        QBuffer in;
        in.setData(c.bytes);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(VerifyLzhArchive(in, QStringLiteral("SET.000")).message, c.message);
    }
}

// A method the reader does not unpack is named as such, not as damage; two spellings of one path are one name.
TEST_F(LzhArchiveTest, UnknownMethodsAndRepeatedNamesRefuseTheSet) {
    const LzhFixtureEntry good{"A.TXT", "good", 1};
    QByteArray lh9 = test::LzhFixtureMember({"B.TXT", "data", 1});
    lh9.replace(2, 5, "-lh9-");
    quint8 sum = 0; // the level-1 header's checksum of the bytes after its first two
    for (qsizetype i = 2; i < quint8(lh9[0]) + 2; ++i)
        sum = quint8(sum + quint8(lh9[i]));
    lh9[1] = char(sum);
    const test::RefusedArchive cases[] = {
        {"-lh9-", test::LzhFixtureMember(good) + lh9 + '\0', ZipErrorKind::Unsupported,
         U("書庫のファイルの圧縮方法（-lh9-）に対応していないため展開できません。\nB.TXT")},
        {"one path spelled twice", test::LzhFixtureArchive({good, {"x", "other", 2, "."}, {"./A.TXT", "dup", 1}}),
         ZipErrorKind::UnsafeName, U("書庫に同じ名前のファイルが２つ以上あるため展開しません。\nA.TXT")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        write(c.bytes);
        writeFile("out/A.TXT", "kept");
        const ZipResult r = ExtractLzhArchive(archive(), path("out"));
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(outFiles(), QStringList{"A.TXT"});
        EXPECT_EQ(readFile("out/A.TXT"), "kept");
    }
}

// Archives another packer wrote (tests/fixtures/lzh/make_fixtures.py, each checked with the lhasa tool): the three
// sliding-window methods with matches reaching far back and into the blanks before the start, and blocks whose
// tables hold one value (a block of one literal, a block whose matches all reach back one byte).
TEST_F(LzhArchiveTest, ReadsEveryWindowAndTheOneValueTables) {
    const struct {
        const char *archive, *entry, *sha256;
    } files[] = {
        {"methods.lzh", "lh5.txt", "a27b88e0939de10797de4c5be2b8aaf1adf45fe1ee445e0f8036e0514485074d"},
        {"methods.lzh", "lh6.txt", "00aadcdf6b252f62c1d83b4fcda745b37ad00d332d3af7ea57770853f5147eff"},
        {"methods.lzh", "lh7.txt", "c9c65a1a0274203953d3f9727357b92d266e130607c1445d99aa7a7740213f58"},
        {"one-value.lzh", "bees.bin", "9a5670771141349931d69d6eb982faa01def544dc17a161ef83b3277fb7c0c3c"},
        {"one-value.lzh", "runs.bin", "f2eb889620bb1c00f5799d261cfa20adb68b0488ed8aa0945df50a5631867432"},
        {"one-value.lzh", "text.txt", "47e56a0fb726eb3c4a1e256f8e2f91d6cc516140300e6e3735208802c76d2fb8"},
    };
    const QDir fixtures(QStringLiteral(DOZA_RESOURCES_DIR "/../tests/fixtures/lzh"));
    for (const char *name : {"methods.lzh", "one-value.lzh"}) {
        SCOPED_TRACE(name);
        const ZipResult r = ExtractLzhArchive(fixtures.absoluteFilePath(QString::fromLatin1(name)), path(name));
        EXPECT_TRUE(r.ok()) << r.message.toStdString();
    }
    for (const auto &f : files) {
        SCOPED_TRACE(f.entry);
        const QByteArray data = readFile(QString::fromLatin1(f.archive) + QLatin1Char('/') + QLatin1String(f.entry));
        EXPECT_EQ(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex(), QByteArray(f.sha256));
    }
}

TEST_F(LzhArchiveTest, LzhExtractTellsAFailureAndIsSilentWithoutAnArchive) {
    MsgBoxResponder answers;
    EXPECT_FALSE(Lzh_Extract(path("out"), path("disc/none.lzh")));
    write("garbage");
    answers.answer(vbOK, U("LZH形式ではありません"));
    EXPECT_FALSE(Lzh_Extract(path("out"), archive()));
    write(test::LzhFixtureArchive({{"A.TXT", "a", 1}}));
    EXPECT_TRUE(Lzh_Extract(path("out"), archive()));
    EXPECT_EQ(readFile("out/A.TXT"), "a");
    EXPECT_TRUE(answers.allAnswered());
}

} // namespace
} // namespace doza
