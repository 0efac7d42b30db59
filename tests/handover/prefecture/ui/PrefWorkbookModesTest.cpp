/*
 * Runs the workbook import screen in modes 0 and 1 through its buttons, from picking a book to the
 * stored values or the refusal. The fixture installs the two modes, opens the form and writes
 * small price books, while the message boxes are answered from a queue filled before each click.
 * The tests cover a full import, a wrong book replaced under the same name, and a foreign book
 * followed by two damaged ones.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "handover/prefecture/PrefBookFixture.h"
#include "handover/prefecture/ui/PrefWorkbookModes.h"
#include "handover/prefecture/ui/SI_IMP_XLS.h"
#include "platform/text/TextLiterals.h"
#include "platform/workbook/XlsWriter.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"

namespace doza::test {
namespace {

// The modes are shared by the whole program, so the previous two are kept and put back once the
// forms are unloaded.
class PrefWorkbookScreen : public PrefBookFixture {
protected:
    void SetUp() override {
        PrefBookFixture::SetUp();
        for (int m = 0; m < 2; ++m)
            saved[size_t(m)] = SetPrefImportMode(m, {});
        InstallPrefWorkbookModes();
    }
    void TearDown() override {
        UnloadAllForms();
        for (int m = 0; m < 2; ++m)
            SetPrefImportMode(m, saved[size_t(m)]);
        PrefBookFixture::TearDown();
    }
    SI_IMP_XLS &open(int mode) {
        // The form deletes itself when closed, so the fixture does not delete it, and the returned
        // reference is good only until then.
        form = new SI_IMP_XLS;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->InitImportScreen(mode);
        return *form;
    }
    QString priceBook(const QString &name, const QString &lotNo) {
        // Indexes count sheet columns from 0, while the grid counts from 1 and puts the tick
        // column first. Sheet index c is therefore grid column c + 2: the lot number at 1 shows in
        // column 3, the price at 5 in column 7, the remark at 44 in column 46.
        std::vector<PrefBookCell> lot(48);
        lot[0] = 1.0;
        lot[1] = lotNo;
        lot[5] = 52000.0;
        lot[44] = U("角地");
        return writeBook(name, {{U("鑑定評価価格一覧表"), {headings(48), lot}}});
    }
    std::array<PrefImportMode, 2> saved;
    SI_IMP_XLS *form = nullptr;
};

TEST_F(PrefWorkbookScreen, PriceListIsReadTickedAndStored) {
    addTitle();
    SI_IMP_XLS &f = open(0);
    EXPECT_EQ(f.grid().MaxCols(), 49);
    EXPECT_EQ(f.grid().GetText(49, 0), U("経度"));
    f.imTxt0->setText(priceBook("list.xls", U("住")));
    f.CmdNext->click();
    ASSERT_EQ(f.grid().MaxRows(), 1);
    // Rows arrive unticked, so the import below stores the lot only because CmdCheck[0] is clicked
    // first.
    EXPECT_EQ(f.grid().GetText(1, 1), U("0"));
    f.CmdCheck[0]->click();
    boxes.answer(vbOK, U("取込を開始しますか？"));
    boxes.answer(vbOK, U("エクセルからのデータ取込が完了しました。"));
    f.CmdOk->click();

    const auto p = row(MemoPriceDbFileName(7, MemoPriceDb::M), U("主テーブル"), key(U("住")), {U("今回標準価格A")});
    // Stops here when the row is absent, since the next line dereferences the result.
    ASSERT_TRUE(p);
    EXPECT_EQ((*p)[U("今回標準価格A")].toDouble(), 52000);
    const auto s = row(RegisterDbFileName(7), U("サブテーブル"), key(U("住")), {U("対象その他特記")});
    ASSERT_TRUE(s);
    EXPECT_EQ((*s)[U("対象その他特記")].toString(), U("角地"));
    EXPECT_TRUE(boxes.allAnswered());
}

// The path in the text box stays the same and only the file behind it changes, so the second
// CmdNext must open the book afresh and not reuse what it read before.
TEST_F(PrefWorkbookScreen, AWrongWorkbookIsReadAgainOnTheNextStep) {
    SI_IMP_XLS &f = open(1);
    EXPECT_EQ(f.grid().MaxCols(), 13);
    const QString book = priceBook("book.xls", U("住"));
    f.imTxt0->setText(book);
    boxes.answer(vbOK, U("Excelが違います。時点修正率一覧表を選択してください。"));
    f.CmdNext->click();
    EXPECT_EQ(f.grid().MaxRows(), 0);

    f.CmdBack->click();
    std::vector<PrefBookCell> lot(12, U("x"));
    lot[1] = U("住");
    // Same name as the price list above, which it replaces; 12 columns make up this list.
    writeBook("book.xls", {{U("率"), {headings(12), lot}}});
    f.CmdNext->click();
    ASSERT_EQ(f.grid().MaxRows(), 1);
    EXPECT_EQ(f.grid().GetText(3, 1), U("住"));
    EXPECT_TRUE(boxes.allAnswered());
}

// A price list Gnumeric wrote (its empty second sheet declares a row it does not hold) is read as a standard reader
// reads it; a book whose cell a flipped bit moved past the sheet's range, or whose cell names a format the book
// does not have, is refused whole with nothing listed.
TEST_F(PrefWorkbookScreen, AnotherProgramsPriceListIsReadAndADamagedOneRefused) {
    addTitle();
    SI_IMP_XLS &f = open(0);
    const QString foreign = path(QStringLiteral("gnumeric.xls"));
    ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(DOZA_RESOURCES_DIR "/../tests/fixtures/workbook"))
                                .absoluteFilePath(QStringLiteral("gnumeric.xls")),
                            foreign));
    f.imTxt0->setText(foreign);
    // Every sheet is tried: the empty one holds no heading.
    boxes.answer(vbOK, U("Excelが違います。鑑定評価価格一覧表を選択してください。"));
    f.CmdNext->click();
    ASSERT_EQ(f.grid().MaxRows(), 3);
    EXPECT_EQ(f.grid().GetText(3, 2), U("商"));
    EXPECT_EQ(f.grid().GetText(7, 2), U("180000"));
    EXPECT_EQ(f.grid().GetText(46, 2), U("中間画地"));
    EXPECT_EQ(f.grid().GetText(3, 3), U("工"));
    EXPECT_TRUE(boxes.allAnswered());

    // Built in memory with a heading row and 20 lots, thus 21 rows by 48 columns, the range quoted
    // in the expected message. The damaged books are copies of its stream with one byte changed.
    XlsBook book;
    XlsSheet *sheet = book.AddSheet(U("鑑定評価価格一覧表"));
    for (int c = 0; c < 48; ++c)
        sheet->SetText(0, c, c == 47 ? U("経度") : U("見出し"));
    for (int r = 1; r <= 20; ++r) {
        sheet->SetNumber(r, 0, r);
        sheet->SetText(r, 1, U("住%1").arg(r));
        sheet->SetNumber(r, 5, 50000.5 + r);
        sheet->SetText(r, 44, U("中間画地"));
    }
    const QByteArray stream = book.workbookStream();
    // The offset of the record of that type naming the cell.
    const auto recordAt = [&](quint16 type, int row, int col) -> qsizetype {
        // Two bytes, low byte first. The casts to quint8 keep a byte of 0x80 or above from turning
        // negative and spoiling the sum.
        const auto u16 = [&](qsizetype at) { return int(quint8(stream[at]) | quint8(stream[at + 1]) << 8); };
        // A record is a two-byte type, a two-byte length and then its data, so each step adds 4
        // plus the length. Walking whole records keeps data bytes that merely look like the wanted
        // type from matching. Row and column are read only after the type has matched.
        for (qsizetype p = 0; p + 4 <= stream.size(); p += 4 + u16(p + 2))
            if (u16(p) == type && u16(p + 4) == row && u16(p + 6) == col)
                return p;
        return -1;
    };
    const qsizetype text = recordAt(0x00FD, 13, 44), number = recordAt(0x0203, 10, 5);
    // recordAt gives -1 when no record fits, and the offsets are used as indexes below.
    ASSERT_GT(text, 0);
    ASSERT_GT(number, 0);
    // In these records the row starts at offset 4, the column at 6 and the format at 8, so 5 and 9
    // are the high bytes of row and format. Row 13 is 0x000D and becomes 0x400D, or 16397, which
    // the message counts from 1 as 16398. Format 0x000F becomes 0x030F, or 783.
    const struct {
        const char *name;
        qsizetype at;
        char byte;
        const char *why;
    } cases[] = {
        // Row 13 becomes row 16,397, past the 21 rows the sheet says it holds.
        {"moved.xls", text + 5, char(0x40),
         "シート「鑑定評価価格一覧表」の 16398 行 45 列のセルがシートの範囲（1～21 行、1～48 列）の外にあります"},
        // The number's format 0x0F becomes 0x30F.
        {"format.xls", number + 9, char(0x03),
         "シート「鑑定評価価格一覧表」の 11 行 6 列のセルの書式番号 783 が書式の表"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the intact stream, so only one byte is wrong at a time.
        QByteArray damaged = stream;
        damaged[c.at] = char(damaged[c.at] ^ c.byte);
        const QString p = path(QString::fromUtf8(c.name));
        ASSERT_TRUE(SaveXlsStream(damaged, p));
        // Returns from the list left by the previous read. In the first pass that list still held
        // the foreign book's three rows, so the count of 0 below also shows that a refusal clears
        // them.
        f.CmdBack->click();
        f.imTxt0->setText(p);
        boxes.answer(vbOK, QString::fromUtf8(c.why));
        f.CmdNext->click();
        // back() on an empty list is undefined, hence the stop.
        ASSERT_FALSE(boxes.calls().empty());
        const QString shown = boxes.calls().back().prompt;
        EXPECT_EQ(f.grid().MaxRows(), 0);
        EXPECT_TRUE(shown.startsWith(
            U("取込元のエクセルファイルが開けませんでした。\r\nExcel 97-2003 ブックとして読めません（")))
            << shown.toStdString();
        // The expected text may be a fragment: the one for format.xls breaks off in mid-sentence,
        // so it is searched for within the prompt.
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.why))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QString::fromUtf8(c.name) + U("\r\n何も取り込んでいません。")))
            << shown.toStdString();
    }
    EXPECT_TRUE(boxes.allAnswered());
}

} // namespace
} // namespace doza::test
