#pragma once
// "比準表・要因項目データ授受": the five-page wizard that copies comparison tables or factor-item sets of one
// kind between the basic master folder and work files. A view over TableExchange, which does the work.
#include <QDialog>
#include <array>
#include <memory>

#include "appraisal/tables/TableExchange.h"
#include "grid/GridModel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace doza {

class FloatingListGuard;
class SpreadWidget;

class SI_WizHijun : public QDialog {
    Q_OBJECT
public:
    explicit SI_WizHijun(QWidget *parent = nullptr);
    ~SI_WizHijun() override;

    // (calling editor, kind 0 to 4): sets the wizard up and shows it modally on STEP 2.
    Q_INVOKABLE void Disp(const QVariantList &args);
    // The steps of Disp before the form shows: kind 0 copies through `editor` (one of its own when null).
    void Prepare(int kind, HijunTable *editor);
    void GoToStep(int page);
    int currentStep() const;
    TableExchange &exchange() { return *m_exchange; }

    QLabel *lblTitle = nullptr;
    QLabel *lblFullPath = nullptr;
    std::array<QCheckBox *, 5> Check1{};
    std::array<QPushButton *, 7> Command2{};
    std::array<QRadioButton *, 3> SSOption1{};
    QLabel *lblSource = nullptr; // "読み込み元："
    QComboBox *Combo1_1 = nullptr;
    std::array<QLineEdit *, 4> ImText1{}; // 2 用途区分, 3 比準表名
    std::array<QPushButton *, 8> CSCmdBtn1{};
    GridModel grid1; // vaSpread1
    GridModel grid2; // vaSpread2
    SpreadWidget *vaSpread1 = nullptr;
    SpreadWidget *vaSpread2 = nullptr;
    QListWidget *List1 = nullptr;
    QLineEdit *ImText2_1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;
    QPushButton *CmdBack = nullptr;
    QPushButton *CmdNext = nullptr;
    QPushButton *CmdCancel = nullptr;
    QPushButton *CmdOK = nullptr;
    QPushButton *cmdBreak = nullptr;

protected:
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void optionClicked(int index);
    void workFileChosen(int index);
    void start();
    void showUnits();
    void showNameMap();
    void openDropList(int input);
    void fillDropList();
    void dropListChosen(int row);
    void setRunning(bool running);

    std::unique_ptr<TableExchange> m_exchange;
    QStackedWidget *m_pages = nullptr;
    int m_dropOwner = -1; // 2 用途区分, 3 比準表名
    FloatingListGuard *m_listGuard = nullptr;
    int m_filling = 0;
    bool m_closed = false;
};

void RegisterSI_WizHijun();

} // namespace doza
