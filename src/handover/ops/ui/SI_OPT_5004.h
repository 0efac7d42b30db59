#pragma once
// The OPS import wizard: the other system's Data folder, the prefecture and municipality, the lots of that
// municipality ticked in a grid, and a confirmation page; 開始 writes the ticked lots into the register of the
// open work file. Modal; the menu unloads it when Disp returns.
#include <QDialog>
#include <QString>
#include <array>
#include <vector>

#include "exchange/MasterRecords.h"
#include "grid/GridModel.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace doza {

class SpreadWidget;

class SI_OPT_5004 : public QDialog {
    Q_OBJECT
public:
    static const QString kFormName;
    explicit SI_OPT_5004(QWidget *parent = nullptr);
    ~SI_OPT_5004() override;

    // Remembers the work folder, sets the wizard up and shows it modally until it is hidden.
    Q_INVOKABLE void Disp(const QString &workFolder);
    // What Disp does before it shows the window.
    void InitWizard();

    void ShowWizardPage(int page);
    // The first visible page, -1 when none.
    int currentPage() const;
    void CsCmdRefer_Click();
    void CmdNext_Click();
    void CmdBack_Click();
    void CmdCheck_Click(int index);
    void CmdOK_Click();

    void LoadPrefectureList();
    void SetupLotGrid();
    void RestoreOpsSettings();
    void SaveOpsSettings();
    void LoadOpsCityList();
    void ListOpsLots();
    void ImportOpsLots();
    int PrefectureCodeByName(const QString &name) const;
    int GridColumnByHeader(const QString &header) const;
    void SetProgressRange(int minimum, int maximum, int value);
    void StepProgress();

    GridModel &grid() { return m_grid; }

    QFrame *SSTitlePanel = nullptr;
    std::array<QLabel *, 2> Label3{};
    std::array<QFrame *, 4> PanWiz{};
    std::array<QLabel *, 4> PanLvwTitle{};
    std::array<QLabel *, 3> Label1{};
    QLineEdit *ImTxtMotoPath = nullptr;
    QPushButton *CsCmdRefer0 = nullptr;
    QComboBox *CboKen = nullptr;
    QComboBox *CboShi = nullptr;
    std::array<QPushButton *, 3> CmdCheck{};
    QLabel *PanMsg = nullptr;
    SpreadWidget *Spd = nullptr;
    QLabel *PanSetteiEndMsg = nullptr;
    QLabel *SSPanel3 = nullptr;
    QFrame *PanCtl = nullptr;
    QProgressBar *PBar = nullptr;
    QPushButton *CmdCancel = nullptr;
    QPushButton *CmdBack = nullptr;
    QPushButton *CmdNext = nullptr;
    QPushButton *CmdOK = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void withReadingMessage(void (SI_OPT_5004::*read)());
    QString iniFile() const;

    QString m_workFolder;
    std::vector<ClsTKen> m_prefectures;
    GridModel m_grid;
    bool m_unloaded = false;
};

void RegisterSI_OPT_5004();

} // namespace doza
