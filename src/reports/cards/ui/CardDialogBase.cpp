/*
 * Shared parts of the card print dialogs: composing the case caption, building page frames through
 * callbacks supplied by the dialog, and handling the buttons that only close.
 */
#include "reports/cards/ui/CardDialogBase.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"

namespace doza {

// The second key pairs text 2 with number 4, not number 2.
QString CardCaseCaption(const CardBuffer &card, const QString &textArray, const QString &numberArray,
                        const QString &join) {
    return card.text(textArray, 0) + QStringLiteral("－") + CaseKeyNumberText(card.number(numberArray, 0)) +
           QStringLiteral(" 　(") + card.text(textArray, 2) + join + CaseKeyNumberText(card.number(numberArray, 4)) +
           QStringLiteral(")");
}

void AddCardPageFrames(QWidget *parent, QBoxLayout *into, std::span<const CardPageFrame> frames,
                       const MakeCardOptions &options, const MakeCardCheck &check) {
    for (const CardPageFrame &fr : frames) {
        auto *box = new QGroupBox(QString::fromUtf8(fr.caption), parent);
        auto *row = new QHBoxLayout(box);
        *fr.group = options(box, QString::fromLatin1(fr.name), row);
        for (const auto &[index, caption] : fr.checks)
            row->addWidget(check(box, index, caption));
        into->addWidget(box);
    }
}

// Index 4 under close mode 1 closes exactly like index 1, without keepOptions(); under other modes
// the options are kept before the dialog is hidden.
void CardDialogBase::closeCommand(int index) {
    if (index == 1 || (index == 4 && m_modal == 1)) {
        close();
    } else if (index == 4) {
        keepOptions();
        hide();
    }
}

} // namespace doza
