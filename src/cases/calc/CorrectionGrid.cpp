/*
 * Keeps the free text of a correction row in step with the row's chosen item and reports rows that
 * are half filled in. The cell rule and the check both compare column 3, trimmed, with その他, so
 * text emptied by the first is not reported by the second. The label function runs the check and
 * turns its answer into a panel.
 */
#include "cases/calc/CorrectionGrid.h"

#include "common/RecordHelpers.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kSonota = QStringLiteral("その他");

} // namespace

void HoseiGrid_SonotaCell(CardBuffer &card, const QString &grid, int row) {
    const CardAddress other = CardAddress::Cell(grid, 4, row);
    if (Trim(card.cell(grid, 3, row)) == kSonota) {
        card.setEnabled(other, true);
        card.setColour(other, QColor(255, 255, 255));
    } else {
        card.setEnabled(other, false);
        card.setColour(other, QColor(243, 243, 243));
        card.setCell(grid, 4, row, QString());
    }
}

QString HoseiGrid_CheckText(const CardBuffer &card, const QString &grid, int rows) {
    for (int r = 1; r <= rows; ++r) {
        const QString condition = card.cell(grid, 1, r);
        const QString code = card.cell(grid, 2, r);
        const QString item = Trim(card.cell(grid, 3, r));
        const QString otherText = card.cell(grid, 4, r);
        // A row counts as blank even with an item chosen in column 3, as long as condition and
        // text are empty and code and rate read 0.
        if (condition.isEmpty() && Nz_Num(code) == 0 && otherText.isEmpty() && Nz_Num(card.cell(grid, 5, r)) == 0)
            continue;
        if (condition.isEmpty())
            return QStringLiteral("【補正の内容】で、条件が入っていない行があります。");
        if (code.isEmpty())
            return QStringLiteral("【補正の内容】で、コードが入っていない行があります。");
        if (item != kSonota && !otherText.isEmpty())
            return QStringLiteral("【補正の内容】で、その他以外で[その他を選択した時の内容]が入っている行があります。");
        if (item == kSonota && otherText.isEmpty())
            return QStringLiteral("【補正の内容】で、その他で[その他を選択した時の内容]が入っていない行があります。");
    }
    return QString();
}

void ShowHoseiCheckLabel(CardBuffer &card, const QString &grid, int rows, const QString &panel, int panelIndex) {
    const QString problem = HoseiGrid_CheckText(card, grid, rows);
    // Without a problem the old caption stays on the panel, which is then hidden.
    if (!problem.isEmpty())
        card.setText(panel, panelIndex, problem);
    card.setVisible({panel, panelIndex}, !problem.isEmpty());
}

} // namespace doza
