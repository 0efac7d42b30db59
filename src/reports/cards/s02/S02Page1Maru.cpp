/*
 * Draws page 1 on the form whose choice words are preprinted, making the ring object around the
 * card's word visible instead of writing the word. The page is opened, its ring objects are
 * hidden, and the shared page 1 routine then walks the items, coming back to DrawS02MaruItem for
 * those that are ringed. That function finds the item in a table giving the card field and the
 * word-to-object pairs, with a few items handled by hand. Hiding has to come before the items, or
 * it would wipe out rings already shown.
 */
#include "cases/CardBuffer.h"
#include "common/IgnoringErrors.h"
#include "common/PrintFormat.h"
#include "common/StepLog.h"
#include "platform/text/VbText.h"
#include "reports/cards/CardMarkCircles.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/s02/S02CardOptions.h"
#include "reports/cards/s02/S02Page1Shared.h"
#include "reports/cards/s02/S02PageCall.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/ReportForm.h"

namespace doza {

namespace {

using Mark = MarkChoice;

// The older form of this card rings the older land kinds and gathers some kinds into one circle.
constexpr Mark kLandKind[] = {
    {"住宅地（優良）", "土地の種別_優良"},
    {"住宅地（準優良）", "土地の種別_準優良"},
    {"住宅地（標準）", "土地の種別_標準"},
    {"住宅地（混在）", "土地の種別_混在"},
    {"住宅地（その他）", "土地の種別_住宅_その他"},
    {"住宅地（農家）", "土地の種別_住宅_その他"},
    {"商業地（一般高度）", "土地の種別_一般高度"},
    {"商業地（業務高度）", "土地の種別_業務高度"},
    {"商業地（複合高度）", "土地の種別_複合高度"},
    {"商業地（準高度）", "土地の種別_準高度"},
    {"商業地（普通）", "土地の種別_普通"},
    {"商業地（近隣）", "土地の種別_近隣"},
    {"商業地（路線）", "土地の種別_路線"},
    {"工業地（工業）", "土地の種別_工業"},
    {"工業地（大工業）", "土地の種別_工業"},
    {"工業地（中工業）", "土地の種別_工業"},
    {"工業地（小工業）", "土地の種別_工業"},
    {"工業地（流通業務）", "土地の種別_流通業務"},
    {"林地", "土地の種別_その他"},
    {"現況林地", "土地の種別_その他"},
    {"その他", "土地の種別_その他"},
    {"宅地見込地", "土地の種別_その他"},
    {"宅地見込地（森林）", "土地の種別_その他"},
};
// As in the other mark tables, the first text is the word held by the card and the second the name
// of the form object that rings it.
constexpr Mark kBuildEra[] = {{"平成", "建築時期_平成"}, {"昭和", "建築時期_昭和"}};
constexpr Mark kParty[] = {
    {"貸主", "契約当事者_貸主"},
    {"借主", "契約当事者_借主"},
    {"仲介者", "契約当事者_仲介者"},
    {"立会人", "契約当事者_立会人"},
};
// The word 契約書 belongs to an object whose name ends in 契約者. The hide list uses the same spelling,
// so the two places must change together.
constexpr Mark kMaterials[] = {
    {"契約書", "資料の確認_契約者"},
    {"聴取", "資料の確認_聴取"},
    {"決算書", "資料の確認_決算書"},
    {"その他", "資料の確認_その他"},
};
constexpr Mark kLessor[] = {
    {"個人", "貸主_個人"},
    {"法人", "貸主_法人"},
    {"不動産業者", "貸主_不動産業者"},
    {"公共団体等", "貸主_公共団体等"},
};
constexpr Mark kLessee[] = {
    {"個人", "借主_個人"},
    {"法人", "借主_法人"},
    {"不動産業者", "借主_不動産業者"},
    {"公共団体等", "借主_公共団体等"},
};
constexpr Mark kStationSquare[] = {{"駅前広場", "前面道路_駅前広場"}};
constexpr Mark kGas[] = {
    {"都市ガス", "ガス_都市ガス"},
    {"簡易ガス", "ガス_簡易ガス"},
    {"引込可", "ガス_引込可"},
    {"無", "ガス_無"},
};

// The objects a fresh page shows and the drawer hides first. Four ○ objects and the proximity label are left as
// the form delivers them (hidden, respectively shown).
constexpr auto kClaObjects = JoinMarkNames(
    {"土地の種別_優良",
     "土地の種別_準優良",
     "土地の種別_標準",
     "土地の種別_混在",
     "土地の種別_住宅_その他",
     "土地の種別_一般高度",
     "土地の種別_業務高度",
     "土地の種別_複合高度",
     "土地の種別_準高度",
     "土地の種別_普通",
     "土地の種別_近隣",
     "土地の種別_路線",
     "土地の種別_流通業務",
     "土地の種別_その他",
     "建築時期_平成",
     "建築時期_昭和",
     "構造_ＳＲＣ",
     "構造_ＲＣ",
     "構造_Ｓ",
     "構造_Ｗ",
     "構造_Ｂ",
     "事情の有無_無",
     "事情の有無_有",
     "契約当事者_貸主",
     "契約当事者_仲介者",
     "契約当事者_立会人",
     "自己取扱_自己物件",
     "自己取扱_仲介物件",
     "資料の確認_契約者",
     "資料の確認_聴取",
     "資料の確認_決算書",
     "資料の確認_その他",
     "貸主_個人",
     "貸主_法人",
     "貸主_不動産業者",
     "貸主_公共団体等",
     "借主_個人",
     "借主_法人",
     "借主_不動産業者",
     "借主_公共団体等"},
    {"前面道路_接面道路なし", "前面道路_駅前広場"}, circles::kRoad,
    {"系統連続性_階段", "近接区分_近接", "近接区分_駅前広場接面"}, circles::kSunlightGround, circles::kWaterSewerage,
    {"ガス_都市ガス", "ガス_簡易ガス", "ガス_引込可", "ガス_無", "高低差_等高", "高低差_高低差", "高低差_高"},
    circles::kSlopeShape, circles::kFrontageSides, {"セットバック_有", "セットバック_無"}, circles::kZoning,
    {"用途地域_準工"}, circles::kFireDistrict);
// Several parts of the list come from shared circle tables, so adding or removing a name there
// stops the build here until this page has been looked at. Only the count is checked, not the
// spelling of a name.
static_assert(std::size(kClaObjects) == 117);

// Right drops trailing blanks only, while Both also drops leading ones before the word is looked
// up.
enum class Trimming { Right, Both };

// One ringed item: the card array and index its word is read from, and the pairs to look it up in.
// The span does not own its pairs, so they must be tables that live as long as the program.
struct Group {
    S02MaruItem item;
    const char *array;
    int index;
    std::span<const Mark> marks;
    Trimming trimming = Trimming::Right;
};

// Array and index must name the same field that DrawS02Page1Items reads for the plain page:
// LandKind is ImT_S02_1 index 10 here and in.t(1, 10) there. first(n) takes just the leading
// entries of a shared table, so the order of those tables matters to this page. FrontRoad and
// HeightDiff have no row because DrawS02MaruItem deals with them before the search.
const Group kGroups[] = {
    {S02MaruItem::LandKind, "ImT_S02_1", 10, kLandKind, Trimming::Both},
    {S02MaruItem::BuildEra, "ImT_S02_1", 11, kBuildEra, Trimming::Both},
    {S02MaruItem::Structure, "ImT_S02_1", 12, std::span(marks::kStructure).first(5)},
    {S02MaruItem::Circumstance, "ImT_S02_1", 17, marks::kPresence},
    {S02MaruItem::Party, "ImT_S02_1", 19, kParty},
    {S02MaruItem::OwnHandling, "ImT_S02_1", 20, marks::kOwnHandling},
    {S02MaruItem::Materials, "ImT_S02_1", 24, kMaterials},
    {S02MaruItem::Lessor, "ImT_S02_1", 26, kLessor},
    {S02MaruItem::Lessee, "ImT_S02_1", 27, kLessee},
    {S02MaruItem::StationSquare, "ImT_S02_2", 2, kStationSquare},
    {S02MaruItem::Sidewalk, "ImT_S02_2", 3, marks::kSidewalk},
    {S02MaruItem::Paving, "ImT_S02_2", 4, std::span(marks::kPaving).first(3)},
    {S02MaruItem::Network, "ImT_S02_2", 7, marks::kContinuity},
    {S02MaruItem::Proximity, "ImT_S02_2", 11, marks::kProximity},
    {S02MaruItem::Sunshine, "ImT_S02_2", 17, marks::kSunlight},
    {S02MaruItem::Geology, "ImT_S02_2", 18, marks::kGround},
    {S02MaruItem::Water, "ImT_S02_2", 21, marks::kWater},
    {S02MaruItem::Gas, "ImT_S02_2", 22, kGas},
    {S02MaruItem::Sewer, "ImT_S02_2", 23, marks::kSewerage},
    {S02MaruItem::Slope, "ImT_S02_3", 1, marks::kSlope},
    {S02MaruItem::Shape, "ImT_S02_3", 3, std::span(marks::kShape).first(8)},
    {S02MaruItem::Frontage, "ImT_S02_3", 4, std::span(marks::kFrontage).first(6)},
    {S02MaruItem::SidePaving1, "ImT_S02_3", 6, marks::kPaving1},
    {S02MaruItem::SidePaving2, "ImT_S02_3", 8, marks::kPaving2},
    {S02MaruItem::SidePaving3, "ImT_S02_3", 10, marks::kPaving3},
    {S02MaruItem::SetBack, "ImT_S02_3", 11, marks::kSetBack},
    {S02MaruItem::AreaDivision, "ImT_S02_3", 13, marks::kAreaDivision},
    {S02MaruItem::UseDistrict, "ImT_S02_3", 14, std::span(marks::kUseDistrict).first(12)},
    {S02MaruItem::FireDistrict, "ImT_S02_3", 24, marks::kFireDistrict},
};

void Show(ReportPage &page, const char *object) {
    SetObjVisible(page, QString::fromUtf8(object), true);
}

// The difference in height marks its word and prints its range (also 0) beside it.
void DrawHeightDiff(ReportPage &page, const CardBuffer &card) {
    const QString word = RTrimBlanks(card.text(QStringLiteral("ImT_S02_3"), 0));
    // Either word shows two objects, the common 高低差_高低差 and the one for its direction. 高 with 0.5
    // and 1.2 thus shows 高低差_高低差 and 高低差_高 and prints both numbers, ending at 11600 and 12400. 等高
    // shows one object and no numbers, and a blank or other word leaves the page as it is.
    if (word == u"高" || word == u"低") {
        Show(page, "高低差_高低差");
        Show(page, word == u"高" ? "高低差_高" : "高低差_低");
        const QString n = QStringLiteral("ImN_S02_3");
        S02Right(page, 11600, 22000, FormatPrintNum(card.number(n, 5), QStringLiteral("0.0"), 1));
        S02Right(page, 12400, 22000, FormatPrintNum(card.number(n, 6), QStringLiteral("0.0"), 1));
    } else if (word == u"等高") {
        Show(page, "高低差_等高");
    }
}

} // namespace

// The view refers to a constant table, so it stays valid for the whole run.
std::span<const char *const> S02Page1MaruObjects() {
    return kClaObjects;
}

void S02_PRN_01_5_Cla(ReportPage &page) {
    HideMarkObjects(page, kClaObjects);
}

// Draws one item from its card field; an item with neither special handling nor a table row draws
// nothing.
void DrawS02MaruItem(ReportPage &page, const CardBuffer &card, S02MaruItem item) {
    // The card is not consulted here: the caller has already found the no-road check set.
    if (item == S02MaruItem::FrontRoad) {
        Show(page, "前面道路_接面道路なし");
        return;
    }
    if (item == S02MaruItem::HeightDiff) {
        DrawHeightDiff(page, card);
        return;
    }
    for (const Group &g : kGroups) {
        if (g.item != item)
            continue;
        const QString raw = card.text(QString::fromLatin1(g.array), g.index);
        const QString text = g.trimming == Trimming::Both ? Trim(raw) : RTrimBlanks(raw);
        // Tested before the table lookup, because this word is written as text in place of the
        // label and has no ring to show.
        if (item == S02MaruItem::Proximity && text == u"接面") {
            // The form's preprinted words do not hold it: the label gives way to the word itself.
            SetObjVisible(page, QStringLiteral("Label_近接区分"), false);
            S02Left(page, 7700, 15150, text);
            return;
        }
        ShowMarkChoice(page, text, g.marks);
        return;
    }
}

// Page 1 in the ○-mark style: the choice words are preprinted and the case's word is ringed.
void S02_PRN_01_5(const S02PageCall &call) {
    StepScope scope(QStringLiteral("PRN_01_5"));
    std::unique_ptr<ReportPage> page = OpenS02Page(call, kS02Page1MaruForm, 500);
    if (!page)
        return;
    // Guarded separately, so an error while hiding the objects does not keep the page from being
    // drawn.
    ignoringErrors(QStringLiteral("PRN_01_5_Cla"), [&] { S02_PRN_01_5_Cla(*page); });
    DrawS02SecretMark(*page, *call.options);
    SetDefaultFont(*page);
    if (call.options->SSCheck8)
        DrawS02Key(*page, *call.card, 100);
    // true sends the choice items through DrawS02MaruItem and moves some numbers to suit this
    // form.
    DrawS02Page1Items(*page, call, true);
    CloseCardPage(page, call.mode);
}

} // namespace doza
