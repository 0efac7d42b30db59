#pragma once
// Number texts of the printed reports: zeros left blank, the slash for "no data", and the lot area by the
// work file's area-display setting.
#include <QString>
#include <QVariant>

namespace doza {

// The value by a number format ("#,##0", "0.0", "#.#", "/.0"). A format holding "/" prints 0 as "／  " (the
// first "/" otherwise reads as "0"); a format holding "0" prints 0 as the empty text unless keepZero is
// not 0. A trailing "." is dropped and a leading "." gets a "0" in front.
QString FormatPrintNum(double value, const QString &format, int keepZero = 0);

// The empty text for 0; else the value by "###,###,###.0#" (twoPlaces 1) or "###,###,###.##", a trailing
// "." dropped and a leading "." with a "0" in front.
QString FormatDecimalText(double value, int twoPlaces);

// The lot area by the settings' area display: "###,###,##0.00" (0.00 for 0), or, when the decimals are
// not printed, FormatDecimalText (the empty text for 0).
QString AreaText(double area);
// The same, also putting the text into the caller's value.
QString AreaText(QVariant &area);

// The subject site's scale by its own setting ("対象地の画地条件の規模：", decimals printed by default).
QString AreaText2(double area);
QString AreaText2(QVariant &area);

} // namespace doza
