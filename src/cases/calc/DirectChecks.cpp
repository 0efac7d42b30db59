/*
 * Compares the floor breakdown with the building data and the rent page and words the differences
 * as messages. The two Check functions read the card and return text, empty when there is nothing
 * to report; the two Disp functions hide their fields and show them again with new text. The row
 * of the standard floor comes from a callback handed in by the caller. The calculated totals must
 * be up to date before the checks run.
 */
#include "cases/calc/DirectChecks.h"

#include <cmath>

#include "cases/calc/DirectCalcItems.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

using namespace direct;

const QString kNewLine = QStringLiteral("\r\n");

// Floors are whole numbers; a half goes to the even floor.
int Floor(double v) {
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int>(std::nearbyint(v));
}

QString Kind(const CardBuffer &card, int row) {
    return card.cell(kGrid, 2, row).trimmed();
}

int StandardRow(const CardBuffer &card, StandardFloorRow standardFloorRow) {
    // A callback that is not set gives the same 0 as a floor that was not found.
    return standardFloorRow ? standardFloorRow(card) : 0;
}

QString Yen(double v) {
    return VbFormat(v, QStringLiteral("###,###,##0"));
}

void Append(QString &text, const QString &line) {
    if (line.isEmpty())
        return;
    // The line break is put between lines, so the text neither starts nor ends with one.
    if (!text.isEmpty())
        text += kNewLine;
    text += line;
}

// Whether the breakdown reaches the top floor and, in the basement, the lowest floor of the building.
bool FloorsAgree(const CardBuffer &card) {
    const int above = Floor(card.number(kP1, 10)), below = Floor(card.number(kP1, 11));
    bool top = false, bottom = false;
    for (int row = 1; row <= kFloorRows; ++row) {
        const QString kind = Kind(card, row);
        const int low = Floor(Cell(card, 3, row)), high = Floor(Cell(card, 4, row));
        if (kind == QStringLiteral("塔屋") || kind == QStringLiteral("駐車"))
            continue;
        if (kind == QStringLiteral("地下")) {
            if (low > below || high > below) {
                // Clearing top makes the final result false even if an earlier row has already
                // reached the top floor. With one basement floor, a 地下 row naming floor 2 ends the
                // check this way.
                top = false;
                break;
            }
            if (below != 0 && (low == below || high == below))
                bottom = true;
            continue;
        }
        // A 一括 row may name a floor above the building without failing the check, but it counts as
        // reaching the top only when one of its ends equals the top floor.
        if (kind != QStringLiteral("一括") && (low > above || high > above)) {
            top = false;
            break;
        }
        if (above != 0 && (low == above || high == above))
            top = true;
    }
    // Without basement floors the top floor alone decides. A building with 0 floors above ground
    // does not agree, since top is never set.
    return top && (below == 0 || bottom);
}

} // namespace

QString Check_KijunKai_S01(const CardBuffer &card, StandardFloorRow standardFloorRow) {
    if (card.number(kP1, 7) == 0)
        return QStringLiteral("注意![想定建物の状況]－②建築面積が未入力です！");
    const double above = card.number(kP2, 44), below = card.number(kP2, 45);
    // With both floors entered no single standard floor can be looked up, so no message is given.
    if (above != 0 && below != 0)
        return {};
    if (above == 0 && below == 0)
        return QStringLiteral(
            "注意!(３)㎡当たりの月額支払賃料算出根拠の⑩標準地基準階の賃料にて「基準階」が未入力です！");
    const int row = StandardRow(card, standardFloorRow);
    if (row == 0) {
        return (below != 0 ? QStringLiteral("(確認) 基準階 地下") : QStringLiteral("(確認) 基準階 ")) +
               VbFormat(below != 0 ? below : above, QStringLiteral("##0")) + QStringLiteral("階が内訳に存在しません！");
    }
    const double paid = card.number(kP2, 43), rowRent = Cell(card, 10, row);
    // A rent of 0 counts as not entered and is not reported as a difference.
    if (paid == 0 || rowRent == 0 || paid == rowRent)
        return {};
    return QStringLiteral("(確認) 基準階の月額支払賃料は ") + Yen(paid) + QStringLiteral(" 円/㎡ですが、") +
           QStringLiteral("内訳には ") + Yen(rowRent) + QStringLiteral(" 円/㎡と入力されています！");
}

QString Check_Kaisou_S01(const CardBuffer &card) {
    const double buildingArea = card.number(kP1, 7);
    if (gtSettings().NoFloorAreaCheck == 1 || buildingArea == 0)
        return {};
    QString text;
    if (!FloorsAgree(card))
        Append(text, QStringLiteral("(確認) 想定建物の階層と総収益内訳の階層の整合性を確認してください！"));
    // Without a total floor area the comparisons below would have nothing to work on; a storey
    // message found so far is still returned.
    if (Cell(card, 6, kTotalRow) == 0)
        return text;

    const QString area = VbFormat(buildingArea, QStringLiteral("#,##0.00"));
    bool exceeds = false;
    int sameArea = 0;
    for (int row = 1; row <= kFloorRows; ++row) {
        const QString kind = Kind(card, row);
        const double low = Cell(card, 3, row), high = Cell(card, 4, row), floorArea = Cell(card, 6, row);
        const bool lumped = kind == QStringLiteral("一括");
        // A 一括 row is tested for excess when it stands for one floor, since over several floors
        // its area may well exceed the building area.
        if ((kind.isEmpty() || (lumped && low == high && low != 0)) && floorArea > buildingArea)
            exceeds = true;
        // A 一括 row whose ends differ counts as a match without comparing areas. With a building
        // area of 200 ㎡, one such row of 900 ㎡ on floors 1 to 5 causes neither of the two area
        // messages.
        if (lumped && low != high)
            ++sameArea;
        else if ((kind.isEmpty() || lumped) && floorArea == buildingArea)
            ++sameArea;
    }
    if (exceeds)
        Append(text, QStringLiteral("(確認) 総収益内訳の床面積が想定建物の建築面積［") + area +
                         QStringLiteral("㎡］を超える内訳行があります！"));
    if (sameArea == 0)
        Append(text, QStringLiteral("(確認) 総収益内訳の床面積が想定建物の建築面積［") + area +
                         QStringLiteral("㎡］と同じ行がありません！"));
    return text;
}

void Disp_ErrMsg_S01(CardBuffer &card, StandardFloorRow standardFloorRow) {
    const CardAddress all{QStringLiteral("ImTErrMsg"), 3}, floors{QStringLiteral("ImTErrMsg"), 0};
    // Both fields are hidden first, so a message from the previous pass disappears once its cause
    // is gone.
    card.setVisible(all, false);
    card.setVisible(floors, false);
    const QString floorText = Check_Kaisou_S01(card);
    QString text = Check_KijunKai_S01(card, standardFloorRow);
    // The combined field shows the standard-floor message first and the floor messages below it;
    // the other field repeats the floor messages alone.
    Append(text, floorText);
    if (!text.isEmpty()) {
        card.set(all, text);
        card.setVisible(all, true);
    }
    if (!floorText.isEmpty()) {
        card.set(floors, floorText);
        card.setVisible(floors, true);
    }
}

void Disp_KijunKaiMsg_S01(CardBuffer &card, StandardFloorRow standardFloorRow) {
    const CardAddress panel{QStringLiteral("SSPanel1_S01_2"), 4};
    card.setVisible(panel, false);
    const int row = StandardRow(card, standardFloorRow);
    // Each return from here on leaves the panel hidden, so it shows only when two entered rents
    // differ.
    if (row == 0)
        return;
    const double rowRent = Cell(card, 10, row), paid = card.number(kP2, 43);
    if (rowRent == 0 || paid == 0 || rowRent == paid)
        return;
    card.set(panel, QStringLiteral("確認！(２)総収益算出内訳には、") + Yen(rowRent) +
                        QStringLiteral(" 円/㎡と入力されています！"));
    card.setVisible(panel, true);
}

} // namespace doza
