#pragma once
// "標準宅地調書選択": a modal, maximised picker in which the user marks standard lots of the work file; the
// caller reads the marked rows (column 1 "1", lot number in columns 3 to 5) after a result of 1 and then
// unloads it.
#include <QDialog>
#include <QHash>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QToolBar;

namespace doza {

class SpreadWidget;

class SI_02_Select : public QDialog {
    Q_OBJECT
public:
    explicit SI_02_Select(QWidget *parent = nullptr);
    // The caller unloads the hidden picker: its options and widths are kept then, as when it is closed.
    ~SI_02_Select() override;

    // Shows the picker modally: 1 after "作成", 2 when cancelled.
    Q_INVOKABLE int Disp();
    // What Disp does before it shows the picker.
    void Open();
    int Result() const { return m_result; }

    // "並べ替え開始" (and the sort at opening): the simple or the advanced sort, as chosen.
    void SortList();
    // "高度並べ替え(&H)...": the sort dialog on the advanced keys.
    void AdvancedSortDialog();
    void SetAllMarks(bool marked);
    void Create();
    void Cancel();
    void ToolClick(const QString &id);
    // The option buttons' effect on the controls.
    void OptionChanged();

    SpreadWidget *vaSpread1() const { return m_spread; }
    QRadioButton *Option2(int index) const { return m_option[index]; }
    QComboBox *Combo1(int index) const { return m_combo[index]; }
    QPushButton *SSCommand1(int index) const { return m_command[index]; }
    QStatusBar *StatusBar1() const { return m_status; }
    QAction *Tool(const QString &id) const { return m_tools.value(id); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void activeCellMoved(int col, int row);
    // Writes the three options and the user's column widths, once per opening.
    void keepScreenState();

    SpreadWidget *m_spread;
    QRadioButton *m_option[2];
    QComboBox *m_combo[2];
    QPushButton *m_command[4];
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QStatusBar *m_status;
    QToolBar *m_bar;
    QHash<QString, QAction *> m_tools;
    int m_result = 2;
    bool m_stateKept = true; // nothing to keep until it is opened
};

} // namespace doza
