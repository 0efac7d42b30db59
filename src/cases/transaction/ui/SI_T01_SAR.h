#pragma once
// The allocation-method sheet window "配分法【第一式】" / "配分法【第二式】". It shows the card's sheet (the
// working record the card keeps loaded) and hides again on "事例カードへ代入", "キャンセル" or its close box; the
// sheet keeps its values between showings.
#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "cases/transaction/EntryRules.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace doza {

class AllocationSheet;
class CardBuffer;
class SpreadWidget;

class SI_T01_SAR : public QDialog {
    Q_OBJECT
public:
    SI_T01_SAR(AllocationSheet &sheet, QWidget *parent = nullptr);

    // Lays the sheet out for the formula, takes the card's values and shows the window modally; returns once it
    // is hidden again. "事例カードへ代入" runs the card's change rules through the hooks.
    void Disp(bool secondFormula, CardBuffer &card, const T01EntryHooks &hooks = {});
    AllocationSheet &sheet() { return m_sheet; }

    SpreadWidget *vaSpread1 = nullptr;
    QComboBox *Combo1 = nullptr;
    std::array<QComboBox *, 2> Combo2{};
    std::array<QPushButton *, 2> cmdMst{};
    QGroupBox *Frame1 = nullptr;
    std::array<QRadioButton *, 3> Option1{};
    QCheckBox *Check1 = nullptr;
    QPlainTextEdit *ImText1_2 = nullptr; // ImText1(2), the remarks text
    std::array<QPushButton *, 2> CSCmdBtn1{};
    QPushButton *cmdClear = nullptr;
    QLabel *SSPanel1_0 = nullptr;
    QPushButton *cmdPrint = nullptr;
    std::array<QPushButton *, 2> cmdOption{};

    // Refills the structure list, keeping the chosen one.
    void HaiMst_List_Fill();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void buildControls();
    void placeOnScreen();
    // Puts the sheet's control values into the widgets.
    void followSheet();
    void gridButton(int col, int row);
    void enterPressed();
    // The remarks box's text with the card's line ends.
    QString remarksShown() const;

    AllocationSheet &m_sheet;
    CardBuffer *m_card = nullptr;
    T01EntryHooks m_hooks;
    bool m_following = false;
};

} // namespace doza
