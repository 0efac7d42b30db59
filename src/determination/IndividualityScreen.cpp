/*
 * Keeps one lot's individuality rates in an IndividualityBlock from opening to closing. Opening
 * copies the lot numbers from the approach context, the first activation loads the stored record
 * and use district, and each accepted activation looks up the comparison rates again. In the
 * breakdown grid column 9 holds the decided rates and column 10 the comparison rates; a `which` of
 * 2 selects the decided side. Closing saves the block and passes the decided rate to the opener.
 * The calls must come in that order, because `loaded` and `closeRequested` decide whether a later
 * step does anything.
 */
#include "determination/IndividualityScreen.h"

#include "factors/FactorLookups.h"
#include "approach/ApproachScreen.h"
#include "approach/FactorRows.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "factors/FactorLookup.h"
#include "determination/IndividualityOpener.h"
#include "determination/RateCombination.h"
#include "lots/IndividualityTotal.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "common/PrintFormat.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "storage/FactorDifferenceDbs.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

using B = IndividualityBlock;

// Under this style the rate comes from row 1 of tokyoFactors instead of the breakdown's total row.
bool tokyoStyle() {
    return gtSettings().SummaryStyleNo == 3;
}

double cellNumber(const GridModel &grid, int col, int row) {
    return Nz_Num(grid.GetText(col, row));
}

// Runs while the screen opens, so that the later reads of SI_12.MDB find a file.
void ensureSi12() {
    const QString path = LotFilePath(QStringLiteral("SI_12.MDB"));
    if (FileExists(path))
        return;
    Database created;
    CreateDb_SI_12(workFile().glFileNo, path, created);
}

// Shows the message itself, so a caller only has to stop when this returns true.
bool municipalityMissing() {
    if (titleInfo().gdShikuNo != 0)
        return false;
    MsgBox(U("表題入力で、市区町村番号を入力して下さい。"), vbExclamation);
    return true;
}

// Load_SI_12 gives a different message for a missing file and for a missing row, so the two are
// kept apart.
enum class RegisterRow { NoFile, Missing, Found };

// The lot's use district in its register row (用途区分, 用途区分№).
RegisterRow registerUseDistrict(const LotKey &key, QString &text, double &number) {
    const QString path = RegisterDbPath(titleInfo().gdShikuNo);
    if (!FileExists(path))
        return RegisterRow::NoFile;
    // Stays Missing unless the seek succeeds; text and number are then left as the caller set
    // them.
    RegisterRow found = RegisterRow::Missing;
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        if (!SeekLot(rs, key))
            return;
        found = RegisterRow::Found;
        text = Nz_Str(rs.Value(QStringLiteral("用途区分")));
        number = Nz_Num(rs.Value(QStringLiteral("用途区分№")));
    });
    return found;
}

// What the screen keeps of its own record beside the shared block: the comparison appraised value and the
// comparison total as saved.
void loadOwnTotals(IndividualityScreen &s) {
    // Seeks with s.block.key, so it has to run after LoadIndividualityRecord.
    WithOpenDatabase(LotFilePath(QStringLiteral("SI_12.MDB")), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        if (!SeekLot(rs, s.block.key))
            return;
        // The "#" format shows a zero price as an empty cell.
        s.block.breakdown.SetText(7, 3,
                                  VbFormat(Nz_Num(rs.Value(QStringLiteral("鑑定評価額２"))), QStringLiteral("#")));
        s.block.breakdown.SetText(
            10, B::kTotalRow, FormatPrintNum(Nz_Num(rs.Value(QStringLiteral("対象個性率２"))), QStringLiteral("0.0")));
    });
}

// Without a use district or the item set, Load_SI_12 keeps the stored record but skips the totals
// and the choice lists.
bool itemsLoadable(const IndividualityScreen &s) {
    return !s.block.useDistrict.isEmpty() && FileExists(LotFilePath(QStringLiteral("SI_YOU_2.MDB")));
}

// Gives 1.5 as "+1.5", -2 as "-2.0" and 0 as empty text; the minus sign comes from the format
// itself.
QString SignedRateText2(double rate) {
    if (rate == 0)
        return QString();
    const QString text = VbFormat(rate, QStringLiteral("0.0"));
    return rate > 0 ? QStringLiteral("+") + text : text;
}

} // namespace

double IndividualityScreen::useDistrictNo() const {
    return Nz_Num(block.useDistrictNo);
}

// Prepares the record but reads no lot yet; that waits for the first activation. With
// closeRequested set by a failure, activation returns false and loaded stays false, so closing
// does nothing.
void OpenIndividualityScreen(IndividualityScreen &screen, IndividualityOpener *opener) {
    screen.loaded = false;
    screen.closeRequested = false;
    screen.opener = opener;
    try {
        LoadSettings();
        ensureSi12();
    } catch (const DbError &e) {
        // The screen opens on nothing: closing saves nothing and hands nothing back.
        ShowErrorBox(e);
        screen.closeRequested = true;
    }
    const ApproachContext &c = approachContext();
    // Copied once here, so the screen stays on its lot even if the context is later set to
    // another.
    screen.lotNo = c.si12LotNo;
    screen.lotNo1 = c.si12LotNo1;
    screen.lotNo2 = c.si12LotNo2;
}

bool ActivateIndividualityScreen(IndividualityScreen &screen) {
    if (screen.closeRequested)
        return false;
    if (!screen.loaded) {
        // Refused before the box: the screen may be gone once it is closed.
        if (!FileExists(LotFilePath(QStringLiteral("SI_04.MDB")))) {
            screen.closeRequested = true;
            MsgBox(U("先に親子設定を入力して下さい！"), vbCritical);
            return false;
        }
        try {
            Load_SI_12(screen);
        } catch (const DbError &e) {
            // A lot read only in part is never saved over what is stored.
            screen.closeRequested = true;
            ShowErrorBox(e);
            return false;
        }
        // Set only after a load without a database error. A load that returned early for want of a
        // lot also gets here, and SI_12_SAVE then stops at the empty key.
        screen.loaded = true;
    }
    RecalcComparison(screen);
    return true;
}

void Load_SI_12(IndividualityScreen &s) {
    // Lives until the function returns, so it covers every grid write of the load, including the
    // early returns.
    GridLoadingScope loading;
    if (municipalityMissing())
        return;
    const TitleInfo &t = titleInfo();
    const LotKey key = LotKey::FromInputs(t.gdShikuNo, t.gszCityName, s.lotNo, s.lotNo1, s.lotNo2);
    if (key.IsEmpty())
        return;
    LoadStyleName(key.shikuNo, key.shiku, key.lotNo, key.lotNo1, key.lotNo2);
    // The register decides the use district, which the item rows need; SI_11 lends its own.
    QString district;
    double districtNo = 0;
    const RegisterRow reg = registerUseDistrict(key, district, districtNo);
    // SI_11's district replaces the register's only when the lot has a register row. Without a row
    // the district ends up empty, whoever opened the screen.
    if (reg == RegisterRow::Found && s.opener && s.opener->OpenerName() == QStringLiteral("SI_11"))
        s.opener->OpenerUseDistrict(district, districtNo);
    s.block.useDistrict = reg == RegisterRow::Found ? district : QString();
    // Zero becomes empty text. Other numbers keep up to 15 significant digits, so 3 is written as
    // "3" without decimals.
    s.block.useDistrictNo = districtNo == 0 ? QString() : QString::number(districtNo, 'g', 15);
    LoadIndividualityRecord(s.block, s.lotNo, s.lotNo1, s.lotNo2);
    loadOwnTotals(s);
    // Checked after the record is read, so the stored values are in the grids even when the
    // register has no file or no row for the lot.
    if (reg == RegisterRow::NoFile) {
        MsgBox(U("標準宅地調書のﾌｧｲﾙが存在しません！"), vbExclamation);
        return;
    }
    if (reg == RegisterRow::Missing) {
        MsgBox(U("この宅地の用途が入力されていません。標準宅地調書で入力して下さい。"), vbExclamation);
        return;
    }
    if (!itemsLoadable(s))
        return;
    // Both totals are computed, because each side has its own rate and its own appraised value.
    KoseiRitu_Total(1, s);
    KoseiRitu_Total(2, s);
    Set_SI_12_ComboList(s.block.breakdown, s.block.useDistrict);
}

// The result matters to CloseIndividualityScreen: only true lets the rate go back to the opener.
bool SI_12_SAVE(IndividualityScreen &s) {
    if (!s.loaded)
        return false;
    if (municipalityMissing())
        return false;
    if (s.block.key.IsEmpty())
        return false;
    try {
        return SaveIndividualityRecord(s.block);
    } catch (const DbError &e) {
        ShowErrorBox(e);
        return false;
    }
}

void KoseiRitu_Total(int which, IndividualityScreen &s) {
    // The block overload has to run first: it refreshes the totals that the next statement reads
    // back as the rate.
    KoseiRitu_Total(which, s.block);
    const GridModel &tokyo = s.block.tokyoFactors;
    GridModel &g = s.block.breakdown;
    const double rate =
        tokyoStyle() ? cellNumber(tokyo, which == 2 ? 6 : 7, 1) : cellNumber(g, which == 2 ? 9 : 10, B::kTotalRow);
    // Both sides start from the same standard price in (5, 2); only the rate differs. The decided
    // value goes to row 2, the comparison value to row 3.
    const double price = IndividualityPrice(cellNumber(g, 5, 2), rate);
    g.SetText(7, which == 2 ? 2 : 3, VbFormat(price, QStringLiteral("#")));
}

void Get_Kakusa(IndividualityScreen &s, std::optional<int> row) {
    // The target points into the screen's own grid and its lambda holds a reference to s, so it
    // must not outlive this call.
    LookupTarget target{LookupScreen::Individuality, &s.block.breakdown, s.block.useDistrict,
                        gtSettings().AdoptedTableName};
    target.figureOf = [&s](int col, int r) { return ReadFigure(s.block, col, r); };
    Get_Kakusa(target, std::nullopt, row);
}

void RecalcComparison(IndividualityScreen &s, std::optional<int> row) {
    Get_Kakusa(s, row);
    KoseiRitu_Total(1, s);
}

void Copy_Vovov(IndividualityScreen &s) {
    GridModel &g = s.block.breakdown;
    // The loop runs to the last row, past the factor rows; the decided total computed afterwards
    // is written over whatever was copied into its cell.
    for (int r = B::kFirstFactorRow; r <= g.MaxRows(); ++r)
        g.SetText(9, r, FormatPrintNum(cellNumber(g, 10, r), QStringLiteral("0.0")));
    KoseiRitu_Total(2, s);
}

void Clear_Kakusa(IndividualityScreen &s) {
    GridModel &g = s.block.breakdown;
    // Only the rates and totals go. The appraised values in column 7, rows 2 and 3, stay until
    // KoseiRitu_Total runs again.
    g.ClearText(GridBlock(9, B::kFirstFactorRow, 10, g.MaxRows()));
    s.block.tokyoFactors.ClearText(GridBlock(1, 1, s.block.tokyoFactors.MaxCols(), 1));
    s.block.tokyoBreakdownText.clear();
}

// The Tokyo rows come first, then the factor rows with a decided rate; rows at 0 leave no piece
// and no stray separator.
QString UchiwakeText(const IndividualityScreen &s) {
    QStringList pieces;
    if (tokyoStyle()) {
        const GridModel &list = s.block.tokyoRows;
        for (int r = 1; r <= list.MaxRows(); ++r)
            if (const double rate = cellNumber(list, 4, r); rate != 0)
                pieces << Trim(list.GetText(3, r)) + QStringLiteral(" ") + SignedRateText2(rate);
    }
    const GridModel &g = s.block.breakdown;
    // Bounded by kFactorItems rather than MaxRows, so that the total row is not listed as a
    // factor.
    for (int r = B::kFirstFactorRow; r < B::kFirstFactorRow + B::kFactorItems; ++r) {
        const double rate = cellNumber(g, 9, r);
        if (rate == 0)
            continue;
        const QString item = g.GetText(2, r);
        // These three items show only name and rate, as in "規模 -3.0". The others put the column 7
        // text between the name and the rate.
        if (item == U("規模") || item == U("間口") || item == U("奥行"))
            pieces << Trim(item) + QStringLiteral(" ") + SignedRateText2(rate);
        else
            pieces << item + QStringLiteral(" ") + Trim(g.GetText(7, r)) + QStringLiteral(" ") + SignedRateText2(rate);
    }
    return pieces.join(U(" ，"));
}

bool Uchiwake_Fill(IndividualityScreen &s) {
    const QString text = UchiwakeText(s);
    if (text.isEmpty()) {
        MsgBox(U("代入する内訳はありませんでした。"), vbExclamation);
        return false;
    }
    s.block.tokyoBreakdownText = text;
    return true;
}

// Reads the cells KoseiRitu_Total uses when `which` is 2, so the rate handed back matches the
// decided appraised value. The two must change together.
double DecidedIndividualityRate(const IndividualityScreen &s) {
    return tokyoStyle() ? cellNumber(s.block.tokyoFactors, 6, 1) : cellNumber(s.block.breakdown, 9, B::kTotalRow);
}

void CloseIndividualityScreen(IndividualityScreen &s) {
    if (!s.loaded)
        return;
    // The Tokyo rate is only computed with the decided total, while the list's group row also moves on each
    // comparison total: bring it up to the groups and the decided rates as they stand, or the rate saved and
    // handed back is a stale one, or 0 for a lot that never had one.
    if (tokyoStyle())
        KoseiRitu_Total(2, s);
    // A load that stopped early (no municipality, no lot) or a failed save leaves the opener's rate alone:
    // SI_12.MDB does not hold the rate this screen shows.
    if (SI_12_SAVE(s) && s.opener)
        s.opener->TakeIndividualityRate(DecidedIndividualityRate(s));
    // Dropped after the hand-over, so a second close cannot call an opener that may no longer
    // exist.
    s.opener = nullptr;
}

} // namespace doza
