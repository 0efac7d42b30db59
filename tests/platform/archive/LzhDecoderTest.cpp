#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <cstring>

#include "platform/archive/LzhArchive.h"
#include "platform/archive/LzhDecoder.h"
#include "platform/archive/LzhWriter.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

// Some MiB of what a work folder holds: rows of text with numbers, runs of zeros, and stretches of noise.
QByteArray workFolderLike(int size) {
    QRandomGenerator gen(20270401);
    QByteArray b;
    b.reserve(size + 1024);
    while (b.size() < size) {
        switch (gen.bounded(4)) {
        case 0:
            b += QByteArray("\"13101\",\"lot ") + QByteArray::number(gen.bounded(3000)) + "\"," +
                 QByteArray::number(gen.bounded(1000000)) + "\r\n";
            break;
        case 1:
            b += QByteArray(gen.bounded(4000), '\0');
            break;
        case 2:
            for (int i = gen.bounded(200); i > 0; --i)
                b += char(gen.bounded(256));
            break;
        default:
            b += b.mid(gen.bounded(b.size() + 1) , gen.bounded(300));
            break;
        }
    }
    b.truncate(size);
    return b;
}

struct Unpacked {
    LzhUnpackStatus status;
    QByteArray data;
    qint64 asked = 0; // packed bytes handed to the decoder
};

Unpacked unpack(int windowBits, const QByteArray &packed, qint64 length) {
    Unpacked u;
    qint64 pos = 0;
    u.status = LzhUnpack(
        windowBits, packed.size(), length,
        [&](char *buf, qint64 max) {
            const qint64 n = std::min<qint64>(max, packed.size() - pos);
            std::memcpy(buf, packed.constData() + pos, size_t(n));
            pos += n;
            return n;
        },
        [&](const char *data, qint64 n) {
            u.data.append(data, n);
            return true;
        });
    u.asked = pos;
    return u;
}

class LzhDecoderTest : public test::TestEnv {};

// A file of several MiB comes back byte for byte, through the archive as through the decoder alone, with every
// byte of the packed data read once.
TEST_F(LzhDecoderTest, ALargeFileRoundTrips) {
    const QByteArray data = workFolderLike(5 << 20);
    const QByteArray packed = LzhPackLh5(data);
    ASSERT_LT(packed.size(), data.size() / 2);
    const Unpacked u = unpack(13, packed, data.size());
    ASSERT_EQ(u.status, LzhUnpackStatus::Done);
    EXPECT_TRUE(u.data == data);
    EXPECT_EQ(u.asked, packed.size());

    writeFile("in/SI_05.MDB", data);
    ASSERT_TRUE(CreateLzhArchive(path("set.lzh"), path("in"), {QStringLiteral("SI_05.MDB")}).ok());
    const ZipResult r = ExtractLzhArchive(path("set.lzh"), path("out"));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_TRUE(readFile("out/SI_05.MDB") == data);
}

// Damaged data is refused, soon, and nothing is written past what the entry states: cut short, stating more
// than it holds, bytes changed anywhere in it, or not packed data at all. Through the archive the entry's
// CRC-16 catches what decodes to other bytes, and no file is left.
TEST_F(LzhDecoderTest, DamagedDataIsRefusedWithoutOverrunOrHang) {
    const QByteArray data = workFolderLike(600 * 1024);
    const QByteArray packed = LzhPackLh5(data);
    QElapsedTimer clock;
    clock.start();

    const struct {
        const char *what;
        int windowBits;
        QByteArray bytes;
        qint64 length;
    } refused[] = {
        {"cut in the first block's tables", 13, packed.left(6), data.size()},
        {"cut half way", 13, packed.left(packed.size() / 2), data.size()},
        {"cut by a byte", 13, packed.left(packed.size() - 1), data.size()},
        {"stating more than it holds", 13, packed, data.size() * 4},
        {"a block of no symbols", 13, QByteArray(64, '\0'), 100},
        {"all ones", 16, QByteArray(4096, '\xFF'), 1 << 20},
        {"nothing", 13, QByteArray(), 10},
        {"a stored entry cut short", 0, data.left(100), 101},
        {"an unknown window", 14, packed, data.size()},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.what);
        const Unpacked u = unpack(c.windowBits, c.bytes, c.length);
        EXPECT_EQ(u.status, LzhUnpackStatus::Damaged);
        EXPECT_LE(u.data.size(), c.length);
    }

    // Bytes changed through the data: refused by a table or code, or caught by the CRC-16 in the archive.
    writeFile("in/SI_05.MDB", data);
    ASSERT_TRUE(CreateLzhArchive(path("set.lzh"), path("in"), {QStringLiteral("SI_05.MDB")}).ok());
    const QByteArray archive = readFile("set.lzh");
    const qsizetype dataAt = archive.size() - 1 - packed.size(); // the end mark follows the data
    ASSERT_EQ(archive.mid(dataAt, packed.size()), packed);
    QRandomGenerator gen(7);
    for (int round = 0; round < 24; ++round) {
        QByteArray bad = archive;
        const qsizetype at = dataAt + (round < 4 ? round : gen.bounded(packed.size()));
        bad[at] = char(bad[at] ^ char(1 + gen.bounded(255)));
        SCOPED_TRACE(at - dataAt);
        writeFile("bad.lzh", bad);
        const ZipResult r = ExtractLzhArchive(path("bad.lzh"), path("out"));
        EXPECT_EQ(r.kind, ZipErrorKind::Damaged) << r.message.toStdString();
        EXPECT_FALSE(QFile::exists(path("out/SI_05.MDB")));
    }
    EXPECT_LT(clock.elapsed(), 20000);
}

} // namespace
} // namespace doza
