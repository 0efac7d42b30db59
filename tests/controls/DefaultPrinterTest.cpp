/*
 * Checks that the printer chosen in the print settings dialog becomes the user's CUPS default as
 * well as the program's own output printer. A private print server with two printers stands behind
 * the test, and the result is read back from the user's lpoptions file, the default printer lookup
 * and the settings file. The steps build on one another: the cancel and the failed change are
 * judged by the default that the first choice left.
 */
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "common/PrinterSettings.h"
#include "controls/FormHelpers.h"
#include "controls/ScreenCopy.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/print/Printer.h"
#include "reports/ui/PrinterOpt.h"
#include "support/PrivateCups.h"
#include "support/TestEnv.h"

using namespace doza;

namespace {

class DefaultPrinterTest : public test::TestEnv {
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
    QByteArray userOptions() const {
        QFile f(homeFolder() + "/.cups/lpoptions");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(DefaultPrinterTest, ThePrinterChosenInThePrintSettingsBecomesTheUsersDefault) {
    test::PrivateCups cups(path("cups"), {"帳票プリンタ", "Office2"});
    ASSERT_TRUE(cups.running()) << "cupsd did not start";
    QStringList installed = InstalledPrinterNames();
    // Sorted because the order in which the printers are listed is not part of the check.
    installed.sort();
    ASSERT_EQ(installed, (QStringList{"Office2", "帳票プリンタ"}));

    PrinterOpt dlg;
    // Disp does not return until the dialog closes, so the choice and the click are queued
    // beforehand and run inside it.
    QTimer::singleShot(0, &dlg, [&dlg] {
        dlg.Combo2->setCurrentText("帳票プリンタ");
        dlg.Command1[0]->click();
    });
    EXPECT_EQ(dlg.Disp("SI_prn_01"), -1);
    EXPECT_EQ(userOptions(), QByteArray("Default 帳票プリンタ\n"));
    EXPECT_EQ(DefaultPrinterName(), "帳票プリンタ");
    EXPECT_EQ(ReadIni("PrinterName", "SI_prn_01", PrinterSettingsFile()), "帳票プリンタ");

    // Cancel leaves the default as it was.
    QTimer::singleShot(0, &dlg, [&dlg] {
        dlg.Combo2->setCurrentText("Office2");
        dlg.Command1[1]->click();
    });
    EXPECT_EQ(dlg.Disp("SI_prn_01"), 0);
    EXPECT_EQ(DefaultPrinterName(), "帳票プリンタ");

    // A printer that has gone: its message, and the default stays.
    {
        MsgBoxResponder boxes;
        boxes.answer(vbOK, "事務所のプリンタプリンタが存在しません！");
        EXPECT_EQ(MakeDefaultPrinter("事務所のプリンタ"), 0);
        EXPECT_TRUE(boxes.allAnswered());
    }
    EXPECT_EQ(userOptions(), QByteArray("Default 帳票プリンタ\n"));
    // The direct call returns -1 on success, as the dialog does, and updates the program's printer
    // name too.
    EXPECT_EQ(MakeDefaultPrinter("Office2"), -1);
    EXPECT_EQ(DefaultPrinterName(), "Office2");
    EXPECT_EQ(printerSettings().gszOutPrinterName, "Office2");
}
