/*
 * Checks, by tables of cases, a price correction with its rounding, the full-width text of a point
 * number, and how a lot number is spread over the fields of a form. The first two are plain calls
 * that compare a returned value. The last reads the shared settings and writes into a page parsed
 * from a small form text, so its fixture resets the settings before and after the test.
 */
#include <gtest/gtest.h>

#include "common/SettingsRecord.h"
#include "reports/lists/ReplacementForms.h"
#include "reports/output/ReportForm.h"
#include "settings/DefaultInfo.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

// The time rate multiplies and the standardization divides, both as percentages: 100000 × 98.5 /
// 102 = 96,568.6, and 100000 × 100 / 80 = 125000.
TEST(ReplacementRoutinesTest, CorrectedPointPriceRoundsToThreeDigits) {
    struct Case {
        double price, time, standardization, want;
    } cases[] = {
        {100000, 98.5, 102.0, 96600}, // 96,568.6… half up at the third digit
        {1234567, 0, 0, 1230000},     // both rates 0 correct nothing
        {100000, 0, 80, 125000},      // only the standardization
        {100000, 101.55, 0, 102000},  // only the time
        {999, 100, 100, 999},         // below 1000: a whole number
        {0, 98.5, 102, 0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(CorrectedPointPrice(c.price, c.time, c.standardization), c.want)
            << c.price << " " << c.time << " " << c.standardization;
}

// With a name the dash stays beside a 0, so 5 and 0 give ５－; without a name, 0 and 3 give ３ alone.
TEST(ReplacementRoutinesTest, PointNumberTextInFullWidth) {
    struct Case {
        const char *name;
        double n1, n2;
        const char *want;
    } cases[] = {
        {"千代田", 12, 3, "１２－３"}, {"千代田", 5, 0, "５－"}, {"千代田", 0, 3, "－３"}, {"", 0, 3, "３"},
        {"千代田", 0, 0, ""},          {"", 7, 21, "７－２１"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PointNumberText(U(c.name), c.n1, c.n2), U(c.want)) << c.name << " " << c.n1 << " " << c.n2;
}

// The ending -2 of the field names has to match the "2" passed to PutReplacementLotNumber.
const char *kLotForm = R"(DOZA-REPORT-FORM 2
field name="宅地1-2" x=1000 y=500 w=4000 h=500
field name="宅地2-2" x=5000 y=500 w=1000 h=500
field name="宅地3-2" x=6000 y=500 w=1500 h=500
field name="宅地4-2" x=1000 y=500 w=6500 h=500
END
)";

class PutReplacementLotNumberTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSettings(); }
    void TearDown() override { ResetSettings(); }
};

// Auto align beats even an override and fills field 4 with 10 characters: 宅地 gets 8 spaces in
// front. Blank text with a first number of 0 moves the second number to field 4 in full width.
TEST_F(PutReplacementLotNumberTest, FirstRuleThatAppliesDecides) {
    struct Case {
        const char *what;
        int autoAlign, zeroFill;
        const char *text;
        double n1, n2;
        std::optional<QString> override;
        const char *f1, *f2, *f3, *f4;
    } cases[] = {
        {"auto align pads to 10", 1, 0, "宅地", 5, 3, U("略"), "", "", "", "        宅地"},
        {"auto align keeps the last 10", 1, 0, "ABCDEFGHIJKL", 0, 0, std::nullopt, "", "", "", "CDEFGHIJKL"},
        {"override", 0, 0, "宅地", 5, 3, U("略称A"), "", "", "", "略称A"},
        {"text and both numbers", 0, 0, "宅地 ", 5, 3, std::nullopt, "宅地 ", "5", " － 3", ""},
        {"second 0 under 空欄", 0, 0, "宅地", 5, 0, std::nullopt, "宅地", "5", "", ""},
        {"second 0 under ゼロ印字", 0, 1, "宅地", 5, 0, std::nullopt, "宅地", "5", " － 0", ""},
        {"first 0 with text", 0, 0, "宅地", 0, 7, std::nullopt, "宅地", "", " － 7", ""},
        {"no text, first number", 0, 0, "", 4, 7, std::nullopt, "", "4", " － 7", ""},
        {"nothing at all under ゼロ印字", 0, 1, "", 0, 0, std::nullopt, "", "", " － 0", ""},
        {"only the second number", 0, 0, "  ", 0, 12, std::nullopt, "", "", "", "１２"},
    };
    for (const Case &c : cases) {
        gtSettings().LotNumberAutoAlign = qint16(c.autoAlign);
        gtSettings().LotNumberZeroFill = qint16(c.zeroFill);
        // A new page for each case, so no text of the case before is left in a field.
        ReportPage page(*ParseReportForm(QString::fromUtf8(kLotForm)));
        PutReplacementLotNumber(page, U(c.text), c.n1, c.n2, QStringLiteral("2"), c.override);
        const char *want[] = {c.f1, c.f2, c.f3, c.f4};
        // All four fields are compared, so a text that lands in a wrong field fails too.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(page.object(QStringLiteral("宅地%1-2").arg(i + 1))->text, U(want[i]))
                << c.what << ": 宅地" << i + 1;
    }
}

} // namespace
