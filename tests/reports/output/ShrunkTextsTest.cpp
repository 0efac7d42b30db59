// The long texts the page drawers print smaller (a smaller font, character pitch and line pitch before the
// text is set) stay inside their fields on the shipped forms.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "platform/text/TextLiterals.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ReportFields.h"
#include "reports/output/ReportForm.h"
#include "support/PageCells.h"
#include "support/TestEnv.h"

namespace doza::test {
namespace {

class ShrunkTextsTest : public TestEnv {};

using Props = std::initializer_list<std::pair<int, int>>;

// The unit may be longer than one character: "街路+2.0 " has seven, so 25 times gives 175
// characters.
QString Repeat(const char16_t *unit, int times) {
    QString s;
    for (int i = 0; i < times; ++i)
        s += QString::fromUtf16(unit);
    return s;
}

TEST_F(ShrunkTextsTest, EachShrunkTextStaysInItsField) {
    // An initializer_list doesn't own its pairs. The copies in the table below still point to the
    // arrays behind these locals, so the lists must stay named variables that outlive the table.
    const Props location = {{kPropZenFontWidth, 200}, {kPropZenFontHeight, 200}, {kPropZenCharacterPitch, 250}};
    const Props listLocation = {{kPropZenFontWidth, 220},  {kPropHanFontWidth, 110},      {kPropZenFontHeight, 220},
                                {kPropHanFontHeight, 220}, {kPropZenCharacterPitch, 220}, {kPropLinePitch, 210}};
    const Props listUse = {{kPropZenFontHeight, 200},
                           {kPropZenFontWidth, 200},
                           {kPropHanFontWidth, 100},
                           {kPropZenCharacterPitch, 200},
                           {kPropLinePitch, 200}};
    // Only the pitches change here; the font size stays as the form gives it.
    const Props lotNumber = {{kPropZenCharacterPitch, 240}, {kPropHanCharacterPitch, 120}};
    // The half-width pitch equals the full-width one here, while the lot number and tax bureau
    // lists halve it.
    const Props breakdown = {{kPropZenFontWidth, 200}, {kPropZenFontHeight, 200}, {kPropZenCharacterPitch, 250},
                             {kPropHanFontWidth, 100}, {kPropHanFontHeight, 200}, {kPropHanCharacterPitch, 250}};
    const Props taxBureau = {{kPropZenFontHeight, 240},
                             {kPropHanFontHeight, 240},
                             {kPropLinePitch, 250},
                             {kPropZenCharacterPitch, 250},
                             {kPropHanCharacterPitch, 125}};
    // No half-width pitch and no line pitch is set, so the form's own values apply to both.
    const Props bestUse = {{kPropZenFontWidth, 180},
                           {kPropZenFontHeight, 180},
                           {kPropZenCharacterPitch, 180},
                           {kPropHanFontWidth, 90},
                           {kPropHanFontHeight, 90}};
    // The location of a picture page at its longest (100 characters); a list location just past its 90 bytes;
    // the other texts well past the length that shrinks them.
    const QString longest = Repeat(u"東", 100), pastNinety = Repeat(u"東", 46);
    // Each full-width character counts two bytes, so 46 of them make 92 and pass the limit of 90;
    // 45 would still fit exactly.
    const struct {
        const char *form, *field;
        Props props;
        QString text;
    } cases[] = {
        {"その他９.crf", "所在", location, longest},
        {"その他１４.crf", "所在", location, longest},
        {"QvSI_03_11.crf", "所在1", listLocation, pastNinety},
        {"SI_03_11.crf", "所在1", listLocation, pastNinety},
        {"SI_03_51.crf", "所在1", listLocation, pastNinety},
        {"SI_03_61.crf", "所在1", listLocation, pastNinety},
        {"SI_03_71.crf", "所在1", listLocation, pastNinety},
        {"SI_03_81.crf", "所在1", listLocation, pastNinety},
        {"SI_03_91.crf", "所在1", listLocation, pastNinety},
        {"QvSI_03_12.crf", "標準的画地_標準的使用1", listUse, Repeat(u"住", 60)},
        {"SI_03_52.crf", "評価対象地_最有効使用1", listUse, Repeat(u"住", 60)},
        {"QvSI_03_12.crf", "標準宅地番号1", lotNumber, U("ABCDEFGHIJKL-12345-678")},
        {"SI_OPT_09_01.crf", "補正項目1", breakdown, Repeat(u"街路+2.0 ", 25) + Repeat(u"画", 50)},
        {"SI_OPT_09_02.crf", "補正項目1", breakdown, Repeat(u"画", 200)},
        {"F-3-2.crf", "主税局文章", taxBureau, Repeat(u"税", 300)},
        {"F-3-6.crf", "主税局文章", taxBureau, Repeat(u"税", 300)},
        {"SI_02_1.crf", "最有効", bestUse, Repeat(u"戸", 100)},
        {"SI_02_M.crf", "最有効", bestUse, Repeat(u"戸", 100)},
    };
    for (const auto &c : cases) {
        // Several forms share a field name, so a failure has to name both the form and the field.
        SCOPED_TRACE(std::string(c.form) + " " + c.field);
        QString error;
        const std::optional<ReportForm> form = LoadReportForm(ReportFormPath(U(c.form)), &error);
        ASSERT_TRUE(form) << error.toStdString();
        // A new page for each case keeps the properties and text of one row from reaching the
        // next.
        ReportPage page(*form);
        const QString field = U(c.field);
        // The field is dereferenced below, so a name that the form doesn't have must stop the test
        // here.
        ASSERT_TRUE(page.object(field));
        for (const auto &[prop, value] : c.props)
            Out_SetProp(&page, SheetRef{}, kPrintPreview, field, prop, value);
        Out_SetText(&page, SheetRef{}, kPrintPreview, field, c.text);
        // Read after the properties and the text are set, so the measurement uses the shrunk
        // values together with whatever the form gave for the rest, such as alignment.
        const ReportObject &o = *page.object(field);
        // Box and painted area are in the same page coordinates, taken from the object itself, so
        // a field moved or resized on a form is measured at its new place.
        const QRectF box(o.startX, o.startY, o.width(), o.height());
        const QRectF painted =
            PaintedTextRect(o.text, box, o.font, o.alignment, o.verticalCentre, o.linePitch, o.zenPitch, o.hanPitch);
        // An expectation rather than an assertion, so one text that leaves its box doesn't hide
        // the results of the remaining forms. The message gives the vertical edges only.
        EXPECT_TRUE(Holds(box, painted)) << "painted from y " << painted.top() << " to " << painted.bottom()
                                         << " in a box from " << box.top() << " to " << box.bottom();
    }
}

} // namespace
} // namespace doza::test
