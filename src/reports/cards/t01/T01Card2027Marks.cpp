/*
 * Ties the words a case can hold to the circle objects of the ○ form, and switches those circles
 * off and on. Each choice group pairs an id with a table of word and object name; some tables are
 * shared with other cards, the rest stand here. The same tables feed both directions, so a word
 * added to one is circled by ShowT01Mark and also cleared by the reset. The reset has to run
 * before the first circle is shown.
 */
#include <span>

#include "common/IgnoringErrors.h"
#include "platform/text/VbText.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/t01/T01Card2027.h"
#include "reports/output/PageDrawing.h"

namespace doza {

namespace {

using Choice = MarkChoice;

// The current land kinds and the older ones come from the shared table; this card adds a circle of its own.
constexpr Choice kLandKinds[] = {{"宅地見込地", "土地の種別_宅地見込地"}};

constexpr Choice kTypes[] = {
    {"更地", "類型_更地"},
    {"底地", "類型_底地"},
    {"借地権", "類型_借地権"},
    {"建付地", "類型_建付地"},
    {"貸家建付地", "類型_貸家建付地"},
    {"区分地上権", "類型_区分地上権"},
    {"敷地利用権", "類型_敷地利用権"},
};
constexpr Choice kContractors[] = {
    {"売主", "契約当事者_売主"},
    {"買主", "契約当事者_買主"},
    {"仲介者", "契約当事者_仲介者"},
    {"立会人", "契約当事者_立会人"},
};
constexpr Choice kSellers[] = {
    {"個人", "売主_個人"},
    {"法人", "売主_法人"},
    {"不動産業者", "売主_不動産業者"},
    {"公共団体等", "売主_公共団体等"},
};
constexpr Choice kBuyers[] = {
    {"個人", "買主_個人"},
    {"法人", "買主_法人"},
    {"不動産業者", "買主_不動産業者"},
    {"公共団体等", "買主_公共団体等"},
};
// Two spellings, 行止り and 行き止まり, lead to the same circle, so an object name may occur more than
// once in a table.
constexpr Choice kContinuities[] = {
    {"優", "系統連続性_優"},
    {"劣", "系統連続性_劣"},
    {"普通", "系統連続性_普通"},
    {"行止り", "系統連続性_行止り"},
    {"行き止まり", "系統連続性_行止り"},
    {"階段", "系統連続性_階段"},
};
constexpr Choice kSunlight[] = {{"優", "日照_優"}, {"劣", "日照_劣"}, {"普通", "日照_普通"}};
constexpr Choice kSoil[] = {{"優", "地質_優"}, {"劣", "地質_劣"}, {"普通", "地質_普通"}};
constexpr Choice kHeightDiffs[] = {{"高", "高低差_高"}, {"低", "高低差_低"}, {"等高", "高低差_等高"}};
// 準防 counts as 準防火 and 無 as 無指定, so the short forms find the same circles as the long ones.
constexpr Choice kFireZones[] = {
    {"防火", "防火"}, {"準防火", "準防火"}, {"準防", "準防火"}, {"無", "無指定"}, {"無指定", "無指定"},
};

// The span only points at its table, which therefore has to be a constant that lives as long as
// the program.
struct Group {
    T01MarkGroup id;
    std::span<const Choice> choices;
    bool trimBoth = false; // the kind and the type are compared without leading blanks as well
};

// Needs one entry for every T01MarkGroup value. The land kind must stay first, because GroupOf
// falls back on the first entry.
constexpr Group kGroups[] = {
    {T01MarkGroup::LandKind, kLandKinds, true},
    {T01MarkGroup::Type, kTypes, true},
    {T01MarkGroup::Structure, marks::kStructure},
    {T01MarkGroup::Circumstance, marks::kPresence},
    {T01MarkGroup::CircumstanceKind, marks::kCircumstanceKinds},
    {T01MarkGroup::Contractor, kContractors},
    {T01MarkGroup::SelfHandled, marks::kOwnHandling},
    {T01MarkGroup::Seller, kSellers},
    {T01MarkGroup::Buyer, kBuyers},
    {T01MarkGroup::Sidewalk, marks::kSidewalk},
    {T01MarkGroup::Paving, marks::kPaving},
    {T01MarkGroup::Continuity, kContinuities},
    {T01MarkGroup::Proximity, marks::kProximity},
    {T01MarkGroup::Sunlight, kSunlight},
    {T01MarkGroup::Soil, kSoil},
    {T01MarkGroup::Water, marks::kWater},
    {T01MarkGroup::Gas, marks::kGas},
    {T01MarkGroup::Sewer, marks::kSewerage},
    {T01MarkGroup::HeightDiff, kHeightDiffs},
    {T01MarkGroup::Slope, marks::kSlope},
    {T01MarkGroup::Shape, marks::kShape},
    {T01MarkGroup::Setback, marks::kSetBack},
    {T01MarkGroup::Frontage, marks::kFrontage},
    {T01MarkGroup::Paving1, marks::kPaving1},
    {T01MarkGroup::Paving2, marks::kPaving2},
    {T01MarkGroup::Paving3, marks::kPaving3},
    {T01MarkGroup::AreaDivision, marks::kAreaDivision},
    {T01MarkGroup::Zoning, marks::kUseDistrict},
    {T01MarkGroup::FireZone, kFireZones},
};

// Marks the reset hides besides the groups' words and the land kinds: the road's two marks (shown beside their
// labels) and two words of the form that no case circles.
constexpr const char *kOtherMarks[] = {"前面道路_接面道路なし", "前面道路_駅前広場", "高低差_高低差",
                                       "用途地域_記載無し"};

const Group &GroupOf(T01MarkGroup id) {
    for (const Group &g : kGroups)
        if (g.id == id)
            return g;
    // Reached only for an id that has no entry in the table.
    return kGroups[0];
}

} // namespace

// Starts from the shared land class names and adds each group object once, so the two spellings of
// 行止り yield one name.
QStringList T01Card2027MarkObjects() {
    QStringList names = LandClassMarkNames();
    for (const Group &g : kGroups)
        for (const Choice &c : g.choices)
            if (!names.contains(QString::fromUtf8(c.object)))
                names << QString::fromUtf8(c.object);
    for (const char *name : kOtherMarks)
        names << QString::fromUtf8(name);
    return names;
}

void HideT01Card2027Marks(ReportPage &page) {
    for (const QString &name : T01Card2027MarkObjects())
        ignoringErrors(name, [&] { SetObjVisible(page, name, false); });
}

bool ShowT01Mark(ReportPage &page, T01MarkGroup id, const QString &text) {
    const Group &group = GroupOf(id);
    // Leading blanks are ignored only for the land kind and the type; in other groups a word that
    // begins with a blank finds no circle.
    const QString word = group.trimBoth ? Trim(text) : RTrimBlanks(text);
    if (ShowMarkChoice(page, word, group.choices))
        return true;
    // The shared land class table is tried only after the card's own, and only for the land kind;
    // any other unmatched word returns false, which callers use to write the word out.
    return id == T01MarkGroup::LandKind && MarkLandClass(page, word);
}

} // namespace doza
