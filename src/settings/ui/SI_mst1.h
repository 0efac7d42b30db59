#pragma once
// "固評マスタ": the choice masters in a list on the left, the items of the one shown in a grid on the right.
// What the grid shows is saved when another master is chosen and when the window closes.
#include <QDialog>
#include <QMap>
#include <memory>

#include "platform/text/KanaReadings.h"

class QAction;
class QToolBar;

namespace doza {

class SpreadWidget;

class SI_mst1 : public QDialog {
    Q_OBJECT
public:
    explicit SI_mst1(QWidget *parent = nullptr);

    // Opens the editor modally on master n (master 1 when n is out of range).
    Q_INVOKABLE void Disp(int n);
    // Shows master n without showing the window (what Disp does before it shows it).
    void Open(int n);
    // Saves the master shown and shows master n.
    void SwitchMaster(int n);
    // A toolbar or menu command by its tool ID; unknown IDs do nothing.
    void ToolClick(const QString &id);

    int CurrentMaster() const { return m_master; }
    SpreadWidget *vaSpread1() const { return m_list; }
    SpreadWidget *vaSpread2() const { return m_items; }
    QAction *Tool(const QString &id) const { return m_tools.value(id); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void setupGrid();
    int widestGridWidth();
    void loadEditor();
    void saveGrid();
    void showMaster44Tools();
    void itemChanged(int col, int row);
    void insertOrDeleteRow(bool insert);
    void fetchKana();
    void copyUseClasses();
    void addDistrictClasses();
    void backup();
    void restore();

    SpreadWidget *m_list;
    SpreadWidget *m_items;
    QToolBar *m_toolBar;
    QMap<QString, QAction *> m_tools;
    int m_master = 1;
    bool m_loading = false;
    // The reading dictionary of the item cells' readings, loaded at the first and kept while the screen is open.
    std::unique_ptr<ReadingDictionary> m_readings;
    bool m_readingsRefused = false;
};

} // namespace doza
