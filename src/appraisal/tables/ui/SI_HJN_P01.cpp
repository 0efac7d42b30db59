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
        Check1[i]->setAutoFillBackground(true);
        connect(Check1[i], &QCheckBox::toggled, this, [this, i] { Paint(Check1[i]); });
        Paint(Check1[i]);
        frameLayout->addWidget(Check1[i]);
    }
    optionsLayout()->addWidget(frame);
    optionsLayout()->addWidget(new QLabel(U("※比準格差のないデータは、印刷されません。"), this));
    DisableSpinButtons(this);
}

void SI_HJN_P01::Paint(QCheckBox *box) {
    QPalette palette = box->palette();
    const bool on = box->isChecked();
    palette.setColor(QPalette::Window, on ? QColor(192, 0, 0) : QApplication::palette().color(QPalette::Button));
    palette.setColor(QPalette::WindowText, on ? QColor(Qt::white) : QColor(0, 0, 128));
    box->setPalette(palette);
}

void SI_HJN_P01::Disp() {
    setWindowTitle(U("【印刷】") + U(" [") + QDir::toNativeSeparators(workFile().gszWorkPath) + U("]"));
    hjnStore().giHjnNoAutoSave = 1;
    Text1->clear();
    exec();
}

void SI_HJN_P01::PRN_MAIN(int mode) {
    const HijunPrintOptions options{Check1[0]->isChecked(), Check1[1]->isChecked(), Check1[2]->isChecked()};
    std::vector<HijunPrintPage> pages;
    const int ticked = RunHijunPrintJob(
        m_list, options, [&](const HijunPrintPage &page) { pages.push_back(page); }, progress());
    Deliver(mode, ticked, int(pages.size()), [&pages](QPagedPaintDevice &device) { PrintHijunPages(device, pages); });
}

} // namespace doza
