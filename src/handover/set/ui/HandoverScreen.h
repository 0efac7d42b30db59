#pragma once
// "標準宅地調書・メモ価格データ授受": what the 2027 hand-over screen and its older twin share. The screen binds
// its controls to a HandoverContext; the runs, lists and settings are HandoverRuns'.
#include <QDialog>
#include <QString>
#include <array>

#include "grid/GridModel.h"
#include "handover/set/HandoverContext.h"
#include "handover/set/HandoverRuns.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace doza {

class SpreadWidget;

class HandoverScreen : public QDialog {
    Q_OBJECT
public:
    ~HandoverScreen() override;

    // The opener (a form or its name); shows the screen modally and returns when it closes.
    Q_INVOKABLE void Disp(QObject *caller);
    Q_INVOKABLE void Disp(const QString &caller);
    Q_INVOKABLE void Disp();
    // The steps of Disp before the screen is shown.
    void Prepare();

    // The context with the controls' values taken over.
    HandoverContext &context();
    const HandoverScreenHooks &hooks() const { return m_hooks; }

    void ssCmdMenu_Click(int index);
    void CSCmdBtn1_Click(int index);
    void Check1_Click(int index);
    void Opt_Click(int index);
    void RunTool(const QString &id);
    // 参照: the destination (0) or source (1) folder input.
    void ChooseFolder(int which);
    // A mouse release over a list: with Shift held in the tick column the rows from the one left to the one
    // entered are ticked. True when it did.
    bool ListMouseUp(int list, bool shift);
    bool restorePanelShown() const;
    QAction *tool(const QString &id) const;

    GridModel createGrid;  // Spd
    GridModel restoreGrid; // vaSpread1
    std::array<QPushButton *, 2> ssCmdMenu{};
    std::array<QCheckBox *, 5> Check1{};
    QLineEdit *ImNumber1_0 = nullptr;
    QLineEdit *ImText1_0 = nullptr;
    std::array<QWidget *, 2> SSPanel1{};
    std::array<QRadioButton *, 2> Opt2{}; // 2027 screen only
    std::array<QRadioButton *, 2> Opt{};
    std::array<QLineEdit *, 2> FD_Path{};
    SpreadWidget *Spd = nullptr;
    SpreadWidget *vaSpread1 = nullptr;
    std::array<QPushButton *, 14> CSCmdBtn1{};
    QLabel *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;
    QString callerName;

protected:
    HandoverScreen(bool oldScreen, const QString &formName, QWidget *parent);
    void done(int result) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    QWidget *buildKinds();
    QWidget *buildCreatePanel();
    QWidget *buildRestorePanel();
    QPushButton *button(int index, const char *caption, QWidget *parent);
    void syncBack();
    void transfer();
    void importFromPnote();
    void finish();

    bool m_old;
    QString m_formName;
    HandoverContext m_ctx;
    HandoverScreenHooks m_hooks;
    std::vector<QAction *> m_tools;
    std::array<int, 2> m_rowLeft{};
    std::array<int, 2> m_rowEntered{};
    bool m_finished = false;
};

} // namespace doza
