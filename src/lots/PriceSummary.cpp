/*
 * Keeps one summary record per lot with its prices and rates, and shows it on a panel. Calls reach
 * it in three ways: a screen hands over its new figures through UpdateLotSummary, RebuildSummary
 * gathers them again from the screens' own databases, and DeriveChildPrices works out child lots
 * from the parent's standard price. Each way first completes a key without municipality, then
 * works in a LotTransaction whose changes depend on the final Commit. RefreshLotSummary reads the
 * stored figures back into the grid and adds a missing record.
 */
#include "lots/PriceSummary.h"

#include <utility>
#include <vector>

#include "common/Context.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotOrder.h"
#include "lots/LotRecompute.h"
#include "lots/LotTransaction.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"
#include "storage/MemoPriceDbs.h"
#include "storage/PriceSummaryDb.h"

namespace doza {

namespace {

using Writes = std::vector<std::pair<const char *, double>>;

// Takes the selector as a double because it travels among the price values, and drops any
// fraction. Unlisted numbers give null, which WritesOf turns into an empty list.
const char *FieldOfSelector(double selector) {
    const int s = static_cast<int>(selector);
    switch (s) {
    case 5:
        return "比準価格";
    case 6:
        return "収益価格";
    case 7:
        return "積算価格";
    case 81:
        return "公示価格";
    case 82:
        return "基準価格";
    default:
        return nullptr;
    }
}

// Translates the positional values of a screen into field writes. The meaning of a position
// depends on the screen: v[1] is 個性率 for SI_09 but 基準価格 for SI_08. Screen names are compared in
// upper case. An empty result changes no price.
Writes WritesOf(const QString &screen, const double v[4], const QString &sourceScreen, bool differenceOnly) {
    const QString s = screen.toUpper();
    if (s == QLatin1String("SI_05"))
        return {{"比準価格", v[0]}};
    if (s == QLatin1String("SI_06"))
        return {{"収益価格", v[0]}};
    if (s == QLatin1String("SI_07"))
        return {{"積算価格", v[0]}};
    if (s == QLatin1String("SI_08"))
        return {{"公示価格", v[0]}, {"基準価格", v[1]}};
    if (s == QLatin1String("SI_09"))
        return {{"標準価格", v[0]}, {"個性率", v[1]}, {"総額", v[2]}, {"鑑定価格", v[3]}};
    if (s == QLatin1String("SI_11") || s == QLatin1String("SI_14")) {
        // With differenceOnly the other three values are ignored and the stored prices stay as
        // they are.
        if (differenceOnly)
            return {{"地域格差", v[0]}};
        return {{"地域格差", v[0]}, {"標準価格", v[1]}, {"鑑定価格", v[2]}, {"総額", v[3]}};
    }
    if (s == QLatin1String("SI_12"))
        return {{"個性率", v[0]}, {"鑑定価格", v[1]}};
    if (s.isEmpty() || s == QLatin1String("SI_UT_001") || s == QLatin1String("SI_PRN_01") ||
        s == QLatin1String("SI_PRN_05") || s == QLatin1String("SI_OPT_13_OUTPUT")) {
        // Here v[0] names the field and v[1] is the price: {81, 120000} writes 120000 to 公示価格,
        // while {80, 120000} writes nothing.
        if (const char *field = FieldOfSelector(v[0]))
            return {{field, v[1]}};
        return {};
    }
    // The values are read in the layout of the source screen. Excluding the screen's own name
    // keeps the recursion from running forever; an empty source ends up in the selector branch
    // above.
    if (s == QLatin1String("SI_OPT_5001") && sourceScreen.toUpper() != QLatin1String("SI_OPT_5001"))
        return WritesOf(sourceScreen, v, QString(), differenceOnly);
    return {};
}

const char *const kPriceFields[] = {"比準価格", "収益価格", "積算価格", "公示価格", "基準価格",
                                    "標準価格", "個性率",   "鑑定価格", "総額",     "地域格差"};

QString SummaryDbPath() {
    return LotFilePath(QStringLiteral("SI_00.MDB"));
}

Database *OpenSummary(LotTransaction &scope) {
    return scope.Open(SummaryDbPath(), [](const QString &path) {
        Database created;
        CreateDb_SI_00(workFile().glFileNo, path, created);
    });
}

// Positions the summary on the lot's row, adding it (every price 0 but 個性率 as given, no table name) when
// missing; the row is left in edit with its key written. True when the row was there.
bool EditSummaryRow(Recordset &rs, const LotKey &key, double newRate = 0) {
    const bool found = SeekLot(rs, key);
    if (found) {
        rs.Edit();
    } else {
        rs.AddNew();
        // A new record starts with real zeros rather than nulls.
        for (const char *field : kPriceFields)
            rs.SetValue(QString::fromUtf8(field), 0.0);
        // Has to follow the loop, which has just set this field to 0 with the others.
        rs.SetValue(QStringLiteral("個性率"), newRate);
        rs.SetValue(QStringLiteral("採用比準表名"), QString());
    }
    // The record is left open in edit or add mode; the caller must call Update, or the key and
    // prices are not stored.
    WriteLotKey(rs, key);
    return found;
}

double FieldNum(const Recordset &rs, const char *field) {
    return Nz_Num(rs.Value(QString::fromUtf8(field)));
}

void WriteLotSummary(const QString &screen, const LotKey &key, const double (&values)[4], const QString &sourceScreen,
                     bool differenceOnly) {
    LotTransaction save;
    Database *db = OpenSummary(save);
    if (!db)
        return;
    Recordset &rs = save.Table(db, QStringLiteral("主テーブル"));
    // The record is created when missing, even if WritesOf then yields no field to write.
    EditSummaryRow(rs, key);
    for (const auto &[field, value] : WritesOf(screen, values, sourceScreen, differenceOnly))
        rs.SetValue(QString::fromUtf8(field), value);
    rs.Update();
    save.Commit();
}

} // namespace

QString GridNumberText(double value) {
    return value == 0 ? QString() : CStr(value);
}

// The same field must serve for display and for the child totals, so both RefreshLotSummary and
// DeriveChildPrices ask here.
QString LotAreaFieldName() {
    const SettingsRecord &s = gtSettings();
    return s.PrintStyleNo == 2 || s.ValuationAreaChoice == 1 ? QStringLiteral("対象規模") : QStringLiteral("地積");
}

void UpdateLotSummary(const QString &screen, LotKey &key, double value1, double value2, double value3, double value4,
                      double value5, const QString &sourceScreen, bool differenceOnly) {
    Q_UNUSED(value5);
    // The completed key is also handed back to the caller through the reference.
    key = LotKeyOfOwnMunicipality(key);
    WriteLotSummary(screen, key, {value1, value2, value3, value4}, sourceScreen, differenceOnly);
}

LotKey LotKeyOfOwnMunicipality(const LotKey &key) {
    LotKey own = key;
    // Filled in only when number and name are both missing; a key with just one of them is kept as
    // given.
    if (own.shikuNo == 0 && own.shiku.isEmpty()) {
        own.shikuNo = titleInfo().gdShikuNo;
        own.shiku = titleInfo().gszCityName;
    }
    return own;
}

// Rows 1 and 2 are headings for the values that RefreshLotSummary puts in rows 3 and 4: in column
// 6 the standard price stands in row 3 and its memo counterpart in row 4.
void SetLotSummaryHeadings(GridModel &grid) {
    const char *heads[] = {"　　　所在及び地番", "比準価格", "収益価格",   "積算価格", "規準価格",
                           "標準価格",           "個性率",   "㎡鑑定価格", "総　額"};
    for (int c = 1; c <= 9; ++c)
        grid.SetText(c, 1, QString::fromUtf8(heads[c - 1]));
    grid.SetText(1, 2, QStringLiteral("④ 地　 積 (㎡)"));
    grid.SetText(5, 2, QStringLiteral("比準価格"));
    grid.SetText(6, 2, QStringLiteral("メモ標準"));
    grid.SetText(8, 2, QStringLiteral("メモ鑑定"));
    grid.SetRowHidden(0, true);
    grid.WidenColToText(1);
}

void RefreshLotSummary(LotSummaryPanel &panel, LotKey &key, bool recompute) {
    // Done before anything else, because the register and memo file names below are built from the
    // municipality number.
    key = LotKeyOfOwnMunicipality(key);
    // Runs before the tables are read, so that the panel shows the recomputed figures.
    if (recompute)
        RecomputeLot(key, 1);
    GridModel &grid = *panel.grid;
    // Starts at row 3 to spare the headings. Cells whose record is not found later stay blank.
    if (grid.MaxRows() >= 3 && grid.MaxCols() >= 1)
        grid.ClearText(GridBlock(1, 3, grid.MaxCols(), grid.MaxRows()));
    // A lot without a register row has no use district: the previous lot's must not stay.
    panel.useDistrict.clear();
    panel.useDistrictNo.clear();
    panel.location.clear();

    // The tables stay open in the save: inside a lot's load the recomputation has them open already.
    LotTransaction scope;
    if (Database *reg = scope.Open(RegisterDbPath(key.shikuNo))) {
        Recordset &rs = scope.Table(reg, QStringLiteral("主テーブル"));
        if (SeekLot(rs, key)) {
            const QString location = Nz_Str(rs.Value(QStringLiteral("所在地番")));
            grid.SetText(1, 3, location);
            grid.SetText(1, 4, GridNumberText(Nz_Num(rs.Value(LotAreaFieldName()))));
            panel.useDistrict = Nz_Str(rs.Value(QStringLiteral("用途区分")));
            panel.useDistrictNo = CStr(Nz_Num(rs.Value(QStringLiteral("用途区分№"))));
            panel.location = location;
            grid.WidenColToText(1); // the location is read whole
        }
    }
    const QString memo = LotFilePath(MemoPriceDbFileName(static_cast<long>(key.shikuNo), MemoPriceDb::M));
    if (Database *db = scope.Open(memo)) {
        Recordset &rs = scope.Table(db, QStringLiteral("主テーブル"));
        if (SeekLot(rs, key)) {
            grid.SetText(6, 4, GridNumberText(FieldNum(rs, "今回標準価格A")));
            grid.SetText(8, 4, GridNumberText(FieldNum(rs, "今回鑑定価格C")));
        }
    }
    if (Database *db = OpenSummary(scope)) {
        Recordset &rs = scope.Table(db, QStringLiteral("主テーブル"));
        if (SeekLot(rs, key)) {
            const struct {
                int col, row;
                const char *field;
            } cells[] = {{2, 3, "比準価格"}, {3, 3, "収益価格"}, {4, 3, "積算価格"},
                         {5, 3, "公示価格"}, {5, 4, "基準価格"}, {6, 3, "標準価格"},
                         {7, 3, "個性率"},   {8, 3, "鑑定価格"}, {9, 3, "総額"}};
            for (const auto &c : cells)
                grid.SetText(c.col, c.row, GridNumberText(FieldNum(rs, c.field)));
        } else {
            // The grid needs no filling for a new record: its prices are 0, and GridNumberText
            // shows 0 as blank.
            EditSummaryRow(rs, key);
            rs.Update();
        }
    }
    // Needed although this is mainly a reading function, since a summary record may have been
    // added above.
    scope.Commit();
}

void RebuildSummary(const LotKey &lot) {
    const LotKey key = LotKeyOfOwnMunicipality(lot);
    LotTransaction save;
    Database *summary = OpenSummary(save);
    if (!summary)
        return;
    Recordset rs = summary->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    // A new record starts with a rate of 100, which leaves a price unchanged when
    // DeriveChildPrices multiplies by it and divides by 100. An existing record keeps its rate
    // unless SI_09 supplies one.
    EditSummaryRow(rs, key, 100);
    // 地域格差 has no source here, so an existing record keeps its value and a new one has 0.
    const struct {
        const char *file;
        std::vector<std::pair<const char *, const char *>> fields; // screen record's field, summary field
    } sources[] = {
        {"SI_05.MDB", {{"比準価格", "比準価格"}}},
        {"SI_06.MDB", {{"収益価格", "収益価格"}}},
        {"SI_07.MDB", {{"積算価格", "積算価格"}}},
        {"SI_08.MDB", {{"公価格2", "公示価格"}, {"基価格2", "基準価格"}}},
        {"SI_09.MDB", {{"標準価格", "標準価格"}, {"個性率", "個性率"}, {"総額", "総額"}, {"鑑定価格", "鑑定価格"}}},
    };
    for (const auto &source : sources) {
        Database *db = save.Open(LotFilePath(QString::fromUtf8(source.file)));
        // Without the database, or without the lot in it, the matching summary fields keep what
        // they hold.
        if (!db)
            continue;
        Recordset screen = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        if (SeekLot(screen, key))
            for (const auto &[from, to] : source.fields)
                rs.SetValue(QString::fromUtf8(to), FieldNum(screen, from));
        screen.Close();
    }
    // The summary record has stayed in edit through the whole loop, so all sources are stored with
    // this one update.
    rs.Update();
    rs.Close();
    save.Commit();
}

void DeriveChildPrices(const LotKey &parentLot) {
    const LotKey parent = LotKeyOfOwnMunicipality(parentLot);
    const SettingsRecord &s = gtSettings();
    // Under group evaluation, summary styles 3 and 6 leave the child prices untouched.
    if (s.GroupEvaluation == 1 && (s.SummaryStyleNo == 3 || s.SummaryStyleNo == 6))
        return;
    LotTransaction save;
    Database *tree = save.Open(LotTreeDbPath());
    Database *summary = tree ? save.Open(SummaryDbPath()) : nullptr;
    if (!summary)
        return;
    Recordset rs = summary->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    // Read before the loop, because the same recordset is then moved to the children. Without a
    // parent record the price is 0, and so are the children's results.
    const double parentPrice = SeekLot(rs, parent) ? FieldNum(rs, "標準価格") : 0;
    const QString areaField = LotAreaFieldName();
    for (const LotTreeRow &child : ChildLots(*tree, parent)) {
        double area = 0;
        // Opened by the child's own municipality number, which selects the register file. If the
        // file or the lot is not found, the area stays 0 and so does the total.
        if (Database *reg = save.Open(RegisterDbPath(child.key.shikuNo))) {
            Recordset lot = reg->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            if (SeekLot(lot, child.key))
                area = Nz_Num(lot.Value(areaField));
            lot.Close();
        }
        // Children without a summary record are passed over; none is added here.
        if (!SeekLot(rs, child.key))
            continue;
        // Rates are percentages; a rate of 0 gives 0.
        const double standard = RoundByMethodName(parentPrice * FieldNum(rs, "地域格差") / 100, 1);
        // With a parent price of 100000, a 地域格差 of 95 and a 個性率 of 102, the standard price is
        // 95000 and this one 96900, before rounding. Each step starts from the rounded result of
        // the one before, so the order affects the figures.
        const double appraised = RoundByMethodName(standard * FieldNum(rs, "個性率") / 100, 2);
        // Continuing that example, an area of 200 gives 19380000 before rounding.
        const double total = RoundByMethodName(appraised * area, 3);
        rs.Edit();
        rs.SetValue(QStringLiteral("標準価格"), standard);
        rs.SetValue(QStringLiteral("鑑定価格"), appraised);
        rs.SetValue(QStringLiteral("総額"), total);
        rs.Update();
    }
    rs.Close();
    // All children are kept together; leaving earlier through an exception skips this commit.
    save.Commit();
}

} // namespace doza
