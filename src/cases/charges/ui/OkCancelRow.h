#pragma once
// The "OK" and "キャンセル" row at the foot of the calculators (Command1(0) and Command1(1)).
#include <QHBoxLayout>
#include <QPushButton>
#include <array>

namespace doza {

inline QHBoxLayout *OkCancelRow(QWidget *dialog, std::array<QPushButton *, 2> &buttons) {
    auto *row = new QHBoxLayout;
    row->addStretch();
    const char *const kCaptions[] = {"OK", "キャンセル"};
    for (int i = 0; i < 2; ++i) {
        buttons[size_t(i)] = new QPushButton(QString::fromUtf8(kCaptions[i]), dialog);
        buttons[size_t(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        buttons[size_t(i)]->setAutoDefault(false);
        row->addWidget(buttons[size_t(i)]);
    }
    return row;
}

} // namespace doza
