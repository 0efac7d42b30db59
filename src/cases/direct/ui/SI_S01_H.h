#pragma once
// The rent-case difference table "賃貸事例格差計算表", modal over the direct-method card it compares.
#include <QDialog>
#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace doza {

class CardBuffer;
class ClsIME;
class RentDiffTable;
class SpreadWidget;

class SI_S01_H : public QDialog {
    Q_OBJECT
public:
    SI_S01_H(CardBuffer &directCard, QWidget *parent = nullptr);
    ~SI_S01_H() override;

    // Shows the table modally; returns once it has closed (transfer question, save).
    void Disp(QWidget *caller);

    RentDiffTable &table() { return *m_table; }
    SpreadWidget *vaSpread1 = nullptr;
    SpreadWidget *vaSpread2 = nullptr;
    std::array<QLineEdit *, 4> ImNumber1{};
    QLabel *Label1_5 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *CSCmdBtn1 = nullptr; // 閉じる

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void showResults();
    void finish();

    std::unique_ptr<RentDiffTable> m_table;
    std::unique_ptr<ClsIME> m_ime;
    QMetaObject::Connection m_focusWatch; // dropped before the children go
    bool m_closed = false;
};

// The opener hook of the direct-method card set to this table.
void RegisterSI_S01_H();

} // namespace doza
