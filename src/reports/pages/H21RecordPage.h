#pragma once
// The standard-lot record page (標準宅地調書) of the 2009 form set: the register record of one lot on the form of
// the print style ("H21標準様式", "H21宮崎県様式", "H21rur様式", "H21横浜市様式"). The record-page dispatcher of
// the print runs calls it as "H21_LotRecordPage".
#include <QString>
#include <optional>

#include "reports/appraisal/PageDrawers.h"

namespace doza {

// The form file of "Zav_U8" for a print style.
QString H21_RecordFormFile(int printStyle);

// Draws the record page of the call's lot. The call's pageNoSource, pageNoOption, pageNo, locationFlag and
// roadContinuity say what the calling dialog asked for; without the register file nothing is output.
void H21_LotRecord(const PageDrawCall &call);

// A box of the page (1/100 mm) whose inscribed ellipse circles a printed choice.
struct H21MarkBox {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const H21MarkBox &) const = default;
};
// The circles of the "H21rur様式" form: the pavement (stored value, trailing blanks cut, made full-width) and
// the road kind (trailing blanks cut); none for a value the form does not print.
std::optional<H21MarkBox> H21_PavementMark(const QString &pavement);
std::optional<H21MarkBox> H21_RoadKindMark(const QString &roadKind);

// A straight-line distance with the road distance in brackets ("850m(900m)", "至近(1.2㎞)"), half-width.
QString H21_DistancePairText(double straight, double road);

// The use-category layout of the "H21宮崎県様式" form by 用途区分 (trailing blanks cut): 0 none, 1 to 3 the
// residential layouts A to C, 4 commercial, 5 industrial.
int H21_UseLayoutOf(const QString &useCategory);

// The number (1 to 11) of the standard-use field of the "H21rur様式" form, 0 for a use it does not print.
int H21_StandardUseNumber(const QString &standardUse);

// The remark sentence of the "H21rur様式" form for the district of the special remark; empty for a district
// without a size.
QString H21_RurDistrictSentence(const QString &district);

// Installs "H21_LotRecordPage" where no drawer of that name is installed yet.
void InstallH21RecordPage();

} // namespace doza
