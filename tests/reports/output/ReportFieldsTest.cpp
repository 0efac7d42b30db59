/*
 * Exercises the writers that fill a report either on a printed page or in a workbook sheet.
 * `Out_SetText`, `Out_SetListText` and `Out_SetProp` take both targets and choose by the print
 * mode and by whether a sheet is given. On the workbook side the form's field name is first mapped
 * to a name, range or shape of that sheet. The fixture therefore keeps a page and a workbook with
 * matching fields, and the tests look at the chosen target and often also at the one that must
 * stay untouched.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "reports/output/PrintJob.h"
#include "reports/output/ReportFields.h"
#include "support/TestEnv.h"

using namespace doza;

namespace report_fields_test {

// Names here have no hyphens, while the form below has them. The digits closing a list name are
// the row followed by the column: 30 is row 3 of column 0 and 120 is row 12 of column 0. The two
// sheets hold different names, so that lookups across sheets can be tested.
const char *kTemplate = R"(DOZA-WORKBOOK 1
sheet name="様式1" paper=A4
column B width=12
cell A1 value="鑑定評価書" align=centre
merge A1:D1
name "鑑定評価額の決定地積" range=B5:C5
localname "様式1.頁" range=H1
name "公示標準街路要因30" range=B10
name "公示標準街路要因120" range=B19
shape "秘" range=F2 text="秘" visible=0
sheet name="様式2"
name "頁" range=H1
)";

// The list has 13 rows, numbered from 0, so that 12 is its last row and the row number in the
// mapped name reaches two digits.
const char *kForm = R"(DOZA-REPORT-FORM 2
field name="鑑定評価額の決定-地積" x=0 y=0 w=3000 h=500
list name="公示-標準-街路-要因" x=0 y=1000 w=3000 h=6500 rows=13
END
)";

// Owns the workbook and the page. `sheet` refers to a sheet inside `book`, so a test that replaces
// `book` has to fetch `sheet` again before using it.
class ReportFieldsTest : public test::TestEnv {
protected:
    // The base environment comes first, then the report workbook state is reset so that nothing
    // from an earlier test remains. A fatal failure here keeps the test body from running, so the
    // tests can use `book`, `sheet` and `page` without checking them.
    void SetUp() override {
        TestEnv::SetUp();
        ResetReportWorkbook();
        auto parsed = ParseWorkbookTemplate(QString::fromUtf8(kTemplate), &error);
        ASSERT_TRUE(parsed) << error.toStdString();
        book = std::make_unique<Workbook>(std::move(*parsed));
        ASSERT_TRUE(Excel_GetSheet(book.get(), sheet, QStringLiteral("様式1")));
        page = std::make_unique<ReportPage>(*ParseReportForm(QString::fromUtf8(kForm)));
    }
    // Reads the top left cell of a named range. An unknown name and a cell that does not exist
    // both give a null QVariant, so a field that was never written compares unequal to a written
    // value.
    QVariant cell(const QString &name) const {
        const auto r = book->resolve(*sheet.get(), name);
        const WorkbookCell *c = r ? sheet.get()->findCell(r->row1, r->col1) : nullptr;
        return c ? c->value : QVariant();
    }
    QString error;
    std::unique_ptr<Workbook> book;
    SheetRef sheet;
    std::unique_ptr<ReportPage> page;
};

TEST_F(ReportFieldsTest, FieldNamesAreFoundOnTheSheet) {
    const struct {
        const char *field, *name;
    } cases[] = {
        {"鑑定評価額の決定-地積", "鑑定評価額の決定地積"},
        {"頁", "様式1.頁"}, // defined only under the sheet's name
        {"(秘)", "秘"},     // a shape
        {"無い名前", ""},
        {"鑑定評価額の決定－地積", ""}, // full-width hyphen stays
    };
    // The mapping drops ASCII hyphens and round brackets and then looks for the result on the
    // sheet. A name that exists only with the sheet's prefix is returned with the prefix, and one
    // that is not found gives an empty string.
    for (const auto &c : cases)
        EXPECT_EQ(Excel_MapFieldName(sheet, QString::fromUtf8(c.field)), QString::fromUtf8(c.name)) << c.field;
    SheetRef second;
    ASSERT_TRUE(Excel_GetSheet(book.get(), second, QStringLiteral("様式2")));
    EXPECT_EQ(Excel_MapFieldName(second, QStringLiteral("頁")), QStringLiteral("頁"));
    EXPECT_EQ(Excel_MapFieldName(second, QStringLiteral("鑑定評価額の決定-地積")), QString()); // another sheet's
    EXPECT_EQ(Excel_MapFieldName(SheetRef{}, QStringLiteral("頁")), QString());
    // The failed lookup also clears `second`, which still referred to 様式2, so a caller cannot go
    // on writing to the previous sheet.
    EXPECT_FALSE(Excel_GetSheet(book.get(), second, QStringLiteral("様式9")));
    EXPECT_FALSE(second);
}

TEST_F(ReportFieldsTest, WritersGoToTheWorkbookOnlyInModeThree) {
    Out_SetText(page.get(), sheet, kPrintWorkbook, QStringLiteral("鑑定評価額の決定-地積"), 165.29);
    EXPECT_EQ(cell(QStringLiteral("鑑定評価額の決定地積")), QVariant(165.29)); // unconverted
    // The page has a field of the same name, and it must stay empty when the workbook was the
    // target.
    EXPECT_TRUE(page->object(QStringLiteral("鑑定評価額の決定-地積"))->text.isEmpty());

    // The two numbers are column and row, in that order, whereas the mapped name has the row
    // first: column 0 with row 12 ends in 120.
    Out_SetListText(page.get(), sheet, kPrintWorkbook, QStringLiteral("公示-標準-街路-要因"), 0, 3,
                    QStringLiteral("a"));
    Out_SetListText(page.get(), sheet, kPrintWorkbook, QStringLiteral("公示-標準-街路-要因"), 0, 12,
                    QStringLiteral("b"));
    EXPECT_EQ(cell(QStringLiteral("公示標準街路要因30")).toString(), QStringLiteral("a"));
    EXPECT_EQ(cell(QStringLiteral("公示標準街路要因120")).toString(), QStringLiteral("b"));

    // A shape takes visibility but no text; a name that is nowhere changes nothing.
    Out_SetText(page.get(), sheet, kPrintWorkbook, QStringLiteral("秘"), QStringLiteral("x"));
    Out_SetProp(page.get(), sheet, kPrintWorkbook, QStringLiteral("秘"), kPropVisible, true);
    EXPECT_TRUE(sheet.get()->shapes.value(QStringLiteral("秘")).visible);
    EXPECT_EQ(sheet.get()->shapes.value(QStringLiteral("秘")).text, QStringLiteral("秘"));
    // The cell count is compared because an unknown name has no address to look at; a stray write
    // would show up as an additional cell.
    const auto before = sheet.get()->cells.size();
    Out_SetText(page.get(), sheet, kPrintWorkbook, QStringLiteral("無い"), 1);
    EXPECT_EQ(sheet.get()->cells.size(), before);

    // Mode 2 with a sheet given writes the page; a null value leaves the page's text.
    Out_SetText(page.get(), sheet, kPrintPdf, QStringLiteral("鑑定評価額の決定-地積"), QStringLiteral("165.29"));
    Out_SetText(page.get(), sheet, kPrintPdf, QStringLiteral("鑑定評価額の決定-地積"), QVariant());
    EXPECT_EQ(page->object(QStringLiteral("鑑定評価額の決定-地積"))->text, QStringLiteral("165.29"));
    // An empty sheet reference sends the text to the page even in workbook mode, so the mode alone
    // does not decide the target.
    Out_SetListText(page.get(), SheetRef{}, kPrintWorkbook, QStringLiteral("公示-標準-街路-要因"), 0, 3,
                    QStringLiteral("c"));
    EXPECT_EQ(page->object(QStringLiteral("公示-標準-街路-要因"))->listText(0, 3), QStringLiteral("c"));
}

// The sheet's cells and names are derived from a form file instead of being listed in the
// template. The same writers must then work on the sheet without knowing the difference.
TEST_F(ReportFieldsTest, ASheetLaidOutAsAFormTakesTheFieldsOfThePage) {
    const QString forms = QDir::current().filePath(QStringLiteral("forms"));
    QDir().mkpath(forms);
    QFile f(forms + QStringLiteral("/p.crf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"(DOZA-REPORT-FORM 2
page paper=A4 orientation=1
text x=1000 y=500 w=5000 h=500 text="鑑定評価書"
field name="鑑定評価額の決定-地積" x=1000 y=1000 w=3000 h=500 align=right
list name="公示-地域-街路-要因" x=1000 y=2000 w=3000 h=1000 rows=2
line name="斜線" x1=0 y1=0 x2=1000 y2=1000 visible=0
field name="重なり" x=1500 y=1000 w=500 h=500
END
)");
    // Closing writes out the buffered text; the parser opens the file by its name next and has to
    // find it complete.
    f.close();
    const auto parsed =
        ParseWorkbookTemplate(QStringLiteral("DOZA-WORKBOOK 1\nsheet name=\"様式2\" form=\"p.crf\"\n"), &error, forms);
    ASSERT_TRUE(parsed) << error.toStdString();
    // Replaces the workbook from `SetUp`, so `sheet` is fetched again straight afterwards.
    book = std::make_unique<Workbook>(*parsed);
    ASSERT_TRUE(Excel_GetSheet(book.get(), sheet, QStringLiteral("様式2")));
    EXPECT_EQ(sheet.get()->findCell(2, 4)->value.toString(), QStringLiteral("鑑定評価書"));

    // No page is passed: with a sheet in workbook mode the writers do not need one.
    Out_SetText(nullptr, sheet, kPrintWorkbook, QStringLiteral("鑑定評価額の決定-地積"), QStringLiteral("165.29"));
    Out_SetListText(nullptr, sheet, kPrintWorkbook, QStringLiteral("公示-地域-街路-要因"), 0, 1,
                    QStringLiteral("幅員"));
    // This field spans x 1500 to 2000 at the same height as the first field, which spans 1000 to
    // 4000, so the two compete for the same cells.
    Out_SetText(nullptr, sheet, kPrintWorkbook, QStringLiteral("重なり"), QStringLiteral("x"));
    Out_SetProp(nullptr, sheet, kPrintWorkbook, QStringLiteral("斜線"), kPropVisible, true);
    EXPECT_EQ(cell(QStringLiteral("鑑定評価額の決定地積")).toString(), QStringLiteral("165.29"));
    EXPECT_EQ(cell(QStringLiteral("公示地域街路要因10")).toString(), QStringLiteral("幅員"));
    EXPECT_TRUE(sheet.get()->shapes.value(QStringLiteral("斜線")).visible);
    // A field over cells already merged keeps a cell of its own instead of overwriting its neighbour.
    EXPECT_EQ(cell(QStringLiteral("重なり")).toString(), QStringLiteral("x"));
    EXPECT_EQ(cell(QStringLiteral("鑑定評価額の決定地積")).toString(), QStringLiteral("165.29"));

    // A form that cannot be read fails the whole template with a message; the sheet is not
    // silently left empty.
    EXPECT_FALSE(
        ParseWorkbookTemplate(QStringLiteral("DOZA-WORKBOOK 1\nsheet name=\"x\" form=\"無い.crf\"\n"), &error, forms));
    EXPECT_TRUE(error.contains(QStringLiteral("帳票定義が読めません"))) << error.toStdString();
}

TEST_F(ReportFieldsTest, PropertiesMapToTheRange) {
    const QString field = QStringLiteral("鑑定評価額の決定-地積");
    const QString name = QStringLiteral("鑑定評価額の決定地積");
    const struct {
        int value, code;
    } aligns[] = {{3, kXlCentre}, {2, kXlCentre}, {1, kXlRight}, {0, kXlGeneral}, {7, kXlGeneral}};
    // 2 and 3 both centre, 1 aligns right, and 0 or an unknown value such as 7 gives the general
    // alignment. `findCell` counts from 0, so (4, 2) is C5, the second cell of the range B5:C5;
    // reading it shows that the property reaches beyond the first cell.
    for (const auto &a : aligns) {
        Out_SetProp(page.get(), sheet, kPrintWorkbook, field, kPropAlignment, a.value);
        EXPECT_EQ(sheet.get()->findCell(4, 2)->hAlign, a.code) << a.value;
    }
    Out_SetProp(page.get(), sheet, kPrintWorkbook, field, kPropBackColor, 0xFFC0FF);
    EXPECT_EQ(*sheet.get()->findCell(4, 1)->interiorColour, 0xFFC0FFu);
    // Property indexes without a counterpart on the sheet are accepted and ignored.
    for (int index : {0, 1, 2, 3, 5, 7, 11, 12, 13})
        Out_SetProp(page.get(), sheet, kPrintWorkbook, field, index, 999);
    EXPECT_EQ(sheet.get()->findCell(4, 1)->fontName, QString());

    Excel_FormatRange(sheet, field, kXlRight, kXlCentre, QStringLiteral("@"));
    // The template brings one merge, A1:D1, and formatting the field's range adds the second.
    ASSERT_EQ(sheet.get()->merges.size(), 2u);
    EXPECT_EQ(sheet.get()->findCell(4, 1)->numberFormat, QStringLiteral("@"));
    // `Excel_CellText` counts rows and columns from 1, unlike `findCell`, so (1, 1) is A1.
    EXPECT_EQ(Excel_CellText(sheet, 1, 1), QStringLiteral("鑑定評価書"));
    EXPECT_EQ(Excel_CellText(SheetRef{}, 1, 1), QString());

    // In preview mode the properties go to the page object even though a sheet is passed.
    Out_SetProp(page.get(), sheet, kPrintPreview, field, kPropZenFontHeight, 450);
    Out_SetProp(page.get(), sheet, kPrintPreview, field, kPropVisible, false);
    EXPECT_EQ(page->object(field)->font.zenHeight, 450);
    EXPECT_FALSE(page->object(field)->visible);
}

TEST_F(ReportFieldsTest, FontNameGoesToTheRangeAndFormatsStayUnlessGiven) {
    const QString field = QStringLiteral("鑑定評価額の決定-地積");
    Out_SetProp(nullptr, sheet, kPrintWorkbook, field, kPropHanFontName, QStringLiteral("x"));
    // The cell may not exist yet, since the ignored font property need not create it, hence the
    // null check. The pointer is looked up again after later writes and not kept across them.
    const WorkbookCell *c = sheet.get()->findCell(4, 1);
    EXPECT_EQ(c ? c->fontName : QString(), QString());
    Out_SetProp(nullptr, sheet, kPrintWorkbook, field, kPropZenFontName, QStringLiteral("ＭＳ 明朝"));
    c = sheet.get()->findCell(4, 1);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->fontName, QStringLiteral("ＭＳ 明朝"));
    Excel_FormatRange(sheet, field, kXlRight, kXlCentre, QStringLiteral("@"));
    Excel_FormatRange(sheet, field, 0, 0, QString()); // 0 and the empty format leave them
    c = sheet.get()->findCell(4, 1);
    EXPECT_EQ(c->hAlign, kXlRight);
    EXPECT_EQ(c->vAlign, kXlCentre);
    EXPECT_EQ(c->numberFormat, QStringLiteral("@"));
    // The normal pitch keeps the text's size; any other pitch lets the range shrink the text to fit.
    Out_SetProp(nullptr, sheet, kPrintWorkbook, field, kPropDefaultPitch, false);
    EXPECT_TRUE(sheet.get()->findCell(4, 1)->shrinkToFit);
    Out_SetProp(nullptr, sheet, kPrintWorkbook, field, kPropDefaultPitch, true);
    EXPECT_FALSE(sheet.get()->findCell(4, 1)->shrinkToFit);
}

TEST_F(ReportFieldsTest, TheSiteWorkbookIsSavedAsXlsx) {
    Out_SetText(nullptr, sheet, kPrintWorkbook, QStringLiteral("鑑定評価額の決定-地積"), 165.29);
    Out_SetText(nullptr, sheet, kPrintWorkbook, QStringLiteral("頁"), QStringLiteral("１"));
    // The trailing space of the name is cut, giving 中央12－3. The path asks for .xls, but the file
    // is saved with the ending .xlsx.
    const QString out =
        homeFolder() + QStringLiteral("/") + SiteNumberText(QStringLiteral("中央 "), 12, 3) + QStringLiteral(".xls");
    ASSERT_TRUE(Excel_SaveAs(book.get(), out));
    const QString saved = homeFolder() + QStringLiteral("/中央12－3.xlsx");
    ASSERT_TRUE(QFile::exists(saved));
    EXPECT_EQ(QDir(homeFolder()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left
    // The contents are checked only where an unzip program is installed. With -p it prints all
    // parts of the archive in one stream, so a single search covers cell values, defined names and
    // sheet names.
    if (!QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
        QProcess p;
        p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), saved});
        p.waitForFinished(30000);
        const QString xml = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(xml.contains(QStringLiteral("165.29")));
        EXPECT_TRUE(xml.contains(QStringLiteral("鑑定評価額の決定地積")));
        EXPECT_TRUE(xml.contains(QStringLiteral("様式2")));
    }
    EXPECT_FALSE(Excel_SaveAs(book.get(), homeFolder() + QStringLiteral("/無い/a.xls")));

    // A sheet the file cannot take (a name over 31 characters) fails the save and leaves nothing behind.
    book->sheets[1].name = QString(32, u'長');
    // The name is 32 characters long, one over the limit. The count below is still 1, the file
    // saved earlier, so neither a partial nor a temporary file was added.
    EXPECT_FALSE(Excel_SaveAs(book.get(), homeFolder() + QStringLiteral("/b.xls")));
    EXPECT_EQ(QDir(homeFolder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A second number of 0 is dropped with its hyphen, and a first number of 0 leaves just the name.
// The folder of a path keeps its closing backslash, so a file name can be appended directly; a
// path without a separator has an empty folder.
TEST_F(ReportFieldsTest, NamesOfFilesAndFolders) {
    EXPECT_EQ(SiteNumberText(QStringLiteral("中央"), 12, 0), QStringLiteral("中央12"));
    EXPECT_EQ(SiteNumberText(QStringLiteral("中央"), 12, 3), QStringLiteral("中央12－3"));
    EXPECT_EQ(SiteNumberText(QStringLiteral("中央"), 0, 0), QStringLiteral("中央"));
    EXPECT_EQ(Out_FolderOfPath(QStringLiteral("C:\\data\\out")), QStringLiteral("C:\\data\\"));
    EXPECT_EQ(Out_FolderOfPath(QStringLiteral("out")), QString());

    std::unique_ptr<Workbook> opened;
    // A workbook that cannot be opened leaves the pointer null, which callers can test as well as
    // the return value.
    EXPECT_FALSE(Excel_OpenWorkbook(opened, homeFolder() + QStringLiteral("/無い.xlt")));
    EXPECT_FALSE(opened);
}

} // namespace report_fields_test
