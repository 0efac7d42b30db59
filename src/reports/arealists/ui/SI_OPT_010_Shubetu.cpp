/*
 * Shows a modal grid of rates and applies them to the caller's review on request. Disp() loads
 * through Prepare(), runs the dialog and reports m_started; Start() may run several times in
 * between, and done() stores the rates on the way out.
 */
#include "reports/arealists/ui/SI_OPT_010_Shubetu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "grid/ui/SpreadWidget.h"
#include "reports/arealists/BalanceReview.h"

namespace doza {

SI_OPT_010_Shubetu::SI_OPT_010_Shubetu(BalanceReview &review, QWidget *parent) : QDialog(parent), m_review(review) {
    setObjectName(QString::fromLatin1(kKindRateForm));
    setWindowTitle(U("土地の種別ごとに公示水準価格を計算"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    SSPanel3_1 = new QLabel(U("率を入力してください。"), this);
    SSPanel3_1->setObjectName(QStringLiteral("SSPanel3_1"));
    layout->addWidget(SSPanel3_1);
    vaSpread1 = new SpreadWidget(this, &m_rates.rates);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->setMinimumSize(420, 320);
    layout->addWidget(vaSpread1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    CmdOK = new QPushButton(U("開始(&G)"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdCancel = new QPushButton(U("ｷｬﾝｾﾙ"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    buttons->addWidget(CmdOK);
    buttons->addWidget(CmdCancel);
    layout->addLayout(buttons);
    connect(CmdOK, &QPushButton::clicked, this, [this] { RunGuarded([&] { Start(); }); });
    // Cancel makes Disp() return false even after an earlier start, but doesn't take back rates
    // already applied. Closing with Esc or the window frame leaves the flag as it was.
    connect(CmdCancel, &QPushButton::clicked, this, [this] {
        m_started = false;
        reject();
    });
    RegisterLoadedForm(this, objectName());
}

// Clears both flags so that a reused dialog reports and saves afresh. The kinds are loaded before
// the rates that belong to them.
void SI_OPT_010_Shubetu::Prepare() {
    m_started = false;
    m_saved = false;
    m_rates.Load_Shubetu();
    m_rates.Load_Rates();
}

bool SI_OPT_010_Shubetu::Disp() {
    Prepare();
    CenterFormOnScreen(this);
    exec();
    return m_started;
}

void SI_OPT_010_Shubetu::Start() {
    m_rates.Apply_Rates(m_review);
    // Set only after the rates went in, so an exception in Apply_Rates leaves the flag unchanged.
    m_started = true;
}

void SI_OPT_010_Shubetu::done(int result) {
    // Typed rates are kept however the dialog closes, also when nothing was applied.
    if (!m_saved) {
        // Set before saving, so a second call of done() doesn't save again, even if the first save
        // failed.
        m_saved = true;
        RunGuarded([&] { m_rates.Save_Rates(); });
    }
    ForgetLoadedForm(this);
    QDialog::done(result);
}

} // namespace doza
