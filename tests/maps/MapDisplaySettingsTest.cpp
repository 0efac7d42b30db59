/*
 * Reads and writes the map display settings in the ini file of a work folder and checks the
 * defaults, the fallbacks for odd values and the round trip of the whole record. The same keys are
 * read by several functions, so a value put into the file is often checked through more than one
 * of them. What an absent key means depends on whether the file exists at all.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "common/Context.h"
#include "maps/MapDisplaySettings.h"
#include "maps/MapJs.h"
#include "platform/ini/PrivateProfile.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

class MapDisplaySettingsTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszDataPath = path(QStringLiteral("data"));
        // The folder name is the file number padded to four digits: 3 gives 0003.
        workFile().glFileNo = 3;
        // The folder is made but not the ini file, so a test that puts nothing reads from a file
        // that does not exist.
        QDir().mkpath(path(QStringLiteral("data/0003")));
    }
    void put(const QString &section, const QString &key, const QString &value) {
        // A failed assertion ends this helper and marks the test as failed, but the test itself
        // runs on.
        ASSERT_TRUE(WritePrivateProfileString(section, key, value, MapSettingFile()));
    }
    QString get(const QString &section, const QString &key) {
        // The default tells a key that is not there from one that is stored empty.
        return GetPrivateProfileString(section, key, QStringLiteral("<none>"), 256, MapSettingFile());
    }
};

TEST_F(MapDisplaySettingsTest, MissingFileGivesTheDefaults) {
    EXPECT_TRUE(MapSettingFile().endsWith(QStringLiteral("data/0003/QvMapSetting.ini")));
    MapTextStyle label;
    GetLabelProperty(label);
    EXPECT_EQ(label.fontName, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(label.size, 12);
    EXPECT_TRUE(label.bold);
    EXPECT_EQ(label.textColor, 0x8000FF);
    MapTextStyle line;
    GetLineProperty(line);
    // The two styles share the text colour by default but differ in weight: label text is bold,
    // line text is not.
    EXPECT_FALSE(line.bold);
    EXPECT_EQ(line.textColor, 0x8000FF);
    EXPECT_EQ(line.lineColor, 0x8000);
    EXPECT_EQ(MapPageSize(), 30);
    EXPECT_EQ(MapCaseRangeMinutes(), 0.5);

    const MapLabelItems items = ReadMapLabelItems();
    EXPECT_TRUE(items.targetNo && items.caseNo && items.pointNo && items.rentalNo && items.caseBuyer);
    EXPECT_EQ(items.targetPrice, 1);
    EXPECT_EQ(items.casePrice, 6);
    EXPECT_EQ(items.pointPrice, 10);
    EXPECT_EQ(items.rentalPrice, 13);
    EXPECT_FALSE(items.hideRoadPrice);
}

TEST_F(MapDisplaySettingsTest, ExistingFileReadsEmptyKeysAsZeroExceptTheRentalOnes) {
    // Writing a single key creates the file, and from then on absent keys no longer take the
    // defaults: the case price is 0 and not 6. The rental keys are the exception; empty or absent,
    // they still give on and 13.
    put(QStringLiteral("TaisyouchiSetting"), QStringLiteral("TAISYOU_VISIBLE_KAKAKU"), QStringLiteral("3"));
    put(QStringLiteral("ChintaiSetting"), QStringLiteral("CHINTAI_VISIBLE_NO"), QString());
    const MapLabelItems items = ReadMapLabelItems();
    EXPECT_EQ(items.targetPrice, 3);
    EXPECT_FALSE(items.targetNo); // absent in an existing file: off
    EXPECT_FALSE(items.caseNo);
    EXPECT_EQ(items.casePrice, 0);
    EXPECT_TRUE(items.rentalNo);
    EXPECT_EQ(items.rentalPrice, 13);
}

TEST_F(MapDisplaySettingsTest, StylesFallBackWhenNotNumeric) {
    put(QStringLiteral("LabelSetting"), QStringLiteral("FontBold"), QStringLiteral("x"));
    put(QStringLiteral("LabelSetting"), QStringLiteral("FontColor"), QStringLiteral("red"));
    // A good value beside bad ones in the same section is still used; each key falls back by
    // itself.
    put(QStringLiteral("LabelSetting"), QStringLiteral("FontSize"), QStringLiteral("16"));
    put(QStringLiteral("LineSetting"), QStringLiteral("LineColor"), QStringLiteral("255"));
    // A count of 0 is a number but no usable page size, so both readers give 30.
    put(QStringLiteral("ToriJireiSetting"), QStringLiteral("TORI_COUNT"), QStringLiteral("0"));
    MapTextStyle label;
    GetLabelProperty(label);
    EXPECT_TRUE(label.bold);
    EXPECT_EQ(label.textColor, 0x8000FF);
    EXPECT_EQ(label.size, 16);
    MapTextStyle line;
    GetLineProperty(line);
    EXPECT_EQ(line.lineColor, 255);
    EXPECT_EQ(MapPageSize(), 30);
    EXPECT_EQ(LoadMapSettingRecord().caseCount, 30);
}

// Hand-edited numbers beyond what an int holds come into range instead of wrapping.
TEST_F(MapDisplaySettingsTest, HugeNumbersAreBroughtIntoRange) {
    const struct {
        const char *text;
        // A page size too large is cut to 99999, while a negative one goes back to 30. A price
        // choice out of range becomes 0 and is not cut to the nearest choice.
        int pageSize, casePrice;
        // Colours are cut at both ends, to 0 and to 0xFFFFFF.
        long color;
    } cases[] = {
        {"1E+10", 99999, 0, 0xFFFFFF},
        {"-1E+10", 30, 0, 0},
        {"1E+300", 99999, 0, 0xFFFFFF},
        {"7", 7, 7, 7},
    };
    // The file stays from one case to the next; each case overwrites the same four keys.
    for (const auto &c : cases) {
        const QString v = QString::fromUtf8(c.text);
        put(QStringLiteral("ToriJireiSetting"), QStringLiteral("TORI_COUNT"), v);
        put(QStringLiteral("ToriJireiSetting"), QStringLiteral("TORI_VISIBLE_KAKAKU"), v);
        put(QStringLiteral("LabelSetting"), QStringLiteral("FontColor"), v);
        put(QStringLiteral("LineSetting"), QStringLiteral("LineColor"), v);
        EXPECT_EQ(MapPageSize(), c.pageSize) << c.text;
        EXPECT_EQ(ReadMapLabelItems().casePrice, c.casePrice) << c.text;
        MapTextStyle label, line;
        GetLabelProperty(label);
        GetLineProperty(line);
        EXPECT_EQ(label.textColor, c.color) << c.text;
        EXPECT_EQ(line.lineColor, c.color) << c.text;
    }
}

TEST_F(MapDisplaySettingsTest, RecordRoundTripsAndAnOutOfRangePriceIsLeftAsStored) {
    // This choice lies outside the range for the target price, so the record shows it as 0.
    put(QStringLiteral("TaisyouchiSetting"), QStringLiteral("TAISYOU_VISIBLE_KAKAKU"), QStringLiteral("7"));
    MapSettingRecord r = LoadMapSettingRecord();
    EXPECT_EQ(r.targetPrice, 0);
    r.labelFont = QStringLiteral("ＭＳ 明朝");
    r.labelSize = 14;
    r.labelBold = false;
    r.caseRange = 1.5;
    r.caseCount = 50;
    r.casePrice = 8;
    r.hideRoadPrice = true;
    r.caseType = false;
    ASSERT_TRUE(SaveMapSettingRecord(r));
    // The record still holds the 0 from loading, and saving it must not replace the stored 7.
    EXPECT_EQ(get(QStringLiteral("TaisyouchiSetting"), QStringLiteral("TAISYOU_VISIBLE_KAKAKU")), QStringLiteral("7"));
    EXPECT_EQ(get(QStringLiteral("LabelSetting"), QStringLiteral("FontBold")), QStringLiteral("0"));
    // Colours are stored as decimal text, so 0x8000FF is written as 8388863.
    EXPECT_EQ(get(QStringLiteral("LabelSetting"), QStringLiteral("FontColor")), QString::number(0x8000FF));
    EXPECT_EQ(get(QStringLiteral("ToriJireiSetting"), QStringLiteral("TORI_KYOURI")), QStringLiteral("1.5"));
    // The test never set this field; saving writes the untouched values of the record as well.
    EXPECT_EQ(get(QStringLiteral("TaisyouchiSetting"), QStringLiteral("TAISYOU_VISIBLE_ROSEN")), QStringLiteral("1"));

    const MapSettingRecord back = LoadMapSettingRecord();
    EXPECT_EQ(back.labelFont, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(back.labelSize, 14);
    EXPECT_FALSE(back.labelBold);
    EXPECT_EQ(back.caseCount, 50);
    EXPECT_EQ(back.casePrice, 8);
    EXPECT_TRUE(back.hideRoadPrice);
    EXPECT_FALSE(back.caseType);
    EXPECT_EQ(MapPageSize(), 50);
    const MapLabelItems items = ReadMapLabelItems();
    EXPECT_EQ(items.casePrice, 8);
    EXPECT_TRUE(items.hideRoadPrice);
    EXPECT_FALSE(items.caseType);
    // The key was absent before the save and would have read as off in an existing file. It is on
    // because the save wrote the record's value.
    EXPECT_TRUE(items.caseNo);
}

} // namespace
} // namespace doza
