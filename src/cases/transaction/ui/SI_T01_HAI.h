#pragma once
// The allocation-method master dialog "配分法マスタ": one column group per building structure, saved to the
// master file by "OK".
#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace doza {

class AllocationMaster;
class SpreadWidget;

class SI_T01_HAI : public QDialog {
    Q_OBJECT
public:
    explicit SI_T01_HAI(QWidget *parent = nullptr);
    ~SI_T01_HAI() override;

    // Reads the master file and the era table, then shows the dialog modally.
    void Disp();
    // Reads the master file again (after a restore).
    void LoadData();
    AllocationMaster &master() { return *m_master; }

    SpreadWidget *vaSpread1 = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdClear = nullptr;
    QPushButton *cmdExchange = nullptr;
    QPushButton *cmdColInsert = nullptr;
    QPushButton *cmdColDelete = nullptr;
    QPushButton *cmdColClear = nullptr;

    // Opens the exchange dialog; tests may replace it.
    std::function<void(SI_T01_HAI &)> openExchange;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void exchange();

    std::unique_ptr<AllocationMaster> m_master;
};

// "データ授受": the master file copied to another folder (ファイル複写) or restored from it (ファイル復元).
class SI_T01_HAI_DATA : public QDialog {
    Q_OBJECT
public:
    SI_T01_HAI_DATA(SI_T01_HAI &master, QWidget *parent = nullptr);

    std::array<QRadioButton *, 2> Option1{};
    QLineEdit *ImText1_0 = nullptr;
    QPushButton *cmdBrowse = nullptr;
    QPushButton *cmdExplorer = nullptr; // the folder and drive viewer
    QLabel *SSPanel1_0 = nullptr;
    std::array<QPushButton *, 2> CSCmdBtn1{};
    QLineEdit *Text1 = nullptr;

private:
    void optionChanged();
    void start();

    SI_T01_HAI &m_master;
};

} // namespace doza
