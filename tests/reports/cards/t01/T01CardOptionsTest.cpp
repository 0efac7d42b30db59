// The transaction card options as the dialog keeps them in "Vovov.ini", their interplay and the party names.
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "common/SettingsRecord.h"
#include "reports/cards/t01/T01CardOptions.h"
#include "reports/cards/t01/T01Drawers.h"
#include "support/TestEnv.h"
#include "platform/text/TextLiterals.h"

using doza::U;

namespace doza::test {
namespace {

QString saved(const QString &key, const char *section = "Qv_SI_T01_P01") {
    return ReadIni(U(section), key);
}

class T01CardOptionsTest : public TestEnv {};

TEST_F(T01CardOptionsTest, FirstOpeningHasTheFormsDefaults) {
    const TransactionCardOptions o = OpenTransactionCardOptions(false, 6);
    EXPECT_TRUE(o.Prints(U("SSOption1")));
    EXPECT_TRUE(o.Prints(U("SSOption2")));
    EXPECT_FALSE(o.Prints(U("SSOption3")));
    EXPECT_FALSE(o.Prints(U("SSOption4")));
    EXPECT_TRUE(o.SSCheck13);
    EXPECT_TRUE(o.SSCheck1);
    EXPECT_TRUE(o.SSCheck22);
    EXPECT_EQ(o.SSOption5, 0);
    EXPECT_EQ(o.imNumber2, 2);
    EXPECT_EQ(o.imNumber1, 1);
    EXPECT_EQ(o.SSOptPaperSize, 0);
}

TEST_F(T01CardOptionsTest, ReportKeysAreKeptBesideTheDialogsOwn) {
    TransactionCardOptions o = OpenTransactionCardOptions(true, 6);
    o.SSCheck13 = false;
    o.SSCheck2 = o.SSCheck3 = o.SSCheck14 = true;
    o.SSCheck8 = true;
    o.SSOption3 = 0;
    o.SSOption1 = 1;
    o.SSOptPaperSize = 2;
    o.SSOption5 = 2;
    o.Option1 = 1;
    o.imNumber2 = 4;
    o.imNumber1 = 3;
    o.SSCheck22 = false;
    o.Cbo0 = U("入力した表記");
    o.Cbo1 = U("地理院タイル");
    o.SSOption6 = 1;
    SaveTransactionCardOptions(o, true);

    EXPECT_EQ(saved(U("HYOKA_SSCheck8")), U("-1"));
    EXPECT_EQ(saved(U("HYOKA_SSCheck13")), U("0"));
    EXPECT_EQ(saved(U("HYOKA_SSCheck15")), U("0"));
    EXPECT_EQ(saved(U("HYOKA_SSOption3")), U("0"));
    EXPECT_EQ(saved(U("HYOKA_imNumber2(0)")), U("4"));
    EXPECT_EQ(saved(U("HYOKA_Option1")), U("1"));
    EXPECT_EQ(saved(U("HYOKA_Cbo(0)"), "T01_位_MAP_SINSEI_NO"), U("入力した表記"));
    EXPECT_EQ(saved(U("HYOKA_Cbo(1)"), "T01_地_MAP_SINSEI_NO"), U("地理院タイル"));
    EXPECT_EQ(saved(U("HYOKA_SSOption6")), QString()); // not kept
    EXPECT_EQ(saved(U("HYOKA_imNumber1")), QString());
    EXPECT_EQ(saved(U("SSCheck1")), QString()); // the dialog's own set untouched

    // The dialog's own opening does not see the report's set.
    const TransactionCardOptions own = OpenTransactionCardOptions(false, 6);
    EXPECT_TRUE(own.SSCheck13);
    EXPECT_EQ(own.Cbo0, QString());

    const TransactionCardOptions back = OpenTransactionCardOptions(true, 6);
    EXPECT_FALSE(back.SSCheck13);
    EXPECT_TRUE(back.SSCheck8);
    // 秘, the corrections and the formulas are saved like the other checks.
    EXPECT_TRUE(back.SSCheck2);
    EXPECT_TRUE(back.SSCheck14);
    // They start unticked when the set read has no checks saved.
    TransactionCardOptions own2 = back;
    LoadTransactionCardOptions(own2, false, 6);
    EXPECT_FALSE(own2.SSCheck2);
    EXPECT_FALSE(own2.SSCheck3);
    EXPECT_FALSE(own2.SSCheck14);
    EXPECT_TRUE(own2.SSCheck8); // the others stay as they were
    EXPECT_EQ(back.SSOption5, 2);
    EXPECT_EQ(back.Option1, 1);
    EXPECT_EQ(back.imNumber2, 4);
    EXPECT_EQ(back.imNumber1, 1);
    EXPECT_EQ(back.Cbo0, U("入力した表記")); // a typed credit is offered again
    EXPECT_EQ(back.SSOption6, 0);
    // H23 card + map: the A3 sheet is allowed and kept.
    EXPECT_EQ(back.SSOptPaperSize, 2);
    EXPECT_FALSE(back.SSCheck22);
}

// Every check of the dialog is kept as "-1" or "0" under its own key and read back; the first opening has the
// form's unticked boxes.
TEST_F(T01CardOptionsTest, EveryCheckIsKeptUnderItsOwnKey) {
    using Member = bool TransactionCardOptions::*;
    const struct {
        int n;
        Member member;
        bool initial;
    } checks[] = {
        {1, &TransactionCardOptions::SSCheck1, true},    {2, &TransactionCardOptions::SSCheck2, false},
        {3, &TransactionCardOptions::SSCheck3, false},   {4, &TransactionCardOptions::SSCheck4, false},
        {5, &TransactionCardOptions::SSCheck5, false},   {6, &TransactionCardOptions::SSCheck6, false},
        {7, &TransactionCardOptions::SSCheck7, false},   {8, &TransactionCardOptions::SSCheck8, false},
        {9, &TransactionCardOptions::SSCheck9, false},   {10, &TransactionCardOptions::SSCheck10, false},
        {11, &TransactionCardOptions::SSCheck11, false}, {12, &TransactionCardOptions::SSCheck12, false},
        {13, &TransactionCardOptions::SSCheck13, true},  {14, &TransactionCardOptions::SSCheck14, false},
        {15, &TransactionCardOptions::SSCheck15, false}, {16, &TransactionCardOptions::SSCheck16, false},
        {17, &TransactionCardOptions::SSCheck17, false}, {18, &TransactionCardOptions::SSCheck18, false},
        {19, &TransactionCardOptions::SSCheck19, false}, {20, &TransactionCardOptions::SSCheck20, false},
        {21, &TransactionCardOptions::SSCheck21, false}, {22, &TransactionCardOptions::SSCheck22, true},
    };
    const TransactionCardOptions first = OpenTransactionCardOptions(false, 6);
    for (const auto &c : checks)
        EXPECT_EQ(first.*c.member, c.initial) << "SSCheck" << c.n;

    for (const bool ticked : {true, false}) {
        TransactionCardOptions o;
        for (const auto &c : checks)
            o.*c.member = ticked;
        SaveTransactionCardOptions(o, false);
        for (const auto &c : checks)
            EXPECT_EQ(saved(U("SSCheck%1").arg(c.n)), ticked ? U("-1") : U("0")) << "SSCheck" << c.n;
        TransactionCardOptions back = first;
        LoadTransactionCardOptions(back, false, 3); // style 3 also reads SSCheck15 and leaves SSCheck22 as saved
        for (const auto &c : checks) {
            // 秘, the corrections and the formulas start unticked, but are read when saved ticked.
            EXPECT_EQ(back.*c.member, ticked) << "SSCheck" << c.n << " " << ticked;
        }
    }
}

TEST_F(T01CardOptionsTest, SSCheck22IsTickedAgainAtEveryOpeningButForStyle3) {
    TransactionCardOptions o;
    o.SSCheck22 = false;
    o.SSCheck15 = true;
    SaveTransactionCardOptions(o, false);
    EXPECT_EQ(saved(U("SSCheck22")), U("0"));
    EXPECT_TRUE(OpenTransactionCardOptions(false, 6).SSCheck22);
    EXPECT_FALSE(OpenTransactionCardOptions(false, 6).SSCheck15); // read only for style 3
    const TransactionCardOptions style3 = OpenTransactionCardOptions(false, 3);
    EXPECT_FALSE(style3.SSCheck22);
    EXPECT_TRUE(style3.SSCheck15);
}

TEST_F(T01CardOptionsTest, BadOrOldValuesKeepTheInitialChoice) {
    const QString s = U("Qv_SI_T01_P01");
    WriteIni(s, U("SSOption1"), QString(), U("5"));
    WriteIni(s, U("SSOption5"), QString(), U("-1"));
    WriteIni(s, U("Option1"), QString(), U("3"));
    WriteIni(s, U("SSOptPaperSize"), QString(), U("7"));
    // The checks are read only once SSCheck1 has been saved.
    WriteIni(s, U("SSCheck13"), QString(), U("0"));
    // The report's former key of the PDF level.
    WriteIni(s, U("HYOKA_imNumber2"), QString(), U("3"));
    TransactionCardOptions o = OpenTransactionCardOptions(false, 6);
    EXPECT_EQ(o.SSOption1, 0);
    EXPECT_EQ(o.SSOption5, 0);
    EXPECT_EQ(o.Option1, 0);
    EXPECT_EQ(o.SSOptPaperSize, 0);
    EXPECT_TRUE(o.SSCheck13);
    EXPECT_EQ(OpenTransactionCardOptions(true, 6).imNumber2, 3);
    WriteIni(s, U("HYOKA_imNumber2(0)"), QString(), U("1"));
    EXPECT_EQ(OpenTransactionCardOptions(true, 6).imNumber2, 1);
}

TEST_F(T01CardOptionsTest, OneSheetPaperAndDuplexFollowTheLayouts) {
    struct Case {
        int card28, card23, sheet, map; // 0 prints
        bool allowed;
    };
    const Case cases[] = {
        {0, 1, 1, 0, true},  {1, 0, 1, 0, true}, {1, 1, 0, 0, true}, {0, 0, 1, 0, false}, // two cards
        {0, 1, 1, 1, false},                                                              // no map
        {1, 1, 1, 0, false},                                                              // map alone
    };
    for (const Case &c : cases) {
        TransactionCardOptions o;
        o.SSOption1 = c.card28;
        o.SSOption3 = c.card23;
        o.SSOption4 = c.sheet;
        o.SSOption2 = c.map;
        o.SSOptPaperSize = 1;
        EXPECT_EQ(OneSheetPaperAllowed(o), c.allowed) << c.card28 << c.card23 << c.sheet << c.map;
        ApplyLayoutInterplay(o);
        EXPECT_EQ(o.SSOptPaperSize, c.allowed ? 1 : 0);
    }

    TransactionCardOptions o;
    o.SSCheck4 = true;
    EXPECT_EQ(T01RunDuplex(o, 1), 1);
    EXPECT_EQ(T01RunDuplex(o, 2), 0); // never for PDF
    EXPECT_FALSE(o.SSCheck4);
    o.SSCheck4 = true;
    o.SSOption2 = 1;
    EXPECT_EQ(T01RunDuplex(o, 0), 0);
    o.SSCheck4 = true;
    o.SSOption2 = 0;
    o.SSOption1 = 1;
    EXPECT_EQ(T01RunDuplex(o, 0), 0);

    o.SSOptPaperSize = 1;
    EXPECT_EQ(T01PaperLabel(o), U("B4(ｶｰﾄﾞ・位置図を1頁)"));
    o.SSOptPaperSize = 3;
    o.SSCheck4 = true;
    EXPECT_EQ(T01PaperLabel(o), U("A4(ｶｰﾄﾞ・位置図を1頁) 【両面印刷】"));
}

TEST_F(T01CardOptionsTest, PartyNamesAndCredits) {
    const struct {
        int option;
        const char *attribute;
        const char *printed;
    } cases[] = {{0, "個人", "山田"}, {1, " 個人 ", ""}, {1, "法人", "山田"}, {2, "法人", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(PartyNameForPrint(U("山田"), U(c.attribute), c.option), U(c.printed)) << c.option;
    EXPECT_EQ(OtherKindText(U("その他"), U("倉庫")), U("倉庫"));
    EXPECT_EQ(OtherKindText(U("その他の"), U("倉庫")), U("その他の"));

    EXPECT_EQ(T01CreditChoices(), (QStringList{U("(C)OpenStreetMap contributors"), U("地理院タイル")}));
    WriteIni(U("Maker"), U("MapPermission"), QString(), U("許諾 第1号"));
    EXPECT_EQ(T01CreditChoices().value(2), U("許諾 第1号"));
    gtSettings().MapPermitNo = U("作業ファイルの許諾");
    EXPECT_EQ(ConfiguredMapCredit(), U("作業ファイルの許諾"));
}

} // namespace
} // namespace doza::test
