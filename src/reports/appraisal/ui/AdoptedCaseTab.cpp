/*
 * Builds the tab's panel over a case list that belongs to the dialog and turns clicks and band
 * commands into ticks or print calls. Ticking goes through TickCaseRows on the shared list, and
 * the printer member was given the same list and state, so it works on what the tab shows.
 */
#include "reports/appraisal/ui/AdoptedCaseTab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ScreenSwitcher.h"
#include "grid/ui/SpreadWidget.h"
#include "reports/appraisal/AdoptedCaseList.h"
#include "reports/appraisal/ReportPrintState.h"

namespace doza {

AdoptedCaseTab::AdoptedCaseTab(QWidget *owner, ReportPrintState &state, GridModel &list)
    : m_owner(owner), m_state(state), m_list(list), m_printer(state, list) {}

QWidget *AdoptedCaseTab::buildPanel(QWidget *parent) {
    auto *panel = new QWidget(parent);
    auto *layout = new QVBoxLayout(panel);
    auto *row = new QHBoxLayout;
    // Each button's lambda holds its own copy of on, so one body serves both directions.
    for (const bool on : {true, false}) {
        auto *b = new QPushButton(on ? QStringLiteral("全ON") : QStringLiteral("全OFF"), panel);
        b->setObjectName(on ? QStringLiteral("事例全ON") : QStringLiteral("事例全OFF"));
        QObject::connect(b, &QPushButton::clicked, panel, [this, on] { AllOn(on); });
        row->addWidget(b);
    }
    row->addSpacing(20);
    row->addWidget(new QLabel(QStringLiteral("用紙："), panel));
    m_lblYoshi = new QLabel(panel);
    m_lblYoshi->setObjectName(QStringLiteral("lblYoshi_4"));
    row->addWidget(m_lblYoshi);
    row->addStretch();
    layout->addLayout(row);
    m_spread = new SpreadWidget(panel, &m_list);
    m_spread->setObjectName(QStringLiteral("vaSpread5"));
    QObject::connect(m_spread, &SpreadWidget::Click, panel, [this](int col, int r) { ListClick(col, r); });
    layout->addWidget(m_spread, 1);
    return panel;
}

// The doza:: prefix reaches the free function; the bare name would find this method.
void AdoptedCaseTab::LOAD_JIREI() {
    doza::LOAD_JIREI(m_list, m_state.vaSpread1);
}

void AdoptedCaseTab::Disp_CardPaper() {
    const QString label = m_printer.Disp_CardPaper();
    // The label exists only after buildPanel; before that the paper text is still fetched but has
    // nowhere to go.
    if (m_lblYoshi)
        m_lblYoshi->setText(label);
}

// Rows below 1 are headers. Clicks in columns other than the two button columns change nothing
// here.
void AdoptedCaseTab::ListClick(int col, int row) {
    if (row < 1)
        return;
    if (col == kCaseColRowOn)
        TickCaseRows(m_list, row, 1);
    else if (col == kCaseColRowOff)
        TickCaseRows(m_list, row, 0);
}

// Row 0 addresses the whole list, where ListClick passes a single row from 1 up.
void AdoptedCaseTab::AllOn(bool on) {
    TickCaseRows(m_list, 0, on ? 1 : 0);
}

bool AdoptedCaseTab::Command(const QString &id) {
    if (id == u"ID_採用事例印刷設定") {
        const QString screen = QString::fromLatin1(kCardPrintForm);
        if (ScreenAvailable(screen)) {
            // Wizard mode 1, close mode 0 (閉じる saves and hides), report mode (HyokaPrn): the options the report
            // prints the cards with.
            ScreenOpenRequest request{screen, {1, 0, true}};
            request.modal = true;
            OpenScreen(request);
        }
        // Reread even when the screen could not be opened; the request is modal, so a changed
        // paper choice is picked up here.
        Disp_CardPaper();
    } else if (id == u"ID_印刷開始事例") {
        m_printer.PrintCommand(0);
    } else if (id == u"ID_プレビュー事例") {
        m_printer.PrintCommand(1);
    } else if (id == u"ID_PDF出力事例") {
        m_printer.PdfCommand(m_owner);
    } else {
        return false;
    }
    return true;
}

} // namespace doza
