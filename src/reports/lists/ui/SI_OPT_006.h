#pragma once
// "標準宅地の時点修正率一覧表": the time-correction rate list of the work file's lots with its issuer block,
// periods and form options; prints the ticked rows, writes the CSV file. The main menu opens it; closing it
// saves the list and shows the menu again.
#include <QPointer>
#include <QWidget>
#include <array>
#include <map>

#include "lots/TimeRateList.h"
#include "reports/lists/TimeListPrint.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace doza {

class GridModel;
class SpreadWidget;
class frmListBox;

class SI_OPT_006 : public QWidget {
    Q_OBJECT
public:
    explicit SI_OPT_006(QWidget *parent = nullptr);
    ~SI_OPT_006() override;

    Q_INVOKABLE void Disp();
    // Recomputes the prices: flag 0 every row, 1 the active row.
    void KEISAN(int flag);
    // The ticked rows and the default page range.
    void prn_page_set();
    void sort_data();
    // The toolbar and menu commands by tool id.
    void RunTool(const QString &id);
    void CommandClick(int index);
    // The master of a header input: 1, 5, 9, 13, 17, 21, 25 the era codes, 0 the 提出先; empty for others.
    QString mst_name(int index);
    // A row chosen in the pick list.
    void pr_fmListBox_ListEnter(const QString &text);
    frmListBox *listBox() const { return m_pick; }
    // Shows panel index (0 表紙・期間, 1 一覧表, 2 様式設定).
    void ChooseTab(int index);

    GridModel &grid() { return *m_grid; }
    TimeRateListScreen &list() { return m_list; }
    const time_list::TimeListPrintState &printState() const { return m_print; }
    QAction *tool(const QString &id) const;

    QToolBar *SSActiveToolBars1 = nullptr;
    std::array<QPushButton *, 3> SSCommand1{};
    std::array<QWidget *, 3> SSPanel1{};
    std::array<QLineEdit *, 31> ImNumber1{};
    std::array<QLineEdit *, 9> ImText1{};
    std::map<int, QPushButton *> CSCmdBtn1;
    std::map<int, QRadioButton *> Option1;                // 0,1 並び替え; 2,3,9 計算方法; 4..11 端数処理
    std::map<int, std::map<int, QRadioButton *>> OptionN; // groups 2 to 19 by their number
    std::array<QCheckBox *, 3> Check1{};
    QGroupBox *FraKumamoto = nullptr;
    QLabel *BorderLabel = nullptr;
    SpreadWidget *vaSpread1 = nullptr;

    static const QString kFormName;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void build();
    QWidget *buildCoverPanel();
    QWidget *buildListPanel();
    QWidget *buildFormPanel();
    QGroupBox *optionGroup(QWidget *parent, int group, const QString &caption, const QStringList &items);
    // Widgets to the model and back.
    void readInputs();
    void showInputs();
    void readOptions();
    void showOptions();
    void print(const QString &id);
    void writeCsv();
    bool askClear(const QString &question);
    void clearRateColumns(int firstCol, int lastCol);
    void clearPeriod(int n);
    void cellChanged(int col, int row);
    void updateKumamotoFrame();
    // Prefecture 11: column 15 holds the border marks "P", "D", "PD".
    void setBorderMarkCells();
    void numberFocused(int index);
    void numberEntered(int index);
    void hideList();
    void gridCellEntered(int col);
    void copyCells();
    void pasteCells();

    GridModel *m_grid = nullptr;
    TimeRateListScreen m_list;
    time_list::TimeListPrintState m_print;
    std::map<QString, QAction *> m_tools;
    QPointer<frmListBox> m_pick;
    int m_listIndex = -1;    // the input the shown pick list belongs to
    QString m_master;        // the master of that input
    double m_focusValue = 0; // the input's value when it got the focus
    bool m_registering = false; // keypad "+" in the 提出先 code: its name is stored when the name box is left
    int m_tab = 0;
    bool m_borderMark = false; // prefecture code 11
    bool m_recalculating = false;
};

void RegisterSI_OPT_006();

} // namespace doza
