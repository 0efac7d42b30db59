#pragma once
// The standard wording of the report-condition items (依頼目的, 評価条件, …) per report style.
#include <QString>

namespace doza {

// The default of (report style, item) when the style has one, else `current` unchanged. Style and item are
// compared without leading and trailing blanks. Pass the empty text to get the default itself.
QString GetDefaultReportText(const QString &current, const QString &styleName, const QString &itemName);

} // namespace doza
