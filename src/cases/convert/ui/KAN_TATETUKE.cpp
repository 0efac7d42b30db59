#include "cases/convert/ui/KAN_TATETUKE.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "cases/convert/ConvertSources.h"
#include "cases/convert/ConvertTexts.h"
#include "platform/cursor/Hourglass.h"

namespace doza {

KAN_TATETUKE::KAN_TATETUKE(QWidget *parent)
    : ConvertDialogBase(QStringLiteral("KAN_TATETUKE"), QStringLiteral("建付減価一括変換"), parent) {
    auto *root = new QVBoxLayout(this);
    auto *frame = new QGroupBox(QStringLiteral("類型が「貸家建付地」の場合の建付減価"), this);
    auto *column = new QVBoxLayout(frame);
    const char16_t *captions[] = {u"更地（ｽﾗｯｼｭ）のデータは、建付地として100/100にする。",
                                  u"更地価格等補正を行って100/100のデータを　更地(ｽﾗｯｼｭ) にする。"};
    for (int i = 0; i < 2; ++i) {
        Option1[size_t(i)] = new QRadioButton(QString::fromUtf16(captions[i]), frame);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        column->addWidget(Option1[size_t(i)]);
    }
    root->addWidget(frame);
    addButtons(root);
    connect(Command1[0], &QPushButton::clicked, this, [this] { confirm(QString(), TatetukeQuestion()); });
    TateOpt(LoadTateOpt(0));
}

KAN_TATETUKE::~KAN_TATETUKE() {
    SaveTateOpt(TateOpt());
}

bool KAN_TATETUKE::Disp() {
    {
        HourglassCursor wait;
        startDisp();
        setWindowTitle(QStringLiteral("建付減価") + QStringLiteral("一括変換"));
    }
    return runModal();
}

qint16 KAN_TATETUKE::TateOpt() const {
    return Option1[1]->isChecked() ? 1 : 0;
}

void KAN_TATETUKE::TateOpt(int value) {
    Option1[value == 1 ? 1 : 0]->setChecked(true);
}

QWidget *KAN_TATETUKE::firstInput() const {
    return Option1[size_t(TateOpt())];
}

} // namespace doza
