#pragma once
// Pages 3 and 4 of the indirect-method case card: the income price with its correction summary
// ("QvCRD_S2_3.crf") and the map page ("QvCRD_S2_4.crf"). Both read the case from the card of the call and
// the options of the dialog; every item is a step of its own, passed over on failure.
#include <QString>
#include <memory>

namespace doza {

class CardBuffer;
class ReportPage;
struct S02CardOptions;
struct S02PageCall;

inline constexpr const char *kS02Page3Form = "QvCRD_S2_3.crf";
inline constexpr const char *kS02Page4Form = "QvCRD_S2_4.crf";

void S02_PRN_01_3(const S02PageCall &call); // page 3
void S02_PRN_01_4(const S02PageCall &call); // page 4 (maps)

// What the two pages share: the page of the call (base offsets 500 and 800, begin-job request, PDF level 0),
// the ringed "秘" of SSCheck5 with the default font after, and "【 管理１ － 管理２ 】" ending at x 18800, y 100.
std::unique_ptr<ReportPage> OpenS02Page34(const S02PageCall &call, const char *form);
void DrawS02Page34Secret(ReportPage &page, const S02CardOptions &options);
void DrawS02Page34Key(ReportPage &page, const CardBuffer &card);
// Shifts the layer "レイヤ1" by 400 and closes the page.
void CloseS02Page34(std::unique_ptr<ReportPage> &page, const S02PageCall &call);
// A left text from x (a box 10000 wide unless told) and a text right-aligned to end at `edge`.
void S02P34Left(ReportPage &page, int x, int y, const QString &text, int width = 10000);
void S02P34Right(ReportPage &page, int edge, int y, const QString &text);

} // namespace doza
