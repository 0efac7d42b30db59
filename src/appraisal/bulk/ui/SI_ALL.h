#pragma once
// The bulk display "一括表示": one lot at a time on a single scrolled page, the essentials of every evaluation
// screen of it, with the lot list above for moving between lots and ticking the lots to print. A view: it saves
// nothing of its own (loading a lot runs the lot's check chain, which does).
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "appraisal/bulk/BulkDisplay.h"
#include "grid/GridModel.h"
#include "lots/LotNavigation.h"

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSplitter;
class QToolBar;

namespace doza {

class SpreadWidget;

class SI_ALL : public QWidget, public ApproachScreenOwner {
    Q_OBJECT
public:
    static const QString kFormName;

    explicit SI_ALL(QWidget *parent = nullptr);
    ~SI_ALL() override;
    // What the screen's factory hands out: the form built on an earlier open and closed since, started over as a
    // new one, else a new form (kept for the next open).
    static SI_ALL *NewOrKept();

    // The lot (an empty key: the first lot of the lot order); rowCount and activeRow are the lot list of the
    // screen switching here (0 from the main menu).
    Q_INVOKABLE void Disp(const QString &lotNo = QString(), double lotNo1 = 0, double lotNo2 = 0, int rowCount = 0,
                          int activeRow = 0);
    void RunBulkToolCommand(const QString &id);
    void SSCommand1Click(int index);
    void MenuTabClick(int index);
    // The lot list's active row moved to `row`: its key into the title, its lot on the panel.
    void ShowLotOfRow(int row);
    // A click on the lot list: column 1 of a lot row toggles its tick.
    void ToggleLotTick(int col, int row);
    // zpfData_Load of the lot-list row, then the panel's widgets brought up to date; true when a lot was loaded.
    bool LoadLotRow(int row);

    BulkDisplay &panel() { return *m_panel; }
    BulkDisplayView &view() { return *m_panel; }
    const BulkDisplayView &view() const { return *m_panel; }
    // The lot list, whole (what the open left is done first).
    GridModel &lotList();
    // Rows of the lot list are still to be listed from the event loop.
    bool listingLots() const { return m_listing.Pending(); }
    QAction *tool(const QString &id) const;
    bool returnToMenu() const { return m_returnToMenu; }
    // The correction screen reads the lot and the use district from here (and the correction grid the lot's
    // load prepared).
    ApproachScreen &approachScreen() override {
        m_panel->LoadPendingCorrection();
        return m_panel->screen();
    }

    int BulkPrintMode = 0;

    // Controls.
    std::array<QPushButton *, 8> MenuTab{};
    std::map<int, QPushButton *> SSCommand1; // 0 to 6 the lot list's buttons, 7 "地域格差補正"
    QLineEdit *ImText1_0 = nullptr;
    std::array<QLineEdit *, 2> ImNumber1{};
    QLabel *Label5_1 = nullptr;
    QToolBar *SSActiveToolBars1 = nullptr;
    QSplitter *SSSplitter1 = nullptr;
    QWidget *SSPanel1_0 = nullptr; // the upper panel with the lot list
    SpreadWidget *ssHyotaku = nullptr;
    QProgressBar *CSMeter1 = nullptr;
    QScrollArea *SSScroll1 = nullptr;
    QWidget *SSPanel1_1 = nullptr; // the display panel
    std::array<SpreadWidget *, BulkDisplay::kGrids> vaSpread2{};
    std::map<QString, QLineEdit *> fieldBoxes; // "ImTxt02(0)", "ImNum05(2)", ...
    QPlainTextEdit *ImTxt07_0 = nullptr;
    std::array<QRadioButton *, 3> SSOpt1_06{};
    std::array<QRadioButton *, 3> SSOpt1_07{};
    QLabel *Label3_37 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Disp's reading part: the lot list and the first lot.
    void openLots(const QString &lotNo, double lotNo1, double lotNo2, int rowCount, int activeRow);
    // What the open left to the event loop, done now: the first lot's correction records, then the rows of the
    // lot list still to be listed.
    void finishOpening();
    // LoadLotRow of a row already listed.
    bool loadRow(int row);
    // A kept form back to the state of a new one before its next Disp.
    void startOver();
    void buildControls();
    QWidget *buildPanel();
    void applySettings();
    void syncPanel();
    void takeRowKeyIntoTitle(int row);
    void moveListCursor(int row);
    void standardHeight();
    void enlargedHeight();
    void fitPanels();
    void openCorrection();
    void print();

    GridModel m_lotList;
    TreeLotListing m_listing;
    int m_opens = 0; // tells a listing step of an earlier open from this one's
    std::unique_ptr<BulkDisplay> m_panel;
    std::map<QString, QAction *> m_tools;
    bool m_returnToMenu = true;
    bool m_closing = false;
    int m_ownMove = 0;
};

// Replaces what the print command runs (the bulk print of the shown or ticked lots), for tests.
using BulkPrintCommand = std::function<void(SI_ALL &)>;
BulkPrintCommand SetBulkPrintCommand(BulkPrintCommand run);

void RegisterSI_ALL();

} // namespace doza
