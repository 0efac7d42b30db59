/*
 * Fills the output grid in two passes. FillDefaults writes an empty form into the cells by their
 * type and column, and FillOutputGrid then writes the fillers' values over it, so the defaults
 * have to go first. FillOutputGrid lists the rows that have a key, recomputes their lots and runs
 * the steps, attaching a step's files for the time of that step. Errors are caught per row and per
 * step and gathered in the fill for the caller. Format column c stands in grid column c + 2
 * throughout.
 */
#include "handover/tokyo/output/TokyoOutputDriver.h"

#include <QFileInfo>
#include <optional>

#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "handover/tokyo/TokyoKey.h"
#include "handover/tokyo/output/TokyoOutputFill.h"
#include "lots/LotNavigation.h"
#include "lots/LotRecompute.h"
#include "platform/text/VbText.h"
#include "reports/output/AttachedFiles.h"

namespace doza {

namespace {

// The red part is the lowest byte: 253 * 65536 + 226 * 256 + 225 = 16638689. FillDefaults knows
// the distributed cells by this colour alone, so it must equal the colour the grid is painted
// with.
constexpr long kShadedColor = 16638689; // RGB(225, 226, 253): the distributed columns
constexpr int kChangeColumn = 5;        // 修正内容
constexpr int kKindColumn = 8;          // 種類区分
constexpr int kAdditionalFlagColumn = 249;
constexpr int kBaseFloorFlagColumn = 501; // 基準階判定フラグ
constexpr int kBaseFloorDefault = 9;

// Both ends belong to the range, so {110, 110} is the single column 110.
struct Range {
    int from, to;
};
// Date parts and numbers written as zeros to the column's width.
constexpr Range kZeroFilled[] = {{13, 15},   {19, 24},   {59, 60},   {71, 72},   {83, 84},   {110, 110},
                                 {135, 138}, {142, 142}, {583, 584}, {592, 595}, {665, 668}, {738, 741}};
// Factor breakdown texts: empty group, empty item, rate 0.0.
constexpr Range kNoFactor[] = {{117, 134}, {149, 166}, {182, 187}, {271, 288}, {297, 314}, {323, 340}};
constexpr int kCorrectionColumn = 55; // 補正の有無

bool inRanges(int c, const Range *begin, const Range *end) {
    for (const Range *r = begin; r != end; ++r)
        if (c >= r->from && c <= r->to)
            return true;
    return false;
}

// c is a format column, while ZeroFillText takes a grid column, hence c + 2: column 13 goes in as
// 15 and is turned back to 13 there. A column in none of the lists gets an empty text.
QString textDefault(const ClsTokyoFmt2027 &fmt, int c) {
    if (inRanges(c, std::begin(kZeroFilled), std::end(kZeroFilled)))
        return ZeroFillText(fmt, c + 2);
    if (c == kCorrectionColumn)
        return QStringLiteral(u"×");
    if (inRanges(c, std::begin(kNoFactor), std::end(kNoFactor)))
        return QStringLiteral(",,0.0");
    return QString();
}

// False when the step failed; the run goes on either way.
template <class Step> bool guarded(Step &&step) {
    // A return inside the step counts as success; only an exception derived from std::exception
    // gives false.
    try {
        step();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

struct RowToFill {
    int row;
    LotKey key;
    int shurui;
};

bool attachReport(AttachScope &s, const TokyoOutputFill &f) {
    return AttachTokyoLinks(s, f, {"si00m", "si04m", "si_hm", "si12m", "si12s", "si01m", "si10m", "si_opt_13"});
}
bool attachApproaches(AttachScope &s, const TokyoOutputFill &f) {
    return AttachTokyoLinks(s, f, {"si00m", "si04m", "si05m", "si06m", "si07m", "si_hm"});
}
bool attachPointComparison(AttachScope &s, const TokyoOutputFill &f) {
    return AttachTokyoLinks(s, f, {"si00m", "si04m", "si08m", "si09m", "si_hm", "si12m"});
}
// si_hs is the second table of the register file that si_hm attaches, so the two need one
// attachment.
bool attachRegister(AttachScope &s, const TokyoOutputFill &f) {
    return AttachTokyoLinks(s, f, {"si04m", "si_hm", "si_hs"});
}
bool attachCaseFactors(AttachScope &s, const TokyoOutputFill &f) {
    return AttachTokyoLinks(s, f, {"si04m", "si05m", "si_hm"});
}
bool attachIncome(AttachScope &s, const TokyoOutputFill &f) {
    return AttachTokyoLinks(s, f, {"si04m", "si06m", "si_hm"});
}
bool attachCase(AttachScope &s, const TokyoOutputFill &f) {
    return AttachTokyoLinks(s, f, {"si04m"});
}
bool attachPoint(AttachScope &s, const TokyoOutputFill &f) {
    return AttachTokyoLinks(s, f, {"si_opt_9", "si_opt_13"});
}

// The case number is bound at compile time, which gives the three case steps the same signature as
// the other fillers.
template <int CaseIndex> void fillCase(TokyoOutputFill &fill, int firstCol, int row, const LotKey &key) {
    FillColumns_Case(fill, firstCol, row, key, CaseIndex);
}

} // namespace

QString ZeroFillText(const ClsTokyoFmt2027 &fmt, int gridCol) {
    return QString(qMax(0, fmt.Length(gridCol - 2)), QChar(u'0'));
}

void FillDefaults(ClaSpread &grid, const ClsTokyoFmt2027 &fmt) {
    GridModel *g = grid.Spd;
    if (!g)
        return;
    const int cols = g->MaxCols();
    const int rows = g->MaxRows();
    // The text default of each format column, worked out once for all rows.
    std::vector<QString> texts(size_t(cols + 1));
    for (int col = 3; col <= cols; ++col)
        texts[size_t(col)] = textDefault(fmt, col - 2);
    const bool redraw = g->ReDraw();
    g->SetReDraw(false);
    for (int row = 1; row <= rows; ++row) {
        for (int col = 3; col <= cols; ++col) {
            const int c = col - 2;
            const int type = g->CellType(col, row);
            // Distributed cells keep their content, except that an edit cell in the change column
            // starts as 4,3.
            if (g->BackColor(col, row) == kShadedColor) {
                if (c == kChangeColumn && type == kCellTypeEdit)
                    g->SetText(col, row, QStringLiteral("4,3"));
                continue;
            }
            if (c == kAdditionalFlagColumn)
                continue;
            // Number cells get 0, the base floor flag 9; a cell of another type is left as it is.
            if (type == kCellTypeEdit)
                g->SetText(col, row, texts[size_t(col)]);
            else if (type == kCellTypeFloat || type == kCellTypeCurrency)
                g->SetText(col, row, QString::number(c == kBaseFloorFlagColumn ? kBaseFloorDefault : 0));
        }
    }
    g->SetReDraw(redraw);
}

const std::vector<TokyoFillerStep> &TokyoOutputSteps() {
    using K = TokyoRowKind;
    // firstCol is a grid column: 58 is format column 56. The case blocks lie 73 columns apart
    // (574, 647, 720).
    static const std::vector<TokyoFillerStep> steps = {
        {"FillColumns_Report", 3, K::Appraisal, attachReport, FillColumns_Report},
        {"FillColumns_Approaches", 58, K::Appraisal, attachApproaches, FillColumns_Approaches},
        {"FillColumns_PointComparison", 111, K::Appraisal, attachPointComparison, FillColumns_PointComparison},
        {"FillColumns_Register", 197, K::Appraisal, attachRegister, FillColumns_Register},
        {"FillColumns_CaseFactors", 271, K::Appraisal, attachCaseFactors, FillColumns_CaseFactors},
        {"FillColumns_Income", 349, K::Appraisal, attachIncome, FillColumns_Income},
        {"FillColumns_Case 1", 574, K::Appraisal, attachCase, fillCase<1>},
        {"FillColumns_Case 2", 647, K::Appraisal, attachCase, fillCase<2>},
        {"FillColumns_Case 3", 720, K::Appraisal, attachCase, fillCase<3>},
        {"FillColumns_Point", 3, K::Point, attachPoint, FillColumns_Point},
    };
    return steps;
}

void FillOutputGrid(TokyoOutputFill &fill, const std::vector<TokyoFillerStep> &steps,
                    const TokyoOutputProgress &progress) {
    fill.pointMissing = false;
    fill.fillFailures.clear();
    fill.staleLots.clear();
    GridModel *g = fill.grid.Spd;
    if (!g)
        return;
    const bool redraw = g->ReDraw();
    g->SetReDraw(false);
    const auto tell = [&](int done, int total) {
        if (progress.step)
            progress.step(done, total);
    };

    std::vector<RowToFill> rows;
    for (int row = 1; row <= g->MaxRows(); ++row)
        guarded([&] {
            // A row without a key never enters the list, so neither the recomputation nor a filler
            // touches it.
            const std::optional<LotKey> key = TokyoRowKey(fill.grid, row);
            if (!key)
                return;
            int shurui = int(Val(fill.grid.CellValue(kKindColumn + 2, row).toString()));
            // Kind 3 is handled as kind 1 from here on, also in fill.shurui.
            rows.push_back({row, *key, shurui == 3 ? 1 : shurui});
        });
    const int total = int(rows.size());

    // Every lot first: an attached file is held, so the chain could not open it while a filler reads it.
    fill.CloseSlots();
    // A lot that fails is noted in staleLots, yet its row still goes through the fillers, so the
    // caller has to look at that list before using the grid.
    for (int i = 0; i < total; ++i) {
        const LotKey &key = rows[size_t(i)].key;
        // The fillers would read the values stored before: such a lot must not reach the file.
        if (!guarded([&] { RecomputeLot(key, 0); }))
            fill.staleLots << LotLabel(key.lotNo, key.lotNo1, key.lotNo2, QStringLiteral("－"));
        tell(i + 1, total);
    }

    for (const TokyoFillerStep &step : steps) {
        const QString name = QString::fromUtf8(step.name);
        int failedRows = 0;
        const bool ran = guarded([&] {
            AttachScope scope(fill.temp);
            // An attachment failure is reported here and the return leaves ran true, so the step
            // adds one line, not two.
            if (step.attach && !step.attach(scope, fill)) {
                const QString file = QFileInfo(scope.failedPath()).fileName();
                fill.fillFailures << (file.isEmpty()
                                          ? QStringLiteral("「%1」：読み込むファイルを開けませんでした。").arg(name)
                                          : QStringLiteral("「%1」：%2 を開けませんでした。").arg(name, file));
                return;
            }
            for (int i = 0; i < total; ++i) {
                const RowToFill &r = rows[size_t(i)];
                // Kind 4 rows go to the Appraisal steps and the others to the Point steps: kind 4
                // with a Point step compares true with false and is skipped. Skipped rows are not
                // told to the progress, so its count can jump.
                if ((r.shurui == 4) != (step.rows == TokyoRowKind::Appraisal))
                    continue;
                // The fillers get the kind through the fill, so it has to be set before the call.
                fill.shurui = r.shurui;
                if (!guarded([&] { step.fill(fill, step.firstCol, r.row, r.key); }))
                    ++failedRows;
                tell(i + 1, total);
            }
            // A slot still holding a file would keep the next filler's attachment of it out.
            fill.CloseSlots();
        });
        if (!ran)
            fill.fillFailures << QStringLiteral("「%1」：実行中にエラーが発生しました。").arg(name);
        else if (failedRows > 0)
            fill.fillFailures << QStringLiteral("「%1」：%2行で作成できませんでした。").arg(name).arg(failedRows);
    }
    // Covers a step that threw before reaching its own CloseSlots.
    fill.CloseSlots();
    g->SetReDraw(redraw);
}

} // namespace doza
