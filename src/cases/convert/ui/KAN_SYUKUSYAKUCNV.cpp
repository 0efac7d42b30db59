#include "cases/convert/ui/KAN_SYUKUSYAKUCNV.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/convert/ConvertTexts.h"
#include "controls/FocusOrder.h"
#include "platform/cursor/Hourglass.h"

namespace doza {

KAN_SYUKUSYAKUCNV::KAN_SYUKUSYAKUCNV(QWidget *parent)
    : ConvertDialogBase(QStringLiteral("KAN_SYUKUSYAKUCNV"), QStringLiteral("図面縮尺一括設定"), parent) {
    auto *root = new QVBoxLayout(this);
    auto *frame = new QGroupBox(QStringLiteral("図面縮尺変換"), this);
    auto *grid = new QGridLayout(frame);
    const char16_t *captions[] = {u"位置図を変更する", u"地形図を変更する"};
    for (int i = 0; i < 2; ++i) {
        Check1[size_t(i)] = new QCheckBox(QString::fromUtf16(captions[i]), frame);
        Check1[size_t(i)]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        Check1[size_t(i)]->setChecked(true);
        ImNum[size_t(i)] = numberField(QStringLiteral("ImNum_%1").arg(i), 0, 99999);
        grid->addWidget(Check1[size_t(i)], i, 0);
        grid->addWidget(new QLabel(QStringLiteral("１／"), frame), i, 1);
        grid->addWidget(ImNum[size_t(i)], i, 2);
    }
    root->addWidget(frame);
    addButtons(root);
    connect(Command1[0], &QPushButton::clicked, this, [this] { confirm(QString(), ScaleQuestion()); });
}

bool KAN_SYUKUSYAKUCNV::Disp(const QString &, const QString &szTitle) {
    {
        HourglassCursor wait;
        startDisp();
        setWindowTitle(szTitle + QStringLiteral("図面縮尺一括設定"));
        for (QDoubleSpinBox *scale : ImNum)
            scale->setValue(0);
    }
    return runModal();
}

ScaleChoice KAN_SYUKUSYAKUCNV::choice() const {
    return {Check1[0]->isChecked(), ImNum[0]->value(), Check1[1]->isChecked(), ImNum[1]->value()};
}

QWidget *KAN_SYUKUSYAKUCNV::firstInput() const {
    return ImNum[0];
}

bool KAN_SYUKUSYAKUCNV::enterPressed(QWidget *input) {
    if (input == ImNum[0])
        SetFocusSafe(ImNum[1]);
    else if (input == ImNum[1])
        SetFocusSafe(Command1[0]);
    else
        return false;
    return true;
}

} // namespace doza
