/*
 * Drives the printer settings dialog through its real controls and checks what reaches the
 * settings file and the in-memory printerSettings(). Prepare fills the controls without showing
 * the dialog, so the loading tests read them straight away. Disp blocks until the dialog closes,
 * so run queues a step that sets values and clicks a button from inside it. Entries are kept per
 * setting and per report, and the fixture resets the printer settings around each of its tests, so
 * a test starts with no stored values.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "common/PrinterSettings.h"
#include "controls/FormHelpers.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/print/Printer.h"
#include "reports/ui/PrinterOpt.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

// TestEnv is set up first and torn down last, so both resets of the printer settings run inside
// its environment.
class PrinterOptDialog : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        ResetPrinterSettings();
    }
    void TearDown() override {
        UnloadAllForms();
        ResetPrinterSettings();
        TestEnv::TearDown();
    }
    // Reads the file, not printerSettings(), so a value counts only once it was written. The
    // setting is the section and the report the key; an entry that is not there reads as the empty
    // text.
    QString stored(const char *section, const char *report = "SI_prn_01") const {
        return ReadIni(QString::fromLatin1(section), QString::fromLatin1(report), PrinterSettingsFile());
    }
    // Runs Disp and, once the dialog is up, lets the step act on it.
    int run(PrinterOpt &dlg, const QString &report, std::function<void()> step) {
        // The zero timer fires once an event loop runs, which is inside Disp; a direct call would
        // come before the dialog is up. With &dlg as context the step is dropped if the dialog
        // dies first, and step is copied because the lambda runs later.
        QTimer::singleShot(0, &dlg, [&dlg, step] {
            if (!dlg.isVisible()) {
                ADD_FAILURE() << "dialog not shown";
                // Without the reject, Disp could wait for a click that nobody makes; the failure
                // above does not end the test by itself.
                dlg.reject();
                return;
            }
            step();
        });
        return dlg.Disp(report);
    }
};

} // namespace

TEST_F(PrinterOptDialog, ReportWithoutSettingsOpensWithA4At100AndTheDefaultPrinter) {
    PrinterOpt dlg;
    // Constructing the dialog is enough to register it under its name, before Prepare or Disp.
    EXPECT_EQ(FindLoadedForm("PrinterOpt"), &dlg);
    EXPECT_EQ(dlg.windowTitle(), "印刷設定");
    dlg.Prepare("SI_prn_01");
    EXPECT_EQ(dlg.Combo1->count(), 3);
    EXPECT_EQ(dlg.Combo1->currentText(), "A4");
    // The three number inputs are, in order, the scale in percent and the horizontal and vertical
    // shift, stored as PaperScale, PaperXidou and PaperYidou.
    EXPECT_EQ(dlg.imNumber1[0]->value(), 100);
    EXPECT_EQ(dlg.imNumber1[1]->value(), 0);
    EXPECT_EQ(dlg.imNumber1[2]->value(), 0);
    EXPECT_EQ(dlg.imNumber1[0]->buttonSymbols(), QAbstractSpinBox::NoButtons);
    // The machine running the test may have no printer, so both states are accepted and each has
    // its own expectation.
    if (InstalledPrinterNames().isEmpty()) {
        EXPECT_EQ(dlg.Combo2->currentIndex(), -1);
        EXPECT_FALSE(dlg.Chk->isEnabled());
    } else {
        EXPECT_FALSE(dlg.Combo2->currentText().isEmpty());
    }
}

TEST_F(PrinterOptDialog, SavedValuesAreShownAndAScaleOutOfRangeOpensAs100) {
    WriteIni("PaperSize", "SI_prn_01", PrinterSettingsFile(), "A3");
    // A scale out of range goes back to 100 and is not cut to the nearest limit; Prepare puts the
    // same 100 into printerSettings().
    WriteIni("PaperScale", "SI_prn_01", PrinterSettingsFile(), "500");
    WriteIni("PaperXidou", "SI_prn_01", PrinterSettingsFile(), "-3.5");
    WriteIni("PaperYidou", "SI_prn_01", PrinterSettingsFile(), "2");
    PrinterOpt dlg;
    dlg.Prepare("SI_prn_01");
    EXPECT_EQ(dlg.Combo1->currentText(), "A3");
    EXPECT_EQ(dlg.imNumber1[0]->value(), 100);
    EXPECT_EQ(printerSettings().giPaperScale, 100);
    EXPECT_DOUBLE_EQ(dlg.imNumber1[1]->value(), -3.5);
    EXPECT_DOUBLE_EQ(dlg.imNumber1[2]->value(), 2);

    // A paper this dialog does not offer leaves the list without a choice.
    WriteIni("PaperSize", "SI_prn_01", PrinterSettingsFile(), "A5");
    // Preparing the same dialog again must also clear the earlier choice, or A3 would still be
    // selected.
    dlg.Prepare("SI_prn_01");
    EXPECT_EQ(dlg.Combo1->currentIndex(), -1);
}

TEST_F(PrinterOptDialog, OkStoresTheInputsForTheReport) {
    PrinterOpt dlg;
    const int result = run(dlg, "SI_prn_01", [&dlg] {
        // Index 1 is B4, the text expected in the file below.
        dlg.Combo1->setCurrentIndex(1);
        dlg.imNumber1[0]->setValue(150);
        dlg.imNumber1[1]->setValue(-1.5);
        dlg.imNumber1[2]->setValue(4);
        dlg.Command1[0]->click();
    });
    // Disp returns -1 for OK; Cancel and the close box both give 0.
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(stored("PaperSize"), "B4");
    EXPECT_EQ(stored("PaperScale"), "150");
    EXPECT_EQ(stored("PaperXidou"), "-1.5");
    EXPECT_EQ(stored("PaperYidou"), "4");
    // With no printer installed the current text is empty, and the stored name and the one in use
    // must then be empty too.
    EXPECT_EQ(stored("PrinterName"), dlg.Combo2->currentText());
    EXPECT_EQ(printerSettings().gszOutPrinterName, dlg.Combo2->currentText());
    // Without a duplex-capable printer nothing is ticked.
    if (!dlg.Chk->isEnabled()) {
        EXPECT_EQ(stored("Duplex"), "0");
        EXPECT_EQ(stored("DuplexOn"), "0");
    }
    // Another report's entries stay untouched, since the report is part of the key.
    EXPECT_EQ(stored("PaperSize", "SI_prn_02"), "");

    // No paper chosen stores the empty text, which loads as A4.
    run(dlg, "SI_prn_01", [&dlg] {
        dlg.Combo1->setCurrentIndex(-1);
        dlg.Command1[0]->click();
    });
    EXPECT_EQ(stored("PaperSize"), "");
    QString paper;
    int scale = 0;
    double x = 0, y = 0;
    // Scale and shifts are only there to receive the other outputs. Empty paper becomes A4 here,
    // whereas an unknown name such as A5 leaves the list without a choice.
    LoadPrinterSettings("SI_prn_01", paper, scale, x, y);
    EXPECT_EQ(paper, "A4");
}

TEST_F(PrinterOptDialog, CancelAndTheCloseBoxLeaveTheFileAlone) {
    PrinterOpt dlg;
    EXPECT_EQ(run(dlg, "SI_prn_01",
                  [&dlg] {
                      dlg.imNumber1[0]->setValue(300);
                      dlg.Command1[1]->click();
                  }),
              0);
    // The file must not even exist, so opening the dialog may not write its defaults either.
    EXPECT_FALSE(QFileInfo::exists(PrinterSettingsFile()));

    EXPECT_EQ(run(dlg, "SI_prn_01",
                  [&dlg] {
                      dlg.imNumber1[0]->setValue(300);
                      dlg.close();
                  }),
              0);
    EXPECT_FALSE(QFileInfo::exists(PrinterSettingsFile()));
    // The close box hides the dialog; it stays loaded until the caller unloads it.
    EXPECT_TRUE(IsFormLoaded("PrinterOpt"));
    // dlg is a local object that outlives this call, so the check after it is about the
    // registration, not the object's lifetime.
    UnloadFormSafe(&dlg);
    EXPECT_FALSE(IsFormLoaded("PrinterOpt"));
}

// No fixture is needed, as the name comes from a static function. A number without a name of its
// own is shown inside the text, as 12 and 256 are.
TEST(PrinterOptBins, NamesByNumber) {
    EXPECT_EQ(PrinterOpt::PaperBinName(1), "上段カセット");
    EXPECT_EQ(PrinterOpt::PaperBinName(7), "自動");
    EXPECT_EQ(PrinterOpt::PaperBinName(14), "カセット");
    EXPECT_EQ(PrinterOpt::PaperBinName(12), "UNKNOWN(12)");
    EXPECT_EQ(PrinterOpt::PaperBinName(256), "USER(256)");
}

TEST_F(PrinterOptDialog, ThePrinterOfTheReportIsKeptInItsSettings) {
    // The report's saved printer and the printer in use differ on purpose, so the checks below can
    // tell which of the two changed.
    WriteIni("PrinterName", "SI_prn_01", PrinterSettingsFile(), "事務所のプリンタ");
    printerSettings().gszOutPrinterName = "受付のプリンタ";
    PrinterOpt dlg;
    // Opening and cancelling leave the printer in use.
    run(dlg, "SI_prn_01", [&dlg] {
        EXPECT_EQ(printerSettings().gszOutPrinterName, "受付のプリンタ");
        dlg.Command1[1]->click();
    });
    EXPECT_EQ(printerSettings().gszOutPrinterName, "受付のプリンタ");

    // A printer that has gone: the user is told, the report keeps its printer and the rest is stored; the
    // bin the hidden list shows is not stored.
    MsgBoxResponder boxes;
    // The answer has to be queued before run, because the message comes up while Disp is still
    // blocking. The text is the printer's name followed by the message, hence the doubled word.
    boxes.answer(vbOK, "撤去したプリンタプリンタが存在しません！");
    EXPECT_EQ(run(dlg, "SI_prn_01",
                  [&dlg] {
                      dlg.Combo2->addItem("撤去したプリンタ");
                      dlg.Combo2->setCurrentIndex(dlg.Combo2->count() - 1);
                      // The bin carries 7 as its item data; if the hidden list were stored,
                      // PaperBin would read 7 and not 0.
                      dlg.Combo3->addItem("自動", 7);
                      dlg.Combo3->setCurrentIndex(0);
                      dlg.imNumber1[0]->setValue(120);
                      dlg.Command1[0]->click();
                  }),
              -1);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(stored("PrinterName"), "事務所のプリンタ");
    EXPECT_EQ(stored("PaperScale"), "120");
    EXPECT_EQ(stored("PaperBin"), "0");
    EXPECT_EQ(stored("PaperBinName"), "");
    EXPECT_EQ(printerSettings().gszOutPrinterName, "受付のプリンタ");

    // An installed printer becomes the report's and the one in use.
    const QStringList installed = InstalledPrinterNames();
    // Runs only where a printer is installed, and uses a second report that has no entries yet.
    if (!installed.isEmpty()) {
        run(dlg, "SI_prn_02", [&dlg, &installed] {
            dlg.Combo2->setCurrentText(installed.last());
            dlg.Command1[0]->click();
        });
        EXPECT_EQ(stored("PrinterName", "SI_prn_02"), installed.last());
        EXPECT_EQ(printerSettings().gszOutPrinterName, installed.last());
    }
}
