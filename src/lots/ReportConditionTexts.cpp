/*
 * Finds the standard wording of a report item in two constant tables. The style name is first
 * turned into the bit of its style group, then the text table is searched for a row that carries
 * this bit and the item's name. No state is kept between calls, so the result depends on the
 * arguments alone. A miss at either stage hands the caller's own text back.
 */
#include "lots/ReportConditionTexts.h"

#include "platform/text/VbText.h"

namespace doza {

namespace {

// Styles that share one column of texts.
enum StyleGroup : unsigned {
    // Each group is a single bit, so one row of kTexts can serve several groups by OR-ing them.
    // The value 0 has to stay free, because GetDefaultReportText takes it for an unknown style.
    gStandard = 1, // H24/H30/2021/2027標準様式
    gTokyo = 2,    // H24/H30/2021/2027rivuvi様式
    gH21Std = 4,   // H21標準様式
    gH21Chiba = 8, // H21千葉県様式
    gH21Tama = 16, // H21多摩島しょ様式
    gH21Kuma = 32, // H21熊本県様式
    // 4 + 8 + 16 + 32 = 60. A further H21 group must be added here as well, or it misses the rows
    // marked gH21All.
    gH21All = gH21Std | gH21Chiba | gH21Tama | gH21Kuma,
};

struct StyleOf {
    const char16_t *name;
    unsigned group;
};

// Names are compared whole, so a style that is not spelled exactly like this gets no default text.
constexpr StyleOf kStyles[] = {
    {u"H24標準様式", gStandard},   {u"H30標準様式", gStandard},      {u"2021標準様式", gStandard},
    {u"2027標準様式", gStandard},  {u"H24rivuvi様式", gTokyo},       {u"H30rivuvi様式", gTokyo},
    {u"2021rivuvi様式", gTokyo},   {u"2027rivuvi様式", gTokyo},      {u"H21標準様式", gH21Std},
    {u"H21千葉県様式", gH21Chiba}, {u"H21多摩島しょ様式", gH21Tama}, {u"H21熊本県様式", gH21Kuma},
};

struct DefaultText {
    const char16_t *item;
    // Mask of the StyleGroup bits the text is for, e.g. gStandard | gTokyo = 3.
    unsigned groups;
    const char16_t *text; // lines joined by CR LF
};

// Stands between adjacent literals, which the compiler then joins into one string. It is undefined
// right after the table, since a macro this short would replace any later identifier L.
#define L u"\r\n"
// The first fitting row wins, so the masks of one item's rows must not overlap, or the later row
// is never reached for the shared group. For 確認に用いた資料 they are 1, 2, 44 and 16. 照合の結果 and 利害関係
// have a gTokyo row only.
constexpr DefaultText kTexts[] = {
    {u"依頼目的", gStandard, u"固定資産税標準宅地の適正な時価を求めるための基礎資料"},
    {u"依頼目的", gTokyo, u"固定資産税標準宅地の適正な時価の評定に活用するため"},
    {u"依頼目的", gH21All, u"固定資産税標準宅地の評価額算定の基礎資料"},

    {u"不動産の種別", gStandard | gTokyo, u"更地として"},
    {u"不動産の種別", gH21All, u"更　地　と　し　て"},

    {u"価格の種類", gStandard | gTokyo, u"正常価格"},
    {u"価格の種類", gH21All, u"正　常　価　格"},

    {u"確認に用いた資料", gStandard, u"貴庁　　　課備付の土地課税台帳・同付属図面"},
    {u"確認に用いた資料", gTokyo, u"rivuviから貸与された鑑定評価依頼資料"},
    {u"確認に用いた資料", gH21Std | gH21Chiba | gH21Kuma, u"標準宅地調書、貴庁　　　課備付の土地課税台帳・同付属図面"},
    {u"確認に用いた資料", gH21Tama, u"貴庁税務課備付の土地課税台帳・同付属図面"},

    {u"照合の結果", gTokyo, u"上記確認資料と照合し、一致を確認"},
    {u"利害関係", gTokyo, u"無"},

    {u"評価条件", gStandard,
     u"現況が建物・構築物等の敷地である場合には、当該建物等がなく、かつ使用収益を制約す"
     u"る" L u"権利が付着していないものとしての土地のみの独立鑑定評価"},
    {u"評価条件", gTokyo,
     u"①当該標準宅地が建物・構築物等の敷地である場合には、当該建物等がなく、かつ使用収益" L u"  を制約する権利が付着していないものとしての土地のみの独立鑑定評価" L u"②当該標準宅地が都市計画道路・都市高速鉄道・都市計画公園・都市計画緑地の予定地を含" L u"  む場合にはその計画がないものとしての鑑定評価" L u"③土壌汚染、埋蔵文化財及び地下埋設物の有無並びにその状態については調査を行わず、" L u"  価格形成要因から除外しての鑑定評価"},
    {u"評価条件", gH21Std | gH21Chiba,
     u"当該標準宅地上に建物等が存する場合には建物等がなく、かつ"
     u"使" L u"用収益を制約する権利の付着していないものとしての鑑定評価"},
    {u"評価条件", gH21Tama,
     u"　当該標準宅地に建物等が存する場合には建物等がなく、か"
     u"つ" L u"使用収益を制約する権利の付着していないものとしての鑑定評" L u"価。"},
    {u"評価条件", gH21Kuma,
     u"当該標準宅地上に建物等が存する場合には建物等がなく、かつ、" L u"使用収益を制約する権利の付着していないものとして"
                                                                     u"の鑑定評"
                                                                     u"価" L u"形状、規模については、用途地区別の想定標"
                                                                             u"準宅地の画地条件"
                                                                             u"に" L u"よる中間画地としての鑑定評価"},

    {u"価格の種類との関係", gStandard | gTokyo,
     u"本件鑑定評価は、上記依頼目的及び条件により、現実の社会経済情勢の下で合理的と考えら" L u"れる条件を満たす市場で形"
                                                                                             u"成されるであろう市場価値"
                                                                                             u"を表示する適正な価格を求"
                                                                                             u"めるもので"
                                                                                             u"あ" L u"り、求める価格は"
                                                                                                     u"正常価格である"
                                                                                                     u"。"},
    {u"価格の種類との関係", gH21Std | gH21Kuma,
     u"本件鑑定評価は、上記依頼目的及び条件により、合理的な市場"
     u"で" L u"形成されるであろう市場価値を表示する適正な価格を求めるも"
             u"の" L u"であり、求めるべき価格は正常価格である。"},
    {u"価格の種類との関係", gH21Chiba,
     u"本件鑑定評価は、上記依頼目的及び条件により、現実の社会経済" L u"情勢の下で合理的と考えられる条件を満たす市場で形"
                                                                     u"成される"
                                                                     u"で" L u"あろう市場価値を表示する適正な価格を求め"
                                                                             u"るものであり、求"
                                                                             u"め" L u"るべき価格は正常価格である。"},
    {u"価格の種類との関係", gH21Tama,
     u"本件鑑定評価は、上記依頼目的及び条件により、市場性を有す" L u"る不動産について、現実の社会経済情勢の下で合理的と考えら" L u"れる条件を満たす市場で形成されるであろう市場価値を表示す" L u"る適正な価格を求めるものであり、求めるべき価格は正常価格" L u"である。"},
};
#undef L

} // namespace

QString GetDefaultReportText(const QString &current, const QString &styleName, const QString &itemName) {
    const QString style = Trim(styleName);
    const QString item = Trim(itemName);
    unsigned group = 0;
    for (const StyleOf &s : kStyles)
        if (style == QStringView(s.name))
            group = s.group;
    // A blank style name ends here too, as no entry of kStyles is empty.
    if (group == 0)
        return current;
    // H21熊本県様式 gives group 32. For 確認に用いた資料 the masks 1 and 2 do not fit, but 44 & 32 is not 0, so
    // the third row's text is returned.
    for (const DefaultText &t : kTexts)
        if ((t.groups & group) && item == QStringView(t.item))
            return QString::fromUtf16(t.text);
    // The style is known but has no wording for this item, e.g. 利害関係 under H24標準様式.
    return current;
}

} // namespace doza
