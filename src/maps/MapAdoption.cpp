/*
 * Keeps the slot marks of the layer list in step with the slots of the screen that opened the map.
 * Marks travel both ways: Jirei_SelectMark reads the caller's slots and marks the matching rows,
 * while a menu click marks a row and then hands its case or point to the caller through a
 * MapCaller adapter. A slot tool works in two steps, with the mark waiting in the session's
 * pendingMark until a row is chosen. Row 1 is left out of all marking.
 */
#include "maps/MapAdoption.h"

#include "common/SettingsRecord.h"
#include "maps/MapCaller.h"
#include "maps/MapErrors.h"
#include "maps/MapSession.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

constexpr long kRed = 255;
constexpr long kBlack = 0;

void paintRow(MapSession &s, int row, long color) {
    s.list.SetForeColor(GridBlock(1, row, s.list.MaxCols(), row), color);
}

QString mark(const MapSession &s, int row) {
    return GetGridText(s.list, row, MapCol::kMark);
}

// The row after row 1 that holds the mark loses it; nothing for the empty mark.
void takeMarkAway(MapSession &s, const QString &m, bool paint) {
    // Unmarked rows read as empty too, so without this return the first of them would be taken for
    // the holder and could be painted black.
    if (m.isEmpty())
        return;
    for (int r = 2; r <= s.list.MaxRows(); ++r) {
        if (mark(s, r) != m)
            continue;
        SetGridText(s.list, r, MapCol::kMark, QString());
        if (paint)
            paintRow(s, r, kBlack);
        // One hit is enough, because the marking functions take a mark from its old row before
        // they set it on another.
        return;
    }
}

// The marks of the slots in the order ａ, ｂ, ｃ, ｄ or 予1, 予2.
QStringList slotMarks() {
    // The position in this list is the slot number shared by the menu items, the slot tools and
    // the caller's SlotKeys, so the order must not change. The list is built on each call because
    // the fourth mark depends on a setting.
    return {QStringLiteral("ａ"), QStringLiteral("ｂ"), QStringLiteral("ｃ"), Adopt_FourthMark(),
            QStringLiteral("予2")};
}

// The case selection dialog's slot index of a mark, -1 when the mark names no slot.
int slotIndexOfMark(const QString &m) {
    // The dialog's indexes have a gap: the fourth mark is 5 and 予2 is 6. 公 and 基 are not in the
    // list and give -1.
    static const int indexes[] = {0, 1, 2, 5, 6};
    const int i = slotMarks().indexOf(m);
    return i < 0 || m.isEmpty() ? -1 : indexes[i];
}

// The mark of a menu item; false for separators and unknown items.
bool markOfItem(int index, QString &m) {
    // The odd items 1 to 9 are the five slots, so item 7 gives (7 - 1) / 2 = 3, the fourth mark.
    // Item 13 gives the empty mark, which removes the mark from the row.
    switch (index) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 9:
        m = slotMarks().at((index - 1) / 2);
        return true;
    case 10:
        m = QStringLiteral("公");
        return true;
    case 11:
        m = QStringLiteral("基");
        return true;
    case 13:
        m.clear();
        return true;
    default:
        return false;
    }
}

// Fills the slot of the new mark, then empties the slot the row held before. A row moved from ａ to
// ｂ sets index 1 and clears index 0, so one case does not stay in two slots.
void adoptIntoCaseSelection(MapSession &s, MapCaller &caller, int index, int row, const QString &formerMark) {
    if (index == 1 || index == 3 || index == 5 || index == 7 || index == 9) {
        const QString m = slotMarks().at((index - 1) / 2);
        MapSlotCase c;
        c.kanri1 = GetGridText(s.list, row, MapCol::kKey1);
        c.kanri2 = Val(GetGridText(s.list, row, MapCol::kKey2));
        c.caseNumber = GetGridText(s.list, row, MapCol::kCaseNumber);
        c.caseNumberPart = Val(GetGridText(s.list, row, MapCol::kCaseNumberPart));
        c.location = GetGridText(s.list, row, MapCol::kLocation);
        caller.SetSlot(slotIndexOfMark(m), c);
        caller.MarkCandidate(m, c.kanri1, c.kanri2);
    } else if (index == 13 && !formerMark.isEmpty()) {
        // The new mark is empty here, so the former one tells the candidate list which mark to
        // remove; the empty key keeps it from being set again.
        caller.MarkCandidate(formerMark, QString(), 0);
    }
    if (const int old = slotIndexOfMark(formerMark); old >= 0)
        caller.ClearSlot(old);
    if (s.redisplay)
        s.redisplay(); // ID_再表示
}

// The session's flag says which kind of point the map was opened for. Item 10 adopts only for kind
// 1 and item 11 only for kind 2; item 13 empties the block of that kind whatever the row holds.
void adoptIntoPublishedPoints(MapSession &s, MapCaller &caller, int index, int row) {
    const int kind = s.flag;
    if ((kind != 1 && kind != 2))
        return;
    if (index == 13) {
        caller.ClearPoint(kind);
        return;
    }
    if (index != (kind == 1 ? 10 : 11))
        return;
    MapPointKey key;
    key.no = Val(GetGridText(s.list, row, MapCol::kCityCode));
    key.number = GetGridText(s.list, row, MapCol::kKey1);
    key.sub1 = Val(GetGridText(s.list, row, MapCol::kKey2));
    key.sub2 = Val(GetGridText(s.list, row, MapCol::kKey3));
    // A row without any key part is not handed over, so the caller's block keeps its point.
    if (!key.empty())
        caller.AdoptPoint(kind, key);
}

} // namespace

QString Adopt_FourthMark() {
    return gtSettings().SalesFourCases == 1 ? QStringLiteral("ｄ") : QStringLiteral("予1");
}

void Jirei_SelectMark(MapSession &s) {
    if (s.list.MaxRows() <= 1)
        return;
    if (s.caller != u"KAN_JireiSelect" && s.caller != u"SI_05" && s.caller != u"SI_S01")
        return;
    // The direct-method card reads the slots of the sales-comparison screen.
    std::unique_ptr<MapCaller> caller = s.caller == u"SI_S01" ? FindMapCaller(QStringLiteral("SI_05")) : s.Caller();
    // Without an adapter there are no slots to read, and the list stays as loaded.
    if (!caller)
        return;
    const QList<MapCaseKey> keys = caller->SlotKeys();
    const QStringList marks = slotMarks();
    // The caller may give fewer keys than there are marks, so the shorter list sets the end.
    for (int i = 0; i < marks.size() && i < keys.size(); ++i) {
        if (keys[i].empty())
            continue;
        for (int r = 2; r <= s.list.MaxRows(); ++r) {
            // The second key part is compared as a number, so a blank cell matches 0. Only the
            // first matching row is marked; if two slots hold the same case, the mark of the later
            // slot stands.
            if (GetGridText(s.list, r, MapCol::kKey1) == keys[i].kanri1 &&
                Val(GetGridText(s.list, r, MapCol::kKey2)) == keys[i].kanri2) {
                SetGridText(s.list, r, MapCol::kMark, marks[i]);
                paintRow(s, r, kRed);
                break;
            }
        }
    }
}

// The tools stand in the order of slotMarks, so the position found is also the position of the
// mark. The list itself stays unchanged until Adopt_ApplyPendingMark gets a row.
bool Adopt_SetPendingMark(MapSession &s, const QString &toolId) {
    static const QString tools[] = {QStringLiteral("ID_a事例に選択"), QStringLiteral("ID_b事例に選択"),
                                    QStringLiteral("ID_c事例に選択"), QStringLiteral("ID_予備1に選択"),
                                    QStringLiteral("ID_予備2に選択")};
    for (int i = 0; i < 5; ++i) {
        if (toolId != tools[i])
            continue;
        s.pendingMark = slotMarks().at(i);
        s.SetMessage(s.pendingMark + QStringLiteral(" 事例を選択してください。"));
        return true;
    }
    return false;
}

void Adopt_ApplyPendingMark(MapSession &s, int row) {
    // A choice of row 1 or of no valid row leaves the mark pending, so the user can still choose
    // another row.
    if (s.pendingMark.isEmpty() || row < 2 || row > s.list.MaxRows())
        return;
    // The old holder must lose the mark first. The search runs from row 2 down and could otherwise
    // hit the row that has just received it.
    takeMarkAway(s, s.pendingMark, true);
    SetGridText(s.list, row, MapCol::kMark, s.pendingMark);
    paintRow(s, row, kRed);
    s.pendingMark.clear();
    s.SetMessage(QString());
}

void Adopt_MarkPublishedPoint(MapSession &s) {
    if (s.caller != u"SI_08" || (s.flag != 1 && s.flag != 2))
        return;
    const int r = s.list.ActiveRow();
    if (r < 2 || r > s.list.MaxRows())
        return;
    const QString m = s.flag == 1 ? QStringLiteral("公") : QStringLiteral("基");
    takeMarkAway(s, m, false);
    SetGridText(s.list, r, MapCol::kMark, m);
}

void Menu01_01_Click(MapSession &s, int index) {
    MapGuarded([&] {
        // SI_S01 gets marks in the list only, since Adopt_FromMenu does nothing for that caller.
        if (s.caller != u"KAN_JireiSelect" && s.caller != u"SI_08" && s.caller != u"SI_S01")
            return true;
        QString m;
        if (!markOfItem(index, m))
            return true;
        const int r = s.list.ActiveRow();
        takeMarkAway(s, m, true);
        if (r < 2 || r > s.list.MaxRows())
            return true;
        // Read after takeMarkAway on purpose. If the row already held the chosen mark, it now
        // reads as empty; otherwise the slot just filled would be cleared again as the former one.
        const QString former = mark(s, r);
        SetGridText(s.list, r, MapCol::kMark, m);
        paintRow(s, r, m.isEmpty() ? kBlack : kRed);
        Adopt_FromMenu(s, index, r, former);
        return true;
    });
}

void Adopt_FromMenu(MapSession &s, int index, int row, const QString &formerMark) {
    if (s.caller != u"KAN_JireiSelect" && s.caller != u"SI_08")
        return;
    std::unique_ptr<MapCaller> caller = s.Caller();
    if (!caller)
        return;
    if (s.caller == u"KAN_JireiSelect")
        adoptIntoCaseSelection(s, *caller, index, row, formerMark);
    else
        adoptIntoPublishedPoints(s, *caller, index, row);
}

void Adopt_MarkCallerList(MapSession &s, const QString &m, const QString &kanri1, double kanri2) {
    if (std::unique_ptr<MapCaller> caller = s.Caller())
        caller->MarkCandidate(m, kanri1, kanri2);
}

void Adopt_ClearKouji(MapSession &s) {
    if (std::unique_ptr<MapCaller> caller = s.Caller())
        caller->ClearPoint(1);
}

void Adopt_ClearKijun(MapSession &s) {
    if (std::unique_ptr<MapCaller> caller = s.Caller())
        caller->ClearPoint(2);
}

} // namespace doza
