// The row of an official or benchmark point: its numbers to their digit counts, and its price, correction and
// factor rates from the correction sheet of published points.
#include "grid/ClaSpread.h"
#include "handover/tokyo/output/TokyoOutputFill.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

// A cell's text in a pattern of zeros: a number gets its leading zeros, any other text stays as it is.
QString zeroFilled(const QString &text, const QString &pattern) {
    // Only a text that converts to a number is reformatted, so with the pattern "000" the text
    // "12" becomes "012". Digits beyond the pattern are kept.
    const std::optional<double> v = CDblText(text);
    return v ? VbFormat(*v, pattern) : text;
}

// Builds the select with six parameters: the five lot key values in the order of LotKey::Values(),
// then the sheet number. The order of the question marks in the WHERE clause must stay the order
// in which FillColumns_Point appends them.
QString pointQuery() {
    QStringList cols{QStringLiteral("si_opt_9.[SS番号]")};
    const char16_t *const fields[] = {u"D00公示価格A",
                                      u"D01公示標準化補正B",
                                      u"D00公示補正後価格",
                                      u"D00基準価格A",
                                      u"D00基準時点修正後価格B",
                                      u"D01基準時点修正率",
                                      u"D01基準標準化補正C",
                                      u"D00基準補正後価格1",
                                      u"D00基準補正後価格2",
                                      u"D01街路",
                                      u"D01交通",
                                      u"D01環境",
                                      u"D01画地",
                                      u"D01行政",
                                      u"D01その他"};
    for (const char16_t *f : fields) {
        const QString alias = QString::fromUtf16(f);
        // The column name in the sheet is the alias without its first three characters: [街路] is
        // read and comes back as [D01街路]. The fill code looks values up by the alias, so both
        // lists must agree.
        cols << QStringLiteral("si_opt_9.[%1] AS [%2]").arg(alias.mid(3), alias);
    }
    // One pass adds three columns for line i; for i = 1 these are 条件1, 項目1 and 率1.
    for (int i = 1; i <= 6; ++i)
        cols << QStringLiteral("si_opt_9.[条件%1] AS [D00条件%1], si_opt_9.[項目%1] AS [D00項目%1], "
                               "si_opt_9.[率%1] AS [D01率%1]")
                    .arg(i);
    // Int() cuts the lot's two numbers to whole ones before they are compared with the sheet's.
    // The test on si_opt_9.[SS番号] sits in the WHERE clause, so a lot without a matching sheet row
    // gives no row at all, despite the LEFT JOIN. That empty result is what sets pointMissing.
    return QStringLiteral("SELECT %1 FROM %2 AS si_opt_13 LEFT JOIN %3 AS si_opt_9 ON "
                          "si_opt_13.[標準宅地] = si_opt_9.[標準宅地番号] AND "
                          "Int(si_opt_13.[番号1]) = si_opt_9.[標準宅地番号2] AND "
                          "Int(si_opt_13.[番号2]) = si_opt_9.[標準宅地番号3] "
                          "WHERE si_opt_13.[市区町村№] = ? AND si_opt_13.[市区町村] = ? AND si_opt_13.[標準宅地] = ? "
                          "AND si_opt_13.[番号1] = ? AND si_opt_13.[番号2] = ? AND si_opt_9.[SS番号] = ?")
        .arg(cols.join(QStringLiteral(", ")), TokyoLink(QStringLiteral("si_opt_13")),
             TokyoLink(QStringLiteral("si_opt_9")));
}

} // namespace

// Works on a row whose number cells are already filled: it reads them back, pads them and then
// adds the sheet's values. The first column passed in is not used, since the offset below is
// fixed.
void FillColumns_Point(TokyoOutputFill &fill, int /*firstCol*/, int row, const LotKey &key) {
    // Sheet 0 holds the official points (重複地 counts as one), sheet 1 the benchmark points.
    const double sheet = (fill.shurui == 1 || fill.shurui == 3) ? 0 : 1;
    Recordset rs;
    try {
        QVariantList params = key.Values();
        params << sheet;
        rs = fill.temp.OpenRecordset(pointQuery(), RecordsetType::Snapshot, params);
    } catch (const DbError &) {
        // A failed query leaves the row as it was and does not set pointMissing; only a query that
        // ran and found nothing does.
        return;
    }
    if (rs.IsEOF()) {
        fill.pointMissing = true;
        return;
    }
    ClaSpread &grid = fill.grid;
    // Format column 3 is grid column 5.
    auto col = [](int formatCol) { return formatCol + 2; };
    auto current = [&](int formatCol) { return Nz_Str(grid.CellValue(col(formatCol), row)); };
    auto field = [&](int formatCol, const QString &name) { SetCellFromField(grid, col(formatCol), row, rs, name); };
    try {
        grid.CellValue(col(3), row, zeroFilled(current(3), QStringLiteral("00")));
        grid.CellValue(col(4), row, zeroFilled(current(4), QStringLiteral("000")));
        grid.CellValue(col(7), row, zeroFilled(current(7), QStringLiteral("0000")));
        grid.CellValue(col(9), row, QStringLiteral(u"有"));
        // A blank number must become "0000" here, because zeroFilled hands back a text that is not
        // a number unchanged.
        for (int c : {10, 11}) {
            const QString no = current(c);
            grid.CellValue(col(c), row,
                           Trim(no).isEmpty() ? QStringLiteral("0000") : zeroFilled(no, QStringLiteral("0000")));
        }
        // Both kinds share format columns 37, 39 and 175, but from different fields: column 39
        // takes the published price of an official point and the time-adjusted price of a
        // benchmark point. Columns 42 to 44 are written for benchmark points only.
        if (sheet == 0) {
            field(39, QStringLiteral(u"D00公示価格A"));
            field(175, QStringLiteral(u"D01公示標準化補正B"));
            field(37, QStringLiteral(u"D00公示補正後価格"));
        } else {
            field(42, QStringLiteral(u"D00基準価格A"));
            field(39, QStringLiteral(u"D00基準時点修正後価格B"));
            field(44, QStringLiteral(u"D01基準時点修正率"));
            field(175, QStringLiteral(u"D01基準標準化補正C"));
            field(43, QStringLiteral(u"D00基準補正後価格1"));
            field(37, QStringLiteral(u"D00基準補正後価格2"));
        }
        // A correction applies when any line rate or factor rate of the point is not 0.
        bool corrected = false;
        for (int i = 1; i <= 6; ++i) {
            const QString n = QString::number(i);
            const double rate = Nz_Num(rs.Value(QStringLiteral("D01率") + n));
            corrected = corrected || rate != 0;
            // Format columns 182 to 187 each take group, item and rate joined by commas. A null
            // rate counts as 0 and is written as "0.0", so a cell has its two separators even for
            // an unused line.
            SetCellValue(grid, col(181 + i), row,
                         NormalizeJokenName(Nz_Str(rs.Value(QStringLiteral("D00条件") + n)), false) + u',' +
                             Nz_Str(rs.Value(QStringLiteral("D00項目") + n)) + u',' +
                             VbFormat(rate, QStringLiteral("0.0")),
                         false, 0);
        }
        // The order of this list fixes the columns: 街路 goes to 176, 交通 to 177 and so on up to その他
        // in 181.
        const char16_t *const factors[] = {u"D01街路", u"D01交通", u"D01環境", u"D01画地", u"D01行政", u"D01その他"};
        for (int i = 0; i < 6; ++i) {
            const QString name = QString::fromUtf16(factors[i]);
            field(176 + i, name);
            corrected = corrected || Nz_Num(rs.Value(name)) != 0;
        }
        // Has to follow both loops, as the mark is written only when all twelve rates are 0.
        SetCellValue(grid, col(55), row, corrected ? QString() : QStringLiteral(u"×"), false, 0);
    } catch (const std::exception &) {
        // the cells written so far stay
    }
}

} // namespace doza
