/*
 * Computes the land taxes of a case from numbered boxes, and loads and saves the inputs behind
 * them. Data flows from the saved state and the lot's prices into the boxes, through the area
 * split, and then through KEISAN, which derives unit price, areas, subtotals, taxes and the total.
 * The TaxSheet passed in is the only state these steps share. Loading and the price lookups do not
 * recompute, so KEISAN has to run after them before the computed boxes can be used. The judgement
 * table at the end is independent of the sheet and has its own load and save.
 */
#include "cases/charges/TaxSheet.h"

#include <QRegularExpression>
#include <algorithm>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/Rounding.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"
#include "platform/text/VbValue.h"
#include "platform/text/VbVariant.h"

namespace doza {

// Row i + 3 taxes the same land as row i, so KEISAN copies area 8 to 20, 14 to 26 and 33 to 39.
// Those copies, the tax boxes of the total and the defaults in DefaultOf are written there as
// plain box numbers; renumbering a row here means changing them too.
const std::array<TaxRow, 6> kTaxRows = {{
    {7, 8, 0, 9, 10, 11, 46, 47, 12},
    {13, 14, 0, 15, 16, 17, 48, 49, 18},
    {36, 33, 0, 34, 35, 37, 50, 51, 38},
    {19, 20, 0, 21, 22, 23, 52, 53, 24},
    {25, 26, 27, 28, 29, 30, 54, 55, 31},
    {42, 39, 45, 40, 41, 43, 56, 57, 44},
}};

namespace {

constexpr double kMoney = 999999999999.0;
constexpr double kArea = 9999999999.0;

// The default of a use-factor, rate or correction box; 0 for a box without one.
double DefaultOf(int box, bool commercial) {
    // For a commercial district the boxes 34, 40 and 45 default to 1, which makes the use factor
    // of the third and sixth rows 1. Otherwise they give 1/3 for the fixed-asset row and 2/3 for
    // the city-planning row.
    switch (box) {
    case 9:
        return 6;
    case 15:
    case 21:
    case 28:
        return 3;
    case 27:
        return 2;
    case 34:
    case 40:
        return commercial ? 1 : 3;
    case 45:
        return commercial ? 1 : 2;
    case 10:
    case 16:
    case 35:
        return 1.4;
    case 22:
    case 29:
    case 41:
        return 0.3;
    case 11:
    case 17:
    case 37:
    case 23:
    case 30:
    case 43:
        return 100;
    default:
        return 0;
    }
}

// A box holding 0 counts as not filled in, so a typed 0 is replaced by the default as well. Box
// number 0 here means that the row has no numerator box, not the sheet's box 0.
void SetDefault(TaxSheet &s, int box) {
    if (box > 0 && s.box[box] == 0)
        s.box[box] = DefaultOf(box, s.commercial);
}

// A computed area: never below 0, to two decimals.
double SplitArea(double v) {
    return RoundValue(std::max(v, 0.0), 1, -2);
}

// Writes a box of the split; a real change runs that box's own step.
void SplitWrite(TaxSheet &s, int box, double value, int depth);

// Keeps boxes 8, 14 and 33 adding up to the land area in box 4 by giving the remainder to a box
// the user did not just change. It and SplitWrite call each other: a write that changes a box
// starts that box's step, and the chain ends when a write finds its value already there.
void SplitStep(TaxSheet &s, int changedBox, int depth) {
    // The chain settles after a step or two; the bound only guards against values that never settle.
    if (depth > 20)
        return;
    double *b = s.box.data();
    if (changedBox == 5) {
        // Box 8 depends on box 5, so it must be refreshed before the remainders below are taken
        // from it.
        KEISAN(s);
        if (b[5] == 0 && s.commercial) {
            // With no residential share in a commercial district, the land outside box 14 goes to
            // box 33. An area of 300 with box 14 at 0 puts 300 into box 33.
            SplitWrite(s, 33, b[4] - b[14], depth);
            KEISAN(s);
            return;
        }
        // With box 33 empty the whole remainder goes to box 14: area 500 and share 0.4 make box 8
        // 200 and box 14 300. Once box 33 holds an area, box 14 is kept and box 33 takes the
        // change.
        if (b[33] == 0)
            SplitWrite(s, 14, SplitArea(b[4] - b[8]), depth);
        else
            SplitWrite(s, 33, SplitArea(b[4] - b[8] - b[14]), depth);
    } else if (changedBox == 14) {
        // With area 500, box 8 at 200 and box 33 at 100, typing 400 here makes the remainder -100,
        // which is raised to 0. Box 33 then changes, and its own step brings box 14 back to 300.
        SplitWrite(s, 33, SplitArea(b[4] - b[8] - b[14]), depth);
    } else if (changedBox == 33) {
        SplitWrite(s, 14, SplitArea(b[4] - b[8] - b[33]), depth);
    }
    KEISAN(s);
}

void SplitWrite(TaxSheet &s, int box, double value, int depth) {
    // Exact comparison is enough to stop the chain, because SplitArea rounds repeated results to
    // the same two-decimal value.
    if (s.box[size_t(box)] == value)
        return;
    s.box[size_t(box)] = value;
    SplitStep(s, box, depth + 1);
}

} // namespace

// The limits describe what a box accepts and shows; KEISAN does not apply them to its results.
TaxBoxFormat TaxBoxFormatOf(int box) {
    switch (box) {
    case 1:
        return {1, -999.9, 999.9};
    case 4:
    case 6:
    case 8:
    case 14:
    case 33:
    case 20:
    case 26:
    case 39:
        return {2, -kArea, kArea};
    case 5:
    case 10:
    case 16:
    case 35:
        return {2, 0, 100};
    case 22:
    case 29:
    case 41:
        return {3, 0, 100};
    case 11:
    case 17:
    case 37:
    case 23:
    case 30:
    case 43:
    case 47:
    case 49:
    case 51:
    case 53:
    case 55:
    case 57:
        return {1, 0, 100};
    case 9:
    case 15:
    case 34:
    case 21:
    case 27:
    case 28:
    case 45:
    case 40:
        return {0, 0, 100};
    default:
        return {0, -kMoney, kMoney};
    }
}

bool IsComputedTaxBox(int box) {
    if (box == 2 || box == 6 || box == 8 || box == 32)
        return true;
    // Boxes 14 and 33 are areas in the table but can be typed in, so they are left out. The area
    // boxes 20, 26 and 39 are copies and do count as computed.
    for (const TaxRow &r : kTaxRows)
        if (box == r.price || box == r.subtotal || box == r.tax || (box == r.area && box != 14 && box != 33))
            return true;
    return false;
}

// Works in place and in a fixed order: unit price, areas, defaults, rows, total. Besides the
// computed boxes it also changes inputs, since the option, box 1 and empty factor boxes receive
// usable values.
void KEISAN(TaxSheet &s) {
    double *b = s.box.data();
    if (s.option != 0 && s.option != 1)
        s.option = 0;
    // Box 1 is a percentage that divides the price below, so 0 is replaced by the neutral 100.
    if (b[1] == 0)
        b[1] = 100;
    double a = 0;
    if (s.option == 0) {
        double c = Val(s.combo1) / 100;
        if (c == 0)
            c = 1;
        // Price 100000 with box 1 at 80 and a correction of 70 gives 0.7 × (100000 / 0.8) = 87500.
        // A correction text without a leading number counts as factor 1.
        a = b[0] != 0 ? RoundValue(c * (b[0] / (b[1] / 100)), 1, 0) : 0;
        b[2] = a;
    } else {
        // Box 2 is not touched on this path and keeps its earlier value.
        a = b[3];
    }
    for (const TaxRow &r : kTaxRows)
        b[r.price] = a;
    b[6] = RoundValue(b[5] * b[4], 1, -2);
    // With Check1(1) set, box 8 is a flat 200 whatever boxes 4 and 5 give. The copies below must
    // follow this line, or the city-planning rows would use the previous areas.
    b[8] = s.check[1] ? 200 : b[6];
    b[20] = b[8];
    b[26] = b[14];
    b[39] = b[33];
    for (const TaxRow &r : kTaxRows) {
        // The defaults must be in place before the division: no denominator default is 0, so the
        // factor stays finite.
        for (int box : {r.numerator, r.denominator, r.rate, r.other})
            SetDefault(s, box);
        const double factor = (r.numerator > 0 ? b[r.numerator] : 1) / b[r.denominator];
        // Unit price 70000, area 200, factor 1/6, rate 1.4 and correction 100 give a subtotal of
        // about 32667.
        b[r.subtotal] = RoundValue(b[r.price] * b[r.area] * factor * (b[r.rate] / 100) * (b[r.other] / 100), 1, 0);
        // A relief of 0 means no relief, not a tax of 0; 50 halves the subtotal.
        const double relief = b[r.relief] != 0 ? b[r.relief] / 100 : 1;
        b[r.tax] = RoundValue(b[r.subtotal] * relief, 1, 0);
    }
    double sum = b[12] + b[18] + b[38];
    // The city-planning rows are computed either way; the check only keeps them out of the total.
    if (!s.check[2])
        sum += b[24] + b[31] + b[44];
    b[32] = RoundValue(sum, 2, 2);
}

void TaxSheetAreaSplit(TaxSheet &s, int changedBox) {
    SplitStep(s, changedBox, 0);
}

// The title record supplies the city number and name that complete the lot key, so it is read
// before the price summary is searched. The figures are copied into `found` while the recordset is
// open, which lets them outlive the database.
std::optional<LotPriceRow> LookUpLotPrices(const QString &workFolder, const QString &lotText, double lotNo1,
                                           double lotNo2) {
    TitleInfo title;
    if (!FileExists(ResolvePath(AddBackslash(workFolder) + QStringLiteral("SI_01.MDB"))))
        return std::nullopt;
    ReadTitleInfo(workFolder, title);
    const LotKey key = LotKey::FromInputs(title.gdShikuNo, title.gszCityName, lotText, lotNo1, lotNo2);
    std::optional<LotPriceRow> found;
    WithOpenDatabase(ResolvePath(AddBackslash(workFolder) + QStringLiteral("SI_00.MDB")), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        if (SeekLot(rs, key))
            found = LotPriceRow{Nz_Num(rs.Value(QStringLiteral("標準価格"))), Nz_Num(rs.Value(QStringLiteral("個性率"))),
                                Nz_Num(rs.Value(QStringLiteral("鑑定価格")))};
        rs.Close();
    });
    return found;
}

// Box 1 is overwritten even when the price is typed by hand; only box 0 respects that choice. When
// the lookup finds nothing, both boxes stay as they are.
void Get_Kakaku(TaxSheet &s, const LotPriceLookup &lookup) {
    if (const std::optional<LotPriceRow> row = lookup()) {
        s.box[1] = row->individuality;
        if (s.combo2 == 0)
            s.box[0] = row->appraised;
    }
}

void Get_KoteiHyoujunKakaku(TaxSheet &s, const LotPriceLookup &lookup) {
    // Tested before the lookup runs, so a typed price costs no database access.
    if (s.option != 1 || s.combo0 != 0)
        return;
    if (const std::optional<LotPriceRow> row = lookup())
        s.box[3] = row->standardPrice;
}

// ---- saved state ----

namespace {

enum class StateKind { Box, Combo0, Combo1, Combo2, Text, Check, Option };
// One entry of the list that drives both loading and saving, so a value added there is handled in
// both directions. Boxes 1 and 4 and the commercial flag are not in it; loading leaves them as
// they stand in the sheet.
struct StateKey {
    StateKind kind;
    int index;
};

// In writing order.
constexpr StateKey kStateKeys[] = {
    {StateKind::Combo0, 0}, {StateKind::Combo1, 1}, {StateKind::Box, 3},    {StateKind::Box, 5},
    {StateKind::Box, 6},    {StateKind::Box, 7},    {StateKind::Box, 9},    {StateKind::Box, 10},
    {StateKind::Box, 11},   {StateKind::Box, 13},   {StateKind::Box, 14},   {StateKind::Box, 15},
    {StateKind::Box, 16},   {StateKind::Box, 17},   {StateKind::Box, 36},   {StateKind::Box, 33},
    {StateKind::Box, 34},   {StateKind::Box, 35},   {StateKind::Box, 37},   {StateKind::Text, 0},
    {StateKind::Text, 1},   {StateKind::Check, 0},  {StateKind::Check, 2},  {StateKind::Box, 21},
    {StateKind::Box, 22},   {StateKind::Box, 23},   {StateKind::Box, 26},   {StateKind::Box, 27},
    {StateKind::Box, 28},   {StateKind::Box, 29},   {StateKind::Box, 30},   {StateKind::Box, 39},
    {StateKind::Box, 45},   {StateKind::Box, 40},   {StateKind::Box, 41},   {StateKind::Box, 43},
    {StateKind::Check, 1},  {StateKind::Option, 0}, {StateKind::Box, 0},    {StateKind::Combo2, 2},
    {StateKind::Box, 47},   {StateKind::Box, 49},   {StateKind::Box, 51},   {StateKind::Box, 53},
    {StateKind::Box, 55},   {StateKind::Box, 57},
};

// The names are the keys of existing state files, so changing one makes its saved value read as
// missing. The three combo kinds share one pattern and are separate only because their values are
// converted differently.
QString KeyName(const StateKey &k) {
    switch (k.kind) {
    case StateKind::Box:
        return QStringLiteral("ImNumber1(%1)").arg(k.index);
    case StateKind::Text:
        return QStringLiteral("ImText1(%1)").arg(k.index);
    case StateKind::Check:
        return QStringLiteral("Check1(%1)").arg(k.index);
    case StateKind::Option:
        return QStringLiteral("Option1");
    default:
        return QStringLiteral("Combo1(%1)").arg(k.index);
    }
}

int WholeNumber(const QString &text) {
    return int(Val(text));
}

} // namespace

QString TaxSheetSection(const QString &lotText, double lotNo1, double lotNo2, double appraiser) {
    return QStringLiteral("KAN_Kousokouka") + lotText + QLatin1Char('-') + CStr(lotNo1) + QLatin1Char('-') +
           CStr(lotNo2) + QLatin1Char('-') + CStr(appraiser);
}

// The commercial flag must be set beforehand, because the default of box 5 depends on it: 0 for a
// commercial district, else 1. Other missing boxes become 0, and KEISAN later fills those that
// have a default.
void LoadSheetState(TaxSheet &s, const QString &section, const QString &caseFile, int defaultOption) {
    // The file is chosen once for the whole state, so values from the two sources are never mixed.
    const QString file =
        ReadIni(section, QStringLiteral("ImNumber1(5)"), caseFile).isEmpty() ? QString() : caseFile;
    for (const StateKey &k : kStateKeys) {
        const QString v = ReadIni(section, KeyName(k), file);
        const bool missing = v.isEmpty();
        switch (k.kind) {
        case StateKind::Box:
            s.box[size_t(k.index)] = missing && k.index == 5 ? (s.commercial ? 0 : 1) : Val(v);
            break;
        case StateKind::Combo0:
            s.combo0 = WholeNumber(v) == 1 ? 1 : 0;
            break;
        case StateKind::Combo1:
            s.combo1 = missing ? QStringLiteral("70") : v;
            break;
        case StateKind::Combo2:
            s.combo2 = WholeNumber(v) == 1 ? 1 : 0;
            break;
        case StateKind::Text:
            s.text[size_t(k.index)] = RTrimBlanks(v);
            break;
        case StateKind::Check:
            // Only Check1(0) is on when its key is missing.
            s.check[size_t(k.index)] = missing ? k.index == 0 : WholeNumber(v) != 0;
            break;
        case StateKind::Option:
            s.option = missing ? defaultOption : (WholeNumber(v) == 1 ? 1 : 0);
            break;
        }
    }
}

// Box 5 is written even when it is 0, and that key is what makes the next load take its state from
// this file. An option of -1 is stored as 0.
void SaveSheetState(const TaxSheet &s, const QString &section, const QString &caseFile) {
    for (const StateKey &k : kStateKeys) {
        QString v;
        switch (k.kind) {
        case StateKind::Box:
            v = CStr(s.box[size_t(k.index)]);
            break;
        case StateKind::Combo0:
            v = QString::number(s.combo0);
            break;
        case StateKind::Combo1:
            v = s.combo1;
            break;
        case StateKind::Combo2:
            v = QString::number(s.combo2);
            break;
        case StateKind::Text:
            v = RTrimBlanks(s.text[size_t(k.index)]);
            break;
        case StateKind::Check:
            v = s.check[size_t(k.index)] ? QStringLiteral("1") : QStringLiteral("0");
            break;
        case StateKind::Option:
            v = s.option == 1 ? QStringLiteral("1") : QStringLiteral("0");
            break;
        }
        WriteIni(section, KeyName(k), caseFile, v);
    }
}

// ---- judgement table ----

namespace {

const QString kJudgementSection = QStringLiteral("KAN_Kousokouka");

// An empty first cell continues the group named above it.
constexpr const char *kStandardRows[][3] = {
    {"イ：専用住宅", "全　部", "1.0"},
    {"ロ：ハ以外の併用住宅", "1/4以上　1/2未満", "0.5"},
    {"", "1/2以上", "1.0"},
    {"ハ：地上5階以上の", "1/4以上　1/2未満", "0.5"},
    {"　　耐火建築物である", "1/2以上　3/4未満", "0.75"},
    {"　　併用住宅", "3/4以上", "1.0"},
};

} // namespace

QString JudgementRatioText(const QString &text) {
    if (text.isEmpty())
        return QString();
    // The figure as written: 0.125 stays 0.125 in the cell, in box 5 and back in the file, and 1.0 stays 1.0.
    static const QRegularExpression lead(QStringLiteral("^[-+]?[0-9]*(\\.[0-9]+)?"));
    const QString written = lead.match(text.trimmed()).captured(0);
    const double value = Val(text);
    // The written form is kept only if it stands for the same number. "1.0" stays "1.0", while
    // "1e2" matches just "1" but has the value 100, so "100" is returned.
    if (ValOrNone(written) && Val(written) == value)
        return written;
    return CStr(value);
}

JudgementTable LoadJudgementTable(const QString &file) {
    JudgementTable t;
    bool any = false;
    for (int n = 1; n <= kJudgementRows; ++n) {
        JudgementRow &r = t[size_t(n - 1)];
        r.kubun = ReadIni(kJudgementSection, QStringLiteral("区分%1").arg(n), file);
        r.floorShare = ReadIni(kJudgementSection, QStringLiteral("床面積割合%1").arg(n), file);
        const QString ratio = ReadIni(kJudgementSection, QStringLiteral("住宅用地割合%1").arg(n), file);
        // A row with a label but no ratio shows "0". A row with nothing but a zero ratio stays
        // blank, so it does not count as filled and cannot hold back the standard rows.
        if (!(r.kubun.isEmpty() && r.floorShare.isEmpty() && Val(ratio) == 0))
            r.ratio = JudgementRatioText(ratio.isEmpty() ? QStringLiteral("0") : ratio);
        any = any || !r.isEmpty();
    }
    if (!any)
        for (size_t i = 0; i < std::size(kStandardRows); ++i)
            t[i] = {QString::fromUtf8(kStandardRows[i][0]), QString::fromUtf8(kStandardRows[i][1]),
                    QString::fromUtf8(kStandardRows[i][2])};
    return t;
}

// Blank rows are written too, so that a cleared row replaces its old text in the file. Saving a
// wholly blank table brings the standard rows back at the next load.
void SaveJudgementTable(const JudgementTable &t, const QString &file) {
    for (int n = 1; n <= kJudgementRows; ++n) {
        const JudgementRow &r = t[size_t(n - 1)];
        WriteIni(kJudgementSection, QStringLiteral("区分%1").arg(n), file, r.kubun);
        WriteIni(kJudgementSection, QStringLiteral("床面積割合%1").arg(n), file, r.floorShare);
        WriteIni(kJudgementSection, QStringLiteral("住宅用地割合%1").arg(n), file, r.ratio);
    }
}

} // namespace doza
