#pragma once
// "実質賃料計算表": the effective-rent calculator of the rental card. Opened by the rental card (caller name
// "SI_S05") it starts from the card's contract values and OK writes its eleven values back; opened by any other
// caller it starts empty and writes nothing.
#include <QDialog>
#include <array>

#include "cases/rental/EffectiveRent.h"

class QLineEdit;
class QPushButton;

namespace doza {

class SI_CHINTAI : public QDialog {
    Q_OBJECT
public:
    explicit SI_CHINTAI(QWidget *parent = nullptr);

    // Shows the dialog modally; true when it was closed with ＯＫ.
    Q_INVOKABLE bool Disp();

    // KEISAN: computes from the inputs shown and shows the results. DATA_CLA: every input 0.
    void KEISAN();
    void DATA_CLA();
    // The first activation: cleared, filled from the rental card when it is the caller, computed.
    void activate();
    const ChintaiValues &values() const { return m_values; }

    std::array<QLineEdit *, 11> ImNumber1{};
    std::array<QPushButton *, 3> CSCmdBtn1{}; // 0 ＯＫ, 2 キャンセル

protected:
    void showEvent(QShowEvent *event) override;
    // OK and キャンセル unload the dialog: the next opening starts again from the caller's values.
    void done(int result) override;

private:
    void readInputs();
    void showValues();
    void ok();
    void enterIn(int index);

    ChintaiValues m_values{};
    std::array<bool, 11> m_typed{}; // typed into since showValues
    bool m_activated = false;
    bool m_result = false;
};

// Makes SI_CHINTAI known to the screen registry.
void RegisterSI_CHINTAI();

} // namespace doza
