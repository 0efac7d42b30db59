#pragma once
// Writes small LZH archives for tests: entries stored unpacked ("-lh0-") with level-1 or level-2 headers and
// their CRC-16, names as raw bytes (CP932 where a test needs it). No LZH writer ships, so the tests make their
// own; this one follows the published header layouts and nothing of the reader under test.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <vector>

namespace doza::test {

struct LzhFixtureEntry {
    QByteArray name; // the stored file name
    QByteArray data;
    int level = 1;     // 1 or 2
    QByteArray folder; // level 2 only: the folder part, parts separated by 0xFF
};

// CRC-16 of the format (polynomial 0x8005 reflected, start 0), worked bit by bit.
inline quint16 LzhFixtureCrc16(const QByteArray &data) {
    quint16 crc = 0;
    for (char ch : data) {
        crc ^= quint8(ch);
        for (int b = 0; b < 8; ++b)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

namespace lzhfixture {

inline void put16(QByteArray &b, quint16 v) {
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}
inline void put32(QByteArray &b, quint32 v) {
    put16(b, quint16(v & 0xFFFF));
    put16(b, quint16(v >> 16));
}
// An extended header: type, data and the size of the next one (filled in by the caller).
inline QByteArray extHeader(char type, const QByteArray &data) {
    QByteArray b;
    b.append(type);
    b.append(data);
    return b;
}

} // namespace lzhfixture

// One entry's header followed by its data.
inline QByteArray LzhFixtureMember(const LzhFixtureEntry &e) {
    using namespace lzhfixture;
    const quint16 crc = LzhFixtureCrc16(e.data);
    QByteArray h;
    if (e.level == 1) {
        h.append(char(0)); // size, set below
        h.append(char(0)); // checksum, set below
        h.append("-lh0-");
        put32(h, quint32(e.data.size()));
        put32(h, quint32(e.data.size()));
        put32(h, 0x5A210000u); // 2025-01-01 as an MS-DOS time
        h.append(char(0x20));
        h.append(char(1));
        h.append(char(e.name.size()));
        h.append(e.name);
        put16(h, crc);
        h.append('M');
        put16(h, 0); // no extended header
        h[0] = char(h.size() - 2);
        quint8 sum = 0;
        for (qsizetype i = 2; i < h.size(); ++i)
            sum = quint8(sum + quint8(h[i]));
        h[1] = char(sum);
    } else {
        std::vector<QByteArray> ext{extHeader(0x01, e.name)};
        if (!e.folder.isEmpty())
            ext.push_back(extHeader(0x02, e.folder + char(0xFF)));
        qsizetype total = 26;
        for (const QByteArray &x : ext)
            total += x.size() + 2;
        // A size whose low byte is 0 would read as the end mark: one unknown header more moves it.
        if ((total & 0xFF) == 0) {
            ext.push_back(extHeader(0x7E, QByteArray(1, 'x')));
            total += 4;
        }
        put16(h, quint16(total));
        h.append("-lh0-");
        put32(h, quint32(e.data.size()));
        put32(h, quint32(e.data.size()));
        put32(h, 1735689600u); // 2025-01-01 as a Unix time
        h.append(char(0x20));
        h.append(char(2));
        put16(h, crc);
        h.append('M');
        put16(h, quint16(ext.front().size() + 2));
        for (size_t i = 0; i < ext.size(); ++i) {
            h.append(ext[i]);
            put16(h, i + 1 < ext.size() ? quint16(ext[i + 1].size() + 2) : 0);
        }
    }
    return h + e.data;
}

// A level-2 entry whose header states another unpacked size than its data has (a small archive posing as a
// large one).
inline QByteArray LzhFixtureMemberStating(const LzhFixtureEntry &e, quint32 statedSize) {
    LzhFixtureEntry level2 = e;
    level2.level = 2;
    QByteArray m = LzhFixtureMember(level2);
    for (int b = 0; b < 4; ++b)
        m[11 + b] = char((statedSize >> (8 * b)) & 0xFF);
    return m;
}

// The entries one after the other and the end mark.
inline QByteArray LzhFixtureArchive(const std::vector<LzhFixtureEntry> &entries) {
    QByteArray out;
    for (const LzhFixtureEntry &e : entries)
        out += LzhFixtureMember(e);
    out.append(char(0));
    return out;
}

inline bool WriteLzhFixture(const QString &path, const std::vector<LzhFixtureEntry> &entries) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(LzhFixtureArchive(entries)) >= 0;
}

} // namespace doza::test
