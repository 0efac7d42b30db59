// The head of an appraised lot's row: identity numbers to their digit counts, issue number and dates, firm and
// appraiser, the lot's prices with the rates against the Bureau's earlier prices, the Bureau's flags, the
// correction flag and the inspection record.
#include <exception>

#include "common/EraDate.h"
#include "common/Rounding.h"
#include "common/SettingsRecord.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "handover/tokyo/output/TokyoLotQuery.h"
#include "handover/tokyo/output/TokyoOutputFill.h"
#include "platform/db/Database.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

// A step that fails leaves its cells as they were; the filler goes on with the next.
template <class F> void Step(F &&f) {
    // Steps may be nested, as in dates(), where each text() call is a step of its own. A cell that
    // fails there does not stop the cells after it.
    try {
        f();
    } catch (const std::exception &) {
    }
}

// The three two-digit parts of a date text ("令和7年 12月 1日ほか" gives 07, 12, 01); nothing when only blanks
// are left once the half-width blanks and "ほか" are taken out.
bool DateParts(const QString &text, QString parts[3]) {
    // Blanks and ほか are removed from a copy. When nothing is left the parts stay unset, so a
    // caller may read them only after a true result.
    QString t = text;
    t.remove(u' ').remove(QStringLiteral("ほか"));
    if (t.isEmpty())
        return false;
    parts[0] = Format_Wareki(t, QStringLiteral("ee"));
    parts[1] = Format_Wareki(t, QStringLiteral("mm"));
    parts[2] = Format_Wareki(t, QStringLiteral("dd"));
    return true;
}

} // namespace

// Opens the lot's joined row first, then runs the cells as separate steps, some of which read back
// numbers already in the row. The lambdas below wrap their work in Step, so one unreadable field
// costs only its own cells.
void FillColumns_Report(TokyoOutputFill &fill, int firstCol, int row, const LotKey &key) {
    ClaSpread &g = fill.grid;
    // Format column 1 is firstCol itself; with firstCol = 3, format column 12 is grid column 14.
    const auto col = [firstCol](int formatCol) { return firstCol + formatCol - 1; };

    Recordset main;
    const QString fields = QStringLiteral(
        "si10m.[発行番号] AS [D00発行番号], si10m.[発行年月日] AS [D00発行年月日], si10m.[評価日] AS [D00鑑定評価日], "
        "si10m.[調査日] AS [D00実地調査日], si10m.[調査鑑定士] AS [D00調査鑑定士], si10m.[氏名職業] AS [D00立会人], "
        "si10m.[調査範囲] AS [D00調査範囲], si10m.[できない理由] AS [D00できない理由], "
        "si00m.[標準価格] AS [D00１平方メートル当たり標準価格], si00m.[総額] AS [D00鑑定評価額総額], "
        "si00m.[鑑定価格] AS [D00鑑定評価額・１平方メートル当たり価格], si00m.[個性率] AS [D01鑑定個性率], "
        "si12m.[主税局街路] AS [D00主税局街路], si12m.[主税局交通] AS [D00主税局交通], "
        "si12m.[主税局環境] AS [D00主税局環境], si12m.[主税局行政] AS [D00主税局行政], "
        "si12m.[主税局その他] AS [D00主税局その他], si_opt_13.[標準単価1] AS [D00標準単価1], "
        "si_opt_13.[標準単価2] AS [D00標準単価2], si_opt_13.[基準地価格] AS [D00基準地価格], "
        "si_opt_13.[隣接] AS [D00隣接], si_opt_13.[代表(住宅)] AS [D00代表（住宅）], "
        "si_opt_13.[代表(商業)] AS [D00代表（商業）], si_opt_13.[主要5地点] AS [D00主要5地点]");
    // The tables named in the field list above must be among those listed here. Without the lot's
    // row nothing is written.
    if (!OpenTokyoLotRow(fill, main, fields, {"si_hm", "si00m", "si10m", "si12m", "si_opt_13"}, key))
        return;

    Recordset title;
    // Stays false when the query throws as well as when it finds no page 1, so the title record is
    // read only after it was opened with a row.
    bool haveTitle = false;
    Step([&] {
        title = fill.temp.OpenRecordset(QStringLiteral("SELECT * FROM ") + TokyoLink(QStringLiteral("si01m")) +
                                            QStringLiteral(" AS si01m WHERE si01m.[頁番号] = 1"),
                                        RecordsetType::Snapshot);
        haveTitle = !title.IsEOF();
    });
    const auto fromTitle = [&](int formatCol, const char *field) {
        Step([&] {
            if (haveTitle)
                SetCellFromField(g, col(formatCol), row, title, QString::fromUtf8(field));
        });
    };
    // Reads the cell's present text and writes it back padded, so the numbers must be in the row
    // before this runs.
    const auto pad = [&](int formatCol, const char *pattern) {
        Step([&] {
            const int c = col(formatCol);
            g.CellValue(c, row, TokyoZeroPadded(g.CellValue(c, row).toString(), QString::fromLatin1(pattern)));
        });
    };
    const auto text = [&](int formatCol, const QString &value) {
        Step([&] { SetCellValue(g, col(formatCol), row, value, false, 0); });
    };
    const auto number = [&](int formatCol, const QString &value, int decimals) {
        Step([&] { SetCellValue(g, col(formatCol), row, value, true, decimals); });
    };
    // Takes a grid column, unlike the lambdas above, which take a format column. Callers therefore
    // pass col(n), or a plain grid column such as 169.
    const auto field = [&](int gridCol, const char *name) {
        Step([&] { SetCellFromField(g, gridCol, row, main, QString::fromUtf8(name)); });
    };
    // Fills three neighbouring columns with year, month and day: a start of 13 covers 13 to 15. An
    // empty date leaves all three as they were.
    const auto dates = [&](int firstFormatCol, const char *name) {
        Step([&] {
            QString parts[3];
            if (DateParts(Nz_Str(main.Value(QString::fromUtf8(name))), parts))
                for (int i = 0; i < 3; ++i)
                    text(firstFormatCol + i, parts[i]);
        });
    };
    const auto num = [&](const char *name) { return Nz_Num(main.Value(QString::fromUtf8(name))); };
    const SettingsRecord &st = gtSettings();

    pad(2, "00");
    pad(3, "00");
    pad(4, "000");
    Step([&] { g.CellValue(col(5), row, QStringLiteral("4,3")); });
    pad(7, "0000");
    text(9, QStringLiteral("有"));
    for (int c : {10, 11})
        Step([&] {
            const QString v = g.CellValue(col(c), row).toString();
            g.CellValue(col(c), row,
                        Trim(v).isEmpty() ? QStringLiteral("0000") : TokyoZeroPadded(v, QStringLiteral("0000")));
        });
    // The setting chooses between the lot's own issue number and the one on the title page.
    if (st.IssueNoSource == 1)
        field(col(12), "D00発行番号");
    else
        fromTitle(12, "発行番号");
    // There is a third outcome here: if the title page is the source but has no row, columns 13 to
    // 15 are not touched.
    if (st.IssueDateSource == 1) {
        dates(13, "D00発行年月日");
    } else if (haveTitle) {
        const char *parts[] = {"発行年", "発行月", "発行日"};
        for (int i = 0; i < 3; ++i)
            Step([&] {
                const double v = TokyoWhole(Nz_Num(title.Value(QString::fromUtf8(parts[i]))));
                // Zero or a missing part leaves its cell alone instead of writing "00"; a month of
                // 7 is written as "07".
                if (v > 0)
                    text(13 + i, VbFormat(v, QStringLiteral("00")));
            });
    }
    fromTitle(16, "名称");
    fromTitle(17, "住所");
    fromTitle(18, "氏名");
    dates(19, "D00鑑定評価日");
    dates(22, "D00実地調査日");
    pad(27, "000");
    pad(28, "0000");
    pad(29, "0000");
    pad(32, "000");
    pad(33, "0000");
    pad(34, "0000");
    field(169, "D00調査鑑定士");
    field(170, "D00立会人");
    // 171 and 172 are grid columns, used without col(). Line breaks in the text become the file's
    // own markers.
    Step([&] { SetCellValue(g, 171, row, ToTokyoLineBreaks(Nz_Str(main.Value("D00調査範囲"))), false, 0); });
    Step([&] { SetCellValue(g, 172, row, ToTokyoLineBreaks(Nz_Str(main.Value("D00できない理由"))), false, 0); });
    field(col(37), "D00１平方メートル当たり標準価格");
    field(col(38), "D00鑑定評価額総額");
    field(col(39), "D00鑑定評価額・１平方メートル当たり価格");

    // The four figures form one step, so a value that cannot be read leaves columns 43 to 46
    // unwritten together.
    Step([&] {
        const double e = TokyoWhole(num("D00標準単価1"));
        const double f = TokyoWhole(num("D00標準単価2"));
        const double gp = TokyoWhole(num("D00基準地価格"));
        const double h = TokyoWhole(num("D00１平方メートル当たり標準価格"));
        const double i = TokyoWhole(num("D00鑑定評価額・１平方メートル当たり価格"));
        double n = num("D01鑑定個性率");
        // A missing individuality rate counts as 100, that is no adjustment, and keeps the
        // division below from dividing by 0.
        if (n == 0)
            n = 100;
        const auto rate = [](double v) { return VbFormat(RoundValue(v, 1, -1), QStringLiteral("###0.0")); };
        // Takes the lot's individuality out of the benchmark price: 500000 at a rate of 125 gives
        // 400000 before rounding.
        number(43, VbFormat(gp != 0 ? RoundByMethodName(gp * 100 / n, 1) : 0, QStringLiteral("###0")), 0);
        // This one is a ratio in percent, so 525000 against 500000 gives 105.0. The next two are
        // changes in percent: 412000 against 400000 gives 3.0. A price of 0 on either side gives 0
        // instead of a division by zero.
        number(44, rate(gp != 0 && i != 0 ? i / gp * 100 : 0), 1);
        number(45, rate(h != 0 && e != 0 ? (h / e - 1) * 100 : 0), 1);
        number(46, rate(h != 0 && f != 0 ? (h / f - 1) * 100 : 0), 1);
    });
    field(col(51), "D00隣接");
    field(col(52), "D00代表（住宅）");
    field(col(53), "D00代表（商業）");
    field(col(54), "D00主要5地点");

    // The fillers after this one on the row read the lot's individual-factor items.
    Step([&] {
        const QString use = Get_LotYotoKubun(fill.workPath, key);
        Set_Hyojunkomoku(fill.items, fill.workPath, use, fill.WorkStyleName());
    });

    // The lot counts as corrected when one of the five rates in its main record is not 0, or when
    // a factor row 5 to 14 has a rate other than 0. If the count fails, the whole step ends and
    // column 55 is not written.
    Step([&] {
        bool corrected = false;
        for (const char *name : {"D00主税局街路", "D00主税局交通", "D00主税局環境", "D00主税局行政", "D00主税局その他"})
            corrected = corrected || num(name) != 0;
        Recordset rates = fill.temp.OpenRecordset(
            QStringLiteral("SELECT Count(*) FROM ") + TokyoLink(QStringLiteral("si12s")) +
                QStringLiteral(" AS si12s WHERE si12s.[市区町村№] = ? AND si12s.[市区町村] = ? AND "
                               "si12s.[標準宅地番号] = ? AND si12s.[標準宅地番号１] = ? AND si12s.[標準宅地番号２] = ? "
                               "AND si12s.[行番号] >= 5 AND si12s.[行番号] <= 14 AND si12s.[対象格差率１] <> 0"),
            RecordsetType::Snapshot, key.Values());
        // Count(*) returns one row even when nothing matches, so no end-of-data test is needed.
        // Rows with a null rate are not counted, because a comparison with null is not true in
        // SQL.
        corrected = corrected || Nz_Num(rates.Value(0)) != 0;
        text(55, corrected ? QString() : QStringLiteral("×"));
    });
}

} // namespace doza
