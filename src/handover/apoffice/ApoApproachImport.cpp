/*
 * Turns one lot's line of 00701.TXT, with the reason pieces of 00703.TXT where an approach has
 * them, into the lot's row in one of four approach databases. Each DATA_SI function hands
 * runConverter a file list and a callback; runConverter checks and opens the files, and ApoScanLot
 * supplies the lot key the callback passes to a Write function. That function fills the row under
 * a LotTransaction, closes the recordset, passes the price to UpdateLotSummary and commits last.
 * Case figures are not read from files here but looked up in the ApoCaseGrids the caller supplies.
 */
#include "handover/apoffice/ApoApproachImport.h"

#include <QDir>

#include <cmath>
#include <vector>

#include "common/Context.h"
#include "common/Paths.h"
#include "grid/GridModel.h"
#include "handover/apoffice/ApoListFiles.h"
#include "handover/apoffice/ApoLotFiles.h"
#include "handover/othersystems/ImportRecord.h"
#include "lots/LotTransaction.h"
#include "lots/PriceSummary.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "shell/ScreenSwitcher.h"
#include "storage/CostApproachDb.h"
#include "storage/IncomeApproachDb.h"
#include "storage/PointApproachDb.h"
#include "storage/SalesComparisonDb.h"

namespace doza {

namespace {

QString S(const char16_t *text) {
    return QString::fromUtf16(text);
}

double cellNumber(const GridModel &grid, int col, int row) {
    return Val(grid.GetText(col, row));
}

// A slot names nothing when its key text is empty and its number is 0.
bool emptySlot(const Recordset &rs, const QString &keyField, const QString &numberField) {
    // Both values are read back from the row, not from the import line, so callers must have
    // written the two fields first.
    return rs.Value(keyField).toString().isEmpty() && rs.Value(numberField).toDouble() == 0;
}

// Grid columns from `firstCol` on into the fields in order, as numbers.
void putCells(Recordset &rs, const GridModel &grid, int row, int firstCol,
              std::initializer_list<const char16_t *> fields) {
    // The field list must follow the grid's column order without gaps: with `firstCol` 3, the
    // third field takes column 5.
    int col = firstCol;
    for (const char16_t *field : fields)
        rs.SetValue(S(field), cellNumber(grid, col++, row));
}

// The first row of a point grid whose columns 1 to 4 equal the point key: 番号№, 番号１ and 番号２ as numbers,
// 番号 as text without trailing blanks; 0 when none.
int findApoPointRow(const GridModel &grid, double noNo, const QString &no, double no1, double no2) {
    // Trailing blanks are dropped on both sides of the comparison, while leading blanks still
    // count as part of the key.
    const QString wanted = RTrimBlanks(no);
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        if (cellNumber(grid, ApoPointCol::NoNo, row) == noNo && RTrimBlanks(grid.GetText(ApoPointCol::No, row)) == wanted &&
            cellNumber(grid, ApoPointCol::No1, row) == no1 && cellNumber(grid, ApoPointCol::No2, row) == no2)
            return row;
    }
    return 0;
}

// Writes the numbered breakdown entries (name, difference) of the non-zero cells from 1 up to `slots`, and
// clears the entries after the last one written so that no entry of an earlier import outlives its breakdown.
void putBreakdown(Recordset &rs, const QString &nameField, const QString &diffField, const GridModel &grid, int row,
                  int firstCol, std::initializer_list<const char16_t *> names, int slots) {
    int k = 0;
    int col = firstCol;
    for (const char16_t *name : names) {
        // The column moves on even when the cell is skipped below, which keeps each name paired
        // with its own column. After this line `col - 1` is the cell just read.
        const double value = cellNumber(grid, col++, row);
        if (value == 0 || k >= slots)
            continue;
        // Entries are numbered without gaps, whatever cells were skipped. Cells 0, 3, 0, -2, 0
        // give entry 1 the second name with 3 and entry 2 the fourth name with -2; the loop below
        // then empties entries 3 to 5.
        ++k;
        Field_Set(rs, nameField + QString::number(k), S(name));
        // The cell's own text is stored; the number was needed only for the zero test.
        Field_Set(rs, diffField + QString::number(k), grid.GetText(col - 1, row));
    }
    for (int n = k + 1; n <= slots; ++n) {
        Field_Set(rs, nameField + QString::number(n), QString());
        Field_Set(rs, diffField + QString::number(n), QString());
    }
}

// 時点 less 100 without the noise of binary fractions (103.5 gives 3.5, 101.1 gives 1.1).
double timeDifference(double time) {
    // Rounds to nine decimals: 101.1 - 100 comes out slightly under 1.1 in binary, scales to just
    // under 1100000000, rounds to that and divides back to 1.1. A value below 100 keeps its sign,
    // so 98.2 gives -1.8.
    return std::round((time - 100.0) * 1e9) / 1e9;
}

// Holds what differs between the two halves of a point row, so that writePoint is written once for
// both. The prefix starts each field name (公 and 番号 make 公番号), and the int members are columns of
// the 00701.TXT line, not of the grids, whose columns come from ApoPointCol and ApoAreaCol.
struct PointColumns {
    const char16_t *prefix;
    int noNo, no, no1, no2, areaDiff, price2;
    ApoCaseGrid pointGrid, areaGrid;
};
// Filled by position: the six column numbers share one type, so a swapped pair would still compile
// and put values into the wrong fields.
constexpr PointColumns kOfficial{u"公", Col00701::OfficialNoNo, Col00701::OfficialNo, Col00701::OfficialNo1,
                                 Col00701::OfficialNo2, Col00701::OfficialAreaDiff, Col00701::OfficialPrice2,
                                 ApoCaseGrid::OfficialPoint, ApoCaseGrid::OfficialArea};
constexpr PointColumns kBenchmark{u"基", Col00701::BenchmarkNoNo, Col00701::BenchmarkNo, Col00701::BenchmarkNo1,
                                  Col00701::BenchmarkNo2, Col00701::BenchmarkAreaDiff, Col00701::BenchmarkPrice2,
                                  ApoCaseGrid::BenchmarkPoint, ApoCaseGrid::BenchmarkArea};

// Fills one half of the row in three stages: the point's key and prices from the line, the area
// breakdown found by the lot key, and the point's details found by the point key. It neither
// begins nor ends the edit; the caller calls Update once after both halves.
void writePoint(Recordset &rs, const Rec00701 &line, const ApoCaseGrids &grids, const LotKey &key,
                const PointColumns &c) {
    const QString p = S(c.prefix);
    const auto f = [&](const char16_t *name) { return p + S(name); };
    Field_Set(rs, f(u"番号№"), line.Text(c.noNo));
    Field_Set(rs, f(u"番号"), line.Text(c.no));
    Field_Set(rs, f(u"番号１"), line.Text(c.no1));
    Field_Set(rs, f(u"番号２"), line.Text(c.no2));
    Field_Set(rs, f(u"地域格差"), line.Text(c.areaDiff));
    // The mark is 1 for a zero area difference and 0 otherwise, so 2.5 gives 0. It is taken from
    // the field just stored, which means the difference has to be written first.
    Field_Set(rs, f(u"地域印"), rs.Value(f(u"地域格差")).toDouble() == 0 ? 1.0 : 0.0);
    Field_Set(rs, f(u"価格２"), line.Text(c.price2));

    const QString no = rs.Value(f(u"番号")).toString();
    const double no1 = rs.Value(f(u"番号１")).toDouble();
    const double no2 = rs.Value(f(u"番号２")).toDouble();
    // 番号№ takes no part in this test: a line with only that number set counts as having no point,
    // and both lookups are skipped.
    const bool empty = no.isEmpty() && no1 == 0 && no2 == 0;
    if (!empty) {
        const GridModel &area = grids.Grid(c.areaGrid);
        // This grid is searched by the lot, unlike the point grid further down, which is searched
        // by the point's own key. Without a row for the lot the breakdown fields are not touched
        // here.
        if (const int row = FindApoCaseRow(area, key.lotNo, key.lotNo2))
            putBreakdown(rs, f(u"地域内訳"), f(u"地域格差"), area, row, ApoAreaCol::Street,
                         {u"街路条件", u"交通・接近条件", u"環境条件", u"行政的条件", u"その他条件"}, 5);
    }
    // Written before the early return so that a row without a point gets its 0 too.
    Field_Set(rs, f(u"連動"), 0.0);
    if (empty)
        return;
    const GridModel &points = grids.Grid(c.pointGrid);
    const int row = findApoPointRow(points, rs.Value(f(u"番号№")).toDouble(), no, no1, no2);
    // A point the grid does not hold keeps what the line gave, its key, area difference and 価格２;
    // only the details below stay unwritten.
    if (!row)
        return;
    const auto cell = [&](int col) { return points.GetText(col, row); };
    Field_Set(rs, f(u"和暦№"), cell(ApoPointCol::EraCode));
    Field_Set(rs, f(u"和暦"), cell(ApoPointCol::EraName));
    Field_Set(rs, f(u"年"), cell(ApoPointCol::Year));
    Field_Set(rs, f(u"月"), cell(ApoPointCol::Month));
    Field_Set(rs, f(u"価格１"), cell(ApoPointCol::Price));
    Field_Set(rs, f(u"時点"), cell(ApoPointCol::TimeCorrection));
    const double time = rs.Value(f(u"時点")).toDouble();
    // 100 means no change, and 0 is treated as no value, since it would otherwise be entered as a
    // difference of -100. A value of 103.5 gives one entry named 時点修正 with 3.5; in the other case
    // that entry is emptied.
    if (time != 100 && time != 0) {
        Field_Set(rs, f(u"時点内訳1"), S(u"時点修正"));
        Field_Set(rs, f(u"時点格差1"), timeDifference(time));
    } else {
        Field_Set(rs, f(u"時点内訳1"), QString());
        Field_Set(rs, f(u"時点格差1"), 0.0);
    }
    Field_Set(rs, f(u"標準化"), cell(ApoPointCol::Standardization));
    // The five columns from ApoPointCol::Street on must stand in the order of these names. The
    // fourth here is 画地条件, so the list is not interchangeable with the one used for the area
    // breakdown.
    putBreakdown(rs, f(u"標準化内訳"), f(u"標準化格差"), points, row, ApoPointCol::Street,
                 {u"街路条件", u"交通・接近条件", u"環境条件", u"画地条件", u"行政条件"}, 5);
}

// The frame of the four converters.
struct ConverterFrame {
    QString screen;   // the approach screen whose lot key is set, and the summary's screen code
    QString approach; // the status line's name of the approach
    bool withReasons; // 00703.TXT read in step with 00701.TXT
    // All of these must exist before any is opened. Names other than 00701.TXT and 00703.TXT are
    // only checked for existence by runConverter, which never opens them.
    std::vector<const char *> setFiles;
};

// Carries one lot through the steps the four converters share, while `write` does the part that
// differs. The early returns give ok without a written row, so callers must look at `written` to
// learn whether anything was stored.
ApoConvertResult runConverter(const ConverterFrame &frame, const QString &stagingFolder, const GridModel &lotGrid,
                              const ApoLotArgs &lot, const ApoStatusLine &status,
                              const std::function<void(const ApoLotFileSet &, LotKey &)> &write) {
    // Nothing to do, a missing file or no line for the lot: quiet, and not a failure.
    ApoConvertResult result;
    result.ok = true;
    if (lot.shikuNo == 0)
        return result;
    const QDir dir(stagingFolder);
    for (const char *name : frame.setFiles)
        if (!FileExists(dir.filePath(QString::fromLatin1(name))))
            return result;
    ApoLotFileSet files;
    std::vector<ApoLotFile> lotFiles{ApoLotFile::F00701};
    if (frame.withReasons)
        lotFiles.push_back(ApoLotFile::F00703);
    if (!files.Open(stagingFolder, lotFiles))
        return result;
    ApoLotArgs matched = lot; // the lot-number text is matched without its trailing blanks
    matched.lotNo = RTrimBlanks(lot.lotNo);
    // Replaces the whole result, including the ok set at the top, so from here on the outcome is
    // that of the scan. The callback refers to the local `files` and must not be kept beyond this
    // call.
    result = ApoScanLot(files, ApoLotFile::F00701, lotGrid, matched, frame.approach, status, true,
                        [&](LotKey &key) { write(files, key); });
    // The screen's lot key moves only after a row was written, and it takes the key the scan
    // reports, not the one asked for. Otherwise the screen keeps its present lot.
    if (result.ok && result.written)
        SetScreenLotKey(frame.screen, result.screenKey.lotNo, result.screenKey.lotNo1, result.screenKey.lotNo2);
    return result;
}

} // namespace

// Stores the case keys, the comparison price and the joined reason text. As in the other Write
// functions, the commit is the last step, so an exception on the way leaves without committing.
void WriteApoSalesRow(const Rec00701 &line, const Rec00703 &reasons, const QString &workFolder, LotKey &key) {
    LotTransaction tx;
    Database &db = ApoOpenWorkDb(tx, workFolder, QStringLiteral("SI_05.MDB"), CreateDb_SI_05);
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    EditOrAddCleared(rs, key);
    // Only the keys of the first three slots: their transaction cases are not in the set's listing.
    constexpr int kSlotColumns[][2] = {{Col00701::Manage1, Col00701::Number1},
                                       {Col00701::Manage2, Col00701::Number2},
                                       {Col00701::Manage3, Col00701::Number3}};
    // Field names count from 1 and the column table from 0: n = 2 fills 管理2 and 番号2 from the
    // Manage2 and Number2 columns.
    for (int n = 1; n <= 3; ++n) {
        Field_Set(rs, QStringLiteral("管理") + QString::number(n), line.Text(kSlotColumns[n - 1][0]));
        Field_Set(rs, QStringLiteral("番号") + QString::number(n), line.Text(kSlotColumns[n - 1][1]));
    }
    Field_Set(rs, QStringLiteral("比準価格"), line.Text(Col00701::ComparisonPrice));
    Field_Set(rs, QStringLiteral("理由"), ApoJoinPieces(reasons, Col00703::SalesReason, true));
    // Read back before Update and Close, while the row is still at hand, so the summary receives
    // the price as the field holds it and not the line's text.
    const double price = rs.Value(QStringLiteral("比準価格")).toDouble();
    rs.Update();
    rs.Close();
    UpdateLotSummary(QStringLiteral("SI_05"), key, price);
    // Commit reports failure by its return value; throwing here keeps a failed commit from passing
    // as a written row.
    if (!tx.Commit())
        throw DbError::make(dberr::CannotOpen, QStringLiteral("SI_05.MDB"));
}

// Handles the direct case first and the indirect one second, and the second overrides what they
// share. 算定方法 becomes 1 for a direct case, 2 for an indirect one and 3 when the price is zero at
// the end. A lot with both cases and a non-zero indirect price therefore ends with 2 and the
// indirect case's 収益価格.
void WriteApoIncomeRow(const Rec00701 &line, const Rec00703 &reasons, const ApoCaseGrids &grids,
                       const QString &workFolder, LotKey &key) {
    LotTransaction tx;
    Database &db = ApoOpenWorkDb(tx, workFolder, QStringLiteral("SI_06.MDB"), CreateDb_SI_06);
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    EditOrAddCleared(rs, key);
    const GridModel &cases = grids.Grid(ApoCaseGrid::DirectIncome);

    // The direct-method case of a lot is the case keyed by the lot itself.
    rs.SetValue(QStringLiteral("直管理"), key.lotNo);
    rs.SetValue(QStringLiteral("直番号"), key.lotNo2);
    if (const int row = FindApoCaseRow(cases, key.lotNo, key.lotNo2)) {
        rs.SetValue(QStringLiteral("算定方法"), 1.0);
        // The thirteen fields take columns 3 to 15, which puts ｒ in column 10, 直純収益率 in 13 and
        // 収益価格 in 14. The indirect part below reads the same grid by bare column numbers, so a
        // change of layout has to be made in both places.
        putCells(rs, cases, row, 3,
                 {u"直総収益", u"直総費用", u"直純収益", u"直建物純収益", u"直画地純収益", u"直純収益総額",
                  u"直純収益単価", u"ｒ", u"ｇ", u"還元利回り", u"直純収益率", u"収益価格", u"地積"});
    } else {
        // The key was written before the lookup, so it is emptied again when no case is found; the
        // row then names no direct case that lacks figures.
        rs.SetValue(QStringLiteral("直管理"), QString());
        rs.SetValue(QStringLiteral("直番号"), 0.0);
    }

    Field_Set(rs, QStringLiteral("間管理"), line.Text(Col00701::IndirectManage));
    Field_Set(rs, QStringLiteral("間番号"), line.Text(Col00701::IndirectNumber));
    // An empty slot skips the lookup, so a blank key cannot be matched against a blank row of the
    // grid.
    if (!emptySlot(rs, QStringLiteral("間管理"), QStringLiteral("間番号"))) {
        const int row = FindApoCaseRow(cases, rs.Value(QStringLiteral("間管理")).toString(),
                                       rs.Value(QStringLiteral("間番号")).toDouble());
        if (row) {
            rs.SetValue(QStringLiteral("算定方法"), 2.0);
            const double areaDiff = line.Number(Col00701::IndirectAreaDiff);
            rs.SetValue(QStringLiteral("間地域格差"), areaDiff);
            rs.SetValue(QStringLiteral("間地域印"), areaDiff == 0 ? 1.0 : 0.0);
            rs.SetValue(QStringLiteral("間画地純収益"), line.Number(Col00701::IndirectNetIncome));
            // Replaces the price a direct case may have written above, and the test for a zero
            // price further down sees this one.
            rs.SetValue(QStringLiteral("収益価格"), cellNumber(cases, 14, row));
            // The set carries no indirect case of its own: the income figures of the case row, the three
            // corrections from the indirect items of 00701.TXT before its area difference.
            rs.SetValue(QStringLiteral("間所在"), QString());
            rs.SetValue(QStringLiteral("間純収益"), cellNumber(cases, 5, row));
            rs.SetValue(QStringLiteral("間修正後純収益率"), cellNumber(cases, 13, row));
            rs.SetValue(QStringLiteral("間修正後純収益単価"), cellNumber(cases, 9, row));
            rs.SetValue(QStringLiteral("間事情補正"), line.Number(47));
            rs.SetValue(QStringLiteral("間時点修正"), line.Number(48));
            rs.SetValue(QStringLiteral("間標準化補正"), line.Number(49));
            // Writes the same three rate fields as the direct case, so the row's rates belong to
            // the case its price came from.
            putCells(rs, cases, row, 10, {u"ｒ", u"ｇ", u"還元利回り"});
        } else {
            // The line names a case the grid does not hold: the key is emptied, while 算定方法 and the
            // price stay as the direct part left them.
            rs.SetValue(QStringLiteral("間管理"), QString());
            rs.SetValue(QStringLiteral("間番号"), 0.0);
        }
    }
    // Must come after both cases, because it judges the final price: a case that was found but has
    // a price of 0 still ends with 3.
    if (rs.Value(QStringLiteral("収益価格")).toDouble() == 0)
        rs.SetValue(QStringLiteral("算定方法"), 3.0);
    Field_Set(rs, QStringLiteral("理由"), ApoJoinPieces(reasons, Col00703::IncomeReason, true));
    const double price = rs.Value(QStringLiteral("収益価格")).toDouble();
    rs.Update();
    rs.Close();
    UpdateLotSummary(QStringLiteral("SI_06"), key, price);
    if (!tx.Commit())
        throw DbError::make(dberr::CannotOpen, QStringLiteral("SI_06.MDB"));
}

// Combines two sources: the cost figures come from the case row in the Development grid, while the
// area difference, the final price and the case key come from the lot's line. A case that is not
// found therefore costs the row its breakdown but not its price.
void WriteApoCostRow(const Rec00701 &line, const Rec00703 &reasons, const ApoCaseGrids &grids,
                     const QString &workFolder, LotKey &key) {
    LotTransaction tx;
    Database &db = ApoOpenWorkDb(tx, workFolder, QStringLiteral("SI_07.MDB"), CreateDb_SI_07);
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    EditOrAddCleared(rs, key);
    Field_Set(rs, QStringLiteral("管理"), line.Text(Col00701::CostManage));
    Field_Set(rs, QStringLiteral("番号"), line.Text(Col00701::CostNumber));
    if (!emptySlot(rs, QStringLiteral("管理"), QStringLiteral("番号"))) {
        const GridModel &cases = grids.Grid(ApoCaseGrid::Development);
        const int row = FindApoCaseRow(cases, rs.Value(QStringLiteral("管理")).toString(),
                                       rs.Value(QStringLiteral("番号")).toDouble());
        if (row) {
            // Fourteen fields take columns 3 to 16, ending with 有効価格; the second call below goes
            // on at 17 and 18. A field added to this list shifts the start of that call.
            putCells(rs, cases, row, 3,
                     {u"素地取得原価", u"素地事情補正", u"素地時点修正", u"素地価格", u"造成工事費", u"造成標準化補正",
                      u"造成時点修正", u"造成価格", u"付帯費用", u"付帯標準化補正", u"付帯時点修正", u"付帯価格",
                      u"有効宅地化率", u"有効価格"});
            const double areaDiff = line.Number(Col00701::CostAreaDiff);
            rs.SetValue(QStringLiteral("地域格差"), areaDiff);
            rs.SetValue(QStringLiteral("地域印"), areaDiff == 0 ? 1.0 : 0.0);
            putCells(rs, cases, row, 17, {u"再調達原価", u"熟成度修正"});
        } else {
            // No such case in the grid, so the key just written is taken out again and does not
            // point at figures the row lacks.
            rs.SetValue(QStringLiteral("管理"), QString());
            rs.SetValue(QStringLiteral("番号"), 0.0);
        }
    }
    const double price = line.Number(Col00701::CostPrice);
    rs.SetValue(QStringLiteral("積算価格"), price);
    // Only a zero price sets the method here; for any other price this function leaves 算定方法 alone.
    if (price == 0)
        rs.SetValue(QStringLiteral("算定方法"), 3.0);
    Field_Set(rs, QStringLiteral("理由"), ApoJoinPieces(reasons, Col00703::CostReason, true));
    rs.Update();
    rs.Close();
    UpdateLotSummary(QStringLiteral("SI_07"), key, price);
    if (!tx.Commit())
        throw DbError::make(dberr::CannotOpen, QStringLiteral("SI_07.MDB"));
}

// Both halves go into one row under a single edit, told apart by their field prefixes. This
// approach stores no reason text.
void WriteApoPointRow(const Rec00701 &line, const ApoCaseGrids &grids, const QString &workFolder, LotKey &key) {
    LotTransaction tx;
    Database &db = ApoOpenWorkDb(tx, workFolder, QStringLiteral("SI_08.MDB"), CreateDb_SI_08);
    Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    EditOrAddCleared(rs, key);
    writePoint(rs, line, grids, key, kOfficial);
    writePoint(rs, line, grids, key, kBenchmark);
    rs.Update();
    rs.Close();
    // Passes two prices where the other approaches pass one, official first and benchmark second.
    // They come from the same columns that filled the two 価格２ fields, so the summary has them even
    // when a point was not found in its grid.
    UpdateLotSummary(QStringLiteral("SI_08"), key, line.Number(Col00701::OfficialPrice2),
                     line.Number(Col00701::BenchmarkPrice2));
    if (!tx.Commit())
        throw DbError::make(dberr::CannotOpen, QStringLiteral("SI_08.MDB"));
}

// Has the same parameters as the other three converters but leaves the case grids unused, since a
// sales row takes nothing from them. JIREI10.TXT must still be present, or the lot is skipped
// quietly.
ApoConvertResult DATA_SI_05(const QString &stagingFolder, const QString &workFolder, const GridModel &lotGrid,
                            const ApoCaseGrids &, const ApoLotArgs &lot, const ApoStatusLine &status) {
    return runConverter(
        {QStringLiteral("SI_05"), QStringLiteral("取引事例比較法"), true, {"00701.TXT", "00703.TXT", "JIREI10.TXT"}},
        stagingFolder, lotGrid, lot, status, [&](const ApoLotFileSet &files, LotKey &key) {
            WriteApoSalesRow(files.R00701(), files.R00703(), workFolder, key);
        });
}

ApoConvertResult DATA_SI_06(const QString &stagingFolder, const QString &workFolder, const GridModel &lotGrid,
                            const ApoCaseGrids &grids, const ApoLotArgs &lot, const ApoStatusLine &status) {
    return runConverter(
        {QStringLiteral("SI_06"), QStringLiteral("収益還元法"), true, {"00701.TXT", "00703.TXT", "0071.TXT"}},
        stagingFolder, lotGrid, lot, status, [&](const ApoLotFileSet &files, LotKey &key) {
            WriteApoIncomeRow(files.R00701(), files.R00703(), grids, workFolder, key);
        });
}

// Needs four files, both JIREI41.TXT and JIREI42.TXT among them; with either one absent no cost
// row is written, even if the line carries a price.
ApoConvertResult DATA_SI_07(const QString &stagingFolder, const QString &workFolder, const GridModel &lotGrid,
                            const ApoCaseGrids &grids, const ApoLotArgs &lot, const ApoStatusLine &status) {
    return runConverter({QStringLiteral("SI_07"),
                         QStringLiteral("原価法"),
                         true,
                         {"00701.TXT", "00703.TXT", "JIREI41.TXT", "JIREI42.TXT"}},
                        stagingFolder, lotGrid, lot, status, [&](const ApoLotFileSet &files, LotKey &key) {
                            WriteApoCostRow(files.R00701(), files.R00703(), grids, workFolder, key);
                        });
}

// Passes false for the reasons, so 00703.TXT is neither required nor opened, and the callback must
// not rely on its line.
ApoConvertResult DATA_SI_08(const QString &stagingFolder, const QString &workFolder, const GridModel &lotGrid,
                            const ApoCaseGrids &grids, const ApoLotArgs &lot, const ApoStatusLine &status) {
    return runConverter({QStringLiteral("SI_08"), QStringLiteral("公示価格等規準"), false, {"00701.TXT", "0053.TXT"}},
                        stagingFolder, lotGrid, lot, status, [&](const ApoLotFileSet &files, LotKey &key) {
                            WriteApoPointRow(files.R00701(), grids, workFolder, key);
                        });
}

} // namespace doza
