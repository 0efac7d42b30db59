/*
 * Examines one transaction-case record and returns the findings in the order the rules stand. A
 * table ties each CheckItem to the check's key and to a layout column, Items turns the columns
 * behind the reader callback into texts, numbers and code tests, and CheckCaseRecord runs the
 * rules on those. The rules do not stop at a finding, so one record can give several. Reads go to
 * the callback afresh and nothing is kept between them, so the reader must stay on the same record
 * until the call returns.
 */
#include "publicfmt/check/CaseCheckRules.h"

#include <array>

#include "common/LandType.h"
#include "common/Paths.h"
#include "common/TextBytes.h"
#include "common/TimeCorrection.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "storage/MasterLookups.h"

namespace doza {

namespace {

// One row of the table below. The pointers refer to string literals, which live as long as the
// program, so a row owns nothing.
struct ItemSource {
    // Not needed for the lookups, which go by position; it lets the compile-time check compare the
    // row with its place.
    CheckItem item;
    const char16_t *key;
    const char16_t *column;
};

// The codes of the layout's columns are those the rules test: the type (宅地類型), the shape, the road contact,
// the circumstance and its kind, the land kind, the zoning and the area division carry the unified codes the
// rules name. The filing number is the case's own number, which the layout carries as the collection number.
constexpr ItemSource kItems[] = {
    {CheckItem::FilingNo1, u"[整理番号][整理番号1]", u"[収集用事例番号][収集用事例番号1]"},
    {CheckItem::FilingNo2, u"[整理番号][整理番号2]", u"[収集用事例番号][収集用事例番号2]"},
    {CheckItem::CaseNo1, u"[取引事例番号][取引事例番号1]", u"[取引事例番号][取引事例番号1]"},
    {CheckItem::CaseNo2, u"[取引事例番号][取引事例番号2]", u"[取引事例番号][取引事例番号2]"},
    {CheckItem::CaseClass, u"[取引事例番号][事例区分]", u"[公開区分][事例区分]"},
    {CheckItem::PrefectureCode, u"[市区町村コード][県コード]", u"[市区町村][都道府県コード]"},
    {CheckItem::CityCode, u"[市区町村コード][市区町村コード]", u"[市区町村][市区町村コード]"},
    {CheckItem::AppraiserNo, u"[作成評価員][評価員番号]", u"[収集者][評価員番号]"},
    {CheckItem::SurveyDate, u"[調査年月日]", u"[調査年月日]"},
    {CheckItem::Location, u"[所在地]", u"[所在及び地番][所在地]"},
    {CheckItem::LotNo, u"[地番]", u"[所在及び地番][地番]"},
    {CheckItem::LandPrice, u"[取引価格][土地]", u"[取引価格][土地単価]"},
    {CheckItem::VacantLandPrice, u"[取引価格][更地価格等補正]", u"[更地価格等補正]"},
    {CheckItem::Type, u"[類型][区分]", u"[土地][宅地類型]"},
    {CheckItem::SlashFlag, u"[建付原価の補正][スラッシュフラグ]", u"[建付減価][建付スラッシュ区分]"},
    {CheckItem::SlashRate, u"[建付原価の補正][補正率]", u"[建付減価][補正率]"},
    {CheckItem::Circumstance, u"[取引の事情][事情の有無]", u"[取引の事情][事情の有無]"},
    {CheckItem::CircumstanceKind, u"[取引の事情][事情の内容][区分]", u"[取引の事情][事情内容]"},
    {CheckItem::CircumstanceRate, u"[取引の事情][補正率]", u"[取引の事情][事情補正率]"},
    {CheckItem::TimeRate, u"[時点修正率]", u"[時点修正率]"},
    {CheckItem::MonthlyRate, u"[月率変動率]", u"[月率変動率]"},
    {CheckItem::ContractDate, u"[取引時点][契約日]", u"[取引時点][契約日]"},
    {CheckItem::RegistrationDate, u"[取引時点][登記原因日]", u"[取引時点][登記原因日]"},
    {CheckItem::FrontRoadWidth, u"[街路条件][前面道路][幅員]", u"[画地条件][前面道幅員]"},
    {CheckItem::StationName, u"[交通・接近条件][最寄り駅][駅名]", u"[交通接近情報][最寄駅駅名]"},
    {CheckItem::StationProximity, u"[交通・接近条件][最寄り駅][近接区分]", u"[交通接近情報][最寄駅近接区分]"},
    {CheckItem::StationRoad, u"[交通・接近条件][最寄り駅][道路距離]", u"[交通接近情報][最寄駅道路距離]"},
    {CheckItem::StationStraight, u"[交通・接近条件][最寄り駅][直線距離]", u"[交通接近情報][最寄駅直線距離]"},
    {CheckItem::BusRoad, u"[交通・接近条件][最寄りバス停][道路距離]", u"[交通接近情報][バス停道路距離]"},
    {CheckItem::BusStraight, u"[交通・接近条件][最寄りバス停][直線距離]", u"[交通接近情報][バス停直線距離]"},
    {CheckItem::Shape, u"[画地条件][形状]", u"[画地条件][形状]"},
    {CheckItem::LandKind, u"[土地の種別]", u"[土地][土地の種別]"},
    {CheckItem::RoadContact, u"[画地条件][接面状況][状況]", u"[画地条件][接面関係][接面状況]"},
    {CheckItem::Zoning, u"[行政的条件][主たる用途地域]", u"[行政条件][用途地域]"},
    {CheckItem::AreaDivision, u"[行政的条件][区域区分]", u"[行政条件][区域区分]"},
    {CheckItem::CoverageDesignated, u"[行政的条件][建蔽率][主たる指定]", u"[行政条件][指定建蔽率]"},
    {CheckItem::CoverageStandard, u"[行政的条件][建蔽率][基準]", u"[行政条件][基準建蔽率]"},
    {CheckItem::FloorDesignated, u"[行政的条件][容積率][主たる指定]", u"[行政条件][指定容積率]"},
    {CheckItem::FloorStandard, u"[行政的条件][容積率][基準]", u"[行政条件][基準容積率]"},
};

// CheckItemKey and CheckItemColumn index the table with the enum value instead of searching it, so
// a row out of place would make a rule read another item's column. A new enumerator needs its row
// at the same position here.
constexpr bool itemsInEnumOrder() {
    for (int i = 0; i < int(std::size(kItems)); ++i)
        if (int(kItems[i].item) != i)
            return false;
    return true;
}
static_assert(itemsInEnumOrder(), "the item table follows the order of CheckItem");

// Indexed by the road contact code less 1: code 1 gives 角地, code 5 gives 四方路.
const char16_t *const kContactNames[] = {u"角地", u"準角地", u"二方路", u"三方路", u"四方路"};

// The item reads of one record.
class Items {
public:
    // Keeps a reference to the reader, not a copy, so the reader must outlive this object.
    explicit Items(const CaseColumnReader &column) : m_column(column) {}
    QVariant value(CheckItem item) const { return m_column(CheckItemColumn(item)); }
    QString text(CheckItem item) const { return value(item).toString(); }
    // A double is taken as it is; any other type goes through its text and Val. An empty column
    // therefore reads as 0, and the rules cannot tell a missing number from an entered 0.
    double number(CheckItem item) const {
        const QVariant v = value(item);
        return v.typeId() == QMetaType::Double ? v.toDouble() : Val(v.toString());
    }
    // Tests the text untrimmed: a column holding just spaces counts as entered here, whereas is()
    // treats it as blank.
    bool empty(CheckItem item) const { return text(item).isEmpty(); }
    // A code item holding the code n: the layout writes codes zero-padded ("07" is the code 7).
    bool is(CheckItem item, int n) const {
        // The blank test must come before Val. Val of a blank text is 0, so without it an
        // unentered code would pass for the code 0, which the slash flag and the circumstance use
        // as a real value.
        const QString t = text(item);
        return !Trim(t).isEmpty() && Val(t) == n;
    }
    // A code the creation fills from a number: 0 means none was entered.
    bool numberCodeMissing(CheckItem item) const { return Val(text(item)) == 0; }
    // The code in standardization slot k, with 0 for a blank slot.
    double detailCode(int k) const {
        const QString t = m_column(DetailCodeColumn(k)).toString();
        return Trim(t).isEmpty() ? 0 : Val(t);
    }
    // Looks through all 12 slots, as a correction may sit in any of them. Blank slots read as 0,
    // so the code asked for must not be 0.
    bool anyDetailCode(double code) const {
        for (int k = 1; k <= 12; ++k)
            if (detailCode(k) == code)
                return true;
        return false;
    }
    // Land kinds 41 and 42 take their standardization codes from another range (2111, 2112) than
    // other land (1143 and 1146 onwards), so the shape and road contact rules ask this first.
    bool prospectiveLand() const { return is(CheckItem::LandKind, 41) || is(CheckItem::LandKind, 42); }
    // The road contact "1" to "5" (corner to four-sided), 0 otherwise.
    int contactOnRoads() const {
        // At most one n can match, since the column holds one code. A blank and code 6, the middle
        // lot, both fall through to 0.
        for (int n = 1; n <= 5; ++n)
            if (is(CheckItem::RoadContact, n))
                return n;
        return 0;
    }

private:
    const CaseColumnReader &m_column;
};

QString fmt(double value, const char *pattern) {
    return VbFormat(value, QString::fromLatin1(pattern));
}

} // namespace

QString CheckItemKey(CheckItem item) {
    return QString::fromUtf16(kItems[int(item)].key);
}

QString CheckItemColumn(CheckItem item) {
    return QString::fromUtf16(kItems[int(item)].column);
}

// The slot number is padded to two digits to match the column names: k = 3 gives
// [標準化補正率][詳細項目03コード].
QString DetailCodeColumn(int k) {
    return U("[標準化補正率][詳細項目") + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')) + U("コード]");
}

// Filing number A and 12 with case number B and 3 gives 【A － 12（B － 3）】.
QString CaseCheckLabel(const CaseColumnReader &column) {
    const Items r(column);
    return U("【") + r.text(CheckItem::FilingNo1) + U(" － ") + fmt(r.number(CheckItem::FilingNo2), "######") +
           U("（") + r.text(CheckItem::CaseNo1) + U(" － ") + fmt(r.number(CheckItem::CaseNo2), "######") + U("）】");
}

// A price year of 0 leaves out the survey date comparison, and an empty subcommitteeOf makes the
// sub-committee count as not entered.
std::vector<CaseFinding> CheckCaseRecord(const CaseColumnReader &column, const CaseCheckContext &ctx) {
    using I = CheckItem;
    const Items r(column);
    const QString label = CaseCheckLabel(column);
    std::vector<CaseFinding> out;
    const auto note = [&](const QString &text) { out.push_back({label + text, false}); };
    // The mark goes before the label, so an error's text starts with × and not with the label. The
    // flag is what makes JIREI_PTF_Check report failure; just the two full-width text rules raise
    // it.
    const auto error = [&](const QString &text) { out.push_back({U("×") + label + text, true}); };
    // Affects the wording alone (公示年 or 調査年); the tests are the same in each mode.
    const bool mode1 = ctx.storeMode == 1;
    // The case's publication (survey) year: the layout carries none, the price point's year is the one the
    // cases are collected for.
    const double year = ctx.priceYear;
    const double month = ctx.priceMonth;

    // The identification.
    if (r.empty(I::CaseNo1) && r.number(I::CaseNo2) == 0 && !r.is(I::CaseClass, 9))
        note(U("事例番号が未入力です。"));
    // A non-empty result is the description of the problem and completes the message.
    if (const QString p = CheckZenkakuText(r.text(I::FilingNo1), 20, 20, 1); !p.isEmpty())
        error(U("整理番号の") + p);
    if (r.numberCodeMissing(I::PrefectureCode))
        note(U("県コードが未入力です。"));
    if (r.numberCodeMissing(I::CityCode))
        note(U("市区町村コードが未入力です。"));
    const double appraiser = Val(r.text(I::AppraiserNo));
    // 0 stands for no appraiser, no lookup function and an appraiser the lookup does not know
    // alike. A missing appraiser number thus gives two notes, this one's and its own.
    const double subcommittee =
        appraiser != 0 && ctx.subcommitteeOf ? ctx.subcommitteeOf(Val(r.text(I::PrefectureCode)), appraiser) : 0;
    if (subcommittee == 0)
        note(U("分科会番号が未入力です。"));
    else if (subcommittee != ctx.subcommittee)
        note(U("分科会番号が規定分科会番号[") + fmt(ctx.subcommittee, "00") + U("]と違います。"));
    if (appraiser == 0)
        note(U("評価員番号が未入力です。"));

    // The year and the survey date.
    if (year == 0)
        note(mode1 ? U("公示年が未入力です。") : U("調査年が未入力です。"));
    // The case's year against the price point has nothing to compare: the layout carries no year of its own,
    // and the price point's year stands for it.
    const double survey = r.number(I::SurveyDate);
    if (survey == 0)
        note(U("調査年月日が未入力です。"));
    // Dates are yyyymmdd numbers, so comparing them as numbers orders them as dates. With price
    // year 2027 and month 1, surveys from 20260101 to 20270101 pass, both ends included; 20251231
    // gets the first note and 20270102 the second.
    if (year != 0 && survey != 0) {
        const QString reference = fmt(year, "########") + fmt(month, "00") + U("01");
        const QString head =
            U("調査年月日=") + fmt(survey, "########") + (mode1 ? U("が公示年=") : U("が調査年=")) + reference;
        if (survey < Val(fmt(year - 1, "####") + fmt(month, "00") + U("01")))
            note(head + U("の直近１年ではありません。"));
        if (survey > Val(fmt(year, "####") + fmt(month, "00") + U("01")))
            note(head + U("を超えています。"));
    }

    // The location.
    if (r.empty(I::Location) && r.empty(I::LotNo))
        note(U("所在及び地番が未入力です。"));
    if (const QString p = CheckZenkakuText(r.text(I::Location), 40, 40, 1); !p.isEmpty())
        error(U("所在地の") + p);

    // The type against the corrections.
    const double vacant = r.number(I::VacantLandPrice);
    // A vacant-land price of 0 or one equal to the land price means no correction was made.
    if (vacant != 0 && vacant != r.number(I::LandPrice)) {
        if (r.is(I::Type, 1))
            note(U("類型－区分－「更地」で更地価格等補正を行っています。"));
        else if (r.is(I::Type, 4))
            note(U("類型－区分－「建付地」で更地価格等補正を行っています。"));
    }
    // Flag 1 means the correction applies and no slash is drawn, 0 that it is slashed out. A blank
    // flag makes both false, so the chain below stays silent on it.
    const bool slashApplied = r.is(I::SlashFlag, 1);
    const bool slashStruck = r.is(I::SlashFlag, 0);
    if (r.is(I::Type, 1) && slashApplied)
        note(U("類型－区分－「更地」で建付減価にスラッシュが入っていません。"));
    else if (r.is(I::Type, 2) && slashApplied)
        note(U("類型－区分－「底地」で建付減価にスラッシュが入っていません。"));
    else if (r.is(I::Type, 4) && slashStruck)
        note(U("類型－区分－「建付地」で建付減価にスラッシュが入っています。"));

    // The circumstances.
    const double circumstanceRate = r.number(I::CircumstanceRate);
    if (r.is(I::Circumstance, 1)) {
        if (r.empty(I::CircumstanceKind))
            note(U("取引の事情－事情の有無が有りで事情の内容が未入力です。"));
        // 100 is the neutral rate, the one that corrects nothing.
        if (circumstanceRate == 100)
            note(U("取引の事情－事情の有無が有りで補正率が100です。"));
    } else if (r.is(I::Circumstance, 0)) {
        if (!Trim(r.text(I::CircumstanceKind)).isEmpty())
            note(U("取引の事情－事情の有無が無しで事情の内容を入力しています。"));
        if (circumstanceRate != 100)
            note(U("取引の事情－事情の有無が無しで補正率が入ってます。"));
    } else if (r.empty(I::Circumstance)) {
        note(U("取引の事情－事情の有無が未入力です。"));
    }
    // Tested whatever the circumstance flag says. Kind 1 with 95 is noted, and so is kind 2 with
    // 105; exactly 100 passes for both.
    if (r.is(I::CircumstanceKind, 1) && circumstanceRate < 100)
        note(U("取引の事情－買進みでマイナス補正をしています。"));
    else if (r.is(I::CircumstanceKind, 2) && circumstanceRate > 100)
        note(U("取引の事情－売急ぎでプラス補正をしています。"));

    // The rates.
    const double timeRate = r.number(I::TimeRate);
    const double monthlyRate = r.number(I::MonthlyRate);
    if (timeRate == 0)
        note(U("時点修正率が未入力です。"));
    if (monthlyRate == 0)
        note(U("月率変動率が0です。"));
    const double slashRate = r.number(I::SlashRate);
    if (slashApplied && slashRate == 0)
        note(U("建付減価の補正－補正率が未入力です。"));
    if (slashStruck && slashRate != 100)
        note(U("建付減価の補正－補正率が不正です。"));
    // Vacant land must have both the slash and a rate of 100, so a blank flag fails here too. Type
    // 1 with flag 0 and rate 90 gets this note as well as the one before.
    if (r.is(I::Type, 1) && !(slashRate == 100 && slashStruck))
        note(U("更地－建付減価の補正－補正率が不正です。"));

    // No road contact, yet a road-contact correction.
    const double width = r.number(I::FrontRoadWidth);
    if (width == 0) {
        for (int k = 1; k <= 12; ++k) {
            const double code = r.detailCode(k);
            // The range includes 1146 to 1150, the codes the road contact rule below expects for
            // contacts 1 to 5. The loop ends at the first hit, so several such corrections give
            // one note.
            if (code >= 1146 && code <= 1151) {
                note(U("接面道路なしで、補正の内訳－画地条件－接面状況関係の補正が入っています。"));
                break;
            }
        }
    }

    // The distances.
    if (!r.empty(I::StationName) && r.empty(I::StationProximity)) {
        if (r.number(I::StationRoad) == 0)
            note(U("最寄り駅－道路距離が未入力です。"));
        if (r.number(I::StationStraight) == 0)
            note(U("最寄り駅－直線距離が未入力です。"));
    }
    // A way by road is expected to be longer than the straight line, so equal values are noted
    // too: 500 against 500 is, 600 against 500 is not. A 0 on either side means there is nothing
    // to compare.
    const auto distances = [&](I road, I straight, const char *text) {
        const double a = r.number(road), b = r.number(straight);
        if (a != 0 && b != 0 && a <= b)
            note(U(text));
    };
    distances(I::StationRoad, I::StationStraight, "最寄り駅－道路距離と直線距離の値を確認してください。");
    distances(I::BusRoad, I::BusStraight, "最寄りバス停－道路距離と直線距離の値を確認してください。");

    // The shape and the road contact against the standardization items.
    const bool prospective = r.prospectiveLand();
    if (r.empty(I::Shape))
        note(U("画地条件－形状が未入力です。"));
    // The irregular shape (7) needs its correction under the code that belongs to the land kind.
    if (r.is(I::Shape, 7) && !r.anyDetailCode(prospective ? 2112 : 1143))
        note(U("標準化補正－不整形－形状補正が未入力です。"));
    if (r.empty(I::RoadContact))
        note(U("画地条件－接面状況が未入力です。"));
    if (r.is(I::RoadContact, 6) && prospective && r.anyDetailCode(2111))
        note(U("画地条件－中間画地で補正の内訳－見込地「道路との関係位置」の補正が入っています。"));
    const int contact = r.contactOnRoads();
    // The expected code follows from the contact: corner land (1) needs 1146, four-sided land (5)
    // needs 1150.
    if (contact != 0 && !prospective && !r.anyDetailCode(1145 + contact))
        note(U("標準化補正－接面状況が[中間画地]以外なので補正が必要です。(注意)"));

    // The administrative conditions.
    if (r.is(I::Zoning, 1))
        note(U("行政的条件－主たる用途地域に旧コード【01:１住専】が入っています。"));
    else if (r.is(I::Zoning, 2))
        note(U("行政的条件－主たる用途地域に旧コード【02:２住専】が入っています。"));
    else if (r.is(I::Zoning, 3))
        note(U("行政的条件－主たる用途地域に旧コード【03:住居】が入っています。"));
    // Area division 9 skips the coverage and floor ratio rules as a whole; a blank division does
    // not.
    if (!r.is(I::AreaDivision, 9)) {
        const double coverage = r.number(I::CoverageDesignated);
        const double coverageStandard = r.number(I::CoverageStandard);
        if (coverage == 0)
            note(U("行政的条件－指定建蔽率が0％です。"));
        if (coverageStandard == 0)
            note(U("行政的条件－基準建蔽率が0％です。"));
        // contact is at least 1 here, which keeps the index into the names in range.
        if (contact != 0 && coverageStandard == coverage)
            note(U("接面状況が") + QString::fromUtf16(kContactNames[contact - 1]) + U("で基準建蔽率と指定建蔽率が「") +
                 CStr(coverage) + U("％」で同じです。"));
        // Area division 5 is excused from this note alone; the comparison with the candidate below
        // still runs for it.
        const double floorStandard = r.number(I::FloorStandard);
        if (floorStandard == 0 && !r.is(I::AreaDivision, 5))
            note(U("行政的条件－基準容積率が未入力です。"));
        // The candidate is worked out from the zoning's name, not its code, so the code is looked
        // up in the unified code table first.
        const QString zoningName =
            Mst_LookupByMode(AddBackslash(ctx.unifiedCodeFolder) + U("CODE_017.MDB"), 4, 0, r.text(I::Zoning));
        const double floorDesignated = r.number(I::FloorDesignated);
        // A copy, so that the message below still shows the width as recorded.
        double roadWidth = width; // raised to 4 for the candidate only
        const double candidate = KijunYousekiRitu(zoningName, roadWidth, floorDesignated);
        if (floorStandard != candidate)
            note(U("基準容積率") + CStr(floorStandard) + U("％が候補値") + CStr(candidate) +
                 U("％と違います。(前面道路:") + CStr(width) + U("ｍ 用途地域:") + zoningName + U("  指定容積率:") +
                 CStr(floorDesignated) + U("％)"));
    }

    // The time-correction rate against the candidate from the monthly rate.
    const double contract = r.number(I::ContractDate);
    // The contract date wins; the registration date serves when there is none. The number is cut
    // by position: 20260415 gives 2026, 04 and 15. With neither date the text is "0", and year,
    // month and day all come out as 0.
    const QString date = CStr(contract > 0 ? contract : r.number(I::RegistrationDate));
    // The correction runs from the transaction date to the first day of the price point's month.
    const QString candidate = JitenRitu_Kouho(monthlyRate, Val(date.mid(0, 4)), Val(date.mid(4, 2)),
                                              Val(date.mid(6, 2)), year, month, 1, U("一括"));
    // The values are compared as they are; the one-decimal format applies to the message alone.
    if (timeRate != Val(candidate))
        note(U("時点修正率が") + fmt(timeRate, "##0.0") + U(" になっています。【候補=") + fmt(Val(candidate), "##0.0") +
             U("】"));
    return out;
}

} // namespace doza
