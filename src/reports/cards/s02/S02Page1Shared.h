#pragma once
// Pages 1 and 2 of the indirect-method case card and what their drawers share with pages 3 and 4: the page
// open, the ringed 秘, the key at the top right and the texts placed at positions. Every drawer reads the case
// from the card of its call and each step is passed over on failure (a skipped step).
#include <QString>
#include <memory>
#include <span>

namespace doza {

class CardBuffer;
class ReportPage;
struct S02CardOptions;
struct S02PageCall;

inline constexpr const char *kS02Page1Form = "QvCRD_S2_1.crf";
inline constexpr const char *kS02Page1MaruForm = "QvCRD_S2_5.crf";
inline constexpr const char *kS02Page2Form = "QvCRD_S2_2.crf";

void S02_PRN_01_1(const S02PageCall &call); // page 1
void S02_PRN_01_5(const S02PageCall &call); // page 1 with ○ marks
void S02_PRN_01_2(const S02PageCall &call); // page 2

// The ○ objects the ○-mark page hides before it marks the case's words (117, in the form's order).
std::span<const char *const> S02Page1MaruObjects();
void S02_PRN_01_5_Cla(ReportPage &page);

// The page of the call's form (its own form unless the call names one), with the begin-job request; none when it
// cannot be opened.
std::unique_ptr<ReportPage> OpenS02Page(const S02PageCall &call, const char *form, int offsetY);
// "秘" in its circle at the top left, when SSCheck5 asks for it; the default font after in either case.
void DrawS02SecretMark(ReportPage &page, const S02CardOptions &options);
// "【 管理１ － 管理２ 】" right-aligned to x 18800 at that height.
void DrawS02Key(ReportPage &page, const CardBuffer &card, int y);

// Texts at positions (1/100 mm). A left text starts at x in a box 10000 wide unless told; a right-aligned one
// ends at `edge` (a box from x 0).
void S02Left(ReportPage &page, int x, int y, const QString &text, int width = 10000);
void S02Right(ReportPage &page, int edge, int y, const QString &text);
void S02RightBox(ReportPage &page, int x, int y, int width, const QString &text);
// The page font (default face) for a text longer than `limit` Shift-JIS bytes; true when it was set, and the
// caller sets the default font again.
bool S02ShrinkFor(ReportPage &page, const QString &text, int limit, int width, int height);

// The items page 1 and its ○-mark style share; with `maru` the ○ groups replace the preprinted words' texts.
void DrawS02Page1Items(ReportPage &page, const S02PageCall &call, bool maru);

// What the ○ page puts in place of a page-1 text (S02Page1Maru.cpp). Each returns true when it drew the item.
enum class S02MaruItem {
    LandKind,
    BuildEra,
    Structure,
    Circumstance,
    Party,
    OwnHandling,
    Materials,
    Lessor,
    Lessee,
    FrontRoad,
    StationSquare,
    Sidewalk,
    Paving,
    Network,
    Proximity,
    Sunshine,
    Geology,
    Water,
    Gas,
    Sewer,
    HeightDiff,
    Slope,
    Shape,
    Frontage,
    SidePaving1,
    SidePaving2,
    SidePaving3,
    SetBack,
    AreaDivision,
    UseDistrict,
    FireDistrict,
};
void DrawS02MaruItem(ReportPage &page, const CardBuffer &card, S02MaruItem item);

} // namespace doza
