#pragma once
// The transaction case card of the appraisal report's supplement (PRN_01_6), drawn for the style variant
// "2027rivuvi様式" on the report's own card form.

namespace doza {

inline constexpr const char *kT01SupplementForm = "QvSI_F-8_13.crf";

} // namespace doza
