/*
 * Derives headings, warnings and cell states from a CardBuffer and writes them back into it, so
 * they need no window; List_SelectByCode instead moves a list control's selection. For the
 * correction grid, HoseiGrid_SonotaCell opens or empties column 4 by the item in column 3, and
 * HoseiGrid_CheckText reports rows that break the same rule or lack a condition or code.
 */
#include "cases/CardHelpers.h"

#include <algorithm>

#include "common/EraMaster.h"
#include "common/RecordHelpers.h"
#include "common/ReportingErrors.h"
#include "common/TextBytes.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kLocked(243, 243, 243);

} // namespace

void Card_SetTopLabel(CardBuffer &card, const QString &formName, const CaseKey &key) {
    // Drops the "SI_" prefix: "SI_S01" gives "S01", and from it the arrays "ImT_S01_1" and
    // "ImN_S01_1". The prefix itself is tested below, so a name such as "XX_S01" does nothing.
    const QString code = formName.mid(3);
    static const QStringList kForms{QStringLiteral("T01"), QStringLiteral("S01"), QStringLiteral("S02"),
                                    QStringLiteral("S05"), QStringLiteral("Z01")};
    if (!formName.startsWith(QLatin1String("SI_")) || !kForms.contains(code))
        return;
    const QString textArray = QStringLiteral("ImT_") + code + QStringLiteral("_1");
    const QString numberArray = QStringLiteral("ImN_") + code + QStringLiteral("_1");
    const QString line1 = key.kanri1 + QStringLiteral("－") + CaseKeyNumberText(key.kanri2);
    const QString caseText = card.text(textArray, 2);
    // S01 has a case number in two parts, numbers 4 and 5, joined by a dash; the other forms have
    // the one number 4 after the case text.
    if (code == QLatin1String("S01")) {
        const QString number = CaseKeyNumberText(card.number(numberArray, 4)) + QStringLiteral("－") +
                               CaseKeyNumberText(card.number(numberArray, 5));
        card.setText("LabelTop", 0,
                     line1 + QStringLiteral("\r\n  ( ") + caseText + QLatin1Char(' ') + number + QStringLiteral(" )"));
        card.setText("ImText2", 0,
                     line1 + QStringLiteral("（") + caseText + QLatin1Char(' ') + number + QStringLiteral("）"));
        return;
    }
    const QString lead = code == QLatin1String("Z01") ? QStringLiteral("   ( ") : QStringLiteral("  ( ");
    const QString line2 =
        lead + caseText + QStringLiteral("－") + CaseKeyNumberText(card.number(numberArray, 4)) + QStringLiteral(" )");
    card.setText("LabelTop", 0, line1 + QStringLiteral("\r\n") + line2);
    if (code == QLatin1String("S02"))
        card.setText("ImText2", 0, line1 + line2);
}

// Both sides lose trailing blanks before the comparison, so padding in the list or the code does
// not matter. With equal codes the first item wins. The length counts bytes, not characters, and a
// full-width character takes two.
void List_SelectByCode(ListControl control, const QString &code, int codeBytes) {
    const QString wanted = RTrimBlanks(code);
    for (int i = 0; i < control.listCount(); ++i) {
        if (RTrimBlanks(MidB_Ansi(control.list(i), 1, codeBytes)) == wanted) {
            control.setListIndex(i);
            return;
        }
    }
    control.setListIndex(-1);
}

void SonotaWarnLabel(CardBuffer &card, const CardAddress &label, const QString &otherText, const QString &choice1,
                     const QString &choice2, const QString &choice3) {
    // Hidden first, so that the early return below leaves no old warning showing when text and
    // choices agree.
    card.setVisible(label, false);
    const QString other = QStringLiteral("その他");
    // Choices are trimmed but the text is not: a text of blanks alone counts as filled.
    const bool anyOther = Trim(choice1) == other || Trim(choice2) == other || Trim(choice3) == other;
    QString message;
    if (otherText.isEmpty() && anyOther)
        message = QStringLiteral("※その他で[その他の内容]が入っていません。");
    else if (!otherText.isEmpty() && !anyOther)
        message = QStringLiteral("※その他以外で[その他の内容]が入っています。");
    if (message.isEmpty())
        return;
    card.set(label, message);
    card.setVisible(label, true);
}

void HoseiGrid_SonotaCell(CardBuffer &card, const QString &grid, int row) {
    const CardAddress cell = CardAddress::Cell(grid, 4, row);
    if (Trim(card.cell(grid, 3, row)) == QStringLiteral("その他")) {
        card.setEnabled(cell, true);
        card.setColour(cell, kWhite);
        return;
    }
    card.setEnabled(cell, false);
    card.setColour(cell, kLocked);
    // Emptying the cell keeps the row in line with HoseiGrid_CheckText, which reports text left
    // beside any other item.
    card.set(cell, QString());
}

QString HoseiGrid_CheckText(const CardBuffer &card, const QString &grid) {
    const int last = card.lastDataRow(grid);
    for (int row = 1; row <= last; ++row) {
        const QString condition = card.cell(grid, 1, row);
        const QString code = card.cell(grid, 2, row);
        const QString item = Trim(card.cell(grid, 3, row));
        const QString other = card.cell(grid, 4, row);
        // A row counts as blank when condition and other text are empty and code and value read as
        // 0; an item in column 3 alone does not make it count. Such gaps between filled rows are
        // passed over.
        if (condition.isEmpty() && Nz_Num(code) == 0 && other.isEmpty() && Nz_Num(card.cell(grid, 5, row)) == 0)
            continue;
        if (condition.isEmpty())
            return QStringLiteral("【補正の内容】で、条件が入っていない行があります。");
        if (code.isEmpty())
            return QStringLiteral("【補正の内容】で、コードが入っていない行があります。");
        // Reached only with condition and code filled, so a row with several problems reports the
        // missing condition first, then the code.
        if (item != QStringLiteral("その他") && !other.isEmpty())
            return QStringLiteral("【補正の内容】で、その他以外で[その他を選択した時の内容]が入っている行があります。");
        if (item == QStringLiteral("その他") && other.isEmpty())
            return QStringLiteral("【補正の内容】で、その他で[その他を選択した時の内容]が入っていない行があります。");
    }
    return QString();
}

void ShowHoseiCheckLabel(CardBuffer &card, const QString &grid, const CardAddress &label) {
    const QString message = HoseiGrid_CheckText(card, grid);
    if (message.isEmpty()) {
        card.setVisible(label, false);
        return;
    }
    card.set(label, message);
    card.setVisible(label, true);
}

QString IncomePriceLine(double price, double perSquareMetre) {
    return QStringLiteral("収益価格= ") + VbFormat(price, QStringLiteral("###,###,###,##0")) +
           QStringLiteral("円 （ ") + VbFormat(perSquareMetre, QStringLiteral("###,###,##0")) +
           QStringLiteral("円／㎡）");
}

QString Card_Trimmed(const CardBuffer &card, const QString &array, int index) {
    return Trim(card.text(array, index));
}

qint32 Card_Whole(const CardBuffer &card, const QString &array, int index) {
    // The cast drops the fraction, 12.9 becoming 12, and needs a number within the 32-bit range.
    return static_cast<qint32>(card.number(array, index));
}

bool IndexListed(std::span<const int> list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

QString Card_MunicipalityPrintName(double prefecture, double municipality) {
    if (prefecture == 0 || municipality == 0)
        return QString();
    // The name is read again at every load and code change: a master that keeps failing is told once.
    static ToldOnce told;
    QString name;
    // The name is assigned only after a successful read, so a failing master leaves it empty and
    // the label is cleared rather than keeping an older name.
    told.run([&] { name = RTrimBlanks(Mst003_Text(prefecture, municipality)); }, MunicipalityMasterPath(prefecture));
    return name;
}

void Card_ShowMunicipalityName(CardBuffer &card, const QString &numberArray, const QString &label) {
    card.setText(label, 0, Card_MunicipalityPrintName(card.number(numberArray, 2), card.number(numberArray, 3)));
}

} // namespace doza
