#pragma once
// The extraction-condition screen "抽出条件設定" as far as the case selection dialog needs it: the condition
// grid of the kind it is shown for and the three list commands. Its pick lists and the saving of conditions
// are not part of it.
#include <QDialog>
#include <array>

#include "grid/GridModel.h"

class QPushButton;

namespace doza {

class SpreadWidget;

class KAN_JireiSearch : public QDialog {
    Q_OBJECT
public:
    explicit KAN_JireiSearch(QWidget *parent = nullptr);

    // Prepares the screen for the kind ("取引宅地", "賃貸") and the case database, shows it modally when `show`
    // is true and returns true unless the user closed it without a list command.
    bool Disp(QWidget *maeForm, const QString &kubun, const QString &fileName, bool show);
    // Which list command closed it: 0 "全呼出", 1 "抽出開始", 2 "採用呼出".
    int SeachMode() const { return m_mode; }
    // The index of the condition grid of the kind last shown: 0 取引宅地, 4 賃貸.
    int SpdIndex() const { return m_index; }
    bool Cancelled() const { return m_cancelled; }
    // The condition grid of one index (0 or 4; any other index gives the 取引宅地 grid).
    GridModel &vaSpread2(int index);
    QString fileName() const { return m_fileName; }

    // The commands by caption.
    QPushButton *CmdAll = nullptr;     // "全呼出"
    QPushButton *CmdExtract = nullptr; // "抽出開始"
    QPushButton *CmdAdopted = nullptr; // "採用呼出"
    QPushButton *CmdClose = nullptr;   // "閉じる"
    SpreadWidget *spread(int index) const { return index == 4 ? m_views[1] : m_views[0]; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void listCommand(int mode);

    std::array<GridModel, 2> m_grids; // 0: 取引(宅地), 1: 賃貸
    std::array<SpreadWidget *, 2> m_views{};
    std::array<bool, 2> m_laidOut{};
    int m_index = 0;
    int m_mode = 1;
    bool m_cancelled = true;
    QString m_fileName;
};

} // namespace doza
