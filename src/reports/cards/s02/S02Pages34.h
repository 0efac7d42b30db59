#pragma once
// Pages 3 and 4 of the indirect-method case card: the income price with its correction summary
// ("QvCRD_S2_3.crf") and the map page ("QvCRD_S2_4.crf"). Both read the case from the card of the call and
// the options of the dialog; every item is a step of its own, passed over on failure.
#include <QString>
#include <memory>

namespace doza {

class ReportPage;
struct S02PageCall;

inline constexpr const char *kS02Page3Form = "QvCRD_S2_3.crf";
inline constexpr const char *kS02Page4Form = "QvCRD_S2_4.crf";

void S02_PRN_01_3(const S02PageCall &call); // page 3
void S02_PRN_01_4(const S02PageCall &call); // page 4 (maps)

// The two pages open with OpenS02Page at offset 800 and draw the ringed "秘" and the key (at y 100) of
// S02Page1Shared.h. Shifts the layer "レイヤ1" by 400 and closes the page.
void CloseS02Page34(std::unique_ptr<ReportPage> &page, const S02PageCall &call);

} // namespace doza
