#pragma once
// The dialog "標準化補正の格差内訳": up to six factor items of one correction-rate list row, combined into the
// category rates and the total standardization rate; "OK" writes them back into the row.
#include <QDialog>
#include <array>

#include "reports/lists/StandardizationBreakdown.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace doza {

class GridModel;
class SpreadWidget;

class SI_OPT_009_1 : public QDialog {
    Q_OBJECT
public:
    explicit SI_OPT_009_1(QWidget *parent = nullptr);

    // Loads the row (first condition column s, last e, first factor column f), computes once and shows the
    // dialog modally; true when it was closed with "OK".
    bool Disp(GridModel &list, int row, int s, int e, int f);
    // What Disp does before it shows the dialog.
    void Load(GridModel &list, int row, int s, int e, int f);
    // The category boxes and the total from the grid; returns the total.
    double KEISAN();
    // Shows the pick list for a grid cell (columns 1 and 3), or hides it.
    void Mst_Disp(int col, int row);
    // A click on a pick-list line: the line into the remembered cell.
    void PickLine(int index);

    BreakdownItems items() const;
    GridModel &grid() { return *m_grid; }
    bool result() const { return m_ok; }

    static const QString kFormName;

    SpreadWidget *vaSpread1 = nullptr;
    std::array<QLineEdit *, 7> ImNumber1{};
    QListWidget *List1 = nullptr;
    QPushButton *CmdOK = nullptr;
    QPushButton *CmdCancel = nullptr;

protected:
    void done(int result) override;
    void showEvent(QShowEvent *event) override;

private:
    GridModel *m_grid = nullptr;
    GridModel *m_list = nullptr;
    int m_row = 0, m_s = 0, m_e = 0, m_f = 0;
    int m_pickCol = 0, m_pickRow = 0;
    bool m_ok = false;
    bool m_activated = false;
    BreakdownBoxes m_boxes{};
};

// The dialog by its name; the list screen opens its own instance for a row.
void RegisterSI_OPT_009_1();

} // namespace doza
