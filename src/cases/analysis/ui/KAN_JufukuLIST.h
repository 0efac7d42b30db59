#pragma once
// "リスト" (同一採用事例, （賃貸事例）): the rental cases adopted by several direct-method cards of the work
// file's standard sites, with every card that adopts them; read-only, printable. Opened by the income
// approach screen, which it has to name as its caller to get a list.
#include <QDialog>
#include <QPointer>
#include <array>

class QPushButton;

namespace doza {

class SpreadWidget;

class KAN_JufukuLIST : public QDialog {
    Q_OBJECT
public:
    explicit KAN_JufukuLIST(QWidget *parent = nullptr);
    ~KAN_JufukuLIST() override;

    // Remembers the caller, empties the list and shows the form modally; the list is filled as it shows.
    Q_INVOKABLE void Disp(QObject *caller);
    // What Disp does before it shows the window.
    void Prepare(QObject *caller);
    // The list rebuilt from the stored data (an empty list for a caller other than SI_06).
    void Form_Activate();
    // The bottom buttons: 7 印刷, 0 閉じる; others do nothing.
    void CSCmdBtn1Click(int index);

    SpreadWidget *vaSpread2() const { return m_grid; }
    QPushButton *CSCmdBtn1(int index) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void clearList();
    void fill();
    void print();

    SpreadWidget *m_grid;
    QPushButton *m_print;
    QPushButton *m_close;
    QPointer<QObject> m_caller;
};

// Puts "KAN_JufukuLIST" into the form registry.
void RegisterKAN_JufukuLIST();

} // namespace doza
