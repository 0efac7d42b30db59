#pragma once
// The twin dialogs that carry the income check's settings files "SI_OPT_002_*.ini" between the work folder and
// any other folder: "ファイル複写" copies the work folder's files out, "ファイル復元" copies files of a chosen
// folder into the work folder. The chosen folder is remembered in "Drive.txt".
#include <QDialog>
#include <QVariantList>
#include <array>

#include "grid/GridModel.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace doza {

class SpreadWidget;

class IncomeSettingFilesDialog : public QDialog {
    Q_OBJECT
public:
    // restore: the restore screen, else the copy screen.
    IncomeSettingFilesDialog(bool restore, QWidget *parent);

    // Lists the folder's settings files (empties the list first) and ticks them all.
    void ListSettingFiles(const QString &folder);
    // "複写開始" or "復元開始".
    void Run();
    // "参照".
    void Browse();
    // "表示".
    void ShowList();
    // A click on a tick cell of the restore list.
    void ToggleRestoreTick(int col, int row);

    GridModel list; // 1 印, 2 用途区分, 3 ファイル名
    SpreadWidget *spdList;
    QLineEdit *ImText1;                     // the chosen folder
    QPushButton *cmdTool1;                  // "参照"
    QPushButton *cmdExp;                    // the folder's contents
    std::array<QPushButton *, 3> cmdMark;   // "全印On", "全印Oｆｆ", "表示"
    std::array<QPushButton *, 2> CSCmdBtn1; // "複写開始"/"復元開始", "キャンセル"
    QLabel *Text1;                          // progress text
    QProgressBar *Meter;

protected:
    void done(int result) override;
    // The folder the copy screen lists (the folder given to Disp, else the work folder).
    QString m_source;

private:
    bool m_restore;
};

class SI_OPT_002_EXP : public IncomeSettingFilesDialog {
    Q_OBJECT
public:
    explicit SI_OPT_002_EXP(QWidget *parent = nullptr);
    // The source folder, empty for the work folder: lists it and shows the screen modally.
    Q_INVOKABLE void Disp(const QString &folder = QString());
    void Prepare(const QString &folder);
};

// Registers the copy screen "SI_OPT_002_EXP" by name.
void RegisterSI_OPT_002_EXP();

} // namespace doza
