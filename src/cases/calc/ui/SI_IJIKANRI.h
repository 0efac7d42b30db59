#pragma once
// "維 持 管 理 費 計 算 表 (都心部用)": the building maintenance-cost calculator of the direct-method card.
#include <QDialog>
#include <array>

#include "cases/calc/MaintenanceCost.h"

class QLineEdit;
class QPushButton;

namespace doza {

class SI_IJIKANRI : public QDialog {
    Q_OBJECT
public:
    explicit SI_IJIKANRI(QWidget *parent = nullptr);

    // Fills the dialog from the remembered values and the card, computes it and shows it modally. "評価書に代入"
    // writes the rate into the card; the caller recomputes the card afterwards.
    void Disp(CardBuffer &card);
    // The steps of Disp before the dialog shows.
    void Prepare(CardBuffer &card);

    std::array<QLineEdit *, MaintenanceCostSheet::kCount> ImNumber1{};
    std::array<QPushButton *, 2> CSCmdBtn1{}; // "評価書に代入", "キャンセル"

protected:
    void done(int result) override;
    void showEvent(QShowEvent *event) override;

private:
    void KEISAN();
    void enterPressed(int index);
    void confirm();

    CardBuffer *m_card = nullptr;
    MaintenanceCostSheet m_sheet;
    bool m_filling = false;
};

} // namespace doza
