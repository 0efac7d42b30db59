#pragma once
// The case record sheet 取引事例調書 (PRN_01_4) and its twin, the old-style card of the 2009 report pages
// (PRN_01_1): one transaction case as texts drawn at fixed positions over the artwork of their form.

namespace doza {

inline constexpr const char *kT01RecordSheetForm = "QvCrd_T1_4_A4T_H23KO.crf";
inline constexpr const char *kT01RecordSheetA3Form = "QvCrd_T1_4_A3T_H23KO.crf";
inline constexpr const char *kT01OldCardForm = "QvCRD_T1_4.crf";

} // namespace doza
