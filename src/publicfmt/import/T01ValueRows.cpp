// The value rows (取引宅地２) of an imported transaction case: figures, dates as era year, month and day, the
// standardization page of the case's kind and the price level.
#include "publicfmt/import/T01ImportRows.h"

#include <span>

#include "cases/calc/TransactionCalc.h"
#include "common/Rounding.h"
#include "exchange/PubFmt2027.h"
#include "maps/MapCoords.h"
#include "platform/text/VbText.h"
#include "publicfmt/import/T01Conversions.h"

namespace doza {

namespace {

using namespace t01;

enum class Vl : unsigned char {
    Number,    // the column's numeric value
    DateYear,  // era year of a date column
    DateMonth, // month of a date column
    DateDay,   // day of a date column
    YearYear,  // era year of a year column
};

struct ValueRow {
    int page;
    int number;
    const char16_t *column;
    Vl how = Vl::Number;
    bool viewing = false; // full import only
};

// Written before the standardization page.
constexpr ValueRow kValueRowsBefore[] = {
    {1, 2, u"[市区町村][都道府県コード]"},
    {1, 3, u"[市区町村][市区町村コード]"},
    {1, 5, u"[調査年月日]", Vl::DateYear},
    {1, 6, u"[調査年月日]", Vl::DateMonth},
    {1, 7, u"[調査年月日]", Vl::DateDay},
    {1, 8, u"[画地条件][規模・公簿]"},
    {1, 9, u"[画地条件][規模・実測]"},
    {1, 10, u"[画地条件][うち私道]"},
    {1, 11, u"[取引価格][土地総額]"},
    {1, 12, u"[取引価格][土地単価]"},
    {1, 13, u"[更地価格等補正]"}, // the header made it the land unit price when it was 0
    {1, 14, u"[取引価格][建物総額]"},
    {1, 15, u"[取引価格][建築単価]"},
    {1, 16, u"[取引価格][その他総額]"},
    {1, 18, u"[建物][建築時期・年]"},
    {1, 19, u"[建物][建築時期・月]"},
    {1, 20, u"[建物][建築面積]"},
    {1, 21, u"[建物][延床面積]"},
    {1, 22, u"[建物][階数・地上]"},
    {1, 23, u"[建物][階数・地下]"},
    {1, 38, u"[取引時点][契約日]", Vl::DateYear},
    {1, 37, u"[取引時点][契約日]", Vl::DateMonth},
    {1, 39, u"[取引時点][契約日]", Vl::DateDay},
    {1, 24, u"[取引時点][登記原因日]", Vl::DateYear},
    {1, 25, u"[取引時点][登記原因日]", Vl::DateMonth},
    {1, 26, u"[取引時点][登記原因日]", Vl::DateDay},
    {2, 0, u"[画地条件][前面道幅員]"},
    {2, 1, u"[街路条件][特定道路まで距離]"},
    {2, 2, u"[交通接近情報][最寄駅道路距離]"},
    {2, 3, u"[交通接近情報][最寄駅直線距離]"},
    {2, 4, u"[交通接近情報][バス停道路距離]"},
    {2, 5, u"[交通接近情報][バス停直線距離]"},
    {2, 6, u"[交通接近情報][最寄公共施設距離]"},
    {2, 7, u"[交通接近情報][最寄商業施設距離]"},
    {2, 8, u"[交通接近情報][その他施設距離]"},
    {2, 9, u"[環境条件][危険嫌悪施設距離]"},
    {3, 0, u"[画地条件][規模・公簿]"},
    {3, 1, u"[画地条件][規模・実測]"},
    {3, 2, u"[画地条件][うち私道]"},
    {3, 3, u"[画地条件][間口]"},
    {3, 4, u"[画地条件][奥行]"},
    {3, 5, u"[画地条件][高低差・自]"},
    {3, 6, u"[画地条件][高低差・至]"},
    {3, 7, u"[画地条件][傾斜度]"},
    {3, 8, u"[画地条件][側道1幅員]"},
    {3, 9, u"[画地条件][側道2幅員]"},
    {3, 10, u"[画地条件][側道3幅員]"},
    {3, 11, u"[画地条件][セットバック面積]"},
    {3, 12, u"[行政条件][地区1高度種]"},
    {3, 13, u"[行政条件][地区1高度]"},
    {3, 14, u"[行政条件][地区2高度種]"},
    {3, 15, u"[行政条件][地区2高度]"},
    {3, 16, u"[行政条件][地区3高度種]"},
    {3, 17, u"[行政条件][地区3高度]"},
    {3, 18, u"[行政条件][指定建蔽率]"},
    {3, 19, u"[行政条件][基準建蔽率]"},
    {3, 20, u"[行政条件][指定容積率]"},
    {3, 21, u"[行政条件][基準容積率]"},
};

// Written after the standardization page (the coordinates apart).
constexpr ValueRow kValueRowsAfter[] = {
    {1, 40, u"[借地][地代]"},
    {1, 36, u"[借地][借地開始年]"},
    {1, 41, u"[路線価][相続路線価年1]", Vl::YearYear},
    {1, 42, u"[路線価][相続路線価1]"},
    {1, 43, u"[路線価][相続路線価年2]", Vl::YearYear},
    {1, 44, u"[路線価][相続路線価2]"},
    {1, 45, u"[路線価][相続路線価年3]", Vl::YearYear},
    {1, 46, u"[路線価][相続路線価3]"},
    {3, 29, u"[位置情報（世界測地系）][標高]"},
    {1, 47, u"[収集用事例番号][収集用事例番号2]", Vl::Number, true},
    {1, 4, u"[収集用事例番号][収集用事例番号2]"},
    {1, 48, u"[建物][取壊費用単価]"},
    {1, 49, u"[建物][取壊費用総額]"},
    {1, 50, u"[取引価格][総額・税額]"},
    {1, 51, u"[取引価格][総額・税込]"},
    {1, 52, u"[取引価格][建物総額・税額]"},
    {1, 53, u"[取引価格][建物総額・税込]"},
    {1, 54, u"[取引価格][建築単価・税込]"},
    {1, 55, u"[取引価格][その他総額・税額]"},
    {1, 56, u"[取引価格][その他総額・税込]"},
    {1, 57, u"[取引価格][適用消費税率]"},
    {1, 58, u"[取引時点][時点修正用]", Vl::DateYear},
    {1, 59, u"[取引時点][時点修正用]", Vl::DateMonth},
    {1, 60, u"[取引時点][時点修正用]", Vl::DateDay},
    {1, 61, u"[固定資産税][課税西暦年]", Vl::YearYear},
    {1, 62, u"[固定資産税][土地]"},
    {1, 63, u"[固定資産税][建物]"},
    {1, 64, u"[閲覧情報][閲覧日]", Vl::DateYear, true},
    {1, 65, u"[閲覧情報][閲覧日]", Vl::DateMonth, true},
    {1, 66, u"[閲覧情報][閲覧日]", Vl::DateDay, true},
    {1, 67, u"[路線価][固定路線価年]", Vl::YearYear},
    {1, 68, u"[路線価][固定路線価]"},
    {2, 10, u"[交通接近情報][最寄商業中心距離]"},
    {2, 11, u"[交通接近情報][最寄圏域中心距離]"},
    {2, 12, u"[交通接近情報][最寄幹線道路距離]"},
    {2, 13, u"[交通接近情報][接近条件その他距離1]"},
    {2, 14, u"[交通接近情報][接近条件その他距離2]"},
    {2, 15, u"[交通接近情報][接近条件その他距離3]"},
    {3, 30, u"[標準画地][規模]"},
    {3, 31, u"[標準画地][間口]"},
    {3, 32, u"[標準画地][奥行]"},
    {3, 33, u"[数字フリー項目][数値予備1]"},
    {3, 34, u"[数字フリー項目][数値予備2]"},
    {3, 35, u"[数字フリー項目][数値予備3]"},
    {3, 36, u"[数字フリー項目][数値予備4]"},
    {3, 37, u"[数字フリー項目][数値予備5]"},
    {3, 38, u"[数字フリー項目][数値予備6]"},
    {3, 39, u"[数字フリー項目][数値予備7]"},
    {3, 40, u"[数字フリー項目][数値予備8]"},
    {3, 41, u"[数字フリー項目][数値予備9]"},
    {3, 42, u"[数字フリー項目][数値予備10]"},
};

// Values 0 to 13 of page 4 (an ordinary case) and 0 to 9 of page 5 (a prospective case); null marks the
// corrected price.
constexpr const char16_t *kOrdinaryPage[] = {
    u"[取引価格][土地単価]",
    u"[更地価格等補正]",
    u"[取引の事情][事情補正率]",
    u"[月率変動率]",
    u"[時点修正率]",
    u"[建付減価][補正率]",
    u"[標準化補正率]",
    nullptr,
    u"[標準化補正率][街路条件計]",
    u"[標準化補正率][交通接近条件計]",
    u"[標準化補正率][環境条件計]",
    u"[標準化補正率][画地条件計]",
    u"[標準化補正率][行政条件計]",
    u"[標準化補正率][その他条件計]",
};
constexpr const char16_t *kProspectivePage[] = {
    u"[取引価格][土地単価]",
    u"[更地価格等補正]",
    u"[取引の事情][事情補正率]",
    u"[月率変動率]",
    u"[時点修正率]",
    u"[標準化補正率]",
    nullptr,
    u"[標準化補正率][画地条件計]",
    u"[標準化補正率][行政条件計]",
    u"[標準化補正率][その他条件計]",
};
constexpr int kTimeRateValue = 4; // 時点修正率 on both pages

double rowValue(const ClsPubFmt2027 &record, const ValueRow &r) {
    switch (r.how) {
    case Vl::Number:
        return Number(record, r.column);
    case Vl::DateYear:
        return DateColumnEra(record, r.column).year;
    case Vl::DateMonth:
        return DateColumnEra(record, r.column).month;
    case Vl::DateDay:
        return DateColumnEra(record, r.column).day;
    case Vl::YearYear:
        return YearColumnEra(record, r.column).year;
    }
    return 0;
}

void putRows(const ClsPubFmt2027 &record, const T01CaseRows &rows, std::span<const ValueRow> table,
             std::map<std::pair<int, int>, double> &out) {
    for (const ValueRow &r : table) {
        if (r.viewing && rows.mode != 0)
            continue;
        out[{r.page, r.number}] = rowValue(record, r);
    }
}

// A rate of 0 leaves the price as it is.
double factor(double numerator, double denominator) {
    return denominator == 0 ? 1 : numerator / denominator;
}

double correctedPrice(const ClsPubFmt2027 &record, bool prospective) {
    const double given = Number(record, u"[補正後価格]");
    if (given != 0)
        return given;
    double price = Number(record, u"[更地価格等補正]") * factor(100, Number(record, u"[取引の事情][事情補正率]")) *
                   (Number(record, u"[時点修正率]") == 0 ? 1 : Number(record, u"[時点修正率]") / 100);
    if (!prospective)
        price *= factor(100, Number(record, u"[建付減価][補正率]"));
    price *= factor(100, Number(record, u"[標準化補正率]"));
    return RoundValue(price, 1, 0);
}

// The time rate of an ordinary case's pages reads 100 when the file leaves it 0.
double timeRate(const ClsPubFmt2027 &record, bool prospective) {
    const double rate = Number(record, u"[時点修正率]");
    return (rate == 0 && !prospective) ? 100 : rate;
}

QString detailKey(int k, const char *suffix) {
    return QStringLiteral("[標準化補正率][詳細項目") + VbFormat(k, QStringLiteral("00")) + QString::fromUtf8(suffix);
}

void putStandardizationPage(const ClsPubFmt2027 &record, T01CaseRows &rows) {
    auto &v = rows.values;
    const int page = rows.prospective ? 5 : 4;
    const std::span<const char16_t *const> columns = rows.prospective
                                                         ? std::span<const char16_t *const>(kProspectivePage)
                                                         : std::span<const char16_t *const>(kOrdinaryPage);
    for (size_t i = 0; i < columns.size(); ++i) {
        const int n = static_cast<int>(i);
        v[{page, n}] = !columns[i]           ? rows.correctedPrice
                       : n == kTimeRateValue ? timeRate(record, rows.prospective)
                                             : Number(record, columns[i]);
    }
    for (int k = 1; k <= 12; ++k) {
        v[{page, k * 100 + 2}] = Number(record, detailKey(k, "コード]"));
        v[{page, k * 100 + 5}] = Number(record, detailKey(k, "率]"));
    }

    if (!rows.newCase)
        return;
    // A new case also gets the base figures of the page its kind does not use, the rest of it 0.
    const int other = rows.prospective ? 4 : 5;
    const int last = rows.prospective ? 13 : 9;
    for (int n = 0; n <= last; ++n)
        v[{other, n}] = n < kTimeRateValue    ? Number(record, kOrdinaryPage[n])
                        : n == kTimeRateValue ? timeRate(record, rows.prospective)
                                              : 0;
    for (int k = 1; k <= 12; ++k) {
        v[{other, k * 100 + 2}] = 0;
        v[{other, k * 100 + 5}] = 0;
    }
}

// 総額・税額 (1/50) and 総額・税込 (1/51) as the file gives them. A 0 is filled only from the figures the file
// gives, so that 総額 + 税額 = 税込 holds: the tax from the amount with tax, or the amount with tax from the tax;
// with neither given (the program's own attribute files leave both out) the tax follows 総額 at the applied
// rate, as on the card.
void putTotalTaxPair(std::map<std::pair<int, int>, double> &v) {
    const double total = v[{1, 17}];
    double &tax = v[{1, 50}];
    double &withTax = v[{1, 51}];
    if (tax == 0 && withTax == 0) {
        tax = TruncatedTax(v[{1, 57}], total);
        withTax = total + tax;
    } else if (tax == 0) {
        // An amount with tax below the total gives no tax that would agree: the file's 0 stays.
        if (total != 0 && withTax >= total)
            tax = withTax - total;
    } else if (withTax == 0) {
        withTax = total + tax;
    }
}

} // namespace

void FillT01ValueRows(const ClsPubFmt2027 &record, const T01ImportOptions &options, T01CaseRows &rows) {
    rows.values.clear();
    auto &v = rows.values;

    rows.correctedPrice = correctedPrice(record, rows.prospective);

    putRows(record, rows, kValueRowsBefore, v);
    v[{1, 17}] = Number(record, u"[取引価格][土地総額]") + Number(record, u"[取引価格][建物総額]") +
                 Number(record, u"[取引価格][その他総額]");
    const double circumstance = Number(record, u"[取引の事情][事情補正率]");
    v[{1, 27}] = circumstance == 0 ? 0 : circumstance - 100;
    if (rows.newCase) {
        v[{3, 22}] = 0;
        v[{3, 23}] = 0;
    }
    putStandardizationPage(record, rows);
    putRows(record, rows, kValueRowsAfter, v);
    putTotalTaxPair(v);
    // Coordinates of 0 are not known: a stored position stays.
    const double latitude = Number(record, u"[位置情報（世界測地系）][緯度]");
    if (latitude != 0)
        v[{3, 25}] = Val(Map_E7ToDeg(CStr(latitude)));
    const double longitude = Number(record, u"[位置情報（世界測地系）][経度]");
    if (longitude != 0)
        v[{3, 24}] = Val(Map_E7ToDeg(CStr(longitude)));

    const int page = rows.prospective ? 5 : 4;
    if (options.priceLevelFromRoute) {
        const EraParts road = YearColumnEra(record, u"[路線価][相続路線価年1]");
        v[{page, 14}] = road.year;
        v[{page, 15}] = road.era.isEmpty() ? 0 : 1;
        v[{page, 17}] = Number(record, u"[路線価][相続路線価1]");
    }
    if (options.priceLevelRate)
        v[{page, 18}] = options.priceLevelRateValue;
}

std::map<std::pair<int, int>, double> T01PriceLevelRows(const T01ImportOptions &options, const T01CaseRows &rows,
                                                        const T01StoredValue &stored) {
    std::map<std::pair<int, int>, double> out;
    if (!options.priceLevelFromRoute)
        return out;
    const int page = rows.prospective ? 5 : 4;
    double percent = stored(page, 20).value_or(0);
    if (percent == 0) {
        percent = 100;
        out[{page, 20}] = percent;
    }
    const double level =
        RoundValue(stored(page, 17).value_or(0) * stored(page, 18).value_or(0) * (percent / 100), 1, 0);
    out[{page, 21}] = level;
    out[{page, 22}] = level == 0 ? 0 : RoundValue(rows.correctedPrice / level, 1, -2);
    return out;
}

} // namespace doza
