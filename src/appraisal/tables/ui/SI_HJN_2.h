#pragma once
// The row-title dialogs of the comparison-table editor: SI_HJN_2 (grade sets of a 文字 table, a numeric
// series of a 数値(未満) table) and SI_HJN_4 (the ticked items of the item's lot choice master). Both write
// into the editor's record and close.
#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace doza {

class HijunTable;

class SI_HJN_2 : public QDialog {
    Q_OBJECT
public:
    explicit SI_HJN_2(HijunTable &table, QWidget *parent = nullptr);
    // Mode 1 (文字) or 2 (数値(未満)) from the table's category; the other frame is disabled.
    void Prepare();
    int Disp();
    void Set_Data(); // "OK"

    int mode = 1;
    QGroupBox *Frame1[2] = {};
    QRadioButton *Option1[3] = {};
    QLineEdit *ImNumber1[3] = {}; // 開　始, 終　了, 間　隔
    QPushButton *Command1[2] = {};

private:
    HijunTable &m_table;
};

class SI_HJN_4 : public QDialog {
    Q_OBJECT
public:
    SI_HJN_4(HijunTable &table, const QString &komokuName, QWidget *parent = nullptr);
    void Get_SI_MST();
    int Disp();
    void Set_Data(); // "OK"

    QListWidget *vaSpread1 = nullptr; // 項　目 with a tick per row
    QPushButton *CSCmdBtn1[4] = {};   // 2 全ON, 3 全OFF
    QPushButton *Command1[2] = {};

private:
    HijunTable &m_table;
    QString m_komoku;
};

} // namespace doza
