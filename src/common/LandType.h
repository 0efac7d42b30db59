#pragma once
// Land-type (土地の種別) codes of the case cards and the floor-area-ratio candidate shown beside the ratio field.
#include <QString>

namespace doza {

// Name of a land-type code; the code is compared as text ("14" matches, " 14" and "14.0" do not). The empty
// text for a code outside the table.
QString ShubetuName(const QString &code);

// Check of a code against a case kind ("取引宅地", "取引林地", "賃貸", "造成", ...): 0 valid, -1 old code (11 to
// 35), -2 not allowed for this kind, -3 no code.
int Shubetu_Check(const QString &code, const QString &kindName);

// The message of a check result; the empty text for 0 and anything unknown.
QString Shubetu_CheckMessage(int result);

// True for the residential zoning abbreviations (legal multiplier 4/10): "１低専", "２低専", "１中専", "２中専",
// "１住居", "２住居", "準住居", "１住専", "２住専" and "住居", compared as given.
bool IsResidentialZoning(const QString &zoning);

// Standard floor-area ratio in percent: road width × 0.4 (residential zonings) or 0.6 × 100, limited by a
// designated ratio that is not 0. A width above 0 and below 4 counts as 4 and is written back to `width`.
double KijunYousekiRitu(const QString &zoning, double &width, double designatedRatio);

// The candidate text the cards show beside the ratio, e.g. "(候補= 240％)１住居6.0m×0.4×100"; the empty text
// when there is nothing to compute. `width` is written back as by KijunYousekiRitu.
QString YousekiKouhoText(const QString &zoning, double &width, double designatedRatio);

} // namespace doza
