#pragma once
// The screen "時点修正率計算表" of the transaction card: the period of the card's time-adjustment block, one
// monthly rate times the months, the work file's area rate table, and the write-back into the block.
#include <QDialog>
#include <array>
#include <memory>

#include "cases/rates/TimeRateTable.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace doza {

class CardBuffer;
class SpreadWidget;

class KAN_JITEN : public QDialog {
    Q_OBJECT
public:
    explicit KAN_JITEN(QWidget *parent = nullptr);
    ~KAN_JITEN() override;

    // Shows the screen modally for the period values and the caller name the card has set; true when the
    // result was written into `card`.
    bool Disp(CardBuffer *card = nullptr);
    // The steps of Disp before the screen shows.
    void Prepare(CardBuffer *card);

    TimeRateTableRecord &record() { return m_record; }

    std::array<QLineEdit *, 9> ImNumber1{};
    std::array<QLabel *, 2> lblKankbn{};
    std::array<QPushButton *, 2> CSCmdBtn1{}; // "事例カードへ代入", "キャンセル"
    std::array<QPushButton *, 2> cmdRow{};    // "行挿入(&I)", "行削除(&I)"
    QPushButton *cmdExport = nullptr;         // "ﾌｧｲﾙ複写"
    QPushButton *cmdImport = nullptr;         // "ﾌｧｲﾙ復元"
    QLabel *SSPanel3 = nullptr;               // the price-year caution
    SpreadWidget *vaSpread1 = nullptr;

protected:
    void done(int result) override;

private:
    void build();
    void showRecord();
    void inputEnter(int index);
    void exportTable();
    void importTable();

    TimeRateTableRecord m_record;
    CardBuffer *m_card = nullptr;
    bool m_written = false;
    bool m_closed = true;
};

} // namespace doza
