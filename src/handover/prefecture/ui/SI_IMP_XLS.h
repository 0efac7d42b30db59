#pragma once
// The prefectural import screen: a file page that names the source file and a list page whose grid holds
// the rows read from it, ticked for the store. Six modes, one per kind of source file; each mode's grid
// layout, reader and store are installed by its own module (SetPrefImportMode). Modal.
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <map>

#include "grid/GridModel.h"

class QBoxLayout;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace doza {

class SpreadWidget;
class SI_IMP_XLS;

// 0 price-list workbook, 1 time-correction-rate workbook, 2 評価員.txt, 3 文章登録.txt, 4 収益価格.txt,
// 5 標準宅地.txt.
inline constexpr int kPrefImportModes = 6;

// What one mode does with the grid. Unset parts: a plain grid of the tick column, nothing read, nothing stored.
struct PrefImportMode {
    std::function<void(GridModel &grid)> initGrid;                   // lays out the empty grid
    std::function<void(SI_IMP_XLS &form, const QString &path)> read; // empties the grid and fills it from the file
    std::function<void(SI_IMP_XLS &form)> store;                     // stores the ticked rows
};
// Installs the mode's steps (modes 0 to 5; others are ignored) and returns the previous ones.
PrefImportMode SetPrefImportMode(int mode, PrefImportMode steps);

// The window caption and the instruction line of a mode; empty outside 0 to 5.
QString PrefImportCaption(int mode);
QString PrefImportInstruction(int mode);
// The chooser's filter number (ImportFileFilter): the workbook filter in modes 0 and 1, the text filter above.
int PrefImportFileFilter(int mode);

// The common style of the import grids: row 0 the titles, column 1 "印" a centred check box, every column
// locked, black text, odd rows RGB(245, 245, 235) and even rows white, data rows 10 and the title row 20 high.
// Column c (2 on) takes titles[c - 2] and widths[c - 2] (characters).
void SetUpPrefImportGrid(GridModel &grid, const std::vector<std::pair<QString, double>> &columns);
// Colours the data rows after a read.
void ColourPrefImportRows(GridModel &grid);

// The ticking of both prefectural screens' grids (tick column 1). CmdCheck: 0 ticks every row, 1 flips every
// row, 2 unticks every row.
void CheckPrefGridRows(GridModel &grid, int index);
// A double click on a cell: a tick cell of a data row flips ("0" becomes "1", anything else "0").
void FlipPrefGridTick(GridModel &grid, int col, int row);
// A mouse release with Shift alone while the tick column is active ticks the rows from the row left down to
// the row entered; true when the release was such a one.
bool ShiftTickPrefGrid(GridModel &grid, Qt::KeyboardModifiers modifiers, int rowLeft, int rowEntered);
// A 3-D panel of the form.
QFrame *MakePrefPanel(QWidget *form, const QString &name);
// The tick buttons "全て選択(&A)", "選択の切替(&S)", "選択の解除(&X)" (CmdCheck_0 to _2) added to the row; a click
// calls `click` with the button's index.
std::array<QPushButton *, 3> AddPrefCheckButtons(QWidget *parent, QBoxLayout *row, std::function<void(int)> click);
// The form's Load: its window position restored, and the rows the grid's active cell leaves and enters kept.
void LoadPrefForm(QDialog *form, const QString &name, GridModel &grid, int &rowLeft, int &rowEntered);

class SI_IMP_XLS : public QDialog {
    Q_OBJECT
public:
    explicit SI_IMP_XLS(QWidget *parent = nullptr);
    ~SI_IMP_XLS() override;

    // Remembers the mode, sets the screen up and shows it modally.
    Q_INVOKABLE void Disp(int mode);
    // What Disp does before it shows the screen.
    void InitImportScreen(int mode);

    int mode() const { return m_mode; }
    GridModel &grid() { return m_grid; }
    // The page shown (0 file, 1 list), -1 when neither.
    int visiblePage() const;

    void Command1_Click();
    void CmdNext_Click();
    void CmdBack_Click();
    void CmdOk_Click();
    void CmdCheck_Click(int index);
    void ShowWizardPage(int page);
    // A double click on a grid cell: a tick cell of a data row flips.
    void Spd_DblClick(int col, int row);
    // A mouse button released over the grid; true when a Shift range was ticked.
    bool Spd_MouseUp(Qt::KeyboardModifiers modifiers);

    void LoadHiroTorikomiPath();
    void SaveHiroTorikomiPath();

    std::array<QFrame *, 2> PanWiz{};
    std::map<int, QLabel *> Label1;   // 0 the list title, 7 the instruction line
    std::map<int, QLabel *> Label2;   // 2, 3 the workbook notes
    std::map<int, QFrame *> SSPanel3; // 2, 6, 7 design panels of the workbook modes
    QGroupBox *Frame1 = nullptr;
    QLineEdit *imTxt0 = nullptr;
    QPushButton *Command1_0 = nullptr;
    std::array<QPushButton *, 3> CmdCheck{};
    SpreadWidget *Spd = nullptr;
    QFrame *PanCtl = nullptr;
    QPushButton *CmdCancel = nullptr;
    QPushButton *CmdBack = nullptr;
    QPushButton *CmdNext = nullptr;
    QPushButton *CmdOk = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void SetImportCaptions();
    void finish();
    QString iniKey() const;

    int m_mode = 0;
    GridModel m_grid;
    QString m_lastRead; // the path last read into the grid
    int m_rowLeft = 0;
    int m_rowEntered = 0;
    bool m_finished = false;
};

// Installs the six modes' steps (called by RegisterSI_IMP_XLS).
void InstallPrefImportModes();
void RegisterSI_IMP_XLS();

} // namespace doza
