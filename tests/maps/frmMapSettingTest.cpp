#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "controls/FormHelpers.h"
#include "maps/MapDisplaySettings.h"
#include "maps/MapJs.h"
#include "maps/ui/frmMapSetting.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"
#include "support/WhenShown.h"

namespace doza {
namespace {

class frmMapSettingTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(QStringLiteral("data"));
        workFile().glFileNo = 1;
        QDir().mkpath(path(QStringLiteral("data/0001")));
    }
    void TearDown() override {
        frmMapSetting::SetColorPicker({});
        TestEnv::TearDown();
    }
    QByteArray settingsBytes() {
        QFile f(MapSettingFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(frmMapSettingTest, OpensOnTheDefaultsAndOkWritesEveryKey) {
    frmMapSetting form;
    form.LoadControls();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Map設定"));
    EXPECT_EQ(form.cmbLabelName->currentText(), QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(form.imnLabelSize->value(), 12);
    EXPECT_TRUE(form.sscLabelL->isChecked());
    EXPECT_FALSE(form.sscTL->isChecked());
    EXPECT_EQ(frmMapSetting::BoxColor(form.picLabelColor), 0x8000FF);
    EXPECT_EQ(frmMapSetting::BoxColor(form.picTLColor), 0x8000);
    EXPECT_EQ(form.ImNum[0]->value(), 0.5);
    EXPECT_EQ(form.ImNum[1]->value(), 30);
    for (int i : {1, 6, 10, 13})
        EXPECT_TRUE(form.Option1[i]->isChecked()) << i;
    EXPECT_TRUE(form.SSCheck1[0]->isChecked());
    EXPECT_FALSE(form.SSCheck1[3]->isChecked());

    form.Option1[8]->click();
    EXPECT_FALSE(form.Option1[6]->isChecked());
    EXPECT_TRUE(form.Option1[8]->isChecked());
    form.imnTSize->setValue(16);
    form.SSCheck1[7]->setChecked(false);
    form.ImNum[1]->setValue(45);
    test::whenShown<frmMapSetting>([](frmMapSetting *f) { f->CsCmdOK->click(); });
    form.Disp({QStringLiteral("FrmMapDisp")});
    EXPECT_FALSE(form.blnCancel());
    const auto get = [](const char *section, const char *key) {
        return GetPrivateProfileString(QString::fromUtf8(section), QString::fromUtf8(key), QStringLiteral("<none>"),
                                       256, MapSettingFile());
    };
    EXPECT_EQ(get("ToriJireiSetting", "TORI_VISIBLE_KAKAKU"), QStringLiteral("8"));
    EXPECT_EQ(get("ToriJireiSetting", "TORI_VISIBLE_BAISHU"), QStringLiteral("0"));
    EXPECT_EQ(get("ToriJireiSetting", "TORI_COUNT"), QStringLiteral("45"));
    EXPECT_EQ(get("LineSetting", "FontSize"), QStringLiteral("16"));
    EXPECT_EQ(get("LineSetting", "LineColor"), QString::number(0x8000));
    EXPECT_EQ(get("LabelSetting", "FontUnderline"), QStringLiteral("0"));
    EXPECT_EQ(MapPageSize(), 45);
    // The key order of the file follows the dialog's writing order within each section.
    const QByteArray bytes = settingsBytes();
    EXPECT_LT(bytes.indexOf("FontName"), bytes.indexOf("FontColor"));
    EXPECT_LT(bytes.indexOf("TORI_KYOURI"), bytes.indexOf("TORI_VISIBLE_NO"));
}

TEST_F(frmMapSettingTest, StoredValuesOutsideTheRangesAndCancelAfterReset) {
    const QString file = MapSettingFile();
    WritePrivateProfileString(QStringLiteral("LabelSetting"), QStringLiteral("FontSize"), QStringLiteral("24"), file);
    WritePrivateProfileString(QStringLiteral("LabelSetting"), QStringLiteral("FontName"), QStringLiteral("Arial"), file);
    WritePrivateProfileString(QStringLiteral("ToriJireiSetting"), QStringLiteral("TORI_COUNT"), QStringLiteral("0"), file);
    WritePrivateProfileString(QStringLiteral("TaisyouchiSetting"), QStringLiteral("TAISYOU_VISIBLE_KAKAKU"),
                              QStringLiteral("7"), file);
    WritePrivateProfileString(QStringLiteral("ToriJireiSetting"), QStringLiteral("TORI_VISIBLE_RUIKEI"),
                              QStringLiteral("1"), file);
    const QByteArray before = settingsBytes();

    frmMapSetting form;
    form.LoadControls();
    EXPECT_EQ(form.imnLabelSize->value(), 12);
    EXPECT_EQ(form.cmbLabelName->currentIndex(), -1);
    EXPECT_EQ(form.ImNum[1]->value(), 30);
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(form.Option1[i]->isChecked()) << i;

    MsgBoxResponder boxes;
    boxes.answer(vbCancel, QStringLiteral("標準に戻します。よろしいですか？"));
    form.SSCla->click();
    EXPECT_TRUE(form.SSCheck1[4]->isChecked()); // unchanged after Cancel
    boxes.answer(vbOK, QStringLiteral("標準に戻します。"));
    form.SSCla->click();
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_FALSE(form.SSCheck1[4]->isChecked());
    EXPECT_TRUE(form.sscTL->isChecked());
    EXPECT_EQ(frmMapSetting::BoxColor(form.picTColor), 0xFF0000);
    EXPECT_EQ(form.cmbLabelName->currentText(), QStringLiteral("ＭＳ ゴシック"));

    test::whenShown<frmMapSetting>([](frmMapSetting *f) { f->CsCmdCancel->click(); });
    form.Disp();
    EXPECT_TRUE(form.blnCancel());
    EXPECT_EQ(settingsBytes(), before);

    // Saving now leaves the out-of-range target price as it was.
    ASSERT_TRUE(form.SaveControls());
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("TaisyouchiSetting"), QStringLiteral("TAISYOU_VISIBLE_KAKAKU"),
                                      QString(), 256, file),
              QStringLiteral("7"));
}

TEST_F(frmMapSettingTest, ColourBoxesTakeThePickedColourAndKeepTheirsOnCancel) {
    std::optional<long> answer = 0x123456;
    QWidget *owner = nullptr;
    frmMapSetting::SetColorPicker([&](QWidget *o) {
        owner = o;
        return answer;
    });
    frmMapSetting form;
    form.LoadControls();
    form.picTLColor->click();
    EXPECT_EQ(frmMapSetting::BoxColor(form.picTLColor), 0x123456);
    EXPECT_EQ(owner, form.picLabelColor);
    answer.reset();
    form.picTLColor->click();
    EXPECT_EQ(frmMapSetting::BoxColor(form.picTLColor), 0x123456);
    ASSERT_TRUE(form.SaveControls());
    MapTextStyle line;
    GetLineProperty(line);
    EXPECT_EQ(line.lineColor, 0x123456);
    EXPECT_EQ(Map_ColorToHtml(line.lineColor), QStringLiteral("#563412"));
}

TEST_F(frmMapSettingTest, CloseBoxWritesNothingAndIsNoCancel) {
    RegisterfrmMapSetting();
    ASSERT_TRUE(HasFormFactory(QStringLiteral("frmMapSetting")));
    test::whenShown<frmMapSetting>([](frmMapSetting *f) {
        f->ImNum[1]->setValue(99);
        f->close();
    });
    frmMapSetting form;
    form.Disp();
    EXPECT_FALSE(form.blnCancel());
    EXPECT_FALSE(QFile::exists(MapSettingFile()));
}

TEST_F(frmMapSettingTest, RangeMinutesAreShownAndSavedAsStored) {
    const QString file = MapSettingFile();
    const struct {
        const char *stored, *shown, *saved;
    } cases[] = {{"0.25", "0.25", "0.25"}, {"1.125", "1.125", "1.125"}, {"2", "2", "2"}, {"", "0.5", "0.5"}};
    for (const auto &c : cases) {
        WritePrivateProfileString(QStringLiteral("ToriJireiSetting"), QStringLiteral("TORI_KYOURI"),
                                  QString::fromUtf8(c.stored), file);
        frmMapSetting form;
        form.LoadControls();
        EXPECT_EQ(form.ImNum[0]->text(), QString::fromUtf8(c.shown)) << c.stored;
        test::whenShown<frmMapSetting>([](frmMapSetting *f) { f->CsCmdOK->click(); });
        form.Disp();
        EXPECT_EQ(GetPrivateProfileString(QStringLiteral("ToriJireiSetting"), QStringLiteral("TORI_KYOURI"), QString(),
                                          256, file),
                  QString::fromUtf8(c.saved))
            << c.stored;
    }
    // A typed value keeps its decimals too.
    frmMapSetting form;
    form.LoadControls();
    auto *edit = form.ImNum[0]->findChild<QLineEdit *>();
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("0.75"));
    form.ImNum[0]->interpretText();
    ASSERT_TRUE(form.SaveControls());
    EXPECT_EQ(MapCaseRangeMinutes(), 0.75);
}

} // namespace
} // namespace doza
