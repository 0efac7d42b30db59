#include "cases/cardtext/IndirectCardText.h"

#include "cases/cardtext/CardTextFrame.h"

namespace doza {

// The record of this kind is not in the program yet.
void CardText_Write_S02(const CardBuffer &, const CaseKey &, const QString &, ClsTextFile &) {
    throw CardTextError(QStringLiteral("この事例のファイル複写は、まだ使用できません。"));
}

void CardText_Read_S02(CardBuffer &, const QString &, ClsTextFile &, const CaseCardTextOptions &) {
    throw CardTextError(QStringLiteral("この事例のファイル復元は、まだ使用できません。"));
}

std::vector<CaseCardListRow> ListS02File(const QString &, const CaseCardTextOptions &, CardTextHeader *) {
    throw CardTextError(QStringLiteral("この事例のファイル復元は、まだ使用できません。"));
}

} // namespace doza
