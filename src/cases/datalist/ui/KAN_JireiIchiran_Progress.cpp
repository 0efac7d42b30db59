/*
 * Shows how far a long list operation has got and carries the user's wish to stop back to its
 * loop. begin() resets and centres the panel, the loop then calls step(), setDetail() and
 * checkCancel(), and end() puts it away. The button handler only sets m_cancel; checkCancel()
 * turns that flag into an answer.
 */
#include "cases/datalist/ui/KAN_JireiIchiran_Progress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/datalist/DataListOps.h"
#include "controls/Twips.h"
#include "platform/msgbox/MsgBox.h"

namespace doza {

KAN_JireiIchiran_Progress::KAN_JireiIchiran_Progress(QWidget *parent) : QFrame(parent) {
    setObjectName(QStringLiteral("SSMsg"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto *v = new QVBoxLayout(this);
    for (int i = 0; i < 2; ++i) {
        lblMsg[size_t(i)] = new QLabel(this);
        lblMsg[size_t(i)]->setObjectName(QStringLiteral("lblMsg_%1").arg(i));
        v->addWidget(lblMsg[size_t(i)]);
    }
    lblMsg[0]->setText(QStringLiteral("ただいま処理中です．．．"));
    CSMeter1 = new QProgressBar(this);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    v->addWidget(CSMeter1);
    cmdBreak = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cmdBreak->setObjectName(QStringLiteral("cmdBreak"));
    v->addWidget(cmdBreak, 0, Qt::AlignHCenter);
    connect(cmdBreak, &QPushButton::clicked, this, [this] { m_cancel = true; });
    resize(TwipsToPixels(5000), TwipsToPixels(1800));
    hide();
}

void KAN_JireiIchiran_Progress::begin(const QString &text, int rows) {
    lblMsg[0]->setText(text.isEmpty() ? QStringLiteral("ただいま処理中です．．．") : text);
    lblMsg[1]->clear();
    // The upper bound is at least 1, because a QProgressBar with the range 0 to 0 shows a busy
    // animation instead of an empty meter.
    CSMeter1->setRange(0, std::max(rows, 1));
    CSMeter1->setValue(0);
    CSMeter1->show();
    if (QWidget *p = parentWidget())
        move((p->width() - width()) / 2, (p->height() - height()) / 2);
    m_cancel = false;
    m_running = true;
    show();
    raise();
}

bool KAN_JireiIchiran_Progress::checkCancel() {
    // The click on cmdBreak is delivered here; without it a loop that holds the thread would never
    // see m_cancel change.
    QCoreApplication::processEvents();
    if (!m_cancel)
        return false;
    if (datalist::ConfirmStop())
        return true;
    m_cancel = false;
    return false;
}

void KAN_JireiIchiran_Progress::step(int row) {
    // QProgressBar ignores a value outside its range, so a row past the end is clamped: after
    // begin() with 10 rows, step(12) shows 10.
    CSMeter1->setValue(std::min(row, CSMeter1->maximum()));
}

void KAN_JireiIchiran_Progress::setDetail(const QString &text) {
    lblMsg[1]->setText(text);
    lblMsg[1]->repaint();
}

void KAN_JireiIchiran_Progress::end(const QString &message) {
    m_running = false;
    if (!message.isEmpty())
        MsgBox(message, vbInformation);
    hide();
}

} // namespace doza
