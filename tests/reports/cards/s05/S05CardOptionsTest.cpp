/*
 * Checks how the S05 card options travel through the ini file and which paper they permit. The
 * tests fill an S05CardOptions, load or save it, and compare single fields or raw keys. Starting
 * values are often set to something other than the expected result, so that a load which does
 * nothing shows up. Saved options are read back through an S05CardPrinter, as a print run would
 * get them, while odd values are put into the ini by hand. The paper rule needs no ini and is
 * tried on plain structs.
 */
#include "reports/cards/s05/S05CardOptions.h"
#include "common/IniFiles.h"
#include "reports/cards/s05/S05CardPrinter.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {
namespace s05_card_options_test {

const QString kSection = U("Qv_SI_S05_P01");

class S05CardOptionsTest : public TestEnv {};

TEST_F(S05CardOptionsTest, AFreshIniKeepsTheFormsStateWithA4NoLabelAndLevel2) {
    S05CardOptions o;
    o.SSCheck3 = false; // the form's state stands while SSCheck1 was never saved
    o.SSOptPaperSize = 2;
    o.SSOption5 = 1;
    o.imNumber1 = 7;
    LoadS05CardOptions(o, false);
    EXPECT_FALSE(o.SSCheck3);
    EXPECT_TRUE(o.SSCheck12 && o.SSCheck1);
    EXPECT_EQ(o.SSOptPaperSize, 0);
    EXPECT_EQ(o.SSOption5, 0);
    EXPECT_EQ(o.imNumber2, 2);
    EXPECT_EQ(o.imNumber1, 1);
    EXPECT_EQ(o.SSOption1, 0);
    EXPECT_EQ(o.SSOption1_2, 2);
    EXPECT_EQ(o.SSOption3, 1);
}

TEST_F(S05CardOptionsTest, SavedOptionsComeBackAndCreditsFollowThePrefix) {
    S05CardOptions o;
    o.SSOption1 = 1;
    o.SSOption1_2 = 3;
    o.SSOption3 = 0;
    o.SSCheck12 = false;
    o.SSCheck6 = o.SSCheck9 = o.SSCheck10 = o.SSCheck18 = o.SSCheck20 = o.SSCheck15 = true;
    o.SSOptPaperSize = 2;
    o.SSOption5 = 2;
    o.imNumber2 = 4;
    o.imNumber1 = 5;
    // The two credits go to another ini section than the other options, and the true passed to
    // SaveS05CardOptions puts HYOKA_ before their keys.
    o.Cbo0 = U("地理院タイル");
    o.Cbo1 = U("自分の表記");
    SaveS05CardOptions(o, true);
    // Boxes are stored as -1 for on and 0 for off. The field SSOption1_2 has its key spelled with
    // a hyphen, SSOption1-2.
    EXPECT_EQ(ReadIni(kSection, U("SSCheck6")), U("-1"));
    EXPECT_EQ(ReadIni(kSection, U("SSCheck12")), U("0"));
    EXPECT_EQ(ReadIni(kSection, U("SSOption1-2")), U("3"));
    EXPECT_EQ(ReadIni(kSection, U("imNumber1")), QString()); // copies are never kept
    EXPECT_EQ(ReadIni(U("S05_位_MAP_SINSEI_NO"), U("HYOKA_Cbo(0)")), U("地理院タイル"));
    EXPECT_EQ(ReadIni(kSection, U("HYOKA_SSCheck6")), QString()); // only the credits take the prefix

    S05CardPrinter printer;
    printer.LoadPrintOptions();
    const S05CardOptions &l = printer.options;
    EXPECT_EQ(l.SSOption1, 1);
    EXPECT_EQ(l.SSOption1_2, 3);
    EXPECT_EQ(l.SSOption3, 0);
    EXPECT_FALSE(l.SSCheck12);
    EXPECT_TRUE(l.SSCheck6 && l.SSCheck9 && l.SSCheck10 && l.SSCheck18 && l.SSCheck20 && l.SSCheck15);
    EXPECT_EQ(l.SSOptPaperSize, 2);
    EXPECT_EQ(l.SSOption5, 2);
    EXPECT_EQ(l.imNumber2, 4);
    EXPECT_EQ(l.imNumber1, 1);
    // No prefix is set yet, so the printer looks for the plain credit key, which was never
    // written. Only after SetHyokaPrn(true) are the credits read again under HYOKA_.
    EXPECT_EQ(l.Cbo0, QString());
    printer.SetHyokaPrn(true);
    EXPECT_EQ(printer.GetHyokaKey(), U("HYOKA_"));
    EXPECT_EQ(printer.options.Cbo1, U("自分の表記"));
}

TEST_F(S05CardOptionsTest, KeysOfTheFirstGroupAndTheOwnKeyChecks) {
    // The mere presence of SSCheck1 marks the group as saved, even with the value 0. That is why
    // the missing SSCheck2, SSCheck3 and SSCheck17 come back off here, while a fresh ini leaves
    // the form's state alone.
    WriteIni(kSection, U("SSCheck1"), QString(), U("0"));
    WriteIni(kSection, U("SSCheck8"), QString(), U("-1"));
    WriteIni(kSection, U("SSOption1"), QString(), U("x"));   // no number: the first option
    WriteIni(kSection, U("SSOption1-2"), QString(), U("7")); // names no option: left as it is
    WriteIni(kSection, U("SSOptPaperSize"), QString(), U("9"));
    S05CardOptions o;
    // Starts at 1, so that the 0 expected below can only come from reading the x.
    o.SSOption1 = 1;
    o.SSCheck2 = o.SSCheck3 = o.SSCheck17 = o.SSCheck18 = true;
    LoadS05CardOptions(o, false);
    EXPECT_FALSE(o.SSCheck1);
    EXPECT_TRUE(o.SSCheck8);
    EXPECT_FALSE(o.SSCheck2 || o.SSCheck3 || o.SSCheck17); // missing keys of the group clear their boxes
    EXPECT_TRUE(o.SSCheck12);                              // kept: its own key is missing
    EXPECT_TRUE(o.SSCheck18);                              // outside the group: kept
    EXPECT_EQ(o.SSOption1, 0);
    EXPECT_EQ(o.SSOption1_2, 2);
    EXPECT_EQ(o.SSOptPaperSize, 0);
}

TEST_F(S05CardOptionsTest, OneSheetPaperOnlyWithTheMapAndExactlyOneCard) {
    struct Row {
        int h28, h23, map;
        bool allowed;
    };
    // For h28 and h23 a 0 prints the card and a 1 leaves it out; map is 2 with the map and 3
    // without. So {0, 1, 2} is one card plus the map and fits one sheet, while {0, 0, 2} would be
    // two cards plus the map.
    const Row rows[] = {{0, 1, 2, true}, {1, 0, 2, true}, {0, 0, 2, false}, {1, 1, 2, false}, {0, 1, 3, false}};
    for (const Row &r : rows) {
        S05CardOptions o;
        o.SSOption1 = r.h28;
        o.SSOption3 = r.h23;
        o.SSOption1_2 = r.map;
        o.SSOptPaperSize = 2;
        EXPECT_EQ(o.OneSheetAllowed(), r.allowed) << r.h28 << r.h23 << r.map;
        // A paper that is not allowed falls back to 0, which is A4; an allowed one stays at 2.
        o.ApplyPaperRule();
        EXPECT_EQ(o.SSOptPaperSize, r.allowed ? 2 : 0);
    }
}

} // namespace s05_card_options_test
} // namespace doza::test
