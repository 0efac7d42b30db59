/*
 * Exercises loading and saving of per-report print settings through a real ini file, together with
 * the shared context that printerSettings() returns. In that file the setting name is the section
 * and the report id is the key, so reports stay apart within each section. Saving takes paper,
 * scale and shifts as arguments but printer, bin and duplex from the context; loading fills both
 * again. The fixture resets the context around every test, and its store and stored helpers go
 * straight to the file.
 */
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "common/PrinterSettings.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class PrinterSettings : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetPrinterSettings();
    }
    void TearDown() override {
        ResetPrinterSettings();
        TestEnv::TearDown();
    }
    void store(const char *section, const QString &value) {
        // A fatal assertion leaves only this helper: a failed write is recorded, but the calling
        // test goes on.
        ASSERT_NE(WriteIni(QString::fromLatin1(section), "SI_prn_01", PrinterSettingsFile(), value), 0);
    }
    QString stored(const char *section) const {
        return ReadIni(QString::fromLatin1(section), "SI_prn_01", PrinterSettingsFile());
    }
};

} // namespace

TEST_F(PrinterSettings, NothingStoredGivesA4At100WithoutShiftOrDuplex) {
    // The context and the output arguments start with values other than the defaults, so the
    // checks show that loading overwrites them.
    printerSettings().giDuplexMode = 5;
    printerSettings().gbDuplexOn = -1;
    QString paper = "X";
    int scale = 7;
    double x = 3, y = 4;
    LoadPrinterSettings("SI_prn_01", paper, scale, x, y);
    EXPECT_EQ(paper, "A4");
    EXPECT_EQ(scale, 100);
    EXPECT_EQ(printerSettings().giPaperScale, 100);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(printerSettings().giDuplexMode, 0);
    EXPECT_EQ(printerSettings().gbDuplexOn, 0);
    EXPECT_EQ(PrinterSettingsFile(), programFolder() + "/QvPrinter.ini");
}

TEST_F(PrinterSettings, ScaleOutsideFiftyToFourHundredLoadsAs100) {
    // Both limits, 50 and 400, are allowed. The number is rounded half to even before the range
    // check: 120.5 gives 120, 121.5 gives 122, and 400.6 becomes 401 and so falls back to 100.
    // Text after the number is ignored, as in "75%".
    const struct {
        const char *text;
        int scale;
    } cases[] = {{"401", 100},   {"49", 100},    {"400", 400},   {"50", 50},  {"", 100},     {"abc", 100},
                 {"120.5", 120}, {"121.5", 122}, {"400.6", 100}, {"75%", 75}, {"99999", 100}};
    for (const auto &c : cases) {
        store("PaperScale", QString::fromUtf8(c.text));
        QString paper;
        int scale = 0;
        double x = 0, y = 0;
        LoadPrinterSettings("SI_prn_01", paper, scale, x, y);
        EXPECT_EQ(scale, c.scale) << c.text;
        EXPECT_EQ(printerSettings().giPaperScale, c.scale) << c.text;
    }
}

TEST_F(PrinterSettings, SaveWritesArgumentsAndPrinterValuesAndLoadReadsThemBack) {
    PrinterSettingsContext &ctx = printerSettings();
    ctx.gszOutPrinterName = "Office Laser";
    ctx.giPaperBin = 7;
    ctx.gszPaperBinName = "自動";
    ctx.giDuplexMode = 1;
    ctx.gbDuplexOn = -1;
    SavePrinterSettings("SI_prn_01", "B4", 120, -2.5, 1.25);

    EXPECT_EQ(stored("PaperSize"), "B4");
    EXPECT_EQ(stored("PaperScale"), "120");
    EXPECT_EQ(stored("PaperXidou"), "-2.5");
    EXPECT_EQ(stored("PaperYidou"), "1.25");
    EXPECT_EQ(stored("PrinterName"), "Office Laser");
    EXPECT_EQ(stored("PaperBin"), "7");
    EXPECT_EQ(stored("PaperBinName"), "自動");
    EXPECT_EQ(stored("Duplex"), "1");
    EXPECT_EQ(stored("DuplexOn"), "-1");

    // Clears the context, so that what the checks below find there can only come from the file.
    // The reference ctx must stay valid across the reset.
    ResetPrinterSettings();
    QString paper;
    int scale = 0;
    double x = 0, y = 0;
    LoadPrinterSettings("SI_prn_01", paper, scale, x, y);
    EXPECT_EQ(paper, "B4");
    EXPECT_EQ(scale, 120);
    EXPECT_DOUBLE_EQ(x, -2.5);
    EXPECT_DOUBLE_EQ(y, 1.25);
    EXPECT_EQ(ctx.giDuplexMode, 1);
    EXPECT_EQ(ctx.gbDuplexOn, -1);
    // The report's printer is taken; the bin is written for the record only.
    EXPECT_EQ(ctx.gszOutPrinterName, "Office Laser");
    EXPECT_EQ(ctx.giPaperBin, 0);

    // Another report keeps its own values; without a printer of its own it prints on the one chosen last.
    LoadPrinterSettings("SI_prn_02", paper, scale, x, y);
    EXPECT_EQ(paper, "A4");
    EXPECT_EQ(scale, 100);
    EXPECT_EQ(ctx.gszOutPrinterName, "Office Laser");
}

TEST_F(PrinterSettings, PaperScaleFontEnlargesTheFontForB4AndA3RoundingHalfToEven) {
    // The A3 rows fit a factor of 1.41: 50 gives 70.5, which goes to the even 70. B4 fits 1.22,
    // where 10 gives 12.2 and so 12. A5 leaves the size alone, and an empty paper reads as A4.
    const struct {
        const char *paper;
        int font;
        const char *wantPaper;
        int want;
    } cases[] = {{"", 100, "A4", 100}, {"B4", 100, "B4", 122}, {"A3", 100, "A3", 141},
                 {"A3", 50, "A3", 70}, {"B4", 10, "B4", 12},   {"A5", 80, "A5", 80}};
    for (const auto &c : cases) {
        store("PaperSize", QString::fromUtf8(c.paper));
        store("PaperScale", "300"); // the page scale never leaks into the font size
        QString paper;
        int font = c.font;
        PaperScaleFont("SI_prn_01", paper, font);
        EXPECT_EQ(paper, QString::fromUtf8(c.wantPaper)) << c.paper << " " << c.font;
        EXPECT_EQ(font, c.want) << c.paper << " " << c.font;
        // No load is called here, so PaperScaleFont itself must have put the stored page scale
        // into the context.
        EXPECT_EQ(printerSettings().giPaperScale, 300);
    }
}

TEST_F(PrinterSettings, RunScopeReadsEachValueOnceAndSeesSavesAndLaterRuns) {
    const auto load = [] {
        QString paper;
        int scale = 0;
        double x = 0, y = 0;
        LoadPrinterSettings("SI_prn_01", paper, scale, x, y);
        return paper + "/" + QString::number(scale) + "/" + QString::number(x);
    };
    store("PaperSize", "B4");
    store("PaperScale", "90");
    {
        PrinterSettingsRunScope run;
        EXPECT_EQ(load(), "B4/90/0");
        store("PaperSize", "A3"); // written behind the run's back: the run keeps what it read
        { PrinterSettingsRunScope nested; }
        // The end of the nested scope must not end the outer one, or the A3 now in the file would
        // show up here.
        EXPECT_EQ(load(), "B4/90/0");
        EXPECT_EQ(PrinterSettingValue("PaperSize", "SI_prn_01"), "B4");
        // A save inside the run must reach both the file and the values the run holds, otherwise
        // the next load would still give B4/90/0.
        SavePrinterSettings("SI_prn_01", "A5", 120, 2.5, 0);
        EXPECT_EQ(load(), "A5/120/2.5");
        EXPECT_EQ(PrinterSettingValue("PaperXidou", "SI_prn_01"), "2.5");
        store("PaperSize", "B5");
    }
    EXPECT_EQ(load(), "B5/120/2.5"); // the next run reads the file again
    // A new scope must start from the file and inherit nothing from the scope that ended above.
    PrinterSettingsRunScope next;
    EXPECT_EQ(load(), "B5/120/2.5");
}
