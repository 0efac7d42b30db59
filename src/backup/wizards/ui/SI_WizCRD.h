#pragma once
// "事例データ授受ウィザード": copies ticked cases of one kind, card by card, from the card store, another work
// file of this or the previous edition, or the other appraisal systems' data into the open work file (or the
// open work file's cases into the card store), the site drawings carried along when wanted.
#include <QTemporaryDir>
#include <array>
#include <memory>

#include "backup/wizards/CaseHandOver.h"
#include "backup/wizards/ui/WizardFrame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;

namespace doza {

class GridModel;
class RowRangeTick;
class SpreadWidget;

class SI_WizCRD : public WizardFrame {
    Q_OBJECT
public:
    explicit SI_WizCRD(QWidget *parent = nullptr);
    ~SI_WizCRD() override;

    // The kind ("取引宅地", "直接法", "間接法", "賃貸", "造成") and the caller's process (2, 3; else 6); modal.
    Q_INVOKABLE void Disp(const QString &kindText, int process);
    // What Disp does before it shows the wizard.
    void Open(const QString &kindText, int process);

    void SSOption1_Click(int process);
    // The file list of processes 2 to 7.
    void LoadSourceFileList();
    void WizCRD_SetPaths();
    // 全表示 (and entering step 2 with an empty list).
    void cmdLoadList_Click();
    // 抽出...
    void cmdSelect_Click();
    // 0 全ON, 1 全OFF, 2 採用ON, 3 選択の反転.
    void CSCmdBtn1_Click(int index);
    // 0 the order, 1 the file.
    void Combo1_Click(int index);
    void WizCRD_SortList();
    // A folder field changed (0 previous edition, 1 sibling system, 2 older system; -1 all, at opening): the
    // processes it serves enabled by their folders, the chosen one's file list read again.
    void folderChanged(int which);
    // 参照(&R) of the folder fields: 0 previous edition, 1 sibling system, 2 older system.
    void CsCmdRefer_Click(int which);
    // The drawing row and files of one case.
    void MAP_SAVE(const QString &kanri1, double kanri2);
    // A mouse release on the list with Shift held ticks the unticked shown rows from the row left down to the
    // row entered.
    void ListShiftRelease();
    // The list is single-select, so its tick does not change by itself: a click on the 印 cell of a shown
    // row, or Space on the active row, flips it.
    void ToggleListTick(int row);

    GridModel &list() const;
    int process() const { return m_process; }
    const HandOverPaths &paths() const { return m_paths; }
    long chosenFile() const;

    std::array<QRadioButton *, kHandOverProcesses> SSOption1{};
    std::array<QComboBox *, 2> Combo1{};
    QWidget *picFile;
    QLabel *lblTitle;
    QLabel *lblFullPath;
    QGroupBox *FraVovov, *FraRoDezava, *FraPelMar;
    QLineEdit *ImVovovTxtPath, *ImRoDezavaTxtPath, *ImPelMarTxtPath;
    std::array<QPushButton *, 3> CsCmdRefer{};
    SpreadWidget *vaSpread1;
    QLabel *Label3;
    QLabel *SSPanelJAREA;
    std::array<QPushButton *, 4> CSCmdBtn1{};
    QPushButton *cmdLoadList, *cmdSelect;
    QCheckBox *Check1_0;

protected:
    bool CheckWizardStep(int step) override;
    void enteringStep(int step) override;
    bool leavingStep(int step) override;
    QString completionText() const override;
    void REST_START() override;
    void closing() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    HandOverFolders enteredFolders() const;
    void clearList();
    void hideNumbered();
    bool sourceChosenExists() const;
    // The source databases of another system's Access files, staged into this system's format.
    bool stageSource();
    void saveSettings();

    const HandOverKind *m_kind = nullptr;
    QString m_kindText;
    int m_process = -1;
    HandOverPaths m_paths;
    QStringList m_drawingsLeftBehind; // of the run under way
    std::unique_ptr<QTemporaryDir> m_staging;
    RowRangeTick *m_range = nullptr;
};

void RegisterSI_WizCRD();

} // namespace doza
