/*
 * Checks how a site's name and two numbers are spread over numbered text fields, and how number,
 * land use and city texts are built. PutLotNumberFields writes to the page it is given or, in
 * workbook mode, to the named ranges of the global workbook. The result also depends on the global
 * settings and on the page kind, so tests set those first and then call. Most tests walk a table
 * of inputs and expected texts, with a fresh page for each row.
 */
#include <gtest/gtest.h>

#include "reports/SiteTexts.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ReportFields.h"
#include "settings/DefaultInfo.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace site_texts_test {

// The site's own number fields and those of the second site of a list page.
const char *kForm = R"(DOZA-REPORT-FORM 2
field name="宅地1" x=1000 y=500 w=4000 h=500 size=300x300 hansize=150x300
field name="宅地2" x=5000 y=500 w=1000 h=500
field name="宅地3" x=6000 y=500 w=1500 h=500
field name="宅地4" x=1000 y=500 w=6500 h=500 size=300x300 hansize=150x300
field name="宅地2-1" x=1000 y=2000 w=4000 h=500
field name="宅地2-2" x=5000 y=2000 w=1000 h=500
field name="宅地2-3" x=6000 y=2000 w=1500 h=500
field name="宅地2-4" x=1000 y=2000 w=6500 h=500
END
)";

// Only fields 1 and 4 of the site itself have a range, each three columns wide, so its parts have
// to be joined. The list site has one cell per part, and its names drop the hyphen.
const char *kTemplate = R"(DOZA-WORKBOOK 1
sheet name="様式1" paper=A4
name "宅地1" range=B2:D2
name "宅地4" range=B3:D3
name "宅地21" range=B5
name "宅地22" range=C5
name "宅地23" range=D5
)";

// Expected texts of fields 1 to 4: name, first number, second number, and the field that takes a
// single combined text.
struct SiteFields {
    const char *f1, *f2, *f3, *f4;
};

class SiteTextsTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    // Settings, print job, workbook and page drawing are global, so they are reset before each
    // test and again after it; otherwise a style or mode would carry over into the next.
    static void reset() {
        ResetSettings();
        ResetSettingsContexts();
        ResetPrintJob();
        ResetReportWorkbook();
        ResetPageDrawing();
    }
    // kForm has to parse, since the result is dereferenced at once. A new page has empty texts and
    // the form's own font widths, which the narrowing checks rely on.
    static std::unique_ptr<ReportPage> newPage() {
        return std::make_unique<ReportPage>(*ParseReportForm(QString::fromUtf8(kForm)));
    }
    static SiteFields none() { return {"", "", "", ""}; }
    // The field number is appended to the prefix: "宅地2-" and 3 give "宅地2-3". A mismatch is
    // reported with the field and the case.
    static void expectFields(const ReportPage &page, const QString &prefix, const SiteFields &want, const char *what) {
        const char *const expected[] = {want.f1, want.f2, want.f3, want.f4};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(page.object(prefix + QString::number(i + 1))->text, U(expected[i])) << what << " field " << i + 1;
    }
};

TEST_F(SiteTextsTest, SingleSiteFieldsOnThePage) {
    struct Case {
        const char *name;
        double first, second;
        int zeroFill;
        SiteFields fields;
    };
    // A name keeps the parts in fields 1 to 3. Without a name, a second number moves everything to
    // field 4: 0 and 5 give a full-width "５", 12 and 5 give "12 － 5" in half width. A first number
    // alone stays in field 2. With zero fill on, a second number of 0 is written as well, so A,
    // 12, 0 gets " － 0" in field 3.
    const Case cases[] = {
        {"A", 12, 0, 0, {"A", "12", "", ""}},      {"A", 12, 0, 1, {"A", "12", " － 0", ""}},
        {"A", 12, 3, 0, {"A", "12", " － 3", ""}}, {"", 0, 5, 0, {"", "", "", "５"}},
        {"", 12, 5, 0, {"", "", "", "12 － 5"}},   {"A ", 0, 5, 0, {"A ", "", " － 5", ""}},
        {"", 12, 0, 0, {"", "12", "", ""}},        {"", 0, 0, 1, {"", "", "", "０"}},
        {"", 0, 0, 0, {"", "", "", ""}},
    };
    for (const Case &c : cases) {
        // Written for every row, so a row without zero fill is not affected by the one before it.
        gtSettings().LotNumberZeroFill = qint16(c.zeroFill);
        auto page = newPage();
        // The last argument picks the fields: 0 is the site's own "宅地1" to "宅地4", 2 is the list
        // site's "宅地2-1" to "宅地2-4".
        PutLotNumberFields(page.get(), U(c.name), c.first, c.second, 0);
        expectFields(*page, U("宅地"), c.fields, c.name);
    }
}

TEST_F(SiteTextsTest, SingleSiteStylesAndOverride) {
    SettingsRecord &s = gtSettings();
    // This style drops the name and pads the numbers to two and three digits in field 4: 5 and 3
    // become "05 － 003".
    s.SummaryStyleNo = 3; // the Tokyo numbering
    auto page = newPage();
    PutLotNumberFields(page.get(), U("A"), 5, 3, 0);
    expectFields(*page, U("宅地"), {"", "", "", "05 － 003"}, "tokyo");

    // The style number stays 3, so this setting alone brings the usual fields back.
    s.TokyoNoUseNumber = 1; // ticked: the usual fields
    page = newPage();
    PutLotNumberFields(page.get(), U("A"), 5, 3, 0);
    expectFields(*page, U("宅地"), {"A", "5", " － 3", ""}, "tokyo off");

    // Auto align wins over the override text: the trimmed name goes alone into field 4, and both
    // numbers are left out.
    s.LotNumberAutoAlign = 1;
    page = newPage();
    PutLotNumberFields(page.get(), U("  中央 "), 5, 3, 0, U("略称"));
    expectFields(*page, U("宅地"), {"", "", "", "中央"}, "auto");

    s.LotNumberAutoAlign = 0;
    // The override replaces name and numbers. Page kinds 2 and 3 take it in field 4, kinds 1 and 4
    // in field 1.
    for (int kind : {1, 2, 3, 4}) {
        pageDrawing().giPageKind = kind;
        page = newPage();
        PutLotNumberFields(page.get(), U("A"), 5, 3, 0, U("略称"));
        const bool combined = kind == 2 || kind == 3;
        expectFields(*page, U("宅地"), combined ? SiteFields{"", "", "", "略称"} : SiteFields{"略称", "", "", ""},
                     "override");
    }
}

TEST_F(SiteTextsTest, LongNamesNarrowOnTheFirstThreeForms) {
    // Eight full-width characters count two bytes each and the "a" one, which is just over the 16
    // bytes that still keep the normal width.
    const QString long17 = U("あいうえおかきくa"); // 17 bytes
    const QString long16 = U("あいうえおかきく");  // 16 bytes
    struct Case {
        QString name;
        int kind;
        bool autoAlign;
        const char *field;
        bool narrowed;
    };
    // Only page kinds 1 to 3 narrow; 4 and 0 do not, however long the name. The row with three
    // trailing spaces expects the trimmed name, still 17 bytes, in field 4.
    const Case cases[] = {
        {long17, 2, false, "宅地1", true},           {long17, 1, false, "宅地1", true},
        {long17, 4, false, "宅地1", false},          {long16, 2, false, "宅地1", false},
        {long17 + U("   "), 3, true, "宅地4", true}, {long17, 0, true, "宅地4", false},
    };
    for (const Case &c : cases) {
        gtSettings().LotNumberAutoAlign = c.autoAlign ? 1 : 0;
        pageDrawing().giPageKind = c.kind;
        auto page = newPage();
        PutLotNumberFields(page.get(), c.name, 0, 0, 0);
        const ReportObject *o = page->object(U(c.field));
        EXPECT_EQ(o->text, c.autoAlign ? long17 : c.name);
        // The form sets widths of 300 for full-width and 150 for half-width characters; a narrowed
        // field gets 260 and 130.
        EXPECT_EQ(o->font.zenWidth, c.narrowed ? 260 : 300) << c.kind << c.field;
        EXPECT_EQ(o->font.hanWidth, c.narrowed ? 130 : 150) << c.kind << c.field;
    }
}

TEST_F(SiteTextsTest, ListSiteFields) {
    struct Case {
        const char *name;
        double first, second;
        bool nameOnly;
        SiteFields fields;
    };
    // A list site joins its numbers without spaces, "12－5", where the site's own field has "12 －
    // 5". With nameOnly set, a name or a first number standing alone moves to field 4, trimmed or
    // in full width; a name together with a number still uses fields 1 and 2.
    const Case cases[] = {
        {"A", 12, 3, false, {"A", "12", " － 3", ""}}, {"", 0, 5, false, {"", "", "", "５"}},
        {"", 12, 5, false, {"", "", "", "12－5"}},     {"A", 0, 5, false, {"A", "", " － 5", ""}},
        {"A ", 0, 0, true, {"", "", "", "A"}},         {"", 12, 0, true, {"", "", "", "１２"}},
        {"A", 12, 0, true, {"A", "12", "", ""}},       {"A", 0, 0, false, {"A", "", "", ""}},
        {"", 12, 0, false, {"", "12", "", ""}},
    };
    for (const Case &c : cases) {
        auto page = newPage();
        // The empty optional means no override; it is passed only so that nameOnly can follow it.
        PutLotNumberFields(page.get(), U(c.name), c.first, c.second, 2, std::nullopt, c.nameOnly);
        expectFields(*page, U("宅地2-"), c.fields, c.name);
        expectFields(*page, U("宅地"), none(), "own fields untouched");
    }
    auto page = newPage();
    PutLotNumberFields(page.get(), U("A"), 12, 3, 2, U("略称"));
    expectFields(*page, U("宅地2-"), {"略称", "", "", ""}, "override");

    gtSettings().LotNumberAutoAlign = 1;
    // Auto align fits the trimmed name to nine characters on the right: "ABC" gets six spaces in
    // front, and the eleven letters of the other name lose their first two.
    for (const auto &[name, shown] : {std::pair{"ABC  ", "      ABC"}, std::pair{"ABCDEFGHIJK", "CDEFGHIJK"}}) {
        page = newPage();
        PutLotNumberFields(page.get(), U(name), 12, 3, 2);
        expectFields(*page, U("宅地2-"), {"", "", "", shown}, name);
    }
}

TEST_F(SiteTextsTest, WorkbookSheetInModeThree) {
    QString error;
    auto parsed = ParseWorkbookTemplate(QString::fromUtf8(kTemplate), &error);
    // A fatal check, because the parsed workbook is moved out of the optional just below.
    ASSERT_TRUE(parsed) << error.toStdString();
    ReportWorkbookContext &wb = reportWorkbook();
    // PutLotNumberFields is given no workbook, so the book, its sheet and the print mode all have
    // to be in the global state before the first call.
    wb.goXlsBook = std::make_unique<Workbook>(std::move(*parsed));
    ASSERT_TRUE(Excel_GetSheet(wb.goXlsBook.get(), wb.goXlsSheet, U("様式1")));
    printJob().giRptPrintMode = kPrintWorkbook;
    // This kind narrows a 17-byte name on a page, so the sheet is tried under the same condition.
    pageDrawing().giPageKind = 2;
    // Reads the top left cell of a named range, B2 for "宅地1". An unknown name or a cell that was
    // not written gives an invalid QVariant.
    auto cell = [&](const char *name) {
        const WorksheetModel &sheet = *wb.goXlsSheet.get();
        const auto r = wb.goXlsBook->resolve(sheet, U(name));
        const WorkbookCell *c = r ? sheet.findCell(r->row1, r->col1) : nullptr;
        return c ? c->value : QVariant();
    };

    // Passed to the first call only, to show further down that this mode writes nothing to a page
    // even when it gets one.
    auto page = newPage();
    // The three parts are joined into the name's range; a long name is not narrowed on a sheet.
    PutLotNumberFields(page.get(), U(" あいうえおかきくa "), 12, 3, 0);
    EXPECT_EQ(cell("宅地1").toString(), U("あいうえおかきくa12 － 3"));
    // In this mode the page may be null, as only the sheet is written.
    PutLotNumberFields(nullptr, QString(), 0, 5, 0);
    EXPECT_EQ(cell("宅地4").toString(), U("５"));
    PutLotNumberFields(nullptr, U("A"), 0, 0, 0);
    EXPECT_EQ(cell("宅地1").toString(), U("A"));
    expectFields(*page, U("宅地"), none(), "page untouched in mode 3");

    // Without a second number, or without a first, the parts still join into the name's range.
    PutLotNumberFields(nullptr, U("A "), 12, 0, 0);
    EXPECT_EQ(cell("宅地1").toString(), U("A12"));
    PutLotNumberFields(nullptr, U("A "), 0, 5, 0);
    EXPECT_EQ(cell("宅地1").toString(), U("A － 5"));

    // List fields map "宅地2-1" to "宅地21"; the first number stays a number.
    PutLotNumberFields(nullptr, U("B"), 7, 1, 2);
    EXPECT_EQ(cell("宅地21").toString(), U("B"));
    // Compared as a QVariant holding a double, so the text "7" would not do.
    EXPECT_EQ(cell("宅地22"), QVariant(7.0));
    EXPECT_EQ(cell("宅地23").toString(), U(" － 1"));
}

TEST_F(SiteTextsTest, NumberAndCityTexts) {
    struct Case {
        const char *name;
        double first, second;
        int zeroFill;
        const char *text;
    };
    // The name is trimmed and a space always follows it, even with no number: " A " gives "A ",
    // and A with a filled zero gives two spaces before the dash. Digits stay half width here,
    // unlike a lone number in field 4, and 12.4 is shown as 12.
    const Case cases[] = {
        {"A", 12, 3, 0, "A 12 － 3"}, {" A ", 0, 0, 0, "A "},    {"", 12, 3, 0, "12 － 3"},
        {"", 0, 3, 0, "3"},           {"", 0, 0, 0, ""},         {"", 0, 0, 1, "0"},
        {"A", 0, 0, 1, "A  － 0"},    {"A", 12.4, 0, 0, "A 12"},
    };
    for (const Case &c : cases) {
        gtSettings().LotNumberZeroFill = qint16(c.zeroFill);
        EXPECT_EQ(LotNumberText(U(c.name), c.first, c.second), U(c.text)) << c.name << c.first << c.second;
    }

    // The forest mark belongs to code 13 in the first function and to code 20 in the second. Other
    // numbers are shown as they are, and 0 gives no text.
    EXPECT_EQ(LotUseNoText(13), U("(林)"));
    EXPECT_EQ(LotUseNoText2(20), U("(林)"));
    EXPECT_EQ(LotUseNoText(5), U("5"));
    EXPECT_EQ(LotUseNoText(0), QString());

    // The kind in brackets comes from this prefecture code, not from the argument. The second
    // argument is the land use, and 13 leaves the name without a kind.
    defaultInfo().gaSetteiPrefCode[0] = 13;
    EXPECT_EQ(CityNameWithPrefKind(U("新宿区"), 5), U("新宿区(都)"));
    EXPECT_EQ(CityNameWithPrefKind(U("檜原村"), 13), U("檜原村"));
    EXPECT_EQ(CityNameWithPrefKind(QString(), 5), QString());
    // Codes 1, 13, 26 and 27 have their own kind; the others tried here, 0 among them, get "(県)".
    const std::pair<double, const char *> kinds[] = {{1, "(道)"}, {26, "(府)"}, {27, "(府)"}, {5, "(県)"}, {0, "(県)"}};
    for (const auto &[pref, kind] : kinds) {
        defaultInfo().gaSetteiPrefCode[0] = pref;
        EXPECT_EQ(CityNameWithPrefKind(U("市"), 1), U("市") + U(kind)) << pref;
    }
    EXPECT_EQ(CityNameText(U("新宿区"), 13), U("新宿区"));

    struct Suffix {
        int mode;
        const char *text;
        double use, branch, pref;
        const char *expected;
    };
    // Mode 0 adds the use number, or the forest mark for 13 and 20 unless the text already has it,
    // and then a nonzero branch: use 20 and branch 2 add just "-2". Mode 1 puts the prefecture
    // kind first, but not after brackets already there, half or full width, and leaves out a use
    // of 0. Mode 2 gives an empty text.
    const Suffix suffixes[] = {
        {0, "千代田区", 5, 0, 13, "千代田区5"},         {0, "檜原村", 13, 0, 13, "檜原村(林)"},
        {0, "檜原村(林)", 20, 2, 13, "檜原村(林)-2"},   {1, "檜原村（林）", 13, 0, 13, "檜原村（林）"},
        {1, "新宿区(都)", 5, 0, 13, "新宿区(都)5"},     {1, "新宿区（都）", 5, 0, 13, "新宿区（都）5"},
        {1, "大阪市（府）", 3, 0, 27, "大阪市（府）3"}, {1, "札幌市", 0, 1.5, 1, "札幌市(道)-1.5"},
        {1, "前橋市", 7, 0, 10, "前橋市(県)7"},         {2, "前橋市", 7, 1, 10, ""},
    };
    for (const Suffix &c : suffixes)
        EXPECT_EQ(AppendPrefKindSuffix(c.mode, U(c.text), c.use, c.branch, c.pref), U(c.expected)) << c.text;
}

} // namespace site_texts_test
