#pragma once
// The land-kind rate dialog "SI_OPT_010_Shubetu" (土地の種別ごとに公示水準価格を計算) of the transaction balance
// review: one rate per land kind, applied to the ticked case rows; the rates are kept per work file.
#include <QDialog>

#include "reports/arealists/BalanceKindRates.h"

class QLabel;
class QPushButton;

namespace doza {

class BalanceReview;
class SpreadWidget;

class SI_OPT_010_Shubetu : public QDialog {
    Q_OBJECT
public:
    explicit SI_OPT_010_Shubetu(BalanceReview &review, QWidget *parent = nullptr);

    // Loads the land kinds and their rates and shows the dialog modally; true when 開始(&G) was pressed last.
    bool Disp();
    // What Disp loads before it shows the dialog.
    void Prepare();
    // 開始(&G): applies the rates; the dialog stays open.
    void Start();

    BalanceKindRates &rates() { return m_rates; }
    bool result() const { return m_started; }

    SpreadWidget *vaSpread1 = nullptr;
    QLabel *SSPanel3_1 = nullptr;
    QPushButton *CmdOK = nullptr;
    QPushButton *CmdCancel = nullptr;

protected:
    void done(int result) override;

private:
    BalanceReview &m_review;
    BalanceKindRates m_rates;
    bool m_started = false;
    bool m_saved = false;
};

} // namespace doza
