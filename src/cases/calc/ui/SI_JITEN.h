#pragma once
// The dialog "時点修正率計算表" over the rate table's working record: the period of the calling card, the area
// rate table, method 1 (one monthly rate) and method 2 (the split period), and the write-back into the card.
#include <QDialog>
#include <array>

#include "cases/calc/RateTable.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace doza {

class CardBuffer;
class SpreadWidget;

class SI_JITEN : public QDialog {
    Q_OBJECT
public:
    explicit SI_JITEN(QWidget *parent = nullptr);

    // Shows the dialog modally for the period values and the caller name the card has set; 1 when the result
    // was written into `card`, else 2.
    int Disp(CardBuffer *card = nullptr);
    // The steps of Disp before the dialog shows.
    void Prepare(CardBuffer *card);

    RateTableRecord &record() { return m_record; }

    std::array<QLineEdit *, 12> ImNumber1{};
    std::array<QCheckBox *, 2> Check1{};
    std::array<QRadioButton *, 3> Option1{};
    // 0 and 2 "事例カードに代入する" (methods 1 and 2), 1 "キャンセル", 3 and 4 the rates of the chosen row.
    std::array<QPushButton *, 5> CSCmdBtn1{};
    QPushButton *cmdExport = nullptr; // "ﾌｧｲﾙ複写"
    QPushButton *cmdImport = nullptr; // "ﾌｧｲﾙ復元"
    QLabel *SSPanel3 = nullptr;       // the work file's price point
    SpreadWidget *vaSpread1 = nullptr;
    SpreadWidget *vaSpread2 = nullptr;

protected:
    void done(int result) override;

private:
    void build();
    void showRecord();
    void inputEnter(int index);
    void writeBack(bool method2);
    void exportTable();
    void importTable();

    RateTableRecord m_record;
    CardBuffer *m_card = nullptr;
    bool m_closed = false;
};

} // namespace doza
