// The allocation sheet's results go into the card through the card's own input rules; kept apart from the sheet
// so that the sheet, which the card's store includes, does not include the card's rules.
#include "cases/CardBuffer.h"
#include "cases/transaction/AllocationSheet.h"
#include "cases/transaction/EntryRules.h"
#include "cases/transaction/EntryRulesInternal.h"
#include "common/IgnoringErrors.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

void AllocationSheet::PUT_SI_T01(CardBuffer &card, const T01EntryHooks &hooks) {
    using entry::kN1;
    using entry::kT1;
    using entry::Put;
    Put(card, kN1, 14, Num(34), hooks);
    Put(card, kN1, 16, Num(48), hooks);
    Put(card, kN1, 11, Num(45), hooks);
    Put(card, kN1, 12, Num(46), hooks);
    Put(card, kN1, 13, card.number(kN1, 12), hooks);
    Put(card, kN1, 17, Num(39), hooks);
    if (!m_remarks.isEmpty())
        Put(card, kT1, 15, m_remarks, hooks);
    card.setCode(37, 1, 2);
    Put(card, kT1, 37, QStringLiteral("適用"), hooks);
    if (cardRecalc)
        cardRecalc(card);
}

bool AllocationSheet::AskAndPutIntoCard(CardBuffer &card, const T01EntryHooks &hooks) {
    const QString crlf = QStringLiteral("\r\n");
    QString prompt = QStringLiteral("事例カードへ代入します。") + crlf;
    if (!m_second && m_remarksOption == 1)
        prompt += QStringLiteral("備考欄は現在のデータをクリアして上書きします。") + crlf;
    prompt += QStringLiteral("よろしいですか？");
    if (MsgBox(prompt, vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return false;
    // The card's rules report their own failures, as they do for a typed value.
    ignoringErrors([&] { PUT_SI_T01(card, hooks); });
    return true;
}

} // namespace doza
