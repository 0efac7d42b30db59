#pragma once
// The work-file list "ファイル選択": the first screen inside the main window. Double-clicking a slot opens its
// work file and hands over to the main menu; the toolbar and menus run the list's commands.
#include <QString>
#include <QVariantList>
#include <QVector>
#include <QWidget>

#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "grid/ui/FrmFind.h"
#include "shell/WorkFileCatalogue.h"
#include "storage/UpgradeEngine.h"

class QLabel;
class QPushButton;
class QToolBar;
class QMenuBar;
class QAction;

namespace doza {

class SpreadWidget;
class ConvertMessagePanel;

class SI_FILE : public QWidget, public FindCaller, public UpgradeStatus {
    Q_OBJECT
public:
    explicit SI_FILE(QWidget *parent = nullptr);
    ~SI_FILE() override;

    void LOAD_SI_FILE();
    void SAVE_SI_FILE();
    // Double-click handler: opens the work file of the row and closes the list.
    void OpenWorkFile(int col, int row);
    void Disp_SET();
    // The title rebuild command.
    void ZpfReMake_SI_FILE();
    // Runs a tool of the menu bar or toolbar by its identifier; unknown identifiers do nothing.
    void Command(const QString &toolId);
    void SSMenuClick(int index);
    void SSCommand1Click(int index);
    // Checks the general settings at the first activation: 1 or 2 when the prefecture or the appraiser was
    // missing and the user went on to the settings, else 0.
    int SET_Check();
    // Opens the address in the default browser; always 0.
    int fMapUrlDisp(const QString &url);
    // Disables the commands whose screen is not part of the program.
    void UpdateCommandStates();
    // First activation (later activations only refresh the settings display). The main window runs it
    // before its connection question, so that the two questions come one after the other.
    Q_INVOKABLE void Activate();
    // Keeps the list from taking clicks and keys while the start-up questions run: a double-click then would
    // only meet a question box and be lost. Holds nest; the list takes input again when the last one ends.
    void HoldInput(bool hold);
    bool takesInput() const { return m_inputHolds == 0; }

    void SearchValue(FrmFind &dialog) override;
    void DispHighlightBar() override;

    // The message panel while the databases of a work folder are converted.
    void ShowConvertingFile(const QString &fileName) override;
    void HidePanel() override;

    // False when the duplicate-start check refused this start: the program ends.
    bool startAllowed() const { return m_startAllowed; }
    int openingFlag() const { return m_opening; }
    int activeRow() const { return m_grid.ActiveRow(); }
    GridModel &grid() { return m_grid; }

    SpreadWidget *vaSpread1 = nullptr;
    QLabel *LabelKen = nullptr;
    QLabel *LabelName = nullptr;
    QLabel *LabelBun = nullptr;
    QLabel *SSPanelMsg = nullptr;
    ConvertMessagePanel *SSMsg = nullptr; // conversions and the clean-up of the work folders
    QLabel *SSPanel1Heading = nullptr;
    QLabel *LabelfileName = nullptr;
    QLabel *StatusBar1 = nullptr;
    QWidget *SSConnect = nullptr; // shown while the version server is asked
    QVector<QPushButton *> SSMenu;
    QVector<QPushButton *> SSCommand1;
    QToolBar *SSActiveToolBars1 = nullptr;
    QAction *zirCheck = nullptr; // "固定資産を行う"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildMenus(QMenuBar *bar);
    // Opens another screen by name through its Disp; false when it is not part of the program.
    bool openForm(const QString &name, const QVariantList &arguments);
    void runFormCommand(int command, int row); // into the table of form commands
    void setActiveRow(int row);
    void showMessagePanel();

    GridModel m_grid;
    ClaSpread m_spread;
    int m_opening = 0;
    bool m_firstActivation = true;
    bool m_startAllowed = true;
    bool m_closing = false;
    int m_inputHolds = 0;
};

// Registers the list under "SI_FILE" in the form registry (also done when this unit is linked in).
void RegisterWorkFileListForm();

} // namespace doza
