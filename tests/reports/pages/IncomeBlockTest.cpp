/*
 * Stores an income record for one lot, draws Form2 and compares the recorded field texts with the
 * stored numbers. Each test picks its case through the record's own values, the global settings
 * and the presence of SI_06.MDB, all of which are in place before the draw reads them. Tests that
 * draw several cases remove that file in between, because storing a record adds a row to a file
 * that is already there. The farmland test uses the same form fields for a different set of
 * figures.
 */
#include "IncomePageFixture.h"

namespace doza::test {
namespace {

class IncomeBlockTest : public IncomePageFixture {
protected:
    // The three parameters are the values whose sign or length changes the page; the rest are
    // fixed so that the expected texts can be constant. Some are chosen for an edge: 0.0 for a
    // blank, -2500 for a sign, 0.12345 for rounding and trailing blanks on the reason for
    // trimming.
    static Fields direct(double netTotal, double siteNet, double price) {
        return {{U("算定方法"), 1.0},
                {U("直総収益"), 12345678.0},
                {U("直総費用"), 0.0},
                {U("直純収益"), 9000000.0},
                {U("直建物純収益"), -2500.0},
                {U("直画地純収益"), siteNet},
                {U("直純収益率"), 0.12345},
                {U("直純収益総額"), netTotal},
                {U("還元利回り"), 4.5},
                {U("ｒ"), 5.0},
                {U("ｇ"), 0.5},
                {U("直収益価格総額"), price},
                {U("理由"), U("収益物件として想定した。  ")}};
    }
};

// The fields are split by what blanks them: this group goes when 直純収益総額 is negative, the next one
// also when only 直画地純収益 is.
const char *const kGroupA[] = {"総収益", "総費用", "純収益", "建物帰属純収益", "標準的画地純収益"};
const char *const kGroupB[] = {"純収益率",     "純収益総額", "還元利回り",      "還元利回りｒ",
                               "還元利回りｇ", "収益価格",   "標準的画地の地積"};

TEST_F(IncomeBlockTest, Form2PrintsTheDirectMethodSummaryAndTheReason) {
    registerScale(165.5);
    income(direct(1800000, 1500000, 999999999));
    // The second style draws the same stored row, so both styles must give the same texts.
    for (int style : {kStyleStandard, kStyleTokyo}) {
        gtSettings().SummaryStyleNo = style;
        const ReportPage p = draw(FormSetPage::Form2);
        EXPECT_EQ(text(p, "総収益"), "12,345,678");
        EXPECT_EQ(text(p, "総費用"), ""); // 0 is left blank
        EXPECT_EQ(text(p, "純収益"), "9,000,000");
        EXPECT_EQ(text(p, "建物帰属純収益"), "-2,500");
        EXPECT_EQ(text(p, "標準的画地純収益"), "1,500,000");
        // 0.12345 is rounded to four places, giving 0.1235, not cut to 0.1234.
        EXPECT_EQ(text(p, "純収益率"), "0.1235");
        EXPECT_EQ(text(p, "純収益総額"), "1,800,000");
        EXPECT_EQ(text(p, "還元利回り"), "4.5");
        EXPECT_EQ(text(p, "還元利回りｒ"), "5.0");
        EXPECT_EQ(text(p, "還元利回りｇ"), "0.5");
        EXPECT_EQ(text(p, "収益価格"), "999,999,999");
        // Nine digits are the longest price here that gives up the default pitch; the next test
        // takes one digit more and finds it kept.
        EXPECT_FALSE(p.object(U("収益価格"))->defaultPitch);
        EXPECT_EQ(text(p, "標準的画地の地積"), "165.5"); // without the decimals option
        EXPECT_EQ(text(p, "収益理由"), U("収益物件として想定した。"));
        EXPECT_FALSE(visible(p, "Line収益"));
    }
}

TEST_F(IncomeBlockTest, PriceOfTenDigitsKeepsItsPitchAndAreaTakesTheDecimalsOption) {
    income(direct(1800000, 1500000, 1000000000));
    gtSettings().StandardScaleDecimals = 1; // ".00印刷する"; the register has no row
    const ReportPage p = draw(FormSetPage::Form2);
    EXPECT_EQ(text(p, "収益価格"), "1,000,000,000");
    EXPECT_TRUE(p.object(U("収益価格"))->defaultPitch);
    // With no scale to read, the decimals option still prints a number, 0.00, not a blank.
    EXPECT_EQ(text(p, "標準的画地の地積"), "0.00");
}

TEST_F(IncomeBlockTest, NegativeIncomeHidesTheGuardedGroupsUnlessTheOptionSaysPrint) {
    // A net total of -1 blanks both groups. A site net income of -3 with a positive total blanks
    // only the second. Zero is not negative, so the last case prints both, and the option
    // overrides the whole rule in the second case.
    const struct {
        double netTotal, siteNet;
        bool printNegative, groupA, groupB;
    } cases[] = {
        {-1, 1500000, false, false, false},
        {-1, -3, true, true, true},
        {1800000, -3, false, true, false},
        {0, 0, false, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.netTotal << " " << c.siteNet << " " << c.printNegative);
        // Without this the row of the previous case would stay in the file beside the new one.
        QFile::remove(LotFilePath(U("SI_06.MDB")));
        income(direct(c.netTotal, c.siteNet, 5000000));
        gtSettings().IncomePrintNegative = c.printNegative ? 1 : 0;
        const ReportPage p = draw(FormSetPage::Form2);
        EXPECT_EQ(text(p, "総収益").isEmpty(), !c.groupA);
        EXPECT_EQ(text(p, "収益価格").isEmpty(), !c.groupB);
        if (c.printNegative)
            EXPECT_EQ(text(p, "純収益総額"), "-1");
        EXPECT_EQ(text(p, "収益理由"), U("収益物件として想定した。")); // the reason always prints
        EXPECT_FALSE(visible(p, "Line収益"));
    }
}

TEST_F(IncomeBlockTest, OtherMethodsPrintOnlyTheReasonAndTheSlashMarksAStruckOutApproach) {
    // Method 1 is the one with figures; of these three only 4 shows the line across the block.
    for (double method : {2.0, 3.0, 4.0}) {
        SCOPED_TRACE(method);
        QFile::remove(LotFilePath(U("SI_06.MDB")));
        Fields f = direct(1800000, 1500000, 5000000);
        // The figures of the direct method stay in the record, so the blanks below come from the
        // method number and not from missing data.
        f[U("算定方法")] = method;
        income(f);
        const ReportPage p = draw(FormSetPage::Form2);
        for (const char *name : kGroupA)
            EXPECT_EQ(text(p, name), "") << name;
        for (const char *name : kGroupB)
            EXPECT_EQ(text(p, name), "") << name;
        EXPECT_EQ(text(p, "収益理由"), U("収益物件として想定した。"));
        EXPECT_EQ(visible(p, "Line収益"), method == 4.0);
    }
}

TEST_F(IncomeBlockTest, MissingRecordOrRowPrintsNothing) {
    ReportPage p = draw(FormSetPage::Form2); // no SI_06.MDB
    EXPECT_EQ(text(p, "収益理由"), "");
    EXPECT_FALSE(visible(p, "Line収益"));
    // The file is created without adding a row, which tells a missing row apart from the missing
    // file above.
    Database db;
    CreateDb_SI_06(1, LotFilePath(U("SI_06.MDB")), db);
    p = draw(FormSetPage::Form2); // no row of the lot
    EXPECT_EQ(text(p, "収益理由"), "");
}

TEST_F(IncomeBlockTest, FarmlandStylePrintsTheFarmIncomeFigures) {
    gtSettings().SummaryStyleNo = kStyleFarmland;
    // Zeros are treated by field: 農主産物 0 prints as 0.00 while 農粗利益計 0 is left blank. 99.999 rounds
    // up to 100.00 and 5.25 to 5.3.
    Fields f{{U("算定方法"), 1.0},    {U("農主産物"), 0.0},     {U("農副産物"), 1234.5},   {U("農粗利益計"), 0.0},
             {U("農生産費"), 99.999}, {U("農資産利子"), 10.0},  {U("農純収益単価"), 321},  {U("農ｒ"), 5.25},
             {U("農ｇ"), 0.0},        {U("農還元利回り"), 4.5}, {U("農収益価格"), 7130.0}, {U("理由"), U("農地")}};
    income(f);
    ReportPage p = draw(FormSetPage::Form2);
    // The field names are those of the standard block, not of the farm figures they carry here:
    // 総費用, for example, shows 農副産物, 1234.5, as 1,234.50.
    EXPECT_EQ(text(p, "総収益"), "0.00");
    EXPECT_EQ(text(p, "総費用"), "1,234.50");
    EXPECT_EQ(text(p, "純収益"), "");
    EXPECT_EQ(text(p, "建物帰属純収益"), "100.00");
    EXPECT_EQ(text(p, "標準的画地純収益"), "10.00");
    EXPECT_EQ(text(p, "純収益総額"), "321");
    EXPECT_EQ(text(p, "還元利回りｒ"), "5.3");
    EXPECT_EQ(text(p, "還元利回りｇ"), "0.0");
    EXPECT_EQ(text(p, "還元利回り"), "4.5");
    EXPECT_EQ(text(p, "収益価格"), "7,130");
    EXPECT_EQ(text(p, "収益理由"), U("農地"));

    // A negative price without the option: nothing but the reason.
    QFile::remove(LotFilePath(U("SI_06.MDB")));
    // Only the price changes; the map still holds the other farm figures, so their blanks follow
    // from the negative price alone.
    f[U("農収益価格")] = -1.0;
    income(f);
    p = draw(FormSetPage::Form2);
    for (const char *name : {"総収益", "総費用", "純収益総額", "還元利回り", "収益価格"})
        EXPECT_EQ(text(p, name), "") << name;
    EXPECT_FALSE(visible(p, "Line収益"));
    EXPECT_EQ(text(p, "収益理由"), U("農地"));
}

} // namespace
} // namespace doza::test
