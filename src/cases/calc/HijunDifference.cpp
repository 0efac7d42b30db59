#include "cases/calc/HijunDifference.h"

#include <vector>

#include "appraisal/FactorLookups.h"
#include "appraisal/tables/ComparisonTable.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "grid/GridModel.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

QString U(const char *s) {
    return QString::fromUtf8(s);
}

HijunTableKey KeyOf(const HijunItem &item) {
    return {item.youtoKuiki, item.tableName, item.condition, item.itemName};
}

// カテゴリー 2: the cell of the first band whose headings both lie above the two contents.
double BandCell(Database &db, const HijunItem &item) {
    const double s = Val(item.reference);
    const double c = Val(item.subject);
    Recordset rs =
        db.OpenRecordset(U("SELECT 行タイトル, 列タイトル, 格差率 FROM 格差テーブル WHERE ") + U(kHijunKeyWhere),
                         RecordsetType::Snapshot, HijunKeyValues(KeyOf(item)));
    bool found = false;
    double bestRow = 0, bestCol = 0, rate = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const double r = Val(Nz_Str(rs.Value(U("行タイトル"))));
        const double k = Val(Nz_Str(rs.Value(U("列タイトル"))));
        if (r <= s || k <= c)
            continue;
        if (!found || r < bestRow || (r == bestRow && k < bestCol)) {
            found = true;
            bestRow = r;
            bestCol = k;
            rate = Nz_Num(rs.Value(U("格差率")));
        }
    }
    rs.Close();
    return rate;
}

struct Heading {
    double title;
    double level;
};

// The heading level of x: interpolated between the neighbouring headings, below the first on the line from
// the origin, above the last on the extension of the last segment.
double HeadingLevel(const std::vector<Heading> &headings, double x) {
    if (headings.empty())
        return 0;
    size_t i = 0;
    while (i < headings.size() && !(headings[i].title > x))
        ++i;
    if (i == headings.size())
        i = headings.size() - 1;
    const double h = headings[i].title, dh = headings[i].level;
    const double l = i == 0 ? 0 : headings[i - 1].title;
    const double dl = i == 0 ? 0 : headings[i - 1].level;
    if (h == l)
        return 0;
    return dh + (x - h) * (dh - dl) / (h - l);
}

std::vector<Heading> Headings(Database &db, const HijunTableKey &key) {
    std::vector<Heading> headings;
    for (const HijunHeading &h : ReadHijunHeadings(db, key))
        headings.push_back({Val(h.title), h.kakusa});
    return headings;
}

} // namespace

HijunMethod HijunMethodOf(const QString &methodText) {
    if (methodText == U("マトリクス") || methodText == U("ﾏﾄﾘｸｽ"))
        return HijunMethod::Matrix;
    if (methodText == U("リニア") || methodText == U("ﾘﾆｱ"))
        return HijunMethod::LinearRatio;
    if (methodText == U("リニア差") || methodText == U("ﾘﾆｱ差"))
        return HijunMethod::LinearDifference;
    return HijunMethod::None;
}

double HijunKakusa(Database &hjn, const HijunItem &item) {
    const std::optional<HijunTableHeader> table = ReadHijunHeader(hjn, KeyOf(item));
    if (!table || item.method.isEmpty())
        return 0;

    const HijunMethod method = HijunMethodOf(item.method);
    if (method == HijunMethod::Matrix) {
        if (table->category == 1) {
            Recordset cells = hjn.OpenRecordset(U("格差テーブル"), RecordsetType::Table);
            cells.SetIndex(U("IDX2"));
            QVariantList keys = HijunKeyValues(KeyOf(item));
            keys << item.reference << item.subject;
            cells.Seek(U("="), keys);
            return cells.NoMatch() ? 0 : Nz_Num(cells.Value(U("格差率")));
        }
        return table->category == 2 ? BandCell(hjn, item) : 0;
    }
    if (method == HijunMethod::None)
        return 0;
    const std::vector<Heading> headings = Headings(hjn, KeyOf(item));
    const double gS = HeadingLevel(headings, Val(item.reference));
    const double gC = HeadingLevel(headings, Val(item.subject));
    const double result = method == HijunMethod::LinearDifference ? gC - gS : ((100 + gC) / (100 + gS) - 1) * 100;
    return HijunRound(result, table->digits, table->rounding);
}

void Keisan_HijunKakusa(GridModel &grid, const QString &youtoKuiki, const QString &tableName, std::optional<int> row) {
    const int first = row ? *row : 3;
    const int last = row ? *row : grid.MaxRows();
    WithOpenDatabase(ComparisonTablePath(), [&](Database &db) {
        for (int r = first; r <= last; ++r) {
            const HijunItem item{youtoKuiki,
                                 tableName,
                                 grid.GetText(1, r),
                                 RTrimBlanks(grid.GetText(2, r)),
                                 RTrimBlanks(grid.GetText(8, r)),
                                 RTrimBlanks(grid.GetText(4, r)),
                                 RTrimBlanks(grid.GetText(5, r))};
            double difference = 0;
            try {
                difference = HijunKakusa(db, item);
            } catch (const DbError &) {
                // A table that cannot be read gives no difference, as a missing one does.
            }
            grid.SetText(7, r, QString::number(difference, 'g', 15));
        }
    });
}

} // namespace doza
