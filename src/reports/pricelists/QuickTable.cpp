/*
 * Fills the grid of trial prices lot by lot and then works out the ratios between the prices.
 * BuildQuickTable checks the needed files and opens one save around Fill, which hands the lot
 * tree, a recomputation and a row filler to WalkListLots. The row filler looks up the same lot key
 * in several tables and copies what it finds; a lot without a record in one of them keeps those
 * cells unfilled. CalcRatioColumns runs last because it reads the prices back from the grid. A
 * flag shared by the whole program refuses a second build while one is running.
 */
#include "reports/pricelists/QuickTable.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "chain/LotRecalc.h"
#include "common/Context.h"
#include "common/Rounding.h"
#include "common/SettingsRecord.h"
#include "grid/GridModel.h"
#include "grid/ListColumns.h"
#include "lots/LotKey.h"
#include "lots/LotListWalk.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

using namespace quick_table;

// The progress callback may let the event loop run, as the screen's does, and so a second build
// could be asked for in the middle of the first.
bool g_building = false;

// Columns 1 to 35 as the screen shows them.
const ListColumn kColumns[] = {
    {u"印", 3, -1, false},
    {u"区分", 5, -1, false},
    {u"標準宅地", 8, -1, false},
    {u"番", 4, 0, false},
    {u"号", 4, 0, false},
    {u"用途区分", 10, -1, false},
    {u"   前回\u3000  標準価格  ②", 10, 0, true},
    {u" 標準価格 ①", 10, 0, true},
    {u" 変動  率  ①/②", 7, 1, false},
    {u" 比準価格  ③", 10, 0, true},
    {u" 割合 (％) ①/③", 7, 1, false},
    {u" 収益価格 ④", 10, 0, true},
    {u" 割合  (％) ④/①", 7, 1, false},
    {u"収益区分", 9, -1, false},
    {u" 積算価格 ⑤", 10, 0, true},
    {u" 割合  (％) ⑤/①", 7, 1, false},
    {u"標準地", 8, -1, false},
    {u"番", 4, 0, false},
    {u"号", 4, 0, false},
    {u" 規準価格 ⑥", 10, 0, true},
    {u" 割合  (％) ⑥/①", 7, 1, false},
    {u"基準地", 8, -1, false},
    {u"番", 4, 0, false},
    {u"号", 4, 0, false},
    {u"(比)準価格 ⑦", 10, 0, true},
    {u" 割合 (％) ⑦/①", 7, 1, false},
    {u"相続税路線価÷0.8", 10, 0, true},
    {u"個性率", 7, 1, false},
    {u"1㎡当たり鑑定評価額", 11, 0, true},
    {u"鑑定評価額\u3000総額", 14, 0, true},
    {u"地積", 10, 2, true},
    {u"親子", 8, -1, false},
    {u"用途番号", 6, 0, false},
    {u"標準宅地番号", 14, -1, false},
    {u"整理番号", 6, 0, false},
};
// Catches a column added to the enum or to the list alone; it does not notice two entries in the
// wrong order.
static_assert(std::size(kColumns) == Count);

// The income method of SI_06.MDB's 算定方法; another value gives none.
QString IncomeMethodText(double method) {
    // The range and whole-number tests come before the index is used: 2 gives 間接法, while 0, 2.5
    // and 5 give an empty text and never reach the array.
    const char16_t *texts[] = {u"直接法", u"間接法", u"算定不可能", u"斜線印刷"};
    return method >= 1 && method <= 4 && method == int(method) ? QString::fromUtf16(texts[int(method) - 1]) : QString();
}

// A file the chain may only make while the table fills: opened on the first lot that finds it, so its seeks
// see what the recomputation wrote; without it its columns stay empty.
class LateTable {
public:
    LateTable(QString path, std::vector<const char *> names) : m_path(std::move(path)), m_names(std::move(names)) {}
    // While the file cannot be opened, each call tries again, so a file made during the tenth lot
    // serves from then on. Once opened, the table is kept for the remaining lots.
    bool Seek(LotTransaction &save, const QVariantList &key) {
        if (!m_table)
            if (Database *db = save.Open(m_path))
                m_table.emplace(db, QStringLiteral("主テーブル"), m_names);
        return m_table && m_table->Seek(key);
    }
    // Valid only after Seek has returned true; before that there may be no table to refer to.
    const ListTable &operator*() const { return *m_table; }

private:
    QString m_path;
    std::vector<const char *> m_names;
    std::optional<ListTable> m_table;
};

bool Fill(GridModel &grid, ListFill &fill, LotTransaction &save, const QuickTableProgress &progress) {
    const PriceListFiles files(save);
    if (!files.Opened())
        return false; // the opener has told the user

    const QString main = QStringLiteral("主テーブル");
    const std::vector<LotTreeEntry> lots = ListLotTree(*files.lotTree);
    // The setting swaps the source of the area but not its place in the field list, so the row
    // filler reads index 3 in both cases.
    const bool areaFromConditions = gtSettings().ValuationAreaChoice == 1;
    ListTable reg(files.reg, main, {"整理番号", "用途区分№", "用途区分", areaFromConditions ? "対象規模" : "地積"});
    ListTable memo(files.memo, main, {"前回標準価格B", "率1"});
    ListTable summary(
        files.summary, main,
        {"標準価格", "比準価格", "収益価格", "積算価格", "公示価格", "基準価格", "個性率", "鑑定価格", "総額"});
    ListTable income(files.income, main, {"算定方法"});
    LateTable points(LotFilePath(QStringLiteral("SI_08.MDB")),
                     {"公番号", "公番号1", "公番号2", "基番号", "基番号1", "基番号2"});
    LateTable decision(LotFilePath(QStringLiteral("SI_09.MDB")), {"路線時価"});

    const LotTreeColumns treeCols{Kubun, LotNo, LotNo1, LotNo2, OrderKey, NumberKey};
    // Numbers go into the cells through ListNumber, texts by SetText directly; CalcRatioColumns
    // later reads the numbers back with Val.
    auto put = [&grid](int col, int row, double value) { grid.SetText(col, row, ListNumber(value)); };

    const int total = int(lots.size());
    auto recompute = [](const LotKey &key) { LotRecalcAll(nullptr, key, 0); };
    // The index i counts lots from 0 and feeds the progress, while row is the grid row to fill.
    // The key is the one used for the seeks in all the tables.
    const ListLotRow fillRow = [&](int i, int row, const LotTreeEntry &, const QVariantList &key) {
        if (reg.Seek(key)) {
            put(SortNo, row, reg.Num(0));
            put(UseNo, row, reg.Num(1));
            grid.SetText(UseKind, row, reg.Str(2));
            put(Area, row, reg.Num(3));
        }
        if (memo.Seek(key)) {
            put(PreviousStandard, row, memo.Num(0));
            // This stored rate survives only where the previous standard price is 0; otherwise
            // CalcRatioColumns replaces it with ① / ②.
            put(ChangeRate, row, memo.Num(1));
        }
        if (summary.Seek(key)) {
            // The order must match the summary table's field list above, since position c links
            // the two: c = 4 carries 公示価格 into Official.
            const int cols[] = {Standard,  Comparison,    Income,    Cost, Official,
                                Benchmark, Individuality, UnitPrice, Total};
            for (int c = 0; c < int(std::size(cols)); ++c)
                put(cols[c], row, summary.Num(c));
        }
        if (points.Seek(save, key)) {
            // The fields come in two groups of three, a text followed by two numbers, so c = 0 and
            // 3 are copied as text and 1, 2, 4 and 5 as numbers.
            const int cols[] = {OfficialNo, OfficialNo1, OfficialNo2, BenchmarkNo, BenchmarkNo1, BenchmarkNo2};
            for (int c = 0; c < int(std::size(cols)); ++c)
                if (c % 3 == 0)
                    grid.SetText(cols[c], row, (*points).Str(c));
                else
                    put(cols[c], row, (*points).Num(c));
        }
        if (decision.Seek(save, key))
            put(RoutePrice, row, (*decision).Num(0));
        if (income.Seek(key))
            grid.SetText(IncomeMethod, row, IncomeMethodText(income.Num(0)));
        if (progress)
            progress(i + 1, total);
    };
    WalkListLots(fill, grid, lots, treeCols, recompute, fillRow);
    return true;
}

} // namespace

void SetUpQuickTableGrid(GridModel &grid) {
    SetUpListColumns(grid, kColumns, Count, Tick);
    // The hidden columns stay in the grid because the sorts use them as keys.
    for (int c : {int(OrderKey), int(UseNo), int(NumberKey), int(SortNo)})
        grid.SetColHidden(c, true);
    grid.SetProtect(true);
}

bool BuildQuickTable(GridModel &grid, const QuickTableProgress &progress) {
    if (g_building)
        return false;
    g_building = true;
    // The destructor clears the flag on every way out, the early return for a missing file
    // included; otherwise no later build could start.
    struct Done {
        ~Done() { g_building = false; }
    } done;

    bool built = false;
    {
        // fill lives to the end of this block, so the ratios or the emptying of the table still
        // happen under it.
        ListFill fill(grid, Count);
        if (!RequireListFiles({ListFile::LotTree, ListFile::Register, ListFile::MemoPrices, ListFile::PriceSummary}))
            return false;
        // One save for every recomputation: the files stay open from the first lot to the last.
        built = RunInLotTransaction([&](LotTransaction &save) { return Fill(grid, fill, save, progress); });
        if (built)
            CalcRatioColumns(grid, 0); // still without repainting
        else
            grid.SetMaxRows(0);
    }
    return built;
}

void CalcRatioColumns(GridModel &grid, int row) {
    const int first = row == 0 ? 1 : row;
    // A row past the end makes last smaller than first and the loop does nothing: row 12 of 10
    // gives 12 to 10.
    const int last = row == 0 ? grid.MaxRows() : std::min(row, grid.MaxRows());
    for (int r = first; r <= last; ++r) {
        auto num = [&](int col) { return Val(grid.GetText(col, r)); };
        // Multiplies by 100 before rounding to one decimal: 98000 against 105000 is 0.93333, which
        // becomes 93.3. Callers must make sure the denominator is not 0.
        auto ratio = [&](int col, double numerator, double denominator) {
            grid.SetText(col, r, ListNumber(RoundValue(numerator / denominator * 100, 1, -1)));
        };
        // ① is the numerator for the change and comparison ratios but the divisor for the rest.
        // With ① 98000, ③ 100000 and ④ 49000, the comparison ratio is 98.0 and the income ratio
        // 50.0.
        const double standard = num(Standard);
        if (const double previous = num(PreviousStandard); previous != 0)
            ratio(ChangeRate, standard, previous);
        if (const double comparison = num(Comparison); comparison != 0)
            ratio(ComparisonRatio, standard, comparison);
        // From here on ① divides, so a lot without it is left; its first two ratios have been
        // handled above, where ① may be 0.
        if (standard == 0)
            continue;
        for (const auto [col, priceCol] : {std::pair{IncomeRatio, Income}, std::pair{CostRatio, Cost},
                                           std::pair{OfficialRatio, Official}, std::pair{BenchmarkRatio, Benchmark}})
            if (const double price = num(priceCol); price != 0)
                ratio(col, price, standard);
    }
}

} // namespace doza
