#pragma once
// "比準表作成": the comparison-table editor, a view over its working record (HjnEditor::table). Opened from
// the main menu and the work-file list with no key (free mode) and from the screens that use comparison
// tables on the current key (locked mode), optionally on the cell of two grades.
#include <QDialog>
#include <map>

#include "appraisal/tables/ComparisonTableEditor.h"
#include "controls/FocusOrder.h"

class QAction;
class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace doza {

class FloatingListGuard;
class SpreadWidget;

class SI_HJN_1 : public QDialog {
    Q_OBJECT
public:
    explicit SI_HJN_1(QWidget *parent = nullptr);

    // (caller, row title, column title, row value, column value): opens modally on the current key.
    Q_INVOKABLE void Disp(const QVariantList &args);
    // The steps of Disp before the form shows.
    void Prepare(const HjnCellHeadings &cell);

    void ToolCommand(const QString &id);
    QAction *tool(const QString &id) const;
    void Dsp_SI_HJN_2();
    HjnEditor &editor() { return m_editor; }
    // The widgets shown again from the record.
    void refresh();

    QLineEdit *ImText1[4] = {};
    QLineEdit *ImNumber1[2] = {};
    QPushButton *CSCmdBtn1[4] = {};
    QRadioButton *Option2[3] = {};
    QRadioButton *Option3[4] = {};
    QRadioButton *Option4[7] = {};
    QPushButton *Command1[6] = {};
    QCheckBox *Check1 = nullptr;
    SpreadWidget *SS1 = nullptr;
    QListWidget *List1 = nullptr;
    int listMode = -1; // -1 none, 0 用途区域, 1 条件, 2 項目名, 3 比準表名, 100 grid titles

protected:
    void done(int result) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showList(int mode, QWidget *under);
    void hideList();
    void listChosen(int row);
    void textEntered(int input);
    void numberEntered(int input);
    // Page Up/Down move the shown list 25 rows; the keypad "+" is refused once a list has been shown.
    bool numberKey(int input, const QKeyEvent &key);
    void loadInputs();
    void gridCellEntered(int col, int row);
    // Closing by any way saves the shown table once.
    void finish();

    HjnEditor m_editor;
    std::map<QString, QAction *> m_tools;
    double m_numberOnFocus[2] = {0, 0};
    int m_filling = 0;
    bool m_closed = false;
    bool m_listEverShown = false;
    FloatingListGuard *m_listGuard = nullptr;
    QWidget *m_listInput = nullptr; // the input the shown list belongs to
    ClsIME m_ime;                   // the grid's input method
};

// Adds the editor to the form registry.
void RegisterSI_HJN_1();

} // namespace doza
