#pragma once
// "閲覧情報取込ウィザード": carries the viewing information of transaction cases over from another work file of the
// data folder into the cases of the open work file with the same case number.
#include <array>

#include "backup/wizards/ui/WizardFrame.h"
#include "publicfmt/ViewingImport.h"

class QComboBox;
class QRadioButton;

namespace doza {

class GridModel;
class SpreadWidget;

class SI_WizEturan : public WizardFrame {
    Q_OBJECT
public:
    explicit SI_WizEturan(QWidget *parent = nullptr);
    ~SI_WizEturan() override;

    // The case kind ("取引宅地"; any other kind lists nothing); modal.
    Q_INVOKABLE void Disp(const QString &kindText);
    // What Disp does before it shows the wizard.
    void Open(const QString &kindText);

    void SSOption1_Click();
    void Combo1_Click();
    // 全表示 (and entering step 2 with an empty list).
    void cmdLoadList_Click();
    // 0 全印 ON, 1 全印 OFF, 2 採用 ON, 3 選択の反転.
    void CSCmdBtn1_Click(int index);
    // A click on the 印 cell: with Shift alone, the unticked rows from the anchor down to the row are ticked;
    // otherwise the row's tick is inverted and the row becomes the anchor.
    void ListClick(int col, int row, Qt::KeyboardModifiers modifiers);

    GridModel &list() const;
    long chosenFile() const;
    QString sourceDb() const { return m_sourceFolder.isEmpty() ? QString() : m_sourceFolder + m_sourceFile; }
    QString targetDb() const { return m_targetFolder.isEmpty() ? QString() : m_targetFolder + m_targetFile; }
    const ViewingRunResult &lastRun() const { return m_lastRun; }

    QRadioButton *SSOption1_6;
    QComboBox *Combo1_1;
    QLabel *lblTitle;
    QLabel *lblFullPath;
    SpreadWidget *vaSpread1;
    std::array<QPushButton *, 4> CSCmdBtn1{};
    QPushButton *cmdLoadList;
    QPushButton *cmdFolder;

protected:
    bool CheckWizardStep(int step) override;
    void enteringStep(int step) override;
    bool leavingStep(int step) override;
    void REST_START() override;
    void closing() override;

private:
    void setPaths();
    void layoutList();
    void loadFileList();
    void clearList();
    void fillList(const std::vector<ViewingRow> &rows);
    std::vector<ViewingRow> rowsOfList() const;

    QString m_kindText;
    int m_process = -1;
    QString m_sourceFolder, m_sourceFile, m_targetFolder, m_targetFile;
    int m_anchor = 0;
    ViewingRunResult m_lastRun;
};

void RegisterSI_WizEturan();

} // namespace doza
