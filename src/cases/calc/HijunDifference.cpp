#include "cases/calc/HijunDifference.h"

#include <algorithm>
#include <vector>

#include "appraisal/FactorLookups.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "grid/GridModel.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

QString U(const char *s) {
    return QString::fromUtf8(s);
}

const char *const kKeyWhere = "用途区域 = ? AND 比準表名 = ? AND 条件 = ? AND 項目名 = ?";

QVariantList Keys(const HijunItem &item) {
    return {item.youtoKuiki, item.tableName, item.condition, item.itemName};
}

// カテゴリー 2: the cell of the first band whose headings both lie above the two contents.
double BandCell(Database &db, const HijunItem &item) {
    const double s = Val(item.reference);
    const double c = Val(item.subject);
    Recordset rs = db.OpenRecordset(U("SELECT 行タイトル, 列タイトル, 格差率 FROM 格差テーブル WHERE ") + U(kKeyWhere),
                                    RecordsetType::Snapshot, Keys(item));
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
    double order;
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

std::vector<Heading> Headings(Database &db, const HijunItem &item) {
    std::vector<Heading> headings;
    Recordset rs = db.OpenRecordset(U("SELECT 行番号, 行タイトル, 格差 FROM 見出しテーブル WHERE ") + U(kKeyWhere),
                                    RecordsetType::Snapshot, Keys(item));
    for (; !rs.IsEOF(); rs.MoveNext())
        headings.push_back(
            {Nz_Num(rs.Value(U("行番号"))), Val(Nz_Str(rs.Value(U("行タイトル")))), Nz_Num(rs.Value(U("格差")))});
    rs.Close();
    std::stable_sort(headings.begin(), headings.end(),
                     [](const Heading &a, const Heading &b) { return a.order < b.order; });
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
    Recordset table = hjn.OpenRecordset(U("主テーブル"), RecordsetType::Table);
    table.SetIndex(U("IDX1"));
    table.Seek(U("="), Keys(item));
    if (table.NoMatch() || item.method.isEmpty())
        return 0;
    const double category = Nz_Num(table.Value(U("カテゴリー")));
    const int digits = 1 - int(Nz_Num(table.Value(U("表示桁数"))));
    const int mode = int(Nz_Num(table.Value(U("端数処理")))) - 1;
    table.Close();

    const HijunMethod method = HijunMethodOf(item.method);
    if (method == HijunMethod::Matrix) {
        if (category == 1) {
            Recordset cells = hjn.OpenRecordset(U("格差テーブル"), RecordsetType::Table);
            cells.SetIndex(U("IDX2"));
            QVariantList keys = Keys(item);
            keys << item.reference << item.subject;
            cells.Seek(U("="), keys);
            return cells.NoMatch() ? 0 : Nz_Num(cells.Value(U("格差率")));
        }
        return category == 2 ? BandCell(hjn, item) : 0;
    }
    if (method == HijunMethod::None)
        return 0;
    const std::vector<Heading> headings = Headings(hjn, item);
    const double gS = HeadingLevel(headings, Val(item.reference));
    const double gC = HeadingLevel(headings, Val(item.subject));
    const double result = method == HijunMethod::LinearDifference ? gC - gS : ((100 + gC) / (100 + gS) - 1) * 100;
    return RoundByMode(result, digits, mode);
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
