/*
 * Tests ReadWorkbook on binary .xls books that are saved through XlsBook, assembled byte by byte
 * here, or taken from fixture files. The xls helpers build little-endian fields, records and
 * compound-file sectors, which the tests join into a stream and write to disk before reading it
 * back. Where python with xlrd is found, expectSameAsXlrd flattens both readings into the same
 * JSON shape and compares them by position. The last test starts from a book that reads well,
 * changes a few bytes per case and expects a refusal with a given message. Its patches rely on
 * fixed offsets inside records, the compound-file header and directory entries.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <cstring>
#include <map>

#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/XlsWriter.h"
#include "support/TestEnv.h"

namespace doza::test {

namespace {

// Low byte first, so 0x0809 becomes 09 08. The first byte is wrapped in a QByteArray because
// adding two chars would be integer addition, not joining.
QByteArray xlsLe16(quint16 v) {
    return QByteArray(1, char(v & 0xFF)) + char(v >> 8);
}

// The low half goes first: 0x00010002 becomes 02 00 01 00.
QByteArray xlsLe32(quint32 v) {
    return xlsLe16(quint16(v & 0xFFFF)) + xlsLe16(quint16(v >> 16));
}

// Copies the bit pattern rather than converting the value, so the sign of -0.0 and the last digits
// survive. 1.5 is 0x3FF8000000000000 and becomes six zero bytes, then F8 3F.
QByteArray xlsF64(double v) {
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    return xlsLe32(quint32(bits)) + xlsLe32(quint32(bits >> 32));
}

// A record is a 16-bit type, a 16-bit body length and the body. The length is cast without a
// check, and BIFF8 allows at most 8224 body bytes, so callers split longer data into CONTINUE
// records (0x003C) themselves.
QByteArray xlsRecord(quint16 type, const QByteArray &body) {
    return xlsLe16(type) + xlsLe16(quint16(body.size())) + body;
}

// UTF-16 little-endian with no length, flag byte or terminator; the caller adds whichever its
// record needs.
QByteArray xlsWide(const QString &s) {
    QByteArray out;
    for (QChar c : s)
        out += xlsLe16(c.unicode());
    return out;
}

// The six bytes that open a cell record. With the 4-byte record header before them, the row sits
// at offset 4, the column at 6, the format index at 8 and the cell's own data at 10, which the
// damage cases count on.
QByteArray xlsCell(quint16 row, quint16 col, quint16 xf) {
    return xlsLe16(row) + xlsLe16(col) + xlsLe16(xf);
}

// The offset of each record of the stream, in order.
std::vector<qsizetype> xlsRecordOffsets(const QByteArray &stream) {
    std::vector<qsizetype> at;
    // Each step is the 4-byte header plus the body length. The quint8 casts keep length bytes of
    // 0x80 and above from turning negative and sending the walk backwards. Fewer than 4 bytes left
    // at the end are not counted as a record.
    for (qsizetype p = 0; p + 4 <= stream.size(); p += 4 + quint8(stream[p + 2]) + (quint8(stream[p + 3]) << 8))
        at.push_back(p);
    return at;
}

// Reads two bytes with no bounds check of its own, so the offset must leave at least two bytes in
// the stream.
quint16 xlsTypeAt(const QByteArray &stream, qsizetype at) {
    return quint16(quint8(stream[at]) | quint8(stream[at + 1]) << 8);
}

// A python with xlrd, the standard reader the books are checked against; empty when there is none.
QString xlrdPython() {
    // findExecutable gives an empty string when python3 is not on the PATH; the loop skips that
    // one and tries the fixed path.
    QStringList candidates{QStandardPaths::findExecutable(QStringLiteral("python3")),
                           QStringLiteral("/usr/bin/python3")};
    for (const QString &python : candidates) {
        if (python.isEmpty())
            continue;
        QProcess p;
        // Finding an interpreter is not enough: only one that imports xlrd and exits normally with
        // code 0 is returned.
        p.start(python, {QStringLiteral("-c"), QStringLiteral("import xlrd")});
        if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return python;
    }
    return QString();
}

// Every cell holding a value, as xlrd reads the book: per sheet its name and [row, col, type, value]
// (1 text, 2 number, 3 date, 4 boolean; numbers as Python writes them back exactly).
constexpr const char *kXlrdDump = R"(
import json, sys, xlrd
book = xlrd.open_workbook(sys.argv[1], ragged_rows=True)
out = []
for sheet in book.sheets():
    cells = []
    for r in range(sheet.nrows):
        types, values = sheet.row_types(r), sheet.row_values(r)
        for c in range(len(types)):
            t, v = types[c], values[c]
            if t in (1, 2, 3, 4) and not (t == 1 and v == ''):
                cells.append([r, c, t, v if t == 1 else repr(float(v))])
    out.append({'name': sheet.name, 'cells': cells})
with open(sys.argv[2], 'w') as f:
    json.dump(out, f)
)";

// Runs the dump script on the book and parses what it wrote. On failure it returns nullopt and
// puts the reason in `why`; the comma operator does both in one return statement.
std::optional<QJsonArray> xlrdCells(const QString &python, const QString &book, const QString &folder, QString &why) {
    const QString script = folder + QStringLiteral("/xlrd_dump.py"), out = folder + QStringLiteral("/xlrd.json");
    QFile f(script);
    if (!f.open(QIODevice::WriteOnly) || f.write(kXlrdDump) < 0)
        return why = QStringLiteral("cannot write the script"), std::nullopt;
    // Closing flushes the script to disk, which has to happen before python opens it.
    f.close();
    QProcess p;
    // The script sees the book as sys.argv[1] and the output file as sys.argv[2].
    p.start(python, {script, book, out});
    if (!p.waitForFinished(300000) || p.exitCode() != 0)
        return why = QString::fromUtf8(p.readAllStandardError()), std::nullopt;
    QFile in(out);
    if (!in.open(QIODevice::ReadOnly))
        return why = QStringLiteral("no output"), std::nullopt;
    // Output that is not valid JSON gives an empty array here, not an error; it then shows up as a
    // differing sheet count in the comparison.
    return QJsonDocument::fromJson(in.readAll()).array();
}

// The book as this program reads it, in the same terms.
QJsonArray ownCells(const ReadBook &book) {
    QJsonArray out;
    for (const ReadSheet &sheet : book.sheets) {
        QJsonArray cells;
        // The comparison goes by index, so the cells have to come in row, then column order, as
        // the script's nested loops emit them.
        for (const auto &[at, cell] : sheet.cells) {
            // The numbers are xlrd's cell type codes, so both readings can be compared directly.
            int type = 0;
            switch (cell.kind) {
            case ReadCell::Kind::Text:
                type = 1;
                break;
            case ReadCell::Kind::Number:
                type = 2;
                break;
            case ReadCell::Kind::DateTime:
                type = 3;
                break;
            case ReadCell::Kind::Boolean:
                type = 4;
                break;
            case ReadCell::Kind::Empty:
                // Continues the cell loop, not the switch, so empty cells are left out just as the
                // script leaves out types other than 1 to 4.
                continue;
            }
            cells.append(
                QJsonArray{at.first, at.second, type, type == 1 ? QJsonValue(cell.text) : QJsonValue(cell.number)});
        }
        out.append(QJsonObject{{QStringLiteral("name"), sheet.name}, {QStringLiteral("cells"), cells}});
    }
    return out;
}

// Compares the book as read here with xlrd's reading, cell for cell (skipped without python and xlrd).
void expectSameAsXlrd(const ReadBook &book, const QString &path, const QString &folder) {
    const QString python = xlrdPython();
    if (python.isEmpty()) {
        // GTEST_SKIP, like the ASSERT macros below, returns from this helper only. The calling
        // test goes on with its next statement, so checks that need no xlrd belong before the
        // call.
        GTEST_SKIP() << "python3 with xlrd is not installed";
    }
    QString why;
    const auto theirs = xlrdCells(python, path, folder, why);
    ASSERT_TRUE(theirs) << why.toStdString();
    const QJsonArray ours = ownCells(book);
    // The loops index both arrays with one counter, so the sheet and cell counts must match before
    // going on.
    ASSERT_EQ(ours.size(), theirs->size());
    for (qsizetype s = 0; s < ours.size(); ++s) {
        const QJsonObject a = ours.at(s).toObject(), b = theirs->at(s).toObject();
        EXPECT_EQ(a.value(QStringLiteral("name")).toString(), b.value(QStringLiteral("name")).toString());
        const QJsonArray ca = a.value(QStringLiteral("cells")).toArray(),
                         cb = b.value(QStringLiteral("cells")).toArray();
        ASSERT_EQ(ca.size(), cb.size()) << "sheet " << s;
        for (qsizetype i = 0; i < ca.size(); ++i) {
            const QJsonArray x = ca.at(i).toArray(), y = cb.at(i).toArray();
            const int row = x.at(0).toInt(), col = x.at(1).toInt(), type = x.at(2).toInt();
            // Row and column are fatal checks because one missing or extra cell shifts the rest,
            // and each later comparison would fail for the same reason. Type and value use EXPECT,
            // so several wrong values show in one run.
            ASSERT_EQ(row, y.at(0).toInt()) << "sheet " << s << " cell " << i;
            ASSERT_EQ(col, y.at(1).toInt()) << "sheet " << s << " row " << row;
            EXPECT_EQ(type, y.at(2).toInt()) << row << "/" << col;
            if (type == 1)
                EXPECT_EQ(x.at(3).toString(), y.at(3).toString()) << row << "/" << col;
            else
                EXPECT_EQ(x.at(3).toDouble(), y.at(3).toString().toDouble()) << row << "/" << col;
        }
    }
}

// A text of `length` characters that changes all along, so a cut or a stray byte shows.
QString xlsLongText(int length, int seed) {
    // Every seventh character is an ASCII letter and the rest come from 83 code points starting at
    // 0x3041. With seed 1 the text starts with 'b' (index 0), then 0x3043 (index 1). The 26 and 83
    // cycles keep neighbouring pieces different, and the seed keeps two texts from being equal.
    QString s;
    s.reserve(length);
    for (int i = 0; i < length; ++i)
        s.append(i % 7 == 0 ? QChar(u'a' + (i + seed) % 26) : QChar(0x3041 + (i + seed) % 83));
    return s;
}

// A book another program wrote (tests/fixtures/workbook), beside the tests in the source tree.
QString xlsFixturePath(const char *name) {
    // The path is found from the resources folder compiled in as DOZA_RESOURCES_DIR, so it doesn't
    // depend on the working directory.
    return QDir(QStringLiteral(DOZA_RESOURCES_DIR "/../tests/fixtures/workbook"))
        .absoluteFilePath(QString::fromUtf8(name));
}

// A version 4 compound file (4096-byte sectors) holding the stream as "Workbook": sector 0 the FAT,
// sector 1 the directory, the stream from sector 2.
QByteArray xlsVersion4File(QByteArray stream) {
    // The single FAT sector has 1024 entries, two of them for the FAT and the directory, so the
    // stream may take at most 1022 sectors. The header fills a whole 4096-byte block, which puts
    // sector n at (n + 1) * 4096.
    constexpr int kSector = 4096;
    if (stream.size() < kSector)
        stream.append(QByteArray(kSector - stream.size(), '\0')); // past the mini-stream cutoff
    // Rounds up, and must come after the padding above: a stream of 5000 bytes takes (5000 + 4095)
    // / 4096 = 2 sectors.
    const quint32 sectors = quint32((stream.size() + kSector - 1) / kSector);
    // The sector size is given as a power of two: 12 means 4096 bytes, and 6 means 64-byte mini
    // sectors. The last field here is the first of 109 FAT locations and names sector 0; the loop
    // below marks the other 108 as unused.
    QByteArray header = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(16, '\0') + xlsLe16(0x3E) +
                        xlsLe16(4) + xlsLe16(0xFFFE) + xlsLe16(12) + xlsLe16(6) + QByteArray(6, '\0') + xlsLe32(1) +
                        xlsLe32(1) + xlsLe32(1) + xlsLe32(0) + xlsLe32(4096) + xlsLe32(0xFFFFFFFE) + xlsLe32(0) +
                        xlsLe32(0xFFFFFFFE) + xlsLe32(0) + xlsLe32(0);
    for (int i = 1; i < 109; ++i)
        header += xlsLe32(0xFFFFFFFF);
    header.append(QByteArray(kSector - header.size(), '\0'));
    // The FAT marks its own sector with 0xFFFFFFFD and ends the one-sector directory chain with
    // 0xFFFFFFFE. Stream sectors follow one another: with three of them, 2 points to 3, 3 to 4,
    // and 4 holds the end mark.
    QByteArray fat = xlsLe32(0xFFFFFFFD) + xlsLe32(0xFFFFFFFE);
    for (quint32 i = 0; i < sectors; ++i)
        fat += xlsLe32(i + 1 == sectors ? 0xFFFFFFFE : 2 + i + 1);
    while (fat.size() < kSector)
        fat += xlsLe32(0xFFFFFFFF);
    // Builds a 128-byte directory entry. The name field is padded to 64 bytes, and its stored
    // length counts bytes including the terminator, so "Workbook" gives 2 * 8 + 2 = 18. Sibling
    // links are 0xFFFFFFFF, meaning none.
    const auto entry = [](const QString &name, quint8 type, quint32 child, quint32 start, quint32 size) {
        QByteArray e = xlsWide(name) + xlsLe16(0);
        e.append(QByteArray(64 - e.size(), '\0'));
        e += xlsLe16(quint16(2 * name.size() + 2)) + char(type) + char(1) + xlsLe32(0xFFFFFFFF) + xlsLe32(0xFFFFFFFF) +
             xlsLe32(child) + QByteArray(36, '\0') + xlsLe32(start) + xlsLe32(size) + xlsLe32(0);
        return e;
    };
    // The root (type 5) has entry 1 as its child and no mini stream; entry 1 is the stream (type
    // 2) starting at sector 2. The size is recorded here, before the stream is filled up to whole
    // sectors below, so that filling does not count as content.
    QByteArray directory = entry(QStringLiteral("Root Entry"), 5, 1, 0xFFFFFFFE, 0) +
                           entry(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, 2, quint32(stream.size()));
    directory.append(QByteArray(kSector - directory.size(), '\0'));
    stream.append(QByteArray(qsizetype(sectors) * kSector - stream.size(), '\0'));
    return header + fat + directory + stream;
}

class XlsReaderTest : public TestEnv {};

} // namespace

TEST_F(XlsReaderTest, TheProgramsOwnBigBookReadsBackCellForCellAsAStandardReaderReadsIt) {
    XlsBook book;
    XlsSheet *sheet = book.AddSheet(QStringLiteral("鑑定評価価格一覧表"));
    XlsSheet *second = book.AddSheet(QStringLiteral("二枚目"));
    ASSERT_TRUE(sheet && second);
    std::map<std::pair<int, int>, QString> texts;
    std::map<std::pair<int, int>, double> numbers;
    // ASSERT macros need a function returning void, which this lambda is. Only cells of the first
    // sheet are remembered, because `texts` is compared with that sheet alone.
    auto text = [&](XlsSheet *s, int r, int c, const QString &t) {
        ASSERT_TRUE(s->SetText(r, c, t));
        if (s == sheet)
            texts[{r, c}] = t;
    };
    for (int r = 0; r < 20000; ++r) {
        text(sheet, r, 0, QStringLiteral("所在%1番地の鑑定").arg(r));
        ASSERT_TRUE(sheet->SetNumber(r, 1, r * 1.25 - 7000));
        numbers[{r, 1}] = r * 1.25 - 7000;
    }
    // Even the shortest of these needs 16,442 bytes as UTF-16, more than the 8224 a record body
    // holds, so each has to run across CONTINUE records. 32767 is the longest text Excel allows in
    // a cell.
    text(sheet, 20000, 2, xlsLongText(32767, 1));
    text(sheet, 20001, 2, xlsLongText(8221, 2));
    text(sheet, 20002, 2, xlsLongText(16500, 3));
    // The map holds 20000 entries when this starts and 20000 % 200 is 0, so the six values land in
    // columns 0 to 5 of row 20003. They cover a zero, both signs, extreme exponents and a sum
    // whose last bits are easily lost.
    for (const double v : {0.0, -0.5, 1e300, -1.5e-300, 123456789012345.0, 0.1 + 0.2})
        numbers[{20003, int(numbers.size() % 200)}] = v;
    // The other numbers were set on the sheet in the first loop, so only row 20003 is still to be
    // written.
    for (const auto &[at, v] : numbers)
        if (at.first == 20003)
            ASSERT_TRUE(sheet->SetNumber(at.first, at.second, v));
    // The last cell a BIFF8 sheet can address; it makes the expected extent 65536 rows by 256
    // columns.
    text(sheet, 65535, 255, QStringLiteral("最後のセル"));
    ASSERT_TRUE(second->SetNumber(65535, 255, 42));
    const QString target = path(QStringLiteral("大きいブック.xls"));
    QString error;
    ASSERT_TRUE(book.Save(target, &error)) << error.toStdString();

    const auto read = ReadWorkbook(target, &error);
    ASSERT_TRUE(read) << error.toStdString();
    ASSERT_EQ(read->sheets.size(), 2u);
    const ReadSheet &s = read->sheets[0];
    EXPECT_TRUE(s.readable);
    EXPECT_EQ(s.rowCount, 65536);
    EXPECT_EQ(s.colCount, 256);
    // The loops below check only cells that were written; this count catches cells that were not.
    EXPECT_EQ(s.cells.size(), texts.size() + numbers.size());
    // A fatal check, so a systematic error stops at the first cell instead of printing some 20,000
    // failures.
    for (const auto &[at, t] : texts)
        ASSERT_EQ(s.cell(at.first, at.second).text, t) << at.first << "/" << at.second;
    for (const auto &[at, v] : numbers) {
        ASSERT_EQ(s.cell(at.first, at.second).kind, ReadCell::Kind::Number) << at.first << "/" << at.second;
        ASSERT_EQ(s.cell(at.first, at.second).number, v) << at.first << "/" << at.second;
    }
    EXPECT_EQ(read->sheets[1].text(65535, 255), QStringLiteral("42"));
    expectSameAsXlrd(*read, target, programFolder());
}

TEST_F(XlsReaderTest, RecordsOtherWritersUseReadAsAStandardReaderReadsThem) {
    // Texts in the shared-string table: wide, rich (with runs), phonetic, and a long one whose CONTINUE
    // switches from wide to one-byte characters in the middle.
    const QString longText = QString(5000, u'x') + QString(5000, u'y');
    // The table opens with the count of references and the count of distinct texts. Each text then
    // has a 16-bit length and a flag byte: 0x01 for wide characters, 0x04 for phonetic data, 0x08
    // for formatting runs.
    QByteArray sst = xlsLe32(8) + xlsLe32(5);
    sst += xlsLe16(2) + char(0x01) + xlsWide(QStringLiteral("経度"));
    // The run count stands before the characters and the runs, 4 bytes each, after them. A reader
    // that fails to step over those 8 bytes loses its place for the texts that follow.
    sst += xlsLe16(3) + char(0x09) + xlsLe16(2) + xlsWide(QStringLiteral("東京都")) + xlsLe32(0x00010000) +
           xlsLe32(0x00020002);
    sst += xlsLe16(2) + char(0x05) + xlsLe32(12) + xlsWide(QStringLiteral("住所")) + QByteArray(12, '\x07');
    sst += xlsLe16(3) + char(0x00) + QByteArray("abc");
    // Fills the record to exactly 8224 bytes. The table holds 63 bytes so far and the text's
    // header takes 3, leaving 8158 bytes or 4079 wide characters. The other 5921 characters go
    // into the CONTINUE record as single bytes, after a fresh flag byte of 0.
    const qsizetype wideBytes = 8224 - sst.size() - 3;
    const qsizetype wideChars = wideBytes / 2;
    sst += xlsLe16(quint16(longText.size())) + char(0x01) + xlsWide(longText.left(wideChars));
    const QByteArray sstRecords =
        xlsRecord(0x00FC, sst) + xlsRecord(0x003C, char(0x00) + longText.mid(wideChars).toLatin1());

    QByteArray xfs;
    // Cells refer to these by position: 0 to 15 are the general format, 16 is built-in date format
    // 14, 17 and 18 are the custom formats 164 and 165, and 19 is built-in date-time format 22.
    for (const quint16 format : {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14, 164, 165, 22})
        xfs += xlsRecord(0x00E0, xlsLe16(0) + xlsLe16(format) + xlsLe16(0x0001) + QByteArray(14, '\0'));
    const auto formatRecord = [](quint16 id, const QString &code) -> QByteArray {
        return xlsRecord(0x041E, xlsLe16(id) + xlsLe16(quint16(code.size())) + char(0x01) + xlsWide(code));
    };
    const auto sheetRecord = [](quint32 at, quint8 kind, const QString &name) -> QByteArray {
        // The sheet's offset counts from the start of the stream to its BOF record. Kind 0 is a
        // worksheet and 2 a chart sheet; the name length is a single byte.
        return xlsRecord(0x0085, xlsLe32(at) + char(0) + char(kind) + char(name.size()) + char(0x01) + xlsWide(name));
    };
    const auto bof = [](quint16 kind) -> QByteArray {
        return xlsRecord(0x0809,
                         xlsLe16(0x0600) + xlsLe16(kind) + xlsLe16(0x0DBB) + xlsLe16(0x07CC) + xlsLe32(0) + xlsLe32(6));
    };
    const QByteArray eof = xlsRecord(0x000A, {});
    // The sheet offsets depend on the size of this part, which itself contains them. They are
    // fixed 32-bit fields, so a first call with zeros gives the right size and a second call fills
    // in the real values.
    const auto globals = [&](quint32 first, quint32 chart) -> QByteArray {
        return bof(0x0005) + xlsRecord(0x0042, xlsLe16(1200)) + formatRecord(164, QStringLiteral("yyyy/mm/dd h:mm")) +
               formatRecord(165, QStringLiteral("#,##0.00")) + xfs + sheetRecord(first, 0, QStringLiteral("取引事例")) +
               sheetRecord(chart, 2, QStringLiteral("グラフ")) + sstRecords + eof;
    };
    const quint32 globalsSize = quint32(globals(0, 0).size());

    const QString formulaText = QString(9000, u'字') + QStringLiteral("end");
    // The 8-byte result is the value stored with the formula. The formula itself only pushes the
    // integer 1, so a cell that reads as 3.75 shows that the stored result is used.
    const auto formula = [](quint16 row, quint16 col, const QByteArray &result) -> QByteArray {
        return xlsRecord(0x0006, xlsCell(row, col, 15) + result + xlsLe16(0) + xlsLe32(0) + xlsLe16(3) +
                                     QByteArray("\x1E\x01\x00", 3));
    };
    // Stored results that are not numbers end in FF FF. The first byte gives the kind (0 text, 1
    // boolean, 2 error, 3 empty) and the third the value.
    const auto special = [](quint8 kind, quint8 value) -> QByteArray {
        return QByteArray(1, char(kind)) + char(0) + char(value) + QByteArray(3, '\0') + xlsLe16(0xFFFF);
    };
    // The DIMENSIONS record gives the first row and one past the last, then the same for columns:
    // 0 to 8 and 0 to 6, matching the rowCount of 8 and colCount of 6 expected below.
    QByteArray cells = bof(0x0010) + xlsRecord(0x0200, xlsLe32(0) + xlsLe32(8) + xlsLe16(0) + xlsLe16(6) + xlsLe16(0));
    for (quint32 i = 0; i < 5; ++i)
        cells += xlsRecord(0x00FD, xlsCell(0, quint16(i), 15) + xlsLe32(i));
    cells += xlsRecord(0x0204, xlsCell(1, 0, 15) + xlsLe16(3) + char(0x00) + QByteArray("lbl"));
    cells += xlsRecord(0x0204, xlsCell(1, 1, 15) + xlsLe16(2) + char(0x01) + xlsWide(QStringLiteral("標準")));
    // In a packed number bit 1 marks an integer and bit 0 a division by 100, so -325 with both
    // bits set reads as -3.25. With neither set, the upper 30 bits are the top of a double whose
    // remaining bits are zero.
    cells += xlsRecord(0x027E, xlsCell(2, 0, 15) + xlsLe32((12345u << 2) | 0x02));        // an integer
    cells += xlsRecord(0x027E, xlsCell(2, 1, 15) + xlsLe32((quint32(-325) << 2) | 0x03)); // a hundredth
    cells += xlsRecord(0x027E, xlsCell(2, 2, 18) + xlsLe32(0x3FF80000));                  // 1.5, top bits
    // One record for several cells: row 3, first column 1, a format index and packed number per
    // cell, and last column 3. The cells read as 7, the date 2024/04/01 through format index 16,
    // and 1 / 100 = 0.01.
    cells += xlsRecord(0x00BD, xlsLe16(3) + xlsLe16(1) + xlsLe16(15) + xlsLe32((7u << 2) | 2) + xlsLe16(16) +
                                   xlsLe32((45383u << 2) | 2) + xlsLe16(15) + xlsLe32((1u << 2) | 3) + xlsLe16(3));
    // Day 45383 is 2024/04/01, and the fraction 0.4375 of 24 hours is 10.5, hence 10:30:00.
    cells += xlsRecord(0x0203, xlsCell(4, 0, 17) + xlsF64(45383.4375));
    cells += xlsRecord(0x0203, xlsCell(4, 1, 19) + xlsF64(45383.5));
    cells += xlsRecord(0x0203, xlsCell(4, 2, 18) + xlsF64(-1234.5));
    cells += formula(5, 0, xlsF64(3.75));
    // A text result is not in the formula record; the STRING record that follows holds it, so the
    // two must stay next to each other.
    cells += formula(5, 1, special(0, 0));
    // The 9003 characters go out as 4000, 4000 and 1003. A full piece is 8000 bytes plus its short
    // header, which stays under 8224, and each CONTINUE record starts with its own flag byte.
    const qsizetype firstPart = 4000;
    cells +=
        xlsRecord(0x0207, xlsLe16(quint16(formulaText.size())) + char(0x01) + xlsWide(formulaText.left(firstPart)));
    cells += xlsRecord(0x003C, char(0x01) + xlsWide(formulaText.mid(firstPart, 4000)));
    cells += xlsRecord(0x003C, char(0x01) + xlsWide(formulaText.mid(2 * firstPart)));
    cells += formula(5, 2, special(1, 1));
    cells += formula(5, 3, special(2, 0x07));
    cells += formula(5, 4, special(3, 0));
    // The last byte tells the two uses apart: 0 makes the value a boolean, 1 an error code. The
    // error cell is expected to read as empty text.
    cells += xlsRecord(0x0205, xlsCell(6, 0, 15) + char(1) + char(0));
    cells += xlsRecord(0x0205, xlsCell(6, 1, 15) + char(0x2A) + char(1));
    cells += xlsRecord(0x0201, xlsCell(6, 2, 15)); // BLANK
    // An embedded chart's records belong to the chart, not the sheet.
    cells += bof(0x0020) + xlsRecord(0x0203, xlsCell(7, 0, 15) + xlsF64(99)) + eof;
    // Negative zero is expected to read as "0", without a sign. The end record after it closes the
    // sheet, as the chart's own end record must not.
    cells += xlsRecord(0x0203, xlsCell(7, 5, 15) + xlsF64(-0.0)) + eof;
    const QByteArray chart = bof(0x0020) + eof;
    // The chart sheet starts where the cells end, so its offset is the size of both parts before
    // it.
    const QByteArray stream = globals(globalsSize, globalsSize + quint32(cells.size())) + cells + chart;
    const QString target = path(QStringLiteral("他社.xls"));
    QString error;
    ASSERT_TRUE(SaveXlsStream(stream, target, &error)) << error.toStdString();

    const auto read = ReadWorkbook(target, &error);
    ASSERT_TRUE(read) << error.toStdString();
    // The book lists two sheets, but the chart sheet is not among those returned.
    ASSERT_EQ(read->sheets.size(), 1u);
    const ReadSheet &s = read->sheets[0];
    EXPECT_EQ(s.name, QStringLiteral("取引事例"));
    const struct {
        int row, col;
        const char *text;
    } expected[] = {
        {0, 0, "経度"},
        {0, 1, "東京都"},
        {0, 2, "住所"},
        {0, 3, "abc"},
        {1, 0, "lbl"},
        {1, 1, "標準"},
        {2, 0, "12345"},
        {2, 1, "-3.25"},
        {2, 2, "1.5"},
        {3, 1, "7"},
        {3, 2, "2024/04/01"},
        {3, 3, "0.01"},
        {4, 0, "2024/04/01 10:30:00"},
        {4, 1, "2024/04/01 12:00:00"},
        {4, 2, "-1234.5"},
        {5, 0, "3.75"},
        {5, 2, "TRUE"},
        {5, 3, ""},
        {5, 4, ""},
        {6, 0, "TRUE"},
        {6, 1, ""},
        {6, 2, ""},
        {7, 0, ""},
        {7, 5, "0"},
    };
    for (const auto &e : expected)
        EXPECT_EQ(s.text(e.row, e.col), QString::fromUtf8(e.text)) << e.row << "/" << e.col;
    EXPECT_EQ(s.text(0, 4), longText);
    EXPECT_EQ(s.text(5, 1), formulaText);
    EXPECT_EQ(s.cell(3, 2).kind, ReadCell::Kind::DateTime);
    EXPECT_EQ(s.cell(4, 2).numberFormat, QStringLiteral("#,##0.00"));
    EXPECT_EQ(s.rowCount, 8);
    EXPECT_EQ(s.colCount, 6);
    expectSameAsXlrd(*read, target, programFolder());
}

// xlwt's book, and Gnumeric's, whose empty second sheet declares a row it does not hold.
TEST_F(XlsReaderTest, AnotherWritersBookReadsAsAStandardReaderReadsIt) {
    for (const char *name : {"values.xls", "gnumeric.xls"}) {
        SCOPED_TRACE(name);
        QString error;
        const auto read = ReadWorkbook(xlsFixturePath(name), &error);
        ASSERT_TRUE(read) << error.toStdString();
        expectSameAsXlrd(*read, xlsFixturePath(name), programFolder());
    }
}

TEST_F(XlsReaderTest, AVersion4CompoundFileReads) {
    XlsBook book;
    XlsSheet *sheet = book.AddSheet(QStringLiteral("四"));
    // A number and a text in each of 500 rows give the 1000 cells expected below.
    for (int r = 0; r < 500; ++r)
        sheet->SetNumber(r, 0, r + 0.5), sheet->SetText(r, 1, QStringLiteral("行%1").arg(r));
    writeFile(QStringLiteral("v4.xls"), xlsVersion4File(book.workbookStream()));
    QString error;
    const auto read = ReadWorkbook(path(QStringLiteral("v4.xls")), &error);
    ASSERT_TRUE(read) << error.toStdString();
    ASSERT_EQ(read->sheets.size(), 1u);
    EXPECT_EQ(read->sheets[0].name, QStringLiteral("四"));
    EXPECT_EQ(read->sheets[0].cells.size(), 1000u);
    EXPECT_EQ(read->sheets[0].text(499, 0), QStringLiteral("499.5"));
    EXPECT_EQ(read->sheets[0].text(499, 1), QStringLiteral("行499"));
}

TEST_F(XlsReaderTest, DamagedBooksAreRefusedWithAMessageNamingTheFile) {
    XlsBook book;
    XlsSheet *sheet = book.AddSheet(QStringLiteral("Sheet1"));
    for (int r = 0; r < 3000; ++r)
        sheet->SetNumber(r, 0, r), sheet->SetText(r, 1, QStringLiteral("地番%1").arg(r));
    const QByteArray stream = book.workbookStream();
    // These offsets belong to the unchanged stream. Each case works on its own copy, so they hold
    // at the start of every change.
    const std::vector<qsizetype> records = xlsRecordOffsets(stream);
    // The 2,000th row's number record and the shared-string table.
    qsizetype number = -1, sst = -1;
    int numbers = 0;
    for (const qsizetype at : records) {
        // The counter advances only on number records. There is one per row, so the 2000th belongs
        // to row index 1999.
        if (xlsTypeAt(stream, at) == 0x0203 && ++numbers == 2000)
            number = at;
        if (xlsTypeAt(stream, at) == 0x00FC)
            sst = at;
    }
    ASSERT_GT(number, 0);
    ASSERT_GT(sst, 0);
    const QString good = path(QStringLiteral("good.xls"));
    ASSERT_TRUE(SaveXlsStream(stream, good));
    const QByteArray container = readFile(QStringLiteral("good.xls"));
    // The unchanged book has to read, or the refusals below would prove nothing about the damage.
    ASSERT_TRUE(ReadWorkbook(good));

    // Where the compound file keeps its FAT, its directory and the Workbook stream's first sector.
    const auto u32 = [](const QByteArray &b, qsizetype at) {
        return quint32(quint8(b[at]) | quint8(b[at + 1]) << 8 | quint8(b[at + 2]) << 16 |
                       quint32(quint8(b[at + 3])) << 24);
    };
    const auto put32 = [](QByteArray &b, qsizetype at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    // Header offset 76 holds the first FAT sector and offset 48 the first directory sector.
    // Sectors here are 512 bytes and follow a 512-byte header, so sector n starts at 512 + n *
    // 512.
    const qsizetype fat = 512 + qsizetype(u32(container, 76)) * 512;
    const qsizetype directory = 512 + qsizetype(u32(container, 48)) * 512;
    qsizetype workbookEntry = -1;
    // Looks through the four 128-byte entries of the first directory sector, comparing the 16
    // bytes that the eight wide characters take.
    for (qsizetype e = directory; e < directory + 512; e += 128)
        if (container.mid(e, 16) == xlsWide(QStringLiteral("Workbook")))
            workbookEntry = e;
    ASSERT_GT(workbookEntry, 0);
    const quint32 start = u32(container, workbookEntry + 116);
    const qsizetype streamAt = 512 + qsizetype(start) * 512;
    // Confirms that the computed position really holds the start of the stream, since the patches
    // below write to places worked out the same way.
    ASSERT_EQ(container.mid(streamAt, 4), stream.left(4));

    // For damage to the container itself: headers, FAT, directory or raw sectors.
    const auto patched = [&](auto change) {
        QByteArray b = container;
        change(b);
        return b;
    };
    // For damage to the records: the changed stream is saved into a well-formed container, so the
    // fault lies in the stream alone. The check on saving is an EXPECT because a lambda that
    // returns a value cannot use ASSERT.
    const auto withStream = [&](auto change) {
        QByteArray s = stream;
        change(s);
        const QString scratch = path(QStringLiteral("scratch.xls"));
        EXPECT_TRUE(SaveXlsStream(s, scratch));
        return readFile(QStringLiteral("scratch.xls"));
    };
    // The cases change single fields. In a record, offset 2 is the body length; in the
    // shared-string table, offset 8 is the count of distinct texts. In a directory entry, 116 is
    // the first sector, 120 the size, 68 the left sibling and 76 the child. FAT entry n is at fat
    // + 4 * n, so the cyclic case sends the stream's sixth sector back to its third.
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"number-length.xls", withStream([&](QByteArray &s) { s[number + 2] = char(0x20); })},
        {"length-past-end.xls", withStream([&](QByteArray &s) { s[number + 3] = char(0x7F); })},
        {"string-index.xls", withStream([&](QByteArray &s) {
             // Points each text cell at string 99999, while the sheet has only 3000 texts.
             for (const qsizetype at : records)
                 if (xlsTypeAt(s, at) == 0x00FD)
                     put32(s, at + 10, 99999);
         })},
        {"sst-count.xls", withStream([&](QByteArray &s) { put32(s, sst + 8, 5000); })},
        {"no-eof.xls", withStream([&](QByteArray &s) { s.chop(4); })},
        // An end record early in the sheet, with the cells of 1,000 rows after it.
        {"early-eof.xls", withStream([&](QByteArray &s) { s.insert(number, xlsRecord(0x000A, QByteArray())); })},
        // Every row there, but the sheet's window record after its end record.
        {"eof-before-window.xls", withStream([&](QByteArray &s) {
             for (const qsizetype at : records)
                 if (xlsTypeAt(s, at) == 0x023E)
                     s.insert(at, xlsRecord(0x000A, QByteArray()));
         })},
        // The sheet cut after 1,999 rows and closed there: fewer rows than its DIMENSIONS record says.
        {"cut-and-closed.xls",
         withStream([&](QByteArray &s) { s = s.left(number) + xlsRecord(0x000A, QByteArray()); })},
        {"sheet-offset.xls", withStream([&](QByteArray &s) {
             // The sheet's offset is the first field of its record body.
             for (const qsizetype at : records)
                 if (xlsTypeAt(s, at) == 0x0085)
                     put32(s, at + 4, 0x00FFFFFF);
         })},
        {"workbook-bof.xls", patched([&](QByteArray &b) { b.replace(streamAt, 8, QByteArray(8, '\x55')); })},
        {"workbook-start.xls", patched([&](QByteArray &b) { put32(b, workbookEntry + 116, 0x00FFFFF0); })},
        {"workbook-size.xls", patched([&](QByteArray &b) { put32(b, workbookEntry + 120, 0x7FFFFFF0); })},
        {"workbook-free.xls", patched([&](QByteArray &b) { put32(b, fat + 4 * (start + 3), 0xFFFFFFFF); })},
        {"no-workbook.xls", patched([&](QByteArray &b) { b[workbookEntry] = 'X'; })},
        {"excel95.xls", patched([&](QByteArray &b) {
             b.replace(workbookEntry, 16, xlsWide(QStringLiteral("Book")) + QByteArray(8, '\0'));
             // The name length in bytes, with terminator, at offset 64 of the entry: "Book" gives
             // 2 * 4 + 2 = 10.
             b[workbookEntry + 64] = char(10);
         })},
        {"cyclic-fat.xls", patched([&](QByteArray &b) { put32(b, fat + 4 * (start + 5), start + 2); })},
        {"cyclic-directory.xls",
         patched([&](QByteArray &b) { put32(b, directory + 76, 2), put32(b, directory + 2 * 128 + 68, 2); })},
        // A flipped bit moves the number of row 1,999 to row 18,383, past the 3,000 rows the sheet holds.
        {"past-dimensions.xls", withStream([&](QByteArray &s) { s[number + 5] = char(s[number + 5] ^ 0x40); })},
        // Its format 15 becomes 783, past the book's formats.
        {"format-index.xls", withStream([&](QByteArray &s) { s[number + 9] = char(0x03); })},
        {"truncated.xls", container.left(container.size() / 2)},
        {"header-only.xls", container.left(512)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(QString::fromUtf8(c.name), c.bytes);
        // A new string for each case, so a message left by an earlier one cannot satisfy the
        // checks.
        QString error;
        const auto read = ReadWorkbook(path(QString::fromUtf8(c.name)), &error);
        EXPECT_FALSE(read) << (read && !read->sheets.empty() ? read->sheets[0].cells.size() : 0) << " cells";
        EXPECT_TRUE(error.startsWith(QStringLiteral("Excel 97-2003 ブックとして読めません"))) << error.toStdString();
        EXPECT_TRUE(error.endsWith(QString::fromUtf8(c.name))) << error.toStdString();
    }

    // The sheet's rows and end record name it, and what follows the last sheet may be zero bytes only.
    {
        QString error;
        // The cases are picked by position: 5 is early-eof.xls and 7, used below, is
        // cut-and-closed.xls. Adding or moving an entry above them means changing these indexes.
        writeFile(QStringLiteral("early.xls"), cases[5].bytes);
        EXPECT_FALSE(ReadWorkbook(path(QStringLiteral("early.xls")), &error));
        EXPECT_TRUE(error.contains(QStringLiteral("シート「Sheet1」"))) << error.toStdString();
        writeFile(QStringLiteral("cut.xls"), cases[7].bytes);
        EXPECT_FALSE(ReadWorkbook(path(QStringLiteral("cut.xls")), &error));
        // Cutting at the 2000th number record leaves rows 1 to 1999, while the DIMENSIONS record
        // still declares 3000.
        EXPECT_TRUE(error.contains(QStringLiteral("1999 行目までしかなく、シートの範囲の 3000 行目まで")))
            << error.toStdString();
        writeFile(QStringLiteral("padded.xls"), withStream([&](QByteArray &s) { s.append(QByteArray(300, '\0')); }));
        const auto padded = ReadWorkbook(path(QStringLiteral("padded.xls")), &error);
        ASSERT_TRUE(padded) << error.toStdString();
        EXPECT_EQ(padded->sheets.at(0).cells.size(), 6000u);
        // A complete, well-formed cell record after the last end record is still refused, unlike
        // the zero padding above.
        writeFile(QStringLiteral("trailing.xls"), withStream([&](QByteArray &s) { s.append(xlsRecord(0x0203, xlsCell(1, 1, 15) + xlsF64(1))); }));
        EXPECT_FALSE(ReadWorkbook(path(QStringLiteral("trailing.xls")), &error));
    }

    // A book under a password is refused as such.
    writeFile(QStringLiteral("password.xls"), withStream([&](QByteArray &s) {
                  // Puts the record right after the opening BOF. That also shifts the stored sheet
                  // offsets by its 10 bytes, so the exact message below requires the password to
                  // be reported before any damage those offsets would show.
                  s.insert(records.at(1), xlsRecord(0x002F, xlsLe16(0) + xlsLe16(1) + xlsLe16(0)));
              }));
    QString error;
    EXPECT_FALSE(ReadWorkbook(path(QStringLiteral("password.xls")), &error));
    EXPECT_EQ(error, QStringLiteral("パスワードの掛かったブックは読めません: password.xls"));
}

} // namespace doza::test
