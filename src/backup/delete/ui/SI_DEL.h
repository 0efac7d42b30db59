#pragma once
// "一括削除": deletes whole data files of the open work file, chosen by kind in a tick list, and separately its
// temporary exchange files. Everything deleted goes to the desktop trash.
#include <QDialog>
#include <array>

#include "backup/delete/BulkDelete.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace doza {

class GridModel;
class SpreadWidget;

class SI_DEL : public QDialog {
    Q_OBJECT
public:
    explicit SI_DEL(QWidget *parent = nullptr);
    ~SI_DEL() override;

    // Mode 0, 7 or 8 applies that preset button first; any other mode (the menu passes -1) none. Modal.
    Q_INVOKABLE void Disp(int mode);
    // What Disp does before it shows the screen.
    void Prepare(int mode);

    // The preset buttons: 0 "再評価対象ON", 7 "全ON", 8 "全OFF".
    void Command2_Click(int index);
    // The group button of a heading row ticks the file rows below it.
    void GroupButton_Click(int row);
    // "削除開始(&G)" and "　作業ﾌｧｲﾙ　削除".
    void cmdGetAll_Click();
    void cmdDeleteTmp_Click();
    // Picture files of the work folder that the drawing lists name (kind 1 cases, 0 lots).
    DeleteTally Picture_Del(int kind);

    bool ticked(int row) const;
    // Whether some shown file row is ticked.
    bool anyTicked() const;
    void setTicked(int row, bool on);
    GridModel &grid() const;

    SpreadWidget *ssHyotaku;
    QPushButton *cmdGetAll;
    QPushButton *cmdDeleteTmp;
    std::array<QPushButton *, 9> Command2{};
    QPushButton *cmdCancel;
    QProgressBar *CSMeter2;
    QLabel *lblMsg;

protected:
    // Every way of closing keeps the position.
    void done(int result) override;

private:
    void fillGrid();
    void setMessage(const QString &text);
    bool fileRowShown(int row) const;
};

void RegisterSI_DEL();

} // namespace doza
