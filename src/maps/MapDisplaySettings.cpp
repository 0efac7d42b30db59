/*
 * Reads and writes the map's display settings as text keys of one ini file in the work folder.
 * Readers go through readKey, which works out the path again on each call, so this code keeps no
 * copy and follows a change of work folder. Small helpers turn the text into numbers, colours,
 * flags and price choices, and they differ in how they answer empty or odd text. The map's readers
 * and the dialog's record share the style readers but not the label items: an empty key there
 * mostly counts as 0 in ReadMapLabelItems and as the default in LoadMapSettingRecord.
 */
#include "maps/MapDisplaySettings.h"

#include "common/Context.h"
#include "common/Paths.h"
#include "maps/MapJs.h"
#include "platform/ini/PrivateProfile.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

// Section names as they stand in the file. Reading and saving share them, so changing one makes
// settings already stored under the old name read as missing.
const QString kLabel = QStringLiteral("LabelSetting");
const QString kLine = QStringLiteral("LineSetting");
const QString kTarget = QStringLiteral("TaisyouchiSetting");
const QString kCase = QStringLiteral("ToriJireiSetting");
const QString kPoint = QStringLiteral("KoukichiSetting");
const QString kRental = QStringLiteral("ChintaiSetting");
const QString kDefaultFont = QStringLiteral("ＭＳ ゴシック");

// A missing key comes back as empty text, and trimming makes a value of blanks only look the same,
// so callers need just one isEmpty test for "not set".
QString readKey(const QString &section, const QString &key) {
    return GetPrivateProfileString(section, key, QString(), 256, MapSettingFile()).trimmed();
}

// A missing or empty key takes the default; a present one reads as a number.
double numberOr(const QString &section, const QString &key, double fallback) {
    const QString text = readKey(section, key);
    return text.isEmpty() ? fallback : Nz_Num(text);
}

// Colours and the bold flags take their default whenever the text is not a number.
double numericOr(const QString &section, const QString &key, double fallback) {
    const QString text = readKey(section, key);
    const auto v = CDblText(text);
    return v ? *v : fallback;
}

// A hand-edited number may lie far outside what an int holds; it is brought into range before the cast.
long clamped(double v, long low, long high) {
    // The comparison is negated because every comparison with NaN is false: a plain v < low would
    // let NaN through to the cast.
    if (!(v >= low)) // also NaN
        return low;
    // With the colour range 0 to 0xFFFFFF, -5 gives 0, 300 stays 300 and 99999999 gives 16777215.
    return v > high ? high : long(v);
}

// The largest value of three 8-bit colour parts; Map_ColorToHtml also uses just these 24 bits.
constexpr long kMaxColor = 0xFFFFFF;

// The price choices are small numbers; one outside them reads as "none".
int choiceIndex(double v) {
    // The range is tested before the cast, and the cast drops a fraction: 6.9 gives 6, while 16
    // and -1 give 0. The limit covers the price choices of all layers together, not the group of
    // one layer.
    return v >= 0 && v <= 15 ? int(v) : 0;
}

// Fills everything but lineColor, which the two callers set themselves. The bold default differs
// between labels and lines, so it comes in as an argument.
void readStyle(const QString &section, bool boldDefault, MapTextStyle &style) {
    const QString font = readKey(section, QStringLiteral("FontName"));
    style.fontName = font.isEmpty() ? kDefaultFont : font;
    style.size = numberOr(section, QStringLiteral("FontSize"), 12);
    // Any number other than 0 means bold, so a stored -1 and a stored 1 read alike.
    // SaveMapSettingRecord writes -1.
    style.bold = numericOr(section, QStringLiteral("FontBold"), boldDefault ? -1 : 0) != 0;
    style.italic = numberOr(section, QStringLiteral("FontItalic"), 0) != 0;
    style.strike = numberOr(section, QStringLiteral("FontStrikethrough"), 0) != 0;
    style.underline = numberOr(section, QStringLiteral("FontUnderline"), 0) != 0;
    style.textColor = clamped(numericOr(section, QStringLiteral("FontColor"), 0x8000FF), 0, kMaxColor);
}

// Stricter than choiceIndex: the value must be a whole number within the layer's own group,
// otherwise the result is 0, no option chosen. With low 6 and high 9, a stored 7 gives 7, while
// 7.5 and 10 give 0; an empty key gives the fallback.
int priceIndex(const QString &section, const QString &key, int fallback, int low, int high) {
    const QString text = readKey(section, key);
    if (text.isEmpty())
        return fallback;
    const double v = Nz_Num(text);
    // The range tests come first, so int(v) is evaluated only for a value an int can hold.
    return v >= low && v <= high && v == int(v) ? int(v) : 0;
}

bool flagOr(const QString &section, const QString &key, bool fallback) {
    return numberOr(section, key, fallback ? 1 : 0) != 0;
}

} // namespace

QString MapSettingFile() {
    return AddBackslash(WorkFolderPath()) + QStringLiteral("QvMapSetting.ini");
}

void GetLabelProperty(MapTextStyle &style) {
    readStyle(kLabel, true, style);
    // Labels have no line colour key; the field is set so that the caller's struct holds no
    // leftover value.
    style.lineColor = 0;
}

void GetLineProperty(MapTextStyle &style) {
    readStyle(kLine, false, style);
    style.lineColor = clamped(numericOr(kLine, QStringLiteral("LineColor"), 0x8000), 0, kMaxColor);
}

int MapPageSize() {
    const double n = Nz_Num(readKey(kCase, QStringLiteral("TORI_COUNT")));
    // The test against 1 comes before the cap, so 0.5 gives 30 and not 1. Above that the fraction
    // is dropped and the cap applies: 20.7 gives 20 and 150000 gives 99999.
    return n < 1 ? 30 : int(clamped(n, 1, 99999));
}

double MapCaseRangeMinutes() {
    const double v = Nz_Num(readKey(kCase, QStringLiteral("TORI_KYOURI")));
    // Only an exact 0 is replaced. LoadMapSettingRecord takes its range from here, so the dialog
    // shows the same figure.
    return v == 0 ? 0.5 : v;
}

MapLabelItems ReadMapLabelItems() {
    MapLabelItems items;
    // Without this early return a missing file would read as empty keys, and the items read
    // through num would come out as 0 instead of the struct's defaults.
    if (!FileExists(MapSettingFile()))
        return items;
    // Has no fallback on purpose of the rule for existing files: an empty key is read as a number
    // like any other text. The two rental keys below use flagOr and numberOr instead.
    const auto num = [](const QString &section, const QString &key) { return Nz_Num(readKey(section, key)); };
    items.targetNo = num(kTarget, QStringLiteral("TAISYOU_VISIBLE_NO")) != 0;
    items.targetPrice = choiceIndex(num(kTarget, QStringLiteral("TAISYOU_VISIBLE_KAKAKU")));
    items.hideRoadPrice = num(kTarget, QStringLiteral("TAISYOU_VISIBLE_ROSEN")) != 0;
    items.caseNo = num(kCase, QStringLiteral("TORI_VISIBLE_NO")) != 0;
    items.caseType = num(kCase, QStringLiteral("TORI_VISIBLE_RUIKEI")) != 0;
    items.caseScale = num(kCase, QStringLiteral("TORI_VISIBLE_KIBO")) != 0;
    items.caseDate = num(kCase, QStringLiteral("TORI_VISIBLE_JITEN")) != 0;
    items.caseBuyer = num(kCase, QStringLiteral("TORI_VISIBLE_BAISHU")) != 0;
    items.casePrice = choiceIndex(num(kCase, QStringLiteral("TORI_VISIBLE_KAKAKU")));
    items.pointNo = num(kPoint, QStringLiteral("KOUKI_VISIBLE_NO")) != 0;
    items.pointPrice = choiceIndex(num(kPoint, QStringLiteral("KOUKI_VISIBLE_KAKAKU")));
    items.rentalNo = flagOr(kRental, QStringLiteral("CHINTAI_VISIBLE_NO"), true);
    items.rentalPrice = choiceIndex(numberOr(kRental, QStringLiteral("CHINTAI_VISIBLE_KAKAKU"), 13));
    return items;
}

MapSettingRecord LoadMapSettingRecord() {
    MapSettingRecord r;
    // The styles come from the same readers the map uses, so both share one set of defaults.
    // Italic, strikethrough and underline are read too but have no place in the record.
    MapTextStyle label;
    GetLabelProperty(label);
    r.labelFont = label.fontName;
    r.labelSize = label.size;
    r.labelBold = label.bold;
    r.labelColor = label.textColor;
    MapTextStyle line;
    GetLineProperty(line);
    r.lineFont = line.fontName;
    r.lineSize = line.size;
    r.lineBold = line.bold;
    r.lineTextColor = line.textColor;
    r.lineColor = line.lineColor;
    r.caseRange = MapCaseRangeMinutes();
    const double count = Nz_Num(readKey(kCase, QStringLiteral("TORI_COUNT")));
    // The count stays a double as stored, without the whole-number cast and the 99999 cap of
    // MapPageSize.
    r.caseCount = count == 0 ? 30 : count;
    r.targetNo = flagOr(kTarget, QStringLiteral("TAISYOU_VISIBLE_NO"), true);
    // The last two arguments are the layer's own group of choices: 1 to 5 here, then 6 to 9, 10 to
    // 12 and 13 to 15. The groups do not overlap, so an index of another layer reads as 0.
    r.targetPrice = priceIndex(kTarget, QStringLiteral("TAISYOU_VISIBLE_KAKAKU"), 1, 1, 5);
    r.hideRoadPrice = flagOr(kTarget, QStringLiteral("TAISYOU_VISIBLE_ROSEN"), false);
    r.caseNo = flagOr(kCase, QStringLiteral("TORI_VISIBLE_NO"), true);
    r.casePrice = priceIndex(kCase, QStringLiteral("TORI_VISIBLE_KAKAKU"), 6, 6, 9);
    r.caseType = flagOr(kCase, QStringLiteral("TORI_VISIBLE_RUIKEI"), true);
    r.caseScale = flagOr(kCase, QStringLiteral("TORI_VISIBLE_KIBO"), true);
    r.caseDate = flagOr(kCase, QStringLiteral("TORI_VISIBLE_JITEN"), true);
    r.caseBuyer = flagOr(kCase, QStringLiteral("TORI_VISIBLE_BAISHU"), true);
    r.pointNo = flagOr(kPoint, QStringLiteral("KOUKI_VISIBLE_NO"), true);
    r.pointPrice = priceIndex(kPoint, QStringLiteral("KOUKI_VISIBLE_KAKAKU"), 10, 10, 12);
    r.rentalNo = flagOr(kRental, QStringLiteral("CHINTAI_VISIBLE_NO"), true);
    r.rentalPrice = priceIndex(kRental, QStringLiteral("CHINTAI_VISIBLE_KAKAKU"), 13, 13, 15);
    return r;
}

bool SaveMapSettingRecord(const MapSettingRecord &r) {
    const QString file = MapSettingFile();
    bool ok = true;
    const auto put = [&](const QString &section, const QString &key, const QString &value) {
        // The write stands left of && so that it runs even after an earlier one failed; the other
        // way round, the first failure would skip all later keys. One failure is enough to make
        // the result false.
        ok = WritePrivateProfileString(section, key, value, file) && ok;
    };
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    const auto bold = [](bool on) { return on ? QStringLiteral("-1") : QStringLiteral("0"); };
    const QString zero = QStringLiteral("0");
    const auto style = [&](const QString &section, const QString &font, double size, bool b, long color) {
        put(section, QStringLiteral("FontName"), font);
        put(section, QStringLiteral("FontSize"), CStr(size));
        put(section, QStringLiteral("FontBold"), bold(b));
        // The record carries none of these three styles, so saving resets them to 0 whatever the
        // file held before.
        put(section, QStringLiteral("FontItalic"), zero);
        put(section, QStringLiteral("FontStrikethrough"), zero);
        put(section, QStringLiteral("FontUnderline"), zero);
        put(section, QStringLiteral("FontColor"), QString::number(color));
    };
    const auto price = [&](const QString &section, const QString &key, int index) {
        // Index 0 stands for no option chosen, so the stored value is left alone instead of being
        // overwritten with 0.
        if (index > 0)
            put(section, key, QString::number(index));
    };
    style(kLabel, r.labelFont, r.labelSize, r.labelBold, r.labelColor);
    style(kLine, r.lineFont, r.lineSize, r.lineBold, r.lineTextColor);
    put(kLine, QStringLiteral("LineColor"), QString::number(r.lineColor));
    put(kCase, QStringLiteral("TORI_KYOURI"), CStr(r.caseRange));
    put(kCase, QStringLiteral("TORI_COUNT"), CStr(r.caseCount));
    put(kTarget, QStringLiteral("TAISYOU_VISIBLE_NO"), flag(r.targetNo));
    price(kTarget, QStringLiteral("TAISYOU_VISIBLE_KAKAKU"), r.targetPrice);
    put(kTarget, QStringLiteral("TAISYOU_VISIBLE_ROSEN"), flag(r.hideRoadPrice));
    put(kCase, QStringLiteral("TORI_VISIBLE_NO"), flag(r.caseNo));
    price(kCase, QStringLiteral("TORI_VISIBLE_KAKAKU"), r.casePrice);
    put(kCase, QStringLiteral("TORI_VISIBLE_RUIKEI"), flag(r.caseType));
    put(kCase, QStringLiteral("TORI_VISIBLE_KIBO"), flag(r.caseScale));
    put(kCase, QStringLiteral("TORI_VISIBLE_JITEN"), flag(r.caseDate));
    put(kCase, QStringLiteral("TORI_VISIBLE_BAISHU"), flag(r.caseBuyer));
    put(kPoint, QStringLiteral("KOUKI_VISIBLE_NO"), flag(r.pointNo));
    price(kPoint, QStringLiteral("KOUKI_VISIBLE_KAKAKU"), r.pointPrice);
    put(kRental, QStringLiteral("CHINTAI_VISIBLE_NO"), flag(r.rentalNo));
    price(kRental, QStringLiteral("CHINTAI_VISIBLE_KAKAKU"), r.rentalPrice);
    return ok;
}

} // namespace doza
