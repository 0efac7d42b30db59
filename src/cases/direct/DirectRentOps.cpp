/*
 * Carries rents between the numbered inputs ImN_S01_2 and the breakdown grid vaSpread_S01_3, and
 * answers the buttons and cell changes that touch them. Inputs 42 and 43 hold the rents in use, 54
 * and 52 their candidates; the two S01_CandidateTo functions write a candidate over the rent in
 * use. The card record is the shared state, so order matters: the conversion Keisan_JituChin_S01
 * runs before a candidate is read, and a candidate step leaves the recomputation to its caller.
 * The picker, the dialogs and the slot mark are reached through hooks that may be unset.
 */
#include "cases/direct/DirectRentOps.h"

#include "cases/CaseMasterCommon.h"
#include "cases/DirectFloors.h"
#include "cases/calc/DirectCalc.h"
#include "cases/calc/DirectChecks.h"
#include "cases/direct/LinkedRentals.h"
#include "common/Rounding.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "shell/MenuDispatch.h"
#include "shell/ScreenSwitcher.h"

namespace doza {

namespace {

const QString kRent = QStringLiteral("ImN_S01_2");
const QString kIncome = QStringLiteral("ImN_S01_3");
const QString kGrid = QStringLiteral("vaSpread_S01_3");
const QString kBreak = QStringLiteral("\r\n");
// Row commands stay within rows 1 to 5, but the grid is read further down: GridHoldsValues also
// looks at rows 6 and 7.
constexpr int kFloorRows = 5, kGridCols = 15;
const QString kNotChosen = QStringLiteral("事例が選択されていません。");

double Rent(const CardBuffer &card, int i) {
    return card.number(kRent, i);
}

double Cell(const CardBuffer &card, int col, int row) {
    return CellNumber(card.cell(kGrid, col, row));
}

// Goes through CellText, so a 0 is stored as the empty cell and not as a written zero.
void PutCell(CardBuffer &card, int col, int row, double v) {
    card.setCell(kGrid, col, row, CellText(v));
}

// An unset hook is skipped; S01_GridCellChanged can be called with no hooks at all.
void RunHook(const std::function<void()> &f) {
    if (f)
        f();
}

// Copies a breakdown row: columns 1, 2 and 5 as they are, a number as its value (0 as the empty cell).
void CopyRow(CardBuffer &card, int from, int to) {
    for (int col = 1; col <= kGridCols; ++col) {
        const QString t = card.cell(kGrid, col, from);
        card.setCell(kGrid, col, to, col == 1 || col == 2 || col == 5 ? t : CellText(CellNumber(t)));
    }
}

void EmptyRow(CardBuffer &card, int row) {
    for (int col = 1; col <= kGridCols; ++col)
        card.setCell(kGrid, col, row, QString());
}

// Rows r to 4 one down; row 5 is lost.
void ShiftDown(CardBuffer &card, int r) {
    // Runs from the bottom up so that each row is read before it is overwritten. With r = 3, row 4
    // goes to 5, then row 3 to 4; row r itself keeps its old content until the caller empties it.
    for (int row = kFloorRows - 1; row >= r; --row)
        CopyRow(card, row, row + 1);
}

// Decides whether a grid without a standard-floor row may be filled from scratch. Blank cells and
// any spelling of zero ("0", "0.00") count as empty; a text that is no number, such as "地下",
// counts as a value.
bool GridHoldsValues(const CardBuffer &card) {
    for (int row = 1; row <= 7; ++row)
        for (int col = 1; col <= kGridCols; ++col) {
            const QString t = card.cell(kGrid, col, row).trimmed();
            if (t.isEmpty() || t == QLatin1String("0"))
                continue;
            bool number = false;
            const double v = t.toDouble(&number);
            if (!number || v != 0)
                return true;
        }
    return false;
}

QString CandidateQuestion(double value, const char16_t *tail, const char16_t *target) {
    return QStringLiteral("候補値 ") + VbFormat(value, QStringLiteral("###,###,###,##0")) + QString::fromUtf16(tail) +
           kBreak + kBreak + QString::fromUtf16(target) + kBreak + kBreak;
}

// 代入 of an average (46 or 47) into the standard floor's rent (42 or 43).
void AverageInto(CardBuffer &card, int from, int to, const char16_t *what, const char16_t *target) {
    // An average of 0 means there is nothing to take over, so neither a question nor a write
    // follows.
    if (Rent(card, from) == 0)
        return;
    if (MsgBox(QString::fromUtf16(what) + kBreak + kBreak + QString::fromUtf16(target) + kBreak + kBreak,
               vbYesNo | vbQuestion | vbDefaultButton2) == vbYes)
        card.setNumber(kRent, to, Rent(card, from));
}

} // namespace

void S01_Recalc(CardBuffer &card, const QString &tag) {
    Keisan_Card_S01(card, false, S01_FindKijunKai, tag);
}

std::optional<S01MasterEdit> S01_MasterEdit(const CardBuffer &card, int markedSlot) {
    // The slot is checked before S01_SlotKey is asked, so that function is called with 1 to 3
    // only. Nothing on the card changes here; the hand-over is a separate step.
    if (markedSlot < 1 || markedSlot > 3) {
        MsgBox(kNotChosen, vbExclamation);
        return std::nullopt;
    }
    const CaseKey key = S01_SlotKey(card, markedSlot);
    if (key.IsEmpty()) {
        MsgBox(QStringLiteral("先に賃貸事例の管理番号を代入してください。"), vbExclamation);
        return std::nullopt;
    }
    return S01MasterEdit{key, markedSlot};
}

void S01_HandOverToRental(const S01MasterEdit &request) {
    // Must stay a reference: the keys are written into the shared map of the target screen, and a
    // copy would be lost on return.
    QVariantMap &keys = ScreenKeys(QStringLiteral("SI_S05"));
    keys[QStringLiteral("管理１")] = request.rentalKey.kanri1;
    keys[QStringLiteral("管理２")] = request.rentalKey.kanri2;
    menuContext().giReturnScreen = 4;
    menuContext().giMenuScreenNo = 6;
    caseMasterContext().giS01Section = request.slot;
}

// Cases that break share the tail: recompute, then mark the slot again, even when the user
// answered No. Two paths return early and skip it: clearing without a marked slot, which changed
// nothing, and the master edit.
void S01_RentButton(CardBuffer &card, int index, int markedSlot, const DirectOpsHooks &hooks) {
    const bool marked = markedSlot >= 1 && markedSlot <= 3;
    switch (index) {
    case 0:
        if (!marked) {
            MsgBox(kNotChosen, vbExclamation);
            return;
        }
        S01_AskClearSlot(card, markedSlot);
        break;
    case 1:
        if (marked)
            S01_ReleaseSlot(card, markedSlot);
        break;
    case 4:
        // The four values of the chosen row land in 48 to 51 in order. S01_CandidateToBreakdown
        // later takes 50 and 51 into grid columns 12 and 13. No choice leaves all four as they
        // were.
        if (hooks.yieldPicker)
            if (const auto row = hooks.yieldPicker())
                for (int i = 0; i < 4; ++i)
                    card.setNumber(kRent, 48 + i, (*row)[i]);
        break;
    case 5:
        if (const auto request = S01_MasterEdit(card, markedSlot)) {
            // The keys and return screen have to be set before the hook, because the screen
            // unloads itself there. For the same reason this case returns without recomputing or
            // re-marking.
            S01_HandOverToRental(*request);
            if (hooks.openRental)
                hooks.openRental(*request);
        }
        return;
    case 6:
        AverageInto(card, 46, 42, u"試算実質賃料の平均値を", u"基準階の月額実質賃料に代入しても良いですか？");
        break;
    case 7:
        RunHook(hooks.diffTable);
        S01_Recalc(card);
        break;
    case 8:
        AverageInto(card, 47, 43, u"試算支払賃料の平均値を", u"基準階の月額支払賃料に代入しても良いですか？");
        break;
    case 9:
        S01_CandidateToBreakdown(card, true);
        break;
    case 10:
        S01_CandidateToEffective(card, true);
        break;
    case 11:
        RunHook(hooks.chooseRentals);
        break;
    default: // 3 計算表: the recomputation only
        break;
    }
    S01_Recalc(card);
    RunHook(hooks.remark);
}

void S01_UnlinkButton(CardBuffer &card, int slot, const DirectOpsHooks &hooks) {
    RunHook(hooks.remark);
    S01_ReleaseSlot(card, slot);
    S01_Recalc(card);
    RunHook(hooks.remark);
}

// Unlike the averages, a candidate of 0 is not filtered out: it is offered and written like any
// other value. With ask false the result is always true.
bool S01_CandidateToEffective(CardBuffer &card, bool ask) {
    if (ask && MsgBox(CandidateQuestion(Rent(card, 54), u"円/㎡を、", u"月額実質賃料に代入しても良いですか？"),
                      vbYesNo | vbInformation) != vbYes)
        return false;
    card.setNumber(kRent, 42, Rent(card, 54));
    return true;
}

bool S01_CandidateToBreakdown(CardBuffer &card, bool ask) {
    if (ask && MsgBox(CandidateQuestion(Rent(card, 52), u"円/㎡に確定し、", u"総収益算出内訳に代入しても良いですか？"),
                      vbYesNo | vbInformation) != vbYes)
        return false;
    // The refusal comes before the paid rent is taken over, so a refused step changes nothing.
    int row = S01_FindKijunKai(card);
    // Row 0 means no standard floor was found. That is acceptable only while the grid is still
    // empty; otherwise row 1 would overwrite an existing floor.
    if (row == 0 && GridHoldsValues(card)) {
        MsgBox(QStringLiteral("(２)総収益算出内訳に、基準階の行が見つかりませんでした。"), vbExclamation);
        return false;
    }
    card.setNumber(kRent, 43, Rent(card, 52));
    if (row == 0) {
        // An empty breakdown: row 1 becomes the standard floor.
        row = 1;
        card.setCell(kGrid, 1, row, QStringLiteral("1"));
        const double above = Rent(card, 44), below = Rent(card, 45);
        // The floor above ground wins when both numbers are set. With 44 = 0 and 45 = 1 the row
        // gets "地下" and 1 in columns 3 and 4; with both 0, columns 2 to 4 are left alone.
        if (above != 0 || below != 0) {
            card.setCell(kGrid, 2, row, above != 0 ? QString() : QStringLiteral("地下"));
            PutCell(card, 3, row, above != 0 ? above : below);
            PutCell(card, 4, row, above != 0 ? above : below);
        }
    }
    // Column 10 receives the same value as input 43, which is the equality S01_GridCellChanged
    // tests before it asks whether to carry a changed rent.
    PutCell(card, 10, row, Rent(card, 52));
    PutCell(card, 12, row, Rent(card, 50));
    PutCell(card, 13, row, Rent(card, 51));
    // Columns 14 and 15 are the partners of 12 and 13, so old entries are blanked when those two
    // are replaced.
    card.setCell(kGrid, 14, row, QString());
    card.setCell(kGrid, 15, row, QString());
    return true;
}

void S01_StandardFloorRentEntered(CardBuffer &card) {
    // The conversion comes first because 54 is compared with 42 right after it. With the panel
    // hidden or both values equal there is nothing to ask.
    Keisan_JituChin_S01(card);
    if (!card.visible({QStringLiteral("PanelJituChin_S01_2"), 0}) || Rent(card, 54) == Rent(card, 42))
        return;
    if (MsgBox(QStringLiteral("基準階の月額支払賃料が変更されました。") + kBreak +
                   QStringLiteral("月額実質賃料に代入しますか？"),
               vbYesNo | vbQuestion | vbDefaultButton2) != vbYes)
        return;
    S01_CandidateToEffective(card, false);
    // Runs again between the two steps: the first has just changed 42, and the second reads 52.
    Keisan_JituChin_S01(card);
    S01_CandidateToBreakdown(card, false);
}

void S01_RentValueChanged(CardBuffer &card, int index) {
    // A change of either input rewrites all three income numbers: 48 goes to 3 and 6, 49 goes to
    // 5.
    if (index == 48 || index == 49) {
        card.setNumber(kIncome, 3, Rent(card, 48));
        card.setNumber(kIncome, 6, Rent(card, 48));
        card.setNumber(kIncome, 5, Rent(card, 49));
    } else if (index >= 43 && index <= 45) {
        DISP_Kijyunkai(card);
        Disp_ErrMsg_S01(card, S01_FindKijunKai);
    }
}

void S01_GridCellChanged(CardBuffer &card, int col, int row, const DirectOpsHooks &hooks) {
    const int standardRow = S01_FindKijunKai(card);
    // The test row > 0 is needed because a missing standard floor is reported as row 0 and would
    // otherwise match a change in row 0.
    if ((col == 3 || col == 4 || col == 10) && row > 0 && row == standardRow) {
        const double c = Cell(card, 10, row);
        // An empty rent, or one equal to 43, ends the handling here, without the ratio arithmetic
        // or the row rules.
        if (c == 0 || c == Rent(card, 43))
            return;
        if (MsgBox(QStringLiteral("基準階もしくは月額支払賃料が変更されました。") + kBreak +
                       QStringLiteral("月額実質賃料に代入しますか？"),
                   vbYesNo | vbQuestion) != vbYes)
            return;
        card.setNumber(kRent, 43, c);
        Keisan_JituChin_S01(card);
        S01_CandidateToEffective(card, false);
        Keisan_JituChin_S01(card);
        S01_CandidateToBreakdown(card, false);
        S01_Recalc(card, QStringLiteral("KAN_S01_2"));
        RunHook(hooks.ruleCheck);
        return;
    }
    const double floorArea = Cell(card, 6, row);
    switch (col) {
    case 6:
    case 9: {
        // Floor area and effective area give the ratio: 200 and 150 give 150 / 200 * 100 = 75. If
        // either is 0 the ratio becomes 0, which also avoids dividing by zero. A changed floor
        // area therefore keeps the effective area and moves the ratio.
        const double effectiveArea = Cell(card, 9, row);
        PutCell(card, 7, row,
                floorArea != 0 && effectiveArea != 0 ? RoundValue(effectiveArea / floorArea * 100, 1, -2) : 0);
        break;
    }
    case 7: {
        // The reverse direction: an entered ratio of 75 on a floor area of 200 sets the effective
        // area to 150.
        const double ratio = Cell(card, 7, row);
        PutCell(card, 9, row, floorArea != 0 && ratio != 0 ? RoundValue(floorArea * ratio / 100, 1, -2) : 0);
        break;
    }
    case 12:
    case 13:
        // Months set to 0 in column 12 or 13 clear the amount two columns to the right, 14 or 15.
        // If that is already 0, no recomputation is needed.
        if (Cell(card, col, row) == 0 && Cell(card, col + 2, row) != 0) {
            PutCell(card, col + 2, row, 0);
            S01_Recalc(card, QStringLiteral("SI_S01_3"));
        }
        break;
    default:
        return;
    }
    if (row >= 1 && row <= kFloorRows)
        RunHook(hooks.ruleCheck);
}

void S01_GridRowCommand(CardBuffer &card, int command, int row) {
    // Copying takes the row above, so it starts at row 2. The command range is checked here too,
    // since it indexes the question texts below. Out of range nothing is asked, but the
    // recomputation at the end still runs.
    const bool inRange = row >= (command == 2 ? 2 : 1) && row <= kFloorRows && command >= 0 && command <= 2;
    if (inRange) {
        // The question names the row the data comes from: copying into row 3 asks about row 2.
        const QString n = VbFormat(command == 2 ? row - 1 : row, QStringLiteral("###"));
        static const char16_t *const questions[] = {u"行目に行を挿入しても良いですか？",
                                                    u"行目を削除しても良いですか？",
                                                    u"行目のデータを複写しても良いですか？"};
        if (MsgBox(n + QString::fromUtf16(questions[command]), vbOKCancel | vbQuestion) == vbOK) {
            if (command == 1) {
                // Runs top down, the opposite of ShiftDown, so that each row is read before it is
                // replaced.
                for (int r = row; r < kFloorRows; ++r)
                    CopyRow(card, r + 1, r);
                EmptyRow(card, kFloorRows);
            } else {
                ShiftDown(card, row);
                EmptyRow(card, row);
                // Starting at column 2 leaves column 1 empty, the column that gets "1" when
                // S01_CandidateToBreakdown creates the standard floor.
                if (command == 2) // the copy is never the standard floor
                    for (int col = 2; col <= kGridCols; ++col)
                        card.setCell(kGrid, col, row, card.cell(kGrid, col, row - 1));
            }
        }
    }
    S01_Recalc(card, QStringLiteral("SI_S01_3"));
}

void S01_SlashTicks(CardBuffer &card) {
    for (int slot = 0; slot < 3; ++slot)
        if (card.number(QStringLiteral("SSCheck_S01_2"), slot) == 1)
            card.setNumber(kRent, 10 + 14 * slot, 0);
}

// With 44 = 2, 45 = 0 and 43 = 2500 the text reads "※基準階 2 F  【月額支払賃料 2,500 円/㎡】". A floor number
// of 0 is left out; if both are set, both appear.
QString S01_KijunkaiCaption(const CardBuffer &card) {
    QString caption = QStringLiteral("※基準階 ");
    if (Rent(card, 44) != 0)
        caption += VbFormat(Rent(card, 44), QStringLiteral("#0")) + QStringLiteral(" F ");
    if (Rent(card, 45) != 0)
        caption += VbFormat(Rent(card, 45), QStringLiteral("#0")) + QStringLiteral(" B ");
    return caption + QStringLiteral(" 【月額支払賃料 ") + VbFormat(Rent(card, 43), QStringLiteral("###,###,##0")) +
           QStringLiteral(" 円/㎡】");
}

void DISP_Kijyunkai(CardBuffer &card) {
    card.setText(QStringLiteral("Kijunkai_S01_3"), 0, S01_KijunkaiCaption(card));
}

void DeleteJirei(CardBuffer &card) {
    for (int slot = 1; slot <= 3; ++slot)
        S01_ClearSlot(card, slot);
    // One recomputation after all three slots are empty, so no result is built from a half-cleared
    // card.
    S01_Recalc(card);
}

} // namespace doza
