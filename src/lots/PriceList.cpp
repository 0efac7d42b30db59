/*
 * Recomputes the lots of the lot tree and lists them with values from several databases, all
 * inside one LotTransaction. BuildPriceList guards against a second start, checks the required
 * files and runs Fill, which hands WalkListLots one callback that recomputes a lot and one that
 * fills its row. The row callback lets repaint events through while it works, which is why the
 * guard is needed. The parent/child tab is read only after the transaction has ended.
 */
#include "lots/PriceList.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "common/Context.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "common/SettingsRecord.h"
#include "grid/GridModel.h"
#include "lots/LotListWalk.h"
#include "lots/LotRecompute.h"
#include "lots/LotTransaction.h"
#include "platform/db/Recordset.h"

namespace doza {

namespace {

using namespace price_list;

// Set while a list is being built. Events processed during the walk can lead back into
// BuildPriceList, which then returns false at once instead of starting a second walk on the same
// grid.
bool g_building = false;
constexpr qint64 kEventsEveryMs = 50;

using Table = ListTable;

bool Fill(GridModel &grid, ListFill &fill, LotTransaction &save) {
    const PriceListFiles files(save);
    // The decision file is optional: without it the route price stays empty.
    Database *decisionDb = save.Open(LotFilePath(QStringLiteral("SI_09.MDB")));
    if (!files.Opened())
        return false; // the opener has told the user

    const QString main = QStringLiteral("主テーブル");
    const std::vector<LotTreeEntry> lots = ListLotTree(*files.lotTree);
    const bool areaAsScale = gtSettings().ValuationAreaChoice == 1;
    // Values are read back by their position in these lists: reg.Num(4) is the area, whichever of
    // the two fields was chosen. Reordering a list means changing the indexes in fillRow as well.
    Table reg(files.reg, main, {"整理番号", "用途区分№", "用途区分", "所在地番", areaAsScale ? "対象規模" : "地積"});
    Table memo(files.memo, main, {"今回標準価格A", "今回鑑定価格C"});
    Table summary(files.summary, main,
                  {"比準価格", "収益価格", "積算価格", "公示価格", "基準価格", "標準価格", "個性率", "鑑定価格", "総額",
                   "地域格差"});
    Table decision(decisionDb, main, {"路線時価"});
    Table income(files.income, main, {"算定方法", "直管理", "直番号"});
    Table direct(files.direct, QStringLiteral("直接法２"), {"値"});

    const LotTreeColumns treeCols{Kubun, LotNo, LotNo1, LotNo2, OrderKey, NumberKey};
    auto put = [&grid](int col, int row, double value) { grid.SetText(col, row, ListNumber(value)); };

    QElapsedTimer sinceEvents;
    sinceEvents.start();
    auto recompute = [](const LotKey &key) { RecomputeLot(key, 0); };
    const ListLotRow fillRow = [&](int, int row, const LotTreeEntry &lot, const QVariantList &key) {
        if (reg.Seek(key)) {
            put(SortNo, row, reg.Num(0));
            put(UseNo, row, reg.Num(1));
            grid.SetText(UseKind, row, reg.Str(2));
            grid.SetText(Location, row, reg.Str(3));
            put(Area, row, reg.Num(4));
        }
        if (memo.Seek(key)) {
            put(MemoStandard, row, memo.Num(0));
            put(MemoUnit, row, memo.Num(1));
        }
        if (summary.Seek(key)) {
            // Same order as the first nine summary fields: index 1 is 収益価格 and goes to
            // IncomePrice. The tenth field, 地域格差, is handled apart because parents do not show it.
            const int cols[] = {ComparisonPrice, IncomePrice,   CostPrice, PublicPrice, BenchmarkPrice,
                                StandardPrice,   Individuality, UnitPrice, Total};
            for (int i = 0; i < 9; ++i)
                put(cols[i], row, summary.Num(i));
            if (!lot.parent)
                put(AreaDifference, row, summary.Num(9));
        }
        if (decision.Seek(key))
            put(RoutePrice, row, decision.Num(0));
        // Emptied first, since the block below fills these two cells only when a direct-method
        // value is found.
        grid.SetText(DirectRentReal, row, QString());
        grid.SetText(DirectRentPaid, row, QString());
        if (income.Seek(key) && income.Num(0) == 1) {
            // The adopted direct-method case replaces the summary's income price where it has the value.
            const QString kanri = income.Str(1);
            // The case number goes through RoundValue before it serves as part of the seek key.
            const double number = RoundValue(income.Num(2), 1, 0);
            // Pairs a page and value number with the target column. The last entry overwrites the
            // income price put in from the summary, so this block has to follow the summary block.
            const struct {
                double page, value;
                int col;
            } values[] = {{2, 42, DirectRentReal}, {2, 43, DirectRentPaid}, {6, 10, IncomePrice}};
            for (const auto &v : values)
                if (direct.Seek({kanri, number, v.page, v.value}))
                    put(v.col, row, direct.Num(0));
        }
        // Repaints only, a few times a second: the user's input waits until the list stands.
        if (sinceEvents.elapsed() >= kEventsEveryMs && QCoreApplication::instance()) {
            // User input is held back, but other events still run here and may call into the
            // program.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sinceEvents.restart();
        }
    };
    WalkListLots(fill, grid, lots, treeCols, recompute, fillRow);
    return true;
}

} // namespace

bool BuildPriceList(GridModel &grid, const LotKey &currentLot, ParentChildTab *tab) {
    if (g_building)
        return false;
    g_building = true;
    // The destructor clears the flag on every way out, exceptions included; otherwise one failed
    // run would block later lists.
    struct Done {
        ~Done() { g_building = false; }
    } done;

    ListFill fill(grid, Count);
    if (!RequireListFiles({ListFile::LotTree, ListFile::Register, ListFile::MemoPrices, ListFile::PriceSummary}))
        return false;
    // One save for every recomputation: the files stay open from the first lot to the last.
    if (!RunInLotTransaction([&](LotTransaction &save) { return Fill(grid, fill, save); })) {
        // Removes the rows that were filled before the failure.
        grid.SetMaxRows(0);
        return false;
    }
    if (tab) // the files are closed again: the tab reads the lot tree itself
        *tab = ShowParentChildTab(QStringLiteral("SI_13"), currentLot.lotNo, currentLot.lotNo1, currentLot.lotNo2);
    return true;
}

} // namespace doza
