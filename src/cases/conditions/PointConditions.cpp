// The condition grid of the published points (grid 6, 7 rows), shared by "公示地" and "基準地", each kept in its
// own section of "Vovov.ini". The search reads the rows at these numbers.
#include <QStringList>

#include "cases/conditions/CondRowMakers.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

using namespace condrows;

constexpr int kNumberRow = 4;

constexpr CondRow kPointRows[] = {
    // The screen writes the work file's prefecture into the grey cell.
    Pref(CondCell::Static, 0),
    {2, u"市区町村ｺｰﾄﾞ", nullptr, CondCell::Float, 0, 3, 0, IniForm::NumberList, nullptr, nullptr, nullptr, 2, 2},
    {3, u"", nullptr, CondCell::Static, 0, 0, 0, IniForm::NumberList, nullptr, nullptr, nullptr},
    {kNumberRow, u"標準(基準)地番号", nullptr, CondCell::Edit, 20, 0, 0, IniForm::Positional, nullptr, nullptr, nullptr,
     2, 5},
    {5, u"用途番号", nullptr, CondCell::Float, 0, 3, 0, IniForm::TextList, nullptr, nullptr, nullptr},
    Dates(6, u"価格時点"),
    Nums(7, u"公示(基準)価格", CondCell::Float, 9, 0, kPerSqmFrom, kPerSqmTo),
};

constexpr PickRow kPointPicks[] = {
    {2, 3, 2, 5, false, u"MST_003_%02d.MDB", 24, 20, kPickTeal},
};

constexpr int kPointOrder[] = {1, 2, 3, 4, 5, 6, 7};

// The municipalities come from the points' 番号№, the numbers from the distinct 番号 of the header table.
bool pointPickHook(const ConditionKind &k, const GridModel &g, int col, int row, std::optional<PickRequest> &request) {
    if (row == kNumberRow && col >= 2) {
        PickRequest r;
        r.mode = 24;
        r.width = 20;
        r.caseField = QStringLiteral("番号");
        request = r;
        return true;
    }
    ConditionKind plain = k;
    plain.pickHook = nullptr;
    request = ConditionPickList(plain, g, col, row);
    if (request) {
        request->fromCases = true;
        request->prefecture = Val(Trim(g.GetText(2, 1)));
    }
    return true;
}

// Row 4 keeps every position, empties included, and comes back only where a part holds text.
std::optional<QString> numberValue(const GridModel &g, const CondRow &e) {
    if (e.row != kNumberRow)
        return std::nullopt;
    QStringList parts;
    for (int c = 2; c <= 5; ++c)
        parts << Trim(g.GetText(c, e.row));
    const QString v = parts.join(QLatin1Char(','));
    return Trim(v).size() > 2 ? v : QString();
}

constexpr int kNumberCols[] = {2, 3, 4, 5};

bool placeNumbers(GridModel &g, const CondRow &e, const QString &value) {
    if (e.row != kNumberRow)
        return false;
    PlaceParts(g, e.row, value, kNumberCols);
    return true;
}

constexpr ConditionKind PointKind(const char16_t *kind) {
    return {.kind = kind,
            .title = kind,
            .spdIndex = 6,
            .cols = 6,
            .rows = 7,
            .header = u"主テーブル",
            .value2 = u"サブテーブル１",
            .value3 = nullptr,
            .correction = nullptr,
            .rows_ = kPointRows,
            .picks = kPointPicks,
            .saveOrder = kPointOrder,
            .pickHook = pointPickHook,
            .ownValue = numberValue,
            .ownPlace = placeNumbers};
}

constexpr ConditionKind kOfficial = PointKind(u"公示地");
constexpr ConditionKind kBenchmark = PointKind(u"基準地");

} // namespace

const ConditionKind *PointConditionKind(bool benchmark) {
    return benchmark ? &kBenchmark : &kOfficial;
}

} // namespace doza
