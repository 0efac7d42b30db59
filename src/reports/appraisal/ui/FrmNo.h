#pragma once
// "発行番号": composes the issue number of the appraisal reports from a prefix, a separator, a second text, a
// start number and a minimum of digits, previews it, and writes consecutive numbers into the issue-number
// column of the rows marked in the caller's list (vaSpread1).
#include <QDialog>
#include <QPointer>
#include <array>

#include "reports/appraisal/IssueNumbers.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace doza {

class FrmNo : public QDialog {
    Q_OBJECT
public:
    explicit FrmNo(QWidget *parent = nullptr);
    ~FrmNo() override;

    // Restores the inputs and shows the dialog modally for the calling form; 0 once it has been hidden.
    Q_INVOKABLE int Disp(QObject *owner);
    // Restores the inputs as Disp does before it shows the dialog.
    void Prepare(QObject *owner);
    // -1: shows the number of the start value in the preview; otherwise asks, then numbers the marked rows.
    void Make_No(int flag);

    IssueNumberInputs inputs() const;

    std::array<QLineEdit *, 2> ImText1;    // 0 "頭文字", 1 the second text
    QComboBox *Combo1;                     // separator: "", "第", "－" (editable)
    QSpinBox *ImNumber1;                   // "開始番号"
    std::array<QRadioButton *, 5> Option1; // "桁揃え"
    QLabel *LabelDai;                      // "第"
    QLineEdit *TextPrev;                   // the preview
    QLabel *LabelLen;                      // "文字数ｵｰﾊﾞｰ (20Byte以内)"
    QPushButton *CmdOK;
    QPushButton *CmdCancel;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showComposed(const IssueNumberText &t);
    void unload();

    QPointer<QObject> m_owner;
    bool m_prepared = false;
    bool m_unloaded = false;
};

} // namespace doza
