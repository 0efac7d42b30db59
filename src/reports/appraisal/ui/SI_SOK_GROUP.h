#pragma once
// グループ登録: the appraiser marks standard sites and saves them under a group name in "SokGroup.ini";
// the summary tab of the report print dialog then prints the summary sheet for one group only.
#include <QDialog>

#include "grid/GridModel.h"

class QComboBox;
class QPushButton;

namespace doza {

class SpreadWidget;

class SI_SOK_GROUP : public QDialog {
    Q_OBJECT
public:
    explicit SI_SOK_GROUP(QWidget *parent = nullptr);

    // Fills the grid and the group list and shows the dialog modally.
    void Disp();
    // Fills the grid and the group list, as Disp does before it shows the dialog.
    void Prepare();

    void SaveGroup();
    void DeleteGroup();
    void ExtractGroup();
    void RefreshGroupList();

    GridModel &grid() { return m_grid; }
    QComboBox *CboGroup = nullptr;
    SpreadWidget *vaSpread1 = nullptr;
    QPushButton *cmdAllOn = nullptr, *cmdAllOff = nullptr, *cmdExtract = nullptr, *cmdSave = nullptr,
                *cmdDelete = nullptr, *cmdClose = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void markRange();

    GridModel m_grid;
    int m_rowLeft = 0, m_rowEntered = 0;
};

} // namespace doza
