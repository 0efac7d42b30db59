/*
 * Copies rental cases into the three slots of a direct-method card, locks what was copied and
 * finds the case-list rows that use the same rental case. A slot's items sit at fixed offsets in
 * shared control arrays, and its key alone decides whether it counts as linked. Selections come in
 * through S01_ApplySelection, which compares them with the slots as shown, then clears a slot or
 * fills it from the database and recomputes the card. Locking and marking are separate steps that
 * read the key as it stands, so they belong after a key change.
 */
#include "cases/direct/LinkedRentals.h"

#include "cases/CaseMasterCommon.h"
#include "cases/DirectFloors.h"
#include "cases/calc/DirectCalc.h"
#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kTexts = QStringLiteral("ImT_S01_2");
const QString kNumbers = QStringLiteral("ImN_S01_2");
const QString kTicks = QStringLiteral("SSCheck_S01_2");
constexpr int kSlotNumbers = 14; // ImN_S01_2 of one slot

// (頁番号, 値番号) of the rental case → ImN_S01_2 of slot №ａ.
constexpr int kCopied[][3] = {{1, 2, 1}, {1, 3, 2}, {1, 4, 3}, {3, 0, 4}, {3, 1, 5}, {3, 2, 6}, {3, 4, 7}, {3, 5, 8}};
constexpr int kFirstLocked = 1, kLastLocked = 8; // ImN_S01_2 of №ａ; the name part ImT_S01_2(1)
constexpr int kReset100[] = {9, 10, 11}; // ⑥建物格差修正, ⑦地域要因の比較, ⑧基準階格差修正

// The &H notation packs blue, green and red from high to low byte, while QColor takes red first,
// so &H80FFFF turns into FF, FF, 80.
const QColor kLinkedBack(0xFF, 0xFF, 0x80); // &H80FFFF
const QColor kLinkedText(0x00, 0x00, 0xFF); // &HFF0000
const QColor kFreeBack(0xFF, 0xFF, 0xFF);
const QColor kFreeText(0x00, 0x00, 0x00);
constexpr long kListWhite = 0xFFFFFF;
// Packed with blue in the high byte, so these digits mean light cyan here and not the yellow that
// QColor makes of them.
constexpr long kListUsed = 0xFFFF80;

// Gives 0, 14 and 28 for slots 1 to 3. Slot 0 would give -14, so callers must rule out "no slot"
// first.
int Shift(int slot) {
    return kSlotNumbers * (slot - 1);
}

const QString &SlotLetter(int slot) {
    static const QString letters[] = {QStringLiteral("ａ"), QStringLiteral("ｂ"), QStringLiteral("ｃ")};
    return letters[slot - 1];
}

void PutKey(CardBuffer &card, int slot, const CaseKey &key) {
    card.setText(kTexts, 2 * (slot - 1), key.kanri1);
    card.setNumber(kNumbers, Shift(slot), key.kanri2);
}

void Recompute(CardBuffer &card) {
    Keisan_Card_S01(card, false, S01_FindKijunKai, QStringLiteral("SI_S01_2"));
}

// Whatever f assigned before it threw stays assigned, so callers that read into variables give
// them a default beforehand.
template <class F> void Tolerant(F &&f) {
    try {
        f();
    } catch (...) {
        // A failing read counts as no value; the step goes on.
    }
}

} // namespace

int S01_SlotOf(const CardAddress &control) {
    // Negative indexes must go before the divisions below, which round toward zero: -1 / 2 + 1
    // would come out as slot 1.
    if (control.row >= 0 || control.index < 0)
        return 0;
    const int i = control.index;
    if (control.array == kTexts)
        return i <= 5 ? i / 2 + 1 : 0;
    // Index 17 gives 17 / 14 + 1 = 2. Indexes from 42 on lie behind the last slot and belong to
    // none.
    if (control.array == kNumbers)
        return i <= 41 ? i / kSlotNumbers + 1 : 0;
    if (control.array == kTicks)
        return i <= 2 ? i + 1 : 0;
    if (control.array == QLatin1String("cmdClear_S01_2"))
        return i >= 8 && i <= 10 ? i - 7 : 0;
    return 0;
}

CaseKey S01_SlotKey(const CardBuffer &card, int slot) {
    return {card.text(kTexts, 2 * (slot - 1)), card.number(kNumbers, Shift(slot))};
}

bool S01_SlotLinked(const CardBuffer &card, int slot) {
    return !S01_SlotKey(card, slot).IsEmpty();
}

void KAN_S05_GET(CardBuffer &card, int slot, const CaseKey &key) {
    const int shift = Shift(slot);
    WithOpenDatabase(JireiDB_Path(QStringLiteral("S05.MDB")), [&](Database &db) {
        Recordset header = db.OpenRecordset(QStringLiteral("賃貸事例１"), RecordsetType::Table);
        header.SetIndex(QStringLiteral("IDX1"));
        // Written before the search, so that a key without a case still reaches the slot. When the
        // case exists, the stored form of the key, without trailing blanks, replaces it below.
        PutKey(card, slot, key);
        header.Seek(QStringLiteral("="), {key.kanri1, key.kanri2});
        if (header.NoMatch())
            return; // the slot keeps the new key and its other items
        PutKey(card, slot,
               {RTrimBlanks(Nz_Str(header.Value(QStringLiteral("管理１")))),
                Nz_Num(header.Value(QStringLiteral("管理２")))});
        card.setText(kTexts, 2 * (slot - 1) + 1, RTrimBlanks(Nz_Str(header.Value(QStringLiteral("事例番号")))));
        header.Close();
        Recordset values = db.OpenRecordset(QStringLiteral("賃貸事例２"), RecordsetType::Table);
        values.SetIndex(QStringLiteral("IDX1"));
        for (const auto &r : kCopied)
            Tolerant([&] {
                // Each item has its own catch, so a failing or missing value leaves that number as
                // it was and the others are still tried. For slot 2 the entry {3, 4, 7} reads page
                // 3, value 4 into number 7 + 14 = 21.
                values.Seek(QStringLiteral("="), {key.kanri1, key.kanri2, double(r[0]), double(r[1])});
                if (!values.NoMatch())
                    card.setNumber(kNumbers, r[2] + shift, Nz_Num(values.Value(QStringLiteral("値"))));
            });
        values.Close();
        // Reached only when the case was found. 100 is the neutral percentage, so corrections
        // worked out for the slot's previous case do not carry over.
        for (int i : kReset100)
            card.setNumber(kNumbers, i + shift, 100);
    });
}

void Chintai_Chk(CardBuffer &card) {
    for (int slot = 1; slot <= 3; ++slot) {
        const bool linked = S01_SlotLinked(card, slot);
        auto look = [&](const CardAddress &a) {
            card.setReadOnly(a, linked); // the copied items are read, not typed over
            card.setColour(a, linked ? kLinkedBack : kFreeBack);
            card.setColour(a, linked ? kLinkedText : kFreeText, CardBuffer::ColourRole::Value);
        };
        // The key itself and the numbers from 9 on are not touched here; the lock covers only what
        // KAN_S05_GET copies from the case.
        for (int i = kFirstLocked; i <= kLastLocked; ++i)
            look({kNumbers, i + Shift(slot)});
        look({kTexts, 2 * (slot - 1) + 1});
    }
}

void S01_ClearSlot(CardBuffer &card, int slot) {
    for (int i = 0; i < kSlotNumbers; ++i)
        card.setNumber(kNumbers, i + Shift(slot), 0);
    card.setText(kTexts, 2 * (slot - 1), QString());
    card.setText(kTexts, 2 * (slot - 1) + 1, QString());
    card.setNumber(kTicks, slot - 1, 0);
}

bool S01_AskClearSlot(CardBuffer &card, int slot) {
    if (MsgBox(QStringLiteral("№") + SlotLetter(slot) + QStringLiteral("の事例をクリアしても良いですか？"),
               vbOKCancel | vbQuestion) != vbOK)
        return false;
    S01_ClearSlot(card, slot);
    Recompute(card);
    return true;
}

bool S01_ReleaseSlot(CardBuffer &card, int slot) {
    if (MsgBox(SlotLetter(slot) + QStringLiteral("事例の管理番号を解除してもいいですか？"), vbYesNo | vbQuestion) !=
        vbYes)
        return false;
    PutKey(card, slot, {});
    return true;
}

std::array<CaseSlot, 3> S01_SelectionSlots(const CardBuffer &card) {
    std::array<CaseSlot, 3> out;
    for (int slot = 1; slot <= 3; ++slot) {
        CaseSlot &s = out[slot - 1];
        const CaseKey key = S01_SlotKey(card, slot);
        s.kanri1 = key.kanri1;
        s.kanri2 = key.kanri2;
        s.caseNo = card.text(kTexts, 2 * (slot - 1) + 1);
        s.caseNo2 = card.number(kNumbers, 3 + Shift(slot));
    }
    return out;
}

bool S01_ApplySelection(CardBuffer &card, std::span<const CaseSlot, 3> picked) {
    const std::array<CaseSlot, 3> shown = S01_SelectionSlots(card);
    bool changed = false;
    for (int slot = 1; slot <= 3; ++slot) {
        const CaseSlot &p = picked[slot - 1];
        const CaseSlot &s = shown[slot - 1];
        // All four items count, so the same key with another case number is read in again, and a
        // key that differs only in trailing blanks is a change too.
        if (p.kanri1 == s.kanri1 && p.kanri2 == s.kanri2 && p.caseNo == s.caseNo && p.caseNo2 == s.caseNo2)
            continue;
        if (RTrimBlanks(p.kanri1).isEmpty() && p.kanri2 == 0) {
            // The question stands left of || on purpose: with changed first, an earlier change
            // would short-circuit the expression and this slot would be neither asked about nor
            // cleared.
            changed = S01_AskClearSlot(card, slot) || changed;
            continue;
        }
        KAN_S05_GET(card, slot, {RTrimBlanks(p.kanri1), p.kanri2});
        Recompute(card);
        changed = true;
    }
    return changed;
}

void S01_MarkSlot(CardBuffer &card, int slot, GridModel *caseList) {
    for (int s = 1; s <= 3; ++s)
        card.setVisible({QStringLiteral("shpJirei_S01_2"), s}, s == slot);
    for (int button : {0, 1, 5})
        card.setEnabled({QStringLiteral("CSCmdBtn_S01_2"), button}, true);
    // Slot 0 passes an empty key, which takes the old highlight away and colours nothing new.
    if (caseList)
        Jirei_Serch(*caseList, slot > 0 ? S01_SlotKey(card, slot) : CaseKey{});
}

void Jirei_Serch(GridModel &caseList, const CaseKey &rentalKey) {
    // Whitening comes before every exit, so rows marked for an earlier key lose their colour even
    // when the new key is empty or the database cannot be read.
    const int rows = caseList.MaxRows(), cols = caseList.MaxCols();
    if (rows >= 1 && cols >= 1)
        caseList.SetBackColor(GridBlock(1, 1, cols, rows), kListWhite);
    if (rentalKey.kanri1.trimmed().isEmpty() && rentalKey.kanri2 == 0)
        return;
    const QString wanted = RTrimBlanks(rentalKey.kanri1);
    Tolerant([&] {
        WithOpenDatabase(JireiDB_Path(QStringLiteral("S01.MDB")), [&](Database &db) {
            Recordset header = db.OpenRecordset(QStringLiteral("直接法１"), RecordsetType::Table);
            header.SetIndex(QStringLiteral("IDX1"));
            Recordset values = db.OpenRecordset(QStringLiteral("直接法２"), RecordsetType::Table);
            values.SetIndex(QStringLiteral("IDX1"));
            for (int row = 1; row <= rows; ++row) {
                const CaseKey key = CaseListRowKey(caseList, row);
                bool found = false;
                Tolerant([&] {
                    header.Seek(QStringLiteral("="), {key.kanri1, key.kanri2});
                    found = !header.NoMatch();
                });
                for (int slot = 1; slot <= 3; ++slot) {
                    // Fresh defaults for each slot keep a failed read from being compared with the
                    // value of the slot before.
                    QString k1;
                    double k2 = 0;
                    Tolerant([&] {
                        // The field name ends in a full-width digit: 0xFF10 is the full-width
                        // zero, so slot 1 gives １.
                        if (found)
                            k1 = RTrimBlanks(
                                Nz_Str(header.Value(QStringLiteral("㎡管理番号") + QString(QChar(0xFF10 + slot)))));
                    });
                    Tolerant([&] {
                        // The stored value number equals the card's own index of the key number:
                        // 0, 14 or 28 on page 2.
                        values.Seek(QStringLiteral("="), {key.kanri1, key.kanri2, 2.0, double(Shift(slot))});
                        if (!values.NoMatch())
                            k2 = Nz_Num(values.Value(QStringLiteral("値")));
                    });
                    if (k1 == wanted && k2 == rentalKey.kanri2) {
                        caseList.SetBackColor(GridBlock(1, row, cols, row), kListUsed);
                        break;
                    }
                }
            }
        });
    });
}

} // namespace doza
