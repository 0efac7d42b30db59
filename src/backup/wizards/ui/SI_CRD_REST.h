#pragma once
// "別のファイルの読込ウィザード": reads ticked official (公示地) or benchmark (基準地) point cards from another work
// file, of this installation or of another one whose root the user names, into the open work file through the
// point card.
#include <array>

#include "backup/wizards/ui/WizardFrame.h"

class QComboBox;

namespace doza {

class GridModel;
class RowRangeTick;
class SpreadWidget;

class SI_CRD_REST : public WizardFrame {
    Q_OBJECT
public:
    explicit SI_CRD_REST(QWidget *parent = nullptr);
    ~SI_CRD_REST() override;

    // Batch mode on, the list of the caller's kind, the root of this installation, step 1; modal.
    Q_INVOKABLE void Disp();
    // What Disp does before it shows the wizard.
    void Open();

    // The work-file box from the catalogue below txtPath.
    void KAN_LOAD_FILE();
    // Lists the points of the chosen work file.
    void DISP_DATA();
    // The source root changed: the box again, the list emptied.
    void txtPath_Change();
    // A work file chosen in the box.
    void Combo1_Click();
    // 0 全印 On, 1 全印 Oｆｆ, 2 事例表示, 3 再表示.
    void CSCmdBtn1_Click(int index);
    // A mouse release on the list with Shift held ticks the rows from the row left down to the row entered.
    void ListShiftRelease();

    GridModel &list() const;
    bool listLoaded() const { return m_loaded; }
    QString sourcePath() const;

    QLineEdit *txtPath;
    QComboBox *Combo1_1;
    QLabel *Label1_0; // the listed database
    std::array<SpreadWidget *, 7> vaSpread1{}; // only the point kinds' list (6) is made here
    std::array<QPushButton *, 6> CSCmdBtn1{};

protected:
    bool CheckWizardStep(int step) override;
    void enteringStep(int step) override;
    void REST_START() override;
    void closing() override;

private:
    void LOAD_K01(const QString &path);
    void SPREAD_INIT();
    void clearList();
    long chosenFile() const;
    int tickedRows() const;

    QString m_kind;   // "公示地" / "基準地"
    QString m_lastRoot;
    bool m_loaded = false;
    RowRangeTick *m_range = nullptr;
};

void RegisterSI_CRD_REST();

} // namespace doza
