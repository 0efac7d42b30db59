/*
 * Shows the four directions as radio buttons and translates between them and the grid's Enter
 * codes. Disp turns a code into a checked button and runs the dialog; CursorDirect turns the
 * checked button back into a code through kCodes. The indexes in Disp, the order of m_opt and the
 * order of kCodes have to agree, so a change to one needs the others changed as well.
 */
#include "grid/ui/FrmSpreadCursor.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "grid/GridTypes.h"

namespace doza {

namespace {

// Option index to Enter action: left, up, right (next cell), down.
constexpr int kCodes[4] = {kEnterLeft, kEnterUp, kEnterNext, kEnterDown};

} // namespace

FrmSpreadCursor::FrmSpreadCursor(QWidget *parent)
    : ResultDialog(parent), m_frame(new QGroupBox(QStringLiteral("ｶｰｿﾙの方向"), this)),
      m_ok(new QPushButton(QStringLiteral("OK(&O)"), this)),
      m_cancel(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this)) {
    setObjectName(QStringLiteral("FrmSpreadCursor"));
    setWindowTitle(QStringLiteral("Enter押下後のｶｰｿﾙ方向設定"));
    // Radio buttons under one parent exclude each other, so checking one in Disp clears the choice
    // left from the previous run.
    m_opt[0] = new QRadioButton(QStringLiteral("←左"), m_frame);
    m_opt[1] = new QRadioButton(QStringLiteral("↑上"), m_frame);
    m_opt[2] = new QRadioButton(QStringLiteral("右→"), m_frame);
    m_opt[3] = new QRadioButton(QStringLiteral("下↓"), m_frame);
    // Laid out as a compass.
    auto *compass = new QGridLayout(m_frame);
    compass->addWidget(m_opt[1], 0, 1, Qt::AlignCenter);
    compass->addWidget(m_opt[0], 1, 0, Qt::AlignCenter);
    compass->addWidget(m_opt[2], 1, 2, Qt::AlignCenter);
    compass->addWidget(m_opt[3], 2, 1, Qt::AlignCenter);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *top = new QVBoxLayout(this);
    top->addWidget(m_frame);
    top->addLayout(buttons);
    m_ok->setDefault(true);
    m_cancel->setAutoDefault(false);

    bindResultButtons(m_ok, m_cancel);
    keepWindowPosition();
}

int FrmSpreadCursor::Disp(int nDirect) {
    switch (nDirect) {
    case kEnterUp:
        m_opt[1]->setChecked(true);
        break;
    case kEnterLeft:
        m_opt[0]->setChecked(true);
        break;
    case kEnterNext:
        m_opt[2]->setChecked(true);
        break;
    // A code without a case here, kEnterNone among them, preselects down; confirming it unchanged
    // then returns kEnterDown.
    default:
        m_opt[3]->setChecked(true);
        break;
    }
    return runModal();
}

int FrmSpreadCursor::CursorDirect() const {
    for (int i = 0; i < 4; ++i)
        if (m_opt[i]->isChecked())
            return kCodes[i];
    // Reached only while no button is checked, as before the first Disp.
    return kEnterNone;
}

} // namespace doza
