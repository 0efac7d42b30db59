#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <zip.h>

#include <QRandomGenerator>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "common/ArchiveVolumes.h"
#include "common/ZipCommands.h"
#include "platform/archive/ArchiveBounds.h"
#include "platform/archive/LzhArchive.h"
#include "platform/archive/LzhWriter.h"
#include "platform/archive/ZipArchive.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "support/RefusedArchive.h"
#include "support/TestEnv.h"
#include "support/ZipFixture.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza {
namespace {

class ZipArchiveTest : public test::TestEnv {
protected:
    QString archive() const { return path("out/SI_HJN.zip"); }
    // An archive made with the library directly, for names our writer refuses.
    void rawArchive(const QString &file, const QByteArray &name) {
        int error = 0;
        zip_t *za = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(za, nullptr);
        static const char data[] = "evil";
        zip_source_t *src = zip_source_buffer(za, data, 4, 0);
        ASSERT_GE(zip_file_add(za, name.constData(), src, ZIP_FL_ENC_RAW), 0);
        ASSERT_EQ(zip_close(za), 0);
    }
};

// The archive the exchange screens write: encrypted with the traditional scheme, names in raw CP932 (one
// whose second byte is "\"), and it comes back whole with the password.
TEST_F(ZipArchiveTest, RoundTripWithPasswordKeepsCp932NamesAndContent) {
    QDir().mkpath(path("out"));
    const QByteArray text = ToCp932(U("\"固定2024\",1\r\n\"住宅\",\"2027標準\"\r\n"));
    writeFile("src/PDF/a.pdf", QByteArray("%PDF-1.4 body"));
    const QString kanjiName = U("表ソ/比準表.TXT");
    ZipResult r = WriteZipArchive(archive(),
                                  {{U("SI_HJN.TXT"), QString(), text},
                                   {kanjiName, QString(), QByteArray("x")},
                                   {U("PDF/a.pdf"), path("src/PDF/a.pdf"), {}}},
                                  U("pässwörd"));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();

    const QByteArray bytes = readFile("out/SI_HJN.zip");
    EXPECT_TRUE(bytes.contains(ToCp932(kanjiName))); // raw CP932 in the headers
    EXPECT_FALSE(bytes.contains(kanjiName.toUtf8()));
    EXPECT_FALSE(bytes.contains("2027")); // the content is encrypted
    // Local header of the first entry: encrypted (bit 0), no UTF-8 flag (bit 11), traditional scheme
    // (no AES extra, method deflate or store).
    ASSERT_TRUE(bytes.startsWith("PK\x03\x04"));
    const int flags = uchar(bytes[6]) | (uchar(bytes[7]) << 8);
    EXPECT_EQ(flags & 1, 1);
    EXPECT_EQ(flags & 0x800, 0);
    const int method = uchar(bytes[8]) | (uchar(bytes[9]) << 8);
    EXPECT_TRUE(method == 0 || method == 8) << method;

    QStringList names;
    ASSERT_TRUE(ListZipEntries(archive(), names).ok());
    EXPECT_EQ(names, (QStringList{U("SI_HJN.TXT"), kanjiName, U("PDF/a.pdf")}));

    QStringList written;
    r = ExtractZipArchive(archive(), path("tmp"), U("pässwörd"), &written);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(written.size(), 3);
    EXPECT_EQ(readFile("tmp/SI_HJN.TXT"), text);
    EXPECT_EQ(readFile("tmp/" + kanjiName), QByteArray("x"));
    EXPECT_EQ(readFile("tmp/PDF/a.pdf"), QByteArray("%PDF-1.4 body"));

    QByteArray one;
    ASSERT_TRUE(ReadZipEntry(archive(), U("PDF\\a.pdf"), U("pässwörd"), one).ok());
    EXPECT_EQ(one, QByteArray("%PDF-1.4 body"));
    EXPECT_EQ(ReadZipEntry(archive(), U("none.txt"), U("pässwörd"), one).kind, ZipErrorKind::NoEntry);
}

// A wrong or missing password, a damaged or missing archive: each its own error, nothing extracted, and
// the password never in the message.
TEST_F(ZipArchiveTest, ReportsWrongPasswordDamageAndMissingArchives) {
    QDir().mkpath(path("out"));
    QByteArray big;
    for (int i = 0; i < 2000; ++i)
        big += "line " + QByteArray::number(i) + "\r\n";
    ASSERT_TRUE(WriteZipArchive(archive(), {{U("SI_YOU_4.TXT"), QString(), big}}, U("secret-1")).ok());

    for (const QString &pw : {U("secret-2"), QString()}) {
        const ZipResult r = ExtractZipArchive(archive(), path("tmp"), pw);
        EXPECT_EQ(r.kind, ZipErrorKind::WrongPassword) << pw.toStdString();
        EXPECT_FALSE(r.message.contains(U("secret")));
        EXPECT_FALSE(QFile::exists(path("tmp/SI_YOU_4.TXT")));
    }

    // About one wrong password in 256 passes the entry's check value and fails only in the data: still a
    // wrong password, never a damaged archive.
    QByteArray data;
    for (int i = 0; i < 3000; ++i) {
        const ZipErrorKind kind =
            ReadZipEntry(archive(), U("SI_YOU_4.TXT"), U("wrong-") + QString::number(i), data).kind;
        ASSERT_EQ(kind, ZipErrorKind::WrongPassword) << i;
    }
    // Unpacked whole, an entry decrypted with such a password may inflate past its stated size: still a wrong
    // password, not an entry too large.
    const QString withEmpty = path("out/empty-first.zip");
    ASSERT_TRUE(
        WriteZipArchive(withEmpty, {{U("A.TXT"), QString(), QByteArray()}, {U("B.TXT"), QString(), big}}, U("secret-1"))
            .ok());
    for (int i = 0; i < 1500; ++i) {
        QDir(path("tmp")).removeRecursively();
        const ZipErrorKind kind = ExtractZipArchive(withEmpty, path("tmp"), U("wrong-") + QString::number(i)).kind;
        ASSERT_EQ(kind, ZipErrorKind::WrongPassword) << i;
    }

    writeFile("out/notzip.zip", "this is no archive at all");
    EXPECT_EQ(ExtractZipArchive(path("out/notzip.zip"), path("tmp"), U("x")).kind, ZipErrorKind::Damaged);
    writeFile("out/cut.zip", readFile("out/SI_HJN.zip").left(readFile("out/SI_HJN.zip").size() / 2));
    EXPECT_EQ(ExtractZipArchive(path("out/cut.zip"), path("tmp"), U("secret-1")).kind, ZipErrorKind::Damaged);
    EXPECT_EQ(ExtractZipArchive(path("out/none.zip"), path("tmp"), U("x")).kind, ZipErrorKind::NotFound);
}

// Entries stored as they are, each encrypted with the password.
constexpr auto storedEncrypted = test::ZipFixtureArchive;
constexpr auto withMethod = test::ZipFixtureWithMethod;

// Under the password, data that does not check out says why: once another entry opened whole with the password
// it is damage, a CRC that does not match or a stream that does not inflate; before that a wrong password may
// have passed the entry's one-byte check, and the message says both. A method the library lacks says so.
TEST_F(ZipArchiveTest, DataThatDoesNotCheckOutUnderAPasswordSaysWhy) {
    QDir().mkpath(path("out"));
    const QByteArray text = QByteArray("13,101,\"千代田区\"\r\n").repeated(8);
    constexpr auto changed = test::ZipFixtureChanged;
    const QByteArray one = storedEncrypted(path("out/x.zip"), {{"SI_YOU_4.TXT", text}}, "pw");
    const QByteArray two = storedEncrypted(path("out/x.zip"), {{"A.TXT", text}, {"B.TXT", text}}, "pw");
    // Data that is no deflated stream: its first block is of the kind that does not exist.
    const QByteArray notDeflate = QByteArray("\x07") + text;
    const QByteArray inflateFails =
        withMethod(storedEncrypted(path("out/x.zip"), {{"SI_YOU_4.TXT", notDeflate}}, "pw"), 8);
    // Only B.TXT's local and central headers say deflated.
    QByteArray secondInflateFails = storedEncrypted(path("out/x.zip"), {{"A.TXT", text}, {"B.TXT", notDeflate}}, "pw");
    secondInflateFails[secondInflateFails.indexOf("PK\x03\x04", 1) + 8] = 8;
    secondInflateFails[secondInflateFails.lastIndexOf("PK\x01\x02") + 10] = 8;
    const test::RefusedArchive cases[] = {
        {"CRC of the only entry", changed(one, 0, 40), ZipErrorKind::WrongPassword,
         U("書庫のパスワードが違うか、書庫のファイルのデータが壊れています（CRCが一致しません）。\nSI_YOU_4.TXT")},
        {"inflation of the only entry", inflateFails, ZipErrorKind::WrongPassword,
         U("書庫のパスワードが違うか、書庫のファイルのデータが壊れています。\nSI_YOU_4.TXT")},
        {"CRC after an entry opened whole", changed(two, 1, 3), ZipErrorKind::Damaged,
         U("書庫のファイルのデータが壊れています（CRCが一致しません）。\nB.TXT")},
        {"inflation after an entry opened whole", secondInflateFails, ZipErrorKind::Damaged,
         U("書庫のファイルのデータが壊れています。\nB.TXT")},
        {"imploded", withMethod(one, 6), ZipErrorKind::Unsupported,
         U("書庫のファイルの圧縮方法か暗号化の方式に対応していないため展開できません。\nSI_YOU_4.TXT")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("out/case.zip", c.bytes);
        const ZipResult r = ExtractZipArchive(path("out/case.zip"), path("tmp"), U("pw"));
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.message, c.message);
        EXPECT_TRUE(!QDir(path("tmp")).exists() || QDir(path("tmp")).isEmpty());
    }
}

// Names that are absolute or climb out of the target are refused before anything is written.
TEST_F(ZipArchiveTest, RefusesEntryNamesOutsideTheTarget) {
    QDir().mkpath(path("out"));
    rawArchive(path("out/evil.zip"), "../evil.txt");
    const ZipResult r = ExtractZipArchive(path("out/evil.zip"), path("stage/tmp"), QString());
    EXPECT_EQ(r.kind, ZipErrorKind::UnsafeName);
    EXPECT_FALSE(QFile::exists(path("stage/evil.txt")));
    EXPECT_EQ(WriteZipArchive(archive(), {{U("../x.txt"), QString(), "x"}}, QString()).kind, ZipErrorKind::UnsafeName);

    const std::pair<const char *, const char *> cases[] = {
        {"ok/x.txt", "ok/x.txt"}, {"./a.txt", "a.txt"}, {"a\\b.txt", "a/b.txt"},
        {"dir/", "dir/"},         {"../x", ""},         {"a/../../b", ""},
        {"a\\..\\b", ""},         {"/etc/passwd", ""},  {"\\x", ""},
        {"C:x.txt", ""},          {"C:\\x.txt", ""},    {"", ""},
    };
    for (const auto &[name, safe] : cases)
        EXPECT_EQ(SafeZipEntryPath(U(name)), U(safe)) << name;
}

// Zip_Extract: quiet false without an archive, the failure shown in a box otherwise; PrepareWorkFolder
// empties an existing folder.
TEST_F(ZipArchiveTest, ExtractCommandAndWorkFolder) {
    MsgBoxResponder boxes;
    EXPECT_FALSE(Zip_Extract(path("tmp"), QString(), U("x")));
    EXPECT_FALSE(Zip_Extract(path("tmp"), path("none.zip"), U("x")));
    EXPECT_TRUE(boxes.calls().empty());

    QDir().mkpath(path("out"));
    ASSERT_TRUE(WriteZipArchive(archive(), {{U("SI_HJN.TXT"), QString(), "data"}}, U("pw")).ok());
    // One wrong password in 256 passes the encryption header's check byte: the data then fails, and the box
    // says the password is wrong or the data damaged.
    boxes.answer(vbOK, U("書庫のパスワードが違"));
    EXPECT_FALSE(Zip_Extract(path("tmp"), archive(), U("other")));
    EXPECT_TRUE(Zip_Extract(path("tmp"), archive(), U("pw")));
    EXPECT_TRUE(boxes.allAnswered());

    writeFile("TMP/old.txt", "old");
    EXPECT_TRUE(PrepareWorkFolder());
    EXPECT_TRUE(QDir(path("TMP")).isEmpty());
    EXPECT_TRUE(PrepareWorkFolder(path("new/deep")));
    EXPECT_TRUE(QDir(path("new/deep")).exists());
}

// A zip bomb: a run of zeros whose headers state a far smaller size. Extraction stops at the stated size
// and, like every refusal below, leaves the target as it was: the earlier entry's file keeps its old content
// and no temporary file stays.
TEST_F(ZipArchiveTest, BoundsEntriesToTheirStatedSizesAndTheFreeSpace) {
    QDir().mkpath(path("out"));
    QByteArray good;
    for (int i = 0; i < 30000; ++i) // several read chunks
        good += QByteArray::number(i * 7919 % 10007) + ",";
    const QByteArray zeros(8 << 20, '\0');
    {
        int error = 0;
        zip_t *za = zip_open(QFile::encodeName(path("out/bomb.zip")).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(za, nullptr);
        ASSERT_GE(zip_file_add(za, "good.txt", zip_source_buffer(za, good.constData(), zip_uint64_t(good.size()), 0),
                               ZIP_FL_ENC_RAW),
                  0);
        ASSERT_GE(zip_file_add(za, "zeros.bin", zip_source_buffer(za, zeros.constData(), zip_uint64_t(zeros.size()), 0),
                               ZIP_FL_ENC_RAW),
                  0);
        ASSERT_EQ(zip_close(za), 0);
    }
    QByteArray bytes = readFile("out/bomb.zip");
    ASSERT_LT(bytes.size(), 100000);
    writeFile("out/honest.zip", bytes);
    // The stated size of zeros.bin, in its local header (offset 22) and its central record (offset 24).
    auto setSize = [&bytes](const QByteArray &signature, int offset) {
        qsizetype hit = -1; // the second entry's record is the last of its kind
        for (qsizetype i = bytes.indexOf(signature); i >= 0; i = bytes.indexOf(signature, i + 1))
            hit = i;
        ASSERT_GE(hit, 0);
        const quint32 size = 4096;
        for (int b = 0; b < 4; ++b)
            bytes[hit + offset + b] = char((size >> (8 * b)) & 0xff);
    };
    setSize(QByteArray("PK\x03\x04", 4), 22);
    setSize(QByteArray("PK\x01\x02", 4), 24);
    writeFile("out/bomb.zip", bytes);

    writeFile("tmp/good.txt", "old");
    const auto leftAsItWas = [this] {
        EXPECT_EQ(QDir(path("tmp")).entryList(QDir::Files), QStringList{U("good.txt")});
        EXPECT_EQ(readFile("tmp/good.txt"), QByteArray("old"));
    };
    QStringList written{U("stale")};
    ZipResult r = ExtractZipArchive(path("out/bomb.zip"), path("tmp"), QString(), &written);
    EXPECT_EQ(r.kind, ZipErrorKind::TooLarge);
    EXPECT_TRUE(r.message.contains(U("zeros.bin")));
    EXPECT_TRUE(written.isEmpty());
    leftAsItWas();
    QByteArray data;
    EXPECT_EQ(ReadZipEntry(path("out/bomb.zip"), U("zeros.bin"), QString(), data).kind, ZipErrorKind::TooLarge);

    // The same archive stating 1 GiB for its 8 MB of zeros: beyond the ratio, refused from the directory.
    QByteArray stating = readFile("out/honest.zip");
    for (const auto &[signature, offset] : {std::pair{QByteArray("PK\x03\x04", 4), 22}, {QByteArray("PK\x01\x02", 4), 24}}) {
        const qsizetype hit = stating.lastIndexOf(signature);
        ASSERT_GE(hit, 0);
        for (int b = 0; b < 4; ++b)
            stating[hit + offset + b] = char(((1u << 30) >> (8 * b)) & 0xff);
    }
    writeFile("out/stating.zip", stating);
    r = ExtractZipArchive(path("out/stating.zip"), path("tmp"), QString());
    EXPECT_EQ(r.kind, ZipErrorKind::TooLarge);
    EXPECT_EQ(r.message, U("書庫のファイルが展開すると1024MBになり、書庫内の大きさに比べて大きすぎるため展開しません。\nzeros.bin"));
    leftAsItWas();
    EXPECT_EQ(ReadZipEntry(path("out/stating.zip"), U("zeros.bin"), QString(), data).kind, ZipErrorKind::TooLarge);

    // The honest archive states 8 MB: refused up front on a disk with less room, whole with enough.
    SetZipRoomForTests(1 << 20);
    r = ExtractZipArchive(path("out/honest.zip"), path("tmp"), QString());
    SetZipRoomForTests(-1);
    EXPECT_EQ(r.kind, ZipErrorKind::NoRoom);
    EXPECT_TRUE(r.message.startsWith(U("ディスクの容量が不足しています。")));
    leftAsItWas();
    ASSERT_TRUE(ExtractZipArchive(path("out/honest.zip"), path("tmp"), QString(), &written).ok());
    EXPECT_EQ(written, (QStringList{path("tmp/good.txt"), path("tmp/zeros.bin")}));
    EXPECT_EQ(readFile("tmp/good.txt"), good);
    EXPECT_EQ(readFile("tmp/zeros.bin"), zeros);
    EXPECT_EQ(QDir(path("tmp")).entryList(QDir::Files).size(), 2);
}

// Entries each within their own bound that add up to far more than the archive holds: the whole archive is
// refused before anything is unpacked, and the target keeps what it had. The floor of the whole-archive bound
// is lowered so that the archives stay small; the ZIP and LZH readers share it.
TEST_F(ZipArchiveTest, BoundsTheWholeExpansionOfAnArchive) {
    const QByteArray zeros(256 * 1024, '\0');
    QByteArray noise(64 * 1024, '\0');
    QRandomGenerator gen(5);
    for (char &b : noise)
        b = char(gen.bounded(256));
    ASSERT_TRUE(QDir().mkpath(path("a")));
    const auto zipOf = [&](const QString &file, int count, const QByteArray &data) {
        std::vector<ZipSourceEntry> entries;
        for (int i = 0; i < count; ++i)
            entries.push_back({QStringLiteral("z%1.bin").arg(i, 2, 10, QLatin1Char('0')), QString(), data});
        EXPECT_TRUE(WriteZipArchive(path(file), entries, QString()).ok());
        return path(file);
    };
    // Packed by the LZH writer under the usual floor: every entry packs to a few hundred bytes.
    const auto lzhOf = [&](const QString &file, int count, const QByteArray &data) {
        QStringList names;
        for (int i = 0; i < count; ++i) {
            names << QStringLiteral("z%1.bin").arg(i, 2, 10, QLatin1Char('0'));
            writeFile(QStringLiteral("src/") + names.back(), data);
        }
        EXPECT_TRUE(CreateLzhArchive(path(file), path("src"), names).ok());
        return path(file);
    };
    const auto unzip = [](const QString &a, const QString &to) { return ExtractZipArchive(a, to, QString()); };
    const auto unlzh = [](const QString &a, const QString &to) { return ExtractLzhArchive(a, to); };
    const auto verifyLzh = [](const QString &a, const QString &) {
        QFile f(a);
        return f.open(QIODevice::ReadOnly) ? VerifyLzhArchive(f, a) : ZipResult{ZipErrorKind::Io, a};
    };
    const struct {
        const char *what;
        QString archive;
        std::function<ZipResult(const QString &, const QString &)> extract;
        bool refused;
    } cases[] = {
        {"ZIP of 40 entries of zeros", zipOf("a/zeros.zip", 40, zeros), unzip, true},
        {"ZIP of 3 entries of zeros", zipOf("a/few.zip", 3, zeros), unzip, false},
        {"ZIP of 40 entries of noise", zipOf("a/noise.zip", 40, noise), unzip, false},
        {"LZH of 40 entries of zeros", lzhOf("a/zeros.lzh", 40, zeros), unlzh, true},
        {"LZH of 40 entries of zeros, only checked", path("a/zeros.lzh"), verifyLzh, true},
        {"LZH of 3 entries of zeros", lzhOf("a/few.lzh", 3, zeros), unlzh, false},
    };
    SetArchiveTotalFloorForTests(1 << 20);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(path("t")).removeRecursively();
        writeFile("t/z00.bin", "earlier");
        const ZipResult r = c.extract(c.archive, path("t"));
        if (!c.refused) {
            EXPECT_TRUE(r.ok()) << r.message.toStdString();
            continue;
        }
        EXPECT_EQ(r.kind, ZipErrorKind::TooLarge);
        EXPECT_TRUE(r.message.startsWith(U("書庫を展開すると"))) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(U("書庫の大きさに比べて大きすぎるため展開しません。"))) << r.message.toStdString();
        EXPECT_TRUE(r.message.endsWith(c.archive)) << r.message.toStdString();
        EXPECT_EQ(QDir(path("t")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"z00.bin"});
        EXPECT_EQ(readFile("t/z00.bin"), "earlier");
    }
    // Under the lowered floor the LZH writer stores what would break the bound, so its own set still unpacks.
    const QString stored = lzhOf("a/stored.lzh", 40, zeros);
    QStringList written;
    const ZipResult r = ExtractLzhArchive(stored, path("s"), &written);
    SetArchiveTotalFloorForTests(0);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    ASSERT_EQ(written.size(), 40);
    EXPECT_EQ(readFile("s/z39.bin"), zeros);
    EXPECT_TRUE(readFile("a/stored.lzh").contains("-lh0-"));
}

// Where a password is expected, an entry stored in the clear is a wrong password, even beside encrypted
// ones; without a password such an archive opens.
TEST_F(ZipArchiveTest, RefusesEntriesInTheClearUnderAPassword) {
    QDir().mkpath(path("out"));
    rawArchive(path("out/plain.zip"), "SI_HJN.TXT");
    {
        int error = 0;
        zip_t *za = zip_open(QFile::encodeName(path("out/mixed.zip")).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(za, nullptr);
        for (const char *name : {"a.txt", "b.txt"})
            ASSERT_GE(zip_file_add(za, name, zip_source_buffer(za, "text", 4, 0), ZIP_FL_ENC_RAW), 0);
        ASSERT_EQ(zip_file_set_encryption(za, 0, ZIP_EM_TRAD_PKWARE, "pw"), 0);
        ASSERT_EQ(zip_close(za), 0);
    }
    for (const char *archive : {"out/plain.zip", "out/mixed.zip"}) {
        const ZipResult r = ExtractZipArchive(path(archive), path("tmp"), U("pw"));
        EXPECT_EQ(r.kind, ZipErrorKind::WrongPassword) << archive;
        EXPECT_TRUE(r.message.startsWith(U("書庫のパスワードが違います。"))) << archive;
        EXPECT_TRUE(!QDir(path("tmp")).exists() || QDir(path("tmp")).isEmpty()) << archive;
    }
    QByteArray data;
    EXPECT_EQ(ReadZipEntry(path("out/plain.zip"), U("SI_HJN.TXT"), U("pw"), data).kind, ZipErrorKind::WrongPassword);
    ASSERT_TRUE(ReadZipEntry(path("out/plain.zip"), U("SI_HJN.TXT"), QString(), data).ok());
    EXPECT_EQ(data, QByteArray("evil"));
    EXPECT_TRUE(ExtractZipArchive(path("out/plain.zip"), path("tmp"), QString()).ok());
}

// Zip_Create packs the files a pattern matches; Info-ZIP's unzip opens the archive with the password and
// reads the CP932 names back.
TEST_F(ZipArchiveTest, CreateCommandPacksMatchingFilesThatUnzipOpens) {
    const QString unzip = QStandardPaths::findExecutable(U("unzip"));
    writeFile("src/SI_HJN.TXT", "tables");
    writeFile(QString::fromUtf8("src/要因.TXT"), ToCp932(U("\"項目\"\r\n")));
    writeFile("src/other.csv", "not packed");
    MsgBoxResponder boxes;
    ASSERT_TRUE(Zip_Create(path("src/*.TXT"), path("pack.zip"), U("pw")));
    QStringList names;
    ASSERT_TRUE(ListZipEntries(path("pack.zip"), names).ok());
    names.sort();
    EXPECT_EQ(names, (QStringList{U("SI_HJN.TXT"), U("要因.TXT")}));

    boxes.answer(vbOK, U("圧縮するファイルがありません。\n") + path("src/*.pdf"));
    EXPECT_FALSE(Zip_Create(path("src/*.pdf"), path("none.zip"), U("pw")));
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(QFile::exists(path("none.zip")));

    if (unzip.isEmpty())
        GTEST_SKIP() << "unzip is not installed";
    QProcess p;
    p.start(unzip, {U("-P"), U("pw"), U("-o"), path("pack.zip"), U("-d"), path("un")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(readFile("un/SI_HJN.TXT"), QByteArray("tables"));
    // unzip writes a name without the UTF-8 flag as its raw bytes: the CP932 name.
    std::set<std::string> written;
    for (const auto &e : std::filesystem::directory_iterator(QFile::encodeName(path("un")).toStdString()))
        written.insert(e.path().filename().native());
    EXPECT_EQ(written, (std::set<std::string>{"SI_HJN.TXT", ToCp932(U("要因.TXT")).toStdString()}));
    // Qt cannot remove a name that is not UTF-8.
    std::filesystem::remove_all(QFile::encodeName(path("un")).toStdString());
}

} // namespace
} // namespace doza
