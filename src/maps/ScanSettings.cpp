#include "maps/ScanSettings.h"

#include <cmath>

#include "common/IniFiles.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

struct KeyField {
    const char16_t *key;
    QString ScanSettings::*field;
};

// The stored order of the keys.
const KeyField kKeys[] = {
    {u"UI表示", &ScanSettings::uiMode},
    {u"解像度", &ScanSettings::dpi},
    {u"ピクセルタイプ", &ScanSettings::pixelType},
    {u"ビットピクセル", &ScanSettings::bitPixel},
    {u"用紙サイズ", &ScanSettings::paper},
    {u"給紙方法", &ScanSettings::feeder},
    {u"取込単位", &ScanSettings::units},
    {u"IK6 Mode", &ScanSettings::ik6Mode},
    {u"ブライトネス", &ScanSettings::brightness},
    {u"コントラスト", &ScanSettings::contrast},
    {u"ガンマ", &ScanSettings::gamma},
    {u"ハイライト", &ScanSettings::highlight},
    {u"しきい値", &ScanSettings::threshold},
    {u"シャドウ", &ScanSettings::shadow},
    {u"インジケータ", &ScanSettings::indicator},
    {u"クオリティー", &ScanSettings::quality},
    {u"圧縮", &ScanSettings::compress},
    {u"グレースケール", &ScanSettings::grey},
    {u"TWAINソース", &ScanSettings::source},
};

struct PaperSize {
    double inchW, inchH, cmW, cmH, pxW, pxH;
};
const PaperSize kPapers[] = {
    {8.267716, 11.692913, 21.0, 29.7, 8.26771653543307, 11.69291338582677},    // A4
    {7.1653543, 10.118111, 18.2, 25.7, 7.165354330708661, 10.118110236220472}, // B5
    {5.8267717, 8.267716, 14.8, 21.0, 5.826771653543307, 8.26771653543307},    // A5
    {11.692913, 16.535433, 29.7, 42.0, 11.69291338582677, 16.53543307086614},  // A3
};

// A whole number as the settings give it (halves to the even number); no number reads as 0.
int wholeNumber(const QString &text) {
    const double v = std::nearbyint(Val(text));
    return v > 2147483647.0 || v < -2147483648.0 ? 0 : int(v);
}

// The option index of an option key: the empty text counts as 0.
int optionIndex(const QString &text) {
    return text.trimmed().isEmpty() ? 0 : wholeNumber(text);
}

} // namespace

QString ScanSettingsSection() {
    return QStringLiteral("スキャナ設定");
}

ScanSettings ScanSettings_Read() {
    ScanSettings s;
    for (const KeyField &k : kKeys)
        s.*k.field = ReadIni(ScanSettingsSection(), QString::fromUtf16(k.key));
    return s;
}

bool ScanSettings_Write(const ScanSettings &settings) {
    bool ok = true;
    for (const KeyField &k : kKeys)
        ok = WriteIni(ScanSettingsSection(), QString::fromUtf16(k.key), QString(), settings.*k.field) != 0 && ok;
    return ok;
}

int ScanSettings_Quality(const ScanSettings &settings) {
    if (settings.quality.trimmed().isEmpty())
        return 0;
    const double q = Val(settings.quality);
    return q >= 15 && q <= 100 ? int(std::nearbyint(q)) : 0;
}

bool ScanSettings_Compress(const ScanSettings &settings) {
    return settings.compress == QLatin1String("1");
}

bool ScanSettings_Grey(const ScanSettings &settings) {
    return settings.grey == QLatin1String("1");
}

QString ScanBitPixelFor(int pixelType) {
    switch (pixelType) {
    case 0:
        return QStringLiteral("1");
    case 1:
    case 2:
        return QStringLiteral("8");
    case 3:
        return QStringLiteral("24");
    default:
        return {};
    }
}

bool ScanPaperFrame(int paper, int units, int dpi, int &unitCode, double &right, double &bottom) {
    if (paper < 0 || paper > 3)
        return false;
    const PaperSize &p = kPapers[paper];
    switch (units) {
    case 0:
        unitCode = 0;
        right = p.inchW;
        bottom = p.inchH;
        return true;
    case 1:
        unitCode = 1;
        right = p.cmW;
        bottom = p.cmH;
        return true;
    case 2:
        unitCode = 5;
        right = dpi * p.pxW;
        bottom = dpi * p.pxH;
        return true;
    default:
        return false;
    }
}

ScanParams ScanSettings_Params(const ScanSettings &s) {
    ScanParams p;
    switch (optionIndex(s.uiMode)) {
    case 0:
        p.uiMode = 2;
        break;
    case 1:
        p.uiMode = 0;
        break;
    case 2:
        p.uiMode = 1;
        break;
    default:
        break;
    }
    switch (optionIndex(s.pixelType)) {
    case 0:
        p.pixelType = 0;
        p.bitDepth = 1;
        break;
    case 1:
        p.pixelType = 1;
        p.bitDepth = 8;
        break;
    case 2:
        p.pixelType = 3;
        p.bitDepth = 8;
        break;
    case 3:
        p.pixelType = 2;
        p.bitDepth = 24;
        break;
    default:
        break;
    }
    p.left = p.top = 0;
    p.xResolution = p.yResolution = wholeNumber(s.dpi);
    const int feeder = optionIndex(s.feeder);
    p.feeder = feeder >= 0 && feeder <= 2 ? feeder : -1;
    int unitCode = -1;
    double right = 0, bottom = 0;
    if (ScanPaperFrame(wholeNumber(s.paper), wholeNumber(s.units), p.xResolution, unitCode, right, bottom)) {
        p.units = unitCode;
        p.right = right;
        p.bottom = bottom;
    }
    p.modeSwitch = wholeNumber(s.ik6Mode);
    p.xScaling = p.yScaling = 1.0;
    p.brightness = wholeNumber(s.brightness);
    p.contrast = wholeNumber(s.contrast);
    p.highlight = wholeNumber(s.highlight);
    p.threshold = wholeNumber(s.threshold);
    p.shadow = wholeNumber(s.shadow);
    p.gamma = Val(s.gamma);
    // A stored bits-per-pixel replaces the pixel type's; none keeps it.
    if (!s.bitPixel.trimmed().isEmpty())
        p.bitDepth = wholeNumber(s.bitPixel);
    return p;
}

ScanSourceList ParseScanSources(const QString &text) {
    ScanSourceList list;
    const QStringList parts = text.left(1024).split(u',');
    if (parts.size() < 2 && text.isEmpty())
        return list;
    list.current = parts.first();
    // The last part is followed by no ",".
    for (int i = 1; i + 1 < parts.size(); ++i)
        list.sources << parts.at(i);
    return list;
}

} // namespace doza
