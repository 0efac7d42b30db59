/*
 * Turns the words stored in the register into the ellipses of the circled forms.
 * DrawRecordMarkItem looks the field up in one static table and shows the mark of the first
 * matching choice; the two frontage fields go to drawFrontage and heights have their own function.
 * All output passes through the caller's RecordFieldWriter. Marks are only shown here and never
 * hidden again, so the code depends on the form starting with them hidden.
 */
#include "reports/pages/LotRecordMarks.h"

#include <vector>

#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "common/PrintFormat.h"

namespace doza {

namespace {

// Several stored spellings that share one mark. A null mark means its name is built from
// sameNamePrefix and the first spelling, so `values` must not be empty.
struct Choice {
    std::vector<const char16_t *> values;
    const char16_t *mark;
};

// One item: its choices, the mark of any other value and whether such a value is also written as text.
struct MarkItem {
    const char16_t *field;
    std::vector<Choice> choices;
    // Left null, an unlisted value shows no mark.
    const char16_t *otherMark = nullptr;
    bool otherAsText = false;
};

// Zoning and shape choices whose mark is the choice itself after a prefix.
// (the prefix is given by sameNamePrefix)
std::vector<Choice> sameNamed(std::initializer_list<const char16_t *> values) {
    std::vector<Choice> out;
    for (const char16_t *v : values)
        out.push_back({{v}, nullptr});
    return out;
}

std::vector<Choice> shapeChoices() {
    std::vector<Choice> out =
        sameNamed({u"正方形", u"ほぼ正方形", u"長方形", u"ほぼ長方形", u"台形", u"ほぼ台形", u"不整形"});
    // Both spellings lead to one ellipse, named after the first: "整形地" on 形状 shows "C_標準形状-ほぼ整形".
    // Swapping the two would change the mark name.
    out.push_back({{u"ほぼ整形", u"整形地"}, nullptr});
    return out;
}

const std::vector<MarkItem> &items() {
    static const std::vector<MarkItem> list{
        {u"舗装",
         {{{u"有", u"アスファルト", u"コンクリート"}, u"C_道路幅員-有"}, {{u"無", u"未舗装"}, u"C_道路幅員-無"}}},
        {u"道路",
         {{{u"国道"}, u"C_道路種別-国道"},
          {{u"都道府県道", u"都道", u"道道", u"府道", u"県道"}, u"C_道路種別-都道府県道"},
          {{u"市町村道", u"市道", u"町道", u"村道"}, u"C_道路種別-市町村道"},
          {{u"私道"}, u"C_道路種別-私道"}},
         u"C_道路種別-その他",
         true},
        {u"系統",
         {{{u"優る", u"優", u"やや優", u"良", u"やや良"}, u"C_系統連連続性-優"},
          {{u"普通"}, u"C_系統連連続性-普通"},
          {{u"劣る", u"劣", u"否", u"行き止まり", u"階段"}, u"C_系統連連続性-劣"}}},
        {u"上水",
         {{{u"有", u"有り", u"水道", u"専用水道", u"引込可"}, u"C_水道-有"}, {{u"無", u"無し"}, u"C_水道-無"}}},
        {u"下水",
         {{{u"有", u"有り", u"処理区域内"}, u"C_下水道-有"}, {{u"無", u"無し", u"処理区域外"}, u"C_下水道-無"}}},
        {u"ガス",
         {{{u"有", u"有り", u"都市ガス", u"簡易ガス", u"引込可"}, u"C_ガス-有"}, {{u"無", u"無し"}, u"C_ガス-無"}}},
        {u"公害", {{{u"有", u"有り"}, u"C_公害-有"}, {{u"無", u"無し"}, u"C_公害-無"}}},
        {u"自然",
         {{{u"平坦地"}, u"C_自然-平坦地"},
          {{u"高台地"}, u"C_自然-高台地"},
          {{u"低地", u"低　地"}, u"C_自然-低地"},
          {{u"傾斜地"}, u"C_自然-傾斜地"},
          {{u"埋立地"}, u"C_自然-埋立地"}},
         u"C_自然-その他",
         true},
        {u"営業",
         {{{u"高度商業地域"}, u"C_地域-高度商業地域"},
          {{u"準高度商業地域"}, u"C_地域-準高度商業地域"},
          {{u"普通商業地域"}, u"C_地域-普通商業地域"},
          {{u"近隣商業地域"}, u"C_地域-近隣商業地域"},
          {{u"郊外路線商業地域"}, u"C_地域-郊外路線商業"}},
         u"C_地域-その他",
         true},
        {u"区画",
         {{{u"施行済"}, u"C_土地区画-施行済"},
          {{u"施行中"}, u"C_土地区画-施行中"},
          {{u"未施行"}, u"C_土地区画-未施行"},
          {{u"事業計画なし", u"なし"}, u"C_土地区画-事業計画なし"}}},
        {u"区域",
         {{{u"市街化区域"}, u"C_区域-市街化区域"},
          {{u"市街化調整区域", u"調区"}, u"C_区域-市街化調整区域"},
          {{u"非線引都市計画区域", u"非線引"}, u"C_区域-非線引都市計画区域"},
          {{u"準都市計画区域", u"準都計"}, u"C_区域-準都市計画区域"},
          {{u"都市計画区域外", u"都計外"}, u"C_区域-都市計画区域外"}}},
        {u"用途",
         sameNamed({u"１低専", u"２低専", u"１中専", u"２中専", u"１住居", u"２住居", u"準住居", u"近商", u"商業",
                    u"準工", u"工業", u"工専", u"田園住"}),
         u"C_用途-その他", true},
        {u"防火",
         {{{u"防火", u"防火地域"}, u"C_防火-防火"},
          {{u"準防", u"準防火地域"}, u"C_防火-準防火"},
          {{u"無", u"無し"}, u"C_防火-無"}}},
        {u"形状", shapeChoices()},
        {u"対象形状", shapeChoices()},
    };
    return list;
}

// The prefix of the marks named after their choice.
QString sameNamePrefix(const QString &field) {
    // Each item whose choices have null marks needs a line here; without one the mark name would
    // be the bare value.
    if (field == u"用途")
        return U(u"C_用途-");
    if (field == u"形状")
        return U(u"C_標準形状-");
    if (field == u"対象形状")
        return U(u"C_対象形状-");
    return QString();
}

// 接面関係: corner and middle lots by mark, lots fronting several roads by mark and count word, any other value
// as text.
void drawFrontage(const RecordFieldWriter &out, const QString &field, const QString &value) {
    const bool subject = field == u"対象接面";
    const QString prefix = subject ? U(u"C_対象接面-") : U(u"C_標準接面-");
    for (const char16_t *simple : {u"中間画地", u"角地", u"準角地"})
        if (value == U(simple)) {
            out.show(prefix + value);
            return;
        }
    // The three counts share one ellipse and differ in the word written beside it: "三方路地" on 対象接面
    // shows "C_対象接面-路地" and puts "三" into 対象路地数.
    static const char16_t *const counts[][2] = {{u"二方路地", u"二"}, {u"三方路地", u"三"}, {u"四方路地", u"四"}};
    for (const auto &c : counts)
        if (value == U(c[0])) {
            out.show(prefix + U(u"路地"));
            out.text(subject ? U(u"対象路地数") : U(u"路地数"), U(c[1]));
            return;
        }
    out.text(field, value);
}

} // namespace

bool IsRecordMarkItem(const QString &field) {
    // The frontage fields are not in the table, so they are named both here and in
    // DrawRecordMarkItem, and the two tests must agree.
    if (field == u"接面" || field == u"対象接面")
        return true;
    for (const MarkItem &item : items())
        if (field == U(item.field))
            return true;
    return false;
}

void DrawRecordMarkItem(const RecordFieldWriter &out, const QString &field, const QString &raw) {
    const QString value = Trim(raw);
    if (value.isEmpty())
        return;
    if (field == u"接面" || field == u"対象接面") {
        drawFrontage(out, field, value);
        return;
    }
    for (const MarkItem &item : items()) {
        if (field != U(item.field))
            continue;
        // The first match ends the search: "水道" on 上水 shows "C_水道-有" and the text field stays
        // untouched.
        for (const Choice &choice : item.choices)
            for (const char16_t *v : choice.values)
                if (value == U(v)) {
                    // Same-named marks carry the first spelling of their choice.
                    out.show(choice.mark ? U(choice.mark) : sameNamePrefix(field) + U(choice.values.front()));
                    return;
                }
        // No choice matched. An unlisted road type such as "農道" shows "C_道路種別-その他" and is written
        // out as text, while an unlisted 上水 value leaves no trace on the page.
        if (item.otherMark)
            out.show(U(item.otherMark));
        if (item.otherAsText)
            out.text(field, value);
        return;
    }
}

void DrawRecordHeightMarks(const RecordFieldWriter &out, bool subject, const QString &kind, double height1,
                           double height2, const QString &direction) {
    const QString mark = subject ? U(u"C_対象高低-") : U(u"C_標準高低-");
    const QString k = Trim(kind);
    // The spelling with a full-width space inside is listed separately because Trim removes blanks
    // only at the ends.
    if (k == u"等　高" || k == u"等高" || k == u"ほぼ等高")
        out.show(mark + U(u"等高"));
    else if (k == u"高低差")
        out.show(mark + U(u"高低差"));
    const QString field = subject ? U(u"対象高低") : U(u"高低");
    // The heights are written whatever the kind is, even when it matched neither mark.
    out.text(field + QStringLiteral("1"), FormatPrintNum(height1, QStringLiteral("0.#")));
    out.text(field + QStringLiteral("2"), FormatPrintNum(height2, QStringLiteral("0.#")));
    // The direction is judged apart from the kind, so two marks can appear together: "高低差" with
    // "高い" shows both "C_標準高低-高低差" and "C_標準高低-高". An unknown word shows none.
    const QString d = Trim(direction);
    if (d == u"高" || d == u"高い")
        out.show(mark + U(u"高"));
    else if (d == u"低" || d == u"低い")
        out.show(mark + U(u"低"));
}

} // namespace doza
