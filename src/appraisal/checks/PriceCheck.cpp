/*
 * Recomputes the stored figures of the price list under the current rounding rules and reports
 * where they differ. The list has to be prepared first: sorted so that children follow their
 * parent, then given the parent's standard price in each child row, which the child's check reads.
 * The run takes the rows from the top and carries each recomputed figure into the next, down to
 * the total. Differences become message lines and coloured cells.
 */
#include "appraisal/checks/PriceCheck.h"

#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "grid/GridModel.h"
#include "lots/IndividualityTotal.h"
#include "lots/LotListWalk.h"
#include "lots/PriceCheckList.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"

namespace doza {

using namespace price_check;

namespace {

// Factor columns of the settings whose digits and method words round the rates.
constexpr int kAreaDifferenceRule = 5; // 地域格差
constexpr int kIndividualityRule = 6;  // 画地条件 （個性率）
constexpr int kStyleTokyo = 3;         // "2027rivuvi様式"

// The result is later compared with the stored rate by exact equality: under a rule that keeps one
// decimal, a stored 97.25 counts as a difference.
double RateByRule(double value, int rule) {
    const SettingsRecord &s = gtSettings();
    return RoundRateByNames(value, s.FactorRules(rule, 2), s.FactorRules(rule, 3));
}

QString Rate(double v) {
    return VbFormat(v, QStringLiteral("##0.0"));
}
QString Yen(double v) {
    return VbFormat(v, QStringLiteral("###,###,###,##0"));
}

double Cell(const GridModel &list, int col, int row) {
    return Nz_Num(list.GetText(col, row));
}

bool IsParentRow(const GridModel &list, int row) {
    QString kubun = list.GetText(Kubun, row);
    while (kubun.endsWith(u' ') || kubun.endsWith(u'　'))
        kubun.chop(1);
    return kubun == u"主";
}

class MessageList {
public:
    explicit MessageList(GridModel &grid) : m_grid(grid) {
        m_grid.SetMaxCols(qMax(m_grid.MaxCols(), 1));
        m_grid.SetMaxRows(0);
        m_grid.SetActiveCell(1, 1);
    }
    void add(const QString &text) {
        // The count runs on past the limit while the grid stops growing: message 501 is counted
        // but gets no row.
        ++m_count;
        if (m_count > kPriceCheckMessageRows)
            return;
        m_grid.SetMaxRows(m_count);
        m_grid.SetText(1, m_count, text);
    }

private:
    GridModel &m_grid;
    int m_count = 0;
};

// The individuality rate of the row rounded by the rule, reported when it differs or is 0; gives the factor.
double CheckIndividuality(GridModel &list, int row, const QString &label, int rule, MessageList &out) {
    const double stored = Cell(list, Individuality, row);
    // With a factor of 0 the unit price and total computed from it are 0 too, so nonzero stored
    // ones are reported as well. A rate of 98 gives 0.98.
    if (stored == 0) {
        out.add(label + QStringLiteral("の個性率が０になっています。"));
        list.SetBackColor(GridBlock(Individuality, row), kPriceCheckMark);
        return 0;
    }
    const double rounded = RateByRule(stored, rule);
    if (rounded != stored) {
        out.add(label + QStringLiteral(" 個性率 ") + Rate(stored) + QStringLiteral(" → ") + Rate(rounded));
        list.SetBackColor(GridBlock(Individuality, row), kPriceCheckMark);
    }
    return rounded / 100;
}

void CheckPrice(GridModel &list, int col, int row, const QString &label, const char *name, double computed,
                MessageList &out) {
    const double stored = Cell(list, col, row);
    if (computed == stored)
        return;
    out.add(label + QStringLiteral(" ") + QString::fromUtf8(name) + QStringLiteral(" ") + Yen(stored) +
            QStringLiteral(" → ") + Yen(computed));
    list.SetBackColor(GridBlock(col, row), kPriceCheckMark);
}

// Each recomputed figure feeds the next, so one differing rate can bring several messages. Before
// rounding, a child with parent price 50,000, difference 95, individuality 98 and area 100 gives
// 47,500, then 46,550 per ㎡, then 4,655,000 in total.
void CheckRow(GridModel &list, int row, const QString &label, MessageList &out) {
    double base = 0, factor = 0;
    if (!IsParentRow(list, row)) {
        const double stored = Cell(list, AreaDifference, row);
        const double difference = RateByRule(stored, kAreaDifferenceRule);
        if (difference != stored) {
            out.add(label + QStringLiteral(" 地域格差 ") + Rate(stored) + QStringLiteral(" → ") + Rate(difference));
            list.SetBackColor(GridBlock(AreaDifference, row), kPriceCheckMark);
        }
        base = RoundByMethodName(Cell(list, ParentStandardPrice, row) * difference / 100, 1);
        CheckPrice(list, StandardPrice, row, label, "標準価格", base, out);
        factor = CheckIndividuality(list, row, label, kIndividualityRule, out);
    } else {
        // A parent takes its standard price as stored. Under style 3 its individuality rate is
        // rounded by the area-difference rule, otherwise by the individuality rule.
        const int rule = gtSettings().SummaryStyleNo == kStyleTokyo ? kAreaDifferenceRule : kIndividualityRule;
        factor = CheckIndividuality(list, row, label, rule, out);
        base = Cell(list, StandardPrice, row);
    }
    const double unitPrice = RoundByMethodName(base * factor, 2);
    CheckPrice(list, UnitPrice, row, label, "1m2価格", unitPrice, out);
    CheckPrice(list, Total, row, label, "総額", RoundByMethodName(unitPrice * Cell(list, Area, row), 3), out);
}

} // namespace

void SortPriceList(GridModel &list) {
    if (list.MaxRows() < 1)
        return;
    // The block spans all columns, so the cells of a row move together.
    list.Sort(GridBlock(1, 1, list.MaxCols(), list.MaxRows()), kSortByRow, {{OrderKey, kSortAscending}});
}

void FillParentPrices(GridModel &list) {
    if (list.MaxCols() < ParentStandardPrice)
        list.SetMaxCols(ParentStandardPrice);
    // Needs the sorted order: a parent at 50,000 puts 50,000 into the rows below it until the next
    // parent row. Parent rows are not written.
    double parentPrice = 0;
    for (int row = 1; row <= list.MaxRows(); ++row) {
        if (IsParentRow(list, row))
            parentPrice = Cell(list, StandardPrice, row);
        else
            list.SetText(ParentStandardPrice, row, ListNumber(parentPrice));
    }
}

int RunPriceCheck(GridModel &list, GridModel &messages, const CheckProgress &progress) {
    MessageList out(messages);
    // At least 1, because a progress bar with the range 0 to 0 shows a busy state.
    progress.setMeter(0, qMax(list.MaxRows(), 1));
    int done = 0;
    for (int row = 1; row <= list.MaxRows(); ++row) {
        const QString label = CheckLotLabel(list.GetText(LotNo, row), Cell(list, LotNo1, row), Cell(list, LotNo2, row));
        progress.setStatus(CheckingText(label));
        CheckRow(list, row, label, out);
        list.SetText(1, row, QStringLiteral("0"));
        ++done;
        progress.setMeter(done, list.MaxRows());
    }
    progress.setStatus(QString());
    return done;
}

} // namespace doza
