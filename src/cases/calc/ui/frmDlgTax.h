#pragma once
// "税抜価格計算": turns a tax-inclusive price into the price without consumption tax.
#include <QDialog>
#include <array>

#include "controls/FocusOrder.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace doza {

class frmDlgTax : public QDialog {
    Q_OBJECT
public:
    explicit frmDlgTax(QWidget *parent = nullptr);

    // Shows the dialog modally for the price; true when the user confirmed "代入".
    bool Disp(double dZikomiKakaku);
    // The steps of Disp before the dialog shows.
    void Prepare(double dZikomiKakaku);
    // The tax-exclusive price (ImNumber1(2)).
    double ZikinukiKakaku() const;

    // 0 税込価格, 1 消費税 (percent), 2 税抜価格 (computed).
    std::array<QLineEdit *, 3> ImNumber1{};
    std::array<QRadioButton *, 2> Option1{}; // "切り捨て", "四捨五入"
    std::array<QPushButton *, 2> Command1{}; // "代入", "キャンセル"

protected:
    void done(int result) override;

private:
    void calculate();
    void confirm();

    bool m_result = false;
    clsFocus m_focus;
};

} // namespace doza
