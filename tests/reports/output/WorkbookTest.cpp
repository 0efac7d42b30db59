#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "platform/workbook/WorkbookReader.h"
#include "reports/output/Workbook.h"
#include "support/TestEnv.h"

namespace doza::reports_workbook_test {

namespace {

// The texts of the first sheet as openpyxl reads them ({"A1": text, ...}); none without python3-openpyxl.
std::optional<QJsonObject> openpyxlTexts(const QString &book, const QString &out) {
    const char *script = R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
cells = {c.coordinate: c.value for row in ws.iter_rows() for c in row if isinstance(c.value, str)}
with open(sys.argv[2], 'w', encoding='utf-8') as f:
    json.dump(cells, f)
)";
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return std::nullopt;
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), book, out});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        ADD_FAILURE() << p.readAllStandardError().toStdString();
        return QJsonObject();
    }
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(f.readAll()).object();
}

class XlsxWriterTest : public test::TestEnv {};

} // namespace

// Line breaks of every kind, texts that look like the format's own escapes and a text as long as a cell
// holds come back exactly, through this program's reader and through a standard one.
TEST_F(XlsxWriterTest, TextsWithLineBreaksReadBackExactly) {
    const QString full(32767, QChar(u'字'));
    const QString texts[] = {
        QStringLiteral("行1\r\n行2"), QStringLiteral("a\rb"),         QStringLiteral("a\nb"),
        QStringLiteral("\r"),         QStringLiteral("終わり\r\n"),   QStringLiteral("\r\n\r\n"),
        QStringLiteral("_x000D_"),    QStringLiteral("a\tb \"c\" &<>"), full,
        QStringLiteral("改行\r\nと_x000A_"),
        // Texts that look like the format's escapes, and where an escape would end.
        QStringLiteral("_x005F_x000D_"), QStringLiteral("__x000D__"),   QStringLiteral("_x000d_x_x0041_"),
        QStringLiteral("_x0041"),        QStringLiteral("_X000D_"),     QStringLiteral("_x00G0_"),
        // Control characters, which go out as escapes. openpyxl keeps those escapes and drops every "x005F_"
        // (Excel decodes both), so it is not asked about these texts.
        QStringLiteral("a\x01b\x1F"), QStringLiteral("_x0001\x01"), QStringLiteral("\x0B_x000D_\x0C"),
    };
    const auto notForOpenpyxl = [](const QString &t) {
        return t.contains(QLatin1StringView("x005F_")) || std::any_of(t.begin(), t.end(), [](QChar c) { return c < u' ' && c != u'\t' && c != u'\n' && c != u'\r'; });
    };
    Workbook book;
    WorksheetModel sheet;
    sheet.name = QStringLiteral("Sheet1");
    for (int i = 0; i < int(std::size(texts)); ++i)
        sheet.cell(i, 0).value = texts[i];
    sheet.cell(0, 2).value = QStringLiteral("結合\r\nした");
    sheet.merge(CellRange{0, 2, 1, 3});
    book.sheets.push_back(sheet);
    const QString file = path(QStringLiteral("breaks.xlsx"));
    QString error;
    ASSERT_TRUE(SaveWorkbookXlsx(book, file, &error)) << error.toStdString();

    const auto read = ReadWorkbook(file, &error);
    ASSERT_TRUE(read) << error.toStdString();
    const ReadSheet &s = read->sheets.at(0);
    ASSERT_TRUE(s.readable);
    for (int i = 0; i < int(std::size(texts)); ++i)
        EXPECT_EQ(s.text(i, 0), texts[i]) << i;
    EXPECT_EQ(s.text(0, 2), QStringLiteral("結合\r\nした"));

    const auto theirs = openpyxlTexts(file, path(QStringLiteral("openpyxl.json")));
    if (!theirs)
        GTEST_SKIP() << "python3-openpyxl is not installed";
    for (int i = 0; i < int(std::size(texts)); ++i)
        if (!notForOpenpyxl(texts[i]))
            EXPECT_EQ(theirs->value(QStringLiteral("A%1").arg(i + 1)).toString(), texts[i]) << i;
    EXPECT_EQ(theirs->value(QStringLiteral("C1")).toString(), QStringLiteral("結合\r\nした"));
}

// What the book cannot hold is named and nothing is written: texts longer than a cell holds (each cell named
// before anything is written) and a cell the library refuses; a file of that name stays as it was.
TEST_F(XlsxWriterTest, ACellThatCannotBeWrittenIsNamedAndNoFileWritten) {
    const QString tooLong(32768, QChar(u'a'));
    const struct {
        const char *name;
        std::vector<std::pair<std::pair<int, int>, QString>> cells;
        std::vector<const char *> named;
    } cases[] = {
        {"two texts past the cell limit",
         {{{0, 0}, QStringLiteral("ok")}, {{2, 1}, tooLong}, {{4, 27}, tooLong + tooLong}},
         {"シート「表」のセル B3（32768文字）", "シート「表」のセル AB5（65536文字）", "32,767文字を超える",
          "old.xlsx を書き込めませんでした。"}},
        {"a shape's text past the limit", {}, {"シート「表」のセル D2（32768文字）"}},
        {"a row past the sheet", {{{1048576, 0}, QStringLiteral("x")}}, {"シート「表」のセル A1048577 を書けません"}},
        {"a column past the sheet", {{{0, 16384}, QStringLiteral("x")}}, {"シート「表」のセル XFE1 を書けません"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Workbook book;
        WorksheetModel sheet;
        sheet.name = QStringLiteral("表");
        for (const auto &[at, text] : c.cells)
            sheet.cell(at.first, at.second).value = text;
        if (c.cells.empty())
            sheet.shapes.insert(QStringLiteral("label"), WorkbookShape{CellRange{1, 3, 2, 4}, tooLong, true});
        book.sheets.push_back(sheet);
        writeFile(QStringLiteral("old.xlsx"), "earlier");
        QString error;
        EXPECT_FALSE(SaveWorkbookXlsx(book, path(QStringLiteral("old.xlsx")), &error));
        for (const char *part : c.named)
            EXPECT_TRUE(error.contains(QString::fromUtf8(part))) << error.toStdString();
        EXPECT_EQ(readFile(QStringLiteral("old.xlsx")), QByteArray("earlier"));
        EXPECT_EQ(QDir(path(QStringLiteral("."))).entryList({QStringLiteral("*.xlsx*"), QStringLiteral(".doza-*")},
                                                           QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("old.xlsx")});
    }
}

} // namespace doza::reports_workbook_test
