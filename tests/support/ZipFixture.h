#pragma once
// Small ZIP archives for tests, made with the library directly: entries stored as they are under raw names
// (also names the program's writer refuses), each encrypted with the traditional scheme when a password is
// given; and the byte edits that damage them.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <utility>
#include <vector>
#include <zip.h>

namespace doza::test {

// Writes the archive to `file` and gives its bytes.
inline QByteArray ZipFixtureArchive(const QString &file, const std::vector<std::pair<QByteArray, QByteArray>> &entries,
                                    const char *password = nullptr) {
    int error = 0;
    zip_t *za = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(za, nullptr);
    if (!za)
        return QByteArray();
    for (const auto &[name, data] : entries) {
        const zip_int64_t i = zip_file_add(
            za, name.constData(), zip_source_buffer(za, data.constData(), zip_uint64_t(data.size()), 0), ZIP_FL_ENC_RAW);
        EXPECT_GE(i, 0);
        zip_set_file_compression(za, zip_uint64_t(i), ZIP_CM_STORE, 0);
        if (password)
            EXPECT_EQ(zip_file_set_encryption(za, zip_uint64_t(i), ZIP_EM_TRAD_PKWARE, password), 0);
    }
    EXPECT_EQ(zip_close(za), 0);
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Where the data of the k-th entry starts (after its local header and, when it is encrypted, the twelve bytes
// of the encryption header).
inline qsizetype ZipFixtureEntryData(const QByteArray &zip, int k) {
    qsizetype at = -1;
    for (int i = 0; i <= k; ++i)
        at = zip.indexOf("PK\x03\x04", at + 1);
    const auto get16 = [&](qsizetype p) { return int(uchar(zip[p])) | int(uchar(zip[p + 1])) << 8; };
    return at + 30 + get16(at + 26) + get16(at + 28) + ((get16(at + 6) & 1) ? 12 : 0);
}

// The byte `at` of the k-th entry's data changed (its CRC then fails).
inline QByteArray ZipFixtureChanged(QByteArray zip, int k, int at) {
    zip[ZipFixtureEntryData(zip, k) + at] = char(zip[ZipFixtureEntryData(zip, k) + at] ^ 0x5A);
    return zip;
}

// Sets the packing method of every entry, in its local and its central header.
inline QByteArray ZipFixtureWithMethod(QByteArray zip, int method) {
    for (const auto &[mark, at] : {std::pair{"PK\x03\x04", 8}, std::pair{"PK\x01\x02", 10}})
        for (qsizetype p = zip.indexOf(mark); p >= 0; p = zip.indexOf(mark, p + 1)) {
            zip[p + at] = char(method & 0xFF);
            zip[p + at + 1] = char(method >> 8);
        }
    return zip;
}

} // namespace doza::test
