#pragma once
// "事例コードメンテナンス": the case code masters of the case-master folder in a list on the left, the entries
// of the one shown in a grid on the right, and for the per-prefecture masters the prefecture above the grid.
// What the grid shows is saved when another master or prefecture is chosen and when the window closes.
#include <QDialog>
#include <QMap>

#include "settings/CaseCodeMasters.h"

class QAction;
class QLineEdit;
class QToolBar;

namespace doza {

class SpreadWidget;

class KAN_MST1 : public QDialog {
    Q_OBJECT
public:
    explicit KAN_MST1(QWidget *parent = nullptr);

    // Opens the screen modally: line 4 on the appraisers, any other line on the eras.
    Q_INVOKABLE void Disp(int line);
    // What Disp does before it shows the window.
    void Open(int line);
    // Saves the master shown and shows master n (1 to 5 and 9).
    void SwitchMaster(int n);
    // A toolbar command by its tool ID; unknown IDs do nothing.
    void ToolClick(const QString &id);
    // Enter in the prefecture code: a changed code gets its name and the per-prefecture master is loaded
    // again for it.
    void PrefEntered();
    // Writes the grid into the file of the master and prefecture it shows.
    void kan_mst1_put();

    int CurrentMaster() const { return m_shown.no; }
    int PrefCode() const;
    SpreadWidget *vaSpread1() const { return m_list; }
    SpreadWidget *vaSpread2() const { return m_grid; }
    QLineEdit *ImNumber1(int i) const { return i == 0 ? m_prefCode : nullptr; }
    QLineEdit *ImText1(int i) const { return i == 0 ? m_prefName : nullptr; }
    QWidget *PrefPanel() const { return m_prefPanel; }
    QAction *Tool(const QString &id) const { return m_tools.value(id); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load(int n);

    SpreadWidget *m_list;
    SpreadWidget *m_grid;
    QToolBar *m_toolBar;
    QMap<QString, QAction *> m_tools;
    QWidget *m_prefPanel;
    QLineEdit *m_prefCode;
    QLineEdit *m_prefName;
    // The master and prefecture whose file the grid holds (no 0: nothing loaded yet, nothing to save).
    CaseMasterGrid m_shown;
    bool m_loading = false;
    bool m_closed = false;
};

} // namespace doza
