#pragma once
// What the prefectural output and import screens share: the box with its 参照, the tick buttons over the grid
// and their Shift ranges, the button bar, and the close that saves the window's place once.
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <map>

#include "grid/GridModel.h"

class QBoxLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace doza {

class SpreadWidget;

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

class PrefGridForm : public QDialog {
    Q_OBJECT
public:
    ~PrefGridForm() override;

    int mode() const { return m_mode; }
    GridModel &grid() { return m_grid; }

    void CmdCheck_Click(int index);
    // A double click on a grid cell: a tick cell of a data row flips.
    void Spd_DblClick(int col, int row);
    // A mouse button released over the grid; true when a Shift range was ticked.
    bool Spd_MouseUp(Qt::KeyboardModifiers modifiers);

    std::map<int, QLabel *> Label1; // 7 the folder or instruction line
    QLineEdit *imTxt0 = nullptr;
    QPushButton *Command1_0 = nullptr;
    std::array<QPushButton *, 3> CmdCheck{};
    SpreadWidget *Spd = nullptr;
    QFrame *PanCtl = nullptr;
    QPushButton *CmdOk = nullptr;
    QPushButton *CmdCancel = nullptr;

protected:
    PrefGridForm(const QString &formName, QWidget *parent);
    // Once the screen is built: registered as loaded, its place restored, the rows its grid's active cell
    // leaves and enters kept.
    void loaded();
    // What the screen keeps at its close, after its place and before it is unloaded.
    virtual void keep() {}

    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    int m_mode = 0;
    GridModel m_grid;

private:
    void finish();

    QString m_formName;
    int m_rowLeft = 0;
    int m_rowEntered = 0;
    bool m_finished = false;
};

} // namespace doza
