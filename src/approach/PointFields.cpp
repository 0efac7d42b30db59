/*
 * Builds the single table that ties each field name of a point block to a control array and index,
 * and translates those indexes for the second point. The table holds the official point's
 * positions only; PointControlIndex shifts them for the benchmark. A changed or added index
 * therefore has to fit both the layout in BuildFields and the ranges tested in PointControlIndex.
 */
#include "approach/PointFields.h"

namespace doza {

namespace {

std::vector<PointField> BuildFields() {
    using C = PointCtl;
    std::vector<PointField> f = {
        {QStringLiteral("番号№"), C::Number, 2, true},   {QStringLiteral("番号"), C::Text, 1, true},
        {QStringLiteral("番号1"), C::Number, 3, true},   {QStringLiteral("番号2"), C::Number, 4, true},
        {QStringLiteral("和暦№"), C::Number, 5, true},   {QStringLiteral("和暦"), C::Text, 2, true},
        {QStringLiteral("年"), C::Number, 6, true},      {QStringLiteral("月"), C::Number, 7, true},
        {QStringLiteral("価格1"), C::Number, 8, true},   {QStringLiteral("時点"), C::Number, 9, true},
        {QStringLiteral("標準化"), C::Number, 10, true}, {QStringLiteral("地域格差"), C::Number, 11},
        {QStringLiteral("地域印"), C::Mark, 0},          {QStringLiteral("価格2"), C::Number, 12},
        {QStringLiteral("目標格差"), C::Target, 1},      {QStringLiteral("目標価格"), C::Target, 0},
    };
    for (int n = 1; n <= 5; ++n) {
        const QString d = QString::number(n);
        // Number and rate alternate in ImNumber1: row 1 takes boxes 13 and 14, row 5 takes 21 and
        // 22. The names fill ImText1 3 to 7.
        f.push_back({QStringLiteral("時点内訳№") + d, C::Number, 11 + 2 * n, true});
        f.push_back({QStringLiteral("時点内訳") + d, C::Text, 2 + n, true});
        f.push_back({QStringLiteral("時点格差") + d, C::Number, 12 + 2 * n, true});
    }
    const char16_t *groups[] = {u"街路", u"交通", u"環境", u"画地", u"行政", u"その他"};
    for (int g = 0; g < 6; ++g)
        f.push_back({QStringLiteral("標準化") + QString::fromUtf16(groups[g]), C::Number, 87 + g, true});
    f.push_back({QStringLiteral("前年価格"), C::Number, 84, true});
    f.push_back({QStringLiteral("対前年変動率"), C::Number, 85, true});
    f.push_back({QStringLiteral("月率変動率"), C::Number, 86, true});
    for (int n = 1; n <= 6; ++n) {
        const QString d = QString::number(n);
        f.push_back({QStringLiteral("標準化条件") + d, C::Text, 34 + n, true});
        // Rows 1 to 5 fill boxes 23 to 32. The area rows start at 33, so row 6 sits apart at 93
        // and 94, with its name in text box 41 instead of 13.
        f.push_back({QStringLiteral("標準化内訳№") + d, C::Number, n < 6 ? 21 + 2 * n : 93, true});
        f.push_back({QStringLiteral("標準化内訳") + d, C::Text, n < 6 ? 7 + n : 41, true});
        f.push_back({QStringLiteral("標準化格差") + d, C::Number, n < 6 ? 22 + 2 * n : 94, true});
    }
    for (int n = 1; n <= 5; ++n) {
        const QString d = QString::number(n);
        // These rows leave fromCard at false, so they belong to the lot's record and not to what
        // the card supplies.
        f.push_back({QStringLiteral("地域内訳№") + d, C::Number, 31 + 2 * n});
        f.push_back({QStringLiteral("地域内訳") + d, C::Text, 12 + n});
        f.push_back({QStringLiteral("地域格差") + d, C::Number, 32 + 2 * n});
    }
    return f;
}

} // namespace

const std::vector<PointField> &PointBlockFields() {
    // Built on the first call and kept for the whole run, so callers may hold on to the reference.
    static const std::vector<PointField> fields = BuildFields();
    return fields;
}

QString PointControlArray(PointCtl ctl) {
    switch (ctl) {
    case PointCtl::Number:
        return QStringLiteral("ImNumber1");
    case PointCtl::Text:
        return QStringLiteral("ImText1");
    case PointCtl::Target:
        return QStringLiteral("ImNumber2");
    case PointCtl::Mark:
        return QStringLiteral("Check1");
    }
    return {};
}

int PointControlIndex(const PointField &field, int kind) {
    // Any kind other than 2 counts as official, as it does in PointPrefix.
    if (kind != 2)
        return field.index;
    // The benchmark half repeats the official half's layout further on in each array.
    switch (field.ctl) {
    case PointCtl::Number:
        // Two offsets are needed because official boxes 84 to 94 lie behind the benchmark's first
        // block: 42 moves to 83, but 84 moves to 95 and 94 to 105.
        return field.index <= 42 ? field.index + 41 : field.index + 11;
    case PointCtl::Text:
        // Likewise 17 moves to 34, while 35 moves to 42 and 41 to 48.
        return field.index <= 17 ? field.index + 17 : field.index + 7;
    case PointCtl::Target:
        return field.index + 2;
    case PointCtl::Mark:
        return field.index + 1;
    }
    return field.index;
}

QString PointPrefix(int kind) {
    return kind == 2 ? QStringLiteral("基") : QStringLiteral("公");
}

} // namespace doza
