#pragma once
// "Enter押下後のｶｰｿﾙ方向設定": the direction in which the cursor of a grid moves after Enter. Disp takes the
// grid's current Enter action and returns 1 after OK, 2 after "ｷｬﾝｾﾙ(&C)" or the close box; CursorDirect
// is the code of the chosen option (3 left, 1 up, 5 right to the next cell, 2 down; 0 none).
#include "grid/ui/ResultDialog.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace doza {

class FrmSpreadCursor : public ResultDialog {
    Q_OBJECT
public:
    explicit FrmSpreadCursor(QWidget *parent = nullptr);

    int Disp(int nDirect);
    int CursorDirect() const;

    QRadioButton *OptCur(int index) const { return index >= 0 && index < 4 ? m_opt[index] : nullptr; }
    QPushButton *CmdOK() const { return m_ok; }
    QPushButton *CmdCancel() const { return m_cancel; }

private:
    QGroupBox *m_frame;
    QRadioButton *m_opt[4];
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace doza
