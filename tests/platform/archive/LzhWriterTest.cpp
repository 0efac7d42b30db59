/*
 * Packs generated files with the LZH writer and proves the result by reading it back, through the
 * project's own reader and, where it is installed, the `lha` tool. Fixed seeds make the inputs
 * repeat from run to run. Most cases stage files in `TMP`, hand their names to `CreateLzhArchive`,
 * then compare the extracted files or the raw header bytes with what was staged. Two cases change
 * the chunk size through a setting that outlives the call, so they put it back to 0 before their
 * first fatal assertion can leave the test.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QTimeZone>
#include <QtEndian>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <cstring>

#include "platform/archive/LzhArchive.h"
#include "platform/archive/LzhWriter.h"
#include "platform/text/Cp932.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

// Evenly spread bytes have nothing for the coder to shorten, so a file of them ends up stored.
QByteArray randomBytes(int size, quint32 seed) {
    QRandomGenerator gen(seed);
    QByteArray b(size, 0);
    for (char &c : b)
        c = char(gen.bounded(256));
    return b;
}

// Byte k drawn with chance 2^-(k+1): the rare literals get codes deeper than 16 bits before limiting.
QByteArray skewedBytes(int size, quint32 seed) {
    QRandomGenerator gen(seed);
    QByteArray b(size, 0);
    for (char &c : b) {
        int k = 0;
        // The cap keeps `k * 5` at 200 or less, so each `k` keeps its own byte value. In 307,200
        // bytes, `k` = 17, with chance 2^-18, turns up about once.
        while (k < 40 && gen.bounded(2) == 0)
            ++k;
        c = char(k * 5); // spread apart so that runs of one byte are not all matches
    }
    return b;
}

// Four letters at random: short matches all over the window, well over one block of symbols.
QByteArray fourLetters(int size, quint32 seed) {
    QRandomGenerator gen(seed);
    QByteArray b(size, 0);
    // `bounded(4)` gives 0 to 3, so the terminating null of the literal is never drawn.
    for (char &c : b)
        c = "ACGT"[gen.bounded(4)];
    return b;
}

// One file of a set: the name serves both for staging and for finding the extracted copy, and the
// data is what that copy must equal.
struct Input {
    QString name;
    QByteArray data;
};

// Covers the extremes of content (empty, one byte, noise, long runs, deep codes) and of names
// (two-byte characters, a backslash as second byte, a very long name) in one set.
std::vector<Input> inputs() {
    const QByteArray line = ToCp932(U("\"13101\",\"現況図１\",\"千代田区\",1,2.5\r\n"));
    QByteArray text;
    // The row number makes every second row differ, so the text is not one endless repeat.
    for (int i = 0; i < 300; ++i)
        text += line + QByteArray::number(i) + "\r\n";
    QByteArray repeats;
    while (repeats.size() < 200 * 1024)
        repeats += "0123456789abcdef";
    QByteArray runs(70000, 'x'); // runs far longer than the longest match
    // The last three bytes continue neither run, so the data does not end inside a match of zeros.
    runs += QByteArray(5000, '\0') + "end";
    return {
        {"empty.txt", ""},
        {"one.bin", "Z"},
        {U("GenkyoMap.txt"), text},
        {"random.jpg", randomBytes(64 * 1024, 7)},
        {"repeats.bmp", repeats},
        {"runs.bmp", runs},
        {"skewed.bin", skewedBytes(300 * 1024, 11)},
        {"acgt.txt", fourLetters(400 * 1024, 5)},
        {U("現況図１－２.jpg"), "picture"},
        {U("表示.txt"), "second byte of the first character is a backslash"},
        // A header of 256 bytes, whose low size byte would read as the end mark.
        {QString(218, QLatin1Char('n')) + ".txt", "pad"},
    };
}

// The archive is placed in the same folder as its sources, so a listing of that folder can include
// the archive itself and would show a temporary file left behind.
class LzhWriterTest : public test::TestEnv {
protected:
    QString staging() const { return path("TMP"); }
    QString archive() const { return path("TMP/SET.lzh"); }
    // Returns the names in the order given, which is the order the entries are packed in and the
    // order tests expect back.
    QStringList put(const std::vector<Input> &in) const {
        QStringList names;
        for (const Input &i : in) {
            writeFile(QStringLiteral("TMP/") + i.name, i.data);
            names << i.name;
        }
        return names;
    }
    // Hidden files are included so that a leftover with a leading dot is seen too. The order is
    // case sensitive: `SET.lzh` comes before `a.txt`.
    QStringList folderFiles(const QString &folder) const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

TEST_F(LzhWriterTest, RoundTripsThroughTheReader) {
    const std::vector<Input> in = inputs();
    std::vector<std::pair<int, int>> steps;
    const ZipResult r =
        CreateLzhArchive(archive(), staging(), put(in), [&](int done, int total) { steps.push_back({done, total}); });
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    // Progress is reported once per file, the empty one included; with these eleven inputs the
    // last step is (11, 11).
    ASSERT_EQ(steps.size(), in.size());
    EXPECT_EQ(steps.back(), std::make_pair(int(in.size()), int(in.size())));

    QStringList written;
    const ZipResult x = ExtractLzhArchive(archive(), path("out"), &written);
    ASSERT_TRUE(x.ok()) << x.message.toStdString();
    EXPECT_EQ(written.size(), int(in.size()));
    for (const Input &i : in) {
        SCOPED_TRACE(i.name.toStdString());
        EXPECT_EQ(readFile(QStringLiteral("out/") + i.name), i.data);
    }
    // Nothing but the archive was left beside the files.
    QStringList expected = put(in);
    // `put` is called again only for its names; it stages the same content and leaves the archive
    // alone.
    expected << "SET.lzh";
    expected.sort();
    EXPECT_EQ(folderFiles(staging()), expected);
}

TEST_F(LzhWriterTest, PacksWhatShrinksAndStoresWhatDoesNot) {
    const QByteArray random = randomBytes(64 * 1024, 3);
    QByteArray repeats;
    while (repeats.size() < 200 * 1024)
        repeats += "0123456789abcdef";
    put({{"random.jpg", random}, {"repeats.bmp", repeats}});
    // A time in UTC gives the same seconds on a machine in any time zone.
    const QDateTime stamp(QDate(2026, 4, 1), QTime(9, 30, 15), QTimeZone::utc());
    {
        // `setFileTime` needs an open file, and `ReadWrite` keeps the content where `WriteOnly`
        // would truncate it. The block closes the file before it is packed.
        QFile f(path("TMP/random.jpg"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    // One archive per file, so the fixed header offsets below count from the start of each.
    ASSERT_TRUE(CreateLzhArchive(path("a.lzh"), staging(), {"random.jpg"}).ok());
    ASSERT_TRUE(CreateLzhArchive(path("b.lzh"), staging(), {"repeats.bmp"}).ok());
    const QByteArray a = readFile("a.lzh"), b = readFile("b.lzh");
    EXPECT_EQ(a.mid(2, 5), "-lh0-");
    // Stored data keeps its 65,536 bytes; the header and the end mark must fit in the rest.
    EXPECT_LT(a.size(), random.size() + 100);
    EXPECT_EQ(b.mid(2, 5), "-lh5-");
    EXPECT_LT(b.size(), 4000);
    EXPECT_EQ(a.at(20), 2); // header level
    // A level 2 header holds the modification time at offset 15 as little-endian seconds since
    // 1970, not as an MS-DOS date.
    EXPECT_EQ(qFromLittleEndian<quint32>(a.constData() + 15), quint32(stamp.toSecsSinceEpoch()));
    EXPECT_EQ(a.back(), '\0');
}

// A set of several MiB packed and stored entries reads back whole through the reader's threads.
TEST_F(LzhWriterTest, ALargeSetReadsBackWhole) {
    std::vector<Input> in;
    // Sixteen pairs make 32 entries and 6 MiB. Each has its own seed, so content that landed in
    // the wrong file would show.
    for (int i = 0; i < 16; ++i) {
        in.push_back({QStringLiteral("packed%1.txt").arg(i), fourLetters(256 * 1024, quint32(i))});
        in.push_back({QStringLiteral("stored%1.jpg").arg(i), randomBytes(128 * 1024, quint32(100 + i))});
    }
    ASSERT_TRUE(CreateLzhArchive(archive(), staging(), put(in)).ok());
    QStringList written;
    const ZipResult x = ExtractLzhArchive(archive(), path("out"), &written);
    ASSERT_TRUE(x.ok()) << x.message.toStdString();
    ASSERT_EQ(written.size(), int(in.size()));
    for (size_t i = 0; i < in.size(); ++i) {
        // The paths must be listed in archive order, whichever entry finishes first.
        EXPECT_EQ(written[qsizetype(i)], path(QStringLiteral("out/") + in[i].name));
        EXPECT_EQ(readFile(QStringLiteral("out/") + in[i].name), in[i].data) << in[i].name.toStdString();
    }
}

// The tool of the lhasa package, where installed, as a second reader.
TEST_F(LzhWriterTest, TheLhaToolTestsTheArchive) {
    const QString lha = QStandardPaths::findExecutable(QStringLiteral("lha"));
    if (lha.isEmpty())
        GTEST_SKIP() << "lha not installed";
    const std::vector<Input> in = inputs();
    ASSERT_TRUE(CreateLzhArchive(archive(), staging(), put(in)).ok());
    QProcess p;
    p.start(lha, {QStringLiteral("t"), archive()});
    // Also false when the tool fails to start, so the exit code is only looked at after a real
    // run.
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(p.readAll());
    EXPECT_EQ(p.exitCode(), 0) << output.toStdString();
    // Leaves out the first letter to match both "Error" and "error".
    EXPECT_FALSE(output.contains(QStringLiteral("rror"))) << output.toStdString();
    EXPECT_EQ(output.count(QStringLiteral("- Tested")), int(in.size())) << output.toStdString();
}

// Zeros of 1 + 32,767 x 256 + r bytes: a literal and 32,767 longest matches fill the first block, so the last
// one holds a single match (or one literal) and nothing else. Both readers take every such set.
TEST_F(LzhWriterTest, ALastBlockOfOneSymbolReadsBack) {
    const QString lha = QStandardPaths::findExecutable(QStringLiteral("lha"));
    // With `r` = 0 the data ends exactly with the full block; 3 and 256 are the shortest and the
    // longest match of the method, and 1 and 2 are too short for a match of their own.
    for (const int r : {0, 1, 2, 3, 255, 256}) {
        const int size = 1 + 32767 * 256 + r;
        SCOPED_TRACE(size);
        const QString name = QStringLiteral("zeros%1.bin").arg(r);
        const QByteArray zeros(size, '\0');
        put({{name, zeros}});
        const QString set = path(QStringLiteral("set%1.lzh").arg(r));
        ASSERT_TRUE(CreateLzhArchive(set, staging(), {name}).ok());
        // A stored entry would have no blocks at all and would prove nothing here.
        ASSERT_EQ(readFile(QStringLiteral("set%1.lzh").arg(r)).mid(2, 5), "-lh5-");
        const ZipResult x = ExtractLzhArchive(set, path("out"));
        EXPECT_TRUE(x.ok()) << x.message.toStdString();
        EXPECT_TRUE(readFile(QStringLiteral("out/") + name) == zeros);
        // Each round's files are about 8 MiB, so they are removed before the next.
        QFile::remove(path(QStringLiteral("TMP/") + name));
        QFile::remove(path(QStringLiteral("out/") + name));
        // Only the second reader is optional: the loop goes on, as a skip here would end the test
        // before the remaining sizes.
        if (lha.isEmpty())
            continue;
        QProcess p;
        p.start(lha, {QStringLiteral("t"), set});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(p.readAll());
        EXPECT_EQ(p.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("- Tested"))) << output.toStdString();
    }
}

TEST_F(LzhWriterTest, RefusesBadListsAndKeepsTheOlderArchive) {
    put({{"a.txt", "a"}});
    // This text is no archive, so any rewriting of the file shows in the comparison below.
    writeFile("TMP/SET.lzh", "older");
    // Several lists put the good `a.txt` before the bad name: one bad name must refuse the whole
    // list, not just its own entry. `message` is a fragment that the full text has to contain.
    const struct {
        const char *what;
        QStringList files;
        ZipErrorKind kind;
        const char *message;
    } cases[] = {
        {"empty list", {}, ZipErrorKind::NoEntry, "書庫に入れるファイルがありません。"},
        {"only the archive", {"SET.lzh"}, ZipErrorKind::NoEntry, "書庫に入れるファイルがありません。"},
        {"folder part", {"a.txt", "sub/b.txt"}, ZipErrorKind::UnsafeName, "フォルダ"},
        {"backslash", {"a.txt", "sub\\b.txt"}, ZipErrorKind::UnsafeName, "フォルダ"},
        {"dot dot", {".."}, ZipErrorKind::UnsafeName, "フォルダ"},
        {"not CP932", {"a.txt", U("한글.txt")}, ZipErrorKind::UnsafeName, "Shift-JIS"},
        {"missing", {"a.txt", "none.txt"}, ZipErrorKind::NotFound, "見つかりません"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ZipResult r = CreateLzhArchive(archive(), staging(), c.files);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_TRUE(r.message.contains(U(c.message))) << r.message.toStdString();
        EXPECT_EQ(readFile("TMP/SET.lzh"), "older");
        EXPECT_EQ(folderFiles(staging()), (QStringList{"SET.lzh", "a.txt"}));
    }
}

// The folder's own listing may hold the archive of an earlier run: it is replaced, not packed.
TEST_F(LzhWriterTest, ReplacesTheArchiveAndSkipsItInTheList) {
    put({{"a.txt", "new"}});
    writeFile("TMP/SET.lzh", "older");
    // The archive's own name comes first, so the skip must not end the list before `a.txt`.
    ASSERT_TRUE(CreateLzhArchive(archive(), staging(), {"SET.lzh", "a.txt"}).ok());
    QStringList written;
    ASSERT_TRUE(ExtractLzhArchive(archive(), path("out"), &written).ok());
    EXPECT_EQ(written, QStringList{path("out/a.txt")});
    EXPECT_EQ(readFile("out/a.txt"), "new");
}

// Files are read a chunk at a time: the smallest chunk the coder allows gives the archive the whole file in one
// buffer gives.
TEST_F(LzhWriterTest, ChunkedReadingGivesTheSameArchive) {
    // Staged once for both runs: headers carry modification times, so writing the files again
    // could make the archives differ.
    const QStringList names = put(inputs());
    ASSERT_TRUE(CreateLzhArchive(path("whole.lzh"), staging(), names).ok());
    SetLzhChunkBytesForTests(300);
    const ZipResult r = CreateLzhArchive(path("chunked.lzh"), staging(), names);
    // Restored before the assertion, which returns on failure and would leave the small chunk to
    // later tests.
    SetLzhChunkBytesForTests(0);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(readFile("chunked.lzh"), readFile("whole.lzh"));
}

// Reads one figure in KiB from the process status, or -1 if the file or the key is not there. The
// key includes its colon: for "VmRSS:", a line "VmRSS:   5120 kB" is cut after the key, trimmed to
// "5120 kB" and gives 5120.
long statusKb(const char *key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(std::strlen(key))).trimmed().split(' ').front().toLong();
    return -1;
}

// An 80 MiB file (sparse: nothing of it is written) packs in a few MiB of memory, and as it packs tighter than
// readers accept of a file that large, it is stored; the set reads back whole.
TEST_F(LzhWriterTest, ALargeFilePacksInBoundedMemory) {
    put({{"a.txt", "small"}});
    {
        QFile big(path("TMP/big.MDB"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(qint64(80) << 20));
    }
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    // Writing "5" to this file makes Linux lower the recorded peak to the current resident size;
    // otherwise the peak of earlier tests would count.
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
        GTEST_SKIP() << "the peak of the resident memory cannot be reset here";
    // `QFile` buffers the byte, so closing is what delivers it, and it has to come before the
    // measurement.
    reset.close();
    const long before = statusKb("VmRSS:");
    SetLzhChunkBytesForTests(64 * 1024);
    const ZipResult r = CreateLzhArchive(archive(), staging(), {"a.txt", "big.MDB"});
    SetLzhChunkBytesForTests(0);
    // Read before the archive is verified, so that the reader's memory is not counted.
    const long peak = statusKb("VmHWM:");
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    // The limit is 16 MiB, so holding the 80 MiB file in memory would fail.
    EXPECT_LT(peak - before, 16 * 1024) << "KiB more at the peak";
    QFile set(archive());
    ASSERT_TRUE(set.open(QIODevice::ReadOnly));
    const ZipResult check = VerifyLzhArchive(set, archive());
    EXPECT_TRUE(check.ok()) << check.message.toStdString();
    const QByteArray head = set.seek(0) ? set.read(200) : QByteArray();
    // The first entry's method name takes offsets 2 to 6, so a search from 7 finds that of
    // `big.MDB`.
    const qsizetype second = head.indexOf("-lh", 7);
    ASSERT_GT(second, 0);
    EXPECT_EQ(head.mid(second, 5), "-lh0-");
    EXPECT_GT(set.size(), qint64(80) << 20);
}

TEST_F(LzhWriterTest, AnUnwritableTargetLeavesNothing) {
    put({{"a.txt", "a"}});
    const ZipResult r = CreateLzhArchive(path("nofolder/SET.lzh"), staging(), {"a.txt"});
    EXPECT_EQ(r.kind, ZipErrorKind::Io);
    // The writer must not create the missing folder either.
    EXPECT_FALSE(QFileInfo::exists(path("nofolder")));
}

} // namespace
} // namespace doza
