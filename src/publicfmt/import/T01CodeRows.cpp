// The code rows (取引宅地３) of an imported transaction case: the numeric codes of the coded items and the
// era codes of its dates.
#include "publicfmt/import/T01ImportRows.h"

#include "exchange/PubFmt2027.h"
#include "platform/text/VbText.h"
#include "publicfmt/import/T01Conversions.h"

namespace doza {

namespace {

using namespace t01;

// A new value needs its own case in eraCode; without one the function falls through to its last
// line and the code becomes 0.
enum class Cd : unsigned char {
    Zero,      // 0, no column
    Number,    // the column's numeric value
    DateEra,   // era code of the date yyyy/mm/dd
    SurveyEra, // era code of the year's 1 April
    YearEra,   // era code of the year's 1 January (the year in characters 1-4)
    RoadEra,   // era code of the year followed by "0101"; a year of 0 as the text "0"
    BuildEra,  // era code of 昭和 / 平成 / 令和 for 1 / 2 / 3
};

// Page and number form the key under which FillT01CodeRows stores the result. A row that gives
// just these two has no column and keeps Cd::Zero, so it still writes an entry of 0 instead of
// leaving a gap.
struct CodeRow {
    int page;
    int number;
    const char16_t *column = nullptr;
    Cd how = Cd::Zero;
    bool viewing = false; // full import only
};

// The order of the rows does not matter for the result, since each code is stored under its own
// page and number. No pair occurs twice here; a repeated pair would let the later row overwrite
// the earlier one.
constexpr CodeRow kCodeRows[] = {
    {1, 2},
    {1, 3, u"[収集者][評価員番号]", Cd::Number},
    {1, 5, u"[調査年月日]", Cd::SurveyEra},
    {1, 6},
    {1, 7},
    {1, 8},
    {1, 9},
    {1, 10},
    {1, 11, u"[土地][土地の種別]", Cd::Number},
    {1, 12, u"[土地][宅地類型]", Cd::Number},
    {1, 13},
    {1, 14},
    {1, 15},
    {1, 17, u"[建物][構造・区分]", Cd::Number},
    {1, 18},
    {1, 19},
    {1, 41, u"[取引時点][契約日]", Cd::DateEra},
    {1, 20, u"[取引時点][登記原因日]", Cd::DateEra},
    {1, 22, u"[取引の事情][事情の有無]", Cd::Number},
    {1, 23, u"[取引の事情][事情内容]", Cd::Number},
    {1, 24},
    {1, 25},
    {1, 26, u"[情報源][契約当事者コード]", Cd::Number},
    {1, 27, u"[情報源][自己取扱コード]", Cd::Number},
    {1, 28},
    {1, 29},
    {1, 30},
    {1, 31, u"[所有者・前][所有者属性・前]", Cd::Number},
    {1, 32, u"[所有者・後][所有者属性・後]", Cd::Number},
    {1, 35, u"[郵便番号]", Cd::Number},
    {2, 0},
    {2, 1, u"[画地条件][前面道方位]", Cd::Number},
    {2, 2, u"[街路条件][駅前区分]", Cd::Number},
    {2, 3, u"[画地条件][歩道の状態]", Cd::Number},
    {2, 4, u"[画地条件][前面道舗装]", Cd::Number},
    {2, 5, u"[画地条件][前面道種類]", Cd::Number},
    {2, 6},
    {2, 7, u"[街路条件][系統連続性]", Cd::Number},
    {2, 8},
    {2, 9},
    {2, 10, u"[交通接近情報][最寄駅からの方位]", Cd::Number},
    {2, 11, u"[交通接近情報][最寄駅近接区分]", Cd::Number},
    {2, 12},
    {2, 13, u"[交通接近情報][バス停からの方位]", Cd::Number},
    {2, 14},
    {2, 15},
    {2, 16},
    {2, 17, u"[環境条件][日照通風等]", Cd::Number},
    {2, 18, u"[環境条件][地質地盤地勢等]", Cd::Number},
    {2, 19},
    {2, 20, u"[環境条件][供給施設・水道]", Cd::Number},
    {2, 21, u"[環境条件][供給施設・ガス]", Cd::Number}, // "2" already read as "1" by the header
    {2, 22, u"[環境条件][供給施設・下水道]", Cd::Number},
    {2, 23},
    {2, 24},
    {3, 0, u"[画地条件][高低差区分]", Cd::Number},
    {3, 1, u"[画地条件][傾斜度・有無]", Cd::Number},
    {3, 2, u"[画地条件][傾斜の向き]", Cd::Number},
    {3, 3, u"[画地条件][形状]", Cd::Number},
    {3, 4, u"[画地条件][接面関係][接面状況]", Cd::Number},
    {3, 5, u"[画地条件][側道1方位]", Cd::Number},
    {3, 6, u"[画地条件][側道1舗装]", Cd::Number},
    {3, 31, u"[画地条件][側道1種類]", Cd::Number},
    {3, 7, u"[画地条件][側道2方位]", Cd::Number},
    {3, 8, u"[画地条件][側道2舗装]", Cd::Number},
    {3, 32, u"[画地条件][側道2種類]", Cd::Number},
    {3, 9, u"[画地条件][側道3方位]", Cd::Number},
    {3, 10, u"[画地条件][側道3舗装]", Cd::Number},
    {3, 33, u"[画地条件][側道3種類]", Cd::Number},
    {3, 11, u"[画地条件][セットバックの有無]", Cd::Number},
    {3, 12},
    {3, 13, u"[行政条件][区域区分]", Cd::Number},
    {3, 14, u"[行政条件][用途地域]", Cd::Number},
    {3, 15, u"[行政条件][地区1コード名]", Cd::Number},
    {3, 16},
    {3, 17, u"[行政条件][地区1高度区分]", Cd::Number},
    {3, 18, u"[行政条件][地区2コード名]", Cd::Number},
    {3, 19},
    {3, 20, u"[行政条件][地区2高度区分]", Cd::Number},
    {3, 21, u"[行政条件][地区3コード名]", Cd::Number},
    {3, 22},
    {3, 23, u"[行政条件][地区3高度区分]", Cd::Number},
    {3, 24, u"[行政条件][防火地域]", Cd::Number},
    {3, 25},
    {3, 26},
    {1, 37, u"[取引価格][配分法適用区分]", Cd::Number},
    {1, 39, u"[借地][地代区分]", Cd::Number},
    {1, 40, u"[借地][借地開始時期]", Cd::Number},
    {1, 16, u"[建物][建築時期・年号]", Cd::BuildEra},
    {1, 42, u"[路線価][相続路線価年1]", Cd::RoadEra},
    {1, 43, u"[路線価][相続路線価年2]", Cd::RoadEra},
    {1, 44, u"[路線価][相続路線価年3]", Cd::RoadEra},
    {1, 51, u"[取引時点][時点修正用]", Cd::DateEra},
    {1, 53, u"[固定資産税][課税西暦年]", Cd::YearEra},
    {1, 56, u"[閲覧情報][評価員番号]", Cd::Number, true},
    {1, 57, u"[閲覧情報][閲覧日]", Cd::DateEra, true},
    {1, 60, u"[システム識別][識別コード]", Cd::Number, true},
    {1, 63, u"[路線価][固定路線価年]", Cd::YearEra},
    {2, 25, u"[街路条件][街路条件その他1コード]", Cd::Number},
    {2, 26, u"[街路条件][街路条件その他2コード]", Cd::Number},
    {2, 27, u"[街路条件][街路条件その他3コード]", Cd::Number},
    {2, 34, u"[環境条件][危険嫌悪施設有無]", Cd::Number},
    {2, 35, u"[環境条件][環境条件その他1コード]", Cd::Number},
    {2, 36, u"[環境条件][環境条件その他2コード]", Cd::Number},
    {2, 37, u"[環境条件][環境条件その他3コード]", Cd::Number},
    {2, 38, u"[交通接近情報][最寄駅の性格コード]", Cd::Number},
    {3, 36, u"[標準画地][高低差]", Cd::Number},
    {3, 37, u"[標準画地][形状]", Cd::Number},
    {3, 38, u"[標準画地][方位]", Cd::Number},
    {3, 39, u"[標準画地][接面状況]", Cd::Number},
    {3, 40, u"[行政条件][行政条件その他1コード]", Cd::Number},
    {3, 41, u"[行政条件][行政条件その他2コード]", Cd::Number},
    {3, 42, u"[行政条件][行政条件その他3コード]", Cd::Number},
};

// The number's first eight digits padded as a date, cut into "yyyy/mm/dd".
QString slashedDate(double yyyymmdd) {
    // 20270401 becomes "2027/04/01". The caller has to rule out 0 first, because DateText returns
    // an empty text for it and nothing but the two slashes would be left.
    const QString t = DateText(yyyymmdd).left(8);
    return t.left(4) + u'/' + t.mid(4, 2) + u'/' + t.mid(6, 2);
}

double eraCode(EraCodes &eras, const ClsPubFmt2027 &record, const CodeRow &r) {
    // A row without a column takes 0 here, so its null pointer is never used to build a key.
    const double n = r.column ? Number(record, r.column) : 0;
    switch (r.how) {
    case Cd::Zero:
        return 0;
    case Cd::Number:
        return n;
    case Cd::DateEra:
        return n == 0 ? 0 : eras.ofDate(slashedDate(n));
    case Cd::SurveyEra:
        // The column holds a full date, but just its year counts: 20270215 is looked up as
        // "2027/04/01".
        return n == 0 ? 0 : eras.ofDate(CStr(n).left(4) + QStringLiteral("/04/01"));
    case Cd::YearEra:
        // The first day of the year decides, so 1989 gives 昭和: 平成 began on 8 January 1989.
        return n == 0 ? 0 : eras.ofDate(CStr(n).left(4) + QStringLiteral("/01/01"));
    case Cd::RoadEra:
        // Unlike the other date kinds, a year of 0 still goes through the era master, so the
        // result is whatever code the master holds for that text.
        return n == 0 ? eras.ofName(QStringLiteral("0")) : eras.ofDate(CStr(n) + QStringLiteral("0101"));
    case Cd::BuildEra: {
        const QString era = BuildingEraName(Text(record, r.column));
        // The header shows 不詳 as a name, but here it means code 0 and is not searched in the
        // master. A value outside 0 to 3 gives the empty name, which ofName turns into 0 as well.
        return era == u"不詳" ? 0 : eras.ofName(era);
    }
    }
    return 0;
}

} // namespace

void FillT01CodeRows(const ClsPubFmt2027 &record, const T01ImportOptions &options, T01CaseRows &rows) {
    rows.codes.clear();
    // One object serves the whole case, so an era shared by several dates is searched in the
    // master once.
    EraCodes eras(options);
    for (const CodeRow &r : kCodeRows) {
        // Outside the full import these keys stay absent from rows.codes, which is not the same as
        // an entry of 0.
        if (r.viewing && rows.mode != 0)
            continue;
        rows.codes[{r.page, r.number}] = eraCode(eras, record, r);
    }
    if (options.priceLevelFromRoute) {
        // The page and number 0 are placeholders that eraCode does not read; the real key is
        // chosen in the next statement.
        const CodeRow road{0, 0, u"[路線価][相続路線価年1]", Cd::RoadEra};
        // Prospective land keeps this era code on page 5, other land on page 4. The header makes
        // the same choice between 路線価和暦見込 and 路線価和暦.
        rows.codes[{rows.prospective ? 5 : 4, 5}] = eraCode(eras, record, road);
    }
}

} // namespace doza
