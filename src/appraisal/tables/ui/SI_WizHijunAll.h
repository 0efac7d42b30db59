#pragma once
// "比準表・要因項目一括データ授受": the bulk import wizard of comparison tables and factor-item sets, five
// pages over the headless BulkImport. Modal; opened from the main menu for the bulk import (mode -1) or by a
// screen for one data kind (0 to 4).
#include <QDialog>

#include "appraisal/tables/BulkImport.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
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

class SI_WizHijunAll : public QDialog {
    Q_OBJECT
public:
    explicit SI_WizHijunAll(QWidget *parent = nullptr);

    // (calling form, mode): a true mode (the menu's) or any value outside 0 to 4 is the bulk import.
    Q_INVOKABLE void Disp(const QVariantList &args);
    // The steps of Disp before the form shows.
    void Prepare(int wizMode);

    BulkImport &bulk() { return m_run; }
    int page() const { return m_page; }
    void GoToStep(int page);
    // Shows the drop list for ImText1(owner) (0, 2 or 3).
    void showDropList(int owner);
    void chooseDropEntry(int row);

    QLabel *lblTitle = nullptr;
    QStackedWidget *pages = nullptr;
    QWidget *PanWiz[kBulkPages] = {};
    QLabel *Lbl[kBulkPages] = {};
    QRadioButton *SSOption1[9] = {};
    QComboBox *Combo1_1 = nullptr;
    QLabel *Combo1Label = nullptr;
    QGroupBox *FrameRoDezava = nullptr;
    QGroupBox *FrameVovov = nullptr;
    QLineEdit *ImRoDezavaTxtPath = nullptr;
    QLineEdit *ImVovovTxtPath = nullptr;
    QLineEdit *ImPelmarTxtPath = nullptr;
    QPushButton *CsCmdRefer_RoDezava = nullptr;
    QPushButton *CsCmdRefer_Vovov = nullptr;
    QCheckBox *Check1[kBulkKinds] = {};
    QPushButton *Command2[7] = {};
    QLabel *lblFullPath = nullptr;
    QLineEdit *ImText1[4] = {};
    QWidget *ListArea = nullptr;
    SpreadWidget *vaSpread1 = nullptr;
    QPushButton *CSCmdBtn1[4] = {};
    QPushButton *CmdOK = nullptr;
    QPushButton *cmdBreak = nullptr;
    QWidget *SSPanel1 = nullptr;
    QWidget *picList2 = nullptr;
    SpreadWidget *Spd = nullptr;
    QWidget *PanCtl = nullptr;
    QPushButton *CmdBack = nullptr;
    QPushButton *CmdNext = nullptr;
    QPushButton *CmdCancel = nullptr;
    QLineEdit *ImText2_1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;
    QListWidget *List1 = nullptr;
    int listOwner = -1;

protected:
    void done(int result) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPage0();
    void buildPage1();
    void buildPage2();
    void buildPage3();
    void buildPage4();
    void buildControls();
    void setupForMode();
    void optionChosen(int opt);
    void showOption();
    void showInputs();
    void showList();
    void referVovov();
    void referRoDezava();
    void setupUseDistrictGrid();
    void next();
    void back();
    void start();
    void hideList();
    void finish();

    BulkImport m_run;
    int m_page = 0;
    int m_step = 1;
    int m_filling = 0;
    bool m_closed = false;
    FloatingListGuard *m_listGuard = nullptr;
};

// Adds the wizard to the form registry.
void RegisterSI_WizHijunAll();

} // namespace doza
