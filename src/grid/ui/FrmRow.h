#pragma once
// "行数指定": asks for the number of rows to insert. Disp returns 1 after OK, 2 after "閉じる(&Q)" or the
// close box; EntryRow is the number entered.
#include "grid/ui/ResultDialog.h"

class QPushButton;
class QSpinBox;

namespace doza {

class FrmRow : public ResultDialog {
    Q_OBJECT
public:
    explicit FrmRow(QWidget *parent = nullptr);

    int Disp();
    qint32 EntryRow() const;

    QSpinBox *ImNum(int index) const { return index == 0 ? m_imNum : nullptr; }
    QPushButton *CmdOK() const { return m_ok; }
    QPushButton *CmdCancel() const { return m_cancel; }

protected:
    void onFirstShown() override;

private:
    QSpinBox *m_imNum;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace doza
