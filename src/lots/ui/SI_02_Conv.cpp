#include "lots/ui/SI_02_Conv.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/ui/SpreadWidget.h"

namespace doza {

namespace {
const QString kFormName = QStringLiteral("SI_02_Conv");
} // namespace

SI_02_Conv::SI_02_Conv(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("標準宅地調書文字列置換"));
    resize(TwipsToPixels(6570), TwipsToPixels(8085));
    auto *top = new QVBoxLayout(this);
    auto *tools = new QToolBar(this);
    auto *back = new QAction(U("戻る"), this);
    back->setObjectName(U("ID_戻る"));
    connect(back, &QAction::triggered, this, &QDialog::close);
    tools->addAction(back);
    top->addWidget(tools);

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(U("項 目 名"), this));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    row->addWidget(Combo1, 1);
    CSCmdBtn1[0] = new QPushButton(U("呼出　"), this);
    row->addWidget(CSCmdBtn1[0]);
    top->addLayout(row);
    top->addWidget(new QLabel(U("※変換後データが未入力のものは変換されません。"), this));

    vaSpread1 = new SpreadWidget(this, &m_replace.grid());
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    top->addWidget(vaSpread1, 1);
    ImText2_1 = new QLabel(this);
    ImText2_1->setObjectName(QStringLiteral("ImText2_1"));
    top->addWidget(ImText2_1);
    auto *bottom = new QHBoxLayout;
    CSMeter1 = new QProgressBar(this);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    bottom->addWidget(CSMeter1, 1);
    CSCmdBtn1[1] = new QPushButton(U("変換開始"), this);
    bottom->addWidget(CSCmdBtn1[1]);
    top->addLayout(bottom);
    for (int i = 0; i < 2; ++i)
        CSCmdBtn1[i]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int index) { m_replace.item = index; });
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] { m_replace.LOAD_DATA(); });
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, [this] {
        m_replace.StartConversion();
        showProgress();
    });
    m_replace.progress = [this] { showProgress(); };
    DisableSpinButtons(this);
    RegisterLoadedForm(this, kFormName);
}

void SI_02_Conv::Set_Combo() {
    Combo1->clear();
    for (const StringReplace::Item &item : StringReplace::Items())
        Combo1->addItem(U(item.name));
    Combo1->setCurrentIndex(-1);
    m_replace.item = -1;
}

void SI_02_Conv::Disp() {
    m_replace.grid().SetMaxRows(0);
    Set_Combo();
    exec();
}

void SI_02_Conv::showProgress() {
    ImText2_1->setText(m_replace.statusText);
    CSMeter1->setRange(0, std::max(m_replace.meterMax, 1));
    CSMeter1->setValue(m_replace.meterValue);
    ImText2_1->repaint();
    CSMeter1->repaint();
}

void RegisterSI_02_Conv() {
    RegisterFormFactory(kFormName, [] { return new SI_02_Conv; });
}

} // namespace doza
