#pragma once
// "月率変動率マスタ": the areas (one rate master each), the period table of the chosen area and, opened for a
// case, its transaction and price dates with the average monthly rate and the time-correction rate that the
// caller takes over. Mode 0 maintains the masters; any other mode lays the screen out for a case.
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "cases/rates/FluctuationMaster.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"

class QAction;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QToolBar;
class QMenuBar;

namespace doza {

class SpreadWidget;
class KAN_HENDO_DLG;

class KAN_HENDO : public QDialog {
    Q_OBJECT
public:
    explicit KAN_HENDO(QWidget *parent = nullptr);
    ~KAN_HENDO() override;

    Q_INVOKABLE bool Disp(int nMode, const QString &szJisCode, const QString &szName);
    // The same preparation without showing; true when ErrMsg is empty.
    bool DispHidden(int nMode, const QString &szJisCode, const QString &szName);

    double JitenRitu() const;
    double HendoRitu() const;
    QString ChiikiName() const;
    QString ErrMsg() const { return m_errMsg; }
    int GetCheckCount() const;
    QString GetKey(int row) const;
    QString GetSikuNameByRow(int row) const;
    bool result() const { return m_result; }

    // Commands by their tool identifier ("ID_保存", "ID_戻る" …).
    void RunTool(const QString &id);
    QAction *tool(const QString &id) const;

    // The area list and its procedures (rows from 1).
    void FillAreaList();
    QString RateFileName(int row) const;
    QString AreaCode(int row) const;
    bool IsAreaRow(int row) const;
    int FindAreaRow(const QString &jisCode, const QString &areaName) const;
    bool LoadRateMaster(int row);
    bool SaveRateMaster(int row);
    bool CheckPeriods();
    void ChainPeriodDates(int row);
    void CalcPeriodRow(int row);
    void CalcRateTotals();
    // Rows of the rate grid that hold data.
    int DataRows() const;
    // Row buttons: 0 insert, 1 delete.
    void RunRowCommand(int index);
    // Moves the rate grid's active cell as Enter does from (col, row).
    void MoveByEnter(int col, int row);

    GridModel areaGrid;   // vaSpread1
    GridModel rateGrid;   // vaSpread2
    SpreadWidget *vaSpread1 = nullptr;
    SpreadWidget *vaSpread2 = nullptr;
    std::array<QPushButton *, 2> Command1{}; // 全On, 全Oｆｆ
    std::array<QPushButton *, 2> cmdRow{};   // 行挿入, 行削除
    QPushButton *CSCmdBtn1 = nullptr;        // 事例カードへ代入
    std::array<QDoubleSpinBox *, 10> ImNumber1{};
    std::array<QLabel *, 2> lblKankbn{};
    QLabel *Label1_4 = nullptr;
    QLabel *lblErrMsg = nullptr;
    QWidget *sspJirei = nullptr;
    QWidget *sspBody = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void buildTools();
    void setupGrids();
    void prepare(int nMode, const QString &szJisCode, const QString &szName);
    void layoutForMode();
    void selectCallerArea();
public:
    void UpdateCommandState();

private:
    void setErrorPanel(const QString &text);
    RateCaseDates caseDates() const;

    // The period table as the arithmetic sees it, and back into the grid.
    RatePeriod rowOf(int row) const;
    std::vector<RatePeriod> tableRows() const;
    void putStored(int row, const RatePeriod &period);
    void putComputed(int row, const RatePeriod &period);
    void showTotals(const RateTotals &totals);

    void onAreaLeave(int col, int row, int newCol, int newRow, bool *cancel);
    void onRateChange(int col, int row);
    void setAreaActive(int row);
    bool saveCurrent();

    // Commands.
    void cmdNewArea();
    void cmdCopyArea();
    void cmdRenameArea();
    void cmdDelete();
    void cmdExport();
    void cmdImport();
    void cmdReturn(bool save);
    void cmdAssign();
    int appendAreaRow(const KAN_HENDO_DLG &dialog);
    void FillPeriodRows(const QString &startDate, const QString &endDate, int interval);

    ClaSpread m_spd;
    std::map<QString, std::vector<QAction *>> m_tools;
    void enableTool(const QString &id, bool on);
    QToolBar *ToolBar1 = nullptr;
    QMenuBar *m_menu = nullptr;
    int m_mode = 0;
    QString m_jisCode;
    QString m_name;
    bool m_result = false;
    QString m_errMsg;
    RateTotals m_totals;
    bool m_firstActivationDone = false;
    bool m_busy = false;   // programme moves of the area list's active row
    int m_activeArea = 0;
    // A master that could not be read is not written over until the user edits the table.
    bool m_unreadFile = false;
    bool m_edited = false;
};

void RegisterKAN_HENDO();

} // namespace doza
