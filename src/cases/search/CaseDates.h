#pragma once
// Case dates kept as era year, month and day items on page 1 of the value table, with the era offset in the
// second value table and the era name in a header field: the text the searches compare and the converted
// date the lists show.
#include <QString>
#include <functional>
#include <optional>

namespace doza {

class CaseReader;

// The items of one case date: V(page, year), V(page, month), V(page, day) (day -1: the date has no day), the
// era offset T(page, offset) and the era name in the header field `eraField`.
struct CaseDateItems {
    const char16_t *eraField;
    int offset, year, month, day = -1;
    int page = 1;
};

inline constexpr CaseDateItems kSurveyDate{u"調査和暦", 5, 5, 6, 7};

// The date as searched: year T(page, offset) + V(page, year) in four digits ("0000" without the year item), then
// "/mm" and "/dd" ("00" for a missing part); no day part when the date has none.
QString CaseDateKey(CaseReader &c, const CaseDateItems &d);

// The date as listed, converted from its era: "yyyy/mm/dd" ("yyyy/mm" when the date has no day), or "" when
// the offset is 0 or missing, the era year or the month is 0, a part has more than two digits or the era is
// unknown.
QString CaseDateText(CaseReader &c, const CaseDateItems &d);
// The same from any source of a case: its header text by field name and its items V(page, item) and T(page, item).
struct CaseItemSource {
    std::function<QString(const QString &)> text;
    std::function<std::optional<double>(int, int)> V, T;
};
QString CaseDateText(const CaseItemSource &c, const CaseDateItems &d);

// The contract date of a transaction case ("取引宅地" or "取引林地") as "yyyy/mm/dd", falling back to the
// registration-cause date (Get_KeiyakuBi_Text format 2, from the rows the reader already holds).
QString CaseContractDate(CaseReader &c, const QString &kind);

} // namespace doza
