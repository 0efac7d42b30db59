// The income block of an appraised lot's row: the direct-method income case that the lot's income approach
// adopts, copied column by column (building and plan, rents by floor, gross income, rental cases, standard
// floor, expenses and recapture).
#include <exception>

#include "common/DbOpener.h"
#include "grid/ClaSpread.h"
#include "handover/tokyo/output/TokyoLotQuery.h"
#include "handover/tokyo/output/TokyoOutputFill.h"
#include "platform/db/Database.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

// Copies the direct-method case into the row.
class DirectCaseCopy {
public:
    // Keeps references to the grid and both recordsets, so the object must not outlive them. The
    // head recordset must already stand on the case's row, since Text and Num read the current row
    // without seeking.
    DirectCaseCopy(TokyoOutputFill &fill, int colBefore, int row, Recordset &head, Recordset &values,
                   const QString &caseKey, double caseNo)
        : g_(fill.grid), colBefore_(colBefore), row_(row), head_(head), values_(values), key_(caseKey), no_(caseNo) {}

    void Run();

private:
    // Grid column of a format column; the block's first one, 347, follows colBefore.
    int Col(int formatCol) const { return colBefore_ + formatCol - 346; }
    // Looks up one number of this case by page and value number; a row that is not there reads as
    // 0.
    double V(int page, int valueNo) { return GetCaseValue(values_, key_, no_, page, valueNo); }
    // Returns the field untrimmed, so the comparisons in Run need an exact match, trailing blanks
    // included.
    QString Text(const QString &field) { return Nz_Str(head_.Value(field)); }
    double Num(const QString &field) { return Nz_Num(head_.Value(field)); }

    void PutPattern(int formatCol, double v, const char *pattern) {
        g_.CellValue(Col(formatCol), row_, VbFormat(v, QString::fromLatin1(pattern)));
    }
    // Builds the pattern from the count of decimals: 2 gives "0.00" and 4 gives "0.0000". The
    // callers pass 1, 2 or 4, so the pattern does not end in a bare point.
    void PutNumber(int formatCol, double v, int decimals) {
        SetCellValue(g_, Col(formatCol), row_, VbFormat(v, QStringLiteral("0.") + QString(decimals, u'0')), true,
                     decimals);
    }
    // Hands the number to the grid as a double, without a pattern, so no rounding happens here.
    void PutDouble(int formatCol, double v) { g_.CellValue(Col(formatCol), row_, v); }
    void PutText(int formatCol, const QString &text) { g_.CellValue(Col(formatCol), row_, text); }

    int StandardFloorRow(double floor, bool basement);

    ClaSpread &g_;
    int colBefore_;
    int row_;
    Recordset &head_;
    Recordset &values_;
    QString key_;
    double no_;
};

// Writes the block from left to right in format column numbers, which Col turns into grid columns.
// The order matters at one place: the standard floor step reads back cells that the rents loop has
// written, so that loop has to come first.
void DirectCaseCopy::Run() {
    // Building and plan outline.
    PutText(347, Text(QStringLiteral("用途２")));
    PutNumber(348, V(1, 7), 2);
    PutText(349, Text(QStringLiteral("構造２")));
    PutDouble(350, V(1, 10));
    PutDouble(351, V(1, 11));
    PutNumber(352, V(1, 13), 2);
    PutPattern(353, Num(QStringLiteral("rivuvi指定建ぺい率")), "0");
    PutPattern(354, V(1, 14), "0");
    PutPattern(355, V(1, 15), "0");
    PutPattern(356, V(1, 16), "0");
    PutPattern(357, Num(QStringLiteral("rivuvi特例容積率")), "0");
    PutText(358, TokyoUseDistrictAbbrev(Text(QStringLiteral("用途地域"))));
    // Only the short form 準防 is spelled out and a blank becomes 無; other wordings are copied as
    // they are.
    QString fire = Text(QStringLiteral("防火区分"));
    if (fire == QStringLiteral("準防"))
        fire = QStringLiteral("準防火");
    else if (fire.isEmpty())
        fire = QStringLiteral("無");
    PutText(359, fire);
    PutNumber(360, V(1, 17), 2);
    // A road type outside the four listed ones is written as その他, with its own wording in column
    // 362. Otherwise column 362 is left alone.
    const QString road = Text(QStringLiteral("道路種類"));
    if (road.isEmpty() || road == QStringLiteral("国道") || road == QStringLiteral("都道") ||
        road == QStringLiteral("区道") || road == QStringLiteral("私道")) {
        PutText(361, road);
    } else {
        PutText(361, QStringLiteral("その他"));
        PutText(362, road);
    }
    PutNumber(363, V(1, 20), 1);
    PutPattern(364, V(1, 21), "0");
    PutText(365, Text(QStringLiteral("最有効使用の判定")));
    PutNumber(366, V(1, 22), 1);
    PutText(367, Text(QStringLiteral("有効率の理由")));

    // Rents by floor, rows 1 to 5 (rows 6 and 7 of the case are not in the file).
    for (int n = 1; n <= 5; ++n) {
        // Each floor takes 14 columns and a hundred-block of value numbers on page 3. Row 1 fills
        // 368 to 381 from numbers 103 to 115; row 5 fills 424 to 437 from 503 to 515.
        const int c = 368 + 14 * (n - 1);
        const int v = 100 * n;
        // The field names end in a full-width digit, so row 3 reads 算出区分３. An ordinary "3" would
        // name a different field.
        const QString wide = QString(QChar(u'０' + n));
        // StandardFloorRow later reads this cell and the two after it as the row's lower floor,
        // kind and upper floor. A change to their order or content has to be matched there.
        PutPattern(c, V(3, v + 3), "0");
        PutText(c + 1, Text(QStringLiteral("算出区分") + wide));
        PutPattern(c + 2, V(3, v + 4), "0");
        PutText(c + 3, Text(QStringLiteral("算出区分") + wide));
        PutText(c + 4, Text(QStringLiteral("収益用途") + wide));
        PutNumber(c + 5, V(3, v + 6), 2);
        PutNumber(c + 6, V(3, v + 7), 1);
        PutNumber(c + 7, V(3, v + 9), 2);
        PutPattern(c + 8, V(3, v + 10), "###0");
        PutPattern(c + 9, V(3, v + 11), "###0");
        PutNumber(c + 10, V(3, v + 12), 1);
        // The value numbers do not follow column order here: 14 comes before 13, each with the
        // pattern that belongs to it.
        PutPattern(c + 11, V(3, v + 14), "###0");
        PutNumber(c + 12, V(3, v + 13), 1);
        PutPattern(c + 13, V(3, v + 15), "###0");
    }
    // These five columns use the same last two digits as the floor rows (6, 9, 11, 14, 15), but
    // from block 800.
    PutNumber(438, V(3, 806), 2);
    PutNumber(439, V(3, 809), 2);
    PutPattern(440, V(3, 811), "###0");
    PutPattern(441, V(3, 814), "###0");
    PutPattern(442, V(3, 815), "###0");

    // Gross income.
    PutPattern(443, V(3, 1), "###0");
    PutPattern(444, V(3, 13), "###0");
    PutPattern(445, V(3, 15), "###0");
    PutText(446, Text(QStringLiteral("共益費の算出根拠")));
    PutPattern(447, V(3, 16), "###0");
    PutPattern(448, V(3, 17), "###0");
    PutPattern(449, V(3, 29), "###0");
    PutPattern(450, V(3, 10), "###0");
    PutText(451, Text(QStringLiteral("貸倒損失の算出根拠")));
    PutPattern(452, V(3, 18), "###0");
    PutNumber(453, V(3, 20), 1);
    PutNumber(454, V(3, 31), 1);
    PutPattern(455, V(3, 21), "###0");
    PutPattern(456, V(3, 22), "###0");
    PutNumber(457, V(3, 23), 1);
    PutPattern(458, V(3, 4), "###0");
    PutPattern(459, V(3, 5), "0");
    PutNumber(460, V(3, 6), 2);
    PutNumber(461, V(3, 8), 4);
    PutPattern(462, V(3, 9), "###0");
    PutPattern(463, V(3, 25), "###0");
    PutNumber(464, V(3, 26), 1);
    PutPattern(465, V(3, 28), "###0");
    PutPattern(466, V(3, 12), "###0");

    // Rental comparison cases A to C; a case without assessed rents keeps its defaults.
    for (int c = 1; c <= 3; ++c) {
        // Each case takes 14 value numbers on page 2 and 10 columns. Case 1 reads 4 to 13 into
        // columns 467 to 476; case 3 reads 32 to 41 into 487 to 496. The standard floor's numbers
        // start right after that, at 42.
        const int v = 14 * (c - 1);
        const int first = 467 + 10 * (c - 1);
        // Both values must be 0 for the case to be skipped; one nonzero value is enough to copy
        // the whole case, zeros included.
        if (V(2, v + 12) == 0 && V(2, v + 13) == 0)
            continue;
        PutPattern(first, V(2, v + 4), "###0");
        PutPattern(first + 1, V(2, v + 5), "###0");
        // Here i is both the column offset and part of the value number: for case 1, columns 469
        // to 474 take numbers 6 to 11.
        for (int i = 2; i <= 7; ++i)
            PutNumber(first + i, V(2, v + 4 + i), 1);
        PutPattern(first + 8, V(2, v + 12), "###0");
        PutPattern(first + 9, V(2, v + 13), "###0");
    }

    // Standard floor; a basement one is stored apart.
    PutPattern(497, V(2, 42), "###0");
    PutPattern(498, V(2, 43), "###0");
    double floor = V(2, 44);
    // The basement number counts only when the above-ground one is 0. With 44 = 0 and 45 = 1,
    // column 499 gets 1 and column 500 gets B. If both are filled, the above-ground floor wins.
    const bool basement = floor == 0 && V(2, 45) != 0;
    if (basement)
        floor = V(2, 45);
    PutPattern(499, floor, "0");
    if (basement)
        PutText(500, QStringLiteral("B"));
    // Must stay after the rents loop, because the row is found from the floor cells in the grid
    // and not from the value table.
    PutPattern(501, StandardFloorRow(floor, basement), "0");

    // Expenses and recapture.
    PutPattern(521, V(5, 2), "###0");
    PutPattern(522, V(5, 0), "###0");
    PutPattern(523, V(4, 8), "###0");
    PutNumber(524, V(4, 10), 2);
    PutNumber(525, V(5, 1), 2);
    PutPattern(526, V(5, 5), "###0");
    PutNumber(527, V(5, 4), 2);
    PutPattern(528, V(5, 6), "###0");
    PutText(529, Text(QStringLiteral("公租公課")));
    PutPattern(530, V(5, 10), "###0");
    PutNumber(531, V(5, 8), 2);
    PutNumber(532, V(5, 9), 2);
    PutPattern(533, V(5, 13), "###0");
    PutNumber(534, V(5, 12), 2);
    PutPattern(535, V(5, 20), "###0");
    PutNumber(536, V(5, 19), 2);
    PutPattern(537, V(5, 21), "###0");
    PutPattern(538, V(5, 23), "###0");
    PutNumber(539, V(5, 24), 1);
    PutNumber(540, V(4, 1), 1);
    PutNumber(541, V(4, 19), 1);
    PutNumber(542, V(4, 2), 1);
    PutNumber(543, V(4, 3), 1);
    PutPattern(544, V(4, 5), "0");
    PutPattern(545, V(4, 20), "0");
    PutPattern(546, V(4, 6), "0");
    PutNumber(547, V(4, 16), 4);
    PutNumber(548, V(4, 12), 4);
    PutNumber(549, V(4, 21), 4);
    PutNumber(550, V(4, 14), 4);
    PutPattern(551, V(4, 18), "###0");
}

// The last floor row of the schedule whose range holds the standard floor (an above-ground row is marked
// "一括" or nothing, a basement row "地下"), read back from the cells just written; 9 when none does.
int DirectCaseCopy::StandardFloorRow(double floor, bool basement) {
    const double f = TokyoWhole(floor);
    int found = 9;
    // There is no early exit, so a later match replaces an earlier one. If row 2 covers floors 2
    // to 5 and row 4 covers 3 to 3, both of a fitting kind, floor 3 gives 4.
    for (int n = 1; n <= 5; ++n) {
        const int c = Col(368 + 14 * (n - 1));
        // Val turns the cell's text back into a number and gives 0 for an empty cell. The bounds
        // are therefore the rounded ones shown in the row, not the stored values.
        const double low = Val(g_.CellValue(c, row_).toString());
        const QString kind = g_.CellValue(c + 1, row_).toString();
        const double high = Val(g_.CellValue(c + 2, row_).toString());
        // The kind keeps floor numbers apart that look alike: basement floor 1 can match only a 地下
        // row, and above-ground floor 1 never does.
        const bool kindFits =
            basement ? kind == QStringLiteral("地下") : (kind.isEmpty() || kind == QStringLiteral("一括"));
        if (kindFits && low <= f && f <= high)
            found = n;
    }
    return found;
}

// Finds the case in 直接法１ and copies it while the database is open. With no matching row the
// callback returns early and the columns keep what they had.
void FillColumns_IncomeDirect(TokyoOutputFill &fill, const QString &caseKey, double caseNo, int colBefore, int row) {
    WithOpenDatabase(fill.workPath + QStringLiteral("SI_S01.MDB"), [&](Database &db) {
        // Opened as a table because Seek works on an index of a table-type recordset; the index
        // has to be chosen before the Seek.
        Recordset head = db.OpenRecordset(QStringLiteral("直接法１"), RecordsetType::Table);
        head.SetIndex(QStringLiteral("IDX1"));
        head.Seek(QStringLiteral("="), caseKey, caseNo);
        if (head.NoMatch())
            return;
        Recordset values = db.OpenRecordset(QStringLiteral("直接法２"), RecordsetType::Table);
        // The copier is a temporary that finishes within this statement, while both recordsets it
        // refers to are still open.
        DirectCaseCopy(fill, colBefore, row, head, values, caseKey, caseNo).Run();
    });
}

} // namespace

// Reads from the lot's income approach which case it adopted, then passes that key and number on.
// Nothing is written when the lot's row cannot be opened.
void FillColumns_Income(TokyoOutputFill &fill, int firstCol, int row, const LotKey &key) {
    Recordset rs;
    if (!OpenTokyoLotRow(fill, rs,
                         QStringLiteral("si06m.[算定方法] AS [D00算定方法], si06m.[直管理] AS [D00直管理], "
                                        "si06m.[直番号] AS [D00直番号]"),
                         {"si06m", "si_hm"}, key))
        return;
    // An error while copying leaves the columns written before it; the case file is closed.
    try {
        // Only method 1 is copied; with another value the block is left as it was. The column
        // passed on is the one before the block, so that format column 347 lands exactly on
        // firstCol: with firstCol 400, Col(347) is 399 + 347 - 346 = 400.
        if (Nz_Num(rs.Value(QStringLiteral("D00算定方法"))) == 1)
            FillColumns_IncomeDirect(fill, RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("D00直管理")))),
                                     Nz_Num(rs.Value(QStringLiteral("D00直番号"))), firstCol - 1, row);
    } catch (const std::exception &) {
    }
}

} // namespace doza
