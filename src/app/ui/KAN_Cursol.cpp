#include "app/ui/KAN_Cursol.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/FormHelpers.h"
#include "controls/ModalResult.h"

namespace doza {

KAN_Cursol::KAN_Cursol(QWidget *parent) : QDialog(parent), m_frame(new QGroupBox(this)) {
    setObjectName(QStringLiteral("KAN_Cursol"));
    setWindowTitle(QStringLiteral("カーソルの動き"));
    m_opt[0] = new QRadioButton(QStringLiteral("↓　下に移動"), m_frame);
    m_opt[1] = new QRadioButton(QStringLiteral("→　右に移動"), m_frame);
    m_opt[0]->setObjectName(QStringLiteral("Option1_0"));
    m_opt[1]->setObjectName(QStringLiteral("Option1_1"));
    auto *options = new QVBoxLayout(m_frame);
    options->addWidget(m_opt[0]);
    options->addWidget(m_opt[1]);
    auto *top = new QVBoxLayout(this);
    top->addWidget(m_frame);
    m_opt[0]->setChecked(true);
}

int KAN_Cursol::Disp(int direction) {
    m_opt[direction == 1 ? 1 : 0]->setChecked(true);
    setModal(true);
    return ExecAndRead(this, [this] { return Answer(); });
}

int KAN_Cursol::Answer() const {
    return m_opt[1]->isChecked() ? 1 : 0;
}

} // namespace doza
