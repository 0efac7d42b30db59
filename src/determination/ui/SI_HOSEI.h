#pragma once
// "地域要因一覧補正入力": the lot's area factors beside those of every case the approach screens adopted. The
// form shows the correction grids the open lot keeps (CurrentCorrection()); it holds no copy of them. One
// instance lives while an approach screen is open: shown by Disp, hidden on leaving, unloaded only after the
// approach screen has closed.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "determination/CorrectionCommands.h"
#include "lots/LotKey.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QSplitter;
class QToolBar;

namespace doza {

class ClsIME;
class SpreadWidget;
struct ApproachScreen;
struct CorrectionScreen;

class SI_HOSEI : public QWidget {
    Q_OBJECT
public:
    explicit SI_HOSEI(QWidget *parent = nullptr);
    ~SI_HOSEI() override;

    // fm the calling screen (SI_05 to SI_08 or SI_ALL), page 0 sales cases, 1 indirect method, 2 development
    // case, 3 published points; isParent for a lot without parent key.
    Q_INVOKABLE void Disp(QObject *fm, int page, bool isParent);
    // What runs each time the form becomes active.
    void Activate();
    // "ID_戻る" and the close box: totals, hand-back, options; the caller is enabled and the form hidden.
    void Leave();
    void ToolCommand(const QString &id);
    void JumpToPage(int page);

    QAction *tool(const QString &id) const;
    CorrectionScreen &hosei() const;
    const CorrectionSession &session() const { return m_session; }
    const LotKey &screenLotKey() const { return m_lotKey; }
    QObject *caller() const { return m_caller; }

    // Commands of the reloads and the search (SI_HOSEI_Commands.cpp).
    void Hosei_ReloadHyotaku();
    void Hosei_ReloadJirei(int slot);
    void Hosei_NearestSearch();
    void Hosei_ChangeHijunName();
    void DISP_OYAKO();
    void DISP_HJN();

    // Controls.
    SpreadWidget *vaSpread2 = nullptr;
    std::array<SpreadWidget *, 4> vaSpread1{};
    std::array<QWidget *, 4> panList{};
    QCheckBox *Check1 = nullptr;               // Check1(0), the auto-copy option
    std::array<QPushButton *, 2> SSCommand1{}; // bulk comparison / parent/child copy
    QPushButton *Command1_2 = nullptr;         // Command1(2) "比準表名"
    std::map<int, QLabel *> Label1;
    std::array<QLabel *, 2> Label2{};  // 0 the comparison-table name, 1 the use district
    std::map<int, QLabel *> ImNumber1; // the lot's values as the records hold them
    QLabel *ImText1_0 = nullptr;
    QLabel *sspMode = nullptr;
    QLabel *sspYouin = nullptr;
    QSplitter *SSSplitter1 = nullptr;
    QScrollArea *SSScroll1 = nullptr;
    QToolBar *SSActiveToolBars1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void buildTools();
    void connectGrids();
    void loadOptions();
    void saveToggles();
    ApproachScreen *callerScreen() const;
    QString callerName() const;
    bool childUnderGroupEvaluation() const;
    void takeCallerKey();
    void showCaptions();
    void applyColumnRules();
    void applyCallerLayout();
    void autoCopyClicked();
    void showControls();
    void mdiChildActivated(QWidget *child);

    // Grid events (SI_HOSEI_Commands.cpp).
    void factorChanged(int col, int row);
    void factorButton(int col, int row);
    void factorCellEntered(int col, int row);
    void listChanged(int list, int col, int row);
    void listButton(int list, int col, int row);
    void reloadCase(int slot);

    QPointer<QObject> m_caller;
    QPointer<QObject> m_owner; // the approach screen whose closing unloads this form
    QMetaObject::Connection m_ownerGone;
    int m_page = 0;
    CorrectionSession m_session;
    LotKey m_lotKey;
    bool m_firstActivation = true;
    bool m_inDisp = false;               // Disp runs the activation itself once it has filled the form
    QPointer<QWidget> m_lastActiveChild; // the MDI child active before, to tell a switch from a return
    QMetaObject::Connection m_mdiWatch;
    bool m_busy = false;
    bool m_hijunHidden = false;
    std::map<QString, QAction *> m_tools;
    std::map<QString, QMenu *> m_menus;
    std::unique_ptr<ClsIME> m_ime;
};

void RegisterSI_HOSEI();

// The comparison-table name dialog (SI_YOUTOHJN) as the correction screen asks it: true and the name when
// confirmed. Tests put their answer in its place; an empty chooser brings the dialog back.
using TableNameChooser = std::function<bool(const QString &current, QString &chosen)>;
TableNameChooser SetTableNameChooser(TableNameChooser chooser);

} // namespace doza
