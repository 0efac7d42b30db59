#pragma once
// The small texts the page drawers print: signed rates, distances, slopes, zoning and park abbreviations,
// transaction wording, municipality print names and the line count of a wrapped text. All but the two code
// lookups depend only on their arguments and on the open work file's settings.
#include "common/EraMaster.h"
#include <QString>
#include <QVariant>
#include <optional>

namespace doza {

// Numbers and rates.

// 0: the empty text, or with zeroFlag 1 the value in the format; a positive value gets "+" in front of
// FormatPrintNum(value, format, 0), a negative one is that text alone.
QString SignedText(double value, int zeroFlag, const QString &format);
// SignedText with "0.0"; the two differ only in the type they take.
QString SignedRateText(const QVariant &value, int zeroFlag);
QString SignedRateText2(double value, int zeroFlag);
// 0 without forceZero: the empty text. The number by "0.0" (oneDecimal 1) or in its plain decimal form; a
// negative value with minusMark 1 as "▲" and its absolute value, a positive one with plusMark 1 after "+".
QString SignedNumText(double value, int minusMark, int plusMark, int oneDecimal, bool forceZero);
// "(a,b)" with a = a2 unless it is 0, else a1, and b likewise, as whole numbers; empty when both are 0.
// The zoning and the city plan are taken for the callers' sake and not read.
QString RatioPairText(const QString &zoning, double a1, double b1, double a2, double b2,
                      const QString &cityPlan = QString());
// The three numbers by "##" joined with "."; a 0 leaves three blanks and no "." beside them.
QString DottedNumText(double a, double b, double c);

// Distances and heights.

// 0: the empty text. Below 50 m without noWord: "近　接" or "至　近" by the setting. Else the metres
// ("prefix1,234 ｍ"), or from 1000 m unless noKm is 1 the kilometres, in which case the caller's distance
// becomes kilometres too.
QString DistanceText(double &distance, int noWord = 0, const QString &prefix = QString(), int noKm = 0,
                     int kmTwoPlaces = 0);
// 0: the empty text; "至近" / "近接" below 50 when the settings ask for it; else "30ｍ" or "1.5㎞".
QString DistanceText2(const QVariant &distance);
// A text stays as it is; 0 is empty; "800 m" below 1000, else "1.2 ㎞".
QString DistanceText_Case(const QVariant &distance);
// "item ( 1.5 ～ 3 m )" and its shortened forms; "等高" stays as it is.
QString SlopeText(const QString &item, double from, double to, int keepZero);
// "高低差 ( 1 ～ 2 m 高い)" and its shortened forms; any other item is printed with its suffix.
QString HeightDiffText(const QString &item, double from, double to, const QString &suffix);

// City planning, zoning and land use.

QString CityPlanAreaAbbrev(const QString &cityPlan);
// "無", "無指定" and "指定無" clear the zoning (the caller's too). Outside 市街化区域 the area abbreviation,
// a blank and the zoning; inside it the zoning alone.
QString CityPlanZoningText(const QString &cityPlan, QString &zoning);
// The coverage and floor-area ratio part printed after the zoning. With a city plan outside the urbanisation
// area an empty zoning (or "無") becomes "専", in the caller's variable too.
QString ZoningAbbrevText(QString &zoning, double coverage1, double floor1, double coverage2, double floor2,
                         const std::optional<QString> &cityPlan = std::nullopt);
// The abbreviation of a natural-park zone, empty for an unknown zone; written back to the caller's variable.
QString NaturalParkAbbrev(QString &zone);
QString FactorKindText(const QString &text);
QString ShapeIrregularText(const QString &shape);
QString UnpavedText(const QString &road);
QString DropMiddleLotText(const QString &text);
QString DropNoneText(const QVariant &value);

// Transaction and general texts.

QString PartyText(const QString &party, const QString &remark);
QString PriceKindText(const QString &kind, const QString &limitedRemark, const QString &otherRemark);
QString NormalOrText(const QString &text, const QString &text2, const QString &text3, const QString &remark);
// Empty for an empty text or for a number 0 (Null counts as empty); else the value followed by the unit.
QString AppendUnitText(const QVariant &value, const QString &unit);
QString ParenText(const QString &value);
QString CornerBracketText(const QString &value);
QString OtherOrText(const QString &value, const QString &alternative);
QString SecondIfSet(const QString &first, const QString &second);

// Code texts.

// CodePrintText: common/EraMaster.h.
// 項目2 of the code's row in the standard-site code master "sicd_3nn.MDB" in front of the text.
QString CodeItem2Text(int enabled, double masterNo, double code, const QString &text);
// A lot's location with its municipality's name in front, from the code master of the work file's prefecture
// (CodeItem2Text with 県コード№): what the pages print under "標準地の所在は、市区町村名＋所在地で印刷する".
QString CityLocationText(int enabled, double cityNo, const QString &location);

// Wrapping.

// True for the characters that may not begin a printed line (closing brackets, stops, prolonged sounds).
bool IsLineStartForbidden(QChar ch);
// Lines the text takes when wrapped at the width in code-page-932 bytes; CR LF starts a new line and a
// character that may not begin a line stays at the end of the previous one. -1 for the empty text.
int WrapTextByBytes(const QString &text, int width);

} // namespace doza
