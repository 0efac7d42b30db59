#include "reports/pages/AreaDiffMatrix.h"

#include "common/RecordHelpers.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/output/PrintJob.h"
#include "reports/output/Workbook.h"
#include "common/SettingsRecord.h"

#include <vector>

namespace doza {

namespace {

constexpr int kGridNo = 2;
constexpr int kListLines = 12; // lines of each "-要因" / "-率" list

struct Source {
    QString presence; // field of 主テーブル; the column is drawn when it is not 0
    int gridColumn;
    QString prefix; // field names: prefix + group word + suffix
    QString suffix;
};

// The columns of a source kind in drawing order; empty for an unknown kind.
std::vector<Source> sourcesOf(int kind, int mode, QString &fileName) {
    std::vector<Source> out;
    switch (kind) {
    case 1: {
        fileName = QStringLiteral("SI_05.MDB");
        const int slots = gtSettings().SalesFourCases == 1 ? 4 : 3;
        for (int n = 1; n <= slots; ++n)
            out.push_back({QStringLiteral("取引価格%1").arg(n), 5 + 4 * (n - 1), QStringLiteral("取引-地域-"),
                           QString::number(n)});
        break;
    }
    case 3:
        fileName = QStringLiteral("SI_07.MDB");
        out.push_back({QStringLiteral("素地取得原価"), 29, QStringLiteral("原価-地域-"), QString()});
        break;
    case 4: {
        fileName = QStringLiteral("SI_08.MDB");
        const QString suffix = mode == 2 ? QStringLiteral("-率合計") : QString();
        out.push_back({QStringLiteral("公価格1"), 33, QStringLiteral("公示-地域-"), suffix});
        out.push_back({QStringLiteral("基価格1"), 37, QStringLiteral("基準-地域-"), suffix});
        break;
    }
    default:
        break;
    }
    return out;
}

// A rate as the screens show it: one decimal, read back, so that 0.04 counts as 0.
double shownRate(double value) {
    return VbFormat(value, QStringLiteral("0.0")).toDouble();
}

} // namespace

void ReportFactorItems::Clear() {
    gaszFactorItemNames.fill(QString());
    gaFactorItemName.fill(QString());
    gaFactorItemMethod.fill(QString());
    gaFactorItemCategory.fill(0);
    gaFactorItemFlag.fill(0);
}

ReportFactorItems &reportFactorItems() {
    static ReportFactorItems items;
    return items;
}

const std::array<AreaConditionGroup, 5> &ConditionGroups() {
    static const std::array<AreaConditionGroup, 5> groups{{
        {3, 18, u"街路"},
        {19, 35, u"交通"},
        {36, 54, u"環境"},
        {55, 72, u"行政"},
        {73, 83, u"その他"},
    }};
    return groups;
}

double AreaGridValue(Recordset &grid, const LotKey &lot, int column, int row) {
    QVariantList keys = lot.Values();
    keys << double(kGridNo) << double(column) << double(row);
    grid.Seek(QStringLiteral("="), keys);
    return grid.NoMatch() ? 0 : Nz_Num(grid.Value(QStringLiteral("値")));
}

void DrawAreaDiffMatrix(PageContext &ctx, const LotKey &lot, int sourceKind, int mode) {
    QString fileName;
    const std::vector<Source> sources = sourcesOf(sourceKind, mode, fileName);
    if (sources.empty())
        return;
    Database db = ReportDb(fileName);
    if (!db.IsOpen())
        return;
    Recordset main = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    if (!SeekLot(main, lot)) {
        main.Close();
        return;
    }
    Recordset grid = db.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
    grid.SetIndex(QStringLiteral("IDX1"));

    const SettingsRecord &s = gtSettings();
    const bool points = sourceKind == 4;
    const int minus = points ? s.KijunPrintMinusTriangle : s.SalesPrintMinusTriangle;
    const int plus = points ? s.KijunPrintPlusSign : s.SalesPrintPlusSign;
    const int noPointZero = points ? s.KijunSupplementNoPointZero : s.SalesSupplementNoPointZero;
    const int totalDecimal = noPointZero == 1 ? 0 : 1;
    const ReportFactorItems &items = reportFactorItems();

    for (const Source &src : sources) {
        if (Nz_Num(main.Value(src.presence)) == 0)
            continue;
        for (const AreaConditionGroup &g : ConditionGroups()) {
            const QString word = QString::fromUtf16(g.word);
            if (mode == 2) {
                const QString names = src.prefix + word + QStringLiteral("-要因");
                const QString rates = src.prefix + word + QStringLiteral("-率");
                int line = 0;
                for (int row = g.header + 1; row <= g.lastItem && line < kListLines; ++row) {
                    const double value = AreaGridValue(grid, lot, src.gridColumn, row);
                    const QString text = value == 0
                                             ? QString()
                                             : SignedNumText(shownRate(value), s.KijunPrintMinusTriangle,
                                                             s.KijunPrintPlusSign, s.KijunPrintOneDecimal, false);
                    if (text.trimmed().isEmpty())
                        continue;
                    const QString name = row < ReportFactorItems::kRows ? items.gaszFactorItemNames[row] : QString();
                    Out_SetListText(ctx.page, ctx.sheet, ctx.mode, names, 0, line, name);
                    Out_SetListText(ctx.page, ctx.sheet, ctx.mode, rates, 0, line, text);
                    ++line;
                }
            }
            const QString field = src.prefix + word + src.suffix;
            const double total = shownRate(AreaGridValue(grid, lot, src.gridColumn, g.header));
            if (ctx.mode == kPrintWorkbook)
                Excel_FormatRange(ctx.sheet, field, kXlRight, kXlCentre, QStringLiteral("@"));
            Out_SetText(ctx.page, ctx.sheet, ctx.mode, field, SignedNumText(total, minus, plus, totalDecimal, true));
        }
    }
    grid.Close();
    main.Close();
}

} // namespace doza
