/*
 * Checks how the scan settings, which are kept as text, turn into the numbers of a ScanParams, and
 * how they survive the ini file. The conversion tests fill a ScanSettings by hand, pass it to
 * ScanSettings_Params or ScanSettings_Quality and compare the result, with empty and unusable text
 * among the inputs. One test sends a filled struct through ScanSettings_Write and
 * ScanSettings_Read, then looks at the order of the keys in the file itself. The splitting of a
 * source list is checked on plain strings.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "maps/ScanSettings.h"
#include "platform/text/Cp932.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

class ScanSettingsTest : public test::TestEnv {
protected:
    void set(const char *key, const char *value) {
        WriteIni(ScanSettingsSection(), QString::fromUtf8(key), QString(), QString::fromUtf8(value));
    }
};

// The pixel type first sets a type and a depth, then any text in bitPixel takes over the depth.
// "3" alone gives type 2 with 24 bits, while "3" with "8" keeps type 2 but gives 8 bits. Text that
// is no number still replaces the depth, so "0" with "x" gives 0 and not the usual 1. An unknown
// type such as "9" gives -1 and depth 0.
TEST_F(ScanSettingsTest, PixelTypeGivesTheDeviceTypeAndDepthAndBitPixelReplacesIt) {
    struct Case {
        const char *pixelType, *bitPixel;
        int type, depth;
    } cases[] = {
        {"", "", 0, 1},   {"0", "", 0, 1},  {"1", "", 1, 8},  {"2", "", 3, 8},
        {"3", "", 2, 24}, {"9", "", -1, 0}, {"3", "8", 2, 8}, {"0", "x", 0, 0},
    };
    for (const Case &c : cases) {
        ScanSettings s;
        s.pixelType = QString::fromUtf8(c.pixelType);
        s.bitPixel = QString::fromUtf8(c.bitPixel);
        const ScanParams p = ScanSettings_Params(s);
        EXPECT_EQ(p.pixelType, c.type) << c.pixelType;
        EXPECT_EQ(p.bitDepth, c.depth) << c.pixelType << "/" << c.bitPixel;
    }
}

TEST_F(ScanSettingsTest, UiModeFeederAndNumbers) {
    // The saved choice is not the resulting mode: "1" becomes 0 and "2" becomes 1, while "0" and
    // an empty text both give 2. The unknown "3" gives -1.
    const std::pair<const char *, int> ui[] = {{"", 2}, {"0", 2}, {"1", 0}, {"2", 1}, {"3", -1}};
    for (const auto &[text, mode] : ui) {
        ScanSettings s;
        s.uiMode = QString::fromUtf8(text);
        EXPECT_EQ(ScanSettings_Params(s).uiMode, mode) << text;
    }
    ScanSettings s;
    s.feeder = QStringLiteral("2");
    // One dpi text feeds both the horizontal and the vertical resolution.
    s.dpi = QStringLiteral("300");
    s.brightness = QStringLiteral("-10");
    s.threshold = QStringLiteral("128");
    s.ik6Mode = QStringLiteral("1");
    const ScanParams p = ScanSettings_Params(s);
    EXPECT_EQ(p.feeder, 2);
    EXPECT_EQ(p.xResolution, 300);
    EXPECT_EQ(p.yResolution, 300);
    EXPECT_EQ(p.brightness, -10);
    EXPECT_EQ(p.threshold, 128);
    EXPECT_EQ(p.modeSwitch, 1);
    EXPECT_EQ(p.gamma, 0.0); // a gamma never saved is 0
    EXPECT_EQ(p.xScaling, 1.0);
    EXPECT_EQ(p.left, 0.0);
}

TEST_F(ScanSettingsTest, PaperFramesByUnit) {
    // EXPECT_DOUBLE_EQ tolerates only a few units in the last place, so the digits must match
    // those of the conversion: 8.267716 for unit code 0, but the longer 8.26771653543307 for code
    // 5. With code 5 the frame is multiplied by the dpi, so 200 * 8.26771653543307 is about
    // 1653.54.
    struct Case {
        const char *paper, *units;
        int unitCode;
        double right, bottom;
    } cases[] = {
        {"3", "1", 1, 29.7, 42.0},
        {"1", "1", 1, 18.2, 25.7},
        {"", "", 0, 8.267716, 11.692913},
        {"2", "0", 0, 5.8267717, 8.267716},
        {"0", "2", 5, 200 * 8.26771653543307, 200 * 11.69291338582677},
        {"3", "2", 5, 200 * 11.69291338582677, 200 * 16.53543307086614},
    };
    for (const Case &c : cases) {
        ScanSettings s;
        s.paper = QString::fromUtf8(c.paper);
        s.units = QString::fromUtf8(c.units);
        s.dpi = QStringLiteral("200");
        const ScanParams p = ScanSettings_Params(s);
        EXPECT_EQ(p.units, c.unitCode) << c.paper << "/" << c.units;
        EXPECT_DOUBLE_EQ(p.right, c.right) << c.paper << "/" << c.units;
        EXPECT_DOUBLE_EQ(p.bottom, c.bottom) << c.paper << "/" << c.units;
    }
    // "5" is a code that comes out for the saved "2", not a setting that may go in. Like "3" it
    // gives -1 and leaves the frame at 0.
    for (const char *units : {"3", "5"}) {
        ScanSettings s;
        s.units = QString::fromUtf8(units);
        const ScanParams p = ScanSettings_Params(s);
        EXPECT_EQ(p.units, -1) << units;
        EXPECT_EQ(p.right, 0.0) << units;
    }
}

TEST_F(ScanSettingsTest, SourceListText) {
    // The first part is the current source, and the ones after it are the choices.
    const ScanSourceList l = ParseScanSources(QStringLiteral("cur,a,b,"));
    EXPECT_EQ(l.current, QStringLiteral("cur"));
    EXPECT_EQ(l.sources, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // A last part without its "," is no source.
    EXPECT_EQ(ParseScanSources(QStringLiteral("cur,a,b")).sources, QStringList{QStringLiteral("a")});
    EXPECT_TRUE(ParseScanSources(QString()).current.isEmpty());
    // A name of 1100 characters is dropped from the list, not cut short.
    const QString longName(1100, u'x');
    EXPECT_EQ(ParseScanSources(QStringLiteral("c,") + longName + u',').sources.size(), 0);
}

TEST_F(ScanSettingsTest, WrittenInOrderAndReadBack) {
    ScanSettings s;
    s.source = QStringLiteral("test:0");
    s.uiMode = QStringLiteral("1");
    s.dpi = QStringLiteral("200");
    s.pixelType = QString(); // no option chosen
    s.quality = QStringLiteral("80");
    s.compress = QStringLiteral("1");
    s.grey = QStringLiteral("0");
    s.gamma = QStringLiteral("2.2");
    ASSERT_TRUE(ScanSettings_Write(s));
    const ScanSettings r = ScanSettings_Read();
    EXPECT_EQ(r.source, s.source);
    EXPECT_EQ(r.uiMode, s.uiMode);
    EXPECT_EQ(r.dpi, s.dpi);
    // A null and an empty QString compare equal, so this holds whichever of the two the reader
    // returns.
    EXPECT_EQ(r.pixelType, QString());
    EXPECT_EQ(r.gamma, s.gamma);
    EXPECT_EQ(ScanSettings_Quality(r), 80);
    EXPECT_TRUE(ScanSettings_Compress(r));
    EXPECT_FALSE(ScanSettings_Grey(r));
    const QString text = FromCp932(readFile(QStringLiteral("Vovov.ini")));
    const QStringList order = {
        QStringLiteral("UI表示="),         QStringLiteral("解像度="),         QStringLiteral("ピクセルタイプ="),
        QStringLiteral("ビットピクセル="), QStringLiteral("インジケータ="),   QStringLiteral("クオリティー="),
        QStringLiteral("圧縮="),           QStringLiteral("グレースケール="), QStringLiteral("TWAINソース=")};
    // Starting at -1 lets a key at position 0 pass. A key that is absent also gives -1, which is
    // never greater than the last position, so it fails here too.
    qsizetype at = -1;
    for (const QString &key : order) {
        const qsizetype next = text.indexOf(key);
        EXPECT_GT(next, at) << key.toStdString();
        at = next;
    }
}

// A number outside the range gives 0 and is not moved to the nearest limit: "120" becomes 0, not
// 100.
TEST_F(ScanSettingsTest, QualityOnlyWithinRange) {
    const std::pair<const char *, int> cases[] = {{"15", 15}, {"100", 100}, {"10", 0}, {"120", 0}, {"", 0}, {"x", 0}};
    for (const auto &[text, quality] : cases) {
        ScanSettings s;
        s.quality = QString::fromUtf8(text);
        EXPECT_EQ(ScanSettings_Quality(s), quality) << text;
    }
}

} // namespace
} // namespace doza
