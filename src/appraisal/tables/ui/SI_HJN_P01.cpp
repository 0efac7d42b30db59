#include "appraisal/tables/ui/SI_HJN_P01.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "appraisal/tables/ComparisonTablePrint.h"
#include "appraisal/tables/ComparisonTableStore.h"
#include "common/Context.h"
#include "controls/FocusOrder.h"
#include "controls/ToolBars.h"

namespace doza {

SI_HJN_P01::SI_HJN_P01(GridModel &list, QWidget *owner)
    : TablePrintDialog(U("SI_HJN_P01"), U("比　準　表  印  刷"), owner), m_list(list) {
    auto *frame = new QGroupBox(U("比準表"), this);
    auto *frameLayout = new QVBoxLayout(frame);
    const char *captions[] = {"比準表を印刷する", "グラフを印刷する", "(最終ランクまで)"};
    for (int i = 0; i < 3; ++i) {
        Check1[i] = new QCheckBox(U(captions[i]), frame);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        Check1[i]->setChecked(i == 0);
        connect(Check1[i], &QCheckBox::toggled, this, [this, i] { Paint(Check1[i]); });
        Paint(Check1[i]);
        frameLayout->addWidget(Check1[i]);
    }
    optionsLayout()->addWidget(frame);
    optionsLayout()->addWidget(new QLabel(U("※比準格差のないデータは、印刷されません。"), this));
    DisableSpinButtons(this);
}

void SI_HJN_P01::Paint(QCheckBox *box) {
    PaintOption(box, QColor(0, 0, 128));
}

void SI_HJN_P01::Disp() {
    setWindowTitle(U("【印刷】") + U(" [") + QDir::toNativeSeparators(workFile().gszWorkPath) + U("]"));
    hjnStore().giHjnNoAutoSave = 1;
    Text1->clear();
    exec();
}

void SI_HJN_P01::PRN_MAIN(int mode) {
    const HijunPrintOptions options{Check1[0]->isChecked(), Check1[1]->isChecked(), Check1[2]->isChecked()};
    RunJob(mode, [&](const std::function<void()> &begin) {
        RunHijunPrintJob(
            m_list, options, [mode](const HijunPrintPage &page) { OutputHijunPage(page, mode); }, progress(), begin,
            mode);
    });
}

} // namespace doza
