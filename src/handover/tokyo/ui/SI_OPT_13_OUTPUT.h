#pragma once
// "東京都仕様-共通フォーマット": every distributed point of the work file in one row of the Tokyo common
// format's 790 columns, filled from the work file's records and checked against the coded lists; the ticked
// rows are written as the return file to the Bureau. Modeless; closing it shows the main menu again.
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QToolBar;

namespace doza {

class SpreadWidget;
struct TokyoOutputFill;

class SI_OPT_13_OUTPUT : public QWidget {
    Q_OBJECT
public:
    static const QString kFormName;
    explicit SI_OPT_13_OUTPUT(QWidget *parent = nullptr);
    ~SI_OPT_13_OUTPUT() override;

    // Prepares the title fields and the scratch database, shows the screen and fills the grid.
    Q_INVOKABLE void Disp();
    void InitOutputScreen();
    void LoadOutputGrid();
    void LayoutGridRows();
    // 2 "TXT出力開始", 3 "ジャンプ", 4 "ﾏｯﾁﾝｸﾞ ﾁｪｯｸ", 5 "印刷開始".
    void Command1_Click(int index);
    void ToolbarCommand(const QString &id);
    // A double click on a row of the check list goes to the cell it names.
    void CheckListDblClick(int col, int row);
    QAction *tool(const QString &id) const;
    bool CheckListOpen() const;

    GridModel outputGrid; // vaSpread1(0)
    GridModel checkGrid;  // vaSpread1(1)
    ClaSpread pr_Spread;
    ClsTokyoFmt2027 pr_FmtFile;
    Database pr_TempDb;
    QString pr_WorkPath;
    double pr_ShikuNo = 0;
    QString pr_HFile;
    QString pr_HyokainNo;
    bool pr_PointMissing = false;

    std::array<QLineEdit *, 4> ImNumber1{};
    std::array<QLineEdit *, 4> ImText1{};
    std::array<QPushButton *, 6> Command1{};
    std::array<SpreadWidget *, 2> vaSpread1{};
    std::array<QWidget *, 2> SSPanel1{};
    QLineEdit *imNumber2 = nullptr;
    QLabel *LblMsg = nullptr;
    QLabel *Label3 = nullptr;
    QSplitter *SSSplitter1 = nullptr;
    QToolBar *SSActiveToolBars1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void setUpCheckList();
    void showPosition(int col, int row);
    void setTicks(const std::function<bool(double flag)> &tick);
    void printCheckList();
    void setCheckListHeight(int height);

    std::unique_ptr<TokyoOutputFill> m_fill;
    std::vector<QAction *> m_tools;
    bool m_running = false;
    bool m_closing = false;
};

void RegisterTokyoOutputScreen();

} // namespace doza
