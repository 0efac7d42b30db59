#pragma once
// "CD読込": reads a prefecture's municipalities, appraisers or sections from the checking-system disc into
// the grid of the code master editor that opened it. The editor names the kind (giCodeMasterKind) and
// exposes, by object name, its prefecture code "ImNumber1_0", the prefecture's name "ImText1_0" and the
// grid "vaSpread2"; it saves the filled grid itself.
#include <QDialog>
#include <QPointer>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace doza {

class GridModel;

class KAN_MST0 : public QDialog {
    Q_OBJECT
public:
    explicit KAN_MST0(QWidget *parent = nullptr);

    // Opens the dialog modally for the caller.
    Q_INVOKABLE void Disp(QWidget *caller);
    // What Disp does before it shows the dialog.
    void Open(QWidget *caller);

    // The archive name of the kind and format, shown in Label1(0).
    void TXT_FILENAME();
    // The import run of 読込開始 for the current kind.
    void cnv_main();
    // 0 読込開始, 1 キャンセル.
    void CSCmdBtn1_Click(int index);
    // 参照: the folder browser.
    void CsCmdRefer_Click();

    QString ArchiveName() const { return m_archive; }

    std::array<QRadioButton *, 2> Option1; // "H23形式(Zip)", "H22形式(cp3)"
    QLineEdit *imTextPass;
    QLineEdit *ImTxtPath;
    QPushButton *CsCmdRefer;
    std::array<QLabel *, 2> Label1; // the archive name, the folder note
    QLabel *Text1;                  // status line
    std::array<QPushButton *, 2> CSCmdBtn1;
    QGroupBox *Frame4;
    QGroupBox *Frame2;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    GridModel *callerGrid() const;

    QPointer<QWidget> m_caller;
    QString m_archive;
    bool m_activated = false;
    bool m_closed = false;
};

// Puts the dialog into the form registry.
void RegisterKAN_MST0();

// Puts disc rows into a code master grid from row 1, every cell emptied first; a grid with fewer rows grows
// to hold them all.
void PutDiscRows(GridModel *grid, const QList<QStringList> &rows);

} // namespace doza
