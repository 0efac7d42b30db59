/*
 * Operates the scan settings dialog through its widgets and compares the result with the ini
 * section it writes. For a shown dialog the test registers a callback with whenShown before
 * calling Disp(); the callback checks and changes the fields and ends by clicking OK or Cancel, so
 * that Disp() can return and the stored values can be read. A fake scanner supplies the source
 * list and can be told not to open. One test skips showing the dialog and calls LoadSettings()
 * directly.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "maps/FakeScanDevice.h"
#include "maps/ScanSettings.h"
#include "maps/ui/FrmDlgScanOpt.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "support/WhenShown.h"

namespace doza {
namespace {

class FrmDlgScanOptTest : public test::TestEnv {
protected:
    // Takes UTF-8 keys so that the tests can use plain literals for the Japanese key names.
    QString stored(const char *key) { return ReadIni(ScanSettingsSection(), QString::fromUtf8(key)); }
    void set(const char *key, const char *value) {
        WriteIni(ScanSettingsSection(), QString::fromUtf8(key), QString(), QString::fromUtf8(value));
    }
    test::FakeScanner scanner;
};

TEST_F(FrmDlgScanOptTest, OpensOnTheDefaultsWithTheSourcesAndDecideWritesEveryKey) {
    // The first name is the current source and the names after it form the list. This text
    // therefore gives two entries with "cur" displayed, and the trailing comma adds no empty
    // entry.
    scanner.sourcesText = QStringLiteral("cur,scanA,scanB,");
    test::FakeScannerInstalled fake(scanner);
    FrmDlgScanOpt form;
    test::whenShown<FrmDlgScanOpt>([](FrmDlgScanOpt *f) {
        EXPECT_EQ(f->txtDPI->text(), QStringLiteral("180"));
        EXPECT_TRUE(f->optPaper[0]->isChecked());
        EXPECT_TRUE(f->optUI[0]->isChecked());
        EXPECT_TRUE(f->optPixel[0]->isChecked());
        EXPECT_EQ(f->txtBitPixel->text(), QStringLiteral("1"));
        EXPECT_EQ(f->txtGamma->text(), QStringLiteral("2.2"));
        EXPECT_EQ(f->txtHighlight->text(), QStringLiteral("255"));
        EXPECT_EQ(f->txtThreshold->text(), QStringLiteral("128"));
        EXPECT_EQ(f->spnQuality->value(), 100);
        EXPECT_EQ(f->cboSource->count(), 2);
        EXPECT_EQ(f->cboSource->currentText(), QStringLiteral("cur"));
        // Choosing pixel type 3 also sets the bit depth to 24 and changes which fields can be
        // edited: contrast becomes available, threshold does not.
        f->optPixel[3]->click();
        EXPECT_EQ(f->txtBitPixel->text(), QStringLiteral("24"));
        EXPECT_TRUE(f->txtContrast->isEnabled());
        EXPECT_FALSE(f->txtThreshold->isEnabled());
        f->optPaper[3]->click();
        // Index 1 counts within the list without "cur", so it picks scanB.
        f->cboSource->setCurrentIndex(1);
        f->chkCompress->setChecked(true);
        f->cmdOK->click();
    });
    form.Disp();
    // Fields left alone are written too, with their defaults. The changed ones are pixel type, bit
    // depth, paper size, compression and source.
    const std::pair<const char *, const char *> want[] = {
        {"UI表示", "0"},       {"解像度", "180"},       {"ピクセルタイプ", "3"},  {"ビットピクセル", "24"},
        {"用紙サイズ", "3"},   {"給紙方法", "0"},       {"取込単位", "0"},        {"IK6 Mode", "0"},
        {"ブライトネス", "0"}, {"コントラスト", "0"},   {"ガンマ", "2.2"},        {"ハイライト", "255"},
        {"しきい値", "128"},   {"シャドウ", "0"},       {"インジケータ", "0"},    {"クオリティー", "100"},
        {"圧縮", "1"},         {"グレースケール", "0"}, {"TWAINソース", "scanB"},
    };
    for (const auto &[key, value] : want)
        EXPECT_EQ(stored(key), QString::fromUtf8(value)) << key;
    EXPECT_EQ(scanner.closed, 1);
}

TEST_F(FrmDlgScanOptTest, StoredValuesShowAndQualityOutsideTheRangeShowsAsFullQuality) {
    scanner.sourcesText = QStringLiteral("cur,scanA,scanB,");
    test::FakeScannerInstalled fake(scanner);
    set("TWAINソース", "scanA");
    set("ピクセルタイプ", "1");
    set("ビットピクセル", "16");
    set("用紙サイズ", "x"); // unreadable: the default stays
    // An out-of-range quality is not moved to the nearest limit: 10 and 120 both show as 100,
    // while 55 is kept.
    for (const char *quality : {"10", "120", "55"}) {
        set("クオリティー", quality);
        FrmDlgScanOpt form;
        form.LoadSettings();
        EXPECT_EQ(form.spnQuality->value(), QByteArray(quality) == "55" ? 55 : 100) << quality;
        // The stored source takes precedence over "cur", which the scanner reports as current.
        EXPECT_EQ(form.cboSource->currentText(), QStringLiteral("scanA"));
        EXPECT_TRUE(form.optPixel[1]->isChecked());
        // Clicking a pixel type sets a bit depth, but loading must leave the stored 16 in place
        // after selecting type 1.
        EXPECT_EQ(form.txtBitPixel->text(), QStringLiteral("16"));
        EXPECT_TRUE(form.optPaper[0]->isChecked());
        EXPECT_TRUE(form.txtGamma->isEnabled());
        EXPECT_FALSE(form.txtContrast->isEnabled());
    }
}

TEST_F(FrmDlgScanOptTest, CancelWritesNothingAndAScannerLayerThatFailsStillLetsTheDialogSave) {
    scanner.opens = false;
    test::FakeScannerInstalled fake(scanner);
    {
        FrmDlgScanOpt form;
        test::whenShown<FrmDlgScanOpt>([](FrmDlgScanOpt *f) { f->cmdCancel->click(); });
        form.Disp();
        // Empty means that the key was not written at all, not even with the default of 180.
        EXPECT_TRUE(stored("解像度").isEmpty());
    }
    FrmDlgScanOpt form;
    test::whenShown<FrmDlgScanOpt>([](FrmDlgScanOpt *f) {
        EXPECT_EQ(f->cboSource->count(), 0);
        {
            // The responder lives just around this click, which ties the message to the button
            // that asks for the sources.
            MsgBoxResponder answers;
            answers.answer(vbOK, QStringLiteral("スキャナが見つかりません。"));
            f->cmdGet->click();
            EXPECT_TRUE(answers.allAnswered());
        }
        f->txtDPI->setText(QStringLiteral("400"));
        f->cmdOK->click();
    });
    form.Disp();
    EXPECT_EQ(stored("解像度"), QStringLiteral("400"));
    // With no source in the list the setting reads back empty, and the other fields are still
    // saved.
    EXPECT_EQ(stored("TWAINソース"), QString());
}

TEST_F(FrmDlgScanOptTest, EveryShownOptionHasRoomForItsCaptionAndNoGroupOverlapsAnother) {
    scanner.sourcesText = QStringLiteral("cur,scanA,");
    test::FakeScannerInstalled fake(scanner);
    FrmDlgScanOpt form;
    test::whenShown<FrmDlgScanOpt>([](FrmDlgScanOpt *f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("設定"));
        for (QWidget *w : f->findChildren<QWidget *>()) {
            // Hidden widgets are skipped. QAbstractButton covers push buttons, check boxes and
            // radio buttons alike.
            if (!w->isVisibleTo(f) || !(qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)))
                continue;
            EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
            EXPECT_GE(w->height(), w->sizeHint().height()) << w->objectName().toStdString();
        }
        QList<QRect> boxes;
        for (QGroupBox *box : f->findChildren<QGroupBox *>())
            if (box->isVisibleTo(f))
                boxes << box->geometry();
        // Starting j at i + 1 compares each pair once and no box with itself. Boxes that merely
        // touch do not intersect.
        for (int i = 0; i < boxes.size(); ++i)
            for (int j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " " << j;
        f->cmdCancel->click();
    });
    form.Disp();
}

} // namespace
} // namespace doza
