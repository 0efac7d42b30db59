#pragma once
// The transaction case card of the H30 CO style (PRN_01_3 of T01Drawers.h): its own A4 form, and the form of the
// one sheet it shares with the position map (drawn by the dialog's run onto a page it opens).
namespace doza {

inline constexpr const char *kT01H30CardForm = "QvCrd_T1_3_A4T_H30CO.crf";
inline constexpr const char *kT01H30SheetForm = "QvCrd_T1_3_A3T_H30CO.crf";

} // namespace doza
