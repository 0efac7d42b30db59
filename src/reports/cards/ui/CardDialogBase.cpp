#include "reports/cards/ui/CardDialogBase.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>

#include "cases/CardBuffer.h"
#include "cases/CaseCardStore.h"

namespace doza {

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

void CardDialogBase::closeButton() {
    if (m_modal == 1) {
        close();
        return;
    }
    keepOptions();
    hide();
}

void CardDialogBase::unloadOnce() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    unload();
}

void CardDialogBase::closeEvent(QCloseEvent *event) {
    if (printing()) {
        event->ignore();
        return;
    }
    unloadOnce();
    QDialog::closeEvent(event);
}

void CardDialogBase::done(int result) {
    unloadOnce();
    QDialog::done(result);
}

} // namespace doza
